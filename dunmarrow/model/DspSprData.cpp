/*
 * Builds the display rows of one point from its judgement records, puts the improvement top and
 * bottom among them, and fills in section averages when a boring point lies between the two. The
 * main rows are the single source: GetSoilData, GetRangeData and GetFaiData each clear their own
 * list and refill it with copies, so they must run again after the main rows change. Rows are
 * expected in order of rising depth, because the insertion, the searches from the top row and the
 * section averages all walk them in that order. Equality, copying and storage look at the main
 * rows alone.
 */
#include "model/DspSprData.h"

#include "geometry/Tolerance.h"
#include "framework/Archive.h"
#include "model/DspExmDataCore.h"
#include "model/PrmBoring.h"
#include "model/PrmJudge2.h"
#include "model/PrmSigma.h"
#include "model/PrmSoil.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kVerStored = 52;

// The label of the planned layer that holds a planned depth; the next
// layer's when that one has none.
CString HoldingLayerLabel(const CPrmSoil& soilPlan, double depth)
{
    const int i = soilPlan.IndexFromDepth(depth);
    if (i < 0)
        return CString();
    if (soilPlan.GetAt(i)->label.IsEmpty() && i + 1 < soilPlan.GetSize())
        return soilPlan.GetAt(i + 1)->label;
    return soilPlan.GetAt(i)->label;
}

// Turns an index outside the plan into null, so rows that belong to no layer can be passed in and
// the callers simply skip them.
const tagSOIL* PlannedLayer(const CPrmSoil& soilPlan, int index)
{
    return (index >= 0 && index < soilPlan.GetSize()) ? soilPlan.GetAt(index) : nullptr;
}

} // namespace

CDspSprData::CDspSprData(const CDspSprData& other)
    : COwnArray<CDspSpr>()
{
    *this = other;
}

CDspSprData::~CDspSprData() { Init(); }

void CDspSprData::Init()
{
    RemoveAll(true);
    m_aSoil.RemoveAll(true);
    m_aRange.RemoveAll(true);
    m_aFai.RemoveAll(true);
}

CDspSprData& CDspSprData::operator=(const CDspSprData& other)
{
    // Without this test a self-assignment would empty the rows before they are copied.
    if (&other == this)
        return *this;
    RemoveAll(true);
    for (const auto& row : other)
        Add(std::make_unique<CDspSpr>(*row));
    return *this;
}

// Compares row by row in order; the derived lists do not count. The size test comes first so that
// both sides have a row at each index.
bool CDspSprData::operator==(const CDspSprData& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (*GetAt(i) != *other.GetAt(i))
            return false;
    return true;
}

void CDspSprData::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& row : *this)
        row->Store(ar, version);
}

void CDspSprData::Load(CArchive& ar, int version)
{
    // Before version 52 nothing is read from the archive and the present rows stay.
    if (version < kVerStored)
        return;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    // The rows are read into a local list, so an exception part way leaves the present rows
    // untouched.
    COwnArray<CDspSpr> loaded;
    for (int32_t i = 0; i < count; ++i)
        loaded.AddNew()->Load(ar, version);
    // The cast selects the base array's assignment, which the class's own operator= hides.
    static_cast<COwnArray<CDspSpr>&>(*this) = std::move(loaded);
}

// Returns the first match at or after from, or -1. A negative start counts as 0, and a start past
// the end finds nothing.
int CDspSprData::FindKind(int kind, int from) const
{
    for (int i = std::max(from, 0); i < GetSize(); ++i)
        if (GetAt(i)->kind == kind)
            return i;
    return -1;
}

void CDspSprData::CreateDspData(IDspSource& point, int /*slot*/, double top, double bottom)
{
    const CPrmSoil& soilPlan = point.SoilPlan();
    const double offset = soilPlan.Offset();

    CPrmJudge2Ary judge;
    point.MakeRecordNew2Ex(judge, 1, 1);
    for (const CPrmJudge2& j : judge) {
        // The row is added before its kind is known, so a record that fits none of the branches
        // still leaves a row with depths and thickness.
        CDspSpr* row = AddNew();
        row->depth = j.level;
        row->depthSurvey = j.depth;
        row->thickness = j.interval;
        if (j.bSurface) {
            row->name = u"地表";
            // A surface that coincides with a layer depth becomes a layer row, so the layer
            // averages reach it, but it keeps the surface name.
            if (point.IsExistSoilDepth(j.depth)) {
                row->kind = CDspSpr::KindSoil;
                row->index = j.soilIndex;
                if (const tagSOIL* layer = PlannedLayer(soilPlan, j.soilIndex))
                    row->layerName = layer->label;
            } else {
                row->kind = CDspSpr::KindSurface;
            }
        } else if (j.kind == CPrmJudge2::KindSoil) {
            row->kind = CDspSpr::KindSoil;
            row->index = j.soilIndex;
            row->name = j.GetNameEdge();
            if (const tagSOIL* layer = PlannedLayer(soilPlan, j.soilIndex))
                row->layerName = layer->label;
        } else if (j.kind == CPrmJudge2::KindBoring) {
            row->kind = CDspSpr::KindBoring;
            row->index = j.boringIndex;
            row->pointLayerName = HoldingLayerLabel(soilPlan, j.level);
        } else if (j.kind == CPrmJudge2::KindWater) {
            row->kind = CDspSpr::KindWater;
            row->name = u"水位";
        }
    }

    if (IsValidValue(top)) {
        CDspSpr row;
        // The limit comes in the planned frame; taking off the offset gives the survey depth. With
        // an offset of 0.5, a planned 3.0 is passed as 3.0 and 2.5.
        row.SetDepthUp(top, top - offset);
        AddImprovementRow(row);
    }
    if (IsValidValue(bottom)) {
        CDspSpr row;
        row.SetDepthDw(bottom, bottom - offset);
        AddImprovementRow(row);
    }

    // Averages need both limits and a boring point between them. With one limit blank, the other
    // still gets its row but no averages follow.
    if (IsValidValue(top) && IsValidValue(bottom) && CheckDepthRange()) {
        const bool hasResult = point.HasResult();
        if (hasResult) {
            setAvgV(soilPlan);
            calcKNfai(point);
        }
        calcAvgN(point.BoringPlan(), false);
        // This pass reads the N1 values that calcKNfai wrote into the boring rows, so it has to
        // come after that call.
        if (hasResult)
            calcAvgN(point.BoringPlan(), true);
    }
}

