#pragma once
// CInputExtOverloadSubDlg: the child page of the load page for distributed
// and concentrated loads: the range or acting point, the intensities, the
// direction of a concentrated load, whether the load enters the resisting
// and the sliding force, and the slope-frame weight assistance.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"
#include "outside/ui/vcontrols/V_Label.h"

class CInputOverloadDlg;

class CInputExtOverloadSubDlg : public CDialog
{
public:
    enum {
        IDD = 551,
        IDC_ADD_RESIST = 1527,
        IDC_ADD_SLIDE = 1528,
        IDC_VERTICAL = 1523,
        IDC_TO_RIGHT = 1524,
        IDC_TO_LEFT = 1525,
        IDC_GIVEN_ANGLE = 1526,
        IDC_ANGLE = 1309,
        IDC_X_LABEL = 1530,
        IDC_X_SEP = 1531,
        IDC_X_UNIT = 1532,
        IDC_Q_LABEL = 1533,
        IDC_Q_SEP = 1534,
        IDC_Q_LINE_UNIT = 1535,
        IDC_X1 = 1306,
        IDC_X2 = 1307,
        IDC_Q1 = 1308,
        IDC_Q2 = 1310,
        IDC_Q_UNIT = 1359,
        IDC_WAKU = 1025,
        IDC_WAKU_NOTE = 1577,
        IDC_HINT = 1026,
    };

    CInputExtOverloadSubDlg();
    ~CInputExtOverloadSubDlg() override;

    void SetOwner(CInputOverloadDlg* owner) { m_pOwner = owner; }
    // The fields into the load, the load laid on the ground, a redraw.
    void SaveData();
    // The fields from the load (emptied and disabled without one).
    void LoadData();
    // The labels and enabled controls of a load kind (0 distributed, 1
    // concentrated).
    void SetLabels(int kind);
    void SetSIUnit(int si);
    void InputPoint(double x);
    // True while the next picked point goes to X1.
    bool IsTargetX1() const { return m_bTargetX1 != 0; }
    // The slope-frame weight assistance for the load.
    void OnFrameWeight();
    CV_Edit& Field(int id);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }

private:
    void EnableAngle();
    void OnAddCheck(int id);
    int Direction() const;

    CInputOverloadDlg* m_pOwner = nullptr;
    int m_bTargetX1 = 1;
    int m_nLabelKind = 0; // the kind the labels were set for
    // X1, X2, q1, q2, angle.
    CV_Edit m_fields[5];
    CV_Label m_unit;
};
