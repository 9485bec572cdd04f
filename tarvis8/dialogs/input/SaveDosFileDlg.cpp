#include "dialogs/input/SaveDosFileDlg.h"

#include "framework/CLocale.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"

namespace {

bool PositiveNumber(const CString& text, double& value)
{
    const std::string s = text.ToQString().trimmed().toStdString();
    size_t used = 0;
    const double v = fw::ParseDoubleC(s, used);
    if (s.empty() || used != s.size() || !(v > 0))
        return false;
    value = v;
    return true;
}

CString Number(double v)
{
    CString text;
    text.Format(u"%.3lf", v);
    return text;
}

} // namespace

CSaveDosFileDlg::CSaveDosFileDlg(const arn::CConditionList* section)
    : CDialog(IDD, nullptr)
    , m_pSection(section)
{
}

CSaveDosFileDlg::~CSaveDosFileDlg() = default;

void CSaveDosFileDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ARN(MS-DOS版)ﾌｧｲﾙの書込み"));
    t.SetSize(200, 96);
    t.Add(-1, ControlKind::Static, CString(u"地層境界とする地層"), 0, 7, 9, 80, 10);
    t.Add(IDC_PROP, ControlKind::ComboBox, CString(), DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP, 90, 7, 103, 80);
    t.Add(-1, ControlKind::Static, CString(u"上層の単位体積重量"), 0, 7, 29, 80, 10);
    t.Add(IDC_GAMMA_UPPER, ControlKind::Edit, CString(), DWORD(ES_AUTOHSCROLL) | WS_TABSTOP, 90, 27, 60, 12);
    t.Add(-1, ControlKind::Static, CString(u"下層の単位体積重量"), 0, 7, 47, 80, 10);
    t.Add(IDC_GAMMA_LOWER, ControlKind::Edit, CString(), DWORD(ES_AUTOHSCROLL) | WS_TABSTOP, 90, 45, 60, 12);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 86, 74, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, 74, 50, 14);
}

BOOL CSaveDosFileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PROP))) {
        for (int i = 0; m_pSection && i < m_pSection->GetStratumPropSize(); ++i)
            combo->AddString(m_pSection->GetStratumProp(i)->m_name);
        combo->SetCurSel(m_nProp);
    }
    SetDlgItemText(IDC_GAMMA_UPPER, Number(m_dGammaUpper));
    SetDlgItemText(IDC_GAMMA_LOWER, Number(m_dGammaLower));
    return TRUE;
}

bool CSaveDosFileDlg::Accept(int prop, const CString& upper, const CString& lower)
{
    double u = 0, l = 0;
    if (!PositiveNumber(upper, u) || !PositiveNumber(lower, l)) {
        AfxMessageBox(CString(u"単位体積重量には正の数値を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_nProp = prop;
    m_dGammaUpper = u;
    m_dGammaLower = l;
    return true;
}

void CSaveDosFileDlg::OnOK()
{
    const auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PROP));
    CString upper, lower;
    GetDlgItemText(IDC_GAMMA_UPPER, upper);
    GetDlgItemText(IDC_GAMMA_LOWER, lower);
    if (Accept(combo ? combo->GetCurSel() : -1, upper, lower))
        EndDialog(IDOK);
}
