/*
 * Sets up a new project from the settings and default files, and passes cursor and redraw requests
 * to the bound view. InitCore resets the core before DefaultSetCore fills it, so the defaults are
 * not wiped again. The view is looked up at each request and may be null.
 */
#include "model/ManageCore.h"

#include "framework/Path.h"
#include "framework/Wnd.h"
#include "model/settings/SystemConfig.h"
#include "model/settings/SystemFiles.h"

namespace {

constexpr UINT kSetCursorMessage = WM_APP + 8;

} // namespace

void CManageCore::InitCore()
{
    m_Core.Init();
    m_Core.m_CoreCommon.AddGrid(m_Data.GetColor(1));
    m_Core.m_CoreMeasure.Init();
    DefaultSetCore();
}

void CManageCore::DefaultSetCore()
{
    // Settings files, the default legend files and the program-wide legends.
    PrepareSystemFiles(m_Data.m_zoning, m_Data.m_legend);

    m_Core.m_CoreHazard.m_DataZoning.Copy(&m_Data.m_zoning);

    CCoreCommon& common = m_Core.m_CoreCommon;
    common.m_PrmMap.m_nZone = m_Data.m_legend.m_nSingle0;
    // Uses the zone number set on the line above.
    m_Core.m_GeoMap.PreCalc(common.m_PrmMap.m_nZone);
    m_Core.m_CoreLiquid.m_DataLegend.Copy(&m_Data.m_legend);

    tagPRINTINFO& print = m_Core.m_PrintInfo;
    print.nScale = SystemConfig::GetScale();
    print.nSheetSize = SystemConfig::GetSheetSize();
    print.nHoukou = SystemConfig::GetHoukou();
    print.bGamen = SystemConfig::GetBackGround();
    for (int i = 0; i < 4; ++i)
        print.bHazard[i] = SystemConfig::GetHazard(i);
    for (int i = 0; i < 2; ++i)
        print.bKaisekiItem[i] = SystemConfig::GetKaiseki(i);

    // The defaults go in before the file is looked for, so they stand when it does not exist.
    m_Data.Default();
    const CString refFile = SystemConfig::GetDefaultDataRef();
    if (PathFileExists(refFile))
        m_Data.LoadRefFile(refFile);
}

void CManageCore::SetCursor(int kind)
{
    if (CWnd* view = GetCurrentView())
        view->SendMessage(kSetCursorMessage, WPARAM(kind), 0);
}

void CManageCore::Invalidate()
{
    if (CWnd* view = GetCurrentView())
        view->InvalidateRect(nullptr, TRUE);
}

BOOL CManageCore::InvalidateRect(const CRect& rect)
{
    CWnd* view = GetCurrentView();
    if (view == nullptr)
        return FALSE;
    view->InvalidateRect(&rect, TRUE);
    return TRUE;
}
