// The CAD figure model written as an SXF file and read back: tables, colour
// and font numbering, the geometric and annotation objects, and what a
// failed save leaves behind.
#include "common/SfcReader.h"
#include "common/TestSupport.h"
#include "map/cad/CADDataMain.h"
#include "map/cad/ObjCircle.h"
#include "map/cad/ObjHiki.h"
#include "map/cad/ObjLine.h"
#include "map/cad/ObjMarking.h"
#include "map/cad/ObjMemori.h"
#include "map/cad/ObjPolyLine.h"
#include "map/cad/ObjSunpou.h"
#include "map/cad/ObjText.h"
#include "sxf/SxfLib.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Each test gets a fresh drawing and a temporary folder that goes away with the fixture. fig is a
// reference into cad, so cad has to stay declared before it.
struct Cad : ::testing::Test
{
    QTemporaryDir dir;
    CCADDataMain cad;
    CCADFigure& fig = cad.m_Figure;

    QString Path(const QString& name = QStringLiteral("a.sfc")) const { return dir.filePath(name); }
    // Saves under the default name and parses the result. Failures are reported with EXPECT, which
    // does not stop the test, so a caller may get a file without features; check sizes with ASSERT
    // before indexing.
    sfc::File Save()
    {
        EXPECT_TRUE(cad.Save(CString(Path()))) << cad.GetError().ToQString().toStdString();
        sfc::File f = sfc::Read(Path());
        EXPECT_TRUE(f.error.isEmpty()) << f.error.toStdString();
        return f;
    }
    // The content features as "entity(args)" lines.
    static QStringList Lines(const std::vector<sfc::Feature>& features)
    {
        // A coordinate list is one argument that keeps its parentheses, so its inner commas look
        // like the separators between arguments in the joined line.
        QStringList out;
        for (const auto& f : features)
            out << f.entity + QLatin1Char('(') + f.args.join(QLatin1Char(',')) + QLatin1Char(')');
        return out;
    }
};

} // namespace

TEST(CadSheet, PaperTableAndSheetType)
{
    struct Case
    {
        int index, landscape;
        double w, h;
        int type;
        double fw, fh;
    };
    // The free size is filled only for type 9 and then equals the sheet size after turning: index
    // 12 in landscape gives 353 by 250 for both. The A sizes have a type of their own and a free
    // size of 0 by 0. An index beyond either end of the table falls back to A2, which is still
    // turned: 594 by 420 in landscape, 420 by 594 in portrait.
    const Case cases[] = {
        {6, 0, 515, 728, 9, 515, 728},
        {3, 1, 420, 297, 3, 0, 0},
        {0, 0, 841, 1189, 0, 0, 0},
        {12, 1, 353, 250, 9, 353, 250},
        {7, 0, 364, 515, 9, 364, 515},
        {13, 1, 594, 420, 2, 0, 0}, // outside the table: A2
        {-1, 0, 420, 594, 2, 0, 0},
    };
    for (const Case& c : cases) {
        CCADSheet s;
        s.m_nSizeIndex = c.index;
        s.m_nLandscape = c.landscape;
        EXPECT_EQ(s.GetSheetSize().x, c.w) << c.index;
        EXPECT_EQ(s.GetSheetSize().y, c.h) << c.index;
        EXPECT_EQ(s.GetSXFSheetType(), c.type) << c.index;
        EXPECT_EQ(s.GetFreeSize().x, c.fw) << c.index;
        EXPECT_EQ(s.GetFreeSize().y, c.fh) << c.index;
    }
}

TEST(CadWriter, FormChosenByTheExactExtension)
{
    // Mode 1 needs the extension all in lower or all in upper case; the mixed ".Sfc" already gives
    // mode 2, as does a name without an extension. The last case guards against searching the
    // whole path: its ".sfc" belongs to the folder, not to the file.
    const std::pair<const char16_t*, int> cases[] = {{u"/d/a.sfc", 1}, {u"/d/a.SFC", 1}, {u"C:\\d\\a.sfc", 1},
        {u"/d/a.Sfc", 2}, {u"/d/a.p21", 2}, {u"/d/a", 2}, {u"/d.sfc/a", 2}};
    for (const auto& [path, mode] : cases) {
        CCADWriter w;
        EXPECT_EQ(w.SetModeFromPath(CString(path)), mode) << QString::fromUtf16(path).toStdString();
    }
}

