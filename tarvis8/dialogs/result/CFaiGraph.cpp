/*
 * Turns the cases of a set into lines in the (tanφ, C) plane and paints them. Create or
 * CreateFromCases settles the cases, their intercepts and the two axis maxima, then MakeLines
 * builds the lines and MakeRegion cuts the common area out of a frame slightly larger than the
 * maxima. Draw only reads that state and scales it into the rectangle left by SetDrawArea.
 * SetDrawArea also stores the flag that suppresses the region, which MakeLines reads, so a graph
 * to be built without a region needs that call first.
 */
#include "dialogs/result/CFaiGraph.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks a value as missing. ReadLine compares with it exactly, so a blank has to be stored as this
// very constant and not as the result of arithmetic on it.
constexpr double kCFaiBlank = -9e32;
constexpr double kCFaiPi = 3.1415926536;

// For these kinds the relation between C and tanφ is not treated as a straight line: ReadLine asks
// the calculation driver and MakeLines samples points between the intercepts.
bool CFaiNonLinear(const arn::CCase& c) { return c.m_nCalcType >= 4 && c.m_nCalcType <= 6; }

// The value rounding of the unit filter off for the life of the object.
class CFaiRoundOff
{
public:
    // The call that switches rounding off also returns the former setting, which the destructor
    // puts back on every way out of the scope. Copying is barred because a second object would
    // restore the setting again at its own end.
    CFaiRoundOff()
        : m_previous(arn::CUnitFilter::EnableRoundValue(0))
    {
    }
    ~CFaiRoundOff() { arn::CUnitFilter::EnableRoundValue(m_previous); }
    CFaiRoundOff(const CFaiRoundOff&) = delete;
    CFaiRoundOff& operator=(const CFaiRoundOff&) = delete;

private:
    int m_previous;
};

CString CFaiLabel(double v)
{
    CString text;
    text.Format(u"%.2lf", v);
    return text;
}

} // namespace

CCFaiGraph::CCFaiGraph()
    : m_lines(std::make_unique<arn::CShapeArray>())
    , m_frame(std::make_unique<arn::CShape>(0))
{
}

CCFaiGraph::~CCFaiGraph() = default;

// The driver writes the two intercepts straight into the case through the pointers passed, so the
// case changes although the method is const. ReadLine depends on these intercepts.
bool CCFaiGraph::KeisanReverse(arn::CCase& c) const
{
    if (c.m_nCalcType < 0 || !m_pCl)
        return false;
    arn::CSliceList list;
    list.SetSliceArray(*m_pCl, c, nullptr, nullptr, nullptr);
    arn::CCalcDriver driver;
    driver.SetDataPtr(&c, m_pCl);
    driver.CreateCalc(c);
    return driver.KeisanReverse(list, &c.m_revC0, &c.m_revTanPhi0, c.m_assumedFs);
}

// A blank C gives a blank tanφ with ok still 1, so a caller has to test the value as well as ok.
double CCFaiGraph::KeisanTFFromC(arn::CCase& c, double fs, double cValue, int& ok) const
{
    ok = 1;
    if (!arn::isvalids(cValue))
        return kCFaiBlank;
    return ReadLine(c, fs, cValue, true, ok);
}

double CCFaiGraph::KeisanCFromTF(arn::CCase& c, double fs, double tanPhi, int& ok) const
{
    return ReadLine(c, fs, tanPhi, false, ok);
}

