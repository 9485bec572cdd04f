// The sheet-pile wall report on paper and in Word: the page breaks of its
// tables, the dashes of switched-off values, the stress check's sign, the
// section of the ground-model figure and what is written without a designed
// wall.
#include "ReportFixture.h"
#include "framework/MessageBox.h"

using namespace reportfixture;

namespace {

// Prints the design report of a sheet-pile wall from soil rows, loads and result values entered by
// hand. AddSoil and AddLoads set the table lengths, and Paged and Word print the same project to
// paper and to a document. Page breaks are then compared as lists of rows per part, by RowsPerPage
// on paper and ArwTableParts in Word. The other tests change single flags or values and read the
// slot that should follow. A test that prints to paper twice uses a new layout for the second
// print, as the first still holds its blocks.
class ArwReport : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    Project pr {1};
    CPrmMeasure* wall = nullptr;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void SetUp() override
    {
        wall = &AddSelectedMeasure(pr, 4);
        wall->name = CString(u"矢板-1");
        CPrmMesArwResValue& v = wall->arwRes.values;
        v.neiModel = 0;
        v.C = 2.5;
        v.sgmA = 180.0;
        v.sgm = 120.0;
        // The moment is negative on purpose; the stress check prints its magnitude, 45.68.
        v.Mmax = -45.678;
        pr.core.m_PrintInfo.bArw = 1;
        pr.core.m_PrintInfo.bArwStress = 1;
    }

    // Each row is a layer one metre thick, with its depth counted from 1. All rows have reaction.
    void AddSoil(int count)
    {
        for (int i = 0; i < count; ++i) {
            tagMARW_SOIL& r = *wall->arwRes.soil.AddNew();
            r.z = i + 1.0;
            r.Hi = 1.0;
            // Classes run 0, 1, 2 in turn. Class 2 is printed as not liquefiable, so at least
            // three rows are needed to get one.
            r.liqClass = i % 3;
            r.reaction = 1;
            // Only the second row is marked as the support, so a single row has none.
            r.support = i == 1 ? 1 : 0;
            r.beta1 = r.beta2 = 0.25;
        }
    }
    void AddLoads(int count)
    {
        for (int i = 0; i < count; ++i)
            wall->arwRes.loads.AddNew()->z = 0.5 * i;
    }

    void Paged(CInsAll3& layout)
    {
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    }
    // Rows of one paged row block on each page that holds any.
    static std::vector<int> RowsPerPage(CInsAll3& layout, const char* row)
    {
        std::vector<int> rows;
        for (const auto& page : PageBlocks(layout)) {
            const int n = Count(page, QStringLiteral("LiqArw.gfm:") + QString::fromUtf8(row));
            if (n > 0)
                rows.push_back(n);
        }
        return rows;
    }
    QString Word(const char* name = "arw.docx")
    {
        EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(Path(name))), 1) << boxes.LastText().ToUtf8();
        return DocumentXml(Path(name));
    }
};

// The data rows of each Word table part whose head row starts with `head`.
std::vector<int> ArwTableParts(const QString& xml, const QString& head)
{
    std::vector<int> parts;
    // A dot does not match a line break by default, so this finds tables whose XML stands on one
    // line.
    static const QRegularExpression table(QStringLiteral("<w:tbl>.*?</w:tbl>"));
    static const QRegularExpression row(QStringLiteral("<w:tr>.*?</w:tr>"));
    static const QRegularExpression text(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    for (auto t = table.globalMatch(xml); t.hasNext();) {
        const QString tbl = t.next().captured(0);
        // Counting starts at -1 so that the head row brings it to 0 and only data rows are
        // counted. While it is still -1 the cell texts are joined with bars, which gives the text
        // compared with `head`.
        int rows = -1;
        QString first;
        for (auto r = row.globalMatch(tbl); r.hasNext(); ++rows) {
            const QString tr = r.next().captured(0);
            if (rows == -1)
                for (auto c = text.globalMatch(tr); c.hasNext();)
                    first += c.next().captured(1) + QLatin1Char('|');
        }
        // Each part of a broken table is a table of its own with a repeated head row, so it adds
        // its own entry: 118 rows can come back as 28, 45, 45.
        if (first.startsWith(head))
            parts.push_back(rows);
    }
    return parts;
}

} // namespace