TEST(CadWriter, TextsAreCutAtAWholeCharacterWithin256Bytes)
{
    char field[SXF_TEXT_BYTES];
    // Each character takes two bytes in CP932, so 128 of them fill the 256 bytes exactly. With the
    // one-byte "a" in front, 127 fit (1 + 254 = 255), and the next would need byte 257, so it is
    // dropped whole.
    CCADWriter::SetText(field, CString(QString(200, QChar(0x3042)))); // 400 bytes
    EXPECT_EQ(strlen(field), 256u);
    CCADWriter::SetText(field, CString(u"a") + CString(QString(200, QChar(0x3042))));
    EXPECT_EQ(strlen(field), 255u); // a lone lead byte is never left
    CCADWriter::SetText(field, CString(u"ABC"));
    EXPECT_STREQ(field, "ABC");
}

TEST_F(Cad, EmptyDrawingWritesTheTablesAndTheSheetOnly)
{
    cad.m_Sheet.AddLayer(CString(u"BACKGROUND"));
    cad.m_Sheet.AddLayer(CString(u"地図"));
    const sfc::File f = Save();
    ASSERT_EQ(f.Of(QStringLiteral("layer_feature")).size(), 2u);
    EXPECT_EQ(
        f.Of(QStringLiteral("layer_feature"))[1].args, QStringList({QStringLiteral("地図"), QStringLiteral("1")}));
    EXPECT_EQ(f.Of(QStringLiteral("pre_defined_colour_feature")).size(), 16u);
    EXPECT_EQ(f.Of(QStringLiteral("pre_defined_colour_feature"))[15].args[0], QStringLiteral("darkgray"));
    EXPECT_TRUE(f.Of(QStringLiteral("user_defined_colour_feature")).empty());
    EXPECT_EQ(f.Of(QStringLiteral("pre_defined_font_feature")).size(), 15u);
    ASSERT_EQ(f.Of(QStringLiteral("width_feature")).size(), 9u);
    EXPECT_EQ(f.Of(QStringLiteral("width_feature"))[8].args[0], QStringLiteral("2.000000"));
    ASSERT_EQ(f.Of(QStringLiteral("text_font_feature")).size(), 1u);
    EXPECT_EQ(f.Of(QStringLiteral("text_font_feature"))[0].args[0], QStringLiteral("ＭＳ ゴシック"));
    ASSERT_EQ(f.Of(QStringLiteral("drawing_sheet_feature")).size(), 1u);
    // After the name come sheet type 2 (A2), 1 for landscape, and the free width and height, which
    // are 0 because the type is not 9.
    EXPECT_EQ(f.Of(QStringLiteral("drawing_sheet_feature"))[0].args.join(QLatin1Char(',')),
        QStringLiteral("Figure1,2,1,0,0"));
    EXPECT_TRUE(f.Content().empty());
    // The header names the file and the tool, never the folder.
    EXPECT_FALSE(f.raw.contains(QFile::encodeName(dir.path())));
    EXPECT_TRUE(f.raw.contains("FILE_NAME('a.sfc'"));
}

