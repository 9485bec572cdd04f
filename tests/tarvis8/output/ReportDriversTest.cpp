// The printed reports of a case: the page composition base (value slots,
// headings, case-name lines, number texts, page records) and the report
// manager with its kind drivers, laid on a page composer whose pages are
// read back block by block.
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "app/ARNwinApp.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arncalc/SliceList.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "framework/ui/print/PrintInfo.h"
#include "report/PrnARN.h"
#include "report/PrnManager.h"
#include "report/PrnPageInfo.h"
#include "report/PrnStable.h"
#include "report/AnchorStepState.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "tarvis8/output/AnchorRowsFixture.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/StratumProp.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "tarvis8/output/TablePageTitles.h"
#include "common/ReportPages.h"
#include "outside/word/WordServer.h"
#include "view/ARNwinView.h"

#include <cmath>
#include <functional>

namespace {

// One laid page as the report left it: its landscape flag, its first
// block (form and name), the case-name text of that block and the titles
// of its title lines in order.
struct DriversPage
{
    int flag = 0;
    QString first;
    QString caseName;
    QStringList titles;
};

class ReportDriversTest : public ShellTest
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
        m_items = CalcPrintItems();
        m_caseName = arn::CCase::GetPrintCaseName();
        arn::CCase::SetPrintCaseName(1);
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        arn::CCase::SetPrintCaseName(m_caseName);
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The standard report's items that are on.
    static void Items(std::initializer_list<int> on)
    {
        CalcPrintItems().fill(0);
        for (int i : on)
            CalcPrintItems()[size_t(i)] = 1;
    }
    // The pages laid for the kind; `each` sees every block laid, in order.
    std::vector<DriversPage> Lay(int kind, const std::function<void(const CPlacedBlock&)>& each = nullptr)
    {
        CInsAll3 layout;
        EXPECT_TRUE(layout.BeginPrinting());
        CPrintInfo info;
        m_manager = std::make_unique<CPrnManager>();
        m_manager->SetDocView(m_doc, &m_view, kind);
        m_manager->SetInsAll(&layout, &info);
        m_manager->SetCase(m_case);
        m_manager->Print();
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << kind << " " << layout.GetLayoutErrors().front().ToUtf8();
        std::vector<DriversPage> pages;
        for (int n = 1; n <= layout.GetPageCount(); ++n) {
            DriversPage& page = pages.emplace_back();
            page.flag = m_manager->GetPageFlag(n);
            const CLayoutPage* laid = layout.GetPage(n);
            if (!laid->m_blocks.empty()) {
                const CPlacedBlock& b = laid->m_blocks.front();
                page.first = b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString();
                page.caseName = b.SlotText(0).ToQString();
            }
            for (const CPlacedBlock& b : laid->m_blocks) {
                if (b.Block().name == CString(u"1") && b.form->name.ToQString().startsWith(u"CaseMemo"))
                    page.titles << b.SlotText(1).ToQString();
                if (each)
                    each(b);
            }
        }
        m_manager->SetInsAll(nullptr, nullptr);
        m_manager->Detach();
        layout.EndPrinting();
        return pages;
    }
    static QStringList Titles(const std::vector<DriversPage>& pages)
    {
        QStringList all;
        for (const DriversPage& p : pages)
            all << (p.titles.isEmpty() ? QStringLiteral("-") : p.titles.join(u'+'));
        return all;
    }
    static std::vector<int> Flags(const std::vector<DriversPage>& pages)
    {
        std::vector<int> flags;
        for (const DriversPage& p : pages)
            flags.push_back(p.flag);
        return flags;
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::unique_ptr<CPrnManager> m_manager;
    std::array<int, 12> m_items {};
    int m_caseName = 0;
};

} // namespace

TEST_F(ReportDriversTest, TheStandardReportOpensItsSectionsAndFlagsOnlyTheSliceSummaryLandscape)
{
    struct Row
    {
        std::initializer_list<int> items;
        std::vector<int> flags;
        QStringList titles;
        const char* first;
    };
    const QString normal = QStringLiteral("スライス集計表 (常時)");
    const QString seismic = QStringLiteral("スライス集計表 (地震時)");
    const QString pr = QStringLiteral("必要抑止力計算");
    // The slice figure follows the last table on its page under its title.
    const QString figure = QStringLiteral("+スライス図");
    const Row rows[] = {
        // Only the slice summary of a case in both states: the normal
        // table's page, the seismic table's landscape page with the figure,
        // the explanation on a portrait page.
        {{8}, {2, 2, 1}, {normal, seismic + figure, QStringLiteral("-")}, "CaseMemoY.gfm:0"},
        // The summary table's figure page and its tables' page (headed by
        // the site header, no title line); the slice summary starts a new
        // landscape page.
        {{0, 8}, {1, 1, 2, 2, 1},
            {QStringLiteral("-"), QStringLiteral("-"), normal, seismic + figure, QStringLiteral("-")},
            "CaseMemoT.gfm:0"},
        // The back-calculation item of a case in no C-φ set prints nothing
        // and opens no page of its own; the required deterrent force of the
        // planned safety factors follows on a page of its own.
        // The seismic formula's closing blocks take a page of their own.
        {{2, 3}, {1, 1, 1}, {QStringLiteral("安全率計算"), QStringLiteral("-"), pr}, "CaseMemoT.gfm:0"},
        // The effective resistance is followed by its figure page per state.
        {{3, 4, 6}, {1, 1, 1, 1, 1, 1, 1},
            {QStringLiteral("安全率計算"), QStringLiteral("-"), pr, QStringLiteral("有効抵抗力計算式"),
                QStringLiteral("スライス分割図と有効抵抗力図(常時)"),
                QStringLiteral("スライス分割図と有効抵抗力図(地震時)"), QStringLiteral("座標の入力情報")},
            "CaseMemoT.gfm:0"},
    };
    for (const Row& r : rows) {
        Items(r.items);
        const std::vector<DriversPage> pages = Lay(0);
        EXPECT_EQ(Flags(pages), r.flags) << Titles(pages).join(u',').toStdString();
        EXPECT_EQ(Titles(pages), r.titles);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages[0].first, QString::fromLatin1(r.first));
        // Every page opens with the case-name line.
        for (const DriversPage& p : pages) {
            EXPECT_TRUE(p.first.endsWith(QStringLiteral(":0"))) << p.first.toStdString();
            EXPECT_EQ(p.caseName, QStringLiteral("ケースA"));
        }
    }
}

TEST_F(ReportDriversTest, TheSafetyFactorSectionNumbersItsStates)
{
    Items({3});
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetInsAll(&layout, &info);
    manager.SetCase(m_case);
    manager.Print();
    QStringList headings;
    for (const CPlacedBlock& b : layout.GetPage(1)->m_blocks)
        if (b.form->name == CString(u"Midasi.gfm"))
            headings << b.SlotText(0).ToQString() + b.SlotText(1).ToQString();
    EXPECT_EQ(headings, (QStringList {QStringLiteral(" 1.常時"), QStringLiteral(" 2.地震時")}));
    manager.Detach();
    layout.EndPrinting();
}

TEST_F(ReportDriversTest, OnlyTheComparisonListOfManyCasesNamesNoCase)
{
    // The sections after the list report the case again: their pages name
    // it to the report's last page.
    Items({3, 5, 6, 9, 10});
    const std::vector<DriversPage> pages = Lay(0);
    ASSERT_GE(pages.size(), 6u);
    QStringList names;
    for (const DriversPage& p : pages)
        names << (p.titles.isEmpty() ? QString() : p.titles.front()) + QLatin1Char('|') + p.caseName;
    for (int p = 0; p < int(pages.size()); ++p) {
        const bool list = p == 3;
        EXPECT_EQ(pages[size_t(p)].caseName, list ? QString() : QStringLiteral("ケースA"))
            << "page " << p + 1 << "\n"
            << names.join(u'\n').toStdString();
    }
    EXPECT_TRUE(names[3].startsWith(QStringLiteral("計算結果"))) << names.join(u'\n').toStdString();
}

