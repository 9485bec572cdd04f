// Recalculation of all analysis points of a project.
#include "liquefaction/AnalyzeToLiquid.h"
#include "liquefaction/PrmAnalyzeArray.h"

#include <utility>
#include <memory>

namespace {

// Entries of the list of points whose overrides a recalculation would lose;
// the last one only says that more follow.
constexpr int kMaxCheckNames = 10;
const char16_t* const kMore = u"：";

} // namespace

void CPrmAnalyzeArray::Clear()
{
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->ClearSoil(0);
        GetAt(i)->ClearLiquid();
    }
}

bool CPrmAnalyzeArray::isSameUpdatePlan(const CPrmAnapack& point, CCoreCommon* common, CData* data) const
{
    const int type = std::as_const(point).Inspet().ClassType();
    auto withoutOverrides = [&]() {
        auto copy = std::make_unique<CPrmAnapack>(type);
        copy->Copy(point);
        copy->bInpDoJudge() = 0;
        copy->bInpFl() = 0;
        copy->SetbInpN(0);
        copy->SetbInpVsi(0);
        return copy;
    };
    // A: the point as it is; B: the point with its plan rebuilt.
    auto a = withoutOverrides();
    a->Plan().ID() = a->Inspet().ID();
    a->CalcAll(common, data);
    auto b = withoutOverrides();
    b->UpdatePlan(true);
    b->CalcAll(common, data);
    return a->IsSame(*b);
}

void CPrmAnalyzeArray::CalcLiquidAll(CCoreCommon* common, CData* data, bool updatePlan, bool keepInputs)
{
    for (int i = 0; i < GetSize(); ++i) {
        CPrmAnapack& p = *GetAt(i);
        if (keepInputs && updatePlan) {
            const bool overridden = p.bInpDoJudge() || p.bInpFl() || p.bInpN() || p.bInpVsi();
            // A point whose entered values the rebuild would not change keeps
            // them, and its results with them.
            if (overridden && isSameUpdatePlan(p, common, data))
                continue;
        }
        if (updatePlan)
            p.UpdatePlan(true);
        p.CalcAll(common, data);
    }
}

bool CPrmAnalyzeArray::addCheckResultName(CStringArray& names, const CPrmAnapack& point) const
{
    if (names.GetSize() > kMaxCheckNames)
        return false;
    if (names.GetSize() == kMaxCheckNames) {
        names.Add(kMore);
        return true;
    }
    const CString input = point.GetInputName();
    if (!input.IsEmpty())
        names.Add(point.Name() + kMore + input);
    return true;
}

bool CPrmAnalyzeArray::CheckLiquidAll(CCoreCommon* common, CData* data, bool updatePlan, CStringArray& names)
{
    names.RemoveAll();
    for (int i = 0; i < GetSize(); ++i) {
        const CPrmAnapack& p = *GetAt(i);
        if (!p.IsInput())
            continue;
        if (updatePlan && isSameUpdatePlan(p, common, data))
            continue;
        addCheckResultName(names, p);
    }
    return names.GetSize() > 0;
}
