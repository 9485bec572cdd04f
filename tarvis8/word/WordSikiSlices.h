#pragma once
// CWordSikiSlices: the slice list a formula page of the Word reports reads
// its surcharge flags from: the case computed the way the paper report
// computes it (the ponding print case's slices in a ponding report, the
// report's formula), then its surcharge loads. The case keeps its results.
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"

class CPrnStable;

namespace arn {
class CCase;
}

class CWordSikiSlices
{
public:
    CWordSikiSlices(CPrnStable& report, arn::CCase& c);

    // Surcharge loads or arbitrary deterrent forces in the normal state.
    bool HasN() const { return m_hasN; }
    // The same in the seismic state.
    bool HasQ() const { return m_hasQ; }
    // Whether the formula page of seismic setting q needs the surcharge
    // legend: the loads of the states the setting computes.
    bool NeedsLegend(int quake) const;

    arn::CSliceList list;
    arn::CCalcDriver driver;

private:
    bool m_hasN = false;
    bool m_hasQ = false;
};
