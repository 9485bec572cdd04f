// CTeikouData record (layout 1): int32 layout; pFs, Fs, Pr, x1, x2, 0.7 x1,
// x2; the curve, the ground (each a count and x, y pairs) and the slice
// boundaries (a count and x, top, bottom). The crossings follow from the
// curve and are made again on reading.
#include "outside/arnplan/TeikouData.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace arn {

namespace {

constexpr COLORREF kPrColor = RGB(255, 96, 96);
constexpr COLORREF k07PrColor = RGB(255, 220, 96);

// The resistance of the mass below each point of the curve: the sum of the
// curve at the toe end less the curve there. The sums start at the head
// with 0; the toe end is the other end.
double ToeSum(const std::vector<CDPoint>& ru) { return ru.front().y == 0 ? ru.back().y : ru.front().y; }

// Where the resistance below crosses `need` along the curve, interpolated,
// and the x range where it is at least `need`.
void Crossings(const std::vector<CDPoint>& ru, double need, std::vector<CDPoint>& cross, double& x1, double& x2)
{
    const double toe = ToeSum(ru);
    auto take = [&](double x) {
        x1 = isvalids(x1) ? std::min(x1, x) : x;
        x2 = isvalids(x2) ? std::max(x2, x) : x;
    };
    for (size_t i = 0; i < ru.size(); ++i) {
        if (!isvalids(ru[i].y))
            continue;
        const double r = toe - ru[i].y;
        if (r >= need)
            take(ru[i].x);
        if (i + 1 == ru.size() || !isvalids(ru[i + 1].y))
            continue;
        const double r2 = toe - ru[i + 1].y;
        if ((r < need) != (r2 < need) && r != r2) {
            const double t = (need - r) / (r2 - r);
            const CDPoint p(ru[i].x + t * (ru[i + 1].x - ru[i].x), ru[i].y + t * (ru[i + 1].y - ru[i].y));
            cross.push_back(p);
            take(p.x);
        }
    }
}

void SerialPoints(CArchive& ar, std::vector<CDPoint>& pts)
{
    std::vector<double> v;
    if (ar.IsStoring())
        for (const CDPoint& p : pts) {
            v.push_back(p.x);
            v.push_back(p.y);
        }
    SerializeDoubles(ar, v);
    if (!ar.IsStoring()) {
        if (v.size() % 2)
            throw CArchiveException(CArchiveException::badIndex);
        pts.clear();
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            pts.emplace_back(v[i], v[i + 1]);
    }
}

// The x of the section in a rectangle: the slices with a tenth of their
// width on each side; y keeps the same scale so the section is not drawn
// out of shape.
// The ground line between x0 and x1, cut where it crosses them, so that a
// figure of the slices shows the ground just as far as it shows them.
std::vector<CDPoint> GroundWithin(const std::vector<CDPoint>& ground, double x0, double x1)
{
    std::vector<CDPoint> out;
    for (size_t i = 0; i + 1 < ground.size(); ++i) {
        const CDPoint& a = ground[i];
        const CDPoint& b = ground[i + 1];
        const double lo = std::max(x0, std::min(a.x, b.x)), hi = std::min(x1, std::max(a.x, b.x));
        if (lo > hi || a.x == b.x)
            continue;
        auto at = [&](double x) { return CDPoint(x, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x)); };
        for (const CDPoint& p : a.x < b.x ? std::array {at(lo), at(hi)} : std::array {at(hi), at(lo)})
            if (out.empty() || out.back().x != p.x || out.back().y != p.y)
                out.push_back(p);
    }
    return out;
}

struct SliceFrame
{
    double x0 = 0, x1 = 0, y0 = 0, k = 0;
    int left = 0, bottom = 0;
    bool ok = false;

