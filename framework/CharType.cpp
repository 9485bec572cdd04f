#include "framework/CharType.h"

#include <QChar>

#include <iterator>

namespace {

struct Range
{
    char16_t first;
    char16_t last;
};

// East Asian Wide and Fullwidth characters of the basic plane; surrogates
// stand for the supplementary ideographs, which are wide too.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, // Hangul Jamo initials
    {0x2E80, 0x303E}, // CJK radicals, Kangxi, ideographic description, CJK symbols
    {0x3041, 0x33FF}, // hiragana, katakana, bopomofo, compatibility
    {0x3400, 0x4DBF}, // CJK extension A
    {0x4E00, 0x9FFF}, // CJK unified ideographs
    {0xA000, 0xA4CF}, // Yi
    {0xAC00, 0xD7A3}, // Hangul syllables
    {0xD800, 0xDFFF}, // surrogates
    {0xF900, 0xFAFF}, // CJK compatibility ideographs
    {0xFE10, 0xFE19}, // vertical forms
    {0xFE30, 0xFE6F}, // CJK compatibility and small forms
    {0xFF00, 0xFF60}, // fullwidth forms
    {0xFFE0, 0xFFE6}, // fullwidth signs
};

bool InRanges(char16_t c)
{
    for (const Range& r : kWide) {
        if (c < r.first)
            return false;
        if (c <= r.last)
            return true;
    }
    return false;
}

} // namespace

bool IsHalfWidthChar(char16_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0xFFE8 && c <= 0xFFEE); }

WORD GetCharType3(char16_t c)
{
    WORD type = 0;
    if (IsHalfWidthChar(c))
        type |= C3_HALFWIDTH;
    else if (InRanges(c))
        type |= C3_FULLWIDTH;
    const QChar q(c);
    if (q.script() == QChar::Script_Han)
        type |= C3_IDEOGRAPH;
    if (c >= 0x3040 && c <= 0x309F)
        type |= C3_HIRAGANA;
    if (q.isLetterOrNumber())
        type |= C3_LEXICAL;
    return type;
}
