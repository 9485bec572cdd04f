#include "framework/ui/dialog/Dialog.h"

#include "framework/ui/grid/SpreadView.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ProgressCtrl.h"
#include "framework/ui/ModalOwner.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/Static.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPalette>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

struct CDialog::Control
{
    int id;
    ControlKind kind;
    DWORD style;
    QPointer<QWidget> widget;
};

namespace {

CDialog::Runner& TheRunner()
{
    static CDialog::Runner r;
    return r;
}

// Qt's modal loop, ended by EndDialog through QDialog::done.
void RunQtModal(CDialog& dialog)
{
    QPointer<QDialog> d = qobject_cast<QDialog*>(dialog.Widget());
    const std::weak_ptr<const int> life = dialog.LifeToken();
    // Qt leaves its loop whenever the dialog is hidden, as a handler does
    // that steps aside while a calculation draws on the section and then
    // shows the dialog again: a dialog that has not ended and is shown
    // again runs on.
    while (d) {
        d->exec();
        if (!d || life.expired() || dialog.GetModalResult() != -1 || !d->isVisible())
            break;
    }
}

// Focus notifications of a control to its dialog.
class FocusNotifier : public QObject
{
public:
    FocusNotifier(QWidget* control, std::function<void(bool)> notify)
        : QObject(control)
        , m_notify(std::move(notify))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_notify(true);
        else if (e->type() == QEvent::FocusOut)
            m_notify(false);
        return false;
    }

private:
    std::function<void(bool)> m_notify;
};

// A left click released over a label of style SS_NOTIFY (a text or picture
// that notifies clicks) tells its dialog, as a click on a button does.
class ClickNotifier : public QObject
{
public:
    ClickNotifier(QWidget* control, std::function<void()> notify)
        : QObject(control)
        , m_notify(std::move(notify))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && w->isEnabled() && w->rect().contains(mouse->position().toPoint()))
            m_notify();
        return false;
    }

private:
    std::function<void()> m_notify;
};

// Asks the dialog for a control's colours (WM_CTLCOLOR) each time the
// control is about to paint, and gives the widget what the answer says:
// the text colour set on the context and the brush's colour as background.
class ColorFilter : public QObject
{
public:
    ColorFilter(QWidget* widget, CDialog* dialog, int id)
        : QObject(widget)
        , m_dialog(dialog)
        , m_life(dialog->LifeToken())
        , m_id(id)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // At Show too: a background is filled before the paint event.
        if ((e->type() != QEvent::Paint && e->type() != QEvent::Show) || m_life.expired())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        CWnd* control = m_id ? m_dialog->GetDlgItem(m_id) : m_dialog;
        if (!control)
            return false;
        UINT kind = CTLCOLOR_STATIC;
        if (!m_id)
            kind = CTLCOLOR_DLG;
        else if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly() && l->isEnabled())
            kind = CTLCOLOR_EDIT;
        else if (qobject_cast<QPushButton*>(w))
            kind = CTLCOLOR_BTN;
        CDCRecorder recorder;
        CDC dc;
        dc.AttachRecorder(&recorder);
        const COLORREF text = dc.GetTextColor();
        const HBRUSH brush = m_dialog->OnCtlColor(&dc, control, kind);
        if (m_life.expired())
            return true;
        QPalette pal = w->palette();
        auto toQt = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
        if (dc.GetTextColor() != text) {
            pal.setColor(QPalette::Text, toQt(dc.GetTextColor()));
            pal.setColor(QPalette::WindowText, toQt(dc.GetTextColor()));
            pal.setColor(QPalette::ButtonText, toQt(dc.GetTextColor()));
        }
        if (brush) {
            const QColor back = toQt(brush->Color());
            pal.setColor(QPalette::Base, back);
            pal.setColor(QPalette::Window, back);
            if (!qobject_cast<QLineEdit*>(w))
                w->setAutoFillBackground(true);
        }
        if (pal != w->palette())
            w->setPalette(pal);
        return false;
    }

private:
    CDialog* m_dialog;
    std::weak_ptr<const int> m_life;
    int m_id;
};

