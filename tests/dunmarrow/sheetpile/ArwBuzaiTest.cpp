/*
 * Checks how createBuzai divides a wall into members by depth and how fillOutputRows turns those
 * members into result rows. The depths z and GZ are negative between the head and 0, while
 * zHeadUpper and Z count from the head. The inputs come from the beamfixture functions, so a
 * change there shifts the numbers expected here.
 */
#include "BeamFixture.h"
#include "countermeasure/sheetpile/ArwBuzai.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace beamfixture;

TEST(ArwBuzai, MembersFromHeadToTip)
{
    CPrmMesArwBuzai b;
    b.createBuzai(Values(), Soil(), Load(), 1.0);
    const struct
    {
        double z1, z2;
        int state, reaction;
        // The load is a line over the member: a is (pLow - pUp) / length, as in (7.5 - 6) / 1 =
        // 1.5, and b is pUp.
        double es, pUp, pLow, a;
    } want[] = {
        {-1.5, 0, -1, 0, 0, 0, 0, 0},
        {0, 1, 2, 0, 0, 0, 0, 0},
        {1, 2, 0, 0, 0, 5, 6, 1},
        {2, 3, 0, 0, 0, 6, 7.5, 1.5},
        {3, 5, 2, 1, 5000, 0, 0, 0},
        {5, 7, 2, 1, 8000, 0, 0, 0},
    };
    ASSERT_EQ(b.GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        const tagMARW_BUZAI& m = *b.GetAt(i);
        EXPECT_EQ(m.zUpper, want[i].z1) << i;
        EXPECT_EQ(m.zLower, want[i].z2) << i;
        EXPECT_EQ(m.zHeadUpper, want[i].z1 + 1.5) << i;
        EXPECT_EQ(m.length, want[i].z2 - want[i].z1) << i;
        EXPECT_EQ(m.liqState, want[i].state) << i;
        EXPECT_EQ(m.useReaction, want[i].reaction) << i;
        EXPECT_EQ(m.es, want[i].es) << i;
        EXPECT_EQ(m.pUpper, want[i].pUp) << i;
        EXPECT_EQ(m.pLower, want[i].pLow) << i;
        EXPECT_DOUBLE_EQ(m.a, want[i].a) << i;
        EXPECT_EQ(m.b, want[i].pUp) << i;
        EXPECT_EQ(m.ei, 40000) << i;
        EXPECT_EQ(m.beta, want[i].reaction ? 0.25 : 0) << i;
    }
    EXPECT_EQ(b.GetAt(0)->GetLiqLayerStr(false), CString(u"\u3000\u3000－"));
    EXPECT_EQ(b.GetAt(0)->GetKh(), BLANK_DOUBLE);
    EXPECT_EQ(b.GetAt(4)->GetKh(), 5000);
    EXPECT_EQ(b.getEs(4), 5000);
    // Two members meet at 5 m and the upper one answers, hence 5000 and not 8000.
    EXPECT_EQ(b.getEs(5), 5000);
    EXPECT_EQ(b.getEs(7.5), BLANK_DOUBLE);

    // Copies compare equal and carry no messages.
    b.messages.Add(u"x");
    CPrmMesArwBuzai copy(b);
    EXPECT_TRUE(copy == b);
    EXPECT_EQ(copy.messages.GetSize(), 0);
    // If the copy shared its members with b, this change would reach both and they would still
    // compare equal.
    copy.GetAt(3)->es = 1;
    EXPECT_TRUE(copy != b);
}

TEST(ArwBuzai, NoHeadMemberAndTipInsideTheLastLayer)
{
    CPrmMesArwResValue v = Values();
    v.la = BLANK_DOUBLE;
    v.lb = 0;
    v.L = 4; // tip at 4 m, inside the layer to 5 m
    CPrmMesArwBuzai b;
    b.createBuzai(v, Soil(), Load(), 1.0);
    // The members are 0-1, 1-2, 2-3 and 3-4 m; the layer below 5 m gives none.
    ASSERT_EQ(b.GetSize(), 4);
    EXPECT_EQ(b.GetAt(0)->zUpper, 0);
    EXPECT_EQ(b.GetAt(3)->zUpper, 3);
    EXPECT_EQ(b.GetAt(3)->zLower, 4);
    EXPECT_EQ(b.GetAt(3)->es, 5000);
}

TEST(ArwBuzai, MemberFormulas)
{
    EXPECT_EQ(CPrmMesArwBuzai::calc_a(7, 5, 0), 0);
    EXPECT_EQ(CPrmMesArwBuzai::calc_a(BLANK_DOUBLE, 5, 1), 0);
    // 10 / 3 and 1234.567 both come back with five significant digits.
    EXPECT_DOUBLE_EQ(CPrmMesArwBuzai::calc_a(10, 0, 3), 3.3333);
    EXPECT_DOUBLE_EQ(CPrmMesArwBuzai::calc_a(1234.567, 0, 1), 1234.6);
    EXPECT_EQ(CPrmMesArwBuzai::calc_Es(BLANK_DOUBLE, 1), 0);
    EXPECT_DOUBLE_EQ(CPrmMesArwBuzai::calc_Es(1234.5678, 1), 1234.568);
    // 200 * 16800.5 is 3360100, and the result is a hundredth of that.
    EXPECT_DOUBLE_EQ(CPrmMesArwBuzai::calc_EI(200, 16800.5), 33601);
    EXPECT_EQ(CPrmMesArwBuzai::calc_EI(200, BLANK_DOUBLE), 0);
}

TEST(ArwBuzai, OutputRowsAtTheFinePitch)
{
    CPrmMesArwBuzai b;
    b.createBuzai(Values(), Soil(), Load(), 1.0);
    CPrmMesArwResList rows;
    b.fillOutputRows(rows, 0.01);
    int atOne = 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_RESLIST& r = *rows.GetAt(i);
        if (i > 0) { // ordered by depth
            EXPECT_LE(rows.GetAt(i - 1)->GZ, r.GZ + 1e-13);
        }
        EXPECT_DOUBLE_EQ(r.Z, r.GZ + 1.5);
        // The window is narrower than the 0.01 pitch, so it catches only rows meant for 1 m; the
        // exact comparison then fails on one that carries rounding error.
        if (std::fabs(r.GZ - 1) < 0.001) {
            EXPECT_EQ(r.GZ, 1.0);
            EXPECT_EQ(r.upperEnd, atOne++ == 0 ? 0 : 1); // the end of the upper member first
        }
    }
    EXPECT_EQ(atOne, 2);
    EXPECT_EQ(rows.GetAt(0)->GZ, -1.5);
    EXPECT_EQ(rows.GetAt(rows.GetSize() - 1)->GZ, 7);
    // Twelve member ends, 149 pitch rows above the ground and 700 below less
    // those on the five boundaries from 0 to 5 m.
    EXPECT_EQ(rows.GetSize(), 12 + 149 + 695);
}
