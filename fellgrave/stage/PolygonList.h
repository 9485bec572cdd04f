#pragma once
// The coordinate list of a section: a page's grid filled with one point
// list, and the text that copies the ground line and every soil block side
// by side.
#include "framework/String.h"

#include <vector>

class CDPolyM;
class CSpread7;

// Every cell cleared and locked; the points written as x, y with 3
// decimals in rows of 100 (101 points make 200 rows); the cell after the
// last point becomes active. Null: the grid stays cleared.
void FillPolygonGrid(CSpread7* grid, const CDPolyM* points);
// Two header lines, then one line per point index: "x\ty\t" for each list
// that has the point, "\t\t" for each that has not.
CString MakePolygonCopyText(
    const CDPolyM& ground, const std::vector<const CDPolyM*>& blocks, const std::vector<CString>& names);
