// The FL boundaries of a case: clicked and typed rows, the rebuild from the
// grid, the terrain split, the insertion of copied rows, and the dialog
// reached through the stage controller.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdFlAreaDlg.h"
#include "dialogs/section/FlBoundaryGrid.h"
#include "dialogs/section/PointGrid.h"
#include "framework/Clipboard.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmFlArea.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

using resultfixture::ResultProject;

namespace {

// The small case's bank: ground vertices at x 0, 10, 16, 24, 30 and 40, a
// liquefiable stratum over a non-liquefied one from -3 down to -8.
class FlBoundaryGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        smallcase::Build(c);
        boundaries.SetCase(&c);
        boundaries.SetupGrid();
        boundaries.FillGrid();
        grid.SetActiveCell(1, 1);
    }
    CPrmFlXPosArray& Lines() { return c.m_prmSection.danmenTikei.flArea.lines; }
    std::vector<double> Xs()
    {
        std::vector<double> xs;
        for (const auto& line : Lines())
            xs.push_back(line->x);
        return xs;
    }
    CString Cell(long row) { return grid.DisplayText(1, row); }
    void Type(long row, const char16_t* text)
    {
        SprSetText(&grid, 1, row, CString(text));
        boundaries.CommitRow(row, SprGetDouble(&grid, 1, row));
    }

    CCase c;
    CSpread7 grid;
    CFlBoundaryGrid boundaries {grid};
};

} // namespace

TEST_F(FlBoundaryGridTest, ClicksAppendReplaceAndRefuseWhatCannotBeABoundary)
{
    ASSERT_TRUE(boundaries.Click(12.3456, -1, false, 0.5));
    EXPECT_EQ(Cell(1), CString(u"12.346"));
    EXPECT_EQ(Xs(), (std::vector<double> {12.346}));
    EXPECT_EQ(grid.GetActiveRow(), 2) << "an empty row filled: the next one";
    EXPECT_EQ(c.m_prmSection.flSelLine, 2);

    EXPECT_FALSE(boundaries.Click(12.3459, -2, false, 0.5)) << "the same x to 0.001";
    EXPECT_EQ(Cell(2), CString()) << "the cell has its old content back";
    EXPECT_FALSE(boundaries.Click(55, -2, false, 0.5)) << "no soil block there";
    EXPECT_EQ(Lines().GetSize(), 1);

    // The active row holds a boundary: the click replaces it.
    grid.SetActiveCell(1, 1);
    ASSERT_TRUE(boundaries.Click(20, 2, false, 0.5));
    EXPECT_EQ(Xs(), (std::vector<double> {20}));
    EXPECT_EQ(grid.GetActiveRow(), 1);

    // Beyond the list, the row after the last boundary is used.
    grid.SetActiveCell(1, 40);
    ASSERT_TRUE(boundaries.Click(16.2, 3.9, true, 0.5)) << "Shift snaps to the vertex (16, 4)";
    EXPECT_EQ(Cell(2), CString(u"16.000"));
    EXPECT_EQ(Xs(), (std::vector<double> {20, 16}));
}

TEST_F(FlBoundaryGridTest, ATypedValueThatIsRefusedStaysUntilTheRebuild)
{
    Type(1, u"10");
    Type(2, u"25.5");
    Type(3, u"10.0004");
    EXPECT_EQ(Xs(), (std::vector<double> {10, 25.5}));
    EXPECT_EQ(Cell(3), CString(u"10.000")) << "kept in the cell";
    boundaries.Rebuild();
    EXPECT_EQ(Xs(), (std::vector<double> {10, 25.5}));

    // Every list built has its piece in the non-liquefied block off.
    const CDPolyMArray& pieces = Lines().GetAt(0)->pieces;
    ASSERT_EQ(pieces.GetSize(), 2);
    for (int k = 0; k < 2; ++k) {
        const bool below = pieces.GetAt(k)->GetPoint(0).y + pieces.GetAt(k)->GetPoint(1).y < -6;
        EXPECT_EQ(pieces.GetAt(k)->m_nUse, below ? 1 : 0) << k;
    }
}

