// Cases computed through the driver: geometry, formulas, results in the case,
// back-calculations and the refusals.
#include "SlopeFixture.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace arn;

namespace {

double TanDeg(double d) { return std::tan(d * std::numbers::pi / 180); }

double Fs(CConditionList& cl, CCase& c, int formula, bool seismic = false)
{
    c.m_nCalcType = formula;
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    double fs, fsq;
    drv.KeisanFs(fs, fsq);
    return seismic ? fsq : fs;
}

// A homogeneous embankment cut by one circle.
void CircleCase(CConditionList& cl, CCase& c, double coh, double phi)
{
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, coh, phi);
    slopefixture::SetCircle(cl, c, 15, 18, 16);
}

} // namespace

TEST(Driver, ABlockOnAPlaneGivesTheClosedForm)
{
    // Mass between y = 0.25 x − 1.5 and the ground from x = 11.333 to 33.2:
    // area 87.0667, W = 18 A, L = 21.8667 / cos α, tan α = 0.25;
    // Fs = (c L + W cosα tanφ) / (W sinα).
    const struct
    {
        double c, phi, fs;
    } cases[] = {{5, 25, 2.161725442897}, {0, 30, 2.309401076759} /* = tan30° / tan α: the infinite slope */};
    for (const auto& k : cases) {
        CConditionList cl;
        CCase c;
        slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}}, k.c, k.phi);
        slopefixture::SetLine(cl, c, {{8, 0.5}, {40, 8.5}});
        EXPECT_NEAR(Fs(cl, c, CCase::kFellenius), k.fs, 1e-9);
        EXPECT_NEAR(Fs(cl, c, CCase::kModifiedFellenius), k.fs, 1e-9); // no water: the same
    }
}

namespace {

// The block of ABlockOnAPlaneGivesTheClosedForm (c 5, φ 25); mirrored, the
// section is turned about x = 0.
void PlaneBlock(CConditionList& cl, CCase& c, bool mirrored)
{
    if (mirrored) {
        slopefixture::Homogeneous(cl, c, {{-40, 0}, {-30, 10}, {-20, 10}, {-10, 0}, {0, 0}}, 5, 25);
        slopefixture::SetLine(cl, c, {{-40, 8.5}, {-8, 0.5}});
    } else {
        slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}}, 5, 25);
        slopefixture::SetLine(cl, c, {{8, 0.5}, {40, 8.5}});
    }
}

} // namespace

TEST(Driver, ResidentialLandOnAPlaneIsTheBlocksFsWhereverTheCentre)
{
    // On one plane every base has the same lever, and the normal forces'
    // own moments take out what the centre's place adds to Σ W x: the
    // moments give the Fellenius Fs of the block for any centre, on the
    // slope rising to either side.
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        CConditionList cl;
        CCase c;
        const double m = mirrored ? -1 : 1;
        PlaneBlock(cl, c, mirrored);
        for (const auto& [xo, yo] : {std::pair {20.0, 30.0}, {5.0, 40.0}, {35.0, 25.0}}) {
            SCOPED_TRACE(testing::Message() << xo << ", " << yo);
            c.m_xo = m * xo;
            c.m_yo = yo;
            EXPECT_NEAR(Fs(cl, c, CCase::kTakuchiFellenius), 2.161725442897, 1e-9);
        }
    }
}

TEST(Driver, ResidentialLandSeismicResistanceTakesKhWSinAlphaFromTheNormalForce)
{
    // The block of ABlockOnAPlaneGivesTheClosedForm (c 5, φ 25, γ 18, no
    // water): W = 18 × 87.0667, tan α = 0.25, L = 21.8667 / cos α. Under
    // Kh the seismic force's component along the normal, Kh W sin α, leaves
    // the normal force: ΣS' = c L + (W cos α − Kh W sin α) tan φ, and so
    // for the modified formula without water.
    const double w = 18 * 1306.0 / 15.0; // the area 87.0667 = 1306 / 15
    const double cosA = 1 / std::sqrt(1.0625), sinA = 0.25 * cosA;
    const double length = 328.0 / 15.0 / cosA; // 21.8667 = 328 / 15 across
    const double kh = 0.2;
    const double expected = 5 * length + (w * cosA - kh * w * sinA) * TanDeg(25);
    for (int formula : {CCase::kTakuchiFellenius, CCase::kTakuchiModified}) {
        SCOPED_TRACE(formula);
        CConditionList cl;
        CCase c;
        PlaneBlock(cl, c, false);
        c.m_xo = 20;
        c.m_yo = 30;
        c.m_Kh = kh;
        c.SetQuake(1);
        c.m_nCalcType = formula;
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq;
        CSliceList list;
        ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
        EXPECT_NEAR(list.GetTotalS(), 5 * length + w * cosA * TanDeg(25), 1e-6);
        EXPECT_NEAR(list.GetTotalSe(), expected, 1e-6);
    }
}

