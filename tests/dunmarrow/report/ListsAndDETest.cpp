// The FL list, the average-FL list and the DE sections: their page rhythm,
// the texts of missing values and what they leave as they found it.
#include "ReportFixture.h"

#include "liquefaction/PrmResultDE.h"
#include "model/reference/DataRef.h"

using namespace reportfixture;

namespace {

// Lays out one report as it is constructed and keeps the result for the checks. The blocks that
// Blocks() returns point into this object's layout, so they are valid only while the Laid lives;
// the tests hold it in a named variable for that reason.
struct Laid
{
    CInsAll3 layout;
    template <class F> Laid(Project& pr, F&& lay)
    {
        // The core must have the layout, and the layout its text table and form folder, before the
        // callback prints. SetEnd comes before the errors are read, and each error fails the
        // running test by itself, so the tests need no check of their own for them.
        pr.core.SetInsAll(&layout);
        layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
        lay();
        layout.SetEnd();
        for (const CString& e : layout.GetLayoutErrors())
            ADD_FAILURE() << e.ToUtf8();
    }
    // Gives one number for each page: how often the named blocks of that form occur on it, added
    // together. A page without them gives 0 and is not skipped, so comparing the whole vector also
    // fixes the number of pages.
    std::vector<int> PerPage(const QString& form, std::initializer_list<const char*> blocks) const
    {
        std::vector<int> out;
        for (const auto& page : PageBlocks(layout)) {
            int n = 0;
            for (const char* b : blocks)
                n += Count(page, form + QStringLiteral(":") + QString::fromUtf8(b));
            out.push_back(n);
        }
        return out;
    }
    // The blocks of that name in every form but the spacers.
    std::vector<const CPlacedBlock*> Blocks(const char* name) const
    {
        std::vector<const CPlacedBlock*> out;
        // Pages are numbered from 1. The result keeps page order and, within a page, the order of
        // placement, so that front() and the row indexes in the tests follow the report.
        for (int i = 1; i <= layout.GetPageCount(); ++i)
            for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
                if (b.Block().name == CString(name) && b.form->name != CString("Gyokan.gfm"))
                    out.push_back(&b);
        return out;
    }
};

// Runs Word sections into a template and gives the document's XML.
template <class F> QString WordOf(Project& pr, const char* templ, const QString& path, F&& write)
{
    // Each call starts a new server, so nothing from an earlier document remains in it. The
    // callback reaches the server through the core, which is why it is stored there before
    // anything is written.
    pr.core.m_pWord = std::make_unique<CWordServer>();
    pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(templ), TRUE);
    write();
    // The closing block goes in after the callback's sections and before saving.
    pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
    EXPECT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << pr.core.m_pWord->GetLastError().ToUtf8();
    const QString xml = DocumentXml(path);
    // Every document made here is also checked for unfilled placeholders, so a caller may ignore
    // the returned XML and still test something.
    EXPECT_FALSE(xml.contains(QStringLiteral("{{"))) << "a placeholder was left";
    return xml;
}

// The pages of a Word document, as text.
QStringList WordPages(const QString& xml)
{
    // Splitting at the break's attribute cuts through the paragraph that holds the break. Each
    // piece therefore gets a closing paragraph tag, so that its last paragraph ends too. One break
    // gives two pages; a document without breaks gives one.
    QStringList pages;
    for (const QString& page : xml.split(QStringLiteral("w:type=\"page\"")))
        pages << Paragraphs(page + QStringLiteral("</w:p>")).join(u'\n');
    return pages;
}

// Returns the number of the first page holding the text, counted from 1, or 0 when there is none.
// The search starts at page `from`, also counted from 1. It matches substrings, so "5.300" would
// also be found inside "15.300".
int PageOf(const QStringList& pages, const QString& text, int from = 1)
{
    for (int i = from - 1; i < pages.size(); ++i)
        if (pages[i].contains(text))
            return i + 1;
    return 0;
}

