#pragma once
// The dash texts and marks of the sheet-pile wall report. The number of
// blanks after a dash is part of the report's look.
#include "countermeasure/sheetpile/ArwLoad.h"
#include "countermeasure/sheetpile/ArwSoil.h"
#include "framework/String.h"

inline constexpr const char16_t* kArwDash1 = u"－ ";
inline constexpr const char16_t* kArwDash2 = u"－  ";
inline constexpr const char16_t* kArwDash4 = u"－    ";
inline constexpr const char16_t* kArwDash5 = u"－     ";
inline constexpr const char16_t* kArwDashTab = u"－\t";
inline constexpr const char16_t* kArwSurchargeOff = u"－ 　　";

inline CString ArwMark(int flag) { return flag ? CString(u"○") : CString(); }

// The long layer text; a row without a liquefaction state shows a dash.
inline CString ArwLayerText(const tagMARW_SOIL& r)
{
    const CString text = r.GetLiqLayerStr(false);
    return text.IsEmpty() ? CString(u"－") : text;
}

inline CString ArwLayerText(const tagMARW_LOAD& r)
{
    const CString text = r.GetLiqLayerStr(false);
    return text.IsEmpty() ? CString(u"－") : text;
}