// Linear cases follow C / C0 + tanφ / tanφ0 = 1, solved for the wanted value. With C0 = 20 and
// tanφ0 = 0.5, a given C of 5 yields (1 - 5 / 20) * 0.5 = 0.375 before rounding.
double CCFaiGraph::ReadLine(arn::CCase& c, double fs, double given, bool tanFromC, int& ok) const
{
    ok = 1;
    if (c.m_revC0 == kCFaiBlank || c.m_revTanPhi0 == kCFaiBlank)
        return kCFaiBlank;
    // The assumed safety factor stays changed in the case after the return. The linear branch
    // doesn't recalculate the intercepts for it, so fs should be the factor they were found with.
    c.m_assumedFs = fs;
    // The intercept divided by, and the one the value is a share of.
    const double divisor = tanFromC ? c.m_revC0 : c.m_revTanPhi0;
    const double other = tanFromC ? c.m_revTanPhi0 : c.m_revC0;
    double value = kCFaiBlank;
    if (CFaiNonLinear(c)) {
        if (!m_pCl)
            return kCFaiBlank;
        arn::CSliceList list;
        list.SetSliceArray(*m_pCl, c, nullptr, nullptr, nullptr);
        arn::CCalcDriver driver;
        driver.SetDataPtr(&c, m_pCl);
        driver.CreateCalc(c);
        value = tanFromC ? driver.KeisanTFFromC(list, given, fs) : driver.KeisanCFromTF(list, given, fs);
    } else {
        // A line through the origin gives no value: not usable.
        if (divisor == 0) {
            ok = 0;
            return kCFaiBlank;
        }
        const double v = (1 - given / divisor) * other;
        value = tanFromC ? arn::CUnitFilter::GetRoundRevTanFai(v) : arn::CUnitFilter::GetRoundRevC(v);
    }
    // A given value beyond its intercept lands below zero: C = 25 on the line with C0 = 20 and
    // tanφ0 = 0.5 gives -0.125, which becomes 0 with ok 0. A negative other intercept clears ok
    // even when the value itself is not negative.
    if (value < 0) {
        value = 0;
        ok = 0;
    } else if (other < 0) {
        ok = 0;
    }
    return value;
}

int CCFaiGraph::Create(arn::CCase* c, arn::CConditionList* cl)
{
    m_ownSet.reset();
    m_pCF = nullptr;
    m_bOwnSet = false;
    m_pCl = cl;
    // Starting from 0 means that blank or negative intercepts never lower a maximum.
    m_maxC = m_maxTanFai = 0;
    if (!c || !cl)
        return 0;
    m_pCF = cl->GetCF(c->GetCFID());
    if (!m_pCF || m_pCF->GetCaseCount() == 0)
        return 0;
    arn::SCF& set = *m_pCF;
    for (int i = 0; i < set.GetCaseCount(); ++i) {
        arn::CCase& k = *set.GetCase(i);
        // All intercepts have to be in place before the adopted value is worked out below, since
        // that reads a point on the first case's line.
        KeisanReverse(k);
        if (m_maxC < k.m_revC0)
            m_maxC = k.m_revC0;
        if (m_maxTanFai < k.m_revTanPhi0)
            m_maxTanFai = k.m_revTanPhi0;
    }
    // In source mode 1 the set supplies both C and φ. Otherwise one of them is the input and the
    // other is read from the line of the first case and written back into the set. Angles are kept
    // in degrees and the graph works with tangents: a tanφ of 0.375 is stored as about 20.56°.
    if (set.m_nSource == 1) {
        m_adoptC = set.m_c;
        m_adoptTanFai = arn::isvalids(set.m_phi) ? std::tan(set.m_phi * kCFaiPi / 180) : kCFaiBlank;
    } else {
        arn::CCase& first = *set.GetCase(0);
        int ok = 0;
        if (set.m_bCInput) {
            m_adoptC = set.m_inputC;
            m_adoptTanFai = KeisanTFFromC(first, first.m_assumedFs, set.m_inputC, ok);
            set.m_inputPhi = arn::isvalids(m_adoptTanFai) ? std::atan(m_adoptTanFai) / kCFaiPi * 180 : kCFaiBlank;
        } else {
            m_adoptTanFai = arn::isvalids(set.m_inputPhi) ? std::tan(set.m_inputPhi * kCFaiPi / 180) : kCFaiBlank;
            set.m_inputC = arn::isvalids(m_adoptTanFai) ? KeisanCFromTF(first, first.m_assumedFs, m_adoptTanFai, ok)
                                                        : kCFaiBlank;
            m_adoptC = set.m_inputC;
        }
    }
    MakeLines();
    return 1;
}

