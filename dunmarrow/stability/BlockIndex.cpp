#include "stability/BlockIndex.h"

#include "geometry/LineCross.h"
#include "geometry/PolyFunc.h"
#include "stability/SpBlock.h"

#include <algorithm>
#include <bit>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Far beyond the 1e-9 of the ring tests, far below any block size.
constexpr double kMargin = 1e-6;

// The widening of a segment's box: the oblique segment test bounds the
// difference of the two parameters, so its slack grows with the length.
double Slack(const CDPointM& v) { return kMargin * (1 + std::fabs(v.x) + std::fabs(v.y)); }

bool Outside(double v, double lo, double hi) { return v < lo || v > hi; }

// The clearance of a block's cores from its edges' boxes: far more than the
// widening of the box of a segment from a point of a core to the inner point
// (both in the block's box) and than the rounding of that box.
double BlockIndexCoreMargin(double x0, double x1, double y0, double y1)
{
    const double size = std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1);
    return 4 * kMargin * (1 + (x1 - x0) + (y1 - y0)) + 1e-12 * size + 1e-9;
}

// Whether the rectangle lies wholly on one side of the edge's line, beyond
// every point the edge's segment test takes: that test bounds the difference
// of the point's two parameters by the tolerance (or its distance from a level
// or upright edge), so a point it takes lies within |v|^2 times the tolerance
// of the line in the measure of the normal (-v.y, v.x); the rest is rounding.
bool BlockIndexApartFromLine(const CDLineM& line, double x0, double x1, double y0, double y1)
{
    const CDPointM& s = line.start;
    const CDPointM& v = line.vector;
    const double nx = -v.y, ny = v.x;
    const double len = std::fabs(v.x) + std::fabs(v.y);
    const double band = 4 * (NEAREQUAL() + 1e-13) * (len * len + len + 1);
    const double round = 1e-12 * (1 + len)
        * (1 + std::fabs(s.x) + std::fabs(s.y) + std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1));
    const double reach = band + round;
    if (!std::isfinite(reach))
        return false;
    const double d[4] = {nx * (x0 - s.x) + ny * (y0 - s.y), nx * (x1 - s.x) + ny * (y0 - s.y),
        nx * (x0 - s.x) + ny * (y1 - s.y), nx * (x1 - s.x) + ny * (y1 - s.y)};
    const double lo = *std::min_element(d, d + 4), hi = *std::max_element(d, d + 4);
    return lo > reach || hi < -reach;
}

// Cell i of n along a side from lo with the width w: its bounds, found the
// same way wherever they are asked.
double BlockIndexCellBound(double lo, double w, int i) { return lo + w * i; }

// The cell of an n x n grid of cells w x h from (x0, y0) that holds p, or -1.
int BlockIndexGridCell(double x0, double y0, double w, double h, int n, CDPointM p)
{
    const double fx = (p.x - x0) / w, fy = (p.y - y0) / h;
    if (!(fx >= 0 && fx < n && fy >= 0 && fy < n))
        return -1;
    const int ix = int(fx), iy = int(fy);
    // The division may put a point beside its cell: its bounds decide.
    if (!(p.x >= BlockIndexCellBound(x0, w, ix) && p.x <= BlockIndexCellBound(x0, w, ix + 1)
            && p.y >= BlockIndexCellBound(y0, h, iy) && p.y <= BlockIndexCellBound(y0, h, iy + 1)))
        return -1;
    return iy * n + ix;
}

} // namespace

CBlockIndex::CBlockIndex(const CSpBlockArray& blocks)
{
    static std::atomic<uint64_t> serials {0};
    m_serial = ++serials;
    CDPointM l, r, t, b;
    blocks.GetRangePoint(l, r, t, b);
    m_hasBlocks = t.IsValid();
    m_top = t.y;
    m_bottom = b.y;
    for (const auto& block : blocks) {
        Box box {block.get(), 0, 0, 0, 0, m_edges.size(), 0, block->innerPoint, 0, 0, 0, 0, 0};
        box.firstSameId = m_boxes.size();
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i].block->stratumProp.uniqueId == block->stratumProp.uniqueId) {
                box.firstSameId = i;
                break;
            }
        }
        bool first = true;
        auto take = [&](const CDPolyM& ring) {
            const int n = ring.GetSize();
            for (int i = 0; i < n; ++i) {
                const CDPointM p = ring.GetPoint(i);
                if (!p.IsValid())
                    continue;
                if (first) {
                    box.x0 = box.x1 = p.x;
                    box.y0 = box.y1 = p.y;
                    first = false;
                }
                box.x0 = std::min(box.x0, p.x);
                box.x1 = std::max(box.x1, p.x);
                box.y0 = std::min(box.y0, p.y);
                box.y1 = std::max(box.y1, p.y);
            }
            // Edges with an unset end never cross and hold no point.
            for (int i = 0; i < n; ++i) {
                const CDPointM a = ring.GetPoint(i);
                const CDPointM c = ring.GetPoint((i + 1) % n);
                if (!a.IsValid() || !c.IsValid())
                    continue;
                Edge e {CDLineM(a, c), 0, 0, 0, 0, false, 0, 0};
                const double s = Slack(e.line.vector);
                e.x0 = std::min(a.x, c.x) - s;
                e.x1 = std::max(a.x, c.x) + s;
                e.y0 = std::min(a.y, c.y) - s;
                e.y1 = std::max(a.y, c.y) + s;
                SetVerticalParts(e);
                m_edges.push_back(e);
            }
        };
        take(*block);
        for (int i = 0; i < block->innerRings.GetSize(); ++i)
            take(*block->innerRings.GetAt(i));
        box.last = m_edges.size();
        if (first) { // no vertex: never met
            box.x0 = box.y0 = 1;
            box.x1 = box.y1 = -1;
        }
        box.mx0 = box.x0 - kMargin;
        box.mx1 = box.x1 + kMargin;
        box.my0 = box.y0 - kMargin;
        box.my1 = box.y1 + kMargin;
        SetCore(box);
        SetCoreCells(box);
        m_boxes.push_back(box);
    }
    m_boxCount = unsigned(m_boxes.size());
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        SetApartFromEarlier(i);
        SetClearSides(i);
    }
    MakeSlabs();
    const CDLineM seg(CDPointM(0.0, m_top + 1), CDPointM(0.0, m_bottom - 1));
    m_plainVerticals = seg.start.IsValid() && seg.vector.IsValid();
}

