// The slice summary of the standard report laid block by block: each
// section's header and segment table, the slice tables with their page
// breaks, subtotals and notes, the required-deterrent-force table and the
// Newmark slice summary.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnARN.h"
#include "report/PrnStable.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "view/ARNwinView.h"

namespace {

// One placed block of the laid slice summary: its page, form, block name
// and the slot texts read back.
struct SliceSummaryBlock
{
    int page = 0;
    QString form, name;
    const CPlacedBlock* placed = nullptr;
    QString Slot(int slot) const { return placed->SlotText(slot).ToQString(); }
};

class SliceSummaryTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
        m_regDist = arn::CSliceList::m_regDist;
        m_enRegDist = arn::CSliceList::m_bEnRegDist;
        ASSERT_NO_FATAL_FAILURE(DesignatedSlipCase(Cl(), *m_case));
    }
    void TearDown() override
    {
        arn::CSliceList::m_regDist = m_regDist;
        arn::CSliceList::m_bEnRegDist = m_enRegDist;
        m_view.m_pReportLayout = nullptr;
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // Lays what print does on a report bound to the case, landscape, and
    // reads every placed block back.
    std::vector<SliceSummaryBlock> Lay(const std::function<void(CPrnStable&)>& print)
    {
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        m_view.m_pReportLayout = m_layout.get();
        CPrnStable report;
        report.SetView(&m_view);
        report.SetCase(m_case);
        m_layout->SetSpace(600, 0);
        m_layout->SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.PrintCaseName(true, 0);
        print(report);
        m_layout->SetEnd();
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty()) << m_layout->GetLayoutErrors().front().ToUtf8();
        std::vector<SliceSummaryBlock> blocks;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                blocks.push_back({n, b.form->name.ToQString(), b.Block().name.ToQString(), &b});
        return blocks;
    }
    static std::vector<const SliceSummaryBlock*> Of(
        const std::vector<SliceSummaryBlock>& blocks, const QString& form, const QString& name)
    {
        std::vector<const SliceSummaryBlock*> out;
        for (const SliceSummaryBlock& b : blocks)
            if (b.form == form && b.name == name)
                out.push_back(&b);
        return out;
    }
    static CString Fs(double v) { return arn::GetFormatStr(v, -1, arn::CUnitFilter::ValidDigit(13), CString()); }
    static QString Value(double v, int width, int code)
    {
        CString t;
        CPrnARN::FormatValue(v, width, code, t, true);
        return t.ToQString();
    }
    // The library's safety factors of the case with a method.
    void Library(int method, double& fs, double& fsq, arn::CSliceList& list)
    {
        m_case->m_nCalcType = method;
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        ASSERT_EQ(driver.KeisanFs(fs, fsq, &list), arn::kCalcOk);
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::unique_ptr<CInsAll3> m_layout;
    double m_regDist = 0;
    int m_enRegDist = 0;
};

} // namespace

TEST_F(SliceSummaryTest, ASectionOfFortySlicesBreaksAfterFifteenRowsThenTwenty)
{
    // Widths of at most 0.38 m: 27, 27 and 40 slices in the three sections.
    arn::CSliceList::m_bEnRegDist = 1;
    arn::CSliceList::m_regDist = 0.38;
    m_case->SetQuake(0);
    const std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfoPages(0); });
    // The third section's rows: numbers 55 to 94, then the subtotal.
    std::map<int, QStringList> rows;
    int firstPage = 0;
    for (const SliceSummaryBlock* b : Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("1"))) {
        const int number = b->Slot(0).trimmed().toInt();
        if (number >= 55 || (firstPage && b->page >= firstPage)) {
            if (!firstPage)
                firstPage = b->page;
            rows[b->page] << b->Slot(0).trimmed();
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[firstPage].size(), 15);
    EXPECT_EQ(rows[firstPage].front(), QStringLiteral("55"));
    EXPECT_EQ(rows[firstPage + 1].size(), 20);
    EXPECT_EQ(rows[firstPage + 1].front(), QStringLiteral("70"));
    EXPECT_EQ(rows[firstPage + 2],
        (QStringList {QStringLiteral("90"), QStringLiteral("91"), QStringLiteral("92"), QStringLiteral("93"),
            QStringLiteral("94"), QStringLiteral("小計")}));
    // Every page of the table is landscape and opens with the case name, the
    // summary's title and the table's head; the page before a break ends
    // with the foot.
    for (int n = firstPage; n <= firstPage + 2; ++n) {
        EXPECT_EQ(m_layout->GetPage(n)->m_nOrientation, 2) << n;
        const std::vector<CPlacedBlock>& laid = m_layout->GetPage(n)->m_blocks;
        EXPECT_EQ(laid.front().form->name, CString(u"CaseMemoY.gfm")) << n;
        if (n > firstPage) {
            EXPECT_EQ(laid[1].form->name + CString(u":") + laid[1].Block().name, CString(u"CaseMemoY.gfm:6")) << n;
            EXPECT_EQ(laid[1].SlotText(1), CString(u"スライス集計表")) << n;
            EXPECT_EQ(laid[2].Block().name, CString(u"0")) << n;
        }
        if (n < firstPage + 2) {
            EXPECT_EQ(laid.back().Block().name, CString(u"2")) << n;
        }
    }
}

