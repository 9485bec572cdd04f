#include "dialogs/input/InputTreeDataDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"

#include <algorithm>

namespace {

// The ways a centre range makes its circles.
const char16_t* const kRangeTypes[5] = {u"半径指定", u"深さ指定", u"通過点指定", u"２点通過", u"通過線指定"};

void AddNameAndButtons(CDialogTemplate& t, int nameId, int y)
{
    t.Add(0xFFFF, ControlKind::Static, CString(u"データ名"), SS_LEFT, 7, 9, 40, 10);
    t.Add(nameId, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 143, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 89, y, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, y, 50, 14);
}

bool TakeName(CDialog& d, int id, CString& name)
{
    CString text;
    d.GetDlgItemText(id, text);
    text.Trim();
    if (text.IsEmpty()) {
        AfxMessageBox(CString(u"データ名を入力してください。"), MB_OK | MB_ICONWARNING);
        return false;
    }
    name = text;
    return true;
}

} // namespace

CInputTreeDataDlg::CInputTreeDataDlg()
    : CDialog(IDD, nullptr)
{
}

CInputTreeDataDlg::~CInputTreeDataDlg() = default;

void CInputTreeDataDlg::SetDefaultName(int group, int kind)
{
    if (group == 0 && kind >= 0 && kind < 6)
        m_name = arn::CConditionList::GetKindName(kind);
}

void CInputTreeDataDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"データ名"));
    t.SetSize(200, 50);
    AddNameAndButtons(t, IDC_NAME, 29);
}

BOOL CInputTreeDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_NAME, m_name);
    return TRUE;
}

void CInputTreeDataDlg::OnOK()
{
    if (TakeName(*this, IDC_NAME, m_name))
        CDialog::OnOK();
}

CInputTreeDataDlg2::CInputTreeDataDlg2()
    : CDialog(IDD, nullptr)
{
}

CInputTreeDataDlg2::~CInputTreeDataDlg2() = default;

void CInputTreeDataDlg2::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"円弧中心範囲の設定"));
    t.SetSize(200, 68);
    AddNameAndButtons(t, IDC_NAME, 47);
    t.Add(0xFFFF, ControlKind::Static, CString(u"種類"), SS_LEFT, 7, 28, 40, 10);
    t.Add(IDC_TYPE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 50, 26, 143, 80);
}

BOOL CInputTreeDataDlg2::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_NAME, m_name);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE))) {
        for (const char16_t* text : kRangeTypes)
            combo->AddString(CString(text));
        combo->SetCurSel(m_type);
    }
    return TRUE;
}

void CInputTreeDataDlg2::OnOK()
{
    if (!TakeName(*this, IDC_NAME, m_name))
        return;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE)))
        m_type = std::max(combo->GetCurSel(), 0);
    CDialog::OnOK();
}
