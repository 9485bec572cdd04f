#include "dialogs/countermeasure/ArwLayoutPicture.h"

#include "dialogs/countermeasure/SketchControl.h"
#include "dialogs/reference/RefSketch.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace refsketch;

namespace {

constexpr COLORREF kArwSteel = RGB(60, 80, 120);
constexpr COLORREF kArwSlip = RGB(220, 0, 0);

int ArwTextHeight(int width, int height) { return std::clamp(std::min(width / 14, height / 9), 9, 14); }

// A vertical dimension from y1 down to y2 at x with arrow heads and its
// name beside it (left of the line when left is set).
void ArwDimension(CRefSketch& s, int x, int y1, int y2, const char16_t* name, int text, bool left)
{
    s.Line(x, y1, x, y2, kMark);
    s.Line(x - 3, y1 + 4, x, y1, kMark);
    s.Line(x + 3, y1 + 4, x, y1, kMark);
    s.Line(x - 3, y2 - 4, x, y2, kMark);
    s.Line(x + 3, y2 - 4, x, y2, kMark);
    const int y = (y1 + y2) / 2 - text / 2;
    const int width = int(std::char_traits<char16_t>::length(name)) * text * 2 / 3;
    s.Text(left ? x - 4 - width : x + 4, y, name, text, kMark, true);
}

void ArwWall(CRefSketch& s, int x, int top, int bottom, int width)
{
    s.Line(x, top, x, bottom, kArwSteel, std::max(3, width / 40));
}

// The two points the position page places: the driving position where the
// wall meets the ground, and the passive-side ground surface in front.
void ArwDrawPoints(CRefSketch& s, int w, int h)
{
    const int text = ArwTextHeight(w, h);
    const int back = h * 40 / 100, front = h * 62 / 100;
    const int wall = w * 36 / 100, toe = w * 56 / 100;
    s.Shape({CPoint(0, back), CPoint(wall, back), CPoint(toe, front), CPoint(w, front), CPoint(w, h), CPoint(0, h)},
        kSand, kBlack);
    ArwWall(s, wall, back - h / 10, h - h / 12, w);
    const int r = std::max(3, w / 60);
    s.Dot(wall, back, r, kMark, kMark);
    s.Text(4, back - h / 10 - text - 4, u"矢板打ち込み位置", text, kMark);
    const int passive = w * 80 / 100;
    s.Dot(passive, front, r, kWater, kWater);
    const int width = 8 * text;
    s.Text(
        std::max(0, std::min(w - width - 2, passive - width / 2)), front - text - 8, u"受働側地表面座標", text, kWater);
}

// la between the pile's ground and the passive side's, and lb from the
// pile's ground up to its head.
void ArwDrawHead(CRefSketch& s, int w, int h)
{
    const int text = ArwTextHeight(w, h);
    const int wall = w * 45 / 100;
    const int head = h * 16 / 100, back = h * 42 / 100, front = h * 66 / 100;
    s.Shape({CPoint(0, back), CPoint(wall, back), CPoint(wall, front), CPoint(w, front), CPoint(w, h), CPoint(0, h)},
        kSand, kBlack);
    ArwWall(s, wall, head, h - h / 14, w);
    s.Line(wall, back, w * 85 / 100, back, kGrey, 1, PS_DOT);
    s.Line(wall - w / 5, head, wall, head, kGrey, 1, PS_DOT);
    ArwDimension(s, wall - w / 7, head, back, u"lb", text, true);
    ArwDimension(s, w * 78 / 100, back, front, u"la", text, false);
    s.Text(4, back + 4, u"矢板地表面", text);
    s.Text(wall + 6, front + 4, u"受働側地表面", text);
}

// Lmin from the pile head down to the deepest slip surface whose safety
// factor is out, where it crosses below the driving position.
void ArwDrawMinLength(CRefSketch& s, int w, int h)
{
    const int text = ArwTextHeight(w, h);
    const int wall = w * 40 / 100;
    const int head = h * 10 / 100, surface = h * 24 / 100;
    s.Box(CRect(0, surface, w, h), kSand, kSand);
    s.Line(0, surface, w, surface, kBlack);
    // A failing circle through the ground on both sides of the wall; its
    // crossing with the wall is the deepest point it reaches there.
    const int cx = wall + w / 10, cy = h * 5 / 100;
    const int radius = h * 75 / 100;
    const double dx = double(wall - cx);
    const int crossing = cy + int(std::lround(std::sqrt(double(radius) * radius - dx * dx)));
    s.Arc(cx, cy, radius, 195.0, 345.0, kArwSlip, 2);
    ArwWall(s, wall, head, h - h / 20, w);
    s.Line(wall - w / 6, crossing, w - 4, crossing, kArwSlip, 1, PS_DOT);
    s.Line(wall - w / 6, head, wall, head, kGrey, 1, PS_DOT);
    ArwDimension(s, wall - w / 8, head, crossing, u"Lmin", text, true);
    s.Text(wall + 6, crossing + 3, u"安全率OUTの", text, kArwSlip);
    s.Text(wall + 6, crossing + text + 5, u"最深すべり面", text, kArwSlip);
}

} // namespace

bool DrawArwLayoutPicture(CRefSketch& s, unsigned picture, int width, int height)
{
    switch (picture) {
    case kArwPicturePoints:
        ArwDrawPoints(s, width, height);
        return true;
    case kArwPictureHead:
        ArwDrawHead(s, width, height);
        return true;
    case kArwPictureMinLength:
        ArwDrawMinLength(s, width, height);
        return true;
    default:
        return false;
    }
}

void ShowArwLayoutPicture(CWnd* dialog, int id, unsigned picture)
{
    ShowSketch(dialog, id, [picture](CRefSketch& s, int w, int h) { return DrawArwLayoutPicture(s, picture, w, h); });
}
