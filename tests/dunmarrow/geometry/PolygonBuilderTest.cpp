#include "common/ArchiveBytes.h"
#include "PolyFixture.h"
#include "geometry/DPolyMArray.h"

#include <cmath>

using namespace testsupport;

namespace {

struct Section
{
    CDPolyMArray ground;
    CDPolyMArray lines;
    CDPolyMArray blocks;

    Section(const Coords& groundLine, std::initializer_list<Coords> boundaries)
    {
        Fill(*ground.AddNew(), groundLine);
        for (const Coords& c : boundaries)
            Fill(*lines.AddNew(), c);
    }
    void Build(double baseY, double tolerance = 0.01)
    {
        ground.MakePolygonArrayReal(baseY, &lines, &blocks, tolerance);
    }
    std::vector<std::string> Rings() const
    {
        std::vector<std::string> rings;
        for (int i = 0; i < blocks.GetSize(); ++i)
            rings.push_back(Text(*blocks.GetAt(i)));
        return rings;
    }
    double TotalArea()
    {
        double sum = 0;
        for (int i = 0; i < blocks.GetSize(); ++i)
            sum += blocks.GetAt(i)->GetArea();
        return sum;
    }
};

using Rings = std::vector<std::string>;

} // namespace

TEST(PolygonBuilder, GroundAndOneBoundary)
{
    Section s({{0, 10}, {50, 8}, {100, 10}}, {{{0, 5}, {100, 5}}});
    s.Build(0);
    EXPECT_EQ(
        s.Rings(), (Rings {"(100,10) (50,8) (0,10) (0,5) (100,5) (100,10)", "(100,5) (0,5) (0,0) (100,0) (100,5)"}));
    // The work lines are copies: the inputs stay as they were.
    EXPECT_EQ(Text(*s.lines.GetAt(0)), "(0,5) (100,5)");
    EXPECT_EQ(Flags(*s.ground.GetAt(0)), (std::vector<int> {0, 0, 0}));
}

TEST(PolygonBuilder, GroundAlone)
{
    Section s({{0, 10}, {50, 8}, {100, 10}}, {});
    s.Build(0);
    EXPECT_EQ(s.Rings(), (Rings {"(100,10) (50,8) (0,10) (0,10) (0,0) (100,0) (100,10)"}));

    // Drawn from right to left, the ground line still closes the same way.
    Section r({{100, 10}, {50, 8}, {0, 10}}, {});
    r.Build(0);
    EXPECT_EQ(r.Rings(), s.Rings());
}

