// Graph axes, ranges and labels, the graph drawing and the two reference
// graphs of the building standards.
#include "framework/CharType.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "liquefaction/CalcDcy.h"
#include "liquefaction/GraphCsb.h"
#include "liquefaction/GraphData.h"
#include "liquefaction/GraphGmcy.h"
#include "model/reference/DataRefArchOption.h"

#include <QImage>

#include <gtest/gtest.h>

// Passes calls straight through to the CGraphData helpers behind the axes and labels, so that the
// tests can check pitches, bounds and character counts without drawing anything. Range writes its
// result into the given graph, Ticks into the given list and Count through its two pointers; the
// others return a value.
struct GraphDataProbe
{
    static int Code(double x) { return CGraphData::DecimalCode(x); }
    static double Split(double r, int n) { return CGraphData::DecimalSplit(r, n); }
    static double Just(double a, double b) { return CGraphData::DecimalJustValue(a, b); }
    static void Range(CGraphData& g, double a, double b, int n, int axis) { g.AutoSetRange(a, b, n, axis); }
    static void Ticks(CArray<double>& list, double a, double b, int n) { CGraphData::AutoSetRange(list, a, b, n); }
    static void Count(const CString& t, int* f, int* h) { CGraphData::ZenHanCount(t, f, h); }
};

