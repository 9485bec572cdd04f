/*
 * Checks the driving interval of sand piles, works it out from area and ratio, and words the
 * message for a target that asks for no ratio. Nothing is kept between calls: each function
 * answers from its arguments alone. CheckInterval stops at the first condition that fails and
 * returns its message with the field to correct, while a pass carries an empty message and
 * FieldNone.
 */
#include "dialogs/countermeasure/ScpInterval.h"

#include "countermeasure/MeasureQuake.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "geometry/CommonFunc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-13;

bool IsBlankOrZero(double v) { return !IsValidValue(v) || std::fabs(v) < kTolerance; }

CScpInterval::Result Refuse(const char16_t* text, CScpInterval::Field focus) { return {false, CString(text), focus}; }

} // namespace

CScpInterval::Result CScpInterval::CheckInterval(const ScpIntervalInput& in)
{
    // A blank diameter passes, since there is nothing to hold the interval against.
    if (!IsValidValue(in.ds))
        return {true, CString(), FieldNone};
    if (in.intervalMode == 1) {
        if (in.ratioMode == 1 && IsBlankOrZero(in.targetRatio))
            return Refuse(u"置換率の算出に失敗しました。FL値を見直してください。", FieldTarget);
        if (in.ratioMode == 0 && IsBlankOrZero(in.givenRatio))
            return Refuse(u"置換率の指定に誤りがあります。置換率を見直してください。", FieldRatio);
        const Field focus = in.ratioMode == 1 ? FieldTarget : FieldRatio;
        if (!IsValidValue(in.rounded))
            return Refuse(u"打設間隔の指定に誤りがあります。置換率(目標値)を見直してください。", focus);
        // The interval is in metres and the diameter in millimetres: 0.5 m against a 500 mm pile
        // gives 500 <= 500 and is refused, because equal means touching.
        if (in.rounded * 1000 <= in.ds + kTolerance)
            return Refuse(u"隣り合う砂杭が干渉する打設間隔です。置換率(目標値)を見直してください。", focus);
        return {true, CString(), FieldNone};
    }
    if (!IsValidValue(in.given))
        return Refuse(u"打設間隔の指定に誤りがあります。打設間隔を見直してください。", FieldInterval);
    if (in.given * 1000 <= in.ds + kTolerance)
        return Refuse(u"隣り合う砂杭が干渉する打設間隔です。打設間隔を見直してください。", FieldInterval);
    return {true, CString(), FieldNone};
}

CString CScpInterval::TargetAlreadyMet(const CPrmMesScpRes& res, int type, double target, bool flEqual)
{
    CPrmAnapack* point = res.GetAnalyzeNByFL();
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(point);
    if (!liquid || !IsValidValue(target))
        return CString();
    const CPrmBoring& plan = point->BoringPlan();
    const double offset = point->SoilPlan().Offset();
    // Rows of liquid and plan are read with the same index, so the shortest of the three limits
    // ends the loop.
    const int last = std::min({res.indexDw, liquid->GetSize() - 1, plan.GetSize() - 1});
    CString range = FormatString(CString(u"改良深度 %.3f〜%.3f m"), res.depthUp, res.depthDw);
    CString rows;
    for (int i = std::max(res.indexUp, 0); i <= last; ++i) {
        const double FL = liquid->GetAt(i)->FL;
        if (!IsValidValue(FL))
            continue;
        // One row short of the target is enough to make the explanation untrue, so the rows
        // gathered so far are dropped.
        if (CPrmMesScpRes::IsBelowTarget(FL, target, flEqual))
            return CString();
        rows.AppendFormat(CString(u"\n  深度 %.3f m：FL = %.3f"), plan.GetAt(i)->depth + offset, FL);
    }
    if (rows.IsEmpty())
        return range + CString(u" に液状化の判定を行う層がありません。改良深度を見直してください。");
    return range + CString(u" の") + CMeasureQuake::Name(type)
        + FormatString(CString(u"のFLはすべて目標値（%s%.3f）を満たしており、置換率を算出する層がありません。"),
            CString(flEqual ? u"FL≧" : u"FL＞"), target)
        + rows + CString(u"\n目標とする安全率を見直してください。");
}

void CScpInterval::Intervals(const CPrmMesScpRes& res, double ds, double as, double step, double& raw, double& rounded)
{
    const double As = CPrmMesScpRes::CalcCrsSecAs(ds);
    if (!IsValidValue(As) || !IsValidValue(as)) {
        raw = rounded = BLANK_DOUBLE;
        return;
    }
    // The same call gives both values; a blank step leaves the first one unrounded.
    raw = res.CalcDasetuX1(As, as, BLANK_DOUBLE);
    rounded = res.CalcDasetuX1(As, as, step);
}
