// The sheet-pile result figures on the recording context: levels, labels,
// frames, load columns, curves and grids, and the depth lines on a boring
// column; geometry and texts, never pixels.
#include "countermeasure/PrmMeasure.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double B = BLANK_DOUBLE;

struct Rec
{
    CDCRecorder rec;
    CDC dc;

    explicit Rec(int dpi = 96, CSize size = CSize(3000, 3000)) { dc.AttachRecorder(&rec, dpi, dpi, size); }

    std::vector<QString> Texts() const
    {
        std::vector<QString> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            out.push_back(r.text);
        return out;
    }
    bool Has(const char16_t* text) const
    {
        const std::vector<QString> t = Texts();
        return std::find(t.begin(), t.end(), QString::fromUtf16(text)) != t.end();
    }
    // The first text record of a text; the test fails without one.
    DCRecord Text(const char16_t* text) const
    {
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            if (r.text == QString::fromUtf16(text))
                return r;
        ADD_FAILURE() << QString::fromUtf16(text).toStdString() << " not drawn";
        return {};
    }
    std::vector<DCRecord> Lines(COLORREF colour, int style = PS_SOLID) const
    {
        std::vector<DCRecord> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == colour && r.pen.style == style)
                out.push_back(r);
        return out;
    }
};

// A wall with la 2, lb 1: head at -3, ground at -2, support layer at 7,
// adopted length 12 (tip at 9) and required length 11.8 (required tip 8.8).
CPrmMeasure Wall(double la = 2, double lb = 1)
{
    CPrmMeasure m;
    m.type = 4;
    CPrmMesArwResValue& v = m.arwRes.values;
    v.la = la;
    v.lb = lb;
    v.zs = 7;
    v.hw = 1.5;
    v.lr = 1.8;
    v.lrmin = 1.5;
    v.l = 1.8;
    v.lMarume = 2;
    v.Lmin = la + lb + 7 + 1.5;
    v.Ldash = la + lb + 7 + 1.8;
    v.L = la + lb + 7 + 2;
    v.Lpitch = 0.5;
    return m;
}

void AddSoil(CPrmMeasure& m, double z, int liqClass, int reaction = 0, int support = 0, int water = 0)
{
    tagMARW_SOIL* row = m.arwRes.soil.AddNew();
    row->z = z;
    row->liqClass = liqClass;
    row->reaction = reaction;
    row->support = support;
    row->water = water;
    row->khGiven = 1;
    row->khValue = 4000;
    row->FL = 1.1;
}

void AddLoad(CPrmMeasure& m, double z, double ps, double pd, double p)
{
    tagMARW_LOAD* row = m.arwRes.loads.AddNew();
    row->z = z;
    row->Ps = ps;
    row->Pd = pd;
    row->P = p;
}

const CRect kWallBox(564, 32, 896, 532);
const CRect kLoadBox(16, 32, 548, 532);
// The load figure's box on a 600-dpi context, about as large on paper.
const CRect kLargeBox(100, 100, 3300, 3100);

// The wall axis (dash-dot red) runs from the plot's top to its bottom.
std::pair<int, int> AxisEnds(const Rec& r)
{
    const std::vector<DCRecord> axis = r.Lines(RGB(255, 0, 0), PS_DASHDOT);
    if (axis.empty()) {
        ADD_FAILURE() << "no wall axis";
        return {0, 0};
    }
    return {axis[0].points.front().y, axis[0].points.back().y};
}

} // namespace

TEST(ArwFigure, DrawnLength)
{
    struct Case
    {
        const char* what;
        double L, Lmin, Ldash, l, lMarume, lrmin, la, lb, want;
    };
    const Case cases[] = {
        {"adopted pile long enough", 12, 10, 11.8, 1.8, 2.0, 1.5, 2, 1, 12},
        {"short of lrmin", 12, 13, 12.5, 3, 2, 3, 2, 1, 13},
        {"short of lr only", 12, 11, 12.5, 3, 2.5, 2, 2, 1, 12.5},
        {"la and lb negative", 12, 10, 11.8, 1.8, 2.0, 1.5, -1, -0.5, 13.5},
        {"no adopted length", B, 10, 11.8, 1.8, 2.0, 1.5, 2, 1, B},
        // The wall's tip is drawn even where its length exceeds the required one.
        {"given length beyond the required", 15, 10, 10.997, 3, 2.5, 2, 0, 0, 15},
    };
    for (const Case& c : cases) {
        CPrmMesArwResValue v;
        v.L = c.L;
        v.Lmin = c.Lmin;
        v.Ldash = c.Ldash;
        v.l = c.l;
        v.lMarume = c.lMarume;
        v.lrmin = c.lrmin;
        v.la = c.la;
        v.lb = c.lb;
        EXPECT_DOUBLE_EQ(CPrmMeasure::getDrawLen(v), c.want) << c.what;
    }
}

