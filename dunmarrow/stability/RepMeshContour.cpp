// Contours of the safety factors over the centre grid of a result mesh.
#include "geometry/DPolyMArray.h"
#include "stability/ParallelFor.h"
#include "stability/RepMesh.h"
#include "stability/ResultShowKey.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Drops the pattern's old contours first, so a missing key or unusable interval leaves none and
// still returns true. Otherwise each case is contoured in turn. When the watch stops a case, that
// case keeps its partial list and the later cases stay null.
bool CRepMesh::CreateContour(int pattern, int side, const CResultShowKey* key, int threads, const Watch& watch)
{
    RemoveContour(pattern);
    // A zero (or negative or blank) interval would never reach the end of the
    // level walk: no contours.
    if (!key || !(key->dInterval >= 1e-13))
        return true;
    // The cell methods read both members, so they are set before the first case. The key is held
    // by pointer and must outlive the contouring.
    pShowKey = key;
    nContourSide = side;
    for (int k = 0; k < kCases; ++k) {
        pContour[pattern][k] = std::make_unique<CRepContourArray>();
        if (!ContourPrimitive(pattern, k, key->nPaintMode, key->dInterval, pContour[pattern][k].get(), threads, watch))
            return false;
    }
    return true;
}

// Works in three steps: collect the cells with four usable corners, contour them in parallel, then
// join the results. Null output or a non-positive interval counts as done, not as stopped.
bool CRepMesh::ContourPrimitive(
    int p, int k, int paint, double interval, CRepContourArray* out, int threads, const Watch& watch) const
{
    if (!out)
        return true;
    out->Init();
    if (!(interval > 0))
        return true;
    struct Cell
    {
        CRepPoint* corner[4];
    };
    std::vector<Cell> cells;
    // A cell needs two nodes each way, so 4 by 3 nodes give at most 6 cells and a single row gives
    // none.
    for (int j = 0; j + 1 < gridInfo.nCountY; ++j) {
        for (int i = 0; i + 1 < gridInfo.nCountX; ++i) {
            // The corners run round the cell, so neighbours in the array share an edge, as the
            // edge walk in ContourGridPrimOne requires.
            const int ids[4] = {
                gridInfo.GetID(i, j), gridInfo.GetID(i + 1, j), gridInfo.GetID(i + 1, j + 1), gridInfo.GetID(i, j + 1)};
            Cell cell {};
            bool complete = true;
            for (int c = 0; c < 4 && complete; ++c) {
                cell.corner[c] = GetTypicalPoint(ids[c], p, k); // null for -1 or an ID naming no centre
                complete = cell.corner[c] != nullptr;
            }
            if (complete)
                cells.push_back(cell);
        }
    }
    // Each cell is contoured on its own into its own list.
    std::vector<CRepContourArray> pieces(cells.size());
    // Each call writes to its own entry of a vector sized beforehand, so the output needs no lock.
    auto cell = [&](int c) { ContourGridPrim(p, k, paint, interval, cells[size_t(c)].corner, pieces[size_t(c)]); };
    bool stopped = false;
    if (watch)
        stopped = ParallelForWatched(int(cells.size()), threads, cell, watch);
    else
        ParallelFor(int(cells.size()), threads, cell);
    // Joining by index after the threads finish fixes the order; it also runs after a stop, which
    // keeps the pieces already made.
    for (CRepContourArray& made : pieces)
        for (auto& piece : made.RemoveAll(false))
            out->Add(std::move(piece));
    return !stopped;
}

void CRepMesh::ContourGridPrim(
    int p, int k, int paint, double interval, CRepPoint* const cell[4], CRepContourArray& out) const
{
    if (paint == 0) {
        ContourGridPrimLine(p, k, interval, cell, out);
        return;
    }
    ContourGridPrimPaint(p, k, interval, cell, out);
    // The closed flag is what makes Draw fill the bands.
    for (const auto& c : out)
        c->poly.m_bClose = 1;
}

