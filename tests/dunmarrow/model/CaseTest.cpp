// The stability case: its record, the check before a calculation, the start
// of a calculation and what a dialog's close message clears.
#include "common/ArchiveBytes.h"
#include "framework/Array.h"
#include "framework/Exception.h"
#include "framework/Wnd.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "SmallCase.h"
#include "stability/ResultSelect.h"
#include "stability/SliceList.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Equal bytes stand for equal cases in the tests below, and the version argument selects an older
// layout.
QByteArray Stored(const CCase& c, int version = 101)
{
    return StoreBytes([&](CArchive& ar) { c.Store(ar, version); });
}

// Converts to UTF-8 strings, which compare directly with the expected literals and print readably
// when a test fails.
std::vector<std::string> Lines(const CStringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list.GetAt(i).ToQString().toStdString());
    return out;
}

// Returns the lines that the check reports for a phase, and also verifies that its answer is true
// exactly when there are no lines.
std::vector<std::string> Check(CCase& c, int phase)
{
    CStringArray list;
    const bool ok = c.IsAllValid(list, phase);
    EXPECT_EQ(ok, list.GetSize() == 0);
    return Lines(list);
}

// Records, at every redraw, how many blocks the watched result's terrain
// holds: the case asks for its redraw before it fills that terrain, the
// run's own redraws come after.
class RedrawRecorder : public CWnd
{
public:
    // Not owned. It has to be set before the run to be observed; while it is null a redraw is
    // recorded as -1.
    const CPrmResult* watched = nullptr;
    std::vector<int> blocksAtRedraw;
    RedrawRecorder()
    {
        SetMessageHandler(WM_APP_REDRAW, [this](WPARAM, LPARAM) {
            blocksAtRedraw.push_back(watched ? watched->tikei.blocks.GetSize() : -1);
            return LRESULT(1);
        });
        AfxSetMainWnd(this);
    }
    // Unregisters the window so that later messages do not reach a destroyed object.
    ~RedrawRecorder() override { AfxSetMainWnd(nullptr); }
};

// A case computed before and after liquefaction (no countermeasures).
std::unique_ptr<CCase> Computed()
{
    // The case keeps its address when it is handed to the caller, which matters because the result
    // after liquefaction points at the terrain of the result before it.
    auto c = std::make_unique<CCase>();
    smallcase::Build(*c);
    c->StartCalc(0);
    c->setAnteiSpBlock(nullptr, nullptr, nullptr);
    c->StartCalc(1);
    return c;
}

} // namespace

TEST(CaseRecord, UnusedCaseIsTwoIntsAndLoadingItResets)
{
    const CCase unused;
    const QByteArray bytes = Stored(unused);
    EXPECT_EQ(bytes.size(), 8);

    // The case is filled with two blocks first, so an empty block list afterwards can only come
    // from the load.
    CCase c;
    smallcase::Build(c);
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { c.Load(ar, 101); }));
    EXPECT_EQ(c.m_bUse, 0);
    EXPECT_EQ(c.m_prmSection.danmenTikei.blocks.GetSize(), 0);
    EXPECT_EQ(c.m_prmCalc.dPlanFs, 1.0);
}

TEST(CaseRecord, SourceIdentifiersFromVersion61)
{
    CCase c;
    smallcase::Build(c);
    // Three different values, so that two identifiers swapped in the record would show.
    c.m_anaIdSoil = 3;
    c.m_anaIdFl = 4;
    c.m_anaIdRl = 5;
    const QByteArray v60 = Stored(c, 60);
    const QByteArray v61 = Stored(c, 61);
    // Three 32-bit identifiers make 3 x 4 = 12 bytes.
    EXPECT_EQ(v61.size() - v60.size(), 12);

    CCase old;
    EXPECT_TRUE(LoadBytes(v60, [&](CArchive& ar) { old.Load(ar, 60); }));
    // Version 60 has no identifiers to read, so they come back as -1 while the rest of the case,
    // such as its two blocks, still loads.
    EXPECT_EQ(old.m_anaIdSoil, -1);
    EXPECT_EQ(old.m_anaIdFl, -1);
    EXPECT_EQ(old.m_anaIdRl, -1);
    EXPECT_EQ(old.m_prmSection.danmenTikei.blocks.GetSize(), 2);

    CCase newer;
    EXPECT_TRUE(LoadBytes(v61, [&](CArchive& ar) { newer.Load(ar, 61); }));
    EXPECT_EQ(newer.m_anaIdSoil, 3);
    EXPECT_EQ(newer.m_anaIdFl, 4);
    EXPECT_EQ(newer.m_anaIdRl, 5);
}

