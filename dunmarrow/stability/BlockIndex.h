#pragma once
// CBlockIndex: the bounding boxes of a block list and its vertical extent,
// with the edges of every block's rings laid out flat, made once before a
// circle search so that the profiles and block look-ups of the search test
// only the blocks and edges a point or a line can meet, without allocating.
// The answers are those of the lists' own operations: an edge is skipped only
// when its box, widened far beyond the tolerances of the segment tests, misses
// the point or the segment.
#include "geometry/DLine.h"
#include "geometry/DPoint.h"

#include <cstdint>
#include <vector>

class CDPolyM;
class CSpBlock;
class CSpBlockArray;

class CBlockIndex
{
public:
    explicit CBlockIndex(const CSpBlockArray& blocks);

    double Top() const { return m_top; }
    double Bottom() const { return m_bottom; }
    bool HasBlocks() const { return m_hasBlocks; }
    // As CSpBlockArray::IsInslide.
    int IsInslide(CDPointM p) const;
    // The same, answered at once when p lies in a core of the block named by
    // hint (a guess, such as the block met at the same place of the last
    // profile) that no earlier block's box comes near: the look-up passes the
    // earlier blocks by and the hint's core holds p. Any other hint is asked
    // as above.
    [[gnu::always_inline]] int IsInslide(CDPointM p, int hint) const
    {
        // The hint's rectangle core inline: most look-ups end there.
        if (unsigned(hint) < m_boxCount) {
            const Box& b = m_boxes[size_t(hint)];
            if (b.coreFirst && p.x >= b.cx0 && p.x <= b.cx1 && p.y >= b.cy0 && p.y <= b.cy1)
                return hint;
        }
        return IsInslideBeyondCore(p, hint);
    }
    // As CSpBlockArray::GetBlock by point.
    CSpBlock* GetBlock(CDPointM p) const;
    // The block of the box i, the list's block i.
    CSpBlock* BlockAt(int i) const { return m_boxes[size_t(i)].block; }
    // The index of the first block with the same ID as block i.
    int FirstWithSameId(int i) const { return int(m_boxes[size_t(i)].firstSameId); }
    // The crossings of the vertical line at x over the list's extent with
    // every block, block by block, as the profile collects them.
    void CrossVertical(double x, std::vector<double>& ys) const;
    // The same crossings in another order, mostly their descending one (the
    // order of the edges' heights in the middle of the slab of x), into ys
    // with room for room of them: their number, or -1 where x lies in no
    // slab or the slab's edges might not fit.
    int CrossVerticalByHeight(double x, double* ys, int room) const;
    // The same, but without the edges, at the end of the order, whose
    // crossings all lie below the height below: floor is set to a bound
    // above every crossing left out (below it), or to minus infinity where
    // none was.
    int CrossVerticalByHeight(double x, double* ys, int room, double below, double& floor) const;
    // The same, but without a crossing that repeats the one just before it
    // where both come from level edges (two blocks that share a level edge,
    // say): the same number, bit for bit, that a profile takes once.
    // slab is set to the number of the slab of x (from 1), or to 0 where
    // the crossings are not given.
    int CrossVerticalLevels(double x, double* ys, int room, double below, double& floor, uint32_t& slab) const;
    // Tells this index from every other one made in the process.
    uint64_t Serial() const { return m_serial; }
    // Keeps the crossings of every block with the line, block by block as
    // CrossPointAry gives them: every slip line of a search asks for them.
    void KeepLineCrossings(const CDPolyM* line);
    // The crossings kept for the line, or null for any other line.
    const std::vector<CDPointM>* LineCrossings(const CDPolyM* line) const
    {
        return line && line == m_crossedLine ? &m_lineCrossings : nullptr;
    }

private:
    struct Edge
    {
        CDLineM line; // as the ring tests build it from the two vertices
        double x0, x1, y0, y1; // box of the edge, widened
        // The parts of the edge's crossing with the verticals of
        // CrossVertical that do not depend on x: whether the lines cross,
        // the cross product of the two directions and the start's height
        // over the verticals' top.
        bool meetsVertical;
        double verticalDet, verticalRise;
    };
    struct Box
    {
        CSpBlock* block;
        double x0, x1, y0, y1;
        size_t first, last; // the block's edges, every ring in order
        CDPointM inner;
        size_t firstSameId; // the first block whose ID equals this one's
        double mx0, mx1, my0, my1; // the box widened by the margin
        // A rectangle holding the inner point that no edge's box comes near:
        // IsInside's tests pass by every edge for a point inside it (see
        // SetCore); empty when x0 > x1.
        double cx0 = 1, cx1 = -1, cy0 = 1, cy1 = -1;
        // A grid of cells over the box: a marked cell is a clear core of its
        // own (see SetCoreCells), m_coreCells from cellFirst, row by row.
        double gx0 = 0, gy0 = 0, gw = 0, gh = 0;
        size_t cellFirst = 0;
        bool hasCells = false;
        // The rectangle core lies apart from the box of every earlier block.
        bool coreFirst = false;
        // The sides of the box's edges the inner point lies on, m_sides from
        // sideFirst, and the earlier blocks whose boxes come near the box,
        // m_nearEarlier from nearFirst (see SetClearSides).
        bool hasSides = false;
        uint32_t sideFirst = 0, sideLast = 0, nearFirst = 0, nearLast = 0;
        // The box within the sides of the level and upright edges, which
        // m_sides leaves out.
        double sx0 = 1, sx1 = -1, sy0 = 1, sy1 = -1;
    };
    // An edge's line with the inner point's side of it ahead: a point of the
    // box with cross above thr lies farther on that side than the tolerances
    // of IsInside's tests and the rounding reach (see SetClearSides).
    struct Side
    {
        double sx, sy, vx, vy, thr;
    };
    void SetVerticalParts(Edge& e) const;
    // IsInslide with the hint, past the hint's rectangle core.
    int IsInslideBeyondCore(CDPointM p, int hint) const;
    void SetCore(Box& box) const;
    // Marks the cells of the box's grid from which the way to the inner
    // point keeps clear of every edge: the segment from a point of such a
    // cell to the inner point meets no edge, and IsInside passes by them all.
    void SetCoreCells(Box& box);
    static constexpr int kCoreCells = 12; // along each side of a box
    // The cell of the box's grid holding p, or -1.
    int CoreCell(const Box& box, CDPointM p) const;
    // Marks of a cell in m_coreCells: a clear core; apart from the box of
    // every earlier block as well; split into kSubCells x kSubCells cells
    // of their own marks, m_subCells from m_cellSub of the cell, row by row.
    static constexpr uint8_t kCellCore = 1, kCellFirst = 2, kCellSplit = 4;
    static constexpr int kSubCells = 4;
    // The marks of the cell, or the part of a split cell, that holds p; 0 for none.
    uint8_t CoreMark(const Box& box, CDPointM p) const;
    // Sets coreFirst and the kCellFirst marks of the box (i in the list).
    void SetApartFromEarlier(size_t i);
    // Sets the sides of the box i, where the inner point lies clear of
    // every edge's line.
    void SetClearSides(size_t i);
    // Whether p lies in the box, on the inner point's side of every edge's
    // line well clear of it, and in no earlier block's box: the segment from
    // p to the inner point then keeps clear of every edge's line, IsInside's
    // tests count no crossing and IsInslide gives the box's block.
    bool ClearOfSides(const Box& box, CDPointM p) const;
    // The same but for the earlier blocks: IsInside holds for p.
    bool WithinSides(const Box& box, CDPointM p) const;
    // The verticals' slabs: between two neighbouring bounds of the x ranges
    // in which the edges are met (their boxes' within their blocks'), the
    // same edges are met, listed in the order CrossVertical meets them.
    void MakeSlabs();
    // Whether both segment tests of CrossVertical pass for the edge at every
    // x strictly between lo and hi: the edge runs across the whole slab and
    // the rounding of the crossing lies far within the tests' tolerance.
    bool SureVerticalCrossing(const Edge& e, double lo, double hi) const;
    // A bound above CrossVertical's crossing height with the edge's line at
    // every x strictly between lo and hi; infinity where none is known, minus
    // infinity for an edge that never meets the verticals.
    double HighestVerticalCrossing(const Edge& e, double lo, double hi) const;
    // Marks a slab's edge whose crossing passes both tests (see above).
    static constexpr uint32_t kSureCrossing = uint32_t(1) << 31;
    // Marks an entry of m_slabByHeight whose crossing is the same number at
    // every x of the slab, m_slabLevel's (see FixedVerticalCrossing); the
    // bits below the marks name the edge.
    static constexpr uint32_t kFixedLevel = uint32_t(1) << 30;
    // Marks an entry marked kFixedLevel whose level is the same number, bit
    // for bit, as that of the entry before it, marked so too.
    static constexpr uint32_t kRepeatLevel = uint32_t(1) << 29;
    static constexpr uint32_t kEntryEdge = kRepeatLevel - 1;
    // CrossVerticalByHeight, without the entries marked skip.
    int CrossByHeight(
        double x, double* ys, int room, double below, double& floor, uint32_t skip, uint32_t* slabTag) const;
    // CrossVertical's crossing height with the edge at every finite x, for a
    // level edge of the slab's entry marked kSureCrossing; NaN for any other.
    double FixedVerticalCrossing(const Edge& e, uint32_t entry) const;
    // The edges met by the vertical at x, or null where x is no slab's
    // inside (a bound itself, outside them all, or no slabs); slab, where
    // given, is set to the slab's number (from 1).
    const uint32_t* SlabEdges(double x, const uint32_t*& end, size_t* slab = nullptr) const;
    // The height of CrossVertical's crossing of the edge at x, for an edge
    // that meets the verticals.
    double VerticalCrossing(const Edge& e, double x) const;
    // Whether the vertical at x has the direction the edges' parts were found with.
    bool PlainVertical(double x) const;
    // CrossVertical's crossings with the slab's edges from .. to, each handed
    // to take, up to the first edge stop is true for, but for the fixed
    // levels of the entries marked skip.
    template <class Stop, class Take>
    void CrossSlab(double x, const uint32_t* from, const uint32_t* to, Stop stop, Take take, uint32_t skip = 0) const;
    // As CSpBlock::IsInside once the block's inner point is set; a caller
    // that has found the marks of p in the box's cells without kCellCore
    // says so by markNoCore.
    bool IsInside(const Box& box, CDPointM p, bool markNoCore = false) const;
    // IsInslide, where the box noCore is known to have no core cell at p.
    int IsInslideWithoutCoreOf(CDPointM p, int noCore) const;

