/*
 * Runs three modal dialogs that set up a back-calculation of soil strength: which strata to solve
 * for, which formula and state to use, and whether C or φ is the unknown. Each Show method returns
 * 0 without opening a window if a pointer it needs is null; otherwise it builds a dialog that
 * holds the caller's arc case or key and edits it in place. The dialogs fill their controls from
 * that object, and their OnOK hands the entries to a static Apply function, which checks them
 * before it writes. When a check fails, the user gets the message, the dialog stays open and the
 * caller's object is unchanged. The object must therefore outlive the modal call, and Cancel needs
 * no undo.
 */
#include "outside/ui/arncalc/CalcSelectReverse.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// The residential-land forms take their own moment centre: not offered.
constexpr int kSelectReverseFormulas = 10;
// Formula id that the ponding check and level belong to. ApplyFormula and EnableLevel both compare
// against it, so the controls are enabled for the same formula whose entries are stored.
constexpr int kSelectReverseTschebo = 7;

// An unset value becomes an empty field rather than a huge negative number. A set one gets fixed
// decimals: 1.2 with 3 decimals shows as "1.200".
CString SelectReverseText(double v, int decimals)
{
    return isvalids(v) ? CString(QString::number(v, 'f', decimals)) : CString();
}

// By the time DoModal returns IDOK, the dialog's own OnOK has already written the entries, so the
// callers have only the 1 or 0 to pass on.
int SelectReverseRun(CDialog& dlg) { return dlg.DoModal() == IDOK ? 1 : 0; }

} // namespace

// ---- CCalcSelectReverse ----

bool CCalcSelectReverse::ApplyStrata(const std::vector<int>& marks, CArcCase& arcCase, CString& message)
{
    // An empty list is refused as well, because none_of is true for it. The test comes before the
    // first write, so a refusal leaves the old marks in the arc case.
    if (std::none_of(marks.begin(), marks.end(), [](int m) { return m != 0; })) {
        message = CString(u"逆算する地層を選択してください。");
        return false;
    }
    // Writes the zeros too, so a stratum unchecked since the last run loses its mark. Marks {0, 1,
    // 0} set index 1 and clear 0 and 2.
    for (size_t j = 0; j < marks.size(); ++j)
        arcCase.SetGyaku(int(j), marks[j] ? 1 : 0);
    return true;
}

// The way from key to fields, used to fill the dialog; ApplyFormula is the way back. A change to
// what one of them maps needs the matching change in the other.
CCalcSelectReverse::FormulaEntry CCalcSelectReverse::FormulaFromKey(const CRepeateKey& key)
{
    FormulaEntry e;
    // The type goes through the combo's item mapping and back, so the entry holds the number that
    // OnOK reads for the item the type maps to.
    e.formula = CCalcSelectRepeatDlg::FormulaOfItem(CCalcSelectRepeatDlg::ItemOfFormula(key.m_nCalcType));
    e.porePressure = key.m_bPorePressure != 0;
    // Only state 2 shows as seismic. A key with 1, which computes both states, opens as normal,
    // and ApplyFormula keeps the 1 if the user leaves it so.
    e.seismic = key.m_nQuake == 2;
    e.assumedFs = SelectReverseText(key.m_assumedFs, 3);
    e.tschebo = key.m_bTschebo != 0;
    e.level = SelectReverseText(key.m_tscheboLevel, 3);
    return e;
}

// Does all its checks before the first assignment to key, so false means that the key is
// untouched.
bool CCalcSelectReverse::ApplyFormula(const FormulaEntry& entry, CRepeateKey& key, CString& message)
{
    double fs = -9e32, level = -9e32;
    // An empty field passes and leaves Fs not given, while a number must be above 0: "1.2" is
    // taken, "0" and "-1" are refused.
    if (!ReadOptionalDouble(entry.assumedFs, fs) || (isvalids(fs) && !(fs > 0))) {
        message = CString(u"仮定安全率を正の数値で入力してください。");
        return false;
    }
    // The check box can still be ticked after the user has moved to another formula, since
    // disabling it does not clear it. Requiring the formula as well keeps the flag out of the key,
    // and stops text in the disabled level field from blocking OK.
    const bool tschebo = entry.formula == kSelectReverseTschebo && entry.tschebo;
    if (tschebo && !ReadOptionalDouble(entry.level, level)) {
        message = CString(u"湛水標高を数値で入力してください。");
        return false;
    }
    key.m_nCalcType = entry.formula;
    key.m_bPorePressure = entry.porePressure ? 1 : 0;
    // The back-calculation solves in one state, the seismic one when asked;
    // a key that computes both states keeps them, the normal one solved, so
    // that the repeated arcs sharing the key still give what they hold.
    key.m_nQuake = entry.seismic ? 2 : key.m_nQuake == 1 ? 1 : 0;
    // Stores the unset value when the field was empty, which clears an Fs that the key held
    // before.
    key.m_assumedFs = fs;
    key.m_bTschebo = tschebo ? 1 : 0;
    // Without ponding the key keeps its earlier elevation, so the dialog can show it again when
    // the option is turned back on.
    if (tschebo)
        key.m_tscheboLevel = level;
    return true;
}

