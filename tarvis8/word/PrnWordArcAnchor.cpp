// The Word report of repeated arcs with the anchor or the geotextile
// option: the anchor-order pages, or the sections the anchor print flags ask
// for in order, the result list searching through each construction step's
// toe of the cut and the slice sections showing the cut's current step.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/AnchorReportBinding.h"
#include "report/AnchorStatesScope.h"
#include "report/AnchorStepState.h"

#include <optional>

void CPrnManager::WordArcAnchor()
{
    WordRepeatArcOpen();
    arn::CTaisakukou* works = Taisakukou();
    const int mode = works ? works->GetMode() : -1;
    // The report is of these works whatever record the driver worked on
    // last, as the printed one is.
    const arn::CConditionList* cl = GetConditionList();
    std::optional<CAnchorReportBinding> binding;
    if (cl)
        binding.emplace(AnchorReportData(works), mode, m_pCase, cl, m_pDoc ? m_pDoc->GetArcCase() : nullptr);
    // The driver of the anchor (22) or the geotextile option (24).
    arn::CAnchorDriver* driver = (mode == 22 || mode == 24) ? &arn::CAnchorDriver::Get() : nullptr;
    const arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
    m_nWordKind = 2;
    RecalcAnchorResult();
    bool first = true;
    auto separate = [this, &first] {
        if (!first)
            WordSetReturn();
    };
    const bool normal = flags.orderMode == 0;
    auto section = [this](const char16_t* block) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(block));
        m_nWordLine = 0;
    };
    if (driver && flags.orderMode == 1 && flags.orderPrint) {
        WordKaniReportAnchorOp0();
        section(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
        if (driver->m_nKind == arn::CAnchorDriver::kOrder)
            WordKaniReportAnchorOpDw(flags.orderFirst20, flags.orderLast20);
        else
            WordKaniReportAnchorOpDw(flags.orderFirst21, flags.orderLast21);
        // The next item starts on the portrait section's new page.
        section(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１");
    }
    if (normal && flags.stablePrint && mode == 22) {
        separate();
        WordKaniReportAnchor();
        first = false;
    }
    if (normal && mode == 24) {
        separate();
        WordKaniReportGeotext();
        // With neither of its parts asked for the summary writes no page.
        if (flags.stablePrint || flags.sigmaVPrint)
            first = false;
    }
    // The result list and the slice summary read the driver: without one
    // they are left out.
    if (normal && flags.repeatListPrint && driver) {
        separate();
        WordArcAnchorList(driver);
        first = false;
    }
    if (normal && flags.inputInfoPrint) {
        separate();
        WordInpZahyo();
        first = false;
    }
    if (normal && flags.inputLoadPrint) {
        separate();
        WordInpKajuTiso();
        first = false;
    }
    // The slice sections of a cut with anchors show its current
    // construction step; everything is given back after the slice
    // coordinates, however the sections end.
    std::optional<CAnchorStepState> step;
    std::optional<CAnchorStepShapes> stepShapes;
    if (normal && driver && flags.IsPrintSliceInfo() && cl) {
        step.emplace(*driver, m_pCase, *cl, true);
        if (step->IsActive())
            stepShapes.emplace(*driver, step->StepCase(), GetConditionList());
    }
    // The slice sections show the states the works were computed in.
    std::optional<CAnchorStatesScope> states;
    if (normal && driver)
        states.emplace(m_pCase, driver->GetCurrentResult());
    if (normal && flags.sliceInfoPrint && driver) {
        if (!first)
            section(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
        // Bishop and Janbu sum the slices with the anchors of the current
        // result; the case the stages were computed on decides.
        const arn::CCase* calc = driver->GetCut().base ? driver->GetCut().base : driver->GetCase();
        if (calc && calc->IsCalcBishopJanbu())
            WordSliceSumAnchor(driver->GetCurrentResult());
        else
            WordSliceSum(0);
        first = false;
    }
    if (normal && flags.sliceDetailPrint) {
        separate();
        WordSliceDetail();
        first = false;
    }
    if (normal && flags.sliceZahyoPrint) {
        separate();
        WordSliceZahyo();
        first = false;
    }
    states.reset();
    stepShapes.reset();
    step.reset();
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

void CPrnManager::WordArcAnchorList(arn::CAnchorDriver* driver)
{
    arn::CRepeatList* list = GetRepeatList();
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    arn::CArcSetRadius* set = (list && arc) ? list->GetActiveArcset(arc) : nullptr;
    // A cut with anchors searches each step through the toe of its cut.
    const CAnchorPassPointGuard point(*driver, set);
    WordEnkoItiran();
}
