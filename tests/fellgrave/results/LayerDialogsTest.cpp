// The dialogs that change the project: the reduction factor DE with the
// very soft stratum, the average FL and the ground displacement.
#include "ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidAveFlDlg.h"
#include "dialogs/liquefaction/CmdLiquidDcyArchDlg.h"
#include "dialogs/liquefaction/CmdLiquidDeDlg.h"
#include "dialogs/liquefaction/LiquidAveFlTable.h"
#include "dialogs/liquefaction/LiquidDcyTable.h"
#include "dialogs/liquefaction/LiquidDeTable.h"
#include "dialogs/reference/RefArchGmcyDlg.h"
#include "liquefaction/PrmLiquid.h"
#include "liquefaction/PrmResultDE.h"
#include "model/PrmJudge.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;

namespace {

// Opens the layer dialogs on a small project, drives them as a user would and checks what reaches
// the project; their tables are also tested alone. The DE and displacement dialogs edit a working
// copy, and Points() changes when a changed point is left or OK is pressed. They report through
// messages recorded by the frame: the close message carries 1 after a write-back and 2 when there
// was nothing to write. The average FL dialog is modal, so its steps are handed to AnswerModal
// before DoModal starts. A core has to be set on each dialog before it is opened.
class LayerDialogsTest : public ResultProject
{
protected:
    // The wParam of the last message with this id; -1 when none came.
    long long Last(UINT id) const
    {
        // Searched from the newest message back, because one test may close two dialogs and ask
        // for the same id twice.
        for (auto it = frame.messages.rbegin(); it != frame.messages.rend(); ++it)
            if (it->id == id)
                return (long long)it->wParam;
        return -1;
    }
    // Rows of a table whose first column reads as the text.
    long FindRow(CSpread7& g, long col, const CString& text)
    {
        // Header rows are not searched and the topmost match wins. The -1 for no match is why
        // callers assert a row above 0 before using it.
        for (long r = 1; r <= g.GetMaxRows(); ++r)
            if (SprGetText(&g, col, r) == text)
                return r;
        return -1;
    }
};

} // namespace

TEST(DeTable, AdoptedColourByValue)
{
    tagTYPEDE one;
    one.SetNoReduce();
    tagTYPEDE less;
    // Text and number are set together, as an entry below 1 needs both to agree.
    less.strValue = u"0.99";
    less.dValue = 0.99;
    tagTYPEDE none;
    none.SetNone();
    // A COLORREF keeps red in its lowest byte, so no reduction is blue, 0.99 is red, and an entry
    // without a value is black.
    EXPECT_EQ(DeColor(one), 0xFF0000u);
    EXPECT_EQ(DeColor(less), 0x0000FFu);
    EXPECT_EQ(DeColor(none), 0u);

    CLiquidDeTable table(DeVariant::Road);
    CSpread7 g;
    table.InitGrid(&g);
    CPrmAnapack longer(0), shorter(0);
    ASSERT_NE(longer.pResDE(2), nullptr);
    // The longer result is filled first, so the second fill with 10 layers meets a grid of 120
    // rows.
    longer.pResDE(2)->SetSizeAveSoil(120);
    shorter.pResDE(2)->SetSizeAveSoil(10);
    table.Fill(&g, longer, nullptr);
    EXPECT_EQ(g.GetMaxRows(), 120);
    table.Fill(&g, shorter, nullptr);
    EXPECT_EQ(g.GetMaxRows(), 120) << "the table never shrinks";
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 10), CString(u"10"));
}

