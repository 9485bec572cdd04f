// PL of every judged slot, the per-row PL terms, the thickness-weighted
// average FL of the layers and the DE step, on the planned ground.
#include "liquefaction/PrmAnapack.h"

#include "geometry/Tolerance.h"
#include "liquefaction/PrmResultFL.h"
#include "model/Data.h"
#include "model/CoreCommon.h"

#include <vector>

namespace {

bool Given(double v) { return IsValidValue(v); }
// For these types calcRangeAveFL accepts rows without an RL and leaves aveRL blank.
bool IsArch(int type) { return type == 3 || type == 9; }

// A row that adds to PL: judged to liquefy with FL at most 1.
bool Liquefies(const CPrmLiqRes* r) { return r != nullptr && r->judge == 1 && IsLessEqual(r->FL, 1.0, kEps); }

} // namespace

// Term of one depth, without any water level or planned surface. FL 0.8 at z = 4 gives w = 8 and
// 0.2 * 8 = 1.6. A blank input gives blank, while FL above 1 gives a real 0.
double CalcPLi(double FL, double z)
{
    if (!Given(FL) || !Given(z))
        return BLANK_DOUBLE;
    const double w = 10.0 - 0.5 * z;
    // At z = 20 the weight is exactly 0 and still passes; deeper down it turns negative and the
    // result is blank.
    if (w < -kEps)
        return BLANK_DOUBLE;
    if (IsGreater(FL, 1.0, kEps))
        return 0.0;
    return RoundToPitch((1.0 - FL) * w, 0.001);
}

// Depths of the PL weighting count from the planned surface when the plan
// says so; d is added to a row's depth and the 20 m limit moves with it.
double CPrmAnapack::plShift() const { return (m_nModel == 1 || m_nModel == 2) && !m_bInspectSurface ? Offset() : 0.0; }

// With a shift of 1.5 the limit is 18.5, and the weight there is 10 - 0.5 * (18.5 + 1.5) = 0.
double CPrmAnapack::plLimit() const { return 20.0 - plShift(); }

// The calculations write just the rows that get a value, and calcPL0 tests PLi with Given, so old
// terms must be blanked first. Slots that are switched off are blanked too.
void CPrmAnapack::clearPL(const CPrmQuake& quake)
{
    int slotList[3];
    const int n = GetSlots(quake.type, slotList);
    CPrmBoring& boring = m_pPlan->boring();
    for (int i = 0; i < boring.GetSize(); ++i)
        for (int k = 0; k < n; ++k) {
            boring.GetAt(i)->PLi[slotList[k]] = BLANK_DOUBLE;
            boring.GetAt(i)->PLinc[slotList[k]] = BLANK_DOUBLE;
        }
}

// Rows are blanked before any slot is chosen, so a slot skipped below shows no terms from an
// earlier run.
void CPrmAnapack::calcPL(const CPrmQuake& quake, CDataRef*)
{
    clearPL(quake);
    int slotList[3];
    const int n = GetSlots(quake.type, slotList);
    for (int k = 0; k < n; ++k) {
        const int s = slotList[k];
        CPrmLiquid* liquid = pLiquid(s);
        if (!quake.bQuake[s] || liquid == nullptr)
            continue;
        // Blank tells "not computed" apart from a PL of 0.
        if (liquid->IsExistInputError() || !liquid->IsExistCanFL())
            liquid->PL() = BLANK_DOUBLE;
        else if (quake.PLmethod == 0)
            calcPL0(s);
        else
            calcPL1(s);
    }
}

