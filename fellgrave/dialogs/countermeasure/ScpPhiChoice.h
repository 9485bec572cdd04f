#pragma once
// CScpPhiChoice: what the sand-compaction-pile result decides without a
// window: a new friction-angle formula, taken only after the user agreed to
// lose the N values (and with them the φ values) or the φ values typed into
// the design-strength table; and the texts of the replacement-ratio choice
// that follow the countermeasure's layout and interval mode.
#include "framework/String.h"

#include <functional>

class CPrmMesScp;
class CPrmMesScpRes;

class CScpPhiChoice
{
public:
    // The question and its answer: true for OK.
    using Ask = std::function<bool(const CString& question)>;
    enum Outcome {
        Unchanged, // no formula, or the stored one
        Refused, // the user kept the typed values: the radios go back
        Taken // the block and its result use the new formula
    };

    static CString QuestionN();
    static CString QuestionPhi();
    // Formula 0 to 5 (-1: no radio on) for the block and its result.
    static Outcome Choose(CPrmMesScp& block, CPrmMesScpRes& result, int formula, const Ask& ask);

    // "as = As/x1{^2} =" (square), "as = 2/√3×As/x1{^2} =" (triangle),
    // "as = As/(x1×x2) =" (diamond).
    static CString RatioFormula(int layout);
    // The recomputed ratio's radio: "置換率" for a given interval, whose
    // ratio is the only one, else "置換率(再計算)".
    static CString RecomputedText(int intervalMode);
};
