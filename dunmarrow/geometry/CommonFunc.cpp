/*
 * Shared helpers that round numbers to a pitch, turn numbers, dates and text into each other, and
 * serve paths, fonts and colours. The blank value runs through them: rounding leaves it alone, the
 * number formatters turn it into empty text, and StrToDouble gives it back for text that is no
 * plain number. Parsing with a decimal count ends in RoundToPitch, while the short number texts
 * are made by printing ten decimals and trimming zeros in two stages.
 */
#include "geometry/CommonFunc.h"

#include "framework/CLocale.h"
#include "framework/CharType.h"
#include "framework/Font.h"
#include "framework/Module.h"
#include "framework/Path.h"
#include "framework/Wnd.h"

#include <QFileInfo>
#include <cmath>

double ClampToRange(double a, double b, double v)
{
    // The bounds may come in either order.
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (IsInRange(a, b, v))
        return v;
    if (IsLess(v, lo, 1e-13))
        return lo;
    if (IsGreater(v, hi, 1e-13))
        return hi;
    return v;
}

namespace {
// Blank has to bypass the scaling, or it could come out as an ordinary number that no longer
// compares equal to BLANK_DOUBLE.
bool KeepAsIs(double v) { return v == 0.0 || v == BLANK_DOUBLE; }
// A zero or negative pitch counts as 1, which also keeps the divisions by the pitch defined.
double FixPitch(double p) { return p <= 0 ? 1.0 : p; }
} // namespace

double RoundUpToPitch(double v, double p)
{
    if (KeepAsIs(v))
        return v;
    p = FixPitch(p);
    // Up means towards positive infinity: at pitch 0.5, 2.1 gives 2.5 and -2.1 gives -2.0.
    return std::ceil(v * (1.0 / p)) * p;
}

double RoundDownToPitch(double v, double p)
{
    if (KeepAsIs(v))
        return v;
    p = FixPitch(p);
    return std::floor(v * (1.0 / p)) * p;
}

double RoundToPitch(double v, double p)
{
    if (KeepAsIs(v))
        return v;
    p = FixPitch(p);
    const double q = v * (10.0 / p);
    // Near the top of the double range the scaling overflows; such a number
    // has no decimals left to round, and must not become infinite.
    if (!std::isfinite(q))
        return v;
    // Counted in tenths of a pitch, with halves going towards positive infinity: at pitch 1, 2.5
    // gives 3 but -2.5 gives -2.
    return std::floor((q + 5.0) / 10.0) * p;
}

double RoundToPitchBias(double v, double p, double bias)
{
    if (KeepAsIs(v))
        return v;
    p = FixPitch(p);
    const double q = v * (10.0 / p);
    if (!std::isfinite(q))
        return v;
    // The bias is in tenths of a pitch and pushes away from zero on both sides. At pitch 1 and
    // bias 1, 2.4 becomes floor(30 / 10) = 3 and -2.4 becomes -3. With bias 0, -2.5 gives -3,
    // unlike RoundToPitch.
    if (v > 0)
        return std::floor((q + bias + 5.0) / 10.0) * p;
    return std::ceil((q - bias - 5.0) / 10.0) * p;
}

