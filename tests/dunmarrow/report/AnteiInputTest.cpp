// The stability input report of a case: the point tables and their page
// breaks, the stratum groups, the water table opened mid-page, the load
// tables' line counts, the crack-depth line and the whole report on paper
// and in Word.
#include "ReportFixture.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "common/LeveeSection.h"
#include "report/stability/AnteiInputWriter.h"

#include <QFile>

using namespace reportfixture;

namespace {

// Shared tools for the input report tests: they fill the terrain of the fixture's case, run the
// writer or the core, and read back what was laid on layout or saved to Word.
class AnteiInput : public StabilityReportTest
{
protected:
    // Records message boxes while a test runs, so that a refused print can be checked by its text.
    CMessageBoxRecorder boxes;

    CDanmenTikei& Tikei() { return Case().m_prmSection.danmenTikei; }

    static void Points(CDPolyM& poly, int n, double y = 0)
    {
        // Point number k gets x = k - 1, so a printed x tells which point it came from; the y
        // values fall by 0.001 per point.
        for (int i = 0; i < n; ++i)
            poly.AddNew(i, y - 0.001 * i, 0);
    }
    // The blocks of one form in laid order, with the page each lies on.
    std::vector<std::pair<int, QString>> Laid(const char* form) const
    {
        std::vector<std::pair<int, QString>> out;
        // GetPage counts from 1, whereas the vector from PageBlocks starts at 0, so its entry 1 is
        // page 2.
        for (int i = 1; i <= layout.GetPageCount(); ++i)
            for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks)
                if (b.form->name == CString(form))
                    out.emplace_back(i, b.Block().name.ToQString());
        return out;
    }
    // The point numbers of the laid point-table rows, in reading order:
    // page by page, column by column.
    std::vector<int> PointNumbers() const
    {
        std::vector<int> out;
        for (int i = 1; i <= layout.GetPageCount(); ++i) {
            // Blocks are laid row by row, and one row holds a number from each column, such as 1,
            // 31 and 61. Collecting per column and joining at the end of the page restores the
            // order 1, 2, 3.
            std::vector<std::vector<int>> columns(3);
            for (const CPlacedBlock& b : layout.GetPage(i)->m_blocks) {
                if (b.form->name != CString(u"複数表.gfm"))
                    continue;
                const QString name = b.Block().name.ToQString();
                // Blocks 1, 3 and 5 are the rows; headers and closing lines carry no point
                // numbers.
                if (name != QStringLiteral("1") && name != QStringLiteral("3") && name != QStringLiteral("5"))
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const QString t = b.SlotText(c).ToQString();
                    // A column that has run out of points leaves its cell empty, and toInt would
                    // turn that into a false 0.
                    if (!t.isEmpty())
                        columns[size_t(c)].push_back(t.toInt());
                }
            }
            for (const auto& c : columns)
                out.insert(out.end(), c.begin(), c.end());
        }
        return out;
    }
    void OpenWord()
    {
        // Each call replaces the previous Word server, so a document starts from the bare
        // template.
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqAntei.docx"), TRUE);
    }
    QStringList SaveWord(const char* name)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one.
        EXPECT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
        return Paragraphs(DocumentXml(path));
    }
};

