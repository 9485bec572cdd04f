// The shape editor's clipboard text of the section's lines.
#include "dialogs/section/EditShapeForm.h"
#include "geometry/CommonFunc.h"
#include "model/DanmenTikei.h"

#include <gtest/gtest.h>

TEST(SectionPointsText, TheLongestLineGivesTheRowsAndShortOnesArePadded)
{
    CDanmenTikei terrain;
    terrain.ground.AddNew(0, 10, 0);
    terrain.ground.AddNew(20.5, 8.25, 0);
    CDPolyM boundary;
    boundary.AddNew(0, 5, 0);
    terrain.strata.AddNew(&boundary, CString(u"砂層"));
    terrain.water.AddNew(0, 7, 0);
    terrain.water.AddNew(10, 7, 0);
    terrain.water.AddNew(-1.25, 6.5, 0);
    const CString expected(u"地形\t\t砂層\t\t水位\n"
                           u"X座標(m)\tY座標(m)\tX座標(m)\tY座標(m)\tX座標(m)\tY座標(m)\n"
                           u"0.000\t10.000\t0.000\t5.000\t0.000\t7.000\t\n"
                           u"20.500\t8.250\t\t\t10.000\t7.000\t\n"
                           u"\t\t\t\t-1.250\t6.500\t\n");
    EXPECT_EQ(SectionPointsText(terrain), expected);
}

TEST(SectionPointsText, NoBoundaryLines)
{
    CDanmenTikei terrain;
    terrain.ground.AddNew(1, 2, 0);
    EXPECT_EQ(SectionPointsText(terrain),
        CString(u"地形\t\t水位\nX座標(m)\tY座標(m)\tX座標(m)\tY座標(m)\n1.000\t2.000\t\t\t\n"));
}

TEST(SlopeInput, FaceAndBermOffsetsFromTheStart)
{
    const CDPointM face = SlopeFaceEnd(CDPointM(10, 5), 1.8, 3);
    EXPECT_NEAR(face.x, 15.4, 1e-9);
    EXPECT_NEAR(face.y, 8.0, 1e-9);
    // A negative height with a positive gradient runs down to the left.
    const CDPointM down = SlopeFaceEnd(CDPointM(0, 0), 1.5, -2);
    EXPECT_NEAR(down.x, -3.0, 1e-9);
    EXPECT_NEAR(down.y, -2.0, 1e-9);
    const CDPointM berm = BermEnd(CDPointM(4, 1), 2, 5);
    EXPECT_NEAR(berm.x, 6.0, 1e-9);
    EXPECT_NEAR(berm.y, 1.1, 1e-9);
    EXPECT_FALSE(SlopeFaceEnd(CDPointM(), 1.8, 3).IsValid());
    EXPECT_FALSE(BermEnd(CDPointM(0, 0), BLANK_DOUBLE, 5).IsValid());
}
