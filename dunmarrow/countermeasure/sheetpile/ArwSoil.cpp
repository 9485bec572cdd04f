/*
 * Builds, checks, stores and evaluates the soil column beside a sheet-pile wall. Rows come from a
 * cross-section, a boring or an archive, and their depths must increase downward, since the layer
 * search and the water insertion stop at the first row that is deep enough. The coefficient
 * getters of a row form a chain from E0 through kH0 and kH to the reduced kH, and a blank anywhere
 * in it makes the later values blank. PrmCheck tells whether the flags and inputs of the column
 * fit together.
 */
#include "countermeasure/sheetpile/ArwSoil.h"

#include "countermeasure/MeasureQuake.h"
#include "countermeasure/sheetpile/ArwRowHelpers.h"
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "liquefaction/PrmAnapack.h"
#include "model/DanmenTikei.h"
#include "model/DspSprData.h"
#include "stability/SpBlock.h"

#include <cfloat>
#include <cmath>

namespace {
constexpr double EPS = 1e-13;
} // namespace

double CalcArwRu(double FL)
{
    if (!IsValidValue(FL))
        return BLANK_DOUBLE;
    if (IsLess(FL, 1, EPS))
        return 1.0;
    double p = 1;
    // Raises FL to the seventh power: 1.1 gives 1.949, whose reciprocal is stored as 0.513. An FL
    // of exactly 1 gives 1, so the result joins the constant branch above without a jump.
    for (int i = 0; i < 7; ++i)
        p *= FL;
    return RoundToPitch(1 / p, 0.001);
}

// The factor depends on how E0 was obtained. An unknown method gives blank, which GetKh0 passes
// on.
double tagMARW_SOIL::GetAlpha() const
{
    switch (e0Method) {
    case 0:
    case 3:
        return 2;
    case 1:
    case 2:
        return 8;
    default:
        return BLANK_DOUBLE;
    }
}

double tagMARW_SOIL::GetE0() const
{
    // Method 3 derives E0 from N, so N = 10 gives 28000; the other methods return the value as
    // entered.
    if (e0Method == 3)
        return IsValidValue(N) ? RoundToPitch(2800 * N, 0.01) : BLANK_DOUBLE;
    return e0Value;
}

double tagMARW_SOIL::GetKh0() const
{
    // An entered kH needs no kH0, so blank comes back for it just as for a row without subgrade
    // reaction.
    if (reaction != 1 || khGiven)
        return BLANK_DOUBLE;
    const double a = GetAlpha();
    const double e0 = GetE0();
    if (!IsValidValue(a) || !IsValidValue(e0))
        return BLANK_DOUBLE;
    // With method 3 and N = 10, α is 2 and E0 is 28000, which gives 186666.67.
    return RoundToPitch(3.3333333333333335 * a * e0, 0.01);
}

double tagMARW_SOIL::GetKh() const
{
    if (reaction != 1)
        return BLANK_DOUBLE;
    // The entered value wins and is returned unrounded, before the chain through kH0 is tried.
    if (khGiven)
        return khValue;
    const double kh0 = GetKh0();
    if (!IsValidValue(kh0))
        return BLANK_DOUBLE;
    // Continues from the already rounded kH0: 186666.67 becomes about 13455.7.
    return RoundToPitch(kh0 * std::pow(33.333333333333336, -0.75), 0.001);
}

double tagMARW_SOIL::GetRu() const { return CalcArwRu(FL); }

double tagMARW_SOIL::GetKhL() const
{
    // The reduction applies to semi-liquefiable rows with reaction; other rows give blank rather
    // than an unreduced kH.
    if (reaction != 1 || liqClass != 1)
        return BLANK_DOUBLE;
    const double ru = GetRu();
    const double kh = GetKh();
    if (!IsValidValue(ru) || !IsValidValue(kh))
        return BLANK_DOUBLE;
    // FL = 1.1 gives Ru 0.513, so 0.487 of kH remains, about 6553 for a kH of 13455.7. With Ru = 1
    // the result is 0.
    return RoundToPitch((1 - ru) * kh, 0.001);
}

CString tagMARW_SOIL::GetLiqLayerStr(bool shortForm) const
{
    // Class -1 is handled here because the shared text function returns an empty string for it.
    return liqClass == -1 ? CString(u"－") : ArwLiqLayerText(liqClass, shortForm);
}

