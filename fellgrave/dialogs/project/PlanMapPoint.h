#pragma once
// The plane point under a pixel of the plan map: X (northing) runs along the
// device's y, Y (easting) along its x.
#include "framework/Rect.h"
#include "geometry/DrawInfo.h"
#include "map/GeoMapXY.h"

inline CGeoMapXY PlanMapPoint(const CDrawInfo* di, CPoint pt)
{
    return CGeoMapXY(di->ReconvY(pt.y), di->ReconvX(pt.x));
}
