// The cross-section importer: what it takes from a common terrain-data
// file, a CAD drawing and a slope-program case, and what it leaves alone.
#include "common/TestSupport.h"
#include "dialogs/section/DataConv.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using Points = std::initializer_list<std::pair<double, double>>;

// Builds one shape per point in f, appends f to doc and returns the document's last feature
// instead of f, so a later change reaches what is written to the file. WriteSection keeps one such
// reference while it adds more features, so it relies on features staying in place as the document
// grows.
CVCmnFeature& Add(CVCmnStructure& doc, CVCmnFeature& f, Points pts)
{
    for (const auto& [x, y] : pts) {
        CVCmnShape s;
        s.SetVertexXY(x, y);
        f.AddNewShape(s);
    }
    doc.AddNewFeature(f);
    return *doc.GetAtFeature(doc.GetSizeFeature() - 1);
}

// Answers the file dialogs with a path (empty: cancels) and counts them.
class FileAnswer
{
public:
    explicit FileAnswer(const CString& path)
    {
        // The handler keeps its own copy of path, since the argument may be a temporary such as
        // the CString() of the cancel case. It also holds this, so the object has to stay where it
        // was built for as long as the handler is installed.
        m_previous = SetFileDialogHandler([this, path](const FileDialogRequest& r, CString& chosen) {
            requests.push_back(r);
            if (path.IsEmpty())
                return IDCANCEL;
            chosen = path;
            return IDOK;
        });
    }
    // Puts back the handler found at construction. Two answers alive at once must therefore end in
    // reverse order, which nested scopes give.
    ~FileAnswer() { SetFileDialogHandler(m_previous); }
    // A copy would put the previous handler back a second time, while the installed handler would
    // still record into the original's requests.
    FileAnswer(const FileAnswer&) = delete;
    FileAnswer& operator=(const FileAnswer&) = delete;

    // Filled before the path is looked at, so a cancelled dialog is recorded as well.
    std::vector<FileDialogRequest> requests;

private:
    FileDialogHandler m_previous;
};

