// The anchor and geotextile report of the repeated arcs (kind 10 with the
// anchor or geotextile works): the works' own reports, the repeated-arc
// list and the standard sections, each as the anchor print items ask, on
// the process-wide anchor driver working on the works of the mode.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/InsAll3.h"
#include "report/AnchorReportBinding.h"
#include "report/AnchorStatesScope.h"
#include "report/AnchorStepState.h"
#include "report/PrnStable.h"
#include "report/kinds/PrnArcAnchor.h"
#include "report/kinds/PrnRepeatArc.h"
#include "view/ARNwinView.h"

void CPrnManager::RecalcAnchorResult()
{
    if (RepeatArcDriver() != 2)
        return;
    arn::CAnchorData* data = AnchorReportData(Taisakukou());
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    if (!data || driver.GetData() != data)
        return;
    const arn::CCase* c = driver.GetCase();
    const arn::CConditionList* cl = driver.GetConditionList();
    // A result never computed has no step to bring up to date; the stages
    // of a cut are computed on their own cases and stay as they are.
    if (!c || !cl || data->GetResult().m_nStatus == -1 || driver.m_nKind == arn::CAnchorDriver::kCutStages)
        return;
    // On the designated slip the result has no circle of its own: the
    // anchors keep the values of their calculation.
    if (!c->IsRepeatCaseSetting())
        return;
    // The circle chosen in the result list; without one the anchors keep
    // their values.
    const arn::CRepMesh* mesh = driver.GetCurrentMesh();
    const arn::CRepMeshPoint* circle = mesh ? mesh->GetSelected() : nullptr;
    if (!circle)
        return;
    const bool geotext = driver.m_nKind == arn::CAnchorDriver::kGeotext;
    const arn::CAnchorArcs arcs = arn::CAnchorArcs::Of(*c, driver.GetArcCase(), GetRepeatList());
    const arn::CRepMeshPoint point = *circle;
    arn::CAnchorDriver::KeisanCircle(*cl, *c, *data, geotext, data->m_nInstalled, arcs, point, data->GetResult());
}

void CPrnManager::PrintArcAnchor()
{
    CPrnStable stable;
    m_pInsAll->SetSpace(1200, 0);
    m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), stable.GetPrnFilePath(CString()));
    arn::CTaisakukou* works = Taisakukou();
    arn::CAnchorData* data = AnchorReportData(works);
    const arn::CConditionList* cl = GetConditionList();
    if (!data || !cl) {
        m_pInsAll->SetEnd();
        GrowPageFlags();
        return;
    }
    const int mode = works->GetMode();
    const CAnchorReportBinding binding(data, mode, m_pCase, cl, m_pDoc->GetArcCase());
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    const int caseName = arn::CCase::GetPrintCaseName();
    stable.SetView(m_pView);
    stable.SetCase(m_pCase);
    stable.SetTansuiFlag(2);
    stable.SetPrintCaseName(caseName);
    RecalcAnchorResult();

    bool first = true;
    auto open = [&first](CPrnARN& report, bool landscape) {
        if (first)
            report.PrintCaseName(landscape, 0);
        else
            report.NewPage(landscape, 0);
        first = false;
    };
    auto bind = [this, caseName](CPrnARN& report) {
        report.SetView(m_pView);
        report.SetCase(m_pCase);
        report.SetPrintCaseName(caseName);
    };
    int wideFirst = -1, wideEnd = -1;
    if (flag.orderMode == 1) {
        if (flag.orderPrint) {
            CPrnArcAnchor report;
            bind(report);
            report.PrintOrderTitle();
            report.PrintOrderKekka();
            report.NewPage(true, 1);
            if (driver.m_nKind == arn::CAnchorDriver::kOrder)
                report.PrintOrderDraw(flag.orderFirst20, flag.orderLast20);
            else
                report.PrintOrderDraw(flag.orderFirst21, flag.orderLast21);
            if (report.m_nWidePage2First != -1)
                FlagLandscape(report.m_nWidePage2First, report.m_nWidePage2Last + 1);
            first = false;
        }
    } else {
        if (mode == 22 && flag.stablePrint) {
            CPrnArcAnchor report;
            bind(report);
            open(report, false);
            report.PrintAnchorTitle();
            report.NewPage(false, 0);
            report.PrintAnchorRange();
            report.PrintAnchorForce();
            report.PrintAnchorEffect();
            report.PrintAnchorDetail();
        }
        if (mode == 24) {
            CPrnArcGeotext report;
            bind(report);
            if (flag.stablePrint) {
                open(report, false);
                report.PrintGeotextTitle();
                report.NewPage(false, 0);
                report.PrintGeotextRange();
                report.PrintGeotextForce();
                report.PrintGeotextEffect();
            }
            if (flag.sigmaVPrint) {
                report.PrintSigmaV();
                report.PrintSliceKaju();
                first = false;
            }
        }
        if (flag.repeatListPrint) {
            arn::CRepeatList* list = GetRepeatList();
            arn::CArcSetRadius* set = list ? list->GetActiveArcset(driver.GetArcCase()) : nullptr;
            const CAnchorPassPointGuard point(driver, set);
            CPrnRepeatArc report;
            bind(report);
            open(report, false);
            report.Print();
        }
        if (flag.inputInfoPrint) {
            open(stable, false);
            stable.PrintInputInfo();
        }
        if (flag.inputLoadPrint) {
            open(stable, false);
            stable.PrintInputLoad();
        }
        // The slice sections show the current construction step of a cut.
        const CAnchorStepState step(driver, m_pCase, stable, *cl, flag.IsPrintSliceInfo());
        // They show the states the works were computed in.
        const CAnchorStatesScope states(m_pCase, driver.GetCurrentResult());
        if (flag.sliceInfoPrint) {
            m_pInsAll->SetSpace(600, 0);
            open(stable, true);
            wideFirst = m_pInsAll->m_nPage;
            const arn::CCase* calc = driver.GetCut().base ? driver.GetCut().base : driver.GetCase();
            if (calc && calc->IsCalcBishopJanbu())
                stable.PrintSliceInfoAnchor(driver.GetCurrentResult());
            else
                stable.PrintSliceInfo();
            wideEnd = m_pInsAll->m_nPage;
        }
        if (flag.sliceDetailPrint) {
            open(stable, false);
            stable.PrintSliceDetail();
        }
        if (flag.sliceZahyoPrint) {
            open(stable, false);
            stable.PrintSliceZahyo();
        }
    }
    m_pInsAll->SetEnd();
    GrowPageFlags();
    FlagLandscape(wideFirst, wideEnd);
}
