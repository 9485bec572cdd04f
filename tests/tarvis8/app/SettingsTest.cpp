/*
 * Checks stored settings, start-up texts and command-line parsing by comparing their results with
 * fixed values, often right at the edge where an input stops being accepted. The system data tests
 * pass small XML files through a temporary directory and look at the fields after a read or at the
 * file text after a write. The CHanSettei tests use a memory buffer instead, so that single bytes
 * of the binary format can be compared. Each test builds its own objects and files and needs no
 * other test to have run before it.
 */
#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "app/MyCommandLineInfo.h"
#include "dialogs/input/HanSettei.h"
#include "dialogs/shell/AppSystemDlg.h"
#include "framework/Archive.h"
#include "framework/MessageBox.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Latin-1 turns each byte into one character, which is enough to search for ASCII tags. If the
// file can't be opened the result is empty, so a search for a tag fails.
QString Read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves only this helper. Opening
// with WriteOnly empties an existing file, so a second call replaces the content, and the file is
// closed on return, before the test reads it.
void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Wraps the given lines in the root and section elements. The tests pass ASCII only, which has the
// same bytes in Shift_JIS.
QByteArray File(const QByteArray& props)
{
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\n<Tarvisco_SYSTEM>\n <APP_PROPERTY>\n" + props
        + " </APP_PROPERTY>\n</Tarvisco_SYSTEM>\n";
}

} // namespace

TEST(SystemDataTest, MissingFileIsWrittenWithTheDefaults)
{
    QTemporaryDir dir;
    CAppSystemData data;
    data.m_strFilePath = CString(dir.filePath(QStringLiteral("SystemData.pxm")));
    // The path comes from m_strFilePath, as the argument is empty. The directory is new, so the
    // text read below can only come from this call.
    data.ReadFile(CString());
    const QString text = Read(dir.filePath(QStringLiteral("SystemData.pxm")));
    EXPECT_TRUE(text.contains(QStringLiteral("<GAMMA_W>10.00000</GAMMA_W>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<UNIT_GAL>980.000</UNIT_GAL>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<HMAX>FALSE</HMAX>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<NU0>TRUE</NU0>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<FILE_VER>2</FILE_VER>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<LASTDATA></LASTDATA>")));
}

TEST(SystemDataTest, ReadsFlagsNumbersAndPaths)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pxm"));
    // "true" reads as on, only "FALSE" as off; a number that is no number
    // keeps the value in memory; version 1 ignores the CAD parameter file.
    Write(path,
        File("  <GAMMA_W>abc</GAMMA_W>\n  <NU0>FALSE</NU0>\n  <HMAX>true</HMAX>\n  <UNIT_GAL>981.5</UNIT_GAL>\n"
             "  <LASTDATA>/data/sites</LASTDATA>\n  <DEFAULTCADPARAMFILE>/x.cdst</DEFAULTCADPARAMFILE>\n"));
    // The file has no FILE_VER, so it counts as version 1 and its CAD path must stay unread.
    CAppSystemData data;
    data.ReadFile(CString(path));
    EXPECT_DOUBLE_EQ(data.m_dGammaW, 10.0);
    EXPECT_EQ(data.m_bNU0, 0);
    EXPECT_EQ(data.m_bHMax, 1);
    EXPECT_DOUBLE_EQ(data.m_dUnitGal, 981.5);
    EXPECT_EQ(data.m_strLastData, CString(u"/data/sites"));
    EXPECT_TRUE(data.m_strDefaultCadParamFile.IsEmpty());

    // The same path with version 2 is now taken over, which shows that the version alone decided
    // the case above.
    Write(path, File("  <FILE_VER>2</FILE_VER>\n  <DEFAULTCADPARAMFILE>/x.cdst</DEFAULTCADPARAMFILE>\n"));
    data.ReadFile(CString(path));
    EXPECT_EQ(data.m_strDefaultCadParamFile, CString(u"/x.cdst"));
}

