/*
 * Declares the string class and the argument type that carries values into its printf-style
 * formatting. The Format templates turn each C++ argument into a FormatArg through overload
 * resolution and pass the array to the one non-template function, FormatPrintf. The string's only
 * state is a single QString, and null pointers to terminated text are taken as empty strings.
 */
#pragma once
// CString: the framework's UTF-16 string, over QString. Positions and lengths
// are UTF-16 code units, as in the original framework. Format follows the C
// printf conventions ("." as decimal point, no grouping) whatever the locale.
#include "framework/Types.h"

#include <QString>
#include <string>
#include <string_view>

class QByteArray;
// Declared early because FormatArg has a constructor that takes it; that constructor's body needs
// the full class and so lives in the source file.
class CString;

namespace fw {

// One argument of a printf-style format, converted from the caller's value.
struct FormatArg
{
    // Tells which of i, u, d, s and p holds the value. The others keep their zero or empty
    // defaults, which FormatPrintf relies on when a conversion does not fit the argument.
    enum Kind { Int, UInt, Double, Text, Pointer };
    Kind kind = Int;
    // When false, FormatPrintf may cut an integer to its 32-bit pattern, so -1 as an int prints as
    // ffffffff with %x and as sixteen f digits when wide.
    bool wide = false; // 64-bit integer argument
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    QString s;
    const void* p = nullptr;

