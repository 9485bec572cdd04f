/*
 * Fills the corrosion chart from a constant table and answers readings from it. Init copies the
 * table into symbols, alphaList and endEta, and the other methods work on those copies. Only the
 * end point of a curve decides its slope, because the start is taken as (0, 100). GetEta and
 * GetEt1 accept just the α values of the chart; for one in between, GetReadAlpha gives the two
 * neighbours to read at.
 */
#include "countermeasure/sheetpile/ArwGraph.h"

#include "geometry/CommonFunc.h"

#include <algorithm>

void CAlpha::Init()
{
    alpha = -1;
    start = CDPoint();
    end = CDPoint();
}

int CAlpha::Compare(const CAlpha& other) const
{
    // The result is 1 for equal and 0 for different, not an ordering. The ratios must match
    // exactly, while the points are compared by the operator of CDPoint.
    return alpha == other.alpha && !(start != other.start) && !(end != other.end) ? 1 : 0;
}

void CSymbol::Init()
{
    type = -1;
    for (CAlpha& c : curves)
        c.Init();
}

int CSymbol::Compare(const CSymbol& other) const
{
    if (type != other.type)
        return 0;
    for (int i = 0; i < kCurves; ++i)
        if (!curves[i].Compare(other.curves[i]))
            return 0;
    return 1;
}

namespace {

// The row number is the section type, and column i belongs to the i-th ratio set in Init: 0, 0.25,
// 0.5, 0.75, 1.
struct ChartRow
{
    double endEta;
    double t1[CSymbol::kCurves];
    double eta[CSymbol::kCurves];
};

// Per section type: where the chart ends, and the point (t1, η) that fixes
// the slope of each α curve.
const ChartRow kChart[CArwGraph::kTypes] = {
    {52, {5, 2.5, 2.75, 1.75, 2.5}, {52, 69.5, 60, 70, 52.5}},
    {54, {4, 4.25, 3.5, 1.5, 3}, {70, 60, 61, 80.2, 55}},
    {59.5, {6, 6, 2.5, 4.2, 3.5}, {59.5, 49, 74.5, 50, 52.5}},
    {65, {5, 6, 5, 3.5, 3.75}, {77, 65.5, 65, 72, 65}},
    {67.5, {6, 5, 4.75, 4, 3.5}, {75, 73.5, 70, 70.5, 70.7}},
    {60, {4.125, 3.3, 2.75, 2.37, 2.07}, {60, 60, 60, 60, 60}},
    {59, {4.5, 4.12, 3.5, 2.96, 2.63}, {65.5, 60, 60, 60, 60}},
    {60.5, {5.5, 5.5, 4, 3.5, 3.4}, {68, 60, 65.5, 65, 60}},
    {59.5, {3.5, 3.125, 2.25, 2, 2}, {64.5, 60, 65, 64.5, 58.5}},
    {59.5, {4.55, 2.25, 3.05, 2.25, 2.25}, {60, 75, 60, 65, 60}},
};

bool validType(int type) { return type >= 0 && type < CArwGraph::kTypes; }

} // namespace

void CArwGraph::Init()
{
    const double alphas[CSymbol::kCurves] = {0, 0.25, 0.5, 0.75, 1};
    // Emptying the list first lets Init run again without appending; the readers rely on
    // symbols[t] being type t.
    symbols.RemoveAll();
    for (int i = 0; i < CSymbol::kCurves; ++i)
        alphaList[i] = alphas[i];
    for (int t = 0; t < kTypes; ++t) {
        endEta[t] = kChart[t].endEta;
        CSymbol s;
        s.type = t;
        for (int i = 0; i < CSymbol::kCurves; ++i) {
            s.curves[i].alpha = alphas[i];
            s.curves[i].start = CDPoint(0, 100);
            s.curves[i].end = CDPoint(kChart[t].t1[i], kChart[t].eta[i]);
        }
        symbols.Add(s);
    }
}

int CArwGraph::Compare(const CArwGraph& other) const
{
    // A chart without its full set of types equals nothing, not even another empty one.
    if (symbols.GetSize() != kTypes || other.symbols.GetSize() != kTypes)
        return 0;
    for (int t = 0; t < kTypes; ++t)
        if (!symbols[t].Compare(other.symbols[t]))
            return 0;
    return 1;
}