TEST(ArwFigure, WallPlotRunsFromHeadToTip)
{
    Rec r;
    const CPrmMeasure m = Wall();
    m.DrawArwMeasure(&r.dc, kWallBox, nullptr, 0, 0);
    // Screen: 4 % and 6 % margins of the 500-pixel box, no side margins.
    const auto [top, bottom] = AxisEnds(r);
    EXPECT_EQ(top, 32 + 20);
    EXPECT_NEAR(bottom, 532 - 30, 1);
    // The passive surface (y 0) lies a quarter down the plot from the head
    // (y -3) to the tip (y 9).
    const DCRecord surface = r.Text(u"受働地表");
    const DCRecord zero = r.Text(u"0.000");
    const int quarter = top + (bottom - top) / 4;
    bool line = false;
    for (const DCRecord& l : r.Lines(RGB(255, 0, 0)))
        line = line
            || (l.points.size() == 2 && l.points[0].y == l.points[1].y && std::abs(l.points[0].y - quarter) <= 1);
    EXPECT_TRUE(line);
    EXPECT_EQ(surface.start.y, zero.start.y);
    EXPECT_GT(surface.start.y, quarter); // centred on its line
    for (const char16_t* t : {u"矢板頭部", u"矢板地表面", u"矢板先端", u"支持層深度", u"(上層)", u"-3.000", u"-2.000",
             u"9.000", u"8.800", u"7.000", u"(12.000)", u"(11.800)", u"(0.000)", u"(1.000)", u"(10.000)", u"la=2.000",
             u"lb=1.000", u"Lmin=11.500", u"lrmin=1.500", u"l=2.000", u"(丸め 0.5m)", u"lr=1.800"})
        EXPECT_TRUE(r.Has(t)) << QString::fromUtf16(t).toStdString();
    // The dimension labels are blue and turned; the level labels are not.
    EXPECT_EQ(r.Text(u"la=2.000").textColor, RGB(0, 0, 255));
    EXPECT_EQ(r.Text(u"la=2.000").escapement, 2700);
    EXPECT_EQ(r.Text(u"矢板先端").escapement, 0);
    // The wall's outline: four black strokes from the head to the tip and
    // back.
    const std::vector<DCRecord> wall = r.Lines(RGB(0, 0, 0));
    ASSERT_GE(wall.size(), 4U);
    EXPECT_EQ(wall.back().points.back().y, top);
    EXPECT_NEAR(wall[wall.size() - 2].points.back().y, bottom, 1);
}

TEST(ArwFigure, HeadAndGroundOnThePassiveSurface)
{
    Rec r;
    const CPrmMeasure m = Wall(0, 0);
    m.DrawArwMeasure(&r.dc, kWallBox, nullptr, 0, 0);
    const DCRecord name = r.Text(u"矢板頭/地表/受働地表");
    // The label stands on the line: its bottom is the line's y, the plot's
    // top edge.
    EXPECT_EQ(name.start.y, AxisEnds(r).first);
    EXPECT_EQ(r.Text(u"0.000").start.y, name.start.y);
    EXPECT_FALSE(r.Has(u"矢板頭部"));
    EXPECT_FALSE(r.Has(u"矢板地表面"));
    EXPECT_FALSE(r.Has(u"矢板頭"));

    // The load figure draws the head line without a text.
    Rec load;
    m.DrawArwLoad(&load.dc, kLoadBox, nullptr, 0, 0);
    EXPECT_TRUE(load.Has(u"矢板頭/地表/受働地表"));
    EXPECT_FALSE(load.Has(u"矢板頭"));
}

TEST(ArwFigure, HeadAboveThePassiveSurface)
{
    Rec r;
    const CPrmMeasure m = Wall(0, 1.5);
    m.DrawArwMeasure(&r.dc, kWallBox, nullptr, 0, 0);
    EXPECT_TRUE(r.Has(u"矢/受働地表"));
    const DCRecord head = r.Text(u"矢板頭");
    EXPECT_EQ(r.Text(u"-1.500").start.y, head.start.y);
    EXPECT_EQ(r.Text(u"(0.000)").start.y, head.start.y);
    EXPECT_FALSE(r.Has(u"la=0.000"));
    EXPECT_TRUE(r.Has(u"lb=1.500"));
}

