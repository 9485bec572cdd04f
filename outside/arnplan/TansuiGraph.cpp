#include "outside/arnplan/TansuiGraph.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rect.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// An axis from lo to hi in steps of 1, 2 or 5 times a power of ten, about
// five of them; a range without width is widened by one unit each side.
struct TansuiGraphAxis
{
    double lo = 0, hi = 1, step = 0.2;
    TansuiGraphAxis(double min, double max)
    {
        if (!(max > min)) {
            min -= 1;
            max += 1;
        }
        const double rough = (max - min) / 5;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        const double f = rough / power;
        step = (f > 5 ? 10 : f > 2 ? 5 : f > 1 ? 2 : 1) * power;
        lo = std::floor(min / step + 1e-9) * step;
        hi = std::ceil(max / step - 1e-9) * step;
    }
};

// The growth of text and margins: 1 on a dialog-sized rectangle.
double TansuiGraphScale(const CRect& rect)
{
    return std::max(1.0, std::min(std::abs(rect.Width()) / 430.0, std::abs(rect.Height()) / 330.0));
}

int TansuiGraphUnits(double scale, double pixels) { return int(std::lround(pixels * scale)); }

// The value a figure plots for a level and a state (0 normal, 1 seismic).
double TansuiGraphValue(const CTansui& t, int state, bool pr)
{
    return pr ? t.m_Pr[size_t(state)] : t.m_RD[size_t(state)];
}

