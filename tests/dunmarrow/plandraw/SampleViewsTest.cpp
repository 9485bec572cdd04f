// The views of the shipped sample project as the core draws them for the
// display mode: the map of the common conditions with its four analysis
// points, the boring view of the selected point, and the hazard map with
// its legend. Set VELKO_RENDER_DIR to keep the pictures as PNG files.
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "map/DataZoning.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

struct SampleViews : ::testing::Test
{
    CManageCore project;

    void SetUp() override
    {
        project.m_Data.Default();
        project.InitCore();
        const QString path
            = testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
        ASSERT_TRUE(CProjectFile::Open(CString(path), project, false)) << path.toStdString();
    }
    CCore& Core() { return project.m_Core; }
    CPrmAnalyzeArray& Points() { return Core().m_CoreLiquid.m_PrmAnalyzeArray; }
    void Show(int mode, int planMap = tagSHOWINFO::PLAN_MAP_COMMON)
    {
        Core().m_ShowInfo.nMode = mode;
        Core().m_ShowInfo.nPlanMap = planMap;
    }
    // The view drawn as the program's view draws it; di keeps its transform.
    QImage Render(CDrawInfo& di, const char* keep)
    {
        QImage img(kWidth, kHeight, QImage::Format_RGB32);
        img.fill(Qt::gray);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        {
            CDC dc;
            dc.AttachImage(&img);
            di._drawDC = &dc;
            di._rect = CRect(0, 0, kWidth, kHeight);
            di.BeginDraw();
            project.DrawCore(&di);
            di.EndDraw();
            di._drawDC = nullptr;
        }
        if (const QByteArray dir = qgetenv("VELKO_RENDER_DIR"); !dir.isEmpty())
            img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(keep)));
        return img;
    }
    // The same on a recording context.
    void Record(CDCRecorder& rec)
    {
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(kWidth, kHeight));
        CDrawInfo di;
        di._drawDC = &dc;
        di._rect = CRect(0, 0, kWidth, kHeight);
        di.BeginDraw();
        project.DrawCore(&di);
    }
    // Where the map puts a point: its plane position (X north, Y east) on
    // the device through the view's transform.
    CPoint At(const CDrawInfo& di, CPrmAnapack& point)
    {
        CGeoMapXY xy;
        Core().m_GeoMap.BLtoXY(point.BL(), xy);
        return CPoint(di.ConvX(xy.m_dY), di.ConvY(xy.m_dX));
    }
};

bool HasText(const CDCRecorder& rec, const QString& text)
{
    for (const DCRecord& r : rec.OfKind(DCRecord::Text))
        if (r.text == text)
            return true;
    return false;
}

} // namespace

