// The boring log of a ground: layout, N plot, groundwater mark.
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "liquefaction/PrmAnapack.h"
#include "model/settings/SystemConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

using pointfixture::MakePoint;

namespace {

// A recorder at 2540 dpi: one device pixel per MM_HIMETRIC unit, so the
// records show the layout's numbers (with y turned downward).
struct LogDC
{
    // Declared before dc, so C++ destroys it after dc, which was given a pointer to it in the
    // constructor.
    CDCRecorder rec;
    CDC dc;
    // MM_HIMETRIC counts y upward, so the page bottom is -20000 here while the records show it as
    // y 20000.
    const CRect logical {0, 0, 10000, -20000};

    LogDC()
    {
        dc.AttachRecorder(&rec, 2540, 2540, CSize(10000, 20000));
        dc.SetMapMode(MM_HIMETRIC);
    }
    std::vector<DCRecord> Lines() const { return rec.OfKind(DCRecord::Polyline); }
    std::vector<DCRecord> Dots() const { return rec.OfKind(DCRecord::Ellipse); }
};

// Fills in the inputs of a layout only: depth range in metres and the N value at the axis end. The
// sizes such as hMeter and wN10 come from SetDrawInfo, so the tests that call DrawN, DrawWater or
// DrawPiller directly run it on the same info first.
tagBORINGDRAWINFO Window(int top, int bottom, double maxN = 50)
{
    tagBORINGDRAWINFO info;
    info.maxN = maxN;
    info.depthTop = top;
    info.depthBottom = bottom;
    return info;
}

TEST(BoringLog, FixedAndProportionalLayouts)
{
    // The setting is held by SystemConfig and not by the info, so the test sets it before it
    // expects a fontSize of 350.
    SystemConfig::SetAdjustDraw(350);
    auto p = MakePoint(1, 2, {{10, 18, 19, 9}}, {});
    tagBORINGDRAWINFO info = Window(0, 10);
    ASSERT_TRUE(p->Inspet().SetDrawInfo(CRect(0, 0, 10000, -20000), info, 0, 0));
    // The sizes add up to the rectangle: 1500 + 10 * 1850 = 20000 high, and wLeft + 6 * wN10 =
    // 3502 + 6498 = 10000 wide. The six steps are five for the N axis up to 50 and half a step of
    // margin at either end.
    EXPECT_EQ(info.hMeter, 1850);
    EXPECT_EQ(info.hHeader, 1500);
    EXPECT_EQ(info.wN10, 1083);
    EXPECT_EQ(info.wLeft, 3502);
    EXPECT_EQ(info.wScale, 802);
    EXPECT_EQ(info.wFL, 3033);
    EXPECT_EQ(info.maxFL, 3);
    EXPECT_EQ(info.fontSize, 350);

    tagBORINGDRAWINFO print = Window(0, 44);
    ASSERT_TRUE(p->Inspet().SetDrawInfo(CRect(0, 0, 9600, -48000), print, 1, 1));
    // 48000 / 48 = 1000 for each metre; 44 of them and the header of 4000 fill the height.
    EXPECT_EQ(print.hMeter, 1000);
    EXPECT_EQ(print.hHeader, 4000) << "the tall header holds 4 units of H/48";
    EXPECT_EQ(print.fontSize, 500);
    EXPECT_EQ(print.wLeft, 4800);
    EXPECT_EQ(print.wScale, 1200);
    tagBORINGDRAWINFO test = Window(0, 44);
    ASSERT_TRUE(p->Inspet().SetDrawInfoTest(CRect(0, 0, 9600, -48000), test, 1, 0));
    EXPECT_EQ(test.wDepth, 960);
    EXPECT_EQ(test.hHeader, 3000);

    // A window without length or an N axis without size has no layout.
    for (tagBORINGDRAWINFO bad : {Window(10, 10), Window(5, 0), Window(0, 10, 0)}) {
        // The cases are an empty range, a reversed range and a maxN of 0. The loop takes copies
        // because the elements of an initializer list are const, while SetDrawInfo writes to its
        // info.
        EXPECT_FALSE(p->Inspet().SetDrawInfo(CRect(0, 0, 10000, -20000), bad, 0, 0));
        LogDC l;
        l.dc.SetMapMode(MM_TEXT);
        p->DrawBoring(&l.dc, CRect(0, 0, 10000, 20000), bad, 0, 0, 0);
        p->DrawLiquidBoring(&l.dc, CRect(0, 0, 5000, 20000), CRect(5000, 0, 10000, 20000), bad, 1, 0, 1, 0, 0);
        EXPECT_TRUE(l.rec.records.empty());
    }
}

TEST(BoringLog, NPlotClipsAtTheAxisEndAndStopsAtTheFrameBottom)
{
    auto p = MakePoint(1, 2, {{20, 18, 19, 9}}, {{1, 10}, {2, 60}, {3, 20}, {4, 30}, {12, 40}, {13, 20}});
    LogDC l;
    tagBORINGDRAWINFO info = Window(0, 10);
    ASSERT_TRUE(p->Inspet().SetDrawInfo(l.logical, info, 0, 0));
    p->Inspet().DrawN(&l.dc, l.logical, info, BLANK_DOUBLE);

    const auto dots = l.Dots();
    // An assertion that stops the test, since dots[1] is read below. The rows at 12 m and 13 m lie
    // outside the 0-10 m window.
    ASSERT_EQ(dots.size(), 4u) << "no dot below the window";
    // N = 0 sits half a step right of wLeft: 3502 + 541 = 4043. The axis then ends at 4043 + 5 *
    // 1083 = 9458.
    const int x0 = info.wLeft + info.wN10 / 2;
    const int axisEnd = x0 + info.wN10 * 5;
    const int y2 = 1500 + 2 * 1850;
    EXPECT_EQ(dots[1].rect.CenterPoint().x, axisEnd) << "N above maxN sits at the axis end";

    bool arrow = false;
    for (const DCRecord& r : l.Lines()) {
        // The axis is 5415 long, and a tenth of it, cut to an integer, gives the 541. The row at 2
        // m with N 60 is the one beyond the axis end.
        if (r.pen.color == RGB(255, 0, 0) && r.points.back() == CPoint(axisEnd, y2)
            && r.points.front() == CPoint(axisEnd - 541, y2))
            arrow = true;
    }
    EXPECT_TRUE(arrow) << "a red half arrow 0.1 of the axis long points right";

    const auto lines = l.Lines();
    int onBottom = 0;
    CPoint end;
    for (const DCRecord& r : lines) {
        // Only the segment from 4 m to 12 m crosses the bottom. The row at 13 m must add no second
        // line there, which is why the count is exactly 1.
        if (r.pen.color == RGB(0, 0, 0) && r.points.back().y == 20000) {
            ++onBottom;
            end = r.points.back();
        }
        EXPECT_LE(r.points.back().y, 20000);
    }
    EXPECT_EQ(onBottom, 1) << "the first row below the window ends the line on the frame bottom";
    // The end point lies on the segment from row 3 (4 m, N 30) to row 4.
    const int x3 = x0 + int(30 * info.wN10 * 5 / 50.0 + 1e-13);
    // The small addend keeps a product that lands just under a whole number from losing a unit in
    // the cast. Here x3 is 4043 + 3249 = 7292 and x4 is 4043 + 4332 = 8375.
    const int x4 = x0 + int(40 * info.wN10 * 5 / 50.0 + 1e-13);
    const int y3 = 1500 + 4 * 1850;
    const int y4 = 1500 + 12 * 1850;
    // Without the cast to double the slope 1083 / 14800 would be 0 in integer division. The bottom
    // lies 11100 below y3, three quarters of the way to y4, so xEnd is 7292 + 812 = 8104.
    const int xEnd = x3 + int(double(x4 - x3) / (y4 - y3) * (20000 - y3));
    EXPECT_EQ(end, CPoint(xEnd, 20000));
}

TEST(BoringLog, MarkedRowsTurnRed)
{
    auto p = MakePoint(1, 2, {{20, 18, 19, 9}}, {{1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}});
    LogDC l;
    tagBORINGDRAWINFO info = Window(0, 10);
    info.markMode = 1;
    // Row indices count from 0 and both ends are included, so 2 and 3 mark the rows at 3 m and 4
    // m.
    info.markFirst = 2;
    info.markLast = 3;
    ASSERT_TRUE(p->Inspet().SetDrawInfo(l.logical, info, 0, 0));
    p->Inspet().DrawN(&l.dc, l.logical, info, BLANK_DOUBLE);

    const auto dots = l.Dots();
    ASSERT_EQ(dots.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const bool red = i == 2 || i == 3;
        EXPECT_EQ(dots[size_t(i)].brush.color, red ? RGB(255, 0, 0) : RGB(0, 0, 0)) << i;
        EXPECT_EQ(dots[size_t(i)].pen.color, red ? RGB(255, 0, 0) : RGB(0, 0, 0)) << i;
    }
    // Segments between the dots: into rows 1, 2, 3 and 4.
    std::vector<COLORREF> segments;
    for (const DCRecord& r : l.Lines()) {
        for (int i = 1; i < 5; ++i) {
            // Matching both end points against neighbouring dots picks out the plot's own segments
            // from any other lines DrawN records. A segment is red only if both its rows are
            // marked.
            if (r.points.front() == dots[size_t(i - 1)].rect.CenterPoint()
                && r.points.back() == dots[size_t(i)].rect.CenterPoint())
                segments.push_back(r.pen.color);
        }
    }
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0], RGB(0, 0, 0));
    EXPECT_EQ(segments[1], RGB(0, 0, 0)) << "the segment into the first marked row stays black";
    EXPECT_EQ(segments[2], RGB(255, 0, 0));
    EXPECT_EQ(segments[3], RGB(0, 0, 0));
}

