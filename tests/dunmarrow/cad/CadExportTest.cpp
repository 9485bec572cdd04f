// The plan map written as an SXF drawing by the core and read back: the
// switches, the sheet, the ground-to-paper scale, the analysis points, the
// furniture, and what a failed or cancelled save does.
#include "common/SfcReader.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "map/PrmElement.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/settings/SystemConfig.h"

#include <QFile>
#include <QRectF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Export : ::testing::Test
{
    QTemporaryDir dir;
    CCore core;
    CData data;
    CDrawInfo di;

    void SetUp() override
    {
        core.Init();
        for (int& s : core.m_PrintItem.bItem)
            s = 0;
        core.m_PrintInfo.SetCenter(0, 0);
    }
    QString Path() const { return dir.filePath(QStringLiteral("map.sfc")); }
    sfc::File Save()
    {
        CString error;
        EXPECT_TRUE(core.SaveCADTo(CString(Path()), &di, &data, &error)) << error.ToQString().toStdString();
        sfc::File f = sfc::Read(Path());
        EXPECT_TRUE(f.error.isEmpty()) << f.error.toStdString();
        return f;
    }
    static std::vector<double> List(const QString& text)
    {
        std::vector<double> out;
        for (const QString& v : text.mid(1).chopped(1).split(QLatin1Char(',')))
            out.push_back(v.toDouble());
        return out;
    }
    // The polylines of one layer among the drawing's features (outline
    // definitions left out), as (x list, y list).
    static std::vector<std::pair<std::vector<double>, std::vector<double>>> Lines(const sfc::File& f, int layer)
    {
        std::vector<std::pair<std::vector<double>, std::vector<double>>> out;
        for (const auto& p : f.Content())
            if (p.entity == QLatin1String("polyline_feature") && p.args[0].toInt() == layer)
                out.push_back({List(p.args[5]), List(p.args[6])});
        return out;
    }
    static QStringList Texts(const sfc::File& f, int layer)
    {
        QStringList out;
        for (const auto& t : f.Of(QStringLiteral("text_string_feature")))
            if (t.args[0].toInt() == layer)
                out << t.args[3];
        return out;
    }
};

} // namespace

