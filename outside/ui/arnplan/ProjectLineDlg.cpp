/*
 * Turns the entries of a staged cut or fill check into a plan of check elevations, has it computed
 * and lists each step. ReadStageEntries and ApplyEntries collect raw texts, Apply checks them and
 * rebuilds the plan, Compute runs it, and ShowResults reads the same steps back into the grid. The
 * plan is therefore the only store between entry and display, and Apply has to succeed before
 * Compute has steps to work on. The static stage-entry methods take the dialog or its template as
 * an argument, so another dialog using the same control ids can host them.
 */
#include "outside/ui/arnplan/ProjectLineDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// More check elevations than this is a mistyped pitch.
constexpr int kProjectLineMaxSteps = 500;

} // namespace

CProjectLineDlg::CProjectLineDlg(bool fill, CWnd* parent)
    : CPlanDlgOf(IDD, parent, IDC_CALC)
    , m_bFill(fill)
{
}

CProjectLineDlg::~CProjectLineDlg() = default;

bool CProjectLineDlg::Apply(
    const Entry& e, bool fill, const CConditionList& cl, const CCase& target, CProjectLineData& plan, CString& message)
{
    // The combo gives -1 when nothing is picked, so the range test must come before the index is
    // used. The target's own terrain is refused because before and after would then be the same
    // ground.
    if (e.before < 0 || e.before >= cl.GetShapeSize(kTerrain) || e.before == target.GetActive(kTerrain)) {
        message = CString(u"施工前の地形を、このケースの地形とは別に選択してください。");
        return false;
    }
    double pfs, y1, y2, pitch;
    if (!ReadPlanNumber(e.pfs, pfs) || !(pfs > 0)) {
        message = CString(u"計画安全率を 0 より大きい数値で入力してください。");
        return false;
    }
    // y1 is the upper elevation for both kinds of work and only its meaning turns: a cut starts
    // there, a fill ends there. One test therefore serves both, and equal elevations are refused.
    if (!ReadPlanNumber(e.y1, y1) || !ReadPlanNumber(e.y2, y2) || !(y1 > y2)) {
        message = CString(fill ? u"盛土の終了標高を開始標高より高い数値で入力してください。"
                               : u"切土の開始標高を終了標高より高い数値で入力してください。");
        return false;
    }
    // The limit is on intervals, not steps: 500 intervals pass and give 501 elevations.
    if (!ReadPlanNumber(e.pitch, pitch) || !(pitch > 0) || (y1 - y2) / pitch > kProjectLineMaxSteps) {
        message = CString(u"照査ピッチを 0 より大きい数値で入力してください。");
        return false;
    }
    // Every refusal lies above this first write. A new check belongs up there too, or a wrong
    // entry would cost the user the existing plan.
    plan.ClearPlan();
    plan.m_pFs = pfs;
    plan.m_y1 = y1;
    plan.m_y2 = y2;
    plan.m_nSlipFrom = e.slipAfter ? 1 : 0;
    plan.m_nWaterFrom = e.waterAfter ? 1 : 0;
    CProjectLineBase& base = plan.GetBase();
    // Both cases are copies of the target, and the chosen terrain is activated on the second copy
    // only, so the site's own case stays as it is.
    base.m_work = target;
    base.m_before = std::make_unique<CCase>(target);
    base.m_before->SetActive(kTerrain, e.before);
    // A cut goes down from y1, a fill up from y2; the last step is the
    // other end, however the pitch divides the range.
    const int n = int(std::ceil((y1 - y2) / pitch - 1e-9));
    // With y1 = 10, y2 = 5 and pitch 2, the ratio 2.5 gives n = 3 and d = 0, 2, 4, 5: a cut checks
    // 10, 8, 6, 5 and a fill 5, 7, 9, 10. The 1e-9 absorbs rounding: a ratio a hair above 3 would
    // otherwise give n = 4 and the end elevation twice.
    for (int k = 0; k <= n; ++k) {
        const double d = std::min(k * pitch, y1 - y2);
        CProjectStep s;
        s.m_checkY = fill ? y2 + d : y1 - d;
        base.m_steps.push_back(s);
    }
    return true;
}

