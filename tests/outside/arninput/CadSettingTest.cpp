#include "common/ArchiveBytes.h"
#include "outside/arninput/CadSetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

void Change(CCadSetting& s)
{
    s.m_title = CString(u"横断図 No.3");
    s.m_nPaper = 0;
    s.m_nScale = 6;
    s.m_bAutoDL = 0;
    s.m_DL = 12.5;
    s.m_nSoilTableSide = 1;
    s.m_bUnitMeter = 0;
    s.GetLayerSetting(CCadSetting::kLayerCrack)->m_layerName = CString(u"亀裂");
    s.GetLayerSetting(CCadSetting::kLayerRulerValue)->m_bOutput = 0;
    s.GetLayerSetting(0)->m_color = RGB(1, 2, 3);
}

TEST(CadSetting, BuiltInLayersKeepTheirIndexesAndSizes)
{
    CCadSetting s;
    ASSERT_EQ(s.GetSize(), 24);
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerCrack)->m_item, CString(u"クラック"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerSlice)->m_item, CString(u"分割片・分割番号"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerRulerTick)->m_item, CString(u"ルーラー目盛"));
    EXPECT_EQ(s.GetLayerSetting(CCadSetting::kLayerRulerValue)->m_item, CString(u"ルーラー数値"));
    EXPECT_EQ(s.GetLayerSetting(24), nullptr);
    EXPECT_EQ(s.GetScale(), 100);
    EXPECT_EQ(s.GetPaperSize().x, 841);
    Change(s);
    EXPECT_EQ(s.GetScale(), 10);
    EXPECT_EQ(s.GetPaperSize().y, 841);
    s.InitData();
    EXPECT_TRUE(s == CCadSetting());
}

TEST(CadSetting, RecordRoundTripAndShortReads)
{
    CCadSetting s;
    Change(s);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        s.Serialize(ar, 464);
    });
    CCadSetting back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar, 464); }));
    EXPECT_TRUE(back == s);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CCadSetting open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar, 464); }), CArchiveException);
        ASSERT_TRUE(open == CCadSetting()) << cut;
    }
}

TEST(CadSetting, DefaultsFileWriteAndRead)
{
    QTemporaryDir dir;
    CCadSetting s;
    Change(s);
    s.m_path = CString(dir.filePath(QStringLiteral("tarvCadSetting.cdst")));
    s.m_fileName = CString(u"tarvCadSetting.cdst");
    ASSERT_TRUE(s.WriteDefCad());

    CCadSetting back;
    back.m_path = s.m_path;
    back.m_fileName = s.m_fileName;
    ASSERT_TRUE(back.ReadDefCad());
    EXPECT_TRUE(back == s);

    // A damaged or foreign file is refused and changes nothing.
    QFile f(s.m_path.ToQString());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray good = f.readAll();
    f.resize(good.size() - 3);
    f.close();
    CCadSetting open;
    open.m_path = s.m_path;
    EXPECT_FALSE(open.ReadDefCad());
    CCadSetting expected;
    expected.m_path = s.m_path;
    EXPECT_TRUE(open == expected);
    open.m_path = CString(dir.filePath(QStringLiteral("none.cdst")));
    EXPECT_FALSE(open.ReadDefCad());

    // Writing into a folder that does not exist fails.
    s.m_path = CString(dir.filePath(QStringLiteral("no/such.cdst")));
    EXPECT_FALSE(s.WriteDefCad());
}

} // namespace
