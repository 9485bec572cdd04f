/*
 * Holds a graph's axes and converts values to pixels, derives round axis ranges from data, and
 * writes labels with raised or lowered parts. AutoRange collects the valid coordinates,
 * AutoRangeOf reduces them to their extremes, and AutoSetRange widens these to a decimal grid
 * chosen by DecimalSplit and DecimalJustValue. The resulting bounds are the ones pixelX and pixelY
 * read, together with the plot rectangle and the zoom.
 */
#include "liquefaction/GraphData.h"

#include "framework/CharType.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

long GraphAxisPixel(
    double v, double min, double max, int log, int edgeFrom, int edgeTo, double zoom, bool noClip, bool vertical)
{
    // Only the bounds are converted here, so on a logarithmic axis v must already be a log10
    // value.
    const double lo = log == 1 ? GraphLogBound(min) : min;
    const double hi = log == 1 ? GraphLogBound(max) : max;
    double p = edgeFrom;
    if (hi != lo) {
        // Zoom stretches away from edgeFrom, which stays fixed. For 0 to 10 on edges 100 to 300 at
        // zoom 1, 2.5 lands on 150. A range without length puts every value on edgeFrom.
        p = edgeFrom + (v - lo) / (hi - lo) * (edgeTo - edgeFrom) * zoom;
        if (vertical)
            p += 1e-9;
    }
    if (!noClip)
        p = ClampToRange(edgeFrom, edgeTo, p);
    // Halves round upward for negative positions too: -2.5 becomes -2.
    return long(std::floor(p + 1e-10 + 0.5));
}

double GraphLogBound(double v)
{
    const double a = std::fabs(v);
    // A bound of 0 counts as 1 and gives 0, and a negative one counts by its size, so the
    // logarithm stays finite.
    return std::log10(a == 0 ? 1.0 : a);
}

CGraphData::CGraphData() { Init(); }

CGraphData::~CGraphData() = default;

void CGraphData::Init()
{
    // The rectangles and ptOffset are not reset here.
    strLabelX.Empty();
    strLabelY.Empty();
    nLogX = nLogY = nUser4 = nUser5 = 0;
    bGraphFlag2 = false;
    dZoom = 1.0;
    SetDefaultRange();
    nSelect = -1;
    bReverseY = false;
    bGraphFlag = false;
    nFontHeight = -1;
    nLegendY = 0;
}

void CGraphData::SetDefaultRange()
{
    SetRangeX(0, 10, 1);
    SetRangeY(0, 10, 1);
}

void CGraphData::SetData(CRect frame, CRect plot, const CString& labelX, const CString& labelY, int logX, int logY)
{
    rcFrame = frame;
    rcPlot = plot;
    strLabelX = labelX;
    strLabelY = labelY;
    nLogX = logX;
    nLogY = logY;
}

void CGraphData::SetRangeX(double min, double max)
{
    dMinX = min;
    dMaxX = max;
}

void CGraphData::SetRangeX(double min, double max, double pitch)
{
    SetRangeX(min, max);
    dPitchX = pitch;
}

void CGraphData::SetRangeY(double min, double max, double pitch)
{
    dMinY = min;
    dMaxY = max;
    dPitchY = pitch;
}

void CGraphData::SetRangeY(double min, double max)
{
    dMinY = min;
    dMaxY = max;
    // Unlike the version with a pitch, this one rounds outward to the current dPitchY, which must
    // therefore be set before: at pitch 0.5, 0.3 to 1.7 becomes 0 to 2.
    AutoAdjustY();
}

void CGraphData::AutoAdjustY()
{
    dMinY = RoundDownToPitch(dMinY, dPitchY);
    dMaxY = RoundUpToPitch(dMaxY, dPitchY);
}

