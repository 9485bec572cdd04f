// The gradient bar and the slip-face extension settings in the running
// program.
#include "common/WindowDriver.h"
#include "dialogs/input/InputSlopeDlg.h"
#include "dialogs/input/SlideStretchDlg.h"
#include "framework/CmdTarget.h"
#include "framework/MessageBox.h"
#include "outside/arninput/SpSlideFace.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void Type(CDialog& d, int id, const char16_t* text)
{
    testsupport::WindowDriver w(d);
    auto* edit = qobject_cast<QLineEdit*>(w.Control(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf16(text));
}

} // namespace

TEST_F(ShellTest, TheGradientBarAddsSlopeAndBermPointsToTheTerrain)
{
    Start();
    m_frame->CreateNewShape(0);
    arn::CShape* terrain = Cl().GetEditableShape(0);
    ASSERT_NE(terrain, nullptr);
    CCmdUI ui;
    ui.m_nID = CMainFrame::ID_GRADIENT_BAR;
    m_frame->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.m_enabled);
    m_frame->SendMessage(WM_COMMAND, CMainFrame::ID_GRADIENT_BAR, 0);
    CInputSlopeDlg& bar = m_frame->GetSlopeDlg();
    ASSERT_TRUE(bar.Widget() && bar.Widget()->isVisible());
    EXPECT_EQ(bar.GetCase(), m_frame->GetActiveCase());
    // No point yet: the start is typed, then the slope point follows it.
    EXPECT_TRUE(bar.GetDlgItem(CInputSlopeDlg::IDC_X)->IsWindowEnabled());
    Type(bar, CInputSlopeDlg::IDC_X, u"0");
    Type(bar, CInputSlopeDlg::IDC_Y, u"0");
    Type(bar, CInputSlopeDlg::IDC_RATIO, u"1.5");
    Type(bar, CInputSlopeDlg::IDC_HEIGHT, u"2");
    bar.SendMessage(WM_COMMAND, CInputSlopeDlg::IDC_SLOPE_FACE, 0);
    ASSERT_EQ(terrain->GetSize(), 2);
    EXPECT_EQ(*terrain->GetAt(1), arn::CDPoint(3, 2));
    // The start is now the last point, shown and not typed.
    EXPECT_FALSE(bar.GetDlgItem(CInputSlopeDlg::IDC_X)->IsWindowEnabled());
    CString text;
    bar.GetDlgItemText(CInputSlopeDlg::IDC_X, text);
    EXPECT_EQ(text, CString(u"3.000"));
    // A berm 2 m back at 5 %: it still rises.
    Type(bar, CInputSlopeDlg::IDC_BERM_WIDTH, u"-2");
    Type(bar, CInputSlopeDlg::IDC_BERM_GRADIENT, u"5");
    bar.SendMessage(WM_COMMAND, CInputSlopeDlg::IDC_BERM, 0);
    ASSERT_EQ(terrain->GetSize(), 3);
    EXPECT_NEAR(terrain->GetAt(2)->x, 1, 1e-9);
    EXPECT_NEAR(terrain->GetAt(2)->y, 2.1, 1e-9);
    EXPECT_TRUE(SiteState().bGenbaModified);
    // "削除" takes the last point back; the start goes back with it.
    bar.SendMessage(WM_COMMAND, CInputSlopeDlg::IDC_DELETE, 0);
    ASSERT_EQ(terrain->GetSize(), 2);
    bar.GetDlgItemText(CInputSlopeDlg::IDC_X, text);
    EXPECT_EQ(text, CString(u"3.000"));
    // A blank height adds nothing.
    Type(bar, CInputSlopeDlg::IDC_HEIGHT, u"");
    bar.SendMessage(WM_COMMAND, CInputSlopeDlg::IDC_SLOPE_FACE, 0);
    EXPECT_EQ(terrain->GetSize(), 2);
    // "終了" hides the bar.
    bar.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(bar.Widget()->isVisible());
}

TEST_F(ShellTest, TheExtensionCommandOpensItsDialogAndRedrawsTheViews)
{
    Start();
    AddShapes();
    CCmdUI ui;
    ui.m_nID = 33011;
    m_frame->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.m_enabled);
    CARNwinView* view = m_frame->GetActiveCaseView();
    ASSERT_NE(view, nullptr);
    const int before = view->GetInvalidateCount();
    m_frame->SendMessage(WM_COMMAND, 33011, 0);
    EXPECT_EQ(m_modal, std::vector<UINT>({CSlideStretchDlg::IDD}));
    EXPECT_GT(view->GetInvalidateCount(), before);
}
