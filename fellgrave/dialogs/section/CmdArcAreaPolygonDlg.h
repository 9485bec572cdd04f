#pragma once
// CCmdArcAreaPolygonDlg: the modeless "中心範囲の規制" in which the user
// enters the polygon that restricts the slip-circle centres of the chosen
// arc type of one side: vertices typed into a two-column grid or clicked on
// the section, with the grid's context menu. It edits the polygon in place,
// hides the range dialog while it is open and shows it again when it
// closes; Cancel puts the polygon back, and OK without a change closes as
// Cancel.
#include "dialogs/CommandDlg.h"
#include "dialogs/section/PointGrid.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/DPolyM.h"

class CCase;
class CCmdArcDlg;

class CCmdArcAreaPolygonDlg : public CCommandDlg
{
public:
    enum { IDD = 7023, WM_CLOSE_DLG = 0x81CB, IDC_GRID = 7196 };
    explicit CCmdArcAreaPolygonDlg(CWnd* parent = nullptr);
    ~CCmdArcAreaPolygonDlg() override;

    // The range dialog that asked for it, the active case and the arc-range
    // set; the polygon is the one of the setting the side now uses.
    void SetManageCore(CCmdArcDlg* host, CCase* activeCase, int arc);
    // A point clicked on the section into the active row.
    void SetCmdPos(double x, double y);
    // The polygon from the grid's rows.
    void ReadPolygon();
    // A command of the grid's context menu.
    void RunMenuCommand(UINT id);

    CSpread7& Grid() { return m_grid; }
    CDPolyM* Polygon() const { return m_pPolygon; }

protected:
    LPARAM GetCloseLParam() const override { return m_nArc; }
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint screen) override;

private:
    void ShowHost();

    CCmdArcDlg* m_pHost = nullptr;
    CCase* m_pCase = nullptr;
    CDPolyM* m_pPolygon = nullptr;
    int m_nArc = 0;
    CSpread7 m_grid;
    CPointGrid m_points {m_grid};
    CDPolyM m_backup;
};
