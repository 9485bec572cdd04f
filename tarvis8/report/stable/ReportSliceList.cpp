#include "report/stable/ReportSliceList.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "report/PrnStable.h"

namespace slicetables {

CrackBlock CrackOf(const arn::CSliceList& list, int method, bool byMethod)
{
    CrackBlock block;
    const bool method56 = method == arn::CCase::kJanbu || method == arn::CCase::kShinJanbu;
    if (!list.IsCrack() || (byMethod && !method56))
        return block;
    const int c0 = list.GetCrackSlice(), c1 = list.GetCrackLastSlice();
    if (c0 >= 0 && c1 >= c0 && c1 < list.GetSize()) {
        block.c0 = c0;
        block.c1 = c1;
    }
    return block;
}

CReportSliceList::~CReportSliceList()
{
    for (const Kept& k : m_kept) {
        k.c->m_Fs = k.fs;
        k.c->m_Pr = k.pr;
        k.c->m_xo = k.xo;
        k.c->m_yo = k.yo;
        k.c->m_nCalcType = k.method;
    }
}

void CReportSliceList::Keep(arn::CCase* c)
{
    if (!c)
        return;
    for (const Kept& k : m_kept)
        if (k.c == c)
            return;
    m_kept.push_back({c, c->m_Fs, c->m_Pr, c->m_xo, c->m_yo, c->m_nCalcType});
}

bool CReportSliceList::BuildReport(CPrnStable& r, bool residential)
{
    m_list = &m_own;
    arn::CCase* c = r.m_pCase;
    if (!GetConditionList() || !c)
        return false;
    Keep(c);
    if (residential
        && (r.m_nCalcMethod == arn::CCase::kTakuchiFellenius || r.m_nCalcMethod == arn::CCase::kTakuchiModified)
        && r.m_pTakuchiData)
        if (const arn::CTakuchiResult* res = r.m_pTakuchiData->GetActiveRes(-1)) {
            c->m_xo = res->XO;
            c->m_yo = res->YO;
        }
    double fs = -9e32, fsq = -9e32;
    r.CalcReportSliceList(m_own, m_driver, fs, fsq);
    return true;
}

bool CReportSliceList::BuildDisplaced(CPrnStable& r)
{
    m_list = &m_own;
    if (!r.m_pNewmark)
        return false;
    if (r.m_pCase) {
        Keep(r.m_pCase);
        r.m_pCase->m_nCalcType = r.m_nCalcMethod;
    }
    // The Newmark object's case may be the report's: kept once.
    Keep(&r.m_pNewmark->m_case);
    if (!r.m_pNewmark->MakeSliceDriver(m_driver, m_temp))
        return false;
    m_list = &m_driver.GetSliceList();
    return m_list->GetSize() > 0;
}

} // namespace slicetables
