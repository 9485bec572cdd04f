/*
 * Scales a list of circles to the window and paints them over a labelled grid. A paint message
 * leads to Draw, which calls ComputeScale for the current client size and then maps values to
 * pixels through Scale::ToPixel, so no scale is kept between paints. GetValue is the one place
 * where an axis is turned into a quantity by way of the key's codes. The circles and the key are
 * only pointed to, so they must live as long as the graph may be painted.
 */
#include "dialogs/result/GraphFs.h"

#include "framework/Clipboard.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGraphFsBlank = -9e32;
// Font request of the axis labels: raster output, clip precision 48, proof
// quality.
constexpr BYTE kGraphFsOutRaster = 6;
constexpr BYTE kGraphFsClip = 48;
constexpr BYTE kGraphFsProof = 2;

// The escapement is in tenths of a degree: 900 gives text that reads upward, 0 level text.
void GraphFsFont(CFont& font, int escapement)
{
    font.CreateFont(10, 5, escapement, 0, 100, 0, 0, 0, SHIFTJIS_CHARSET, kGraphFsOutRaster, kGraphFsClip,
        kGraphFsProof, FIXED_PITCH | FF_ROMAN, CString(u"MS Gothic"));
}

CString GraphFsLabel(double v)
{
    CString text;
    text.Format(u"%.1lf", v);
    return text;
}

// The number of grid lines from the lower bound to the upper one.
int GraphFsLines(double lower, double upper, double step)
{
    // The half step absorbs rounding in the bounds, so the line on the upper bound is not lost: 2
    // to 6 by 2 gives 2.5, hence 3 lines at 2, 4 and 6.
    return int(std::floor((upper + step / 2 - lower) / step - 1e-9)) + 1;
}

} // namespace

void CGraphFs::SetData(const std::vector<const arn::CRepMeshPoint*>* points, const arn::CRepeateKey* key)
{
    m_points = points;
    m_key = key;
}

int CGraphFs::Count() const { return m_points ? int(m_points->size()) : 0; }

// A null entry counts as blank, like an index outside the list. Without a key the code stays -1
// and the value is 0.
double CGraphFs::GetValue(int index, int axis) const
{
    if (index < 0 || index >= Count() || !(*m_points)[size_t(index)])
        return kGraphFsBlank;
    int code = -1;
    if (m_key) {
        const int codes[4] = {m_key->m_nGraphX, m_key->m_nGraphY, m_key->m_nGraphSize, m_key->m_nGraphColor};
        code = axis >= 0 && axis < 4 ? codes[axis] : -1;
        if (m_key->GetQuake() == 2)
            code = code == 4 ? 7 : code == 5 ? 8 : code;
    }
    return code < 0 ? 0.0 : (*m_points)[size_t(index)]->GetKeyValue(code);
}

bool CGraphFs::IsPlaced(int index) const
{
    return arn::isvalids(GetValue(index, kAxisX)) && arn::isvalids(GetValue(index, kAxisY));
}

// A range of 12 gives a fifth of 2.4, which is 2.4 times 1, so the step is 2. A range of 0.3 gives
// 0.06; its logarithm is negative, so the exponent goes one below the truncated -1 to -2, and 6
// times 0.01 becomes a step of 0.05.
double CGraphFs::GridStep(double range)
{
    const double r = range > 0 ? range : 1.0;
    const double x = r / 5;
    const double a = std::log10(x);
    const int e = int(std::trunc(a)) - (a < 0 ? 1 : 0);
    const double b = std::pow(10.0, e);
    const double c = x / b;
    return c > 5 ? 5 * b : c > 2 ? 2 * b : b;
}

// With a step of 2, a minimum of 3 gives 2, 4 stays 4, -3 gives -4 and -4 gives -6. UpperBound
// mirrors this, so the two bounds lie at least one step apart even for equal values, and
// ComputeScale never divides by zero.
double CGraphFs::LowerBound(double minimum, double step)
{
    const double t = std::trunc(minimum / step) - (minimum < 0 ? 1 : 0);
    return t * step;
}

double CGraphFs::UpperBound(double maximum, double step)
{
    const double t = std::trunc(maximum / step) + (maximum >= 0 ? 1 : 0);
    return t * step;
}

CString CGraphFs::AxisTitle(int code)
{
    CString title = arn::CRepMeshPoint::GetKeyName(code);
    if (code == 5 || code == 8)
        title += CString(u"（kN）");
    else if (code == 6 || code == 17)
        title += CString(u"（m）");
    return title;
}

// The margin is one and a half sixteenths at the left and bottom, where the labels stand, and half
// a sixteenth opposite. A client 160 wide has mx 10 and plots from 15 to 155.
CPoint CGraphFs::Scale::ToPixel(double x, double y) const
{
    return CPoint(int(client.left + 1.5 * mx + (x - lowerX) * sx), int(client.bottom - 1.5 * my - (y - lowerY) * sy));
}

