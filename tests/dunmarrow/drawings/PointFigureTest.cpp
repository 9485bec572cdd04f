// The FL distribution, the combined figure and the analysis model figure of
// an analysis point.
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "model/reference/DataRefRoadH24.h"
#include "model/settings/SystemConfig.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

using pointfixture::MakePoint;

namespace {

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

// Fills in the N scale and the depth range in metres. Widths such as wDepth, wFL and wN10 are
// usable after SetDrawInfo has been called with the result.
tagBORINGDRAWINFO Window(int top, int bottom)
{
    tagBORINGDRAWINFO info;
    info.maxN = 50;
    info.depthTop = top;
    info.depthBottom = bottom;
    return info;
}

// Resizes the slot's results to the number of values, then writes FL in order, so the first value
// belongs to the first test depth. BLANK_DOUBLE marks a depth without a result.
void SetFL(CPrmAnapack& p, int slot, std::initializer_list<double> values)
{
    CPrmLiquid* liquid = p.pLiquid(slot);
    liquid->SetSize(int(values.size()));
    int i = 0;
    for (double v : values)
        liquid->GetAt(i++)->FL = v;
}

// Keeps the order in which the texts were drawn.
std::vector<QString> Texts(const CDCRecorder& rec)
{
    std::vector<QString> out;
    for (const DCRecord& r : rec.OfKind(DCRecord::Text))
        out.push_back(r.text);
    return out;
}

// Compares whole strings, so leading blanks count and a longer label that contains the text is no
// match.
bool Has(const std::vector<QString>& texts, const QString& t)
{
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(FLDistribution, ValuesAboveTheAxisEndAreClippedWithAnArrow)
{
    auto p = MakePoint(1, 1, {{20, 18, 19, 9}}, {{1, 10}, {2, 10}, {3, 10}});
    // One value beyond the axis end at 3, one exactly on it and one well inside.
    SetFL(*p, 0, {3.5, 3.0, 0.5});
    CDCRecorder rec;
    CDC dc;
    // At 2540 dots per inch a hundredth of a millimetre is one pixel, so logical widths can be
    // compared with recorded ones directly.
    dc.AttachRecorder(&rec, 2540, 2540, CSize(10000, 20000));
    dc.SetMapMode(MM_HIMETRIC);
    // The bottom is negative because y grows upward in this mapping mode.
    const CRect rc(0, 0, 10000, -20000);
    tagBORINGDRAWINFO info = Window(0, 10);
    ASSERT_TRUE(p->Plan().SetDrawInfo(rc, info, 0, 0));
    p->Plan().DrawFLdata(&dc, rc, info, RGB(32, 64, 204), p->pLiquid(0), 1, 0);

    ASSERT_EQ(rec.Count(DCRecord::Rectangle), 3);
    // FL 0 lies at half of wDepth and a unit of FL takes wFL, so this is the position of FL 3.
    const int xEnd = info.wDepth / 2 + 3 * info.wFL;
    const auto marks = rec.OfKind(DCRecord::Rectangle);
    EXPECT_EQ(marks[0].rect.CenterPoint().x, xEnd);
    EXPECT_EQ(marks[1].rect.CenterPoint().x, xEnd) << "FL 3 stands on the axis end too";
    // The data are drawn in the blue passed above, which leaves red to the arrow.
    std::vector<DCRecord> red;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
        if (r.pen.color == RGB(255, 0, 0))
            red.push_back(r);
    ASSERT_EQ(red.size(), 2u) << "one half arrow, for FL 3.5 only";
    const int y1 = marks[0].rect.CenterPoint().y;
    // The shaft begins 0.3 units before the axis end, at FL 2.7, and runs level with the mark up
    // to the end.
    EXPECT_EQ(red[0].points.front(), CPoint(xEnd - int(0.3 * info.wFL), y1));
    EXPECT_EQ(red[0].points.back(), CPoint(xEnd, y1));
}

TEST(FLDistribution, LegendsOfTheTypesAndTypesWithoutFL)
{
    const struct
    {
        int type;
        std::vector<const char16_t*> labels;
    } cases[] = {{0, {u"タイプⅠ", u"タイプⅡ"}}, {1, {u"レベル 1", u"レベル 2"}},
        {5, {u"レベル1", u"レベル2(Ⅰ)", u"レベル2(Ⅱ)"}}};
    for (const auto& c : cases) {
        // The point has been given no results here, and the legend then lists the levels of its
        // type.
        CPrmAnapack p(c.type);
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(300, 600));
        p.DrawFL(&dc, CRect(0, 0, 300, 600), Window(0, 20), c.type, 0, 0);
        const auto texts = Texts(rec);
        EXPECT_TRUE(Has(texts, Q(u"FL分布"))) << c.type;
        for (const char16_t* label : c.labels)
            EXPECT_TRUE(Has(texts, Q(label))) << c.type;
        // The plain name without a bracket or a blank must not appear: type 1 writes a blank
        // before the digit, and type 5 adds the bracketed kind.
        EXPECT_FALSE(Has(texts, Q(u"レベル2"))) << c.type;
    }

    // The point is built as type 1 but drawn as type 12, so the argument decides. Both calls share
    // the recorder, which works because the first must leave it empty.
    CPrmAnapack p(1);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(600, 600));
    p.DrawFL(&dc, CRect(0, 0, 300, 600), Window(0, 20), 12, 0, 0);
    EXPECT_TRUE(rec.records.empty());
    p.DrawLiquidBoring(&dc, CRect(0, 40, 300, 600), CRect(300, 40, 600, 600), Window(0, 20), 12, 0, 1, 0, 0);
    const auto texts = Texts(rec);
    EXPECT_FALSE(Has(texts, Q(u"FL分布"))) << "type 12 draws no FL part";
    EXPECT_TRUE(Has(texts, Q(u"解析地点 ： "))) << "but the boring log and title";
}

