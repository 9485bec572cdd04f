// The reports of the countermeasure kinds, laid by the report manager on a
// page composer whose pages are read back block by block.
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "report/kinds/PrnAutoTika.h"
#include "outside/arnplan/HaneageData.h"

#include <cmath>
#include "tarvis8/output/KindReportFixture.h"

namespace {

class KindReportsTest : public KindReportFixture
{
protected:
    void SetUp() override
    {
        KindReportFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_works = m_doc->GetTaisakukou();
        ASSERT_NE(m_works, nullptr);
    }
    void TearDown() override
    {
        if (m_works)
            m_works->SetMode(-1);
        KindReportFixture::TearDown();
    }
    // Lays the report kind through the manager; the blocks of every page.
    std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>> Lay(int kind)
    {
        m_layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(m_layout->BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetInsAll(m_layout.get(), &info);
        manager.SetCase(m_case);
        manager.Print();
        manager.SetInsAll(nullptr, nullptr);
        manager.Detach();
        EXPECT_TRUE(m_layout->GetLayoutErrors().empty());
        std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>> pages;
        for (int n = 1; n <= m_layout->GetPageCount(); ++n) {
            auto& page = pages.emplace_back();
            for (const CPlacedBlock& b : m_layout->GetPage(n)->m_blocks)
                page.emplace_back(b.form->name.ToQString() + ":" + b.Block().name.ToQString(), &b);
        }
        return pages;
    }
    // The row blocks per page.
    static std::vector<int> RowsPerPage(
        const std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>& pages, const QString& row)
    {
        std::vector<int> counts;
        for (const auto& page : pages) {
            int n = 0;
            for (const auto& b : page)
                n += b.first == row;
            counts.push_back(n);
        }
        return counts;
    }
    static QString SlotOf(const CPlacedBlock* b, int slot) { return b->SlotText(slot).ToQString().trimmed(); }
    arn::CTaisakukou* m_works = nullptr;
    std::unique_ptr<CInsAll3> m_layout;
};

} // namespace

TEST_F(KindReportsTest, GroundwaterChangeRowsBreakAfter26AndThen36)
{
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_case = *m_case;
    struct Row
    {
        int quake, records;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 0, {0}}, Row {0, 26, {26}}, Row {0, 27, {26, 1}}, Row {0, 63, {26, 36, 1}},
             Row {1, 27, {26, 1}}, Row {2, 63, {26, 36, 1}}}) {
        tika.m_case.m_nQuake = r.quake;
        tika.m_parallel.m_results.SetSize(0);
        for (int i = 0; i < r.records; ++i) {
            arn::CPlanStep* step = tika.m_parallel.m_results.AddNew();
            step->m_h = 0.1 * i;
            step->m_Fs = {1.0 + 0.01 * i, -9e32};
            step->m_Pr = {10.0 * i, -9e32};
        }
        const auto pages = Lay(4);
        const QString row = r.quake ? QStringLiteral("UnderWater.gfm:6") : QStringLiteral("UnderWater.gfm:3");
        EXPECT_EQ(RowsPerPage(pages, row), r.rows) << r.quake << " " << r.records;
        int heads = 0, tails = 0;
        for (const auto& page : pages)
            for (const auto& b : page) {
                heads += b.first == (r.quake ? "UnderWater.gfm:5" : "UnderWater.gfm:2");
                tails += b.first == (r.quake ? "UnderWater.gfm:7" : "UnderWater.gfm:4");
            }
        EXPECT_EQ(heads, int(r.rows.size()));
        EXPECT_EQ(tails, int(r.rows.size()));
    }
}

TEST_F(KindReportsTest, GroundwaterChangeWedgeConditionsNumbersAndBlanks)
{
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_case = *m_case;
    tika.m_case.m_nQuake = 1;
    tika.m_nMode = 1;
    tika.m_wedge.m_x1 = 10;
    tika.m_wedge.m_y1 = 5;
    tika.m_wedge.m_x2 = 40;
    tika.m_wedge.m_y2 = 2;
    tika.m_wedge.m_nCont = 1;
    arn::CPlanStepArray& results = tika.m_wedge.m_results;
    results.SetSize(3);
    arn::CPlanStep* first = results.SetAtNew(0);
    first->m_h = 0.5;
    first->m_Fs = {1.234, -9e32};
    first->m_Pr = {12.5, -9e32};
    // A missing record: no row, the next keeps its number.
    arn::CPlanStep* third = results.SetAtNew(2);
    third->m_h = 1.5;
    third->m_Fs = {1.1, 0.95};
    third->m_Pr = {20, 30};
    const auto pages = Lay(4);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<const CPlacedBlock*> rows;
    const CPlacedBlock* conditions = nullptr;
    QString title;
    for (const auto& b : pages[0]) {
        if (b.first == "UnderWater.gfm:6")
            rows.push_back(b.second);
        if (b.first == "UnderWater.gfm:1")
            conditions = b.second;
        if (b.first == "CaseMemoT.gfm:1")
            title = SlotOf(b.second, 1);
    }
    EXPECT_EQ(title, QStringLiteral("地下水位変化計算"));
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 3), Fixed(10, 33));
    EXPECT_EQ(SlotOf(conditions, 10), QStringLiteral("延長"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SlotOf(rows[0], 11), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(rows[0], 13), Fixed(1.234, 13));
    EXPECT_EQ(SlotOf(rows[0], 16), QString());
    EXPECT_EQ(SlotOf(rows[0], 17), QString());
    EXPECT_EQ(SlotOf(rows[1], 11), QStringLiteral("3"));
    EXPECT_EQ(SlotOf(rows[1], 17), Fixed(30, 25));
}

