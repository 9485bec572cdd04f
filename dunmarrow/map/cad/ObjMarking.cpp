/*
 * Writes one POINT_MARKER record whose code, angle and scale depend on the marker type.
 */
#include "map/cad/ObjMarking.h"

#include "geometry/CommonFunc.h"
#include "map/cad/CADWriter.h"

#include <numbers>

int CObjMarking::Write()
{
    if (!m_pWriter)
        return -1;
    SxfPointMarkerRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    const CDPoint p = m_pWriter->WithOrigin(m_Position);
    r.x = p.x;
    r.y = p.y;
    switch (m_nMarkerType) {
    case 1:
        r.markerCode = 6;
        r.angle = RadToDeg360(m_dAngle);
        r.scale = m_dLargeSize / 2.5;
        break;
    // This type passes its size on undivided, so the default 2.5 is also the scale.
    case 3:
        r.markerCode = 3;
        r.angle = RadToDeg360(m_dAngle);
        r.scale = m_dSize;
        break;
    // Turned a quarter turn further than type 1: angle 0 is written as 90 degrees, and the default
    // size gives scale 1.
    default:
        r.markerCode = 6;
        r.angle = RadToDeg360(m_dAngle + std::numbers::pi / 2);
        r.scale = m_dSize / 2.5;
        break;
    }
    return m_pWriter->WriteNextFeature("POINT_MARKER", &r);
}
