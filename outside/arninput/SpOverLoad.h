#pragma once
// A load shape: one load on the section (distributed, concentrated or an
// arbitrary deterrent force); its points outline the load for drawing.
#include "outside/arninput/Shape.h"

namespace arn {

// What one load puts on one slice (filled by CSpOverLoad::CalcQ): Q and α of
// a concentrated load, q1 and q2 of a distributed load at the slice's edges,
// and the components that enter the slice: horizontal Qh, vertical QvN (on the
// resisting side) and QvT (on the sliding side), normal QN and tangential QT
// to the slice base. Blank (-9e32) where a value does not apply.
struct sKaju
{
    double Q = kBlank;
    double q1 = kBlank;
    double q2 = kBlank;
    double alpha = kBlank;
    double Qh = kBlank;
    double QvN = kBlank;
    double QvT = kBlank;
    double QN = kBlank;
    double QT = kBlank;
    void Init() { *this = sKaju(); }
};

class CSpOverLoad : public CShape
{
public:
    enum Kind { kBunpu = 0, kSyutyu = 1, kArbit = 2 };
    enum Direction { kVertical = 0, kToRight = 1, kToLeft = 2, kGivenAngle = 3 };

    CSpOverLoad()
        : CShape(kOverLoad)
    {
    }

    // Distributed: m_q1 at m_x1 to m_q2 at m_x2 (per m²). Concentrated: m_q1
    // (per m) at m_x1 in m_nDirection (m_angle from the vertical, degrees,
    // positive to the right, for kGivenAngle). Arbitrary deterrent force: the
    // amounts m_arbitS and m_arbitT on the head slice of the slip
    // (m_bArbitHead) or on the slice at m_x1.
    int m_nKind = kBunpu;
    double m_x1 = kBlank;
    double m_y1 = kBlank;
    double m_x2 = kBlank;
    double m_q1 = kBlank;
    double m_q2 = kBlank;
    int m_nDirection = kVertical;
    double m_angle = kBlank;
    // The load applies in the normal state / in the seismic state.
    int m_bNormal = 1;
    int m_bSeismic = 1;
    // The load enters the resisting force / the sliding force.
    int m_bAddResist = 1;
    int m_bAddSlide = 1;

    // Arbitrary deterrent force: what it adds to the resisting force ΣS and
    // takes from the driving force ΣT, each for the normal [0] and the
    // seismic [1] state (per m); it acts on the head slice of the slip when
    // m_bArbitHead is set, else on the slice at m_x1.
    double m_arbitS[2] = {kBlank, kBlank};
    double m_arbitT[2] = {kBlank, kBlank};
    int m_bArbitHead = 1;

    // Slope-frame weight (のり枠): frame width b and height h and infill
    // thickness he (mm), spans ly of the frames down the slope and lx of
    // those across it (m), unit weights of the frame γc and of the infill γe;
    // the infill counts when m_bWakuFill is set.
    double m_wakuB = kBlank;
    double m_wakuH = kBlank;
    double m_wakuHe = kBlank;
    double m_wakuLy = kBlank;
    double m_wakuLx = kBlank;
    double m_wakuGammaC = kBlank;
    double m_wakuGammaE = kBlank;
    int m_bWakuFill = 0;
    // The intensities were put in from the frame weight.
    int m_bWakuWeight = 0;
    // The terrain the frame lies on while its weight is being worked out
    // (not owned, not stored; null otherwise).
    const CShape* m_pWakuTerrain = nullptr;

    bool IsBunpu() const { return m_nKind == kBunpu; }
    bool IsSyutyu() const { return m_nKind == kSyutyu; }
    bool IsArbit() const { return m_nKind == kArbit; }
    // The values the load's kind needs are all given.
    bool IsValidSettings() const;
    // The angle of a concentrated load from the vertical (degrees, positive
    // to the right) by its direction.
    double GetSyutyuAngle() const;
    // Whether the load reaches the slice from x1 to x2: a distributed load
    // covers the slice's middle, a concentrated load stands at x1 <= X < x2.
    // Arbitrary deterrent forces lie on the slip, not on slices: false.
    bool IsInRange(double x1, double x2) const;
    // Fills rec with what the load puts on the slice from xLeft to xRight of
    // the given width, whose base is inclined by alpha (radians); false, rec
    // untouched, when the load's settings are incomplete or it misses the
    // slice. rightUpper: the slope rises to the right (a mirrored slope turns
    // the horizontal components round). kh, the seismic coefficient of the
    // state computed (0 in the normal state): the inertia of the load's
    // vertical part, kh·V, joins its horizontal component in the sliding
    // direction, as the slice formulas take the loaded weight's inertia.
    bool CalcQ(
        bool rightUpper, double xLeft, double xRight, double width, double alpha, sKaju& rec, double kh = 0.0) const;

    // The weight of one frame span (ly by lx of the slope face): the frame,
    // b·h·(ly + lx − b)·γc, and with the infill (ly − b)(lx − b)·he·γe; b,
    // h and he taken in metres. -9e32 when a value it needs is missing or the
    // frame is no narrower than its spans.
    double CalcWakuOneSpan() const;
    // The load is a distributed load whose intensities came from a frame weight.
    bool IsWeightFromWaku() const { return IsBunpu() && m_bWakuWeight != 0; }
    // A new load equal to this one (name, points and values).
    std::unique_ptr<CSpOverLoad> CopyKaju() const;
    // Lays the load's outline onto the ground, every point raised by dy: a
    // distributed load from x1 along the ground's vertices to x2, a
    // concentrated load or a deterrent force at its x as one point. Without a
    // ground under its ends the outline lies at height dy. A load without its
    // x (or range) gets no points.
    void SetDrawingData(const CShape* ground, double dy);

    void Copy(const CShape& other) override;
    void ConvertSiUnit(double factor) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    void CopyValues(const CSpOverLoad& other);
    bool ArbitValid() const;
};

} // namespace arn
