#pragma once
// CCmdHazardGroundDlg: gives the mesh elements their analysis points, the
// ground models of the hazard map (0x8138). A left drag over the plan map
// gives the elements it covers the selected point, shown in the colour
// button; a right drag takes their point away; the button chooses another
// point. The dialog edits a copy of the elements that the map draws while
// it is open, writes it back on OK and, on OK and Cancel, gives the map the
// project's own elements again before its close message.
#include "dialogs/CommandDlg.h"
#include "stage/ExpButton.h"

#include <memory>

class CDrawInfo;
class CGroundAssignEdit;

class CCmdHazardGroundDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5031,
        WM_CLOSE_DLG = 0x8138,
        IDC_POINT = 1001,
        IDC_ASSIGNED = 1002,
        IDC_HELP = 1003,
        IDC_NEAR_HELP = 1004
    };
    explicit CCmdHazardGroundDlg(CWnd* parent = nullptr);
    ~CCmdHazardGroundDlg() override;

    // Shows the selected analysis point in the colour button again.
    void ShowSelAnalyze();
    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void LButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseMove(CDrawInfo* di, UINT flags, CPoint pt);

    CGroundAssignEdit& Edit() { return *m_edit; }
    CExpButton& PointButton() { return m_point; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnChoosePoint();
    void Release(CDrawInfo* di, CPoint pt, bool assign);
    void ShowAssigned();
    void Redraw();
    void GiveBack();

    std::unique_ptr<CGroundAssignEdit> m_edit;
    CExpButton m_point;
};
