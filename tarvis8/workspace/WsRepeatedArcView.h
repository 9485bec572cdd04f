#pragma once
// CWsRepeatedArcView: the repeated-arc settings ("円弧すべり") of the site
// that the active case's arc settings may use: centre ranges, pass lines,
// no-pass lines and the no-pass layers (the strata of the case's terrain),
// each marked "【設定】" when the case uses it. Marking, renaming, deleting
// and new centre ranges and lines go through here; the main frame carries out the
// case-side changes and rebuilds the tree.
#include "workspace/WsBaseView.h"

#include <array>

class CMenu;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
} // namespace arn

class CWsRepeatedArcView : public CWsBaseView
{
public:
    enum : UINT { ID_NEW_RANGE = 32870, ID_TOGGLE = 32922, ID_EDIT = 33013, ID_RENAME = 32924, ID_DELETE = 32869 };

    CWsRepeatedArcView();
    ~CWsRepeatedArcView() override;

    void Create(QWidget* parent);
    void Rebuild(arn::CConditionList* cl, arn::CCase* c, arn::CArcCase* arcCase);
    void ResetFolders();
    void NewCentreRange();
    // A new pass line (list kind 3) or no-pass line (1), whose points the
    // next clicks in the case view give.
    void NewPassLine() { NewLine(3); }
    void NewNoPassLine() { NewLine(1); }
    void OnToggle();
    void OnEdit();
    void OnRename();
    void OnDelete();
    std::unique_ptr<CMenu> MakeContextMenu(QTreeWidgetItem* item);

    // Tree index <-> list kind.
    static int ListKind(int treeIndex);
    static int TreeIndex(int listKind);
    QTreeWidgetItem* Folder(int treeIndex) const
    {
        return treeIndex >= 0 && treeIndex < 4 ? m_folders[size_t(treeIndex)] : nullptr;
    }
    // The tree index of an item's folder (of a folder itself); -1 none.
    int TreeIndexOf(QTreeWidgetItem* item) const;
    bool IsFolder(QTreeWidgetItem* item) const;
    // 2 expanded, 1 collapsed: what the next rebuild gives the folder.
    int FolderState(int treeIndex) const { return m_expand[size_t(treeIndex)]; }

    void OnClick(QTreeWidgetItem* item, Hit hit) override;
    void OnDoubleClick(QTreeWidgetItem* item, Hit hit) override;
    void OnContextMenu(QTreeWidgetItem* item, const QPoint& at) override;
    void OnFolderExpanded(QTreeWidgetItem* item, bool expanded) override;

private:
    void NewLine(int kind);
    // The setting dialog of the item's setting; a change marks the site.
    void ShowSetDlg(QTreeWidgetItem* item);
    QTreeWidgetItem* AddItem(int treeIndex, const CString& label, int type, bool set);
    QTreeWidgetItem* Selected() const;

    QTreeWidgetItem* m_root = nullptr;
    std::array<QTreeWidgetItem*, 4> m_folders {};
    std::array<int, 4> m_counts {};
    std::array<int, 4> m_expand {2, 2, 2, 2};
};
