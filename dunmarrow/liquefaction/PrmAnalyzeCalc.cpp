// Soil values, seismic coefficients and stresses of one ground alone (the
// surveyed ground of a judgement run).
#include "liquefaction/PrmAnalyze.h"

#include "geometry/Tolerance.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/CoreCommon.h"

namespace {

bool Given(double v) { return IsValidValue(v); }

} // namespace

// With all == 0 the N and Vsi entered by hand stay, since they are input and CalcSoil would not
// work them out again. A nonzero all blanks them too.
void CPrmAnalyze::ClearSoil(int all)
{
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        tagSOIL& l = *m_soil.GetAt(i);
        l.H = BLANK_DOUBLE;
        l.gmt2d = BLANK_DOUBLE;
        if (!(m_bInpN && all == 0))
            l.aveN = BLANK_DOUBLE;
        if (!(m_bInpVsi && all == 0))
            l.Vsi = BLANK_DOUBLE;
    }
    m_bCalcSoil = 0;
}

// Unlinks the boring rows from their layers as well, and ends in ClearDE so that no DE result
// outlives the liquefaction results.
void CPrmAnalyze::ClearLiquid()
{
    for (int i = 0; i < m_boring.GetSize(); ++i)
        m_boring.GetAt(i)->soilIndex = -1;
    for (const auto& liquid : m_pLiquid)
        if (liquid)
            liquid->Clear();
    m_bCalcLiquid = 0;
    ClearDE();
}

void CPrmAnalyze::ClearDE()
{
    for (const auto& de : m_pResDE)
        if (de)
            de->Clear();
    m_bCalcDE = 0;
}

// The order of the steps matters: Vsi is derived from the average N, CalcTG needs H and Vsi, and
// CalcKhg reads the ground class that CalcTG may have just judged.
void CPrmAnalyze::CalcSoil(CCoreCommon* common, CData* data)
{
    if (common == nullptr || !common->IsCalcCommon() || data == nullptr || m_soil.GetSize() == 0)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    if (!m_bInpN)
        CalcAveN();
    m_soil.CalcH();
    CDataRef* ref = data->GetDataRef(quake.type);
    if (!m_bInpVsi)
        CalcVsi(ref);
    m_soil.CalcGmt2d(quake.gmw);
    CalcTG(ref);
    CalcKhg(quake, ref);
    m_bCalcSoil = 1;
}

void CPrmAnalyze::CalcLiquid(CCoreCommon* common, CData* data)
{
    if (common == nullptr || !common->IsCalcCommon() || data == nullptr || m_soil.GetSize() == 0
        || m_boring.GetSize() == 0)
        return;
    const CPrmQuake& quake = common->m_PrmQuake;
    CDataRef* ref = data->GetDataRef(quake.type);
    // Type 4 gets neither coefficients nor stresses here, yet the ground is still marked as
    // calculated.
    if (quake.type != 4 && ref != nullptr) {
        CalcKhg(quake, ref);
        CalcSgmv(quake, ref);
    }
    m_bCalcLiquid = 1;
}

void CPrmAnalyze::CalcSgmv(const CPrmQuake& quake, const CDataRef* ref)
{
    int slotList[3];
    const int n = CPrmAnapack::GetSlots(quake.type, slotList);
    for (int k = 0; k < n; ++k)
        if (quake.bQuake[slotList[k]])
            CalcSgmv(ref, slotList[k]);
}

// The bottom of one layer is the top of the next, starting from the surface: bottoms at 2.0 and
// 5.5 give the ranges 0 to 2.0 and 2.0 to 5.5.
void CPrmAnalyze::CalcAveN()
{
    double prev = 0.0;
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        tagSOIL& l = *m_soil.GetAt(i);
        l.aveN = Given(l.depth) ? m_boring.GetAveN(prev, l.depth) : BLANK_DOUBLE;
        prev = l.depth;
    }
}

void CPrmAnalyze::CalcVsi(CDataRef* ref)
{
    if (ref == nullptr)
        return;
    const int type = ref->ClassType();
    // Vsi belongs to the layer and not to a quake level, so one slot answers for the ground. It
    // has to be a slot the type uses: type 0 has only slots 2 and 3.
    const int slot = (type == 0 || (type >= 5 && type <= 8)) ? 2 : 0;
    CPrmLiquid* liquid = pLiquid(slot);
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        tagSOIL& l = *m_soil.GetAt(i);
        l.Vsi = liquid != nullptr ? liquid->CalcVsi(ref, l.age, l.soilType, l.aveN) : BLANK_DOUBLE;
    }
}

// H 3.0 with Vsi 140 gives 0.0214286, stored as 0.02143. A zero velocity ends as blank instead of
// being divided by.
void CPrmAnalyze::SetHVs(tagSOIL& layer, double base)
{
    // Only layers above the base ground with a velocity count.
    if (IsGreater(layer.depth, base, kEps) || !Given(layer.H) || !Given(layer.Vsi) || layer.Vsi == 0.0)
        layer.HVs = BLANK_DOUBLE;
    else
        layer.HVs = RoundToPitch(layer.H / layer.Vsi, 0.00001);
}

