/*
 * Covers the polygon geometry: point tests, signed area, bounding box, nearest vertex, label
 * point, copies and archive records, first for one CGeoMapXYPoly and then for a
 * CGeoMapXYPolyArray. A polygon owns its vertices and its children, which act as holes, and
 * m_nClosed decides whether an edge from the last vertex back to the first is added.
 * CGeoMapXYPolyPointTest is a second way to ask whether a point is inside and is held to the
 * answers of IsInnerXY. The flag taken by Copy and IsSame decides whether the contents count or
 * only the outer fields.
 */
#include "common/ArchiveBytes.h"
#include "map/DataZoning.h"
#include "map/GeoMapXYPolyArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace testsupport;

namespace {

using XY = std::pair<double, double>;

// Appends to the vertices already there; it does not clear the polygon.
void Fill(CGeoMapXYPoly& poly, std::initializer_list<XY> pts)
{
    for (const XY& p : pts)
        poly.AddNew(p.first, p.second);
}

bool Inside(const CGeoMapXYPoly& poly, double x, double y)
{
    const CGeoMapXY pt(x, y);
    return poly.IsInnerXY(&pt);
}

// Compares exactly, which suits small whole coordinates that are only picked out and not computed.
void ExpectXY(const CGeoMapXY& p, double x, double y)
{
    EXPECT_EQ(p.m_dX, x);
    EXPECT_EQ(p.m_dY, y);
}

} // namespace

