// The published values of the civil standards: a sample of every table,
// the members each standard leaves unset, and Default restoring them.
#include "RefSet.h"

#include <gtest/gtest.h>

namespace {

// Checks the default tables of the civil standards by looping over rows of expected values and
// reading each one through refs.Get with the standard's type number. B stands for a value a
// standard does not have, and it is compared like any other number, so a blank that turns into a
// real value fails too. Several standards share one row list where their tables agree. The last
// test works on an object of its own, because it overwrites values before calling Default again.
constexpr double B = BLANK_DOUBLE;

using CivilDefaults = RefFixture;

} // namespace

TEST_F(CivilDefaults, NumericMembersPerStandard)
{
    struct Case
    {
        int type;
        double depthLiquid;
        // Integer members have a blank constant of their own, BLANK_INT; B serves the doubles
        // only.
        int clayN, sandN;
        double fcC1High, fcC2, rDE, depthDE0, depthDE1;
    };
    // Type 1 has no DE limits, and type 2 has no N limits for clay and sand. Types 6 and 8 end the
    // first FC list at 40 and leave the second blank. Wherever DE depths exist, the deeper one
    // equals depthLiquid.
    const Case cases[] = {
        {0, 20, 25, 50, 60, 10, 0.3, 10, 20},
        {1, 20, 25, 50, 60, 10, B, B, B},
        {2, 25, BLANK_INT, BLANK_INT, 60, 10, 0.3, 10, 25},
        {5, 20, 25, 50, 60, 10, 0.3, 10, 20},
        {6, 20, 25, 50, 40, B, 0.3, 10, 20},
        {7, 20, 25, 50, 60, 10, 0.3, 10, 20},
        {8, 20, 25, 50, 40, B, 0.3, 10, 20},
    };
    for (const Case& c : cases) {
        // The expectations are shared by all rows, so the trace is what names the failing type.
        SCOPED_TRACE(c.type);
        const CDataRef& ref = refs.Get(c.type);
        EXPECT_EQ(ref.GetDepthLiquid(), c.depthLiquid);
        EXPECT_EQ(ref.m_nLimClayN, c.clayN);
        EXPECT_EQ(ref.m_nLimSandN, c.sandN);
        EXPECT_EQ(ref.m_aLimFCc1[0], 0.0);
        EXPECT_EQ(ref.m_aLimFCc1[1], 10.0);
        EXPECT_EQ(ref.m_aLimFCc1[2], c.fcC1High);
        EXPECT_EQ(ref.m_aLimFCc2[1], c.fcC2);
        EXPECT_EQ(ref.m_dLimRDE, c.rDE);
        EXPECT_EQ(ref.GetLimitDepthDE(0), c.depthDE0);
        EXPECT_EQ(ref.GetLimitDepthDE(1), c.depthDE1);
        // A blank rDE means the standard has no DE reduction here, so the FL class limits are not
        // checked for it.
        if (c.rDE != B) {
            // EXPECT_EQ on doubles is exact, so the stored limits must be the same doubles these
            // divisions give; a rounded 0.333 would fail.
            EXPECT_EQ(ref.m_aLimFLDE[0], 1.0 / 3.0);
            EXPECT_EQ(ref.m_aLimFLDE[1], 2.0 / 3.0);
            EXPECT_EQ(ref.m_aLimFLDE[2], 1.0);
        }
        // Shared by every civil standard.
        EXPECT_EQ(ref.GetMaxN(), 50);
        EXPECT_EQ(ref.m_dSpare, 2.0);
        EXPECT_EQ(ref.m_aLimTG[0], 0.2);
        EXPECT_EQ(ref.m_aLimTG[1], 0.6);
        EXPECT_EQ(ref.m_aLimRLCw[0], 0.1);
        EXPECT_EQ(ref.m_aLimRLCw[1], 0.4);
        EXPECT_EQ(ref.m_dLimNaRL, 14.0);
        EXPECT_EQ(ref.GetLimFC(), 35.0);
        EXPECT_EQ(ref.GetLimIp(), 15.0);
        EXPECT_EQ(ref.GetLimD50(), 10.0);
        EXPECT_EQ(ref.GetLimD10(), 1.0);
        EXPECT_EQ(ref.m_dLimFL, 1.0);
        // The building standards' members stay unset.
        EXPECT_EQ(ref.GetLimCC(), B);
        EXPECT_EQ(ref.m_aLimFCNf[4], B);
        EXPECT_EQ(ref.m_aLimNa[0], B);
    }
}