TEST_F(FlBoundaryGridTest, DeleteSortAndTheTerrainSplit)
{
    for (double x : {30.0, 5.0, 20.0})
        boundaries.PlaceX(x);
    boundaries.Sort();
    EXPECT_EQ(Xs(), (std::vector<double> {5, 20, 30}));
    EXPECT_EQ(Cell(1), CString(u"5.000"));

    grid.SetSelection(1, 1, 1, 2);
    boundaries.DeleteSelected();
    EXPECT_EQ(Xs(), (std::vector<double> {30}));
    EXPECT_EQ(Cell(1), CString(u"30.000"));
    EXPECT_EQ(Cell(2), CString());

    // The ground's inner vertices and the ten load lines' vertices.
    c.m_prmLoad.rows[0].bUse = 1;
    c.m_prmLoad.rows[0].dXFrom = 12;
    c.m_prmLoad.rows[0].dXTo = 16;
    c.m_prmLoad.rows[0].dQ = 10;
    c.m_prmLoad.CreateLoad(&c.m_prmSection.danmenTikei);
    boundaries.SplitAtTerrain();
    EXPECT_EQ(Xs(), (std::vector<double> {10, 12, 16, 24, 30})) << "16 only once";
    EXPECT_EQ(Cell(5), CString(u"30.000"));
}

TEST_F(FlBoundaryGridTest, CopiedRowsGoInExactlyAndEveryRowIsKept)
{
    for (double x : {5.0, 15.0, 25.0})
        boundaries.PlaceX(x);
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    AfxClipboard().SetText(CString(u"12\n\n14\n"));
    grid.SetActiveCell(1, 2);
    grid.SetSelection(1, 2, 1, 2);
    ASSERT_TRUE(boundaries.RunMenuCommand(CPointGrid::IDM_INSERT_COPIED));
    EXPECT_EQ(Cell(2), CString(u"12.000"));
    EXPECT_EQ(Cell(3), CString());
    EXPECT_EQ(Cell(5), CString(u"15.000")) << "the old row 2 moved down 3";
    EXPECT_EQ(Xs(), (std::vector<double> {5, 12, 14, 15, 25}));

    // A full grid grows instead of losing its last rows.
    CPrmFlXPosArray& lines = Lines();
    lines.Init();
    CDPolyMArray polygons;
    double top = 0, bottom = 0;
    c.m_prmSection.danmenTikei.GetFlAreaPoly(top, bottom, polygons);
    for (int i = 0; i < CFlBoundaryGrid::MIN_ROWS; ++i)
        c.m_prmSection.danmenTikei.flArea.AddFlXPos(0.5 + 0.035 * i, top, bottom, polygons);
    ASSERT_EQ(lines.GetSize(), CFlBoundaryGrid::MIN_ROWS);
    boundaries.FillGrid();
    AfxClipboard().SetText(CString(u"36\n37\n38\n"));
    grid.SetActiveCell(1, 1);
    grid.SetSelection(1, 1, 1, 1);
    ASSERT_TRUE(boundaries.RunMenuCommand(CPointGrid::IDM_INSERT_COPIED));
    EXPECT_EQ(lines.GetSize(), CFlBoundaryGrid::MIN_ROWS + 3);
    EXPECT_DOUBLE_EQ(lines.GetAt(lines.GetSize() - 1)->x, 0.5 + 0.035 * (CFlBoundaryGrid::MIN_ROWS - 1));
    SetClipboard(std::move(previous));
}

namespace {

class FlAreaDlgTest : public ResultProject
{
protected:
    FlAreaDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        smallcase::Build(Case());
        stage.SetManageCore(&core);
    }
    ~FlAreaDlgTest() override { SetClipboard(std::move(m_clipboard)); }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    CPrmFlXPosArray& Lines() { return Case().m_prmSection.danmenTikei.flArea.lines; }
    CCmdFlAreaDlg* Open()
    {
        EXPECT_EQ(stage.CmdMeasureFlAreaOpen(&frame), 0);
        return dynamic_cast<CCmdFlAreaDlg*>(stage.GetSlot(CManageStage::SLOT_FL_AREA));
    }
    WPARAM Closed()
    {
        for (const auto& m : frame.messages)
            if (m.id == CCmdFlAreaDlg::WM_CLOSE_DLG)
                return m.wParam;
        return 0;
    }

