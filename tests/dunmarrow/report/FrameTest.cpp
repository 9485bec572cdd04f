// The report frames: the group a print run lays, the title and covers, the
// Word run with its template, messages and figures.
#include "ReportFixture.h"
#include "common/CaseFigures.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/CaseFigure.h"

#include <QFile>
#include <QImage>

using namespace reportfixture;

namespace {

// Runs a whole paged print in its constructor, so m_PrintInfo, the levels and the points must be
// set on the project first. The pages are then read from layout.
struct PrintRun
{
    CInsAll3 layout;
    explicit PrintRun(Project& pr)
    {
        // Print takes only the data, so the core has to be given the layout before the call.
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
    }
};

TEST(PagedFrame, DetailLaysTheTitleWithThePointAndJobSite)
{
    Project pr(0);
    pr.Choose({2});
    // The name holds characters that are special in XML, so a text that was escaped wrongly or
    // twice would not match below. The one boring row, at 11 m with N 12, lies below the water at
    // 10 m.
    pr.AddPoint(CString("A&B <c>"), 10.0, {{11, 12}});
    pr.core.m_PrintInfo.bJudge = 1;
    pr.core.m_PrintInfo.bKaiseki = 1; // the liquefaction report wins
    PrintRun run(pr);
    ASSERT_TRUE(run.layout.GetLayoutErrors().empty()) << run.layout.GetLayoutErrors()[0].ToUtf8();
    // The title page, then the report of the Road standard.
    ASSERT_GT(run.layout.GetPageCount(), 1);
    // GetPage counts pages from 1, m_blocks counts from 0. The title and the conditions come from
    // the same form, so the block name is needed to tell that page 2 is the conditions page.
    EXPECT_EQ(run.layout.GetPage(2)->m_blocks.at(0).form->name, CString("LiqSoil.gfm"));
    EXPECT_EQ(run.layout.GetPage(2)->m_blocks.at(0).Block().name, CString("1"));
    const CPlacedBlock& title = run.layout.GetPage(1)->m_blocks.at(0);
    EXPECT_EQ(title.form->name, CString("LiqSoil.gfm"));
    EXPECT_EQ(title.SlotText(22), CString(u"(地点名： A&B <c>)"));
    EXPECT_EQ(title.SlotText(1), CString(u"耐震検討業務"));
    EXPECT_EQ(pr.core.m_PrintStr.GetSize(), 300);

    QTemporaryDir dir;
    const QString text = PdfText(run.layout, dir.filePath(QStringLiteral("t.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("(地点名： A&B <c>)"))) << text.toStdString();
}

TEST(PagedFrame, GroupChoice)
{
    // No point selected: the title still comes, with no name and no DE run.
    Project pr(0);
    // Only the report is chosen and AddPoint is not called, so slot 22 below keeps its caption
    // around an empty name.
    pr.core.m_PrintInfo.bJudge = 1;
    {
        PrintRun run(pr);
        ASSERT_EQ(run.layout.GetPageCount(), 1);
        EXPECT_EQ(run.layout.GetPage(1)->m_blocks.at(0).SlotText(22), CString(u"(地点名： )"));
    }
    // The summary lays no title page.
    pr.core.m_PrintInfo.bJudgeList = 1;
    {
        // bJudge is still 1 from the run above, so an empty layout also shows that bJudgeList wins
        // when both are set.
        PrintRun run(pr);
        EXPECT_EQ(run.layout.GetPageCount(), 0);
    }
    // The stability cover: cover page, then the arc page with the ru method.
    pr.core.m_PrintInfo = tagPRINTINFO();
    // The fresh tagPRINTINFO above drops bJudge and bJudgeList, which would otherwise still take
    // part in the choice.
    pr.core.m_PrintInfo.bAntei[0] = 1;
    // The cover alone: the other items lay their own sections.
    for (int item = 1; item < 4; ++item)
        pr.core.m_PrintInfo.bAnteiItem[0][item] = 0;
    CCase* c = pr.core.m_CoreMeasure.m_CaseArray.AddNew();
    c->m_prmCase.caseName = CString(u"ケース1");
    c->m_prmCalc.nRuMethod = 1;
    // A new project already has an active case, so the added one must be made active by its index,
    // the last in the array, for its name and ru method to be the ones printed.
    pr.core.m_CoreMeasure.m_CaseArray.SetActiveID(pr.core.m_CoreMeasure.m_CaseArray.GetSize() - 1);
    PrintRun run(pr);
    ASSERT_TRUE(run.layout.GetLayoutErrors().empty()) << run.layout.GetLayoutErrors()[0].ToUtf8();
    const auto pages = PageBlocks(run.layout);
    // Stops here on a wrong count, since pages[0] and pages[1] are indexed next. Each entry reads
    // form:block, in the order laid.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], std::vector<QString>({QStringLiteral("LiqAnteiCover.gfm:0")}));
    EXPECT_EQ(pages[1],
        std::vector<QString>({QStringLiteral("LiqAntei0Arc.gfm:5"), QStringLiteral("LiqAntei0Arc.gfm:8"),
            QStringLiteral("LiqAntei0Arc.gfm:9")}));
    EXPECT_EQ(run.layout.GetPage(1)->m_blocks[0].SlotText(0), CString(u"(ケース名： ケース1)"));
    EXPECT_FALSE(pr.core.m_bFirstSection);
}

TEST(PagedFrame, SlotsKeepTheirTextsAcrossRunsAndFramesAreRenamedOnce)
{
    Project pr(0);
    // Set before the run: the text is still in slot 250 afterwards, so starting a layout must not
    // clear slots that the report does not write.
    pr.core.SetPrintStr(250, CString("old"));
    pr.core.m_PrintInfo.bJudge = 1;
    PrintRun run(pr);
    EXPECT_EQ(pr.core.m_PrintStr.GetAt(250), CString("old"));

    CInsAll3 layout;
    // PrintGyokan is called directly here, not through Print, so the test opens the layout itself
    // and closes it with SetEnd.
    layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
    CLayoutItem frame;
    // Kind and name are enough, as the renaming is checked by name only; the frame gets no
    // rectangle.
    frame.kind = int(FormItemKind::Frame);
    frame.name = CString(u"円弧_左");
    pr.core.SetInsAll(&layout);
    pr.core.PrintGyokan(0);
    layout.GetPage(1)->m_items.push_back(frame);
    layout.GetPage(1)->m_items.push_back(frame);
    // One call renames one frame: of the two equal frames the first becomes 円弧_左_ATR and the
    // second keeps 円弧_左. The next call asks for a name that is on no page and must change nothing.
    CCore::SetGraphNameExtent(&layout, CString(u"円弧_左"), CString(u"_ATR"));
    CCore::SetGraphNameExtent(&layout, CString(u"なし"), CString(u"_ATR"));
    EXPECT_EQ(layout.GetPage(1)->m_items[0].name, CString(u"円弧_左_ATR"));
    EXPECT_EQ(layout.GetPage(1)->m_items[1].name, CString(u"円弧_左"));
    layout.SetEnd();
}

// Gives each test its own temporary folder and its own recorder of message boxes. gtest builds the
// fixture anew for every test, so neither files nor recorded messages carry over.
class WordFrame : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(WordFrame, DetailWritesTheTitleOfTheSelectedPoint)
{
    Project pr(0);
    pr.Choose({2});
    pr.AddPoint(CString("A&B <c>"), 10.0, {{11, 12}});
    pr.core.m_PrintInfo.bJudge = 1;
    // PrintWord returns 1 when the document was written and 0 when it was not; on failure the last
    // message box tells why.
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(Path("d.docx"))), 1) << boxes.LastText().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(Path("d.docx")));
    EXPECT_TRUE(text.contains(QStringLiteral("(地点名： A&B <c>)"))) << text.join(u'\n').toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("業務名　耐震検討業務")));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(WordFrame, FailuresAreToldAndWriteNothing)
{
    // All four failing runs below are pointed at this existing file. Its content is read once at
    // the end, so a run that truncated or replaced it would be noticed whichever it was.
    QFile old(Path("old.docx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    Project pr(0);
    pr.core.m_PrintInfo.bJudge = 1;
    // Unlike the paged print, which still lays a title without a point, the Word run refuses.
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"解析地点が選択されていません"));
    EXPECT_FALSE(pr.core.m_pWord);

    // Nothing chosen, or only map sheets: said why, nothing written.
    pr.core.m_PrintInfo = tagPRINTINFO();
    // There is still no selected point, yet the message is about the empty choice.
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"Word出力する帳票が選択されていません。"));
    pr.core.m_PrintInfo.bHazard[2] = 1;
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_TRUE(boxes.LastText().Find(CString(u"ハザードマップはWord出力できません")) >= 0)
        << boxes.LastText().ToUtf8();
    pr.core.m_PrintInfo = tagPRINTINFO();

    pr.AddPoint(CString("P1"), 10.0, {{11, 12}});
    pr.core.m_PrintInfo.bJudge = 1;
    // The temporary folder holds no templates, so the run gets past the check for a point and
    // fails on the template, which the message must name.
    pr.core.m_strPrnFolder = CString(dir.path());
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path("old.docx"))), 0);
    EXPECT_TRUE(boxes.LastText().Find(CString("LiqRoad.docx")) >= 0) << boxes.LastText().ToUtf8();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// Share of pixels that are not white.
