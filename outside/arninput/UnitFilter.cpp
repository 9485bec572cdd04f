// CUnitFilter record (layout 1):
//   int32 layout, int32 SI flag, int32 coefficient index, int32 rounding on,
//   int32 round type, int32 round type Fs, int32 round type Pr,
//   int32 C-φ round-up, int32 same-digit rounding,
//   int32 n, n x (int32 code, int32 decimals)   -- the digit table
#include "outside/arninput/UnitFilter.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>
#include <map>

namespace arn {

namespace {

const double kCoefs[] = {10.0, 9.8, 9.81, 9.807, 9.8067, 9.80665};

struct Settings
{
    int coef = 5;
    int roundOn = 1;
    int roundType = CUnitFilter::RoundHalf;
    int roundTypeFs = CUnitFilter::RoundHalf;
    int roundTypePr = CUnitFilter::RoundHalf;
    int cfaiRoundup = 0;
    int sameDigit = 0;
    // Decimals by item code; codes not in the table show 3 decimals. Counts
    // show none; coordinates, lengths and ratios 3; forces, weights, angles,
    // unit weights and moments 2. The printed and the Word reports read the
    // same table.
    std::map<int, int> digits {
        {0, 0}, // a count or a number in a list
        {CUnitFilter::C, 2}, {CUnitFilter::Ea, 2}, {9, 3}, // correction factor f0
        {CUnitFilter::Phi, 2}, {CUnitFilter::TanPhi, 3}, {CUnitFilter::Fs, 3}, {14, 3}, // planned safety factor
        {15, 2}, // saturated unit weight
        {16, 2}, // wet unit weight
        {21, 3}, // seismic coefficient
        {22, 3}, // length
        {24, 2}, // normal force
        {CUnitFilter::Pr, 2}, {CUnitFilter::Q, 2}, {28, 2}, // resisting force
        {29, 2}, // sliding force
        {31, 2}, // pore-water force
        {CUnitFilter::LoadQ, 2}, {CUnitFilter::X, 3}, {CUnitFilter::Y, 3}, {CUnitFilter::Radius, 3},
        {39, 2}, // force, weight of a frame span
        {40, 2}, // unit weight of a frame or its infill
        {CUnitFilter::Count, 0}, {46, 2}, // friction angle of a strength set
        {50, 2}, // seismic force
        {52, 2}, // resisting moment
        {53, 2}, // sliding moment
    };
};

Settings& S()
{
    static Settings s;
    return s;
}

int Rule(int code)
{
    if (code == CUnitFilter::Fs)
        return S().roundTypeFs;
    if (code == CUnitFilter::Pr)
        return S().roundTypePr;
    return S().roundType;
}

} // namespace

double RoundByRule(double value, int decimals, int rule)
{
    if (!isvalids(value))
        return value;
    if (rule == CUnitFilter::RoundHalf)
        return RoundValue(value, decimals);
    const double scale = std::pow(10.0, decimals);
    double s = value * scale;
    // A value that is a whole step up to binary error is not moved a step.
    const double near = std::round(s);
    if (std::fabs(s - near) <= std::max(1e-9, std::fabs(s) * 4e-15))
        s = near;
    const double r = rule == CUnitFilter::RoundUp ? (s < 0 ? std::floor(s) : std::ceil(s)) : std::trunc(s);
    return r / scale;
}

int CUnitFilter::m_bSIUnit = 1;

int CUnitFilter::IsEnableSIUnit() { return m_bSIUnit ? 1 : 0; }
void CUnitFilter::EnableSIUnit(int si) { m_bSIUnit = si ? 1 : 0; }
int CUnitFilter::GetCoefDigit() { return S().coef; }
void CUnitFilter::SetCoefDigit(int index) { S().coef = (index >= 0 && index < 6) ? index : -1; }
double CUnitFilter::GetCoefValue() { return S().coef >= 0 ? kCoefs[S().coef] : kCoefs[5]; }

int CUnitFilter::ValidDigit(int code)
{
    const auto it = S().digits.find(code);
    return it == S().digits.end() ? 3 : it->second;
}

double CUnitFilter::RoundUnit(double value, int code)
{
    if (!S().roundOn)
        return value;
    return RoundByRule(value, ValidDigit(code), Rule(code));
}

CString CUnitFilter::ValidValStr(double value, int code)
{
    return GetFormatStr(RoundUnit(value, code), -1, ValidDigit(code), CString());
}

double CUnitFilter::RoundUnit2(double value, int code) { return RoundByRule(value, ValidDigit(code), Rule(code)); }

double CUnitFilter::GetRoundDownByValue(double value, double step)
{
    if (!isvalids(value) || !(step > 0) || !std::isfinite(step))
        return value;
    // A value that is a multiple up to binary error stays where it is.
    const double q = value / step;
    const double near = std::round(q);
    const double n = std::fabs(q - near) <= std::max(1e-9, std::fabs(q) * 4e-15) ? near : std::floor(q);
    return n * step;
}

CString CUnitFilter::DblToStr(double value) { return GetFormatStr(value, -1, arn::GetDoubleDigit(value), CString()); }

CString CUnitFilter::IntToStr(int value)
{
    CString s;
    s.Format(u"%d", value);
    return s;
}

int CUnitFilter::IsEnableRoundValue() { return S().roundOn; }
int CUnitFilter::EnableRoundValue(int on)
{
    const int old = S().roundOn;
    S().roundOn = on ? 1 : 0;
    return old;
}

void CUnitFilter::SetValidFs(int d) { S().digits[Fs] = std::clamp(d, 0, 10); }
void CUnitFilter::SetValidPr(int d) { S().digits[Pr] = std::clamp(d, 0, 10); }
void CUnitFilter::SetValidC(int d) { S().digits[C] = std::clamp(d, 0, 10); }
void CUnitFilter::SetValidFAI(int d) { S().digits[Phi] = std::clamp(d, 0, 10); }
int CUnitFilter::GetRoundType() { return S().roundType; }
void CUnitFilter::SetRoundType(int t) { S().roundType = std::clamp(t, 0, 2); }
int CUnitFilter::GetRoundTypeFs() { return S().roundTypeFs; }
void CUnitFilter::SetRoundTypeFs(int t) { S().roundTypeFs = std::clamp(t, 0, 2); }
int CUnitFilter::GetRoundTypePr() { return S().roundTypePr; }
void CUnitFilter::SetRoundTypePr(int t) { S().roundTypePr = std::clamp(t, 0, 2); }
int CUnitFilter::GetCFaiRoundup() { return S().cfaiRoundup; }
void CUnitFilter::SetCFaiRoundup(int on) { S().cfaiRoundup = on ? 1 : 0; }
int CUnitFilter::GetSameDigitRound() { return S().sameDigit; }
void CUnitFilter::SetSameDigitRound(int on) { S().sameDigit = on ? 1 : 0; }
int CUnitFilter::GetDoubleDigit(double value) { return arn::GetDoubleDigit(value); }

double CUnitFilter::GetRoundRevC(double c)
{
    if (!S().roundOn)
        return c;
    return RoundByRule(c, ValidDigit(C), S().cfaiRoundup ? RoundUp : S().roundType);
}

double CUnitFilter::GetRoundRevTanFai(double tanPhi)
{
    if (!S().roundOn)
        return tanPhi;
    return RoundByRule(tanPhi, ValidDigit(TanPhi), S().cfaiRoundup ? RoundUp : S().roundType);
}

void CUnitFilter::SetDefault()
{
    S() = Settings();
    m_bSIUnit = 1;
}

void CUnitFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const Settings& s = S();
        StoreLayout(ar, 1);
        ar << int32_t(IsEnableSIUnit()) << int32_t(s.coef) << int32_t(s.roundOn) << int32_t(s.roundType)
           << int32_t(s.roundTypeFs) << int32_t(s.roundTypePr) << int32_t(s.cfaiRoundup) << int32_t(s.sameDigit);
        ar << int32_t(s.digits.size());
        for (const auto& [code, d] : s.digits)
            ar << int32_t(code) << int32_t(d);
        return;
    }
    LoadLayout(ar, 1);
    Settings s;
    int32_t v[8];
    for (int32_t& x : v)
        ar >> x;
    s.coef = (v[1] >= 0 && v[1] < 6) ? v[1] : -1;
    s.roundOn = v[2] ? 1 : 0;
    s.roundType = std::clamp<int>(v[3], 0, 2);
    s.roundTypeFs = std::clamp<int>(v[4], 0, 2);
    s.roundTypePr = std::clamp<int>(v[5], 0, 2);
    s.cfaiRoundup = v[6] ? 1 : 0;
    s.sameDigit = v[7] ? 1 : 0;
    const int n = LoadCount(ar, 8);
    for (int i = 0; i < n; ++i) {
        int32_t code = 0, d = 0;
        ar >> code >> d;
        s.digits[code] = std::clamp<int>(d, 0, 10);
    }
    S() = s;
    m_bSIUnit = v[0] ? 1 : 0;
}

} // namespace arn