void CProjectLineDlg::LayoutStageEntries(CDialogTemplate& t, bool fill, int width)
{
    // The two radio groups share the width with a gap of 6: for 386 each is 190 wide, the second
    // starts at 203 and both end flush with the range group at 393.
    const int half = (width - 6) / 2;
    t.Add(0, ControlKind::Static, CString(u"施工前地形"), SS_LEFT, 7, 9, 50, 10);
    t.Add(IDC_BEFORE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 60, 7, 130, 100);
    t.Add(0, ControlKind::GroupBox, CString(fill ? u"盛土範囲" : u"切土範囲"), 0, 7, 26, width, 30);
    t.Add(0, ControlKind::Static, CString(fill ? u"終了標高" : u"開始標高"), SS_LEFT, 14, 39, 40, 10);
    t.Add(IDC_Y1, ControlKind::Edit, CString(), WS_TABSTOP, 56, 37, 50, 13);
    t.Add(0, ControlKind::Static, CString(fill ? u"開始標高" : u"終了標高"), SS_LEFT, 116, 39, 40, 10);
    t.Add(IDC_Y2, ControlKind::Edit, CString(), WS_TABSTOP, 158, 37, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"照査ピッチ"), SS_LEFT, 218, 39, 45, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 265, 37, 50, 13);
    t.Add(0, ControlKind::GroupBox, CString(u"すべり面"), 0, 7, 60, half, 28);
    t.Add(IDC_SLIP_BEFORE, ControlKind::RadioButton, CString(u"施工前のケース"), WS_TABSTOP | WS_GROUP, 14, 73, 80, 10);
    t.Add(IDC_SLIP_AFTER, ControlKind::RadioButton, CString(u"施工後のケース"), 0, 100, 73, 80, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"水位"), 0, 13 + half, 60, half, 28);
    t.Add(IDC_WATER_BEFORE, ControlKind::RadioButton, CString(u"施工前のケース"), WS_TABSTOP | WS_GROUP, 20 + half, 73,
        80, 10);
    t.Add(IDC_WATER_AFTER, ControlKind::RadioButton, CString(u"施工後のケース"), 0, 106 + half, 73, 80, 10);
}

void CProjectLineDlg::ShowStageEntries(CDialog& d, const CProjectLineData& plan, const CConditionList* cl)
{
    if (auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_BEFORE))) {
        for (int i = 0; cl && i < cl->GetShapeSize(kTerrain); ++i)
            combo->AddString(cl->GetShape(kTerrain, i)->GetName());
        // A plan not set up yet has no case before construction, and the combo then stays without
        // a selection.
        const CCase* before = plan.GetBase().GetBeforeCase();
        combo->SetCurSel(before ? before->GetActive(kTerrain) : -1);
    }
    d.SetDlgItemText(IDC_Y1, PlanNumberText(plan.m_y1, 3));
    d.SetDlgItemText(IDC_Y2, PlanNumberText(plan.m_y2, 3));
    const auto& steps = plan.GetBase().m_steps;
    // The pitch is recovered from the first two steps, the only pair sure to show it, as the last
    // interval may be shorter. If the pitch exceeded the range, the range itself appears, which
    // gives the same two steps again.
    if (steps.size() > 1)
        d.SetDlgItemText(IDC_PITCH, PlanNumberText(std::abs(steps[1].m_checkY - steps[0].m_checkY), 3));
    d.CheckRadioButton(IDC_SLIP_BEFORE, IDC_SLIP_AFTER, plan.m_nSlipFrom ? IDC_SLIP_AFTER : IDC_SLIP_BEFORE);
    d.CheckRadioButton(IDC_WATER_BEFORE, IDC_WATER_AFTER, plan.m_nWaterFrom ? IDC_WATER_AFTER : IDC_WATER_BEFORE);
}