// Gives each test an importer tied to a case with known pitches, and a temporary folder that holds
// both the settings and the files the test writes. SystemConfig is shared by the whole process, so
// SetUp and TearDown both reset what the tests use of it.
class DataConvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A file import writes its settings to disk, so the settings folder must exist beforehand
        // and lie inside the temporary folder.
        QDir().mkpath(dir.filePath(QStringLiteral("SystemData")));
        SystemConfig::SetSystemDataDir(CString(dir.filePath(QStringLiteral("SystemData"))));
        // With no folder remembered the file dialog starts in the current directory, which the
        // cancel test compares against.
        SystemConfig::SetLastImport(CString());
        // Ranges that the importer works out itself go out to multiples of these pitches: an
        // extent of x 3 to 41 and y -8 to 4 becomes 0 to 50 and -10 to 5.
        target.m_prmGrid.dGridPitchX = 10;
        target.m_prmGrid.dGridPitchY = 5;
        conv.SetCase(&target);
    }
    void TearDown() override
    {
        // The temporary folder is deleted with the fixture, so neither setting may go on naming it
        // in the next test.
        SystemConfig::SetLastImport(CString());
        SystemConfig::SetSystemDataDir(CString());
    }
    CString Path(const char* name) const { return CString(dir.filePath(QString::fromUtf8(name))); }
    CString WriteText(const char* name, const QByteArray& text) const
    {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed, and its buffer written out, when f goes out of scope at the return,
        // so the caller can hand the path to the importer at once.
        f.write(text);
        return CString(f.fileName());
    }
    // A file of every kind of feature the importer knows, and some twice.
    CString WriteSection(double kh)
    {
        // The coefficient goes into the file as given. BLANK_DOUBLE makes a file without one,
        // which the tests tell apart from a real value such as 0.15.
        CVCmnStructure doc;
        CVCmnJobSite site;
        site.SetSiteName(CString(u"現場"));
        site.SetLineName(CString(u"測線"));
        site.SetCaseName(CString(u"断面A"));
        site.SetSiteNote(CString(u"備考"));
        site.SetComment(1, CString(u"注記"));
        // The order is x from, x to, y from, y to. The area holds the whole section, x 0 to 40 and
        // y -10 to 9, so the importer keeps it as it stands.
        site.SetSiteArea(-5, 45, -20, 15);
        site.SetSiteGrid(5, 2, 10, 4);
        doc.SetSite(site);
        CVCmnCondition cond;
        cond.SetKh(kh);
        doc.SetCond(cond);
        CVCmnFeature g1, g2, w1, w2, s1, s2, p0, p1, p2, ld, lc;
        g1.SetGround(CString(u"地表面"), 0);
        Add(doc, g1, {{0, 0}, {10, 0}, {16, 4}, {40, 4}});
        g2.SetGround(CString(u"別の地表面"), 0);
        // Two points against the first ground's four, so the point count alone shows which surface
        // was taken.
        Add(doc, g2, {{0, 9}, {40, 9}});
        w1.SetWater(CString(u"水位"), 0xff0000, 10);
        Add(doc, w1, {{0, -1}, {40, -1}});
        w2.SetWater(CString(u"水位2"), 0xff0000, 10);
        Add(doc, w2, {{0, -7}, {40, -7}});
        s1.SetStratumLine(CString(u"自分の名前"), 0);
        Add(doc, s1, {{0, -3}, {40, -3.0004}});
        s2.SetStratumLine(CString(u"二本目"), 0);
        CVCmnFeature& second = Add(doc, s2, {{0, -6}, {20, -6}, {40, -6}});
        // The polygon without points comes first, to show that it is skipped and yet moves the
        // numbering of the tags on. The two loads between p1 and p2 do not: the tags read 3 and 4.
        p0.SetStratumPolygon(CString(u"空"), CString(), 0, 0);
        doc.AddNewFeature(p0);
        p1.SetStratumPolygon(CString(u"盛土"), CString(u"砂質土"), 0, 0x00ccff);
        p1.SetStratumProp(18, 19, 5, 25, BLANK_DOUBLE, BLANK_DOUBLE, false);
        // Seven points with (10, 0) given twice running, which come back as six.
        Add(doc, p1, {{0, 0}, {10, 0}, {10, 0}, {16, 4}, {40, 4}, {40, -3}, {0, -3}});
        ld.SetLoad(CString(u"盛土荷重"), 0);
        ld.SetLoadDist(12, 20, 10, 15);
        // The two values return as bAddResist 1 and bAddSlide 0. Of the three model flags below,
        // the test reads the first two, as bCase[0] = 0 and bCase[1] = 1.
        ld.SetLoadCalcAdd(true, false);
        ld.SetLoadModel(false, true, true);
        doc.AddNewFeature(ld);
        lc.SetLoad(CString(u"集中"), 0);
        lc.SetLoadConcent(30, 50, 3, 15);
        doc.AddNewFeature(lc);
        p2.SetStratumPolygon(CString(u"粘土"), CString(), 0, 0x808080);
        Add(doc, p2, {{0, -3}, {40, -3}, {40, -10}, {0, -10}});
        // Runs after the last feature has been added, and before the 9999 is set below, so that
        // this number reaches the file as set.
        doc.MakeVertex();
        // The middle point of the second boundary line names no vertex.
        second.GetAtShape(1)->SetVertexNum(9999);
        const CString path = Path("section.xml");
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(doc.WriteXMLDirect(path));
        return path;
    }

    // Declared first and so destroyed last: the folder outlives the members below it. In the same
    // way target outlives conv, which was given its address.
    QTemporaryDir dir;
    CCase target;
    CDataConv conv;
    CMessageBoxRecorder boxes;
};

} // namespace