TEST(SystemDataTest, FileWithoutRootChangesNothingAndLongPathsAreWrittenEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.pxm"));
    Write(path, "<?xml version=\"1.0\" ?>\n<Other><GAMMA_W>3.0</GAMMA_W></Other>\n");
    CAppSystemData data;
    data.ReadFile(CString(path));
    EXPECT_DOUBLE_EQ(data.m_dGammaW, 10.0);
    // Unlike a missing file, one with a foreign root is not replaced by the defaults.
    EXPECT_TRUE(Read(path).contains(QStringLiteral("Other")));

    // 250 characters is the longest path written out; one more gives an empty element.
    data.m_strLastExport = CString(QString(251, u'a'));
    data.m_strLastWork = CString(QString(250, u'b'));
    ASSERT_TRUE(data.WriteFile(CString(path)));
    const QString text = Read(path);
    EXPECT_TRUE(text.contains(QStringLiteral("<LASTEXPORT></LASTEXPORT>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<LASTWORK>") + QString(250, u'b')));
    EXPECT_EQ(data.m_strLastExport.GetLength(), 251); // kept whole in memory
}

TEST(SystemDataTest, DialogAcceptsGammaInRangeWithFiveDecimals)
{
    struct Row
    {
        const char16_t* text;
        bool accepted;
    };
    // The upper limit is exclusive: 999.99999 passes and 1000 does not, while 0.0 is allowed.
    // Decimals count after trailing zeros are dropped, so 9.812340 has five, but 9.8123400001 has
    // ten and is refused. A leading blank does no harm.
    for (const Row& r : {Row {u"999.99999", true}, Row {u"1000", false}, Row {u"1.123456", false}, Row {u"", false},
             Row {u"0.0", true}, Row {u"-1", false}, Row {u" 9.80665", true},
             // Trailing zeros are no decimals of the value.
             Row {u"9.8000000", true}, Row {u"10.000000", true}, Row {u"9.812340", true},
             Row {u"9.8123400001", false}}) {
        double v = 0;
        EXPECT_EQ(CAppSystemDlg::IsGammaAccepted(CString(r.text), v), r.accepted)
            << QString(CString(r.text)).toStdString();
    }
    EXPECT_EQ(CAppSystemDlg::GalEntry(980.7), 3);
    EXPECT_EQ(CAppSystemDlg::GalEntry(975.0), 1);
    EXPECT_EQ(CAppSystemDlg::GalEntry(1000.0), 0);
}

TEST(IdentityTest, VersionTextsAndTitle)
{
    EXPECT_EQ(GetVersionString(0), CString(u"8"));
    EXPECT_EQ(GetVersionString(1), CString(u"8.0"));
    EXPECT_EQ(GetVersionString(2), CString(u"8.01"));
    EXPECT_EQ(GetAppTitle(), CString(u"Tarvisco Version8"));
    EXPECT_EQ(GetAddOnList(), CString(u"湛水地すべり緊急対応, 浸透流解析, 変形解析, アンカー照査"));
}

