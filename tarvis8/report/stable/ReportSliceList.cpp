#include "report/stable/ReportSliceList.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "report/PrnStable.h"

namespace slicetables {

CrackBlock CrackOf(const arn::CSliceList& list, int method, bool byMethod)
{
    CrackBlock block;
    const bool method56 = method == arn::CCase::kJanbu || method == arn::CCase::kShinJanbu;
    if (!list.m_crack.exists || (byMethod && !method56))
        return block;
    if (list.m_crack.c0 >= 0 && list.m_crack.c1 >= list.m_crack.c0 && list.m_crack.c1 < list.GetSize()) {
        block.c0 = list.m_crack.c0;
        block.c1 = list.m_crack.c1;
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
    }
}

void CReportSliceList::Keep(arn::CCase* c)
{
    if (!c)
        return;
    for (const Kept& k : m_kept)
        if (k.c == c)
            return;
    m_kept.push_back({c, c->m_Fs, c->m_Pr, c->m_xo, c->m_yo});
}

bool CReportSliceList::BuildReport(CPrnStable& r, bool residential)
{
    const arn::CConditionList* cl = GetConditionList();
    arn::CCase* c = r.m_pCase;
    m_list = &m_own;
    if (!cl || !c)
        return false;
    Keep(c);
    c->m_nCalcType = r.m_nCalcMethod;
    if (residential && c->IsTakuchiSiki() && r.m_pTakuchiData)
        if (const arn::CTakuchiResult* res = r.m_pTakuchiData->GetActiveRes(-1)) {
            c->m_xo = res->XO;
            c->m_yo = res->YO;
        }
    m_driver.SetDataPtr(c, cl);
    if (!m_driver.CreateCalc(*c))
        return true;
    double fs = -9e32, fsq = -9e32;
    if (r.IsTansuiPrintCase() && r.m_pTansuiData) {
        r.m_pTansuiData->CreatePeculiarData(r.m_bTansuiDown, m_own, &c->m_tansuiLevels, *c, *cl);
        m_driver.KeisanFsOnList(fs, fsq, m_own);
    } else {
        // The calculation builds the list it completes.
        m_driver.KeisanFs(fs, fsq, &m_own);
    }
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
    Keep(&r.m_pNewmark->m_case);
    if (!r.m_pNewmark->MakeSliceDriver(m_driver, m_temp))
        return false;
    m_list = &m_driver.GetSliceList();
    return m_list->GetSize() > 0;
}

} // namespace slicetables
