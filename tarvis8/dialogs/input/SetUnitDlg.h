#pragma once
// CSetUnitDlg: the unit system of the site, SI (kN) or the gravitational
// system (tf). OK sets the unit filter itself; the precision settings come
// with the input dialogs.
#include "framework/ui/dialog/Dialog.h"

class CSetUnitDlg : public CDialog
{
public:
    enum { IDD = 209, IDC_SI = 1200, IDC_TF = 1201 };

    CSetUnitDlg();
    ~CSetUnitDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
