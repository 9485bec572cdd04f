/*
 * Runs the dialog that plans a kick-up line, varying the point's elevation, its horizontal
 * position or the angle. KindOf turns each of the plan's three sets into texts held in m_kinds,
 * and the controls show one set at a time. The point and the planned safety factors stand outside
 * the sets, so they stay on screen when the kind changes. A run goes through Apply, which checks
 * the checked kind strictly, then Compute and ShowResults. Keep instead stores all three kinds as
 * typed and clears the results that no longer fit. Both convert every text before they write to
 * the plan.
 */
#include "outside/ui/arnplan/HaneageDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

// The braced ids are the radio buttons of all three groups: the kind, the angle and the strength.
CHaneageDlg::CHaneageDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC,
        {IDC_ELEVATION, IDC_HORIZONTAL, IDC_ANGLE_STEPS, IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE, IDC_STRATUM,
            IDC_GIVEN_STRENGTH})
{
}

CHaneageDlg::~CHaneageDlg() = default;

// A mode outside 0 to 2 is clamped to the nearest set.
CHaneageDlg::Kind CHaneageDlg::KindOf(const CHaneageData& plan, int mode)
{
    const CHaneageData::Set& s = plan.m_sets[size_t(std::clamp(mode, 0, 2))];
    Kind k;
    // Only position 1 counts as a designated angle. Position 2, the tangent setting, has no button
    // of its own and appears as the automatic angle; Apply and Keep preserve it.
    k.givenAngle = s.m_nPosition == 1;
    k.givenStrength = s.m_nStrength != 0;
    k.min = PlanNumberText(s.m_min, 3);
    k.max = PlanNumberText(s.m_max, 3);
    k.pitch = PlanNumberText(s.m_pitch, 3);
    k.angle = PlanNumberText(s.m_angle, 2);
    k.c = PlanNumberText(s.m_c, 2);
    k.phi = PlanNumberText(s.m_phi, 2);
    return k;
}