namespace {

// Far more edges met in all slabs than any section gives; beyond it every
// vertical tests every block.
constexpr size_t kBlockIndexSlabEntries = size_t(1) << 20;

} // namespace

void CBlockIndex::MakeSlabs()
{
    if (m_edges.size() > kEntryEdge)
        return; // no slabs: the marks of an entry need the top bits

    // The range of x in which an edge is met: its box's within its block's.
    std::vector<std::pair<double, double>> ranges(m_edges.size(), {1, -1});
    for (const Box& b : m_boxes) {
        for (size_t i = b.first; i < b.last; ++i) {
            const Edge& e = m_edges[i];
            ranges[i] = {std::max(e.x0, b.mx0), std::min(e.x1, b.mx1)};
        }
    }
    for (const auto& [lo, hi] : ranges) {
        // A box bound that is no finite number passes every vertical's test.
        if (!std::isfinite(lo) || !std::isfinite(hi)) {
            m_slabBounds.clear();
            return; // no slabs: every vertical tests every block
        }
        if (!(lo <= hi))
            continue;
        m_slabBounds.push_back(lo);
        m_slabBounds.push_back(hi);
    }
    std::sort(m_slabBounds.begin(), m_slabBounds.end());
    m_slabBounds.erase(std::unique(m_slabBounds.begin(), m_slabBounds.end()), m_slabBounds.end());
    // Slab s lies between bounds s - 1 and s; an edge is met inside it when
    // its range holds both.
    m_slabFirst.push_back(0);
    for (size_t s = 1; s < m_slabBounds.size(); ++s) {
        const double lo = m_slabBounds[s - 1], hi = m_slabBounds[s];
        const size_t first = m_slabEdges.size();
        for (size_t i = 0; i < ranges.size(); ++i)
            if (ranges[i].first <= lo && ranges[i].second >= hi)
                m_slabEdges.push_back(uint32_t(i) | (SureVerticalCrossing(m_edges[i], lo, hi) ? kSureCrossing : 0));
        m_slabFirst.push_back(uint32_t(m_slabEdges.size()));
        // The same edges by the height of their crossing in the slab's middle.
        const double mid = lo + (hi - lo) / 2;
        std::vector<std::pair<double, uint32_t>> byHeight;
        for (size_t k = first; k < m_slabEdges.size(); ++k) {
            const Edge& e = m_edges[m_slabEdges[k] & kEntryEdge];
            const double y = e.meetsVertical ? VerticalCrossing(e, mid) : -std::numeric_limits<double>::infinity();
            byHeight.emplace_back(std::isnan(y) ? -std::numeric_limits<double>::infinity() : y, m_slabEdges[k]);
        }
        std::stable_sort(
            byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [y, entry] : byHeight) {
            const double level = FixedVerticalCrossing(m_edges[entry & kEntryEdge], entry);
            uint32_t marked = entry;
            if (!std::isnan(level)) {
                marked |= kFixedLevel;
                if (m_slabByHeight.size() > first && (m_slabByHeight.back() & kFixedLevel)
                    && std::bit_cast<uint64_t>(m_slabLevel.back()) == std::bit_cast<uint64_t>(level))
                    marked |= kRepeatLevel;
            }
            m_slabByHeight.push_back(marked);
            m_slabLevel.push_back(level);
        }
        // The bounds of the crossings from each edge on, from the lowest up.
        m_slabReach.resize(m_slabByHeight.size());
        double reach = -std::numeric_limits<double>::infinity();
        for (size_t k = m_slabByHeight.size(); k-- > first;) {
            reach = std::max(reach, HighestVerticalCrossing(m_edges[m_slabByHeight[k] & kEntryEdge], lo, hi));
            m_slabReach[k] = reach;
        }
        if (m_slabEdges.size() > kBlockIndexSlabEntries) {
            m_slabBounds.clear();
            m_slabFirst.clear();
            m_slabEdges.clear();
            m_slabByHeight.clear();
            m_slabLevel.clear();
            m_slabReach.clear();
            return;
        }
    }
    // Buckets of equal width over the bounds, each with the first bound
    // above its start: a guess for the first bound above an x in it.
    if (m_slabBounds.size() < 2)
        return;
    const size_t buckets = 4 * m_slabBounds.size();
    const double lo = m_slabBounds.front(), span = m_slabBounds.back() - lo;
    m_slabBucketScale = double(buckets) / span;
    if (!std::isfinite(m_slabBucketScale) || !(m_slabBucketScale > 0))
        m_slabBucketScale = 0;
    for (size_t b = 0; b < buckets; ++b) {
        const double start = lo + span * (double(b) / double(buckets));
        const size_t s
            = size_t(std::upper_bound(m_slabBounds.begin(), m_slabBounds.end(), start) - m_slabBounds.begin());
        m_slabBuckets.push_back(uint32_t(std::clamp(s, size_t(1), m_slabBounds.size() - 1)));
    }
}

