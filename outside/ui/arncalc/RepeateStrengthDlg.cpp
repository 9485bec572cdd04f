/*
 * Lets the user choose the strength on the slip surface: the stratum values, the same with C = 0,
 * or one of two designated pairs. OnInitDialog shows the pairs through PairText and enables those
 * that are given, and OnOK turns the checked button back into a type code. Codes and button ids
 * are tied by a fixed offset, so the radio ids have to stay consecutive and in code order.
 */
#include "outside/ui/arncalc/RepeateStrengthDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

namespace arn {

namespace {

// Radio buttons in the order of the strength codes 2 to 5.
constexpr int kFirstType = 2;

// Code 4 gives the third button, IDC_STRATA + 2. A code outside 2 to 5 gives the first one.
int IdOfType(int type)
{
    return type >= kFirstType && type <= 5 ? CRepeateStrengthDlg::IDC_STRATA + (type - kFirstType)
                                           : CRepeateStrengthDlg::IDC_STRATA;
}

} // namespace

CRepeateStrengthDlg::CRepeateStrengthDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CRepeateStrengthDlg::~CRepeateStrengthDlg() = default;

// Returns an empty text for a pair that is not given. C and φ are rounded before they are
// formatted, and the unit written after C follows the SI switch.
CString CRepeateStrengthDlg::PairText(const CConditionList& cl, int set)
{
    if (!cl.IsDesignatedGiven(set))
        return CString();
    const double c = CUnitFilter::RoundUnit(cl.GetDesignatedC(set), 3);
    const double phi = CUnitFilter::RoundUnit(cl.GetDesignatedPhi(set), 10);
    const CString unit = CUnitFilter::IsEnableSIUnit() ? CString(u" kN/m²") : CString(u" tf/m²");
    return CString(u"Ｃ=") + CUnitFilter::ValidValStr(c, 3) + unit + CString(u"　φ=")
        + CUnitFilter::ValidValStr(phi, 10) + CString(u"°");
}

void CRepeateStrengthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"すべり面強度"));
    t.SetSize(236, 126);
    t.Add(0, ControlKind::GroupBox, CString(u"すべり面の強度 (C、φ)"), 0, 7, 7, 222, 74);
    t.Add(IDC_STRATA, ControlKind::RadioButton, CString(u"地層値"), WS_TABSTOP | WS_GROUP, 15, 19, 90, 10);
    t.Add(IDC_STRATA_C0, ControlKind::RadioButton, CString(u"地層値 C = 0"), 0, 15, 33, 90, 10);
    t.Add(IDC_DESIGNATED1, ControlKind::RadioButton, CString(u"指定値１"), 0, 15, 47, 56, 10);
    t.Add(IDC_VALUE1, ControlKind::Static, CString(), SS_LEFT, 74, 47, 150, 10);
    t.Add(IDC_DESIGNATED2, ControlKind::RadioButton, CString(u"指定値２"), 0, 15, 61, 56, 10);
    t.Add(IDC_VALUE2, ControlKind::Static, CString(), SS_LEFT, 74, 61, 150, 10);
    t.Add(0, ControlKind::Static, CString(u"[設定]-[指定強度] メニューで指定値を変更できます。"), SS_LEFT, 7, 87, 222,
        10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 116, 105, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 175, 105, 54, 14);
}

BOOL CRepeateStrengthDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A local copy, so the fallback below changes only the button shown. If m_type is 4 and pair 1
    // is not given, button 2 is checked, and OK then counts as a change from 4 to 2.
    int type = m_type;
    for (int set = 1; set <= 2; ++set) {
        // False without a condition list, which also keeps *m_cl below from being reached with a
        // null pointer.
        const bool given = m_cl && m_cl->IsDesignatedGiven(set);
        SetDlgItemText(set == 1 ? IDC_VALUE1 : IDC_VALUE2, given ? PairText(*m_cl, set) : CString(u"(未設定)"));
        GetDlgItem(set == 1 ? IDC_DESIGNATED1 : IDC_DESIGNATED2)->EnableWindow(given);
        // A pair that is not given cannot be the choice.
        if (!given && type == set + 3)
            type = kFirstType;
    }
    CheckRadioButton(IDC_STRATA, IDC_DESIGNATED2, IdOfType(type));
    return TRUE;
}

void CRepeateStrengthDlg::OnOK()
{
    const int id = GetCheckedRadioButton(IDC_STRATA, IDC_DESIGNATED2);
    // The reverse of IdOfType; with no button checked it gives code 2.
    const int type = kFirstType + ((id ? id : int(IDC_STRATA)) - IDC_STRATA);
    const bool changed = type != m_type;
    // Any answer but Yes returns with m_type and m_modified as they were, and the dialog stays
    // open.
    if (changed && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_modified = changed;
    m_type = type;
    CDialog::OnOK();
}

} // namespace arn
