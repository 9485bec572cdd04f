#pragma once
// CSetSliceWidthDlg: the site's slice widths: whether a maximum width is in
// force and its value, and the distance below which slice edges merge.
// OK takes them over when they are numbers (a maximum greater than zero
// when it is in force, a merge distance not below zero); otherwise a
// message names the value and the dialog stays open.
#include "framework/ui/dialog/Dialog.h"

class CSetSliceWidthDlg : public CDialog
{
public:
    enum { IDD = 226, IDC_ENABLE = 1000, IDC_WIDTH = 1001, IDC_MINIMUM = 1002 };

    CSetSliceWidthDlg();
    ~CSetSliceWidthDlg() override;

    // The texts of the two values into the slice-width settings; false
    // with the message of the first bad value (nothing is changed then).
    static bool Apply(bool enable, const CString& width, const CString& minimum, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
