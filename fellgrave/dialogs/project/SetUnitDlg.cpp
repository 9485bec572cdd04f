/*
 * Edits the rounding rules held by the manage core's measure object through one checkbox and five
 * lists. Opening the dialog copies the rules into the controls, and OK writes the choices back
 * into the same object; nothing is stored before that. A list row stands for a value by its offset
 * from a first value, so the first value used to fill a list must also be used to read it. Without
 * a rules object the dialog shows the values of a fresh CRounding and OK stores nothing.
 */
#include "dialogs/project/SetUnitDlg.h"

#include "dialogs/project/FormLayout.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stability/Rounding.h"

namespace {

CComboBox* UnitCombo(const CDialog& d, int id) { return dynamic_cast<CComboBox*>(d.GetDlgItem(id)); }

void UnitFillDigits(const CDialog& d, int id, int first, int count, int digit)
{
    CComboBox* c = UnitCombo(d, id);
    if (!c)
        return;
    for (int i = 0; i < count; ++i)
        c->AddString(FormatString(CString(u"%d 桁"), first + i));
    // A value outside the list selects no row, and UnitChosenOr then keeps it on OK: 5 decimals in
    // a list of 2 to 4 stay 5 unless the user picks a row.
    c->SetCurSel(RoundingChoices::DigitRow(digit, first, count));
}

void UnitFillModes(const CDialog& d, int id, int mode)
{
    CComboBox* c = UnitCombo(d, id);
    if (!c)
        return;
    for (int m = 0; m < 3; ++m)
        c->AddString(RoundingChoices::ModeText(m));
    c->SetCurSel(mode >= 0 && mode < 3 ? mode : -1);
}

// The list's choice, or the value as it was when nothing is chosen.
int UnitChosenOr(const CDialog& d, int id, int first, int kept)
{
    // A missing control counts as no choice. Otherwise row 1 of a list starting at 2 gives 3.
    CComboBox* c = UnitCombo(d, id);
    const int row = c ? c->GetCurSel() : -1;
    return row >= 0 ? first + row : kept;
}

} // namespace

CString RoundingChoices::ModeText(int mode)
{
    switch (mode) {
    case 0:
        return CString(u"切り上げ");
    case 1:
        return CString(u"切り捨て");
    case 2:
        return CString(u"四捨五入");
    default:
        return CString();
    }
}

int RoundingChoices::DigitRow(int digit, int first, int count)
{
    // With first 2 and count 2, digit 3 gives row 1 and digit 4 gives -1.
    return digit >= first && digit < first + count ? digit - first : -1;
}

CSetUnitDlg::CSetUnitDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRounding* CSetUnitDlg::Rounding() const
{
    // Null until a manage core is set, so both callers test the result before using it.
    return m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
}

void CSetUnitDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"精度の設定"));
    CFormLayout form(t, 150, 60, 0);
    form.Check(IDC_ENABLED, CString(u"途中計算に丸めを用いる"));
    form.Heading(CString(u"スライスのすべり抵抗力 S (kN/m), すべり力 T (kN/m)"));
    form.Combo(IDC_FORCE_DIGIT, CString(u"    小数点以下の桁数"));
    form.Combo(IDC_FORCE_MODE, CString(u"    端数の処理"));
    form.Heading(CString(u"安全率 Fs"));
    form.Combo(IDC_FS_DIGIT, CString(u"    小数点以下の桁数"));
    form.Combo(IDC_FS_MODE, CString(u"    端数の処理"));
    form.Combo(IDC_C_DIGIT, CString(u"粘着力 C (kN/㎡) の小数点以下有効桁数"));
    form.Finish();
}

BOOL CSetUnitDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CRounding rules = Rounding() ? *Rounding() : CRounding();
    CheckDlgButton(IDC_ENABLED, rules.enabled != 0 ? BST_CHECKED : BST_UNCHECKED);
    UnitFillDigits(*this, IDC_FORCE_DIGIT, 2, 2, rules.digitForce);
    UnitFillModes(*this, IDC_FORCE_MODE, rules.mode);
    UnitFillDigits(*this, IDC_FS_DIGIT, 2, 3, rules.digitFs);
    UnitFillModes(*this, IDC_FS_MODE, rules.modeFs);
    UnitFillDigits(*this, IDC_C_DIGIT, 2, 3, rules.digitC);
    if (m_bReadOnly)
        for (int id : {IDC_ENABLED, IDC_FORCE_DIGIT, IDC_FORCE_MODE, IDC_FS_DIGIT, IDC_FS_MODE, IDC_C_DIGIT})
            if (CWnd* c = GetDlgItem(id))
                c->EnableWindow(FALSE);
    return TRUE;
}

void CSetUnitDlg::OnOK()
{
    CRounding* rules = Rounding();
    if (rules && !m_bReadOnly) {
        rules->enabled = IsDlgButtonChecked(IDC_ENABLED) == BST_CHECKED ? 1 : 0;
        rules->digitForce = UnitChosenOr(*this, IDC_FORCE_DIGIT, 2, rules->digitForce);
        rules->mode = UnitChosenOr(*this, IDC_FORCE_MODE, 0, rules->mode);
        rules->digitFs = UnitChosenOr(*this, IDC_FS_DIGIT, 2, rules->digitFs);
        rules->modeFs = UnitChosenOr(*this, IDC_FS_MODE, 0, rules->modeFs);
        rules->digitC = UnitChosenOr(*this, IDC_C_DIGIT, 2, rules->digitC);
    }
    CCommandDlg::OnOK();
}
