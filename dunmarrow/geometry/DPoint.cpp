/*
 * Works out distances, unit vectors, crossings, perpendicular feet and angles for the two point
 * types, and reads and writes the stored one. Both CrossLL overloads hand over to one template, so
 * their result codes follow the same rules, while equality and distance inside it come from the
 * point type's own operators. Results go back by value or through out, and nothing is kept between
 * calls.
 */
#include "geometry/DPoint.h"

#include "framework/Archive.h"

#include <cmath>

void CDPoint::Init()
{
    x = y = BLANK_DOUBLE;
    flag = 0;
}

CDPoint CDPoint::operator*(double f) const
{
    // Factor 1 hands back the point with its flag; another factor gives a point with flag 0.
    if (f == 1.0)
        return *this;
    return CDPoint(x * f, y * f);
}

double CDPoint::Dist(const CDPoint& o) const
{
    // Tiny distances are not rounded to 0 as in CDPointM::Dist, so a vector of length 1e-10 still
    // gets a unit vector here but an unset one in CDPointM.
    const double dx = o.x - x;
    const double dy = o.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

CDPoint CDPoint::GetVecUnit() const
{
    const double size = GetVecSize();
    if (IsValid() && size > 0)
        return CDPoint(x / size, y / size);
    return CDPoint();
}

void CDPointM::Init()
{
    x = y = BLANK_DOUBLE;
    flag = 0;
}

CDPointM CDPointM::GetVecUnit() const
{
    const double size = GetVecSize();
    if (IsValid() && size > 0)
        return CDPointM(x / size, y / size);
    return CDPointM();
}

void CDPointM::Store(CArchive& ar) const { ar << x << y << int32_t(flag); }

void CDPointM::Load(CArchive& ar)
{
    int32_t f = 0;
    ar >> x >> y >> f;
    flag = f;
}

namespace {

// Along the dominant axis of the segment, strictly between its ends.
template <class P> bool StrictlyInside(const P& e1, const P& e2, const P& p)
{
    // Comparing along the longer axis keeps the test usable for vertical and horizontal segments,
    // whose other axis has no width.
    if (std::fabs(e1.x - e2.x) > std::fabs(e1.y - e2.y))
        return std::min(e1.x, e2.x) < p.x && p.x < std::max(e1.x, e2.x);
    return std::min(e1.y, e2.y) < p.y && p.y < std::max(e1.y, e2.y);
}

template <class P> int CrossLLImpl(double tol, const P& a1, const P& a2, const P& b1, const P& b2, P& out)
{
    if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1))
        return -1;
    const double e = 1e-8;
    const double dxA = std::fabs(a1.x - a2.x);
    const double dxB = std::fabs(b1.x - b2.x);
    const double dyA = std::fabs(a1.y - a2.y);
    const double dyB = std::fabs(b1.y - b2.y);
    if ((dxA < e && dxB < e) || (dyA < e && dyB < e))
        return -1;
    // Segments sharing an end meet there without further arithmetic. With tol 0 an end does not
    // count as on the segment, hence 0 instead of 3.
    if (a1 == b1 || a1 == b2) {
        out = a1;
        return tol == 0.0 ? 0 : 3;
    }
    if (a2 == b1 || a2 == b2) {
        out = a2;
        return tol == 0.0 ? 0 : 3;
    }
    // A vertical segment has no finite slope, so its x is put into the other line's equation.
    if (dxA < e) {
        const double mB = (b2.y - b1.y) / (b2.x - b1.x);
        const double cB = b1.y - mB * b1.x;
        out.x = a1.x;
        out.y = mB * out.x + cB;
    } else if (dxB < e) {
        const double mA = (a2.y - a1.y) / (a2.x - a1.x);
        const double cA = a1.y - mA * a1.x;
        out.x = b1.x;
        out.y = mA * out.x + cA;
    } else {
        const double mA = (a2.y - a1.y) / (a2.x - a1.x);
        const double cA = a1.y - mA * a1.x;
        const double mB = (b2.y - b1.y) / (b2.x - b1.x);
        const double cB = b1.y - mB * b1.x;
        if (std::fabs(std::fabs(mA) - std::fabs(mB)) < 1e-6 && mA * mB > 0)
            return -1;
        // For (0,0)-(4,4) and (0,4)-(4,0) this is (4 - 0) / (1 + 1) = 2; y is then 2 and the
        // result 3.
        out.x = (cB - cA) / (mA - mB);
        if (dyA < e)
            out.y = a1.y;
        else if (dyB < e)
            out.y = b1.y;
        else
            out.y = mA * out.x + cA;
    }
    int onA = 0;
    if (tol > a1.Dist(out) || tol > a2.Dist(out) || StrictlyInside(a1, a2, out))
        onA = 1;
    int onB = 0;
    if (tol > b1.Dist(out) || tol > b2.Dist(out) || StrictlyInside(b1, b2, out))
        onB = 2;
    return onA + onB;
}

} // namespace

