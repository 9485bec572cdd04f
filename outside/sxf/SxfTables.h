#pragma once
// What every SXF drawing lists in its tables: the 16 predefined colours,
// the 15 predefined line types and the 9 line widths; and the field texts
// of the records in code page 932.
#include "sxf/SxfRecords.h"

class QString;

extern const char16_t* const kSxfColourNames[16];
extern const char16_t* const kSxfLineTypeNames[15];
extern const double kSxfLineWidths[9];

// A text into a record's field: code page 932, cut at the last whole
// character that fits in 256 bytes.
void SxfSetText(char (&field)[SXF_TEXT_BYTES], const QString& text);
