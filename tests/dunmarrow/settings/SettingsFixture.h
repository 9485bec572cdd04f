#pragma once
// A fresh SystemData folder and fresh program-wide settings for each test.
#include "common/TestSupport.h"
#include "model/settings/SystemConfig.h"

#include "framework/CodePage.h"
#include "framework/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dataDir = m_dir.filePath("SystemData");
        QDir().mkpath(m_dataDir);
        SystemConfig::SetSystemDataDir(CString(m_dataDir));
        SystemConfig::ResetToDefaults();
    }
    void TearDown() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    CString DataFile(const char* name) const { return CString(m_dataDir + QChar('/') + QString::fromUtf8(name)); }
    QByteArray ReadFile(const CString& path) const
    {
        QFile f(path.ToQString());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const CString& path, const QByteArray& bytes) const
    {
        QFile f(path.ToQString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A settings document in Shift_JIS with the given elements under the root.
    static QByteArray Settings(const QString& body)
    {
        return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<VELKO_LIQUID>" + fw::ToCP932(body)
            + "</VELKO_LIQUID>\n";
    }

    QTemporaryDir m_dir;
    QString m_dataDir;
    CMessageBoxRecorder m_boxes;
};