// Both ends are included; a last below first gives an empty list.
std::vector<int> AnteiRange(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

TEST_F(AnteiInput, TerrainTableColumnsAndPages)
{
    struct Case
    {
        int points;
        std::vector<std::pair<int, QString>> headers; // page, header block
        int rows;
    };
    // The first page holds three columns of 25 rows. 60 points fill 25, 25 and 10 cells, still 25
    // rows; of 100 points 75 go on page 1 and 25 into a single column on page 2, giving 25 + 25 =
    // 50 rows. No points still gives a header, but no row.
    const Case cases[] = {
        {0, {{1, QStringLiteral("0")}}, 0},
        {60, {{1, QStringLiteral("4")}}, 25},
        {75, {{1, QStringLiteral("4")}}, 25},
        {100, {{1, QStringLiteral("4")}, {2, QStringLiteral("0")}}, 50},
    };
    for (const Case& c : cases) {
        // A new layout for each case keeps the blocks of the previous case out of the counts.
        CInsAll3 fresh;
        StartStabilityLayout(pr, fresh);
        CDPolyM ground;
        Points(ground, c.points);
        CAnteiInputWriter writer(pr.core, false);
        writer.Start();
        writer.PointTable(ground, writer.Page().rowLimit);
        std::vector<std::pair<int, QString>> headers;
        int rows = 0;
        std::vector<QString> closing;
        for (int i = 1; i <= fresh.GetPageCount(); ++i) {
            for (const CPlacedBlock& b : fresh.GetPage(i)->m_blocks) {
                if (b.form->name != CString(u"複数表.gfm"))
                    continue;
                const int n = b.Block().name.ToQString().toInt();
                // In this form 0, 2 and 4 are headers, and the row block for each is the next odd
                // number; whatever is left closes the table.
                if (n == 0 || n == 2 || n == 4)
                    headers.emplace_back(i, b.Block().name.ToQString());
                else if (n == 1 || n == 3 || n == 5)
                    ++rows;
                else
                    closing.push_back(b.Block().name.ToQString());
            }
        }
        EXPECT_EQ(headers, c.headers) << c.points;
        EXPECT_EQ(rows, c.rows) << c.points;
        // Three columns close with 7 and 8 before 6; the one column with 6.
        const std::vector<QString> last = c.points == 100 || c.points == 0
            ? std::vector<QString> {QStringLiteral("6")}
            : std::vector<QString> {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("6")};
        // Only the tail is compared, since a table over two pages may close its first page too.
        // The size check must stop the test here, or the iterator below could step back before the
        // beginning.
        ASSERT_GE(closing.size(), last.size()) << c.points;
        EXPECT_EQ(std::vector<QString>(closing.end() - long(last.size()), closing.end()), last) << c.points;
        if (c.points == 60) {
            // Column three shows 51 to 60, its last 15 cells are empty.
            const auto rowsOf = BlocksOf(fresh, "複数表.gfm", "5");
            EXPECT_EQ(rowsOf[9]->SlotText(2), CString("60"));
            EXPECT_EQ(rowsOf[10]->SlotText(2), CString());
            EXPECT_EQ(rowsOf[10]->SlotText(14), CString());
            // Column two goes on after column three has ended: the eleventh row shows 25 + 11 =
            // 36.
            EXPECT_EQ(rowsOf[10]->SlotText(1), CString("36"));
            EXPECT_EQ(rowsOf[0]->SlotText(10), CString("0.000"));
        }
        if (c.points == 100) {
            // After the page turn the limit is 46 rows, so the remaining 25 points fit one column,
            // which is why page 2 carries header 0.
            EXPECT_EQ(writer.Page().rowLimit, 46);
        }
    }
    // The layouts of the loop are gone by now, so the core must be pointed back at the fixture's
    // own.
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiInput, StrataGroupsOfFourAndTheRest)
{
    // Five lines get three points and the sixth only two, so that the second group has columns of
    // unequal length.
    for (int i = 0; i < 6; ++i) {
        CDPolyM line;
        Points(line, i == 5 ? 2 : 3, -1.0 - i);
        Tikei().strata.AddNew(&line, FormatString(u"層%d", i + 1));
    }
    // This puts a line without points between 層2 and 層3. Had it taken a place in the group of
    // four, 層4 would have moved into the second group.
    Tikei().strata.InsertAtNew(2);
    CAnteiInputWriter writer(pr.core, false);
    writer.Page().lineCount = 10;
    writer.StrataTable(Case());
    std::vector<QString> headers;
    for (const auto& [page, name] : Laid("LiqAntei0Tikei.gfm"))
        if (name == QStringLiteral("12") || name == QStringLiteral("6") || name == QStringLiteral("4"))
            headers.push_back(name);
    // Block 4 is the section heading, 12 heads the four strata 層1 to 層4, and 6 heads the remaining
    // two, 層5 and 層6.
    EXPECT_EQ(headers, (std::vector<QString> {QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("6")}));
    EXPECT_EQ(writer.Page().sectionNo, 2);
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Tikei.gfm", "4")[0]->SlotText(1), CString("(2)"));
    // The group of four skips the line without points; its names head it.
    const CPlacedBlock* four = BlocksOf(layout, "LiqAntei0Tikei.gfm", "12")[0];
    EXPECT_EQ(four->SlotText(20), CString(u"層1"));
    EXPECT_EQ(four->SlotText(23), CString(u"層4"));
    // The shorter line of the second group leaves its third row empty.
    const auto rows = BlocksOf(layout, "LiqAntei0Tikei.gfm", "7");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->SlotText(0), CString("3"));
    // The third point of 層5 has x = 2, from the spacing set in Points; the slots of 層6 beside it
    // stay empty.
    EXPECT_EQ(rows[2]->SlotText(10), CString("2.000"));
    EXPECT_EQ(rows[2]->SlotText(12), CString());
    EXPECT_EQ(rows[2]->SlotText(13), CString());
    // 10 + 2 heading, + 2 + 3 rows per group.
    EXPECT_EQ(writer.Page().lineCount, 22);
}

