/*
 * Turns recorded device drawing records into figures of the CAD writer m_cad. Add picks a path by
 * record kind: outlines go through Shape and Line, hatching is cut into separate Line calls, while
 * circles, arcs and text go to the writer directly. Coordinates stay in device pixels until Line,
 * or the circle, arc and text code, maps them with m_toModel, so nothing may be mapped before it
 * reaches Line. Pens are defined on first use and kept in m_pens. Each figure sets its pen, and a
 * fill where it uses one, before it begins and puts them back to -1 after EndFigure.
 */
#include "cadwriter/CadRecording.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Line widths in mm; a width's code is its position counted from 1, so 0.25 is code 3 and
// reordering the table changes the codes.
constexpr double kWidths[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
// A hatch brush's lines lie this far apart on the sheet, or wider where a
// shape would take more lines than this.
constexpr double kHatchPitchMm = 2.0;
constexpr double kMostHatchLines = 2000;
// One vertex every 5 degrees.
constexpr int kEllipseSegments = 72;

CadPoint At(const CPoint& p) { return {double(p.x), double(p.y)}; }

bool Same(const CadPoint& a, const CadPoint& b) { return a.x == b.x && a.y == b.y; }

struct Box
{
    CadPoint centre;
    double rx = 0;
    double ry = 0;
};

// The ellipse a shape is drawn in: the right and bottom edges lie outside.
Box BoxOf(const CRect& r)
{
    // A rectangle from left 10 to right 21 covers pixels 10 to 20: centre 15, rx 5.
    return {
        {(r.left + r.right - 1) / 2.0, (r.top + r.bottom - 1) / 2.0}, (r.Width() - 1) / 2.0, (r.Height() - 1) / 2.0};
}

// Brings an angle in radians into one positive turn; fmod keeps the sign, so -π/2 needs the added
// turn to become 3π/2.
double Angle(double a)
{
    const double turn = 2 * std::numbers::pi;
    a = std::fmod(a, turn);
    return a < 0 ? a + turn : a;
}

} // namespace

// A scale that is not positive becomes 1, because pen widths and text heights are divided by it.
CadRecording::CadRecording(CV_Zl5Gen7& cad, const Transform& toModel, double pxPerMm)
    : m_cad(cad)
    , m_toModel(toModel)
    , m_pxPerMm(pxPerMm > 0 ? pxPerMm : 1.0)
{
}

// The code of the nearest width: 4 px at 10 px/mm is 0.4 mm, nearest to 0.35, code 4. Width 0
// gives code 1, and widths above 2 mm give code 9.
int CadRecording::WidthCode(double mm)
{
    int best = 1;
    double distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(std::size(kWidths)); ++i) {
        const double d = std::fabs(kWidths[i] - mm);
        if (d < distance) {
            distance = d;
            best = i + 1;
        }
    }
    return best;
}

short CadRecording::Pen(int style, int widthPx, COLORREF colour)
{
    // Styles outside PS_SOLID to PS_NULL are drawn solid.
    const int type = style >= PS_SOLID && style <= PS_NULL ? style : PS_SOLID;
    const int code = WidthCode(widthPx / m_pxPerMm);
    // The key holds the width code, not the pixels, so widths that round to the same code share
    // one pen.
    const auto key = std::make_tuple(type, code, colour);
    const auto found = m_pens.find(key);
    if (found != m_pens.end())
        return found->second;
    const short pen = m_cad.DefinePen(CString(), short(type), short(code), long(colour), long(colour));
    m_pens.emplace(key, pen);
    return pen;
}

short CadRecording::Pen(const DCPen& pen) { return Pen(pen.style, pen.width, pen.color); }

void CadRecording::Line(const std::vector<CadPoint>& device, short pen, long fill)
{
    // Repeated neighbouring points are dropped first, so a line that shrinks to one point leaves
    // no empty figure behind.
    std::vector<CadPoint> points;
    for (const CadPoint& p : device)
        if (points.empty() || !Same(points.back(), p))
            points.push_back(p);
    if (points.size() < 2)
        return;
    m_cad.SetPen(pen);
    m_cad.SetFillColor(fill);
    m_cad.BeginPolyline();
    for (const CadPoint& p : points) {
        const CadPoint m = m_toModel(p.x, p.y);
        m_cad.AddVertex(m.x, m.y);
    }
    m_cad.EndFigure();
    m_cad.SetFillColor(-1);
    m_cad.SetPen(-1);
}

// Takes the points by value because it closes the ring itself; Hatch relies on the last point
// repeating the first.
void CadRecording::Shape(const DCRecord& r, std::vector<CadPoint> device)
{
    if (device.size() < 2)
        return;
    if (!Same(device.front(), device.back()))
        device.push_back(device.front());
    // A COLORREF fits in the low 24 bits, so -1 cannot be a colour and stands for no fill.
    const long fill = r.brush.style == BS_SOLID ? long(r.brush.color) : -1;
    if (r.pen.style != PS_NULL || fill >= 0)
        Line(device, Pen(r.pen), fill);
    if (r.brush.style == BS_HATCHED)
        Hatch(r, device);
}

