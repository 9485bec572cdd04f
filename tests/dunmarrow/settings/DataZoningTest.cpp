#include "SettingsFixture.h"

#include "geometry/CommonFunc.h"
#include "map/DataZoning.h"

#include <QLocale>
#include <QRegularExpression>
#include <clocale>
#include <string>

namespace {

QString Rows(const char* element, int count, const QString& cells)
{
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += QStringLiteral("<%1>%2</%1>").arg(element, cells);
    return rows;
}

} // namespace

TEST_F(SettingsFixture, ZoningLegendFilesByteForByte)
{
    CDataZoning zoning;
    zoning.DefaultExam();
    ASSERT_TRUE(zoning.SaveXmlExam(DataFile("DefZoning.lg1"), false));
    EXPECT_EQ(ReadFile(DataFile("DefZoning.lg1")), testsupport::ReadData("settings/DefZoning.lg1"));
    zoning.InfluenceFormat_Osaka();
    ASSERT_TRUE(zoning.SaveXmlInfluence(DataFile("DefOsaka.lg3"), false));
    EXPECT_EQ(ReadFile(DataFile("DefOsaka.lg3")), testsupport::ReadData("settings/DefOsaka.lg3"));

    CDataZoning read;
    ASSERT_TRUE(read.LoadXmlInfluence(DataFile("DefOsaka.lg3"), false));
    EXPECT_TRUE(read.IsSameInfluence(&zoning));
    EXPECT_EQ(read.m_Influence[0].dPL1, BLANK_DOUBLE);
    ASSERT_TRUE(read.LoadXmlExam(DataFile("DefZoning.lg1"), false));
    EXPECT_TRUE(read.IsSameExam(&zoning));
}

TEST_F(SettingsFixture, MicroLandformFileKeepsEveryClass)
{
    CDataZoning zoning;
    zoning.DefaultTopo();
    EXPECT_EQ(zoning.m_Topo[59].nUse, 0);
    EXPECT_EQ(zoning.m_Topo[58].strName, u"溶岩流地形");
    zoning.m_Topo[3].nUse = 2;
    const CString path = DataFile("topo.lg0");
    ASSERT_TRUE(zoning.SaveXmlTopo(path, false));
    const QString text = fw::FromCP932(ReadFile(path));
    EXPECT_EQ(text.count("<ZONING>"), 100);
    EXPECT_TRUE(text.contains("<ZONING_USE>0</ZONING_USE>\n    <ZONING_NAME></ZONING_NAME>\n"
                              "    <ZONING_COLOR>16777215</ZONING_COLOR>\n    <ZONING_RANK>0</ZONING_RANK>\n"
                              "  </ZONING>\n</VELKO_LIQUID>"));
    EXPECT_TRUE(text.contains("<FILE_VER>2</FILE_VER>"));

    CDataZoning read;
    read.TopoFormat_Zoning();
    read.m_Info[0].nUsedOnly = 0;
    ASSERT_TRUE(read.LoadXmlTopo(path, false));
    zoning.m_Topo[3].nUse = 1; // a micro-landform flag is written as 0 or 1
    EXPECT_TRUE(read.IsSameTopo(&zoning));
    EXPECT_EQ(read.m_Info[0].nUsedOnly, 1);
}

TEST_F(SettingsFixture, ZoningRowsBeyondTheFileAndBeyondTheLegend)
{
    const CString path = DataFile("rows.lg0");
    WriteFile(path, Settings(Rows("ZONING", 30, "<ZONING_NAME>n</ZONING_NAME><ZONING_RANK>4</ZONING_RANK>")));
    CDataZoning zoning;
    ASSERT_TRUE(zoning.LoadXmlTopo(path, false));
    EXPECT_EQ(zoning.m_Topo[29].strName, u"n");
    EXPECT_EQ(zoning.m_Topo[29].nRank, 4);
    EXPECT_EQ(zoning.m_Topo[29].nUse, 1); // default of class 29
    EXPECT_EQ(zoning.m_Topo[30].nUse, 0);
    EXPECT_EQ(zoning.m_Topo[30].crColor, RGB(255, 255, 255));
    EXPECT_EQ(zoning.m_Topo[30].strName, u"");

    WriteFile(path, Settings(Rows("ZONING", 120, "<ZONING_NAME>n</ZONING_NAME>")));
    ASSERT_TRUE(zoning.LoadXmlTopo(path, false));
    EXPECT_EQ(zoning.m_Topo[99].strName, u"n");

    WriteFile(path, Settings(Rows("EXAM", 1, "<EXAM_NAME>一つ</EXAM_NAME>")));
    ASSERT_TRUE(zoning.LoadXmlExam(path, false));
    EXPECT_EQ(zoning.m_Exam[0].strName, u"一つ");
    EXPECT_EQ(zoning.m_Exam[1].strName, u"検討を要する地域");
}

