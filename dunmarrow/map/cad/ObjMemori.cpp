/*
 * Draws the scale with one line and one text object, which are moved and written again for each
 * piece: axis, ticks, start label, end label. The text's angle gives the axis direction, and ticks
 * and labels lie a quarter turn counterclockwise from it. After Write the two parts therefore hold
 * the last tick and the end label.
 */
#include "map/cad/ObjMemori.h"

#include "geometry/DPoint.h"

#include <cmath>
#include <numbers>

void CObjMemori::CopyAttribute(const CObjCommon* other)
{
    CObjCommon::CopyAttribute(other);
    m_Text.CopyAttribute(this);
    m_Line.CopyAttribute(this);
}

void CObjMemori::SetOption(int option)
{
    CObjCommon::SetOption(option);
    m_Text.SetOption(option);
    m_Line.SetOption(option);
}

void CObjMemori::SetWriter(CCADWriter* writer)
{
    CObjCommon::SetWriter(writer);
    m_Text.SetWriter(writer);
    m_Line.SetWriter(writer);
}

int CObjMemori::Write()
{
    if (!m_pWriter)
        return -1;
    const double L = m_dAxisLength;
    const CDPoint o = GetAngleVec(m_Text.m_dAngle);
    const CDPoint t = GetAngleVec(m_Text.m_dAngle + std::numbers::pi / 2);
    m_Line.SetLinePoint(m_Base, m_Base + o * L);
    m_Line.Write();
    const double span = GetSpan();
    if (m_dStep > 0 && span > 0) {
        for (int k = 0;; ++k) {
            // Computed from k rather than summed up, so rounding errors do not pile up; the
            // tolerance below keeps a tick that lands just past the end value.
            const double v = m_dStart + k * m_dStep;
            if (v > m_dEnd + 1e-5)
                break;
            const CDPoint p = m_Base + o * ((v - m_dStart) / span * L);
            // A tick is long when its distance from the start value is a whole multiple of
            // m_dMajor. With major 50, value 50 gives q = 1 and a long tick, 30 gives 0.6 and a
            // short one; the small addition lets 0.9999999 count as 1.
            const double q = (v - m_dStart) / m_dMajor;
            const bool major = std::abs(q - std::trunc(q + 1e-5)) < 1e-5;
            m_Line.SetLinePoint(p, p + t * (major ? m_dMajorLength : m_dMinorLength));
            m_Line.Write();
        }
    }
    CString label;
    label.Format(CString(u"%.0f"), m_dStart);
    m_Text.SetText(label + m_strStartSuffix);
    m_Text.SetPosition(m_Base + t * (m_dMajorLength + m_Text.m_dFirstLineOffset));
    m_Text.Write();
    label.Format(CString(u"%.0f"), m_dEnd);
    m_Text.SetText(label + m_strEndSuffix);
    m_Text.SetPosition(m_Base + o * L + t * (m_dMajorLength + m_Text.m_dFirstLineOffset));
    m_Text.Write();
    return 1;
}