TEST(Driver, BishopEqualsFelleniusWithoutFriction)
{
    CConditionList cl;
    CCase c;
    CircleCase(cl, c, 20, 0);
    const double fellenius = Fs(cl, c, CCase::kFellenius);
    ASSERT_GT(fellenius, 0);
    EXPECT_NEAR(Fs(cl, c, CCase::kBishop), fellenius, 1e-9);
    // With friction Bishop lies above Fellenius on this circle.
    cl.GetStratumProp(0)->m_phi = 20;
    EXPECT_GT(Fs(cl, c, CCase::kBishop), Fs(cl, c, CCase::kFellenius));
}

TEST(Driver, ResultsGoIntoTheCaseByItsSeismicMode)
{
    CConditionList cl;
    CCase c;
    CircleCase(cl, c, 10, 25);
    c.m_Kh = 0.15;
    for (int quake : {0, 1, 2}) {
        c.SetQuake(quake);
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq, pr, prq;
        ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, 1.5, 1.2), kCalcOk);
        EXPECT_EQ(isvalids(fs), quake != 2);
        EXPECT_EQ(isvalids(fsq), quake != 0);
        EXPECT_EQ(c.m_Fs[0], fs);
        EXPECT_EQ(c.m_Pr[1], prq);
        if (quake == 1) {
            EXPECT_LT(fsq, fs);
            // Pr = PFs ΣT − ΣS on the slices' own sums.
            CSliceList list;
            drv.KeisanFsPr(fs, fsq, pr, prq, 1.5, 1.2, &list);
            EXPECT_NEAR(pr, 1.5 * list.GetTotalT() - list.GetTotalS(), 1e-9);
            EXPECT_NEAR(prq, 1.2 * list.GetTotalTTe() - list.GetTotalSe(), 1e-9);
            EXPECT_NEAR(fs, list.GetTotalS() / list.GetTotalT(), 1e-12);
        }
    }
}

TEST(Driver, KeisanPrTakesTheGivenSlicesAsTheyStand)
{
    CConditionList cl;
    CCase c;
    CircleCase(cl, c, 10, 25);
    c.m_Kh = 0.15;
    c.SetQuake(1);
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    double fs, fsq, pr, prq;
    ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, 1.5, 1.2), kCalcOk);
    double pr2 = 0, prq2 = 0;
    ASSERT_EQ(drv.KeisanPr(pr2, prq2, 1.5, 1.2), kCalcOk);
    EXPECT_EQ(pr2, pr);
    EXPECT_EQ(prq2, prq);

    // A list already computed and then cut down keeps its slices: Pr is the
    // one of what is left, not of the case's slip made again.
    CSliceList list;
    ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
    std::vector<bool> keep(size_t(list.GetSize()), true);
    keep.front() = false;
    list.KeepSlices(keep);
    ASSERT_EQ(drv.KeisanPr(pr2, prq2, 1.5, 1.2, &list), kCalcOk);
    EXPECT_NEAR(pr2, 1.5 * list.GetTotalT() - list.GetTotalS(), 1e-9);
    EXPECT_NEAR(prq2, 1.2 * list.GetTotalTTe() - list.GetTotalSe(), 1e-9);
    EXPECT_NE(pr2, pr);

    // An empty list is filled for the case first.
    CSliceList fresh;
    ASSERT_EQ(drv.KeisanPr(pr2, prq2, 1.5, 1.2, &fresh), kCalcOk);
    EXPECT_EQ(pr2, pr);
    EXPECT_GT(fresh.GetSize(), 0);
}

