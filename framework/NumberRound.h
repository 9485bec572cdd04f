#pragma once
// The one rounding of numbers shown to the user, in grids, dialogs and
// reports alike: half away from zero, a value that is a half up to the
// error of its binary representation counting as a half (10.125 to two
// decimals gives 10.13, as 2.675 gives 2.68).

// The scaled value rounded to a whole number.
double RoundHalfAwayScaled(double s);
// Rounded at the given decimals (negative decimals round to tens,
// hundreds ...); a value too large to scale passes unchanged.
double RoundHalfAway(double x, int decimals);