TEST_F(LayerDialogsTest, DeDialogWritesBackAChangedPointWhenLeavingIt)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 6);
    AddPoint(CString(u"B-2"), 4);
    Points().SetSelAnalyze(0);
    // Taken once the points and the selection are in place, so a difference found later comes from
    // the dialog.
    CPrmAnalyzeArray before;
    before.Copy(Points(), 0, true);
    {
        CCmdLiquidDeRoadDlg dlg;
        // Create already fills the grid and sets bJudge, so the core must be known before it.
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdLiquidDeRoadDlg::IDD, &frame));
        EXPECT_EQ(core.m_Core.m_PrintInfo.bJudge, 1);
        EXPECT_EQ(dlg.Grid().GetMaxRows(), kDeTableRows);
        EXPECT_NE(SprGetText(&dlg.Grid(), 12, 1), CString()) << "the adopted DE of the first layer";
        testsupport::WindowDriver(dlg).Click(IDOK);
        EXPECT_EQ(Last(CCmdLiquidDeBaseDlg::WM_CLOSE_DLG), 2) << "nothing changed";
        // bJudge is 1 only while the dialog is open here; closing with OK puts it back to 0.
        EXPECT_EQ(core.m_Core.m_PrintInfo.bJudge, 0);
    }
    EXPECT_TRUE(Points().IsSame(before, true));

    // The answer has to be ready before the print button is clicked, since the click opens a modal
    // dialog, id 8083.
    AnswerModal(IDCANCEL);
    CCmdLiquidDeRoadDlg dlg;
    dlg.SetManageCore(&core);
    ASSERT_TRUE(dlg.Create(CCmdLiquidDeRoadDlg::IDD, &frame));
    testsupport::WindowDriver driver(dlg);
    driver.Tick(CCmdLiquidDeBaseDlg::IDC_ALL_BORINGS);
    driver.Click(CCmdLiquidDeBaseDlg::IDC_PRINT);
    EXPECT_EQ(modalIds, std::vector<UINT> {8083});
    EXPECT_FALSE(dlg.IsWrittenBack()) << "the batch print neither checks nor writes back";
    driver.Tick(CCmdLiquidDeBaseDlg::IDC_ALL_BORINGS, false);

    driver.Tick(CCmdLiquidDeBaseDlg::IDC_SOFT);
    EXPECT_TRUE(dlg.GetDlgItem(CCmdLiquidDeBaseDlg::IDC_SOFT_DEPTH)->IsWindowEnabled());
    EXPECT_EQ(Points().GetAt(0)->bSoft(), 0) << "nothing reaches the project before leaving the point";
    // A soft stratum down to 6 m: the first layer loses its soil constants.
    driver.Type(CCmdLiquidDeBaseDlg::IDC_SOFT_DEPTH, QStringLiteral("6"));
    // Moving the focus to another control ends the typing; the working copy then holds 6.0 and the
    // table is computed again.
    driver.Focus(CCmdLiquidDeBaseDlg::IDC_DETAIL);
    EXPECT_DOUBLE_EQ(dlg.WorkingCopy().GetAt(0)->DepthSoft(), 6.0);
    const long layer1 = FindRow(dlg.Grid(), 1, CString(u"1層"));
    ASSERT_GT(layer1, 0);
    // DE 0 is a value below 1 and so gets the same red as the 0.99 in the colour test.
    EXPECT_EQ(SprGetText(&dlg.Grid(), 12, layer1), CString(u"0"));
    EXPECT_EQ(dlg.Grid().CellAt(12, layer1)->fore, 0x0000FFu);
    // Going to the next point leaves B-1, and that is the moment its soft stratum is written to
    // the project.
    driver.Click(CCmdLiquidDeBaseDlg::IDC_NEXT);
    EXPECT_EQ(Last(0x8007), 1);
    EXPECT_EQ(Points().GetAt(0)->bSoft(), 1);
    // The second point was not edited, yet the close message carries 1: the write-back of the
    // first point still counts.
    driver.Click(IDOK);
    EXPECT_EQ(Last(CCmdLiquidDeBaseDlg::WM_CLOSE_DLG), 1);
}