TEST_F(SliceSummaryTest, TheSectionsOpenWithTheirLinesAndStrengthAndSumToTheLibrarysForces)
{
    double fs = 0, fsq = 0;
    arn::CSliceList list;
    ASSERT_NO_FATAL_FAILURE(Library(0, fs, fsq, list));
    const std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
    // Normal pages, then seismic ones, each with the three straight
    // sections: y = -0.6x + 12, y = -0.2x + 6, y = x / 15 - 2 / 3.
    const auto headers = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("1"));
    ASSERT_EQ(headers.size(), 6u);
    const QString lines[3][3] = {{QStringLiteral("1"), QStringLiteral("-0.600"), QStringLiteral("12.000")},
        {QStringLiteral("2"), QStringLiteral("-0.200"), QStringLiteral("6.000")},
        {QStringLiteral("3"), QStringLiteral("0.067"), QStringLiteral("-0.667")}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(headers[i]->Slot(0).trimmed(), lines[i % 3][0]);
        EXPECT_EQ(headers[i]->Slot(1).trimmed(), lines[i % 3][1]);
        EXPECT_EQ(headers[i]->Slot(2).trimmed(), lines[i % 3][2]);
        EXPECT_EQ(headers[i]->Slot(9), (CString(u"Fs = ") + Fs(i < 3 ? fs : fsq)).ToQString()) << i;
    }
    // One segment row a section, with its ends and the stratum's strength.
    const auto segments = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("4"));
    ASSERT_EQ(segments.size(), 6u);
    const double ends[4][2] = {{5, 9}, {15, 3}, {25, 1}, {40, 2}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(segments[i]->Slot(0).trimmed(), QString::number(ends[i % 3][0], 'f', 3));
        EXPECT_EQ(segments[i]->Slot(1).trimmed(), QString::number(ends[i % 3][1], 'f', 3));
        EXPECT_EQ(segments[i]->Slot(2).trimmed(), QString::number(ends[i % 3 + 1][0], 'f', 3));
        EXPECT_EQ(segments[i]->Slot(3).trimmed(), QString::number(ends[i % 3 + 1][1], 'f', 3));
        EXPECT_EQ(segments[i]->Slot(4).trimmed(), QStringLiteral("25.00"));
        EXPECT_EQ(segments[i]->Slot(5).trimmed(), QStringLiteral("0.466"));
        EXPECT_EQ(segments[i]->Slot(6).trimmed(), QStringLiteral("5.00"));
    }
    // The slices numbered 1 to n in order in each state, and the subtotals
    // of each section equal to the library's forces of its slices.
    std::vector<int> firsts, lasts;
    std::vector<arn::CDPoint> starts, stops;
    for (int i = 0; i < list.GetKukanSize(); ++i) {
        int first = 0, last = 0;
        arn::CDPoint a, b;
        bool isArc = false;
        arn::CArc arc;
        ASSERT_TRUE(list.GetKukanInfo(i, first, last, a, b, isArc, arc));
        firsts.push_back(first);
        lasts.push_back(last);
    }
    ASSERT_EQ(firsts.size(), 3u);
    QStringList numbers, expected;
    std::vector<const SliceSummaryBlock*> subtotals;
    for (const SliceSummaryBlock* b : Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("1"))) {
        if (b->Slot(0) == QStringLiteral("小計"))
            subtotals.push_back(b);
        else
            numbers << b->Slot(0).trimmed();
    }
    for (int state = 0; state < 2; ++state)
        for (int j = 0; j < list.GetSize(); ++j)
            expected << QString::number(j + 1);
    EXPECT_EQ(numbers, expected);
    ASSERT_EQ(subtotals.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const bool seismic = i >= 3;
        double S = 0, T = 0;
        for (int j = firsts[i % 3]; j <= lasts[i % 3]; ++j) {
            const arn::SliceForce& f = list.GetSlicePtr(j)->Force(seismic);
            S += f.S;
            T += f.T + (seismic ? f.Te : 0.0);
        }
        EXPECT_EQ(subtotals[i]->Slot(11), Value(S, 11, 28)) << i;
        EXPECT_EQ(subtotals[i]->Slot(13), Value(T, 11, 29)) << i;
    }
}

