// Judgement and stress records of an analysis point: the rows of the result
// tables, at every depth of the planned ground where something happens.
#include "liquefaction/PrmAnapack.h"
#include "model/PrmJudge.h"
#include "model/PrmSigma.h"

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace {

// Record kind of the row at the PL depth limit (first generation).
constexpr int kKindPlLimit = 6;
// "Nothing follows" of the second generation.
constexpr double kNoDepth = DBL_MAX;

// Depths are brought to the 0.001 pitch before they are compared.
double R3(double x) { return RoundToPitch(x, 0.001); }

// The candidate with the smallest depth among those taken; the first on ties.
int Smallest(const double* candidates, const bool* taken, int count)
{
    int best = -1;
    for (int i = 0; i < count; ++i)
        if (taken[i] && IsValidValue(candidates[i]) && (best < 0 || candidates[i] < candidates[best]))
            best = i;
    return best;
}

} // namespace

// ------------------------------------------------------- first generation

double CPrmAnapack::makeRecord(CPrmJudge& r, double x, CDataRef* ref, int recordKind)
{
    // Finds the next event strictly below x, fills r for it and returns its depth, or blank when
    // nothing follows. MakeRecord feeds the returned depth back in as the next x.
    const CPrmAnalyze& plan = *m_pPlan;
    const double offset = Offset();
    const double hw = plan.hw();
    const double p = R3(x);

    int soilIndex = -1, boringIndex = -1, testIndex = -1;
    // Order: layer boundary, boring row, test, water level, planned surface. The index becomes
    // r.kind and decides ties, so a layer boundary wins over a boring row at the same depth.
    double c[5];
    c[0] = plan.soil().NextDepth(soilIndex, p);
    c[1] = plan.boring().NextDepth(boringIndex, p);
    c[2] = m_test.NextDepth(testIndex, p);
    c[3] = IsValidValue(hw) && hw > p ? hw : BLANK_DOUBLE;
    c[4] = m_nModel == 2 && p < -offset ? -offset : BLANK_DOUBLE;

    // Water level and planned surface are candidates for every record kind. Kinds 0 and 1 follow
    // the display flags, 2 and 3 ignore them.
    bool taken[5] = {false, false, false, true, true};
    switch (recordKind) {
    case 0:
        taken[0] = m_bDispSoil != 0;
        taken[1] = m_bDispN != 0;
        taken[2] = m_bDispTest != 0;
        break;
    case 1:
        taken[0] = m_bDispSoil != 0;
        taken[1] = m_bDispN != 0;
        break;
    case 2:
        taken[0] = taken[1] = true;
        break;
    case 3:
        taken[1] = true;
        break;
    default:
        break;
    }
    const int winner = Smallest(c, taken, 5);
    // A depth that does not move down ends the walk; the caller would otherwise loop on it.
    if (winner < 0 || c[winner] <= p)
        return BLANK_DOUBLE;
    const double result = c[winner];
    r.kind = winner;

    // Compares depths rather than the winner, so a layer boundary or boring row lying on the water
    // level still gets its name. The surface has priority over the water.
    if (m_nModel == 2 && c[4] == result)
        r.name = u"地表";
    else if (c[3] == result)
        r.name = u"水位";

    const double plDepth = GetMaxDepthCalcPL(ref);
    const double limit = plDepth - ctxtOffset();
    // The first unnamed event at or past the limit is replaced by a row at the limit itself. With
    // a PL depth of 20 and a context offset of 1.5, the row is named "20m" and lies at 18.5. A
    // named event keeps its own depth.
    if (recordKind == 3 && r.name.IsEmpty() && result >= limit) {
        r.name.Format(u"%dm", int(plDepth));
        r.kind = kKindPlLimit;
        r.depth = limit;
        r.level = offset + limit;
        r.height = plan.boring().UpperHeight(limit);
        if (c[1] == result)
            r.boringIndex = boringIndex;
        return limit;
    }

    switch (winner) {
    case 0: {
        r.soilIndex = soilIndex;
        r.layerHeight = plan.soil().Height(soilIndex);
        r.depth = result;
        const int number = plan.soil().GetAt(soilIndex)->number;
        if (r.name.IsEmpty() && number == 0)
            r.name = u"地表";
        if (recordKind == 3 && r.name.IsEmpty() && soilIndex == m_pPlan->baseGroundID())
            r.name = u"基盤";
        if (recordKind == 2)
            r.name += plan.soil().MakeLayerName(soilIndex);
        // Other things at the same depth get no row of their own here, so their indices are
        // attached to this one.
        if (c[1] == result) {
            r.boringIndex = boringIndex;
            r.height = plan.boring().Height(boringIndex);
        }
        if (c[2] == result)
            r.testIndex = testIndex;
        break;
    }
    case 1: {
        r.boringIndex = boringIndex;
        r.height = plan.boring().Height(boringIndex);
        r.depth = result;
        if (recordKind == 3) {
            // A water level inside this row's stretch has already had its own record, so just the
            // part below it remains: a row at 3 with water at 2.4 keeps 0.6.
            if (result != hw && IsValidValue(hw) && plan.boring().IndexFromDepth(hw) == boringIndex)
                r.height = result - hw;
            // The same applies when the last record was the planned surface; the height then
            // counts from there.
            if (m_nModel == 2 && p == -offset)
                r.height = result - p;
        }
        if (c[2] == result) {
            r.testIndex = testIndex;
        } else {
            // Without a test at this depth the row refers to the next one below it.
            int next = -1;
            m_test.NextDepth(next, result);
            if (next >= 0)
                r.testIndex = next;
        }
        break;
    }
    case 2:
        r.testIndex = testIndex;
        r.depth = result;
        break;
    default: // water level, planned surface
        r.depth = result;
        // The stretch of the next boring row is split here, and this record takes the upper part.
        // From 2 to water at 2.4 that is 0.4, and the boring row at 3 takes the rest.
        if (recordKind == 3 && IsValidValue(c[1])) {
            r.height = result - p;
            r.boringIndex = boringIndex;
        }
        break;
    }
    r.level = offset + r.depth;
    return r.depth;
}

