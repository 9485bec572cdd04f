#include "geometry/ArcEnd.h"
#include "geometry/ArcWindow.h"
#include "geometry/CompoundLine.h"
#include "stability/BlockIndex.h"
#include "stability/CalcBase.h"
#include "stability/PrmResult.h"
#include "stability/SliceList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

bool CCalcFellenius::IsLiquid() const
{
    const tagCALCPATTERN* pattern = pResult->prmCalc.GetPattern(0, pList->nPattern);
    if (pList->nCase == 0)
        return pattern->nCase0 == 1 && pList->nSide == 0 && pList->nPattern == 0;
    return pattern->nCase1 == 2 || pattern->nCase1 == 3;
}

void CCalcFellenius::CalcFs()
{
    if (!pResult || !pList || !pLine)
        return;
    CreateSliceObject();
    SetSliceParam();
    if (pList->nCase == 0)
        CalcFsNormal();
    else
        CalcFsQuake();
    pList->CalcTotalSlice(bTotalsOnly);
    if (!bTotalsOnly)
        SetSliceRange();
}

const CCalcFellenius::ArcPart& CCalcFellenius::GetArcPart(int slice, double xL, double xR)
{
    if (slice >= int(m_arcParts.size()))
        m_arcParts.resize(
            size_t(slice) + 1, ArcPart {nullptr, BLANK_DOUBLE, BLANK_DOUBLE, 0, CDPointM(), BLANK_DOUBLE});
    ArcPart& part = m_arcParts[size_t(slice)];
    if (part.line != pLine || part.xL != xL || part.xR != xR) {
        part.line = pLine;
        part.xL = xL;
        part.xR = xR;
        part.slipMiddle = BLANK_DOUBLE;
        pLine->GetArcMeasures(xL, xR, nullptr, &part.area, &part.centroid);
    }
    return part;
}

namespace {

// A part's height rounded again as the totals take it. Rounding to the
// thousandths gives back the same bits for a value it gave, whatever the
// mode, while the step stays far within the 1e-10 the rules add: a few
// hundred thousand metres; beyond that it is rounded anew.
double FelleniusRoundedAgain(const CRounding& r, double h) { return std::fabs(h) < 1e4 ? h : r.Round(h, 181); }

// A profile's levels and water as GetKey, GetValue and IsWater read them,
// held apart from the profile: writing a slice's parts then cannot change
// them, so they stay at hand instead of being read again for every part.
struct FelleniusLevels
{
    const CSliceHeight::Level* v;
    int n;
    double soak;

    explicit FelleniusLevels(const CSliceHeight& h)
        : v(h.GetLevels())
        , n(h.GetSize())
        , soak(h.soak)
    {
    }
    int Key(int i) const { return unsigned(i) < unsigned(n) ? v[i].key : CSliceHeight::kEmpty; }
    double Value(int i) const { return unsigned(i) < unsigned(n) ? v[i].value : BLANK_DOUBLE; }
};

// CSliceHeight::IsWater of a profile, with its water level's margin added
// once for the slice; where the slice is dry (its middle has no water
// level), no y lies under water at any of its profiles.
struct FelleniusWater
{
    double limit;

    FelleniusWater(const FelleniusLevels& l, bool wet)
        : limit(wet && IsValidValue(l.soak) ? l.soak + 1e-13 : -std::numeric_limits<double>::infinity())
    {
    }
    // Without a water level, no y (nor a NaN) lies below the limit.
    bool Is(double y) const { return y < limit; }
};

// CSlice's sums of its parts' W (CalcDetailTotal) and of its centroid's x
// (CalcCenterBalance), part by part in the parts' order.
struct FelleniusWeightSums
{
    double w = 0, centerW = 0, centerX = 0;