// Checks first and writes last, so a false return leaves the plan untouched. Which fields are
// required depends on the mode and on the two designation flags.
bool CHaneageDlg::Apply(const Entry& e, CHaneageData& plan, CString& message)
{
    const Kind& k = e.kind;
    std::array<double, 2> pfs;
    // The value -9e32 marks a number as not given. It stays in c and phi when the stratum's
    // strength is used, and is then stored as such.
    double lo, hi, pitch, angle = -9e32, x = -9e32, y = -9e32, c = -9e32, phi = -9e32;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message)
        || !ReadPlanRange(k.min, k.max, k.pitch, u"変化させる値", lo, hi, pitch, message))
        return false;
    // In mode 2 the range itself is the angle, and both limits are excluded: 0.5 to 89.5 passes,
    // while 0 to 45 and 45 to 90 are refused.
    if (e.mode == 2 && (lo <= 0 || hi >= 90)) {
        message = CString(u"はね上げ角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    // The fixed angle is checked only if it is used, so old text left in the disabled field does
    // not block a run.
    if (e.mode != 2 && k.givenAngle && (!ReadPlanNumber(k.angle, angle) || angle <= 0 || angle >= 90)) {
        message = CString(u"はね上げ角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    // The fixed point matters only when the angle varies; the other kinds move the point and
    // ignore these two fields.
    if (e.mode == 2 && (!ReadPlanNumber(e.x, x) || !ReadPlanNumber(e.y, y))) {
        message = CString(u"はね上げ点の X、Y を数値で入力してください。");
        return false;
    }
    // One of c and φ may be blank but not both. A blank c with φ 30 passes, as does c 0 alone; φ
    // 90 is refused.
    if (k.givenStrength
        && (!ReadPlanOptional(k.c, c) || !ReadPlanOptional(k.phi, phi) || (!isvalids(c) && !isvalids(phi))
            || (isvalids(c) && c < 0) || (isvalids(phi) && (phi < 0 || phi >= 90)))) {
        message = CString(u"はね上げ線の強度は c を 0 以上、φ を 0 以上 90 未満の数値で入力してください。");
        return false;
    }
    // The mode is stored before GetSet is called, because GetSet takes no argument and has to find
    // the set by the plan's mode.
    plan.m_nMode = std::clamp(e.mode, 0, 2);
    plan.m_pFs = pfs;
    CHaneageData::Set& s = plan.GetSet();
    s.m_min = lo;
    s.m_max = hi;
    s.m_pitch = pitch;
    // Each branch writes only what its kind uses: the angle kind leaves the position setting and
    // fixed angle of its set alone, and the other kinds leave the plan's point alone.
    if (e.mode == 2) {
        plan.m_x = x;
        plan.m_y = y;
    } else {
        // A tangent setting read from a file stays unless an angle is given.
        s.m_nPosition = k.givenAngle ? 1 : (s.m_nPosition == 2 ? 2 : 0);
        // With the automatic angle the stored number stays, so a later return to the designated
        // angle still finds it.
        if (k.givenAngle)
            s.m_angle = angle;
    }
    // With the stratum's strength the line has no c and φ of its own, so
    // the reports say 地層値 as the calculation takes it.
    s.m_nStrength = k.givenStrength ? 1 : 0;
    s.m_c = c;
    s.m_phi = phi;
    return true;
}

// Runs in two passes: the first converts everything into local copies and may fail, the second
// writes and cannot. It reads the sets from kinds and does not look at e.kind.
bool CHaneageDlg::Keep(const Entry& e, const std::array<Kind, 3>& kinds, CHaneageData& plan, CString& message)
{
    static const char16_t* const names[3]
        = {u"「はね上げ点の標高」の条件", u"「はね上げ点の水平位置」の条件", u"「はね上げ角度」の条件"};
    std::array<double, 2> pfs = plan.m_pFs;
    double x = plan.m_x, y = plan.m_y;
    if (!KeepPlanNumbers({{&e.pfsN, &pfs[0]}, {&e.pfsQ, &pfs[1]}, {&e.x, &x}, {&e.y, &y}})) {
        message = NotNumberMessage(CString(u"計画安全率とはね上げ点"));
        return false;
    }
    // Holds the values of a set without its results. The defaulted comparison covers all eight, so
    // a field added to the set has to be added here too for its change to clear the results.
    struct Kept
    {
        int position, strength;
        double min, max, pitch, angle, c, phi;
        bool operator==(const Kept&) const = default;
    };
    std::array<Kept, 3> kept;
    for (size_t m = 0; m < kept.size(); ++m) {
        const CHaneageData::Set& s = plan.m_sets[m];
        const Kind& k = kinds[m];
        Kept& t = kept[m];
        // Starts from the stored values, then replaces those that have a text.
        t = {s.m_nPosition, s.m_nStrength, s.m_min, s.m_max, s.m_pitch, s.m_angle, s.m_c, s.m_phi};
        if (!KeepPlanNumbers({{&k.min, &t.min}, {&k.max, &t.max}, {&k.pitch, &t.pitch}, {&k.angle, &t.angle},
                {&k.c, &t.c}, {&k.phi, &t.phi}})) {
            message = NotNumberMessage(CString(names[m]));
            return false;
        }
        // The angle buttons are disabled for the angle kind, so its stored position is left as it
        // is. For the others an automatic choice keeps 2 if it was 2 and otherwise gives 0.
        if (m != 2)
            t.position = k.givenAngle ? 1 : (s.m_nPosition == 2 ? 2 : 0);
        t.strength = k.givenStrength ? 1 : 0;
        // Typed values of c and φ are dropped while the stratum's strength is chosen, matching
        // what Apply stores. A c of 10 typed before switching back to 地層値 is not kept.
        if (!k.givenStrength)
            t.c = t.phi = -9e32;
    }
    // The planned safety factors belong to all kinds, the point to the angle's.
    const bool shared = pfs != plan.m_pFs;
    // The comparison with the old values must come before the assignments, and the plan's factors
    // and point are written only after the loop because the conditions still need the old ones.
    for (size_t m = 0; m < kept.size(); ++m) {
        CHaneageData::Set& s = plan.m_sets[m];
        const Kept& t = kept[m];
        const Kept old {s.m_nPosition, s.m_nStrength, s.m_min, s.m_max, s.m_pitch, s.m_angle, s.m_c, s.m_phi};
        // A moved point alone clears the results of set 2 only; a changed safety factor clears all
        // three; a changed pitch clears those of its own set.
        if (shared || !(t == old) || (m == 2 && (x != plan.m_x || y != plan.m_y)))
            s.m_results.RemoveAll();
        s.m_nPosition = t.position;
        s.m_nStrength = t.strength;
        s.m_min = t.min;
        s.m_max = t.max;
        s.m_pitch = t.pitch;
        s.m_angle = t.angle;
        s.m_c = t.c;
        s.m_phi = t.phi;
    }
    // The mode is stored without clearing anything, since each set keeps its own results.
    plan.m_nMode = std::clamp(e.mode, 0, 2);
    plan.m_pFs = pfs;
    plan.m_x = x;
    plan.m_y = y;
    return true;
}

// WS_GROUP on IDC_ELEVATION, IDC_AUTO_ANGLE and IDC_STRATUM splits the radio buttons into three
// independent groups. Each group's ids must stay consecutive, because the checks address them as a
// range from first to last.
void CHaneageDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"はね上げ計算"));
    t.SetSize(400, 300);
    t.Add(0, ControlKind::GroupBox, CString(u"変化させる値"), 0, 7, 7, 120, 52);
    t.Add(
        IDC_ELEVATION, ControlKind::RadioButton, CString(u"はね上げ点の標高"), WS_TABSTOP | WS_GROUP, 15, 18, 100, 10);
    t.Add(IDC_HORIZONTAL, ControlKind::RadioButton, CString(u"はね上げ点の水平位置"), 0, 15, 31, 105, 10);
    t.Add(IDC_ANGLE_STEPS, ControlKind::RadioButton, CString(u"はね上げ角度"), 0, 15, 44, 100, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"範囲"), 0, 133, 7, 260, 28);
    LayoutPlanRange(t, {IDC_MIN, IDC_MAX, IDC_PITCH}, 141, 18, 74, 45);
    LayoutPlanFs(t, u"計画安全率", IDC_PFS_N, IDC_PFS_Q, 133, 38, 260);
    t.Add(0, ControlKind::GroupBox, CString(u"はね上げ角度"), 0, 7, 64, 200, 30);
    t.Add(IDC_AUTO_ANGLE, ControlKind::RadioButton, CString(u"45° − φ/2"), WS_TABSTOP | WS_GROUP, 15, 77, 60, 10);
    t.Add(IDC_GIVEN_ANGLE, ControlKind::RadioButton, CString(u"指定"), 0, 85, 77, 30, 10);
    t.Add(IDC_ANGLE, ControlKind::Edit, CString(), WS_TABSTOP, 118, 75, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"度"), SS_LEFT, 162, 77, 12, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"はね上げ点 (角度の変化)"), 0, 213, 64, 180, 30);
    t.Add(0, ControlKind::Static, CString(u"X"), SS_LEFT, 221, 77, 8, 10);
    t.Add(IDC_X, ControlKind::Edit, CString(), WS_TABSTOP, 231, 75, 55, 13);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_LEFT, 293, 77, 8, 10);
    t.Add(IDC_Y, ControlKind::Edit, CString(), WS_TABSTOP, 303, 75, 55, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"はね上げ線の強度"), 0, 7, 98, 386, 30);
    t.Add(IDC_STRATUM, ControlKind::RadioButton, CString(u"地層値"), WS_TABSTOP | WS_GROUP, 15, 111, 40, 10);
    t.Add(IDC_GIVEN_STRENGTH, ControlKind::RadioButton, CString(u"指定"), 0, 85, 111, 30, 10);
    t.Add(0, ControlKind::Static, CString(u"c"), SS_LEFT, 125, 111, 8, 10);
    t.Add(IDC_C, ControlKind::Edit, CString(), WS_TABSTOP, 135, 109, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"φ (度)"), SS_LEFT, 192, 111, 30, 10);
    t.Add(IDC_PHI, ControlKind::Edit, CString(), WS_TABSTOP, 226, 109, 45, 13);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 134, 386, 139);
    LayoutPlanButtons(t, IDC_CALC, 393, 280);
}

