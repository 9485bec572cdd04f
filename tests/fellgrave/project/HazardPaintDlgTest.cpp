// The micro-landform, possibility and ground dialogs: clicks and drags on the
// plan map, through the stage, paint the zoning polygons and give the mesh
// elements their analysis points on copies the map draws; OK writes them
// back, Cancel leaves the project as it was, and either gives the map the
// project's own objects before the close message.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardPossibleDlg.h"
#include "dialogs/project/CmdHazardTopoDlg.h"
#include "dialogs/project/GroundAssignEdit.h"
#include "dialogs/project/ZoningPaintEdit.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmLiquid.h"
#include "map/DataZoning.h"
#include "map/PrmElementArray.h"
#include "map/PrmMesh.h"
#include "map/PrmZoning.h"
#include "stage/ManageStage.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <functional>

using resultfixture::ResultProject;

namespace {

// A ring closed by its implied edge: X from x1 to x2, Y from y1 to y2.
void AddSquare(CGeoMapXYPolyArray& polys, double x1, double y1, double x2, double y2)
{
    CGeoMapXYPoly* p = polys.AddNew();
    p->AddNew(x1, y1);
    p->AddNew(x1, y2);
    p->AddNew(x2, y2);
    p->AddNew(x2, y1);
    p->m_nClosed = 1;
}

// Square 1 overlaps square 0 where X and Y are both within 50 to 100;
// square 2 lies apart.
void ThreeSquares(CGeoMapXYPolyArray& polys)
{
    AddSquare(polys, 0, 0, 100, 100);
    AddSquare(polys, 50, 50, 150, 150);
    AddSquare(polys, 0, 200, 100, 300);
}

int RowOf(const CZoningPaintEdit& edit, int cls)
{
    const std::vector<int>& c = edit.Classes();
    const auto it = std::find(c.begin(), c.end(), cls);
    return it == c.end() ? -1 : int(it - c.begin());
}

// A parent that looks at the core when a close message arrives, then
// answers it as the frame does.
class CloseWatcher : public CWnd
{
public:
    std::function<void(UINT, WPARAM)> onMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
    {
        if (onMessage)
            onMessage(message, wParam);
        return 0;
    }
};

class HazardPaintDlgTest : public ResultProject
{
protected:
    HazardPaintDlgTest()
    {
        stage.SetManageCore(&core);
        // A metre a pixel; the device's y runs south, so X (north) is -y.
        di._pxPerMmX = 1.0;
        di._pxPerMmY = -1.0;
        Start(8, {0});
        ThreeSquares(Hazard().m_PrmZoning.m_Polys);
        // Two rows of three cells of 100 m: row 0 from X 200 to 100, columns
        // from Y 0 eastwards.
        CPrmMesh& mesh = Hazard().m_PrmMesh;
        mesh.m_dX1 = 200;
        mesh.m_dY1 = 0;
        mesh.m_dX2 = 0;
        mesh.m_dY2 = 300;
        mesh.m_dPitchX = mesh.m_dPitchY = 100;
        Hazard().CreateElement();
        watcher.onMessage = [this](UINT message, WPARAM w) {
            closes.push_back(message);
            ownAtClose = Hazard().m_pPrmZoning == &Hazard().m_PrmZoning
                && Hazard().m_pPrmElementArray == &Hazard().m_PrmElementArray;
            if (message == CCmdHazardTopoDlg::WM_CLOSE_DLG)
                stage.CmdHazardTopoClose(UINT(w));
            else if (message == CCmdHazardPossibleDlg::WM_CLOSE_DLG)
                stage.CmdHazardPossibleClose(UINT(w));
            else if (message == CCmdHazardGroundDlg::WM_CLOSE_DLG)
                stage.CmdHazardGroundClose(UINT(w));
        };
    }
    CCoreHazard& Hazard() { return core.m_Core.m_CoreHazard; }
    template <class T> T* Open(long (CManageStage::*open)(CWnd*), CManageStage::Slot slot)
    {
        EXPECT_EQ((stage.*open)(&watcher), 0);
        return dynamic_cast<T*>(stage.GetSlot(slot));
    }
    // The pixel of a plane point.
    static CPoint At(double x, double y) { return CPoint(int(y), int(-x)); }
    int IdOf(int slot) { return Hazard().m_PrmElementArray.GetAt(slot)->m_nAnalyzeID; }

