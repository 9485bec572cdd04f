#pragma once
// CFlatLine: a polyline's segments laid out flat for the many vertical
// look-ups of a search (the ground and the seepage line at every profile).
// It answers as the polyline's own GetY and GetYmax, on the same numbers in
// the same order, without reading the vertices one by one through their
// owning array. It copies the vertices: the polyline may change afterwards,
// and Source only tells which one it was made from.
//
// A segment upright within 1e-13 gives no height for any x, so it is left
// out; a walk stops where every later segment begins more than 1e-13 right
// of x, which the polyline's own walk passes by without an answer.
#include "geometry/DLine.h"

#include <vector>

class CDPolyM;

class CFlatLine
{
public:
    explicit CFlatLine(const CDPolyM& poly);

    const CDPolyM* Source() const { return m_source; }
    // As CDPolyM::GetY and CDPolyM::GetYmax.
    double GetY(double x) const;
    double GetYmax(double x) const;
    // Both at once, in one walk over the segments.
    void GetYAndYmax(double x, double& y, double& ymax) const;

private:
    struct Segment
    {
        double lo, hi; // the ends' x, the lower first
        double floor; // the least lo of this segment and all after it
        CDLineM line;
    };
    const CDPolyM* m_source;
    std::vector<Segment> m_segments; // those with both ends set, in vertex order
    double m_min = BLANK_DOUBLE; // CDPolyM::GetRangeX
    double m_max = BLANK_DOUBLE;
    double m_rangeLo = 0; // IsInRange's bounds of the range
    double m_rangeHi = 0;
};
