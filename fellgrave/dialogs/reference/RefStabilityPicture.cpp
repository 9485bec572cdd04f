/*
 * Draws explanatory figures by number, each with a fixed pixel size. A table ties the number to
 * that size and to a drawing function, and both public functions look it up there, so a caller can
 * ask for the size, prepare a surface and then draw. The table holds plain function pointers that
 * take just the sketch, which is why short wrappers fix the flags of the shared drawing routines.
 * The crack figures share one scene that can be scaled, while the others work in pixels directly.
 * Nothing is remembered between calls.
 */
#include "dialogs/reference/RefStabilityPicture.h"

#include "dialogs/reference/RefSketch.h"

#include <algorithm>
#include <cmath>

using namespace refsketch;

namespace {

// COLORREF keeps blue in the high byte, then green, then red, so this is red B0, green 60, blue
// FF: a violet.
constexpr COLORREF kCrackLine = 0xFF60B0;

// ---- the embankment with its slip circle and tension cracks

// The scene is laid out on a 279 x 138 grid and drawn at scale from (x0, y0).
struct Scene
{
    // Held by reference, so a Scene must not outlive its sketch; the ones made here are
    // temporaries used within one call.
    CRefSketch& s;
    int x0;
    int y0;
    double k;

    // The offset is added after scaling and rounding: with x0 10 and k 1.3, x 90 becomes 10 + 117
    // = 127.
    int X(double x) const { return x0 + int(std::lround(x * k)); }
    int Y(double y) const { return y0 + int(std::lround(y * k)); }
    CPoint P(double x, double y) const { return CPoint(X(x), Y(y)); }
};

// The ground of the scene: a crest at 46 to x 90, the slope down to the toe
// at (190, 106).
double SceneGround(double x)
{
    if (x <= 90)
        return 46;
    if (x >= 190)
        return 106;
    // The slope drops 60 over 100, so x 102 gives 46 + 7.2 = 53.2, and both ends meet the flat
    // parts without a step.
    return 46 + (x - 90) * 0.6;
}

// Three straight pieces that join at their bends: y is 70 at x 0, 66 at 110, 84 at 200 and 96 at
// 279. y grows downwards, so a larger value lies deeper.
double SceneCrackLine(double x)
{
    if (x <= 110)
        return 70 - x * 4.0 / 110.0;
    if (x <= 200)
        return 66 + (x - 110) * 18.0 / 90.0;
    return 84 + (x - 200) * 12.0 / 79.0;
}

// line: the crack depth follows the crack-depth line, else Zt below the
// ground; head: cracks only at the head of the slip surface.
void DrawCrackScene(const Scene& c, bool line, bool head)
{
    CRefSketch& s = c.s;
    s.Shape({c.P(0, 46), c.P(90, 46), c.P(190, 106), c.P(279, 106), c.P(279, 138), c.P(0, 138)}, kFill, kBlack);
    // The centre lies above the picture; -66 + 178 puts the lowest point of the circle at y 112, 6
    // below the ground at the toe.
    s.Arc(c.X(205), c.Y(-66), int(std::lround(178 * c.k)), -142, -78, kMark, 2);
    // Gives the y of the crack's lower end, not a length. At x 102 the constant case yields 53.2 +
    // 18 = 71.2 and the line case about 66.3.
    auto depth = [line](double x) { return line ? SceneCrackLine(x) : SceneGround(x) + 18; };
    if (line) {
        // 93 steps of 3 end exactly at the right edge, 279. The short chords follow the bends at
        // 110 and 200 without handling them separately.
        for (int x = 0; x < 279; x += 3)
            s.Line(c.X(x), c.Y(SceneCrackLine(x)), c.X(x + 3), c.Y(SceneCrackLine(x + 3)), kCrackLine, 2);
        s.Text(c.X(6), c.Y(depth(6) + 3), u"亀裂深さライン", int(11 * c.k), kCrackLine);
    } else {
        const double xs[] = {0, 90, 190, 279};
        for (int i = 0; i < 3; ++i)
            s.Line(c.X(xs[i]), c.Y(SceneGround(xs[i]) + 18), c.X(xs[i + 1]), c.Y(SceneGround(xs[i + 1]) + 18), kGrey, 1,
                PS_DASH);
        // The Zt dimension runs from the crest at 46 down to 64, the same 18 units that depth()
        // adds to the ground.
        s.Line(c.X(30), c.Y(46), c.X(30), c.Y(64), kBlack);
        s.Line(c.X(26), c.Y(46), c.X(34), c.Y(46), kBlack);
        s.Line(c.X(26), c.Y(64), c.X(34), c.Y(64), kBlack);
        s.Text(c.X(36), c.Y(48), u"Zt", int(12 * c.k), kBlack, true);
    }
    // The cracks open from the ground down to the crack depth, where the
    // slip surface lies below it.
    const double heads[] = {72, 102, 132};
    // The first position, x 72, is on the flat crest and is the only one drawn for the head case;
    // 102 and 132 are on the slope.
    for (int i = 0; i < (head ? 1 : 3); ++i) {
        const double x = heads[i];
        s.Line(c.X(x), c.Y(SceneGround(x)), c.X(x), c.Y(depth(x)), kMark, 3);
    }
    if (head)
        s.Text(c.X(150), c.Y(8), u"（すべり面頭部のみ）", int(11 * c.k), kMark);
}

// At scale 1 from the origin the scene fills 279 x 138, the size the table gives to these frames.
void DrawCrackFrame(CRefSketch& s, bool line, bool head) { DrawCrackScene(Scene {s, 0, 0, 1.0}, line, head); }

void DrawCrackLineFrame(CRefSketch& s) { DrawCrackFrame(s, true, false); }
void DrawCrackConstantFrame(CRefSketch& s) { DrawCrackFrame(s, false, false); }
void DrawCrackLineHeadFrame(CRefSketch& s) { DrawCrackFrame(s, true, true); }
void DrawCrackConstantHeadFrame(CRefSketch& s) { DrawCrackFrame(s, false, true); }

void DrawCrackCheck(CRefSketch& s, bool head)
{
    s.Title(head ? u"引張亀裂（すべり面頭部のみ考慮）" : u"引張亀裂（すべり面に沿って考慮）");
    // At scale 1.3 the scene is about 363 x 179, so from (10, 40) it ends near y 219 and keeps
    // clear of the text at 232.
    DrawCrackScene(Scene {s, 10, 40, 1.3}, false, head);
    if (head)
        s.Lines(16, 232,
            {u"引張亀裂は、すべり面の頭部にだけ考えます。",
                u"頭部の亀裂の深さの範囲では、すべり面の抵抗を見込みません。"},
            13);
    else
        s.Lines(16, 232,
            {u"すべり面が亀裂の深さより上を通る区間では、",
                u"すべり面に沿って引張亀裂を考え、その抵抗を見込みません。"},
            13);
}

void DrawCrackAlong(CRefSketch& s) { DrawCrackCheck(s, false); }
void DrawCrackHead(CRefSketch& s) { DrawCrackCheck(s, true); }

void DrawCrackAbout(CRefSketch& s, bool road)
{
    s.Title(u"亀裂の設定について");
    // Scale 0.9 ends the scene near x 261, which leaves the text column at 280 free. The figure is
    // the same for both texts: constant depth, crack at the head only.
    DrawCrackScene(Scene {s, 10, 40, 0.9}, false, true);
    if (road)
        s.Lines(280, 44,
            {u"盛土の天端付近では、すべり面の", u"上部に引張亀裂が生じることが", u"あります。亀裂の深さの範囲では",
                u"すべり面の抵抗を見込みません。", u"亀裂の深さは地表からの深さ Zt", u"（一定）で与えます。"},
            13);
    else
        s.Lines(280, 44,
            {u"液状化時の安定計算では、盛土の", u"引張亀裂を考えることができます。", u"亀裂の深さは、地表からの深さ",
                u"Zt（一定）か、亀裂深さライン", u"で与えます。"},
            13);
}

void DrawCrackAboutRoad(CRefSketch& s) { DrawCrackAbout(s, true); }
void DrawCrackAboutManual(CRefSketch& s) { DrawCrackAbout(s, false); }

// ---- the Δu method and the planned safety factor

// One slice with its weight, base and the pressures on its base.
void DrawSlice(CRefSketch& s, int left, int top)
{
    // The base falls 40 over a width of 80, so at left + 60 it lies at top + 140, which is where
    // the second pressure line ends.
    s.Shape(
        {CPoint(left, top), CPoint(left + 80, top + 20), CPoint(left + 80, top + 150), CPoint(left, top + 110)}, kSand);
    s.Line(left + 40, top + 50, left + 40, top + 100, kBlack, 2);
    s.Line(left + 34, top + 92, left + 40, top + 100, kBlack, 2);
    s.Line(left + 46, top + 92, left + 40, top + 100, kBlack, 2);
    s.Text(left + 46, top + 60, u"W", 14, kBlack, true);
    s.Text(left + 86, top + 126, u"l", 14, kBlack, true);
    s.Text(left + 8, top + 116, u"α", 14, kBlack, true);
    s.Line(left + 20, top + 150, left + 24, top + 126, kWater, 2);
    s.Line(left + 56, top + 165, left + 60, top + 140, kWater, 2);
    s.Text(left + 100, top + 150, u"u + Δu", 13, kWater, true);
}

// The numerator goes at y and the denominator 24 below it, so callers must keep both lines free.
void DrawDuFormula(CRefSketch& s, int y)
{
    s.Text(16, y, u"Fs = Σ{c'・l + (W・cosα − (u + Δu)・l)・tanφ'}", 14, kBlack, true);
    s.Text(70, y + 24, u"/ Σ W・sinα", 14, kBlack, true);
}

void DrawDuRoad(CRefSketch& s)
{
    s.Title(u"安定計算式（Δu法）");
    // Its lowest line ends at 50 + 165 = 215, above the formula at 240.
    DrawSlice(s, 40, 50);
    DrawDuFormula(s, 240);
    s.Lines(16, 300,
        {u"Fs ：安全率", u"c'  ：粘着力 (kN/m²)", u"φ'  ：せん断抵抗角 (°)", u"W   ：スライスの重量 (kN/m)",
            u"α   ：スライス底面の傾斜角 (°)", u"l    ：スライス底面の長さ (m)", u"u    ：静水圧 (kN/m²)",
            u"Δu  ：過剰間隙水圧 (kN/m²)", u"", u"Δu = ru・σ'v", u"ru  ：過剰間隙水圧比", u"σ'v ：有効上載圧 (kN/m²)",
            u"", u"液状化層では、FL から求めた ru により", u"過剰間隙水圧 Δu を求めます。"},
        13);
}

void DrawDuManual(CRefSketch& s)
{
    s.Title(u"安定計算式（Δu法）");
    DrawDuFormula(s, 50);
    s.Lines(16, 110,
        {u"Δu = ru・σ'v", u"", u"ru  ：過剰間隙水圧比（FL から求めます）", u"σ'v ：スライス底面の有効上載圧 (kN/m²)",
            u"", u"液状化によって生じる過剰間隙水圧 Δu の分だけ", u"すべり面の有効応力を減らして、安全率を求めます。"},
        13);
}

void DrawPlanFs(CRefSketch& s, bool road)
{
    s.Title(u"計画安全率について");
    // The array behind a named initializer_list lives as long as the list, so both rows can share
    // these column edges. The second row starts at 74, which is 50 plus the row height of 24.
    const std::initializer_list<int> rights = {220, 340};
    s.Row(40, 50, 24, rights, {u"検討ケース", u"計画安全率"}, kHeader);
    s.Row(40, 74, 24, rights, {u"液状化時", u"1.0"}, kWhite);
    s.Lines(16, 118,
        {road ? u"液状化の影響を考えた盛土の安定計算では、" : u"液状化時の安定計算では、",
            u"計画安全率を 1.0 とします。", u"", u"「代入」を押すと、計画安全率に 1.0 を代入します。"},
        13);
}

void DrawPlanFsRoad(CRefSketch& s) { DrawPlanFs(s, true); }
void DrawPlanFsManual(CRefSketch& s) { DrawPlanFs(s, false); }

// ---- the Δu methods of the condition dialog

void DrawDuAreas(CRefSketch& s)
{
    s.Shape({CPoint(4, 40), CPoint(60, 40), CPoint(120, 80), CPoint(185, 80), CPoint(185, 140), CPoint(4, 140)}, kSand);
    s.Box(CRect(4, 116, 186, 141), kClay);
    // Three boundaries cut the ground into the four areas labelled below; a boundary that moves
    // needs its neighbouring labels moved too.
    for (int x : {50, 100, 145})
        s.Line(x, 20, x, 140, kMark, 2, PS_DASH);
    s.Text(14, 90, u"FL1", 12, kTitle, true);
    s.Text(62, 90, u"FL2", 12, kTitle, true);
    s.Text(110, 92, u"FL3", 12, kTitle, true);
    s.Text(152, 92, u"FL4", 12, kTitle, true);
    s.Text(60, 4, u"FL値境界", 12, kMark, true);
}

void DrawDuSlices(CRefSketch& s)
{
    s.Shape({CPoint(4, 40), CPoint(60, 40), CPoint(120, 80), CPoint(185, 80), CPoint(185, 140), CPoint(4, 140)}, kSand);
    s.Box(CRect(4, 116, 186, 141), kClay);
    constexpr int cx = 120, cy = -20, radius = 130;
    // The lowest point is at -20 + 130 = 110, so the circle stays just above the clay, which
    // starts at 116.
    s.Arc(cx, cy, radius, -150, -50, kMark, 2);
    for (int x = 20; x <= 200; x += 16) {
        const double dx = double(x - cx);
        // The square root below needs |dx| under the radius; this test keeps that true if the
        // circle or the range of x is changed.
        if (std::fabs(dx) >= radius)
            continue;
        // Multiplying before dividing keeps the integer slope usable: x 84 gives 40 + 24 * 40 / 60
        // = 56, whereas 40 / 60 alone would be 0.
        const int ground = x < 60 ? 40 : (x < 120 ? 40 + (x - 60) * 40 / 60 : 80);
        const int slip = cy + int(std::sqrt(radius * radius - dx * dx));
        // A slice line is drawn only where the circle is under the ground and x is inside the
        // outline. The last x, 196, is past the right edge and gets none.
        if (slip > ground && x > 16 && x < 184)
            s.Line(x, ground, x, slip, kGrey, 1, PS_DOT);
    }
    s.Text(8, 4, u"スライスごとのFL", 12, kTitle, true);
}

// ---- the maximum slice width

void DrawSliceWidth(CRefSketch& s)
{
    s.Shape({CPoint(0, 30), CPoint(80, 30), CPoint(170, 84), CPoint(252, 84), CPoint(252, 114), CPoint(0, 114)}, kFill);
    constexpr int cx = 170, cy = -60, radius = 150;
    s.Arc(cx, cy, radius, -144, -58, kMark, 2);
    const int xs[] = {62, 86, 110, 134, 158, 182, 206, 230};
    for (int x : xs) {
        // The x values stay within 108 of the centre, less than the radius of 150, so the root
        // below is real. Keep it so when changing xs or the circle.
        const double dx = double(x - cx);
        const int ground = x < 80 ? 30 : (x < 170 ? 30 + (x - 80) * 54 / 90 : 84);
        const int slip = cy + int(std::lround(std::sqrt(radius * radius - dx * dx)));
        // At x 206 the circle is at 86, under the ground at 84, and a line is drawn. At 230 it is
        // at 77, above the ground, so the slice is left out.
        if (slip > ground)
            s.Line(x, ground, x, slip, kBlack);
    }
    // The width of one slice.
    s.Line(86, 16, 110, 16, kTitle, 1);
    s.Line(86, 12, 86, 20, kTitle);
    s.Line(110, 12, 110, 20, kTitle);
    s.Text(114, 8, u"b ≦ スライス最大幅", 12, kTitle, true);
}

// ---- the countermeasure placement

// Piles from the reference point in the direction (1 right, -1 left); the
// reference at the first pile's centre or its outer face.
void DrawPlacement(CRefSketch& s, int direction, bool fromFace)
{
    constexpr int ground = 34, bottom = 104, radius = 5, pitch = 32;
    s.Box(CRect(0, ground, 241, 121), kSand, kSand);
    s.Line(0, ground, 240, ground, kBlack, 2);
    // Four pitches of 32 make 128: the row runs from 64 to 192 to the right, or from 176 to 48 to
    // the left.
    const int first = direction > 0 ? 64 : 176;
    const int last = first + direction * 4 * pitch;
    // Leftwards, last is smaller than first; ordering them keeps the rectangle's left edge below
    // its right.
    s.Box(CRect(std::min(first, last), ground, std::max(first, last) + 1, bottom), kClay, kGrey, PS_DOT);
    for (int k = 0; k < 5; ++k) {
        const int x = first + direction * k * pitch;
        s.Box(CRect(x - radius, ground, x + radius + 1, bottom), kGrey, kBlack);
    }
    // The outer face is on the side away from the direction: 64 - 5 = 59 to the right, 176 + 5 =
    // 181 to the left.
    const int reference = fromFace ? first - direction * radius : first;
    s.Line(reference, 10, reference, ground + 6, kMark, 1, PS_DASH);
    s.Dot(reference, ground, 3, kMark, kMark);
    s.Text(reference - 14, 0, u"(X,Y)", 11, kMark, true);
    // The arrow and its barbs are built from the direction, so it goes from 104 to 164 to the
    // right and mirrors to 136 to 76 to the left.
    const int tail = first + direction * 40, head = first + direction * 100;
    s.Line(tail, 20, head, 20, kTitle, 2);
    s.Line(head, 20, head - direction * 6, 15, kTitle, 2);
    s.Line(head, 20, head - direction * 6, 25, kTitle, 2);
    s.Text(std::min(tail, head) + 8, 4, direction > 0 ? u"右へ配置" : u"左へ配置", 11, kTitle);
}

void DrawPlaceCentreRight(CRefSketch& s) { DrawPlacement(s, 1, false); }
void DrawPlaceFaceRight(CRefSketch& s) { DrawPlacement(s, 1, true); }
void DrawPlaceCentreLeft(CRefSketch& s) { DrawPlacement(s, -1, false); }
void DrawPlaceFaceLeft(CRefSketch& s) { DrawPlacement(s, -1, true); }

// The improvement width between the outer piles' centres, or with their
// faces counted.
void DrawPileWidth(CRefSketch& s, bool faces)
{
    constexpr int top = 40, bottom = 110, radius = 6;
    s.Line(0, top, 150, top, kBlack, 2);
    const int xs[] = {35, 75, 115};
    for (int x : xs)
        s.Box(CRect(x - radius, top, x + radius + 1, bottom), kGrey, kBlack);
    // Between centres the width is 115 - 35 = 80; with the faces counted it goes from 29 to 121,
    // which is 92.
    const int left = faces ? xs[0] - radius : xs[0];
    const int right = faces ? xs[2] + radius : xs[2];
    s.Line(left, 24, right, 24, kTitle);
    s.Line(left, 18, left, top, kTitle, 1, PS_DOT);
    s.Line(right, 18, right, top, kTitle, 1, PS_DOT);
    s.Text(44, 6, u"改良幅", 12, kTitle, true);
}

void DrawPileCentres(CRefSketch& s) { DrawPileWidth(s, false); }
void DrawPileFaces(CRefSketch& s) { DrawPileWidth(s, true); }

struct StabilityPicture
{
    UINT id;
    int cx;
    int cy;
    void (*draw)(CRefSketch&);
};

// The lookup stops at the first match, so an id must appear once. The size is the area the drawing
// function was laid out for, so a change to either means checking the other.
constexpr StabilityPicture kStabilityPictures[] = {
    {kPictureSliceWidth, 252, 114, DrawSliceWidth},
    {kPictureCrackLine, 279, 138, DrawCrackLineFrame},
    {kPictureCrackConstant, 279, 138, DrawCrackConstantFrame},
    {kPictureCrackLineHead, 279, 138, DrawCrackLineHeadFrame},
    {kPictureCrackConstantHead, 279, 138, DrawCrackConstantHeadFrame},
    {kPictureDuAreas, 189, 144, DrawDuAreas},
    {kPictureDuSlices, 189, 144, DrawDuSlices},
    {kPicturePlaceCentreRight, 240, 120, DrawPlaceCentreRight},
    {kPicturePlaceFaceRight, 240, 120, DrawPlaceFaceRight},
    {kPicturePlaceCentreLeft, 240, 120, DrawPlaceCentreLeft},
    {kPicturePlaceFaceLeft, 240, 120, DrawPlaceFaceLeft},
    {kPicturePileCentres, 150, 120, DrawPileCentres},
    {kPicturePileFaces, 150, 120, DrawPileFaces},
    {kPictureCrackAlong, 390, 290, DrawCrackAlong},
    {kPictureCrackHead, 390, 290, DrawCrackHead},
    {kPictureCrackRoad, 550, 200, DrawCrackAboutRoad},
    {kPictureCrackManual, 550, 200, DrawCrackAboutManual},
    {kPictureDuRoad, 450, 650, DrawDuRoad},
    {kPictureDuManual, 450, 320, DrawDuManual},
    {kPicturePlanFsRoad, 550, 220, DrawPlanFsRoad},
    {kPicturePlanFsManual, 550, 220, DrawPlanFsManual},
};

// The result points into the constant table and stays valid; null means the number is not listed.
const StabilityPicture* FindStabilityPicture(UINT id)
{
    for (const StabilityPicture& p : kStabilityPictures)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

CSize StabilityPictureSize(UINT id)
{
    const StabilityPicture* p = FindStabilityPicture(id);
    return p ? CSize(p->cx, p->cy) : CSize(0, 0);
}

bool DrawStabilityPicture(UINT id, CRefSketch& sketch)
{
    const StabilityPicture* p = FindStabilityPicture(id);
    if (!p)
        return false;
    p->draw(sketch);
    return true;
}
