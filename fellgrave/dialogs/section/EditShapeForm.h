#pragma once
// The shape editor's rules apart from any window: the text its "CP" button
// puts on the clipboard, the points of the slope gradient input and the
// click order and labels of its load page.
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

// The X field of the load page that a click on the section fills: a
// concentrated load always takes its point; a distributed load takes its
// start and its end by turns, toggle telling that the end is next.
enum { LOAD_FIELD_X_FROM = 0, LOAD_FIELD_X_TO = 1 };
int LoadClickField(int kind, bool& toggle);

// The load page's labels for a load kind (0 distributed, any other
// concentrated) and whether the end fields show.
struct LoadKindLabels
{
    CString range; // before X from
    CString between; // after X from
    CString intensity; // before q from
    bool showEnd;
};
LoadKindLabels LoadLabelsForKind(int kind);
