// The drawn form of a slip face: each point's style makes the segment from
// it an arc of the circle that its neighbours define.
//   1 the circle through points i, i+1 and i+2 (both segments on it);
//   2 from i to i+1, touching the segment (i+1, i+2) at i+1;
//   3 from i to i+1, touching the segment (i-1, i) at i;
//   4 touching (i-1, i) at i and the line of (i+1, i+2), ending where it
//     touches that line, which then runs on from there;
//   5 the mirror of 4: touching the line of (i-1, i), starting where it
//     touches it, and (i+1, i+2) at i+1.
// The fillets of 4 and 5 lie inside the corner of the two lines. A slip
// arc hangs below its chord; where the points give no such arc (points on
// a line, a circle bulging upwards, a touching point past the next point)
// the segment stays straight.
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"

#include <cmath>
#include <optional>
#include <vector>

namespace arn {

namespace {

struct Vec
{
    double x, y;
};
Vec Sub(const CDPoint& a, const CDPoint& b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Len(Vec a) { return std::hypot(a.x, a.y); }
// The unit normal on the left of a.
Vec LeftNormal(Vec a)
{
    const double l = Len(a);
    return {-a.y / l, a.x / l};
}
CDPoint Move(const CDPoint& p, Vec d, double t) { return CDPoint(p.x + d.x * t, p.y + d.y * t); }

// The slip arc from s to e round o, travelled counter-clockwise when ccw.
// None when that is not the arc hanging below the chord or the ends do not
// lie on one circle round o.
std::optional<CArc> HangingArc(const CDPoint& o, const CDPoint& s, const CDPoint& e, bool ccw)
{
    CArc a;
    a.center = o;
    a.r = Len(Sub(s, o));
    a.start = s;
    a.end = e;
    if (!(a.r > 0) || !std::isfinite(a.r) || std::fabs(Len(Sub(e, o)) - a.r) > 1e-6 * std::max(1.0, a.r))
        return std::nullopt;
    double from, turn;
    a.GetSweep(from, turn);
    if (std::fabs(turn) < 1e-9 || (turn > 0) != ccw)
        return std::nullopt;
    return a;
}

// Style 1: the circle through a, b and c, from a to c.
std::optional<CArc> ThreePointArc(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    const Vec ab = Sub(b, a), ac = Sub(c, a);
    const double d = 2 * Cross(ab, ac);
    if (std::fabs(d) < 1e-12 * std::max(1.0, Dot(ab, ab) + Dot(ac, ac)))
        return std::nullopt;
    const double b2 = Dot(ab, ab), c2 = Dot(ac, ac);
    const CDPoint o(a.x + (ac.y * b2 - ab.y * c2) / d, a.y + (ab.x * c2 - ac.x * b2) / d);
    return HangingArc(o, a, c, d > 0);
}

// The arc between s and e that touches the direction u at s (atStart) or
// at e: its centre lies on the normal to u there, as far from the other end.
std::optional<CArc> TangentArc(const CDPoint& s, const CDPoint& e, bool atStart, Vec u)
{
    const CDPoint& t = atStart ? s : e;
    if (!(Len(u) > 0))
        return std::nullopt;
    const Vec n = LeftNormal(u);
    const Vec q = Sub(atStart ? e : s, t);
    const double qn = Dot(q, n);
    if (std::fabs(qn) < 1e-12 * std::max(1.0, Len(q)))
        return std::nullopt;
    const double k = Dot(q, q) / (2 * qn);
    return HangingArc(Move(t, n, k), s, e, k > 0);
}

// The fillet inside the corner of the line arriving at a in the direction
// u1 and the line through b in the direction u2, touching the first at a,
// from a to its touching point on the second line (touch).
std::optional<CArc> Fillet(const CDPoint& a, Vec u1, const CDPoint& b, Vec u2, CDPoint& touch)
{
    if (!(Len(u1) > 0) || !(Len(u2) > 0))
        return std::nullopt;
    const double turn = Cross(u1, u2);
    if (std::fabs(turn) < 1e-12 * Len(u1) * Len(u2))
        return std::nullopt;
    const double side = turn > 0 ? 1.0 : -1.0;
    Vec n1 = LeftNormal(u1), n2 = LeftNormal(u2);
    n1 = {n1.x * side, n1.y * side};
    n2 = {n2.x * side, n2.y * side};
    const double k = Dot(Sub(a, b), n2) / (1 - Dot(n1, n2));
    if (!(k > 1e-9))
        return std::nullopt;
    const CDPoint o = Move(a, n1, k);
    touch = Move(o, n2, -k);
    return HangingArc(o, a, touch, turn > 0);
}

} // namespace

std::unique_ptr<CSlideDrawObj> CSpSlideFace::CreateDrawObj() const
{
    auto obj = std::make_unique<CSlideDrawObj>();
    obj->SetName(GetName());
    const int n = GetSize();
    double xc, yc, r;
    if (GetOR(xc, yc, r)) {
        // The points on the circle make the arc; points off it (the lines up
        // to the terrain) stay vertices.
        int first = -1, last = -1;
        for (int i = 0; i < n; ++i) {
            const CDPoint& p = *GetAt(i);
            if (p.IsValidPoint() && std::fabs(std::hypot(p.x - xc, p.y - yc) - r) <= 1e-6 * std::max(1.0, r)) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first < 0 || first == last) {
            const bool ends = n >= 2;
            auto circle
                = CSlideDrawObj::FromCircle(xc, yc, r, ends ? GetAt(0)->x : xc - r, ends ? GetAt(n - 1)->x : xc + r);
            circle->SetName(GetName());
            return circle;
        }
        for (int i = 0; i < n; ++i) {
            const CDPoint& p = *GetAt(i);
            if (i > first && i < last)
                continue;
            if (i == first) {
                CArc a;
                a.center = CDPoint(xc, yc);
                a.r = r;
                a.start = p;
                a.end = *GetAt(last);
                obj->AddArc(a);
            } else if (p.IsValidPoint()) {
                obj->AddVertex(p.x, p.y);
            }
        }
        return obj;
    }

    std::vector<CDPoint> v;
    std::vector<bool> valid;
    for (int i = 0; i < n; ++i) {
        v.push_back(*GetAt(i));
        valid.push_back(GetAt(i)->IsValidPoint());
    }
    auto ok = [&](int i) { return i >= 0 && i < n && valid[size_t(i)]; };
    std::vector<std::optional<CArc>> arcs(static_cast<size_t>(n));
    std::vector<bool> skip(static_cast<size_t>(n), false);
    for (int i = 0; i + 1 < n; ++i) {
        if (!ok(i) || !ok(i + 1))
            continue;
        const CDPoint p = v[size_t(i)], q = v[size_t(i + 1)];
        std::optional<CArc> arc;
        CDPoint touch;
        switch (GetStyle(i)) {
        case 1:
            if (ok(i + 2) && (arc = ThreePointArc(p, q, v[size_t(i + 2)]))) {
                arcs[size_t(i)] = arc;
                skip[size_t(i + 1)] = true;
                ++i; // the next segment lies on the same circle
            }
            continue;
        case 2:
            if (ok(i + 2))
                arc = TangentArc(p, q, false, Sub(v[size_t(i + 2)], q));
            break;
        case 3:
            if (ok(i - 1))
                arc = TangentArc(p, q, true, Sub(p, v[size_t(i - 1)]));
            break;
        case 4:
            if (ok(i - 1) && ok(i + 2)) {
                const CDPoint& next = v[size_t(i + 2)];
                arc = Fillet(p, Sub(p, v[size_t(i - 1)]), q, Sub(next, q), touch);
                // The line then runs on from the touching point, which
                // must not lie past the point after it.
                if (arc && Dot(Sub(next, touch), Sub(next, q)) > 0)
                    v[size_t(i + 1)] = touch;
                else
                    arc.reset();
            }
            break;
        case 5:
            if (ok(i - 1) && ok(i + 2)) {
                // Walked backwards this is style 4: touching (i+2, i+1) at
                // i+1 and the line of (i, i-1).
                const CDPoint& before = v[size_t(i - 1)];
                arc = Fillet(q, Sub(q, v[size_t(i + 2)]), p, Sub(before, p), touch);
                if (arc && Dot(Sub(touch, before), Sub(p, before)) > 0) {
                    v[size_t(i)] = touch;
                    arc->start = touch;
                    arc->end = q;
                } else {
                    arc.reset();
                }
            }
            break;
        default:
            break;
        }
        if (arc)
            arcs[size_t(i)] = arc;
    }
    for (int i = 0; i < n; ++i) {
        if (!valid[size_t(i)] || skip[size_t(i)])
            continue;
        if (arcs[size_t(i)] && i + 1 < n) {
            CArc a = *arcs[size_t(i)];
            a.start = v[size_t(i)];
            obj->AddArc(a);
        } else {
            obj->AddVertex(v[size_t(i)].x, v[size_t(i)].y);
        }
    }
    return obj;
}

} // namespace arn
