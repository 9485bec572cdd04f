#pragma once
// PolyRegion: the device points and regions of a polygon with holes, built
// by CCore::SetPolyRegion; the last region is the polygon with every hole
// cut out.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/Point.h"
#include "framework/Rgn.h"

#include <vector>

struct PolyRegion
{
    std::vector<std::vector<CPoint>> points;
    CArray<int> counts;
    COwnArray<CRgn> regions;

    CRgn* Whole() const { return regions.GetSize() > 0 ? regions.GetAt(regions.GetSize() - 1) : nullptr; }
};
