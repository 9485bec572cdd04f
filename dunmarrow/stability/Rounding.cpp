#include "stability/Rounding.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

#include <cmath>
#include <cstdint>

void CRounding::Store(CArchive& ar, int version) const
{
    ar << int32_t(enabled) << int32_t(mode) << int32_t(modeFs) << int32_t(digitFs) << int32_t(digitC)
       << int32_t(digitPhi) << int32_t(digit231);
    // The record Load reads at the same version.
    if (version > 100)
        ar << int32_t(digitForce);
}

void CRounding::Load(CArchive& ar, int version)
{
    int32_t v[8];
    const int n = version > 100 ? 8 : 7;
    for (int i = 0; i < n; ++i)
        ar >> v[i];
    enabled = v[0];
    mode = v[1];
    modeFs = v[2];
    digitFs = v[3];
    digitC = v[4];
    digitPhi = v[5];
    digit231 = v[6];
    if (n == 8)
        digitForce = v[7];
}

bool CRounding::IsSame(const CRounding* o) const
{
    return enabled == o->enabled && mode == o->mode && modeFs == o->modeFs && digitFs == o->digitFs
        && digitC == o->digitC && digitPhi == o->digitPhi && digit231 == o->digit231 && digitForce == o->digitForce;
}

int CRounding::EnableRoundValue(int enable)
{
    const int old = enabled;
    enabled = enable;
    return old;
}

namespace {

int DigitOf(const CRounding& r, int item)
{
    switch (item) {
    case 111:
    case 171:
    case 172:
    case 173:
    case 211:
    case 271:
    case 292:
        return 2;
    case 112:
    case 141:
    case 181:
    case 182:
    case 183:
    case 221:
    case 341:
    case 351:
        return 3;
    case 131:
        return r.digitC;
    case 161:
        return r.digitPhi;
    case 162:
        return 6;
    case 163:
    case 164:
        return r.digitFs;
    case 231:
        return r.digit231;
    case 241:
    case 291:
    case 301:
    case 311:
    case 331:
        return r.digitForce;
    default:
        if (item >= 990 && item <= 996)
            return item - 990;
        return 0;
    }
}

} // namespace

int CRounding::Digit(int item) const { return DigitOf(*this, item); }

namespace {

// 0.1 to the power of the decimals by repeated squaring.
double Step(int digits)
{
    double step = 1.0;
    double base = 0.1;
    for (int e = digits; e > 0; e >>= 1) {
        if (e & 1)
            step *= base;
        base *= base;
    }
    return step;
}

// The steps of the decimals a rounding rule usually has, with the scale
// 10 / step that RoundToPitch divides out, made once.
struct StepTable
{
    double step[16];
    double scale[16];
    StepTable()
    {
        for (int d = 0; d < 16; ++d) {
            step[d] = Step(d);
            scale[d] = 10.0 / step[d];
        }
    }
};

// RoundToPitch of a value on a step of the table: the same operations on the
// same numbers, so the same bits, without the call and the division. The
// calculations round every value they keep.
inline double ToStep(double v, double step, double scale)
{
    if (v == 0.0 || v == BLANK_DOUBLE)
        return v;
    const double q = v * scale;
    if (!std::isfinite(q))
        return v;
    return std::floor((q + 5.0) / 10.0) * step;
}

} // namespace

double CRounding::Round2(double x, int item) const
{
    if (std::fabs(x) >= 9e32)
        return BLANK_DOUBLE;
    static const StepTable table;
    const int digits = DigitOf(*this, item);
    const int m = (item == 163 || item == 164) ? modeFs : mode;
    if (digits < 0 || digits >= 16) {
        const double step = Step(digits);
        switch (m) {
        case 2:
            return RoundOff(x, step);
        case 0:
            return RoundUp(x, step);
        case 1:
            return RoundDown(x, step);
        default:
            return x;
        }
    }
    // RoundOff, RoundUp and RoundDown of the model's rounding, spelled out.
    const double step = table.step[digits];
    const double scale = table.scale[digits];
    switch (m) {
    case 2:
        return ToStep(x + 1e-10, step, scale);
    case 0: {
        const double r = -ToStep(-x - 0.5 * step + 1e-10, step, scale);
        return r == 0.0 ? 0.0 : r;
    }
    case 1:
        return ToStep(x - 0.5 * step + 1e-10, step, scale);
    default:
        return x;
    }
}
