/*
 * Converts between numbers and text and rounds values, with isvalids as the shared test for a
 * given number. The rounding functions build on it, and the formatting and parsing functions build
 * on RoundValue, so blank handling stays the same throughout.
 */
#include "outside/arninput/Helpers.h"

#include "framework/NumberRound.h"

#include <QLocale>

#include <cmath>

namespace arn {

bool isvalids(double x) { return std::isfinite(x) && x > -1e32; }

bool IsExtremeOf(double value, double extreme) { return isvalids(extreme) && value == extreme; }

double RoundValue(double x, int decimals)
{
    if (!isvalids(x))
        return x;
    return RoundHalfAway(x, decimals);
}

double RoundValuePerAny(double x, double step)
{
    if (!isvalids(x) || !(step > 0))
        return x;
    // With x = 7.3 and step = 0.5 the quotient 14.6 rounds to 15, which gives 7.5.
    return RoundHalfAwayScaled(x / step) * step;
}

// The floor makes small numbers come out right: 0.05 has a logarithm near -1.3, so the exponent is
// -2 and the mantissa 5. Blank, non-finite and zero input give 0.
int GetExpValue(double x)
{
    if (!isvalids(x) || x == 0)
        return 0;
    int e = int(std::floor(std::log10(std::fabs(x))));
    // log10 may miss by one at exact powers of ten.
    if (std::fabs(x) / std::pow(10.0, e) >= 10.0)
        ++e;
    else if (std::fabs(x) / std::pow(10.0, e) < 1.0)
        --e;
    return e;
}

double RoundExpValue(double x, int decimals)
{
    if (!isvalids(x) || x == 0)
        return 0;
    return RoundValue(x / std::pow(10.0, GetExpValue(x)), decimals);
}

CString GetFormatStr(double x, int width, int decimals, const CString& blankText)
{
    if (!isvalids(x))
        return blankText;
    decimals = std::clamp(decimals, 0, 15);
    QString s = QString::number(RoundValue(x, decimals), 'f', decimals);
    // The sign goes when zeros and the point make up everything after it: "-0.00" has three zeros
    // and one point, equal to its four remaining characters. "-0.05" counts only three and keeps
    // its sign.
    if (s.startsWith(u'-') && s.mid(1).count(u'0') + s.count(u'.') == s.size() - 1)
        s.remove(0, 1); // no "-0.00"
    // Longer text is not cut, so a large number can exceed the width.
    if (width > 0 && s.size() < width)
        s = QString(width - s.size(), u' ') + s;
    return CString(s);
}

CString GetIntStr(int v) { return CString(QString::number(v)); }

CString SameString(int count, const CString& text)
{
    return count > 0 ? CString(text.ToQString().repeated(count)) : CString();
}

bool IsValidNameFile(const CString& name) { return name.FindOneOf(CString(u"\\/:*?\"<>|;,")) < 0; }

CString TrimString(const CString& text)
{
    const QString& s = text.ToQString();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x3000) || c == u'\r' || c == u'\n'; };
    int a = 0, b = int(s.size());
    while (a < b && blank(s[a]))
        ++a;
    while (b > a && blank(s[b - 1]))
        --b;
    return CString(s.mid(a, b - a));
}

double ConvDbl(const CString& text, int decimals, double fallback)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(TrimString(text).ToQString(), &ok);
    // Qt also parses words such as "inf" and "nan" successfully, hence the extra finite test.
    if (!ok || !std::isfinite(v))
        return fallback;
    return decimals >= 0 ? RoundValue(v, decimals) : v;
}

int ConvInt(const CString& text, int fallback)
{
    bool ok = false;
    const int v = QLocale::c().toInt(TrimString(text).ToQString(), &ok);
    return ok ? v : fallback;
}

bool ReadOptionalDouble(const CString& text, double& value)
{
    const QString t = text.ToQString().trimmed();
    if (t.isEmpty()) {
        value = -9e32;
        return true;
    }
    // On false the argument has already been overwritten, so the caller must not go on using it as
    // the old value.
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

int GetDoubleDigit(double x)
{
    if (!isvalids(x))
        return 0;
    // The smallest count of decimals that reproduces x wins: 2.5 fails at 0, where it rounds to 3,
    // and fits at 1. The tolerance is relative to x, to absorb binary rounding error.
    for (int d = 0; d < 10; ++d)
        if (std::fabs(RoundValue(x, d) - x) <= std::fabs(x) * 1e-12)
            return d;
    return 10;
}

} // namespace arn
