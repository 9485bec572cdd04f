/*
 * Keeps a drawing as a list of figures in model units and turns them into sheet millimetres for
 * the preview, the extents and the hatch lines. Begin copies the current layer, pen, fill and
 * hatch into one open figure, the Add calls give it its geometry, and EndFigure moves it to the
 * list, so an unended figure is neither drawn nor measured. Placed converts incoming points to the
 * sheet's view, and ToPaper and PaperLength then apply scale and unit. Draw and FiguresBox share
 * these conversions as well as Strokes, so preview and extents agree. SaveFile picks the writer by
 * the path's extension.
 */
#include "cadwriter/CadWriter.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sheet sizes of the paper codes, long side first (mm).
constexpr double kPaper[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

} // namespace

CV_Zl5Gen7::CV_Zl5Gen7() { Initialize(); }

void CV_Zl5Gen7::Initialize()
{
    ClearDrawing();
    ClearLayers();
    // Figures, layers and m_pen refer to pens by index; the two calls above have already dropped
    // or reset those, so no old index can meet a new pen list.
    m_pens.clear();
    SetPaper(3, 1, 10.0, 0.0, 0.0);
    m_scale = 100;
    // The unit is millimetres per model unit: with 1000 and scale 100, one model unit covers 1 *
    // 1000 / 100 = 10 mm of the sheet.
    m_unit = 1000.0;
    m_dxfMetres = false;
    m_viewPaper = {};
    m_viewModel = {};
}

// Layers, pens, scale and the sheet's view survive; a figure still open is dropped, and placing
// returns to the sheet's view.
void CV_Zl5Gen7::ClearDrawing()
{
    m_figures.clear();
    m_placePaper = m_viewPaper;
    m_placeModel = m_viewModel;
    m_open = false;
    m_fill = -1;
    m_hatch = false;
    m_pen = -1;
}

// The three trailing values are ignored. Code 3 gives 420 x 297 in landscape and 297 x 420 in
// portrait.
void CV_Zl5Gen7::SetPaper(short paper, short landscape, double, double, double)
{
    // An unknown paper code is A3, the sheet of the dialogs' defaults.
    m_paper = paper >= 0 && paper <= 4 ? paper : 3;
    m_landscape = landscape != 0;
    m_paperW = kPaper[m_paper][m_landscape ? 0 : 1];
    m_paperH = kPaper[m_paper][m_landscape ? 1 : 0];
}

// Until the first figure is begun, each call replaces the sheet's view as well; after that the
// sheet's view stays fixed, because stored points are already expressed in it.
void CV_Zl5Gen7::SetView(short, double paperX, double paperY, double modelX, double modelY)
{
    // The first view of a drawing is the sheet's; one set while figures
    // exist places only the figures that follow.
    if (m_figures.empty() && !m_open) {
        m_viewPaper = {paperX, paperY};
        m_viewModel = {modelX, modelY};
    }
    m_placePaper = {paperX, paperY};
    m_placeModel = {modelX, modelY};
}

// Shifts the point so that ToPaper, which knows only the sheet's view, lands it where the placing
// view wants it. With scale 100 and unit 1000, k is 0.1: a view placed 50 mm further right adds 5
// model units, which ToPaper turns back into 50 mm. The shift is fixed with the scale and unit in
// force now, so set both before adding points under a second view.
CadPoint CV_Zl5Gen7::Placed(double x, double y) const
{
    const double k = m_scale / m_unit;
    return {x + (m_viewModel.x - m_placeModel.x) + (m_placePaper.x - m_viewPaper.x) * k,
        y + (m_viewModel.y - m_placeModel.y) + (m_placePaper.y - m_viewPaper.y) * k};
}

void CV_Zl5Gen7::SetScale(short denominator)
{
    // A scale that is no scale keeps the last one.
    if (denominator > 0)
        m_scale = denominator;
}

void CV_Zl5Gen7::SetUnit(double unit)
{
    // PaperLength multiplies by the unit and Placed divides by it, so zero, negative and NaN
    // values are turned away here.
    if (unit > 0)
        m_unit = unit;
}

