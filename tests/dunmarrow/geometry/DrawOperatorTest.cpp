// The drawing operator of schematic figures, the F point templates it draws,
// and the section drawing settings.
#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "geometry/DrawOperator.h"
#include "geometry/DrawSetM.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

namespace {

// A 400 x 400 frame at 96 dpi, 40 figure units high, origin at the centre.
struct Figure
{
    // BeginDraw comes first because the height is spread over its frame: 40 units on 400 pixels
    // make 10 pixels a unit. The last call then puts the figure's origin on the frame's centre,
    // pixel (200, 200).
    CDCRecorder rec;
    CDC dc;
    CDrawOperator op;

    Figure()
    {
        dc.AttachRecorder(&rec, 96, 96, CSize(400, 400));
        op.BeginDraw(&dc, CRect(0, 0, 400, 400));
        op.SetHeightL(40);
        op.SetCenterPointD(op.CenterPointD());
    }
    // A missing line makes at() throw, so the test fails instead of reading past the end.
    std::vector<CPoint> LinePoints(size_t i) const { return rec.OfKind(DCRecord::Polyline).at(i).points; }
};

TEST(FPos, UnitRotateAndDivision)
{
    using P = F::Pos<double>;
    // A zero vector has no direction, and Unit answers with the x axis instead of dividing by
    // zero. The arrow test below expects the same direction between equal points.
    EXPECT_TRUE(P(0, 0).Unit().IsEqual(P(1, 0), 0));
    EXPECT_TRUE(P(3, 4).Unit().IsEqual(P(0.6, 0.8), 1e-15));
    const double t = 0.3;
    EXPECT_TRUE(P(2, 1).Rotate(2 * std::numbers::pi + t).IsEqual(P(2, 1).Rotate(t), 1e-12));
    EXPECT_TRUE(P(1, 0).Rotate(std::numbers::pi / 2).IsEqual(P(0, 1), 1e-15));
    EXPECT_TRUE((P(1, 2) / 2.0).IsEqual(P(0.5, 1), 0));
    // A divisor as small as 1e-15 already counts as zero.
    EXPECT_THROW(P(1, 1) / 1e-15, std::runtime_error);
    try {
        P p(1, 1);
        p /= 0;
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pos.operator/= : Zero Div");
    }
}

TEST(FPos, PointListGrowsSortsAndKeepsUniquePoints)
{
    // x falls from 20 to 1 while y cycles through 0, 1 and 2, so both sorts have work to do and
    // SortY meets many ties.
    F::PosAry<double> a;
    for (int i = 0; i < 20; ++i)
        a.Push(F::Pos<double>(20 - i, i % 3));
    EXPECT_EQ(a.GetSize(), 20);
    a.SortX();
    EXPECT_EQ(a[0].x, 1);
    EXPECT_EQ(a[19].x, 20);
    a.SortY(); // stable: equal y keep their x order
    EXPECT_EQ(a[0].y, 0);
    // The points with y = 0 have x = 2, 5, 8 and so on up to 20. They keep that order only because
    // SortX ran first and SortY is stable.
    EXPECT_LT(a[0].x, a[1].x);
    // This point is 0.00005 away from one already held, within the tolerance, so it is not added.
    a.AddUnique(F::Pos<double>(a[0].x + 0.00005, a[0].y), F::Tolerance);
    EXPECT_EQ(a.GetSize(), 20);
    a.AddUnique(F::Pos<double>(100, 100), F::Tolerance);
    EXPECT_EQ(a.GetSize(), 21);
    EXPECT_EQ(a.Pop().x, 100);
    // Unlike the reserve of a standard vector, this sets the size, here cutting 20 points down to
    // 5.
    a.Reserve(5);
    EXPECT_EQ(a.GetSize(), 5);
    // Copied by value, since Reverse rearranges the points in place.
    const F::Pos<double> first = a[0];
    a.Reverse();
    EXPECT_TRUE(a[4].IsEqual(first, 0));
}

TEST(DrawOperator, HeightSetsTheFigureUnit)
{
    Figure f;
    EXPECT_DOUBLE_EQ(f.op.HeightL(), 40);
    // The figure unit is a hundredth of the height; arrow heads are sized by it.
    EXPECT_DOUBLE_EQ(f.op.UnitL(), 0.4);
    EXPECT_EQ(f.op._info.ConvY(1) - f.op._info.ConvY(0), 10); // downwards
    EXPECT_EQ(f.op._info.ConvX(1) - f.op._info.ConvX(0), -10); // leftwards
    // y grows downwards after SetHeightL, so the top is the negative end.
    EXPECT_DOUBLE_EQ(f.op.Top(), -20);
    EXPECT_DOUBLE_EQ(f.op.Bottom(), 20);

    // The width now sets the scale: 80 units on 400 pixels make 5 pixels a unit, so a length of 10
    // is 50 pixels.
    f.op.SetWidthL(80);
    EXPECT_DOUBLE_EQ(f.op.WidthL(), 80);
    EXPECT_EQ(f.op.ConvLenD(10), 50);
    EXPECT_DOUBLE_EQ(f.op.ConvLenL(50), 10);
}

TEST(DrawOperator, CircleRadiusIsAtLeastOnePixel)
{
    Figure f;
    f.op.SetWidthL(80); // 5 pixels a unit, x to the right
    f.op.Circle(0, 0, 1);
    // 0.01 units are 0.05 pixels, which would vanish; the radius is raised to one pixel. The
    // negative radius ends up at the same minimum.
    f.op.Circle(0, 0, 0.01);
    f.op.Circle(0, 0, -3);
    const auto e = f.rec.OfKind(DCRecord::Ellipse);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].rect, CRect(195, 195, 205, 205));
    EXPECT_EQ(e[1].rect, CRect(199, 199, 201, 201));
    EXPECT_EQ(e[2].rect, CRect(199, 199, 201, 201));
}

