#pragma once
// Brent's root finder (Brent 1973) for the back-calculations: brackets a
// sign change by growing the interval from [a, b] and then converges to tol.
// Returns -9e32 when no sign change is found or f is not defined.
#include <functional>

namespace arn {

double BrentRoot(const std::function<double(double)>& f, double a, double b, double tol);

} // namespace arn