TEST(CaseRecord, ComputedCaseRoundTripsAndDamagedRecordsChangeNothing)
{
    const auto c = Computed();
    ASSERT_TRUE(c->IsExistResult(0));
    const QByteArray bytes = Stored(*c);
    CCase back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(c.get()));
    EXPECT_TRUE(back.IsExistResult(1));
    EXPECT_EQ(Stored(back), bytes);

    CCase kept;
    // An unused case stores only eight bytes, too few to show a change of its name, so this one is
    // marked as used.
    kept.m_bUse = 1;
    kept.m_prmCase.caseName = CString(u"残す");
    const QByteArray before = Stored(kept);
    // Cut short, and with a countermeasure count that no record follows.
    QByteArray counted = bytes;
    // The countermeasure count is 0 in this case and starts 16 bytes before the end. Set to 1, it
    // asks for a record that the remaining 12 bytes cannot supply. This offset holds only while
    // the case has no countermeasures.
    qToLittleEndian<qint32>(1, counted.data() + counted.size() - 16);
    for (const QByteArray& bad : {bytes.left(bytes.size() - 5), counted}) {
        EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
        EXPECT_EQ(Stored(kept), before);
    }
}

TEST(CaseCheck, LinesInOrder)
{
    CCase empty;
    // The load and the crack are switched on but their values are left blank, and there are no
    // strata. The expected lines come in a fixed order: strata with its note, load, crack.
    empty.m_bUse = 1;
    empty.m_prmLoad.rows[0].bUse = 1;
    empty.m_prmCalc.bCrack = 1;
    empty.m_prmCalc.nCrackMethod = 1;
    EXPECT_EQ(Check(empty, 0),
        (std::vector<std::string> {"計算するには地層ブロックが必要です。", "   (※) 「地層認識」がされていません。",
            "「荷重」で未入力なところがあります。", "「亀裂の設定」で未入力なところがあります。"}));

    CCase c;
    smallcase::Build(c);
    // The small case passes both phases unedited, so each line expected in the table of the next
    // test comes from that row's edit alone.
    EXPECT_TRUE(Check(c, 0).empty());
    EXPECT_TRUE(Check(c, 1).empty());
}

