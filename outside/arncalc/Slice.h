#pragma once
// One slice of a computed slip line with its forces in the normal and the
// seismic state, and RESULTSLICE, the sums of a group of slices that the
// result tables print.
#include "outside/arncalc/CalcBase.h"
#include "outside/arninput/DPoint.h"
#include "framework/String.h"

#include <vector>

namespace arn {

class CCase;
struct sKaju;

// The surcharge on a slice in one state: the sums of the components its
// loads put on it (sKaju's Qh, QvN, QvT, QN, QT) and how many loads reach it.
struct RESULTKAJU
{
    double Qh = 0, QvN = 0, QvT = 0, QN = 0, QT = 0;
    int count = 0;

    void Init() { *this = RESULTKAJU(); }
    // Adds one load's components (its blank ones count as 0).
    void Plus(const sKaju& k);
};

// What the parts of a list's slices are read from: the list's section and
// the stratum and soil names of its layers (layer k of the section).
struct SliceLayers
{
    const slicekernel::Section* section = nullptr;
    std::vector<CString> tisoName, tishituName;
};

// One part of a slice: the soil of one layer above or below the water line,
// between its top and bottom at the two edges.
struct SlicePart
{
    int layer = 0;
    bool moist = true; // above the water line
    double topL = 0, topR = 0; // elevation of the part's top at the edges
    double htL = 0, htR = 0; // thickness at the edges
    double area = 0;
    double gamma = 0; // γt above the water line, γsat below it
    double weight = 0;
};

class CSlice
{
public:
    slicekernel::SliceData m_d;
    SliceForce m_normal;
    SliceForce m_seismic;
    // The surcharge in the normal [0] and the seismic [1] state (filled by
    // CSliceList::CalcKaju).
    RESULTKAJU m_kaju[2];
    // The layers of the list that made the slice (set by SetSliceArray).
    const SliceLayers* m_layers = nullptr;
    // The strength method of the slip-face segment under the slice (0 back-
    // calculated, 1 back-calculated with C = 0, 2 stratum values, 3 stratum
    // values with C = 0, 4 designated 1, 5 designated 2), and whether the
    // back-calculated values of the case took the place of the stratum's.
    int m_nStrengthType = 2;
    int m_bGyaku = 0;
    // Non-zero when the slice's base lies on an arc (of radius m_arcR).
    int m_nArc = 0;
    double m_arcR = 0;
    // The name of the case's boring that stands in the slice; empty when
    // none does.
    CString m_boringName;

    double GetWidth() const { return m_d.b; }
    double GetLeftX() const { return m_d.xl; }
    double GetRightX() const { return m_d.xr; }
    double GetDepthLeft() const { return m_d.groundL - m_d.baseL; }
    double GetDepthRight() const { return m_d.groundR - m_d.baseR; }
    double GetLeftBottomY() const { return m_d.baseL; }
    double GetRightBottomY() const { return m_d.baseR; }
    double GetArea() const { return m_d.b * (GetDepthLeft() + GetDepthRight()) / 2; }