    SliceFrame(const std::vector<CTeikouData::Boundary>& slices, const std::vector<CDPoint>& ground, const CRect& r)
    {
        if (slices.size() < 2 || r.Width() <= 0 || r.Height() <= 0)
            return;
        const double xa = slices.front().x, xb = slices.back().x, pad = (xb - xa) / 10;
        x0 = xa - pad;
        x1 = xb + pad;
        double lo = 9e32, hi = -9e32;
        for (const CTeikouData::Boundary& b : slices) {
            lo = std::min(lo, b.bottom);
            hi = std::max(hi, b.top);
        }
        for (const CDPoint& p : GroundWithin(ground, x0, x1)) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        if (!(x1 > x0) || !(hi > lo))
            return;
        const double margin = 0.05;
        const double w = r.Width() * (1 - 2 * margin), h = r.Height() * (1 - 2 * margin);
        k = std::min(w / (x1 - x0), h / (hi - lo));
        left = r.left + int(r.Width() * margin + (w - k * (x1 - x0)) / 2);
        bottom = r.bottom - int(r.Height() * margin + (h - k * (hi - lo)) / 2);
        y0 = lo;
        ok = true;
    }
    int X(double x) const { return left + int(std::lround((x - x0) * k)); }
    int Y(double y) const { return bottom - int(std::lround((y - y0) * k)); }
    double Left() const { return x0; }
    double Right(const CRect& r) const { return x0 + (r.right - r.left) / k; }
};

void MakeFont(CFont& font, int height)
{
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
}

// Texts of the figures stand 2.5 mm high on the device drawn on (screen,
// paper or picture), smaller only where the frame is too low for them.
int TextHeight(const CDC* dc, const CRect& r)
{
    const int dpi = dc && dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    return std::clamp(dpi * 25 / 254, 1, std::max(1, r.Height() / 5));
}

} // namespace

void CTeikouData::ClearResult()
{
    m_Fs = m_Pr = m_x1 = m_x2 = m_x1r = m_x2r = -9e32;
    m_ru.clear();
    m_ground.clear();
    m_slices.clear();
    m_cross.clear();
}

void CTeikouData::Keisan(const CConditionList& cl, const CCase& c)
{
    ClearResult();
    CPlanWork work(cl, c);
    CCalcDriver d;
    if (!d.CreateCalc(work.Case()))
        return;
    d.SetDataPtr(&work.Case(), &work.List());
    CSliceList list;
    double fs, fsq, pr, prq;
    if (d.KeisanFsPr(fs, fsq, pr, prq, m_pFs, -9e32, &list) != kCalcOk || !isvalids(fs))
        return;
    m_Fs = fs;
    m_Pr = pr;
    if (const CShape* t = work.Active(kTerrain))
        for (int i = 0; i < t->GetSize(); ++i)
            m_ground.push_back(*t->GetAt(i));
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        m_slices.push_back({s.GetLeftX(), s.GetPointLeft(0).y, s.GetLeftBottomY()});
        if (i + 1 == list.GetSize())
            m_slices.push_back({s.GetRightX(), s.GetPointRight(0).y, s.GetRightBottomY()});
    }
    if (!isvalids(pr) || !isvalids(m_pFs))
        return;
    d.GetFullRu(list, 0, m_pFs, m_ru);
    if (m_ru.size() < 2) {
        m_ru.clear();
        return;
    }
    MakeCross();
}

