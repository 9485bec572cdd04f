/*
 * Checks how a price set is saved to and loaded from a file, and how the manager keeps a default
 * set beside the current one. A hand-built set is compared with a stored golden file in both
 * directions, which pins the byte layout. Message boxes are caught by a recorder, so that a
 * refusal can be checked for its text as well as for leaving the set unchanged. Comparisons go
 * through IsSame, which looks at the comment and the sheet-pile part and ignores the SCP
 * conditions.
 */
#include "countermeasure/estimate/EstyManager.h"

#include "common/ArchiveBytes.h"
#include "common/TestSupport.h"

#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/AppTitle.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::StoreBytes;

namespace {

// Expected when the leading string of the file is not exactly the signature, in contrast to the
// general read failure for a file that is missing or cut short.
const char16_t* const kForeign = u"この単価データはこのアプリケーションのものではありません。";

// The set that tests/data/estimate/project_set.ltk holds.
void FillProjectSet(CEstyJouken& set)
{
    set.Init();
    set.m_strComment = u"現場単価 2026年度";
    CEstyArwSteel& steel = set.m_arw.m_steel;
    // Drops the factory rows and restarts the IDs, so the first row added below gets ID 1.
    steel.Init();
    steel.AddSteel(u"U形鋼矢板 SP-Ⅱ", 0, 400, 100, 10.5, 120, 100, 8740, 874, 48.0, 129000);
    // Two IDs are drawn without a row. The rows therefore carry 1 and 4 and the next ID is 5,
    // which a reader that renumbers rows would get wrong.
    steel.CreateArwID();
    steel.CreateArwID();
    steel.AddSteel(u"自由断面", 10, 500, 150, 12.0, 140, 150, 20000, 1500, BLANK_DOUBLE, BLANK_DOUBLE);
    CEstyArwWages* wages = set.m_arw.m_wages.AddNew();
    wages->SetData(u"バイブロハンマ工法", 50, u"陸上", u"クローラクレーン", u"なし");
    wages->AddWages(10, 1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090);
    wages->AddWages(20, 2000.5, 2010.5, 2020.5, 2030.5, 2040.5, 2050.5, 2060.5, 2070.5, 2080.5, 2090.5);
    // A set without rows and with blank fields, so that the golden file covers empty texts and
    // blank numbers too.
    set.m_arw.m_wages.AddNew()->SetData(u"", BLANK_INT, u"水上", u"", u"あり");
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, which then fails the comparison with the
    // golden bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion leaves just this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(EstyJouken, GoldenFileReadAndWrittenBack)
{
    const QByteArray golden = testsupport::ReadData(QStringLiteral("estimate/project_set.ltk"));
    // Without this check an unreadable golden file would show up later as a confusing mismatch.
    ASSERT_FALSE(golden.isEmpty());
    CEstyJouken expected;
    FillProjectSet(expected);

    CMessageBoxRecorder messages;
    CEstyJouken read;
    ASSERT_TRUE(read.LoadJoukenFile(testsupport::DataDir() + QStringLiteral("/estimate/project_set.ltk")));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_TRUE(read.IsSame(&expected));
    EXPECT_EQ(read.m_arw.m_steel.GetAtArwID(4)->strName, u"自由断面");
    EXPECT_EQ(read.m_arw.m_steel.CreateArwID(), 5);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("単価.ltk"));
    // Saves the hand-built set and not the one read, because CreateArwID has just moved that one's
    // next ID on to 6 and its bytes would no longer match.
    ASSERT_TRUE(expected.SaveJoukenFile(path));
    EXPECT_EQ(FileBytes(path), golden);
}

TEST(EstyJouken, RecordCoversCommentAndSheetPilesOnly)
{
    CEstyJouken a;
    CEstyJouken b;
    EXPECT_TRUE(a.IsSame(&b));
    b.m_scp.m_dK = 0.5; // not part of the record, copy or comparison
    EXPECT_TRUE(a.IsSame(&b));
    a.Copy(&b);
    EXPECT_EQ(a.m_scp.m_dK, 0.41);
    b.m_strComment = u"別";
    EXPECT_FALSE(a.IsSame(&b));
    a.Copy(&b);
    EXPECT_TRUE(a.IsSame(&b));
    b.m_arw.m_steel.GetAt(0)->dPrice = 1;
    EXPECT_FALSE(a.IsSame(&b));
    // The SCP conditions leave no trace in the record.
    b.m_strComment.Empty();
    // Brings back the factory price that was set to 1 above. After this b differs from a new set
    // in its SCP part alone: m_dK is 0.5 and the labour rows are gone.
    b.m_arw.Init();
    b.m_scp.m_labour.Init();
    const CEstyJouken fresh;
    EXPECT_EQ(
        StoreBytes([&](CArchive& ar) { b.Store(ar, 101); }), StoreBytes([&](CArchive& ar) { fresh.Store(ar, 101); }));
}

TEST(EstyJouken, FileRefusalsLeaveTheSetUntouched)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ltk"));
    CEstyJouken saved;
    FillProjectSet(saved);
    ASSERT_TRUE(saved.SaveJoukenFile(good));
    CEstyJouken loaded;
    ASSERT_TRUE(loaded.LoadJoukenFile(good));
    EXPECT_TRUE(loaded.IsSame(&saved));

