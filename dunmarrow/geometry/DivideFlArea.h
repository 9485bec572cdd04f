#pragma once
// Cutting the soil blocks of a cross-section at the vertical FL division
// lines into FL-area blocks. The block polygons go through the F templates
// and come back as copies of the block each piece lies in, ordered by source
// block, then from left to right and, at equal x, from the top down.
#include "geometry/Polygon.h"

class CSpBlockArray;
class CPrmFlXPosArray;

// One closed counter-clockwise polygon per block of more than three points
// (repeated points dropped); without includeAll non-liquefied blocks are left out.
void MakeBlockPolygons(F::PolygonAry<double>& out, const CSpBlockArray& blocks, bool includeAll);
// The pieces of one polygon cut at a vertical line, each to the side of its
// largest x; false, with nothing added, when the polygon cannot be cut.
bool DividePolygonX(F::PolygonAry<double>& left, F::PolygonAry<double>& right, const F::Polygon<double>& polygon,
    const F::Line<double>& line);
// Every polygon cut at x. A polygon that cannot be cut there is kept whole
// on the side of its largest x, and the answer is then false.
bool DividePolygonAryX(
    F::PolygonAry<double>& left, F::PolygonAry<double>& right, const F::PolygonAry<double>& polygons, double x);
// Each piece as a copy of the first source block holding its inner point,
// with the piece's outline; pieces in no block are dropped. The sort key is
// kept in the outline's area member.
void MakeFlAreaBlocks(CSpBlockArray& out, const F::PolygonAry<double>& pieces, const CSpBlockArray& source);
void SortFlAreaBlocks(CSpBlockArray& blocks);
// The liquefiable blocks cut at every enabled division line.
void DivideFlArea(CSpBlockArray& out, const CSpBlockArray& source, const CPrmFlXPosArray& lines);
