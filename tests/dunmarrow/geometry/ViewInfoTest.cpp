// The section-view transform: rectangles, conversions both ways, zoom and
// scroll, and the section drawing primitives.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DPolyM.h"
#include "geometry/QuadCurve.h"
#include "geometry/ViewInfo.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The view of the range (0, 0)-(100, 50) in a y-up logical area of
// 1000 x 800 shown in a 500 x 400 pixel window.
struct View
{
    // The context holds the recorder's address and the view info holds the context's. Members are
    // destroyed in reverse order, so each goes before the one it points to. A copied View would go
    // on drawing through the original's context.
    CDCRecorder rec;
    CDC dc;
    CViewInfo v;

    View()
    {
        dc.AttachRecorder(&rec);
        v._dc = &dc;
        v._rectD = CRect(0, 0, 500, 400);
        v._rectL = CRect(0, 0, 1000, -800);
        // The order counts: the grid rectangle has the proportions of the range and is fitted into
        // the standard rectangle, so both must be set before SetGridRect.
        v.SetRange(0, 0, 100, 50);
        v.SetStandardRect();
        v.SetGridRect();
    }
};

TEST(ViewInfo, StandardAndGridRectangles)
{
    View f;
    // The margin is 7.5 percent of the area on each side: 75 of 1000 across, 60 of 800 down.
    EXPECT_EQ(f.v._standardRect, CRect(75, -60, 925, -740));
    // The width decides here: 850 units for a range of 100 give 8.5 units per real unit, so the
    // height is 50 x 8.5 = 425 around -400. Rounding the edges to whole units leaves 424, the
    // height that the conversions work with.
    EXPECT_EQ(f.v._gridRect, CRect(75, -188, 925, -612));

    // A range taller than the area keeps top and bottom instead.
    f.v.SetRange(0, 0, 10, 50);
    f.v.SetGridRect();
    // Now the height decides: 680 / 50 = 13.6 units per real unit, so the width is 136, centred on
    // 500.
    EXPECT_EQ(f.v._gridRect, CRect(432, -60, 568, -740));
    EXPECT_DOUBLE_EQ(f.v.GetAspect(), 5.0);
    // A range without width has no ratio; the aspect falls back to 1 instead of dividing by zero.
    f.v.SetRange(3, 0, 3, 50);
    EXPECT_DOUBLE_EQ(f.v.GetAspect(), 1.0);
}

TEST(ViewInfo, RealToLogicalAndBack)
{
    View f;
    // The last case shows the rounding: x is 75 + 25 x 8.5 = 287.5, taken to 288, and y is -400 +
    // (10 - 25) / 50 x 424 = -527.2, taken to -527.
    const struct
    {
        CDPointM real;
        CPoint logical;
    } cases[] = {
        {CDPointM(50, 25), CPoint(500, -400)}, // range centre at grid centre
        {CDPointM(0, 0), CPoint(75, -612)}, // lower left corner
        {CDPointM(100, 50), CPoint(925, -188)}, // upper right corner
        {CDPointM(25, 10), CPoint(288, -527)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.v.RPtoLP(c.real), c.logical) << c.real.x;
        const CDPointM back = f.v.LPtoRP(c.logical);
        // One logical unit is 100 / 850 = 0.118 real units, so a point rounded to whole units
        // can't come back more exactly than this tolerance.
        EXPECT_NEAR(back.x, c.real.x, 0.12) << c.real.x;
        EXPECT_NEAR(back.y, c.real.y, 0.12) << c.real.x;
    }
    // The overload for a single number converts a length, not a position: 10 x 8.5 = 85, with no
    // offset.
    EXPECT_EQ(f.v.RPtoLP(10.0), 85);
    // A millimetre is 100 logical units, here about 11.76 real units.
    EXPECT_NEAR(f.v.Get1mmRP(), 100.0 / 850 * 100, 1e-12);
}

