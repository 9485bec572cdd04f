#pragma once
// The rules of the FL boundary and FL value inputs apart from any window.
#include "framework/String.h"

class CPrmFlXPosArray;

// The clipboard text of the FL boundaries: the caption, the column title,
// then each boundary's x with 3 decimals, every line closed by a line feed.
CString FlBoundaryText(const CPrmFlXPosArray& boundaries);

// The ru of an FL area derived from its FL: with ru method 1 FL^-7 (1.0 up
// to FL 1, rounded to 0.001), with any other method the steps of the
// road-earthworks chart. The blank value stays blank.
double RuFromFl(double fl, int ruMethod);
