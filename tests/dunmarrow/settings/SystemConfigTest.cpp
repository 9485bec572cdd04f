#include "SettingsFixture.h"

#include "model/settings/SystemEditConfig.h"

namespace {

void SetFixtureDataPathValues()
{
    SystemConfig::SetLastLiquid(u"/home/技術者/案件");
    SystemConfig::SetLastBackGround(u"/地図");
    SystemConfig::SetLastBoring(u"/ボーリング");
    SystemConfig::SetLastXY(u"/座標");
    SystemConfig::SetLastCAD(u"/図面");
    SystemConfig::SetLastWord(u"/報告書");
    SystemConfig::SetLastEsty(u"/積算");
    SystemConfig::SetLastImport(u"/取込&読込");
    SystemConfig::SetBackUp(1);
    SystemConfig::SetBackUpTime(3);
    SystemConfig::SetScale(20);
    SystemConfig::SetSheetSize(1);
    SystemConfig::SetHoukou(0);
    SystemConfig::SetBackGround(1);
    SystemConfig::SetPLMap(1);
    SystemConfig::SetHazard(0, 1);
    SystemConfig::SetHazard(2, 1);
    SystemConfig::SetKaiseki(0, 1);
    SystemConfig::SetAdjustDraw(420);
    SystemConfig::SetSoilColor(0, RGB(255, 0, 0));
    SystemConfig::SetSoilColor(1, RGB(0, 255, 0));
    SystemConfig::SetSoilColor(2, RGB(0, 0, 255));
}

} // namespace

TEST_F(SettingsFixture, DataPathWritesTheFileByteForByteAndReadsItBack)
{
    SetFixtureDataPathValues();
    SystemConfig::UpdateConfig(1);
    EXPECT_EQ(ReadFile(DataFile("DataPath.lxf")), testsupport::ReadData("settings/DataPath.lxf"));
    EXPECT_EQ(m_boxes.Count(), 0);

    SystemConfig::ResetToDefaults();
    SystemConfig::ReadConfig(1);
    EXPECT_EQ(SystemConfig::GetLastLiquid(), u"/home/技術者/案件");
    EXPECT_EQ(SystemConfig::GetLastImport(), u"/取込&読込");
    EXPECT_EQ(SystemConfig::GetLastXY(), u"/座標");
    EXPECT_EQ(SystemConfig::GetBackUp(), 1);
    EXPECT_EQ(SystemConfig::GetBackUpTimeMini(), 60);
    EXPECT_EQ(SystemConfig::GetScale(), 20);
    EXPECT_EQ(SystemConfig::GetSheetSize(), 1);
    EXPECT_EQ(SystemConfig::GetHoukou(), 0);
    EXPECT_EQ(SystemConfig::GetBackGround(), 1);
    EXPECT_EQ(SystemConfig::GetPLMap(), 1);
    EXPECT_EQ(SystemConfig::GetHazard(0) * 1000 + SystemConfig::GetHazard(1) * 100 + SystemConfig::GetHazard(2) * 10
            + SystemConfig::GetHazard(3),
        1010);
    EXPECT_EQ(SystemConfig::GetKaiseki(0), 1);
    EXPECT_EQ(SystemConfig::GetKaiseki(1), 0);
    EXPECT_EQ(SystemConfig::GetAdjustDraw(), 420);
    EXPECT_EQ(SystemConfig::GetSoilColor(2), RGB(0, 0, 255));
}

TEST_F(SettingsFixture, DataPathWithOneValueTakesTheDefaultsForTheRest)
{
    SystemConfig::SetLastBoring(u"/old");
    SystemConfig::SetScale(3);
    WriteFile(DataFile("DataPath.lxf"), Settings("<BACKUP><BACKUP_TIME>3</BACKUP_TIME></BACKUP>"));
    SystemConfig::ReadConfig(1);
    EXPECT_EQ(SystemConfig::GetBackUpTimeMini(), 60);
    EXPECT_EQ(SystemConfig::GetLastBoring(), u"");
    EXPECT_EQ(SystemConfig::GetLastLiquid(), u"");
    EXPECT_EQ(SystemConfig::GetScale(), 11);
    EXPECT_EQ(SystemConfig::GetHoukou(), 1);
    EXPECT_EQ(SystemConfig::GetAdjustDraw(), 350);
    EXPECT_EQ(SystemConfig::GetSoilColor(1), 33023u);
}

