/*
 * Gives commands a thin layer over the state of a case, and holds the work that spans several
 * cases or polygons. Most functions pass straight on to the case; the naming functions search a
 * list of cases, and the reorder function moves per-polygon flags of an arc case.
 */
#include "frame/CaseState.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Case.h"

#include <algorithm>

namespace casestate {

void SetActive(arn::CCase& c, int kind, int index, bool exclusive) { c.SetActive(kind, index, exclusive); }

void SetInActive(arn::CCase& c, int kind, int index) { c.SetInActive(kind, index); }

bool IsActive(const arn::CCase& c, int kind, int index) { return c.IsActive(kind, index); }

void SetVisible(arn::CCase& c, bool on, int kind, int index)
{
    if (index < 0)
        c.SetVisible(kind, on);
    else
        c.SetVisible(kind, index, on);
}

void ResetStatusFlags(arn::CCase& c) { c.ResetStatusFlags(); }

void RemoveShapeIndex(arn::CCase& c, int kind, int index) { c.RemoveShapeIndex(kind, index); }

int GetActiveKajuCount(const arn::CCase& c) { return int(c.GetActiveKaju().size()); }

arn::CCase* CaseNameToPtr(const CCasePtrArray& cases, const CString& name)
{
    for (arn::CCase* c : cases)
        if (c && c->GetCaseName() == name)
            return c;
    return nullptr;
}

CString GetCorrectCaseName(const CCasePtrArray& cases, const CString& name)
{
    if (!CaseNameToPtr(cases, name))
        return name;
    // Ends because the list is finite. With "A" and "A(2)" taken the result is "A(3)"; a taken
    // "A(2)" given as the name becomes "A(2)(2)".
    for (int n = 2;; ++n) {
        CString candidate;
        candidate.Format(u"%s(%d)", name, n);
        if (!CaseNameToPtr(cases, candidate))
            return candidate;
    }
}

// polyProps comes by value because the sort rearranges it together with the flags.
void ReorderArcStratumFlags(arn::CArcCase& arc, std::vector<int> polyProps, const std::vector<unsigned>& newOrder)
{
    const int n = int(polyProps.size());
    bool anySet = false;
    for (int k = 0; k < n && !anySet; ++k)
        anySet = arc.IsActive(2, k) || arc.GetGyaku(k) != 0;
    if (!anySet)
        return;
    auto valid = [&](int prop) { return prop >= 0 && size_t(prop) < newOrder.size(); };
    for (int k = 0; k + 1 < n; ++k)
        for (int j = k + 1; j < n; ++j) {
            if (!valid(polyProps[size_t(k)]) || !valid(polyProps[size_t(j)]))
                continue;
            // Exchange sort by new position. With polyProps {0, 1} and newOrder {1, 0}, polygon 1
            // has place 0 and polygon 0 has place 1, so their flags are exchanged.
            if (newOrder[size_t(polyProps[size_t(j)])] >= newOrder[size_t(polyProps[size_t(k)])])
                continue;
            const bool activeK = arc.IsActive(2, k), activeJ = arc.IsActive(2, j);
            arc.SetActive(2, k, activeJ);
            arc.SetActive(2, j, activeK);
            const int gyakuK = arc.GetGyaku(k), gyakuJ = arc.GetGyaku(j);
            arc.SetGyaku(k, gyakuJ);
            arc.SetGyaku(j, gyakuK);
            // The properties must move with the flags; otherwise later comparisons would judge a
            // flag by the polygon it has already left.
            std::swap(polyProps[size_t(k)], polyProps[size_t(j)]);
        }
}

} // namespace casestate
