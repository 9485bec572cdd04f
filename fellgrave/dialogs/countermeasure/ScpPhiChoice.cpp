/*
 * Takes a new formula into a block and its result together, so that a change reaches both, and
 * supplies the texts that go with the choice. Choose puts its questions through the caller's
 * callback and returns before any write when the answer is no.
 */
#include "dialogs/countermeasure/ScpPhiChoice.h"

#include "countermeasure/scp/PrmMesScpRes.h"

CString CScpPhiChoice::QuestionN()
{
    return CString(u"N指定がONの状態です。N指定値は消去されます。\nよろしいですか？");
}

CString CScpPhiChoice::QuestionPhi()
{
    return CString(u"内部摩擦角φ指定がONの状態です。φ指定値は消去されます。\nよろしいですか？");
}

CScpPhiChoice::Outcome CScpPhiChoice::Choose(CPrmMesScp& block, CPrmMesScpRes& result, int formula, const Ask& ask)
{
    if (formula < 0 || formula == block.faiFormula)
        return Unchanged;
    // Typed N values hold the φ computed from them: both go together.
    if (block.bInpN == 1) {
        if (!ask(QuestionN()))
            return Refused;
        block.bInpN = result.bInpN = 0;
        block.bInpFai = result.bInpFai = 0;
    }
    // After a yes to the N question this flag is already 0, so the user is asked once at most.
    if (block.bInpFai == 1) {
        if (!ask(QuestionPhi()))
            return Refused;
        block.bInpFai = result.bInpFai = 0;
    }
    block.faiFormula = result.faiFormula = formula;
    return Taken;
}

CString CScpPhiChoice::RatioFormula(int layout)
{
    switch (layout) {
    case 1:
        return CString(u"as = 2/√3×As/x1{^2} =");
    case 2:
        return CString(u"as = As/(x1×x2) =");
    default:
        return CString(u"as = As/x1{^2} =");
    }
}

CString CScpPhiChoice::RecomputedText(int intervalMode)
{
    return CString(intervalMode == 0 ? u"置換率" : u"置換率(再計算)");
}
