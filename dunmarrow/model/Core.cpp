/*
 * Carries out whole-document operations by passing each on to the parts the core owns. The design
 * standard and the map zone both come from the common conditions, so these are initialised or
 * copied before the parts that depend on them. The liquefaction calls hand the same common
 * conditions to the analysis-point array.
 */
#include "model/Core.h"

#include "framework/Wnd.h"

void CCore::Init()
{
    m_CoreCommon.Init();
    m_CoreLiquid.Init();
    m_CoreHazard.Init();
    m_CoreMeasure.Init();
    m_GeoMap.Init();
    // Needs the zone that m_CoreCommon.Init has set, and runs after m_GeoMap.Init.
    m_GeoMap.PreCalc(m_CoreCommon.m_PrmMap.m_nZone);
    m_ShowInfo.Init();
    m_PrintInfo.Init();
    m_PrintItem.Init();
    m_EstyManager.Init();
}

void CCore::Copy(const CCore* other)
{
    m_CoreCommon.Copy(&other->m_CoreCommon);
    // GetType reads this core's own quake settings, so it gives the source's standard only because
    // m_CoreCommon was copied just before.
    m_CoreLiquid.Copy(&other->m_CoreLiquid, GetType());
    m_CoreHazard.Copy(&other->m_CoreHazard);
    m_GeoMap.Copy(&other->m_GeoMap);
    m_GeoMap.PreCalc(m_CoreCommon.m_PrmMap.m_nZone);
    m_EstyManager.Copy(&other->m_EstyManager);
}

bool CCore::IsSame(const CCore* other) const
{
    return m_CoreCommon.IsSame(&other->m_CoreCommon) && m_CoreLiquid.IsSame(&other->m_CoreLiquid)
        && m_CoreHazard.IsSame(&other->m_CoreHazard) && m_CoreMeasure.IsSame(&other->m_CoreMeasure)
        && m_GeoMap.IsSame(&other->m_GeoMap) && m_EstyManager.IsSame(&other->m_EstyManager);
}

bool CCore::IsValid() const
{
    return m_CoreCommon.IsValid() && m_CoreLiquid.IsValid() && m_CoreHazard.IsValid() && m_CoreMeasure.IsValid();
}

bool CCore::IsModify() const { return m_CoreCommon.IsModify() || m_CoreHazard.IsModify() || m_CoreMeasure.IsModify(); }

void CCore::ChangeReference()
{
    m_CoreLiquid.m_PrmAnalyzeArray.ChangeReference(GetType());
    ChangeQuake();
}

void CCore::ChangeQuake()
{
    for (int i = 0; i < 4; ++i)
        m_PrintInfo.bLevel[i] = m_CoreCommon.m_PrmQuake.bQuake[i];
}

void CCore::CalcLiquidAll(CData* data, bool updatePlan, bool keepInputs)
{
    m_CoreLiquid.m_PrmAnalyzeArray.CalcLiquidAll(&m_CoreCommon, data, updatePlan, keepInputs);
}

bool CCore::CheckLiquidAll(CData* data, bool updatePlan, CStringArray& names)
{
    return m_CoreLiquid.m_PrmAnalyzeArray.CheckLiquidAll(&m_CoreCommon, data, updatePlan, names);
}

void CCore::SetPrintStr(int index, const CString& text)
{
    if (index < 0)
        return;
    // An index past the end enlarges the array, so slots can be filled in any order; a negative
    // one was dropped above.
    m_PrintStr.SetAtGrow(index, text);
}

void CCore::InvalidateView()
{
    if (m_ShowInfo.pView != nullptr)
        m_ShowInfo.pView->Invalidate(TRUE);
}