TEST(AveFlTable, EntriesAndLocksByTheChosenMotions)
{
    EXPECT_EQ(CLiquidAveFlTable::FormatEntry(CString(u"0.8")), CString(u"0.800"));
    EXPECT_EQ(CLiquidAveFlTable::FormatEntry(CString(u"1")), CString(u"1.000"));
    // An empty entry stays empty and does not become 0.000.
    EXPECT_EQ(CLiquidAveFlTable::FormatEntry(CString()), CString());
    CSpread7 g;
    g.SetMaxCols(2);
    SprSetText(&g, 1, 1, CString(u"1.000"));
    // Written past FormatEntry on purpose. An entry typed as 1 is readable only because
    // FormatEntry first makes it 1.000.
    SprSetText(&g, 2, 1, CString(u"1"));
    EXPECT_DOUBLE_EQ(ReadEntryCell(&g, 1, 1), 1.0);
    EXPECT_EQ(ReadEntryCell(&g, 2, 1), BLANK_DOUBLE) << "an entry without a decimal point is blank";

    // q holds one flag per motion, locked one per average in columns 18 to 21. For type 0, flag 2
    // alone opens column 18 and flag 3 alone column 19; both together open all four. Type 3 has
    // all four open without any flag, and type 5 with flags 0 and 3 locks column 20 only.
    const struct
    {
        int type;
        int q[4];
        bool locked[4];
    } cases[] = {
        {0, {0, 0, 1, 0}, {false, true, true, true}},
        {0, {0, 0, 0, 1}, {true, false, true, true}},
        {0, {0, 0, 1, 1}, {false, false, false, false}},
        {1, {0, 1, 0, 0}, {true, false, true, true}},
        {3, {0, 0, 0, 0}, {false, false, false, false}},
        {5, {1, 0, 0, 1}, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Not initialised, so LockedAverages has to write all four entries.
        bool locked[4];
        CLiquidAveFlTable(c.type, c.q).LockedAverages(locked);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(locked[k], c.locked[k]) << "column " << 18 + k;
    }
}

TEST_F(LayerDialogsTest, AveFlDialogStoresEnteredAveragesOnOK)
{
    Start(0, {2});
    AddPoint(CString(u"B-1"), 8);
    CPrmAnalyzeArray before;
    before.Copy(Points(), 0, true);

    // Neither IDOK nor IDCANCEL, so a run that never finished cannot pass for one of them.
    int result = -1;
    auto run = [&](std::function<void(CCmdLiquidAveFlDlg&)> act) {
        // The steps are captured by value because they run later, from inside DoModal. The cast
        // passes over any other dialog that comes up.
        AnswerModal(IDCANCEL, [act](CDialog& d) {
            if (auto* dlg = dynamic_cast<CCmdLiquidAveFlDlg*>(&d))
                act(*dlg);
        });
        CCmdLiquidAveFlDlg dlg;
        dlg.SetManageCore(&core);
        result = int(dlg.DoModal());
    };
    run([](CCmdLiquidAveFlDlg& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
    EXPECT_EQ(result, IDCANCEL) << "OK without a change";
    EXPECT_EQ(frame.Count(0x8048), 0);
    EXPECT_TRUE(Points().IsSame(before, true));

    long layerRow = -1;
    run([&](CCmdLiquidAveFlDlg& d) {
        testsupport::WindowDriver driver(d);
        CSpread7& g = d.Grid();
        EXPECT_FALSE(g.CanEdit(18, 1)) << "averages locked until 平均FL指定";
        driver.Tick(CCmdLiquidAveFlDlg::IDC_INP_FL);
        // The layer rows are not at known numbers, so the first row that opens after the tick is
        // taken. The search stops as soon as layerRow is set.
        for (long r = 1; r <= g.GetMaxRows() && layerRow < 0; ++r)
            if (g.CanEdit(18, r))
                layerRow = r;
        // A failed ASSERT leaves only this lambda; the checks after run are still carried out.
        ASSERT_GT(layerRow, 0);
        EXPECT_FALSE(g.CanEdit(19, layerRow)) << "type II is not chosen";
        // The grid shows the entry as 1.000, with the decimal point that reading it back on OK
        // depends on.
        EXPECT_TRUE(g.UserEdit(18, layerRow, CString(u"1")));
        EXPECT_EQ(SprGetText(&g, 18, layerRow), CString(u"1.000"));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(frame.Count(0x8048), 1);
    CPrmAnapack& p = *Points().GetAt(0);
    EXPECT_EQ(p.bInpFl(), 1);
    // Any layer may hold the value, so the test does not depend on which layer the row belongs to.
    // The exact comparison is sound, as 1.0 has an exact binary form.
    bool stored = false;
    for (int i = 0; i < p.SoilPlan().GetSize(); ++i)
        stored = stored || p.SoilPlan().GetAt(i)->aveFL[0] == 1.0;
    EXPECT_TRUE(stored) << "the entered average reached the project";
}

TEST(DcyTable, EnteredStrainsAreClamped)
{
    EXPECT_DOUBLE_EQ(CLiquidDcyTable::ClampGmcy(150), 99.9);
    // The limit itself is 99.9, so 100 is already cut down.
    EXPECT_DOUBLE_EQ(CLiquidDcyTable::ClampGmcy(100), 99.9);
    EXPECT_DOUBLE_EQ(CLiquidDcyTable::ClampGmcy(-1), 0.0);
    EXPECT_DOUBLE_EQ(CLiquidDcyTable::ClampGmcy(12.3), 12.3);
    // A blank is passed through unclamped; otherwise an empty entry would turn into a strain.
    EXPECT_EQ(CLiquidDcyTable::ClampGmcy(BLANK_DOUBLE), BLANK_DOUBLE);
}

TEST_F(LayerDialogsTest, DcyDialogTakesStrainsOnTheirOwnDepths)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        Start(type, {0, 1});
        core.m_Core.m_CoreCommon.m_PrmQuake.bDcyCalc = 1;
        // Leaves B-1 as the only point in both turns of the loop.
        Points().RemoveAll();
        CPrmAnapack& point = AddPoint(CString(u"B-1"), 8);
        point.bDispNfl() = 1;
        point.bDispSoil() = 1;

        CCmdLiquidDcyArchDlg dlg;
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdLiquidDcyArchDlg::IDD, &frame));
        CSpread7& g = dlg.Grid();
        EXPECT_EQ(SprGetText(&g, 11, SS_HEADER2),
            CString(type == 9 ? u"水平\n変位量\nDcy\n(m)" : u"水平\n変位量\nDcy\n(cm)"));
        const CString total = SprGetText(&dlg.Total(0), 1, 1);
        ASSERT_FALSE(total.IsEmpty());
        // Counts the digits after the point: "12.3" has length 4 and its point at 2, giving 1;
        // "0.123" gives 3. Type 9 works in metres and needs three, type 3 in centimetres and needs
        // one.
        EXPECT_EQ(total.GetLength() - total.Find(u'.') - 1, type == 9 ? 3 : 1);

        testsupport::WindowDriver driver(dlg);
        driver.Tick(CCmdLiquidDcyArchDlg::IDC_INP_GMCY);
        // A depth row is known by its open strain cell, a boundary row by its empty column 7.
        long depthRow = -1, boundaryRow = -1;
        for (long r = 1; r <= g.GetMaxRows(); ++r) {
            if (depthRow < 0 && g.CanEdit(10, r))
                depthRow = r;
            if (boundaryRow < 0 && SprGetText(&g, 7, r).IsEmpty())
                boundaryRow = r;
        }
        ASSERT_GT(depthRow, 0);
        ASSERT_GT(boundaryRow, 0);
        EXPECT_FALSE(g.CanEdit(10, boundaryRow)) << "a boundary row takes no strain";

        const double depth = SprGetDouble(&g, 4, depthRow);
        EXPECT_TRUE(g.UserEdit(10, depthRow, CString(u"150")));
        EXPECT_EQ(SprGetText(&g, 10, depthRow), CString(u"99.9"));
        // A reference into the dialog's working copy; the project itself is not touched by the
        // entries below.
        CPrmAnapack& shown = *dlg.WorkingCopy().GetSelAnalyze();
        int boringIndex = -1;
        // Boundary rows stand between the depths, so a grid row number is no boring index. The
        // depth in column 4 finds the index, with a tolerance because it was read from a cell.
        for (int i = 0; i < shown.BoringPlan().GetSize(); ++i)
            if (std::abs(shown.BoringPlan().GetAt(i)->depth - depth) < 1e-6)
                boringIndex = i;
        ASSERT_GE(boringIndex, 0);
        auto* row = dynamic_cast<CPrmLiqResArch*>(shown.pLiquid(0)->GetAt(boringIndex));
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->Gmcy, 99.9) << "the entry lands on its own depth";
        EXPECT_TRUE(g.UserEdit(10, depthRow, CString(u"-1")));
        EXPECT_EQ(SprGetText(&g, 10, depthRow), CString(u"0.0"));

        // Without the depth rows no entry can reach another depth.
        shown.bDispNfl() = 0;
        CLiquidDcyTable table(type, core.m_Core.m_CoreCommon.m_PrmQuake.bQuake);
        CSpread7 other;
        table.InitGrid(&other);
        table.Refresh(&other, shown, true);
        // 7.7 is entered nowhere else, so finding it in a result would show that a row was matched
        // to a wrong depth. SprSetText writes it to every row, whether or not the row is open for
        // typing.
        for (long r = 1; r <= other.GetMaxRows(); ++r)
            SprSetText(&other, 10, r, CString(u"7.7"));
        table.GetGridInput(&other, shown, 1);
        for (int i = 0; i < shown.pLiquid(0)->GetSize(); ++i)
            EXPECT_NE(static_cast<CPrmLiqResArch*>(shown.pLiquid(0)->GetAt(i))->Gmcy, 7.7) << "row " << i;
        // The dialog still works on this point, so its depth rows are switched on again before the
        // next entry.
        shown.bDispNfl() = 1;

        // Switching the entries off recomputes the strains from the chart.
        EXPECT_TRUE(g.UserEdit(10, depthRow, CString(u"150")));
        driver.Tick(CCmdLiquidDcyArchDlg::IDC_INP_GMCY, false);
        // Fetched again, since the pointer from before the recalculation must not be relied on.
        row = dynamic_cast<CPrmLiqResArch*>(shown.pLiquid(0)->GetAt(boringIndex));
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->Gmcy, 99.9);
        driver.Click(IDCANCEL);
        EXPECT_EQ(Last(CCmdLiquidDcyArchDlg::WM_CLOSE_DLG), 2) << "back to the computed strains: nothing to write";
        EXPECT_EQ(frame.Count(0x8048), 0);
        // The second type has to start without messages, or its last close code and its count
        // could come from the first.
        frame.messages.clear();
    }
}

