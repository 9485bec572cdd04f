// FL of single rows under the civil and the building standards, with the
// formula steps that decide them.
#include "../reference/RefSet.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/PrmBoring.h"
#include "model/CoreCommon.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"

#include <gtest/gtest.h>

namespace {

// Checks the liquefaction safety factor FL of one boring row at a time against fixed figures. A
// test fills in the test row, the stresses and the load of a OneRow, then Run hands pointers to
// all of it to CalcFL, which writes the steps and the judgement back into the same result row.
// BLANK_DOUBLE means no value, and several cases follow how one missing step blanks those that
// build on it. The remaining tests call the formula steps, the strain chart and the settlement
// directly.
constexpr double B = BLANK_DOUBLE;

// One boring row in one layer with its test row, judged in one slot.
struct OneRow
{
    int type;
    int slot;
    RefSet refs;
    CPrmBoring boring;
    CPrmSoil soil;
    CPrmTest test;
    CCoreCommon common;
    // Refers into common, so keep common declared first; a change made through quake reaches
    // CalcFL by way of pCommon.
    CPrmQuake& quake = common.m_PrmQuake;
    std::unique_ptr<CPrmLiquid> liquid;
    tagBORING* b;
    tagSOIL* layer;
    tagTEST* t;
    CPrmLiqRes* r;

    OneRow(int type_, int slot_, double depth, double N)
        : type(type_)
        , slot(slot_)
        , liquid(CreatePrmLiquid(type_))
    {
        b = boring.AddNew();
        b->depth = depth;
        b->N = N;
        b->soilIndex = 0;
        layer = soil.AddNew();
        layer->depth = 20.0;
        layer->age = 0;
        layer->soilType = 1;
        t = test.AddNew();
        t->depth = 20.0;
        r = liquid->AddNew();
        // 20 leaves the row open to judgement; with 19, CalcFL does not touch its FL.
        r->state = 20;
    }
    void Stresses(double sgmv, double sgmvE, double sgmvN)
    {
        r->Sgmv = sgmv;
        r->SgmvE = sgmvE;
        r->SgmvN = sgmvN;
    }
    // May be called again on the same row after an input has changed; the results are then
    // overwritten in place.
    void Run(int calcNa = 0, int diluvial = 0)
    {
        tagANALYZEtoLIQUID arg;
        arg.pRef = &refs.Get(type);
        arg.pBoring = &boring;
        arg.pSoil = &soil;
        arg.pTest = &test;
        arg.quakeIdx = slot;
        arg.calcNa = calcNa;
        arg.bDiluvial = diluvial;
        arg.pCommon = &common;
        liquid->CalcFL(arg);
    }
    // The cast is unchecked, so call this for types 3 and 9 alone, whose slots build building
    // rows.
    CPrmLiqResArch& Arch() { return static_cast<CPrmLiqResArch&>(*r); }
};

} // namespace

