// The residential-land Word report (report kind 19): the items the
// residential-land data selects, in their fixed order, on the standard
// template.
#include "report/PrnManager.h"

#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/TakuchiCaseScope.h"

#include <functional>
#include <utility>

void CPrnManager::WordTakuchi()
{
    if (!m_pWord)
        return;
    m_pWord->Open(GetPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
    // A plain case: no ponding print case, no repeated arc.
    m_nWordKind = 0;
    arn::CTaisakukou* works = Taisakukou();
    const arn::CTakuchiData* data = works ? &works->GetTakuchi() : nullptr;
    // As on paper: the method and Kh of the result on every page.
    const CTakuchiCaseScope computed(m_pCase, data);
    const int method = m_nCalcMethod;
    if (m_pCase)
        m_nCalcMethod = m_pCase->m_nCalcType;
    // Without the residential-land data nothing is selected.
    const auto selected = [data](int item) { return data && data->IsPrint(item) == 1; };
    if (selected(1))
        WordKaniReport(0);
    const std::pair<int, std::function<void()>> items[] = {
        {2, [this] { WordKeisanJouken(); }},
        {3, [this] { WordTakuchiResult(); }},
        {4, [this] { WordTakuchiRes(); }},
        {5, [this] { WordInpZahyo(); }},
        {6, [this] { WordInpKajuTiso(); }},
        {7, [this] { WordSliceSum(0); }},
        {8, [this] { WordSliceDetail(); }},
        {9, [this] { WordSliceZahyo(); }},
    };
    for (const auto& [item, section] : items) {
        if (!selected(item))
            continue;
        if (HasPrintItem(5, item)) {
            // The slice summary opens its landscape pages instead.
            if (item == 7)
                m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
            else
                WordSetReturn();
        }
        section();
    }
    m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
    m_nCalcMethod = method;
}

bool CPrnManager::WordTakuchiSlices(arn::CSliceList& list, double& fsN, double& fsQ) const
{
    arn::CTaisakukou* works = Taisakukou();
    if (!m_pCase || !works || !works->GetTakuchi().GetActiveRes(-1))
        return false;
    CPrnStable report;
    WordSliceReport(report);
    return report.CalcTakuchiSlices(list, true, fsN, fsQ) != nullptr;
}
