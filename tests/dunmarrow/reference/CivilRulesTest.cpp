// Case numbers, classes and judgements of the civil standards at the bounds
// of each rule: just below, at and just above, with the 1e-13 tolerance.
#include "RefSet.h"

#include <gtest/gtest.h>

namespace {

// Within the tolerance of a bound, and clearly beyond it.
constexpr double IN = 5e-14;
constexpr double OUT = 1e-12;
constexpr double THIRD = 1.0 / 3.0;

using CivilRules = RefFixture;

constexpr int CIVIL[] = {0, 1, 2, 5, 6, 7, 8};

} // namespace

TEST_F(CivilRules, VsiCases)
{
    struct Case
    {
        int type, age, soil;
        double n;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0.0, 1},
        {0, 0, 0, IN, 1},
        {0, 0, 0, OUT, 2},
        {0, 1, 1, 10, 3},
        {0, 2, 2, 10, 3},
        {0, 0, 3, 10, 0},
        {0, 9, 0, 10, 2}, // the age is not used
        {2, 0, 0, 0.0, 1},
        {2, 0, 0, 10, 2},
        {2, 1, 0, 10, 4},
        {2, 2, 0, 10, 4},
        {2, 0, 1, 10, 3},
        {2, 1, 2, 10, 5},
        {2, 0, 3, 10, 0},
        {2, 3, 1, 10, 0},
        {1, 1, 2, 10, 3},
        {5, 1, 2, 10, 3},
        {6, 0, 0, 5, 2},
        {7, 0, 0, 0, 1},
        {8, 1, 1, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.age << " " << c.soil << " " << c.n);
        EXPECT_EQ(refs.Get(c.type).GetVsi(c.age, c.soil, c.n), c.expected);
    }
}

TEST_F(CivilRules, CwCasesBySlotAndRL)
{
    struct Case
    {
        int type, slot;
        double rl;
        int expected;
    };
    const Case cases[] = {
        // Road 2002: level 2 type I and type II only.
        {0, 3, 0.1, 2},
        {0, 3, 0.1 + IN, 2},
        {0, 3, 0.1000001, 3},
        {0, 3, 0.4, 3},
        {0, 3, 0.4 + OUT, 4},
        {0, 3, 0.41, 4},
        {0, 3, BLANK_DOUBLE, 2},
        {0, 2, 0.5, 1},
        {0, 0, 0.5, 0},
        {0, 1, 0.5, 0},
        // Sewer 2006 and water 2009: level 1 and level 2.
        {1, 0, 0.5, 1},
        {1, 1, 0.05, 2},
        {1, 1, 0.4, 3},
        {1, 1, 0.5, 4},
        {1, 2, 0.05, 0},
        {1, 3, 0.05, 0},
        {2, 1, 0.1 + OUT, 3},
        // The newer standards: levels 1 and 2 type I, RL cases for type II.
        {5, 0, 0.5, 1},
        {5, 2, 0.5, 1},
        {5, 1, 0.05, 0},
        {5, 3, 0.05, 2},
        {6, 3, 0.2, 3},
        {7, 3, 0.5, 4},
        {8, 1, 0.2, 0},
        {8, 4, 0.2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.slot << " " << c.rl);
        EXPECT_EQ(refs.Get(c.type).GetCw(c.slot, c.rl), c.expected);
    }
}

TEST_F(CivilRules, RLCasesByAgeAndDiluvialSwitch)
{
    struct Case
    {
        int type, age, diluvial;
        double na;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 0, 14, 2},
        {0, 0, 0, 14 - OUT, 1},
        {0, 0, 0, 14 - IN, 2},
        {0, 2, 1, 13.9, 1},
        {0, 1, 1, 13.9, 3},
        {0, 1, 1, 14, 4},
        {0, 1, 0, 13.9, 1},
        {0, 1, 0, 14, 2},
        {0, 3, 0, 10, 0},
        {0, -1, 0, 10, 0},
        {1, 1, 1, 13.9, 3},
        {2, 1, 5, 20, 4},
        {5, 1, 1, 13.9, 3},
        {7, 1, 1, 14, 4},
        // The river 2016 and road 2017 standards ignore the switch.
        {6, 1, 1, 13.9, 1},
        {6, 1, 1, 14, 2},
        {8, 1, 1, 13.9, 1},
        {8, 2, 0, 15, 2},
        {8, 3, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.age << " " << c.diluvial << " " << c.na);
        EXPECT_EQ(refs.Get(c.type).GetRL(c.age, c.diluvial, c.na), c.expected);
    }
}