TEST_F(DataConvTest, ACommonFileGivesItsFirstGroundAndWaterNumberedLinesTaggedPolygonsAndLoads)
{
    // Imported by path, with no file dialog. This way in also takes the seismic coefficient, which
    // the dialog's import leaves blank.
    ASSERT_TRUE(conv.ImportXmlPath(WriteSection(0.15)));
    EXPECT_EQ(conv.m_prmCase.text1, CString(u"現場"));
    EXPECT_EQ(conv.m_prmCase.text2, CString(u"測線"));
    EXPECT_EQ(conv.m_prmCase.caseName, CString(u"断面A"));
    EXPECT_EQ(conv.m_prmCase.texts[0], CString(u"備考")) << "the site's note";
    EXPECT_TRUE(conv.m_prmCase.texts[1].IsEmpty()) << "the comments are not taken";
    const CPrmGrid& g = conv.m_prmGrid;
    // Compared as one vector, so that a failure prints the four values together.
    EXPECT_EQ((std::vector<double> {g.dRangeX1, g.dRangeX2, g.dRangeY1, g.dRangeY2}),
        (std::vector<double> {-5, 45, -20, 15}));
    EXPECT_EQ((std::vector<double> {g.dGridPitchX, g.dGridPitchY, g.dLabelPitchX, g.dLabelPitchY}),
        (std::vector<double> {5, 2, 10, 4}));
    EXPECT_DOUBLE_EQ(conv.m_dKh, 0.15);

    const CDanmenTikei& t = conv.m_tikei;
    ASSERT_EQ(t.ground.GetSize(), 4) << "the first terrain surface wins";
    EXPECT_EQ(t.ground.GetPoint(2).y, 4);
    ASSERT_EQ(t.water.GetSize(), 2);
    EXPECT_EQ(t.water.GetPoint(0).y, -1) << "the first water line wins";
    EXPECT_EQ(conv.m_waterLine.GetSize(), 0) << "a common file's water is the terrain's";
    ASSERT_EQ(t.strata.GetSize(), 2);
    // The names in the file, "自分の名前" and "二本目", give way to numbers in file order.
    EXPECT_EQ(t.strata.GetAt(0)->name, CString(u"境界線 1"));
    EXPECT_EQ(t.strata.GetAt(1)->name, CString(u"境界線 2"));
    // Three points were written, and the middle one carries the vertex number 9999.
    EXPECT_EQ(t.strata.GetAt(1)->GetSize(), 2) << "the point without a vertex is left out";

    ASSERT_EQ(t.blocks.GetSize(), 2) << "a polygon without points is skipped";
    const CStratumProp& fill = t.blocks.GetAt(0)->stratumProp;
    EXPECT_EQ(fill.uniqueId, CString(u"VELKOXML000003")) << "counted after the empty one";
    EXPECT_EQ(t.blocks.GetAt(1)->stratumProp.uniqueId, CString(u"VELKOXML000004"));
    EXPECT_EQ(fill.name, CString(u"盛土"));
    EXPECT_EQ(fill.color, COLORREF(0x00ccff));
    EXPECT_EQ(fill.gammaT1, 18);
    EXPECT_EQ(fill.gammaT2, 19);
    EXPECT_EQ(fill.c, 5);
    EXPECT_EQ(fill.phi, 25);
    EXPECT_EQ(t.blocks.GetAt(0)->GetSize(), 6) << "the repeated point goes";
    EXPECT_TRUE(t.blocks.GetAt(0)->innerPoint.IsValid());

    ASSERT_EQ(t.loads.GetSize(), 2);
    const CSpLoad& d = *t.loads.GetAt(0);
    EXPECT_EQ(d.strName, CString(u"盛土荷重"));
    EXPECT_EQ(d.nKind, 0);
    EXPECT_EQ((std::vector<double> {d.dX1, d.dX2, d.dQ1, d.dQ2}), (std::vector<double> {12, 20, 10, 15}));
    EXPECT_EQ((std::vector<int> {d.bAddResist, d.bAddSlide, d.bCase[0], d.bCase[1]}), (std::vector<int> {1, 0, 0, 1}));
    EXPECT_GT(d.GetSize(), 0) << "drawn on the ground line";
    const CSpLoad& c = *t.loads.GetAt(1);
    EXPECT_EQ(c.nKind, 1);
    EXPECT_EQ(c.dX1, 30);
    EXPECT_EQ(c.dQ1, 50);
    EXPECT_EQ(c.nDirection, 3);
    EXPECT_EQ(c.dAngle, 15);

    // CopyConditionBlocks writes these rows over the case's, so whatever an import left in them
    // would end up in the case.
    for (const tagPRMLOAD& row : conv.m_loads)
        EXPECT_EQ(row, tagPRMLOAD()) << "no import fills the load rows";
}

TEST_F(DataConvTest, TheSeismicCoefficientComesOnlyFromAFileThatGivesIt)
{
    ASSERT_TRUE(conv.ImportXmlPath(WriteSection(BLANK_DOUBLE)));
    EXPECT_EQ(conv.m_dKh, BLANK_DOUBLE);

    // The dialog's import takes the rest but no seismic coefficient.
    const CString path = WriteSection(0.2);
    FileAnswer answer(path);
    // No case is set on this importer, so the import has to work without one. This file brings its
    // own range and pitches.
    CDataConv fromDialog;
    ASSERT_TRUE(fromDialog.ImportXmlFile());
    EXPECT_EQ(fromDialog.m_dKh, BLANK_DOUBLE);
    EXPECT_EQ(fromDialog.m_tikei.ground.GetSize(), 4);
}

