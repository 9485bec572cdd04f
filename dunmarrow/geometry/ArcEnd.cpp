#include "geometry/ArcEnd.h"

#include "geometry/CompoundLine.h"
#include "geometry/DLine.h"
#include "geometry/QuadCurve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

// The measures of a piece are taken for every slice of every circle a search
// tries: the steps of a piece are made inline in the walk of CArcPieces.
#define VELKO_ARC_END_INLINE [[gnu::always_inline]] inline

namespace {

// x != BLANK_DOUBLE by its bits: the blank is neither a zero nor a NaN, so
// its bits are equal exactly where the values compare equal.
VELKO_ARC_END_INLINE bool ArcEndSet(double x)
{
    return std::bit_cast<uint64_t>(x) != std::bit_cast<uint64_t>(BLANK_DOUBLE);
}

// ArcEndAngleFrom of a set p, with whether c is set known.
VELKO_ARC_END_INLINE double ArcEndAngleOfSet(const CDPointM& c, bool centreSet, const CDPointM& p)
{
    if (!centreSet)
        return 0.0;
    const double vx = p.x - c.x;
    const double vy = p.y - c.y;
    if (!ArcEndSet(vx) || !ArcEndSet(vy))
        return 0.0;
    const double len = std::sqrt(vx * vx + vy * vy);
    if (len < NEAREQUAL())
        return 0.0;
    const double a = std::acos(std::clamp(vx / len, -1.0, 1.0));
    return vy < 0 ? -a : a;
}

VELKO_ARC_END_INLINE double ArcEndAngleFrom(const CDPointM& c, const CDPointM& p)
{
    // CDLineM(c, p).GetAngle() step by step: an unset end or an unset or
    // shorter vector than NEAREQUAL() gives 0, and the length is found once
    // instead of for each of the line's tests.
    if (!p.IsValid())
        return 0.0;
    return ArcEndAngleOfSet(c, c.IsValid(), p);
}

VELKO_ARC_END_INLINE bool ArcEndNearHalfTurn(double a) { return std::fabs(std::fabs(a) - M_PI) < 1e-13; }

VELKO_ARC_END_INLINE double ArcEndHalfTurnTowards(double other, int branch)
{
    if (other == 0.0)
        return branch == CQuadCurve::BranchLower ? -M_PI : M_PI;
    return other < 0 ? -M_PI : M_PI;
}

} // namespace

CArcEnd::CArcEnd(const CQuadCurve& curve, CDPointM p)
    : point(p)
{
    if (IsCircle(curve))
        Place(curve);
}

bool CArcEnd::IsCircle(const CQuadCurve& curve) { return curve.kind == CQuadCurve::KindCircle && curve.IsValid(); }

VELKO_ARC_END_INLINE void CArcEnd::Place(const CQuadCurve& curve)
{
    // The centre as GetCircleInfo gives it, without the radius.
    const CDPointM c(-curve.D / 2, -curve.E / 2);
    Place(curve, c, c.IsValid());
}

VELKO_ARC_END_INLINE void CArcEnd::Place(const CQuadCurve& curve, const CDPointM& c, bool centreSet)
{
    // CQuadCurve::IsOnline (p, 0) of a circle step by step, keeping the
    // direction from the centre that its branch test finds.
    const CDPointM p = point;
    if (!ArcEndSet(p.x) || !ArcEndSet(p.y))
        return;
    const double v
        = curve.A * p.x * p.x + curve.B * p.y * p.y + curve.C * p.x * p.y + curve.D * p.x + curve.E * p.y + curve.F;
    if (!(v * v < 1e-13))
        return;
    const double a = ArcEndAngleOfSet(c, centreSet, p);
    // The ends of the horizontal diameter belong to both halves.
    if (curve.branch != CQuadCurve::BranchWhole && !(std::fabs(c.y - p.y) < 1e-13)) {
        if (curve.branch == CQuadCurve::BranchUpper && a < -NEAREQUAL())
            return;
        if (curve.branch == CQuadCurve::BranchLower && a > NEAREQUAL())
            return;
    }
    onArc = true;
    angle = a;
}

double CArcEnd::AngleFrom(const CDPointM& c, const CDPointM& p) { return ArcEndAngleFrom(c, p); }

bool CArcEnd::NearHalfTurn(double a) { return ArcEndNearHalfTurn(a); }

double CArcEnd::HalfTurnTowards(double other, int branch) { return ArcEndHalfTurnTowards(other, branch); }

bool CArcEnd::Angles(const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double& a1, double& a2, double& r)
{
    if (!e1.onArc || !e2.onArc)
        return false;
    double cx = 0, cy = 0;
    curve.GetCircleInfo(cx, cy, r);
    return HalfTurns(curve, e1, e2, a1, a2);
}

VELKO_ARC_END_INLINE bool CArcEnd::HalfTurns(
    const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double& a1, double& a2)
{
    a1 = e1.angle;
    a2 = e2.angle;
    if (ArcEndNearHalfTurn(a1))
        a1 = ArcEndHalfTurnTowards(a2, curve.branch);
    if (ArcEndNearHalfTurn(a2))
        a2 = ArcEndHalfTurnTowards(a1, curve.branch);
    return true;
}

void CArcEnd::Measures(
    const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double* length, double* area, CDPointM* centroid)
{
    double a1 = 0;
    double a2 = 0;
    double r = 0;
    const bool arc = Angles(curve, e1, e2, a1, a2, r);
    Measures(CDPointM(-curve.D / 2, -curve.E / 2), arc, a1, a2, r, length, area, centroid);
}

