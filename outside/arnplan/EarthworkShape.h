#pragma once
// The ground shapes of the earthwork plans: stepped slopes (slopes of 1:n
// with berms between them) laid from a point, the new ground where such a
// surface cuts into or fills onto the old one, and what a working copy
// needs to carry the new ground (the old ground kept as the bottom of an
// added fill stratum).
#include "outside/slicekernel/Profile.h"

namespace arn {

class CConditionList;
class CPlanWork;
class CStratumProp;
struct CFillMaterial;

// One kind of slope step: gradient 1:n over a height, then a berm of a
// width whose gradient (per cent) rises in the slope's own sense. A blank
// or non-positive height makes a single slope without berms.
struct SlopeStep
{
    double n = 0, height = -9e32, bermW = -9e32, bermGrad = -9e32;
    int repeat = 1;
};

// A stepped slope from (x0, y0) walking in x direction dx (+1 or -1) and
// going up (sy +1) or down (sy -1), through the steps in order (the last
// slope runs on), until it has risen or fallen by `rise`; stopped at the
// elevation `stop` when it is given (a flat there as far as `reach`).
// Returned as points in walking order.
std::vector<std::pair<double, double>> SteppedSlope(
    double x0, double y0, int dx, int sy, const std::vector<SlopeStep>& steps, double rise, double stop, double reach);

// A profile (x increasing) from points in any walking order.
slicekernel::Profile ProfileFrom(std::vector<std::pair<double, double>> pts);

// The lower / upper of the ground and a surface over the ground's range.
slicekernel::Profile CutGround(const slicekernel::Profile& ground, const slicekernel::Profile& surface);
slicekernel::Profile FillGround(const slicekernel::Profile& ground, const slicekernel::Profile& surface);

// Whether a fill's surface can be laid on the ground. Walked uphill (up +1
// towards +x) from the toe, or from the ground's downhill end when the toe
// is a result (toeX blank), the surface starts on or under the ground,
// leaves it at most once and stays over it up to where the ground rises to
// the crest level; the crest runs back to the ground there. `crest` gets
// the crest width, from `front` (where the slope reaches the crest level)
// to that point; false too when it is negative, the slope reaching the
// crest level only inside the ground.
bool FillFits(const slicekernel::Profile& ground, const slicekernel::Profile& surface, double toeX, int up,
    double level, double front, double& crest);

// Areas per metre between the old and the new ground: cut below the old,
// fill above it.
void EarthVolumes(const slicekernel::Profile& before, const slicekernel::Profile& after, double& cut, double& fill);

// The x range where the new ground leaves the old by more than tol; false
// when it nowhere does.
bool ChangedRange(const slicekernel::Profile& before, const slicekernel::Profile& after, double& left, double& right,
    double tol = 1e-6);

// The terrain of the working copy as a profile; empty without terrain.
slicekernel::Profile WorkGround(CPlanWork& work);
// +1 when the ground rises towards +x (its right end higher), else -1.
int UphillSide(const slicekernel::Profile& ground);
// The x where the ground, walked from its `from` end (+1 right, -1 left)
// towards the other, first passes below (sy -1) or above (sy +1) the
// elevation y; false when it never does.
bool FirstCrossing(const slicekernel::Profile& ground, int from, int sy, double y, double& x);

// Gives the copy its new terrain. With `material` the old terrain stays as
// a stratum line and the ground between them becomes a stratum of that
// material, the top one; the other strata keep their properties.
void SetWorkGround(CPlanWork& work, const slicekernel::Profile& ground, const CFillMaterial* material);

} // namespace arn