COLORREF tagMARW_SOIL::GetLiqColor() const { return ArwLiqColor(liqClass); }

CString tagMARW_SOIL::GetE0MethodStr() const
{
    static const char16_t* const marks[] = {u"①", u"②", u"③", u"④"};
    return e0Method >= 0 && e0Method <= 3 ? CString(marks[e0Method]) : CString();
}

void tagMARW_SOIL::SetLiqClassFromFL()
{
    // A limit belongs to the class below it, within the tolerance: 1.0 is class 0, 1.3 is class 1
    // and 1.31 is class 2.
    if (!IsValidValue(FL))
        liqClass = 2;
    else if (IsLessEqual(FL, 1, EPS))
        liqClass = 0;
    else if (IsLessEqual(FL, 1.3, EPS))
        liqClass = 1;
    else
        liqClass = 2;
}

// Blanks the two result groups and leaves the user's inputs and rowNo alone.
void tagMARW_SOIL::ClearCalc()
{
    resHi = gtH = dc = Rumax = RuB = alpha1 = gtDash = BLANK_DOUBLE;
    beta1 = beta2 = betaH = sumBetaH = restC = lri = BLANK_DOUBLE;
}

CPrmMesArwSoil& CPrmMesArwSoil::operator=(const CPrmMesArwSoil& other)
{
    CopyArwRows(*this, other);
    return *this;
}

bool CPrmMesArwSoil::operator==(const CPrmMesArwSoil& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_SOIL& a = *GetAt(i);
        const tagMARW_SOIL& b = *other.GetAt(i);
        if (a.support != b.support || a.reaction != b.reaction || a.water != b.water || a.liqClass != b.liqClass
            || a.z != b.z || a.Hi != b.Hi || a.gt2 != b.gt2 || a.FL != b.FL || a.FLB != b.FLB || a.khGiven != b.khGiven
            || a.e0Method != b.e0Method || a.N != b.N)
            return false;
        // Results count as well, so two columns with equal inputs differ when only one of them
        // carries results.
        if (a.resHi != b.resHi || a.gtH != b.gtH || a.dc != b.dc || a.Rumax != b.Rumax || a.RuB != b.RuB
            || a.alpha1 != b.alpha1 || a.gtDash != b.gtDash || a.beta1 != b.beta1 || a.beta2 != b.beta2
            || a.betaH != b.betaH || a.sumBetaH != b.sumBetaH || a.restC != b.restC || a.lri != b.lri)
            return false;
        // The given kH or E0 of a row that does not use it does not count.
        if (a.GetKh() != b.GetKh() || a.GetKhL() != b.GetKhL() || a.GetRu() != b.GetRu() || a.GetKh0() != b.GetKh0()
            || a.GetE0() != b.GetE0())
            return false;
    }
    return true;
}

// Compares the layer inputs without the kH and E0 entries or the results. Hi gets a tolerance
// because it can come from subtracting two depths, which leaves rounding noise. An index outside
// the list gives false.
bool CPrmMesArwSoil::IsEqualSoil(const tagMARW_SOIL& row, int index) const
{
    if (index < 0 || index >= GetSize())
        return false;
    const tagMARW_SOIL& b = *GetAt(index);
    return row.support == b.support && row.reaction == b.reaction && row.water == b.water && row.liqClass == b.liqClass
        && row.z == b.z && row.gt2 == b.gt2 && row.FL == b.FL && row.FLB == b.FLB && std::fabs(row.Hi - b.Hi) < 1e-6;
}

void CPrmMesArwSoil::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_SOIL& r = *GetAt(i);
        ar << int32_t(r.support) << int32_t(r.reaction) << int32_t(r.water) << int32_t(r.liqClass);
        ar << r.z << r.Hi << r.gt2 << r.FL << r.FLB;
        ar << int32_t(r.khGiven) << r.khValue;
        // These three values follow from the inputs, yet they belong to the record, and Load steps
        // over them. Results and rowNo are not written.
        ar << r.GetKhL() << r.GetRu() << r.GetKh0();
        ar << int32_t(r.e0Method) << r.e0Value << r.N;
    }
}

