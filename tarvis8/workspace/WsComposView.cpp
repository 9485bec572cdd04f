/*
 * Fills a component tree from the site's shape list and turns clicks and menu choices into
 * messages for the main frame. Rebuild empties the tree through ResetFolders, adds the shapes
 * through AddItem, reports their visibility to the frame, then restores the folders' expansion and
 * the selection. The shape kind, 0 to 5, is the shared key: it indexes folders, counts, expansion
 * states, names and command ids, and is stored on the items for KindOf to read back. The frame is
 * told of a shape by its kind and its place in the folder, so items must follow the order of the
 * shape list.
 */
#include "workspace/WsComposView.h"

#include "app/SiteState.h"
#include "dialogs/input/InputTreeDataDlg.h"
#include "frame/CaseState.h"
#include "frame/MainFrame.h"
#include "framework/ui/controls/Menu.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <QTreeWidget>

namespace {

// Indexed by shape kind, as are kCreateTexts and kCreateIds, so the three arrays must keep the
// same order: kind 3 is すべり面 and is created with command 32862.
const char16_t* const kFolderNames[6] = {u"地形", u"地層線", u"水位", u"すべり面", u"荷重", u"ボーリング"};
const char16_t* const kCreateTexts[6] = {u"新規作成－地形", u"新規作成－地層線", u"新規作成－水位",
    u"新規作成－すべり面", u"新規作成－荷重", u"ボーリング入力"};
const UINT kCreateIds[6] = {32859, 32860, 32864, 32862, 32863, 32925};
const char16_t* const kShown = u"【表示】";
const char16_t* const kHidden = u"【非表示】";
const char16_t* const kActive = u"【ｱｸﾃｨﾌﾞ】";

// Stored in column 0. The root carries the folder flag and kind -1, a folder the flag and its
// kind, a shape item the kind alone.
enum Role { kKindRole = Qt::UserRole + 10, kFolderRole };

// The order of the popups matters: this view copies popup 0 and CWsRepeatedArcView copies popup 1.
// The order of the entries matters too, because both views remove some of them by position.
void BuildTreeMenus(CMenu& menu)
{
    CMenu* compos = menu.AppendPopup(CString(u"構成要素"));
    compos->AppendMenu(MF_SEPARATOR);
    compos->AppendMenu(MF_STRING, CWsComposView::ID_SHOW, CString(u"表示"));
    compos->AppendMenu(MF_SEPARATOR);
    compos->AppendMenu(MF_STRING, CWsComposView::ID_GRADIENT, CString(u"勾配入力..."));
    compos->AppendMenu(MF_STRING, CWsComposView::ID_DELETE, CString(u"削除"));
    CMenu* arc = menu.AppendPopup(CString(u"円弧すべり"));
    arc->AppendMenu(MF_STRING, 32870, CString(u"新規－中心範囲の設定..."));
    arc->AppendMenu(MF_SEPARATOR);
    arc->AppendMenu(MF_STRING, 32922, CString(u"【設定】 にする"));
    arc->AppendMenu(MF_STRING, 33013, CString(u"編集..."));
    arc->AppendMenu(MF_STRING, 32924, CString(u"ﾃﾞｰﾀ名変更..."));
    arc->AppendMenu(MF_SEPARATOR);
    arc->AppendMenu(MF_STRING, 32869, CString(u"削除"));
}

// The registration is a side effect of initialising this constant, so LoadMenu(kMenu) needs no
// set-up call from a view.
const bool g_menuRegistered = [] {
    CMenu::Register(CWsComposView::kMenu, BuildTreeMenus);
    return true;
}();

// Takes out the first separator still in the menu; nothing when none is.
void RemoveFirstSeparator(CMenu& menu)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.Items()[size_t(i)].flags & MF_SEPARATOR) {
            // Removing an entry shifts the later ones, so the loop ends here; a caller that wants
            // two separators gone calls twice.
            menu.RemoveMenu(UINT(i), MF_BYPOSITION);
            return;
        }
}

} // namespace

CWsComposView::CWsComposView() = default;

CWsComposView::~CWsComposView() = default;

void CWsComposView::Create(QWidget* parent)
{
    // A COLORREF holds blue in its high byte, so 0xFF0000 is pure blue, used for the text and for
    // the background of a selected item.
    CreateTree(parent, QStringLiteral("構成要素"), QStringLiteral(":/tarvis8/FOLDERS_COMPOS.png"), RGB(220, 220, 255),
        0xFF0000, RGB(255, 255, 255), 0xFF0000);
    ResetFolders(true);
}