TEST(ArwFigure, CloseHeadAndGroundLabelsKeepOneTextHeightApart)
{
    // Head and ground 0.1 m apart, far less than a text height here.
    Rec r;
    const CPrmMeasure m = Wall(2, 0.1);
    m.DrawArwMeasure(&r.dc, kWallBox, nullptr, 0, 0);
    // The text height, that of the support layer's name.
    const int th = r.Text(u"支持層深度").rect.Height();
    ASSERT_GT(th, 5);
    EXPECT_NEAR(r.Text(u"矢板地表面").start.y - r.Text(u"矢板頭部").start.y, th, 1);
    // The required tip 0.2 m above the pile tip: its number stands on its
    // level and the tip's one text height lower.
    EXPECT_NEAR(r.Text(u"9.000").start.y - r.Text(u"8.800").start.y, th, 1);
}

// The support layer's name over its "(上層)" and the length beside its
// rounding keep a clearance, not touching by a pixel, on the screen, on
// paper and in the Word picture.
TEST(ArwFigure, TheWallFiguresNeighbouringTextsKeepClear)
{
    for (const auto& [print, word] : {std::pair {0, 0}, {1, 0}, {1, 1}}) {
        SCOPED_TRACE(word ? "word" : print ? "paper" : "screen");
        Rec r;
        const CPrmMeasure m = Wall();
        m.DrawArwMeasure(&r.dc, print ? CRect(0, 0, 1350, 900) : kWallBox, nullptr, print, word);
        for (const auto& [a, b] : {std::pair {u"支持層深度", u"(上層)"}, {u"l=2.000", u"(丸め 0.5m)"}}) {
            CRect grown = r.Text(a).rect;
            grown.InflateRect(1, 1);
            EXPECT_FALSE(CRect().IntersectRect(grown, r.Text(b).rect))
                << QString::fromUtf16(a).toStdString() << " touches " << QString::fromUtf16(b).toStdString();
        }
    }
}

TEST(ArwFigure, RoundingNoteOnlyForADesignedLength)
{
    CPrmMeasure m = Wall();
    m.arw.neireFlag = 1;
    m.arw.neireL = 12;
    Rec r;
    m.DrawArwMeasure(&r.dc, kWallBox, nullptr, 0, 0);
    EXPECT_TRUE(r.Has(u"l=2.000"));
    for (const QString& t : r.Texts())
        EXPECT_FALSE(t.startsWith(QString::fromUtf16(u"(丸め")));
}

TEST(ArwFigure, TextHeightsAndMarginsOfTheOutputs)
{
    // Print at 254 dpi (10 pixels a millimetre): plots of 135 and 540 mm
    // give 3.5 and 5 mm texts, side margins of a fifth of the box height.
    struct Case
    {
        int height, word, textPx, margin;
    };
    const Case cases[] = {{1500, 0, 35, 300}, {6000, 0, 50, 1200}, {480, 1, 13, 96}};
    for (const Case& c : cases) {
        Rec r(c.word ? 96 : 254, CSize(8000, 8000));
        const CPrmMeasure m = Wall();
        const CRect box(0, 0, 3 * c.height, c.height);
        m.DrawArwMeasure(&r.dc, box, nullptr, 1, c.word);
        const auto [top, bottom] = AxisEnds(r);
        EXPECT_NEAR(top, c.height * 4 / 100, 1) << c.height;
        EXPECT_NEAR(bottom, c.height - c.height * 6 / 100, 1) << c.height;
        EXPECT_NEAR(r.Text(u"支持層深度").rect.Height(), c.textPx, 2) << c.height;
        // The column of depths below the head ends a unit (a hundredth of
        // the plot's height, 90 % of the box's) inside the plot's right
        // edge, clear of the frame.
        EXPECT_NEAR(r.Text(u"(12.000)").start.x, box.right - c.margin - c.height * 90 / 10000.0, 1) << c.height;
    }
}

TEST(ArwFigure, UnscaledFiguresShowTheirFrameOnly)
{
    const CPrmMeasure m; // no design: no adopted length
    using Figure = void (CPrmMeasure::*)(CDC*, CRect, CDataRef*, int, int) const;
    for (Figure f : {&CPrmMeasure::DrawArwMeasure, &CPrmMeasure::DrawArwLoad, &CPrmMeasure::DrawArwLoadSum}) {
        Rec r;
        (m.*f)(&r.dc, kLoadBox, nullptr, 0, 0);
        EXPECT_EQ(r.rec.Count(DCRecord::Rectangle), 2); // background and outline
        EXPECT_EQ(r.rec.Count(DCRecord::Text), 0);
        EXPECT_EQ(r.rec.Count(DCRecord::Polyline), 0);
    }
}

