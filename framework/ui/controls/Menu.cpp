/*
 * Keeps a menu as a plain tree of items and turns it into a Qt menu only while it is shown.
 * Builders registered by id fill a menu in LoadMenu; the item methods then change flags or entries
 * in the tree. TrackPopupMenu hands the tree to the installed handler, or to RunQtPopup when there
 * is none, and gets back a command id, where 0 means no choice. The handler and the builder table
 * are shared by all menus of the process.
 */
#include "framework/ui/controls/Menu.h"

#include <algorithm>

#include "framework/Rect.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <map>

namespace {

CMenu::PopupHandler& ThePopupHandler()
{
    static CMenu::PopupHandler h;
    return h;
}

// A function-local static is built on first use, so Register also works from the constructor of
// another static object, whatever the order of initialization.
std::map<UINT, CMenu::Builder>& Registry()
{
    static std::map<UINT, CMenu::Builder> r;
    return r;
}

// Copies the items in order and calls itself for each sub-menu. The QMenu made by addMenu belongs
// to its parent menu, so the whole tree goes when RunQtPopup's local menu does.
void Fill(QMenu& qmenu, const CMenu& menu)
{
    for (const CMenu::Item& item : menu.Items()) {
        if (item.flags & MF_SEPARATOR) {
            qmenu.addSeparator();
        } else if (item.popup) {
            QMenu* sub = qmenu.addMenu(QString(item.text));
            Fill(*sub, *item.popup);
        } else {
            QAction* a = qmenu.addAction(item.text);
            // RunQtPopup reads the chosen command back from this data, so an action without it
            // would count as 0, no choice.
            a->setData(item.id);
            a->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            a->setCheckable((item.flags & MF_CHECKED) != 0);
            a->setChecked((item.flags & MF_CHECKED) != 0);
        }
    }
}

UINT RunQtPopup(const CMenu& menu, int x, int y)
{
    QMenu qmenu;
    Fill(qmenu, menu);
    QAction* chosen = qmenu.exec(QPoint(x, y));
    return chosen ? chosen->data().toUInt() : 0;
}

} // namespace

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

// An empty handler brings Qt's menu back. The handler returned is the one before, so a caller can
// put it back when it is done.
CMenu::PopupHandler CMenu::SetPopupHandler(PopupHandler handler)
{
    PopupHandler old = ThePopupHandler();
    ThePopupHandler() = std::move(handler);
    return old;
}

void CMenu::Register(UINT id, Builder builder) { Registry()[id] = std::move(builder); }

BOOL CMenu::CreatePopupMenu()
{
    m_items.clear();
    m_created = true;
    return TRUE;
}

// An unknown id returns FALSE and leaves the items as they were. A known one clears them before
// the builder runs, so loading twice doesn't double the entries.
BOOL CMenu::LoadMenu(UINT id)
{
    auto it = Registry().find(id);
    if (it == Registry().end())
        return FALSE;
    CreatePopupMenu();
    it->second(*this);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    const bool had = m_created;
    m_items.clear();
    m_created = false;
    return had ? TRUE : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const CString& text)
{
    Item item;
    item.flags = flags;
    item.id = UINT(id);
    item.text = text;
    m_items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT idOrPosition, UINT flags, UINT_PTR id, const CString& text)
{
    size_t at = m_items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: with 3 items, UINT(-1) becomes 3.
        at = std::min<size_t>(idOrPosition, m_items.size());
    } else {
        // One past the append position marks "not found", so the test after the loop can tell a
        // missing command from a valid place.
        at = m_items.size() + 1;
        for (size_t i = 0; i < m_items.size(); ++i)
            if (!m_items[i].popup && m_items[i].id == idOrPosition) {
                at = i;
                break;
            }
        if (at > m_items.size())
            return FALSE;
    }
    Item item;
    // MF_BYPOSITION says how to read the first argument and is no state of the item, so it isn't
    // stored.
    item.flags = flags & ~UINT(MF_BYPOSITION);
    item.id = UINT(id);
    item.text = text;
    m_items.insert(m_items.begin() + long(at), std::move(item));
    return TRUE;
}

CMenu* CMenu::AppendPopup(const CString& text)
{
    Item item;
    item.flags = MF_POPUP;
    item.text = text;
    item.popup = std::make_unique<CMenu>();
    item.popup->CreatePopupMenu();
    m_items.push_back(std::move(item));
    // The sub-menu lives on the heap, so this pointer stays good when m_items grows; it ends when
    // the item is deleted or the menu is cleared.
    return m_items.back().popup.get();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(position)].popup.get();
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= int(m_items.size()))
        return UINT(-1);
    const Item& item = m_items[size_t(position)];
    return item.popup ? UINT(-1) : item.id;
}

// By position only this menu's own items count; by command the search goes depth first through the
// sub-menus and the first match wins. The pointer leads into a vector, so use it before items are
// added or removed.
CMenu::Item* CMenu::Find(UINT idOrPosition, UINT flags)
{
    if (flags & MF_BYPOSITION)
        return idOrPosition < m_items.size() ? &m_items[idOrPosition] : nullptr;
    for (Item& item : m_items) {
        if (!item.popup && item.id == idOrPosition && !(item.flags & MF_SEPARATOR))
            return &item;
        if (item.popup)
            if (Item* inner = item.popup->Find(idOrPosition, flags))
                return inner;
    }
    return nullptr;
}

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT flags)
{
    Item* item = Find(idOrPosition, flags);
    if (!item)
        return UINT(-1);
    const UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
    // Changes just the two enable bits: flags 0x9 (grayed and checked) with MF_ENABLED becomes
    // 0x8, and the return value is 0x1.
    item->flags = (item->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::CheckMenuItem(UINT idOrPosition, UINT flags)
{
    Item* item = Find(idOrPosition, flags);
    if (!item)
        return UINT(-1);
    const UINT old = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~UINT(MF_CHECKED)) | (flags & MF_CHECKED);
    return old;
}

// Unlike Find, this looks only at the menu's own items, so a command inside a sub-menu must be
// deleted through GetSubMenu. Deleting a sub-menu's item by position destroys that sub-menu too.
BOOL CMenu::DeleteMenu(UINT idOrPosition, UINT flags)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool match
            = (flags & MF_BYPOSITION) ? i == idOrPosition : (!m_items[i].popup && m_items[i].id == idOrPosition);
        if (match) {
            m_items.erase(m_items.begin() + long(i));
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const CRect*)
{
    const UINT id = ThePopupHandler() ? ThePopupHandler()(*this, x, y) : RunQtPopup(*this, x, y);
    // TPM_RETURNCMD comes first, so the caller gets the id and no WM_COMMAND is posted, whatever
    // wnd is.
    if (flags & TPM_RETURNCMD)
        return BOOL(id);
    if (id == 0)
        return FALSE;
    if (wnd && !(flags & TPM_NONOTIFY))
        wnd->PostMessage(WM_COMMAND, id, 0);
    return TRUE;
}
