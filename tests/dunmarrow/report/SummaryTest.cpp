// The summary of the selected point per earthquake level through the
// frames: level texts, the page rhythm of the table on paper and in Word,
// and the building standards' acceleration and blank water level.
#include "ReportFixture.h"

using namespace reportfixture;

namespace {

struct Summary
{
    CInsAll3 layout;
    explicit Summary(Project& pr)
    {
        pr.core.m_PrintInfo.bJudge = 1;
        pr.core.m_PrintInfo.bJudgeList = 1;
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
    }
    std::vector<const CPlacedBlock*> Blocks(const char* form, const char* block) const
    {
        return BlocksOf(layout, form, block);
    }
};

QString SummaryWord(Project& pr, const QString& path)
{
    pr.core.m_PrintInfo.bJudge = 1;
    pr.core.m_PrintInfo.bJudgeList = 1;
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1);
    const QString xml = DocumentXml(path);
    EXPECT_FALSE(xml.contains(QStringLiteral("{{"))) << "a placeholder was left";
    return xml;
}

// The row numbers of the table rows (first cell a whole number) of each
// Word page.
std::vector<std::vector<int>> WordRowNumbers(const QString& xml)
{
    std::vector<std::vector<int>> pages;
    static const QRegularExpression row(QStringLiteral("<w:tr>.*?</w:tr>"));
    static const QRegularExpression text(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    for (const QString& page : xml.split(QStringLiteral("w:type=\"page\""))) {
        std::vector<int> numbers;
        for (auto it = row.globalMatch(page); it.hasNext();) {
            auto t = text.globalMatch(it.next().captured(0));
            bool ok = false;
            const int n = t.hasNext() ? t.next().captured(1).toInt(&ok) : 0;
            if (ok)
                numbers.push_back(n);
        }
        pages.push_back(numbers);
    }
    return pages;
}

} // namespace

TEST(Summary, RoadTableBreaksAfterFiftyRowsThenEveryFiftyFive)
{
    Project pr(0);
    pr.Choose({2, 3});
    pr.core.m_PrintInfo.bLevel[3] = 0;
    AddPoint(pr, CString(u"地点S"), 1.0, Rows(110, 0.15, 0.15));
    ASSERT_EQ(pr.Point().BoringPlan().GetSize(), 110);
    Summary s(pr);
    // Only level 2 type I was asked for.
    const auto pages = PageBlocks(s.layout);
    ASSERT_EQ(pages.size(), 3u);
    const QString f = QStringLiteral("LiqEntire.gfm:");
    auto rows = [&](const std::vector<QString>& page) {
        return Count(page, f + QStringLiteral("12")) + Count(page, f + QStringLiteral("13"));
    };
    EXPECT_EQ(rows(pages[0]), 50);
    EXPECT_EQ(rows(pages[1]), 55);
    EXPECT_EQ(rows(pages[2]), 5);
    EXPECT_EQ(pages[0].front(), f + QStringLiteral("5"));
    EXPECT_EQ(pages[0].back(), f + QStringLiteral("15"));
    const std::vector<QString> head2(pages[1].begin(), pages[1].begin() + 4);
    EXPECT_EQ(head2, (std::vector<QString> {f + "6", QStringLiteral("Gyokan.gfm:3"), f + "11", f + "12"}));
    EXPECT_EQ(pages[1].back(), f + QStringLiteral("15"));
    // Row 51 opens the second page.
    const std::vector<CPlacedBlock>& page2 = s.layout.GetPage(2)->m_blocks;
    ASSERT_GT(page2.size(), 3u);
    EXPECT_EQ(page2[3].SlotText(51), CString("51"));
    const auto info = s.Blocks("LiqEntire.gfm", "1");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]->SlotText(14), CString(u"レベル2　(タイプⅠ)"));
    EXPECT_EQ(info[0]->SlotText(24), CString(u"レベル2(タイプⅠ)"));
    // The level line is printed once: the bracketed level is not shown beside it.
    EXPECT_EQ(info[0]->SlotText(18), CString());
    EXPECT_EQ(info[0]->SlotText(12), CString(u"地点S"));
}