namespace {

// Finds the lowest and highest factor of the four corners. One invalid corner returns false and
// the cell gets no contours; lo and hi are then incomplete.
bool CellRange(int p, int k, CRepPoint* const cell[4], double& lo, double& hi)
{
    lo = hi = cell[0]->dFs[p][k];
    for (int c = 0; c < 4; ++c) {
        const double v = cell[c]->dFs[p][k];
        if (!IsValidValue(v))
            return false;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return true;
}

// Gives the first multiple of the interval to try. Truncation goes towards zero, so a non-negative
// lo needs one more step: 1.25 at 0.5 gives 1.0, then 1.5. A negative lo is already rounded up:
// -2.5 at 1 gives -2.
double FirstLevel(double lo, double interval)
{
    double l = std::trunc(lo / interval) * interval;
    if (lo >= 0)
        l += interval;
    return l;
}

} // namespace

// Walks the four edges, interpolates where the level crosses them and joins the crossings into
// pieces. A corner without a slide line for the pattern rules out the whole cell.
int CRepMesh::ContourGridPrimOne(int p, int k, double level, CRepPoint* const cell[4], std::unique_ptr<CRepContour>& a,
    std::unique_ptr<CRepContour>& b) const
{
    a.reset();
    b.reset();
    for (int c = 0; c < 4; ++c)
        if (cell[c]->lineSlide[p].GetSize() == 0)
            return 0;
    CDPointM x[4];
    int n = 0;
    for (int v = 0; v < 4; ++v) {
        const int w = (v + 1) % 4;
        const double fv = cell[v]->dFs[p][k], fw = cell[w]->dFs[p][k];
        // A corner exactly at the level counts as low, so the number of crossings round the cell
        // is 0, 2 or 4. The test also implies different end values, so the division below cannot
        // be by zero.
        if ((fw <= level && level < fv) || (fv <= level && level < fw)) {
            const CDPointM pv = cell[v]->ptCenter, pw = cell[w]->ptCenter;
            // Ends of 1.0 and 1.5 with level 1.2 give t = 0.4, a point 40% of the way from v to w.
            const double t = (level - fv) / (fw - fv);
            x[n++] = CDPointM(pv.x + (pw.x - pv.x) * t, pv.y + (pw.y - pv.y) * t);
        }
    }
    auto piece = [&](const CDPointM& s, const CDPointM& e) {
        auto c = std::make_unique<CRepContour>();
        c->poly.AddNew(s, 0);
        c->poly.AddNew(e, 0);
        c->dLevelValue = level;
        return c;
    };
    if (n == 2) {
        a = piece(x[0], x[1]);
    } else if (n == 4) {
        // With four crossings, high and low corners alternate and two pairings are possible. Side
        // 0 cuts off corners 0 and 2; the other cuts off corners 1 and 3.
        if (nContourSide == 0) {
            a = piece(x[0], x[3]);
            b = piece(x[1], x[2]);
        } else {
            a = piece(x[0], x[1]);
            b = piece(x[2], x[3]);
        }
    }
    return n / 2;
}

void CRepMesh::ContourGridPrimLine(int p, int k, double interval, CRepPoint* const cell[4], CRepContourArray& out) const
{
    double lo = 0, hi = 0;
    if (!CellRange(p, k, cell, lo, hi))
        return;
    // At most about 1000 intervals are walked, so one huge factor cannot hold up the run: from 1.0
    // at 0.1 the walk ends near 101.
    const double bound = std::min(hi, lo + 1000 * interval);
    for (double level = FirstLevel(lo, interval); level < bound; level += interval) {
        std::unique_ptr<CRepContour> a, b;
        ContourGridPrimOne(p, k, level, cell, a, b);
        for (auto* piece : {&a, &b}) {
            if (!*piece)
                continue;
            (*piece)->colorContour = pShowKey ? pShowKey->GetColor(level) : 0xFFFFFF;
            out.Add(std::move(*piece));
        }
    }
}

// Cuts the cell's outline along the level pieces and colours each resulting polygon by the lowest
// value known at its vertices.
void CRepMesh::ContourGridPrimPaint(
    int p, int k, double interval, CRepPoint* const cell[4], CRepContourArray& out) const
{
    double lo = 0, hi = 0;
    if (!CellRange(p, k, cell, lo, hi))
        return;
    struct Sample
    {
        CDPointM pos;
        double value;
    };
    CDPolyMArray outline;
    CDPolyM* ring = outline.AddNew();
    // Cut polygons carry positions but no factors, so the value at each corner and piece end is
    // kept here for lookup afterwards.
    std::vector<Sample> samples;
    for (int c = 0; c < 4; ++c) {
        ring->AddNew(cell[c]->ptCenter, 0);
        samples.push_back({cell[c]->ptCenter, cell[c]->dFs[p][k]});
    }
    ring->AddNew(cell[0]->ptCenter, 0);

    CDPolyMArray pieces;
    const double bound = std::min(hi, lo + std::max(200 * interval, 10000.0));
    for (double level = FirstLevel(lo, interval); level < bound; level += interval) {
        if (pShowKey && pShowKey->IsOutOfRange(level) != 0) {
            // The levels only grow: past the top of the key's range, so is
            // every later one (a cell with a huge Fs has thousands).
            if (interval > 0 && pShowKey->IsAboveRange(level))
                break;
            // A level below the range is skipped, as later ones may still fall inside it.
            continue;
        }
        std::unique_ptr<CRepContour> a, b;
        ContourGridPrimOne(p, k, level, cell, a, b);
        for (auto* piece : {&a, &b}) {
            if (!*piece)
                continue;
            // The ends are read before Take moves the points out of the piece.
            samples.push_back({(*piece)->poly.GetStartPoint(), level});
            samples.push_back({(*piece)->poly.GetEndPoint(), level});
            pieces.AddNew()->Take((*piece)->poly);
        }
    }
    // A cell cut by this many pieces is left unpainted.
    if (pieces.GetSize() >= 100)
        return;
    CDPolyMArray polygons;
    // With no level inside, the whole cell is one band.
    if (pieces.GetSize() == 0)
        polygons.AddNew(ring);
    else
        outline.MakePolygonArrayByEdge(&pieces, &polygons, 0);
    for (int i = 0; i < polygons.GetSize(); ++i) {
        CDPolyM* poly = polygons.GetAt(i);
        auto c = std::make_unique<CRepContour>();
        // A polygon between levels 1.1 and 1.2 has vertices at both and so takes 1.1. The lowest
        // band takes its lowest corner, say 1.02, which is then rounded for the key.
        double band = BLANK_DOUBLE;
        for (int v = 0; v < poly->GetSize(); ++v) {
            const CDPointM q = poly->GetPoint(v);
            for (const Sample& s : samples) {
                if (std::fabs(s.pos.x - q.x) < 1e-4 && std::fabs(s.pos.y - q.y) < 1e-4) {
                    if (!IsValidValue(band) || s.value < band)
                        band = s.value;
                    // The first match wins, and corners were added first, so a corner's own factor
                    // beats a level ending at the same place.
                    break;
                }
            }
        }
        c->poly.Take(*poly);
        // Without a matched value or a key, the polygon is still added, with its default colour
        // and blank level.
        if (IsValidValue(band) && pShowKey) {
            c->dLevelValue = pShowKey->RoundForContour(band);
            c->colorContour = pShowKey->GetColor(c->dLevelValue);
        }
        out.Add(std::move(c));
    }
}