TEST(BoringLog, WaterMarkOnlyInsideTheWindow)
{
    // A level exactly on the window bottom (10 m) counts as outside, and a blank level draws
    // nothing either.
    for (const double hw : {10.0, 5.0, BLANK_DOUBLE}) {
        auto p = MakePoint(1, hw, {{20, 18, 19, 9}}, {});
        LogDC l;
        tagBORINGDRAWINFO info = Window(0, 10);
        ASSERT_TRUE(p->Inspet().SetDrawInfo(l.logical, info, 0, 0));
        p->Inspet().DrawWater(&l.dc, l.logical, info);
        if (hw == 5.0) {
            EXPECT_EQ(l.rec.Count(DCRecord::Polyline), 5) << "line, triangle and three short lines";
            ASSERT_EQ(l.rec.Count(DCRecord::Text), 1);
            EXPECT_EQ(l.rec.OfKind(DCRecord::Text)[0].text, QString("5.00"));
        } else {
            EXPECT_TRUE(l.rec.records.empty()) << hw;
        }
    }
}

TEST(BoringLog, SoilColumnPatternsAndHighlight)
{
    // Clay 0-2 m, sand 2-4 m, gravel 4-12 m (below the window).
    auto p = MakePoint(1, 2, {{2, 18, 19, 9, 0}, {4, 18, 19, 9, 1}, {12, 18, 19, 9, 2}}, {});
    LogDC l;
    tagBORINGDRAWINFO info = Window(0, 10);
    info.markMode = 0;
    // With markMode 0 the indices count soil layers, again from 0: sand and gravel, 2 m to 12 m.
    info.markFirst = 1;
    info.markLast = 2;
    ASSERT_TRUE(p->Inspet().SetDrawInfo(l.logical, info, 0, 0));
    p->Inspet().DrawPiller(&l.dc, l.logical, info);

    const int x0 = info.wScale + info.wDepth;
    const int bottom = 1500 + 10 * 1850;
    int boundaryOnBottom = 0;
    int clayLines = 0;
    for (const DCRecord& r : l.Lines()) {
        if (r.points.front() == CPoint(x0, bottom) && r.points.back() == CPoint(x0 + info.wColumn, bottom))
            ++boundaryOnBottom;
        if (r.pen.color == SystemConfig::GetSoilColor(0))
            ++clayLines;
    }
    EXPECT_EQ(boundaryOnBottom, 1) << "a layer ending below the window closes on the frame bottom";
    const int step = info.wDepth / 8;
    // Counts the multiples of step strictly inside the 3700 units of clay. The -1 leaves out a
    // line that would fall on the layer boundary: a step of 100 would give 36 lines, not 37.
    EXPECT_EQ(clayLines, (2 * 1850 - 1) / step);
    int gravel = 0;
    int deepest = 0;
    for (const DCRecord& r : l.Dots()) {
        if (r.brush.color == RGB(0, 128, 255) && r.pen.color == SystemConfig::GetSoilColor(2)) {
            ++gravel;
            deepest = std::max(deepest, r.rect.CenterPoint().y);
        }
    }
    EXPECT_GT(gravel, 0);
    EXPECT_LT(deepest, bottom) << "the gravel pattern stops at the window bottom";

    // The highlight runs from 2 m to the window bottom: a dot at the top only.
    int blueDots = 0;
    for (const DCRecord& r : l.Dots())
        blueDots += r.brush.color == RGB(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blueDots, 1);
}

} // namespace

