/*
 * Edits a plan that looks for the range of pile positions by two slips, one above and one below
 * the pile, and lists the results by position. Entries travel as text in Entry; Apply checks them
 * strictly for a calculation, and Keep stores numbers or blanks and clears results that no longer
 * fit. The two directions of movement share the range controls, with m_ranges holding the texts of
 * both. The two slips have identical sets of controls, reached by adding the same offsets to
 * IDC_UP or IDC_DOWN, so one pair of methods serves both. UpdateControls must run after the
 * buttons are set, because it derives the enabled fields from them.
 */
#include "outside/ui/arnplan/KuihaniDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace arn {

namespace {

// The downward slip stores its given strength as setting 2.
constexpr int kKuihaniDownGiven = 2;

// Checks one slip into a copy and assigns it to s at the end, so s is unchanged on failure. The
// flag downward selects the name put in front of messages and the code stored for a given
// strength.
bool KuihaniSlip(const CKuihaniDlg::Slip& e, bool downward, CKuiSlip& s, CString& message)
{
    const CString what(downward ? u"杭下方のすべり" : u"杭上方のはね上げ");
    CKuiSlip t = s;
    if (!CPlanDlg::ReadPlanFs(e.pfsN, e.pfsQ, t.m_pFs, message)) {
        message = what + CString(u"の") + message;
        return false;
    }
    t.m_nAngle = e.givenAngle ? 1 : 0;
    // Both ends are excluded: 0 and 90 are refused, 0.5 and 89.5 pass. A blank is refused too,
    // since a given angle needs a number.
    if (e.givenAngle && (!ReadPlanNumber(e.angle, t.m_angle) || t.m_angle <= 0 || t.m_angle >= 90)) {
        message = what + CString(u"の角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    // With the automatic angle the field is disabled, so unreadable text left in it is dropped
    // instead of blocking the calculation. A readable number is kept for later.
    if (!e.givenAngle && !ReadPlanOptional(e.angle, t.m_angle))
        t.m_angle = -9e32;
    // A given strength is stored as 1 for the upper slip and 2 for the lower one, and the
    // stratum's strength as 0 for both. ShowSlip and Keep depend on the same codes.
    t.m_nStrength = e.givenStrength ? (downward ? kKuihaniDownGiven : 1) : 0;
    const bool read = ReadPlanOptional(e.c, t.m_c) && ReadPlanOptional(e.phi, t.m_phi);
    // A blank passes here; limits apply to values that were given. An angle φ of 90 is excluded
    // because its tangent is unbounded.
    const bool good
        = read && (!isvalids(t.m_c) || t.m_c >= 0) && (!isvalids(t.m_phi) || (t.m_phi >= 0 && t.m_phi < 90));
    // A given strength needs at least one of c and φ: c = 10 with φ blank passes, both blank
    // fails. With the stratum's strength the limits are not applied, but text that is no number
    // still fails.
    if ((e.givenStrength && (!good || (!isvalids(t.m_c) && !isvalids(t.m_phi)))) || (!e.givenStrength && !read)) {
        message = what + CString(u"の強度は c を 0 以上、φ を 0 以上 90 未満の数値で入力してください。");
        return false;
    }
    // With the stratum's strength the slip has no c and φ of its own, so
    // the reports say 地層値 as the calculation takes it.
    if (!e.givenStrength)
        t.m_c = t.m_phi = -9e32;
    s = t;
    return true;
}

} // namespace

CKuihaniDlg::CKuihaniDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC,
        {IDC_HORIZONTAL, IDC_ELEVATION, IDC_DIA_ON, IDC_UP + kAutoAngle, IDC_UP + kGivenAngle, IDC_UP + kStratum,
            IDC_UP + kGivenStrength, IDC_DOWN + kAutoAngle, IDC_DOWN + kGivenAngle, IDC_DOWN + kStratum,
            IDC_DOWN + kGivenStrength})
{
}

CKuihaniDlg::~CKuihaniDlg() = default;

// Checks the range, the diameter, the two slips and the third safety factors in that order, and
// reports the first failure. Just the range of the chosen direction is replaced.
bool CKuihaniDlg::Apply(const Entry& e, CKuihaniData& plan, CString& message)
{
    const int mode = e.mode == 1 ? 1 : 0;
    std::array<double, 2> pfs3;
    double lo, hi, pitch, dia = -9e32;
    if (!ReadPlanRange(e.range.start, e.range.end, e.range.pitch, u"杭の位置", lo, hi, pitch, message))
        return false;
    // With the box ticked the diameter is required and must be above 0. With it cleared the field
    // may be blank or hold any number, which is stored for later use, but unreadable text still
    // fails.
    if (e.range.diaOn ? !ReadPlanNumber(e.range.dia, dia) || !(dia > 0) : !ReadPlanOptional(e.range.dia, dia)) {
        message = CString(u"杭径は 0 より大きい数値で入力してください。");
        return false;
    }
    // Both slips are checked on copies, so a valid upper slip is not stored when the lower one
    // fails.
    CKuiSlip up = plan.m_haneage, down = plan.m_kahou;
    if (!KuihaniSlip(e.up, false, up, message) || !KuihaniSlip(e.down, true, down, message))
        return false;
    if (!ReadPlanFs(e.pfs3N, e.pfs3Q, pfs3, message)) {
        message = CString(u"抑止力の") + message;
        return false;
    }
    // Writing starts here, after the last check. The results stored in the range are left alone.
    plan.m_nMode = mode;
    CKuiRange& r = plan.m_range[size_t(mode)];
    r.m_start = lo;
    r.m_end = hi;
    r.m_pitch = pitch;
    r.m_bDia = e.range.diaOn ? 1 : 0;
    r.m_dia = dia;
    plan.m_haneage = up;
    plan.m_kahou = down;
    plan.m_pFs3 = pfs3;
    return true;
}

// Builds both slip groups in one loop, so a change to a position or an offset affects the two
// sides equally.
void CKuihaniDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"杭はね上げ、杭下方すべりによる杭範囲特定"));
    t.SetSize(420, 332);
    t.Add(0, ControlKind::GroupBox, CString(u"杭位置の変化"), 0, 7, 7, 406, 46);
    t.Add(IDC_HORIZONTAL, ControlKind::RadioButton, CString(u"杭水平距離変化"), WS_TABSTOP | WS_GROUP, 15, 18, 70, 10);
    t.Add(IDC_ELEVATION, ControlKind::RadioButton, CString(u"杭標高変化"), 0, 95, 18, 70, 10);
    LayoutPlanRange(t, {IDC_START, IDC_END, IDC_PITCH}, 15, 34, 75, 45, false, {u"開始", u"終了", u"ピッチ"});
    t.Add(IDC_DIA_ON, ControlKind::CheckBox, CString(u"杭径"), WS_TABSTOP, 255, 36, 34, 10);
    t.Add(IDC_DIA, ControlKind::Edit, CString(), WS_TABSTOP, 292, 34, 45, 13);
    for (int side = 0; side < 2; ++side) {
        // The bases lie ten ids apart and the offsets run from 0 to 8, giving 9560 to 9568 and
        // 9570 to 9578. Offset 9 is the last that could be added before the groups collide.
        const int id = side == 0 ? IDC_UP : IDC_DOWN;
        const int x = side == 0 ? 7 : 213;
        t.Add(
            0, ControlKind::GroupBox, CString(side == 0 ? u"杭上方のはね上げ" : u"杭下方のすべり"), 0, x, 58, 200, 92);
        t.Add(0, ControlKind::Static, CString(u"計画安全率 常時"), SS_LEFT, x + 8, 72, 60, 10);
        t.Add(id + kPfsN, ControlKind::Edit, CString(), WS_TABSTOP, x + 70, 70, 36, 13);
        t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, x + 114, 72, 28, 10);
        t.Add(id + kPfsQ, ControlKind::Edit, CString(), WS_TABSTOP, x + 144, 70, 36, 13);
        t.Add(0, ControlKind::Static, CString(u"角度"), SS_LEFT, x + 8, 90, 20, 10);
        // WS_GROUP on the first button of each pair keeps the choice of angle separate from the
        // choice of strength.
        t.Add(id + kAutoAngle, ControlKind::RadioButton, CString(u"45-(地層φ)/2"), WS_TABSTOP | WS_GROUP, x + 30, 89,
            72, 10);
        t.Add(id + kGivenAngle, ControlKind::RadioButton, CString(u"指定"), 0, x + 104, 89, 30, 10);
        t.Add(id + kAngle, ControlKind::Edit, CString(), WS_TABSTOP, x + 136, 87, 36, 13);
        t.Add(0, ControlKind::Static, CString(u"度"), SS_LEFT, x + 176, 90, 12, 10);
        t.Add(0, ControlKind::Static, CString(u"強度"), SS_LEFT, x + 8, 108, 20, 10);
        t.Add(id + kStratum, ControlKind::RadioButton, CString(u"地層値"), WS_TABSTOP | WS_GROUP, x + 30, 107, 40, 10);
        t.Add(id + kGivenStrength, ControlKind::RadioButton, CString(u"指定"), 0, x + 104, 107, 30, 10);
        t.Add(0, ControlKind::Static, CString(u"c"), SS_LEFT, x + 30, 128, 8, 10);
        t.Add(id + kC, ControlKind::Edit, CString(), WS_TABSTOP, x + 40, 126, 45, 13);
        t.Add(0, ControlKind::Static, CString(u"φ"), SS_LEFT, x + 96, 128, 8, 10);
        t.Add(id + kPhi, ControlKind::Edit, CString(), WS_TABSTOP, x + 106, 126, 45, 13);
    }
    LayoutPlanFs(t, u"抑止力の計画安全率", IDC_PFS3_N, IDC_PFS3_Q, 7, 154, 406);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 187, 406, 118);
    LayoutPlanButtons(t, IDC_CALC, 413, 312);
}

void CKuihaniDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

// Fills the dialog from the plan, or from a default one when none is attached. The grid is used
// after the base call, which has to attach it first.
BOOL CKuihaniDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CKuihaniData none;
    const CKuihaniData& plan = m_plan ? *m_plan : none;
    // Both directions are turned into text at once, so the hidden one is ready when the user
    // switches to it.
    for (size_t m = 0; m < 2; ++m) {
        const CKuiRange& r = plan.m_range[m];
        const int decimals = 3;
        m_ranges[m] = {PlanNumberText(r.m_start, decimals), PlanNumberText(r.m_end, decimals),
            PlanNumberText(r.m_pitch, decimals), PlanNumberText(r.m_dia, 3), r.m_bDia == 1};
    }
    const int mode = plan.m_nMode == 1 ? 1 : 0;
    CheckRadioButton(IDC_HORIZONTAL, IDC_ELEVATION, mode ? IDC_ELEVATION : IDC_HORIZONTAL);
    ShowRange(m_ranges[size_t(mode)]);
    // Must match the checked button before UpdateControls calls Switch, which needs to know whose
    // texts the fields hold.
    m_ranges.shown = mode;
    ShowSlip(IDC_UP, plan.m_haneage, false);
    ShowSlip(IDC_DOWN, plan.m_kahou, true);
    ShowPlanFs(IDC_PFS3_N, IDC_PFS3_Q, plan.m_pFs3);
    // The eight columns correspond by position to the values in ShowResults; change both together.
    SetUpResultGrid(m_grid,
        {{u"杭位置 X", 8.5}, {u"杭位置 Y", 8.5}, {u"はね上げ Fs", 12}, {u"(地震時)", 8.5}, {u"下方すべり Fs", 14},
            {u"(地震時)", 8.5}, {u"抑止力 Pr", 9.5}, {u"(地震時)", 8.5}});
    ShowResults();
    // Comes last because it reads the buttons set by ShowRange and ShowSlip to decide which fields
    // are enabled.
    UpdateControls();
    return TRUE;
}

