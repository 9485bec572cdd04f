// Terrain handed over in a common terrain-data file: the start-up imports
// into the active case and the menu import with its question.
#include "../../dunmarrow/model/SmallCase.h"
#include "StageFrame.h"
#include "common/TestSupport.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"
#include "stage/ManageStage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes small terrain files with the program's own XML classes and checks what the imports make
// of them in the active case. AddLine stores each coordinate pair as a one-vertex shape, WriteFile
// assembles the features and returns the path, and that path reaches the stage directly or through
// a replaced file dialog handler. Drawings and site files come from the test data folder instead.
// The tests then look at the case, at the messages the frame received and at the boxes shown, and
// a refused or cancelled import has to leave the case as it was.
void AddLine(CVCmnFeature& f, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts) {
        CVCmnShape s;
        s.SetVertexXY(x, y);
        f.AddNewShape(s);
    }
}

// What a test may vary in the file; the defaults are the reference the merge is compared with. The
// tables fill it by position, so the field order counts: Terrain {4, -2, 25, -10} lowers only the
// water line.
struct Terrain
{
    double groundTop = 4;
    double waterY = -1;
    double phi = 25;
    double gridBottom = -10;
    // Blank means that the file gives no seismic coefficient, and the case then keeps its own.
    double kh = BLANK_DOUBLE;
};

// A section of one stratum as the slope program hands it over.
CString WriteFile(const QTemporaryDir& dir, const Terrain& t)
{
    CVCmnStructure doc;
    CVCmnJobSite site;
    site.SetCaseName(CString(u"断面A"));
    site.SetSiteArea(0, 40, t.gridBottom, 20);
    doc.SetSite(site);
    CVCmnCondition cond;
    cond.SetKh(t.kh);
    doc.SetCond(cond);
    CVCmnFeature ground;
    ground.SetGround(CString(u"地表面"), 0);
    // Level to x = 10, a slope up to groundTop at x = 16, level again to 40. The stratum polygon
    // repeats these four points and closes at -8, so a new groundTop changes ground and block
    // together.
    AddLine(ground, {{0, 0}, {10, 0}, {16, t.groundTop}, {40, t.groundTop}});
    doc.AddNewFeature(ground);
    CVCmnFeature block;
    block.SetStratumPolygon(CString(u"盛土"), CString(u"砂質土"), 0, 0xffffff);
    block.SetStratumProp(18, 19, 5, t.phi, BLANK_DOUBLE, BLANK_DOUBLE, false);
    AddLine(block, {{0, 0}, {10, 0}, {16, t.groundTop}, {40, t.groundTop}, {40, -8}, {0, -8}});
    doc.AddNewFeature(block);
    CVCmnFeature water;
    water.SetWater(CString(u"水位線"), 0xff0000, 10);
    AddLine(water, {{0, t.waterY}, {40, t.waterY}});
    doc.AddNewFeature(water);
    doc.MakeVertex();
    // The name is the same for each call, so a later file replaces the earlier one; import a file
    // before writing the next.
    const CString path(dir.filePath(QStringLiteral("terrain.xml")));
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(doc.WriteXMLDirect(path));
    return path;
}

class ManageStageImportTest : public ::testing::Test
{
protected:
    ManageStageImportTest()
    {
        // The file import remembers its folder in the settings file.
        QDir().mkpath(dir.filePath(QStringLiteral("SystemData")));
        SystemConfig::SetSystemDataDir(CString(dir.filePath(QStringLiteral("SystemData"))));
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        // Case() dereferences the active case, so one has to exist and be selected before a test
        // body runs.
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
    }
    ~ManageStageImportTest() override
    {
        // These settings are static and would outlive the test, pointing at a temporary folder
        // that is deleted with the fixture.
        SystemConfig::SetLastImport(CString());
        SystemConfig::SetSystemDataDir(CString());
    }
    CCase& Case() { return *stage.GetActiveCase(); }

    QTemporaryDir dir;
    // The order of these members matters: the stage keeps the address of the core and the frame
    // takes the stage, so the core must be built first and destroyed after both.
    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
};

} // namespace