void CCFaiGraph::CreateFromCases(
    const std::vector<arn::CCase*>& cases, arn::CConditionList* cl, const std::vector<uint32_t>& useFlags)
{
    m_ownSet = std::make_unique<arn::SCF>();
    m_pCF = m_ownSet.get();
    m_bOwnSet = true;
    m_pCl = cl;
    m_maxC = m_maxTanFai = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const arn::CCase* c = cases[i];
        // A case beyond the end of the flag list counts as not chosen, and a flag such as 0x10000
        // does too, because only its low 16 bits matter. Writing the intercept tests as !(x >
        // blank) also drops NaN.
        if (!c || i >= useFlags.size() || (useFlags[i] & 0xFFFF) == 0 || !(c->m_revC0 > kCFaiBlank)
            || !(c->m_revTanPhi0 > kCFaiBlank))
            continue;
        const arn::CCase* copy = m_pCF->AddCase(*c);
        if (m_maxC < copy->m_revC0)
            m_maxC = copy->m_revC0;
        if (m_maxTanFai < copy->m_revTanPhi0)
            m_maxTanFai = copy->m_revTanPhi0;
    }
    MakeLines();
}

void CCFaiGraph::MakeLines()
{
    // The negated comparisons are also true for NaN, so such a maximum builds nothing.
    if (!(m_maxC >= 0) || !(m_maxTanFai >= 0) || !m_pCF)
        return;
    m_region.reset();
    // The tenth added on each axis keeps the intercepts inside the frame: a largest C of 20 gives
    // a frame height of 22.
    const double cRange = 1.1 * m_maxC, tRange = 1.1 * m_maxTanFai;
    m_lines->RemoveAll();
    for (int i = 0; i < m_pCF->GetCaseCount(); ++i) {
        arn::CCase& c = *m_pCF->GetCase(i);
        arn::CShape* line = m_lines->AddNew(0);
        {
            // Rounding by the unit filter is held off while points are collected, so that the
            // curve is not stepped and its crossings are not shifted.
            const CFaiRoundOff noRounding;
            line->Add(0, c.m_revC0);
            if (CFaiNonLinear(c)) {
                // The samples are eighteenths of the tanφ intercept, close together near both ends
                // and wider apart in the middle. With an intercept of 0.9, k = 1 is tanφ 0.05 and
                // k = 9 is 0.45. The ascending order matters because the points are joined in
                // sequence.
                for (int k : {1, 2, 3, 4, 5, 6, 9, 12, 13, 14, 15, 16, 17}) {
                    const double t = k * c.m_revTanPhi0 / 18;
                    int ok = 0;
                    line->Add(t, KeisanCFromTF(c, c.m_assumedFs, t, ok));
                }
            }
            line->Add(c.m_revTanPhi0, 0);
        }
        // The flag travels with the line and tells MakeRegion which side the case needs: 0 keeps
        // the area below it, 1 the area above. With another value no piece qualifies and the
        // region ends up empty.
        line->SetFlag(c.m_nRelation);
    }
    if (m_pCF->GetCaseCount() > 0 && m_bRegionSuppressed == 0) {
        m_frame->RemoveAll();
        m_frame->Add(0, 0);
        m_frame->Add(0, cRange);
        m_frame->Add(tRange, cRange);
        m_frame->Add(tRange, 0);
        m_frame->Add(0, 0);
        MakeRegion();
    }
}