// Gives 0 as well when neither button is checked, so the value can index the two ranges.
int CKuihaniDlg::CheckedMode() const
{
    return GetCheckedRadioButton(IDC_HORIZONTAL, IDC_ELEVATION) == IDC_ELEVATION ? 1 : 0;
}

CKuihaniDlg::Range CKuihaniDlg::ReadRange() const
{
    Range r;
    GetDlgItemText(IDC_START, r.start);
    GetDlgItemText(IDC_END, r.end);
    GetDlgItemText(IDC_PITCH, r.pitch);
    GetDlgItemText(IDC_DIA, r.dia);
    r.diaOn = IsDlgButtonChecked(IDC_DIA_ON) != 0;
    return r;
}

void CKuihaniDlg::ShowRange(const Range& r)
{
    SetDlgItemText(IDC_START, r.start);
    SetDlgItemText(IDC_END, r.end);
    SetDlgItemText(IDC_PITCH, r.pitch);
    SetDlgItemText(IDC_DIA, r.dia);
    CheckDlgButton(IDC_DIA_ON, r.diaOn ? 1 : 0);
}

// The argument is the first id of a group, IDC_UP or IDC_DOWN. Disabled fields are read too, so
// the checks must allow for leftover text in them.
CKuihaniDlg::Slip CKuihaniDlg::ReadSlip(int first) const
{
    Slip s;
    GetDlgItemText(first + kPfsN, s.pfsN);
    GetDlgItemText(first + kPfsQ, s.pfsQ);
    GetDlgItemText(first + kAngle, s.angle);
    GetDlgItemText(first + kC, s.c);
    GetDlgItemText(first + kPhi, s.phi);
    s.givenAngle = GetCheckedRadioButton(first + kAutoAngle, first + kGivenAngle) == first + kGivenAngle;
    s.givenStrength = GetCheckedRadioButton(first + kStratum, first + kGivenStrength) == first + kGivenStrength;
    return s;
}

