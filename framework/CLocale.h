#pragma once
// Number formatting and parsing in the C conventions ("." as decimal point,
// no grouping), independent of the process locale that Qt sets at start-up.
#include <string>

namespace fw {

// snprintf of one number with a narrow printf conversion, in the C locale.
std::string FormatNumberC(const char* spec, long long value);
std::string FormatNumberC(const char* spec, unsigned long long value);
std::string FormatNumberC(const char* spec, double value);

// strtod in the C locale. Returns the value; `used` is the count of bytes
// consumed (0 when no number was read).
double ParseDoubleC(const std::string& text, size_t& used);
// strtoll in the C locale, base 10; saturates like strtoll.
long long ParseIntC(const std::string& text, size_t& used);

} // namespace fw
