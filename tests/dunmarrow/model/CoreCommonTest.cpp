#include "model/CoreCommon.h"

#include <gtest/gtest.h>

namespace {

constexpr double B = BLANK_DOUBLE;

const char16_t* kWater = u"\n・ 水の単位体積重量 γw が入力されていません。";
const char16_t* kArea = u"\n・ 地域別補正係数が指定されていません。";
const char16_t* kGround = u"\n・ 設計水平震度の標準値が入力されていません。";
const char16_t* kMagnitude = u"\n・ マグニチュードが入力されていません。";
const char16_t* kHint = u"\n\n[1: 共通設定] に戻って値を設定してください。";

struct Case
{
    const char* name;
    int type;
    void (*setup)(CPrmQuake&);
    std::u16string error; // empty: the conditions allow a calculation
};

} // namespace

TEST(CoreCommon, CalcCommonAndErrorTextPerStandard)
{
    auto none = [](CPrmQuake&) {};
    const std::u16string water = kWater, area = kArea, ground = kGround, magnitude = kMagnitude, hint = kHint;
    const Case cases[] = {
        {"water blank under the harbour standard", 4, [](CPrmQuake& q) { q.gmw = B; }, water + hint},
        {"water and magnitude blank", 3,
            [](CPrmQuake& q) {
                q.gmw = B;
                q.M = B;
            },
            water + magnitude + hint},
        {"own regional coefficient blank", 0,
            [](CPrmQuake& q) {
                q.bInpArea = 1;
                q.areaValue = B;
            },
            area + hint},
        {"regional coefficient not own", 1, [](CPrmQuake& q) { q.areaValue = B; }, u""},
        {"ground type II second coefficient blank", 2, [](CPrmQuake& q) { q.typeGround[1].dValue[1] = B; },
            ground + hint},
        {"two ground coefficients blank: one line", 2,
            [](CPrmQuake& q) {
                q.typeGround[0].dValue[0] = B;
                q.typeGround[2].dValue[1] = B;
            },
            ground + hint},
        {"magnitude given", 9, [](CPrmQuake& q) { q.M = 7.5; }, u""},
        {"magnitude blank", 9, none, magnitude + hint},
        {"harbour needs nothing else", 4,
            [](CPrmQuake& q) {
                q.M = B;
                q.bInpArea = 1;
                q.areaValue = B;
            },
            u""},
        {"newer standards: own coefficient blank", 7,
            [](CPrmQuake& q) {
                q.bInpAreaH24 = 1;
                q.typeAreaH24.dValue[0] = 1.0;
                q.typeAreaH24.dValue[1] = B;
                q.typeAreaH24.dValue[2] = 1.0;
            },
            area + hint},
        {"newer standards: own coefficients given", 8,
            [](CPrmQuake& q) {
                q.bInpAreaH24 = 1;
                for (double& v : q.typeAreaH24.dValue)
                    v = 0.8;
            },
            u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCoreCommon common;
        common.Init();
        common.m_PrmQuake.type = c.type;
        common.m_PrmQuake.ChangedDefault();
        c.setup(common.m_PrmQuake);
        EXPECT_EQ(common.IsCalcCommon(), c.error.empty());
        EXPECT_EQ(common.GetError().ToQString().toStdU16String(), c.error);
    }
}

TEST(CoreCommon, AddGridAppendsAGridLayerAndShortcutsFollowTheMembers)
{
    CCoreCommon common;
    common.Init();
    common.AddGrid(0x00ff00);
    ASSERT_EQ(common.m_PrmMap.GetSize(), 1);
    EXPECT_EQ(common.m_PrmMap.GetAt(0)->m_nType, CGeoMapImage::typeGrid);
    EXPECT_EQ(common.m_PrmMap.GetAt(0)->m_crColor, 0x00ff00u);
    common.m_pPrmQuake = nullptr;
    common.SetPrmPtr();
    EXPECT_EQ(common.m_pPrmQuake, &common.m_PrmQuake);
    EXPECT_EQ(common.m_pPrmMap, &common.m_PrmMap);
}
