/*
 * Keeps the display settings for slip circles, tests circles against the filters, maps values to
 * colours and levels, and words the filters in Japanese. A bound takes part only when its filter
 * is switched on and the bound is not blank. The IsValid_ methods decide this for both the filter
 * tests and the printed text, so the two agree on which bounds apply.
 */
#include "stability/ResultShowKey.h"

#include "framework/Archive.h"

#include <cmath>

void CResultShowKey::Init()
{
    // The assignment below would reset the flag to false, so it is carried across: a reset does
    // not hide that the key was modified.
    const bool modify = bModify;
    *this = CResultShowKey();
    bModify = modify;
    SetDrawMode(0);
    DefColor();
}

void CResultShowKey::DefColor()
{
    colorLevel[0] = 0x0000FF;
    colorLevel[1] = colorLevel[2] = colorLevel[3] = 0x00FFFF;
    colorLevel[4] = 0xFF0000;
}

void CResultShowKey::Store(CArchive& ar, int version) const
{
    // Below version 100 the older head that Load reads at that version.
    if (version >= 100) {
        ar << dFsMin << dFsMax << dTMin << dTMax << dDepthMin << dDepthMax;
        ar << int32_t(nFsMode) << int32_t(nTMode) << int32_t(nDepthMode);
    } else {
        ar << dFsMax << dTMin << dDepthMin;
    }
    ar << int32_t(bFiltFs) << int32_t(bFiltT) << int32_t(bFiltDepth) << int32_t(bExcludeOverhang)
       << int32_t(bExcludeAbnormal) << int32_t(nShowMode);
    ar << dInterval << int32_t(bShowNumber) << int32_t(bShowContour) << int32_t(nDrawMode) << int32_t(nPaintMode);
    // The count goes before the pairs so that Load can step over a record with a different number
    // of levels.
    ar << int32_t(kLevels);
    for (int i = 0; i < kLevels; ++i)
        ar << dLevel[i] << uint32_t(colorLevel[i]);
    if (version > 15)
        ar << int32_t(bFiltSeepage);
}

void CResultShowKey::Load(CArchive& ar, int version)
{
    // Starting from the present key keeps what the record lacks: the modify flag, the shown
    // pattern and side, bDrawAll and, up to version 15, the seepage filter.
    CResultShowKey r = *this;
    if (version >= 100) {
        ar >> r.dFsMin >> r.dFsMax >> r.dTMin >> r.dTMax >> r.dDepthMin >> r.dDepthMax;
        int32_t m[3];
        ar >> m[0] >> m[1] >> m[2];
        r.nFsMode = m[0];
        r.nTMode = m[1];
        r.nDepthMode = m[2];
    } else {
        ar >> r.dFsMax >> r.dTMin >> r.dDepthMin;
        // Blank bounds are not tested, so an older key limits Fs only from above, and T and depth
        // only from below.
        r.dFsMin = r.dTMax = r.dDepthMax = BLANK_DOUBLE;
        r.nFsMode = r.nTMode = r.nDepthMode = 1;
    }
    int32_t v[6];
    for (int32_t& x : v)
        ar >> x;
    r.bFiltFs = v[0];
    r.bFiltT = v[1];
    r.bFiltDepth = v[2];
    r.bExcludeOverhang = v[3];
    r.bExcludeAbnormal = v[4];
    r.nShowMode = v[5];
    int32_t w[4];
    ar >> r.dInterval >> w[0] >> w[1] >> w[2] >> w[3];
    r.bShowNumber = w[0];
    r.bShowContour = w[1];
    r.nDrawMode = w[2];
    r.nPaintMode = w[3];
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i) {
        double level = 0;
        uint32_t colour = 0;
        ar >> level >> colour;
        // With a count of 7, the last two pairs are still consumed, which leaves the archive at
        // the seepage field. With a count of 3, levels 3 and 4 keep their present values.
        if (i < kLevels) {
            r.dLevel[i] = level;
            r.colorLevel[i] = colour;
        }
    }
    if (version > 15) {
        int32_t seepage = 0;
        ar >> seepage;
        r.bFiltSeepage = seepage;
    }
    *this = r;
}

void CResultShowKey::Copy(const CResultShowKey* o)
{
    if (o == this)
        return;
    // The modify flag and the shown pattern and side belong to this key and survive the copy;
    // everything else is taken over.
    const bool modify = bModify;
    const int pattern = nShowPattern;
    const int side = nShowSide;
    *this = *o;
    bModify = modify;
    nShowPattern = pattern;
    nShowSide = side;
}

// Copies exactly the fields that IsSameFilter compares. A new filter field has to be added to
// both, or two keys could count as equal while they filter differently.
void CResultShowKey::CopyFilter(const CResultShowKey* o)
{
    bFiltFs = o->bFiltFs;
    bFiltT = o->bFiltT;
    bFiltDepth = o->bFiltDepth;
    bFiltSeepage = o->bFiltSeepage;
    bExcludeOverhang = o->bExcludeOverhang;
    bExcludeAbnormal = o->bExcludeAbnormal;
    dFsMin = o->dFsMin;
    dFsMax = o->dFsMax;
    dTMin = o->dTMin;
    dTMax = o->dTMax;
    dDepthMin = o->dDepthMin;
    dDepthMax = o->dDepthMax;
    nFsMode = o->nFsMode;
    nTMode = o->nTMode;
    nDepthMode = o->nDepthMode;
    nShowMode = o->nShowMode;
}

