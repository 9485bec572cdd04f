// The sand-compaction-pile report on paper and in Word, for a pile designed
// on a judged point by its own calculation: the conditions, the ratio and
// pitch, the ratio rows of the design method, the improved-soil rows and
// what is written without a designed pile.
#include "ReportFixture.h"
#include "framework/MessageBox.h"
#include "model/AppMessage.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace reportfixture;

namespace {

// A number written with three decimals.
bool ThreeDecimals(const CString& text)
{
    return QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{3}$")).match(text.ToQString()).hasMatch();
}

// The fixture under a design standard: the sewer standard, or a building
// standard, which averages no resistance ratio over a layer.
template <int Type> class ScpReportUnder : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CMessageBoxRecorder boxes;
    Project pr {Type};
    CPrmMeasure* pile = nullptr;

    void SetUp() override
    {
        // Loose sand under a strong level-1 motion: liquefiable throughout.
        std::vector<Boring> loose;
        for (int i = 0; i < 36; ++i)
            loose.push_back({1.0 + 0.25 * i, 3.0});
        CPrmAnapack& point = AddPoint(pr, CString("P1"), 1.0, loose);
        point.SetAmax(0, 400.0);
        pr.core.CalcLiquidAll(&pr.data, true, false);
        pile = &AddSelectedMeasure(pr, 1);
        pile->name = CString(u"SCP-1");
        CPrmMesScp& scp = pile->scp;
        scp.anaID = point.AnaID();
        scp.depthType = 0;
        scp.depthUp = 2.0;
        scp.depthDw = 9.0;
        scp.ds = 700.0;
        scp.haichi = 0;
        scp.design = 0;
        scp.bDasetuByChikan = 1;
        scp.bChikanByTarget = 1;
        scp.targetFL = 1.0;
        scp.roundX1 = 0.1;
        scp.faiFormula = 1;
        pr.core.m_PrintInfo = tagPRINTINFO();
        pr.core.m_PrintInfo.bSCP = 1;
    }
    void Design()
    {
        ASSERT_TRUE(
            pile->CalcMeasure(0, &pr.core.m_CoreLiquid.m_PrmAnalyzeArray, &pr.core.m_CoreCommon, &pr.data, nullptr));
        ASSERT_FALSE(pile->IsCalcClear());
    }
    // The report written to Word, as paragraphs.
    QStringList Word()
    {
        const QString path = dir.filePath(QStringLiteral("scp.docx"));
        EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1) << boxes.LastText().ToUtf8();
        return Paragraphs(DocumentXml(path));
    }
    // Layer rows, each with its FL and N1 to three decimals.
    static void ExpectLayerRows(const std::vector<const CPlacedBlock*>& rows)
    {
        ASSERT_FALSE(rows.empty());
        for (const CPlacedBlock* row : rows) {
            EXPECT_TRUE(ThreeDecimals(row->SlotText(52))) << "FL " << row->SlotText(52).ToUtf8();
            EXPECT_TRUE(ThreeDecimals(row->SlotText(55))) << "N1 " << row->SlotText(55).ToUtf8();
        }
    }
    // The one block of the report's form of that name (null, failing, when
    // there is none or more).
    static const CPlacedBlock* Single(const CInsAll3& layout, const char* name)
    {
        const auto blocks = BlocksOf(layout, "LiqSCP.gfm", name);
        EXPECT_EQ(blocks.size(), 1u) << name;
        return blocks.size() == 1 ? blocks[0] : nullptr;
    }
    void Paged(CInsAll3& layout)
    {
        pr.core.SetInsAll(&layout);
        pr.core.Print(&pr.data);
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    }
};

using ScpReport = ScpReportUnder<1>;
using ScpReportBuilding = ScpReportUnder<3>;
using ScpReportRoad2002 = ScpReportUnder<0>;

} // namespace