void CV_Zl5Gen7::ClearLayers()
{
    m_layers.clear();
    m_layer = 0;
}

short CV_Zl5Gen7::FindLayer(const CString& name) const
{
    if (name.IsEmpty())
        return -1;
    for (const CadLayer& l : m_layers)
        if (l.name == name)
            return short(l.number);
    return 999;
}

// Redefining a number only renames the layer and keeps its pen. Numbers thus stay unique, which
// the first-match search in LayerOf relies on. A new layer has no pen until SetLayerPen.
void CV_Zl5Gen7::DefineLayer(short number, const CString& name, const CString&)
{
    for (CadLayer& l : m_layers) {
        if (l.number == number) {
            l.name = name;
            return;
        }
    }
    m_layers.push_back({number, name, -1});
}

short CV_Zl5Gen7::DefinePen(const CString& name, short lineType, short width, long colour, long second)
{
    m_pens.push_back({name, lineType, width, COLORREF(colour), COLORREF(second)});
    // The handle is the position in m_pens. Pens are only appended until Initialize empties the
    // list, so handles stay valid meanwhile; equal pens are not merged.
    return short(m_pens.size() - 1);
}

// An unknown layer is ignored. The pen index is stored unchecked, as PenOf tests its range on use.
void CV_Zl5Gen7::SetLayerPen(short layer, short pen)
{
    for (CadLayer& l : m_layers)
        if (l.number == layer)
            l.pen = pen;
}

// The attributes are copied now, so pen, layer, fill and hatch must be set before the figure is
// begun; later changes do not reach it. A figure still open is overwritten without being stored.
void CV_Zl5Gen7::Begin(CadFigure::Kind kind)
{
    m_current = CadFigure();
    m_current.kind = kind;
    m_current.layer = m_layer;
    m_current.pen = m_pen;
    m_current.fill = m_fill;
    m_current.hatch = m_hatch;
    m_current.hatchPitch = m_hatchPitch;
    m_current.hatchAngle = m_hatchAngle;
    m_open = true;
}

void CV_Zl5Gen7::BeginPolyline() { Begin(CadFigure::Polyline); }

// The arguments are not used: the head has a fixed size on the sheet, computed in Strokes.
void CV_Zl5Gen7::BeginArrow(const CString&, double, double, double) { Begin(CadFigure::Arrow); }

void CV_Zl5Gen7::AddVertex(double x, double y)
{
    // The vertex joins whatever figure is open, so a circle, arc or text has to be ended before
    // the vertices of a new line begin.
    if (!m_open)
        BeginPolyline();
    m_current.points.push_back(Placed(x, y));
}

void CV_Zl5Gen7::AddArc(double cx, double cy, double radius, double start, double end)
{
    Begin(CadFigure::Arc);
    const CadPoint c = Placed(cx, cy);
    m_current.cx = c.x;
    m_current.cy = c.y;
    // Views only shift and never stretch, so the radius stays in model units as given.
    m_current.radius = radius;
    m_current.start = start;
    m_current.end = end;
}

void CV_Zl5Gen7::AddCircle(double cx, double cy, double radius)
{
    Begin(CadFigure::Circle);
    const CadPoint c = Placed(cx, cy);
    m_current.cx = c.x;
    m_current.cy = c.y;
    m_current.radius = radius;
}

void CV_Zl5Gen7::AddText(
    const CString& text, double x, double y, double charWidth, double charHeight, double, double angle, short align)
{
    Begin(CadFigure::Text);
    m_current.points.push_back(Placed(x, y));
    m_current.text = text;
    m_current.charWidth = charWidth;
    m_current.charHeight = charHeight;
    m_current.angle = angle;
    m_current.align = align;
}

void CV_Zl5Gen7::EndFigure()
{
    if (!m_open)
        return;
    m_open = false;
    // A line needs two points; the fill and hatch serve one figure.
    const bool line = m_current.kind == CadFigure::Polyline || m_current.kind == CadFigure::Arrow;
    if (!line || m_current.points.size() >= 2)
        m_figures.push_back(m_current);
    // This also happens when a line of one point was just dropped. Circles, arcs and texts leave
    // the fill set: a colour followed by a circle and two polylines fills the circle and the first
    // polyline, not the second.
    if (line) {
        m_fill = -1;
        m_hatch = false;
    }
}

