// The figures that a laid page asks for by the names of its frames.
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "model/ManageCore.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"

#include <vector>

void CManageCore::DrawPageFigures(CInsAll3& layout, CDC& pageDC)
{
    CCase* active = m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (!active || !layout.m_pCurPage)
        return;
    // A copy: the figures never change the page's list under the loop.
    const std::vector<CLayoutItem> items = layout.m_pCurPage->m_items;
    for (const CLayoutItem& item : items) {
        if (item.kind != int(FormItemKind::Frame))
            continue;
        CDC* figureDC = layout.GetGraphDC(&pageDC);
        active->DrawFigure(CCaseFigure::FromFrameName(item.name), figureDC, item.rect,
            m_Core.m_CoreMeasure.GetDrawSetMeasure(), &m_Core.m_CoreLiquid.m_PrmAnalyzeArray, GetDataRef());
        layout.DeleteGraphDC();
    }
}
