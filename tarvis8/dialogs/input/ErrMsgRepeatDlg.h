#pragma once
// CErrMsgRepeatDlg: the notice shown instead of a calculation whose case
// has an arbitrary deterrent force among its loads: the case-registration
// command must set every such load to be left out first. The opener names
// the calculation in the caption. OK only.
#include "framework/ui/dialog/Dialog.h"

class CErrMsgRepeatDlg : public CDialog
{
public:
    enum { IDD = 555, IDC_CHANGE = 1000, IDC_EXAMPLE = 1001, IDB_EXAMPLE = 382 };

    CErrMsgRepeatDlg();
    ~CErrMsgRepeatDlg() override;

    // A non-empty caption replaces the template's when the notice opens.
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    const CString& GetCaption() const { return m_strCaption; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    CString m_strCaption;
};