TEST_F(AnteiInput, WaterTableAtLineFortyStartsAPage)
{
    Points(Tikei().water, 3, -1);
    CAnteiInputWriter writer(pr.core, false);
    writer.Start();
    // The count is set by hand after Start, so the page turn comes from the line number and not
    // from the length of this three-point table.
    writer.Page().lineCount = 40;
    writer.WaterTable(Case());
    ASSERT_EQ(layout.GetPageCount(), 2);
    const std::vector<QString> second = PageBlocks(layout)[1];
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0], QStringLiteral("Gyokan.gfm:0"));
    EXPECT_EQ(second[1], QStringLiteral("LiqAntei0Tikei.gfm:15"));
    EXPECT_EQ(writer.Page().sectionNo, 2);
    EXPECT_EQ(writer.Page().lineCount, 0);
}

TEST_F(AnteiInput, WaterTableMidPagePrintsEveryPointOnce)
{
    // Opened at line 10 the table has 30 rows left: three columns of 30
    // hold 90 points, the other 10 go to one column on the next page.
    Points(Tikei().water, 100, -1);
    CAnteiInputWriter writer(pr.core, false);
    writer.Page().lineCount = 10;
    writer.WaterTable(Case());
    // Comparing the whole sequence catches a point dropped, repeated or out of order at the page
    // turn, which block counts alone would miss.
    EXPECT_EQ(PointNumbers(), AnteiRange(1, 100));
    const auto headers = Laid("複数表.gfm");
    EXPECT_EQ(headers.front(), std::make_pair(1, QStringLiteral("4")));
    // Block 5 is a row of three columns and block 1 a row of one: 30 * 3 + 10 = 100 points.
    EXPECT_EQ(BlocksOf(layout, "複数表.gfm", "5").size(), 30u);
    EXPECT_EQ(BlocksOf(layout, "複数表.gfm", "1").size(), 10u);
}

TEST_F(AnteiInput, LoadTablesPassTheLineCountOn)
{
    for (int i = 0; i < 3; ++i) {
        CSpLoad* load = Tikei().loads.AddNew(FormatString(u"q%d", i + 1));
        load->dX1 = 1 + i;
        load->dX2 = 2 + i;
        load->dQ1 = 10;
        load->dQ2 = 12.5;
        // Only the middle load is left out of the slide, which is what prints "-" in the second
        // row below.
        load->bAddSlide = i != 1;
    }
    // A normal-case load is not in the table of condition 0.
    CSpLoad* normal = Tikei().loads.AddNew(CString(u"常時のみ"));
    normal->bCase[0] = 0;
    // The return value is the line count for the next table: 10 + 6 for the header + 3 rows + 1
    // for the closing line = 20. The fourth load must not add a row.
    EXPECT_EQ(pr.core.PrintLoadSub(0, 10), 20);
    const auto laid = Laid("LiqAntei0Soil.gfm");
    std::vector<QString> names;
    for (const auto& [page, name] : laid)
        names.push_back(name);
    EXPECT_EQ(names,
        (std::vector<QString> {
            QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("8")}));
    const auto rows = BlocksOf(layout, "LiqAntei0Soil.gfm", "7");
    EXPECT_EQ(rows[1]->SlotText(5), CString("-"));
    EXPECT_EQ(rows[1]->SlotText(6), CString(u"○"));
    EXPECT_EQ(rows[0]->SlotText(4), CString("12.50"));
    // At 41 the table starts on a new page after spacer 3: 5 + 6 + 3 + 1.
    EXPECT_EQ(pr.core.PrintLoadSub(0, 41), 15);
    EXPECT_EQ(PageBlocks(layout).back().at(0), QStringLiteral("Gyokan.gfm:3"));
    // No concentrated load: nothing, the count as given.
    EXPECT_EQ(pr.core.PrintLoadSub2(0, 12), 12);

    // Word with two distributed loads from 10: spacer 2, header 3, rows 2.
    Tikei().loads.RemoveAt(2);
    OpenWord();
    EXPECT_EQ(pr.core.PrintLoadSubWord(0, 10), 17);
    const QStringList text = SaveWord("loads.docx");
    EXPECT_TRUE(text.contains(QStringLiteral("q2"))) << text.join('|').toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("常時のみ")));
}

