/*
 * Links the framework's print hooks to a laid report, taking the page to prepare and to draw from
 * the print info.
 */
#include "outside/ui/LayoutPrint.h"

#include "framework/DC.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/printlayout/InsAll3.h"

#include <algorithm>

namespace layoutprint {

void SetPages(const CInsAll3& layout, CPrintInfo* info)
{
    if (!info)
        return;
    // Page numbers are 16-bit, and 0xFFFF stands for a job of unknown length.
    info->SetMaxPage(UINT(std::clamp(layout.GetPageCount(), 0, 0xFFFE)));
}

void PreparePage(CInsAll3& layout, CDC* dc, CPrintInfo* info)
{
    if (!dc || !info || !dc->IsPrinting())
        return;
    DEVMODE* dm = info->m_pPD->GetDevMode();
    layout.SetDrawPaper(dm, info->m_nCurPage);
    // The order matters: the layout first puts the page's paper into the job's device mode, the
    // reset then applies it to the context, and mapping and origins are set last, on the context
    // as reset.
    dc->ResetDCW(dm);
    dc->SetMapMode(MM_TWIPS);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
}

void PrintPage(CInsAll3& layout, CDC* dc, CPrintInfo* info, const FigureHook& figures)
{
    if (!dc || !info)
        return;
    layout.DrawPage(dc, info->m_nCurPage, info->m_nCurPage);
    if (figures)
        figures(layout, *dc, info->m_nCurPage);
    layout.OnPrintEnd(dc);
}

} // namespace layoutprint