// A point whose surveyed ground has `layers` layers of 0.5 m, sand, judged.
CPrmAnapack& LayeredPoint(Project& pr, int layers, const std::vector<Boring>& rows, double thickness = 0.5)
{
    CPrmAnapack& p = AddPoint(pr, CString("P"), 1.0, rows);
    // The layers the point already has are replaced. Depths are the layers' lower ends, counted
    // from the top: 6 layers of 0.5 m end at 3.0 m.
    p.SoilInspect().RemoveAll();
    for (int i = 1; i <= layers; ++i) {
        tagSOIL* s = p.SoilInspect().AddNew();
        s->depth = thickness * i;
        s->gmt = 18;
        s->gmsat = 19;
        s->gmt2d = 9;
        s->soilType = 1;
        s->age = 0;
    }
    // The order matters: the layers must be complete before CalcH and UpdatePlan work on them, and
    // the liquefaction results are calculated last, from the finished ground.
    p.SoilInspect().CalcH();
    p.UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);
    return p;
}

// Needs the point and its results from LayeredPoint, and must run before a DE section is printed
// or pResDE is read.
void CalcDE(Project& pr)
{
    CPrmAnapack& p = pr.Point();
    p.RemoveCalcFlag(0, 0, 1);
    p.CalcDE(&pr.core.m_CoreCommon, &pr.data);
}

// Row n lies at 1.0 + 0.1 x (n - 1) m, so a depth found on a page tells which row stands there:
// 5.300 is row 44, 9.700 row 88 and 10.700 row 98.
TEST(FLList, PagesBreakBefore46And91AndRowsWithoutResultsAreDropped)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmAnapack& p = AddPoint(pr, CString("P"), 1.0, Rows(100, 1.0, 0.1));
    {
        Laid laid(pr, [&] { pr.core.PrintListFL(&pr.data, 1, 2); });
        // 45 + 45 + 10 makes the 100 rows, so none is lost or repeated at a break.
        EXPECT_EQ(laid.PerPage(QStringLiteral("LiqListFL.gfm"), {"5"}), (std::vector<int> {45, 45, 10}));
        // Each page carries its figure frame.
        EXPECT_EQ(laid.Blocks("1").size(), 1u);
        EXPECT_EQ(laid.Blocks("2").size(), 1u);
        EXPECT_EQ(laid.Blocks("3").size(), 1u);
        const auto rows = laid.Blocks("5");
        EXPECT_EQ(rows[0]->SlotText(0), CString("1.000"));
        EXPECT_EQ(rows[0]->SlotText(1), CString("5"));
    }
    // The second level lost its last two rows: they are dropped on paper and
    // in Word.
    p.pLiquid(1)->SetSize(98);
    // Only level 1 was shortened, and level 0 keeps its results. The shorter level decides how
    // many rows are printed: 45 + 45 + 8 = 98.
    Laid laid(pr, [&] { pr.core.PrintListFL(&pr.data, 1, 2); });
    EXPECT_EQ(laid.PerPage(QStringLiteral("LiqListFL.gfm"), {"5"}), (std::vector<int> {45, 45, 8}));
    QTemporaryDir dir;
    const QStringList pages = WordPages(WordOf(
        pr, "LiqSewer.docx", dir.filePath(QStringLiteral("l.docx")), [&] { pr.core.PrintListFLWord(&pr.data, 1, 2); }));
    // Word breaks after 44 rows where paper breaks after 45, so the 98 rows split into 44, 44 and
    // 10. Row 99, at 10.800, must be nowhere, hence page 0.
    EXPECT_EQ(PageOf(pages, QStringLiteral("10.700")), 3);
    EXPECT_EQ(PageOf(pages, QStringLiteral("10.800")), 0);
    EXPECT_EQ(PageOf(pages, QStringLiteral("5.300")), 1); // the 44th row ends page 1
    EXPECT_EQ(PageOf(pages, QStringLiteral("5.400")), 2);
    EXPECT_EQ(PageOf(pages, QStringLiteral("9.700")), 2); // the 88th ends page 2
    EXPECT_EQ(PageOf(pages, QStringLiteral("9.800")), 3);

    // Results that end at the 44th row fill the first page alone, in Word
    // as on paper: the rows after them break no page.
    p.pLiquid(1)->SetSize(44);
    Laid short44(pr, [&] { pr.core.PrintListFL(&pr.data, 1, 2); });
    // The vector has a single entry, so a second page, even one without rows, would fail here.
    EXPECT_EQ(short44.PerPage(QStringLiteral("LiqListFL.gfm"), {"5"}), (std::vector<int> {44}));
    const QStringList pages44 = WordPages(WordOf(
        pr, "LiqSewer.docx", dir.filePath(QStringLiteral("m.docx")), [&] { pr.core.PrintListFLWord(&pr.data, 1, 2); }));
    EXPECT_EQ(pages44.size(), 1);
    EXPECT_EQ(PageOf(pages44, QStringLiteral("5.300")), 1);
    EXPECT_EQ(PageOf(pages44, QStringLiteral("5.400")), 0);
}

