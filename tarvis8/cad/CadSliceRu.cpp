/*
 * Draws two figures one above the other: the sliding mass divided into numbered slices and, below
 * it, the curve of Ru along the same X range. MakeFrame derives the places of both from the extent
 * of the slices, and DrawSliceRuSheet draws them through CadSliceRuSheet, which selects layers and
 * builds lines, texts and axes. Positions are in metres and scaled by k on output, while text and
 * tick sizes are sheet millimetres, so the drawing's scale and layers must be set before. Ru
 * values are mapped to heights inside the lower frame.
 */
#include "cad/CadSliceRu.h"

#include "dialogs/result/GraphRu.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/cadwriter/CadWriter.h"

#include <algorithm>
#include <cmath>

namespace cadsliceru {

namespace {

// Sheet sizes in millimetres.
constexpr double kCadSliceRuTick = 1.5;
constexpr double kCadSliceRuText = 2.5;
constexpr double kCadSliceRuTitle = 4.0;
// Room for the titles and the X values under each figure.
constexpr double kCadSliceRuBelow = 14.0;

class CadSliceRuSheet
{
public:
    CadSliceRuSheet(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, const Frame& frame, double k)
        : m_cad(cad)
        , m_setting(setting)
        , m_f(frame)
        , m_k(k)
    {
    }

    // Selects the layer of setting index i; false when the drawing has none.
    bool Use(int i)
    {
        const arn::CLayerSetting* layer = m_setting.GetLayerSetting(i);
        if (!layer || layer->m_nLayerID < 0)
            return false;
        m_cad.SetCurrentLayer(short(layer->m_nLayerID));
        m_cad.SetPen(-1);
        m_cad.SetFillColor(-1);
        return true;
    }
    // Metres of the section that a sheet length covers.
    double Metres(double mm) const { return mm * m_cad.Scale() / 1000.0; }
    void Line(const std::vector<arn::CDPoint>& points)
    {
        if (points.size() < 2)
            return;
        m_cad.BeginPolyline();
        for (const arn::CDPoint& p : points)
            m_cad.AddVertex(p.x * m_k, p.y * m_k);
        m_cad.EndFigure();
    }
    // Only the position is scaled by k; the size stays in sheet millimetres.
    void Text(const CString& text, double x, double y, double size, double angle, short align)
    {
        m_cad.AddText(text, x * m_k, y * m_k, size, size, 0.0, angle, align);
        m_cad.EndFigure();
    }
    // An X axis at y from the frame's left over its width, ticked and
    // valued every step; then "X(m)" at its right end.
    void XAxis(double y)
    {
        const double step = CGraphRu::NiceStep(m_f.width, 8);
        const int decimals = CGraphRu::StepDecimals(step);
        const double tick = Metres(kCadSliceRuTick);
        // Starts at the first multiple of the step past the left end: left 12 and step 5 give
        // trunc(2.4) + 1 = 3, so 15. A left end of 10 lies on a step and gets no tick itself.
        for (double v = (std::trunc(m_f.left / step) + 1) * step; v < m_f.left + m_f.width; v += step) {
            if (Use(arn::CCadSetting::kLayerRulerTick))
                Line({arn::CDPoint(v, y), arn::CDPoint(v, y - tick)});
            if (Use(arn::CCadSetting::kLayerRulerValue))
                Text(Number(v, decimals), v, y - 2 * tick, kCadSliceRuText, 0.0, 6);
        }
        if (Use(arn::CCadSetting::kLayerRulerValue))
            Text(CString(u"X(m)"), m_f.left + m_f.width, y - 2 * tick, kCadSliceRuText, 0.0, 2);
    }
    // A vertical axis at the frame's left: its values at the heights y(v).
    template <class ToY> void YAxis(double from, double to, double step, const CString& caption, ToY y)
    {
        // y turns a value into a height, so one routine serves the slice figure, where the two are
        // equal, and the Ru figure, where R maps them.
        const int decimals = CGraphRu::StepDecimals(step);
        const double tick = Metres(kCadSliceRuTick);
        for (double v = (std::trunc(from / step) + 1) * step; v < to; v += step) {
            if (Use(arn::CCadSetting::kLayerRulerTick))
                Line({arn::CDPoint(m_f.left - tick, y(v)), arn::CDPoint(m_f.left, y(v))});
            if (Use(arn::CCadSetting::kLayerRulerValue))
                Text(Number(v, decimals), m_f.left - 2 * tick, y(v), kCadSliceRuText, 0.0, 18);
        }
        if (Use(arn::CCadSetting::kLayerRulerValue))
            Text(caption, m_f.left - 2 * tick, y(to), kCadSliceRuText, 0.0, 10);
    }
    void Title(const char16_t* title, double axisY)
    {
        if (Use(9))
            Text(CString(title), m_f.left + m_f.width / 2, axisY - Metres(kCadSliceRuBelow - 2), kCadSliceRuTitle, 0.0,
                6);
    }
    static CString Number(double v, int decimals)
    {
        CString text;
        text.Format(u"%.*lf", decimals, v);
        return text;
    }