TEST_F(Export, AllSwitchesOffWriteTablesAndTheSheetOnly)
{
    const sfc::File f = Save();
    EXPECT_TRUE(f.Content().empty());
    EXPECT_EQ(f.Of(QStringLiteral("layer_feature")).size(), 10u);
    EXPECT_EQ(f.Of(QStringLiteral("layer_feature"))[9].args[0], QStringLiteral("PAPER"));
    // A3 landscape by default.
    EXPECT_EQ(f.Of(QStringLiteral("drawing_sheet_feature"))[0].args.mid(1),
        QStringList({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(Export, A4LandscapePaperFrames)
{
    core.m_PrintInfo.nSheetSize = 1;
    core.m_PrintInfo.nHoukou = 1;
    core.m_PrintItem.bItem[1] = 1;
    const sfc::File f = Save();
    EXPECT_EQ(f.Of(QStringLiteral("drawing_sheet_feature"))[0].args[1], QStringLiteral("4"));
    EXPECT_EQ(f.Of(QStringLiteral("drawing_sheet_feature"))[0].args[2], QStringLiteral("1"));
    const auto frames = Lines(f, 10);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].first, std::vector<double>({0, 0, 297, 297, 0}));
    EXPECT_EQ(frames[0].second, std::vector<double>({0, 210, 210, 0, 0}));
    EXPECT_EQ(f.Of(QStringLiteral("polyline_feature"))[0].args[3], QStringLiteral("4")); // 0.35 mm
    // The draw area, centred on the paper.
    EXPECT_NEAR(frames[1].first[0], (297 - 264.55) / 2, 0.01);
    EXPECT_NEAR(frames[1].second[0], (210 - 169.31) / 2, 0.01);
}

TEST_F(Export, GroundMetresBecomePaperMillimetresByThePrintScale)
{
    core.m_PrintItem.bItem[9] = 1; // mesh outlines
    core.m_PrintInfo.nScale = 11; // 1:10000
    core.m_PrintInfo.SetCenter(1000, 2000);
    CPrmElement* e = core.m_CoreHazard.m_PrmElementArray.AddNew();
    e->m_dX1 = 1500;
    e->m_dX2 = 500;
    e->m_dY1 = 2000;
    e->m_dY2 = 3000;
    core.m_CoreHazard.m_PrmElementArray.AddNULL();
    const auto cells = Lines(Save(), 6);
    ASSERT_EQ(cells.size(), 1u);
    // 1,000 m is 100 mm; the print centre is the middle of the A3 sheet.
    EXPECT_EQ(cells[0].first, std::vector<double>({210, 210, 310, 310, 210}));
    EXPECT_EQ(cells[0].second, std::vector<double>({198.5, 98.5, 98.5, 198.5, 198.5}));
}

TEST_F(Export, ExcludedPointsWriteNeitherMarkNorLabel)
{
    core.m_PrintItem.bItem[2] = 1;
    core.m_PrintItem.bItem[3] = 1;
    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (int i = 0; i < 3; ++i) {
        CPrmAnapack* p = points.AddNew(0);
        p->SetName(CString(u"地点") + CString(QString::number(i + 1)));
        p->BL().SetBL(360000, 1400000);
    }
    points.GetAt(1)->bInvalid() = 1;
    points.GetAt(2)->bConfirm() = 1;
    const sfc::File f = Save();
    EXPECT_EQ(Texts(f, 8), QStringList({QStringLiteral("地点1"), QStringLiteral("地点3")}));
    const auto fills = f.Of(QStringLiteral("fill_area_style_colour_feature"));
    ASSERT_EQ(fills.size(), 2u);
    // Confirmed points are orange (a predefined colour), the others a user
    // colour.
    EXPECT_EQ(fills[0].args[1], QStringLiteral("17"));
    EXPECT_EQ(fills[1].args[1], QStringLiteral("11"));
}

TEST_F(Export, ScaleBarNorthArrowAndOriginMark)
{
    struct Case
    {
        int scale;
        QStringList labels;
        double length; // mm on the sheet
    };
    const Case cases[] = {
        {14, {"0", "0.5", "1", " km"}, 50}, // 1:20000, bar 1000 m
        {23, {"0", "5", "10", " km"}, 50}, // 1:200000, bar 10000 m
        {11, {"0", "250", "500", " m"}, 50}, // 1:10000, bar 500 m
    };
    core.m_PrintItem.bItem[10] = 1;
    for (const Case& c : cases) {
        core.m_PrintInfo.nScale = c.scale;
        core.m_GeoMap.m_nScaleID = 3;
        const sfc::File f = Save();
        EXPECT_EQ(core.m_GeoMap.m_nScaleID, 3); // the map's own scale is back
        const QStringList texts = Texts(f, 9);
        ASSERT_GE(texts.size(), 6);
        EXPECT_EQ(texts[0], QStringLiteral("N"));
        EXPECT_EQ(texts.mid(1, 4), c.labels) << c.scale;
        EXPECT_TRUE(texts[5].startsWith(QStringLiteral("縮尺  1 : ")));
        const auto lines = Lines(f, 9);
        // North arrow at the top left: its shaft 2 + 9 mm right of the draw
        // area's left edge.
        const double left = (420 - 387.30) / 2;
        EXPECT_NEAR(lines[0].first[0], left + 11, 0.01);
        // Scale-bar ticks: 0, half and whole length.
        EXPECT_NEAR(lines[4].first[0] - lines[2].first[0], c.length, 1e-6) << c.scale;
        EXPECT_NEAR(lines[3].first[0] - lines[2].first[0], c.length / 2, 1e-6);
    }
}

TEST_F(Export, FailuresAreShownAndRecordNoFolder)
{
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CString before(u"/somewhere/else");
    SystemConfig::SetLastCAD(before);
    const QString bad = dir.filePath(QStringLiteral("file/map.sfc"));
    FileDialogHandler old = SetFileDialogHandler([&](const FileDialogRequest& request, CString& path) {
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.defExt, CString(u"sfc"));
        EXPECT_EQ(request.initialDir, before);
        path = CString(bad);
        return IDOK;
    });
    CMessageBoxRecorder boxes;
    EXPECT_FALSE(core.SaveCAD(&di, &data));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(SystemConfig::GetLastCAD(), before);
    SetFileDialogHandler({}); // cancels
    EXPECT_FALSE(core.SaveCAD(&di, &data));
    EXPECT_EQ(boxes.Count(), 1);
    SetFileDialogHandler(old);
}

// A sheet never placed is centred on the job, so its points are drawn on
// the paper; the zone's origin, kilometres away, leaves no mark that would
// stretch the drawing's extent.
TEST_F(Export, AnUnplacedSheetShowsTheJobWithoutAFarOriginMark)
{
    core.m_PrintItem.bItem[2] = 1; // points
    core.m_PrintItem.bItem[10] = 1; // north arrow, scale bar, origin mark
    core.m_PrintInfo.nScale = 11; // 1:10000
    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (double seconds : {0.0, 10.0}) {
        CPrmAnapack* p = points.AddNew(0);
        p->BL().SetBL(343000 + seconds, 1353000 + seconds);
    }
    CGeoMapXY a, b;
    core.m_GeoMap.BLtoXY(points.GetAt(0)->BL(), a);
    core.m_GeoMap.BLtoXY(points.GetAt(1)->BL(), b);
    ASSERT_GT(a.Dist(CGeoMapXY(0, 0)), 10000.0) << "the points lie near the zone's origin";
    const sfc::File f = Save();
    std::vector<std::pair<double, double>> marks;
    // A filled mark is two half arcs round its centre.
    for (const auto& c : f.Of(QStringLiteral("arc_feature")))
        if (c.args[0].toInt() == 7 && c.args[8].toDouble() == 0)
            marks.push_back({c.args[4].toDouble(), c.args[5].toDouble()});
    ASSERT_EQ(marks.size(), 2u);
    // The middle of the two points is the middle of the A3 sheet; they lie
    // apart by their ground distance at 0.1 mm a metre.
    EXPECT_NEAR((marks[0].first + marks[1].first) / 2, 210, 1e-6);
    EXPECT_NEAR((marks[0].second + marks[1].second) / 2, 148.5, 1e-6);
    EXPECT_NEAR(marks[1].first - marks[0].first, (b.m_dY - a.m_dY) / 10, 1e-6);
    EXPECT_NEAR(marks[1].second - marks[0].second, (b.m_dX - a.m_dX) / 10, 1e-6);
    // The legend layer keeps the north arrow and scale bar, not the origin.
    for (const auto& p : Lines(f, 9))
        for (size_t i = 0; i < p.first.size(); ++i) {
            EXPECT_GE(p.first[i], 0);
            EXPECT_LE(p.first[i], 420);
            EXPECT_GE(p.second[i], 0);
            EXPECT_LE(p.second[i], 297);
        }
    EXPECT_EQ(f.Of(QStringLiteral("text_string_feature")).size(), 6u); // N, four bar labels, the scale
    // The sheet holds the job: nothing to warn of; placed at the origin's
    // side instead, it holds none of it.
    EXPECT_TRUE(core.CheckPrintSheet().IsEmpty());
    core.m_PrintInfo.SetCenter(1, 1);
    EXPECT_FALSE(core.CheckPrintSheet().IsEmpty());
}

// With every map ticked each zoning map and the PL map keep their legends
// and titles apart on the sheet: no two texts of the drawing cover each
// other, and every text stands on the paper.
TEST_F(Export, EveryMapsLegendAndTitleHasItsOwnPlace)
{
    for (int& s : core.m_PrintItem.bItem)
        s = 1;
    core.m_PrintItem.bItem[0] = 0; // no background layers
    core.m_ShowInfo.bPLMap = 1;
    core.m_CoreCommon.m_PrmJobsite.m_nSpare1 = 1; // the project uses the hazard map
    const sfc::File f = Save();
    struct Text
    {
        QString text;
        QRectF box;
    };
    std::vector<Text> texts;
    for (const auto& t : f.Of(QStringLiteral("text_string_feature"))) {
        // x, y, height, width: placed by the middle of its foot.
        const double x = t.args[4].toDouble(), y = t.args[5].toDouble();
        const double h = t.args[6].toDouble(), w = t.args[7].toDouble();
        texts.push_back({t.args[3], QRectF(x - w / 2, y, w, h)});
    }
    int titles = 0;
    for (const Text& t : texts)
        titles += t.text.contains(QStringLiteral("マップ")) || t.text.contains(QStringLiteral("図"));
    EXPECT_GE(titles, 5) << "the four zoning maps' and the PL map's titles";
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRectF& a = texts[i].box;
        EXPECT_TRUE(QRectF(0, 0, 420, 297).contains(a)) << texts[i].text.toStdString();
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF both = a.intersected(texts[j].box);
            EXPECT_FALSE(both.width() > 0.2 && both.height() > 0.2)
                << texts[i].text.toStdString() << " covers " << texts[j].text.toStdString();
        }
    }
}
