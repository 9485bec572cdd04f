/*
 * Builds a frame's menu bar, accelerators, toolbars and status panes from Qt actions and labels.
 * Menu and toolbar actions come from one helper that stores the command id in the action and sends
 * WM_COMMAND to the frame when triggered; accelerators ask the command route first and send only
 * if the command is not disabled. Qt owns the widgets and actions, while the lambdas hold a raw
 * frame pointer guarded by a weak life token. A toolbar needs its table registered and its bar
 * created before it can be loaded, and status panes need the bar created before the indicators.
 */
#include "framework/ui/doc/ControlBars.h"

#include "framework/CmdTarget.h"
#include "framework/ui/KeyCodes.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/doc/FrameWnd.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <map>

namespace {

// The map is built on the first call, so a Register that runs during static initialisation of
// another source file still finds it ready.
std::map<UINT, std::vector<CToolBar::Button>>& Toolbars()
{
    static std::map<UINT, std::vector<CToolBar::Button>> t;
    return t;
}

// Asks the frame's command route for the state of an action's command.
void UpdateAction(CFrameWnd* frame, QAction* action)
{
    // An action that carries no id reads back as 0 and is left as it is.
    const UINT id = action->data().toUInt();
    if (!id)
        return;
    CCmdUI ui;
    ui.m_nID = id;
    const bool handled = frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
    if (!handled) {
        // Without an update handler the command stays enabled.
        action->setEnabled(true);
        return;
    }
    action->setEnabled(ui.m_enabled);
    // A negative m_check leaves the check mark alone; 0 clears it and any other value sets it. The
    // action has to be checkable first, since setChecked has no effect on one that is not.
    if (ui.m_check >= 0) {
        action->setCheckable(true);
        action->setChecked(ui.m_check != 0);
    }
    if (ui.m_textSet)
        action->setText(ui.m_text);
}

// The owner is parent of the action and context of the connection, so both end with it. The frame
// may go earlier; the expired token then turns a late click into nothing instead of a call through
// a dangling pointer.
QAction* AddCommand(QWidget* owner, CFrameWnd* frame, UINT id, const QString& text)
{
    auto* action = new QAction(text, owner); // owned by the menu or bar
    action->setData(id);
    std::weak_ptr<const int> life = frame->LifeToken();
    QObject::connect(action, &QAction::triggered, owner, [frame, life, id] {
        if (!life.expired())
            frame->SendMessage(WM_COMMAND, id, 0);
    });
    return action;
}

// Recurses into popups, so each submenu level gets its own aboutToShow handler and refreshes only
// its own items, at the moment it opens.
void FillMenu(QMenu* qmenu, CFrameWnd* frame, const CMenu& menu)
{
    for (const CMenu::Item& item : menu.Items()) {
        if (item.flags & MF_SEPARATOR)
            qmenu->addSeparator();
        else if (item.popup)
            FillMenu(qmenu->addMenu(QString(item.text)), frame, *item.popup);
        else
            qmenu->addAction(AddCommand(qmenu, frame, item.id, QString(item.text)));
    }
    std::weak_ptr<const int> life = frame->LifeToken();
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, frame, life] {
        if (life.expired())
            return;
        // Separators and submenu titles stand for no command, so they are not asked about.
        for (QAction* a : qmenu->actions())
            if (!a->isSeparator() && !a->menu())
                UpdateAction(frame, a);
    });
}

} // namespace

BOOL SetFrameMenu(CFrameWnd* frame, const CMenu& menu)
{
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    if (!window)
        return FALSE;
    QMenuBar* bar = window->menuBar();
    // The menus replaced go, but only once the event loop is back: the
    // command that replaced them may be running from one of their lines.
    for (QAction* a : bar->actions())
        if (QMenu* old = a->menu(); old && old->parent() == bar) {
            // Only menus parented to the bar, as addMenu(QString) makes them, are retired here.
            // Unparenting takes them off the bar at once, while the deletion waits.
            old->setParent(nullptr);
            old->deleteLater();
        }
    bar->clear();
    for (const CMenu::Item& item : menu.Items()) {
        if (item.popup)
            FillMenu(bar->addMenu(QString(item.text)), frame, *item.popup);
        else if (!(item.flags & MF_SEPARATOR))
            bar->addAction(AddCommand(bar, frame, item.id, QString(item.text)));
    }
    return TRUE;
}

