/*
 * Edits the conditions of a groundwater-level change and lists the computed steps in a grid. The
 * plan holds a parallel and a wedge setting, each with its own results, but the dialog has a
 * single set of range fields; m_ranges keeps the typed range of both kinds while the fields show
 * one. Entries reach the plan in two ways: Apply checks strictly and takes the selected kind,
 * whereas Keep accepts unfinished input for both kinds and drops outdated results. Compute then
 * works from the plan, and ShowResults fills the grid from the kind selected.
 */
#include "outside/ui/arnplan/TikaHenkaDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <tuple>

namespace arn {

CTikaHenkaDlg::CTikaHenkaDlg(CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC, {IDC_PARALLEL, IDC_WEDGE})
{
}

CTikaHenkaDlg::~CTikaHenkaDlg() = default;

// Everything is parsed into locals first and the plan is written only after the last check, so a
// failure cannot leave it half changed. Only the selected kind's range is written; the other kind
// keeps its own.
bool CTikaHenkaDlg::Apply(const Entry& e, CTikaHenkaData& plan, CString& message)
{
    std::array<double, 2> pfs;
    double lo, hi, pitch;
    if (!ReadPlanFs(e.pfsN, e.pfsQ, pfs, message)
        || !ReadPlanRange(e.min, e.max, e.pitch, u"水位変化量", lo, hi, pitch, message))
        return false;
    double x1 = -9e32, y1 = -9e32, x2 = -9e32, y2 = -9e32;
    // The points are checked for the wedge alone, so a blank X or Y does not stop a parallel
    // calculation.
    if (e.mode == 1) {
        if (!ReadPlanNumber(e.x1, x1) || !ReadPlanNumber(e.y1, y1) || !ReadPlanNumber(e.x2, x2)
            || !ReadPlanNumber(e.y2, y2)) {
            message = CString(u"くさび形の 2 点の X、Y を数値で入力してください。");
            return false;
        }
        // A line through two points with equal X is vertical and gives no single level at an X.
        // The numbers are compared, not the texts, so 10 and 10.0 are refused too.
        if (x1 == x2) {
            message = CString(u"くさび形の 2 点は X の異なる点を入力してください。");
            return false;
        }
    }
    plan.m_nMode = e.mode == 1 ? 1 : 0;
    plan.m_pFs = pfs;
    if (e.mode == 1) {
        CTikaHenkaData::Wedge& w = plan.m_wedge;
        w.m_min = lo;
        w.m_max = hi;
        w.m_pitch = pitch;
        w.m_x1 = x1;
        w.m_y1 = y1;
        w.m_x2 = x2;
        w.m_y2 = y2;
        w.m_nCont = e.cont ? 1 : 0;
    } else {
        plan.m_parallel.m_min = lo;
        plan.m_parallel.m_max = hi;
        plan.m_parallel.m_pitch = pitch;
    }
    return true;
}

void CTikaHenkaDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地下水位変化の自動計算"));
    t.SetSize(330, 290);
    t.Add(0, ControlKind::GroupBox, CString(u"水位の変化"), 0, 7, 7, 150, 40);
    t.Add(IDC_PARALLEL, ControlKind::RadioButton, CString(u"平行移動"), WS_TABSTOP | WS_GROUP, 15, 18, 60, 10);
    t.Add(IDC_WEDGE, ControlKind::RadioButton, CString(u"くさび形"), 0, 15, 31, 60, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"計画安全率"), 0, 165, 7, 158, 40);
    t.Add(0, ControlKind::Static, CString(u"常時"), SS_LEFT, 173, 20, 24, 10);
    t.Add(IDC_PFS_N, ControlKind::Edit, CString(), WS_TABSTOP, 198, 18, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, 245, 20, 30, 10);
    t.Add(IDC_PFS_Q, ControlKind::Edit, CString(), WS_TABSTOP, 276, 18, 40, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"水位変化量 (m)"), 0, 7, 52, 316, 30);
    LayoutPlanRange(t, {IDC_MIN, IDC_MAX, IDC_PITCH}, 15, 63, 85, 50);
    t.Add(0, ControlKind::GroupBox, CString(u"くさび形"), 0, 7, 87, 316, 46);
    t.Add(0, ControlKind::Static, CString(u"第1点 X"), SS_LEFT, 15, 100, 34, 10);
    t.Add(IDC_X1, ControlKind::Edit, CString(), WS_TABSTOP, 50, 98, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_LEFT, 105, 100, 10, 10);
    t.Add(IDC_Y1, ControlKind::Edit, CString(), WS_TABSTOP, 115, 98, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"第2点 X"), SS_LEFT, 170, 100, 34, 10);
    t.Add(IDC_X2, ControlKind::Edit, CString(), WS_TABSTOP, 205, 98, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"Y"), SS_LEFT, 260, 100, 10, 10);
    t.Add(IDC_Y2, ControlKind::Edit, CString(), WS_TABSTOP, 270, 98, 46, 13);
    t.Add(IDC_CONT, ControlKind::CheckBox, CString(u"第1点より先もくさび線を延長する"), WS_TABSTOP, 15, 117, 200, 10);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 139, 316, 124);
    LayoutPlanButtons(t, IDC_CALC, 323, 270);
}