    CManageStage stage;
    CDrawInfo di;
    CloseWatcher watcher;
    std::vector<UINT> closes;
    bool ownAtClose = false;
};

} // namespace

TEST(ZoningPaintEdit, AClickPaintsTheChosenClassOntoTheTopPolygonUnderIt)
{
    CDataZoning legend;
    legend.DefaultTopo();
    legend.DefaultPossible();

    CZoningPaintEdit topo(CZoningPaintEdit::KIND_TOPO);
    ThreeSquares(topo.Zoning().m_Polys);
    topo.SetClasses(legend);
    // Classes 59 and 60 of the default table are not in use.
    EXPECT_EQ(RowOf(topo, 59), -1);
    EXPECT_EQ(topo.Paint(CGeoMapXY(25, 25), legend), -1) << "nothing chosen yet";
    topo.Choose(RowOf(topo, 22));
    ASSERT_EQ(topo.ChosenClass(), 22);
    // Inside both squares: the later one (drawn on top) takes "扇状地" with its rank 2.
    EXPECT_EQ(topo.Paint(CGeoMapXY(75, 75), legend), 1);
    const CGeoMapXYPolyArray& polys = topo.Zoning().m_Polys;
    EXPECT_EQ(polys.GetAt(1)->m_nTopoIndex, 22);
    EXPECT_EQ(polys.GetAt(1)->m_nRank, 2);
    EXPECT_EQ(polys.m_nSelIndex, 1);
    EXPECT_EQ(polys.GetAt(0)->m_nTopoIndex, -1);
    EXPECT_EQ(topo.Paint(CGeoMapXY(500, 500), legend), -1) << "outside every polygon";
    EXPECT_EQ(polys.m_nSelIndex, 1);

    // The chosen class goes when the legend no longer lists it.
    CDataZoning edited = legend;
    edited.m_Topo[22].nUse = 0;
    topo.SetClasses(edited);
    EXPECT_EQ(topo.ChosenRow(), -1);
    topo.Choose(RowOf(topo, 35));
    topo.SetClasses(legend);
    EXPECT_EQ(topo.ChosenClass(), 35) << "a listed class stays chosen";

    // A grade-2 class sets the rank alone.
    CZoningPaintEdit possible(CZoningPaintEdit::KIND_POSSIBLE);
    ThreeSquares(possible.Zoning().m_Polys);
    possible.Zoning().m_Polys.GetAt(2)->m_nTopoIndex = 7;
    possible.SetClasses(legend);
    EXPECT_EQ(possible.Classes().size(), 5u);
    possible.Choose(RowOf(possible, 4));
    EXPECT_EQ(possible.Paint(CGeoMapXY(50, 250), legend), 2);
    EXPECT_EQ(possible.Zoning().m_Polys.GetAt(2)->m_nRank, 4);
    EXPECT_EQ(possible.Zoning().m_Polys.GetAt(2)->m_nTopoIndex, 7);
}

