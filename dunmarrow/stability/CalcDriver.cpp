#include "stability/CalcDriver.h"

#include "geometry/ArcWindow.h"
#include "geometry/CompoundLine.h"
#include "geometry/PolyFunc.h"
#include "stability/BlockIndex.h"
#include "stability/PrmResult.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

void CCalcDriver::SetData(const CPrmResult* result, const CCompoundLine* line, int side, CDPointM centre, int method)
{
    pResult = result;
    pLine = line;
    nSide = side;
    ptCenter = centre;
    // A driver given line after line keeps its calculation: it holds nothing
    // of a line past the line's own run but its rooms.
    if (pCalc && pCalc->nMethod == method) {
        pCalc->pResult = nullptr;
        pCalc->pList = nullptr;
        pCalc->pLine = nullptr;
    } else {
        CreateCalc(method);
    }
}

void CCalcDriver::CreateCalc(int method)
{
    pCalc.reset();
    if (method == 0)
        pCalc = std::make_unique<CCalcFellenius>();
}

namespace {

// The boxes of a slip line's arcs as its crossing with a polygon (tolerance
// 0, PolyFuncCrossCurve's segment test: a change there must be made here
// too) widens them to tell the polygon's segments that cannot meet an arc: a
// block whose box, widened by the most the crossing widens any of its
// segments by, lies apart from every arc's box has no crossing with the line,
// as each of its segments lies apart as well. Only for lines of circular
// arcs; a piece of another kind leaves the boxes unusable.
struct CalcDriverArcBoxes
{
    static constexpr int kMost = 4;
    double box[kMost][4];
    int count = 0;
    bool usable = true;

    explicit CalcDriverArcBoxes(const CCompoundLine& line)
    {
        for (int i = 0; i + 1 < line.m_aCurve.GetSize() && usable; ++i) {
            const CQuadCurve* curve = line.m_aCurve.GetAt(i);
            // A curve that is no curve adds no crossing.
            if (curve->kind != CQuadCurve::KindNone && !curve->IsCurve())
                continue;
            if (curve->kind != CQuadCurve::KindCircle || count == kMost) {
                usable = false;
                break;
            }
            double cx = 0, cy = 0, r = 0;
            curve->GetCircleInfo(cx, cy, r);
            const double m = 1e-6 * (1 + std::fabs(cx) + std::fabs(cy) + std::fabs(r));
            double* b = box[count++];
            b[0] = cx - std::fabs(r) - m;
            b[1] = cx + std::fabs(r) + m;
            b[2] = cy - std::fabs(r) - m;
            b[3] = cy + std::fabs(r) + m;
            usable = !std::isnan(b[0]) && !std::isnan(b[1]) && !std::isnan(b[2]) && !std::isnan(b[3]);
        }
    }
    bool Apart(const CCalcDriver::BlockBox& k) const
    {
        if (!usable || !k.finite)
            return false;
        for (int i = 0; i < count; ++i) {
            const double* b = box[i];
            if (!(k.x1 + k.wx < b[0] || k.x0 - k.wx > b[1] || k.y1 + k.wy < b[2] || k.y0 - k.wy > b[3]))
                return false;
        }
        return true;
    }
};

CCalcDriver::BlockBox CalcDriverBlockBox(const CDPolyM& block)
{
    CCalcDriver::BlockBox k {true, 0, 0, 0, 0, 0, 0};
    if (!PolyVertexBox(block, k.x0, k.x1, k.y0, k.y1)) {
        k.finite = false;
        return k;
    }
    // The form of a segment's widening with each term as large as any
    // segment's: the tolerance times one plus the segment's extent, plus a
    // millionth of one plus the sum of its ends' distances from the axis.
    const double tol = NEAREQUAL();
    const double ax = std::max(std::fabs(k.x0), std::fabs(k.x1));
    const double ay = std::max(std::fabs(k.y0), std::fabs(k.y1));
    k.wx = tol * (1 + (k.x1 - k.x0)) + 1e-6 * (1 + ax + ax);
    k.wy = tol * (1 + (k.y1 - k.y0)) + 1e-6 * (1 + ay + ay);
    return k;
}

// The vertices of the blocks of a search, block after block, each with the
// number of the first vertex of all the blocks at the same x and y: a vertex
// the blocks share is measured against a slip line once. Kept by the thread
// for the block index's serial (the blocks do not change while the index
// lasts).
struct CalcDriverBlockVertices
{
    uint64_t serial = 0;
    std::vector<CDPointM> points;
    std::vector<int> same;
    // For each block, the end of its vertices in points.
    std::vector<size_t> ends;
    // For each vertex number in same: unknown (-1), below (0) or above (1)
    // the slip line of the call.
    std::vector<signed char> above;