    void Add(const CSliceDetail& d)
    {
        w += d.W;
        if (d.W == 0)
            return;
        centerW += d.W;
        centerX += d.W * d.center.x;
    }
    double CenterX(double xL, double xR) const { return std::fabs(centerW) < 1e-9 ? (xL + xR) / 2 : centerX / centerW; }
};

// IsSameStructure of each end with the middle, in one walk of the levels
// where both ends have the middle's count of them: a difference at either
// end is rare, so the keys are compared to the end without a branch.
void FelleniusSameEnds(const CSliceHeight& m, const CSliceHeight& l, const CSliceHeight& r, bool& sameL, bool& sameR)
{
    const int n = m.GetSize();
    if (l.GetSize() != n || r.GetSize() != n) {
        sameL = l.IsSameStructure(&m);
        sameR = r.IsSameStructure(&m);
        return;
    }
    const CSliceHeight::Level *vm = m.GetLevels(), *vl = l.GetLevels(), *vr = r.GetLevels();
    int dl = 0, dr = 0, i = 0;
    for (; i + 1 < n; i += 2) {
        const int k0 = vm[i].key, k1 = vm[i + 1].key;
        dl |= (vl[i].key ^ k0) | (vl[i + 1].key ^ k1);
        dr |= (vr[i].key ^ k0) | (vr[i + 1].key ^ k1);
    }
    if (i < n) {
        dl |= vl[i].key ^ vm[i].key;
        dr |= vr[i].key ^ vm[i].key;
    }
    sameL = dl == 0;
    sameR = dr == 0;
}

constexpr int kFelleniusShared = 32;

// The rounded heights of the layers at the right end of the last slice, by
// level, handed to the next slice when its left end is the same profile.
class FelleniusSharedHeights
{
public:
    // Rounds by the rule of a part's height.
    explicit FelleniusSharedHeights(const CRoundingRule& round)
        : m_round(round)
    {
    }
    // The ends of the slice about to be made.
    void Next(const CSliceHeight* left, const CSliceHeight* right)
    {
        const bool same = left == m_right && left != nullptr;
        m_leftMask = same ? m_rightMask : 0;
        m_left = m_heights[m_rightSide];
        m_rightSide ^= 1;
        m_rightRow = m_heights[m_rightSide];
        m_rightMask = 0;
        m_right = right;
    }
    // The rounded height of level h at the left end, whose top less bottom is dh.
    double Left(int h, double dh) const
    {
        if (unsigned(h) < unsigned(kFelleniusShared) && (m_leftMask >> h & 1u))
            return m_left[h];
        return m_round(dh);
    }
    // The same at the right end, kept for the next slice.
    double Right(int k, double dh)
    {
        const double v = m_round(dh);
        if (unsigned(k) < unsigned(kFelleniusShared)) {
            m_rightRow[k] = v;
            m_rightMask |= 1u << k;
        }
        return v;
    }

private:
    // A copy: the parts' stores then cannot be taken to change the rule.
    const CRoundingRule m_round;
    const CSliceHeight* m_right = nullptr;
    uint32_t m_leftMask = 0, m_rightMask = 0;
    int m_rightSide = 0;
    const double* m_left = nullptr;
    double* m_rightRow = nullptr;
    double m_heights[2][kFelleniusShared];
};

// The parts' tops and bottoms at x as CSliceDetail::GetAltitude finds them
// between a slice's ends x1 and x2: the share of the way to x is one for all
// the parts of the slice, so it is divided out once.
class FelleniusAltitudes
{
public:
    FelleniusAltitudes(double x1, double x2, double x)
        : m_x1(x1)
        , m_x2(x2)
        , m_x(x)
        , m_endsSet(IsValidValue(x1) && IsValidValue(x2))
        , m_between(!IsZero(x2 - x1, 1e-13) && IsValidValue(x))
        , m_share((x - x1) / (x2 - x1))
    {
    }
    double Of(const CSliceDetail& d, bool top) const
    {
        const double y1 = top ? d.topL : d.bottomL;
        const double y2 = top ? d.topR : d.bottomR;
        if (!(m_endsSet && IsSet(y1) && IsSet(y2)))
            return d.GetAltitude(m_x1, m_x2, m_x, top);
        if (!m_between)
            return BLANK_DOUBLE;
        return (y2 - y1) * m_share + y1;
    }

private:
    // IsValidValue by the bits: the blank is one finite value with one
    // pattern, so the test needs no care for a NaN.
    static bool IsSet(double y) { return std::bit_cast<uint64_t>(y) != std::bit_cast<uint64_t>(BLANK_DOUBLE); }
    double m_x1, m_x2, m_x;
    bool m_endsSet, m_between;
    double m_share;
};

} // namespace