CadPoint CV_Zl5Gen7::ToPaper(double x, double y) const
{
    return {m_viewPaper.x + PaperLength(x - m_viewModel.x), m_viewPaper.y + PaperLength(y - m_viewModel.y)};
}

// SetScale and SetUnit keep both factors above zero, so this cannot divide by zero.
double CV_Zl5Gen7::PaperLength(double len) const { return len * m_unit / m_scale; }

std::vector<std::vector<CadPoint>> CV_Zl5Gen7::Strokes(const CadFigure& figure) const
{
    std::vector<std::vector<CadPoint>> out {figure.points};
    const size_t n = figure.points.size();
    if (figure.kind != CadFigure::Arrow || n < 2)
        return out;
    // The head sits on the last point and opens back towards the one before it; earlier vertices
    // play no part.
    const CadPoint tip = figure.points[n - 1];
    const CadPoint from = figure.points[n - 2];
    const double dx = from.x - tip.x;
    const double dy = from.y - tip.y;
    const double len = std::hypot(dx, dy);
    // Two equal end points give no direction, and the division by len below would fail, so the
    // arrow stays without a head.
    if (len <= 0)
        return out;
    // A head of 2.5 mm on the sheet, its strokes 15 degrees off the line.
    const double head = 2.5 * m_scale / m_unit;
    const double turn = 15 * 3.141592653589793 / 180;
    for (double t : {turn, -turn}) {
        const double c = std::cos(t), s = std::sin(t);
        // Turns the backward direction by 15 degrees either way and scales it to the head's
        // length. At scale 100 and unit 1000 the head is 0.25 model units, so an arrow from (0, 0)
        // to (10, 0) gets strokes ending near (9.76, -0.06) and (9.76, 0.06).
        const CadPoint end {tip.x + head * (dx * c - dy * s) / len, tip.y + head * (dx * s + dy * c) / len};
        out.push_back({tip, end});
    }
    return out;
}

std::vector<CadPoint> CV_Zl5Gen7::FillRing(const CadFigure& figure)
{
    std::vector<CadPoint> ring;
    if (figure.fill < 0)
        return ring;
    if (figure.kind == CadFigure::Polyline) {
        ring = figure.points;
        // A square given as five points, the last equal to the first, becomes four. The comparison
        // is exact, so a nearly closed outline keeps its last point.
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
            ring.pop_back();
        if (ring.size() < 3)
            ring.clear();
    } else if (figure.kind == CadFigure::Circle && figure.radius > 0) {
        // Steps of 5 degrees keep the polygon within about 0.1 % of the radius from the true
        // circle.
        constexpr int kSides = 72;
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * 3.141592653589793 * i / kSides;
            ring.push_back({figure.cx + figure.radius * std::cos(a), figure.cy + figure.radius * std::sin(a)});
        }
    }
    return ring;
}