    CManageStage stage;

private:
    std::unique_ptr<CClipboard> m_clipboard = SetClipboard(std::make_unique<CMemoryClipboard>());
};

} // namespace

TEST_F(FlAreaDlgTest, ClicksFromTheControllerBecomeBoundariesAndOkRecalculates)
{
    Case().m_prmResult[0].bModify = false;
    CCmdFlAreaDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    EXPECT_TRUE(Case().m_prmSection.bFlEdit);
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(*dlg).Window()), QStringList());

    stage.ReceiveClickPosition(25.5, -1, 0);
    stage.ReceiveClickPosition(10, -1, 0);
    EXPECT_EQ(Lines().GetSize(), 2);
    EXPECT_EQ(dlg->Grid().DisplayText(1, 2), CString(u"10.000"));
    dlg->SendMessage(WM_COMMAND, CCmdFlAreaDlg::IDC_SORT, 0);
    EXPECT_EQ(Lines().GetAt(0)->x, 10);
    dlg->SendMessage(WM_COMMAND, CCmdFlAreaDlg::IDC_COPY, 0);
    EXPECT_EQ(AfxClipboard().GetText(), CString(u"FL値境界設定\nX座標(m)\n10.000\n25.500\n"));

    // With the mouse input off, clicks on the section are ignored.
    testsupport::WindowDriver(*dlg).Tick(CCmdFlAreaDlg::IDC_MOUSE, false);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    dlg->SetCmdPos(30, -1, 0, 1);
    EXPECT_EQ(Lines().GetSize(), 2);

    // A typed row goes in at once.
    ASSERT_TRUE(dlg->Grid().UserEdit(1, 3, CString(u"35")));
    EXPECT_EQ(Lines().GetSize(), 3);

    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(Closed(), 1u);
    EXPECT_EQ(stage.CmdMeasureFlAreaClose(1), 1);
    EXPECT_FALSE(Case().m_prmSection.bFlEdit);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    EXPECT_EQ(Lines().GetSize(), 3);
    EXPECT_GT(Case().m_prmSection.danmenTikei.flArea.areaBlocks.GetSize(), 1) << "the areas are cut again";
}

TEST_F(FlAreaDlgTest, OkWithoutAnEditClosesAsCancelAndCancelRestores)
{
    // A boundary through the non-liquefied block, its lower piece off.
    CDPolyMArray polygons;
    double top = 0, bottom = 0;
    Case().m_prmSection.danmenTikei.GetFlAreaPoly(top, bottom, polygons);
    ASSERT_TRUE(Case().m_prmSection.danmenTikei.flArea.AddFlXPos(20, top, bottom, polygons));
    Case().m_prmSection.danmenTikei.RefreshFlArea();
    {
        CCmdFlAreaDlg* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Grid().DisplayText(1, 1), CString(u"20.000"));
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(Closed(), 2u);
        stage.CmdMeasureFlAreaClose(2);
    }
    frame.messages.clear();

    CCmdFlAreaDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The split asks first, and Cancel keeps everything.
    boxes.QueueAnswer(IDCANCEL);
    dlg->SendMessage(WM_COMMAND, CCmdFlAreaDlg::IDC_SPLIT, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"FL値境界設定をクリアして、FL値境界を作成します。\nよろしいですか？"));
    EXPECT_EQ(Lines().GetSize(), 1);
    boxes.QueueAnswer(IDOK);
    dlg->SendMessage(WM_COMMAND, CCmdFlAreaDlg::IDC_SPLIT, 0);
    EXPECT_EQ(Lines().GetSize(), 4);
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Closed(), 2u);
    stage.CmdMeasureFlAreaClose(2);
    ASSERT_EQ(Lines().GetSize(), 1);
    EXPECT_EQ(Lines().GetAt(0)->x, 20);
}
