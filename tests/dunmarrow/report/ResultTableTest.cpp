// The liquefaction result table: what each row says and why, the remark on
// the groundwater level, the no-judgement flag and the page rhythm of both
// sinks.
#include "ReportFixture.h"

#include "framework/MessageBox.h"

using namespace reportfixture;

namespace {

// Lays the result table out once, on construction, so that a test can read the finished pages from
// `layout`. The core is given the address of that member, so pages and block pointers are to be
// read while the object lives.
struct Paged
{
    CInsAll3 layout;
    Paged(Project& pr, bool title = true)
    {
        pr.core.SetInsAll(&layout);
        layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
        // The title takes a page of its own: with it the table starts on page 2, without it on
        // page 1, and the tests pick their page by that.
        if (title) {
            pr.core.PrintTitle(&pr.data);
            layout.SetReturn();
        }
        pr.core.PrintLiqResult(&pr.data, pr.core.GetType(), 0);
        layout.SetEnd();
        // The message is evaluated only when the check fails, so element 0 is never taken from an
        // empty list.
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    }
};

// Runs the Word section alone into a document and gives its XML.
QString WordOf(Project& pr, const QString& path, bool title = true)
{
    pr.core.m_pWord = std::make_unique<CWordServer>();
    pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqRoad.docx"), TRUE);
    if (title)
        pr.core.PrintTitleWord(&pr.data);
    pr.core.PrintLiqResultWord(&pr.data, pr.core.GetType(), 0);
    // Only one section is run here, so the closing block is inserted by hand before saving.
    pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
    EXPECT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << pr.core.m_pWord->GetLastError().ToUtf8();
    return DocumentXml(path);
}

// Number of row tables on each page of a Word document (the header table
// of each page not counted).
std::vector<int> WordRowsPerPage(const QString& xml)
{
    std::vector<int> rows;
    // A piece without tables, such as a title page, gives no entry. Each row is a table of its
    // own, so a page with 29 tables counts as 28 rows.
    for (const QString& page : xml.split(QStringLiteral("w:type=\"page\""))) {
        const int tables = int(page.count(QStringLiteral("<w:tbl>")));
        if (tables > 0)
            rows.push_back(tables - 1);
    }
    return rows;
}

TEST(ResultTable, WorkedPointOnPaperAndInWord)
{
    Project pr(0);
    pr.Choose({2});
    // The water level is 10 m, so the row at 9 m lies above it and the other four below.
    pr.AddPoint(CString(u"No.1"), 10.0, {{9, 12.5}, {11, 12}, {12, 15}, {13, 18}, {14, 20}});
    QTemporaryDir dir;
    {
        Paged run(pr);
        EXPECT_FALSE(pr.core.m_bNoJudge);
        const QString text = PdfText(run.layout, dir.filePath(QStringLiteral("r.pdf")));
        for (const char16_t* s : {u"(地点名： No.1)", u"12.5", u"・・・10m以内(液状化の判定必要）", u"する", u"しない"})
            EXPECT_TRUE(text.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString() << "\n"
                                                              << text.toStdString();
        // A plain search for 12 would already be met by 12.5; the surrounding whitespace proves
        // that a whole N is written without decimals.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)12(\\s|$)"))));
        // The first row lies above the water: no judgement, and a dash.
        const CPlacedBlock* first = nullptr;
        for (const CPlacedBlock& b : run.layout.GetPage(2)->m_blocks)
            if (b.Block().name == CString("6") && first == nullptr)
                first = &b;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->SlotText(2), CString("12.5"));
        EXPECT_EQ(first->SlotText(9), CString(u"－"));
        EXPECT_EQ(first->SlotText(10), CString(u"○"));
        EXPECT_EQ(first->SlotText(12), CString(u"－"));
    }
    // The list compares whole paragraphs, so here "12" cannot be met by "12.5".
    const QStringList word = Paragraphs(WordOf(pr, dir.filePath(QStringLiteral("r.docx"))));
    for (const char16_t* s :
        {u"(地点名： No.1)", u"12.5", u"12", u"地下水位（調査時地形）・・・10m以内(液状化の判定必要）", u"する"})
        EXPECT_TRUE(word.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString() << "\n"
                                                          << word.join(u'|').toStdString();

    // Without a groundwater level nothing is judged; the Word remark closes
    // with a half-width parenthesis.
    pr.Point().hw() = BLANK_DOUBLE;
    // The new level reaches the report only through the plan and a fresh calculation, so both are
    // repeated before printing.
    pr.Point().UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);
    const QStringList dry = Paragraphs(WordOf(pr, dir.filePath(QStringLiteral("d.docx"))));
    EXPECT_TRUE(dry.contains(QStringLiteral("地下水位（調査時地形）・・・(液状化の判定不要)")));
    EXPECT_TRUE(pr.core.m_bNoJudge);
    Paged paged(pr, false);
    // The paper remark is read from the core's print string 140, still filled after the run; it
    // closes with a full-width parenthesis.
    EXPECT_EQ(pr.core.m_PrintStr.GetAt(140), CString(u"・・・(液状化の判定不要）"));
}

TEST(ResultTable, RowTextsFollowTheNecessityCode)
{
    Project pr(0);
    pr.Choose({2});
    pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}});
    // Neither column follows from one input alone: code 13 gives block 9 or 6 depending on the
    // flag, while code 5 prints a dash although its flag is 1.
    const struct
    {
        int ness;
        int judge;
        const char16_t* text;
        const char* block;
    } cases[] = {{11, 1, u"する", "9"}, {13, 0, u"しない", "9"}, {5, 1, u"－", "6"}, {0, 1, u"する", "6"},
        {13, 1, u"する", "6"}, {9, 0, u"しない", "6"}};
    // The values are planted after the calculation made by AddPoint; calculating again here could
    // overwrite them.
    CPrmBoring& boring = pr.Point().BoringPlan();
    for (int i = 0; i < 6; ++i) {
        boring.GetAt(i)->ness = cases[i].ness;
        boring.GetAt(i)->bJudge = BYTE(cases[i].judge);
    }
    Paged run(pr, false);
    std::vector<const CPlacedBlock*> rows;
    // Both row blocks are gathered in laid order, so that index i matches case i.
    for (const CPlacedBlock& b : run.layout.GetPage(1)->m_blocks)
        if (b.Block().name == CString("6") || b.Block().name == CString("9"))
            rows.push_back(&b);
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[size_t(i)]->SlotText(12), CString(cases[i].text)) << i;
        EXPECT_EQ(rows[size_t(i)]->Block().name, CString(cases[i].block)) << i;
    }
}

