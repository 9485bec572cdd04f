#include "dialogs/reference/RefArcPicture.h"

#include "dialogs/reference/RefSketch.h"

#include <algorithm>

using namespace refsketch;

namespace {

constexpr int kSideWidth = 56, kSideHeight = 46;
constexpr int kPageWidth = 96, kPageHeight = 186;

// The side pictures: left shown, left not shown, right shown, right not.
constexpr UINT kSidePictures[4] = {5130, 5132, 5129, 5131};
// The page pictures by arc type, left and right.
constexpr UINT kLeftPages[5] = {15062, 15063, 15064, 15067, 15066};
constexpr UINT kRightPages[5] = {252, 253, 254, 255, 256};

// Coordinates of a picture drawn for the left side, mirrored for the right.
struct Mirror
{
    int width;
    bool right;
    CPoint operator()(int x, int y) const { return CPoint(right ? width - 1 - x : x, y); }
    int X(int x) const { return right ? width - 1 - x : x; }
    // An angle of the left picture's arc as it is on the right.
    double A(double a) const { return right ? 180.0 - a : a; }
};

void DrawSide(CRefSketch& s, bool right, bool shown)
{
    const Mirror m {kSideWidth, right};
    const COLORREF ground = shown ? kSand : RGB(230, 230, 230);
    const COLORREF line = shown ? kBlack : kGrey;
    s.Box(CRect(0, 0, kSideWidth, kSideHeight), kWhite, line);
    // The slope rises away from the side it faces.
    s.Shape({m(1, 34), m(16, 34), m(36, 16), m(kSideWidth - 2, 16), m(kSideWidth - 2, kSideHeight - 2),
                m(1, kSideHeight - 2)},
        ground, line);
    s.Arc(m.X(34), 2, 34, m.A(-150.0), m.A(-40.0), shown ? kMark : kGrey, shown ? 2 : 1);
}

// The centre range as a grid of dots about (cx, cy).
void CentreGrid(CRefSketch& s, const Mirror& m, int cx, int cy)
{
    const int a = m.X(cx - 14), b = m.X(cx + 14);
    s.Box(CRect(std::min(a, b), cy - 12, std::max(a, b) + 1, cy + 13), kWhite, kTitle, PS_DOT);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            s.Dot(m.X(cx + 12 * i), cy + 10 * j, 2, kTitle, kTitle);
}

void DrawPage(CRefSketch& s, int kind, bool right)
{
    const Mirror m {kPageWidth, right};
    s.Box(CRect(0, 0, kPageWidth, kPageHeight), kWhite, kGrey);
    s.Shape({m(1, 140), m(26, 140), m(62, 100), m(kPageWidth - 2, 100), m(kPageWidth - 2, kPageHeight - 2),
                m(1, kPageHeight - 2)},
        kSand, kBlack);
    const int cx = 52, cy = 40;
    if (kind != 3)
        CentreGrid(s, m, cx, cy);
    switch (kind) {
    case 0: // radii from start to end by the pitch
        s.Arc(m.X(cx), cy, 96, m.A(-150.0), m.A(-45.0), kMark, 2);
        s.Arc(m.X(cx), cy, 112, m.A(-140.0), m.A(-55.0), kMark, 1, PS_DASH);
        s.Line(m.X(cx), cy, m.X(cx), cy + 96, kMark);
        s.Text(m.X(cx) + (right ? -12 : 3), cy + 60, u"R", 11, kMark, true);
        break;
    case 1: // the depth below the ground surface
        s.Line(m.X(2), 160, m.X(kPageWidth - 3), 160, kTitle, 1, PS_DASH);
        s.Arc(m.X(cx), cy, 120, m.A(-135.0), m.A(-50.0), kMark, 2);
        s.Line(m.X(80), 100, m.X(80), 160, kTitle);
        s.Text(m.X(80) + (right ? -12 : 3), 124, u"D", 11, kTitle, true);
        break;
    case 2: // through the pass point
        s.Arc(m.X(cx), cy, 104, m.A(-160.0), m.A(-45.0), kMark, 2);
        s.Dot(m.X(14), 140, 4, kMark, kMark);
        break;
    case 3: { // through both pass points, radii by the pitch
        s.Arc(m.X(58), 20, 122, m.A(-140.0), m.A(-50.0), kMark, 2);
        s.Dot(m.X(22), 113, 4, kMark, kMark);
        s.Dot(m.X(86), 106, 4, kMark, kMark);
        s.Text(m.X(22) + (right ? -16 : 2), 92, u"P1", 11, kMark, true);
        s.Text(m.X(86) + (right ? 2 : -16), 86, u"P2", 11, kMark, true);
        break;
    }
    case 4: // crossing the pass range
        s.Line(m.X(10), 150, m.X(40), 150, kMark, 3);
        s.Arc(m.X(cx), cy, 100, m.A(-155.0), m.A(-45.0), kMark, 2);
        s.Arc(m.X(cx), cy, 116, m.A(-150.0), m.A(-50.0), kMark, 1, PS_DASH);
        break;
    default:
        break;
    }
}

int IndexOf(const UINT* ids, int n, UINT id)
{
    for (int i = 0; i < n; ++i)
        if (ids[i] == id)
            return i;
    return -1;
}

} // namespace

CSize ArcPictureSize(UINT id)
{
    if (IndexOf(kSidePictures, 4, id) >= 0)
        return CSize(kSideWidth, kSideHeight);
    if (IndexOf(kLeftPages, 5, id) >= 0 || IndexOf(kRightPages, 5, id) >= 0)
        return CSize(kPageWidth, kPageHeight);
    return CSize(0, 0);
}

bool DrawArcPicture(UINT id, CRefSketch& sketch)
{
    if (const int side = IndexOf(kSidePictures, 4, id); side >= 0) {
        DrawSide(sketch, side >= 2, side % 2 == 0);
        return true;
    }
    if (const int kind = IndexOf(kLeftPages, 5, id); kind >= 0) {
        DrawPage(sketch, kind, false);
        return true;
    }
    if (const int kind = IndexOf(kRightPages, 5, id); kind >= 0) {
        DrawPage(sketch, kind, true);
        return true;
    }
    return false;
}
