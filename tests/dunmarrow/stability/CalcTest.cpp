// The Fellenius method on one slice and the slice boundaries of the driver.
#include "geometry/CompoundLine.h"
#include "stability/CalcBase.h"
#include "stability/CalcDriver.h"
#include "stability/PrmResult.h"
#include "stability/SliceList.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const double kTan30 = std::tan(30 * M_PI / 180);

// The profiles of one slice from x = 0 to x = 2 on line: its ends and its middle.
void AddOneSliceProfiles(const CPrmResult& result, CSliceList& list, const CCompoundLine& line)
{
    for (double x : {0.0, 2.0}) {
        CSliceHeight h;
        result.CreateAltitude(x, &list, &line, &h);
        list.AddAltitude(&h);
    }
    CSliceHeight m;
    result.CreateAltitude(1, &list, &line, &m);
    list.AddAltitudeMiddle(&m);
}

// One block 3 m thick over a straight slip line rising at 30 degrees from
// x = 0 to x = 2: c' 10, phi' 30, unit weights 18 and 20.
struct OneSlice
{
    CPrmResult result;
    CCompoundLine line;
    CDPolyString soak;

    OneSlice()
    {
        CDanmenTikei& t = result.tikei;
        t.ground.AddNew(-1, 3 - kTan30, 0);
        t.ground.AddNew(3, 3 + 3 * kTan30, 0);
        CSpBlock* b = t.blocks.AddNew();
        for (auto [x, y] : {std::pair {0.0, 0.0}, {2.0, 2 * kTan30}, {2.0, 3 + 2 * kTan30}, {0.0, 3.0}})
            b->AddNew(x, y, 0);
        b->CalcInnerPoint();
        CStratumProp& p = b->stratumProp;
        p.uniqueId = CString(u"B");
        p.gammaT1 = 18;
        p.gammaT2 = 20;
        p.cEff = 10;
        p.phiEff = 30;
        line.AddData(CDPointM(0, 0), 0);
        line.AddData(CDPointM(2, 2 * kTan30), 0);
        soak.AddNew(-5, 10, CString());
        soak.AddNew(5, 10, CString());
    }

    // Profiles at 0 and 2 and the middle one, then the method.
    const CSlice& Run(CSliceList& list, bool underWater)
    {
        list.soakLine = underWater ? &soak : nullptr;
        AddOneSliceProfiles(result, list, line);
        CCalcFellenius method;
        method.pResult = &result;
        method.pList = &list;
        method.pLine = &line;
        method.CalcFs();
        return *list.GetSlice(0);
    }
};

} // namespace

TEST(Fellenius, OneSliceDryWetAndLiquefied)
{
    {
        OneSlice f;
        f.result.prmCalc.pattern[0].nCase0 = 0; // no liquefaction effect
        CSliceList list;
        const CSlice& s = f.Run(list, false);
        ASSERT_EQ(list.GetSliceSize(), 1);
        EXPECT_NEAR(s.alpha, 30, 1e-9);
        EXPECT_NEAR(s.W, 108, 1e-9);
        EXPECT_NEAR(s.l, 2.309, 1e-12);
        EXPECT_NEAR(s.N, 93.53, 1e-12);
        EXPECT_NEAR(s.T, 54.00, 1e-12);
        EXPECT_NEAR(s.S, 77.09, 1e-12);
        EXPECT_NEAR(list.Fs, 77.09 / 54.0, 1e-12);
        ASSERT_EQ(list.ranges.GetSize(), 1);
    }
    {
        OneSlice f;
        f.result.prmCalc.pattern[0].nCase0 = 0;
        CSliceList list;
        const CSlice& s = f.Run(list, true);
        EXPECT_NEAR(s.W, 60, 1e-9);
        EXPECT_EQ(s.U, 0);
    }
    {
        OneSlice f;
        CSliceList list;
        const CSlice& s = f.Run(list, true);
        EXPECT_NEAR(s.W, 120, 1e-9);
        EXPECT_NEAR(s.U, 51.96, 1e-12);
        EXPECT_EQ(s.deltaU, 0); // no FL given: no ru
    }
    {
        // U above N with the N - U setting: U = N, S = c l.
        OneSlice f;
        f.result.prmCalc.dGammaW = 30;
        CSliceList list;
        const CSlice& s = f.Run(list, true);
        EXPECT_EQ(s.U, s.N);
        EXPECT_NEAR(s.S, 23.09, 1e-12);
    }
    {
        // ru from the block's FL enters the resisting force.
        OneSlice f;
        f.result.tikei.blocks.GetAt(0)->stratumProp.fl = 0.6;
        f.result.tikei.blocks.GetAt(0)->stratumProp.liquefiable = 1;
        f.result.prmCalc.nRuMethod = 0;
        CSliceList list;
        const CSlice& s = f.Run(list, true);
        const CSliceLiquid* liq = const_cast<CSlice&>(s).GetSliceLiquidInfo();
        ASSERT_NE(liq, nullptr);
        EXPECT_EQ(liq->ru, 1.0);
        EXPECT_NEAR(s.deltaU, s.N - s.U, 1e-9);
        EXPECT_NEAR(s.S, 23.09, 1e-12);
    }
    {
        // A strength still blank fails the list.
        OneSlice f;
        f.result.tikei.blocks.GetAt(0)->stratumProp.phiEff = -9e32;
        CSliceList list;
        f.Run(list, false);
        EXPECT_TRUE(list.bFailed);
        EXPECT_EQ(list.Fs, -9e32);
    }
}

