// The analysis-conditions report through the frames: the point list and its
// page rhythm, the index list of the two- and three-level standards, and
// points without results.
#include "ReportFixture.h"

using namespace reportfixture;

namespace {

// Runs the paper report once, in its constructor, and keeps the laid-out pages for the test to
// read. The core still points at layout afterwards, so the object has to stay alive while pr may
// print; each test declares it after its Project and in the same scope.
struct Kaiseki
{
    CInsAll3 layout;
    Kaiseki(Project& pr, int pointList, int plList)
    {
        pr.core.m_PrintInfo.bKaiseki = 1;
        pr.core.m_PrintInfo.bKaisekiItem[0] = pointList;
        pr.core.m_PrintInfo.bKaisekiItem[1] = plList;
        // Print takes only the data and lays its blocks into whatever was set here, so this has to
        // come first.
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
    }
    std::vector<const CPlacedBlock*> Blocks(const char* form, const char* block) const
    {
        return BlocksOf(layout, form, block);
    }
};

// Sets the same three switches as the struct above, so the Word run does not depend on a paper run
// before it. It returns the raw XML, because callers split it at page breaks and match cell text
// by its surrounding tags. The checks are EXPECT since an ASSERT cannot be used in a function that
// returns a value.
QString KaisekiWord(Project& pr, int pointList, int plList, const QString& path)
{
    pr.core.m_PrintInfo.bKaiseki = 1;
    pr.core.m_PrintInfo.bKaisekiItem[0] = pointList;
    pr.core.m_PrintInfo.bKaisekiItem[1] = plList;
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1);
    const QString xml = DocumentXml(path);
    EXPECT_FALSE(xml.contains(QStringLiteral("{{"))) << "a placeholder was left";
    return xml;
}

// Points without results, named P1, P2, ...
void AddBarePoints(Project& pr, int count)
{
    CPrmAnalyzeArray& points = pr.core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (int i = 0; i < count; ++i) {
        CPrmAnapack* p = points.AddNew(pr.core.GetType());
        // The number is the point's position in the whole list, counted after it was added: with
        // one point already there, 40 more become P2 to P41.
        p->SetName(CString("P") + FormatInt(points.GetSize(), INT_MIN));
        // An ID of -1 prints as an empty boring cell, which the last row of the road test relies
        // on.
        p->boringID() = -1;
    }
}

} // namespace

