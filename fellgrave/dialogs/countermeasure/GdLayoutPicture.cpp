/*
 * Draws a grid of drains sized from the picture area, then the centre drain's circle, a spacing
 * line and the caption; ShowGdLayoutPicture hands this drawing to the picture control as a
 * callback.
 */
#include "dialogs/countermeasure/GdLayoutPicture.h"

#include "dialogs/countermeasure/SketchControl.h"
#include "dialogs/reference/RefSketch.h"

#include <algorithm>
#include <cmath>

void DrawGdLayoutPicture(CRefSketch& s, unsigned picture, int width, int height, bool dimmed)
{
    using namespace refsketch;
    const COLORREF ink = dimmed ? RGB(170, 170, 170) : kBlack;
    const COLORREF drain = dimmed ? RGB(220, 220, 220) : kGravel;
    const COLORREF circle = dimmed ? RGB(200, 200, 200) : kWater;
    // At 210 x 150 pixels r is 10 and step is 44, so square rows are 44 apart and triangle rows
    // 38. The lower bound of 4 r keeps a gap between neighbouring dots.
    const int r = std::max(3, std::min(width, height) / 14);
    const int step = std::max(4 * r, std::min(width, height - 16) / 3);
    const int cx = width / 2, cy = (height - 14) / 2;
    const bool square = picture == kGdPictureSquare;
    // Three rows of drains about the centre; the triangle rows shift by half
    // a spacing and close up to sqrt(3)/2 of it.
    const int rowStep = square ? step : int(std::lround(step * std::sqrt(3.0) / 2.0));
    for (int row = -1; row <= 1; ++row) {
        const int shift = !square && row != 0 ? step / 2 : 0;
        for (int col = -2; col <= 2; ++col) {
            const int x = cx + col * step + shift;
            const int y = cy + row * rowStep;
            if (x - r < 0 || x + r > width)
                continue;
            s.Dot(x, y, r, drain, ink);
        }
    }
    // The effective circle of the centre drain, radius b.
    const int b = square ? int(std::lround(step * 0.564)) : int(std::lround(step * 0.525));
    // The factors give the circle the area belonging to one drain: step squared for the square and
    // sqrt(3)/2 of that for the triangle. With step 44, b is 25 or 23.
    s.Arc(cx, cy, b, 0.0, 360.0, circle, 1, PS_DOT);
    s.Line(cx, cy + rowStep + r + 4, cx + step, cy + rowStep + r + 4, ink);
    s.Text(cx + step / 2 - 4, cy + rowStep + r + 5, u"S", 11, ink);
    s.Centre(CRect(0, height - 14, width, height), square ? u"正方形配置" : u"正三角形配置", 11, ink);
}

void ShowGdLayoutPicture(CWnd* dialog, int id, unsigned picture, bool dimmed)
{
    ShowSketch(dialog, id, [picture, dimmed](CRefSketch& s, int w, int h) {
        DrawGdLayoutPicture(s, picture, w, h, dimmed);
        return true;
    });
}
