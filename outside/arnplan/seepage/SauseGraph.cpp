#include "outside/arnplan/seepage/SauseGraph.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/seepage/SauseDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// The height of the graphs' texts in the context's units.
double SauseGraphTextHeight(CDC* dc) { return std::abs(double(dc->GetTextExtent(CString(u"0")).cy)); }

// The plot area inside a frame and the mapping of values onto it. The
// frame may run downwards (screen) or upwards (HIMETRIC): top and bottom
// are taken as given.
struct SauseGraphArea
{
    double left = 0, right = 1, top = 0, bottom = 1;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;

    // The top and bottom margins hold the axis names beyond the tick
    // labels: two text heights and a gap at least.
    SauseGraphArea(const CRect& frame, double x0_, double x1_, double y0_, double y1_, double textHeight)
        : x0(x0_)
        , x1(x1_)
        , y0(y0_)
        , y1(y1_)
    {
        const double w = frame.right - frame.left, h = frame.bottom - frame.top;
        left = frame.left + 0.12 * w;
        right = frame.right - 0.12 * w;
        top = frame.top + (h < 0 ? -1 : 1) * std::max(0.08 * std::abs(h), 2.6 * textHeight);
        bottom = frame.bottom - (h < 0 ? -1 : 1) * std::max(0.14 * std::abs(h), 2.6 * textHeight);
    }
    int X(double v) const { return int(std::lround(left + (right - left) * (v - x0) / (x1 - x0))); }
    int Y(double v) const { return int(std::lround(bottom + (top - bottom) * (v - y0) / (y1 - y0))); }
    // The frame of the plot with the axis name at the bottom middle.
    void Box(CDC* dc, const CString& xName) const
    {
        dc->MoveTo(int(left), int(top));
        dc->LineTo(int(right), int(top));
        dc->LineTo(int(right), int(bottom));
        dc->LineTo(int(left), int(bottom));
        dc->LineTo(int(left), int(top));
        // Below the tick labels, which hang a text height under the plot.
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        const double away = bottom > top ? 1 : -1;
        const double y = bottom + away * 1.2 * SauseGraphTextHeight(dc);
        dc->TextOut(int((left + right) / 2), int(std::lround(y)), xName);
    }
    // An axis name above the plot, over the left (or right) axis, clear of
    // the top tick label, which reaches a text height above the plot.
    void YName(CDC* dc, const CString& text, bool onRight) const
    {
        dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
        const double away = bottom > top ? -1 : 1;
        const double height = SauseGraphTextHeight(dc);
        const double y = top + away * 1.3 * height;
        dc->TextOut(onRight ? int(right) : int(left), int(std::lround(y)), text);
    }
    // A tick label on the left (right = true: on the right) at value v.
    void YLabel(CDC* dc, double v, const CString& text, bool onRight) const
    {
        dc->SetTextAlign((onRight ? TA_LEFT : TA_RIGHT) | TA_BASELINE);
        const int gap = int(std::lround((right - left) * 0.01));
        dc->TextOut(onRight ? int(right) + gap : int(left) - gap, Y(v), text);
    }
};

// A step of 1, 2 or 5 times a power of ten giving about n divisions of span.
double SauseGraphStep(double span, int n)
{
    if (!(span > 0))
        return 1;
    const double raw = span / n, p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * p)
            return m * p;
    return 10 * p;
}

} // namespace

void CRainGraph::SetData(const CSauseDriver* driver, const CRect& frame)
{
    m_driver = driver;
    m_frame = frame;
}

