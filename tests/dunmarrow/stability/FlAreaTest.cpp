// Soil blocks cut at the vertical FL division lines.
#include "geometry/DivideFlArea.h"
#include "stability/PrmFlXPos.h"
#include "stability/SpBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Coords = std::vector<std::pair<double, double>>;

// The array keeps the block and the returned pointer only allows further setup. The ring may run
// either way round, closed or open, and the inner point is calculated once all its points are in.
CSpBlock* AddBlock(CSpBlockArray& blocks, const char* name, const Coords& ring, int nonLiquid = 0)
{
    CSpBlock* b = blocks.AddNew();
    for (const auto& [x, y] : ring)
        b->AddNew(x, y, 0);
    b->stratumProp.name = CString(name);
    b->stratumProp.nonLiquid = nonLiquid;
    b->CalcInnerPoint();
    return b;
}

// The switch is inverted on the way in: m_nUse of the line's piece is 0 for a line in use and 1
// for one that is off.
void AddLine(CPrmFlXPosArray& lines, double x, bool enabled = true)
{
    auto line = std::make_unique<CPrmFlXPos>();
    line->x = x;
    line->pieces.AddNew()->m_nUse = enabled ? 0 : 1;
    lines.Add(std::move(line));
}

// "name x0..x1 area" for each block, in order.
std::vector<std::string> Summary(const CSpBlockArray& blocks)
{
    std::vector<std::string> out;
    for (const auto& b : blocks) {
        double x0 = 0, x1 = 0;
        b->GetRangeX(x0, x1);
        std::ostringstream s;
        // Rounding the area to thousandths keeps floating-point noise out of the compared text.
        // The stream prints six significant digits, so 200000 still appears in full.
        s << b->stratumProp.name.ToQString().toStdString() << " " << x0 << ".." << x1 << " "
          << std::round(b->m_dArea * 1000) / 1000;
        out.push_back(s.str());
    }
    return out;
}

using Names = std::vector<std::string>;

} // namespace

