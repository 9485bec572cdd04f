/*
 * Copies a contour with its points, and draws a list with a one-pixel pen in each contour's
 * colour.
 */
#include "stability/RepContour.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "geometry/ViewInfo.h"

void CRepContour::Copy(const CRepContour* o)
{
    // Copying onto itself would clear the polygon before it is read.
    if (o == this)
        return;
    poly.Init();
    poly.Copy(&o->poly, true);
    colorContour = o->colorContour;
    dLevelValue = o->dLevelValue;
}

void CRepContourArray::Draw(CViewInfo* view) const
{
    CDC* dc = view->_dc;
    if (!dc)
        return;
    for (const auto& c : *this) {
        CPen pen(PS_SOLID, 1, c->colorContour);
        CPen* old = dc->SelectObject(&pen);
        view->PolyLine(&c->poly, c->poly.m_bClose == 1 ? c->colorContour : COLORREF(0x80000000));
        // A selected pen must not be deleted, so the old one returns before the pen goes out of
        // scope.
        dc->SelectObject(old);
    }
}