TEST(FLList, TextsOfTheRows)
{
    Project pr(0);
    pr.Choose({3});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 7.5}, {50, 9}});
    // The results are overwritten after the calculation and just before printing, so the rows show
    // these values whatever the engine judged.
    p.pLiquid(3)->GetAt(0)->FL = BLANK_DOUBLE;
    p.pLiquid(3)->GetAt(1)->judge = 1;
    p.pLiquid(3)->GetAt(2)->judge = 0;
    Laid laid(pr, [&] { pr.core.PrintListFL(&pr.data, 0, 1); });
    const auto rows = laid.Blocks("7");
    ASSERT_EQ(rows.size(), 3u); // 50 m lies below the analysis depth
    EXPECT_EQ(rows[0]->SlotText(1), CString("15"));
    EXPECT_EQ(rows[1]->SlotText(1), CString("7.25"));
    EXPECT_EQ(rows[2]->SlotText(1), CString("7.5"));
    // The two dashes differ: a missing FL is followed by two spaces, while a judgement of 0 gives
    // the bare dash.
    EXPECT_EQ(rows[0]->SlotText(2), CString(u"－  "));
    EXPECT_EQ(rows[1]->SlotText(3), CString(u"液状化する"));
    EXPECT_EQ(rows[2]->SlotText(3), CString(u"－"));

    // The building standards' blocks, and the three-level blocks by count.
    Laid arch(pr, [&] { pr.core.PrintListFL(&pr.data, 3, 2); });
    // Only the standard passed to the printing changes here; the point and its results are still
    // those calculated for standard 0. Block 9 must be the very first one on the first page.
    EXPECT_EQ(PageBlocks(arch.layout)[0][0], QStringLiteral("LiqListFL.gfm:9"));
    Project h24(5);
    h24.Choose({0, 3});
    h24.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    Laid three(h24, [&] { h24.core.PrintListFL_Quake(&h24.data, 5); });
    // Two borings give two rows. The judgement is compared with the core's own text for it, so the
    // check holds for either outcome.
    EXPECT_EQ(three.Blocks("9").size(), 2u);
    EXPECT_EQ(three.Blocks("9")[0]->SlotText(5), h24.core.getJudgeStr(h24.Point().pLiquid(3)->GetAt(0)->judge));
}