bool CBlockIndex::SureVerticalCrossing(const Edge& e, double lo, double hi) const
{
    if (!e.meetsVertical || !e.line.IsValid() || e.line.IsVertical())
        return false;
    const CDPointM& s = e.line.start;
    const CDPointM& v = e.line.vector;
    // x - start.x is monotonic in x: between its values at the slab's bounds
    // it lies within the edge's run, and its parameter along the edge within
    // [0, 1], for every x of the slab.
    const double d0 = lo - s.x, d1 = hi - s.x;
    const double run0 = std::min(0.0, v.x), run1 = std::max(0.0, v.x);
    if (!(d0 >= run0 && d0 <= run1 && d1 >= run0 && d1 <= run1))
        return false;
    // A bound of the rounding of the crossing's height against the exact
    // crossing of the edge's line, many times the few roundings of
    // CrossVertical's steps (its numerator may cancel: both terms count).
    const double top = m_top + 1;
    const double rise = (m_bottom - 1) - top;
    const double w = std::max(std::fabs(d0), std::fabs(d1));
    const double scale = std::fabs(e.verticalRise) + std::fabs(v.y) / std::fabs(v.x) * w + std::fabs(top)
        + std::fabs(rise) + std::fabs(s.y) + 1;
    const double err = 64 * std::numeric_limits<double>::epsilon() * scale;
    if (!std::isfinite(err))
        return false;
    // The crossing lies well inside the vertical, whose ends are 1 beyond the blocks.
    const double yLow = std::min(s.y, s.y + v.y), yHigh = std::max(s.y, s.y + v.y);
    if (!(yLow - 0.5 >= top + rise + 0.25 && yHigh + 0.5 <= top - 0.25))
        return false;
    // The edge's own test: the height off a level edge, or the difference of
    // the two parameters of an oblique one, far within the tolerance.
    const double tol = NEAREQUAL();
    if (e.line.IsHorizon())
        return err + 1e-13 <= tol / 4;
    return err / std::fabs(v.y) + 16 * std::numeric_limits<double>::epsilon() <= tol / 4;
}

double CBlockIndex::FixedVerticalCrossing(const Edge& e, uint32_t entry) const
{
    // A level edge's crossing: the numerator's second term is a zero for
    // every finite x, and taking a zero off the nonzero first leaves it as it
    // is. The vertical's top and rise are CrossSlab's own.
    if (!(entry & kSureCrossing) || !e.meetsVertical || e.line.vector.y != 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    const double numerator = e.line.vector.x * e.verticalRise;
    if (numerator == 0.0 || !std::isfinite(numerator) || !std::isfinite(e.line.start.x))
        return std::numeric_limits<double>::quiet_NaN();
    const double top = m_top + 1;
    const double rise = (m_bottom - 1) - top;
    const double t = numerator / e.verticalDet;
    const double y = top + rise * t;
    return std::isfinite(y) ? y : std::numeric_limits<double>::quiet_NaN();
}

double CBlockIndex::HighestVerticalCrossing(const Edge& e, double lo, double hi) const
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (!e.meetsVertical)
        return -inf;
    // The exact crossing with the edge's line is linear in x: its highest in
    // the slab is at a bound. The rounding of each of CrossVertical's steps,
    // at any x and at the bounds, lies far within the allowance: a few
    // epsilons of the terms' sizes, the numerator's two and the result's.
    const double top = m_top + 1;
    const double rise = (m_bottom - 1) - top;
    const CDPointM& s = e.line.start;
    const CDPointM& v = e.line.vector;
    const double w = std::max(std::fabs(lo), std::fabs(hi));
    const double terms
        = (std::fabs(v.x * e.verticalRise) + std::fabs(v.y) * (std::fabs(s.x) + w)) / std::fabs(e.verticalDet);
    const double allowance = 1e-9 * (1 + std::fabs(top) + std::fabs(rise) * (1 + terms));
    const double highest = std::max(VerticalCrossing(e, lo), VerticalCrossing(e, hi)) + allowance;
    // NaN too: no bound.
    return std::isfinite(highest) && std::isfinite(allowance) ? highest : inf;
}

