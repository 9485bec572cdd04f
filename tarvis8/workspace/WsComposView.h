#pragma once
// CWsComposView: the case's components ("構成要素"): a folder per shape kind
// and under it one item per shape of the site with its state as the active
// case sees it: shown, hidden or active. Clicks and the menu ask the main
// frame to show, hide, edit, create and delete shapes; the frame rebuilds
// the tree after each change.
#include "workspace/WsBaseView.h"

#include <array>

class CMenu;

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CWsComposView : public CWsBaseView
{
public:
    enum : UINT { ID_SHOW = 32883, ID_DELETE = 32852, ID_GRADIENT = 32858 };
    static constexpr int kMenu = 102;

    CWsComposView();
    ~CWsComposView() override;

    void Create(QWidget* parent);
    void Rebuild(arn::CConditionList* cl, arn::CCase* c, bool inputScreen);
    void ResetFolders(bool placeholder);
    void AddShapeItem(int kind, const CString& name, int state, int active);
    // focus: the tree takes the focus too (not when another window chose
    // the shape).
    void SelectShapeItem(int kind, int index, bool focus = true);
    void RenameShapeItem(const CString& name, int kind, int index);
    void OnShow();
    void OnDelete();
    // The tree's menu for the item (null: none): popup 0 of menu 102 with
    // the entries of the item's kind.
    std::unique_ptr<CMenu> MakeContextMenu(QTreeWidgetItem* item);

    // The folder of a kind and the kind of an item (-1 for none).
    QTreeWidgetItem* Folder(int kind) const { return kind >= 0 && kind < 6 ? m_folders[size_t(kind)] : nullptr; }
    int KindOf(QTreeWidgetItem* item) const;
    bool IsFolder(QTreeWidgetItem* item) const;
    QTreeWidgetItem* Item(int kind, int index) const;
    // 2 expanded, 1 collapsed: what the next rebuild gives the folder.
    int FolderState(int kind) const { return m_expand[size_t(kind)]; }
    // The items the tree lists under a kind's folder.
    int ItemCount(int kind) const { return kind >= 0 && kind < 6 ? m_counts[size_t(kind)] : 0; }
    // The active case is the input screen (what a state-box click may change).
    void SetInputScreen(bool on, bool hasCase);

    void OnClick(QTreeWidgetItem* item, Hit hit) override;
    void OnContextMenu(QTreeWidgetItem* item, const QPoint& at) override;
    void OnFolderExpanded(QTreeWidgetItem* item, bool expanded) override;

private:
    QTreeWidgetItem* AddItem(int kind, const CString& text, int state, bool active, bool select);
    void ToggleShown(QTreeWidgetItem* item);

    QTreeWidgetItem* m_root = nullptr;
    std::array<QTreeWidgetItem*, 6> m_folders {};
    std::array<int, 6> m_counts {};
    std::array<int, 6> m_expand {2, 2, 2, 2, 2, 2};
    bool m_bInputScreen = false;
    bool m_bHasCase = false;
};