TEST_F(ScpReport, ConditionsRatioAndPitchOfTheDesignedPile)
{
    struct Case
    {
        int flEqual;
        int design;
        const char16_t* target;
        const char* ratioHead;
        const char* ratioRow;
    };
    for (const Case& c : {Case {0, 0, u"FL＞1.000", "3", "6"}, Case {1, 1, u"FL≧1.000", "4", "7"}}) {
        pile->scp.bFlEqual = c.flEqual;
        pile->scp.design = c.design;
        Design();
        CInsAll3 layout;
        Paged(layout);
        const auto title = BlocksOf(layout, "LiqSCP.gfm", "0");
        const auto conditions = BlocksOf(layout, "LiqSCP.gfm", "1");
        const auto more = BlocksOf(layout, "LiqSCP.gfm", "15");
        const auto ratio = BlocksOf(layout, "LiqSCP.gfm", "2");
        ASSERT_EQ(title.size(), 1u);
        ASSERT_EQ(conditions.size(), 1u);
        ASSERT_EQ(more.size(), 1u);
        ASSERT_EQ(ratio.size(), 1u);
        EXPECT_EQ(title[0]->SlotText(0), CString(u"SCP-1"));
        EXPECT_EQ(title[0]->SlotText(1), CString("P1"));
        EXPECT_EQ(conditions[0]->SlotText(10), CString("700"));
        EXPECT_EQ(conditions[0]->SlotText(11), CString(c.design == 0 ? u"C法" : u"D法"));
        EXPECT_EQ(conditions[0]->SlotText(12), CString(u"正方形配置"));
        EXPECT_EQ(more[0]->SlotText(14), CString(c.target));
        EXPECT_EQ(more[0]->SlotText(15), CString("0.100"));
        EXPECT_EQ(more[0]->SlotText(16), CString(u"Φ＝√(20×N)＋15"));
        // As = π × 0.35² = 0.38485 m2.
        EXPECT_EQ(ratio[0]->SlotText(20), CString("0.3848"));
        EXPECT_EQ(ratio[0]->SlotText(22), CString(u"x1 = √(As/as) ="));
        // x1 = √(As/as), then cut down to the 0.1 step.
        const double as = ratio[0]->SlotText(21).ToQString().toDouble();
        ASSERT_GT(as, 0.0);
        const double x1 = ratio[0]->SlotText(23).ToQString().toDouble();
        EXPECT_NEAR(x1, std::sqrt(0.3848 / as), 0.002);
        EXPECT_EQ(ratio[0]->SlotText(24), FormatDouble(std::floor(x1 * 10.0 + 1e-9) / 10.0, 3));
        // The ratio table of the method, and the improved-soil rows.
        EXPECT_EQ(BlocksOf(layout, "LiqSCP.gfm", c.ratioHead).size(), 1u);
        EXPECT_FALSE(BlocksOf(layout, "LiqSCP.gfm", c.ratioRow).empty());
        EXPECT_FALSE(BlocksOf(layout, "LiqSCP.gfm", "10").empty());
    }
}

TEST_F(ScpReport, WordWritesTheSameValues)
{
    pile->name = CString(u"A&B <c>");
    Design();
    const QString path = dir.filePath(QStringLiteral("scp.docx"));
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1) << boxes.LastText().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(path));
    const QString all = text.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("サンドコンパクションパイル工法の設計計算書"))) << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("改良仕様 : A&B <c>"))) << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("砂杭の断面積 As = 0.3848 m2"))) << all.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("目標とする安全率 : FL＞1.000")));
    EXPECT_TRUE(all.contains(QStringLiteral("打設間隔 x1 = √(As/as) = ")));
    EXPECT_TRUE(text.contains(QStringLiteral("設計法 : C法")));
}

