// The seepage graphs: the rainfall bars and safety factors over the output
// times, and the unsaturated characteristics, as primitives. With
// VELKO_GRAB_DIR set they are also drawn on pictures.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/arnplan/seepage/SauseGraph.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// Three hours of rain between dry times, each with its safety factors.
void SauseGraphDriver(CSauseDriver& d)
{
    // The rain values 10, 20 and 5 are the ones above zero, so three bars are expected. The last
    // interval lasts two hours, so the times are not evenly spaced.
    const double times[] = {0, 1, 2, 3, 4, 6};
    const double rain[] = {0, 10, 20, 0, 5, 0};
    for (int i = 0; i < 6; ++i) {
        CSauseRainData* s = d.m_steps.AddNew();
        s->m_time = times[i];
        s->m_rain = rain[i];
        CSauseResultSuii* r = d.m_results.AddNew();
        // Both factors fall steadily, from 1.4 and 1.1 at the first time to 1.15 and 0.9 at the
        // sixth.
        r->m_fs = {1.4 - 0.05 * i, 1.1 - 0.04 * i};
    }
    d.m_nSelect = 2;
}

void SauseGraphGrab(const CRect& frame, const std::function<void(CDC*)>& draw, const char* name)
{
    // Without the variable nothing is drawn or written, so the checks of the tests do not depend
    // on pictures.
    const QByteArray dir = qgetenv("VELKO_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QImage image(frame.right + 10, frame.bottom + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    draw(&dc);
    // The image is released before saving, so that drawing on it has ended.
    dc.Detach();
    image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

} // namespace

TEST(SauseGraph, RainBarsSafetyFactorsAndTheSelectedTime)
{
    CSauseDriver d;
    SauseGraphDriver(d);
    const CRect frame(0, 0, 600, 400);
    const COLORREF barColour = RGB(120, 170, 230);
    // Draws into a recorder instead of an image, so the test can count and measure the primitives
    // by kind and colour.
    auto record = [&](int mode, int disp2, CDCRecorder& rec) {
        CRainGraph g;
        g.SetMode(mode);
        g.m_bDisp2 = disp2;
        g.SetData(&d, frame);
        CDC dc;
        dc.AttachRecorder(&rec);
        g.Draw(&dc);
    };
    CDCRecorder rain, both;
    record(0, 0, rain);
    record(1, 1, both);
    int bars = 0;
    std::vector<CRect> barRects;
    // A bar may be recorded as any of these three kinds; its brush colour tells it from the rest
    // of the graph.
    for (const DCRecord& r : rain.records)
        if ((r.kind == DCRecord::Rectangle || r.kind == DCRecord::FillRegion || r.kind == DCRecord::Polygon)
            && r.brush.color == barColour) {
            ++bars;
            barRects.push_back(r.rect);
        }
    // One bar for each interval with rain, the 20 mm/h one twice the 10 mm/h one.
    ASSERT_EQ(bars, 3);
    // The bars are taken in the order they were drawn, 10 before 20 mm/h, which the next check
    // confirms from left to right. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(double(barRects[1].Height()) / barRects[0].Height(), 2.0, 0.05);
    EXPECT_LT(barRects[0].left, barRects[1].left);
    auto linesOf = [](const CDCRecorder& rec, COLORREF c) {
        int n = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            n += r.pen.color == c;
        return n;
    };
    EXPECT_EQ(linesOf(rain, RGB(0, 0, 200)), 0); // no safety factors in mode 0
    EXPECT_GT(linesOf(both, RGB(0, 0, 200)), 0);
    EXPECT_GT(linesOf(both, RGB(200, 0, 0)), 0);
    EXPECT_EQ(linesOf(both, RGB(0, 150, 0)), 1); // the selected time
    EXPECT_EQ(linesOf(rain, RGB(0, 150, 0)), 0);

    SauseGraphGrab(
        frame,
        [&](CDC* dc) {
            CRainGraph g;
            g.SetMode(1);
            g.SetData(&d, frame);
            g.Draw(dc);
        },
        "rain-graph.png");
}

TEST(SauseGraph, CharacteristicsOfASoilOnTheirScales)
{
    CSauseProp p;
    p.m_nSauMode = 0;
    p.m_sau[0] = {CDPoint(0.01, 0.40), CDPoint(0.1, 0.38), CDPoint(1, 0.30), CDPoint(10, 0.15), CDPoint(100, 0.08)};
    p.m_sau[1] = {CDPoint(0.01, 1.0), CDPoint(0.1, 0.5), CDPoint(1, 0.05), CDPoint(10, 1e-3), CDPoint(100, 1e-5)};
    const CRect frame(0, 0, 500, 400);
    CDCRecorder rec;
    CHuhowaGraph g;
    g.m_pData = &p;
    // No driver is needed, since this graph takes the soil from m_pData, which is set beforehand.
    g.SetData(nullptr, frame);
    CDC dc;
    dc.AttachRecorder(&rec);
    g.Draw(&dc);
    std::vector<CPoint> retention, kr;
    // A curve may arrive as one polyline or as several pieces, so the points of each colour are
    // joined in drawing order.
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline)) {
        if (r.pen.color == RGB(0, 0, 200))
            retention.insert(retention.end(), r.points.begin(), r.points.end());
        if (r.pen.color == RGB(200, 0, 0))
            kr.insert(kr.end(), r.points.begin(), r.points.end());
    }
    ASSERT_GE(retention.size(), 2u);
    ASSERT_GE(kr.size(), 2u);
    // Suction grows to the right; both curves fall (screen y grows downwards).
    EXPECT_LT(retention.front().x, retention.back().x);
    EXPECT_LT(retention.front().y, retention.back().y);
    EXPECT_LT(kr.front().y, kr.back().y);
    // Each decade of suction is the same width.
    const int decade = kr[1].x - kr[0].x;
    // The suctions 0.01, 0.1, 1, 10 and 100 lie one decade apart, so each step in x must be
    // equally wide to within a pixel. On a linear scale the last step would be 1000 times the
    // first (90 against 0.09). Points with the same x, as where two pieces meet, are passed over.
    for (size_t i = 2; i < kr.size(); ++i)
        if (kr[i].x != kr[i - 1].x) {
            EXPECT_NEAR(kr[i].x - kr[i - 1].x, decade, 1);
        }
    // Nothing without characteristics.
    CDCRecorder none;
    CHuhowaGraph empty;
    CSauseProp bare;
    empty.m_pData = &bare;
    empty.SetData(nullptr, frame);
    CDC dc2;
    dc2.AttachRecorder(&none);
    empty.Draw(&dc2);
    // A soil without points must leave the drawing entirely empty, with no frame or axes either.
    EXPECT_TRUE(none.records.empty());

    SauseGraphGrab(
        frame, [&](CDC* d) { g.Draw(d); }, "huhowa-graph.png");
}
