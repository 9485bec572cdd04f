#pragma once
// The soil values of a stratum that are typed by hand, and what each of them
// can never be: a unit weight is above 0, the cohesion is not below 0 and the
// friction angle lies from 0 up to, not including, 90 degrees (tan φ has no
// value at 90). The tables of strata refuse such entries with the message.
#include "framework/String.h"

#include <functional>
#include <utility>
#include <vector>

namespace arn {

enum class SoilValue { UnitWeight, Cohesion, FrictionAngle };

// The message that refuses the value, or an empty text; blank values (-9e32)
// pass.
CString SoilValueRefusal(SoilValue kind, double value);

// A grid's rule for its numbers (CSpread7::NumberRule): each listed column
// refuses the values its soil value cannot take; other columns take all.
using SoilColumns = std::vector<std::pair<long, SoilValue>>;
std::function<CString(long col, long row, double value)> SoilColumnsRule(SoilColumns columns);

} // namespace arn