void CRainGraph::Draw(CDC* dc) const
{
    if (!dc || !m_driver || m_driver->m_steps.GetSize() == 0)
        return;
    const CSauseRainArray& steps = m_driver->m_steps;
    double tMax = 0, rMax = 0, fsMax = 0;
    for (int i = 0; i < steps.GetSize(); ++i) {
        tMax = std::max(tMax, steps.GetAt(i)->m_time);
        rMax = std::max(rMax, steps.GetAt(i)->m_rain);
        if (i < m_driver->m_results.GetSize())
            for (int s = 0; s < 2; ++s)
                if (isvalids(m_driver->m_results.GetAt(i)->GetFs(s)))
                    fsMax = std::max(fsMax, m_driver->m_results.GetAt(i)->GetFs(s));
    }
    const double tStep = SauseGraphStep(tMax, 8), rStep = SauseGraphStep(rMax, 5);
    tMax = std::max(tStep, std::ceil(tMax / tStep) * tStep);
    rMax = std::max(rStep, std::ceil(rMax / rStep) * rStep);
    SauseGraphArea area(m_frame, 0, tMax, 0, rMax, SauseGraphTextHeight(dc));
    CPen frame(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&frame);
    dc->SetBkMode(TRANSPARENT);
    area.Box(dc, CString(u"経過時間 (h)"));
    CString text;
    for (double t = 0; t <= tMax + tStep / 2; t += tStep) {
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        text.Format(CString(u"%g"), t);
        dc->TextOut(area.X(t), int(area.bottom), text);
    }
    if (m_bDisp1) {
        for (double r = 0; r <= rMax + rStep / 2; r += rStep) {
            text.Format(CString(u"%g"), r);
            area.YLabel(dc, r, text, m_nMode == 1);
        }
        area.YName(dc, CString(u"降雨 (mm/h)"), m_nMode == 1);
        // Each intensity holds over the interval that ends at its time.
        CBrush bar(m_bPrint ? RGB(160, 160, 160) : RGB(120, 170, 230));
        for (int i = 1; i < steps.GetSize(); ++i) {
            const CSauseRainData& s = *steps.GetAt(i);
            if (!(s.m_rain > 0))
                continue;
            CRect r(area.X(steps.GetAt(i - 1)->m_time), area.Y(s.m_rain), area.X(s.m_time), area.Y(0));
            r.NormalizeRect();
            dc->FillRect(&r, &bar);
        }
    }
    if (m_nMode == 1 && fsMax > 0) {
        // The safety factors over the times, on their own scale at the left.
        const double fStep = SauseGraphStep(fsMax, 5), fTop = std::ceil(fsMax * 1.1 / fStep) * fStep;
        SauseGraphArea fs(m_frame, 0, tMax, 0, fTop, SauseGraphTextHeight(dc));
        for (double f = 0; f <= fTop + fStep / 2; f += fStep) {
            text.Format(CString(u"%.2f"), f);
            fs.YLabel(dc, f, text, false);
        }
        fs.YName(dc, CString(u"安全率"), false);
        const COLORREF colours[2]
            = {m_bPrint ? RGB(0, 0, 0) : RGB(0, 0, 200), m_bPrint ? RGB(0, 0, 0) : RGB(200, 0, 0)};
        for (int s = 0; s < 2; ++s) {
            CPen line(s == 0 ? PS_SOLID : PS_DASH, 0, colours[s]);
            dc->SelectObject(&line);
            bool first = true;
            for (int i = 0; i < steps.GetSize() && i < m_driver->m_results.GetSize(); ++i) {
                const double f = m_driver->m_results.GetAt(i)->GetFs(s);
                if (!isvalids(f)) {
                    first = true;
                    continue;
                }
                const CPoint p(fs.X(steps.GetAt(i)->m_time), fs.Y(f));
                if (first)
                    dc->MoveTo(p);
                else
                    dc->LineTo(p);
                first = false;
            }
            dc->SelectObject(&frame);
        }
    }
    if (m_bDisp2 && m_driver->m_nSelect >= 0 && m_driver->m_nSelect < steps.GetSize()) {
        CPen mark(PS_DOT, 0, m_bPrint ? RGB(0, 0, 0) : RGB(0, 150, 0));
        dc->SelectObject(&mark);
        const int x = area.X(steps.GetAt(m_driver->m_nSelect)->m_time);
        dc->MoveTo(x, int(area.top));
        dc->LineTo(x, int(area.bottom));
        dc->SelectObject(&frame);
    }
    dc->SelectObject(old);
}

void CHuhowaGraph::SetData(const CSauseDriver* driver, const CRect& frame)
{
    m_driver = driver;
    m_frame = frame;
}

void CHuhowaGraph::Draw(CDC* dc) const
{
    if (!dc || !m_pData)
        return;
    const std::vector<CDPoint>& ret = m_pData->Retention();
    const std::vector<CDPoint>& kr = m_pData->Permeability();
    // The suction on a log scale over the decades the tables reach.
    double sMin = 1e9, sMax = 0, thetaMax = 0;
    for (const auto* list : {&ret, &kr})
        for (const CDPoint& p : *list)
            if (p.x > 0) {
                sMin = std::min(sMin, p.x);
                sMax = std::max(sMax, p.x);
            }
    for (const CDPoint& p : ret)
        thetaMax = std::max(thetaMax, p.y);
    if (!(sMax > 0))
        return;
    const double d0 = std::floor(std::log10(sMin)), d1 = std::max(d0 + 1, std::ceil(std::log10(sMax)));
    const double tTop = std::max(0.1, std::ceil(thetaMax * 10 + 0.5) / 10);
    SauseGraphArea left(m_frame, d0, d1, 0, tTop, SauseGraphTextHeight(dc)); // θ
    SauseGraphArea right(m_frame, d0, d1, -6, 0, SauseGraphTextHeight(dc)); // log kr
    CPen frame(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&frame);
    dc->SetBkMode(TRANSPARENT);
    left.Box(dc, CString(u"サクション (m)"));
    CString text;
    for (double d = d0; d <= d1 + 0.5; d += 1) {
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        text.Format(CString(u"1E%+d"), int(d));
        dc->TextOut(left.X(d), int(left.bottom), text);
    }
    for (int i = 0; i <= 5; ++i) {
        text.Format(CString(u"%.2f"), tTop * i / 5);
        left.YLabel(dc, tTop * i / 5, text, false);
    }
    for (int e = -6; e <= 0; e += 2) {
        text.Format(CString(u"1E%d"), e);
        right.YLabel(dc, e, text, true);
    }
    left.YName(dc, CString(u"体積含水率"), false);
    right.YName(dc, CString(u"比透水係数"), true);
    auto curve = [&](const std::vector<CDPoint>& list, const SauseGraphArea& a, bool logY, int style, COLORREF c) {
        CPen pen(style, 0, m_bPrint ? RGB(0, 0, 0) : c);
        dc->SelectObject(&pen);
        bool first = true;
        for (const CDPoint& p : list) {
            if (!(p.x > 0) || (logY && !(p.y > 0)))
                continue;
            const CPoint q(a.X(std::log10(p.x)), a.Y(logY ? std::max(-6.0, std::log10(p.y)) : p.y));
            if (first)
                dc->MoveTo(q);
            else
                dc->LineTo(q);
            first = false;
        }
        dc->SelectObject(&frame);
    };
    curve(ret, left, false, PS_SOLID, RGB(0, 0, 200));
    curve(kr, right, true, PS_DASH, RGB(200, 0, 0));
    dc->SelectObject(old);
}

} // namespace arn
