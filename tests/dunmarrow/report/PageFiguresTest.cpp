// The figures a laid page asks for by its frames' names, drawn as the preview
// draws them (on an off-screen page in the preview's mapping) and as the
// paper gets them (a PDF drawn back by pdftoppm).
#include "ReportFixture.h"
#include "countermeasure/PrmMeasure.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "model/Case.h"
#include "model/ManageCore.h"

#include <QFile>
#include <QImage>

using namespace reportfixture;

namespace {

// Frames in millimetres from the paper's top-left corner, as the form has them.
struct FigureFrame
{
    const char16_t* name;
    int x, y, w, h;
};
const FigureFrame kPageFrames[] = {{u"FL図3", 0, 0, 80, 110}, {u"地形モデル", 90, 0, 80, 110},
    {u"GDグラフ1", 0, 120, 170, 100}, {u"円弧_左", 0, 225, 170, 30}};

class PageFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile f(m_dir.filePath(QStringLiteral("Fig.gfm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString frames;
        for (const FigureFrame& r : kPageFrames)
            frames += QStringLiteral(R"(<frame name="%1" x="%2" y="%3" w="%4" h="%5"/>)")
                          .arg(QString::fromUtf16(r.name))
                          .arg(r.x)
                          .arg(r.y)
                          .arg(r.w)
                          .arg(r.h);
        f.write(
            R"(<?xml version="1.0" encoding="UTF-8"?><form paper="A4" orientation="portrait" margins="20 15 15 15">)"
            R"(<block name="0" height="260">)");
        f.write(frames.toUtf8());
        f.write("</block></form>");
        f.close();
        m_texts.SetSize(300);
        m_layout.SetStart(&m_texts, CString(m_dir.path()));
        m_layout.SetPage(CString("Fig.gfm"), 1, CString("0"));
        m_layout.SetEnd();
        ASSERT_EQ(m_layout.GetPageCount(), 1);
        ASSERT_TRUE(m_layout.GetLayoutErrors().empty()) << m_layout.GetLayoutErrors()[0].ToUtf8();

        m_core.DefaultData();
        m_core.m_Core.Init();
        CPrmQuake& q = m_core.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = 0;
        q.ChangedDefault();
        q.M = 7.5;
        m_case = m_core.m_Core.m_CoreMeasure.m_CaseArray.AddNew();
        m_core.m_Core.m_CoreMeasure.m_CaseArray.SetActiveID(m_core.m_Core.m_CoreMeasure.m_CaseArray.GetSize() - 1);
    }

    // The point, its log down to 90 m, and a gravel drain with its first
    // chart as the result dialog leaves it for printing.
    void FillProject()
    {
        std::initializer_list<Boring> rows = {{2, 5}, {5, 8}, {10, 12}, {30, 20}, {60, 30}, {80, 40}, {90, 45}};
        AddJudgedPoint(m_core.m_Core, m_core.m_Data, CString("P1"), 1.0, rows);
        CPrmMeasure* drain = m_case->m_measures.AddNew();
        drain->type = 2;
        GdChartFigure& chart = drain->gd.figure1;
        chart.axes.SetData(CRect(0, 0, 600, 450), CRect(80, 20, 580, 390), CString(u"a/b"), CString(u"F"), 0, 0);
        chart.axes.SetRangeX(0, 0.6, 0.1);
        chart.axes.SetRangeY(0, 1, 0.2);
        chart.curves.push_back(
            GraphCurve {CString(u"T1 = 50"), {{0.02, 0.97}, {0.1, 0.56}, {0.5, 0.05}}, RGB(0, 0, 255)});
        m_case->m_measures.sel = m_case->m_measures.GetSize() - 1;
    }

    // Dark pixels inside each frame (a little inset, so a border line does
    // not count) of a picture of the whole paper.
    static std::vector<int> FrameInk(const QImage& paper)
    {
        std::vector<int> ink;
        // The form's frames lie within its margins: 15 mm left, 20 mm top.
        for (const FigureFrame& r : kPageFrames)
            ink.push_back(testsupport::DarkPixelsInFrame(paper, 15 + r.x, 20 + r.y, r.w, r.h));
        return ink;
    }

    // The page as the preview paints it: the paper fills the bitmap. What
    // the figures draw goes to the recorder when one is given.
    QImage Preview(CDCRecorder* figures = nullptr)
    {
        m_layout.m_pCurPage = m_layout.GetPage(1);
        const CSize paper = m_layout.GetPaperSize();
        const QSize size(840, 1188);
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&memory, size.width(), size.height()));
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.SetMapMode(MM_ANISOTROPIC);
        memory.SetWindowOrg(0, 0);
        memory.SetWindowExt(CSize(paper.cx, paper.cy));
        memory.SetViewportExt(CSize(size.width(), size.height()));
        CBrush white(RGB(255, 255, 255));
        const CRect sheet(0, 0, paper.cx, paper.cy);
        memory.FillRect(&sheet, &white);
        m_layout.DrawPage(&memory, 1, 1);
        memory.SetRecorder(figures);
        m_core.DrawPageFigures(m_layout, memory);
        memory.SetRecorder(nullptr);
        memory.SelectObject(old);
        return bitmap.Image() ? bitmap.Image()->copy() : QImage();
    }

