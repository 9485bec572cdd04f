#pragma once
// SliceStrengthRun: a stretch of one slip-line section whose slices have one
// strength at the slip. A section that runs through several strata has one
// for each, ending where the slip crosses the boundary, so that the segment
// tables show the strength of the soil each part lies in.
#include "outside/arninput/DPoint.h"

#include <vector>

namespace arn {
class CSliceList;
}

struct SliceStrengthRun
{
    int first = 0, last = 0; // slices, both included
    // The ends on the slip line, rounded to the tables' three decimals;
    // without them the row shows dashes.
    bool hasEnds = true;
    arn::CDPoint start, end;
    double c = 0, phi = 0; // as CSliceList::GetCF gives them
};

// The runs of slices first..last of the list from the section's start to
// its end; slices the list does not answer are left out. The crack block
// of the Janbu methods is one body (oneBody): its first run has the
// section's ends, the later ones none.
std::vector<SliceStrengthRun> SliceStrengthRuns(
    const arn::CSliceList& list, int first, int last, const arn::CDPoint& start, const arn::CDPoint& end, bool oneBody);
