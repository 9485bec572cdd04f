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
    // positive to the right, for kGivenAngle). Arbitrary deterrent force:
    // m_q1 at (m_x1, m_y1) with m_angle.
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
    // the horizontal components round).
    bool CalcQ(bool rightUpper, double xLeft, double xRight, double width, double alpha, sKaju& rec) const;

    void Copy(const CShape& other) override;
    void ConvertSiUnit(double factor) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    void CopyValues(const CSpOverLoad& other);
};

} // namespace arn
