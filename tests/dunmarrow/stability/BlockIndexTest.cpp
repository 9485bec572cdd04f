#include "common/LeveeSection.h"
#include "stability/BlockIndex.h"
#include "stability/SpBlock.h"
#include "stability/VerticalKeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The crossings of the vertical at x with the blocks as the blocks find them.
std::vector<double> BlockIndexReferenceCrossings(const CSpBlockArray& blocks, double x)
{
    std::vector<double> ys;
    CDPointM l, r, t, b;
    blocks.GetRangePoint(l, r, t, b);
    CDPolyM cross;
    for (const auto& block : blocks) {
        block->GetCrossPointPolygon(CDPointM(x, t.y + 1), CDPointM(x, b.y - 1), cross, 0);
        for (int i = 0; i < cross.GetSize(); ++i)
            ys.push_back(cross.GetPoint(i).y);
    }
    return ys;
}

std::vector<uint64_t> BlockIndexBits(const std::vector<double>& ys)
{
    std::vector<uint64_t> bits;
    for (double y : ys)
        bits.push_back(std::bit_cast<uint64_t>(y));
    return bits;
}

// The crossings by height, where the index gives them, hold the same numbers
// as the crossings in edge order.
void BlockIndexExpectSameByHeight(const CBlockIndex& index, double x)
{
    double ys[64];
    const int n = index.CrossVerticalByHeight(x, ys, 64);
    if (n < 0)
        return;
    std::vector<double> inOrder;
    index.CrossVertical(x, inOrder);
    std::vector<uint64_t> a = BlockIndexBits(inOrder), b = BlockIndexBits(std::vector<double>(ys, ys + n));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << x;
    // Cut off below a height, they are the first of them, and those left out
    // lie below the cut and the floor.
    std::vector<double> cuts(ys, ys + n);
    for (double y : std::vector<double>(ys, ys + n))
        cuts.insert(cuts.end(), {y - 1e-13, y + 1e-9, y - 0.5});
    for (double below : cuts) {
        double part[64], floor = 0;
        const int m = index.CrossVerticalByHeight(x, part, 64, below, floor);
        ASSERT_GE(m, 0) << x;
        ASSERT_LE(m, n) << x;
        EXPECT_EQ(BlockIndexBits(std::vector<double>(part, part + m)), BlockIndexBits(std::vector<double>(ys, ys + m)))
            << x << " " << below;
        // Without the repeats of level edges' crossings: each left out is
        // the one before it, bit for bit, and the sorted levels are the same.
        double levels[64], levelsFloor = 0;
        uint32_t slab = 0;
        const int k = index.CrossVerticalLevels(x, levels, 64, below, levelsFloor, slab);
        EXPECT_EQ(std::bit_cast<uint64_t>(levelsFloor), std::bit_cast<uint64_t>(floor)) << x << " " << below;
        int j = 0;
        for (int i = 0; i < m; ++i) {
            if (j < k && std::bit_cast<uint64_t>(part[i]) == std::bit_cast<uint64_t>(levels[j]))
                ++j;
            else
                EXPECT_TRUE(i > 0 && std::bit_cast<uint64_t>(part[i]) == std::bit_cast<uint64_t>(part[i - 1]))
                    << x << " " << below << " " << i;
        }
        EXPECT_EQ(j, k) << x << " " << below;
        CVerticalKeep::Vertical all, once;
        const double top = index.Top() + 1;
        EXPECT_EQ(CVerticalKeep::KeepSortedLevels(all, part, size_t(m), top, BLANK_DOUBLE, nullptr, floor),
            CVerticalKeep::KeepSortedLevels(once, levels, size_t(k), top, BLANK_DOUBLE, nullptr, floor))
            << x;
        EXPECT_EQ(BlockIndexBits(std::vector<double>(all.crossings, all.crossings + all.count)),
            BlockIndexBits(std::vector<double>(once.crossings, once.crossings + once.count)))
            << x << " " << below;
        if (m == n)
            continue;
        EXPECT_LT(floor, below) << x;
        for (int i = m; i < n; ++i)
            EXPECT_LE(ys[i], floor) << x << " " << below;
    }
}