TEST(ViewInfo, ZoomAndScrollKeepTheirPointAtTheGridCentre)
{
    View f;
    const double mm = f.v.Get1mmRP();
    // With no position set, zooming holds the centre of the range at the grid centre. Lengths
    // double, and a millimetre on the sheet covers half as much ground.
    f.v._zoom = 2;
    EXPECT_EQ(f.v.RPtoLP(CDPointM(50, 25)), CPoint(500, -400));
    EXPECT_EQ(f.v.RPtoLP(10.0), 170);
    EXPECT_DOUBLE_EQ(f.v.Get1mmRP(), mm / 2);

    // A valid position takes the place of the range centre as the point shown at the grid centre,
    // while the zoom stays in force.
    f.v._position = CDPointM(20, 5);
    EXPECT_EQ(f.v.RPtoLP(CDPointM(20, 5)), CPoint(500, -400));
    const CDPointM back = f.v.LPtoRP(CPoint(500, -400));
    EXPECT_NEAR(back.x, 20, 1e-9);
    EXPECT_NEAR(back.y, 5, 1e-9);

    f.v.ResetPosition();
    // An invalid position is the state for "not scrolled"; a reset goes back to it and also sets
    // the zoom to 1.
    EXPECT_FALSE(f.v._position.IsValid());
    EXPECT_EQ(f.v._zoom, 1.0);
}

TEST(ViewInfo, MouseToReal)
{
    View f;
    // The window's centre is the logical centre, which shows the range centre.
    CDPointM p = f.v.DPtoRP(CPoint(250, 200));
    EXPECT_NEAR(p.x, 50, 1e-9);
    EXPECT_NEAR(p.y, 25, 1e-9);
    p = f.v.DPtoRP(CPoint(0, 400)); // lower left of the window
    // Device (0, 400) is logical (0, -800), outside the grid rectangle. The conversion isn't
    // clamped to the range: x comes to about -8.8.
    EXPECT_NEAR(p.x, (0 - 500) / 850.0 * 100 + 50, 1e-9);
    // -188 is the distance from the grid's bottom edge, -800 + 612, and 424 is the grid's height;
    // y comes to about -22.2.
    EXPECT_NEAR(p.y, (-188 / 424.0 - 0.5) * 50 + 25, 1e-9);

    // Only the device rectangle is set, so there is no scale to convert with, and the result is an
    // invalid point rather than a division by zero.
    CViewInfo fresh;
    fresh._rectD = CRect(0, 0, 500, 400);
    EXPECT_FALSE(fresh.DPtoRP(CPoint(10, 10)).IsValid());
}

TEST(ViewInfo, TextSizesAndStandardFont)
{
    View f;
    // A point is 25.4 / 72 mm, so 10 points are 3.53 mm. The text rate multiplies this, and print
    // mode divides it by 3.
    EXPECT_NEAR(f.v.PTtoMM(10), 3.5277777, 1e-6);
    f.v._textRate = 2;
    EXPECT_NEAR(f.v.PTtoMM(10), 7.0555555, 1e-6);
    f.v.ResetTextRate();
    f.v.ModePrint();
    EXPECT_NEAR(f.v.PTtoMM(10), 1.1759259, 1e-6);
    // Print mode scales a millimetre by a different factor than text: a quarter, not a third.
    EXPECT_NEAR(f.v.Get1mmRP(), 100.0 / 850 * 100 / 4, 1e-12);

    CFont font;
    f.v.ModeDraw();
    f.v.StandardFont(font, 3, 30, true);
    LOGFONT lf = font.LogFont();
    // Draw mode sizes the font in hundredths of a millimetre, 3 mm being 300, with half of that as
    // width. The escapement is in tenths of a degree.
    EXPECT_EQ(lf.lfHeight, 300);
    EXPECT_EQ(lf.lfWidth, 150);
    EXPECT_EQ(lf.lfEscapement, 300);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x11);
    EXPECT_EQ(lf.lfFaceName, CString(u"ＭＳ ゴシック"));

    f.v.ModeWord();
    f.v.StandardFont(font, 3, 30, false);
    lf = font.LogFont();
    EXPECT_EQ(lf.lfHeight, 11);
    // In word mode the angle turns the other way: 3600 - 300 = 3300.
    EXPECT_EQ(lf.lfEscapement, 3300);
    EXPECT_EQ(lf.lfFaceName, CString(u"ＭＳ 明朝"));
}

