#include "outside/arninput/TendraLink.h"

#include "framework/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace arn {

namespace {

const char16_t* const kTendraSection = u"Link";
const char16_t* const kTendraEntry = u"TendraPath";
// A program file larger than this is not read for its version.
constexpr qint64 kTendraMaxFile = qint64(256) * 1024 * 1024;

} // namespace

CString _GetRegistratedTendraPath()
{
    return CProfile::GetProfileString(CString(kTendraSection), CString(kTendraEntry));
}

void _RegisterTendraPath(const CString& path)
{
    CProfile::WriteProfileString(CString(kTendraSection), CString(kTendraEntry), path);
}

bool GetVersionInfo(const CString& path, int& major, int& minor)
{
    major = minor = 0;
    QFile f(path.ToQString());
    if (f.size() > kTendraMaxFile || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // The fixed version information starts with its signature 0xFEEF04BD,
    // then the structure version and the file version's most significant
    // double word: major in its high, minor in its low 16 bits. The
    // signature is 32-bit aligned in the resource.
    static const char kSignature[] = {char(0xBD), char(0x04), char(0xEF), char(0xFE)};
    const QByteArray signature(kSignature, 4);
    for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 1)) {
        if (at % 4 != 0 || at + 12 > bytes.size())
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at + 8);
        const unsigned ms = unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
        major = int(ms >> 16);
        minor = int(ms & 0xFFFF);
        return true;
    }
    return false;
}

int GetPathDriveType(const CString& path)
{
    const QString p = path.ToQString();
    if (p.isEmpty())
        return kDriveUnknown;
    const QFileInfo info(p);
    if (!info.isAbsolute())
        return kDriveNoRootDir;
    const QStorageInfo storage(info.absolutePath());
    if (!storage.isValid())
        return kDriveNoRootDir;
    const QByteArray type = storage.fileSystemType().toLower();
    for (const char* remote : {"nfs", "nfs4", "cifs", "smb", "smbfs", "smb3", "sshfs", "fuse.sshfs", "9p", "afs"})
        if (type == remote)
            return kDriveRemote;
    return kDriveFixed;
}

int CheckTendraProgram(const CString& path)
{
    const int drive = GetPathDriveType(path);
    if (drive == kDriveUnknown || drive == kDriveNoRootDir || drive == kDriveRemote)
        return 1;
    int major = 0, minor = 0;
    GetVersionInfo(path, major, minor);
    const double v = major + minor / 100.0 + 1e-8;
    if (v >= 6.03 && path.ToQString().contains(QStringLiteral("TENDRA"), Qt::CaseSensitive))
        return 0;
    return 2;
}

} // namespace arn