int CWsComposView::KindOf(QTreeWidgetItem* item) const
{
    // Missing data would read as 0 through toInt, and 0 is a real kind (地形), hence the isValid
    // test.
    return item && item->data(0, kKindRole).isValid() ? item->data(0, kKindRole).toInt() : -1;
}

bool CWsComposView::IsFolder(QTreeWidgetItem* item) const { return item && item->data(0, kFolderRole).toBool(); }

// The root is not in m_folders, so its state is not remembered; ResetFolders opens it itself.
void CWsComposView::OnFolderExpanded(QTreeWidgetItem* item, bool expanded)
{
    for (size_t kind = 0; kind < m_folders.size(); ++kind)
        if (item && m_folders[kind] == item)
            m_expand[kind] = expanded ? 2 : 1;
}

void CWsComposView::SetInputScreen(bool on, bool hasCase)
{
    m_bInputScreen = on;
    m_bHasCase = hasCase;
}

// Leaves m_expand alone, so that Rebuild can give the new folders the expansion of the old ones.
void CWsComposView::ResetFolders(bool placeholder)
{
    m_counts.fill(0);
    if (!Tree())
        return;
    Tree()->clear();
    // clear() deletes the items, so the remembered one would dangle. The folder pointers are
    // replaced just below.
    m_current = nullptr;
    const auto folder = [this](QTreeWidgetItem* parent, const char16_t* name, int kind) {
        QTreeWidgetItem* f = InsertTreeItem(0, parent, CString(name));
        f->setData(0, kKindRole, kind);
        f->setData(0, kFolderRole, true);
        return f;
    };
    // Folders 1 and 5 stand beside the root at the top level, the other four under it in the order
    // 地形, すべり面, 水位, 荷重. This is not the order of the kinds, so look a folder up in m_folders and
    // not by its position.
    m_root = folder(nullptr, u"構成", -1);
    m_folders[1] = folder(nullptr, kFolderNames[1], 1);
    m_folders[5] = folder(nullptr, kFolderNames[5], 5);
    for (int kind : {0, 3, 2, 4})
        m_folders[size_t(kind)] = folder(m_root, kFolderNames[kind], kind);
    for (int kind = 0; kind < 6; ++kind)
        SetStateText(m_folders[size_t(kind)], CString(QString::number(0)));
    if (placeholder) {
        // AddItem counts this item, so the folder of kind 0 reads 1. Folder(1) answers the nested
        // folder made next.
        AddItem(0, CString(u"現地形"), 2, false, false);
        m_folders[1] = folder(m_folders[0], kFolderNames[1], 1);
        SetStateText(m_folders[1], CString(QString::number(0)));
    }
    m_root->setExpanded(true);
}

// Kind 1 gets no check box and reads as shown whatever the state says. An active shape keeps its
// box, but the active text takes the place of shown or hidden. The result is null when the kind
// has no folder.
QTreeWidgetItem* CWsComposView::AddItem(int kind, const CString& text, int state, bool active, bool select)
{
    QTreeWidgetItem* folder = Folder(kind);
    if (!folder)
        return nullptr;
    // The images of the kinds start at 4, so a water level (kind 2) takes image 6.
    QTreeWidgetItem* item = InsertTreeItem(4 + kind, folder, text);
    item->setData(0, kKindRole, kind);
    if (kind != 1)
        SetStateImage(item, state);
    ++m_counts[size_t(kind)];
    SetStateText(folder, CString(QString::number(m_counts[size_t(kind)])));
    if (kind == 1) {
        SetStateText(item, CString(kShown));
    } else if (active) {
        SetStateText(item, CString(kActive));
        SetOverlay(item, 1);
    } else {
        SetStateText(item, CString(state == 2 ? kShown : kHidden));
    }
    if (select)
        Tree()->setCurrentItem(item);
    return item;
}

void CWsComposView::Rebuild(arn::CConditionList* cl, arn::CCase* c, bool inputScreen)
{
    SetInputScreen(inputScreen, c != nullptr);
    ResetFolders(false);
    if (!Tree())
        return;
    if (cl && c) {
        for (int kind = 0; kind < 6; ++kind)
            for (int j = 0; j < cl->GetShapeSize(kind); ++j) {
                const arn::CShape* shape = cl->GetShape(kind, j);
                if (!shape)
                    continue;
                if (kind == 1) {
                    AddItem(1, shape->GetName(), 0, false, false);
                    Send(CMainFrame::WM_HIDE_SHAPE, 1, j);
                    continue;
                }
                const bool shown = c->IsVisible(kind, j);
                // On the input screen no shape is marked active, and kind 5 is left out on the
                // other screens as well; such items read just shown or hidden.
                const bool active = !inputScreen && kind != 5 && casestate::IsActive(*c, kind, j);
                AddItem(kind, shape->GetName(), shown ? 2 : 1, active, false);
                Send(shown ? CMainFrame::WM_SHOW_SHAPE : CMainFrame::WM_HIDE_SHAPE, WPARAM(kind), j);
            }
        Tree()->viewport()->update();
    }
    for (int kind = 0; kind < 6; ++kind)
        if (QTreeWidgetItem* f = Folder(kind))
            f->setExpanded(m_expand[size_t(kind)] == 2);
    if (cl)
        SelectShapeItem(cl->GetEditableType(), cl->GetEditableIndex(-1));
}