TEST(Driver, ThePrFormulaOfTheCasePutsPrInTheDenominatorWhenAsked)
{
    for (int formula : {CCase::kFellenius, CCase::kBishop}) {
        CConditionList cl;
        CCase c;
        CircleCase(cl, c, 10, 25);
        c.m_nCalcType = formula;
        c.m_Kh = 0.15;
        c.SetQuake(1);
        c.SetIsBunbo(1);
        c.m_PFs = {1.5, 1.2};
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq, pr, prq;
        ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, 1.5, 1.2), kCalcOk);
        // PFs = ΣS / (ΣT − Pr) on the sums at the planned Fs.
        CSliceList normal, seismic;
        ASSERT_EQ(drv.KeisanFixNaToGetS(normal, seismic), kCalcOk);
        EXPECT_NEAR(normal.GetTotalS() / (normal.GetTotalT() - pr), 1.5, 1e-9) << formula;
        EXPECT_NEAR(seismic.GetTotalSe() / (seismic.GetTotalTTe() - prq), 1.2, 1e-9) << formula;
        // The usual form gives another force on the same slip.
        c.SetIsBunbo(0);
        CCalcDriver usual;
        usual.SetDataPtr(&c, &cl);
        usual.CreateCalc(c);
        double fs0, fsq0, pr0, prq0;
        usual.KeisanFsPr(fs0, fsq0, pr0, prq0, 1.5, 1.2);
        EXPECT_EQ(fs0, fs);
        EXPECT_NEAR(pr0, 1.5 * normal.GetTotalT() - normal.GetTotalS(), 1e-9) << formula;
        EXPECT_NE(pr0, pr);
    }
}

TEST(Driver, RefusalsLeaveTheSafetyFactorBlank)
{
    CConditionList noStrata(false);
    CCase c;
    noStrata.CreateShape(kTerrain, CString(u"地形"))->Add(0, 0);
    noStrata.GetShape(kTerrain, 0)->Add(10, 5);
    c.SetActive(kTerrain, 0);
    slopefixture::SetCircle(noStrata, c, 5, 10, 8);
    c.m_Fs = {1.5, 1.1};
    CCalcDriver drv;
    drv.SetDataPtr(&c, &noStrata);
    drv.CreateCalc(c);
    double fs, fsq;
    EXPECT_EQ(drv.KeisanFs(fs, fsq), kCalcNoStrata);
    EXPECT_EQ(fs, kNoFs);
    EXPECT_EQ(c.m_Fs[0], kNoFs);

    CConditionList cl;
    CCase miss;
    CircleCase(cl, miss, 10, 25);
    slopefixture::SetCircle(cl, miss, 15, 100, 5); // far above the ground
    CCalcDriver d2;
    d2.SetDataPtr(&miss, &cl);
    d2.CreateCalc(miss);
    EXPECT_EQ(d2.KeisanFs(fs, fsq), kCalcNoCrossing);
    EXPECT_EQ(fs, kNoFs);

    CSliceList list;
    miss.m_bInputScreen = 1;
    EXPECT_EQ(list.CheckFsCalculatable(cl, miss), kCalcSkip);
    CCase line;
    slopefixture::SetLine(cl, line, {{0, 1}, {40, 11}});
    line.SetActive(kTerrain, 0);
    line.m_nCalcType = CCase::kBishop;
    EXPECT_EQ(list.CheckFsCalculatable(cl, line), kCalcNeedsArc);
}

TEST(Driver, ACircleUnderALevelGroundDrivesNothingAndHasNoFactor)
{
    // Under a level ground the weights on the two sides of the centre balance:
    // ΣT is 0 but for round-off (±1e-13), and S / T would be 1e16 or more.
    for (double xc : {27.77, 29.3, 30.0, 31.7})
        for (int formula : {CCase::kFellenius, CCase::kBishop, CCase::kJanbu, CCase::kTakuchiFellenius}) {
            SCOPED_TRACE(testing::Message() << xc << " " << formula);
            CConditionList cl;
            CCase c;
            slopefixture::Homogeneous(cl, c, {{0, 10}, {60, 10}}, 10, 25);
            slopefixture::SetCircle(cl, c, xc, 20, 15);
            c.SetQuake(1);
            c.m_Kh = 0.1; // the seismic force drives: a factor
            EXPECT_EQ(Fs(cl, c, formula), kNoFs);
            EXPECT_GT(Fs(cl, c, formula, true), 0);
            EXPECT_LT(Fs(cl, c, formula, true), 100);
        }
}

