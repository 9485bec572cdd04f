#pragma once
// CCmdFlAreaDlg: the modeless "FL値境界設定" (0x81CD) that edits the FL
// boundaries of the active case, typed into a one-column grid or clicked on
// the section, with sorting, boundaries at the terrain's vertices, the
// clipboard text and the grid's context menu. The case's FL division is
// edited in place; Cancel puts the section back as it was at opening, and
// OK without a change closes as Cancel.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/FlBoundaryGrid.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/DragResize.h"
#include "stage/ExpButton.h"

#include <memory>

class CCase;
class CPrmSection;

class CCmdFlAreaDlg : public CCommandDlg
{
public:
    enum {
        IDD = 7051,
        WM_CLOSE_DLG = 0x81CD,
        IDC_SORT = 1301,
        IDC_SPLIT = 1236,
        IDC_GRID = 6106,
        IDC_COPY = 6101,
        IDC_MOUSE = 6124,
    };
    explicit CCmdFlAreaDlg(CWnd* parent = nullptr);
    ~CCmdFlAreaDlg() override;

    void SetManageCore(CManageCore* core);
    // A point clicked on the section; with check set, only while the mouse
    // input box is ticked.
    void SetCmdPos(double x, double y, int shift, int check);
    CSpread7& Grid() { return m_grid; }
    CFlBoundaryGrid& Boundaries() { return m_boundaries; }
    // The grid's context-menu commands (menu 3030).
    void RunMenuCommand(UINT id);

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
    void HighlightAndRedraw();
    void OnSort();
    void OnSplit();
    void OnCopy();
    void OnMouse();

    CCase* m_pCase = nullptr;
    std::unique_ptr<CPrmSection> m_pBackup;
    CSpread7 m_grid;
    CFlBoundaryGrid m_boundaries {m_grid};
    CExpButton m_copy;
    CToolTipCtrl m_tip;
    CDragResize m_resize;
};
