/*
 * Checks that the check list, the countermeasure plans and the ponded arcs keep their contents
 * through storing, loading and copying, and that the check list's judgements follow its answers.
 * Helpers fill an object, StoreBytes or StoredAt turns it into bytes, LoadBytes or ReadAt brings
 * those bytes into a new object, and the two are compared by value, by bytes or both. Records of
 * older layouts are made by cutting the newest record's bytes, so the byte counts here must follow
 * the order and size of the stored fields. Cut records must throw and leave the reading object as
 * it was newly made.
 */
#include "common/ArchiveBytes.h"
#include "common/DocVerBytes.h"
#include "framework/Profile.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Shape.h"

#include <QSettings>
#include <QtEndian>
#include <gtest/gtest.h>

#include <utility>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::ReadAt;
using testsupport::StoreBytes;
using testsupport::StoredAt;

namespace {

// Gives the set values that differ from a new one in its texts, switches, levels and answers, so
// that a field lost on the way shows up in Compare. Items 0, 5 and 26 get the choices 0, 1 and 0;
// 0 and 26 are the first and last of the 27 items.
void Fill(CMoridokouCheckDataSet& s)
{
    s.m_siteName = CString(u"盛土工区");
    s.m_remarks = CString(u"備考");
    s.SetSaiyou(2);
    s.SetNinnihanteiCheck(3, 1);
    s.m_levelJudge = {1, 2};
    s.m_performance[3] = CString(u"性能3");
    s.m_p1Load[1] = CString(u"自重＋施工時荷重");
    s.m_nP2Index = 1;
    s.m_p3Pore = CString(u"浸透流解析");
    s.m_level[1].wave = CString(u"L2波");
    s.m_level[1].index = 1;
    for (int i : {0, 5, 26})
        s.GetAt(i)->m_nChosen = i % 2;
}

// Answers every item of a page with the choice of the given text; an
// empty text leaves them unanswered.
void Answer(CMoridokouCheckDataSet& s, int page, std::initializer_list<const char16_t*> answers)
{
    // The items of a page lie one after another, so the texts go to consecutive items from the
    // page's first. A list shorter than the page leaves the remaining items with the answers they
    // had before.
    int i = s.FindIdOnPage(page);
    for (const char16_t* a : answers) {
        CMoridokouCheckItem* item = s.GetAt(i++);
        // A failed ASSERT leaves only this helper, and the calling test goes on. The page check
        // stops a list that is too long from answering items of the next page.
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->m_nPage, page);
        // The value 2 stands unless a choice matches, so a text that equals none of the three
        // choices also counts as unanswered.
        item->m_nChosen = 2;
        for (int k = 0; k < 3; ++k)
            if (item->m_choice[size_t(k)] == CString(a))
                item->m_nChosen = k;
    }
}

// The first indices 0, 5, 8, 11 and 19 with the total of 27 give pages of 5, 3, 3, 8 and 8 items.
// Page 5 does not exist and gives -1.
TEST(CheckList, CopyCompareAndPages)
{
    CMoridokouCheckDataSet a, b;
    EXPECT_EQ(a.GetSize(), 27);
    for (auto [page, first] : {std::pair {0, 0}, {1, 5}, {2, 8}, {3, 11}, {4, 19}, {5, -1}})
        EXPECT_EQ(a.FindIdOnPage(page), first) << page;
    EXPECT_EQ(a.GetAt(0)->GetHanteiStr(), CString(u"－")) << "a new list is unanswered";
    Fill(a);
    EXPECT_NE(b.Compare(a), 0);
    b.CopyData(a);
    EXPECT_EQ(b.Compare(a), 0);
    // One changed answer, and after a fresh copy one changed level text, must each be enough to
    // make Compare report a difference.
    b.GetAt(3)->m_nChosen = 0;
    EXPECT_NE(b.Compare(a), 0);
    b.CopyData(a);
    b.m_level[0].kh = CString(u"0.15");
    EXPECT_NE(b.Compare(a), 0);
    EXPECT_EQ(a.GetNinnihanteiCheck(5), 0);
}

