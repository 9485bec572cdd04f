// The ponding results' figures without a window: the Pr figure plots the
// greatest deterrent force of each level, the figure keeps its proportions
// on a printer-sized rectangle, and each part goes to its own context.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Rect.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TansuiGraph.h"

#include <QImage>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

// Rising levels 1, 2, 3 m with Fs 1.5, 1.3, 1.1 and Pr 10, 20, 30.
void TansuiGraphData(arn::CTansuiData& data)
{
    const double wl[] = {1, 2, 3}, fs[] = {1.5, 1.3, 1.1}, pr[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        arn::CTansui* t = data.GetArrayUp().AddNew();
        t->m_WL = wl[i];
        t->m_RD = {fs[i], -9e32};
        t->m_Pr = {pr[i], -9e32};
    }
}

// What one part draws on a rectangle of the size.
CDCRecorder TansuiGraphDraw(const arn::CTansuiData& data, arn::TansuiGraphPart part, const CSize& size)
{
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 96, 96, size);
    arn::DrawTansuiPart(dc, CRect(0, 0, size.cx, size.cy), data, part);
    dc.Detach();
    return recorder;
}

// The rising phase's line (blue).
std::vector<CPoint> TansuiGraphRising(const CDCRecorder& recorder)
{
    for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline))
        if (r.pen.color == RGB(0, 0, 255) && r.points.size() == 3)
            return r.points;
    return {};
}

bool TansuiGraphHasText(const CDCRecorder& recorder, const QString& text)
{
    for (const DCRecord& r : recorder.OfKind(DCRecord::Text))
        if (r.text.contains(text))
            return true;
    return false;
}

} // namespace

TEST(TansuiGraph, ThePrFigurePlotsTheForceOfEachLevel)
{
    arn::CTansuiData data;
    TansuiGraphData(data);
    const CDCRecorder pr = TansuiGraphDraw(data, arn::TansuiGraphPart::Pr, CSize(430, 330));
    const std::vector<CPoint> line = TansuiGraphRising(pr);
    ASSERT_EQ(line.size(), 3u);
    // Higher levels higher, larger forces to the right, evenly: Pr rises by
    // 10 per metre of level.
    EXPECT_GT(line[0].y, line[2].y);
    EXPECT_LT(line[0].x, line[1].x);
    EXPECT_NEAR(line[1].x - line[0].x, line[2].x - line[1].x, 1);
    EXPECT_TRUE(TansuiGraphHasText(pr, QStringLiteral("最大必要抑止力 Pr")));
    // The planned factors belong to the Fs figure only.
    for (const DCRecord& r : pr.OfKind(DCRecord::Polyline))
        EXPECT_NE(r.pen.color, RGB(0, 128, 0));
    const CDCRecorder fs = TansuiGraphDraw(data, arn::TansuiGraphPart::Fs, CSize(430, 330));
    const std::vector<CPoint> fsLine = TansuiGraphRising(fs);
    ASSERT_EQ(fsLine.size(), 3u);
    EXPECT_GT(fsLine[0].x, fsLine[2].x); // Fs falls as the water rises
    EXPECT_TRUE(TansuiGraphHasText(fs, QStringLiteral("最小安全率 Fs")));
}

TEST(TansuiGraph, APrinterSizedFrameKeepsTheFiguresProportions)
{
    arn::CTansuiData data;
    TansuiGraphData(data);
    const CDCRecorder onScreen = TansuiGraphDraw(data, arn::TansuiGraphPart::Fs, CSize(430, 330));
    const std::vector<CPoint> screen = TansuiGraphRising(onScreen);
    const CDCRecorder paper = TansuiGraphDraw(data, arn::TansuiGraphPart::Fs, CSize(1720, 1320));
    const std::vector<CPoint> printed = TansuiGraphRising(paper);
    ASSERT_EQ(screen.size(), 3u);
    ASSERT_EQ(printed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(printed[i].x, 4 * screen[i].x, 4) << i;
        EXPECT_NEAR(printed[i].y, 4 * screen[i].y, 4) << i;
    }
    // The text grows with the figure.
    const auto small = onScreen.OfKind(DCRecord::Text);
    const auto large = paper.OfKind(DCRecord::Text);
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(large.empty());
    EXPECT_NEAR(large.front().font.pixelSize(), 4 * small.front().font.pixelSize(), 4);
}