TEST_F(LayerDialogsTest, DcyDialogWritesEnteredStrainsBackOnOK)
{
    Start(3, {0, 1});
    core.m_Core.m_CoreCommon.m_PrmQuake.bDcyCalc = 1;
    AddPoint(CString(u"B-1"), 8).bDispNfl() = 1;
    {
        CCmdLiquidDcyArchDlg dlg;
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdLiquidDcyArchDlg::IDD, &frame));
        testsupport::WindowDriver driver(dlg);
        driver.Tick(CCmdLiquidDcyArchDlg::IDC_INP_GMCY);
        CSpread7& g = dlg.Grid();
        const long depthRow = resultfixture::FirstEditableRow(g, 10);
        ASSERT_GT(depthRow, 0);
        // Inside the limits of 0 and 99.9, so it is stored as typed.
        EXPECT_TRUE(g.UserEdit(10, depthRow, CString(u"12.5")));

        // The chart follows the active cell and goes when it is closed.
        driver.Click(CCmdLiquidDcyArchDlg::IDC_CHART);
        ASSERT_NE(dlg.Chart(), nullptr);
        // A move to column 9 sends columns 7 and 8 of that row to the chart as its cross point;
        // the later move to column 3 clears it.
        EXPECT_TRUE(g.UserMoveTo(9, depthRow));
        EXPECT_DOUBLE_EQ(dlg.Chart()->GetCrossNa(), SprGetDouble(&g, 7, depthRow));
        EXPECT_DOUBLE_EQ(dlg.Chart()->GetCrossRatio(), SprGetDouble(&g, 8, depthRow));
        CRefArchGmcyDlg& chart = *dlg.Chart();
        CString na, gamma, hokan;
        chart.GetDlgItemText(CRefArchGmcyDlg::IDC_NA, na);
        chart.GetDlgItemText(CRefArchGmcyDlg::IDC_GAMMA, gamma);
        chart.GetDlgItemText(CRefArchGmcyDlg::IDC_HOKAN, hokan);
        EXPECT_EQ(na, FormatDouble(SprGetDouble(&g, 7, depthRow), 3));
        EXPECT_EQ(gamma, FormatDouble(chart.GetGammaCY(), 1));
        // Rules out that the text and the value agree only because both are blank.
        EXPECT_NE(chart.GetGammaCY(), BLANK_DOUBLE);
        // Which interpolation applies depends on the values of the depth, so either name is
        // accepted.
        EXPECT_TRUE(hokan == CString(u"対数補間") || hokan == CString(u"線形補間"));
        // Beside the ground-displacement dialog, level with its top (placed
        // before it is shown, when its frame is not known yet).
        CRect owner, own, client;
        dlg.GetWindowRect(&owner);
        chart.GetWindowRect(&own);
        chart.GetClientRect(&client);
        // The window is wider than its client area by both side borders. That difference is the
        // tolerance to the left; above, it also takes in the caption.
        const int border = own.Width() - client.Width();
        EXPECT_NEAR(own.left, owner.right, border);
        EXPECT_NEAR(own.top, owner.top, own.Height() - client.Height());
        // A column outside the chart's clears the point.
        EXPECT_TRUE(g.UserMoveTo(3, depthRow));
        EXPECT_EQ(chart.GetCrossNa(), BLANK_DOUBLE);
        chart.GetDlgItemText(CRefArchGmcyDlg::IDC_GAMMA, gamma);
        EXPECT_EQ(gamma, CString());
        // Closing the chart makes Chart() null, so the reference chart must not be used after this
        // line.
        testsupport::WindowDriver(chart).Click(IDCANCEL);
        EXPECT_EQ(dlg.Chart(), nullptr);
        driver.Click(CCmdLiquidDcyArchDlg::IDC_CHART);
        ASSERT_NE(dlg.Chart(), nullptr) << "a fresh chart opens again";
        driver.Click(IDOK);
        EXPECT_EQ(Last(CCmdLiquidDcyArchDlg::WM_CLOSE_DLG), 1) << "the changed point was written back";
        // One message for the whole dialog, though the chart was opened twice in between.
        EXPECT_EQ(frame.Count(0x8048), 1);
    }
    EXPECT_EQ(Points().GetAt(0)->bInpGmcy(), 1);
}