    QImage Paper(const QString& name)
    {
        const QString pdf = m_dir.filePath(name);
        CString error;
        EXPECT_TRUE(CPdfRun::Write(
            m_layout, CString(pdf), [this](CInsAll3& l, CDC& dc, UINT) { m_core.DrawPageFigures(l, dc); }, &error))
            << error.ToUtf8();
        QString why;
        const QImage page = testsupport::RenderPdfPage(pdf, 1, 100, &why);
        EXPECT_FALSE(page.isNull()) << why.toStdString();
        // With VELKO_GRAB_DIR set the page is kept as a picture to look at.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            page.save(QString::fromLocal8Bit(dir) + QStringLiteral("/page-") + name + QStringLiteral(".png"));
        return page;
    }

    QTemporaryDir m_dir;
    CStringArray m_texts;
    CInsAll3 m_layout;
    CManageCore m_core;
    CCase* m_case = nullptr;
};

} // namespace

TEST_F(PageFigures, TheBoringTheSoilModelAndTheDrainChartFillTheirFramesInPreviewAndOnPaper)
{
    // Without a point or a countermeasure the frames stay empty.
    const std::vector<int> emptyPreview = FrameInk(Preview());
    const std::vector<int> emptyPaper = FrameInk(Paper(QStringLiteral("empty.pdf")));
    FillProject();
    const std::vector<int> preview = FrameInk(Preview());
    const std::vector<int> paper = FrameInk(Paper(QStringLiteral("full.pdf")));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(CString(kPageFrames[i].name).ToUtf8());
        EXPECT_EQ(emptyPreview[i], 0);
        EXPECT_EQ(emptyPaper[i], 0);
        EXPECT_GT(preview[i], 500);
        EXPECT_GT(paper[i], 500);
    }
}

TEST_F(PageFigures, TheBoringWindowsShowTheirOwnDepths)
{
    FillProject();
    CPrmAnapack* point = m_core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    ASSERT_NE(point, nullptr);
    // Each of the three names draws another part of the log.
    std::vector<QImage> pictures;
    for (const char16_t* name : {u"FL図", u"FL図2", u"FL図3"}) {
        CLayoutPage* page = m_layout.GetPage(1);
        page->m_items[0].name = CString(name);
        pictures.push_back(Preview());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(PageFigures, TheCircleFigureLeavesTheCasesChosenCirclesAsTheyWere)
{
    FillProject();
    CRepPoint chosen[2];
    m_case->m_prmResult[0].SetPointSlide(&chosen[0], &chosen[0].lineSlide[0]);
    m_case->m_prmResult[1].SetPointSlide(&chosen[1], &chosen[1].lineSlide[0]);
    Preview();
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(m_case->m_prmResult[set].pPointSlide, &chosen[set]);
        EXPECT_EQ(m_case->m_prmResult[set].pLineSlide, &chosen[set].lineSlide[0]);
    }
}

// The first page's figure of a log shorter than its window is drawn to the
// metre below the log's deepest depth, so the log fills the figure: rows to
// 15.15 m over soil layers to 20 m give a window of 0 to 20 m, its metres
// numbered every 5 m to 15, and the metres stretched so that the window
// fills the frame under its head of 3/48 of the frame's height: 15 m lies
// 3/48 + 15/20 x 45/48 = 0.766 of the way down. A log of 90 m keeps the
// paper's fixed window of 0 to 45 m at a 48th of the frame a metre, numbered
// to 40: 35 m lies 3/48 + 35/48 = 0.792 down.
TEST_F(PageFigures, TheFirstBoringWindowFitsAShortLog)
{
    struct Case
    {
        std::initializer_list<Boring> rows;
        const char* shown; // a depth numbered
        double at; // where its number stands, a fraction of the frame's height from its top
        const char* beyond; // a depth not numbered (nor an N value)
    };
    const Case cases[] = {
        {{{2.15, 5}, {5.15, 8}, {10.15, 12}, {15.15, 20}}, "15", 0.766, "25"},
        {{{2, 5}, {5, 8}, {10, 12}, {30, 20}, {60, 30}, {80, 40}, {90, 45}}, "35", 0.792, "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        m_core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.RemoveAll();
        AddJudgedPoint(m_core.m_Core, m_core.m_Data, CString("P1"), 1.0, c.rows);
        m_layout.GetPage(1)->m_items[0].name = CString(u"FL図");
        CDCRecorder rec;
        Preview(&rec);
        // The figure's frame: the log's and the FL graph's boxes together.
        QRect frame;
        for (const DCRecord& r : rec.OfKind(DCRecord::Rectangle))
            frame |= QRect(QPoint(r.rect.left, r.rect.top), QPoint(r.rect.right, r.rect.bottom));
        ASSERT_FALSE(frame.isEmpty());
        std::vector<QString> texts;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text)) {
            texts.push_back(r.text);
            if (r.text == QString::fromUtf8(c.shown)) {
                EXPECT_NEAR(((r.rect.top + r.rect.bottom) / 2.0 - frame.top()) / frame.height(), c.at, 0.01);
            }
        }
        auto has
            = [&](const char* t) { return std::find(texts.begin(), texts.end(), QString::fromUtf8(t)) != texts.end(); };
        EXPECT_TRUE(has(c.shown));
        EXPECT_FALSE(has(c.beyond));
    }
}
