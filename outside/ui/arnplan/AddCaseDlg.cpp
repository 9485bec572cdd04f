/*
 * Asks for the name of a new case and keeps it different from the names already given. The slip
 * and water names are only displayed; the case supplies the proposed name and is not changed. The
 * accepted name goes into m_strName on OK. SetData keeps bare pointers, and the name list is read
 * again on OK, so it must live until the dialog closes.
 */
#include "outside/ui/arnplan/AddCaseDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/ui/arninput/EntryName.h"

#include <algorithm>

namespace arn {

CAddCaseDlg::CAddCaseDlg(const CString& slipName, const CString& waterName, CWnd* parent)
    : CDialog(IDD, parent)
    , m_strSlip(slipName)
    , m_strWater(waterName)
{
}

CAddCaseDlg::~CAddCaseDlg() = default;

void CAddCaseDlg::SetData(const CCase* c, const std::vector<CString>* names)
{
    m_pCase = c;
    m_pNames = names;
}

bool CAddCaseDlg::CheckName(const CString& entry, const std::vector<CString>& names, CString& name, CString& message)
{
    if (!ReadEntryName(entry, u"ケース名を入力してください。", name, message))
        return false;
    // The trimmed name is compared, so spaces around a taken name do not make it a new one.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        message = CString(u"同じ名前のケースがあります。別の名前を入力してください。");
        return false;
    }
    return true;
}

CString CAddCaseDlg::UniqueName(const CString& name, const std::vector<CString>& names)
{
    CString unique = name;
    // Each try starts from the original name, so suffixes do not pile up: with "A" and "A(2)"
    // taken the result is "A(3)". A free name comes back unchanged.
    for (int n = 2; std::find(names.begin(), names.end(), unique) != names.end(); ++n)
        unique.Format(u"%s(%d)", name, n);
    return unique;
}

void CAddCaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ケース登録"));
    t.SetSize(220, 92);
    t.Add(0xFFFF, ControlKind::Static, CString(u"ケース名"), SS_LEFT, 7, 9, 50, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 60, 7, 153, 13);
    t.Add(0xFFFF, ControlKind::Static, CString(u"すべり面"), SS_LEFT, 7, 29, 50, 10);
    t.Add(IDC_SLIP, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 60, 28, 153, 11);
    t.Add(0xFFFF, ControlKind::Static, CString(u"水位"), SS_LEFT, 7, 47, 50, 10);
    t.Add(IDC_WATER, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 60, 46, 153, 11);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 100, 71, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, 71, 54, 14);
}

BOOL CAddCaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_SLIP, m_strSlip);
    SetDlgItemText(IDC_WATER, m_strWater);
    if (m_pCase)
        SetDlgItemText(IDC_NAME, m_pNames ? UniqueName(m_pCase->GetCaseName(), *m_pNames) : m_pCase->GetCaseName());
    return TRUE;
}

void CAddCaseDlg::OnOK()
{
    CString entry, name, message;
    GetDlgItemText(IDC_NAME, entry);
    // Stands in when no list was given, so that only an empty name is refused.
    static const std::vector<CString> none;
    if (!CheckName(entry, m_pNames ? *m_pNames : none, name, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    m_strName = name;
    CDialog::OnOK();
}

} // namespace arn
