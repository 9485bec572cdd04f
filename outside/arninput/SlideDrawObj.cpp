/*
 * Turns slip lines from faces into drawn objects of vertices and arcs and back, extends them to
 * the ground and cuts them. A circular face is clipped under the terrain directly from its centre
 * and radius; any other goes through CreateDrawObj and GetLine into a polyline, which
 * StretchedLine lengthens and CorrectSlideObj splits into the parts below ground. In a drawn
 * object a point's flag is an index into m_arcs, so points and arcs have to be added and copied
 * together. GetLine, CutAtX and TransSpSlide follow the arcs through that link.
 */
#include "outside/arninput/SlideDrawObj.h"

#include "outside/arninput/SpSlideFace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {

constexpr double kOneDegree = std::numbers::pi / 180;

// The lower half of the circle at x.
double LowerY(const CArc& a, double x)
{
    // At the ends of the horizontal diameter rounding can make the difference slightly negative;
    // the max keeps the root from becoming NaN.
    const double dx = x - a.center.x;
    return a.center.y - std::sqrt(std::max(0.0, a.r * a.r - dx * dx));
}

// The x ranges, within [lo, hi], where the ground lies above the line
// (above(x) > 0), found by sampling and bisection at the changes.
template <class F> std::vector<std::pair<double, double>> Below(F above, double lo, double hi)
{
    std::vector<std::pair<double, double>> out;
    if (!(hi > lo))
        return out;
    // Changes are noticed between neighbouring samples, so a range or gap narrower than (hi - lo)
    // / 400 can go unseen: 0.25 on a width of 100.
    constexpr int kSteps = 400;
    // a keeps the state it started with and b the opposite one. Returning whichever is inside
    // makes the range end at an x where above is still positive.
    auto edge = [&](double a, double b) {
        const bool inA = above(a) > 0;
        for (int k = 0; k < 60; ++k) {
            const double m = 0.5 * (a + b);
            ((above(m) > 0) == inA ? a : b) = m;
        }
        return inA ? a : b;
    };
    double prev = lo;
    bool in = above(lo) > 0;
    double start = lo;
    for (int i = 1; i <= kSteps; ++i) {
        const double x = lo + (hi - lo) * i / kSteps;
        const bool now = above(x) > 0;
        if (now != in) {
            const double e = edge(prev, x);
            // A change to inside opens a range, a change to outside closes it; one still open at
            // hi is closed after the loop.
            if (now)
                start = e;
            else
                out.emplace_back(start, e);
            in = now;
        }
        prev = x;
    }
    if (in)
        out.emplace_back(start, hi);
    return out;
}

// Where the line from p going on in the direction d first reaches the
// ground; false when it does not within 1000 m or the terrain's range.
bool ExtendToGround(const CShape& terrain, CDPoint p, double dx, double dy, CDPoint& hit)
{
    const double len = std::hypot(dx, dy);
    if (!(len > 0))
        return false;
    // With a unit direction t is the distance travelled, so the steps and the limit below are
    // lengths.
    dx /= len;
    dy /= len;
    auto gap = [&](double t) {
        double g;
        // -INFINITY marks an x where the terrain has no height. The loop tests for it before v <=
        // 0, which would otherwise take it for reaching the ground.
        return terrain.GetYAt(p.x + t * dx, g) ? g - (p.y + t * dy) : -INFINITY;
    };
    double t0 = 0;
    for (double t = 0.5; t <= 1000; t += 0.5) {
        const double v = gap(t);
        if (v == -INFINITY)
            return false;
        if (v <= 0) {
            // The start must lie below the ground: a stays on the buried side and b at or above
            // the surface, and b becomes the hit.
            double a = t0, b = t;
            for (int k = 0; k < 60; ++k) {
                const double m = 0.5 * (a + b);
                (gap(m) > 0 ? a : b) = m;
            }
            hit = CDPoint(p.x + b * dx, p.y + b * dy);
            return true;
        }
        t0 = t;
    }
    return false;
}