// Binds m_grid to its control. The base OnInitDialog triggers this exchange, so it has to run
// before SetUpResultGrid touches the grid.
void CTikaHenkaDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

BOOL CTikaHenkaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A default-constructed plan supplies the opening values when none has been set, which spares
    // the lines below a null check.
    const CTikaHenkaData plan0;
    const CTikaHenkaData& plan = m_plan ? *m_plan : plan0;
    CheckRadioButton(IDC_PARALLEL, IDC_WEDGE, plan.m_nMode == 1 ? IDC_WEDGE : IDC_PARALLEL);
    ShowPlanFs(IDC_PFS_N, IDC_PFS_Q, plan.m_pFs);
    m_ranges[0] = {PlanNumberText(plan.m_parallel.m_min, 3), PlanNumberText(plan.m_parallel.m_max, 3),
        PlanNumberText(plan.m_parallel.m_pitch, 3)};
    m_ranges[1] = {PlanNumberText(plan.m_wedge.m_min, 3), PlanNumberText(plan.m_wedge.m_max, 3),
        PlanNumberText(plan.m_wedge.m_pitch, 3)};
    // The three range fields serve both kinds, so shown has to name the kind whose texts are put
    // into them next.
    m_ranges.shown = plan.m_nMode == 1 ? 1 : 0;
    ShowRange(m_ranges[size_t(m_ranges.shown)]);
    SetDlgItemText(IDC_X1, PlanNumberText(plan.m_wedge.m_x1, 3));
    SetDlgItemText(IDC_Y1, PlanNumberText(plan.m_wedge.m_y1, 3));
    SetDlgItemText(IDC_X2, PlanNumberText(plan.m_wedge.m_x2, 3));
    SetDlgItemText(IDC_Y2, PlanNumberText(plan.m_wedge.m_y2, 3));
    CheckDlgButton(IDC_CONT, plan.m_wedge.m_nCont ? 1 : 0);
    // The column order here must match the order of values that ShowResults writes in each row.
    SetUpResultGrid(
        m_grid, {{u"変化量 h (m)", 14}, {u"常時 Fs", 11}, {u"常時 Pr", 11}, {u"地震時 Fs", 11}, {u"地震時 Pr", 11}});
    ShowResults();
    UpdateControls();
    return TRUE;
}

CTikaHenkaDlg::Range CTikaHenkaDlg::ReadRange() const
{
    Range r;
    GetDlgItemText(IDC_MIN, r.min);
    GetDlgItemText(IDC_MAX, r.max);
    GetDlgItemText(IDC_PITCH, r.pitch);
    return r;
}

void CTikaHenkaDlg::ShowRange(const Range& r)
{
    SetDlgItemText(IDC_MIN, r.min);
    SetDlgItemText(IDC_MAX, r.max);
    SetDlgItemText(IDC_PITCH, r.pitch);
}

void CTikaHenkaDlg::UpdateControls()
{
    const bool wedge = GetCheckedRadioButton(IDC_PARALLEL, IDC_WEDGE) == IDC_WEDGE;
    // The lambdas let the typed range of the kind being left be read from the fields and that of
    // the chosen kind be put there. After a switch the grid must follow, because each kind has its
    // own results.
    if (m_ranges.Switch(
            wedge ? 1 : 0, [this] { return ReadRange(); }, [this](const Range& r) { ShowRange(r); }))
        ShowResults();
    for (int id : {int(IDC_X1), int(IDC_Y1), int(IDC_X2), int(IDC_Y2), int(IDC_CONT)})
        GetDlgItem(id)->EnableWindow(wedge);
}

CTikaHenkaDlg::Entry CTikaHenkaDlg::ReadEntry() const
{
    Entry e;
    e.mode = GetCheckedRadioButton(IDC_PARALLEL, IDC_WEDGE) == IDC_WEDGE ? 1 : 0;
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    GetDlgItemText(IDC_MIN, e.min);
    GetDlgItemText(IDC_MAX, e.max);
    GetDlgItemText(IDC_PITCH, e.pitch);
    GetDlgItemText(IDC_X1, e.x1);
    GetDlgItemText(IDC_Y1, e.y1);
    GetDlgItemText(IDC_X2, e.x2);
    GetDlgItemText(IDC_Y2, e.y2);
    e.cont = IsDlgButtonChecked(IDC_CONT) != 0;
    return e;
}