// The improvement depth takes over a surface, water-level or layer row at
// the same depth; otherwise it goes in before the first deeper row.
void CDspSprData::AddImprovementRow(const CDspSpr& row)
{
    for (int i = 0; i < GetSize(); ++i) {
        CDspSpr& r = *GetAt(i);
        if (IsNearlyEqual(r.depth, row.depth, kEps)
            && (r.kind == CDspSpr::KindSurface || r.kind == CDspSpr::KindWater || r.kind == CDspSpr::KindSoil)) {
            // Only kind and name change. The index stays, which lets setAvgV still find the layer
            // for a bottom row that took over a layer row.
            r.kind = row.kind;
            r.name = row.name;
            return;
        }
        // A boring row at the same depth is neither taken over nor deeper, so the search passes it
        // and a new row lands after it. With rows at 1.0 and 3.0, a depth of 2.0 goes in before
        // 3.0.
        if (IsGreater(r.depth, row.depth, kEps)) {
            InsertAt(i, std::make_unique<CDspSpr>(row));
            return;
        }
    }
    Add(std::make_unique<CDspSpr>(row));
}

bool CDspSprData::CheckDepthRange() const
{
    const int top = FindKind(CDspSpr::KindTop, 0);
    if (top < 0)
        return false;
    // Whichever comes first after the top decides: a boring row gives true, the bottom gives
    // false. Boring rows listed before the top do not count.
    for (int i = top; i < GetSize(); ++i) {
        if (GetAt(i)->kind == CDspSpr::KindBoring)
            return true;
        if (GetAt(i)->kind == CDspSpr::KindBottom)
            return false;
    }
    return false;
}

void CDspSprData::setAvgV(const CPrmSoil& soilPlan)
{
    for (const auto& row : *this) {
        if (row->kind != CDspSpr::KindSoil && row->kind != CDspSpr::KindBottom)
            continue;
        const tagSOIL* layer = PlannedLayer(soilPlan, row->index);
        if (!layer)
            continue;
        row->sumWi = layer->sumThick;
        row->aveFL = layer->aveFL[0];
        row->aveRL = layer->aveRL;
    }
}

void CDspSprData::calcKNfai(IDspSource& point)
{
    const CPrmBoring& boring = point.BoringPlan();
    double deepest = 0.0;
    // The last boring row sets how deep the stresses are requested; without rows, or with a blank
    // last depth, 0 is passed.
    if (boring.GetSize() > 0 && IsValidValue(boring.GetAt(boring.GetSize() - 1)->depth))
        deepest = boring.GetAt(boring.GetSize() - 1)->depth;
    CPrmSigmaAry sigma;
    point.MakeSigma(sigma, deepest);
    for (const auto& row : *this) {
        if (row->kind != CDspSpr::KindBoring || row->index < 0 || row->index >= boring.GetSize())
            continue;
        const tagBORING& b = *boring.GetAt(row->index);
        double sv = BLANK_DOUBLE, sve = BLANK_DOUBLE, svb = BLANK_DOUBLE;
        // When no stress is found for the depth, the row's N1 keeps its previous value.
        if (sigma.GetSigma(b.depth, sv, sve, svb))
            row->N1 = CDspExmDataCore::CalcN1(b.N, svb, true);
    }
}

