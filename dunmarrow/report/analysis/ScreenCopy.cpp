// The screen hard copy: one page for each map view the user ticked, laid
// on the form of the chosen paper; the figure step draws the maps into the
// frames named after them.
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

void CCore::PrintGamen(CData*)
{
    m_PrintStr.SetSize(10);
    SetPrintStr(0, CString());
    if (m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    layout.SetSpace(0, 0);
    const tagPRINTINFO& info = m_PrintInfo;
    const bool a4 = info.nSheetSize == 1;
    const bool landscape = info.nHoukou == 1;
    const CString form(
        a4 ? (landscape ? "Gamen_Y.gfm" : "Gamen_T.gfm") : (landscape ? "Gamen2_Y.gfm" : "Gamen2_T.gfm"));
    const CString level = m_ShowInfo.GetQuakeLevelStr(GetType(), true);
    const CDataZoning& zoning = *m_CoreHazard.m_pDataZoning;
    auto layMap = [&](int on, const CString& title, const char* block) {
        if (on == 0)
            return;
        SetPrintStr(0, title);
        layout.SetPage(form, 1, CString(block));
    };
    layMap(info.bGamen, CString(), "0");
    layMap(info.bPLMap, m_CoreLiquid.m_pDataLegend->m_Info.strMapTitle + level, "5");
    layMap(info.bHazard[0], zoning.GetZoningInfo(0).strMapTitle, "1");
    layMap(info.bHazard[1], zoning.GetZoningInfo(1).strMapTitle, "2");
    layMap(info.bHazard[2], zoning.GetZoningInfo(2).strMapTitle, "3");
    layMap(info.bHazard[3], zoning.GetZoningInfo(3).strMapTitle + level, "4");
}