// A judged point's legend names the levels it was judged at, not a level
// of its standard that was not chosen.
TEST(FLDistribution, TheLegendNamesTheJudgedLevelsOnly)
{
    auto p = MakePoint(8, 1, {{20, 18, 19, 9}}, {{1, 10}, {2, 10}, {3, 10}});
    // The three slots are emptied first and two are filled again. Slot 2 stays without results,
    // and its label レベル2(Ⅰ) must be missing from the legend.
    for (int slot : {0, 2, 3})
        p->pLiquid(slot)->SetSize(0);
    SetFL(*p, 0, {0.8, 1.2, 1.5});
    SetFL(*p, 3, {0.6, 0.9, 1.1});
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96, CSize(300, 600));
    p->DrawFL(&dc, CRect(0, 0, 300, 600), Window(0, 20), 8, 0, 0);
    const auto texts = Texts(rec);
    EXPECT_TRUE(Has(texts, Q(u"レベル1")));
    EXPECT_TRUE(Has(texts, Q(u"レベル2(Ⅱ)")));
    EXPECT_FALSE(Has(texts, Q(u"レベル2(Ⅰ)")));
}

// The combined figure of a small point rendered on an image: pixels at the
// positions the layout gives.
TEST(CombinedFigure, RendersTheLayoutOnAnImage)
{
    // The adjustment is a shared setting that affects the figure fonts, so a test that depends on
    // it sets it itself.
    SystemConfig::SetAdjustDraw(350);
    auto p = MakePoint(1, 3, {{4, 18, 19, 9, 0}, {20, 18, 19, 9, 1}}, {{2, 8}, {5, 20}, {8, 30}});
    p->SetName(CString(u"No.1"));
    // The first test depth, 2 m, has no FL in either slot.
    SetFL(*p, 0, {BLANK_DOUBLE, 0.8, 1.6});
    SetFL(*p, 1, {BLANK_DOUBLE, 0.5, 1.2});

    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image, 96, 96));
    const CRect rcBoring(0, 40, 400, 800);
    const CRect rcFL(400, 40, 600, 800);
    p->DrawLiquidBoring(&dc, rcBoring, rcFL, Window(0, 10), 1, 0, 1, 0, 0);

    // The layouts as the drawing computes them, back in pixels.
    dc.SetMapMode(MM_HIMETRIC);
    CRect lb = rcBoring;
    CRect lf = rcFL;
    // Converted after the change to hundredths of a millimetre, so the rectangles have y growing
    // upward, as SetDrawInfo is given them in this mode.
    dc.DPtoLP(&lb);
    dc.DPtoLP(&lf);
    // The boring log and the FL part need an info of their own, since SetDrawInfo writes the
    // widths of its layout into it.
    tagBORINGDRAWINFO bi = Window(0, 10);
    tagBORINGDRAWINFO fi = Window(0, 10);
    ASSERT_TRUE(p->Inspet().SetDrawInfo(lb, bi, 0, 0));
    ASSERT_TRUE(p->Plan().SetDrawInfo(lf, fi, 0, 0));
    auto toPixel = [&](int x, int y) {
        CPoint pt(x, y);
        dc.LPtoDP(&pt);
        return pt;
    };
    // The FL = 1 line is red, halfway between the header and the bottom.
    const CPoint fl1 = toPixel(lf.left + fi.wDepth / 2 + fi.wFL, fi.DepthY(lf, 6.5));
    // The sample at 6.5 m lies between the test depths 5 m and 8 m, clear of the marks there. FL 1
    // is one wFL to the right of the zero at half of wDepth.
    EXPECT_EQ(QColor(image.pixel(fl1.x, fl1.y)), QColor(255, 0, 0));
    // An N dot (5 m, N 20) is filled black.
    const int xN = lb.left + bi.wLeft + bi.wN10 / 2 + int(20 * bi.wN10 * 5 / 50.0 + 1e-13);
    // N 20 on a scale of 50 lies 20 * 5 / 50 = 2 widths of wN10 past the zero line. The tiny
    // addend keeps a product just under a whole number from being cut to the one below.
    const CPoint dot = toPixel(xN, bi.DepthY(lb, 5));
    EXPECT_EQ(QColor(image.pixel(dot.x, dot.y)), QColor(0, 0, 0));
    // The background colour of the screen figure inside the frame, in the
    // N area between the grid lines.
    const CPoint back = toPixel(lb.left + bi.wLeft + bi.wN10 / 4, bi.DepthY(lb, 1.5));
    EXPECT_EQ(QColor(image.pixel(back.x, back.y)), QColor(255, 255, 207));
    const CPoint flBack = toPixel(lf.left + fi.wDepth / 4, fi.DepthY(lf, 1.5));
    EXPECT_EQ(QColor(image.pixel(flBack.x, flBack.y)), QColor(255, 255, 207));
    // Above the frames the image stays as it was (apart from the title).
    EXPECT_EQ(QColor(image.pixel(590, 5)), QColor(255, 255, 255));
    dc.Detach();
}