TEST_F(SampleViews, TheCommonMapDrawsTheFourPointsWhereTheirCoordinatesPutThem)
{
    ASSERT_EQ(Points().GetSize(), 4);
    const tagSHOWINFO& show = Core().m_ShowInfo;
    ASSERT_TRUE(show.bPoint && show.bCheck && show.bInvalid);
    // The map centred on the points, as the coordinate system's dialog sets it.
    double sx = 0, sy = 0;
    for (int i = 0; i < 4; ++i) {
        CGeoMapXY xy;
        Core().m_GeoMap.BLtoXY(Points().GetAt(i)->BL(), xy);
        sx += xy.m_dX / 4;
        sy += xy.m_dY / 4;
    }
    Core().m_GeoMap.m_Center.SetXY(sx, sy);
    Show(tagSHOWINFO::MODE_MAP);
    CDrawInfo di;
    const QImage img = Render(di, "sample-common.png");
    for (int i = 0; i < Points().GetSize(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        CPrmAnapack& point = *Points().GetAt(i);
        ASSERT_TRUE(point.BL().IsValid());
        const CPoint p = At(di, point);
        ASSERT_TRUE(CRect(0, 0, kWidth, kHeight).PtInRect(p)) << p.x << "," << p.y;
        // The symbol's fill: excluded grey, confirmed orange, else green.
        const QColor fill = point.bInvalid() ? QColor(198, 198, 198)
            : point.bConfirm()               ? QColor(255, 128, 0)
                                             : QColor(64, 128, 64);
        EXPECT_EQ(img.pixelColor(p.x, p.y), fill);
    }
    // The transform by hand: at 1:10,000 a paper millimetre (96 dpi, 3.78
    // pixels) is 10 m; east is to the right and north up.
    ASSERT_EQ(Core().m_GeoMap.m_nScaleID, 11);
    CGeoMapXY first, last;
    Core().m_GeoMap.BLtoXY(Points().GetAt(0)->BL(), first);
    Core().m_GeoMap.BLtoXY(Points().GetAt(3)->BL(), last);
    const double pxPerMetre = 96 / 25.4 / 10;
    const CPoint a = At(di, *Points().GetAt(0));
    const CPoint b = At(di, *Points().GetAt(3));
    EXPECT_NEAR(b.x - a.x, (last.m_dY - first.m_dY) * pxPerMetre, 1.0);
    EXPECT_NEAR(b.y - a.y, -(last.m_dX - first.m_dX) * pxPerMetre, 1.0);

    // The section is not the map: the first point's place is no symbol there.
    Show(tagSHOWINFO::MODE_SECTION);
    CDrawInfo section;
    const QImage other = Render(section, "sample-section.png");
    const CPoint p = At(di, *Points().GetAt(0));
    EXPECT_NE(other.pixelColor(p.x, p.y), img.pixelColor(p.x, p.y));
}

// A project whose map was never centred (the centre as a new project has
// it, on the zone's origin) is shown on the middle of its points, where its
// printed map has them: from 1:10,000 on, as the sheet is printed, every
// point is in view. A centre of the user's stays.
TEST_F(SampleViews, TheMapNeverCentredShowsThePointsAtEveryScale)
{
    Show(tagSHOWINFO::MODE_MAP);
    CGeoMap& map = Core().m_GeoMap;
    map.m_Center.SetXY(0.0, 0.0);
    double north = -1e30, south = 1e30, east = -1e30, west = 1e30;
    for (int i = 0; i < Points().GetSize(); ++i) {
        CGeoMapXY xy;
        map.BLtoXY(Points().GetAt(i)->BL(), xy);
        north = std::max(north, xy.m_dX);
        south = std::min(south, xy.m_dX);
        east = std::max(east, xy.m_dY);
        west = std::min(west, xy.m_dY);
    }
    for (int scale = 0; scale < CGeoMap::SCALE_COUNT; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        map.m_nScaleID = scale;
        CDrawInfo di;
        const QImage img = Render(di, "sample-uncentred.png");
        EXPECT_NEAR(di.ConvX((east + west) / 2), kWidth / 2, 1);
        EXPECT_NEAR(di.ConvY((north + south) / 2), kHeight / 2, 1);
        if (scale < 11)
            continue;
        for (int i = 0; i < Points().GetSize(); ++i) {
            const CPoint p = At(di, *Points().GetAt(i));
            ASSERT_TRUE(CRect(0, 0, kWidth, kHeight).PtInRect(p)) << "point " << i + 1 << " at " << p.x << "," << p.y;
            EXPECT_NE(img.pixelColor(p.x, p.y), QColor(255, 255, 255)) << "point " << i + 1;
        }
    }
    EXPECT_EQ(map.m_Center.m_dX, 0.0);
    EXPECT_EQ(map.m_Center.m_dY, 0.0);

    // Centred by the user, the map shows that place.
    map.m_nScaleID = 11;
    map.m_Center.SetXY(-50000.0, -50000.0);
    CDrawInfo di;
    Render(di, "sample-elsewhere.png");
    EXPECT_FALSE(CRect(0, 0, kWidth, kHeight).PtInRect(At(di, *Points().GetAt(0))));
}

TEST_F(SampleViews, TheBoringViewDrawsTheSelectedPointsLayersAndItsGroundModel)
{
    Show(tagSHOWINFO::MODE_BORING);
    // The second and the fourth point, whose layers end at other depths.
    for (int selected : {1, 3}) {
        SCOPED_TRACE("point " + std::to_string(selected + 1));
        Points().SetSelAnalyze(selected);
        CDCRecorder rec;
        Record(rec);
        CPrmAnapack& point = *Points().GetAt(selected);
        EXPECT_TRUE(HasText(rec, QStringLiteral("解析地点 ： ") + point.Name().ToQString()));
        // The log marks the bottom of every layer of the point.
        const CPrmSoil& soil = point.SoilInspect();
        ASSERT_GE(soil.GetSize(), 2);
        for (int k = 0; k < soil.GetSize(); ++k) {
            const QString depth = QString::number(soil.GetAt(k)->depth, 'f', 2);
            EXPECT_TRUE(HasText(rec, depth)) << depth.toStdString();
        }
        // Its ground model beside it.
        EXPECT_TRUE(HasText(rec, QStringLiteral("判定時の地形モデル ： 調査時と同じ")));
        EXPECT_TRUE(HasText(rec, QStringLiteral("地下水位")));
    }
    CDrawInfo di;
    Render(di, "sample-boring.png");
}

TEST_F(SampleViews, TheHazardMapDrawsTheLegendOfItsKind)
{
    const CDataZoning& zoning = *Core().m_CoreHazard.m_pDataZoning;
    // The legend each map kind shows: micro-landform, grade 1, grade 2 (also
    // for grades 2 and 3 together), grade 3.
    const int legendOf[] = {0, 1, 2, 3, 2};
    Show(tagSHOWINFO::MODE_MAP, tagSHOWINFO::PLAN_MAP_HAZARD);
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE("map kind " + std::to_string(kind));
        Core().m_ShowInfo.nHazardMap = kind;
        CDCRecorder rec;
        Record(rec);
        for (int legend = 0; legend < 4; ++legend) {
            const CString title = zoning.GetZoningInfo(legend).strTitle;
            ASSERT_FALSE(title.IsEmpty());
            const bool distinct = legend == legendOf[kind] || title != zoning.GetZoningInfo(legendOf[kind]).strTitle;
            if (distinct) {
                EXPECT_EQ(HasText(rec, title.ToQString()), legend == legendOf[kind]) << title.ToUtf8();
            }
        }
    }
    // The map of the common conditions has none of them.
    Show(tagSHOWINFO::MODE_MAP, tagSHOWINFO::PLAN_MAP_COMMON);
    CDCRecorder rec;
    Record(rec);
    for (int legend = 0; legend < 4; ++legend)
        EXPECT_FALSE(HasText(rec, zoning.GetZoningInfo(legend).strTitle.ToQString()));
    Core().m_ShowInfo.nHazardMap = 3;
    Show(tagSHOWINFO::MODE_MAP, tagSHOWINFO::PLAN_MAP_HAZARD);
    CDrawInfo di;
    Render(di, "sample-hazard.png");
}