TEST_F(CivilRules, FinesContentCases)
{
    struct Case
    {
        int type;
        double fc;
        int c1, c2, cfc;
    };
    const Case cases[] = {
        {0, 9.99, 1, 1, 0},
        {0, 10 - OUT, 1, 1, 0},
        {0, 10 - IN, 2, 2, 0},
        {0, 10, 2, 2, 0},
        {0, 59.99, 2, 2, 0},
        {0, 60, 3, 2, 0},
        {0, BLANK_DOUBLE, 1, 1, 0},
        {1, 60, 3, 2, 0},
        {2, 30, 2, 2, 0},
        {5, 5, 1, 1, 0},
        {7, 70, 3, 2, 0},
        // The river 2016 and road 2017 standards: CFC with the bound 40, no c1 or c2.
        {6, 9.99, 0, 0, 1},
        {6, 10, 0, 0, 2},
        {6, 39.99, 0, 0, 2},
        {6, 40, 0, 0, 3},
        {8, 40, 0, 0, 3},
        {8, 40 - OUT, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.fc);
        const CDataRef& ref = refs.Get(c.type);
        EXPECT_EQ(ref.Getc1(c.fc), c.c1);
        EXPECT_EQ(ref.Getc2(c.fc), c.c2);
        EXPECT_EQ(ref.GetCFC(c.fc), c.cfc);
        EXPECT_EQ(ref.GetNf(c.fc), 0);
    }
}

TEST_F(CivilRules, NValueCaps)
{
    for (int type : CIVIL) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        const bool capped = type != 2; // the water-supply standard has no caps
        EXPECT_EQ(ref.GetClayN(25.0), 25.0);
        EXPECT_EQ(ref.GetClayN(25.5), capped ? 25.0 : 25.5);
        EXPECT_EQ(ref.GetSandN(50.0), 50.0);
        EXPECT_EQ(ref.GetSandN(60.0), capped ? 50.0 : 60.0);
        EXPECT_EQ(ref.GetSandN(BLANK_DOUBLE), BLANK_DOUBLE);
    }
}

