/*
 * Edits the unit system, the digit counts and the rounding modes held by the static unit filter.
 * Each radio group is an ID array whose index stands for a value: OnInitDialog turns stored values
 * into indices, and OnOK turns the checked indices back. For Pr and C the offset between index and
 * digits depends on the chosen unit, and ApplyLabels renames the buttons to match. Nothing reaches
 * the filter until OnOK has passed its coefficient check.
 */
#include "dialogs/input/SetUnitDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>

namespace {

// Item codes of the unit filter.
constexpr int kCodeC = 3;
constexpr int kCodePhi = 10;
constexpr int kCodeFs = 13;
constexpr int kCodePr = 25;

// The position in each array is the choice it stands for, so the order matters. CheckIndex also
// uses the first and last entries as the range to uncheck, so the IDs must ascend and no other
// control's ID may lie between them.
const int kRound[3] = {CSetUnitDlg::IDC_ROUND_UP, 1089, 1090};
const int kSt[2] = {CSetUnitDlg::IDC_ST_FINE, CSetUnitDlg::IDC_ST_TWO};
const int kFs[3] = {CSetUnitDlg::IDC_FS_2, 1195, 1196};
const int kFsRound[3] = {CSetUnitDlg::IDC_FS_ROUND, 1092, 1093};
const int kPr[3] = {CSetUnitDlg::IDC_PR_0, 1201, 1202};
const int kPrRound[3] = {CSetUnitDlg::IDC_PR_ROUND, 1098, 1099};
const int kC[3] = {CSetUnitDlg::IDC_C_0, 1204, 1205};
const int kPhi[5] = {CSetUnitDlg::IDC_PHI_0, 1211, 1212, 1213, 1214};
const char16_t* const kRoundNames[3] = {u"切り上げ", u"切り捨て", u"四捨五入"};

} // namespace

CSetUnitDlg::CSetUnitDlg()
    : CDialog(IDD, nullptr)
{
}

CSetUnitDlg::~CSetUnitDlg() = default;

void CSetUnitDlg::LayoutDialog(CDialogTemplate& t)
{
    // WS_GROUP on the first button of a set starts a new radio group; the following buttons pass 0
    // and join it. Without it, neighbouring sets would act as one for the arrow keys and automatic
    // unchecking.
    const DWORD group = WS_GROUP | WS_TABSTOP;
    t.SetCaption(CString(u"単位系と精度の設定"));
    t.SetSize(330, 300);
    t.Add(-1, ControlKind::GroupBox, CString(u"単位系"), 0, 7, 7, 316, 40);
    t.Add(IDC_SI, ControlKind::RadioButton, CString(u"SI単位系"), group, 14, 19, 60, 10);
    t.Add(IDC_TF, ControlKind::RadioButton, CString(u"旧単位系"), 0, 14, 32, 60, 10);
    t.Add(IDC_COEF_LABEL, ControlKind::Static, CString(u"換算係数 1.0 (tf) = "), SS_RIGHT, 90, 27, 80, 10);
    t.Add(IDC_COEF, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 172, 25, 60, 80);
    t.Add(IDC_COEF_UNIT, ControlKind::Static, CString(u"(kN)"), SS_LEFT, 236, 27, 30, 10);

    t.Add(IDC_ROUND, ControlKind::CheckBox, CString(u"途中計算に丸めを用いる"), WS_TABSTOP, 14, 53, 120, 10);
    for (int i = 0; i < 3; ++i)
        t.Add(
            kRound[i], ControlKind::RadioButton, CString(kRoundNames[i]), i == 0 ? group : 0, 140 + 55 * i, 53, 50, 10);
    t.Add(IDC_ST_GROUP, ControlKind::GroupBox, CString(), 0, 7, 67, 316, 38);
    t.Add(IDC_ST_FINE, ControlKind::RadioButton, CString(u"3桁"), group, 14, 79, 40, 10);
    t.Add(IDC_ST_TWO, ControlKind::RadioButton, CString(u"2桁"), 0, 60, 79, 40, 10);
    t.Add(-1, ControlKind::Static, CString(u"※ 2桁は \"補強土\" と同等の精度になります"), SS_LEFT, 110, 79, 200, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"安全率 Fs"), 0, 7, 109, 316, 40);
    const char16_t* const fsNames[3] = {u"2桁", u"3桁", u"4桁"};
    for (int i = 0; i < 3; ++i)
        t.Add(kFs[i], ControlKind::RadioButton, CString(fsNames[i]), i == 0 ? group : 0, 14 + 40 * i, 127, 36, 10);
    t.Add(IDC_FS_ROUND_GROUP, ControlKind::GroupBox, CString(u"計算の丸め"), 0, 140, 115, 176, 28);
    for (int i = 0; i < 3; ++i)
        t.Add(kFsRound[i], ControlKind::RadioButton, CString(kRoundNames[i]), i == 0 ? group : 0, 147 + 55 * i, 127, 50,
            10);

    // The empty captions of this box and its digit buttons are filled by ApplyLabels, since they
    // depend on the unit; the same holds for the C group below.
    t.Add(IDC_PR_GROUP, ControlKind::GroupBox, CString(), 0, 7, 153, 316, 40);
    for (int i = 0; i < 3; ++i)
        t.Add(kPr[i], ControlKind::RadioButton, CString(), i == 0 ? group : 0, 14 + 40 * i, 171, 36, 10);
    t.Add(IDC_PR_ROUND_GROUP, ControlKind::GroupBox, CString(u"計算の丸め"), 0, 140, 159, 176, 28);
    for (int i = 0; i < 3; ++i)
        t.Add(kPrRound[i], ControlKind::RadioButton, CString(kRoundNames[i]), i == 0 ? group : 0, 147 + 55 * i, 171, 50,
            10);

    t.Add(IDC_C_GROUP, ControlKind::GroupBox, CString(), 0, 7, 197, 316, 26);
    for (int i = 0; i < 3; ++i)
        t.Add(kC[i], ControlKind::RadioButton, CString(), i == 0 ? group : 0, 14 + 40 * i, 209, 36, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"内部摩擦角φ (°) の小数点以下有効桁数"), 0, 7, 227, 316, 26);
    const char16_t* const phiNames[5] = {u"0桁", u"1桁", u"2桁", u"3桁", u"4桁"};
    for (int i = 0; i < 5; ++i)
        t.Add(kPhi[i], ControlKind::RadioButton, CString(phiNames[i]), i == 0 ? group : 0, 14 + 40 * i, 239, 36, 10);
    t.Add(IDC_CFAI_ROUNDUP, ControlKind::CheckBox, CString(u"C、φ逆算の算出時は丸め切り上げする"), WS_TABSTOP, 14, 260,
        200, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 217, 279, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 273, 279, 50, 14);
}