TEST_F(SliceSummaryTest, ASectionThroughTwoStrataListsEachPartWithItsOwnStrength)
{
    // A boundary at y = 5 over a stiffer stratum (c 20, φ 30): the first
    // section, y = -0.6x + 12, crosses it at x = 7 / 0.6 = 11.667; the
    // other two lie wholly below it.
    StiffStratumBelow(Cl(), 5, 0, 50);
    double fs = 0, fsq = 0;
    arn::CSliceList list;
    ASSERT_NO_FATAL_FAILURE(Library(0, fs, fsq, list));
    m_case->SetQuake(0);
    const std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
    const auto headers = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("1"));
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[0]->Slot(9), (CString(u"Fs = ") + Fs(fs)).ToQString());
    // Start, end, φ, tan φ (tan 25° = 0.466, tan 30° = 0.577), c.
    const QStringList want[4] = {{"5.000", "9.000", "11.667", "5.000", "25.00", "0.466", "5.00"},
        {"11.667", "5.000", "15.000", "3.000", "30.00", "0.577", "20.00"},
        {"15.000", "3.000", "25.000", "1.000", "30.00", "0.577", "20.00"},
        {"25.000", "1.000", "40.000", "2.000", "30.00", "0.577", "20.00"}};
    const auto rows = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("4"));
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        QStringList got;
        for (int slot = 0; slot <= 6; ++slot)
            got << rows[i]->Slot(slot).trimmed();
        EXPECT_EQ(got, want[i]) << i;
    }
}

TEST_F(SliceSummaryTest, TheHeaderShowsTheSafetyFactorsOfTheStatesTheCaseComputes)
{
    // Simplified Janbu: the three-column table of both states, then the
    // required-deterrent-force table at the planned safety factors.
    struct Row
    {
        int quake;
        double pfs[2];
        QString table, deterrent;
    };
    double fs = 0, fsq = 0;
    arn::CSliceList list;
    ASSERT_NO_FATAL_FAILURE(Library(5, fs, fsq, list));
    const QString both = (CString(u"常時Fs = ") + Fs(fs) + CString(u"   地震時Fs = ") + Fs(fsq)).ToQString();
    const QString seismicOnly = (CString(u"地震時Fs = ") + Fs(fsq)).ToQString();
    for (const Row& row : {Row {1, {1.2, 1.0}, both, QStringLiteral("常時p.Fs = 1.200   地震時p.Fs = 1.000")},
             Row {1, {-9e32, 1.0}, both, QStringLiteral("地震時p.Fs = 1.000")},
             Row {2, {1.2, 1.0}, seismicOnly, QStringLiteral("地震時p.Fs = 1.000")}}) {
        m_case->SetQuake(row.quake);
        m_case->m_PFs = {row.pfs[0], row.pfs[1]};
        m_case->m_nCalcType = 5;
        const std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
        const auto headers = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("1"));
        ASSERT_EQ(headers.size(), 6u) << row.quake;
        EXPECT_EQ(headers[0]->Slot(9), row.table) << row.quake;
        EXPECT_EQ(headers[3]->Slot(9), row.deterrent) << row.quake;
        // The table carries the seismic and the nα columns (blocks 9-11):
        // a head for each section and one for the third section's break.
        EXPECT_EQ(Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("9")).size(), 4u);
        for (const char16_t* other : {u"0", u"3", u"6"})
            EXPECT_TRUE(Of(blocks, QStringLiteral("SliceInfo.gfm"), QString::fromUtf16(other)).empty());
        const auto deterrent = Of(blocks, QStringLiteral("SliceInfoNotT.gfm"), QStringLiteral("10"));
        ASSERT_FALSE(deterrent.empty());
        // A state without a planned safety factor has no S: its rows and
        // its subtotal show a dash.
        const bool normalS = row.pfs[0] > 0;
        EXPECT_EQ(deterrent.back()->Slot(0), QStringLiteral("小計"));
        EXPECT_EQ(deterrent.back()->Slot(11) == QStringLiteral("  -"), !normalS) << row.quake;
        EXPECT_EQ(deterrent.front()->Slot(17) == QStringLiteral("  -"), !normalS) << row.quake;
        EXPECT_NE(deterrent.back()->Slot(12), QStringLiteral("  -"));
    }
}

