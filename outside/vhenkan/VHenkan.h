#pragma once
// Number formatting of the printed forms: a number as text of a given width
// and decimals, with the blank forms for values that are not given.
#include "framework/String.h"

namespace vhenkan {

// x rounded half away from zero to `digits` decimals, right-aligned in
// `width` characters (wider texts are not cut). Returns the text and puts it
// into out.
CString AdjustPointNum(double x, int width, int digits, CString& out);
CString AdjustPointInt(int v, int width, int digits, CString& out);
// As above, but a value equal to blank gives a text of `width` blanks.
CString AdjustPointNumBlank(double x, int width, int digits, double blank, CString& out);
CString AdjustPointIntBlank(int v, int width, int digits, int blank, CString& out);

// x rounded half away from zero to a multiple of unit (unit <= 0: x).
double f8_45(double x, double unit);
// x rounded down (towards minus infinity) to a multiple of unit.
double RoundDown(double x, double unit);

} // namespace vhenkan
