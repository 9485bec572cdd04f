// What the grid settings store in the condition list.
#include "dialogs/input/ShowGridDlg.h"
#include "outside/arninput/ConditionList.h"

#include <gtest/gtest.h>

TEST(ShowGridDlgTest, EmptiedFieldsKeepTheStoredValuesAndTheRangeIsKeptInOrder)
{
    arn::CConditionList cl;
    cl.m_xMin = 0;
    cl.m_xMax = 100;
    cl.m_yMin = -10;
    cl.m_yMax = 40;
    cl.m_gridPitchX = cl.m_gridPitchY = 1;
    cl.m_numPitchX = cl.m_numPitchY = 5;
    CShowGridDlg::Values v = CShowGridDlg::Load(cl);
    EXPECT_EQ(v.xTo, 100.0);
    EXPECT_EQ(v.yFrom, -10.0);

    // Unchanged, with only a new mode: stored, and no change of the site.
    v.mode = 2;
    EXPECT_FALSE(CShowGridDlg::Apply(v, cl));
    EXPECT_EQ(cl.m_gridMode, 2);

    // Every field emptied: nothing moves.
    CShowGridDlg::Values blank;
    blank.mode = 2;
    EXPECT_FALSE(CShowGridDlg::Apply(blank, cl));
    EXPECT_EQ(cl.m_xMin, 0.0);
    EXPECT_EQ(cl.m_yMax, 40.0);
    EXPECT_EQ(cl.m_numPitchY, 5.0);

    // Y from 30 with Y to emptied: the stored Y maximum is the other end.
    blank.yFrom = 30;
    blank.gridY = 2.5;
    EXPECT_TRUE(CShowGridDlg::Apply(blank, cl));
    EXPECT_EQ(cl.m_yMin, 30.0);
    EXPECT_EQ(cl.m_yMax, 40.0);
    EXPECT_EQ(cl.m_gridPitchY, 2.5);
    EXPECT_EQ(cl.m_gridPitchX, 1.0);

    CString width(u"12.0");
    EXPECT_TRUE(CShowGridDlg::WidthText(50, 10, width));
    EXPECT_EQ(width, CString(u"40.0"));
    EXPECT_FALSE(CShowGridDlg::WidthText(-9e32, 10, width));
    EXPECT_EQ(width, CString(u"40.0"));
}
