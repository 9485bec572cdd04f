#pragma once
// A boundary of the section as a function of x: x strictly increasing, y
// linear between the nodes. The slice kernel works on these flat tables.
#include <cstddef>
#include <vector>

namespace slicekernel {

struct Profile
{
    std::vector<double> x;
    std::vector<double> y;

    bool Empty() const { return x.size() < 2; }
    double Left() const { return x.front(); }
    double Right() const { return x.back(); }
    bool Covers(double at) const { return !Empty() && at >= x.front() && at <= x.back(); }
    // y at x (clamped to the end values outside the range). Binary search.
    double At(double at) const;
    // The same from a known segment index upwards: for x-sorted sweeps.
    double AtFrom(double at, std::size_t& seg) const;
};

// A profile from a polyline; points going back in x are dropped, points at the
// same x keep the later one (a vertical step becomes a steep segment).
Profile MakeProfile(const std::vector<double>& xs, const std::vector<double>& ys);

// The lower of `upper` and `line` over upper's range; where line is not given
// it follows upper. Crossings become nodes, so the result is exact.
Profile LowerEnvelope(const Profile& upper, const Profile& line);

// The boundaries of the strata from the terrain down: the terrain first, then
// each stratum line clipped under the boundary above it, ordered from the
// top down by how they lie over each other where they overlap (by their
// mean heights where they do not).
std::vector<Profile> StrataBoundaries(const Profile& terrain, std::vector<Profile> lines);

} // namespace slicekernel
