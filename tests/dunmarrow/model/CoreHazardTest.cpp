#include "model/CoreHazard.h"

#include <gtest/gtest.h>

namespace {

void Ring(CGeoMapXYPoly& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        poly.AddNew(x, y);
}

void Extent(CPrmMesh& mesh, double x1, double x2, double y1, double y2, double pitch)
{
    mesh.m_dX1 = x1;
    mesh.m_dX2 = x2;
    mesh.m_dY1 = y1;
    mesh.m_dY2 = y2;
    mesh.m_dPitchX = pitch;
    mesh.m_dPitchY = pitch;
}

} // namespace

TEST(CoreHazard, ElementsFollowTheMeshCountsWhateverTheRounding)
{
    // Accumulating 500 from 12345.6 drifts below the far corner: the rows
    // and columns are still those the mesh counts.
    CCoreHazard hazard;
    hazard.Init();
    Extent(hazard.m_PrmMesh, 17345.6, 12345.6, 12345.6, 17345.6, 500);
    hazard.CreateElement();
    const CPrmElementArray& e = hazard.m_PrmElementArray;
    EXPECT_EQ(hazard.m_PrmMesh.CalcSize(), 100);
    EXPECT_EQ(e.m_nRowCount, 10);
    EXPECT_EQ(e.m_nColCount, 10);
    ASSERT_EQ(e.GetSize(), 100);
    // Neighbours share their edges exactly; numbering runs row by row from
    // the north-west.
    EXPECT_EQ(e.GetAt(0)->m_dX1, 17345.6);
    EXPECT_EQ(e.GetAt(0)->m_dY1, 12345.6);
    EXPECT_EQ(e.GetAt(1)->m_dY1, e.GetAt(0)->m_dY2);
    EXPECT_EQ(e.GetAt(10)->m_dX1, e.GetAt(0)->m_dX2);
    EXPECT_EQ(e.GetAt(99)->m_nCellNo, 99);
}

TEST(CoreHazard, CellsOutsideTheAreaGetEmptySlotsAndSmallMeshesNone)
{
    CCoreHazard hazard;
    hazard.Init();
    Extent(hazard.m_PrmMesh, 0, -300, 0, 300, 100);
    hazard.m_PrmMesh.m_AreaPoly.m_nClosed = 1;
    // The area holds the node shared by cells 0, 1, 3 and 4; a cell that
    // merely holds the whole area would count as outside.
    Ring(hazard.m_PrmMesh.m_AreaPoly, {{-50, 50}, {-50, 150}, {-150, 150}, {-150, 50}});
    hazard.CreateElement();
    const CPrmElementArray& e = hazard.m_PrmElementArray;
    ASSERT_EQ(e.GetSize(), 9);
    for (int k : {0, 1, 3, 4})
        EXPECT_NE(e.GetAt(k), nullptr) << k;
    for (int k : {2, 5, 6, 7, 8})
        EXPECT_EQ(e.GetAt(k), nullptr) << k;
    EXPECT_EQ(e.GetAt(4)->m_nCellNo, 4);
    EXPECT_EQ(e.m_nRowCount, 3);
    EXPECT_EQ(e.m_nColCount, 3);

    // A mesh smaller than one pitch: no elements, counts as reset.
    Extent(hazard.m_PrmMesh, 0, -50, 0, 300, 100);
    hazard.CreateElement();
    EXPECT_EQ(e.GetSize(), 0);
    EXPECT_EQ(e.m_nRowCount, 0);
    EXPECT_EQ(e.m_nColCount, 0);
}

TEST(CoreHazard, ChangeNearXYTakesTheNearestVertexOfAllPolygons)
{
    CCoreHazard hazard;
    hazard.Init();
    CGeoMapXY pt(0, 0);
    hazard.ChangeNearXY(pt);
    EXPECT_EQ(pt.m_dX, 0.0); // no polygons: unchanged

    Ring(*hazard.m_PrmZoning.m_Polys.AddNew(), {{10, 10}, {3, 4}});
    Ring(*hazard.m_PrmZoning.m_Polys.AddNew(), {{-4, 3}, {1, 20}}); // as near: the earlier wins
    Ring(*hazard.m_PrmZoning.m_Polys.AddNew(), {});
    hazard.ChangeNearXY(pt);
    EXPECT_EQ(pt.m_dX, 3.0);
    EXPECT_EQ(pt.m_dY, 4.0);

    hazard.m_pPrmZoning = nullptr; // unbound: unchanged
    CGeoMapXY other(100, 100);
    hazard.ChangeNearXY(other);
    EXPECT_EQ(other.m_dX, 100.0);
}
