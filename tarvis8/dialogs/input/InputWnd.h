#pragma once
// CInputWnd: the docking input-data window. Its five pages, one per shape
// kind (terrain, stratum lines, slip faces, water levels, loads), show the
// condition list's editable shape of their kind; the window keeps no data of
// its own. The main frame tells it which shape to show, hands it points
// picked with the mouse and forwards the point commands of its menus; the
// pages tell the main frame when data changed, the tab changed or a shape
// was renamed.
#include "framework/ui/doc/DockablePane.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class CIwBaseWnd;
class CInputBaseDlg;
class QTabWidget;

namespace arn {
class CDPoint;
} // namespace arn

class CInputWnd : public CDockablePane
{
public:
    static constexpr int kPages = 5;
    enum : UINT { WM_TAB_SELECTED = 0x41f };
    // The items of the pages' context menu (menu 110).
    struct MenuItem
    {
        UINT id;
        const char16_t* text;
    };
    static const std::vector<MenuItem>& ContextMenuItems();

    CInputWnd();
    ~CInputWnd() override;

    void SetSIUnit(int si);
    int GetSIUnit() const { return m_bSI; }
    void EnableInput(int enable);
    BOOL IsInputEnabled() const { return m_bEnabled; }
    // The picked point to the page in front; always 0.
    int InputPoint(const arn::CDPoint* point);
    void ShowEditableShape(int kind, int index);
    // Kind -1 every page, 0 to 4 that page.
    void ClearInput(int kind);
    // The page of the kind shows its shape again.
    void ShowShape(int kind);
    // The kind (0 to 4) of the page in front, -1 when none.
    int GetActivePageKind() const;
    int GetActiveKind() const { return GetActivePageKind(); }
    // Tab of a kind: slip faces and water levels change places.
    static int TabOfKind(int kind);
    // The grid row of the editable point on the page in front goes
    // (the gradient bar's "削除"); false when there is none.
    bool DeleteCurrentPoint();
    // Rows holding a point on the page of the kind.
    int GetRowCount(int kind) const;
    CIwBaseWnd* GetPage(int kind) const;
    CInputBaseDlg* GetGrid(int kind) const;
    void ActivateTab(int tab);
    QTabWidget* Tabs() const;
    // The width at which every page reads whole across (the load page's
    // dialog does not shrink with the window).
    int PreferredWidth() const;

    // The point commands of the frame, on the page in front.
    void InsertPoint();
    void DeletePoint();
    void CutPoints();
    void CopyPoints();
    void PastePoints();
    void EditPoints();

protected:
    int OnCreate() override;

private:
    void OnTabSelected(int tab);
    CInputBaseDlg* ActiveGrid() const;

    QPointer<QTabWidget> m_tabs;
    std::array<std::unique_ptr<CIwBaseWnd>, kPages> m_pages; // by kind
    int m_bSI = 1;
    BOOL m_bEnabled = 0;
    int m_nLastKind = -1;
    int m_nLastIndex = -1;
    bool m_bSwitching = false;
};