void CPrmMesArwSoil::Load(CArchive& ar, int /*version*/)
{
    int32_t count = 0;
    ar >> count;
    // A negative count cannot come from Store, so the record is rejected before a row is read.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    CPrmMesArwSoil read;
    for (int32_t i = 0; i < count; ++i) {
        tagMARW_SOIL r;
        // The archive holds 32-bit integers, so they are read into variables of that width and
        // then assigned to the int fields.
        int32_t support, reaction, water, cls, khGiven, method;
        double derived;
        ar >> support >> reaction >> water >> cls;
        ar >> r.z >> r.Hi >> r.gt2 >> r.FL >> r.FLB;
        ar >> khGiven >> r.khValue;
        // Skips the kHL, Ru and kH0 that Store wrote; the getters compute them again from the
        // inputs. Without these reads the following fields would be taken from the wrong place.
        ar >> derived >> derived >> derived;
        ar >> method >> r.e0Value >> r.N;
        r.support = support;
        r.reaction = reaction;
        r.water = water;
        r.liqClass = cls;
        r.khGiven = khGiven;
        r.e0Method = method;
        *read.AddNew() = r;
    }
    // Reached after the last row has been read, so an exception above leaves the present rows
    // untouched.
    CopyArwRows(*this, read);
}

// Clearing the flag everywhere first leaves at most one marked row. An index outside the list thus
// just removes the mark.
void CPrmMesArwSoil::CheckSupport(int index, int value)
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->support = 0;
    if (index >= 0 && index < GetSize())
        GetAt(index)->support = value;
}

// Reaction runs from the chosen row down to the bottom of the column: with five rows, index 2 and
// value 1 the flags become 0, 0, 1, 1, 1.
void CPrmMesArwSoil::CheckHanryoku(int index, int value)
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->reaction = 0;
    if (index >= 0 && index < GetSize())
        for (int i = index; i < GetSize(); ++i)
            GetAt(i)->reaction = value;
}

// Works like CheckSupport, leaving at most one water row.
void CPrmMesArwSoil::CheckHw(int index, int value)
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->water = 0;
    if (index >= 0 && index < GetSize())
        GetAt(index)->water = value;
}

// Marks the row that ends at the water level, or splits the layer containing it. With bottoms at 2
// and 5 and water at 3, a row ending at 3 is inserted and the row ending at 5 keeps its class. Hi
// is not adjusted here, so the caller computes thicknesses afterwards.
void CPrmMesArwSoil::insertWater(double waterDepth)
{
    int waterRow = -1;
    for (int i = 0; i < GetSize(); ++i) {
        tagMARW_SOIL* r = GetAt(i);
        if (IsNearlyEqual(r->z, waterDepth, EPS)) {
            r->water = 1;
            waterRow = i;
            break;
        }
        if (IsGreater(r->z, waterDepth, EPS)) {
            // The upper part inherits the properties of the split layer; just its bottom, class
            // and water flag change.
            tagMARW_SOIL copy = *r;
            copy.z = waterDepth;
            copy.liqClass = 2;
            copy.water = 1;
            *InsertAtNew(i) = copy;
            waterRow = i;
            break;
        }
    }
    // Above the water nothing liquefies; with the water below the column, nothing at all.
    const int last = waterRow < 0 ? GetSize() - 1 : waterRow;
    for (int i = 0; i <= last; ++i)
        GetAt(i)->liqClass = 2;
}