// Selects the font, colours and stock objects of a figure and puts them
// back when it ends.
class TansuiGraphStyle
{
public:
    TansuiGraphStyle(CDC& dc, double scale)
        : m_dc(dc)
    {
        const int h = TansuiGraphUnits(scale, 12);
        m_font.CreateFont(h, h / 2, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
        m_oldFont = dc.SelectObject(&m_font);
        m_oldMode = dc.SetBkMode(TRANSPARENT);
        m_oldAlign = dc.GetTextAlign();
        m_oldColor = dc.SetTextColor(RGB(0, 0, 0));
        m_oldBrush = dc.SelectStockObject(WHITE_BRUSH);
        m_oldPen = dc.SelectObject(&m_frame);
    }
    ~TansuiGraphStyle()
    {
        m_dc.SelectObject(m_oldPen);
        m_dc.SelectObject(m_oldBrush);
        m_dc.SetTextColor(m_oldColor);
        m_dc.SetTextAlign(m_oldAlign);
        m_dc.SetBkMode(m_oldMode);
        m_dc.SelectObject(m_oldFont);
    }
    TansuiGraphStyle(const TansuiGraphStyle&) = delete;
    TansuiGraphStyle& operator=(const TansuiGraphStyle&) = delete;

    CPen& Frame() { return m_frame; }

private:
    CDC& m_dc;
    CFont m_font;
    CPen m_frame {PS_SOLID, 1, RGB(0, 0, 0)};
    CFont* m_oldFont = nullptr;
    int m_oldMode = 0;
    UINT m_oldAlign = 0;
    COLORREF m_oldColor = 0;
    CGdiObject* m_oldBrush = nullptr;
    CPen* m_oldPen = nullptr;
};

// How a curve is drawn: its colour, its width and dashes (on and off
// lengths; none for a solid line) in units of the figure's scale, and its
// point marks. The rising phase is wide and marked with squares, the
// falling one narrow over it and marked with circles, so that where both
// phases go through the same values the rising curve still shows on either
// side of the falling one; the seismic state is dashed.
struct TansuiGraphSeries
{
    COLORREF colour = RGB(0, 0, 0);
    double width = 1;
    std::vector<double> dashes;
    enum class Mark { None, Square, Circle } mark = Mark::None;
};

TansuiGraphSeries TansuiPhaseSeries(int phase, int state)
{
    TansuiGraphSeries s;
    s.colour = phase ? RGB(255, 0, 0) : RGB(0, 0, 255);
    s.width = phase ? 1 : 3;
    if (state)
        s.dashes = phase ? std::vector<double> {2, 3} : std::vector<double> {8, 4};
    s.mark = phase ? TansuiGraphSeries::Mark::Circle : TansuiGraphSeries::Mark::Square;
    return s;
}

// The planned safety factor of a state on the Fs figure.
TansuiGraphSeries TansuiPlannedSeries(int state)
{
    TansuiGraphSeries s;
    s.colour = RGB(0, 128, 0);
    s.dashes = state ? std::vector<double> {2, 2} : std::vector<double> {6, 3};
    return s;
}

// A polyline in the series' style: the dashes are drawn as solid pieces,
// so that they keep their lengths on a printer as on the screen.
void DrawTansuiLine(CDC& dc, const std::vector<CPoint>& points, const TansuiGraphSeries& s, double scale)
{
    if (points.size() < 2)
        return;
    CPen pen(PS_SOLID, std::max(1, TansuiGraphUnits(scale, s.width)), s.colour);
    CPen* old = dc.SelectObject(&pen);
    if (s.dashes.empty()) {
        dc.Polyline(points.data(), int(points.size()));
        dc.SelectObject(old);
        return;
    }
    size_t dash = 0;
    double left = s.dashes[0] * scale;
    bool on = true;
    std::vector<CPoint> piece;
    for (size_t i = 1; i < points.size(); ++i) {
        const double x0 = points[i - 1].x, y0 = points[i - 1].y;
        const double dx = points[i].x - x0, dy = points[i].y - y0, length = std::hypot(dx, dy);
        double at = 0;
        const auto point = [&](double d) {
            return CPoint(int(std::lround(x0 + dx * d / length)), int(std::lround(y0 + dy * d / length)));
        };
        if (on && piece.empty())
            piece.push_back(points[i - 1]);
        while (length > 0 && length - at > left) {
            at += left;
            if (on) {
                piece.push_back(point(at));
                dc.Polyline(piece.data(), int(piece.size()));
                piece.clear();
            } else {
                piece.push_back(point(at));
            }
            on = !on;
            dash = (dash + 1) % s.dashes.size();
            left = s.dashes[dash] * scale;
        }
        left -= length - at;
        if (on)
            piece.push_back(points[i]);
    }
    if (on && piece.size() >= 2)
        dc.Polyline(piece.data(), int(piece.size()));
    dc.SelectObject(old);
}

void DrawTansuiMarks(CDC& dc, const std::vector<CPoint>& points, const TansuiGraphSeries& s, double scale)
{
    if (s.mark == TansuiGraphSeries::Mark::None)
        return;
    CPen pen(PS_SOLID, 1, s.colour);
    CPen* old = dc.SelectObject(&pen);
    const int m = TansuiGraphUnits(scale, s.mark == TansuiGraphSeries::Mark::Square ? 3 : 2);
    for (const CPoint& p : points) {
        if (s.mark == TansuiGraphSeries::Mark::Square)
            dc.Rectangle(p.x - m, p.y - m, p.x + m + 1, p.y + m + 1);
        else
            dc.Ellipse(p.x - m, p.y - m, p.x + m + 1, p.y + m + 1);
    }
    dc.SelectObject(old);
}

// The legend: a row of the normal state's curves and, when the seismic
// state is calculated, one of the seismic state's, each curve's sample with
// its name; the planned factors with `planned` (they are lines of the Fs
// figure).
struct TansuiLegendEntry
{
    TansuiGraphSeries series;
    CString text;
};

std::vector<std::vector<TansuiLegendEntry>> TansuiLegendRows(const CTansuiData& data, bool planned)
{
    const bool seismic = data.IsQuake() != 0;
    const CTansuiBase& base = data.GetTansuiBase();
    std::vector<std::vector<TansuiLegendEntry>> rows;
    for (int state = 0; state < (seismic ? 2 : 1); ++state) {
        const CString suffix(!seismic ? u"" : state ? u"(地震時)" : u"(常時)");
        auto& row = rows.emplace_back();
        row.push_back({TansuiPhaseSeries(0, state), CString(u"上昇時") + suffix});
        row.push_back({TansuiPhaseSeries(1, state), CString(u"下降時") + suffix});
        if (planned && isvalids(state ? base.m_pFsQ : base.m_pFsN))
            row.push_back({TansuiPlannedSeries(state), CString(u"計画安全率") + suffix});
    }
    return rows;
}

constexpr int kTansuiLegendSample = 24, kTansuiLegendGap = 4, kTansuiLegendSpace = 14, kTansuiLegendPitch = 16;

// The width of the widest row, in the context's pixels at the font chosen.
int TansuiLegendWidth(CDC& dc, const std::vector<std::vector<TansuiLegendEntry>>& rows, double scale)
{
    int widest = 0;
    for (const auto& row : rows) {
        int w = 0;
        for (const TansuiLegendEntry& e : row)
            w += TansuiGraphUnits(scale, kTansuiLegendSample + kTansuiLegendGap + kTansuiLegendSpace)
                + dc.GetTextExtent(e.text).cx;
        widest = std::max(widest, w);
    }
    return widest;
}

// The rows from (x, y), y the first row's base line.
void DrawTansuiLegendRows(
    CDC& dc, CPen& frame, int x, int y, double scale, const std::vector<std::vector<TansuiLegendEntry>>& rows)
{
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    const int sample = TansuiGraphUnits(scale, kTansuiLegendSample), gap = TansuiGraphUnits(scale, kTansuiLegendGap),
              mid = TansuiGraphUnits(scale, 4);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int base = y + TansuiGraphUnits(scale, kTansuiLegendPitch) * int(r);
        int at = x;
        for (const TansuiLegendEntry& e : rows[r]) {
            const std::vector<CPoint> line {{at, base - mid}, {at + sample, base - mid}};
            DrawTansuiLine(dc, line, e.series, scale);
            DrawTansuiMarks(dc, {CPoint(at + sample / 2, base - mid)}, e.series, scale);
            dc.SelectObject(&frame);
            dc.TextOut(at + sample + gap, base, e.text);
            at += sample + gap + dc.GetTextExtent(e.text).cx + TansuiGraphUnits(scale, kTansuiLegendSpace);
        }
    }
}