    CV_Zl5Gen7& m_cad;
    const arn::CCadSetting& m_setting;
    const Frame& m_f;
    double m_k;
};

} // namespace

bool MakeFrame(const arn::CSliceList& list, Frame& frame)
{
    if (list.GetSize() == 0)
        return false;
    double l, t, r, b;
    list.GetRect(l, t, r, b);
    frame.left = std::min(l, r);
    frame.bottom = b;
    // The extra tenth lies at the right and top only. Slices from 10 to 30 across and 5 to 15 high
    // give width 22, height 11, Ru height 6.6 and Ru bottom 5 - 3.3 - 6.6 = -4.9.
    frame.width = std::fabs(r - l) * 1.1;
    frame.height = (t - b) * 1.1;
    // Written as a negation so that a NaN extent is refused as well as a zero or negative one.
    if (!(frame.width > 0) || !(frame.height > 0))
        return false;
    frame.ruHeight = frame.height * 0.6;
    frame.ruBottom = frame.bottom - frame.height * 0.3 - frame.ruHeight;
    return true;
}

// At a scale of 1:100 the 14 mm cover 1.4 m.
double BelowMetres(int scale) { return kCadSliceRuBelow * scale / 1000.0; }

void DrawSliceRuSheet(CV_Zl5Gen7& cad, const arn::CCadSetting& setting, arn::CCalcDriver& driver, arn::CSliceList& list,
    int seismic, double fs, double pr, double k)
{
    Frame f;
    if (!MakeFrame(list, f))
        return;
    CadSliceRuSheet sheet(cad, setting, f, k);

    // The slice-division figure, to scale.
    if (sheet.Use(arn::CCadSetting::kLayerRulerTick))
        sheet.Line({arn::CDPoint(f.left, f.bottom + f.height), arn::CDPoint(f.left, f.bottom),
            arn::CDPoint(f.left + f.width, f.bottom)});
    sheet.XAxis(f.bottom);
    // The Y step comes from the width, not the height, so both axes of this to-scale figure are
    // ticked alike.
    sheet.YAxis(
        f.bottom, f.bottom + f.height, CGraphRu::NiceStep(f.width, 8), CString(u"Y(m)"), [](double v) { return v; });
    sheet.Title(u"スライス分割図", f.bottom);
    if (sheet.Use(arn::CCadSetting::kLayerSlice)) {
        for (int i = 0; i < list.GetSize(); ++i) {
            const arn::CSlice& s = *list.GetSlicePtr(i);
            // Left side, top and right side only; the base is drawn once for the whole mass
            // further down.
            sheet.Line({arn::CDPoint(s.GetLeftX(), s.GetLeftBottomY()), arn::CDPoint(s.GetLeftX(), s.GetPointLeft(0).y),
                arn::CDPoint(s.GetRightX(), s.GetPointRight(0).y), arn::CDPoint(s.GetRightX(), s.GetRightBottomY())});
            CString number;
            number.Format(u"%d", i + 1);
            sheet.Text(number, (s.GetLeftX() + s.GetRightX()) / 2,
                std::max(s.GetPointLeft(0).y, s.GetPointRight(0).y) + sheet.Metres(1.0), kCadSliceRuText, 0.0, 14);
        }
    }
    if (sheet.Use(4)) {
        // The slip under the mass: its arc, or the bases of the slices.
        const arn::CSlice& first = *list.GetSlicePtr(0);
        const arn::CSlice& last = *list.GetSlicePtr(list.GetSize() - 1);
        if (list.m_ctx.circle && list.m_ctx.r > 0) {
            const double xc = list.m_ctx.xc, yc = list.m_ctx.yc;
            // Angles of the mass's two ends seen from the centre, in radians. Centre (0, 10) with
            // ends (-3, 6) and (3, 6) gives about -2.21 and -0.93. For slices that run from right
            // to left the two are swapped, so that the arc still starts at the left end.
            double a0 = std::atan2(first.GetLeftBottomY() - yc, first.GetLeftX() - xc);
            double a1 = std::atan2(last.GetRightBottomY() - yc, last.GetRightX() - xc);
            if (first.GetLeftX() > last.GetRightX())
                std::swap(a0, a1);
            cad.AddArc(xc * k, yc * k, list.m_ctx.r * k, a0, a1);
            cad.EndFigure();
        } else {
            std::vector<arn::CDPoint> base;
            for (int i = 0; i < list.GetSize(); ++i)
                base.emplace_back(list.GetSlicePtr(i)->GetLeftX(), list.GetSlicePtr(i)->GetLeftBottomY());
            base.emplace_back(last.GetRightX(), last.GetRightBottomY());
            sheet.Line(base);
        }
    }
    double cx[2], cy[2];
    list.GetCrackCoordinates(cx, cy);
    if (sheet.Use(arn::CCadSetting::kLayerCrack))
        for (int i = 0; i < 2; ++i)
            if (arn::isvalids(cx[i]) && arn::isvalids(cy[i]) && list.m_ctx.crackDepth[i] > 0)
                sheet.Line({arn::CDPoint(cx[i], cy[i]), arn::CDPoint(cx[i], cy[i] - list.m_ctx.crackDepth[i])});

    // The effective-resistance figure below.
    std::vector<arn::CDPoint> points;
    driver.GetFullRu(list, seismic, fs, points);
    double min = 0, max = 0;
    driver.GetMinMaxRu(list, seismic, fs, min, max);
    const double top = max + (max - min) * 0.1;
    // A curve that does not go below zero stands on zero without a margin. Min 0 and max 50 give 0
    // to 55; min -10 and max 40 give -15 to 45.
    const double bottom = min >= -0.0001 ? 0.0 : min - (max - min) * 0.1;
    // A curve that is zero throughout has top equal to bottom; the range of 1 keeps R from
    // dividing by zero.
    const double range = top > bottom ? top - bottom : 1.0;
    auto R = [&](double ru) { return f.ruBottom + (ru - bottom) / range * f.ruHeight; };
    if (sheet.Use(arn::CCadSetting::kLayerRulerTick)) {
        sheet.Line(
            {arn::CDPoint(f.left, R(top)), arn::CDPoint(f.left, R(bottom)), arn::CDPoint(f.left + f.width, R(bottom))});
        sheet.Line({arn::CDPoint(f.left, R(0)), arn::CDPoint(f.left + f.width, R(0))});
    }
    sheet.XAxis(R(bottom));
    // YAxis begins past its lower value, so it is given one step less to get the bottom ticked
    // too: from -10 with step 10 the first value is 0.
    sheet.YAxis(bottom - CGraphRu::NiceStep(range, 5), top, CGraphRu::NiceStep(range, 5),
        CString(arn::CUnitFilter::IsEnableSIUnit() ? u"Ru(kN/m)" : u"Ru(tf/m)"), R);
    sheet.Title(u"有効抵抗力図", R(bottom));
    // Drawn only where it falls inside the plotted range; the small tolerance keeps a value on the
    // edge from being lost to rounding.
    if (arn::isvalids(pr) && pr >= bottom - 1e-9 && pr <= top + 1e-9 && sheet.Use(14))
        sheet.Line({arn::CDPoint(f.left, R(pr)), arn::CDPoint(f.left + f.width, R(pr))});
    if (sheet.Use(13)) {
        // Blank points are left out and their neighbours joined straight across.
        std::vector<arn::CDPoint> curve;
        for (const arn::CDPoint& p : points)
            if (arn::isvalids(p.y))
                curve.emplace_back(p.x, R(p.y));
        sheet.Line(curve);
    }
}

} // namespace cadsliceru