TEST(ModelFigure, FontHeightsTitlesAndTexts)
{
    // With both flags off the height is held within a range around the adjustment: 350 * 1.5 = 525
    // at the top and 350 / 1.5 = 233 at the bottom, the fraction dropped.
    EXPECT_EQ(ModelFontHeight(26458, 0, 0, 350), 525);
    EXPECT_EQ(ModelFontHeight(3600, 0, 0, 350), 233);
    // With the first flag on, the result goes below that range and fits the figure size: 60 is
    // 3600 / 60, and with the second flag 50 is 3600 / 72.
    EXPECT_EQ(ModelFontHeight(3600, 1, 0, 350), 60);
    EXPECT_EQ(ModelFontHeight(3600, 1, 1, 350), 50);

    SystemConfig::SetAdjustDraw(350);
    CDataRefRoadH24 ref;
    const struct
    {
        int model;
        const char16_t* title;
        const char16_t* boring;
    } cases[] = {{0, u"判定時の地形モデル ： 調査時と同じ", u"調査BV"},
        {1, u"判定時の地形モデル ： 地盤高加算", u"代用BV"}, {2, u"判定時の地形モデル ： 地盤高控除", u"代用BV"}};
    for (const auto& c : cases) {
        auto p = MakePoint(5, 2, {{20, 18, 19, 9}}, {{1, 10}});
        p->SetModel(c.model);
        // The height change and the top load are both left blank while the load is switched on, so
        // the figure has to write 未設定 where a number would stand.
        p->SetDelH(BLANK_DOUBLE);
        p->bTopLoad() = 1;
        p->SetTopLoad(BLANK_DOUBLE);
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(600, 500));
        p->DrawModel(&dc, CRect(0, 40, 600, 500), 5, &ref, 0, 0);
        const auto texts = Texts(rec);
        EXPECT_TRUE(Has(texts, Q(c.title))) << c.model;
        EXPECT_TRUE(Has(texts, Q(c.boring))) << c.model;
        EXPECT_TRUE(Has(texts, Q(u"上載荷重:未設定")));
        EXPECT_TRUE(Has(texts, Q(u" 水位 10m以内"))) << "type 5 has the water band";
        // The load's label contains the same word, but whole strings are compared, so this finds
        // the cut depth alone.
        EXPECT_EQ(Has(texts, Q(u"未設定")), c.model == 2) << "a blank cut depth";
        EXPECT_EQ(Has(texts, Q(u" σv, σ'v (=σ'vb)")), c.model == 0);
        EXPECT_TRUE(Has(texts, Q(u" PL算出深度 20.0mまで")));
        EXPECT_EQ(dc.GetMapMode(), MM_TEXT) << "the mapping mode is restored";
    }

    // The building standards and a point judged beyond the water band draw
    // no water band.
    for (const int type : {3, 9, 5}) {
        auto p = MakePoint(type, 2, {{20, 18, 19, 9}}, {{1, 10}});
        // Type 5 draws the water band in the cases above; this flag is what takes it away here.
        p->bOverJudge() = type == 5;
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(600, 500));
        // No reference data are passed, and the figure must still be drawn with its depth label.
        p->DrawModel(&dc, CRect(0, 40, 600, 500), type, nullptr, 0, 0);
        const auto texts = Texts(rec);
        EXPECT_FALSE(Has(texts, Q(u" 水位 10m以内"))) << type;
        EXPECT_TRUE(Has(texts, Q(u" 深度 未設定"))) << "a blank judgement depth is not printed as a number";
    }
}

