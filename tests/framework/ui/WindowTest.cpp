// Windows with widgets: deferred freeing, events as messages, resizing,
// owner-drawn buttons, pop-up menus and the command bars.
#include "common/WindowDriver.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Windows free their widgets through posted messages, so these are run before the next test
// starts.
class WindowTest : public ::testing::Test
{
protected:
    void TearDown() override { DispatchPostedMessages(); }
};

class Canvas : public CWnd
{
public:
    std::vector<std::string> log;
    std::vector<UINT> commands;
    CPoint lastDown;
    bool destroyOnClick = false;
    bool drawOnClick = false;
    void OnLButtonDown(UINT, CPoint p) override
    {
        lastDown = p;
        log.push_back("down");
        if (drawOnClick) {
            // A rubber band drawn at once, as a view's mouse input does.
            CClientDC dc(CWidgetPeer::WidgetOf(this));
            dc.SetROP2(R2_NOT);
            dc.Rectangle(p.x, p.y, p.x + 10, p.y + 10);
            // and leaves the press to the widget as well, as a view does
            CWnd::OnLButtonDown(0, p);
        }
        // Has to stay the last step: no member may be touched once the object is gone.
        if (destroyOnClick)
            delete this;
    }
    // The rectangle is changed in place, and the window then takes the changed size.
    void OnSizing(UINT, CRect* r) override
    {
        log.push_back("sizing");
        // Keeps the window at least 200 wide.
        if (r->Width() < 200)
            r->right = r->left + 200;
    }
    void OnSize(UINT, int cx, int) override { log.push_back("size " + std::to_string(cx)); }
    // Lower than the 200 in OnSizing, so a test can tell which of the two limits acted.
    void OnGetMinMaxInfo(MINMAXINFO* info) override { info->ptMinTrackSize = CPoint(150, 100); }
    void OnCaptureChanged(CWnd*) override { log.push_back("capture"); }
    BOOL OnCommand(WPARAM w, LPARAM l) override
    {
        commands.push_back(LOWORD(w));
        return CWnd::OnCommand(w, l);
    }
};