    // Skips the signature string: 4 bytes ahead of the text and 30 characters of 2 bytes, 64 in
    // all. The body starts with the version number.
    const QByteArray body = FileBytes(good).mid(4 + 2 * 30);
    // Writes the altered text as a well-formed archive string, so that the comparison of the text
    // refuses it and not the string reading.
    auto header = [](const char16_t* text) { return StoreBytes([&](CArchive& ar) { ar << CString(text); }); };
    struct Case
    {
        const char* name;
        QByteArray bytes; // empty: no file
        const char16_t* message;
    } cases[] = {
        {"lower case", header(u"velko_software_liquid_estydata") + body, kForeign},
        {"one more", header(u"VELKO_SOFTWARE_LIQUID_ESTYDATAX") + body, kForeign},
        {"not a string", QByteArray("\x01", 1), kForeign},
        {"body cut short", FileBytes(good).left(FileBytes(good).size() - 5), u"ファイルを読み込めませんでした。"},
        {"no body", FileBytes(good).left(4 + 2 * 30 + 4), u"ファイルを読み込めませんでした。"},
        {"missing", QByteArray(), u"ファイルを読み込めませんでした。"},
    };
    // The case name doubles as the file name. Each case has its own recorder, so exactly one
    // message must come from that load.
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".ltk"));
        if (!c.bytes.isEmpty())
            WriteFile(path, c.bytes);
        CMessageBoxRecorder messages;
        CEstyJouken target;
        // Marks the target, so a load that resets or partly fills the set before failing is
        // noticed.
        target.m_strComment = u"そのまま";
        EXPECT_FALSE(target.LoadJoukenFile(path)) << c.name;
        ASSERT_EQ(messages.Count(), 1) << c.name;
        EXPECT_EQ(messages.LastText(), CString(c.message)) << c.name;
        EXPECT_EQ(messages.Entries()[0].caption, GetAppTitleStr());
        EXPECT_EQ(messages.Entries()[0].type, UINT(MB_ICONWARNING));
        CEstyJouken expected;
        expected.m_strComment = u"そのまま";
        EXPECT_TRUE(target.IsSame(&expected)) << c.name;
    }

    // Another version number is read with the same layout.
    QByteArray otherVersion = FileBytes(good);
    // Offset 64 is the low byte of the version, right behind the signature.
    otherVersion[4 + 2 * 30] = char(7);
    const QString other = dir.filePath(QStringLiteral("other.ltk"));
    WriteFile(other, otherVersion);
    CEstyJouken fromOther;
    EXPECT_TRUE(fromOther.LoadJoukenFile(other));
    EXPECT_TRUE(fromOther.IsSame(&saved));

    // A save that cannot write reports and leaves the older file intact.
    CMessageBoxRecorder messages;
    CEstyJouken set;
    EXPECT_FALSE(set.SaveJoukenFile(dir.filePath(QStringLiteral("no-such-folder/x.ltk"))));
    EXPECT_EQ(messages.LastText(), u"ファイルを保存できませんでした。");
    EXPECT_EQ(messages.Entries()[0].type, UINT(MB_ICONWARNING));
}

