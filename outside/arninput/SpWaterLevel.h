#pragma once
// A water level of the section, from left to right.
#include "outside/arninput/Shape.h"

#include <vector>

class CDC;

namespace arn {

class ViewInf;

class CSpWaterLevel : public CShape
{
public:
    CSpWaterLevel()
        : CShape(kWaterLevel)
    {
    }

    // A water line from (xl, yl) to (xr, yr) in the water-level pen, with
    // the water mark (an inverted triangle on the line) a quarter of the way
    // in from the upper side of the slope: from the right when the ground
    // rises to the right.
    // The water line fitted to the terrain: it spans the terrain's x range
    // (its ends carried on level), has a point at every vertex of either
    // line and where they cross, and, while the program lowers water to the
    // ground (CConditionList::GetFitWtoG), never lies above the ground. The
    // line's own points keep their levels as typed where the ground leaves
    // them.
    // Fewer than two points of either line: the line is taken as it is.
    void CreateFitSuii(const CShape& terrain, const std::vector<CDPoint>& line);
    // Whether the water runs between the line's ends (left to right) with
    // every point on it within a micrometre: the water the line gives.
    bool FollowsLine(const std::vector<CDPoint>& line) const;

    static void LineWaterLev(CDC* dc, const ViewInf& view, bool rightUpper, double xl, double yl, double xr, double yr);
};

} // namespace arn
