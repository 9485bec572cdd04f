/*
 * Lists the repeated-arc settings in four folders, marks those the active case uses and carries
 * the user's changes back. Rebuild fills three folders from the repeat list and the fourth from
 * the strata of the active terrain, and asks the arc case which entries are set. Toggling sends
 * messages to the frame, while renaming and deleting change the repeat list directly. Two
 * numberings meet here: items store the tree index, lists and messages use the list kind, and
 * ListKind and TreeIndex convert. An item's place in its folder serves as its list index, so items
 * must stay in list order.
 */
#include "workspace/WsRepeatedArcView.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "doc/ARNwinDoc.h"
#include "doc/RepeatSettingEdit.h"
#include "doc/Site.h"
#include "dialogs/input/InputTreeDataDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/Menu.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "view/ARNwinView.h"
#include "workspace/WsComposView.h"

#include <QTreeWidget>

#include <optional>

namespace {

// In the order of the tree index, which differs from that of the list kinds.
const char16_t* const kFolderNames[4] = {u"中心範囲", u"通過線", u"不通過線", u"不通過層"};
const char16_t* const kSet = u"【設定】";
const char16_t* const kUnset = u"【未設定】";
// The root gets the folder flag but no tree index, so TreeIndexOf gives -1 for it.
enum Role { kTreeIndexRole = Qt::UserRole + 20, kFolderRole };

} // namespace

CWsRepeatedArcView::CWsRepeatedArcView() = default;

CWsRepeatedArcView::~CWsRepeatedArcView() = default;

void CWsRepeatedArcView::Create(QWidget* parent)
{
    // A COLORREF holds red in its low byte, so the last argument, 255, makes the background of a
    // selected item pure red.
    CreateTree(parent, QStringLiteral("繰り返し円弧"), QStringLiteral(":/tarvis8/FOLDERS_ARC.png"), RGB(220, 255, 220),
        RGB(0, 0, 0), RGB(255, 255, 255), 255);
    ResetFolders();
}

// This table and the one in TreeIndex are inverses and must be changed together. A pass line has
// tree index 1 and list kind 3, and TreeIndex(3) leads back to 1.
int CWsRepeatedArcView::ListKind(int treeIndex)
{
    static const int kinds[4] = {0, 3, 1, 2};
    return treeIndex >= 0 && treeIndex < 4 ? kinds[treeIndex] : -1;
}

int CWsRepeatedArcView::TreeIndex(int listKind)
{
    static const int tree[4] = {0, 2, 3, 1};
    return listKind >= 0 && listKind < 4 ? tree[listKind] : -1;
}

int CWsRepeatedArcView::TreeIndexOf(QTreeWidgetItem* item) const
{
    // An unset role would read as 0, the centre ranges, so isValid has to tell the two apart.
    return item && item->data(0, kTreeIndexRole).isValid() ? item->data(0, kTreeIndexRole).toInt() : -1;
}

bool CWsRepeatedArcView::IsFolder(QTreeWidgetItem* item) const { return item && item->data(0, kFolderRole).toBool(); }

// The state is kept by tree index and not by pointer, so it outlives the items that a rebuild
// deletes.
void CWsRepeatedArcView::OnFolderExpanded(QTreeWidgetItem* item, bool expanded)
{
    for (size_t t = 0; t < m_folders.size(); ++t)
        if (item && m_folders[t] == item)
            m_expand[t] = expanded ? 2 : 1;
}

// Shows the counts it finds and does not zero them. Rebuild therefore clears m_counts first;
// otherwise the empty folders would show old numbers and AddItem would count on from them.
void CWsRepeatedArcView::ResetFolders()
{
    if (!Tree())
        return;
    Tree()->clear();
    // clear() deletes the items, and OnToggle looks at m_current first, so a stale pointer here
    // would be followed.
    m_current = nullptr;
    m_root = InsertTreeItem(0, nullptr, CString(u"繰り返し円弧"));
    m_root->setData(0, kFolderRole, true);
    for (int t = 0; t < 4; ++t) {
        QTreeWidgetItem* f = InsertTreeItem(0, m_root, CString(kFolderNames[t]));
        f->setData(0, kTreeIndexRole, t);
        f->setData(0, kFolderRole, true);
        SetStateText(f, CString(QString::number(m_counts[size_t(t)])));
        m_folders[size_t(t)] = f;
    }
    m_root->setExpanded(true);
}