// The ratio recomputed from the rounded pitch is written with the formula
// of the pile's layout, on paper and in Word: As/x1² for the square,
// 2/√3·As/x1² for the triangle, As/(x1·x2) for the diamond.
TEST_F(ScpReport, TheRecomputedRatioIsWrittenWithTheLayoutsFormula)
{
    const double x2 = 1.5;
    struct Layout
    {
        int haichi;
        const char16_t* formula;
        std::function<double(double as, double x1)> ratio;
    };
    const Layout layouts[] = {
        {0, u"as = As/x1² =", [](double a, double x1) { return a / (x1 * x1); }},
        {1, u"as = 2/√3×As/x1² =", [](double a, double x1) { return 2.0 / std::sqrt(3.0) * a / (x1 * x1); }},
        {2, u"as = As/(x1×x2) =", [&](double a, double x1) { return a / (x1 * x2); }},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.haichi);
        pile->scp.haichi = l.haichi;
        pile->scp.x2 = x2;
        Design();
        CInsAll3 layout;
        Paged(layout);
        const auto ratio = BlocksOf(layout, "LiqSCP.gfm", "2");
        ASSERT_EQ(ratio.size(), 1u);
        EXPECT_EQ(ratio[0]->SlotText(26), CString(l.formula));
        const CString recomputed = ratio[0]->SlotText(25);
        const double x1 = ratio[0]->SlotText(24).ToQString().toDouble();
        ASSERT_GT(x1, 0.0);
        EXPECT_NEAR(recomputed.ToQString().toDouble(), l.ratio(0.3848, x1), 0.0011);
        const QString path = dir.filePath(QStringLiteral("layout%1.docx").arg(l.haichi));
        ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1) << boxes.LastText().ToUtf8();
        const QStringList text = Paragraphs(DocumentXml(path));
        const QString line = QStringLiteral("置換率 (再計算) ") + CString(l.formula).ToQString() + QLatin1Char(' ')
            + recomputed.ToQString();
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.join(u'\n').toStdString();
    }
}

TEST_F(ScpReport, WithoutADesignedPileNothingIsWritten)
{
    // Not designed: the result is empty.
    ExpectWordRefusedAndFileKept(pr, dir.filePath(QStringLiteral("old.docx")));
    EXPECT_EQ(boxes.LastText(), CString(u"出力する対策工の計算結果がありません"));
    CInsAll3 layout;
    Paged(layout);
    EXPECT_EQ(layout.GetPageCount(), 0);
}

// A pile whose point was deleted in the point list lost its design at the
// list's close: its report prints nothing, as for a pile never designed.
TEST_F(ScpReport, APileWhosePointWasDeletedPrintsNothing)
{
    Design();
    CPrmAnalyzeArray none;
    pr.core.m_CoreMeasure.m_CaseArray.RecalcParameters(
        WM_CLOSE_POINT_PLACE, &none, &pr.core.m_CoreCommon, &pr.data, nullptr);
    EXPECT_TRUE(pile->IsCalcClear());
    ExpectWordRefusedAndFileKept(pr, dir.filePath(QStringLiteral("old.docx")));
    CInsAll3 layout;
    Paged(layout);
    EXPECT_EQ(layout.GetPageCount(), 0);
}

// The improved-soil rows list each layer's average resistance ratio, and
// its average N1 and N with the three decimals of the result dialog's grid.
TEST_F(ScpReport, TheLayerRowsHoldTheResistanceRatioAndTheGridsAverageN)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    ASSERT_EQ(BlocksOf(layout, "LiqSCP.gfm", "9").size(), 1u);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "10");
    ASSERT_FALSE(rows.empty());
    for (const CPlacedBlock* row : rows) {
        SCOPED_TRACE(row->SlotText(50).ToUtf8());
        EXPECT_TRUE(ThreeDecimals(row->SlotText(54))) << row->SlotText(54).ToUtf8();
        EXPECT_TRUE(ThreeDecimals(row->SlotText(55))) << row->SlotText(55).ToUtf8();
        EXPECT_TRUE(ThreeDecimals(row->SlotText(56))) << row->SlotText(56).ToUtf8();
    }
    const QString path = dir.filePath(QStringLiteral("scp.docx"));
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1) << boxes.LastText().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(path));
    const qsizetype head = text.indexOf(QStringLiteral("平均抵抗比"));
    ASSERT_GE(head, 0) << text.join(u'\n').toStdString();
    // The first row follows the head's eight cells: the layer, then its values.
    ASSERT_GT(text.size(), head + 8);
    EXPECT_EQ(text[head + 4], QStringLiteral("1層"));
    EXPECT_EQ(text[head + 8].toStdString(), rows[0]->SlotText(54).ToUtf8());
}

