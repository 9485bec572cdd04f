#include "common/ArchiveBytes.h"
#include "framework/MessageBox.h"
#include "map/PrmElementArray.h"
#include "map/PrmMesh.h"
#include "map/PrmZoning.h"

#include <gtest/gtest.h>

#include <utility>

using namespace testsupport;

namespace {

void Corners(CPrmMesh& mesh, double x1, double y1, double x2, double y2, double pitch = 500)
{
    mesh.Init();
    mesh.m_dX1 = x1;
    mesh.m_dY1 = y1;
    mesh.m_dX2 = x2;
    mesh.m_dY2 = y2;
    mesh.m_dPitchX = mesh.m_dPitchY = pitch;
}

void Ring(CGeoMapXYPoly& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (auto [x, y] : pts)
        poly.AddNew(x, y);
}

} // namespace

TEST(HazardMesh, CornersValidityAndSizes)
{
    CPrmMesh mesh;
    Corners(mesh, 100, 0, 100, 1000);
    EXPECT_FALSE(mesh.IsValid(false)); // X1 = X2
    EXPECT_EQ(mesh.CalcSize(), BLANK_INT);
    Corners(mesh, 0, 0, 1000, 1000);
    mesh.m_dPitchY = 0;
    EXPECT_TRUE(mesh.IsValid(false));
    EXPECT_FALSE(mesh.IsValid(true));
    EXPECT_EQ(mesh.CalcUseSize(nullptr), BLANK_INT);

    // South-east then north-west: the same edges, and Normalize swaps both pairs.
    Corners(mesh, -1250, 3000, 0, 1000);
    double n = 0, s = 0, w = 0, e = 0;
    mesh.GetArea(n, s, w, e);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s, -1250);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(e, 3000);
    mesh.Normalize();
    EXPECT_EQ(mesh.m_dX1, 0);
    EXPECT_EQ(mesh.m_dY1, 1000);
    EXPECT_EQ(mesh.m_dX2, -1250);
    EXPECT_EQ(mesh.m_dY2, 3000);

    // 1250 m at 500: 2 cells, the south edge 250 m north, 3 node rows.
    EXPECT_EQ(mesh.CalcSize(), 2 * 4);
    mesh.GetRoundArea(n, s, w, e);
    EXPECT_EQ(s, -1000);
    EXPECT_EQ(e, 3000);

    // A length of whole pitches keeps its last cell: 4999.999999999998 / 500.
    Corners(mesh, 12345.6, 12345.6, 17345.6, 17345.6);
    EXPECT_EQ(mesh.CalcSize(), 100);
    mesh.GetRoundArea(n, s, w, e);
    EXPECT_NEAR(s, 12345.6, 1e-9);

    // A huge rectangle saturates instead of overflowing.
    Corners(mesh, 0, 0, 1e9, 1e9, 1);
    EXPECT_EQ(mesh.CalcSize(), INT_MAX);
    EXPECT_EQ(mesh.CalcUseSize(nullptr), INT_MAX);
}

TEST(HazardMesh, ValidCellsOfTheArea)
{
    CPrmMesh mesh;
    Corners(mesh, 0, 0, -1250, 2000); // 2 rows of 4 cells, node rows at 0, -500, -1000
    std::vector<bool> outside;
    EXPECT_EQ(mesh.CalcUseSize(&outside), 8); // no polygon: every cell
    ASSERT_EQ(outside.size(), 8u);

    // Wholly inside one cell, touching none of its edges: no cell.
    Ring(mesh.m_AreaPoly, {{-100, 100}, {-100, 400}, {-400, 400}, {-400, 100}});
    EXPECT_EQ(mesh.CalcUseSize(&outside), 0);
    EXPECT_TRUE(outside[0]);

    // A strip across the middle of cell 1 (row 0, column 1) into cell 2,
    // containing no node: both cells are valid by their crossed sides alone.
    mesh.m_AreaPoly.Init();
    mesh.m_AreaPoly.m_nClosed = 1;
    Ring(mesh.m_AreaPoly, {{-200, 600}, {-200, 1400}, {-300, 1400}, {-300, 600}});
    EXPECT_EQ(mesh.CalcUseSize(&outside), 2);
    const std::vector<bool> expected {true, false, false, true, true, true, true, true};
    EXPECT_EQ(outside, expected);

    // A polygon over the north-west node: the cell holding it as a corner.
    mesh.m_AreaPoly.Init();
    mesh.m_AreaPoly.m_nClosed = 1;
    Ring(mesh.m_AreaPoly, {{10, -10}, {10, 10}, {-10, 10}, {-10, -10}});
    EXPECT_EQ(mesh.CalcUseSize(&outside), 1);
    EXPECT_FALSE(outside[0]);
}

TEST(HazardMesh, OverSizeMessage)
{
    CPrmMesh mesh;
    CMessageBoxRecorder boxes;
    EXPECT_FALSE(mesh.IsOverSize(160000, true));
    EXPECT_TRUE(mesh.IsOverSize(160001, false));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(mesh.IsOverSize(160001, true));
    EXPECT_EQ(boxes.LastText(), CString(u"有効要素の数が、上限の 160000 を超えています。"));
}