int CrossLL(double tol, const CDPoint* a1, const CDPoint* a2, const CDPoint* b1, const CDPoint* b2, CDPoint& out)
{
    return CrossLLImpl(tol, *a1, *a2, *b1, *b2, out);
}

int CrossLL(double tol, const CDPointM* a1, const CDPointM* a2, const CDPointM* b1, const CDPointM* b2, CDPointM& out)
{
    return CrossLLImpl(tol, *a1, *a2, *b1, *b2, out);
}

int CrossLP(const CDPointM* p1, const CDPointM* p2, const CDPointM* p, CDPointM& out)
{
    const double dx = p2->x - p1->x;
    const double dy = p2->y - p1->y;
    if (std::fabs(dx) < 1e-10) {
        out.x = p1->x;
        out.y = p->y;
        return (std::min(p1->y, p2->y) < out.y && out.y < std::max(p1->y, p2->y)) ? 1 : 0;
    }
    if (std::fabs(dy) < 1e-10) {
        out.x = p->x;
        out.y = p1->y;
        return (std::min(p1->x, p2->x) < out.x && out.x < std::max(p1->x, p2->x)) ? 1 : 0;
    }
    const double m = dy / dx;
    const double n = -1.0 / m;
    const double c = p1->y - m * p1->x;
    const double cp = p->y - n * p->x;
    // With p1 (0,0), p2 (4,4) and p (4,0), m is 1, n -1, c 0 and cp 4, so the foot is (2,2). out
    // is written even when the foot lies outside and 0 is returned.
    out.x = (cp - c) / (m - n);
    out.y = m * out.x + c;
    return (std::min(p1->x, p2->x) < out.x && out.x < std::max(p1->x, p2->x)) ? 1 : 0;
}

double GetDistance(const CDPointM& p, const CDPointM& q)
{
    // An unset point gives 0, the same answer as two equal points.
    if (!p.IsValid() || !q.IsValid())
        return 0.0;
    const double dx = std::fabs(p.x - q.x);
    const double dy = std::fabs(p.y - q.y);
    const double d = std::sqrt(dx * dx + dy * dy);
    return d < NEAREQUAL() ? 0.0 : d;
}

double GetDistance(const CDPointM* p, const CDPointM* q) { return GetDistance(*p, *q); }

double MyAtan(const CDPoint* p1, const CDPoint* p2) { return std::atan2(p2->y - p1->y, p2->x - p1->x); }
double MyAtan(const CDPointM* p1, const CDPointM* p2) { return std::atan2(p2->y - p1->y, p2->x - p1->x); }

double GetSubAngle(const CDPoint* p0, const CDPoint* p1, const CDPoint* p2)
{
    // For rays at 170 and -170 degrees the difference is -340, and the added full turn makes it
    // 20.
    double a = MyAtan(p0, p2) - MyAtan(p0, p1);
    if (a < 0)
        a += 2 * M_PI;
    return a;
}

double GetSubAngle(const CDPointM* p0, const CDPointM* p1, const CDPointM* p2)
{
    double a = MyAtan(p0, p1) - MyAtan(p0, p2);
    if (a < 0)
        a += 2 * M_PI;
    return a;
}

CDPoint GetAngleVec(double angle) { return CDPoint(std::cos(angle), std::sin(angle)); }