TEST(CalcDriver, SliceBoundariesAndCases)
{
    CPrmResult r;
    CDanmenTikei& t = r.tikei;
    t.ground.AddNew(-20, 10, 0);
    t.ground.AddNew(30, 10, 0);
    CSpBlock* b = t.blocks.AddNew();
    for (auto [x, y] : {std::pair {-20.0, -20.0}, {30.0, -20.0}, {30.0, 10.0}, {-20.0, 10.0}})
        b->AddNew(x, y, 0);
    b->CalcInnerPoint();
    b->stratumProp.uniqueId = CString(u"B");
    b->stratumProp.gammaT1 = b->stratumProp.gammaT2 = 18;
    b->stratumProp.cEff = 10;
    b->stratumProp.phiEff = 30;
    CCompoundLine circle;
    CreateSlideArc(CDPointM(5, 15), std::sqrt(50.0), &circle);

    CCalcDriver driver;
    driver.SetData(&r, &circle, 0, CDPointM(4.2, 15), 0);
    driver.CreateSliceList(0, 0);
    driver.CreateSliceList(0, 1); // case 1 is off
    EXPECT_EQ(driver.pSliceList[0][1], nullptr);
    EXPECT_EQ(driver.GetFs(0, 1), -9e32);
    EXPECT_EQ(driver.GetTotalData(0, 1), nullptr);
    const CSliceList& list = *driver.pSliceList[0][0];
    std::vector<double> xs;
    for (int i = 0; i < list.heights.GetSize(); ++i)
        xs.push_back(list.heights.GetAt(i)->x);
    std::vector<double> expected;
    for (double x = 0; x < 4.2 - 1e-9; x += 0.5)
        expected.push_back(x);
    for (double x = 4.2; x < 10 - 1e-9; x += 0.5)
        expected.push_back(x);
    expected.push_back(10);
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
    EXPECT_EQ(list.heightsMiddle.GetSize(), int(xs.size()) - 1);

    ASSERT_TRUE(driver.KeisanFs(0, 0));
    EXPECT_EQ(list.GetSliceSize(), int(xs.size()) - 1);
    EXPECT_TRUE(IsValidValue(driver.GetFs(0, 0))); // near zero T: the symmetric slip barely drives

    CCalcDriver none;
    none.SetData(&r, &circle, 0, CDPointM(4.2, 15), 3);
    none.CreateSliceList(0, 0);
    EXPECT_FALSE(none.KeisanFs(0, 0)); // no method of that number
}

