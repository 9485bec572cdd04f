#pragma once
// CCmdEditChildDlg: a page of the shape editor that edits one line of the
// active case's section as rows of points: the ground line (kind 0), one
// of the named strata boundary lines chosen in its list (kind 1), or the
// water line (kind 2). Every change goes into the case's line at once and
// the case view is redrawn; the editor puts the section back on Cancel.
#include "dialogs/section/PointGrid.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

class CCase;
class CDPolyM;
class CDialogTemplate;
class CManageCore;

// The top rows of a page that edits a named list: its label and the list
// of names, then "追加", "変更" and "削除".
void LayoutNamedListRow(CDialogTemplate& t, int labelId, const CString& label, int listId);

class CCmdEditChildDlg : public CDialog
{
public:
    enum {
        IDD = 6001,
        IDC_NAMES = 6103,
        IDC_NAMES_LABEL = 6104,
        IDC_GRID = 6106,
        IDC_ADD = 6123,
        IDC_DELETE = 6124,
        IDC_RENAME = 6125,
        IDC_SLOPE = 6155,
    };
    enum { KIND_GROUND = 0, KIND_STRATA = 1, KIND_WATER = 2 };

    explicit CCmdEditChildDlg(CWnd* parent = nullptr);
    ~CCmdEditChildDlg() override;

    void SetManageCore(CManageCore* core);
    // The page lets go of the case before the editor puts the case's
    // section back: nothing it does later reaches the case.
    void ReleaseCase();
    // Shows the controls of the kind; the grid's top edge goes to 60.
    void SetKind(int kind);
    int GetKind() const { return m_kind; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    void SetGridColors(COLORREF text, COLORREF back);
    // Read-only: the grid is locked and coloured, "補助" hidden.
    void ApplyLock();
    // Strata page: the list shows the boundary names, the first selected.
    void RefreshBoundaryList();
    // The grid's height follows the page's.
    void LayoutGrid();

    // The line the page edits now (none: a strata page without lines).
    CDPolyM* GetCurrentLine() const;
    int GetCurrentIndex() const { return m_nIndex; }
    // The first boundary line (none: -1) becomes current; the grid shows it.
    void SelectFirstBoundary();
    void LoadGrid();
    void SaveGrid();
    void UpdateSelection();
    void SetCmdPos(double x, double y, bool shift);
    void GetNeighborPoints(CDPointM& prev, CDPointM& next) const;
    void DeleteActiveRow();
    // A command of the grid's context menu (menu 3030).
    void RunMenuCommand(UINT id);

    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // A page never closes: OK and Cancel do nothing.
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;

private:
    bool HasBoundaries() const;
    bool IsDuplicate(const CString& name) const;
    void Redraw() const;
    void OnAdd();
    void OnRename();
    void OnDelete();
    void OnNameChosen();
    void OnSlope();
    void OnKeyDown(short& key);

    CManageCore* m_pManageCore = nullptr;
    CCase* m_pCase = nullptr;
    int m_kind = KIND_GROUND;
    int m_nIndex = -1;
    bool m_bReadOnly = false;
    CSpread7 m_grid;
    CPointGrid m_points {m_grid};
    CComboBox m_names;
};