TEST(Driver, BackCalculationsInvertTheSafetyFactor)
{
    for (int formula :
        {CCase::kFellenius, CCase::kModifiedFellenius, CCase::kModifiedFelleniusRoad, CCase::kBishop, CCase::kJanbu}) {
        CConditionList cl;
        CCase c;
        slopefixture::Embankment(cl, c);
        slopefixture::SetCircle(cl, c, 18, 22, 23);
        c.m_nCalcType = formula;
        c.SetQuake(0);
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        const double coh = drv.KeisanCFromTF(TanDeg(15), 1.2, false);
        ASSERT_TRUE(isvalids(coh)) << formula;
        SCF set;
        set.m_c = coh;
        set.m_phi = 15;
        c.SetCFID(cl.Add(set));
        EXPECT_NEAR(Fs(cl, c, formula), 1.2, 1e-6) << formula;

        c.SetCFID(-1);
        const double tanPhi = drv.KeisanTFFromC(8.0, 1.1, false);
        ASSERT_TRUE(isvalids(tanPhi)) << formula;
        set.m_c = 8;
        set.m_phi = std::atan(tanPhi) * 180 / std::numbers::pi;
        c.SetCFID(cl.Add(set));
        EXPECT_NEAR(Fs(cl, c, formula), 1.1, 1e-6) << formula;

        c.SetCFID(-1);
        c.SetQuake(1);
        const double ky = drv.KeisanKhReverse();
        ASSERT_TRUE(isvalids(ky)) << formula;
        c.m_Kh = ky;
        EXPECT_NEAR(Fs(cl, c, formula, true), 1.0, 1e-6) << formula;
    }
}

// The back-calculation on a list leaves its totals there: for Fellenius
// S = c·l + (N − U)·tanφ, so the resisting sum per unit C is Σl, and the
// slices' forces at the strength found give ΣS = Fs·ΣT.
TEST(Driver, ABackCalculationOnAListLeavesItsTotals)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    slopefixture::SetCircle(cl, c, 18, 22, 23);
    c.SetQuake(0);
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    EXPECT_EQ(list.m_revSF0, -9e32);
    const double tanPhi = drv.KeisanTFFromC(list, 8.0, 1.1);
    ASSERT_TRUE(isvalids(tanPhi));
    EXPECT_NEAR(list.m_revSF0, list.GetTotalL(), 1e-9 * list.GetTotalL());
    ASSERT_GT(list.m_revSC0, 0);
    EXPECT_NEAR(8.0 * list.m_revSF0 + tanPhi * list.m_revSC0, list.GetTotalS(), 1e-6 * list.GetTotalS());
    EXPECT_NEAR(list.GetTotalS() / list.GetTotalT(), 1.1, 1e-6);
    // C from φ the same way.
    const double coh = drv.KeisanCFromTF(list, TanDeg(15), 1.2);
    ASSERT_TRUE(isvalids(coh));
    EXPECT_NEAR(coh * list.m_revSF0 + TanDeg(15) * list.m_revSC0, 1.2 * list.GetTotalT(), 1e-6 * list.GetTotalS());
}

TEST(Driver, EffectiveResistanceVanishesAtBothEndsAtTheSolvedFs)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    slopefixture::SetCircle(cl, c, 18, 22, 23);
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    CSliceList list;
    double fs, fsq;
    ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
    std::vector<CDPoint> ru;
    drv.GetFullRu(list, 0, fs, ru);
    ASSERT_EQ(int(ru.size()), list.GetSize() + 1);
    // Accumulated from the crest (the right end here) towards the toe.
    EXPECT_EQ(ru.back().y, 0.0);
    EXPECT_NEAR(ru.front().y, 0.0, 1e-9 * list.GetTotalS());
    EXPECT_GT(list.GetSize(), 30);
    EXPECT_NEAR(list.GetTotalWidth(),
        list.GetSlicePtr(list.GetSize() - 1)->GetRightX() - list.GetSlicePtr(0)->GetLeftX(), 1e-9);
}

TEST(Driver, WaterAndLoadsEnterTheWeightsAndPressures)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    slopefixture::SetCircle(cl, c, 25, 25, 28);
    const double withAll = Fs(cl, c, CCase::kModifiedFellenius);
    c.SetEnableU(false);
    const double noU = Fs(cl, c, CCase::kModifiedFellenius);
    EXPECT_GT(noU, withAll);
    c.SetEnableU(true);
    c.SetActiveKaju({});
    EXPECT_NE(Fs(cl, c, CCase::kModifiedFellenius), withAll);
}