TEST(TansuiGraph, EachPartGoesToItsOwnContext)
{
    arn::CTansuiData data;
    TansuiGraphData(data);
    CDCRecorder legend;
    CDC dc;
    dc.AttachRecorder(&legend, 96, 96, CSize(400, 60));
    arn::DrawTansuiGraph(
        data, nullptr, CRect(0, 0, 400, 300), nullptr, CRect(0, 0, 400, 300), &dc, CRect(0, 0, 400, 60), 1);
    dc.Detach();
    EXPECT_TRUE(TansuiGraphHasText(legend, QStringLiteral("上昇時")));
    EXPECT_TRUE(TansuiGraphHasText(legend, QStringLiteral("下降時")));
    EXPECT_TRUE(TansuiGraphHasText(legend, QStringLiteral("計画安全率")));
    EXPECT_FALSE(TansuiGraphHasText(legend, QStringLiteral("破線：地震時"))); // no seismic state calculated
    EXPECT_TRUE(TansuiGraphRising(legend).empty());
}

// On paper (a 1200 dpi device, the frames of the printed page): the legend
// under the figures reads at the size of the figures' texts, not a few
// device pixels high, and the lowest level's number stays clear of the
// first value number under the axis.
TEST(TansuiGraph, OnPaperTheLegendReadsAndTheAxisNumbersStandApart)
{
    arn::CTansuiData data;
    TansuiGraphData(data);
    constexpr int dpi = 1200;
    const auto mm = [](double v) { return int(v * dpi / 25.4); };
    const auto draw = [&](arn::TansuiGraphPart part, double w, double h) {
        CDCRecorder recorder;
        CDC dc;
        dc.AttachRecorder(&recorder, dpi, dpi, CSize(mm(w), mm(h)));
        arn::DrawTansuiPart(dc, CRect(0, 0, mm(w), mm(h)), data, part);
        dc.Detach();
        return recorder.OfKind(DCRecord::Text);
    };
    const std::vector<DCRecord> legend = draw(arn::TansuiGraphPart::Legend, 175, 16);
    ASSERT_FALSE(legend.empty());
    for (const DCRecord& t : legend)
        EXPECT_GE(t.rect.Height(), mm(2)) << t.text.toStdString();
    for (arn::TansuiGraphPart part : {arn::TansuiGraphPart::Fs, arn::TansuiGraphPart::Pr}) {
        const std::vector<DCRecord> texts = draw(part, 175, 98);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(CRect().IntersectRect(texts[i].rect, texts[j].rect))
                    << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
        // The level axis's title stands clear of the numbers, the highest
        // level's among them: a millimetre of paper at least between them.
        const auto title = std::find_if(
            texts.begin(), texts.end(), [](const DCRecord& t) { return t.text == QStringLiteral("湛水標高 WL(m)"); });
        ASSERT_NE(title, texts.end());
        for (const DCRecord& t : texts) {
            if (&t == &*title)
                continue;
            CRect wider = title->rect;
            wider.InflateRect(mm(1), mm(1));
            EXPECT_FALSE(CRect().IntersectRect(wider, t.rect)) << t.text.toStdString();
        }
    }
}

// Both states calculated, the falling phase through the rising phase's
// values (levels 1, 2, 3 m down again): the two phases' curves coincide.
void TansuiGraphCoinciding(arn::CTansuiData& data)
{
    data.m_nQuake = 1;
    const double wl[] = {1, 2, 3}, fs[] = {1.5, 1.3, 1.1}, fsq[] = {1.1, 0.95, 0.8};
    for (int i = 0; i < 3; ++i)
        for (int phase = 0; phase < 2; ++phase) {
            const int k = phase ? 2 - i : i;
            arn::CTansui* t = (phase ? data.GetArrayDown() : data.GetArrayUp()).AddNew();
            t->m_WL = wl[k];
            t->m_RD = {fs[k], fsq[k]};
            t->m_Pr = {10.0 * (k + 1), 20.0 * (k + 1)};
        }
}

