/*
 * Holds the fixed colour, line type and line width tables of an SXF drawing, and turns a QString
 * into the zero-ended code page 932 bytes of a record field.
 */
#include "sxf/SxfTables.h"

#include "framework/CodePage.h"
#include "framework/CodePageCut.h"

#include <QString>

#include <algorithm>
#include <cstring>

const char16_t* const kSxfColourNames[16] = {u"black", u"red", u"green", u"blue", u"yellow", u"magenta", u"cyan",
    u"white", u"deeppink", u"brown", u"orange", u"lightgreen", u"lightblue", u"lavender", u"lightgray", u"darkgray"};

const char16_t* const kSxfLineTypeNames[15] = {u"continuous", u"dashed", u"dashed spaced", u"long dashed dotted",
    u"long dashed double-dotted", u"long dashed triplicate-dotted", u"dotted", u"chain", u"chain double dash",
    u"dashed dotted", u"double-dashed dotted", u"dashed double-dotted", u"double-dashed double-dotted",
    u"dashed triplicate-dotted", u"double-dashed triplicate-dotted"};

const double kSxfLineWidths[9] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

void SxfSetText(char (&field)[SXF_TEXT_BYTES], const QString& text)
{
    const QByteArray bytes = fw::ToCP932(fw::CP932Left(text, SXF_TEXT_BYTES - 1));
    // Clearing the whole field first leaves every byte after the text zero; as at most 256 of the
    // 257 bytes are copied, the last one stays the terminator.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), SXF_TEXT_BYTES - 1)));
}
