#pragma once
// CSetCalcConditionDlg: the calculation conditions of the open site, the
// same controls as the new-site conditions without their reset: N − U
// below zero, the water line above the ground (shown, not changeable), h
// of the back-calculated C, γw, and the Newmark method's gal of Kh = 1.0
// and Ky below zero. It reads the program-wide settings when it opens and
// writes them only on OK, after asking when N − U is kept as it is.
#include "app/AppSystemData.h"
#include "dialogs/shell/AppSystemDlg.h"

class CSetCalcConditionDlg : public CAppSystemDlg
{
public:
    enum { IDD = 245, IDC_NO_U_OVER_GROUND = 1561 };

    CSetCalcConditionDlg();
    ~CSetCalcConditionDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CAppSystemData m_data;
};