void CGraphData::Copy(const CGraphData* source)
{
    // Takes over just the ranges, pitches and selection; labels, logarithm flags, rectangles and
    // zoom stay as they are in the target.
    dMinX = source->dMinX;
    dMaxX = source->dMaxX;
    dPitchX = source->dPitchX;
    dMinY = source->dMinY;
    dMaxY = source->dMaxY;
    dPitchY = source->dPitchY;
    nSelect = source->nSelect;
}

std::unique_ptr<CGraphData> CGraphData::Copy() const
{
    auto copy = std::make_unique<CGraphData>();
    copy->Copy(this);
    return copy;
}

CDPoint CGraphData::Center() const { return CDPoint((dMinX + dMaxX) / 2, (dMinY + dMaxY) / 2); }

void CGraphData::ResetPosition()
{
    ptOffset = CDPoint();
    dZoom = 1.0;
}

long CGraphData::pixelX(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinX, dMaxX, nLogX, rcPlot.left, rcPlot.right, dZoom, noClip, false);
}

long CGraphData::pixelY(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinY, dMaxY, nLogY, rcPlot.bottom, rcPlot.top, dZoom, noClip, true);
}

// --- Ranges ---------------------------------------------------------------

int CGraphData::DecimalCode(double x)
{
    const double a = std::fabs(x);
    if (a >= 1)
        return int(std::log10(a));
    // Truncation goes toward zero, so one is subtracted to reach the decade below: 0.25 gives -1.
    // The tiny addend keeps 0.1 at -1 and the logarithm finite at 0.
    return int(std::log10(a + 1e-15)) - 1;
}

double CGraphData::DecimalUnitFromCode(int k) { return std::pow(10.0, k); }

double CGraphData::DecimalToUnit(double x) { return DecimalUnitFromCode(DecimalCode(x)); }

double CGraphData::DecimalPow(double x, int k) { return x * std::pow(10.0, k); }

double CGraphData::DecimalFloor(double x, int k)
{
    if (std::fabs(x) < 1e-15)
        return 0;
    const double unit = std::pow(10.0, k);
    const double m = std::trunc(x / unit);
    const double v = m * unit;
    if (x > 0 || std::fabs(v - x) < 1e-15)
        return v;
    // Truncation raised a negative value, so one unit comes off: -23 in tens gives -30, while -20
    // has already returned above.
    return (m - 1) * unit;
}

double CGraphData::DecimalSplit(double range, int n)
{
    // n must not be 0. A range of 10 in 4 parts has unit 1; the candidates 1, 2, 2.5 and 5 give
    // 10, 5, 4 and 2 parts, so 2.5 wins. A tie keeps the smaller step.
    const double u = DecimalToUnit(range / n);
    const double factors[] = {1, 2, 2.5, 5};
    double best = u;
    double bestDistance = 0;
    bool first = true;
    for (double f : factors) {
        const double candidate = u * f;
        const double distance = std::fabs(range / candidate - n);
        if (first || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
            first = false;
        }
    }
    return best;
}

double CGraphData::DecimalJustValue(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // Finds a round value inside the range to anchor the grid, and 0 is preferred.
    if (lo <= 0 && 0 <= hi)
        return 0;
    if (hi - lo <= 1e-14)
        return a;
    const int codeHi = DecimalCode(hi);
    const int codeLo = DecimalCode(lo);
    // Both ends have the same sign here. The power of ten between them is taken: 7 to 23 gives 10,
    // and -23 to -7 gives -10.
    if (codeHi != codeLo)
        return a >= 0 ? std::pow(10.0, codeHi) : -std::pow(10.0, codeLo);
    // Within one decade the size of the range sets the unit: 23 to 48 has unit 10, its floor 20
    // lies outside, and so 30 is returned.
    const int c = DecimalCode(hi - lo);
    const double f = DecimalFloor(lo, c);
    if (lo <= f && f <= hi)
        return f;
    return std::pow(10.0, c) + f;
}

