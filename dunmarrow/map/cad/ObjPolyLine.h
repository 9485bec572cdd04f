#pragma once
// CObjPolyLine and CObjPolygon: an open line through vertices, and a closed
// ring that may be filled. A filled polygon is written as a fill of the
// outline definition that the save's outline pass wrote for it.
#include "geometry/DPoly.h"
#include "map/cad/ObjCommon.h"

struct SxfPolylineRecord;

class CObjPolyLine : public CObjCommon
{
public:
    CObjPolyLine() { m_nKind = CAD_POLYLINE; }

    void AddPoint(const CDPoint& p) { AddPoint(p.x, p.y); }
    void AddPoint(double x, double y);
    int GetPointCount() const { return m_Poly.GetSize(); }
    // One POLYLINE of the vertices; a vertex at distance 0 from the one
    // taken before it is passed over. Needs two vertices.
    int Write() override;

    CDPoly m_Poly;

protected:
    // The POLYLINE of the vertices, closed back to the first with closed.
    int WriteRing(bool closed);
};

class CObjPolygon : public CObjPolyLine
{
public:
    CObjPolygon() { m_nKind = CAD_POLYGON; }

    void SetPaint(bool filled) { m_bPaint = filled; }
    bool IsPaint() const { return m_bPaint; }
    void SetPaintColor(COLORREF colour);
    void SetPaintColorNo(int no) { m_nPaintColorNo = no; }
    COLORREF GetPaintColor() const { return m_crPaintColor; }
    int GetPaintColorNo() const { return ColorNoFor(m_crPaintColor, m_nPaintColorNo); }
    bool IsPredefinedPaintColor() const { return FindPredefinedColor(m_crPaintColor) != -1; }
    // The outline definition: a composite curve holding the closed ring.
    int WriteOutline();
    // Filled: the fill of the outline (nothing without one); otherwise the
    // closed ring.
    int Write() override;

    bool m_bPaint = false;
    int m_nPaintColorNo = 1;
    COLORREF m_crPaintColor = 0;
};
