// The slip-circle search range report: the kinds' values, the pass-line
// condition, lines across a page end, the not-pass layers and the filter
// block, on paper and in Word.
#include "ReportFixture.h"
#include "model/Case.h"

using namespace reportfixture;

namespace {

// Fills the arc settings of a case by hand, prints the search range from them and compares what
// comes out, with no calculation run. On paper the tests read the placed blocks and their slot
// texts from a layout; for Word they read the paragraphs of a saved file. The print strings and
// the current layout belong to the shared core, so what one print leaves there is seen by the
// next. A test that prints into a local layout hands the fixture's `layout` back to the core
// before it ends.
class AnteiRange : public StabilityReportTest
{
protected:
    // Returns the case's own settings, not a copy, so a write here changes the next print. Side 0
    // is the left one and side 1 the right.
    CArcPack& Side(int state, int side) { return *Case().m_prmArc[state].GetAreaSet(side); }
    // Appends one more polyline with the points (0, 1), (1, 2), (2, 3) and so on. Existing lines
    // stay, so two calls give the report a No.1 and a No.2.
    static void Line(CArcNotLine& set, int points)
    {
        CDPolyM* poly = set.aryLine.AddNew();
        for (int i = 0; i < points; ++i)
            poly->AddNew(i, 1.0 + i, 0);
    }
    // Prints the range section alone into a new document opened from the template. Each call
    // replaces the Word server and sets the first-section flag again, so text from an earlier call
    // cannot be counted in a later one.
    QStringList Word(int state, const char* name)
    {
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqAntei.docx"), TRUE);
        pr.core.m_bFirstSection = true;
        pr.core.PrintAnteiEnkoRangeWord(&pr.data, state);
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
        return Paragraphs(DocumentXml(path));
    }
};

// Kind 3 takes its values from setPass2 and prints them in block 4. The x of the first point lands
// in slot 4, the y of the second in slot 8 and the pitch in slot 12, each with three decimals.
TEST_F(AnteiRange, KindValuesAndTheSlotsAKindLeaves)
{
    CArcPack& left = Side(0, 0);
    left.bUseSide = 1;
    left.nChoiceKind = 3;
    left.setPass2.ptPass[0].x = 1;
    left.setPass2.ptPass[0].y = 2;
    left.setPass2.ptPass[1].x = 3;
    left.setPass2.ptPass[1].y = 4;
    left.setPass2.dRange1 = 5;
    left.setPass2.dRange2 = 6;
    left.setPass2.dRangePitch = 0.5;
    // Slots 6 and 9 get marker texts before the print. They must still be there afterwards, which
    // shows that this kind neither fills nor clears them.
    pr.core.SetPrintStr(6, CString("six"));
    pr.core.SetPrintStr(9, CString("nine"));
    pr.core.PrintAnteiEnkoRange(&pr.data, 0);
    const auto kind = BlocksOf(layout, "LiqAnteiResultList.gfm", "4");
    ASSERT_EQ(kind.size(), 1u);
    EXPECT_EQ(kind[0]->SlotText(1), CString(u"左側"));
    EXPECT_EQ(kind[0]->SlotText(4), CString("1.000"));
    EXPECT_EQ(kind[0]->SlotText(8), CString("4.000"));
    EXPECT_EQ(kind[0]->SlotText(12), CString("0.500"));
    EXPECT_EQ(pr.core.m_PrintStr.GetAt(6), CString("six"));
    EXPECT_EQ(pr.core.m_PrintStr.GetAt(9), CString("nine"));
    // Only the left side: title, kind, then the filter after the spacer.
    EXPECT_EQ(PageBlocks(layout)[0],
        (std::vector<QString> {QStringLiteral("LiqAnteiResultList.gfm:0"), QStringLiteral("LiqAnteiResultList.gfm:4"),
            QStringLiteral("Gyokan.gfm:1"), QStringLiteral("LiqAntei0ResultList.gfm:0")}));
}

TEST_F(AnteiRange, PassConditionTextsAndLabelsAcrossAPageEnd)
{
    struct Cond
    {
        int condition;
        const char16_t* title;
    };
    const Cond conds[]
        = {{1, u"通過線   (条件：全て通過したすべりのみ採用)"}, {0, u"通過線   (条件：1本でも通過したすべりを採用)"}};
    for (const Cond& c : conds) {
        CInsAll3 fresh;
        StartStabilityLayout(pr, fresh);
        CArcPack& right = Side(1, 1);
        // The case outlives the loop body and Line only appends. Without this reset the second
        // condition would print four lines and 86 rows instead of two lines and 43 rows.
        right.Init();
        right.bUseSide = 1;
        right.nChoiceKind = 0;
        right.linePass.nCondition = c.condition;
        Line(right.linePass, 3);
        Line(right.linePass, 40); // runs across the page end
        pr.core.PrintAnteiEnkoRange(&pr.data, 1);
        const auto titles = BlocksOf(fresh, "LiqAnteiResultList.gfm", "6");
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0]->SlotText(0), CString(c.title));
        // 2 + 11 + 4 lines before the rows: the page is full after 25 rows.
        const auto rows = BlocksOf(fresh, "LiqAnteiResultList.gfm", "11");
        ASSERT_EQ(rows.size(), 43u);
        EXPECT_EQ(rows[0]->SlotText(1), CString("No.1"));
        EXPECT_EQ(rows[1]->SlotText(1), CString());
        EXPECT_EQ(rows[3]->SlotText(1), CString("No.2"));
        // Rows 0 to 2 are the first line, so row 25 is point 25 - 3 + 1 = 23 of the second. Being
        // the first row of the new page it repeats the label, while row 24, the last of the old
        // page, has none.
        EXPECT_EQ(rows[25]->SlotText(1), CString("No.2"));
        EXPECT_EQ(rows[25]->SlotText(0), CString("23"));
        EXPECT_EQ(rows[24]->SlotText(1), CString());
        ASSERT_EQ(fresh.GetPageCount(), 2);
        const std::vector<QString> second = PageBlocks(fresh)[1];
        EXPECT_EQ(second.at(0), QStringLiteral("Gyokan.gfm:0"));
        EXPECT_EQ(second.at(1), QStringLiteral("LiqAnteiResultList.gfm:10"));
        // State 1 has no filter block.
        EXPECT_TRUE(BlocksOf(fresh, "LiqAntei0ResultList.gfm", "0").empty());
    }
    // The core still points at the last `fresh`, which ended with its loop round.
    pr.core.SetInsAll(&layout);
}

