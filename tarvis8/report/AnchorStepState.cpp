/*
 * Puts a construction step of a cut in place of the normal case, shapes or pass point while a
 * report section prints. CAnchorStepState builds a private copy of the case and redirects the
 * manager, the driver and optionally the report to it. CAnchorStepShapes instead overwrites the
 * document's own shapes and keeps clones to restore. Each class acts only for driver kind
 * kCutStages, and its destructor undoes just what its constructor recorded.
 */
#include "report/AnchorStepState.h"

#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/PlanWork.h"
#include "report/PrnStable.h"

CAnchorStepState::CAnchorStepState(arn::CAnchorDriver& driver, arn::CCase*& managerCase, CPrnStable& report,
    const arn::CConditionList& cl, bool slicesPrint)
    : CAnchorStepState(driver, managerCase, cl, slicesPrint)
{
    // The delegated constructor has already decided whether a step applies; without one the report
    // keeps its case and m_report stays null.
    if (!m_work)
        return;
    m_report = &report;
    m_savedReportCase = report.m_pCase;
    report.SetCase(&m_work->Case());
}

CAnchorStepState::CAnchorStepState(
    arn::CAnchorDriver& driver, arn::CCase*& managerCase, const arn::CConditionList& cl, bool slicesPrint)
    : m_driver(driver)
    , m_managerCase(managerCase)
{
    const arn::CConstructionHeight* height = driver.GetCurrentHeightLine();
    const arn::CAnchorCutSettings& cut = driver.GetCut();
    if (!slicesPrint || driver.m_nKind != arn::CAnchorDriver::kCutStages || !height || !cut.base
        || !height->GetTerrain())
        return;
    const arn::CCase& base = *cut.base;
    // Without a case before the cut, before is base, so the choices below all come to the base
    // case.
    const arn::CCase& before = cut.before ? *cut.before : base;
    const arn::CCase& target = cut.keepBase || base.IsRepeatCaseSetting() ? base : before;
    m_work = std::make_unique<arn::CPlanWork>(cl, target);
    arn::CCase& step = m_work->Case();
    // The step's shapes in the copy: the ground always, the slip surface
    // and the water level where the case has one of its own.
    const std::pair<int, const arn::CShape*> shapes[] = {{arn::kTerrain, height->GetTerrain()},
        {arn::kSlideFace, height->GetSlideFace()}, {arn::kWaterLevel, height->GetWaterLevel()}};
    for (const auto& [kind, shape] : shapes) {
        // A shape is copied only when both the step and the copied case have one; otherwise the
        // copy keeps what it had.
        arn::CShape* active = m_work->Active(kind);
        if (shape && active)
            active->Copy(*shape);
    }
    step.SetActiveKaju(cut.loadFromBase ? base.GetActiveKaju() : before.GetActiveKaju());
    step.CopyPartial(cut.keepBase ? base : before, 0);
    // The former bindings are read before the two assignments below replace them.
    m_savedManagerCase = managerCase;
    m_savedDriverCase = driver.GetCase();
    m_savedDriverList = driver.GetConditionList();
    managerCase = &step;
    driver.SetData(driver.GetData(), &step, &m_work->List());
}

CAnchorStepState::~CAnchorStepState()
{
    if (!m_work)
        return;
    // These pointers lead into m_work, which is freed after this body, so they are turned back
    // first. The driver keeps whatever anchor data it has now; only its case and list are
    // restored.
    m_managerCase = m_savedManagerCase;
    m_driver.SetData(m_driver.GetData(), m_savedDriverCase, m_savedDriverList);
    if (m_report)
        m_report->SetCase(m_savedReportCase);
}

arn::CCase* CAnchorStepState::StepCase() const { return m_work ? &m_work->Case() : nullptr; }

CAnchorStepShapes::CAnchorStepShapes(
    const arn::CAnchorDriver& driver, const arn::CCase* stepCase, arn::CConditionList* cl)
{
    const arn::CConstructionHeight* height = driver.GetCurrentHeightLine();
    if (!stepCase || !cl || !height || driver.m_nKind != arn::CAnchorDriver::kCutStages)
        return;
    const std::pair<int, const arn::CShape*> shapes[] = {{arn::kTerrain, height->GetTerrain()},
        {arn::kSlideFace, height->GetSlideFace()}, {arn::kWaterLevel, height->GetWaterLevel()}};
    for (const auto& [kind, shape] : shapes) {
        arn::CShape* active = stepCase->GetActiveShape(kind, *cl);
        if (!shape || !active)
            continue;
        // The clone must be taken before Copy overwrites the shape, as it is the only record of
        // the document's own.
        m_kept.push_back({active, active->Clone()});
        active->Copy(*shape);
    }
}

CAnchorStepShapes::~CAnchorStepShapes()
{
    for (Kept& k : m_kept)
        k.shape->Copy(*k.own);
}

CAnchorPassPointGuard::CAnchorPassPointGuard(const arn::CAnchorDriver& driver, arn::CArcSetRadius* set)
{
    if (!set || driver.m_nKind != arn::CAnchorDriver::kCutStages || set->m_nKind != arn::CArcSetRadius::kPass1)
        return;
    m_set = set;
    // Saved before the follow-cut test, so the destructor restores the point even when it was not
    // replaced here.
    m_saved = set->m_pass[0];
    const arn::CConstructionHeight* height = driver.GetCurrentHeightLine();
    if (driver.GetFollowCut() != 1 || !height)
        return;
    const arn::CDPoint toe = arn::CAnchorDriver::GetKatanPt(
        height->GetTerrain(), height->m_height, driver.GetCut().start, driver.GetCut().end);
    // A step without a valid toe keeps the set's own pass point.
    if (toe.IsValidPoint())
        set->m_pass[0] = toe;
}

CAnchorPassPointGuard::~CAnchorPassPointGuard()
{
    if (m_set)
        m_set->m_pass[0] = m_saved;
}
