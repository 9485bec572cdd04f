// The screen hard copy: which map pages are laid on which form, their
// titles, and the maps the figure step draws into their frames.
#include "ReportFixture.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/GeoMap.h"
#include "model/ManageCore.h"

#include <QImage>

#include <cstdlib>

using namespace reportfixture;

namespace {

// Each test starts with its own core, filled with defaults, and an empty layout. The test sets the
// print options in m_PrintInfo, calls Print, and then reads the pages back from m_layout.
class ScreenCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_core.DefaultData();
        m_core.m_Core.Init();
        CPrmQuake& q = m_core.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = 1;
        q.ChangedDefault();
        m_core.m_Core.m_ShowInfo.SetQuakeLevel(1, 1);
    }
    // The core must be given the layout before it prints. The options have to be set before this
    // call too, since the pages follow from them.
    void Print()
    {
        m_core.m_Core.SetInsAll(&m_layout);
        m_core.m_Core.Print(&m_core.m_Data);
    }
    CManageCore m_core;
    CInsAll3 m_layout;
};

} // namespace

TEST_F(ScreenCopy, AllSixMapsOnA3PortraitInTheirOrderWithInk)
{
    tagPRINTINFO& info = m_core.m_Core.m_PrintInfo;
    info.nSheetSize = 0;
    info.nHoukou = 0;
    info.bGamen = 1;
    info.bPLMap = 1;
    for (int k = 0; k < 4; ++k)
        info.bHazard[k] = 1;
    Print();
    const auto pages = PageBlocks(m_layout);
    ASSERT_EQ(pages.size(), 6u);
    // Six pages come from one screen map, one PL map and four hazard maps. The PL map uses block 5
    // but stands second, ahead of hazard blocks 1 to 4.
    const char* order[] = {"0", "5", "1", "2", "3", "4"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages[size_t(i)], (std::vector<QString> {QStringLiteral("Gamen2_T.gfm:") + order[i]})) << i;
    const CString plTitle = m_core.m_Core.m_CoreLiquid.m_pDataLegend->m_Info.strMapTitle;
    // GetPage counts from 1 while the pages vector counts from 0, so GetPage(2) is pages[1], the
    // PL map. The screen page before it carries no title.
    EXPECT_EQ(m_layout.GetPage(2)->m_blocks[0].SlotText(0), plTitle + CString(u"［レベル2地震動］"));
    EXPECT_EQ(m_layout.GetPage(1)->m_blocks[0].SlotText(0), CString());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("maps.pdf"));
    CString error;
    // The callback runs the figure step while the PDF is written, so the ink counted below depends
    // on it.
    ASSERT_TRUE(CPdfRun::Write(
        m_layout, CString(pdf), [this](CInsAll3& l, CDC& dc, UINT) { m_core.DrawPageFigures(l, dc); }, &error))
        << error.ToUtf8();
    for (int page = 1; page <= 6; ++page) {
        QString why;
        const QImage image = testsupport::RenderPdfPage(pdf, page, 40, &why);
        ASSERT_FALSE(image.isNull()) << why.toStdString();
        // Inside the frame, clear of its border: 15 mm margins, 10 mm title.
        const double perMm = image.width() / 297.0;
        int ink = 0;
        // The window ends 20 mm short of the sheet's 297 by 420 mm, at 277 and 400 mm. A pixel
        // darker than grey 200 counts as ink.
        for (int y = int(30 * perMm); y < int(400 * perMm); ++y)
            for (int x = int(20 * perMm); x < int(277 * perMm); ++x)
                ink += qGray(image.pixel(x, y)) < 200;
        EXPECT_GT(ink, 0) << "page " << page;
    }
}

TEST_F(ScreenCopy, OnlyTheScreenOnA4LandscapeAndNothingTicked)
{
    tagPRINTINFO& info = m_core.m_Core.m_PrintInfo;
    info.nSheetSize = 1;
    info.nHoukou = 1;
    info.bGamen = 1;
    Print();
    EXPECT_EQ(PageBlocks(m_layout), (std::vector<std::vector<QString>> {{QStringLiteral("Gamen_Y.gfm:0")}}));

    CInsAll3 empty;
    info.bGamen = 0;
    m_core.m_Core.SetInsAll(&empty);
    m_core.m_Core.Print(&m_core.m_Data);
    // With nothing ticked, no page at all and a first page without blocks both pass. The page
    // count is tested first so that GetPage(1) is not asked of an empty layout.
    EXPECT_EQ(empty.GetPageCount() > 0 ? empty.GetPage(1)->m_blocks.size() : 0u, 0u);
}

TEST_F(ScreenCopy, TheMapPrintsAtTheScaleChosen)
{
    // Two analysis points 1000 m apart, west and east of the print centre.
    CCore& core = m_core.m_Core;
    const CGeoMapBL base = core.m_GeoMap.GetBaseBL(core.m_CoreCommon.m_PrmMap.m_nZone);
    CGeoMapBL middle;
    middle.SetBL(base.m_dBreit + 30, base.m_dLange + 30);
    CGeoMapXY centre;
    core.m_GeoMap.BLtoXY(middle, centre);
    // The offset goes on m_dY, the west to east axis here, so the marks lie side by side on the
    // paper. The plane coordinates are turned back into latitude and longitude because that is how
    // the point takes its position.
    for (double dy : {-500.0, 500.0}) {
        CPrmAnapack* p = core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(0);
        CGeoMapBL bl;
        core.m_GeoMap.XYtoBL(CGeoMapXY(centre.m_dX, centre.m_dY + dy), bl);
        p->BL() = bl;
    }
    // With the names off, no label can add pixels to the averages taken below.
    core.m_ShowInfo.bPointName = 0;
    tagPRINTINFO& info = core.m_PrintInfo;
    info.SetCenter(centre.m_dX, centre.m_dY);
    info.nSheetSize = 0;
    info.nHoukou = 1;
    info.nScale = 11; // 1:10,000
    info.bGamen = 1;
    Print();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    CString error;
    ASSERT_TRUE(CPdfRun::Write(
        m_layout, CString(pdf), [this](CInsAll3& l, CDC& dc, UINT) { m_core.DrawPageFigures(l, dc); }, &error))
        << error.ToUtf8();
    QString why;
    const QImage image = testsupport::RenderPdfPage(pdf, 1, 200, &why);
    ASSERT_FALSE(image.isNull()) << why.toStdString();
    // The marks' centres: the pixels of the analysis points' colour, left and
    // right of the page's middle.
    const QRgb mark = qRgb(64, 128, 64);
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The three channel differences are added and must stay under 30, so slightly blended
            // pixels still count towards a mark.
            if (std::abs(qRed(p) - qRed(mark)) + std::abs(qGreen(p) - qGreen(mark)) + std::abs(qBlue(p) - qBlue(mark))
                < 30) {
                const int side = x < image.width() / 2 ? 0 : 1;
                sum[side] += x;
                ++count[side];
            }
        }
    // Stopping here also keeps the averages below from dividing by zero.
    ASSERT_GT(count[0], 10);
    ASSERT_GT(count[1], 10);
    // 1000 m at 1:10,000 is 100 mm of paper.
    const double mm = (sum[1] / count[1] - sum[0] / count[0]) * 25.4 / 200;
    // At 200 dots per inch 100 mm is about 787 pixels, so the tolerance of 1 mm is about 8 pixels.
    EXPECT_NEAR(mm, 100.0, 1.0);
}