TEST_F(SliceSummaryTest, TheNewmarkSummaryShowsTheSlicesOfItsCaseAndNamesItsFigure)
{
    arn::CNewmarkCommon newmark;
    newmark.SetData(nullptr, &Cl(), m_case, nullptr, nullptr);
    double fs = 0, fsq = 0;
    arn::CSliceList list;
    ASSERT_NO_FATAL_FAILURE(Library(0, fs, fsq, list));
    // The Newmark data's case as saved, with a method of its own that the
    // report's method replaces only while it computes.
    newmark.m_case = *m_case;
    newmark.m_case.m_nCalcType = 2;
    const std::vector<SliceSummaryBlock> blocks = Lay([&newmark](CPrnStable& r) {
        r.m_pNewmark = &newmark;
        r.m_nCalcMethod = 0;
        r.PrintNewmarkSliceInfo();
    });
    EXPECT_EQ(Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("1")).size(), 3u);
    int rows = 0;
    for (const SliceSummaryBlock* b : Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("4")))
        rows += b->Slot(0) != QStringLiteral("小計");
    EXPECT_EQ(rows, list.GetSize());
    // The figure under the name of the Newmark summary, the explanation on
    // a portrait page after it.
    QStringList frames;
    for (int n = 1; n <= m_layout->GetPageCount(); ++n)
        for (const CLayoutItem& item : m_layout->GetPage(n)->m_items)
            if (item.kind == int(FormItemKind::Frame))
                frames << item.name.ToQString();
    EXPECT_EQ(frames, QStringList {QStringLiteral("スライス図_Newmark")});
    const auto explanation = Of(blocks, QStringLiteral("SlicePicExp.gfm"), QStringLiteral("0"));
    ASSERT_EQ(explanation.size(), 1u);
    EXPECT_EQ(explanation.front()->page, m_layout->GetPageCount());
    EXPECT_EQ(m_layout->GetPage(explanation.front()->page)->m_nOrientation, 1);
    EXPECT_EQ(explanation.front()->Slot(0), QStringLiteral("kN"));
    EXPECT_EQ(newmark.m_case.m_nCalcType, 2);
}

