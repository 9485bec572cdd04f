/*
 * Passes the life cycle calls on to the analysis points and the PL legend, with the points stored
 * and loaded before the legend.
 */
#include "model/CoreLiquid.h"

void CCoreLiquid::Init()
{
    m_PrmAnalyzeArray.Init();
    m_DataLegend.DefaultPL();
    SetPrmPtr();
}

void CCoreLiquid::Store(CArchive& ar, int version) const
{
    m_PrmAnalyzeArray.Store(ar, version);
    m_DataLegend.Store(ar, version);
}

// The type concerns the points only; the legend is read the same way for each standard.
void CCoreLiquid::Load(CArchive& ar, int version, int type)
{
    m_PrmAnalyzeArray.Load(ar, version, type);
    m_DataLegend.Load(ar, version);
}

void CCoreLiquid::Copy(const CCoreLiquid* other, int type)
{
    m_PrmAnalyzeArray.Copy(other->m_PrmAnalyzeArray, type, true);
    m_DataLegend.Copy(&other->m_DataLegend);
}

bool CCoreLiquid::IsSame(const CCoreLiquid* other) const
{
    return m_PrmAnalyzeArray.IsSame(other->m_PrmAnalyzeArray, true) && m_DataLegend.IsSame(&other->m_DataLegend);
}

// The shortcuts must point into this very object, which is why the class cannot be copied by
// construction or assignment.
void CCoreLiquid::SetPrmPtr()
{
    m_pPrmAnalyzeArray = &m_PrmAnalyzeArray;
    m_pDataLegend = &m_DataLegend;
}
