// The TENDRA link: the version a program file carries, where it may lie,
// which files count as TENDRA, and the registered path.
#include "framework/Profile.h"
#include "outside/arninput/TendraLink.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// A stand-in program file: some bytes, then the fixed version information
// (signature, structure version, file version major.minor) at an aligned
// place; with misaligned a decoy signature first that is not aligned.
CString WriteProgram(const QTemporaryDir& dir, const QString& name, int major, int minor, bool misaligned = false)
{
    QByteArray bytes(64, 'M');
    const auto dword = [&bytes](unsigned v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    if (misaligned) {
        bytes.append('x');
        dword(0xFEEF04BD);
        dword(0x00010000);
        dword(0x00090009);
        while (bytes.size() % 4)
            bytes.append('\0');
    }
    dword(0xFEEF04BD);
    dword(0x00010000);
    dword(unsigned(major) << 16 | unsigned(minor));
    dword(0);
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return CString(path);
}

} // namespace

TEST(TendraLink, VersionAndPlaceDecideWhetherAProgramMayBeLinked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int major = 0, minor = 0;
    ASSERT_TRUE(GetVersionInfo(WriteProgram(dir, "TENDRA7.exe", 7, 12, true), major, minor));
    EXPECT_EQ(major, 7);
    EXPECT_EQ(minor, 12);
    QFile plain(dir.filePath("plain.exe"));
    plain.open(QIODevice::WriteOnly);
    plain.write("MZ no version here");
    plain.close();
    EXPECT_FALSE(GetVersionInfo(CString(plain.fileName()), major, minor));
    EXPECT_FALSE(GetVersionInfo(CString(dir.filePath("missing.exe")), major, minor));

    const struct
    {
        const char* name;
        int major, minor;
        int check;
    } cases[] = {
        {"TENDRA602.exe", 6, 2, 2}, // below 6.03
        {"TENDRA603.exe", 6, 3, 0}, {"TENDRA700.exe", 7, 0, 0}, {"Tendra800.exe", 8, 0, 2}, // the name in another case
    };
    for (const auto& k : cases)
        EXPECT_EQ(CheckTendraProgram(WriteProgram(dir, k.name, k.major, k.minor)), k.check) << k.name;
    EXPECT_EQ(CheckTendraProgram(CString(plain.fileName())), 2);
    // A path without a root cannot be linked.
    EXPECT_EQ(GetPathDriveType(CString(u"TENDRA/TENDRA7.exe")), kDriveNoRootDir);
    EXPECT_EQ(CheckTendraProgram(CString(u"TENDRA/TENDRA7.exe")), 1);
    EXPECT_EQ(GetPathDriveType(CString()), kDriveUnknown);
}

TEST(TendraLink, TheRegisteredPathIsKeptAndAnEmptyOneRemovesTheLink)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"TARVIS8TEST"));
    EXPECT_TRUE(_GetRegistratedTendraPath().IsEmpty());
    _RegisterTendraPath(CString(u"/opt/velko/TENDRA7/TENDRA7.exe"));
    EXPECT_EQ(_GetRegistratedTendraPath(), CString(u"/opt/velko/TENDRA7/TENDRA7.exe"));
    _RegisterTendraPath(CString());
    EXPECT_TRUE(_GetRegistratedTendraPath().IsEmpty());
}
