// The summary table, its figure page, the residential-land moment report
// and the result lists of the stability report, laid on a page composer
// whose pages are read back block by block, and printed to PDF.
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/Taisakukou.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "report/stable/SlotFormat.h"
#include "framework/CodePage.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/printlayout/FormReader.h"
#include "outside/word/DocxPackage.h"
#include "report/PrnManager.h"

#include <QRegularExpression>

namespace {

// One laid block: its page, "form:block" and the texts of its slots.
struct SummaryLaid
{
    int page = 0;
    QString name;
    const CPlacedBlock* block = nullptr;
    QString Slot(int i) const { return block->SlotText(i).ToQString(); }
};

class SummaryReportTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        m_regDist = arn::CSliceList::m_regDist;
        m_enRegDist = arn::CSliceList::m_bEnRegDist;
    }
    void TearDown() override
    {
        arn::CSliceList::m_regDist = m_regDist;
        arn::CSliceList::m_bEnRegDist = m_enRegDist;
        KindReportFixture::TearDown();
    }
    // The residential-land method on the designated slip with slices of at
    // most width metres, its result computed about (20, 25) with Kh 0.2.
    arn::CTakuchiData& Takuchi(int method, double width)
    {
        DesignatedSlipCase(Cl(), *m_case);
        arn::CSliceList::m_regDist = width;
        arn::CSliceList::m_bEnRegDist = 1;
        m_case->m_nCalcType = method;
        arn::CTakuchiData& t = m_doc->GetTaisakukou()->GetTakuchi();
        t.m_XO = 20;
        t.m_YO = 25;
        t.m_Kh = 0.2;
        t.m_nFormula = method;
        t.m_print.fill(0);
        EXPECT_EQ(t.Keisan(Cl(), *m_case), arn::kCalcOk);
        return t;
    }
    // The blocks of every page in order.
    std::vector<SummaryLaid> Lay(int kind)
    {
        std::vector<SummaryLaid> laid;
        int n = 0;
        for (const auto& page : LayPages(kind)) {
            ++n;
            for (const auto& [name, b] : page)
                laid.push_back({n, name, b});
        }
        return laid;
    }
    static std::vector<const SummaryLaid*> Named(const std::vector<SummaryLaid>& laid, const QString& name)
    {
        std::vector<const SummaryLaid*> out;
        for (const SummaryLaid& b : laid)
            if (b.name == name)
                out.push_back(&b);
        return out;
    }
    // How many of those blocks are on the page of the first one.
    static int OnFirstPage(const std::vector<SummaryLaid>& laid, const QString& name)
    {
        const std::vector<const SummaryLaid*> all = Named(laid, name);
        int n = 0;
        for (const SummaryLaid* b : all)
            n += b->page == all.front()->page;
        return n;
    }
    // The name of the block laid that many places after b.
    static QString After(const std::vector<SummaryLaid>& laid, const SummaryLaid* b, int steps = 1)
    {
        const size_t i = size_t(b - laid.data()) + size_t(steps);
        return i < laid.size() ? laid[i].name : QString();
    }

    double m_regDist = 0;
    int m_enRegDist = 0;
};

} // namespace