TEST_F(CivilDefaults, RegionalZones)
{
    struct Case
    {
        int type, zone;
        const char16_t* name;
        double value;
    };
    // Zone 3 exists only for type 2. For types 0 and 1 the lookup must still return a row, with an
    // empty name and a blank value.
    const Case older[] = {
        {0, 0, u"A地域", 1.0},
        {0, 1, u"B地域", 0.85},
        {0, 2, u"C地域", 0.7},
        {0, 3, u"", B},
        {1, 1, u"B地域", 0.85},
        {1, 3, u"", B},
        {2, 1, u"B地域", 0.9},
        {2, 2, u"C地域", 0.8},
        {2, 3, u"沖縄", 0.7},
    };
    for (const Case& c : older) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.zone);
        const tagTYPEAREA row = refs.Get(c.type).GetTypeArea(c.zone);
        EXPECT_EQ(row.strName, c.name);
        EXPECT_EQ(row.dValue, c.value);
    }

    struct CaseH24
    {
        int zone;
        const char16_t* name;
        double v[3];
    };
    // First and third values agree in every row and the second differs except in zone 1, so a
    // column mix-up involving the second shows in four of the five rows.
    const CaseH24 newer[] = {
        {0, u"A1地域", {1.0, 1.2, 1.0}},
        {1, u"A2地域", {1.0, 1.0, 1.0}},
        {2, u"B1地域", {0.85, 1.2, 0.85}},
        {3, u"B2地域", {0.85, 1.0, 0.85}},
        {4, u"C地域", {0.7, 0.8, 0.7}},
    };
    for (int type : {5, 6, 7, 8}) {
        for (const CaseH24& c : newer) {
            SCOPED_TRACE(testing::Message() << type << " " << c.zone);
            const tagTYPEAREAH24 row = refs.Get(type).GetTypeAreaH24(c.zone);
            EXPECT_EQ(row.strName, c.name);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(row.dValue[k], c.v[k]);
        }
    }
}

TEST_F(CivilDefaults, GroundTypes)
{
    struct Case
    {
        int type, ground;
        double v[6];
    };
    // The number of values depends on the standard: two for types 0 and 1, six for type 2 and
    // three for types 5 to 8, with the rest blank.
    const Case cases[] = {
        {0, 0, {0.3, 0.8, B, B, B, B}},
        {0, 1, {0.35, 0.7, B, B, B, B}},
        {0, 2, {0.4, 0.6, B, B, B, B}},
        {1, 0, {0.15, 0.8, B, B, B, B}},
        {1, 2, {0.15, 0.6, B, B, B, B}},
        {2, 0, {0.16, 0.15, 0.6, 0.7, 0.4, 0.5}},
        {2, 1, {0.2, 0.15, 0.7, 0.8, 0.4, 0.5}},
        {2, 2, {0.24, 0.15, 0.4, 0.6, 0.4, 0.5}},
        {5, 0, {0.12, 0.5, 0.8, B, B, B}},
        {6, 1, {0.15, 0.45, 0.7, B, B, B}},
        {7, 2, {0.18, 0.4, 0.6, B, B, B}},
        {8, 1, {0.15, 0.45, 0.7, B, B, B}},
    };
    const char16_t* names[] = {u"Ⅰ種", u"Ⅱ種", u"Ⅲ種"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.ground);
        const tagTYPEGROUND row = refs.Get(c.type).GetTypeGround(c.ground);
        EXPECT_EQ(row.strName, names[c.ground]);
        // Compares all six places, so a value stored past the end of a shorter row is caught as
        // well.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(row.dValue[k], c.v[k]) << k;
    }
}

