/*
 * Lets the user choose the formula, the states, the seismic coefficient and the planned safety
 * factors for the repeated arcs. The caller hands in the present settings with SetData and
 * SetCaseValues before the dialog opens, and takes them back with GetData, GetKh and GetPFs. In
 * between, the members hold the accepted settings and the controls the edited ones; OnOK compares
 * the two and copies the controls over only after its check and question. After a cancel the
 * getters therefore still give what the dialog was opened with.
 */
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/UnitFilter.h"

namespace arn {

namespace {

// The residential-land forms (10, 11) take their own moment centre, not a
// circle's: they are not offered.
constexpr int kFormulas = 10;

// The index is the mode number kept in m_quake: 0 normal, 1 both, 2 seismic. CheckedQuake and
// OnInitDialog both rely on this order.
constexpr int kQuakeIds[3] = {CCalcSelectRepeatDlg::IDC_QUAKE_NORMAL, CCalcSelectRepeatDlg::IDC_QUAKE_BOTH,
    CCalcSelectRepeatDlg::IDC_QUAKE_SEISMIC};

// Anything at or below -1e32 counts as blank, so two blanks are equal even if their numbers
// differ. Other values are compared exactly.
bool SameValue(double a, double b) { return a == b || (a <= -1e32 && b <= -1e32); }

} // namespace

CCalcSelectRepeatDlg::CCalcSelectRepeatDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    for (int id : kQuakeIds)
        SetCommandHandler(UINT(id), [this] { EnableKh(); });
}

CCalcSelectRepeatDlg::~CCalcSelectRepeatDlg() = default;

// Items 1 to 10 give formulas 0 to 9. Item 0 gives -1, and so does any number outside the list,
// such as -1 for no selection.
int CCalcSelectRepeatDlg::FormulaOfItem(int item) { return item >= 1 && item <= kFormulas ? item - 1 : -1; }

// The inverse of FormulaOfItem: 9 gives item 10, while -1, 10 and 11 give item 0.
int CCalcSelectRepeatDlg::ItemOfFormula(int formula) { return formula >= 0 && formula < kFormulas ? formula + 1 : 0; }

void CCalcSelectRepeatDlg::SetData(const CRepeateKey& key)
{
    // The way there and back leaves an offered formula as it is (4 to item 5 to 4) and turns one
    // that is not offered into the case's own (10 to item 0 to -1).
    m_formula = FormulaOfItem(ItemOfFormula(key.m_nCalcType));
    m_quake = key.GetQuake() >= 0 && key.GetQuake() <= 2 ? key.GetQuake() : 0;
}

void CCalcSelectRepeatDlg::GetData(CRepeateKey& key) const
{
    key.m_nCalcType = m_formula;
    key.m_nQuake = m_quake;
}

void CCalcSelectRepeatDlg::SetCaseValues(double kh, const std::array<double, 2>& pfs)
{
    m_kh = kh;
    // A planned factor of 0 or less, or one of 1e30 and more, is shown as a blank box; the
    // coefficient is taken as it comes.
    for (size_t i = 0; i < 2; ++i)
        m_pfs[i] = pfs[i] > 0 && pfs[i] < 1e30 ? pfs[i] : CV_Edit::kBlank;
}

void CCalcSelectRepeatDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算式の選択"));
    t.SetSize(230, 150);
    t.Add(0, ControlKind::Static, CString(u"繰り返し円弧の計算式"), SS_LEFT, 7, 7, 216, 10);
    t.Add(IDC_FORMULA, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 7, 20, 216, 120);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計算する状態"), 0, 7, 38, 216, 42);
    t.Add(IDC_QUAKE_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_GROUP | WS_TABSTOP, 14, 50, 44, 11);
    t.Add(IDC_QUAKE_BOTH, ControlKind::RadioButton, CString(u"常時 + 地震時"), 0, 62, 50, 78, 11);
    t.Add(IDC_QUAKE_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), 0, 144, 50, 60, 11);
    t.Add(IDC_KH_TEXT, ControlKind::Static, CString(u"水平震度係数  Kh ="), SS_LEFT, 14, 65, 80, 10);
    t.Add(IDC_KH, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 96, 63, 50, 12);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計画安全率"), 0, 7, 84, 216, 40);
    t.Add(0xFFFF, ControlKind::Static, CString(u"常時  p.Fs ="), SS_LEFT, 14, 96, 80, 10);
    t.Add(IDC_PFS_N, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 96, 94, 50, 12);
    t.Add(IDC_PFS_Q_TEXT, ControlKind::Static, CString(u"地震時  p.Fs ="), SS_LEFT, 14, 110, 80, 10);
    t.Add(IDC_PFS_Q, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 96, 108, 50, 12);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 130, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 169, 130, 54, 14);
}

