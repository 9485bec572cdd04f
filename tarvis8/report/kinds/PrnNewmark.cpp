#include "report/kinds/PrnNewmark.h"

#include "doc/ARNwinDoc.h"
#include "outside/printlayout/InsAll3.h"
#include "report/CaseMemoLines.h"

namespace {

constexpr int kNewmarkSlots = 200;
// The print set's switch of the slice summary.
constexpr size_t kNewmarkSliceSummary = 7;

} // namespace

CPrnNewmark::CPrnNewmark() { SetUnit(); }

CPrnNewmark::~CPrnNewmark() = default;

void CPrnNewmark::Print()
{
    if (m_pDoc)
        m_pDoc->GetPrnValues().SetSize(kNewmarkSlots);
    PrintCaseName(false, 0);
    m_strTitle = CString(u"ニューマーク法による変位量計算");
    PrintCaseMemo(false);
    casememo::PrintResultLines(*this);
    if (!m_PrintSet.m_item[kNewmarkSliceSummary] || !Layout())
        return;
    CInsAll3* layout = Layout();
    layout->SetSpace(600, 0);
    m_Stable.NewPage(true, 0);
    m_nWidePage1First = layout->m_nPage;
    m_Stable.PrintSliceInfo();
    m_nWidePage1Last = layout->m_nPage;
}
