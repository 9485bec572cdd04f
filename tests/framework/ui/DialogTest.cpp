// Dialogs laid out in code: controls by id, data exchange both ways, the
// dialog keys, reflection order, scripted modal runs, and a modeless dialog
// deleted by its owner inside its own OK handler.
#include "common/WindowDriver.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetFileDialog.h"
#include "framework/ui/WidgetMessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds small dialogs in code and drives them as a user would, through a window driver that finds
// controls by id, then checks members, results, focus and the Qt widgets. SampleDlg is the common
// subject: its layout creates the controls, its initialisation fills them from the members, and
// UpdateData(TRUE) reads them back. Later dialogs derive from it to change what OK does or how
// controls are coloured. Runners, message box handlers and the unattended flag are shared by the
// whole process, so tests that change them restore them before ending.
enum : int {
    IDC_NAME = 1001,
    IDC_COUNT = 1002,
    IDC_RATE = 1003,
    IDC_CHECK = 1004,
    IDC_RADIO1 = 1005,
    IDC_RADIO2 = 1006,
    IDC_KIND = 1007,
};

// An edit that reports its focus loss before its dialog does; with consume
// set it keeps the notification from the dialog.
class LoggingEdit : public CEdit
{
public:
    LoggingEdit(std::vector<std::string>& log, BOOL consume)
    {
        // The return value decides how far the notification travels: TRUE stops it at the edit,
        // FALSE lets it go on to the dialog. The log is held by reference and must outlive the
        // edit.
        SetReflectHandlerEx(EN_KILLFOCUS, [&log, consume] {
            log.push_back("edit");
            return consume;
        });
    }
};

class SampleDlg : public CDialog
{
public:
    enum { IDD = 5000 };
    explicit SampleDlg(CWnd* parent = nullptr, BOOL editConsumes = FALSE)
        : CDialog(IDD, parent)
        , m_edit(log, editConsumes)
    {
        // Registered for the focus-loss code only; other notifications from the name field do not
        // reach this handler.
        SetCommandHandler(
            IDC_NAME, [this] { log.push_back("dialog"); }, EN_KILLFOCUS);
    }

    CString m_name = CString(u"砂層");
    int m_count = 3;
    double m_rate = 0.25;
    int m_check = 1;
    // A zero-based place within the radio group, not a control id: 1 means IDC_RADIO2.
    int m_radio = 1;
    int m_kind = 2;
    bool m_enterMovesFocus = false;
    // Must stay declared before m_edit, whose constructor takes a reference to it. Members are
    // built in this order and destroyed in reverse, so the log is there for as long as the edit's
    // handler is.
    std::vector<std::string> log;
    LoggingEdit m_edit;

protected:
    // Positions and sizes are in dialog units, not pixels. Labels and the group box take id -1
    // because nothing looks them up.
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetCaption(CString(u"土層の設定"));
        t.SetSize(200, 130);
        t.Add(-1, ControlKind::Static, CString(u"名称"), SS_LEFT, 7, 9, 40, 8);
        t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 60, 7, 80, 12);
        t.Add(-1, ControlKind::Static, CString(u"層数"), SS_LEFT, 7, 25, 40, 8);
        // The count field is the next tab stop after the name field; the test that moves focus
        // with Enter relies on this order.
        t.Add(IDC_COUNT, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 60, 23, 40, 12);
        t.Add(-1, ControlKind::Static, CString(u"比率"), SS_LEFT, 7, 41, 40, 8);
        t.Add(IDC_RATE, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 60, 39, 40, 12);
        t.Add(IDC_CHECK, ControlKind::CheckBox, CString(u"液状化判定"), BS_AUTOCHECKBOX | WS_TABSTOP, 7, 57, 80, 10);
        t.Add(-1, ControlKind::GroupBox, CString(u"基準"), 0, 100, 55, 90, 40);
        // WS_GROUP starts the radio group here. The second button goes without it and so belongs
        // to the same group, and the combo box carries it again to end the group.
        t.Add(IDC_RADIO1, ControlKind::RadioButton, CString(u"道路"), BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 108,
            66, 60, 10);
        t.Add(IDC_RADIO2, ControlKind::RadioButton, CString(u"河川"), BS_AUTORADIOBUTTON, 108, 80, 60, 10);
        t.Add(IDC_KIND, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, 7, 75, 80, 60);
        // BS_DEFPUSHBUTTON is what makes this the button that GetDefID reports and that Enter
        // presses from an edit.
        t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 86, 108, 50, 14);
        t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 143, 108, 50, 14);
    }
    // The list is filled before the base call because that call moves the members into the
    // controls. m_kind is 2, and an entry with that index exists only once all three strings are
    // in.
    BOOL OnInitDialog() override
    {
        auto* kind = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        for (const char16_t* k : {u"砂", u"粘土", u"礫"})
            kind->AddString(CString(k));
        return CDialog::OnInitDialog();
    }
    // The same list serves both directions, with dx telling which way the data goes. The order
    // matters: m_edit takes over its control before text is moved through it, and a field that
    // fails stops the exchange, leaving the members after it untouched.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_NAME, m_edit);
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Text(dx, IDC_COUNT, m_count);
        DDX_Text(dx, IDC_RATE, m_rate);
        DDX_Check(dx, IDC_CHECK, m_check);
        DDX_Radio(dx, IDC_RADIO1, m_radio);
        DDX_CBIndex(dx, IDC_KIND, m_kind);
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Enter in the name field goes on to the next field.
        if (m_enterMovesFocus && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == &m_edit) {
            SendMessage(WM_NEXTDLGCTL, 0, 0);
            // TRUE marks the key as handled. Passed on to the base class, the same Enter would
            // press OK.
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
};