    // The parts of the slice from the ground down: every layer it cuts,
    // divided at the water line, in the order of the layers.
    std::vector<SlicePart> GetParts() const;
    int GetTisoCount() const { return int(GetParts().size()); }
    int IsArc() const { return m_nArc; }
    const CString& GetBoringName() const { return m_boringName; }
    // An arc slice has one part more, after its strata: the arc part, the
    // segment between the base's chord and its arc, of the soil the base
    // lies in. Its area, unit weight and weight are read at index
    // GetTisoCount(); the slice's own area and weight (index -1) are those
    // the calculation takes, to the chord.
    // Point j of an edge: 0 the ground, j >= 1 the top of part j (the
    // boundaries and the water line below the ground); blank past the parts.
    CDPoint GetPointLeft(int j) const;
    CDPoint GetPointRight(int j) const;
    // Thickness of part j at the edges; -9e32 for no such part.
    double GetTisoHtLeft(int j) const;
    double GetTisoHtRight(int j) const;
    CString GetTisoName(int j) const;
    CString GetTishituName(int j) const;
    bool IsMoist(int j) const;
    // Part j lies under an overhang of the ground. The slices take every
    // boundary as a function of x (a line running back in x is cut to one
    // that does not), so no part of theirs ever does.
    bool IsHang(int) const { return false; }
    // Area, weight and unit weight of part j; j = -1 the whole slice (its
    // area and the weight the formulas take), -9e32 for no such part.
    double GetArea(int j) const;
    double GetWeight(const CCase* c, int j) const;
    double GetGanma(const CCase* c, int j, int) const;
    // The water elevation at the edges; -9e32 without a water level.
    void GetWaterLev(double* left, double* right) const;
    // Non-zero when the case's back-calculated strength is the slice's.
    int IsGyaku() const { return m_bGyaku; }
    double GetShowHwater() const { return m_d.hw; }
    // The water height the tables show for the case: -1 when the slice's
    // section has no water line or the case takes no pore water.
    double GetShowHwater(const CCase* c) const;
    double GetWeight() const { return m_d.W; }
    double GetSurcharge() const { return m_d.Q; }
    double GetAlpha() const; // degrees
    double GetLength() const { return m_d.l; }
    double GetC() const { return m_d.c; }
    double GetPhi() const; // degrees
    double GetU() const { return m_d.u; }
    int GetTisoIndex() const { return m_d.layer; }
    // Centroid of the soil of the slice, and the middle of its base.
    CDPoint TotalJuushin(const CCase* c = nullptr, int = 0) const { return CDPoint(m_d.xg, m_d.yg); }
    CDPoint TotalJuushinBtm(const CCase* c = nullptr, int = 0) const;
    const SliceForce& Force(bool seismic) const { return seismic ? m_seismic : m_normal; }
};

struct CArbitST;

// The result record of one slice, or the sums of a group of them: widths,
// base lengths, weights and forces in the normal and the seismic state, the
// strength the group shares, and the residential-land moments.
struct RESULTSLICE
{
    double b = 0; // width
    double l = 0, W = 0, U = 0, S = 0, Se = 0, N = 0, NNe = 0, T = 0, TTe = 0;
    // The seismic addend of the crack block's earth pressure, part of the
    // seismic driving force.
    double dEa = 0;
    // Residential land: the seismic force H and the resisting and driving
    // moments, normal [0] and seismic [1].
    double H = 0;
    double MR[2] = {0, 0}, MD[2] = {0, 0};
    double c = 0, phi = 0;

    // The record of one slice from its forces as last computed.
    static RESULTSLICE Of(const CSlice& s);
    void PlusData(const CSlice& s) { PlusData(Of(s), -1); }
    // Adds another record by mode: -1 everything but the strength and the
    // moments; 1 widths, lengths, weights, pore-water and normal forces;
    // 2 the resisting and driving forces; 3 the residential-land terms.
    void PlusData(const RESULTSLICE& o, int mode);
    // The arbitrary deterrent forces of a sum: the resisting forces gain
    // their additions, the driving forces lose their reductions.
    void PlusArbit(const CArbitST& sum);
    void SetCFai(double c_, double phi_)
    {
        c = c_;
        phi = phi_;
    }
    void CopyData(const RESULTSLICE& o) { *this = o; }
    double GetN(bool seismic) const { return seismic ? NNe : N; }
    double GetNNe() const { return NNe; }
    double GetT(bool seismic) const { return seismic ? GetTTe() : T; }
    double GetTTe() const { return TTe + dEa; }
};

// The drawing options of a view's slice figure: twelve int flags (48
// bytes); flag 0 shows the slices, flags 1 to 11 the values written in
// them: area A, unit weight γ, weight W, slice number, angle α, cohesion C,
// friction φ, centroid, length L, pore pressure U, XY coordinates. The
// figure starts hidden, the slice numbers on.
struct CDrawOption
{
    enum {
        kShowSlices,
        kShown = kShowSlices,
        kArea,
        kGamma,
        kWeight,
        kNumber,
        kAlpha,
        kC,
        kPhi,
        kCentroid,
        kLength,
        kU,
        kXY
    };
    int flag[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    void Init() { *this = CDrawOption(); }
};
static_assert(sizeof(CDrawOption) == 48);
using SHOWINFO = CDrawOption;

} // namespace arn
