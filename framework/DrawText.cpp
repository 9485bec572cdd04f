/*
 * Draws laid-out text, a vertical colour gradient and a dotted frame using only the context's
 * public calls. The text and frame helpers put back the alignment or pen they change.
 */
#include "framework/DrawText.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"

#include <QStringList>

int DrawText(CDC* dc, const CString& text, const CRect& rect, UINT format)
{
    QStringList lines;
    if (format & DT_SINGLELINE) {
        QString one = text.ToQString();
        one.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
        lines << one;
    } else {
        lines = text.ToQString().split(u'\n');
    }
    // One height for all lines, taken from a sample, so an empty line still takes its full step.
    const int lineHeight = dc->GetTextExtent(CString(u"Ag")).cy;
    const int total = lineHeight * int(lines.size());
    int y = rect.top;
    // Only single-line text is placed vertically: a height of 50 and a line of 20 start it 15
    // below the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.top + (rect.Height() - total) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - total;
    }
    // The x and y computed below are top-left corners, so the caller's alignment must not apply.
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    for (const QString& line : lines) {
        const CString l(line);
        const int width = dc->GetTextExtent(l).cx;
        int x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (rect.Width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - width;
        dc->TextOut(x, y, l);
        y += lineHeight;
    }
    dc->SetTextAlign(oldAlign);
    return total;
}

void GradientFillVertical(CDC* dc, const CRect& rect, COLORREF bottomColor, COLORREF topColor)
{
    constexpr int kBands = 64;
    const int h = rect.Height();
    if (h <= 0 || rect.Width() <= 0)
        return;
    for (int i = 0; i < kBands; ++i) {
        // Band i counts from the bottom edge.
        const int bottom = rect.bottom - h * i / kBands;
        // The same formula at i + 1 gives the next band's bottom, so bands meet without gap or
        // overlap. With h = 10, bands 0 to 5 are empty and band 6 is one unit high.
        const int top = rect.bottom - h * (i + 1) / kBands;
        if (bottom <= top)
            continue;
        // Dividing by 63 makes band 0 exactly bottomColor and band 63 exactly topColor.
        auto mix = [&](int a, int b) { return a + (b - a) * i / (kBands - 1); };
        CBrush brush(RGB(mix(GetRValue(bottomColor), GetRValue(topColor)),
            mix(GetGValue(bottomColor), GetGValue(topColor)), mix(GetBValue(bottomColor), GetBValue(topColor))));
        const CRect band(rect.left, top, rect.right, bottom);
        dc->FillRect(&band, &brush);
    }
}

void DrawFocusRect(CDC* dc, const CRect& rect)
{
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    // The rectangle excludes its right and bottom edges, hence the - 1; the first point is
    // repeated to close the outline.
    const CPoint points[] = {{rect.left, rect.top}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1},
        {rect.left, rect.bottom - 1}, {rect.left, rect.top}};
    dc->Polyline(points, 5);
    // The local pen must be deselected before it is destroyed.
    dc->SelectObject(old);
}