TEST_F(ReportDriversTest, EveryPageOfALongReportOfAllItemsNamesItsCase)
{
    // Slices at most 0.25 m wide: the slice tables run over many pages.
    arn::CSliceList::m_regDist = 0.25;
    Items({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const std::vector<DriversPage> pages = Lay(0);
    arn::CSliceList::SetDefault();
    ASSERT_GE(pages.size(), 15u);
    QStringList found;
    bool list = false;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (!pages[p].titles.isEmpty())
            list = pages[p].titles.front() == QStringLiteral("計算結果一覧表");
        // Only the comparison list of many cases names none.
        if (pages[p].caseName != (list ? QString() : QStringLiteral("ケースA")))
            found << QStringLiteral("page %1 opens with %2 \"%3\"").arg(p + 1).arg(pages[p].first, pages[p].caseName);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(ReportDriversTest, KindsOfOneReportClassAndTheirCaseNameOption)
{
    struct Row
    {
        int mode;
        int kind;
        const char16_t* title;
        const char16_t* caseName;
    };
    const Row rows[] = {
        {0, 1, u"排土工計算", u"ケースA"},
        {3, 4, u"地下水位変化計算", u"ケースA"},
        // The pile-range reports never print the case name.
        {7, 8, u"有効抵抗力による杭範囲特定", u""},
        {8, 9, u"杭はね上げ、杭下方すべりによる杭範囲特定", u""},
        {10, 12, u"切土施工時の安定度照査", u"ケースA"},
        {14, 16, u"観測日時別地下水位安定計算", u"ケースA"},
        // The input data and the load sheet set it off themselves.
        {-1, 100, u"入力全データ", u""},
        {-1, 101, u"のり枠荷重計算書", u""},
    };
    // Each plan keeps the case it ran on.
    arn::CTaisakukou& works = *m_doc->GetTaisakukou();
    works.GetHaido().m_case = *m_case;
    works.GetTika().m_case = *m_case;
    works.GetKuihani().m_case = *m_case;
    works.GetProject(0).GetBase().m_work = *m_case;
    works.GetPerDate(0).m_case = *m_case;
    for (const Row& r : rows) {
        m_doc->GetTaisakukou()->SetMode(r.mode);
        const int kind = r.kind >= 100 ? r.kind : m_view.GetPrintKind();
        EXPECT_EQ(kind, r.kind) << r.mode;
        const std::vector<DriversPage> pages = Lay(kind);
        ASSERT_FALSE(pages.empty()) << r.kind;
        // The load sheet opens with two spacing lines, no case-name line.
        EXPECT_EQ(pages[0].first, r.kind == 101 ? QStringLiteral("Gyokan.gfm:0") : QStringLiteral("CaseMemoT.gfm:0"))
            << r.kind;
        EXPECT_EQ(pages[0].caseName, QString::fromUtf16(r.caseName)) << r.kind;
        EXPECT_EQ(pages[0].titles.value(0), QString::fromUtf16(r.title)) << r.kind;
    }
    m_doc->GetTaisakukou()->SetMode(-1);
}

TEST_F(ReportDriversTest, KindSixAndEmptyKindsLayNoPageAndKeepTheirFlags)
{
    EXPECT_TRUE(Lay(6).empty());
    EXPECT_EQ(m_manager->GetPageFlagCount(), 1000);
    EXPECT_EQ(m_manager->GetPageFlag(-1), 1);
    EXPECT_EQ(m_manager->GetPageFlag(1000), 1);
    // Newmark without a Newmark record lays nothing.
    EXPECT_TRUE(Lay(17).empty());
    // Seepage with only the results and a steady calculation: nothing.
    arn::CSauseDriver& sause = m_doc->GetTaisakukou()->GetSause();
    sause.m_print = {1, 0, 0, 0};
    sause.m_nType = 1;
    EXPECT_TRUE(Lay(18).empty());
    sause.m_nType = 0;
    const std::vector<DriversPage> results = Lay(18);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, QStringLiteral("CaseMemoT.gfm:0"));
}

TEST_F(ReportDriversTest, KindTenChoosesItsDriverByTheArcCaseAndTheCountermeasureMode)
{
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_NE(arc, nullptr);
    // The conditions' planned safety factors open a page of their own.
    const QStringList plain {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("計算条件"), QStringLiteral("-"),
        QStringLiteral("安全率計算"), QStringLiteral("-"), QStringLiteral("必要抑止力計算"),
        QStringLiteral("有効抵抗力計算式"), QStringLiteral("スライス分割図と有効抵抗力図(常時)"),
        QStringLiteral("スライス分割図と有効抵抗力図(地震時)")};
    // The back-calculation report: its least-Fs page needs a result (none
    // here, so its page keeps only the case-name line); the selected arc's
    // page opens with its circle and no title line.
    const QStringList reverse {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("計算条件"),
        QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    struct Row
    {
        int mode;
        int reverseCalc;
        int crack;
        int driver;
        QStringList titles;
    };
    const Row rows[] = {
        {-1, 0, 0, 0, plain},
        {-1, 1, 0, 1, reverse},
        // With the embankment crack the plain driver.
        {-1, 1, 1, 0, plain},
        // Countermeasure mode 16 counts every mode as off.
        {16, 1, 0, 0, plain},
        // The anchor-force report: its summary on one page (none of it left
        // over for a page of its own), then the arrangement, the restraint
        // and the effect on pages of their own; no design-force check
        // without a checked anchor.
        {22, 0, 0, 2,
            {QStringLiteral("アンカー力を考慮した安定計算報告書"), QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-")}},
    };
    for (const Row& r : rows) {
        m_doc->GetTaisakukou()->SetMode(r.mode);
        arc->m_bReverseCalc = r.reverseCalc;
        arc->m_bCrackCalc = r.crack;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        EXPECT_EQ(manager.RepeatArcDriver(), r.driver) << r.mode << r.reverseCalc << r.crack;
        const std::vector<DriversPage> pages = Lay(10);
        EXPECT_EQ(Titles(pages), r.titles) << r.mode << r.reverseCalc << r.crack;
        EXPECT_EQ(Flags(pages), std::vector<int>(pages.size(), 1));
    }
    arc->m_bReverseCalc = arc->m_bCrackCalc = 0;
    m_doc->GetTaisakukou()->SetMode(-1);
}

TEST_F(ReportDriversTest, PondingWithoutAPrintCaseOpensItsReportWithTheCaseNameLine)
{
    arn::CTansuiData& data = m_doc->GetTaisakukou()->GetTansui();
    data.m_print.fill(0);
    data.m_print[4] = 1; // item 5, the ponding report
    m_doc->GetTaisakukou()->SetMode(5);
    ASSERT_EQ(m_view.GetPrintKind(), 7);
    const std::vector<DriversPage> pages = Lay(7);
    // Conditions, results, graphs and the section.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].first, QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_TRUE(pages[0].titles.value(0).startsWith(QStringLiteral("湛水計算")))
        << pages[0].titles.join(u',').toStdString();
    EXPECT_EQ(m_manager->GetPageInfo().GetSize(), 0);
    // An item on but no print case: no earlier section counts.
    data.m_print[0] = 1;
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 7);
    EXPECT_FALSE(manager.HasPrintItem(1, 5));
    EXPECT_TRUE(manager.HasPrintItem(1, 2));
    m_doc->GetTaisakukou()->SetMode(-1);
}

TEST_F(ReportDriversTest, TheBaseWritesSlotsHeadingsAndCaseNameLines)
{
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_view.m_pReportLayout = &layout;
    CPrnARN report;
    EXPECT_EQ(report.SetView(&m_view), 256);
    report.SetCase(m_case);
    layout.SetSpace(1200, 0);
    layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
    EXPECT_TRUE(report.GetPrnFilePath(CString()).ToQString().endsWith(QStringLiteral("PrnFiles/")));
    // A slot past the end grows the slots.
    report.SetValue(300, CString(u"先"));
    EXPECT_EQ(m_doc->GetPrnValues().GetSize(), 301);
    EXPECT_EQ(m_doc->GetPrnValues().GetAt(300), CString(u"先"));
    // The case-name option off: the line shows "" and slot 0 keeps its text.
    report.SetValue(0, CString(u"前"));
    report.PrintCaseName(false, 0);
    EXPECT_EQ(layout.m_pCurPage->m_blocks.back().SlotText(0), CString());
    EXPECT_EQ(m_doc->GetPrnValues().GetAt(0), CString(u"前"));
    report.SetPrintCaseName(1);
    report.PrintCaseName(true, 1);
    EXPECT_EQ(layout.m_pCurPage->m_blocks.back().Block().name, CString(u"2"));
    EXPECT_EQ(layout.m_pCurPage->m_blocks.back().SlotText(0), CString(u"ケースA"));
    // Two level-0 headings number 1 and 2; the lower counters read 1.
    report.m_strTitle = CString(u"見出し");
    report.PrintMidasi(0);
    report.m_nMidasi2 = 5;
    report.PrintMidasi(0);
    QStringList numbers;
    for (const CPlacedBlock& b : layout.m_pCurPage->m_blocks)
        if (b.form->name == CString(u"Midasi.gfm"))
            numbers << b.SlotText(0).ToQString();
    EXPECT_EQ(numbers, (QStringList {QStringLiteral(" 1."), QStringLiteral(" 2.")}));
    EXPECT_EQ(report.m_nMidasi2, 1);
    EXPECT_EQ(report.m_nMidasi3, 1);
    // The title line resets the counters and the line count.
    report.PrintCaseMemo(false);
    EXPECT_EQ(report.m_nMidasi1, 1);
    EXPECT_EQ(report.m_dLineCount, 0);
    // Full when less than the space asked is left.
    const int left = std::abs(layout.m_nPageLength) - std::abs(layout.m_nPosition);
    EXPECT_FALSE(report.IsPageFull(left));
    EXPECT_TRUE(report.IsPageFull(left + 1));
    // The site header and the automatic-calculation case block by the
    // quake settings: 2 without seismic state, else 3, or 4 seismic only.
    report.PrintGenba(CString(u"修正Fellenius法"));
    QStringList blocks;
    for (int quake : {0, 1, 2}) {
        report.m_bQuake = quake == 0 ? 0 : 1;
        m_case->SetQuake(quake);
        report.PrintAutoCase();
    }
    m_case->SetQuake(1);
    for (const CPlacedBlock& b : layout.m_pCurPage->m_blocks)
        if (b.form->name == CString(u"KaniReport.gfm") || b.form->name == CString(u"Genba.gfm")
            || b.form->name == CString(u"AutoCase.gfm"))
            blocks << b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString() + QStringLiteral("=")
                    + b.SlotText(b.form->name == CString(u"AutoCase.gfm") ? 0 : 3).ToQString();
    EXPECT_EQ(blocks,
        (QStringList {QStringLiteral("KaniReport.gfm:0="), QStringLiteral("Genba.gfm:0=修正Fellenius法"),
            QStringLiteral("AutoCase.gfm:2=ケースA"), QStringLiteral("AutoCase.gfm:3=ケースA"),
            QStringLiteral("AutoCase.gfm:4=ケースA")}));
    // The first frame of the name on the current page takes the suffix.
    report.PlaceBlock(CString(u"CaseMemoT.gfm"), CString(u"4"));
    CPrnARN::RenamePicture(&layout, CString(u"断面図"), CString(u"_TansuiDown"));
    CPrnARN::RenamePicture(&layout, CString(u"無い図"), CString(u"_Newmark"));
    QStringList frames;
    for (const CLayoutItem& item : layout.m_pCurPage->m_items)
        if (item.kind == int(FormItemKind::Frame))
            frames << item.name.ToQString();
    EXPECT_EQ(frames.filter(QStringLiteral("断面図")), QStringList {QStringLiteral("断面図_TansuiDown")});
    layout.SetEnd();
    EXPECT_TRUE(layout.GetLayoutErrors().empty());
    m_view.m_pReportLayout = nullptr;
    layout.EndPrinting();
}

TEST(ReportBaseNumbers, TangentRoundingAndTexts)
{
    // π as 3.1415926536: tan(0.7853981634).
    EXPECT_DOUBLE_EQ(CPrnARN::TanDeg(45), std::tan(0.7853981634));
    EXPECT_NE(CPrnARN::TanDeg(45), 1.0);
    EXPECT_EQ(CPrnARN::TanDeg(-9e32), -9e32);
    EXPECT_EQ(CPrnARN::RoundValue(2.5, 0, false), 3.0);
    EXPECT_EQ(CPrnARN::RoundValue(2.345, 2, false), 2.35);
    EXPECT_EQ(CPrnARN::RoundValue(9e32, 2, false), 9e32);
    CString text;
    CPrnARN::FormatValueBlank(1e-10, 7, 3, -9e32, text, false);
    EXPECT_EQ(text, CString(u"  0.000"));
    CPrnARN::FormatValueBlank(-9e32, 7, 3, -9e32, text, false);
    EXPECT_EQ(text, CString(u"       "));
    CPrnARN::FormatRoundValue(2.345, 6, 2, text, false);
    EXPECT_EQ(text, CString(u"  2.35"));
    CPrnARN::FormatValue(12.7, 4, 0, text, false);
    EXPECT_EQ(text, CString(u"  12"));
}

TEST(ReportPageInfo, TheLastRecordOfAPageIsFound)
{
    CPrnPageInfoArray info;
    info.AddInfo(1.0, 2.0, 0, 0, 3);
    info.AddInfo(5.0, 6.0, 1, 1, 3);
    ASSERT_NE(info.FindPage(3), nullptr);
    EXPECT_EQ(info.FindPage(3)->m_dWaterLevel1, 5.0);
    EXPECT_EQ(info.FindPage(3)->m_bDown, 1);
    EXPECT_EQ(info.FindPage(4), nullptr);
    info.RemoveAllInfo();
    EXPECT_EQ(info.GetSize(), 0);
}

TEST_F(ReportDriversTest, EachPondingPrintCaseStartsItsPagesAndRecordsThem)
{
    arn::CTansuiData& data = m_doc->GetTaisakukou()->GetTansui();
    data.m_case = *m_case;
    for (double level : {4.0, 6.0}) {
        arn::CTansui* step = data.GetTansuiBase().m_up.AddNew();
        step->m_WL = level;
        step->m_nStatus = arn::kCalcOk;
    }
    data.m_print.fill(0);
    data.m_print[0] = data.m_print[7] = 1; // items 1 and 8
    m_doc->GetTaisakukou()->SetMode(5);
    const std::vector<DriversPage> pages = Lay(7);
    // Summary (figure page and tables), slice summary (landscape) and its
    // explanation for each print case; the second starts on a page of its
    // own.
    EXPECT_EQ(Flags(pages), (std::vector<int> {1, 1, 2, 1, 1, 1, 2, 1}));
    EXPECT_EQ(Titles(pages),
        (QStringList {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("スライス集計表+スライス図"),
            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("スライス集計表+スライス図"),
            QStringLiteral("-")}));
    // One record for each summary page and each last slice-summary page.
    const CPrnPageInfoArray& info = m_manager->GetPageInfo();
    ASSERT_EQ(info.GetSize(), 4);
    const int recordPages[4] = {1, 3, 5, 7};
    const double recordLevels[4] = {4, 4, 6, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.GetAt(i)->m_nPage, recordPages[i]) << i;
        EXPECT_EQ(info.GetAt(i)->m_dWaterLevel1, recordLevels[i]) << i;
        EXPECT_EQ(info.GetAt(i)->m_bDown, 0) << i;
        EXPECT_EQ(info.GetAt(i)->m_nKind, 0) << i;
    }
    m_doc->GetTaisakukou()->SetMode(-1);
}

TEST_F(ReportDriversTest, TheSliceSummaryAndTheDeterrentForcePartFollowTheCasesStates)
{
    struct Row
    {
        const char* what;
        int formula;
        int quake;
        double plannedNormal, plannedSeismic;
        std::initializer_list<int> items;
        std::vector<int> flags;
        QStringList titles;
    };
    const QString summary = QStringLiteral("スライス集計表");
    const QString figure = QStringLiteral("+スライス図");
    const Row rows[] = {
        // Bishop with a planned normal safety factor, normal state only:
        // the three-column pages, then a landscape page of the
        // required-deterrent-force table, the explanation on a portrait one.
        {"bishop", arn::CCase::kBishop, 0, 1.2, -9e32, {8}, {2, 2, 1},
            {summary, summary + QStringLiteral(" (必要抑止力算出用)") + figure, QStringLiteral("-")}},
        // Bishop without planned safety factors: no deterrent-force table.
        {"bishop unplanned", arn::CCase::kBishop, 1, -9e32, -9e32, {8}, {2, 1},
            {summary + figure, QStringLiteral("-")}},
        // Fellenius, normal state only: one table without a state suffix.
        {"normal", 0, 0, 1.2, 1.0, {8}, {2, 1}, {summary + figure, QStringLiteral("-")}},
        // Seismic only without a seismic planned safety factor: the
        // deterrent-force part is left out.
        {"seismic unplanned", 0, 2, 1.2, -9e32, {3}, {1}, {QStringLiteral("安全率計算")}},
        {"seismic planned", 0, 2, -9e32, 1.0, {3}, {1, 1},
            {QStringLiteral("安全率計算"), QStringLiteral("必要抑止力計算")}},
        // Normal only without a planned safety factor.
        {"normal unplanned", 0, 0, -9e32, -9e32, {3}, {1}, {QStringLiteral("安全率計算")}},
    };
    for (const Row& r : rows) {
        m_case->SetSikiSelect(r.formula);
        m_case->SetQuake(r.quake);
        m_case->m_PFs = {r.plannedNormal, r.plannedSeismic};
        Items(r.items);
        const std::vector<DriversPage> pages = Lay(0);
        EXPECT_EQ(Flags(pages), r.flags) << r.what;
        EXPECT_EQ(Titles(pages), r.titles) << r.what;
        for (const DriversPage& p : pages)
            EXPECT_EQ(p.caseName, QStringLiteral("ケースA")) << r.what;
    }
    m_case->SetSikiSelect(0);
    m_case->SetQuake(1);
    m_case->m_PFs = {1.2, 1.0};
}

TEST_F(ReportDriversTest, TheSafetyFactorPartPlacesTheLeadOfEachState)
{
    auto leads = [this](int quake) {
        m_case->SetQuake(quake);
        Items({3});
        CInsAll3 layout;
        EXPECT_TRUE(layout.BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetInsAll(&layout, &info);
        manager.SetCase(m_case);
        manager.Print();
        QStringList blocks;
        for (int n = 1; n <= layout.GetPageCount(); ++n)
            for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
                if (b.form->name == CString(u"FsPrRuBun.gfm"))
                    blocks << QString::number(n) + QStringLiteral(":") + b.Block().name.ToQString();
        EXPECT_TRUE(layout.GetLayoutErrors().empty());
        manager.Detach();
        layout.EndPrinting();
        return blocks;
    };
    // The part's opening (6 both states, else 1), then 7 and 8 for the
    // safety factor; the seismic formula's closing blocks take a page of
    // their own, and 9 and 10 lead the required deterrent force after it.
    EXPECT_EQ(leads(1), (QStringList {"1:6", "1:7", "1:8", "3:9", "3:10"}));
    EXPECT_EQ(leads(0), (QStringList {"1:1", "1:2", "2:3"}));
    EXPECT_EQ(leads(2), (QStringList {"1:1", "1:8", "2:10"}));
    m_case->SetQuake(1);
}

TEST_F(ReportDriversTest, WithoutASlipSurfaceOnlyTheSliceFigureAndItsExplanationPrint)
{
    const int slip = m_case->GetActive(arn::kSlideFace);
    m_case->SetActive(arn::kSlideFace, -1);
    Items({8, 9, 10});
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetInsAll(&layout, &info);
    manager.SetCase(m_case);
    manager.Print();
    m_case->SetActive(arn::kSlideFace, slip);
    ASSERT_GE(layout.GetPageCount(), 2);
    QStringList first;
    for (const CLayoutItem& item : layout.GetPage(1)->m_items)
        if (item.kind == int(FormItemKind::Frame))
            first << item.name.ToQString();
    EXPECT_EQ(first, QStringList {QStringLiteral("スライス図")});
    // No table title on any page, the figure's own besides: the detail and
    // the coordinates print nothing after their openings.
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            EXPECT_FALSE(b.Block().name == CString(u"1") && b.form->name.ToQString().startsWith(u"CaseMemo")
                && b.SlotText(1) != CString(u"スライス図"))
                << n << " " << b.SlotText(1).ToUtf8();
    EXPECT_EQ(manager.GetPageFlag(1), 2);
    EXPECT_EQ(manager.GetPageFlag(2), 1);
    manager.Detach();
    layout.EndPrinting();
}

TEST_F(ReportDriversTest, AFallingPondingPrintCaseRenamesItsSliceFigure)
{
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_view.m_pReportLayout = &layout;
    CPrnStable report;
    report.SetView(&m_view);
    layout.SetSpace(600, 0);
    layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
    m_case->SetSikiSelect(1);
    report.SetCase(m_case);
    m_case->SetSikiSelect(0);
    report.SetTansuiFlag(1);
    QStringList names;
    for (bool down : {true, false}) {
        report.SetTansuiPage(down, 4.0, 5.0, 6.0, nullptr);
        report.PrintCaseName(true, 0);
        report.PrintSliceInfo();
    }
    layout.SetEnd();
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CLayoutItem& item : layout.GetPage(n)->m_items)
            if (item.kind == int(FormItemKind::Frame) && item.name.ToQString().startsWith(u"スライス図"))
                names << item.name.ToQString();
    EXPECT_EQ(names, (QStringList {QStringLiteral("スライス図_TansuiDown"), QStringLiteral("スライス図")}));
    EXPECT_TRUE(layout.GetLayoutErrors().empty());
    m_view.m_pReportLayout = nullptr;
    layout.EndPrinting();
}

namespace {

// The anchor print items and the process-wide driver as a test found them.
class AnchorReportTest : public ReportDriversTest
{
protected:
    void SetUp() override
    {
        ReportDriversTest::SetUp();
        m_flags = arn::CAnchorDriver::printFlag;
        arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
        arn::CAnchorDriver::printFlag.stablePrint = 0;
    }
    void TearDown() override
    {
        arn::CAnchorDriver::printFlag = m_flags;
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.SetData(nullptr, nullptr, nullptr);
        driver.SetArcCase(nullptr);
        driver.SetCut(arn::CAnchorCutSettings());
        driver.m_nKind = arn::CAnchorDriver::kCheck;
        m_doc->GetTaisakukou()->SetMode(-1);
        ReportDriversTest::TearDown();
    }
    static arn::CAnchorPrintFlag& Flag() { return arn::CAnchorDriver::printFlag; }
    // The case's anchor report (kind 10) laid into the layout begun.
    void PrintAnchorReport(CInsAll3& layout)
    {
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetInsAll(&layout, &info);
        manager.SetCase(m_case);
        manager.Print();
        manager.Detach();
    }
    // Two rows of anchors on the slope, computed on the case's slip surface
    // by the planning library; `adjust` changes the calculation anchors
    // before.
    void ComputeTwoAnchorRows(const std::function<void(arn::CAnchor&)>& adjust = {})
    {
        m_case->SetQuake(1);
        m_case->m_Kh = 0.15;
        ::ComputeTwoAnchorRows(*m_doc->GetTaisakukou(), Cl(), *m_case, adjust);
    }
    // A cut with anchors at its first step: the planned case is the test's
    // case, the step's ground a lowered copy of the terrain.
    void BindCutStage(arn::CAnchorData& data)
    {
        arn::CShape ground(arn::kTerrain);
        ground.Add(0.0, 8.0);
        ground.Add(50.0, 0.0);
        data.m_heights.clear();
        data.m_heights.emplace_back(1, 4.0, 2.0, 0, 0).SetShapes(&ground, nullptr, nullptr);
        data.m_nCurrentStep = 0;
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.m_nKind = arn::CAnchorDriver::kCutStages;
        driver.SetData(&data, m_case, &Cl());
        arn::CAnchorCutSettings cut;
        cut.base = m_case;
        cut.keepBase = cut.loadFromBase = 1;
        cut.start = 10.0;
        cut.end = 0.0;
        driver.SetCut(cut);
    }

    arn::CAnchorPrintFlag m_flags;
};

} // namespace

TEST_F(AnchorReportTest, ThePrintItemsChooseTheSectionsOfTheAnchorAndGeotextileReports)
{
    struct Row
    {
        const char* what;
        int mode;
        std::function<void(arn::CAnchorPrintFlag&)> set;
        QStringList titles;
        std::vector<int> flags;
        const char* first;
    };
    const Row rows[] = {
        // Only the driving order, whatever the other items say: title and
        // step results, then one landscape page per step opened with the
        // alternative case-name line.
        {"order only", 22,
            [](arn::CAnchorPrintFlag& f) {
                f.orderMode = f.orderPrint = 1;
                f.stablePrint = f.inputInfoPrint = f.sliceInfoPrint = 1;
                f.orderFirst20 = 0;
                f.orderLast20 = 1;
            },
            {QStringLiteral("アンカー打設順序による安定度照査"), QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-")},
            {1, 1, 2, 2}, "Gyokan.gfm:5"},
        // Every switch off: no section.
        {"nothing", 22, [](arn::CAnchorPrintFlag&) {}, {}, {}, ""},
        // The geotextile's σv tables without the stability report open with
        // a line spacing, the table of each state on a page of its own; no
        // surcharge table while surcharges do not count.
        {"sigma-v", 24, [](arn::CAnchorPrintFlag& f) { f.sigmaVPrint = 1; },
            {QStringLiteral("定着部における鉛直力σv 集計表 (常時)"),
                QStringLiteral("定着部における鉛直力σv 集計表 (地震時)")},
            {1, 1}, "Gyokan.gfm:5"},
        // The first section opens with the case-name line, the later ones
        // with page breaks; only the slice summary is landscape.
        {"details", 22, [](arn::CAnchorPrintFlag& f) { f.inputInfoPrint = f.sliceInfoPrint = f.sliceZahyoPrint = 1; },
            {QStringLiteral("座標の入力情報"), QStringLiteral("スライス集計表 (常時)"),
                QStringLiteral("スライス集計表 (地震時)+スライス図"), QStringLiteral("-"),
                QStringLiteral("スライス座標一覧")},
            {1, 2, 2, 1, 1}, "CaseMemoT.gfm:0"},
        // The geotextile report of both states: summary, arrangement, the
        // explanations, the coefficients, the tables of each state and the
        // judgement of each state, each on its own page.
        {"geotextile report", 24, [](arn::CAnchorPrintFlag& f) { f.stablePrint = 1; },
            {QStringLiteral("ジオテキスタイルを考慮した安定計算報告書"), QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-")},
            {1, 1, 1, 1, 1, 1, 1, 1}, "CaseMemoT.gfm:0"},
    };
    // A driving-order result of the works' anchors.
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.m_nKind = arn::CAnchorDriver::kOrder;
    driver.SetData(&m_doc->GetTaisakukou()->GetAnchor(), m_case, &Cl());
    for (const Row& r : rows) {
        Flag() = arn::CAnchorPrintFlag();
        Flag().stablePrint = 0;
        r.set(Flag());
        m_doc->GetTaisakukou()->SetMode(r.mode);
        ASSERT_EQ(m_view.GetPrintKind(), 10);
        CInsAll3 layout;
        ASSERT_TRUE(layout.BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetInsAll(&layout, &info);
        manager.SetCase(m_case);
        manager.Print();
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << r.what;
        QStringList titles;
        std::vector<int> flags;
        for (int n = 1; n <= layout.GetPageCount(); ++n) {
            const CLayoutPage* page = layout.GetPage(n);
            if (page->m_blocks.empty())
                continue;
            QStringList own;
            for (const CPlacedBlock& b : page->m_blocks)
                if (b.Block().name == CString(u"1") && b.form->name.ToQString().startsWith(u"CaseMemo"))
                    own << b.SlotText(1).ToQString();
            titles << (own.isEmpty() ? QStringLiteral("-") : own.join(u'+'));
            flags.push_back(manager.GetPageFlag(n));
            if (n == 1) {
                const CPlacedBlock& b = page->m_blocks.front();
                EXPECT_EQ(b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString(),
                    QString::fromLatin1(r.first))
                    << r.what;
            }
            if (n > 1 && flags.back() == 2 && QString::fromLatin1(r.what) == QStringLiteral("order only")) {
                EXPECT_EQ(page->m_blocks.front().Block().name, CString(u"2")) << n;
                // Each figure page names its step and page for the drawer.
                QStringList frames;
                for (const CLayoutItem& item : page->m_items)
                    if (item.kind == int(FormItemKind::Frame) && item.name.ToQString().startsWith(u"アンカー配置図"))
                        frames << item.name.ToQString();
                EXPECT_EQ(frames, QStringList {QStringLiteral("アンカー配置図_A%1_P%1").arg(n - 3, 3, 10, QChar(u'0'))})
                    << n;
            }
        }
        EXPECT_EQ(titles, r.titles) << r.what;
        EXPECT_EQ(flags, r.flags) << r.what;
        manager.Detach();
        layout.EndPrinting();
        // The driver keeps working on what it was bound to.
        EXPECT_EQ(driver.GetData(), &m_doc->GetTaisakukou()->GetAnchor()) << r.what;
        EXPECT_EQ(driver.m_nKind, arn::CAnchorDriver::kOrder) << r.what;
    }
}

TEST_F(AnchorReportTest, TheStepStateOfACutIsPutBackOnEveryWayOut)
{
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    BindCutStage(data);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    arn::CCase* managerCase = m_case;
    CPrnStable report;
    report.SetCase(m_case);
    const arn::CShape* documentGround = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(documentGround, nullptr);
    const double documentY = documentGround->GetAt(0)->y;
    // An early return from the middle of the slice sections.
    auto printSlices = [&](bool leaveEarly) {
        const CAnchorStepState step(driver, managerCase, report, Cl(), true);
        EXPECT_TRUE(step.IsActive());
        EXPECT_EQ(managerCase, step.StepCase());
        EXPECT_EQ(driver.GetCase(), step.StepCase());
        EXPECT_EQ(report.m_pCase, step.StepCase());
        // The step's ground in the copy, the document's as it was.
        const arn::CShape* stepGround
            = driver.GetConditionList()->GetShape(arn::kTerrain, step.StepCase()->GetActive(arn::kTerrain));
        EXPECT_EQ(stepGround->GetAt(0)->y, 8.0);
        EXPECT_EQ(documentGround->GetAt(0)->y, documentY);
        if (leaveEarly)
            return;
        report.PrintSliceZahyo();
    };
    for (bool leaveEarly : {true, false}) {
        printSlices(leaveEarly);
        EXPECT_EQ(managerCase, m_case) << leaveEarly;
        EXPECT_EQ(driver.GetCase(), m_case) << leaveEarly;
        EXPECT_EQ(driver.GetConditionList(), &Cl()) << leaveEarly;
        EXPECT_EQ(report.m_pCase, m_case) << leaveEarly;
    }
    // No slice table to print, or a driver of another kind: nothing moves.
    {
        const CAnchorStepState step(driver, managerCase, report, Cl(), false);
        EXPECT_FALSE(step.IsActive());
        driver.m_nKind = arn::CAnchorDriver::kOrder;
        const CAnchorStepState order(driver, managerCase, report, Cl(), true);
        EXPECT_FALSE(order.IsActive());
        EXPECT_EQ(managerCase, m_case);
    }
}

TEST_F(AnchorReportTest, TheDocumentsShapesShowTheCutsStepOnlyWhileTheSlicesPrint)
{
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    BindCutStage(data);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    arn::CCase* managerCase = m_case;
    arn::CShape* ground = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(ground, nullptr);
    const int points = ground->GetSize();
    const double y = ground->GetAt(0)->y;
    ASSERT_NE(y, 8.0);
    for (bool leaveEarly : {true, false}) {
        [&] {
            const CAnchorStepState step(driver, managerCase, Cl(), true);
            ASSERT_TRUE(step.IsActive());
            EXPECT_EQ(managerCase, step.StepCase());
            const CAnchorStepShapes shapes(driver, step.StepCase(), &Cl());
            // The step's ground 8 → 0 in the document's list, for the
            // sections that read it there.
            EXPECT_EQ(ground->GetSize(), 2);
            EXPECT_EQ(ground->GetAt(0)->y, 8.0);
            if (leaveEarly)
                return;
            EXPECT_EQ(step.StepCase()->GetActiveShape(arn::kTerrain, Cl()), ground);
        }();
        EXPECT_EQ(managerCase, m_case) << leaveEarly;
        EXPECT_EQ(driver.GetCase(), m_case) << leaveEarly;
        EXPECT_EQ(ground->GetSize(), points) << leaveEarly;
        EXPECT_EQ(ground->GetAt(0)->y, y) << leaveEarly;
    }
    // A driver of another kind shows no step.
    driver.m_nKind = arn::CAnchorDriver::kOrder;
    {
        const CAnchorStepShapes shapes(driver, m_case, &Cl());
        EXPECT_EQ(ground->GetAt(0)->y, y);
    }
}

TEST_F(AnchorReportTest, TheArcSetsPassPointFollowsTheCutWhileTheListPrints)
{
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    BindCutStage(data);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    arn::CArcSetRadius set;
    set.m_nKind = arn::CArcSetRadius::kPass1;
    set.m_pass[0] = arn::CDPoint(1.0, 2.0);
    data.m_nFollowCut = 1;
    {
        const CAnchorPassPointGuard point(driver, &set);
        // The step's ground 8 → 0 over 0..50 reaches the step's height 4 at
        // x = 25.
        EXPECT_DOUBLE_EQ(set.m_pass[0].x, 25.0);
        EXPECT_DOUBLE_EQ(set.m_pass[0].y, 4.0);
    }
    EXPECT_EQ(set.m_pass[0].x, 1.0);
    EXPECT_EQ(set.m_pass[0].y, 2.0);
    // Without following the cut the set keeps its point.
    data.m_nFollowCut = 0;
    {
        const CAnchorPassPointGuard point(driver, &set);
        EXPECT_EQ(set.m_pass[0].x, 1.0);
    }
    data.m_nFollowCut = 0;
}

TEST_F(AnchorReportTest, AnUnboundDriverWorksOnTheModesDataForTheReportOnly)
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.SetData(nullptr, nullptr, nullptr);
    Flag().inputInfoPrint = 1;
    m_doc->GetTaisakukou()->SetMode(24);
    const std::vector<DriversPage> pages = Lay(10);
    EXPECT_EQ(Titles(pages), QStringList {QStringLiteral("座標の入力情報")});
    EXPECT_EQ(driver.GetData(), nullptr);
    EXPECT_EQ(driver.m_nKind, arn::CAnchorDriver::kCheck);
}

TEST_F(ReportDriversTest, TheAnchorSliceSummaryIsHeadedByTheSafetyFactorWithTheAnchors)
{
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_view.m_pReportLayout = &layout;
    CPrnStable report;
    report.SetView(&m_view);
    report.SetCase(m_case);
    layout.SetSpace(600, 0);
    layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.PrintCaseName(true, 0);
    // The normal state's Fs with the anchors, to the three decimals of Fs.
    arn::CArcAnchorResult record;
    record.m_Fs = {1.05, 0.9};
    record.m_AFs = {1.2346, 1.01};
    report.PrintSliceInfoAnchor(&record);
    EXPECT_EQ(report.GetSliceHeader(), CString(u"Fs = 1.235"));
    // Without a record the header is empty; the title has no state.
    report.NewPage(true, 0);
    report.PrintSliceInfoAnchor(nullptr);
    EXPECT_EQ(report.GetSliceHeader(), CString());
    // Without a slip surface nothing at all, not even the figure.
    const int slip = m_case->GetActive(arn::kSlideFace);
    m_case->SetActive(arn::kSlideFace, -1);
    report.NewPage(true, 0);
    const int before = layout.m_nPage;
    const size_t blocks = layout.m_pCurPage->m_blocks.size();
    report.PrintSliceInfoAnchor(&record);
    m_case->SetActive(arn::kSlideFace, slip);
    EXPECT_EQ(layout.m_nPage, before);
    EXPECT_EQ(layout.m_pCurPage->m_blocks.size(), blocks);
    layout.SetEnd();
    QStringList titles;
    int figures = 0;
    for (int n = 1; n <= layout.GetPageCount(); ++n) {
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            if (b.Block().name == CString(u"1") && b.form->name.ToQString().startsWith(u"CaseMemo"))
                titles << b.form->name.ToQString() + QStringLiteral(":") + b.SlotText(1).ToQString();
        for (const CLayoutItem& item : layout.GetPage(n)->m_items)
            figures += item.kind == int(FormItemKind::Frame) && item.name == CString(u"スライス図");
    }
    EXPECT_EQ(titles,
        (QStringList {QStringLiteral("CaseMemoY.gfm:スライス集計表"), QStringLiteral("CaseMemoY.gfm:スライス図"),
            QStringLiteral("CaseMemoY.gfm:スライス集計表"), QStringLiteral("CaseMemoY.gfm:スライス図")}));
    EXPECT_EQ(figures, 2);
    EXPECT_TRUE(layout.GetLayoutErrors().empty());
    m_view.m_pReportLayout = nullptr;
    layout.EndPrinting();
}

namespace {

// One laid block of a Newmark report: its page, form, name and slot texts.
struct NewmarkLaidBlock
{
    int page = 0;
    QString form, name;
    const CPlacedBlock* block = nullptr;
    QString Slot(int i) const { return block->SlotText(i).ToQString(); }
};

} // namespace

TEST_F(ReportDriversTest, NewmarkOfADesignatedArcPrintsItsDisplacementYieldAndPagedHistory)
{
    arn::CConditionList* cl = GetConditionList();
    ASSERT_NE(cl, nullptr);
    NewmarkReportSlope(*cl, *m_case);
    arn::CNewmarkCommon& nm = m_doc->GetTaisakukou()->MakeNewmark(1);
    // Ky of the case at Fs 1, by the calculation library itself.
    double ky = 0;
    {
        arn::CCase work = *m_case;
        arn::CCalcDriver d;
        d.CreateCalc(work);
        d.SetDataPtr(&work, cl);
        ky = d.KeisanKhReverse();
    }
    ASSERT_GT(ky, 0);
    ASSERT_LT(ky, 5);
    arn::CNewmarkWave wave;
    wave.m_name = CString(u"一定波");
    wave.m_dt = 0.01;
    wave.m_acc.assign(75, (ky + 0.3) * arn::CCase::GetGalUnit());
    nm.m_waves.push_back(wave);
    CString why;
    ASSERT_TRUE(nm.Keisan(*cl, *m_case, why)) << why.ToUtf8();
    const arn::DatNewmarkArray* history = nm.GetCurrentResult();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->GetSize(), 75);
    nm.m_print.m_item = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    m_manager = std::make_unique<CPrnManager>();
    m_manager->SetDocView(m_doc, &m_view, 17);
    m_manager->SetInsAll(&layout, &info);
    m_manager->SetCase(m_case);
    m_manager->Print();
    ASSERT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors().front().ToUtf8();
    std::vector<NewmarkLaidBlock> blocks;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            blocks.push_back({n, b.form->name.ToQString(), b.Block().name.ToQString(), &b});
    auto find = [&](const QString& form, const QString& name) -> const NewmarkLaidBlock* {
        for (const NewmarkLaidBlock& b : blocks)
            if (b.form == form && b.name == name)
                return &b;
        return nullptr;
    };
    // The result page: δ of the final step, Ky at Fs 1, the calculation's name.
    const NewmarkLaidBlock* result = find(QStringLiteral("NewmarkResult1Ra.gfm"), QStringLiteral("1"));
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->Slot(4).toDouble(), nm.GetFinalResult()->GetDisplacement(1.0), 0.0005);
    EXPECT_NEAR(result->Slot(6).toDouble(), ky, 0.0005);
    EXPECT_EQ(result->Slot(2), QStringLiteral("Fellenius法(R/a補正)"));
    EXPECT_EQ(result->Slot(3), QStringLiteral("一定波"));
    EXPECT_EQ(result->Slot(1), QStringLiteral("(ピーク)"));
    ASSERT_NE(find(QStringLiteral("NewmarkResult1.gfm"), QStringLiteral("0")), nullptr);
    // The history: rows 1-30 on its first page, 31-70 on the next, then 71-75.
    std::vector<int> rowsPerPage;
    std::vector<QString> firstTimes;
    int lastPage = 0;
    for (const NewmarkLaidBlock& b : blocks) {
        if (b.form != QStringLiteral("NewmarkResult2Ra.gfm") || b.name != QStringLiteral("9"))
            continue;
        if (b.page != lastPage) {
            rowsPerPage.push_back(0);
            firstTimes.push_back(b.Slot(81).trimmed());
            lastPage = b.page;
        }
        ++rowsPerPage.back();
    }
    EXPECT_EQ(rowsPerPage, (std::vector<int> {30, 40, 5}));
    ASSERT_EQ(firstTimes.size(), 3u);
    EXPECT_NEAR(firstTimes[1].toDouble(), history->GetResult(30)->GetTime(), 0.0005);
    EXPECT_NEAR(firstTimes[2].toDouble(), history->GetResult(70)->GetTime(), 0.0005);
    m_manager->SetInsAll(nullptr, nullptr);
    m_manager->Detach();
    layout.EndPrinting();
}

TEST_F(ReportDriversTest, NewmarkOverRepeatedArcsListsEveryCircleAndMarksAResidualYieldNotFound)
{
    arn::CConditionList* cl = GetConditionList();
    NewmarkReportSlope(*cl, *m_case);
    // Without any residual strength there is no residual yield coefficient.
    arn::CNewmark& nm = RepeatedNewmark(*m_doc->GetTaisakukou(), *cl, *m_case, true);
    ASSERT_EQ(nm.GetPoints().size(), 4u);
    int selected = -1;
    const arn::NewmarkArcPoint* p = nm.GetCurrentSelectRes(selected);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->KhRevRes, 100.0);
    // With the slice summary, which turns the case's seismic state off.
    nm.m_print.m_item = {0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    // The document's active arc set: its conditions come before the list.
    arn::CArcCase* arcCase = m_doc->GetArcCase();
    ASSERT_NE(arcCase, nullptr);
    ActiveNewmarkArcSet(*m_app->GetRepeatList(), *arcCase, *cl, *m_case);
    const bool enableU = nm.m_case.IsEnableU();
    const int quake = nm.m_case.GetQuake();

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    m_manager = std::make_unique<CPrnManager>();
    m_manager->SetDocView(m_doc, &m_view, 17);
    m_manager->SetInsAll(&layout, &info);
    m_manager->SetCase(m_case);
    m_manager->Print();
    ASSERT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors().front().ToUtf8();
    QStringList rows;
    QString ky2, radius;
    int order = 0, conditionsAt = -1, listHeadAt = -1;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks) {
            const QString form = b.form->name.ToQString(), name = b.Block().name.ToQString();
            ++order;
            if (form == QStringLiteral("EnkoJouken.gfm") && conditionsAt < 0)
                conditionsAt = order;
            if (form == QStringLiteral("NewmarkResult1.gfm") && name == QStringLiteral("8") && listHeadAt < 0)
                listHeadAt = order;
            if (form == QStringLiteral("NewmarkResult1.gfm") && name == QStringLiteral("10"))
                rows << b.SlotText(41).ToQString() + QStringLiteral(":") + b.SlotText(44).ToQString().trimmed();
            if (form == QStringLiteral("NewmarkResult1.gfm") && name == QStringLiteral("1")) {
                ky2 = b.SlotText(12).ToQString();
                radius = b.SlotText(7).ToQString().trimmed();
            }
        }
    EXPECT_EQ(rows,
        (QStringList {QStringLiteral("1:21.000"), QStringLiteral("2:22.000"), QStringLiteral("3:23.000"),
            QStringLiteral("4:24.000")}));
    EXPECT_EQ(ky2, QStringLiteral("/    -"));
    EXPECT_NEAR(radius.toDouble(), p->r, 0.0005);
    ASSERT_GT(conditionsAt, 0);
    EXPECT_LT(conditionsAt, listHeadAt);
    // The circle lent to the case and its settings are the case's again.
    EXPECT_EQ(nm.m_case.GetRepSlideFace(), nullptr);
    EXPECT_EQ(nm.m_case.IsEnableU(), enableU);
    EXPECT_EQ(nm.m_case.GetQuake(), quake);
    m_manager->SetInsAll(nullptr, nullptr);
    m_manager->Detach();
    layout.EndPrinting();
}

TEST_F(ReportDriversTest, NewmarkReportShowsTheRunItIsPrintedFromWhenBothAreKept)
{
    arn::CConditionList* cl = GetConditionList();
    NewmarkReportSlope(*cl, *m_case);
    arn::CTaisakukou& works = *m_doc->GetTaisakukou();
    // The designated arc under 矩形波, the repeated arcs under 一定波.
    ComputedNewmark(works, *cl, *m_case).m_print.m_item = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    RepeatedNewmark(works, *cl, *m_case).m_print.m_item = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ActiveNewmarkArcSet(*m_app->GetRepeatList(), *m_doc->GetArcCase(), *cl, *m_case);
    struct Row
    {
        int mode;
        const char* form;
        const char* wave;
    };
    for (const Row& r : {Row {18, "NewmarkResult1Ra.gfm", "矩形波"}, Row {15, "NewmarkResult1.gfm", "一定波"}}) {
        works.SetMode(r.mode);
        QStringList waves;
        Lay(17, [&](const CPlacedBlock& b) {
            if (b.Block().name.ToQString() == QStringLiteral("1")
                && b.form->name.ToQString().startsWith(QStringLiteral("NewmarkResult1")))
                waves << b.form->name.ToQString() + QStringLiteral(":") + b.SlotText(3).ToQString();
        });
        EXPECT_EQ(waves, QStringList {QString::fromUtf8(r.form) + QStringLiteral(":") + QString::fromUtf8(r.wave)})
            << r.mode;
    }
}

namespace {

// The laid blocks of a report in order: page, form:name and the block.
std::vector<NewmarkLaidBlock> SauseLaidBlocks(const CInsAll3& layout)
{
    std::vector<NewmarkLaidBlock> blocks;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            blocks.push_back({n, b.form->name.ToQString(), b.Block().name.ToQString(), &b});
    return blocks;
}

} // namespace

namespace {

// The texts of the slots of every block of that form laid by the print, by
// block name, in order.
QStringList AnchorReportSlots(
    const CInsAll3& layout, const QString& form, const QString& block, std::vector<int> slotList)
{
    QStringList out;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
            if (b.form->name.ToQString() == form && b.Block().name.ToQString() == block) {
                QStringList row;
                for (int s : slotList)
                    row << b.SlotText(s).ToQString().trimmed();
                out << row.join(u'|');
            }
    return out;
}

} // namespace

TEST_F(ReportDriversTest, SeepageReportOfAComputedRainfallPrintsItsSectionsAndGraphs)
{
    arn::CConditionList* cl = GetConditionList();
    NewmarkReportSlope(*cl, *m_case);
    arn::CShape* w = cl->CreateShape(arn::kWaterLevel, CString(u"初期水位"));
    for (auto [x, y] : {std::pair {0.0, -1.0}, {30.0, 2.0}, {60.0, 4.0}})
        w->Add(x, y);
    m_case->SetActive(arn::kWaterLevel, cl->GetShapeSize(arn::kWaterLevel) - 1, true);
    arn::CSauseDriver& d = m_doc->GetTaisakukou()->GetSause();
    SauseReportSoil(d.MakeSoil(0));
    d.m_nType = 0;
    d.m_nFlowUnit = 2;
    d.m_bFixLeft = 1;
    d.m_bFixRight = 0;
    for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 40.0}, {6.0, 40.0}})
        *d.m_steps.AddNew() = [&] {
            arn::CSauseRainData s;
            s.m_time = t;
            s.m_rain = r;
            return s;
        }();
    // A second drainage layer in use with characteristics, the first not.
    d.m_drains.AddNew()->m_name = CString(u"排水1");
    arn::CSauseProp* drain = d.m_drains.AddNew();
    SauseReportSoil(*drain);
    drain->m_name = CString(u"排水2");
    drain->m_bUse = 1;
    CString why;
    ASSERT_TRUE(d.Keisan(*cl, *m_case, why)) << why.ToUtf8();
    ASSERT_EQ(d.m_results.GetSize(), 3);
    // The last time has no stability result: the list leaves it out.
    d.m_results.RemoveAt(2);
    d.m_nSelect = 1;
    d.m_print = {1, 1, 1, 1};

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    auto lay = [&](CInsAll3& on) {
        m_manager = std::make_unique<CPrnManager>();
        m_manager->SetDocView(m_doc, &m_view, 18);
        m_manager->SetInsAll(&on, &info);
        m_manager->SetCase(m_case);
        m_manager->Print();
        EXPECT_TRUE(on.GetLayoutErrors().empty()) << on.GetLayoutErrors().front().ToUtf8();
        m_manager->SetInsAll(nullptr, nullptr);
        m_manager->Detach();
    };
    lay(layout);
    const std::vector<NewmarkLaidBlock> blocks = SauseLaidBlocks(layout);
    auto first = [&](const QString& form, const QString& name) -> const NewmarkLaidBlock* {
        for (const NewmarkLaidBlock& b : blocks)
            if (b.form == form && b.name == name)
                return &b;
        return nullptr;
    };
    const NewmarkLaidBlock* result = first(QStringLiteral("ShintouryuResult.gfm"), QStringLiteral("0"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Slot(0), QStringLiteral("非定常流解析"));
    EXPECT_EQ(result->Slot(9), QStringLiteral("(m^3/h)"));
    EXPECT_EQ(result->Slot(6), QStringLiteral("2.00"));
    // kx 1e-5 and ky 2.5e-2 as mantissa, "×10" and exponent.
    const NewmarkLaidBlock* perm = first(QStringLiteral("ShintouryuJouken1.gfm"), QStringLiteral("4"));
    ASSERT_NE(perm, nullptr);
    EXPECT_EQ(QStringList({perm->Slot(3), perm->Slot(4), perm->Slot(14)}),
        QStringList({QStringLiteral("1.000"), QStringLiteral("×10"), QStringLiteral("-5")}));
    EXPECT_EQ(QStringList({perm->Slot(5), perm->Slot(6), perm->Slot(16)}),
        QStringList({QStringLiteral("2.500"), QStringLiteral("×10"), QStringLiteral("-2")}));
    // The initial level is fixed at its left end only.
    QStringList fixed;
    for (const NewmarkLaidBlock& b : blocks)
        if (b.form == QStringLiteral("ShintouryuJouken1.gfm") && b.name == QStringLiteral("12"))
            fixed << b.Slot(3);
    EXPECT_EQ(fixed, (QStringList {QStringLiteral("水位固定"), QString(), QString()}));
    // Drainage rows keep their place in the list.
    const NewmarkLaidBlock* drainRow = first(QStringLiteral("ShintouryuJouken3_Haisui.gfm"), QStringLiteral("2"));
    ASSERT_NE(drainRow, nullptr);
    EXPECT_EQ(drainRow->Slot(0), QStringLiteral("2"));
    // The list: the steps with a result, numbered by their step.
    QStringList rows;
    for (const NewmarkLaidBlock& b : blocks)
        if (b.form == QStringLiteral("ShintouryuItiran.gfm") && b.name == QStringLiteral("6"))
            rows << b.Slot(0) + QStringLiteral("@") + b.Slot(1);
    EXPECT_EQ(rows, (QStringList {QStringLiteral("1@0.00"), QStringLiteral("2@2.00")}));
    // The graphs are named by the stratum's and the layer's positions.
    QStringList frames;
    for (int n = 1; n <= layout.GetPageCount(); ++n)
        for (const CLayoutItem& item : layout.GetPage(n)->m_items)
            if (item.kind == int(FormItemKind::Frame)
                && (item.name.ToQString().startsWith(u"不飽和") || item.name.ToQString().startsWith(u"排水層")))
                frames << item.name.ToQString();
    EXPECT_EQ(frames, (QStringList {QStringLiteral("不飽和浸透特性グラフ図0"), QStringLiteral("排水層グラフ図1")}));
    // Rows past a list's points leave the exponent empty with the mantissa.
    QStringList exponents;
    for (const NewmarkLaidBlock& b : blocks)
        if (b.form == QStringLiteral("ShintouryuHuhowa.gfm") && b.name == QStringLiteral("8") && exponents.size() < 6)
            exponents << b.Slot(2) + b.Slot(13);
    EXPECT_EQ(exponents[4], QStringLiteral("1.000-5"));
    EXPECT_EQ(exponents[5], QString());
    layout.EndPrinting();

    // A steady analysis's list is its result figure alone.
    d.m_nType = 1;
    d.m_print = {0, 0, 1, 0};
    CInsAll3 steady;
    ASSERT_TRUE(steady.BeginPrinting());
    lay(steady);
    QStringList names;
    for (const NewmarkLaidBlock& b : SauseLaidBlocks(steady))
        if (!b.form.startsWith(u"CaseMemo"))
            names << b.form + QStringLiteral(":") + b.name;
    EXPECT_EQ(names, (QStringList {QStringLiteral("ShintouryuItiran.gfm:10")}));
    steady.EndPrinting();
}