int CArwGraph::GetAlphaIdx(double alpha, const double* list, int& lo, int& hi) const
{
    if (alpha < 0)
        return -1;
    for (int i = 0; i < CSymbol::kCurves; ++i) {
        // An exact hit is tested before the interval, and negative entries count as unset. For 0.3
        // in the chart's own list the result is lo = 1, hi = 2. The minimum and maximum below let
        // the list run downwards too.
        if (alpha == list[i]) {
            lo = hi = i;
            return 1;
        }
        if (i > 0 && list[i] >= 0 && list[i - 1] >= 0) {
            const double a = std::min(list[i - 1], list[i]);
            const double b = std::max(list[i - 1], list[i]);
            if (a < alpha && alpha < b) {
                lo = i - 1;
                hi = i;
                return 1;
            }
        }
    }
    return -1;
}

int CArwGraph::curveOf(double alpha) const
{
    // Exact comparison works because the multiples of 0.25 have exact binary values. A ratio such
    // as 0.3 finds no curve.
    for (int i = 0; i < CSymbol::kCurves; ++i)
        if (alphaList[i] == alpha)
            return i;
    return -1;
}

bool CArwGraph::slope(const CAlpha& curve, double& value)
{
    // An end at t1 = 0 would divide by zero.
    if (!(curve.end.x >= 0 && curve.end.y > -1) || curve.end.x == 0)
        return false;
    value = (curve.end.y - 100) / (curve.end.x - 0);
    return true;
}

double CArwGraph::GetEta(int type, double t1, double alpha) const
{
    if (!IsValidValue(t1) || !validType(type) || type >= symbols.GetSize())
        return BLANK_DOUBLE;
    const int i = curveOf(alpha);
    double s = 0;
    if (i < 0 || !slope(symbols[type].curves[i], s))
        return BLANK_DOUBLE;
    // For type 0 and α = 0 the slope is (52 - 100) / 5 = -9.6, so t1 = 2 gives 80.8. The line is
    // not cut at the end of the chart: t1 = 11 gives -5.6.
    return 100 + s * t1;
}

// Returns the slope in % per mm, not an angle. The fallback 1 cannot be mistaken for a table
// curve, since those all fall.
double CArwGraph::GetAngle(int type, int curveIndex) const
{
    double s = 0;
    if (!validType(type) || type >= symbols.GetSize() || curveIndex < 0 || curveIndex >= CSymbol::kCurves
        || !slope(symbols[type].curves[curveIndex], s))
        return 1;
    return s;
}

double CArwGraph::GetEt1(int type, double alpha) const
{
    if (!validType(type) || type >= symbols.GetSize())
        return BLANK_DOUBLE;
    const int i = curveOf(alpha);
    double s = 0;
    if (i < 0 || !slope(symbols[type].curves[i], s) || s == 0)
        return BLANK_DOUBLE;
    // For type 0 and α = 0.25 the slope is -12.2, so the end value 52 is reached at about 3.93 mm.
    return (endEta[type] - 100) / s;
}

void CArwGraph::GetReadAlpha(double alpha, double& lo, double& hi) const
{
    for (int i = 0; i + 1 < CSymbol::kCurves; ++i) {
        // A ratio on a chart value takes the first pair that holds it: 0.5 gives (0.25, 0.5), not
        // (0.5, 0.75).
        if (alphaList[i] <= alpha && alpha <= alphaList[i + 1]) {
            lo = alphaList[i];
            hi = alphaList[i + 1];
            return;
        }
    }
    lo = 0.75;
    hi = 1;
}

void CArwGraph::GetAlphaList(CArray<double>& list) const
{
    // Appends to what the caller's list already holds.
    for (double a : alphaList)
        if (a != -1)
            list.Add(a);
}

void CArwGraph::GetGrid(int type, double& t1Min, double& t1Max, double& etaMin, double& etaMax) const
{
    t1Min = 0;
    etaMax = 100;
    // The lower limit of η lies below the end value of each type in kChart, so a curve drawn to
    // that value fits in height. An unknown type gets the axes of the last branch.
    if (type == 0 || type == 5) {
        t1Max = 5;
        etaMin = 40;
    } else if (type == 7) {
        t1Max = 7;
        etaMin = 60;
    } else if (type == 8 || type == 9) {
        t1Max = 4;
        etaMin = 50;
    } else {
        t1Max = 6;
        etaMin = 50;
    }
}
