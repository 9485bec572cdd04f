/*
 * Cuts a slice into soil parts and answers questions about one part by its index. GetParts works
 * from the section reached through m_layers and stores nothing; the accessors that take an index
 * go through SlicePartOf, which cuts the slice anew at each call and puts the arc part after the
 * strata. Without a section a slice has no parts, though its own area, weight and base can still
 * be read. RESULTKAJU sums load components on a slice, and RESULTSLICE copies the forces of a
 * slice, which must be computed by then, and adds such records together.
 */
#include "outside/arncalc/Slice.h"

#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace arn {

std::vector<SlicePart> CSlice::GetParts() const
{
    std::vector<SlicePart> parts;
    if (!m_layers || !m_layers->section)
        return parts;
    const slicekernel::Section& s = *m_layers->section;
    const size_t layers = std::min(s.bounds.size(), s.layers.size());
    // Without a water line the level is put far below the slice, so the clamps below bring it to
    // the bottom of each layer and the whole thickness counts as above the water.
    const double wL = s.water.Empty() ? -1e300 : s.water.At(m_d.xl);
    const double wR = s.water.Empty() ? -1e300 : s.water.At(m_d.xr);
    for (size_t k = 0; k < layers; ++k) {
        // The layer's soil in the slice at each edge: between its top (never
        // above the ground) and its bottom (never below the slip line).
        const double loL = std::max(k + 1 < s.bounds.size() ? s.bounds[k + 1].At(m_d.xl) : -1e300, m_d.baseL);
        const double loR = std::max(k + 1 < s.bounds.size() ? s.bounds[k + 1].At(m_d.xr) : -1e300, m_d.baseR);
        // Where the layer ends above the slip line it has no soil at that
        // edge: its top and bottom meet at the bottom.
        const double hiL = std::max(std::min(s.bounds[k].At(m_d.xl), m_d.groundL), loL);
        const double hiR = std::max(std::min(s.bounds[k].At(m_d.xr), m_d.groundR), loR);
        // A layer missing at one edge only still gives a part, with thickness 0 on that side.
        // Dropped layers and the split at the water line make a part's index differ from its layer
        // number.
        if (hiL == loL && hiR == loR)
            continue;
        // Above the water line first, then below it; a side without soil of
        // its own keeps the thickness 0 at the level the part ends at.
        for (const bool moist : {true, false}) {
            // The clamps need loL <= hiL and loR <= hiR, which the max with loL and loR above
            // guarantees. With loL 4, hiL 10 and water at 6 the first pass gives the thickness 10
            // - 6 = 4 and the second 6 - 4 = 2.
            const double topL = moist ? hiL : std::clamp(wL, loL, hiL);
            const double topR = moist ? hiR : std::clamp(wR, loR, hiR);
            const double botL = moist ? std::clamp(wL, loL, hiL) : loL;
            const double botR = moist ? std::clamp(wR, loR, hiR) : loR;
            SlicePart p;
            p.layer = int(k);
            p.moist = moist;
            p.topL = topL;
            p.topR = topR;
            p.htL = std::max(0.0, topL - botL);
            p.htR = std::max(0.0, topR - botR);
            if (p.htL == 0 && p.htR == 0)
                continue;
            p.area = m_d.b * (p.htL + p.htR) / 2;
            p.gamma = moist ? s.layers[k].gammaT : s.layers[k].gammaSat;
            p.weight = p.gamma * p.area;
            parts.push_back(p);
        }
    }
    return parts;
}

namespace {

// The arc part of an arc slice: the segment between the chord of its base
// and the arc, of the soil of the lowest stratum part.
std::optional<SlicePart> SliceArcPart(const CSlice& s, const std::vector<SlicePart>& parts)
{
    if (!s.IsArc() || parts.empty() || !(s.m_arcR > 0))
        return std::nullopt;
    // The copy keeps the layer, unit weight and water side of the lowest part; its geometry is
    // replaced below.
    SlicePart p = parts.back();
    const double r = s.m_arcR;
    // Capped at the diameter, since rounding could otherwise push the argument of asin above 1 and
    // give NaN.
    const double chord = std::min(std::hypot(s.m_d.xr - s.m_d.xl, s.m_d.baseR - s.m_d.baseL), 2 * r);
    const double theta = 2 * std::asin(chord / (2 * r));
    p.topL = s.m_d.baseL;
    p.topR = s.m_d.baseR;
    p.htL = p.htR = 0;
    // Sector less triangle: for r = 10 and a chord of 10, theta is 2 * asin(0.5) = 1.0472 and the
    // area 50 * (1.0472 - 0.8660) = 9.06.
    p.area = r * r / 2 * (theta - std::sin(theta));
    p.weight = p.gamma * p.area;
    return p;
}

// Part j of the slice, if it has one (an arc slice's arc part included).
std::optional<SlicePart> SlicePartOf(const CSlice& s, int j)
{
    std::vector<SlicePart> parts = s.GetParts();
    // One past the strata is the arc part. For a slice without an arc this gives nothing, the same
    // as an index further out.
    if (j == int(parts.size()))
        return SliceArcPart(s, parts);
    if (j < 0 || j > int(parts.size()))
        return std::nullopt;
    return parts[size_t(j)];
}

// The name of the part's layer in one of the layers' name lists.
CString SlicePartName(const std::optional<SlicePart>& p, const SliceLayers* layers, bool soil)
{
    if (!p || !layers)
        return CString();
    const std::vector<CString>& names = soil ? layers->tishituName : layers->tisoName;
    // Looked up by the layer the part was cut from, not by its index in the slice.
    return size_t(p->layer) < names.size() ? names[size_t(p->layer)] : CString();
}

} // namespace

