// The rectangles of a countermeasure on the section and the improved-soil
// blocks of the stability check after the improvement.
#include "countermeasure/PrmMeasure.h"

#include "framework/Array.h"
#include "geometry/CommonFunc.h"
#include "stability/SpBlock.h"

#include <algorithm>

namespace {

// A null mes, or one with placement switched off, counts as not placed. The callers test this
// before they ask for any geometry.
bool Placed(const CPrmMes* mes) { return mes && mes->haichiEnabled != 0; }

// Appends a block of the rectangle x1..x2, top..bottom as a closed ring.
void AddRectBlock(CSpBlockArray& blocks, CSpBlock& block, double x1, double top, double x2, double bottom)
{
    // The first corner is repeated as a fifth point to close the ring, and the inner point is
    // calculated only once the outline is complete.
    block.AddNew(x1, top);
    block.AddNew(x2, top);
    block.AddNew(x2, bottom);
    block.AddNew(x1, bottom);
    block.AddNew(x1, top);
    block.CalcInnerPoint();
    blocks.AddBlock(&block);
}

} // namespace

// The corner x1, y1 is the placement point and x2, y2 lies opposite it, so x2 is below x1 when
// dir() is negative: x1 = 10, a width of 4 and a dir() of -1 give x2 = 6. The outputs may be
// partly filled when the result is false, so callers must test the result first.
bool CPrmMeasure::GetMeasureRect(CPrmAnapack* point, double& x1, double& y1, double& x2, double& y2) const
{
    const CPrmMes* mes = GetMes();
    CStringArray messages;
    if (!Placed(mes) || !mes->IsValidHaichi(messages))
        return false;
    const double r = getSakuiR();
    x1 = mes->GetMeasureX(r);
    y1 = mes->GetMeasureY(point);
    const double width = Width();
    const double w = IsValidValue(width) ? width * dir() : BLANK_DOUBLE;
    const double L = mes->GetDepthLength(point);
    x2 = IsValidValue(w) && IsValidValue(x1) ? x1 + w : x1;
    y2 = IsValidValue(L) && IsValidValue(y1) ? y1 - L : y1;
    // A corner left blank by the placement is no rectangle either.
    return IsValidValue(w) && IsValidValue(L) && IsValidValue(x1) && IsValidValue(y1);
}

// Unlike GetMeasureRect, types 1 and 2 return x1 and x2 in ascending order whatever the direction.
// The elevations are those of GetMeasureRect, and only the horizontal extent differs.
bool CPrmMeasure::GetMeasureCheckRect(CPrmAnapack* point, double& x1, double& y1, double& x2, double& y2) const
{
    const CPrmMes* mes = GetMes();
    if (!Placed(mes))
        return false;
    switch (type) {
    case 1:
    case 2: {
        double rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
        if (!GetMeasureRect(point, rx1, ry1, rx2, ry2))
            return false;
        const double r = getSakuiR();
        // The extent starts at the face from GetHaichiX, not at GetMeasureX, which lies r further
        // in unless includeFace is 1.
        const double a = mes->GetHaichiX(r);
        const double w = mes->GetHaichiW(getHaba(), 2.0 * r);
        if (!IsValidValue(a) || !IsValidValue(w))
            return false;
        const double b = a + dir() * w;
        x1 = std::min(a, b);
        x2 = std::max(a, b);
        y1 = ry1;
        y2 = ry2;
        return true;
    }
    case 4:
        return arwRes.GetArwRect(arw, x1, y1, x2, y2);
    default:
        return false;
    }
}

// Only types 1 and 2 yield blocks. A false result from the placement check or an unusable
// rectangle leaves blocks as it was.
bool CPrmMeasure::GetMeasureSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray& sectionBlocks)
{
    if (!Placed(GetMes()))
        return false;
    switch (type) {
    case 1:
        return GetScpSpBlock(point, blocks, sectionBlocks);
    case 2:
        return GetGdSpBlock(point, blocks, sectionBlocks);
    default:
        return false;
    }
}

bool CPrmMeasure::GetScpSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray&)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!GetMeasureRect(point, x1, y1, x2, y2))
        return false;
    // The layers stack down from the top with their own thicknesses.
    double top = y1;
    const CPrmMesScpSoil& rows = GetSoilScp();
    // Each row becomes one block and its bottom is the next row's top: from y1 = 5, thicknesses of
    // 2 and 3 give 5 to 3 and 3 to 0. The stack ends where the thicknesses end, since y2 is not
    // used. A blank thickness leaves top where it is.
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagSCPSOIL& row = *rows.GetAt(i);
        CSpBlock block;
        block.measureKind = 1;
        CStratumProp& prop = block.stratumProp;
        // A blank FL marks the layer as non-liquefying, and fl and ru then keep their constructed
        // values. The strength values below are set in both cases.
        if (!IsValidValue(row.FL)) {
            prop.nonLiquid = 1;
            prop.name = u"SCP 非液状化";
        } else {
            prop.fl = row.FL;
            prop.ru = row.ru;
            prop.name = CString(u"SCP FL=") + FormatDouble(row.FL, 3);
        }
        prop.rl = row.value2;
        prop.phiEff = row.fai;
        const double bottom = IsValidValue(row.H) ? top - row.H : top;
        AddRectBlock(blocks, block, x1, top, x2, bottom);
        top = bottom;
    }
    return true;
}

bool CPrmMeasure::GetGdSpBlock(CPrmAnapack* point, CSpBlockArray& blocks, const CSpBlockArray&) const
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!GetMeasureRect(point, x1, y1, x2, y2))
        return false;
    // One block covers the whole rectangle, with the allowed ratio as its ru.
    CSpBlock block;
    block.measureKind = 2;
    block.stratumProp.ru = gd.allowRatio;
    block.stratumProp.name = CString(u"GD ru=") + FormatDouble(gd.allowRatio, 3);
    AddRectBlock(blocks, block, x1, y1, x2, y2);
    return true;
}
