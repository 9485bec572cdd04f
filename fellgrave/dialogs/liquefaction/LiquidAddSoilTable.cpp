/*
 * Fills, relabels, reads back and checks the small grid in which fill layers are laid over the
 * ground surface. Row 1 is a fixed datum at depth 0, and layer i of a CPrmSoil is shown in row i +
 * 2. Depths are the input and thicknesses follow from them, so UpdateLabels has to run after a
 * depth changes and before Read, which takes the thickness from its cell. Missing depths and codes
 * travel through a non-strict Read as blank and -1, and CheckLayers turns them into a message.
 */
#include "dialogs/liquefaction/LiquidAddSoilTable.h"

#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/PrmSoil.h"
#include "outside/arninput/SoilValue.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace addsoiltable {

namespace {

// A COLORREF is 0x00BBGGRR, so this is a pale cyan and the locked colour below a pale yellow.
constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;

void Header(CSpread7* g, long col, const char16_t* text) { SprSetText(g, col, SS_HEADER, CString(text)); }

void FormatRow(CSpread7* g, long r)
{
    SprSetCellFloat(g, ColDepth, r, 3, 0, 100);
    SprSetCellFloat(g, ColAge, r, 0, 0, 2);
    SprSetCellFloat(g, ColSoil, r, 0, 0, 2);
    SprSetCellFloat(g, ColHeight, r, 3, 0, 100);
    SprSetCellFloat(g, ColGamma, r, 1, 0, 99.9);
    // Labels, names and thickness are derived from the typed depths and codes, so they are closed
    // to typing.
    for (long c : {ColLabel, ColTop, ColAgeName, ColSoilName, ColHeight})
        SprSetLock(g, c, r, true);
}

// A blank cell becomes -1, which WriteCodes and CheckLayers take as no code; 0 is a real code and
// has to stay distinct from it.
int Code(CSpread7* g, long col, long row)
{
    const double v = SprGetDouble(g, col, row);
    return IsValidValue(v) ? int(v) : -1;
}

} // namespace

void InitGrid(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(1 + kMaxLayers);
    g->SetColHeaderRows(1);
    g->SetRowHeight(SS_HEADER, 52);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    const double widths[ColCount] = {6.5, 4, 6, 3, 7, 3, 7, 6, 8};
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, widths[c - 1]);
    g->SetColWidth(SS_HEADER, 3);
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"No"));
    g->AddCellSpan(ColLabel, SS_HEADER, 2, 1);
    Header(g, ColLabel, u"地層境界");
    Header(g, ColDepth, u"深度\n(地表)\nx\n(m)");
    g->AddCellSpan(ColAge, SS_HEADER, 2, 1);
    Header(g, ColAge, u"堆積\n時代");
    g->AddCellSpan(ColSoil, SS_HEADER, 2, 1);
    Header(g, ColSoil, u"適用\n土質");
    Header(g, ColHeight, u"層厚\n\nHi\n(m)");
    Header(g, ColGamma, u"単位重量\n水位上\nγt1\n(kN/m3)");
    for (long r = 1; r <= 1 + kMaxLayers; ++r)
        FormatRow(g, r);
    SprSetText(g, SS_HEADER, 1, CString(u"－"));
    SprSetText(g, ColLabel, 1, CString(u"地表面"));
    // The valid depth 0 makes UpdateLabels count the surface as number 0, so the first fill layer
    // gets number 1.
    SprSetDouble(g, ColDepth, 1, 0.0, 3, CString());
    SprSetDouble(g, ColHeight, 1, 0.0, 3, CString());
    SprSetBlockLock(g, 1, 1, ColCount, 1, true);
    g->NumberRule = arn::SoilColumnsRule({{ColGamma, arn::SoilValue::UnitWeight}});
    g->SetReDraw(TRUE);
}

// A negative code leaves the number cell as it is, while the name and its colour are rewritten.
void WriteCodes(CSpread7* g, long row, const tagSOIL& s, bool age, bool soil)
{
    if (age) {
        if (s.age >= 0)
            SprSetInt(g, ColAge, row, s.age, CString());
        SprSetTextColor(g, ColAgeName, row, s.GetAgeColor(), s.GetAgeStr(false));
    }
    if (soil) {
        if (s.soilType >= 0)
            SprSetInt(g, ColSoil, row, s.soilType, CString());
        SprSetTextColor(g, ColSoilName, row, s.GetSoilColor(), s.GetSoilTypeStr(false));
    }
}

