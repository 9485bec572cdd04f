#pragma once
// CProgressDlg: the small modeless notice shown while the Word report is
// written; it has nothing to answer and goes when the export returns.
#include "framework/ui/dialog/Dialog.h"

class CProgressDlg : public CDialog
{
public:
    enum { IDD = 449, IDC_TEXT = 1000 };

    CProgressDlg();
    ~CProgressDlg() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
};
