#pragma once
// CResultCalc: the calculation a result detail repeats for what it shows, a
// driver on the case and the slices built the way the dialog shows the
// result. The case is a copy the caller owns: the driver writes its results
// into it.
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"

#include <array>
#include <functional>

class CResultCalc
{
public:
    // Builds a slice list of the case the way the dialog shows the result
    // (its ponding level, or the case's own slices); a CalcCheck code.
    using ListMaker = std::function<int(arn::CCase& work, arn::CSliceList& list)>;

    // Sets the driver on the case and the conditions and makes the slices;
    // false when they cannot be made (the driver is set up even then).
    bool Make(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make);

    // The back-calculated strength c, φ and tanφ the value pages show;
    // blank for a repeated-arc case.
    static std::array<double, 3> BackStrength(const arn::CCase& work, const arn::CConditionList& cl);

    arn::CCalcDriver driver;
    arn::CSliceList list;
};