void CTeikouData::MakeCross()
{
    m_cross.clear();
    m_x1 = m_x2 = m_x1r = m_x2r = -9e32;
    // Without a deterrent force to carry (Fs at or above the planned one)
    // no pile is needed anywhere.
    if (m_ru.size() < 2 || !isvalids(m_Pr) || !(m_Pr > 0))
        return;
    Crossings(m_ru, m_Pr, m_cross, m_x1, m_x2);
    Crossings(m_ru, 0.7 * m_Pr, m_cross, m_x1r, m_x2r);
    std::sort(m_cross.begin(), m_cross.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
}

CDPoint CTeikouData::GetCrossPoint(int i) const
{
    return (i >= 0 && i < GetCrossSize()) ? m_cross[size_t(i)] : CDPoint(-9e32, -9e32);
}

int CTeikouData::GetAreaCode(double xa, double xb) const
{
    const double x = (xa + xb) / 2;
    auto inside = [x](double a, double b) { return isvalids(a) && isvalids(b) && x >= a && x <= b; };
    if (inside(m_x1, m_x2))
        return kAreaPr;
    if (inside(m_x1r, m_x2r))
        return kArea07Pr;
    return kAreaNone;
}

void CTeikouData::DrawSlice(CDC* dc, const CRect& rect, int target) const
{
    const SliceFrame f(m_slices, m_ground, rect);
    if (!dc || !f.ok)
        return;
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&rect);
    CPen ground(PS_SOLID, 2, target ? RGB(0, 0, 0) : RGB(0, 128, 0));
    CPen slip(PS_SOLID, 2, RGB(255, 0, 0));
    CPen slice(PS_SOLID, 1, target ? RGB(0, 0, 0) : RGB(0, 0, 255));
    dc->SelectObject(&ground);
    std::vector<CPoint> pts;
    for (const CDPoint& p : GroundWithin(m_ground, f.Left(), f.x1))
        pts.emplace_back(f.X(p.x), f.Y(p.y));
    if (pts.size() > 1)
        dc->Polyline(pts.data(), int(pts.size()));
    dc->SelectObject(&slice);
    for (const Boundary& b : m_slices) {
        dc->MoveTo(f.X(b.x), f.Y(b.top));
        dc->LineTo(f.X(b.x), f.Y(b.bottom));
    }
    dc->SelectObject(&slip);
    pts.clear();
    for (const Boundary& b : m_slices)
        pts.emplace_back(f.X(b.x), f.Y(b.bottom));
    dc->Polyline(pts.data(), int(pts.size()));
    dc->RestoreDC(saved);
}

void CTeikouData::DrawKuihanni(CDC* dc, const CRect& rcSlice, const CRect& rcPile, int target) const
{
    const SliceFrame f(m_slices, m_ground, rcSlice);
    if (!dc || !f.ok || m_ru.size() < 2 || rcPile.Height() <= 0)
        return;
    double lo = 0, hi = 0;
    for (const CDPoint& p : m_ru) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    if (!(hi > lo))
        hi = lo + 1;
    const int th = TextHeight(dc, rcPile);
    // Below the curve room for the two rows of crossing labels and a gap
    // under them, inside the frame.
    const int top = rcPile.top + th * 2, bottom = rcPile.bottom - th * 2 - th / 2;
    if (bottom <= top)
        return;
    auto Y = [&](double ru) { return bottom - int(std::lround((ru - lo) / (hi - lo) * (bottom - top))); };
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&rcPile);
    dc->SetBkMode(TRANSPARENT);
    const COLORREF ink = RGB(0, 0, 0);
    // The stretches between the crossings (and the curve's ends), each
    // marked with the range it lies in.
    std::vector<double> xs {m_ru.front().x};
    for (const CDPoint& p : m_cross)
        xs.push_back(p.x);
    xs.push_back(m_ru.back().x);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const int code = GetAreaCode(xs[i], xs[i + 1]);
        if (code == kAreaNone)
            continue;
        CBrush fill(code == kAreaPr ? kPrColor : k07PrColor);
        const CRect box(f.X(xs[i]), Y(hi), f.X(xs[i + 1]), Y(lo));
        dc->FillRect(&box, &fill);
    }
    CPen axis(PS_SOLID, 1, ink);
    dc->SelectObject(&axis);
    dc->MoveTo(f.X(m_ru.front().x), Y(0));
    dc->LineTo(f.X(m_ru.back().x), Y(0));
    CPen curve(PS_SOLID, 2, target ? ink : RGB(0, 0, 255));
    dc->SelectObject(&curve);
    std::vector<CPoint> pts;
    for (const CDPoint& p : m_ru)
        pts.emplace_back(f.X(p.x), Y(p.y));
    dc->Polyline(pts.data(), int(pts.size()));
    CPen mark(PS_DOT, 1, ink);
    dc->SelectObject(&mark);
    CFont font;
    MakeFont(font, th);
    dc->SelectObject(&font);
    dc->SetTextColor(ink);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    CString text;
    // Neighbouring crossings may lie close: their labels take turns on two rows.
    for (size_t i = 0; i < m_cross.size(); ++i) {
        const CDPoint& p = m_cross[i];
        dc->MoveTo(f.X(p.x), Y(hi));
        dc->LineTo(f.X(p.x), Y(lo));
        text.Format(u"%.2f", p.x);
        dc->TextOut(f.X(p.x), bottom + th / 4 + int(i % 2) * th, text);
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    text.Format(u"Ru (Fs = %.2f)", m_pFs);
    dc->TextOut(rcPile.left + th / 2, rcPile.top + th / 2, text);
    dc->RestoreDC(saved);
}