TEST_F(CivilRules, DEClasses)
{
    struct Case
    {
        int type;
        double value;
        int r, fl, depth;
    };
    const Case cases[] = {
        {0, THIRD, 1, 0, 0},
        {0, THIRD + IN, 1, 0, 0},
        {0, THIRD + OUT, 1, 1, 0},
        {0, 2.0 / 3.0, 1, 1, 0},
        {0, 1.0, 1, 2, 0},
        {0, 1.0000001, 1, 3, 0},
        {0, 0.3, 0, 0, 0},
        {0, 0.3 + OUT, 1, 0, 0},
        {0, 10.0, 1, 3, 0},
        {0, 10.01, 1, 3, 1},
        {0, 20.0, 1, 3, 1},
        {0, 20.0 + IN, 1, 3, 1},
        {0, 20.01, 1, 3, 2},
        {0, BLANK_DOUBLE, 0, 0, 0},
        {2, 25.0, 1, 3, 1},
        {2, 25.01, 1, 3, 2},
        {5, 20.01, 1, 3, 2},
        {8, 0.2, 0, 0, 0},
        // No DE in the sewer 2006 standard.
        {1, 30.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        const CDataRef& ref = refs.Get(c.type);
        EXPECT_EQ(ref.GetR(c.value), c.r);
        EXPECT_EQ(ref.GetFL(c.value), c.fl);
        EXPECT_EQ(ref.GetDepth(c.value), c.depth);
    }
}

TEST_F(CivilRules, DEOfALayer)
{
    struct Case
    {
        int type, slot;
        double r, fl, depth;
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        // Road 2002 and water 2009: level 1 from table L1, level 2 from L2.
        {0, 0, 0.25, 0.2, 5, u"1/6", 1.0 / 6.0},
        {0, 2, 0.25, 0.2, 5, u"0", 0.0},
        {0, 1, 0.25, 0.2, 5, u"0", 0.0},
        {0, 3, 0.35, 0.5, 15, u"2/3", 2.0 / 3.0},
        {0, 0, 0.35, 0.5, 15, u"1", 1.0},
        {2, 0, 0.25, 0.2, 22, u"2/3", 2.0 / 3.0},
        {2, 1, 0.25, 0.2, 22, u"1/3", THIRD},
        {0, 1, 0.25, 0.2, 22, u"1", 1.0},
        // Neither R nor FL given: no reduction at any depth.
        {0, 0, BLANK_DOUBLE, BLANK_DOUBLE, 5, u"1", 1.0},
        {5, 3, BLANK_DOUBLE, BLANK_DOUBLE, 30, u"1", 1.0},
        // One of them blank: it falls into class 0.
        {0, 1, BLANK_DOUBLE, 0.5, 5, u"1/3", THIRD},
        {0, 1, 0.35, BLANK_DOUBLE, 5, u"1/6", 1.0 / 6.0},
        // The newer standards read table L2 whatever the slot.
        {5, 0, 0.25, 0.2, 5, u"0", 0.0},
        {6, 2, 0.35, 0.8, 5, u"1", 1.0},
        {7, 0, 0.25, 0.8, 5, u"2/3", 2.0 / 3.0},
        {8, 0, 0.35, 0.2, 15, u"1/3", THIRD},
        // The sewer 2006 standard has no DE.
        {1, 0, 0.25, 0.2, 5, u"", BLANK_DOUBLE},
        {1, 0, BLANK_DOUBLE, BLANK_DOUBLE, 5, u"", BLANK_DOUBLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.slot << " " << c.r << " " << c.fl << " " << c.depth);
        const tagTYPEDE de = refs.Get(c.type).GetDE(c.slot, c.r, c.fl, c.depth);
        EXPECT_EQ(de.strValue, c.text);
        EXPECT_EQ(de.dValue, c.value);
    }
}

TEST_F(CivilRules, GroundTypeFromTG)
{
    struct Case
    {
        double tg;
        int expected;
    };
    const Case cases[] = {
        {BLANK_DOUBLE, BLANK_INT},
        {0.19, 0},
        {0.2 - OUT, 0},
        {0.2 - IN, 1},
        {0.2, 1},
        {0.59, 1},
        {0.6, 2},
        {1.5, 2},
        {0.0, 0},
    };
    for (int type : CIVIL) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.tg);
            EXPECT_EQ(refs.Get(type).JudgeGround(c.tg), c.expected);
        }
    }
    // The member bounds are used by the standards that read them, fixed
    // bounds by the sewer 2006 and water 2009 standards.
    refs.road.m_aLimTG[0] = 0.3;
    refs.sewer.m_aLimTG[0] = 0.3;
    refs.water.m_aLimTG[0] = 0.3;
    EXPECT_EQ(refs.road.JudgeGround(0.25), 0);
    EXPECT_EQ(refs.sewer.JudgeGround(0.25), 1);
    EXPECT_EQ(refs.water.JudgeGround(0.25), 1);
}

TEST_F(CivilRules, NonLiquefiableCriteria)
{
    for (int type : CIVIL) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        EXPECT_FALSE(ref.JudgeFCIp(35, 20));
        EXPECT_FALSE(ref.JudgeFCIp(35 + IN, 20));
        EXPECT_FALSE(ref.JudgeFCIp(36, 15));
        EXPECT_TRUE(ref.JudgeFCIp(36, 16));
        EXPECT_TRUE(ref.JudgeFCIp(35 + OUT, 15 + OUT));
        EXPECT_FALSE(ref.JudgeFCIp(BLANK_DOUBLE, 40));
        EXPECT_FALSE(ref.JudgeD50(10.0));
        EXPECT_TRUE(ref.JudgeD50(10.0 + OUT));
        EXPECT_FALSE(ref.JudgeD10(1.0 + IN));
        EXPECT_TRUE(ref.JudgeD10(1.01));
        EXPECT_FALSE(ref.JudgeFL(1.0));
        EXPECT_TRUE(ref.JudgeFL(1.0 + OUT));
        EXPECT_FALSE(ref.JudgeFL(BLANK_DOUBLE));
        EXPECT_FALSE(ref.JudgeFCCCIp(50, 50, 50)); // building standards only
    }
    // Member limits against the fixed ones of the sewer 2006 and water 2009 standards.
    for (CDataRef* ref : {static_cast<CDataRef*>(&refs.road), static_cast<CDataRef*>(&refs.sewer),
             static_cast<CDataRef*>(&refs.water)}) {
        ref->m_dLimFL = 2.0;
        ref->m_dLimD50 = 20.0;
    }
    EXPECT_FALSE(refs.road.JudgeFL(1.5));
    EXPECT_TRUE(refs.sewer.JudgeFL(1.5));
    EXPECT_TRUE(refs.water.JudgeFL(1.5));
    EXPECT_FALSE(refs.road.JudgeD50(15));
    EXPECT_TRUE(refs.water.JudgeD50(15));
}