// Starts with the whole frame and lets each line cut what the lines before it have left, so the
// result satisfies them all. One inner point decides the side of a whole piece. If no piece lies
// on the wanted side, the cases have no common area and m_region stays null, which Draw has to
// allow for.
void CCFaiGraph::MakeRegion()
{
    m_region.reset();
    if (m_lines->GetSize() == 0)
        return;
    m_region = m_frame->Clone();
    for (int i = 0; i < m_lines->GetSize(); ++i) {
        const arn::CShape& line = *m_lines->GetAt(i);
        arn::CShapeArray pieces;
        m_region->CutPolyWithLine(line, pieces);
        std::unique_ptr<arn::CShape> kept;
        for (int k = 0; k < pieces.GetSize() && !kept; ++k) {
            arn::CDPoint inner;
            if (!pieces.GetAt(k)->CalcInnerPoint(inner))
                continue;
            const bool above = IsAboveLine(inner.x, inner.y, line);
            if ((line.GetFlag() == 0 && !above) || (line.GetFlag() == 1 && above))
                kept = pieces.GetAt(k)->Clone();
        }
        m_region = std::move(kept);
        if (!m_region)
            return;
    }
}

// Compares y with the line through the first two points at the same x. For (0, 20) and (0.5, 0)
// the slope is -40, so at x = 0.25 the line is at 10: y = 12 is above, while y = 10 is not, as
// equality counts as not above. Equal x values return early because the slope would divide by
// zero.
bool CCFaiGraph::IsAboveLine(double x, double y, const arn::CShape& line)
{
    if (line.GetSize() < 2)
        return false;
    const arn::CDPoint& p0 = *line.GetAt(0);
    const arn::CDPoint& p1 = *line.GetAt(1);
    if (p1.x == p0.x)
        return false;
    const double m = (p1.y - p0.y) / (p1.x - p0.x);
    const double yLine = m * x + (p0.y - m * p0.x);
    return yLine < y;
}

// Starting j at i + 1 takes each pair once and never crosses a line with itself. Three lines
// through one point give that point three times, and merging reduces it to one.
int CCFaiGraph::GetCrossPoints(arn::CShape& out) const
{
    out.RemoveAll();
    for (int i = 0; i < m_lines->GetSize(); ++i)
        for (int j = i + 1; j < m_lines->GetSize(); ++j)
            m_lines->GetAt(i)->GetCrossPointList(*m_lines->GetAt(j), out);
    out.SortY(true);
    out.DelSamePoint(1e-5);
    return out.GetSize();
}

void CCFaiGraph::SetAdoptValue(double c, double tanPhi)
{
    if (c <= kCFaiBlank || tanPhi <= kCFaiBlank)
        c = tanPhi = kCFaiBlank;
    m_adoptC = c;
    m_adoptTanFai = tanPhi;
}

// Blank values are negative too, so two blanks also bring up the notice in DrawAxis; a single
// negative value does not.
void CCFaiGraph::SetDrawCross(double c, double tanPhi) { m_bCrossPossible = !(c < 0 && tanPhi < 0); }

void CCFaiGraph::SetDrawArea(CDC* dc, int left, int top, int right, int bottom, int regionWanted, int regionSuppressed)
{
    m_pDC = dc;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_bRegionWanted = regionWanted;
    m_bRegionSuppressed = regionSuppressed;
    // In MM_TEXT y grows downwards, in the other standard mapping modes upwards. m_textDir carries
    // that sign into the vertical text and tick offsets, and the font height changes with the
    // logical units.
    const bool screen = dc && dc->GetMapMode() == MM_TEXT;
    m_textDir = screen ? 1 : -1;
    m_fontHeight = screen ? 12 : 200;
    m_fillColor = screen ? RGB(255, 255, 0) : RGB(210, 210, 210);
    CalcPlotRect();
}

// Shrinks the stored area in place, so it may run only once for each area set. An area of 0 to
// 1000 by 0 to 800 becomes 250 to 850 by 40 to 640, leaving room for labels. The signed width and
// height let it work for either direction of y.
void CCFaiGraph::CalcPlotRect()
{
    const int cx = (m_left + m_right) / 2, cy = (m_top + m_bottom) / 2;
    const double w = m_right - m_left, h = m_bottom - m_top;
    m_left = cx - int(w / 2 * 0.5);
    m_top = cy - int(h / 2 * 0.9);
    m_right = cx + int(w / 2 * 0.7);
    m_bottom = cy + int(h / 2 * 0.6);
}

