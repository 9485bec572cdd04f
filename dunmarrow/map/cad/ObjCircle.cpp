/*
 * Writes circles and arcs as library records, adding the sheet origin to the centre and turning
 * radians into degrees on the way out. A filled circle takes two calls in a save: WriteOutline
 * stores the curve number, and Write later refers to it. Dashed shapes are split into temporary
 * CObjArc pieces that write themselves.
 */
#include "map/cad/ObjCircle.h"

#include "geometry/CommonFunc.h"
#include "map/cad/CADWriter.h"

#include <cmath>

void CObjCircle::SetPaintColor(COLORREF colour)
{
    m_crPaintColor = colour;
    // A colour outside the table leaves the old number in place: red, then (10,20,30), keeps 2,
    // which is used unless the writer lists the new colour.
    const int no = FindPredefinedColor(colour);
    if (no != -1)
        m_nPaintColorNo = no;
}

int CObjCircle::WriteArc(double startDeg, double endDeg)
{
    SxfArcRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    const CDPoint c = m_pWriter->WithOrigin(m_Center);
    r.cx = c.x;
    r.cy = c.y;
    r.radius = m_dRadius;
    r.direction = 0;
    r.startAngle = startDeg;
    r.endAngle = endDeg;
    return m_pWriter->WriteNextFeature("ARC", &r);
}

int CObjCircle::WriteOutline()
{
    if (!m_pWriter || m_dRadius == 0.0 || !m_bPaint)
        return -1;
    SxfCurveRecord curve;
    curve.colour = GetColorNo();
    curve.lineType = m_nLineType;
    curve.lineWidth = m_nLineWidth;
    curve.displayFlag = 1;
    m_nCurveID = m_pWriter->WriteAssemblyName(SXF_ASSEMBLY_COMPOSITE_CURVE, &curve);
    // The two halves, 0 to 180 and 180 back round to 0, close the outline. Only the second result
    // is returned; the writer remembers a failure of the earlier calls.
    WriteArc(0.0, 180.0);
    return WriteArc(180.0, 0.0);
}

int CObjCircle::Write()
{
    if (!m_pWriter || m_dRadius == 0.0)
        return -1;
    if (m_nDashCount > 0) {
        // Dashes come before the fill: a dashed filled circle is dashes only.
        const int n = m_nDashCount;
        int result = -1;
        for (int i = 0; i < n; ++i) {
            CObjArc dash;
            dash.CopyAttribute(this);
            // This must follow CopyAttribute, which brings in the circle's own line type. The
            // piece has a dash count of 0, so its Write does not split it again.
            dash.SetLineType(1);
            dash.m_Center = m_Center;
            dash.m_dRadius = m_dRadius;
            // Dashes and gaps are equally long: with n = 4 the dashes run from 0 to 45, 90 to 135,
            // 180 to 225 and 270 to 315 degrees.
            dash.SetAngles(2 * std::numbers::pi * (2 * i) / (2 * n), 2 * std::numbers::pi * (2 * i + 1) / (2 * n));
            dash.SetWriter(m_pWriter);
            result = dash.Write();
        }
        return result;
    }
    if (m_bPaint) {
        // Without an outline number there is nothing to fill, so WriteOutline must have run first.
        if (m_nCurveID == -1)
            return -1;
        SxfFillAreaRecord r;
        r.layer = m_nLayer;
        r.colour = GetPaintColorNo();
        r.outerCurve = m_nCurveID;
        r.holeCount = 0;
        return m_pWriter->WriteNextFeature("FILL_AREA_STYLE_COLOUR", &r);
    }
    SxfCircleRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    const CDPoint c = m_pWriter->WithOrigin(m_Center);
    r.cx = c.x;
    r.cy = c.y;
    r.radius = m_dRadius;
    return m_pWriter->WriteNextFeature("CIRCLE", &r);
}

int CObjArc::Write()
{
    if (!m_pWriter || m_dRadius == 0.0)
        return -1;
    const double start = RadToDeg360(m_dStart);
    const double end = RadToDeg360(m_dEnd);
    // Tested before the dashes, so a dashed arc with equal directions writes nothing either.
    if (std::abs(start - end) < 1e-5)
        return -1;
    if (m_nDashCount > 0) {
        const int n = m_nDashCount;
        const double s = GetSpan();
        int result = -1;
        for (int i = 0; i < n; ++i) {
            CObjArc dash;
            dash.CopyAttribute(this);
            dash.SetLineType(1);
            dash.m_Center = m_Center;
            dash.m_dRadius = m_dRadius;
            // The arc begins and ends with a dash, hence 2n - 1 parts: from 0 to 1.5 with n = 2,
            // the dashes are 0 to 0.5 and 1.0 to 1.5.
            dash.SetAngles(m_dStart + s * (2 * i) / (2 * n - 1), m_dStart + s * (2 * i + 1) / (2 * n - 1));
            dash.SetWriter(m_pWriter);
            result = dash.Write();
        }
        return result;
    }
    return WriteArc(start, end);
}
