#pragma once
// The numbers of the plan dialogs' edits: read as typed (false when the
// entry is no number) and written with their decimals (blank: empty).
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

#include <initializer_list>
#include <utility>
#include <vector>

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

// Entries kept as typed: each text read as a number, or a blank when
// empty, into its value; false, with no value changed, when some text is
// no number.
inline bool KeepPlanNumbers(std::initializer_list<std::pair<const CString*, double*>> fields)
{
    std::vector<double> read;
    for (const auto& [text, value] : fields) {
        double v;
        if (!ReadPlanOptional(*text, v))
            return false;
        read.push_back(v);
    }
    auto it = read.begin();
    for (const auto& [text, value] : fields)
        *value = *it++;
    return true;
}

inline CString PlanNumberText(double v, int decimals) { return GetFormatStr(v, 0, decimals, CString()); }

// A title with its unit in brackets, "Td (kN)": the unit "F" stands for the
// site's force unit (kN or tf), "F/m" for it per metre; without a unit the
// title alone.
inline CString PlanUnitTitle(const char16_t* title, const char16_t* unit)
{
    CString u(unit);
    if (u.IsEmpty())
        return CString(title);
    const CString force(CUnitFilter::IsEnableSIUnit() ? u"kN" : u"tf");
    if (u == CString(u"F"))
        u = force;
    else if (u == CString(u"F/m"))
        u = force + CString(u"/m");
    return CString(title) + CString(u" (") + u + CString(u")");
}

// The safety factor of an anchor step in a state: with the anchors
// installed by then, or without when none is (the step before any anchor).
inline double InstalledFs(const CArcAnchorResult& r, int q)
{
    const size_t i = q ? 1 : 0;
    return isvalids(r.m_AFs[i]) ? r.m_AFs[i] : r.m_Fs[i];
}

} // namespace arn