// Shows stored values even where the matching choice is off; UpdateControls then disables those
// fields.
void CKuihaniDlg::ShowSlip(int first, const CKuiSlip& s, bool downward)
{
    ShowPlanFs(first + kPfsN, first + kPfsQ, s.m_pFs);
    SetDlgItemText(first + kAngle, PlanNumberText(s.m_angle, 2));
    SetDlgItemText(first + kC, PlanNumberText(s.m_c, 2));
    SetDlgItemText(first + kPhi, PlanNumberText(s.m_phi, 2));
    CheckRadioButton(first + kAutoAngle, first + kGivenAngle, first + (s.m_nAngle ? kGivenAngle : kAutoAngle));
    // For the lower slip just the code 2 selects the given strength, so a stored 1 appears as the
    // stratum's strength. For the upper slip any code other than 0 counts as given.
    const bool given = downward ? s.m_nStrength == kKuihaniDownGiven : s.m_nStrength != 0;
    CheckRadioButton(first + kStratum, first + kGivenStrength, first + (given ? kGivenStrength : kStratum));
}

void CKuihaniDlg::UpdateControls()
{
    const int mode = CheckedMode();
    if (m_ranges.Switch(
            mode, [this] { return ReadRange(); }, [this](const Range& r) { ShowRange(r); }))
        ShowResults();
    // This has to follow Switch, since showing the other range may change the diameter box. Tested
    // earlier, the field would follow the previous direction's box.
    GetDlgItem(IDC_DIA)->EnableWindow(IsDlgButtonChecked(IDC_DIA_ON) != 0);
    for (int first : {int(IDC_UP), int(IDC_DOWN)}) {
        // Rereads the buttons of each side, so a click on one slip's options leaves the other's
        // fields as they should be for its own buttons.
        const Slip s = ReadSlip(first);
        GetDlgItem(first + kAngle)->EnableWindow(s.givenAngle);
        GetDlgItem(first + kC)->EnableWindow(s.givenStrength);
        GetDlgItem(first + kPhi)->EnableWindow(s.givenStrength);
    }
}

// The range here is the visible one and serves Apply; Keep takes both ranges from its own argument
// instead.
CKuihaniDlg::Entry CKuihaniDlg::ReadEntry() const
{
    Entry e;
    e.mode = CheckedMode();
    e.range = ReadRange();
    e.up = ReadSlip(IDC_UP);
    e.down = ReadSlip(IDC_DOWN);
    GetDlgItemText(IDC_PFS3_N, e.pfs3N);
    GetDlgItemText(IDC_PFS3_Q, e.pfs3Q);
    return e;
}

bool CKuihaniDlg::ApplyEntries(CString& message) { return Apply(ReadEntry(), *m_plan, message); }