TEST(HazardMesh, RecordsAndCopies)
{
    CPrmMesh mesh;
    Corners(mesh, 0, 0, -1000, 1000, 250);
    Ring(mesh.m_AreaPoly, {{-1, 1}, {-2, 5}, {-8, 3}});
    mesh.m_AreaPoly.m_nClosed = 0; // loads back as closed
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { mesh.Store(ar, 51); });
    EXPECT_EQ(bytes.left(16), StoreBytes([](CArchive& ar) { ar << 0.0 << 0.0; }));
    CPrmMesh back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_EQ(back.m_AreaPoly.m_nClosed, 1);
    EXPECT_EQ(back.m_dPitchY, 250);
    mesh.m_AreaPoly.m_nClosed = 1;
    EXPECT_TRUE(back.IsSame(&mesh));
    CPrmMesh copy;
    copy.Copy(&mesh);
    EXPECT_TRUE(copy.IsSame(&mesh));
    EXPECT_EQ(copy.m_pUsePoly, &copy.m_AreaPoly);
}

TEST(HazardElements, SlotsNeighboursAndRecords)
{
    // 2 rows of 3 cells; slot 4 (row 1, column 1) is outside.
    CPrmElementArray elements;
    elements.m_nRowCount = 2;
    elements.m_nColCount = 3;
    for (int k = 0; k < 6; ++k) {
        if (k == 4) {
            elements.AddNULL();
            continue;
        }
        CPrmElement* e = elements.AddNew();
        e->m_nCellNo = k;
        e->m_dX1 = -500.0 * (k / 3);
        e->m_dX2 = e->m_dX1 - 500;
        e->m_dY1 = 500.0 * (k % 3);
        e->m_dY2 = e->m_dY1 + 500;
        e->m_nAnalyzeID = 7;
    }
    EXPECT_EQ(elements.GetValidSize(), 5);
    EXPECT_TRUE(elements.IsValid(true));

    // The corner shared by slots 0, 1, 3 and 4 belongs to the north-western one.
    EXPECT_EQ(elements.InElement(CGeoMapXY(-500, 500)), elements.GetAt(0));
    EXPECT_EQ(elements.InElement(CGeoMapXY(-750, 1250)), elements.GetAt(5));
    EXPECT_EQ(elements.InElement(CGeoMapXY(-750, 750)), nullptr);
    EXPECT_EQ(elements.InElement(CGeoMapXY(-750, 1500.5)), nullptr);

    EXPECT_FALSE(elements.IsSameRight(2)); // last of its row, though slot 3 matches
    EXPECT_TRUE(elements.IsSameRight(0));
    EXPECT_FALSE(elements.IsSameBottom(1)); // slot 4 is empty
    EXPECT_TRUE(elements.IsSameBottom(2));
    EXPECT_FALSE(elements.IsTop(2));
    EXPECT_TRUE(elements.IsLeft(5) == false && elements.IsRight(3) == false);
    elements.GetAt(5)->m_nAnalyzeID = 8;
    EXPECT_FALSE(elements.IsSameTop(5));
    EXPECT_TRUE(elements.IsTop(5));

    elements.m_Territory.AddNew()->AddNew(1, 2);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { elements.Store(ar, 51); });
    CPrmElementArray back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&elements, true));
    EXPECT_EQ(back.GetAt(4), nullptr);
    EXPECT_EQ(back.GetValidSize(), 5);

    // Below version 38 there are no representative areas: the current ones stay.
    const QByteArray old
        = bytes.left(bytes.size() - int(StoreBytes([&](CArchive& ar) { elements.m_Territory.Store(ar, 51); }).size()));
    CPrmElementArray older;
    older.m_Territory.AddNew();
    older.m_Territory.AddNew();
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { older.Load(ar, 37); }));
    EXPECT_EQ(older.m_Territory.GetSize(), 2);
    EXPECT_EQ(older.GetSize(), 6);

    // A slot count beyond the file is a damaged record; nothing is taken.
    QByteArray damaged = bytes;
    damaged[8] = char(0xff);
    damaged[9] = char(0xff);
    damaged[10] = char(0xff);
    damaged[11] = char(0x0f);
    EXPECT_THROW(LoadBytes(damaged, [&](CArchive& ar) { older.Load(ar, 51); }), CArchiveException);
    EXPECT_EQ(older.GetSize(), 6);

    CPrmElementArray copy;
    copy.Copy(&elements, false);
    EXPECT_EQ(copy.GetSize(), 0);
    copy.Copy(&elements, true);
    EXPECT_TRUE(copy.IsSame(&elements, true));
    copy.ClearAnalyzeID();
    EXPECT_FALSE(copy.IsSame(&elements, true));
    EXPECT_FALSE(copy.IsModify(true));
    copy.GetAt(0)->SetModify(true);
    EXPECT_TRUE(copy.IsModify(true));
    EXPECT_FALSE(copy.IsModify(false));
    copy.InitElement();
    EXPECT_FALSE(copy.IsValid(false));
}

TEST(HazardZoning, LastPolygonHoldingThePointWins)
{
    CPrmZoning zoning;
    for (int i = 0; i < 3; ++i) {
        CGeoMapXYPoly* p = zoning.m_Polys.AddNew();
        p->m_nClosed = 1;
        const double size = i == 1 ? 1 : 10;
        Ring(*p, {{0, 0}, {0, size}, {size, size}, {size, 0}});
    }
    const CGeoMapXY pt(5, 5);
    EXPECT_EQ(zoning.GetInnerXY(&pt), 2);
    const CGeoMapXY far(50, 5);
    EXPECT_EQ(zoning.GetInnerXY(&far), -1);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { zoning.Store(ar, 51); });
    CPrmZoning back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&zoning));
}
