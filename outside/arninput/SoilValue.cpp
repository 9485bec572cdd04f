/*
 * Tests a typed soil number against the range of its kind and answers with a refusal text, empty
 * meaning accepted. SoilColumnsRule binds that test to a grid by finding the column's kind first.
 */
#include "outside/arninput/SoilValue.h"

#include "outside/arninput/Helpers.h"

namespace arn {

CString SoilValueRefusal(SoilValue kind, double value)
{
    // Must precede the range tests: the blank marker is a large negative number, which they would
    // refuse.
    if (!isvalids(value))
        return CString();
    switch (kind) {
    case SoilValue::UnitWeight:
        return value > 0 ? CString() : CString(u"単位体積重量は 0 より大きい数値で入力してください。");
    case SoilValue::Cohesion:
        return value >= 0 ? CString() : CString(u"粘着力 C は 0 以上の数値で入力してください。");
    case SoilValue::FrictionAngle:
        return value >= 0 && value < 90 ? CString()
                                        : CString(u"内部摩擦角 φ は 0 以上 90 未満の数値で入力してください。");
    }
    return CString();
}

std::function<CString(long col, long row, double value)> SoilColumnsRule(SoilColumns columns)
{
    // The closure owns the list, so the rule can outlive the caller's.
    return [columns = std::move(columns)](long col, long, double value) {
        for (const auto& [c, kind] : columns)
            if (c == col)
                return SoilValueRefusal(kind, value);
        return CString();
    };
}

} // namespace arn
