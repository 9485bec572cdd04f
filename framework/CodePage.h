#pragma once
// The one code-page pair of the system: code page 932 (Windows-31J), the
// Japanese code page of the slope-stability program's files, the XML
// documents declared Shift_JIS, the clipboard and byte-length limits.
#include <QByteArray>
#include <QString>

namespace fw {

// Characters that code page 932 cannot hold become '?'.
QByteArray ToCP932(const QString& text);
// Byte sequences that are not code page 932 become U+FFFD.
QString FromCP932(const QByteArray& bytes);
// Bytes the text takes in code page 932.
int CP932Length(const QString& text);

} // namespace fw