// Leaves pfs blank, since the planned safety factor is not a stage entry; the caller fills it in.
CProjectLineDlg::Entry CProjectLineDlg::ReadStageEntries(const CDialog& d)
{
    Entry e;
    if (auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_BEFORE)))
        e.before = combo->GetCurSel();
    d.GetDlgItemText(IDC_Y1, e.y1);
    d.GetDlgItemText(IDC_Y2, e.y2);
    d.GetDlgItemText(IDC_PITCH, e.pitch);
    e.slipAfter = d.GetCheckedRadioButton(IDC_SLIP_BEFORE, IDC_SLIP_AFTER) == IDC_SLIP_AFTER;
    e.waterAfter = d.GetCheckedRadioButton(IDC_WATER_BEFORE, IDC_WATER_AFTER) == IDC_WATER_AFTER;
    return e;
}

void CProjectLineDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(m_bFill ? u"盛土施工中の安定度照査" : u"切土施工中の安定度照査"));
    t.SetSize(400, 270);
    LayoutStageEntries(t, m_bFill, 386);
    t.Add(0, ControlKind::Static, CString(u"計画安全率"), SS_LEFT, 205, 9, 50, 10);
    t.Add(IDC_PFS, ControlKind::Edit, CString(), WS_TABSTOP, 257, 7, 45, 13);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 94, 386, 150);
    LayoutPlanButtons(t, IDC_CALC, 393, 250);
}

void CProjectLineDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_RESULT, m_grid); }

// The base call has to come first: it runs DoDataExchange, which binds m_grid before the grid is
// set up. Without a plan, a default one supplies the values shown.
BOOL CProjectLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CProjectLineData none;
    const CProjectLineData& plan = m_plan ? *m_plan : none;
    ShowStageEntries(*this, plan, m_cl);
    SetDlgItemText(IDC_PFS, PlanNumberText(plan.m_pFs, 2));
    SetUpResultGrid(
        m_grid, {{u"照査標高", 11}, {m_bFill ? u"盛土量" : u"切土量", 11}, {u"Fs", 11}, {u"Pr", 11}, {u"判定", 11}});
    ShowResults();
    return TRUE;
}

// Dereferences the condition list, the case and the plan unchecked, so all three must be set
// before this runs.
bool CProjectLineDlg::ApplyEntries(CString& message)
{
    Entry e = ReadStageEntries(*this);
    GetDlgItemText(IDC_PFS, e.pfs);
    return Apply(e, m_bFill, *m_cl, *m_case, *m_plan, message);
}

void CProjectLineDlg::Compute() { m_plan->Keisan(*m_cl, m_bFill); }

void CProjectLineDlg::ShowResults()
{
    static const std::vector<CProjectStep> empty;
    const std::vector<CProjectStep>& steps = m_plan ? m_plan->GetBase().m_steps : empty;
    ClearResultGrid(m_grid, int(steps.size()), 10);
    const double pfs = m_plan ? m_plan->m_pFs : -9e32;
    for (size_t i = 0; i < steps.size(); ++i) {
        const CProjectStep& s = steps[i];
        const long row = long(i) + 1;
        // Each quantity with the decimals its unit setting gives, as the
        // printed and the Word reports show it.
        SetText(&m_grid, 1, row, s.m_checkY, CUnitFilter::ValidDigit(CUnitFilter::Y));
        // A step not computed yet keeps its elevation and a dash, so the grid shows the planned
        // stages without passing off unset numbers as results.
        if (!s.m_bCalc) {
            SetText(&m_grid, 5, row, CString(u"-"));
            continue;
        }
        SetText(&m_grid, 2, row, m_bFill ? s.m_fill : s.m_cut, CUnitFilter::ValidDigit(CUnitFilter::X));
        SetText(&m_grid, 3, row, s.m_Fs, CUnitFilter::ValidDigit(CUnitFilter::Fs));
        SetText(&m_grid, 4, row, s.m_Pr, CUnitFilter::ValidDigit(CUnitFilter::Pr));
        // The unrounded Fs is compared and equality passes: against 1.20, an Fs of 1.20 is OK,
        // while 1.199 is OUT even where two decimals display it as 1.20.
        SetText(&m_grid, 5, row, CString(isvalids(pfs) && s.m_Fs >= pfs ? u"OK" : u"OUT"));
    }
}

} // namespace arn