TEST(CaseCheck, StrataValuesArcRangesAndCrack)
{
    using Lines = std::vector<std::string>;
    struct Row
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the case they are given.
        void (*edit)(CCase&);
        Lines expected;
    };
    // A value of -9e32 means a number left blank.
    const Row rows[] = {
        {"incomplete stratum", [](CCase& c) { c.m_prmSection.danmenTikei.blocks.GetAt(1)->stratumProp.cEff = -9e32; },
            {"「土質条件」で未入力なところがあります。(地層2)"}},
        {"incomplete stratum without a name",
            [](CCase& c) {
                CStratumProp& p = c.m_prmSection.danmenTikei.blocks.GetAt(0)->stratumProp;
                p.gammaT1 = -9e32;
                // Without a name the line ends without the bracketed stratum name that the row
                // above expects.
                p.name = CString();
            },
            {"「土質条件」で未入力なところがあります。"}},
        {"FL missing in two areas below the water",
            [](CCase& c) {
                CDanmenTikei& t = c.m_prmSection.danmenTikei;
                double top = 0, bottom = 0;
                CDPolyMArray polygons;
                // Fills top, bottom and polygons, which AddFlXPos then needs to divide the FL area
                // at x = 20. Both halves are left blank, yet the line is expected only once.
                t.GetFlAreaPoly(top, bottom, polygons);
                t.flArea.AddFlXPos(20, top, bottom, polygons);
                t.RefreshFlArea();
                // A failure here leaves just this lambda; the check of the row still runs
                // afterwards.
                ASSERT_EQ(t.flArea.areaBlocks.GetSize(), 2);
                for (const auto& area : t.flArea.areaBlocks)
                    area->stratumProp.fl = -9e32;
            },
            {"「FL値入力」で未入力なところがあります。"}},
        {"ru missing", [](CCase& c) { c.m_prmCalc.nDuMethod = 1; }, {"「ru値入力」で未入力なところがあります。"}},
        {"RL missing",
            [](CCase& c) {
                // The method decides which value is required: 1 asks for ru in the row above, 2
                // asks for RL here.
                c.m_prmCalc.nDuMethod = 2;
                c.m_prmCalc.dKh = 0.2;
            },
            {"「RL値入力」で未入力なところがあります。(地層1)"}},
        {"FL missing above the water only",
            [](CCase& c) {
                c.m_prmSection.danmenTikei.flArea.areaBlocks.GetAt(0)->stratumProp.fl = -9e32;
                c.m_prmSection.danmenTikei.water.Init();
                // Lowers the water line to y = -5 over the whole width, below the area with the
                // blank FL, so that the blank is not reported.
                smallcase::Line(c.m_prmSection.danmenTikei.water, {{0, -5}, {40, -5}});
            },
            {}},
        {"pitch 0 on the left", [](CCase& c) { c.m_prmArc[0].packArea[0].setRadius.dRangePitch = 0; },
            {"「円弧範囲」のピッチが 0.0 です。(左側)"}},
        {"pitch -1 on the left", [](CCase& c) { c.m_prmArc[0].packArea[0].setRadius.dRangePitch = -1; },
            {"「円弧範囲」のピッチが 0.0 です。(左側)"}},
        {"too many circles on the left",
            [](CCase& c) {
                // 1001 x 1001 centres with the radii 6, 8 and 10.
                CArcSet& set = c.m_prmArc[0].packArea[0].setRadius;
                // The centres span 4 in each direction, in x from 14 to 18, so a pitch of 0.004
                // gives 4 / 0.004 = 1000 steps and 1001 centres. With three radii that makes 1001
                // x 1001 x 3 = 3,006,003 circles.
                set.dCenterPitchX = 0.004;
                set.dCenterPitchY = 0.004;
            },
            {"円弧の数が多すぎます: 3,006,003 個 (上限 1,000,000)(左側)"}},
        {"right side without settings",
            [](CCase& c) {
                // Switching the right side on makes its blank ranges count, and the line names
                // that side.
                c.m_prmArc[0].packArea[1].bUseSide = 1;
                c.m_prmArc[0].packArea[1].nChoiceKind = 7;
            },
            {"「円弧範囲」で未入力なところがあります。(右側)"}},
        {"crack depth missing",
            [](CCase& c) {
                c.m_prmCalc.bCrack = 1;
                c.m_prmCalc.nCrackMethod = 1;
            },
            {"「亀裂の設定」で未入力なところがあります。"}},
        {"crack line missing",
            [](CCase& c) {
                c.m_prmCalc.bCrack = 1;
                c.m_prmCalc.nCrackLine = 1;
            },
            {"「亀裂の設定」で深さラインが未入力です。"}},
        {"crack at the water line", [](CCase& c) { c.m_prmCalc.bCrack = 1; }, {}},
    };
    for (const Row& row : rows) {
        // A new case for each row keeps the edits from adding up.
        CCase c;
        smallcase::Build(c);
        row.edit(c);
        EXPECT_EQ(Check(c, 0), row.expected) << row.what;
    }
}

TEST(CaseCalc, WithoutASeepageLineTheSectionsWaterLineCarriesThePoreWater)
{
    // The same case with its water line also given as the seepage line, and
    // with none, as a case made in the tool's windows has it.
    CCase given;
    smallcase::Build(given);
    // If the small case had no seepage line, both cases would be the same and the comparison would
    // prove nothing.
    ASSERT_GT(given.m_prmCalc.soakLine[0].GetSize(), 0);
    given.StartCalc(0);
    CCase none;
    smallcase::Build(none);
    none.m_prmCalc.soakLine[0].Init();
    none.StartCalc(0);
    const CPrmResult& r = none.m_prmResult[0];
    EXPECT_EQ(none.m_prmCalc.soakLine[0].GetSize(), 0) << "the case's own conditions stay as they are";
    ASSERT_EQ(r.tikei.water.GetSize(), none.m_prmSection.danmenTikei.water.GetSize());
    // The section's water line goes into the result's copy of the conditions, not into the case's
    // own.
    ASSERT_EQ(r.prmCalc.soakLine[0].GetSize(), none.m_prmSection.danmenTikei.water.GetSize());
    CResultInfo a, b;
    given.m_prmResult[0].GetMinFs(0, 0, a);
    r.GetMinFs(0, 0, b);
    // Two blank values would compare equal too, so the first must be a real safety factor.
    ASSERT_TRUE(IsValidValue(a.minFs[0]));
    EXPECT_EQ(b.minFs[0], a.minFs[0]);
}