// All changes go into a working copy that replaces the plan at the end, so each early return
// leaves the plan as it was.
bool CKuihaniDlg::Keep(const Entry& e, const std::array<Range, 2>& ranges, CKuihaniData& plan, CString& message)
{
    CKuihaniData t;
    t.Copy(plan);
    for (size_t m = 0; m < t.m_range.size(); ++m) {
        const Range& r = ranges[m];
        CKuiRange& k = t.m_range[m];
        if (!KeepPlanNumbers(
                {{&r.start, &k.m_start}, {&r.end, &k.m_end}, {&r.pitch, &k.m_pitch}, {&r.dia, &k.m_dia}})) {
            message = NotNumberMessage(CString(m == 0 ? u"「杭水平距離変化」の範囲" : u"「杭標高変化」の範囲"));
            return false;
        }
        k.m_bDia = r.diaOn ? 1 : 0;
    }
    // Pairs the typed texts with their target so that one loop handles both slips. The pointers
    // must refer to e itself, because comparing with &e.up later tells which side is being
    // handled.
    const std::array<std::pair<const Slip*, CKuiSlip*>, 2> slips = {{{&e.up, &t.m_haneage}, {&e.down, &t.m_kahou}}};
    for (const auto& [typed, k] : slips) {
        if (!KeepPlanNumbers({{&typed->pfsN, &k->m_pFs[0]}, {&typed->pfsQ, &k->m_pFs[1]}, {&typed->angle, &k->m_angle},
                {&typed->c, &k->m_c}, {&typed->phi, &k->m_phi}})) {
            message = NotNumberMessage(CString(typed == &e.up ? u"杭上方のはね上げ" : u"杭下方のすべり"));
            return false;
        }
        k->m_nAngle = typed->givenAngle ? 1 : 0;
        // Uses the same codes as KuihaniSlip: 1 above the pile, 2 below it, 0 for the stratum's
        // strength.
        k->m_nStrength = typed->givenStrength ? (typed == &e.up ? 1 : kKuihaniDownGiven) : 0;
        // Clears c and φ as KuihaniSlip does. Leftover numbers in the disabled fields then do not
        // count as a change and do not discard valid results.
        if (!typed->givenStrength)
            k->m_c = k->m_phi = -9e32;
    }
    if (!KeepPlanNumbers({{&e.pfs3N, &t.m_pFs3[0]}, {&e.pfs3Q, &t.m_pFs3[1]}})) {
        message = NotNumberMessage(CString(u"抑止力の計画安全率"));
        return false;
    }
    t.m_nMode = e.mode == 1 ? 1 : 0;
    // The slips and the third planned safety factors belong to both
    // directions; the range to its own.
    const bool shared = !(t.m_haneage == plan.m_haneage) || !(t.m_kahou == plan.m_kahou) || t.m_pFs3 != plan.m_pFs3;
    // Compares the entries of each range but not its results. Changing the horizontal pitch from 1
    // to 0.5 clears the horizontal list alone, while a new safety factor for a slip clears both.
    for (size_t m = 0; m < t.m_range.size(); ++m) {
        CKuiRange& k = t.m_range[m];
        const CKuiRange& o = plan.m_range[m];
        if (shared
            || std::tie(k.m_start, k.m_end, k.m_pitch, k.m_bDia, k.m_dia)
                != std::tie(o.m_start, o.m_end, o.m_pitch, o.m_bDia, o.m_dia))
            k.m_results.RemoveAll();
    }
    // Has to come after the comparison with the old plan. It brings over the new entries together
    // with the cleared lists.
    plan.Copy(t);
    return true;
}

std::function<void()> CKuihaniDlg::Snapshot() { return SnapshotOf(m_plan); }

// Copies the visible range into m_ranges before Keep reads both directions from there. Without
// this step, edits made since the last switch would be missing.
bool CKuihaniDlg::KeepEntries(CString& message)
{
    m_ranges.KeepShown([this] { return ReadRange(); });
    return KeepChanges([&] { return Keep(ReadEntry(), m_ranges.entries, *m_plan, message); });
}

void CKuihaniDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

// Lists the results of the checked direction, or passes null without a plan. Each pair gives a
// value and its number of decimals: three for positions and safety factors, two for the forces.
void CKuihaniDlg::ShowResults()
{
    ShowSteps(m_grid, m_plan ? &m_plan->m_range[size_t(CheckedMode())].m_results : nullptr, 10,
        [this](const CPlanStep& s, long row) {
            SetRowValues(m_grid, row,
                {{s.m_x, 3}, {s.m_y, 3}, {s.m_Fs[0], 3}, {s.m_Fs[1], 3}, {s.m_Fs2[0], 3}, {s.m_Fs2[1], 3},
                    {s.m_Pr[0], 2}, {s.m_Pr[1], 2}});
        });
}

} // namespace arn