TEST_F(Cad, MatchesTheGoldenFile)
{
    cad.m_Sheet.AddLayer(CString(u"PLACE"));
    // Index 7 in portrait is 364 by 515, a sheet of type 9, so the golden file also covers a free
    // sheet size. The apostrophes in the text below cover quoting inside a record.
    cad.m_Sheet.m_nSizeIndex = 7;
    cad.m_Sheet.m_nLandscape = 0;
    fig.SetTextSize(2.5);
    fig.AddLine(0, 0, 10, 0, 1);
    CObjPolygon* band = fig.AddPolygon(1);
    band->AddPoint(0, 0);
    band->AddPoint(10, 0);
    band->AddPoint(10, 5);
    band->SetPaint(true);
    band->SetPaintColor(RGB(10, 20, 30));
    fig.AddCircle(5, 5, 1.5, 1)->SetColor(RGB(255, 0, 0));
    fig.AddText(5, 8, CString(u"地点 'No.1'"), 1);
    Save();
    QByteArray got = sfc::Read(Path()).raw;
    QByteArray want = testsupport::ReadData(QStringLiteral("sxf/figure.sfc"));
    // An empty golden file stops the test here instead of showing up as a difference in every
    // line.
    ASSERT_FALSE(want.isEmpty());
    // The time of writing and the tool's title are the only moving parts.
    const QRegularExpression stamp(QStringLiteral("FILE_NAME\\([^\\n]*\\n"));
    // The bytes are decoded from CP932 before the pattern runs, and both sides are compared as
    // UTF-8, so a mismatch prints readable Japanese.
    got = fw::FromCP932(got).replace(stamp, QStringLiteral("FILE_NAME\n")).toUtf8();
    want = fw::FromCP932(want).replace(stamp, QStringLiteral("FILE_NAME\n")).toUtf8();
    EXPECT_EQ(QString::fromUtf8(got).toStdString(), QString::fromUtf8(want).toStdString());
}

TEST_F(Cad, UserColoursAreListedOnceAndNumberedFrom17)
{
    // Three lines share one colour, which must yield a single entry. User numbers follow the 16
    // predefined ones, so this colour becomes 17 and the polygon's paint colour, the second new
    // one, 18.
    for (int i = 0; i < 3; ++i)
        fig.AddLine(0, i, 10, i, 1)->SetColor(RGB(10, 20, 30));
    CObjPolygon* red = fig.AddPolygon(1);
    red->SetColor(RGB(255, 0, 0));
    red->AddPoint(0, 0);
    red->AddPoint(1, 0);
    red->AddPoint(1, 1);
    red->SetPaint(true);
    red->SetPaintColor(RGB(40, 50, 60));
    const sfc::File f = Save();
    const auto user = f.Of(QStringLiteral("user_defined_colour_feature"));
    ASSERT_EQ(user.size(), 2u);
    EXPECT_EQ(user[0].args, QStringList({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
    const auto lines = f.Of(QStringLiteral("polyline_feature"));
    // The outline ring of the filled polygon comes first (before the sheet).
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].args[1], QStringLiteral("2")); // red stays a predefined number
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(lines[i].args[1], QStringLiteral("17"));
    const auto fill = f.Of(QStringLiteral("fill_area_style_colour_feature"));
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].args[1], QStringLiteral("18"));
    // The fill names its outline by the id of the composite curve, which is why the outline has to
    // be written before the fill.
    EXPECT_EQ(fill[0].args[2].toInt(), f.Of(QStringLiteral("composite_curve_org_feature"))[0].id);
}

TEST_F(Cad, The241stUserColourIsNotListed)
{
    for (int i = 0; i < 241; ++i)
        fig.AddLine(0, i, 10, i, 1)->SetColor(RGB(1, i / 200, i % 200));
    const sfc::File f = Save();
    EXPECT_EQ(f.Of(QStringLiteral("user_defined_colour_feature")).size(), 240u);
    const auto lines = f.Of(QStringLiteral("polyline_feature"));
    ASSERT_EQ(lines.size(), 241u);
    EXPECT_EQ(lines[239].args[1], QStringLiteral("256"));
    // SetColor leaves the stored number alone for a colour outside the 16, so the line that finds
    // no place in the list falls back to its initial 1.
    EXPECT_EQ(lines[240].args[1], QStringLiteral("1")); // its stored number
}