TEST(GroundAssignEdit, ADragGivesOrTakesThePointOfTheElementsItCovers)
{
    CGroundAssignEdit edit;
    CPrmElementArray& e = edit.Elements();
    // One row of three cells of 100 m from Y 0, X from 100 to 0.
    e.m_nRowCount = 1;
    e.m_nColCount = 3;
    for (int k = 0; k < 3; ++k) {
        CPrmElement* cell = e.AddNew();
        cell->m_nCellNo = k;
        cell->m_dX1 = 100;
        cell->m_dX2 = 0;
        cell->m_dY1 = 100.0 * k;
        cell->m_dY2 = 100.0 * (k + 1);
    }
    const struct
    {
        CGeoMapXY from, to;
        std::vector<int> covered;
    } cases[] = {
        // Across the first two cells, any corner order.
        {CGeoMapXY(90, 10), CGeoMapXY(10, 150), {0, 1}},
        {CGeoMapXY(10, 150), CGeoMapXY(90, 10), {0, 1}},
        // A rectangle ending on a shared edge does not reach the next cell.
        {CGeoMapXY(90, 10), CGeoMapXY(10, 100), {0}},
        // A click takes the cell it lies on, edges included.
        {CGeoMapXY(50, 250), CGeoMapXY(50, 250), {2}},
        {CGeoMapXY(50, 100), CGeoMapXY(50, 100), {0, 1}},
        // Beside the mesh.
        {CGeoMapXY(150, 10), CGeoMapXY(120, 290), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit.Covered(c.from, c.to), c.covered) << c.from.m_dX << "," << c.from.m_dY;

    edit.Press(CGeoMapXY(90, 10), true);
    edit.Drag(CGeoMapXY(50, 150));
    // The release point ends the rectangle, wherever the last move was.
    EXPECT_EQ(edit.Release(CGeoMapXY(10, 250), 4), 3);
    EXPECT_EQ(edit.AssignedCount(), 3);
    edit.Press(CGeoMapXY(50, 150), false);
    EXPECT_EQ(edit.Release(CGeoMapXY(50, 150), 4), 1);
    EXPECT_EQ(e.GetAt(0)->m_nAnalyzeID, 4);
    EXPECT_EQ(e.GetAt(1)->m_nAnalyzeID, -1);
    EXPECT_EQ(e.GetAt(2)->m_nAnalyzeID, 4);
    EXPECT_EQ(edit.Release(CGeoMapXY(50, 50), 4), 0) << "no drag, no change";
}

TEST_F(HazardPaintDlgTest, TheColourButtonShowsTheFillOfThePointsElements)
{
    CPrmAnapack& point = AddPoint(CString(u"B-1"), 10);
    const int quake = core.m_Core.m_ShowInfo.GetQuakeID(core.m_Core.GetType());
    ASSERT_NE(point.pLiquid(quake), nullptr);
    CDataZoning& legend = Hazard().m_DataZoning;
    // The grade-3 classes of the default table: PL 15.5 is "極大" under level
    // 1 and "大" under level 2; 3 is "小"; a class not in use gives white.
    point.pLiquid(quake)->PL() = 15.5;
    EXPECT_EQ(CGroundAssignEdit::PointColor(legend, point, quake), quake == 0 ? RGB(255, 0, 0) : RGB(255, 255, 0));
    point.pLiquid(quake)->PL() = 3;
    EXPECT_EQ(CGroundAssignEdit::PointColor(legend, point, quake), RGB(0, 255, 0));
    legend.m_Influence[1].nUse = 0;
    EXPECT_EQ(CGroundAssignEdit::PointColor(legend, point, quake), RGB(255, 255, 255));
    legend.m_Influence[1].nUse = 1;

    auto* dlg = Open<CCmdHazardGroundDlg>(&CManageStage::CmdHazardGround, CManageStage::SLOT_HAZARD_GROUND);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->PointButton().GetWindowText(), CString(u"No.1  B-1"));
    EXPECT_EQ(dlg->PointButton().m_faceColor, RGB(0, 255, 0));
    // A new selected point, as the frame reports it.
    AddPoint(CString(u"B-2"), 10).pLiquid(quake)->PL() = 3;
    stage.CmdRefreshHazardGround();
    EXPECT_EQ(dlg->PointButton().GetWindowText(), CString(u"No.2  B-2"));
    Points().SetSelAnalyze(-1);
    dlg->ShowSelAnalyze();
    EXPECT_EQ(dlg->PointButton().GetWindowText(), CString(u"（選択されていません）"));
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/hazardground74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
}

