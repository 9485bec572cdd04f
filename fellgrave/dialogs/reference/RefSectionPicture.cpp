/*
 * Draws two explanation pictures with fixed pixel coordinates, y growing downwards. Each function
 * paints the ground polygon first and then lays marks, dimension lines and texts over it, so the
 * order of calls decides what stays visible. Moving a corner means moving the labels placed by
 * plain numbers too.
 */
#include "dialogs/reference/RefSectionPicture.h"

#include "dialogs/reference/RefSketch.h"

using namespace refsketch;

namespace {

constexpr COLORREF kLoadFill = RGB(255, 215, 215);

// A downward arrow whose head touches the point.
void ArrowDown(CRefSketch& s, int x, int top, int tip)
{
    // The shaft stops 4 pixels above the tip, inside the head that starts at 6, so it does not
    // blunt the point.
    s.Line(x, top, x, tip - 4, kMark);
    s.Shape({CPoint(x - 3, tip - 6), CPoint(x + 3, tip - 6), CPoint(x, tip)}, kMark, kMark);
}

// The ground y of the sketch's ground line at x.
int LoadGroundY(int x)
{
    if (x <= 110)
        return 70;
    if (x >= 170)
        return 40;
    // Matches the ground polygon's slope from (110, 70) to (170, 40): x = 130 gives 70 - 20 * 30 /
    // 60 = 60. The multiplication must come first, as 30 / 60 is 0 in integers.
    return 70 - (x - 110) * 30 / 60;
}

} // namespace

void DrawDistributedLoad(CRefSketch& s)
{
    s.Shape({CPoint(10, 70), CPoint(110, 70), CPoint(170, 40), CPoint(270, 40), CPoint(270, 99), CPoint(10, 99)}, kSand,
        kBlack);
    const int x1 = 130;
    const int x2 = 230;
    const int lift = 18;
    s.Shape({CPoint(x1, LoadGroundY(x1)), CPoint(170, 40), CPoint(x2, 40), CPoint(x2, 40 - lift),
                CPoint(170, 40 - lift), CPoint(x1, LoadGroundY(x1) - lift)},
        kLoadFill, kMark);
    // Six arrows, at x = 138, 154 and so on to 218; each tip follows the ground height.
    for (int x = x1 + 8; x < x2; x += 16)
        ArrowDown(s, x, LoadGroundY(x) - lift + 2, LoadGroundY(x));
    s.Text(176, 4, u"q (kN/m2)", 12, kMark, true);
    s.Line(x1, LoadGroundY(x1), x1, 92, kBlack, 1, PS_DOT);
    s.Line(x2, 40, x2, 92, kBlack, 1, PS_DOT);
    s.Text(x1 - 14, 84, u"始点", 12);
    s.Text(x2 - 14, 84, u"終点", 12);
    s.Text(14, 20, u"地表面上に、X座標の", 12);
    s.Text(14, 36, u"範囲で載荷します。", 12);
}

void DrawSlopeGradient(CRefSketch& s)
{
    // Both faces run 66 pixels for a rise of 44, a gradient of 1 : 1.5; the berm rises 4 over 56.
    const CPoint start(34, 112);
    const CPoint face(100, 68);
    const CPoint berm(156, 64);
    const CPoint top(222, 20);
    s.Shape({CPoint(4, 112), start, face, berm, top, CPoint(236, 20), CPoint(236, 136), CPoint(4, 136)}, kFill, kBlack);
    s.Dot(start.x, start.y, 3, kMark, kMark);
    s.Text(6, 92, u"開始座標", 11, kMark);
    // The gradient: run n for a rise of 1, and the height of the face.
    s.Line(start.x, start.y, face.x, start.y, kGrey, 1, PS_DOT);
    s.Line(face.x, start.y, face.x, face.y, kGrey, 1, PS_DOT);
    s.Text(36, 64, u"1 : n", 12, kTitle, true);
    s.Text(face.x + 4, 90, u"のり高 h", 11, kTitle);
    // The berm with its width above it and its cross fall.
    s.Line(face.x, face.y - 22, face.x, face.y - 4, kGrey);
    // The berm's outer end lies 4 pixels higher than its inner one, so 18 here and 22 above bring
    // both ticks to y = 46.
    s.Line(berm.x, berm.y - 18, berm.x, berm.y - 4, kGrey);
    s.Line(face.x, face.y - 16, berm.x, face.y - 16, kGrey);
    s.Text(face.x + 6, face.y - 32, u"小段幅 w", 11, kTitle);
    s.Text(berm.x + 2, berm.y + 8, u"小段勾配 r(%)", 11, kTitle);
}