// Under a building standard the layer table has no resistance-ratio
// column, on paper and in Word, rather than one left empty.
TEST_F(ScpReportBuilding, TheLayerTableHasNoEmptyResistanceColumn)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    EXPECT_TRUE(BlocksOf(layout, "LiqSCP.gfm", "9").empty());
    EXPECT_TRUE(BlocksOf(layout, "LiqSCP.gfm", "10").empty());
    ASSERT_EQ(BlocksOf(layout, "LiqSCP.gfm", "11").size(), 1u);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "12");
    ASSERT_NO_FATAL_FAILURE(ExpectLayerRows(rows));
    const QStringList text = Word();
    EXPECT_FALSE(text.contains(QStringLiteral("平均抵抗比")));
    const qsizetype head = text.indexOf(QStringLiteral("φ (°)"));
    ASSERT_GE(head, 0) << text.join(u'\n').toStdString();
    ASSERT_GT(text.size(), head + 5);
    EXPECT_EQ(text[head - 6], QStringLiteral("NO"));
    EXPECT_EQ(text[head + 1], QStringLiteral("1層"));
    EXPECT_EQ(text[head + 5].toStdString(), rows[0]->SlotText(55).ToUtf8()) << "N1 after ru";
}

// The road standard of 2002 judges level 2 only: the pile is designed on
// level 2 type I and both tables carry its rows, on paper and in Word.
TEST_F(ScpReportRoad2002, BothTablesHoldTheRowsOfTheFirstMotion)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    // VELKO_GRAB_DIR=<folder> keeps the pages to look at.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        PdfText(layout, QString::fromLocal8Bit(grab) + QStringLiteral("/scp-road2002.pdf"));
    const auto ratio = BlocksOf(layout, "LiqSCP.gfm", "2");
    ASSERT_EQ(ratio.size(), 1u);
    const double as = ratio[0]->SlotText(21).ToQString().toDouble();
    ASSERT_GT(as, 0.0) << ratio[0]->SlotText(21).ToUtf8();
    EXPECT_NEAR(ratio[0]->SlotText(23).ToQString().toDouble(), std::sqrt(0.3848 / as), 0.002);
    const auto ratioRows = BlocksOf(layout, "LiqSCP.gfm", "6");
    ASSERT_FALSE(ratioRows.empty());
    // The rows of the range (2 to 9 m) hold a ratio.
    int withRatio = 0;
    for (const CPlacedBlock* row : ratioRows)
        withRatio += ThreeDecimals(row->SlotText(41)) ? 1 : 0;
    EXPECT_GE(withRatio, 20);
    const auto soilRows = BlocksOf(layout, "LiqSCP.gfm", "10");
    ASSERT_NO_FATAL_FAILURE(ExpectLayerRows(soilRows));
    const QStringList text = Word();
    const qsizetype head = text.indexOf(QStringLiteral("平均抵抗比"));
    ASSERT_GE(head, 0) << text.join(u'\n').toStdString();
    ASSERT_GT(text.size(), head + 8);
    EXPECT_EQ(text[head + 4], QStringLiteral("1層"));
    EXPECT_EQ(text[head + 6].toStdString(), soilRows[0]->SlotText(52).ToUtf8());
}