TEST_F(ArwReport, TablesBreakWhereTheirPartsEnd)
{
    // Both counts force every table into at least two parts. The parts of a soil table add up to
    // 118 and those of a load table to 90; the load table broken at 45 and 45 also shows that an
    // exactly full part is not followed by an empty one.
    AddSoil(118);
    AddLoads(90);
    const QString xml = Word();
    const QString soilHead = QStringLiteral("NO|支持深度(上層)|地盤反力|地層|z (m)|Hi (m)|γt2 (kN/m3)|FL|FLB|Hid");
    EXPECT_EQ(ArwTableParts(xml, soilHead), (std::vector<int> {28, 45, 45}));
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|地層|z (m)|Hi (m)|FLB|dc")), (std::vector<int> {9, 45, 45, 19}));
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|地層|z (m)|Hi (m)|FL|γt2")), (std::vector<int> {15, 35, 68}));
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|地層|z (m)|P (kN/m2)")), (std::vector<int> {40, 45, 5}));
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|z (m)|地層|F(z)")), (std::vector<int> {45, 45}));
    // The subgrade-reaction list starts at the first row with reaction.
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|地層|z (m)|Hi (m)|kH|")), (std::vector<int> {15, 35, 68}));
    EXPECT_EQ(ArwTableParts(xml, QStringLiteral("NO|支持深度(上層)|地盤反力|地層|z (m)|Hi (m)|β")),
        (std::vector<int> {30, 45, 43}));

    // Paper breaks the same way; each part fits its page.
    CInsAll3 layout;
    Paged(layout);
    EXPECT_EQ(RowsPerPage(layout, "5"), (std::vector<int> {28, 45, 45}));
    EXPECT_EQ(RowsPerPage(layout, "27"), (std::vector<int> {40, 45, 5}));
    EXPECT_EQ(RowsPerPage(layout, "17"), (std::vector<int> {9, 45, 45, 19}));
}

TEST_F(ArwReport, SwitchedOffValuesShowTheirDashes)
{
    AddSoil(3);
    AddLoads(1);
    CPrmMesArw& prm = wall->arw;
    prm.qFlag = 0;
    prm.deltaFlag = 0;
    prm.lbFlag = 0;
    prm.lminFlag = 0;
    prm.g1Corroded = prm.g2Corroded = 0;
    // A value is present although its flag is off, so the dash must come from the flag and not
    // from a missing number.
    wall->arwRes.values.q = 10.0;
    wall->arwRes.values.sgm = 180.0; // at the allowed value
    CInsAll3 layout;
    Paged(layout);
    // Finds a block that must occur exactly once and gives null when there is none.
    auto one = [&](const char* block) {
        const auto blocks = BlocksOf(layout, "LiqArw.gfm", block);
        EXPECT_EQ(blocks.size(), 1u) << block;
        return blocks.empty() ? nullptr : blocks[0];
    };
    ASSERT_NE(one("2"), nullptr);
    EXPECT_EQ(one("2")->SlotText(15), CString(u"－ 　　"));
    EXPECT_EQ(one("8")->SlotText(51), CString(u"－  "));
    EXPECT_EQ(one("9")->SlotText(53), CString(u"－  "));
    EXPECT_EQ(one("9")->SlotText(54), CString(u"－  "));
    EXPECT_TRUE(BlocksOf(layout, "LiqArw.gfm", "15").empty());
    EXPECT_EQ(BlocksOf(layout, "LiqArw.gfm", "14").size(), 1u);
    EXPECT_TRUE(BlocksOf(layout, "LiqArw.gfm", "10").empty());
    EXPECT_EQ(one("11")->SlotText(67), CString(u"無視"));
    EXPECT_EQ(one("11")->SlotText(68), CString(u"無視"));
    // The limit itself still passes: 180.0 against 180.0 prints the less-or-equal sign, and 180.01
    // further down turns it over.
    EXPECT_EQ(one("41")->SlotText(194), CString(u"≦"));
    EXPECT_EQ(one("41")->SlotText(192), CString("45.68"));
    // Without the displacement check, no displacement block; Lmin off picks
    // its own embedment block and lb prints 0.
    EXPECT_TRUE(BlocksOf(layout, "LiqArw.gfm", "42").empty());
    EXPECT_EQ(one("40")->SlotText(187), CString("0"));
    // A not-liquefiable soil row dashes Hid and γt2·Hid with their own widths.
    const auto soil = BlocksOf(layout, "LiqArw.gfm", "5");
    ASSERT_EQ(soil.size(), 3u);
    EXPECT_EQ(soil[2]->SlotText(23), CString(u"非液状化層"));
    EXPECT_EQ(soil[2]->SlotText(29), CString(u"－ "));
    EXPECT_EQ(soil[2]->SlotText(30), CString(u"－  "));

    wall->arwRes.values.sgm = 180.01;
    prm.qFlag = 1;
    prm.deltaFlag = 1;
    CInsAll3 again;
    Paged(again);
    EXPECT_EQ(BlocksOf(again, "LiqArw.gfm", "41")[0]->SlotText(194), CString(u"＞"));
    EXPECT_EQ(BlocksOf(again, "LiqArw.gfm", "2")[0]->SlotText(15), CString("10.00"));
    EXPECT_EQ(BlocksOf(again, "LiqArw.gfm", "15").size(), 1u);
    EXPECT_EQ(BlocksOf(again, "LiqArw.gfm", "42").size(), 1u);
}

