#pragma once
// The numbers of the plan dialogs' edits: read as typed (false when the
// entry is no number) and written with their decimals (blank: empty).
#include "outside/arninput/Helpers.h"

namespace arn {

inline bool ReadPlanNumber(const CString& text, double& value)
{
    value = ConvDbl(text, -1, -9e32);
    return isvalids(value);
}

// An entry that may stay empty (blank); false only for text that is no number.
inline bool ReadPlanOptional(const CString& text, double& value)
{
    value = -9e32;
    return text.ToQString().trimmed().isEmpty() || ReadPlanNumber(text, value);
}

inline CString PlanNumberText(double v, int decimals) { return GetFormatStr(v, 0, decimals, CString()); }

} // namespace arn