double Ink(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (image.pixel(x, y) & 0xffffff) != 0xffffff;
    // The width is made a double before the multiplication, so the product cannot overflow an int.
    // The image must have pixels, as an empty one would give 0/0.
    return double(ink) / (double(image.width()) * image.height());
}

TEST(WordFigure, FiguresGoToTheirSlotsAtTheCanvasSize)
{
    Project pr(0);
    pr.Choose({2});
    // The rows reach down to 70 m so that the deep window has something to show as well.
    pr.AddPoint(CString("P1"), 1.0, {{2, 5}, {5, 8}, {10, 12}, {50, 30}, {70, 40}});
    CDataRef* ref = pr.data.GetDataRef(0);
    // For each name, the index in m_Bitmap it is drawn into and whether it leaves more than 1%
    // ink. A figure with nothing to show still gets a white image of the full size. Names share
    // slots, FL図 and スライス図_前 both using 0, so each image is checked before the next draw.
    const struct
    {
        const char16_t* name;
        int slot;
        bool drawn;
    } cases[] = {{u"FL図", 0, true}, {u"FL図3", 2, true}, {u"一覧FL図2", 1, true}, {u"円弧_左_ATR", 2, false},
        {u"スライス図_前", 0, false}, {u"矢板設計図", 3, false}, {u"荷重分布図_荷重合計", 7, false}};
    for (const auto& c : cases) {
        pr.core.DrawGraph(ref, CString(c.name), CRect(0, 0, 300, 900));
        const QImage* image = pr.core.m_Bitmap[c.slot].Image();
        ASSERT_NE(image, nullptr) << CString(c.name).ToUtf8();
        EXPECT_EQ(image->size(), QSize(300, 900));
        EXPECT_EQ(Ink(*image) > 0.01, c.drawn) << CString(c.name).ToUtf8();
    }
    // The two windows show different depths: the deep one shows the rows
    // below 56 m, the first one only rows above 44 m.
    pr.core.DrawGraph(ref, CString(u"FL図"), CRect(0, 0, 300, 900));
    // Both windows are drawn again because the loop has since put スライス図_前 into slot 0 and 円弧_左_ATR
    // into slot 2.
    pr.core.DrawGraph(ref, CString(u"FL図3"), CRect(0, 0, 300, 900));
    EXPECT_NE(*pr.core.m_Bitmap[0].Image(), *pr.core.m_Bitmap[2].Image());

    // A name no report uses touches no slot.
    pr.core.m_Bitmap[5].DeleteObject();
    // Slot 5 was emptied just before, so an image found there could only come from this call.
    pr.core.DrawGraph(ref, CString(u"なにか"), CRect(0, 0, 10, 10));
    for (int s : {5})
        EXPECT_EQ(pr.core.m_Bitmap[s].Image(), nullptr);
}

