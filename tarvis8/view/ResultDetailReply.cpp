#include "view/ResultDetailReply.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/CalcSafetyRateAnchorDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <array>
#include <memory>

LRESULT ShowResultDetail(CARNwinView& view, LPARAM which)
{
    arn::CTaisakukou* works = view.GetTaisakukou();
    if (!works)
        return 0;
    if (which == 0) {
        // The level chosen in the ponding results, on a case of its own.
        arn::CTansuiData& ponding = works->GetTansui();
        const arn::CConditionList* cl = GetConditionList();
        const bool down = ponding.m_nState == 1;
        arn::CCase level;
        if (!cl || !ponding.GetResultCase(ponding.m_nActiveStep, level, down))
            return 0;
        CCalcSafetyRateDlg dlg(nullptr);
        dlg.SetCase(&level, cl);
        dlg.SetTansuiData(&ponding, down);
        dlg.DoModal();
        return 0;
    }
    if (which == 2) {
        // The residential-land result of the target case.
        arn::CCase* target = works->GetTargetCase();
        const arn::CConditionList* cl = GetConditionList();
        if (!target || !cl)
            return 0;
        CCalcSafetyRateDlg dlg(nullptr);
        dlg.SetCase(target, cl);
        dlg.m_bTakuchi = true;
        dlg.SetTakuchiData(&works->GetTakuchi());
        dlg.DoModal();
        return 0;
    }
    if (which != 1)
        return 0;
    arn::CSauseDriver& seepage = works->GetSause();
    if (!seepage.GetConditionList())
        return 0;
    CCalcSafetyRateDlg dlg(nullptr);
    dlg.SetCase(seepage.GetCase(), seepage.GetConditionList());
    dlg.m_bRainfall = true;
    dlg.DoModal();
    return 0;
}

arn::CCase* AnchorCircleCase(arn::CCase* c, const arn::CAnchorData& record, arn::CCase& circle)
{
    if (!c || !c->IsRepeatCaseSetting())
        return c;
    const arn::CRepMesh* mesh = record.GetMesh();
    const arn::CRepMeshPoint* chosen = mesh ? mesh->GetSelected() : nullptr;
    const auto draw = chosen ? chosen->GetDrawObj() : nullptr;
    const auto face = draw ? draw->TransSpSlide(-1) : nullptr;
    if (!face)
        return c;
    circle = *c;
    circle.SetRepSlideFace(face.get());
    return &circle;
}

LRESULT ShowAnchorDetail(CARNwinView& view, LPARAM which)
{
    arn::CTaisakukou* works = view.GetTaisakukou();
    arn::CConditionList* cl = GetConditionList();
    if (!works || !cl || which < 0 || which > 3)
        return 0;
    arn::CCase* c = works->GetTargetCase();
    if (!c)
        return 0;
    const arn::CAnchorData& anchor = which == 2 ? works->GetProjectCutAnc().m_anchor : works->GetAnchor();
    // A cut with anchors shows its current construction step: the case in
    // the state that step was checked in (ground, slip surface and water
    // level of the step), so that the safety factors and the slices
    // describe the same state as the factor with the anchors.
    std::unique_ptr<arn::CPlanWork> stage;
    if (which == 2) {
        const arn::CProjectCutAncData& cut = works->GetProjectCutAnc();
        stage = cut.MakeHeightWork(*cl, cut.GetCurrentHeight());
        if (stage) {
            c = &stage->Case();
            cl = &stage->List();
        }
    }
    arn::CCase circle;
    c = AnchorCircleCase(c, anchor, circle);
    // While the dialog runs the case carries the planned safety factors
    // the check was computed with; the stepwise checks have no seismic one.
    const std::array<double, 2> kept = c->m_PFs;
    if (which == 0)
        c->m_PFs = anchor.m_pFs;
    else if (which != 3)
        c->m_PFs = {anchor.m_pFs[0], -9e32};
    CCalcSafetyRateAnchorDlg dlg(nullptr);
    dlg.SetData(c, cl, &anchor);
    dlg.DoModal();
    c->m_PFs = kept;
    return 0;
}