// One set is used throughout, so the answers and the switches set by hand carry over from each
// step to the next; the order of the steps matters.
TEST(CheckList, JudgementsFollowTheAnswers)
{
    CMoridokouCheckDataSet s;
    // Importance: one "該当する" makes it 1; all "該当しない" 2; open 0.
    s.JuuyoudoHantei();
    EXPECT_EQ(s.GetSaiyou(), 0);
    Answer(s, 0, {u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない"});
    s.JuuyoudoHantei();
    EXPECT_EQ(s.GetSaiyou(), 2);
    EXPECT_EQ(s.JuuyoudoHantei_str(), CString(u"重要度２"));
    EXPECT_EQ(s.m_performance[3], CString(u"性能３"));
    // The three empty texts reopen items answered before. One "該当する" settles the importance as 1
    // even with items open, while 2 needs the whole page answered. The performance texts move with
    // it: entry 3 goes from 性能３ to 性能２.
    Answer(s, 0, {u"該当しない", u"該当する", u"", u"", u""});
    s.JuuyoudoHantei();
    EXPECT_EQ(s.GetSaiyou(), 1);
    EXPECT_EQ(s.m_performance[2], CString(u"性能１"));
    EXPECT_EQ(s.m_performance[3], CString(u"性能２"));
    // Set by hand, the importance stays.
    s.SetNinnihanteiCheck(0, 1);
    // The answers on page 0 still call for importance 1, so a 2 after the next judgement can come
    // only from the value set by hand.
    s.SetSaiyou(2);
    s.JuuyoudoHantei();
    EXPECT_EQ(s.GetSaiyou(), 2);

    // Stability: one "用いない" or "行わない" calls for the check.
    EXPECT_EQ(s.AnteiseiHantei(), CMoridokouCheckDataSet::kUndetermined);
    Answer(s, 1, {u"用いる", u"用いる", u"行う"});
    EXPECT_EQ(s.AnteiseiHantei(), CMoridokouCheckDataSet::kNotRequired);
    Answer(s, 1, {u"用いる", u"用いる", u"行わない"});
    EXPECT_EQ(s.AnteiseiHantei(), CMoridokouCheckDataSet::kRequired);
    // Switch 1 hands the stability judgement to m_manualJudge[0]. The page still holds "行わない",
    // which gave kRequired just before, so kNotRequired shows that the answers are passed over.
    s.SetNinnihanteiCheck(1, 1);
    s.m_manualJudge[0] = 1;
    EXPECT_EQ(s.AnteiseiHantei(), CMoridokouCheckDataSet::kNotRequired) << "the manual judgement rules";
    // Rainfall: "該当する" or "用いない".
    Answer(s, 3,
        {u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"用いる", u"用いる", u"用いる"});
    EXPECT_EQ(s.AnteiseiHantei_page4(), CMoridokouCheckDataSet::kNotRequired);
    // Only the first two items are answered anew; the other six keep the answers that gave
    // kNotRequired. The change to kRequired therefore comes from the second item alone.
    Answer(s, 3, {u"該当しない", u"該当する"});
    EXPECT_EQ(s.AnteiseiHantei_page4(), CMoridokouCheckDataSet::kRequired);
    // No item of page 2 has been answered in this set, and the answers on the other pages must not
    // settle the deformation judgement.
    EXPECT_EQ(s.HenkeiHantei(), CMoridokouCheckDataSet::kUndetermined);
}

// Argument 0 asks for level 1 and argument 1 for level 2. Page 4 has six items on whether a
// condition applies, then two on whether something is carried out. With none of the six applying,
// both levels are omitted; the last two matter for level 2 once level 1 is studied.
TEST(CheckList, EarthquakeLevels)
{
    CMoridokouCheckDataSet s;
    EXPECT_EQ(s.KentouHantei_page5(0), CMoridokouCheckDataSet::kLevelUndetermined);
    EXPECT_EQ(s.KentouHantei_page5(1), CMoridokouCheckDataSet::kLevelUndetermined);
    Answer(s, 4,
        {u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"行う", u"行う"});
    EXPECT_EQ(s.KentouHantei_page5(0), CMoridokouCheckDataSet::kLevelOmitted);
    EXPECT_EQ(s.KentouHantei_page5(1), CMoridokouCheckDataSet::kLevelOmitted);
    // Level 1 studied; level 2 left out for a drained, compacted fill
    // without very serious secondary damage.
    Answer(s, 4,
        {u"該当する", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"行う", u"行う"});
    EXPECT_EQ(s.KentouHantei_page5(0), CMoridokouCheckDataSet::kLevelStudied);
    EXPECT_EQ(s.KentouHantei_page5(1), CMoridokouCheckDataSet::kLevelOmitted);
    // Compared with the answers before, only the seventh item changes from "行う" to "行わない", and
    // that alone brings level 2 back into the study.
    Answer(s, 4,
        {u"該当する", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"行わない", u"行う"});
    EXPECT_EQ(s.KentouHantei_page5(1), CMoridokouCheckDataSet::kLevelStudied);
    Answer(
        s, 4, {u"該当する", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"該当しない", u"行う", u""});
    // The eighth item is open here, so level 2 can be neither omitted nor studied. An open item
    // must not be taken for a "行う".
    EXPECT_EQ(s.KentouHantei_page5(1), CMoridokouCheckDataSet::kLevelUndetermined);
    EXPECT_EQ(CMoridokouCheckDataSet::GetHanteiChoices(4)[1], CString(u"検討を行う"));
    EXPECT_EQ(CMoridokouCheckDataSet::GetHanteiChoices(2)[2], CString(u"変形照査を行う"));
}

TEST(CheckList, RecordRoundTripAndShortReads)
{
    CMoridokouCheckDataSet s;
    Fill(s);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        // Strings go out in the non-Unicode form, so the comparison after loading also shows that
        // the Japanese texts survive that encoding.
        ar.SetStoreUnicode(false);
        s.Serialize(ar);
    });
    CMoridokouCheckDataSet back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.Compare(s), 0);
    // Tries each length from the empty record to one byte short of the whole. Serialize must throw
    // and leave the set equal to a new one, so it may not hand over values before the last byte
    // has been read.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        CMoridokouCheckDataSet open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_EQ(open.Compare(CMoridokouCheckDataSet()), 0) << cut;
    }
}

