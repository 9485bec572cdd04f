#pragma once
// CObjLine: a straight line of the CAD figure, solid or cut into dashes.
#include "geometry/DLine.h"
#include "map/cad/ObjCommon.h"

class CObjLine : public CObjCommon
{
public:
    CObjLine() { m_nKind = CAD_LINE; }

    void SetLinePoint(CDPoint a, CDPoint b) { m_Line.SetLinePoint(a, b); }
    void SetLinePoint(double x1, double y1, double x2, double y2)
    {
        m_Line.SetLinePoint(CDPoint(x1, y1), CDPoint(x2, y2));
    }
    // One POLYLINE of two points; with n dashes, n solid pieces with equal
    // gaps between them. A line shorter than 1e-5 writes nothing.
    int Write() override;

    CDLine m_Line {CDPoint(0, 0), CDPoint(0, 0)};
    int m_nDashCount = 0;
};
