/*
 * Formats and parses numbers with one shared C locale object. Printing switches the calling thread
 * to that locale for the length of the call, which leaves other threads alone; parsing passes the
 * locale straight to the library function.
 */
#include "framework/CLocale.h"

#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace fw {
namespace {

locale_t CLocaleObject()
{
    // Created on first use and kept until the program ends, since any later call may need it.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Switches the calling thread to the C locale for the scope.
class CLocaleScope
{
public:
    CLocaleScope()
        : m_old(uselocale(CLocaleObject()))
    {
    }
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};

// The conversion in spec must fit T exactly, for example "%lld" for long long, because snprintf
// cannot check it.
template <class T> std::string Print(const char* spec, T value)
{
    CLocaleScope scope;
    char small[128];
    // snprintf returns the full length even when it had to cut the text, which tells whether the
    // second pass is needed and how large its buffer must be.
    int n = std::snprintf(small, sizeof small, spec, value);
    if (n < 0)
        return {};
    if (n < int(sizeof small))
        return std::string(small, size_t(n));
    // One extra byte holds the terminator that snprintf writes; the resize below takes it off
    // again.
    std::string big(size_t(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec, value);
    big.resize(size_t(n));
    return big;
}

} // namespace

std::string FormatNumberC(const char* spec, long long value) { return Print(spec, value); }
std::string FormatNumberC(const char* spec, unsigned long long value) { return Print(spec, value); }
std::string FormatNumberC(const char* spec, double value) { return Print(spec, value); }

double ParseDoubleC(const std::string& text, size_t& used)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = strtod_l(begin, &end, CLocaleObject());
    // Leading blanks that strtod skips count as used: " 2.5mm" gives 2.5 with used = 4.
    used = size_t(end - begin);
    return v;
}

long long ParseIntC(const std::string& text, size_t& used)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    long long v = strtoll_l(begin, &end, 10, CLocaleObject());
    used = size_t(end - begin);
    return v;
}

} // namespace fw