void CadRecording::Hatch(const DCRecord& r, const std::vector<CadPoint>& ring)
{
    // Device directions of the hatch lines (y grows downwards).
    std::vector<CadPoint> directions;
    // The component of a unit vector at 45 degrees; with unit directions, along and across measure
    // in pixels.
    const double d = std::numbers::sqrt2 / 2;
    switch (r.brush.hatch) {
    case HS_HORIZONTAL:
        directions = {{1, 0}};
        break;
    case HS_VERTICAL:
        directions = {{0, 1}};
        break;
    case HS_FDIAGONAL:
        directions = {{d, d}};
        break;
    case HS_BDIAGONAL:
        directions = {{d, -d}};
        break;
    case HS_CROSS:
        directions = {{1, 0}, {0, 1}};
        break;
    default:
        directions = {{d, d}, {d, -d}};
        break;
    }
    const double pitch = kHatchPitchMm * m_pxPerMm;
    const short pen = Pen(PS_SOLID, 1, r.brush.color);
    for (const CadPoint& dir : directions) {
        // Lines across the ring at equal offsets along the normal; the
        // crossings with the ring's edges, in order along a line, pair off
        // into the pieces inside.
        const CadPoint normal {-dir.y, dir.x};
        auto along = [&](const CadPoint& p) { return p.x * dir.x + p.y * dir.y; };
        auto across = [&](const CadPoint& p) { return p.x * normal.x + p.y * normal.y; };
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const CadPoint& p : ring) {
            low = std::min(low, across(p));
            high = std::max(high, across(p));
        }
        // At 10 px/mm the pitch is 20 px; a ring 100000 px across gets 50 px instead.
        const double step = std::max(pitch, (high - low) / kMostHatchLines);
        // Offsets are multiples of the step from the device origin, not from the shape, so
        // neighbouring shapes with the same step have lines that meet.
        for (double t = std::ceil(low / step) * step; t <= high; t += step) {
            std::vector<double> cuts;
            for (size_t i = 0; i + 1 < ring.size(); ++i) {
                const double sa = across(ring[i]);
                const double sb = across(ring[i + 1]);
                // Counting one end as inside makes a line through a vertex cut a passing outline
                // once and a mere tip twice or not at all, so the cuts stay even. It also skips
                // edges parallel to the line, where sb - sa would be 0.
                if ((sa <= t) == (sb <= t))
                    continue;
                const double k = (t - sa) / (sb - sa);
                cuts.push_back(along(ring[i]) + (along(ring[i + 1]) - along(ring[i])) * k);
            }
            std::sort(cuts.begin(), cuts.end());
            // Four cuts give two pieces, 0 to 1 and 2 to 3, leaving the notch of a concave ring
            // empty.
            for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
                auto point = [&](double u) { return CadPoint {dir.x * u + normal.x * t, dir.y * u + normal.y * t}; };
                Line({point(cuts[i]), point(cuts[i + 1])}, pen, -1);
            }
        }
    }
}

void CadRecording::Arc(const DCRecord& r)
{
    const Box box = BoxOf(r.rect);
    const CadPoint c = m_toModel(box.centre.x, box.centre.y);
    const CadPoint unit = m_toModel(box.centre.x + 1, box.centre.y);
    // The mapped length of one device pixel scales the radius to model units.
    const double radius = std::hypot(unit.x - c.x, unit.y - c.y) * box.rx;
    // Only the direction from the centre counts, so the recorded end points need not lie on the
    // circle.
    auto angleOf = [&](const CPoint& p) {
        const CadPoint m = m_toModel(p.x, p.y);
        return Angle(std::atan2(m.y - c.y, m.x - c.x));
    };
    double start = angleOf(r.start);
    double end = angleOf(r.end);
    // The device draws counter-clockwise as seen; a model that is not
    // mirrored against the device turns the other way.
    const double det = m_toModel.ax * m_toModel.by - m_toModel.bx * m_toModel.ay;
    // With x kept and y flipped, det is -1 and the ends stay as recorded.
    if (det > 0)
        std::swap(start, end);
    const short pen = Pen(r.pen);
    m_cad.SetPen(pen);
    m_cad.AddArc(c.x, c.y, radius, start, end);
    m_cad.EndFigure();
    m_cad.SetPen(-1);
    if (r.kind == DCRecord::Arc)
        return;
    // The closing lines of a chord or a pie, between the arc's ends.
    auto onCircle = [&](double a) { return CadPoint {c.x + radius * std::cos(a), c.y + radius * std::sin(a)}; };
    const CadPoint a = onCircle(start);
    const CadPoint b = onCircle(end);
    m_cad.SetPen(pen);
    m_cad.BeginPolyline();
    m_cad.AddVertex(b.x, b.y);
    // A pie's line turns at the centre; a chord's runs straight from end to start.
    if (r.kind == DCRecord::Pie)
        m_cad.AddVertex(c.x, c.y);
    m_cad.AddVertex(a.x, a.y);
    m_cad.EndFigure();
    m_cad.SetPen(-1);
}

