#include "model/settings/GeolumePath.h"

#include "framework/Profile.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

// A profile of its own, removed afterwards.
class GeolumePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_key = CProfile::RegistryKey();
        m_app = CProfile::ApplicationName();
        CProfile::SetRegistryKey(u"VELKO-tests", u"GeolumePathTest");
        Clear();
    }
    void TearDown() override
    {
        Clear();
        CProfile::SetRegistryKey(m_key, m_app);
    }
    static void Clear()
    {
        QSettings s(QStringLiteral("VELKO-tests"), QStringLiteral("GeolumePathTest"));
        s.clear();
        s.sync();
    }
    CString m_key, m_app;
};

} // namespace

TEST_F(GeolumePathTest, RegisteredPathComesBackAndIsNotStoredAsPlainText)
{
    EXPECT_EQ(GetRegistratedGeolumePath(), u"");
    for (const char16_t* path : {u"/opt/地図/geolume", u"", u"/a\uFFFEb"}) {
        RegisterGeolumePath(path);
        EXPECT_EQ(GetRegistratedGeolumePath(), CString(path));
        const CString stored = CProfile::GetProfileString(u"Settings", u"GL_KEYWORD_1");
        EXPECT_EQ(stored.GetLength(), CString(path).GetLength());
        if (stored.GetLength() > 0) {
            EXPECT_NE(stored, CString(path));
        }
    }
}