// A record is added one pass after it was filled, once its depth is known to be valid. The start
// value 0 stands for "nothing filled yet".
void CPrmAnapack::MakeRecord(CPrmJudgeAry& list, CDataRef* ref, int recordKind)
{
    list.RemoveAll();
    const CPrmAnalyze& plan = *m_pPlan;
    const double limit = GetMaxDepthCalcPL(ref) - ctxtOffset();
    double x = 0;
    CPrmJudge r;
    while (IsValidValue(x)) {
        if (x != 0) {
            list.Add(r);
            // The row at or past the PL limit is still listed, then the walk stops.
            if (recordKind == 3 && limit <= x)
                break;
        } else if (recordKind == 3 && plan.hw() == 0) {
            CPrmJudge water;
            water.name = u"水位";
            water.kind = CPrmJudge2::KindWater;
            water.height = 0;
            water.depth = 0;
            water.level = Offset();
            water.boringIndex = plan.boring().IndexFromTopDepth(0);
            list.Add(water);
        }
        // makeRecord tests whether the name is empty, so nothing may remain from the previous row.
        r.Clear();
        x = makeRecord(r, x, ref, recordKind);
    }
}

// ------------------------------------------------------ second generation

template <class Record>
double CPrmAnapack::nextRecordOf(Record& r, double x, int& event, std::vector<int>& coincident, bool& takeBoring)
{
    // Gives the next event below x and collects what else lies at that depth. The caller must keep
    // takeBoring between calls, since it carries the state of a depth that is visited twice.
    const CPrmAnalyze& plan = *m_pPlan;
    const double offset = Offset();
    const double hw = plan.hw();
    const double d = R3(x);
    coincident.clear();

    // Only satisfies the calls; the indices of the record are looked up from the final depth
    // further down.
    int index = -1;
    // Order: boring row, layer, planned surface, water level, test. This differs from makeRecord:
    // here the boring row comes first and wins ties.
    double c[5] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE};
    if (m_bDispN && takeBoring)
        c[0] = plan.boring().NextDepth(index, d);
    if (m_bDispSoil)
        c[1] = plan.soil().NextDepth(index, d);
    if (m_nModel == 2 && d < -offset)
        c[2] = R3(-offset);
    if (IsValidValue(hw) && hw > d)
        c[3] = hw;
    if (m_bDispTest)
        c[4] = m_test.NextDepth(index, d);

    double result = kNoDepth;
    event = -1;
    for (int i = 0; i < 5; ++i) {
        if (!IsValidValue(c[i]))
            continue;
        if (c[i] < result - 0.001) {
            result = R3(c[i]);
            event = i;
            // What was collected belongs to the deeper depth just replaced. With a boring row at 3
            // and layer and water both at 2.5, the layer becomes the event and the water alone is
            // coincident.
            coincident.clear();
        } else if (std::fabs(c[i] - result) < 1e-4) {
            coincident.push_back(i);
        }
    }
    if (event < 0)
        return kNoDepth;

    r.depth = R3(result);
    r.level = offset + R3(result);
    r.boringIndex = plan.boring().IndexFromDepth(r.depth);
    // Layer depths are looked up by level, the same offset that calcFLSoil takes off them.
    r.soilIndex = plan.soil().IndexFromDepth(r.level);
    r.testIndex = m_test.IndexFromDepth(r.depth);

    // The second visit is done, or the event was no boring row, so boring rows take part again if
    // they are displayed.
    if (!takeBoring || event != 0) {
        takeBoring = m_bDispN != 0;
    } else if (!coincident.empty() && !(coincident.size() == 1 && coincident[0] == 4)) {
        // Something else lies at the boring row's depth: it gets a row of its
        // own, found by visiting the same depth again without the boring.
        takeBoring = false;
        // Returning the old start makes the next call find the same depth. From 2, with boring row
        // and water at 3, the first call fills the boring row and returns 2, the second fills the
        // water row and returns 3. A test alone does not cause this, as it shares the boring row.
        return x;
    }
    return result;
}