TEST_F(HazardPaintDlgTest, ClicksThroughTheStagePaintTheCopyAndOkWritesItBack)
{
    auto* dlg = Open<CCmdHazardTopoDlg>(&CManageStage::CmdHazardTopo, CManageStage::SLOT_HAZARD_TOPO);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Hazard().m_pPrmZoning, &dlg->Edit().Zoning()) << "the map draws the copy";
    dlg->SetChoice(RowOf(dlg->Edit(), 50));
    stage.LButtonDown(&di, 0, At(25, 25));
    EXPECT_EQ(dlg->Edit().Zoning().m_Polys.GetAt(0)->m_nTopoIndex, 50);
    EXPECT_EQ(Hazard().m_PrmZoning.m_Polys.GetAt(0)->m_nTopoIndex, -1) << "the project's own waits for OK";
    // A class chosen in the list.
    testsupport::WindowDriver w(*dlg);
    dlg->SetChoice(RowOf(dlg->Edit(), 35));
    stage.LButtonDown(&di, 0, At(120, 120));
    CString painted;
    dlg->GetDlgItemText(CCmdHazardTopoDlg::IDC_PAINTED, painted);
    EXPECT_EQ(painted, CString(u"分類済みの領域: 2 / 3"));
    if (qEnvironmentVariableIsSet("VELKO_GRAB"))
        dlg->Widget()->grab().save(QStringLiteral("/tmp/hazardtopo74.png"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    w.Click(IDOK);

    EXPECT_EQ(closes, std::vector<UINT>({0x8132}));
    EXPECT_TRUE(ownAtClose) << "the map has its own polygons before the close message";
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_HAZARD_TOPO), nullptr);
    const CGeoMapXYPolyArray& own = Hazard().m_PrmZoning.m_Polys;
    // "盛土地" has rank 4, "旧河道" rank 4 as well in the default table.
    EXPECT_EQ(own.GetAt(0)->m_nTopoIndex, 50);
    EXPECT_EQ(own.GetAt(0)->m_nRank, 4);
    EXPECT_EQ(own.GetAt(1)->m_nTopoIndex, 35);
    EXPECT_EQ(own.GetAt(1)->m_nRank, 4);
    EXPECT_TRUE(Hazard().m_PrmZoning.IsModify());

    // The possibility dialog: a grade-2 class onto the third square, then Cancel.
    CPrmZoning before;
    before.Copy(&Hazard().m_PrmZoning);
    Hazard().m_PrmZoning.SetModify(false);
    auto* possible = Open<CCmdHazardPossibleDlg>(&CManageStage::CmdHazardPossible, CManageStage::SLOT_HAZARD_POSSIBLE);
    ASSERT_NE(possible, nullptr);
    possible->SetChoice(RowOf(possible->Edit(), 1));
    stage.LButtonDown(&di, 0, At(50, 250));
    EXPECT_EQ(Hazard().m_pPrmZoning->m_Polys.GetAt(2)->m_nRank, 1);
    testsupport::WindowDriver(*possible).Click(IDCANCEL);
    EXPECT_EQ(closes.back(), 0x8134u);
    EXPECT_TRUE(ownAtClose);
    EXPECT_TRUE(Hazard().m_PrmZoning.IsSame(&before));
    EXPECT_FALSE(Hazard().m_PrmZoning.IsModify());
}