// A key that belongs to the grid rather than to the dialog: in a cell
// editor Enter ends the cell being edited and Escape gives the entry up;
// in the grid itself Enter is the grid's also when no cell is edited.
bool DialogKeyIsGrids(QWidget* focus, bool enter)
{
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* view = dynamic_cast<CSpreadView*>(w))
            return enter || (view->IsEditing() && w != focus);
    return false;
}

UINT ScrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return SB_ENDSCROLL;
    }
}

// A dialog laid inside another window (a pane's page) is part of that
// window: Escape typed in it is not a cancel that would hide the page and
// leave the pane empty for the rest of the session.
class EmbeddedKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
};

} // namespace

CDialog::Runner CDialog::SetRunner(Runner runner)
{
    Runner old = TheRunner();
    TheRunner() = std::move(runner);
    return old;
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_pParentWnd(parent)
    , m_templateId(templateId)
{
}

CDialog::~CDialog() = default;

QWidget* CDialog::Widget() const { return CWidgetPeer::WidgetOf(this); }

BOOL CDialog::Build(CWnd* parent, bool modal)
{
    InstallWidgetPlatform();
    if (GetPeer())
        return FALSE; // already has its window
    m_modal = modal;
    m_ended = false;
    m_modalResult = -1;
    QWidget* parentWidget = CWidgetPeer::WidgetOf(parent);
    if (!parentWidget && parent)
        parentWidget = CWidgetPeer::WidgetOf(parent->GetTopLevelParent());
    if (!parentWidget && !parent && modal) {
        if (CWnd* main = AfxGetMainWnd())
            parentWidget = CWidgetPeer::WidgetOf(main);
    }

    // The template decides between a window and an embedded body; build it
    // on a scratch widget type chosen by the style it sets.
    auto* dialogWidget = new QDialog(parentWidget); // owned by this window's peer
    CDialogTemplate t(dialogWidget);
    LayoutDialog(t);
    t.Finish();
    const DWORD style = t.GetStyle();
    SetStyleBits(style);
    SetParent(parent);
    if (style & WS_CHILD) {
        dialogWidget->setWindowFlags(Qt::Widget);
        dialogWidget->setParent(parentWidget);
        dialogWidget->installEventFilter(new EmbeddedKeys(dialogWidget)); // child of the dialog's widget
    } else {
        dialogWidget->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        if (modal)
            dialogWidget->setWindowModality(Qt::ApplicationModal);
    }
    CString caption(dialogWidget->windowTitle());
    SetWindowText(caption);
    CWidgetPeer::Attach(this, dialogWidget, true, CWidgetPeer::State::FromWindow);
    dialogWidget->setVisible(false);

    m_controls.clear();
    m_items.clear();
    m_defId = -1;
    for (const auto& c : t.Controls()) {
        m_controls.push_back(Control {c.id, c.kind, c.style, c.widget});
        if (c.kind == ControlKind::PushButton && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && m_defId < 0)
            m_defId = c.id;
    }
    for (const auto& c : m_controls)
        HookControl(c.id, c.widget);
    new ColorFilter(dialogWidget, this, 0); // child of the dialog's widget
    return TRUE;
}

void CDialog::HookControl(int id, QWidget* widget)
{
    if (!widget)
        return;
    std::weak_ptr<const int> life = LifeToken();
    // Each notification checks that the dialog still exists: a control may
    // report after its dialog was deleted in an earlier handler.
    auto notify = [this, life, id](UINT code) {
        if (!life.expired())
            Notify(id, code);
    };
    if (!qobject_cast<QScrollBar*>(widget) && !qobject_cast<QTabBar*>(widget) && id != -1)
        new ColorFilter(widget, this, id); // child of the control
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [notify] { notify(BN_CLICKED); });
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (DWORD(label->property("velkoStyle").toULongLong()) & SS_NOTIFY)
            new ClickNotifier(label, [notify] { notify(STN_CLICKED); }); // child of label
    } else if (auto* l = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(l, &QLineEdit::textChanged, l, [notify] { notify(EN_CHANGE); });
        new FocusNotifier(l, [notify](bool in) { notify(in ? EN_SETFOCUS : EN_KILLFOCUS); }); // child of l
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(p, &QPlainTextEdit::textChanged, p, [notify] { notify(EN_CHANGE); });
        new FocusNotifier(p, [notify](bool in) { notify(in ? EN_SETFOCUS : EN_KILLFOCUS); }); // child of p
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        QObject::connect(c, &QComboBox::activated, c, [notify] { notify(CBN_SELCHANGE); });
        QObject::connect(c, &QComboBox::editTextChanged, c, [notify] { notify(CBN_EDITCHANGE); });
        new FocusNotifier(c, [notify](bool in) { notify(in ? CBN_SETFOCUS : CBN_KILLFOCUS); }); // child of c
    } else if (auto* s = qobject_cast<QScrollBar*>(widget)) {
        QObject::connect(s, &QAbstractSlider::actionTriggered, s, [this, life, id, s](int action) {
            if (life.expired() || action == QAbstractSlider::SliderNoAction)
                return;
            auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(id));
            const UINT message = s->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
            SendMessage(message, MAKEWPARAM(ScrollCode(action), s->sliderPosition()), reinterpret_cast<LPARAM>(bar));
        });
        QObject::connect(s, &QAbstractSlider::sliderReleased, s, [this, life, id, s] {
            if (life.expired())
                return;
            auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(id));
            const UINT message = s->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
            SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, s->sliderPosition()), reinterpret_cast<LPARAM>(bar));
            if (!life.expired())
                SendMessage(message, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
        });
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        QObject::connect(tabs, &QTabBar::currentChanged, tabs, [this, life, id] {
            if (life.expired())
                return;
            NMHDR hdr;
            hdr.hwndFrom = GetDlgItem(id);
            hdr.idFrom = UINT_PTR(id);
            hdr.code = TCN_SELCHANGE;
            SendMessage(WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(&hdr));
        });
    }
}

