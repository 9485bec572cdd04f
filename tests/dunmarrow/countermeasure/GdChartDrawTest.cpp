// Drawing of a gravel-drain chart figure on a device context and through a
// section view, checked on the recording target.
#include "countermeasure/gd/GdChartFigure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "geometry/ViewInfo.h"

#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const CRect kFrame(0, 0, 600, 450);
// The plot is 500 wide and 370 high. With the ranges of Figure a value x lies at 80 + 500 * x /
// 0.6 and a value y at 390 - 370 * y, which the expected points below rely on.
const CRect kPlot(80, 20, 580, 390);
// The tests tell curves from the rest of the drawing by pen colour, so these must stay apart from
// the grey grid, the black axes and the red leaders.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Base figure without curves or marks. Its ranges give seven x ticks (0 to 0.6) and six y ticks (0
// to 1); tests that need other ranges change them afterwards.
GdChartFigure Figure()
{
    GdChartFigure f;
    f.axes.SetData(kFrame, kPlot, CString(u"a/b"), CString(u"(umax/σ'v)ave"), 0, 0);
    f.axes.SetRangeX(0, 0.6, 0.1);
    f.axes.SetRangeY(0, 1, 0.2);
    // Screen::CharHeight builds its font with the same height of 15; change both together, or the
    // expected legend and mark positions no longer fit.
    f.axes.nFontHeight = 15;
    return f;
}

GraphCurve Curve(const char16_t* name, COLORREF colour, std::vector<CDPoint> points)
{
    return GraphCurve {CString(name), std::move(points), colour};
}

std::vector<CString> Texts(const CDCRecorder& rec)
{
    std::vector<CString> out;
    for (const DCRecord& r : rec.OfKind(DCRecord::Text))
        out.push_back(CString(r.text));
    return out;
}

bool Has(const std::vector<CString>& texts, const char16_t* text)
{
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

// Returns the first text that matches. The pointer leads into rec.records, so it must not be used
// once the recorder is gone or its records have changed.
const DCRecord* TextRecord(const CDCRecorder& rec, const char16_t* text)
{
    for (const DCRecord& r : rec.records)
        if (r.kind == DCRecord::Text && CString(r.text) == CString(text))
            return &r;
    return nullptr;
}

// The recorder is declared before the device context that refers to it, so it is destroyed after
// it.
struct Screen
{
    CDCRecorder rec;
    CDC dc;
    CGdDesignChart chart;
    Screen() { dc.AttachRecorder(&rec, 96, 96, CSize(800, 600)); }

    // Height of "0" in the chart font of the figure.
    int CharHeight()
    {
        CFont font;
        font.CreateFont(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, CString(u"ＭＳ ゴシック"));
        CFont* old = dc.SelectObject(&font);
        const int h = dc.GetTextExtent(CString(u"0")).cy;
        // The font is a local object and must be out of the context before it is destroyed.
        dc.SelectObject(old);
        return h;
    }
};

// Counts polyline records and not points. A curve is drawn as one record per pair of neighbouring
// points, so n points give n - 1.
int Segments(const CDCRecorder& rec, COLORREF colour)
{
    int n = 0;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
        n += r.pen.color == colour ? 1 : 0;
    return n;
}

} // namespace