TEST(ModelFigure, InspectSurfaceMovesOnlyTheJudgementBands)
{
    SystemConfig::SetAdjustDraw(350);
    for (const int inspect : {0, 1}) {
        // Model 1 adds fill, which sets the surveyed surface apart from the ground level at
        // judgement. Without that difference the two settings could not be told apart.
        auto p = MakePoint(1, 2, {{20, 18, 19, 9}}, {{1, 10}});
        p->SetModel(1);
        p->bInspectSurface() = inspect;
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(600, 500));
        p->DrawModel(&dc, CRect(0, 40, 600, 500), 1, nullptr, 0, 0);
        // Arrows are told apart by pen colour. The result is the y where the first polyline of
        // that colour starts, or -1 if there is none.
        auto firstStart = [&](COLORREF colour) {
            for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
                if (r.pen.color == colour)
                    return r.points.front().y;
            return -1;
        };
        const int judge = firstStart(RGB(0, 0, 255));
        const int pl = firstStart(RGB(240, 120, 40));
        const int rd = firstStart(RGB(255, 0, 255));
        const int sigma = firstStart(RGB(255, 100, 200));
        // This check also covers the other arrows: each is compared with rd directly or through
        // another one, so a missing arrow with -1 cannot pass.
        ASSERT_GT(rd, 0);
        EXPECT_EQ(rd, sigma) << "stress and rd arrows start at the fill level";
        EXPECT_EQ(pl, judge);
        if (inspect)
            EXPECT_GT(judge, rd) << "from the surveyed surface, below the fill level";
        else
            EXPECT_EQ(judge, rd);
    }
}