class DialogTest : public ::testing::Test
{
protected:
    void TearDown() override { DispatchPostedMessages(); }
};

// Only for ids laid out as edits: the result of the cast is used without a check.
QString TextOf(testsupport::WindowDriver& d, int id) { return qobject_cast<QLineEdit*>(d.Control(id))->text(); }

} // namespace

TEST_F(DialogTest, LayoutGivesEachControlItsIdTextAndPlace)
{
    SampleDlg dlg;
    ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
    testsupport::WindowDriver d(dlg);
    EXPECT_TRUE(dlg.GetWindowText() == CString(u"土層の設定"));
    EXPECT_FALSE(dlg.IsWindowVisible()) << "a modeless dialog starts hidden";
    EXPECT_TRUE(dlg.GetDlgItem(IDCANCEL)->GetWindowText() == CString(u"キャンセル"));
    EXPECT_EQ(dlg.GetDlgItem(IDC_NAME), &dlg.m_edit) << "the member control took the control over";
    EXPECT_EQ(dlg.GetDlgItem(IDOK), dlg.GetDlgItem(IDOK)) << "one window object per control";
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
    EXPECT_EQ(dlg.GetDefID(), DWORD(IDOK));
    // Dialog units become pixels through the font's base units.
    QWidget scratch;
    const CSize base = CDialogTemplate(&scratch).BaseUnits();
    QWidget* name = d.Control(IDC_NAME);
    // Four horizontal units make one base width and eight vertical units one base height, rounded
    // to the nearest pixel. With a base of 6 by 13 the field starts at x = (360 + 2) / 4 = 90 and
    // y = (91 + 4) / 8 = 11.
    EXPECT_EQ(name->x(), (60 * base.cx + 2) / 4);
    EXPECT_EQ(name->y(), (7 * base.cy + 4) / 8);
    // The width is the distance between two rounded edges, not a rounded width: the right edge is
    // at 60 + 80 = 140 units, so a base width of 6 gives 210 - 90 = 120.
    EXPECT_EQ(name->width(), (140 * base.cx + 2) / 4 - (60 * base.cx + 2) / 4);
}

TEST_F(DialogTest, UpdateDataFillsTheControlsAndReadsThemBack)
{
    SampleDlg dlg;
    ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver d(dlg);
    EXPECT_EQ(TextOf(d, IDC_NAME), QString::fromUtf16(u"砂層"));
    EXPECT_EQ(TextOf(d, IDC_COUNT), QString("3"));
    EXPECT_EQ(TextOf(d, IDC_RATE), QString("0.25"));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), UINT(BST_CHECKED));
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO2), IDC_RADIO2);
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_KIND))->GetCurSel(), 2);

    qobject_cast<QLineEdit*>(d.Control(IDC_NAME))->setText(QString::fromUtf16(u"粘土層"));
    qobject_cast<QLineEdit*>(d.Control(IDC_COUNT))->setText("12");
    // Exponent notation counts as a number: 1.5e1 is read as 15.
    qobject_cast<QLineEdit*>(d.Control(IDC_RATE))->setText("1.5e1");
    d.Tick(IDC_CHECK, false);
    // Choosing the first radio button clears the second, so the group reads back as index 0.
    d.Click(IDC_RADIO1);
    d.Choose(IDC_KIND, 0);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_TRUE(dlg.m_name == CString(u"粘土層"));
    EXPECT_EQ(dlg.m_count, 12);
    EXPECT_DOUBLE_EQ(dlg.m_rate, 15.0);
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_kind, 0);
}