// Only ties the edit members to their controls; the values are set in OnInitDialog and read in
// OnOK.
void CCalcSelectRepeatDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_KH, m_khEdit);
    DDX_Control(dx, IDC_PFS_N, m_pfsEdit[0]);
    DDX_Control(dx, IDC_PFS_Q, m_pfsEdit[1]);
}

BOOL CCalcSelectRepeatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA))) {
        // This entry must come first: it shifts formula f to item f + 1, as ItemOfFormula expects.
        combo->AddString(CString(u"ケースの計算式"));
        for (int f = 0; f < kFormulas; ++f)
            combo->AddString(CCalcDriver::CalcNameFromID(f));
        combo->SetCurSel(ItemOfFormula(m_formula));
    }
    for (int i = 0; i < 3; ++i)
        CheckDlgButton(kQuakeIds[i], i == m_quake ? BST_CHECKED : BST_UNCHECKED);
    m_khEdit.SetNumberMode(CUnitFilter::ValidDigit(21), 0.0, 9.9999);
    m_khEdit.SetValue(m_kh);
    for (size_t i = 0; i < 2; ++i) {
        m_pfsEdit[i].SetNumberMode(CUnitFilter::ValidDigit(14), 0.0, 99.99);
        m_pfsEdit[i].SetValue(m_pfs[i]);
    }
    // Looks at the radio buttons, so it must come after they are checked.
    EnableKh();
    return TRUE;
}

int CCalcSelectRepeatDlg::CheckedQuake() const
{
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kQuakeIds[i]) == BST_CHECKED)
            return i;
    // With no button checked the normal state is assumed.
    return 0;
}

// Normal leaves only the normal safety factor enabled, seismic only the coefficient and the
// seismic factor, and both enables all three. Disabled boxes keep their contents.
void CCalcSelectRepeatDlg::EnableKh()
{
    const int quake = CheckedQuake();
    for (int id : {int(IDC_KH_TEXT), int(IDC_KH)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(quake != 0 ? TRUE : FALSE);
    for (int id : {int(IDC_PFS_Q_TEXT), int(IDC_PFS_Q)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(quake != 0 ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_PFS_N))
        w->EnableWindow(quake != 2 ? TRUE : FALSE);
}

void CCalcSelectRepeatDlg::OnOK()
{
    int formula = m_formula;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FORMULA)))
        formula = FormulaOfItem(combo->GetCurSel());
    const int quake = CheckedQuake();
    // The boxes take over what was typed before IsBlank and GetValue are asked below.
    m_khEdit.Commit();
    for (CV_Edit& e : m_pfsEdit)
        e.Commit();
    // A seismic state cannot be computed without its coefficient.
    if (quake != 0 && m_khEdit.IsBlank()) {
        // The dialog stays open with the cursor in the coefficient's box. Blank safety factors are
        // not refused.
        MessageBoxText(CString(u"水平震度係数の値が不正です"), GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_khEdit);
        return;
    }
    // In the normal state the coefficient's box is ignored and the earlier value kept, so a number
    // left in it does not count as a change.
    const double kh = quake != 0 ? m_khEdit.GetValue() : m_kh;
    const std::array<double, 2> pfs {m_pfsEdit[0].GetValue(), m_pfsEdit[1].GetValue()};
    const bool changed = formula != m_formula || quake != m_quake || !SameValue(kh, m_kh)
        || !SameValue(pfs[0], m_pfs[0]) || !SameValue(pfs[1], m_pfs[1]);
    // An answer other than yes returns to the open dialog with the entries intact and the members
    // untouched.
    if (changed && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Set on each OK, so confirming without a change also clears it.
    m_bModified = changed;
    m_formula = formula;
    m_quake = quake;
    m_kh = kh;
    m_pfs = pfs;
    CDialog::OnOK();
}

} // namespace arn