TEST(ResultTable, PagesBreakAt30And45OnPaperAnd28And44InWord)
{
    Project pr(0);
    pr.Choose({2});
    // 80 rows above the depth limit and two below it.
    std::vector<Boring> rows = Rows(80, 0.2, 0.2);
    rows.push_back({40.0, 30});
    rows.push_back({45.0, 30});
    AddPoint(pr, CString("P"), 1.0, rows);
    Paged run(pr, false);
    std::vector<int> perPage;
    for (const auto& page : PageBlocks(run.layout))
        perPage.push_back(Count(page, QStringLiteral("LiqCalc.gfm:6")) + Count(page, QStringLiteral("LiqCalc.gfm:9")));
    EXPECT_EQ(perPage, std::vector<int>({30, 45, 5}));
    // Blocks 5 and 7 must occur exactly once on every page, the short last one included.
    for (const auto& page : PageBlocks(run.layout)) {
        EXPECT_EQ(Count(page, QStringLiteral("LiqCalc.gfm:5")), 1);
        EXPECT_EQ(Count(page, QStringLiteral("LiqCalc.gfm:7")), 1);
    }
    QTemporaryDir dir;
    EXPECT_EQ(
        WordRowsPerPage(WordOf(pr, dir.filePath(QStringLiteral("p.docx")), false)), std::vector<int>({28, 44, 8}));
}

} // namespace