TEST_F(ManageStageImportTest, TheDirectImportTakesTheSectionAndTheSeismicCoefficientWhenGiven)
{
    // WriteFile sets no slice width, so 0.75 has to come through the import unchanged.
    Case().m_prmCalc.dMaxSliceWidth = 0.75;
    Case().m_prmCalc.dKh = 0.1;
    EXPECT_EQ(stage.CmdInportXmlDirect(WriteFile(dir, Terrain {})), 1);
    EXPECT_EQ(Case().m_prmCalc.dKh, 0.1) << "a file without Kh leaves the case's";
    EXPECT_EQ(Case().GetCaseName(), CString(u"断面A"));
    ASSERT_EQ(Case().m_prmSection.danmenTikei.ground.GetSize(), 4);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetAt(2)->y, 4);
    ASSERT_EQ(Case().m_prmSection.danmenTikei.blocks.GetSize(), 1);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.blocks.GetAt(0)->stratumProp.phi, 25);
    EXPECT_EQ(Case().m_prmGrid.dRangeY1, -10);
    EXPECT_EQ(Case().m_prmCalc.dMaxSliceWidth, 0.75);
    EXPECT_EQ(frame.Count(0x800E), 1);

    EXPECT_EQ(stage.CmdInportXmlDirect(CString(dir.filePath(QStringLiteral("missing.xml")))), 0);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetSize(), 4) << "a failed read leaves the case";

    Terrain withKh;
    withKh.kh = 0.25;
    EXPECT_EQ(stage.CmdInportXmlDirect(WriteFile(dir, withKh)), 1);
    EXPECT_DOUBLE_EQ(Case().m_prmCalc.dKh, 0.25);
    CString notes;
    // The merge answers 0 here and still writes Kh, so its answer tells about the section, soil
    // and grid, not whether the case was touched at all.
    withKh.kh = 0.3;
    EXPECT_EQ(stage.CmdInportXmlMerge(WriteFile(dir, withKh), notes), 0) << "nothing of the section changed";
    EXPECT_DOUBLE_EQ(Case().m_prmCalc.dKh, 0.3) << "the merge takes it as well";
}

TEST_F(ManageStageImportTest, TheMergeTakesWhatChangedAndNamesIt)
{
    // A changed water line is taken and answers 1 but leaves no note. Ground and soil changed
    // together give one joint sentence instead of two.
    const struct
    {
        const char* name;
        Terrain file;
        long answer;
        const char16_t* notes;
        double water;
    } rows[] = {
        {"nothing changed", Terrain {}, 0, u"", -1},
        {"another water line", Terrain {4, -2, 25, -10}, 1, u"", -2},
        {"ground and soil", Terrain {5, -1, 30, -10}, 1, u"・地形と土質定数が変更されました。", -1},
        {"soil only", Terrain {4, -1, 30, -10}, 1, u"・土質定数が変更されました。", -1},
        {"grid", Terrain {4, -1, 25, -12}, 1, u"・グリッド設定が変更されました。", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from the reference file; otherwise the previous row's merge would
        // be the base of the comparison.
        ASSERT_EQ(stage.CmdInportXmlDirect(WriteFile(dir, Terrain {})), 1);
        CString notes;
        EXPECT_EQ(stage.CmdInportXmlMerge(WriteFile(dir, row.file), notes), row.answer);
        EXPECT_EQ(notes, CString(row.notes));
        EXPECT_EQ(Case().m_prmSection.danmenTikei.water.GetAt(0)->y, row.water);
    }
    // The merge appends to the notes it is given: the earlier text stays and the new sentence
    // follows on its own line.
    CString notes(u"前の注記");
    stage.CmdInportXmlMerge(WriteFile(dir, Terrain {4, -1, 25, -11}), notes);
    EXPECT_EQ(notes, CString(u"前の注記\n・グリッド設定が変更されました。"));
}

TEST_F(ManageStageImportTest, TheMenuImportAsksOnlyWhenTheCaseHasTerrain)
{
    const CString path = WriteFile(dir, Terrain {});
    auto previous = SetFileDialogHandler([path](const FileDialogRequest&, CString& chosen) {
        chosen = path;
        return IDOK;
    });
    EXPECT_EQ(stage.CmdMenuXmlLoad(), 1);
    EXPECT_EQ(boxes.Count(), 0) << "a case without terrain asks nothing";
    EXPECT_TRUE(Case().m_prmGrid.IsModify());

    EXPECT_TRUE(Case().GetCaseName().IsEmpty()) << "the menu import takes no texts";
    Case().m_prmCase.caseName = CString(u"断面A");
    boxes.QueueAnswer(IDCANCEL);
    // The file has 0 at this point, so 0.5 shows whether the cancelled import wrote anything.
    Case().m_prmSection.danmenTikei.ground.GetAt(0)->y = 0.5;
    EXPECT_EQ(stage.CmdMenuXmlLoad(), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"編集中のケース「断面A」の地形内容が消去されます。\nよろしいですか？"));
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetAt(0)->y, 0.5);
    SetFileDialogHandler(previous);
}

