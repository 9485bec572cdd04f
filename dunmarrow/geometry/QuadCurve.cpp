/*
 * Solves, tests and measures arcs given as six conic coefficients, and keeps owning lists of such
 * curves. The setters turn a centre and radius, or an apex form, into coefficients; every later
 * answer is worked out from those, the kind and the branch. Heights and abscissas come from a
 * quadratic whose root the branch picks, while the online tests put a point into the equation and
 * then check its half. Lengths, areas and centroids go through GetArcMeasures to CArcEnd. The list
 * turns an index out of range into a null curve or a blank value.
 */
#include "geometry/QuadCurve.h"

#include "framework/Archive.h"
#include "geometry/ArcEnd.h"
#include "geometry/DLine.h"

#include <algorithm>
#include <cmath>

void CQuadCurve::Init() { *this = CQuadCurve(); }

void CQuadCurve::Store(CArchive& ar) const
{
    ar << int32_t(kind) << int32_t(branch);
    if (kind != KindNone)
        ar << A << B << C << D << E << F;
}

// Reads in the order Store writes. The kind comes first because it tells whether six coefficients
// follow; for KindNone none are read and the object keeps those it had.
void CQuadCurve::Load(CArchive& ar)
{
    int32_t k = 0;
    int32_t b = 0;
    ar >> k >> b;
    kind = k;
    branch = b;
    if (kind != KindNone)
        ar >> A >> B >> C >> D >> E >> F;
}

// Compares coefficients, not shapes: x^2 + y^2 - 1 and 2x^2 + 2y^2 - 2 describe one circle but
// differ here.
bool CQuadCurve::IsSame(const CQuadCurve* o) const
{
    return kind == o->kind && branch == o->branch && IsNearlyEqual(A, o->A, 1e-13) && IsNearlyEqual(B, o->B, 1e-13)
        && IsNearlyEqual(C, o->C, 1e-13) && IsNearlyEqual(D, o->D, 1e-13) && IsNearlyEqual(E, o->E, 1e-13)
        && IsNearlyEqual(F, o->F, 1e-13);
}

bool CQuadCurve::IsValid() const
{
    // A curve of no kind needs no coefficients, so its blank ones do not count against it.
    if (kind == KindNone)
        return true;
    return IsValidValue(A) && IsValidValue(B) && IsValidValue(C) && IsValidValue(D) && IsValidValue(E)
        && IsValidValue(F);
}

// Passing leaves the kind at KindNone, which IsCurve refuses, so the real kind has to be set after
// this call. C takes no part in the tests.
void CQuadCurve::SetValid()
{
    kind = KindNone;
    const bool a0 = std::fabs(A) < 1e-13;
    const bool b0 = std::fabs(B) < 1e-13;
    // Refuses an equation without squares, and one where x or y has neither a square nor a linear
    // term.
    if ((a0 && b0) || (a0 && std::fabs(D) < 1e-13) || (b0 && std::fabs(E) < 1e-13)) {
        kind = KindInvalid;
        return;
    }
    // Same-signed squares with a constant of that sign too: no real point.
    if (!a0 && Sign(A) == Sign(B) && Sign(F - (D * D / (4 * A) + E * E / (4 * B))) == Sign(A))
        kind = KindInvalid;
}

// Expands (x - cx)^2 + (y - cy)^2 = r^2. Centre (3, 4) and radius 5 give D = -6, E = -8 and F = 9
// + 16 - 25 = 0.
void CQuadCurve::SetCircle(double cx, double cy, double r, long br)
{
    A = 1;
    B = 1;
    C = 0;
    D = -2 * cx;
    E = -2 * cy;
    F = cx * cx + cy * cy - r * r;
    kind = KindCircle;
    branch = int(br);
}

void CQuadCurve::SetParabolaX(double a, double b, double k, bool flag, long br)
{
    A = 0;
    B = 1;
    C = 0;
    E = -2 * k;
    // With a = 2, b = 1, k = 3 and the flag set, D = -2, E = -6 and F = 11; the point (3, 5) then
    // gives 25 - 6 - 30 + 11 = 0.
    if (flag) {
        D = -a;
        F = k * k + a * b;
    } else {
        D = a;
        F = k * k - a * b;
    }
    kind = KindParabola;
    branch = int(br);
}

double CQuadCurve::GetX(double y, bool first) const
{
    if (!IsCurve() || !IsValidValue(y))
        return BLANK_DOUBLE;
    double x1 = 0;
    double x2 = 0;
    // The conic read as a quadratic in x for a fixed y. For a curve from SetParabolaX the leading
    // coefficient is 0 and the equation is linear.
    SolveQuadratic(A, C * y + D, B * y * y + E * y + F, x1, x2);
    return PickRoot(x1, x2, first);
}

double CQuadCurve::YOtherRoots(double x, bool upper) const
{
    double y1 = 0;
    double y2 = 0;
    SolveQuadratic(B, C * x + E, A * x * x + D * x + F, y1, y2);
    // Only a circle gets a second try; for another kind the blank root is the answer.
    if (!IsValidValue(y1) && kind == KindCircle)
        return YNearDiameterEnd(x, y1, y2, upper);
    return PickRoot(y1, y2, upper);
}