TEST_F(AnteiInput, ConcentratedLoadDirections)
{
    struct Dir
    {
        int direction;
        double angle;
        const char16_t* named;
        const char16_t* inclined;
    };
    // Directions 0 and 2 print a name and ignore the angle. Direction 3 prints the angle instead,
    // with one decimal, and a blank angle leaves both cells empty rather than printing the marker
    // value.
    const Dir dirs[]
        = {{0, 0, u"鉛直", u""}, {2, 0, u"左方向", u""}, {3, 30, u"", u"30.0°"}, {3, BLANK_DOUBLE, u"", u""}};
    for (const Dir& d : dirs) {
        CSpLoad* load = Tikei().loads.AddNew(CString(u"P"));
        // Kind 1 makes the load concentrated, which puts it in the table of PrintLoadSub2.
        load->nKind = 1;
        load->dX1 = 5;
        load->dQ1 = 100;
        load->nDirection = d.direction;
        load->dAngle = d.angle;
    }
    // The concentrated table at 12 opens with spacer 0.
    EXPECT_EQ(pr.core.PrintLoadSub2(0, 12), 12 + 6 + 4 + 1);
    EXPECT_EQ(PageBlocks(layout)[0].at(0), QStringLiteral("Gyokan.gfm:0"));
    const auto rows = BlocksOf(layout, "LiqAntei0Soil.gfm", "11");
    // The loop indexes four rows, so a different number must end the test here.
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->SlotText(2), CString(dirs[i].named)) << i;
        EXPECT_EQ(rows[i]->SlotText(3), CString(dirs[i].inclined)) << i;
    }
}

