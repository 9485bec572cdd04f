// The row rules of the unit-price pages and the set's bookkeeping while the
// dialog edits it: labour rows ordered by length reference, wage rows
// without a driving length dropped, Cancel restoring the SCP conditions too,
// the reset by mode and the shipped default file however it is spelled.
#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/EstyTankaRows.h"
#include "dialogs/countermeasure/EstyTankaSession.h"
#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

CEstyTanka EstyLogicRow(const char16_t* spec, double length)
{
    CEstyTanka row;
    row.SetData(CString(), CString(spec), CString(), 1000, length);
    return row;
}

CString EstyLogicSpecs(const CEstyTankaArray& rows)
{
    CString all;
    for (int i = 0; i < rows.GetSize(); ++i)
        all += rows.GetAt(i)->m_strSpec + u" ";
    return all.Trim();
}

} // namespace

TEST(EstyTankaRowsTest, LabourRowsStayInOrderOfTheirLengthReference)
{
    struct Case
    {
        std::vector<double> added;
        const char16_t* order;
    };
    // Rows are named by the order they were added in: a, b, c.
    const Case cases[] = {
        {{20, 10, 10}, u"b c a"},
        {{10, 10, 10}, u"a b c"},
        {{35, 20, 10}, u"c b a"},
        // Within 1e-13 counts as equal: after the earlier row.
        {{10, 10 + 1e-14, 9.99}, u"c a b"},
    };
    for (const Case& c : cases) {
        CEstyTankaArray rows;
        const char16_t* names[] = {u"a", u"b", u"c"};
        for (size_t i = 0; i < c.added.size(); ++i)
            CEstyTankaRows::InsertByLength(rows, EstyLogicRow(names[i], c.added[i]));
        EXPECT_EQ(EstyLogicSpecs(rows), CString(c.order));
    }
}

TEST(EstyTankaRowsTest, WageRowsWithoutADrivingLengthAreDropped)
{
    CEstyArwWages wages;
    wages.AddNew();
    CEstyTankaRows::WageRow first {}, blankLength {}, last {};
    first.fill(100);
    first[0] = 5;
    blankLength.fill(200);
    blankLength[0] = BLANK_DOUBLE;
    last.fill(BLANK_DOUBLE);
    last[0] = 12;
    CEstyTankaRows::TakeWageRows(wages, {first, blankLength, last});
    ASSERT_EQ(wages.GetSize(), 2);
    EXPECT_EQ(wages.GetAt(0)->dData[0], 5);
    EXPECT_EQ(wages.GetAt(0)->dData[11], 100);
    EXPECT_EQ(wages.GetAt(1)->dData[0], 12);
    EXPECT_EQ(wages.GetAt(1)->dData[1], BLANK_DOUBLE);
}

class EstyTankaSessionTest : public ::testing::Test
{
protected:
    EstyTankaSessionTest()
    {
        SystemConfig::SetSystemDataDir(CString(m_dir.path()));
        SystemConfig::ResetToDefaults();
    }
    ~EstyTankaSessionTest() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    QTemporaryDir m_dir;
    CEstyManager manager;
};

TEST_F(EstyTankaSessionTest, RestoringTheBackupPutsTheScpConditionsBackAsWell)
{
    CEstyTankaSession session;
    session.Bind(&manager, 1);
    CEstyJouken* set = manager.GetEstyJouken(1);
    set->m_strComment = CString(u"変更");
    set->m_scp.m_dK = 0.9;
    set->m_scp.m_labour.DeleteTanka(0);
    EXPECT_TRUE(session.IsModified());
    session.RestoreBackup();
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(set->m_strComment, CString());
    EXPECT_EQ(set->m_scp.m_dK, 0.41);
    EXPECT_EQ(set->m_scp.m_labour.GetSize(), 3);
}

TEST_F(EstyTankaSessionTest, ResetByMode)
{
    manager.GetEstyJouken(0)->m_strComment = CString(u"既定");
    manager.GetEstyJouken(1)->m_strComment = CString(u"現在");
    CEstyTankaSession current;
    current.Bind(&manager, 1);
    current.Reset();
    // Mode 1 takes the default set, which stays.
    EXPECT_EQ(manager.GetEstyJouken(1)->m_strComment, CString(u"既定"));
    EXPECT_TRUE(current.IsModified());
    CEstyTankaSession defaults;
    defaults.Bind(&manager, 0);
    manager.GetEstyJouken(0)->m_arw.m_steel.RemoveAt(0);
    defaults.Reset();
    // Mode 0 goes back to the factory catalogue; the project's set stays.
    EXPECT_EQ(manager.GetEstyJouken(0)->m_arw.m_steel.GetSize(), 10);
    EXPECT_EQ(manager.GetEstyJouken(1)->m_strComment, CString(u"既定"));
}

TEST_F(EstyTankaSessionTest, TheShippedDefaultFileIsKnownHoweverItIsSpelled)
{
    const CString shipped = SystemConfig::GetDefaultEstyDefFile();
    const QString dir = m_dir.path();
    for (bool exists : {false, true}) {
        if (exists) {
            ASSERT_TRUE(manager.GetEstyJouken(0)->SaveJoukenFile(shipped));
        }
        EXPECT_TRUE(CEstyTankaSession::IsShippedDefaultFile(shipped));
        EXPECT_TRUE(CEstyTankaSession::IsShippedDefaultFile(CString(dir + QStringLiteral("/./DefTanka.ltkdef"))));
        EXPECT_TRUE(
            CEstyTankaSession::IsShippedDefaultFile(CString(dir + QStringLiteral("\\sub\\..\\DefTanka.ltkdef"))));
        EXPECT_FALSE(CEstyTankaSession::IsShippedDefaultFile(CString(dir + QStringLiteral("/Other.ltkdef"))));
        EXPECT_FALSE(CEstyTankaSession::IsShippedDefaultFile(CString()));
    }
    // A link to it is the same file.
    const QString link = dir + QStringLiteral("/Link.ltkdef");
    ASSERT_TRUE(QFile::link(shipped.ToQString(), link));
    EXPECT_TRUE(CEstyTankaSession::IsShippedDefaultFile(CString(link)));
}

TEST_F(EstyTankaSessionTest, ARecordedFileIsWrittenToTheSettingsFileThatKeepsIt)
{
    const CString path(m_dir.path() + QStringLiteral("/単価.ltk"));
    CEstyTankaSession current;
    current.Bind(&manager, 1);
    current.RecordFile(path);
    SystemConfig::SetLastEsty(CString());
    SystemConfig::Read_Path();
    EXPECT_EQ(SystemConfig::GetLastEsty(), path);

    CEstyTankaSession defaults;
    defaults.Bind(&manager, 0);
    manager.GetEstyJouken(0)->m_strComment = CString(u"読込");
    defaults.RecordFile(path);
    EXPECT_EQ(SystemConfig::GetEstyDefFile(), path);
    // After a load or save the default set has no pending modification.
    EXPECT_FALSE(defaults.IsModified());
    EXPECT_EQ(current.Folder(), CString(m_dir.path()));
}