TEST_F(AnchorReportTest, TheStabilityReportShowsTheDriversResultAndTheAnchorsSums)
{
    ComputeTwoAnchorRows();
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    if (HasFatalFailure())
        return;
    const arn::CArcAnchorResult& r = data.GetResult();
    ASSERT_TRUE(r.IsValid());
    double ph = 0, ps = 0;
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i) {
        ph += data.GetArrayAnchor().GetAt(i)->m_Ph;
        ps += data.GetArrayAnchor().GetAt(i)->m_Ps;
    }
    ASSERT_GT(ph, 0);
    Flag().stablePrint = 1;
    const auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
    struct Row
    {
        double pFs;
        const char* judgement;
    };
    // Both states were computed: each has its own factors.
    ASSERT_TRUE(arn::isvalids(r.m_Fs[1]) && arn::isvalids(r.m_AFs[1]));
    ASSERT_NE(r.m_AFs[1], r.m_AFs[0]);
    // The planned factor just below and just above the factor with anchors;
    // the seismic state's the other way round.
    for (const Row& row : {Row {r.m_AFs[0] - 0.01, "OK"}, Row {r.m_AFs[0] + 0.01, "OUT"}}) {
        data.m_pFs[0] = row.pFs;
        const bool normalOk = QLatin1String(row.judgement) == QLatin1String("OK");
        data.m_pFs[1] = r.m_AFs[1] + (normalOk ? 0.01 : -0.01);
        const QString seismic = QString::fromLatin1(normalOk ? "OUT" : "OK");
        QStringList first;
        for (int twice = 0; twice < 2; ++twice) {
            CInsAll3 layout;
            ASSERT_TRUE(layout.BeginPrinting());
            CPrintInfo info;
            CPrnManager manager;
            manager.SetDocView(m_doc, &m_view, 10);
            manager.SetInsAll(&layout, &info);
            manager.SetCase(m_case);
            manager.Print();
            EXPECT_TRUE(layout.GetLayoutErrors().empty());
            // A summary per state, each named and judged on its own.
            const QStringList summary = AnchorReportSlots(
                layout, QStringLiteral("KaniReportAnchorOp1.gfm"), QStringLiteral("1"), {38, 22, 63, 81});
            EXPECT_EQ(summary,
                (QStringList {QStringLiteral("(常時)|") + fixed(r.m_Fs[0], 3) + QLatin1Char('|') + fixed(r.m_AFs[0], 3)
                        + QLatin1Char('|') + fixed(row.pFs, 3) + QStringLiteral(" … ")
                        + QString::fromLatin1(row.judgement),
                    QStringLiteral("(地震時)|") + fixed(r.m_Fs[1], 3) + QLatin1Char('|') + fixed(r.m_AFs[1], 3)
                        + QLatin1Char('|') + fixed(data.m_pFs[1], 3) + QStringLiteral(" … ") + seismic}));
            // The seismic sliding sum holds the seismic part of each slice.
            EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp1.gfm"), QStringLiteral("1"), {39}),
                (QStringList {QStringLiteral("ΣT"), QStringLiteral("Σ(T+Te)")}));
            const QStringList sums
                = AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("4"), {51, 52});
            ASSERT_EQ(sums.size(), 1);
            // Forces to two decimals.
            const QStringList sum = sums.front().split(u'|');
            ASSERT_EQ(sum.size(), 2);
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(sum[k].size() - sum[k].indexOf(u'.'), 3) << sum[k].toStdString();
                EXPECT_NEAR(sum[k].toDouble(), k == 0 ? ph : ps, 0.005 + 1e-9);
            }
            // One row per anchor; the effect check says the same.
            EXPECT_EQ(
                AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("2"), {41}).size(),
                2);
            EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp3.gfm"), QStringLiteral("0"), {9}),
                (QStringList {QStringLiteral("(常時)"), QStringLiteral("(地震時)")}));
            EXPECT_EQ(
                AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp3.gfm"), QStringLiteral("3"), {10, 13}),
                (QStringList {fixed(r.m_AFs[0], 3) + QLatin1Char('|') + QString::fromLatin1(row.judgement),
                    fixed(r.m_AFs[1], 3) + QLatin1Char('|') + seismic}));
            // The design-force tables: the unchecked anchor by its number
            // only; kTus = 0.65 × 300, no kTys, Ta1 = λ × kTus = 195.
            EXPECT_EQ(AnchorReportSlots(
                          layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("9"), {61, 63, 64, 67}),
                (QStringList {QStringLiteral("1|しない|する|-"), QStringLiteral("2|-|-|-")}));
            EXPECT_EQ(AnchorReportSlots(
                          layout, QStringLiteral("KaniReportAnchorOp3.gfm"), QStringLiteral("6"), {61, 63, 64, 66}),
                (QStringList {QStringLiteral("1|195.00|-|195.00"), QStringLiteral("2|-|-|-")}));
            QStringList all;
            for (int n = 1; n <= layout.GetPageCount(); ++n)
                for (const CPlacedBlock& b : layout.GetPage(n)->m_blocks)
                    for (int s = 0; s < 100; ++s)
                        all << b.SlotText(s).ToQString();
            if (twice == 0)
                first = all;
            else
                EXPECT_EQ(all, first);
            manager.Detach();
            layout.EndPrinting();
        }
    }
}

