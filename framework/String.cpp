/*
 * Implements the string class over QString, together with the printf engine behind its Format
 * methods. Each format argument arrives as a tagged FormatArg; FormatPrintf parses the format,
 * takes arguments in order, and passes numbers to FormatNumberC with a rebuilt specification,
 * while text and characters are padded here. The string methods mostly clamp or ignore positions
 * out of range instead of failing. Character sets are passed as strings in which each UTF-16 unit
 * is one member.
 */
#include "framework/String.h"

#include "framework/CLocale.h"
#include "framework/CodePage.h"

#include <QByteArray>
#include <algorithm>

namespace fw {

FormatArg::FormatArg(const CString& v)
    : kind(Text)
    , s(v.ToQString())
{
}
// A null pointer becomes empty text, so %s prints nothing for it; the other pointer constructors
// do the same.
FormatArg::FormatArg(const char16_t* v)
    : kind(Text)
    , s(v ? QString::fromUtf16(v) : QString())
{
}
FormatArg::FormatArg(const char* v)
    : kind(Text)
    , s(v ? QString::fromUtf8(v) : QString())
{
}
FormatArg::FormatArg(const wchar_t* v)
    : kind(Text)
    , s(v ? QString::fromWCharArray(v) : QString())
{
}

namespace {

// Reads an argument as a signed integer whatever its kind, so a conversion that does not match its
// argument still has a defined value. Text counts as 0.
long long AsSigned(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Int:
        return a.i;
    case FormatArg::UInt:
        return static_cast<long long>(a.u);
    // The test is negated so that NaN, which fails both comparisons, also gives 0. The bound
    // 9.2e18 lies just inside the long long limit of about 9.223e18.
    case FormatArg::Double:
        // Out-of-range doubles have no integer value; keep the conversion defined.
        if (!(a.d > -9.2e18 && a.d < 9.2e18))
            return 0;
        return static_cast<long long>(a.d);
    case FormatArg::Pointer:
        return static_cast<long long>(reinterpret_cast<uintptr_t>(a.p));
    case FormatArg::Text:
        return 0;
    }
    return 0;
}

// Unsigned counterpart of AsSigned. An int of -1 gives 4294967295, while a 64-bit -1 keeps all 64
// bits set.
unsigned long long AsUnsigned(const FormatArg& a)
{
    if (a.kind == FormatArg::UInt)
        return a.u;
    long long v = AsSigned(a);
    // A 32-bit argument printed unsigned shows its 32-bit pattern, as the
    // original 32-bit program did.
    if (!a.wide && a.kind == FormatArg::Int)
        return static_cast<unsigned long long>(static_cast<uint32_t>(v));
    return static_cast<unsigned long long>(v);
}

double AsDouble(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Double:
        return a.d;
    case FormatArg::Int:
        return double(a.i);
    case FormatArg::UInt:
        return double(a.u);
    default:
        return 0;
    }
}

QString AsText(const FormatArg& a)
{
    if (a.kind == FormatArg::Text)
        return a.s;
    return QString();
}

// Fills with blanks up to width, counted in UTF-16 units, and never shortens. The value -1, used
// for "no width given", returns the body unchanged.
QString Pad(const QString& body, int width, bool left)
{
    if (width <= body.size())
        return body;
    QString fill(width - body.size(), QChar(' '));
    return left ? body + fill : fill + body;
}

} // namespace

