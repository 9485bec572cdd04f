/*
 * Supplies the tool's title and version texts and splits texts at a separator.
 */
#include "model/AppTitle.h"

#include <cmath>

namespace {
// The version in hundredths.
constexpr int kVersion = 101;
}

CString GetAppTitleStr() { return CString(u"Tarvisco液状化対策ツール"); }

CString GetAppSubTitleStr() { return CString(); }

CString GetAppVersionStr(int kind)
{
    if (kind == 0)
        return FormatString(u"%.0lf", std::floor(kVersion / 100.0));
    // Cut down before formatting so that the digit is not rounded up: 199 would give 1.9, not 2.0.
    if (kind == 1)
        return FormatString(u"%.1lf", std::floor(kVersion / 10.0) / 10.0);
    return FormatString(u"%.2lf", kVersion / 100.0);
}

int SplitString(CStringArray& pieces, const CString& text, char16_t separator)
{
    pieces.RemoveAll();
    int start = 0;
    int found = 0;
    while (found != -1) {
        found = text.Find(separator, start);
        if (found == -1) {
            // Last round: the remainder after the final separator.
            CString rest = text.Mid(start);
            if (!rest.IsEmpty()) {
                rest.TrimRight(u'\n');
                pieces.Add(rest);
            }
        } else if (start < found) {
            CString piece = text.Mid(start, found - start);
            // Trimming comes after the length test, so a piece of line feeds alone is still added,
            // as an empty text.
            piece.TrimRight(u'\n');
            pieces.Add(piece);
        }
        start = found + 1;
    }
    return pieces.GetSize();
}