TEST_F(AnteiInput, CrackLineOfTwentyFivePoints)
{
    CPrmCalc& calc = Case().m_prmCalc;
    calc.bCrack = 1;
    // Method 0 takes the crack depth from the line, and only then is its point table printed.
    calc.nCrackMethod = 0;
    calc.nCrackLine = 1;
    Points(Tikei().crack, 25, -2);
    CAnteiInputWriter writer(pr.core, false);
    writer.Conditions(Case(), &pr.data);
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0CalcCond.gfm", "4").size(), 1u);
    EXPECT_EQ(BlocksOf(layout, "複数表.gfm", "4").size(), 1u);
    // Ten rows in three columns hold the points 1 to 10, 11 to 20 and 21 to 25.
    EXPECT_EQ(BlocksOf(layout, "複数表.gfm", "5").size(), 10u);
    EXPECT_EQ(PointNumbers(), AnteiRange(1, 25));
    // A constant depth prints Zt and no table, whatever the line holds.
    calc.nCrackMethod = 1;
    calc.dZt = 1.5;
    // A second layout keeps the blocks of the first pass out of the checks. The writer reaches its
    // layout through the core, so the same writer now lays into this one.
    CInsAll3 other;
    other.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
    pr.core.SetInsAll(&other);
    writer.Conditions(Case(), &pr.data);
    EXPECT_EQ(BlocksOf(other, "LiqAntei0CalcCond.gfm", "5").at(0)->SlotText(13), CString("1.500"));
    EXPECT_TRUE(BlocksOf(other, "複数表.gfm", "4").empty());
    // The local layout ends with this test while the core belongs to the fixture, so the core must
    // let go of it first.
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiInput, LeveeReportOnPaperAndInWord)
{
    testsupport::BuildLevee(Case().m_prmResult[0]);
    // The levee is built in a result, but the input report reads the section of the case, so it is
    // copied there.
    Case().m_prmSection.Copy(&Case().m_prmResult[0].prmSection);
    // The ampersand and angle brackets have to be escaped in the document's XML; the paragraph
    // check further down expects them back as typed.
    Case().m_prmCase.caseName = CString(u"A&B <c>");
    tagPRINTINFO& info = pr.core.m_PrintInfo;
    // Everything is reset first, so the stability input of the case is printed with just the two
    // items below switched off.
    info = tagPRINTINFO();
    info.bAntei[0] = 1;
    info.bAnteiItem[0][2] = info.bAnteiItem[0][3] = 0;
    CInsAll3 paged;
    pr.core.SetInsAll(&paged);
    pr.core.Print(&pr.data);
    // Layout errors end the test before the PDF is drawn. The message reads entry 0 only when the
    // check fails, and then there is one.
    ASSERT_TRUE(paged.GetLayoutErrors().empty()) << paged.GetLayoutErrors()[0].ToUtf8();
    const QString pdf = dir.filePath(QStringLiteral("input.pdf"));
    const QString text = PdfText(paged, pdf);
    for (const char16_t* t :
        {u"地形座標", u"(2)", u"地層境界座標", u"水位座標", u"土質定数", u"天端荷重", u"計画安全率"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    // The section figure frame is laid on the report's first page.
    EXPECT_EQ(BlocksOf(paged, "LiqAntei0Tikei.gfm", "0").size(), 1u);
    const std::vector<const CPlacedBlock*> conditions = BlocksOf(paged, "LiqAntei0CalcCond.gfm", "0");
    ASSERT_EQ(conditions.size(), 1u);
    // The standard is named with its edition, which its title shares with
    // the later road standards.
    EXPECT_EQ(conditions[0]->SlotText(12), CString(u"道路橋示方書・同解説　Ⅴ耐震設計編　平成14年"));

    const QString docx = dir.filePath(QStringLiteral("input.docx"));
    // PrintWord answers 1 on success; on failure the recorded message box text explains the cause.
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(docx)), 1) << boxes.LastText().ToUtf8();
    const QString xml = DocumentXml(docx);
    const QStringList paras = Paragraphs(xml);
    EXPECT_TRUE(paras.contains(QStringLiteral("(ケース名： A&B <c>)")));
    EXPECT_TRUE(paras.contains(QStringLiteral("(2) 地層境界座標")));
    EXPECT_TRUE(paras.contains(QStringLiteral("設計基準　道路橋示方書・同解説　Ⅴ耐震設計編　平成14年")));
    EXPECT_TRUE(paras.contains(QStringLiteral("(3) 水位座標")));
    EXPECT_TRUE(xml.contains(QStringLiteral("天端荷重")));
    EXPECT_TRUE(xml.contains(QStringLiteral("堤体")));
    // Both figures went in: the section and the method figure.
    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CString(docx), &error));
    int media = 0;
    for (const auto& [name, bytes] : package.parts)
        media += name.rfind("word/media/", 0) == 0;
    EXPECT_EQ(media, 2);
}

TEST_F(AnteiInput, NoActiveCaseLaysNothing)
{
    // With -1 no case is active. The report must then leave its page empty instead of reading a
    // case.
    pr.core.m_CoreMeasure.m_CaseArray.SetActiveID(-1);
    pr.core.PrintAntei0Tikei(&pr.data);
    EXPECT_EQ(layout.GetPage(1)->m_blocks.size(), 0u);
    tagPRINTINFO& info = pr.core.m_PrintInfo;
    info = tagPRINTINFO();
    // The stability report is requested here, so the 0 from PrintWord comes from the lack of a
    // case, as the message confirms, and not from an empty selection.
    info.bAntei[0] = 1;
    EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(dir.filePath(QStringLiteral("none.docx")))), 0);
    EXPECT_EQ(boxes.LastText(), CString(u"安定計算書を出力するケースがありません。"));
}

} // namespace