// One figure in the rectangle, the plot leaving `headroom` pixels above it.
void DrawTansuiFigure(CDC& dc, const CRect& rect, const CTansuiData& data, bool pr, int headroom, double scale)
{
    const CTansuiBase& base = data.GetTansuiBase();
    const int states = data.IsQuake() ? 2 : 1;
    double vMin = 9e32, vMax = -9e32, wlMin = 9e32, wlMax = -9e32;
    const auto widen = [](double v, double& lo, double& hi) {
        if (!isvalids(v))
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const CTansuiArray* a : {&base.m_up, &base.m_down})
        for (int i = 0; i < a->GetSize(); ++i) {
            const CTansui* t = a->GetAt(i);
            if (!t || !isvalids(t->m_WL))
                continue;
            widen(t->m_WL, wlMin, wlMax);
            for (int q = 0; q < states; ++q)
                widen(TansuiGraphValue(*t, q, pr), vMin, vMax);
        }
    if (!pr) {
        widen(base.m_pFsN, vMin, vMax);
        if (states == 2)
            widen(base.m_pFsQ, vMin, vMax);
    }
    if (wlMin > wlMax)
        wlMin = wlMax = 0;
    if (vMin > vMax)
        vMin = vMax = pr ? 0 : 1;
    const TansuiGraphAxis ax(vMin, vMax), ay(wlMin, wlMax);

    const int left = rect.left + TansuiGraphUnits(scale, 56), right = rect.right - TansuiGraphUnits(scale, 16);
    const int top = rect.top + headroom, bottom = rect.bottom - TansuiGraphUnits(scale, 40);
    if (right <= left || bottom <= top)
        return;
    const auto px = [&](double v) { return left + int(std::lround((v - ax.lo) / (ax.hi - ax.lo) * (right - left))); };
    const auto py
        = [&](double wl) { return bottom - int(std::lround((wl - ay.lo) / (ay.hi - ay.lo) * (bottom - top))); };

    TansuiGraphStyle style(dc, scale);
    CPen grid(PS_SOLID, 1, RGB(180, 180, 180));
    dc.SelectObject(&grid);
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    CString label;
    // The numbers of the lowest level reach below the axis: the value
    // numbers start clear of them.
    const int pad = TansuiGraphUnits(scale, 8);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    for (int k = 0; ax.lo + k * ax.step <= ax.hi + ax.step * 1e-6; ++k) {
        const double v = ax.lo + k * ax.step;
        dc.MoveTo(px(v), top);
        dc.LineTo(px(v), bottom);
        label.Format(pr ? u"%.1f" : u"%.2f", v);
        dc.TextOut(px(v), bottom + pad, label);
    }
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    for (int k = 0; ay.lo + k * ay.step <= ay.hi + ay.step * 1e-6; ++k) {
        const double v = ay.lo + k * ay.step;
        dc.MoveTo(left, py(v));
        dc.LineTo(right, py(v));
        label.Format(u"%.2f", v);
        dc.TextOut(left - TansuiGraphUnits(scale, 4), py(v) + TansuiGraphUnits(scale, 4), label);
    }
    CPen& frame = style.Frame();
    dc.SelectObject(&frame);
    const CPoint box[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc.Polyline(box, 5);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    const CString unit(CUnitFilter::IsEnableSIUnit() ? u"kN/m" : u"tf/m");
    dc.TextOut((left + right) / 2, bottom + TansuiGraphUnits(scale, 20),
        pr ? CString(u"最大必要抑止力 Pr(") + unit + CString(u")") : CString(u"最小安全率 Fs"));
    // The axis title stands above the number of the highest level, which
    // reaches above the plot by half its height.
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(rect.left + TansuiGraphUnits(scale, 4), top - TansuiGraphUnits(scale, 12), CString(u"湛水標高 WL(m)"));

    if (!pr)
        for (int q = 0; q < states; ++q) {
            const double planned = q ? base.m_pFsQ : base.m_pFsN;
            if (isvalids(planned))
                DrawTansuiLine(dc, {{px(planned), top}, {px(planned), bottom}}, TansuiPlannedSeries(q), scale);
        }
    // The curves of each state, the rising phase under the falling one.
    for (int q = 0; q < states; ++q)
        for (int phase = 0; phase < 2; ++phase) {
            const CTansuiArray& a = phase ? base.m_down : base.m_up;
            std::vector<CPoint> points;
            for (int i = 0; i < a.GetSize(); ++i) {
                const CTansui* t = a.GetAt(i);
                if (t && isvalids(t->m_WL) && isvalids(TansuiGraphValue(*t, q, pr)))
                    points.emplace_back(px(TansuiGraphValue(*t, q, pr)), py(t->m_WL));
            }
            const TansuiGraphSeries series = TansuiPhaseSeries(phase, q);
            DrawTansuiLine(dc, points, series, scale);
            DrawTansuiMarks(dc, points, series, scale);
        }
    dc.SelectObject(&frame);
}

} // namespace

