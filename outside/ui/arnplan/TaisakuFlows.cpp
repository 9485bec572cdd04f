#include "outside/ui/arnplan/TaisakuFlows.h"

#include "framework/MessageBox.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/HaneageDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/KuihaniDlg.h"
#include "outside/ui/arnplan/MoridoDlg.h"
#include "outside/ui/arnplan/ProjectCutAncDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"
#include "outside/ui/arnplan/NewmarkDialog.h"
#include "outside/ui/arnplan/PerDateGroundWaterDlg.h"
#include "outside/ui/arnplan/SauseDlg.h"
#include "outside/ui/arnplan/SauseKaniDlg.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "outside/ui/arnplan/TansuiDlg.h"
#include "outside/ui/arnplan/TeikouDlg.h"
#include "outside/ui/arnplan/TikaHenkaDlg.h"

namespace arn {

namespace {

void NoFlow() { AfxMessageBox(CString(u"この対策工計算の画面はありません。"), MB_OK | MB_ICONINFORMATION); }

// A plan's modal dialog on the target case; the entries and results belong
// to the site, so a calculation or kept entries make a close ask to save.
template <class Dialog, class Plan>
int RunPlanDialog(CTaisakukou& works, Dialog& dlg, const CTaisakuArgs& args, Plan& plan, const CCase& target)
{
    dlg.SetData(&plan, args.cl, &target);
    dlg.DoModal();
    if (!dlg.IsCalculated() && !dlg.IsChanged())
        return IDCANCEL;
    works.SetModified(true);
    return IDOK;
}

template <class Dialog, class Plan>
int RunPlan(CTaisakukou& works, const CTaisakuArgs& args, Plan& plan, const CCase& target)
{
    Dialog dlg(args.view);
    return RunPlanDialog(works, dlg, args, plan, target);
}

// The seepage analysis (16) or its simplified setting (17) on the works'
// seepage driver; the method keeps no flow open afterwards.
template <class Dialog> int RunSause(CTaisakukou& works, const CTaisakuArgs& args, const CCase& target)
{
    CSauseDriver& driver = works.GetSause();
    driver.SetConditionList(args.cl);
    driver.SetArcCase(args.arcCase);
    Dialog dlg(args.view);
    dlg.SetData(&driver, args.cl, &target,
        args.repeat && target.IsRepeatCaseSetting() ? args.repeat->GetActiveArcset() : nullptr);
    dlg.DoModal();
    works.SetMode(-1);
    if (!dlg.IsCalculated() && !dlg.IsChanged())
        return IDCANCEL;
    works.SetModified(true);
    return IDOK;
}

} // namespace

int CTaisakuDialogFlows::ShowDlg(CTaisakukou& works, const CTaisakuArgs& args)
{
    const CCase* target = works.GetTargetCase();
    if (!target || !args.cl)
        return IDCANCEL;
    switch (works.GetMode()) {
    case 0:
        return RunPlan<CHaidoDlg>(works, args, works.GetHaido(), *target);
    case 1:
        return RunPlan<CMoridoDlg>(works, args, works.GetMorido(), *target);
    case 2:
        return RunPlan<CKiriMoriDlg>(works, args, works.GetKiriMori(), *target);
    case 3:
        return RunPlan<CTikaHenkaDlg>(works, args, works.GetTika(), *target);
    case 4:
        return RunPlan<CHaneageDlg>(works, args, works.GetHaneage(), *target);
    case 5:
        return RunPlan<CTansuiDlg>(works, args, works.GetTansui(), *target);
    case 7:
        return RunPlan<CTeikouDlg>(works, args, works.GetKuihani(), *target);
    case 8:
        return RunPlan<CKuihaniDlg>(works, args, works.GetKuihani(), *target);
    case 10:
    case 11: {
        const bool fill = works.GetMode() == 11;
        CProjectLineDlg dlg(fill, args.view);
        return RunPlanDialog(works, dlg, args, works.GetProject(fill ? 1 : 0), *target);
    }
    case 12: {
        // The check by driving order runs in its own window and gives the
        // works back when it closes.
        CAnchorFlowDlg dlg(CAnchorFlowDlg::kDrivingOrder, args.view);
        dlg.SetArcs(args.arcCase, args.repeat);
        const int result = RunPlanDialog(works, dlg, args, works, *target);
        works.SetMode(-1);
        return result;
    }
    case 13: {
        CProjectCutAncDlg dlg(args.view);
        dlg.SetArcs(args.arcCase, args.repeat);
        const int result = RunPlanDialog(works, dlg, args, works, *target);
        works.SetMode(-1);
        return result;
    }
    case 14: {
        // The wells' levels by survey date: the entries and the last
        // calculation are both the works'.
        CPerDateGroundWaterDlg dlg(args.view);
        return RunPlanDialog(works, dlg, args, works, *target);
    }
    case 16:
        return RunSause<CSauseDlg>(works, args, *target);
    case 17:
        return RunSause<CSauseKaniDlg>(works, args, *target);
    case 18: {
        // The designated arc's Newmark calculation.
        CNewmarkCommon& data = works.MakeNewmark(1);
        data.SetData(args.view, args.cl, works.GetTargetCase(), nullptr, nullptr);
        CNewmarkDialog dlg(args.view);
        dlg.SetNewmarkData(&data);
        dlg.SetDisp(nullptr, args.viewInf, args.view);
        dlg.DoModal();
        data.SetData(nullptr, nullptr, nullptr, nullptr, nullptr);
        if (!dlg.IsCalculated())
            return IDCANCEL;
        works.SetModified(true);
        return IDOK;
    }
    case 23: {
        // The method keeps no flow open: the view shows the case again.
        const int result = RunPlan<CTakuchiDlg>(works, args, works.GetTakuchi(), *target);
        works.SetMode(-1);
        return result;
    }
    default:
        NoFlow();
        return IDCANCEL;
    }
}

CTaisakuDialogFlows::CTaisakuDialogFlows() = default;
CTaisakuDialogFlows::~CTaisakuDialogFlows() = default;

bool CTaisakuDialogFlows::CreateAnchorFlow(CTaisakukou& works, const CTaisakuArgs& args, bool geotext)
{
    // The flow reports its end to the case view, so it needs one.
    CCase* target = works.GetTargetCase();
    if (!args.view || !args.cl || !target || works.IsUseTaisaku())
        return false;
    auto& slot = m_anchorFlows[{&works, geotext}];
    if (slot) {
        slot->DestroyWindow();
        slot.reset();
    }
    auto dlg = std::make_unique<CAnchorFlowDlg>(
        geotext ? CAnchorFlowDlg::kGeotextile : CAnchorFlowDlg::kAnchorCheck, args.view);
    dlg->SetData(&works, args.cl, target);
    dlg->SetArcs(args.arcCase, args.repeat);
    if (!dlg->Create(CAnchorFlowDlg::IDD, args.view)) {
        m_anchorFlows.erase({&works, geotext});
        return false;
    }
    // The works are in use while the flow is open: the view draws them and
    // refuses the other calculations.
    works.SetMode(geotext ? CAnchorDriver::kGeotext : 22);
    dlg->ShowWindow(SW_SHOW);
    slot = std::move(dlg);
    return true;
}

void CTaisakuDialogFlows::DestroyAnchorFlow(CTaisakukou& works, bool geotext)
{
    const auto it = m_anchorFlows.find({&works, geotext});
    if (it == m_anchorFlows.end())
        return;
    std::unique_ptr<CAnchorFlowDlg> dlg = std::move(it->second);
    m_anchorFlows.erase(it);
    if (dlg) {
        if (dlg->IsCalculated())
            works.SetModified(true);
        dlg->DestroyWindow();
    }
}

CAnchorFlowDlg* CTaisakuDialogFlows::GetAnchorFlow(const CTaisakukou& works, bool geotext) const
{
    const auto it = m_anchorFlows.find({&works, geotext});
    return it == m_anchorFlows.end() ? nullptr : it->second.get();
}

CTaisakuDialogFlows& GetTaisakuDialogFlows()
{
    static CTaisakuDialogFlows flows;
    return flows;
}

void InstallTaisakuFlows() { SetTaisakuFlows(&GetTaisakuDialogFlows()); }

} // namespace arn