int RoundToInt(double v, double offset)
{
    // The cast below truncates, so the offset is applied away from zero: with 0.5, 2.5 gives 3 and
    // -2.5 gives -3. A NaN fails the range test and ends as INT_MIN.
    const double w = v >= 0 ? v + offset : v - offset;
    // Keep the conversion defined for values beyond the int range.
    if (!(w > double(INT_MIN) - 1.0 && w < double(INT_MAX) + 1.0))
        return w > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(w);
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double RadToDeg360(double r)
{
    double d = r * 57.29577951308232;
    // Whole turns are taken off or added: -90 has floor(-0.25) = -1 and becomes 270, and 360
    // becomes 0.
    if (d < 0 || d >= 360)
        d = d - std::floor(d / 360.0) * 360.0;
    return d;
}

CString FormatIntComma(int n)
{
    if (n == BLANK_INT)
        return CString();
    return FormatCountComma(double(n));
}

CString FormatCountComma(double n)
{
    CString text;
    text.Format(u"%.0f", n);
    // Group the digits only; a sign stays in front.
    const int first = (text.GetLength() > 0 && text[0] == u'-') ? 1 : 0;
    // Going from the right keeps the positions still to be visited unshifted. Stopping at the
    // sign's index keeps -123 from becoming -,123.
    for (int i = text.GetLength() - 3; i > first; i -= 3)
        text.Insert(i, u',');
    return text;
}

CString FormatDouble(double v, int decimals)
{
    if (v == BLANK_DOUBLE)
        return CString();
    static const char16_t* const formats[] = {u"%.0f", u"%.1f", u"%.2f", u"%.3f", u"%.4f", u"%.5f", u"%.6f", u"%.7f"};
    CString text;
    // Decimal counts outside 0 to 7 are clamped, so the table is never read past its ends.
    text.Format(formats[std::clamp(decimals, 0, 7)], v);
    return text;
}

CString FormatInt(int n, int blank)
{
    if (n == BLANK_INT || n == blank)
        return CString();
    CString text;
    text.Format(u"%d", n);
    return text;
}

CString DoubleToStr10(double v)
{
    if (v == BLANK_DOUBLE)
        return CString();
    CString text;
    text.Format(u"%.10f", v);
    return TrimZeroKeepOne(text);
}

CString DoubleToShortStr(double v)
{
    if (v == BLANK_DOUBLE)
        return CString();
    return TrimZeroStr(DoubleToStr10(v));
}

CString TrimZeroKeepOne(const CString& text)
{
    const int k = text.Find(u'.');
    if (k < 0)
        return text;
    int end = text.GetLength();
    // One digit stays after the point: 2.000 stops at 2.0.
    while (end > k + 2 && text[end - 1] == u'0')
        --end;
    return text.Left(end);
}

CString TrimZeroStr(const CString& text)
{
    if (text.IsEmpty())
        return CString();
    CString t = TrimZeroKeepOne(text);
    const int n = t.GetLength();
    // Only a lone zero right after the point goes, so 2.0 becomes 2 while 10 stays as it is.
    if (n >= 2 && t[n - 2] == u'.' && t[n - 1] == u'0')
        t = t.Left(n - 2);
    return t;
}

namespace {

CString TrimBlanks(const CString& text)
{
    CString t(text);
    t.Trim(u' ');
    return t;
}

// Only plain decimal numbers are numbers here: no hexadecimal, infinity or
// not-a-number spellings, which would put non-finite values into the data.
bool PlainDecimalChars(const CString& t)
{
    // This checks characters, not their order; text such as 1-2 passes here and is left to the
    // length test in StrToDouble.
    for (int i = 0; i < t.GetLength(); ++i) {
        const char16_t c = t[i];
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E' || c == u'\t'))
            return false;
    }
    return true;
}

} // namespace

double StrToDouble(const CString& text, int decimals)
{
    const CString t = TrimBlanks(text);
    if (t.IsEmpty() || !PlainDecimalChars(t))
        return BLANK_DOUBLE;
    const std::string narrow = t.ToUtf8();
    size_t used = 0;
    const double v = fw::ParseDoubleC(narrow, used);
    // The parser must use up the whole text; a number read from its beginning alone counts as
    // blank.
    if (used == 0 || used != narrow.size() || !std::isfinite(v))
        return BLANK_DOUBLE;
    if (decimals == -1)
        return v;
    static const double pitches[] = {0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6, 1e-7};
    // A count of 2 rounds 1.256 to 1.26; 0, or a count above 7, rounds to a whole number. Only -1
    // skips rounding.
    const double p = (decimals >= 1 && decimals <= 7) ? pitches[decimals - 1] : 1.0;
    return RoundToPitch(v, p);
}

int StrToInt(const CString& text, int defaultValue)
{
    const CString t = TrimBlanks(text);
    if (t.IsEmpty())
        return defaultValue;
    const std::string narrow = t.ToUtf8();
    size_t used = 0;
    long long v = fw::ParseIntC(narrow, used);
    if (used == 0 || used != narrow.size())
        return defaultValue;
    // The original's long is 32 bits: out-of-range values saturate.
    v = std::clamp<long long>(v, INT_MIN, INT_MAX);
    return int(v);
}

CString FormatDate(const CTime& time)
{
    if (time.GetTime() == 0)
        return CString();
    return time.Format(u"%Y/%m/%d");
}

CTime DateToTime(const COleDateTime& date, CString* message)
{
    const int year = date.GetYear();
    const int month = date.GetMonth();
    const int day = date.GetDay();
    // The message is written only on failure, so a caller's earlier text survives a good date.
    if (date.GetStatus() == COleDateTime::valid && year >= 1970 && month > 0 && day > 0) {
        int hour = date.GetHour();
        int minute = date.GetMinute();
        int second = date.GetSecond();
        // Noon keeps the first day inside the range in every time zone.
        if (year == 1970 && month == 1 && day == 1 && hour < 12) {
            hour = 12;
            minute = 0;
            second = 0;
        }
        return CTime(year, month, day, hour, minute, second, -1);
    }
    if (message)
        *message = CString(u"入力範囲外です。\n\n(1970/1/1～ で入力してください。)");
    return CTime();
}

CTime StrToTime(const CString& text, CString* message)
{
    COleDateTime date;
    if (date.ParseDateTime(text))
        return DateToTime(date, message);
    // Unreadable text becomes INT_MIN, which fails the range test for packed dates below.
    const int n = StrToInt(text, INT_MIN);
    CString retry(text);
    if (retry.Find(u'.') >= 0) {
        retry.Replace(u'.', u',');
    } else if (n > 1010101 && n < 99991231) {
        // Splits a packed date into fields: 20240315 becomes 2024, 3 and 15, parted by blanks for
        // the second parse.
        retry.Format(u"%4d %2d %2d", n / 10000, (n % 10000) / 100, n % 100);
    }
    if (date.ParseDateTime(retry))
        return DateToTime(date, message);
    return CTime();
}

int GetStrWidth(const CString& text, CArray<int>* widths)
{
    int total = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const int w = IsHalfWidthChar(text[i]) ? 1 : 2;
        total += w;
        // Widths are appended to what the array already holds; it is not emptied first.
        if (widths)
            widths->Add(w);
    }
    return total;
}