TEST_F(SampleViews, TheScreensPrintedPageShowsThePlanMapTheViewShows)
{
    // A page with the screen's frame; the grade-3 legend's swatch marks the
    // hazard map.
    CLayoutPage sheet;
    sheet.m_items.push_back({int(FormItemKind::Frame), CString(u"画面"), CRect(0, 0, 800, 600)});
    CInsAll3 layout;
    layout.m_pCurPage = &sheet;
    const COLORREF swatch = Core().m_CoreHazard.m_pDataZoning->GetZoningInfluence(2).crColor;
    const QColor colour(GetRValue(swatch), GetGValue(swatch), GetBValue(swatch));
    Core().m_ShowInfo.nHazardMap = 3;
    auto swatchPixels = [&] {
        QImage img(800, 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        {
            CDC dc;
            dc.AttachImage(&img);
            project.DrawPageFigures(layout, dc);
        }
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    Show(tagSHOWINFO::MODE_MAP, tagSHOWINFO::PLAN_MAP_HAZARD);
    EXPECT_GT(swatchPixels(), 20);
    Show(tagSHOWINFO::MODE_MAP, tagSHOWINFO::PLAN_MAP_COMMON);
    EXPECT_EQ(swatchPixels(), 0);
    layout.m_pCurPage = nullptr;
}