TEST(PolygonBuilder, NothingToBuild)
{
    CDPolyMArray empty, lines, out;
    out.AddNew();
    empty.MakePolygonArrayReal(0, &lines, &out, 0.01);
    EXPECT_EQ(out.GetSize(), 0);
    Fill(*empty.AddNew(), {{0, 0}});
    Fill(*lines.AddNew(), {{0, -1}, {5, -1}});
    empty.MakePolygonArrayReal(-5, &lines, &out, 0.01);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(PolygonBuilder, BoundaryEndsShortOfTheSide)
{
    // 0.05 short: stretched onto the side, and it bounds a block.
    Section near({{0, 10}, {100, 10}}, {{{0.05, 5}, {100, 5}}});
    near.Build(0);
    EXPECT_EQ(near.Rings(), (Rings {"(100,10) (0,10) (0,5) (100,5) (100,10)", "(100,5) (0,5) (0,0) (100,0) (100,5)"}));

    // Short at both ends: stretched onto both sides.
    Section both({{0, 10}, {100, 10}}, {{{0.05, 5}, {99.95, 5}}});
    both.Build(0);
    EXPECT_EQ(both.Rings(), near.Rings());
}

TEST(PolygonBuilder, BoundariesThatBoundNothing)
{
    const Coords lines[] = {
        {{0.2, 5}, {100, 5}}, // 0.2 short: its free end is dropped
        {{0, 5}, {50, 5}}, // ends inside the section: a dead end
        {{20, 5}, {60, 6}}, // touches nothing at all
    };
    for (const Coords& line : lines) {
        Section s({{0, 10}, {100, 10}}, {line});
        s.Build(0);
        ASSERT_EQ(s.blocks.GetSize(), 1) << line[0].first;
        EXPECT_DOUBLE_EQ(s.TotalArea(), 1000);
    }
}

TEST(PolygonBuilder, StratumPinchingOutInsideTheSection)
{
    // The upper stratum ends on the lower boundary at x = 60.
    Section s({{0, 10}, {100, 10}}, {{{0, 5}, {100, 5}}, {{0, 8}, {40, 8}, {60, 5}}});
    s.Build(0);
    ASSERT_EQ(s.blocks.GetSize(), 3);
    for (int i = 0; i < s.blocks.GetSize(); ++i) {
        CDPolyM* b = s.blocks.GetAt(i);
        EXPECT_GT(b->GetArea(), 0) << Text(*b);
        EXPECT_EQ(b->GetStartPoint(), b->GetEndPoint()) << Text(*b);
    }
    EXPECT_NEAR(s.TotalArea(), 1000, 1e-9);
    // The lens between the two boundaries.
    CDPolyM lens;
    Fill(lens, {{60, 5}, {40, 8}, {0, 8}, {0, 5}, {60, 5}});
    EXPECT_TRUE(s.blocks.IsExistSamePolygon(&lens));
}

TEST(PolygonBuilder, BoundaryCrossingTheGroundLine)
{
    // The boundary rises out of the ground: only its part below counts.
    Section s({{0, 10}, {100, 10}}, {{{0, 5}, {50, 5}, {100, 15}}});
    s.Build(0);
    ASSERT_EQ(s.blocks.GetSize(), 2);
    EXPECT_NEAR(s.TotalArea(), 1000, 1e-9);
    CDPolyM wedge;
    Fill(wedge, {{75, 10}, {0, 10}, {0, 5}, {50, 5}, {75, 10}});
    EXPECT_TRUE(s.blocks.IsExistSamePolygon(&wedge));
}

TEST(PolygonBuilder, BoundaryRunningAlongTheGroundLine)
{
    // Its middle segment lies on the ground between two neighbouring ground
    // vertices: that part is removed before the crossings are made.
    Section s({{0, 10}, {40, 10}, {60, 10}, {100, 10}}, {{{0, 5}, {40, 10}, {60, 10}, {100, 5}}});
    s.Build(0);
    ASSERT_EQ(s.blocks.GetSize(), 3);
    EXPECT_NEAR(s.TotalArea(), 1000, 1e-9);
    CDPolyM left;
    Fill(left, {{40, 10}, {0, 10}, {0, 5}, {40, 10}});
    EXPECT_TRUE(s.blocks.IsExistSamePolygon(&left));
}

TEST(PolygonBuilder, SmallFacesAreLeftOut)
{
    // A sliver of 10 x 0.0005 under the ground: 0.005 in area. The block
    // below it comes out once.
    Section s({{0, 10}, {10, 10}}, {{{0, 9.9995}, {10, 9.9995}}});
    s.Build(0);
    ASSERT_EQ(s.blocks.GetSize(), 1);
    EXPECT_NEAR(s.blocks.GetAt(0)->GetArea(), 99.995, 1e-9);
    s.Build(0, 0.001);
    EXPECT_EQ(s.blocks.GetSize(), 2);
}

TEST(PolygonBuilder, LowestGroundVertexAtAnEnd)
{
    // The ground rises to the right from its lowest point at the left end;
    // the base line still reaches up to that end, so the blocks close.
    Section s({{0, 0}, {50, 5}, {100, 10}}, {{{0, -5}, {100, -5}}});
    s.Build(-10);
    ASSERT_EQ(s.blocks.GetSize(), 2);
    EXPECT_NEAR(s.TotalArea(), 100 * 10 + 100 * 10 / 2.0, 1e-9);

    CDPolyM ground, base;
    Fill(ground, {{0, 0}, {50, 5}, {100, 10}});
    ground.CreateBaseLine(-10, &base);
    EXPECT_EQ(Text(base), "(0,0) (0,-10) (100,-10) (100,10)");
    ground.CreateBaseLine(5, &base);
    EXPECT_EQ(Text(base), "(0,0) (100,0) (100,10)");
}

TEST(PolygonBuilder, CellsOfAnOutline)
{
    CDPolyMArray outline, edges, cells;
    Fill(*outline.AddNew(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    outline.MakePolygonArrayByEdge(&edges, &cells, 0);
    ASSERT_EQ(cells.GetSize(), 1);
    EXPECT_EQ(Text(*cells.GetAt(0)), "(0,0) (10,0) (10,10) (0,10) (0,0)");

    Fill(*edges.AddNew(), {{-1, 4}, {11, 4}});
    Fill(*edges.AddNew(), {{6, -1}, {6, 11}});
    outline.MakePolygonArrayByEdge(&edges, &cells, 0);
    ASSERT_EQ(cells.GetSize(), 4);
    double sum = 0;
    for (int i = 0; i < cells.GetSize(); ++i)
        sum += cells.GetAt(i)->GetArea();
    EXPECT_NEAR(sum, 100, 1e-9);
    CDPolyM corner;
    Fill(corner, {{6, 4}, {10, 4}, {10, 10}, {6, 10}, {6, 4}});
    EXPECT_TRUE(cells.IsExistSamePolygon(&corner));
}

TEST(DPolyMArray, SamePolygonsAndStorage)
{
    CDPolyMArray a;
    Fill(*a.AddNew(), {{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    Fill(*a.AddNew(), {{0, 0}, {2, 0}, {2, 2}, {0, 0}});
    a.AddNew(a.GetAt(0))->Reverse();
    a.GetAt(1)->m_nUse = 3;
    a.GetAt(1)->GetAt(1)->flag = 1;

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { a.Store(ar); });
    EXPECT_EQ(bytes.size(), 4 + 3 * (20 + 4 * 20));
    CDPolyMArray b;
    LoadBytes(bytes, [&](CArchive& ar) { b.Load(ar); });
    EXPECT_TRUE(b.IsSame(&a));
    EXPECT_EQ(b.GetAt(1)->m_nUse, 3);
    EXPECT_EQ(b.GetAt(1)->GetAt(1)->flag, 1);
    LoadBytes(bytes, [&](CArchive& ar) { b.Load(ar); });
    EXPECT_EQ(b.GetSize(), 6);

    a.DeleteSamePoly();
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(Text(*a.GetAt(0)), "(0,0) (1,0) (1,1) (0,0)");
    EXPECT_FALSE(b.IsSame(&a));
    b.Copy(&a);
    EXPECT_TRUE(b.IsSame(&a));
}

TEST(PolygonBuilder, BothEndsStretchedOntoOneSegment)
{
    // A hanging U whose two legs stop 0.05 above the base: both ends land on
    // the base's bottom segment and must go in in the right order, whichever
    // way the U is drawn.
    const Coords shapes[] = {
        {{10, 0.05}, {10, 5}, {20, 5}, {20, 0.05}},
        {{20, 0.05}, {20, 5}, {10, 5}, {10, 0.05}},
    };
    for (const Coords& u : shapes) {
        Section s({{0, 10}, {100, 10}}, {u});
        s.Build(0);
        ASSERT_EQ(s.blocks.GetSize(), 2) << u[0].first;
        EXPECT_NEAR(s.TotalArea(), 1000, 1e-9);
        CDPolyM inside;
        Fill(inside, {{10, 0}, {20, 0}, {20, 5}, {10, 5}, {10, 0}});
        EXPECT_TRUE(s.blocks.IsExistSamePolygon(&inside)) << u[0].first;
    }
}

// The faces of a contour cell cut by many bands, as JointShapes finds them
// with the steps of its walks found once, and as walks that search every
// step anew (ListupJoinShapes) find them: the outer face is walked from many
// of its pieces and rejected each time, and pieces drop out as they bound
// their two faces.
TEST(PolygonBuilder, FacesOfManyBandsAsWalksStepByStep)
{
    auto pieces = [] {
        CDPolyMArray work;
        Fill(*work.AddNew(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
        for (int k = 1; k < 12; ++k) {
            const double t = k / 12.0;
            Fill(*work.AddNew(), {{10 * t, 0}, {0, 10 * t}});
            Fill(*work.AddNew(), {{10, 10 * t}, {10 * t, 10}});
        }
        work.EraseSameSection();
        work.InsCrossPoint();
        std::unique_ptr<CDPolyMArray> out = work.MakeKukan();
        out->InitFlag(0);
        return out;
    };
    std::unique_ptr<CDPolyMArray> fast = pieces()->JointShapes(0);

    std::unique_ptr<CDPolyMArray> slow = pieces();
    CDPolyMArray faces;
    for (int i = 0; i < slow->GetSize(); ++i) {
        for (int reversed = 0; reversed < 2; ++reversed) {
            const std::vector<CDPolyM*> walk = slow->ListupJoinShapes(slow->GetAt(i), reversed);
            if (walk.empty())
                continue;
            std::unique_ptr<CDPolyM> ring = CDPolyMArray::MakeJoinFromList(walk, reversed);
            if (ring->GetArea() > 0 && !faces.IsExistSamePolygon(ring.get())) {
                faces.AddNew(ring.get());
                for (CDPolyM* p : walk)
                    ++p->m_nUse;
                break;
            }
        }
    }
    ASSERT_EQ(fast->GetSize(), faces.GetSize());
    EXPECT_EQ(fast->GetSize(), 23);
    for (int i = 0; i < faces.GetSize(); ++i)
        EXPECT_EQ(Text(*fast->GetAt(i)), Text(*faces.GetAt(i))) << i;
}

// Dead ends go in one pass, each piece tested against the pieces still
// there: a tail of two pieces before a triangle goes whole, as its second
// piece's free end is the first's, already gone; listed the other way round,
// the tail's inner piece is tested while its neighbour is still there, and
// stays.
TEST(PolygonBuilder, DeadEndsGoInOnePass)
{
    const Coords triangle[] = {{{0, 0}, {4, 0}}, {{4, 0}, {2, 3}}, {{2, 3}, {0, 0}}};
    const Coords tail[] = {{{-2, -1}, {-1, -1}}, {{-1, -1}, {0, 0}}};
    for (int order = 0; order < 2; ++order) {
        CDPolyMArray pieces;
        Fill(*pieces.AddNew(), tail[order == 0 ? 0 : 1]);
        Fill(*pieces.AddNew(), tail[order == 0 ? 1 : 0]);
        for (const Coords& c : triangle)
            Fill(*pieces.AddNew(), c);
        pieces.DeleteBlindShape();
        ASSERT_EQ(pieces.GetSize(), order == 0 ? 3 : 4) << order;
        if (order == 1) {
            EXPECT_EQ(Text(*pieces.GetAt(0)), "(-1,-1) (0,0)");
        }
        EXPECT_EQ(Text(*pieces.GetAt(pieces.GetSize() - 1)), "(2,3) (0,0)") << order;
    }
}

// A boundary that runs along the flat ground on both sides of a levee and
// under it, drawn from end to end with two vertices only: it still closes the
// levee body and the band below it. Every band of the section is one block,
// the last down to the base level.
TEST(PolygonBuilder, BoundaryAlongTheGroundBetweenGroundVertices)
{
    Section s({{0, 3.5}, {20, 3.5}, {26, 8}, {34, 8}, {40, 3.5}, {60, 3.5}},
        {{{0, 3.5}, {60, 3.5}}, {{0, 0.5}, {60, 0.5}}, {{0, -2.5}, {60, -2.5}}, {{0, -5.5}, {60, -5.5}},
            {{0, -8.5}, {60, -8.5}}, {{0, -11.5}, {60, -11.5}}});
    s.Build(-15);
    ASSERT_EQ(s.blocks.GetSize(), 7);
    // Levee: trapezoid of base 20, top 8, height 4.5; bands 60 wide.
    EXPECT_NEAR(s.TotalArea(), 0.5 * (20 + 8) * 4.5 + 60 * 18.5, 1e-9);
    CDPolyM levee;
    Fill(levee, {{40, 3.5}, {34, 8}, {26, 8}, {20, 3.5}, {40, 3.5}});
    EXPECT_TRUE(s.blocks.IsExistSamePolygon(&levee));
    const double tops[] = {3.5, 0.5, -2.5, -5.5, -8.5, -11.5};
    const double bottoms[] = {0.5, -2.5, -5.5, -8.5, -11.5, -15};
    for (int i = 0; i < 6; ++i) {
        double least = 1e9, most = -1e9;
        int found = 0;
        for (int b = 0; b < s.blocks.GetSize(); ++b) {
            s.blocks.GetAt(b)->GetRangeY(least, most);
            if (std::fabs(most - tops[i]) < 1e-9 && std::fabs(least - bottoms[i]) < 1e-9
                && std::fabs(s.blocks.GetAt(b)->GetArea() - 60 * (tops[i] - bottoms[i])) < 1e-9)
                ++found;
        }
        EXPECT_EQ(found, 1) << "band from " << tops[i];
    }
}