TEST(GeoMapXYPoly, PointInPolygon)
{
    CGeoMapXYPoly square;
    // The ring repeats its first vertex, so it is complete without m_nClosed.
    Fill(square, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_TRUE(Inside(square, 0.5, 0.5));
    EXPECT_FALSE(Inside(square, 1.5, 0.5));

    // Only the closing edge lies in the ray's way: open, the point is outside.
    CGeoMapXYPoly triangle;
    Fill(triangle, {{10, 0}, {0, 0}, {0, 10}});
    triangle.m_nClosed = 1;
    EXPECT_TRUE(Inside(triangle, 2, 2));
    triangle.m_nClosed = 0;
    EXPECT_FALSE(Inside(triangle, 2, 2));

    CGeoMapXYPoly outer;
    outer.m_nClosed = 1;
    Fill(outer, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    CGeoMapXYPoly* hole = outer.AddChild();
    Fill(*hole, {{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    // The test has not set the hole's own closed flag, and (5, 5) is still taken out of the outer
    // ring.
    EXPECT_FALSE(Inside(outer, 5, 5));
    EXPECT_TRUE(Inside(outer, 2, 2));
    hole->m_nClosed = 1;
    EXPECT_TRUE(Inside(*hole, 5, 5)); // the hole alone contains it
    hole->m_nClosed = 0;
    EXPECT_TRUE(outer.IsLineCross(CGeoMapXY(5, -1), CGeoMapXY(5, 11)));
    CGeoMapXYPoly crossings;
    // Along X = 5 the line meets the outer ring at Y = 0 and 10 and the hole at Y = 4 and 6, so
    // crossings of children are counted too.
    EXPECT_EQ(outer.GetCrossPoint(CGeoMapXY(5, -1), CGeoMapXY(5, 11), &crossings), 4);
    EXPECT_FALSE(outer.IsLineCross(CGeoMapXY(20, -1), CGeoMapXY(20, 11)));
}

TEST(GeoMapXYPoly, AreaRangeAndNearest)
{
    CGeoMapXYPoly ring;
    Fill(ring, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The sign gives the direction: with X north and Y east this ring runs clockwise and is
    // negative, the reversed one positive. The value is also kept in m_dArea.
    EXPECT_DOUBLE_EQ(ring.GetArea(), -1);
    EXPECT_DOUBLE_EQ(ring.m_dArea, -1);
    CGeoMapXYPoly reversed;
    Fill(reversed, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(reversed.GetArea(), 1);

    CGeoMapXY lo, hi;
    // Children widen the box too: the point (-2, 5) sets the lower X and the upper Y, while the
    // ring itself spans only 0 to 1.
    ring.AddChild()->AddNew(-2, 5);
    ring.AddNew(); // an undefined vertex does not widen the box
    ring.GetRange(lo, hi);
    ExpectXY(lo, -2, 0);
    ExpectXY(hi, 1, 5);
    ring.GetRange_Prepaerd(lo, hi);
    EXPECT_EQ(hi.m_dY, 5);

    double dist = 0;
    CGeoMapXY nearest;
    const CGeoMapXY probe(0.5, 0.5);
    // All corners are sqrt(0.5) away. The first one wins, so neither the repeated closing vertex
    // nor the blank one is reported.
    EXPECT_EQ(ring.FindNearXY(&probe, dist, nearest), 0); // the first of equally near ones
    EXPECT_NEAR(dist, std::sqrt(0.5), 1e-12);
    CGeoMapXYPoly empty;
    EXPECT_EQ(empty.FindNearXY(&probe, dist, nearest), -1);
    // With no vertex the index is -1 and the distance stays at its huge starting value.
    EXPECT_EQ(dist, 9e32);
}

TEST(GeoMapXYPoly, LabelPoint)
{
    // A C-shape whose box centre lies in its opening.
    CGeoMapXYPoly c;
    c.m_nClosed = 1;
    // The opening spans X 3 to 7 from Y = 3 upwards, so the box centre (5, 5) is outside and
    // another point has to be found.
    Fill(c, {{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}});
    ASSERT_FALSE(Inside(c, 5, 5));
    c.CalcInnerPoint();
    ASSERT_TRUE(c.m_LabelPoint.IsValid());
    EXPECT_TRUE(c.IsInnerXY(&c.m_LabelPoint));

    CGeoMapXYPoly dot;
    // A single vertex has no inside, so the label point stays blank.
    Fill(dot, {{3, 3}});
    dot.CalcInnerPoint();
    EXPECT_FALSE(dot.m_LabelPoint.IsValid());
}

TEST(GeoMapXYPoly, PointTestAnswersAsIsInnerXY)
{
    // A wavy ring with a hole, probed on a grid that runs through vertices,
    // along edges and far outside.
    CGeoMapXYPoly poly;
    poly.m_nClosed = 1;
    // Radii alternate between 40 and 46. Rounding to whole numbers lets vertices fall on points of
    // the grid, where the two point tests are most likely to disagree.
    for (int k = 0; k < 60; ++k) {
        const double a = -2.0 * M_PI * k / 60;
        const double r = 40 + (k % 2 ? 6 : 0);
        poly.AddNew(std::round(r * std::sin(a)), std::round(r * std::cos(a)));
    }
    Fill(*poly.AddChild(), {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}});
    const CGeoMapXYPolyPointTest test(poly);
    int inside = 0;
    for (int x = -60; x <= 60; x += 2) {
        for (int y = -60; y <= 60; y += 2) {
            const CGeoMapXY pt(x, y);
            ASSERT_EQ(test.IsInner(pt), poly.IsInnerXY(&pt)) << x << "," << y;
            inside += poly.IsInnerXY(&pt) ? 1 : 0;
        }
    }
    // Two tests that both answered false everywhere would agree as well; this count rules that
    // out.
    EXPECT_GT(inside, 500);

    poly.m_nClosed = 0; // an open ring and its holes tested as IsInnerXY does
    // A new test object is built after the flag has changed, so the open ring is prepared from its
    // current state.
    const CGeoMapXYPolyPointTest open(poly);
    for (int x = -60; x <= 60; x += 5)
        for (int y = -60; y <= 60; y += 5) {
            const CGeoMapXY pt(x, y);
            ASSERT_EQ(open.IsInner(pt), poly.IsInnerXY(&pt)) << x << "," << y;
        }
    CGeoMapXYPoly empty;
    EXPECT_FALSE(CGeoMapXYPolyPointTest(empty).IsInner(CGeoMapXY(0, 0)));
}

TEST(GeoMapXYPoly, CopyCompareAndRecord)
{
    CGeoMapXYPoly poly;
    poly.m_nTopoIndex = 3;
    poly.m_nRank = 2;
    poly.m_nClosed = 1;
    poly.m_strLabel = u"埋立地";
    Fill(poly, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    Fill(*poly.AddChild(), {{1, 1}, {1, 2}, {2, 2}});
    poly.m_PropNames.Add(u"名称");
    poly.m_PropValues.Add(u"A");
    poly.CalcInnerPoint();

    CGeoMapXYPoly copy;
    copy.Copy(&poly, true);
    EXPECT_TRUE(copy.IsSame(&poly, true));
    EXPECT_EQ(copy.m_PropValues.GetSize(), 1);
    // Only a child's vertex differs, from 2 to 2.5: the comparison without contents does not see
    // it, the one with contents does.
    copy.GetChild(0)->GetAt(2)->m_dY = 2.5;
    EXPECT_TRUE(copy.IsSame(&poly, false));
    EXPECT_FALSE(copy.IsSame(&poly, true));

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { poly.Store(ar, 51); });
    CGeoMapXYPoly back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&poly, true));
    EXPECT_TRUE(back.m_LabelPoint.IsSame(&poly.m_LabelPoint));
    EXPECT_EQ(back.m_PropNames.GetSize(), 0); // attributes are not stored

    // A vertex count beyond the file is a damaged record; the polygon stays.
    QByteArray damaged = bytes.left(bytes.size() - 4);
    const int countAt = 12 + 4 + 6 + 8 + 16; // three ints, the label, the area, the label point
    damaged[countAt] = char(0x40);
    back.Init();
    back.m_strLabel = u"kept";
    EXPECT_THROW(LoadBytes(damaged, [&](CArchive& ar) { back.Load(ar, 51); }), CArchiveException);
    // The label set before the failed Load is still there, so a damaged record does not leave a
    // half-read polygon.
    EXPECT_EQ(back.m_strLabel, CString(u"kept"));

    CGeoMapXYPoly invalid;
    invalid.AddNew();
    // The vertices count only when the flag is true; the single blank vertex then makes the
    // polygon invalid.
    EXPECT_TRUE(invalid.IsValid(false));
    EXPECT_FALSE(invalid.IsValid(true));
}

TEST(GeoMapXYPolyArray, MovesOrderAndTopoList)
{
    // Joins the labels so that the whole order can be compared as one string.
    auto labels = [](const CGeoMapXYPolyArray& list) {
        CString s;
        for (int i = 0; i < list.GetSize(); ++i)
            s += list.GetAt(i)->m_strLabel;
        return s;
    };
    CGeoMapXYPolyArray list;
    for (const char16_t* l : {u"A", u"B", u"C", u"D", u"E"})
        list.AddNew()->m_strLabel = l;
    // The arguments are a first index and a count. The block C, D, E moves up one place past B;
    // the MoveNext below moves C, D down one place past E.
    list.MovePrev(2, 3);
    EXPECT_EQ(labels(list), CString(u"ACDEB"));
    list.MoveNext(1, 2);
    EXPECT_EQ(labels(list), CString(u"AECDB"));

    CGeoMapXYPolyArray abcde;
    for (const char16_t* l : {u"A", u"B", u"C", u"D", u"E"})
        abcde.AddNew()->m_strLabel = l;
    abcde.MoveNext(1, 2);
    EXPECT_EQ(labels(abcde), CString(u"ADBCE"));

    // Index 3 of ADBCE is C. With a child it comes first in the output order, ahead of A, which
    // leads the list.
    abcde.GetAt(3)->AddChild();
    std::vector<CGeoMapXYPoly*> order;
    abcde.GetOutputOrder(order);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0]->m_strLabel, CString(u"C"));
    EXPECT_EQ(order[1]->m_strLabel, CString(u"A"));

    CDataZoning legend;
    legend.DefaultTopo();
    for (int i = 0; i < CDataZoning::TOPO_COUNT; ++i)
        legend.m_Topo[i].nUse = 1;
    CGeoMapXYPolyArray zoned;
    for (int topo : {3, INT_MIN, 3, 1})
        zoned.AddNew()->m_nTopoIndex = topo;
    CUIntArray topoList;
    // Four polygons give three entries: 3 appears once, 1 follows from the last polygon, and 0 is
    // listed although the only polygon left has the blank index INT_MIN.
    zoned.GetZoningTopoList(topoList, &legend);
    ASSERT_EQ(topoList.GetSize(), 3);
    EXPECT_EQ(topoList[0], 0u);
    EXPECT_EQ(topoList[1], 1u);
    EXPECT_EQ(topoList[2], 3u);
    legend.m_Topo[1].nUse = 0;
    legend.m_Info[0].nDescend = 1;
    // Index 1 is no longer in use and drops out, and the descending order turns 0, 3 into 3, 0.
    zoned.GetZoningTopoList(topoList, &legend);
    ASSERT_EQ(topoList.GetSize(), 2);
    EXPECT_EQ(topoList[0], 3u);
    EXPECT_EQ(topoList[1], 0u);
}

TEST(GeoMapXYPolyArray, RecordRangeAndCopies)
{
    CGeoMapXYPolyArray list;
    Fill(*list.AddNew(), {{0, 0}, {5, 5}});
    Fill(*list.AddNew(), {{-3, 2}, {1, 9}});
    // A polygon without vertices must not disturb the range of the others.
    list.AddNew();
    CGeoMapXY lo, hi;
    list.GetRange(lo, hi);
    ExpectXY(lo, -3, 0);
    ExpectXY(hi, 5, 9);
    EXPECT_FALSE(list.IsHeaderProperyExist());
    list.GetAt(1)->m_PropNames.Add(u"x");
    // One polygon with attribute names is enough, even when it is not the first.
    EXPECT_TRUE(list.IsHeaderProperyExist());

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 51); });
    CGeoMapXYPolyArray back;
    back.AddNew();
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&list, true));

    QByteArray negative = bytes;
    // Byte 3 is the top byte of the little-endian count, so setting its high bit makes 3 a
    // negative number. Load throws and the three polygons read before remain.
    negative[3] = char(0x80);
    EXPECT_THROW(LoadBytes(negative, [&](CArchive& ar) { back.Load(ar, 51); }), CArchiveException);
    EXPECT_EQ(back.GetSize(), 3);

    CGeoMapXYPolyArray copy;
    // Without the flag no polygon is copied.
    copy.Copy(&list, false);
    EXPECT_EQ(copy.GetSize(), 0);
    copy.Copy(&list, true);
    // Appending a list to itself must stop at the size it had at the start: 3 becomes 6, and the
    // loop does not chase its own additions.
    copy.Append(&copy, true);
    EXPECT_EQ(copy.GetSize(), 6);
    EXPECT_FALSE(copy.IsSame(&list, true));
    // Six polygons against three still count as the same when the contents are left out.
    EXPECT_TRUE(copy.IsSame(&list, false));
}