// Walks the format once, copying plain text and expanding each % specification. The flags, width
// and precision are parsed into their own variables, then put together again for the C formatter
// with a length modifier that fits the widened value.
QString FormatPrintf(const QString& format, const FormatArg* args, int count)
{
    QString out;
    out.reserve(format.size() + 16);
    int next = 0;
    // Hands out the next argument, or null once they run out. Conversions then print 0 or empty
    // text, so too few arguments never read past the array.
    auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = format[i];
        if (c != QChar('%')) {
            out += c;
            continue;
        }
        if (i + 1 < n && format[i + 1] == QChar('%')) {
            out += QChar('%');
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::string flags;
        qsizetype j = i + 1;
        // The bounds check must come first, since j can reach the end of the format here.
        while (j < n && QString("-+ #0").contains(format[j]))
            flags += char(format[j++].unicode());
        int width = -1;
        if (j < n && format[j] == QChar('*')) {
            const FormatArg* a = take();
            width = a ? int(AsSigned(*a)) : 0;
            // As in C, a negative width from * means left alignment: -6 acts like the flag - with
            // width 6.
            if (width < 0) {
                flags += '-';
                width = -width;
            }
            ++j;
        } else {
            while (j < n && format[j].isDigit()) {
                // std::max turns the "not given" value -1 into 0 at the first digit. For 12, width
                // becomes 0 * 10 + 1, then 1 * 10 + 2.
                width = std::max(width, 0) * 10 + format[j].digitValue();
                ++j;
            }
        }
        int precision = -1;
        if (j < n && format[j] == QChar('.')) {
            ++j;
            // A point without digits means precision 0. A negative precision taken from * stays
            // negative and is left out of the specification below, as if none were given.
            precision = 0;
            if (j < n && format[j] == QChar('*')) {
                const FormatArg* a = take();
                precision = a ? int(AsSigned(*a)) : 0;
                ++j;
            } else {
                while (j < n && format[j].isDigit()) {
                    precision = precision * 10 + format[j].digitValue();
                    ++j;
                }
            }
        }
        bool shortArg = false;
        bool wideArg = false;
        // Length modifiers are consumed but not copied to the specification, because integers are
        // widened to 64 bits and printed with ll. Only h and I64 have an effect: h cuts the value
        // to 16 bits, and I64 stops %d from cutting it to 32.
        for (;;) {
            if (j >= n)
                break;
            QChar m = format[j];
            if (m == QChar('h')) {
                shortArg = true;
                ++j;
            } else if (m == QChar('l') || m == QChar('L') || m == QChar('z') || m == QChar('j') || m == QChar('t')) {
                ++j;
            } else if (m == QChar('I') && j + 2 < n && format.mid(j, 3) == QLatin1String("I64")) {
                wideArg = true;
                j += 3;
            } else if (m == QChar('I') && j + 2 < n && format.mid(j, 3) == QLatin1String("I32")) {
                j += 3;
            } else {
                break;
            }
        }
        // The format ended inside a specification, so the rest is copied as it stands: "100%"
        // prints "100%".
        if (j >= n) {
            out += format.mid(i);
            break;
        }
        const char conv = char(format[j].unicode());
        // Holds everything but the length and conversion letters. For %-8.3f this becomes "%-8.3",
        // and the case below adds the f.
        std::string spec = "%" + flags;
        if (width >= 0)
            spec += std::to_string(width);
        if (precision >= 0)
            spec += "." + std::to_string(precision);
        const bool leftAlign = flags.find('-') != std::string::npos;
        switch (conv) {
        case 'd':
        case 'i': {
            const FormatArg* a = take();
            long long v = a ? AsSigned(*a) : 0;
            // Cuts the widened value back to the size the format expects: 70000 with %hd prints
            // 4464, and an unsigned 4294967295 with %d prints -1. Doubles skip the 32-bit cut and
            // print their whole part.
            if (shortArg)
                v = static_cast<int16_t>(v);
            else if (a && !a->wide && !wideArg && a->kind != FormatArg::Double)
                v = static_cast<int32_t>(v);
            out += QString::fromStdString(FormatNumberC((spec + "lld").c_str(), v));
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            const FormatArg* a = take();
            unsigned long long v = a ? AsUnsigned(*a) : 0;
            // The same 16-bit cut without a sign: -1 with %hx prints ffff.
            if (shortArg)
                v = static_cast<uint16_t>(v);
            out += QString::fromStdString(FormatNumberC((spec + "ll" + conv).c_str(), v));
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            const FormatArg* a = take();
            out += QString::fromStdString(FormatNumberC((spec + conv).c_str(), a ? AsDouble(*a) : 0.0));
            break;
        }
        case 'c':
        case 'C': {
            const FormatArg* a = take();
            QString body;
            if (a) {
                // Arguments that are not integers leave i at 0 and so print no character. Going
                // through UTF-32 lets a code above U+FFFF become a surrogate pair.
                const char32_t code
                    = char32_t(a->kind == FormatArg::UInt ? a->u : static_cast<unsigned long long>(a->i));
                if (code != 0)
                    body = QString::fromUcs4(&code, 1);
            }
            out += Pad(body, width, leftAlign);
            break;
        }
        case 's':
        case 'S': {
            const FormatArg* a = take();
            QString body = a ? AsText(*a) : QString();
            // Precision limits the text before the width pads it: "abcdef" with %5.3s gives two
            // blanks and "abc".
            if (precision >= 0 && precision < body.size())
                body.truncate(precision);
            out += Pad(body, width, leftAlign);
            break;
        }
        case 'p': {
            const FormatArg* a = take();
            unsigned long long v = a ? static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(a->p)) : 0;
            // Always 16 upper-case hex digits; flags, width and precision are ignored. An argument
            // of another kind has a null p and prints zeros.
            out += QString::fromStdString(FormatNumberC("%016llX", v));
            break;
        }
        default:
            // Unknown conversion: keep the text as written.
            out += format.mid(i, j - i + 1);
            break;
        }
        // Leaves i on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return out;
}

} // namespace fw