TEST(Driver, ALoadActsOnlyInTheStatesItAppliesTo)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    slopefixture::SetCircle(cl, c, 25, 25, 28);
    c.SetQuake(1);
    c.m_Kh = 0.15;
    auto& load = *static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, 0));
    for (int formula : {CCase::kFellenius, CCase::kBishop, CCase::kJanbu, CCase::kTakuchiFellenius}) {
        SCOPED_TRACE(formula);
        load.m_bNormal = load.m_bSeismic = 1;
        const double loadedN = Fs(cl, c, formula), loadedQ = Fs(cl, c, formula, true);
        // Without its weight the load still divides the slices at its ends.
        load.m_q1 = load.m_q2 = 0;
        const double bareN = Fs(cl, c, formula), bareQ = Fs(cl, c, formula, true);
        load.m_q1 = load.m_q2 = 10;
        ASSERT_NE(loadedN, bareN);
        load.m_bNormal = 0;
        EXPECT_DOUBLE_EQ(Fs(cl, c, formula), bareN);
        EXPECT_DOUBLE_EQ(Fs(cl, c, formula, true), loadedQ);
        load.m_bNormal = 1;
        load.m_bSeismic = 0;
        EXPECT_DOUBLE_EQ(Fs(cl, c, formula), loadedN);
        EXPECT_DOUBLE_EQ(Fs(cl, c, formula, true), bareQ);
    }
    load.m_bSeismic = 1;
}

namespace {

// The block of ABlockOnAPlaneGivesTheClosedForm (c 5, φ 25) carrying a
// concentrated load of 100 on its crest at x = 25, leaning `angle` off the
// vertical; mirrored, the section is turned about x = 0 and the load with it.
CSpOverLoad& LoadedBlock(CConditionList& cl, CCase& c, double angle, bool mirrored)
{
    PlaneBlock(cl, c, mirrored);
    auto& load = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"集中荷重")));
    load.m_nKind = CSpOverLoad::kSyutyu;
    load.m_x1 = mirrored ? -25 : 25;
    load.m_q1 = 100;
    load.m_nDirection = CSpOverLoad::kGivenAngle;
    load.m_angle = mirrored ? -angle : angle;
    c.SetActiveKaju({0});
    return load;
}

} // namespace

TEST(Driver, AnInclinedLoadEntersTheSidesItsFlagsName)
{
    // Working: W = 18 × 87.0667 = 1567.2 on a plane of tan α = 0.25, base
    // B = 21.8667, L = B / cos α. The load P = 100 at a off the vertical
    // comes from the right onto a mass that slides to the left: Pv = P cos a
    // down, Ph = P sin a in the sliding direction. Resisting side
    // N = (W + Pv) cos α − Ph sin α, sliding side T = (W + Pv) sin α + Ph cos α;
    // a side the load does not enter leaves out its terms there.
    // Fellenius: Fs = (c L + N tanφ) / T. Janbu (f0 = 1 on a plane) takes
    // the vertical forces into N and Ph as it stands:
    // Fs = [(c B + (W + Pv) tanφ) / (cos α mα)] / ((W + Pv) tan α + Ph),
    // mα = cos α + sin α tanφ / Fs, iterated to its fixed point.
    const struct
    {
        double angle;
        int resist, slide;
        double fellenius, janbu;
    } cases[] = {
        {0, 1, 1, 2.143941445160, 2.143941445160},
        {0, 0, 1, 2.032063408175, 2.025071030863},
        {0, 1, 0, 2.280742200977, 2.288180748357},
        {30, 1, 1, 1.902076605018, 1.902076605018},
        {30, 0, 1, 1.827517246479, 1.809494161966},
        {30, 1, 0, 2.249919884110, 2.271238949868},
        {30, 0, 0, 2.161725442897, 2.161725442897}, // the unloaded block
        {-30, 1, 1, 2.457490002228, 2.457490002228}, // from the left: it holds the mass back
        {-30, 0, 1, 2.330341308405, 2.339434376819},
        {90, 1, 1, 1.698467541833, 1.698467541833},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.angle << " " << k.resist << k.slide);
        double fs[2][2];
        for (bool mirrored : {false, true}) {
            CConditionList cl;
            CCase c;
            CSpOverLoad& load = LoadedBlock(cl, c, k.angle, mirrored);
            load.m_bAddResist = k.resist;
            load.m_bAddSlide = k.slide;
            fs[mirrored][0] = Fs(cl, c, CCase::kFellenius);
            fs[mirrored][1] = Fs(cl, c, CCase::kJanbu);
        }
        EXPECT_NEAR(fs[0][0], k.fellenius, 1e-9);
        EXPECT_NEAR(fs[0][1], k.janbu, 1e-6); // the iteration stops within 1e-6
        // The mirrored section is the same slope.
        EXPECT_NEAR(fs[1][0], fs[0][0], 1e-12);
        EXPECT_NEAR(fs[1][1], fs[0][1], 1e-12);
    }
}