TEST(ViewInfo, LinesSkipBlanksAndPolylinesBreakAtUnsetVertices)
{
    View f;
    f.v.Line(0, 0, BLANK_DOUBLE, 5);
    EXPECT_TRUE(f.rec.records.empty());
    f.v.Line(CDPointM(0, 0), CDPointM(100, 50));
    ASSERT_EQ(f.rec.records.size(), 1u);
    EXPECT_EQ(f.rec.records[0].points, (std::vector<CPoint> {CPoint(75, -612), CPoint(925, -188)}));

    CDPolyM poly;
    poly.AddNew(0, 0);
    poly.AddNew(10, 0);
    poly.AddNew(CDPointM());
    poly.AddNew(20, 0);
    poly.AddNew(30, 0);
    poly.AddNew(40, 0);
    // Closed or not, the unset vertex splits the line into the same pieces of 2 and 3 points, with
    // no closing point and no polygon.
    for (int closed : {0, 1}) {
        f.rec.Clear();
        poly.m_bClose = closed;
        f.v.PolyLine(&poly, COLORREF(BLANK_INT));
        ASSERT_EQ(f.rec.records.size(), 2u) << closed;
        EXPECT_EQ(f.rec.records[0].points.size(), 2u);
        EXPECT_EQ(f.rec.records[1].points.size(), 3u);
        EXPECT_EQ(f.rec.records[1].kind, DCRecord::Polyline);
    }
}

TEST(ViewInfo, ClosedPolylineFillsInItsColourAndRestoresTheBrush)
{
    View f;
    CDPolyM poly;
    poly.AddNew(0, 0);
    poly.AddNew(10, 0);
    poly.AddNew(10, 10);
    poly.m_bClose = 1;
    f.v.PolyLine(&poly, RGB(10, 20, 30));
    ASSERT_EQ(f.rec.records.size(), 1u);
    // This refers into the recorder's list, so it is read before the next drawing call appends
    // there.
    const DCRecord& r = f.rec.records[0];
    EXPECT_EQ(r.kind, DCRecord::Polygon);
    EXPECT_EQ(r.brush.color, RGB(10, 20, 30));
    ASSERT_EQ(r.points.size(), 4u); // the first vertex once more
    EXPECT_EQ(r.points.front(), r.points.back());

    f.v.Rectangle(CDPointM(0, 0), CDPointM(10, 10), false);
    EXPECT_EQ(f.rec.records.back().kind, DCRecord::Polyline);
    EXPECT_EQ(f.rec.records.back().points.size(), 5u);
    EXPECT_EQ(f.rec.records.back().brush.color, RGB(255, 255, 255)); // the default brush again
    f.v.Rectangle(CDPointM(0, 0), CDPointM(10, 10), true);
    EXPECT_EQ(f.rec.records.back().kind, DCRecord::Polygon);
    EXPECT_EQ(f.rec.records.back().points.size(), 5u); // already closed

    // A point mark: a square of size millimetres around the point.
    f.v.Point(CDPointM(50, 25), 1.0);
    EXPECT_EQ(f.rec.records.back().rect, CRect(500 - 100, -400 - 100, 500 + 100, -400 + 100));
    // An unset point must add no record, so the count is taken just before the call.
    const size_t n = f.rec.records.size();
    f.v.Point(CDPointM(), 1.0);
    EXPECT_EQ(f.rec.records.size(), n);
}