TEST_F(DialogTest, ANumberThatIsNoNumberFailsTheExchangeWithAMessage)
{
    struct Case
    {
        int id;
        const char* text;
    };
    // A comma is no part of an integer, 99999999999 is beyond a 32-bit int, and an empty field is
    // refused just as letters are.
    for (const Case& c :
        {Case {IDC_COUNT, "1,5"}, Case {IDC_COUNT, "99999999999"}, Case {IDC_RATE, "abc"}, Case {IDC_RATE, ""}}) {
        SampleDlg dlg;
        ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
        testsupport::WindowDriver d(dlg);
        qobject_cast<QLineEdit*>(d.Control(c.id))->setText(c.text);
        CMessageBoxRecorder rec;
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << c.text;
        EXPECT_EQ(rec.Count(), 1) << c.text;
        // In the two rate cases the count was already exchanged, but its field still held the 3 it
        // was filled with.
        EXPECT_EQ(dlg.m_count, 3) << "members before the bad one may change, the bad one does not";
    }
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    struct Case
    {
        Qt::Key key;
        int result;
    };
    for (const Case& c : {Case {Qt::Key_Return, IDOK}, Case {Qt::Key_Escape, IDCANCEL}}) {
        SampleDlg dlg;
        ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
        dlg.ShowWindow(SW_SHOW);
        testsupport::WindowDriver d(dlg);
        // The key goes to an edit, not to a button, so the result shows that the dialog itself
        // turns Enter into OK and Escape into Cancel.
        d.Key(IDC_COUNT, c.key);
        EXPECT_EQ(dlg.GetModalResult(), c.result);
        EXPECT_FALSE(dlg.IsWindowVisible());
    }
}

TEST_F(DialogTest, AMessageBoxOverADialogTakesItsOwnKeysAndShowsItsTitleWhole)
{
    // The current handler is set aside so that the real widget box opens; it has to come back at
    // the end for the tests that follow.
    const MessageBoxHandler previous = SetMessageBoxHandler({});
    InstallWidgetMessageBox();
    SetMessageBoxCaption(CString(u"Tarvisco Version8"));
    struct Case
    {
        Qt::Key key;
        int answer;
    };
    for (const Case& c : {Case {Qt::Key_Return, IDOK}, Case {Qt::Key_Escape, IDCANCEL}}) {
        SampleDlg dlg;
        ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
        dlg.ShowWindow(SW_SHOW);
        QWidget* window = dlg.Widget();
        window->activateWindow();
        // activateWindow only asks the window system, while this sets Qt's own active window at
        // once. The box is expected to take that window as its parent.
        QApplication::setActiveWindow(window);
        QWidget* owner = nullptr;
        bool pressed = false, focused = false;
        int titleRoom = 0;
        // The key goes to the box as a person presses it; a box that did not
        // close on it is closed later, so that the run goes on.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            owner = box->parentWidget();
            box->adjustSize();
            // What remains of the box's width after the title text, kept for the title bar's icon
            // and buttons.
            titleRoom = box->width() - box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->activateWindow();
            QApplication::setActiveWindow(box);
            // Falls back to the box itself when nothing has the focus; the focused flag then stays
            // false and the test reports it.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            focused = target != box && target->window() == box;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, c.key, Qt::NoModifier);
                QApplication::sendEvent(target, &e);
            }
            pressed = true;
        });
        QTimer::singleShot(1500, [] {
            // Closing with -1 ends the wait, so a box that ignored the key gives a failed
            // expectation instead of a hanging test.
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(-1);
        });
        const int answer = AfxMessageBox(CString(u"確認"), MB_OKCANCEL | MB_ICONWARNING);
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(focused) << "the key goes to the box's button that has the focus";
        EXPECT_GE(titleRoom, 100) << "the title bar shows its title whole";
        EXPECT_EQ(owner, window) << "the box stands over the dialog";
        EXPECT_EQ(answer, c.answer) << "the box took the key";
        EXPECT_EQ(dlg.GetModalResult(), -1) << "the dialog behind the box heard the key";
        EXPECT_TRUE(dlg.IsWindowVisible());
    }
    SetMessageBoxCaption(CString());
    SetMessageBoxHandler(previous);
}

