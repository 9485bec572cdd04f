#pragma once
// The shape editor's rules apart from any window: the text its "CP" button
// puts on the clipboard and the points of the slope gradient input.
#include "framework/String.h"
#include "geometry/DPoint.h"

class CDanmenTikei;

// The ground line, every strata boundary line and the water line side by
// side: a title row, a row of column names, then one row per point index up
// to the longest line; every cell is closed by a tab, a missing point gives
// two empty cells.
CString SectionPointsText(const CDanmenTikei& terrain);

// The end of a slope face of gradient 1:n and height h from start, or of a
// berm of width w and cross fall r per cent; each step is rounded to 0.001
// with halves up and keeps its signs. Unset when a value or the start is
// missing.
CDPointM SlopeFaceEnd(const CDPointM& start, double n, double h);
CDPointM BermEnd(const CDPointM& start, double w, double r);
