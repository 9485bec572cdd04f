/*
 * Sets one result of a case aside on construction and puts it back on request. Both directions
 * share a helper that swaps meshes and copies the rest, so the case keeps its inputs while a new
 * result's meshes take the old ones' place. Destroying the keeper without Restore leaves the case
 * as the calculation made it.
 */
#include "model/CaseCalcKeep.h"

#include "model/Case.h"

namespace {

// The calculated state of a result: its meshes traded, its inputs and
// pointers copied.
void TradeRun(CPrmResult& from, CPrmResult& to)
{
    for (int s = 0; s < 2; ++s)
        to.meshResult[s].Swap(from.meshResult[s]);
    to.prmGrid.Copy(&from.prmGrid);
    to.prmLoad.Copy(&from.prmLoad);
    to.prmSection.Copy(&from.prmSection);
    to.prmCalc.Copy(&from.prmCalc);
    to.prmArc.Copy(&from.prmArc);
    to.tikei.Copy(&from.tikei);
    to.rounding.Copy(&from.rounding);
    to.pBaseTikei = from.pBaseTikei;
    to.SetPointSlide(from.pPointSlide, from.pLineSlide);
    to.SetModify(from.IsModify());
}

} // namespace

// Any set but 1 counts as 0, so 2 selects the first result.
CCaseCalcKeep::CCaseCalcKeep(CCase& c, int set)
    : m_case(c)
    , m_set(set == 1 ? 1 : 0)
    , m_result(std::make_unique<CPrmResult>())
    , m_blocks(std::make_unique<CSpBlockArray>())
{
    CPrmResult& r = m_case.m_prmResult[m_set];
    TradeRun(r, *m_result);
    // The shown circle went with the meshes.
    r.SetPointSlide(nullptr, nullptr);
    m_blocks->Copy(&m_case.m_spBlock[m_set]);
    const tagCALCPATTERN* pattern = m_case.m_prmCalc.GetPatternLiquid(0);
    m_required[0] = pattern->dFs[0];
    m_required[1] = pattern->dFs[1];
}

// Defaulted here because unique_ptr needs the complete types to delete them.
CCaseCalcKeep::~CCaseCalcKeep() = default;

void CCaseCalcKeep::Restore()
{
    // A second trade would swap the restored meshes out again.
    if (m_restored)
        return;
    m_restored = true;
    CPrmResult& r = m_case.m_prmResult[m_set];
    r.InitBeforeCalc();
    TradeRun(*m_result, r);
    m_result->InitBeforeCalc();
    m_case.m_spBlock[m_set].Copy(m_blocks.get());
    tagCALCPATTERN* pattern = m_case.m_prmCalc.GetPatternLiquid(0);
    pattern->dFs[0] = m_required[0];
    pattern->dFs[1] = m_required[1];
}