TEST_F(SettingsFixture, ZoningNumbersAndBoundsAsRead)
{
    struct Case
    {
        const char* text;
        COLORREF color;
    } colors[] = {{"", RGB(0, 204, 102)}, {"12abc", RGB(0, 204, 102)}, {" 255 ", 255}};
    const CString path = DataFile("n.lg0");
    for (const Case& c : colors) {
        CDataZoning zoning;
        zoning.TopoFormat_Zoning(); // class 3 of the other table: not what the load keeps
        WriteFile(path, Settings(Rows("ZONING", 4, QStringLiteral("<ZONING_COLOR>%1</ZONING_COLOR>").arg(c.text))));
        ASSERT_TRUE(zoning.LoadXmlTopo(path, false));
        CDataZoning defaults;
        defaults.DefaultTopo();
        EXPECT_EQ(zoning.m_Topo[3].crColor, c.color == RGB(0, 204, 102) ? defaults.m_Topo[3].crColor : c.color)
            << c.text;
    }

    struct Bound
    {
        const char* text;
        double value;
    } bounds[] = {{"5.04", 5.0}, {"5.06", 5.1}, {"", BLANK_DOUBLE}, {"5x", BLANK_DOUBLE}};
    const CString lg3 = DataFile("b.lg3");
    for (const Bound& b : bounds) {
        WriteFile(lg3, Settings(Rows("INFLUENCE", 1, QStringLiteral("<INFLUENCE_PL1>%1</INFLUENCE_PL1>").arg(b.text))));
        CDataZoning zoning;
        ASSERT_TRUE(zoning.LoadXmlInfluence(lg3, false));
        EXPECT_DOUBLE_EQ(zoning.m_Influence[0].dPL1, b.value) << b.text;
    }
}

TEST_F(SettingsFixture, ZoningHeaders)
{
    CDataZoning zoning;
    zoning.PossibleFormat_Zoning();
    zoning.m_Info[2].nTogether = 1;
    const CString lg2 = DataFile("t.lg2");
    ASSERT_TRUE(zoning.SaveXmlPossible(lg2, false));
    CDataZoning read;
    ASSERT_TRUE(read.LoadXmlPossible(lg2, false));
    EXPECT_EQ(read.m_Info[2].nTogether, 1);
    EXPECT_TRUE(read.IsSamePossible(&zoning));

    zoning.DefaultInfluence();
    zoning.m_Influence[1].nUse = 2;
    const CString lg3 = DataFile("u.lg3");
    ASSERT_TRUE(zoning.SaveXmlInfluence(lg3, false));
    EXPECT_TRUE(fw::FromCP932(ReadFile(lg3)).contains("<INFLUENCE_USE>2</INFLUENCE_USE>"));

    // Header values are found wherever they stand; missing ones take the
    // built-in value (texts: empty).
    WriteFile(
        lg3, Settings("<LEGEND_TITLE>外の題</LEGEND_TITLE><INFLUENCE><INFLUENCE_USE>1</INFLUENCE_USE></INFLUENCE>"));
    ASSERT_TRUE(read.LoadXmlInfluence(lg3, false));
    EXPECT_EQ(read.m_Info[3].strTitle, u"外の題");
    EXPECT_EQ(read.m_Info[3].strMapTitle, u"");
    EXPECT_EQ(read.m_Info[3].nAlpha, 128);
}

TEST_F(SettingsFixture, ZoningLegendRememberedFile)
{
    CDataZoning zoning;
    zoning.m_Exam[0].strName = u"changed";
    SystemConfig::SetLastGrade(1, u"/somewhere.lg1");
    EXPECT_FALSE(zoning.LoadXmlExam(DataFile("missing.lg1"), true));
    EXPECT_EQ(zoning.m_Exam[0].strName, u"検討を要しない地域");
    EXPECT_EQ(SystemConfig::GetLastGrade(1), u"");

    const CString path = DataFile("mine.lg1");
    ASSERT_TRUE(zoning.SaveXmlExam(path, true));
    EXPECT_EQ(SystemConfig::GetLastGrade(1), path);
    EXPECT_TRUE(fw::FromCP932(ReadFile(DataFile("DefFile.lxf"))).contains("<HAZARD_EXAM>" + path.ToQString()));

    // A damaged legend file is refused and the built-in legend stays.
    WriteFile(path, Settings("<EXAM><EXAM_NAME>half").left(60));
    EXPECT_FALSE(zoning.LoadXmlExam(path, false));
    EXPECT_EQ(zoning.m_Exam[0].strName, u"検討を要しない地域");
}