TEST_F(WordFrame, FiguresOfAnEarlierRunNeverReachTheNextDocument)
{
    Project pr(0);
    pr.Choose({2});
    pr.AddPoint(CString("P1"), 1.0, {{2, 5}, {5, 8}});
    pr.core.m_PrintInfo.bJudge = 1;
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(Path("a.docx"))), 1);
    // The detail run rendered the FL figure and its FL list placed it.
    EXPECT_TRUE(DocumentXml(Path("a.docx")).contains(QStringLiteral("<w:drawing")));
    // The run empties its holders when it ends, although the figure was placed in the document.
    EXPECT_EQ(pr.core.m_Bitmap[0].Image(), nullptr);
    // A figure left in its holder must not reach the next document.
    pr.core.DrawGraph(pr.data.GetDataRef(0), CString(u"FL図"), CRect(0, 0, 718, 2220));
    // Without an image in the holder, the checks after the second run would pass without proving
    // anything.
    ASSERT_NE(pr.core.m_Bitmap[0].Image(), nullptr);
    pr.core.m_PrintInfo = tagPRINTINFO();
    pr.core.m_PrintInfo.bAntei[0] = 1;
    pr.core.m_PrintInfo.bAnteiItem[0][1] = 0;
    pr.core.m_PrintInfo.bAnteiItem[0][2] = 0;
    pr.core.m_CoreMeasure.m_CaseArray.AddNew();
    pr.core.m_CoreMeasure.m_CaseArray.SetActiveID(pr.core.m_CoreMeasure.m_CaseArray.GetSize() - 1);
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(Path("b.docx"))), 1) << boxes.LastText().ToUtf8();
    for (const CBitmap& b : pr.core.m_Bitmap)
        EXPECT_EQ(b.Image(), nullptr);
    EXPECT_FALSE(DocumentXml(Path("b.docx")).contains(QStringLiteral("<w:drawing")));
    const QStringList text = Paragraphs(DocumentXml(Path("b.docx")));
    // The section and its ru sentence are there, so the missing drawing is not merely the sign of
    // an empty document.
    EXPECT_TRUE(text.contains(QStringLiteral("1. 安定計算"))) << text.join(u'\n').toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("過剰間隙水圧比 ru は FL と Δu/σ'v の関係より求める。")));
}

