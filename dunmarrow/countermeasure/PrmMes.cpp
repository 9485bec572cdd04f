/*
 * Keeps the settings that say which depths are improved and where the improvement stands on the
 * section, and derives depths, lengths, positions and soil tables from them. Depths are either
 * entered or, with depthType 1, found from the FL values of the analysis point; the length, range
 * and elevation queries build on that one choice. Horizontal positions go from the entered x to
 * the face and from there to the start of the improvement. Nothing derived is stored, so each
 * query follows the current settings and point. Missing input mostly travels on as a blank value,
 * though the length queries turn it into 0.
 */
#include "countermeasure/PrmMes.h"

#include "geometry/Tolerance.h"
#include "countermeasure/MeasureQuake.h"
#include "countermeasure/MesSoil.h"
#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/DspExmDataCore.h"
#include "model/PrmJudge2.h"

namespace {

// Depth of a planned layer; blank for an index outside the table.
double PlannedDepth(CPrmAnapack& point, int layer)
{
    const CPrmSoil& soil = point.SoilPlan();
    // The lower bound matters as much as the upper one, since the layer index comes from a boring
    // row and is not checked there.
    return layer >= 0 && layer < soil.GetSize() ? soil.DepthPlan(layer) : BLANK_DOUBLE;
}

} // namespace

CPrmMes::CPrmMes() { init(); }

// The copy relies on operator= to set every field, as nothing is initialised beforehand. A new
// field therefore has to be added there as well as in init, operator==, Store and Load.
CPrmMes::CPrmMes(const CPrmMes& other) { CPrmMes::operator=(other); }

void CPrmMes::init()
{
    // An anaID of -1 means no analysis point is chosen, and IsValid rejects it, so a fresh object
    // is not yet valid.
    anaID = -1;
    reserved = -1;
    depthType = 0;
    autoDepthFL = 1.1;
    depthUp = depthDw = BLANK_DOUBLE;
    drainToWater = 0;
    haichiEnabled = 1;
    haichiX = BLANK_DOUBLE;
    topType = 0;
    topYTikei = topY = BLANK_DOUBLE;
    haichiFromFace = 0;
    haichiLeft = 0;
    widthBySpan = 1;
    width = BLANK_DOUBLE;
    spanCount = 1;
    includeFace = 0;
}

CPrmMes& CPrmMes::operator=(const CPrmMes& o)
{
    if (this == &o)
        return *this;
    anaID = o.anaID;
    reserved = o.reserved;
    depthType = o.depthType;
    autoDepthFL = o.autoDepthFL;
    depthUp = o.depthUp;
    depthDw = o.depthDw;
    drainToWater = o.drainToWater;
    haichiEnabled = o.haichiEnabled;
    haichiX = o.haichiX;
    topType = o.topType;
    topYTikei = o.topYTikei;
    topY = o.topY;
    haichiFromFace = o.haichiFromFace;
    haichiLeft = o.haichiLeft;
    widthBySpan = o.widthBySpan;
    width = o.width;
    spanCount = o.spanCount;
    includeFace = o.includeFace;
    return *this;
}

bool CPrmMes::operator==(const CPrmMes& o) const
{
    // Numbers are compared exactly, without the tolerance used by the checks, so even a tiny edit
    // counts as a change.
    return anaID == o.anaID && reserved == o.reserved && depthType == o.depthType && autoDepthFL == o.autoDepthFL
        && depthUp == o.depthUp && depthDw == o.depthDw && drainToWater == o.drainToWater
        && haichiEnabled == o.haichiEnabled && haichiX == o.haichiX && topType == o.topType && topYTikei == o.topYTikei
        && topY == o.topY && haichiFromFace == o.haichiFromFace && haichiLeft == o.haichiLeft
        && widthBySpan == o.widthBySpan && width == o.width && spanCount == o.spanCount && includeFace == o.includeFace;
}