namespace {

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

TEST(GraphData, DecimalHelpersAndAutomaticRanges)
{
    // The code is the power of ten of the leading digit: 250 gives 2 and 0.05 gives -2. Exact
    // powers such as 1 and 0.1 must not slip down to the next code, and zero, which has no
    // logarithm, is expected to give -16.
    const struct
    {
        double x;
        int code;
    } codes[] = {{250, 2}, {1, 0}, {0.3, -1}, {0.1, -1}, {0.05, -2}, {0, -16}};
    for (const auto& c : codes)
        EXPECT_EQ(GraphDataProbe::Code(c.x), c.code) << c.x;

    // The raw pitch is the range over the count, brought to a round number: 8.4 / 4 is 2.1 and
    // becomes 2, while 10 / 4 is 2.5 and stays.
    const struct
    {
        double range;
        int n;
        double pitch;
    } splits[] = {{10, 4, 2.5}, {8.4, 4, 2}, {100, 5, 20}};
    for (const auto& s : splits)
        EXPECT_DOUBLE_EQ(GraphDataProbe::Split(s.range, s.n), s.pitch) << s.range;

    // The result is a round value inside the two bounds. A range that spans zero gives 0, and 0.3
    // to 8.7 gives 1, the value the ticks further down start from.
    EXPECT_EQ(GraphDataProbe::Just(-3, 5), 0);
    EXPECT_EQ(GraphDataProbe::Just(120, 180), 120);
    EXPECT_EQ(GraphDataProbe::Just(0.3, 8.7), 1);

    CGraphData g;
    // The span 5.5 over 4 is 1.375, for which the pitch becomes 2. The data maximum 7 then goes up
    // to 8, the next multiple of it.
    GraphDataProbe::Range(g, 1.5, 7, 4, 0);
    EXPECT_EQ(g.dMinX, 1.5) << "origin minus pitch is 0, so the data minimum stays";
    EXPECT_EQ(g.dMaxX, 8);
    EXPECT_EQ(g.dPitchX, 2);

    // Starting from 1 with a pitch of 2, the range reaches one step down to -1 and four steps up
    // to 9. The stored pitch fits that widened span, 10 / 4 = 2.5, and not the 2 that the data
    // span of 8.4 gives.
    GraphDataProbe::Range(g, 0.3, 8.7, 4, 1);
    EXPECT_EQ(g.dMinY, -1);
    EXPECT_EQ(g.dMaxY, 9);
    EXPECT_EQ(g.dPitchY, 2.5);

    // The same graph is used again, so the -1 of the call before shows that nothing was written.
    GraphDataProbe::Range(g, 5, 5, 4, 1);
    EXPECT_EQ(g.dMinY, -1) << "equal bounds leave the range as it was";

    CArray<double> ticks;
    // An entry put in beforehand shows that the ticks are appended and the list is not emptied
    // first.
    ticks.Add(99);
    GraphDataProbe::Ticks(ticks, 0.3, 8.7, 4);
    // The old entry plus the ticks 1, 3, 5 and 7; the next one, 9, would lie beyond 8.7.
    ASSERT_EQ(ticks.GetSize(), 5);
    EXPECT_EQ(ticks[0], 99);
    EXPECT_EQ(ticks[1], 1);
    EXPECT_EQ(ticks[4], 7);

    // The same two spans as above with the axes exchanged, so the expected bounds are -1 to 9
    // along x and 1.5 to 8 along y. The third point is blank.
    CGraphSeriesList series {{CString(u"a"), {CDPoint(0.3, 1.5), CDPoint(8.7, 7), CDPoint()}, 0}};
    g.AutoRange(series);
    EXPECT_EQ(g.dMinX, -1);
    EXPECT_EQ(g.dMaxX, 9);
    EXPECT_EQ(g.dMinY, 1.5) << "blank points do not widen the range";
    EXPECT_EQ(g.dMaxY, 8);
}

TEST(GraphData, PixelMappingClampsAndHandlesEqualBounds)
{
    CGraphData g;
    // The plot rectangle is 100 pixels wide and high, so with ranges of 0 to 10 a unit takes 10
    // pixels. Y is measured up from the bottom edge at 110.
    g.SetData(CRect(0, 0, 200, 120), CRect(20, 10, 120, 110), CString(), CString(), 0, 0);
    g.SetRangeX(0, 10, 1);
    g.SetRangeY(0, 10, 1);
    EXPECT_EQ(g.pixelX(5, false), 70);
    EXPECT_EQ(g.pixelY(5, false), 60);
    // With false as the second argument a value off the scale is held at the plot's edge. With
    // true it runs on: 20 + 20 * 10 = 220.
    EXPECT_EQ(g.pixelX(-5, false), 20);
    EXPECT_EQ(g.pixelX(20, false), 120);
    EXPECT_EQ(g.pixelX(20, true), 220);
    EXPECT_EQ(g.pixelY(20, false), 10);
    g.SetRangeX(3, 3, 1);
    EXPECT_EQ(g.pixelX(7, true), 20) << "equal bounds give the left edge";
    // On a logarithmic axis the bounds are given as plain values, but pixelX takes the logarithm.
    // 0.1 to 100 covers three decades from -1 to 2, so 0, which stands for x = 1, lies a third of
    // the way along.
    g.nLogX = 1;
    g.SetRangeX(0.1, 100, 1);
    EXPECT_EQ(g.pixelX(0, false), 20 + 100 / 3);
    // A zoom of 2 doubles the distance from the bottom edge: 110 - 2.5 * 10 * 2 = 60, where 5 lay
    // before.
    g.dZoom = 2;
    g.SetRangeY(0, 10, 1);
    EXPECT_EQ(g.pixelY(2.5, true), 60);

    g.nSelect = 3;
    const auto copy = g.Copy();
    // The bound is held as 0.1 and not as its logarithm -1, although the source axis is
    // logarithmic.
    EXPECT_EQ(copy->dMinX, 0.1);
    EXPECT_EQ(copy->dMaxX, 100);
    EXPECT_EQ(copy->nSelect, 3);
    EXPECT_EQ(copy->nLogX, 0) << "only the ranges and the selection are copied";
    EXPECT_TRUE(copy->rcPlot.IsRectEmpty());
    g.SetRangeY(0.3, 8.7);
    EXPECT_EQ(g.dMinY, 0);
    EXPECT_EQ(g.dMaxY, 9) << "the two-value form widens to whole pitches";
}

TEST(CharType, ClassesAndWidthCounts)
{
    EXPECT_TRUE(GetCharType3(u'a') & C3_HALFWIDTH);
    EXPECT_TRUE(GetCharType3(u'ｱ') & C3_HALFWIDTH);
    EXPECT_TRUE(GetCharType3(u'Ａ') & C3_FULLWIDTH);
    EXPECT_TRUE(GetCharType3(u'全') & C3_IDEOGRAPH);
    EXPECT_TRUE(GetCharType3(u'あ') & C3_HIRAGANA);
    // Compared for equality, unlike the flags above: these two characters carry no width flag, so
    // counting needs another rule for them.
    EXPECT_EQ(GetCharType3(u'σ'), C3_LEXICAL);
    EXPECT_EQ(GetCharType3(u'→'), 0);

    // Characters without a width flag are counted as well: σ and τ as half width, the arrow as
    // full width.
    const struct
    {
        const char16_t* text;
        int full;
        int half;
    } cases[] = {{u"σ'v", 0, 3}, {u"τd", 0, 2}, {u"全あア", 3, 0}, {u"→・＝", 3, 0}, {u"", 0, 0}, {u"ｱa１", 1, 2}};
    for (const auto& c : cases) {
        // Start values that no count can give show that both results are written, even for an
        // empty text.
        int full = -7;
        int half = -7;
        GraphDataProbe::Count(CString(c.text), &full, &half);
        EXPECT_EQ(full, c.full) << CString(c.text).ToQString().toStdString();
        EXPECT_EQ(half, c.half) << CString(c.text).ToQString().toStdString();
    }
}

// A recording context with a 20-unit Gothic font selected.
struct Labels
{
    // The context writes into this recorder, which is declared first and so is destroyed after it.
    CDCRecorder rec;
    CDC dc;
    CFont font;

