// The re-judgement of a sand-compaction-pile design on private copies of the
// analysis point: the range copy with layer boundaries at the improvement
// depths, the FL search that raises N until FL meets the target, and the
// improvement that raises N to the adopted replacement ratio. Every change of
// N is followed by a full recalculation of the copy.
#include "countermeasure/scp/PrmMesScpRes.h"

#include "countermeasure/MeasureQuake.h"
#include "geometry/Tolerance.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "model/Data.h"

#include <cmath>

namespace {

// Gives null when the result row is not of the architectural type, so callers test the pointer
// before reading tauL.
CPrmLiqResArch* ArchRow(CPrmLiquid* liquid, int i) { return dynamic_cast<CPrmLiqResArch*>(liquid->GetAt(i)); }

} // namespace

// The old copy is dropped first, so a null point leaves no copy at all and the later searches
// return early instead of working on the previous point.
void CPrmMesScpRes::SetAnalyze(CPrmAnapack* point, int type)
{
    pAnalyze.reset();
    anaType = type;
    if (!point)
        return;
    pAnalyze = std::make_unique<CPrmAnapack>(type);
    pAnalyze->Copy(*point, type);
}

void CPrmMesScpRes::RoundBoringN(CPrmAnapack* copy)
{
    if (!copy)
        return;
    CPrmBoring& inspect = copy->BoringInspect();
    CPrmBoring& plan = copy->BoringPlan();
    for (int i = 0; i < inspect.GetSize(); ++i) {
        tagBORING& a = *inspect.GetAt(i);
        if (IsValidValue(a.N))
            a.N = RoundToPitch(a.N, 0.1);
        // The inspect index also serves the plan list, which may be shorter; blank N values in
        // either list are left blank.
        if (i < plan.GetSize()) {
            tagBORING& b = *plan.GetAt(i);
            if (IsValidValue(b.N))
                b.N = RoundToPitch(b.N, 0.1);
        }
    }
}

// Returns true only if at least one layer boundary was inserted. In both branches the range flags
// are set before CalcAll, so that the recalculation runs with them in place.
bool CPrmMesScpRes::SetAnalyzeDepthRange(CPrmAnapack* copy, CPrmAnapack* source, CCoreCommon* common, CData* data)
{
    if (!copy)
        return false;
    const bool topAdded = AddSoil(depthUp, copy);
    const bool bottomAdded = AddSoil(depthDw, copy);
    if (!topAdded && !bottomAdded) {
        SetDepthRangeFlag(copy, depthUp, depthDw);
        copy->CalcAll(common, data);
        return false;
    }
    copy->UpdatePlan(false);
    SetKhgUpdatePlan(copy, source);
    SetDepthRangeFlag(copy, depthUp, depthDw);
    copy->CalcAll(common, data);
    SetLayerNo(copy, depthUp, depthDw, topAdded, bottomAdded);
    return true;
}

// Inserts a layer boundary at the given depth, first shifted by the copy's offset, and returns
// false when one already lies there. The new row takes its values from the first deeper layer,
// which splits that layer in two with the same soil. With offset 0, layer depths 3 and 8 and a new
// depth of 5, the list becomes 3, 5, 8, and the 5 row carries the values of the 8 row.
bool CPrmMesScpRes::AddSoil(double depth, CPrmAnapack* copy) const
{
    if (!copy || !IsValidValue(depth))
        return false;
    const double d = depth - copy->Offset();
    CPrmSoil& soil = copy->SoilInspect();
    for (int i = 0; i < soil.GetSize(); ++i) {
        const double layer = soil.GetAt(i)->depth;
        if (IsNearlyEqual(layer, d, kEps))
            return false;
        if (IsGreater(layer, d, kEps)) {
            const tagSOIL copied = *soil.GetAt(i);
            tagSOIL* added = soil.InsertAtNew(i);
            *added = copied;
            added->depth = d;
            int& base = copy->BaseIDInspect();
            // A row inserted before the base index pushes the base row down by one: an insertion
            // at 1 turns a base of 3 into 4. An insertion at the base index itself leaves the
            // number unchanged.
            if (i < base)
                ++base;
            return true;
        }
    }
    // The depth lies below all layers, so the last layer's values are repeated in a new bottom
    // row.
    if (soil.GetSize() > 0) {
        const tagSOIL copied = *soil.GetAt(soil.GetSize() - 1);
        tagSOIL* added = soil.AddNew();
        *added = copied;
        added->depth = d;
    }
    return true;
}

