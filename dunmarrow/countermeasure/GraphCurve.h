#pragma once
// GraphCurve: one curve of a countermeasure chart: its legend or label text,
// its points in drawing order and its colour.
#include "framework/String.h"
#include "framework/Types.h"
#include "geometry/DPoint.h"

#include <vector>

struct GraphCurve
{
    CString name;
    std::vector<CDPoint> points;
    COLORREF colour = 0;
};