TEST_F(SummaryReportTest, TheMomentReportOfBothStatesHeadsItsFourPartsAndBreaksItsTables)
{
    arn::CTakuchiData& t = Takuchi(10, 0.5);
    t.m_print[2] = 1;
    const arn::CTakuchiResult* res = t.GetActiveRes(-1);
    ASSERT_NE(res, nullptr);
    const int slices = int(res->slices.size());
    ASSERT_GT(slices, 40);
    m_case->m_Fs = {9.5, 8.5};
    const std::vector<SummaryLaid> laid = Lay(19);
    EXPECT_EQ(m_case->m_Fs[0], 9.5);
    EXPECT_EQ(m_case->m_nCalcType, 10);

    // The four numbered headings in order.
    QStringList headings;
    for (const SummaryLaid* b : Named(laid, QStringLiteral("Midasi.gfm:0")))
        headings << b->Slot(0) + b->Slot(1);
    EXPECT_EQ(headings,
        QStringList({QStringLiteral(" 1.各モーメントの腕の長さ"), QStringLiteral(" 2.抵抗モーメント"),
            QStringLiteral(" 3.滑動モーメント"), QStringLiteral(" 4.安全率計算結果")}));

    // Lever arms on the form of a case with a seismic state: 32 rows on
    // the first page, then the foot, a new page, the centre line and the
    // head again.
    const auto lever = Named(laid, QStringLiteral("SlideSumTakuchi2.gfm:1"));
    EXPECT_EQ(int(lever.size()), slices);
    EXPECT_EQ(OnFirstPage(laid, QStringLiteral("SlideSumTakuchi2.gfm:1")), 32);
    EXPECT_EQ(After(laid, lever[31]), QStringLiteral("SlideSumTakuchi.gfm:2"));
    EXPECT_EQ(After(laid, lever[31], 2), QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_EQ(After(laid, lever[31], 3), QStringLiteral("Takuchi.gfm:2"));
    EXPECT_EQ(After(laid, lever[31], 4), QStringLiteral("SlideSumTakuchi2.gfm:0"));
    EXPECT_EQ(lever[0]->Slot(50).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(lever[32]->Slot(50).trimmed(), QStringLiteral("33"));

    // The resisting moments of each state after its caption: 33 rows on
    // the first page; the seismic table opens a page of its own.
    const auto resisting = Named(laid, QStringLiteral("SlideSumTakuchi.gfm:5"));
    ASSERT_EQ(int(resisting.size()), 2 * slices);
    EXPECT_EQ(OnFirstPage(laid, QStringLiteral("SlideSumTakuchi.gfm:5")), 33);
    const auto captions = Named(laid, QStringLiteral("Takuchi.gfm:5"));
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions[0]->Slot(9), QStringLiteral("＜常時＞"));
    EXPECT_EQ(captions[1]->Slot(9), QStringLiteral("＜地震時＞"));
    EXPECT_EQ(laid[size_t(captions[1] - laid.data()) - 1].name, QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_EQ(After(laid, captions[1]), QStringLiteral("Takuchi.gfm:3"));
    // Without surcharge the driving tables leave out the load term: normal
    // on the first form, seismic on the second.
    EXPECT_EQ(int(Named(laid, QStringLiteral("SlideSumTakuchi.gfm:13")).size()), slices);
    EXPECT_EQ(int(Named(laid, QStringLiteral("SlideSumTakuchi2.gfm:13")).size()), slices);
    EXPECT_TRUE(Named(laid, QStringLiteral("SlideSumTakuchi.gfm:9")).empty());
    // The seismic driving table on the second form breaks with the foot of
    // the first one, then the seismic centre line and its own head.
    const auto drivingSeismic = Named(laid, QStringLiteral("SlideSumTakuchi2.gfm:13"));
    EXPECT_EQ(After(laid, drivingSeismic[32]), QStringLiteral("SlideSumTakuchi.gfm:14"));
    EXPECT_EQ(After(laid, drivingSeismic[32], 3), QStringLiteral("Takuchi.gfm:3"));
    EXPECT_EQ(After(laid, drivingSeismic[32], 4), QStringLiteral("SlideSumTakuchi2.gfm:12"));
    EXPECT_EQ(After(laid, drivingSeismic.back()), QStringLiteral("SlideSumTakuchi2.gfm:14"));
    const auto drivingNormal = Named(laid, QStringLiteral("SlideSumTakuchi.gfm:13"));
    EXPECT_EQ(drivingNormal[0]->Slot(15), QStringLiteral("     -"));
    EXPECT_EQ(drivingNormal[0]->Slot(18), QStringLiteral("      -"));

    // The safety factor of the stored result, both states on one page:
    // the Fellenius form's blocks without the load term.
    const auto normal = Named(laid, QStringLiteral("Takuchi.gfm:8"));
    const auto seismic = Named(laid, QStringLiteral("Takuchi.gfm:7"));
    ASSERT_EQ(normal.size(), 1u);
    ASSERT_EQ(seismic.size(), 1u);
    EXPECT_EQ(normal[0]->page, seismic[0]->page);
    EXPECT_EQ(captions[4]->Slot(9), QStringLiteral("        ＜常時＞"));
    EXPECT_EQ(normal[0]->Slot(7).trimmed(), QString::number(res->Fs[0], 'f', arn::CUnitFilter::ValidDigit(13)));
    EXPECT_EQ(seismic[0]->Slot(7).trimmed(), QString::number(res->Fs[1], 'f', arn::CUnitFilter::ValidDigit(13)));
    // The centre line shows the result's centre and the Kh the result was
    // computed with, not the case's own 0.15, which the report leaves as it
    // was.
    const auto centre = Named(laid, QStringLiteral("Takuchi.gfm:2"));
    ASSERT_FALSE(centre.empty());
    EXPECT_EQ(centre[0]->Slot(5).trimmed().toDouble(), 20.0);
    EXPECT_EQ(centre[0]->Slot(2).trimmed().toDouble(), 25.0);
    EXPECT_EQ(centre[0]->Slot(3).trimmed().toDouble(), res->Kh);
    EXPECT_NE(res->Kh, 0.15);
    EXPECT_EQ(m_case->m_Kh, 0.15);
}

TEST_F(SummaryReportTest, TheMomentReportPrintsToPdf)
{
    arn::CTakuchiData& t = Takuchi(10, 2);
    t.m_print[2] = t.m_print[0] = 1;
    m_doc->GetTaisakukou()->SetMode(23);
    const QString text = PrintToPdfText(QStringLiteral("takuchi.pdf"));
    m_doc->GetTaisakukou()->SetMode(-1);
    for (const char16_t* s :
        {u"各モーメントの腕の長さ", u"抵抗モーメント", u"滑動モーメント", u"安全率計算結果", u"＜地震時＞"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();
}

TEST(SummaryMethodName, ItsByteLengthChoosesTheSlot)
{
    struct Row
    {
        const char16_t* name;
        int bytes, slot;
    };
    // Lengths in code-page 932 bytes: two for each full-width character.
    const Row rows[] = {
        {u"二次元の分割法(フェレニウス式)", 30, 20},
        {u"二次元の分割法(修正フェレニウス式)", 34, 120},
        {u"修正Fellenius法(道路土工式・基準水面法)", 39, 120},
        {u"修正Fellenius法(道路土工式・フィルダム法)", 41, 121},
        // The bounds, half-width and full-width.
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32, 20},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", 33, 120},
        {u"あいうえおかきくけこさしすせそたちつてと", 40, 120},
        {u"あいうえおかきくけこさしすせそたちつてとA", 41, 121},
        {u"", 0, 20},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fw::CP932Length(QString::fromUtf16(r.name)), r.bytes) << QString::fromUtf16(r.name).toStdString();
        EXPECT_EQ(slotfmt::MethodNameSlot(CString(r.name)), r.slot) << QString::fromUtf16(r.name).toStdString();
    }
}

TEST_F(SummaryReportTest, TheSummaryOfTheDesignatedSlipPrintsToPdf)
{
    DesignatedSlipCase(Cl(), *m_case);
    // The library's own results on the case.
    arn::CCalcDriver driver;
    driver.SetDataPtr(m_case, &Cl());
    ASSERT_TRUE(driver.CreateCalc(*m_case));
    arn::CSliceList list;
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    ASSERT_EQ(driver.KeisanFs(fs, fsq, &list), arn::kCalcOk);
    ASSERT_EQ(driver.KeisanPr(pr, prq, 1.2, 1.0, &list), arn::kCalcOk);
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[0] = 1;
    // The case's stored results stay what they were.
    m_case->m_Fs = {9.5, 8.5};
    m_case->m_Pr = {-9e32, -9e32};
    const QString text = PrintToPdfText(QStringLiteral("summary.pdf"));
    CalcPrintItems() = items;
    EXPECT_EQ(m_case->m_Fs[0], 9.5);
    EXPECT_EQ(m_case->m_Fs[1], 8.5);
    EXPECT_EQ(m_case->m_Pr[0], -9e32);
    QStringList expected {QStringLiteral("安定計算総括表"), QStringLiteral("現場名"), QStringLiteral("Fellenius法"),
        Fixed(list.GetTotalS(), 28), Fixed(list.GetTotalT(), 29), Fixed(list.GetTotalSe(), 28),
        Fixed(list.GetTotalTTe(), 29), Fixed(fs, 13), Fixed(fsq, 13), Fixed(pr, 25), Fixed(prq, 25)};
    for (const QString& s : expected)
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
    // The per-section table's total row: the widths of the sections
    // (10 + 10 + 15 m) and the slip line's totals of both states.
    const QRegularExpression total(QStringLiteral("合計\\s+35\\.000\\s.*"));
    const QString totalRow = total.match(text).captured(0);
    ASSERT_FALSE(totalRow.isEmpty()) << text.toStdString();
    for (const QString& s : {Fixed(list.GetTotalS(), 28), Fixed(list.GetTotalT(), 29), Fixed(list.GetTotalSe(), 28),
             Fixed(list.GetTotalTTe(), 29), Fixed(list.GetTotalNNe(), 24)})
        EXPECT_TRUE(totalRow.contains(s)) << s.toStdString() << " " << totalRow.toStdString();
    // The slip line's three straight sections with their end points.
    EXPECT_EQ(text.count(QStringLiteral("直線")), 3);
    const QRegularExpression row(QStringLiteral("\\b2\\s+直線\\s+15\\.000\\s+3\\.000\\s+25\\.000\\s+1\\.000"));
    EXPECT_TRUE(row.match(text).hasMatch()) << text.toStdString();
}

// The column heads of the paper report (the summary's tables, the slice
// tables, the factor's slip-face totals) name the site's unit system: a tf
// site's values are in tf, so no head may read kN, and a kN site keeps them.
TEST_F(SummaryReportTest, ThePaperHeadsFollowTheUnitSystem)
{
    DesignatedSlipCase(Cl(), *m_case);
    const std::array<int, 12> items = CalcPrintItems();
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    CalcPrintItems().fill(1);
    struct Row
    {
        int si;
        const char16_t *unit, *other;
    };
    for (const Row& r : {Row {0, u"tf", u"kN"}, Row {1, u"kN", u"tf"}}) {
        arn::CUnitFilter::EnableSIUnit(r.si);
        const QString text = PrintToPdfText(QStringLiteral("heads%1.pdf").arg(r.si));
        const QString unit = QString::fromUtf16(r.unit), other = QString::fromUtf16(r.other);
        for (const QString& s : {QStringLiteral("安全率計算"), QStringLiteral("合計")})
            EXPECT_TRUE(text.contains(s)) << s.toStdString();
        for (const QString& head : {QStringLiteral("(%1/m2)"), QStringLiteral("(%1/m)")}) {
            EXPECT_TRUE(text.contains(head.arg(unit))) << head.arg(unit).toStdString();
            EXPECT_FALSE(text.contains(head.arg(other))) << head.arg(other).toStdString() << "\n" << text.toStdString();
        }
    }
    arn::CUnitFilter::EnableSIUnit(si);
    CalcPrintItems() = items;
}

TEST_F(SummaryReportTest, TheMomentReportOfATfSiteGivesItsMomentsInTf)
{
    const int si = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(0);
    arn::CTakuchiData& t = Takuchi(10, 2);
    t.m_print.fill(1);
    m_doc->GetTaisakukou()->SetMode(23);
    const QString text = PrintToPdfText(QStringLiteral("takuchi-tf.pdf"));
    m_doc->GetTaisakukou()->SetMode(-1);
    arn::CUnitFilter::EnableSIUnit(si);
    EXPECT_TRUE(text.contains(QStringLiteral("滑動モーメント")));
    EXPECT_TRUE(text.contains(QStringLiteral("tf・m/m")));
    EXPECT_FALSE(text.contains(QStringLiteral("kN"))) << text.toStdString();
}

TEST_F(SummaryReportTest, ASectionThroughTwoStrataListsEachPartWithItsOwnStrength)
{
    // The designated slip's first section, y = -0.6x + 12, crosses the
    // boundary y = 5 at x = 7 / 0.6 = 11.667; below it c 20, φ 30.
    DesignatedSlipCase(Cl(), *m_case);
    StiffStratumBelow(Cl(), 5, 0, 50);
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[0] = 1;
    const std::vector<SummaryLaid> laid = Lay(0);
    CalcPrintItems() = items;
    // No, start, end, c, φ, tan φ (tan 25° = 0.466, tan 30° = 0.577).
    const QStringList want[4] = {{"1", "5.000", "9.000", "11.667", "5.000", "5.00", "25.00", "0.466"},
        {"〃", "11.667", "5.000", "15.000", "3.000", "20.00", "30.00", "0.577"},
        {"2", "15.000", "3.000", "25.000", "1.000", "20.00", "30.00", "0.577"},
        {"3", "25.000", "1.000", "40.000", "2.000", "20.00", "30.00", "0.577"}};
    const auto rows = Named(laid, QStringLiteral("KaniReport.gfm:2"));
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        QStringList got;
        for (int slot = 4; slot <= 11; ++slot)
            got << rows[i]->Slot(slot).trimmed();
        EXPECT_EQ(got, want[i]) << i;
        EXPECT_EQ(rows[i]->Slot(12), QStringLiteral("地層値")) << i;
    }
}

// A circle that touches the ground at its lowest point before it cuts the
// slope gives the slip's ends where it enters and leaves the soil: x =
// (65 - √73) / 2 = 28.228 on the slope y = x - 12, and 26 + √96 = 35.798 at
// the crest y = 22; not its lowest point (26, 16).
TEST_F(SummaryReportTest, TheArcsRowGivesTheEndsWhereTheSlipCutsTheGround)
{
    BenchCircleSite(Cl(), *m_case, arn::CCase::kModifiedFellenius);
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[0] = 1;
    const std::vector<SummaryLaid> laid = Lay(0);
    CalcPrintItems() = items;
    const auto rows = Named(laid, QStringLiteral("KaniReport.gfm:2"));
    ASSERT_EQ(rows.size(), 1u);
    QStringList got;
    for (int slot = 4; slot <= 8; ++slot)
        got << rows[0]->Slot(slot).trimmed();
    EXPECT_EQ(got, (QStringList {"1", "28.228", "16.228", "35.798", "22.000"}));
    EXPECT_EQ(rows[0]->Slot(40), QStringLiteral("円弧"));
}

TEST_F(SummaryReportTest, TheSavedResultListChoosesItsBlocksPagesAndNumbers)
{
    // C-φ sets 0 and 1 in the list; a case carries number 5, beyond them.
    Cl().AddCF(12, 20);
    Cl().AddCF(8, 30);
    ASSERT_EQ(Cl().GetCFSize(), 2);
    struct Saved
    {
        int quake, cf;
    };
    auto save = [&](const std::vector<Saved>& cases) {
        ClearCalcResults();
        int n = 0;
        for (const Saved& s : cases) {
            arn::CCase c = *m_case;
            c.m_caseName.Format(u"保存%d", ++n);
            c.SetQuake(s.quake);
            c.m_nCFID = s.cf;
            c.m_Fs = {1.25, 1.05};
            c.m_PFs = {1.2, -9e32};
            c.m_Pr = {-12.5, -9e32};
            AddCalcResult(c, Cl());
        }
        CommitCalcResults(Cl(), 1);
        ASSERT_EQ(GetCalcResultSize(), int(cases.size()));
    };
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[5] = 1;

    // Normal-only cases: the one-condition blocks under the "(常時)"
    // caption; numbers 0 and 5 in use, number 0 listed first.
    save({{0, 0}, {0, -1}, {0, 5}});
    std::vector<SummaryLaid> laid = Lay(0);
    const auto caption = Named(laid, QStringLiteral("CaseItiran.gfm:10"));
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0]->Slot(0), QStringLiteral("(常時)"));
    auto rows = Named(laid, QStringLiteral("CaseItiran.gfm:1"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Slot(0), QStringLiteral("保存1"));
    EXPECT_EQ(rows[0]->Slot(1).trimmed(), QStringLiteral("0"));
    EXPECT_EQ(rows[1]->Slot(1).trimmed(), QString());
    EXPECT_EQ(rows[0]->Slot(3).trimmed(), Fixed(1.25, 13));
    EXPECT_EQ(rows[0]->Slot(5).trimmed(), Fixed(-12.5, 25));
    const auto numbers = Named(laid, QStringLiteral("CaseItiran.gfm:7"));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->Slot(10).trimmed(), QStringLiteral("0"));
    EXPECT_EQ(numbers[0]->Slot(12).trimmed(), Fixed(12, 3));
    EXPECT_EQ(numbers[0]->Slot(15), QStringLiteral("常時"));
    EXPECT_EQ(numbers[1]->Slot(10).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(numbers[1]->Slot(11), QStringLiteral("リストから削除されています"));
    EXPECT_EQ(numbers[1]->Slot(12), QStringLiteral("  -"));

    // Thirty cases of both kinds without numbers: the two-condition
    // blocks; after 26 rows the 27th starts a new page after the foot,
    // under the page's case line, the list's title and the head; a
    // normal-only case's seismic cells keep the placeholder.
    std::vector<Saved> mixed;
    for (int i = 0; i < 30; ++i)
        mixed.push_back({i % 2, -1});
    save(mixed);
    laid = Lay(0);
    EXPECT_TRUE(Named(laid, QStringLiteral("CaseItiran.gfm:10")).empty());
    rows = Named(laid, QStringLiteral("CaseItiran.gfm:4"));
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(OnFirstPage(laid, QStringLiteral("CaseItiran.gfm:4")), 26);
    const size_t next = size_t(rows[26] - laid.data());
    EXPECT_EQ(laid[next - 1].name, QStringLiteral("CaseItiran.gfm:3"));
    EXPECT_EQ(laid[next - 2].name, QStringLiteral("CaseMemoT.gfm:6"));
    EXPECT_EQ(laid[next - 2].Slot(1), QStringLiteral("計算結果一覧表"));
    EXPECT_EQ(laid[next - 3].name, QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_EQ(laid[next - 4].name, QStringLiteral("CaseItiran.gfm:5"));
    EXPECT_EQ(rows[0]->Slot(6), QStringLiteral("      -"));
    EXPECT_EQ(rows[1]->Slot(6).trimmed(), Fixed(1.05, 13));
    EXPECT_EQ(rows[1]->Slot(7), QStringLiteral("      -"));
    EXPECT_TRUE(Named(laid, QStringLiteral("CaseItiran.gfm:6")).empty());
    CalcPrintItems() = items;
    ClearCalcResults();
}

TEST_F(SummaryReportTest, TheResidentialResultListShowsBothStatesOfEveryResult)
{
    arn::CTakuchiData& t = Takuchi(10, 2);
    t.m_XO = 22;
    ASSERT_EQ(t.Keisan(Cl(), *m_case), arn::kCalcOk);
    t.m_print[3] = 1;
    const std::vector<SummaryLaid> laid = Lay(19);
    EXPECT_EQ(Named(laid, QStringLiteral("TakuchiKekka.gfm:0")).size(), 1u);
    EXPECT_EQ(Named(laid, QStringLiteral("TakuchiKekka.gfm:7")).size(), 1u);
    EXPECT_EQ(Named(laid, QStringLiteral("TakuchiKekka.gfm:9")).size(), 1u);
    const auto rows = Named(laid, QStringLiteral("TakuchiKekka.gfm:8"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Slot(14).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(rows[1]->Slot(15).trimmed().toDouble(), 22.0);
    const arn::CTakuchiResult* second = t.GetActiveRes(1);
    EXPECT_EQ(rows[1]->Slot(19).trimmed(), Fixed(second->Fs[1], 13));
    EXPECT_EQ(rows[1]->Slot(29).trimmed(), Fixed(second->Fs[0], 13));
}

// A section's total weight holds the surcharge on it, which the slice
// tables' 小計 W leaves out: the section tables' heads say so, on paper and
// in Word, so that the two totals of one report are not read as one
// quantity.
TEST(SummaryForms, TheSectionTablesHeadTheirWeightWithTheSurcharge)
{
    struct Row
    {
        const char* form;
        std::vector<int> heads;
    };
    const Row rows[] = {
        {"KaniReport2.gfm", {0, 3, 6, 9}},
        {"KaniReport3.gfm", {0, 3, 6}},
        {"KaniReportRA.gfm", {0, 3}},
        {"KaniReportTakuchi.gfm", {0, 4, 6}},
        {"KaniReportTakuchi2.gfm", {0}},
    };
    const QString folder = arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/");
    for (const Row& r : rows) {
        CString error;
        const auto form = ReadFormFile(CString(folder + QString::fromLatin1(r.form)), &error);
        ASSERT_NE(form, nullptr) << r.form << " " << error.ToUtf8();
        for (int b : r.heads) {
            const int index = form->FindBlock(arn::GetIntStr(b));
            ASSERT_GE(index, 0) << r.form << " " << b;
            QStringList heads;
            for (const auto& item : form->blocks[size_t(index)].items)
                for (const auto& cell : item.cells)
                    heads << cell.content.text.ToQString();
            EXPECT_TRUE(heads.contains(QStringLiteral("W+Q"))) << r.form << " " << b;
            EXPECT_FALSE(heads.contains(QStringLiteral("W"))) << r.form << " " << b;
        }
    }

    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), &error)) << error.ToUtf8();
    const QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
    const struct
    {
        const char16_t* block;
        const char* head;
    } words[] = {
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿０", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿３", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿６", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿９", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿０", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿３", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿６", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＲＡ＿０", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＲＡ＿３", "W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿１Ｎ", "重量 W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿１Ｑ", "重量 W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿６", "重量 W+Q"},
        {u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿８", "重量 W+Q"},
    };
    static const QRegularExpression text(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    for (const auto& w : words) {
        const QString name = QString::fromUtf16(w.block);
        const qsizetype from = doc.indexOf(QStringLiteral("{{#block ") + name + QStringLiteral("}}"));
        ASSERT_GE(from, 0) << name.toStdString();
        const qsizetype to = doc.indexOf(QStringLiteral("{{/block}}"), from);
        QStringList heads;
        for (auto m = text.globalMatch(doc.mid(from, to - from)); m.hasNext();)
            heads << m.next().captured(1);
        const QString head = QString::fromUtf8(w.head);
        EXPECT_TRUE(heads.contains(head)) << name.toStdString();
        EXPECT_FALSE(heads.contains(QString(head).replace(QStringLiteral("W+Q"), QStringLiteral("W"))))
            << name.toStdString();
    }
}

TEST(SummaryForms, HoldEveryBlockTheirSectionsPlace)
{
    struct Row
    {
        const char* form;
        std::vector<int> blocks;
    };
    const Row rows[] = {
        {"KaniReport.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"KaniReport2.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"KaniReport3.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}},
        {"KaniReport4.gfm", {15}},
        {"KaniReportRA.gfm", {0, 1, 2, 3, 4, 5, 6}},
        {"KaniReportRv.gfm", {4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16}},
        {"KaniReportTakuchi.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}},
        {"KaniReportTakuchi2.gfm", {0, 1, 2, 11, 12}},
        {"Takuchi.gfm", {0, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15}},
        {"SlideSumTakuchi.gfm", {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"SlideSumTakuchi2.gfm", {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"SlideSum.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"LegendOverLoad.gfm", {0, 1, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14}},
        {"CaseItiran.gfm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"TakuchiKekka.gfm", {0, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"EnkoKekka2.gfm", {10}},
        {"NewmarkResult1.gfm", {13}},
    };
    const QString folder = arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/");
    for (const Row& r : rows) {
        CString error;
        const auto form = ReadFormFile(CString(folder + QString::fromLatin1(r.form)), &error);
        ASSERT_NE(form, nullptr) << r.form << " " << error.ToUtf8();
        for (int b : r.blocks)
            EXPECT_GE(form->FindBlock(arn::GetIntStr(b)), 0) << r.form << " " << b;
    }
}

TEST_F(SummaryReportTest, TheFigurePageAndTheSectionTableFollowTheMethodAndTheStates)
{
    DesignatedSlipCase(Cl(), *m_case);
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[0] = 1;
    struct Row
    {
        int method, quake;
        const char *result, *totals, *head, *row;
    };
    const Row rows[] = {
        {0, 1, "KaniReport.gfm:11", "KaniReport.gfm:5", "KaniReport2.gfm:3", "KaniReport2.gfm:4"},
        {0, 0, "KaniReport.gfm:10", "KaniReport.gfm:4", "KaniReport2.gfm:0", "KaniReport2.gfm:1"},
        // Seismic only: the seismic blocks of the figure page, and the
        // one-state table showing the seismic values.
        {0, 2, "KaniReport3.gfm:11", "KaniReport3.gfm:12", "KaniReport2.gfm:0", "KaniReport2.gfm:1"},
        {5, 1, "KaniReport.gfm:7", "KaniReport.gfm:13", "KaniReport2.gfm:9", "KaniReport2.gfm:10"},
        // The Janbu method's seismic-only case keeps the table of both
        // states.
        {5, 2, "KaniReport.gfm:7", "KaniReport.gfm:13", "KaniReport2.gfm:9", "KaniReport2.gfm:10"},
    };
    for (const Row& r : rows) {
        m_case->m_nCalcType = r.method;
        m_case->SetQuake(r.quake);
        const std::vector<SummaryLaid> laid = Lay(0);
        const QString which = QStringLiteral("%1/%2").arg(r.method).arg(r.quake);
        for (const char* name : {r.result, r.totals, r.head})
            EXPECT_EQ(Named(laid, QString::fromLatin1(name)).size(), 1u) << which.toStdString() << " " << name;
        const auto sections = Named(laid, QString::fromLatin1(r.row));
        ASSERT_EQ(sections.size(), 4u) << which.toStdString();
        EXPECT_EQ(sections[3]->Slot(4), QStringLiteral("合計"));
        EXPECT_EQ(sections[0]->Slot(5).trimmed(), Fixed(10, 5));
        EXPECT_EQ(sections[2]->Slot(5).trimmed(), Fixed(15, 5));
        // The seismic-only layout writes the seismic values over the
        // normal columns: the total of N′ as the figure page's.
        if (r.method == 0 && r.quake == 2) {
            EXPECT_EQ(
                sections[3]->Slot(8).trimmed(), Named(laid, QString::fromLatin1(r.totals))[0]->Slot(27).trimmed());
        }
    }
    // Simplified Janbu with a crown crack near the head: the crack's water
    // thrust as the library computes it, no crack water depth given.
    m_case->m_nCalcType = 5;
    m_case->SetQuake(1);
    m_case->m_crackX[0] = 38;
    m_case->m_crackDepth[0] = 1.5;
    arn::CCalcDriver driver;
    driver.SetDataPtr(m_case, &Cl());
    ASSERT_TRUE(driver.CreateCalc(*m_case));
    arn::CSliceList list;
    double fs = -9e32, fsq = -9e32;
    ASSERT_EQ(driver.KeisanFs(fs, fsq, &list), arn::kCalcOk);
    ASSERT_TRUE(list.IsCrack());
    const std::vector<SummaryLaid> laid = Lay(0);
    const auto result = Named(laid, QStringLiteral("KaniReport.gfm:7"));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]->Slot(19).trimmed(), Fixed(list.m_crack.Q, 26));
    EXPECT_EQ(result[0]->Slot(44).trimmed(), QString());
    EXPECT_EQ(result[0]->Slot(42).trimmed(), Fixed(list.m_f0, 9));
    CalcPrintItems() = items;
}

TEST_F(SummaryReportTest, TheResidentialSummaryShowsTheDatasKhAndBothSectionTables)
{
    arn::CTakuchiData& t = Takuchi(10, 2);
    t.m_print[0] = 1;
    const std::vector<SummaryLaid> laid = Lay(19);
    const auto result = Named(laid, QStringLiteral("KaniReportTakuchi.gfm:9"));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]->Slot(32).trimmed().toDouble(), 0.2);
    EXPECT_EQ(m_case->m_Kh, 0.15);
    EXPECT_EQ(result[0]->Slot(20), QStringLiteral("二次元の分割法(フェレニウス式)"));
    // The two per-section tables follow the section table, the seismic one
    // after the normal one, each with its three sections and the total.
    QStringList order;
    for (const SummaryLaid& b : laid)
        if (b.name.startsWith(QStringLiteral("KaniReportTakuchi.gfm:")) && b.name != result[0]->name)
            order << b.name.mid(22);
    EXPECT_EQ(order.join(u' '), QStringLiteral("4 5 5 5 5 3 6 7 7 7 7 8"));
    const auto seismic = Named(laid, QStringLiteral("KaniReportTakuchi.gfm:7"));
    EXPECT_EQ(seismic[3]->Slot(4), QStringLiteral("合計"));
    EXPECT_EQ(seismic[3]->Slot(5).trimmed(), Fixed(35, 5));
    EXPECT_EQ(seismic[3]->Slot(13).trimmed(), Fixed(t.GetActiveRes(-1)->MD[1], 53));
}

TEST_F(SummaryReportTest, TheMomentReportAndSummaryFollowTheStatesAndTheForm)
{
    struct Row
    {
        int method, quake;
        const char* leverRow; // row block of the lever-arm table
        QStringList safety; // safety-factor blocks of "Takuchi.gfm"
        int captions;
        QStringList summary; // figure-page blocks of the summary
        const char* sectionRow;
    };
    const Row rows[] = {
        {10, 0, "SlideSumTakuchi.gfm:1", {QStringLiteral("8")}, 0,
            {QStringLiteral("KaniReportTakuchi.gfm:11"), QStringLiteral("KaniReportTakuchi.gfm:12")},
            "KaniReportTakuchi.gfm:1"},
        {10, 2, "SlideSumTakuchi2.gfm:1", {QStringLiteral("7")}, 0,
            {QStringLiteral("KaniReportTakuchi2.gfm:11"), QStringLiteral("KaniReportTakuchi2.gfm:12")},
            "KaniReportTakuchi2.gfm:1"},
        {11, 1, "SlideSumTakuchi2.gfm:1", {QStringLiteral("10"), QStringLiteral("9")}, 6,
            {QStringLiteral("KaniReportTakuchi.gfm:9")}, "KaniReportTakuchi.gfm:5"},
    };
    for (const Row& r : rows) {
        arn::CTakuchiData& t = Takuchi(r.method, 2);
        m_case->SetQuake(r.quake);
        t.m_print[0] = t.m_print[2] = 1;
        const std::vector<SummaryLaid> laid = Lay(19);
        const std::string which = std::to_string(r.method) + "/" + std::to_string(r.quake);
        EXPECT_EQ(Named(laid, QString::fromLatin1(r.leverRow)).size(), 18u) << which;
        QStringList safety;
        for (const SummaryLaid& b : laid)
            if (b.name.startsWith(QStringLiteral("Takuchi.gfm:")) && b.name.mid(12).toInt() >= 7)
                safety << b.name.mid(12);
        EXPECT_EQ(safety, r.safety) << which;
        EXPECT_EQ(int(Named(laid, QStringLiteral("Takuchi.gfm:5")).size()), r.captions) << which;
        QStringList summary;
        for (const SummaryLaid& b : laid)
            if (b.name.startsWith(QStringLiteral("KaniReportTakuchi"))
                && QStringList({QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("12")})
                       .contains(b.name.section(u':', 1)))
                summary << b.name;
        EXPECT_EQ(summary, r.summary) << which;
        // Three sections and the total row, once a state.
        EXPECT_EQ(Named(laid, QString::fromLatin1(r.sectionRow)).size(), 4u) << which;
        // One resisting-moment table a state the case computes.
        EXPECT_EQ(Named(laid, QStringLiteral("SlideSumTakuchi.gfm:7")).size(), r.quake == 1 ? 2u : 1u) << which;
    }
}

TEST_F(SummaryReportTest, PondingPrintCasesShowTheirFigureAndWaterLevels)
{
    DesignatedSlipCase(Cl(), *m_case);
    m_case->SetQuake(0);
    arn::CTansuiData& data = m_doc->GetTaisakukou()->GetTansui();
    data.m_case = *m_case;
    arn::CTansui* up = data.GetTansuiBase().m_up.AddNew();
    up->m_WL = 4;
    up->m_nStatus = arn::kCalcOk;
    for (double rest : {3.0, 6.0}) {
        arn::CTansui* down = data.GetTansuiBase().m_down.AddNew();
        down->m_WL = 6;
        down->m_zanWL = rest;
        down->m_nStatus = arn::kCalcOk;
    }
    data.m_print.fill(0);
    data.m_print[0] = 1;
    m_doc->GetTaisakukou()->SetMode(5);
    const std::vector<SummaryLaid> laid = Lay(7);
    m_doc->GetTaisakukou()->SetMode(-1);
    QStringList figures;
    for (const SummaryLaid& b : laid)
        if (b.name.startsWith(QStringLiteral("Picture.gfm:")))
            figures << b.name.mid(12);
    // The rising case shows the section, the falling ones the ponding figure.
    ASSERT_EQ(figures.size(), 3);
    EXPECT_NE(figures[0], QStringLiteral("15"));
    EXPECT_EQ(figures[1], QStringLiteral("15"));
    EXPECT_EQ(figures[2], QStringLiteral("15"));
    const auto results = Named(laid, QStringLiteral("KaniReport3.gfm:8"));
    ASSERT_EQ(results.size(), 3u);
    // Rising: one level, named by the phase.
    EXPECT_EQ(results[0]->Slot(52), QStringLiteral("上昇時"));
    EXPECT_EQ(results[0]->Slot(43).trimmed(), Fixed(4, 34));
    // Falling with water left at 3: from that level to the ponding level.
    EXPECT_EQ(results[1]->Slot(52).trimmed(), Fixed(3, 34));
    EXPECT_EQ(results[1]->Slot(53), QStringLiteral("→"));
    EXPECT_EQ(results[1]->Slot(43).trimmed(), Fixed(6, 34));
    // Falling with the water left at the ponding level.
    EXPECT_EQ(results[2]->Slot(52), QStringLiteral("下降時"));
    EXPECT_EQ(results[2]->Slot(53), QString());
}

TEST_F(SummaryReportTest, WithoutSlipPointsOrResultsTheSectionsPrintNothing)
{
    arn::CTakuchiData& t = Takuchi(10, 2);
    t.m_print[0] = t.m_print[2] = t.m_print[3] = 1;
    t.ClearResult();
    // No residential-land result: the summary keeps its section tables,
    // the moment report and the result list print nothing.
    std::vector<SummaryLaid> laid = Lay(19);
    EXPECT_EQ(Named(laid, QStringLiteral("KaniReport.gfm:1")).size(), 1u);
    for (const SummaryLaid& b : laid) {
        EXPECT_FALSE(b.name.startsWith(QStringLiteral("KaniReportTakuchi"))) << b.name.toStdString();
        EXPECT_FALSE(b.name.startsWith(QStringLiteral("Takuchi"))) << b.name.toStdString();
        EXPECT_FALSE(b.name.startsWith(QStringLiteral("SlideSumTakuchi"))) << b.name.toStdString();
    }
    // No slip surface point: no summary at all.
    m_case->GetActiveShape(arn::kSlideFace, Cl())->RemoveAll();
    laid = Lay(19);
    for (const SummaryLaid& b : laid)
        EXPECT_FALSE(b.name.startsWith(QStringLiteral("KaniReport"))) << b.name.toStdString();
}