// Stores which of C and φ is the unknown, together with the value of the other one. Both are
// written only after the checks pass, so the pair in the arc case stays consistent.
bool CCalcSelectReverse::ApplyCFai(bool solveC, const CString& given, CArcCase& arcCase, CString& message)
{
    double v = -9e32;
    // Unlike the assumed Fs, this value is required: an empty field reads as unset and is refused.
    // Zero is allowed, for a soil with no φ or no C.
    if (!ReadOptionalDouble(given, v) || !isvalids(v) || v < 0) {
        message = CString(u"与える値を 0 以上の数値で入力してください。");
        return false;
    }
    // φ is given when C is solved for: its tangent must be finite.
    if (solveC && v >= 90) {
        message = CString(u"φ は 90°未満で入力してください。");
        return false;
    }
    arcCase.m_nCFaiSolve = solveC ? 1 : 0;
    arcCase.m_cfaiGiven = v;
    return true;
}

int CCalcSelectReverse::FumeiSouDlgShow(
    CArcCase* arcCase, const COwnArray<CSpStratum>* strata, const CConditionList* cl)
{
    // With no strata there would be nothing to check, so the answer is the same 0 as for a cancel.
    if (!arcCase || !strata || !cl || strata->GetSize() == 0)
        return 0;
    std::vector<CString> names;
    for (int j = 0; j < strata->GetSize(); ++j) {
        CString name;
        // The label counts from 1 but the position in names stays 0-based. That position links
        // check box, name and stratum mark, so no stratum may be skipped here.
        name.Format(u"%d: %s", j + 1, strata->GetAt(j)->GetPropString(0, *cl));
        names.push_back(name);
    }
    CFumeiSouDlg dlg(arcCase, std::move(names), m_pParent);
    return SelectReverseRun(dlg);
}

int CCalcSelectReverse::SelectSikiDlgShow(CRepeateKey* key, CArcCase* arcCase)
{
    if (!key || !arcCase)
        return 0;
    CSelectSikiDlg dlg(key, m_pParent);
    return SelectReverseRun(dlg);
}

int CCalcSelectReverse::CFaiDlgShow(CArcCase* arcCase, const COwnArray<CSpStratum>*, const CString& layers)
{
    if (!arcCase)
        return 0;
    CCFaiDlg dlg(arcCase, layers, m_pParent);
    return SelectReverseRun(dlg);
}

// ---- CFumeiSouDlg ----

CFumeiSouDlg::CFumeiSouDlg(CArcCase* arcCase, std::vector<CString> names, CWnd* parent)
    : CDialog(IDD, parent)
    , m_pArcCase(arcCase)
    , m_names(std::move(names))
{
}

// The height follows the number of strata, at 14 units a row. Three strata give a group box 54
// high, buttons at y = 80 and a dialog 101 high. At least one row is reserved, so the box never
// collapses.
void CFumeiSouDlg::LayoutDialog(CDialogTemplate& t)
{
    const int rows = std::max(1, int(m_names.size()));
    t.SetCaption(CString(u"不明層の設定"));
    t.Add(0, ControlKind::Static, CString(u"強度を逆算する地層（不明層）にチェックしてください。"), SS_LEFT, 7, 7, 206,
        10);
    t.Add(0, ControlKind::GroupBox, CString(u"地層"), 0, 7, 20, 206, 12 + 14 * rows);
    // Ids run on from IDC_FIRST, so id minus IDC_FIRST is the stratum index that OnInitDialog and
    // OnOK rely on.
    for (int j = 0; j < int(m_names.size()); ++j)
        t.Add(IDC_FIRST + j, ControlKind::CheckBox, m_names[size_t(j)], WS_TABSTOP | (j == 0 ? WS_GROUP : 0), 15,
            31 + 14 * j, 190, 10);
    const int y = 38 + 14 * rows;
    t.SetSize(220, y + 21);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 100, y, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, y, 54, 14);
}

