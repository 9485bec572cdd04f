/*
 * Stores settings under "section/entry" in a QSettings store named by the shared key and
 * application name. Each read or write opens its own QSettings with the names current at that
 * moment, so SetRegistryKey has to run before the first access meant for another store.
 */
#include "framework/Profile.h"

#include <QSettings>

namespace {
CString& Key()
{
    static CString k(u"VELKO");
    return k;
}
CString& App()
{
    static CString a(u"ZEDAROVIDO");
    return a;
}
QString Path(const CString& section, const CString& entry)
{
    return section.ToQString() + QChar('/') + entry.ToQString();
}
} // namespace

void CProfile::SetRegistryKey(const CString& key, const CString& application)
{
    Key() = key;
    App() = application;
}

CString CProfile::RegistryKey() { return Key(); }
CString CProfile::ApplicationName() { return App(); }

int CProfile::GetProfileInt(const CString& section, const CString& entry, int defaultValue)
{
    QSettings s(Key().ToQString(), App().ToQString());
    bool ok = false;
    // A missing entry and a text that is no number both leave ok false, so both give the default.
    int v = s.value(Path(section, entry)).toInt(&ok);
    return ok ? v : defaultValue;
}

CString CProfile::GetProfileString(const CString& section, const CString& entry, const CString& defaultValue)
{
    QSettings s(Key().ToQString(), App().ToQString());
    QVariant v = s.value(Path(section, entry));
    // Only a missing entry gives the default; a stored empty text is returned as it is.
    return v.isValid() ? CString(v.toString()) : defaultValue;
}

bool CProfile::WriteProfileInt(const CString& section, const CString& entry, int value)
{
    QSettings s(Key().ToQString(), App().ToQString());
    s.setValue(Path(section, entry), value);
    // Forces the write now, so that status() can tell whether it failed.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool CProfile::WriteProfileString(const CString& section, const CString& entry, const CString& value)
{
    QSettings s(Key().ToQString(), App().ToQString());
    s.setValue(Path(section, entry), value.ToQString());
    s.sync();
    return s.status() == QSettings::NoError;
}