CDPoint CSlice::GetPointLeft(int j) const
{
    // The ground point comes from the slice itself, so it exists even when no parts can be cut.
    if (j == 0)
        return CDPoint(m_d.xl, m_d.groundL);
    const auto p = SlicePartOf(*this, j);
    return p ? CDPoint(m_d.xl, p->topL) : CDPoint();
}

CDPoint CSlice::GetPointRight(int j) const
{
    if (j == 0)
        return CDPoint(m_d.xr, m_d.groundR);
    const auto p = SlicePartOf(*this, j);
    return p ? CDPoint(m_d.xr, p->topR) : CDPoint();
}

double CSlice::GetTisoHtLeft(int j) const
{
    const auto p = SlicePartOf(*this, j);
    return p ? p->htL : kBlank;
}

double CSlice::GetTisoHtRight(int j) const
{
    const auto p = SlicePartOf(*this, j);
    return p ? p->htR : kBlank;
}

double CSlice::GetArea(int j) const
{
    const auto p = SlicePartOf(*this, j);
    // No part has the index -1, so it must be tested before p, which is empty then.
    return j == -1 ? GetArea() : p ? p->area : kBlank;
}

double CSlice::GetWeight(const CCase*, int j) const
{
    const auto p = SlicePartOf(*this, j);
    // For -1 this is the stored weight m_d.W, not a sum over the parts.
    return j == -1 ? GetWeight() : p ? p->weight : kBlank;
}

double CSlice::GetGanma(const CCase*, int j, int) const
{
    const auto p = SlicePartOf(*this, j);
    return p ? p->gamma : kBlank;
}

CString CSlice::GetTisoName(int j) const { return SlicePartName(SlicePartOf(*this, j), m_layers, false); }
CString CSlice::GetTishituName(int j) const { return SlicePartName(SlicePartOf(*this, j), m_layers, true); }

bool CSlice::IsMoist(int j) const
{
    // False also stands for an index without a part, so check the index first where the two must
    // be told apart.
    const auto p = SlicePartOf(*this, j);
    return p && p->moist;
}

void CSlice::GetWaterLev(double* left, double* right) const
{
    const slicekernel::Section* s = m_layers ? m_layers->section : nullptr;
    const bool water = s && !s->water.Empty();
    if (left)
        *left = water ? s->water.At(m_d.xl) : kBlank;
    if (right)
        *right = water ? s->water.At(m_d.xr) : kBlank;
}

double CSlice::GetShowHwater(const CCase* c) const
{
    if ((c && !c->IsEnableU()) || !m_layers || !m_layers->section || m_layers->section->water.Empty())
        return -1;
    return m_d.hw;
}

double CSlice::GetAlpha() const { return m_d.alpha * 180.0 / std::numbers::pi; }
double CSlice::GetPhi() const { return std::atan(m_d.tanPhi) * 180.0 / std::numbers::pi; }
CDPoint CSlice::TotalJuushinBtm(const CCase*, int) const
{
    return CDPoint((m_d.xl + m_d.xr) / 2, (m_d.baseL + m_d.baseR) / 2);
}

void RESULTKAJU::Plus(const sKaju& k)
{
    // Both arrays must list the components in the same order, as they are paired by index.
    const double parts[5] = {k.Qh, k.QvN, k.QvT, k.QN, k.QT};
    double* sums[5] = {&Qh, &QvN, &QvT, &QN, &QT};
    for (size_t i = 0; i < 5; ++i)
        if (isvalids(parts[i]))
            *sums[i] += parts[i];
    ++count;
}

RESULTSLICE RESULTSLICE::Of(const CSlice& s)
{
    RESULTSLICE r;
    r.b = s.m_d.b;
    r.l = s.m_d.l;
    // The surcharge is part of W here, as it is in CSliceList::GetTotalW.
    r.W = s.m_d.W + s.m_d.Q;
    r.U = s.m_normal.U;
    r.S = s.m_normal.S;
    r.Se = s.m_seismic.S;
    r.N = s.m_normal.N;
    r.NNe = s.m_seismic.N - s.m_seismic.Ne;
    r.T = s.m_normal.T;
    r.TTe = s.m_seismic.T + s.m_seismic.Te;
    return r;
}

void RESULTSLICE::PlusData(const RESULTSLICE& o, int mode)
{
    // Mode 1 followed by mode 2 adds the same as mode -1; the terms of mode 3 are in neither and
    // need a call of their own.
    if (mode == -1 || mode == 1) {
        b += o.b;
        l += o.l;
        W += o.W;
        U += o.U;
        N += o.N;
        NNe += o.NNe;
    }
    if (mode == -1 || mode == 2) {
        S += o.S;
        Se += o.Se;
        T += o.T;
        TTe += o.TTe;
        dEa += o.dEa;
    }
    if (mode == 3) {
        H += o.H;
        for (size_t i = 0; i < 2; ++i) {
            MR[i] += o.MR[i];
            MD[i] += o.MD[i];
        }
    }
}

void RESULTSLICE::PlusArbit(const CArbitST& sum)
{
    // Index 0 is the normal state and 1 the seismic one. Each call applies the forces again, so a
    // sum takes them once.
    S += sum.m_addS[0];
    T -= sum.m_decT[0];
    Se += sum.m_addS[1];
    TTe -= sum.m_decT[1];
}

} // namespace arn