// Carries Khg0 and Khg over from the source, slot by slot, for the inspect and plan sides. A slot
// without results in the source leaves the copy's values as they are.
void CPrmMesScpRes::SetKhgUpdatePlan(CPrmAnapack* copy, CPrmAnapack* source)
{
    if (!copy || !source)
        return;
    for (int s = 0; s < 4; ++s) {
        if (const CPrmLiquid* liquid = source->Inspet().pLiquid(s)) {
            copy->Inspet().Khg0(s) = liquid->Khg0();
            copy->Inspet().Khg(s) = liquid->Khg();
        }
        if (const CPrmLiquid* liquid = source->Plan().pLiquid(s)) {
            copy->Plan().Khg0(s) = liquid->Khg0();
            copy->Plan().Khg(s) = liquid->Khg();
        }
    }
    // Both coefficients are pinned: the engine recomputes Khg0 unless it is
    // marked as entered as well.
    copy->SetbInpKhg0(1);
    copy->SetbInpKhg(1);
}

// Marks the plan rows deeper than top and down to bottom, bottom included. With top 2, bottom 10
// and offset 1, rows below 1 and down to 9 are marked. Flags are only set here, so a row outside
// the range keeps what it had.
void CPrmMesScpRes::SetDepthRangeFlag(CPrmAnapack* copy, double top, double bottom)
{
    if (!copy)
        return;
    const double o = copy->Offset();
    CPrmBoring& plan = copy->BoringPlan();
    for (int i = 0; i < plan.GetSize(); ++i) {
        tagBORING& b = *plan.GetAt(i);
        if (IsValidValue(b.depth) && IsValidValue(top) && IsValidValue(bottom) && IsGreater(b.depth, top - o, kEps)
            && IsLessEqual(b.depth, bottom - o, kEps))
            b.bImproved = 1;
    }
}

// Renumbers the layer labels from 1 downwards. A boundary that was added for the range gets an
// empty label and uses up no number, so three rows with an added one in the middle read 1, empty,
// 2. Rows that meet neither condition keep their label.
void CPrmMesScpRes::SetLayerNo(CPrmAnapack* copy, double top, double bottom, bool topAdded, bool bottomAdded)
{
    if (!copy)
        return;
    const double o = copy->Offset();
    CPrmSoil& soil = copy->SoilPlan();
    int counter = 1;
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagSOIL& layer = *soil.GetAt(i);
        if ((topAdded && IsNearlyEqual(layer.depth, top, kEps))
            || (bottomAdded && IsNearlyEqual(layer.depth, bottom, kEps))) {
            layer.label.Empty();
        } else if ((IsValidInt(layer.number) && layer.number >= 1)
            || (layer.number == 0 && copy->IsExistSoilDepth(layer.depth - o))) {
            layer.label.Format(u"%d層", counter++);
        }
    }
}

bool CPrmMesScpRes::IsSameAna(CPrmAnapack* point) const { return pAnalyze && point && pAnalyze->IsSame(*point); }

