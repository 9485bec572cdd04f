#include "SettingsFixture.h"

#include "framework/Wnd.h"
#include "model/ManageCore.h"

TEST_F(SettingsFixture, NewProjectTakesTheSettingsAndLegendsOfSystemData)
{
    // Settings a user left behind: zone IX, a 1:25000 A4 portrait print with
    // the grade-1 map and the point list.
    SystemConfig::SetTypeField(8);
    SystemConfig::SetScale(14);
    SystemConfig::SetSheetSize(1);
    SystemConfig::SetHoukou(0);
    SystemConfig::SetBackGround(1);
    SystemConfig::SetHazard(1, 1);
    SystemConfig::SetKaiseki(0, 1);
    SystemConfig::UpdateConfig(1);
    SystemConfig::UpdateConfig(2);
    SystemConfig::ResetToDefaults();

    CManageCore manage;
    manage.DefaultData();
    manage.InitCore();
    const CCore& core = manage.m_Core;
    EXPECT_EQ(core.m_CoreCommon.m_PrmMap.m_nZone, 8);
    EXPECT_EQ(core.m_CoreLiquid.m_DataLegend.m_nSingle0, 8);
    const tagPRINTINFO& print = core.m_PrintInfo;
    EXPECT_EQ(print.nScale, 14);
    EXPECT_EQ(print.nSheetSize, 1);
    EXPECT_EQ(print.nHoukou, 0);
    EXPECT_EQ(print.bGamen, 1);
    EXPECT_EQ(print.bHazard[0], 0);
    EXPECT_EQ(print.bHazard[1], 1);
    EXPECT_EQ(print.bKaisekiItem[0], 1);
    EXPECT_EQ(print.bJudge, 0);
    EXPECT_TRUE(core.m_CoreHazard.m_DataZoning.IsSame(&manage.m_Data.m_zoning));
    ASSERT_EQ(core.m_CoreCommon.m_PrmMap.GetSize(), 1);
    EXPECT_EQ(core.m_CoreCommon.m_PrmMap.GetAt(0)->m_nType, CGeoMapImage::typeGrid);
    EXPECT_EQ(core.m_CoreCommon.m_PrmMap.GetAt(0)->m_crColor, manage.m_Data.GetColor(1));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SettingsFixture, ViewRequestsReachTheBoundViewOnly)
{
    CManageCore manage;
    manage.InitCore();
    manage.SetCursor(1);
    manage.Invalidate();
    EXPECT_FALSE(manage.InvalidateRect(CRect(0, 0, 10, 10)));

    struct View : CWnd
    {
        std::vector<std::pair<UINT, WPARAM>> got;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            got.emplace_back(message, wParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } view;
    manage.SetView(&view);
    manage.SetStage(3);
    manage.SetCursor(4);
    manage.Invalidate();
    EXPECT_TRUE(manage.InvalidateRect(CRect(0, 0, 10, 10)));
    EXPECT_EQ(view.GetInvalidateCount(), 2);
    ASSERT_EQ(view.got.size(), 1u);
    EXPECT_EQ(view.got[0], std::make_pair(UINT(0x8008), WPARAM(4)));

    // A new project clears the bound view and the stage.
    manage.InitCore();
    EXPECT_EQ(manage.GetCurrentView(), nullptr);
    EXPECT_EQ(manage.GetStage(), 0);
}