double CQuadCurve::YNearDiameterEnd(double x, double y1, double y2, bool upper) const
{
    // Rounding can put the ends of the horizontal diameter just outside.
    CDPointM left;
    CDPointM right;
    GetKeyPoint(left, right);
    // Just past an end both roots would meet at the centre's height, so that height is returned.
    // Further out the solver's roots are passed on as they are.
    if (std::fabs(x - left.x) < NEAREQUAL() || std::fabs(x - right.x) < NEAREQUAL())
        return left.y;
    return PickRoot(y1, y2, upper);
}

void CQuadCurve::GetCircleInfo(double& cx, double& cy, double& r) const
{
    // Blank results come first, so a caller can tell failure by testing cx alone, as GetKeyPoint
    // does.
    cx = cy = r = BLANK_DOUBLE;
    if (!IsCurve() || kind != KindCircle)
        return;
    // Holds for A = B = 1, as SetCircle leaves them; a scaled equation would give another centre
    // and radius.
    cx = -D / 2;
    cy = -E / 2;
    r = std::sqrt(cx * cx + cy * cy - F);
}

void CQuadCurve::GetEllipseInfo(CDPointM& centre, double& rx, double& ry) const
{
    centre.Init();
    rx = ry = BLANK_DOUBLE;
    if (kind != KindEllipse || !(A > 0) || !(B > 0))
        return;
    // What remains on the right after completing both squares. For x^2 + 4y^2 - 4 = 0 it is 4, so
    // rx = 2 and ry = 1; at 0 or below the results stay unset.
    const double w = D * D / (4 * A) + E * E / (4 * B) - F;
    if (w > 0) {
        centre = CDPointM(-D / (2 * A), -E / (2 * B));
        rx = std::sqrt(w / A);
        ry = std::sqrt(w / B);
    }
}

void CQuadCurve::GetKeyPoint(CDPointM& left, CDPointM& right) const
{
    left.Init();
    right.Init();
    double cx = 0;
    double cy = 0;
    double r = 0;
    GetCircleInfo(cx, cy, r);
    if (!IsValidValue(cx))
        return;
    left = CDPointM(cx - r, cy);
    right = CDPointM(cx + r, cy);
}

CDPointM CQuadCurve::Centre(double* radius) const
{
    double cx = 0;
    double cy = 0;
    double r = 0;
    GetCircleInfo(cx, cy, r);
    if (radius)
        *radius = r;
    return CDPointM(cx, cy);
}

double CQuadCurve::Value(const CDPointM& p) const
{
    return A * p.x * p.x + B * p.y * p.y + C * p.x * p.y + D * p.x + E * p.y + F;
}

bool CQuadCurve::IsOnline(CDPointM p, double /*tolerance*/) const { return IsValid() && IsOnlineOfValid(p); }

// The coefficients are not checked again here, so the caller must know that IsValid holds.
bool CQuadCurve::IsOnlineOfValid(const CDPointM& p) const
{
    if (!p.IsValid() || kind == KindNone)
        return false;
    // The bound on the square means a value below about 3.2e-7. For a circle from SetCircle the
    // value is the squared distance less r^2, so at radius 10 the point may lie about 1.6e-8 off.
    const double v = Value(p);
    if (!(v * v < 1e-13))
        return false;
    if (branch == BranchWhole)
        return true;
    if (kind == KindCircle) {
        // The centre as GetCircleInfo gives it (a valid curve has a valid one).
        const CDPointM c(-D / 2, -E / 2);
        if (std::fabs(c.y - p.y) < 1e-13)
            return true; // the ends of the horizontal diameter belong to both halves
        // The branch by the direction from the centre, CArcEnd::AngleFrom, off
        // its half by more than NEAREQUAL(): the arc cosine of the direction's
        // x share is 0 only at 1 and at least 1.4e-8 below it, so the test
        // needs only the sign of y and whether the share lies below 1, and
        // the share only for a point on the other half's side.
        if (!c.IsValid())
            return true;
        const double vx = p.x - c.x;
        const double vy = p.y - c.y;
        if (!IsValidValue(vx) || !IsValidValue(vy))
            return true;
        const bool otherSide = (branch == BranchUpper && vy < 0) || (branch == BranchLower && !(vy < 0));
        if (!otherSide)
            return true;
        const double len = std::sqrt(vx * vx + vy * vy);
        if (len < NEAREQUAL())
            return true;
        // On the upper half of a circle of radius 5 about the origin, (3, -4) has the share 0.6
        // and is refused, while (5, -1e-9) rounds to 1 and is kept.
        return !(std::clamp(vx / len, -1.0, 1.0) < 1.0);
    }
    // The halves meet at the apex, and the slack lets it belong to both. With B = 1 and E = -6 the
    // dividing height is 3.
    if (kind == KindParabola) {
        if (A == 0) {
            const double yv = -E / (2 * B);
            if (branch == BranchUpper && p.y < yv - NEAREQUAL())
                return false;
            if (branch == BranchLower && p.y > yv + NEAREQUAL())
                return false;
        } else if (B == 0) {
            const double xv = -D / (2 * A);
            if (branch == BranchUpper && p.x < xv - NEAREQUAL())
                return false;
            if (branch == BranchLower && p.x > xv + NEAREQUAL())
                return false;
        }
    }
    return true;
}

