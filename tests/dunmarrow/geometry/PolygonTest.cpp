/*
 * Tests the F templates for ranges, segments, point lists and polygons, all with double
 * coordinates. The checks build on each other: ranges and segment tolerances first, then closing,
 * area and edge lookup, then cutting and finding an inner point. Make builds the input rings,
 * while Text and Pieces turn results into strings, so one comparison covers values and order
 * together. Signed area matters throughout: counter-clockwise rings count as positive.
 */
#include "geometry/Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using P = F::Pos<double>;
using Poly = F::Polygon<double>;
using Seg = F::Line<double>;

namespace {

// Does not close the ring: a test that needs a closed polygon repeats the first point itself, and
// one that needs an open polygon leaves it off.
Poly Make(std::initializer_list<P> points)
{
    Poly poly;
    for (const P& p : points)
        poly.Push(p);
    return poly;
}

std::string Text(const F::PosAry<double>& a)
{
    std::ostringstream out;
    for (int i = 0; i < a.GetSize(); ++i)
        out << (i ? " " : "") << "(" << a[i].x << "," << a[i].y << ")";
    return out.str();
}

// The pieces as texts of their areas and x ranges, in output order.
std::vector<std::string> Pieces(const F::PolygonAry<double>& ary)
{
    std::vector<std::string> out;
    for (int i = 0; i < ary.GetSize(); ++i) {
        const F::Rect<double> r = ary[i].GetRect();
        std::ostringstream s;
        // Heights are not in the text, so the two arms of the C read the same. The stream's
        // default six significant digits keep rounding noise out of the comparison.
        s << "area " << ary[i].GetArea() << " x " << r.x.Min() << ".." << r.x.Max();
        out.push_back(s.str());
    }
    return out;
}

// A C-shaped polygon opening to the right: back 0..2, arms reaching x = 6.
Poly CShape() { return Make({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {6, 4}, {6, 6}, {0, 6}, {0, 0}}); }

} // namespace

TEST(FPolygon, RangesRectsAndSegments)
{
    const F::Range<double> r(5, 1);
    EXPECT_EQ(r.Min(), 1);
    EXPECT_EQ(r.Width(), 4);
    EXPECT_TRUE(r.Contains(5));
    EXPECT_FALSE(r.Contains(5.1));
    EXPECT_TRUE(r.Contains(5.1, 0.2));
    // Ranges are closed at both ends: 1..5 and 5..6 share only the value 5 and still overlap.
    EXPECT_TRUE(r.Overlaps(F::Range<double>(6, 5)));
    EXPECT_FALSE(r.Overlaps(F::Range<double>(6, 5.5)));

    const Seg s(P(0, 0), P(4, 0));
    EXPECT_TRUE(s.IsOnLine(P(0, 0), F::Tolerance)); // the start belongs to the segment
    EXPECT_FALSE(s.IsOnLine(P(4, 0), F::Tolerance)); // the end to the next one
    EXPECT_TRUE(s.IsOnLine(P(2, 0.00005), F::Tolerance));
    EXPECT_FALSE(s.IsOnLine(P(5, 0), F::Tolerance));
    // (4,-3) is perpendicular to (3,4), so the nearest point is the start: |3*(-3) - 4*4| / 5 = 5.
    EXPECT_DOUBLE_EQ(Seg(P(0, 0), P(3, 4)).Distance(P(4, -3)), 5);

    P x;
    EXPECT_TRUE(s.GetCrossPoint(Seg(P(1, -1), P(3, 1)), x));
    EXPECT_DOUBLE_EQ(x.x, 2);
    EXPECT_DOUBLE_EQ(x.y, 0);
    EXPECT_FALSE(s.GetCrossPoint(Seg(P(2, 0), P(2, 3)), x)); // touching only
    EXPECT_FALSE(s.GetCrossPoint(Seg(P(0, 1), P(4, 1)), x)); // parallel
    // With a tolerance a touching end counts, but only inside the other
    // segment's own rectangle.
    EXPECT_TRUE(s.GetCrossPointTol(Seg(P(2, 0), P(2, 3)), F::Tolerance, x));
    EXPECT_DOUBLE_EQ(x.x, 2);
    // The start is 0.00001 above s, well within the tolerance, but the rectangle of s has no
    // height and is not widened.
    EXPECT_FALSE(s.GetCrossPointTol(Seg(P(2, 0.00001), P(2, 3)), F::Tolerance, x));
    EXPECT_TRUE(Seg(P(2, 0), P(2, 3)).GetCrossPointTol(s, F::Tolerance, x));
    EXPECT_FALSE(Seg(P(2, 3), P(2, 0)).GetCrossPointTol(s, F::Tolerance, x)); // only starts are tried
}

