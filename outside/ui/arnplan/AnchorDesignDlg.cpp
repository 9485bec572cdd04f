/*
 * Edits the design conditions of one anchor data object through a plain text record, Entry. Read
 * turns the data into an Entry that OnInitDialog puts into the controls; OnOK gathers the controls
 * into a new Entry, and Apply checks it and writes it back. Read and Apply work without a window,
 * so the rules for blanks and bounds live there and not in the handlers. A blank number travels as
 * -9e32, which isvalids tells from a typed one. Apply finishes its checks before its first write,
 * so a refused entry leaves the data as it was and the window open.
 */
#include "outside/ui/arnplan/AnchorDesignDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <utility>

namespace arn {

namespace {

// A number that may be left blank (-9e32 then); false for a text that is
// no number or is not above `above`.
bool AnchorDesignNumber(const CString& s, double& v, double above)
{
    // Set before the blank test, so a blank edit also leaves a defined value and Apply can ask
    // isvalids about each number after its loop.
    v = -9e32;
    if (TrimString(s).IsEmpty())
        return true;
    // The bound itself is refused: with above = 0 a typed 0 fails, while -1e-12 lets 0 through and
    // still refuses -0.001. This is how Apply tells "greater than 0" from "0 or more".
    return ReadPlanNumber(s, v) && v > above;
}

// The way back from AnchorDesignNumber: a value that is not set becomes an empty edit, not a
// printed -9e32.
CString AnchorDesignText(double v, int digits) { return isvalids(v) ? PlanNumberText(v, digits) : CString(); }

using AnchorDesignEntry = CAnchorDesignDlg::Entry;
// The edits and the entries they hold.
const std::pair<int, CString AnchorDesignEntry::*> kAnchorDesignTexts[]
    = {{CAnchorDesignDlg::IDC_TD, &AnchorDesignEntry::td}, {CAnchorDesignDlg::IDC_A, &AnchorDesignEntry::a},
        {CAnchorDesignDlg::IDC_LA, &AnchorDesignEntry::la},
        {CAnchorDesignDlg::IDC_DIST_SLIDE, &AnchorDesignEntry::distSlide},
        {CAnchorDesignDlg::IDC_NAME, &AnchorDesignEntry::name}, {CAnchorDesignDlg::IDC_TYPE, &AnchorDesignEntry::type},
        {CAnchorDesignDlg::IDC_STANDARD, &AnchorDesignEntry::standard},
        {CAnchorDesignDlg::IDC_TUS, &AnchorDesignEntry::tus}, {CAnchorDesignDlg::IDC_TYS, &AnchorDesignEntry::tys},
        {CAnchorDesignDlg::IDC_U, &AnchorDesignEntry::u}, {CAnchorDesignDlg::IDC_TAUB, &AnchorDesignEntry::taub},
        {CAnchorDesignDlg::IDC_TAU, &AnchorDesignEntry::tau}, {CAnchorDesignDlg::IDC_DA, &AnchorDesignEntry::da},
        {CAnchorDesignDlg::IDC_REDUCTION, &AnchorDesignEntry::reduction}};

} // namespace

// The data is held by reference and OK writes straight into it, so it must outlive the dialog.
CAnchorDesignDlg::CAnchorDesignDlg(CAnchorData& data, CWnd* parent)
    : CDialog(IDD, parent)
    , m_data(data)
{
}

CAnchorDesignDlg::~CAnchorDesignDlg() = default;

// The reverse of Apply. A field added to Entry needs a line in both, and a text field also needs a
// pair in kAnchorDesignTexts, or it is lost between the window and the data.
CAnchorDesignDlg::Entry CAnchorDesignDlg::Read(const CAnchorData& data)
{
    const CAnchorTendon& t = data.m_design;
    Entry e;
    e.allowable = data.m_nForceKind;
    e.td = AnchorDesignText(data.m_Td, 2);
    e.a = AnchorDesignText(data.m_a, 3);
    e.la = AnchorDesignText(data.m_La, 3);
    e.distSlide = AnchorDesignText(data.m_distSlide, 3);
    e.name = data.m_tendonName;
    e.type = data.m_tendonType;
    e.standard = data.m_tendonStandard;
    e.tus = AnchorDesignText(t.m_Tus, 1);
    // m_bBy and m_bBt mark values that were not fully entered. Their numbers are withheld here, so
    // the user sees blanks in place of whatever the fields hold.
    e.tys = t.m_bBy ? CString() : AnchorDesignText(t.m_Tys, 1);
    e.u = t.m_bBt ? CString() : AnchorDesignText(t.m_U, 2);
    e.taub = t.m_bBt ? CString() : AnchorDesignText(t.m_taub, 3);
    e.tau = AnchorDesignText(t.m_tau, 3);
    e.da = AnchorDesignText(t.m_da, 1);
    e.reduction = AnchorDesignText(t.m_lambda, 3);
    // The check box is the inverse of the stored number: 0 is ticked, and Apply writes 1 when it
    // is cleared.
    e.decrease = data.m_nSign == 0;
    // The box knows two states, 3 and the rest; Apply stores 0 when it is cleared, so another
    // layout number does not survive OK.
    e.noBeta = data.m_nLayout == 3;
    e.angle = data.m_nAngleSetting;
    e.ancType = data.m_nAncType;
    e.sheet = data.m_bDesignSheet;
    e.tables = data.m_bStageTables;
    return e;
}

bool CAnchorDesignDlg::Apply(const Entry& e, CAnchorData& data, CString& message)
{
    double td, a, la, dist, tus, tys, u, taub, tau, da, reduction;
    // Pairs each text with the local it fills and its lower bound. Slide distance alone has
    // -1e-12, because an anchor body may begin right at the slip surface.
    const struct
    {
        const CString& text;
        double& value;
        double above;
    } numbers[] = {{e.td, td, 0}, {e.a, a, 0}, {e.la, la, 0}, {e.distSlide, dist, -1e-12}, {e.tus, tus, 0},
        {e.tys, tys, 0}, {e.u, u, 0}, {e.taub, taub, 0}, {e.tau, tau, 0}, {e.da, da, 0}, {e.reduction, reduction, 0}};
    // The first bad number ends the call with one message for the whole group, so the message
    // names the bounds and not the edit.
    for (const auto& n : numbers)
        if (!AnchorDesignNumber(n.text, n.value, n.above)) {
            message = CString(u"設計条件は 0 より大きい数値で入力してください（すべり面からの離れは 0 以上）。");
            return false;
        }
    // Blanks passed the loop, so what the chosen kind of force cannot do without is tested here:
    // Tus, La, dA and τ for an allowable force, Td for a given one.
    if (e.allowable && !(isvalids(tus) && isvalids(la) && isvalids(da) && isvalids(tau))) {
        message = CString(u"許容アンカー力を求めるには Tus、La、径 dA、摩擦 τ を入力してください。");
        return false;
    }
    if (!e.allowable && !isvalids(td)) {
        message = CString(u"設計アンカー力 Td を入力してください。");
        return false;
    }
    // Nothing below can be refused. A new check belongs above this line, or a failure would leave
    // the data half changed.
    data.m_nForceKind = e.allowable ? 1 : 0;
    data.m_Td = td;
    data.m_a = a;
    data.m_La = la;
    data.m_distSlide = dist;
    data.m_tendonName = TrimString(e.name);
    data.m_tendonType = TrimString(e.type);
    data.m_tendonStandard = TrimString(e.standard);
    CAnchorTendon& t = data.m_design;
    t.m_Tus = tus;
    t.m_Tys = tys;
    // A blank Tys is recorded as the flag 1, which Read turns back into a blank edit.
    t.m_bBy = isvalids(tys) ? 0 : 1;
    t.m_U = u;
    t.m_taub = taub;
    // U and τb count as a pair: with U = 94.2 and τb blank the flag is 1, just as when both are
    // blank.
    t.m_bBt = isvalids(u) && isvalids(taub) ? 0 : 1;
    t.m_tau = tau;
    t.m_da = da;
    t.m_lambda = reduction;
    data.m_nSign = e.decrease ? 0 : 1;
    data.m_nLayout = e.noBeta ? 3 : 0;
    data.m_nAngleSetting = e.angle ? 1 : 0;
    data.m_nAncType = e.ancType ? 1 : 0;
    data.m_bDesignSheet = e.sheet ? 1 : 0;
    data.m_bStageTables = e.tables ? 1 : 0;
    // Comes last because the design forces must follow from the values just stored.
    data.CalcDesign();
    return true;
}

void CAnchorDesignDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"設計条件"));
    t.SetSize(330, 257);
    // Each value's label carries the unit it is typed in, the force in the
    // site's unit, as the anchor grids' columns do.
    const auto label = [&t](const char16_t* text, const char16_t* unit, int x, int y, int w) {
        // Placed two units below the row's y so that the text sits level with the 13 unit high
        // edit beside it.
        t.Add(0, ControlKind::Static, PlanUnitTitle(text, unit), SS_LEFT, x, y + 2, w, 10);
    };
    const auto edit
        = [&t](int id, int x, int y, int w) { t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP, x, y, w, 13); };
    t.Add(0, ControlKind::GroupBox, CString(u"設計アンカー力"), 0, 7, 7, 316, 40);
    // WS_GROUP opens the radio group here. The next button must follow directly and without that
    // style, so that the two exclude each other.
    t.Add(IDC_GIVEN, ControlKind::RadioButton, CString(u"設計アンカー力を与える"), WS_TABSTOP | WS_GROUP, 14, 19, 110,
        10);
    t.Add(IDC_ALLOWABLE, ControlKind::RadioButton, CString(u"許容アンカー力を求める"), 0, 14, 32, 110, 10);
    label(u"Td", u"F", 150, 18, 34);
    edit(IDC_TD, 186, 18, 50);
    t.Add(0, ControlKind::GroupBox, CString(u"アンカー"), 0, 7, 51, 316, 44);
    label(u"a", u"m", 14, 62, 24);
    edit(IDC_A, 40, 62, 40);
    label(u"La", u"m", 86, 62, 28);
    edit(IDC_LA, 116, 62, 40);
    label(u"すべり面からの離れ", u"m", 162, 62, 94);
    edit(IDC_DIST_SLIDE, 258, 62, 45);
    label(u"角度", u"", 14, 78, 20);
    // The height of 60 is that of the opened list. Without CBS_SORT the strings stay in the order
    // they are added, which the selection index relies on.
    t.Add(IDC_ANGLE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 40, 78, 116, 60);
    label(u"種別", u"", 162, 78, 24);
    t.Add(IDC_ANC_TYPE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 188, 78, 115, 60);
    t.Add(0, ControlKind::GroupBox, CString(u"テンドン"), 0, 7, 99, 316, 82);
    label(u"材料名", u"", 14, 110, 30);
    edit(IDC_NAME, 46, 110, 90);
    label(u"種類", u"", 142, 110, 22);
    edit(IDC_TYPE, 166, 110, 60);
    label(u"規格", u"", 232, 110, 22);
    edit(IDC_STANDARD, 256, 110, 60);
    label(u"Tus", u"F", 14, 127, 44);
    edit(IDC_TUS, 60, 127, 45);
    label(u"Tys", u"F", 120, 127, 46);
    edit(IDC_TYS, 168, 127, 45);
    label(u"低減係数", u"", 222, 127, 36);
    edit(IDC_REDUCTION, 260, 127, 45);
    label(u"周長U", u"mm", 14, 144, 44);
    edit(IDC_U, 60, 144, 45);
    label(u"τb", u"N/mm²", 120, 144, 46);
    edit(IDC_TAUB, 168, 144, 45);
    label(u"τ", u"N/mm²", 14, 161, 44);
    edit(IDC_TAU, 60, 161, 45);
    label(u"径dA", u"mm", 120, 161, 46);
    edit(IDC_DA, 168, 161, 45);
    t.Add(0, ControlKind::GroupBox, CString(u"報告書"), 0, 7, 185, 316, 44);
    t.Add(IDC_DECREASE, ControlKind::CheckBox, CString(u"滑動力の増分を減少として示す"), WS_TABSTOP, 14, 197, 140, 10);
    t.Add(IDC_NO_BETA, ControlKind::CheckBox, CString(u"βを用いない様式"), WS_TABSTOP, 170, 197, 140, 10);
    t.Add(IDC_SHEET, ControlKind::CheckBox, CString(u"設計計算書を印刷する"), WS_TABSTOP, 14, 212, 140, 10);
    t.Add(IDC_TABLES, ControlKind::CheckBox, CString(u"施工段階の照査表を印刷する"), WS_TABSTOP, 170, 212, 140, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 209, 236, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 269, 236, 54, 14);
}