TEST(CaseCalc, StartCalcBeforeThenAfterLiquefaction)
{
    RedrawRecorder main;
    CCase c;
    smallcase::Build(c);
    CPrmArc& arc = c.m_prmArc[0];
    const CString lower = c.m_prmSection.danmenTikei.blocks.GetAt(1)->stratumProp.uniqueId;
    // The calculation gives the blocks new identifiers. The result's list translates the lower
    // stratum to LIQBEFORE000001 and drops NOBLOCK, which matches no block, while the case's own
    // list keeps both entries.
    arc.packArea[0].aryNotPassPolygon = {CString(u"NOBLOCK"), lower};
    c.m_prmCalc.soakLine[0].Init();
    // This line at y = -2 becomes the water line of the result's terrain, checked below.
    c.m_prmCalc.soakLine[0].AddNew(CDPointM(0, -2), CString());
    c.m_prmCalc.soakLine[0].AddNew(CDPointM(40, -2), CString());
    // The start of the calculation replaces these 1.5 values with 1.2, both in the case and in the
    // result's copy.
    c.m_prmCalc.pattern[0].dFs[0] = c.m_prmCalc.pattern[0].dFs[1] = 1.5;

    main.watched = &c.m_prmResult[0];
    EXPECT_TRUE(c.StartCalc(0));
    ASSERT_FALSE(main.blocksAtRedraw.empty());
    // The first redraw comes while the result's terrain is still empty.
    EXPECT_EQ(main.blocksAtRedraw.front(), 0);
    // The FL area of the upper stratum, then the non-liquefied lower one.
    ASSERT_EQ(c.m_spBlock[0].GetSize(), 2);
    // The identifier is a prefix for the phase followed by the block's index from 0 in six digits.
    EXPECT_EQ(c.m_spBlock[0].GetAt(0)->stratumProp.uniqueId, CString(u"LIQBEFORE000000"));
    EXPECT_EQ(c.m_spBlock[0].GetAt(1)->stratumProp.uniqueId, CString(u"LIQBEFORE000001"));
    const CPrmResult& r0 = c.m_prmResult[0];
    // Only the left side, index 0, is in use in the small case.
    EXPECT_EQ(r0.prmCalc.pattern[0].bSide[0], 1);
    EXPECT_EQ(r0.prmCalc.pattern[0].bSide[1], 0);
    for (const CPrmCalc* calc : {static_cast<const CPrmCalc*>(&c.m_prmCalc), &r0.prmCalc}) {
        EXPECT_EQ(calc->pattern[0].dFs[0], 1.2);
        EXPECT_EQ(calc->pattern[0].dFs[1], 1.2);
    }
    ASSERT_EQ(r0.tikei.water.GetSize(), 2);
    EXPECT_EQ(r0.tikei.water.GetPoint(0).y, -2);
    EXPECT_EQ(r0.tikei.blocks.GetAt(1)->stratumProp.uniqueId, CString(u"LIQBEFORE000001"));
    EXPECT_EQ(r0.prmArc.packArea[0].aryNotPassPolygon, std::vector<CString> {CString(u"LIQBEFORE000001")});
    EXPECT_EQ(arc.packArea[0].aryNotPassPolygon.size(), 2u);
    // The result before liquefaction has no base terrain. The one after it points at the terrain
    // inside this result, as checked further down.
    EXPECT_EQ(r0.pBaseTikei, nullptr);
    EXPECT_TRUE(c.IsExistResult(0));
    EXPECT_FALSE(c.IsExistResult(1));

    // Must come between the two runs, as it prepares the check after liquefaction.
    c.setAnteiSpBlock(nullptr, nullptr, nullptr);
    main.watched = &c.m_prmResult[1];
    // Cleared so that front() is the first redraw of the second run.
    main.blocksAtRedraw.clear();
    EXPECT_TRUE(c.StartCalc(1));
    ASSERT_FALSE(main.blocksAtRedraw.empty());
    EXPECT_EQ(main.blocksAtRedraw.front(), 0);
    EXPECT_EQ(c.m_spBlock[1].GetAt(0)->stratumProp.uniqueId, CString(u"LIQAFTER000000"));
    EXPECT_EQ(c.m_prmResult[1].tikei.blocks.GetAt(1)->stratumProp.uniqueId, CString(u"LIQAFTER000001"));
    EXPECT_EQ(c.m_prmResult[1].pBaseTikei, &r0.tikei);
    EXPECT_TRUE(c.IsExistResult(1));
    // Only the phases 0 and 1 exist; any other is refused.
    EXPECT_FALSE(c.StartCalc(2));
}