TEST_F(CivilDefaults, DETables)
{
    // Entries as (block, R class, FL class, depth class) → text.
    struct Entry
    {
        int block, r, f, d;
        const char16_t* text;
    };
    // Road 2002 and water 2009: L1 in block 0, L2 in block 1.
    const Entry older[] = {
        {0, 0, 0, 0, u"1/6"},
        {0, 0, 0, 1, u"2/3"},
        {0, 1, 0, 0, u"1/3"},
        {0, 0, 1, 0, u"2/3"},
        {0, 1, 1, 0, u"1"},
        {0, 0, 2, 0, u"1"},
        {0, 1, 3, 2, u"1"},
        {1, 0, 0, 0, u"0"},
        {1, 0, 0, 1, u"1/3"},
        {1, 0, 0, 2, u"1"},
        {1, 1, 0, 0, u"1/6"},
        {1, 0, 1, 1, u"2/3"},
        {1, 1, 1, 0, u"2/3"},
        {1, 0, 2, 0, u"2/3"},
        {1, 1, 2, 0, u"1"},
        {1, 0, 3, 0, u"1"},
    };
    for (int type : {0, 2}) {
        for (const Entry& e : older) {
            // The class digits are printed without separators: "2: 1011" is type 2, block 1, R
            // class 0, FL class 1, depth class 1.
            SCOPED_TRACE(testing::Message() << type << ": " << e.block << e.r << e.f << e.d);
            EXPECT_EQ(refs.Get(type).GetTypeDE(e.block, e.r, e.f, e.d).strValue, e.text);
        }
    }
    // The newer standards: L2 in block 0, block 1 empty.
    for (int type : {5, 6, 7, 8}) {
        SCOPED_TRACE(type);
        const CDataRef& ref = refs.Get(type);
        // Reuses the L2 rows by looking them up in block 0. The row {1, 0, 0, 1} expects "1/3" at
        // (0, 0, 0, 1), where types 0 and 2 hold "2/3", so L1 values left in that block would
        // fail.
        for (const Entry& e : older) {
            if (e.block == 1) {
                EXPECT_EQ(ref.GetTypeDE(0, e.r, e.f, e.d).strValue, e.text);
            }
        }
        EXPECT_TRUE(ref.GetTypeDE(1, 0, 0, 0).strValue.IsEmpty());
        EXPECT_EQ(ref.GetTypeDE(1, 1, 3, 2).dValue, B);
    }
    // Every text carries its number; the sewer 2006 standard has no table.
    const std::pair<const char16_t*, double> numbers[]
        = {{u"0", 0.0}, {u"1/6", 1.0 / 6.0}, {u"1/3", 1.0 / 3.0}, {u"2/3", 2.0 / 3.0}, {u"1", 1.0}};
    // Goes through both blocks completely, unlike the samples above. An entry passes only if its
    // text is one of the five and its number is the exact partner of that text; an empty text
    // leaves found at 0.
    for (int block = 0; block < 2; ++block) {
        for (int i = 0; i < CDataRef::DE_ENTRY_COUNT; ++i) {
            const tagTYPEDE& de = refs.road.m_aTypeDE[block][i];
            int found = 0;
            for (const auto& [text, value] : numbers)
                if (de.strValue == text && de.dValue == value)
                    ++found;
            EXPECT_EQ(found, 1) << block << " " << i;
            EXPECT_TRUE(refs.sewer.m_aTypeDE[block][i].strValue.IsEmpty());
        }
    }
}

TEST_F(CivilDefaults, DefaultRestoresEveryValue)
{
    // refs.roadH29 stays untouched, so it can serve as the comparison for the title below.
    CDataRefRoadH29 changed;
    changed.Default();
    changed.m_aTypeAreaH24[4].dValue[1] = 9.0;
    // Flat entry 5 is read back below as FL class 1, depth class 2: with three depth classes to
    // each FL class, 1 * 3 + 2 = 5.
    changed.m_aTypeDE[0][5].strValue = u"x";
    changed.m_aLimFCc1[2] = 99.0;
    changed.m_reference.strTitle = u"x";
    changed.Default();
    EXPECT_EQ(changed.GetTypeAreaH24(4).dValue[1], 0.8);
    EXPECT_EQ(changed.GetTypeDE(0, 0, 1, 2).strValue, u"1");
    // With 99 left in m_aLimFCc1[2], 40 would lie below the limit and miss the top class, so class
    // 3 shows the limit is back.
    EXPECT_EQ(changed.GetCFC(40.0), 3);
    EXPECT_EQ(changed.GetReference().strTitle, refs.roadH29.GetReference().strTitle);
    // Members the standard does not use are left as they are.
    changed.m_aLimFCc2[1] = 7.0;
    // Default is no full reset: it writes the standard's own members and leaves 7.0 standing here.
    // An object that may carry such leftovers has to be built anew to get its blanks back.
    changed.Default();
    EXPECT_EQ(changed.m_aLimFCc2[1], 7.0);
}