bool CTikaHenkaDlg::ApplyEntries(CString& message) { return Apply(ReadEntry(), *m_plan, message); }

// Works on the copy t and replaces the plan only at the end, so text that is no number in any
// group leaves the plan untouched. The ranges come from the array and not from e, whose min, max
// and pitch belong only to the kind on screen.
bool CTikaHenkaDlg::Keep(const Entry& e, const std::array<Range, 2>& ranges, CTikaHenkaData& plan, CString& message)
{
    CTikaHenkaData t;
    t.Copy(plan);
    CTikaHenkaData::Parallel& p = t.m_parallel;
    CTikaHenkaData::Wedge& w = t.m_wedge;
    if (!KeepPlanNumbers({{&e.pfsN, &t.m_pFs[0]}, {&e.pfsQ, &t.m_pFs[1]}})) {
        message = NotNumberMessage(CString(u"計画安全率"));
        return false;
    }
    if (!KeepPlanNumbers({{&ranges[0].min, &p.m_min}, {&ranges[0].max, &p.m_max}, {&ranges[0].pitch, &p.m_pitch}})) {
        message = NotNumberMessage(CString(u"「平行移動」の水位変化量"));
        return false;
    }
    // Checked even when the parallel kind is selected, since both kinds are kept; a stray letter
    // in a wedge field therefore fails here.
    if (!KeepPlanNumbers({{&ranges[1].min, &w.m_min}, {&ranges[1].max, &w.m_max}, {&ranges[1].pitch, &w.m_pitch},
            {&e.x1, &w.m_x1}, {&e.y1, &w.m_y1}, {&e.x2, &w.m_x2}, {&e.y2, &w.m_y2}})) {
        message = NotNumberMessage(CString(u"「くさび形」の条件"));
        return false;
    }
    w.m_nCont = e.cont ? 1 : 0;
    t.m_nMode = e.mode == 1 ? 1 : 0;
    // The planned safety factors belong to both kinds.
    const bool shared = t.m_pFs != plan.m_pFs;
    const CTikaHenkaData::Parallel& op = plan.m_parallel;
    const CTikaHenkaData::Wedge& ow = plan.m_wedge;
    // Results are dropped only where their inputs changed. Changing the parallel maximum from 2 to
    // 3 clears the parallel results and keeps the wedge ones, while a new planned safety factor
    // clears both.
    if (shared || std::tie(p.m_min, p.m_max, p.m_pitch) != std::tie(op.m_min, op.m_max, op.m_pitch))
        p.m_results.RemoveAll();
    // The extension flag is compared with the numbers, so toggling the check box alone also clears
    // the wedge results.
    if (shared
        || std::tie(w.m_min, w.m_max, w.m_pitch, w.m_x1, w.m_y1, w.m_x2, w.m_y2, w.m_nCont)
            != std::tie(ow.m_min, ow.m_max, ow.m_pitch, ow.m_x1, ow.m_y1, ow.m_x2, ow.m_y2, ow.m_nCont))
        w.m_results.RemoveAll();
    // Because t began as a copy of the plan, results that are still valid come back with it.
    plan.Copy(t);
    return true;
}

std::function<void()> CTikaHenkaDlg::Snapshot() { return SnapshotOf(m_plan); }

bool CTikaHenkaDlg::KeepEntries(CString& message)
{
    // Takes in the range now in the fields first; without this Keep would get the shown kind's
    // texts from before the latest typing.
    m_ranges.KeepShown([this] { return ReadRange(); });
    return KeepChanges([&] { return Keep(ReadEntry(), m_ranges.entries, *m_plan, message); });
}

// Dereferences the plan, m_cl and m_case without a test, so all three must be set before a
// calculation starts.
void CTikaHenkaDlg::Compute() { m_plan->Keisan(*m_cl, *m_case); }

void CTikaHenkaDlg::ShowResults()
{
    // The results of the kind shown.
    const bool wedge = GetCheckedRadioButton(IDC_PARALLEL, IDC_WEDGE) == IDC_WEDGE;
    // Without a plan the pointer is null and is passed on to ShowSteps as it is.
    const CPlanStepArray* steps
        = m_plan ? (wedge ? &m_plan->m_wedge.m_results : &m_plan->m_parallel.m_results) : nullptr;
    ShowSteps(m_grid, steps, 10, [this](const CPlanStep& s, long row) {
        // Index 0 is the normal state and index 1 the seismic state, as in the grid's headings.
        SetRowValues(m_grid, row, {{s.m_h, 3}, {s.m_Fs[0], 3}, {s.m_Pr[0], 2}, {s.m_Fs[1], 3}, {s.m_Pr[1], 2}});
    });
}

} // namespace arn