TEST(CaseRecalc, CloseMessagesClearWhatTheyName)
{
    const auto computed = Computed();
    ASSERT_TRUE(computed->IsExistResult(0) && computed->IsExistResult(1));
    struct Row
    {
        UINT message;
        int side;
        bool keeps0, keeps1;
    };
    // The side matters for some messages only: the arc range with side 1 clears just the result
    // after liquefaction and the pass lines with side 0 just the one before, while the terrain
    // message clears both although its side is 0.
    const Row rows[] = {
        {WM_CLOSE_TERRAIN, 0, false, false},
        {WM_MENU_CALC_COND, 0, false, false},
        {WM_CLOSE_ARC_RANGE, 1, true, false},
        {WM_MENU_PASS_LINES, 0, false, true},
        {WM_APPLY_LOADS, 0, true, true},
        {WM_CLOSE_CASE_INFO, 0, true, true},
        {WM_MENU_SCP_SPEC, 0, true, true}, // no countermeasure is selected
        {0x1234, 0, true, true},
    };
    for (const Row& row : rows) {
        CCase c;
        // Every row edits a copy, so the computed case stays whole for the next.
        c.Copy(computed.get(), false);
        CDanmenTikei& t = c.m_prmSection.danmenTikei;
        // With the FL areas emptied, finding one again shows that they were rebuilt, which is
        // expected for the terrain message alone.
        t.flArea.areaBlocks.Init();
        // A complete load row; only the apply message turns it into fixed loads on the terrain.
        c.m_prmLoad.rows[0] = {1, 12, 20, 10, {1, 1}};
        c.RecalcParameters(row.message, row.side);
        EXPECT_EQ(c.IsExistResult(0), row.keeps0) << std::hex << row.message;
        EXPECT_EQ(c.IsExistResult(1), row.keeps1) << std::hex << row.message;
        EXPECT_EQ(t.flArea.areaBlocks.GetSize(), row.message == WM_CLOSE_TERRAIN ? 1 : 0);
        EXPECT_EQ(t.fixedLoads[0].GetSize() > 0, row.message == WM_APPLY_LOADS) << std::hex << row.message;
    }

    CCase c;
    c.Copy(computed.get(), false);
    const QByteArray before = Stored(c);
    // An index other than the two results leaves the stored bytes unchanged.
    c.ClearResult(2);
    EXPECT_EQ(Stored(c), before);
    c.ClearResult(0);
    EXPECT_FALSE(c.IsExistResult(0));
    // With -1 the answer is still true although the result before liquefaction is gone.
    EXPECT_TRUE(c.IsExistResult(-1));
}

