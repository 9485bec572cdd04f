#include "dialogs/input/DfaPortDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"

CDfaPortDlg::CDfaPortDlg()
    : CDialog(IDD, nullptr)
{
}

CDfaPortDlg::~CDfaPortDlg() = default;

void CDfaPortDlg::SetData(const CCasePtrArray* cases, arn::CConditionList*)
{
    m_cases.clear();
    if (cases)
        for (arn::CCase* c : *cases)
            if (c && !c->m_bInputScreen)
                m_cases.push_back(c);
}

void CDfaPortDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"変形解析オプション (新規ケースの作成)"));
    t.SetSize(240, 80);
    t.Add(-1, ControlKind::Static, CString(u"元のケース"), SS_LEFT, 7, 9, 60, 10);
    t.Add(IDC_SOURCE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 70, 7, 163, 80);
    t.Add(-1, ControlKind::Static, CString(u"新規ケース名"), SS_LEFT, 7, 29, 60, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 70, 27, 163, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 127, 58, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 183, 58, 50, 14);
}

BOOL CDfaPortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))) {
        for (const arn::CCase* c : m_cases)
            combo->AddString(c->GetCaseName());
        combo->SetCurSel(m_cases.empty() ? -1 : 0);
    }
    return TRUE;
}

void CDfaPortDlg::OnOK()
{
    CString name;
    GetDlgItemText(IDC_NAME, name);
    name = name.Trim();
    if (name.IsEmpty()) {
        AfxMessageBox(CString(u"ケース名を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE));
    const int sel = combo ? combo->GetCurSel() : -1;
    m_pSource = sel >= 0 && sel < int(m_cases.size()) ? m_cases[size_t(sel)] : nullptr;
    m_strName = name;
    CDialog::OnOK();
}
