#pragma once
// CArcWindow: the x range well inside the first arc of a line that no
// segment before the arc reaches. There the line's segment at x is the
// arc's, so the line's height and inclination are the arc's own, found
// without seeking the segment; elsewhere, and on a line without such an
// arc, the line answers. The line must outlive the window and stay as it was.
#include "geometry/CompoundLine.h"

#include <cmath>

class CArcWindow
{
public:
    explicit CArcWindow(const CCompoundLine& line);

    // GetY(x, false) of the line. Inline: every profile of a slip circle
    // asks for its height.
    double Lower(double x) const { return Inside(x) ? ArcLower(x) : m_line.GetY(x, false); }
    // GetAngle(x, upper) of the line. Inline: every slice asks for its base's inclination.
    double Angle(double x, bool upper) const
    {
        if (!Inside(x))
            return m_line.GetAngle(x, upper);
        return m_arc->AngleAt(x, upper ? m_arc->GetY(x, true) : ArcLower(x));
    }

private:
    bool Inside(double x) const { return m_arc && x > m_lo && x < m_hi; }
    // The arc's GetY(x, false).
    double ArcLower(double x) const
    {
        if (m_plain) {
            // The arc's own steps with what is the same for every x taken
            // once: C x + E is E, C being zero and E not, for an x in range.
            const double c = m_A * x * x + m_D * x + m_F;
            double d = m_bb - m_4B * c;
            if (IsZero(d, 1e-13))
                d = 0;
            if (d >= 0) {
                const double root = std::sqrt(d);
                if (m_second) {
                    const double y2 = (m_minusB - root) / m_2B;
                    if (y2 > BLANK_DOUBLE)
                        return y2;
                } else {
                    const double y1 = (m_minusB + root) / m_2B;
                    if (IsValidValue(y1))
                        return y1;
                }
            }
        }
        return m_arc->GetY(x, false);
    }

    const CCompoundLine& m_line;
    const CQuadCurve* m_arc = nullptr;
    double m_lo = 0, m_hi = 0;
    // Whether the arc's height takes the steps above: B positive, C zero
    // and E not; then its coefficients and the numbers made of them alone.
    bool m_plain = false;
    // Whether the height at false is the second root, as the arc's branch picks it.
    bool m_second = false;
    double m_A = 0, m_D = 0, m_F = 0;
    double m_bb = 0, m_minusB = 0, m_4B = 0, m_2B = 0;
};