TEST(Driver, ADistributedLoadEntersOnlyTheSidesItsFlagsName)
{
    // The block of ABlockOnAPlaneGivesTheClosedForm (W = 18 × 87.0667 =
    // 1567.2, tan α = 0.25, B = 21.8667, L = B / cos α, c 5, φ 25) with 20 per
    // m² on its crest from x = 22 to 28: P = 120, vertical. On the resisting
    // side the slices carry W + P where the load enters it, else W; on the
    // sliding side likewise. Fellenius: Fs = (c L + WN cosα tanφ) /
    // (WT sinα), the residential form on a plane the same; Janbu (f0 = 1):
    // Fs = [(c B + WN tanφ) / (cosα mα)] / (WT tanα) at its fixed point.
    const struct
    {
        int resist, slide;
        double fellenius, janbu;
    } cases[] = {
        {1, 1, 2.140637618550, 2.140637618550},
        {1, 0, 2.304545552587, 2.313471809443}, // resisting only: it holds the block
        {0, 1, 2.007975411395, 1.999684023448}, // sliding only: it drives it
        {0, 0, 2.161725442894, 2.161725442894}, // the unloaded block
    };
    for (const auto& k : cases)
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.resist << k.slide << " " << mirrored);
            CConditionList cl;
            CCase c;
            PlaneBlock(cl, c, mirrored);
            auto& load = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"分布荷重")));
            load.m_nKind = CSpOverLoad::kBunpu;
            load.m_x1 = mirrored ? -28 : 22;
            load.m_x2 = mirrored ? -22 : 28;
            load.m_q1 = load.m_q2 = 20;
            load.m_bAddResist = k.resist;
            load.m_bAddSlide = k.slide;
            c.SetActiveKaju({0});
            c.m_xo = mirrored ? -20 : 20; // the residential form's moment centre
            c.m_yo = 30;
            EXPECT_NEAR(Fs(cl, c, CCase::kFellenius), k.fellenius, 1e-9);
            EXPECT_NEAR(Fs(cl, c, CCase::kModifiedFellenius), k.fellenius, 1e-9); // dry: the same
            EXPECT_NEAR(Fs(cl, c, CCase::kTakuchiFellenius), k.fellenius, 1e-9);
            EXPECT_NEAR(Fs(cl, c, CCase::kJanbu), k.janbu, 1e-6); // the iteration stops within 1e-6
        }
    // Bishop takes circles only. Without friction the resisting side is c l
    // whatever the normal force: a load on the resisting side alone leaves
    // the unloaded factor, one on the sliding side alone the loaded one.
    CConditionList cl;
    CCase c;
    CircleCase(cl, c, 20, 0);
    auto& load = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"分布荷重")));
    load.m_nKind = CSpOverLoad::kBunpu;
    load.m_x1 = 22;
    load.m_x2 = 28;
    load.m_q1 = load.m_q2 = 20;
    c.SetActiveKaju({0});
    const double loaded = Fs(cl, c, CCase::kBishop);
    // On neither side it still divides the slices at its ends.
    load.m_bAddResist = load.m_bAddSlide = 0;
    const double bare = Fs(cl, c, CCase::kBishop);
    EXPECT_LT(loaded, bare - 0.01);
    load.m_bAddResist = 1;
    EXPECT_NEAR(Fs(cl, c, CCase::kBishop), bare, 1e-12);
    load.m_bAddResist = 0;
    load.m_bAddSlide = 1;
    EXPECT_NEAR(Fs(cl, c, CCase::kBishop), loaded, 1e-12);
}

TEST(Driver, TheSlicesCarryTheComponentsTheLoadGivesThem)
{
    // The slice under the load holds what CalcQ makes of the load: its
    // vertical part on both sides and Qh, and so QN and QT on its base.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        CConditionList cl;
        CCase c;
        const CSpOverLoad& load = LoadedBlock(cl, c, 30, mirrored);
        c.m_nCalcType = CCase::kFellenius;
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        CSliceList list;
        double fs, fsq, pr, prq;
        ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, kNoFs, kNoFs, &list), kCalcOk);
        EXPECT_EQ(list.IsRightUpper(), !mirrored);
        int loaded = 0;
        for (int i = 0; i < list.GetSize(); ++i) {
            const slicekernel::SliceData& d = list.GetSlicePtr(i)->m_d;
            sKaju k;
            if (!load.CalcQ(list.IsRightUpper(), d.xl, d.xr, d.b, d.alpha, k)) {
                EXPECT_EQ(d.Q, 0);
                EXPECT_EQ(d.side[0].hT, 0);
                continue;
            }
            ++loaded;
            EXPECT_NEAR(d.Q, k.QvN, 1e-9);
            EXPECT_NEAR(d.side[0].hN, k.Qh, 1e-9);
            EXPECT_NEAR(d.side[0].hT, k.Qh, 1e-9);
            EXPECT_NEAR(d.Q * d.cosA - d.side[0].hN * d.sinA, k.QN, 1e-9);
            EXPECT_NEAR(d.Q * d.sinA + d.side[0].hT * d.cosA, k.QT, 1e-9);
            // Leaning with the slide (from the right onto a mass sliding to
            // the left, and mirrored) it drives the mass.
            EXPECT_NEAR(k.Qh, 50, 1e-9);
        }
        EXPECT_EQ(loaded, 1);
    }
}