// An edit of a point's boring or soil clears the check with countermeasures
// only where a method placed at that point is drawn; a wall stands on no
// point, whatever id its anaID holds.
TEST(CaseRecalc, APointsEditClearsTheCheckOfAMethodAtThatPointOnly)
{
    const auto computed = Computed();
    struct Row
    {
        int type;
        int anaID;
        bool clears;
    };
    // The types 1 and 2 stand at a point and are matched by its identifier; type 4, the wall, is
    // not.
    const Row rows[] = {
        {4, 5, false}, // a wall whose anaID matches the edited point
        {1, 5, true},
        {2, 5, true},
        {1, 6, false},
    };
    for (const Row& row : rows) {
        CCase c;
        c.Copy(computed.get(), false);
        CPrmMeasure* m = c.m_measures.AddNew();
        m->type = row.type;
        // All three method records get the same identifier and are placed, so only the type
        // decides which of them counts.
        m->scp.anaID = m->gd.anaID = m->arw.anaID = row.anaID;
        m->scp.haichiEnabled = m->gd.haichiEnabled = m->arw.haichiEnabled = 1;
        // The return value has to agree with what happened: true exactly when the result after
        // liquefaction was cleared.
        EXPECT_EQ(c.ClearResultAnaID(5), row.clears) << row.type << " " << row.anaID;
        EXPECT_EQ(c.IsExistResult(1), !row.clears) << row.type << " " << row.anaID;
        EXPECT_TRUE(c.IsExistResult(0));
    }
}

// The small levee is symmetric about x = 20. Computed on both sides with
// mirrored centre grids, each side's slice figure prints a circle of its
// own side, even while the view shows the other side's last chosen circle.
TEST(CaseCircles, EachSidesSliceFigurePrintsACircleOfItsOwnSide)
{
    CCase c;
    smallcase::Build(c);
    CArcPack& right = *c.m_prmArc[0].GetAreaSet(1);
    right.Copy(c.m_prmArc[0].GetAreaSet(0));
    // Mirroring about x = 20 turns x into 40 - x, so the left grid from 14 to 18 becomes 22 to 26.
    // The two ends change places to keep the smaller one first.
    right.setRadius.dCenterX1 = 40 - 18;
    right.setRadius.dCenterX2 = 40 - 14;
    ASSERT_TRUE(c.StartCalc(0));
    CPrmResult& r = c.m_prmResult[0];
    r.ResultShow(0);
    const CRepPoint* least[2] = {};
    for (int side : {0, 1}) {
        CResultInfo info;
        r.GetMinFs(side, 0, info);
        ASSERT_NE(info.point[0], nullptr) << side;
        least[side] = info.point[0];
    }
    // Mirrored centres add up to 40 in x and have the same y, apart from rounding.
    EXPECT_NEAR(least[0]->ptCenter.x, 40 - least[1]->ptCenter.x, 1e-9);
    EXPECT_NEAR(least[0]->ptCenter.y, least[1]->ptCenter.y, 1e-9);

    // The result list was last on the right side, its first row shown; the
    // right side's first row is the one printed.
    CRepPoint* firstRight = r.meshResult[1].serialShow[0].GetAt(0);
    // Makes a circle of the right side the current one, which must not leak into the left side's
    // figure.
    r.SetPointSlide(firstRight, &firstRight->lineSlide[0]);
    c.SetPrintFlag(nullptr, 1, 1);
    EXPECT_EQ(c.SliceFigureCircle(0, 1), firstRight);
    const CRepPoint* left = c.SliceFigureCircle(0, 0);
    ASSERT_NE(left, nullptr);
    // The left grid ends at 18 and the right one begins at 22, so this range is enough to tell the
    // sides apart.
    EXPECT_GE(left->ptCenter.x, 14 - 1e-9);
    EXPECT_LE(left->ptCenter.x, 18 + 1e-9);
    EXPECT_EQ(left, r.meshResult[0].selectResult.GetSelect(0, r.keyShow.GetDrawMode()));
}