TEST_F(Cad, FontsOfTheAnnotationsAreListedOnce)
{
    fig.AddText(0, 0, CString(u"a"), 1);
    fig.AddText(0, 0, CString(u"b"), 1)->m_strFontName = CString(u"ＭＳ 明朝");
    // CreateObject is told the kind by its constant and the cast is unchecked, so the constant and
    // the class must agree.
    auto* label = static_cast<CObjHikiGeneral*>(fig.CreateObject(CAD_HIKI_GENERAL));
    label->m_UpperText.m_strFontName = CString(u"IPAゴシック");
    label->m_LowerText.m_strFontName = CString(u"IPAゴシック");
    label->m_UpperText.SetText(CString(u"x"));
    auto* ticks = static_cast<CObjMemori*>(fig.CreateObject(CAD_MEMORI));
    ticks->m_Text.m_strFontName = CString(u"Other"); // not an annotation: not listed
    const sfc::File f = Save();
    QStringList fonts;
    for (const auto& t : f.Of(QStringLiteral("text_font_feature")))
        fonts << t.args[0];
    EXPECT_EQ(fonts,
        QStringList({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAゴシック")}));
    const auto texts = f.Of(QStringLiteral("text_string_feature"));
    // The label writes its own text as a text string too, so there can be more than two; the first
    // two are the ones added above, in the order of adding.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].args[2], QStringLiteral("1"));
    EXPECT_EQ(texts[1].args[2], QStringLiteral("2"));
    EXPECT_EQ(f.Of(QStringLiteral("label_feature"))[0].args[10], QStringLiteral("3"));
}

TEST_F(Cad, LinesPolylinesAndTheirDegenerateForms)
{
    fig.AddLine(0, 0, 0.000001, 0, 1); // too short: nothing
    fig.AddLine(0, 0, 10, 0, 1)->m_nDashCount = 1; // one whole line
    CObjLine* dashed = fig.AddLine(0, 0, 50, 0, 1);
    // Three dashes and the two gaps between them split the length into five equal parts: 50 / 5 =
    // 10, hence 0 to 10, 20 to 30 and 40 to 50. The pieces are drawn out as separate lines, so the
    // type 2 set below does not appear in the records.
    dashed->m_nDashCount = 3;
    dashed->SetLineType(2);
    fig.AddPolyLine(1)->AddPoint(1, 1); // one vertex: nothing
    CObjPolyLine* same = fig.AddPolyLine(1);
    same->AddPoint(2, 2);
    same->AddPoint(2, 2);
    same->AddPoint(2, 2);
    CObjPolyLine* dup = fig.AddPolyLine(1);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}})
        dup->AddPoint(x, y);
    CObjPolygon* open = fig.AddPolygon(1);
    open->AddPoint(0, 0);
    open->AddPoint(4, 0);
    open->AddPoint(4, 3);
    cad.m_Writer.SetOrigin(100, 200); // replaced by the sheet's origin at the save
    cad.m_Sheet.m_Origin = CDPoint(1000, 0);
    const QStringList got = Lines(Save().Content());
    // Every x is shifted by the sheet's origin of 1000. Repeated neighbouring vertices collapse:
    // three equal points leave a polyline of one vertex, and four points with one repeat leave
    // three. The unfilled polygon gets its first vertex again at the end, so three points are
    // written as four.
    const QStringList want = {
        "polyline_feature(1,1,1,1,2,(1000.000000,1010.000000),(0.000000,0.000000))",
        "polyline_feature(1,1,1,1,2,(1000.000000,1010.000000),(0.000000,0.000000))",
        "polyline_feature(1,1,1,1,2,(1020.000000,1030.000000),(0.000000,0.000000))",
        "polyline_feature(1,1,1,1,2,(1040.000000,1050.000000),(0.000000,0.000000))",
        "polyline_feature(1,1,1,1,1,(1002.000000),(2.000000))",
        "polyline_feature(1,1,1,1,3,(1000.000000,1001.000000,1001.000000),(0.000000,0.000000,1.000000))",
        "polyline_feature(1,1,1,1,4,(1000.000000,1004.000000,1004.000000,1000.000000),"
        "(0.000000,0.000000,3.000000,0.000000))",
    };
    EXPECT_EQ(got, want);
}