// The order and the version limits must match Load exactly, because the archive holds bare values
// without names.
void CPrmMes::Store(CArchive& ar, int version) const
{
    ar << anaID << reserved << depthType;
    ar << autoDepthFL << depthUp << depthDw;
    if (version > 54)
        ar << drainToWater;
    ar << haichiEnabled << haichiX;
    if (version > 54)
        ar << topType << topYTikei;
    ar << topY;
    if (version < 55)
        ar << int(topType == 2 ? 1 : 0);
    ar << haichiFromFace << haichiLeft << widthBySpan << width << spanCount << includeFace;
}

void CPrmMes::Load(CArchive& ar, int version)
{
    // Reading goes into a fresh object that is copied over at the end. Fields absent from an older
    // format keep their defaults, and an exception while reading leaves this object unchanged.
    CPrmMes r;
    ar >> r.anaID >> r.reserved >> r.depthType;
    ar >> r.autoDepthFL >> r.depthUp >> r.depthDw;
    if (version > 54)
        ar >> r.drainToWater;
    ar >> r.haichiEnabled >> r.haichiX;
    if (version > 54)
        ar >> r.topType >> r.topYTikei;
    ar >> r.topY;
    if (version < 55) {
        // Older files kept only whether the top was entered.
        int entered = 0;
        ar >> entered;
        r.topType = entered != 0 ? 2 : 1;
    }
    ar >> r.haichiFromFace >> r.haichiLeft >> r.widthBySpan >> r.width >> r.spanCount >> r.includeFace;
    CPrmMes::operator=(r);
}

// This covers the point and the depths only; the placement has its own check in IsValidHaichi. An
// automatic FL limit of 0 is accepted, while entered depths must differ by more than the
// tolerance, with the top above the bottom.
bool CPrmMes::IsValid(CStringArray& /*messages*/) const
{
    if (anaID == -1)
        return false;
    if (depthType == 1)
        return IsValidValue(autoDepthFL) && !IsLess(autoDepthFL, 0.0, kEps);
    return IsValidValue(depthUp) && IsValidValue(depthDw) && !IsGreaterEqual(depthUp, depthDw, kEps);
}

bool CPrmMes::IsValidHaichi(CStringArray& /*messages*/) const
{
    // With placement off its fields are not looked at, so a blank haichiX passes.
    if (haichiEnabled != 1)
        return true;
    if (!IsValidValue(haichiX))
        return false;
    if (topType == 2 && !IsValidValue(topY))
        return false;
    if (widthBySpan == 1 && (!IsValidInt(spanCount) || spanCount < 0))
        return false;
    if (widthBySpan == 0 && (!IsValidValue(width) || IsLess(width, 0.0, kEps)))
        return false;
    return true;
}

// Returns the soil layer of the uppermost row whose FL is at or below the limit, not the row
// number. With a limit of 1.1 and FL values of 1.5, blank and 0.9, it is the layer of the third
// row.
int CPrmMes::getDepthUpFl(CPrmAnapack* point) const
{
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    if (!liquid)
        return BLANK_INT;
    const CPrmBoring& boring = point->BoringPlan();
    // FL results and boring rows are paired by index, so the loop stops at the shorter of the two.
    const int n = std::min(liquid->GetSize(), boring.GetSize());
    for (int i = 0; i < n; ++i) {
        const double fl = liquid->GetAt(i)->FL;
        if (IsValidValue(fl) && IsLessEqual(fl, autoDepthFL, kEps))
            return boring.GetAt(i)->soilIndex;
    }
    return BLANK_INT;
}

int CPrmMes::getDepthDwFl(CPrmAnapack* point) const
{
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    if (!liquid)
        return BLANK_INT;
    const CPrmBoring& boring = point->BoringPlan();
    const int n = std::min(liquid->GetSize(), boring.GetSize());
    // Searching from the bottom finds the lowest such row. Layers in between with a higher FL thus
    // stay inside the improved range.
    for (int i = n - 1; i >= 0; --i) {
        const double fl = liquid->GetAt(i)->FL;
        if (IsValidValue(fl) && IsLessEqual(fl, autoDepthFL, kEps))
            return boring.GetAt(i)->soilIndex;
    }
    return BLANK_INT;
}

