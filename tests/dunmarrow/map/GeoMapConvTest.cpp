/*
 * Checks the map's geodetic side: angles held as one packed degree-minute-second number, the table
 * of scales, and the conversion between latitude/longitude and the plane coordinates of the
 * Japanese zones. CGeoMapConv has two routes, PROJ and a series expansion, chosen by SetProjMode,
 * and both run through the same parameterised tests. PreCalc must prepare a zone before BLtoXY or
 * XYtoBL gives a result. Zone numbers count from 0, so 8 is zone IX.
 */
#include "common/ArchiveBytes.h"
#include "common/TestSupport.h"
#include "map/GeoMap.h"

#include <gtest/gtest.h>

#include <climits>

using namespace testsupport;

TEST(GeoMapAngles, PackingAndDecimalDegrees)
{
    CGeoMapBL bl;
    bl.SetBreitDD(35.5);
    // Packed as degrees x 10000 + minutes x 100 + seconds: 35.5° is 35°30'00", so 353000.
    EXPECT_DOUBLE_EQ(bl.m_dBreit, 353000);
    EXPECT_DOUBLE_EQ(bl.GetBreitDD(), 35.5);
    int d = 0, m = 0;
    double s = 0;
    bl.GetBreit(d, m, s);
    EXPECT_EQ(d, 35);
    EXPECT_EQ(m, 30);
    EXPECT_DOUBLE_EQ(s, 0);

    // Seconds that round to 60 carry into the minutes, 60 minutes into the degrees.
    bl.SetLangeDD(35.99999999999);
    // The value is 35°59'59.99999996"; without the carry it would be packed with 60 seconds
    // instead of as 36°00'00".
    EXPECT_DOUBLE_EQ(bl.m_dLange, 360000);

    // Blank minutes and seconds count as 0, but blank degrees, as in the next call, blank the
    // whole angle.
    bl.SetBreit(35, INT_MIN, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(bl.m_dBreit, 350000);
    bl.SetBreit(INT_MIN, 10, 5);
    EXPECT_FALSE(bl.IsValid());
    bl.GetBreit(d, m, s);
    EXPECT_EQ(d, INT_MIN);
    EXPECT_EQ(m, INT_MIN);
    EXPECT_EQ(s, BLANK_DOUBLE);

    bl.SetLange(139, 45, 1.5);
    bl.GetLange(d, m, s);
    EXPECT_EQ(d, 139);
    EXPECT_EQ(m, 45);
    EXPECT_DOUBLE_EQ(s, 1.5);
}

TEST(GeoMapSettings, ScalesAndRecord)
{
    struct Case
    {
        double denominator;
        int id;
    };
    // An exact denominator finds its own entry and one just below it the entry before. Values
    // beyond the table stop at its ends, 0 and 35.
    for (const Case& c : {Case {9999, 11}, Case {10000, 12}, Case {1e9, 35}, Case {0, 0}})
        EXPECT_EQ(CGeoMap::GetFitScaleID(c.denominator), c.id) << c.denominator;
    EXPECT_EQ(CGeoMap::GetScaleRaito(0), 500);
    EXPECT_EQ(CGeoMap::GetScaleRaito(35), 5000000);
    // An ID past the last entry gives 1, which keeps the ratio usable as a divisor.
    EXPECT_EQ(CGeoMap::GetScaleRaito(36), 1);

    CGeoMap map;
    map.Init();
    EXPECT_EQ(map.GetScaleRaito(), 10000);
    EXPECT_EQ(map.GetScaleNum(), 500);
    map.m_nScaleID = -1;
    EXPECT_EQ(map.GetScaleNum(), 1);

    map.m_nScaleID = 15;
    map.m_Center.SetXY(-1234.5, 678.25);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { map.Store(ar, 51); });
    // The record is the scale ID 15 as a little-endian int32 and then the centre's X and Y as
    // doubles; the pan fields are not in it.
    EXPECT_EQ(bytes, Hex("0f 00 00 00") + StoreBytes([&](CArchive& ar) { ar << -1234.5 << 678.25; }));
    CGeoMap back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&map));
    back.m_nPanX = 7; // the pan fields are not compared
    EXPECT_TRUE(back.IsSame(&map));
    back.m_Center.m_dY = 678.3;
    EXPECT_FALSE(back.IsSame(&map));
}

TEST(GeoMapZones, SignsAndTexts)
{
    EXPECT_EQ(CGeoMapConv::GetBaseBLSign(0), CString(u"I"));
    EXPECT_EQ(CGeoMapConv::GetBaseBLSign(18), CString(u"XIX"));
    EXPECT_TRUE(CGeoMapConv::GetBaseBLSign(19).IsEmpty());
    EXPECT_TRUE(CGeoMapConv::GetBaseBLStr(-1).IsEmpty());
    EXPECT_EQ(CGeoMapConv::GetBaseBLStr(5), CString(u"京都府　大阪府　福井県　滋賀県　三重県　奈良県 和歌山県"));
    CGeoMapConv conv;
    EXPECT_DOUBLE_EQ(conv.GetBaseBL(8).m_dBreit, 360000);
    // The origin of zone IX is 36°00'00" N, 139°50'00" E, packed as 1395000.
    EXPECT_DOUBLE_EQ(conv.GetBaseBL(8).m_dLange, 1395000);
    EXPECT_DOUBLE_EQ(conv.GetBaseBL(2).m_dLange, 1321000);
}

// The parameter goes to SetProjMode: true for PROJ, false for the series.
class GeoMapRoutes : public ::testing::TestWithParam<bool>
{
};