TEST_F(SettingsFixture, HandEditedNumbersOutOfRangeFallBackToTheirDefaults)
{
    struct Case
    {
        const char* element;
        const char* text;
        std::function<int()> get;
        int expected;
    } cases[] = {
        {"ADJUST_DRAW", "abc", SystemConfig::GetAdjustDraw, 350},
        {"ADJUST_DRAW", "12abc", SystemConfig::GetAdjustDraw, 350},
        {"ADJUST_DRAW", "-5", SystemConfig::GetAdjustDraw, 350},
        {"ADJUST_DRAW", " 500 ", SystemConfig::GetAdjustDraw, 500},
        {"BACKUP_TIME", "7", SystemConfig::GetBackUpTime, 2},
        {"BACKUP_AUTO", "2", SystemConfig::GetBackUp, 0},
        {"PRINT_SCALE", "36", SystemConfig::GetScale, 11},
        {"PRINT_SCALE", "35", SystemConfig::GetScale, 35},
        {"PRINT_SHEETSIZE", "-1", SystemConfig::GetSheetSize, 0},
        {"PRINT_HOUKOU", "99999999999", SystemConfig::GetHoukou, 1},
        {"SOIL_COLOR1", "16777216", [] { return int(SystemConfig::GetSoilColor(0)); }, 160},
        {"SOIL_COLOR1", "16777215", [] { return int(SystemConfig::GetSoilColor(0)); }, 16777215},
    };
    for (const Case& c : cases) {
        SystemConfig::ResetToDefaults();
        WriteFile(DataFile("DataPath.lxf"), Settings(QStringLiteral("<%1>%2</%1>").arg(c.element, c.text)));
        SystemConfig::ReadConfig(1);
        EXPECT_EQ(c.get(), c.expected) << c.element << " " << c.text;
    }
}

TEST_F(SettingsFixture, DamagedSettingsFilesChangeNothing)
{
    const QByteArray good = testsupport::ReadData("settings/DataPath.lxf");
    const QByteArray damaged[] = {
        good.left(good.size() / 2), // truncated
        QByteArray(good).replace("encoding=\"Shift_JIS\"", "encoding=\"UTF-8\""), // wrong declaration
        QByteArray(good).replace("<BACKUP>", "<BACKUP><<"), // syntax error
        QByteArray("\x00\x01\x02 binary", 10),
    };
    for (const QByteArray& bytes : damaged) {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetLastLiquid(u"/kept");
        SystemConfig::SetScale(5);
        WriteFile(DataFile("DataPath.lxf"), bytes);
        SystemConfig::ReadConfig(1);
        EXPECT_EQ(SystemConfig::GetLastLiquid(), u"/kept") << bytes.left(60).toStdString();
        EXPECT_EQ(SystemConfig::GetScale(), 5);
        EXPECT_EQ(SystemConfig::GetAdjustDraw(), 350);
    }
    // A file of another kind with the right element names is read for what it has.
    WriteFile(DataFile("DataPath.lxf"), "<?xml version=\"1.0\"?><OTHER_ROOT><PRINT_SCALE>7</PRINT_SCALE></OTHER_ROOT>");
    SystemConfig::ReadConfig(1);
    EXPECT_EQ(SystemConfig::GetScale(), 7);
}

TEST_F(SettingsFixture, DefFileWritesTheFileByteForByteAndReadsItBack)
{
    SystemConfig::SetLastGrade(0, u"/凡例/微地形.lg0");
    SystemConfig::SetLastGrade(1, u"/凡例/グレード1.lg1");
    SystemConfig::SetLastGrade(2, u"/凡例/グレード2.lg2");
    SystemConfig::SetLastGrade(3, u"/凡例/グレード3.lg3");
    SystemConfig::SetLastPL(u"/凡例/存在しない.lpl");
    SystemConfig::SetEstyDefFile(u"/積算/単価.ltkdef");
    CDataLegend legend;
    legend.m_nNorthPosition = 1;
    legend.m_nNorthAdjust = 40;
    legend.m_nScalePosition = 2;
    legend.m_nScaleAdjust = 75;
    legend.m_nScaleShow = 0;
    legend.m_Info.strTitle = u"別の題";
    SystemConfig::SetSysLegend(legend);
    SystemConfig::SetTypeField(8);
    SystemConfig::UpdateConfig(2);
    EXPECT_EQ(ReadFile(DataFile("DefFile.lxf")), testsupport::ReadData("settings/DefFile.lxf"));

    SystemConfig::ResetToDefaults();
    SystemConfig::ReadConfig(2);
    EXPECT_EQ(SystemConfig::GetLastGrade(1), u"/凡例/グレード1.lg1");
    EXPECT_EQ(SystemConfig::GetLastPL(), u"/凡例/存在しない.lpl");
    EXPECT_EQ(SystemConfig::GetEstyDefFile(), u"/積算/単価.ltkdef");
    const CDataLegend read = SystemConfig::GetSysLegend();
    EXPECT_EQ(read.m_nSingle0, 8);
    EXPECT_EQ(read.m_nNorthPosition, 1);
    EXPECT_EQ(read.m_nNorthAdjust, 40);
    EXPECT_EQ(read.m_nScalePosition, 2);
    EXPECT_EQ(read.m_nScaleAdjust, 75);
    EXPECT_EQ(read.m_nScaleShow, 0);
    // The PL legend file named does not exist: the default PL legend stays.
    CDataLegend defaults;
    EXPECT_TRUE(read.IsSamePL(&defaults));
    EXPECT_EQ(read.m_Info.strTitle, u"PL値(液状化指数)");
}

