#include "outside/vhenkan/VHenkan.h"

#include "outside/arninput/Helpers.h"

#include <cmath>

namespace vhenkan {

namespace {
CString Pad(const QString& s, int width) { return CString(width > s.size() ? QString(width - s.size(), u' ') + s : s); }
} // namespace

CString AdjustPointNum(double x, int width, int digits, CString& out)
{
    out = Pad(arn::GetFormatStr(x, -1, std::max(digits, 0), CString()).ToQString(), width);
    return out;
}

CString AdjustPointInt(int v, int width, int digits, CString& out)
{
    // The integer written with `digits` decimals of zero, as the forms align it.
    return AdjustPointNum(double(v), width, digits, out);
}

CString AdjustPointNumBlank(double x, int width, int digits, double blank, CString& out)
{
    if (x == blank || !arn::isvalids(x)) {
        out = CString(QString(std::max(width, 0), u' '));
        return out;
    }
    return AdjustPointNum(x, width, digits, out);
}

CString AdjustPointIntBlank(int v, int width, int digits, int blank, CString& out)
{
    if (v == blank) {
        out = CString(QString(std::max(width, 0), u' '));
        return out;
    }
    return AdjustPointInt(v, width, digits, out);
}

double f8_45(double x, double unit) { return arn::RoundValuePerAny(x, unit); }

double RoundDown(double x, double unit)
{
    if (!arn::isvalids(x) || !(unit > 0))
        return x;
    const double s = x / unit;
    const double near = std::round(s);
    // A value that is a multiple up to binary error stays where it is.
    if (std::fabs(s - near) <= std::max(1e-9, std::fabs(s) * 4e-15))
        return near * unit;
    return std::floor(s) * unit;
}

} // namespace vhenkan