// Average design N (or N1) of each section between the improvement top and
// bottom that a layer boundary or the bottom closes.
void CDspSprData::calcAvgN(const CPrmBoring& boringPlan, bool useN1)
{
    // A temporary log holds the boring rows with either N or N1 in the N field, so GetAveN serves
    // both averages.
    CPrmBoring log;
    for (const auto& row : *this) {
        if (row->kind != CDspSpr::KindBoring || row->index < 0 || row->index >= boringPlan.GetSize())
            continue;
        tagBORING* b = log.AddNew();
        b->depth = row->depth;
        b->N = useN1 ? row->N1 : boringPlan.GetAt(row->index)->N;
    }
    const int top = FindKind(CDspSpr::KindTop, 0);
    if (top < 0)
        return;
    double end = GetAt(top)->depth;
    for (int i = top + 1; i < GetSize(); ++i) {
        CDspSpr& row = *GetAt(i);
        // A boundary closer than about 0.001 to the section start closes nothing and the start
        // stays. With the top at 2.0, a boundary at 5.0 and the bottom at 8.0, the row at 5.0 gets
        // the average of 2.0 to 5.0 and the bottom row that of 5.0 to 8.0.
        if ((row.kind == CDspSpr::KindSoil || row.kind == CDspSpr::KindBottom)
            && IsGreaterEqual(row.depth - end, 0.001, kEps)) {
            const double n = log.GetAveN(end, row.depth);
            (useN1 ? row.aveN1 : row.aveN) = n;
            end = row.depth;
        }
        if (row.kind == CDspSpr::KindBottom)
            break;
    }
}

// The end is cut to the list size, but first must not be negative; a last before first copies
// nothing.
void CDspSprData::CopyRows(COwnArray<CDspSpr>& target, int first, int last) const
{
    for (int i = first; i <= last && i < GetSize(); ++i)
        target.Add(std::make_unique<CDspSpr>(*GetAt(i)));
}

void CDspSprData::GetSoilData()
{
    m_aSoil.RemoveAll(true);
    const int top = FindKind(CDspSpr::KindTop, 0);
    if (top < 0)
        return;
    int bottom = FindKind(CDspSpr::KindBottom, top);
    if (bottom < 0)
        bottom = GetSize() - 1;
    for (int i = top; i <= bottom; ++i)
        if (GetAt(i)->Fsoil())
            m_aSoil.Add(std::make_unique<CDspSpr>(*GetAt(i)));
    // Thicknesses need two depths; a single row stays as it was copied.
    if (m_aSoil.GetSize() < 2)
        return;
    m_aSoil[0]->thickness = 0.0;
    // Each thickness is the distance from the row above, replacing the copied one: depths 2.0, 5.0
    // and 8.0 give 0, 3.0 and 3.0. The top row must stay until this is done, since the first layer
    // is measured from it.
    for (int i = 1; i < m_aSoil.GetSize(); ++i)
        m_aSoil[i]->thickness = m_aSoil[i]->depth - m_aSoil[i - 1]->depth;
    CDspSpr* last = m_aSoil[m_aSoil.GetSize() - 1];
    // A last row at the depth of the one above adds no layer and goes; otherwise it closes the
    // last layer and is shown as a layer row.
    if (IsZero(last->thickness, kEps))
        m_aSoil.RemoveAt(m_aSoil.GetSize() - 1);
    else
        last->kind = CDspSpr::KindSoil;
    if (m_aSoil.GetSize() > 0 && m_aSoil[0]->kind == CDspSpr::KindTop)
        m_aSoil.RemoveAt(0);
}

void CDspSprData::GetRangeData()
{
    m_aRange.RemoveAll(true);
    const int top = FindKind(CDspSpr::KindTop, 0);
    if (top < 0)
        return;
    int bottom = FindKind(CDspSpr::KindBottom, top);
    CopyRows(m_aRange, top, bottom < 0 ? GetSize() - 1 : bottom);
}

void CDspSprData::GetFaiData()
{
    m_aFai.RemoveAll(true);
    const int top = FindKind(CDspSpr::KindTop, 0);
    if (top < 0)
        return;
    // Without a bottom there is no range to show.
    const int bottom = FindKind(CDspSpr::KindBottom, top);
    if (bottom < 0)
        return;
    int first = top;
    // The list starts at the nearest boring row above the top, or at the top itself when there is
    // none.
    for (int i = top; i >= 0; --i)
        if (GetAt(i)->kind == CDspSpr::KindBoring) {
            first = i;
            break;
        }
    CopyRows(m_aFai, first, bottom);

    int pointAbove = -1;
    for (int i = bottom; i >= 0; --i)
        if (GetAt(i)->kind == CDspSpr::KindBoring) {
            pointAbove = i;
            break;
        }
    // A boring point at the bottom's own survey depth already closes the table. Otherwise the rows
    // down to the next boring point below are added: with points at 3.0 and 4.0 and the bottom at
    // 3.5, the table runs on to 4.0.
    if (pointAbove >= 0 && IsNearlyEqual(GetAt(bottom)->depthSurvey, GetAt(pointAbove)->depthSurvey, kEps))
        return;
    const int pointBelow = FindKind(CDspSpr::KindBoring, bottom + 1);
    if (pointBelow >= 0)
        CopyRows(m_aFai, bottom + 1, pointBelow);
}