TEST_F(SettingsFixture, ZoningLegendOfAnotherKindOrUnwrittenIsNotTaken)
{
    CDataZoning zoning;
    zoning.DefaultPossible();
    const CString lg2 = DataFile("grade2.lg2");
    ASSERT_TRUE(zoning.SaveXmlPossible(lg2, false));

    // A grade-2 file holds no micro-landform row: refused, the built-in
    // legend stays in use and the remembered file goes back to the default.
    zoning.TopoFormat_Zoning();
    SystemConfig::SetLastGrade(0, u"/mine.lg0");
    EXPECT_FALSE(zoning.LoadXmlTopo(lg2, true));
    CDataZoning defaults;
    defaults.DefaultTopo();
    EXPECT_TRUE(zoning.IsSameTopo(&defaults));
    EXPECT_NE(SystemConfig::GetLastGrade(0), u"/mine.lg0");

    // The built-in micro-landform legend: 100 rows, the unused ones white and unnamed.
    const CString lg0 = DataFile("topo.lg0");
    ASSERT_TRUE(zoning.SaveXmlTopo(lg0, true));
    const QString text = fw::FromCP932(ReadFile(lg0));
    EXPECT_EQ(text.count("<ZONING>"), 100);
    const QRegularExpression unused(
        "<ZONING_USE>0</ZONING_USE>\\s*<ZONING_NAME></ZONING_NAME>\\s*<ZONING_COLOR>16777215</ZONING_COLOR>");
    EXPECT_EQ(text.count(unused), 39); // classes 61 to 99
    CDataZoning read;
    ASSERT_TRUE(read.LoadXmlTopo(lg0, false));
    EXPECT_TRUE(read.IsSameTopo(&defaults));

    // A write that fails is not remembered.
    const CString blocker = DataFile("plain");
    WriteFile(blocker, "x");
    EXPECT_FALSE(zoning.SaveXmlTopo(blocker + u"/sub.lg0", true));
    EXPECT_EQ(SystemConfig::GetLastGrade(0), lg0);
}

TEST(DataZoning, BuiltInTables)
{
    CDataZoning z;
    z.InfluenceFormat_Normal();
    EXPECT_EQ(z.m_Influence[2].dPL2, 20.0);
    EXPECT_EQ(z.m_Influence[4].nUse, 0);
    EXPECT_EQ(z.m_Influence[4].dPL1, BLANK_DOUBLE);
    EXPECT_EQ(z.m_Influence[4].crColor, RGB(127, 127, 127));
    EXPECT_EQ(z.m_Info[3].nShowName, 1);
    z.InfluenceFormat_Iwasaki();
    EXPECT_EQ(z.m_Info[3].strComment, u"岩崎ら(1980)");
    EXPECT_EQ(z.m_Influence[1].crColor, RGB(127, 255, 255));
    z.PossibleFormat_Map25000();
    EXPECT_EQ(z.m_Possible[4].strName2, u"人工地形(高い盛土地・盛土地・埋土地・干拓地・凹陥地・埋立地)");
    EXPECT_EQ(z.m_Possible[4].strLevel2, u"極大");
    EXPECT_EQ(z.m_Info[2].nShowLevel, 1);
    z.TopoFormat_Zoning();
    EXPECT_EQ(z.m_Topo[29].strName, u"湖沼");
    EXPECT_EQ(z.m_Topo[30].nUse, 0);
    z.DefaultCompose();
    EXPECT_EQ(z.GetZoningInfo(4).nBackMesh, 1);
    EXPECT_EQ(z.GetZoningInfo(4).strTitle, u"");

    CDataZoning other(z);
    other.m_Info[4].nAlpha = 1; // the fifth header is in no comparison
    EXPECT_TRUE(other.IsSame(&z));
}

TEST_F(SettingsFixture, LegendNumbersDoNotFollowTheUserLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where installed: a comma as decimal point
    CDataZoning zoning;
    zoning.DefaultInfluence();
    zoning.m_Influence[1].dPL1 = 12.5;
    const CString path = DataFile("locale.lg3");
    ASSERT_TRUE(zoning.SaveXmlInfluence(path, false));
    CDataZoning read;
    ASSERT_TRUE(read.LoadXmlInfluence(path, false));
    std::setlocale(LC_ALL, cLocale.c_str());
    QLocale::setDefault(previous);
    EXPECT_TRUE(fw::FromCP932(ReadFile(path)).contains("<INFLUENCE_PL1>12.5</INFLUENCE_PL1>"));
    EXPECT_TRUE(read.IsSameInfluence(&zoning));
}
