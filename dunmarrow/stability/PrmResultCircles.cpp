// Circle generation of the five search kinds.
#include "geometry/CompoundLine.h"
#include "stability/ParallelFor.h"
#include "stability/PrmResult.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The floor for circle centres, taken from the reference section's blocks where there is one, else
// from the terrain's own.
double CPrmResult::LowestBlockY() const
{
    CDPointM l, r, t, b;
    ModelBlocks().GetRangePoint(l, r, t, b);
    return b.y;
}

// Cuts the circle at the ground and tries the piece between each two neighbouring crossings. A
// piece that passes the tests becomes one entry, so one radius can add none or several to points.
void CPrmResult::MakeCircleEntries(
    int side, CRepPointArray& points, CDPointM c, double r, double depth, const PassTest& pass)
{
    const CDPolyM& ground = tikei.ground;
    // The lines of one radius, kept by the thread with their room for the
    // next: each is emptied by the call that fills it.
    struct CircleScratch
    {
        CCompoundLine circle;
        CDPolyM x;
        CCompoundLine part;
    };
    // Workers run this at the same time, so the lines can't be plain statics. Entries take copies,
    // because the next call on the thread overwrites these.
    thread_local CircleScratch scratch;
    CCompoundLine& circle = scratch.circle;
    CDPolyM& x = scratch.x;
    CCompoundLine& part = scratch.part;
    CreateSlideArc(c, r, &circle);
    circle.GetCrossPointAry(&ground, x, 0);
    x.SortArrayX(true);
    if (prmArc.GetAreaSet(side)->nChoiceKind == 4)
        x.DeleteSamePoint(0.001);
    if (x.GetSize() < 2)
        return;
    const bool kindDepth = IsValidValue(depth);
    const bool crack = prmCalc.IsCalcLiquid(0) && prmCalc.bCrack;
    for (int j = 0; j + 1 < x.GetSize(); ++j) {
        if (!GetPartSlideLine(&circle, &x, j, &part))
            continue;
        if (!IsSatisfySlideLine(&part, side))
            continue;
        if (pass && !pass(part))
            continue;
        // r - d is the piece's depth below the ground between its ends: r = 20 and d = 15 give 5.
        // MakeRadiusData2 sets r from the ground nearest the centre, so a piece under ground
        // farther off comes out shallower than asked and is dropped.
        const double d = ground.CutNearDistance(part.GetStartPoint(), part.GetEndPoint(), c);
        if (kindDepth && std::fabs(r - d - depth) > 0.001)
            continue;
        // The entry is made in its place in the centre's list, as
        // CRepPointArray::SetRepPointData would copy it there.
        CRepPoint& entry = *points.AddNew();
        entry.ptCenter = points.ptCenter;
        entry.dRadius[0] = r;
        if (!crack) {
            entry.lineSlide[0].Copy(&part);
            // The requested depth is stored as given, without the up to 0.001 that r - d may be
            // off.
            entry.dDepth[0] = kindDepth ? depth : r - d;
            continue;
        }
        CCompoundLine q;
        GetCrackSlideLine(&part, side, &q);
        // The crack line differs from the piece, so it must pass the same tests again. On failure
        // the line is emptied, but the entry, already in the list, stays.
        if (q.GetSize() > 0 && !IsSatisfySlideLine(&q, side))
            q.Init();
        if (q.GetSize() > 0 && pass && !pass(q))
            q.Init();
        // Starting at r gives an empty line the depth r - r = 0.
        double d2 = r;
        if (q.GetSize() > 0) {
            d2 = ground.CutNearDistance(q.GetStartPoint(), q.GetEndPoint(), c);
            if (kindDepth && std::fabs(r - d2 - depth) > 0.001) {
                q.Init();
                d2 = r;
            }
        }
        entry.lineSlide[0].Copy(&q);
        entry.dDepth[0] = r - d2;
    }
}

namespace {

// The centres above the lowest block, each handed to f once. All the circles
// of a centre are made by one worker, in their order, into the centre's own
// list, and nothing else is written: the lists come out as one worker makes
// them. With a reporter the user's cancel stops the hand-out of centres.
template <class F> void ForCentres(CPrmResult& result, CRepMesh& mesh, double lowest, int threads, F f)
{
    std::vector<CRepPointArray*> centres;
    for (const auto& a : mesh.aryCenter)
        if (!(a->ptCenter.y < lowest + 1e-13))
            centres.push_back(a.get());
    auto one = [&](int i) { f(*centres[size_t(i)], centres[size_t(i)]->ptCenter); };
    if (result.pProgress)
        ParallelForWatched(int(centres.size()), threads, one, [&] { return result.PollCancel(); });
    else
        ParallelFor(int(centres.size()), threads, one);
}

} // namespace

void CPrmResult::MakeRadiusData1(int side)
{
    const CArcSet* set = prmArc.GetCurrentKindRange(side);
    if (!set)
        return;
    const std::vector<double> radii = CArcSet::RadiusWalk(set->dRange1, set->dRange2, set->dRangePitch);
    ForCentres(*this, meshResult[side], LowestBlockY(), ParallelWorkers(nThreads), [&](CRepPointArray& a, CDPointM c) {
        for (double r : radii)
            MakeCircleEntries(side, a, c, r, BLANK_DOUBLE, nullptr);
    });
}