TEST(WordFigure, TheNameSelectsTheCaseFigureInItsOwnOrder)
{
    using F = CCaseFigure;
    // The name is read by its parts: 左 gives the left side, 後 or _ATR gives after, and where they
    // are absent right and before hold, as the bare スライス図_ shows. A trailing number changes
    // nothing. FL図 and GDグラフ1 are not case figures and give None, while FL/ru図_2 is one.
    testsupport::ExpectCaseFigures(&F::FromWordName,
        {
            {u"FL図", F::None, F::kRight, F::kBefore},
            {u"GDグラフ1", F::None, F::kRight, F::kBefore},
            {u"変位図2", F::ArwDisp, F::kRight, F::kBefore},
            {u"曲げモーメント図2", F::ArwMoment, F::kRight, F::kBefore},
            {u"荷重分布図_荷重合計", F::ArwLoadSum, F::kRight, F::kBefore},
            {u"矢板設計図", F::ArwMeasure, F::kRight, F::kBefore},
            {u"スライス図_前左", F::Slice, F::kLeft, F::kBefore},
            {u"スライス図_後右", F::Slice, F::kRight, F::kAfter},
            {u"スライス図_", F::Slice, F::kRight, F::kBefore},
            {u"断面図", F::Section, F::kRight, F::kBefore},
            {u"FL/ru図_2", F::FlRu, F::kRight, F::kBefore},
            {u"RL図", F::Rl, F::kRight, F::kBefore},
            {u"円弧_左_ATR", F::Arc, F::kLeft, F::kAfter},
            {u"円弧_右", F::Arc, F::kRight, F::kBefore},
            // The layout is tested before the terrain model here.
            {u"対策工配置図地形モデル図_対策工", F::MeasureLayout, F::kRight, F::kBefore},
            {u"地形モデル図_対策工", F::TerrainMeasure, F::kRight, F::kBefore},
        });
}

