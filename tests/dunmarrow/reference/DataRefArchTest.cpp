// The rules and values of the two building standards.
#include "RefSet.h"

#include <gtest/gtest.h>

namespace {

// The tests of defaults, cases and judgements run the same expectations over types 3 and 9, so
// both standards must agree there. They call through CDataRef, which also offers the civil rules;
// for those the building standards give neutral results. The other tests work on refs.arch and
// refs.arch2019 directly, since each has its own m_option, and the Na bounds follow that option.
constexpr double IN = 5e-14;
// IN is inside the 1e-13 tolerance and counts as the bound itself; OUT is ten times the tolerance
// and counts as beyond it.
constexpr double OUT = 1e-12;

using ArchRules = RefFixture;

} // namespace

TEST_F(ArchRules, DefaultValues)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        EXPECT_EQ(ref.GetDepthLiquid(), 20.0);
        EXPECT_EQ(ref.GetLimFC(), 35.0);
        EXPECT_EQ(ref.GetLimCC(), 10.0);
        EXPECT_EQ(ref.GetLimIp(), 15.0);
        // These are the bounds that GetNf sorts by.
        const double nf[] = {0, 5, 10, 20, 50};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ref.m_aLimFCNf[i], nf[i]);
        EXPECT_EQ(ref.m_aLimNa[0], 6.0);
        EXPECT_EQ(ref.m_aLimNa[1], 26.0);
        EXPECT_EQ(ref.m_dLimFL, 1.0);
        // No civil tables.
        EXPECT_TRUE(ref.GetTypeGround(0).strName.IsEmpty());
        EXPECT_TRUE(ref.GetTypeArea(0).strName.IsEmpty());
        EXPECT_TRUE(ref.GetDE(0, 0.2, 0.2, 5).strValue.IsEmpty());
        // Each kind of result has its own neutral value: a blank for a limit, 0 for a case number
        // and -1 for the ground type, where 0 is a real class.
        EXPECT_EQ(ref.GetLimD50(), BLANK_DOUBLE);
        EXPECT_EQ(ref.GetCw(3, 0.2), 0);
        EXPECT_EQ(ref.GetVsi(0, 0, 0.0), 0);
        EXPECT_EQ(ref.JudgeGround(0.3), -1);
    }
}

// An Nf bound belongs to the class below it: 5.0 is case 1, 20.0 case 3 and 50.0 case 4. For Na
// the middle case owns both its bounds, so 6.0 and 26.0 are both case 2. A blank value falls into
// case 1 of each.
TEST_F(ArchRules, NfAndNaCases)
{
    struct Case
    {
        double value;
        int nf, na;
    };
    const Case cases[] = {
        {0.0, 1, 1},
        {5.0, 1, 1},
        {5.0 + IN, 1, 1},
        {5.0 + OUT, 2, 1},
        {5.99, 2, 1},
        {6.0 - OUT, 2, 1},
        {6.0 - IN, 2, 2},
        {6.0, 2, 2},
        {10.0, 2, 2},
        {20.0, 3, 2},
        {26.0, 4, 2},
        {26.0 + IN, 4, 2},
        {26.01, 4, 3},
        {50.0, 4, 3},
        {50.1, 5, 3},
        {BLANK_DOUBLE, 1, 1},
    };
    for (int type : {3, 9}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.value);
            CDataRef& ref = refs.Get(type);
            EXPECT_EQ(ref.GetNf(c.value), c.nf);
            EXPECT_EQ(ref.GetNa(c.value), c.na);
        }
    }
}

// With the user bounds 8 and 20, an N of 7.0 is case 1 and 21.0 is case 3; with the standard 6 and
// 26 both are case 2.
TEST_F(ArchRules, NaCasesFollowTheOptionInForce)
{
    CDataRefArch& arch = refs.arch;
    arch.m_option.m_aNa[0] = 8.0;
    arch.m_option.m_aNa[1] = 20.0;
    // The user bounds count only once chosen.
    EXPECT_EQ(arch.GetNa(7.0), 2);
    arch.m_option.m_bTauLUser = 1;
    EXPECT_EQ(arch.GetNa(7.0), 1);
    // GetNa brings m_aLimNa up to date with the option. Setting the flag alone does not touch
    // these fields, so they are checked after a call.
    EXPECT_EQ(arch.m_aLimNa[0], 8.0);
    EXPECT_EQ(arch.m_aLimNa[1], 20.0);
    EXPECT_EQ(arch.GetNa(20.0), 2);
    EXPECT_EQ(arch.GetNa(21.0), 3);
    arch.m_option.m_bTauLUser = 0;
    EXPECT_EQ(arch.GetNa(21.0), 2);
    EXPECT_EQ(arch.m_aLimNa[0], 6.0);
    // The other standard's option is its own.
    EXPECT_EQ(refs.arch2019.GetNa(7.0), 2);
}