TEST(Summary, BothRoadLevelsAndTheirTextsInBothSinks)
{
    Project pr(0);
    pr.Choose({2, 3});
    AddPoint(pr, CString(u"地点S"), 1.0, Rows(6, 1.0, 1.0));
    Summary s(pr);
    const auto info = s.Blocks("LiqEntire.gfm", "1");
    ASSERT_EQ(info.size(), 2u);
    // Type II starts its own page, clear of type I's FL figure.
    const auto pages = PageBlocks(s.layout);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].front(), QStringLiteral("LiqEntire.gfm:5"));
    EXPECT_EQ(info[0]->SlotText(14), CString(u"レベル2　(タイプⅠ)"));
    EXPECT_EQ(info[1]->SlotText(14), CString(u"レベル2　(タイプⅡ)"));
    EXPECT_EQ(info[1]->SlotText(26), FormatDouble(pr.Point().pLiquid(3)->PL(), 3));
    // A row with a result shows its FL; rows of one layer show the unit
    // weights on the last row only (layers end at 5 m).
    const auto ends = s.Blocks("LiqEntire.gfm", "13");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0]->SlotText(52), CString("5.000"));
    EXPECT_EQ(ends[0]->SlotText(56), CString("18.0"));
    const auto inner = s.Blocks("LiqEntire.gfm", "12");
    ASSERT_FALSE(inner.empty());
    EXPECT_EQ(inner[0]->SlotText(56), CString());
    EXPECT_EQ(inner[0]->SlotText(55), CString("5"));

    QTemporaryDir dir;
    QString pdf = PdfText(s.layout, dir.filePath(QStringLiteral("s.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("地点S")));
    const QString text = Paragraphs(SummaryWord(pr, dir.filePath(QStringLiteral("s.docx")))).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("設計地震動　レベル2　(タイプⅠ)")));
    EXPECT_TRUE(text.contains(QStringLiteral("設計地震動　レベル2　(タイプⅡ)")));
}

// Word breaks the table where the paper does, its figure beside the rows:
// 50 rows on the first page, 55 on each further one.
TEST(Summary, WordTableBreaksAsThePaperAfterFiftyRowsThenEveryFiftyFive)
{
    Project pr(0);
    pr.Choose({2});
    pr.core.m_PrintInfo.bLevel[3] = 0;
    // One layer from 5 m to 20 m holds rows 25 to 100, so that the first
    // page ends inside a layer.
    AddPoint(pr, CString(u"地点W"), 1.0, Rows(125, 0.2, 0.2));
    QTemporaryDir dir;
    const QString xml = SummaryWord(pr, dir.filePath(QStringLiteral("w.docx")));
    const auto pages = WordRowNumbers(xml);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].size(), 50u);
    EXPECT_EQ(pages[0].front(), 1);
    EXPECT_EQ(pages[0].back(), 50);
    ASSERT_EQ(pages[1].size(), 55u);
    EXPECT_EQ(pages[1].front(), 51);
    EXPECT_EQ(pages[2].size(), 20u);
    // The last row of a page closes its table, a row inside a layer does not.
    static const QRegularExpression table(QStringLiteral("<w:tbl>.*?</w:tbl>"));
    auto tableOfRow = [&](int n) {
        for (auto it = table.globalMatch(xml); it.hasNext();) {
            const QString t = it.next().captured(0);
            static const QRegularExpression first(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
            if (t.count(QStringLiteral("<w:tr>")) == 1 && first.match(t).captured(1) == QString::number(n))
                return t;
        }
        return QString();
    };
    EXPECT_TRUE(tableOfRow(50).contains(QStringLiteral("w:bottom w:val=\"single\"")));
    EXPECT_TRUE(tableOfRow(49).contains(QStringLiteral("w:bottom w:val=\"nil\"")));
    EXPECT_TRUE(tableOfRow(105).contains(QStringLiteral("w:bottom w:val=\"single\"")));
}

TEST(Summary, BuildingStandardsAccelerationAndBlankWater)
{
    struct Case
    {
        int type;
        double amax;
        const char* text;
        const char* form;
    };
    const Case cases[] = {
        {9, 250.0, "2.5", "LiqEntireArch2019.gfm"},
        {3, 250.0, "250", "LiqEntireArch.gfm"},
        // A blank acceleration stays blank rather than being divided.
        {9, BLANK_DOUBLE, "", "LiqEntireArch2019.gfm"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        Project pr(c.type);
        pr.Choose({0});
        CPrmAnapack& p = pr.AddPoint(CString(u"地点B"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 9}});
        p.SetAmax(0, c.amax);
        p.hw() = BLANK_DOUBLE;
        pr.core.m_PrintInfo.bLevel[1] = 0;
        Summary s(pr);
        const std::string what = std::to_string(c.type) + " " + c.text;
        const auto pages = PageBlocks(s.layout);
        ASSERT_FALSE(pages.empty()) << what;
        EXPECT_EQ(pages[0].front(), QString(c.form) + QStringLiteral(":5")) << what;
        const auto info = s.Blocks(c.form, "1");
        ASSERT_EQ(info.size(), 1u) << what;
        EXPECT_EQ(info[0]->SlotText(16), CString(c.text)) << what;
        EXPECT_EQ(info[0]->SlotText(14), CString(u"レベル1")) << what;
        EXPECT_EQ(info[0]->SlotText(21), CString(u"   －")) << what;
        EXPECT_EQ(info[0]->SlotText(15), CString("7.5")) << what;

        const QString text = Paragraphs(SummaryWord(pr, dir.filePath(QStringLiteral("b.docx")))).join(u'\n');
        EXPECT_TRUE(text.contains(QStringLiteral("αmax = %1　M = 7.5").arg(c.text))) << what;
        EXPECT_TRUE(text.contains(QStringLiteral("地下水位　－    m"))) << what;
    }
}
