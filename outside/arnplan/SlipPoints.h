#pragma once
// A slip line of the slice kernel as points in x order, and its elevation
// along them, for the plans that lay new slip lines from the case's own.
#include "outside/slicekernel/Section.h"

#include <utility>
#include <vector>

namespace arn {

// The slip line as points in x order (a circle's lower half at 1° steps).
std::vector<std::pair<double, double>> SlipPoints(const slicekernel::Slip& slip);

// The elevation of the points' line at x; ok false outside their range.
double SlipY(const std::vector<std::pair<double, double>>& pts, double x, bool& ok);

} // namespace arn