void CDialog::Notify(int id, UINT code)
{
    SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(id)));
}

INT_PTR CDialog::DoModal()
{
    if (!Build(m_pParentWnd, true))
        return -1;
    // Gone at the very end, when the dialog's window is.
    const CModalOwner owner(Widget() ? Widget()->parentWidget() : nullptr);
    auto life = LifeToken();
    SendMessage(WM_INITDIALOG, 0, 0);
    if (life.expired())
        return -1;
    if (!m_ended && !TheRunner() && IsUnattendedRun()) {
        // Nobody could answer it: the dialog ends unseen, as if cancelled.
        std::fprintf(stderr, "[%s] 画面のない実行のため、このダイアログは開きませんでした。\n",
            GetWindowText().ToUtf8().c_str());
    } else if (!m_ended) {
        QPointer<QWidget> widget = Widget();
        if (widget)
            widget->show();
        Runner runner = TheRunner() ? TheRunner() : Runner(&RunQtModal);
        runner(*this);
        if (life.expired())
            return -1;
    }
    // A loop left without EndDialog (the window was closed) counts as cancel.
    const int result = m_ended ? m_modalResult : IDCANCEL;
    QPointer<QWidget> widget = Widget();
    DestroyWindow();
    // No handler of this dialog is running any more: the widget goes now.
    delete widget.data();
    m_modal = false;
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (templateId)
        m_templateId = templateId;
    if (parent)
        m_pParentWnd = parent;
    if (!Build(m_pParentWnd, false))
        return FALSE;
    auto life = LifeToken();
    SendMessage(WM_INITDIALOG, 0, 0);
    if (life.expired())
        return FALSE;
    if (GetStyle() & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_ended = true;
    QWidget* w = Widget();
    if (!w)
        return;
    if (auto* d = qobject_cast<QDialog*>(w); d && m_modal)
        d->done(result); // leaves Qt's modal loop when one runs
    w->hide();
}

BOOL CDialog::DestroyWindow()
{
    auto life = LifeToken();
    const BOOL done = CWnd::DestroyWindow();
    if (life.expired())
        return done;
    m_items.clear();
    m_controls.clear();
    m_attached.clear();
    return done;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failed&) {
        return FALSE;
    }
    return TRUE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    if (message == WM_NEXTDLGCTL) {
        if (lParam)
            GotoDlgCtrl(reinterpret_cast<CWnd*>(wParam));
        else
            MoveFocus(wParam != 0);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::CommitGridEdits()
{
    QWidget* w = Widget();
    if (!w)
        return true;
    auto life = LifeToken();
    bool taken = true;
    // The grid's view has no meta-object of its own: a search by type would
    // find every table view, so each is asked what it is.
    std::vector<QPointer<QTableView>> views;
    for (QTableView* view : w->findChildren<QTableView*>())
        views.emplace_back(view);
    for (const QPointer<QTableView>& view : views) {
        if (auto* grid = dynamic_cast<CSpreadView*>(view.data()))
            taken = grid->CommitEdit() && taken;
        if (life.expired())
            return false;
    }
    return taken;
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra)
{
    auto life = LifeToken();
    // OK reads what the grids hold: the cell still being typed goes into
    // its grid first. A refused entry keeps the dialog open.
    if (code == CN_COMMAND && id == IDOK && !CommitGridEdits())
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    if (life.expired())
        return TRUE;
    if (code == CN_COMMAND && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code == CN_COMMAND && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    if (code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI)
        return FALSE;
    // Commands the dialog does not take go on to its owner (the frame, which
    // passes them to its view, document and application).
    if (CWnd* owner = GetOwner())
        return owner->OnCmdMsg(id, code, extra);
    if (CWnd* main = AfxGetMainWnd(); main && main != this)
        return main->OnCmdMsg(id, code, extra);
    return FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN || (GetStyle() & WS_CHILD))
        return FALSE;
    if (msg->wParam == VK_ESCAPE) {
        if (DialogKeyIsGrids(QApplication::focusWidget(), false))
            return FALSE;
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel && !cancel->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return TRUE;
    }
    if (msg->wParam == VK_RETURN) {
        // A multi-line edit keeps its Enter.
        if (auto* p = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); p && !p->isReadOnly())
            return FALSE;
        if (DialogKeyIsGrids(QApplication::focusWidget(), true))
            return FALSE;
        PressDefaultButton();
        return TRUE;
    }
    return FALSE;
}

void CDialog::PressDefaultButton()
{
    // The focused push button is the default while it has the focus.
    int id = m_defId;
    if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && b->window() == Widget())
        id = b->property("velkoId").toInt();
    if (id < 0)
        id = IDOK;
    CWnd* button = GetDlgItem(id);
    if (button && !button->IsWindowEnabled())
        return;
    if (!button && id != IDOK)
        return;
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

QWidget* CDialog::ControlWidget(int id) const
{
    for (const auto& c : m_controls)
        if (c.id == id && c.widget)
            return c.widget;
    return nullptr;
}

std::vector<int> CDialog::ControlIds() const
{
    std::vector<int> ids;
    for (const auto& c : m_controls)
        ids.push_back(c.id);
    return ids;
}

CWnd* CDialog::GetDlgItem(int id) const
{
    if (auto it = m_attached.find(id); it != m_attached.end() && !it->second.second.expired())
        return it->second.first;
    if (auto it = m_items.find(id); it != m_items.end())
        return it->second.get();
    QWidget* w = ControlWidget(id);
    if (!w)
        return CWnd::GetDlgItem(id);
    std::unique_ptr<CWnd> item;
    if (qobject_cast<QAbstractButton*>(w))
        item = std::make_unique<CButton>();
    else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        item = std::make_unique<CEdit>();
    else if (qobject_cast<QComboBox*>(w))
        item = std::make_unique<CComboBox>();
    else if (qobject_cast<QScrollBar*>(w))
        item = std::make_unique<CScrollBar>();
    else if (qobject_cast<QTabBar*>(w))
        item = std::make_unique<CTabCtrl>();
    else if (w->inherits("QProgressBar"))
        item = std::make_unique<CProgressCtrl>();
    else if (w->inherits("QLabel") || w->inherits("QGroupBox"))
        item = std::make_unique<CStatic>();
    else
        item = std::make_unique<CWnd>();
    auto* self = const_cast<CDialog*>(this);
    item->SetDlgCtrlID(id);
    item->ModifyStyle(0, DWORD(w->property("velkoStyle").toULongLong()) | WS_CHILD);
    item->SetParent(self);
    CWidgetPeer::Attach(item.get(), w, false, CWidgetPeer::State::FromWidget);
    CWnd* raw = item.get();
    m_items[id] = std::move(item);
    return raw;
}

BOOL CDialog::AttachDlgItem(int id, CWnd* control)
{
    QWidget* w = ControlWidget(id);
    if (!w || !control)
        return FALSE;
    m_items.erase(id); // the dialog's own object for the control lets go
    control->SetDlgCtrlID(id);
    control->ModifyStyle(0, DWORD(w->property("velkoStyle").toULongLong()) | WS_CHILD);
    control->SetParent(this);
    CWidgetPeer::Attach(control, w, false, CWidgetPeer::State::FromWidget);
    if (auto* view = dynamic_cast<CSpreadView*>(w))
        view->SetGrid(dynamic_cast<CSpread7*>(control));
    m_attached[id] = {control, control->LifeToken()};
    return TRUE;
}

void CDialog::SetDlgItemText(int id, const CString& text)
{
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, CString& text) const
{
    CWnd* w = GetDlgItem(id);
    text = w ? w->GetWindowText() : CString();
    return text.GetLength();
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString s;
    if (isSigned)
        s.Format(u"%d", int(value));
    else
        s.Format(u"%u", value);
    SetDlgItemText(id, s);
}

UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString s;
    GetDlgItemText(id, s);
    bool ok = false;
    const QString t = QString(s).trimmed();
    const UINT v = isSigned ? UINT(t.toInt(&ok)) : t.toUInt(&ok);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? v : 0;
}

