#pragma once
// CSubProgressDlg: the modeless "計算中" window of a long calculation: two
// text lines, a bar and a cancel button. The calculation reports through
// the public progress record and learns there that the user cancelled.
#include "framework/ProgressCtrl.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Static.h"
#include "framework/ui/dialog/Dialog.h"
#include "stability/ProgressInfo.h"

class CSubProgressDlg : public CDialog
{
public:
    enum { IDD = 7006, IDC_PROGRESS = 7118, IDC_TEXT1 = 7120, IDC_TEXT2 = 7121 };

    // Creates and shows the window (modeless, without a parent window).
    explicit CSubProgressDlg(CWnd* parent);
    ~CSubProgressDlg() override;

    void InitProgressInfo();
    void SetRange(int maximum);
    void SetPos(int position);
    void SetText(const CString& line1, const CString& line2);

    CProgressInfo m_progress;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;

private:
    CProgressCtrl m_bar;
    CButton m_cancel;
    CStatic m_text1;
    CStatic m_text2;
    CString m_line1;
    CString m_line2;
};