// The pixels of a colour on the Fs figure drawn on an image.
int TansuiGraphPixels(const arn::CTansuiData& data, QRgb colour)
{
    QImage image(430, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image, 96, 96);
    arn::DrawTansuiPart(dc, CRect(0, 0, 430, 330), data, arn::TansuiGraphPart::Fs);
    dc.Detach();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Every curve has its entry, and a rising curve that the falling one goes
// over still shows: the falling curve is narrower and has marks of its own.
TEST(TansuiGraph, EveryCurveIsNamedAndCoincidingPhasesBothShow)
{
    arn::CTansuiData data;
    TansuiGraphCoinciding(data);
    const CDCRecorder legend = TansuiGraphDraw(data, arn::TansuiGraphPart::Legend, CSize(700, 60));
    std::set<QString> texts;
    for (const DCRecord& r : legend.OfKind(DCRecord::Text))
        texts.insert(r.text);
    EXPECT_EQ(texts,
        (std::set<QString> {QStringLiteral("上昇時(常時)"), QStringLiteral("下降時(常時)"),
            QStringLiteral("計画安全率(常時)"), QStringLiteral("上昇時(地震時)"), QStringLiteral("下降時(地震時)"),
            QStringLiteral("計画安全率(地震時)")}));
    // Each entry's sample is drawn in its curve's colour just left of its
    // name, the normal state's row above the seismic one.
    const auto sampleColour = [&](const QString& text) {
        const auto all = legend.OfKind(DCRecord::Text);
        const auto t = std::find_if(all.begin(), all.end(), [&](const DCRecord& r) { return r.text == text; });
        COLORREF colour = RGB(1, 2, 3);
        if (t == all.end())
            return colour;
        int nearest = 1 << 30;
        for (const DCRecord& line : legend.OfKind(DCRecord::Polyline)) {
            const CPoint& end = line.points.back();
            const int gap = t->start.x - end.x;
            if (gap >= 0 && gap < nearest && std::abs(end.y - t->start.y) < 12) {
                nearest = gap;
                colour = line.pen.color;
            }
        }
        return colour;
    };
    EXPECT_EQ(sampleColour(QStringLiteral("上昇時(地震時)")), RGB(0, 0, 255));
    EXPECT_EQ(sampleColour(QStringLiteral("下降時(地震時)")), RGB(255, 0, 0));
    EXPECT_EQ(sampleColour(QStringLiteral("計画安全率(地震時)")), RGB(0, 128, 0));
    EXPECT_EQ(sampleColour(QStringLiteral("下降時(常時)")), RGB(255, 0, 0));
    // The rising curves under the falling ones: a good part of their blue
    // stays in sight, over a third of what they show drawn alone.
    arn::CTansuiData alone;
    TansuiGraphCoinciding(alone);
    alone.GetArrayDown().RemoveAll();
    const int blue = TansuiGraphPixels(data, qRgb(0, 0, 255)), blueAlone = TansuiGraphPixels(alone, qRgb(0, 0, 255));
    ASSERT_GT(blueAlone, 0);
    EXPECT_GT(blue, blueAlone / 3) << blue << " of " << blueAlone;
    EXPECT_GT(TansuiGraphPixels(data, qRgb(255, 0, 0)), 0);
}

TEST(TansuiStepLookup, APrintedLevelFindsItsStepInItsPhase)
{
    arn::CTansuiData data;
    for (double wl : {4.0, 6.0})
        data.GetArrayUp().AddNew()->m_WL = wl;
    const double down[2][2] = {{6.0, 5.5}, {4.0, 4.8}};
    for (const auto& d : down) {
        arn::CTansui* t = data.GetArrayDown().AddNew();
        t->m_WL = d[0];
        t->m_zanWL = d[1];
    }
    struct Case
    {
        bool down;
        double wl, zan;
        int step;
    };
    const Case cases[] = {
        {false, 6.0, -9e32, 1},
        {false, 5.0, -9e32, -1},
        {false, -9e32, -9e32, -1},
        {true, 4.0, 4.8, 1},
        {true, 4.0, 5.0, -1}, // the level of another residual state
        {true, 6.0, -9e32, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.GetWLTansuiIndex(c.down, c.wl, c.zan), c.step) << c.down << " " << c.wl << " " << c.zan;
}
