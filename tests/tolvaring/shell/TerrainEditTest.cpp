// The terrain editor as the user reaches it: from the flow pane's step,
// with clicks on the section passed on by the command controller.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/InputBoxDlg.h"
#include "stage/SpreadHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

using testsupport::WindowDriver;

namespace {

// The terrain editor as the flow pane's step "地形編集" opens it.
CCmdEditShapeDlg* OpenFromTheFlowStep(CMainFrame& frame, CManageStage& stage)
{
    WindowDriver(frame.GetFlowPane().GetDlg().GetStepDlg(0)).Click(1140);
    return dynamic_cast<CCmdEditShapeDlg*>(stage.GetSlot(CManageStage::SLOT_EDIT_SHAPE));
}

} // namespace

TEST_F(ShellTest, TheFlowStepOpensTheTerrainEditorWhoseClicksMakeANewBoundary)
{
    Start();
    const TakeProposedNames names;
    CManageStage& stage = m_app->m_manageStage;
    CCmdEditShapeDlg* shape = OpenFromTheFlowStep(*m_frame, stage);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->IsWindowVisible());
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);

    WindowDriver(*shape).Choose(CCmdEditShapeDlg::IDC_TAB, 1);
    ASSERT_EQ(shape->GetCurrentTab(), 1);
    WindowDriver(*shape->LinePage(1)).Click(CCmdEditChildDlg::IDC_ADD);
    const CSpStratumArray& strata = Active()->m_prmSection.danmenTikei.strata;
    ASSERT_EQ(strata.GetSize(), 1);
    EXPECT_EQ(strata.GetAt(0)->name, CString(u"境界線 1"));

    WindowDriver(*shape).Tick(CCmdEditShapeDlg::IDC_MOUSE);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    stage.ReceiveClickPosition(0.12345, -2.00049, 0);
    stage.ReceiveClickPosition(10.5, -3.25, 0);
    stage.ReceiveClickPosition(20.9996, -2.5, 0);
    m_boxes.Clear();
    WindowDriver(*shape).Click(IDOK);
    DispatchPostedMessages();

    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_EDIT_SHAPE), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_app->GetDocument()->IsModified()) << "the editor closed with 1";
    EXPECT_TRUE(Active()->m_prmSection.IsModify());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    ASSERT_EQ(strata.GetSize(), 1);
    const CSpStratum& line = *strata.GetAt(0);
    ASSERT_EQ(line.GetSize(), 3);
    const double expected[3][2] = {{0.123, -2.0}, {10.5, -3.25}, {21.0, -2.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(line.GetPoint(i).x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(line.GetPoint(i).y, expected[i][1]) << i;
    }
}

// The keys typed as soon as the name box of a new boundary has closed go to
// the widget its window gives the focus back to: that is the new line's
// first cell, not the 追加 button the click left focused.
TEST_F(ShellTest, AValueTypedRightAfterAddingABoundaryIsKeptInItsFirstCell)
{
    Start();
    const TakeProposedNames names;
    CCmdEditShapeDlg* shape = OpenFromTheFlowStep(*m_frame, m_app->m_manageStage);
    ASSERT_NE(shape, nullptr);
    WindowDriver(*shape).Choose(CCmdEditShapeDlg::IDC_TAB, 1);
    CCmdEditChildDlg& page = *shape->LinePage(1);
    const CSpStratumArray& strata = Active()->m_prmSection.danmenTikei.strata;
    for (int line = 1; line <= 2; ++line) {
        page.GetDlgItem(CCmdEditChildDlg::IDC_ADD)->SetFocus();
        WindowDriver(page).Click(CCmdEditChildDlg::IDC_ADD);
        ASSERT_EQ(strata.GetSize(), line);
        // The window, active again once the name box is gone, hands the
        // keys to the widget it keeps the focus in.
        QWidget* target = page.Widget()->window()->focusWidget();
        ASSERT_NE(target, nullptr) << line;
        for (const QChar c : QStringLiteral("-7.5")) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key(c.unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &e);
            target = page.Widget()->window()->focusWidget();
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QApplication::processEvents();
        EXPECT_EQ(SprGetDouble(&page.Grid(), 1, 1), -7.5) << "line " << line;
    }
    WindowDriver(*shape).Click(IDCANCEL);
    DispatchPostedMessages();
}

// A section typed from nothing is shown whole, as an imported one is, once
// its ground line first spans a width; later points and a range the user
// set leave the range alone.
TEST_F(ShellTest, ASectionTypedFromNothingIsFittedWhenItsGroundLineFirstSpansAWidth)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    const CPrmGrid& grid = Active()->m_prmGrid;
    const CPrmGrid before = grid;
    CCmdEditShapeDlg* shape = OpenFromTheFlowStep(*m_frame, stage);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetCurrentTab(), 0);
    WindowDriver(*shape).Tick(CCmdEditShapeDlg::IDC_MOUSE);
    auto range = [&] { return std::vector<double> {grid.dRangeX1, grid.dRangeY1, grid.dRangeX2, grid.dRangeY2}; };
    const std::vector<double> untouched = range();
    stage.ReceiveClickPosition(203, 31, 0);
    EXPECT_EQ(range(), untouched) << "one point spans no width";
    stage.ReceiveClickPosition(258, 24.5, 0);
    // Out to the pitches of 10: x 203 to 258, y 24.5 to 31.
    const std::vector<double> fitted {200, 20, 260, 40};
    EXPECT_EQ(range(), fitted);
    stage.ReceiveClickPosition(330, 12, 0);
    EXPECT_EQ(range(), fitted) << "fitted once";
    m_boxes.Clear();
    WindowDriver(*shape).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(range(), fitted);
    EXPECT_EQ(before.dRangeX2, 100);

    // A range of the user's, on a case without terrain: it stays.
    Active()->m_prmSection.danmenTikei.ground.RemoveAll();
    Active()->m_prmGrid.dRangeX2 = 80;
    const std::vector<double> own = range();
    shape = OpenFromTheFlowStep(*m_frame, stage);
    ASSERT_NE(shape, nullptr);
    WindowDriver(*shape).Tick(CCmdEditShapeDlg::IDC_MOUSE);
    stage.ReceiveClickPosition(203, 31, 0);
    stage.ReceiveClickPosition(258, 24.5, 0);
    EXPECT_EQ(range(), own);
    WindowDriver(*shape).Click(IDCANCEL);
    DispatchPostedMessages();
}
