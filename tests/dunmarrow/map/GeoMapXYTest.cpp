/*
 * Exercises the two map coordinate records from the blank state through setting, archiving and
 * reloading, then the arithmetic and comparison of plane points.
 */
#include "common/ArchiveBytes.h"
#include "map/GeoMapXY.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(GeoMapRecords, SettersBlanksAndRecords)
{
    CGeoMapXY xy;
    EXPECT_FALSE(xy.IsValid());
    xy.SetXY(-35000.5, 12000.25);
    EXPECT_TRUE(xy.IsValid());
    CGeoMapBL bl;
    bl.SetBL(353015.25, 1394530);
    EXPECT_EQ(bl.m_dBreit, 353015.25);
    EXPECT_EQ(bl.m_dLange, 1394530);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) {
        xy.Store(ar);
        bl.Store(ar);
    });
    // Two records of two 8-byte doubles each give 2 * 2 * 8 = 32 bytes, with no room for a header
    // or count.
    EXPECT_EQ(bytes.size(), 32);
    CGeoMapXY xy2;
    CGeoMapBL bl2;
    LoadBytes(bytes, [&](CArchive& ar) {
        xy2.Load(ar);
        bl2.Load(ar);
    });
    EXPECT_TRUE(xy2.IsSame(&xy));
    EXPECT_TRUE(bl2.IsSame(&bl));
    bl2.Init();
    EXPECT_FALSE(bl2.IsValid());
}

TEST(GeoMapRecords, PlanePointArithmetic)
{
    const CGeoMapXY a(3, 4), b(6, 8);
    EXPECT_DOUBLE_EQ(a.Dist(b), 5);
    EXPECT_TRUE(a + a == b);
    EXPECT_TRUE(b - a == a);
    EXPECT_TRUE(a * 2 == b);
    // Equality of points has a tolerance: a difference of 0.000001 still counts as equal, 0.0001
    // does not.
    EXPECT_TRUE(a == CGeoMapXY(3.000001, 4));
    EXPECT_TRUE(a != CGeoMapXY(3.0001, 4));
    const CGeoMapXY near(3.000001, 4);
    EXPECT_FALSE(a.IsSame(&near)); // the record comparison is exact
}
