#pragma once
// The section as the slice kernel computes it: flat, x-sorted tables and
// plain numbers, no rounding and no shapes. Strata are the layers between
// consecutive boundaries; the last layer reaches down to the model's bottom,
// below which there is no soil to slide in.
#include "outside/slicekernel/Profile.h"

namespace slicekernel {

struct Layer
{
    double gammaT = 0; // weight per m³ above the water
    double gammaSat = 0; // weight per m³ below the water
    double c = 0;
    double tanPhi = 0;
};

// A surcharge on the ground: q1 at x1 rising linearly to q2 at x2 (per m²);
// x1 == x2 is a line load q1 (per m).
struct Load
{
    double x1 = 0, x2 = 0, q1 = 0, q2 = 0;
    bool seismicOnly = false; // acts in the seismic state only
    bool normalOnly = false; // acts in the normal state only
    // The shares of the force acting downwards and horizontally, the latter
    // positive towards -x (the load comes from the right).
    double vertical = 1, horizontal = 0;
    // The load enters the resisting side (normal force) and the sliding side
    // (driving force) of the slices; a side it does not enter ignores it.
    bool resist = true, slide = true;
};

struct Section
{
    std::vector<Profile> bounds; // bounds[0] is the ground
    std::vector<Layer> layers; // layers[k] lies below bounds[k]
    // The model's bottom: a slip line that goes below it within the mass
    // cannot be computed. No bottom when not finite.
    double bottom = -1e300;
    Profile water; // empty: no water
    double gammaW = 9.81;
    std::vector<Load> loads;
    // Pore pressure of water above the ground is ignored.
    bool noUoverGround = false;
    // Pore pressure computed at all (the water level still divides the weights).
    bool porePressure = true;
    // Reference water surface (ponding); below it the weights are submerged
    // and only the excess pore pressure counts. No reference when not finite.
    double reference = -9e32;
    // Reservoir water on the ground below the reference surface is a weight
    // on the slices (fill-dam form) instead of being balanced out.
    bool reservoirAsLoad = false;
};

// The slip surface: a circle (centre and radius) or a polyline.
struct Slip
{
    bool circle = true;
    double xc = 0, yc = 0, r = 0;
    Profile line;
    // A vertical face that bounds the mass (a tension crack reaching the
    // slip line): nothing outside [xFrom, xTo] slides.
    double xFrom = -1e300, xTo = 1e300;
};

} // namespace slicekernel