BOOL SetFrameAccelerators(CFrameWnd* frame, const std::vector<ACCEL>& table)
{
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    if (!window)
        return FALSE;
    // The property marks the actions made here, so that rebinding a table removes those and leaves
    // other actions on the window alone.
    const char* const mark = "velkoAccelerator";
    for (QAction* a : window->actions())
        if (a->property(mark).toBool()) {
            window->removeAction(a);
            delete a;
        }
    std::weak_ptr<const int> life = frame->LifeToken();
    for (const ACCEL& entry : table) {
        const int key = QtKeyOf(entry.key);
        // An entry whose key has no Qt equivalent, or whose command is 0, is skipped; the rest of
        // the table is still bound.
        if (!key || !entry.cmd)
            continue;
        Qt::KeyboardModifiers mods;
        if (entry.fVirt & FCONTROL)
            mods |= Qt::ControlModifier;
        if (entry.fVirt & FSHIFT)
            mods |= Qt::ShiftModifier;
        if (entry.fVirt & FALT)
            mods |= Qt::AltModifier;
        auto* action = new QAction(window); // owned by the main window
        action->setProperty(mark, true);
        // Modifier flags combine: fVirt 0x0D is FVIRTKEY, FSHIFT and FCONTROL, so an entry whose
        // key maps to Qt::Key_S becomes Ctrl+Shift+S. FVIRTKEY itself is not tested.
        action->setShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key))));
        // The whole window, whatever its widget with the focus; a floating
        // pane still belongs to it. Dialogs are windows of their own.
        action->setShortcutContext(Qt::WindowShortcut);
        const UINT id = entry.cmd;
        QObject::connect(action, &QAction::triggered, window, [frame, life, id] {
            if (life.expired())
                return;
            // A command its update handler disables is not carried out, as
            // its menu item and its button could not be chosen.
            CCmdUI ui;
            ui.m_nID = id;
            // Both conditions matter: a command without an update handler counts as enabled and is
            // still sent.
            if (frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui) && !ui.m_enabled)
                return;
            frame->SendMessage(WM_COMMAND, id, 0);
        });
        window->addAction(action);
    }
    return TRUE;
}

// A second table under the same id replaces the first. Bars already loaded keep their buttons,
// because LoadToolBar copies what it needs into actions.
void CToolBar::Register(UINT id, std::vector<Button> buttons) { Toolbars()[id] = std::move(buttons); }

BOOL CToolBar::CreateEx(CFrameWnd* frame, DWORD, DWORD)
{
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    if (!window)
        return FALSE;
    // The bar starts empty, and LoadToolBar fills it. The two style arguments have no effect here.
    m_frame = frame;
    m_bar = window->addToolBar(QString());
    return TRUE;
}

QToolBar* CToolBar::Bar() const { return m_bar.data(); }

BOOL CToolBar::LoadToolBar(UINT id)
{
    auto it = Toolbars().find(id);
    if (!m_bar || it == Toolbars().end())
        return FALSE;
    // QMainWindow::saveState and restoreState recognise bars by object name, so it must stay the
    // same between runs; id 128 gives "toolbar128".
    m_bar->setObjectName(QStringLiteral("toolbar%1").arg(id));
    for (const Button& b : it->second) {
        if (b.id == ID_SEPARATOR) {
            m_bar->addSeparator();
            continue;
        }
        QAction* a = AddCommand(m_bar, m_frame, b.id, QString(b.tip));
        a->setIcon(QIcon(QString(b.image)));
        a->setToolTip(QString(b.tip));
        m_bar->addAction(a);
    }
    return TRUE;
}

BOOL CStatusBar::Create(CFrameWnd* frame)
{
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    if (!window)
        return FALSE;
    // QMainWindow creates the status bar on the first request and returns the same one afterwards.
    m_bar = window->statusBar();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    if (!m_bar)
        return FALSE;
    // A negative count is treated as 0, and earlier pane texts are dropped.
    m_texts.assign(size_t(std::max(count, 0)), CString());
    // Pane 0 is the message area of the status bar and gets no label, so a count of 3 makes
    // "pane1" and "pane2". SetPaneText finds the labels again by these names.
    for (int i = 1; i < count; ++i) {
        auto* label = new QLabel(m_bar); // owned by the status bar
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        label->setProperty("velkoId", ids[i]);
        m_bar->addPermanentWidget(label);
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, const CString& text, BOOL)
{
    if (!m_bar || index < 0 || index >= int(m_texts.size()))
        return FALSE;
    // The text is kept here as well as shown, so GetPaneText returns what was last set even after
    // Qt has cleared or replaced the message in pane 0.
    m_texts[size_t(index)] = text;
    if (index == 0)
        m_bar->showMessage(text);
    else if (auto* label = m_bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(index)))
        label->setText(text);
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < int(m_texts.size()) ? m_texts[size_t(index)] : CString();
}
