/*
 * Checks the axis ranges and line spacings of a section grid and collects a message for each
 * failed test. CheckGridSettings lets its helpers append to one list, which stays empty when
 * everything passes. No test stops a later one, so a single blank can give several messages.
 */
#include "dialogs/section/RangeForm.h"

#include "geometry/CommonFunc.h"
#include "stability/PrmGrid.h"

#include <cmath>

namespace {

constexpr double kRangeTolerance = 1e-13;

bool RangeFormOutside(double v, double lo, double hi) { return v < lo - kRangeTolerance || v > hi + kRangeTolerance; }

void RangeFormSpacing(double a, double b, const char16_t* empty, const char16_t* outside, std::vector<CString>& out)
{
    if (a == BLANK_DOUBLE || b == BLANK_DOUBLE)
        out.emplace_back(empty);
    // A blank is also below 0.1, so it gives both messages.
    if (RangeFormOutside(a, 0.1, 9999.9) || RangeFormOutside(b, 0.1, 9999.9))
        out.emplace_back(outside);
}

} // namespace

void OrderRange(double a, double b, double& min, double& max)
{
    min = b > a ? a : b;
    max = a > b ? a : b;
}

void CheckDisplayRange(double a, double b, bool isX, std::vector<CString>& messages)
{
    if (a == BLANK_DOUBLE || b == BLANK_DOUBLE)
        messages.emplace_back(isX ? u"X座標の範囲を設定してください。" : u"Y座標の範囲を設定してください。");
    // Two blank ends are equal as well, so they give all three messages; one blank end beside 0
    // gives the first and the third.
    if (std::fabs(a - b) < kRangeTolerance)
        messages.emplace_back(isX ? u"X座標の幅が 0.0 です。" : u"Y座標の幅が 0.0 です。");
    if (RangeFormOutside(a, -9999.9, 9999.9) || RangeFormOutside(b, -9999.9, 9999.9))
        messages.emplace_back(
            isX ? u"X座標の範囲は -9999.9～+9999.9 です。" : u"Y座標の範囲は -9999.9～+9999.9 です。");
}

std::vector<CString> CheckGridSettings(const CPrmGrid& grid)
{
    std::vector<CString> messages;
    CheckDisplayRange(grid.dRangeX1, grid.dRangeX2, true, messages);
    CheckDisplayRange(grid.dRangeY1, grid.dRangeY2, false, messages);
    RangeFormSpacing(grid.dGridPitchX, grid.dGridPitchY, u"グリッドの間隔を設定してください。",
        u"グリッドの間隔は 0.1～9999.9 です。", messages);
    RangeFormSpacing(grid.dLabelPitchX, grid.dLabelPitchY, u"数値の間隔を設定してください。",
        u"数値の間隔は 0.1～9999.9 です。", messages);
    return messages;
}