TEST_F(DataConvTest, TheFileImportRemembersItsFolderAndACancelDoesNot)
{
    const CString path = WriteSection(BLANK_DOUBLE);
    {
        // The braces end this answer before the next is installed, so the handlers are put back in
        // the right order.
        FileAnswer cancel {CString()};
        EXPECT_FALSE(conv.ImportXmlFile());
        ASSERT_EQ(cancel.requests.size(), 1u);
        EXPECT_EQ(cancel.requests[0].fileName, CString(QDir::currentPath()) + CString(u"/*.xml"));
    }
    EXPECT_TRUE(SystemConfig::GetLastImport().IsEmpty());
    EXPECT_EQ(conv.m_tikei.ground.GetSize(), 0);
    EXPECT_EQ(conv.m_prmGrid.dRangeX2, CPrmGrid().dRangeX2) << "members untouched";

    FileAnswer answer(path);
    ASSERT_TRUE(conv.ImportXmlFile());
    // The folder is kept without the file name: section.xml is cut off.
    EXPECT_EQ(SystemConfig::GetLastImport(), CString(dir.path()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("SystemData/DataPath.lxf")))) << "the settings are written";

    // A new importer starts in the remembered folder, since that is kept in SystemConfig and not
    // in the importer.
    CDataConv next;
    ASSERT_TRUE(next.ImportXmlFile());
    EXPECT_EQ(answer.requests.back().fileName, CString(dir.path()) + CString(u"/*.xml")) << "starts there";
}

TEST_F(DataConvTest, AFileThatIsNotACommonTerrainFileIsRefused)
{
    // Two ways to fail: readable XML with another root element, and a path with no file behind it.
    // Both return false and leave the members at their defaults.
    EXPECT_FALSE(conv.ImportXmlPath(WriteText("other.xml", "<?xml version=\"1.0\"?>\n<OTHER/>\n")));
    EXPECT_FALSE(conv.ImportXmlPath(Path("missing.xml")));
    EXPECT_EQ(conv.m_prmCase.caseName, CString());
    EXPECT_EQ(conv.m_dKh, BLANK_DOUBLE);
}

// The drawing is DXF text in pairs of group code and value: 8 is the layer, 10 and 20 the start of
// a line, 11 and 21 its end. The layer name decides whether a line is terrain (地形) or water (水位).
TEST_F(DataConvTest, ACadTerrainAtOneXSpansOnePitchAndTheLastWaterWins)
{
    // Terrain only at x = 10, from y 1 to 3; two water lines.
    const CString path = WriteText("one.dxf",
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n8\n地形\n10\n10.0\n20\n1.0\n11\n10.0\n21\n3.0\n"
        "0\nLINE\n8\n水位\n10\n0.0\n20\n0.5\n11\n20.0\n21\n0.5\n"
        "0\nLINE\n8\n水位\n10\n0.0\n20\n-0.25\n11\n20.0\n21\n-0.25\n"
        "0\nENDSEC\n0\nEOF\n");
    FileAnswer answer(path);
    ASSERT_TRUE(conv.ImportCadFile());
    const CPrmGrid& g = conv.m_prmGrid;
    // The range follows the terrain alone. Its x runs from 10 to 10, both already on the pitch, so
    // the end moves on by 10 to 20; y 1 to 3 goes out to 0 and 5. The water at x 0 and y -0.25
    // does not widen it.
    EXPECT_EQ(g.dRangeX1, 10);
    EXPECT_EQ(g.dRangeX2, 20) << "no width: one x pitch more";
    EXPECT_EQ(g.dRangeY1, 0);
    EXPECT_EQ(g.dRangeY2, 5);
    ASSERT_EQ(conv.m_waterLine.GetSize(), 2);
    EXPECT_EQ(conv.m_waterLine.GetPoint(0).y, -0.25);
    EXPECT_EQ(conv.m_waterLine.m_aString.GetSize(), 2) << "one text per point";
    EXPECT_EQ(conv.m_tikei.water.GetSize(), 0);

    // The editors take the separate water line as the terrain's.
    TakeImportedSection(target, conv);
    EXPECT_EQ(target.m_prmGrid.dRangeX2, 20);
    EXPECT_EQ(target.m_prmSection.danmenTikei.ground.GetSize(), 2);
    ASSERT_EQ(target.m_prmSection.danmenTikei.water.GetSize(), 2);
    EXPECT_EQ(target.m_prmSection.danmenTikei.water.GetPoint(1).y, -0.25);
}