TEST(DrawOperator, CircleKeepsItsRadiusInADepthFigure)
{
    Figure f; // SetHeightL: the scale is negative, y runs downwards
    // The radius has to be converted by the size of the scale, not its sign. Otherwise 1 would
    // become -10 pixels and shrink to the one-pixel minimum.
    f.op.Circle(0, 0, 1);
    f.op.Circle(0, 0, -1);
    const auto e = f.rec.OfKind(DCRecord::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].rect.Width(), 20) << "radius 1 is 10 pixels, as a length of 1 along y";
    EXPECT_EQ(e[1].rect.Width(), 2) << "a non-positive radius still draws one pixel";
}

TEST(DrawOperator, PolygonOf256PointsDrawsNothingAndPolylineOfOneOnlyMoves)
{
    Figure f;
    F::PosAry<double> pts;
    for (int i = 0; i < 255; ++i)
        pts.Push(F::Pos<double>(std::cos(i * 0.1), std::sin(i * 0.1)));
    f.op.Polygon(pts);
    EXPECT_EQ(f.rec.Count(DCRecord::Polygon), 1);
    // The 256th point takes the list past the largest polygon drawn, and the whole polygon is left
    // out rather than cut short, so the count stays at 1.
    pts.Push(F::Pos<double>(0, 0));
    f.op.Polygon(pts);
    EXPECT_EQ(f.rec.Count(DCRecord::Polygon), 1);

    F::PosAry<double> one;
    one.Push(F::Pos<double>(2, 3));
    f.op.Polyline(one);
    EXPECT_TRUE(f.rec.records.size() == 1u);
    // The single point moves the pen without drawing: (2, 3) lies 20 pixels left of and 30 below
    // the centre.
    EXPECT_EQ(f.dc.GetCurrentPosition(), CPoint(180, 230));
}

TEST(DrawOperator, ArrowHeadsOpenBackAlongTheShaft)
{
    Figure f;
    // A shaft along figure x; the head at (10, 0) opens back towards the
    // start, 2.5 units (1 unit = 0.4) at pi/7 either side.
    f.op.ArrowEnd(0, 0, 10, 0);
    ASSERT_EQ(f.rec.records.size(), 3u);
    EXPECT_EQ(f.LinePoints(0), (std::vector<CPoint> {CPoint(200, 200), CPoint(100, 200)}));
    const double back = 2.5 * 0.4 * std::cos(std::numbers::pi / 7); // 0.9009 units
    const double side = 2.5 * 0.4 * std::sin(std::numbers::pi / 7); // 0.4339 units
    // The head is two separate lines, one running into the tip and one out of it, so the tip is
    // the second point of the first and the first point of the second.
    const CPoint p1 = f.LinePoints(1)[0];
    const CPoint tip = f.LinePoints(1)[1];
    const CPoint p2 = f.LinePoints(2)[1];
    EXPECT_EQ(tip, CPoint(100, 200));
    EXPECT_EQ(p1, CPoint(f.op._info.ConvX(10 - back), f.op._info.ConvY(-side)));
    EXPECT_EQ(p2, CPoint(f.op._info.ConvX(10 - back), f.op._info.ConvY(side)));

    // Between equal points the heads lie along the x axis.
    Figure g;
    g.op.Arrow(1, 1, 1, 1);
    // The shaft and two lines for each of the two heads. With no shaft to follow, both heads open
    // towards positive x instead of facing opposite ways.
    ASSERT_EQ(g.rec.records.size(), 5u);
    EXPECT_EQ(g.LinePoints(1)[0].x, g.op._info.ConvX(1 + back));
    EXPECT_EQ(g.LinePoints(3)[0].x, g.op._info.ConvX(1 + back));
}