    Labels()
    {
        dc.AttachRecorder(&rec, 96, 96, CSize(400, 400));
        font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0x11, CString(u"ＭＳ ゴシック"));
        dc.SelectObject(&font);
    }
    std::vector<DCRecord> Texts() const { return rec.OfKind(DCRecord::Text); }
};

TEST(GraphData, LabelMarkupWritesScriptsInHalfSize)
{
    CGraphData g;
    {
        Labels l;
        // The font has a fixed pitch, so the width of one digit is also how far the letter m moves
        // the text on.
        const CSize half = l.dc.GetTextExtent(CString(u"0"));
        g.ReplaceIndex(&l.dc, CString(u"m{^3}"), CPoint(100, 100), 0.2, 0);
        const auto t = l.Texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].text, QString("m"));
        EXPECT_EQ(t[0].start, CPoint(100, 100));
        EXPECT_EQ(t[1].text, QString("3"));
        EXPECT_EQ(t[1].start, CPoint(100 + half.cx, 100)) << "a superscript keeps the top position";
        EXPECT_LT(t[1].font.pixelSize(), t[0].font.pixelSize());
    }
    {
        // A device whose y axis grows upward: the subscript goes down.
        Labels l;
        // Units are now hundredths of a millimetre, in which the 20-unit font would be 0.2 mm
        // high. The new font of 500 units is 5 mm, about 19 pixels at 96 dpi.
        l.dc.SetMapMode(MM_HIMETRIC);
        CFont font;
        font.CreateFont(-500, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0x11, CString(u"ＭＳ ゴシック"));
        l.dc.SelectObject(&font);
        // Set for this block and taken back after the call, because the last block uses the same
        // graph.
        g.bReverseY = true;
        g.ReplaceIndex(&l.dc, CString(u"σ{_v}'"), CPoint(1000, -1000), 5, 0);
        g.bReverseY = false;
        const auto t = l.Texts();
        // The markup splits the label into three runs. The one after the closing brace returns to
        // the height of the first.
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].text, Q(u"σ"));
        EXPECT_EQ(t[1].text, QString("v"));
        EXPECT_EQ(t[2].text, QString("'"));
        EXPECT_GT(t[1].start.y, t[0].start.y) << "lowered on the device";
        EXPECT_GT(t[1].start.x, t[0].start.x);
        EXPECT_GT(t[2].start.x, t[1].start.x);
        EXPECT_EQ(t[2].start.y, t[0].start.y);
    }
    {
        Labels l;
        g.ReplaceIndex(&l.dc, CString(u"{^2"), CPoint(10, 10), 0.2, 0);
        const auto t = l.Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, QString("2"));
        EXPECT_LT(t[0].font.pixelSize(), 20) << "an opener without its brace still opens a script";
    }
}