// The ratio rows are those of the adopted ratio, the N each depth is
// improved to, as the result dialog lists them: by method C each row's own
// values give back the adopted ratio, as = (e0 - e1) / (1 + e0) with
// e = emax - Dr/100·(emax - emin), Dr(N) = 21·√(N/(σ'v/98 + 0.7)) and
// N1' = N0 + (N - N0)/β, with N the improved N. The FL search's rows needed less at all but the
// deepest depths (0.056 at 2.25 m against the adopted 0.119).
TEST_F(ScpReport, TheRatioRowsAreThoseOfTheAdoptedRatio)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    const CPlacedBlock* ratio = Single(layout, "2");
    ASSERT_NE(ratio, nullptr);
    const double adopted = ratio->SlotText(25).ToQString().toDouble();
    ASSERT_GT(adopted, 0.1);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "6");
    ASSERT_FALSE(rows.empty());
    auto number = [](const CPlacedBlock* row, int slot) { return row->SlotText(slot).ToQString().toDouble(); };
    int improved = 0;
    for (const CPlacedBlock* row : rows) {
        const double depth = number(row, 31);
        if (!(depth > 2.0 + 1e-9 && depth < 9.0 + 1e-9))
            continue;
        SCOPED_TRACE(row->SlotText(31).ToUtf8());
        ++improved;
        const double N0 = number(row, 32), N = number(row, 44), sv = number(row, 34);
        const double emax = number(row, 35), emin = number(row, 36), beta = number(row, 42);
        const auto Dr = [&](double n) { return 21.0 * std::sqrt(n / (sv / 98.0 + 0.7)); };
        const auto e = [&](double dr) { return emax - dr / 100.0 * (emax - emin); };
        const double e0 = e(Dr(N0));
        const double e1 = e(Dr(N0 + (N - N0) / beta));
        EXPECT_NEAR((e0 - e1) / (1 + e0), adopted, 0.003) << "N " << N;
        EXPECT_NEAR(number(row, 41), adopted, 0.003);
    }
    EXPECT_EQ(improved, 28) << "the rows from 2.25 to 9 m";
}

// Each depth of the improvement shows the N the FL search asks for (目標N)
// with the ratio it needs, and the N it is improved to with the ratio it
// reaches; the required ratio of the design is the largest needed one. A
// depth above or below the improvement gives its depth only, as the result
// dialog does. On paper and in Word.
TEST_F(ScpReport, EachDepthShowsItsTargetAndItsImprovement)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    const CPlacedBlock* ratio = Single(layout, "2");
    ASSERT_NE(ratio, nullptr);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "6");
    ASSERT_EQ(rows.size(), 36u);
    const CPrmMesScpRes& res = pile->scpRes;
    double largest = 0.0;
    int outside = 0;
    bool raisedFurther = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CPlacedBlock* row = rows[i];
        const double depth = row->SlotText(31).ToQString().toDouble();
        SCOPED_TRACE(row->SlotText(31).ToUtf8());
        EXPECT_DOUBLE_EQ(depth, 1.0 + 0.25 * double(i));
        if (!(depth > 2.0 + 1e-9 && depth < 9.0 + 1e-9)) {
            ++outside;
            for (int slot : {32, 33, 44, 34, 39, 41, 42, 45})
                EXPECT_TRUE(row->SlotText(slot).IsEmpty()) << slot;
            continue;
        }
        const tagMSCP_AS& need = *pile->scpRes.scpAsByFL.GetAt(int(i));
        const tagMSCP_AS& got = *pile->scpRes.scpAsByAs.GetAt(int(i));
        EXPECT_EQ(row->SlotText(33), FormatDouble(need.targetN, 1));
        EXPECT_EQ(row->SlotText(44), FormatDouble(got.targetN, 1));
        EXPECT_EQ(row->SlotText(45), FormatDouble(need.as, 3));
        EXPECT_EQ(row->SlotText(41), FormatDouble(got.as, 3));
        raisedFurther = raisedFurther || got.targetN > need.targetN + 0.05;
        largest = std::max(largest, row->SlotText(45).ToQString().toDouble());
    }
    // 1.0 … 2.0 m above the improvement and 9.25 … 9.75 m below it.
    EXPECT_EQ(outside, 8);
    EXPECT_TRUE(raisedFurther) << "the adopted ratio lies above the required one";
    EXPECT_EQ(ratio->SlotText(21), FormatDouble(largest, 3));
    EXPECT_EQ(res.targetAs, largest);
    const QStringList text = Word();
    for (const char* head : {"目標N", "改良後N", "必要as", "改良後as"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(head))) << head;
    const qsizetype first = text.indexOf(QStringLiteral("改良後as"));
    ASSERT_GE(first, 0);
    // The first row (1.0 m, above the improvement): its number and depth,
    // then empty cells.
    ASSERT_GT(text.size(), first + 3);
    EXPECT_EQ(text[first + 1], QStringLiteral("1"));
    EXPECT_EQ(text[first + 2], QStringLiteral("1.000"));
}