// Points along every edge of the blocks' outer rings by steps of the edge's
// length, each also at the distances ds off it on either side.
std::vector<CDPointM> BlockIndexPointsBesideEdges(
    const CSpBlockArray& blocks, double step, std::initializer_list<double> ds)
{
    std::vector<CDPointM> points;
    for (const auto& block : blocks) {
        const int n = block->GetSize();
        for (int i = 0; i < n; ++i) {
            const CDPointM a = block->GetPoint(i), b = block->GetPoint((i + 1) % n);
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            for (double t = 0; t <= 1; t += step)
                for (double d : ds)
                    points.emplace_back(a.x + t * (b.x - a.x) + d * nx, a.y + t * (b.y - a.y) + d * ny);
        }
    }
    return points;
}

// Blocks of one ring each, their inner points found.
void BlockIndexAddBlocks(CSpBlockArray& blocks, std::initializer_list<std::initializer_list<CDPointM>> rings)
{
    for (const auto& ring : rings) {
        CSpBlock& block = *blocks.AddNew();
        for (const CDPointM& p : ring)
            block.AddNew(p.x, p.y, 0);
        block.CalcInnerPoint();
    }
}

// The index's look-up of each point with every hint gives the blocks' own.
void BlockIndexExpectSameBlocks(
    const CBlockIndex& index, const CSpBlockArray& blocks, const std::vector<CDPointM>& points)
{
    for (const CDPointM& p : points)
        for (int hint = -1; hint <= blocks.GetSize(); ++hint)
            EXPECT_EQ(index.IsInslide(p, hint), blocks.IsInslide(p)) << p.x << " " << p.y << " " << hint;
}

} // namespace

// The index answers the vertical crossings and the block look-ups as the
// blocks themselves do, bit for bit: at the blocks' vertices and just beside
// them, on the edges and between them.
TEST(BlockIndex, AnswersAsTheBlocksThemselves)
{
    CPrmResult r;
    testsupport::BuildLevee(r);
    CSpBlockArray& blocks = r.tikei.blocks;
    for (const auto& block : blocks)
        block->CalcInnerPoint();
    const CBlockIndex index(blocks);

    std::vector<double> xs;
    for (double x = -1; x <= 71; x += 0.37)
        xs.push_back(x);
    std::vector<CDPointM> points;
    for (const auto& block : blocks) {
        for (int i = 0; i < block->GetSize(); ++i) {
            const CDPointM p = block->GetPoint(i), q = block->GetPoint((i + 1) % block->GetSize());
            for (double d : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-7, 1e-6, -1e-6, 2e-5, -2e-5})
                xs.push_back(p.x + d);
            points.push_back(p);
            points.push_back(CDPointM((p.x + q.x) / 2, (p.y + q.y) / 2));
            points.push_back(CDPointM(p.x + 1e-10, p.y - 1e-10));
        }
    }
    for (double x : xs) {
        std::vector<double> ys;
        index.CrossVertical(x, ys);
        EXPECT_EQ(BlockIndexBits(ys), BlockIndexBits(BlockIndexReferenceCrossings(blocks, x))) << x;
        BlockIndexExpectSameByHeight(index, x);
        for (double y = -16; y <= 7; y += 0.61)
            points.push_back(CDPointM(x, y));
    }
    // Just above and below the heights of the vertices, across the section:
    // where a block's clear core ends beside a boundary.
    std::vector<double> heights;
    for (const auto& block : blocks)
        for (int i = 0; i < block->GetSize(); ++i)
            heights.push_back(block->GetPoint(i).y);
    for (double x = -1; x <= 71; x += 1.7)
        for (double y : heights)
            for (double d : {0.0, 1e-9, -1e-9, 1e-7, -1e-7, 1e-5, -1e-5, 1e-3, -1e-3})
                points.push_back(CDPointM(x, y + d));
    for (const CDPointM& p : points) {
        EXPECT_EQ(index.IsInslide(p), blocks.IsInslide(p)) << p.x << " " << p.y;
        EXPECT_EQ(index.GetBlock(p), blocks.GetBlock(p)) << p.x << " " << p.y;
        // Whatever block a caller guesses, the answer is the look-up's own.
        for (int hint = -1; hint <= blocks.GetSize(); ++hint)
            EXPECT_EQ(index.IsInslide(p, hint), blocks.IsInslide(p)) << p.x << " " << p.y << " " << hint;
    }
}