double CPrmAnapack::nextRecord(CPrmJudge& r, double x, int& event, std::vector<int>& coincident, bool& takeBoring)
{
    return nextRecordOf(r, x, event, coincident, takeBoring);
}

double CPrmAnapack::nextRecord2(CPrmJudge2& r, double x, int& event, std::vector<int>& coincident, bool& takeBoring)
{
    return nextRecordOf(r, x, event, coincident, takeBoring);
}

// Walks down the ground with nextRecordOf and adds a row for each event, then settles flags and
// intervals in a second pass, which needs the finished list. Both list types share it.
template <class List> void CPrmAnapack::makeRecordNewOf(List& list)
{
    list.RemoveAll();
    bool takeBoring = m_bDispN != 0;
    // With a negative Offset the walk starts above 0, so a water level at depth 0 still lies below
    // the start and is found.
    double x = m_nModel == 2 ? R3(m_pPlan->soil().Offset()) : 0.0;
    typename std::remove_reference_t<decltype(list.GetAt(0))> r;
    int event = -1;
    std::vector<int> coincident;
    for (;;) {
        x = nextRecordOf(r, x, event, coincident, takeBoring);
        if (x == kNoDepth)
            break;
        if (event == -1)
            continue;
        // Sets flags only; the kind of the row comes from the event alone.
        for (auto it = coincident.rbegin(); it != coincident.rend(); ++it) {
            switch (*it) {
            case 1:
                r.bSoil = true;
                break;
            case 2:
                r.bSurface = true;
                break;
            case 3:
                r.bWater = true;
                break;
            case 4:
                r.bData = r.bTest = true;
                break;
            default:
                break;
            }
        }
        switch (event) {
        case 0:
            r.kind = CPrmJudge2::KindBoring;
            r.bData = true;
            break;
        case 1:
            r.kind = CPrmJudge2::KindSoil;
            r.bData = r.bSoil = true;
            break;
        case 2:
            r.kind = CPrmJudge2::KindSurface;
            r.bSurface = true;
            break;
        case 3:
            r.kind = CPrmJudge2::KindWater;
            r.bWater = true;
            break;
        default:
            r.kind = CPrmJudge2::KindTest;
            r.bData = r.bTest = true;
            break;
        }
        list.Add(r);
        // The flags are only ever switched on above, so they must be cleared before the next
        // event.
        r.Clear();
    }

    const CPrmSoil& planSoil = m_pPlan->soil();
    const CPrmSoil& surveyed = m_pInspet->soil();
    for (int i = 0; i < list.GetSize(); ++i) {
        auto& row = list.GetAt(i);
        if (row.kind == CPrmJudge2::KindBoring) {
            // Water and surface at this depth have a row of their own from the second visit.
            row.bWater = row.bSurface = false;
            // With layer rows hidden, the boring row carries the layer flag in their place.
            row.bSoil = !m_bDispSoil && row.soilIndex != -1;
        } else if (row.kind == CPrmJudge2::KindSoil && row.soilIndex >= 0
            && planSoil.GetAt(row.soilIndex)->number == 0) {
            const tagSOIL* layer = surveyed.GetAtDepth(row.depth);
            // The end of a layer numbered 0 loses its layer flag when the surveyed layer found
            // there ends at another depth.
            if (layer != nullptr && std::fabs(layer->depth - row.depth) >= 1e-13)
                row.bSoil = false;
        }
        // Overrides what the event set: without a test found at the row's depth there is no data
        // to show.
        if (row.testIndex == -1)
            row.bData = row.bTest = false;
        // The second row of a pair at one depth gets 0; the first row counts from depth 0.
        row.interval = i == 0 ? row.depth : R3(row.depth - list.GetAt(i - 1).depth);
    }
}