TEST_F(ManageStageImportTest, ACaseWithOnlyAWaterLineOrACrackIsAskedAbout)
{
    const CString path = WriteFile(dir, Terrain {});
    auto previous = SetFileDialogHandler([path](const FileDialogRequest&, CString& chosen) {
        chosen = path;
        return IDOK;
    });
    Case().m_prmCase.caseName = CString(u"断面B");
    // One pass has only a water line, the other only a crack line, so a check that looked at the
    // ground alone would import without asking.
    for (const bool water : {true, false}) {
        SCOPED_TRACE(water ? "water line" : "crack line");
        CDanmenTikei& t = Case().m_prmSection.danmenTikei;
        t.Init();
        (water ? static_cast<CDPolyM&>(t.water) : t.crack).AddNew(3, -2, 0);
        ASSERT_FALSE(t.ground.GetSize() > 0);
        boxes.Clear();
        boxes.QueueAnswer(IDCANCEL);
        EXPECT_EQ(stage.CmdMenuXmlLoad(), 0);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.LastText(), CString(u"編集中のケース「断面B」の地形内容が消去されます。\nよろしいですか？"));
        const CDPolyM& kept = water ? static_cast<const CDPolyM&>(t.water) : t.crack;
        ASSERT_EQ(kept.GetSize(), 1);
        EXPECT_EQ(kept.GetAt(0)->y, -2);
    }
    SetFileDialogHandler(previous);
}

namespace {

// Answers the file dialogs with a file of the test data.
class ChooseData
{
public:
    explicit ChooseData(const char* name)
    {
        const CString path(testsupport::DataDir() + QStringLiteral("/") + QString::fromLatin1(name));
        // The path is captured by value because the handler is called after this constructor has
        // returned.
        m_previous = SetFileDialogHandler([path](const FileDialogRequest&, CString& chosen) {
            chosen = path;
            return IDOK;
        });
    }
    ~ChooseData() { SetFileDialogHandler(m_previous); }
    // A copy would put the previous handler back a second time, when its own object ends.
    ChooseData(const ChooseData&) = delete;
    ChooseData& operator=(const ChooseData&) = delete;

private:
    FileDialogHandler m_previous;
};

} // namespace

TEST_F(ManageStageImportTest, TheCadImportTakesTheLastTerrainTheStrataAndTheWaterLevel)
{
    ChooseData choose("cad/section.dxf");
    EXPECT_EQ(stage.CmdMenuCadLoad(), 1);
    const CDanmenTikei& t = Case().m_prmSection.danmenTikei;
    ASSERT_EQ(t.ground.GetSize(), 3) << "the second terrain polyline wins";
    EXPECT_DOUBLE_EQ(t.ground.GetAt(0)->x, 10.0) << "rounded to the millimetre";
    EXPECT_DOUBLE_EQ(t.ground.GetAt(1)->y, 6.346);
    ASSERT_EQ(t.strata.GetSize(), 1);
    EXPECT_EQ(t.strata.GetAt(0)->name, CString(u"境界線 1"));
    EXPECT_EQ(t.strata.GetAt(0)->GetSize(), 3);
    ASSERT_EQ(t.water.GetSize(), 2) << "the last water level is the terrain's water line";
    EXPECT_EQ(t.water.GetAt(0)->y, 0.5);
    EXPECT_EQ(t.crack.GetSize(), 0);
    // The range over the terrain and the strata, out to the grid pitch 10.
    EXPECT_EQ(Case().m_prmGrid.dRangeX1, 10);
    EXPECT_EQ(Case().m_prmGrid.dRangeX2, 40);
    EXPECT_EQ(Case().m_prmGrid.dRangeY1, -10);
    EXPECT_EQ(Case().m_prmGrid.dRangeY2, 10);
    EXPECT_EQ(frame.Count(0x800E), 1);
}