// Inline: every fresh vertical asks it.
[[gnu::always_inline]] inline const uint32_t* CBlockIndex::SlabEdges(double x, const uint32_t*& end, size_t* slab) const
{
    if (m_slabBounds.size() < 2 || !(x > m_slabBounds.front() && x < m_slabBounds.back()))
        return nullptr;
    // The first bound above x, sought from the start of its bucket.
    const double* bounds = m_slabBounds.data();
    const double f = (x - bounds[0]) * m_slabBucketScale;
    const size_t bucket = f >= 0 && f < double(m_slabBuckets.size()) ? size_t(f) : m_slabBuckets.size() - 1;
    size_t s = m_slabBuckets[bucket];
    while (s > 1 && bounds[s - 1] > x)
        --s;
    while (bounds[s] <= x)
        ++s;
    if (bounds[s - 1] == x)
        return nullptr;
    if (slab)
        *slab = s;
    end = m_slabEdges.data() + m_slabFirst[s];
    return m_slabEdges.data() + m_slabFirst[s - 1];
}

void CBlockIndex::SetCore(Box& box) const
{
    const CDPointM c = box.inner;
    if (!c.IsValid() || box.first == box.last || !(c.x >= box.x0 && c.x <= box.x1 && c.y >= box.y0 && c.y <= box.y1))
        return;
    // Far more than the widening of the box of a segment from a point of
    // the core to the inner point (both in the block's box) and than the
    // rounding of that box: the segment's box stays clear of every edge's.
    const double m = BlockIndexCoreMargin(box.x0, box.x1, box.y0, box.y1);
    if (!std::isfinite(m))
        return;
    struct Rect
    {
        double x0, x1, y0, y1;
    };
    auto clear = [&](const Rect& r) {
        for (size_t i = box.first; i < box.last; ++i) {
            const Edge& e = m_edges[i];
            if (!(e.x1 < r.x0 - m || e.x0 > r.x1 + m || e.y1 < r.y0 - m || e.y0 > r.y1 + m))
                return false;
        }
        return true;
    };
    // Both sides along one axis pushed out to twice the distance m from the
    // nearest edge box beside them, within the block's box.
    auto pushOut = [&](Rect& r, bool alongX) {
        double& r0 = alongX ? r.x0 : r.y0;
        double& r1 = alongX ? r.x1 : r.y1;
        const double o0 = alongX ? r.y0 : r.x0, o1 = alongX ? r.y1 : r.x1;
        double lo = alongX ? box.x0 : box.y0, hi = alongX ? box.x1 : box.y1;
        for (size_t i = box.first; i < box.last; ++i) {
            const Edge& e = m_edges[i];
            const double e0 = alongX ? e.x0 : e.y0, e1 = alongX ? e.x1 : e.y1;
            const double f0 = alongX ? e.y0 : e.x0, f1 = alongX ? e.y1 : e.x1;
            if (f1 < o0 - m || f0 > o1 + m)
                continue;
            if (e1 < r0 - m)
                lo = std::max(lo, e1 + 2 * m);
            if (e0 > r1 + m)
                hi = std::min(hi, e0 - 2 * m);
        }
        r0 = std::min(r0, lo);
        r1 = std::max(r1, hi);
    };
    auto grow = [&](Rect r, bool xFirst) {
        pushOut(r, xFirst);
        pushOut(r, !xFirst);
        return r;
    };
    const Rect point {c.x, c.x, c.y, c.y};
    if (!clear(point))
        return;
    Rect best = point;
    for (bool xFirst : {true, false}) {
        const Rect r = grow(point, xFirst);
        if ((r.x1 - r.x0) * (r.y1 - r.y0) > (best.x1 - best.x0) * (best.y1 - best.y0) && clear(r))
            best = r;
    }
    box.cx0 = best.x0;
    box.cx1 = best.x1;
    box.cy0 = best.y0;
    box.cy1 = best.y1;
}