QTreeWidgetItem* CWsRepeatedArcView::AddItem(int treeIndex, const CString& label, int type, bool set)
{
    QTreeWidgetItem* folder = Folder(treeIndex);
    if (!folder)
        return nullptr;
    static const int images[4] = {4, 9, 10, 11};
    ++m_counts[size_t(treeIndex)];
    SetStateText(folder, CString(QString::number(m_counts[size_t(treeIndex)])));
    // A centre range takes image 4 plus its type, so type 2 shows image 6; type 5 would already
    // reach 9, the image of the pass lines. The type has no effect in the other folders.
    QTreeWidgetItem* item = InsertTreeItem(treeIndex == 0 ? 4 + type : images[treeIndex], folder, label);
    item->setData(0, kTreeIndexRole, treeIndex);
    SetStateText(item, CString(set ? kSet : kUnset));
    if (set)
        SetOverlay(item, 1);
    return item;
}

void CWsRepeatedArcView::Rebuild(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase)
{
    m_counts.fill(0);
    ResetFolders();
    // The terrain of the last rebuild may be gone.
    if (arn::CRepeatList* repeat = GetRepeatList())
        repeat->SetTopographPtr(nullptr);
    if (!Tree() || !cl || !c || !arcCase)
        return;
    arn::CRepeatList* repeat = GetRepeatList();
    // List kind 2 is absent because the no-pass layers come from the terrain further down. The
    // order of the kinds here does not affect the tree, since AddItem picks the folder.
    if (repeat)
        for (const int kind : {0, 1, 3}) {
            const std::vector<arn::CArcSet*> sets = repeat->GetRepeatArray(kind);
            for (size_t j = 0; j < sets.size(); ++j)
                AddItem(TreeIndex(kind), sets[j]->GetName(), kind == 0 ? sets[j]->WhatKind() : 0,
                    arcCase->IsActive(kind, int(j)));
        }
    // The cast relies on kind 0 being the terrain. With no active terrain the layer folder stays
    // empty and the list's terrain pointer stays null.
    const auto* terrain = static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    const COwnArray<arn::CSpStratum>* polys = terrain ? terrain->GetPolyArray() : nullptr;
    if (repeat)
        repeat->SetTopographPtr(polys ? terrain : nullptr);
    for (int k = 0; polys && k < polys->GetSize(); ++k) {
        // A stratum whose property is not found is labelled by its number from 1, so k = 0 gives
        // 地層 1. The test for set uses k itself, with list kind 2 for tree index 3.
        CString label = polys->GetAt(k)->GetPropString(0, *cl);
        if (cl->GetStratumProp(polys->GetAt(k)->GetPropIndex()) == nullptr)
            label.Format(u"地層 %d", k + 1);
        AddItem(3, label, 0, arcCase->IsActive(2, k));
    }
    for (int t = 0; t < 4; ++t)
        m_folders[size_t(t)]->setExpanded(m_expand[size_t(t)] == 2);
    Tree()->viewport()->update();
}

QTreeWidgetItem* CWsRepeatedArcView::Selected() const { return Tree() ? Tree()->currentItem() : nullptr; }