BOOL CAnchorDesignDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Entry e = Read(m_data);
    CheckRadioButton(IDC_GIVEN, IDC_ALLOWABLE, e.allowable ? IDC_ALLOWABLE : IDC_GIVEN);
    // The same table drives OnOK, so an edit is filled and read back through one pair of id and
    // member.
    for (const auto& [id, text] : kAnchorDesignTexts)
        SetDlgItemText(id, e.*text);
    // The list index is the stored number: the first string is 0 and the second 1. Reordering the
    // strings would change the meaning of data already entered.
    if (auto* angle = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANGLE))) {
        angle->AddString(CString(u"水平からの俯角"));
        angle->AddString(CString(u"すべり面法線からの角度"));
        angle->SetCurSel(e.angle);
    }
    if (auto* type = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANC_TYPE))) {
        type->AddString(CString(u"永久アンカー"));
        type->AddString(CString(u"仮設アンカー"));
        type->SetCurSel(e.ancType);
    }
    CheckDlgButton(IDC_DECREASE, e.decrease ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NO_BETA, e.noBeta ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHEET, e.sheet ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TABLES, e.tables ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CAnchorDesignDlg::OnOK()
{
    Entry e;
    e.allowable = GetCheckedRadioButton(IDC_GIVEN, IDC_ALLOWABLE) == IDC_ALLOWABLE;
    for (const auto& [id, text] : kAnchorDesignTexts)
        GetDlgItemText(id, e.*text);
    // No selection gives a negative index and so counts as the first choice, 0.
    if (auto* angle = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANGLE)))
        e.angle = angle->GetCurSel() == 1;
    if (auto* type = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANC_TYPE)))
        e.ancType = type->GetCurSel() == 1;
    e.decrease = IsDlgButtonChecked(IDC_DECREASE) != 0;
    e.noBeta = IsDlgButtonChecked(IDC_NO_BETA) != 0;
    e.sheet = IsDlgButtonChecked(IDC_SHEET) != 0;
    e.tables = IsDlgButtonChecked(IDC_TABLES) != 0;
    CString message;
    // Returning without the base OnOK keeps the window and what was typed, ready to be corrected.
    if (!Apply(e, m_data, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}

} // namespace arn