// The points that take the end p of an arc on along its circle, going on
// in the direction (dx, dy), at most 1° apart, up to the ground: past the
// end of its horizontal diameter, where the circle turns back, straight
// up. Nothing when the ground is not reached within the terrain.
void FollowCircle(
    const CShape& terrain, const CArc& arc, const CDPoint& p, double dx, double dy, std::vector<CDPoint>& out)
{
    const double rx = p.x - arc.center.x, ry = p.y - arc.center.y;
    // The cross product of the radius and the direction gives the sense of travel. At the lowest
    // point, radius (0, -r), going right along (1, 0) gives r, which is positive, so the angle
    // grows by 1° a step.
    const double step = ((-ry * dx + rx * dy) >= 0 ? 1.0 : -1.0) * kOneDegree;
    const double from = std::atan2(ry, rx);
    const double outwards = dx < 0 ? -1.0 : 1.0;
    auto gap = [&](double t) {
        const CDPoint q = arc.PointAt(t);
        double g;
        return terrain.GetYAt(q.x, g) ? g - q.y : -INFINITY;
    };
    // Points are gathered here and passed to out once the ground is met, so giving up halfway
    // leaves out unchanged.
    std::vector<CDPoint> pts;
    double t = from;
    for (int k = 1; k <= 180; ++k) {
        const double next = from + step * k;
        // The circle's tangent here no longer leads outwards: it turns back.
        if (-std::sin(next) * step * outwards < 0)
            break;
        const double v = gap(next);
        if (v == -INFINITY)
            return;
        if (v <= 0) {
            double a = t, b = next;
            for (int j = 0; j < 60; ++j) {
                const double m = 0.5 * (a + b);
                (gap(m) > 0 ? a : b) = m;
            }
            pts.push_back(arc.PointAt(b));
            out.insert(out.end(), pts.begin(), pts.end());
            return;
        }
        pts.push_back(arc.PointAt(next));
        t = next;
    }
    CDPoint hit;
    // t is the last angle before the circle turns back, so the vertical line starts within one
    // step of the end of the diameter.
    if (ExtendToGround(terrain, arc.PointAt(t), 0, 1, hit)) {
        pts.push_back(hit);
        out.insert(out.end(), pts.begin(), pts.end());
    }
}

// The direction an end goes on in, from the outward direction (ex, ey) of
// its end (the tangent of an end arc): types 0 and 1 straight on (type 0 of
// an arc end follows its circle instead), 2 rising at the angle, 3 at the
// end's own rise plus the angle (degrees, outwards).
// False when the angle the type needs is not given.
bool StretchDirection(int type, double angle, double ex, double ey, double& dx, double& dy)
{
    const double out = ex < 0 ? -1.0 : 1.0;
    double rise;
    switch (type) {
    case 2:
        rise = angle;
        break;
    case 3:
        // The rise is measured outwards through fabs(ex), so one angle means the same at both
        // ends. For the direction (-1, 1) and an angle of 10 the rise is 45 + 10 = 55 degrees, and
        // out turns it to the left again.
        rise = std::atan2(ey, std::fabs(ex)) * 180.0 / std::numbers::pi + angle;
        break;
    default:
        dx = ex;
        dy = ey;
        return true;
    }
    // A blank angle is a huge negative number and fails the second test. A rise of 90 degrees or
    // more either way would no longer lead outwards.
    if (!std::isfinite(rise) || !(angle > -1e32) || rise <= -90 || rise >= 90)
        return false;
    dx = out * std::cos(rise * std::numbers::pi / 180.0);
    dy = std::sin(rise * std::numbers::pi / 180.0);
    return true;
}

} // namespace

int CSpSlideFace::CorrectSlideObj(const CShape* terrain, std::vector<std::unique_ptr<CSlideDrawObj>>& out, bool) const
{
    out.clear();
    // Without a usable terrain, with the correction switched off or with fewer than two points the
    // line is handed out as drawn, as one object.
    if (!terrain || terrain->GetSize() < 2 || !m_bDrawCorrect || GetSize() < 2) {
        out.push_back(CreateDrawObj());
        return 1;
    }
    // The first and last points are taken as the terrain's x range, so it has to be stored from
    // left to right.
    const double tLo = terrain->GetAt(0)->x, tHi = terrain->GetAt(terrain->GetSize() - 1)->x;
    auto ground = [&](double x) {
        double g;
        return terrain->GetYAt(x, g) ? g : -INFINITY;
    };
    double xc, yc, r;
    if (GetOR(xc, yc, r)) {
        CArc a;
        a.center = CDPoint(xc, yc);
        a.r = r;
        // A circle is cut where it meets the ground on its lower half; the stretch settings play
        // no part on this path.
        for (auto [x0, x1] :
            Below([&](double x) { return ground(x) - LowerY(a, x); }, std::max(tLo, xc - r), std::min(tHi, xc + r))) {
            out.push_back(CSlideDrawObj::FromCircle(xc, yc, r, x0, x1));
            out.back()->SetName(GetName());
        }
        return int(out.size());
    }
    const std::vector<CDPoint> line = StretchedLine(terrain);
    auto lineY = [&](double x) {
        for (size_t i = 1; i < line.size(); ++i)
            if (x <= line[i].x && x >= line[i - 1].x) {
                const double w = line[i].x - line[i - 1].x;
                return w > 0 ? line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / w : line[i].y;
            }
        // Off the line, INFINITY makes the difference to the ground -INFINITY, which counts as not
        // below it.
        return double(INFINITY);
    };
    const double lo = std::max(tLo, line.front().x), hi = std::min(tHi, line.back().x);
    for (auto [x0, x1] : Below([&](double x) { return ground(x) - lineY(x); }, lo, hi)) {
        // The arcs are already short straight runs here, so the object gets plain vertices. The
        // cut points are added separately and the strict comparison keeps a vertex at a cut from
        // appearing twice.
        auto obj = std::make_unique<CSlideDrawObj>();
        obj->SetName(GetName());
        obj->AddVertex(x0, lineY(x0));
        for (const CDPoint& p : line)
            if (p.x > x0 && p.x < x1)
                obj->AddVertex(p.x, p.y);
        obj->AddVertex(x1, lineY(x1));
        out.push_back(std::move(obj));
    }
    return int(out.size());
}