QTreeWidgetItem* CWsComposView::Item(int kind, int index) const
{
    QTreeWidgetItem* folder = Folder(kind);
    if (!folder)
        return nullptr;
    // The stratum-line folder of the placeholder sits among the items.
    int n = 0;
    for (int i = 0; i < folder->childCount(); ++i) {
        QTreeWidgetItem* child = folder->child(i);
        if (IsFolder(child))
            continue;
        // A negative index counts as 0 and finds the first shape item. With the children item,
        // folder, item, index 1 gives the third child.
        if (n == std::max(index, 0))
            return child;
        ++n;
    }
    return nullptr;
}

// A kind without a folder or an index past the last item leaves the selection as it was.
void CWsComposView::SelectShapeItem(int kind, int index, bool focus)
{
    QTreeWidgetItem* item = Item(kind, index);
    if (!item || !Tree())
        return;
    Tree()->setCurrentItem(item);
    if (focus)
        Tree()->setFocus();
}

// An empty name opens the name dialog; a given name is taken as it is, and the site is then not
// marked as modified here. A cancelled dialog adds nothing, but m_current is the folder by then.
void CWsComposView::AddShapeItem(int kind, const CString& name, int state, int active)
{
    QTreeWidgetItem* folder = Folder(kind);
    if (!folder)
        return;
    m_current = folder;
    CString text = name;
    if (text.IsEmpty()) {
        CInputTreeDataDlg dlg;
        dlg.SetDefaultName(0, kind);
        const CString proposed = dlg.GetName();
        if (dlg.DoModal() != IDOK)
            return;
        // An emptied name keeps the one proposed.
        text = dlg.GetName().IsEmpty() ? proposed : dlg.GetName();
        SetGenbaModified(TRUE);
    }
    const bool isActive = kind != 1 && kind != 5 && active;
    QTreeWidgetItem* item = AddItem(kind, text, kind == 1 ? 0 : state, isActive, false);
    SetImage(folder, 1);
    folder->setExpanded(true);
    // AddItem has already raised the count, so the count less one is the index of the new shape: 3
    // for the fourth one.
    Send(CMainFrame::WM_SET_EDITABLE, WPARAM(kind), m_counts[size_t(kind)] - 1);
    if (item && Tree()) {
        Tree()->setCurrentItem(item);
        Tree()->setFocus();
    }
}

// Changes the label in the tree only; the shape's own name is not written here. When no item is
// found, the site is not marked either.
void CWsComposView::RenameShapeItem(const CString& name, int kind, int index)
{
    if (QTreeWidgetItem* item = Item(kind, index)) {
        item->setText(0, QString(name));
        SetGenbaModified(TRUE);
    }
}

// An active shape cannot be hidden. It is known by its text, since its box may look like that of a
// shown one. Otherwise state 2 becomes 1 and any other state becomes 2, and the box, the text and
// the message all follow that value.
void CWsComposView::ToggleShown(QTreeWidgetItem* item)
{
    if (!item || GetStateText(item) == CString(kActive))
        return;
    const int kind = KindOf(item);
    const int index = SiblingIndex(item);
    const int state = GetStateImage(item) == 2 ? 1 : 2;
    SetStateImage(item, state);
    SetStateText(item, CString(state == 1 ? kHidden : kShown));
    Send(state == 1 ? CMainFrame::WM_HIDE_SHAPE : CMainFrame::WM_SHOW_SHAPE, WPARAM(kind), index);
}

void CWsComposView::OnClick(QTreeWidgetItem* item, Hit hit)
{
    m_current = item;
    if (!item || IsFolder(item))
        return;
    const int kind = KindOf(item);
    if (hit == kHitStateBox) {
        if (kind == 1)
            return;
        // Without a case, or away from the input screen, the box works for boreholes (kind 5)
        // only.
        if ((!m_bHasCase || !m_bInputScreen) && kind != 5)
            return;
        ToggleShown(item);
        return;
    }
    if (hit == kHitItem && kind >= 0 && kind <= 4)
        Send(CMainFrame::WM_SET_EDITABLE, WPARAM(kind), SiblingIndex(item));
}