TEST(CalcDriver, SliceBoundariesOfTheWidthStepsAndOfTwoEnds)
{
    CPrmResult r;
    CDanmenTikei& t = r.tikei;
    t.ground.AddNew(-20, 10, 0);
    t.ground.AddNew(30, 10, 0);
    CCompoundLine circle;
    CreateSlideArc(CDPointM(5, 15), std::sqrt(50.0), &circle);
    // The circle meets the ground at 0 and 10; its lowest point is at 5.
    struct Case
    {
        double width, centre;
        std::vector<double> xs;
    };
    const std::vector<Case> cases {
        {4, 40, {0, 4, 8, 10}},
        {4, 6, {0, 4, 6, 10}},
        {100, 40, {0, 5, 10}}, // the two ends take the line's middle
        {0, 40, {0, 5, 10}}, // no steps, and again the middle
        {0, 6, {0, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " centre " << c.centre);
        r.prmCalc.dMaxSliceWidth = c.width;
        CCalcDriver driver;
        driver.SetData(&r, &circle, 0, CDPointM(c.centre, 15), 0);
        driver.CreateSliceList(0, 0);
        const CSliceList& list = *driver.pSliceList[0][0];
        ASSERT_EQ(list.heights.GetSize(), int(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(list.heights.GetAt(int(i))->x, c.xs[i], 1e-9) << i;
        EXPECT_EQ(list.heightsMiddle.GetSize(), int(c.xs.size()) - 1);
    }
}

// The width steps start at the toe: from the right end of each interval
// where the ground falls to the right, from the left where it rises; a
// circle and its mirror image are so cut alike.
TEST(CalcDriver, SliceWidthStepsStartAtTheToe)
{
    CCompoundLine circle;
    CreateSlideArc(CDPointM(5, 15), std::sqrt(50.0), &circle);
    // The circle meets y = 10 at 0 and 10 and y = 9 at 5 -+ sqrt(14).
    const double r14 = std::sqrt(14.0);
    struct Case
    {
        const char* what;
        std::vector<std::pair<double, double>> ground;
        std::vector<double> xs;
    };
    const std::vector<Case> cases {
        {"a step down", {{-20, 10}, {8, 10}, {8, 9}, {30, 9}}, {0, r14 - 3, 1 + r14, 5 + r14}},
        {"its mirror image", {{-20, 9}, {2, 9}, {2, 10}, {30, 10}}, {5 - r14, 9 - r14, 13 - r14, 10}},
        // Ends of one height, falling 4 m and rising 1.5 m between them.
        {"a bump falling the longer", {{-20, 10}, {1, 10}, {1.5, 11}, {5.5, 9}, {6.5, 10}, {30, 10}}, {0, 2, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPrmResult r;
        for (const auto& [x, y] : c.ground)
            r.tikei.ground.AddNew(x, y, 0);
        r.prmCalc.dMaxSliceWidth = 4;
        CCalcDriver driver;
        driver.SetData(&r, &circle, 0, CDPointM(40, 15), 0);
        driver.CreateSliceList(0, 0);
        const CSliceList& list = *driver.pSliceList[0][0];
        ASSERT_EQ(list.heights.GetSize(), int(c.xs.size()));
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(list.heights.GetAt(int(i))->x, c.xs[i], 1e-9) << i;
    }
}

TEST(VerticalProfile, LayersGapsAndTheSlipLine)
{
    CPrmResult r;
    CDanmenTikei& t = r.tikei;
    t.ground.AddNew(0, 10, 0);
    t.ground.AddNew(10, 10, 0);
    auto block = [&](const char16_t* id, double y0, double y1) {
        CSpBlock* b = t.blocks.AddNew();
        for (auto [x, y] : {std::pair {0.0, y0}, {10.0, y0}, {10.0, y1}, {0.0, y1}})
            b->AddNew(x, y, 0);
        b->CalcInnerPoint();
        b->stratumProp.uniqueId = CString(id);
    };
    block(u"A", 6, 10);
    block(u"B", 0, 4); // a gap from 4 to 6
    CCompoundLine line;
    line.AddData(CDPointM(0, 2), 0);
    line.AddData(CDPointM(10, 2), 0);
    CSliceHeight h;
    r.CreateAltitude(5, nullptr, nullptr, &h);
    EXPECT_EQ(h.bValid, 0);
    EXPECT_EQ(h.GetSize(), 0);
    r.CreateAltitude(5, nullptr, &line, &h);
    ASSERT_EQ(h.bValid, 1);
    std::vector<std::pair<double, std::string>> entries;
    for (int i = 0; i < h.GetSize(); ++i)
        entries.push_back({h.GetValue(i), h.GetText(i).ToQString().toStdString()});
    EXPECT_EQ(
        entries, (std::vector<std::pair<double, std::string>> {{10, "A"}, {6, "[EMPTY]"}, {4, "B"}, {2, "[SUBERI]"}}));

    CPrmCalc calc;
    CRepPoint p;
    EXPECT_EQ(calc.IsAllFsOK(0, nullptr), 0);
    p.dFs[0][0] = 1.19999999999999;
    EXPECT_EQ(calc.IsAllFsOK(0, &p), 1);
    p.dFs[0][0] = 1.19;
    EXPECT_EQ(calc.IsAllFsOK(0, &p), 0);
}

// Profiles through stacks of 1 m layers, fewer and more than a profile holds
// without allocating, whose IDs repeat every third layer: levels, texts and
// blocks come out in order, layers with one ID share a key and name the
// first block with it, and a copy keeps everything.
TEST(VerticalProfile, ManyLayersAndRepeatedIds)
{
    for (int layers : {3, 8, 12}) {
        CPrmResult r;
        CDanmenTikei& t = r.tikei;
        t.ground.AddNew(0, layers, 0);
        t.ground.AddNew(10, layers, 0);
        for (int i = 0; i < layers; ++i) {
            CSpBlock* b = t.blocks.AddNew();
            for (auto [x, y] : {std::pair {0.0, layers - i - 1.0}, {10.0, layers - i - 1.0}, {10.0, layers - i + 0.0},
                     {0.0, layers - i + 0.0}})
                b->AddNew(x, y, 0);
            b->CalcInnerPoint();
            b->stratumProp.uniqueId = CString(u"L") + CString(QString::number(i % 3));
        }
        CCompoundLine line;
        line.AddData(CDPointM(0, -0.5), 0);
        line.AddData(CDPointM(10, -0.5), 0);
        CSliceHeight h;
        r.CreateAltitude(5, nullptr, &line, &h);
        ASSERT_EQ(h.GetSize(), layers + 2) << layers; // a gap below the stack, then the slip line
        for (int i = 0; i < layers; ++i) {
            EXPECT_EQ(h.GetValue(i), layers - i) << layers << " " << i;
            EXPECT_EQ(h.GetKey(i), i % 3) << layers << " " << i;
            EXPECT_EQ(h.GetBlock(i), t.blocks.GetAt(i % 3)) << layers << " " << i;
            EXPECT_EQ(h.GetText(i), CString(u"L") + CString(QString::number(i % 3))) << layers << " " << i;
        }
        EXPECT_EQ(h.GetValue(layers), 0);
        EXPECT_EQ(h.GetText(layers), CString(u"[EMPTY]"));
        EXPECT_EQ(h.GetText(layers + 1), CString(u"[SUBERI]"));
        EXPECT_EQ(h.GetValue(layers + 1), -0.5);
        EXPECT_EQ(h.GetValue(layers + 2), BLANK_DOUBLE); // past the end
        EXPECT_EQ(h.GetBlock(layers + 2), nullptr);

        CSliceHeight copy;
        copy.AddNew(99, 0); // replaced by the copy
        copy.Copy(&h);
        ASSERT_EQ(copy.GetSize(), h.GetSize());
        EXPECT_TRUE(copy.IsSameStructure(&h));
        for (int i = 0; i < h.GetSize(); ++i)
            EXPECT_EQ(copy.GetValue(i), h.GetValue(i)) << layers << " " << i;
        copy.AddNew(-1, CSliceHeight::kSlip);
        EXPECT_FALSE(copy.IsSameStructure(&h));
    }
}

// Two blocks of one ID stacked over a slip line, the water crossing their
// boundary between the ends of a slice: each end and the middle have the
// same keys, but the water level lies above the boundary on the left and
// below it on the right. The part between the two levels is taken on the
// right end only, and the part below it then starts on the left end at the
// level that part left there.
TEST(Fellenius, WaterCrossingALayerBoundaryInsideASlice)
{
    CPrmResult result;
    CDanmenTikei& t = result.tikei;
    t.ground.AddNew(-1, 3 - kTan30, 0);
    t.ground.AddNew(3, 3 + 3 * kTan30, 0);
    const double s0 = -kTan30, s2 = 2 * kTan30, s3 = 3 * kTan30;
    // The lower block 1 m thick along the slip line, the upper one 2 m
    // above it, both reaching past the slice.
    const std::pair<double, double> lower[] = {{-1.0, s0}, {3.0, s3}, {3.0, 1 + s3}, {-1.0, 1 + s0}};
    const std::pair<double, double> upper[] = {{-1.0, 1 + s0}, {3.0, 1 + s3}, {3.0, 3 + s3}, {-1.0, 3 + s0}};
    for (const auto* corners : {upper, lower}) {
        CSpBlock* b = t.blocks.AddNew();
        for (int i = 0; i < 4; ++i)
            b->AddNew(corners[i].first, corners[i].second, 0);
        b->CalcInnerPoint();
        b->stratumProp.uniqueId = CString(u"U");
        b->stratumProp.gammaT1 = 18;
        b->stratumProp.gammaT2 = 20;
    }
    CCompoundLine line;
    line.AddData(CDPointM(0, 0), 0);
    line.AddData(CDPointM(2, s2), 0);
    CDPolyString soak; // 1.5 at the left end, 1.8 at the right
    soak.AddNew(-1, 1.35, CString());
    soak.AddNew(3, 1.95, CString());

    CSliceList list;
    list.soakLine = &soak;
    AddOneSliceProfiles(result, list, line);
    const CSliceHeight* m = list.heightsMiddle.GetAt(0);
    ASSERT_EQ(m->GetSize(), 4);
    ASSERT_TRUE(list.heights.GetAt(0)->IsSameStructure(m));
    ASSERT_TRUE(list.heights.GetAt(1)->IsSameStructure(m));
    CCalcFellenius method;
    method.pResult = &result;
    method.pList = &list;
    method.pLine = &line;
    method.CreateSliceObject();

    ASSERT_EQ(list.GetSliceSize(), 1);
    const CSlice& s = *list.GetSlice(0);
    struct Part
    {
        int water;
        double topL, bottomL, topR, bottomR, hL, hR;
    };
    const Part expected[] = {
        {0, 3, 1.5, 3 + s2, 1 + s2, 1.5, 2.0},
        {1, 1.5, 1.5, 1 + s2, 1.8, 0, 0.355},
        {1, 1.5, 1, 1.8, s2, 0.5, 0.645},
    };
    ASSERT_EQ(s.details.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const CSliceDetail& d = *s.details.GetAt(i);
        const Part& e = expected[i];
        EXPECT_EQ(d.bWater, e.water) << i;
        EXPECT_NEAR(d.topL, e.topL, 1e-12) << i;
        EXPECT_NEAR(d.bottomL, e.bottomL, 1e-12) << i;
        EXPECT_NEAR(d.topR, e.topR, 1e-12) << i;
        EXPECT_NEAR(d.bottomR, e.bottomR, 1e-12) << i;
        EXPECT_NEAR(d.hL, e.hL, 1e-12) << i;
        EXPECT_NEAR(d.hR, e.hR, 1e-12) << i;
    }
    EXPECT_NEAR(s.pos.HL, 2.0, 1e-12);
    EXPECT_NEAR(s.pos.HR, 3.0, 1e-12);
}

namespace {

// Every value of a part, the bits of its doubles, for a comparison that
// takes no rounding for sameness.
std::vector<uint64_t> CalcTestPartValues(const CSliceDetail& d)
{
    std::vector<uint64_t> v {uint64_t(reinterpret_cast<uintptr_t>(d.block)), uint64_t(d.center.flag),
        uint64_t(d.bWater), uint64_t(d.bDive), uint64_t(d.bArc), uint64_t(d.liquid.nFLMethod),
        uint64_t(d.liquid.nRuMethod)};
    const CSliceLiquid& q = d.liquid;
    for (double x : {d.center.x, d.center.y, d.topL, d.topR, d.bottomL, d.bottomR, d.hL, d.hR, d.gammaW, d.gammaWe,
             d.gammaEff, d.A, d.W, d.We, d.weightAbove, d.weightBelow, d.Weff, d.U, d.load1, d.load2, d.thickness,
             q.sigmaV, q.sigmaVe, q.RL, q.z, q.rd, q.L, q.cw, q.R, q.FL, q.ru})
        v.push_back(std::bit_cast<uint64_t>(x));
    return v;
}

// Every value of a slice and of its parts, total and load records.
std::vector<uint64_t> CalcTestSliceValues(const CSlice& s)
{
    std::vector<uint64_t> v {uint64_t(s.tag), uint64_t(s.G.flag), uint64_t(s.details.GetSize()),
        uint64_t(s.loads.GetSize()), uint64_t(s.loadTotal.nKind)};
    const CSlicePosition& p = s.pos;
    const tagLOADM& t = s.loadTotal;
    for (double x : {s.W, s.We, s.U, s.N, s.N2, s.S, s.T, s.Te, s.c, s.phi, s.l, s.b, s.A, s.G.x, s.G.y, s.deltaU,
             s.alpha, s.qv, p.xL, p.xR, p.groundL, p.groundR, p.groundM, p.slipL, p.slipR, p.soakL, p.soakR,
             p.baseLevel, p.HL, p.HR, p.hwL, p.hwR, t.Q, t.qLeft, t.qRight, t.theta, t.Qh, t.QvN, t.QvT, t.QN, t.QT})
        v.push_back(std::bit_cast<uint64_t>(x));
    for (const CSliceDetail* d : {&s.total})
        for (uint64_t x : CalcTestPartValues(*d))
            v.push_back(x);
    for (const auto& d : s.details)
        for (uint64_t x : CalcTestPartValues(*d))
            v.push_back(x);
    return v;
}

} // namespace

// A driver makes the slices of a circle over those it kept from the circle
// before, parts included: more parts than the new slices take, and fewer.
// Every value of every slice and part is the one a fresh driver gives, in a
// full calculation and in a search's.
TEST(Fellenius, SlicesMadeOverKeptOnesMatchFreshOnes)
{
    CPrmResult r;
    CDanmenTikei& t = r.tikei;
    t.ground.AddNew(-20, 10, 0);
    t.ground.AddNew(30, 10, 0);
    // Three layers whose boundaries slope, so that circles cross them in
    // different places and their slices have different numbers of parts.
    const double bounds[][2] = {{10, 10}, {7, 4}, {1, 5}, {-20, -20}};
    for (int i = 0; i < 3; ++i) {
        CSpBlock* b = t.blocks.AddNew();
        for (auto [x, y] : {std::pair {-20.0, bounds[i + 1][0]}, {30.0, bounds[i + 1][1]}, {30.0, bounds[i][1]},
                 {-20.0, bounds[i][0]}})
            b->AddNew(x, y, 0);
        b->CalcInnerPoint();
        CStratumProp& p = b->stratumProp;
        p.uniqueId = CString(u"L") + CString(QString::number(i));
        p.gammaT1 = 17 + i;
        p.gammaT2 = 19 + i;
        p.cEff = 5 + 5 * i;
        p.phiEff = 25 + i;
    }
    r.prmCalc.soakLine[0].AddNew(-20, 6, CString());
    r.prmCalc.soakLine[0].AddNew(30, 3, CString());
    struct Circle
    {
        CDPointM centre;
        double radius;
    };
    const Circle deep {CDPointM(5, 16), 13}, shallow {CDPointM(4, 14), 6}, wide {CDPointM(8, 20), 16};
    for (bool totalsOnly : {false, true}) {
        CCalcDriver kept;
        kept.bTotalsOnly = totalsOnly;
        for (const Circle& c : {deep, shallow, wide, deep}) {
            CCompoundLine circle;
            CreateSlideArc(c.centre, c.radius, &circle);
            kept.SetData(&r, &circle, 0, c.centre, 0);
            kept.CreateSliceList(0, 0);
            ASSERT_TRUE(kept.KeisanFs(0, 0));
            CCalcDriver fresh;
            fresh.bTotalsOnly = totalsOnly;
            fresh.SetData(&r, &circle, 0, c.centre, 0);
            fresh.CreateSliceList(0, 0);
            ASSERT_TRUE(fresh.KeisanFs(0, 0));
            const CSliceList& a = *kept.pSliceList[0][0];
            const CSliceList& b = *fresh.pSliceList[0][0];
            ASSERT_EQ(a.GetSliceSize(), b.GetSliceSize()) << c.radius;
            ASSERT_GT(a.GetSliceSize(), 3) << c.radius;
            for (int i = 0; i < a.GetSliceSize(); ++i)
                EXPECT_EQ(CalcTestSliceValues(*a.GetSlice(i)), CalcTestSliceValues(*b.GetSlice(i)))
                    << totalsOnly << " " << c.radius << " " << i;
            EXPECT_EQ(std::bit_cast<uint64_t>(a.Fs), std::bit_cast<uint64_t>(b.Fs)) << c.radius;
        }
    }
}