void CWsRepeatedArcView::OnToggle()
{
    // A click or the context menu sets m_current, which then decides; without it the tree's
    // current item is taken.
    QTreeWidgetItem* item = m_current ? m_current : Selected();
    if (!item || IsFolder(item))
        return;
    const int t = TreeIndexOf(item);
    const int kind = ListKind(t);
    // Centre ranges work like radio buttons: the other items lose their marks here, and only the
    // chosen one is sent to the frame.
    if (t == 0)
        for (int i = 0; i < m_folders[0]->childCount(); ++i)
            if (QTreeWidgetItem* other = m_folders[0]->child(i); other != item) {
                SetOverlay(other, 0);
                SetStateText(other, CString(kUnset));
            }
    const int index = SiblingIndex(item);
    // The test of t keeps a set centre range set: toggling it again takes the other branch and
    // sends WM_ARC_ACTIVE once more. In the other folders a set item becomes unset.
    if (GetOverlay(item) == 1 && t != 0) {
        SetOverlay(item, 0);
        SetStateText(item, CString(kUnset));
        Send(CMainFrame::WM_ARC_INACTIVE, WPARAM(kind), index);
    } else {
        SetOverlay(item, 1);
        SetStateText(item, CString(kSet));
        Send(CMainFrame::WM_ARC_ACTIVE, WPARAM(kind), index);
    }
}

void CWsRepeatedArcView::OnClick(QTreeWidgetItem* item, Hit hit)
{
    m_current = item;
    // A hit on the item and one on the state box count alike. A folder only becomes m_current.
    if (item && !IsFolder(item) && hit != kHitNothing)
        OnToggle();
}

void CWsRepeatedArcView::OnDoubleClick(QTreeWidgetItem* item, Hit hit)
{
    OnClick(item, hit);
    if (item && !IsFolder(item) && hit == kHitItem && TreeIndexOf(item) != 3)
        ShowSetDlg(item);
}

void CWsRepeatedArcView::ShowSetDlg(QTreeWidgetItem* item)
{
    arn::CRepeatList* repeat = GetRepeatList();
    arn::CConditionList* cl = GetConditionList();
    if (!repeat)
        return;
    CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr;
    CARNwinDoc* doc = frame ? frame->GetActiveCaseDoc() : nullptr;
    const int kind = ListKind(TreeIndexOf(item));
    const int index = SiblingIndex(item);
    std::optional<CRepeatSettingEdit> edit;
    // The document can be non-null only when the frame is, so the frame needs no test of its own.
    // The edit is built before the dialog opens, while the set still has its old values.
    if (cl && doc) {
        std::vector<CARNwinDoc*> docs;
        frame->GetCaseDocArray(docs, 1);
        std::vector<CSiteCase*> cases;
        for (CARNwinDoc* d : docs)
            cases.push_back(&d->Data());
        edit.emplace(*repeat, *cl, kind, index, std::move(cases));
    }
    // Any result but 1 ends here, with the site unmarked and the views left as they are.
    if (repeat->ShowSetDlg(kind, index) != 1)
        return;
    // Handed to Finish as a callback. It asks whether old calculation results may be erased, and
    // true means yes.
    const auto ask = [] {
        return AfxMessageBox(CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？"),
                   MB_YESNO | MB_ICONQUESTION)
            == IDYES;
    };
    // A declined question leaves the site unmarked. Without a condition list or an active case
    // document there is no edit, and an accepted dialog goes straight on to the mark.
    if (edit && edit->Finish(doc->Data(), ask) == CRepeatSettingEdit::kDeclined)
        return;
    SetGenbaModified(TRUE);
    if (frame) {
        frame->UpdateWorkspace();
        frame->RedrawAllViews();
    }
}

void CWsRepeatedArcView::OnEdit()
{
    QTreeWidgetItem* item = Selected();
    if (!item || IsFolder(item))
        return;
    // The layers come from the terrain and not from the repeat list, so their editing is passed to
    // the active case view as a command.
    if (TreeIndexOf(item) != 3) {
        ShowSetDlg(item);
    } else {
        CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr;
        if (CARNwinView* view = frame ? frame->GetActiveCaseView() : nullptr)
            view->SendMessage(WM_COMMAND, CARNwinView::ID_NOT_PASS_STRATA, 0);
    }
}