void CPrmResult::MakeRadiusData2(int side)
{
    const CArcSet* set = prmArc.GetCurrentKindRange(side);
    if (!set)
        return;
    const std::vector<double> depths = CArcSet::RadiusWalk(set->dRange1, set->dRange2, set->dRangePitch);
    ForCentres(*this, meshResult[side], LowestBlockY(), ParallelWorkers(nThreads), [&](CRepPointArray& a, CDPointM c) {
        int index = -1;
        double g = BLANK_DOUBLE;
        // g is the distance from the centre to the nearest ground: with g = 12, a depth of 3 needs
        // the radius 15.
        tikei.ground.GetNearPoint(c, index, g);
        for (double depth : depths)
            MakeCircleEntries(side, a, c, depth + g, depth, nullptr);
    });
}

void CPrmResult::MakeRadiusData3(int side)
{
    const CArcSet* set = prmArc.GetCurrentKindRange(side);
    if (!set)
        return;
    const CDPointM pass = set->ptPass[0];
    ForCentres(*this, meshResult[side], LowestBlockY(), ParallelWorkers(nThreads), [&](CRepPointArray& a, CDPointM c) {
        // The radius takes the circle through the point, but the piece between two crossings may
        // not hold it, hence the test.
        MakeCircleEntries(side, a, c, GetDistance(c, pass), BLANK_DOUBLE,
            [&](const CCompoundLine& line) { return line.IsOnline(pass); });
    });
}

void CPrmResult::MakeRadiusData4(int side)
{
    const CArcSet* set = prmArc.GetCurrentKindRange(side);
    if (!set)
        return;
    const CDPointM p0 = set->ptPass[0], p1 = set->ptPass[1];
    const double half = GetDistance(p0, p1) / 2;
    const double lowest = LowestBlockY();
    CRepMesh& mesh = meshResult[side];
    int centre = 0;
    // The same walk made the centres, one per radius that reaches both points.
    for (double r : CArcSet::RadiusWalk(set->dRange1, set->dRange2, set->dRangePitch)) {
        // A circle through both points needs at least half their distance as radius: points 10
        // apart rule out r = 4. Such a radius has no centre in the list, so it must be skipped
        // before one is taken.
        if (r * r - half * half < 0)
            continue;
        if (centre >= mesh.aryCenter.GetSize())
            break;
        // The count moves on even if the centre is then too low; otherwise later radii would be
        // paired with the wrong centres. The pairing rests on order, so the radii must be walked
        // in sequence.
        CRepPointArray& a = *mesh.aryCenter.GetAt(centre++);
        if (a.ptCenter.y < lowest + 1e-13)
            continue;
        MakeCircleEntries(side, a, a.ptCenter, r, BLANK_DOUBLE,
            [&](const CCompoundLine& line) { return line.IsOnline(p0) && line.IsOnline(p1); });
    }
}

void CPrmResult::MakeRadiusData5(int side)
{
    const CArcSet* set = prmArc.GetCurrentKindRange(side);
    // Without a positive pitch the walk below would not move on from rMin.
    if (!set || !IsValidValue(set->dRangePitch) || !(set->dRangePitch > 0))
        return;
    const CDPointM p0 = set->ptPass[0], p1 = set->ptPass[1];
    const double p = set->dRangePitch;
    CDPolyM range;
    range.AddNew(p0, 0);
    range.AddNew(p1, 0);
    ForCentres(*this, meshResult[side], LowestBlockY(), ParallelWorkers(nThreads), [&](CRepPointArray& a, CDPointM c) {
        const double d0 = GetDistance(c, p0), d1 = GetDistance(c, p1);
        const double rMin = std::min(d0, d1), rMax = std::max(d0, d1);
        std::vector<double> radii;
        // The bound rMax + p lets the walk step past rMax once, so that rMax itself ends the list:
        // 10 to 12.5 by 1 gives 10, 11, 12, 12.5.
        for (double v = rMin; v < rMax + p; v += p) {
            if (v >= rMax) {
                radii.push_back(rMax);
                break;
            }
            radii.push_back(v);
        }
        std::vector<double> kept;
        // A radius closer than 1e-5 to the next is left out, but never the last: of 12.499999 and
        // 12.5, only 12.5 stays.
        for (size_t i = 0; i < radii.size(); ++i)
            if (i + 1 >= radii.size() || std::fabs(radii[i + 1] - radii[i]) >= 1e-5)
                kept.push_back(radii[i]);
        for (double r : kept)
            MakeCircleEntries(side, a, c, r, BLANK_DOUBLE, [&](const CCompoundLine& line) {
                // The circle may cross the segment between the points outside this piece, so the
                // piece itself is tested.
                CDPolyM cross;
                line.GetCrossPointAry(&range, cross, 1e-9);
                return cross.GetSize() > 0;
            });
    });
}
