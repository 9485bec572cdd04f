/*
 * Collects the section's elements one at a time, turns arcs into point chains and holds the
 * picture's four corners in section coordinates. A new element waits in m_open while points are
 * added and joins m_elements on Commit; drawing and measuring read m_elements, so they do not see
 * it earlier. PlaceOverSection lays the corners out from Extent, which measures the outlines and
 * not the raw points.
 */
#include "outside/ui/sectionpict/SectionPictModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Only the first and last points shape an arc; points between them, arc[3] and arc[4] play no
// part. With fewer than two points or no positive radius the raw points come back.
std::vector<SectionPictPoint> SectionPictOutline(const SectionPictElement& element)
{
    if (element.kind != SectionPictElement::Arc || element.points.size() < 2 || element.arc[2] <= 0)
        return element.points;
    const double cx = element.arc[0], cy = element.arc[1], r = element.arc[2];
    const SectionPictPoint& a = element.points.front();
    const SectionPictPoint& b = element.points.back();
    const double a0 = std::atan2(a.y - cy, a.x - cx);
    double sweep = std::atan2(b.y - cy, b.x - cx) - a0;
    // The two loops bring the sweep into (-180, 180] degrees: from 170 to -170 degrees the raw
    // -340 becomes +20. An exact half circle runs anticlockwise.
    while (sweep > std::numbers::pi)
        sweep -= 2 * std::numbers::pi;
    while (sweep <= -std::numbers::pi)
        sweep += 2 * std::numbers::pi;
    // A 45 degree sweep gives 22.5, so 23 steps and 24 points. Coinciding ends still give one
    // step.
    const int steps = std::max(1, int(std::ceil(std::abs(sweep) / (2 * std::numbers::pi / 180))));
    std::vector<SectionPictPoint> out;
    out.reserve(size_t(steps) + 1);
    out.push_back(a);
    for (int i = 1; i < steps; ++i) {
        const double t = a0 + sweep * i / steps;
        out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    out.push_back(b);
    return out;
}

bool SectionPictDrawParam::operator==(const SectionPictDrawParam& o) const
{
    return opacity == o.opacity && mode == o.mode && scale == o.scale && file == o.file && show == o.show
        && lock == o.lock;
}

void CSectionPictModel::ClearObjects()
{
    m_elements.clear();
    m_open.reset();
}

void CSectionPictModel::Open(SectionPictElement element)
{
    // Has to come before the assignment: run after it, Commit would drop the new element, which
    // has no points yet.
    Commit();
    m_open = std::move(element);
}

void CSectionPictModel::CreateFillPolygon(int width, int style, COLORREF color, COLORREF fill)
{
    SectionPictElement e;
    e.kind = SectionPictElement::FillPolygon;
    e.width = width;
    e.style = style;
    e.color = color;
    e.fill = fill;
    Open(std::move(e));
}

void CSectionPictModel::CreateLine(int width, int style, COLORREF color)
{
    SectionPictElement e;
    e.kind = SectionPictElement::Line;
    e.width = width;
    e.style = style;
    e.color = color;
    Open(std::move(e));
}

void CSectionPictModel::CreateArc(int width, int style, COLORREF color, const std::array<double, 5>& arc, int flag)
{
    SectionPictElement e;
    e.kind = SectionPictElement::Arc;
    e.width = width;
    e.style = style;
    e.color = color;
    e.arc = arc;
    e.arcFlag = flag;
    Open(std::move(e));
}

void CSectionPictModel::AddPoint(double x, double y)
{
    if (m_open)
        m_open->points.push_back({x, y});
}

void CSectionPictModel::Commit()
{
    if (!m_open)
        return;
    if (!m_open->points.empty())
        m_elements.push_back(std::move(*m_open));
    m_open.reset();
}

BOOL CSectionPictModel::SetCornerPosition(int corner, double x, double y)
{
    if (corner < 0 || corner > 3)
        return FALSE;
    m_corners[size_t(corner)] = {x, y};
    return TRUE;
}

BOOL CSectionPictModel::GetCornerPosition(int corner, double& x, double& y) const
{
    if (corner < 0 || corner > 3)
        return FALSE;
    x = m_corners[size_t(corner)].x;
    y = m_corners[size_t(corner)].y;
    return TRUE;
}

bool CSectionPictModel::IsPlaced() const
{
    // The comparison is exact, and one corner away from corner 0 is enough. A new model has all
    // four at (0, 0) and so counts as not placed.
    return std::any_of(
        m_corners.begin() + 1, m_corners.end(), [this](const SectionPictPoint& p) { return !(p == m_corners[0]); });
}

void CSectionPictModel::PlaceOverSection(double aspect)
{
    double l = 0, b = 0, r = 100, t = 100;
    if (!Extent(l, b, r, t) || r <= l) {
        l = 0;
        b = 0;
        r = 100;
        t = 100;
    }
    const double w = r - l;
    const double h = aspect > 0 ? w * aspect : std::max(t - b, 1.0);
    const double mid = (b + t) / 2;
    m_corners = {SectionPictPoint {l, mid + h / 2}, {r, mid + h / 2}, {r, mid - h / 2}, {l, mid - h / 2}};
}

// The first point sets all four bounds. When there is no point the outputs keep the caller's
// values.
bool CSectionPictModel::Extent(double& left, double& bottom, double& right, double& top, bool withCorners) const
{
    bool any = false;
    auto grow = [&](const SectionPictPoint& p) {
        if (!any) {
            left = right = p.x;
            bottom = top = p.y;
            any = true;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    };
    for (const SectionPictElement& e : m_elements)
        for (const SectionPictPoint& p : SectionPictOutline(e))
            grow(p);
    if (withCorners)
        for (const SectionPictPoint& p : m_corners)
            grow(p);
    return any;
}