void CBlockIndex::SetCoreCells(Box& box)
{
    const CDPointM c = box.inner;
    if (!c.IsValid() || box.first == box.last || !(c.x >= box.x0 && c.x <= box.x1 && c.y >= box.y0 && c.y <= box.y1))
        return;
    const double m = BlockIndexCoreMargin(box.x0, box.x1, box.y0, box.y1);
    const double gw = (box.x1 - box.x0) / kCoreCells, gh = (box.y1 - box.y0) / kCoreCells;
    if (!std::isfinite(m) || !(gw > 0) || !(gh > 0) || !std::isfinite(gw) || !std::isfinite(gh))
        return;
    box.gx0 = box.x0;
    box.gy0 = box.y0;
    box.gw = gw;
    box.gh = gh;
    box.cellFirst = m_coreCells.size();
    box.hasCells = true;
    auto clear = [&](double x0, double x1, double y0, double y1) {
        for (size_t i = box.first; i < box.last; ++i) {
            const Edge& e = m_edges[i];
            if (!(e.x1 < x0 - m || e.x0 > x1 + m || e.y1 < y0 - m || e.y0 > y1 + m))
                if (!BlockIndexApartFromLine(e.line, x0 - m, x1 + m, y0 - m, y1 + m))
                    return false;
        }
        return true;
    };
    // The points between a cell and the inner point, c + t (q - c) for q in
    // the cell, lie for t in [a, b] within the box of the cell's corners
    // moved so for t = a and t = b: pieces of t cover the whole way.
    constexpr int kPieces = 16;
    // Whether the way is clear; where it is not, blocked tells the piece it
    // met an edge in first (kPieces for the cell itself).
    auto clearWay = [&](double x0, double x1, double y0, double y1, int& blocked) {
        blocked = kPieces;
        if (!clear(x0, x1, y0, y1))
            return false;
        for (int k = kPieces - 1; k >= 0; --k) {
            const double a = double(k) / kPieces, b = double(k + 1) / kPieces;
            const double xs[4]
                = {c.x + a * (x0 - c.x), c.x + a * (x1 - c.x), c.x + b * (x0 - c.x), c.x + b * (x1 - c.x)};
            const double ys[4]
                = {c.y + a * (y0 - c.y), c.y + a * (y1 - c.y), c.y + b * (y0 - c.y), c.y + b * (y1 - c.y)};
            blocked = k;
            if (!clear(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                    *std::max_element(ys, ys + 4)))
                return false;
        }
        return true;
    };
    for (int iy = 0; iy < kCoreCells; ++iy) {
        for (int ix = 0; ix < kCoreCells; ++ix) {
            const double x0 = BlockIndexCellBound(box.gx0, gw, ix), x1 = BlockIndexCellBound(box.gx0, gw, ix + 1);
            const double y0 = BlockIndexCellBound(box.gy0, gh, iy), y1 = BlockIndexCellBound(box.gy0, gh, iy + 1);
            int blocked = 0;
            uint8_t mark = clearWay(x0, x1, y0, y1, blocked) ? kCellCore : 0;
            uint32_t sub = 0;
            // A cell that is no core and lies mostly beside the rectangle
            // core, with an edge in or beside it (a cell a slanting edge runs
            // through, say), is split: its parts away from the edge are cores
            // of their own. The parts of a cell whose way meets an edge
            // farther off mostly meet it too.
            const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
            if (!mark && blocked >= kPieces - 1
                && !(mx >= box.cx0 && mx <= box.cx1 && my >= box.cy0 && my <= box.cy1)) {
                const double sx0 = BlockIndexCellBound(box.gx0, gw, ix), sy0 = BlockIndexCellBound(box.gy0, gh, iy);
                const double sw = gw / kSubCells, sh = gh / kSubCells;
                uint8_t marks[kSubCells * kSubCells];
                bool any = false;
                for (int jy = 0; jy < kSubCells; ++jy) {
                    for (int jx = 0; jx < kSubCells; ++jx) {
                        int subBlocked = 0;
                        const bool ok = clearWay(BlockIndexCellBound(sx0, sw, jx), BlockIndexCellBound(sx0, sw, jx + 1),
                            BlockIndexCellBound(sy0, sh, jy), BlockIndexCellBound(sy0, sh, jy + 1), subBlocked);
                        marks[jy * kSubCells + jx] = ok ? kCellCore : 0;
                        any = any || ok;
                    }
                }
                if (any) {
                    mark = kCellSplit;
                    sub = uint32_t(m_subCells.size());
                    m_subCells.insert(m_subCells.end(), marks, marks + kSubCells * kSubCells);
                }
            }
            m_coreCells.push_back(mark);
            m_cellSub.push_back(sub);
        }
    }
}

int CBlockIndex::CoreCell(const Box& box, CDPointM p) const
{
    if (!box.hasCells)
        return -1;
    return BlockIndexGridCell(box.gx0, box.gy0, box.gw, box.gh, kCoreCells, p);
}

uint8_t CBlockIndex::CoreMark(const Box& box, CDPointM p) const
{
    const int cell = CoreCell(box, p);
    if (cell < 0)
        return 0;
    const size_t at = box.cellFirst + size_t(cell);
    const uint8_t mark = m_coreCells[at];
    if (!(mark & kCellSplit))
        return mark;
    const int ix = cell % kCoreCells, iy = cell / kCoreCells;
    const int sub = BlockIndexGridCell(BlockIndexCellBound(box.gx0, box.gw, ix),
        BlockIndexCellBound(box.gy0, box.gh, iy), box.gw / kSubCells, box.gh / kSubCells, kSubCells, p);
    return sub < 0 ? 0 : m_subCells[m_cellSub[at] + size_t(sub)];
}

void CBlockIndex::SetApartFromEarlier(size_t i)
{
    Box& box = m_boxes[i];
    auto apart = [&](double x0, double x1, double y0, double y1) {
        for (size_t k = 0; k < i; ++k) {
            const Box& b = m_boxes[k];
            if (!(x1 < b.mx0 || x0 > b.mx1 || y1 < b.my0 || y0 > b.my1))
                return false;
        }
        return true;
    };
    box.coreFirst = box.cx0 <= box.cx1 && box.cy0 <= box.cy1 && apart(box.cx0, box.cx1, box.cy0, box.cy1);
    if (!box.hasCells)
        return;
    for (int iy = 0; iy < kCoreCells; ++iy) {
        for (int ix = 0; ix < kCoreCells; ++ix) {
            const size_t at = box.cellFirst + size_t(iy) * kCoreCells + size_t(ix);
            uint8_t& mark = m_coreCells[at];
            const double x0 = BlockIndexCellBound(box.gx0, box.gw, ix), y0 = BlockIndexCellBound(box.gy0, box.gh, iy);
            if ((mark & kCellCore)
                && apart(
                    x0, BlockIndexCellBound(box.gx0, box.gw, ix + 1), y0, BlockIndexCellBound(box.gy0, box.gh, iy + 1)))
                mark |= kCellFirst;
            if (!(mark & kCellSplit))
                continue;
            const double sw = box.gw / kSubCells, sh = box.gh / kSubCells;
            for (int jy = 0; jy < kSubCells; ++jy) {
                for (int jx = 0; jx < kSubCells; ++jx) {
                    uint8_t& sub = m_subCells[m_cellSub[at] + size_t(jy) * kSubCells + size_t(jx)];
                    if ((sub & kCellCore)
                        && apart(BlockIndexCellBound(x0, sw, jx), BlockIndexCellBound(x0, sw, jx + 1),
                            BlockIndexCellBound(y0, sh, jy), BlockIndexCellBound(y0, sh, jy + 1)))
                        sub |= kCellFirst;
                }
            }
        }
    }
}

