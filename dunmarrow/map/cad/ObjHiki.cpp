/*
 * Writes the two leader labels as LABEL records of three points. Each Write first places its texts
 * from their measured widths, then fills the record and hands it to the writer. The general label
 * carries its upper text inside the record and sends the lower one afterwards as a TEXT, while the
 * middle label sends its single text that way. Attributes, option and writer are handed down to
 * the parts beforehand, because the texts use their own writer pointer when they are written.
 */
#include "map/cad/ObjHiki.h"

#include "map/cad/CADWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void CObjHikiGeneral::CopyAttribute(const CObjCommon* other)
{
    CObjCommon::CopyAttribute(other);
    // The parts copy from this object, not from the argument, so the base copy has to come first
    // or they would take the old attributes.
    m_Leader.CopyAttribute(this);
    m_UpperText.CopyAttribute(this);
    m_LowerText.CopyAttribute(this);
}

void CObjHikiGeneral::SetOption(int option)
{
    CObjCommon::SetOption(option);
    m_Leader.SetOption(option);
    m_UpperText.SetOption(option);
    m_LowerText.SetOption(option);
}

void CObjHikiGeneral::SetWriter(CCADWriter* writer)
{
    CObjCommon::SetWriter(writer);
    m_Leader.SetWriter(writer);
    m_UpperText.SetWriter(writer);
    m_LowerText.SetWriter(writer);
}

int CObjHikiGeneral::Write()
{
    const bool upper = !m_UpperText.m_strText.IsEmpty();
    const bool lower = !m_LowerText.m_strText.IsEmpty();
    if (!m_pWriter || (!upper && !lower))
        return -1;
    // The sign picks the side on which text and shelf run: +x for a leader angle of at most a
    // quarter turn either way, -x otherwise.
    const double d = std::abs(CDLine(m_Start, m_Label).GetAngle()) <= std::numbers::pi / 2 ? 1.0 : -1.0;
    const double wU = m_UpperText.MeasureWidth();
    const double wL = m_LowerText.MeasureWidth();
    // A text is placed by the middle of its bottom edge, so half the width is added to make it
    // begin at the label point. With label x 50, width 40 and d = -1 the middle is at 30 and the
    // text covers 10 to 50.
    if (upper)
        m_UpperText.SetPosition(m_Label.x + d * wU / 2, m_Label.y + m_UpperText.m_dFirstLineOffset);
    else
        m_UpperText.SetPosition(m_Label);
    // The character height is taken off as well, since the position is the bottom edge: offset 1
    // and height 10 put the bottom 11 below the shelf and the top 1 below it.
    if (lower)
        m_LowerText.SetPosition(
            m_Label.x + d * wL / 2, m_Label.y - m_LowerText.m_dFirstLineOffset - m_LowerText.m_dCharHeight);
    else
        m_LowerText.SetPosition(m_Label);
    // Length of the shelf. For widths 40 and 60 it is 60 with m_bWide set and 40 without; a lone
    // text gives its own width.
    double w = upper ? wU : wL;
    if (upper && lower)
        w = m_bWide ? std::max(wU, wL) : std::min(wU, wL);

    SxfLabelRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    r.count = 3;
    for (const CDPoint& p : {m_Start, m_Label, CDPoint(m_Label.x + d * w, m_Label.y)}) {
        const CDPoint q = m_pWriter->WithOrigin(p);
        r.x.Add(q.x);
        r.y.Add(q.y);
    }
    r.arrowCode = 6;
    r.arrowScale = m_dArrowSize / 7.5;
    r.textFlag = upper ? 1 : 0;
    r.font = m_pWriter->GetFontNo(m_UpperText.GetFontName());
    // Needs the position set above. The shelf length goes in as the text width, which differs from
    // the upper text's own width when the lower text decided it.
    m_UpperText.FillPart(r.text, w);
    // Replaces the angle that FillPart took from the text, as the shelf is horizontal.
    r.text.angle = 0;
    const int result = m_pWriter->WriteNextFeature("LABEL", &r);
    if (lower)
        m_LowerText.Write();
    return result;
}

void CObjHikiMiddle::CopyAttribute(const CObjCommon* other)
{
    CObjCommon::CopyAttribute(other);
    m_Leader.CopyAttribute(this);
    m_Text.CopyAttribute(this);
}

void CObjHikiMiddle::SetOption(int option)
{
    CObjCommon::SetOption(option);
    m_Leader.SetOption(option);
    m_Text.SetOption(option);
}

void CObjHikiMiddle::SetWriter(CCADWriter* writer)
{
    CObjCommon::SetWriter(writer);
    m_Leader.SetWriter(writer);
    m_Text.SetWriter(writer);
}

int CObjHikiMiddle::Write()
{
    if (!m_pWriter || m_Text.m_strText.IsEmpty())
        return -1;
    SxfLabelRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.lineType = m_nLineType;
    r.lineWidth = m_nLineWidth;
    r.count = 3;
    for (const CDPoint& p : {m_Point3, m_Point2, m_Point1}) {
        const CDPoint q = m_pWriter->WithOrigin(p);
        r.x.Add(q.x);
        r.y.Add(q.y);
    }
    r.arrowCode = 6;
    r.arrowScale = m_dArrowSize / 7.5;
    // The label's own text stays empty; the text follows as a TEXT of its
    // own, and the record keeps where the text stood before it was placed.
    r.textFlag = 0;
    r.font = m_pWriter->GetFontNo(m_Text.GetFontName());
    // Has to be read ahead of the SetPosition calls below, which overwrite m_Position.
    const CDPoint before = m_pWriter->WithOrigin(m_Text.m_Position);
    r.text.x = before.x;
    r.text.y = before.y;
    r.text.height = m_Text.m_dCharHeight;
    r.text.width = 0;
    r.text.spacing = m_Text.m_dSpacing;
    r.text.angle = 0;
    r.text.slant = 0;
    r.text.basePoint = 2;
    r.text.direction = 1;

    const double w = m_Text.MeasureWidth();
    const double u = m_Text.m_dFirstLineOffset;
    const double h = m_Text.m_dCharHeight;
    // With a sloping or vertical last segment the text is centred on the third point's x, above it
    // when the segment rises and below it when it falls.
    if (m_Point3.y != m_Point2.y) {
        if (m_Point3.y > m_Point2.y)
            m_Text.SetPosition(m_Point3.x, m_Point3.y + u);
        else
            m_Text.SetPosition(m_Point3.x, m_Point3.y - h - u);
    } else {
        // With a level last segment the text stands beside the point, centred on its height. Third
        // point (100, 50) right of the second, offset 1, width 40 and height 10 give (121, 45), so
        // the text covers x 101 to 141 and y 45 to 55. Coinciding points count as leftward.
        const double d = m_Point3.x > m_Point2.x ? 1.0 : -1.0;
        m_Text.SetPosition(m_Point3.x + d * (u + w / 2), m_Point3.y - h / 2);
    }
    const int result = m_pWriter->WriteNextFeature("LABEL", &r);
    m_Text.Write();
    return result;
}