BOOL CFumeiSouDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int j = 0; j < int(m_names.size()); ++j)
        CheckDlgButton(IDC_FIRST + j, m_pArcCase->GetGyaku(j) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// Collects the checks in row order and passes them to ApplyStrata. Returning before CDialog::OnOK
// is what keeps the dialog open after the message.
void CFumeiSouDlg::OnOK()
{
    std::vector<int> marks;
    for (int j = 0; j < int(m_names.size()); ++j)
        marks.push_back(IsDlgButtonChecked(IDC_FIRST + j) == BST_CHECKED ? 1 : 0);
    CString message;
    if (!CCalcSelectReverse::ApplyStrata(marks, *m_pArcCase, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

// ---- CSelectSikiDlg ----

CSelectSikiDlg::CSelectSikiDlg(CRepeateKey* key, CWnd* parent)
    : CDialog(IDD, parent)
    , m_pKey(key)
{
    // Ticking the box and choosing another formula both affect whether the level can be edited, so
    // both lead to EnableLevel.
    SetCommandHandler(IDC_TSCHEBO, [this] { EnableLevel(); });
    SetCommandHandler(
        IDC_FORMULA, [this] { EnableLevel(); }, CBN_SELCHANGE);
}

void CSelectSikiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算式の選択"));
    t.SetSize(230, 150);
    t.Add(0, ControlKind::Static, CString(u"計算式"), SS_LEFT, 7, 9, 40, 10);
    t.Add(IDC_FORMULA, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 50, 7, 173, 120);
    t.Add(IDC_PORE, ControlKind::CheckBox, CString(u"間隙水圧を考慮する"), WS_TABSTOP, 50, 25, 173, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"計算モード"), 0, 7, 40, 216, 26);
    t.Add(IDC_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_TABSTOP | WS_GROUP, 15, 51, 60, 10);
    t.Add(IDC_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), 0, 80, 51, 60, 10);
    t.Add(0, ControlKind::Static, CString(u"仮定安全率 Fs0"), SS_LEFT, 7, 76, 70, 10);
    t.Add(IDC_FS, ControlKind::Edit, CString(), WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 80, 74, 50, 13);
    t.Add(IDC_TSCHEBO, ControlKind::CheckBox, CString(u"湛水標高を考慮する (チェボタリオフ法)"), WS_TABSTOP, 7, 95, 216,
        10);
    t.Add(0, ControlKind::Static, CString(u"湛水標高"), SS_LEFT, 15, 111, 62, 10);
    t.Add(IDC_LEVEL, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 80, 109, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"(m)"), SS_LEFT, 134, 111, 20, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 129, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 169, 129, 54, 14);
}

// Fills the controls from the key. EnableLevel comes last because it reads the combo and the check
// box, which must already hold their values.
BOOL CSelectSikiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CCalcSelectReverse::FormulaEntry e = CCalcSelectReverse::FormulaFromKey(*m_pKey);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA))) {
        // The case's own formula takes item 0, so formula f stands at item f + 1, for example 7 at
        // item 8. ItemOfFormula and FormulaOfItem must agree with this order.
        combo->AddString(CString(u"ケースの計算式"));
        for (int f = 0; f < kSelectReverseFormulas; ++f)
            combo->AddString(CCalcDriver::CalcNameFromID(f));
        combo->SetCurSel(CCalcSelectRepeatDlg::ItemOfFormula(e.formula));
    }
    CheckDlgButton(IDC_PORE, e.porePressure ? BST_CHECKED : BST_UNCHECKED);
    // The radio calls take a range of ids, so IDC_NORMAL and IDC_SEISMIC must stay adjacent with
    // nothing else between them.
    CheckRadioButton(IDC_NORMAL, IDC_SEISMIC, e.seismic ? IDC_SEISMIC : IDC_NORMAL);
    SetDlgItemText(IDC_FS, e.assumedFs);
    CheckDlgButton(IDC_TSCHEBO, e.tschebo ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_LEVEL, e.level);
    EnableLevel();
    return TRUE;
}

// The check box depends on the formula alone, the level on the formula and the check box. Only the
// enabled state changes: text and tick survive a switch to another formula and back.
void CSelectSikiDlg::EnableLevel()
{
    const auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA));
    const bool tschebo = combo && CCalcSelectRepeatDlg::FormulaOfItem(combo->GetCurSel()) == kSelectReverseTschebo;
    if (CWnd* check = GetDlgItem(IDC_TSCHEBO))
        check->EnableWindow(tschebo ? TRUE : FALSE);
    if (CWnd* level = GetDlgItem(IDC_LEVEL))
        level->EnableWindow(tschebo && IsDlgButtonChecked(IDC_TSCHEBO) == BST_CHECKED ? TRUE : FALSE);
}