TEST(ArwFigure, SoilLayersAndSprings)
{
    CPrmMeasure m = Wall();
    AddSoil(m, 1.5, 0, 0, 0, 1); // water at its bottom
    AddSoil(m, 4, 1, 1); // semi-liquefiable spring row
    AddSoil(m, 7, 2, 1, 1); // support layer
    AddSoil(m, 40, 2); // deeper than the drawing
    AddSoil(m, 45, 2); // never reached
    Rec r;
    m.DrawArwLoad(&r.dc, kLoadBox, nullptr, 0, 0);
    EXPECT_EQ(r.Text(u"液状化層").textColor, RGB(255, 0, 0));
    EXPECT_EQ(r.Text(u"準液状化層").textColor, RGB(0, 0, 255));
    EXPECT_EQ(r.Text(u"(上層)").textColor, RGB(128, 128, 0));
    // The deep row is cut one text height below the tip and keeps its depth.
    EXPECT_TRUE(r.Has(u"40.000"));
    EXPECT_FALSE(r.Has(u"45.000"));
    const int th = r.Text(u"支持層深度").rect.Height();
    EXPECT_NEAR(r.Text(u"40.000").start.y - r.Text(u"矢板先端").start.y, th, 1);
    // The semi-liquefiable spring: kHL zigzag inside a kH box, the part
    // between them in four dotted olive lines.
    EXPECT_EQ(r.Lines(RGB(128, 128, 0), PS_DOT).size(), 4U);
    // The water row's boundary is dotted blue.
    EXPECT_FALSE(r.Lines(RGB(0, 0, 255), PS_DOT).empty());
    // The load figure names la and lb without values.
    EXPECT_TRUE(r.Has(u"la"));
    EXPECT_TRUE(r.Has(u"lb"));
    EXPECT_FALSE(r.Has(u"la=2.000"));
}

TEST(ArwFigure, LoadColumns)
{
    CPrmMeasure m = Wall();
    AddLoad(m, 0, 0, 0, 0);
    AddLoad(m, 1, 10, 4, 14);
    AddLoad(m, 2, 0, 6, 6); // a gap in the Ps column
    AddLoad(m, 3, 20, 8, 28);
    // At 600 dpi the outline pen (0.3 mm) is wider than the others.
    Rec r(600, CSize(3400, 3200));
    m.DrawArwLoad(&r.dc, kLargeBox, nullptr, 0, 0);
    const DCRecord ps = r.Text(u"漸増荷重");
    const DCRecord pd = r.Text(u"振動土圧");
    const DCRecord p = r.Text(u"荷重合計");
    EXPECT_LT(ps.start.x, pd.start.x);
    EXPECT_LT(pd.start.x, p.start.x);
    // The outline pen is 30 units wide on screen.
    std::vector<DCRecord> outline;
    for (const DCRecord& l : r.rec.OfKind(DCRecord::Polyline))
        if (l.pen.color == RGB(255, 0, 0) && l.pen.width > 1)
            outline.push_back(l);
    ASSERT_FALSE(outline.empty());
    // The Ps column: after the gap at 2 m the line to the 3 m row starts on
    // the column's left edge (the wall line) at 2 m.
    const int left = outline[1].points[1].x; // row 1's line back to the edge
    const int y1 = outline[1].points[1].y;
    const int metre = y1 - outline[0].points[0].y; // from depth 0 to 1 m
    bool fromGap = false;
    for (const DCRecord& l : outline) {
        if (l.points.size() == 2 && l.points[0].x == left && l.points[0].y > y1 && l.points[1].x > left
            && l.points[1].y - l.points[0].y > metre / 2)
            fromGap = true;
    }
    EXPECT_TRUE(fromGap);
}

TEST(ArwFigure, LoadColumnsWithoutLoads)
{
    CPrmMeasure m = Wall();
    AddLoad(m, 1, 0, 0, B);
    AddLoad(m, 2, B, 0, 0);
    Rec r(600, CSize(3400, 3200));
    m.DrawArwLoad(&r.dc, kLargeBox, nullptr, 0, 0);
    for (const char16_t* t : {u"漸増荷重", u"振動土圧", u"荷重合計"})
        EXPECT_TRUE(r.Has(t));
    for (const DCRecord& l : r.rec.OfKind(DCRecord::Polyline))
        EXPECT_FALSE(l.pen.color == RGB(255, 0, 0) && l.pen.width > 1);
    // The three columns are whitened below the passive surface.
    EXPECT_GE(r.rec.Count(DCRecord::FillRegion) + r.rec.Count(DCRecord::Rectangle), 3 + 2);
}

