#include "geometry/PolyFunc.h"

#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "geometry/LineCross.h"
#include "geometry/QuadCurve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double Tol(double tolerance) { return tolerance == 0 ? NEAREQUAL() : tolerance; }

// Whether q lies on the segment; a point just off one of its ends is moved
// onto that end first.
bool OnSegmentSnapped(const CDLineM& seg, CDPointM& q, double tol)
{
    if (seg.IsOnline(q, tol))
        return true;
    if (!q.IsValid())
        return false;
    bool on = false;
    const CDPointM s = seg.GetStartPoint();
    const CDPointM e = seg.GetEndPoint();
    if (GetDistance(q, s) < tol) {
        q = s;
        on = true;
    }
    if (GetDistance(q, e) < tol) {
        q = e;
        on = true;
    }
    return on;
}

void MergeInto(CDPolyM& found, double tol, CDPolyM& out)
{
    found.DeleteSamePoint(tol);
    out.Take(found);
}

void TwoPointLine(const CDLineM& line, CDPolyM& poly)
{
    poly.Init();
    poly.AddNew(line.GetStartPoint(), 0);
    poly.AddNew(line.GetEndPoint(), 0);
}

// A segment's box widened beyond what its own test and the snapping onto its
// ends let pass: a point either takes lies inside it (the test bounds the
// parameters, so its slack grows with the length; the rounding of the
// crossing with the coordinates).
struct PolyFuncBox
{
    bool set = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

PolyFuncBox PolyFuncSegmentBox(const CDLineM& seg, double tol)
{
    const CDPointM& s = seg.start;
    const CDPointM& v = seg.vector;
    const double w
        = 4 * (tol + 1e-12) * (1 + std::fabs(v.x) + std::fabs(v.y)) + 1e-9 * (1 + std::fabs(s.x) + std::fabs(s.y));
    const double ex = s.x + v.x, ey = s.y + v.y;
    return {true, std::min(s.x, ex) - w, std::max(s.x, ex) + w, std::min(s.y, ey) - w, std::max(s.y, ey) + w};
}

// Apart only by a clear gap (a bound that is no number keeps them together):
// no crossing of the two segments passes both their tests.
bool PolyFuncBoxesApart(const PolyFuncBox& a, const PolyFuncBox& b)
{
    return a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
}

// The segment of the line the two ends of a segment make, as a line of two
// points gives it back (its vector is the difference of the ends again).
CDLineM PolyFuncTwoPointSegment(const CDLineM& line)
{
    CDPointM s = line.GetStartPoint();
    CDPointM e = line.GetEndPoint();
    s.flag = e.flag = 0;
    return CDLineM(s, e);
}

// Where the crossings of one search go: merged as a search merges its
// points, then (for a compound line's piece) only those within its x range,
// merged again as the compound line merges its pieces' points, into out.
struct PolyFuncSink
{
    CSamePointFilter same;
    CDPolyM& out;
    CSamePointFilter* next = nullptr;
    bool ranged = false;
    double lo = 0, hi = 0;

    void Add(const CDPointM& q)
    {
        if (!same.Keep(q))
            return;
        if (ranged && !IsInRange(lo, hi, q.x))
            return;
        if (next && !next->Keep(q))
            return;
        out.AddNew(q, 0);
    }
};

// The crossings of a's segments with the segment sb, in a's order.
void PolyFuncCrossSegment(const CDPolyM* a, const CDLineM& sb, double tol, PolyFuncSink& sink)
{
    const PolyFuncBox boxB = sb.IsValid() ? PolyFuncSegmentBox(sb, tol) : PolyFuncBox {};
    for (int i = 0; i + 1 < a->GetSize(); ++i) {
        const CDLineM sa(a->GetPoint(i), a->GetPoint(i + 1));
        if (!sa.IsValid())
            continue;
        if (boxB.set && PolyFuncBoxesApart(boxB, PolyFuncSegmentBox(sa, tol)))
            continue;
        CDPointM q = GetLineCross(&sb, &sa);
        if (OnSegmentSnapped(sb, q, tol) && OnSegmentSnapped(sa, q, tol))
            sink.Add(q);
    }
}

void AppendPoints(CDPolyM& out, const CDPolyM& part)
{
    for (int k = 0; k < part.GetSize(); ++k)
        out.AddNew(part.GetPoint(k), 0);
}

} // namespace

