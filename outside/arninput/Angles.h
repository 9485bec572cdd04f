#pragma once
// Radians per degree, for the angles the slope data keeps in degrees.
#include <numbers>

namespace arn {

constexpr double kRad = std::numbers::pi / 180.0;

} // namespace arn
