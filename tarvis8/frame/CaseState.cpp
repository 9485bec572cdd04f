#include "frame/CaseState.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Case.h"

#include <algorithm>

namespace casestate {

namespace {
constexpr int kLoad = 4;
} // namespace

void SetActive(arn::CCase& c, int kind, int index, bool exclusive)
{
    if (kind == kLoad) {
        std::vector<int> loads = exclusive ? std::vector<int>() : c.GetActiveKaju();
        if (index >= 0 && std::find(loads.begin(), loads.end(), index) == loads.end())
            loads.push_back(index);
        std::sort(loads.begin(), loads.end());
        c.SetActiveKaju(loads);
        return;
    }
    c.SetActive(kind, index);
}

void SetInActive(arn::CCase& c, int kind, int index)
{
    if (kind == kLoad) {
        std::vector<int> loads = c.GetActiveKaju();
        std::erase(loads, index);
        c.SetActiveKaju(loads);
    } else if (c.GetActive(kind) == index) {
        c.SetActive(kind, -1);
    }
}

bool IsActive(const arn::CCase& c, int kind, int index)
{
    if (index < 0)
        return false;
    if (kind == kLoad) {
        const auto& loads = c.GetActiveKaju();
        return std::find(loads.begin(), loads.end(), index) != loads.end();
    }
    return c.GetActive(kind) == index;
}

void SetVisible(arn::CCase& c, bool on, int kind, int index)
{
    if (index < 0)
        c.SetVisible(kind, on);
    else
        c.SetVisible(kind, index, on);
}

void ResetStatusFlags(arn::CCase& c)
{
    for (int k = 0; k < 4; ++k)
        c.SetActive(k, -1);
    c.SetActiveKaju({});
}

void RemoveShapeIndex(arn::CCase& c, int kind, int index)
{
    if (index < 0)
        return;
    c.RemoveVisibleIndex(kind, index);
    if (kind == kLoad) {
        std::vector<int> loads;
        for (int i : c.GetActiveKaju())
            if (i != index)
                loads.push_back(i > index ? i - 1 : i);
        c.SetActiveKaju(loads);
        return;
    }
    if (kind < 0 || kind > 3)
        return;
    const int a = c.GetActive(kind);
    if (a == index)
        c.SetActive(kind, -1);
    else if (a > index)
        c.SetActive(kind, a - 1);
}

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
    for (int n = 2;; ++n) {
        CString candidate;
        candidate.Format(u"%s(%d)", name, n);
        if (!CaseNameToPtr(cases, candidate))
            return candidate;
    }
}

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
            if (newOrder[size_t(polyProps[size_t(j)])] >= newOrder[size_t(polyProps[size_t(k)])])
                continue;
            const bool activeK = arc.IsActive(2, k), activeJ = arc.IsActive(2, j);
            arc.SetActive(2, k, activeJ);
            arc.SetActive(2, j, activeK);
            const int gyakuK = arc.GetGyaku(k), gyakuJ = arc.GetGyaku(j);
            arc.SetGyaku(k, gyakuJ);
            arc.SetGyaku(j, gyakuK);
            std::swap(polyProps[size_t(k)], polyProps[size_t(j)]);
        }
}

} // namespace casestate