std::vector<CDPoint> CSpSlideFace::StretchedLine(const CShape* terrain) const
{
    const std::unique_ptr<CSlideDrawObj> obj = CreateDrawObj();
    std::vector<CDPoint> line = obj->GetLine(kOneDegree);
    if (line.size() < 2)
        return line;
    // The arcs that end the line, if its end segments are arcs.
    const int n = obj->GetSize();
    // A segment's arc belongs to its first point, so the last segment is looked up at n - 2.
    const CArc* firstArc = obj->GetArcFromPointIndex(0);
    const CArc* lastArc = n >= 2 ? obj->GetArcFromPointIndex(n - 2) : nullptr;
    // From here on the line runs left to right, and firstArc has to follow to the left end. The
    // arcs keep their own start and end, so the code below uses just their circle and works out
    // the direction anew.
    if (line.front().x > line.back().x) {
        std::reverse(line.begin(), line.end());
        std::swap(firstArc, lastArc);
    }
    if (!terrain || terrain->GetSize() < 2)
        return line;
    auto ground = [&](double x) {
        double g;
        return terrain->GetYAt(x, g) ? g : -INFINITY;
    };
    // The higher end is the head of the slip, the other its tail.
    const bool headRight = line.back().y >= line.front().y;
    // The points that take an end on to the ground, outwards from it.
    auto extend = [&](const CDPoint& end, const CDPoint& inner, const CArc* arc, bool head) {
        std::vector<CDPoint> out;
        // An end at or above the ground, or outside the terrain where ground gives -INFINITY, gets
        // no extension.
        if (!(ground(end.x) > end.y))
            return out;
        double ex = end.x - inner.x, ey = end.y - inner.y;
        if (arc) {
            // The tangent of the arc at its end, pointing outwards.
            const double rx = end.x - arc->center.x, ry = end.y - arc->center.y;
            // The last chord tells which of the two tangents points outwards. With the radius (3,
            // -4) and the chord (1, 0.5) the product is 4 + 1.5, so the tangent is (4, 3), rising
            // to the right.
            const double sense = (-ry * ex + rx * ey) >= 0 ? 1.0 : -1.0;
            ex = -ry * sense;
            ey = rx * sense;
        }
        const int type = head ? stretchTypeHead : stretchTypeTail;
        if (type == 0 && arc) {
            FollowCircle(*terrain, *arc, end, ex, ey, out);
            return out;
        }
        double dx, dy;
        CDPoint hit;
        // dx and dy are set once StretchDirection returns true, so the order of the two calls
        // matters.
        if (StretchDirection(type, head ? stretchAngleHead : stretchAngleTail, ex, ey, dx, dy)
            && ExtendToGround(*terrain, end, dx, dy, hit))
            out.push_back(hit);
        return out;
    };
    if (m_nStretchLeft) {
        const std::vector<CDPoint> more = extend(line[0], line[1], firstArc, !headRight);
        // extend lists its points from the end outwards; on the left they go in reversed to keep
        // the line running left to right.
        line.insert(line.begin(), more.rbegin(), more.rend());
    }
    if (m_nStretchRight) {
        const std::vector<CDPoint> more = extend(line.back(), line[line.size() - 2], lastArc, headRight);
        line.insert(line.end(), more.begin(), more.end());
    }
    return line;
}