TEST_F(Cad, CirclesArcsAndMarkers)
{
    CObjArc* full = static_cast<CObjArc*>(fig.CreateObject(CAD_ARC)); // 0 to 2π: nothing
    full->m_dRadius = 1;
    CObjArc* quarter = static_cast<CObjArc*>(fig.CreateObject(CAD_ARC));
    quarter->m_dRadius = 2;
    quarter->SetAngles(0, kPi / 2);
    // On a circle there are as many gaps as dashes, unlike on a line: two dashes split it into
    // four quarters, drawn from 0 to 90 and from 180 to 270 degrees.
    fig.AddCircle(0, 0, 3, 1)->m_nDashCount = 2;
    fig.AddCircle(0, 0, 0, 1); // no radius: nothing
    fig.AddCircle(1, 1, 4, 1);
    CObjCircle* filled = fig.AddCircle(0, 0, 5, 1);
    filled->SetPaint(true);
    filled->SetPaintColor(RGB(0, 0, 255));
    // Type 3 keeps its number, while 1, 6 and 9 are all written as marker 6. Types 6 and 9 are
    // turned by a further quarter, so the 90 degrees set here come out as 180. The last argument
    // differs as well: 3, 2.5, 1 and 1.
    for (int type : {1, 3, 6, 9}) {
        auto* m = static_cast<CObjMarking*>(fig.CreateObject(CAD_MARKING));
        m->SetMarkerType(type);
        m->m_dAngle = kPi / 2;
    }
    const sfc::File f = Save();
    const QStringList want = {
        "arc_feature(1,1,1,1,0.000000,0.000000,2.000000,0,0.000000,90.000000)",
        "arc_feature(1,1,1,1,0.000000,0.000000,3.000000,0,0.000000,90.000000)",
        "arc_feature(1,1,1,1,0.000000,0.000000,3.000000,0,180.000000,270.000000)",
        "circle_feature(1,1,1,1,1.000000,1.000000,4.000000)",
        QStringLiteral("fill_area_style_colour_feature(1,4,%1,0,())")
            .arg(f.Of(QStringLiteral("composite_curve_org_feature"))[0].id),
        "point_marker_feature(1,1,0.000000,0.000000,6,90.000000,3.000000)",
        "point_marker_feature(1,1,0.000000,0.000000,3,90.000000,2.500000)",
        "point_marker_feature(1,1,0.000000,0.000000,6,180.000000,1.000000)",
        "point_marker_feature(1,1,0.000000,0.000000,6,180.000000,1.000000)",
    };
    EXPECT_EQ(Lines(f.Content()), want);
    // The outline of the filled circle: two half arcs before the sheet.
    const auto arcs = f.Of(QStringLiteral("arc_feature"));
    // Two half arcs of the outline, the quarter arc and two dashes make five. Angles are set in
    // radians and written in degrees, and the second half ends at 0 rather than 360.
    ASSERT_EQ(arcs.size(), 5u);
    EXPECT_EQ(arcs[0].args.mid(8), QStringList({QStringLiteral("0.000000"), QStringLiteral("180.000000")}));
    EXPECT_EQ(arcs[1].args.mid(8), QStringList({QStringLiteral("180.000000"), QStringLiteral("0.000000")}));
}

TEST(CadObjects, WritesNeedAWriterAndAFilledShapeItsOutline)
{
    CObjPolygon poly;
    poly.AddPoint(0, 0);
    poly.AddPoint(1, 0);
    poly.AddPoint(1, 1);
    // Write answers -1 when something it depends on is not there yet: first the writer, then, for
    // a painted shape, the outline that a save defines beforehand.
    EXPECT_EQ(poly.Write(), -1); // no writer
    CCADWriter writer;
    poly.SetWriter(&writer);
    poly.SetPaint(true);
    EXPECT_EQ(poly.Write(), -1); // no outline definition
    CObjText text;
    EXPECT_EQ(text.Write(), -1);
    CObjLine line;
    line.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(line.m_nColorNo, 1); // outside the 16: the number stays
    line.SetColor(RGB(255, 128, 0));
    EXPECT_EQ(line.m_nColorNo, 11);
    // The writer's user colours are looked up when the number is asked for, not when the colour is
    // set. GetColorNo therefore gives 16 + 1 = 17, while the stored number still holds the 11 of
    // the last predefined colour.
    writer.m_UserColors.Add(RGB(1, 2, 3));
    line.SetColor(RGB(1, 2, 3));
    line.SetWriter(&writer);
    EXPECT_EQ(line.GetColorNo(), 17);
    EXPECT_EQ(line.m_nColorNo, 11);
}

