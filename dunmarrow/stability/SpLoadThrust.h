#pragma once
// CSpLoadThrust: what a load's forces on a slice take of the load alone, the
// same for every slice of a slip line: whether its settings hold, its
// direction t in degrees, r the same in radians, and the cosine and sine of
// r. Found once for the slices of a slip line instead of for each.
struct CSpLoadThrust
{
    bool valid;
    double t, r, cosR, sinR;
};