TEST(FlArea, BlocksCutIntoStripsInSourceOrder)
{
    CSpBlockArray blocks;
    AddBlock(blocks, "A", {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    // N spans 0 to 10 and would be cut at 5 too, but as a non-liquefiable block it must not reach
    // the result.
    AddBlock(blocks, "N", {{0, 4}, {10, 4}, {10, 8}, {0, 8}}, 1);
    AddBlock(blocks, "B", {{10, 4}, {10, 0}, {20, 0}, {20, 4}, {10, 4}}); // clockwise, closed
    CPrmFlXPosArray lines;
    AddLine(lines, 15);
    AddLine(lines, 5);
    // Taken as a line of its own, this would add a strip 0.00005 wide between the two halves of A.
    AddLine(lines, 5.00005); // the same position
    AddLine(lines, 12, false);
    CSpBlockArray out;
    DivideFlArea(out, blocks, lines);
    EXPECT_EQ(Summary(out), (Names {"A 0..5 20", "A 5..10 20", "B 10..15 20", "B 15..20 20"}));
    // A's or B's own inner point can lie inside only one of its two pieces, so each piece needs a
    // new one.
    for (const auto& b : out) {
        EXPECT_EQ(b->m_bClose, 1);
        EXPECT_TRUE(b->IsInside(b->GetInnerPoint()));
    }
}

TEST(FlArea, CShapedBlockThroughBothArms)
{
    CSpBlockArray blocks;
    // The back is 2 wide and 6 high, and the arms lie at y 0 to 2 and 4 to 6. Left of x = 4 that
    // gives 12 + 4 + 4 = 20 in one piece, and right of it two separate squares of 4.
    AddBlock(blocks, "C", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {6, 4}, {6, 6}, {0, 6}});
    CPrmFlXPosArray lines;
    AddLine(lines, 4);
    CSpBlockArray out;
    DivideFlArea(out, blocks, lines);
    // The back first, then the two arm ends from the top down.
    ASSERT_EQ(Summary(out), (Names {"C 0..4 20", "C 4..6 4", "C 4..6 4"}));
    // The two arm ends have the same summary, so only the height of their inner points tells which
    // came first.
    EXPECT_GT(out.GetAt(1)->GetInnerPoint().y, out.GetAt(2)->GetInnerPoint().y);
}

TEST(FlArea, PositionsThatDoNotCut)
{
    struct Case
    {
        const char* what;
        Coords ring;
        double x;
        Names expected;
    };
    const Case cases[] = {
        {"outside", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 9, {"P 0..4 16"}},
        {"along its right edge", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 4, {"P 0..4 16"}},
        {"through one vertex", {{0, 0}, {4, 2}, {0, 4}}, 4, {"P 0..4 8"}},
        // The division line ends at 10000: a block above it is crossed once.
        {"beyond the line's top", {{0, 0}, {10, 0}, {10, 20000}, {0, 20000}}, 5, {"P 0..10 200000"}},
    };
    // In each case the block must come out once, with its full range and area; a touched edge or
    // vertex must not leave an empty second piece.
    for (const Case& c : cases) {
        CSpBlockArray blocks;
        AddBlock(blocks, "P", c.ring);
        CPrmFlXPosArray lines;
        AddLine(lines, c.x);
        CSpBlockArray out;
        DivideFlArea(out, blocks, lines);
        EXPECT_EQ(Summary(out), c.expected) << c.what;
    }
}

TEST(FlArea, WithoutAnEnabledLineTheLiquefiableBlocksPassWhole)
{
    CSpBlockArray blocks;
    AddBlock(blocks, "A", {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    AddBlock(blocks, "N", {{0, 4}, {10, 4}, {10, 8}, {0, 8}}, 1);
    CPrmFlXPosArray lines;
    // The only line is switched off, which must act like the empty line list below: no cut, yet N
    // is still left out.
    AddLine(lines, 5, false);
    CSpBlockArray out;
    DivideFlArea(out, blocks, lines);
    EXPECT_EQ(Summary(out), (Names {"A 0..10 40"}));
    CPrmFlXPosArray none;
    // Emptied so that the block from the first call cannot appear in the second result.
    out.Init();
    DivideFlArea(out, blocks, none);
    EXPECT_EQ(Summary(out), (Names {"A 0..10 40"}));
}

TEST(FlArea, BlockPolygonsAreCleanedAndTurnedCounterClockwise)
{
    CSpBlockArray blocks;
    AddBlock(blocks, "T", {{0, 0}, {0, 3}, {3, 0}, {0, 0}}); // clockwise, closed
    // The points at 5 and 5.00001 count as one, which leaves two points and no area, so the block
    // gives no polygon.
    AddBlock(blocks, "D", {{0, 0}, {5, 5}, {5.00001, 5}, {0, 0}}); // two distinct points
    AddBlock(blocks, "N", {{0, 0}, {1, 0}, {1, 1}}, 1);
    F::PolygonAry<double> polys;
    MakeBlockPolygons(polys, blocks, false);
    ASSERT_EQ(polys.GetSize(), 1);
    // Three corners plus the repeated start point. The area is 3 * 3 / 2 and positive, although
    // the ring was entered clockwise.
    EXPECT_EQ(polys[0].GetSize(), 4);
    EXPECT_DOUBLE_EQ(polys[0].GetArea(), 4.5);
    polys.Clear();
    // With true the non-liquefiable N is taken as well, so T and N remain and D is still dropped.
    MakeBlockPolygons(polys, blocks, true);
    EXPECT_EQ(polys.GetSize(), 2);
}

TEST(FlArea, SeveralLinesThroughOneBlock)
{
    CSpBlockArray blocks;
    // The top rises from 4 at the sides to 6 in the middle and is 5 high at x = 3 and 9. The outer
    // strips are 3 * (4 + 5) / 2 = 13.5, the inner ones 3 * (5 + 6) / 2 = 16.5.
    AddBlock(blocks, "W", {{0, 0}, {12, 0}, {12, 4}, {6, 6}, {0, 4}});
    CPrmFlXPosArray lines;
    AddLine(lines, 9);
    AddLine(lines, 3);
    AddLine(lines, 6); // through the top vertex
    CSpBlockArray out;
    DivideFlArea(out, blocks, lines);
    EXPECT_EQ(Summary(out), (Names {"W 0..3 13.5", "W 3..6 16.5", "W 6..9 16.5", "W 9..12 13.5"}));
}

TEST(FlArea, APolygonThatCannotBeCutIsKeptWhole)
{
    F::PolygonAry<double> polys, left, right;
    F::Polygon<double> open; // not closed: refused by the cut
    for (const auto& [x, y] : Coords {{0, 0}, {4, 0}, {4, 4}, {0, 4}})
        open.Push(F::Pos<double>(x, y));
    polys.Push(open);
    // The refused polygon goes to the right-hand list unchanged, still with 4 points, so no area
    // is lost when a cut fails.
    EXPECT_FALSE(DividePolygonAryX(left, right, polys, 2));
    EXPECT_EQ(left.GetSize(), 0);
    ASSERT_EQ(right.GetSize(), 1);
    EXPECT_EQ(right[0].GetSize(), 4);
    // The cut of a single polygon only reports the failure and adds nothing; keeping the polygon
    // is the work of DividePolygonAryX.
    EXPECT_FALSE(DividePolygonX(left, right, open, F::Line<double>(2, 10000, 2, -1000)));
    EXPECT_EQ(right.GetSize(), 1);
}