TEST(CommandLineTest, SwitchesFilesAndSplash)
{
    // The arguments are passed without a program name, so the first element is already a switch or
    // a file.
    auto parse = [](std::vector<const char16_t*> args) {
        std::vector<CString> a;
        for (const char16_t* s : args)
            a.emplace_back(s);
        CMyCommandLineInfo info;
        info.ParseArguments(a);
        return info;
    };
    // hide not last: the window stays hidden but the splash shows.
    CMyCommandLineInfo i = parse({u"-simple", u"-hide", u"/data/in.xml"});
    // The run mode is 1 for simple, 2 for gis and 3 for tsa, and stays 0 when none of them is
    // recognised.
    EXPECT_EQ(i.m_nRunMode, 1);
    EXPECT_EQ(i.m_bHide, 1);
    EXPECT_TRUE(i.m_bShowSplash);
    EXPECT_EQ(i.m_strBatchArg, CString(u"/data/in.xml"));
    EXPECT_EQ(i.m_strFileName, CString(u"/data/in.xml"));
    // hide last: no splash.
    EXPECT_FALSE(parse({u"-gis", u"a.xml", u"-HIDE"}).m_bShowSplash);
    // gis with two files: the batch input is the second, the file the first.
    i = parse({u"-gis", u"a.xml", u"b.xml"});
    EXPECT_EQ(i.m_nRunMode, 2);
    EXPECT_EQ(i.m_strBatchArg, CString(u"b.xml"));
    EXPECT_EQ(i.m_strFileName, CString(u"a.xml"));
    // Mixed case is no switch: it is kept as the unknown one.
    i = parse({u"-Simple", u"site.tv8"});
    // With no mode recognised, the file is opened as an ordinary document and doesn't become batch
    // input.
    EXPECT_EQ(i.m_nRunMode, 0);
    EXPECT_EQ(i.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_TRUE(i.m_strBatchArg.IsEmpty());
    EXPECT_EQ(i.m_strUnknownSwitch, CString(u"-Simple"));
    EXPECT_TRUE(parse({u"-simple", u"-HIDE", u"a.xml"}).m_strUnknownSwitch.IsEmpty());
    EXPECT_EQ(parse({u"-tsa", u"p.csv"}).m_nRunMode, 3);
    // An absolute path is a file, not a switch.
    i = parse({u"/home/user/hide"});
    EXPECT_EQ(i.m_bHide, 0);
    EXPECT_EQ(i.m_strFileName, CString(u"/home/user/hide"));
}

TEST(HanSetteiTest, TheShippedValuesAndTheirFile)
{
    CHanSettei settings;
    EXPECT_EQ(settings.m_Sunpou[0].m_strNote, CString(u"標準枠スパン　1.150m×1.150m"));
    EXPECT_EQ(settings.m_Sunpou[5].m_dEffHeight, 510.0);
    // -9e32 marks a number that has no shipped value, here in the first section without a remark.
    EXPECT_EQ(settings.m_Sunpou[6].m_dWidth, -9e32);
    EXPECT_TRUE(settings.m_Sunpou[9].m_strNote.IsEmpty());
    EXPECT_EQ(settings.m_Juuryo[0][0].m_strName, CString(u"モルタル"));
    EXPECT_EQ(settings.m_Juuryo[0][3].m_dTf, 2.45);
    EXPECT_EQ(settings.m_Juuryo[1][0].m_strName, CString(u"植生基材"));
    EXPECT_EQ(settings.m_Juuryo[1][1].m_dKn, 18.0);
    EXPECT_EQ(settings.m_Juuryo[1][4].m_dKn, -9e32);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        // Stores text as code-page bytes, on which the sizes below depend. The first remark has 7
        // wide characters, 6 narrow, 1 wide and 6 narrow: 14 + 6 + 2 + 6 = 28 bytes.
        ar.SetStoreUnicode(false);
        EXPECT_TRUE(settings.Serialize(ar));
    }
    // Magic (1 + 54 bytes) and version 4; the sections 10 x 24 bytes of
    // values, six remarks of 28 code-page bytes and four empty ones; the
    // frame table's names 8, 14, 12 and 18 bytes, the filler table's 8, 10,
    // 8 and 12, six empty names each, and 10 x 16 bytes of values each.
    const QByteArray bytes = buffer.data();
    // Each text has one length byte in front, hence 29 for a remark and 52 + 10 = 62 for the frame
    // names. The sum is 59 + 418 + 222 + 208 = 907.
    EXPECT_EQ(bytes.size(), 55 + 4 + (240 + 6 * 29 + 4) + (62 + 160) + (48 + 160));
    EXPECT_EQ(bytes.left(55), QByteArray("\x36TARVISCO_WAKUJUURYO_SETTEI_FILE_VELKO_DEVELOPMENT_CORP"));
    EXPECT_EQ(bytes.size(), 907);
    EXPECT_EQ(bytes.mid(55, 4), QByteArray("\x64\0\0\0", 4));
    // Width 150 of the first section, then after its three doubles the
    // length of its remark.
    EXPECT_EQ(bytes.mid(59, 8), QByteArray("\0\0\0\0\0\xC0\x62\x40", 8));
    EXPECT_EQ(quint8(bytes[83]), 0x1C);

    CHanSettei read;
    // Both fields are changed first, since a new object already holds the shipped values and a
    // load that skipped them would go unnoticed.
    read.m_Sunpou[0].m_dWidth = 1.0;
    read.m_Juuryo[1][9].m_strName = CString(u"x");
    buffer.seek(0);
    {
        CArchive ar(&buffer, CArchive::load);
        EXPECT_TRUE(read.Serialize(ar));
    }
    for (int i = 0; i < CHanSettei::kSections; ++i) {
        EXPECT_EQ(read.m_Sunpou[size_t(i)].m_dWidth, settings.m_Sunpou[size_t(i)].m_dWidth) << i;
        EXPECT_EQ(read.m_Sunpou[size_t(i)].m_strNote, settings.m_Sunpou[size_t(i)].m_strNote) << i;
    }
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < CHanSettei::kWeights; ++i) {
            const CDataJuuryo& a = read.m_Juuryo[size_t(k)][size_t(i)];
            const CDataJuuryo& b = settings.m_Juuryo[size_t(k)][size_t(i)];
            EXPECT_EQ(a.m_strName, b.m_strName) << k << i;
            EXPECT_EQ(a.m_dTf, b.m_dTf) << k << i;
            EXPECT_EQ(a.m_dKn, b.m_dKn) << k << i;
        }
}