// One row is printed for each block of the section, and those named in the not-pass list carry a
// circle. Entries are matched by uniqueId, while the row shows the name.
TEST_F(AnteiRange, NotPassLayersMarkTheirBlocks)
{
    CSpBlockArray& blocks = Case().m_prmSection.danmenTikei.blocks;
    for (int i = 0; i < 5; ++i) {
        CSpBlock* b = blocks.AddNew();
        b->stratumProp.uniqueId = FormatString(u"ID%d", i);
        b->stratumProp.name = FormatString(u"層%d", i);
    }
    CArcPack& left = Side(0, 0);
    left.bUseSide = 1;
    left.nChoiceKind = 0;
    // ID1 and ID3 mark rows 1 and 3. The last entry matches no block, so it adds no row and the
    // table keeps its five.
    left.aryNotPassPolygon = {CString("ID1"), CString("ID3"), CString("gone")};
    pr.core.PrintAnteiEnkoRange(&pr.data, 0);
    const auto rows = BlocksOf(layout, "LiqAnteiResultList.gfm", "14");
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[size_t(i)]->SlotText(16), FormatString(u"層%d", i));
        EXPECT_EQ(rows[size_t(i)]->SlotText(17), CString(i == 1 || i == 3 ? u"○" : u"")) << i;
    }
    // Names none of which is a block: no layer table.
    left.aryNotPassPolygon = {CString("gone")};
    // A second layout, since the rows of the first print are still in `layout` and would be found
    // again.
    CInsAll3 fresh;
    fresh.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
    pr.core.SetInsAll(&fresh);
    pr.core.PrintAnteiEnkoRange(&pr.data, 0);
    EXPECT_TRUE(BlocksOf(fresh, "LiqAnteiResultList.gfm", "14").empty());
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiRange, EffectiveRangeOpensOnTheYRowWhenXIsBlank)
{
    CArcPack& left = Side(0, 0);
    left.bUseSide = 1;
    left.nChoiceKind = 0;
    left.bUseEffectX = 1;
    // X is switched on with only its first end set and gets no row of its own. Y has both ends, so
    // block 8, the row that opens the table, carries its label and its lower end.
    left.dEffectX1 = 1;
    left.bUseEffectY = 1;
    left.dEffectY1 = -5;
    left.dEffectY2 = 5;
    pr.core.PrintAnteiEnkoRange(&pr.data, 0);
    const auto rows = BlocksOf(layout, "LiqAnteiResultList.gfm", "8");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->SlotText(20), CString("Y(m)"));
    EXPECT_EQ(rows[0]->SlotText(21), CString("-5.0"));
    EXPECT_EQ(BlocksOf(layout, "LiqAnteiResultList.gfm", "7").size(), 1u);
    EXPECT_EQ(BlocksOf(layout, "LiqAnteiResultList.gfm", "9").size(), 1u);
}

TEST_F(AnteiRange, WordFilterAfterEachSideAndNothingWithoutSides)
{
    // Kind 2 reads setPass1. The same 7.25 on both sides must come out as 7.250 twice, once under
    // each side.
    for (int side = 0; side < 2; ++side) {
        Side(0, side).bUseSide = 1;
        Side(0, side).nChoiceKind = 2;
        Side(0, side).setPass1.ptPass[0].x = 7.25;
    }
    const QStringList both = Word(0, "both.docx");
    EXPECT_EQ(both.count(QStringLiteral("結果一覧の抽出条件")), 2);
    EXPECT_TRUE(both.contains(QStringLiteral("左側")));
    EXPECT_TRUE(both.contains(QStringLiteral("右側")));
    EXPECT_EQ(both.count(QStringLiteral("7.250")), 2);

    // Neither side used: paged still breaks the page and prints the filter.
    Side(0, 0).bUseSide = Side(0, 1).bUseSide = 0;
    pr.core.SetPrintStr(0, CString());
    // A page that shows something: a break on a blank one is dropped.
    layout.SetPage(CString("LiqAntei0ResultList.gfm"), 1, CString("0"));
    // Word() sets this flag to true. With it false the print begins on a new page, hence the two
    // pages expected below.
    pr.core.m_bFirstSection = false;
    pr.core.PrintAnteiEnkoRange(&pr.data, 0);
    ASSERT_EQ(layout.GetPageCount(), 2);
    EXPECT_EQ(PageBlocks(layout)[1],
        (std::vector<QString> {QStringLiteral("Gyokan.gfm:1"), QStringLiteral("LiqAntei0ResultList.gfm:0")}));
    // Word ties the filter to a printed side, so with both sides off it is absent, unlike on
    // paper.
    const QStringList none = Word(0, "none.docx");
    EXPECT_FALSE(none.contains(QStringLiteral("結果一覧の抽出条件")));
}

} // namespace