void DrawTansuiPart(CDC& dc, const CRect& rect, const CTansuiData& data, TansuiGraphPart part)
{
    const double scale = TansuiGraphScale(rect);
    if (part != TansuiGraphPart::Legend) {
        DrawTansuiFigure(dc, rect, data, part == TansuiGraphPart::Pr, TansuiGraphUnits(scale, 32), scale);
        return;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The legend's frame is low and wide: its texts take the size the
    // figures' texts have on the device, as far as its height and width
    // allow.
    const auto rows = TansuiLegendRows(data, true);
    const int pitch = kTansuiLegendPitch * int(rows.size()) + 8;
    const double dpi = dc.GetDeviceCaps(LOGPIXELSY) > 0 ? dc.GetDeviceCaps(LOGPIXELSY) : 96.0;
    double legend = std::max(1.0, std::min(dpi / 96.0, std::abs(rect.Height()) / double(pitch)));
    {
        TansuiGraphStyle measure(dc, legend);
        const int width = TansuiLegendWidth(dc, rows, legend), room = rect.Width() - TansuiGraphUnits(legend, 16);
        if (width > room && room > 0)
            legend = std::max(0.5, legend * room / width);
    }
    TansuiGraphStyle style(dc, legend);
    const int first = rect.top + rect.Height() / 2 + TansuiGraphUnits(legend, 5)
        - TansuiGraphUnits(legend, kTansuiLegendPitch) * (int(rows.size()) - 1) / 2;
    DrawTansuiLegendRows(dc, style.Frame(), rect.left + TansuiGraphUnits(legend, 8), first, legend, rows);
}

void DrawTansuiCorrelation(CDC& dc, const CRect& rect, const CTansuiData& data)
{
    const double scale = TansuiGraphScale(rect);
    // The legend's rows stand above the level axis's title.
    const auto rows = TansuiLegendRows(data, true);
    const int rowsHeight = TansuiGraphUnits(scale, kTansuiLegendPitch) * int(rows.size());
    DrawTansuiFigure(dc, rect, data, false, TansuiGraphUnits(scale, 32) + rowsHeight, scale);
    TansuiGraphStyle style(dc, scale);
    DrawTansuiLegendRows(dc, style.Frame(), rect.left + TansuiGraphUnits(scale, 8),
        rect.top + TansuiGraphUnits(scale, kTansuiLegendPitch), scale, rows);
}

void DrawTansuiGraph(const CTansuiData& data, CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend,
    const CRect& rcLegend, int /*target*/)
{
    if (dcFs)
        DrawTansuiPart(*dcFs, rcFs, data, TansuiGraphPart::Fs);
    if (dcPr)
        DrawTansuiPart(*dcPr, rcPr, data, TansuiGraphPart::Pr);
    if (dcLegend)
        DrawTansuiPart(*dcLegend, rcLegend, data, TansuiGraphPart::Legend);
}

void CTansuiArc::DrawTansuiGraph(
    CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend, const CRect& rcLegend, int target) const
{
    arn::DrawTansuiGraph(m_data, dcFs, rcFs, dcPr, rcPr, dcLegend, rcLegend, target);
}

void CTaisakukou::DrawTansuiGraph(
    CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend, const CRect& rcLegend, int target) const
{
    arn::DrawTansuiGraph(m_tansui, dcFs, rcFs, dcPr, rcPr, dcLegend, rcLegend, target);
}

void CTaisakukou::DrawTeikouGraph(CDC* dcSlice, const CRect& rcSlice, CDC* dcPile, const CRect& rcPile, CDC* dcLegend,
    const CRect& rcLegend, int target) const
{
    const CTeikouData& teikou = m_kuihani.m_teikou;
    if (dcSlice)
        teikou.DrawSlice(dcSlice, rcSlice, target);
    if (dcPile)
        teikou.DrawKuihanni(dcPile, rcSlice, rcPile, target);
    if (dcLegend)
        teikou.DrawHanrei(dcLegend, rcLegend, target);
}

} // namespace arn