CGraphFs::Scale CGraphFs::ComputeScale(const CRect& client) const
{
    Scale s;
    double minX = 9e32, maxX = -9e32, minY = 9e32, maxY = -9e32;
    for (int i = 0; i < Count(); ++i) {
        if (!IsPlaced(i))
            continue;
        const double x = GetValue(i, kAxisX), y = GetValue(i, kAxisY);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The minimum stays above the maximum when no circle was placed; the defaults of 0 to 1 then
    // remain.
    if (minX <= maxX) {
        s.minX = minX;
        s.maxX = maxX;
        s.minY = minY;
        s.maxY = maxY;
    }
    s.stepX = GridStep(s.maxX - s.minX);
    s.stepY = GridStep(s.maxY - s.minY);
    s.lowerX = LowerBound(s.minX, s.stepX);
    s.upperX = UpperBound(s.maxX, s.stepX);
    s.lowerY = LowerBound(s.minY, s.stepY);
    s.upperY = UpperBound(s.maxY, s.stepY);
    s.client = client;
    s.mx = client.Width() / 16;
    s.my = client.Height() / 16;
    s.sx = (client.Width() - 2 * s.mx) / (s.upperX - s.lowerX);
    s.sy = (client.Height() - 2 * s.my) / (s.upperY - s.lowerY);
    return s;
}

// A size of 250 gives 5 pixels and 80 gives the minimum of 2. The clamp comes before the
// conversion, because a double too large for an int has no defined result.
int CGraphFs::PointRadius(double size)
{
    if (!arn::isvalids(size))
        return 2;
    // A size far beyond the window is drawn at a size the window can hold.
    const double r = std::clamp(size * 0.02, 0.0, 100000.0);
    return std::max(int(r), 2);
}

void CGraphFs::Draw(CDC* dc, const CRect& client) const
{
    if (!dc)
        return;
    const Scale s = ComputeScale(client);
    CPen grey, black;
    grey.CreatePen(PS_SOLID, 1, RGB(180, 180, 180));
    black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CFont vertical, horizontal;
    GraphFsFont(vertical, 900);
    GraphFsFont(horizontal, 0);
    // The previous objects and modes are kept and put back at the end, before the local pens and
    // fonts are destroyed while still selected.
    CPen* oldPen = dc->SelectObject(&grey);
    CFont* oldFont = dc->SelectObject(&vertical);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc->SetTextAlign(TA_BASELINE | TA_RIGHT);

    // Each position is computed from the line number instead of by repeated adding, so rounding
    // does not build up along the axis.
    for (int k = 0, n = GraphFsLines(s.lowerX, s.upperX, s.stepX); k < n; ++k) {
        const double x = s.lowerX + k * s.stepX;
        const CPoint low = s.ToPixel(x, s.lowerY);
        dc->MoveTo(low);
        dc->LineTo(s.ToPixel(x, s.upperY));
        dc->TextOut(low.x + 5, low.y + 1, GraphFsLabel(x));
    }
    dc->SelectObject(&horizontal);
    for (int k = 0, n = GraphFsLines(s.lowerY, s.upperY, s.stepY); k < n; ++k) {
        const double y = s.lowerY + k * s.stepY;
        const CPoint left = s.ToPixel(s.lowerX, y);
        dc->MoveTo(left);
        dc->LineTo(s.ToPixel(s.upperX, y));
        dc->TextOut(left.x, left.y + 5, GraphFsLabel(y));
    }

    // The frame follows the grid to cover its outer lines, and the black pen stays selected to
    // outline the circles.
    dc->SelectObject(&black);
    dc->MoveTo(s.ToPixel(s.lowerX, s.lowerY));
    dc->LineTo(s.ToPixel(s.upperX, s.lowerY));
    dc->LineTo(s.ToPixel(s.upperX, s.upperY));
    dc->LineTo(s.ToPixel(s.lowerX, s.upperY));
    dc->LineTo(s.ToPixel(s.lowerX, s.lowerY));

    const CPoint centre = client.CenterPoint();
    dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
    dc->TextOut(centre.x, client.bottom - 2, AxisTitle(m_key ? m_key->m_nGraphX : -1));
    dc->SelectObject(&vertical);
    dc->SetTextAlign(TA_TOP | TA_CENTER);
    dc->TextOut(client.left + 2, centre.y, AxisTitle(m_key ? m_key->m_nGraphY : -1));

    // Circles come last and in list order, so they cover the grid and a later one covers an
    // earlier one.
    for (int i = 0; i < Count(); ++i) {
        if (!IsPlaced(i))
            continue;
        const CPoint p = s.ToPixel(GetValue(i, kAxisX), GetValue(i, kAxisY));
        const int r = PointRadius(GetValue(i, kAxisSize));
        CBrush fill;
        fill.CreateSolidBrush(m_key ? m_key->GetColor(GetValue(i, kAxisColor)) : RGB(0, 0, 0));
        CBrush* oldBrush = dc->SelectObject(&fill);
        dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        // The brush lives for one pass of the loop, so it has to leave the device context before
        // it is destroyed.
        dc->SelectObject(oldBrush);
    }

    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}

bool CGraphFs::CopyPicture()
{
    QWidget* w = CWidgetPeer::WidgetOf(this);
    if (!w)
        return false;
    // The grab renders the widget itself, so the picture has the window's size.
    AfxClipboard().SetImage(w->grab().toImage());
    return true;
}

LRESULT CGraphFs::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // Returning here keeps the base control from painting over the graph; without a widget the
        // message goes on to it.
        if (QWidget* w = CWidgetPeer::WidgetOf(this)) {
            CPaintDC dc(w);
            Draw(&dc, CRect(0, 0, w->width(), w->height()));
            return 0;
        }
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