// Finds the first and last plan rows of the range, using the same limits as the improvement flags:
// deeper than depthUp, down to and including depthDw. With offset 0, rows at 1 to 6 m, depthUp 2
// and depthDw 5, the indexes are 2 and 4. If no row fits, the starting values n and -1 make the
// loops over the range run zero times.
void CPrmMesScpRes::setIndex()
{
    if (!pAnalyze)
        return;
    const double o = pAnalyze->SoilPlan().Offset();
    const CPrmBoring& plan = pAnalyze->BoringPlan();
    const int n = plan.GetSize();
    indexUp = n;
    indexDw = -1;
    for (int i = 0; i < n; ++i) {
        const double d = plan.GetAt(i)->depth;
        if (IsValidValue(d) && IsGreater(d + o, depthUp, kEps)) {
            indexUp = i;
            break;
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        const double d = plan.GetAt(i)->depth;
        if (IsValidValue(d) && IsLessEqual(d + o, depthDw, kEps)) {
            indexDw = i;
            break;
        }
    }
}

// Limits the last index to rows present in both the result list and the plan list, since the loops
// index both. With indexDw 9, 8 result rows and 10 boring rows it gives 7; without results it
// gives -1, an empty range.
int CPrmMesScpRes::rangeEnd(CPrmAnapack& point) const
{
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
    const int rows = liquid ? std::min(liquid->GetSize(), point.BoringPlan().GetSize()) : 0;
    return std::min(indexDw, rows - 1);
}

bool CPrmMesScpRes::IsBelowTarget(double FL, double target, bool flEqual)
{
    if (!IsValidValue(FL))
        return false;
    return flEqual ? IsLess(FL, target, kEps) : !IsGreater(FL, target, kEps);
}

// Runs the FL search and then derives the replacement-ratio rows from it. setIndex must come first
// because the search loops use its indexes. When the search fails, scpAsByFL is left untouched.
void CPrmMesScpRes::CalcNByFL(double target, CCoreCommon* common, CData* data)
{
    setIndex();
    if (!CalcNToFL(IsValidValue(target) ? target : 0.0, common, data) || !pAnalyzeNByFL)
        return;
    // The calculation depth is set to the bottom of the range on a temporary copy, so
    // pAnalyzeNByFL keeps its own depth setting.
    auto temp = std::make_unique<CPrmAnapack>(anaType);
    temp->Copy(*pAnalyzeNByFL, anaType);
    temp->Plan().bInpDepth() = 1;
    temp->Plan().calcDepth() = depthDw - temp->Offset();
    temp->CalcAll(common, data);
    CalcAs(*temp, scpAsByFL);
}

bool CPrmMesScpRes::CalcNToFL(double target, CCoreCommon* common, CData* data)
{
    if (!pAnalyze)
        return false;
    // Each search starts again from pAnalyze, so the raises of an earlier search do not add up.
    // The new copy stays in place even if the search fails.
    pAnalyzeNByFL = std::make_unique<CPrmAnapack>(anaType);
    pAnalyzeNByFL->Copy(*pAnalyze, anaType);
    pAnalyzeNByFL->CalcAll(common, data);
    return CData::IsRefArch(anaType) ? calcNToFlArch(target, common, data) : calcNToFL(target, common, data);
}

// Raises each row that is below the target by one nStep per pass and recalculates before looking
// again. A row that needs three steps is raised in three passes, and a fourth finds nothing left
// and returns true. False means that results are missing or that rows were still being raised in
// the last permitted pass.
bool CPrmMesScpRes::calcNToFL(double target, CCoreCommon* common, CData* data)
{
    CPrmAnapack& point = *pAnalyzeNByFL;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
        if (!liquid)
            return false;
        bool raised = false;
        const int last = rangeEnd(point);
        for (int i = indexUp; i <= last; ++i) {
            if (belowTarget(liquid->GetAt(i)->FL, target)) {
                point.BoringPlan().GetAt(i)->N += nStep;
                raised = true;
            }
        }
        if (!raised)
            return true;
        point.CalcAll(common, data);
    }
    return false;
}

// Works like calcNToFL, except that a row whose tauL has reached 0.6 is no longer raised. The
// other rows go on to the target, but the result is then false.
bool CPrmMesScpRes::calcNToFlArch(double target, CCoreCommon* common, CData* data)
{
    CPrmAnapack& point = *pAnalyzeNByFL;
    bool unreachable = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
        if (!liquid)
            return false;
        bool raised = false;
        const int last = rangeEnd(point);
        for (int i = indexUp; i <= last; ++i) {
            if (!belowTarget(liquid->GetAt(i)->FL, target))
                continue;
            // The N-based resistance stops growing at 0.6.
            const CPrmLiqResArch* row = ArchRow(liquid, i);
            if (row && IsValidValue(row->tauL) && IsGreaterEqual(row->tauL, 0.6, kEps)) {
                unreachable = true;
                continue;
            }
            point.BoringPlan().GetAt(i)->N += nStep;
            raised = true;
        }
        if (!raised)
            return !unreachable;
        point.CalcAll(common, data);
    }
    return false;
}

// Produces one ratio row per result row, so both lists share the same index; without results the
// list ends up empty.
void CPrmMesScpRes::CalcAs(CPrmAnapack& point, CPrmMesScpAs& rows) const
{
    rows.RemoveAll();
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
    if (!liquid)
        return;
    for (int i = 0; i < liquid->GetSize(); ++i)
        *rows.AddNew() = CalcAsRow(point, i);
}

// CalcFLByN1 has to follow CalcN1ByAs, which creates the copy and changes its calculation depth. A
// blank ratio counts as 0, and then no row is raised, because any valid ratio is either at least 0
// or at most 0.
void CPrmMesScpRes::CalcNByAs(double ratio, CCoreCommon* common, CData* data)
{
    setIndex();
    CalcN1ByAs(IsValidValue(ratio) ? ratio : 0.0, common, data);
    CalcFLByN1(common, data);
}