TEST_P(GeoMapRoutes, OriginsConvertToZero)
{
    for (int zone = 0; zone < CGeoMapConv::ZONE_COUNT; ++zone) {
        // A new converter for each zone keeps an earlier zone's preparation from hiding a missing
        // one.
        CGeoMapConv conv;
        conv.SetProjMode(GetParam());
        conv.PreCalc(zone);
        const CGeoMapBL origin = conv.GetBaseBL(zone);
        CGeoMapXY xy;
        conv.BLtoXY(&origin, &xy, nullptr, nullptr);
        EXPECT_NEAR(xy.m_dX, 0, 0.001) << zone;
        EXPECT_NEAR(xy.m_dY, 0, 0.001) << zone;
    }
}

TEST_P(GeoMapRoutes, ZoneNinePointsBothWays)
{
    struct Case
    {
        double lat, lon, x, y;
    };
    // The second point lies on the origin's latitude, one degree east of the central meridian. Its
    // X is 462 m and not 0 because the parallel curves away from the plane's Y axis.
    const Case cases[] = {
        {35.681236, 139.767125, -35363.238, -5992.920},
        {36.0, 139.8333333333333 + 1.0, 462.474, 90156.099},
    };
    CGeoMapConv conv;
    conv.SetProjMode(GetParam());
    conv.PreCalc(8);
    for (const Case& c : cases) {
        CGeoMapBL bl;
        bl.SetBreitDD(c.lat);
        bl.SetLangeDD(c.lon);
        CGeoMapXY xy;
        conv.BLtoXY(&bl, &xy, nullptr, nullptr);
        EXPECT_NEAR(xy.m_dX, c.x, 0.001);
        EXPECT_NEAR(xy.m_dY, c.y, 0.001);
        CGeoMapBL back;
        conv.XYtoBL(&xy, &back, nullptr, nullptr);
        // The tolerance is in packed seconds; 0.00001" is about 0.3 mm on the ground.
        EXPECT_NEAR(back.m_dBreit, bl.m_dBreit, 0.00001);
        EXPECT_NEAR(back.m_dLange, bl.m_dLange, 0.00001);
    }
}

INSTANTIATE_TEST_SUITE_P(ProjAndSeries, GeoMapRoutes, ::testing::Values(true, false));

TEST(GeoMapConverter, UnpreparedBlankAndOutputs)
{
    CGeoMapConv conv;
    CGeoMapBL bl;
    bl.SetBreitDD(36);
    bl.SetLangeDD(140);
    // Starts valid, so the invalid result below shows that BLtoXY blanks its output when it cannot
    // convert.
    CGeoMapXY xy(1, 1);
    conv.BLtoXY(&bl, &xy, nullptr, nullptr);
    EXPECT_FALSE(xy.IsValid()); // not prepared

    conv.PreCalc(8);
    CGeoMapBL blank;
    conv.BLtoXY(&blank, &xy, nullptr, nullptr);
    EXPECT_FALSE(xy.IsValid());

    // The projection route leaves convergence and scale as they were.
    double convergence = 123, scale = 456;
    conv.BLtoXY(&bl, &xy, &convergence, &scale);
    EXPECT_TRUE(xy.IsValid());
    EXPECT_EQ(convergence, 123);
    EXPECT_EQ(scale, 456);

    CGeoMapConv series;
    series.SetProjMode(false);
    series.PreCalc(8);
    series.BLtoXY(&bl, &xy, &convergence, &scale);
    EXPECT_GT(scale, 0.9999);
    // The point is 0.167° east of the meridian: 0.167° x sin 36° is about 0.098°, or 0.0017 in
    // radians, which this bound fits.
    EXPECT_LT(std::abs(convergence), 0.01);
}

TEST(GeoMapConverter, CopiesConvertOnTheirOwn)
{
    CGeoMapBL bl;
    bl.SetBreitDD(35.681236);
    bl.SetLangeDD(139.767125);
    CGeoMapXY expected;
    // Declared outside the inner block so that it outlives the converter it is assigned from.
    auto copy = std::make_unique<CGeoMapConv>();
    {
        CGeoMapConv original;
        original.PreCalc(8);
        original.BLtoXY(&bl, &expected, nullptr, nullptr);
        *copy = original;
        CGeoMapConv constructed(original);
        CGeoMapXY xy;
        constructed.BLtoXY(&bl, &xy, nullptr, nullptr);
        // Exact equality is meant: the copy must compute with the same preparation, not merely
        // come close.
        EXPECT_TRUE(xy == expected);
    }
    // The original and its copy are gone; this copy still converts.
    CGeoMapXY xy;
    copy->BLtoXY(&bl, &xy, nullptr, nullptr);
    EXPECT_TRUE(xy == expected);
    *copy = *copy;
    // Assigning the converter to itself must leave it prepared.
    copy->BLtoXY(&bl, &xy, nullptr, nullptr);
    EXPECT_TRUE(xy == expected);
}

TEST(GeoMapConverter, ZoneOutsideTheTableConvertsNothing)
{
    CGeoMapConv conv;
    conv.PreCalc(25);
    CGeoMapBL bl;
    bl.SetBreitDD(36);
    bl.SetLangeDD(140);
    CGeoMapXY xy;
    conv.BLtoXY(&bl, &xy, nullptr, nullptr);
    // Without the zone arguments PROJ projects about 0/0 or refuses; either
    // way no point of a Japanese zone comes out.
    EXPECT_TRUE(!xy.IsValid() || std::abs(xy.m_dX) > 1e6);
}