// Ties m_grid to the grid control, which has to happen before the columns are set up or results
// shown.
void CHaneageDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

// Loads all three kinds, shows the plan's current one and then brings the enabled states in line.
// A missing plan is replaced by a default-constructed one for display.
BOOL CHaneageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CHaneageData none;
    const CHaneageData& plan = m_plan ? *m_plan : none;
    for (int m = 0; m < 3; ++m)
        m_kinds[size_t(m)] = KindOf(plan, m);
    const int mode = std::clamp(plan.m_nMode, 0, 2);
    CheckRadioButton(IDC_ELEVATION, IDC_ANGLE_STEPS, IDC_ELEVATION + mode);
    ShowKind(m_kinds[size_t(mode)]);
    // Must match the kind just shown, or the texts in the controls would later be filed under
    // another kind.
    m_kinds.shown = mode;
    // The point is shown once here and is not part of ShowKind, so switching the kind leaves it
    // alone.
    SetDlgItemText(IDC_X, PlanNumberText(plan.m_x, 3));
    SetDlgItemText(IDC_Y, PlanNumberText(plan.m_y, 3));
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, plan.m_pFs);
    // The eight headings follow the order of the values in ShowResults.
    SetUpResultGrid(m_grid,
        {{u"変化値", 8}, {u"X", 8}, {u"Y", 8}, {u"角度", 8}, {u"常時 Fs", 9.5}, {u"常時 Pr", 9.5}, {u"地震時 Fs", 9.5},
            {u"地震時 Pr", 9.5}});
    ShowResults();
    UpdateControls();
    return TRUE;
}