CString GetFileNameFromPath(const CString& path) { return fw::FileNameOf(path); }

CString GetDirFromPath(const CString& path) { return fw::DirOf(path); }

CString GetFileExtLower(const CString& path)
{
    const CString name = GetFileNameFromPath(path);
    // The search runs on the name alone, so a dot in a folder's name is not taken for an
    // extension.
    const int dot = name.ReverseFind(u'.');
    if (dot < 0)
        return CString();
    CString ext = name.Mid(dot + 1);
    ext.MakeLower();
    return ext;
}

CString GetModuleDir(HINSTANCE module)
{
    const QFileInfo info(GetModuleFilePath(module).ToQString());
    QString dir = info.absolutePath();
    // The result ends in a slash, so callers such as TornvikProgram can append a relative path
    // directly.
    if (!dir.endsWith(QChar('/')))
        dir += QChar('/');
    return CString(dir);
}

void CreateStdFont(CFont& font, int height, const CString& face)
{
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, face);
}

void SplitRGB(COLORREF color, int& r, int& g, int& b)
{
    // Red sits in the lowest byte: 0xFF8000 gives r 0, g 128, b 255.
    r = int(color & 0xFF);
    g = int((color >> 8) & 0xFF);
    b = int((color >> 16) & 0xFF);
}

void DispatchWaitingMessages() { DispatchPostedMessages(); }

CString GetPatternName(int index)
{
    if (index == 0)
        return CString(u"液状化時");
    return CString();
}

// Must stay the index for which GetPatternName returns a name.
int GetPatternLiquidIndex() { return 0; }
