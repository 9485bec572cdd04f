#pragma once
// The working copy a plan computes on: its own condition list and case,
// copied from the document's, so that a plan can move the water level, the
// ground or the slip for a step and the document never changes.
#include "outside/arninput/Case.h"

#include <array>
#include <functional>
#include <memory>

namespace arn {

class CConditionList;
class CPlanStep;
class CShape;
class CSlice;
class CSliceList;

// A copy of a condition list made through its own record.
std::unique_ptr<CConditionList> CloneConditionList(const CConditionList& cl);

class CPlanWork
{
public:
    CPlanWork(const CConditionList& cl, const CCase& c);
    ~CPlanWork();
    CPlanWork(const CPlanWork&) = delete;
    CPlanWork& operator=(const CPlanWork&) = delete;

    CConditionList& List() { return *m_cl; }
    CCase& Case() { return m_case; }
    // The copy's active shape of a kind (0 terrain, 2 water level, 3 slip), null when none.
    CShape* Active(int kind) const;

    // Computes the copy at the planned safety factors into the step's Fs and
    // Pr (the second pair when `second`); returns the status, and leaves the
    // step blank when the copy cannot be computed.
    int Compute(CPlanStep& step, const std::array<double, 2>& pFs, bool second = false);

    // Lets Compute change the slices of the copy before they are solved
    // (a part of the slip with a strength of its own); empty for none.
    void SetSliceAdjust(std::function<void(CSliceList&)> adjust) { m_adjust = std::move(adjust); }
    // Gives the slices of the list that `where` picks (by their data) the
    // cohesion c and friction angle phi (degrees); a blank value keeps the
    // slice's own.
    static void GiveStrength(CSliceList& list, const std::function<bool(const CSlice&)>& where, double c, double phi);

private:
    std::unique_ptr<CConditionList> m_cl;
    CCase m_case;
    std::function<void(CSliceList&)> m_adjust;
};

} // namespace arn