TEST(FPolygon, PointListsAndArea)
{
    F::PosAry<double> a;
    a.AddUnique(P(1, 1), F::Tolerance);
    a.AddUnique(P(1.00005, 0.99995), F::Tolerance);
    a.AddUnique(P(3, -2), F::Tolerance);
    EXPECT_EQ(Text(a), "(1,1) (3,-2)");
    const F::Rect<double> r = a.GetRect();
    EXPECT_EQ(r.x.a, 1);
    EXPECT_EQ(r.y.a, -2); // smallest first
    EXPECT_EQ(F::PosAry<double>().GetRect().x.Width(), 0);

    Poly sq = Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_FALSE(sq.IsClosed());
    sq.Close();
    // Closing a closed ring adds nothing: four corners plus one repeated start make 5.
    sq.Close();
    EXPECT_EQ(sq.GetSize(), 5);
    EXPECT_DOUBLE_EQ(sq.GetArea(), 1);
    sq.Reverse();
    EXPECT_DOUBLE_EQ(sq.GetArea(), -1);
    EXPECT_TRUE(sq.IsInside(P(0.5, 0.5)));
    EXPECT_FALSE(sq.IsInside(P(1.5, 0.5)));
    // After Reverse the ring runs (0,0) (0,1) (1,1) (1,0) (0,0), so x = 1 is edge 2. The corner
    // (0,0) gives edge 0, as an edge owns its start but not its end.
    EXPECT_EQ(sq.FindEdge(P(1, 0.5), F::Tolerance), 2);
    EXPECT_EQ(sq.FindEdge(P(0, 0), F::Tolerance), 0);
}

TEST(FPolygon, CuttingByAVerticalSegment)
{
    // The polygon is cut along the vertical line at x; pieces lists the expected results in output
    // order.
    struct Case
    {
        const char* what;
        Poly poly;
        double x;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"missed", Make({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}), 9, {"area 16 x 0..4"}},
        {"through a vertex only", Make({{0, 0}, {4, 2}, {0, 4}, {0, 0}}), 4, {"area 8 x 0..4"}},
        {"along an edge", Make({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}), 4, {"area 16 x 0..4"}},
        {"square in two", Make({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}), 1, {"area 12 x 1..4", "area 4 x 0..1"}},
        {"through two vertices", Make({{0, 0}, {2, -2}, {4, 0}, {2, 2}, {0, 0}}), 2,
            {"area 4 x 2..4", "area 4 x 0..2"}},
        // The part of the line along the step's riser is not cut along.
        {"step with a riser on the line", Make({{0, 0}, {10, 0}, {10, 4}, {5, 4}, {5, 6}, {0, 6}, {0, 0}}), 5,
            {"area 20 x 5..10", "area 30 x 0..5"}},
        {"C through both arms", CShape(), 4, {"area 4 x 4..6", "area 4 x 4..6", "area 20 x 0..4"}},
    };
    for (const Case& c : cases) {
        F::PolygonAry<double> out;
        // A cut that misses or only touches still succeeds and hands back the whole polygon as one
        // piece.
        EXPECT_TRUE(c.poly.Cut(Seg(P(c.x, 10000), P(c.x, -1000)), out)) << c.what;
        EXPECT_EQ(Pieces(out), c.pieces) << c.what;
        for (int i = 0; i < out.GetSize(); ++i)
            EXPECT_TRUE(out[i].IsClosed()) << c.what;
    }
    // Open or too short polygons are refused.
    F::PolygonAry<double> out;
    EXPECT_FALSE(Make({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).Cut(Seg(P(1, 10), P(1, -10)), out));
    // Closed, but with only two distinct corners.
    EXPECT_FALSE(Make({{0, 0}, {4, 0}, {0, 0}}).Cut(Seg(P(1, 10), P(1, -10)), out));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(FPolygon, InnerPoint)
{
    const Poly sq = Make({{0, 0}, {10, 0}, {10, 4}, {0, 4}, {0, 0}});
    const P p = sq.GetInnerPoint();
    // The probe stands slightly off the middle: sin(0.8) + sin(0.9) is about 1.50, which gives x
    // of about 5.075.
    EXPECT_NEAR(p.x, 10 * (0.5 + (std::sin(0.8) + std::sin(0.9)) / 200), 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-3);
    // A U open upwards whose probe runs through the gap between its arms:
    // the lowest stretch is the bottom of the U.
    const Poly u = Make({{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {2, 2}, {2, 10}, {0, 10}, {0, 0}});
    const P q = u.GetInnerPoint();
    EXPECT_TRUE(u.IsInside(q));
    // Near x = 5 the U is solid only from y = 0 to 2, hence the middle at 1.
    EXPECT_NEAR(q.y, 1, 1e-2);
    const Poly flat = Make({{0, 0}, {1, 0}, {0, 0}});
    EXPECT_EQ(flat.GetInnerPoint().x, 0);
}
