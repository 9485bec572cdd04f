#include "common/ArchiveBytes.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

void Fill(CMoridokouCheckDataSet& s)
{
    s.m_siteName = CString(u"盛土工区");
    s.m_remarks = CString(u"備考");
    s.SetSaiyou(2);
    s.SetNinnihanteiCheck(3, 1);
    s.m_levelJudge = {1, 2};
    s.m_performance[3] = CString(u"性能3");
    for (int page : {0, 0, 1, 4}) {
        CMoridokouCheckItem* item = s.AddItem();
        item->m_nPage = page;
        item->m_item = CString(u"項目");
        item->m_choice = {CString(u"はい"), CString(u"いいえ"), CString(u"不明")};
        item->m_nChosen = page % 3;
    }
}

TEST(CheckList, CopyCompareAndPages)
{
    CMoridokouCheckDataSet a, b;
    Fill(a);
    EXPECT_NE(b.Compare(a), 0);
    b.CopyData(a);
    EXPECT_EQ(b.Compare(a), 0);
    b.GetAt(3)->m_nChosen = 0;
    EXPECT_NE(b.Compare(a), 0);
    EXPECT_EQ(a.FindIdOnPage(1), 2);
    EXPECT_EQ(a.FindIdOnPage(2), -1);
    EXPECT_EQ(a.GetNinnihanteiCheck(5), 0);
}

TEST(CheckList, RecordRoundTripAndShortReads)
{
    CMoridokouCheckDataSet s;
    Fill(s);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        s.Serialize(ar);
    });
    CMoridokouCheckDataSet back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.Compare(s), 0);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CMoridokouCheckDataSet open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_EQ(open.Compare(CMoridokouCheckDataSet()), 0) << cut;
    }
}

TEST(Countermeasure, ModeRecordAndCopy)
{
    CTaisakukou t;
    EXPECT_FALSE(t.IsUseTaisaku());
    t.SetMode(7);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { t.Serialize(ar); });
    CTaisakukou back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == t);
    EXPECT_TRUE(back.IsUseTaisaku());
    CTaisakukou copy;
    copy.CopyAll(t);
    EXPECT_EQ(copy.GetMode(), 7);
}

// Every plan filled with settings and results, as a calculation leaves them.
void FillPlans(CTaisakukou& t)
{
    t.SetMode(12);
    t.GetTika().m_nMode = 1;
    t.GetTika().m_wedge.m_x1 = 3.25;
    CPlanStep* step = t.GetTika().m_wedge.m_results.AddNew();
    step->m_h = 0.5;
    step->m_Fs = {1.25, 1.05};
    step->m_nStatus = 0;
    t.GetTika().m_parallel.m_results.SetSize(2); // a missing step stays missing
    t.GetTika().m_parallel.m_results.SetAtNew(1)->m_Pr = {12.5, 30};
    t.GetTika().m_case.SetCaseName(CString(u"地下水位"));
    CTansuiData& p = t.GetTansui();
    p.m_nMode = 3;
    p.m_rows[2].downRest = 40;
    p.GetArrayDown().AddNew()->m_zanWL = 4.5;
    t.GetTakuchi().m_XO = 10;
    CPerDateGroundWaterData& d = t.GetPerDate(1);
    d.AddGauge().m_name = CString(u"BV-1");
    d.AddSurvey().m_levels = {2.5, -9e32};
    CAnchorHaitiArea* area = t.GetAnchor().GetAreas().AddNew();
    area->m_x1 = 1;
    area->m_Td = 200;
    t.GetAnchor().GetArrayAnchor().AddNew()->m_name = CString(u"A-1");
    t.GetAnchor().GetSteps().resize(2);
    t.GetAnchor().GetSteps()[1].m_result.m_AFs = {1.3, 1.1};
    t.GetGeotext().GetArrayAnchor().AddNew()->m_geo[1].Tp = 45;
    t.GetHaneage().m_nMode = 2;
    t.GetHaneage().GetSet().m_results.AddNew()->m_angle = 32.5;
    t.GetKuihani().m_range[1].m_results.AddNew()->m_Fs2 = {0.9, -9e32};
    t.GetTeikou().m_x2r = 14;
    t.GetHaido().m_cond[3].m_results.AddNew()->m_cut = 120;
    t.GetMorido().m_material.m_name = CString(u"押さえ盛土");
    t.GetMorido().m_material.m_nToe = 3;
    t.GetMorido().m_material.m_toeAngle = 35;
    t.GetKiriMori().m_material.m_headAngle = 20;
    t.GetKiriMori().m_steps[11].m_nRepeat = 2;
    t.GetKiriMori().m_results[1].AddNew()->m_x2 = 7;
    t.GetProject(1).GetBase().m_before = std::make_unique<CCase>();
    t.GetProject(1).GetBase().m_steps.push_back({1, 1.1, 5, -9e32, 30, 8});
    t.GetProjectCutAnc().m_anchor.m_nOrder = 1;
    CNewmarkCommon& nm = t.MakeNewmark(1);
    nm.m_waves.emplace_back().m_acc = {0, 120.5};
    nm.m_print.m_item[11] = 1;
}

