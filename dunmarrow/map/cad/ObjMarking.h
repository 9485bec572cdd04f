#pragma once
// CObjMarking: a point marker of the CAD figure.
#include "geometry/DPoint.h"
#include "map/cad/ObjCommon.h"

class CObjMarking : public CObjCommon
{
public:
    CObjMarking() { m_nKind = CAD_MARKING; }

    // 1, 3 or 6; any other type is written as 6.
    void SetMarkerType(int type) { m_nMarkerType = type; }
    int Write() override;

    int m_nMarkerType = 6;
    CDPoint m_Position {0, 0};
    double m_dSize = 2.5;
    double m_dLargeSize = 7.5;
    double m_dAngle = 0; // radians
};
