#pragma once
// The FL value input's rules apart from any window.

// The ru of an FL area derived from its FL: with ru method 1 FL^-7 (1.0 up
// to FL 1, rounded to 0.001), with any other method the steps of the
// road-earthworks chart. The blank value stays blank.
double RuFromFl(double fl, int ruMethod);