TEST(Driver, DeterrentForcesAddToTheResistanceAndTakeFromTheDrivingForce)
{
    // The block of ABlockOnAPlaneGivesTheClosedForm (c 5, φ 25), Kh 0.1:
    // ΣS = c L + W cosα tanφ, ΣT = W sinα; seismic ΣS' = c L + (W cosα −
    // Kh W sinα) tanφ, ΣT' = W sinα + Kh W cosα. A deterrent force adding 30
    // (seismic 40) to ΣS and taking 20 (25) from ΣT: Fs = (ΣS + 30) / (ΣT − 20).
    const struct
    {
        int head;
        double x;
        int resist, slide, normal, seismic;
        double fs, fsq;
        double addS, decT; // what acts in the normal state
    } cases[] = {
        {1, kBlank, 1, 1, 1, 1, 2.365097107355, 1.664130404909, 30, 20},
        {0, 20, 1, 1, 1, 1, 2.365097107355, 1.664130404909, 30, 20}, // on a slice of its own
        {1, kBlank, 1, 0, 1, 1, 2.240651660846, 1.585949738819, 30, 0},
        {1, kBlank, 0, 1, 1, 1, 2.281787339475, 1.585257119910, 0, 20},
        {1, kBlank, 1, 1, 1, 0, 2.365097107355, 1.510781912201, 30, 20},
        {0, 50, 1, 1, 1, 1, 2.161725442897, 1.510781912201, 0, 0}, // beyond the slip: nothing
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.head << " " << k.x << " " << k.resist << k.slide << k.normal << k.seismic);
        CConditionList cl;
        CCase c;
        slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}}, 5, 25);
        slopefixture::SetLine(cl, c, {{8, 0.5}, {40, 8.5}});
        c.SetQuake(1);
        c.m_Kh = 0.1;
        auto& f = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"任意抑止力")));
        f.m_nKind = CSpOverLoad::kArbit;
        f.m_bArbitHead = k.head;
        f.m_x1 = k.x;
        f.m_arbitS[0] = 30;
        f.m_arbitS[1] = 40;
        f.m_arbitT[0] = 20;
        f.m_arbitT[1] = 25;
        f.m_bAddResist = k.resist;
        f.m_bAddSlide = k.slide;
        f.m_bNormal = k.normal;
        f.m_bSeismic = k.seismic;
        c.SetActiveKaju({0});
        c.m_nCalcType = CCase::kFellenius;
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        CSliceList list;
        double fs, fsq, pr, prq;
        ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, 1.5, 1.2, &list), kCalcOk);
        EXPECT_NEAR(fs, k.fs, 1e-9);
        EXPECT_NEAR(fsq, k.fsq, 1e-9);
        // Both sums carry the force in the deterrent force as well.
        EXPECT_NEAR(pr, 1.5 * (list.GetTotalT() - k.decT) - (list.GetTotalS() + k.addS), 1e-9);
        // The effective resistance closes at the far end of the slip.
        std::vector<CDPoint> ru;
        drv.GetFullRu(list, 0, fs, ru);
        ASSERT_FALSE(ru.empty());
        EXPECT_NEAR(ru.front().y, 0, 1e-9);
        EXPECT_NEAR(ru.back().y, 0, 1e-9);
    }
}

TEST(Driver, JanbuSeepageForceFollowsTheFallOfTheWaterSurface)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c); // water rising with the ground: it falls towards the sliding side
    slopefixture::SetCircle(cl, c, 25, 25, 28);
    for (int formula : {CCase::kJanbu, CCase::kShinJanbu}) {
        c.m_nJanbuType = 0;
        const double plain = Fs(cl, c, formula);
        c.m_nJanbuType = 1;
        EXPECT_LT(Fs(cl, c, formula), plain) << formula;
    }
    // A level water surface drives nothing.
    CShape* w = cl.GetShape(kWaterLevel, 0);
    for (int i = 0; i < w->GetSize(); ++i)
        w->GetAt(i)->y = 1.0;
    c.m_nJanbuType = 0;
    const double level = Fs(cl, c, CCase::kJanbu);
    c.m_nJanbuType = 1;
    EXPECT_DOUBLE_EQ(Fs(cl, c, CCase::kJanbu), level);
    c.m_nJanbuType = 0;
}

