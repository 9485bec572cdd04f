// The common terrain-data file: model, document, bad input and the export of
// a case.
#include "common/TestSupport.h"
#include "framework/CodePage.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <string>
#include <vector>

namespace {

CString ToC(const QString& s) { return CString(s); }

// An unreadable file gives an empty array and no failure of its own, so two unreadable files would
// compare equal; check the write or read as well.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document of the given body, in Shift_JIS with its declaration.
QString WriteDoc(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    const QString path = dir.filePath(name);
    // f closes when the function returns, so the whole document is on disk before a test opens the
    // path.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Declaration and body are converted together, so the bytes match the encoding that the
    // declaration names.
    f.write(fw::ToCP932(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n") + body));
    return path;
}

QString Root(const QString& inner)
{
    // The capitals matter: the same name in small letters is refused as another kind of file.
    return "<VELKO_APP_COMMON_DATASTRUCTURE>" + inner + "</VELKO_APP_COMMON_DATASTRUCTURE>";
}

CVCmnShape At(double x, double y)
{
    // The vertex number is not set here; MakeVertex assigns it from the coordinates once the shape
    // is in a document.
    CVCmnShape s;
    s.SetVertexXY(x, y);
    return s;
}

void AddPoints(CVCmnFeature& f, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        f.AddNewShape(At(x, y));
}

// The document of tests/data/common-terrain/section.xml, built as a producer does.
void BuildSection(CVCmnStructure& doc)
{
    // Each feature gets its points before it is added, and MakeVertex comes last because it
    // numbers the points of the features already present. Points that agree to three decimals
    // share a number: 20.0004 and 20 both become vertex 1.
    doc.SetApp(CString(u"Tarvisco液状化対策ツール"), CString(u"1.01"), CString());
    CVCmnJobSite site;
    site.SetSiteName(CString(u"河川堤防"));
    site.SetLineName(CString(u"No.12"));
    site.SetCaseName(CString(u"ケース1"));
    // The < needs escaping in the file; written raw it would open a tag and break the document.
    site.SetSiteNote(CString(u"常時<地震時"));
    site.SetComment(0, CString(u"一行目"));
    site.SetSiteArea(0, 40, -10, 10);
    site.SetSiteGrid(5, 5, 10, 10);
    site.SetSiteAutoGrid(1, 2.5);
    doc.SetSite(site);
    CVCmnFeature ground;
    ground.SetGround(CString(u"地表面"), 0);
    AddPoints(ground, {{0, 0}, {20.0004, 5}, {40, 5}});
    doc.AddNewFeature(ground);
    CVCmnFeature line;
    line.SetStratumLine(CString(u"境界線 1"), 0);
    AddPoints(line, {{0, -3}, {20, 5}});
    doc.AddNewFeature(line);
    CVCmnFeature polygon;
    polygon.SetStratumPolygon(CString(u"盛土"), CString(u"砂質土"), 0, 0x0080ff);
    // -9e32 stands for no value, so these two properties must come back as blank and not as zero.
    polygon.SetStratumProp(18, 19, 10, 30, -9e32, -9e32, false);
    AddPoints(polygon, {{0, 0}, {20, 5}, {0, -3}});
    doc.AddNewFeature(polygon);
    CVCmnFeature water;
    // Colours are COLORREF values with blue in the highest of the three bytes: 0xff0000 is blue,
    // and 0x0080ff above is orange.
    water.SetWater(CString(u"水位線"), 0xff0000, 9.81);
    AddPoints(water, {{0, -1}, {40, -1}});
    doc.AddNewFeature(water);
    CVCmnFeature load;
    load.SetLoad(CString(u"荷重1"), 0x00ff00);
    load.SetLoadDist(22, 30, 10, 10);
    doc.AddNewFeature(load);
    doc.MakeVertex();
}

std::vector<std::string> FeatureNames(const CVCmnStructure& doc)
{
    std::vector<std::string> out;
    for (int i = 0; i < doc.GetSizeFeature(); ++i)
        out.push_back(doc.GetAtFeature(i)->GetName().ToQString().toStdString());
    return out;
}

// Answers every save or open dialog with one path and keeps the request.
struct DialogAnswer
{
    FileDialogRequest request;
    int calls = 0;
    FileDialogHandler previous;
    explicit DialogAnswer(const QString& path)
    {
        // The handler captures this, so the object must stay in place while it is installed; path
        // is copied because the argument may be a temporary.
        previous = SetFileDialogHandler([this, path](const FileDialogRequest& r, CString& out) {
            request = r;
            ++calls;
            // An empty path plays the user who cancels, and out is left alone.
            if (path.isEmpty())
                return IDCANCEL;
            out = CString(path);
            return IDOK;
        });
    }
    // Puts the earlier handler back, so the next test does not call into a dead object.
    ~DialogAnswer() { SetFileDialogHandler(previous); }
};

} // namespace

TEST(CommonTerrain, GoldenFileWrittenAndRead)
{
    QTemporaryDir dir;
    const QString golden = testsupport::DataDir() + "/common-terrain/section.xml";
    CVCmnStructure doc;
    BuildSection(doc);
    // The ground gives vertices 0 to 2, the stratum line adds (0, -3) as 3, and the water line
    // adds 4 and 5. The polygon reuses 0, 1 and 3, and the distributed load has no points.
    EXPECT_EQ(doc.GetSizeVertex(), 6);
    const QString out = dir.filePath("out.xml");
    ASSERT_TRUE(doc.WriteXMLDirect(ToC(out)));
    EXPECT_EQ(ReadFile(out), testsupport::ReadData("common-terrain/section.xml"));
    EXPECT_EQ(doc.GetXmlFile(), ToC(out));

    CVCmnStructure back;
    ASSERT_TRUE(back.ReadXMLDirect(ToC(golden)));
    // The version is held as an integer: 1.42 becomes 142.
    EXPECT_EQ(back.GetReadVersion(), 142);
    EXPECT_EQ(FeatureNames(back), FeatureNames(doc));
    CVCmnJobSite site;
    back.GetSite(site);
    EXPECT_EQ(site.GetSiteNote(), CString(u"常時<地震時"));
    int automatic = 0;
    double margin = 0;
    site.GetSiteAutoGrid(automatic, margin);
    EXPECT_EQ(margin, 2.5);
    // Shapes carry only their vertex numbers; the points are in the list.
    const CVCmnShape* end = back.GetAtFeature(1)->GetAtShape(1);
    // The second point of the stratum line is (20, 5), which shares vertex 1 with the ground point
    // given as 20.0004.
    EXPECT_EQ(end->GetVertexNum(), 1);
    EXPECT_EQ(end->GetVertexX(), -9e32);
    EXPECT_EQ(back.GetAtVertex(1)->GetX(), 20.0);
    double gt, gs, c, phi, n, taup;
    bool only = true;
    back.GetAtFeature(2)->GetStratumProp(gt, gs, c, phi, n, taup, only);
    EXPECT_EQ(phi, 30.0);
    EXPECT_EQ(n, -9e32);
    EXPECT_FALSE(only);
    EXPECT_EQ(back.GetAtFeature(2)->GetGeology(), CString(u"砂質土"));
    EXPECT_TRUE(back.GetAtFeature(4)->IsLoadDist());
    const QString again = dir.filePath("again.xml");
    // MakeVertex is not called again: the shapes have blank coordinates now, so the vertex list
    // and numbers as read have to be enough to reproduce the file.
    ASSERT_TRUE(back.WriteXMLDirect(ToC(again)));
    EXPECT_EQ(ReadFile(again), ReadFile(golden));

    // The same round trip under a comma-decimal locale.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The German locale has to be installed for this test. A decimal comma would clash with the
    // commas that separate values in the file. The old name was copied into a string because a
    // later setlocale call may overwrite the buffer it came from.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    CVCmnStructure local;
    BuildSection(local);
    const QString comma = dir.filePath("comma.xml");
    const bool written = local.WriteXMLDirect(ToC(comma));
    CVCmnStructure localBack;
    const bool read = localBack.ReadXMLDirect(ToC(comma));
    // Restored before the next check, with the results held in bools, so a failure there cannot
    // leave the German locale to later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(written && read);
    EXPECT_EQ(ReadFile(comma), ReadFile(golden));
    EXPECT_EQ(localBack.GetAtVertex(3)->GetY(), -3.0);
}

TEST(CommonTerrain, ModelAndDocumentEdgeCases)
{
    CVCmnStructure doc;
    CVCmnFeature f;
    f.SetSlide(CString(u"すべり"), 255);
    AddPoints(f, {{1.0004, 2.0}, {1.0, 2.0}, {1.001, 2.0}});
    doc.AddNewFeature(f);
    doc.MakeVertex();
    // 1.0004 rounds to 1.000 and shares vertex 0 with 1.0, while 1.001 is a vertex of its own.
    EXPECT_EQ(doc.GetSizeVertex(), 2);
    EXPECT_EQ(doc.GetAtFeature(0)->GetAtShape(1)->GetVertexNum(), 0);
    EXPECT_EQ(doc.GetAtFeature(0)->GetAtShape(2)->GetVertexNum(), 1);
    EXPECT_EQ(doc.GetAtFeature(0)->GetAtShape(3), nullptr);

    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    struct Case
    {
        const char* what;
        QString body;
    };
    // Both kinds of load are given; the distributed one, which comes second, decides the type.
    const QString feature = "<FEATURE><NAME>F</NAME><FEATURE_TYPE>FT_LOAD</FEATURE_TYPE><PROPERTY>"
                            "<LOAD_CONCENT>5.000,30.0,8.00</LOAD_CONCENT><LOAD_DIST>1.000,2.000,3.00,4.00</LOAD_DIST>"
                            "</PROPERTY></FEATURE>";
    QString comments;
    // Twelve comments for ten places: c9 is the last one kept, and index 10 reads as empty.
    for (int i = 0; i < 12; ++i)
        comments += QStringLiteral("<COMMENT>c%1</COMMENT>").arg(i);
    const QString path = WriteDoc(dir, "a.xml",
        Root("<FILE_VERSION>1.00</FILE_VERSION><SITE><LINE_NAME>A-1</LINE_NAME><CASE_NAME>X</CASE_NAME>"
             "<COMMENT_LIST>"
            + comments + "</COMMENT_LIST><AREA>,100.000,,50.000,7</AREA></SITE>" + feature + "<G>" + feature
            + "</G><COND><QUAKEFLAG>2</QUAKEFLAG><FSP>1.200,</FSP></COND>"));
    ASSERT_TRUE(doc.ReadXMLDirect(ToC(path)));
    EXPECT_EQ(doc.GetReadVersion(), 100);
    CVCmnJobSite site;
    doc.GetSite(site);
    // In version 1.00 the case name is taken from LINE_NAME, and the X in CASE_NAME is ignored.
    EXPECT_EQ(site.GetCaseName(), CString(u"A-1"));
    EXPECT_EQ(site.GetComment(9), CString(u"c9"));
    EXPECT_EQ(site.GetComment(10), CString());
    double x1, x2, y1, y2;
    site.GetSiteArea(x1, x2, y1, y2);
    // AREA holds ,100.000,,50.000,7 here: the empty first and third fields give blanks, not zero,
    // and the surplus fifth is dropped.
    EXPECT_EQ(x1, -9e32);
    EXPECT_EQ(x2, 100.0);
    EXPECT_EQ(y1, -9e32);
    EXPECT_EQ(y2, 50.0);
    // The FEATURE inside G is not a sibling of the first one.
    ASSERT_EQ(doc.GetSizeFeature(), 1);
    EXPECT_TRUE(doc.GetAtFeature(0)->IsLoadDist());
    EXPECT_EQ(doc.GetAtFeature(0)->GetGeology(), CString(u"F")); // below version 1.20
    CVCmnCondition cond;
    doc.GetCond(cond);
    // The flag 2 reads as 0, and the trailing comma in FSP leaves its second value blank.
    EXPECT_EQ(cond.GetQuake(), 0);
    EXPECT_EQ(cond.GetFsp(), 1.2);
    EXPECT_EQ(cond.GetFspQ(), -9e32);

    // Version 1.20 keeps CASE_NAME and GEOLOGY_NAME; no FILE_VERSION reads as 1.42.
    const QString polygon = "<FEATURE><NAME>P</NAME><FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE><PROPERTY>"
                            "<GEOLOGY_NAME>粘土</GEOLOGY_NAME><TAUP_ONLY>2</TAUP_ONLY></PROPERTY></FEATURE>";
    for (const QString& version : {QString("<FILE_VERSION>1.20</FILE_VERSION>"), QString()}) {
        ASSERT_TRUE(doc.ReadXMLDirect(ToC(WriteDoc(dir, "b.xml",
            Root(version + "<SITE><LINE_NAME>A-1</LINE_NAME><CASE_NAME>X</CASE_NAME></SITE>" + polygon)))));
        // A missing version counts as 1.42, so the rules of 1.20 and later apply to both passes.
        EXPECT_EQ(doc.GetReadVersion(), version.isEmpty() ? 142 : 120);
        doc.GetSite(site);
        EXPECT_EQ(site.GetCaseName(), CString(u"X"));
        EXPECT_EQ(doc.GetAtFeature(0)->GetGeology(), CString(u"粘土"));
    }
    EXPECT_EQ(boxes.Count(), 0);

    // A concentrated load with a blank angle reads back blank.
    CVCmnStructure load;
    CVCmnFeature concent;
    concent.SetLoad(CString(u"L"), 0);
    concent.SetLoadConcent(5, 8, 3, -9e32);
    load.AddNewFeature(concent);
    const QString written = dir.filePath("load.xml");
    ASSERT_TRUE(load.WriteXMLDirect(ToC(written)));
    CVCmnStructure loadBack;
    ASSERT_TRUE(loadBack.ReadXMLDirect(ToC(written)));
    double x = 0, q = 0, angle = 0;
    int angleType = 0;
    ASSERT_TRUE(loadBack.GetAtFeature(0)->IsLoadConcent());
    loadBack.GetAtFeature(0)->GetLoadConcent(x, q, angleType, angle);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(q, 8.0);
    EXPECT_EQ(angle, -9e32);
}

TEST(CommonTerrain, BadFilesAreMessagesAndChangeNothing)
{
    QTemporaryDir dir;
    CVCmnStructure doc;
    BuildSection(doc);
    const QString good = dir.filePath("good.xml");
    ASSERT_TRUE(doc.WriteXMLDirect(ToC(good)));
    const QByteArray bytes = ReadFile(good);

    // This file serves twice: as input that is not XML, and as a file standing where a folder is
    // needed, which makes plain/under.xml impossible to write.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("just text");
    plain.close();
    QFile cut(dir.filePath("cut.xml"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of the bytes leaves elements unclosed although the beginning is valid; none of that
    // beginning may reach doc.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    CMessageBoxRecorder boxes;
    for (const QString& bad : {dir.filePath("missing.xml"), dir.filePath("plain"), dir.filePath("cut.xml")}) {
        EXPECT_FALSE(doc.ReadXMLDirect(ToC(bad))) << bad.toStdString();
        EXPECT_NE(boxes.LastText().Find(ToC(bad)), -1);
        EXPECT_EQ(doc.GetSizeFeature(), 5);
        EXPECT_EQ(doc.GetXmlFile(), ToC(good));
    }
    EXPECT_FALSE(doc.WriteXMLDirect(ToC(dir.filePath("plain/under.xml"))));
    EXPECT_NE(boxes.LastText().Find(CString(u"plain/under.xml")), -1);
    EXPECT_EQ(doc.GetXmlFile(), ToC(good));
    // Three failed reads and one failed write, with one message each.
    EXPECT_EQ(boxes.Count(), 4);

    const QString other
        = WriteDoc(dir, "other.xml", "<velko_app_common_datastructure></velko_app_common_datastructure>");
    // The XML is well-formed and its root differs just in case, so the message is the one for
    // other kinds of data and not a parse error.
    EXPECT_FALSE(doc.ReadXMLDirect(ToC(other)));
    EXPECT_EQ(boxes.LastText(), CString(u"VELKO共通地形データ(XML形式) に対応したデータではありません。"));
    EXPECT_EQ(doc.GetSizeFeature(), 5) << "a file of another kind leaves the document as it was";
    EXPECT_EQ(doc.GetXmlFile(), ToC(good));

    // Cancelled dialogs read and write nothing.
    DialogAnswer cancel {QString()};
    EXPECT_FALSE(doc.ReadXML(ToC(dir.path()), nullptr));
    EXPECT_FALSE(doc.WriteXML(ToC(dir.path()), nullptr));
    // request holds the latest dialog, so this is the filter of the save dialog.
    EXPECT_EQ(cancel.request.filter, CString(u"VELKO共通地形データ(XML形式) (*.xml)|*.xml|"));
}

TEST(CommonTerrain, CaseExport)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("case.xml");
    DialogAnswer answer(out);
    CMessageBoxRecorder boxes;
    // SystemConfig keeps this path beyond the test, so it is cleared here and at the end. With
    // none set, the suggested file lies under the current directory; with one set, under the
    // folder of that import.
    SystemConfig::SetLastImport(CString());

    CCase c;
    c.m_prmSection.danmenTikei.ground.AddNew(0, 0);
    c.m_prmSection.danmenTikei.ground.AddNew(10.0004, 5);
    ASSERT_TRUE(c.StartXml());
    EXPECT_TRUE(answer.request.fileName.ToQString().startsWith(QDir::currentPath()));
    CVCmnStructure doc;
    ASSERT_TRUE(doc.ReadXMLDirect(ToC(out)));
    // The water line is exported although no points were set for it; the two vertices counted
    // below are the ground's.
    EXPECT_EQ(FeatureNames(doc), (std::vector<std::string> {"地表面", "水位線"}));
    EXPECT_EQ(doc.GetSizeVertex(), 2);
    EXPECT_EQ(boxes.Count(), 0);
    CString name;
    // Starts at 1 so that the expected 0 has to come from GetGround.
    COLORREF colour = 1;
    double gammaW = 0;
    doc.GetAtFeature(0)->GetGround(name, colour);
    EXPECT_EQ(colour, 0u);
    doc.GetAtFeature(1)->GetWater(name, colour, gammaW);
    EXPECT_EQ(colour, 0xff0000u);
    EXPECT_EQ(gammaW, 10.0);

    // A stratum line ending on the ground point shares its vertex; loads in
    // use come in row order, an incomplete one is left out and named.
    CDPolyM line;
    line.AddNew(0, -2);
    line.AddNew(10, 5);
    c.m_prmSection.danmenTikei.strata.AddNew(&line, CString(u"境界線 1"));
    // The names count rows from one, so rows 1, 4 and 6 become 荷重2, 荷重5 and 荷重7.
    for (int row : {1, 4, 6}) {
        c.m_prmLoad.rows[row] = {1, 1.0 * row, 2.0 * row, 10, {1, 1}};
    }
    // The blank value makes row 6 incomplete. The export still succeeds and reports that row in a
    // single message.
    c.m_prmLoad.rows[6].dQ = -9e32;
    SystemConfig::SetLastImport(ToC(dir.filePath("import.xml")));
    ASSERT_TRUE(c.StartXml());
    EXPECT_TRUE(answer.request.fileName.ToQString().startsWith(dir.path()));
    ASSERT_TRUE(doc.ReadXMLDirect(ToC(out)));
    EXPECT_EQ(FeatureNames(doc), (std::vector<std::string> {"地表面", "境界線 1", "水位線", "荷重2", "荷重5"}));
    // (10, 5) meets the ground point 10.0004, stored as 10.000, and takes its vertex 1. Just (0,
    // -2) is new, so 2 + 1 = 3.
    EXPECT_EQ(doc.GetSizeVertex(), 3);
    EXPECT_EQ(doc.GetAtFeature(1)->GetAtShape(1)->GetVertexNum(), 1);
    double x1, x2, q1, q2;
    doc.GetAtFeature(4)->GetLoadDist(x1, x2, q1, q2);
    EXPECT_EQ(x1, 4.0);
    EXPECT_EQ(q2, 10.0);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().Find(CString(u"荷重7")), -1);
    SystemConfig::SetLastImport(CString());
}