// Trapezoid method: each row closes a segment that starts at the row above, and the mean of the
// weighted values at both ends is multiplied by the segment length. One pass builds the segments,
// the next sums them, the last writes the row terms.
void CPrmAnapack::calcPL0(int s)
{
    CPrmBoring& boring = m_pPlan->boring();
    CPrmLiquid* liquid = pLiquid(s);
    const int n = boring.GetSize();
    if (n == 0 || liquid == nullptr)
        return;
    const double L = plLimit();
    const double d = plShift();
    // Depth of the planned surface on the scale of the row depths.
    const double G = -Offset();
    const double hw = m_pPlan->hw();
    const bool cut = m_nModel == 2;
    // The segment from the water level (or the cut surface) down to the first
    // row starts with the first row's F extrapolated to that level, whether or
    // not a boring row lies exactly there: such a row is above the water and
    // unjudged, and taking its 0 would halve the segment.
    auto weight = [&](const CPrmLiqRes* r, double y) {
        // Uses the FL of the given row but the weight at depth y, so one row can also supply the
        // value at the water level. The 1e-13 lifts products that binary arithmetic leaves just
        // under a rounding step.
        return Liquefies(r) ? RoundToPitch((1.0 - r->FL) * (10.0 - 0.5 * (y + d)) + 1e-13, 0.001) : 0.0;
    };

    // Row i lives at index i + 1, so V[i] is the value at the top of its segment. T and B are the
    // segment's top and bottom, S its share of PL. The spare last entry has no length and adds
    // nothing.
    std::vector<double> V(n + 2, 0.0), T(n + 2, 0.0), B(n + 2, 0.0), S(n + 2, 0.0);
    // Marks a value that is truly 0, which V alone cannot tell from "no value".
    std::vector<char> Z(n + 2, 0);
    double g = 0.0;
    for (int i = 0; i < n; ++i) {
        const double z = boring.GetAt(i)->depth;
        const CPrmLiqRes* r = liquid->GetAt(i);
        const bool beyond = IsGreater(z, L, kEps);
        // The first row past the limit closes its segment at L; later ones start and end at L and
        // have no length.
        const double h = beyond ? L : z;
        if (r != nullptr) {
            if (r->judge == 2) {
                Z[i + 1] = 1;
            } else if (Liquefies(r)) {
                V[i + 1] = weight(r, h);
                if (IsZero(V[i + 1], kEps))
                    Z[i + 1] = 1;
            }
            // A row past the limit has weight 0 at L; dropping the mark leaves its PLi blank
            // instead of 0.
            if (beyond)
                Z[i + 1] = 0;
        }
        T[i + 1] = g;
        B[i + 1] = h;
        // The top counts and the bottom does not, so a water level exactly on a row belongs to the
        // segment below it. With rows at 1, 2 and 3 and water at 2, the segment from 2 to 3 is
        // taken.
        const bool W = g <= hw + kEps && hw < h - kEps;
        if (cut) {
            const bool C = g <= G + kEps && G < h - kEps;
            // With both levels in one segment the deeper one is its start.
            if (W && C) {
                if (G < hw - kEps) {
                    V[i] = weight(r, hw);
                    T[i + 1] = hw;
                } else {
                    V[i] = weight(r, G);
                    T[i + 1] = G;
                }
            } else if (W) {
                V[i] = weight(r, hw);
                T[i + 1] = hw;
            } else if (C) {
                V[i] = weight(r, G);
                T[i + 1] = G;
            }
        } else if (W) {
            T[i + 1] = hw;
            V[i] = weight(r, hw);
        }
        g = h;
    }

    double sum = 0.0;
    for (int k = 1; k <= n + 1; ++k) {
        // Segments that hold a level had their top moved down to it and pass; those wholly above
        // are dropped.
        if (T[k] >= hw - kEps && (!cut || T[k] >= G - kEps)) {
            // FL 0.8 from 2 m to 4 m without shift has end values 1.8 and 1.6, so the segment
            // gives 1.7 * 2 = 3.4.
            S[k] = RoundToPitch((V[k - 1] + V[k]) / 2.0 * (B[k] - T[k]) + 1e-13, 0.001);
            sum += S[k];
        }
    }
    liquid->PL() = RoundToPitch(sum, 0.001);

    int first = -1;
    for (int i = 0; i < n; ++i) {
        tagBORING& row = *boring.GetAt(i);
        if (Z[i + 1])
            row.PLi[s] = 0.0;
        else if (V[i + 1] != 0.0)
            row.PLi[s] = V[i + 1];
        if (first < 0 && Given(row.PLi[s]))
            first = i;
        // Z[i] belongs to the row above. A zero increment is written when both ends are zero, or
        // when the first row with a value is itself zero.
        if ((Z[i] && Z[i + 1]) || (i == first && Z[i + 1]))
            row.PLinc[s] = 0.0;
        else if (S[i + 1] != 0.0)
            row.PLinc[s] = S[i + 1];
        else if (i > 0 && Given(boring.GetAt(i - 1)->PLi[s]))
            row.PLinc[s] = 0.0;
    }
}