// TG is four times the sum of H / Vsi down to the base ground: 0.02143 + 0.03000 gives 0.20572,
// rounded to 0.206. One layer in that range without a value blanks TG, because a partial sum would
// come out too short.
void CPrmAnalyze::CalcTG(CDataRef* ref)
{
    const double b = GetBaseGround(false);
    double sum = 0.0;
    bool blank = false;
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        tagSOIL& l = *m_soil.GetAt(i);
        SetHVs(l, b);
        // The same test with the same tolerance as in SetHVs, so a layer that is blank only
        // because it lies below the base does not blank TG.
        if (!IsGreater(l.depth, b, kEps)) {
            if (!Given(l.HVs))
                blank = true;
            else
                sum += l.HVs;
        }
    }
    m_dTG = blank ? BLANK_DOUBLE : RoundToPitch(4.0 * sum, 0.001);
    if (!m_bInpGround && ref != nullptr)
        m_nGround = ref->JudgeGround(m_dTG);
}

void CPrmAnalyze::CalcKhg(const CPrmQuake& quake, CDataRef* ref)
{
    // Without reference data the coefficients keep their previous values.
    if (ref == nullptr)
        return;
    const int type = ref->ClassType();
    if (type == 3 || type == 9)
        CalcKhgArch(quake);
    else if (type >= 5 && type <= 8)
        CalcKhgRoadH24(quake, ref);
    else
        CalcKhgOld(quake, ref);
}

void CPrmAnalyze::CalcKhgOld(const CPrmQuake& quake, CDataRef* ref)
{
    const int type = ref->ClassType();
    const tagTYPEAREA area = ref->GetTypeArea(quake.area);
    tagTYPEGROUND ground = ref->GetTypeGround(m_nGround);
    // The water-supply standard keeps its ground coefficients with the
    // earthquake conditions.
    if (type == 2 && m_nGround >= 0 && m_nGround < 3)
        ground = quake.typeGround[m_nGround];
    // An area coefficient entered with the earthquake conditions takes precedence over the one
    // from the reference table.
    const double cz = quake.bInpArea ? quake.areaValue : area.dValue;
    int slotList[3];
    const int n = CPrmAnapack::GetSlots(type, slotList);
    for (int k = 0; k < n; ++k) {
        // The ground values are stored by position and the results by slot: for type 0, dValue[0]
        // goes to slot 2 and dValue[1] to slot 3.
        setKhg(slotList[k], ground.dValue[k], cz);
    }
}

// A value entered by hand is kept, but it is still passed on to the slot's CPrmLiquid, so both
// places agree. An entered Khg0 also feeds the product below unless Khg itself is entered.
void CPrmAnalyze::setKhg(int s, double khg0, double cz)
{
    CPrmLiquid* liquid = pLiquid(s);
    if (!m_bInpKhg0)
        m_dKhg0[s] = khg0;
    if (liquid)
        liquid->Khg0() = m_dKhg0[s];
    // The 1e-13 stops a product that floating point leaves just under a half step from rounding
    // down: 0.85 * 0.30 = 0.255 becomes 0.26.
    if (!m_bInpKhg)
        m_dKhg[s] = Given(m_dKhg0[s]) && Given(cz) ? RoundToPitch(cz * m_dKhg0[s] + 1e-13, 0.01) : BLANK_DOUBLE;
    if (liquid)
        liquid->Khg() = m_dKhg[s];
}

void CPrmAnalyze::CalcKhgRoadH24(const CPrmQuake& quake, CDataRef* ref)
{
    const tagTYPEAREAH24 area = ref->GetTypeAreaH24(quake.areaH24);
    const tagTYPEGROUND ground = ref->GetTypeGround(m_nGround);
    const int slotList[3] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        // Here the area coefficient differs by level too, so the k-th ground value is multiplied
        // by the k-th area value.
        setKhg(slotList[k], ground.dValue[k], quake.bInpAreaH24 ? quake.typeAreaH24.dValue[k] : area.dValue[k]);
    }
}

// These types work from a peak value per slot, so neither Khg0 nor Khg is touched.
void CPrmAnalyze::CalcKhgArch(const CPrmQuake& quake)
{
    for (int s = 0; s < 2; ++s) {
        if (!m_bInpAmax)
            m_dAmax[s] = quake.Amax[s];
        if (CPrmLiquid* liquid = pLiquid(s))
            liquid->Amax() = m_dAmax[s];
    }
}

// The chosen layer wins if its index is in range and its depth is given. Otherwise strict returns
// blank, and non-strict falls back to the last layer that has a depth.
double CPrmAnalyze::GetBaseGroundOffset(bool strict) const
{
    const int n = m_soil.GetSize();
    if (n == 0)
        return BLANK_DOUBLE;
    double fallback = BLANK_DOUBLE;
    for (int i = n - 1; i >= 0; --i)
        if (Given(m_soil.GetAt(i)->depth)) {
            fallback = m_soil.GetAt(i)->depth;
            break;
        }
    const bool chosen = m_nBaseGroundID >= 0 && m_nBaseGroundID < n && Given(m_soil.GetAt(m_nBaseGroundID)->depth);
    if (chosen)
        return m_soil.GetAt(m_nBaseGroundID)->depth;
    return strict ? BLANK_DOUBLE : fallback;
}

double CPrmAnalyze::GetBaseGround(bool strict) const
{
    const double d = GetBaseGroundOffset(strict);
    // The blank test comes first because subtracting from the blank marker would yield a number
    // that no longer reads as blank.
    return Given(d) ? d - m_soil.Offset() : BLANK_DOUBLE;
}

double CPrmAnalyze::GetMaxPL() const
{
    double best = BLANK_DOUBLE;
    // The first given PL replaces the blank, later ones only if larger. The result stays blank
    // when no slot has a PL.
    for (const auto& liquid : m_pLiquid)
        if (liquid && Given(liquid->PL()) && (!Given(best) || liquid->PL() > best))
            best = liquid->PL();
    return best;
}
