/*
 * Adds up the byte count of one character after another and stops before the limit is passed: with
 * maxBytes 3, two double-byte characters give only the first.
 */
#include "framework/CodePageCut.h"

#include "framework/CodePage.h"

namespace fw {

QString CP932Left(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    if (CP932Length(text) <= maxBytes)
        return text;
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int n = CP932Length(text.mid(i, len));
        if (bytes + n > maxBytes)
            break;
        bytes += n;
        i += len;
    }
    return text.left(i);
}

} // namespace fw
