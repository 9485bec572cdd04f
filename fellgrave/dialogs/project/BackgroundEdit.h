#pragma once
// CBackgroundEdit: the background dialog's work on its copy of the map's
// layers, without the window: the list order, deletion, and the placing of
// the chosen image by the mouse: a press and release on a layer without a
// rectangle spans it; a press on a handle (within the tolerance) moves that
// corner or side, a press inside moves the whole image.
#include "map/GeoMapXY.h"

#include <memory>

class CPrmMap;

class CBackgroundEdit
{
public:
    CBackgroundEdit();
    ~CBackgroundEdit();
    CBackgroundEdit(const CBackgroundEdit&) = delete;
    CBackgroundEdit& operator=(const CBackgroundEdit&) = delete;

    CPrmMap& Map() { return *m_map; }
    const CPrmMap& Map() const { return *m_map; }

    // The selected layer is m_nSelect of the map; -1 none.
    void Select(int index);
    int Selected() const;
    // The selected layer goes; the one after it (else before) is selected.
    void Delete();
    // Up is towards the top of the drawing (index 0 is drawn last).
    bool MoveUp();
    bool MoveDown();

    // The mouse on the plan map, in plane coordinates; the tolerance is the
    // size of a few pixels in metres. True when the image changed.
    void Press(CGeoMapXY pt, double toleranceX, double toleranceY);
    bool Drag(CGeoMapXY pt);
    bool Release(CGeoMapXY pt);
    bool IsDragging() const { return m_handle != 0; }

private:
    std::unique_ptr<CPrmMap> m_map;
    int m_handle = 0; // InRectCursor's answer at the press; 0 none
    CGeoMapXY m_last;
};
