#include "stage/PolygonList.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/DPolyM.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

void FillPolygonGrid(CSpread7* grid, const CDPolyM* points)
{
    SprClearRange(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows());
    SprSetBlockLock(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows(), true);
    if (!points)
        return;
    const int n = points->GetSize();
    grid->SetMaxRows(n < 100 ? 100 : (n + 99) / 100 * 100);
    SprSetBlockLock(grid, 1, 1, grid->GetMaxCols(), grid->GetMaxRows(), true);
    for (int i = 0; i < n; ++i) {
        SprSetDouble(grid, 1, i + 1, points->GetAt(i)->x, 3, CString());
        SprSetDouble(grid, 2, i + 1, points->GetAt(i)->y, 3, CString());
    }
    grid->SetActiveCell(1, n + 1);
}

namespace {

CString Coordinate(double v)
{
    if (v == BLANK_DOUBLE)
        return CString();
    CString s;
    s.Format(CString(u"%.3f"), v);
    return s;
}

void AppendPoint(CString& line, const CDPolyM& list, int j)
{
    if (j < list.GetSize()) {
        line += Coordinate(list.GetAt(j)->x);
        line += u'\t';
        line += Coordinate(list.GetAt(j)->y);
        line += u'\t';
    } else {
        line += CString(u"\t\t");
    }
}

} // namespace

CString MakePolygonCopyText(
    const CDPolyM& ground, const std::vector<const CDPolyM*>& blocks, const std::vector<CString>& names)
{
    CString text(u"地形線");
    for (size_t b = 0; b < blocks.size(); ++b)
        text += CString(u"\t\t") + (b < names.size() ? names[b] : CString());
    text += u'\n';
    text += CString(u"X座標(m)\tY座標(m)");
    for (size_t b = 0; b < blocks.size(); ++b)
        text += CString(u"\tX座標(m)\tY座標(m)");
    text += u'\n';
    int m = ground.GetSize();
    for (const CDPolyM* b : blocks)
        m = std::max(m, b->GetSize());
    for (int j = 0; j < m; ++j) {
        CString line;
        AppendPoint(line, ground, j);
        for (const CDPolyM* b : blocks)
            AppendPoint(line, *b, j);
        text += line + CString(u"\n");
    }
    return text;
}