TEST_F(DialogTest, PreTranslateMessageSeesTheControlsKeysFirst)
{
    SampleDlg dlg;
    dlg.m_enterMovesFocus = true;
    ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver d(dlg);
    // Sent to the name field, the one place where SampleDlg diverts Enter. From another field it
    // would still press OK.
    d.Key(IDC_NAME, Qt::Key_Return);
    EXPECT_EQ(dlg.GetModalResult(), -1) << "the dialog's Enter did not run";
    EXPECT_EQ(QApplication::focusWidget(), d.Control(IDC_COUNT));
    // Qt's focus and the framework's own idea of it are checked separately, since both must have
    // moved.
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_COUNT));
}

TEST_F(DialogTest, TheControlHearsOfItsFocusLossBeforeItsDialog)
{
    struct Case
    {
        BOOL consume;
        std::vector<std::string> expected;
    };
    // The order of the entries is part of the expectation: the edit's reflected handler runs
    // first, and its answer decides whether the dialog is told.
    for (const Case& c : {Case {FALSE, {"edit", "dialog"}}, Case {TRUE, {"edit"}}}) {
        SampleDlg dlg(nullptr, c.consume);
        ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
        dlg.ShowWindow(SW_SHOW);
        testsupport::WindowDriver d(dlg);
        d.Focus(IDC_NAME);
        // Moving on to another field is what makes the name field lose the focus.
        d.Focus(IDC_RATE);
        EXPECT_EQ(dlg.log, c.expected);
    }
}

TEST_F(DialogTest, AScriptedModalRunGivesTheButtonsResult)
{
    // The runner takes the place of the modal loop: it gets the dialog with its window already
    // created, and DoModal returns once the runner does.
    auto previous = CDialog::SetRunner([](CDialog& dlg) {
        testsupport::WindowDriver d(dlg);
        d.Type(IDC_COUNT, "7");
        d.Click(IDOK);
    });
    SampleDlg dlg;
    // Set before DoModal so that the field opens with 4. Typing 7 makes it 47, and OK brings that
    // back into the member.
    dlg.m_count = 4;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 47) << "typed after the text that was there";
    EXPECT_EQ(dlg.Widget(), nullptr) << "the window is gone after DoModal";

    CDialog::SetRunner([](CDialog&) {});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "a run that ends without a button cancels";
    CDialog::SetRunner(previous);
}

