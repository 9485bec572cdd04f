/*
 * Checks a cut made in stages from the top down, with anchors installed on the way, and lists the
 * safety factors stage by stage. The entries are read with the helpers of the line and anchor flow
 * dialogs, checked together on a copy of the plan and copied into the works only when all of them
 * pass. Compute then runs the works on the case, and ShowResults pairs the stages of the cut with
 * the anchor steps by index. Detail and print requests are passed on to the parent view.
 */
#include "outside/ui/arnplan/ProjectCutAncDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/AnchorDesignDlg.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>
#include <thread>

namespace arn {

CProjectCutAncDlg::CProjectCutAncDlg(CWnd* view)
    : CPlanDlgOf(IDD, view, IDC_CALC)
{
    // The cut with anchors is the third anchor record of the view's
    // replies, with its own print form.
    SetCommandHandler(IDC_DETAIL, [this] { Ask(WM_TAISAKU_ANCHOR_DETAIL, 0, 2); });
    SetCommandHandler(IDC_PRINT, [this] { Ask(WM_TAISAKU_ANCHOR_PRINT, 1, 2); });
    SetCommandHandler(IDC_DESIGN, [this] {
        // m_plan is tested first, so without a plan the button does nothing. Only OK in the design
        // dialog marks the plan changed.
        if (m_plan && CAnchorDesignDlg(m_plan->GetProjectCutAnc().m_anchor, this).DoModal() == IDOK)
            m_changed = true;
    });
}

CProjectCutAncDlg::~CProjectCutAncDlg() = default;

bool CProjectCutAncDlg::Apply(
    const Entry& e, const CConditionList& cl, const CCase& target, CTaisakukou& works, CString& message)
{
    // An empty text keeps this blank value and is accepted as "no clearance given". "0" passes and
    // "-0.5" is refused.
    double clearance = -9e32;
    if (!TrimString(e.clearance).IsEmpty() && (!ReadPlanNumber(e.clearance, clearance) || clearance < 0)) {
        message = CString(u"アンカー設置の離れは 0 以上の数値で入力してください。");
        return false;
    }
    // Both parts are checked on a copy first, so that a wrong entry in
    // either leaves the works as they were; what the window does not show
    // (the coefficients of the tendons, the design settings, the follow-the-
    // cut switch) stays as it is.
    CProjectCutAncData checked;
    checked.Copy(works.GetProjectCutAnc());
    CProjectLineDlg::Entry cut = e.cut;
    // The window has a single pair of planned factors. Handing the normal one to the cut as well
    // keeps both parts on the same target.
    cut.pfs = e.anchors.pfsN;
    if (!CProjectLineDlg::Apply(cut, false, cl, target, checked.m_cut, message))
        return false;
    CAnchorFlowDlg::Entry anchors = e.anchors;
    anchors.order = 0; // a cut built from the top installs its upper anchors first
    if (!CAnchorFlowDlg::Apply(anchors, false, checked.m_anchor, message))
        return false;
    // Set on the copy, so that the one Copy below carries the clearance into the works together
    // with both checked parts.
    checked.m_anchor.m_distCut = clearance;
    CProjectCutAncData& plan = works.GetProjectCutAnc();
    plan.Copy(checked);
    return true;
}

void CProjectCutAncDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"逆巻き施工による照査"));
    t.SetSize(500, 330);
    // These controls belong to CProjectLineDlg, whose ShowStageEntries and ReadStageEntries fill
    // and read them on this window. The controls added next are placed around them.
    CProjectLineDlg::LayoutStageEntries(t, false, 486);
    t.Add(0, ControlKind::Static, CString(u"計画安全率 常時"), SS_LEFT, 205, 9, 62, 10);
    t.Add(IDC_PFS_N, ControlKind::Edit, CString(), WS_TABSTOP, 269, 7, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, 317, 9, 28, 10);
    t.Add(IDC_PFS_Q, ControlKind::Edit, CString(), WS_TABSTOP, 347, 7, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"アンカー設置の離れ"), SS_LEFT, 325, 39, 75, 10);
    t.Add(IDC_CLEARANCE, ControlKind::Edit, CString(), WS_TABSTOP, 402, 37, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"アンカー配置"), SS_LEFT, 7, 93, 100, 10);
    t.Add(IDC_AREAS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 104, 486, 80);
    // The three ids are passed in this same order to LayoutRates, ShowRates and ReadRates. Change
    // the order in all three together, or a rate would be shown or read in the wrong edit.
    CAnchorFlowDlg::LayoutRates(t, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, 188);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, 439, 188, 54, 14);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 206, 486, 100);
    t.Add(IDC_DESIGN, ControlKind::PushButton, CString(u"設計条件"), WS_TABSTOP, 250, 310, 54, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 313, 310, 54, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷項目"), WS_TABSTOP, 376, 310, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 439, 310, 54, 14);
}

void CProjectCutAncDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_AREAS, m_areas);
    DDX_Control(dx, IDC_RESULT, m_grid);
}