// Rectangle method: the weighted value at the row's own depth applies to the whole stretch up to
// the previous row. Rows with a judge other than 1 add nothing.
void CPrmAnapack::calcPL1(int s)
{
    CPrmBoring& boring = m_pPlan->boring();
    CPrmLiquid* liquid = pLiquid(s);
    if (liquid == nullptr)
        return;
    const double L = plLimit();
    const double c = plShift();
    const double G = -Offset();
    const double hw = m_pPlan->hw();
    double p = 0.0;
    double sum = 0.0;
    for (int i = 0; i < boring.GetSize(); ++i) {
        tagBORING& row = *boring.GetAt(i);
        const bool beyond = IsGreater(row.depth, L, kEps);
        const double e = beyond ? L : row.depth;
        const CPrmLiqRes* r = liquid->GetAt(i);
        if (r != nullptr && r->judge == 2) {
            row.PLi[s] = 0.0;
            row.PLinc[s] = 0.0;
        } else if (r != nullptr && r->judge == 1) {
            double t = p;
            // Each test starts from the t left by the one before, so the top can only move down
            // and ends at the deepest level inside the stretch.
            if (p <= hw + kEps && hw < e - kEps)
                t = hw;
            if (t <= -c + kEps && -c < e - kEps)
                t = -c;
            if (t <= G + kEps && G < e - kEps)
                t = G;
            // A row above FL 1 (under a raised FL limit) adds nothing.
            const double f = Liquefies(r) ? RoundToPitch((1.0 - r->FL) * (10.0 - 0.5 * (e + c)) + 1e-13, 0.001) : 0.0;
            row.PLi[s] = f;
            // With p = 1, water at 1.5, a row at 2, FL 0.8 and no shift, f is 1.8 and the
            // increment 0.5 * 1.8 = 0.9.
            row.PLinc[s] = RoundToPitch((e - t) * f + 1e-13, 0.001);
            sum += row.PLinc[s];
            // The weight at the limit is 0, so the sum has gained nothing; the row is just shown
            // as blank.
            if (beyond) {
                row.PLi[s] = BLANK_DOUBLE;
                row.PLinc[s] = BLANK_DOUBLE;
            }
        }
        // Moves on past unjudged rows too, so a judged row never takes over their thickness.
        p = e;
    }
    liquid->PL() = RoundToPitch(sum, 0.001);
}

// Lets the FL result table split the planned ground and copies the thickness of its boring rows
// back. calcRangeAveFL weights by these values, so this must run before any layer average.
void CPrmAnapack::calcWi()
{
    CPrmBoring& boring = m_pPlan->boring();
    CPrmResultFL table;
    table.SetData(&boring, &m_pPlan->soil(), m_pPlan->hw(), m_pPlan->bSoft() ? m_pPlan->depthSoft() : BLANK_DOUBLE,
        m_nModel, m_bInspectSurface, Offset());
    table.CalcAllDepth();
    for (int i = 0; i < table.GetSizeAllDepth(); ++i) {
        const tagRESFL* e = table.GetAtAllDepth(i);
        if (e->kind != tagRESFL::kindBoring)
            continue;
        const int row = boring.IndexFromDepth(e->depth);
        if (row >= 0)
            boring.GetAt(row)->thickness = e->thickness;
    }
}

// aveFL is indexed by the position in the slot list, unlike PLi, which is indexed by the slot
// itself.
void CPrmAnapack::calcAveFL(CCoreCommon* common, CData*)
{
    if (common == nullptr)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    calcWi();
    int slotList[3];
    const int n = GetSlots(quake.type, slotList);
    CPrmSoil& soil = m_pPlan->soil();
    for (int k = 0; k < n; ++k) {
        if (!quake.bQuake[slotList[k]])
            continue;
        for (int j = 0; j < soil.GetSize(); ++j) {
            if (!Given(soil.GetAt(j)->depth))
                continue;
            const double v = calcFLSoil(j, quake.type, slotList[k]);
            // With m_bInpFl set, aveFL stays as it is, though calcFLSoil has already renewed aveRL
            // and sumThick.
            if (!m_bInpFl)
                soil.GetAt(j)->aveFL[k] = v;
        }
    }
}

