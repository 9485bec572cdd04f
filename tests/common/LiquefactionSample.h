#pragma once
// The liquefaction tool as a fresh installation runs it on a project: its
// system data and work folder inside a test's own folder, the shipped sample
// opened, and the report the print switches choose written on paper (with
// the figure step) and for Word.
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "framework/MessageBox.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"
#include "outside/printlayout/InsAll3.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// System data and the work folder inside dir, with every setting at its
// default.
inline void UseFreshSettings(const QTemporaryDir& dir)
{
    QDir().mkpath(dir.filePath(QStringLiteral("SystemData")));
    SystemConfig::SetSystemDataDir(CString(dir.filePath(QStringLiteral("SystemData"))));
    SystemConfig::ResetToDefaults();
    CurrentTornvikSettings().workFolder = CString(dir.path());
}

// The settings as they were before UseFreshSettings, for the next test.
inline void ForgetSettings()
{
    CurrentTornvikSettings() = TornvikSettings();
    SystemConfig::ResetToDefaults();
    SystemConfig::SetSystemDataDir(CString());
}

// m made new and the shipped sample opened into it; false when it does not
// open.
inline bool OpenLiquefactionSample(CManageCore& m)
{
    m.DefaultData();
    m.m_Core.Init();
    const QString sample = DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
    return CProjectFile::Open(CString(sample), m, false);
}

// The report the print switches choose, laid and written to pdf with and
// without its figures, its "{^…}" texts raised as the preview and the view
// print them; a laid report has no layout error.
inline PrintedReport PrintChosenReport(CManageCore& m, const QString& pdf)
{
    CInsAll3 layout;
    layout.SetSoejiFlag(1);
    m.m_Core.SetInsAll(&layout);
    m.m_Core.Print(&m.m_Data);
    m.m_Core.SetInsAll(nullptr);
    EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    return WriteReport(layout, pdf, [&m](CInsAll3& l, CDC& dc, UINT) { m.DrawPageFigures(l, dc); });
}

// The same report written for Word to docx and rendered to a PDF in dir; the
// rendered PDF's path.
inline QString WriteChosenWordReport(
    CManageCore& m, const QString& docx, const QString& dir, const CMessageBoxRecorder& boxes)
{
    EXPECT_EQ(m.m_Core.PrintWord(&m.m_Data, CString(docx)), 1) << boxes.LastText().ToUtf8();
    KeepReport(docx);
    QDir().mkpath(dir);
    return WordAsPdf(docx, dir);
}

} // namespace testsupport