TEST(FLList, WordFiguresAreInsertedOnlyWhenRendered)
{
    Project pr(0);
    pr.Choose({2});
    pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    QTemporaryDir dir;
    // Nothing rendered: no picture reaches the document.
    QString xml = WordOf(
        pr, "LiqRoad.docx", dir.filePath(QStringLiteral("a.docx")), [&] { pr.core.PrintListFLWord(&pr.data, 0, 0); });
    EXPECT_FALSE(xml.contains(QStringLiteral("<w:drawing")));
    xml = WordOf(pr, "LiqRoad.docx", dir.filePath(QStringLiteral("b.docx")), [&] {
        // The figure must be drawn into the core's bitmap before the list is written, as the list
        // inserts only what is already there.
        pr.core.DrawGraph(pr.data.GetDataRef(0), CString(u"FL図"), CRect(0, 0, 718, 2220));
        pr.core.PrintListFLWord(&pr.data, 0, 0);
    });
    EXPECT_EQ(xml.count(QStringLiteral("<w:drawing")), 1);
    // No picture is left in the core afterwards that a later document could pick up.
    EXPECT_EQ(pr.core.m_Bitmap[0].Image(), nullptr);
}

TEST(AverageFLList, PagesAndTheDisplaySwitchesAreAsBefore)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmAnapack& p = AddPoint(pr, CString("P"), 1.0, Rows(120, 1.0, 0.1));
    // The switches are deliberately mixed. If printing left all of them at 0 or all at 1, at least
    // one of the checks below would fail.
    p.bDispSoil() = 0;
    p.bDispN() = 0;
    p.bDispTest() = 1;
    Laid laid(pr, [&] { pr.core.PrintListAveFL(&pr.data, 1, 2); });
    // Layer rows (7) and depth rows (8) share the pages, so they are counted together. The 120
    // depths exceed 36 + 45 = 81, which makes a third page necessary and the second one full.
    const std::vector<int> rows = laid.PerPage(QStringLiteral("LiqCalcAveFL.gfm"), {"7", "8"});
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], 36);
    EXPECT_EQ(rows[1], 45);
    EXPECT_EQ(p.bDispSoil(), 0);
    EXPECT_EQ(p.bDispN(), 0);
    EXPECT_EQ(p.bDispTest(), 1);

    Project h24(7);
    h24.Choose({0, 2, 3});
    // 200 depths exceed 36 + 3 x 45 = 171, so the fourth page is full and a fifth must follow.
    AddPoint(h24, CString("P"), 1.0, Rows(200, 1.0, 0.05));
    Laid three(h24, [&] { h24.core.PrintListAveFL_Quake(&h24.data, 7); });
    const std::vector<int> r3 = three.PerPage(QStringLiteral("LiqCalcAveFL3_H24.gfm"), {"7", "8"});
    ASSERT_GE(r3.size(), 5u);
    EXPECT_EQ(r3[0], 36);
    EXPECT_EQ(r3[1], 45);
    EXPECT_EQ(r3[3], 45);
}

TEST(AverageFLList, OneRoadLevelShowsItsCoefficientAndItsAverages)
{
    Project pr(0);
    pr.Choose({3});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}, {6, 10}});
    Laid laid(pr, [&] { pr.core.PrintListAveFL(&pr.data, 0, 1); });
    const CPlacedBlock& head = *laid.Blocks("6").front();
    EXPECT_EQ(head.SlotText(27), FormatDouble(p.Khg(3), 2) + CString(" "));
    EXPECT_EQ(head.SlotText(28), CString(u"タイプⅡ"));
    // With one level chosen, the next two slots stay empty.
    EXPECT_EQ(head.SlotText(29), CString());
    EXPECT_EQ(head.SlotText(30), CString());
    const auto layers = laid.Blocks("7");
    ASSERT_FALSE(layers.empty());
    const tagSOIL& first = *p.SoilPlan().GetAt(0);
    // The average for level 3 stands at index 1 of aveFL, although the level's own results are
    // under pLiquid(3).
    EXPECT_EQ(
        layers[0]->SlotText(11), first.aveFL[1] == BLANK_DOUBLE ? CString(u"－  ") : FormatDouble(first.aveFL[1], 3));
    const auto depths = laid.Blocks("8");
    // Proves that the row at 2 m was really met; without it the loop could pass without comparing
    // any FL.
    bool sawBoring = false;
    for (const CPlacedBlock* b : depths) {
        if (b->SlotText(3) == CString("2.000")) {
            sawBoring = true;
            EXPECT_EQ(b->SlotText(6), FormatDouble(p.pLiquid(3)->GetAt(0)->FL, 3));
        }
    }
    EXPECT_TRUE(sawBoring);
}

