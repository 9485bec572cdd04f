#pragma once
// What the gravel-drain conditions pages decide without a window: the
// ground permeability typed as a mantissa and a negated power of ten, and
// which controls of the time page the cycles mode enables.
#include "framework/Types.h"

// ks as mantissa m (1 <= |m| < 10) and the exponent negExp of ks = m x
// 10^-negExp; false (the edits stay empty) for a blank or zero ks.
bool GdSplitKs(double ks, double& mantissa, int& negExp);
// The typed pair back into ks; blank when either edit is empty.
double GdJoinKs(double mantissa, int negExp);

// The time page's controls of the computed Nl (FL, its labels and the
// judgement button) and of the specified Nl.
extern const int kGdFromFlControls[9];
extern const int kGdSpecifiedControls[3];