TEST(ArwFigure, TotalLoadFigure)
{
    CPrmMeasure m = Wall();
    AddSoil(m, 4, 0, 1);
    AddSoil(m, 7, 2, 1, 1);
    AddLoad(m, 1, 10, 4, 14);
    AddLoad(m, 3, 20, 8, 28);
    Rec r;
    m.DrawArwLoadSum(&r.dc, kLoadBox, nullptr, 0, 0);
    EXPECT_TRUE(r.Has(u"荷重合計"));
    EXPECT_FALSE(r.Has(u"漸増荷重"));
    // Each layer also shows its depth below the head.
    EXPECT_TRUE(r.Has(u"(7.000)"));
    EXPECT_TRUE(r.Has(u"(10.000)"));
    // The column stands right of the wall, the soil column left of it.
    EXPECT_GT(r.Text(u"荷重合計").start.x, r.Text(u"受働地表").start.x);
}

TEST(ArwFigure, WallOfTheRequiredLengthShowsItsTipOnce)
{
    // Adopted and required lengths both 12 m below the head (tip 9 m below
    // the passive surface); the last layer ends deeper, at 15 m.
    CPrmMeasure m = Wall();
    m.arwRes.values.L = m.arwRes.values.Ldash = 12;
    AddSoil(m, 7, 2, 1, 1);
    AddSoil(m, 15, 0, 1);
    AddLoad(m, 1, 10, 4, 14);
    Rec r;
    m.DrawArwLoadSum(&r.dc, kLoadBox, nullptr, 0, 0);
    const std::vector<QString> t = r.Texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("9.000")), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("(12.000)")), 1);
    // The deeper layer's number, cut to the figure, stands a text height below.
    const int th = r.Text(u"支持層深度").rect.Height();
    EXPECT_GE(std::abs(r.Text(u"15.000").start.y - r.Text(u"9.000").start.y), th - 1);
}

TEST(ArwFigure, EachDepthOfTheLoadSumIsPrintedOnce)
{
    // A wall longer than it must be: adopted 15 m, required 10.997 m below
    // the head. The support layer's boundary lies at the support depth
    // (7 m), and a boundary at the required tip or elsewhere; the last
    // layer ends below the figure.
    struct Case
    {
        const char* name;
        double lastZ;
    };
    for (const Case& c : {Case {"boundary at the required tip", 10.997 - 3}, Case {"boundary elsewhere", 9}}) {
        SCOPED_TRACE(c.name);
        CPrmMeasure m = Wall();
        m.arwRes.values.L = 15;
        m.arwRes.values.Ldash = 10.997;
        AddSoil(m, 7, 2, 1, 1);
        AddSoil(m, c.lastZ, 0, 1);
        AddSoil(m, 18, 0, 1);
        AddLoad(m, 1, 10, 4, 14);
        Rec r;
        m.DrawArwLoadSum(&r.dc, kLoadBox, nullptr, 0, 0);
        std::map<QString, int> seen;
        for (const QString& t : r.Texts())
            ++seen[t];
        for (const auto& [text, n] : seen)
            if (text.contains(u'.')) {
                EXPECT_EQ(n, 1) << text.toStdString();
            }
    }
}

namespace {

CPrmMeasure Curved(double lastZ, double deltaMax, double mMax)
{
    CPrmMeasure m = Wall();
    m.arwRes.values.deltaMax = deltaMax;
    m.arwRes.values.Mmax = mMax;
    CPrmMesArwResList& rows = m.arwRes.buzai.fineResults;
    for (double z : {0.0, lastZ / 2, lastZ}) {
        tagMARW_RESLIST* row = rows.AddNew();
        row->Z = z;
        row->y = deltaMax * (1 - z / lastZ);
        row->M = mMax * z / lastZ;
    }
    return m;
}

} // namespace

