/*
 * Builds, combines and queries pixel regions, leaving the geometry to QRegion. The creating
 * methods and CombineRgn store their result through SetRegion, which also sets m_created. Queries,
 * moves and combinations check that flag first, so a region that was never created is told apart
 * from one that is merely empty. Kind codes come from KindOf.
 */
#include "framework/Rgn.h"

#include <QPolygon>

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // Edges given in reverse are put in order first: (20, 5, 10, 0) makes the same 10 by 5 region
    // as (10, 0, 20, 5).
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    SetRegion(QRegion(r.left, r.top, r.Width(), r.Height()));
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rect)
{
    if (!rect)
        return FALSE;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    SetRegion(QRegion(r.left, r.top, r.Width(), r.Height(), QRegion::Ellipse));
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode)
{
    // Fewer than three points enclose no area; the region keeps what it held before.
    if (!points || count < 3)
        return FALSE;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    // Every mode except WINDING fills by the odd-even rule.
    SetRegion(QRegion(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || !a->m_created)
        return RGN_ERROR;
    // Handled before b is looked at, so b may be null for a copy.
    if (mode == RGN_COPY) {
        SetRegion(a->m_region);
        return KindOf(m_region);
    }
    if (!b || !b->m_created)
        return RGN_ERROR;
    // a or b may be this region itself: QRegion returns a new region, and only then does SetRegion
    // overwrite m_region.
    switch (mode) {
    case RGN_AND:
        SetRegion(a->m_region.intersected(b->m_region));
        break;
    case RGN_OR:
        SetRegion(a->m_region.united(b->m_region));
        break;
    case RGN_XOR:
        SetRegion(a->m_region.xored(b->m_region));
        break;
    case RGN_DIFF:
        SetRegion(a->m_region.subtracted(b->m_region));
        break;
    default:
        return RGN_ERROR;
    }
    return KindOf(m_region);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    if (!m_created)
        return RGN_ERROR;
    m_region.translate(dx, dy);
    return KindOf(m_region);
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_created && m_region.contains(QPoint(x, y)) ? TRUE : FALSE; }

int CRgn::GetRgnBox(CRect* rect) const
{
    if (!m_created)
        return RGN_ERROR;
    if (rect) {
        // QRect::right() is the last column inside, so the exclusive edge is computed as left plus
        // width: columns 10 to 19 give left 10 and right 20.
        const QRect b = m_region.boundingRect();
        *rect = b.isEmpty() ? CRect() : CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    }
    return KindOf(m_region);
}

BOOL CRgn::DeleteObject()
{
    m_region = QRegion();
    return CGdiObject::DeleteObject();
}

void CRgn::SetRegion(const QRegion& region)
{
    m_region = region;
    m_created = true;
}

int CRgn::KindOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    // An L shape takes two rectangles, so it counts as COMPLEXREGION.
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
