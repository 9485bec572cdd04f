#pragma once
// The application profile (the registry of the original programs), kept with
// QSettings under the registry key and application name the program sets.
#include "framework/String.h"

class CProfile
{
public:
    // Sets the organisation key (for example "VELKO") and the application
    // name under it; the liquefaction tool uses "VELKO" and "ZEDAROVIDO".
    static void SetRegistryKey(const CString& key, const CString& application);
    static CString RegistryKey();
    static CString ApplicationName();

    static int GetProfileInt(const CString& section, const CString& entry, int defaultValue);
    static CString GetProfileString(
        const CString& section, const CString& entry, const CString& defaultValue = CString());
    static bool WriteProfileInt(const CString& section, const CString& entry, int value);
    static bool WriteProfileString(const CString& section, const CString& entry, const CString& value);
};
