#include "outside/arncalc/ClipboardText.h"

#include "framework/Clipboard.h"
#include "framework/CodePage.h"

namespace arn {

bool SetClipboardText(const QByteArray& cp932)
{
    if (cp932.isEmpty())
        return false;
    // The round trip shows a byte sequence that is not code page 932.
    const QString text = fw::FromCP932(cp932);
    if (fw::ToCP932(text) != cp932)
        return false;
    AfxClipboard().SetText(CString(text));
    return true;
}

bool SetClipboardText(const CString& text)
{
    if (text.IsEmpty())
        return false;
    AfxClipboard().SetText(text);
    return true;
}

} // namespace arn