TEST(ViewInfo, ParabolaIsDrawnInPiecesOfAtLeastOneTenth)
{
    View f;
    CQuadCurve parabola;
    parabola.SetParabolaX(1, -10, 0, true, CQuadCurve::BranchWhole); // y^2 = x + 10
    f.v.CurveLine(&parabola, CDPointM(0, 0), CDPointM(5, 0), true);
    // The stretch from x = 0 to 5 in steps of 0.1 makes 50 pieces, each recorded as its own
    // polyline.
    EXPECT_EQ(f.rec.Count(DCRecord::Polyline), 50);

    f.rec.Clear();
    CQuadCurve none;
    f.v.CurveLine(&none, CDPointM(0, 0), CDPointM(5, 0), true);
    // A curve that was never set is drawn as one straight line between the two points.
    EXPECT_EQ(f.rec.Count(DCRecord::Polyline), 1);
}

TEST(ViewInfo, SlipCircleArcIsTheLowerHalfOnAYUpSection)
{
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    CDCRecorder rec;
    {
        CDC dc;
        dc.AttachImage(&img, 96, 96);
        // The context draws on the image and records as well, so calls and pixels can both be
        // checked.
        dc.SetRecorder(&rec);
        dc.SetMapMode(MM_HIMETRIC);
        // The viewport origin at the bottom edge puts logical (0, 0) in the lower left corner,
        // with y growing upwards as MM_HIMETRIC has it.
        dc.SetViewportOrg(0, 400);
        CPen red(PS_SOLID, 0, RGB(255, 0, 0));
        dc.SelectObject(&red);
        CViewInfo v;
        v._dc = &dc;
        v._rectL = CRect(0, 10000, 10000, 0);
        v.SetRange(-10, -10, 10, 10);
        v.SetStandardRect();
        v.SetGridRect();
        CQuadCurve circle;
        circle.SetCircle(0, 0, 5, CQuadCurve::BranchLower);
        v.CurveLine(&circle, CDPointM(-5, 0), CDPointM(5, 0), true);
        EXPECT_EQ(rec.Count(DCRecord::Arc), 1);
        rec.Clear();
        v.CurveLine(&circle, CDPointM(-5, 0), CDPointM(5, 0), false);
        // The two radii, dotted in the pen's colour.
        const auto lines = rec.OfKind(DCRecord::Polyline);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].pen, (DCPen {PS_DOT, 1, RGB(255, 0, 0)}));
        EXPECT_EQ(lines[2].pen.style, PS_DOT);
        // A line drawn afterwards shows that the dotted pen was only selected for the radii and
        // the caller's solid pen is back.
        dc.MoveTo(0, 0);
        dc.LineTo(1, 1);
        EXPECT_EQ(rec.records.back().pen.style, PS_SOLID);
    }
    // Centre at device (189, 211), radius 80 pixels; the radii run along the
    // horizontal diameter, so above it there is no ink.
    bool inkAbove = false;
    bool inkBelow = false;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                // Pixel rows count downwards. The limit of 205 leaves a few rows of margin over
                // the diameter at 211, and 285 lies just short of the arc's lowest point near 291.
                inkAbove = inkAbove || y < 205;
                inkBelow = inkBelow || y > 285;
            }
    EXPECT_FALSE(inkAbove);
    EXPECT_TRUE(inkBelow);
}

TEST(ViewInfo, CopyLeavesTheContextAndTextRate)
{
    View f;
    f.v._zoom = 3;
    f.v._textRate = 2;
    CViewInfo other;
    CDC dc;
    other._dc = &dc;
    // Copy takes over the geometry and zoom but leaves the target its own context and text rate;
    // the plain assignment further down replaces both, so the target then draws through the
    // source's context.
    other.Copy(&f.v);
    EXPECT_EQ(other._zoom, 3);
    EXPECT_EQ(other._gridRect, f.v._gridRect);
    EXPECT_EQ(other._dc, &dc);
    EXPECT_EQ(other._textRate, 1);
    other = f.v;
    EXPECT_EQ(other._dc, &f.dc);
    EXPECT_EQ(other._textRate, 2);

    // Init keeps the logical and grid rectangles.
    other.Init();
    EXPECT_EQ(other._gridRect, f.v._gridRect);
    EXPECT_EQ(other._rectL, f.v._rectL);
    EXPECT_TRUE(other._rectD.IsRectNull());
    EXPECT_EQ(other._dc, nullptr);
}

} // namespace