void Fill(CSpread7* g, const CPrmSoil& fill, int count)
{
    // At least one row stays open for entry: a count of 0 gives one fill row, a count of 5 gives
    // three.
    count = std::clamp(count, 1, kMaxLayers);
    SprClearRange(g, 1, 2, ColCount, g->GetMaxRows());
    g->SetMaxRows(count + 1);
    for (long r = 2; r <= count + 1; ++r) {
        FormatRow(g, r);
        SprSetInt(g, SS_HEADER, r, int(r) - 1, CString());
        const int i = int(r) - 2;
        if (i >= fill.GetSize())
            continue;
        const tagSOIL& s = *fill.GetAt(i);
        SprSetDouble(g, ColDepth, r, s.depth, 4, CString());
        WriteCodes(g, r, s, true, true);
        SprSetDouble(g, ColHeight, r, s.H, 4, CString());
        SprSetDouble(g, ColGamma, r, s.gmt, 4, CString());
    }
    // Replaces the stored thicknesses just written by those that follow from the depths.
    UpdateLabels(g);
}

// Each thickness is measured from the last valid depth above, and rows without a depth are skipped
// and not numbered. Depths 1.5, blank and 4.0 give thicknesses 1.5 and 2.5 with the numbers 1 and
// 2, and the row of 4.0 is marked as the borehole top.
void UpdateLabels(CSpread7* g)
{
    double sum = 0.0;
    int counter = 0;
    long last = 0;
    for (long r = 1; r <= g->GetMaxRows(); ++r) {
        if (r > 1) {
            SprSetText(g, ColLabel, r, CString());
            SprSetText(g, ColTop, r, CString());
            SprSetText(g, ColHeight, r, CString());
        }
        const double depth = SprGetDouble(g, ColDepth, r);
        if (!IsValidValue(depth))
            continue;
        if (r > 1) {
            CString label;
            label.Format(CString(u"上載%d"), counter);
            SprSetText(g, ColLabel, r, label);
        }
        const double height = depth - sum;
        SprSetDouble(g, ColHeight, r, height, 4, CString());
        sum += height;
        last = r;
        ++counter;
    }
    if (last > 1)
        SprSetText(g, ColTop, last, CString(u"孔口"));
}

// The search from the bottom finds the last row with a typed value; thickness is left out of it
// because it is derived. Without strict, gaps above that row are kept as blank layers, so
// positions still match the rows.
void Read(CSpread7* g, CPrmSoil& fill, bool strict)
{
    fill.RemoveAll();
    long lastData = 0;
    for (long r = g->GetMaxRows(); r >= 2 && lastData == 0; --r)
        for (long c : {ColDepth, ColAge, ColSoil, ColGamma})
            if (IsValidValue(SprGetDouble(g, c, r)))
                lastData = r;
    for (long r = 2; r <= lastData; ++r) {
        const double depth = SprGetDouble(g, ColDepth, r);
        if (strict && (!IsValidValue(depth) || depth < 0))
            continue;
        tagSOIL* s = fill.AddNew();
        s->depth = depth;
        s->age = Code(g, ColAge, r);
        s->soilType = Code(g, ColSoil, r);
        s->H = SprGetDouble(g, ColHeight, r);
        s->gmt = SprGetDouble(g, ColGamma, r);
    }
}

// Starting from 0 makes the first depth positive, and equal depths fail too: 2.0 after 2.0 is
// refused. No layers at all pass.
CString CheckLayers(const CPrmSoil& fill)
{
    double before = 0.0;
    for (int i = 0; i < fill.GetSize(); ++i) {
        const tagSOIL& s = *fill.GetAt(i);
        if (!IsValidValue(s.depth) || s.age < 0 || s.soilType < 0 || s.depth <= before) {
            return RowsErrorMessage(u"\n　・深度、堆積時代および適用土質が未入力でデータが入力されている行がある。");
        }
        before = s.depth;
    }
    return CString();
}

} // namespace addsoiltable