// Edges nearly level or nearly upright, long and short, far from the origin:
// where the rounding of a crossing comes near the segment tests' tolerance,
// the index still gives the blocks' own crossings.
TEST(BlockIndex, CrossesSteepAndNearlyLevelEdgesAsTheBlocks)
{
    for (const double offset : {0.0, 1e4}) {
        CSpBlockArray blocks;
        auto ring = [&](std::initializer_list<CDPointM> points) {
            CSpBlock& b = *blocks.AddNew();
            for (const CDPointM& p : points)
                b.AddNew(p.x + offset, p.y, 0);
        };
        ring({{0, 0}, {50, 1e-12}, {50, 5}, {0, 5}});
        ring({{0, -3}, {50, -3 + 1e-7}, {50, 1e-12}, {0, 0}});
        ring({{50, -3 + 1e-7}, {50.00001, 8}, {60, 8}, {60, -3}});
        ring({{0, -9}, {60, -9 + 3e-11}, {60, -3}, {50, -3 + 1e-7}, {0, -3}});
        for (const auto& block : blocks)
            block->CalcInnerPoint();
        const CBlockIndex index(blocks);
        for (double x = -0.5; x <= 60.5; x += 0.731) {
            for (double d : {0.0, 3e-6, -4e-7}) {
                std::vector<double> ys;
                index.CrossVertical(x + d + offset, ys);
                EXPECT_EQ(BlockIndexBits(ys), BlockIndexBits(BlockIndexReferenceCrossings(blocks, x + d + offset)))
                    << x + d + offset;
                BlockIndexExpectSameByHeight(index, x + d + offset);
            }
        }
    }
}

// A block shaped like a C, one with a hole and their neighbours: points in
// the notch and the hole lie inside the block's box, away from every edge,
// but outside the block; and two blocks overlapping. The index tells them as
// the blocks do, whatever block it is given as a guess.
TEST(BlockIndex, TellsNotchesAndHolesAsTheBlocks)
{
    CSpBlockArray blocks;
    auto ring = [](CDPolyM& poly, std::initializer_list<CDPointM> points) {
        for (const CDPointM& p : points)
            poly.AddNew(p.x, p.y, 0);
    };
    ring(*blocks.AddNew(), {{0, 0}, {30, 0}, {30, 3}, {3, 3}, {3, 27}, {30, 27}, {30, 30}, {0, 30}});
    ring(*blocks.AddNew(), {{3, 3}, {30, 3}, {30, 27}, {3, 27}});
    CSpBlock& holed = *blocks.AddNew();
    ring(holed, {{40, 0}, {70, 0}, {70, 30}, {40, 30}});
    ring(*holed.innerRings.AddNew(), {{45, 5}, {65, 5}, {65, 25}, {45, 25}});
    // Two blocks over one another: the first of them holds their overlap.
    ring(*blocks.AddNew(), {{75, 0}, {85, 0}, {85, 30}, {75, 30}});
    ring(*blocks.AddNew(), {{80, 0}, {90, 0}, {90, 30}, {80, 30}});
    for (const auto& block : blocks)
        block->CalcInnerPoint();
    const CBlockIndex index(blocks);
    for (double x = -0.5; x <= 91; x += 0.43)
        for (double y = -0.5; y <= 31; y += 0.37)
            for (int hint = -1; hint <= blocks.GetSize(); ++hint)
                EXPECT_EQ(index.IsInslide(CDPointM(x, y), hint), blocks.IsInslide(CDPointM(x, y))) << x << " " << y;
}

