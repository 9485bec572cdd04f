#include "word/WordSikiSlices.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "report/PrnStable.h"

CWordSikiSlices::CWordSikiSlices(CPrnStable& report, arn::CCase& c)
{
    // The results the formula fields show belong to the case; this run
    // only fills the slices again.
    const auto fs = c.m_Fs;
    const auto pr = c.m_Pr;
    double fsN = -9e32, fsQ = -9e32;
    report.CalcReportSliceList(list, driver, fsN, fsQ, &c);
    c.m_Fs = fs;
    c.m_Pr = pr;
    if (const arn::CConditionList* cl = ::GetConditionList())
        list.CalcKaju(*cl, c);
    m_hasN = list.IsKajuExist(0) || list.m_arbitST.IsExistN();
    m_hasQ = list.IsKajuExist(2) || list.m_arbitST.IsExistQ();
}

bool CWordSikiSlices::NeedsLegend(int quake) const
{
    switch (quake) {
    case 0:
        return m_hasN;
    case 1:
        return m_hasN || m_hasQ;
    case 2:
        return m_hasQ;
    default:
        return false;
    }
}
