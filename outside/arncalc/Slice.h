#pragma once
// One slice of a computed slip line with its forces in the normal and the
// seismic state, and RESULTSLICE, the sums of a group of slices that the
// result tables print.
#include "outside/arncalc/CalcBase.h"
#include "outside/arninput/DPoint.h"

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

class CSlice
{
public:
    slicekernel::SliceData m_d;
    SliceForce m_normal;
    SliceForce m_seismic;
    // The surcharge in the normal [0] and the seismic [1] state (filled by
    // CSliceList::CalcKaju).
    RESULTKAJU m_kaju[2];

    double GetWidth() const { return m_d.b; }
    double GetLeftX() const { return m_d.xl; }
    double GetRightX() const { return m_d.xr; }
    double GetDepthLeft() const { return m_d.groundL - m_d.baseL; }
    double GetDepthRight() const { return m_d.groundR - m_d.baseR; }
    double GetLeftBottomY() const { return m_d.baseL; }
    double GetRightBottomY() const { return m_d.baseR; }
    double GetTisoHtLeft() const { return m_d.groundL; }
    double GetTisoHtRight() const { return m_d.groundR; }
    double GetArea() const { return m_d.b * (GetDepthLeft() + GetDepthRight()) / 2; }
    double GetShowHwater() const { return m_d.hw; }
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

struct RESULTSLICE
{
    double l = 0, W = 0, U = 0, S = 0, Se = 0, N = 0, NNe = 0, T = 0, TTe = 0;
    double c = 0, phi = 0;

    void PlusData(const CSlice& s);
    void SetCFai(double c_, double phi_)
    {
        c = c_;
        phi = phi_;
    }
    void CopyData(const RESULTSLICE& o) { *this = o; }
    double GetN(bool seismic) const { return seismic ? NNe : N; }
    double GetNNe() const { return NNe; }
    double GetT(bool seismic) const { return seismic ? TTe : T; }
    double GetTTe() const { return TTe; }
};

// The slice-figure options of a view: twelve int flags (48 bytes); flag 0
// shows the slices, flags 1 to 11 the values written in them.
// What the slice figure shows: 0 the figure itself, then area A, unit weight
// γ, weight W, slice number, angle α, cohesion C, friction φ, centroid,
// length L, pore pressure U, XY coordinates. The figure starts hidden.
struct SHOWINFO
{
    enum { kShown, kArea, kGamma, kWeight, kNumber, kAlpha, kC, kPhi, kCentroid, kLength, kU, kXY };
    int flag[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    void Init() { *this = SHOWINFO(); }
};
static_assert(sizeof(SHOWINFO) == 48);

} // namespace arn
