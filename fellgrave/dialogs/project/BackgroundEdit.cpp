/*
 * Edits the layer list and the rectangle of the selected image on a map of its own. The selection
 * lives in the map's m_nSelect, the running drag in m_handle and m_last. A drag goes through
 * Press, which picks the handle, any number of Drag calls, and Release, which applies the last
 * point and puts the corners in order.
 */
#include "dialogs/project/BackgroundEdit.h"

#include "map/GeoMapImage.h"
#include "map/PrmMap.h"

#include <algorithm>

namespace {

// The image's placed layer when the mouse may move it.
CGeoMapImage* PlacedImage(CPrmMap& map)
{
    CGeoMapImage* layer = map.GetSelImage();
    return layer && layer->m_nType == CGeoMapImage::typeImage ? layer : nullptr;
}

// Corner 1 the north-west (largest X, smallest Y), corner 2 the south-east.
void NormalizeCorners(CGeoMapImage& layer)
{
    CGeoMapXY& a = layer.m_Corner1;
    CGeoMapXY& b = layer.m_Corner2;
    const double x1 = std::max(a.m_dX, b.m_dX), x2 = std::min(a.m_dX, b.m_dX);
    const double y1 = std::min(a.m_dY, b.m_dY), y2 = std::max(a.m_dY, b.m_dY);
    a.SetXY(x1, y1);
    b.SetXY(x2, y2);
}

} // namespace

CBackgroundEdit::CBackgroundEdit()
    : m_map(std::make_unique<CPrmMap>())
{
}

// Defined here, where CPrmMap can be complete, as unique_ptr needs to delete it.
CBackgroundEdit::~CBackgroundEdit() = default;

// An index out of range selects nothing, and a running drag is dropped because its handle belonged
// to the former layer.
void CBackgroundEdit::Select(int index)
{
    m_map->m_nSelect = index >= 0 && index < m_map->GetSize() ? index : -1;
    m_handle = 0;
}

// Checked again because Map() lets callers change the list without going through Select.
int CBackgroundEdit::Selected() const
{
    const int i = m_map->m_nSelect;
    return i >= 0 && i < m_map->GetSize() ? i : -1;
}

void CBackgroundEdit::Delete()
{
    const int i = Selected();
    if (i < 0)
        return;
    m_map->RemoveAt(i);
    // Deleting index 2 of 3 selects 1; deleting the only layer gives -1, no selection.
    Select(std::min(i, m_map->GetSize() - 1));
}

bool CBackgroundEdit::MoveUp()
{
    const int i = Selected();
    if (i <= 0)
        return false;
    m_map->MovePrev(i, 1);
    // The selection follows the moved layer to its new index.
    Select(i - 1);
    return true;
}

bool CBackgroundEdit::MoveDown()
{
    const int i = Selected();
    if (i < 0 || i + 1 >= m_map->GetSize())
        return false;
    m_map->MoveNext(i, 1);
    Select(i + 1);
    return true;
}

void CBackgroundEdit::Press(CGeoMapXY pt, double toleranceX, double toleranceY)
{
    m_handle = 0;
    CGeoMapImage* layer = PlacedImage(*m_map);
    if (!layer || !pt.IsValid())
        return;
    m_handle = layer->InRectCursor(pt, toleranceX, toleranceY);
    if (m_handle == 1) {
        // No rectangle yet: the drag spans it from the press.
        layer->m_Corner1 = pt;
        layer->m_Corner2 = pt;
        // Handle 8 drags corner 2, so corner 1 stays at the press point.
        m_handle = 8;
    }
    m_last = pt;
}

bool CBackgroundEdit::Drag(CGeoMapXY pt)
{
    CGeoMapImage* layer = PlacedImage(*m_map);
    if (!layer || m_handle == 0 || !pt.IsValid())
        return false;
    CGeoMapXY& a = layer->m_Corner1;
    CGeoMapXY& b = layer->m_Corner2;
    switch (m_handle) {
    case 2: {
        // The step is relative to the previous point, which is why m_last is renewed after each
        // drag.
        const CGeoMapXY d = pt - m_last;
        a = a + d;
        b = b + d;
        break;
    }
    // X grows to the north and Y to the east: 3 to 6 move the north, south, west and east sides, 7
    // to 10 the NW, SE, NE and SW corners.
    case 3:
        a.m_dX = pt.m_dX;
        break;
    case 4:
        b.m_dX = pt.m_dX;
        break;
    case 5:
        a.m_dY = pt.m_dY;
        break;
    case 6:
        b.m_dY = pt.m_dY;
        break;
    case 7:
        a = pt;
        break;
    case 8:
        b = pt;
        break;
    case 9:
        a.m_dX = pt.m_dX;
        b.m_dY = pt.m_dY;
        break;
    case 10:
        b.m_dX = pt.m_dX;
        a.m_dY = pt.m_dY;
        break;
    default:
        return false;
    }
    m_last = pt;
    return true;
}

bool CBackgroundEdit::Release(CGeoMapXY pt)
{
    const bool changed = Drag(pt);
    CGeoMapImage* layer = PlacedImage(*m_map);
    // Ordered only now: corners may cross during a drag, and swapping them midway would leave
    // m_handle on the opposite one.
    if (layer && m_handle != 0)
        NormalizeCorners(*layer);
    const bool was = m_handle != 0;
    m_handle = 0;
    // True for a finished drag even if the last point was invalid.
    return changed || was;
}
