/*
 * Asks for one line of text in a modal box and hands it back trimmed. SetText has to run before
 * DoModal, because OnInitDialog copies the stored strings into the controls. Only OnOK writes
 * m_result, so a cancel leaves it as it was.
 */
#include "stage/InputBoxDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/ErrorListDlg.h"

#include "framework/MessageBox.h"

CInputBoxDlg::CInputBoxDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CInputBoxDlg::~CInputBoxDlg() = default;

void CInputBoxDlg::SetText(CString caption, CString prompt, CString initial)
{
    m_caption = std::move(caption);
    m_promptText = std::move(prompt);
    m_initial = std::move(initial);
}

void CInputBoxDlg::LayoutDialog(CDialogTemplate& t)
{
    // OnInitDialog overwrites this caption and the prompt below with the caller's strings.
    t.SetCaption(CString(u"The Title of Dialog"));
    t.SetSize(220, 66);
    t.Add(IDC_PROMPT, ControlKind::Static, CString(u"Explain this InputBox."), SS_LEFT, 7, 7, 206, 16);
    t.Add(IDC_EDIT, ControlKind::Edit, CString(), WS_TABSTOP, 7, 26, 206, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 45, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 159, 45, 54, 14);
}

void CInputBoxDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PROMPT, m_prompt);
    DDX_Control(dx, IDC_EDIT, m_edit);
}

BOOL CInputBoxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    m_prompt.SetWindowText(m_promptText);
    m_edit.SetTextMode(100);
    m_edit.SetText(m_initial);
    return TRUE;
}

void CInputBoxDlg::OnOK()
{
    // The text is read before the base class ends the dialog. An entry of blanks alone becomes an
    // empty string and is still accepted.
    CString text = m_edit.GetText();
    text.Trim();
    m_result = text;
    CDialog::OnOK();
}

BOOL CInputBoxDlg::PreTranslateMessage(MSG* msg)
{
    // The one field of the box is all there is to fill in: Enter in it
    // confirms the name at once (walking on to OK first took a second Enter
    // that looked like a lost one).
    if (GetFocus() == &m_edit && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        OnOK();
        // TRUE marks the key as handled, so Enter is not processed again for a box that has just
        // been confirmed.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

bool AskUniqueName(const CString& caption, const CString& prompt, const CString& initial,
    const std::function<bool(const CString&)>& taken, CString& name)
{
    CInputBoxDlg box;
    box.SetText(caption, prompt, initial);
    if (box.DoModal() != IDOK)
        return false;
    // The caller's variable is written before the check: after a refused duplicate it holds the
    // refused text, and only a cancel leaves it untouched.
    name = box.GetInputText();
    if (!taken(name))
        return true;
    AfxMessageBox(CString(u"名称が重複しています。別の名前を指定してください。"), MB_OK | MB_ICONWARNING);
    return false;
}
