// What the sheet-pile layout decides without a window: the point a click
// places, the clicked x snapped and rounded, the elevations taken from the
// section at a typed x, and the la modes of the layout without a section.
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "dialogs/countermeasure/ArwHaichiForm.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

#include <gtest/gtest.h>

namespace {

// Ground at 12 up to x 10, falling to 10 at x 20 and level beyond to 40.
class ArwHaichiPointsTest : public ::testing::Test
{
protected:
    ArwHaichiPointsTest()
    {
        CDPolyM& ground = target.m_prmSection.danmenTikei.ground;
        ground.AddNew(0, 12, 0);
        ground.AddNew(10, 12, 0);
        ground.AddNew(20, 10, 0);
        ground.AddNew(40, 10, 0);
    }
    CCase target;
};

} // namespace

TEST(ArwHaichiPoints, TheActivePointNamesItselfOnlyWhileMouseInputIsOn)
{
    // A new object starts with the passive surface point active, as the first label shows.
    CArwHaichiPoints points;
    EXPECT_EQ(points.Label(true), CString(u"（受働側地表面座標）"));
    EXPECT_EQ(points.Label(false), CString());
    points.SetActive(CArwHaichiPoints::Drive);
    EXPECT_EQ(points.Label(true), CString(u"（矢板打ち込み位置）"));
}

TEST(ArwHaichiPoints, AClickPlacesTheFocusedPointElseTheActiveOne)
{
    // The focused field decides first, and the active point counts only when neither field has the
    // focus. With the driving position active but the passive field focused, the click goes to the
    // passive point. With no point active and no focus it places nothing.
    const struct
    {
        int active;
        bool focusPassive, focusDrive;
        int expected;
    } cases[] = {
        {CArwHaichiPoints::Passive, false, false, CArwHaichiPoints::Passive},
        {CArwHaichiPoints::Drive, false, false, CArwHaichiPoints::Drive},
        // The focus went elsewhere after the driving position's field.
        {CArwHaichiPoints::Drive, false, true, CArwHaichiPoints::Drive},
        {CArwHaichiPoints::Drive, true, false, CArwHaichiPoints::Passive},
        {CArwHaichiPoints::None, false, false, CArwHaichiPoints::None},
        {CArwHaichiPoints::None, false, true, CArwHaichiPoints::Drive},
    };
    for (const auto& c : cases) {
        CArwHaichiPoints points;
        points.SetActive(c.active);
        EXPECT_EQ(points.Target(c.focusPassive, c.focusDrive), c.expected) << c.active;
    }
}

TEST_F(ArwHaichiPointsTest, ShiftSnapsTheClickToTheNearestVertexAndTheXIsRoundedToTheMillimetre)
{
    // The click at (19.7, 9) lies nearest to the vertex (20, 10), so with shift held its x becomes
    // 20.
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::ClickX(target.m_prmSection, 19.7, 9.0, true), 20.0);
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::ClickX(target.m_prmSection, 19.7, 9.0, false), 19.7);
    // Three decimals are kept: 5.0006 goes up to 5.001 and 5.0004 down to 5.
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::ClickX(target.m_prmSection, 5.0006, 3.0, false), 5.001);
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::ClickX(target.m_prmSection, 5.0004, 3.0, false), 5.0);
    // A section without ground points cannot snap, so shift has no effect and the x is only
    // rounded.
    CCase empty;
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::ClickX(empty.m_prmSection, 5.0004, 3.0, true), 5.0) << "no vertex to snap to";
}

TEST_F(ArwHaichiPointsTest, ThePassiveSurfaceTakesTheGroundAtXOrKeepsItsElevationOffTheSection)
{
    // Between x 10 and 20 the ground falls by 0.2 per unit, so x 15 gives 11. At 12.3456 it is 12
    // - 0.2 * 2.3456 = 11.53088, rounded to 11.531.
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::PassiveY(target, 15.0, BLANK_DOUBLE), 11.0);
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::PassiveY(target, 12.3456, BLANK_DOUBLE), 11.531);
    // The ground ends at x 40, so at 50 the elevation passed in is returned.
    EXPECT_DOUBLE_EQ(CArwHaichiPoints::PassiveY(target, 50.0, 7.25), 7.25);
    // A blank x gives a blank elevation even though one was passed in.
    EXPECT_EQ(CArwHaichiPoints::PassiveY(target, BLANK_DOUBLE, 7.25), BLANK_DOUBLE);
}

TEST_F(ArwHaichiPointsTest, TheDrivingPositionTakesTheGroundAndTheSlipSurfaceAtX)
{
    CPrmMesArw wall;
    // A leftover value, so that the test sees SetDrive blank it when no slip surface is found.
    wall.slipY = -3.0;
    CArwHaichiPoints::SetDrive(target, 5.0, wall);
    EXPECT_DOUBLE_EQ(wall.driveY, 12.0);
    EXPECT_DOUBLE_EQ(wall.slipX, 5.0);
    EXPECT_EQ(wall.slipY, BLANK_DOUBLE) << "no failing circle crosses there";
    CArwHaichiPoints::SetDrive(target, 50.0, wall);
    EXPECT_EQ(wall.driveY, BLANK_DOUBLE) << "off the section";
    // The call before has already blanked driveY. It is filled again so that the blank below can
    // only come from the blank x.
    wall.driveY = 12.0;
    CArwHaichiPoints::SetDrive(target, BLANK_DOUBLE, wall);
    EXPECT_EQ(wall.driveY, BLANK_DOUBLE);
}

TEST(ArwHaichi2, LaModesShowAsZeroOrGivenAndComeBackWithoutTheCoordinates)
{
    // The dialog without a section offers only zero and given, so mode 1 shows as zero and would
    // be read back as 0. A mode of -1 selects neither button.
    EXPECT_EQ(ArwHaichi2LaRadio(0), 0);
    EXPECT_EQ(ArwHaichi2LaRadio(1), 0) << "no coordinates without a section";
    EXPECT_EQ(ArwHaichi2LaRadio(2), 1);
    EXPECT_EQ(ArwHaichi2LaRadio(-1), -1);
    EXPECT_EQ(ArwHaichi2LaMode(true, false), 0);
    EXPECT_EQ(ArwHaichi2LaMode(false, true), 2);
    // With neither button chosen the mode falls back to 0.
    EXPECT_EQ(ArwHaichi2LaMode(false, false), 0);
}
