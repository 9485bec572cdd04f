/*
 * Draws the fill from fractions of the given width and height, from back to front: background,
 * ground, embankment, wall, dimensions and, on request, the surcharge. Later strokes cover earlier
 * ones, so the order of the calls matters.
 */
#include "dialogs/countermeasure/ArwFillPicture.h"

#include "dialogs/reference/RefSketch.h"

#include <algorithm>

using namespace refsketch;

namespace {

constexpr COLORREF kArwFillWall = RGB(60, 80, 120);
constexpr COLORREF kArwFillDimension = RGB(0, 0, 160);

// A dimension line between two points with ticks at its ends.
void ArwFillDimension(CRefSketch& s, int x1, int y1, int x2, int y2)
{
    s.Line(x1, y1, x2, y2, kArwFillDimension);
    // Ticks stand across the line: upright for a level line, level for any other.
    if (y1 == y2) {
        s.Line(x1, y1 - 3, x1, y1 + 3, kArwFillDimension);
        s.Line(x2, y2 - 3, x2, y2 + 3, kArwFillDimension);
    } else {
        s.Line(x1 - 3, y1, x1 + 3, y1, kArwFillDimension);
        s.Line(x2 - 3, y2, x2 + 3, y2, kArwFillDimension);
    }
}

} // namespace

void DrawArwFillPicture(CRefSketch& s, int w, int h, bool surcharge)
{
    s.Box(CRect(0, 0, w, h), kWhite, kWhite);
    // A twelfth of the height, held between 10 and 14: h = 144 gives 12, h = 60 gives 10.
    const int text = std::clamp(h / 12, 10, 14);
    const int ground = h * 3 / 4;
    const int crest = h * 2 / 5;
    const int left = w / 10;
    const int shoulder = w * 2 / 5;
    const int toe = w * 3 / 4;

    s.Box(CRect(0, ground, w, h), kSand, kSand);
    // With w = 200 and h = 120 the slope runs from (80, 48) down to (150, 90).
    s.Shape({CPoint(0, ground), CPoint(0, crest), CPoint(shoulder, crest), CPoint(toe, ground)}, kFill);
    s.Line(0, ground, w, ground, kBlack, 2);
    // The wall at the toe of the fill, down into the ground.
    s.Line(toe, ground - h / 12, toe, h - 2, kArwFillWall, std::max(3, w / 60));

    // The crest width just under the crest, the unit weight below it.
    const int under = crest + 6;
    ArwFillDimension(s, left, under, shoulder, under);
    s.Centre(CRect(left, under + 2, shoulder, under + text + 4), u"天端幅", text);
    s.Text(left, ground - text - 8, u"γt", text);
    const int below = ground + text / 2 + 4;
    ArwFillDimension(s, shoulder, below, toe, below);
    s.Centre(CRect(shoulder, below + 2, toe, below + text + 4), u"水平距離", text);
    const int side = std::min(w - 4, toe + w / 20);
    ArwFillDimension(s, side, crest, side, ground);
    s.Text(std::min(w - 2 * text - 2, side + 4), (crest + ground) / 2 - text / 2, u"高さ", text);

    if (surcharge) {
        // Arrows pressing on the crest.
        const int top = std::max(4, crest - 3 * text);
        // The step is a fifth of the crest but at least 8, so the loop still advances on a tiny
        // picture. With w = 200 it is 12, which puts six arrows from 20 to 80.
        for (int x = left; x <= shoulder; x += std::max(8, (shoulder - left) / 5)) {
            s.Line(x, top, x, crest - 1, kMark);
            s.Line(x - 3, crest - 5, x, crest - 1, kMark);
            s.Line(x + 3, crest - 5, x, crest - 1, kMark);
        }
        s.Line(left, top, shoulder, top, kMark);
        s.Text(shoulder + 4, top - text / 2, u"q", text, kMark);
    }
}