int CSpSlideFace::StrengthTypeAt(double x) const
{
    const int n = GetSize();
    if (n < 2)
        return GetStrengthType(0);
    double lo = INFINITY, hi = -INFINITY;
    for (int i = 0; i + 1 < n; ++i) {
        const double a = GetAt(i)->x, b = GetAt(i + 1)->x;
        lo = std::min({lo, a, b});
        hi = std::max({hi, a, b});
        // At a vertex shared by two segments the earlier one decides.
        if (x >= std::min(a, b) && x <= std::max(a, b))
            return GetStrengthType(i);
    }
    // Beyond the face: the extension of the end it goes on from.
    const bool atFirst = (x < lo) == (GetAt(0)->x <= GetAt(n - 1)->x);
    // Works for either storage order. For a face stored from x = 10 down to 0 and x = 12, both
    // comparisons are false, hence equal, and the first point is the end to go on from.
    const CDPoint& end = *GetAt(atFirst ? 0 : n - 1);
    const CDPoint& other = *GetAt(atFirst ? n - 1 : 0);
    // Strength types belong to the first point of a segment, so the last segment's type is at n -
    // 2.
    const int own = GetStrengthType(atFirst ? 0 : n - 2);
    const int stretch = end.y >= other.y ? stretchStrengthHead : stretchStrengthTail;
    // A stretch strength outside the valid range, such as a negative one, means the extension
    // keeps the type of the segment it continues.
    return stretch >= 0 && stretch < kStrengthTypes ? stretch : own;
}

std::unique_ptr<CSlideDrawObj> CSlideDrawObj::FromCircle(double xc, double yc, double r, double x0, double x1)
{
    auto obj = std::make_unique<CSlideDrawObj>();
    CArc a;
    a.center = CDPoint(xc, yc);
    a.r = r;
    x0 = std::clamp(x0, xc - r, xc + r);
    x1 = std::clamp(x1, xc - r, xc + r);
    // LowerY reads the centre and radius, so both must be set before the end points are worked
    // out.
    a.start = CDPoint(x0, LowerY(a, x0));
    a.end = CDPoint(x1, LowerY(a, x1));
    obj->AddArc(a);
    obj->AddVertex(a.end.x, a.end.y);
    return obj;
}

void CSlideDrawObj::AddArc(const CArc& arc)
{
    // The flag is the index the arc is about to get, so the point is added before the arc: the
    // first arc gets 0, the second 1.
    Add(std::make_unique<CDPoint>(arc.start.x, arc.start.y, int(m_arcs.size())));
    m_arcs.push_back(arc);
}

const CArc* CSlideDrawObj::GetArcFromPointIndex(int i) const
{
    const CDPoint* p = GetAt(i);
    // An arc ends at the point after its start, so the last point yields null even if its flag
    // names an arc.
    if (!p || p->flag < 0 || p->flag >= int(m_arcs.size()) || i + 1 >= GetSize())
        return nullptr;
    return &m_arcs[size_t(p->flag)];
}

const CArc* CSlideDrawObj::GetArc(double x) const
{
    // The ends may be stored in either order; where two arcs meet at x the one added first is
    // returned.
    for (const CArc& a : m_arcs)
        if (x >= std::min(a.start.x, a.end.x) && x <= std::max(a.start.x, a.end.x))
            return &a;
    return nullptr;
}

void CSlideDrawObj::Copy(const CShape& other)
{
    CShape::Copy(other);
    const auto* o = dynamic_cast<const CSlideDrawObj*>(&other);
    // A shape of another type brings no arcs, and the old ones must go, or flags could refer to
    // arcs of the previous line.
    m_arcs = o ? o->m_arcs : std::vector<CArc>();
}

std::vector<CDPoint> CSlideDrawObj::GetLine(double maxStep) const
{
    std::vector<CDPoint> line;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint& p = *GetAt(i);
        line.emplace_back(p.x, p.y);
        const CArc* a = GetArcFromPointIndex(i);
        if (!a)
            continue;
        double from, turn;
        a->GetSweep(from, turn);
        // maxStep must be positive. The small subtraction keeps a turn of exactly 90 steps from
        // becoming 91 through rounding.
        const int steps = std::max(1, int(std::ceil(std::fabs(turn) / maxStep - 1e-9)));
        // Just the inner points are added: the start is already in the line and the end comes with
        // the next vertex.
        for (int k = 1; k < steps; ++k)
            line.push_back(a->PointAt(from + turn * k / steps));
    }
    return line;
}

