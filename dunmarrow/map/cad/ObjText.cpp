/*
 * Writes a text as a TEXT record and then draws its under- and overlines with the m_Line member.
 * Composite objects also call MeasureWidth and FillPart directly to set the text into their own
 * records. m_Position is the middle of the bottom edge, without the writer's origin, which is
 * added only as a record is filled.
 */
#include "map/cad/ObjText.h"

#include "framework/CodePage.h"
#include "geometry/CommonFunc.h"
#include "map/cad/CADWriter.h"

#include <numbers>

void CObjText::CopyAttribute(const CObjCommon* other)
{
    CObjCommon::CopyAttribute(other);
    m_Line.CopyAttribute(this);
}

void CObjText::SetOption(int option)
{
    CObjCommon::SetOption(option);
    m_Line.SetOption(option);
}

void CObjText::SetWriter(CCADWriter* writer)
{
    CObjCommon::SetWriter(writer);
    m_Line.SetWriter(writer);
}

void CObjText::SetSize(double width, double height)
{
    m_dCharWidth = width;
    m_dCharHeight = height == -9e32 ? width : height;
}

double CObjText::MeasureWidth() const
{
    const QString text = m_strText.ToQString();
    int full = 0;
    int half = 0;
    for (const QChar c : text) {
        // Each UTF-16 unit is converted alone and judged by its first byte: the two ranges below
        // open a double-byte form. Half-width katakana lie between them and count half, as does a
        // character that converts to nothing.
        const QByteArray bytes = fw::ToCP932(QString(c));
        const auto lead = bytes.isEmpty() ? 0u : static_cast<unsigned char>(bytes[0]);
        if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))
            ++full;
        else
            ++half;
    }
    const int n = int(text.size());
    // One full and one half character at width 10 and spacing 2 give 1.5 * 10 + 2 = 17. An empty
    // text gives 0, not a negative spacing.
    return (full + half / 2.0) * m_dCharWidth + (n > 0 ? n - 1 : 0) * m_dSpacing;
}

bool CObjText::IsBlank() const
{
    for (const QChar c : m_strText.ToQString())
        if (c != QLatin1Char(' ') && c != QChar(0x3000))
            return false;
    return true;
}

void CObjText::FillPart(SxfTextPart& part, double width) const
{
    CCADWriter::SetText(part.str, m_strText);
    // Needs a writer, which the callers check beforehand.
    const CDPoint p = m_pWriter->WithOrigin(m_Position);
    part.x = p.x;
    part.y = p.y;
    part.height = m_dCharHeight;
    part.width = width;
    part.spacing = m_dSpacing;
    part.angle = RadToDeg360(m_dAngle);
    part.slant = 0;
    part.basePoint = 2;
    part.direction = 1;
}

int CObjText::Write()
{
    if (!m_pWriter || IsBlank())
        return -1;
    const double width = MeasureWidth();
    SxfTextRecord r;
    r.layer = m_nLayer;
    r.colour = GetColorNo();
    r.font = m_pWriter->GetFontNo(m_strFontName);
    FillPart(r.text, width);
    const int result = m_pWriter->WriteNextFeature("TEXT", &r);
    // At angle 0, v points down and h reaches half the width to the right, so each line spans the
    // measured width and turns with the text.
    const CDPoint v = GetAngleVec(m_dAngle - std::numbers::pi / 2);
    const CDPoint h = GetAngleVec(m_dAngle) * (width / 2);
    for (int i = 0; i < m_nUnderline; ++i) {
        const CDPoint c = m_Position + v * (m_dFirstLineOffset + i * m_dLinePitch);
        m_Line.SetLinePoint(c - h, c + h);
        m_Line.Write();
    }
    // Subtracting v goes upwards, and the height is added to clear the characters: with height 10,
    // offset 1 and pitch 1 the lines lie 11, 12 and so on above the bottom edge.
    for (int i = 0; i < m_nOverline; ++i) {
        const CDPoint c = m_Position - v * (m_dCharHeight + m_dFirstLineOffset + i * m_dLinePitch);
        m_Line.SetLinePoint(c - h, c + h);
        m_Line.Write();
    }
    return result;
}
