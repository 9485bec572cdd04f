#pragma once
// CGroundAssignEdit: the ground dialog's work on its copy of the mesh
// elements, without the window: a drag over the map spans a rectangle, and
// its release gives every element the rectangle covers the chosen analysis
// point (a left drag) or takes the point away (a right drag). A rectangle
// without width or height, a click, takes the element it lies on.
#include "framework/Types.h"
#include "map/GeoMapXY.h"

#include <memory>
#include <vector>

class CDataZoning;
class CPrmAnapack;
class CPrmElementArray;

class CGroundAssignEdit
{
public:
    CGroundAssignEdit();
    ~CGroundAssignEdit();
    CGroundAssignEdit(const CGroundAssignEdit&) = delete;
    CGroundAssignEdit& operator=(const CGroundAssignEdit&) = delete;

    CPrmElementArray& Elements() { return *m_elements; }
    const CPrmElementArray& Elements() const { return *m_elements; }

    // A drag starts with a press; assign false clears.
    void Press(CGeoMapXY pt, bool assign);
    void Drag(CGeoMapXY pt);
    bool IsDragging() const { return m_dragging; }
    bool IsAssigning() const { return m_assign; }
    // Ends the drag: the covered elements take the point's index (or -1
    // when clearing). The number of elements changed.
    int Release(CGeoMapXY pt, int pointIndex);
    // The slots of the elements covered by the rectangle between a and b.
    std::vector<int> Covered(CGeoMapXY a, CGeoMapXY b) const;
    // Elements that have a point.
    int AssignedCount() const;

    // The fill the elements of a point get on the map: the colour of the
    // grade-3 class of its PL under the quake, white when the class is not
    // in use.
    static COLORREF PointColor(const CDataZoning& legend, const CPrmAnapack& point, int quake);

private:
    std::unique_ptr<CPrmElementArray> m_elements;
    bool m_dragging = false;
    bool m_assign = true;
    CGeoMapXY m_anchor;
    CGeoMapXY m_current;
};
