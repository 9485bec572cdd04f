#pragma once
// The two rows of a section's coordinate range that the site and the grid
// settings share: "X 座標の範囲" from "～" to "(m)" and its width, then the
// same for Y, the first row at y and the second one `step` below it.
class CDialogTemplate;

struct RangeRowIds
{
    int xFrom, xTo, xWidth, yFrom, yTo, yWidth;
};

void AddRangeRows(CDialogTemplate& t, const RangeRowIds& ids, int y, int step);
