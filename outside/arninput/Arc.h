#pragma once
// A circular arc of a slip line: centre, radius and its end points. A slip
// arc hangs below its chord: it runs from its start to its end through the
// lower of the two points halfway round.
#include "outside/arninput/DPoint.h"

namespace arn {

struct CArc
{
    CDPoint center;
    double r = 0;
    CDPoint start, end;

    const CDPoint& GetStart() const { return start; }
    const CDPoint& GetEnd() const { return end; }
    // The point of the arc halfway between its ends.
    CDPoint GetMid() const;
    // The angle of the start seen from the centre and the signed turn to the
    // end (counter-clockwise positive), the way round through the lower
    // halfway point.
    void GetSweep(double& from, double& turn) const;
    // The point of the circle at the angle.
    CDPoint PointAt(double angle) const;
    // The crossings of the arc with the segment a-b (the segment's ends
    // widened by tol of its length), in order from a; their number (0-2).
    int CrossAL(const CDPoint& a, const CDPoint& b, double tol, CDPoint& c1, CDPoint& c2) const;
};

} // namespace arn
