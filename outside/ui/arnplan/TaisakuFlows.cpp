#include "outside/ui/arnplan/TaisakuFlows.h"

#include "framework/MessageBox.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/HaneageDlg.h"
#include "outside/ui/arnplan/KiriMoriDlg.h"
#include "outside/ui/arnplan/KuihaniDlg.h"
#include "outside/ui/arnplan/MoridoDlg.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "outside/ui/arnplan/TansuiDlg.h"
#include "outside/ui/arnplan/TeikouDlg.h"
#include "outside/ui/arnplan/TikaHenkaDlg.h"

namespace arn {

namespace {

void NoFlow() { AfxMessageBox(CString(u"この対策工計算の画面はありません。"), MB_OK | MB_ICONINFORMATION); }

// A plan's modal dialog on the target case; the results belong to the
// site, so a calculation makes a close ask to save them.
template <class Dialog, class Plan>
int RunPlan(CTaisakukou& works, const CTaisakuArgs& args, Plan& plan, const CCase& target)
{
    Dialog dlg(args.view);
    dlg.SetData(&plan, args.cl, &target);
    dlg.DoModal();
    if (!dlg.IsCalculated())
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

bool CTaisakuDialogFlows::CreateAnchorFlow(CTaisakukou&, const CTaisakuArgs&, bool)
{
    NoFlow();
    return false;
}

void CTaisakuDialogFlows::DestroyAnchorFlow(CTaisakukou&, bool) { }

void InstallTaisakuFlows()
{
    static CTaisakuDialogFlows flows;
    SetTaisakuFlows(&flows);
}

} // namespace arn