TEST_F(LayerDialogsTest, DcyEntryCellsOpenOnlyForChosenJudgedDepths)
{
    Start(3, {0});
    core.m_Core.m_CoreCommon.m_PrmQuake.bDcyCalc = 1;
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 6);
    p.bDispNfl() = 1;
    CLiquidDcyTable table(3, core.m_Core.m_CoreCommon.m_PrmQuake.bQuake);
    CSpread7 g;
    table.InitGrid(&g);
    // With false for entered strains no cell of column 10 may open, even on judged depths.
    table.Refresh(&g, p, false);
    for (long r = 1; r <= g.GetMaxRows(); ++r)
        EXPECT_FALSE(g.CanEdit(10, r)) << "γcy not entered: row " << r;
    table.Refresh(&g, p, true);
    int open = 0;
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
        EXPECT_FALSE(g.CanEdit(14, r)) << "level 2 is not chosen: row " << r;
        if (g.CanEdit(10, r)) {
            ++open;
            // A decimal point in column 9 tells a number from a dash or an empty cell.
            EXPECT_NE(SprGetText(&g, 9, r).Find(u'.'), -1) << "an open cell has an FL: row " << r;
        }
    }
    EXPECT_EQ(open, 6) << "one per judged boring depth";
}

TEST_F(LayerDialogsTest, DcyTotalOfNothingComputedIsNoZero)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        Start(type, {0, 1});
        core.m_Core.m_CoreCommon.m_PrmQuake.bDcyCalc = 1;
        Points().RemoveAll();
        CPrmAnapack& p = AddPoint(CString(u"B-1"), 6);
        p.bDispNfl() = 1;
        // Without the ground accelerations no depth is judged.
        p.SetAmax(0, BLANK_DOUBLE);
        p.SetAmax(1, BLANK_DOUBLE);
        // The results must carry the input error before the dialog is created, because the totals
        // are read right after Create.
        core.CalcLiquidAll(true, false);
        ASSERT_TRUE(p.pLiquid(0)->IsExistInputError());

        CCmdLiquidDcyArchDlg dlg;
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdLiquidDcyArchDlg::IDD, &frame));
        for (int level : {0, 1})
            EXPECT_EQ(SprGetText(&dlg.Total(level), 1, 1), CString(u"条件不足")) << "level " << level + 1;

        // A table whose depths have no Dcy for another reason: blank.
        CLiquidDcyTable table(type, core.m_Core.m_CoreCommon.m_PrmQuake.bQuake);
        CSpread7 total;
        table.InitTotalGrid(&total);
        // A leftover total, so the empty text below proves that FillTotal clears the cell.
        SprSetText(&total, 1, 1, CString(u"1.0"));
        CPrmAnapack& shown = *dlg.WorkingCopy().GetSelAnalyze();
        // Marks each depth as calculated without giving it a Dcy. The input error is gone, so the
        // total may show neither its text nor a zero.
        for (int i = 0; i < shown.pLiquid(0)->GetSize(); ++i)
            shown.pLiquid(0)->GetAt(i)->state = LIQ_STATE_CALC;
        table.FillTotal(&total, shown, 0);
        EXPECT_EQ(SprGetText(&total, 1, 1), CString());
        testsupport::WindowDriver(dlg).Click(IDCANCEL);
        frame.messages.clear();
    }
}
