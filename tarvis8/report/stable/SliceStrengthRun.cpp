/*
 * Walks the slices once, lengthening the current run while the strength stays the same and opening
 * another when it changes, then fixes the outer ends and rounds them.
 */
#include "report/stable/SliceStrengthRun.h"

#include "outside/arncalc/SliceList.h"

std::vector<SliceStrengthRun> SliceStrengthRuns(
    const arn::CSliceList& list, int first, int last, const arn::CDPoint& start, const arn::CDPoint& end, bool oneBody)
{
    std::vector<SliceStrengthRun> runs;
    for (int k = first; k <= last; ++k) {
        double c = 0, phi = 0;
        const arn::CSlice* s = list.GetSlicePtr(k);
        if (!s || !list.GetCF(k, &c, &phi))
            continue;
        const slicekernel::SliceData& d = s->m_d;
        // Exact equality decides. A skipped slice does not break a run: slices 3 and 5 of one
        // strength with 4 unanswered give a single run 3 to 5.
        if (!runs.empty() && runs.back().c == c && runs.back().phi == phi) {
            runs.back().last = k;
            runs.back().end = arn::CDPoint(d.xr, d.baseR);
            continue;
        }
        SliceStrengthRun run;
        run.first = run.last = k;
        run.start = runs.empty() ? start : arn::CDPoint(d.xl, d.baseL);
        run.end = arn::CDPoint(d.xr, d.baseR);
        run.c = c;
        run.phi = phi;
        runs.push_back(run);
    }
    if (runs.empty())
        return runs;
    runs.back().end = end;
    if (oneBody) {
        runs.front().end = end;
        for (size_t r = 1; r < runs.size(); ++r)
            runs[r].hasEnds = false;
    }
    // Rounded last, so that the caller's start and end get three decimals too.
    for (SliceStrengthRun& run : runs) {
        run.start.SetDigit(3);
        run.end.SetDigit(3);
    }
    return runs;
}
