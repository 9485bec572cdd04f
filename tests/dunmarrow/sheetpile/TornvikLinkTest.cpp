// The hand-over to the beam program, against fake programs written here.
#include "BeamFixture.h"
#include "countermeasure/sheetpile/ArwBuzai.h"
#include "countermeasure/sheetpile/TornvikSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace beamfixture;

namespace {

// Points the shared link settings at a temporary folder, fresh for each test. A test writes a
// shell script with fake, has calc start it as the beam program, and then looks at the exchanged
// files with read or at the results in the object.
class TornvikLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings outlive the test, so this copy is put back in TearDown; otherwise later
        // tests would be left with a folder that has been deleted.
        m_saved = CurrentTornvikSettings();
        CurrentTornvikSettings().workFolder = CString(m_dir.filePath(QStringLiteral("work")));
        CurrentTornvikSettings().program = CString(m_dir.filePath(QStringLiteral("fake")));
        CurrentTornvikSettings().timeoutMs = 10000;
    }
    void TearDown() override { CurrentTornvikSettings() = m_saved; }

    void fake(const char* body) const
    {
        const QString path = m_dir.filePath(QStringLiteral("fake"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body);
        // Closed before it is started: the text must have left the buffer, and Linux refuses to
        // execute a file still open for writing.
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString work(const char* name) const { return m_dir.filePath(QStringLiteral("work/")) + QString::fromUtf8(name); }
    // A missing file and an empty one both come back as an empty array.
    QByteArray read(const char* name) const
    {
        QFile f(work(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void plant(const char* name, const QByteArray& text) const
    {
        // A test may plant files before the first run, when the work folder does not exist yet.
        QDir().mkpath(m_dir.filePath(QStringLiteral("work")));
        QFile f(work(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // An empty result means the run succeeded. The 0.5 is the spacing of the main positions, seen
    // below as 2.000, 2.500, 3.000.
    CStringArray calc(CPrmMesArwBuzai& b, const CPrmMesArwResValue& v = Values()) const
    {
        b.CalcBuzai(v, Soil(), Load(), 1.0, 0.5);
        return b.messages;
    }

    QTemporaryDir m_dir;
    TornvikSettings m_saved;
};

// Answers y = 50 − (Z − 2.45)² and M = (Z − 4.05)² − 20 at every position;
// keeps the fine run's condition file.
const char* const kParabola = "[ -f fine.inp ] || cp Flag_Beam.inp fine.inp\n"
                              "awk 'NR>2 { z=$1+0; printf \"%d\\t1\\t0.5\\t%.6f\\t0\\t%.6f\\t0\\r\\n\", NR-2, "
                              "50-(z-2.45)*(z-2.45), (z-4.05)*(z-4.05)-20 }' Flag_Beam.inp > function.txt\n"
                              "printf '1\\t1\\t2\\t0.00000000000001\\t4\\r\\n' > ABCD.txt\n"
                              "printf '0\\r\\n' > result.txt\n";

} // namespace

TEST_F(TornvikLink, FilesOutAndResultsBack)
{
    // The program is started twice, first on a fine grid of 0.010 m, then on the main one. The
    // second run overwrites Flag_Beam.inp, which is why the script sets the first aside as
    // fine.inp.
    fake(kParabola);
    CPrmMesArwBuzai b;
    EXPECT_EQ(calc(b).GetSize(), 0);
    EXPECT_EQ(b.workFolder, CurrentTornvikSettings().workFolder);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(int(QFile::permissions(work("")) & others), 0) << "the folder is the user's own";

    // Depths count from the head, so the range −1.5 to 7 m is written as 0 to 8.5. Seven nodes
    // bound six members.
    EXPECT_EQ(read("NodeData_Beam.inp"),
        "0.000000\t0\r\n1.500000\t0\r\n2.500000\t0\r\n3.500000\t0\r\n4.500000\t0\r\n6.500000\t0\r\n8.500000\t0\r\n");
    const QByteArray elems = read("ElemConstData_Beam.inp");
    EXPECT_TRUE(elems.startsWith("5\t0.000\t0.0000000\t40000.000\t0.000000e+00\t0.000\r\n")) << elems.constData();
    EXPECT_TRUE(elems.contains("5\t0.000\t0.0000000\t40000.000\t1.000000e+00\t5.000\r\n")) << elems.constData();
    EXPECT_TRUE(elems.endsWith("4\t8000.000\t0.2500000\t40000.000\t0.000000e+00\t0.000\r\n")) << elems.constData();

    const QByteArray fine = read("fine.inp");
    EXPECT_TRUE(fine.startsWith("20140918\r\n0\r\n0.000\t1\r\n0.010\t1\r\n"));
    EXPECT_TRUE(fine.contains("\r\n2.450\t1\r\n"));
    // The inner node at 2.5 m gets one row with flag 0 and one with flag 1, in that order.
    EXPECT_TRUE(fine.contains("\r\n2.490\t1\r\n2.500\t0\r\n2.500\t1\r\n2.510\t1\r\n")) << "a boundary twice";
    const QByteArray main = read("Flag_Beam.inp");
    EXPECT_TRUE(main.contains("\r\n2.000\t1\r\n2.500\t0\r\n2.500\t1\r\n3.000\t1\r\n"));

    // Constants of the member lines there are; values near 0 are 0.
    EXPECT_EQ(b.GetAt(0)->intA, 1);
    // The script wrote 1e-14 here.
    EXPECT_EQ(b.GetAt(0)->intC, 0);
    EXPECT_EQ(b.GetAt(0)->intD, 4);
    // ABCD.txt has a line for the first member only, so the second keeps its blanks.
    EXPECT_EQ(b.GetAt(1)->intA, BLANK_DOUBLE);

    // The fine extremes at 2.45 and 4.05 m from the head join the main rows.
    const tagMARW_RESLIST* y = b.results.GetMaxY();
    ASSERT_NE(y, nullptr);
    // 2.45 is not on the 0.5 m grid; the main run alone would peak at 2.5 with 49.9975.
    EXPECT_NEAR(y->Z, 2.45, 1e-9);
    EXPECT_EQ(y->y, 50);
    EXPECT_EQ(y->member, 1);
    EXPECT_EQ(y->x, 0.5);
    const tagMARW_RESLIST* m = b.results.GetMaxM();
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->Z, 4.05, 1e-9);
    // M is negative along the whole wall, about −0.2 at 8.5 m, so GetMaxM must go by size and not
    // by sign.
    EXPECT_EQ(m->M, -20);
    // 18 positions from -1.5 to 7 m, the five inner boundaries twice, the two extremes.
    EXPECT_EQ(b.results.GetSize(), 18 + 5 + 2);
}

TEST_F(TornvikLink, CodesAndFailures)
{
    // The rows also fix the order of reading: result.txt, then ABCD.txt, then function.txt,
    // stopping at the first failure. The first row writes valid constants beside code 1002, and
    // they must stay unread. The code is accepted with either line ending or none.
    const struct
    {
        const char* body;
        const char16_t* message;
        bool constantsRead = false;
    } cases[] = {
        {"printf '1002\\r\\n' > result.txt\nprintf '1\\t1\\t2\\t3\\t4\\r\\n' > ABCD.txt\n",
            u"計算エンジンで計算に失敗しました。節点ファイルが異常です。"},
        {"printf '1000\\n' > result.txt\n", u"計算エンジンで計算に失敗しました。計算条件ファイルが異常です。"},
        {"printf '1001' > result.txt\n", u"計算エンジンで計算に失敗しました。マトリクス計算に解がありません。"},
        {"printf '1003\\r\\n' > result.txt\n", u"計算エンジンで計算に失敗しました。材料ファイルが異常です。"},
        {"printf '77\\r\\n' > result.txt\n", u"計算エンジンで計算に失敗しました。エラーコード=77"},
        {"exit 0\n", u"計算エンジンで計算に失敗しました。結果ファイルがありません。"},
        {"kill -9 $$\n", u"計算エンジンで計算に失敗しました。結果ファイルがありません。"},
        {"printf '0\\r\\n' > result.txt\nprintf '1\\t1\\t2\\t3\\t4\\r\\n' > ABCD.txt\n",
            u"解析結果ファイルの読込みに失敗しました。\nファイル名=function.txt", true},
        {"printf '0\\r\\n' > result.txt\n", u"積分定数ファイルの読込みに失敗しました。\nファイル名=ABCD.txt"},
    };
    // All rows share one work folder. The last one therefore also shows that the ABCD.txt written
    // by the row before it is removed ahead of a run.
    for (const auto& c : cases) {
        fake(c.body);
        // Results of an earlier run are never read as this run's.
        plant("result.txt", "0\r\n");
        // If this file survived, the row without a function.txt would report no error and take y
        // as 5.
        plant("function.txt", "1\t1\t0\t5\t0\t0\t0\r\n");
        CPrmMesArwBuzai b;
        const CStringArray messages = calc(b);
        ASSERT_EQ(messages.GetSize(), 1) << c.body;
        EXPECT_EQ(messages[0], CString(c.message)) << c.body;
        EXPECT_EQ(b.GetAt(0)->intA, c.constantsRead ? 1 : BLANK_DOUBLE) << c.body;
        // Rows may already be laid out for the positions; what matters is that no y was filled in.
        for (int i = 0; i < b.fineResults.GetSize(); ++i)
            EXPECT_EQ(b.fineResults.GetAt(i)->y, BLANK_DOUBLE) << c.body;
    }
}

TEST_F(TornvikLink, ShortFunctionFileLeavesBlanks)
{
    // The first row is whole; the second has unreadable text for member and y. There are no
    // further rows, although the run has more positions.
    fake("printf '0\\r\\n' > result.txt\nprintf '1\\t1\\t2\\t3\\t4\\r\\n' > ABCD.txt\n"
         "printf '1\\t1\\t0\\t-2.5\\t0.1\\t3\\t4\\n2\\tx\\t0.01\\tbad\\t0\\t0\\t0\\n' > function.txt\n");
    CPrmMesArwBuzai b;
    EXPECT_EQ(calc(b).GetSize(), 0);
    ASSERT_GT(b.results.GetSize(), 3);
    EXPECT_EQ(b.results.GetAt(0)->y, -2.5);
    EXPECT_EQ(b.results.GetAt(0)->S, 4);
    EXPECT_EQ(b.results.GetAt(1)->member, BLANK_INT);
    // Fields are judged one by one: the bad ones turn blank, while the good x in the same row is
    // kept.
    EXPECT_EQ(b.results.GetAt(1)->x, 0.01);
    EXPECT_EQ(b.results.GetAt(1)->y, BLANK_DOUBLE);
    EXPECT_EQ(b.results.GetAt(2)->x, BLANK_DOUBLE);
}

// A run while another holds the work folder (a second window, a second test
// program) designs the wall in a folder of its own, gone when it ends, and
// leaves the other run's files alone.
TEST_F(TornvikLink, ARunWhileAnotherHoldsTheFolderWorksInOneOfItsOwn)
{
    fake(kParabola);
    plant("execute.txt", "");
    plant("NodeData_Beam.inp", "the other run's");
    // A flock belongs to the open file, not to the process, so this separate descriptor shuts out
    // the run below just as another program would.
    const int fd = ::open(work("execute.txt").toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    CPrmMesArwBuzai b;
    const CStringArray messages = calc(b);
    ::close(fd);
    EXPECT_EQ(messages.GetSize(), 0) << (messages.GetSize() ? messages[0].ToUtf8() : std::string());
    // The results have to be read before the private folder is deleted, since that folder is gone
    // by the time calc returns.
    EXPECT_EQ(b.GetAt(0)->intA, 1) << "the constants came back";
    EXPECT_NE(b.workFolder, CurrentTornvikSettings().workFolder);
    // workFolder still names the folder after its removal.
    EXPECT_FALSE(QFileInfo::exists(b.workFolder.ToQString())) << "removed after the run";
    EXPECT_EQ(read("NodeData_Beam.inp"), QByteArray("the other run's"));
    // Released, the next run works in the folder itself.
    CPrmMesArwBuzai next;
    // Closing the descriptor above gave up the lock.
    EXPECT_EQ(calc(next).GetSize(), 0);
    EXPECT_EQ(next.workFolder, CurrentTornvikSettings().workFolder);
}

TEST_F(TornvikLink, TimeOutMissingProgramAndNoMembers)
{
    fake("sleep 5\n");
    // Far below the script's five seconds, so the run is stopped instead of waiting for the script
    // to end.
    CurrentTornvikSettings().timeoutMs = 300;
    CPrmMesArwBuzai b;
    CStringArray messages = calc(b);
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0], CString(u"計算エンジンが応答しません。計算を中止しました。"));

    CurrentTornvikSettings().program = CString(QDir::cleanPath(work("missing")));
    // The same object runs again; a single message shows that the earlier time-out message was
    // cleared first. Only the file name of the program is reported, not its path.
    messages = calc(b);
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0], CString(u"計算エンジンの起動に失敗しました。\nファイル名=missing"));

    CPrmMesArwResValue v = Values();
    // Without these lengths no member can be formed. The program is still the missing one, so
    // getting this message and not the start failure shows that members are checked before
    // anything is launched.
    v.la = v.lb = BLANK_DOUBLE;
    v.L = BLANK_DOUBLE;
    CPrmMesArwBuzai none;
    none.CalcBuzai(v, Soil(), CPrmMesArwLoad(), 1.0, 0.5);
    ASSERT_EQ(none.messages.GetSize(), 1);
    EXPECT_EQ(none.messages[0], CString(u"鋼矢板の部材がありません。[土質条件]を確認してください。"));
}