TEST_F(AnchorReportTest, EveryPageOfTheLongAnchorTablesNamesTheCaseAndItsTable)
{
    m_doc->GetTaisakukou()->SetMode(22);
    ASSERT_NO_FATAL_FAILURE(DesignatedSlip(Cl(), *m_case));
    // One row of 60 anchors along the slope, each one's design force
    // checked: every table of the report runs over two pages at least.
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    const arn::CShape* ground = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(ground, nullptr);
    arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
    const arn::CDPoint a = *ground->GetAt(0), b = *ground->GetAt(ground->GetSize() - 1);
    area->m_x1 = a.x + 0.3 * (b.x - a.x);
    area->m_x2 = a.x + 0.7 * (b.x - a.x);
    area->m_y1 = ground->GetY(area->m_x1);
    area->m_y2 = ground->GetY(area->m_x2);
    area->m_nCount = 60;
    area->m_tate = std::hypot(area->m_x2 - area->m_x1, area->m_y2 - area->m_y1) / 61;
    area->m_theta = 20;
    area->m_Td = 150;
    area->m_pitch = 2;
    area->m_Lf = 8;
    area->m_La = 4;
    area->m_tendon.m_bTdCalc = 1;
    area->m_tendon.m_Tus = 200;
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetArrayAnchor().GetSize(), 60);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.m_nKind = arn::CAnchorDriver::kCheck;
    driver.SetData(&data, m_case, &Cl());
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, data), arn::kCalcOk);
    Flag().stablePrint = 1;

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    PrintAnchorReport(layout);
    EXPECT_TRUE(layout.GetLayoutErrors().empty());
    const std::vector<tablepages::Laid> laid = tablepages::Read(layout);
    QStringList found = tablepages::PagesWithoutCaseLine(laid, QStringLiteral("ケースA"));
    struct Table
    {
        QStringList rows;
        QString title;
        QString head; // the heading block of the table's first page
    };
    const Table tables[] = {
        {{QStringLiteral("KaniReportAnchorOp1.gfm:9")}, QStringLiteral("アンカー配置"),
            QStringLiteral("KaniReportAnchorOp1.gfm:7")},
        {{QStringLiteral("KaniReportAnchorOp2.gfm:2"), QStringLiteral("KaniReportAnchorOp2.gfm:15")},
            QStringLiteral("アンカー抑止力"), QStringLiteral("KaniReportAnchorOp2.gfm:0")},
        {{QStringLiteral("KaniReportAnchorOp2.gfm:9")}, QStringLiteral("アンカー設計力の照査"),
            QStringLiteral("KaniReportAnchorOp2.gfm:7")},
        {{QStringLiteral("KaniReportAnchorOp3.gfm:6")}, QStringLiteral("許容アンカー力"),
            QStringLiteral("KaniReportAnchorOp3.gfm:4")},
        {{QStringLiteral("KaniReportAnchorOp3.gfm:14")}, QStringLiteral("設計アンカー力の照査"),
            QStringLiteral("KaniReportAnchorOp3.gfm:12")},
    };
    for (const Table& t : tables) {
        EXPECT_GE(tablepages::PagesWithRows(laid, t.rows), 2) << t.title.toStdString();
        found << tablepages::PagesWithoutTitle(laid, t.rows, t.title, {t.head});
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    const testsupport::PrintedReport printed
        = testsupport::WriteReport(layout, m_dir.filePath(QStringLiteral("anchors.pdf")), {});
    layout.EndPrinting();
    m_view.m_pReportLayout = nullptr;
    const QStringList paper = tablepages::PdfPagesWithoutTitle(
        printed.bare, QStringLiteral("降伏"), QStringLiteral("アンカー設計力の照査"));
    EXPECT_TRUE(paper.isEmpty()) << paper.join(u'\n').toStdString();

    // In Word no page the report breaks to inside a table opens with the
    // table's head alone: the table's title comes first.
    const QString docx = m_dir.filePath(QStringLiteral("anchors.docx"));
    std::vector<CWordLogEntry> log;
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        ASSERT_EQ(manager.PrintWord(CString(docx)), 1);
        log = manager.GetLastWordLog();
    }
    QStringList titles;
    for (size_t i = 1; i < log.size(); ++i) {
        const QString name = log[i].block.ToQString();
        if (name.contains(QStringLiteral("ＨＥＡＤ"))) {
            EXPECT_NE(log[i - 1].block, CString(u"ＳｅｔＲｅｔｕｒｎ")) << name.toStdString();
        }
        if (name == QStringLiteral("ＶＰ＿ＴａｂｌｅＴｉｔｌｅ")) {
            EXPECT_EQ(log[i - 1].block, CString(u"ＳｅｔＲｅｔｕｒｎ"));
            titles << log[i].fields.at(CString(u"ＴａｂｌｅＴｉｔｌｅ")).ToQString();
        }
    }
    for (const char16_t* title :
        {u"アンカー配置", u"アンカー抑止力", u"アンカー材の許容引張力", u"アンカーの許容アンカー力"})
        EXPECT_TRUE(titles.contains(QString::fromUtf16(title))) << titles.join(u',').toStdString();
    const QString dir = m_dir.filePath(QStringLiteral("word"));
    QDir().mkpath(dir);
    const QString pdf = testsupport::WordAsPdf(docx, dir);
    const QStringList word
        = tablepages::PdfPagesWithoutTitle(pdf, QStringLiteral("降伏"), QStringLiteral("アンカー材の許容引張力"));
    EXPECT_TRUE(word.isEmpty()) << word.join(u'\n').toStdString();
}