void CBlockIndex::SetClearSides(size_t i)
{
    Box& box = m_boxes[i];
    const CDPointM c = box.inner;
    if (!c.IsValid() || box.first == box.last || !(c.x >= box.x0 && c.x <= box.x1 && c.y >= box.y0 && c.y <= box.y1))
        return;
    const double size = (box.x1 - box.x0) + (box.y1 - box.y0);
    const double scale = std::fabs(box.x0) + std::fabs(box.x1) + std::fabs(box.y0) + std::fabs(box.y1);
    if (!std::isfinite(size) || !std::isfinite(scale))
        return;
    double x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
    const size_t sideFirst = m_sides.size();
    // No sides where any of them fails.
    auto fail = [&] { m_sides.resize(sideFirst); };
    for (size_t k = box.first; k < box.last; ++k) {
        const CDLineM& line = m_edges[k].line;
        // An edge whose line is no line never passes its own tests.
        if (!line.IsValid())
            continue;
        const CDPointM& st = line.start;
        const double vx = line.vector.x, vy = line.vector.y;
        const double len = std::fabs(vx) + std::fabs(vy);
        // The distance from the line that keeps a point of the segment to
        // the inner point far beyond what the edge's test takes (the
        // tolerance over the length, or off a level or upright edge) and the
        // segment's own test lets a crossing stray from it; then the rounding
        // of the cross product at points of the box.
        const double clear = 1e-6 * (1 + len + size) + 1e-12 * scale;
        const double round = 1e-12 * len * (1 + scale + std::fabs(st.x) + std::fabs(st.y));
        const double thr = clear * len + round;
        const double cc = vx * (c.y - st.y) - vy * (c.x - st.x);
        if (!std::isfinite(thr) || !std::isfinite(cc) || !(std::fabs(cc) >= 2 * thr)) {
            fail();
            return;
        }
        const double sign = cc > 0 ? 1 : -1;
        // A level or upright edge's side is a bound of the box: the distance
        // is a difference of heights or of x.
        const double slack = 1e-12 * (1 + scale + clear);
        if (vy == 0.0) {
            if (sign * vx > 0)
                y0 = std::max(y0, st.y + clear + slack);
            else
                y1 = std::min(y1, st.y - clear - slack);
            continue;
        }
        if (vx == 0.0) {
            if (sign * vy < 0)
                x0 = std::max(x0, st.x + clear + slack);
            else
                x1 = std::min(x1, st.x - clear - slack);
            continue;
        }
        m_sides.push_back({st.x, st.y, sign * vx, sign * vy, thr});
    }
    if (!(x0 <= x1 && y0 <= y1)) {
        fail();
        return;
    }
    // The earlier boxes a point within the sides may lie in: those that
    // reach the bounds and no side's line keeps away, a few at most.
    constexpr size_t kMostNear = 8;
    const size_t nearFirst = m_nearEarlier.size();
    for (size_t k = 0; k < i; ++k) {
        const Box& b = m_boxes[k];
        if (b.mx1 < x0 || b.mx0 > x1 || b.my1 < y0 || b.my0 > y1)
            continue;
        bool apart = false;
        for (size_t j = sideFirst; j < m_sides.size() && !apart; ++j) {
            const Side& side = m_sides[j];
            const double round = 1e-12 * (std::fabs(side.vx) + std::fabs(side.vy))
                * (1 + std::fabs(b.mx0) + std::fabs(b.mx1) + std::fabs(b.my0) + std::fabs(b.my1) + std::fabs(side.sx)
                    + std::fabs(side.sy) + scale);
            double most = -std::numeric_limits<double>::infinity();
            for (double px : {b.mx0, b.mx1})
                for (double py : {b.my0, b.my1})
                    most = std::max(most, side.vx * (py - side.sy) - side.vy * (px - side.sx));
            apart = most + 2 * round < side.thr;
        }
        if (apart)
            continue;
        if (m_nearEarlier.size() - nearFirst == kMostNear) {
            m_nearEarlier.resize(nearFirst);
            fail();
            return;
        }
        m_nearEarlier.push_back(uint32_t(k));
    }
    box.hasSides = true;
    box.sideFirst = uint32_t(sideFirst);
    box.sideLast = uint32_t(m_sides.size());
    box.nearFirst = uint32_t(nearFirst);
    box.nearLast = uint32_t(m_nearEarlier.size());
    box.sx0 = x0;
    box.sx1 = x1;
    box.sy0 = y0;
    box.sy1 = y1;
}

