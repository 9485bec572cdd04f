/*
 * Keeps an owned list of polylines, copying, storing and comparing them through the polyline's own
 * methods.
 */
#include "geometry/DPolyMArray.h"

#include "framework/Archive.h"

void CDPolyMArray::RemoveAll(bool /*del*/) { m_aPoly.RemoveAll(true); }

CDPolyM* CDPolyMArray::AddNew(const CDPolyM* src)
{
    CDPolyM* p = AddNew();
    p->Copy(src, true);
    return p;
}

void CDPolyMArray::AddCopies(const CDPolyMArray* src)
{
    // Fixed before the loop, so adding an array to itself ends.
    const int n = src->GetSize();
    for (int i = 0; i < n; ++i)
        AddNew(src->GetAt(i));
}

void CDPolyMArray::Store(CArchive& ar) const
{
    ar << int32_t(GetSize());
    for (const auto& p : m_aPoly)
        p->Store(ar);
}

void CDPolyMArray::Load(CArchive& ar)
{
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i)
        AddNew()->Load(ar);
}

void CDPolyMArray::Copy(const CDPolyMArray* src)
{
    // RemoveAll would otherwise empty the source.
    if (src == this)
        return;
    RemoveAll(true);
    AddCopies(src);
}

bool CDPolyMArray::IsSame(const CDPolyMArray* other) const
{
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i), true))
            return false;
    return true;
}

bool CDPolyMArray::IsExistSamePolygon(const CDPolyM* poly) const
{
    for (const auto& p : m_aPoly)
        if (p->IsSamePolygon(poly))
            return true;
    return false;
}

void CDPolyMArray::DeleteSamePoly()
{
    // Running from the end means a removal shifts only polygons already checked, and the earliest
    // of equal ones survives. The break is needed because slot i no longer holds the polygon
    // compared.
    for (int i = GetSize() - 1; i >= 1; --i) {
        for (int j = i - 1; j >= 0; --j) {
            if (GetAt(i)->IsSamePolygon(GetAt(j))) {
                RemoveAt(i);
                break;
            }
        }
    }
}
