#include "dialogs/countermeasure/ScpInterval.h"

#include "countermeasure/scp/PrmMesScpRes.h"
#include "geometry/CommonFunc.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-13;

bool IsBlankOrZero(double v) { return !IsValidValue(v) || std::fabs(v) < kTolerance; }

CScpInterval::Result Refuse(const char16_t* text, CScpInterval::Field focus) { return {false, CString(text), focus}; }

} // namespace

CScpInterval::Result CScpInterval::CheckInterval(const ScpIntervalInput& in)
{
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

void CScpInterval::Intervals(const CPrmMesScpRes& res, double ds, double as, double step, double& raw, double& rounded)
{
    const double As = CPrmMesScpRes::CalcCrsSecAs(ds);
    if (!IsValidValue(As) || !IsValidValue(as)) {
        raw = rounded = BLANK_DOUBLE;
        return;
    }
    raw = res.CalcDasetuX1(As, as, BLANK_DOUBLE);
    rounded = res.CalcDasetuX1(As, as, step);
}