bool CBlockIndex::WithinSides(const Box& box, CDPointM p) const
{
    if (!(p.x >= box.sx0 && p.x <= box.sx1 && p.y >= box.sy0 && p.y <= box.sy1))
        return false;
    for (uint32_t k = box.sideFirst; k < box.sideLast; ++k) {
        const Side& side = m_sides[k];
        if (!(side.vx * (p.y - side.sy) - side.vy * (p.x - side.sx) >= side.thr))
            return false;
    }
    return true;
}

bool CBlockIndex::ClearOfSides(const Box& box, CDPointM p) const
{
    if (!WithinSides(box, p))
        return false;
    for (uint32_t k = box.nearFirst; k < box.nearLast; ++k) {
        const Box& b = m_boxes[m_nearEarlier[k]];
        if (!(p.x < b.mx0 || p.x > b.mx1 || p.y < b.my0 || p.y > b.my1))
            return false;
    }
    return true;
}

bool CBlockIndex::IsInside(const Box& box, CDPointM p, bool markNoCore) const
{
    // Inside a core every edge is passed by below, and no crossing is counted.
    if (p.x >= box.cx0 && p.x <= box.cx1 && p.y >= box.cy0 && p.y <= box.cy1)
        return true;
    if (box.hasSides && WithinSides(box, p))
        return true;
    if (!markNoCore && (CoreMark(box, p) & kCellCore))
        return true;
    for (size_t i = box.first; i < box.last; ++i) {
        const Edge& e = m_edges[i];
        if (Outside(p.x, e.x0, e.x1) || Outside(p.y, e.y0, e.y1))
            continue;
        if (e.line.IsOnline(p, 0))
            return true;
    }
    // The inner points were all sought before the index was made: a block
    // still without one has none, and the block's own test answers false.
    if (!box.inner.IsValid())
        return false;
    const CDLineM seg(p, box.inner);
    const double s = Slack(seg.vector);
    const double x0 = std::min(p.x, box.inner.x) - s, x1 = std::max(p.x, box.inner.x) + s;
    const double y0 = std::min(p.y, box.inner.y) - s, y1 = std::max(p.y, box.inner.y) + s;
    const double tol = NEAREQUAL();
    // The crossings in edge order, a run of equal points counted once.
    int count = 0;
    CDPointM last;
    for (size_t i = box.first; i < box.last; ++i) {
        const Edge& e = m_edges[i];
        if (e.x1 < x0 || e.x0 > x1 || e.y1 < y0 || e.y0 > y1)
            continue;
        const CDPointM q = GetLineCross(&seg, &e.line);
        if (!seg.IsOnline(q, tol) || !e.line.IsOnline(q, tol))
            continue;
        if (!(count > 0 && last.Dist(q) < tol))
            ++count;
        last = q;
    }
    return count % 2 == 0;
}

int CBlockIndex::IsInslide(CDPointM p) const { return IsInslideWithoutCoreOf(p, -1); }

int CBlockIndex::IsInslideWithoutCoreOf(CDPointM p, int noCore) const
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const Box& b = m_boxes[i];
        if (p.x < b.mx0 || p.x > b.mx1 || p.y < b.my0 || p.y > b.my1)
            continue;
        if (IsInside(b, p, int(i) == noCore))
            return int(i);
    }
    return -1;
}

int CBlockIndex::IsInslideBeyondCore(CDPointM p, int hint) const
{
    if (!(unsigned(hint) < m_boxCount))
        return IsInslide(p);
    const Box& box = m_boxes[size_t(hint)];
    if (box.hasSides && ClearOfSides(box, p))
        return hint;
    const uint8_t mark = CoreMark(box, p);
    if (mark & kCellFirst)
        return hint;
    // The hint's box then needs no second look at its cells.
    return IsInslideWithoutCoreOf(p, mark & kCellCore ? -1 : hint);
}

CSpBlock* CBlockIndex::GetBlock(CDPointM p) const
{
    if (!p.IsValid())
        return nullptr;
    const int i = IsInslide(p);
    return i < 0 ? nullptr : m_boxes[size_t(i)].block;
}

void CBlockIndex::SetVerticalParts(Edge& e) const
{
    // GetLineCross (the vertical, the edge) step by step: the vertical runs
    // from the top + 1 down by the rise, its direction (0, rise).
    const double top = m_top + 1;
    const double rise = (m_bottom - 1) - top;
    const CDPointM down(0.0, rise);
    const CDPointM back = e.line.vector * (-1);
    const double d = Det(down, back);
    e.meetsVertical = e.line.start.IsValid() && d != 0.0 && IsValidValue(d);
    e.verticalDet = d;
    e.verticalRise = e.line.start.y - top;
}

double CBlockIndex::VerticalCrossing(const Edge& e, double x) const
{
    // GetLineCross (the vertical, the edge) with the parts found once.
    const double top = m_top + 1;
    const double rise = (m_bottom - 1) - top;
    const CDPointM& v = e.line.vector;
    const double t = (v.x * e.verticalRise - v.y * (e.line.start.x - x)) / e.verticalDet;
    return top + rise * t;
}

