#pragma once
// CErrMsgRepeatDlg: tells that the case's loads hold an arbitrary restraining
// force, which the case-registration command must take out before the
// calculation named in the caption. OK only.
#include "framework/ui/dialog/Dialog.h"

class CErrMsgRepeatDlg : public CDialog
{
public:
    enum { IDD = 555, IDC_TEXT = 1000 };

    CErrMsgRepeatDlg();
    ~CErrMsgRepeatDlg() override;

    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    CString m_strTitle = CString(u"入力確認：繰り返し円弧計算");
};
