// The core's plan-map operations: panning, zooming, fitting, clipping and
// the assignment of analysis points to the hazard mesh.
#include "../map/MainWindowRecorder.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "geometry/DrawInfo.h"
#include "model/Core.h"

#include <gtest/gtest.h>

namespace {

struct MapCore : ::testing::Test
{
    CCore core;
    CDrawInfo di;

    void SetUp() override
    {
        core.Init();
        di._rect = CRect(0, 0, 801, 601);
        core.m_GeoMap.m_Center.SetXY(-5000.25, 12000.75);
        core.Draw(&di, nullptr);
    }
    CGeoMapImage* Shape(std::initializer_list<std::pair<double, double>> pts)
    {
        CGeoMapImage* layer = core.m_CoreCommon.m_PrmMap.AddNew();
        layer->m_nType = CGeoMapImage::typeShape;
        CGeoMapXYPoly* poly = layer->m_Polys.AddNew();
        for (const auto& [x, y] : pts)
            poly->AddNew(x, y);
        return layer;
    }
};

} // namespace

TEST_F(MapCore, DrawSetsOriginAndScale)
{
    EXPECT_EQ(di._originLX, 12000.75); // easting across
    EXPECT_EQ(di._originLY, -5000.25);
    EXPECT_EQ(di._scale, 10.0); // 1:10000
}

TEST_F(MapCore, WheelStepsTheScaleWithinItsRange)
{
    core.m_GeoMap.m_nScaleID = 0;
    core.MouseWheel(&di, 0, 120, CPoint());
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, 0);
    core.MouseWheel(&di, 0, -120, CPoint());
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, 1);
    core.m_GeoMap.m_nScaleID = 35;
    core.MouseWheel(&di, 0, 0, CPoint());
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, 35);
    core.MouseWheel(&di, 0, 1, CPoint());
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, 34);
    EXPECT_EQ(di._scale, CGeoMap::GetScaleRaito(34) / 1000.0);
}

TEST_F(MapCore, PanningFollowsTheMiddleButtonAndReturnsExactly)
{
    const CGeoMapXY start = core.m_GeoMap.m_Center;
    core.MButtonDown(&di, MK_MBUTTON, CPoint(300, 200));
    // 38 pixels right and up drag the map that way: the centre moves west
    // and south by 38 pixels at 1:10000 (10 m per millimetre at 96 dpi).
    core.MouseMove(&di, MK_MBUTTON, CPoint(338, 162));
    const double shift = 38 * 25.4 / 96 * 10;
    EXPECT_NEAR(core.m_GeoMap.m_Center.m_dY, start.m_dY - shift, 1e-9);
    EXPECT_NEAR(core.m_GeoMap.m_Center.m_dX, start.m_dX - shift, 1e-9);
    core.MouseMove(&di, 0, CPoint(500, 500)); // no button held: no pan
    EXPECT_NEAR(core.m_GeoMap.m_Center.m_dY, start.m_dY - shift, 1e-9);
    core.MouseMove(&di, MK_MBUTTON, CPoint(300, 200));
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dX, start.m_dX);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dY, start.m_dY);
}

TEST_F(MapCore, FittingToThePaperAndToTheShapes)
{
    // A3 landscape at 1:10000 is 4200 m x 2970 m; 800 pixels show 2117 m at
    // 1:10000, so about 1:20000 is needed.
    core.m_PrintInfo.SetCenter(100, 200);
    core.SetShowAllSize(&di);
    EXPECT_EQ(CGeoMap::GetScaleRaito(core.m_GeoMap.m_nScaleID) >= 19840, true);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dX, 100.0);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dY, 200.0);

    // Only grid layers: nothing changes. A client area under 2 pixels: neither.
    core.m_CoreCommon.AddGrid(0);
    const int before = core.m_GeoMap.m_nScaleID;
    core.SetShowAllShapes(&di);
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, before);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dX, 100.0);
    Shape({{0, 0}, {1000, 3000}});
    CDrawInfo tiny = di;
    tiny._rect = CRect(0, 0, 1, 600);
    core.SetShowAllShapes(&tiny);
    core.SetShowAllSize(&tiny);
    EXPECT_EQ(core.m_GeoMap.m_nScaleID, before);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dX, 100.0);

    core.SetShowAllShapes(&di);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dX, 500.0);
    EXPECT_EQ(core.m_GeoMap.m_Center.m_dY, 1500.0);
}

TEST_F(MapCore, ClippingAsksFirstAndStopsWhenCancelled)
{
    core.m_CoreHazard.m_PrmMesh.m_dX1 = 100;
    core.m_CoreHazard.m_PrmMesh.m_dX2 = 0;
    core.m_CoreHazard.m_PrmMesh.m_dY1 = 0;
    core.m_CoreHazard.m_PrmMesh.m_dY2 = 100;
    CGeoMapImage* layer = Shape({{-500, -500}, {50, 50}, {500, 500}});
    MainWindowRecorder main;
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDCANCEL);
        core.ShapeClipping();
        EXPECT_EQ(main.messages.size(), 0u);
        EXPECT_EQ(layer->m_Polys.GetAt(0)->GetSize(), 3);
    }
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDOK);
        main.cancelAtStep = 1;
        core.ShapeClipping();
        EXPECT_EQ(main.Count(WM_APP + 11), 1);
        EXPECT_EQ(main.messages[0].wParam, 1u);
        EXPECT_EQ(main.messages[0].text, QString::fromUtf8("処理中です..."));
        EXPECT_EQ(main.Count(WM_APP + 13), 1);
        EXPECT_EQ(layer->m_Polys.GetAt(0)->GetSize(), 3);
    }
}

TEST_F(MapCore, ElementsTakeTheNearestValidPointInside)
{
    core.m_CoreCommon.m_PrmMap.m_nZone = 8;
    core.m_GeoMap.PreCalc(8);
    CPrmElementArray& elements = core.m_CoreHazard.m_PrmElementArray;
    elements.AddNULL();
    CPrmElement* e = elements.AddNew();
    e->m_dX1 = 100;
    e->m_dX2 = 0;
    e->m_dY1 = 0;
    e->m_dY2 = 100;
    e->m_nAnalyzeID = 77;
    CPrmElement* empty = elements.AddNew();
    empty->m_dX1 = 300;
    empty->m_dX2 = 200;
    empty->m_dY1 = 0;
    empty->m_dY2 = 100;
    empty->m_nAnalyzeID = 78;

    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    auto place = [&](int id, double x, double y, int invalid) {
        CPrmAnapack* p = points.AddNew(core.GetType());
        p->ID() = id;
        p->bInvalid() = invalid;
        core.m_GeoMap.XYtoBL(CGeoMapXY(x, y), p->BL());
    };
    place(1, 90, 90, 0);
    place(2, 45, 45, 1); // nearest, but invalid
    place(3, 30, 70, 0);
    place(4, 30, 70, 0); // as near as point 3: the earlier keeps it
    place(5, 250, 150, 0); // outside both
    core.CalcHazard(static_cast<CData*>(nullptr));
    EXPECT_EQ(e->m_nAnalyzeID, 3);
    EXPECT_EQ(empty->m_nAnalyzeID, 78);
}
