#pragma once
// CSetSliceWidthDlg: the site's maximum slice width (applied to circular
// slip faces) and whether it is in force. The width field is enabled only
// while the check box is on; OK stores both, but never a blank width, even
// with the check box off.
#include "framework/ui/dialog/Dialog.h"

class CSetSliceWidthDlg : public CDialog
{
public:
    enum { IDD = 243, IDC_ENABLE = 1218, IDC_WIDTH = 1219 };

    CSetSliceWidthDlg();
    ~CSetSliceWidthDlg() override;

    // The check box and the width's text into the slice-width settings;
    // false with the message when the width is blank or not a number from
    // 0.1 to 999.999 (nothing is changed then).
    static bool Apply(bool enable, const CString& width, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void EnableWidth();
};
