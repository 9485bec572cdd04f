#pragma once
// CCmdArcPasslineDlg: the modeless "通過線" (mode 0) or "不通過線" (mode 1)
// in which the user draws the lines a slip must cross, or must not cross,
// on one side of an arc-range set: a list chooses the line, a grid holds
// its vertices, clicks on the section enter them (Shift snaps to the
// section), and the view emphasises the line and the vertex under edit.
// It edits the side's line set in place and hides the range dialog while
// it is open; Cancel puts the set back, and OK without a change closes as
// Cancel. Only taller: the grid grows with the height.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/ArcLineForm.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/ArcNotLine.h"

class CCase;
class CCmdArcDlg;
class CPrmArc;

class CCmdArcPasslineDlg : public CCommandDlg
{
public:
    enum {
        IDD = 7012,
        WM_CLOSE_PASS = 0x81C7,
        WM_CLOSE_NOTPASS = 0x81C9,
        IDC_COLOR = 7167,
        IDC_POINTS = 7166,
        IDC_LINE_LABEL = 1542,
        IDC_LINES = 1543,
        IDC_ADD = 1544,
        IDC_DELETE = 1545,
        IDC_ALL_PASS = 1541,
        IDC_NONE_NOTE = 1546,
        IDC_MOUSE_NOTE = 1547,
        IDC_SHIFT_NOTE = 1507,
    };
    explicit CCmdArcPasslineDlg(CWnd* parent = nullptr);
    ~CCmdArcPasslineDlg() override;

    // The case, the range dialog that hosts it, the arc-range set and the
    // mode (0 pass lines, 1 not-pass lines); the side is the one the range
    // dialog shows.
    void SetManageCore(CCase* activeCase, CCmdArcDlg* host, int arc, int mode);
    int GetMode() const { return m_nMode; }
    // A point clicked on the section (Shift: the nearest section vertex).
    void SetCmdPos(double x, double y, int shift);
    // The vertices before and after the active row, for the rubber band.
    void GetNeighborPoints(CDPointM& before, CDPointM& after) const;
    // A command of the points grid's context menu.
    void RunMenuCommand(UINT id);

    CArcNotLine* Lines() const { return m_pLines; }
    CArcLineForm& Form() { return m_form; }
    CSpread7& PointsGrid() { return m_points; }
    CSpread7& ColorGrid() { return m_color; }
    CComboBox& LineList() { return m_list; }

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }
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
    void ReadDialog();
    void FillList();
    void EnableLines();
    void OnSelectLine();
    void OnAdd();
    void OnDelete();
    void OnColor();
    void ShowColor();
    void Finish(bool ok);

    CSpread7 m_color;
    CSpread7 m_points;
    CComboBox m_list;
    CCmdArcDlg* m_pHost = nullptr;
    CCase* m_pCase = nullptr;
    CPrmArc* m_pArc = nullptr;
    int m_nSide = 0;
    int m_nArc = 0;
    CResizeManage m_resize;
    bool m_bSuspended = false;
    bool m_bResized = false;
    bool m_bInitialising = true;
    int m_nMode = 0;
    CArcNotLine* m_pLines = nullptr;
    CArcNotLine m_backup;
    CArcLineForm m_form {m_points};
};
