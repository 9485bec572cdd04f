/*
 * Runs PrepareSystemFiles as a program start would and checks what it leaves on disk, in the
 * legend objects passed to it and in SystemConfig. Each test makes two starts with
 * SystemConfig::ResetToDefaults between them. That state is static and outlives the first start,
 * so without the reset the second could pass on remembered values instead of on what reached the
 * files.
 */
#include "SettingsFixture.h"

#include "map/DataZoning.h"
#include "model/settings/SystemFiles.h"

#include <map>

namespace {

// A file that cannot be opened gets no entry, so it shows up as a missing name and not as empty
// bytes.
std::map<QString, QByteArray> Snapshot(const QString& dir)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        QFile f(QDir(dir).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files[name] = f.readAll();
    }
    return files;
}

} // namespace

TEST_F(SettingsFixture, FirstStartCreatesTheDefaultFilesAndASecondStartNone)
{
    QDir(m_dataDir).removeRecursively();
    CDataZoning zoning;
    CDataLegend legend;
    PrepareSystemFiles(zoning, legend);

    const std::map<QString, QByteArray> first = Snapshot(m_dataDir);
    std::vector<QString> names;
    // The map iterates in key order, so the expected names must stay sorted.
    for (const auto& [name, bytes] : first)
        names.push_back(name);
    EXPECT_EQ(names,
        (std::vector<QString> {"DataPath.lxf", "DefFile.lxf", "DefIwasaki.lg3", "DefMap25000.lg0", "DefMap25000.lg2",
            "DefOsaka.lg3", "DefPL.lpl", "DefZoning.lg0", "DefZoning.lg1", "DefZoning.lg2", "DefZoning.lg3"}));
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(SystemConfig::GetLastGrade(kind), SystemConfig::GetDefaultGrade(kind));
    EXPECT_EQ(SystemConfig::GetLastPL(), SystemConfig::GetDefaultPL());
    EXPECT_EQ(m_boxes.Count(), 0);
    CDataZoning builtIn;
    builtIn.DefaultTopo();
    builtIn.DefaultExam();
    builtIn.DefaultPossible();
    builtIn.DefaultInfluence();
    EXPECT_TRUE(zoning.IsSame(&builtIn));

    // The next start reads what the first one wrote and writes nothing.
    SystemConfig::ResetToDefaults();
    CDataZoning again;
    CDataLegend againLegend;
    PrepareSystemFiles(again, againLegend);
    EXPECT_EQ(Snapshot(m_dataDir), first);
    EXPECT_EQ(SystemConfig::GetLastGrade(2), SystemConfig::GetDefaultGrade(2));
    EXPECT_TRUE(again.IsSame(&builtIn));
}

TEST_F(SettingsFixture, StartUpLoadsTheRememberedLegendsAndRestoresAMissingGradeOne)
{
    CDataZoning zoning;
    CDataLegend legend;
    PrepareSystemFiles(zoning, legend);

    // An edited grade-3 legend and PL legend in files of their own.
    CDataZoning edited(zoning);
    edited.m_Influence[1].strName1 = u"編集済み";
    // No SetLastGrade call names this file, yet the next start has to load it: the save itself
    // must leave the path remembered.
    ASSERT_TRUE(edited.SaveXmlInfluence(DataFile("mine.lg3"), true));
    CDataLegend pl;
    pl.m_Info.strTitle = u"自分の凡例";
    ASSERT_TRUE(pl.SaveXmlPL(DataFile("mine.lpl"), true));
    // An edited default grade-1 file whose remembered copy is gone.
    CDataZoning exam;
    exam.DefaultExam();
    exam.m_Exam[0].strName = u"編集";
    ASSERT_TRUE(exam.SaveXmlExam(SystemConfig::GetDefaultGrade(1), false));
    // Nothing writes deleted.lg1, so the start has to fall back to the default path.
    SystemConfig::SetLastGrade(1, DataFile("deleted.lg1"));
    SystemConfig::UpdateConfig(2);

    SystemConfig::ResetToDefaults();
    CDataZoning started;
    CDataLegend startedLegend;
    PrepareSystemFiles(started, startedLegend);
    EXPECT_EQ(started.m_Influence[1].strName1, u"編集済み");
    EXPECT_EQ(startedLegend.m_Info.strTitle, u"自分の凡例");
    // The built-in name instead of 編集 shows that the fallback rebuilds the default file and does
    // not load the edited one.
    EXPECT_EQ(started.m_Exam[0].strName, u"検討を要しない地域");
    EXPECT_EQ(SystemConfig::GetLastGrade(1), SystemConfig::GetDefaultGrade(1));
    CDataZoning reread;
    ASSERT_TRUE(reread.LoadXmlExam(SystemConfig::GetDefaultGrade(1), false));
    EXPECT_EQ(reread.m_Exam[0].strName, u"検討を要しない地域");
}
