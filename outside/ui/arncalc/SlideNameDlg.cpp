/*
 * Edits the name of a shape lent through SetData. Opening shows the current name; OK passes the
 * entry through CheckName and writes the result into the shape before the dialog closes. A refused
 * entry leaves the shape untouched.
 */
#include "outside/ui/arncalc/SlideNameDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Shape.h"
#include "outside/ui/arninput/EntryName.h"

namespace arn {

CSlideNameDlg::CSlideNameDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CSlideNameDlg::~CSlideNameDlg() = default;

bool CSlideNameDlg::CheckName(const CString& entry, CString& name, CString& message)
{
    // Trimming and the empty test come from ReadEntryName, which CAddCaseDlg uses too; only the
    // message belongs to this dialog.
    return ReadEntryName(entry, u"すべり面の名前を入力してください。", name, message);
}

void CSlideNameDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"すべり面登録"));
    t.SetSize(200, 62);
    t.Add(0, ControlKind::Static, CString(u"すべり面の名前"), SS_LEFT, 7, 7, 186, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 7, 20, 186, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 41, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 139, 41, 54, 14);
}

BOOL CSlideNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_shape)
        SetDlgItemText(IDC_NAME, m_shape->GetName());
    return TRUE;
}

void CSlideNameDlg::OnOK()
{
    CString entry, name, message;
    GetDlgItemText(IDC_NAME, entry);
    if (!CheckName(entry, name, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    if (m_shape)
        m_shape->SetName(name);
    CDialog::OnOK();
}

} // namespace arn