void CCalcFellenius::CreateSliceObject()
{
    m_arcParts.clear();
    const CDanmenTikei& t = pResult->tikei;
    const CRounding& r = pResult->rounding;
    CSliceList& list = *pList;
    const CDPolyString* soak = list.soakLine;
    // A search reads neither a slice's heights of soil and water, nor its
    // ground, water level and base level, nor its centroid's height (nor so
    // an arc part's): they are left unmade.
    const bool totalsOnly = bTotalsOnly;
    // An overhanging ground is taken at its highest.
    const bool overhang = !totalsOnly && t.ground.IsOverHang();
    auto groundOf = [&](const CSliceHeight* P) { return overhang ? P->top : P->ground; };
    const int n = list.heights.GetSize();
    // The profiles in place: nothing below changes the list's profiles (a
    // fresh profile is made apart from them), so they are read without
    // their array's test of the index.
    const auto heightAt = list.heights.begin();
    const auto middleAt = list.heightsMiddle.begin();
    const int middles = list.heightsMiddle.GetSize();
    // Profiles just inside a slice's ends, made afresh where an end's own
    // differs from the middle's (CreateAltitude starts each anew).
    CSliceHeight freshL, freshR;
    // Their slip line's height as the list's profiles take theirs.
    const CArcWindow arcWindow(*pLine);
    // A layer's height at a profile, rounded, as the slice on its left found
    // it for its right end: the slice on its right takes it for its left end
    // from the same levels, so it is rounded once (levels below
    // kFelleniusShared only).
    const CRoundingRule roundWidth(r, 141), roundLength(r, 221), roundHeight(r, 181);
    FelleniusSharedHeights shared(roundHeight);
    // The slices go from left to right: each shares an end of its arc with the next.
    CArcPieces arcPieces(*pLine);
    arcPieces.SetCentroidYLeftOut(totalsOnly);
    // The slices the list holds, the previous line's left there, are made
    // anew in their places; more come from its kept ones, and those left
    // over go back to them.
    auto keepingParts = [](CSlice& s) { s.InitKeepingParts(); };
    const int held = list.slices.GetSize();
    list.slices.Reserve(n - 1);
    int made = 0;
    m_arcParts.reserve(size_t(std::max(n - 1, 0)));
    for (int g = 0; g + 1 < n; ++g) {
        const CSliceHeight* M = g < middles ? middleAt[g].get() : nullptr;
        if (!M || !M->bValid)
            continue;
        // The list's profiles at the ends give the slice's ground, slip line
        // and water there, whichever profiles its parts are made from.
        const CSliceHeight* const EL = heightAt[g].get();
        const CSliceHeight* const ER = heightAt[g + 1].get();
        const CSliceHeight* PL = EL;
        const CSliceHeight* PR = ER;
        const double xL = PL->x, xR = PR->x;
        bool sameL, sameR;
        FelleniusSameEnds(*M, *PL, *PR, sameL, sameR);
        if (!sameL && !PL->IsHeightZero()) {
            pResult->CreateAltitude(xL + 1e-6, arcWindow.Lower(xL + 1e-6), &list, pLine, &freshL);
            PL = &freshL;
        }
        if (!sameR && !PR->IsHeightZero()) {
            pResult->CreateAltitude(xR - 1e-6, arcWindow.Lower(xR - 1e-6), &list, pLine, &freshR);
            PR = &freshR;
        }
        shared.Next(PL, PR);
        // Made in its place in the list, not copied there, over the parts of
        // the slice kept there from the circle before, renewed below.
        CSlice* renewed = nullptr;
        if (made < held) {
            renewed = list.slices.GetAt(made);
            if (!renewed) [[unlikely]] {
                // An empty slot is filled at once, with the others.
                list.slices.Renew(held, keepingParts);
                renewed = list.slices.GetAt(made);
            }
            renewed->InitKeepingParts();
        }
        CSlice& slice = renewed ? *renewed : *list.slices.AddKept(keepingParts);
        ++made;
        CSlicePosition& pos = slice.pos;
        pos.xL = xL;
        pos.xR = xR;
        pos.slipL = EL->bottom;
        pos.slipR = ER->bottom;
        if (!totalsOnly) {
            pos.groundL = groundOf(EL);
            pos.groundR = groundOf(ER);
            pos.groundM = groundOf(M);
            pos.soakL = soak ? EL->soak : BLANK_DOUBLE;
            pos.soakR = soak ? ER->soak : BLANK_DOUBLE;
            pos.baseLevel = M->baseLevel;
        }
        slice.b = roundWidth(xR - xL);
        double length = 0;
        // The middle profile's bottom is the slip line's lower y at the
        // middle x, (xL + xR) / 2 as the slice's own.
        ArcPart part {pLine, xL, xR, 0, CDPointM(), M->bottom};
        arcPieces.Measures(xL, xR, pos.slipL, pos.slipR, &length, &part.area, &part.centroid);
        m_arcParts.push_back(part); // one part a slice, in the slices' order
        slice.l = roundLength(length);

        int h = 0, k = 0;
        const FelleniusLevels lm(*M), ll(*PL), lr(*PR);
        const int count = lm.n;
        const bool lastOnArc = arcPieces.LastOnArc();
        // The water tests of the three profiles, each with its own level.
        const bool water = IsValidValue(M->soak);
        const FelleniusWater wm(lm, water), wl(ll, water), wr(lr, water);
        // GetBlock of the middle profile's level, whose key the loop holds.
        const CSpBlockArray* blocks = M->pBlocks;
        const int blockCount = blocks ? blocks->GetSize() : 0;
        // The blocks in place: a key below blockCount needs no test of its own.
        const auto blockAt = blockCount > 0 ? blocks->begin() : decltype(blocks->begin()) {};
        double hl = 0, hr = 0;
        // A part for each layer of the middle profile, and one for the arc.
        slice.details.Reserve(count);
        CSliceDetailArray::Renewal parts(slice.details);
        const double slipL = pos.slipL, slipR = pos.slipR;
        // The last part made and the middle's level it lies on: the arc's
        // part follows the one of the last layer above the slip line.
        const CSliceDetail* last = nullptr;
        int lastJ = -1;
        // A part of the layer of the middle's level j, lying on the left
        // end's level h when onLeft and on the right end's level k when
        // onRight (at least one of them), with the arc's part below the last.
        auto addPart
            = [&](int j, const CSpBlock* block, bool mid, bool onLeft, bool onRight) __attribute__((always_inline))
        {
            // Made in its place in the slice, not copied there.
            CSliceDetail& d = *parts.NextSided();
            d.block = block;
            d.bWater = mid ? 1 : 0;
            // A side the part lies on has its level h (or k) in the profile.
            if (onLeft) {
                d.topL = ll.v[h].value;
                d.bottomL = ll.Value(h + 1);
                d.hL = shared.Left(h, d.topL - d.bottomL);
            } else {
                d.topL = d.bottomL = ll.Value(h);
                d.hL = roundHeight(d.topL - d.bottomL);
            }
            if (onRight) {
                d.topR = lr.v[k].value;
                d.bottomR = lr.Value(k + 1);
                d.hR = shared.Right(k, d.topR - d.bottomR);
            } else {
                d.topR = d.bottomR = lr.Value(k);
                d.hR = roundHeight(d.topR - d.bottomR);
            }
            if (!totalsOnly) {
                hl += FelleniusRoundedAgain(r, d.hL);
                hr += FelleniusRoundedAgain(r, d.hR);
            }
            if (onLeft)
                ++h;
            if (onRight)
                ++k;
            last = &d;
            lastJ = j;
        };
        auto blockOf = [&](int id) { return id >= 0 && id < blockCount ? blockAt[id].get() : nullptr; };
        int j = 0;
        // With the ends' keys those of the middle, level by level, the walk
        // below meets each layer at the middle's own level on both ends (and
        // the ends have the middle's count of levels), as long as both ends
        // take each part: that is taken at once, until the water parts them.
        if (sameL && sameR) {
            for (; j + 1 < count; ++j) {
                const int id = lm.v[j].key;
                if (id == CSliceHeight::kEmpty)
                    continue;
                const double topL = ll.v[j].value, topR = lr.v[j].value;
                if (wl.Is(topL) != wr.Is(topR))
                    break;
                // addPart on both ends at level j, whose next level lies
                // within both ends' levels as within the middle's.
                CSliceDetail& d = *parts.NextSided();
                d.block = blockOf(id);
                d.bWater = wm.Is(lm.v[j].value) ? 1 : 0;
                d.topL = topL;
                d.bottomL = ll.v[j + 1].value;
                d.hL = shared.Left(j, topL - d.bottomL);
                d.topR = topR;
                d.bottomR = lr.v[j + 1].value;
                d.hR = shared.Right(j, topR - d.bottomR);
                if (!totalsOnly) {
                    hl += FelleniusRoundedAgain(r, d.hL);
                    hr += FelleniusRoundedAgain(r, d.hR);
                }
                last = &d;
                lastJ = j;
            }
            // The walk meets the middle's level j on both ends: its key is
            // the middle's, which is not kEmpty.
            h = k = j;
        }
        for (; j + 1 < count; ++j) {
            const int id = lm.v[j].key;
            if (id == CSliceHeight::kEmpty)
                continue;
            while (h < ll.n && ll.v[h].key == CSliceHeight::kEmpty)
                ++h;
            while (k < lr.n && lr.v[k].key == CSliceHeight::kEmpty)
                ++k;
            const bool hasLeft = h < ll.n, hasRight = k < lr.n;
            bool onLeft = hasLeft && ll.v[h].key == id, onRight = hasRight && lr.v[k].key == id;
            if (!onLeft && !onRight)
                continue;
            const bool mid = wm.Is(lm.v[j].value);
            const bool left = wl.Is(hasLeft ? ll.v[h].value : PL->bottom);
            const bool right = wr.Is(hasRight ? lr.v[k].value : PR->bottom);
            // A part on both ends with water at one end only lies on that
            // end's other side alone.
            if (onLeft && onRight && left != right) {
                onLeft = !left;
                onRight = !right;
            }
            addPart(j, blockOf(id), mid, onLeft, onRight);
        }
        if (last && lastJ == count - 2 && lastOnArc) {
            // The part above it as made, in its first state but for the
            // block and the water, which are all it gives the arc. Its
            // heights are 0 and add nothing to the sums, which start from
            // +0 and so are never -0.
            CSliceDetail& arc = *parts.NextSided();
            arc.block = last->block;
            arc.bWater = last->bWater;
            arc.hL = arc.hR = 0;
            arc.topL = arc.bottomL = slipL;
            arc.topR = arc.bottomR = slipR;
            arc.bArc = 1;
        }
        parts.Finish();
        if (totalsOnly)
            continue;
        if (IsValidValue(pos.soakL) && pos.soakL >= pos.slipL - 1e-9)
            pos.hwL = pos.soakL - pos.slipL;
        if (IsValidValue(pos.soakR) && pos.soakR >= pos.slipR - 1e-9)
            pos.hwR = pos.soakR - pos.slipR;
        pos.HL = hl;
        pos.HR = hr;
    }
    if (made < list.slices.GetSize())
        list.slices.Renew(made, keepingParts);
}

