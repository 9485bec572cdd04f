// The stability result list: rows per page in each sink, the skipped sides
// and a row without values, which ends its side and leaves the other side
// to print.
#include "ReportFixture.h"

using namespace reportfixture;

namespace {

class AnteiResultList : public StabilityReportTest
{
protected:
    // n listed circles on a side of result 0, the side searched; a blank
    // row where asked.
    void List(int side, int n, int blankAt = -1, int index = 0)
    {
        CPrmResult& r = Case().m_prmResult[index];
        r.prmCalc.pattern[0].bSide[side] = 1;
        Case().m_prmArc[index].GetAreaSet(side)->bUseSide = 1;
        CRepPointArray* centre = r.meshResult[side].AddCenter(CDPointM(30 + side, 10));
        for (int i = 0; i < n; ++i) {
            CRepPoint* p = centre->AddNew();
            p->ptCenter = CDPointM(30 + side, 10);
            p->dRadius[0] = 5 + i;
            if (i != blankAt) {
                p->dS[0][0] = 100 + i;
                p->dT[0][0] = 80;
                p->dFs[0][0] = 1.25;
            }
            r.meshResult[side].serialShow[0].Add(p);
        }
    }
    QString Word(const char* name, int index = 0)
    {
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqAntei.docx"), TRUE);
        pr.core.m_bFirstSection = true;
        pr.core.PrintAnteiResultListWord(&pr.data, index);
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
        return DocumentXml(path);
    }
};

TEST_F(AnteiResultList, RowsPerPage)
{
    struct Rows
    {
        int n;
        std::vector<int> paged;
        int wordBreaks;
    };
    const Rows cases[] = {{44, {44}, 0}, {45, {44, 1}, 0}, {46, {44, 2}, 1}, {91, {44, 45, 2}, 1}};
    for (const Rows& c : cases) {
        SCOPED_TRACE(c.n);
        Case().m_prmResult[0].meshResult[0].Init();
        List(0, c.n);
        CInsAll3 fresh;
        StartStabilityLayout(pr, fresh);
        pr.core.PrintAnteiResultList(&pr.data, 0);
        std::vector<int> rows;
        for (const auto& page : PageBlocks(fresh))
            rows.push_back(Count(page, QStringLiteral("LiqAntei0Arc2.gfm:11")));
        EXPECT_EQ(rows, c.paged);
        if (c.n == 45) {
            const std::vector<QString> second = PageBlocks(fresh)[1];
            EXPECT_EQ(second.at(0), QStringLiteral("Gyokan.gfm:3"));
            EXPECT_EQ(second.at(1), QStringLiteral("LiqAntei0Arc2.gfm:10"));
            EXPECT_EQ(Count(PageBlocks(fresh)[0], QStringLiteral("LiqAntei0Arc2.gfm:12")), 1);
        }
        // Word holds 45 rows in its first part and 46 in each later one.
        const QString xml = Word("rows.docx");
        EXPECT_EQ(xml.count(QStringLiteral("w:type=\"page\"")), c.wordBreaks);
    }
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiResultList, BlankRowEndsItsSideOnly)
{
    // The overall result, whose own rules give the paged forces 1 decimal.
    List(0, 5, 3, 1);
    List(1, 2, -1, 1);
    Case().m_prmResult[1].rounding.digitForce = 1;
    pr.core.PrintAnteiResultList(&pr.data, 1);
    // The left side's three rows with its table closed, then the right.
    const auto rows = BlocksOf(layout, "LiqAntei0Arc2.gfm", "11");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2]->SlotText(1), CString("3"));
    EXPECT_EQ(rows[2]->SlotText(122), CString("7.000"));
    EXPECT_EQ(rows[2]->SlotText(123), CString("102.0"));
    EXPECT_EQ(rows[2]->SlotText(125), CString("1.250"));
    EXPECT_EQ(rows[3]->SlotText(1), CString("1"));
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Arc2.gfm", "12").size(), 2u);
    const auto pages = PageBlocks(layout);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].at(0), QStringLiteral("Gyokan.gfm:3"));
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Arc2.gfm", "1")[1]->SlotText(0), CString(u"右側"));

    const QString xml = Word("blank.docx", 1);
    const QStringList text = Paragraphs(xml);
    EXPECT_TRUE(text.contains(QStringLiteral("右側")));
    EXPECT_EQ(text.count(QStringLiteral("102.00")), 1); // Word: result 0's 2 decimals
    EXPECT_EQ(xml.count(QStringLiteral("w:type=\"page\"")), 1);
}

TEST_F(AnteiResultList, SkippedSidesAndTheHeading)
{
    List(0, 3, 0); // the first row blank: nothing of the left side
    List(1, 2);
    Case().m_prmCalc.dPlanFs = 1.2;
    pr.core.PrintAnteiResultList(&pr.data, 0);
    EXPECT_EQ(PageBlocks(layout)[0].at(0), QStringLiteral("LiqAntei0Arc2.gfm:9"));
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Arc2.gfm", "9")[0]->SlotText(10), CString("1.200"));
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Arc2.gfm", "11").size(), 2u);
    // A side whose search range is not used is skipped with its results.
    Case().m_prmArc[0].GetAreaSet(1)->bUseSide = 0;
    CInsAll3 fresh;
    StartStabilityLayout(pr, fresh);
    pr.core.PrintAnteiResultList(&pr.data, 0);
    EXPECT_TRUE(BlocksOf(fresh, "LiqAntei0Arc2.gfm", "11").empty());
    pr.core.SetInsAll(&layout);
}

} // namespace
