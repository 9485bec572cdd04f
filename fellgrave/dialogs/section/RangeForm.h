#pragma once
// The display range of a case's section view and the spacing of its grid
// lines, checked apart from any window. A blank end reads as the blank
// value, which counts as the smallest number and lies outside every range.
#include "framework/String.h"

#include <vector>

class CPrmGrid;

// The smaller and the larger of two ends.
void OrderRange(double a, double b, double& min, double& max);
// The messages of one axis's range (X when isX), in order: an end not set,
// no width, an end outside -9999.9 to 9999.9. The tests are independent.
void CheckDisplayRange(double a, double b, bool isX, std::vector<CString>& messages);
// The range of both axes, then the grid-line and the number spacing
// (0.1 to 9999.9), as the grid settings dialog checks them.
std::vector<CString> CheckGridSettings(const CPrmGrid& grid);
