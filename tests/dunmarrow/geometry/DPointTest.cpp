/*
 * Exercises the point types CDPoint and CDPointM and the free functions that work on them, from
 * validity and tolerance equality to segment crossings, angles and the archived record. Each test
 * builds its own points and shares no state with the others; the crossing and foot tests run
 * tables of cases through one loop. The two types differ on purpose in places: tiny distances and
 * the sense of GetSubAngle depend on which one is used, so swapping them changes results.
 */
#include "common/ArchiveBytes.h"
#include "geometry/DPoint.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(DPoint, ValidityFlagsAndArithmetic)
{
    CDPoint p;
    CDPointM m;
    EXPECT_FALSE(p.IsValid());
    EXPECT_FALSE(m.IsValid());
    m.SetData(1, 2, 5);
    EXPECT_TRUE(m.IsValid());
    EXPECT_EQ(m.GetFlag(), 5);
    CDPointM half(1, -9e32);
    EXPECT_FALSE(half.IsValid()) << "one blank coordinate makes the point invalid";

    CDPointM a(1, 2), b(3, 4);
    a.flag = 7;
    b.flag = 8;
    // A sum starts with a fresh flag: 7 and 8 give 0, neither operand's value.
    const CDPointM sum = a + b;
    EXPECT_EQ(sum.x, 4);
    EXPECT_EQ(sum.y, 6);
    EXPECT_EQ(sum.flag, 0);
    EXPECT_EQ((a * 1).flag, 7) << "times one is a copy";
    EXPECT_EQ((a * 2).flag, 0);
    EXPECT_EQ((a * 2).x, 2);
    CDPointM copy(&a);
    EXPECT_EQ(copy.flag, 7);
}

TEST(DPoint, EqualityAndDistances)
{
    EXPECT_EQ(CDPointM(0, 0) == CDPointM(0.9e-5, 0), 1);
    EXPECT_EQ(CDPointM(0, 0) == CDPointM(2e-5, 0), 0);
    EXPECT_EQ(CDPointM(0, 0) != CDPointM(2e-5, 0), 1);
    EXPECT_EQ(CDPointM(0, 0).Dist(CDPointM(1e-10, 0)), 0.0);
    EXPECT_DOUBLE_EQ(CDPoint(0, 0).Dist(CDPoint(1e-10, 0)), 1e-10);
    // An unset point yields distance 0, so a zero result alone does not prove that two points
    // coincide.
    EXPECT_EQ(GetDistance(CDPointM(), CDPointM(3, 4)), 0.0);
    EXPECT_DOUBLE_EQ(GetDistance(CDPointM(0, 0), CDPointM(3, 4)), 5.0);
    EXPECT_EQ(CDPointM(1e-10, 0).GetVecSize(), 0.0);

    const CDPointM unit = CDPointM(3, 4).GetVecUnit();
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    EXPECT_DOUBLE_EQ(unit.y, 0.8);
    // A zero-length vector has no direction; the result is an invalid point rather than a division
    // by zero.
    EXPECT_FALSE(CDPointM(0, 0).GetVecUnit().IsValid());
    EXPECT_FALSE(CDPointM().GetVecUnit().IsValid());
    EXPECT_FALSE(CDPoint(0, 0).GetVecUnit().IsValid());
}

TEST(DPoint, CrossLLCases)
{
    // The result adds 1 when the crossing lies on segment a and 2 when it lies on segment b; -1
    // means parallel. Lines y = 0 and x = 2 meet at (2,0), beyond a1-a2 but inside b1-b2, hence 2.
    // With tol 0 the shared end (1,1) counts for neither segment, yet the point is still reported.
    struct Case
    {
        double tol;
        CDPointM a1, a2, b1, b2;
        int result;
        double x, y;
    };
    const Case cases[] = {
        {0.001, {0, 0}, {2, 2}, {0, 2}, {2, 0}, 3, 1, 1}, {0.001, {0, 0}, {1, 0}, {2, -1}, {2, 1}, 2, 2, 0},
        {0.001, {0, 0}, {1, 1}, {1, 1}, {2, 0}, 3, 1, 1}, {0, {0, 0}, {1, 1}, {1, 1}, {2, 0}, 0, 1, 1},
        {0.001, {0, 0}, {1, 0}, {0.5, 1}, {0.5, 2}, 1, 0.5, 0}, {0.001, {0, 0}, {1, 0}, {3, 1}, {4, 2}, 0, 2, 0},
        {0.001, {0, 0}, {1, 1}, {0, 1}, {1, 2}, -1, 0, 0}, // parallel oblique
        {0.001, {0, 0}, {0, 1}, {1, 0}, {1, 1}, -1, 0, 0}, // both vertical
        {0.001, {0, 0}, {1, 1}, {1, 1}, {0, 0}, -1, 0, 0}, // the same segment reversed
        {0.1, {0, 0}, {1, 0}, {1.05, -1}, {1.05, 1}, 3, 1.05, 0}, // within tol of an end
    };
    for (const Case& c : cases) {
        CDPointM out(-1, -1);
        const int r = CrossLL(c.tol, &c.a1, &c.a2, &c.b1, &c.b2, out);
        EXPECT_EQ(r, c.result) << c.a1.x << "," << c.a1.y << "-" << c.a2.x << "," << c.a2.y;
        // For parallel lines x and y in the table are only fillers, so the point is not compared.
        if (r >= 0) {
            EXPECT_NEAR(out.x, c.x, 1e-12);
            EXPECT_NEAR(out.y, c.y, 1e-12);
        }
        // The plain point overload behaves the same.
        CDPoint pa1(c.a1.x, c.a1.y), pa2(c.a2.x, c.a2.y), pb1(c.b1.x, c.b1.y), pb2(c.b2.x, c.b2.y), pout;
        EXPECT_EQ(CrossLL(c.tol, &pa1, &pa2, &pb1, &pb2, pout), c.result);
    }
}