void CWsRepeatedArcView::OnRename()
{
    QTreeWidgetItem* item = Selected();
    if (!item || IsFolder(item))
        return;
    CInputTreeDataDlg dlg;
    dlg.SetName(CString(item->text(0)));
    // An emptied name keeps the old one.
    if (dlg.DoModal() != IDOK || dlg.GetName().IsEmpty())
        return;
    SetGenbaModified(TRUE);
    // No rebuild follows a rename, so the label is written here and the name in the list
    // separately, by kind and index.
    item->setText(0, QString(dlg.GetName()));
    Tree()->setFocus();
    if (arn::CRepeatList* repeat = GetRepeatList())
        repeat->RenameRepSet(ListKind(TreeIndexOf(item)), SiblingIndex(item), dlg.GetName());
}

void CWsRepeatedArcView::OnDelete()
{
    QTreeWidgetItem* item = Selected();
    if (!item || IsFolder(item) || TreeIndexOf(item) == 3)
        return;
    if (AfxMessageBox(CString(u"削除してよろしいですか？"), MB_ICONWARNING | MB_OKCANCEL) != IDOK)
        return;
    SetGenbaModified(TRUE);
    // Both values are read before UpdateWorkspace, because rebuilding the tree deletes the item.
    const int kind = ListKind(TreeIndexOf(item));
    const int index = SiblingIndex(item);
    if (arn::CRepeatList* repeat = GetRepeatList())
        repeat->DeleteRepSet(kind, index);
    CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr;
    if (frame) {
        std::vector<arn::CArcCase*> arcs;
        frame->GetArcCaseArray(arcs, 1);
        // Arc cases refer to sets by kind and index, as IsActive in Rebuild shows, so a set taken
        // from the list must be taken from them too. This comes before UpdateWorkspace, so that
        // the rebuild reads both after the removal.
        for (arn::CArcCase* a : arcs)
            a->Remove(kind, index);
        frame->UpdateWorkspace();
        frame->RedrawAllViews();
    }
}

void CWsRepeatedArcView::NewCentreRange()
{
    if (Tree()) {
        Tree()->setCurrentItem(m_folders[0]);
        Tree()->setFocus();
    }
    CInputTreeDataDlg2 dlg;
    if (dlg.DoModal() != IDOK)
        return;
    SetGenbaModified(TRUE);
    // An emptied name keeps the one proposed.
    CString name = dlg.GetName();
    // Counted before the new set is added: with two sets in the list the name becomes 中心範囲 3, and
    // without a list 中心範囲 1.
    if (name.IsEmpty())
        name.Format(u"中心範囲 %d", int(GetRepeatList() ? GetRepeatList()->GetRepeatArray(0).size() : 0) + 1);
    AddItem(0, name, dlg.GetRadiusSpecType(), false);
    SetImage(m_folders[0], 1);
    // The new set, or -1 for a type the list refuses.
    const LRESULT added = Send(CMainFrame::WM_ADD_REPEAT_ITEM, 0, dlg.GetRadiusSpecType());
    // An answer of 0 becomes a null pointer and is passed over like -1. Any other value is taken
    // as the address of the new set, which is still to be named.
    auto* set = added != -1 ? reinterpret_cast<arn::CArcSet*>(added) : nullptr;
    if (set) {
        set->SetName(name);
        // The frame rebuilt the trees before the set had its name.
        if (CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr)
            frame->UpdateWorkspace();
    }
    if (GetTarget())
        GetTarget()->SendMessage(WM_COMMAND, CMainFrame::ID_REDRAW_ALL, 0);
}

// Takes a list kind, not a tree index. Unlike for a new centre range, no item is added here and
// the answer is not used.
void CWsRepeatedArcView::NewLine(int kind)
{
    Send(CMainFrame::WM_ADD_REPEAT_ITEM, WPARAM(kind), 0);
    if (GetTarget())
        GetTarget()->SendMessage(WM_COMMAND, CMainFrame::ID_REDRAW_ALL, 0);
}