namespace {

TEST(BoringLog, TestVariantShowsTheSoilTestRows)
{
    // The water level is 2.5 m because a level of 2 m could itself print "2.00" and blur the check
    // for the test row's label.
    auto p = MakePoint(1, 2.5, {{3, 18, 19, 9, 1}, {20, 18, 19, 9, 0}}, {{1, 10}});
    // Captures p by reference and draws into a new recorder on each call, so the second call sees
    // the test rows added in between and no records from the first.
    auto texts = [&]() {
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(400, 800));
        p->DrawBoringTest(&dc, CRect(0, 0, 400, 800), Window(0, 10), 0, 0);
        std::vector<QString> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            out.push_back(r.text);
        return std::make_pair(out, rec.Count(DCRecord::Ellipse));
    };
    const auto has = [](const std::vector<QString>& list, const char* t) {
        return std::find(list.begin(), list.end(), QString(t)) != list.end();
    };

    const auto [without, dotsWithout] = texts();
    // Shows that the drawing did produce text, so the absence of "2.00" is not just an empty
    // record.
    EXPECT_TRUE(has(without, "(m)"));
    EXPECT_FALSE(has(without, "2.00"));
    EXPECT_EQ(dotsWithout, 1) << "no soil column without soil tests: only the N dot";

    for (double d : {2.0, 10.0})
        p->test().AddNew()->depth = d;
    const auto [with, dotsWith] = texts();
    EXPECT_TRUE(has(with, "2.00")) << "the test row's depth in the test column";
    EXPECT_FALSE(has(with, "10.00")) << "a test row at the window bottom has no label";
    EXPECT_GT(dotsWith, 1) << "the sand pattern of the soil column";
}

} // namespace

