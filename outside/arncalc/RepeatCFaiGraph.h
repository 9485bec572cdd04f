#pragma once
// The C-φ graph of a repeated-arc back-calculation: every circle of the arc
// case's result gives the line of the strengths (tanφ, C) that hold it at
// the assumed safety factor, from C0 at φ = 0 to tanφ0 at C = 0. The frame
// is scaled to the largest tanφ0 and C0 of the results; the circle the
// result list selects is drawn bold.
#include "framework/Rect.h"

class CDC;

namespace arn {

class CArcCase;

class CRepeatCFaiGraph
{
public:
    void SetClientArea(CDC* dc, const CRect& frame, double tanMax, double cMax);
    void PaintFrame(CDC* dc) const;
    void PaintData(CDC* dc, const CArcCase* arcCase) const;

    // The device point of (tanφ, C).
    CPoint ToDevice(double tanPhi, double c) const;

private:
    CRect m_frame;
    double m_tanMax = 1, m_cMax = 1;
    double m_left = 0, m_right = 1, m_top = 0, m_bottom = 1;
};

} // namespace arn
