#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arnplan/TeikouData.h"

#include "PlanSlope.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

struct Teikou : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CTeikouData data;
    void SetUp() override
    {
        MakePlanSlope(cl, c);
        data.m_pFs = 1.5;
        data.Keisan(cl, c);
    }
    // The resistance of the mass below a point of the curve.
    double Below(const CDPoint& p) const
    {
        const auto& ru = data.GetRuCurve();
        return (ru.front().y == 0 ? ru.back().y : ru.front().y) - p.y;
    }
};

TEST_F(Teikou, CrossingsLieWhereTheMassBelowResistsTheForceAndMarkTheRanges)
{
    ASSERT_GT(data.m_Pr, 0);
    ASSERT_GE(data.GetRuCurve().size(), 2u);
    // The mass below carries Pr in the middle of the slip and 0.7 Pr over
    // a wider stretch: four crossings, by x.
    ASSERT_EQ(data.GetCrossSize(), 4);
    const double xs[] = {data.m_x1r, data.m_x1, data.m_x2, data.m_x2r};
    for (int i = 0; i < 4; ++i) {
        const CDPoint p = data.GetCrossPoint(i);
        EXPECT_DOUBLE_EQ(p.x, xs[i]) << i;
        const double need = (i == 1 || i == 2) ? data.m_Pr : 0.7 * data.m_Pr;
        EXPECT_NEAR(Below(p), need, 1e-9 * data.m_Pr) << i;
    }
    EXPECT_LT(data.m_x1r, data.m_x1);
    EXPECT_EQ(data.GetCrossPoint(4).x, -9e32);
    const double left = data.GetRuCurve().front().x, right = data.GetRuCurve().back().x;
    EXPECT_EQ(data.GetAreaCode(left, data.m_x1r), CTeikouData::kAreaNone);
    EXPECT_EQ(data.GetAreaCode(data.m_x1r, data.m_x1), CTeikouData::kArea07Pr);
    EXPECT_EQ(data.GetAreaCode(data.m_x1, data.m_x2), CTeikouData::kAreaPr);
    EXPECT_EQ(data.GetAreaCode(data.m_x2, data.m_x2r), CTeikouData::kArea07Pr);
    EXPECT_EQ(data.GetAreaCode(data.m_x2r, right), CTeikouData::kAreaNone);

    // At a planned Fs below the case's there is no force to carry and no
    // pile range.
    data.m_pFs = 1.2;
    data.Keisan(cl, c);
    ASSERT_GT(data.m_Fs, 1.2);
    EXPECT_LT(data.m_Pr, 0);
    EXPECT_EQ(data.GetCrossSize(), 0);
    EXPECT_EQ(data.m_x1r, -9e32);
    EXPECT_EQ(data.GetAreaCode(left, right), CTeikouData::kAreaNone);

    // A case that cannot be computed leaves blank values and no curve.
    CCase none;
    data.Keisan(cl, none);
    EXPECT_EQ(data.m_Fs, -9e32);
    EXPECT_TRUE(data.GetRuCurve().empty());
}

TEST_F(Teikou, RecordKeepsTheCurveAndItsCrossings)
{
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
    CTeikouData back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == data);
    ASSERT_EQ(back.GetCrossSize(), data.GetCrossSize());
    EXPECT_EQ(back.GetCrossPoint(1).x, data.GetCrossPoint(1).x);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    for (int cut = 0; cut < bytes.size(); cut += 5) {
        CTeikouData open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        ASSERT_TRUE(open == CTeikouData()) << cut;
    }
}

int CountColor(const QImage& img, const CRect& r, QRgb color)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

TEST_F(Teikou, FiguresDrawTheSlicesTheCurveWithItsRangesAndTheLegend)
{
    QImage img(800, 640, QImage::Format_RGB32);
    img.fill(Qt::white);
    const CRect slice(0, 0, 800, 300), pile(0, 300, 800, 560), legend(0, 560, 400, 640);
    {
        CDC dc;
        dc.AttachImage(&img);
        data.DrawSlice(&dc, slice, 0);
        data.DrawKuihanni(&dc, slice, pile, 0);
        data.DrawHanrei(&dc, legend, 0);
        dc.Detach();
    }
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/teikou-figure.png"));
    // The slip in red above, both range colours below and in the legend.
    EXPECT_GT(CountColor(img, slice, qRgb(255, 0, 0)), 100);
    EXPECT_EQ(CountColor(img, pile, qRgb(255, 0, 0)), 0);
    EXPECT_GT(CountColor(img, pile, qRgb(255, 96, 96)), 500);
    EXPECT_GT(CountColor(img, pile, qRgb(255, 220, 96)), 500);
    EXPECT_GT(CountColor(img, legend, qRgb(255, 96, 96)), 20);
    // Nothing is drawn outside the rectangles given, nor without data.
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    {
        CDC dc;
        dc.AttachImage(&blank);
        CTeikouData().DrawSlice(&dc, CRect(0, 0, 200, 200), 0);
        CTeikouData().DrawKuihanni(&dc, CRect(0, 0, 200, 100), CRect(0, 100, 200, 200), 0);
        dc.Detach();
    }
    EXPECT_EQ(CountColor(blank, CRect(0, 0, 200, 200), qRgb(255, 255, 255)), 200 * 200);
}

} // namespace

namespace {

// The legend and the crossing numbers read on paper: on a 1200 dpi device
// their letters stand about 2.5 mm high, as on the screen, not a few
// device pixels.
TEST_F(Teikou, FigureTextsKeepTheirSizeOnAFineDevice)
{
    constexpr int dpi = 1200;
    const auto mm = [](double v) { return int(v * dpi / 25.4); };
    QImage img(mm(175), mm(60), QImage::Format_RGB32);
    img.fill(Qt::white);
    const CRect slice(0, 0, mm(175), mm(20)), pile(0, mm(20), mm(175), mm(44)), legend(0, mm(44), mm(175), mm(58));
    CDCRecorder recorder;
    {
        CDC dc;
        dc.AttachImage(&img, dpi, dpi);
        dc.SetRecorder(&recorder);
        data.DrawKuihanni(&dc, slice, pile, 1);
        data.DrawHanrei(&dc, legend, 1);
        dc.SetRecorder(nullptr);
        dc.Detach();
    }
    const std::vector<DCRecord> texts = recorder.OfKind(DCRecord::Text);
    ASSERT_GE(texts.size(), 3u);
    for (const DCRecord& t : texts)
        EXPECT_GE(t.font.pixelSize(), mm(2)) << t.text.toStdString();
}

} // namespace