TEST_F(DataConvTest, ACadDrawingWithoutTerrainGivesNothing)
{
    const CString path = WriteText("water.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n水位\n10\n0.0\n20\n0.5\n11\n20.0\n21\n0.5\n0\nENDSEC\n0\nEOF\n");
    FileAnswer answer(path);
    EXPECT_FALSE(conv.ImportCadFile());
    // A failed import does not empty the importer, so a caller must go by the return value before
    // taking anything over.
    EXPECT_EQ(conv.m_waterLine.GetSize(), 2) << "what the drawing held stays in this importer";
}

TEST_F(DataConvTest, ASlopeCaseInGravitationalUnitsIsRefusedUntouched)
{
    FileAnswer answer(CString(testsupport::DataDir() + QStringLiteral("/tv8/section_gravity.tv8")));
    // Queued beforehand, because the message box comes up inside the import call.
    boxes.QueueAnswer(IDOK);
    EXPECT_FALSE(conv.ImportArnFile());
    EXPECT_EQ(boxes.LastText(),
        CString(u"SI単位設定のファイルのみ読込み可能です。\nTarviscoでSI単位に変換した後で、再度読み込んでください。"));
    EXPECT_EQ(conv.m_tikei.ground.GetSize(), 0);
    EXPECT_EQ(conv.m_tikei.blocks.GetSize(), 0);
    EXPECT_EQ(conv.m_prmGrid.dRangeX1, CPrmGrid().dRangeX1);
}

TEST_F(DataConvTest, TheLoadRowsOverwriteTheCasesWithRowsNotInUse)
{
    target.m_prmLoad.rows[3].bUse = 1;
    target.m_prmLoad.rows[3].dXFrom = 4;
    // No import has run, so the importer's rows are still at their defaults. Copying them clears
    // row 3, both its use flag and its start.
    conv.CopyConditionBlocks();
    for (const tagPRMLOAD& row : target.m_prmLoad.rows)
        EXPECT_EQ(row, tagPRMLOAD());
}

TEST_F(DataConvTest, AFileWithoutARangeGetsTheSectionsExtentOutToThePitches)
{
    // A common file whose site gives no drawing range: the range is the
    // section's extent, out to the target case's pitches (10 by 5).
    CVCmnStructure doc;
    CVCmnFeature ground, fill;
    ground.SetGround(CString(u"地表面"), 0);
    Add(doc, ground, {{3, 0}, {12, 0}, {18, 4}, {41, 4}});
    fill.SetStratumPolygon(CString(u"盛土"), CString(u"砂質土"), 0, 0x00ccff);
    Add(doc, fill, {{3, 0}, {41, 4}, {41, -8}, {3, -8}});
    doc.MakeVertex();
    ASSERT_TRUE(doc.WriteXMLDirect(Path("norange.xml")));
    ASSERT_TRUE(conv.ImportXmlPath(Path("norange.xml")));
    const CPrmGrid& g = conv.m_prmGrid;
    // The extent is x 3 to 41 and y -8 to 4, taken over ground and polygon together: the -8 comes
    // from the polygon. Each end goes outward to the next multiple of 10 or 5.
    EXPECT_EQ(
        (std::vector<double> {g.dRangeX1, g.dRangeX2, g.dRangeY1, g.dRangeY2}), (std::vector<double> {0, 50, -10, 5}));
    CCase into;
    TakeImportedSection(into, conv);
    EXPECT_EQ(into.m_prmGrid.dRangeX2, 50) << "the case is drawn at once";

    // A range the file gives stands when it holds the section; one that
    // cuts the section off would draw the axis across the strata.
    CDataConv withRange;
    withRange.SetCase(&target);
    ASSERT_TRUE(withRange.ImportXmlPath(WriteSection(0.1)));
    EXPECT_EQ(withRange.m_prmGrid.dRangeX1, -5);
    CVCmnJobSite site;
    // The area holds the section in x but starts at y 0, above the polygon's bottom at -8. The
    // file's range is then dropped as a whole: x becomes 0 to 50 and does not keep its 0 to 60.
    site.SetSiteArea(0, 60, 0, 20);
    doc.SetSite(site);
    ASSERT_TRUE(doc.WriteXMLDirect(Path("cut.xml")));
    CDataConv cut;
    cut.SetCase(&target);
    ASSERT_TRUE(cut.ImportXmlPath(Path("cut.xml")));
    EXPECT_EQ((std::vector<double> {
                  cut.m_prmGrid.dRangeX1, cut.m_prmGrid.dRangeX2, cut.m_prmGrid.dRangeY1, cut.m_prmGrid.dRangeY2}),
        (std::vector<double> {0, 50, -10, 5}));
}
