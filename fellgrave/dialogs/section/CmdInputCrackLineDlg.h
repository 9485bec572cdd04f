#pragma once
// CCmdInputCrackLineDlg: the modeless "亀裂深さライン入力" that edits the
// crack-depth line of the active case's section as a point grid, typed or
// clicked on the section (Shift snaps to the ground and boundary lines),
// with row reversal, the clipboard text and the grid's context menu. The
// line is edited in place; Cancel puts the whole section back as it was at
// opening, and OK without a change closes as Cancel (0x81D7 to the main
// window, 1 or 2).
#include "dialogs/CommandDlg.h"
#include "dialogs/section/PointGrid.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/DragResize.h"
#include "stage/ExpButton.h"

#include <memory>

class CCase;
class CDPolyM;
class CPrmSection;

class CCmdInputCrackLineDlg : public CCommandDlg
{
public:
    enum {
        IDD = 157,
        WM_CLOSE_DLG = 0x81D7,
        IDC_REVERSE = 1289,
        IDC_GRID = 3138,
        IDC_COPY = 3119,
        IDC_MOUSE = 1081,
    };
    explicit CCmdInputCrackLineDlg(CWnd* parent = nullptr);
    ~CCmdInputCrackLineDlg() override;

    // The core, its active case, and the case's crack-depth line as the
    // edited line and the section's edit target.
    void SetManageCore(CManageCore* core);
    // A point clicked on the section into the active row (shift snaps).
    void SetCmdPos(double x, double y, int shift);
    void GetNeighborPoints(CDPointM& prev, CDPointM& next) const { m_points.GetNeighborPoints(prev, next); }
    // The grid's context-menu commands (menu 3030).
    void RunMenuCommand(UINT id);
    CSpread7& Grid() { return m_grid; }
    CPointGrid& Points() { return m_points; }

    // The clipboard text of the "CP" button: a title, the column names and
    // one line per point with three decimals.
    static CString CrackLineText(const CDPolyM& line);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    void Redraw();
    void OnReverse();
    void OnCopy();
    void OnMouse();

    CCase* m_pCase = nullptr;
    CDPolyM* m_pLine = nullptr;
    std::unique_ptr<CPrmSection> m_pBackup;
    CSpread7 m_grid;
    CPointGrid m_points {m_grid};
    CExpButton m_reverse;
    CExpButton m_copy;
    CToolTipCtrl m_tip;
    CDragResize m_resize;
};
