// A small project drawn on images as a user sees it: the map of the common
// conditions, the hazard map and the boring view of a point. Set
// VELKO_RENDER_DIR to keep the pictures as PNG files.
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/DC.h"
#include "geometry/DrawInfo.h"
#include "map/PrmElement.h"
#include "model/Core.h"
#include "model/Data.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Builds one project in memory, paints it through the core onto an image and judges the result by
// exact pixel colours. The constructor works in order: quake and four points first, then the
// centre averaged from them, the liquefaction run, and last the hazard areas and cells laid out
// around that centre. Render runs core.Draw and then the drawing call a test hands in, and its
// image goes on to Keep and Count. Each test builds its own Project, so no state passes between
// them.
struct Project
{
    CCore core;
    CData data;

    Project()
    {
        core.Init();
        data.Default();
        CPrmQuake& quake = core.m_CoreCommon.m_PrmQuake;
        quake.type = 0;
        quake.ChangedDefault();
        // Set after ChangedDefault, so that call cannot overwrite the magnitude.
        quake.M = 7.5;
        const CGeoMapBL base = core.m_GeoMap.GetBaseBL(core.m_CoreCommon.m_PrmMap.m_nZone);
        CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
        // With the 30 added below, the offsets become 18 to 44 seconds, so nothing borrows from or
        // carries into the minutes as long as the base itself has less than 16 seconds.
        const double shifts[4][2] = {{-10, -12}, {8, -6}, {-4, 14}, {12, 10}}; // seconds
        for (int i = 0; i < 4; ++i) {
            CPrmAnapack* p = points.AddNew(0);
            p->SetName(CString(u"No.") + CString(QString::number(i + 1)));
            p->boringID() = 101 + i;
            p->hw() = 1.0 + i * 0.5;
            p->hwReal() = p->hw();
            pointfixture::AddLayers(p->SoilInspect(), {{3, 18, 19, 9}, {8.0 + i, 17, 18, 8}, {20, 19, 20, 10, 2}});
            p->SoilInspect().CalcH();
            // Two rows vary with the point: the one at 3 runs 6, 7, 8, 9 and the one at 7 runs 5,
            // 8, 11, 14, so the four points do not share one profile.
            pointfixture::AddRows(
                p->BoringInspect(), {{1, 4}, {3, 6.0 + i}, {5, 8}, {7, 5.0 + 3 * i}, {9, 12}, {12, 20}});
            p->UpdatePlan(true);
            // Packed angles: seconds add on while they stay below 60.
            p->BL().SetBL(base.m_dBreit + 30 + shifts[i][0], base.m_dLange + 30 + shifts[i][1]);
        }
        // The view and the printed sheet centred on the points.
        double sx = 0, sy = 0;
        // Averages the plane positions, a quarter from each point, so every BL must be set before
        // this loop. The hazard shapes below reuse sx and sy.
        for (int i = 0; i < 4; ++i) {
            CGeoMapXY xy;
            core.m_GeoMap.BLtoXY(points.GetAt(i)->BL(), xy);
            sx += xy.m_dX / 4;
            sy += xy.m_dY / 4;
        }
        core.m_GeoMap.m_Center.SetXY(sx, sy);
        core.m_PrintInfo.SetCenter(sx, sy);
        points.GetAt(1)->bConfirm() = 1;
        // The index counts from zero: this selects the third point, "No.3", for the boring view.
        points.SetSelAnalyze(2);
        // Runs once the quake, the points and their layers are complete; a point added or changed
        // further down would not be covered by this calculation.
        core.CalcLiquidAll(&data, true, false);
        CDataZoning& zoning = core.m_CoreHazard.m_DataZoning;
        zoning.m_Info[0].nAlpha = 128;
        zoning.m_Info[3].nAlpha = 160;
        // Three strips side by side from west to east, starting at -900, -300 and 300 and each 600
        // wide. X is north and Y east in the plane, hence the swapped x and y in AddNew.
        for (int k = 0; k < 3; ++k) {
            CGeoMapXYPoly* poly = core.m_CoreHazard.m_PrmZoning.m_Polys.AddNew();
            poly->m_nTopoIndex = k;
            poly->m_nRank = k;
            poly->m_strLabel = CString(u"区域") + CString(QString::number(k + 1));
            const double x0 = -900 + 600 * k;
            for (auto [x, y] : {std::pair {x0, -1000.0}, {x0 + 600, -1000.0}, {x0 + 600, 1000.0}, {x0, 1000.0}})
                poly->AddNew(sx + y, sy + x);
            poly->CalcInnerPoint();
        }
        CPrmMesh& mesh = core.m_CoreHazard.m_PrmMesh;
        mesh.m_dX1 = sx + 500;
        mesh.m_dX2 = sx - 500;
        mesh.m_dY1 = sy - 500;
        mesh.m_dY2 = sy + 500;
        mesh.m_dPitchX = mesh.m_dPitchY = 250;
        CPrmElementArray& elements = core.m_CoreHazard.m_PrmElementArray;
        elements.m_nRowCount = elements.m_nColCount = 4;
        // Row i runs from north to south and column j from west to east, matching the 1000 by 1000
        // mesh at pitch 250. The last index, the south-east corner, goes through AddNULL, so one
        // cell has no element of its own.
        for (int k = 0; k < 16; ++k) {
            const int i = k / 4;
            const int j = k % 4;
            if (k == 15) {
                elements.AddNULL();
                continue;
            }
            CPrmElement* e = elements.AddNew();
            e->m_dX1 = sx + 500 - 250 * i;
            e->m_dX2 = sx + 250 - 250 * i;
            e->m_dY1 = sy - 500 + 250 * j;
            e->m_dY2 = sy - 250 + 250 * j;
            // Each 2 by 2 block of cells shares one point index: k = 13 gives i = 3, j = 1 and so
            // 2 + 0 = 2.
            e->m_nAnalyzeID = (i / 2) * 2 + j / 2;
        }
        core.m_PrintInfo.nScale = 8; // 1:5000
        core.m_ShowInfo.bPLMap = 1;
        core.m_ShowInfo.nHazardMap = 3;
        core.m_CoreHazard.m_DataZoning.m_Info[3].nBackMesh = 1;
    }