// Works on the tree's current item and not on m_current. ToggleShown turns an active shape away.
void CWsComposView::OnShow()
{
    QTreeWidgetItem* item = Tree() ? Tree()->currentItem() : nullptr;
    if (!item || IsFolder(item) || KindOf(item) == 1)
        return;
    ToggleShown(item);
    Tree()->setCurrentItem(item);
}

// Only asks the frame; the item stays until the tree is rebuilt.
void CWsComposView::OnDelete()
{
    QTreeWidgetItem* item = Tree() ? Tree()->currentItem() : nullptr;
    if (item && !IsFolder(item) && KindOf(item) >= 0)
        Send(CMainFrame::WM_DELETE_SHAPE, WPARAM(KindOf(item)), SiblingIndex(item));
}

// Copies popup 0 whole and then cuts it down by kind and by folder or item. The copy starts as
// separator, 表示, separator, 勾配入力, 削除. Null and the root have kind -1 and get no menu.
std::unique_ptr<CMenu> CWsComposView::MakeContextMenu(QTreeWidgetItem* item)
{
    const int kind = KindOf(item);
    if (kind < 0)
        return nullptr;
    const bool folder = IsFolder(item);
    CMenu all;
    if (!all.LoadMenu(kMenu) || !all.GetSubMenu(0))
        return nullptr;
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    for (const CMenu::Item& entry : all.GetSubMenu(0)->Items())
        menu->AppendMenu(entry.flags, entry.id, entry.text);
    if (!m_bHasCase || !m_bInputScreen) {
        RemoveFirstSeparator(*menu);
        RemoveFirstSeparator(*menu);
    }
    menu->InsertMenu(0, MF_BYPOSITION | MF_STRING, kCreateIds[kind], CString(kCreateTexts[kind]));
    const auto remove = [&](UINT id) { menu->RemoveMenu(id, MF_BYCOMMAND); };
    switch (kind) {
    case 0:
        // On the input screen the folder keeps 新規作成, one separator and 勾配入力. Elsewhere both
        // separators are already gone and the last call does nothing.
        if (folder) {
            remove(ID_SHOW);
            remove(ID_DELETE);
            RemoveFirstSeparator(*menu);
        }
        break;
    case 1:
        // On the input screen a stratum line keeps 新規作成, a separator and 削除. The folder is left
        // with 新規作成 alone.
        remove(ID_GRADIENT);
        remove(ID_SHOW);
        RemoveFirstSeparator(*menu);
        if (folder) {
            remove(ID_DELETE);
            RemoveFirstSeparator(*menu);
        }
        break;
    case 5:
        for (int i = 0; i < 3 && menu->GetMenuItemCount() > 0; ++i)
            menu->RemoveMenu(UINT(menu->GetMenuItemCount() - 1), MF_BYPOSITION);
        if (folder) {
            remove(ID_SHOW);
            remove(ID_DELETE);
            RemoveFirstSeparator(*menu);
        }
        break;
    default:
        // A folder of these kinds loses all but 新規作成, so both separators have to go as well.
        remove(ID_GRADIENT);
        if (folder) {
            remove(ID_SHOW);
            remove(ID_DELETE);
            RemoveFirstSeparator(*menu);
            RemoveFirstSeparator(*menu);
        }
        break;
    }
    // The check mark is read from the tree's current item, because that is the one OnShow toggles.
    if (QTreeWidgetItem* current = Tree() ? Tree()->currentItem() : nullptr)
        if (!IsFolder(current) && GetStateImage(current) == 2)
            menu->CheckMenuItem(ID_SHOW, MF_CHECKED);
    return menu;
}

void CWsComposView::OnContextMenu(QTreeWidgetItem* item, const QPoint& at)
{
    if (item && !IsFolder(item))
        Send(CMainFrame::WM_SET_EDITABLE, WPARAM(KindOf(item)), SiblingIndex(item));
    std::unique_ptr<CMenu> menu = MakeContextMenu(item);
    if (!menu)
        return;
    // TPM_RETURNCMD makes the call return the chosen id, or 0 for no choice. 表示 and 削除 are handled
    // here; the rest, such as 勾配入力 and 新規作成, goes to the target as WM_COMMAND.
    const UINT id = UINT(menu->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x(), at.y(), GetTarget()));
    if (id == ID_SHOW)
        OnShow();
    else if (id == ID_DELETE)
        OnDelete();
    else if (id && GetTarget())
        GetTarget()->SendMessage(WM_COMMAND, id, 0);
}