    bool Fits(uint64_t s, const CSpBlockArray& blocks) const
    {
        if (s == 0 || s != serial || ends.size() != size_t(blocks.GetSize()))
            return false;
        size_t end = 0;
        for (size_t b = 0; b < ends.size(); ++b) {
            end += size_t(blocks.GetAt(int(b))->GetSize());
            if (ends[b] != end)
                return false;
        }
        return true;
    }

    void Make(uint64_t s, const CSpBlockArray& blocks)
    {
        serial = s;
        points.clear();
        ends.clear();
        for (const auto& block : blocks) {
            for (int i = 0; i < block->GetSize(); ++i)
                points.push_back(block->GetPoint(i));
            ends.push_back(points.size());
        }
        // The vertices in the order of their bits, so that equal ones lie
        // together; each takes the number of the first of its run.
        auto bits = [&](size_t k) {
            return std::pair(std::bit_cast<uint64_t>(points[k].x), std::bit_cast<uint64_t>(points[k].y));
        };
        std::vector<size_t> order(points.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(), [&](size_t u, size_t v) { return bits(u) < bits(v); });
        same.assign(points.size(), 0);
        for (size_t k = 0; k < order.size(); ++k)
            same[order[k]] = k > 0 && bits(order[k]) == bits(order[k - 1]) ? same[order[k - 1]] : int(order[k]);
        above.assign(points.size(), -1);
    }
};

// Vertices of the blocks within the slip mass above the slip line, and the
// crossings of the slip line with the blocks; boxes, when given, are the
// blocks' in their order, and serial the block index's they came from;
// window is the slip line's, which gives its heights.
void AddBlockPoints(const CSpBlockArray& blocks, const std::vector<CCalcDriver::BlockBox>* boxes, uint64_t serial,
    const CCompoundLine& line, const CArcWindow& window, double xa, double xb, std::vector<double>& xs)
{
    const CalcDriverArcBoxes arcs(line);
    if (boxes && boxes->size() != size_t(blocks.GetSize()))
        boxes = nullptr;
    [[gnu::tls_model("initial-exec")]] thread_local CalcDriverBlockVertices kept[2];
    CalcDriverBlockVertices* vertices = nullptr;
    for (CalcDriverBlockVertices& k : kept)
        if (k.Fits(serial, blocks))
            vertices = &k;
    if (!vertices && serial != 0) {
        // The older of the two goes.
        vertices = &kept[kept[0].serial < kept[1].serial ? 0 : 1];
        vertices->Make(serial, blocks);
    }
    if (vertices)
        std::fill(vertices->above.begin(), vertices->above.end(), -1);
    auto isAbove = [&](const CDPointM& p) {
        const double y = window.Lower(p.x);
        return IsValidValue(y) && p.y - y > 1e-13;
    };
    size_t b = 0, k = 0;
    for (const auto& block : blocks) {
        if (vertices) {
            for (const size_t end = vertices->ends[b]; k < end; ++k) {
                const CDPointM& p = vertices->points[k];
                if (!IsInRange(xa, xb, p.x))
                    continue;
                signed char& above = vertices->above[size_t(vertices->same[k])];
                if (above < 0)
                    above = isAbove(p) ? 1 : 0;
                if (above)
                    xs.push_back(p.x);
            }
        } else {
            for (int i = 0; i < block->GetSize(); ++i) {
                const CDPointM p = block->GetPoint(i);
                if (IsInRange(xa, xb, p.x) && isAbove(p))
                    xs.push_back(p.x);
            }
        }
        const bool apart = boxes && arcs.Apart((*boxes)[b]);
        ++b;
        if (apart)
            continue;
        // The thread's own crossings, which keep their room for the next block.
        [[gnu::tls_model("initial-exec")]] thread_local CDPolyM cross;
        line.GetCrossPointAry(block.get(), cross, 0);
        for (int i = 0; i < cross.GetSize(); ++i)
            if (IsInRange(xa, xb, cross.GetPoint(i).x))
                xs.push_back(cross.GetPoint(i).x);
    }
}

// The serial of the block index of the terrain or of the reference terrain, 0 without one.
uint64_t CalcDriverBlockSerial(const CPrmResult& result, bool reference)
{
    const CBlockIndex* index = result.GetBlockIndex(reference);
    return index ? index->Serial() : 0;
}

// Whether p lies above the slip line whose window is given, by more than tol.
bool AboveLine(const CArcWindow& window, const CDPointM& p, double tol)
{
    const double y = window.Lower(p.x);
    return IsValidValue(y) && p.y - y > tol;
}

// How the ground runs from the slip mass's left end xa to its right end xb,
// which tells the way the mass slides: rising (it slides to the left) when
// the right end is the higher, falling (to the right) when the left end is.
// On ends of one height the longer of the rising and the falling pieces
// decides, the level ones taking no part, and where they are as long (a
// level ground, or a bank whose two slopes the slip cuts alike) the mass
// slides the way of its side, to the left on side 0 and to the right on
// side 1. A slip and its mirror image so slide in mirrored ways.
struct GroundRun
{
    bool rising = false;
    bool falling = false;