double CPrmMes::GetDepthUp(CPrmAnapack* point) const
{
    // Entered depths need no point, so point may be null here; the automatic search goes through
    // it.
    if (depthType != 1)
        return depthUp;
    const int i = getDepthUpFl(point);
    if (!IsValidInt(i))
        return BLANK_DOUBLE;
    // The top of a layer is the bottom of the one above, and the first layer starts at 0. With
    // layer bottoms at 2, 5 and 9 and layers 1 to 2 found, the range is 2 to 9.
    return i <= 0 ? 0.0 : PlannedDepth(*point, i - 1);
}

double CPrmMes::GetDepthDw(CPrmAnapack* point) const
{
    if (depthType != 1)
        return depthDw;
    const int i = getDepthDwFl(point);
    return IsValidInt(i) ? PlannedDepth(*point, i) : BLANK_DOUBLE;
}

double CPrmMes::GetDepthLength(CPrmAnapack* point) const
{
    const double top = depthType == 1 ? (point ? GetDepthUp(point) : BLANK_DOUBLE) : depthUp;
    const double bottom = depthType == 1 ? (point ? GetDepthDw(point) : BLANK_DOUBLE) : depthDw;
    // An unknown depth gives a length of 0, not a blank, so a caller cannot recognise it with
    // IsValidValue.
    return IsValidValue(top) && IsValidValue(bottom) ? bottom - top : 0.0;
}

double CPrmMes::GetMesLength(CPrmAnapack* point) const
{
    if (drainToWater != 1)
        return GetDepthLength(point);
    if (!point)
        return 0.0;
    const double top = GetDepthUp(point);
    const double bottom = GetDepthDw(point);
    if (!IsValidValue(top) || !IsValidValue(bottom))
        return 0.0;
    if (!IsValidValue(point->hw()))
        return GetDepthLength(point);
    // The water depth is counted from the boring's own top, and the offset turns it into a planned
    // depth like top and bottom.
    const double w = point->hw() + point->Offset();
    // Only a water level inside the range shortens the length: for 2 to 9, water at 4 gives 5,
    // while water at 1 or 12 leaves the full 7.
    if (IsLessEqual(top, w, kEps) && IsLessEqual(w, bottom, kEps))
        return bottom - w;
    return GetDepthLength(point);
}

double CPrmMes::GetAutoDepthFL() const { return depthType == 1 ? autoDepthFL : BLANK_DOUBLE; }

// Gives the face of the improvement. Unless haichiX is already the face, it is a centre, and the
// face lies r back against the running direction: 10 with r = 0.35 and dir() = 1 gives 9.65.
double CPrmMes::GetHaichiX(double r) const
{
    if (haichiFromFace == 1)
        return haichiX;
    if (!IsValidValue(haichiX) || !IsValidValue(r))
        return BLANK_DOUBLE;
    return haichiX - dir() * r;
}

// Gives where the improvement starts: at the face when includeFace is 1, otherwise r further in.
// The 9.65 above becomes 10 again.
double CPrmMes::GetMeasureX(double r) const
{
    const double x = GetHaichiX(r);
    if (includeFace == 1)
        return x;
    if (!IsValidValue(x) || !IsValidValue(r))
        return BLANK_DOUBLE;
    return x + dir() * r;
}

double CPrmMes::GetMeasureY(CPrmAnapack* point) const
{
    switch (topType) {
    case 0:
        return topYTikei;
    case 1: {
        if (!point)
            return BLANK_DOUBLE;
        const double top = GetDepthUp(point);
        const double h = point->H();
        if (!IsValidValue(top) || !IsValidValue(h))
            return BLANK_DOUBLE;
        // H plus the offset is the elevation of planned depth 0, from which the top depth is
        // taken: H = 3, an offset of 0.5 and a top of 2 give 1.5.
        return h + point->Offset() - top;
    }
    case 2:
        return topY;
    default:
        return BLANK_DOUBLE;
    }
}