bool CQuadCurve::IsOnline(CDPointM p1, CDPointM p2, CDPointM point, double tolerance) const
{
    if (!IsOnline(point, tolerance))
        return false;
    // Without a branch the two ends are not looked at: a point anywhere on the curve passes.
    if (branch == BranchWhole)
        return true;
    if (kind == KindCircle) {
        const CDPointM c = Centre();
        double a1 = CArcEnd::AngleFrom(c, p1);
        double a2 = CArcEnd::AngleFrom(c, p2);
        const bool h1 = CArcEnd::NearHalfTurn(a1);
        const bool h2 = CArcEnd::NearHalfTurn(a2);
        if (h1 && h2)
            return true;
        // The direction of the diameter's left end can be written as pi or -pi, and the wrong one
        // would stretch the range over the other half. The other end and the branch settle it.
        if (h1)
            a1 = CArcEnd::HalfTurnTowards(a2, branch);
        else if (h2)
            a2 = CArcEnd::HalfTurnTowards(a1, branch);
        return IsInRange(a1, a2, CArcEnd::AngleFrom(c, point));
    }
    // One half of a parabola with a horizontal axis has a single height for each x, so the range
    // in x is enough.
    if (kind == KindParabola)
        return IsInRange(p1.x, p2.x, point.x);
    return true;
}

void CQuadCurve::GetArcMeasures(CDPointM p1, CDPointM p2, double* length, double* area, CDPointM* centroid) const
{
    CArcEnd::Measures(*this, CArcEnd(*this, p1), CArcEnd(*this, p2), length, area, centroid);
}

double CQuadCurve::GetLength(CDPointM p1, CDPointM p2) const
{
    double length = 0;
    GetArcMeasures(p1, p2, &length, nullptr, nullptr);
    return length;
}

double CQuadCurve::GetKoArea(CDPointM p1, CDPointM p2) const
{
    double area = 0;
    GetArcMeasures(p1, p2, nullptr, &area, nullptr);
    return area;
}

CDPointM CQuadCurve::GetKoCenterBalance(CDPointM p1, CDPointM p2) const
{
    CDPointM centroid;
    GetArcMeasures(p1, p2, nullptr, nullptr, &centroid);
    return centroid;
}

CDPointM CQuadCurve::GetLengthPoint(CDPointM p, double length, bool counterClockwise) const
{
    if (kind != KindCircle || !IsOnline(p, 0))
        return CDPointM();
    double r = 0;
    const CDPointM c = Centre(&r);
    const double a = CArcEnd::AngleFrom(c, p);
    // Arc length over radius is the angle in radians: a length of 10 at radius 5 turns by 2. A
    // negative length turns the other way.
    const double phi = length / r;
    return c + GetAngleVecM(counterClockwise ? a + phi : a - phi) * r;
}

// --- CQuadCurveArray -------------------------------------------------------

void CQuadCurveArray::Store(CArchive& ar) const
{
    ar << int32_t(GetSize());
    for (const auto& c : *this)
        c->Store(ar);
}

void CQuadCurveArray::Load(CArchive& ar)
{
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i)
        AddNew()->Load(ar);
}

void CQuadCurveArray::Copy(const CQuadCurveArray* other)
{
    // Init would empty the source before it was read.
    if (other == this)
        return;
    Init();
    AddCurve(other);
}

bool CQuadCurveArray::IsSame(const CQuadCurveArray* other) const
{
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i)))
            return false;
    return true;
}

bool CQuadCurveArray::IsValid() const
{
    if (IsEmpty())
        return false;
    for (const auto& c : *this)
        if (!c->IsValid())
            return false;
    return true;
}

void CQuadCurveArray::AddCurve(const CQuadCurve* curve) { AddNew(*curve); }

void CQuadCurveArray::AddCurve(const CQuadCurveArray* other)
{
    // The count is taken once, so adding a list to itself doubles it instead of chasing its
    // growing end.
    const int n = other->GetSize();
    if (IsEmpty())
        Reserve(n);
    for (int i = 0; i < n; ++i)
        AddNew(*other->GetAt(i));
}

void CQuadCurveArray::InsertCurve(int index, const CQuadCurve* curve) { InsertAtNew(index, *curve); }

CQuadCurve* CQuadCurveArray::GetCurve(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return GetAt(index);
}

double CQuadCurveArray::GetX(int index, double y, bool first) const
{
    const CQuadCurve* c = GetCurve(index);
    return c ? c->GetX(y, first) : BLANK_DOUBLE;
}

double CQuadCurveArray::GetY(int index, double x, bool upper) const
{
    const CQuadCurve* c = GetCurve(index);
    return c ? c->GetY(x, upper) : BLANK_DOUBLE;
}