namespace {

// The rules SetSliceParam rounds by, in one form.
template <class Rule> struct FelleniusSliceRules
{
    Rule area, weight, water, thickness, x, stress;
};

} // namespace

void CCalcFellenius::SetSliceParam()
{
    const CRounding& r = pResult->rounding;
    const CRoundingRule area(r, 111), weight(r, 331), water(r, 311), thickness(r, 181), x(r, 993), stress(r, 292);
    // As a rule all of them round half up: the slices are then made without
    // the test of the mode on every value.
    if (area.HalfUp() && weight.HalfUp() && water.HalfUp() && thickness.HalfUp() && x.HalfUp() && stress.HalfUp()) {
        using H = CRoundingHalfUpRule;
        const FelleniusSliceRules<H> rules {H(area), H(weight), H(water), H(thickness), H(x), H(stress)};
        if (bTotalsOnly)
            SetSliceParamBy<true>(rules);
        else
            SetSliceParamBy<false>(rules);
    } else {
        const FelleniusSliceRules<CRoundingRule> rules {area, weight, water, thickness, x, stress};
        if (bTotalsOnly)
            SetSliceParamBy<true>(rules);
        else
            SetSliceParamBy<false>(rules);
    }
}

template <bool TotalsOnly, class Rules> void CCalcFellenius::SetSliceParamBy(const Rules& rules)
{
    const CDanmenTikei& t = pResult->tikei;
    const CRounding& r = pResult->rounding;
    // The loads' forces, rounded by one rule for every slice.
    const CRoundingRule roundLoad(r, 271);
    const CPrmCalc& calc = pResult->prmCalc;
    CSliceList& list = *pList;
    const double gw = calc.dGammaW;
    const tagCALCPATTERN* pattern = calc.GetPattern(0, list.nPattern);
    const bool liquid = IsLiquid();
    // The loads push the way the list's slip slides (on ends of one height
    // that of its side, where the line's own ends tell nothing).
    const bool rightUpper = list.bRightUpper != 0;
    // At hand: the parts' stores could otherwise be taken to change the case
    // and the rules.
    const bool seismic = list.nCase == 1;
    constexpr bool totalsOnly = TotalsOnly;
    const auto roundArea = rules.area, roundWeight = rules.weight, roundWater = rules.water;
    const auto &roundThickness = rules.thickness, &roundX = rules.x, &roundStress = rules.stress;
    // The loads' directions are the same for every slice.
    m_thrusts.clear();
    for (const auto& load : t.loads)
        m_thrusts.push_back(load->GetThrust(rightUpper));
    const CArcWindow arcWindow(*pLine);
    if (m_inclines.size() < size_t(list.slices.GetSize())) {
        // An inclination no slice has, not even the blank of one without parts.
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        m_inclines.resize(size_t(list.slices.GetSize()), Incline {none, none, none});
    }
    // The list keeps its slices while they are worked on.
    int index = 0;
    for (auto it = list.slices.begin(), end = list.slices.end(); it != end; ++it, ++index) {
        CSlice& s = **it;
        if (s.details.GetSize() == 0)
            continue;
        const double xL = s.pos.xL, xR = s.pos.xR, width = s.b;
        // The ends' weights in a trapezium's centroid, the same for every part.
        const double xLLR = xL + xL + xR, xLRR = xL + xR + xR;
        // The part at the slip line tells how the slice liquefies.
        const CSliceDetail* last = s.details.GetAt(s.details.GetSize() - 1);
        const CSpBlock* base = last->block;
        const bool considered = base && last->bWater && base->stratumProp.liquefiable;
        // FL is computed from the slice's depth and stresses (below) only for
        // a liquefiable base that gives neither FL nor ru of its own.
        const bool flComputed = considered && base->measureKind != 1 && base->measureKind != 2 && calc.nDuMethod == 2;
        const bool stresses = liquid && (!totalsOnly || flComputed);
        // A search's sums of the slice's W and of its centroid's x, made as
        // the parts are (CSlice's sums, in the same order, of the same values).
        FelleniusWeightSums sums;
        for (const auto& dp : s.details) {
            CSliceDetail& d = *dp;
            const CSpBlock* block = d.block;
            if (!block) {
                if (totalsOnly)
                    sums.Add(d);
                continue;
            }
            const CStratumProp& prop = block->stratumProp;
            if (d.bWater) {
                d.gammaW = liquid ? prop.gammaT2 : prop.GetEffectiveWeight(gw);
                if (stresses)
                    d.gammaEff = prop.GetEffectiveWeight(gw);
                d.gammaWe = prop.gammaT2;
            } else {
                d.gammaW = d.gammaWe = prop.gammaT1;
            }
            const ArcPart* arcPart = nullptr;
            if (d.bArc) {
                // CreateSliceObject measured it in its place, as a rule.
                const ArcPart* made = size_t(index) < m_arcParts.size() ? &m_arcParts[size_t(index)] : nullptr;
                arcPart = made && made->line == pLine && made->xL == xL && made->xR == xR ? made
                                                                                          : &GetArcPart(index, xL, xR);
            }
            d.A = arcPart ? roundArea(arcPart->area) : roundArea((d.hL + d.hR) / 2 * width);
            d.W = roundWeight(d.A * d.gammaW);
            if (d.bWater) {
                if (!totalsOnly || stresses)
                    d.Weff = roundWeight(d.A * d.gammaEff);
                d.weightBelow = d.W;
            } else {
                d.weightAbove = d.W;
            }
            if (seismic)
                d.We = roundWeight(d.A * d.gammaWe * prop.kh * (pattern->nSeismicPercent / 100.0));
            if (arcPart) {
                d.center = arcPart->centroid;
            } else if (d.hL + d.hR != 0) {
                const double sx = d.hL * xLLR + d.hR * xLRR;
                // A search reads the centroid's x alone (for the slip line's
                // inclination under it).
                if (totalsOnly) {
                    d.center.x = sx / (3 * (d.hL + d.hR));
                } else {
                    const double sy = d.hL * (d.topL + d.bottomL + d.topR) + d.hR * (d.bottomL + d.topR + d.bottomR);
                    d.center = CDPointM(sx / (3 * (d.hL + d.hR)), sy / (3 * (d.hL + d.hR)));
                }
            } else {
                d.center = CDPointM((xL + xR) / 2, d.GetMiddleY());
            }
            if (totalsOnly)
                sums.Add(d);
        }
        if (totalsOnly)
            s.G.x = sums.CenterX(xL, xR);
        else
            s.CalcCenterBalance();
        s.alpha = RadToDeg(arcWindow.Angle(s.G.x, false));
        if (!list.bRightUpper)
            s.alpha = -s.alpha;
        const double a = DegToRad(s.alpha);
        // Both at once: the forces below take the sine too.
        const double sinA = std::sin(a), cosA = std::cos(a);
        m_inclines[size_t(index)] = Incline {s.alpha, sinA, cosA};
        const int loadCase = list.nCase == 0 ? 0 : 1;
        // The loads with their directions, side by side.
        const CSpLoadThrust* thrust = m_thrusts.data();
        for (const auto& held : t.loads) {
            const CSpLoad& load = *held;
            const CSpLoadThrust& direction = *thrust++;
            if (!load.bCase[loadCase] || !load.Covers(xL, xR))
                continue;
            tagLOADM rec;
            if (load.CalcQ(direction, roundLoad, xL, xR, s.b, a, rec))
                s.AddLoadDetail(&rec);
        }
        s.CalcLoadTotal();
        double sumU = 0;
        for (const auto& d : s.details) {
            d->U = liquid && d->bWater ? roundWater(cosA * d->A * gw) : 0;
            sumU += d->U;
        }
        if (totalsOnly) {
            // CalcDetailTotal's W and U.
            s.total.W = sums.w;
            s.total.U = sumU;
        } else {
            s.CalcDetailTotal();
        }
        s.deltaU = 0;
        if (!liquid)
            continue;
        if (s.loadTotal.QvN != 0)
            s.qv = s.loadTotal.QvN;
        // Made in its place in the slice's total.
        CSliceLiquid& liq = s.total.liquid;
        liq = CSliceLiquid();
        liq.nFLMethod = calc.nDuMethod;
        liq.nRuMethod = calc.nRuMethod;
        if (!last->bWater) {
            liq.cw = BLANK_DOUBLE;
        } else if (base) {
            const CStratumProp& prop = base->stratumProp;
            if (base->measureKind == 1) {
                if (prop.liquefiable) {
                    liq.cw = BLANK_DOUBLE;
                    liq.FL = prop.fl;
                    liq.nFLMethod = 0;
                }
            } else if (base->measureKind == 2) {
                if (prop.liquefiable) {
                    liq.cw = BLANK_DOUBLE;
                    liq.ru = prop.ru;
                    liq.nFLMethod = 1;
                }
            } else if (calc.nDuMethod == 2) {
                liq.RL = prop.rl;
            } else if (calc.nDuMethod == 0) {
                liq.cw = BLANK_DOUBLE;
                liq.FL = prop.fl;
            } else if (calc.nDuMethod == 1) {
                liq.cw = BLANK_DOUBLE;
                liq.ru = prop.ru;
            }
        }
        // The depth and the stresses are read only where FL is computed.
        if (stresses) {
            double xc = IsInRange(xL, xR, s.G.x) ? s.G.x : (xL + xR) / 2;
            xc = roundX(xc);
            double z = 0;
            const FelleniusAltitudes at(xL, xR, xc);
            for (const auto& d : s.details) {
                const double top = at.Of(*d, true);
                const double bottom = d->bArc ? pLine->GetY(xc, false) : at.Of(*d, false);
                d->thickness = roundThickness(top - bottom);
                z += d->thickness;
            }
            s.CalcDetailLiqTotal();
            double s1 = s.total.weightAbove + s.total.weightBelow;
            double s2 = s.total.weightAbove + s.total.Weff;
            if (IsValidValue(s.qv)) {
                s1 += s.qv;
                s2 += s.qv;
            }
            liq.sigmaV = roundStress(s1 / s.b);
            liq.sigmaVe = roundStress(s2 / s.b);
            liq.z = z;
        }
        if (considered)
            liq.CalcLiquid(&r, calc.dKh, calc.dFlLimit);
        else
            liq.BasicParamReset();
    }
}

