#pragma once
// The result lists' copy command: a text in code page 932 onto the clipboard.
#include "framework/String.h"

class QByteArray;

namespace arn {

// False when the text is empty or does not decode as code page 932 (a
// damaged text is not put on the clipboard in part).
bool SetClipboardText(const QByteArray& cp932);
// The same for a text that is already Unicode.
bool SetClipboardText(const CString& text);

} // namespace arn