std::unique_ptr<CSpSlideFace> CSlideDrawObj::TransSpSlide(int) const
{
    auto face = std::make_unique<CSpSlideFace>();
    face->SetName(GetName());
    // Two points alone do not fix an arc; the centre and radius let CreateDrawObj build it again
    // on the same circle.
    if (GetSize() == 2 && GetArcFromPointIndex(0)) {
        const CArc& a = *GetArcFromPointIndex(0);
        face->Add(a.start.x, a.start.y);
        face->Add(a.end.x, a.end.y);
        face->SetStyle(0, 2);
        face->SetOR(a.center.x, a.center.y, a.r);
        return face;
    }
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint& p = *GetAt(i);
        face->Add(p.x, p.y);
        const CArc* a = GetArcFromPointIndex(i);
        if (!a || !(a->r > 0))
            continue;
        // atan2 jumps at 180°. From -170° to 170° the plain difference is 340°, so t1 becomes
        // -190° and the arc turns by -20°.
        const double t0 = std::atan2(a->start.y - a->center.y, a->start.x - a->center.x);
        double t1 = std::atan2(a->end.y - a->center.y, a->end.x - a->center.x);
        // The short way round: slip arcs never turn half a circle.
        if (t1 - t0 > std::numbers::pi)
            t1 -= 2 * std::numbers::pi;
        if (t0 - t1 > std::numbers::pi)
            t1 += 2 * std::numbers::pi;
        // A turn of 45° gives ceil(22.5) = 23 steps and so 22 added points; the arc's end follows
        // as the next vertex.
        const int steps = std::max(1, int(std::ceil(std::fabs(t1 - t0) / (2 * std::numbers::pi / 180))));
        for (int k = 1; k < steps; ++k) {
            const double t = t0 + (t1 - t0) * k / steps;
            face->Add(a->center.x + a->r * std::cos(t), a->center.y + a->r * std::sin(t));
        }
    }
    return face;
}

int CSlideDrawObj::CutAtX(double x, std::vector<std::unique_ptr<CSlideDrawObj>>& out) const
{
    out.clear();
    auto whole = [&] {
        auto c = std::make_unique<CSlideDrawObj>();
        c->Copy(*this);
        out.push_back(std::move(c));
        return 1;
    };
    const int n = GetSize();
    if (n < 2)
        return whole();
    const double lo = std::min(GetAt(0)->x, GetAt(n - 1)->x), hi = std::max(GetAt(0)->x, GetAt(n - 1)->x);
    if (!(x > lo && x < hi))
        return whole();
    auto left = std::make_unique<CSlideDrawObj>();
    auto right = std::make_unique<CSlideDrawObj>();
    left->SetName(GetName());
    right->SetName(GetName());
    // cur moves from the first piece to the second once, at the first cut found; all later points
    // go to the second piece.
    CSlideDrawObj* cur = left.get();
    for (int i = 0; i < n; ++i) {
        const CDPoint& p = *GetAt(i);
        const CArc* a = GetArcFromPointIndex(i);
        const CDPoint* q = i + 1 < n ? GetAt(i + 1) : nullptr;
        // The product is negative when the two points lie strictly on opposite sides of x, so a
        // vertex exactly at x is not a crossing.
        const bool crosses = cur == left.get() && q && (p.x - x) * (q->x - x) < 0;
        if (a) {
            if (crosses) {
                CArc first = *a, second = *a;
                // Both halves keep the centre and radius and share the cut point on the lower half
                // of the circle. AddArc stores a start point alone, so the first piece needs the
                // extra vertex to close its arc.
                first.end = second.start = CDPoint(x, LowerY(*a, x));
                cur->AddArc(first);
                cur->AddVertex(x, first.end.y);
                cur = right.get();
                cur->AddArc(second);
            } else {
                cur->AddArc(*a);
            }
            continue;
        }
        cur->AddVertex(p.x, p.y);
        if (crosses) {
            // The division is sound because a crossing implies different x values. From (0, 0) to
            // (10, 5) a cut at x = 4 gives y = 2, stored in both pieces.
            const double y = p.y + (q->y - p.y) * (x - p.x) / (q->x - p.x);
            cur->AddVertex(x, y);
            cur = right.get();
            cur->AddVertex(x, y);
        } else if (cur == left.get() && p.x == x && i > 0 && i + 1 < n) {
            // A plain vertex exactly at x closes one piece and opens the other, so it is stored in
            // both. The line's own end points are left out, as a cut there would leave a piece
            // with a single point.
            cur = right.get();
            cur->AddVertex(p.x, p.y);
        }
    }
    out.push_back(std::move(left));
    out.push_back(std::move(right));
    return 2;
}

} // namespace arn