template <class Stop, class Take>
void CBlockIndex::CrossSlab(
    double x, const uint32_t* from, const uint32_t* to, Stop stop, Take take, uint32_t skip) const
{
    const CDLineM seg(CDPointM(x, m_top + 1), CDPointM(x, m_bottom - 1));
    const double tol = NEAREQUAL();
    const double rise = seg.vector.y;
    for (; from != to && !stop(from); ++from) {
        // Only the entries by height carry the mark.
        if (*from & kFixedLevel) {
            if (!(*from & skip))
                take(m_slabLevel[size_t(from - m_slabByHeight.data())]);
            continue;
        }
        const Edge& e = m_edges[*from & kEntryEdge];
        if (!e.meetsVertical)
            continue;
        const CDPointM& v = e.line.vector;
        const double t = (v.x * e.verticalRise - v.y * (e.line.start.x - x)) / e.verticalDet;
        const CDPointM q(x + 0.0 * t, seg.start.y + rise * t);
        if ((*from & kSureCrossing) || (seg.IsOnline(q, tol) && e.line.IsOnline(q, tol)))
            take(q.y);
    }
}

bool CBlockIndex::PlainVertical(double x) const
{
    // A vertical at a finite x has the direction (0, rise) the edges' parts
    // were found with; any other is crossed as GetLineCross crosses it. Its
    // ends and direction are set alike for every finite x that is set.
    return std::isfinite(x) && x != BLANK_DOUBLE && m_plainVerticals;
}

void CBlockIndex::CrossVertical(double x, std::vector<double>& ys) const
{
    if (!m_hasBlocks)
        return;
    const bool plain = PlainVertical(x);
    const uint32_t* slabEnd = nullptr;
    if (const uint32_t* slab = plain ? SlabEdges(x, slabEnd) : nullptr) {
        CrossSlab(
            x, slab, slabEnd, [](const uint32_t*) { return false; }, [&](double y) { ys.push_back(y); });
        return;
    }
    const CDLineM seg(CDPointM(x, m_top + 1), CDPointM(x, m_bottom - 1));
    const double tol = NEAREQUAL();
    const double rise = seg.vector.y;
    for (const Box& b : m_boxes) {
        if (x < b.mx0 || x > b.mx1)
            continue;
        for (size_t i = b.first; i < b.last; ++i) {
            const Edge& e = m_edges[i];
            if (Outside(x, e.x0, e.x1))
                continue;
            CDPointM q;
            if (!plain) {
                q = GetLineCross(&seg, &e.line);
            } else if (e.meetsVertical) {
                const CDPointM& v = e.line.vector;
                const double t = (v.x * e.verticalRise - v.y * (e.line.start.x - x)) / e.verticalDet;
                q = CDPointM(x + 0.0 * t, seg.start.y + rise * t);
            }
            if (seg.IsOnline(q, tol) && e.line.IsOnline(q, tol))
                ys.push_back(q.y);
        }
    }
}

int CBlockIndex::CrossVerticalByHeight(double x, double* ys, int room) const
{
    double floor = 0;
    return CrossVerticalByHeight(x, ys, room, -std::numeric_limits<double>::infinity(), floor);
}

int CBlockIndex::CrossVerticalByHeight(double x, double* ys, int room, double below, double& floor) const
{
    return CrossByHeight(x, ys, room, below, floor, 0, nullptr);
}

int CBlockIndex::CrossVerticalLevels(double x, double* ys, int room, double below, double& floor, uint32_t& slab) const
{
    slab = 0;
    return CrossByHeight(x, ys, room, below, floor, kRepeatLevel, &slab);
}

int CBlockIndex::CrossByHeight(
    double x, double* ys, int room, double below, double& floor, uint32_t skip, uint32_t* slabTag) const
{
    floor = -std::numeric_limits<double>::infinity();
    if (!m_hasBlocks || !PlainVertical(x))
        return -1;
    const uint32_t* slabEnd = nullptr;
    size_t s = 0;
    const uint32_t* slab = SlabEdges(x, slabEnd, &s);
    if (!slab || slabEnd - slab > room)
        return -1;
    const size_t from = size_t(slab - m_slabEdges.data()), to = size_t(slabEnd - m_slabEdges.data());
    if (slabTag)
        *slabTag = uint32_t(s);
    // The edges from the first whose bound lies below are left out: the
    // walk through them stops there.
    const uint32_t* byHeight = m_slabByHeight.data();
    const double* reach = m_slabReach.data();
    auto leftOut = [&](const uint32_t* at) {
        const double r = reach[at - byHeight];
        if (!(r < below))
            return false;
        floor = r;
        return true;
    };
    int n = 0;
    CrossSlab(
        x, byHeight + from, byHeight + to, leftOut, [&](double y) { ys[n++] = y; }, skip);
    return n;
}

void CBlockIndex::KeepLineCrossings(const CDPolyM* line)
{
    m_crossedLine = line;
    m_lineCrossings.clear();
    if (!line)
        return;
    CDPolyM c;
    for (const Box& box : m_boxes) {
        CrossPointAry(box.block, line, c, 0);
        for (int j = 0; j < c.GetSize(); ++j)
            m_lineCrossings.push_back(c.GetPoint(j));
    }
}