// Returns the position of the first checked button, or 0 when none is checked, so a group without
// a choice is stored as its first one.
int CSetUnitDlg::CheckedIndex(const int* ids, int count) const
{
    for (int i = 0; i < count; ++i)
        if (IsDlgButtonChecked(ids[i]))
            return i;
    return 0;
}

// The clamp keeps a stored value the group has no button for from indexing outside the array. An
// Fs digit count of 6 gives index 4 and checks the last button, 4 digits; a count of 1 gives -1
// and checks the first, 2 digits.
void CSetUnitDlg::CheckIndex(const int* ids, int count, int index)
{
    CheckRadioButton(ids[0], ids[count - 1], ids[std::clamp(index, 0, count - 1)]);
}

bool CSetUnitDlg::IsSI() const { return IsDlgButtonChecked(IDC_SI) != 0; }

BOOL CSetUnitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    using F = arn::CUnitFilter;
    const bool si = F::IsEnableSIUnit() != 0;
    // Kept as 0 for SI and 1 for tf, and not updated on clicks: OnUnitClicked and OnOK compare
    // against it to tell whether the unit differs from the one at opening.
    m_nInitialUnit = si ? 0 : 1;
    CheckRadioButton(IDC_SI, IDC_TF, si ? IDC_SI : IDC_TF);
    // The first Fs button means 2 digits, so a stored 3 checks index 1, and OnOK adds the 2 back.
    CheckIndex(kFs, 3, F::ValidDigit(kCodeFs) - 2);
    // Pr starts at 0 digits in SI and at 1 in tf, and C at 1 and 2, so the same stored count sits
    // one button earlier in tf. A Pr count of 2 is index 2 in SI but index 1 in tf. These offsets
    // must agree with the label tables in ApplyLabels and the sums in OnOK.
    CheckIndex(kPr, 3, si ? F::ValidDigit(kCodePr) : F::ValidDigit(kCodePr) - 1);
    CheckIndex(kC, 3, si ? F::ValidDigit(kCodeC) - 1 : F::ValidDigit(kCodeC) - 2);
    CheckIndex(kPhi, 5, F::ValidDigit(kCodePhi));
    if (auto* coef = static_cast<CComboBox*>(GetDlgItem(IDC_COEF))) {
        for (const char16_t* item : {u"10", u"9.8", u"9.81", u"9.807", u"9.8067", u"9.80665"})
            coef->AddString(CString(item));
        // The filter keeps the position in this list, not the factor: 0 is "10" and 5 is
        // "9.80665". Reordering or inserting items would change what a stored setting selects.
        coef->SetCurSel(F::GetCoefDigit());
    }
    CheckDlgButton(IDC_ROUND, F::IsEnableRoundValue() ? BST_CHECKED : BST_UNCHECKED);
    CheckIndex(kRound, 3, F::GetRoundType());
    CheckIndex(kFsRound, 3, F::GetRoundTypeFs());
    CheckIndex(kPrRound, 3, F::GetRoundTypePr());
    CheckDlgButton(IDC_CFAI_ROUNDUP, F::GetCFaiRoundup() ? BST_CHECKED : BST_UNCHECKED);
    CheckIndex(kSt, 2, F::GetSameDigitRound() == 1 ? 1 : 0);
    // Both calls read the controls, so they come after the unit and rounding boxes are set; the
    // handlers below answer later clicks.
    OnUnitClicked();
    EnableRounding();
    SetCommandHandler(IDC_SI, [this] { OnUnitClicked(); });
    SetCommandHandler(IDC_TF, [this] { OnUnitClicked(); });
    SetCommandHandler(IDC_ROUND, [this] { EnableRounding(); });
    return TRUE;
}