// With no button checked the mode is 0, the elevation.
int CHaneageDlg::CheckedMode() const
{
    const int id = GetCheckedRadioButton(IDC_ELEVATION, IDC_ANGLE_STEPS);
    return id == IDC_ANGLE_STEPS ? 2 : id == IDC_HORIZONTAL ? 1 : 0;
}

// Reads the fields whether enabled or not, so a value typed for an unused option comes back when
// that kind is shown again.
CHaneageDlg::Kind CHaneageDlg::ReadKind() const
{
    Kind k;
    k.givenAngle = GetCheckedRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE) == IDC_GIVEN_ANGLE;
    k.givenStrength = GetCheckedRadioButton(IDC_STRATUM, IDC_GIVEN_STRENGTH) == IDC_GIVEN_STRENGTH;
    GetDlgItemText(IDC_MIN, k.min);
    GetDlgItemText(IDC_MAX, k.max);
    GetDlgItemText(IDC_PITCH, k.pitch);
    GetDlgItemText(IDC_ANGLE, k.angle);
    GetDlgItemText(IDC_C, k.c);
    GetDlgItemText(IDC_PHI, k.phi);
    return k;
}

// Sets texts and radio buttons only. The enabled states follow in UpdateControls, which calls this
// through Switch.
void CHaneageDlg::ShowKind(const Kind& k)
{
    CheckRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE, k.givenAngle ? IDC_GIVEN_ANGLE : IDC_AUTO_ANGLE);
    CheckRadioButton(IDC_STRATUM, IDC_GIVEN_STRENGTH, k.givenStrength ? IDC_GIVEN_STRENGTH : IDC_STRATUM);
    SetDlgItemText(IDC_MIN, k.min);
    SetDlgItemText(IDC_MAX, k.max);
    SetDlgItemText(IDC_PITCH, k.pitch);
    SetDlgItemText(IDC_ANGLE, k.angle);
    SetDlgItemText(IDC_C, k.c);
    SetDlgItemText(IDC_PHI, k.phi);
}