TEST(HanSetteiTest, AForeignOrShortFileLeavesTheSettings)
{
    CHanSettei edited;
    // 333.0 is not the shipped height, so a fall back to the defaults would show up as well.
    edited.m_Sunpou[2].m_dHeight = 333.0;
    QBuffer foreign;
    foreign.open(QIODevice::ReadWrite);
    {
        CArchive ar(&foreign, CArchive::store);
        // The magic lacks only its last letter, so a comparison of the beginning alone would
        // wrongly accept it.
        ar << CString(u"TARVISCO_WAKUJUURYO_SETTEI_FILE_VELKO_DEVELOPMENT_COR") << int32_t(100);
    }
    foreign.seek(0);
    // Has to exist before the load, so that it can record the message box.
    CMessageBoxRecorder boxes;
    {
        CArchive ar(&foreign, CArchive::load);
        EXPECT_FALSE(edited.Serialize(ar));
    }
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"));
    EXPECT_EQ(edited.m_Sunpou[2].m_dHeight, 333.0);

    // The right magic and the first section only.
    QBuffer shortFile;
    shortFile.open(QIODevice::ReadWrite);
    {
        CArchive ar(&shortFile, CArchive::store);
        ar.SetStoreUnicode(false);
        CHanSettei other;
        other.m_Sunpou[0].m_dWidth = 1.0;
        ar << CString(u"TARVISCO_WAKUJUURYO_SETTEI_FILE_VELKO_DEVELOPMENT_CORP") << int32_t(100);
        other.m_Sunpou[0].Serialize(ar);
    }
    shortFile.seek(0);
    CArchive ar(&shortFile, CArchive::load);
    // A file that ends too early throws, whereas a wrong magic returns false with a message.
    EXPECT_ANY_THROW(edited.Serialize(ar));
    // The file held 1.0 for this width and that section was complete. Keeping 150.0 means that a
    // load may change the settings only once everything has been read.
    EXPECT_EQ(edited.m_Sunpou[0].m_dWidth, 150.0);
    EXPECT_EQ(edited.m_Sunpou[2].m_dHeight, 333.0);
}
