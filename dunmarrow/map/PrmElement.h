#pragma once
// CPrmElement: one valid cell of the hazard mesh, with the analysis point
// whose ground model applies to it.
#include "map/GeoMapXY.h"

class CArchive;

class CPrmElement
{
public:
    bool m_bModify = false;
    int m_nCellNo = -1; // row by row from the north-west cell
    double m_dX1 = BLANK_DOUBLE; // north
    double m_dX2 = BLANK_DOUBLE; // south
    double m_dY1 = BLANK_DOUBLE; // west
    double m_dY2 = BLANK_DOUBLE; // east
    int m_nAnalyzeID = -1;

    void Init();
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmElement* other);
    bool IsSame(const CPrmElement* other) const;
    bool IsValid() const;
    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified) { m_bModify = modified; }
    CGeoMapXY GetCenterXY() const { return CGeoMapXY((m_dX1 + m_dX2) / 2, (m_dY1 + m_dY2) / 2); }
    // The edges belong to the cell.
    bool InRectXY(CGeoMapXY pt) const
    {
        return m_dX2 <= pt.m_dX && pt.m_dX <= m_dX1 && m_dY1 <= pt.m_dY && pt.m_dY <= m_dY2;
    }
};