TEST_F(ArwReport, EmbedmentDashesAboveTheSupportAndTheNoteOfTheLowestLayer)
{
    AddSoil(4); // the support's top layer is row 2
    for (int i = 0; i < 4; ++i) {
        tagMARW_SOIL& r = *wall->arwRes.soil.GetAt(i);
        // The sums are 0.5, 1.0, 1.5 and 2.0, all below C, so the lowest layer has to be carried
        // further down and the note appears.
        r.sumBetaH = 0.5 * (i + 1); // never reaches C = 2.5
        r.betaH = 0.5;
        r.restC = 2.5 - r.sumBetaH;
        r.lri = 1.0;
    }
    CInsAll3 layout;
    Paged(layout);
    const auto rows = BlocksOf(layout, "LiqArw.gfm", "36");
    ASSERT_EQ(rows.size(), 4u);
    for (int i : {0, 1})
        EXPECT_EQ(rows[size_t(i)]->SlotText(174), CString(u"－  ")) << i;
    EXPECT_EQ(rows[1]->SlotText(177), CString(u"－     "));
    EXPECT_EQ(rows[2]->SlotText(174), CString("0.2500"));
    EXPECT_EQ(rows[2]->SlotText(177), CString("1.0000"));
    EXPECT_EQ(BlocksOf(layout, "LiqArw.gfm", "37")[0]->SlotText(181), CString(u"※ 最下層のβを以深の層にも適用した"));

    // Reaching the constant at any row leaves the note empty.
    wall->arwRes.soil.GetAt(3)->sumBetaH = 2.5;
    CInsAll3 again;
    Paged(again);
    EXPECT_EQ(BlocksOf(again, "LiqArw.gfm", "37")[0]->SlotText(181), CString());
}

TEST_F(ArwReport, WordEndsWithTheGroundModelOnALandscapePageAndTheFrameAnalysisFollows)
{
    AddSoil(2);
    pr.core.m_PrintInfo.bArwFrame = 1;
    const QString xml = Word();
    const QStringList text = Paragraphs(xml);
    EXPECT_TRUE(text.contains(QStringLiteral("鋼矢板工法の設計計算書")));
    EXPECT_TRUE(text.contains(QStringLiteral("地形モデル図 (対策工)")));
    EXPECT_TRUE(text.contains(QStringLiteral("フレーム解析")));
    // The two headings bound the stretch of XML that holds the figure. The frame analysis has to
    // come later, or the cut below would have no sensible length.
    const qsizetype model = xml.indexOf(QStringLiteral("地形モデル図 (対策工)"));
    const qsizetype frame = xml.indexOf(QStringLiteral("フレーム解析"));
    ASSERT_GT(frame, model);
    // Portrait up to the figure, the figure landscape, then portrait again.
    const QString between = xml.mid(model, frame - model);
    EXPECT_TRUE(between.contains(QStringLiteral("w:orient=\"landscape\""))) << between.left(2000).toStdString();
    const QString before = xml.left(model);
    // Word stores a section's settings at its end. The one entry before the heading therefore
    // closes the portrait part, and the landscape entry follows the figure.
    EXPECT_EQ(before.count(QStringLiteral("<w:sectPr")), 1);
    EXPECT_FALSE(before.contains(QStringLiteral("landscape")));
}

TEST_F(ArwReport, WithoutADesignedWallNothingIsWritten)
{
    // The wall's result values stay in place, so it is the type of the selected measure that leads
    // to the refusal.
    wall->type = 2; // a gravel drain is selected
    ExpectWordRefusedAndFileKept(pr, Path("old.docx"));
    EXPECT_EQ(boxes.LastText(), CString(u"出力する対策工の計算結果がありません"));
    CInsAll3 layout;
    Paged(layout);
    // On paper not even an empty page may be started.
    EXPECT_EQ(layout.GetPageCount(), 0);
}
