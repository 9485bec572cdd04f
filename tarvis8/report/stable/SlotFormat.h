#pragma once
// The number texts the summary and moment tables write into value slots:
// FN a number without decimals, FV with the decimals of a unit code (one
// more than the unit settings give), FR the same rounded to them, and the
// blank variants that give the blank text for -9e32.
#include "framework/CodePage.h"
#include "report/PrnARN.h"

namespace slotfmt {

inline CString FN(double x, int width)
{
    CString s;
    CPrnARN::FormatValue(x, width, 0, s, false);
    return s;
}
inline CString FV(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatValue(x, width, code, s, true);
    return s;
}
inline CString FR(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatRoundValue(x, width, code, s, true);
    return s;
}
inline CString FVB(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatValueBlank(x, width, code, -9e32, s, true);
    return s;
}
inline CString FRB(double x, int width, int code)
{
    CString s;
    CPrnARN::FormatRoundValueBlank(x, width, code, -9e32, s, true);
    return s;
}

// The slot that shows a method's name on the summary's figure page, chosen
// by its length in code-page 932 bytes: 20 up to 32 bytes, 120 up to 40,
// 121 beyond.
inline int MethodNameSlot(const CString& name)
{
    const int bytes = fw::CP932Length(name.ToQString());
    return bytes > 40 ? 121 : (bytes > 32 ? 120 : 20);
}

} // namespace slotfmt