std::vector<std::pair<CadPoint, CadPoint>> CV_Zl5Gen7::HatchLines(const CadFigure& figure) const
{
    std::vector<std::pair<CadPoint, CadPoint>> lines;
    // The ring is empty without a fill colour, so a hatch needs a fill to appear at all.
    const std::vector<CadPoint> ring = FillRing(figure);
    const double pitch = figure.hatchPitch * m_scale / m_unit;
    if (!figure.hatch || ring.empty() || !(pitch > 0))
        return lines;
    // In a frame turned so that the lines run along u, they are the rows
    // v = k pitch; each row is cut by the outline's edges and the pieces
    // between pairs of crossings lie inside.
    const double a = figure.hatchAngle * 3.141592653589793 / 180;
    const double c = std::cos(a), s = std::sin(a);
    std::vector<CadPoint> turned;
    double vmin = INFINITY, vmax = -INFINITY;
    for (const CadPoint& p : ring) {
        // The turned point holds u, along the hatch lines, in x and v, across them, in y.
        turned.push_back({p.x * c + p.y * s, -p.x * s + p.y * c});
        vmin = std::min(vmin, turned.back().y);
        vmax = std::max(vmax, turned.back().y);
    }
    // A tiny pitch on a large outline would produce an enormous number of rows; beyond the limit
    // the hatch is left out entirely, not thinned.
    constexpr double kMaxRows = 20000;
    if ((vmax - vmin) / pitch > kMaxRows)
        return lines;
    // Rows lie on multiples of the pitch counted from the model origin, not from the outline, so
    // neighbouring figures with the same pitch and angle line up. With vmin 0.5 and pitch 0.2 the
    // first row is 0.6.
    for (double v = std::ceil(vmin / pitch) * pitch; v <= vmax; v += pitch) {
        std::vector<double> cuts;
        for (size_t i = 0; i < turned.size(); ++i) {
            const CadPoint& p = turned[i];
            // The modulo adds the closing edge that FillRing leaves out. An edge passing the test
            // below has different v at its ends, so the division is never by zero and edges
            // parallel to the rows drop out.
            const CadPoint& q = turned[(i + 1) % turned.size()];
            // Half-open on each edge so that a vertex on the row counts once.
            if ((p.y <= v) != (q.y <= v))
                cuts.push_back(p.x + (v - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(cuts.begin(), cuts.end());
        // A closed ring crosses a row an even number of times, so sorted cuts pair up as entry and
        // exit; a concave outline simply yields several pieces per row.
        for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
            auto back = [&](double u) { return CadPoint {u * c - v * s, u * s + v * c}; };
            lines.emplace_back(back(cuts[i]), back(cuts[i + 1]));
        }
    }
    return lines;
}

// The pointer goes into m_layers and may dangle once a layer is added or the layers are cleared.
const CadLayer* CV_Zl5Gen7::LayerOf(int number) const
{
    for (const CadLayer& l : m_layers)
        if (l.number == number)
            return &l;
    return nullptr;
}

// The layer's pen is looked up at each call, so giving a layer another pen restyles figures
// already stored without a pen of their own.
const CadPen* CV_Zl5Gen7::PenOf(const CadFigure& figure) const
{
    int pen = figure.pen;
    if (pen < 0) {
        const CadLayer* layer = LayerOf(figure.layer);
        pen = layer ? layer->pen : -1;
    }
    return pen >= 0 && pen < int(m_pens.size()) ? &m_pens[size_t(pen)] : nullptr;
}

bool CV_Zl5Gen7::FiguresBox(double& l, double& b, double& r, double& t) const
{
    // The box starts inside out, so the first point sets all four sides. With nothing added it
    // stays so and the final test returns false, leaving infinities the caller must not use.
    l = b = std::numeric_limits<double>::infinity();
    r = t = -std::numeric_limits<double>::infinity();
    const auto add = [&](CadPoint p) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        b = std::min(b, p.y);
        t = std::max(t, p.y);
    };
    for (const CadFigure& f : m_figures)
        switch (f.kind) {
        case CadFigure::Polyline:
        case CadFigure::Arrow:
            for (const std::vector<CadPoint>& stroke : Strokes(f))
                for (const CadPoint& q : stroke)
                    add(ToPaper(q.x, q.y));
            break;
        case CadFigure::Circle:
        case CadFigure::Arc: {
            // The whole circle: an arc's reach is not worth its own sums here.
            const CadPoint c = ToPaper(f.cx, f.cy);
            const double rr = PaperLength(f.radius);
            add({c.x - rr, c.y - rr});
            add({c.x + rr, c.y + rr});
            break;
        }
        case CadFigure::Text: {
            if (f.points.empty() || f.text.IsEmpty())
                break;
            const double w = f.text.GetLength() * f.charWidth, h = f.charHeight;
            // Bits 2 and 4 carry the horizontal alignment, bits 8 and 16 the vertical one.
            const int ha = f.align & 6, va = f.align & 24;
            // Offsets run from the anchor to the box's lower left corner. Four characters 3 mm
            // wide and 5 mm high with alignment 22 (6 + 16) give -6 and -2.5, so the box spans -6
            // to 6 and -2.5 to 2.5 before turning.
            const double x0 = ha == 2 ? -w : ha == 6 ? -w / 2 : 0.0;
            const double y0 = va == 0 ? -h : va == 16 ? -h / 2 : 0.0;
            const CadPoint at = ToPaper(f.points[0].x, f.points[0].y);
            const double c = std::cos(f.angle), s = std::sin(f.angle);
            for (double dx : {x0, x0 + w})
                for (double dy : {y0, y0 + h})
                    add({at.x + dx * c - dy * s, at.y + dx * s + dy * c});
            break;
        }
        }
    return l <= r && b <= t;
}

// The sheet is always part of the box, so its width and height are above zero and Draw can divide
// by them.
void CV_Zl5Gen7::ShownBox(double& l, double& b, double& r, double& t) const
{
    l = b = 0;
    r = m_paperW;
    t = m_paperH;
    double fl = 0, fb = 0, fr = 0, ft = 0;
    if (m_zoomed && FiguresBox(fl, fb, fr, ft)) {
        l = std::min(l, fl);
        b = std::min(b, fb);
        r = std::max(r, fr);
        t = std::max(t, ft);
    }
}

void CV_Zl5Gen7::Draw(CDC* dc, const CRect& rect) const
{
    if (dc == nullptr || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The shown box fitted into the rectangle, y upwards: what lies beyond
    // the sheet shows beside it, not cut off at the rectangle's edge.
    double bl = 0, bb = 0, br = 0, bt = 0;
    ShownBox(bl, bb, br, bt);
    // One factor, pixels per sheet millimetre, serves both directions; the smaller ratio makes the
    // whole box fit and keeps circles round.
    const double k = std::min(rect.Width() / (br - bl), rect.Height() / (bt - bb));
    // left and bottom are the device position of the sheet's origin, not of the box's corner. In a
    // rectangle 840 wide and 594 high, a box from -80 to 420 by 0 to 297 gives k = 1.68 and left =
    // 134.4, leaving room for what lies left of the sheet.
    const double left = rect.left + (rect.Width() - (br - bl) * k) / 2 - bl * k;
    const double bottom = rect.bottom - (rect.Height() - (bt - bb) * k) / 2 + bb * k;
    auto at = [&](double x, double y) {
        const CadPoint p = ToPaper(x, y);
        return CPoint(int(std::lround(left + p.x * k)), int(std::lround(bottom - p.y * k)));
    };
    const int saved = dc->SaveDC();
    CPen frame(PS_SOLID, 1, RGB(128, 128, 128));
    CBrush white(RGB(255, 255, 255));
    dc->SelectObject(&frame);
    dc->SelectObject(&white);
    dc->Rectangle(int(left), int(bottom - m_paperH * k), int(left + m_paperW * k), int(bottom));
    // Unfilled circles must not paint over earlier figures, so the empty brush is the resting
    // state and each fill returns to it.
    dc->SelectStockObject(NULL_BRUSH);
    dc->SetBkMode(TRANSPARENT);
    for (const CadFigure& f : m_figures) {
        const CadPen* pen = PenOf(f);
        static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
        const int style = pen && pen->lineType >= 0 && pen->lineType <= 5 ? styles[pen->lineType] : PS_SOLID;
        // The preview draws every pen one pixel wide, whatever its width code; a figure without a
        // pen is solid black.
        CPen p(style, 1, pen ? pen->colour : RGB(0, 0, 0));
        dc->SelectObject(&p);
        switch (f.kind) {
        case CadFigure::Polyline:
        case CadFigure::Arrow: {
            for (const std::vector<CadPoint>& stroke : Strokes(f)) {
                std::vector<CPoint> pts;
                for (const CadPoint& q : stroke)
                    pts.push_back(at(q.x, q.y));
                if (f.fill >= 0 && f.kind == CadFigure::Polyline) {
                    CBrush fill {COLORREF(f.fill)};
                    dc->SelectObject(&fill);
                    // Polygon joins the last point to the first, so a filled polyline shows a
                    // closing edge even when its points are not closed.
                    dc->Polygon(pts.data(), int(pts.size()));
                    // The brush lives only in this block, so it is deselected before it is
                    // destroyed.
                    dc->SelectStockObject(NULL_BRUSH);
                } else {
                    dc->Polyline(pts.data(), int(pts.size()));
                }
            }
            // Drawn after the fill, which would otherwise cover the lines; the figure's own pen is
            // still selected.
            for (const auto& [from, to] : HatchLines(f)) {
                const CPoint line[2] = {at(from.x, from.y), at(to.x, to.y)};
                dc->Polyline(line, 2);
            }
            break;
        }
        case CadFigure::Circle:
        case CadFigure::Arc: {
            const CPoint c = at(f.cx, f.cy);
            const int r = int(std::lround(PaperLength(f.radius) * k));
            const CRect box(c.x - r, c.y - r, c.x + r, c.y + r);
            if (f.kind == CadFigure::Circle) {
                // The brush is built in either case but selected only for a real fill, so the
                // substitute 0 never shows.
                CBrush fill {COLORREF(f.fill >= 0 ? f.fill : 0)};
                if (f.fill >= 0)
                    dc->SelectObject(&fill);
                dc->Ellipse(&box);
                dc->SelectStockObject(NULL_BRUSH);
            } else {
                // Device y grows downwards, hence the minus on the sine. Arc takes only the
                // directions of the two points from the centre, so cutting them to whole pixels
                // costs little.
                const CPoint a(c.x + int(r * std::cos(f.start)), c.y - int(r * std::sin(f.start)));
                const CPoint b(c.x + int(r * std::cos(f.end)), c.y - int(r * std::sin(f.end)));
                dc->Arc(&box, a, b);
            }
            break;
        }
        case CadFigure::Text: {
            CFont font;
            // A negative height asks for the character height without internal leading, and the
            // minimum of 1 avoids 0, which means a default size. The angle is passed in tenths of
            // a degree, so a quarter turn is 900. The figure's character width is not used here,
            // so the text may be wider or narrower than FiguresBox reckons.
            font.CreateFont(-std::max(1, int(std::lround(f.charHeight * k))), 0,
                int(std::lround(f.angle * 1800 / 3.141592653589793)), 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                0, CString(u"ＭＳ ゴシック"));
            dc->SelectObject(&font);
            const int h = f.align & 6;
            const int v = f.align & 24;
            dc->SetTextAlign((h == 2 ? TA_RIGHT : h == 6 ? TA_CENTER : TA_LEFT) | (v == 8 ? TA_BOTTOM : TA_TOP));
            dc->SetTextColor(pen ? pen->colour : RGB(0, 0, 0));
            const CPoint p = at(f.points[0].x, f.points[0].y);
            dc->TextOut(p.x, v == 16 ? p.y - int(f.charHeight * k / 2) : p.y, f.text);
            break;
        }
        }
    }
    dc->RestoreDC(saved);
}

short CV_Zl5Gen7::SaveFile(const CString& path)
{
    // LastError thus speaks only of the latest save and is empty after a successful one.
    m_error.Empty();
    // Lower case makes "PLAN.DXF" and "plan.dxf" equal; a path without an extension ends in the
    // last branch.
    const QString ext = QFileInfo(path.ToQString()).suffix().toLower();
    bool ok = false;
    if (ext == QLatin1String("dxf"))
        ok = SaveDxf(path);
    else if (ext == QLatin1String("sfc") || ext == QLatin1String("p21"))
        ok = SaveSxf(path);
    else if (ext == QLatin1String("dwg"))
        m_error = CString(u"DWG形式のファイルは作成できません。DXF形式で保存してください。");
    else if (ext == QLatin1String("cfv"))
        m_error = CString(u"ZELTA5形式のファイルは作成できません。DXF形式かSXF形式で保存してください。");
    else
        m_error = CString(u"この形式のファイルは作成できません。\n") + path;
    if (ok)
        return 0;
    // The user is told here, so a caller needs only the return value.
    AfxMessageBox(m_error);
    return -1;
}