void CHaneageDlg::UpdateControls()
{
    const int mode = CheckedMode();
    // Comes before the two radio groups are read, since a switch loads the new kind's choices into
    // them. The results are redrawn because each kind has its own.
    if (m_kinds.Switch(
            mode, [this] { return ReadKind(); }, [this](const Kind& k) { ShowKind(k); }))
        ShowResults();
    // Varying the angle opens X and Y and closes all angle inputs; the other two kinds do the
    // reverse, with the angle field open only when designated. The strength inputs follow their
    // own radio buttons in every kind.
    const bool angleSteps = mode == 2;
    const bool given = GetCheckedRadioButton(IDC_AUTO_ANGLE, IDC_GIVEN_ANGLE) == IDC_GIVEN_ANGLE;
    const bool strength = GetCheckedRadioButton(IDC_STRATUM, IDC_GIVEN_STRENGTH) == IDC_GIVEN_STRENGTH;
    GetDlgItem(IDC_AUTO_ANGLE)->EnableWindow(!angleSteps);
    GetDlgItem(IDC_GIVEN_ANGLE)->EnableWindow(!angleSteps);
    GetDlgItem(IDC_ANGLE)->EnableWindow(!angleSteps && given);
    GetDlgItem(IDC_X)->EnableWindow(angleSteps);
    GetDlgItem(IDC_Y)->EnableWindow(angleSteps);
    GetDlgItem(IDC_C)->EnableWindow(strength);
    GetDlgItem(IDC_PHI)->EnableWindow(strength);
}

// Collects the visible kind together with the point and factors that lie outside the kinds. Apply
// uses all of it, Keep everything but the kind.
CHaneageDlg::Entry CHaneageDlg::ReadEntry() const
{
    Entry e;
    e.mode = CheckedMode();
    e.kind = ReadKind();
    GetDlgItemText(IDC_X, e.x);
    GetDlgItemText(IDC_Y, e.y);
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    return e;
}

// Needs a plan to be set, as do KeepEntries and Compute, which also go through m_plan directly.
bool CHaneageDlg::ApplyEntries(CString& message) { return Apply(ReadEntry(), *m_plan, message); }

std::function<void()> CHaneageDlg::Snapshot() { return SnapshotOf(m_plan); }

bool CHaneageDlg::KeepEntries(CString& message)
{
    // Files the visible texts first, because Keep takes the kinds from m_kinds.entries; without
    // this the latest typing would be lost.
    m_kinds.KeepShown([this] { return ReadKind(); });
    return KeepChanges([&] { return Keep(ReadEntry(), m_kinds.entries, *m_plan, message); });
}

void CHaneageDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

// Picks the set by the checked button and not by the plan's stored mode, so switching shows the
// other kind's results before anything is applied. Without a plan ShowSteps gets a null list.
void CHaneageDlg::ShowResults()
{
    ShowSteps(m_grid, m_plan ? &m_plan->m_sets[size_t(CheckedMode())].m_results : nullptr, 10,
        [this](const CPlanStep& s, long row) {
            SetRowValues(m_grid, row,
                {{s.m_h, 3}, {s.m_x, 3}, {s.m_y, 3}, {s.m_angle, 2}, {s.m_Fs[0], 3}, {s.m_Pr[0], 2}, {s.m_Fs[1], 3},
                    {s.m_Pr[1], 2}});
        });
}

} // namespace arn