TEST(DESection, TableSlotsLevelChoiceAndBoundaryBlanks)
{
    Project pr(0);
    pr.Choose({2, 3});
    // The 20 borings run from 1.1 to 3.0 m and end with the lowest of the 6 layers.
    LayeredPoint(pr, 6, Rows(20, 1.1, 0.1));
    CalcDE(pr);
    CPrmAnapack& p = pr.Point();
    Laid laid(pr, [&] { pr.core.PrintDE(&pr.data, 0, 2); });
    const CPlacedBlock& table = *laid.Blocks("0").front();
    CDataRef* ref = pr.data.GetDataRef(0);
    // Each of the two tables fills 12 slots in a row. The last cell, r = 1, f = 2, d = 1, gives
    // 100 + 6 + 4 + 1 = 111 in the first and 123 in the second, so the second starts right behind
    // the first.
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 3; ++f)
            for (int d = 0; d < 2; ++d) {
                EXPECT_EQ(table.SlotText(100 + 6 * r + 2 * f + d), ref->GetTypeDE(0, r, f, d).strValue);
                EXPECT_EQ(table.SlotText(112 + 6 * r + 2 * f + d), ref->GetTypeDE(1, r, f, d).strValue);
            }
    // The averaged rows: the level-2 DE is the smaller one, the first on a tie.
    const CPrmResultDE& l1 = *p.pResDE(2);
    const CPrmResultDE& l2 = *p.pResDE(3);
    std::vector<const CPlacedBlock*> ave = laid.Blocks("8");
    for (const CPlacedBlock* b : laid.Blocks("9"))
        ave.push_back(b);
    ASSERT_EQ(int(ave.size()), l1.GetSizeAveSoil());
    for (int row = 0; row < l1.GetSizeAveSoil(); ++row) {
        const tagRESULTDE& a = *l1.GetAtAveSoil(row);
        const tagRESULTDE& b = *l2.GetAtAveSoil(row);
        const CString expected = b.DE.dValue < a.DE.dValue ? b.DE.strValue : a.DE.strValue;
        // Rows are looked up by depth and value, not by position, because the 9 blocks were
        // appended behind the 8 blocks and the list is no longer in depth order.
        bool found = false;
        for (const CPlacedBlock* blk : ave)
            if (blk->SlotText(2) == FormatDouble(a.depth, 3) && blk->SlotText(11) == expected)
                found = true;
        EXPECT_TRUE(found) << row;
    }
    // By depth: boundaries show the paged blank in the value columns.
    int boundaries = 0;
    for (const CPlacedBlock* b : laid.Blocks("2")) {
        // A text in slot 1 marks a boundary row; the other rows are not checked here.
        if (!b->SlotText(1).IsEmpty()) {
            ++boundaries;
            for (int s = 4; s <= 10; ++s)
                EXPECT_EQ(b->SlotText(s), CString("-  ")) << s;
        }
    }
    // Without a boundary row the checks in the loop would never have run.
    EXPECT_GT(boundaries, 0);
}