TEST_F(DialogTest, AModalDialogThatStepsAsideAndIsShownAgainRunsOn)
{
    // An empty runner brings back the real modal loop, the subject of this test.
    auto previous = CDialog::SetRunner({});
    SampleDlg dlg;
    bool visibleAgain = false;
    // Queued ahead of DoModal, which blocks, so this runs inside the modal loop.
    QTimer::singleShot(0, [&] {
        // As a calculation does: hidden while it draws on the section, then
        // shown again.
        dlg.ShowWindow(SW_HIDE);
        // Events are handled while the dialog is hidden, so a loop that ended on hiding would get
        // its chance to do so.
        QCoreApplication::processEvents();
        dlg.ShowWindow(SW_SHOW);
        QTimer::singleShot(0, [&] {
            // If the hiding had ended DoModal, the window would be gone by now; visibleAgain stays
            // false and the test fails without touching it.
            if (!dlg.Widget())
                return;
            visibleAgain = dlg.Widget()->isVisible();
            testsupport::WindowDriver(dlg).Click(IDOK);
        });
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Lets a timer still waiting run while the locals it holds by reference exist.
    QCoreApplication::processEvents();
    EXPECT_TRUE(visibleAgain);
    CDialog::SetRunner(previous);
}

TEST_F(DialogTest, AnUnattendedRunOpensNoWindowAndTakesTheDefaults)
{
    // The real widget box and file dialog are installed, so only the unattended flag keeps windows
    // from opening.
    const MessageBoxHandler previousBox = SetMessageBoxHandler({});
    const FileDialogHandler previousFile = SetFileDialogHandler({});
    InstallWidgetMessageBox();
    InstallWidgetFileDialog();
    SetUnattendedRun(true);
    testing::internal::CaptureStderr();
    // With a window each of these would wait for somebody.
    SampleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.Widget(), nullptr);
    // MB_DEFBUTTON2 makes No the default of a Yes/No box, and an unattended run answers with the
    // default.
    EXPECT_EQ(AfxMessageBox(CString(u"続けますか？"), MB_YESNO | MB_DEFBUTTON2), IDNO);
    CFileDialog files(TRUE);
    EXPECT_EQ(files.DoModal(), IDCANCEL);
    // Fetched before the handlers go back and the texts are checked; this call also ends the
    // capture.
    const std::string errors = testing::internal::GetCapturedStderr();
    SetUnattendedRun(false);
    SetMessageBoxHandler(previousBox);
    SetFileDialogHandler(previousFile);
    EXPECT_NE(errors.find("続けますか？"), std::string::npos) << errors;
    // The caption of the dialog that was not shown is reported as well as the question.
    EXPECT_NE(errors.find("土層の設定"), std::string::npos) << errors;
    // A recorder still hears every box.
    CMessageBoxRecorder rec;
    SetUnattendedRun(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox(CString(u"完了"), MB_OK), IDOK);
    // The text is dropped, but the call is needed to end the capture.
    testing::internal::GetCapturedStderr();
    SetUnattendedRun(false);
    EXPECT_EQ(rec.LastText(), CString(u"完了"));
}

namespace {

// Lies in the range from 0x8000 up that Windows leaves to applications, clear of the system's own
// messages.
constexpr UINT kCloseMessage = 0x8020;

// A modeless dialog that tells its owner it is done as the last thing its
// OK handler does; the owner deletes it right then.
class ClosingDlg : public SampleDlg
{
public:
    using SampleDlg::SampleDlg;

protected:
    // The send must come last. SendMessage returns only after the owner has handled the message,
    // and by then this object is deleted, so no member may be touched after it.
    void OnOK() override
    {
        UpdateData(TRUE);
        EndDialog(IDOK);
        GetOwner()->SendMessage(kCloseMessage, 1, 0);
    }
};

class Owner : public CWnd
{
public:
    std::unique_ptr<ClosingDlg> dialog;
    WPARAM result = 0;
    Owner()
    {
        SetMessageHandler(kCloseMessage, [this](WPARAM w, LPARAM) -> LRESULT {
            // The result is stored before the dialog goes. The reset destroys the sender while its
            // OnOK is still on the call stack.
            result = w;
            dialog.reset();
            return 0;
        });
    }
};

} // namespace

TEST_F(DialogTest, AModelessDialogDeletedInsideItsOwnOkHandlerIsSafe)
{
    Owner owner;
    owner.Create(nullptr, u"", 0, CRect(0, 0, 300, 200), nullptr, 0);
    owner.dialog = std::make_unique<ClosingDlg>(&owner);
    ASSERT_TRUE(owner.dialog->Create(SampleDlg::IDD, &owner));
    owner.dialog->ShowWindow(SW_SHOW);
    // A QPointer turns null when its widget is destroyed, so the widget's end can be watched after
    // the dialog object has gone. It has to be taken before the click.
    QPointer<QWidget> widget = owner.dialog->Widget();
    {
        // The driver refers to the dialog, which is deleted during the click, so it is confined to
        // this block and made anew for the next dialog.
        testsupport::WindowDriver d(*owner.dialog);
        d.Click(IDOK);
    }
    EXPECT_EQ(owner.result, 1u);
    EXPECT_EQ(owner.dialog, nullptr);
    ASSERT_FALSE(widget.isNull()) << "the widget waits for the event loop";
    EXPECT_FALSE(widget->isVisible()) << "but is hidden at once";
    DispatchPostedMessages();
    EXPECT_TRUE(widget.isNull());

    // The same through Enter, whose handling runs inside the key's delivery.
    owner.dialog = std::make_unique<ClosingDlg>(&owner);
    ASSERT_TRUE(owner.dialog->Create(SampleDlg::IDD, &owner));
    owner.dialog->ShowWindow(SW_SHOW);
    {
        testsupport::WindowDriver d(*owner.dialog);
        d.Key(IDC_RATE, Qt::Key_Return);
    }
    EXPECT_EQ(owner.dialog, nullptr);
}

namespace {

// Colours by control: a read-only field on yellow, the dialog light green.
class ColouredDlg : public SampleDlg
{
public:
    CBrush m_yellow {RGB(255, 255, 184)};
    CBrush m_green {RGB(230, 255, 230)};
    std::vector<UINT> kinds;
    // The returned brush is the address of a member and so lives as long as the dialog. Windows
    // not singled out here get the base class's colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override
    {
        kinds.push_back(kind);
        if (wnd == this)
            return &m_green;
        if (wnd == GetDlgItem(IDC_RATE)) {
            dc->SetTextColor(RGB(255, 0, 0));
            return &m_yellow;
        }
        return CDialog::OnCtlColor(dc, wnd, kind);
    }
};

} // namespace

TEST_F(DialogTest, ControlsTakeTheColoursTheDialogGivesThem)
{
    ColouredDlg dlg;
    ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    static_cast<CEdit*>(dlg.GetDlgItem(IDC_RATE))->SetReadOnly(TRUE);
    // Grabbing paints the dialog into an image, so the colours are checked as drawn and not only
    // as set in a palette.
    const QImage shot = dlg.Widget()->grab().toImage();
    testsupport::WindowDriver d(dlg);
    QWidget* rate = d.Control(IDC_RATE);
    EXPECT_EQ(rate->palette().color(QPalette::Base), QColor(255, 255, 184));
    EXPECT_EQ(rate->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Pixel (2, 2) is clear of the controls, the nearest of which starts 7 units in from the left
    // and top.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(230, 255, 230)) << "the dialog's own background";
    EXPECT_NE(std::find(dlg.kinds.begin(), dlg.kinds.end(), UINT(CTLCOLOR_DLG)), dlg.kinds.end());
    EXPECT_NE(std::find(dlg.kinds.begin(), dlg.kinds.end(), UINT(CTLCOLOR_STATIC)), dlg.kinds.end())
        << "a read-only edit is coloured as a static";
}

TEST_F(DialogTest, APictureThatNotifiesClicksTellsItsDialogAndAPlainOneDoesNot)
{
    class PictureDlg : public CDialog
    {
    public:
        PictureDlg()
            : CDialog(5001)
        {
            SetCommandHandler(1, [this] { ++clicks[0]; });
            SetCommandHandler(2, [this] { ++clicks[1]; });
        }
        int clicks[2] = {0, 0};

    protected:
        void LayoutDialog(CDialogTemplate& t) override
        {
            t.SetSize(120, 60);
            // SS_NOTIFY is what lets a picture report clicks. The second picture is the same size
            // and differs in lacking it.
            t.Add(1, ControlKind::Picture, CString(), SS_NOTIFY, 7, 7, 40, 30);
            t.Add(2, ControlKind::Picture, CString(), 0, 60, 7, 40, 30);
        }
    };
    PictureDlg dlg;
    ASSERT_TRUE(dlg.Create(5001));
    dlg.ShowWindow(SW_SHOW);
    testsupport::WindowDriver d(dlg);
    d.Click(1);
    d.Click(2);
    EXPECT_EQ(dlg.clicks[0], 1);
    EXPECT_EQ(dlg.clicks[1], 0);
    dlg.GetDlgItem(1)->EnableWindow(FALSE);
    d.Click(1);
    EXPECT_EQ(dlg.clicks[0], 1) << "a disabled picture takes no click";
    dlg.DestroyWindow();
}

TEST_F(DialogTest, AComboListOpensBelowItsBoxWhateverItemIsCurrent)
{
    SampleDlg dlg;
    ASSERT_TRUE(dlg.Create(SampleDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    auto* kind = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_KIND));
    // With the three entries from initialisation this makes 23, so index 15 exists and lies well
    // down the list.
    for (int i = 0; i < 20; ++i)
        kind->AddString(CString(QStringLiteral("土質%1").arg(i)));
    auto* box = qobject_cast<QComboBox*>(testsupport::WindowDriver(dlg).Control(IDC_KIND));
    ASSERT_NE(box, nullptr);
    // Some styles lay the current item over the box, which would lift the list further for each
    // later index. Three positions show that it does not move.
    for (int current : {0, 2, 15}) {
        SCOPED_TRACE(current);
        box->setCurrentIndex(current);
        box->showPopup();
        QWidget* popup = box->view()->window();
        ASSERT_NE(popup, box->window());
        ASSERT_TRUE(popup->isVisible());
        // height() is one past the box's last row of pixels, so this is the first point below it,
        // in screen coordinates like the popup's geometry.
        const QPoint bottomLeft = box->mapToGlobal(QPoint(0, box->height()));
        EXPECT_EQ(popup->geometry().top(), bottomLeft.y()) << "the list hangs from the box";
        EXPECT_EQ(popup->geometry().left(), bottomLeft.x());
        box->hidePopup();
    }
}