TEST(CheckList, FirstLayoutWithoutItemsKeepsTheCheckItems)
{
    // Layout 1 ended after the items; a list stored without items is read
    // with the set's own items, unanswered.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        // The record is written by hand in the order the reader expects: layout number 1, the site
        // name, two empty texts and the importance 1. Ten zero integers, four empty texts and an
        // item count of 0 follow.
        ar << int32_t(1) << CString(u"現場") << CString() << CString() << int32_t(1);
        for (int i = 0; i < 5 + 3 + 2; ++i)
            ar << int32_t(0);
        for (int i = 0; i < 4; ++i)
            ar << CString();
        ar << int32_t(0);
    });
    CMoridokouCheckDataSet back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_siteName, CString(u"現場"));
    EXPECT_EQ(back.GetSaiyou(), 1);
    // The stored count of 0 must not empty the list: the judgements find their items by page and
    // need the 27 to be there.
    EXPECT_EQ(back.GetSize(), 27);
    // The record ends before the levels, so the index keeps the -1 of a new set.
    EXPECT_EQ(back.m_level[0].index, -1);
}

TEST(CheckList, RegisteredTextsKeepTheirEntries)
{
    // The registry key is shared by the whole process, so it is kept here and put back at the end.
    // The checks in between are EXPECT, because a failing ASSERT would return before the key is
    // restored.
    const CString key = CProfile::RegistryKey(), app = CProfile::ApplicationName();
    CProfile::SetRegistryKey(u"VELKO-tests", u"MoridokouCheckTest");
    // Clears what an earlier, interrupted run may have left, since the first load has to find
    // nothing saved and fall back to the defaults.
    QSettings(QStringLiteral("VELKO-tests"), QStringLiteral("MoridokouCheckTest")).clear();
    CMoridokouCheckDataSet s;
    s.LoadComboboxItemConfig();
    EXPECT_EQ(s.ComboboxItems(5).size(), 3u) << "the defaults until saved";
    // The empty entry in the middle must come back in its place; dropping it would move "地震" from
    // index 2 to index 1.
    s.ComboboxItems(1) = {CString(u"自重"), CString(), CString(u"地震")};
    s.SaveComboboxItemConfig();
    CMoridokouCheckDataSet other;
    other.LoadComboboxItemConfig();
    EXPECT_EQ(other.ComboboxItems(1), (std::vector<CString> {CString(u"自重"), CString(), CString(u"地震")}));
    other.SetComboboxItemDefault(1);
    EXPECT_EQ(other.ComboboxItems(1).front(), CString(u"自重"));
    EXPECT_EQ(other.ComboboxItems(1).size(), 3u);
    EXPECT_EQ(CMoridokouCheckDataSet::ComboboxCategoryName(3), CString(u"間隙水圧の推定法"));
    QSettings(QStringLiteral("VELKO-tests"), QStringLiteral("MoridokouCheckTest")).clear();
    CProfile::SetRegistryKey(key, app);
}