TEST(WordFigure, TheActiveCaseDrawsItsSectionAndItsWallsDiagrams)
{
    Project pr(0);
    CCase* active = pr.core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    ASSERT_NE(active, nullptr);
    CDataRef* ref = pr.data.GetDataRef(0);
    // A section of two strata under a slope.
    CSpGround& ground = active->m_prmSection.danmenTikei.ground;
    for (const CDPointM& p : {CDPointM(0, 10), CDPointM(20, 10), CDPointM(40, 0), CDPointM(60, 0)})
        ground.AddNew(p);
    // The range leaves 5 m on either side of the ground, which runs from x = 0 to 60, and reaches
    // above its top at 10 and below its foot at 0.
    active->m_prmGrid.dRangeX1 = -5;
    active->m_prmGrid.dRangeX2 = 65;
    active->m_prmGrid.dRangeY1 = -15;
    active->m_prmGrid.dRangeY2 = 20;

    pr.core.DrawGraph(ref, CString(u"断面図"), CRect(0, 0, 950, 540));
    // This pointer is used again at the end of the test, so nothing in between may draw into slot
    // 0; the later figures go to slots 2 and 3.
    const QImage* section = pr.core.m_Bitmap[0].Image();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->size(), QSize(950, 540));
    EXPECT_GT(Ink(*section), 0.005);
    pr.core.DrawGraph(ref, CString(u"円弧_左"), CRect(0, 0, 950, 600));
    ASSERT_NE(pr.core.m_Bitmap[2].Image(), nullptr);
    EXPECT_GT(Ink(*pr.core.m_Bitmap[2].Image()), 0.005);
    // The screen's own view of the case is left as it was.
    EXPECT_EQ(active->m_view._dc, nullptr);

    // No countermeasure: the wall's figures stay white.
    pr.core.DrawGraph(ref, CString(u"矢板設計図"), CRect(0, 0, 1350, 900));
    // Exactly zero: not a single coloured pixel. The same call after SelectWall must leave ink, so
    // the difference comes from the wall alone.
    EXPECT_EQ(Ink(*pr.core.m_Bitmap[3].Image()), 0.0);
    testsupport::SelectWall(*active);
    pr.core.DrawGraph(ref, CString(u"矢板設計図"), CRect(0, 0, 1350, 900));
    EXPECT_GT(Ink(*pr.core.m_Bitmap[3].Image()), 0.001);
    // Saves the two figures for viewing when the variable names a folder; unset or empty, nothing
    // is written.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
        section->save(QString::fromLocal8Bit(grab) + QStringLiteral("/word-section.png"));
        pr.core.m_Bitmap[3].Image()->save(QString::fromLocal8Bit(grab) + QStringLiteral("/word-wall.png"));
    }
}

TEST(PagedFrame, TheCriticalCircleBlocksCarryTheCircleFrames)
{
    Project pr(0);
    CInsAll3 layout;
    CStringArray texts;
    // The layout is used without a core here, so the test supplies the slot texts itself, 300 as
    // the core has.
    texts.SetSize(300);
    layout.SetStart(&texts, CString(testsupport::DataDir() + QStringLiteral("/../../resources/PrnFiles")));
    const CString arc("LiqAntei0Arc.gfm");
    for (const char* block : {"0", "1", "3", "2"})
        layout.SetPage(arc, 1, CString(block));
    // Ends the first page, so the next blocks land on page 2. Blocks 1 and 2 are laid on both
    // pages, while 3 is only on the first and 4 only on the second; the frame's name must differ
    // accordingly.
    layout.SetReturn();
    for (const char* block : {"1", "4", "2"})
        layout.SetPage(arc, 1, CString(block));
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 2);
    const char16_t* names[2] = {u"円弧_左", u"円弧_右"};
    for (int page = 1; page <= 2; ++page) {
        int frames = 0;
        for (const CLayoutItem& item : layout.GetPage(page)->m_items) {
            if (item.kind != int(FormItemKind::Frame))
                continue;
            ++frames;
            EXPECT_EQ(item.name, CString(names[page - 1]));
            CRect r = item.rect;
            // A rectangle whose corners are stored the other way round would give a negative width
            // or height, so it is put in order before measuring.
            r.NormalizeRect();
            // A figure of about the page's width.
            EXPECT_GT(r.Width(), 9000);
            EXPECT_GT(r.Height(), 5000);
        }
        // The count is needed because the checks in the loop would all pass on a page without a
        // frame.
        EXPECT_EQ(frames, 1) << page;
    }
}

} // namespace