double CPrmAnapack::calcFLSoil(int j, int type, int slot)
{
    if (pLiquid(slot) == nullptr)
        return BLANK_DOUBLE;
    CPrmSoil& soil = m_pPlan->soil();
    tagSOIL& layer = *soil.GetAt(j);
    const double bottom = layer.depth - Offset();
    // The layer starts at the bottom of the nearest layer above that has a depth, or at 0 if there
    // is none.
    double top = 0.0;
    for (int k = j - 1; k >= 0; --k)
        if (Given(soil.GetAt(k)->depth)) {
            top = soil.GetAt(k)->depth - Offset();
            break;
        }
    double fl = BLANK_DOUBLE;
    return calcRangeAveFL(top, bottom, type, slot, fl, layer.aveRL, layer.sumThick) ? fl : BLANK_DOUBLE;
}

bool CPrmAnapack::CalcRangeAveFL(double top, double bottom, int type, int slot, double& aveFL, double& aveRL)
{
    double sum = BLANK_DOUBLE;
    return calcRangeAveFL(top, bottom, type, slot, aveFL, aveRL, sum);
}

bool CPrmAnapack::calcRangeAveFL(
    double top, double bottom, int type, int slot, double& aveFL, double& aveRL, double& sum)
{
    // Blanked first, so every false return leaves all three outputs blank.
    aveFL = aveRL = sum = BLANK_DOUBLE;
    const CPrmLiquid* liquid = pLiquid(slot);
    if (liquid == nullptr)
        return false;
    CPrmBoring& boring = m_pPlan->boring();
    int first = -1, last = -1;
    for (int i = 0; i < boring.GetSize(); ++i) {
        const double z = boring.GetAt(i)->depth;
        if (!Given(z))
            continue;
        // The break relies on rows sorted by depth. The range excludes its top and includes its
        // bottom, so a row on a boundary counts for the upper layer alone.
        if (IsGreater(z, bottom, kEps))
            break;
        if (IsGreater(z, top, kEps)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;
    double sumFL = 0.0, sumRL = 0.0, weight = 0.0;
    for (int i = first; i <= last; ++i) {
        tagBORING& row = *boring.GetAt(i);
        if (!Given(row.depth) || !Given(row.thickness))
            continue;
        const CPrmLiqRes* r = liquid->GetAt(i);
        if (r != nullptr && Given(r->FL) && (Given(r->RL) || IsArch(type))) {
            sumFL += r->FL * row.thickness;
            weight += row.thickness;
            if (!IsArch(type))
                sumRL += r->RL * row.thickness;
        } else {
            row.thickness = BLANK_DOUBLE;
        }
    }
    // Also guards the division below.
    if (weight <= 0)
        return false;
    sum = RoundToPitch(weight, 0.001);
    // FL 0.8 over 1.0 m and 1.1 over 0.5 m give 1.35 / 1.5 = 0.9.
    aveFL = RoundToPitch(sumFL / sum, 0.001);
    if (!IsArch(type))
        aveRL = RoundToPitch(sumRL / sum, 0.001);
    return true;
}

void CPrmAnapack::CalcDE(CCoreCommon* common, CData* data) { calcDE(common, data); }

void CPrmAnapack::calcDE(CCoreCommon* common, CData* data)
{
    if (common == nullptr || data == nullptr)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    CDataRef* ref = data->GetDataRef(quake.type);
    if (ref == nullptr)
        return;
    const double shift = plShift();
    CPrmBoring& boring = m_pPlan->boring();
    CPrmSoil& soil = m_pPlan->soil();
    const double soft = m_pPlan->bSoft() ? m_pPlan->depthSoft() : BLANK_DOUBLE;
    for (int s = 0; s < QUAKE_SLOT_COUNT; ++s) {
        CPrmResultDE* de = pResDE(s);
        if (de == nullptr || !quake.bQuake[s])
            continue;
        CPrmLiquid* liquid = pLiquid(s);
        // The step on the liquid's rows comes before the layer averages, which are handed the same
        // liquid.
        if (liquid != nullptr)
            liquid->CalcDE(ref, &boring, &soil, s, shift);
        de->SetData(liquid, &boring, &soil, m_pPlan->hw(), soft, m_nModel, m_bInspectSurface, Offset());
        de->CalcAveSoilDE(ref, s);
    }
}