TEST_F(KindReportsTest, KickUpRowsBreakAfter24AndThen36)
{
    m_works->SetMode(4);
    arn::CHaneageData& hane = m_works->GetHaneage();
    hane.m_case = *m_case;
    struct Row
    {
        int quake, records;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 24, {24}}, Row {0, 25, {24, 1}}, Row {1, 61, {24, 36, 1}}, Row {2, 25, {24, 1}}}) {
        hane.m_case.m_nQuake = r.quake;
        hane.GetSet().m_results.SetSize(0);
        for (int i = 0; i < r.records; ++i)
            hane.GetSet().m_results.AddNew()->m_x = i;
        EXPECT_EQ(RowsPerPage(Lay(5), r.quake == 1 ? "Haneage.gfm:5" : "Haneage.gfm:2"), r.rows)
            << r.quake << " " << r.records;
    }
}

TEST_F(KindReportsTest, KickUpStateLabelStrengthFromTheStrataAndTheAngleMode)
{
    m_works->SetMode(4);
    arn::CHaneageData& hane = m_works->GetHaneage();
    hane.m_case = *m_case;
    hane.m_case.m_nQuake = 2;
    hane.m_nMode = 0;
    arn::CHaneageData::Set& set = hane.GetSet();
    set.m_nPosition = 2;
    set.m_nStrength = 0;
    set.m_c = set.m_phi = -9e32;
    arn::CPlanStep* step = set.m_results.AddNew();
    step->m_Fs = {1.3, 1.05};
    step->m_Pr = {-20, 15};
    auto find = [](const auto& pages, const QString& name) -> const CPlacedBlock* {
        for (const auto& page : pages)
            for (const auto& b : page)
                if (b.first == name)
                    return b.second;
        return nullptr;
    };
    auto pages = Lay(5);
    const CPlacedBlock* conditions = find(pages, "Haneage.gfm:0");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 0), QStringLiteral("標高変化"));
    EXPECT_EQ(SlotOf(conditions, 1), QStringLiteral("接線"));
    EXPECT_EQ(SlotOf(conditions, 2), QStringLiteral("45-(地層φ/2)"));
    for (int slot : {3, 4, 5})
        EXPECT_EQ(conditions->SlotText(slot), CString(u"  地層値")) << slot;
    const CPlacedBlock* head = find(pages, "Haneage.gfm:1");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 20), QStringLiteral("(地震時)"));
    const CPlacedBlock* row = find(pages, "Haneage.gfm:2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SlotOf(row, 12), Fixed(1.05, 13));
    EXPECT_EQ(SlotOf(row, 13), Fixed(15, 25));
    // The angle mode at a fixed point, with a strength of its own.
    hane.m_nMode = 2;
    hane.m_case.m_nQuake = 0;
    hane.m_x = 20;
    hane.m_y = 6;
    arn::CHaneageData::Set& angles = hane.GetSet();
    angles.m_nPosition = 1;
    angles.m_angle = 30;
    angles.m_nStrength = 1;
    angles.m_c = 5;
    angles.m_phi = 30;
    angles.m_min = 20;
    angles.m_results.AddNew()->m_Fs = {1.2, -9e32};
    pages = Lay(5);
    conditions = find(pages, "Haneage.gfm:7");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(find(pages, "Haneage.gfm:0"), nullptr);
    EXPECT_EQ(SlotOf(conditions, 0), QStringLiteral("はね上げ角度変化"));
    EXPECT_EQ(SlotOf(conditions, 18), Fixed(20, 33));
    EXPECT_EQ(SlotOf(conditions, 2), QStringLiteral("30.000"));
    EXPECT_EQ(SlotOf(conditions, 6), QStringLiteral("20.000"));
    EXPECT_EQ(SlotOf(conditions, 5), Fixed(std::tan(30 * 3.14159265358979323846 / 180), 11));
    EXPECT_EQ(SlotOf(find(pages, "Haneage.gfm:1"), 20), QStringLiteral("(常時)"));
}

TEST_F(KindReportsTest, WithoutCountermeasureDataNothingIsLaid)
{
    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    m_view.m_pReportLayout = &layout;
    CPrnAutoTika report;
    report.SetView(&m_view);
    report.m_pTaisakukou = nullptr;
    layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.Print();
    layout.SetEnd();
    EXPECT_EQ(layout.GetPageCount(), 0);
    m_view.m_pReportLayout = nullptr;
    layout.EndPrinting();
}

TEST_F(KindReportsTest, AComputedGroundwaterChangePrintsToPdf)
{
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_nMode = 0;
    tika.m_parallel.m_min = 0;
    tika.m_parallel.m_max = 2;
    tika.m_parallel.m_pitch = 0.5;
    m_case->m_nQuake = 0;
    tika.Keisan(Cl(), *m_case);
    ASSERT_GT(tika.GetResults().GetSize(), 0);
    const QString all = PrintToPdfText(QStringLiteral("groundwater-change.pdf"));
    EXPECT_TRUE(all.contains(QStringLiteral("地下水位変化計算"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("ケースA"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("2.0000"))) << all.toStdString();
    for (int i = 0; i < tika.GetResults().GetSize(); ++i)
        if (const arn::CPlanStep* step = tika.GetResults().GetAt(i); step && step->m_Pr[0] > -1e32) {
            EXPECT_TRUE(all.contains(Fixed(step->m_Fs[0], 13))) << i << all.toStdString();
            EXPECT_TRUE(all.contains(Fixed(step->m_Pr[0], 25))) << i << all.toStdString();
        }
}
