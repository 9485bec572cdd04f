#pragma once
// CInputExtArbitDlg: the child page of the load page for an arbitrary
// deterrent force: what it adds to the resisting force ΣS and takes from the
// sliding force ΣT in the normal and the seismic state, and whether it acts
// on the head slice of the slip or at a given X.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

class CInputOverloadDlg;

class CInputExtArbitDlg : public CDialog
{
public:
    enum {
        IDD = 552,
        IDC_ACT_RESIST = 1527,
        IDC_ACT_SLIDE = 1528,
        IDC_NORMAL_TITLE = 1599,
        IDC_NORMAL_FS = 1600,
        IDC_NORMAL_S_LABEL = 1601,
        IDC_NORMAL_S = 1595,
        IDC_NORMAL_S_UNIT = 1602,
        IDC_NORMAL_LINE = 1603,
        IDC_NORMAL_T_LABEL = 1604,
        IDC_NORMAL_T = 1596,
        IDC_NORMAL_T_UNIT = 1605,
        IDC_SEISMIC_TITLE = 1606,
        IDC_SEISMIC_FS = 1607,
        IDC_SEISMIC_S_LABEL = 1608,
        IDC_SEISMIC_S = 1597,
        IDC_SEISMIC_S_UNIT = 1609,
        IDC_SEISMIC_LINE = 1610,
        IDC_SEISMIC_T_LABEL = 1611,
        IDC_SEISMIC_T = 1598,
        IDC_SEISMIC_T_UNIT = 1612,
        IDC_HEAD = 1619,
        IDC_AT_X = 1620,
        IDC_X_LABEL = 1614,
        IDC_X = 1618,
        IDC_X_UNIT = 1615,
        IDC_HINT = 1026,
    };

    CInputExtArbitDlg();
    ~CInputExtArbitDlg() override;

    void SetOwner(CInputOverloadDlg* owner) { m_pOwner = owner; }
    void SaveData();
    void LoadData();
    // The rows by the load's states, the fields by the checks, X by the
    // position choice.
    void UpdateEnabled();
    void SetSIUnit(int si);
    void InputPoint(double x);
    CV_Edit& Field(int id);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }

private:
    void OnActCheck(int id);
    void Changed();

    CInputOverloadDlg* m_pOwner = nullptr;
    // ΣS and ΣT in the normal state, then in the seismic state, and X.
    CV_Edit m_fields[5];
};