void CDialog::CheckDlgButton(int id, UINT check)
{
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
        b->SetCheck(int(check));
}

UINT CDialog::IsDlgButtonChecked(int id) const
{
    auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
    return b ? UINT(b->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (const auto& c : m_controls)
        if (c.id >= firstId && c.id <= lastId)
            if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data())) {
                // Unchecking an exclusive group's member needs the group off.
                auto* group = b->group();
                const bool exclusive = group && group->exclusive();
                if (group)
                    group->setExclusive(false);
                b->setChecked(c.id == checkId);
                if (group)
                    group->setExclusive(exclusive);
            }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (const auto& c : m_controls)
        if (c.id >= firstId && c.id <= lastId)
            if (auto* b = qobject_cast<QAbstractButton*>(c.widget.data()); b && b->isChecked())
                return c.id;
    return 0;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

void CDialog::MoveFocus(bool previous) const
{
    // The tab order is the template's order of focusable, enabled, shown
    // controls, wrapping round.
    std::vector<QWidget*> stops;
    for (const auto& c : m_controls)
        if (c.widget && c.widget->isEnabled() && !c.widget->isHidden() && c.widget->focusPolicy() & Qt::TabFocus)
            stops.push_back(c.widget);
    if (stops.empty())
        return;
    QWidget* focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < int(stops.size()); ++i)
        if (stops[size_t(i)] == focus || (focus && stops[size_t(i)]->isAncestorOf(focus)))
            at = i;
    const int n = int(stops.size());
    const int next = at < 0 ? (previous ? n - 1 : 0) : (at + (previous ? n - 1 : 1)) % n;
    stops[size_t(next)]->setFocus(previous ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void CDialog::NextDlgCtrl() const { MoveFocus(false); }
void CDialog::PrevDlgCtrl() const { MoveFocus(true); }

void CDialog::SetDefID(UINT id)
{
    m_defId = int(id);
    for (const auto& c : m_controls)
        if (auto* b = qobject_cast<QPushButton*>(c.widget.data()))
            b->setDefault(c.id == m_defId);
}

DWORD CDialog::GetDefID() const { return m_defId < 0 ? DWORD(IDOK) : DWORD(m_defId); }

void CDialog::CenterWindow(CWnd* alternateOwner)
{
    QWidget* w = Widget();
    if (!w)
        return;
    QWidget* over = alternateOwner ? CWidgetPeer::WidgetOf(alternateOwner) : w->parentWidget();
    QRect area;
    if (!w->isWindow() && w->parentWidget())
        area = w->parentWidget()->rect();
    else if (over)
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint)
{
    QWidget* w = Widget();
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    if (repaint)
        w->update();
}
