#include "model/settings/GeolumePath.h"

#include "framework/Profile.h"

namespace {

constexpr char16_t kOffset = 7;

// Every UTF-16 code unit moved by the offset, modulo 65536.
CString Shift(const CString& text, int direction)
{
    CString shifted(text);
    for (int i = 0; i < shifted.GetLength(); ++i)
        shifted.SetAt(i, char16_t(shifted[i] + direction * kOffset));
    return shifted;
}

} // namespace

void RegisterGeolumePath(const CString& path)
{
    CProfile::WriteProfileString(u"Settings", u"GL_KEYWORD_1", Shift(path, 1));
}

CString GetRegistratedGeolumePath() { return Shift(CProfile::GetProfileString(u"Settings", u"GL_KEYWORD_1"), -1); }