TEST(ModelFigure, DisplayFlagsAreSavedOnce)
{
    CPrmAnapack p(1);
    // Start values opposite to those passed to DispFlagSet, so each flag has to change and come
    // back. DispFlagSet keeps the old values before it overwrites them, and DispFlagRestore puts
    // them back.
    p.bDispSoil() = 0;
    p.bDispN() = 0;
    p.bDispTest() = 1;
    p.DispFlagSet(1, 1, 0);
    EXPECT_EQ(p.bDispSoil(), 1);
    EXPECT_EQ(p.bDispTest(), 0);
    p.DispFlagRestore();
    EXPECT_EQ(p.bDispSoil(), 0);
    EXPECT_EQ(p.bDispN(), 0);
    EXPECT_EQ(p.bDispTest(), 1);
}

} // namespace

// The labels of the model figure stand clear of each other and inside the
// figure at the judgement dialog's size and at a small one; the title above
// the frame is no wider than it. The figure font of the screen is clamped to
// a range of the draw adjustment, so a small figure would keep texts too
// large for the room between its arrows.
TEST(ModelFigure, LabelsStandApartInsideTheFigure)
{
    SystemConfig::SetAdjustDraw(350);
    CDataRefRoadH24 ref;
    // Covers the three ground models, with the top load drawn for fill and cut, and a building
    // standard type, which has no water band.
    const struct
    {
        int type, model;
        bool topLoad;
    } points[] = {{0, 0, false}, {0, 1, true}, {0, 2, true}, {3, 0, false}};
    const CSize sizes[] = {{307, 404}, {160, 210}};
    for (const CSize size : sizes) {
        for (const auto& c : points) {
            SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy << " type " << c.type << " model " << c.model);
            auto p = MakePoint(c.type, 2, {{20, 18, 19, 9}}, {{1, 10}});
            p->SetModel(c.model);
            p->SetDelH(1.5);
            p->bTopLoad() = c.topLoad ? 1 : 0;
            p->SetTopLoad(10);
            CDCRecorder rec;
            CDC dc;
            // The context is 40 pixels higher than the figure, which leaves the room above the
            // frame for the title.
            dc.AttachRecorder(&rec, 96, 96, CSize(size.cx, size.cy + 40));
            const CRect figure(0, 40, size.cx, size.cy + 40);
            p->DrawModel(&dc, figure, c.type, &ref, 0, 0);
            const std::vector<DCRecord> texts = rec.OfKind(DCRecord::Text);
            // Guards the loops below, which would pass without checking anything if no text were
            // recorded.
            ASSERT_GE(texts.size(), 10u);
            for (size_t i = 0; i < texts.size(); ++i) {
                const DCRecord& a = texts[i];
                const QString name = a.text;
                // The title is the one text that belongs above the frame. It must keep within the
                // frame's width and end at or above its top edge.
                if (name.startsWith(QStringLiteral("判定時の地形モデル"))) {
                    EXPECT_GE(a.rect.left, figure.left) << name.toStdString();
                    EXPECT_LE(a.rect.right, figure.right) << name.toStdString();
                    EXPECT_LE(a.rect.bottom, figure.top) << name.toStdString();
                    EXPECT_GE(a.rect.top, 0) << name.toStdString();
                } else {
                    // A rectangle lies inside the figure exactly when cutting it with the figure
                    // leaves it unchanged.
                    CRect inside;
                    inside.IntersectRect(a.rect, figure);
                    EXPECT_EQ(inside, a.rect) << name.toStdString() << " leaves the figure";
                }
                // Starting at i + 1 compares each pair once, the title included. Rectangles that
                // merely touch at an edge do not intersect, so labels may stand directly side by
                // side.
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(a.rect, texts[j].rect))
                        << name.toStdString() << " / " << texts[j].text.toStdString();
                }
            }
        }
    }
}