void CPrmAnapack::MakeRecordNew(CPrmJudgeAry& list) { makeRecordNewOf(list); }

void CPrmAnapack::MakeRecordNew2(CPrmJudge2Ary& list) { makeRecordNewOf(list); }

void CPrmAnapack::MakeRecordNew2Ex(CPrmJudge2Ary& list, int showN, int showSoil)
{
    // The walk reads its display choices from the members, so they are saved, replaced for one
    // call and put back.
    const int dispN = m_bDispN, dispSoil = m_bDispSoil, dispTest = m_bDispTest, inpFl = m_bInpFl;
    m_bDispN = showN;
    m_bDispSoil = showSoil;
    m_bDispTest = 0;
    m_bInpFl = 0;
    MakeRecordNew2(list);
    m_bDispN = dispN;
    m_bDispSoil = dispSoil;
    m_bDispTest = dispTest;
    m_bInpFl = inpFl;
}

// ---------------------------------------------------------------- stresses

double CPrmAnapack::makeSigma(CPrmSigma& r, double x)
{
    const CPrmAnalyze& plan = *m_pPlan;
    const double offset = Offset();
    const double hw = plan.hw();

    int soilIndex = -1, boringIndex = -1;
    // Order: water level, planned surface, layer, boring row. All of them take part whatever the
    // display flags say, because the unit weight can change at each boundary.
    double c[4];
    c[0] = IsValidValue(hw) && x < hw ? hw : BLANK_DOUBLE;
    const double surface = m_nModel == 1 || m_nModel == 2 ? -offset : 0.0;
    c[1] = x >= surface ? BLANK_DOUBLE : surface;
    c[2] = plan.soil().NextDepth(soilIndex, x);
    c[3] = plan.boring().NextDepth(boringIndex, x);
    const bool taken[4] = {true, true, true, true};
    const int winner = Smallest(c, taken, 4);
    if (winner < 0 || c[winner] <= x)
        return BLANK_DOUBLE;
    const double result = c[winner];
    r.kind = winner;

    // The row stands for the ground between x and result, so the layer is looked up again from x.
    // Without a layer the unit weights stay as Clear left them.
    plan.soil().NextDepthLast(soilIndex, x);
    r.soilIndex = soilIndex;
    if (soilIndex != -1) {
        const tagSOIL* layer = plan.soil().GetAt(soilIndex);
        r.gmt = layer->gmt;
        r.gmsat = layer->gmsat;
        r.gmt2d = layer->gmt2d;
    }
    r.depth = result;
    r.level = offset + result;
    return result;
}

