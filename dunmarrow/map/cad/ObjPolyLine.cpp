/*
 * Writes a vertex list as one POLYLINE, open or closed, and a filled polygon as a fill that names
 * a curve by its id. For a filled polygon WriteOutline has to run before Write, since it stores
 * that id in m_nCurveID; an unfilled one needs no such step.
 */
#include "map/cad/ObjPolyLine.h"

#include "map/cad/CADWriter.h"

void CObjPolyLine::AddPoint(double x, double y)
{
    CDPoint* p = m_Poly.AddNew();
    p->x = x;
    p->y = y;
}

// Uses the writer unchecked, so callers test it first.
int CObjPolyLine::WriteRing(bool closed)
{
    SxfPolylineRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    const int n = m_Poly.GetSize();
    const CDPoint* last = nullptr;
    // The extra round at i == n takes vertex 0 again to close the ring: A, B, C becomes A, B, C,
    // A. If the list already ends on its first vertex, the distance test drops the repeat.
    for (int i = 0; i <= n; ++i) {
        if (i == n && !closed)
            break;
        const CDPoint* p = m_Poly.GetAt(i == n ? 0 : i);
        if (last && p->Dist(*last) == 0.0)
            continue;
        last = p;
        const CDPoint q = m_pWriter->WithOrigin(*p);
        r.x.Add(q.x);
        r.y.Add(q.y);
    }
    // Taken from the stored points, as skipped vertices make it differ from n.
    r.count = r.x.GetSize();
    return m_pWriter->WriteNextFeature("POLYLINE", &r);
}

int CObjPolyLine::Write()
{
    if (!m_pWriter || m_Poly.GetSize() < 2)
        return -1;
    return WriteRing(false);
}

void CObjPolygon::SetPaintColor(COLORREF colour)
{
    m_crPaintColor = colour;
    const int no = FindPredefinedColor(colour);
    // Without a predefined match the earlier number stays.
    if (no != -1)
        m_nPaintColorNo = no;
}

int CObjPolygon::WriteOutline()
{
    if (!m_pWriter || m_Poly.GetSize() < 2)
        return -1;
    SxfCurveRecord curve;
    curve.colour = GetColorNo();
    curve.lineType = m_nLineType;
    curve.lineWidth = m_nLineWidth;
    curve.displayFlag = 1;
    m_nCurveID = m_pWriter->WriteAssemblyName(SXF_ASSEMBLY_COMPOSITE_CURVE, &curve);
    return WriteRing(true);
}

int CObjPolygon::Write()
{
    if (!m_pWriter || m_Poly.GetSize() < 2)
        return -1;
    if (!m_bPaint)
        return WriteRing(true);
    if (m_nCurveID == -1)
        return -1;
    SxfFillAreaRecord r;
    r.layer = m_nLayer;
    r.colour = GetPaintColorNo();
    r.outerCurve = m_nCurveID;
    r.holeCount = 0;
    return m_pWriter->WriteNextFeature("FILL_AREA_STYLE_COLOUR", &r);
}
