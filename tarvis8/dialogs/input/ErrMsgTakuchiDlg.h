#pragma once
// CErrMsgTakuchiDlg: the notice shown instead of the residential-land
// calculation when a slip-face section takes its strength from a
// back-calculation, which that method cannot use: the strength must be
// changed on the input screen first. OK only.
#include "framework/ui/dialog/Dialog.h"

class CErrMsgTakuchiDlg : public CDialog
{
public:
    enum { IDD = 373, IDC_CHANGE = 1000, IDC_EXAMPLE = 1001, IDB_EXAMPLE = 374 };

    CErrMsgTakuchiDlg();
    ~CErrMsgTakuchiDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};