bool CPrmMesScpRes::CalcN1ByAs(double ratio, CCoreCommon* common, CData* data)
{
    // Starts from the N values of the FL search when they exist, otherwise from the unraised copy.
    // The old results are cleared first, so scpAsByAs is filled only on success.
    const CPrmAnapack* from = pAnalyzeNByFL ? pAnalyzeNByFL.get() : pAnalyze.get();
    pAnalyzeNByAs.reset();
    scpAsByAs.RemoveAll();
    if (!from)
        return false;
    pAnalyzeNByAs = std::make_unique<CPrmAnapack>(anaType);
    CPrmAnapack& point = *pAnalyzeNByAs;
    point.Copy(*from, anaType);
    const CPrmBoring& plan = point.BoringPlan();
    // The calculation depth is moved to the last boring row for the ratio search; CalcFLByN1 puts
    // the setting of pAnalyze back afterwards.
    point.Plan().bInpDepth() = 1;
    point.Plan().calcDepth() = plan.GetSize() > 0 ? plan.GetAt(plan.GetSize() - 1)->depth : 0.0;
    point.CalcAll(common, data);
    if (!CMeasureQuake::Liquid(&point))
        return false;

    // A depth the judgement leaves without FL (above the water table, or not
    // a soil that liquefies) is not designed as liquefiable: its N stays.
    const auto judged = [&point](int i) {
        const CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
        return liquid && i < liquid->GetSize() && IsValidValue(liquid->GetAt(i)->FL);
    };
    // A depth whose N (from the FL search) lies beyond the densest state is
    // held there: compaction cannot take it further.
    bool capped = false;
    for (int i = indexUp; i <= rangeEnd(point); ++i) {
        if (!judged(i))
            continue;
        const tagMSCP_AS row = CalcAsRow(point, i);
        const double full = fullDensityN(row);
        if (!IsAtFullDensity(row.Dr1) || !IsValidValue(full))
            continue;
        // Rounds down to a whole number of steps: with a step of 0.5, a full-density N of 23.7
        // becomes 23.5. The small addend keeps a quotient that falls just short of an integer
        // through floating-point error from losing a whole step.
        point.BoringPlan().GetAt(i)->N = std::floor(full / nStep + 1e-9) * nStep;
        capped = true;
    }
    if (capped)
        point.CalcAll(common, data);

    bool settled = false;
    for (int pass = 0; pass < kMaxPasses && !settled; ++pass) {
        bool raised = false;
        const int last = rangeEnd(point);
        for (int i = indexUp; i <= last; ++i) {
            if (!judged(i))
                continue;
            const tagMSCP_AS row = CalcAsRow(point, i);
            const double as = row.as;
            // The ratio is tested in both signs. With a ratio of 0.15, a row at 0.12 is raised,
            // while rows at 0.15 or -0.2 stay, as do blank ones and those at full density.
            if (!IsValidValue(as) || IsGreaterEqual(as, ratio, kEps) || IsLessEqual(as, -ratio, kEps)
                || IsAtFullDensity(row.Dr1))
                continue;
            point.BoringPlan().GetAt(i)->N += nStep;
            raised = true;
        }
        if (raised)
            point.CalcAll(common, data);
        else
            settled = true;
    }
    // An unsettled search leaves the raised N values in the copy but skips the step back and the
    // ratio rows.
    if (!settled)
        return false;

    // One step back where the last raise went past the ratio.
    bool lowered = false;
    const int last = rangeEnd(point);
    for (int i = indexUp; i <= last; ++i) {
        const double as = CalcAsRow(point, i).as;
        // With a ratio of 0.15, a row that went from 0.14 to 0.17 returns to its previous N, while
        // one exactly at 0.15 keeps its value.
        if (judged(i) && IsValidValue(as) && IsGreater(as, ratio, kEps)) {
            point.BoringPlan().GetAt(i)->N -= nStep;
            lowered = true;
        }
    }
    // The recalculation must come before CalcAs, so that the stored rows belong to the lowered N.
    if (lowered)
        point.CalcAll(common, data);
    CalcAs(point, scpAsByAs);
    return true;
}

void CPrmMesScpRes::CalcFLByN1(CCoreCommon* common, CData* data)
{
    if (!pAnalyzeNByAs || !pAnalyze)
        return;
    pAnalyzeNByAs->Plan().bInpDepth() = pAnalyze->Plan().bInpDepth();
    pAnalyzeNByAs->Plan().calcDepth() = pAnalyze->Plan().calcDepth();
    pAnalyzeNByAs->CalcAll(common, data);
}

// Without this copy, the next CalcN1ByAs starts from pAnalyze.
void CPrmMesScpRes::ClearAnalyzeNByFL() { pAnalyzeNByFL.reset(); }
