#include "map/PrmElement.h"

#include "framework/Archive.h"

void CPrmElement::Init()
{
    m_nCellNo = -1;
    m_dX1 = m_dX2 = m_dY1 = m_dY2 = BLANK_DOUBLE;
    m_nAnalyzeID = -1;
}

void CPrmElement::Store(CArchive& ar, int) const
{
    ar << int32_t(m_nCellNo) << m_dX1 << m_dY1 << m_dX2 << m_dY2 << int32_t(m_nAnalyzeID);
}

void CPrmElement::Load(CArchive& ar, int)
{
    int32_t cell = 0, id = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ar >> cell >> x1 >> y1 >> x2 >> y2 >> id;
    m_nCellNo = cell;
    m_dX1 = x1;
    m_dY1 = y1;
    m_dX2 = x2;
    m_dY2 = y2;
    m_nAnalyzeID = id;
}

void CPrmElement::Copy(const CPrmElement* other)
{
    m_nCellNo = other->m_nCellNo;
    m_dX1 = other->m_dX1;
    m_dX2 = other->m_dX2;
    m_dY1 = other->m_dY1;
    m_dY2 = other->m_dY2;
    m_nAnalyzeID = other->m_nAnalyzeID;
}

bool CPrmElement::IsSame(const CPrmElement* other) const
{
    return m_nCellNo == other->m_nCellNo && m_dX1 == other->m_dX1 && m_dX2 == other->m_dX2 && m_dY1 == other->m_dY1
        && m_dY2 == other->m_dY2 && m_nAnalyzeID == other->m_nAnalyzeID;
}

bool CPrmElement::IsValid() const
{
    return m_nCellNo != -1 && IsValidValue(m_dX1) && IsValidValue(m_dX2) && IsValidValue(m_dY1) && IsValidValue(m_dY2);
}