TEST(ArwFigure, DisplacementDepthTicksAndGrid)
{
    Rec r;
    const CPrmMeasure m = Curved(13.37, 150.5, 37.2);
    m.DrawArwDisp(&r.dc, CRect(0, 0, 355, 590), nullptr, 0, 0);
    std::vector<QString> labels;
    for (const QString& t : r.Texts())
        if (t.endsWith(QLatin1String(".0")) && !t.startsWith(QLatin1Char('-')) && t != QLatin1String("100.0"))
            labels.push_back(t);
    const std::vector<QString> want {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0", "12.0", "14.0"};
    EXPECT_EQ(labels, want);
    // Value lines at +100 and -100 with their labels, the "0" label alone.
    EXPECT_TRUE(r.Has(u"0"));
    EXPECT_TRUE(r.Has(u"100.0"));
    EXPECT_TRUE(r.Has(u"-100.0"));
    EXPECT_FALSE(r.Has(u"200.0"));
    EXPECT_TRUE(r.Has(u"－変位図－"));
    EXPECT_TRUE(r.Has(u"最大変位 150.5(mm)"));
    // The curve: one red polyline through the three rows.
    const std::vector<DCRecord> curve = r.Lines(RGB(255, 0, 0));
    ASSERT_EQ(curve.size(), 1U);
    EXPECT_EQ(curve[0].points.size(), 3U);
}

TEST(ArwFigure, MomentGridOfASmallMaximum)
{
    Rec r;
    const CPrmMeasure m = Curved(9, -20, -37.2);
    m.DrawArwMoment(&r.dc, CRect(0, 0, 355, 590), nullptr, 0, 0);
    // Step 50 over a maximum of 37.2: only the "0" label; no depth labels.
    std::vector<QString> values;
    for (const QString& t : r.Texts())
        if (t != QString::fromUtf16(u"－曲げモーメント図－") && !t.startsWith(QString::fromUtf16(u"最大")))
            values.push_back(t);
    EXPECT_EQ(values, std::vector<QString> {"0"});
    EXPECT_TRUE(r.Has(u"最大曲げモーメント -37.20(kN·m/m)"));
}

TEST(ArwFigure, NegativeDisplacementDrawsTheGridOfItsMagnitude)
{
    Rec pos, neg;
    Curved(9, 150.5, 1).DrawArwDisp(&pos.dc, CRect(0, 0, 355, 590), nullptr, 0, 0);
    Curved(9, -150.5, 1).DrawArwDisp(&neg.dc, CRect(0, 0, 355, 590), nullptr, 0, 0);
    EXPECT_EQ(pos.Lines(RGB(0, 0, 0)).size(), neg.Lines(RGB(0, 0, 0)).size());
    EXPECT_TRUE(neg.Has(u"最大変位 -150.5(mm)"));
}

TEST(ArwFigure, DisplacementWithoutRows)
{
    Rec r;
    const CPrmMeasure m = Wall();
    m.DrawArwDisp(&r.dc, CRect(0, 0, 355, 590), nullptr, 0, 0);
    // Zero line and plot outline only; titles with an empty maximum.
    EXPECT_EQ(r.Lines(RGB(0, 0, 255)).size(), 1U);
    EXPECT_TRUE(r.Lines(RGB(255, 0, 0)).empty());
    EXPECT_TRUE(r.Has(u"最大変位 (mm)"));
    EXPECT_FALSE(r.Has(u"0.0"));
}

TEST(ArwFigure, WordPicturesKeepThePageLayout)
{
    CPrmMeasure m = Wall();
    AddSoil(m, 4, 0, 1);
    AddSoil(m, 7, 2, 1, 1);
    AddLoad(m, 1, 10, 4, 14);
    AddLoad(m, 3, 20, 8, 28);
    for (int word : {0, 1}) {
        Rec r;
        m.DrawArwLoad(&r.dc, CRect(0, 0, 1350, 900), nullptr, 1, word);
        const int axisX = AxisEnds(r).first == 0 ? 0 : r.Lines(RGB(255, 0, 0), PS_DASHDOT)[0].points[0].x;
        EXPECT_LT(r.Text(u"受働地表").start.x, axisX) << word;
        EXPECT_LT(axisX, r.Text(u"漸増荷重").start.x) << word;
        EXPECT_LT(r.Text(u"漸増荷重").start.x, r.Text(u"振動土圧").start.x) << word;
        EXPECT_LT(r.Text(u"振動土圧").start.x, r.Text(u"荷重合計").start.x) << word;
        // Depths grow downwards on the page in both outputs.
        EXPECT_LT(r.Text(u"受働地表").start.y, r.Text(u"矢板先端").start.y) << word;
        if (word == 1) {
            EXPECT_EQ(r.Text(u"la").escapement, 900);
        }
        // The level names stay inside the box.
        EXPECT_GE(r.Text(u"矢板先端").start.x, 0) << word;
    }
    Rec wall;
    m.DrawArwMeasure(&wall.dc, CRect(0, 0, 1350, 900), nullptr, 1, 1);
    EXPECT_LT(wall.Text(u"受働地表").start.x, wall.Text(u"(12.000)").start.x);
    EXPECT_LT(wall.Text(u"受働地表").start.y, wall.Text(u"矢板先端").start.y);
}

TEST(ArwFigure, EveryFigureLeavesTheContextAsItFoundIt)
{
    CPrmMeasure m = Curved(9, 12, 30);
    AddSoil(m, 4, 1, 1);
    AddSoil(m, 7, 2, 1, 1);
    AddLoad(m, 1, 10, 4, 14);
    using Figure = void (CPrmMeasure::*)(CDC*, CRect, CDataRef*, int, int) const;
    const Figure figures[] = {&CPrmMeasure::DrawArwMeasure, &CPrmMeasure::DrawArwLoad, &CPrmMeasure::DrawArwLoadSum,
        &CPrmMeasure::DrawArwDisp, &CPrmMeasure::DrawArwMoment};
    for (Figure f : figures) {
        for (auto [print, word] : {std::pair {0, 0}, {1, 0}, {1, 1}}) {
            Rec r;
            CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
            r.dc.SelectObject(&pen);
            r.dc.SetTextAlign(TA_BASELINE | TA_RIGHT);
            r.dc.SetTextColor(RGB(4, 5, 6));
            r.dc.SetBkMode(OPAQUE);
            r.dc.IntersectClipRect(0, 0, 700, 700);
            (m.*f)(&r.dc, CRect(10, 10, 600, 600), nullptr, print, word);
            EXPECT_EQ(r.dc.GetMapMode(), MM_TEXT);
            EXPECT_EQ(r.dc.GetCurrentPen(), &pen);
            EXPECT_EQ(r.dc.GetTextAlign(), UINT(TA_BASELINE | TA_RIGHT));
            EXPECT_EQ(r.dc.GetTextColor(), RGB(4, 5, 6));
            EXPECT_EQ(r.dc.GetBkMode(), OPAQUE);
            CRect clip;
            r.dc.GetClipBox(&clip);
            EXPECT_EQ(clip, CRect(0, 0, 700, 700));
            EXPECT_GT(r.rec.Count(DCRecord::Text), 0);
            // Everything drawn is clipped to the figure's box.
            for (const DCRecord& rec : r.rec.records)
                EXPECT_TRUE(rec.clipped && rec.clip.boundingRect() == QRect(10, 10, 590, 590));
        }
    }
}

TEST(ArwFigure, DepthLinesOnTheBoringColumn)
{
    auto point = std::make_unique<CPrmAnapack>(5);
    struct Case
    {
        double top, bottom;
        const char16_t* topText;
        const char16_t* bottomText;
        int lines;
    };
    const Case cases[] = {
        {1.5, 8.0, u"上面 1.50", u"下面 8.00", 2},
        {-0.5, 25.0, u"上面 -0.50", u"下面 25.00", 2},
        {B, 8.0, nullptr, nullptr, 0},
    };
    const CRect box(16, 32, 359, 532);
    for (const Case& c : cases) {
        CPrmMeasure m;
        m.type = 1;
        m.scp.depthUp = c.top;
        m.scp.depthDw = c.bottom;
        tagBORINGDRAWINFO info;
        info.maxN = 50;
        info.depthTop = 0;
        info.depthBottom = 20;
        Rec r;
        m.DrawMeasureDepthLine(&r.dc, box, info, point.get(), 0, 0);
        const std::vector<DCRecord> lines = r.Lines(RGB(255, 0, 0));
        ASSERT_EQ(int(lines.size()), c.lines);
        if (c.lines == 0)
            continue;
        EXPECT_EQ(r.Text(c.topText).textColor, RGB(255, 0, 0));
        EXPECT_NEAR(r.Text(c.bottomText).start.x, box.right, 1);
        // Depth to pixels: the column's 20 m fill the box below its header.
        const int yTop = lines[0].points[0].y;
        const int yBottom = lines[1].points[0].y;
        if (c.top < 0) {
            // Above the column: drawn at depth 0; below it: at its bottom.
            EXPECT_NEAR(yBottom, box.bottom, 2);
            EXPECT_LT(yTop, yBottom);
        } else {
            EXPECT_NEAR(double(yBottom - yTop) / (8.0 - 1.5), double(box.bottom - yBottom) / 12.0, 0.5);
        }
        EXPECT_EQ(r.dc.GetMapMode(), MM_TEXT);
    }
}

TEST(ArwFigure, TheLoadLabelsOfANarrowFigureStandApart)
{
    CPrmMeasure m = Wall();
    AddLoad(m, 0, 0, 0, 0);
    AddLoad(m, 3, 20, 8, 28);
    for (const CRect& box : {kLoadBox, CRect(16, 32, 300, 532)}) {
        Rec r;
        m.DrawArwLoad(&r.dc, box, nullptr, 0, 0);
        std::vector<DCRecord> labels;
        for (const DCRecord& t : r.rec.OfKind(DCRecord::Text))
            for (const char16_t* part : {u"漸増", u"振動", u"荷重", u"土圧", u"合計"})
                if (t.text.startsWith(QString::fromUtf16(part)))
                    labels.push_back(t);
        ASSERT_GE(labels.size(), 3u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(CRect().IntersectRect(labels[i].rect, labels[j].rect))
                    << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
    }
}

// A wall longer than it must be, 16 m for a required 14.76 m, beside a
// layer boundary a quarter metre or less below the required tip, or at the
// pile tip; and a wall as long as it must be whose tip is a boundary: the
// numbers of the tips stand clear of the boundary's in the total load
// figure, and a depth the boundary wrote already is not written again, on
// the screen, on paper and in the Word picture.
TEST(ArwFigure, TheRequiredTipsNumbersStandClearOfANearBoundarysNumbers)
{
    struct Case
    {
        double boundary, required, length;
        const char16_t* tip;
    };
    for (const Case& k : {Case {15.0, 14.76, 16, u"16.000"}, Case {15.1, 14.76, 16, u"16.000"},
             Case {14.8, 14.76, 16, u"16.000"}, Case {16.0, 14.76, 16, u"16.000"}, Case {15.0, 15, 15, u"15.000"}}) {
        for (const auto& [print, word] : {std::pair {0, 0}, {1, 0}, {1, 1}}) {
            SCOPED_TRACE(std::to_string(k.boundary) + " " + std::to_string(k.length)
                + (word         ? " word"
                        : print ? " paper"
                                : " screen"));
            CPrmMeasure m = Wall(0, 0);
            CPrmMesArwResValue& v = m.arwRes.values;
            v.zs = 12;
            v.Ldash = k.required;
            v.L = k.length;
            AddSoil(m, 12, 2, 1, 1);
            AddSoil(m, k.boundary, 0, 1);
            AddSoil(m, 18, 0, 1);
            AddLoad(m, 1, 10, 4, 14);
            Rec r;
            m.DrawArwLoadSum(&r.dc, print ? CRect(0, 0, 1350, 900) : kLoadBox, nullptr, print, word);
            std::vector<DCRecord> numbers;
            for (const DCRecord& t : r.rec.OfKind(DCRecord::Text))
                if (t.text.contains(u'.'))
                    numbers.push_back(t);
            const QString required = QString::number(k.required, 'f', 3);
            const std::vector<QString> texts = r.Texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("(%1)").arg(required)), texts.end());
            // The pile tip's depth and its length below the head, once each.
            const QString tip = QString::fromUtf16(k.tip);
            for (const QString& text : {tip, QStringLiteral("(%1)").arg(tip)})
                EXPECT_EQ(
                    std::count_if(numbers.begin(), numbers.end(), [&](const DCRecord& t) { return t.text == text; }), 1)
                    << text.toStdString();
            for (size_t i = 0; i < numbers.size(); ++i)
                for (size_t j = i + 1; j < numbers.size(); ++j)
                    EXPECT_FALSE(CRect().IntersectRect(numbers[i].rect, numbers[j].rect))
                        << numbers[i].text.toStdString() << " over " << numbers[j].text.toStdString();
        }
    }
}

