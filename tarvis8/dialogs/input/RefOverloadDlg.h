#pragma once
// CRefOverloadDlg: the explanation of the load kinds, one picture each:
// the distributed load, the concentrated load in its four directions and
// the arbitrary deterrent force. Only shown.
#include "framework/ui/dialog/Dialog.h"

class CRefOverloadDlg : public CDialog
{
public:
    enum { IDD = 364 };

    CRefOverloadDlg();
    ~CRefOverloadDlg() override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};
