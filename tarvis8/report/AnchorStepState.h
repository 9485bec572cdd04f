#pragma once
// What the anchor report changes for a while and puts back on every way out
// of its scope: the construction step shown by the slice sections of a cut
// with anchors (CAnchorStepState) and the pass point of the arc set while
// the repeated-arc list of a step prints (CAnchorPassPointGuard).
#include "outside/arninput/DPoint.h"

#include <memory>
#include <vector>

class CPrnStable;

namespace arn {
class CAnchorDriver;
class CArcSetRadius;
class CCase;
class CConditionList;
class CPlanWork;
class CShape;
} // namespace arn

// While it lives, on a cut with anchors (driver kind 21) whose slice tables
// are to print, the case of the current construction step: a copy of the
// case the stages were computed on (the planned case when the driver keeps
// it or it is a repeated-arc case, else the case before the cut) with the
// step's ground, slip surface and water level and the loads and settings of
// that case. It is the manager's case, the driver's current case and the
// report's case (when a report is given); on leaving, all three get their
// former case back. The document's condition list and cases are never
// changed.
class CAnchorStepState
{
public:
    CAnchorStepState(arn::CAnchorDriver& driver, arn::CCase*& managerCase, CPrnStable& report,
        const arn::CConditionList& cl, bool slicesPrint);
    // For the sections that bind their calculators to the manager's case.
    CAnchorStepState(
        arn::CAnchorDriver& driver, arn::CCase*& managerCase, const arn::CConditionList& cl, bool slicesPrint);
    ~CAnchorStepState();
    CAnchorStepState(const CAnchorStepState&) = delete;
    CAnchorStepState& operator=(const CAnchorStepState&) = delete;

    bool IsActive() const { return bool(m_work); }
    arn::CCase* StepCase() const;

private:
    arn::CAnchorDriver& m_driver;
    arn::CCase*& m_managerCase;
    CPrnStable* m_report = nullptr;
    std::unique_ptr<arn::CPlanWork> m_work;
    arn::CCase* m_savedManagerCase = nullptr;
    arn::CCase* m_savedReportCase = nullptr;
    const arn::CCase* m_savedDriverCase = nullptr;
    const arn::CConditionList* m_savedDriverList = nullptr;
};

// While it lives, the document's condition list shows the current
// construction step in the shapes a step case has active: the step's
// ground, and its slip surface and water level where it has them. For the
// sections that read the shapes of a case through the document's list; the
// document's own shapes come back on leaving.
class CAnchorStepShapes
{
public:
    CAnchorStepShapes(const arn::CAnchorDriver& driver, const arn::CCase* stepCase, arn::CConditionList* cl);
    ~CAnchorStepShapes();
    CAnchorStepShapes(const CAnchorStepShapes&) = delete;
    CAnchorStepShapes& operator=(const CAnchorStepShapes&) = delete;

private:
    struct Kept
    {
        arn::CShape* shape;
        std::unique_ptr<arn::CShape> own;
    };
    std::vector<Kept> m_kept;
};

// On a cut with anchors whose arc set passes one point (kind 2), the arc
// set's pass point while it lives: the toe of the cut at the current step
// when the driver follows the cut; the set's own point comes back on
// leaving.
class CAnchorPassPointGuard
{
public:
    CAnchorPassPointGuard(const arn::CAnchorDriver& driver, arn::CArcSetRadius* set);
    ~CAnchorPassPointGuard();
    CAnchorPassPointGuard(const CAnchorPassPointGuard&) = delete;
    CAnchorPassPointGuard& operator=(const CAnchorPassPointGuard&) = delete;

private:
    arn::CArcSetRadius* m_set = nullptr;
    arn::CDPoint m_saved;
};