TEST(DPoint, CrossLLKeepsTheOutFlagExceptAtSharedEnds)
{
    CDPointM a1(0, 0), a2(2, 2), b1(0, 2), b2(2, 0), out;
    out.flag = 9;
    CrossLL(0.001, &a1, &a2, &b1, &b2, out);
    EXPECT_EQ(out.flag, 9);
    CDPointM c1(2, 2);
    c1.flag = 4;
    CDPointM c2(3, 0);
    CrossLL(0.001, &a1, &c1, &c1, &c2, out);
    EXPECT_EQ(out.flag, 4) << "a shared end is copied whole";
}

TEST(DPoint, CrossLPFeetOfPerpendiculars)
{
    // The foot is taken on the endless line through p1 and p2, and the result is 1 only when it
    // falls strictly between them: (0,5) drops onto p1 itself and gives 0.
    struct Case
    {
        CDPointM p1, p2, p;
        int result;
        double x, y;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, 5}, 1, 1, 0},
        {{0, 0}, {2, 0}, {3, 5}, 0, 3, 0},
        {{0, 0}, {2, 0}, {0, 5}, 0, 0, 0},
        {{0, 0}, {0, 2}, {5, 1}, 1, 0, 1},
        {{0, 0}, {2, 2}, {0, 2}, 1, 1, 1},
        {{0, 0}, {2, 2}, {4, 4}, 0, 4, 4},
    };
    for (const Case& c : cases) {
        CDPointM out;
        EXPECT_EQ(CrossLP(&c.p1, &c.p2, &c.p, out), c.result);
        EXPECT_NEAR(out.x, c.x, 1e-12);
        EXPECT_NEAR(out.y, c.y, 1e-12);
    }
}

TEST(DPoint, AnglesTurnInOppositeSensesPerType)
{
    CDPoint p0(0, 0), p1(1, 0), p2(0, 1);
    CDPointM m0(0, 0), m1(1, 0), m2(0, 1);
    EXPECT_DOUBLE_EQ(GetSubAngle(&p0, &p1, &p2), M_PI / 2);
    EXPECT_DOUBLE_EQ(GetSubAngle(&m0, &m1, &m2), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(MyAtan(&m0, &m2), M_PI / 2);
    const CDPointM up = GetAngleVecM(M_PI / 2);
    // Exact comparison is intended: GetAngleVecM gives a true zero here, while GetAngleVec keeps
    // the rounding residue of the cosine.
    EXPECT_EQ(up.x, 0.0);
    EXPECT_EQ(up.y, 1.0);
    EXPECT_NE(GetAngleVec(M_PI / 2).x, 0.0);
    EXPECT_LT(std::fabs(GetAngleVec(M_PI / 2).x), 1e-16);
}

TEST(DPoint, RecordIsTwentyBytesAndRoundTrips)
{
    CDPointM p(1.5, -2.0);
    p.flag = 3;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar); });
    ASSERT_EQ(bytes.size(), 20);
    // Pins the stored layout: x, y, then the flag, little-endian, 8 + 8 + 4 bytes.
    EXPECT_EQ(bytes.toHex(' '), QByteArray("00 00 00 00 00 00 f8 3f 00 00 00 00 00 00 00 c0 03 00 00 00"));
    CDPointM q;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { q.Load(ar); }));
    EXPECT_EQ(q.x, 1.5);
    EXPECT_EQ(q.y, -2.0);
    EXPECT_EQ(q.flag, 3);
    EXPECT_THROW(testsupport::LoadBytes(QByteArray(), [&](CArchive& ar) { q.Load(ar); }), CArchiveException)
        << "nothing left to read";
}
