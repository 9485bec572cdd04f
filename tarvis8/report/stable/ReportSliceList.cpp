/*
 * Builds the slice list for one table call and keeps every case it touches switched to the
 * report's method until the object is destroyed. Both builders register their cases through Keep
 * before the calculation runs, so the method scopes are in place when the driver works on them.
 * BuildReport fills m_own, while BuildDisplaced points m_list at the list inside m_driver, so a
 * reference from List() must not outlive the object. The free functions derive titles, boundary
 * levels and crack blocks from slice data.
 */
#include "report/stable/ReportSliceList.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "report/PrnStable.h"
#include "outside/vhenkan/VHenkan.h"

#include <algorithm>

namespace slicetables {

CString SlipFaceTitle(const arn::CShape* slip)
{
    if (!slip)
        return CString();
    if (!slip->GetName().IsEmpty())
        return slip->GetName();
    double x, y, r;
    const auto* face = dynamic_cast<const arn::CSpSlideFace*>(slip);
    if (!face || !face->GetOR(x, y, r))
        return CString();
    CString title;
    title.Format(u"中心(%.3f, %.3f) R=%.3f", x, y, r);
    return title;
}

std::vector<double> EdgeBoundaryLevels(const arn::CSlice& edge, bool right, double water)
{
    std::vector<double> levels;
    const int parts = edge.GetTisoCount();
    double above = (right ? edge.GetPointRight(0) : edge.GetPointLeft(0)).y;
    bool passed = false;
    for (int k = 1; k < parts; ++k) {
        const double y = (right ? edge.GetPointRight(k) : edge.GetPointLeft(k)).y;
        // Part points 10, 8, 8, 7, 5 with water at 7 give the levels 8 and 5: the second 8 repeats
        // the one above it, and 7 is the water line.
        if (vhenkan::f8_45(y - above, 0.001) == 0)
            continue;
        above = y;
        // Only the first exact match with the water level is dropped; above has already moved to
        // it, so the next point is compared with the water line.
        if (!passed && y == water) {
            passed = true;
            continue;
        }
        levels.push_back(y);
    }
    return levels;
}

CrackBlock CrackOf(const arn::CSliceList& list, int method, bool byMethod)
{
    CrackBlock block;
    const bool method56 = method == arn::CCase::kJanbu || method == arn::CCase::kShinJanbu;
    if (!list.IsCrack() || (byMethod && !method56))
        return block;
    const int c0 = list.GetCrackSlice(), c1 = list.GetCrackLastSlice();
    // Indices outside the list leave the block at -1, so IsOn() is false and the slices are
    // numbered plainly.
    if (c0 >= 0 && c1 >= c0 && c1 < list.GetSize()) {
        block.c0 = c0;
        block.c1 = c1;
    }
    return block;
}

CReportSliceList::~CReportSliceList()
{
    // This body runs before the members are destroyed, so the centre is back in the case before
    // the scopes in m_kinds are released.
    if (m_centreCase) {
        m_centreCase->m_xo = m_xo;
        m_centreCase->m_yo = m_yo;
    }
}

void CReportSliceList::Keep(CPrnStable& r, arn::CCase* c)
{
    // A second scope on the same case would start from a case that the first one has already
    // switched.
    if (!c || std::find(m_cases.begin(), m_cases.end(), c) != m_cases.end())
        return;
    m_cases.push_back(c);
    m_kinds.push_back(std::make_unique<CCalcKindScope>(*c, r.m_nCalcMethod));
}

bool CReportSliceList::BuildReport(CPrnStable& r, bool residential)
{
    m_list = &m_own;
    arn::CCase* c = r.m_pCase;
    if (!GetConditionList() || !c)
        return false;
    Keep(r, c);
    if (residential
        && (r.m_nCalcMethod == arn::CCase::kTakuchiFellenius || r.m_nCalcMethod == arn::CCase::kTakuchiModified)
        && r.m_pTakuchiData)
        if (const arn::CTakuchiResult* res = r.m_pTakuchiData->GetActiveRes(-1)) {
            m_centreCase = c;
            m_xo = c->m_xo;
            m_yo = c->m_yo;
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
    // The Newmark object's case may be the report's: kept once.
    Keep(r, r.m_pCase);
    Keep(r, &r.m_pNewmark->m_case);
    if (!r.m_pNewmark->MakeSliceDriver(m_driver, m_temp))
        return false;
    m_list = &m_driver.GetSliceList();
    return m_list->GetSize() > 0;
}

} // namespace slicetables
