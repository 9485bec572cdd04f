#pragma once
// Character classes of UTF-16 text as the platform's character-type query
// gives them (the third type set): which characters take a half-width and
// which a full-width cell in Japanese text. One rule serves every width
// count of the programs.
#include "framework/Types.h"

enum : WORD {
    C3_HIRAGANA = 0x0020,
    C3_HALFWIDTH = 0x0040,
    C3_FULLWIDTH = 0x0080,
    C3_IDEOGRAPH = 0x0100,
    C3_LEXICAL = 0x0400,
};

// Half-width: ASCII, the half-width katakana and the half-width forms.
bool IsHalfWidthChar(char16_t c);
// The C3_ classes of one character (0 when it has none of them): half-width
// as above; full-width for East Asian Wide or Fullwidth characters;
// ideograph for Han characters; hiragana for its block; lexical for any
// other letter or digit.
WORD GetCharType3(char16_t c);