// A graph on a recording context in pixels, the graph font selected as Draw
// selects it.
struct GraphOnRecorder
{
    CDCRecorder rec;
    CDC dc;
    CFont font;
    int h = 0;

    explicit GraphOnRecorder(CGraphDraw& g)
    {
        dc.AttachRecorder(&rec, 96, 96, CSize(600, 480));
        // The constructor changes the graph it is given: the height is stored there as 480 / 24 =
        // 20, matching the font created next.
        g.nFontHeight = 480 / 24;
        font.CreateFont(
            -g.nFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0x11, CString(u"ＭＳ ゴシック"));
        dc.SelectObject(&font);
        // Measured after the font is selected, since the tests use this height as the unit of the
        // legend rows.
        h = dc.GetTextExtent(CString(u"0")).cy;
    }
};

TEST(GraphDraw, LegendRowsAndEmptyNames)
{
    CGraphDraw g;
    g.SetData(0, 0, CString(u"x"), CString(u"y"), CRect(0, 0, 600, 480));
    GraphOnRecorder r(g);
    const int start = g.rcPlot.top - r.h;
    // A named series moves the legend down by two rows before its text is written, so the first
    // name appears at start + 2h and the third at start + 6h.
    g.nLegendY = start;
    g.DrawLine(&r.dc, CGraphSeries {CString(u"線"), {CDPoint(1, 1), CDPoint(5, 5)}, RGB(0, 0, 0)}, PS_SOLID, 2);
    g.DrawPoint(&r.dc, CGraphSeries {CString(u"点A"), {CDPoint(2, 2)}, 2}, false, 0);
    g.DrawPoint(&r.dc, CGraphSeries {CString(u"点B"), {CDPoint(3, 3)}, 3}, false, 0);
    g.DrawPoint(&r.dc, CGraphSeries {CString(), {CDPoint(4, 4)}, 1}, false, 0);

    const auto texts = r.rec.OfKind(DCRecord::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, Q(u"線"));
    EXPECT_EQ(texts[0].start.y, start + 2 * r.h);
    EXPECT_EQ(texts[1].start.y, start + 4 * r.h);
    EXPECT_EQ(texts[2].start.y, start + 6 * r.h);
    EXPECT_EQ(texts[3].start.y, start + 6 * r.h) << "an unnamed series does not move the legend";
    EXPECT_EQ(g.nLegendY, start + 6 * r.h);
    // Neither the point marks nor the legend add a polyline; the single one is the segment between
    // the two data points.
    ASSERT_EQ(r.rec.Count(DCRecord::Polyline), 1);
    EXPECT_EQ(r.rec.OfKind(DCRecord::Polyline)[0].points.front(), CPoint(g.pixelX(1, false), g.pixelY(1, false)));
}

TEST(GraphDraw, LinesBreakAtBlankAndOffScaleLogPoints)
{
    CGraphDraw g;
    g.SetData(1, 0, CString(), CString(), CRect(0, 0, 600, 480));
    g.SetRangeX(0.1, 100, 1);
    GraphOnRecorder r(g);
    // Of five points the third is negative, which leaves the runs 1 to 10 and 20 to 50. Joined up,
    // they would pass through a point that has no logarithm.
    g.DrawLine(&r.dc,
        CGraphSeries {CString(), {CDPoint(1, 1), CDPoint(10, 2), CDPoint(-1, 3), CDPoint(20, 4), CDPoint(50, 5)}, 0},
        PS_SOLID, 1);
    const auto lines = r.rec.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 2u) << "a negative value on the log axis breaks the line";
    // The end point has x = 10, so its logarithm 1 goes to pixelX.
    EXPECT_EQ(lines[0].points.back(), CPoint(g.pixelX(1, false), g.pixelY(2, false)));

    r.rec.Clear();
    g.dMinY = BLANK_DOUBLE;
    g.nLegendY = 0;
    g.DrawLine(&r.dc, CGraphSeries {CString(u"名"), {CDPoint(1, 1), CDPoint(10, 2)}, 0}, PS_SOLID, 1);
    EXPECT_EQ(r.rec.Count(DCRecord::Polyline), 0) << "a blank range bound draws no segments";
    EXPECT_EQ(r.rec.Count(DCRecord::Text), 1) << "but the legend row stays";
}