// What each formula checks before the designated-slip calculation.
TEST(Driver, CheckCaseParamsAsksForTheSlipShapeAndCracksOfTheFormula)
{
    auto check = [](CConditionList& cl, CCase& c, int formula, int slip = 0) {
        c.m_nCalcType = formula;
        c.m_nSlipType = slip;
        CCalcDriver drv;
        drv.CreateCalc(c);
        drv.SetDataPtr(&c, &cl);
        return drv.CheckCaseParams();
    };
    CConditionList circle;
    CCase a;
    CircleCase(circle, a, 10, 20);
    EXPECT_EQ(check(circle, a, 0), 1);
    EXPECT_EQ(check(circle, a, 4), 1); // Bishop takes a single arc
    EXPECT_EQ(check(circle, a, 3), 1); // and so does the R/a correction
    EXPECT_EQ(check(circle, a, 6), 0); // SHIN-Janbu wants the head crack
    a.m_crackX[0] = 18;
    EXPECT_EQ(check(circle, a, 6), 1);
    EXPECT_EQ(check(circle, a, 6, 2), 0); // and the downstream wall for types 2 and 3
    a.m_crackX[1] = 12;
    EXPECT_EQ(check(circle, a, 6, 3), 1);

    CConditionList composite;
    CCase b;
    slopefixture::Homogeneous(composite, b, {{0, 0}, {20, 0}, {40, 10}, {60, 10}}, 10, 20);
    slopefixture::SetLine(composite, b, {{15, 0}, {22, -4}, {38, 2}, {48, 10}});
    auto* face = static_cast<CSpSlideFace*>(composite.GetShape(kSlideFace, 0));
    face->SetStyle(0, 2); // arc, line, arc
    face->SetStyle(2, 3);
    EXPECT_EQ(check(composite, b, 2), 1);
    EXPECT_EQ(check(composite, b, 3), 0);
    EXPECT_EQ(check(composite, b, 4), 0);
    // Without the section nothing can be computed.
    CConditionList empty;
    CCase none;
    EXPECT_EQ(check(empty, none, 0), 0);
}

TEST(Driver, TheSlicesCarryNAlphaAtTheSolvedFsAndTheAnchorsSafetyFactor)
{
    CConditionList cl;
    CCase c;
    CircleCase(cl, c, 10, 20);
    const double tanPhi = TanDeg(20);
    for (int formula : {CCase::kFellenius, CCase::kBishop, CCase::kJanbu}) {
        c.m_nCalcType = formula;
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        ASSERT_TRUE(drv.CreateCalc(c));
        CSliceList list;
        double fs = 0, fsq = 0;
        ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
        ASSERT_GT(list.GetSize(), 2);
        for (int i : {0, list.GetSize() / 2, list.GetSize() - 1}) {
            const CSlice& s = *list.GetSlicePtr(i);
            // mα = cosα + sinα tanφ / Fs; the Janbu forms divide by cosα mα.
            const double a = s.m_d.alpha;
            const double ma = std::cos(a) + std::sin(a) * tanPhi / fs;
            const double expected = formula == CCase::kFellenius ? -9e32
                : formula == CCase::kBishop                      ? ma
                                                                 : std::cos(a) * ma;
            EXPECT_NEAR(s.m_normal.na, expected, 1e-9) << formula << " " << i;
        }
    }
    // With the anchors' result the normal Fs is the one with the anchors,
    // and the slices' nα is taken at it.
    c.m_nCalcType = CCase::kBishop;
    CArcAnchorResult anchors;
    anchors.m_AFs = {1.75, -9e32};
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.SetDataPtrAnchor(&anchors);
    ASSERT_TRUE(drv.CreateCalc(c));
    CSliceList list;
    double fs = 0, fsq = 0;
    ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
    EXPECT_EQ(fs, 1.75);
    const CSlice& s = *list.GetSlicePtr(0);
    EXPECT_NEAR(s.m_normal.na, std::cos(s.m_d.alpha) + std::sin(s.m_d.alpha) * tanPhi / 1.75, 1e-9);
}