    FormatArg(int v)
        : kind(Int)
        , i(v)
    {
    }
    // long has 4 or 8 bytes depending on the platform, so wide is decided from its size.
    FormatArg(long v)
        : kind(Int)
        , wide(sizeof(long) > 4)
        , i(v)
    {
    }
    FormatArg(long long v)
        : kind(Int)
        , wide(true)
        , i(v)
    {
    }
    FormatArg(short v)
        : kind(Int)
        , i(v)
    {
    }
    FormatArg(signed char v)
        : kind(Int)
        , i(v)
    {
    }
    // Going through unsigned char keeps bytes from 0x80 up positive where char is signed: byte
    // 0xFF becomes 255, not -1.
    FormatArg(char v)
        : kind(Int)
        , i(static_cast<unsigned char>(v))
    {
    }
    FormatArg(bool v)
        : kind(Int)
        , i(v ? 1 : 0)
    {
    }
    FormatArg(unsigned v)
        : kind(UInt)
        , u(v)
    {
    }
    FormatArg(unsigned long v)
        : kind(UInt)
        , wide(sizeof(long) > 4)
        , u(v)
    {
    }
    FormatArg(unsigned long long v)
        : kind(UInt)
        , wide(true)
        , u(v)
    {
    }
    FormatArg(unsigned short v)
        : kind(UInt)
        , u(v)
    {
    }
    FormatArg(unsigned char v)
        : kind(UInt)
        , u(v)
    {
    }
    // Stored as a number: %c prints the character and %d its code.
    FormatArg(char16_t v)
        : kind(UInt)
        , u(v)
    {
    }
    FormatArg(wchar_t v)
        : kind(UInt)
        , u(static_cast<unsigned long long>(v))
    {
    }
    FormatArg(double v)
        : kind(Double)
        , d(v)
    {
    }
    FormatArg(float v)
        : kind(Double)
        , d(v)
    {
    }
    FormatArg(const CString& v);
    FormatArg(const QString& v)
        : kind(Text)
        , s(v)
    {
    }
    FormatArg(const char16_t* v);
    FormatArg(const char* v);
    FormatArg(const wchar_t* v);
    // Takes pointers that match none of the text overloads above. A char pointer therefore becomes
    // text, and needs a cast to const void* to print as an address with %p.
    FormatArg(const void* v)
        : kind(Pointer)
        , p(v)
    {
    }
    // Lets scoped enums be passed without a cast. The enable_if condition keeps this template from
    // competing for types that are not enums. wide stays false, so %d shows the low 32 bits.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    FormatArg(E v)
        : kind(Int)
        , i(static_cast<long long>(v))
    {
    }
};

// args must hold at least count entries; conversions beyond count print 0 or empty text.
QString FormatPrintf(const QString& format, const FormatArg* args, int count);

} // namespace fw

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;

    // This and the other one-argument constructors are implicit on purpose of use: methods taking
    // a CString also accept literals and QString values directly.
    CString(const QString& s)
        : m_s(s)
    {
    }
    CString(const char16_t* s)
        : m_s(s ? QString::fromUtf16(s) : QString())
    {
    }
    // Takes length units, so the text needs no terminator and may contain zeros.
    CString(const char16_t* s, int length)
        : m_s(QString::fromUtf16(s, length))
    {
    }
    CString(const char* utf8)
        : m_s(utf8 ? QString::fromUtf8(utf8) : QString())
    {
    }
    CString(const wchar_t* s)
        : m_s(s ? QString::fromWCharArray(s) : QString())
    {
    }
    CString(char16_t ch, int repeat = 1);

    // Conversions.
    const QString& ToQString() const { return m_s; }
    // Refers to the member itself and makes no copy, so the reference must not outlive this
    // string.
    operator const QString&() const { return m_s; }
    std::string ToUtf8() const { return m_s.toStdString(); }
    static CString FromUtf8(std::string_view s);
    QByteArray ToCP932() const;
    static CString FromCP932(const QByteArray& bytes);
    // Zero-terminated, and owned by this string: the pointer is good only until the string is
    // changed or destroyed.
    const char16_t* GetString() const { return reinterpret_cast<const char16_t*>(m_s.utf16()); }

    // Size and characters.
    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.isEmpty(); }
    void Empty() { m_s.clear(); }
    char16_t GetAt(int i) const;
    char16_t operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char16_t ch);

    // Comparison.
    int Compare(const CString& other) const;
    int CompareNoCase(const CString& other) const;
    bool operator==(const CString& o) const { return m_s == o.m_s; }
    bool operator!=(const CString& o) const { return m_s != o.m_s; }
    // Orders by UTF-16 code unit, without regard to language or case: "Z" sorts before "a".
    bool operator<(const CString& o) const { return m_s < o.m_s; }
    bool operator>(const CString& o) const { return o.m_s < m_s; }
    // The pointer is turned into a CString first, so a null pointer equals an empty string.
    bool operator==(const char16_t* o) const { return *this == CString(o); }
    bool operator!=(const char16_t* o) const { return !(*this == CString(o)); }
    bool operator==(const char* o) const { return *this == CString(o); }
    bool operator!=(const char* o) const { return !(*this == CString(o)); }

    // Searching: -1 when not found.
    int Find(char16_t ch, int start = 0) const;
    int Find(const CString& sub, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const CString& set) const;

    // Extraction (counts and positions are clamped as the framework does).
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const CString& set) const;
    CString SpanExcluding(const CString& set) const;
    CString Tokenize(const CString& set, int& pos) const;

    // Modification.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char16_t ch);
    CString& Trim(const CString& set);
    CString& TrimLeft();
    CString& TrimLeft(char16_t ch);
    CString& TrimLeft(const CString& set);
    CString& TrimRight();
    CString& TrimRight(char16_t ch);
    CString& TrimRight(const CString& set);
    int Replace(char16_t oldCh, char16_t newCh);
    int Replace(const CString& oldText, const CString& newText);
    int Remove(char16_t ch);
    int Insert(int index, char16_t ch);
    int Insert(int index, const CString& text);
    int Delete(int index, int count = 1);

    CString& operator+=(const CString& o)
    {
        m_s += o.m_s;
        return *this;
    }
    CString& operator+=(char16_t ch)
    {
        m_s += QChar(ch);
        return *this;
    }
    // A null pointer appends nothing.
    CString& operator+=(const char16_t* o) { return *this += CString(o); }
    CString& operator+=(const char* o) { return *this += CString(o); }

    // printf-style formatting in the C conventions.
    template <class... A> void Format(const CString& format, const A&... args)
    {
        // The extra FormatArg(0) keeps the array from having zero elements when no arguments are
        // passed. The count leaves it out, so no conversion can take it.
        const fw::FormatArg list[] = {fw::FormatArg(args)..., fw::FormatArg(0)};
        // The result is complete before m_s is assigned, so a string can be its own argument, as
        // in s.Format("%s!", s).
        m_s = fw::FormatPrintf(format.m_s, list, int(sizeof...(A)));
    }
    template <class... A> void AppendFormat(const CString& format, const A&... args)
    {
        const fw::FormatArg list[] = {fw::FormatArg(args)..., fw::FormatArg(0)};
        // Appends only the newly formatted text; what the string already holds is not read as a
        // format.
        m_s += fw::FormatPrintf(format.m_s, list, int(sizeof...(A)));
    }

private:
    QString m_s;
};

// Works on a copy of a, so both operands stay unchanged; the pointer overloads below convert and
// come here.
inline CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(const CString& a, const char16_t* b) { return a + CString(b); }
inline CString operator+(const char16_t* a, const CString& b) { return CString(a) + b; }
inline CString operator+(const CString& a, const char* b) { return a + CString(b); }
inline CString operator+(const char* a, const CString& b) { return CString(a) + b; }
inline CString operator+(const CString& a, char16_t b)
{
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(char16_t a, const CString& b) { return CString(a) + b; }

// Free form of Format for expressions.
template <class... A> CString FormatString(const CString& format, const A&... args)
{
    CString s;
    s.Format(format, args...);
    return s;
}