void CPrmMesArwSoil::InputFromDanmen(
    double x, const CSpWater& water, const CSpBlockArray& blocks, bool takeFL, double& waterDepth)
{
    // Set before the early returns, so the caller does not keep a depth from an earlier call.
    waterDepth = BLANK_DOUBLE;
    if (!IsValidValue(x))
        return;
    RemoveAll();
    if (blocks.GetSize() == 0)
        return;
    CDPointM left, right, top, bottom;
    blocks.GetRangePoint(left, right, top, bottom);
    // The test line spans the height range of the whole block set, so it can meet each block that
    // x passes through.
    const CDPointM a(x, top.y);
    const CDPointM b(x, bottom.y);
    CDPolyM crossings;
    for (int i = 0; i < blocks.GetSize(); ++i) {
        CDPolyM found; // each call starts its list anew
        blocks.GetAt(i)->GetCrossPointPolygon(a, b, found, 0);
        for (int k = 0; k < found.GetSize(); ++k)
            crossings.AddNew(found.GetAt(k)->x, found.GetAt(k)->y);
    }
    // The code below takes the first point as the ground surface and neighbouring points as the
    // top and bottom of a layer, so the order must run downward. Merging equal points matters
    // because touching blocks both report their common boundary, which would otherwise become a
    // layer without thickness.
    crossings.SortArrayY(false);
    crossings.DeleteSamePoint(0.001);
    if (crossings.GetSize() == 0)
        return;

    const double surface = crossings.GetAt(0)->y;
    for (int i = 0; i + 1 < crossings.GetSize(); ++i) {
        const double upper = crossings.GetAt(i)->y;
        const double lower = crossings.GetAt(i + 1)->y;
        tagMARW_SOIL* row = AddNew();
        row->z = surface - lower;
        row->liqClass = 2;
        // The middle of the interval is tested, since a point on the boundary could belong to two
        // blocks. The first block that contains it supplies the properties; in a gap between
        // blocks the row keeps a blank γt2 and class 2.
        const CDPointM middle(x, (upper + lower) / 2);
        for (int k = 0; k < blocks.GetSize(); ++k) {
            CSpBlock* block = blocks.GetAt(k);
            if (block->IsInside(middle)) {
                row->gt2 = block->stratumProp.gammaT2;
                // Without takeFL the value stays blank, and the row is then classed as not
                // liquefiable.
                if (takeFL)
                    row->FL = block->stratumProp.fl;
                row->SetLiqClassFromFL();
                break;
            }
        }
    }

    const double level = water.GetYmin(x);
    if (IsValidValue(level)) {
        waterDepth = surface - level;
        insertWater(waterDepth);
    }
    // Has to follow insertWater, which may have split a layer. A surface at 10 with crossings at 8
    // and 5 gives bottoms 2 and 5; water at level 7 adds a bottom at 3, and the thicknesses become
    // 2, 1 and 2.
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->Hi = i == 0 ? GetAt(i)->z : GetAt(i)->z - GetAt(i - 1)->z;
}

void CPrmMesArwSoil::InputFromBoring(CPrmAnapack* point, int type)
{
    // Without a usable result the present rows are kept; they are cleared further down, once the
    // depth rows have been made.
    if (!CMeasureQuake::Liquid(point))
        return;
    CDspSprData rows;
    rows.CreateDspData(point, type, BLANK_DOUBLE, BLANK_DOUBLE);
    RemoveAll();
    const CPrmSoil& soil = point->SoilPlan();
    bool waterAbove = false;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CDspSpr& d = *rows.GetAt(i);
        if (d.kind != 2 && d.kind != CDspSpr::KindWater && d.kind != CDspSpr::KindSoil)
            continue;
        // Water above the ground has no depth in the column. It is remembered and becomes a water
        // row at depth 0 in front of the first row that is taken over.
        if (d.kind == CDspSpr::KindWater && d.depth < 0) {
            waterAbove = true;
            continue;
        }
        // Written as a negation so that NaN is dropped together with negative depths.
        if (!(d.depth >= 0))
            continue;
        if (waterAbove) {
            tagMARW_SOIL* w = AddNew();
            w->z = 0;
            w->water = 1;
            w->liqClass = 2;
            waterAbove = false;
        }
        tagMARW_SOIL* row = AddNew();
        row->z = d.depth;
        if (d.kind == CDspSpr::KindSoil) {
            // An index outside the soil table leaves γt2 and FL blank, and the class then becomes
            // 2.
            if (d.index >= 0 && d.index < soil.GetSize()) {
                const tagSOIL* layer = soil.GetAt(d.index);
                row->gt2 = layer->gmsat;
                row->FL = layer->aveFL[0];
            }
            row->SetLiqClassFromFL();
        } else if (d.kind == CDspSpr::KindWater) {
            row->water = 1;
            row->liqClass = 2;
        }
    }
}