TEST_F(SliceSummaryTest, TheResidentialLandTablesShowTheMomentCalculationsForces)
{
    m_case->m_nCalcType = 10;
    arn::CTakuchiData takuchi;
    takuchi.m_XO = 20;
    takuchi.m_YO = 20;
    takuchi.m_Kh = 0.25;
    ASSERT_EQ(takuchi.Keisan(Cl(), *m_case), arn::kCalcOk);
    const arn::CTakuchiResult& res = *takuchi.GetActiveRes(-1);
    const std::vector<SliceSummaryBlock> blocks = Lay([&takuchi](CPrnStable& r) {
        r.m_pTakuchiData = &takuchi;
        r.PrintSliceInfo();
    });
    // No surcharge: blocks 0-2 of each state's form.
    for (const char16_t* form : {u"SliceInfoTakuchi.gfm", u"SliceInfoTakuchi2.gfm"}) {
        EXPECT_FALSE(Of(blocks, QString::fromUtf16(form), QStringLiteral("1")).empty());
        EXPECT_TRUE(Of(blocks, QString::fromUtf16(form), QStringLiteral("4")).empty());
    }
    // The sections' subtotals add up to the calculation's H and Nd; the
    // normal table has no H.
    double h = 0, nd[2] = {0, 0};
    int rows = 0;
    for (int state = 0; state < 2; ++state)
        for (const SliceSummaryBlock* b :
            Of(blocks, state ? QStringLiteral("SliceInfoTakuchi2.gfm") : QStringLiteral("SliceInfoTakuchi.gfm"),
                QStringLiteral("1"))) {
            if (state == 0) {
                EXPECT_EQ(b->Slot(13), QStringLiteral("-"));
            }
            if (b->Slot(0) != QStringLiteral("小計")) {
                rows += state == 0;
                continue;
            }
            nd[state] += b->Slot(14).toDouble();
            if (state)
                h += b->Slot(13).toDouble();
        }
    EXPECT_EQ(rows, int(res.slices.size()));
    EXPECT_NEAR(h, res.H, 0.05);
    EXPECT_NEAR(nd[0], res.Nd[0], 0.05);
    EXPECT_NEAR(nd[1], res.Nd[1], 0.05);
}

TEST_F(SliceSummaryTest, SimplifiedJanbuShowsItsCrownCrackBlockOrTheCrownsWaterThrust)
{
    // The normal state without the required-deterrent-force pages.
    m_case->SetQuake(0);
    m_case->m_PFs = {-9e32, -9e32};
    m_case->m_crackDepth[0] = 2;
    // A crack inside the mass at x 10: its block from the head at x 5 is a
    // section of its own; the block's slices after its first share that
    // one's number and the numbers go on without a gap after the block.
    m_case->m_crackX[0] = 10;
    double fs = 0, fsq = 0;
    arn::CSliceList list;
    ASSERT_NO_FATAL_FAILURE(Library(5, fs, fsq, list));
    ASSERT_TRUE(list.IsCrack());
    const int c0 = list.GetCrackSlice(), c1 = list.GetCrackLastSlice();
    ASSERT_EQ(c0, 0);
    ASSERT_GT(c1, c0 + 1);
    std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
    const auto crackHeader = Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("2"));
    ASSERT_EQ(crackHeader.size(), 1u);
    EXPECT_EQ(crackHeader.front()->Slot(7), QStringLiteral("冠頭部亀裂"));
    EXPECT_EQ(Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("6")).size(), 1u);
    QStringList numbers, expected;
    for (const SliceSummaryBlock* b : Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("7")))
        if (b->Slot(0) != QStringLiteral("小計"))
            numbers << b->Slot(0);
    for (int j = 0; j < list.GetSize(); ++j) {
        if (j > c0 && j <= c1)
            expected << QStringLiteral(" 〃");
        else
            expected << QStringLiteral("%1").arg(j > c1 ? j + 1 - (c1 - c0) : j + 1, 3);
    }
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("12")).size(), 1u);
    EXPECT_TRUE(Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("14")).empty());

    // A crack 1 m behind the head, full of water: only its thrust
    // Q = γw z² / 2 drives, in the crown section (the first one: the mass
    // slides towards +x), and the note gives it.
    m_case->m_crackX[0] = 4;
    arn::CSliceList behind;
    ASSERT_NO_FATAL_FAILURE(Library(5, fs, fsq, behind));
    ASSERT_FALSE(behind.IsCrack());
    blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
    EXPECT_TRUE(Of(blocks, QStringLiteral("SliceTop.gfm"), QStringLiteral("2")).empty());
    const double q = behind.m_ctx.gammaW * 2 * 2 / 2;
    const auto note = Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("14"));
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note.front()->Slot(13), Value(q, 8, 26));
    int first = 0, last = 0;
    arn::CDPoint a, b;
    bool isArc = false;
    arn::CArc arc;
    ASSERT_TRUE(behind.GetKukanInfo(0, first, last, a, b, isArc, arc));
    double T = 0;
    for (int j = first; j <= last; ++j)
        T += behind.GetSlicePtr(j)->m_normal.T;
    const auto rows = Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("7"));
    const auto sub = std::find_if(
        rows.begin(), rows.end(), [](const SliceSummaryBlock* r) { return r->Slot(0) == QStringLiteral("小計"); });
    ASSERT_NE(sub, rows.end());
    EXPECT_EQ((*sub)->Slot(13), Value(T + q, 11, 29));
}