// Starts from a copy of popup 1: 新規－中心範囲, separator, 【設定】, 編集, ﾃﾞｰﾀ名変更, separator, 削除. The
// removals by position rely on this order. The root has no tree index and gets no menu.
std::unique_ptr<CMenu> CWsRepeatedArcView::MakeContextMenu(QTreeWidgetItem* item)
{
    const int t = TreeIndexOf(item);
    if (t < 0)
        return nullptr;
    const bool folder = IsFolder(item);
    CMenu all;
    if (!all.LoadMenu(CWsComposView::kMenu) || !all.GetSubMenu(1))
        return nullptr;
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    for (const CMenu::Item& entry : all.GetSubMenu(1)->Items())
        menu->AppendMenu(entry.flags, entry.id, entry.text);
    const auto remove = [&](UINT id) { menu->RemoveMenu(id, MF_BYCOMMAND); };
    const auto removeSeparators = [&] {
        // Runs backwards, so that a removal does not shift the entries still to be looked at.
        for (int i = menu->GetMenuItemCount() - 1; i >= 0; --i)
            if (menu->Items()[size_t(i)].flags & MF_SEPARATOR)
                menu->RemoveMenu(UINT(i), MF_BYPOSITION);
    };
    // The centre-range entry at the top gives way to two entries for lines, the first of them
    // chosen by t.
    if (t == 1 || t == 2) {
        menu->RemoveMenu(0, MF_BYPOSITION);
        menu->InsertMenu(
            0, MF_BYPOSITION, t == 1 ? 33051 : 32872, CString(t == 1 ? u"新規－通過線" : u"新規－不通過線"));
        menu->InsertMenu(1, MF_BYPOSITION, 33078, CString(u"通過・不通過線の設定"));
    }
    if (t == 3) {
        // The first removal moves the separator to position 0, so the second takes that one out. A
        // layer keeps 【設定】 and 編集, while the folder's menu ends up empty, which OnContextMenu
        // tests for.
        menu->RemoveMenu(0, MF_BYPOSITION);
        menu->RemoveMenu(0, MF_BYPOSITION);
        remove(ID_DELETE);
        remove(ID_RENAME);
        removeSeparators();
        if (folder) {
            remove(ID_TOGGLE);
            remove(ID_EDIT);
        }
    } else if (folder) {
        // What creates new settings stays: 新規－中心範囲 for the centre ranges, the two line entries for
        // the line folders.
        remove(ID_TOGGLE);
        remove(ID_EDIT);
        remove(ID_RENAME);
        remove(ID_DELETE);
        removeSeparators();
    }
    if (QTreeWidgetItem* current = Selected(); current && GetOverlay(current) == 1)
        menu->CheckMenuItem(ID_TOGGLE, MF_CHECKED);
    return menu;
}

void CWsRepeatedArcView::OnContextMenu(QTreeWidgetItem* item, const QPoint& at)
{
    // Set before the menu opens, so that 【設定】 toggles the item under the menu. Editing, renaming
    // and deleting use the tree's current item.
    m_current = item;
    std::unique_ptr<CMenu> menu = MakeContextMenu(item);
    if (!menu || menu->GetMenuItemCount() == 0)
        return;
    const UINT id = UINT(menu->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x(), at.y(), GetTarget()));
    switch (id) {
    case ID_TOGGLE:
        OnToggle();
        break;
    case ID_EDIT:
        OnEdit();
        break;
    case ID_RENAME:
        OnRename();
        break;
    case ID_DELETE:
        OnDelete();
        break;
    case ID_NEW_RANGE:
        NewCentreRange();
        break;
    // The ids of the line entries end up here and go to the target as WM_COMMAND; 0 means that
    // nothing was chosen.
    default:
        if (id && GetTarget())
            GetTarget()->SendMessage(WM_COMMAND, id, 0);
        break;
    }
}
