#include "model/CoreMeasure.h"

void CCoreMeasure::Init()
{
    m_CaseArray.CreateCase();
    ResetModify();
    m_CaseArray.SetActiveID(0);
    if (CCase* active = m_CaseArray.GetActiveCase())
        active->m_bUse = 1;
}

void CCoreMeasure::Load(CArchive& ar, int version, int /*type*/)
{
    Init();
    if (version >= 52)
        m_CaseArray.Load(ar, version);
}

bool CCoreMeasure::IsSame(const CCoreMeasure* other) const
{
    // Lists of different length differ.
    if (m_CaseArray.GetSize() != other->m_CaseArray.GetSize())
        return false;
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (!m_CaseArray.GetAt(i)->IsSame(other->m_CaseArray.GetAt(i)))
            return false;
    return true;
}

bool CCoreMeasure::IsValid() const
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (!m_CaseArray.GetAt(i)->IsValid())
            return false;
    return true;
}

bool CCoreMeasure::IsModify() const
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (m_CaseArray.GetAt(i)->IsModify())
            return true;
    return false;
}

void CCoreMeasure::ResetModify()
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        m_CaseArray.GetAt(i)->ResetModify();
}

void CCoreMeasure::Draw(CPrmAnalyzeArray* points)
{
    CCase* active = m_CaseArray.GetActiveCase();
    if (active == nullptr)
        return;
    active->m_prmSection.flValueKind = active->m_prmCalc.nDuMethod;
    active->Draw(&m_CaseArray.m_drawSet, points);
}

void CCoreMeasure::SetWaterGamma(double gamma)
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        m_CaseArray.GetAt(i)->m_prmCalc.dGammaW = gamma;
}
