#pragma once
// CPrmZoning: the zoning polygons (landform areas) of the hazard map, onto
// which the micro-landform and grade classes are painted.
#include "map/GeoMapXYPolyArray.h"

class CArchive;

class CPrmZoning
{
public:
    bool m_bModify = false;
    CGeoMapXYPolyArray m_Polys;

    CPrmZoning() = default;
    CPrmZoning(const CPrmZoning&) = delete;
    CPrmZoning& operator=(const CPrmZoning&) = delete;

    void Init() { m_Polys.Init(); }
    void Store(CArchive& ar, int version) const { m_Polys.Store(ar, version); }
    void Load(CArchive& ar, int version) { m_Polys.Load(ar, version); }
    void Copy(const CPrmZoning* other) { m_Polys.Copy(&other->m_Polys, true); }
    bool IsSame(const CPrmZoning* other) const { return m_Polys.IsSame(&other->m_Polys, true); }
    bool IsValid() const { return true; }
    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified) { m_bModify = modified; }
    // Of the polygons holding the point, the one with the highest index; -1 none.
    int GetInnerXY(const CGeoMapXY* pt) const
    {
        for (int i = m_Polys.GetSize() - 1; i >= 0; --i)
            if (m_Polys.GetAt(i)->IsInnerXY(pt))
                return i;
        return -1;
    }
};