namespace {

// Steps 1 to 3 of a range: the first grid point not below lo, or false when
// the pitch is too small or the grid misses the data.
bool FirstGridPoint(double lo, double hi, double p, double& origin)
{
    // Equal ends passed without a pitch stop here, since DecimalSplit then yields a step below
    // this limit; the caller keeps its old range.
    if (p <= 1e-14)
        return false;
    // Whole steps are jumped at once. With lo 23 and pitch 5, an origin of 0 moves to 20 and then
    // 25, and an origin of 30 moves back to 25.
    if (origin < lo) {
        origin += std::trunc((lo - origin) / p) * p;
        while (origin < lo)
            origin += p;
    } else {
        origin -= std::trunc((origin - lo) / p) * p;
    }
    return origin <= hi;
}

} // namespace

void CGraphData::AutoSetRange(double a, double b, double pitch, int n, int axis, double origin)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double p = std::fabs(pitch);
    if (!FirstGridPoint(lo, hi, p, origin))
        return;
    // The range starts one step below the first grid point when data lies there. A start of
    // exactly 0 is replaced by lo: with lo 3 and both pitch and origin 5, it starts at 3.
    double min = lo < origin ? origin - p : origin;
    if (min == 0)
        min = lo;
    double f = origin;
    while (f <= hi)
        f += p;
    // A grid point equal to hi ends the range, otherwise the next one does. For 23 to 48 in 4
    // parts the pitch is 5 and the range becomes 20 to 50. The stored pitch is then chosen anew
    // for the widened range.
    const double max = hi == f - p ? f - p : f;
    const double newPitch = DecimalSplit(std::fabs(max - min), n);
    if (axis == 0) {
        dMinX = min;
        dMaxX = max;
        dPitchX = newPitch;
    } else if (axis == 1) {
        dMinY = min;
        dMaxY = max;
        dPitchY = newPitch;
    }
}

void CGraphData::AutoSetRange(double a, double b, int n, int axis)
{
    AutoSetRange(a, b, DecimalSplit(std::fabs(b - a), n), n, axis, DecimalJustValue(a, b));
}

void CGraphData::AutoSetRange(CArray<double>& list, double a, double b, int n)
{
    AutoSetRange(list, a, b, DecimalSplit(std::fabs(b - a), n), DecimalJustValue(a, b));
}

void CGraphData::AutoSetRange(CArray<double>& list, double a, double b, double pitch, double origin)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double p = std::fabs(pitch);
    if (!FirstGridPoint(lo, hi, p, origin))
        return;
    // Values are appended without clearing the list, and they stay within lo and hi, unlike the
    // widened axis range.
    for (double v = origin; v <= hi; v += p)
        list.Add(v);
}

void CGraphData::AutoRangeOf(std::vector<double>& xs, std::vector<double>& ys)
{
    // Sorts the caller's vectors in place. An axis without values keeps its range.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    if (!xs.empty())
        AutoSetRange(xs.front(), xs.back(), 4, 0);
    if (!ys.empty())
        AutoSetRange(ys.front(), ys.back(), 4, 1);
}

namespace {

// Blank coordinates are not data: a drawing never draws them, so they do
// not widen a range either.
void Collect(const CGraphSeriesList& list, std::vector<double>& xs, std::vector<double>& ys)
{
    for (const CGraphSeries& s : list) {
        for (const CDPoint& p : s.aPoint) {
            if (IsValidValue(p.x))
                xs.push_back(p.x);
            if (IsValidValue(p.y))
                ys.push_back(p.y);
        }
    }
}

} // namespace

void CGraphData::AutoRange(const CGraphSeriesList& series)
{
    std::vector<double> xs, ys;
    Collect(series, xs, ys);
    AutoRangeOf(xs, ys);
}

void CGraphData::AutoRange(const CGraphSeriesList& series, const CGraphSeriesList& series2)
{
    std::vector<double> xs, ys;
    Collect(series, xs, ys);
    Collect(series2, xs, ys);
    AutoRangeOf(xs, ys);
}