TEST_F(HazardPaintDlgTest, TheClassListFollowsTheLegendAfterTheLegendDialog)
{
    auto* dlg = Open<CCmdHazardTopoDlg>(&CManageStage::CmdHazardTopo, CManageStage::SLOT_HAZARD_TOPO);
    ASSERT_NE(dlg, nullptr);
    const size_t listed = dlg->Edit().Classes().size();
    EXPECT_EQ(dlg->Grid().GetMaxRows(), long(listed));
    // A legend in use taking a class out of use, as the legend dialog does.
    CDataZoning working = Hazard().m_DataZoning;
    working.m_Topo[3].nUse = 0;
    Hazard().m_pDataZoning = &working;
    dlg->RefreshLegendCtrl();
    EXPECT_EQ(dlg->Edit().Classes().size(), listed - 1);
    EXPECT_EQ(RowOf(dlg->Edit(), 3), -1);
    EXPECT_EQ(dlg->Grid().GetMaxRows(), long(listed - 1));
    Hazard().m_pDataZoning = &Hazard().m_DataZoning;
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
}

TEST_F(HazardPaintDlgTest, DragsThroughTheStageGiveAndTakeTheSelectedPoint)
{
    AddPoint(CString(u"B-1"), 10);
    AddPoint(CString(u"B-2"), 10);
    ASSERT_EQ(Points().GetSelIndex(), 1);
    CPrmElementArray before;
    before.Copy(&Hazard().m_PrmElementArray, true);

    auto* dlg = Open<CCmdHazardGroundDlg>(&CManageStage::CmdHazardGround, CManageStage::SLOT_HAZARD_GROUND);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Hazard().m_pPrmElementArray, &dlg->Edit().Elements());
    // Left from the north-west over the first two cells of row 0.
    stage.LButtonDown(&di, 0, At(190, 10));
    stage.MouseMove(&di, MK_LBUTTON, At(150, 90));
    stage.LButtonUp(&di, 0, At(110, 150));
    const CPrmElementArray& copy = dlg->Edit().Elements();
    EXPECT_EQ(copy.GetAt(0)->m_nAnalyzeID, 1);
    EXPECT_EQ(copy.GetAt(1)->m_nAnalyzeID, 1);
    EXPECT_EQ(copy.GetAt(2)->m_nAnalyzeID, -1);
    EXPECT_EQ(copy.GetAt(3)->m_nAnalyzeID, -1);
    EXPECT_EQ(IdOf(0), -1) << "the project's own waits for OK";
    // A right click clears the cell under it; a left release ends no right drag.
    stage.RButtonDown(&di, 0, At(150, 50));
    stage.LButtonUp(&di, 0, At(50, 250));
    stage.RButtonUp(&di, 0, At(150, 50));
    EXPECT_EQ(copy.GetAt(0)->m_nAnalyzeID, -1);
    EXPECT_EQ(copy.GetAt(1)->m_nAnalyzeID, 1);
    CString assigned;
    dlg->GetDlgItemText(CCmdHazardGroundDlg::IDC_ASSIGNED, assigned);
    EXPECT_EQ(assigned, CString(u"解析地点を設定した要素: 1 / 6"));

    // Cancel: the project's elements as they were.
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    EXPECT_EQ(closes, std::vector<UINT>({0x8138}));
    EXPECT_TRUE(ownAtClose);
    EXPECT_TRUE(Hazard().m_PrmElementArray.IsSame(&before, true));

    // Without a selected point a left drag is refused with the message.
    dlg = Open<CCmdHazardGroundDlg>(&CManageStage::CmdHazardGround, CManageStage::SLOT_HAZARD_GROUND);
    ASSERT_NE(dlg, nullptr);
    Points().SetSelAnalyze(-1);
    boxes.Clear();
    stage.LButtonDown(&di, 0, At(50, 250));
    stage.LButtonUp(&di, 0, At(50, 250));
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません。"));
    EXPECT_EQ(dlg->Edit().AssignedCount(), 0);
    Points().SetSelAnalyze(0);
    stage.LButtonDown(&di, 0, At(50, 250));
    stage.LButtonUp(&di, 0, At(50, 250));
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_TRUE(ownAtClose);
    EXPECT_EQ(IdOf(5), 0);
    EXPECT_EQ(IdOf(0), -1);
    EXPECT_TRUE(Hazard().m_PrmElementArray.IsModify(false));
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_HAZARD_GROUND), nullptr);
}