TEST(Kaiseki, RoadPointListAndIndexListBreakAfterFortyRows)
{
    Project pr(0);
    pr.Choose({2, 3});
    CPrmAnapack& first = pr.AddPoint(CString(u"地点K"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 9}});
    first.boringID() = 7;
    // The first value is split into three cells, 351012.5 giving 35, 10 and 12.5000; the blank
    // second value leaves its three cells, slots 6 to 8, empty.
    first.BL().SetBL(351012.5, BLANK_DOUBLE);
    // Makes 41 points, one more than a page holds, so both lists spill a single row onto a second
    // page.
    AddBarePoints(pr, 40);
    Kaiseki k(pr, 1, 1);
    const auto pages = PageBlocks(k.layout);
    ASSERT_EQ(pages.size(), 4u);
    const QString f = QStringLiteral("LiqKaiseki.gfm:");
    EXPECT_EQ(Count(pages[0], f + "2"), 40);
    EXPECT_EQ(pages[1], (std::vector<QString> {QStringLiteral("Gyokan.gfm:3"), f + "1", f + "2"}));
    // Block 4 opens the index list and is not repeated on its second page, which has only the
    // spacer, the head and the row.
    EXPECT_EQ(pages[2].front(), f + "4");
    EXPECT_EQ(pages[2][1], f + "6");
    EXPECT_EQ(Count(pages[2], f + "8"), 40);
    EXPECT_EQ(pages[3], (std::vector<QString> {QStringLiteral("Gyokan.gfm:3"), f + "6", f + "8"}));

    const auto rows = k.Blocks("LiqKaiseki.gfm", "2");
    // Rows are gathered across pages, so index 40 is the lone row of the second page.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[0]->SlotText(1), CString("7"));
    EXPECT_EQ(rows[0]->SlotText(3), CString("35"));
    EXPECT_EQ(rows[0]->SlotText(4), CString("10"));
    EXPECT_EQ(rows[0]->SlotText(5), CString("12.5000"));
    for (int slot : {6, 7, 8})
        EXPECT_EQ(rows[0]->SlotText(slot), CString()) << slot;
    EXPECT_EQ(rows[40]->SlotText(0), CString("41"));
    EXPECT_EQ(rows[40]->SlotText(1), CString());

    const auto head = k.Blocks("LiqKaiseki.gfm", "6");
    ASSERT_FALSE(head.empty());
    EXPECT_EQ(head[0]->SlotText(28), CString(u"地震動レベル2(タイプⅠ)"));
    EXPECT_EQ(head[0]->SlotText(30), CString(u"地震動レベル2(タイプⅡ)"));
    const auto plRows = k.Blocks("LiqKaiseki.gfm", "8");
    // Each chosen level has its own group of cells: the index stands in slot 6 for the first and
    // slot 9 for the second, with Khg one slot before it.
    EXPECT_EQ(plRows[0]->SlotText(6), FormatDouble(first.pLiquid(2)->PL(), 3));
    EXPECT_EQ(plRows[0]->SlotText(9), FormatDouble(first.pLiquid(3)->PL(), 3));
    EXPECT_EQ(plRows[0]->SlotText(5), FormatDouble(first.Khg(2), 2));

    QTemporaryDir dir;
    const QString xml = KaisekiWord(pr, 1, 1, dir.filePath(QStringLiteral("k.docx")));
    // Three page breaks cut the text into four pieces, the same page count as on paper.
    const QStringList wordPages = xml.split(QStringLiteral("w:type=\"page\""));
    ASSERT_EQ(wordPages.size(), 4);
    EXPECT_TRUE(wordPages[0].contains(QStringLiteral(">12.5000<")));
    EXPECT_TRUE(wordPages[0].contains(QStringLiteral(">P40<")));
    EXPECT_TRUE(wordPages[1].contains(QStringLiteral(">P41<")));
    EXPECT_FALSE(wordPages[1].contains(QStringLiteral(">P40<")));
    // Word writes this level with a full-width digit, the paper head with a plain one, so the two
    // expected strings are not interchangeable.
    EXPECT_TRUE(wordPages[2].contains(QStringLiteral("地震動レベル２(タイプⅠ)")));
    EXPECT_TRUE(wordPages[3].contains(QStringLiteral(">P41<")));
}

TEST(Kaiseki, IndexListAloneStartsOnTheFirstPage)
{
    Project pr(1);
    pr.Choose({1});
    pr.AddPoint(CString(u"地点K"), 1.0, {{2, 15.0}, {3, 7.25}});
    Kaiseki k(pr, 0, 1);
    const auto pages = PageBlocks(k.layout);
    ASSERT_EQ(pages.size(), 1u);
    // With no point list before it, the index list needs neither spacer nor page break. The single
    // chosen level takes head 10 and row 12 here, where the two levels of the road test take 6 and
    // 8.
    EXPECT_EQ(pages[0],
        (std::vector<QString> {QStringLiteral("LiqKaiseki.gfm:4"), QStringLiteral("LiqKaiseki.gfm:10"),
            QStringLiteral("LiqKaiseki.gfm:12")}));
    EXPECT_EQ(k.Blocks("LiqKaiseki.gfm", "10")[0]->SlotText(28), CString(u"地震動レベル2"));
}