// A new object uses no countermeasure. Setting a mode is enough to turn that on, and both the
// record and CopyAll must carry the mode.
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
    // Only index 1 gets an object, so index 0 stays null. The record has to keep that gap, or the
    // step would come back at another index.
    t.GetTika().m_parallel.m_results.SetSize(2); // a missing step stays missing
    t.GetTika().m_parallel.m_results.SetAtNew(1)->m_Pr = {12.5, 30};
    t.GetTika().m_case.SetCaseName(CString(u"地下水位"));
    CTansuiData& p = t.GetTansui();
    p.m_nMode = 3;
    p.m_rows[2].downRest = 40;
    p.GetArrayDown().AddNew()->m_zanWL = 4.5;
    t.GetTakuchi().m_XO = 10;
    t.GetTakuchi().m_print[6] = 1;
    CPerDateGroundWaterData& d = t.GetPerDate(1);
    d.AddGauge().m_name = CString(u"BV-1");
    d.AddSurvey().m_levels = {2.5, -9e32};
    p.m_print[7] = 1;
    CAnchorHaitiArea* area = t.GetAnchor().GetAreas().AddNew();
    area->m_x1 = 1;
    area->m_Td = 200;
    area->m_tendon.m_bTdCalc = 1;
    area->m_tendon.m_Tus = 261;
    area->m_name = CString(u"F70");
    t.GetAnchor().GetAreas().m_rates.hiki = 3;
    CAnchor* anchor = t.GetAnchor().GetArrayAnchor().AddNew();
    anchor->m_name = CString(u"A-1");
    anchor->m_Po = 40;
    anchor->m_tendon.m_taub = 0.8;
    anchor->m_Ta = 150;
    // The first of the two steps keeps its initial values, so the values of the second also show
    // that the steps return in their order.
    t.GetAnchor().GetSteps().resize(2);
    t.GetAnchor().GetSteps()[1].m_result.m_AFs = {1.3, 1.1};
    t.GetAnchor().GetSteps()[1].m_nStep = 1;
    t.GetAnchor().GetSteps()[1].m_dT = 35;
    t.GetAnchor().m_tendonStandard = CString(u"JIS G 3536");
    t.GetAnchor().m_Td1 = 152.7;
    t.GetGeotext().m_HFs = {2, 1.5};
    t.GetGeotext().m_bSurcharge = 1;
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
    // The case is held by a unique_ptr, which cannot be copied as it is. CopyAll has to make a new
    // case for the copy, and comparing has to look at the contents and not at the pointer.
    t.GetProject(1).GetBase().m_before = std::make_unique<CCase>();
    t.GetProject(1).GetBase().m_steps.push_back({1, 1.1, 5, -9e32, 30, 8});
    t.GetProjectCutAnc().m_anchor.m_nOrder = 1;
    // Creates the Newmark data of index 1 only, so that the record must tell an existing one from
    // one never made; GetNewmark(0) stays null after loading.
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
    // The two comparisons complete each other. A field that Serialize leaves out gives equal bytes
    // but fails here, while a field that operator== leaves out can still fail the byte comparison.
    EXPECT_TRUE(back == t);
    EXPECT_EQ(back.GetTika().m_parallel.m_results.GetAt(0), nullptr);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) {
        ar.SetStoreUnicode(false);
        back.Serialize(ar);
    }),
        bytes);
    // Checks that index 1 has its Newmark data again and index 0 still has none.
    ASSERT_NE(back.GetNewmark(1), nullptr);
    EXPECT_EQ(back.GetNewmark(0), nullptr);
    CTaisakukou copy;
    copy.CopyAll(t);
    EXPECT_TRUE(copy == t);
    // A record cut anywhere is refused and leaves the works as they were.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        // A new object for each cut keeps one failed load from hiding another. Every seventh
        // length is tried, beginning with the empty record.
        CTaisakukou open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_TRUE(open == CTaisakukou()) << cut;
    }
}

// A record of an older layout: the newest record's bytes with the layout
// number `layout` and without the `tail` bytes it added at the end.
template <class Record> QByteArray OlderTail(Record& r, int layout, int tail)
{
    QByteArray bytes = StoreBytes([&](CArchive& ar) { r.Serialize(ar); });
    // The record begins with its layout number as a little-endian 32-bit integer, so changing the
    // first byte is enough for numbers below 128. Cutting the end works only for layouts that
    // added their fields after the older ones.
    bytes[0] = char(layout);
    bytes.chop(tail);
    return bytes;
}