// The layers are named as the result dialog names them, "%d層" in depth
// order. The improvement (2 to 9 m) splits both layers of the point (0 to
// 5 and 5 to 20 m): the part 5 to 9 m is named after its layer, "2層".
TEST_F(ScpReport, TheLayersAreNamedAsInTheResultDialog)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "10");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SlotText(50), CString(u"1層"));
    EXPECT_EQ(rows[1]->SlotText(50), CString(u"2層"));
    EXPECT_EQ(rows[0]->SlotText(51), CString("3.000"));
    EXPECT_EQ(rows[1]->SlotText(51), CString("4.000"));
}

// Method D bounds the densities at the densest state: a depth that reaches
// Dr 100 % is marked and the mark is explained under the table, on paper
// and in Word; method C marks nothing.
TEST_F(ScpReport, TheDensestStateIsMarkedAndExplained)
{
    pile->scp.bChikanByTarget = 0;
    pile->scp.chikanAs = 0.4;
    for (int design : {1, 0}) {
        SCOPED_TRACE(design);
        pile->scp.design = design;
        Design();
        CInsAll3 layout;
        Paged(layout);
        const auto rows = BlocksOf(layout, "LiqSCP.gfm", design == 0 ? "6" : "7");
        int marked = 0;
        for (const CPlacedBlock* row : rows) {
            const QString dr1 = row->SlotText(39).ToQString();
            if (!dr1.endsWith(u'*'))
                continue;
            ++marked;
            EXPECT_EQ(dr1, QStringLiteral("100.0*"));
            EXPECT_EQ(row->SlotText(40), row->SlotText(36)) << "e1 = emin";
        }
        const QString word = Word().join(u'\n');
        if (design == 1) {
            EXPECT_GT(marked, 0);
            EXPECT_EQ(BlocksOf(layout, "LiqSCP.gfm", "16").size(), 1u);
            EXPECT_TRUE(word.contains(QStringLiteral("締固めの上限 Dr = 100%"))) << word.toStdString();
        } else {
            EXPECT_EQ(marked, 0);
            EXPECT_TRUE(BlocksOf(layout, "LiqSCP.gfm", "16").empty());
            EXPECT_FALSE(word.contains(QStringLiteral("締固めの上限")));
        }
    }
}