void CArcEnd::Measures(const CQuadCurve& curve, double radius, const CArcEnd& e1, const CArcEnd& e2, double* length,
    double* area, CDPointM* centroid)
{
    double a1 = 0;
    double a2 = 0;
    const bool arc = e1.onArc && e2.onArc && HalfTurns(curve, e1, e2, a1, a2);
    Measures(CDPointM(-curve.D / 2, -curve.E / 2), arc, a1, a2, radius, length, area, centroid);
}

VELKO_ARC_END_INLINE void CArcEnd::Measures(const CDPointM& c, bool arc, double a1, double a2, double r, double* length,
    double* area, CDPointM* centroid, bool centroidY)
{
    const double t = std::fabs(a1 - a2);
    if (length)
        *length = arc ? t * r : BLANK_DOUBLE;
    if (!area && !centroid)
        return;
    const double s = arc ? r * r * t / 2 - r * r * std::sin(t) / 2 : BLANK_DOUBLE;
    if (area)
        *area = s;
    if (!centroid)
        return;
    if (!arc || s == 0) {
        *centroid = CDPointM();
        return;
    }
    const double d = 2 * std::pow(r * std::sin(t / 2), 3) / (3 * s);
    if (centroidY) {
        *centroid = c + GetAngleVecM((a1 + a2) / 2) * d;
        return;
    }
    // The x of the same sum: the direction's x is the cosine GetAngleVecM
    // takes, whether or not its sine is taken with it. A product with 1 is
    // the factor itself, so the scaling needs no test of d.
    double cx = std::cos((a1 + a2) / 2);
    if (std::fabs(cx) < 1e-13)
        cx = 0;
    *centroid = CDPointM(c.x + cx * d, BLANK_DOUBLE);
}

VELKO_ARC_END_INLINE int CArcPieces::SegmentAt(double x)
{
    // IsInRange of the hint's range, whose ends are in order.
    if (m_hintSegment >= 0 && IsGreater(x, m_hintBefore, 1e-13) && !IsLess(x, m_hintLo, 1e-13)
        && !IsGreater(x, m_hintHi, 1e-13))
        return m_hintSegment;
    return FindSegment(x);
}

int CArcPieces::FindSegment(double x)
{
    const int i = m_line.GetID(x);
    if (i < 0 || i == m_hintSegment)
        return i;
    // The ranges GetID tests, up to segment i: the ends' ranges widened.
    const CDPolyM& points = m_line.m_aPoint;
    const int n = std::max(points.GetSize() - 1, 0);
    double before = -std::numeric_limits<double>::infinity(), lo = 0, hi = 0;
    bool plain = true;
    for (int j = 0; j <= i; ++j) {
        lo = points.GetPoint(j).x;
        hi = points.GetPoint(j + 1).x;
        if (lo > hi)
            std::swap(lo, hi);
        if (j == 0 || j == n - 1) {
            lo -= NEAREQUAL();
            hi += NEAREQUAL();
        }
        plain = plain && !std::isnan(lo) && !std::isnan(hi);
        if (j < i)
            before = std::max(before, hi);
    }
    m_hintSegment = plain ? i : -1;
    m_hintLo = lo;
    m_hintHi = hi;
    m_hintBefore = before;
    return i;
}

void CArcPieces::Measures(double x1, double x2, double* length, double* area, CDPointM* centroid)
{
    Measures(x1, x2, BLANK_DOUBLE, BLANK_DOUBLE, length, area, centroid);
}

void CArcPieces::Measures(
    double x1, double x2, double lower1, double lower2, double* length, double* area, CDPointM* centroid)
{
    const int i = SegmentAt((x1 + x2) / 2);
    // The line stays as it is while its pieces are measured: a segment's
    // curve is looked up once.
    if (i != m_curveOf) {
        m_curve = i < 0 ? nullptr : m_line.m_aCurve.GetCurve(i);
        m_curveOf = i;
    }
    const CQuadCurve* curve = m_curve;
    m_onArc = curve && curve->IsCurve();
    if (!m_onArc) {
        m_line.GetArcMeasures(x1, x2, length, area, centroid);
        return;
    }
    const bool upper = curve->branch == 1;
    auto y = [&](double x, double lower) { return upper || !IsValidValue(lower) ? m_line.GetY(x, upper) : lower; };
    // Whether the arc is a circle, and its radius, are the same for every piece on it.
    if (i != m_radiusOf) {
        double cx = 0, cy = 0;
        curve->GetCircleInfo(cx, cy, m_radius);
        m_centre = CDPointM(-curve->D / 2, -curve->E / 2);
        m_centreSet = m_centre.IsValid();
        m_circle = CArcEnd::IsCircle(*curve);
        m_radiusOf = i;
    }
    auto end = [&](double x, double lower) {
        CArcEnd e;
        e.point = CDPointM(x, y(x, lower));
        if (m_circle)
            e.Place(*curve, m_centre, m_centreSet);
        return e;
    };
    const CArcEnd left = i == m_segment && std::bit_cast<uint64_t>(x1) == m_x ? m_end : end(x1, lower1);
    const CArcEnd right = end(x2, lower2);
    m_segment = i;
    m_x = std::bit_cast<uint64_t>(x2);
    m_end = right;
    // CArcEnd::Measures with the radius, in place.
    double a1 = 0;
    double a2 = 0;
    const bool arc = left.onArc && right.onArc && CArcEnd::HalfTurns(*curve, left, right, a1, a2);
    CArcEnd::Measures(m_centre, arc, a1, a2, m_radius, length, area, centroid, !m_centroidYOut);
}
