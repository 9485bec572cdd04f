/*
 * Lays out and fills a grid with one row per slice edge, so n slices give n + 1 rows. Fill resizes
 * the grid, looks up the height profile at each edge's x, and passes that profile with its water
 * level to Boundaries, whose multi-line text then decides the row height. No state is kept here
 * between calls; the result lives in the grid.
 */
#include "dialogs/section/SliceCoordTable.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stability/SliceList.h"
#include "stability/SpBlock.h"
#include "stage/SpreadHelpers.h"

namespace {

const CString kSliceCoordNoCentroid(u"-      ");

// The name by which Boundaries tells strata apart: the stratum name of the block where entry i has
// one, otherwise the entry's own text.
CString SliceCoordLevelName(const CSliceHeight& h, int i)
{
    const CSpBlock* block = h.GetBlock(i);
    return block ? block->stratumProp.GetUniqueStratumName(2) : h.GetText(i);
}

} // namespace

void CSliceCoordTable::Init(CSpread7& g)
{
    CSliceTable::Begin(g, Cols, 2, 9);
    g.AddCellSpan(ColX, SS_HEADER, 1, 2);
    g.AddCellSpan(ColTerrain, SS_HEADER, 4, 1);
    g.AddCellSpan(ColCentreX, SS_HEADER, 2, 1);
    CSliceTable::Text(g, ColX, SS_HEADER, u"X座標\n(m)");
    CSliceTable::Text(g, ColTerrain, SS_HEADER, u"標高 (m)");
    CSliceTable::Text(g, ColCentreX, SS_HEADER, u"重心 (m)");
    const char16_t* second[] = {u"地形", u"地層境界", u"水位面", u"すべり面", u"X座標", u"Y座標"};
    for (long col = ColTerrain; col <= Cols; ++col)
        CSliceTable::Text(g, col, SS_HEADER2, second[col - ColTerrain]);
}

CString CSliceCoordTable::Boundaries(const CSliceHeight& h, double water, double baseLevel)
{
    CString text;
    CString listed = SliceCoordLevelName(h, 0);
    // The first and last entries are not listed; the first only supplies the name that entry 1 is
    // compared with.
    for (int i = 1; i < h.GetSize() - 1; ++i) {
        const double y = h.GetValue(i);
        const CString name = SliceCoordLevelName(h, i);
        // A change of name shows the boundary even where it meets one of the four levels; only a
        // repeated name goes through the level test.
        bool show = name != listed;
        if (!show) {
            show = true;
            for (double level : {h.top, h.bottom, water, baseLevel})
                if (IsNearlyEqual(y, level, 1e-13))
                    show = false;
        }
        if (!show)
            continue;
        listed = name;
        if (!text.IsEmpty())
            text += CString(u"\n");
        text += FormatDouble(y, 3);
    }
    return text;
}

void CSliceCoordTable::Fill(CSpread7& g, const CSliceList* list)
{
    const long n = list ? list->GetSliceSize() : 0;
    CSliceTable::Reset(g, n > 0 ? n + 1 : 0);
    if (n == 0)
        return;
    SprSetBlockLock(&g, -1, -1, -1, -1, true);
    for (long r = 1; r <= n + 1; ++r) {
        const bool last = r == n + 1;
        // The extra last row reuses the last slice for its right edge: with 5 slices, rows 1 to 5
        // read xL of slices 0 to 4, and row 6 reads xR of slice 4.
        const CSlice& s = *list->GetSlice(int(last ? n - 1 : r - 1));
        const double x = last ? s.pos.xR : s.pos.xL;
        if (last) {
            CSliceTable::Text(g, SS_HEADER, r, u"-");
            CSliceTable::Text(g, ColCentreX, r, kSliceCoordNoCentroid);
            CSliceTable::Text(g, ColCentreY, r, kSliceCoordNoCentroid);
        } else {
            CSliceTable::Value(g, ColCentreX, r, s.G.x, 3);
            CSliceTable::Value(g, ColCentreY, r, s.G.y, 3);
        }
        const CSliceHeight* h = list->GetAltitudeFromPos(x);
        // Without a profile at this x the row keeps just its centroid cells, which are written
        // above for that reason.
        if (!h)
            continue;
        CSliceTable::Value(g, ColX, r, h->x, 3);
        CSliceTable::Value(g, ColTerrain, r, h->top, 3);
        CSliceTable::Value(g, ColSlip, r, h->bottom, 3);
        const bool wet = IsValidValue(h->soak) && IsInRange(h->top, h->bottom, h->soak);
        const double water = wet ? h->soak : BLANK_DOUBLE;
        CSliceTable::Value(g, ColWater, r, water, 3);
        const CString strata = Boundaries(*h, water, s.pos.baseLevel);
        if (strata.IsEmpty())
            continue;
        CSliceTable::Text(g, ColStrata, r, strata);
        // Remove alters the string and returns the number of breaks taken out, so it works on a
        // copy. Three lines give 3 * 0.8 + 0.2 = 2.6 times the row height.
        CString counted = strata;
        const int lines = 1 + counted.Remove(u'\n');
        if (lines > 1)
            g.SetRowHeight(r, (lines * 0.8 + 0.2) * g.GetRowHeight(r));
    }
}