// Only the diamond layout has a spacing x2 of its own (entered); the square
// and the triangle follow from x1, so their conditions print no x2, on
// paper and in Word.
TEST_F(ScpReport, OnlyTheDiamondPrintsItsSecondSpacing)
{
    for (int haichi : {0, 1, 2}) {
        SCOPED_TRACE(haichi);
        pile->scp.haichi = haichi;
        pile->scp.x2 = 1.5;
        Design();
        CInsAll3 layout;
        Paged(layout);
        const auto x2 = BlocksOf(layout, "LiqSCP.gfm", "14");
        const QString word = Word().join(u'\n');
        if (haichi == 2) {
            ASSERT_EQ(x2.size(), 1u);
            EXPECT_EQ(x2[0]->SlotText(13), CString("1.500"));
            EXPECT_TRUE(word.contains(QStringLiteral("配置の間隔 x2 = 1.500 m"))) << word.toStdString();
        } else {
            EXPECT_TRUE(x2.empty());
            EXPECT_FALSE(word.contains(QStringLiteral("配置の間隔"))) << word.toStdString();
        }
    }
}

// The improvement depth and the pile length are among the conditions, and
// the quantities close the report: the driving length, the piles of a
// square metre at the rounded x1 (1/x1² for the square) and the fill of
// one pile, As·L·(1 + K) = 0.3848 × 7 × 1.41 = 3.798 m3 with the factory
// loss rate, written with its formula and its fill factor 1 + K.
TEST_F(ScpReport, TheDepthThePileLengthAndTheQuantitiesArePrinted)
{
    Design();
    CInsAll3 layout;
    Paged(layout);
    const CPlacedBlock* conditions = Single(layout, "15");
    const CPlacedBlock* ratio = Single(layout, "2");
    const CPlacedBlock* quantities = Single(layout, "13");
    ASSERT_TRUE(conditions && ratio && quantities);
    EXPECT_EQ(conditions->SlotText(17), CString(u"2.000 ～ 9.000"));
    EXPECT_EQ(conditions->SlotText(18), CString(u"7.000"));
    const double x1 = ratio->SlotText(24).ToQString().toDouble();
    ASSERT_GT(x1, 0.0);
    const CString piles = FormatDouble(1.0 / (x1 * x1), 4);
    EXPECT_EQ(quantities->SlotText(60), CString(u"7.000"));
    EXPECT_EQ(quantities->SlotText(61), piles);
    EXPECT_EQ(quantities->SlotText(62), CString(u"単粒度砕石3号"));
    EXPECT_EQ(quantities->SlotText(63), CString(u"3.798"));
    const CString formula(u"数量 = As × L × (1 + K) = 0.3848 m2 × 7.000 m × 1.41 (ロス率 K = 0.41)");
    EXPECT_EQ(quantities->SlotText(64), formula);
    const QStringList text = Word();
    for (const QString& line : {QStringLiteral("改良深度 : 2.000 ～ 9.000 m"), QStringLiteral("砂杭長 L = 7.000 m"),
             QStringLiteral("打設長 L = 7.000 m"),
             QStringLiteral("施工面積1m2当りの本数 = ") + piles.ToQString() + QStringLiteral(" 本"),
             QStringLiteral("砂杭1本当りの単粒度砕石3号 = 3.798 m3"), QStringLiteral("　") + formula.ToQString()})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.join(u'\n').toStdString();
}

// A clay layer within the improvement is not judged: its FL and resistance
// ratio show the result dialog's dash, not a blank, and the sand below keeps
// its values.
TEST_F(ScpReport, ALayerWithoutAnFlShowsItsDash)
{
    CPrmAnapack& point = *pr.core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    point.SoilInspect().GetAt(0)->soilType = 0;
    point.UpdatePlan(true);
    pr.core.CalcLiquidAll(&pr.data, true, false);
    Design();
    CInsAll3 layout;
    Paged(layout);
    const auto rows = BlocksOf(layout, "LiqSCP.gfm", "10");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SlotText(52).ToQString(), QStringLiteral("－"));
    EXPECT_EQ(rows[0]->SlotText(54).ToQString(), QStringLiteral("－"));
    EXPECT_TRUE(ThreeDecimals(rows.back()->SlotText(52))) << rows.back()->SlotText(52).ToUtf8();
}