TEST(Kaiseki, BuildingEditionPrintsTheAccelerationPerHundred)
{
    Project pr(9);
    pr.Choose({1});
    CPrmAnapack& p = pr.AddPoint(CString(u"地点A"), 1.0, {{2, 15.0}, {3, 7.25}});
    // Pins the value the point starts with, since the printed cell expected below is 350 / 100 =
    // 3.50.
    ASSERT_EQ(p.Amax(1), 350.0);
    // A second point without an acceleration: the blank stays blank.
    pr.AddPoint(CString(u"地点B"), 1.0, {{2, 15.0}}).SetAmax(1, BLANK_DOUBLE);
    // Two points plus 38 make 40, just enough to push one row past the 39 that fit on the first
    // page.
    AddBarePoints(pr, 38);
    Kaiseki k(pr, 0, 1);
    const auto rows = k.Blocks("LiqKaiseki.gfm", "12");
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[0]->SlotText(5), CString("3.50"));
    EXPECT_EQ(rows[1]->SlotText(5), CString());
    // Points without a result show an empty index and judgement.
    EXPECT_EQ(rows[2]->SlotText(6), CString());
    EXPECT_EQ(rows[2]->SlotText(7), CString());
    // The building standards hold one row less a page: the 40th opens page 2.
    const auto pages = PageBlocks(k.layout);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Count(pages[0], QStringLiteral("LiqKaiseki.gfm:12")), 39);
    // The head is block 13 here instead of 10, while the rows stay block 12.
    EXPECT_EQ(pages[0][1], QStringLiteral("LiqKaiseki.gfm:13"));

    QTemporaryDir dir;
    const QString xml = KaisekiWord(pr, 0, 1, dir.filePath(QStringLiteral("a.docx")));
    EXPECT_TRUE(xml.contains(QStringLiteral(">3.50<")));
    EXPECT_TRUE(xml.contains(QStringLiteral("マグニチュード M = 7.50")));
}

TEST(Kaiseki, ThreeLevelsWithLevelOneAndTypeTwo)
{
    Project pr(8);
    // Cells are filled in the order of the chosen levels, not by their index: level 3 is the
    // second choice, so its values land in the second group, slots 8 and 9.
    pr.Choose({0, 3});
    CPrmAnapack& p = pr.AddPoint(CString(u"地点T"), 1.0, {{2, 15.0}, {3, 7.25}, {4, 9}});
    Kaiseki k(pr, 0, 1);
    const QString f = QStringLiteral("LiqKaiseki_H24.gfm:");
    const auto pages = PageBlocks(k.layout);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<QString> {f + "4", f + "7", f + "9"}));
    const auto head = k.Blocks("LiqKaiseki_H24.gfm", "4");
    // The expected constants are read from the standard's own table for the project's area, so the
    // test checks that slots 5 to 7 carry them in order, not particular figures.
    const tagTYPEAREAH24 area = pr.data.GetDataRef(8)->GetTypeAreaH24(pr.core.m_CoreCommon.m_PrmQuake.areaH24);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(head[0]->SlotText(5 + j), FormatDouble(area.dValue[j], 2)) << j;
    const auto header = k.Blocks("LiqKaiseki_H24.gfm", "7");
    EXPECT_EQ(header[0]->SlotText(28), CString(u"地震動レベル1"));
    EXPECT_EQ(header[0]->SlotText(29), CString(u"地震動レベル2(タイプⅡ)"));
    const auto row = k.Blocks("LiqKaiseki_H24.gfm", "9");
    EXPECT_EQ(row[0]->SlotText(6), FormatDouble(p.pLiquid(0)->PL(), 3));
    EXPECT_EQ(row[0]->SlotText(8), FormatDouble(p.Khg(3), 2));
    EXPECT_EQ(row[0]->SlotText(9), FormatDouble(p.pLiquid(3)->PL(), 3));

    QTemporaryDir dir;
    // Compares paragraph text instead of XML, because a label and its value may stand in separate
    // runs with markup between them.
    const QString text = Paragraphs(KaisekiWord(pr, 0, 1, dir.filePath(QStringLiteral("t.docx")))).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("地震動レベル1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cz = %1   CⅠz = ").arg(FormatDouble(area.dValue[0], 2).ToQString())));
}