TEST(Countermeasure, EveryPlanStoredLoadedStoredGivesTheSameBytes)
{
    CTaisakukou t;
    FillPlans(t);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        t.Serialize(ar);
    });
    CTaisakukou back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == t);
    EXPECT_EQ(back.GetTika().m_parallel.m_results.GetAt(0), nullptr);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        back.Serialize(ar);
    }),
        bytes);
    ASSERT_NE(back.GetNewmark(1), nullptr);
    EXPECT_EQ(back.GetNewmark(0), nullptr);
    CTaisakukou copy;
    copy.CopyAll(t);
    EXPECT_TRUE(copy == t);
    // A record cut anywhere is refused and leaves the works as they were.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        CTaisakukou open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_TRUE(open == CTaisakukou()) << cut;
    }
}

// A fill record of the layout before the angles: the newest record's bytes
// with its layout number 1 and without the two angles, which hold the
// values 12345.5 and 23456.5 so that they are found.
template <class Plan> QByteArray OlderFillRecord(Plan& plan)
{
    plan.m_material.m_toeAngle = 12345.5;
    plan.m_material.m_headAngle = 23456.5;
    QByteArray bytes = StoreBytes([&](CArchive& ar) { plan.Serialize(ar); });
    QByteArray angles = StoreBytes([](CArchive& ar) { ar << 12345.5 << 23456.5; });
    const qsizetype at = bytes.indexOf(angles);
    EXPECT_GT(at, 0);
    EXPECT_EQ(bytes.indexOf(angles, at + 1), -1);
    bytes.remove(at, angles.size());
    EXPECT_EQ(bytes[0], 2);
    bytes[0] = 1;
    return bytes;
}

TEST(Countermeasure, FillRecordsWithoutAnglesStillLoad)
{
    CMoridoData fill;
    fill.m_material.m_name = CString(u"盛土");
    fill.m_material.m_nToe = 2;
    fill.m_cond[1].m_width = 4.5;
    const QByteArray older = OlderFillRecord(fill);
    CMoridoData back;
    EXPECT_TRUE(LoadBytes(older, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_material.m_nToe, 2);
    EXPECT_EQ(back.m_material.m_toeAngle, -9e32);
    EXPECT_EQ(back.m_material.m_headAngle, -9e32);
    EXPECT_EQ(back.m_cond[1].m_width, 4.5);
    EXPECT_EQ(back.m_material.m_name, fill.m_material.m_name);

    CKiriMoriData road;
    road.m_material.m_nHead = 1;
    road.m_road[1].m_fixed = 45;
    CKiriMoriData roadBack;
    EXPECT_TRUE(LoadBytes(OlderFillRecord(road), [&](CArchive& ar) { roadBack.Serialize(ar); }));
    EXPECT_EQ(roadBack.m_material.m_nHead, 1);
    EXPECT_EQ(roadBack.m_material.m_headAngle, -9e32);
    EXPECT_EQ(roadBack.m_road[1].m_fixed, 45);
}

} // namespace