void CTeikouData::DrawHanrei(CDC* dc, const CRect& rect, int target) const
{
    (void)target;
    if (!dc || rect.Height() <= 0)
        return;
    const int th = TextHeight(dc, rect);
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&rect);
    dc->SetBkMode(TRANSPARENT);
    CFont font;
    MakeFont(font, th);
    dc->SelectObject(&font);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
    dc->SelectObject(&frame);
    const CString names[] = {CString(u"杭範囲 (Pr)"), CString(u"杭範囲 (0.7Pr)")};
    const COLORREF colors[] = {kPrColor, k07PrColor};
    for (int i = 0; i < 2; ++i) {
        const int y = rect.top + th / 2 + i * th * 2;
        CBrush fill(colors[i]);
        dc->SelectObject(&fill);
        dc->Rectangle(rect.left + th / 2, y, rect.left + th * 5 / 2, y + th);
        dc->TextOut(rect.left + th * 3, y, names[i]);
    }
    dc->RestoreDC(saved);
}

void CTeikouData::Copy(const CTeikouData& o)
{
    if (this != &o)
        *this = o;
}

bool CTeikouData::operator==(const CTeikouData& o) const
{
    return m_pFs == o.m_pFs && m_Fs == o.m_Fs && m_Pr == o.m_Pr && m_x1 == o.m_x1 && m_x2 == o.m_x2 && m_x1r == o.m_x1r
        && m_x2r == o.m_x2r && m_ru == o.m_ru && m_ground == o.m_ground && m_slices == o.m_slices;
}

void CTeikouData::Serialize(CArchive& ar)
{
    CTeikouData t;
    CTeikouData& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_pFs, &d.m_Fs, &d.m_Pr, &d.m_x1, &d.m_x2, &d.m_x1r, &d.m_x2r});
    SerialPoints(ar, d.m_ru);
    SerialPoints(ar, d.m_ground);
    std::vector<double> v;
    if (ar.IsStoring())
        for (const Boundary& b : m_slices)
            v.insert(v.end(), {b.x, b.top, b.bottom});
    SerializeDoubles(ar, v);
    if (ar.IsStoring())
        return;
    if (v.size() % 3)
        throw CArchiveException(CArchiveException::badIndex);
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        t.m_slices.push_back({v[i], v[i + 1], v[i + 2]});
    // The ranges as stored; the crossings from the curve.
    const double x1 = t.m_x1, x2 = t.m_x2, x1r = t.m_x1r, x2r = t.m_x2r;
    t.MakeCross();
    t.m_x1 = x1;
    t.m_x2 = x2;
    t.m_x1r = x1r;
    t.m_x2r = x2r;
    *this = std::move(t);
}

} // namespace arn
