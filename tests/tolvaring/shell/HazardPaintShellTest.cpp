// The hazard map's micro-landform and ground lines of the running tool: the
// menu opens the dialog and locks the frame, the plan map's clicks reach it
// through the controller, and its close message marks the project (OK) or
// leaves it as it was (Cancel) and unlocks the frame.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdHazardGroundDlg.h"
#include "dialogs/project/CmdHazardTopoDlg.h"
#include "dialogs/project/GroundAssignEdit.h"
#include "dialogs/project/ZoningPaintEdit.h"
#include "doc/LiquidDoc.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/PrmElementArray.h"
#include "map/PrmMesh.h"
#include "map/PrmZoning.h"
#include "model/ManageCore.h"
#include "view/LiquidView.h"

#include <algorithm>

namespace {

using Slot = CManageStage::Slot;

class HazardPaintShellTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        // A metre a pixel; the device's y runs south.
        di._pxPerMmX = 1.0;
        di._pxPerMmY = -1.0;
    }
    CCoreHazard& Hazard() { return m_app->m_manageCore.m_Core.m_CoreHazard; }
    CManageStage& Stage() { return m_app->m_manageStage; }
    // A mesh of two 100 m elements along Y and one selected analysis point.
    void TwoElementsAndAPoint()
    {
        CPrmMesh& mesh = Hazard().m_PrmMesh;
        mesh.m_dX1 = 100;
        mesh.m_dY1 = 0;
        mesh.m_dX2 = 0;
        mesh.m_dY2 = 200;
        mesh.m_dPitchX = mesh.m_dPitchY = 100;
        Hazard().CreateElement();
        CPrmAnalyzeArray& points = m_app->m_manageCore.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        points.AddNew(m_app->m_manageCore.m_Core.GetType());
        points.SetSelAnalyze(0);
    }

    CDrawInfo di;
};

} // namespace

TEST_F(HazardPaintShellTest, TheMicroLandformLinePaintsAClickedPolygonAndOkMarksTheProject)
{
    CGeoMapXYPoly* square = Hazard().m_PrmZoning.m_Polys.AddNew();
    for (const auto& [x, y] : {std::pair {0.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}, {100.0, 0.0}})
        square->AddNew(x, y);
    square->m_nClosed = 1;
    m_app->GetDocument()->SetModifiedFlag(FALSE);

    Send(WM_COMMAND, MenuCommandOf(0x8131));
    auto* dlg = dynamic_cast<CCmdHazardTopoDlg*>(Stage().GetSlot(Slot::SLOT_HAZARD_TOPO));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    const std::vector<int>& classes = dlg->Edit().Classes();
    dlg->SetChoice(int(std::find(classes.begin(), classes.end(), 22) - classes.begin()));
    // The plane point X 25, Y 40 is pixel (40, -25).
    Stage().LButtonDown(&di, 0, CPoint(40, -25));
    testsupport::WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();

    EXPECT_EQ(Stage().GetSlot(Slot::SLOT_HAZARD_TOPO), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(Hazard().m_pPrmZoning, &Hazard().m_PrmZoning);
    // "扇状地" of the default table, with its rank 2, in the project's
    // polygons (the copy written back replaced them).
    ASSERT_EQ(Hazard().m_PrmZoning.m_Polys.GetSize(), 1);
    EXPECT_EQ(Hazard().m_PrmZoning.m_Polys.GetAt(0)->m_nTopoIndex, 22);
    EXPECT_EQ(Hazard().m_PrmZoning.m_Polys.GetAt(0)->m_nRank, 2);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
}

TEST_F(HazardPaintShellTest, TheGroundLineAssignsByDragAndCancelLeavesTheProject)
{
    TwoElementsAndAPoint();
    m_app->GetDocument()->SetModifiedFlag(FALSE);

    Send(WM_COMMAND, MenuCommandOf(0x8137));
    auto* dlg = dynamic_cast<CCmdHazardGroundDlg*>(Stage().GetSlot(Slot::SLOT_HAZARD_GROUND));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    Stage().LButtonDown(&di, 0, CPoint(10, -90));
    Stage().MouseMove(&di, MK_LBUTTON, CPoint(150, -50));
    Stage().LButtonUp(&di, 0, CPoint(190, -10));
    EXPECT_EQ(dlg->Edit().AssignedCount(), 2);
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    DispatchPostedMessages();

    EXPECT_EQ(Stage().GetSlot(Slot::SLOT_HAZARD_GROUND), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(Hazard().m_pPrmElementArray, &Hazard().m_PrmElementArray);
    EXPECT_EQ(Hazard().m_PrmElementArray.GetAt(0)->m_nAnalyzeID, -1);
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(HazardPaintShellTest, TheViewHandsItsPlanMapDragsToTheOpenDialog)
{
    // Away from a case's cross-section the view's mouse is the plan map's:
    // a drag on the view assigns as the controller's operations do.
    TwoElementsAndAPoint();
    CLiquidView* view = m_app->GetView();
    ASSERT_NE(view, nullptr);
    // The hazard map is shown: the view's mouse is the map's.
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = tagSHOWINFO::MODE_MAP;
    view->m_drawInfo = di;

    Send(WM_COMMAND, MenuCommandOf(0x8137));
    auto* dlg = dynamic_cast<CCmdHazardGroundDlg*>(Stage().GetSlot(Slot::SLOT_HAZARD_GROUND));
    ASSERT_NE(dlg, nullptr);
    view->OnLButtonDown(0, CPoint(10, -90));
    view->OnMouseMove(MK_LBUTTON, CPoint(150, -50));
    view->OnLButtonUp(0, CPoint(190, -10));
    EXPECT_EQ(dlg->Edit().AssignedCount(), 2);
    // A right drag over one element clears it.
    view->OnRButtonDown(0, CPoint(10, -90));
    view->OnRButtonUp(0, CPoint(20, -80));
    EXPECT_EQ(dlg->Edit().AssignedCount(), 1);
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    DispatchPostedMessages();
}