TEST(GraphDraw, EmptyFrameDrawsNothing)
{
    CGraphCsb g;
    g.SetData(CRect());
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(600, 480));
    g.DrawGraph(&dc);
    EXPECT_TRUE(rec.records.empty());
}

TEST(GraphCsb, PublishedDataAndUserLine)
{
    CGraphCsb g;
    g.SetData(CRect(0, 0, 600, 480));
    ASSERT_EQ(g.m_points.size(), 3u);
    EXPECT_EQ(g.m_points[0].strName, CString(u"Skempton(1986)"));
    EXPECT_EQ(g.m_points[0].dwAttr, 2u);
    EXPECT_EQ(g.m_points[1].strName, CString(u"時松, 吉見(1983)"));
    EXPECT_EQ(g.m_points[1].aPoint.size(), 3u);
    EXPECT_EQ(g.m_points[2].strName, CString(u"鈴木ほか(1993)"));
    ASSERT_EQ(g.m_points[2].aPoint.size(), 6u);
    EXPECT_EQ(g.m_points[2].aPoint[3].x, 8.7);
    EXPECT_EQ(g.m_points[2].aPoint[5].y, 0.34);
    EXPECT_EQ(g.nLogX, 1);
    EXPECT_EQ(g.dMaxX, 50);
    g.SetData(CRect(0, 0, 600, 480));
    EXPECT_EQ(g.m_points.size(), 6u) << "a second SetData appends the data again";

    CDataRefArchOption option;
    CDPoint p1, p2;
    option.GetCsbLine(p1, p2);
    // Called twice to show that the marked points, the line and the guides are replaced and do not
    // pile up, unlike the published points.
    for (int i = 0; i < 2; ++i)
        g.SetGraphLine(option);
    ASSERT_EQ(g.m_marked.size(), 2u);
    EXPECT_EQ(g.m_marked[0].strName, CString(u"点1(X1, Y1)"));
    ASSERT_EQ(g.m_lines.size(), 1u);
    ASSERT_EQ(g.m_lines[0].aPoint.size(), 4u);
    EXPECT_EQ(g.m_lines[0].aPoint[0].x, 0.12);
    EXPECT_EQ(g.m_lines[0].aPoint[0].y, p1.y);
    EXPECT_EQ(g.m_lines[0].aPoint[3].x, 50);
    // The line ends at the axis maximum of 50. There it either stays level with the second point
    // or follows GetCsb, as m_bCsbConst decides.
    EXPECT_EQ(g.m_lines[0].aPoint[3].y, option.m_bCsbConst ? p2.y : option.GetCsb(50));
    ASSERT_EQ(g.m_guides.size(), 4u);
    EXPECT_EQ(g.m_guides[0].dwAttr, RGB(0, 0, 255));
    EXPECT_EQ(g.m_guides[3].dwAttr, RGB(255, 0, 0));
    EXPECT_EQ(g.m_guides[3].aPoint[0].x, 0.1);
}