TEST_F(ArchRules, Judgements)
{
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        // All three values must exceed their limits of 35, 10 and 15; the next lines put one at a
        // time back on its limit.
        EXPECT_TRUE(ref.JudgeFCCCIp(36, 11, 16));
        EXPECT_FALSE(ref.JudgeFCCCIp(35 + IN, 11, 16));
        EXPECT_FALSE(ref.JudgeFCCCIp(36, 10, 16));
        EXPECT_FALSE(ref.JudgeFCCCIp(36, 11, 15));
        EXPECT_FALSE(ref.JudgeFL(1.0));
        EXPECT_TRUE(ref.JudgeFL(1.0 + OUT));
        EXPECT_FALSE(ref.JudgeFCIp(50, 50));

        // A layer is left out when it is deeper than 20 m, when the water level is below it, or
        // when FC, CC and Ip all exceed their limits.
        struct Case
        {
            double hw, depth, fc, cc, ip;
            bool expected;
        };
        const Case cases[] = {
            {3, 25, 10, 5, 5, false}, // below 20 m
            {15, 16, 10, 5, 5, true}, // no 10 m groundwater limit
            {5, 5, 10, 5, 5, true}, // water level at the layer
            {5.01, 5, 10, 5, 5, false}, // water level below the layer
            {3, 20, 10, 5, 5, true},
            {3, 20.0000001, 10, 5, 5, false},
            {3, 8, 36, 11, 16, false}, // fine-grained, clayey and plastic
            {3, 8, 36, 10, 16, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.hw << " " << c.depth << " " << c.fc);
            EXPECT_EQ(ref.JudgeLiq(c.hw, c.depth, c.fc, c.cc, c.ip), c.expected);
            // The text must agree with the flag. Here なし is a real answer, while the empty text
            // below means that the form does not apply.
            EXPECT_EQ(ref.JudgeLiqStr(c.hw, c.depth, c.fc, c.cc, c.ip), c.expected ? u"要検討" : u"なし");
            // The six-value forms belong to the civil standards.
            EXPECT_FALSE(ref.JudgeLiq(c.hw, c.depth, c.fc, c.ip, 0.2, 0.05));
            EXPECT_TRUE(ref.JudgeLiqStr(c.hw, c.depth, c.fc, c.ip, 0.2, 0.05).IsEmpty());
        }
    }
}

TEST_F(ArchRules, DefaultResetsTheOption)
{
    refs.arch2019.m_option.m_bCsbUser = 1;
    refs.arch2019.m_option.m_aCsb[1] = 0.3;
    // With this bound at 11 an N of 10.5 would be case 2. Getting case 3 afterwards shows that
    // Default restores the limits as well as the option.
    refs.arch2019.m_aLimFCNf[2] = 11.0;
    refs.arch2019.Default();
    EXPECT_TRUE(refs.arch2019.m_option == CDataRefArchOption());
    EXPECT_EQ(refs.arch2019.GetNf(10.5), 3);
}

// Copying and assignment differ for the chart: a new copy starts with its default, while an
// assigned object keeps the one it had.
TEST_F(ArchRules, CopiesCarryTheOptionSettings)
{
    refs.arch.m_option.m_bCsbConst = 1;
    refs.arch.m_option.m_aTauL[0] = 0.1;
    refs.arch.m_option.m_calcDcy.SetHokan(1);

    CDataRefArch copy(refs.arch);
    EXPECT_TRUE(copy.m_option == refs.arch.m_option);
    EXPECT_EQ(copy.m_option.m_calcDcy.GetHokan(), 0); // the chart is the copy's own
    EXPECT_EQ(copy.GetReference().strYear, u"平成13年");

    CDataRefArch assigned;
    // Set to 1 before the assignment, because the source's chart has 0 and would overwrite it if
    // it were copied.
    assigned.m_option.m_calcDcy.SetHokan(1);
    assigned = copy;
    EXPECT_TRUE(assigned.m_option == refs.arch.m_option);
    EXPECT_EQ(assigned.m_option.m_calcDcy.GetHokan(), 1);
    EXPECT_EQ(assigned.GetLimCC(), 10.0);
}
