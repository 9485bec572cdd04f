/*
 * Runs a modeless progress window that is created and shown by its own constructor. The owner
 * calls InitProgressInfo before the calculation starts, which clears the cancel flag and links the
 * record to the window's controls. Cancelling sets the flag in that record, and the calculation
 * has to look at it to stop.
 */
#include "stage/SubProgressDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

CSubProgressDlg::CSubProgressDlg(CWnd*)
    : CDialog(IDD, nullptr)
{
    // The window and its controls must exist before SetText, which writes to them through
    // UpdateData.
    Create(IDD, nullptr);
    SetText(CString(), CString());
    ShowWindow(SW_SHOWNORMAL);
}

CSubProgressDlg::~CSubProgressDlg() = default;

void CSubProgressDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算中"));
    t.SetSize(240, 72);
    t.Add(IDC_TEXT1, ControlKind::Static, CString(), SS_LEFT, 7, 7, 226, 10);
    t.Add(IDC_TEXT2, ControlKind::Static, CString(), SS_LEFT, 7, 20, 226, 10);
    t.Add(IDC_PROGRESS, ControlKind::Progress, CString(), 0, 7, 34, 226, 10);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 93, 51, 54, 14);
}

void CSubProgressDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PROGRESS, m_bar);
    DDX_Control(dx, IDCANCEL, m_cancel);
    DDX_Control(dx, IDC_TEXT1, m_text1);
    DDX_Control(dx, IDC_TEXT2, m_text2);
    DDX_Text(dx, IDC_TEXT1, m_line1);
    DDX_Text(dx, IDC_TEXT2, m_line2);
}

void CSubProgressDlg::InitProgressInfo()
{
    m_progress.cancel = 0;
    // These pointers lead into this object, so the record must not be used once the dialog is
    // destroyed.
    m_progress.text1Ctrl = &m_text1;
    m_progress.text2Ctrl = &m_text2;
    m_progress.progressCtrl = &m_bar;
}

void CSubProgressDlg::SetRange(int maximum) { m_bar.SendMessage(PBM_SETRANGE32, 0, maximum); }

void CSubProgressDlg::SetPos(int position) { m_bar.SetPos(position); }

void CSubProgressDlg::SetText(const CString& line1, const CString& line2)
{
    m_line1 = line1;
    m_line2 = line2;
    // FALSE copies the two line members to the controls; TRUE would overwrite them with the old
    // texts.
    UpdateData(FALSE);
    Invalidate(TRUE);
}

void CSubProgressDlg::OnCancel()
{
    // Only hidden: the calculation still holds the record and the owner
    // destroys the window when the calculation has returned.
    m_progress.cancel = 1;
    ShowWindow(SW_HIDE);
}