TEST(BoringLog, TheNumbersOfTheNAxisNeverRunTogether)
{
    // A narrow drawing at a large font: every line's number would touch the
    // next ("010203040"); the numbers shown stand apart, 0 among them.
    SystemConfig::SetAdjustDraw(350);
    auto p = MakePoint(1, 2, {{10, 18, 19, 9}}, {});
    for (int width : {10000, 5200}) {
        SCOPED_TRACE(width);
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 2540, 2540, CSize(width, 20000));
        dc.SetMapMode(MM_HIMETRIC);
        p->Inspet().DrawBoring(&dc, CRect(0, 0, width, 20000), Window(0, 10), 0, 0, 0);
        std::vector<CRect> numbers;
        bool zero = false;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text)) {
            // Starts false for an empty text, which the loop over its characters would otherwise
            // let pass as a number.
            bool digits = !r.text.isEmpty();
            for (QChar ch : r.text)
                digits = digits && ch.isDigit();
            // Position separates the axis numbers from the depth scale, as both consist of digits
            // only.
            if (!digits || r.rect.top > 1500)
                continue; // the depth scale below the header
            numbers.push_back(r.rect);
            zero = zero || r.text == QStringLiteral("0");
        }
        // With fewer than two numbers the loop over neighbours would compare nothing and pass.
        ASSERT_GE(numbers.size(), 2u);
        EXPECT_TRUE(zero);
        // Sorted by left edge, so that the comparison does not depend on the order of drawing. It
        // is strict: numbers whose edges merely meet fail too.
        std::sort(numbers.begin(), numbers.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
        for (size_t i = 1; i < numbers.size(); ++i)
            EXPECT_LT(numbers[i - 1].right, numbers[i].left) << i;
    }
}
