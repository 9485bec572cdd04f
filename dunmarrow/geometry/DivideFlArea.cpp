/*
 * Turns soil blocks into plain polygons, cuts these at the division positions from left to right,
 * and turns the pieces back into blocks. Block properties do not travel with the polygons:
 * MakeFlAreaBlocks finds them again by locating each piece in the source list. Until
 * SortFlAreaBlocks has run, m_dArea of the new blocks is a sort key and not an area.
 */
#include "geometry/DivideFlArea.h"

#include "stability/PrmFlXPos.h"
#include "stability/SpBlock.h"

#include <algorithm>
#include <vector>

using Poly = F::Polygon<double>;
using PolyAry = F::PolygonAry<double>;
using Pt = F::Pos<double>;

void MakeBlockPolygons(PolyAry& out, const CSpBlockArray& blocks, bool includeAll)
{
    for (const auto& block : blocks) {
        if (!includeAll && block->stratumProp.nonLiquid)
            continue;
        Poly poly;
        for (int i = 0; i < block->GetSize(); ++i) {
            const CDPointM p = block->GetPoint(i);
            poly.AddUnique(Pt(p.x, p.y), F::Tolerance);
        }
        poly.Close();
        if (poly.GetSize() <= 3)
            continue;
        // A negative signed area means clockwise order.
        if (poly.GetArea() < 0)
            poly.Reverse();
        out.Push(poly);
    }
}

bool DividePolygonX(PolyAry& left, PolyAry& right, const Poly& polygon, const F::Line<double>& line)
{
    PolyAry pieces;
    if (!polygon.Cut(line, pieces))
        return false;
    // Only P1.x is read, so the line must be vertical. A polygon from 0 to 10 cut at 4 gives a
    // piece with largest x 4, which goes left, and one with 10, which goes right.
    const double x = line.P1.x;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        if (pieces[i].GetRect().x.Max() <= x)
            left.Push(pieces[i]);
        else
            right.Push(pieces[i]);
    }
    return true;
}

// Both lists are appended to, never cleared. An uncut polygon reaching beyond x goes right whole,
// where DivideFlArea tries it again at the next position.
bool DividePolygonAryX(PolyAry& left, PolyAry& right, const PolyAry& polygons, double x)
{
    const F::Line<double> line(x, 10000, x, -1000);
    bool all = true;
    for (int i = 0; i < polygons.GetSize(); ++i) {
        if (DividePolygonX(left, right, polygons[i], line))
            continue;
        // Dropping a polygon that cannot be cut would lose soil from the FL
        // areas: it stays whole, on the side where most of it lies.
        all = false;
        if (polygons[i].GetRect().x.Max() <= x)
            left.Push(polygons[i]);
        else
            right.Push(polygons[i]);
    }
    return all;
}

void MakeFlAreaBlocks(CSpBlockArray& out, const PolyAry& pieces, const CSpBlockArray& source)
{
    for (int k = 0; k < pieces.GetSize(); ++k) {
        const Poly& piece = pieces[k];
        // An inner point is tested because the corners of a piece can lie on an edge shared by two
        // blocks.
        const Pt inner = piece.GetInnerPoint();
        const CDPointM probe(inner.x, inner.y);
        int j = -1;
        for (int s = 0; s < source.GetSize() && j < 0; ++s)
            if (source.GetAt(s)->IsInside(probe))
                j = s;
        if (j < 0)
            continue;
        auto block = std::make_unique<CSpBlock>();
        // The copy brings the source block's properties; its outline is then emptied to take the
        // piece's.
        block->Copy(source.GetAt(j));
        block->RemoveAll(true);
        for (int i = 0; i < piece.GetSize(); ++i)
            block->AddNew(piece[i].x, piece[i].y, 0);
        const CDPointM p = block->CalcInnerPoint();
        // For j = 2 and p = (35, 12) the key is 200359988; at y = 8 it is 200359992, so the upper
        // piece comes first. The block index dominates only while x values differ by well under
        // 10000.
        block->m_dArea = j * 10000.0 * 10000.0 + p.x * 10000 + 10000 - p.y;
        out.Add(std::move(block));
    }
}

void SortFlAreaBlocks(CSpBlockArray& blocks)
{
    const int n = blocks.GetSize();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (IsGreater(blocks.GetAt(i)->m_dArea, blocks.GetAt(j)->m_dArea, 1e-13))
                blocks.Swap(i, j);
}

void DivideFlArea(CSpBlockArray& out, const CSpBlockArray& source, const CPrmFlXPosArray& lines)
{
    PolyAry polygons;
    MakeBlockPolygons(polygons, source, false);

    std::vector<double> xs;
    for (const auto& line : lines) {
        if (!line->IsEnabled())
            continue;
        const double x = line->x;
        const bool taken
            = std::any_of(xs.begin(), xs.end(), [&](double t) { return x - F::Tolerance < t && t < x + F::Tolerance; });
        // Of positions closer than the tolerance the first listed stays, which avoids sliver
        // pieces between them.
        if (!taken)
            xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());

    PolyAry left;
    // Without a division position the blocks pass whole.
    PolyAry right = polygons;
    // Ascending order is essential, as pieces put in left are never cut again. A block from 0 to
    // 10 with positions 3 and 7 yields 0 to 3, 3 to 7 and 7 to 10; taking 7 first would leave 0 to
    // 7 uncut at 3.
    for (double x : xs) {
        PolyAry next;
        DividePolygonAryX(left, next, right, x);
        right = next;
    }
    MakeFlAreaBlocks(out, left, source);
    MakeFlAreaBlocks(out, right, source);
    SortFlAreaBlocks(out);
    // Called after the sort, which still needs the keys in m_dArea; the returned values are not
    // used.
    for (const auto& block : out)
        block->GetArea();
}