// Gathers the findings in flags over the whole column first, so a message appears once however
// many rows cause it. The list of an earlier check is discarded.
bool CPrmMesArwSoil::PrmCheck()
{
    messages.RemoveAll();
    bool blankDepth = false, hasWater = false, hasSupport = false;
    bool dryNotClass2 = false, liqReaction = false, noGamma = false, noFL = false;
    int waterRow = -1;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->water) {
            waterRow = i;
            break;
        }
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_SOIL& r = *GetAt(i);
        if (!IsValidValue(r.z))
            blankDepth = true;
        if (r.water)
            hasWater = true;
        if (r.support)
            hasSupport = true;
        // The water row itself is included, because its bottom is the water level and the layer
        // therefore lies above it. Without a water row, waterRow is -1 and this test finds
        // nothing.
        if (i <= waterRow && r.liqClass != 2)
            dryNotClass2 = true;
        if (r.liqClass == 0 && r.reaction)
            liqReaction = true;
        if (r.liqClass == 0 || r.liqClass == 1) {
            if (!IsValidValue(r.gt2))
                noGamma = true;
            if (!IsValidValue(r.FL) || !IsValidValue(r.FLB))
                noFL = true;
        }
    }
    // An empty column has no last row; it still fails, through the missing water level and bearing
    // depth.
    const tagMARW_SOIL* last = GetSize() > 0 ? GetAt(GetSize() - 1) : nullptr;
    if (blankDepth)
        messages.Add(u"深度zが未入力の地盤があります。深度を入力してください。");
    if (!hasWater)
        messages.Add(u"水位を選択してください。");
    if (!hasSupport)
        messages.Add(u"支持深度（上層）を選択してください。");
    if (last && !last->reaction)
        messages.Add(u"最下層は地盤反力を考慮する必要があります。");
    if (last && last->support)
        messages.Add(u"支持深度（上層）より、下の地層が必要です。");
    if (dryNotClass2)
        messages.Add(u"水位より上層の地層は全て「非液状化層」に設定してください。");
    if (liqReaction)
        messages.Add(u"液状化層は地盤反力を考慮できません。");
    if (noGamma)
        messages.Add(u"液状化層/準液状化層には、単位重量（γt2）を入力してください。");
    if (noFL)
        messages.Add(u"液状化層/準液状化層には、液状化抵抗率（FL/FLB）を入力してください。");
    return messages.GetSize() == 0;
}

void CPrmMesArwSoil::RemoveNull()
{
    // Runs from the bottom up, so a removal does not shift the rows still to be visited.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (!IsValidValue(GetAt(i)->z))
            RemoveAt(i);
}

tagMARW_SOIL* CPrmMesArwSoil::GetArwSoil(double depth) const
{
    // A depth on a boundary belongs to the upper layer: with bottoms 2 and 5, depth 2 gives the
    // first row, 2.1 the second and 6 null.
    for (int i = 0; i < GetSize(); ++i)
        if (depth <= GetAt(i)->z + EPS)
            return GetAt(i);
    return nullptr;
}

// Appends the rows from the first one with a bearing or reaction flag down to the bottom, without
// emptying the caller's array. The pointers refer to rows this list owns, so they end with those
// rows. Numbering covers the whole column, even when nothing is appended.
void CPrmMesArwSoil::GetHanryokuSoil(CArray<tagMARW_SOIL*>& rows)
{
    int first = -1;
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->rowNo = i + 1;
        if (first < 0 && (GetAt(i)->support || GetAt(i)->reaction))
            first = i;
    }
    if (first < 0)
        return;
    for (int i = first; i < GetSize(); ++i)
        rows.Add(GetAt(i));
}

void CPrmMesArwSoil::GetMaxValue(double& kh, double& khL, double& kh0) const
{
    // Starts from the smallest positive normal number, which is also what comes back for a
    // coefficient that has no positive value in the column.
    kh = khL = kh0 = DBL_MIN;
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_SOIL& r = *GetAt(i);
        const double v[3] = {r.GetKh(), r.GetKhL(), r.GetKh0()};
        if (IsValidValue(v[0]) && v[0] > kh)
            kh = v[0];
        if (IsValidValue(v[1]) && v[1] > khL)
            khL = v[1];
        if (IsValidValue(v[2]) && v[2] > kh0)
            kh0 = v[2];
    }
}

void CPrmMesArwSoil::ClearCalc()
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->ClearCalc();
}