// A negative repeat gives an empty string.
CString::CString(char16_t ch, int repeat)
    : m_s(std::max(repeat, 0), QChar(ch))
{
}

// The length is passed on, so the view needs no terminator and embedded zeros are kept.
CString CString::FromUtf8(std::string_view s) { return CString(QString::fromUtf8(s.data(), qsizetype(s.size()))); }

// The fw:: prefix is required: a bare ToCP932 would find this member instead of the free function.
QByteArray CString::ToCP932() const { return fw::ToCP932(m_s); }

CString CString::FromCP932(const QByteArray& bytes) { return CString(fw::FromCP932(bytes)); }

// Returns 0 outside the string, so reading at index GetLength() looks like a C terminator.
char16_t CString::GetAt(int i) const
{
    if (i < 0 || i >= m_s.size())
        return 0;
    return m_s[i].unicode();
}

// Ignores positions outside the string; it never makes the string longer.
void CString::SetAt(int i, char16_t ch)
{
    if (i >= 0 && i < m_s.size())
        m_s[i] = QChar(ch);
}

int CString::Compare(const CString& other) const
{
    int c = QString::compare(m_s, other.m_s, Qt::CaseSensitive);
    // QString::compare promises only the sign, so the result is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const CString& other) const
{
    int c = QString::compare(m_s, other.m_s, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::Find(char16_t ch, int start) const
{
    if (start < 0 || start >= m_s.size())
        return -1;
    return int(m_s.indexOf(QChar(ch), start));
}

int CString::Find(const CString& sub, int start) const
{
    if (start < 0 || start > m_s.size())
        return -1;
    // QString would find an empty string at start; here it counts as not found.
    if (sub.IsEmpty())
        return -1;
    return int(m_s.indexOf(sub.m_s, start));
}

int CString::ReverseFind(char16_t ch) const { return int(m_s.lastIndexOf(QChar(ch))); }

// Goes through this string, not the set, so the result is the leftmost position holding any member
// of the set.
int CString::FindOneOf(const CString& set) const
{
    for (qsizetype i = 0; i < m_s.size(); ++i)
        if (set.m_s.contains(m_s[i]))
            return int(i);
    return -1;
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // A negative first moves to 0 without shortening count: Mid(-2, 3) returns the first three
    // units.
    first = std::max(first, 0);
    count = std::max(count, 0);
    const int len = GetLength();
    if (first > len)
        first = len;
    // Comparing with len - first avoids the overflow that first + count could cause. "abcdef" with
    // Mid(4, 10) has 2 units left and returns "ef".
    if (count > len - first)
        count = len - first;
    return CString(m_s.mid(first, count));
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.left(count));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.right(count));
}

CString CString::SpanIncluding(const CString& set) const
{
    qsizetype i = 0;
    while (i < m_s.size() && set.m_s.contains(m_s[i]))
        ++i;
    return CString(m_s.left(i));
}

CString CString::SpanExcluding(const CString& set) const
{
    qsizetype i = 0;
    while (i < m_s.size() && !set.m_s.contains(m_s[i]))
        ++i;
    return CString(m_s.left(i));
}

// Start with pos 0 and call until pos is negative; an empty result alone is not the signal to
// test. With "a,,b" and ",", the calls return "a" (pos 2), "b" (pos 4), then an empty string with
// pos -1.
CString CString::Tokenize(const CString& set, int& pos) const
{
    if (pos < 0) {
        return CString();
    }
    qsizetype i = pos;
    const qsizetype n = m_s.size();
    // Skipping leading delimiters means that runs of them never produce empty tokens.
    while (i < n && set.m_s.contains(m_s[i]))
        ++i;
    if (i >= n) {
        pos = -1;
        return CString();
    }
    qsizetype j = i;
    while (j < n && !set.m_s.contains(m_s[j]))
        ++j;
    // Steps over the delimiter that ended the token. A token that reaches the end leaves pos at
    // the length, and the next call turns that into -1.
    pos = int(j < n ? j + 1 : j);
    return CString(m_s.mid(i, j - i));
}

CString& CString::MakeUpper()
{
    m_s = m_s.toUpper();
    return *this;
}

CString& CString::MakeLower()
{
    m_s = m_s.toLower();
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

namespace {
// Accepts these six ASCII characters only, so Trim without arguments leaves a full-width Japanese
// space in place.
bool IsSpace(QChar c)
{
    return c == QChar(' ') || c == QChar('\t') || c == QChar('\r') || c == QChar('\n') || c == QChar('\v')
        || c == QChar('\f');
}
} // namespace

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const CString& set) { return TrimRight(set).TrimLeft(set); }

CString& CString::TrimLeft()
{
    qsizetype i = 0;
    while (i < m_s.size() && IsSpace(m_s[i]))
        ++i;
    m_s.remove(0, i);
    return *this;
}

CString& CString::TrimLeft(char16_t ch) { return TrimLeft(CString(ch)); }

CString& CString::TrimLeft(const CString& set)
{
    qsizetype i = 0;
    while (i < m_s.size() && set.m_s.contains(m_s[i]))
        ++i;
    m_s.remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    qsizetype i = m_s.size();
    while (i > 0 && IsSpace(m_s[i - 1]))
        --i;
    m_s.truncate(i);
    return *this;
}

CString& CString::TrimRight(char16_t ch) { return TrimRight(CString(ch)); }

// Removes trailing units while they belong to the set, in any order: "a.,." with ".," becomes "a".
// An empty set removes nothing.
CString& CString::TrimRight(const CString& set)
{
    qsizetype i = m_s.size();
    while (i > 0 && set.m_s.contains(m_s[i - 1]))
        --i;
    m_s.truncate(i);
    return *this;
}

// The count includes matches even when both characters are equal and the text stays as it was.
int CString::Replace(char16_t oldCh, char16_t newCh)
{
    int count = int(m_s.count(QChar(oldCh)));
    if (count > 0 && oldCh != newCh)
        m_s.replace(QChar(oldCh), QChar(newCh));
    return count;
}

int CString::Replace(const CString& oldText, const CString& newText)
{
    // Empty search text has no meaningful match, so nothing is replaced.
    if (oldText.IsEmpty())
        return 0;
    int count = int(m_s.count(oldText.m_s));
    if (count > 0)
        m_s.replace(oldText.m_s, newText.m_s);
    return count;
}

int CString::Remove(char16_t ch)
{
    int count = int(m_s.count(QChar(ch)));
    m_s.remove(QChar(ch));
    return count;
}

int CString::Insert(int index, char16_t ch) { return Insert(index, CString(ch)); }

int CString::Insert(int index, const CString& text)
{
    // Positions outside the string insert at the nearer end.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(index, text.m_s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    // count is limited to what follows index, so a huge count deletes to the end. Zero or negative
    // counts delete nothing.
    if (count > 0 && index < GetLength())
        m_s.remove(index, std::min(count, GetLength() - index));
    return GetLength();
}
