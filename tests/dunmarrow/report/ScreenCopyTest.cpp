// The screen hard copy: which map pages are laid on which form, their
// titles, and the maps the figure step draws into their frames.
#include "ReportFixture.h"
#include "model/ManageCore.h"

#include <QImage>

using namespace reportfixture;

namespace {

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
    const char* order[] = {"0", "5", "1", "2", "3", "4"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages[size_t(i)], (std::vector<QString> {QStringLiteral("Gamen2_T.gfm:") + order[i]})) << i;
    const CString plTitle = m_core.m_Core.m_CoreLiquid.m_pDataLegend->m_Info.strMapTitle;
    EXPECT_EQ(m_layout.GetPage(2)->m_blocks[0].SlotText(0), plTitle + CString(u"［レベル2地震動］"));
    EXPECT_EQ(m_layout.GetPage(1)->m_blocks[0].SlotText(0), CString());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("maps.pdf"));
    CString error;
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
    EXPECT_EQ(empty.GetPageCount() > 0 ? empty.GetPage(1)->m_blocks.size() : 0u, 0u);
}