TEST(CadObjects, TextWidthAndBlankTexts)
{
    CObjText t;
    t.SetText(CString(u"地点ab"));
    t.m_dCharWidth = 10;
    t.m_dSpacing = 1;
    // Full-width characters count the whole width and Latin ones half of it: 2 × 10 + 2 × 5 = 30,
    // plus a spacing of 1 in each of the three gaps, makes 33.
    EXPECT_DOUBLE_EQ(t.MeasureWidth(), 33.0);
    // The middle character is an ideographic space, which counts as blank like the ordinary ones
    // around it.
    t.SetText(CString(u" 　 "));
    EXPECT_TRUE(t.IsBlank());
    t.SetText(CString());
    EXPECT_TRUE(t.IsBlank());
    // A single argument sets the height as well; a second one gives the height separately.
    t.SetSize(3);
    EXPECT_EQ(t.m_dCharHeight, 3.0);
    t.SetSize(3, 4);
    EXPECT_EQ(t.m_dCharHeight, 4.0);
}

TEST_F(Cad, TextWithUnderlineAndTheComposedAnnotations)
{
    CObjText* t = fig.AddText(0, 0, CString(u"地点ab"), 1);
    t->m_dSpacing = 1;
    t->m_nUnderline = 1;
    fig.AddText(0, 0, CString(u"　"), 1); // blank: nothing
    // A leader running to the left with only a lower text.
    auto* left = static_cast<CObjHikiGeneral*>(fig.CreateObject(CAD_HIKI_GENERAL));
    left->m_Start = CDPoint(50, 0);
    left->m_Label = CDPoint(40, 10);
    left->m_LowerText.SetText(CString(u"ab"));
    // A dimension without a start distance.
    auto* dim = static_cast<CObjSunpou*>(fig.CreateObject(CAD_SUNPOU));
    dim->m_UpperText.SetText(CString(u"10"));
    dim->m_dStartDist = 0;
    dim->m_dEndDist = 10;
    dim->m_dLength1 = 3;
    dim->m_dLength2 = 5;
    const sfc::File f = Save();
    const auto content = f.Content();
    // The five records are the text, its underline, the label, the label's lower text and the
    // dimension. The blank text adds none, and the dimension's text gets no text string of its
    // own.
    ASSERT_EQ(content.size(), 5u);
    EXPECT_EQ(content[0].entity, QStringLiteral("text_string_feature"));
    EXPECT_EQ(content[0].args[7], QStringLiteral("33.000000")); // measured width
    EXPECT_EQ(
        Lines({content[1]}), QStringList("polyline_feature(1,1,1,1,2,(-16.500000,16.500000),(-1.000000,-1.000000))"));
    // The label: leftwards, text flag 0, the lower text's width.
    EXPECT_EQ(content[2].entity, QStringLiteral("label_feature"));
    // The leader goes from the start at 50 to the label point at 40 and on by the width of "ab", 2
    // × 5 = 10, to 30. The lower text is centred on that last stretch, which puts it at 35.
    EXPECT_EQ(content[2].args[5], QStringLiteral("(50.000000,40.000000,30.000000)"));
    EXPECT_EQ(content[2].args[9], QStringLiteral("0"));
    EXPECT_EQ(content[2].args[15], QStringLiteral("10.000000"));
    EXPECT_EQ(content[3].entity, QStringLiteral("text_string_feature"));
    EXPECT_EQ(content[3].args[4], QStringLiteral("35.000000")); // left of the label point
    EXPECT_EQ(content[3].args[5], QStringLiteral("-1.000000")); // 10 − offset 1 − height 10
    const sfc::Feature& d = content[4];
    EXPECT_EQ(d.entity, QStringLiteral("linear_dim_feature"));
    // The start distance of 0 turns off both the first extension line and the first arrow, while
    // the end distance of 10 keeps the second pair.
    EXPECT_EQ(d.args[8], QStringLiteral("0")); // first extension line not shown
    EXPECT_EQ(d.args[11], QStringLiteral("0.000000")); // its end: G + K × the second length
    EXPECT_EQ(d.args[12], QStringLiteral("-5.000000"));
    EXPECT_EQ(d.args[15], QStringLiteral("1")); // the second one is
    EXPECT_EQ(d.args[23], QStringLiteral("0")); // first arrow flag
    EXPECT_EQ(d.args[28], QStringLiteral("1")); // second arrow flag
}