bool CResultShowKey::IsSameFilter(const CResultShowKey* o) const
{
    return bFiltFs == o->bFiltFs && bFiltT == o->bFiltT && bFiltDepth == o->bFiltDepth
        && bFiltSeepage == o->bFiltSeepage && bExcludeOverhang == o->bExcludeOverhang
        && bExcludeAbnormal == o->bExcludeAbnormal && dFsMin == o->dFsMin && dFsMax == o->dFsMax && dTMin == o->dTMin
        && dTMax == o->dTMax && dDepthMin == o->dDepthMin && dDepthMax == o->dDepthMax && nFsMode == o->nFsMode
        && nTMode == o->nTMode && nDepthMode == o->nDepthMode && nShowMode == o->nShowMode;
}

// Leaves out the number display and the drawn case, which IsSame adds. Neither method looks at the
// modify flag, the shown pattern and side, or bDrawAll.
bool CResultShowKey::IsSameWithoutNQnum(const CResultShowKey* o) const
{
    if (!IsSameFilter(o) || dInterval != o->dInterval || bShowContour != o->bShowContour || nPaintMode != o->nPaintMode)
        return false;
    for (int i = 0; i < kLevels; ++i)
        if (dLevel[i] != o->dLevel[i] || colorLevel[i] != o->colorLevel[i])
            return false;
    return true;
}

bool CResultShowKey::IsSame(const CResultShowKey* o) const
{
    return bShowNumber == o->bShowNumber && nDrawMode == o->nDrawMode && IsSameWithoutNQnum(o);
}

// Bound 0 is the lower one; any other number means the upper one.
bool CResultShowKey::IsValid_Fs(int bound) const { return bFiltFs && IsValidValue(bound == 0 ? dFsMin : dFsMax); }

bool CResultShowKey::IsValid_T(int bound) const { return bFiltT && IsValidValue(bound == 0 ? dTMin : dTMax); }

bool CResultShowKey::IsValid_Depth(int bound) const
{
    return bFiltDepth && IsValidValue(bound == 0 ? dDepthMin : dDepthMax);
}

namespace {

// False when every given value violates the bound (lower: value - bound <= e;
// upper: bound - value <= e).
bool PassBound(double a, double b, double bound, bool lower, double e)
{
    auto fails = [&](double v) { return (lower ? v - bound : bound - v) <= e; };
    const bool ga = IsValidValue(a), gb = IsValidValue(b);
    // One case that meets the bound is enough: against a lower bound of 1.0, the values 0.9 and
    // 1.2 pass because 1.2 does.
    if (ga && gb)
        return !(fails(a) && fails(b));
    if (ga)
        return !fails(a);
    if (gb)
        return !fails(b);
    // With both values blank nothing violates the bound, so the circle passes.
    return true;
}

bool PassFilter(double a, double b, bool lowerOn, double lower, bool upperOn, double upper, int mode)
{
    // The sign of e decides what happens on the bound itself, where the difference is 0. In mode
    // 0, 0 <= -1e-9 is false and the value passes; otherwise 0 <= 1e-9 is true and it fails. The
    // size of e absorbs floating-point noise.
    const double e = mode != 0 ? 1e-9 : -1e-9;
    if (lowerOn && !PassBound(a, b, lower, true, e))
        return false;
    // Each bound is tested over both cases by itself, so different cases may satisfy the two: 0.9
    // and 1.5 pass a range of 1.0 to 1.2.
    return !(upperOn && !PassBound(a, b, upper, false, e));
}

} // namespace

bool CResultShowKey::IsFilt_Fs(double a, double b) const
{
    return PassFilter(a, b, IsValid_Fs(0), dFsMin, IsValid_Fs(1), dFsMax, nFsMode);
}

bool CResultShowKey::IsFilt_T(double a, double b) const
{
    return PassFilter(a, b, IsValid_T(0), dTMin, IsValid_T(1), dTMax, nTMode);
}

// A circle has one depth for both cases, so the bounds are tested directly, with the same signed
// tolerance as in PassFilter.
bool CResultShowKey::IsFilt_Depth(double d) const
{
    const double e = nDepthMode != 0 ? 1e-9 : -1e-9;
    if (IsValid_Depth(0) && d - dDepthMin <= e)
        return false;
    return !(IsValid_Depth(1) && dDepthMax - d <= e);
}

namespace {

// The ends may come in either order, and a value within 1e-13 outside them still counts as
// between.
bool Between(double a, double b, double v) { return v >= std::min(a, b) - 1e-13 && v <= std::max(a, b) + 1e-13; }

} // namespace

