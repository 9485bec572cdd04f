#pragma once
// Texts shared by the sections of the liquefaction report: the dash texts of
// missing values, the N value, the numbers of the tables and the heading of
// a continued table.
#include "geometry/CommonFunc.h"

#include <climits>

namespace report {

inline CString Dash() { return CString(u"－"); }
inline CString Dash1() { return CString(u"－ "); }
inline CString Dash2() { return CString(u"－  "); }
inline CString Dash3() { return CString(u"－   "); }
inline CString Circle() { return CString(u"○"); }

// The N value with its trailing zeros dropped (12.50 -> 12.5, 12.00 -> 12).
inline CString NText(double n) { return TrimZeroStr(FormatDouble(n, 2)); }
inline CString No(int n) { return FormatInt(n, INT_MIN); }
// A value with the given decimals, or the blank text for a missing value.
inline CString Value(double v, int decimals, const CString& blank)
{
    return v == BLANK_DOUBLE ? blank : FormatDouble(v, decimals);
}
// The block of a section's form that heads a page its table goes on to: the
// title with "（続き）", as low as the spacer it stands in for, so that the
// rows a page holds stay as they were.
inline constexpr const char* kContinuedTitle = "20";
// The same for the second title of a form that has two (another standard or
// number of levels).
inline constexpr const char* kContinuedTitle2 = "21";
// A limit shown as its whole part.
inline CString Whole(double v) { return FormatInt(RoundToInt(v, 1e-13), INT_MIN); }

} // namespace report