void CSelectSikiDlg::OnOK()
{
    CCalcSelectReverse::FormulaEntry e;
    if (const auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA)))
        e.formula = CCalcSelectRepeatDlg::FormulaOfItem(combo->GetCurSel());
    e.porePressure = IsDlgButtonChecked(IDC_PORE) == BST_CHECKED;
    e.seismic = GetCheckedRadioButton(IDC_NORMAL, IDC_SEISMIC) == IDC_SEISMIC;
    GetDlgItemText(IDC_FS, e.assumedFs);
    e.tschebo = IsDlgButtonChecked(IDC_TSCHEBO) == BST_CHECKED;
    GetDlgItemText(IDC_LEVEL, e.level);
    // Works on a copy that also carries the key's fields this dialog does not show; the caller's
    // key is replaced in one step once the entries are accepted.
    CRepeateKey work = *m_pKey;
    CString message;
    if (!CCalcSelectReverse::ApplyFormula(e, work, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    *m_pKey = work;
    CDialog::OnOK();
}

// ---- CCFaiDlg ----

CCFaiDlg::CCFaiDlg(CArcCase* arcCase, const CString& layers, CWnd* parent)
    : CDialog(IDD, parent)
    , m_pArcCase(arcCase)
    , m_layers(layers)
{
    // The given value is φ or C depending on the radio, so either button has to refresh the unit.
    SetCommandHandler(IDC_SOLVE_C, [this] { ShowUnit(); });
    SetCommandHandler(IDC_SOLVE_PHI, [this] { ShowUnit(); });
}

void CCFaiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"C,φの設定"));
    t.SetSize(230, 112);
    t.Add(0, ControlKind::Static, CString(u"逆算する層 ："), SS_LEFT, 7, 7, 56, 10);
    t.Add(IDC_LAYERS, ControlKind::Static, CString(), SS_LEFT, 64, 7, 159, 18);
    t.Add(0, ControlKind::GroupBox, CString(u"逆算するパラメータ"), 0, 7, 28, 216, 38);
    t.Add(IDC_SOLVE_C, ControlKind::RadioButton, CString(u"C を逆算 (φ を与える)"), WS_TABSTOP | WS_GROUP, 15, 39, 150,
        10);
    t.Add(IDC_SOLVE_PHI, ControlKind::RadioButton, CString(u"φ を逆算 (C を与える)"), 0, 15, 52, 150, 10);
    t.Add(0, ControlKind::Static, CString(u"与える値"), SS_LEFT, 7, 74, 50, 10);
    t.Add(IDC_GIVEN, ControlKind::Edit, CString(), WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 60, 72, 50, 13);
    t.Add(IDC_UNIT, ControlKind::Static, CString(), SS_LEFT, 114, 74, 40, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 92, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 169, 92, 54, 14);
}

BOOL CCFaiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_LAYERS, m_layers);
    // Zero means φ is solved for; every other value selects C. ApplyCFai writes 0 and 1 to match.
    CheckRadioButton(IDC_SOLVE_C, IDC_SOLVE_PHI, m_pArcCase->m_nCFaiSolve == 0 ? IDC_SOLVE_PHI : IDC_SOLVE_C);
    SetDlgItemText(IDC_GIVEN, SelectReverseText(m_pArcCase->m_cfaiGiven, 2));
    ShowUnit();
    return TRUE;
}

// Names the quantity the user has to give, which is the one not solved for. Only the label
// changes; the number in the field is not converted.
void CCFaiDlg::ShowUnit()
{
    // Counts as solving for C unless the φ button is checked. OnOK uses the same test, so the unit
    // shown fits the value stored.
    const bool solveC = GetCheckedRadioButton(IDC_SOLVE_C, IDC_SOLVE_PHI) != IDC_SOLVE_PHI;
    const char16_t* unit = solveC ? u"φ (°)" : CUnitFilter::IsEnableSIUnit() ? u"C (kN/m2)" : u"C (tf/m2)";
    SetDlgItemText(IDC_UNIT, CString(unit));
}

// Needs no working copy of the arc case, since ApplyCFai writes nothing when it refuses.
void CCFaiDlg::OnOK()
{
    CString given, message;
    GetDlgItemText(IDC_GIVEN, given);
    const bool solveC = GetCheckedRadioButton(IDC_SOLVE_C, IDC_SOLVE_PHI) != IDC_SOLVE_PHI;
    if (!CCalcSelectReverse::ApplyCFai(solveC, given, *m_pArcCase, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

} // namespace arn
