#include "dialogs/countermeasure/ArwResultPicture.h"

#include "dialogs/reference/RefSketch.h"

#include <algorithm>
#include <cmath>

void DrawArwResultPicture(CRefSketch& s, int width, int height)
{
    using namespace refsketch;
    s.Box(CRect(0, 0, width, height), kWhite, kWhite);
    const COLORREF steel = RGB(60, 80, 120);
    const int top = 6, bottom = height - 6;
    const int ground = top + (bottom - top) / 3;
    const int half = width / 2;
    // Ground on both halves, the wall on the left half's axis.
    s.Box(CRect(0, ground, width, bottom), kSand, kSand);
    s.Line(0, ground, width, ground, kBlack);
    const int wall = std::max(8, half / 3);
    s.Line(wall, top, wall, bottom, steel, 3);
    // The deflected line: largest at the head, dying out in the ground.
    const int reach = std::max(6, half - wall - 8);
    int px = wall, py = top;
    for (int y = top; y <= bottom; y += 2) {
        const double t = double(y - top) / double(bottom - top);
        const int x = wall + int(std::lround(reach * std::max(0.0, 1.0 - 1.6 * t)));
        s.Line(px, py, x, y, kMark, 1);
        px = x;
        py = y;
    }
    s.Line(wall, top, wall + reach, top, kMark, 1, PS_DOT);
    s.Text(wall + 2, top + 2, u"ymax", 10, kMark);
    // The moment curve on the right half: zero at the head and the tip,
    // largest below the ground.
    const int axis = half + std::max(6, half / 4);
    s.Line(axis, top, axis, bottom, kGrey, 1, PS_DOT);
    const int span = std::max(6, width - axis - 4);
    px = axis;
    py = top;
    int peakX = axis, peakY = top;
    for (int y = top; y <= bottom; y += 2) {
        const double t = double(y - top) / double(bottom - top);
        const int x = axis + int(std::lround(span * std::sin(3.14159265 * t) * std::exp(-1.5 * t) * 1.6));
        if (x > peakX) {
            peakX = x;
            peakY = y;
        }
        s.Line(px, py, x, y, kTitle, 1);
        px = x;
        py = y;
    }
    s.Line(axis, peakY, peakX, peakY, kTitle, 1, PS_DOT);
    s.Text(axis + 2, std::min(peakY + 2, bottom - 12), u"Mmax", 10, kTitle);
}
