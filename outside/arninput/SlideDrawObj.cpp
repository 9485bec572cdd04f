#include "outside/arninput/SlideDrawObj.h"

#include "outside/arninput/SpSlideFace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

namespace {

// The lower half of the circle at x.
double LowerY(const CArc& a, double x)
{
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
    constexpr int kSteps = 400;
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
    dx /= len;
    dy /= len;
    auto gap = [&](double t) {
        double g;
        return terrain.GetYAt(p.x + t * dx, g) ? g - (p.y + t * dy) : -INFINITY;
    };
    double t0 = 0;
    for (double t = 0.5; t <= 1000; t += 0.5) {
        const double v = gap(t);
        if (v == -INFINITY)
            return false;
        if (v <= 0) {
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

// The direction an end goes on in, from the outward direction (ex, ey) of
// its end segment: types 0 and 1 along the segment (a slip line here is a
// polyline, so keeping its shape is going straight on), 2 rising at the
// angle, 3 at the segment's own rise plus the angle (degrees, outwards).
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
        rise = std::atan2(ey, std::fabs(ex)) * 180.0 / std::numbers::pi + angle;
        break;
    default:
        dx = ex;
        dy = ey;
        return true;
    }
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
    if (!terrain || terrain->GetSize() < 2 || !m_bDrawCorrect || GetSize() < 2) {
        out.push_back(CreateDrawObj());
        return 1;
    }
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
        return double(INFINITY);
    };
    const double lo = std::max(tLo, line.front().x), hi = std::min(tHi, line.back().x);
    for (auto [x0, x1] : Below([&](double x) { return ground(x) - lineY(x); }, lo, hi)) {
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
    std::vector<CDPoint> line;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->IsValidPoint())
            line.emplace_back(GetAt(i)->x, GetAt(i)->y);
    if (line.size() < 2)
        return line;
    if (line.front().x > line.back().x)
        std::reverse(line.begin(), line.end());
    if (!terrain || terrain->GetSize() < 2)
        return line;
    auto ground = [&](double x) {
        double g;
        return terrain->GetYAt(x, g) ? g : -INFINITY;
    };
    CDPoint hit;
    const CDPoint first = line[0], second = line[1];
    const CDPoint last = line.back(), beforeLast = line[line.size() - 2];
    // The higher end is the head of the slip, the other its tail.
    const bool headRight = last.y >= first.y;
    double dx, dy;
    if (m_nStretchLeft && ground(first.x) > first.y
        && StretchDirection(headRight ? stretchTypeTail : stretchTypeHead,
            headRight ? stretchAngleTail : stretchAngleHead, first.x - second.x, first.y - second.y, dx, dy)
        && ExtendToGround(*terrain, first, dx, dy, hit))
        line.insert(line.begin(), hit);
    if (m_nStretchRight && ground(last.x) > last.y
        && StretchDirection(headRight ? stretchTypeHead : stretchTypeTail,
            headRight ? stretchAngleHead : stretchAngleTail, last.x - beforeLast.x, last.y - beforeLast.y, dx, dy)
        && ExtendToGround(*terrain, last, dx, dy, hit))
        line.push_back(hit);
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
        if (x >= std::min(a, b) && x <= std::max(a, b))
            return GetStrengthType(i);
    }
    // Beyond the face: the extension of the end it goes on from.
    const bool atFirst = (x < lo) == (GetAt(0)->x <= GetAt(n - 1)->x);
    const CDPoint& end = *GetAt(atFirst ? 0 : n - 1);
    const CDPoint& other = *GetAt(atFirst ? n - 1 : 0);
    const int own = GetStrengthType(atFirst ? 0 : n - 2);
    const int stretch = end.y >= other.y ? stretchStrengthHead : stretchStrengthTail;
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
    a.start = CDPoint(x0, LowerY(a, x0));
    a.end = CDPoint(x1, LowerY(a, x1));
    obj->AddArc(a);
    obj->AddVertex(a.end.x, a.end.y);
    return obj;
}

void CSlideDrawObj::AddArc(const CArc& arc)
{
    Add(std::make_unique<CDPoint>(arc.start.x, arc.start.y, int(m_arcs.size())));
    m_arcs.push_back(arc);
}

const CArc* CSlideDrawObj::GetArcFromPointIndex(int i) const
{
    const CDPoint* p = GetAt(i);
    if (!p || p->flag < 0 || p->flag >= int(m_arcs.size()) || i + 1 >= GetSize())
        return nullptr;
    return &m_arcs[size_t(p->flag)];
}

const CArc* CSlideDrawObj::GetArc(double x) const
{
    for (const CArc& a : m_arcs)
        if (x >= std::min(a.start.x, a.end.x) && x <= std::max(a.start.x, a.end.x))
            return &a;
    return nullptr;
}

void CSlideDrawObj::Copy(const CShape& other)
{
    CShape::Copy(other);
    const auto* o = dynamic_cast<const CSlideDrawObj*>(&other);
    m_arcs = o ? o->m_arcs : std::vector<CArc>();
}

std::unique_ptr<CSlideDrawObj> CSpSlideFace::CreateDrawObj() const
{
    double xc, yc, r;
    if (GetOR(xc, yc, r)) {
        const bool ends = GetSize() >= 2;
        auto obj = CSlideDrawObj::FromCircle(
            xc, yc, r, ends ? GetAt(0)->x : xc - r, ends ? GetAt(GetSize() - 1)->x : xc + r);
        obj->SetName(GetName());
        return obj;
    }
    auto obj = std::make_unique<CSlideDrawObj>();
    obj->SetName(GetName());
    for (int i = 0; i < GetSize(); ++i)
        obj->AddVertex(GetAt(i)->x, GetAt(i)->y);
    return obj;
}

std::unique_ptr<CSpSlideFace> CSlideDrawObj::TransSpSlide(int) const
{
    auto face = std::make_unique<CSpSlideFace>();
    face->SetName(GetName());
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
        const double t0 = std::atan2(a->start.y - a->center.y, a->start.x - a->center.x);
        double t1 = std::atan2(a->end.y - a->center.y, a->end.x - a->center.x);
        // The short way round: slip arcs never turn half a circle.
        if (t1 - t0 > std::numbers::pi)
            t1 -= 2 * std::numbers::pi;
        if (t0 - t1 > std::numbers::pi)
            t1 += 2 * std::numbers::pi;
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
    CSlideDrawObj* cur = left.get();
    for (int i = 0; i < n; ++i) {
        const CDPoint& p = *GetAt(i);
        const CArc* a = GetArcFromPointIndex(i);
        const CDPoint* q = i + 1 < n ? GetAt(i + 1) : nullptr;
        const bool crosses = cur == left.get() && q && (p.x - x) * (q->x - x) < 0;
        if (a) {
            if (crosses) {
                CArc first = *a, second = *a;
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
            const double y = p.y + (q->y - p.y) * (x - p.x) / (q->x - p.x);
            cur->AddVertex(x, y);
            cur = right.get();
            cur->AddVertex(x, y);
        } else if (cur == left.get() && p.x == x && i > 0 && i + 1 < n) {
            cur = right.get();
            cur->AddVertex(p.x, p.y);
        }
    }
    out.push_back(std::move(left));
    out.push_back(std::move(right));
    return 2;
}

} // namespace arn
