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

QString Read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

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
    CAppSystemData data;
    data.ReadFile(CString(path));
    EXPECT_DOUBLE_EQ(data.m_dGammaW, 10.0);
    EXPECT_EQ(data.m_bNU0, 0);
    EXPECT_EQ(data.m_bHMax, 1);
    EXPECT_DOUBLE_EQ(data.m_dUnitGal, 981.5);
    EXPECT_EQ(data.m_strLastData, CString(u"/data/sites"));
    EXPECT_TRUE(data.m_strDefaultCadParamFile.IsEmpty());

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
    EXPECT_TRUE(Read(path).contains(QStringLiteral("Other")));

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
    for (const Row& r : {Row {u"999.99999", true}, Row {u"1000", false}, Row {u"1.123456", false}, Row {u"", false},
             Row {u"0.0", true}, Row {u"-1", false}, Row {u" 9.80665", true}}) {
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
    // Mixed case is no switch: an interactive start on the file.
    i = parse({u"-Simple", u"site.tv8"});
    EXPECT_EQ(i.m_nRunMode, 0);
    EXPECT_EQ(i.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_TRUE(i.m_strBatchArg.IsEmpty());
    EXPECT_EQ(parse({u"-tsa", u"p.csv"}).m_nRunMode, 3);
    // An absolute path is a file, not a switch.
    i = parse({u"/home/user/hide"});
    EXPECT_EQ(i.m_bHide, 0);
    EXPECT_EQ(i.m_strFileName, CString(u"/home/user/hide"));
}

TEST(HanSetteiTest, RoundTripAndForeignFileKeepsTheSettings)
{
    CHanSettei settings;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar.SetStoreUnicode(false);
        EXPECT_TRUE(settings.Serialize(ar));
    }
    buffer.seek(0);
    CHanSettei read;
    {
        CArchive ar(&buffer, CArchive::load);
        EXPECT_TRUE(read.Serialize(ar));
    }
    EXPECT_EQ(read.GetSection(3).name, settings.GetSection(3).name);
    EXPECT_DOUBLE_EQ(read.GetWeight(1, 0).value, settings.GetWeight(1, 0).value);

    QBuffer foreign;
    foreign.open(QIODevice::ReadWrite);
    {
        CArchive ar(&foreign, CArchive::store);
        ar << CString(u"OTHER") << int32_t(100);
    }
    foreign.seek(0);
    CMessageBoxRecorder boxes;
    CArchive ar(&foreign, CArchive::load);
    EXPECT_FALSE(read.Serialize(ar));
    EXPECT_EQ(boxes.LastText(), CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"));
    EXPECT_EQ(read.GetSection(3).name, settings.GetSection(3).name);
}
