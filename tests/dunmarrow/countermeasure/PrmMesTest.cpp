/*
 * Checks the parameters shared by the countermeasures: the depth range, the design length, the
 * placement in the drawing, the validity checks, the soil table and the stored record. The range
 * is either entered or found from the FL values of an analysis point, and the length, the top
 * elevation and the soil checks build on it. FlPoint supplies a small point with given FL values,
 * and AutoRange the parameters that search it. Missing input gives a blank or a length of 0.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/MesSoil.h"
#include "countermeasure/PrmMes.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Exception.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double B = BLANK_DOUBLE;

// A point of a standard with a first quake slot: water at 2.5 m, layers to
// 2, 5 and 9 m, boring rows at 1, 3, 4, 6 and 8 m with the FL values given.
std::unique_ptr<CPrmAnapack> FlPoint(std::vector<double> fl)
{
    // No judgement is run here, so the FL values and the layer index of the boring rows are set by
    // hand. The list fl may hold at most five values, one for each boring row.
    auto p = pointfixture::MakePoint(5, 2.5, {{2.0, 18, 19, 9}, {5.0, 17, 18, 8}, {9.0, 17, 18, 8}},
        {{1.0, 3}, {3.0, 5}, {4.0, 7}, {6.0, 9}, {8.0, 11}});
    p->SetH(10.0);
    const int layers[] = {0, 1, 1, 2, 2};
    CPrmLiquid* liquid = p->pLiquid(0);
    liquid->SetSize(int(fl.size()));
    for (int i = 0; i < int(fl.size()); ++i) {
        liquid->GetAt(i)->FL = fl[size_t(i)];
        p->BoringPlan().GetAt(i)->soilIndex = layers[i];
    }
    return p;
}

CPrmMes AutoRange(double threshold)
{
    CPrmMes m;
    m.anaID = 1;
    m.depthType = 1;
    m.autoDepthFL = threshold;
    return m;
}

} // namespace

TEST(PrmMes, DepthRangeFromFl)
{
    // Rows 3 and 4 m (layer 1) and 6 m (layer 2) reach the threshold.
    auto p = FlPoint({2.0, 0.9, 1.1, 0.5, 1.5});
    CPrmMes m = AutoRange(1.1);
    // The threshold counts as reached at equality, so 1.1 qualifies. The range runs from the top
    // of the layer of the first such row to the bottom of the layer of the last: 2 to 9 m, not 3
    // to 6 m.
    EXPECT_DOUBLE_EQ(m.GetDepthUp(p.get()), 2.0);
    EXPECT_DOUBLE_EQ(m.GetDepthDw(p.get()), 9.0);
    EXPECT_DOUBLE_EQ(m.GetDepthLength(p.get()), 7.0);
    EXPECT_DOUBLE_EQ(m.GetAutoDepthFL(), 1.1);
    EXPECT_TRUE(m.CheckRangeDepth(p.get()));

    // The first qualifying row in the first layer: the range starts at the surface.
    auto top = FlPoint({0.8, 2.0, 2.0, 2.0, 2.0});
    EXPECT_DOUBLE_EQ(m.GetDepthUp(top.get()), 0.0);
    EXPECT_DOUBLE_EQ(m.GetDepthDw(top.get()), 2.0);

    // Nothing at or below the threshold: no range at all.
    auto none = FlPoint({2.0, 1.2, B, 1.5, 1.3});
    EXPECT_EQ(m.GetDepthUp(none.get()), B);
    EXPECT_EQ(m.GetDepthDw(none.get()), B);
    // A missing range has blank ends but a length of 0, so callers can't tell it from an empty
    // range by the length.
    EXPECT_EQ(m.GetDepthLength(none.get()), 0.0);
    EXPECT_EQ(m.GetMesLength(none.get()), 0.0);
    EXPECT_FALSE(m.CheckRangeDepth(none.get()));
    EXPECT_EQ(m.GetDepthUp(nullptr), B);
    EXPECT_EQ(m.GetDepthLength(nullptr), 0.0);

    // An entered range ignores the point.
    CPrmMes entered;
    entered.depthUp = 1.5;
    entered.depthDw = 4.0;
    // Entered depths need no point, so a null one still gives 4.0 - 1.5 = 2.5. The automatic
    // threshold reads as blank in this mode.
    EXPECT_EQ(entered.GetDepthUp(none.get()), 1.5);
    EXPECT_DOUBLE_EQ(entered.GetDepthLength(nullptr), 2.5);
    EXPECT_EQ(entered.GetAutoDepthFL(), B);
}

TEST(PrmMes, DesignLengthFromTheWaterLevel)
{
    struct Case
    {
        double hw;
        double length;
    };
    // Range 2..9 m.
    const Case cases[] = {{1.0, 7.0}, {2.0, 7.0}, {4.5, 4.5}, {9.0, 0.0}, {9.5, 7.0}, {B, 7.0}};
    // Water inside the range shortens the length to what lies below it: 9 - 4.5 = 4.5 m. Water
    // exactly at the bottom gives 0, but water below the bottom, above the top or blank gives the
    // full 7 m.
    for (const Case& c : cases) {
        auto p = FlPoint({2.0, 0.9, 1.1, 0.5, 1.5});
        p->hw() = c.hw;
        CPrmMes m = AutoRange(1.1);
        m.drainToWater = 1;
        EXPECT_DOUBLE_EQ(m.GetMesLength(p.get()), c.length) << c.hw;
        m.drainToWater = 0;
        EXPECT_DOUBLE_EQ(m.GetMesLength(p.get()), 7.0) << c.hw;
    }
    CPrmMes m = AutoRange(1.1);
    m.drainToWater = 1;
    EXPECT_EQ(m.GetMesLength(nullptr), 0.0);
}

TEST(PrmMes, Placement)
{
    CPrmMes m;
    m.haichiX = 10.0;
    // From the pile centre to the right: the first pile's face, then the rectangle's start.
    EXPECT_DOUBLE_EQ(m.GetHaichiX(0.35), 9.65);
    // Without includeFace the measured rectangle starts at the pile centre, 10.0; with it, at the
    // face, 10 - 0.35 = 9.65.
    EXPECT_DOUBLE_EQ(m.GetMeasureX(0.35), 10.0);
    m.includeFace = 1;
    EXPECT_DOUBLE_EQ(m.GetMeasureX(0.35), 9.65);
    m.haichiLeft = 1;
    // Placed to the left, the face lies on the other side of the centre: 10 + 0.35. With
    // haichiFromFace the entered x is the face already and nothing is added.
    EXPECT_DOUBLE_EQ(m.GetHaichiX(0.35), 10.35);
    m.haichiFromFace = 1;
    EXPECT_DOUBLE_EQ(m.GetHaichiX(0.35), 10.0);
    m.haichiX = B;
    EXPECT_EQ(m.GetMeasureX(0.35), B);

    // Width from the spans, with and without the faces.
    m.spanCount = 3;
    // Three spans and one pile width: 3 × 1.5 + 0.7 = 5.2. Without the faces only the spans count,
    // 4.5.
    EXPECT_DOUBLE_EQ(m.GetHaichiW(1.5, 0.7), 5.2);
    EXPECT_DOUBLE_EQ(m.GetMeasureW(1.5, 0.7), 5.2);
    m.includeFace = 0;
    EXPECT_DOUBLE_EQ(m.GetMeasureW(1.5, 0.7), 4.5);
    EXPECT_EQ(m.GetMeasureW(-1.0, 0.7), B);
    EXPECT_EQ(m.GetHaichiW(1.5, B), B);
    m.widthBySpan = 0;
    m.width = 4.0;
    // An entered width needs neither pitch nor pile width, so blanks do no harm. GetHaichiW still
    // adds the faces: 4.0 + 0.5.
    EXPECT_DOUBLE_EQ(m.GetMeasureW(B, B), 4.0);
    EXPECT_DOUBLE_EQ(m.GetHaichiW(B, 0.5), 4.5);

    // No span: the placement is accepted but has no width.
    CStringArray messages;
    CPrmMes spans;
    spans.haichiX = 0.0;
    spans.spanCount = 0;
    EXPECT_TRUE(spans.IsValidHaichi(messages));
    EXPECT_EQ(spans.GetHaichiW(1.5, 0.7), B);
    EXPECT_EQ(spans.GetMeasureW(1.5, 0.7), B);
    EXPECT_EQ(messages.GetSize(), 0);
}

TEST(PrmMes, TopElevation)
{
    auto p = FlPoint({2.0, 0.9, 1.1, 0.5, 1.5});
    CPrmMes m = AutoRange(1.1);
    m.topYTikei = 7.5;
    m.topY = 6.0;
    EXPECT_EQ(m.GetMeasureY(p.get()), 7.5);
    m.topType = 1;
    EXPECT_DOUBLE_EQ(m.GetMeasureY(p.get()), 8.0); // ground 10 less the top depth 2
    // Type 1 needs the point for its ground level and range. Type 2 returns the entered topY and
    // works without a point; an unknown type gives a blank.
    EXPECT_EQ(m.GetMeasureY(nullptr), B);
    m.topType = 2;
    EXPECT_EQ(m.GetHaichiY(nullptr), 6.0);
    m.topType = 3;
    EXPECT_EQ(m.GetMeasureY(p.get()), B);
}

TEST(PrmMes, Checks)
{
    CStringArray messages;
    CPrmMes m;
    m.depthUp = 1.0;
    m.depthDw = 3.0;
    EXPECT_FALSE(m.IsValid(messages)); // no analysis point
    m.anaID = 4;
    EXPECT_TRUE(m.IsValid(messages));
    // The bottom must lie below the top; equal depths are refused.
    m.depthDw = 1.0;
    EXPECT_FALSE(m.IsValid(messages));
    m.depthDw = B;
    EXPECT_FALSE(m.IsValid(messages));
    m.depthType = 1;
    // In automatic mode the blank bottom depth no longer matters, only the threshold, which must
    // be given and not negative.
    EXPECT_TRUE(m.IsValid(messages));
    m.autoDepthFL = -0.1;
    EXPECT_FALSE(m.IsValid(messages));
    m.autoDepthFL = B;
    EXPECT_FALSE(m.IsValid(messages));

    CPrmMes h;
    EXPECT_FALSE(h.IsValidHaichi(messages)); // no x
    h.haichiEnabled = 0;
    EXPECT_TRUE(h.IsValidHaichi(messages));
    h.haichiEnabled = 1;
    h.haichiX = 2.0;
    EXPECT_TRUE(h.IsValidHaichi(messages));
    h.topType = 2;
    EXPECT_FALSE(h.IsValidHaichi(messages));
    h.topY = 1.0;
    h.spanCount = BLANK_INT;
    EXPECT_FALSE(h.IsValidHaichi(messages));
    // The blank span count stops mattering once the width is entered. Now the width itself is
    // required, and 0 is allowed.
    h.widthBySpan = 0;
    EXPECT_FALSE(h.IsValidHaichi(messages));
    h.width = -1.0;
    EXPECT_FALSE(h.IsValidHaichi(messages));
    h.width = 0.0;
    EXPECT_TRUE(h.IsValidHaichi(messages));
    EXPECT_EQ(messages.GetSize(), 0);
}

TEST(PrmMes, SoilTestsInTheRange)
{
    auto p = FlPoint({2.0, 0.9, 1.1, 0.5, 1.5});
    CPrmMes m;
    m.depthUp = 3.0;
    m.depthDw = 6.0;
    // Rows at 4 and 6 m lie in the range (its top excluded).
    EXPECT_TRUE(m.CheckRangeDepth(p.get()));
    EXPECT_FALSE(m.CheckFcDepth(p.get()));
    // A boring row is covered by a test at or below its depth. The test at 5 m serves the 4 m row,
    // and the 6 m row needs the one at 7 m.
    tagTEST* t = p->test().AddNew();
    t->depth = 5.0;
    t->FC = 10.0;
    EXPECT_FALSE(m.CheckFcDepth(p.get())); // 6 m has no test
    t = p->test().AddNew();
    t->depth = 7.0;
    // An FC of 0 counts as no test result.
    t->FC = 0.0;
    EXPECT_FALSE(m.CheckFcDepth(p.get()));
    t->FC = 20.0;
    EXPECT_TRUE(m.CheckFcDepth(p.get()));
    EXPECT_FALSE(m.CheckInputRL(p.get()));
    t->bInpRL = 1;
    EXPECT_TRUE(m.CheckInputRL(p.get()));
    // The 8 m row lies outside.
    m.depthUp = 6.0;
    m.depthDw = 7.0;
    EXPECT_FALSE(m.CheckRangeDepth(p.get()));
    // No row lies in the range, as 6 m is its excluded top, so no row lacks a test and the check
    // passes.
    EXPECT_TRUE(m.CheckFcDepth(p.get()));
}

TEST(PrmMes, SoilTableOfTheRange)
{
    auto p = FlPoint({2.0, 0.9, 1.1, 0.5, 1.5});
    p->SoilPlan().GetAt(1)->name = u"砂";
    CPrmMes m;
    m.topType = 2;
    m.topY = 7.0;
    CMesSoilAry table;
    ASSERT_TRUE(m.GetMesSoil(p.get(), 1.5, 7.0, table));
    // The range's top and bottom and the two layer boundaries between them.
    ASSERT_EQ(table.GetSize(), 4);
    EXPECT_EQ(table[0].name, u"上面");
    EXPECT_EQ(table[3].name, u"下面");
    EXPECT_EQ(table[0].soilName, u"");
    // A row carries the name of the layer that ends at its depth: 5 m is the bottom of the named
    // second layer. The top row closes no layer and has neither name nor thickness.
    EXPECT_EQ(table[2].soilName, u"砂");
    const double depth[] = {1.5, 2.0, 5.0, 7.0};
    const double thickness[] = {B, 0.5, 3.0, 2.0};
    // Elevations count down from topY 7.0 by the depth below the range's top: at 5 m, 7.0 - (5.0 -
    // 1.5) = 3.5.
    const double elevation[] = {7.0, 6.5, 3.5, 1.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(table[i].depth, depth[i]) << i;
        EXPECT_DOUBLE_EQ(table[i].thickness, thickness[i]) << i;
        EXPECT_DOUBLE_EQ(table[i].elevation, elevation[i]) << i;
        EXPECT_EQ(table[i].fl, B);
        EXPECT_EQ(table[i].ru, B);
        EXPECT_EQ(table[i].phi, B);
    }
    // A range the rows cannot hold, or no point: nothing appended.
    CMesSoilAry copy = table;
    EXPECT_FALSE(m.GetMesSoil(nullptr, 1.5, 7.0, copy));
    EXPECT_FALSE(m.GetMesSoil(p.get(), B, 7.0, copy));
    EXPECT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(copy[2].soilName, u"砂");
}

TEST(PrmMes, RecordRoundTripAndCopy)
{
    CPrmMes m;
    m.anaID = 3;
    m.reserved = 9;
    m.depthType = 1;
    m.autoDepthFL = 0.95;
    m.depthUp = 1.0;
    m.depthDw = 4.0;
    m.drainToWater = 1;
    m.haichiEnabled = 0;
    m.haichiX = 12.5;
    m.topType = 1;
    m.topYTikei = 3.25;
    m.topY = 2.0;
    m.haichiFromFace = 1;
    m.haichiLeft = 1;
    m.widthBySpan = 0;
    m.width = 6.0;
    m.spanCount = 4;
    m.includeFace = 1;

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { m.Store(ar, 101); });
    const QByteArray expected = testsupport::StoreBytes([&](CArchive& ar) {
        ar << 3 << 9 << 1 << 0.95 << 1.0 << 4.0 << 1 << 0 << 12.5 << 1 << 3.25 << 2.0 << 1 << 1 << 0 << 6.0 << 4 << 1;
    });
    EXPECT_EQ(bytes, expected);
    CPrmMes back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back == m);

    CPrmMes copy(m);
    EXPECT_TRUE(copy == m);
    copy.reserved = 0;
    EXPECT_TRUE(copy != m);

    // A short record is refused and leaves the parameters as they were.
    CPrmMes kept;
    kept.haichiX = 1.0;
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(bytes.size() - 4), [&](CArchive& ar) { kept.Load(ar, 101); }),
        CArchiveException);
    EXPECT_EQ(kept.haichiX, 1.0);
    // The default -1 shows that nothing was taken over, although the first value, 3, could be read
    // in full.
    EXPECT_EQ(kept.anaID, -1);
}

TEST(PrmMes, Version54RecordKeepsOnlyWhetherTheTopWasEntered)
{
    for (int entered : {1, 0, -3}) {
        const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) {
            // The old layout has no drainToWater and no topYTikei, and a flag in place of topType.
            // Any flag but 0 loads as type 2, and 0 as type 1.
            ar << 2 << -1 << 0 << 1.1 << 0.5 << 3.5 << 1 << 8.0 << 4.25 << entered << 0 << 0 << 1 << B << 2 << 0;
        });
        CPrmMes m;
        m.drainToWater = 1;
        m.topYTikei = 5.0;
        EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { m.Load(ar, 54); }));
        EXPECT_EQ(m.topType, entered != 0 ? 2 : 1) << entered;
        // Fields absent from the old record are reset, not left at the 1 and 5.0 set before
        // loading.
        EXPECT_EQ(m.drainToWater, 0);
        EXPECT_EQ(m.topYTikei, B);
        EXPECT_EQ(m.topY, 4.25);
        EXPECT_EQ(m.depthDw, 3.5);
        EXPECT_EQ(m.spanCount, 2);
        // Written back in the old layout, the same bytes.
        if (entered != -3) {
            EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { m.Store(ar, 54); }), bytes);
        }
    }
}