TEST_F(Cad, ScaleTicks)
{
    struct Case
    {
        double step;
        QStringList ticks; // x of each tick's foot and its length
    };
    // Ticks are 4 long at multiples of 50 and 2 elsewhere. With a step of 30 the last one stands
    // at 90, since 120 would pass the axis length of 100.
    const Case cases[] = {
        {10, {"0:4", "10:2", "20:2", "30:2", "40:2", "50:4", "60:2", "70:2", "80:2", "90:2", "100:4"}},
        {30, {"0:4", "30:2", "60:2", "90:2"}}, {0, {}}, // no step: the axis and the labels only
    };
    for (const Case& c : cases) {
        // A new drawing for each case keeps the scales from adding up; the file of the case before
        // is replaced.
        CCADDataMain doc;
        auto* m = static_cast<CObjMemori*>(doc.m_Figure.CreateObject(CAD_MEMORI));
        m->m_dStep = c.step;
        m->m_dAxisLength = 100;
        ASSERT_TRUE(doc.Save(CString(Path())));
        const auto content = sfc::Read(Path()).Content();
        // The axis comes first and the two end labels last, so the ticks are the records between
        // them and the total is their number plus 3.
        ASSERT_EQ(content.size(), size_t(c.ticks.size() + 3)) << c.step;
        QStringList ticks;
        // Adding 2 on the left avoids subtracting from an unsigned size, which would wrap for a
        // short list. Each list loses its parentheses before it is split.
        for (size_t i = 1; i + 2 < content.size(); ++i) {
            const QStringList xs = content[i].args[5].mid(1).chopped(1).split(QLatin1Char(','));
            const QStringList ys = content[i].args[6].mid(1).chopped(1).split(QLatin1Char(','));
            ticks << QStringLiteral("%1:%2").arg(xs[0].toDouble()).arg(ys[1].toDouble());
        }
        EXPECT_EQ(ticks, c.ticks) << c.step;
        EXPECT_EQ(content[content.size() - 2].args[3], QStringLiteral("0"));
        // The end label shows the axis length even when no tick stands there, as with the step of
        // 30.
        EXPECT_EQ(content.back().args[3], QStringLiteral("100"));
    }
}

TEST_F(Cad, StepFormIsRefusedWithAMessageAndWritesNothing)
{
    fig.AddLine(0, 0, 1, 1, 1);
    EXPECT_FALSE(cad.Save(CString(Path(QStringLiteral("a.p21")))));
    EXPECT_TRUE(cad.GetError().ToQString().contains(QStringLiteral("*.p21")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a.p21"))));
    // A refused save must also reset the writer's mode, or the drawing would look as if a save
    // were still running.
    EXPECT_EQ(cad.m_Writer.m_nMode, 0); // idle again
}

TEST_F(Cad, FailedSavesLeaveNoFileAndKeepTheOldOne)
{
    // A plain file stands where the path needs a folder, so the save fails whatever rights the
    // user running the test has.
    QFile blocker(Path(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(cad.Save(CString(Path(QStringLiteral("file/a.sfc")))));
    EXPECT_FALSE(cad.GetError().IsEmpty());

    // A record the library cannot write: the file is not replaced.
    QFile old(Path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The library's calls take no handle and work on one open drawing, so this test drives them
    // directly and has to close what it opens.
    ASSERT_EQ(SXFopen_part21(QFile::encodeName(Path()).constData(), 1, 0, 0, 0, 2, 1, "", "", "", ""), 0);
    SxfLayerRecord layer;
    EXPECT_EQ(SXFwrite_table(SXF_TABLE_LAYER, &layer), 0);
    EXPECT_LT(SXFwrite_next_feature("BOGUS", &layer), 0);
    // The rejected record is remembered until the close, which then fails and leaves the old
    // contents in place. The failed close still ends the session, as the second close at the end
    // shows, so a later test can open a drawing again.
    EXPECT_LT(SXFclose_part21(), 0);
    QFile check(Path());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old"));
    EXPECT_LT(SXFclose_part21(), 0); // nothing open any more
}
