#pragma once
// CCmdLiquidPlaceDlg: the modeless list "解析地点" of the project's analysis
// points. It edits a working copy, which the core draws and prints while
// the dialog is open; OK writes it back, numbers the points by their places
// and carries the hazard data's references over to the new order. It
// closes with 0x80CA (1 OK, 2 Cancel) to its owner.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stage/ExpButton.h"

class CDrawInfo;

class CCmdLiquidPlaceDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5007,
        WM_CLOSE_DLG = 0x80CA,
        IDC_GRID = 5010,
        IDC_ADD = 5011,
        IDC_INSERT = 5012,
        IDC_DELETE = 5013,
        IDC_UP = 5014,
        IDC_DOWN = 5015,
        IDC_COPY = 5016,
        IDC_MOUSE = 5052,
        IDC_PRINT = 5137,
        IDC_LOAD = 5155,
        IDC_SAVE = 5156,
        IDC_BORING_READ = 5192,
        IDC_HELP = 5279,
        ID_CHECK_ON = 33010,
        ID_CHECK_OFF = 33011,
    };
    explicit CCmdLiquidPlaceDlg(CWnd* parent = nullptr);
    ~CCmdLiquidPlaceDlg() override;

    void SetManageCore(CManageCore* core);
    // Map clicks are not taken here: the mouse-input box only switches the
    // view to the hazard map.
    void LButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("LButtonDown", pt.x, pt.y); }

    CSpread7& Grid() { return m_grid; }
    CPrmAnalyzeArray& WorkingCopy() { return m_points; }
    // The context menu of the grid at a screen point: shown for a selection
    // of exactly column 1 or 2 (true then).
    bool ShowCheckMenu(CPoint screen);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* wnd, CPoint pt) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSizing(UINT edge, CRect* rect) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void RefreshGrid();
    void SetRowData(long row);
    void GetRowData(long row);
    void GetRows(long first, long last);
    void UpdateButtons(long first, long last);
    void UpdateButtonsForSelection();
    void SelectionRows(long& first, long& last);
    void Redraw();
    CPrmAnapack* NewPoint(int index);

    void OnAdd();
    void OnInsert();
    void OnCopy();
    void OnDelete();
    void OnMove(int step);
    void OnMouseInput();
    void OnReadBoring();
    void OnLoad();
    void OnSave();
    void OnPrint();
    void OnSetCheck(int value);
    void OnCellChange(long col, long row);
    void OnCellClick(long col, long row);
    void OnKeyDown(short& key, short shift);
    void CloseWith(WPARAM result);

    CPrmAnalyzeArray m_points;
    int m_nNextID = 0;
    int m_nMouseInput = 0;
    int m_nOldCount = 0;
    bool m_bPasting = false;
    bool m_bSizing = false;
    bool m_bResized = false;
    CResizeManage m_resize;
    CSpread7 m_grid;
    CExpButton m_help;
};
