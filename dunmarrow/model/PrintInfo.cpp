/*
 * Gives the sheet and map sizes for the print and stores the map settings and item switches. Both
 * Load methods read fields in exactly the order Store writes them, with version tests for the
 * later ones.
 */
#include "model/PrintInfo.h"

#include "framework/Archive.h"

namespace {

constexpr double kTwipsPerMm = 56.7;

int32_t ReadInt(CArchive& ar)
{
    int32_t v = 0;
    ar >> v;
    return v;
}

} // namespace

void tagPRINTINFO::ClearReportGroups()
{
    // Only the group switches are cleared; the earthquake slots and the item choices within a
    // group are kept.
    bJudge = bJudgeList = bKaiseki = bSCP = bGD = bArw = 0;
    bAntei[0] = bAntei[1] = 0;
    bSlice[0] = bSlice[1] = 0;
}

CDPoint tagPRINTINFO::GetPaperSize() const
{
    const bool a4 = nSheetSize == 1;
    const double shortSide = a4 ? 210.0 : 297.0;
    const double longSide = a4 ? 297.0 : 420.0;
    return nHoukou == 1 ? CDPoint(longSide, shortSide) : CDPoint(shortSide, longSide);
}

CDPoint tagPRINTINFO::GetDrawPaperSize() const
{
    const bool a4 = nSheetSize == 1;
    double w = 0;
    double h = 0;
    if (nHoukou == 1) {
        w = a4 ? 15000 : 21960;
        h = a4 ? 9600 : 14400;
    } else {
        w = a4 ? 10080 : 15000;
        h = a4 ? 14520 : 21360;
    }
    // The sizes above are in twips: A4 landscape, 15000 by 9600, becomes about 264.6 by 169.3 mm
    // on a 297 by 210 mm sheet.
    return CDPoint(w / kTwipsPerMm, h / kTwipsPerMm);
}

void tagPRINTINFO::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(nScale) << int32_t(nSheetSize) << int32_t(nHoukou) << int32_t(bGamen) << int32_t(bPLMap);
    for (int v : bHazard)
        ar << int32_t(v);
    ptCenter.Store(ar);
    for (int v : bKaisekiItem)
        ar << int32_t(v);
}

void tagPRINTINFO::Load(CArchive& ar, int version)
{
    // Cleared first because versions before 42 do not carry it. Before version 39 the record ends
    // after the orientation, and the remaining fields keep their values.
    bPLMap = 0;
    nScale = ReadInt(ar);
    nSheetSize = ReadInt(ar);
    nHoukou = ReadInt(ar);
    if (version < 39)
        return;
    bGamen = ReadInt(ar);
    if (version >= 42)
        bPLMap = ReadInt(ar);
    for (int& v : bHazard)
        v = ReadInt(ar);
    ptCenter.Load(ar);
    for (int& v : bKaisekiItem)
        v = ReadInt(ar);
}

void tagPRINTITEM::Init()
{
    for (int& v : bItem)
        v = 1;
}

void tagPRINTITEM::Store(CArchive& ar, int /*version*/) const
{
    for (int v : bItem)
        ar << int32_t(v);
}

void tagPRINTITEM::Load(CArchive& ar, int version)
{
    // Switches 11 to 21 are absent before version 52 and so stay on.
    Init();
    for (int i = 0; i < 11; ++i)
        bItem[i] = ReadInt(ar);
    if (version < 52)
        return;
    for (int i = 11; i < COUNT; ++i)
        bItem[i] = ReadInt(ar);
}