void RectanglePoly(CDPointM p1, CDPointM p2, CDPolyM& out)
{
    out.Init();
    const CDPointM l = p2.x > p1.x ? p1 : p2;
    const CDPointM r = p2.x > p1.x ? p2 : p1;
    out.AddNew(l, 0);
    out.AddNew(r.x, l.y, 0);
    out.AddNew(r, 0);
    out.AddNew(l.x, r.y, 0);
    out.AddNew(l, 0);
}

void RectanglePoly(CDPointM centre, double width, double height, CDPolyM& out)
{
    RectanglePoly(CDPointM(centre.x - width / 2, centre.y - height / 2),
        CDPointM(centre.x + width / 2, centre.y + height / 2), out);
}

void LinePolyY(double y, double x1, double x2, CDPolyM& out)
{
    if (!IsValidValue(y) || !IsValidValue(x1) || !IsValidValue(x2))
        return;
    out.Init();
    out.AddNew(std::min(x1, x2), y, 0);
    out.AddNew(std::max(x1, x2), y, 0);
}

void LinePolyX(double x, double y1, double y2, CDPolyM& out)
{
    if (!IsValidValue(x) || !IsValidValue(y1) || !IsValidValue(y2))
        return;
    out.Init();
    out.AddNew(x, std::max(y1, y2), 0);
    out.AddNew(x, std::min(y1, y2), 0);
}

void LinePolyY(double y, double x1, double x2, CDLineM& out)
{
    CDPolyM poly;
    LinePolyY(y, x1, x2, poly);
    out = poly.GetLine(0);
}

void LinePolyX(double x, double y1, double y2, CDLineM& out)
{
    CDPolyM poly;
    LinePolyX(x, y1, y2, poly);
    out = poly.GetLine(0);
}

void CrossPointAry(const CDPolyM* a, const CDPolyM* b, CDPolyM& out, double tolerance)
{
    out.Init();
    if (a == nullptr || b == nullptr)
        return;
    const double tol = Tol(tolerance);
    PolyFuncSink sink {CSamePointFilter(tol), out};
    for (int j = 0; j + 1 < b->GetSize(); ++j)
        PolyFuncCrossSegment(a, CDLineM(b->GetPoint(j), b->GetPoint(j + 1)), tol, sink);
}

void CrossPointAry(const CDPolyM* a, const CDLineM* line, CDPolyM& out, double tolerance)
{
    out.Init();
    if (line == nullptr || a == nullptr)
        return;
    const double tol = Tol(tolerance);
    PolyFuncSink sink {CSamePointFilter(tol), out};
    PolyFuncCrossSegment(a, PolyFuncTwoPointSegment(*line), tol, sink);
}

void AddCrossPoints(const CDPolyM* a, const CDLineM* segment, double tolerance, CSamePointFilter& next, CDPolyM& out)
{
    if (a == nullptr || segment == nullptr)
        return;
    const double tol = Tol(tolerance);
    PolyFuncSink sink {CSamePointFilter(tol), out, &next};
    PolyFuncCrossSegment(a, PolyFuncTwoPointSegment(*segment), tol, sink);
}

