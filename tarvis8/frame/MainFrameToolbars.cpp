// The buttons of the frame's toolbars: the commands each bar carries, the
// toolbar editor's additions and removals, and the button lists kept with
// the bar layout in the profile.
#include "frame/MainFrame.h"

#include "frame/MenuTables.h"
#include "framework/Profile.h"

#include <QAction>
#include <QStringList>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char16_t* const kButtonsSection = u"Tarvisco_BarState";

// The bar id is written in decimal: 0xE800 gives "Buttons59392".
CString ButtonsEntry(UINT barId)
{
    CString entry;
    entry.Format(u"Buttons%u", barId);
    return entry;
}

} // namespace

void CMainFrame::AddToolbarAction(QToolBar* bar, UINT id)
{
    if (id == 0) {
        bar->addSeparator();
        return;
    }
    QAction* a = bar->addAction(QString(menutables::CommandText(id)));
    a->setData(id);
    a->setToolTip(QString(menutables::CommandText(id)));
    // The click handler holds the frame only through this weak token, so a button that outlives
    // the frame does nothing instead of calling into a destroyed object.
    std::weak_ptr<const int> life = LifeToken();
    QObject::connect(a, &QAction::triggered, bar, [this, life, id] {
        if (!life.expired())
            SendMessage(WM_COMMAND, id, 0);
    });
    // A button added later looks like the bar's others.
    for (QAction* other : bar->actions())
        if (QWidget* button = other != a ? bar->widgetForAction(other) : nullptr)
            if (QWidget* added = bar->widgetForAction(a)) {
                added->setProperty("autoRaise", button->property("autoRaise"));
                break;
            }
}

// Each old action, separators included, is deleted before the new list goes in. The loop is
// unaffected by the removals because actions() returns a copy of the list.
void CMainFrame::SetToolbarButtons(QToolBar* bar, const std::vector<UINT>& buttons)
{
    for (QAction* a : bar->actions()) {
        bar->removeAction(a);
        delete a;
    }
    for (UINT id : buttons)
        AddToolbarAction(bar, id);
}

// Separators come back as 0, the same form SetToolbarButtons takes, so a list can be saved and
// restored unchanged. An unknown bar gives an empty list.
std::vector<UINT> CMainFrame::ToolbarButtons(UINT barId) const
{
    std::vector<UINT> ids;
    if (QToolBar* bar = GetToolBar(barId))
        for (QAction* a : bar->actions())
            ids.push_back(a->isSeparator() ? 0 : a->data().toUInt());
    return ids;
}

BOOL CMainFrame::AddToolbarButton(UINT barId, UINT command)
{
    QToolBar* bar = GetToolBar(barId);
    // An id without text is refused; that includes 0, so separators cannot be added this way.
    if (!bar || menutables::CommandText(command).IsEmpty())
        return FALSE;
    const std::vector<UINT> ids = ToolbarButtons(barId);
    // A bar carries a command once at most when buttons are added here, which lets
    // RemoveToolbarButton stop at its first match.
    if (std::find(ids.begin(), ids.end(), command) != ids.end())
        return FALSE;
    AddToolbarAction(bar, command);
    UpdateToolbars();
    return TRUE;
}

BOOL CMainFrame::RemoveToolbarButton(UINT barId, UINT command)
{
    QToolBar* bar = GetToolBar(barId);
    if (!bar || command == 0)
        return FALSE;
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && a->data().toUInt() == command) {
            bar->removeAction(a);
            a->deleteLater();
            return TRUE;
        }
    return FALSE;
}

void CMainFrame::SaveToolbarButtons()
{
    for (const menutables::ToolbarDef& def : menutables::DefaultToolbars()) {
        QStringList ids;
        // The file bar's default buttons are stored as "57600,0,32897,32965,0,33002".
        for (UINT id : ToolbarButtons(def.id))
            ids << QString::number(id);
        CProfile::WriteProfileString(CString(kButtonsSection), ButtonsEntry(def.id), CString(ids.join(u',')));
    }
}

void CMainFrame::LoadToolbarButtons()
{
    for (const menutables::ToolbarDef& def : menutables::DefaultToolbars()) {
        QToolBar* bar = GetToolBar(def.id);
        const QString saved = QString(CProfile::GetProfileString(CString(kButtonsSection), ButtonsEntry(def.id)));
        if (!bar || saved.isEmpty())
            continue;
        // Only commands the program has come back; an unreadable list
        // leaves the bar as it was made.
        std::vector<UINT> ids;
        // A part that is no number rejects the whole list, while a number without a command is
        // merely dropped: "57600,99999,33002" restores 57600 and 33002, but "57600,x" changes
        // nothing.
        bool good = true;
        for (const QString& part : saved.split(u',')) {
            bool ok = false;
            const UINT id = part.toUInt(&ok);
            good = good && ok;
            if (ok && (id == 0 || !menutables::CommandText(id).IsEmpty()))
                ids.push_back(id);
        }
        if (good)
            SetToolbarButtons(bar, ids);
    }
}
