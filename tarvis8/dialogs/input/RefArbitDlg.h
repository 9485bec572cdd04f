#pragma once
// CRefArbitDlg: the explanation of the arbitrary deterrent force, with a
// picture of where it acts and what it adds to the safety factor. Only
// shown.
#include "framework/ui/dialog/Dialog.h"

class CRefArbitDlg : public CDialog
{
public:
    enum { IDD = 554 };

    CRefArbitDlg();
    ~CRefArbitDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};