int CCFaiGraph::X(double t, double tRange) const { return m_left + int((m_right - m_left) * t / tRange); }

// Measures up from the bottom edge with a signed height, which puts larger C values higher in
// either y direction. The range must not be zero; Draw returns before using it in that case.
int CCFaiGraph::Y(double c, double cRange) const { return m_bottom - int((m_bottom - m_top) * c / cRange); }

double CCFaiGraph::ScaleStep(double r, double maximum, bool cAxis)
{
    static const double table[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    double step = 1;
    // A C range of 22 gives r = 4.4, which lies between 2 and 5, so the step is 2.
    for (int i = 0; i <= 10; ++i)
        if (table[i] < r && r < table[i + 1])
            step = table[i];
    // A maximum of 10000 with step 50 would need 200 labels, so the loop below raises the step to
    // 500. It skips an infinite maximum, for which it would never end.
    if (cAxis ? r >= 50 : r > 50)
        step = 50;
    // A huge maximum would draw lines and labels near endlessly.
    while (std::isfinite(maximum) && maximum / step > 100)
        step *= 10;
    return step;
}

void CCFaiGraph::DrawAxis(double cRange, double tRange)
{
    CDC& dc = *m_pDC;
    const int h = m_fontHeight;
    const double s = m_textDir;
    dc.Rectangle(m_left, m_top, m_right, m_bottom);
    dc.SetBkMode(TRANSPARENT);
    const double cStep = ScaleStep(cRange / 5, m_maxC, true);
    const double tStep = ScaleStep(tRange / 5, m_maxTanFai, false);
    CPen grid(PS_DOT, 0, RGB(128, 128, 128));
    CPen tick(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&tick);
    CFont font;
    font.CreateFont(h, h / 2, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 3, 0x30, 2, FIXED_PITCH | FF_ROMAN,
        CString(u"MS Gothic"));
    CFont* oldFont = dc.SelectObject(&font);
    const UINT oldAlign = dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.TextOut(m_left - h / 2, m_top + int((h / 2) * s),
        CString(arn::CUnitFilter::IsEnableSIUnit() ? u"C(kN/m2)" : u"C(tf/m2)"));
    if (!m_bCrossPossible) {
        dc.TextOut(int(0.8 * m_right), int(0.5 * m_bottom), CString(u" C,φ逆計算 "));
        dc.TextOut(int(0.8 * m_right), int(0.6 * m_bottom), CString(u"ができません"));
    }
    const int width = m_right - m_left, height = m_bottom - m_top;
    // Each label is calculated as k * cStep rather than by adding up, so errors don't accumulate.
    // Labels stop below the maximum, not at the wider range: with a maximum of 20 and step 2 the
    // last is 18. The negated test also ends the loop for NaN.
    if (cRange > 0)
        for (int k = 0;; ++k) {
            const double v = k * cStep;
            if (!(v < m_maxC))
                break;
            const int y = m_bottom - int(height * v / cRange);
            if (v != 0) {
                dc.SelectObject(&grid);
                dc.MoveTo(m_left, y);
                dc.LineTo(m_right, y);
                dc.SelectObject(&tick);
                dc.MoveTo(m_left, y);
                dc.LineTo(m_left - h / 4, y);
            }
            dc.TextOut(m_left - h / 2, y + int((h / 2) * s), CFaiLabel(v));
        }
    CFont turned;
    // Font angles are in tenths of a degree, so 900 is a quarter turn, with its sign following the
    // direction of y.
    turned.CreateFont(h, h / 2, int(900 * s), 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 3, 0x30, 2,
        FIXED_PITCH | FF_ROMAN, CString(u"MS Gothic"));
    dc.SelectObject(&turned);
    dc.TextOut(m_right, m_bottom + int((h / 2) * s), CString(u"tanφ"));
    if (tRange > 0)
        for (int k = 0;; ++k) {
            const double v = k * tStep;
            if (!(v < m_maxTanFai))
                break;
            const int x = m_left + int(width * v / tRange);
            if (v != 0) {
                dc.SelectObject(&grid);
                dc.MoveTo(x, m_top);
                dc.LineTo(x, m_bottom);
                dc.SelectObject(&tick);
                dc.MoveTo(x, m_bottom);
                dc.LineTo(x, m_bottom + int((h / 4) * s));
            }
            dc.TextOut(x + h / 2, m_bottom + int((h / 2) * s), CFaiLabel(v));
        }
    // The former font and pen go back before the local ones are destroyed, because a GDI object
    // must not be deleted while selected into a device context.
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

void CCFaiGraph::Draw()
{
    if (!m_pDC)
        return;
    CDC& dc = *m_pDC;
    const double cRange = 1.1 * std::max(m_maxC, 0.0), tRange = 1.1 * std::max(m_maxTanFai, 0.0);
    // The axes come before the clipping, since their labels lie outside the plotting rectangle.
    // With an empty range on either axis they are all that is drawn, which also keeps X and Y from
    // dividing by zero.
    DrawAxis(cRange, tRange);
    dc.IntersectClipRect(m_left, m_top, m_right, m_bottom);
    if (tRange == 0 || cRange == 0)
        return;
    CPen* oldPen = nullptr;
    CBrush* oldBrush = nullptr;
    CPen fillPen(PS_SOLID, 1, m_fillColor);
    CBrush fill;
    fill.CreateSolidBrush(m_fillColor);
    // The region is filled first so that the case lines and the adopted value stay visible on top.
    if (m_region && m_bRegionWanted == 1 && m_bRegionSuppressed == 0) {
        std::vector<CPoint> pts;
        for (int i = 0; i < m_region->GetSize(); ++i)
            pts.emplace_back(X(m_region->GetAt(i)->x, tRange), Y(m_region->GetAt(i)->y, cRange));
        oldPen = dc.SelectObject(&fillPen);
        oldBrush = dc.SelectObject(&fill);
        dc.Polygon(pts.data(), int(pts.size()));
    }
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* before = dc.SelectObject(&black);
    // Only the first pen replaced belongs to the caller. If the fill has already saved it, before
    // holds the local fill pen and must not overwrite it.
    if (!oldPen)
        oldPen = before;
    for (int i = 0; i < m_lines->GetSize(); ++i) {
        const arn::CShape& line = *m_lines->GetAt(i);
        // Points that are not valid are left out and their neighbours joined directly; a line
        // needs at least two points left to be drawn.
        std::vector<CPoint> pts;
        for (int k = 0; k < line.GetSize(); ++k)
            if (line.GetAt(k)->IsValidPoint())
                pts.emplace_back(X(line.GetAt(k)->x, tRange), Y(line.GetAt(k)->y, cRange));
        if (pts.size() > 1)
            dc.Polyline(pts.data(), int(pts.size()));
    }
    const bool screen = m_textDir > 0;
    CPen mark(PS_SOLID, screen ? 2 : 10, screen ? RGB(0, 0, 255) : RGB(0, 0, 0));
    if (arn::isvalids(m_adoptC) && arn::isvalids(m_adoptTanFai)) {
        // With the null brush, the rectangle renews the border without painting over the region
        // and the lines.
        CBrush* b = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
        if (!oldBrush)
            oldBrush = b;
        dc.Rectangle(m_left, m_top, m_right, m_bottom);
        dc.SelectObject(&mark);
        const int y = Y(m_adoptC, cRange), x = X(m_adoptTanFai, tRange);
        // Leads from the C axis across to the adopted point and then down to the tanφ axis, so
        // both values can be read off.
        dc.MoveTo(m_left, y);
        dc.LineTo(x, y);
        dc.LineTo(x, m_bottom);
    }
    dc.SelectObject(oldPen);
    if (oldBrush)
        dc.SelectObject(oldBrush);
}