// Three spans of 2 give 6, or 6.7 with the face and d = 0.7. A missing spacing or no spans gives a
// blank, which the face part must not be added to.
double CPrmMes::getWidth(double sp, double d, int withFace) const
{
    double w = width;
    if (widthBySpan)
        w = (!IsValidValue(sp) || sp < 0.0 || spanCount <= 0) ? BLANK_DOUBLE : spanCount * sp;
    if (!withFace)
        return w;
    return IsValidValue(w) && IsValidValue(d) ? w + d : BLANK_DOUBLE;
}

// Shared by the checks below; stops at the first row that satisfies f. A null point or a blank
// range counts as no row found.
template <class F> bool CPrmMes::anyRowInRange(CPrmAnapack* point, F&& f) const
{
    if (!point)
        return false;
    const double top = GetDepthUp(point);
    const double bottom = GetDepthDw(point);
    if (!IsValidValue(top) || !IsValidValue(bottom))
        return false;
    const double offset = point->Offset();
    const CPrmBoring& boring = point->BoringPlan();
    for (int i = 0; i < boring.GetSize(); ++i) {
        const tagBORING& row = *boring.GetAt(i);
        if (!IsValidValue(row.depth))
            continue;
        const double d = row.depth + offset;
        // The top is excluded and the bottom included, so a row on a shared boundary belongs to
        // the range above it. With a range of 2 to 5, a row at 2 is out and one at 5 is in.
        if (IsLess(top, d, kEps) && IsLessEqual(d, bottom, kEps) && f(row))
            return true;
    }
    return false;
}

bool CPrmMes::CheckRangeDepth(CPrmAnapack* point) const
{
    return anyRowInRange(point, [](const tagBORING&) { return true; });
}

// True when no row in range lacks its fines content, which is also the case when there are no rows
// at all. CheckMeasure therefore calls CheckRangeDepth first.
bool CPrmMes::CheckFcDepth(CPrmAnapack* point) const
{
    const bool missing = anyRowInRange(point, [point](const tagBORING& row) {
        // Tests are looked up by the boring's own depth, without the offset. No test, a blank FC
        // and an FC of 0 all count as missing.
        const tagTEST* test = point->test().GetAtDepth(row.depth);
        return !test || !IsValidValue(test->FC) || IsZero(test->FC, kEps);
    });
    return !missing;
}

bool CPrmMes::CheckInputRL(CPrmAnapack* point) const
{
    return anyRowInRange(point, [point](const tagBORING& row) {
        const tagTEST* test = point->test().GetAtDepth(row.depth);
        return test && test->bInpRL == 1;
    });
}

bool CPrmMes::GetMesSoil(CPrmAnapack* point, double top, double bottom, CMesSoilAry& table) const
{
    if (!point)
        return false;
    CPrmJudge2Ary rows;
    point->MakeRecordNew2Ex(rows, 0, 1);
    // The range limits are added before they are looked up, since top and bottom need not coincide
    // with an existing row.
    CDspExmDataCore::AddMeasureDepth(rows, top, bottom, point);
    const int first = rows.GetDepth(top);
    const int last = rows.GetDepth(bottom);
    if (first < 0 || last < 0)
        return false;

    const CPrmSoil& soil = point->SoilPlan();
    for (int i = first; i <= last; ++i) {
        const CPrmJudge2& row = rows[i];
        if (!row.bMeasure && !row.bSoil)
            continue;
        CMesSoil s;
        s.name = row.name;
        s.depth = row.level;
        if (row.bSoil && row.soilIndex >= 0 && row.soilIndex < soil.GetSize())
            s.soilName = soil.GetAt(row.soilIndex)->name;
        // Rows are appended without clearing the table, so it must come in empty, or the
        // thicknesses would be taken across old and new rows.
        table.Add(s);
    }
    for (int i = 1; i < table.GetSize(); ++i)
        table[i].thickness = table[i].depth - table[i - 1].depth;
    double y = GetMeasureY(point);
    for (CMesSoil& s : table) {
        // Elevations run down from the top of the improvement: starting at 6, thicknesses of 3 and
        // 4 lead to 3 and -1. A row with a blank thickness takes the elevation reached so far, and
        // a blank start leaves all of them blank.
        if (IsValidValue(s.thickness) && IsValidValue(y))
            y -= s.thickness;
        s.elevation = y;
    }
    return true;
}
