#pragma once
// Texts cut to a length in bytes of code page 932 (edit fields and grid
// cells limit their input that way).
#include <QString>

namespace fw {

// The longest start of the text that takes at most maxBytes bytes in code
// page 932; a double-byte character is never split.
QString CP932Left(const QString& text, int maxBytes);

} // namespace fw
