#pragma once
// A test of the tool as a fresh installation runs it: system data and the
// work folder inside the test's own folder with every setting at its
// default, the settings put back afterwards, and every message box
// recorded instead of shown.
#include "common/LiquefactionSample.h"
#include "framework/MessageBox.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

class FreshSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        UseFreshSettings(m_dir);
    }
    void TearDown() override { ForgetSettings(); }
    // A file in the test's own folder.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
};

} // namespace testsupport