void CadRecording::Text(const DCRecord& r)
{
    if (r.text.isEmpty())
        return;
    const CadPoint p = m_toModel(r.start.x, r.start.y);
    // The height is in mm on the sheet and does not pass through m_toModel.
    const double height = r.font.pixelSize() / m_pxPerMm;
    const double det = m_toModel.ax * m_toModel.by - m_toModel.bx * m_toModel.ay;
    // Escapement is in tenths of a degree: 900 becomes π/2.
    double angle = r.escapement / 10.0 * std::numbers::pi / 180.0;
    if (det > 0)
        angle = -angle;
    const int horizontal = int(r.textAlign) & 6;
    // TA_BASELINE contains the TA_BOTTOM bit, so both give 8 and top alignment 0; right-aligned
    // baseline text ends up as 2 | 8 = 10.
    const int vertical = (int(r.textAlign) & TA_BASELINE) == TA_BASELINE || (int(r.textAlign) & TA_BOTTOM) ? 8 : 0;
    m_cad.SetPen(Pen(PS_SOLID, 1, r.textColor));
    m_cad.AddText(CString(r.text), p.x, p.y, height, height, 0.0, angle, short(horizontal | vertical));
    m_cad.EndFigure();
    m_cad.SetPen(-1);
}

void CadRecording::Add(const DCRecord& r)
{
    switch (r.kind) {
    case DCRecord::Polyline: {
        std::vector<CadPoint> points;
        for (const CPoint& p : r.points)
            points.push_back(At(p));
        if (r.pen.style != PS_NULL)
            Line(points, Pen(r.pen), -1);
        break;
    }
    case DCRecord::Polygon: {
        std::vector<CadPoint> points;
        for (const CPoint& p : r.points)
            points.push_back(At(p));
        Shape(r, points);
        break;
    }
    case DCRecord::Rectangle: {
        const double l = r.rect.left;
        const double t = r.rect.top;
        const double rt = r.rect.right - 1;
        const double b = r.rect.bottom - 1;
        Shape(r, {{l, t}, {rt, t}, {rt, b}, {l, b}});
        break;
    }
    case DCRecord::Ellipse: {
        const Box box = BoxOf(r.rect);
        const long fill = r.brush.style == BS_SOLID ? long(r.brush.color) : -1;
        // Radii that differ by at most 1 px or 2 % count as a circle: with rx 100, ry 98.5 passes.
        // A hatched one takes the polygon path, since Hatch needs edges to cut.
        if (std::fabs(box.rx - box.ry) <= std::max(1.0, 0.02 * box.rx) && r.brush.style != BS_HATCHED) {
            if (r.pen.style == PS_NULL && fill < 0)
                break;
            const CadPoint c = m_toModel(box.centre.x, box.centre.y);
            const CadPoint unit = m_toModel(box.centre.x + 1, box.centre.y);
            m_cad.SetPen(Pen(r.pen));
            m_cad.SetFillColor(fill);
            m_cad.AddCircle(c.x, c.y, std::hypot(unit.x - c.x, unit.y - c.y) * box.rx);
            m_cad.EndFigure();
            m_cad.SetFillColor(-1);
            m_cad.SetPen(-1);
            break;
        }
        std::vector<CadPoint> ring;
        for (int i = 0; i < kEllipseSegments; ++i) {
            const double a = 2 * std::numbers::pi * i / kEllipseSegments;
            // Minus because device y grows downwards.
            ring.push_back({box.centre.x + box.rx * std::cos(a), box.centre.y - box.ry * std::sin(a)});
        }
        Shape(r, ring);
        break;
    }
    case DCRecord::Arc:
    case DCRecord::Chord:
    case DCRecord::Pie:
        Arc(r);
        break;
    case DCRecord::Text:
        Text(r);
        break;
    case DCRecord::StrokePath:
        // Qt flattens the curves here, and each subpath becomes its own polyline.
        for (const QPolygonF& poly : r.path.toSubpathPolygons()) {
            std::vector<CadPoint> points;
            for (const QPointF& p : poly)
                points.push_back({p.x(), p.y()});
            Line(points, Pen(r.pen), -1);
        }
        break;
    default:
        break;
    }
}

void CadRecording::Add(const std::vector<DCRecord>& records)
{
    // Figures are written in the order of the records.
    for (const DCRecord& r : records)
        Add(r);
}
