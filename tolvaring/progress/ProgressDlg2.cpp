/*
 * Maps an operation's step count onto a bar and lets the user stop it. SetScale comes before
 * StepTo, which multiplies by its factor. StepTo also dispatches waiting messages, and through
 * them a press of Cancel reaches OnCancel while the operation still runs.
 */
#include "progress/ProgressDlg2.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

CProgressDlg2::CProgressDlg2()
    : CDialogEx(IDD, nullptr)
{
}

CProgressDlg2::~CProgressDlg2() = default;

void CProgressDlg2::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"Dialog"));
    t.SetSize(220, 62);
    t.Add(IDC_PROGRESS, ControlKind::Progress, CString(), 0, 7, 7, 206, 12);
    t.Add(IDC_TEXT, ControlKind::Static, CString(), SS_LEFT, 7, 24, 206, 10);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 83, 41, 54, 14);
}

void CProgressDlg2::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PROGRESS, m_ctrlProgress); }

void CProgressDlg2::SetScale(int total)
{
    // With a total of 250 the factor is 4, so step 50 sets the bar to 200.
    m_dScale = total == 0 ? 1.0 : 1000.0 / total;
    m_ctrlProgress.SetRange(0, 1000);
    m_bScaleSet = 1;
}

void CProgressDlg2::StepTo(int n)
{
    if (n > 0) {
        const int p = int(n * m_dScale);
        // Set past the position first so that the bar is drawn at once.
        m_ctrlProgress.SetPos(p + 1);
        m_ctrlProgress.SetPos(p);
    }
    DispatchPostedMessages();
}

void CProgressDlg2::SetText(const CString& text) { SetDlgItemText(IDC_TEXT, text); }

void CProgressDlg2::OnCancel()
{
    m_bContinue = 0;
    CDialogEx::OnCancel();
}