bool PolyVertexBox(const CDPolyM& a, double& x0, double& x1, double& y0, double& y1)
{
    const int n = a.GetSize();
    double b[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const CDPointM p = a.GetPoint(i);
        if (!p.IsValid() || !std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        if (i == 0) {
            b[0] = b[1] = p.x;
            b[2] = b[3] = p.y;
        }
        b[0] = std::min(b[0], p.x);
        b[1] = std::max(b[1], p.x);
        b[2] = std::min(b[2], p.y);
        b[3] = std::max(b[3], p.y);
    }
    if (n == 0)
        return false;
    x0 = b[0];
    x1 = b[1];
    y0 = b[2];
    y1 = b[3];
    return true;
}

namespace {

CPolySegmentReach PolyFuncReachOf(const CDPolyM& a, double tolerance)
{
    CPolySegmentReach reach;
    if (!PolyVertexBox(a, reach.x0, reach.x1, reach.y0, reach.y1))
        return reach;
    // PolyFuncSegmentBox's widening with each term twice as large as any
    // segment's, which leaves room far beyond the rounding of a segment's
    // vector and far end.
    const double tol = Tol(tolerance);
    const double ax = std::max(std::fabs(reach.x0), std::fabs(reach.x1));
    const double ay = std::max(std::fabs(reach.y0), std::fabs(reach.y1));
    const double w = 8 * (tol + 1e-12) * (1 + (reach.x1 - reach.x0) + (reach.y1 - reach.y0)) + 2e-9 * (1 + ax + ay);
    reach.x0 -= w;
    reach.x1 += w;
    reach.y0 -= w;
    reach.y1 += w;
    reach.usable = std::isfinite(w);
    return reach;
}

} // namespace

bool SegmentMissesReach(const CPolySegmentReach& reach, const CDLineM& segment, double tolerance)
{
    if (!reach.usable)
        return false;
    const CDLineM sb = PolyFuncTwoPointSegment(segment);
    if (!sb.IsValid())
        return false;
    const PolyFuncBox b = PolyFuncSegmentBox(sb, Tol(tolerance));
    return b.x1 < reach.x0 || reach.x1 < b.x0 || b.y1 < reach.y0 || reach.y1 < b.y0;
}

namespace {

// q == e (a distance below 1e-5), without the root where x or y alone
// parts them by 1e-5 or more: the root of a rounded square gives its number
// back, so the distance is then at least 1e-5 too.
bool PolyFuncSameAsExtreme(const CDPointM& q, const CDPointM& e)
{
    if (std::fabs(e.x - q.x) >= 1e-5 || std::fabs(e.y - q.y) >= 1e-5)
        return false;
    return q == e;
}

// A polyline's segments as the crossing with a circle tests them, with what
// does not depend on the circle worked out once: the box of each segment
// widened by how far off it a point passes the segment test (wx, wy). A
// search crosses the same blocks and ground with circle after circle.
struct PolyFuncCurveSegment
{
    CDLineM seg;
    bool valid = false; // seg.IsValid()
    double sx = 0, sy = 0, ex = 0, ey = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the box widened by wx and wy
    double w2 = 0; // 2 (wx + wy)
};

// The segments of one polyline for one tolerance, with the vertices they
// were made from (as GetPoint gives them), by which the table is known to
// fit the polyline again bit for bit.
struct PolyFuncCurveTable
{
    const CDPolyM* source = nullptr;
    uint64_t tol = 0;
    uint64_t used = 0;
    std::vector<CDPointM> vertices;
    std::vector<PolyFuncCurveSegment> segments;
    // PolySegmentReach of the polyline, made when first asked for.
    bool reached = false;
    CPolySegmentReach reach;

    static CDPointM Vertex(const CDPolyM& a, int i)
    {
        const CDPointM* p = (a.m_aPoint.begin() + i)->get();
        return p ? *p : CDPointM();
    }
    static bool Same(const CDPointM& p, const CDPointM& q)
    {
        return std::bit_cast<uint64_t>(p.x) == std::bit_cast<uint64_t>(q.x)
            && std::bit_cast<uint64_t>(p.y) == std::bit_cast<uint64_t>(q.y) && p.flag == q.flag;
    }
    bool Fits(const CDPolyM& a, uint64_t t) const
    {
        if (&a != source || t != tol || vertices.size() != size_t(a.GetSize()))
            return false;
        for (size_t i = 0; i < vertices.size(); ++i)
            if (!Same(Vertex(a, int(i)), vertices[i]))
                return false;
        return true;
    }
    void Make(const CDPolyM& a, double t)
    {
        source = &a;
        tol = std::bit_cast<uint64_t>(t);
        reached = false;
        const int n = a.GetSize();
        vertices.clear();
        for (int i = 0; i < n; ++i)
            vertices.push_back(Vertex(a, i));
        segments.clear();
        for (int i = 0; i + 1 < n; ++i) {
            const CDPointM& s = vertices[size_t(i)];
            const CDPointM& e = vertices[size_t(i) + 1];
            PolyFuncCurveSegment g;
            const double wx = t * (1 + std::fabs(e.x - s.x)) + 1e-6 * (1 + std::fabs(s.x) + std::fabs(e.x));
            const double wy = t * (1 + std::fabs(e.y - s.y)) + 1e-6 * (1 + std::fabs(s.y) + std::fabs(e.y));
            g.x0 = std::min(s.x, e.x) - wx;
            g.x1 = std::max(s.x, e.x) + wx;
            g.y0 = std::min(s.y, e.y) - wy;
            g.y1 = std::max(s.y, e.y) + wy;
            g.w2 = 2 * (wx + wy);
            g.sx = s.x;
            g.sy = s.y;
            g.ex = e.x;
            g.ey = e.y;
            g.seg = CDLineM(s, e);
            g.valid = g.seg.IsValid();
            segments.push_back(g);
        }
    }
};

// The table of a, kept by the thread with those of the other polylines it
// crossed last; the one used longest ago makes room for a new one.
PolyFuncCurveTable& PolyFuncCurveTableOf(const CDPolyM& a, double tol)
{
    constexpr size_t kKept = 16;
    [[gnu::tls_model("initial-exec")]] thread_local PolyFuncCurveTable kept[kKept];
    [[gnu::tls_model("initial-exec")]] thread_local uint64_t clock = 0;
    const uint64_t t = std::bit_cast<uint64_t>(tol);
    PolyFuncCurveTable* oldest = &kept[0];
    for (PolyFuncCurveTable& k : kept) {
        if (k.source == &a) {
            if (!k.Fits(a, t))
                k.Make(a, tol);
            k.used = ++clock;
            return k;
        }
        if (k.used < oldest->used)
            oldest = &k;
    }
    oldest->Make(a, tol);
    oldest->used = ++clock;
    return *oldest;
}

// The crossings of a's segments with the curve, in a's order.
void PolyFuncCrossCurve(const CDPolyM* a, const CQuadCurve* curve, double tol, PolyFuncSink& sink)
{
    const bool circle = curve->kind == CQuadCurve::KindCircle;
    double cx = 0, cy = 0, r = 0;
    if (circle)
        curve->GetCircleInfo(cx, cy, r);
    CDPointM extremes[4];
    if (circle) {
        extremes[0] = CDPointM(cx + r, cy);
        extremes[1] = CDPointM(cx - r, cy);
        extremes[2] = CDPointM(cx, cy + r);
        extremes[3] = CDPointM(cx, cy - r);
    }
    // Far beyond the rounding of the crossings found on the circle.
    const double m = 1e-6 * (1 + std::fabs(cx) + std::fabs(cy) + std::fabs(r));
    // The circle's box, widened by m.
    double box[4] = {0, 0, 0, 0};
    if (circle) {
        box[0] = cx - std::fabs(r) - m;
        box[1] = cx + std::fabs(r) + m;
        box[2] = cy - std::fabs(r) - m;
        box[3] = cy + std::fabs(r) + m;
    }
    const bool boxed
        = circle && !std::isnan(box[0]) && !std::isnan(box[1]) && !std::isnan(box[2]) && !std::isnan(box[3]);
    // A segment whose widened box misses the circle's holds no crossing; nor
    // does one whose ends both lie inside the circle by far more than that
    // and the rounding of a crossing: it lies wholly inside, and neither a
    // crossing found on the circle nor an extreme passes the test.
    auto passesBy = [&](const PolyFuncCurveSegment& g) {
        if (!circle)
            return false;
        // Most segments that miss the circle's box lie beside it: their y
        // need not be looked at.
        if (boxed && (g.x1 < box[0] || g.x0 > box[1]))
            return true;
        if (boxed) {
            if (g.y1 < box[2] || g.y0 > box[3])
                return true;
            // Nor does one whose widened box lies farther from the centre
            // than the radius and m: the circle's box reaches into its
            // corners, the circle does not.
            const double gx = g.x0 > cx ? g.x0 - cx : (cx > g.x1 ? cx - g.x1 : 0.0);
            const double gy = g.y0 > cy ? g.y0 - cy : (cy > g.y1 ? cy - g.y1 : 0.0);
            const double reach = std::fabs(r) + m;
            if (gx * gx + gy * gy > reach * reach)
                return true;
        }
        const double inner = std::fabs(r) - g.w2 - m;
        if (!(inner > 0) || !std::isfinite(inner))
            return false;
        const double limit = inner * inner;
        const double sx = g.sx - cx, sy = g.sy - cy, ex = g.ex - cx, ey = g.ey - cy;
        return sx * sx + sy * sy < limit && ex * ex + ey * ey < limit;
    };
    for (const PolyFuncCurveSegment& g : PolyFuncCurveTableOf(*a, tol).segments) {
        if (passesBy(g) || !g.valid)
            continue;
        const CDLineM& seg = g.seg;
        CDPointM p[2];
        GetLineCross(&seg, curve, p[0], p[1]);
        for (CDPointM& q : p) {
            if (!seg.IsOnline(q, tol))
                continue;
            if (circle)
                for (const CDPointM& e : extremes)
                    if (PolyFuncSameAsExtreme(q, e)) {
                        q = e;
                        break;
                    }
            sink.Add(q);
        }
        // A tangent may miss the circle by rounding alone.
        if (circle && !p[0].IsValid() && !p[1].IsValid())
            for (const CDPointM& e : extremes)
                if (seg.IsOnline(e, tol))
                    sink.Add(e);
    }
}

} // namespace

CPolySegmentReach PolySegmentReach(const CDPolyM& a, double tolerance)
{
    // The slip lines of a search ask it of the same ground line after line.
    PolyFuncCurveTable& table = PolyFuncCurveTableOf(a, Tol(tolerance));
    if (!table.reached) {
        table.reach = PolyFuncReachOf(a, tolerance);
        table.reached = true;
    }
    return table.reach;
}

void CrossPointAry(const CDPolyM* a, const CQuadCurve* curve, CDPolyM& out, double tolerance)
{
    out.Init();
    if (a == nullptr || curve == nullptr || !curve->IsCurve())
        return;
    const double tol = Tol(tolerance);
    PolyFuncSink sink {CSamePointFilter(tol), out};
    PolyFuncCrossCurve(a, curve, tol, sink);
}

void AddCrossPoints(const CDPolyM* a, const CQuadCurve* curve, double tolerance, double lo, double hi,
    CSamePointFilter& next, CDPolyM& out)
{
    if (a == nullptr || curve == nullptr || !curve->IsCurve())
        return;
    const double tol = Tol(tolerance);
    PolyFuncSink sink {CSamePointFilter(tol), out, &next, true, lo, hi};
    PolyFuncCrossCurve(a, curve, tol, sink);
}

void CrossPointAry(const CDLineM* line, const CQuadCurve* curve, CDPolyM& out, double tolerance)
{
    if (line == nullptr) {
        out.Init();
        return;
    }
    CDPolyM a;
    TwoPointLine(*line, a);
    CrossPointAry(&a, curve, out, tolerance);
}

void CrossPointSelf(const CDPolyM* poly, CDPolyM& out)
{
    out.Init();
    if (poly == nullptr || poly->GetSize() <= 3)
        return;
    CDPolyM found;
    const int segments = poly->GetSize() - 1;
    for (int i = 0; i < segments; ++i) {
        const CDLineM si(poly->GetPoint(i), poly->GetPoint(i + 1));
        for (int j = i + 2; j < segments; ++j) {
            const CDLineM sj(poly->GetPoint(j), poly->GetPoint(j + 1));
            if (!sj.IsValid())
                continue;
            const CDPointM q = GetLineCross(&si, &sj);
            if (si.IsOnline(q, 0) && sj.IsOnline(q, 0) && q != sj.GetStartPoint() && q != sj.GetEndPoint())
                found.AddNew(q, 0);
        }
    }
    MergeInto(found, NEAREQUAL(), out);
}

void GetMinPointArray(const CDPolyM* a, const CDPolyM* b, CDPolyM& out)
{
    out.Init();
    if (a == nullptr || b == nullptr)
        return;
    CDPolyM h, i;
    h.Copy(a, true);
    i.Copy(b, true);
    h.LeftToRight();
    i.LeftToRight();
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    h.GetRangeX(a0, a1);
    i.GetRangeX(b0, b1);
    const double l = std::max(a0, b0);
    const double m = std::min(a1, b1);
    if (!IsValidValue(a0) || !IsValidValue(b0) || std::fabs(l - m) < NEAREQUAL() || l > m) {
        out.Copy(a, true);
        return;
    }

    CDPolyM g;
    i.CutPoly(CDPointM(l, i.GetY(l)), CDPointM(m, i.GetY(m)), &g);
    CDPolyM f;
    CrossPointAry(&h, &g, f, 0);
    f.DeleteSamePoint(h.GetStartPoint(), 0);
    f.DeleteSamePoint(h.GetEndPoint(), 0);
    // The pieces between crossings are taken from left to right.
    f.SortArrayX(true);

    auto same = [](double u, double v) { return std::fabs(u - v) <= NEAREQUAL(); };

    if (f.GetSize() == 0) {
        if (same(a0, b0) && same(a1, b1)) {
            const double xm = (l + m) / 2;
            out.Copy(h.GetY(xm) < i.GetY(xm) - 1e-13 ? &h : &i, true);
        } else {
            out.Copy(a, true);
        }
        return;
    }

    if (f.GetSize() == 1) {
        const CDPointM u = f.GetPoint(0);
        const CDPointM hs = h.GetStartPoint();
        const CDPointM he = h.GetEndPoint();
        bool headFromH = true;
        if (same(a0, l)) {
            const double x = (a0 + u.x) / 2;
            headFromH = g.GetY(x) > h.GetY(x);
        }
        bool tailFromH = true;
        if (same(a1, m)) {
            const double x = (a1 + u.x) / 2;
            tailFromH = g.GetY(x) > h.GetY(x);
        }
        CDPolyM piece;
        if (headFromH)
            h.CutPoly(hs, u, &piece);
        else
            g.CutPoly(g.GetStartPoint(), u, &piece);
        AppendPoints(out, piece);
        if (tailFromH)
            h.CutPoly(u, he, &piece);
        else
            g.CutPoly(u, g.GetEndPoint(), &piece);
        AppendPoints(out, piece);
    } else {
        const int k = f.GetSize() - 1;
        CDPolyM hp, ip, sub;
        h.CutPoly(h.GetStartPoint(), f.GetPoint(0), &hp);
        i.CutPoly(i.GetStartPoint(), f.GetPoint(0), &ip);
        GetMinPointArray(&hp, &ip, sub);
        AppendPoints(out, sub);
        for (int n = 0; n < k; ++n) {
            const CDPointM p = f.GetPoint(n);
            const CDPointM q = f.GetPoint(n + 1);
            const double xm = (p.x + q.x) / 2;
            h.CutPoly(p, q, &hp);
            i.CutPoly(p, q, &ip);
            AppendPoints(out, ip.GetY(xm) < hp.GetY(xm) ? ip : hp);
        }
        h.CutPoly(f.GetPoint(k), h.GetEndPoint(), &hp);
        i.CutPoly(f.GetPoint(k), i.GetEndPoint(), &ip);
        GetMinPointArray(&hp, &ip, sub);
        AppendPoints(out, sub);
    }
    out.DeleteSamePoint(NEAREQUAL());
}

void GetBuryHang(const CDPolyM* poly, CDPolyM& out)
{
    out.Init();
    if (poly == nullptr)
        return;
    CDPolyM sorted;
    sorted.Copy(poly, true);
    sorted.SortArrayX(true);
    CDPolyM lower, upper;
    for (int k = 0; k < sorted.GetSize(); ++k) {
        const double x = sorted.GetPoint(k).x;
        if (upper.GetSize() > 0 && std::fabs(x - upper.GetEndPoint().x) < 1e-13)
            continue;
        lower.AddNew(x, poly->GetYmin(x), 0);
        upper.AddNew(x, poly->GetYmax(x), 0);
    }
    const int n = upper.GetSize();
    if (n == 0)
        return;
    auto isStep = [&](int k) { return std::fabs(upper.GetPoint(k).y - lower.GetPoint(k).y) > 1e-13; };
    out.AddNew(upper.GetPoint(0), 0);
    bool prevStep = isStep(0);
    for (int k = 1; k < n - 1; ++k) {
        const bool step = isStep(k);
        const CDPointM lo = lower.GetPoint(k);
        const CDPointM up = upper.GetPoint(k);
        if (step && !prevStep) {
            // The profile arrives from below: it climbs the step here.
            const double before = poly->GetYmax(up.x - 1e-6);
            if (IsValidValue(before) && std::fabs(before - lo.y) < std::fabs(before - up.y))
                out.AddNew(lo, 0);
        }
        out.AddNew(up, 0);
        prevStep = step;
    }
    out.AddNew(upper.GetPoint(n - 1), 0);
    out.DeleteSamePoint(NEAREQUAL());
}

CQuadCurve GetCircle(CDPointM p1, double angle, CDPointM p2, int branch)
{
    CQuadCurve curve;
    CDLineM radius;
    radius.SetLineVector(p1, GetAngleVecM(angle + M_PI / 2) * 2000);
    const CDLineM chord(p1, p2);
    const CDLineM bisector = chord.GetNormalLines(chord.GetMiddlePoint());
    const CDPointM centre = GetLineCross(&radius, &bisector);
    if (!centre.IsValid())
        return curve;
    curve.SetCircle(centre.x, centre.y, GetDistance(centre, p1), branch);
    return curve;
}