namespace {

// Stress increment of a layer of this unit weight and thickness; a blank
// unit weight leaves the running stress blank from here down.
void AddWeight(double& sum, double unitWeight, double thickness)
{
    // Once the sum is blank it stays so, since a stress below an unknown layer is unknown too.
    if (!IsValidValue(sum) || !IsValidValue(unitWeight) || !IsValidValue(thickness)) {
        sum = BLANK_DOUBLE;
        return;
    }
    // Each increment is rounded before it is added: 18 over 1.25 m adds 22.5.
    sum += RoundToPitch(unitWeight * thickness + 1e-13, 0.01);
}

} // namespace

// First lists the depths with makeSigma, then sums the stresses downwards. The first row is the
// starting surface and carries only the top load.
void CPrmAnapack::MakeSigma(CPrmSigmaAry& list, double maxDepth)
{
    list.RemoveAll();
    const double offset = Offset();
    CPrmSigma r;
    double p = 0;
    switch (m_nModel) {
    case 1:
        r.depth = R3(-offset);
        r.level = R3(offset + r.depth);
        p = -offset;
        break;
    case 2:
        r.depth = 0;
        r.level = R3(offset);
        p = r.level;
        break;
    default:
        r.depth = 0;
        r.level = 0;
        p = 0;
        break;
    }
    while (IsValidValue(p)) {
        list.Add(r);
        r.Clear();
        // The row that reaches maxDepth has been added already, so the list covers the whole range
        // and may end below it.
        if (maxDepth <= p)
            break;
        p = makeSigma(r, p);
    }

    const double hw = m_pPlan->hw();
    double sv = m_bTopLoad && IsValidValue(m_dTopLoad) ? m_dTopLoad : 0.0;
    // sv and sve both start from the top load, sb without it. Below the water sv takes gmsat,
    // while sve and sb take gmt2d.
    double sve = sv;
    double sb = 0.0;
    if (list.GetSize() > 0) {
        list.GetAt(0).sigmaV = sv;
        list.GetAt(0).sigmaVe = sve;
        list.GetAt(0).sigmaVb = sb;
    }
    for (int i = 1; i < list.GetSize(); ++i) {
        CPrmSigma& row = list.GetAt(i);
        const double t = R3(row.depth - list.GetAt(i - 1).depth);
        row.thickness = t;
        // The water level always ends a row of its own, so no row straddles it; a row ending
        // exactly there still counts as dry.
        const bool below = IsValidValue(hw) && row.depth > hw;
        if (m_nModel == 2) {
            // Ground above the planned surface adds to sb alone. With an offset of -2, rows at 1
            // and 2 have levels -1 and 0 and raise just sb, while a row at 3 raises all three
            // sums.
            if (row.level <= 0) {
                AddWeight(sb, below ? row.gmt2d : row.gmt, t);
            } else {
                AddWeight(sv, below ? row.gmsat : row.gmt, t);
                AddWeight(sve, below ? row.gmt2d : row.gmt, t);
                AddWeight(sb, below ? row.gmt2d : row.gmt, t);
            }
        } else if (row.depth <= 0) {
            // Ground above depth 0 loads sv and sve but is left out of sb, and its weight is gmt
            // wherever the water stands.
            AddWeight(sv, row.gmt, t);
            AddWeight(sve, row.gmt, t);
        } else {
            AddWeight(sv, below ? row.gmsat : row.gmt, t);
            AddWeight(sve, below ? row.gmt2d : row.gmt, t);
            AddWeight(sb, below ? row.gmt2d : row.gmt, t);
        }
        row.sigmaV = sv;
        row.sigmaVe = sve;
        row.sigmaVb = sb;
    }
}

void CPrmAnapack::MakeSigma(CPrmSigmaAry& list, CDataRef* ref) { MakeSigma(list, GetMaxDepthAnalyzeContext(ref)); }

void CPrmAnapack::MakeSigmaAll(CPrmSigmaAry& list)
{
    const CPrmBoring& boring = m_pPlan->boring();
    // Goes down to the last boring row; without rows the depth is 0.
    MakeSigma(list, boring.GetSize() > 0 ? boring.GetAt(boring.GetSize() - 1)->depth : 0.0);
}
