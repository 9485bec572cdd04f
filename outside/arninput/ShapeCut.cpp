// Cutting a polygon with a line, the crossings of two polylines, and the
// ordering and merging of a shape's points.
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

struct ShapeCutLine
{
    std::vector<CDPoint> pts; // the line with its ends carried far out
    bool straight = true;
};

// The line through the shape's points, its two end segments lengthened by
// far (a straight line of two points stays one segment).
ShapeCutLine ShapeCutExtend(const CShape& line, double far)
{
    ShapeCutLine l;
    for (int i = 0; i < line.GetSize(); ++i)
        if (line.GetAt(i)->IsValidPoint())
            if (l.pts.empty() || l.pts.back().x != line.GetAt(i)->x || l.pts.back().y != line.GetAt(i)->y)
                l.pts.push_back(*line.GetAt(i));
    if (l.pts.size() < 2)
        return l;
    l.straight = l.pts.size() == 2;
    auto stretch = [far](const CDPoint& from, const CDPoint& to) {
        const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
        return CDPoint(to.x + dx / len * far, to.y + dy / len * far);
    };
    const CDPoint head = stretch(l.pts[1], l.pts[0]);
    const CDPoint tail = stretch(l.pts[l.pts.size() - 2], l.pts.back());
    l.pts.front() = head;
    l.pts.back() = tail;
    return l;
}

// > 0 on the left of the line's direction, < 0 on its right (below a line
// running to the right), 0 on it. A line of several points is taken as a
// function of x.
double ShapeCutSide(const ShapeCutLine& l, const CDPoint& p)
{
    if (l.straight) {
        const CDPoint& a = l.pts[0];
        const CDPoint& b = l.pts[1];
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }
    for (size_t i = 0; i + 1 < l.pts.size(); ++i) {
        const CDPoint& a = l.pts[i];
        const CDPoint& b = l.pts[i + 1];
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (p.x < lo || p.x > hi || hi == lo)
            continue;
        const double y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
        return (b.x >= a.x ? 1 : -1) * (p.y - y);
    }
    return 0;
}

// Where segment p-q crosses segment a-b (ends included); false for
// parallel segments and segments that do not meet.
bool ShapeCutCross(const CDPoint& p, const CDPoint& q, const CDPoint& a, const CDPoint& b, CDPoint& out, double& t)
{
    const double rx = q.x - p.x, ry = q.y - p.y, sx = b.x - a.x, sy = b.y - a.y;
    const double den = rx * sy - ry * sx;
    if (den == 0)
        return false;
    const double wx = a.x - p.x, wy = a.y - p.y;
    t = (wx * sy - wy * sx) / den;
    const double u = (wx * ry - wy * rx) / den;
    constexpr double eps = 1e-12;
    if (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps)
        return false;
    out = CDPoint(p.x + rx * t, p.y + ry * t);
    return true;
}

double ShapeCutArea(const std::vector<CDPoint>& poly)
{
    double a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const CDPoint& p = poly[i];
        const CDPoint& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// The part of the polygon on one side of the line (sign +1 left, -1
// right), walking its edges and taking the crossings in their order along
// each edge.
std::vector<CDPoint> ShapeCutClip(const std::vector<CDPoint>& poly, const ShapeCutLine& l, double sign)
{
    std::vector<CDPoint> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const CDPoint& p = poly[i];
        const CDPoint& q = poly[(i + 1) % n];
        if (sign * ShapeCutSide(l, p) >= 0)
            out.push_back(p);
        std::vector<std::pair<double, CDPoint>> crossings;
        for (size_t k = 0; k + 1 < l.pts.size(); ++k) {
            CDPoint c;
            double t = 0;
            if (ShapeCutCross(p, q, l.pts[k], l.pts[k + 1], c, t) && t > 1e-12 && t < 1 - 1e-12)
                crossings.emplace_back(t, c);
        }
        std::sort(crossings.begin(), crossings.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& c : crossings)
            out.push_back(c.second);
    }
    // Consecutive repeats go.
    std::vector<CDPoint> kept;
    for (const CDPoint& p : out)
        if (kept.empty() || std::hypot(kept.back().x - p.x, kept.back().y - p.y) > 1e-12)
            kept.push_back(p);
    while (kept.size() > 1 && std::hypot(kept.front().x - kept.back().x, kept.front().y - kept.back().y) <= 1e-12)
        kept.pop_back();
    return kept;
}

} // namespace

void CShape::CutPolyWithLine(const CShape& line, CShapeArray& out) const
{
    std::vector<CDPoint> poly;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->IsValidPoint())
            poly.push_back(*GetAt(i));
    if (poly.size() > 1 && poly.front().x == poly.back().x && poly.front().y == poly.back().y)
        poly.pop_back();
    if (poly.size() < 3)
        return;
    double size = 1;
    for (const CDPoint& p : poly)
        size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    for (int i = 0; i < line.GetSize(); ++i)
        if (line.GetAt(i)->IsValidPoint())
            size = std::max({size, std::fabs(line.GetAt(i)->x), std::fabs(line.GetAt(i)->y)});
    const ShapeCutLine l = ShapeCutExtend(line, size * 1000);
    auto piece = [&](const std::vector<CDPoint>& pts) {
        if (pts.size() < 3 || std::fabs(ShapeCutArea(pts)) <= 1e-12 * size * size)
            return;
        CShape* s = out.AddNew(WhatKind());
        for (const CDPoint& p : pts)
            s->Add(p.x, p.y);
        s->Add(pts.front().x, pts.front().y);
    };
    if (l.pts.size() < 2) {
        piece(poly);
        return;
    }
    piece(ShapeCutClip(poly, l, -1));
    piece(ShapeCutClip(poly, l, +1));
}

int CShape::GetCrossPointList(const CShape& other, CShape& out) const
{
    int found = 0;
    for (int i = 0; i + 1 < GetSize(); ++i)
        for (int k = 0; k + 1 < other.GetSize(); ++k) {
            CDPoint c;
            double t = 0;
            if (ShapeCutCross(*GetAt(i), *GetAt(i + 1), *other.GetAt(k), *other.GetAt(k + 1), c, t)) {
                out.Add(c.x, c.y);
                ++found;
            }
        }
    return found;
}

void CShape::SortY(bool ascending)
{
    std::vector<std::unique_ptr<CDPoint>> pts;
    while (GetSize() > 0)
        pts.push_back(m_points.TakeAt(0));
    std::stable_sort(pts.begin(), pts.end(),
        [ascending](const auto& a, const auto& b) { return ascending ? a->y < b->y : a->y > b->y; });
    for (auto& p : pts)
        m_points.Add(std::move(p));
}

void CShape::DelSamePoint(double tol)
{
    for (int i = 0; i < GetSize(); ++i)
        for (int k = GetSize() - 1; k > i; --k)
            if (std::hypot(GetAt(k)->x - GetAt(i)->x, GetAt(k)->y - GetAt(i)->y) <= tol)
                m_points.RemoveAt(k);
}

} // namespace arn
