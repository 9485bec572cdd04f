/*
 * Works out texts, enabled states and entry checks from a point's terrain model and switches, and
 * returns them as plain values without touching a window. The functions keep no state between
 * calls, so the caller must ask again after a model, switch or depth changes.
 */
#include "dialogs/liquefaction/LiquidJudgeCondPage.h"

#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/PrmSoil.h"

namespace judgecond {

namespace {

// An invalid depth gives an empty text, so the sentence around it still appears without a number.
CString Level(double v) { return IsValidValue(v) ? FormatDouble(v, 3) : CString(); }

} // namespace

SurfaceTexts MakeTexts(CPrmAnapack& p, bool designated, double defaultDepth)
{
    SurfaceTexts t;
    // Model 0 counts from the survey surface whatever the switch says.
    const bool fromSurvey = p.bInspectSurface() != 0 || p.Model() == 0;
    const CString survey = Level(p.DepthWaterInspect());
    const CString design = Level(p.DepthWaterPlan());
    const double calc = p.DepthCalc();
    // A designated limit without a valid depth falls back to the standard's.
    t.limit = designated && IsValidValue(calc) ? calc : defaultDepth;
    // The offset leads from survey depth to planned depth: it is added in the first branch and
    // subtracted in the second. With offset 1.5 and limit 20, the other surface reads 21.5 or
    // 18.5.
    const double offset = p.Offset();
    if (fromSurvey) {
        t.water = CString(u"調査地表面から hw = ") + survey + CString(u"m");
        t.waterOther = CString(u"(地表面から ") + design + CString(u"m)");
        t.limitSurface = CString(u"調査地表面から");
        t.limitOther = CString(u"(地表面から ") + Level(offset + t.limit) + CString(u"m 以内)");
    } else {
        t.water = CString(u"地表面から hw = ") + design + CString(u"m");
        t.waterOther = CString(u"(調査地表面から ") + survey + CString(u"m)");
        t.limitSurface = CString(u"地表面から");
        t.limitOther = CString(u"(調査地表面から ") + Level(t.limit - offset) + CString(u"m 以内)");
    }
    return t;
}

Enabling EnablingFor(int model, bool topLoad, bool designated)
{
    Enabling e;
    e.deduction = model == 2;
    e.inspectSurface = model == 1 || model == 2;
    e.addedGround = model == 1;
    e.topLoad = topLoad;
    e.depthEditable = designated;
    e.otherSurface = model == 1 || model == 2;
    return e;
}

CString AddedHeightLabel(const CPrmSoil& fill)
{
    const double bottom = fill.BottomOffsetDepth();
    // A height of exactly 0 counts as no fill, the same test CheckConditions uses to refuse model
    // 1.
    if (!IsValidValue(bottom) || bottom == 0.0)
        return CString(u"(加算高：--- m)");
    CString text;
    text.Format(CString(u"(加算高：%.3lf m)"), bottom);
    return text;
}

CString CheckConditions(CPrmAnapack& p, int& focusId)
{
    // Cleared first, so the fill message and a pass both leave no control to focus. The first
    // failed check wins.
    focusId = 0;
    if (p.Model() == 1) {
        const double bottom = p.PlusSoil().BottomOffsetDepth();
        if (!IsValidValue(bottom) || bottom == 0.0)
            return CString(u"加算地盤が未入力です。");
    }
    if (p.Model() == 2 && !IsValidValue(p.DelH())) {
        focusId = 5372;
        return CString(u"控除高が未入力です。");
    }
    if (p.bTopLoad() && !IsValidValue(p.TopLoad())) {
        focusId = 5382;
        return CString(u"上載荷重が未入力です。");
    }
    return CString();
}

NaTexts MakeNaTexts(int type, bool byClass)
{
    NaTexts t;
    const bool fcFormula = type == 6 || type == 8;
    t.formula = fcFormula ? CString(u"Na = c{_FC} × (N{_1}＋2.47)－2.47") : CString(u"Na = c{_1}×N{_1} + c{_2}");
    // Every standard of these texts takes the gravel's Na from D50.
    // Full-width braces: the texts mark their subscripts with ASCII ones.
    t.gravel = CString(u"Na = ｛1－0.36 log{_10}(D{_50}/2)｝N{_1}");
    // Returns before the note is set, so the remark on cohesive soil can appear only with the
    // choice by class.
    if (!byClass) {
        t.first = CString(u"( D{_50}＜2mm の場合 )");
        t.second = CString(u"( D{_50}≧2mm の場合 )");
        return t;
    }
    t.second = CString(u"( 礫質土の場合 )");
    if (fcFormula) {
        t.first = CString(u"( 礫質土以外の場合 )");
    } else {
        t.first = CString(u"( 砂質土の場合 )");
        t.note = CString(u"※粘性土は砂質土扱いとします。");
        t.noteShown = true;
    }
    return t;
}

} // namespace judgecond