// --- Labels ---------------------------------------------------------------

void CGraphData::ZenHanCount(const CString& text, int* full, int* half)
{
    int f = 0;
    int h = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WORD type = GetCharType3(text[i]);
        // The half-width flag is tested first, so it wins over the script flags. Characters that
        // match none of the tests count as full width.
        if (type & C3_HALFWIDTH)
            ++h;
        else if (type & (C3_FULLWIDTH | C3_IDEOGRAPH | C3_HIRAGANA))
            ++f;
        else if (type & C3_LEXICAL)
            ++h;
        else
            ++f;
    }
    if (full)
        *full = f;
    if (half)
        *half = h;
}

void CGraphData::ReplaceIndex(CDC* pDC, CString text, CPoint pos, double size, double angle) const
{
    const bool vertical = angle == 90;
    const int d = bReverseY ? -1 : 1;
    // The cells are measured before the script font is selected, so they belong to the label's own
    // font and serve to advance the position.
    const CSize halfCell
        = pDC->GetTextExtent(text.Find(u"･") >= 0 || text.Find(u":") >= 0 ? CString(u"･") : CString(u"0"));
    const CSize fullCell = pDC->GetTextExtent(CString(u"全"));

    CFont script;
    // The factor makes the font's angle 2700 tenths of a degree, or 900 with a reversed y axis;
    // only an angle of exactly 90 counts as vertical.
    const int k = bReverseY ? 1 : 3;
    script.CreateFont(int(size / 2 * 100), int(size / 2 * 50), vertical ? int(k * angle * 10) : 0, 0, FW_NORMAL, 0, 0,
        0, SHIFTJIS_CHARSET, 6, 0x30, 2, 0x11, CString(u"ＭＳ ゴシック"));

    auto advance = [&](int by) {
        if (vertical)
            pos.y += d * by;
        else
            pos.x += by;
    };

    // Each pass writes the plain text before the nearest marker, then the script part, and keeps
    // the rest. For "m{^2}/s" it writes m, a small 2, and then /s in the next pass.
    while (!text.IsEmpty()) {
        const int sup = text.Find(u"{^");
        const int sub = text.Find(u"{_");
        if (sup < 0 && sub < 0) {
            pDC->TextOut(pos.x, pos.y, text);
            break;
        }
        const bool isSub = sup < 0 || (sub >= 0 && sub < sup);
        const int at = isSub ? sub : sup;
        const CString before = text.Left(at);
        if (!before.IsEmpty())
            pDC->TextOut(pos.x, pos.y, before);
        text = text.Mid(at + 2);
        int full = 0;
        int half = 0;
        ZenHanCount(before, &full, &half);
        // The advance is estimated from character counts and cell widths, not measured from the
        // text written.
        advance(full * fullCell.cx + half * halfCell.cx);

        const int close = text.Find(u'}');
        // Without a closing brace the whole rest is written as script and the loop ends.
        const CString scriptText = close >= 0 ? text.Left(close) : text;
        CPoint at2 = pos;
        // A superscript stays at the text position; just a subscript is shifted, by a full cell
        // height, or by half of one across vertical text.
        if (isSub) {
            if (vertical)
                at2.x += halfCell.cy / 2;
            else
                at2.y -= halfCell.cy;
        }
        CFont* old = pDC->SelectObject(&script);
        pDC->TextOut(at2.x, at2.y, scriptText);
        // The label's font must return before the next plain text, and before script is deleted at
        // the end.
        if (old)
            pDC->SelectObject(old);
        text = close >= 0 ? text.Mid(close + 1) : CString();
        // Script characters are half size, so each advances by half a half-width cell.
        if (!text.IsEmpty())
            advance((halfCell.cx * scriptText.GetLength()) / 2);
    }
    script.DeleteObject();
}