TEST(DESection, PageRhythmOfBothTablesAndSinks)
{
    Project pr(0);
    pr.Choose({2, 3});
    LayeredPoint(pr, 79, Rows(100, 0.15, 0.1), 0.25);
    CalcDE(pr);
    const CPrmResultDE& l1 = *pr.Point().pResDE(2);
    // More rows than the 16 + 45 = 61 of the first two pages, so both must be full. The depth
    // table likewise needs more than 43 + 44 = 87 on paper and 44 + 46 = 90 in Word.
    ASSERT_GT(l1.GetSizeAveSoil(), 62);
    ASSERT_GT(l1.GetSizeAllDepth(), 91);
    Laid laid(pr, [&] { pr.core.PrintDE(&pr.data, 0, 2); });
    const std::vector<int> ave = laid.PerPage(QStringLiteral("LiqDE.gfm"), {"8", "9"});
    EXPECT_EQ(ave[0], 16);
    EXPECT_EQ(ave[1], 45);
    const std::vector<int> depth = laid.PerPage(QStringLiteral("LiqDE2.gfm"), {"2"});
    // The vector also holds pages without any depth row; they are left out so that used[0] is the
    // table's first page.
    std::vector<int> used;
    for (int n : depth)
        if (n > 0)
            used.push_back(n);
    ASSERT_GE(used.size(), 3u);
    EXPECT_EQ(used[0], 43);
    EXPECT_EQ(used[1], 44);

    // In Word the by-depth pages hold 44, then 46 rows.
    QTemporaryDir dir;
    const QString xml = WordOf(
        pr, "LiqRoad.docx", dir.filePath(QStringLiteral("de.docx")), [&] { pr.core.PrintDEWord(&pr.data, 0, 2); });
    const QStringList pages = WordPages(xml);
    const QString row44 = FormatDouble(l1.GetAtAllDepth(43)->depth, 3).ToQString();
    const QString row45 = FormatDouble(l1.GetAtAllDepth(44)->depth, 3).ToQString();
    // The search for the rows starts at the table's heading, since the same depths may already
    // appear in an earlier section.
    const int table = PageOf(pages, QStringLiteral("深度ごとの低減係数"));
    ASSERT_GT(table, 0);
    EXPECT_EQ(PageOf(pages, row44, table), table);
    EXPECT_EQ(PageOf(pages, row45, table), table + 1);
}

TEST(DESection, ThreeLevelBlocksByTheChosenLevels)
{
    struct Case
    {
        std::initializer_list<int> chosen;
        const char* form;
        const char* row;
        bool adopted;
    };
    // Block 14 is expected exactly in the cases that include both level 2 and level 3. The
    // two-level cases use the second form, those with three levels or one the first.
    const Case cases[] = {
        {{0, 2, 3}, "LiqDE_H24.gfm", "10", true},
        {{0, 3}, "LiqDE_H24_2.gfm", "1", false},
        {{2, 3}, "LiqDE_H24_2.gfm", "5", true},
        {{2}, "LiqDE_H24.gfm", "5", false},
    };
    for (const Case& c : cases) {
        // Each case builds its own project, so no chosen level or result carries over from the one
        // before.
        Project pr(8);
        pr.Choose(c.chosen);
        LayeredPoint(pr, 4, Rows(10, 0.25, 0.2));
        CalcDE(pr);
        Laid laid(pr, [&] { pr.core.PrintDE_Quake(&pr.data, 8); });
        bool sawRow = false;
        bool saw14 = false;
        for (const auto& page : PageBlocks(laid.layout)) {
            sawRow
                = sawRow || Count(page, QString::fromUtf8(c.form) + QStringLiteral(":") + QString::fromUtf8(c.row)) > 0;
            saw14 = saw14 || Count(page, QString::fromUtf8(c.form) + QStringLiteral(":14")) > 0;
        }
        EXPECT_TRUE(sawRow) << c.form << " " << c.row;
        EXPECT_EQ(saw14, c.adopted) << c.form;
        QTemporaryDir dir;
        // The XML is not needed: WordOf itself checks that the document was saved and that no
        // placeholder remained.
        WordOf(pr, "LiqRoadH29.docx", dir.filePath(QStringLiteral("q.docx")),
            [&] { pr.core.PrintDEWord_Quake(&pr.data, 8); });
    }
}

} // namespace