TEST(EstyManager, SetsAndRecord)
{
    CEstyManager a;
    CEstyManager b;
    EXPECT_TRUE(a.IsSame(&b));
    EXPECT_TRUE(a.GetEstyJouken(0)->IsSame(a.GetEstyJouken(1)));
    EXPECT_NE(a.GetEstyJouken(0), a.GetEstyJouken(1));
    // An index other than 0 leads to the current set, here 7 as well as 1.
    EXPECT_EQ(a.GetEstyJouken(7), a.GetEstyJouken(1));
    EXPECT_EQ(a.GetEstyJouken(1)->m_arw.m_wages.GetSize(), 0);
    EXPECT_EQ(a.GetEstyJouken(1)->m_scp.m_dK, 0.41);

    // The default catalogue edited, then handed to the current set.
    CEstyJouken* def = a.GetEstyJouken(0);
    def->m_strComment = u"既定";
    def->m_arw.m_steel.RemoveAt(4);
    def->m_arw.m_steel.AddSteel(u"USER", 10, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_FALSE(def->IsSame(a.GetEstyJouken(1)));
    // Copies set 0 over set 1 together with its next ID. The added row took 11, so the current set
    // hands out 12.
    a.ResetActiveData();
    EXPECT_TRUE(def->IsSame(a.GetEstyJouken(1)));
    EXPECT_EQ(a.GetEstyJouken(1)->m_arw.m_steel.CreateArwID(), 12);

    // SetDefaultEsty restores the factory rows and drops the wage sets; the
    // SCP conditions stay.
    def->m_arw.m_wages.AddNew();
    def->m_scp.m_dK = 0.3;
    a.SetDefaultEsty();
    // Equal in spite of the changed m_dK, since IsSame does not look at the SCP conditions. The
    // edited comment has to be cleared for this to hold.
    EXPECT_TRUE(def->IsSame(CEstyManager().GetEstyJouken(0)));
    EXPECT_EQ(def->m_arw.m_steel.GetSize(), 10);
    EXPECT_EQ(def->m_arw.m_wages.GetSize(), 0);
    EXPECT_EQ(def->m_scp.m_dK, 0.3);

    // Copy takes the current set only.
    b.GetEstyJouken(0)->m_strComment = u"b の既定";
    b.Copy(&a);
    EXPECT_TRUE(b.IsSame(&a));
    EXPECT_EQ(b.GetEstyJouken(0)->m_strComment, u"b の既定");

    // The record is the current set's; a short one leaves it alone.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { a.Store(ar, 60); });
    // The record comes from a current set that still carries the edits made above, so a load that
    // did nothing would not compare equal.
    CEstyManager read;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { read.Load(ar, 60); }));
    EXPECT_TRUE(read.IsSame(&a));
    // Loading fills the current set and leaves the default one with its factory contents.
    EXPECT_TRUE(read.GetEstyJouken(0)->IsSame(CEstyManager().GetEstyJouken(0)));
    const CEstyManager fresh;
    CEstyManager cut;
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(40), [&](CArchive& ar) { cut.Load(ar, 60); }), CArchiveException);
    EXPECT_TRUE(cut.IsSame(&fresh));

    // Init after wage sets were added leaves none in either set.
    a.GetEstyJouken(0)->m_arw.m_wages.AddNew();
    a.GetEstyJouken(1)->m_arw.m_wages.AddNew();
    a.Init();
    EXPECT_EQ(a.GetEstyJouken(0)->m_arw.m_wages.GetSize(), 0);
    EXPECT_EQ(a.GetEstyJouken(1)->m_arw.m_wages.GetSize(), 0);
    EXPECT_TRUE(a.IsSame(&fresh));
}
