#pragma once
// CErrMsgTakuchiDlg: tells that the slip surface of the case takes its
// strength from a back-calculation, which the residential-land method
// cannot use: the strength must be changed on the input screen first.
// Shows an example of the slip-surface strength input. OK only.
#include "framework/ui/dialog/Dialog.h"

class CErrMsgTakuchiDlg : public CDialog
{
public:
    enum { IDD = 373, IDC_CHANGE = 1000, IDC_EXAMPLE = 1001 };

    CErrMsgTakuchiDlg();
    ~CErrMsgTakuchiDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};