TEST(GraphCsb, DrawsOnAnImageInOneCopy)
{
    CGraphCsb g;
    g.SetData(CRect(0, 0, 600, 480));
    CDataRefArchOption option;
    g.SetGraphLine(option);
    QImage image(600, 480, QImage::Format_RGB32);
    // Filled with black first, so that a white pixel proves the frame was painted.
    image.fill(Qt::black);
    CDCRecorder rec;
    CDC dc;
    dc.AttachImage(&image, 96, 96);
    dc.SetRecorder(&rec);
    g.DrawGraph(&dc);
    dc.Detach();
    // The recorder is attached together with the image and sees a single copy: the graph is put
    // together elsewhere and reaches the image in one step.
    ASSERT_EQ(rec.records.size(), 1u);
    EXPECT_EQ(rec.records[0].kind, DCRecord::Blit);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255)) << "the frame is filled white";
    EXPECT_EQ(image.pixel(g.rcPlot.left, (g.rcPlot.top + g.rcPlot.bottom) / 2), qRgb(0, 0, 0)) << "axis frame";
    // The first guide of the user's line runs dotted and blue up from the
    // x axis at the first point.
    CDPoint p1, p2;
    option.GetCsbLine(p1, p2);
    const int gx = g.pixelX(std::log10(p1.x), false);
    int blue = 0;
    // The scan starts below the mark of the point and stops above the axis line. The guide is
    // dotted, so a few blue pixels are enough.
    for (int y = g.pixelY(p1.y, false) + 5; y < g.rcPlot.bottom - 2; ++y)
        blue += image.pixel(gx, y) == qRgb(0, 0, 255) ? 1 : 0;
    EXPECT_GT(blue, 3);
}

TEST(GraphGmcy, CurvesAndCrossLines)
{
    CGraphGmcy g;
    g.SetData(CRect(0, 0, 600, 480));
    EXPECT_EQ(g.nMarginLeft, 49);
    // The plot starts at the left margin and leaves 26 pixels at the right and 37 at the bottom of
    // the 600 by 480 frame.
    EXPECT_EQ(g.rcPlot, CRect(49, 28, 574, 443));
    EXPECT_EQ(g.strTitle, CString(u"繰返しせん断ひずみγcy＝"));
    CCalcDcy chart;
    g.SetGraphLine(chart);
    ASSERT_EQ(int(g.m_lines.size()), chart.GetSize());
    ASSERT_GE(g.m_lines.size(), 3u);

    GraphOnRecorder r(g);
    std::vector<int> styles;
    int names = 0;
    for (const CGraphSeries& s : g.m_lines) {
        r.rec.Clear();
        // PS_SOLID is passed for every curve, yet the third must come out dashed: the pen style
        // follows from the curve and not from this argument.
        g.DrawLine(&r.dc, s, PS_SOLID, g.nLineWidth);
        const auto lines = r.rec.OfKind(DCRecord::Polyline);
        ASSERT_FALSE(lines.empty());
        // A curve may be recorded in several pieces, and all of them must share one pen.
        for (const DCRecord& l : lines) {
            EXPECT_EQ(l.pen.style, lines[0].pen.style);
            EXPECT_EQ(l.pen.color, RGB(0, 0, 0));
        }
        styles.push_back(lines[0].pen.style);
        const auto texts = r.rec.OfKind(DCRecord::Text);
        ASSERT_EQ(texts.size(), 1u) << "names at the curve ends, no legend";
        EXPECT_EQ(texts[0].text, s.strName.ToQString());
        ++names;
    }
    EXPECT_EQ(styles[0], PS_SOLID);
    EXPECT_EQ(styles[1], PS_SOLID);
    EXPECT_EQ(styles[2], PS_DASH) << "the third table is dashed";
    EXPECT_EQ(names, chart.GetSize());

    g.SetCrossLine(12, 0.25);
    ASSERT_EQ(g.m_guides.size(), 2u);
    // The second guide runs on to x = 40 and does not stop at the reading point 12.
    EXPECT_EQ(g.m_guides[1].aPoint[1].x, 40);
    g.SetCrossLine(BLANK_DOUBLE, 0.25);
    EXPECT_TRUE(g.m_guides.empty()) << "a blank reading point removes the cross lines";
}

} // namespace