// Slanting edges run through the cells of a block's grid: the parts of such
// cells away from the edge are taken at once, the rest tested. Points just
// beside the edges on either side, at many distances, and in the narrow
// corners at their feet are told as the blocks tell them.
TEST(BlockIndex, TellsPointsBesideSlantingEdgesAsTheBlocks)
{
    CSpBlockArray blocks;
    BlockIndexAddBlocks(blocks,
        {{{20, 0}, {50, 0}, {38, 6}, {32, 6}}, {{0, -5}, {70, -5}, {70, 0}, {50, 0}, {20, 0}, {0, 0}},
            {{60, 1}, {69, 2}, {61, 9}}});
    const CBlockIndex index(blocks);
    BlockIndexExpectSameBlocks(index, blocks,
        BlockIndexPointsBesideEdges(
            blocks, 0.0371, {0.0, 1e-9, -1e-9, 1e-6, -1e-6, 1e-3, -1e-3, 0.03, -0.03, 0.2, -0.2, 0.7, -0.7}));
}

// A point well on the inner point's side of every edge of its hint's block
// is that block's at once, unless an earlier block may hold it: here a
// slanting block lies over part of an earlier one and shares a slanting edge
// with a later one. Points in the overlap, beside the edges at many
// distances and on the verticals of the vertices are told as the blocks tell
// them, whatever the hint.
TEST(BlockIndex, TellsOverlapsAndSharedSlantingEdgesAsTheBlocks)
{
    CSpBlockArray blocks;
    BlockIndexAddBlocks(blocks,
        {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{10, 2}, {30, 4}, {26, 14}, {12, 12}},
            {{30, 4}, {40, 6}, {36, 16}, {26, 14}}});
    const CBlockIndex index(blocks);
    std::vector<CDPointM> points = BlockIndexPointsBesideEdges(
        blocks, 0.043, {0.0, 1e-9, -1e-9, 1e-7, -1e-7, 1e-5, -1e-5, 1e-4, -1e-4, 1e-3, -1e-3, 0.1, -0.1});
    for (double x = -0.5; x <= 41; x += 0.61)
        for (double y = -0.5; y <= 17; y += 0.53)
            points.emplace_back(x, y);
    for (const auto& block : blocks)
        for (int i = 0; i < block->GetSize(); ++i)
            for (double y = -0.5; y <= 17; y += 0.29)
                points.emplace_back(block->GetPoint(i).x, y);
    BlockIndexExpectSameBlocks(index, blocks, points);
}

// A block with a vertex at no finite place gives the verticals no slabs
// (its edge's range has no bounds to sort): they test every block, and the
// blocks before it are crossed as the blocks cross them.
TEST(BlockIndex, CrossesTheBlocksBeforeOneWithAVertexAtNoFinitePlace)
{
    CSpBlockArray blocks, finite;
    auto ring = [](CSpBlockArray& list, std::initializer_list<CDPointM> points) {
        CSpBlock& b = *list.AddNew();
        for (const CDPointM& p : points)
            b.AddNew(p.x, p.y, 0);
    };
    for (CSpBlockArray* list : {&blocks, &finite}) {
        ring(*list, {{0, 0}, {50, 0}, {50, 5}, {0, 5}});
        ring(*list, {{0, -3}, {50, -3}, {50, 0}, {0, 0}});
    }
    ring(blocks, {{60, -3}, {std::numeric_limits<double>::infinity(), -3}, {70, 0}});
    const CBlockIndex index(blocks);
    std::vector<double> xs = {0, 1e-6, 2e-6, 50, 60};
    for (double x = -0.5; x <= 71; x += 0.731)
        xs.push_back(x);
    for (double x : xs) {
        std::vector<double> ys;
        index.CrossVertical(x, ys);
        const std::vector<double> first = BlockIndexReferenceCrossings(finite, x);
        ASSERT_GE(ys.size(), first.size()) << x;
        ys.resize(first.size());
        EXPECT_EQ(BlockIndexBits(ys), BlockIndexBits(first)) << x;
    }
}