TEST(CaseCircles, CollectingAtOrBelowALimitAndZoomingOnSlices)
{
    CRepPoint points[3];
    points[0].dFs[0][0] = 1.0;
    // This point fails with its first value, 1.3, but its second exceeds 1.2 by a mere 1e-14,
    // which counts as equal. One fitting value is enough for a point to be collected.
    points[1].dFs[0][0] = 1.3;
    points[1].dFs[0][1] = 1.2 + 1e-14;
    CRepPointSerial list;
    for (CRepPoint& p : points)
        list.Add(&p);
    CRepPointSerial out;
    // The same list is given twice, yet each point may appear only once in the output.
    CCase::CreateTempListMoreFs(&list, &list, 1.2, out);
    EXPECT_EQ(out, (CRepPointSerial {std::vector<CRepPoint*> {&points[0], &points[1]}}));
    // A blank limit takes every point, even the third, which has no value set, and the second list
    // may be null. The count of 3 also shows that the two earlier entries are replaced, not added
    // to.
    CCase::CreateTempListMoreFs(&list, nullptr, -9e32, out);
    EXPECT_EQ(out.GetSize(), 3);

    CCase c;
    CViewInfo base;
    base.SetRange(0, 0, 40, 20);
    base._zoom = 2;
    CViewInfo view;
    // Without slices the view takes the zoom of the base and gets no position.
    c.GetSliceZoomViewInfo(nullptr, view, &base);
    EXPECT_EQ(view._zoom, 2);
    EXPECT_FALSE(view._position.IsValid());

    CSliceList slices;
    // The slice covers 12 - 10 = 2 of the base's width of 40, a share of 0.05, and 4 - 0 = 4 of
    // its height of 20, a share of 0.2. The larger share sets the zoom, 1 / 0.2 = 5, and the
    // position is the middle of the slice, (11, 2).
    CSlice slice;
    slice.pos.xL = 10;
    slice.pos.xR = 12;
    slice.pos.groundL = 4;
    slice.pos.slipL = 0;
    slice.pos.groundR = 3;
    slice.pos.slipR = 1;
    slices.AddSlice(&slice);
    c.GetSliceZoomViewInfo(&slices, view, &base);
    EXPECT_DOUBLE_EQ(view._zoom, 1.0 / 0.2);
    EXPECT_DOUBLE_EQ(view._position.x, 11);
    EXPECT_DOUBLE_EQ(view._position.y, 2);
}

TEST(CaseCircles, SheetPileCrossingElevation)
{
    const auto c = Computed();
    // Every shown circle of the check before liquefaction counts.
    c->m_prmCalc.dPlanFs = 100;
    double ground = 0, crossing = 0;
    c->CalcArwCrossPosY(13, ground, crossing);
    EXPECT_DOUBLE_EQ(ground, 2.0);
    // CalcArwCrossPosY leaves the circles it considered in m_tempList; with none, the minimum
    // below would stay at 1e9.
    ASSERT_GT(c->m_tempList.GetSize(), 0);
    double lowest = 1e9;
    for (const CRepPoint* p : c->m_tempList)
        if (const double y = p->lineSlide[0].GetY(13, false); y != -9e32)
            lowest = std::min(lowest, y);
    // The crossing is the lowest slip elevation at that x, rounded to a pitch of 0.001.
    EXPECT_DOUBLE_EQ(crossing, RoundToPitch(lowest, 0.001));
    EXPECT_LT(crossing, ground);
    // x = 50 is beyond the terrain, so both outputs are set to blank instead of keeping the values
    // of the call before.
    c->CalcArwCrossPosY(50, ground, crossing);
    EXPECT_EQ(ground, -9e32);
    EXPECT_EQ(crossing, -9e32);
}

TEST(CaseCircles, WallLengthFromTheSlipCircles)
{
    const auto c = Computed();
    c->m_prmCalc.dPlanFs = 100;
    double ground = 0, crossing = 0;
    // Gives the elevations that CalcMeasureParam is expected to find by itself for a wall at the
    // same x.
    c->CalcArwCrossPosY(13, ground, crossing);
    // Only a wall whose minimum length follows the slip circles takes them.
    for (int mode : {0, 1}) {
        CPrmMeasure* m = c->m_measures.AddNew();
        m->type = 4;
        m->arw.driveX = 13.0;
        m->arw.lminFlag = 1;
        // Both walls differ only in this mode: 0 follows the slip circles, 1 does not.
        m->arw.lminMode = mode;
    }
    c->CalcMeasureParam();
    const CPrmMesArw& follows = c->m_measures.GetAt(0)->arw;
    EXPECT_DOUBLE_EQ(follows.driveY, ground);
    EXPECT_DOUBLE_EQ(follows.slipY, crossing);
    EXPECT_DOUBLE_EQ(follows.lminByFs, follows.GetLMinByFsEnko(true));
    // The comparison before would also hold for two blank lengths, so a real value is required.
    EXPECT_TRUE(IsValidValue(follows.lminByFs));
    // The wall with mode 1 keeps its blank elevation.
    EXPECT_EQ(c->m_measures.GetAt(1)->arw.driveY, -9e32);
}
