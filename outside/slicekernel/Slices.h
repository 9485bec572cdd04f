#pragma once
// Division of the sliding mass into vertical slices. The slice edges fall on
// every node of the ground, the strata, the water and the slip line and on
// every crossing of the circle with them, so that inside a slice every
// boundary and the base chord are straight; wider gaps are divided evenly.
// A Workspace is reused from circle to circle: after the first few circles
// no memory is allocated.
#include "outside/slicekernel/Section.h"

#include <cmath>

namespace slicekernel {

struct SliceData
{
    double xl = 0, xr = 0; // edges
    double b = 0; // width
    double baseL = 0, baseR = 0; // slip line at the edges
    double groundL = 0, groundR = 0;
    double alpha = 0, sinA = 0, cosA = 1; // base angle, positive where the base rises against the sliding
    double l = 0; // base length
    double W = 0; // soil weight (submerged below the reference surface)
    double Wfull = 0; // soil weight with every part at its own unit weight
    double Q = 0; // surcharge and reservoir water on the slice
    double Qe = 0; // surcharge that acts in the seismic state only
    double Qn = 0; // surcharge that acts in the normal state only
    // The load parts beyond Q, Qe and Qn (which are vertical and enter both
    // sides), per state (0 normal, 1 seismic): vertical force counted only on
    // the resisting side / only on the sliding side, and the horizontal force
    // on the resisting and on the sliding side, positive in the sliding
    // direction.
    struct SideLoads
    {
        double vN = 0, vT = 0, hN = 0, hT = 0;
    };
    SideLoads side[2];
    double hw = 0; // water height above the base at the middle
    double u = 0; // pore pressure at the base
    double c = 0, tanPhi = 0; // strength at the base
    int layer = -1; // layer at the base
    double xg = 0, yg = 0; // centroid of the soil in the slice
};

enum SliceStatus {
    kSlicesOk = 0,
    kNoGround = 2,
    kNoCrossing = 3, // the slip line does not cut the ground twice
    kTooNarrow = 4, // the sliding mass is thinner than the minimum width
    kBelowBottom = 5, // the slip line goes below the model's bottom under the mass
};

struct Workspace
{
    std::vector<double> edges;
    std::vector<SliceData> slices;
    // +1: the mass slides towards -x (the ground rises to the right); -1 otherwise.
    int direction = 1;
    double xEntry = 0, xExit = 0;
};

// Divides the mass above the slip into slices of at most maxWidth (and at
// least minWidth: closer edges are merged); maxWidth <= 0 makes about 50
// slices. Returns a SliceStatus.
int MakeSlices(const Section& s, const Slip& slip, double maxWidth, double minWidth, Workspace& ws);

// Whether the lower half of the circle meets the polyline (in any
// direction) at an x inside [lo, hi].
bool CircleMeets(const Slip& s, const Profile& p, double lo, double hi);

// The lower half of the circle at x (clamped inside the circle).
inline double CircleY(const Slip& s, double x)
{
    const double d = x - s.xc;
    const double q = s.r * s.r - d * d;
    return s.yc - (q > 0 ? std::sqrt(q) : 0.0);
}

} // namespace slicekernel