    QImage Render(const std::function<void(CDrawInfo*)>& draw)
    {
        QImage img(900, 600, QImage::Format_RGB32);
        // Gray marks untouched pixels: a test that counts none left knows the whole view was
        // painted.
        img.fill(Qt::gray);
        // 3780 dots per metre is 96 dpi.
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        {
            // The context lives only in this block, so it is gone before the image is returned. di
            // is declared after dc and destroyed before it, so its pointer stays valid.
            CDC dc;
            dc.AttachImage(&img);
            CDrawInfo di;
            di._drawDC = &dc;
            di._rect = CRect(0, 0, 900, 600);
            di.BeginDraw();
            core.Draw(&di, &data);
            draw(&di);
        }
        return img;
    }
};

// Does nothing when the variable is unset or empty. The directory must already exist, and a failed
// save does not fail the test.
void Keep(const QImage& img, const char* name)
{
    const QByteArray dir = qgetenv("VELKO_RENDER_DIR");
    if (!dir.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

// Only exact matches count; a blended edge pixel of a line or letter does not.
int Count(const QImage& img, QColor colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

TEST(Render, MapOfTheCommonConditions)
{
    Project p;
    const QImage img = p.Render([&](CDrawInfo* di) { p.core.DrawCommon(di, &p.data); });
    Keep(img, "common.png");
    EXPECT_EQ(Count(img, Qt::gray), 0); // the view was erased first
    EXPECT_GT(Count(img, QColor(0, 0, 0)), 200); // texts, arrow, scale bar
    EXPECT_GT(Count(img, QColor(255, 192, 192)), 100); // centre cross
}

TEST(Render, HazardMap)
{
    Project p;
    const QImage img = p.Render([&](CDrawInfo* di) { p.core.DrawHazard(di, &p.data); });
    Keep(img, "hazard.png");
    EXPECT_EQ(Count(img, Qt::gray), 0);
    EXPECT_GT(Count(img, QColor(128, 128, 224)), 100); // cell outlines
}

TEST(Render, BoringViewOfTheSelectedPoint)
{
    Project p;
    const QImage img = p.Render([&](CDrawInfo* di) { p.core.DrawLiquid(di, &p.data); });
    Keep(img, "boring.png");
    // The loop below asserts rather than expects, so it stops at the first stray pixel instead of
    // reporting up to 200 x 600 of them.
    EXPECT_EQ(Count(img, Qt::gray), 0);
    // The log stays within its rectangles: nothing right of the model view.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 700; x < img.width(); ++x)
            ASSERT_EQ(img.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}
