#pragma once
// PenScope: selects a pen into a device context for the life of the object
// and restores the one selected before.
#include "framework/DC.h"
#include "framework/GdiObject.h"

class PenScope
{
public:
    PenScope(CDC* dc, int style, int width, COLORREF colour)
        : m_dc(dc)
        , m_pen(style, width, colour)
    {
        m_old = dc->SelectObject(&m_pen);
    }
    ~PenScope() { m_dc->SelectObject(m_old); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    CDC* m_dc;
    CPen m_pen;
    CPen* m_old;
};

// BrushScope: the same for a brush.
class BrushScope
{
public:
    BrushScope(CDC* dc, COLORREF colour)
        : m_dc(dc)
        , m_brush(colour)
    {
        m_old = dc->SelectObject(&m_brush);
    }
    ~BrushScope() { m_dc->SelectObject(m_old); }
    BrushScope(const BrushScope&) = delete;
    BrushScope& operator=(const BrushScope&) = delete;

private:
    CDC* m_dc;
    CBrush m_brush;
    CBrush* m_old;
};