TEST_F(AnchorReportTest, AnAnchorTheSlipMeetsBeforeItsAnchorageIsMarkedAndCarriesNoForce)
{
    // Without a free length the anchorage starts at the head: the slip
    // meets every anchor inside it, and no anchor holds.
    ComputeTwoAnchorRows([](arn::CAnchor& a) { a.m_Lf = 0; });
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    if (HasFatalFailure())
        return;
    const arn::CArcAnchorResult& r = data.GetResult();
    EXPECT_NEAR(r.m_AFs[0], r.m_Fs[0], 1e-12);
    Flag().stablePrint = 1;
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    PrintAnchorReport(layout);
    EXPECT_EQ(
        AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("2"), {41, 48, 49, 51}),
        (QStringList {QStringLiteral("1|-|＊|-"), QStringLiteral("2|-|＊|-")}));
    EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("4"), {51}),
        QStringList {QStringLiteral("0.00")});
    EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("16"), {}).size(), 1);
    layout.EndPrinting();
}

// The rows' design force 150 kN at a 2 m pitch: a marked anchor's Po is Td/a
// = 75.00 kN/m (the checked row's tendon would allow 0.65·300 = 195 kN, Po
// 97.50), and the note under the restraint table says so on paper and in
// Word alike.
TEST_F(AnchorReportTest, TheMarkedPoIsSaidToComeFromTheDesignForceOnPaperAndInWord)
{
    ComputeTwoAnchorRows([](arn::CAnchor& a) { a.m_nNote = 2; });
    if (HasFatalFailure())
        return;
    const QString note = QStringLiteral("※ 印の Po は、設計アンカー力 Td により決まる値である（Po＝Td/a）。");
    Flag().stablePrint = 1;
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    PrintAnchorReport(layout);
    EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp2.gfm"), QStringLiteral("2"), {48, 49}),
        (QStringList {QStringLiteral("75.00|※"), QStringLiteral("75.00|※")}));
    const testsupport::PrintedReport printed
        = testsupport::WriteReport(layout, m_dir.filePath(QStringLiteral("marked-po.pdf")), {});
    layout.EndPrinting();
    m_view.m_pReportLayout = nullptr;
    const QString paper = testsupport::PdfLayoutText(printed.bare);
    EXPECT_TRUE(paper.contains(note)) << paper.toStdString();

    const QString docx = m_dir.filePath(QStringLiteral("marked-po.docx"));
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        ASSERT_EQ(manager.PrintWord(CString(docx)), 1);
    }
    const QString dir = m_dir.filePath(QStringLiteral("marked-po"));
    QDir().mkpath(dir);
    const QString word = testsupport::PdfLayoutText(testsupport::WordAsPdf(docx, dir));
    EXPECT_TRUE(word.contains(note)) << word.toStdString();
}

