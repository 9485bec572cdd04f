/*
 * Writes a linear dimension as one LINEAR_DIMENSION record. Write places both texts around the
 * base point, works out the dimension line and the extension lines, and copies their ends into the
 * record together with the upper text. The lower text has no place in the record and follows as a
 * TEXT of its own.
 */
#include "map/cad/ObjSunpou.h"

#include "geometry/CommonFunc.h"
#include "map/cad/CADWriter.h"

#include <numbers>

void CObjSunpou::CopyAttribute(const CObjCommon* other)
{
    CObjCommon::CopyAttribute(other);
    m_DimLine.CopyAttribute(this);
    m_Ext1.CopyAttribute(this);
    m_Ext2.CopyAttribute(this);
    m_UpperText.CopyAttribute(this);
    m_LowerText.CopyAttribute(this);
}

void CObjSunpou::SetOption(int option)
{
    CObjCommon::SetOption(option);
    m_UpperText.SetOption(option);
    m_LowerText.SetOption(option);
    m_DimLine.SetOption(option);
    m_Ext1.SetOption(option);
    m_Ext2.SetOption(option);
}

void CObjSunpou::SetWriter(CCADWriter* writer)
{
    CObjCommon::SetWriter(writer);
    m_UpperText.SetWriter(writer);
    m_LowerText.SetWriter(writer);
    m_DimLine.SetWriter(writer);
    m_Ext1.SetWriter(writer);
    m_Ext2.SetWriter(writer);
}

int CObjSunpou::Write()
{
    const bool upper = !m_UpperText.m_strText.IsEmpty();
    const bool lower = !m_LowerText.m_strText.IsEmpty();
    if (!m_pWriter || (!upper && !lower))
        return -1;
    // One zero distance is allowed and gives a one-sided dimension; with both zero there is no
    // line to measure.
    if (m_dStartDist == 0.0 && m_dEndDist == 0.0)
        return -1;
    const CDPoint J = GetAngleVec(m_dAngle);
    const CDPoint I = GetAngleVec(m_dAngle + std::numbers::pi / 2);
    const CDPoint K = GetAngleVec(m_dAngle - std::numbers::pi / 2);
    m_UpperText.SetPosition(m_Base + I * m_UpperText.m_dFirstLineOffset);
    m_LowerText.SetPosition(m_Base + K * (m_LowerText.m_dFirstLineOffset + m_LowerText.m_dCharHeight));
    // From here on the points include the writer's origin. The text positions above must not,
    // because FillPart adds the origin itself.
    const CDPoint G = m_pWriter->WithOrigin(m_Base);
    const CDPoint F = G - J * m_dStartDist;
    const CDPoint E = G + J * m_dEndDist;
    // The three line members only hold the geometry here and are not written themselves;
    // CObjLine::Write would add the origin a second time.
    m_DimLine.SetLinePoint(F, E);
    // An extension line at a zero distance is not shown (flag 0); it takes
    // the other one's length.
    if (m_dStartDist != 0.0)
        m_Ext1.SetLinePoint(F + I * m_dOver1, F + K * m_dLength1);
    else
        m_Ext1.SetLinePoint(G, G + K * m_dLength2);
    if (m_dEndDist != 0.0)
        m_Ext2.SetLinePoint(E + I * m_dOver2, E + K * m_dLength2);
    else
        m_Ext2.SetLinePoint(G, G + K * m_dLength1);

    SxfLinearDimRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    r.x1 = F.x;
    r.y1 = F.y;
    r.x2 = E.x;
    r.y2 = E.y;
    // The record takes the far end of the extension line twice and then its beginning, as x, y
    // pairs.
    auto extension = [](const CObjLine& line, double(&out)[6]) {
        const CDPoint s = line.m_Line.GetStartPoint();
        const CDPoint e = line.m_Line.GetEndPoint();
        const double v[6] = {e.x, e.y, e.x, e.y, s.x, s.y};
        for (int i = 0; i < 6; ++i)
            out[i] = v[i];
    };
    r.ext1Flag = m_dStartDist != 0.0 ? 1 : 0;
    extension(m_Ext1, r.ext1);
    r.ext2Flag = m_dEndDist != 0.0 ? 1 : 0;
    extension(m_Ext2, r.ext2);
    // An arrowhead is switched off together with the extension line on its side, and the default
    // size 7.5 gives scale 1.
    r.arrow1 = SxfArrow {6, m_dStartDist != 0.0 ? 1 : 0, F.x, F.y, m_dArrowSize / 7.5};
    r.arrow2 = SxfArrow {6, m_dEndDist != 0.0 ? 1 : 0, E.x, E.y, m_dArrowSize / 7.5};
    r.textFlag = upper ? 1 : 0;
    r.font = m_pWriter->GetFontNo(m_UpperText.GetFontName());
    m_UpperText.FillPart(r.text, m_UpperText.MeasureWidth());
    // The dimension's angle replaces the one FillPart took from the text, so the value runs along
    // the line.
    r.text.angle = RadToDeg360(m_dAngle);
    const int result = m_pWriter->WriteNextFeature("LINEAR_DIMENSION", &r);
    if (lower)
        m_LowerText.Write();
    return result;
}
