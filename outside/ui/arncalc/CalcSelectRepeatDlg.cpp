#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"

namespace arn {

namespace {

// The residential-land forms (10, 11) take their own moment centre, not a
// circle's: they are not offered.
constexpr int kFormulas = 10;

} // namespace

CCalcSelectRepeatDlg::CCalcSelectRepeatDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcSelectRepeatDlg::~CCalcSelectRepeatDlg() = default;

int CCalcSelectRepeatDlg::FormulaOfItem(int item) { return item >= 1 && item <= kFormulas ? item - 1 : -1; }

int CCalcSelectRepeatDlg::ItemOfFormula(int formula) { return formula >= 0 && formula < kFormulas ? formula + 1 : 0; }

void CCalcSelectRepeatDlg::SetData(const CRepeateKey& key)
{
    m_formula = FormulaOfItem(ItemOfFormula(key.m_nCalcType));
}

void CCalcSelectRepeatDlg::GetData(CRepeateKey& key) const { key.m_nCalcType = m_formula; }

void CCalcSelectRepeatDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算式の選択"));
    t.SetSize(200, 62);
    t.Add(0, ControlKind::Static, CString(u"繰り返し円弧の計算式"), SS_LEFT, 7, 7, 186, 10);
    t.Add(IDC_FORMULA, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 7, 20, 186, 120);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 41, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 139, 41, 54, 14);
}

BOOL CCalcSelectRepeatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA));
    if (!combo)
        return TRUE;
    combo->AddString(CString(u"ケースの計算式"));
    for (int f = 0; f < kFormulas; ++f)
        combo->AddString(CCalcDriver::CalcNameFromID(f));
    combo->SetCurSel(ItemOfFormula(m_formula));
    return TRUE;
}

void CCalcSelectRepeatDlg::OnOK()
{
    int formula = m_formula;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA)))
        formula = FormulaOfItem(combo->GetCurSel());
    if (formula != m_formula && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_formula = formula;
    CDialog::OnOK();
}

} // namespace arn