TEST(GdChartDraw, GridOnlyAndStateRestored)
{
    Screen s;
    // Pen, brush, alignment and background get unusual values, so that a drawing that merely falls
    // back to defaults is not taken for one that restores the state.
    CPen pen(PS_DASH, 1, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CPen* oldPen = s.dc.SelectObject(&pen);
    CBrush* oldBrush = s.dc.SelectObject(&brush);
    s.dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    s.dc.SetBkMode(OPAQUE);
    s.dc.SetBkColor(RGB(7, 8, 9));
    // Text size under the font selected before drawing; the same size afterwards shows that the
    // chart font was taken out again.
    const CSize cell = s.dc.GetTextExtent(CString(u"0"));

    s.chart.Draw(&s.dc, Figure());

    // Seven x ticks and six y ticks, each a tick and a grid line, and the two
    // axis lines; no curve, legend or mark.
    EXPECT_EQ(s.rec.Count(DCRecord::Polyline), 7 * 2 + 6 * 2 + 2);
    EXPECT_EQ(s.rec.Count(DCRecord::Ellipse), 0);
    const std::vector<CString> texts = Texts(s.rec);
    // Seven x labels, six y labels and the two axis titles.
    EXPECT_EQ(texts.size(), 7u + 6u + 2u);
    for (const char16_t* label : {u"0", u"0.1", u"0.3", u"0.6", u"0.2", u"0.4", u"1"})
        EXPECT_TRUE(Has(texts, label)) << CString(label).ToQString().toStdString();
    EXPECT_FALSE(Has(texts, u"0.7"));
    const DCRecord* yTitle = TextRecord(s.rec, u"(umax/σ'v)ave");
    ASSERT_NE(yTitle, nullptr);
    // Escapement counts tenths of a degree, so the y title is turned by 90 degrees and reads
    // upwards.
    EXPECT_EQ(yTitle->escapement, 900);
    EXPECT_EQ(yTitle->bkMode, TRANSPARENT);
    // Grid lines grey, ticks and axes black; the x axis along the plot bottom.
    int grey = 0;
    // One grey grid line for each of the 7 + 6 ticks.
    for (const DCRecord& r : s.rec.OfKind(DCRecord::Polyline))
        grey += r.pen.color == RGB(200, 200, 200) ? 1 : 0;
    EXPECT_EQ(grey, 13);
    // The x axis is expected as the very last line, after grid, ticks and y axis; a change in the
    // drawing order breaks this check.
    const DCRecord last = s.rec.OfKind(DCRecord::Polyline).back();
    EXPECT_EQ(last.points, (std::vector<CPoint> {CPoint(80, 390), CPoint(580, 390)}));

    // Everything the drawing selected or set is back.
    EXPECT_EQ(s.dc.SelectObject(oldPen), &pen);
    // SelectObject returns what was selected until now, so getting the test's own object back
    // proves that the drawing reselected it. It also frees the brush before it goes out of scope.
    EXPECT_EQ(s.dc.SelectObject(oldBrush), &brush);
    EXPECT_EQ(s.dc.GetTextExtent(CString(u"0")), cell);
    EXPECT_EQ(s.dc.GetTextAlign(), UINT(TA_RIGHT | TA_BASELINE));
    EXPECT_EQ(s.dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(s.dc.GetBkColor(), RGB(7, 8, 9));
}

TEST(GdChartDraw, CurvesClippedWithLegendRows)
{
    Screen s;
    GdChartFigure f = Figure();
    f.curves.push_back(Curve(u"Tl = 2", kBlue, {{0.02, 0.99}, {0.1, 0.93}, {0.3, 0.55}, {0.6, 0.09}}));
    f.curves.push_back(Curve(u"Tl = 5", kGreen, {{0.2, 0.5}})); // one point: legend only
    s.chart.Draw(&s.dc, f);

    EXPECT_EQ(Segments(s.rec, kBlue), 3);
    EXPECT_EQ(Segments(s.rec, kGreen), 0);
    // QRegion takes width and height where CRect takes right and bottom: 80 + 500 = 580 and 20 +
    // 370 = 390 give kPlot again.
    const QRegion plot(80, 20, 500, 370);
    const QRegion frame(0, 0, 600, 450);
    for (const DCRecord& r : s.rec.OfKind(DCRecord::Polyline))
        if (r.pen.color == kBlue) {
            EXPECT_TRUE(r.clipped);
            EXPECT_EQ(r.clip, plot);
        }
    const auto first = std::find_if(s.rec.records.begin(), s.rec.records.end(),
        [](const DCRecord& r) { return r.kind == DCRecord::Polyline && r.pen.color == kBlue; });
    ASSERT_NE(first, s.rec.records.end());
    // Points are rounded by adding 0.5 and cutting. The first one, (0.02, 0.99), lands at 97.17
    // and 24.2, so at (97, 24).
    EXPECT_EQ(first->points.front(), CPoint(int(80 + 500 * 0.02 / 0.6 + 0.5), int(390 - 370 * 0.99 + 0.5)));

    const int ch = s.CharHeight();
    ASSERT_GT(ch, 0);
    const DCRecord* one = TextRecord(s.rec, u"Tl = 2");
    const DCRecord* two = TextRecord(s.rec, u"Tl = 5");
    ASSERT_TRUE(one && two);
    // The legend starts ten half character heights left of the plot's right edge. Its rows are two
    // character heights apart, counted from the frame top at 0. The half is an integer division
    // and has to be done before the multiplication, as here.
    EXPECT_EQ(one->start, CPoint(580 - (ch / 2) * 10, 0 + 2 * ch));
    EXPECT_EQ(two->start, CPoint(580 - (ch / 2) * 10, 0 + 4 * ch));
    // The opaque white background keeps grid lines from showing through the legend text.
    EXPECT_EQ(one->bkMode, OPAQUE);
    EXPECT_EQ(one->bkColor, kWhite);
    EXPECT_EQ(one->textAlign, UINT(TA_LEFT | TA_TOP));
    // The clip has been widened from the plot to the frame again, so the legend is not cut at the
    // plot edge.
    EXPECT_EQ(one->clip, frame);
}

TEST(GdChartDraw, BlankBoundAndFlatYStep)
{
    Screen s;
    GdChartFigure f = Figure();
    // With a blank upper bound no y value can be scaled, and a step of 0 would never get a tick
    // loop to its end. The drawing has to cope with both and still finish.
    f.axes.dMaxY = BLANK_DOUBLE;
    f.axes.dPitchY = 0;
    f.curves.push_back(Curve(u"Tl = 2", kBlue, {{0.02, 0.99}, {0.1, 0.93}}));
    f.marks.push_back(GraphMark {CString(u"読値1:"), CDPoint(0.2, 0.5), kBlue});
    s.chart.Draw(&s.dc, f);

    // No segment with a blank bound; the legend and the mark still are drawn.
    EXPECT_EQ(Segments(s.rec, kBlue), 0);
    const std::vector<CString> texts = Texts(s.rec);
    EXPECT_TRUE(Has(texts, u"Tl = 2"));
    EXPECT_EQ(s.rec.Count(DCRecord::Ellipse), 1);
    // No y labels with a step of 0, but the title.
    EXPECT_FALSE(Has(texts, u"0.8"));
    EXPECT_FALSE(Has(texts, u"1"));
    EXPECT_TRUE(Has(texts, u"(umax/σ'v)ave"));
    // This label can come from the x axis alone, since the y axis has lost its labels.
    EXPECT_TRUE(Has(texts, u"0.5")); // the x labels stay
}

TEST(GdChartDraw, MarksWithLeaders)
{
    Screen s;
    GdChartFigure f = Figure();
    f.marks.push_back(GraphMark {CString(u"読値1:"), CDPoint(0.3, 0.5), kWhite});
    f.marks.push_back(GraphMark {CString(u"補間値:"), CDPoint(0.12, 0.8), kBlue});
    s.chart.Draw(&s.dc, f);

    const int ch = s.CharHeight();
    const std::vector<DCRecord> marks = s.rec.OfKind(DCRecord::Ellipse);
    ASSERT_EQ(marks.size(), 2u);
    // The mark at (0.3, 0.5) sits in the middle of the plot: 80 + 250 = 330 across and 390 - 185 =
    // 205 down. Its radius is a quarter of the character height.
    const int px = int(80 + 500 * 0.3 / 0.6 + 0.5);
    const int py = int(390 - 370 * 0.5 + 0.5);
    const int r = ch / 4;
    EXPECT_EQ(marks[0].rect, CRect(px - r, py - r, px + r, py + r));
    EXPECT_EQ(marks[0].brush.color, kWhite);
    // The outline is red whatever the mark's colour, which goes into the brush alone.
    EXPECT_EQ(marks[0].pen, (DCPen {PS_SOLID, 1, RGB(255, 0, 0)}));
    EXPECT_EQ(marks[1].brush.color, kBlue);

    // Leaders: solid for the white mark, dotted for the other, both red.
    std::vector<DCRecord> leaders;
    // The figure has no curves, so red lines can only be leaders.
    for (const DCRecord& rec : s.rec.OfKind(DCRecord::Polyline))
        if (rec.pen.color == RGB(255, 0, 0))
            leaders.push_back(rec);
    // Two for each mark, in the order of the marks: first from the y axis across to the point,
    // then from the point down to the x axis.
    ASSERT_EQ(leaders.size(), 4u);
    EXPECT_EQ(leaders[0].points, (std::vector<CPoint> {CPoint(80, py), CPoint(px, py)}));
    EXPECT_EQ(leaders[1].points, (std::vector<CPoint> {CPoint(px, py), CPoint(px, 390)}));
    EXPECT_EQ(leaders[0].pen.style, PS_SOLID);
    EXPECT_EQ(leaders[1].pen.style, PS_SOLID);
    EXPECT_EQ(leaders[2].pen.style, PS_DOT);
    EXPECT_EQ(leaders[3].pen.style, PS_DOT);
}

TEST(GdChartDraw, OnASectionView)
{
    for (bool word : {false, true}) {
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec);
        CViewInfo view;
        view._dc = &dc;
        // The section view has its y axis up, so the bottom of the output is -3000 and lies below
        // the top at 0.
        view._rectL = CRect(0, 0, 4000, -3000);
        if (word)
            view.ModeWord();
        GdChartFigure f = Figure();
        f.curves.push_back(Curve(u"T1 = 50", kBlue, {{0.02, 0.97}, {0.1, 0.56}, {0.28, 0.08}}));
        f.curves.push_back(Curve(u"T1 = 100", kGreen, {{0.02, 0.9}, {0.28, 0.03}}));
        f.marks.push_back(GraphMark {CString(u"読値1:"), CDPoint(0.1, 0.5), kWhite});
        CGdDesignChart().Draw(&view, f);

        // The view keeps the wider margin and the plot rectangle of the
        // chart, which gives way sideways to the texts beside it.
        EXPECT_DOUBLE_EQ(view._marginRate, 0.075 * 1.5);
        const double r = view._marginRate;
        // With a margin rate of 0.1125 this is left 450, top -90, right 3880 and bottom -2662, the
        // -2662.5 being cut towards zero.
        const CRect plot(int((1 - r) * 0 + r * 4000), int(0.97 * 0 + 0.03 * -3000), int(0.97 * 4000 + 0.03 * 0),
            int((1 - r) * -3000 + r * 0));
        EXPECT_EQ(view._gridRect.top, plot.top);
        EXPECT_EQ(view._gridRect.bottom, plot.bottom);
        // The sides are checked as limits, because the room taken by the texts depends on the
        // font. Top and bottom above must match exactly.
        EXPECT_GE(view._gridRect.left, plot.left);
        EXPECT_LE(view._gridRect.right, plot.right);
        EXPECT_EQ(view._standardRect, view._gridRect);
        EXPECT_EQ(view._x2, 0.6);

        EXPECT_EQ(Segments(rec, kBlue), 2);
        EXPECT_EQ(Segments(rec, kGreen), 1);
        EXPECT_EQ(rec.Count(DCRecord::Ellipse), 1);

        // Legend rows run down from the output top on the screen and up in
        // the Word picture, whose y axis is turned.
        CFont font;
        // Has to be built like the legend font of the chart, since the expected rows below are
        // multiples of its character height.
        view.StandardFont(font, word ? 4.5 / 25.4 : 4.5, 0, true);
        CFont* old = dc.SelectObject(&font);
        const int ch = dc.GetTextExtent(CString(u"0")).cy;
        dc.SelectObject(old);
        const int d = word ? -1 : 1;
        const DCRecord* one = TextRecord(rec, u"T1 = 50");
        const DCRecord* two = TextRecord(rec, u"T1 = 100");
        ASSERT_TRUE(one && two);
        // Rows are 1.5 character heights apart. On the screen the first two lie at -1.5 and -3
        // heights, in the Word picture at +1.5 and +3.
        EXPECT_EQ(one->start.y, int(0 - 1.5 * ch * d));
        EXPECT_EQ(two->start.y, int(0 - 2 * 1.5 * ch * d));
        EXPECT_EQ(one->bkMode, OPAQUE);
        EXPECT_FALSE(one->clipped);
        const std::vector<CString> texts = Texts(rec);
        // 0.3 occurs on the x axis alone and 0.8 on the y axis alone, which ends at 1 against 0.6,
        // so the two labels prove that both axes are labelled.
        EXPECT_TRUE(Has(texts, u"0.3"));
        EXPECT_TRUE(Has(texts, u"0.8"));
        EXPECT_TRUE(Has(texts, u"a/b"));
    }
}

TEST(GdChartDraw, OnPaperEveryTextStaysWholeInsideTheFrame)
{
    // Frames of a chart on the page, their y axis up.
    const auto normal = [](CRect r) {
        // With the y axis up, top is greater than bottom. Normalizing turns (0, 0, 2125, -1500)
        // into top -1500 and bottom 0, so that the comparisons below run the same way for frames
        // and texts.
        r.NormalizeRect();
        return r;
    };
    // Both frames measure 2125 by 1500. The second is moved off the origin, which catches
    // positions computed from 0 instead of from the frame.
    for (const CRect frame : {CRect(0, 0, 2125, -1500), CRect(300, -200, 2425, -1700)}) {
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec);
        CViewInfo view;
        view.Init();
        view.ModePrint();
        view._preview = true;
        view._dc = &dc;
        view._rectD = view._rectL = frame;
        GdChartFigure f = Figure();
        // These ranges make 0.7 the last x label and put 0.9 on the y axis alone. The first is
        // most likely to run over the right edge, the second stands beside the turned title.
        f.axes.SetRangeX(0, 0.7, 0.1);
        f.axes.SetRangeY(0, 1, 0.1);
        CGdDesignChart().Draw(&view, f);

        const CRect inside = normal(frame);
        const DCRecord* title = TextRecord(rec, u"(umax/σ'v)ave");
        ASSERT_NE(title, nullptr);
        for (const DCRecord* r : {title, TextRecord(rec, u"0.7"), TextRecord(rec, u"0.9")}) {
            ASSERT_NE(r, nullptr);
            const CRect ink = normal(r->rect);
            // Sideways the text must keep clear of the frame line; at the top and bottom it may
            // touch it.
            EXPECT_GT(ink.left, inside.left) << r->text.toStdString() << " " << frame.bottom;
            EXPECT_LT(ink.right, inside.right) << r->text.toStdString() << " " << frame.bottom;
            EXPECT_GE(ink.top, inside.top) << r->text.toStdString() << " " << frame.bottom;
            EXPECT_LE(ink.bottom, inside.bottom) << r->text.toStdString() << " " << frame.bottom;
        }
        // The title stands left of the y values, clear of them.
        EXPECT_LT(normal(title->rect).right, normal(TextRecord(rec, u"0.9")->rect).left);
    }
}