TEST(Countermeasure, AnchorAndPondingRecordsWithoutTheReportValuesStillLoad)
{
    CAnchor a;
    a.m_name = CString(u"A-1");
    a.m_x = 3;
    a.m_Ph = 12;
    // Reference end, three lengths, the tendon (3 ints, 7 doubles), seven
    // doubles and an int of results, the end point, seven forces.
    CAnchor back;
    // The tail is 228 bytes: 4 for the reference end, 24 for three lengths, 68 for the tendon (3 ×
    // 4 + 7 × 8), 56 and 4 for the results, 16 for the end point and 56 for the forces. Full
    // equality holds because the source left these fields at their initial values.
    ASSERT_TRUE(LoadBytes(OlderTail(a, 1, 4 + 24 + 68 + 56 + 4 + 16 + 56), [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == a);
    CAnchorHaitiArea area;
    area.m_x1 = 2;
    area.m_tate = 1.5;
    CAnchorHaitiArea areaBack;
    // The empty name (a UTF-16 string: marker and length), hanryoku, the
    // tendon.
    ASSERT_TRUE(LoadBytes(OlderTail(area, 1, 4 + 8 + 68), [&](CArchive& ar) { areaBack.Serialize(ar); }));
    EXPECT_TRUE(areaBack == area);
    CTansuiData plan;
    plan.m_nMode = 3;
    plan.GetArrayUp().AddNew()->m_WL = 4;
    CTansuiData planBack;
    // Ten print items of 4 bytes make the 40. A record without them must read as if the items were
    // switched on, which IsPrint(1) shows, while 11 lies past the ten and gives 0.
    ASSERT_TRUE(LoadBytes(OlderTail(plan, 1, 40), [&](CArchive& ar) { planBack.Serialize(ar); }));
    EXPECT_TRUE(planBack == plan);
    EXPECT_EQ(planBack.IsPrint(1), 1);
    EXPECT_EQ(planBack.IsPrint(11), 0);
    CTakuchiData land;
    land.m_XO = 12;
    CTakuchiData landBack;
    ASSERT_TRUE(LoadBytes(OlderTail(land, 1, 40), [&](CArchive& ar) { landBack.Serialize(ar); }));
    EXPECT_TRUE(landBack == land);
    EXPECT_EQ(landBack.IsPrint(10), 1);
}

// The switch lies in the middle of the record, directly after m_HFs, so the end cannot simply be
// cut. The two unusual values of m_HFs serve as a mark to find the place.
TEST(Countermeasure, AnchorDataOfLayoutFourHasNoSurchargeSwitch)
{
    CAnchorData data;
    data.m_HFs = {12345.5, 23456.5};
    data.m_bSurcharge = 1;
    QByteArray bytes = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
    const QByteArray hfs = StoreBytes([](CArchive& ar) { ar << 12345.5 << 23456.5; });
    const qsizetype at = bytes.indexOf(hfs);
    // indexOf gives -1 when the mark is not found, and remove would then cut at a wrong place; the
    // test stops here instead.
    ASSERT_GT(at, 0);
    // Skips the 16 bytes of the two doubles and takes out the 4 bytes of the switch. The layout
    // number is then set to the 4 that goes with these bytes.
    bytes.remove(at + hfs.size(), 4);
    bytes[0] = 4;
    CAnchorData back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_bSurcharge, 0);
    // The older record gives 0 for the switch. With it set as in the source, the rest must be
    // equal, so the fields after the gap were read from their right places.
    back.m_bSurcharge = 1;
    EXPECT_TRUE(back == data);
}

// A fill record of the layout before the angles: the newest record's bytes
// with its layout number 1 and without the two angles, which hold the
// values 12345.5 and 23456.5 so that they are found.
template <class Plan> QByteArray OlderFillRecord(Plan& plan)
{
    // The plan passed in keeps these two mark values afterwards, so callers cannot compare it as a
    // whole with what they load from the older record.
    plan.m_material.m_toeAngle = 12345.5;
    plan.m_material.m_headAngle = 23456.5;
    QByteArray bytes = StoreBytes([&](CArchive& ar) { plan.Serialize(ar); });
    QByteArray angles = StoreBytes([](CArchive& ar) { ar << 12345.5 << 23456.5; });
    const qsizetype at = bytes.indexOf(angles);
    EXPECT_GT(at, 0);
    // A second match would leave it open which 16 bytes are the angles.
    EXPECT_EQ(bytes.indexOf(angles, at + 1), -1);
    bytes.remove(at, angles.size());
    // Holds while the newest layout is 2. A further layout makes this check fail, and the bytes it
    // adds would then have to be taken out here as well.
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
    // Both angles must read as -9e32, the value for an angle not given, and neither as 0 nor as
    // the mark values. The width in m_cond comes later in the checks to show that other data is
    // still read properly.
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

// The copy must take over the source's data while keeping its own link to an arc case and its own
// dialog state, which are set to differ beforehand.
TEST(PondedArc, ACopyIsItsOwnAndWritesTheSourcesRecord)
{
    CTansuiArc source;
    source.SetQuake(1);
    CTansuiData& data = source.GetTansuiData();
    data.m_nMode = 2;
    data.m_rows[0].WL = 12;
    data.m_case.SetCaseName(CString(u"湛水"));
    CTansui* step = data.GetArrayUp().AddNew();
    step->m_WL = 6;
    step->m_RD = {1.25, 1.05};
    step->m_mesh = std::make_shared<CRepMesh>();
    step->m_mesh->m_points.resize(3);
    step->m_mesh->m_points[1].fs[0] = 1.25;
    step->m_mesh->SetSelected(0, 1);
    // This step has no mesh, so copying also has to cope with an empty pointer.
    data.GetArrayDown().AddNew()->m_WL = 9;
    CArcCase ownArcs;
    CTansuiArc copy;
    copy.SetArcCase(&ownArcs);
    copy.SetDlgOpen(true);

    copy.Copy(source);
    // Serialize both stores and loads and so needs an object that is not const; the record serves
    // as a full picture of the stored state.
    const auto record = [](CTansuiArc& a) { return StoreBytes([&](CArchive& ar) { a.Serialize(ar); }); };
    const QByteArray bytes = record(source);
    EXPECT_EQ(record(copy), bytes);
    EXPECT_EQ(copy.GetQuake(), 1);
    EXPECT_EQ(copy.GetArcCase(), &ownArcs);
    EXPECT_TRUE(copy.IsDlgOpen());

    // Selecting another arc of the copy's step leaves the source's alone.
    CTansui* copied = copy.GetTansuiData().GetArrayUp().GetAt(0);
    ASSERT_TRUE(copied && copied->m_mesh);
    // The meshes are held by shared_ptr. Copying only the pointer would give equal records too,
    // but a selection made in the copy would then change the source.
    EXPECT_NE(copied->m_mesh, step->m_mesh);
    copied->m_mesh->SetSelected(0, 2);
    copied->m_WL = 7;
    EXPECT_EQ(record(source), bytes);
    EXPECT_EQ(step->m_mesh->GetSelected(), &step->m_mesh->m_points[1]);
}

TEST(PondedArc, ACopiedPondingSetOwnsItsStepArcs)
{
    // A ponding set with arcs at a rising and a falling step, the second
    // arc of each selected.
    CTansuiData source;
    source.m_nMode = 2;
    for (CTansuiArray* phase : {&source.GetArrayUp(), &source.GetArrayDown()}) {
        CTansui* step = phase->AddNew();
        step->m_WL = 6;
        step->m_mesh = std::make_shared<CRepMesh>();
        step->m_mesh->m_points.resize(3);
        step->m_mesh->m_points[1].fs[0] = 1.25;
        step->m_mesh->SetSelected(0, 1);
    }
    const auto record = [](CTansuiData& d) { return StoreBytes([&](CArchive& ar) { d.Serialize(ar); }); };
    const QByteArray bytes = record(source);

    // The set copied whole and a phase copied alone: editing the copies'
    // arcs leaves the source's as they were.
    CTansuiData copy;
    copy.Copy(source);
    CTansuiArray up;
    // Copying a phase alone goes through CTansuiArray directly, so it has to duplicate the meshes
    // by itself and cannot rely on CTansuiData::Copy.
    up.Copy(source.GetArrayUp());
    EXPECT_EQ(record(copy), bytes);
    for (CTansui* edited : {copy.GetArrayUp().GetAt(0), copy.GetArrayDown().GetAt(0), up.GetAt(0)}) {
        ASSERT_TRUE(edited && edited->m_mesh);
        edited->m_mesh->SetSelected(0, 2);
        edited->m_mesh->m_points[1].fs[0] = 0.9;
        edited->m_mesh->m_points[2].disp = 1;
    }
    EXPECT_EQ(record(source), bytes);
    // Looks at the source's arcs directly as well, so the result does not depend on which mesh
    // fields the record holds.
    for (const CTansuiArray* phase : {&source.GetArrayUp(), &source.GetArrayDown()}) {
        const CRepMesh& arcs = *phase->GetAt(0)->m_mesh;
        EXPECT_EQ(arcs.GetSelected(), &arcs.m_points[1]);
        EXPECT_EQ(arcs.m_points[1].fs[0], 1.25);
        EXPECT_EQ(arcs.m_points[2].disp, 0);
    }
}

namespace {

// Reads the first four bytes, so the record must have at least that many.
int LayoutOf(const QByteArray& record) { return qFromLittleEndian<qint32>(record.constData()); }

// A plan record as an older version holds it keeps the case it was computed
// on in that version's layout too.
QByteArray WithOlderCase(QByteArray record, CCase& c)
{
    // The case is found by its newest bytes within the plan's record. It must occur exactly once,
    // since replace changes every occurrence.
    const QByteArray newest = StoredAt(c, kCurrentDocVer);
    EXPECT_EQ(record.count(newest), 1);
    return record.replace(newest, StoredAt(c, 452));
}

// The versions the older-version save offers.
constexpr int kOlderVersions[] = {104, 200, 302, 375, 412, 450, 452};

} // namespace

TEST(Countermeasure, AnOlderVersionWritesEachPlanRecordInTheLayoutItsReaderTakes)
{
    // Records holding values of their later layouts. The older layout's
    // bytes are the newest record's without what the later layouts added,
    // as the readers of the older layouts take them.
    CAnchor anchor;
    anchor.m_name = CString(u"A-1");
    anchor.m_x = 3;
    anchor.m_Po = 40;
    anchor.m_tendon.m_taub = 0.8;
    CAnchorHaitiArea area;
    area.m_x1 = 2;
    area.m_name = CString(u"F70");
    area.m_tendon.m_Tus = 261;
    CTansuiData plan;
    plan.m_nMode = 3;
    plan.m_rows[1].WL = 4;
    plan.m_print[7] = 1;
    CTakuchiData land;
    land.m_XO = 12;
    land.m_print[6] = 1;
    CTansui step;
    step.m_WL = 6;
    step.m_minFs = {1, 0};
    CTakuchiResult result;
    result.Fs = {1.2, 1.05};
    result.H = 5;
    result.Nd = {7, 8};
    CMoridoData fill;
    fill.m_material.m_nToe = 2;
    CKiriMoriData road;
    road.m_road[1].m_fixed = 45;
    struct Row
    {
        const char* name;
        QByteArray newest, older, written[2]; // written at 452 and at 104
    };
    // The older bytes are built before this body runs. For the fills, OlderFillRecord has by then
    // set both angles, so the newest record holds them and the two older writings must leave them
    // out.
    const auto row = [](const char* name, auto& record, const QByteArray& older) {
        return Row {name, StoredAt(record, kCurrentDocVer), older, {StoredAt(record, 452), StoredAt(record, 104)}};
    };
    // The tails: the anchor's reference end to its allowable forces, the
    // area's name (a UTF-16 string of three characters), hanryoku and
    // tendon, the ten print items, the step's missing-arcs byte with its
    // four positions, the result's H and N'.
    const Row rows[] = {row("anchor", anchor, OlderTail(anchor, 1, 4 + 24 + 68 + 56 + 4 + 16 + 56)),
        row("area", area, OlderTail(area, 1, 10 + 8 + 68)),
        row("ponding", plan, WithOlderCase(OlderTail(plan, 1, 40), plan.m_case)),
        row("residential land", land, OlderTail(land, 1, 40)), row("ponding step", step, OlderTail(step, 1, 17)),
        row("land result", result, OlderTail(result, 1, 24)),
        row("fill", fill, WithOlderCase(OlderFillRecord(fill), fill.m_case)),
        row("road", road, WithOlderCase(OlderFillRecord(road), road.m_case))};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_GT(LayoutOf(r.newest), 1);
        EXPECT_EQ(LayoutOf(r.older), 1);
        // One expected record serves both 452 and 104, so both versions must write these records
        // in the same layout 1, with the case also in the same form.
        EXPECT_EQ(r.written[0], r.older);
        EXPECT_EQ(r.written[1], r.older);
    }
}

TEST(Countermeasure, EveryOlderVersionReadsBackTheWorksItWasWritten)
{
    CTaisakukou works;
    FillPlans(works);
    works.GetTeikou().m_x2r = 14;
    works.GetAnchor().m_nFollowCut = 1;
    CMoridokouCheckDataSet check;
    Fill(check);
    for (const int version : kOlderVersions) {
        SCOPED_TRACE(version);
        // The works keep their plans; what this version added to them (the
        // Newmark data, the seepage analysis, report values and print
        // items, the circles of repeated-arc searches) is left out.
        const QByteArray bytes = StoredAt(works, version);
        EXPECT_EQ(LayoutOf(bytes), 2);
        CTaisakukou back;
        ReadAt(bytes, version, back);
        // The loaded works lack what the version cannot hold and so differ from the source.
        // Storing them again at the same version must still give the same bytes.
        EXPECT_EQ(StoredAt(back, version), bytes);
        EXPECT_EQ(back.GetMode(), 12);
        EXPECT_TRUE(back.GetTika() == works.GetTika());
        EXPECT_TRUE(back.GetHaneage() == works.GetHaneage());
        EXPECT_TRUE(back.GetKuihani() == works.GetKuihani());
        EXPECT_EQ(back.GetNewmark(1), nullptr);
        EXPECT_EQ(back.GetTansui().m_rows[2].downRest, 40);
        EXPECT_EQ(back.GetTansui().m_print[7], 0);
        EXPECT_EQ(back.GetTakuchi().m_XO, 10);
        EXPECT_EQ(back.GetTakuchi().m_print[6], 0);
        CAnchorData& anchors = back.GetAnchor();
        ASSERT_EQ(anchors.GetAreas().GetSize(), 1);
        EXPECT_EQ(anchors.GetAreas().GetAt(0)->m_Td, 200);
        EXPECT_TRUE(anchors.GetAreas().GetAt(0)->m_name.IsEmpty());
        ASSERT_EQ(anchors.GetArrayAnchor().GetSize(), 1);
        EXPECT_EQ(anchors.GetArrayAnchor().GetAt(0)->m_name, CString(u"A-1"));
        // The anchor's record is kept but its allowable force is not, so m_Po reads as not given
        // although the source had 40.
        EXPECT_EQ(anchors.GetArrayAnchor().GetAt(0)->m_Po, -9e32);
        ASSERT_EQ(anchors.GetSteps().size(), 2u);
        EXPECT_EQ(anchors.GetSteps()[1].m_result.m_AFs, works.GetAnchor().GetSteps()[1].m_result.m_AFs);
        EXPECT_EQ(anchors.GetSteps()[1].m_dT, -9e32);
        // The source had 1 here; the older record has no place for it, and the value falls back to
        // 0.
        EXPECT_EQ(anchors.m_nFollowCut, 0);
        EXPECT_TRUE(anchors.m_tendonStandard.IsEmpty());
        EXPECT_EQ(back.GetMorido().m_material.m_name, CString(u"押さえ盛土"));
        EXPECT_EQ(back.GetMorido().m_material.m_toeAngle, -9e32);

        // The check list keeps its pages of items, not this version's
        // conditions of the three performances and the levels.
        const QByteArray list = StoredAt(check, version);
        EXPECT_EQ(LayoutOf(list), 1);
        CMoridokouCheckDataSet listBack;
        ReadAt(list, version, listBack);
        EXPECT_EQ(listBack.m_siteName, check.m_siteName);
        EXPECT_EQ(listBack.GetSaiyou(), 2);
        EXPECT_EQ(listBack.GetAt(5)->m_nChosen, check.GetAt(5)->m_nChosen);
        // Compared with a new set and not with fixed texts, so the check still holds when the
        // initial values change.
        EXPECT_EQ(listBack.m_p3Pore, CMoridokouCheckDataSet().m_p3Pore);
        EXPECT_EQ(listBack.m_level[1].index, CMoridokouCheckDataSet().m_level[1].index);
    }
    // The current version writes them whole.
    EXPECT_EQ(LayoutOf(StoredAt(works, kCurrentDocVer)), 4);
    CTaisakukou whole;
    ReadAt(StoredAt(works, kCurrentDocVer), kCurrentDocVer, whole);
    EXPECT_TRUE(whole == works);
    EXPECT_EQ(LayoutOf(StoredAt(check, kCurrentDocVer)), 2);
}