TEST_F(SliceSummaryTest, TheShinJanbuSlipTypesLabelTheirCrackSectionAndNoteIt)
{
    struct Row
    {
        int slipType;
        QString label;
        QStringList markers; // header blocks laid over the crack header
        QString note;
    };
    m_case->m_nCalcType = 6;
    m_case->m_PFs = {-9e32, -9e32};
    m_case->m_crackX = {10, 10};
    m_case->m_crackDepth = {2, 2};
    for (const Row& row : {Row {0, QStringLiteral("冠頭部亀裂"), {QStringLiteral("6")}, QString()},
             Row {1, QStringLiteral("冠頭部亀裂"), {QStringLiteral("6")}, QStringLiteral("12")},
             Row {2, QStringLiteral("陥没帯下流壁"), {QStringLiteral("6"), QStringLiteral("8")}, QStringLiteral("13")},
             Row {3, QStringLiteral("陥没帯下流壁"), {QStringLiteral("6")}, QStringLiteral("12")}}) {
        m_case->m_nSlipType = row.slipType;
        double fs = 0, fsq = 0;
        arn::CSliceList list;
        ASSERT_NO_FATAL_FAILURE(Library(6, fs, fsq, list));
        ASSERT_TRUE(list.IsCrack()) << row.slipType;
        const std::vector<SliceSummaryBlock> blocks = Lay([](CPrnStable& r) { r.PrintSliceInfo(); });
        QStringList markers, notes;
        QString label, text, split;
        for (const SliceSummaryBlock& b : blocks) {
            if (b.form == QStringLiteral("SliceTop.gfm") && QStringList {"6", "7", "8"}.contains(b.name))
                markers << b.name;
            if (b.form == QStringLiteral("SliceTop.gfm") && b.name == QStringLiteral("2")) {
                label = b.Slot(7);
                text = b.Slot(9);
            }
            if (b.form == QStringLiteral("SliceTop.gfm") && b.name == QStringLiteral("9"))
                split = b.Slot(9);
            if (b.form == QStringLiteral("SliceInfo.gfm") && QStringList {"12", "13", "14"}.contains(b.name))
                notes << b.name;
        }
        EXPECT_EQ(label, row.label) << row.slipType;
        EXPECT_EQ(markers, row.markers) << row.slipType;
        EXPECT_EQ(notes, row.note.isEmpty() ? QStringList() : QStringList {row.note}) << row.slipType;
        // The single slide with its seismic state moves the safety factors
        // to a line of their own under the header.
        const QString both = (CString(u"常時Fs = ") + Fs(fs) + CString(u"   地震時Fs = ") + Fs(fsq)).ToQString();
        EXPECT_EQ(text, row.slipType == 2 ? QString() : both) << row.slipType;
        EXPECT_EQ(split, row.slipType == 2 ? both : QString()) << row.slipType;
        if (row.slipType != 0)
            continue;
        // The initial slide's crack rows print no S or T; the subtotal shows
        // the block as one body, whose forces the first slice carries, with
        // the water thrust Q driving.
        const auto rows = Of(blocks, QStringLiteral("SliceInfo.gfm"), QStringLiteral("10"));
        ASSERT_GT(rows.size(), 2u);
        EXPECT_EQ(rows[0]->Slot(11), QStringLiteral("   -"));
        EXPECT_EQ(rows[1]->Slot(13), QStringLiteral("   -"));
        const auto sub = std::find_if(
            rows.begin(), rows.end(), [](const SliceSummaryBlock* r) { return r->Slot(0) == QStringLiteral("小計"); });
        ASSERT_NE(sub, rows.end());
        const arn::SliceForce& body = list.GetSlicePtr(list.GetCrackSlice())->m_normal;
        EXPECT_EQ((*sub)->Slot(11), Value(body.S, 11, 28));
        EXPECT_EQ((*sub)->Slot(13), Value(body.T + list.GetCrownQ(), 11, 29));
    }
}