// The checked row's tendon made Tus 1000 kN, Tys 850 kN, U 55 mm, da
// 135 mm, τb 0.8 N/mm², τ 0.3 N/mm² on La 6 m: Ta = min(0.65·1000,
// 0.80·850, 55·6·0.8 = 264, π·135·6·0.3/2.5 = 305.36) = 264 kN. A design
// force of 300 kN exceeds it: the factor with the anchors still meets the
// planned one and is judged OK as computed, while the check of the design
// forces beside it says NG and names what failed; 250 kN passes both.
TEST_F(AnchorReportTest, AnAnchorWhoseDesignForceExceedsItsAllowableForceIsJudgedNg)
{
    ComputeTwoAnchorRows([](arn::CAnchor& a) { a.m_La = 6; });
    if (HasFatalFailure())
        return;
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    const arn::CArcAnchorResult& r = data.GetResult();
    ASSERT_TRUE(arn::isvalids(r.m_AFs[0]) && arn::isvalids(r.m_AFs[1]));
    // The factors with the anchors meet the planned ones.
    data.m_pFs = {r.m_AFs[0] - 0.01, r.m_AFs[1] - 0.01};
    Flag().stablePrint = 1;
    struct Row
    {
        double td;
        const char* row; // the checked anchor's row of the comparison
        const char* summary; // the summary's judgements, the factor's and the forces'
        const char* effect; // the effect check's verdicts and sentence
        bool notes; // the anchors named under each judgement
    };
    for (const Row& row :
        {Row {300, "1|300.00|＞|264.00|NG", "OK|Td ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。",
             "OK|NG|いるが、設計アンカー力が許容アンカー力を超えている。", true},
            Row {250, "1|250.00|≦|264.00|OK", "OK|Td ≦ Ta … OK", "OK|OK|いる。", false}}) {
        for (int i = 0; i < data.GetAreas().GetSize(); ++i) {
            arn::CAnchorHaitiArea& area = *data.GetAreas().GetAt(i);
            area.m_Td = row.td;
            area.m_La = 6;
            if (area.m_tendon.m_bTdCalc)
                area.m_tendon = {1, 0, 0, 1.0, 1000, 850, 55, 135, 0.8, 0.3};
        }
        for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i)
            data.GetArrayAnchor().GetAt(i)->m_Td = row.td;
        CInsAll3 layout;
        ASSERT_TRUE(layout.BeginPrinting());
        PrintAnchorReport(layout);
        EXPECT_TRUE(layout.GetLayoutErrors().empty());
        const QString note = QStringLiteral("※ 設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1");
        // Each state's summary: its judgement, and the anchors named under it.
        const QStringList summaries
            = AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp1.gfm"), QStringLiteral("1"), {81, 83});
        ASSERT_EQ(summaries.size(), 2);
        for (const QString& summary : summaries)
            EXPECT_EQ(summary.section(QStringLiteral("… "), 1), QString::fromUtf8(row.summary));
        EXPECT_EQ(AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp1.gfm"), QStringLiteral("16"), {82}),
            (row.notes ? QStringList {note, note} : QStringList()));
        const QString effect = QString::fromUtf8(row.effect) + QLatin1Char('|') + (row.notes ? note : QString());
        EXPECT_EQ(
            AnchorReportSlots(layout, QStringLiteral("KaniReportAnchorOp3.gfm"), QStringLiteral("3"), {13, 16, 14, 15}),
            (QStringList {effect, effect}));
        // The anchor without a design-force check by its number only.
        EXPECT_EQ(AnchorReportSlots(
                      layout, QStringLiteral("KaniReportAnchorOp3.gfm"), QStringLiteral("14"), {61, 63, 64, 65, 66}),
            (QStringList {QString::fromUtf8(row.row), QStringLiteral("2|-|-|-|-")}));
        // On the page the verdict reads as one sentence, and the pull-out
        // safety factor, a ratio, has no unit beside it.
        const testsupport::PrintedReport printed
            = testsupport::WriteReport(layout, m_dir.filePath(QStringLiteral("allowable.pdf")), {});
        layout.EndPrinting();
        m_view.m_pReportLayout = nullptr;
        const QString text = testsupport::PdfLayoutText(printed.bare);
        EXPECT_TRUE(
            text.contains(QStringLiteral("計画安全率を満足して") + QString::fromUtf8(row.effect).section(u'|', 2)))
            << text.toStdString();
        // No verdict reads as if the slope were held by anchors that cannot
        // carry their force: the factor's note says what it counts.
        EXPECT_EQ(text.contains(QStringLiteral("※ AFs は Po＝Td/a として求めた値")), row.notes) << text.toStdString();
        for (const QString& line : text.split(u'\n'))
            if (line.contains(QStringLiteral("引抜き安全率"))) {
                EXPECT_FALSE(line.contains(QStringLiteral("kN"))) << line.toStdString();
            }
        EXPECT_TRUE(text.contains(QStringLiteral("引抜き安全率")));
    }
}

