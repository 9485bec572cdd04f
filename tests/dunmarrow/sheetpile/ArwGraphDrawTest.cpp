/*
 * Draws the chart into a recording device context and checks the recorded calls instead of pixels.
 * The fixture joins a recorder, a context and a view; Draw works through the view, and the tests
 * read texts, polylines and the plot rectangle back. A new fixture per test keeps one drawing's
 * records out of the other's counts.
 */
#include "countermeasure/sheetpile/ArwGraph.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/ViewInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// rec stands before dc so that it outlives the context that holds its address. A copied Chart
// would still point at the first object's dc.
struct Chart
{
    CDCRecorder rec;
    CDC dc;
    CViewInfo v;

    Chart()
    {
        dc.AttachRecorder(&rec);
        dc.SetMapMode(MM_HIMETRIC);
        v._dc = &dc;
        // In MM_HIMETRIC y grows upwards, so the bottom edge is negative.
        v._rectL = CRect(0, 0, 20000, -15000);
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> out;
        for (const auto& r : rec.OfKind(DCRecord::Text))
            out.push_back(r.text);
        return out;
    }
};

GraphCurve Curve(const char16_t* name, std::vector<CDPoint> points)
{
    GraphCurve c;
    c.name = name;
    c.points = std::move(points);
    c.colour = RGB(255, 0, 0);
    return c;
}

} // namespace

TEST(ArwGraphDraw, AxesOfSectionTypeSeven)
{
    Chart c;
    const CArwGraph g;
    g.Draw(c.v, {7, {}});
    EXPECT_DOUBLE_EQ(c.v._marginRate, 0.1125);
    EXPECT_EQ(c.v._x2, 7);
    EXPECT_EQ(c.v._y1, 60);
    // int() cuts towards zero: the bottom is 0.8875 · -15000 = -13312.5, which becomes -13312.
    const CRect plot(int(0.13 * 20000), int(0.07 * -15000), int(0.97 * 20000), int((1 - 0.1125) * -15000));
    EXPECT_EQ(c.v._gridRect, plot);
    EXPECT_EQ(c.v._standardRect, plot);
    // The texts come in drawing order. The lower end of the η axis, 60, gets no label.
    const std::vector<QString> want {
        "0", "1", "2", "3", "4", "5", "6", "7", "t1(mm)", "100", "90", "80", "70", QString::fromUtf8("η(%)")};
    EXPECT_EQ(c.Texts(), want);
    // 15 x ticks and grid lines, 4 y ticks and grid lines, two axes.
    EXPECT_EQ(c.rec.Count(DCRecord::Polyline), 15 * 2 + 4 * 2 + 2);
    EXPECT_EQ(c.rec.Count(DCRecord::Rectangle), 1);
    EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);
}

TEST(ArwGraphDraw, AlphaCurvesAreLabelledOthersNot)
{
    Chart c;
    const CArwGraph g;
    std::vector<GraphCurve> curves {Curve(u"α=0", {CDPoint(0, 100), CDPoint(5, 52)}),
        Curve(u"α=0.25", {CDPoint(0, 100)}), // one point: no segment, no label
        Curve(u"α=0.5", {CDPoint(0, 100), CDPoint(2.75, 60)}), Curve(u"α=0.75", {}),
        Curve(u"α=1", {CDPoint(0, 100), CDPoint(2.5, 52.5)}), Curve(u"ref", {CDPoint(1, 40), CDPoint(1, 100)})};
    g.Draw(c.v, {0, curves});
    const std::vector<QString> texts = c.Texts();
    for (const char16_t* label : {u"α=0", u"α=0.5", u"α=1"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromUtf16(label)), 1);
    for (const char16_t* none : {u"α=0.25", u"α=0.75", u"ref"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromUtf16(none)), 0);
    // The curves are clipped to the plot and drawn in their colour.
    const std::vector<DCRecord> lines = c.rec.OfKind(DCRecord::Polyline);
    // Axes and grid are polylines too, so the colour picks out the curves. Four have two points:
    // α=0, 0.5, 1 and the unlabelled ref.
    const int red = int(std::count_if(
        lines.begin(), lines.end(), [](const DCRecord& r) { return r.pen.color == RGB(255, 0, 0) && r.clipped; }));
    EXPECT_EQ(red, 4);
}