COLORREF CResultShowKey::GetColor(double v) const
{
    // A value on a level takes that level's colour unmixed, before any interpolation could round a
    // channel down.
    for (int i = 0; i < kLevels; ++i)
        if (std::fabs(v - dLevel[i]) < 1e-13)
            return colorLevel[i];
    if (v < dLevel[0])
        return colorLevel[0];
    if (v > dLevel[kLevels - 1])
        return colorLevel[kLevels - 1];
    // White remains when no interval takes the value, as with a NaN, which fails every comparison.
    COLORREF colour = 0xFFFFFF;
    for (int i = 0; i + 1 < kLevels; ++i) {
        // Equal neighbouring levels are skipped because their zero difference is the divisor of t.
        if (!Between(dLevel[i], dLevel[i + 1], v) || dLevel[i] == dLevel[i + 1])
            continue;
        // t is 0 at the lower index and 1 at the higher. With the default levels, 0.975 lies
        // halfway between 0.95 and 1.0, so each channel mixes 255 and 0 to 127.5, cut to 127, and
        // the colour is 0x7F7F7F.
        const double t = (v - dLevel[i]) / (dLevel[i + 1] - dLevel[i]);
        const COLORREF c0 = colorLevel[i], c1 = colorLevel[i + 1];
        auto channel = [&](int shift) {
            const double a = double((c1 >> shift) & 0xFF), b = double((c0 >> shift) & 0xFF);
            return COLORREF(int(a * t + b * (1 - t)));
        };
        colour = channel(0) + channel(8) * 256 + channel(16) * 65536;
    }
    return colour;
}

// Gives the index of the band between two levels, -1 below the first level and 4 above the last.
// With the default levels 0.87 is in band 1; so is 0.9, because the first band that fits wins.
int CResultShowKey::GetColorLevel(double v) const
{
    if (v < dLevel[0] - 1e-13)
        return -1;
    if (v > dLevel[kLevels - 1] + 1e-13)
        return kLevels - 1;
    for (int i = 0; i + 1 < kLevels; ++i)
        if (Between(dLevel[i], dLevel[i + 1], v))
            return i;
    return 0;
}

// The sign tells which end was passed, not whether the value is large: -1 is beyond the first
// level, 1 beyond the last. With levels falling from 1.0 to 0.8, 1.1 gives -1 and 0.7 gives 1.
int CResultShowKey::IsOutOfRange(double v) const
{
    const double l0 = dLevel[0], l4 = dLevel[kLevels - 1];
    if (l4 >= l0)
        return v < l0 ? -1 : (v > l4 ? 1 : 0);
    return v > l0 ? -1 : (v < l4 ? 1 : 0);
}

// Unlike IsOutOfRange, this always looks at the larger end: with levels falling from 1.0 to 0.8,
// 1.1 is above the range.
bool CResultShowKey::IsAboveRange(double v) const
{
    const double l0 = dLevel[0], l4 = dLevel[kLevels - 1];
    return l4 >= l0 ? v > l4 : v > l0;
}

double CResultShowKey::RoundForContour(double v) const
{
    // The small factor keeps a quotient that falls just short of a whole number from being cut to
    // the one below. dInterval must not be zero.
    const double q = v * 1.0000001 / dInterval;
    double r = double(int(q)) * dInterval;
    // The int conversion cuts towards zero, so a negative value moves one interval further down:
    // at 0.01, -0.853 is cut to -0.85 and becomes -0.86.
    if (v < 0)
        r -= dInterval;
    return r;
}

namespace {

CString Number(double v)
{
    CString s;
    s.Format(u"%.3lf", v);
    return s;
}

// The wording follows the mode: mode 0 says "or more" and "or less", the others "greater" and
// "smaller", or "deeper" and "shallower" for a depth. With two bounds the unit appears once, after
// the second number.
CString PrintText(bool lowerOn, double lower, bool upperOn, double upper, int mode, bool depth)
{
    const CString n1 = Number(lower), n2 = Number(upper);
    const CString m = depth ? CString(u"(m)") : CString();
    if (lowerOn && upperOn) {
        if (mode == 0)
            return n1 + CString(u" 以上、") + n2 + m + CString(u" 以下");
        return n1 + CString(depth ? u" より深く、" : u" より大きく、") + n2 + m
            + CString(depth ? u" より浅い" : u" より小さい");
    }
    if (lowerOn)
        return n1 + m + CString(mode == 0 ? u" 以上" : (depth ? u" より深い" : u" より大きい"));
    if (upperOn)
        return n2 + m + CString(mode == 0 ? u" 以下" : (depth ? u" より浅い" : u" より小さい"));
    return CString(u"全て出力");
}

} // namespace

CString CResultShowKey::GetPrintMoji_Fs() const
{
    return PrintText(IsValid_Fs(0), dFsMin, IsValid_Fs(1), dFsMax, nFsMode, false);
}

CString CResultShowKey::GetPrintMoji_T() const
{
    return PrintText(IsValid_T(0), dTMin, IsValid_T(1), dTMax, nTMode, false);
}

CString CResultShowKey::GetPrintMoji_Depth() const
{
    return PrintText(IsValid_Depth(0), dDepthMin, IsValid_Depth(1), dDepthMax, nDepthMode, true);
}
