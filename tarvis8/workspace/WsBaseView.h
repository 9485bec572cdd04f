#pragma once
// CWsBaseView: a tab of the workspace window, a two-column tree (the item
// and its "状態") over the program's own images: item images from a strip,
// the check box of the item's state in the state column and the overlay
// mark composed onto the item image. The derived trees ask the main frame
// for every change of case data with messages; clicks and menus are plain
// members that run without a shown window.
#include "framework/String.h"
#include "framework/Types.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTreeWidget>

#include <memory>
#include <vector>

class CWnd;
class QWidget;

class CWsBaseView
{
public:
    // Where a click hit an item.
    enum Hit { kHitNothing = 0, kHitItem = 1, kHitStateBox = 2 };

    CWsBaseView();
    virtual ~CWsBaseView();
    CWsBaseView(const CWsBaseView&) = delete;
    CWsBaseView& operator=(const CWsBaseView&) = delete;

    // Makes the tree in the parent (or on its own without one) with the
    // column title, the image strip (20 x 20 images, magenta transparent)
    // and the colours: background, text, selected text, selected background.
    void CreateTree(QWidget* parent, const QString& title, const QString& strip, COLORREF back, COLORREF text,
        COLORREF selText, COLORREF selBack);
    QTreeWidget* Tree() const { return m_tree; }
    // The window that receives the tree's requests (the main frame).
    void SetTarget(CWnd* target) { m_pTarget = target; }
    CWnd* GetTarget() const { return m_pTarget; }

    void SetStateText(QTreeWidgetItem* item, const CString& text);
    CString GetStateText(QTreeWidgetItem* item) const;
    void SetOverlay(QTreeWidgetItem* item, int n);
    int GetOverlay(QTreeWidgetItem* item) const;
    // The check box: 0 none, 1 unchecked, 2 checked.
    void SetStateImage(QTreeWidgetItem* item, int state);
    int GetStateImage(QTreeWidgetItem* item) const;
    static int StateIndex(UINT bits);
    static int ToggledStateIndex(UINT bits);
    static int SiblingIndex(QTreeWidgetItem* item);
    QTreeWidgetItem* InsertTreeItem(int image, QTreeWidgetItem* parent, const CString& text);
    void SetImage(QTreeWidgetItem* item, int image);
    int GetImage(QTreeWidgetItem* item) const;
    // Folder images follow the expansion (closed 0, open 1).
    void OnItemExpanded(QTreeWidgetItem* item, bool expanded);
    QTreeWidgetItem* GetCurrentItem() const { return m_current; }
    void SetCurrentItem(QTreeWidgetItem* item) { m_current = item; }

protected:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    QIcon ItemIcon(int image, int overlay) const;
    virtual void OnClick(QTreeWidgetItem*, Hit) { }
    virtual void OnDoubleClick(QTreeWidgetItem*, Hit) { }
    virtual void OnContextMenu(QTreeWidgetItem*, const QPoint&) { }
    // A folder was opened or closed, by the user or by a rebuild; the
    // trees remember it for their next rebuild.
    virtual void OnFolderExpanded(QTreeWidgetItem*, bool) { }

    QTreeWidgetItem* m_current = nullptr;

private:
    std::unique_ptr<QTreeWidget> m_ownTree;
    QPointer<QTreeWidget> m_tree;
    std::vector<QPixmap> m_images;
    QPixmap m_overlay;
    QPixmap m_boxes[3];
    CWnd* m_pTarget = nullptr;
};