    GroundRun(const CDPolyM& ground, double xa, double xb, int side)
    {
        const double ya = ground.GetYmax(xa), yb = ground.GetYmax(xb);
        if (ya != yb) {
            rising = yb > ya - 1e-13;
            falling = !rising;
            return;
        }
        CDPolyM piece;
        ground.CutPoly(CDPointM(xa, ground.GetY(xa)), CDPointM(xb, ground.GetY(xb)), &piece);
        piece.LeftToRight();
        double up = 0, down = 0;
        for (int j = 0; j + 1 < piece.GetSize(); ++j) {
            const CDPointM a = piece.GetPoint(j), b = piece.GetPoint(j + 1);
            const double dx = std::fabs(b.x - a.x);
            if (b.y - a.y > 0)
                up += dx;
            else if (b.y - a.y < 0)
                down += dx;
        }
        if (std::fabs(up - down) <= 1e-9)
            rising = side == 0;
        else
            rising = up > down;
        falling = !rising;
    }
};

} // namespace

const std::vector<CCalcDriver::BlockBox>* CCalcDriver::BlockBoxes(bool reference)
{
    const CBlockIndex* index = pResult->GetBlockIndex(reference);
    const CDanmenTikei* terrain = reference ? pResult->pBaseTikei : &pResult->tikei;
    if (!index || !terrain)
        return nullptr;
    KeptBlockBoxes& kept = m_blockBoxes[reference ? 1 : 0];
    if (kept.serial != index->Serial()) {
        kept.boxes.clear();
        for (const auto& block : terrain->blocks)
            kept.boxes.push_back(CalcDriverBlockBox(*block));
        kept.serial = index->Serial();
    }
    return &kept.boxes;
}