TEST_F(ManageStageImportTest, TheSiteImportTakesACaseWithItsStratumPolygons)
{
    {
        // The inner block ends this handler before the second one is installed below, so each puts
        // back the one it found.
        ChooseData choose("tv8/section.tv8");
        EXPECT_EQ(stage.CmdMenuARNLoad(), 1);
    }
    // A reference to the case's own terrain, so it also shows the state after the refused import
    // at the end.
    const CDanmenTikei& t = Case().m_prmSection.danmenTikei;
    EXPECT_EQ(t.ground.GetSize(), 4);
    EXPECT_EQ(t.strata.GetSize(), 1);
    EXPECT_EQ(t.water.GetSize(), 2);
    ASSERT_EQ(t.blocks.GetSize(), 2);
    // The ids follow the order of the polygons: block 0 ends in 1, block 1 in 2.
    EXPECT_EQ(t.blocks.GetAt(0)->stratumProp.uniqueId, CString(u"ARNSTRA000001"));
    const CStratumProp& p = t.blocks.GetAt(1)->stratumProp;
    EXPECT_EQ(p.uniqueId, CString(u"ARNSTRA000002"));
    EXPECT_FALSE(p.name.IsEmpty());
    EXPECT_EQ(p.soilName, CString(u"砂質土"));
    EXPECT_EQ(p.gammaT1, 18);
    EXPECT_EQ(p.gammaT2, 19);
    EXPECT_EQ(p.phiEff, 30);
    EXPECT_EQ(p.cEff, 5);
    EXPECT_EQ(Case().m_prmGrid.dRangeX1, -5) << "the site's range as it stands";
    EXPECT_EQ(Case().m_prmGrid.dRangeY2, 20);

    // A site in gravitational units is refused and the case stays.
    Case().m_prmCase.caseName = CString(u"断面A");
    boxes.QueueAnswer(IDOK);
    ChooseData choose("tv8/section_gravity.tv8");
    EXPECT_EQ(stage.CmdMenuARNLoad(), 0);
    EXPECT_EQ(boxes.LastText(),
        CString(u"SI単位設定のファイルのみ読込み可能です。\nTarviscoでSI単位に変換した後で、再度読み込んでください。"));
    EXPECT_EQ(t.blocks.GetSize(), 2);
}

TEST_F(ManageStageImportTest, AFileThatIsNoSiteOrDrawingLeavesTheCase)
{
    // A drawing is handed to the site import on purpose; it must be refused with one message, and
    // the new case keeps its empty ground.
    ChooseData choose("cad/import.dxf");
    EXPECT_EQ(stage.CmdMenuARNLoad(), 0);
    EXPECT_EQ(boxes.Count(), 1) << "the library says why";
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetSize(), 0);
}

TEST_F(ManageStageImportTest, ADrawingTheDxfLibraryThrowsOnIsRefused)
{
    // A comment naming the library but too short to hold its version.
    QFile damaged(dir.filePath(QStringLiteral("damaged.dxf")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("999\ndxflib");
    damaged.close();
    const CString path(damaged.fileName());
    auto previous = SetFileDialogHandler([path](const FileDialogRequest&, CString& chosen) {
        chosen = path;
        return IDOK;
    });
    // The library's exception must not leave the command: it turns into the answer 0 and a message
    // with the path, and the frame gets no 0x800E.
    EXPECT_EQ(stage.CmdMenuCadLoad(), 0);
    SetFileDialogHandler(previous);
    EXPECT_EQ(boxes.LastText(), CString(u"DXF形式のファイルとして読み込めませんでした。\n") + path);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetSize(), 0);
    EXPECT_EQ(frame.Count(0x800E), 0);
}
