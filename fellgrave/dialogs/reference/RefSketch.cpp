/*
 * Wraps a device context in small drawing calls for the help pictures. The methods that draw
 * directly create their own font, pen or brush, select it, draw and put the old one back before
 * the local object is destroyed, since GDI does not delete an object that is still selected.
 * Title, Lines, Check, Row and Column are built from these. The context is held by reference and
 * must outlive the sketch.
 */
#include "dialogs/reference/RefSketch.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"

#include <cmath>
#include <vector>

using namespace refsketch;

namespace {

void RefSketchFont(CFont& font, int height, bool bold)
{
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the cell height and give smaller letters.
    font.CreateFont(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"ＭＳ ゴシック"));
}

} // namespace

CRefSketch::CRefSketch(CDC& dc)
    : m_dc(dc)
{
    // Keeps texts from painting a background rectangle over the fills beneath them.
    m_dc.SetBkMode(TRANSPARENT);
}

int CRefSketch::Text(int x, int y, const char16_t* text, int height, COLORREF color, bool bold)
{
    CFont font;
    RefSketchFont(font, height, bold);
    CFont* old = m_dc.SelectObject(&font);
    m_dc.SetTextColor(color);
    m_dc.TextOut(x, y, CString(text));
    // Measured while the new font is still selected; after the restore the width would be that of
    // the old font.
    const int width = m_dc.GetTextExtent(CString(text)).cx;
    m_dc.SelectObject(old);
    return width;
}

void CRefSketch::Centre(const CRect& r, const char16_t* text, int height, COLORREF color, bool bold)
{
    CFont font;
    RefSketchFont(font, height, bold);
    CFont* old = m_dc.SelectObject(&font);
    const CSize extent = m_dc.GetTextExtent(CString(text));
    m_dc.SetTextColor(color);
    // Text larger than the rectangle makes the difference negative and sticks out on both sides;
    // nothing is clipped here.
    m_dc.TextOut(r.left + (r.Width() - extent.cx) / 2, r.top + (r.Height() - extent.cy) / 2, CString(text));
    m_dc.SelectObject(old);
}

int CRefSketch::Lines(int x, int y, std::initializer_list<const char16_t*> lines, int height, COLORREF color)
{
    for (const char16_t* line : lines) {
        Text(x, y, line, height, color);
        // Three lines of height 14 from y = 20 stand at 20, 40 and 60, and 80 is returned.
        y += height + 6;
    }
    return y;
}

void CRefSketch::Title(const char16_t* text, int y) { Text(16, y, text, 18, kTitle, true); }

void CRefSketch::Box(const CRect& r, COLORREF fill, COLORREF line, int lineStyle)
{
    CPen pen(lineStyle, 1, line);
    CBrush brush(fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    // Rectangle leaves out the right and bottom coordinate: a box from 10 to 20 has its border at
    // 10 and 19.
    m_dc.Rectangle(&r);
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CRefSketch::Line(int x1, int y1, int x2, int y2, COLORREF color, int width, int style)
{
    // Dotted and dashed styles need width 1; a wider pen of this kind draws solid.
    CPen pen(style, width, color);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.MoveTo(x1, y1);
    // LineTo does not paint the end point itself.
    m_dc.LineTo(x2, y2);
    m_dc.SelectObject(old);
}

void CRefSketch::Dot(int x, int y, int radius, COLORREF fill, COLORREF line)
{
    CPen pen(PS_SOLID, 1, line);
    CBrush brush(fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    // The extra 1 makes up for the excluded right and bottom edge, so radius 3 covers 7 pixels
    // centred on x, y.
    m_dc.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CRefSketch::Shape(std::initializer_list<CPoint> points, COLORREF fill, COLORREF line)
{
    const std::vector<CPoint> corners(points);
    CPen pen(PS_SOLID, 1, line);
    CBrush brush(fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    // Polygon joins the last corner to the first, so callers need not repeat it.
    m_dc.Polygon(corners.data(), int(corners.size()));
    m_dc.SelectObject(oldBrush);
    m_dc.SelectObject(oldPen);
}

void CRefSketch::Arc(int cx, int cy, int radius, double a1, double a2, COLORREF color, int width, int style)
{
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    // About one chord per 3 degrees, at least two: a quarter circle gets 30. The sign of a2 - a1
    // is kept in the loop, so an arc may also run clockwise.
    const int steps = std::max(2, int(std::fabs(a2 - a1) / 3.0));
    CPen pen(style, width, color);
    CPen* old = m_dc.SelectObject(&pen);
    for (int i = 0; i <= steps; ++i) {
        const double a = (a1 + (a2 - a1) * i / steps) * kDegree;
        const int x = cx + int(std::lround(radius * std::cos(a)));
        // Subtracted because pixel y grows downwards; 90 degrees lies above the centre.
        const int y = cy - int(std::lround(radius * std::sin(a)));
        if (i == 0)
            m_dc.MoveTo(x, y);
        else
            m_dc.LineTo(x, y);
    }
    m_dc.SelectObject(old);
}

void CRefSketch::Check(int x, int y, bool ticked)
{
    Box(CRect(x, y, x + 13, y + 13), kWhite);
    if (ticked) {
        Line(x + 3, y + 6, x + 5, y + 9, kBlack, 2);
        Line(x + 5, y + 9, x + 10, y + 3, kBlack, 2);
    }
}

// The number of right edges sets the number of cells. Missing texts leave cells empty, missing
// colours give black text, and surplus entries are ignored.
void CRefSketch::Row(int left, int top, int height, std::initializer_list<int> rights,
    std::initializer_list<const char16_t*> texts, COLORREF fill, std::initializer_list<COLORREF> colors)
{
    int x = left;
    auto text = texts.begin();
    auto color = colors.begin();
    for (int right : rights) {
        // The extra pixel lets neighbours share a border: with left 10 and rights 50 and 120, the
        // first box ends on pixel 50, where the second begins.
        Box(CRect(x, top, right + 1, top + height + 1), fill, kGrey);
        if (text != texts.end()) {
            Centre(CRect(x, top, right, top + height), *text, 13, color != colors.end() ? *color : kBlack);
            ++text;
        }
        if (color != colors.end())
            ++color;
        x = right;
    }
}

void CRefSketch::Column(int left, int right, int top, std::initializer_list<Layer> layers)
{
    int y = top;
    for (const Layer& l : layers) {
        // A layer's bottom is a y in the picture, not a thickness: from top 20, bottoms 50 and 90
        // give layers 20 to 50 and 50 to 90. They must therefore increase downwards.
        Box(CRect(left, y, right, l.bottom + 1), l.fill);
        Centre(CRect(left, y, right, l.bottom), l.name, 13);
        y = l.bottom;
    }
}