void CCalcDriver::CreateSliceList(int i, int k)
{
    if (!pResult || !pLine)
        return;
    const CPrmCalc& calc = pResult->prmCalc;
    const tagCALCPATTERN* pattern = calc.GetPattern(0, i);
    if ((k == 0 ? pattern->nCase0 : pattern->nCase1) == 0 || pattern->bSide[nSide == 0 ? 0 : 1] == 0)
        return;
    // The list of the previous line is emptied in place, keeping its rooms;
    // its profiles stay to be made anew in their places.
    if (pSliceList[i][k])
        pSliceList[i][k]->InitButProfiles();
    else
        pSliceList[i][k] = std::make_unique<CSliceList>();
    CSliceList& L = *pSliceList[i][k];
    // Without a method no slices are made to take the previous line's places.
    if (!pCalc)
        L.slices.RemoveAllKept();
    L.nSide = 0;
    L.nPattern = i;
    L.nCase = k;
    L.soakLine = &calc.soakLine[i];

    const CDanmenTikei& t = pResult->tikei;
    // The thread's own crossings, which keep their room for the next line.
    [[gnu::tls_model("initial-exec")]] thread_local CDPolyM ends;
    pLine->GetCrossPointAry(&t.ground, ends, 0);
    if (ends.GetSize() < 2) {
        L.slices.RemoveAllKept();
        L.heights.RemoveAllKept();
        L.heightsMiddle.RemoveAllKept();
        return;
    }
    CDPointM left, right, top, bottom;
    ends.GetRangePoint(left, right, top, bottom);
    const double xa = left.x, xb = right.x;
    // The heights of the slip line, which are its arc's inside the arc.
    const CArcWindow arc(*pLine);

    // The boundaries as plain numbers, put in the order of the value list's sort.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> xs;
    xs.clear();
    xs.push_back(xa);
    xs.push_back(xb);
    AddBlockPoints(t.blocks, BlockBoxes(false), CalcDriverBlockSerial(*pResult, false), *pLine, arc, xa, xb, xs);
    if (const CDanmenTikei* ref = pResult->pBaseTikei) {
        AddBlockPoints(ref->blocks, BlockBoxes(true), CalcDriverBlockSerial(*pResult, true), *pLine, arc, xa, xb, xs);
        for (const auto& block : t.blocks) {
            if (ref->blocks.IsSamePolygonExist(block.get()) != -1)
                continue;
            for (const auto& other : ref->blocks) {
                CDPolyM cross;
                CrossPointAry(block.get(), other.get(), cross, 0);
                for (int j = 0; j < cross.GetSize(); ++j) {
                    const CDPointM p = cross.GetPoint(j);
                    if (IsInRange(xa, xb, p.x) && AboveLine(arc, p, 1e-13))
                        xs.push_back(p.x);
                }
            }
        }
    }
    for (const auto& load : t.loads) {
        if (load->IsDist()) {
            xs.push_back(load->dX1);
            xs.push_back(load->dX2);
        }
    }
    if (IsInRange(xa, xb, ptCenter.x))
        xs.push_back(ptCenter.x);
    const CDPolyString* soak = L.soakLine;
    if (soak && soak->GetSize() > 0) {
        for (int j = 0; j < soak->GetSize(); ++j) {
            const CDPointM p = soak->GetPoint(j);
            if (IsInRange(xa, xb, p.x) && AboveLine(arc, p, 0))
                xs.push_back(p.x);
        }
        [[gnu::tls_model("initial-exec")]] thread_local CDPolyM cross;
        pLine->GetCrossPointAry(soak, cross, 0);
        for (int j = 0; j < cross.GetSize(); ++j)
            if (IsInRange(xa, xb, cross.GetPoint(j).x))
                xs.push_back(cross.GetPoint(j).x);
        auto soakBlocks = [&](const CSpBlockArray& blocks, const CBlockIndex* index) {
            // A search keeps them: the blocks and the seepage line are the same for every circle.
            if (const std::vector<CDPointM>* kept = index ? index->LineCrossings(soak) : nullptr) {
                for (const CDPointM& p : *kept)
                    if (IsInRange(xa, xb, p.x) && AboveLine(arc, p, 0))
                        xs.push_back(p.x);
                return;
            }
            for (const auto& block : blocks) {
                CDPolyM c;
                CrossPointAry(block.get(), soak, c, 0);
                for (int j = 0; j < c.GetSize(); ++j) {
                    const CDPointM p = c.GetPoint(j);
                    if (IsInRange(xa, xb, p.x) && AboveLine(arc, p, 0))
                        xs.push_back(p.x);
                }
            }
        };
        soakBlocks(t.blocks, pResult->GetBlockIndex(false));
        if (pResult->pBaseTikei)
            soakBlocks(pResult->pBaseTikei->blocks, pResult->GetBlockIndex(true));
    }
    SortValues(xs);
    DelSameValues(xs, 0);

    // The width steps go after the boundaries; merged holds both in their
    // places, which is the order the sort gives them as a rule. Only when it
    // is not are the steps put after the boundaries and the whole sorted.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> merged;
    merged.clear();
    const double w = calc.dMaxSliceWidth;
    const bool stepped = IsValidValue(w) && w > 0;
    // The steps start at the end of each interval towards the toe, the
    // end the slip mass slides to: a circle and its mirror image are cut
    // into mirrored slices and so give one factor.
    const GroundRun run(t.ground, xa, xb, nSide);
    auto widthSteps = [&](std::vector<double>& out, bool boundaries) {
        const size_t n = xs.size();
        for (size_t j = 0; j + 1 < n; ++j) {
            const double x1 = xs[j], x2 = xs[j + 1];
            if (boundaries)
                out.push_back(x1);
            if (x2 - x1 <= w)
                continue;
            if (!run.falling) {
                for (double v = x1 + w; v < x2 - 1e-9; v += w)
                    out.push_back(v);
            } else {
                const size_t first = out.size();
                for (double v = x2 - w; v > x1 + 1e-9; v -= w)
                    out.push_back(v);
                std::reverse(out.begin() + std::ptrdiff_t(first), out.end());
            }
        }
        if (boundaries && n > 0)
            out.push_back(xs[n - 1]);
    };
    if (stepped)
        widthSteps(merged, true);
    // Two x in all take the middle of the line between them as well.
    const size_t all = stepped ? merged.size() : xs.size();
    if (all != 2 && stepped && IsSortedValues(merged)) {
        xs.swap(merged);
    } else {
        if (stepped)
            widthSteps(xs, false);
        if (xs.size() == 2) {
            const double x1 = xs[0], x2 = xs[1];
            const CDPointM m
                = pLine->GetMiddlePoint(CDPointM(x1, pLine->GetY(x1, true)), CDPointM(x2, pLine->GetY(x2, true)));
            if (m.IsValid())
                xs.push_back(m.x);
        }
        SortValues(xs);
    }

    // The profiles are made in their places in the list, not copied there:
    // those the previous line left first, then kept or new ones. Each starts
    // from its first state, CreateAltitude starting it so.
    const int count = int(xs.size());
    auto madeInFull = [](CSliceHeight&) {};
    L.heights.Renew(count, madeInFull);
    L.heightsMiddle.Renew(count - 1, madeInFull);
    // The profiles lie on the slip line's arc but for its ends: their heights
    // are the arc's. What the thread keeps of each x is loaded two x ahead.
    constexpr int ahead = 2;
    for (int j = 0; j < count; ++j) {
        if (j + ahead < count)
            pResult->PrefetchAltitude(xs[size_t(j + ahead)]);
        const double x = xs[size_t(j)];
        pResult->CreateAltitude(x, arc.Lower(x), &L, pLine, L.heights.GetAt(j));
    }
    for (int j = 0; j + 1 < count; ++j) {
        if (j + 1 + ahead < count)
            pResult->PrefetchAltitude((xs[size_t(j + ahead)] + xs[size_t(j + 1 + ahead)]) / 2);
        const double x1 = xs[size_t(j)], x2 = xs[size_t(j + 1)];
        CSliceHeight* h = L.heightsMiddle.GetAt(j);
        if (x2 - x1 < 0.001) {
            h->Init();
            h->bValid = 0;
        } else {
            const double x = (x1 + x2) / 2;
            pResult->CreateAltitude(x, arc.Lower(x), &L, pLine, h);
        }
    }

    L.bRightUpper = run.rising ? 1 : 0;
}

void CCalcDriver::CreateSliceList()
{
    if (!pResult)
        return;
    CreateSliceList(0, 0);
    CreateSliceList(0, 1);
}

bool CCalcDriver::KeisanFs(int i, int k)
{
    CSliceList* list = pSliceList[i][k].get();
    if (!list || list->heights.GetSize() == 0 || !pCalc)
        return false;
    pCalc->pResult = pResult;
    pCalc->pList = list;
    pCalc->pLine = pLine;
    pCalc->bTotalsOnly = bTotalsOnly;
    pCalc->CalcFs();
    return true;
}

bool CCalcDriver::KeisanFs()
{
    if (!pResult || !pCalc || !pLine)
        return false;
    KeisanFs(0, 0);
    KeisanFs(0, 1);
    return true;
}

const CSlice* CCalcDriver::GetTotalData(int i, int k) const
{
    return pSliceList[i][k] ? &pSliceList[i][k]->total : nullptr;
}

double CCalcDriver::GetFs(int i, int k) const { return pSliceList[i][k] ? pSliceList[i][k]->Fs : BLANK_DOUBLE; }