TEST(FLCivil, WorkedRows)
{
    // Alluvial sand, FC 20, N 10, depth 5, Sgmv 90, SgmvE 70, SgmvN 100.
    struct Case
    {
        const char* name;
        int type, slot;
        double d50, khg;
        // First case: rd = 1 - 0.015 x 5 = 0.925; N1 = 170 x 10 / (100 + 70) = 10; c1 = (20 + 40)
        // / 50 = 1.20; c2 = (20 - 10) / 18 = 0.56; Na = 1.20 x 10 + 0.56 = 12.56; RL = 0.0882 x
        // sqrt(12.56 / 1.7) = 0.240; Cw = 3.3 x 0.240 + 0.67 = 1.462; R = 1.462 x 0.240 = 0.351; L
        // = 0.925 x 0.30 x 90 / 70 = 0.357; FL = 0.351 / 0.357 = 0.983.
        double rd, N1, c1, c2, Na, RL, Cw, R, L, FL;
        // 1 liquefies, 2 does not, 0 means there was no FL to judge.
        int judge;
    } cases[] = {
        {"road, level 2 type II", 0, 3, 0.5, 0.30, 0.925, 10, 1.20, 0.56, 12.56, 0.240, 1.462, 0.351, 0.357, 0.983, 1},
        {"road, level 2 type I", 0, 2, 0.5, 0.30, 0.925, 10, 1.20, 0.56, 12.56, 0.240, 1.0, 0.240, 0.357, 0.672, 1},
        {"road 2012, level 1", 5, 0, 0.5, 0.10, 0.925, 10, 1.20, 0.56, 12.56, 0.240, 1.0, 0.240, 0.119, 2.017, 2},
        {"road, gravel D50 = 2", 0, 3, 2.0, 0.30, 0.925, 10, B, B, 10.0, 0.214, 1.376, 0.294, 0.357, 0.824, 1},
        // cFC = (20 + 20) / 30 = 1.33; Na = 12.47 x 1.33 - 2.47 = 14.115; RL
        // case 2 of the river formula.
        {"river, cFC", 6, 3, 0.5, 0.30, 0.925, 10, 1.33, B, 14.115, 0.254, 1.508, 0.383, 0.357, 1.073, 2},
        {"road 2017, cFC", 8, 3, 0.5, 0.30, 0.925, 10, 1.33, B, 14.115, 0.254, 1.508, 0.383, 0.357, 1.073, 2},
        // No R: the row cannot be judged.
        {"sewer, slot 2 has no Cw", 1, 2, 0.5, 0.30, 0.925, 10, 1.20, 0.56, 12.56, 0.240, B, B, 0.357, B, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneRow row(c.type, c.slot, 5.0, 10);
        row.t->FC = 20;
        row.t->D50 = c.d50;
        row.liquid->Khg() = c.khg;
        row.Stresses(90, 70, 100);
        row.Run();
        const CPrmLiqRes& r = *row.r;
        EXPECT_DOUBLE_EQ(r.rd, c.rd);
        EXPECT_DOUBLE_EQ(r.N1, c.N1);
        EXPECT_DOUBLE_EQ(r.c1, c.c1);
        EXPECT_DOUBLE_EQ(r.c2, c.c2);
        EXPECT_DOUBLE_EQ(r.Na, c.Na);
        EXPECT_DOUBLE_EQ(r.RL, c.RL);
        EXPECT_DOUBLE_EQ(r.Cw, c.Cw);
        EXPECT_DOUBLE_EQ(r.R, c.R);
        // L does not depend on Cw, so the sewer case still has it while R and FL are blank.
        EXPECT_DOUBLE_EQ(r.L, c.L);
        // FL divides the rounded R and L: 0.240 / 0.119 = 2.017, where unrounded values would give
        // 2.016.
        EXPECT_DOUBLE_EQ(r.FL, c.FL);
        EXPECT_EQ(r.judge, c.judge);
    }
}

TEST(FLCivil, NaMethodTestRLAndSkippedRows)
{
    // Na method 1 on a clay layer that is not examined: no Na, no RL, and
    // the row cannot be judged.
    OneRow clay(5, 0, 5.0, 10);
    clay.layer->soilType = 0;
    clay.layer->exam = 1;
    clay.t->FC = 20;
    clay.t->D50 = 0.5;
    clay.liquid->Khg() = 0.2;
    clay.Stresses(90, 70, 100);
    clay.Run(1);
    EXPECT_EQ(clay.r->Na, B);
    EXPECT_EQ(clay.r->RL, B);
    EXPECT_EQ(clay.r->FL, B);
    EXPECT_EQ(clay.r->judge, 0);
    EXPECT_EQ(clay.r->state, LIQ_STATE_INPUT_ERROR);

    // A test RL counts unless the depth was improved; diluvial RL otherwise.
    OneRow tested(0, 3, 10.0, 10);
    tested.t->FC = 20;
    tested.t->D50 = 0.5;
    tested.t->bInpRL = 1;
    tested.t->RL = 0.25;
    tested.liquid->Khg() = 0.3;
    tested.Stresses(90, 70, 100);
    tested.Run();
    EXPECT_DOUBLE_EQ(tested.r->rd, 0.85);
    EXPECT_DOUBLE_EQ(tested.r->RL, 0.25);
    // The formula takes over from the entered 0.25. Its base is 0.240 as in the worked rows, since
    // the depth of 10 m changes rd but not N1 or Na.
    tested.b->bImproved = 1;
    tested.layer->age = 1;
    tested.Run(0, 1);
    EXPECT_DOUBLE_EQ(tested.r->RL, 0.290); // 0.240 + 0.05, diluvial case 3

    // Rows not to be judged are left alone.
    tested.r->state = 19;
    // The earlier runs left a number here, so it is blanked first to show that nothing is written.
    tested.r->FL = B;
    tested.Run();
    EXPECT_EQ(tested.r->FL, B);
}

TEST(FLCivil, FormulaSteps)
{
    RefSet refs;
    CPrmLiquidRoad road;
    CPrmLiquidWater water;
    CPrmLiquidRiver river;
    CDataRef* r0 = &refs.Get(0);
    struct Cw
    {
        double RL, Cw;
    } cw[] = {{0.3, 1.660}, {0.05, 1.0}, {0.1, 1.0}, {0.4, 1.990}, {0.5, 2.0}};
    // Cw = 3.3 x RL + 0.67, held between 1.0 and 2.0: RL 0.3 gives 1.660, while 0.05 would give
    // 0.835 and 0.5 would give 2.32.
    for (const Cw& c : cw)
        EXPECT_DOUBLE_EQ(road.CalcCw(r0, 3, c.RL), c.Cw) << c.RL;
    EXPECT_EQ(road.CalcCw(r0, 0, 0.3), B);

    // Below FC 10 c1 is fixed at 1.0, where (FC + 40) / 50 would give 0.998. At FC 70 the upper
    // branch applies: 70 / 20 - 1 = 2.5.
    EXPECT_DOUBLE_EQ(road.Calcc1(r0, 9.9), 1.0);
    EXPECT_DOUBLE_EQ(road.Calcc1(r0, 70), 2.5);
    EXPECT_DOUBLE_EQ(road.Calcc2(r0, 28), 1.0);
    EXPECT_EQ(river.Calcc1(&refs.Get(6), 20), B);
    // (52 - 16) / 12 = 3.0. A standard has either c1 and c2 or cFC; the step it lacks returns
    // blank.
    EXPECT_DOUBLE_EQ(river.CalcCFC(&refs.Get(6), 52), 3.0);
    EXPECT_EQ(road.CalcCFC(r0, 20), B);

    // River RL at Na 14: the second case, whose extra term is 0 there.
    // Na 14 is not below the bound: case 2 with (Na - 14)^4.5 = 0.
    EXPECT_DOUBLE_EQ(river.CalcRL(&refs.Get(6), 0, 0, 14.0), 0.253);
    // Na 20 is above the bound of 14, so both terms count: 0.3025 + 0.0051, rounded to 0.308.
    EXPECT_DOUBLE_EQ(
        road.CalcRL(r0, 0, 0, 20.0), RoundToPitch(0.0882 * std::sqrt(20.0 / 1.7) + 1.6e-6 * std::pow(6.0, 4.5), 0.001));
    EXPECT_EQ(road.CalcRL(r0, -1, 0, 10.0), B);

    // The road standard gives sand with N 0 a velocity of 50, whereas the water standard below
    // lets it fall to 0.
    EXPECT_DOUBLE_EQ(road.CalcVsi(r0, 0, 1, 0.0), 50.0);
    // The clay factor is 100: 100 x 8^(1/3) = 200.
    EXPECT_DOUBLE_EQ(road.CalcVsi(r0, 0, 0, 8.0), 200.0);
    EXPECT_DOUBLE_EQ(road.CalcVsi(r0, 0, 1, 64.0), 294.723); // 80 x 50^(1/3), capped at N 50
    EXPECT_DOUBLE_EQ(water.CalcVsi(&refs.Get(2), 0, 1, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(water.CalcVsi(&refs.Get(2), 1, 1, 10.0), 273.372); // 205 x 10^0.125
    EXPECT_EQ(road.CalcVsi(r0, 0, -1, 10.0), B);
    EXPECT_EQ(road.CalcVsi(r0, 0, 1, B), B);

    // FL at the limit liquefies; above it does not.
    EXPECT_FALSE(r0->JudgeFL(1.000));
    // True means that the row does not liquefy.
    EXPECT_TRUE(r0->JudgeFL(1.001));
}

TEST(FLBuilding, WorkedRows)
{
    struct Case
    {
        const char* name;
        int type;
        double M, sgmvN, fc;
        // First case: rn = 0.1 x (7.5 - 1) = 0.65; tauD = 0.65 x 200 / 980 x 90 / 70 x 0.925 =
        // 0.158; Na = 10 + 6 = 16; FL = 0.174 / 0.158 = 1.101.
        double rn, tauD, Cn, N1, Nf, Na, tauL, FL;
        int judge;
    } cases[] = {
        {"2001", 3, 7.5, 98, 10, 0.65, 0.158, 1.0, 10, 6.0, 16, 0.174, 1.101, 2},
        {"2019", 9, 7.5, 98, 10, 0.65, 0.158, 1.010, 10.1, 6.0, 16.1, 0.175, 1.108, 2},
        // No load can be computed: the row cannot be judged.
        {"no magnitude", 3, B, 98, 10, B, B, 1.0, 10, 6.0, 16, 0.174, B, 0},
        {"few fines", 3, 7.5, 98, 5, 0.65, 0.158, 1.0, 10, 0.0, 10, 0.130, 0.823, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneRow row(c.type, 0, 5.0, 10);
        row.t->FC = c.fc;
        row.quake.M = c.M;
        row.liquid->Amax() = 200;
        row.Stresses(90, 70, c.sgmvN);
        row.Run();
        const CPrmLiqResArch& r = row.Arch();
        EXPECT_DOUBLE_EQ(r.rd, 0.925);
        // Without a magnitude rn and tauD are blank, yet the resistance side up to tauL is still
        // filled in.
        EXPECT_EQ(r.rn, c.rn);
        EXPECT_EQ(r.tauD, c.tauD);
        EXPECT_DOUBLE_EQ(r.Cn, c.Cn);
        EXPECT_NEAR(r.N1, c.N1, 1e-9);
        EXPECT_DOUBLE_EQ(r.Nf, c.Nf);
        EXPECT_NEAR(r.Na, c.Na, 1e-9);
        EXPECT_DOUBLE_EQ(r.tauL, c.tauL);
        EXPECT_DOUBLE_EQ(r.FL, c.FL);
        EXPECT_EQ(r.judge, c.judge);
        EXPECT_EQ(r.R, B); // the civil members stay empty
    }
}

TEST(FLBuilding, FinesBoundsTauLAndGravel)
{
    struct Nf
    {
        // The fines bonus grows ever more slowly: 6 at FC 10, 2 more by 20, 3 more by 50, then
        // none.
        double fc, nf;
    } nf[] = {{5, 0}, {10, 6}, {20, 8}, {50, 11}, {60, 11}};
    for (const Nf& c : nf) {
        OneRow row(3, 0, 5.0, 10);
        row.t->FC = c.fc;
        row.quake.M = 7.5;
        row.liquid->Amax() = 200;
        row.Stresses(90, 70, 98);
        row.Run();
        EXPECT_DOUBLE_EQ(row.Arch().Nf, c.nf) << c.fc;
    }
    // Na below 6 and above 26 take the option's tau_l bounds.
    for (auto [n, tauL] : {std::pair {5.9, 0.07}, std::pair {30.0, 0.6}}) {
        // A stress of 98 makes Cn 1 and FC 5 adds no Nf, so Na equals the entered N.
        OneRow row(3, 1, 5.0, n);
        row.t->FC = 5;
        row.quake.M = 7.5;
        row.liquid->Amax() = 350;
        row.Stresses(98, 98, 98);
        row.Run();
        EXPECT_DOUBLE_EQ(row.Arch().tauL, tauL) << n;
    }
    // Gravel correction on, with no D50: no Na, and the row cannot be judged.
    OneRow gravel(3, 0, 5.0, 10);
    gravel.t->FC = 10;
    gravel.soil.bUseCsb() = 1;
    gravel.layer->bCsb = 1;
    // The switches of the soil set, the layer and the standard's option are all on, so the missing
    // D50 matters.
    gravel.refs.arch.m_option.m_bCsb = 1;
    gravel.quake.M = 7.5;
    gravel.liquid->Amax() = 200;
    gravel.Stresses(90, 70, 98);
    gravel.Run();
    EXPECT_EQ(gravel.Arch().Na, B);
    EXPECT_EQ(gravel.Arch().FL, B);
    EXPECT_EQ(gravel.Arch().state, LIQ_STATE_INPUT_ERROR);
}

TEST(FLBuilding, StrainChart)
{
    CCalcDcy chart;
    EXPECT_EQ(chart.GetHokanName(), "対数補間");
    EXPECT_DOUBLE_EQ(chart.CalcGammaCY(30, 0.3), 0.5);
    EXPECT_DOUBLE_EQ(chart.CalcGammaCY(0, 0.3), 8.0);
    EXPECT_DOUBLE_EQ(chart.CalcGammaCY(0, 0.05), 0.5); // every curve at Na 0
    // Na 16.5 lies midway between the strains 1 and 2: the logarithmic mean is sqrt(1 x 2) =
    // 1.414, the linear one 1.5.
    EXPECT_NEAR(chart.CalcGammaCY(16.5, 0.3), std::sqrt(2.0), 1e-12);
    chart.SetHokan(1);
    EXPECT_EQ(chart.GetHokanName(), "線形補間");
    EXPECT_NEAR(chart.CalcGammaCY(16.5, 0.3), 1.5, 1e-12);
}

TEST(FLBuilding, Settlement)
{
    OneRow row(9, 0, 5.0, 10);
    row.t->FC = 10;
    row.quake.M = 7.5;
    row.quake.bDcyCalc = 1;
    row.quake.DcyHokan = 1;
    row.liquid->Amax() = 350;
    row.Stresses(90, 70, 98);
    row.b->thickness = 1.5;
    // Has to come before CalcDcy, which takes Na, tauD and FL from the row.
    row.Run();
    tagANALYZEtoLIQUID arg;
    arg.pRef = &row.refs.Get(9);
    arg.pBoring = &row.boring;
    arg.pCommon = &row.common;
    auto& liquid = static_cast<CPrmLiquidArch2019&>(*row.liquid);
    liquid.CalcDcy(arg, 0);
    CPrmLiqResArch& r = row.Arch();
    // tauD is 0.276 at Amax 350, so FL = 0.175 / 0.276 = 0.634: below 1.0 here, but above the
    // limit of 0.5 set further down.
    ASSERT_LT(r.FL, 1.0);
    const double gmcy = RoundToPitch(row.refs.arch2019.m_option.m_calcDcy.CalcGammaCY(r.Na, r.tauD), 0.1);
    EXPECT_DOUBLE_EQ(r.Gmcy, gmcy);
    // Thickness in metres times strain in percent gives centimetres; GetDcySum divides by 100 to
    // return metres.
    EXPECT_DOUBLE_EQ(r.Dcy, RoundToPitchBias(1.5 * gmcy, 0.1, 1e-6));
    EXPECT_DOUBLE_EQ(liquid.GetDcySum(), r.Dcy / 100.0);

    // Entered strains are kept; above the FL limit the strain is 0.
    r.Gmcy = 2.0;
    // The 1 keeps the strain of 2.0 and works out the settlement alone: 1.5 x 2.0 = 3.0.
    liquid.CalcDcy(arg, 1);
    EXPECT_DOUBLE_EQ(r.Dcy, 3.0);
    row.quake.DcyFLLimit = 0.5;
    liquid.CalcDcy(arg, 0);
    EXPECT_EQ(r.Gmcy, 0.0);
    EXPECT_EQ(r.Dcy, 0.0);
    // With the calculation switched off, CalcDcy leaves the row's settlement as it stands.
    row.quake.bDcyCalc = 0;
    r.Dcy = 7.0;
    liquid.CalcDcy(arg, 0);
    EXPECT_EQ(r.Dcy, 7.0);
    EXPECT_EQ(CPrmLiquidArch().GetDcySum(), 0.0);
}
