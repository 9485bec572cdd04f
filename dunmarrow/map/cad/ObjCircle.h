#pragma once
// CObjCircle and CObjArc: a circle (solid, dashed or filled) and an arc
// between two angles, counter-clockwise. Angles are radians here and
// degrees in the file.
#include "geometry/DPoint.h"
#include "map/cad/ObjCommon.h"

#include <numbers>

class CObjCircle : public CObjCommon
{
public:
    CObjCircle() { m_nKind = CAD_CIRCLE; }

    void SetCircle(double x, double y, double r)
    {
        m_Center = CDPoint(x, y);
        m_dRadius = r;
    }
    void SetPaint(bool filled) { m_bPaint = filled; }
    void SetPaintColor(COLORREF colour);
    void SetPaintColorNo(int no) { m_nPaintColorNo = no; }
    COLORREF GetPaintColor() const { return m_crPaintColor; }
    int GetPaintColorNo() const { return ColorNoFor(m_crPaintColor, m_nPaintColorNo); }
    bool IsPredefinedPaintColor() const { return FindPredefinedColor(m_crPaintColor) != -1; }
    // The outline definition of a filled circle: two half arcs.
    int WriteOutline();
    int Write() override;

    CDPoint m_Center {0, 0};
    double m_dRadius = 0;
    int m_nDashCount = 0;
    bool m_bPaint = false;
    int m_nPaintColorNo = 1;
    COLORREF m_crPaintColor = 0;

protected:
    int WriteArc(double startDeg, double endDeg);
};

class CObjArc : public CObjCircle
{
public:
    CObjArc() { m_nKind = CAD_ARC; }

    void SetAngles(double start, double end)
    {
        m_dStart = start;
        m_dEnd = end;
    }
    double GetSpan() const { return m_dEnd > m_dStart ? m_dEnd - m_dStart : m_dStart - m_dEnd; }
    // Nothing when the two angles are the same direction (0 to 2π too).
    int Write() override;

    double m_dStart = 0;
    double m_dEnd = 2 * std::numbers::pi;
};