// The checked anchor of the two rows (No. 1, the upper one) given 200 kN,
// more than the 195 kN its tendon allows, and the rows driven from the
// lower one: every step meets the planned factor and stays OK, and under
// the table, on paper and in Word, the anchor forces are judged NG on a line
// of their own and the anchor is named.
TEST_F(AnchorReportTest, DrivingOrderJudgesAnAnchorOverItsAllowableForceApartFromTheStepsFactor)
{
    ComputeTwoAnchorRows();
    if (HasFatalFailure())
        return;
    arn::CAnchorData& data = m_doc->GetTaisakukou()->GetAnchor();
    ASSERT_EQ(data.GetAreas().GetSize(), 2);
    ASSERT_EQ(data.GetAreas().GetAt(0)->m_tendon.m_bTdCalc, 1);
    data.GetAreas().GetAt(0)->m_Td = 200;
    data.m_nOrder = 1;
    data.MakeCalcAnchors();
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.m_nKind = arn::CAnchorDriver::kOrder;
    driver.SetData(&data, m_case, &Cl());
    ASSERT_EQ(arn::CAnchorDriver::KeisanOrder(Cl(), *m_case, data), arn::kCalcOk);
    ASSERT_EQ(data.GetSteps().size(), 3u);
    // Every step meets the planned factor: only the anchor decides.
    data.m_pFs[0] = data.GetSteps()[0].GetFs() - 0.01;
    Flag().orderMode = Flag().orderPrint = 1;
    Flag().orderFirst20 = 0;
    Flag().orderLast20 = 0;
    const QString note = QStringLiteral("※ 設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1");
    const QStringList lines {QStringLiteral("Td ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。"), note};

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    PrintAnchorReport(layout);
    EXPECT_TRUE(layout.GetLayoutErrors().empty());
    const QString form = QStringLiteral("KaniReportAnchorOp0.gfm");
    EXPECT_EQ(AnchorReportSlots(layout, form, QStringLiteral("1"), {1, 5}), (QStringList {"-|OK", "1|OK", "2|OK"}));
    EXPECT_EQ(AnchorReportSlots(layout, form, QStringLiteral("16"), {11}), lines);
    const testsupport::PrintedReport printed
        = testsupport::WriteReport(layout, m_dir.filePath(QStringLiteral("order-allowable.pdf")), {});
    layout.EndPrinting();
    m_view.m_pReportLayout = nullptr;
    EXPECT_TRUE(testsupport::PdfLayoutText(printed.bare).contains(note));

    m_doc->GetArcCase()->m_bOtherCalc = 1;
    std::vector<CWordLogEntry> log;
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        const QString docx = m_dir.filePath(QStringLiteral("order-allowable.docx"));
        ASSERT_EQ(manager.PrintWord(CString(docx)), 1);
        log = manager.GetLastWordLog();
        testsupport::KeepReport(docx);
    }
    m_doc->GetArcCase()->m_bOtherCalc = 0;
    QStringList judgements, notes;
    for (const CWordLogEntry& e : log) {
        if (e.block == CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ０＿ＤＡＴＡ＿１"))
            judgements << e.fields.at(CString(u"ｓｔｒＪｕｄｇｅ")).ToQString();
        if (e.block == CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ０＿１６"))
            notes << e.fields.at(CString(u"ＴａＮｏｔｅ")).ToQString();
    }
    EXPECT_EQ(judgements, (QStringList {"OK", "OK", "OK"}));
    EXPECT_EQ(notes, lines);
}