namespace {

// The rules CalcFsNormal rounds by, in one form.
template <class Rule> struct FelleniusForceRules
{
    Rule weight, normal, tangent, water, strength;
};

} // namespace

void CCalcFellenius::CalcFsNormal()
{
    const CRounding& r = pResult->rounding;
    const CRoundingRule weight(r, 331), normal(r, 241), tangent(r, 301), water(r, 311), strength(r, 291);
    // As in SetSliceParam: the forces without the test of the mode on every value.
    if (weight.HalfUp() && normal.HalfUp() && tangent.HalfUp() && water.HalfUp() && strength.HalfUp()) {
        using H = CRoundingHalfUpRule;
        CalcFsNormalBy(FelleniusForceRules<H> {H(weight), H(normal), H(tangent), H(water), H(strength)});
    } else {
        CalcFsNormalBy(FelleniusForceRules<CRoundingRule> {weight, normal, tangent, water, strength});
    }
}

template <class Rules> void CCalcFellenius::CalcFsNormalBy(const Rules& rules)
{
    const CPrmCalc& calc = pResult->prmCalc;
    CSliceList& list = *pList;
    const tagCALCPATTERN* pattern = calc.GetPattern(0, list.nPattern);
    const bool liquid = IsLiquid();
    // tan φ, found for the φ it was last found for.
    double tanOf = BLANK_DOUBLE, tanPhi = BLANK_DOUBLE;
    // The block found for the slice before: neighbours mostly rest on one.
    int found = -1;
    const CBlockIndex* blockIndex = pResult->GetBlockIndex(false);
    // At hand: the slices' stores could otherwise be taken to change them.
    const bool first = pattern->nStrength == 1, nuSetting = calc.nNUSetting == 1;
    const CDanmenTikei* baseTikei = pResult->pBaseTikei;
    const auto &roundWeight = rules.weight, &roundNormal = rules.normal, &roundTangent = rules.tangent,
               &roundWater = rules.water, &roundStrength = rules.strength;
    // Nothing below changes the slices' kept measures: at hand for the loop.
    const ArcPart* const arcParts = m_arcParts.data();
    const size_t arcCount = m_arcParts.size();
    const Incline* const inclines = m_inclines.data();
    const size_t inclineCount = m_inclines.size();
    // The list keeps its slices while they are worked on.
    int index = 0;
    for (auto it = list.slices.begin(), end = list.slices.end(); it != end; ++it, ++index) {
        CSlice& s = **it;
        const double xm = (s.pos.xL + s.pos.xR) / 2;
        const ArcPart* part = size_t(index) < arcCount ? arcParts + index : nullptr;
        const bool kept = part && part->line == pLine && part->xL == s.pos.xL && part->xR == s.pos.xR
            && IsValidValue(part->slipMiddle);
        const CDPointM P(xm, kept ? part->slipMiddle : pLine->GetY(xm, false));
        // FindBlock's way with the index, inline: most slices end at the
        // hint's core.
        const CSpBlock* block = nullptr;
        if (blockIndex && P.IsValid()) {
            found = blockIndex->IsInslide(P, found);
            block = found < 0 ? nullptr : blockIndex->BlockAt(found);
        } else {
            block = pResult->FindBlock(P, found);
        }
        if (!block && s.details.GetSize() > 0)
            block = s.details.GetAt(s.details.GetSize() - 1)->block;
        if (!block) {
            list.bFailed = true;
            continue;
        }
        const CStratumProp& prop = block->stratumProp;
        double c = first ? prop.c : prop.cEff;
        double phi = first ? prop.phi : prop.phiEff;
        // The reference section fills in only what the block lacks.
        if (baseTikei && (!IsValidValue(phi) || !IsValidValue(c))) {
            if (const CSpBlock* ref = baseTikei->blocks.GetBlock(P)) {
                if (!IsValidValue(phi))
                    phi = first ? ref->stratumProp.phi : ref->stratumProp.phiEff;
                if (!IsValidValue(c))
                    c = first ? ref->stratumProp.c : ref->stratumProp.cEff;
            }
        }
        s.c = c;
        s.phi = phi;
        if (!IsValidValue(c) || !IsValidValue(phi)) {
            list.bFailed = true;
            continue;
        }
        // SetSliceParam added up the load totals of a slice with parts.
        if (s.details.GetSize() == 0)
            s.CalcLoadTotal();
        // The sine and cosine SetSliceParam took of the same angle, if it did.
        const Incline* incline = size_t(index) < inclineCount ? inclines + index : nullptr;
        const bool same = incline && std::bit_cast<uint64_t>(incline->alpha) == std::bit_cast<uint64_t>(s.alpha);
        double sinA = 0, cosA = 0;
        if (same) {
            sinA = incline->sinA;
            cosA = incline->cosA;
        } else {
            const double a = DegToRad(s.alpha);
            sinA = std::sin(a);
            cosA = std::cos(a);
        }
        s.W = roundWeight(s.total.W);
        s.N = roundNormal(cosA * s.W + s.loadTotal.QN);
        s.U = s.total.U;
        if (nuSetting && s.U > s.N + 1e-13)
            s.U = s.N;
        s.T = roundTangent(sinA * s.W + s.loadTotal.QT);
        // Neighbouring slices mostly rest on the same stratum.
        if (std::bit_cast<uint64_t>(phi) != std::bit_cast<uint64_t>(tanOf)) {
            tanOf = phi;
            tanPhi = std::tan(DegToRad(phi));
        }
        double S = 0;
        if (liquid) {
            const CSliceLiquid* liq = s.GetSliceLiquidInfo();
            s.deltaU = (liq && IsValidValue(liq->ru)) ? roundWater(s.GetNU() * liq->ru) : 0;
            S = c * s.l + (s.N - s.U - s.deltaU) * tanPhi;
        } else {
            s.deltaU = 0;
            S = c * s.l + (s.N - s.U) * tanPhi;
        }
        s.S = roundStrength(S);
    }
}

void CCalcFellenius::SetSliceRange()
{
    CSliceList& list = *pList;
    list.ranges.RemoveAllKept();
    CDPointM centre;
    double radius = BLANK_DOUBLE;
    pLine->GetCircle(centre, radius);
    CSliceRange* cur = nullptr;
    for (int i = 0; i < list.slices.GetSize(); ++i) {
        const CSlice& s = *list.slices.GetAt(i);
        if (!cur || s.c != cur->c || s.phi != cur->phi) {
            // Set back in full by its Init, kept or new.
            cur = list.ranges.AddKept([](CSliceRange&) {});
            cur->Init();
            cur->first = i;
            cur->center = centre;
            cur->radius = radius;
            cur->start = CDPointM(s.pos.xL, s.pos.slipL);
            cur->c = s.c;
            cur->phi = s.phi;
        }
        cur->last = i;
        cur->end = CDPointM(s.pos.xR, s.pos.slipR);
    }
    for (const auto& range : list.ranges) {
        range->total.Set0();
        for (int i = range->first; i <= range->last; ++i)
            range->total.AddData(list.slices.GetAt(i));
    }
}