void CSetUnitDlg::OnUnitClicked()
{
    // The coefficient can be chosen only while the unit differs from the opening one; clicking
    // back to the first unit disables it again.
    const bool changed = (IsSI() ? 0 : 1) != m_nInitialUnit;
    for (int id : {IDC_COEF, IDC_COEF_LABEL, IDC_COEF_UNIT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(changed ? TRUE : FALSE);
    ApplyLabels(IsSI());
}

// Only captions change here; the checked positions stay. Switching from SI to tf with the second
// Pr button checked therefore turns 1 digit into 2.
void CSetUnitDlg::ApplyLabels(bool si)
{
    const char16_t* const pr[2][3] = {{u"0桁", u"1桁", u"2桁"}, {u"1桁", u"2桁", u"3桁"}};
    const char16_t* const c[2][3] = {{u"1桁", u"2桁", u"3桁"}, {u"2桁", u"3桁", u"4桁"}};
    const int k = si ? 0 : 1;
    for (int i = 0; i < 3; ++i) {
        SetDlgItemText(kPr[i], CString(pr[k][i]));
        SetDlgItemText(kC[i], CString(c[k][i]));
    }
    SetDlgItemText(IDC_ST_FINE, CString(si ? u"3桁" : u"4桁"));
    SetDlgItemText(IDC_ST_GROUP,
        CString(si ? u"スライスのすべり抵抗力 S (kN/m), すべり力 T (kN/m)"
                   : u"スライスのすべり抵抗力 S (tf/m), すべり力 T (tf/m)"));
    SetDlgItemText(IDC_PR_GROUP, CString(si ? u"抑止力 Pr (kN/m)" : u"抑止力 Pr (tf/m)"));
    SetDlgItemText(
        IDC_C_GROUP, CString(si ? u"粘着力 C (kN/㎡) の小数点以下有効桁数" : u"粘着力 C (tf/㎡) の小数点以下有効桁数"));
}

// Disabled buttons keep their checks, so OnOK stores the rounding modes even while rounding is off
// and they are there when it is turned on again. The digit groups and the S and T choice stay
// usable either way.
void CSetUnitDlg::EnableRounding()
{
    const BOOL on = IsDlgButtonChecked(IDC_ROUND) ? TRUE : FALSE;
    for (const int* ids : {kRound, kFsRound, kPrRound})
        for (int i = 0; i < 3; ++i)
            if (CWnd* control = GetDlgItem(ids[i]))
                control->EnableWindow(on);
    for (int id : {int(IDC_FS_ROUND_GROUP), int(IDC_PR_ROUND_GROUP), int(IDC_CFAI_ROUNDUP)})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

void CSetUnitDlg::OnOK()
{
    using F = arn::CUnitFilter;
    const bool si = IsSI();
    auto* coef = static_cast<CComboBox*>(GetDlgItem(IDC_COEF));
    const int coefIndex = coef ? coef->GetCurSel() : -1;
    // A coefficient is demanded only when the unit changes. The return comes before the first
    // setter, so a refused OK leaves the filter as it was. With the unit unchanged, a missing
    // selection passes and -1 is stored.
    if ((si ? 0 : 1) != m_nInitialUnit && coefIndex < 0) {
        AfxMessageBox(CString(u"(t) <-> (kN) の変換係数が設定されていません。"), MB_OK | MB_ICONEXCLAMATION);
        if (coef)
            coef->SetFocus();
        return;
    }
    const int pr = CheckedIndex(kPr, 3);
    const int c = CheckedIndex(kC, 3);
    F::EnableSIUnit(si ? 1 : 0);
    // Undoes the offsets of OnInitDialog, using the unit chosen now rather than the opening one.
    // Index 1 is stored as 1 digit of Pr and 2 of C in SI, or as 2 and 3 in tf.
    F::SetValidPr(si ? pr : pr + 1);
    F::SetValidC(si ? c + 1 : c + 2);
    F::SetValidFs(CheckedIndex(kFs, 3) + 2);
    F::SetValidFAI(CheckedIndex(kPhi, 5));
    F::SetCoefDigit(coefIndex);
    F::EnableRoundValue(IsDlgButtonChecked(IDC_ROUND) ? 1 : 0);
    F::SetRoundType(CheckedIndex(kRound, 3));
    F::SetRoundTypeFs(CheckedIndex(kFsRound, 3));
    F::SetRoundTypePr(CheckedIndex(kPrRound, 3));
    F::SetCFaiRoundup(IsDlgButtonChecked(IDC_CFAI_ROUNDUP) ? 1 : 0);
    F::SetSameDigitRound(CheckedIndex(kSt, 2) == 1 ? 1 : 0);
    EndDialog(IDOK);
}
