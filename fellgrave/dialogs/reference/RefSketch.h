#pragma once
// CRefSketch: drawing in pixels on the white pictures of the help dialogs:
// texts in the program's Gothic font, boxes, lines, dots, check boxes,
// table rows and soil columns, in the colours the input tables use.
#include "framework/GdiObject.h"
#include "framework/Rect.h"
#include "framework/Types.h"

#include <initializer_list>

class CDC;

namespace refsketch {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kHeader = RGB(224, 224, 224);
constexpr COLORREF kTitle = RGB(0, 0, 160);
constexpr COLORREF kMark = RGB(255, 0, 0);
constexpr COLORREF kWater = RGB(0, 90, 220);
// The tables' own colours: a confirmed row, a design N that differs.
constexpr COLORREF kConfirmedRow = 0xCCF0FF;
constexpr COLORREF kMagenta = 0xFF00FF;
// Ground colours of the soil columns: clayey, sandy, gravelly, the base,
// and a fill laid on the ground.
constexpr COLORREF kClay = RGB(200, 220, 170);
constexpr COLORREF kSand = RGB(250, 230, 160);
constexpr COLORREF kGravel = RGB(230, 200, 150);
constexpr COLORREF kBase = RGB(200, 190, 180);
constexpr COLORREF kFill = RGB(215, 200, 170);

// One layer of a soil column: its bottom, colour and name.
struct Layer
{
    int bottom;
    COLORREF fill;
    const char16_t* name;
};

} // namespace refsketch

class CRefSketch
{
public:
    explicit CRefSketch(CDC& dc);

    // Text with its top-left corner at x, y; the height is in pixels.
    // Returns the width drawn.
    int Text(
        int x, int y, const char16_t* text, int height = 14, COLORREF color = refsketch::kBlack, bool bold = false);
    // Text centred in the rectangle.
    void Centre(
        const CRect& r, const char16_t* text, int height = 14, COLORREF color = refsketch::kBlack, bool bold = false);
    // Lines of text downwards from y; returns the y below them.
    int Lines(int x, int y, std::initializer_list<const char16_t*> lines, int height = 14,
        COLORREF color = refsketch::kBlack);
    // The picture's heading at the top left.
    void Title(const char16_t* text, int y = 12);
    void Box(const CRect& r, COLORREF fill, COLORREF line = refsketch::kBlack, int lineStyle = PS_SOLID);
    void Line(int x1, int y1, int x2, int y2, COLORREF color = refsketch::kBlack, int width = 1, int style = PS_SOLID);
    void Dot(int x, int y, int radius, COLORREF fill, COLORREF line = refsketch::kBlack);
    // A filled polygon.
    void Shape(std::initializer_list<CPoint> points, COLORREF fill, COLORREF line = refsketch::kBlack);
    // An arc of the circle about cx, cy from the angle a1 to a2 (degrees,
    // counter-clockwise from the x axis, y up).
    void Arc(int cx, int cy, int radius, double a1, double a2, COLORREF color = refsketch::kBlack, int width = 1,
        int style = PS_SOLID);
    // A check box cell, ticked or not.
    void Check(int x, int y, bool ticked);
    // One table row of cells whose right edges are given.
    void Row(int left, int top, int height, std::initializer_list<int> rights,
        std::initializer_list<const char16_t*> texts, COLORREF fill, std::initializer_list<COLORREF> colors = {});
    // A soil column: layers from top to bottom with their names.
    void Column(int left, int right, int top, std::initializer_list<refsketch::Layer> layers);

private:
    CDC& m_dc;
};
