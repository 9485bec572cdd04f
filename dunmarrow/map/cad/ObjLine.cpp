/*
 * Writes a line as one POLYLINE of two points, or as a row of short solid lines that go through
 * the same Write.
 */
#include "map/cad/ObjLine.h"

#include "map/cad/CADWriter.h"

int CObjLine::Write()
{
    if (!m_pWriter)
        return -1;
    const double length = m_Line.GetLength();
    if (length == 0.0)
        return -1;
    if (m_nDashCount > 0) {
        const int n = m_nDashCount;
        int result = -1;
        for (int i = 0; i < n; ++i) {
            // A new line has dash count 0, so its Write takes the solid branch and the recursion
            // ends after one level.
            CObjLine dash;
            dash.CopyAttribute(this);
            dash.SetLineType(1);
            // n dashes and n - 1 gaps share 2n - 1 equal parts: length 100 with 3 dashes gives
            // 0-20, 40-60 and 80-100.
            dash.SetLinePoint(m_Line.GetDistancePoint(length * 2 * i / (2 * n - 1)),
                m_Line.GetDistancePoint(length * (2 * i + 1) / (2 * n - 1)));
            dash.SetWriter(m_pWriter);
            result = dash.Write();
        }
        return result;
    }
    SxfPolylineRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    r.count = 2;
    for (const CDPoint& p : {m_Line.GetStartPoint(), m_Line.GetEndPoint()}) {
        const CDPoint q = m_pWriter->WithOrigin(p);
        r.x.Add(q.x);
        r.y.Add(q.y);
    }
    return m_pWriter->WriteNextFeature("POLYLINE", &r);
}
