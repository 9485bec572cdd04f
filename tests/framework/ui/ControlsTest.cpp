// Controls and services through their replaceable handlers: the colour
// dialog, the clipboard in both text forms, tool tips, the scroll view's
// origin, and the frame's menu with its update handlers.
#include "framework/Bitmap.h"
#include "framework/Clipboard.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/doc/ControlBars.h"
#include "framework/ui/doc/FrameWnd.h"
#include "framework/ui/doc/ScrollView.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {
// Runs controls and framework services with no user present: handlers, an in-memory clipboard and
// hand-sent messages take the place of input, and the results are read back through public calls
// or the Qt widgets underneath. The colour dialog's handler and the clipboard outlive a single
// test, so a test that replaces one keeps the previous one and puts it back at its end. The
// fixture delivers posted messages after each test, so that work queued by one does not run during
// the next.
class ControlsTest : public ::testing::Test
{
protected:
    void TearDown() override { DispatchPostedMessages(); }
};
} // namespace

TEST_F(ControlsTest, TheColourDialogAnswersThroughItsHandler)
{
    // The value returned here becomes DoModal's result, and the colour written to rgbResult is
    // what GetColor answers afterwards.
    auto previous = CColorDialog::SetHandler([](CColorDialog& d) -> intptr_t {
        EXPECT_EQ(d.GetColor(), RGB(1, 2, 3)) << "starts from the colour given";
        d.m_cc.rgbResult = RGB(200, 100, 50);
        return IDOK;
    });
    CColorDialog dlg(RGB(1, 2, 3), CC_FULLOPEN | CC_RGBINIT);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetColor(), RGB(200, 100, 50));
    CColorDialog::SetHandler(previous);
}

TEST_F(ControlsTest, TheClipboardKeepsTextInBothFormsAndImages)
{
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    EXPECT_FALSE(AfxClipboard().HasText());
    AfxClipboard().SetText(CString(u"地層\t1.5"));
    // The double-byte codes are Shift-JIS, while the tab and digits keep one byte each: 2 + 2 + 1
    // + 3 = 8 bytes.
    EXPECT_EQ(AfxClipboard().GetAnsiText(), QByteArray("\x92\x6e\x91\x77\t1.5"))
        << "two bytes per full-width character";
    AfxClipboard().SetAnsiText(QByteArray("\x8d\xbb"));
    EXPECT_TRUE(AfxClipboard().GetText() == CString(u"砂"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    AfxClipboard().SetImage(image);
    EXPECT_EQ(AfxClipboard().GetImage().size(), QSize(4, 3));
    SetClipboard(std::move(previous));
}

namespace {
class PlainView : public CScrollView
{
public:
    void OnDraw(CDC*) override { }
};
} // namespace

TEST_F(ControlsTest, AScrollViewMovesTheOriginByItsPosition)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, u"frame", WS_OVERLAPPED, CRect(0, 0, 300, 300)));
    PlainView view;
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &frame, AFX_IDW_PANE_FIRST);
    view.MoveWindow(0, 0, 200, 200);
    // With 200 of 1000 by 800 units in view, (300, 400) lies within the range both ways and must
    // come back unchanged.
    view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
    view.ScrollToPosition(CPoint(300, 400));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(300, 400));
    view.ScrollToPosition(CPoint(5000, -20));
    EXPECT_EQ(view.GetScrollPosition().y, 0) << "kept inside the view";
    // Checked only against the full width; the exact limit also depends on how much the view
    // shows.
    EXPECT_LE(view.GetScrollPosition().x, 1000);
    view.ScrollToPosition(CPoint(300, 400));
    view.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_GT(view.GetScrollPosition().y, 400);
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder);
    view.OnPrepareDC(&dc);
    // The origin is the negated position, so logical point (300, y) falls on the view's top left
    // pixel. The y is read back because the size of a line step is not fixed here.
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-300, -view.GetScrollPosition().y));
}

namespace {
class MenuFrame : public CFrameWnd
{
public:
    int opened = 0;
    MenuFrame()
    {
        SetCommandHandler(ID_FILE_OPEN, [this] { ++opened; });
        SetUpdateHandler(ID_FILE_SAVE, [](CCmdUI* ui) { ui->Enable(FALSE); });
    }
};
} // namespace

TEST_F(ControlsTest, TheMenuBarSendsCommandsAndAsksForTheirState)
{
    MenuFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, u"frame"));
    CMenu menu;
    menu.CreateMenu();
    CMenu* file = menu.AppendPopup(CString(u"ファイル(&F)"));
    file->AppendMenu(MF_STRING, ID_FILE_OPEN, CString(u"開く(&O)..."));
    file->AppendMenu(MF_STRING, ID_FILE_SAVE, CString(u"上書き保存(&S)"));
    ASSERT_TRUE(SetFrameMenu(&frame, menu));
    QMenu* qfile = frame.MainWindow()->menuBar()->actions().at(0)->menu();
    ASSERT_NE(qfile, nullptr);
    // The menu is never opened, so the signal Qt sends before showing one is emitted by hand; the
    // item states checked next follow from it.
    emit qfile->aboutToShow();
    // Open has a command handler and no update handler, and so stays enabled.
    EXPECT_TRUE(qfile->actions().at(0)->isEnabled());
    EXPECT_FALSE(qfile->actions().at(1)->isEnabled()) << "its update handler disabled it";
    qfile->actions().at(0)->trigger();
    EXPECT_EQ(frame.opened, 1);
}

TEST_F(ControlsTest, ToolTipsGoToTheControlsAndOffWhenInactive)
{
    CWnd parent;
    parent.Create(nullptr, u"", 0, CRect(0, 0, 100, 100), nullptr, 0);
    CWnd child;
    child.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 5);
    CToolTipCtrl tips;
    tips.Create(&parent);
    ASSERT_TRUE(tips.AddTool(&child, CString(u"円弧範囲")));
    QWidget* w = CWidgetPeer::WidgetOf(&child);
    EXPECT_EQ(w->toolTip(), QString::fromUtf16(u"円弧範囲"));
    tips.Activate(FALSE);
    EXPECT_TRUE(w->toolTip().isEmpty());
    // No second AddTool is needed: the text survives being switched off, although the widget's own
    // tip was emptied.
    tips.Activate(TRUE);
    EXPECT_EQ(w->toolTip(), QString::fromUtf16(u"円弧範囲"));
}

TEST_F(ControlsTest, ABitmapWithoutAPictureUnderItsIdIsNotLoaded)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(64999));
    EXPECT_EQ(bitmap.Image(), nullptr);
}