TEST(DrawOperator, SpringDrawsBoxAndScaleOnlyWhenAsked)
{
    // Without the box there are 9 records, even where the two values differ. The box adds 4, and
    // 14 against 9 adds 5 more, 4 of them dotted.
    const struct
    {
        double a, b;
        bool box;
        size_t lines;
        int dotted;
    } cases[] = {
        {9, 12, false, 9, 0},
        {9, 9, true, 13, 0},
        {9, 14, true, 18, 4},
    };
    for (const auto& c : cases) {
        Figure f;
        f.op.Spring(c.a, c.b, c.box);
        EXPECT_EQ(f.rec.records.size(), c.lines) << c.b;
        int dotted = 0;
        for (const auto& r : f.rec.records)
            if (r.pen.style == PS_DOT) {
                ++dotted;
                // A COLORREF keeps red in its lowest byte, so this is RGB(128, 128, 0).
                EXPECT_EQ(r.pen.color, COLORREF(0x8080));
            }
        EXPECT_EQ(dotted, c.dotted) << c.b;
        // The previous pen is back after the dotted scale.
        f.op.Line(0, 0, 1, 1);
        EXPECT_EQ(f.rec.records.back().pen.style, PS_SOLID);
    }
    // The zig-zag spans the middle half of the frame's height.
    Figure f;
    f.op.Spring(9, 9, false);
    // The frame runs from -20 to 20, so the turning points at -10 and 10 are pixels 100 and 300.
    EXPECT_EQ(f.LinePoints(1)[1].y, f.op._info.ConvY(-10));
    EXPECT_EQ(f.LinePoints(2)[1].y, f.op._info.ConvY(10));
}

TEST(DrawOperator, TextAndRectangleGoThroughTheTransform)
{
    Figure f;
    // Figure point (5, 5) now sits on the frame's centre.
    f.op.SetOriginL(5, 5);
    f.op.Rectangle(5, 5, 6, 7);
    f.op.TextOutW(6, 7, CString(u"杭"));
    // x runs leftwards, so the far corner (6, 7) is at pixel (190, 220) and becomes the left edge;
    // the recorded rectangle has its sides in order.
    EXPECT_EQ(f.rec.records[0].rect, CRect(190, 200, 200, 220));
    EXPECT_EQ(f.rec.records[1].start, CPoint(190, 220));
    EXPECT_EQ(f.rec.records[1].text, QStringLiteral("杭"));
}

TEST(DrawSetM, DefaultsCompareAndRoundTrip)
{
    CDrawSetM d;
    // 3.175 mm is 9 points: 9 * 25.4 / 72.
    EXPECT_DOUBLE_EQ(d.GetFontSizeMM(), 3.175);
    EXPECT_DOUBLE_EQ(d.GetFontSizeMM_Fs(), 3.175);
    EXPECT_EQ(d._meshColor, RGB(128, 128, 128));

    CDrawSetM e;
    e._extra = 7;
    // IsSame passes over _extra, though it does compare _showInfo.
    EXPECT_TRUE(d.IsSame(&e));
    e._showInfo = 0;
    EXPECT_FALSE(d.IsSame(&e));

    e._fontSize = 12;
    e._meshColor = RGB(1, 2, 3);
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { e.Store(ar, 101); });
    EXPECT_EQ(bytes.size(), 20);
    // The colour takes four bytes from offset 8: red, green, blue and a zero.
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x01\x02\x03\x00", 4));
    CDrawSetM loaded;
    testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, 101); });
    EXPECT_TRUE(loaded.IsSame(&e));
    // The 7 in e is not part of the record, so it does not reach the loaded settings.
    EXPECT_EQ(loaded._extra, 1);

    // A short record throws and leaves the settings as they were.
    CDrawSetM kept;
    // With 18 of the 20 bytes most fields can still be read, so Load must not change the object
    // until the whole record is in.
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(18), [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(kept.IsSame(&d));

    CDrawSetM copy;
    copy.Copy(&e);
    // Copy does take _extra along, unlike Store and IsSame.
    EXPECT_EQ(copy._extra, 7);
}

} // namespace