    std::vector<Box> m_boxes;
    // Their number, for the test of a hint: the vector's own size is a
    // division by the size of a box.
    unsigned m_boxCount = 0;
    std::vector<Edge> m_edges;
    std::vector<uint8_t> m_coreCells;
    std::vector<Side> m_sides;
    std::vector<uint32_t> m_nearEarlier;
    std::vector<uint32_t> m_cellSub; // for each of m_coreCells
    std::vector<uint8_t> m_subCells;
    std::vector<double> m_slabBounds; // ascending, without repeats
    std::vector<uint32_t> m_slabFirst; // slab s's edges from m_slabFirst[s - 1]
    std::vector<uint32_t> m_slabEdges;
    std::vector<uint32_t> m_slabByHeight; // each slab's edges by height, highest first
    std::vector<double> m_slabLevel; // for each of m_slabByHeight: see kFixedLevel
    // For each of m_slabByHeight: a bound above the crossings of that edge
    // and of every later one of its slab.
    std::vector<double> m_slabReach;
    std::vector<uint32_t> m_slabBuckets; // see MakeSlabs
    double m_slabBucketScale = 0; // buckets per unit of x

    double m_top = 0;
    double m_bottom = 0;
    bool m_hasBlocks = false;
    bool m_plainVerticals = false; // see PlainVertical
    uint64_t m_serial = 0;
    const CDPolyM* m_crossedLine = nullptr;
    std::vector<CDPointM> m_lineCrossings;
};