TEST_F(SettingsFixture, DefFileOfTheOlderLayoutCarriesThePLLegendItself)
{
    for (const char* version : {"", "<FILE_VER>1</FILE_VER>"}) {
        SystemConfig::ResetToDefaults();
        WriteFile(DataFile("DefFile.lxf"),
            Settings(QStringLiteral("<FILE>%1</FILE><LEGEND><PL_TITLE>旧形式</PL_TITLE></LEGEND>"
                                    "<PLCOLOR><PLCOLOR_NAME>最初</PLCOLOR_NAME></PLCOLOR>"
                                    "<AREA><AREAZONE>19</AREAZONE></AREA>")
                         .arg(version)));
        SystemConfig::ReadConfig(2);
        const CDataLegend legend = SystemConfig::GetSysLegend();
        EXPECT_EQ(legend.m_Info.strTitle, u"旧形式");
        EXPECT_EQ(legend.m_ColorPL[0].strName, u"最初");
        EXPECT_EQ(legend.m_nSingle0, 18);
    }
}

TEST_F(SettingsFixture, DefFileZoneAndPlacementsOutOfRangeFallBack)
{
    CDataLegend legend;
    legend.m_nScalePosition = 0;
    SystemConfig::SetSysLegend(legend);
    WriteFile(DataFile("DefFile.lxf"),
        Settings("<FILE_VER>3</FILE_VER><AREAZONE>20</AREAZONE><NORTH_POSITION>4</NORTH_POSITION>"
                 "<NORTH_ADJUST>101</NORTH_ADJUST><SCALE_SHOW>x</SCALE_SHOW>"));
    SystemConfig::ReadConfig(2);
    const CDataLegend read = SystemConfig::GetSysLegend();
    EXPECT_EQ(read.m_nSingle0, 0);
    EXPECT_EQ(read.m_nNorthPosition, 0);
    EXPECT_EQ(read.m_nNorthAdjust, 0);
    EXPECT_EQ(read.m_nScalePosition, 3); // the reset comes before the read
    EXPECT_EQ(read.m_nScaleShow, 1);
}

TEST_F(SettingsFixture, WritingCreatesTheFolderAndReportsFailures)
{
    QDir(m_dataDir).removeRecursively();
    SystemConfig::ReadConfig(1); // no folder: nothing to read
    SystemConfig::UpdateConfig(1);
    EXPECT_TRUE(QFile::exists(DataFile("DataPath.lxf").ToQString()));

    SystemConfig::SetSystemDataDir(u"/proc/no-settings-here");
    SystemConfig::UpdateConfig(2);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), u"XML : SHCreateStreamOnFile 失敗");
}

TEST_F(SettingsFixture, SmallRulesOfTheAccessors)
{
    SystemConfig::UpdateConfig(3);
    SystemConfig::ReadConfig(0);
    EXPECT_FALSE(QFile::exists(DataFile("DataPath.lxf").ToQString()));
    EXPECT_EQ(SystemConfig::GetDefaultGrade(4), u"");
    EXPECT_EQ(SystemConfig::GetDefaultGrade(1), DataFile("DefZoning.lg1"));
    EXPECT_EQ(SystemConfig::GetDefaultDataRef(), DataFile("DefReference.lref"));
    SystemConfig::SetSoilColor(3, 123);
    EXPECT_EQ(SystemConfig::GetSoilColor(3), 0u);
    EXPECT_EQ(SystemConfig::GetSoilColor(0), 160u);
    SystemConfig::SetLastGrade(2, u"x");
    SystemConfig::ResetLastGrade(2);
    EXPECT_EQ(SystemConfig::GetLastGrade(2), u"");
    for (auto [code, minutes] : {std::pair {0, 10}, {1, 20}, {2, 30}, {3, 60}}) {
        SystemConfig::SetBackUpTime(code);
        EXPECT_EQ(SystemConfig::GetBackUpTimeMini(), minutes);
    }
}

TEST(SystemEditConfig, PositionsKeepOrDropTheFlag)
{
    EXPECT_EQ(SystemEditConfig::GetMousePos().x, BLANK_DOUBLE);
    CDPointM flagged(1, 2);
    flagged.flag = 5;
    SystemEditConfig::SetMousePos(flagged);
    SystemEditConfig::SetBasePos(flagged);
    EXPECT_EQ(SystemEditConfig::GetMousePos().flag, 0);
    EXPECT_EQ(SystemEditConfig::GetMousePos().y, 2);
    EXPECT_EQ(SystemEditConfig::GetBasePos().flag, 5);
    EXPECT_EQ(SystemEditConfig::GetSlopeRate(), BLANK_DOUBLE);
}