TEST_F(CivilRules, WhetherALayerNeedsAJudgement)
{
    struct Case
    {
        double hw, depth, fc, ip, d50, d10;
        bool road, water; // water supply judges down to 25 m
    };
    const Case cases[] = {
        {2, 5, 10, 5, 0.2, 0.05, true, true},
        {5, 5, 10, 5, 0.2, 0.05, true, true}, // water level at the layer
        {5.01, 5, 10, 5, 0.2, 0.05, false, false}, // water level below the layer
        {10, 12, 10, 5, 0.2, 0.05, true, true}, // water level at 10 m
        {10.0000001, 12, 10, 5, 0.2, 0.05, false, false}, // deeper than 10 m
        {3, 20, 10, 5, 0.2, 0.05, true, true},
        {3, 20.0000001, 10, 5, 0.2, 0.05, false, true},
        {3, 25, 10, 5, 0.2, 0.05, false, true},
        {3, 25.01, 10, 5, 0.2, 0.05, false, false},
        {3, 8, 36, 16, 0.2, 0.05, false, false}, // fine-grained and plastic
        {3, 8, 36, 15, 0.2, 0.05, true, true},
        {3, 8, 10, 5, 0.2, 1.01, false, false}, // coarse D10
        {3, 8, 10, 5, 10.01, 0.5, false, false}, // coarse D50
        {3, 8, 10, 5, BLANK_DOUBLE, BLANK_DOUBLE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hw << " " << c.depth << " " << c.fc << " " << c.d50 << " " << c.d10);
        for (int type : CIVIL) {
            SCOPED_TRACE(type);
            const bool expected = type == 2 ? c.water : c.road;
            const CDataRef& ref = refs.Get(type);
            EXPECT_EQ(ref.JudgeLiq(c.hw, c.depth, c.fc, c.ip, c.d50, c.d10), expected);
            EXPECT_EQ(ref.JudgeLiqStr(c.hw, c.depth, c.fc, c.ip, c.d50, c.d10), expected ? u"要検討" : u"なし");
            // The five-value forms belong to the building standards.
            EXPECT_FALSE(ref.JudgeLiq(c.hw, c.depth, c.fc, 5.0, c.ip));
            EXPECT_TRUE(ref.JudgeLiqStr(c.hw, c.depth, c.fc, 5.0, c.ip).IsEmpty());
        }
    }
}

TEST_F(CivilRules, TableRowsOutsideTheirTablesAreEmpty)
{
    for (int type : CIVIL) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        for (int g : {-1, BLANK_INT, 3}) {
            const tagTYPEGROUND row = ref.GetTypeGround(g);
            EXPECT_TRUE(row.strName.IsEmpty());
            EXPECT_EQ(row.dValue[0], BLANK_DOUBLE);
        }
        EXPECT_TRUE(ref.GetTypeArea(-1).strName.IsEmpty());
        EXPECT_TRUE(ref.GetTypeArea(4).strName.IsEmpty());
        EXPECT_TRUE(ref.GetTypeAreaH24(5).strName.IsEmpty());
    }
    // Each group reads only its own kind of regional table.
    EXPECT_TRUE(refs.road.GetTypeAreaH24(0).strName.IsEmpty());
    EXPECT_TRUE(refs.roadH24.GetTypeArea(0).strName.IsEmpty());
}