// The wall figure of a required tip just below the support layer's top and
// the pile tip a few metres lower (15.303, 15.000 and 18.500 m): at the
// figure's text height every depth number, the length beside it and every
// name of a level stand clear of each other, on the screen, on paper and in
// the Word picture.
TEST(ArwFigure, TheWallFiguresDepthLabelsNeverOverlap)
{
    for (const auto& [print, word] : {std::pair {0, 0}, {1, 0}, {1, 1}}) {
        SCOPED_TRACE(word ? "word" : print ? "paper" : "screen");
        CPrmMeasure m = Wall(0, 0);
        CPrmMesArwResValue& v = m.arwRes.values;
        v.zs = 15.0;
        v.Ldash = 15.303;
        v.L = 18.5;
        v.Lmin = 16.5;
        Rec r;
        m.DrawArwMeasure(&r.dc, print ? CRect(0, 0, 1350, 900) : kWallBox, nullptr, print, word);
        for (const char16_t* text : {u"15.303", u"15.000", u"18.500", u"(18.500)", u"支持層深度", u"矢板先端"})
            EXPECT_TRUE(r.Has(text)) << QString::fromUtf16(text).toStdString();
        // The numbers with the lengths beside them, and the names on the left.
        std::vector<DCRecord> labels;
        for (const DCRecord& t : r.rec.OfKind(DCRecord::Text))
            if (t.text.contains(u'.') && !t.text.contains(u'=') && !t.text.contains(u"丸め")
                || t.text == QStringLiteral("支持層深度") || t.text == QStringLiteral("(上層)")
                || t.text == QStringLiteral("矢板先端"))
                labels.push_back(t);
        ASSERT_GE(labels.size(), 9u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(CRect().IntersectRect(labels[i].rect, labels[j].rect))
                    << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
    }
}