BOOL CProjectCutAncDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Stands in when there is no plan. The references below may point into it, so it has to live
    // to the end of the function.
    const CProjectCutAncData none;
    const CProjectCutAncData& plan = m_plan ? m_plan->GetProjectCutAnc() : none;
    const CProjectLineData& cut = plan.m_cut;
    CProjectLineDlg::ShowStageEntries(*this, cut, m_cl);
    SetDlgItemText(IDC_PFS_N, PlanNumberText(plan.m_anchor.m_pFs[0], 2));
    SetDlgItemText(IDC_PFS_Q, PlanNumberText(plan.m_anchor.m_pFs[1], 2));
    SetDlgItemText(IDC_CLEARANCE, PlanNumberText(plan.m_anchor.m_distCut, 3));
    CAnchorFlowDlg::InitAreaGrid(m_areas, false);
    CAnchorFlowDlg::ShowAreaRows(m_areas, plan.m_anchor.GetAreas(), false);
    CAnchorFlowDlg::ShowRates(*this, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, plan.m_anchor);
    SetUpResultGrid(m_grid,
        {{u"照査標高", 11}, {u"設置本数", 11}, {u"Fs 常時", 11}, {u"Fs 地震時", 11}, {u"不足抑止力", 11},
            {u"判定", 11}});
    // The plan keeps the stages and steps of its last calculation, so they are listed as soon as
    // the window opens.
    ShowResults();
    return TRUE;
}

bool CProjectCutAncDlg::ApplyEntries(CString& message)
{
    Entry e;
    e.cut = CProjectLineDlg::ReadStageEntries(*this);
    GetDlgItemText(IDC_PFS_N, e.anchors.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.anchors.pfsQ);
    // The effect is taken from the plan and not from a control, so that Apply gets back the value
    // already in use.
    e.anchors.effect = m_plan->GetProjectCutAnc().m_anchor.m_nEffect;
    e.anchors.rows = CAnchorFlowDlg::ReadAreaRows(m_areas, false);
    CAnchorFlowDlg::ReadRates(*this, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, e.anchors);
    GetDlgItemText(IDC_CLEARANCE, e.clearance);
    // The three pointers are used without a test because OnCalc returns early when one of them is
    // null.
    return Apply(e, *m_cl, *m_case, *m_plan, message);
}

void CProjectCutAncDlg::Compute()
{
    // The arcs are prepared first and lent to Keisan by address. They are a local, so the pointer
    // holds for this call only.
    const CAnchorArcs arcs = CAnchorArcs::Of(*m_case, m_arcCase, m_repeat, int(std::thread::hardware_concurrency()));
    m_plan->Keisan(*m_cl, *m_case, &arcs);
    // The parent view is redrawn because the works have just been computed anew.
    if (CWnd* view = GetParent())
        view->Invalidate();
}

void CProjectCutAncDlg::ShowResults()
{
    static const CProjectCutAncData none;
    const CProjectCutAncData& plan = m_plan ? m_plan->GetProjectCutAnc() : none;
    const std::vector<CAnchorStep>& steps = plan.m_anchor.GetSteps();
    const std::vector<CProjectStep>& stages = plan.m_cut.GetBase().m_steps;
    // One row per stage of the cut, not per anchor step, and 10 at least.
    ClearResultGrid(m_grid, int(stages.size()), 10);
    const double pfs = plan.m_anchor.m_pFs[0];
    for (size_t i = 0; i < stages.size(); ++i) {
        const long row = long(i) + 1;
        SetText(&m_grid, 1, row, stages[i].m_checkY, 3);
        // There may be fewer steps than stages: with 5 stages and 3 steps, rows 4 and 5 show their
        // elevation and "-" only. The index test must come before steps[i] is touched.
        const CArcAnchorResult* r = i < steps.size() ? &steps[i].m_result : nullptr;
        if (!r || !r->IsValid()) {
            SetText(&m_grid, 6, row, CString(u"-"));
            continue;
        }
        SetText(&m_grid, 2, row, steps[i].m_nInstalled);
        // Before any anchor is installed InstalledFs falls back to the factor without anchors, so
        // the first stages still show a number.
        SetText(&m_grid, 3, row, InstalledFs(*r, 0), 3);
        SetText(&m_grid, 4, row, InstalledFs(*r, 1), 3);
        // A negative remainder means no force is lacking and is shown as 0, so -12.5 becomes 0. An
        // invalid one is passed on as the blank value, which keeps it distinct from a true 0.
        SetText(&m_grid, 5, row, isvalids(r->m_PrRest[0]) ? std::max(r->m_PrRest[0], 0.0) : -9e32, 2);
        // The verdict compares the normal state only. With a planned 1.2, a factor of 1.2 is OK
        // and 1.19 is OUT; a blank planned factor gives OUT.
        SetText(&m_grid, 6, row, CString(isvalids(pfs) && InstalledFs(*r, 0) >= pfs ? u"OK" : u"OUT"));
    }
}

void CProjectCutAncDlg::Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    // SendMessage waits until the view has dealt with the request. Without a parent nothing is
    // sent.
    if (CWnd* view = GetParent())
        view->SendMessage(message, wParam, lParam);
}

} // namespace arn
