#pragma once
// The section transform of a case view: the client rectangle in device
// units, the scroll position and the scale (device units per metre) that
// map section points (metres, y upwards) to logical points and back.
#include "framework/Point.h"
#include "outside/arninput/DPoint.h"

class CDC;

namespace arn {

class CConditionList;

class ViewInf
{
public:
    CPoint m_ptLT; // client corners
    CPoint m_ptRB;
    CPoint m_ptScroll; // scroll position
    double m_scale = 10.0; // device units per metre
    CDPoint m_origin {0, 0}; // the section point at the client's top-left
    bool m_bZoomed = false;
    double m_marginRate = 0.075; // of the client on every side
    // Drawing for a printed page: the grid takes its darker colour and
    // texts are scaled by the font multiple (device units per screen pixel).
    bool m_bPrintMode = false;
    int m_fontMultiple = 1;
    int GetFontMultiple() const { return m_fontMultiple; }

    // Fits the section rectangle (metres, top above bottom) into the
    // client with the margin, centred.
    void CalcScale(double left, double top, double right, double bottom);
    // Fits the site's drawing range (CConditionList::GetSiteRange); false
    // when there is none.
    bool CalcScale(const CConditionList& cl);
    // The site grid with the condition list's settings over a range (the
    // site's own in the second form): mode 1 ticks along the left and
    // bottom edges, mode 2 lines across with a frame; the scale numbers
    // at the number pitch. Nothing in mode 0 or with a pitch of 0 or less.
    // Light grey on the screen, dark grey in print mode.
    void DispGrid(CDC* dc, const CConditionList& cl, double xmin, double ymin, double xmax, double ymax) const;
    void DispGrid(CDC* dc, const CConditionList& cl) const;

    CPoint DPtoLP(double x, double y) const;
    CPoint DPtoLP(const CDPoint& p) const { return DPtoLP(p.x, p.y); }
    CDPoint LPtoDP(const CPoint& p) const;
    // A length in metres on the device.
    int LengthToLP(double metres) const;
};

} // namespace arn