// sendEvent delivers at once, so the handler has finished when this returns.
void Press(QWidget* w, QPoint at)
{
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(WindowTest, MouseEventsArriveAsMessagesAndTheWindowMayDieInItsHandler)
{
    auto* canvas = new Canvas; // deletes itself in the handler below
    canvas->Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    // A QPointer turns null when its widget is deleted, which is how the test sees the moment of
    // freeing.
    QPointer<QWidget> widget = CWidgetPeer::WidgetOf(canvas);
    ASSERT_FALSE(widget.isNull());
    Press(widget, QPoint(12, 34));
    EXPECT_EQ(canvas->lastDown, CPoint(12, 34));
    canvas->destroyOnClick = true;
    Press(widget, QPoint(1, 1));
    // The window object is gone, but its widget is only hidden for now, since it was still
    // delivering the press when the handler deleted the window.
    ASSERT_FALSE(widget.isNull());
    EXPECT_FALSE(widget->isVisible());
    Press(widget, QPoint(2, 2)); // reaches no window
    // The deferred freeing happens here.
    DispatchPostedMessages();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowTest, APressWhoseHandlerDrawsTheFirstTimeArrivesOnce)
{
    // The first drawing outside a paint event makes the widget's overlay;
    // the press that made it must not be handed on a second time.
    Canvas canvas;
    canvas.Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    canvas.drawOnClick = true;
    QWidget* w = CWidgetPeer::WidgetOf(&canvas);
    // The first press creates the overlay and the second finds it there; both must be logged once.
    for (int i = 0; i < 2; ++i) {
        canvas.log.clear();
        Press(w, QPoint(20 + i, 30));
        EXPECT_EQ(canvas.log, std::vector<std::string> {"down"}) << "press " << i + 1;
    }
    // The overlay follows the widget's size all the same.
    DispatchPostedMessages();
    QCoreApplication::processEvents();
    w->resize(320, 210);
    QWidget* overlay = w->findChild<QWidget*>(QStringLiteral("velko-draw-overlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->size(), QSize(320, 210));
}

TEST_F(WindowTest, ResizingBoundsTheSizeAndTellsOfTheEndOnceQuiet)
{
    Canvas canvas;
    canvas.Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    QWidget* w = CWidgetPeer::WidgetOf(&canvas);
    EXPECT_EQ(w->minimumWidth(), 150) << "from OnGetMinMaxInfo";
    // Drops what creation logged, so the entries below come from the resize alone.
    canvas.log.clear();
    testsupport::WindowDriver d(canvas);
    // 180 passes the minimum of 150 but not OnSizing's 200, so the window ends up 200 wide.
    d.Resize(180, 150);
    ASSERT_GE(canvas.log.size(), 2u);
    EXPECT_EQ(canvas.log[0], "sizing");
    EXPECT_EQ(canvas.log[1], "size 200") << "OnSizing's rectangle wins";
    EXPECT_EQ(w->width(), 200);
    QElapsedTimer t;
    t.start();
    // The end of sizing is told only after a quiet spell, so messages are run until it comes, for
    // up to three seconds. The log isn't empty here, which back() needs.
    while (canvas.log.back() != "capture" && t.elapsed() < 3000)
        DispatchPostedMessages();
    EXPECT_EQ(canvas.log.back(), "capture");
}

TEST_F(WindowTest, APopupChoiceReachesOnCommand)
{
    Canvas canvas;
    canvas.Create(nullptr, u"", 0, CRect(0, 0, 100, 100), nullptr, 0);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 32790, CString(u"地図印刷"));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 32791, CString(u"削除"));
    // Stands in for the menu on screen: the number returned is the item chosen, and 0 means
    // dismissed. The count of 3 includes the separator.
    auto previous = CMenu::SetPopupHandler([](const CMenu& m, int, int) -> UINT {
        EXPECT_EQ(m.GetMenuItemCount(), 3);
        return 32790;
    });
    // Without TPM_RETURNCMD the result only says that something was chosen; the command itself is
    // posted and arrives with the next dispatch.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &canvas));
    DispatchPostedMessages();
    EXPECT_EQ(canvas.commands, std::vector<UINT> {32790});
    // With TPM_RETURNCMD the number comes back as the result and no command is posted, so the
    // count further down is still 1.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &canvas), 32790);
    CMenu::SetPopupHandler([](const CMenu&, int, int) -> UINT { return 0; });
    EXPECT_FALSE(menu.TrackPopupMenu(0, 0, 0, &canvas)) << "dismissed";
    DispatchPostedMessages();
    EXPECT_EQ(canvas.commands.size(), 1u);
    CMenu::SetPopupHandler(previous);
}

namespace {

class PaintedButton : public CButton
{
public:
    std::vector<DRAWITEMSTRUCT> draws;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        // Stores a copy of the struct, so that state, rectangle and number can be checked after
        // painting.
        draws.push_back(*dis);
        CBrush brush;
        brush.CreateSolidBrush(RGB(255, 0, 0));
        dis->hDC->FillRect(&dis->rcItem, &brush);
    }
};

class ButtonDlg : public CDialog
{
public:
    PaintedButton m_button;
    ButtonDlg()
        : CDialog(476)
    {
    }

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetSize(120, 60);
        t.Add(1000, ControlKind::PushButton, CString(u"1: 共通設定"), BS_OWNERDRAW, 10, 10, 80, 24);
    }
    BOOL OnInitDialog() override
    {
        // Ties m_button to control 1000; without this the control's paint requests wouldn't reach
        // PaintedButton.
        m_button.SubclassDlgItem(1000, this);
        return CDialog::OnInitDialog();
    }
};

} // namespace

TEST_F(WindowTest, AnOwnerDrawnButtonIsDrawnByItsDrawItem)
{
    ButtonDlg dlg;
    ASSERT_TRUE(dlg.Create(476));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver d(dlg);
    QWidget* button = d.Control(1000);
    // Disabled before the grab, so the item state has a flag to show.
    button->setEnabled(false);
    // grab paints the widget at once, which calls DrawItem.
    const QImage shot = button->grab().toImage();
    ASSERT_FALSE(dlg.m_button.draws.empty());
    // The last entry, as showing the dialog may have painted the button earlier, while it was
    // still enabled.
    const DRAWITEMSTRUCT& dis = dlg.m_button.draws.back();
    EXPECT_EQ(dis.CtlID, 1000u);
    EXPECT_EQ(dis.hwndItem, &dlg.m_button);
    EXPECT_EQ(dis.rcItem, CRect(0, 0, button->width(), button->height()));
    EXPECT_TRUE(dis.itemState & ODS_DISABLED);
    // Red at the centre shows that DrawItem's fill reached the widget.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(255, 0, 0));
}
