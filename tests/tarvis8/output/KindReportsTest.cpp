// The reports of the countermeasure kinds, laid by the report manager on a
// page composer whose pages are read back block by block.
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/FormReader.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "report/kinds/PrnAutoHaido.h"
#include "report/kinds/PrnAutoMorido.h"
#include "report/kinds/PrnAutoRoad.h"
#include "report/kinds/PrnAutoTika.h"
#include "report/kinds/PrnAutoPerDateWater.h"
#include "report/kinds/PrnAutoProjectKirido.h"
#include "report/kinds/PrnAutoProjectMorido.h"
#include "report/kinds/PrnTaisakuHane.h"
#include "report/kinds/PrnTaisakuPr.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "tarvis8/output/KindReportSites.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "report/kinds/PrnAutoTansui.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/word/WordServer.h"
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>
#include "tarvis8/output/AnchorRowsFixture.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "tarvis8/output/TablePageTitles.h"
#include "tarvis8/output/KindReportFixture.h"

namespace {

// Tests fill a plan of the countermeasure data, lay it with Lay and then look blocks up by their
// "form:block" name. The helpers hand out pointers to the placed blocks instead of copies, and the
// tests go on using such a pointer after the page list it came from is gone. After another Lay
// they look the block up again, because the old pointer belongs to the layout before.
class KindReportsTest : public KindReportWorksFixture
{
protected:
    // Lays the report kind through the manager; the blocks of every page.
    LaidPages Lay(int kind) { return LayPages(kind); }
    // Every laid block of that name ("form:block"), page after page.
    static std::vector<const CPlacedBlock*> BlocksNamed(const LaidPages& pages, const char* name)
    {
        // The matches keep page order and, within a page, laying order, so index 0 is the normal
        // state's block and index 1 the seismic one where a report lays a table per state. A name
        // that was not laid gives an empty vector, so callers check the size before they index.
        std::vector<const CPlacedBlock*> found;
        for (const auto& page : pages)
            for (const auto& b : page)
                if (b.first == QLatin1String(name))
                    found.push_back(b.second);
        return found;
    }
    // That layout of level geotextile layers 20 m long, of design strength
    // `ta` in the normal and the seismic state.
    static arn::CAnchorHaitiArea* FaceLayers(arn::CAnchorData& data, int count, std::array<double, 2> ta)
    {
        // The area is returned before any anchors are made from it, so a caller can still set the
        // distance along the face, the name or the vertical spacing. MakeCalcAnchors has to follow
        // those changes; the calculation works on the anchors it makes and not on the area itself.
        arn::CAnchorHaitiArea* area = FaceArea(data, count);
        area->m_theta = 0;
        area->m_L = 20;
        area->m_TA = ta;
        return area;
    }
    // The row blocks per page.
    static std::vector<int> RowsPerPage(
        const std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>& pages, const QString& row)
    {
        // The result has an entry for every page, also for one without such a row. A report of one
        // page with an empty table therefore gives {0}, whereas a report that laid no page gives
        // {}. Tests that care about the table's own pages drop the zeros or the leading pages
        // afterwards.
        std::vector<int> counts;
        for (const auto& page : pages) {
            int n = 0;
            for (const auto& b : page)
                n += b.first == row;
            counts.push_back(n);
        }
        return counts;
    }
    // The first block of that name on any page.
    static const CPlacedBlock* FindBlock(
        const std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>& pages, const QString& name)
    {
        // The search stops at the first match in page order. A missing block gives nullptr, which
        // tests use in both directions: ASSERT_NE before they read slots, and EXPECT_EQ with
        // nullptr to show that the other variant of a block was not laid.
        for (const auto& page : pages)
            for (const auto& b : page)
                if (b.first == name)
                    return b.second;
        return nullptr;
    }
    // The blocks of that name on all pages.
    static int CountBlocks(
        const std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>& pages, const QString& name)
    {
        // Adds the comparison itself, true as 1 and false as 0, over all pages. Unlike RowsPerPage
        // it loses the page a block lies on, so it suits checks such as one header and one footer
        // for each page of a table.
        int n = 0;
        for (const auto& page : pages)
            for (const auto& b : page)
                n += b.first == name;
        return n;
    }
    // The padding is trimmed, so a cell of blanks and an empty cell compare equal. Where the
    // leading blanks are part of what is checked, as with the dash and stratum texts, the tests
    // compare SlotText directly. The block is dereferenced unchecked, so it must not be null.
    static QString SlotOf(const CPlacedBlock* b, int slot) { return b->SlotText(slot).ToQString().trimmed(); }
    // The print items of the anchor options with only the geotextile's
    // anchorage tables on; returns the items before.
    static arn::CAnchorPrintFlag SigmaVOnlyFlags()
    {
        // printFlag is a static member and so shared by every test in the process. The copy has to
        // be taken before the next line overwrites it, and the caller has to assign it back once
        // the pages are laid or printed.
        const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
        // Starts from a new flag set, so an item switched on elsewhere cannot add tables. The two
        // lines after it then switch the stability print off and the σv print on; the remaining
        // items keep the values a new flag set has.
        arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
        arn::CAnchorDriver::printFlag.stablePrint = 0;
        arn::CAnchorDriver::printFlag.sigmaVPrint = 1;
        return kept;
    }
    // The repeated-arc kind laid with only those tables.
    std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>> LaySigmaVOnly()
    {
        // The flags must be in place while Lay runs, since the report reads them as it lays its
        // blocks. They are restored before the pages are returned, so a caller can lay or print
        // again with its usual items.
        const arn::CAnchorPrintFlag kept = SigmaVOnlyFlags();
        auto pages = Lay(10);
        arn::CAnchorDriver::printFlag = kept;
        return pages;
    }
    // Every block of that name, with the page (from 1) it lies on.
    static std::vector<std::pair<int, const CPlacedBlock*>> AllOf(
        const std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>>& pages, const QString& name)
    {
        // Like BlocksNamed, but it keeps the page number with each block, counted from 1 as
        // GetPage counts. A block on pages[0] is thus reported with 1, and tests can compare the
        // number with the page they expect on paper.
        std::vector<std::pair<int, const CPlacedBlock*>> found;
        for (size_t n = 0; n < pages.size(); ++n)
            for (const auto& b : pages[n])
                if (b.first == name)
                    found.emplace_back(int(n) + 1, b.second);
        return found;
    }
};

} // namespace

// Checks where the table of the groundwater change breaks: 26 rows on the page that also carries
// the conditions, 36 on each page after it. 27 records give {26, 1}, and 63 give {26, 36, 1} since
// 26 + 36 + 1 = 63.
TEST_F(KindReportsTest, GroundwaterChangeRowsBreakAfter26AndThen36)
{
    // Mode and kind are numbered apart: the works mode 3 is printed as kind 4 further down. The
    // mode has to be set before Lay, as it puts this plan in use.
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    // The plan carries a copy of the case it ran on. Without it the plan counts as one that never
    // ran and no page is laid, so every test that fills results by hand sets this copy too.
    tika.m_case = *m_case;
    struct Row
    {
        int quake, records;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 0, {0}}, Row {0, 26, {26}}, Row {0, 27, {26, 1}}, Row {0, 63, {26, 36, 1}},
             Row {1, 27, {26, 1}}, Row {2, 63, {26, 36, 1}}}) {
        tika.m_case.m_nQuake = r.quake;
        // The same plan serves all the rows of the table, so the records of the row before are
        // removed first. Otherwise the second row would count its 26 records on top of earlier
        // ones.
        tika.m_parallel.m_results.SetSize(0);
        for (int i = 0; i < r.records; ++i) {
            arn::CPlanStep* step = tika.m_parallel.m_results.AddNew();
            step->m_h = 0.1 * i;
            // The pair holds the normal value and then the seismic one, and -9e32 marks a value
            // that is not given. These records are of the normal state only, yet the rows must
            // break alike when the case is seismic, as the breaks depend on the number of records.
            step->m_Fs = {1.0 + 0.01 * i, -9e32};
            step->m_Pr = {10.0 * i, -9e32};
        }
        const auto pages = Lay(4);
        // Any seismic setting, 1 or 2, takes the two-state blocks 5 to 7 in place of 2 to 4. A row
        // looked up under the other number would be counted as 0 on each page, so the name has to
        // follow the setting.
        const QString row = r.quake ? QStringLiteral("UnderWater.gfm:6") : QStringLiteral("UnderWater.gfm:3");
        EXPECT_EQ(RowsPerPage(pages, row), r.rows) << r.quake << " " << r.records;
        // Each page of the table must have its own header and footer. The expected number is the
        // length of the row list, so the list {0} of an empty table still asks for one of each,
        // and {26, 36, 1} for three.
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

// Uses the wedge variant of the plan with a gap in its records. It shows that a row's number comes
// from the record's position, that a gap leaves no blank row, and that seismic values which are
// not given leave their cells empty.
TEST_F(KindReportsTest, GroundwaterChangeWedgeConditionsNumbersAndBlanks)
{
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_case = *m_case;
    tika.m_case.m_nQuake = 1;
    // Mode 1 makes the report read m_wedge, both its points and its results. The parallel list
    // that the row break test fills stays out of it. The conditions then show x1 = 10 in slot 3,
    // and slot 10 names the setting m_nCont = 1.
    tika.m_nMode = 1;
    tika.m_wedge.m_x1 = 10;
    tika.m_wedge.m_y1 = 5;
    tika.m_wedge.m_x2 = 40;
    tika.m_wedge.m_y2 = 2;
    tika.m_wedge.m_nCont = 1;
    arn::CPlanStepArray& results = tika.m_wedge.m_results;
    // SetSize makes three positions without records, and SetAtNew fills just the first and the
    // third. Position 1 stays null, which is the missing record the report has to step over.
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
    // The page is walked once and the blocks are sorted by name. The rows must be block 6 because
    // the case has both states; with the setting 0 they would be block 3 and the list would stay
    // empty.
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
    // The first record has -9e32 as its seismic factor and force, so the cells of the seismic
    // state are empty and not a huge negative number. The other record has both and prints its 30
    // in slot 17.
    EXPECT_EQ(SlotOf(rows[0], 16), QString());
    EXPECT_EQ(SlotOf(rows[0], 17), QString());
    // Record index 2 prints as 3 although it is the second row on the page. Numbering by rows laid
    // would give 2 here and no longer agree with the position in the plan.
    EXPECT_EQ(SlotOf(rows[1], 11), QStringLiteral("3"));
    EXPECT_EQ(SlotOf(rows[1], 17), Fixed(30, 25));
}

// The kick-up table holds 24 rows beside its conditions and 36 on later pages, so 61 records give
// {24, 36, 1}. The rows here change block for both states together but not for the seismic state
// alone.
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
        // The setting 1 prints both states in block 5. The setting 2, seismic alone, shares the
        // one-state block 2 with the normal state; the heading above it tells which of the two it
        // is. That is why the test asks for 1 and not for any value other than 0.
        EXPECT_EQ(RowsPerPage(Lay(5), r.quake == 1 ? "Haneage.gfm:5" : "Haneage.gfm:2"), r.rows)
            << r.quake << " " << r.records;
    }
}

// Covers two variants of the kick-up report in turn: the elevation variant with strengths taken
// from the strata in the seismic state, and the angle variant at a fixed point with a strength of
// its own in the normal state.
TEST_F(KindReportsTest, KickUpStateLabelStrengthFromTheStrataAndTheAngleMode)
{
    m_works->SetMode(4);
    arn::CHaneageData& hane = m_works->GetHaneage();
    hane.m_case = *m_case;
    // With the seismic state alone the one-state row has to show the second value of each pair:
    // 1.05 and 15, not 1.3 and -20. The label in slot 20 of the header must say the same state.
    hane.m_case.m_nQuake = 2;
    hane.m_nMode = 0;
    arn::CHaneageData::Set& set = hane.GetSet();
    set.m_nPosition = 2;
    // Strength setting 0 takes c and φ from the strata, so the plan's own values may be blank. The
    // report then writes the stratum text into slots 3 to 5 instead of numbers.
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
    // Compared untrimmed, because the two blanks before the word are part of the cell's text.
    // SlotOf would hide it if they went missing.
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
    // The set is asked for again after the mode changed, instead of going on with the reference
    // from mode 0. The strength, the angle and the record that follow must land in the set that
    // mode 2 prints.
    arn::CHaneageData::Set& angles = hane.GetSet();
    angles.m_nPosition = 1;
    angles.m_angle = 30;
    angles.m_nStrength = 1;
    angles.m_c = 5;
    angles.m_phi = 30;
    angles.m_min = 20;
    angles.m_results.AddNew()->m_Fs = {1.2, -9e32};
    pages = Lay(5);
    // The angle variant has a conditions block of its own, 7, and block 0 must be gone. The point
    // and the angle limits are read from block 7, while the header keeps its number and just
    // changes its state label.
    conditions = find(pages, "Haneage.gfm:7");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(find(pages, "Haneage.gfm:0"), nullptr);
    EXPECT_EQ(SlotOf(conditions, 0), QStringLiteral("はね上げ角度変化"));
    EXPECT_EQ(SlotOf(conditions, 18), Fixed(20, 33));
    EXPECT_EQ(SlotOf(conditions, 2), QStringLiteral("30.000"));
    EXPECT_EQ(SlotOf(conditions, 6), QStringLiteral("20.000"));
    // The slot holds tanφ and not φ. The plan's φ of 30 degrees is turned to radians here, giving
    // about 0.577, and is written with the digits the report uses for a tangent.
    EXPECT_EQ(SlotOf(conditions, 5), Fixed(std::tan(30 * 3.14159265358979323846 / 180), 11));
    EXPECT_EQ(SlotOf(find(pages, "Haneage.gfm:1"), 20), QStringLiteral("(常時)"));
}

// A report without countermeasure data must end with no page at all. The lambda drives each report
// class directly, without the manager, as the manager would supply the data that has to be missing
// here.
TEST_F(KindReportsTest, WithoutCountermeasureDataNothingIsLaid)
{
    // The layout is local to the lambda, so the view's pointer to it has to be set before the
    // report is given the view and cleared before the layout goes out of scope. A failing ASSERT
    // leaves just this lambda, and the remaining reports are still checked.
    auto check = [this](auto report) {
        CInsAll3 layout;
        ASSERT_TRUE(layout.BeginPrinting());
        m_view.m_pReportLayout = &layout;
        report.SetView(&m_view);
        // Set to null after SetView and before Print, so that nothing SetView does can put a
        // pointer back. Print then has to notice the null itself.
        report.m_pTaisakukou = nullptr;
        layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.Print();
        // SetEnd closes the job before the pages are counted, so a page still open would be
        // counted as well. EndPrinting follows last, after the view has let go of the layout.
        layout.SetEnd();
        EXPECT_EQ(layout.GetPageCount(), 0);
        m_view.m_pReportLayout = nullptr;
        layout.EndPrinting();
    };
    check(CPrnAutoTika());
    check(CPrnAutoRoad());
    check(CPrnTaisakuPr());
    check(CPrnTaisakuHane());
    check(CPrnAutoProjectKirido());
    check(CPrnAutoProjectMorido());
    check(CPrnAutoPerDateWater());
}

// Runs the real calculation and reads the numbers back from the text of the PDF, in contrast to
// the tests above that fill records by hand. What is expected is taken from the plan's own results
// and not written down as constants.
TEST_F(KindReportsTest, AComputedGroundwaterChangePrintsToPdf)
{
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_nMode = 0;
    // From 0 to 2 in steps of 0.5. The test asks for at least one result and leaves the exact
    // number open, so it does not depend on how the end of the range is treated.
    tika.m_parallel.m_min = 0;
    tika.m_parallel.m_max = 2;
    tika.m_parallel.m_pitch = 0.5;
    m_case->m_nQuake = 0;
    tika.Keisan(Cl(), *m_case);
    ASSERT_GT(tika.GetResults().GetSize(), 0);
    const QString all = PrintToPdfText(QStringLiteral("groundwater-change.pdf"));
    EXPECT_TRUE(all.contains(QStringLiteral("地下水位変化計算"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("ケースA"))) << all.toStdString();
    // The range reads as its results do.
    EXPECT_TRUE(all.contains(Fixed(2, 34))) << all.toStdString();
    // The upper end 2 must appear in the format of the results, and the four-decimal form must not
    // appear anywhere in the text. The two checks belong together: the first alone would also hold
    // if both forms were printed.
    EXPECT_FALSE(all.contains(QStringLiteral("2.0000"))) << all.toStdString();
    for (int i = 0; i < tika.GetResults().GetSize(); ++i)
        if (const arn::CPlanStep* step = tika.GetResults().GetAt(i); step && step->m_Pr[0] > -1e32) {
            // Reached just for records that exist and whose normal force is above -1e32. That
            // bound lies well above the blank value -9e32 and below any real number, so it
            // separates the two without comparing doubles for equality.
            EXPECT_TRUE(all.contains(Fixed(step->m_Fs[0], 13))) << i << all.toStdString();
            EXPECT_TRUE(all.contains(Fixed(step->m_Pr[0], 25))) << i << all.toStdString();
        }
}

namespace {

// A step of an earthwork plan with its point, width and safety factors.
arn::CPlanStep* AddEarthworkStep(arn::CPlanStepArray& steps, int i)
{
    // The values follow from the index, so a row can be recognised: step 3 has height 5.3, x 33, a
    // normal factor of 1.03 and a force of 30. The seismic values are the same for all steps. The
    // step is returned so that a caller can replace single values.
    arn::CPlanStep* step = steps.AddNew();
    step->m_h = 5 + 0.1 * i;
    step->m_x = 30 + i;
    step->m_y = 8;
    step->m_width = 4;
    step->m_Fs = {1.0 + 0.01 * i, 0.9};
    step->m_Pr = {10.0 * i, 20.0};
    return step;
}

} // namespace

// The removal and the fill share their result form but not the room on the first page: 26 rows for
// the removal and 16 for the fill, whose material block stands there too. Later pages take 36 in
// both cases, so 53 fill records give {16, 36, 1}.
TEST_F(KindReportsTest, EarthworkRowsBreakAfter26Or16AndThen36)
{
    struct Row
    {
        int kind, quake, records;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {1, 0, 0, {0}}, Row {1, 0, 26, {26}}, Row {1, 0, 27, {26, 1}}, Row {1, 1, 63, {26, 36, 1}},
             Row {2, 0, 16, {16}}, Row {2, 0, 17, {16, 1}}, Row {2, 2, 53, {16, 36, 1}}}) {
        // The kind is one more than the mode here, so kind 1 is printed from mode 0 and kind 2
        // from mode 1. The fill's plan is used through the type of the removal plan, so the rest
        // of the loop can treat both alike.
        m_works->SetMode(r.kind - 1);
        arn::CHaidoData& plan = r.kind == 1 ? m_works->GetHaido() : m_works->GetMorido();
        plan.m_case = *m_case;
        plan.m_case.m_nQuake = r.quake;
        // Soil removal varies the base width (shoulder in the table), the
        // fill its crest height from a given toe (crest width in the table).
        plan.m_nMode = r.kind == 1 ? 1 : 0;
        // The reference and the results are set through GetCondition after m_nMode, because each
        // mode has a condition with a result list of its own. Clearing the list of another mode
        // would leave old records in the one that is printed.
        plan.GetCondition().m_nRef = 0;
        plan.GetCondition().m_results.SetSize(0);
        for (int i = 0; i < r.records; ++i)
            AddEarthworkStep(plan.GetCondition().m_results, i);
        // Three blocks in a row make a table: header, row, footer. The one-state tables start at 0
        // and 3 and the seismic ones six higher. A fill in the seismic state has 3 + 6 = 9 as its
        // header, 10 as its row and 11 as its footer.
        const int first = (r.kind == 1 ? 0 : 3) + (r.quake ? 6 : 0);
        const auto pages = Lay(r.kind);
        EXPECT_EQ(RowsPerPage(pages, QStringLiteral("HaidoKekka.gfm:%1").arg(first + 1)), r.rows)
            << r.kind << " " << r.quake << " " << r.records;
        int heads = 0, tails = 0;
        for (const auto& page : pages)
            for (const auto& b : page) {
                heads += b.first == QStringLiteral("HaidoKekka.gfm:%1").arg(first);
                tails += b.first == QStringLiteral("HaidoKekka.gfm:%1").arg(first + 2);
            }
        EXPECT_EQ(heads, int(r.rows.size())) << r.kind << " " << r.records;
        EXPECT_EQ(tails, int(r.rows.size())) << r.kind << " " << r.records;
    }
}

// Checks two modes of the soil removal one after the other. The first varies the gradient with the
// shoulder given, the second varies the base level with the width given, and each has its own
// conditions block, headings and result columns.
TEST_F(KindReportsTest, SoilRemovalGradientRowsGapsBlanksAndTheShoulderResult)
{
    m_works->SetMode(0);
    arn::CHaidoData& plan = m_works->GetHaido();
    plan.m_case = *m_case;
    plan.m_case.m_nQuake = 0;
    plan.m_nMode = 3;
    arn::CEarthworkCondition& k = plan.GetCondition();
    k.m_nRef = 0;
    k.m_x = 36;
    k.m_y = 10;
    k.m_level = 8;
    k.m_height = 5;
    k.m_bermW = 1;
    k.m_min = 1;
    k.m_max = 2;
    k.m_pitch = 0.5;
    // Position 1 stays null, a step that was not made. Position 2 gets a record with nothing but
    // its gradient, so one list shows both cases: no row at all, and a row with empty result
    // cells.
    k.m_results.SetSize(3);
    arn::CPlanStep* first = k.m_results.SetAtNew(0);
    first->m_angle = 1.5;
    first->m_width = 6;
    first->m_Fs = {1.234, -9e32};
    first->m_Pr = {12.5, -9e32};
    first->m_cut = 12;
    // The second step was not made; the third has no safety factor.
    k.m_results.SetAtNew(2)->m_angle = 2;
    auto pages = Lay(1);
    ASSERT_EQ(pages.size(), 1u);
    const CPlacedBlock* title = FindBlock(pages, "CaseMemoT.gfm:1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(SlotOf(title, 1), QStringLiteral("排土工計算"));
    const CPlacedBlock* conditions = FindBlock(pages, "HaidoJouken.gfm:7");
    // Block 7 is the figure for a varied gradient with the shoulder given; block 6 must not be
    // laid beside it. Which figure is laid depends on the mode together with m_nRef, so a wrong
    // one would state the wrong quantity as given.
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(FindBlock(pages, "HaidoJouken.gfm:6"), nullptr);
    EXPECT_EQ(SlotOf(conditions, 6), Fixed(5, 34));
    EXPECT_EQ(SlotOf(conditions, 7), Fixed(1, 33));
    EXPECT_EQ(SlotOf(conditions, 10), Fixed(1, 38));
    EXPECT_EQ(SlotOf(conditions, 12), Fixed(0.5, 38));
    EXPECT_EQ(SlotOf(conditions, 13), Fixed(36, 33));
    EXPECT_EQ(SlotOf(conditions, 15), Fixed(8, 34));
    EXPECT_EQ(SlotOf(conditions, 17), QStringLiteral("法勾配変化"));
    EXPECT_EQ(SlotOf(conditions, 18), QStringLiteral("法肩"));
    EXPECT_EQ(SlotOf(conditions, 19), QStringLiteral("基面高"));
    EXPECT_EQ(SlotOf(conditions, 21), QStringLiteral("法勾配変化"));
    // With the shoulder given the base width is the result.
    const CPlacedBlock* head = FindBlock(pages, "HaidoKekka.gfm:3");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 0), QStringLiteral("法勾配"));
    EXPECT_EQ(SlotOf(head, 20), QString());
    EXPECT_EQ(SlotOf(head, 11), QStringLiteral("基面幅"));
    EXPECT_EQ(SlotOf(head, 16), QStringLiteral("切土量"));
    std::vector<const CPlacedBlock*> rows;
    for (const auto& b : pages[0])
        if (b.first == "HaidoKekka.gfm:4")
            rows.push_back(b.second);
    // Two rows for three positions. The second row keeps the number 3 and its gradient of 1:2,
    // while its factor, force and volume cells are empty because these were not calculated.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SlotOf(rows[0], 1), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(rows[0], 2), QStringLiteral("1:") + Fixed(1.5, 38));
    EXPECT_EQ(SlotOf(rows[0], 7), Fixed(6, 33));
    EXPECT_EQ(SlotOf(rows[0], 5), Fixed(1.234, 13));
    EXPECT_EQ(SlotOf(rows[0], 6), Fixed(12.5, 25));
    EXPECT_EQ(SlotOf(rows[0], 14), Fixed(12, 33));
    EXPECT_EQ(SlotOf(rows[1], 1), QStringLiteral("3"));
    EXPECT_EQ(SlotOf(rows[1], 2), QStringLiteral("1:") + Fixed(2.0, 38));
    for (int slot : {5, 6, 14})
        EXPECT_EQ(SlotOf(rows[1], slot), QString()) << slot;

    // The base level from a given width in the seismic state: the shoulder
    // is the result.
    plan.m_nMode = 0;
    plan.m_case.m_nQuake = 1;
    // GetCondition is called again because the mode changed. Mode 0 has its own condition, and its
    // list holds just the step added here; the gradient records of mode 3 do not show up in this
    // table.
    arn::CEarthworkCondition& level = plan.GetCondition();
    level.m_nRef = 1;
    level.m_gradN = 1.5;
    level.m_width = 4;
    // The helper's pair of factors is replaced on the returned step. Its heights, point and forces
    // stay, so the row is expected with height 5 and x 30 from the helper, 1.05 from here and the
    // seismic force 20 from the helper again.
    AddEarthworkStep(level.m_results, 0)->m_Fs = {1.3, 1.05};
    pages = Lay(1);
    conditions = FindBlock(pages, "HaidoJouken.gfm:1");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 5), QStringLiteral("1:") + Fixed(1.5, 38));
    EXPECT_EQ(SlotOf(conditions, 9), Fixed(4, 33));
    EXPECT_EQ(SlotOf(conditions, 17), QStringLiteral("基面高変化"));
    head = FindBlock(pages, "HaidoKekka.gfm:6");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 20), QStringLiteral("(m)"));
    EXPECT_EQ(SlotOf(head, 9), QStringLiteral("法肩 X"));
    const CPlacedBlock* row = FindBlock(pages, "HaidoKekka.gfm:7");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SlotOf(row, 2), Fixed(5, 34));
    EXPECT_EQ(SlotOf(row, 3), Fixed(30, 33));
    EXPECT_EQ(SlotOf(row, 12), Fixed(1.05, 13));
    EXPECT_EQ(SlotOf(row, 13), Fixed(20, 25));
}

TEST_F(KindReportsTest, EarthworkFigureBreaksItsSlopeOnlyAtABermThePlanHas)
{
    // The figure's slope steps back at a berm (the level line from 58 to
    // 66 mm, 24 mm down its block) only where the plan's slope has one: a
    // berm width and a slope height between berms, which mode 2 varies.
    const double blank = -9e32;
    struct Row
    {
        int mode;
        double bermW, height;
        bool berm;
        const char* block;
    };
    // Six combinations of mode, berm width and height between berms. A width of 0 or a blank one
    // gives no berm; a width of 2 needs a height as well, except in mode 2, where the height is
    // what the plan varies and may be blank.
    m_works->SetMode(0);
    arn::CHaidoData& plan = m_works->GetHaido();
    plan.m_case = *m_case;
    for (const Row& r : {Row {0, blank, blank, false, "HaidoJouken.gfm:2"}, Row {0, 0, 5, false, "HaidoJouken.gfm:2"},
             Row {0, 2, blank, false, "HaidoJouken.gfm:2"}, Row {0, 2, 5, true, "HaidoJouken.gfm:2"},
             Row {2, 2, blank, true, "HaidoJouken.gfm:5"}, Row {2, blank, blank, false, "HaidoJouken.gfm:5"}}) {
        SCOPED_TRACE(testing::Message() << r.mode << " " << r.bermW << " " << r.height);
        plan.m_nMode = r.mode;
        arn::CEarthworkCondition& k = plan.GetCondition();
        k.m_nRef = 0;
        k.m_bermW = r.bermW;
        k.m_height = r.height;
        // One step is added in each round after clearing, so the plan has a result to print and
        // the round before leaves nothing behind.
        k.m_results.SetSize(0);
        AddEarthworkStep(k.m_results, 0);
        const auto pages = Lay(1);
        const CPlacedBlock* figure = FindBlock(pages, r.block);
        ASSERT_NE(figure, nullptr);
        // The line is looked for among the drawn items of the pages, since the berm is drawn and
        // has no slot to read. The position is exact: both ends in twips from the block's corner,
        // and top equal to bottom for a level line.
        bool bench = false;
        // All pages are searched because a drawn item does not say which block it came from. The
        // block's own position ties the line to it. Page items count y upwards, so a point 24 mm
        // down the block has the negated sum as its y.
        for (int n = 1; n <= m_layout->GetPageCount(); ++n)
            for (const CLayoutItem& item : m_layout->GetPage(n)->m_items)
                bench |= item.kind == int(FormItemKind::Line) && item.rect.left == figure->x + MmToTwips(58)
                    && item.rect.right == figure->x + MmToTwips(66) && item.rect.top == -(figure->y + MmToTwips(24))
                    && item.rect.bottom == item.rect.top;
        EXPECT_EQ(bench, r.berm);
    }
}

// Checks the fill report where it differs from the removal: the material block with the strengths
// of the toe and head ends, the wording with crest and toe, and the fill volume in the volume
// column.
TEST_F(KindReportsTest, CounterweightFillMaterialTreatmentsAndEndStrength)
{
    m_works->SetMode(1);
    arn::CMoridoData& plan = m_works->GetMorido();
    plan.m_case = *m_case;
    plan.m_case.m_nQuake = 0;
    plan.m_nMode = 2;
    arn::CEarthworkCondition& k = plan.GetCondition();
    k.m_nRef = 0;
    k.m_x = 14;
    k.m_y = 0;
    k.m_level = 3;
    arn::CPlanStep* step = AddEarthworkStep(k.m_results, 0);
    step->m_height = 5;
    step->m_fill = 15.75;
    // A value that must not be printed. The volume column of a fill takes m_fill, 15.75; if the
    // report read the cut volume as in the soil removal, 99 would appear in slot 14.
    step->m_cut = 99;
    arn::CFillMaterial& m = plan.m_material;
    m.m_name = CString(u"盛土A");
    m.m_kind = CString(u"砂質土");
    m.m_gammaT = 19;
    m.m_gammaSat = 20;
    m.m_phi = 30;
    m.m_c = 5;
    // The two ends are given different treatments. The toe's 2 prints as an angle from the
    // horizontal that is specified, and its own 28.46 and 4.5 are shown. The head's strength is
    // blank, so it shows the fill's φ 30 and c 5.
    m.m_nToe = 2;
    m.m_nHead = 1;
    // The toe end has its own strength; the head keeps the fill's.
    m.m_toePhi = 28.46;
    m.m_toeC = 4.5;
    m.m_headPhi = m.m_headC = -9e32;
    const double toRad = 3.14159265358979323846 / 180;
    auto pages = Lay(2);
    const CPlacedBlock* title = FindBlock(pages, "CaseMemoT.gfm:1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(SlotOf(title, 1), QStringLiteral("押さえ盛土工計算"));
    const CPlacedBlock* material = FindBlock(pages, "MoridoJouken.gfm:0");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(SlotOf(material, 70), QStringLiteral("地層"));
    EXPECT_EQ(SlotOf(material, 71), QStringLiteral("盛土A"));
    EXPECT_EQ(SlotOf(material, 72), QStringLiteral("砂質土"));
    EXPECT_EQ(SlotOf(material, 73), Fixed(19, 16));
    EXPECT_EQ(SlotOf(material, 76), Fixed(std::tan(30 * toRad), 11));
    EXPECT_EQ(SlotOf(material, 59), QStringLiteral("水平からの角度"));
    EXPECT_EQ(SlotOf(material, 60), QStringLiteral("水平からの角度指定"));
    EXPECT_EQ(SlotOf(material, 61), Fixed(28.46, 10));
    EXPECT_EQ(SlotOf(material, 62), Fixed(std::tan(28.46 * toRad), 11));
    EXPECT_EQ(SlotOf(material, 63), Fixed(4.5, 3));
    EXPECT_EQ(SlotOf(material, 64), Fixed(30, 10));
    EXPECT_EQ(SlotOf(material, 66), Fixed(5, 3));
    // The figure of the slope height from a given toe, after the material.
    const CPlacedBlock* conditions = FindBlock(pages, "HaidoJouken.gfm:5");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 13), Fixed(14, 33));
    EXPECT_EQ(SlotOf(conditions, 15), Fixed(3, 34));
    EXPECT_EQ(SlotOf(conditions, 17), QStringLiteral("法高変化"));
    EXPECT_EQ(SlotOf(conditions, 18), QStringLiteral("法尻"));
    EXPECT_EQ(SlotOf(conditions, 19), QStringLiteral("天端高"));
    const CPlacedBlock* head = FindBlock(pages, "HaidoKekka.gfm:3");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 0), QStringLiteral("法高"));
    EXPECT_EQ(SlotOf(head, 11), QStringLiteral("天端幅"));
    EXPECT_EQ(SlotOf(head, 16), QStringLiteral("盛土量"));
    const CPlacedBlock* row = FindBlock(pages, "HaidoKekka.gfm:4");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SlotOf(row, 2), Fixed(5, 34));
    EXPECT_EQ(SlotOf(row, 14), Fixed(15.75, 33));
    // A treatment index out of its range prints nothing.
    m.m_nToe = 7;
    material = FindBlock(Lay(2), "MoridoJouken.gfm:0");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(SlotOf(material, 59), QString());
}

// The same check as for the other kinds, made for the two earthworks. Here the lambda takes the
// report by reference, so each report is a named variable that lives until its check has ended.
TEST_F(KindReportsTest, EarthworksWithoutCountermeasureDataLayNothing)
{
    auto layNone = [this](auto& report) {
        CInsAll3 layout;
        ASSERT_TRUE(layout.BeginPrinting());
        m_view.m_pReportLayout = &layout;
        report.SetView(&m_view);
        report.m_pTaisakukou = nullptr;
        layout.SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.Print();
        layout.SetEnd();
        // Read after SetEnd and before EndPrinting, while the layout still holds the pages of the
        // job. The view's pointer is cleared next, because the layout ends with this lambda.
        EXPECT_EQ(layout.GetPageCount(), 0);
        m_view.m_pReportLayout = nullptr;
        layout.EndPrinting();
    };
    CPrnAutoHaido haido;
    layNone(haido);
    CPrnAutoMorido morido;
    layNone(morido);
}

// Calculates both earthworks and prints them. The removal runs over levels 4 to 6 and the fill
// over 1 to 2, each in steps of 1, and both take a given width of 4 with m_nRef = 1.
TEST_F(KindReportsTest, ComputedEarthworksPrintToPdf)
{
    m_case->m_nQuake = 0;
    for (int kind : {1, 2}) {
        m_works->SetMode(kind - 1);
        arn::CHaidoData& plan = kind == 1 ? m_works->GetHaido() : m_works->GetMorido();
        plan.m_nMode = 0;
        arn::CEarthworkCondition& k = plan.GetCondition();
        k.m_nRef = 1;
        k.m_width = 4;
        k.m_gradN = 1;
        k.m_height = 1;
        k.m_bermW = 1;
        k.m_bermGrad = 0;
        k.m_min = kind == 1 ? 4 : 1;
        k.m_max = kind == 1 ? 6 : 2;
        k.m_pitch = 1;
        if (kind == 2) {
            // The fill needs unit weights and a strength for its material before it is calculated.
            // The removal brings in no soil and takes its branch without them.
            arn::CFillMaterial& m = m_works->GetMorido().m_material;
            m.m_name = CString(u"盛土");
            m.m_gammaT = 19;
            m.m_gammaSat = 20;
            m.m_c = 5;
            m.m_phi = 30;
            // Called on the fill's plan itself and not through the reference plan, which has the
            // removal's type. Both names mean the same object, so the results are read through k
            // afterwards.
            m_works->GetMorido().Keisan(Cl(), *m_case);
        } else {
            plan.Keisan(Cl(), *m_case);
        }
        ASSERT_GT(k.m_results.GetSize(), 0);
        const QString all = PrintToPdfText(QStringLiteral("earthwork-%1.pdf").arg(kind));
        EXPECT_TRUE(all.contains(kind == 1 ? QStringLiteral("排土工計算") : QStringLiteral("押さえ盛土工計算")))
            << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("ケースA"))) << all.toStdString();
        EXPECT_TRUE(all.contains(kind == 1 ? QStringLiteral("切土量") : QStringLiteral("盛土量"))) << all.toStdString();
        for (int i = 0; i < k.m_results.GetSize(); ++i)
            if (const arn::CPlanStep* step = k.m_results.GetAt(i); step && step->m_Fs[0] > -1e32) {
                EXPECT_TRUE(all.contains(Fixed(step->m_Fs[0], 13))) << kind << " " << i << all.toStdString();
                EXPECT_TRUE(all.contains(Fixed(step->m_Pr[0], 25))) << kind << " " << i << all.toStdString();
            }
    }
}

// The line before the works is compared with values calculated apart by BeforeWorks. The slip case
// has to be designated first, as a factor of the unchanged slope is needed for the comparison.
TEST_F(KindReportsTest, EarthworkResultsOpenWithTheCaseBeforeTheWorks)
{
    // Normal only, and both states: the line beside the results heading
    // gives the case's own Fs and Pr at the plan's planned safety factors.
    DesignatedSlipCase(Cl(), *m_case);
    for (int quake : {0, 1}) {
        SCOPED_TRACE(quake);
        m_works->SetMode(1);
        arn::CMoridoData& plan = m_works->GetMorido();
        plan.m_case = *m_case;
        plan.m_case.m_nQuake = quake;
        plan.m_nMode = 0;
        plan.GetCondition().m_nRef = 0;
        plan.GetCondition().m_results.SetSize(0);
        AddEarthworkStep(plan.GetCondition().m_results, 0);
        // The order is both factors first and then both forces: normal Fs, seismic Fs, normal Pr,
        // seismic Pr. Asserting that the factor is positive keeps the test from comparing two
        // blank cells and passing.
        const auto [fs, fsq, pr, prq] = BeforeWorks(plan);
        ASSERT_GT(fs, 0);
        const auto pages = Lay(2);
        // Block 12 has the normal state alone, block 13 both. One of them is laid and the other
        // must be missing, or the state would be given twice beside the heading.
        const char* line = quake ? "HaidoKekka.gfm:13" : "HaidoKekka.gfm:12";
        const CPlacedBlock* before = FindBlock(pages, line);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(FindBlock(pages, quake ? "HaidoKekka.gfm:12" : "HaidoKekka.gfm:13"), nullptr);
        EXPECT_EQ(SlotOf(before, 22), Fixed(fs, 13));
        EXPECT_EQ(SlotOf(before, 23), Fixed(pr, 25));
        if (quake) {
            ASSERT_GT(fsq, 0);
            EXPECT_EQ(SlotOf(before, 24), Fixed(fsq, 13));
            EXPECT_EQ(SlotOf(before, 25), Fixed(prq, 25));
        }
        // On the heading's band.
        const CPlacedBlock* heading = FindBlock(pages, "Midasi.gfm:11");
        ASSERT_NE(heading, nullptr);
        // Equal y puts the line on the band of the heading, so it takes no line of its own. If it
        // took one, fewer result rows would fit below it.
        EXPECT_EQ(before->y, heading->y);
    }
}

// The road plan holds its case and its planned factors itself, so BeforeWorks is given both from
// the plan. Its results begin on the second page, and the line is expected there beside their
// heading.
TEST_F(KindReportsTest, RoadCutResultsOpenWithTheCaseBeforeTheWorks)
{
    // The road's steps are weighed against the case as it stands, as the
    // other works reports state it: its own Fs and Pr beside the results
    // heading, normal only or with the seismic state.
    DesignatedSlipCase(Cl(), *m_case);
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    for (int quake : {0, 1}) {
        SCOPED_TRACE(quake);
        road.m_case = *m_case;
        road.m_case.m_nQuake = quake;
        road.m_nMode = 0;
        // The list of mode 0 is emptied in each round, so the table has a single step and the
        // report stays at two pages. A longer list would break the page count asserted below.
        road.m_results[0].SetSize(0);
        AddEarthworkStep(road.m_results[0], 0);
        const auto [fs, fsq, pr, prq] = BeforeWorks(road.m_case, road.m_pFs);
        ASSERT_GT(fs, 0);
        const auto pages = Lay(3);
        ASSERT_EQ(pages.size(), 2u);
        const CPlacedBlock* before = nullptr;
        const CPlacedBlock* heading = nullptr;
        // Just the second page is searched. A line laid on the conditions page, or a heading found
        // there, would not satisfy the check.
        for (const auto& b : pages[1]) {
            if (b.first == (quake ? "HaidoKekka.gfm:13" : "HaidoKekka.gfm:12"))
                before = b.second;
            if (b.first == "Midasi.gfm:11")
                heading = b.second;
        }
        ASSERT_NE(before, nullptr);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(before->y, heading->y);
        EXPECT_EQ(SlotOf(before, 22), Fixed(fs, 13));
        EXPECT_EQ(SlotOf(before, 23), Fixed(pr, 25));
        EXPECT_EQ(SlotOf(before, 8), QStringLiteral("kN"));
        if (quake) {
            ASSERT_GT(fsq, 0);
            EXPECT_EQ(SlotOf(before, 24), Fixed(fsq, 13));
            EXPECT_EQ(SlotOf(before, 25), Fixed(prq, 25));
        }
    }
    // Without steps the results keep to their heading alone.
    road.m_results[0].SetSize(0);
    const auto pages = Lay(3);
    EXPECT_EQ(FindBlock(pages, "HaidoKekka.gfm:12"), nullptr);
    EXPECT_EQ(FindBlock(pages, "HaidoKekka.gfm:13"), nullptr);
}

// The road's results begin on a new page, so the first page of the table already holds 36 rows. 37
// records give {36, 1} and 73 give {36, 36, 1}, for either mode and any state.
TEST_F(KindReportsTest, RoadCutResultsStartOnTheirOwnPageWith36Rows)
{
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    road.m_case = *m_case;
    struct Row
    {
        int quake, mode, records;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 0, 0, {0}}, Row {0, 0, 36, {36}}, Row {0, 1, 37, {36, 1}}, Row {1, 0, 73, {36, 36, 1}},
             Row {2, 1, 37, {36, 1}}}) {
        road.m_case.m_nQuake = r.quake;
        road.m_nMode = r.mode;
        // Every mode has its own result list, and GetResults below gives the one of the mode just
        // set. All of them are emptied, so a row of the table cannot pick up records that another
        // mode left.
        for (arn::CPlanStepArray& list : road.m_results)
            list.SetSize(0);
        for (int i = 0; i < r.records; ++i)
            road.GetResults().AddNew()->m_h = i;
        auto pages = Lay(3);
        // The results begin on the page after the one that ends the conditions.
        size_t conditionsEnd = pages.size();
        for (size_t n = 0; n < pages.size(); ++n)
            for (const auto& b : pages[n])
                if (b.first == "RoadCut.gfm:1")
                    conditionsEnd = n;
        // The page count was the starting value and stands for not found, so this fails if the
        // block that ends the conditions is missing. Without the check the erase below would run
        // past the end of the pages.
        ASSERT_LT(conditionsEnd, pages.size()) << r.quake << " " << r.records;
        // Removes the conditions pages, including the one where they end, so index 0 is the first
        // results page. The + 1 takes the found page itself along: with the end on pages[0], what
        // remains starts at pages[1].
        pages.erase(pages.begin(), pages.begin() + std::ptrdiff_t(conditionsEnd) + 1);
        const QString head = r.quake ? QStringLiteral("RoadCut.gfm:5") : QStringLiteral("RoadCut.gfm:2");
        const QString row = r.quake ? QStringLiteral("RoadCut.gfm:6") : QStringLiteral("RoadCut.gfm:3");
        const QString tail = r.quake ? QStringLiteral("RoadCut.gfm:7") : QStringLiteral("RoadCut.gfm:4");
        EXPECT_EQ(RowsPerPage(pages, row), r.rows) << r.quake << " " << r.records;
        // Every results page has its head and tail; an empty list has the
        // results heading alone.
        const std::vector<int> framed(r.rows.size(), r.records > 0 ? 1 : 0);
        EXPECT_EQ(RowsPerPage(pages, head), framed) << r.quake << " " << r.records;
        EXPECT_EQ(RowsPerPage(pages, tail), framed) << r.quake << " " << r.records;
        EXPECT_FALSE(pages.empty() || pages.front().empty()) << r.quake << " " << r.records;
    }
}

// Gives the slope records values that follow from their index, so that each cell tells which
// record it came from. This shows how the records are spread over the two sides, and afterwards
// that the second mode uses other data.
TEST_F(KindReportsTest, RoadCutSlopeStepsCentreVariationAndRows)
{
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    road.m_case = *m_case;
    road.m_case.m_nQuake = 1;
    road.m_nMode = 0;
    // Record i gets the gradient 0.1(i + 1), the repeat i and the direction i % 2. A gradient of
    // 0.7 is therefore record 6 and 1.2 is record 11. An even index reads as upwards and an odd
    // one as downwards.
    for (size_t i = 0; i < road.m_steps.size(); ++i) {
        road.m_steps[i].m_gradN = 0.1 * double(i + 1);
        road.m_steps[i].m_nRepeat = int(i);
        road.m_steps[i].m_nDir = int(i % 2);
    }
    road.m_material.m_nToe = 3;
    road.m_material.m_nHead = 1;
    road.m_road[0].m_leftW = 3.5;
    road.m_road[0].m_leftSlope = 0.02;
    // The range has a start of -4 and a pitch of 2 but no end. The end's cell, slot 43, must be
    // empty in the centre block and not show the blank value.
    road.m_road[0].m_min = -4;
    road.m_road[0].m_pitch = 2;
    arn::CPlanStepArray& results = road.m_results[0];
    // Position 1 stays null between two records. The table must have two rows numbered 1 and 3,
    // just as in the other plans with gaps.
    results.SetSize(3);
    arn::CPlanStep* first = results.SetAtNew(0);
    first->m_h = -4;
    first->m_x = 12.5;
    first->m_y2 = 7.25;
    first->m_Fs = {1.234, 1.05};
    first->m_Pr = {12.5, 30};
    first->m_cut = 20.5;
    // A missing step: no row, the next keeps its number.
    arn::CPlanStep* third = results.SetAtNew(2);
    third->m_h = 0;
    third->m_fill = 3.125;
    const auto pages = Lay(3);
    ASSERT_GE(pages.size(), 2u);
    std::vector<const CPlacedBlock*> sides, rows;
    const CPlacedBlock* centre = nullptr;
    const CPlacedBlock* head = nullptr;
    QString title;
    for (const auto& page : pages)
        for (const auto& b : page) {
            if (b.first == "RoadCut.gfm:6")
                rows.push_back(b.second);
            if (b.first == "RoadCut.gfm:5")
                head = b.second;
        }
    for (const auto& page : pages)
        for (const auto& b : page) {
            if (b.first == "RoadCut.gfm:0")
                sides.push_back(b.second);
            if (b.first == "RoadCut.gfm:1")
                centre = b.second;
            if (b.first == "CaseMemoT.gfm:1")
                title = SlotOf(b.second, 1);
        }
    EXPECT_EQ(title, QStringLiteral("道路切り盛り工計算"));
    // One block for each side. A side takes six slots for each of its six records, which is why
    // record 6, the fourth on the left, starts at slot 19 and record 11, the last on the right, at
    // slot 31.
    ASSERT_EQ(sides.size(), 2u);
    // Left: records 0-2 then 6-8; right: 3-5 then 9-11.
    EXPECT_EQ(SlotOf(sides[0], 0), QStringLiteral("左側"));
    EXPECT_EQ(SlotOf(sides[0], 1), QStringLiteral("1:") + Fixed(0.1, 38));
    EXPECT_EQ(SlotOf(sides[0], 6), QStringLiteral("上方向"));
    EXPECT_EQ(SlotOf(sides[0], 19), QStringLiteral("1:") + Fixed(0.7, 38));
    EXPECT_EQ(SlotOf(sides[0], 23), QStringLiteral("6"));
    EXPECT_EQ(SlotOf(sides[0], 36), QStringLiteral("上方向"));
    EXPECT_EQ(SlotOf(sides[1], 0), QStringLiteral("右側"));
    EXPECT_EQ(SlotOf(sides[1], 1), QStringLiteral("1:") + Fixed(0.4, 38));
    EXPECT_EQ(SlotOf(sides[1], 6), QStringLiteral("下方向"));
    EXPECT_EQ(SlotOf(sides[1], 31), QStringLiteral("1:") + Fixed(1.2, 38));
    EXPECT_EQ(SlotOf(sides[0], 59), QStringLiteral("すべり面末端からの角度"));
    EXPECT_EQ(SlotOf(sides[0], 60), QStringLiteral("水平からの角度指定"));
    // Blank values print empty.
    EXPECT_EQ(SlotOf(sides[0], 2), QString());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(SlotOf(centre, 37), Fixed(3.5, 33));
    EXPECT_EQ(SlotOf(centre, 38), QStringLiteral("0.020"));
    EXPECT_EQ(SlotOf(centre, 42), Fixed(-4, 33));
    EXPECT_EQ(SlotOf(centre, 43), QString());
    EXPECT_EQ(SlotOf(centre, 45), QStringLiteral("標高"));
    EXPECT_EQ(SlotOf(centre, 46), QStringLiteral("道路センター位置変化"));
    // The fill's unit weights and cohesion name the force unit, not the
    // cross slope the centre block showed.
    const CPlacedBlock* material = FindBlock(pages, "MoridoJouken.gfm:0");
    // The same slot number has different uses in different forms: 38 is the cross slope in the
    // centre block and the force unit in the material block. The slot has to be filled anew before
    // the material is laid.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(SlotOf(material, 38), QStringLiteral("kN"));
    EXPECT_EQ(SlotOf(material, 56), QStringLiteral("kN"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 55), QStringLiteral("センター距離"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SlotOf(rows[0], 47), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(rows[0], 48), Fixed(-4, 33));
    EXPECT_EQ(SlotOf(rows[0], 49), Fixed(12.5, 33));
    // The first step has no value for this column and the column beside it has one. The empty cell
    // shows that the values did not move up by one.
    EXPECT_EQ(SlotOf(rows[0], 50), QString());
    EXPECT_EQ(SlotOf(rows[0], 52), Fixed(7.25, 34));
    EXPECT_EQ(SlotOf(rows[0], 53), Fixed(1.234, 13));
    EXPECT_EQ(SlotOf(rows[0], 57), Fixed(1.05, 13));
    EXPECT_EQ(SlotOf(rows[0], 58), Fixed(30, 25));
    EXPECT_EQ(SlotOf(rows[0], 81), Fixed(20.5, 33));
    EXPECT_EQ(SlotOf(rows[0], 82), QString());
    EXPECT_EQ(SlotOf(rows[1], 47), QStringLiteral("3"));
    EXPECT_EQ(SlotOf(rows[1], 82), Fixed(3.125, 33));

    // The elevation mode reads its own section and list.
    road.m_nMode = 1;
    road.m_case.m_nQuake = 0;
    road.m_road[1].m_min = 101;
    road.m_results[1].SetSize(0);
    road.m_results[1].AddNew()->m_h = 101;
    const auto elevation = Lay(3);
    int normalRows = 0;
    for (const auto& page : elevation)
        for (const auto& b : page) {
            if (b.first == "RoadCut.gfm:3") {
                ++normalRows;
                // The varied value is now an elevation, so 101 is written in the elevation format
                // 34 and not in the distance format 33 that the centre position used. The same
                // holds for the start of the range.
                EXPECT_EQ(SlotOf(b.second, 48), Fixed(101, 34));
            }
            if (b.first != "RoadCut.gfm:1")
                continue;
            EXPECT_EQ(SlotOf(b.second, 42), Fixed(101, 34));
            EXPECT_EQ(SlotOf(b.second, 45), QStringLiteral("位置"));
            EXPECT_EQ(SlotOf(b.second, 46), QStringLiteral("道路センター標高変化"));
        }
    EXPECT_EQ(normalRows, 1);
}

TEST_F(KindReportsTest, AComputedRoadCutPrintsToPdf)
{
    m_works->SetMode(2);
    m_case->m_nQuake = 0;
    // A failing ASSERT inside a helper leaves just the helper. This macro makes the test stop as
    // well, so the lines below do not read results that were not calculated.
    ASSERT_NO_FATAL_FAILURE(ComputedRoadCut(*m_works, Cl(), *m_case, 5, 20, 30));
    const arn::CKiriMoriData& road = m_works->GetKiriMori();
    ASSERT_EQ(road.GetResults().GetSize(), 3);
    const QString all = PrintToPdfText(QStringLiteral("road-cut.pdf"));
    for (const char16_t* text :
        {u"道路切り盛り工計算", u"ケースA", u"左側", u"右側", u"上方向", u"下方向", u"道路センター位置変化"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(text))) << all.toStdString();
    // Counts the steps whose factor was compared. A step may have no factor and is then passed
    // over, so without the count the test could pass with no factor checked at all.
    int fs = 0;
    for (int i = 0; i < road.GetResults().GetSize(); ++i)
        if (const arn::CPlanStep* step = road.GetResults().GetAt(i)) {
            EXPECT_TRUE(all.contains(Fixed(step->m_h, 33))) << i << all.toStdString();
            EXPECT_TRUE(all.contains(Fixed(step->m_cut, 33))) << i << all.toStdString();
            if (step->m_Fs[0] > -1e32) {
                ++fs;
                EXPECT_TRUE(all.contains(Fixed(step->m_Fs[0], 13))) << i << all.toStdString();
                EXPECT_TRUE(all.contains(Fixed(step->m_Pr[0], 25))) << i << all.toStdString();
            }
        }
    EXPECT_GT(fs, 0);
}

// A 45° face from (20, 0) to (30, 10), the circle about (20, 20) of radius
// 18 and one layer 20 m long at (25, 5) of strength 40: the strength governs
// (its pull-out 2·Le·σv·α1·tanφ is far larger), Le = 25 − √99 under
// σv = 18·5, and its restraint about the centre is 40·15/18.
TEST_F(KindReportsTest, GeotextileReportPrintsBothStatesWithTheLayersForces)
{
    // The order is fixed: slope and case first, then the area, then MakeCalcAnchors, then
    // KeisanGeotext. Each step works on what the one before it left, and the report afterwards
    // prints the stored results without asking for a new calculation here.
    MakeComputableSlope(Cl());
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    m_works->SetMode(24);
    arn::CAnchorData& data = m_works->GetGeotext();
    arn::CAnchorHaitiArea* area = FaceLayers(data, 1, {40, 40});
    // The distance is measured along the face. On a 45° face, 5√2 is 5 across and 5 up, so the
    // layer's head comes to lie at (20 + 5, 0 + 5) = (25, 5), the point the hand calculation uses.
    area->m_hanare = 5 * std::sqrt(2.0);
    area->m_name = CString(u"G1");
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetArrayAnchor().GetSize(), 1);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    const arn::CAnchor& layer = *data.GetArrayAnchor().GetAt(0);
    const arn::CArcAnchorResult& r = data.GetResult();
    const auto pages = Lay(m_view.GetPrintKind());
    const auto all = [&](const char* name) { return BlocksNamed(pages, name); };
    // Seismic setting 1: the block of both states, each with its own values,
    // on the first page below the section figure.
    ASSERT_EQ(all("KaniReportGeotextOp1.gfm:12").size(), 1u);
    ASSERT_FALSE(pages.empty());
    // The summary must be the last block of the first page, which puts it below the section
    // figure. The block for the normal state alone must not be laid as well, because this case has
    // both states.
    EXPECT_EQ(pages[0].back().first, QStringLiteral("KaniReportGeotextOp1.gfm:12"));
    EXPECT_TRUE(all("KaniReportGeotextOp1.gfm:1").empty());
    const CPlacedBlock* summary = all("KaniReportGeotextOp1.gfm:12").front();
    const double tr = 40.0 * 15 / 18;
    for (int q = 0; q < 2; ++q) {
        // Both states stand in one block, so each value has a pair of slots, the seismic one
        // second. The loop runs the same checks on both and would notice a state printed in the
        // other's place.
        const int fsSlot = q ? 33 : 22, afsSlot = q ? 73 : 63, prSlot = q ? 71 : 61, left = q ? 82 : 80;
        EXPECT_EQ(SlotOf(summary, fsSlot), Fixed(r.m_Fs[size_t(q)], 13)) << q;
        EXPECT_EQ(SlotOf(summary, afsSlot), Fixed(r.m_AFs[size_t(q)], 13)) << q;
        EXPECT_EQ(SlotOf(summary, prSlot), Fixed(r.m_Pcos[size_t(q)] + r.m_Psin[size_t(q)], 39)) << q;
        const double pFs = data.m_pFs[size_t(q)];
        // A factor equal to the planned one passes, as the sign ≧ says. The report and this line
        // must use the same comparison, since the sign and the word are both part of the text
        // compared.
        const QString verdict = r.m_AFs[size_t(q)] >= pFs ? QStringLiteral("≧") + Fixed(pFs, 13) + "…OK"
                                                          : QStringLiteral("＜") + Fixed(pFs, 13) + "…OUT";
        // The judgement line, stated once: its factor and its verdict.
        QString judged = SlotOf(summary, left) + SlotOf(summary, left + 1);
        // The judgement is split over two slots and padded for its place on paper. Joining them
        // and dropping the blanks leaves the factor, the sign, the planned factor and the verdict
        // as one text.
        judged.remove(u' ');
        EXPECT_EQ(judged, Fixed(r.m_AFs[size_t(q)], 13) + verdict) << q;
        EXPECT_EQ(SlotOf(summary, q ? 85 : 84), QString()) << q;
        // 必要抑止力 Pr: what the slope needs at its planned factor without
        // the layers, pFs ΣT − ΣS, as the list of circles gives it.
        EXPECT_EQ(SlotOf(summary, q ? 35 : 24), Fixed(pFs * r.m_T[size_t(q)] - r.m_S[size_t(q)], 25)) << q;
    }
    EXPECT_NEAR(r.m_Pcos[0] + r.m_Psin[0], tr, 1e-6);
    // The arrangement lists the layer with the length it is laid.
    const auto laid = all("KaniReportGeotextOp1.gfm:9");
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(SlotOf(laid[0], 29), Fixed(20, 39));
    // One tensile and one restraint table per state, the seismic one later.
    const auto rows = all("KaniReportGeotextOp2.gfm:9");
    const auto restraint = all("KaniReportGeotextOp2.gfm:12");
    const auto sums = all("KaniReportGeotextOp2.gfm:14");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(restraint.size(), 2u);
    ASSERT_EQ(sums.size(), 2u);
    // σv: the soil over the anchorage (5 m but for the sliver of the face
    // at its start) by the anchorage's length.
    const double anchorage = 25 - std::sqrt(99.0), sliver = 10 - std::sqrt(99.0);
    EXPECT_EQ(SlotOf(rows[0], 45), Fixed(anchorage, 33));
    EXPECT_EQ(SlotOf(rows[0], 46), Fixed(18 * (5 * anchorage - sliver * sliver / 2) / anchorage, 38));
    EXPECT_EQ(SlotOf(rows[0], 51), Fixed(40, 38));
    EXPECT_EQ(SlotOf(restraint[0], 58), Fixed(tr, 39));
    EXPECT_EQ(SlotOf(sums[0], 58), Fixed(tr, 39));
    // The two rows are compared with the layer's own state record, the normal one first. This ties
    // the table to the calculation, while the lines before it check the normal row against values
    // worked out by hand.
    for (int q = 0; q < 2; ++q) {
        const arn::GeotextState& g = layer.m_geo[size_t(q)];
        EXPECT_EQ(SlotOf(rows[size_t(q)], 42), QStringLiteral("G1"));
        EXPECT_EQ(SlotOf(rows[size_t(q)], 45), Fixed(g.Le, 33)) << q;
        EXPECT_EQ(SlotOf(rows[size_t(q)], 49), Fixed(g.Tp, 38)) << q;
        EXPECT_EQ(SlotOf(rows[size_t(q)], 51), Fixed(g.Tavail, 38)) << q;
        EXPECT_EQ(SlotOf(restraint[size_t(q)], 58), Fixed(g.GetTr(), 39)) << q;
    }
    const auto judges = all("KaniReportGeotextOp3.gfm:4");
    ASSERT_EQ(judges.size(), 2u);
    EXPECT_EQ(SlotOf(judges[0], 9), QStringLiteral("(常時)"));
    EXPECT_EQ(SlotOf(judges[1], 9), QStringLiteral("(地震時)"));
    // The restraint is the layer's moment about the centre: the table gives
    // what Tr = Tavail·y / (b·R) takes, b 1, y = 20 − 5 and R 18, and the
    // page states that formula, not the anchors' (cosθ + sinθ·tanφ).
    EXPECT_EQ(SlotOf(restraint[0], 90), Fixed(1, 33));
    EXPECT_EQ(SlotOf(restraint[0], 91), Fixed(15, 33));
    EXPECT_EQ(SlotOf(restraint[0], 92), Fixed(18, 33));
    EXPECT_TRUE(all("KaniReportGeotextOp3.gfm:14").empty());
    EXPECT_EQ(all("KaniReportGeotextOp3.gfm:15").size(), 1u);
    // α1 as the layers were computed with: 2/3.
    const auto coefficients = all("KaniReportGeotextOp2.gfm:0");
    ASSERT_EQ(coefficients.size(), 1u);
    EXPECT_EQ(SlotOf(coefficients[0], 21), QStringLiteral("(= 0.667)"));
    // The judgement's formula line goes on to the factor it gives.
    QString text = PrintToPdfText(QStringLiteral("geotext-judge.pdf"));
    // Blanks and line breaks in the PDF text depend on where the pieces of the line stand. With
    // all of them removed, the formula can be looked for as one string from its left side to the
    // resulting factor.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    const QString line = QStringLiteral("Fs=(ΣS+ΣTr)/ΣT=(") + Fixed(r.m_S[0], 28) + "+" + Fixed(tr, 39) + ")/"
        + Fixed(r.m_T[0], 29) + "=" + Fixed(r.m_AFs[0], 13);
    EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
}

// Of two layers, the slip circle (centre (20, 20), R 18) crosses the one at
// y 5 and passes above the one at y 1 (19 under the centre, past R): the
// crossed layer gives its values, the missed one says in each cell that it
// has none, and the judgement reads as one sentence.
TEST_F(KindReportsTest, GeotextileTablesMarkALayerTheCircleMisses)
{
    MakeComputableSlope(Cl());
    m_case->SetQuake(0);
    m_works->SetMode(24);
    arn::CAnchorData& data = m_works->GetGeotext();
    // The first layer starts at (25, 5) and is 20 long, the second at (21, 1) and is 2 long. Both
    // are made into anchors, as the size check shows, so the missed one must stay in the tables as
    // a row.
    AddGeotextLayer(data, 25, 5, 20, 40);
    AddGeotextLayer(data, 21, 1, 2, 40);
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetArrayAnchor().GetSize(), 2);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    const auto pages = Lay(m_view.GetPrintKind());
    const auto all = [&](const char* name) { return BlocksNamed(pages, name); };
    const auto rows = all("KaniReportGeotextOp2.gfm:9");
    const auto restraint = all("KaniReportGeotextOp2.gfm:12");
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(restraint.size(), 2u);
    // The crossed layer: it leaves the circle at x = 20 + √(18² − 15²) =
    // 20 + √99, so Le = 45 − (20 + √99); σv = the weight over it by its
    // length, γ (5 Le − f² / 2) / Le with the sliver of the face f = 10 − √99
    // at its start: 89.998; Tp = 2·Le·σv·α1·tanφ = 2·15.05·90.0·(2/3)·tan30°
    // = 1042.6, over TA, so Tavail = TA = 40; Tr = Tavail·y / (b·R) =
    // 40·15 / (1·18).
    const double le = 25 - std::sqrt(99.0), f = 10 - std::sqrt(99.0);
    const double sv = 18 * (5 * le - f * f / 2) / le;
    EXPECT_EQ(SlotOf(rows[0], 45), Fixed(le, 33));
    EXPECT_EQ(SlotOf(rows[0], 46), Fixed(sv, 38));
    EXPECT_EQ(SlotOf(rows[0], 49), Fixed(2 * le * sv * (2.0 / 3) * std::tan(30 * std::acos(-1.0) / 180), 38));
    EXPECT_EQ(SlotOf(rows[0], 51), Fixed(40, 38));
    EXPECT_EQ(SlotOf(restraint[0], 58), Fixed(40.0 * 15 / 18, 39));
    // The missed layer.
    for (int slot : {45, 46, 47, 48, 49, 51})
        EXPECT_EQ(SlotOf(rows[1], slot).trimmed(), QStringLiteral("-")) << slot;
    for (int slot : {54, 90, 91, 92, 58})
        EXPECT_EQ(SlotOf(restraint[1], slot).trimmed(), QStringLiteral("-")) << slot;
    const QString text = PrintToPdfText(QStringLiteral("geotext-missed.pdf"));
    // Either verdict is accepted. What is checked is that the sentence comes out in one piece, its
    // ending following the stem without a gap or a repeated word.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("計画安全率を満足して(いる|いない)。"))))
        << text.toStdString();
}

TEST_F(KindReportsTest, EveryPageOfTheLongGeotextileTablesNamesTheCaseAndItsTable)
{
    MakeComputableSlope(Cl());
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    m_works->SetMode(24);
    // 50 layers up the slope face: each table of the layers runs over two
    // pages at least.
    arn::CAnchorData& data = m_works->GetGeotext();
    // The layers stay on the face: the last one has its head at 20.5 + 0.18 × 49 = 29.32 and 9.32,
    // just below the crest at (30, 10). The same step in x and y keeps them all on the 45° line.
    for (int i = 0; i < 50; ++i)
        AddGeotextLayer(data, 20.5 + 0.18 * i, 0.5 + 0.18 * i, 20, 40);
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetArrayAnchor().GetSize(), 50);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    // The switch for printing the case name is static and shared by all cases. It is saved, turned
    // on for this one Lay and put back before any check that could end the test.
    const int caseName = arn::CCase::GetPrintCaseName();
    arn::CCase::SetPrintCaseName(1);
    const auto pages = Lay(m_view.GetPrintKind());
    arn::CCase::SetPrintCaseName(caseName);
    std::vector<tablepages::Laid> laid;
    // The pages are turned into plain records of page, block name and the first two slots. The
    // checks for the case line and the table titles work on these alone and need no access to the
    // layout.
    for (size_t p = 0; p < pages.size(); ++p)
        for (const auto& [name, b] : pages[p])
            laid.push_back({int(p) + 1, name, b->SlotText(0).ToQString(), b->SlotText(1).ToQString()});
    QStringList found = tablepages::PagesWithoutCaseLine(laid, QStringLiteral("ケースA"));
    struct Table
    {
        QString row, title, head;
    };
    const Table tables[] = {
        {QStringLiteral("KaniReportGeotextOp1.gfm:9"), QStringLiteral("ジオテキスタイル配置"),
            QStringLiteral("KaniReportGeotextOp1.gfm:7")},
        {QStringLiteral("KaniReportGeotextOp2.gfm:9"), QStringLiteral("ジオテキスタイルの引張力"),
            QStringLiteral("KaniReportGeotextOp2.gfm:7")},
        {QStringLiteral("KaniReportGeotextOp2.gfm:12"), QStringLiteral("ジオテキスタイルの抑止力"),
            QStringLiteral("KaniReportGeotextOp3.gfm:0")},
    };
    for (const Table& t : tables) {
        // Makes sure the table really runs on to a second page. On a single page the search for a
        // missing title on later pages would find nothing and prove nothing. What is missing is
        // gathered and reported once at the end.
        EXPECT_GE(tablepages::PagesWithRows(laid, {t.row}), 2) << t.title.toStdString();
        found << tablepages::PagesWithoutTitle(laid, {t.row}, t.title, {t.head});
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(KindReportsTest, GeotextileReportOfANormalOnlyCalculationPrintsTheNormalStateAlone)
{
    // A case of both states whose layers were computed in the normal state
    // only, as a repeated-arc search of the normal state computes them.
    MakeComputableSlope(Cl());
    m_case->SetQuake(1);
    arn::CAnchorData& data = MakeAnchoredGeotext(*m_works);
    // The calculation gets a copy in the normal state while m_case stays seismic. The report is
    // thus laid for a case of both states whose results have one, and it has to go by the results.
    arn::CCase normal = *m_case;
    normal.SetQuake(0);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), normal, data), arn::kCalcOk);
    const arn::CArcAnchorResult& r = data.GetResult();
    ASSERT_TRUE(arn::isvalids(r.m_AFs[0]));
    // Asserts the situation the test is about: the seismic factor was not calculated. If the
    // calculation filled it, the checks below would fail for a reason that has nothing to do with
    // the report.
    ASSERT_FALSE(arn::isvalids(r.m_Fs[1]));
    // Set after the calculation to just below the factor it gave, so the verdict is OK whatever
    // the slope's numbers are. Any OUT in the text then has to come from the seismic state, which
    // must not be printed.
    data.m_pFs[0] = r.m_AFs[0] - 0.01;
    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    arn::CAnchorDriver::printFlag.sigmaVPrint = 1;
    arn::CAnchorDriver::printFlag.sliceInfoPrint = 1;
    const auto pages = Lay(10);
    // The summary of the normal state, its effect named once; one tensile
    // table, one judgement and one anchorage table, all of the normal state.
    EXPECT_EQ(CountBlocks(pages, QStringLiteral("KaniReportGeotextOp1.gfm:1")), 1);
    EXPECT_EQ(CountBlocks(pages, QStringLiteral("KaniReportGeotextOp1.gfm:12")), 0);
    EXPECT_EQ(
        SlotOf(FindBlock(pages, QStringLiteral("KaniReportGeotextOp1.gfm:1")), 9), QStringLiteral("引張り補強効果"));
    const auto tensile = AllOf(pages, QStringLiteral("KaniReportGeotextOp2.gfm:7"));
    ASSERT_EQ(tensile.size(), 1u);
    EXPECT_EQ(SlotOf(tensile[0].second, 24), QStringLiteral("常時の引張力と抑止効果は以下のようになる。"));
    const auto judged = AllOf(pages, QStringLiteral("KaniReportGeotextOp3.gfm:4"));
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(SlotOf(judged[0].second, 9), QStringLiteral("(常時)"));
    // Nothing of the seismic state on any page, no failing check, and the
    // judgement of the first page stated once.
    const QString text = PrintToPdfText(QStringLiteral("geotext-normal.pdf"));
    // Restored only here, as PrintToPdfText lays the report a second time and needs the same three
    // items switched on as the Lay above.
    arn::CAnchorDriver::printFlag = kept;
    EXPECT_FALSE(text.contains(QStringLiteral("地震時"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("OUT"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("効果効果")));
    // The text of the PDF has a form feed between pages, so section 0 is the first page. The later
    // pages repeat the judgement, and a count over the whole text would not show whether the first
    // page states it once.
    QString first = text.section(u'\f', 0, 0);
    first.remove(QRegularExpression(QStringLiteral("\\s")));
    const QString verdict = Fixed(r.m_AFs[0], 13) + QStringLiteral("≧") + Fixed(data.m_pFs[0], 13) + "…OK";
    // Exactly one match: none would mean the verdict is missing from the first page, and two that
    // both parts of the summary spell it out.
    EXPECT_EQ(first.count(verdict), 1) << first.toStdString();
}

TEST_F(KindReportsTest, APlanThatNeverRanPrintsNothing)
{
    // Kind and countermeasure mode; every plan of the works is as new.
    for (auto [kind, mode] :
        {std::pair {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {8, 7}, {9, 8}, {12, 10}, {13, 11}, {16, 14}}) {
        // The plans hold no copy of a case yet, so no page is expected, not even one with a title.
        // The pairs also show that kinds and modes run apart: 4 goes with 5, but 7 with 8 and 10
        // with 12.
        m_works->SetMode(mode);
        EXPECT_TRUE(Lay(kind).empty()) << kind;
    }
    // The same plan with the case it ran on prints its report.
    m_works->SetMode(3);
    // Copying the case into the plan is enough to have a report with an empty table. This shows
    // that the missing case, and not the missing results, kept the pages away above.
    m_works->GetTika().m_case = *m_case;
    EXPECT_FALSE(Lay(4).empty());
}

namespace {

// Pile positions of the kick-up and downward-slip range with their values,
// with a deterrent force or without one.
void AddPileSteps(arn::CPlanStepArray& steps, int n, bool pr = true)
{
    // Positions go 1 m apart from x 10 while the elevation falls by 0.1. m_Fs and m_Fs2 are the
    // factors of the two ways of sliding, each as normal and seismic. Without pr the force keeps
    // the value a new step has.
    for (int i = 0; i < n; ++i) {
        arn::CPlanStep* step = steps.AddNew();
        step->m_x = 10 + i;
        step->m_y = 5 - 0.1 * i;
        step->m_Fs = {1.1 + 0.01 * i, 0.9};
        step->m_Fs2 = {1.3, 1.05};
        if (pr)
            step->m_Pr = {20.0 + i, 35};
    }
}

} // namespace

// Four layouts, from the state and from whether the deterrent force is printed. With the force the
// first page holds 23 rows instead of 24, as its conditions block is a different one, so 24
// records give {23, 1} there and {24} without it.
TEST_F(KindReportsTest, PileRangeTableLayoutsAndRowsPerPage)
{
    m_works->SetMode(8);
    arn::CKuihaniData& pile = m_works->GetKuihani();
    pile.m_case = *m_case;
    struct Row
    {
        int quake, layout, records;
        const char *head, *row, *tail, *conditions;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 0, 24, "5", "6", "7", "1", {24}}, Row {0, 0, 25, "5", "6", "7", "1", {24, 1}},
             Row {2, 1, 23, "8", "9", "10", "3", {23}}, Row {1, 0, 61, "11", "12", "13", "2", {24, 36, 1}},
             Row {1, 1, 24, "14", "15", "13", "4", {23, 1}}}) {
        pile.m_case.m_nQuake = r.quake;
        pile.m_nLayout = r.layout;
        pile.m_range[0].m_results.SetSize(0);
        // The force is filled in just for the layout that prints it. Steps with a force would
        // bring in that layout by themselves and change the expected block numbers of the other
        // rows of the table.
        AddPileSteps(pile.m_range[0].m_results, r.records, r.layout == 1);
        const auto pages = Lay(9);
        const QString form = QStringLiteral("TaisakuHane.gfm:");
        EXPECT_EQ(RowsPerPage(pages, form + r.row), r.rows) << r.quake << " " << r.layout << " " << r.records;
        EXPECT_EQ(CountBlocks(pages, form + r.head), int(r.rows.size())) << r.quake << " " << r.layout;
        EXPECT_EQ(CountBlocks(pages, form + r.tail), int(r.rows.size())) << r.quake << " " << r.layout;
        EXPECT_NE(FindBlock(pages, form + r.conditions), nullptr) << r.quake << " " << r.layout;
    }
    // Positions computed with their deterrent force print it and its
    // planned factors without the switch, as the dialog lists them.
    pile.m_case.m_nQuake = 1;
    pile.m_nLayout = 0;
    pile.m_range[0].m_results.SetSize(0);
    AddPileSteps(pile.m_range[0].m_results, 24);
    const auto pages = Lay(9);
    EXPECT_EQ(RowsPerPage(pages, QStringLiteral("TaisakuHane.gfm:15")), (std::vector<int> {23, 1}));
    EXPECT_NE(FindBlock(pages, "TaisakuHane.gfm:4"), nullptr);
}

// Prints one plan in two variants: seismic state with the force and strengths from the strata,
// then normal state without the force and with strengths partly given. Between them the test
// changes just the settings that separate the two.
TEST_F(KindReportsTest, PileRangeConditionsStrataTextsAndShownState)
{
    m_works->SetMode(8);
    arn::CKuihaniData& pile = m_works->GetKuihani();
    pile.m_case = *m_case;
    pile.m_case.m_nQuake = 2;
    pile.m_nMode = 1;
    // The layout with the deterrent force.
    pile.m_nLayout = 1;
    // m_nMode is 1, so the report reads the second range. Its pitch is an elevation here, as the
    // title in slot 0 says, and the results are filled into the same range.
    arn::CKuiRange& range = pile.m_range[1];
    range.m_start = 2;
    range.m_end = 6;
    range.m_pitch = 0.5;
    range.m_bDia = 0;
    range.m_dia = 0.8;
    pile.m_haneage.m_pFs = {1.2, 1.05};
    pile.m_haneage.m_nAngle = 0;
    pile.m_haneage.m_nStrength = 0;
    pile.m_kahou.m_pFs = {1.25, 1.1};
    pile.m_kahou.m_nAngle = 1;
    pile.m_kahou.m_angle = 30;
    pile.m_kahou.m_nStrength = 0;
    pile.m_pFs3 = {1.3, 1.15};
    // One step, then the list grows to four positions of which the third is filled. Positions 1
    // and 3 stay null, so two rows are expected, the second with x 40.
    AddPileSteps(range.m_results, 1);
    // Missing records: no rows for them.
    range.m_results.SetSize(4);
    range.m_results.SetAtNew(2)->m_x = 40;
    const int printCaseName = arn::CCase::GetPrintCaseName();
    arn::CCase::SetPrintCaseName(1);
    auto pages = Lay(9);
    arn::CCase::SetPrintCaseName(printCaseName);
    ASSERT_FALSE(pages.empty());
    // The case-name line stays blank even when the case asks for it.
    ASSERT_EQ(pages[0].front().first, QStringLiteral("CaseMemoT.gfm:0"));
    EXPECT_EQ(SlotOf(pages[0].front().second, 0), QString());
    EXPECT_EQ(
        SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("杭はね上げ、杭下方すべりによる杭範囲特定"));
    EXPECT_EQ(SlotOf(FindBlock(pages, "AutoCase.gfm:4"), 0), QStringLiteral("ケースA"));
    const CPlacedBlock* first = FindBlock(pages, "TaisakuHane.gfm:0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SlotOf(first, 0), QStringLiteral("杭標高変化"));
    EXPECT_EQ(SlotOf(first, 3), Fixed(0.5, 34));
    // The diameter is 0.8, but its flag m_bDia is 0, so a dash is printed. With the flag set
    // further down the same value appears. The text is compared with its leading blanks.
    EXPECT_EQ(first->SlotText(4), CString(u"    -"));
    // Seismic only: the shown planned factors are the seismic ones.
    const CPlacedBlock* second = FindBlock(pages, "TaisakuHane.gfm:3");
    ASSERT_NE(second, nullptr);
    // Each planned factor is a pair, and the seismic state alone takes the second of it: 1.05 of
    // 1.2 and 1.05 for the kick-up, 1.1 for the downward slip and 1.15 for the third pair.
    EXPECT_EQ(SlotOf(second, 5), Fixed(1.05, 14));
    EXPECT_EQ(SlotOf(second, 11), Fixed(1.1, 14));
    EXPECT_EQ(SlotOf(second, 17), Fixed(1.15, 13));
    EXPECT_EQ(SlotOf(second, 7), QStringLiteral("45-(地層φ)/2"));
    EXPECT_EQ(SlotOf(second, 13), Fixed(30, 10));
    EXPECT_EQ(SlotOf(second, 20), QStringLiteral("kN"));
    for (int slot : {8, 9, 10, 15, 16})
        EXPECT_EQ(second->SlotText(slot), CString(u" 地層値")) << slot;
    // The downward slip with the stratum's strength takes its c too.
    EXPECT_EQ(second->SlotText(14), CString(u" 地層値"));
    EXPECT_EQ(SlotOf(FindBlock(pages, "TaisakuHane.gfm:8"), 30), QStringLiteral("(地震時)"));
    std::vector<const CPlacedBlock*> rows;
    for (const auto& page : pages)
        for (const auto& b : page)
            if (b.first == "TaisakuHane.gfm:9")
                rows.push_back(b.second);
    // Two rows for four positions. They show the seismic halves of the pairs, 0.9 and 1.05 for the
    // two factors and 35 for the force, in line with the state label in the header.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SlotOf(rows[0], 21), Fixed(10, 33));
    EXPECT_EQ(SlotOf(rows[0], 22), Fixed(5, 34));
    EXPECT_EQ(SlotOf(rows[0], 23), Fixed(0.9, 13));
    EXPECT_EQ(SlotOf(rows[0], 25), Fixed(1.05, 13));
    EXPECT_EQ(SlotOf(rows[0], 27), Fixed(35, 25));
    EXPECT_EQ(SlotOf(rows[1], 21), Fixed(40, 33));
    // Strengths of their own: values, and the stratum text only where the
    // setting asks for it; a diameter flag of 1 prints the diameter.
    pile.m_haneage.m_nStrength = 1;
    pile.m_haneage.m_c = 12.3;
    pile.m_haneage.m_phi = 25;
    pile.m_kahou.m_nStrength = 2;
    range.m_bDia = 1;
    pile.m_case.m_nQuake = 0;
    // The layout switch alone is not enough to leave the force out, since steps with a force print
    // it in any case. Their forces are therefore blanked next, skipping the null positions of the
    // list.
    pile.m_nLayout = 0;
    // Positions without a deterrent force: the layout without it.
    for (int i = 0; i < range.m_results.GetSize(); ++i)
        if (arn::CPlanStep* step = range.m_results.GetAt(i))
            step->m_Pr = {-9e32, -9e32};
    pages = Lay(9);
    second = FindBlock(pages, "TaisakuHane.gfm:1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SlotOf(second, 5), Fixed(1.2, 14));
    EXPECT_EQ(SlotOf(second, 8), Fixed(12.3, 3));
    EXPECT_EQ(SlotOf(second, 10), Fixed(std::tan(25 * 3.14159265358979323846 / 180), 11));
    for (int slot : {14, 15, 16})
        EXPECT_EQ(second->SlotText(slot), CString(u" 地層値")) << slot;
    EXPECT_EQ(SlotOf(FindBlock(pages, "TaisakuHane.gfm:0"), 4), Fixed(0.8, 40));
    EXPECT_EQ(SlotOf(FindBlock(pages, "TaisakuHane.gfm:5"), 30), QStringLiteral("(常時)"));
}

// Prints the two ways of finding the pile range from one calculated slope. The effective
// resistance is mode 7, the kick-up and downward slip mode 8, and each is calculated before its
// report is printed.
TEST_F(KindReportsTest, ComputedPileRangesPrintToPdf)
{
    NewmarkReportSlope(Cl(), *m_case);
    m_case->SetQuake(0);
    arn::CKuihaniData& pile = m_works->GetKuihani();
    // A planned factor above the slope's Fs: a deterrent force to carry.
    pile.m_teikou.m_pFs = 1.6;
    pile.KeisanEffective(Cl(), *m_case);
    ASSERT_TRUE(arn::isvalids(pile.m_teikou.m_Fs));
    // A planned factor of 1.6 lies above what the slope reaches, so a force is needed. The check
    // makes sure of it, as a force of zero would make the search for its text meaningless.
    ASSERT_GT(pile.m_teikou.m_Pr, 0);
    m_works->SetMode(7);
    QString all = PrintToPdfText(QStringLiteral("pile-effective.pdf"));
    for (const char16_t* text : {u"有効抵抗力による杭範囲特定", u"ケースA", u"有効抵抗力のスライス分割図"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(text))) << all.toStdString();
    EXPECT_TRUE(all.contains(Fixed(pile.m_teikou.m_Fs, 13))) << all.toStdString();
    EXPECT_TRUE(all.contains(Fixed(pile.m_teikou.m_Pr, 25))) << all.toStdString();
    // The ends of the ranges may be missing, for instance when a side has no limit, so each is
    // looked for in the text just when it has a valid value.
    for (double x : {pile.m_teikou.m_x1, pile.m_teikou.m_x2, pile.m_teikou.m_x1r, pile.m_teikou.m_x2r})
        if (arn::isvalids(x)) {
            EXPECT_TRUE(all.contains(Fixed(x, 33))) << x << all.toStdString();
        }

    pile.m_nMode = 0;
    arn::CKuiRange& range = pile.m_range[0];
    // From 20 to 30 in steps of 5 gives the positions 20, 25 and 30, which is the count of 3
    // asserted after the calculation.
    range.m_start = 20;
    range.m_end = 30;
    range.m_pitch = 5;
    pile.Keisan(Cl(), *m_case);
    ASSERT_EQ(range.m_results.GetSize(), 3);
    m_works->SetMode(8);
    all = PrintToPdfText(QStringLiteral("pile-kickup.pdf"));
    for (const char16_t* text : {u"杭はね上げ、杭下方すべりによる杭範囲特定", u"ケースA", u"杭水平距離変化"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(text))) << all.toStdString();
    for (int i = 0; i < range.m_results.GetSize(); ++i) {
        const arn::CPlanStep* step = range.m_results.GetAt(i);
        ASSERT_NE(step, nullptr);
        // The three values are checked one by one because a position can have one factor and lack
        // the other. A blank one is passed over and does not stop the check of the rest.
        if (arn::isvalids(step->m_x)) {
            EXPECT_TRUE(all.contains(Fixed(step->m_x, 33))) << i << all.toStdString();
        }
        if (arn::isvalids(step->m_Fs[0])) {
            EXPECT_TRUE(all.contains(Fixed(step->m_Fs[0], 13))) << i << all.toStdString();
        }
        if (arn::isvalids(step->m_Fs2[0])) {
            EXPECT_TRUE(all.contains(Fixed(step->m_Fs2[0], 13))) << i << all.toStdString();
        }
    }
}

// The stage table starts on the page after the conditions and holds 30 rows there, then 35. So 66
// steps give {30, 35, 1}, and the number is the same for cutting and filling.
TEST_F(KindReportsTest, ConstructionStageRowsBreakAfter30AndThen35)
{
    struct Row
    {
        int fill, steps;
        std::vector<int> rows;
    };
    for (const Row& r : {Row {0, 0, {0}}, Row {0, 30, {30}}, Row {1, 31, {30, 1}}, Row {0, 66, {30, 35, 1}}}) {
        m_works->SetMode(r.fill ? 11 : 10);
        arn::CProjectLineBase& base = m_works->GetProject(r.fill).GetBase();
        base.m_work = *m_case;
        // The list is emptied through the base, which holds the working case and the steps. The
        // number of steps added then decides the rows, and the case copy above lets the plan count
        // as one that ran.
        base.m_steps.clear();
        AddProjectSteps(base, r.steps);
        const auto pages = Lay(r.fill ? 13 : 12);
        const QString form = QStringLiteral("KeikakuKiridoKekka.gfm:");
        // The conditions fill their page: the table begins on the next.
        ASSERT_GE(pages.size(), 2u) << r.fill << " " << r.steps;
        EXPECT_NE(FindBlock(pages, QStringLiteral("KeikakuKiridoJouken.gfm:") + (r.fill ? "13" : "12")), nullptr);
        EXPECT_EQ(CountBlocks({pages[0]}, form + "7"), 0) << r.fill << " " << r.steps;
        // Page 1 holds the conditions and has no row, so its entry is taken off the front. For 31
        // steps {0, 30, 1} becomes {30, 1}, which is compared with the expected list.
        std::vector<int> rows = RowsPerPage(pages, form + "4");
        rows.erase(rows.begin());
        EXPECT_EQ(rows, r.rows) << r.fill << " " << r.steps;
        EXPECT_EQ(CountBlocks(pages, form + "7"), 1);
        // An empty list lays no header and no footer.
        EXPECT_EQ(CountBlocks(pages, form + "3"), r.steps ? int(r.rows.size()) : 0) << r.fill << " " << r.steps;
        EXPECT_EQ(CountBlocks(pages, form + "5"), r.steps ? int(r.rows.size()) : 0) << r.fill << " " << r.steps;
        EXPECT_EQ(CountBlocks(pages, form + (r.fill ? "9" : "8")), 1);
        // Gives the plan back empty before the next round, as rounds for cutting and for filling
        // use different plans and a filled one would otherwise stay behind.
        m_works->GetProject(r.fill).ClearPlan();
    }
}

// Uses four steps whose values lie on either side of each limit: the planned factor, the tolerance
// of the range elevations, a step that was not calculated and one without values. The filling part
// then shows which case each name is taken from.
TEST_F(KindReportsTest, ConstructionStageJudgementRemarksAndShapeNames)
{
    // A planned ground of its own and, for the case before construction,
    // the second slip surface and no water level.
    Cl().CreateShape(arn::kTerrain, CString(u"計画地形"))->Add(0, 0);
    m_works->SetMode(10);
    arn::CProjectLineData& cut = m_works->GetProject(0);
    cut.m_pFs = 1.2;
    cut.m_y1 = 9.5;
    cut.m_y2 = 8;
    arn::CProjectLineBase& base = cut.GetBase();
    base.m_work = *m_case;
    // Terrain index 1 is the planned ground created above, so the report must print its name and
    // not that of the existing ground. The case in m_case keeps its own terrain, as m_work is a
    // copy.
    base.m_work.SetActive(arn::kTerrain, 1);
    AddProjectSteps(base, 4);
    base.m_steps[0].m_Fs = 1.2; // equal to the planned factor
    base.m_steps[1].m_Fs = 1.1999;
    base.m_steps[1].m_checkY = 9.5004; // within 0.0005 of the first range elevation
    base.m_steps[2].m_bCalc = 0; // not calculated, whatever its values
    base.m_steps[2].m_checkY = 8.0004;
    base.m_steps[3].m_Fs = -9e32;
    base.m_steps[3].m_Pr = -9e32;
    // 0.0006 from the first range elevation of 9.5, just outside the tolerance of 0.0005 that step
    // 1 with 9.5004 is inside. Its remark must therefore be empty.
    base.m_steps[3].m_checkY = 9.5006;
    auto rowsOf = [](const auto& pages) {
        std::vector<const CPlacedBlock*> rows;
        for (const auto& page : pages)
            for (const auto& b : page)
                if (b.first == "KeikakuKiridoKekka.gfm:4")
                    rows.push_back(b.second);
        return rows;
    };
    auto pages = Lay(12);
    EXPECT_EQ(SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("切土施工時の安定度照査"));
    const CPlacedBlock* figure = FindBlock(pages, "KeikakuKiridoJouken.gfm:11");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(SlotOf(figure, 21), QStringLiteral("切土断面図"));
    const CPlacedBlock* conditions = FindBlock(pages, "KeikakuKiridoJouken.gfm:12");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 91), Fixed(1.2, 13));
    EXPECT_EQ(SlotOf(conditions, 93), QStringLiteral("計画地形"));
    EXPECT_EQ(SlotOf(conditions, 95), Fixed(9.5, 34));
    // Cutting without the case before construction: its terrain, the slip
    // surface and the water level stay "-".
    for (int slot : {92, 94, 97})
        EXPECT_EQ(SlotOf(conditions, slot), QStringLiteral("-")) << slot;
    const CPlacedBlock* head = FindBlock(pages, "KeikakuKiridoKekka.gfm:3");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 3), QStringLiteral("切土量"));
    EXPECT_EQ(SlotOf(head, 4), QStringLiteral("切土照査標高"));
    auto rows = rowsOf(pages);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->SlotText(11), CString(u"   1"));
    // Step 0 equals the planned factor of 1.2 and passes. Step 1 at 1.1999 fails, although
    // rounding to fewer digits would print both alike, so the verdict has to use the unrounded
    // value.
    EXPECT_EQ(SlotOf(rows[0], 16), QStringLiteral("OK"));
    EXPECT_EQ(SlotOf(rows[0], 17), QString());
    EXPECT_EQ(SlotOf(rows[1], 16), QStringLiteral("OUT"));
    EXPECT_EQ(SlotOf(rows[1], 17), QStringLiteral("切土開始位置"));
    EXPECT_EQ(SlotOf(rows[1], 15), Fixed(2, 33));
    // The step has a factor but m_bCalc is 0, so the verdict is a dash. Its remark is still given,
    // because that depends on the elevation alone.
    EXPECT_EQ(SlotOf(rows[2], 16), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(rows[2], 17), QStringLiteral("切土終了位置"));
    EXPECT_EQ(rows[3]->SlotText(13), CString(u"    -"));
    EXPECT_EQ(rows[3]->SlotText(14), CString(u"      -"));
    EXPECT_EQ(SlotOf(rows[3], 17), QString());

    // Filling: without the case before construction the working case's slip
    // surface and water level; with one, those of the cases the flags choose.
    m_works->SetMode(11);
    arn::CProjectLineData& fill = m_works->GetProject(1);
    fill.m_y1 = 8;
    fill.m_y2 = 8; // a step at both range elevations gets the first remark
    fill.GetBase().m_work = *m_case;
    AddProjectSteps(fill.GetBase(), 1);
    fill.GetBase().m_steps[0].m_checkY = 8;
    pages = Lay(13);
    EXPECT_EQ(SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("盛土施工時の安定度照査"));
    conditions = FindBlock(pages, "KeikakuKiridoJouken.gfm:13");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 92), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(conditions, 97), QStringLiteral("すべり1"));
    EXPECT_EQ(SlotOf(conditions, 94), QStringLiteral("水位"));
    rows = rowsOf(pages);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(SlotOf(rows[0], 17), QStringLiteral("盛土終了位置"));
    EXPECT_EQ(SlotOf(rows[0], 15), Fixed(0, 33));
    EXPECT_EQ(SlotOf(FindBlock(pages, "KeikakuKiridoKekka.gfm:3"), 3), QStringLiteral("盛土量"));
    // The case before construction starts as a copy and then gets the second slip surface and,
    // with -1, no water level. It now differs from the working case in both, so the names show
    // which case was read.
    auto before = std::make_unique<arn::CCase>(*m_case);
    before->SetActive(arn::kSlideFace, 1);
    before->SetActive(arn::kWaterLevel, -1);
    // The plan owns the earlier case, so the local pointer is empty from here on. The flags set
    // next choose the source for slip surface and water level: 0 the case before, 1 the working
    // case.
    fill.GetBase().m_before = std::move(before);
    fill.m_nSlipFrom = 0;
    fill.m_nWaterFrom = 0;
    conditions = FindBlock(Lay(13), "KeikakuKiridoJouken.gfm:13");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 92), QStringLiteral("地形"));
    EXPECT_EQ(SlotOf(conditions, 97), QStringLiteral("すべり2"));
    EXPECT_EQ(SlotOf(conditions, 94), QStringLiteral("(水位なし)"));
    fill.m_nSlipFrom = 1;
    fill.m_nWaterFrom = 1;
    conditions = FindBlock(Lay(13), "KeikakuKiridoJouken.gfm:13");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(SlotOf(conditions, 97), QStringLiteral("すべり1"));
    EXPECT_EQ(SlotOf(conditions, 94), QStringLiteral("水位"));
    cut.ClearPlan();
    fill.ClearPlan();
}

// Calculates a cut and then a fill on the same slope. The fill starts from the ground the cut
// left, so the two plans undo each other, and both reports are checked against the results stored
// in their steps.
TEST_F(KindReportsTest, ComputedConstructionStagesPrintToPdf)
{
    NewmarkReportSlope(Cl(), *m_case);
    m_case->SetQuake(0);
    // The head is cut down to 8 with a berm from x 28 to 36.
    arn::CShape* planned = Cl().CreateShape(arn::kTerrain, CString(u"計画地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
        planned->Add(x, y);
    m_works->SetMode(10);
    arn::CProjectLineData& cut = m_works->GetProject(0);
    cut.m_pFs = 1.2;
    cut.m_y1 = 10;
    cut.m_y2 = 8;
    arn::CProjectLineBase& base = cut.GetBase();
    base.m_work = *m_case;
    // The planned ground was just created and is the last terrain, so its index is the size less
    // one. The case before construction stays on the original ground, which is what the cut volume
    // is measured against.
    base.m_work.SetActive(arn::kTerrain, Cl().GetShapeSize(arn::kTerrain) - 1);
    base.m_before = std::make_unique<arn::CCase>(*m_case);
    // Three steps are made but just two get an elevation to check. The loop over the results below
    // tests m_bCalc, so a step that was not calculated is not looked for in the text.
    base.m_steps.resize(3);
    base.m_steps[0].m_checkY = 9;
    base.m_steps[1].m_checkY = 8;
    cut.Keisan(Cl(), false);
    ASSERT_EQ(base.m_steps[1].m_bCalc, 1);
    // The section figure shows the case the plan's flow works on: the flow
    // is opened on it and closed again.
    m_works->SetTargetCase(m_case);
    // The dialog is ended as soon as the script is called, so ShowDlg returns without input. It
    // has served its purpose by then: the flow has taken over the target case. The script is
    // cleared again so that a later dialog is not closed too.
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    m_works->ShowDlg(&m_view, &Cl(), nullptr, nullptr, nullptr, nullptr, nullptr);
    m_script = nullptr;
    // The mode is set again after the dialog has been open, so that the report that follows is
    // surely the one of the cut.
    m_works->SetMode(10);
    const QString all = PrintToPdfText(QStringLiteral("construction-cut.pdf"));
    for (const char16_t* text : {u"切土施工時の安定度照査", u"ケースA", u"切土断面図", u"計画地形", u"斜面", u"円弧",
             u"(水位なし)", u"切土終了位置"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(text))) << all.toStdString();
    for (const arn::CProjectStep& step : base.m_steps)
        if (step.m_bCalc) {
            EXPECT_TRUE(all.contains(Fixed(step.m_Fs, 13))) << all.toStdString();
            EXPECT_TRUE(all.contains(Fixed(step.m_cut, 33))) << all.toStdString();
        }

    // Filling the cut ground back up to the slope.
    m_works->SetMode(11);
    arn::CProjectLineData& fill = m_works->GetProject(1);
    fill.m_pFs = 1.2;
    fill.m_y1 = 10;
    fill.m_y2 = 8;
    arn::CProjectLineBase& filled = fill.GetBase();
    filled.m_work = *m_case;
    // The ground before the fill is the working case of the cut, which has the planned ground. The
    // working case of the fill is the original slope, so the volume is that of filling the cut up
    // again.
    filled.m_before = std::make_unique<arn::CCase>(base.m_work);
    filled.m_steps.resize(2);
    filled.m_steps[0].m_checkY = 9;
    filled.m_steps[1].m_checkY = 10;
    fill.Keisan(Cl(), true);
    ASSERT_EQ(filled.m_steps[1].m_bCalc, 1);
    const QString fillText = PrintToPdfText(QStringLiteral("construction-fill.pdf"));
    for (const char16_t* text : {u"盛土施工時の安定度照査", u"盛土断面図", u"盛土量", u"盛土終了位置"})
        EXPECT_TRUE(fillText.contains(QString::fromUtf16(text))) << fillText.toStdString();
    for (const arn::CProjectStep& step : filled.m_steps) {
        EXPECT_TRUE(fillText.contains(Fixed(step.m_Fs, 13))) << fillText.toStdString();
        EXPECT_TRUE(fillText.contains(Fixed(step.m_fill, 33))) << fillText.toStdString();
    }
    // The plans hold the fixture's case as their target. It is taken back before the plans are
    // cleared, so nothing goes on pointing to it after the test.
    m_works->SetTargetCase(nullptr);
    cut.ClearPlan();
    fill.ClearPlan();
}

namespace {

// Gauges named "観測孔1" on and surveys with a level in every gauge and
// both ends; results when asked.
void FillPerDateData(arn::CPerDateGroundWaterData& data, int gauges, int surveys, bool results)
{
    // Gauge g stands at x = 10(g + 1) with its head at 10 − g, and its level in survey s is 3 +
    // 0.5g + 0.01s. A printed level therefore tells both its column and its row.
    for (int g = 0; g < gauges; ++g) {
        arn::CPerDateGroundWaterGauge& gauge = data.AddGauge();
        gauge.m_name = CString(QStringLiteral("観測孔%1").arg(g + 1));
        gauge.m_headHigh = 10 - g;
        gauge.m_pipeLength = 5;
        gauge.m_x = 10.0 * (g + 1);
    }
    for (int s = 0; s < surveys; ++s) {
        arn::CPerDateGroundWater& survey = data.AddSurvey();
        // The time is plain text. The day is simply the survey's number with at least two digits,
        // so more than 30 surveys give days no calendar has, and the report prints them as they
        // are.
        survey.m_time = CString(QStringLiteral("2024/04/%1 10:00").arg(s + 1, 2, 10, QLatin1Char('0')));
        survey.m_leftX = 0;
        survey.m_leftWL = 2;
        survey.m_rightX = 60;
        survey.m_rightWL = 8;
        for (int g = 0; g < gauges; ++g)
            survey.m_levels.push_back(3 + 0.5 * g + 0.01 * s);
        if (results) {
            survey.m_nStatus = 0;
            // The factors fall and the forces rise with each survey. The first survey has the
            // greatest factor and the last the least, which is what the summary has to find.
            survey.m_Fs = {1.5 - 0.01 * s, 1.2 - 0.01 * s};
            survey.m_Pr = {10.0 * s, 20.0 * s};
        }
    }
}

} // namespace

// Gauges are printed in groups beside each other, and each group repeats all surveys. The first
// group gives two columns to the ends and holds four gauges; a fifth gauge opens a second group
// and eleven need three.
TEST_F(KindReportsTest, ObservationDateGaugeGroupsAndRowsPerPage)
{
    m_works->SetMode(14);
    struct Row
    {
        int gauges, surveys;
        std::vector<int> rows; // survey rows per page of the gauge table
        int groups;
    };
    for (const Row& r : {Row {0, 3, {}, 0}, Row {4, 27, {27}, 1}, Row {5, 28, {27, 1, 28}, 2},
             Row {11, 70, {27, 42, 1, 38, 32, 38, 32}, 3}}) {
        arn::CPerDateGroundWaterData& data = m_works->GetPerDate(0);
        // A fresh object takes the place of the old one, so gauges, surveys and settings of the
        // round before are gone. The case copy is set after that, since the assignment clears it
        // as well.
        data = arn::CPerDateGroundWaterData();
        data.m_case = *m_case;
        FillPerDateData(data, r.gauges, r.surveys, false);
        const auto pages = Lay(16);
        std::vector<int> rows = RowsPerPage(pages, "PerDateWater.gfm:8");
        // Pages without gauge rows are dropped, so the list shows the table alone. For eleven
        // gauges and 70 surveys the first group breaks as 27 + 42 + 1 and the other two as 38 + 32
        // each.
        std::erase(rows, 0);
        EXPECT_EQ(rows, r.rows) << r.gauges << " " << r.surveys;
        EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:0"), 1);
        EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:10"), r.groups) << r.gauges;
        EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:1"), int(r.rows.size())) << r.gauges;
        EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:9"), int(r.rows.size())) << r.gauges;
        // Without results neither the summary nor the result table.
        EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:11"), 0);
    }
}

// Follows single values through the report: the gauge columns in both groups, the summary of the
// least and greatest factor, and the result table for one state and for two.
TEST_F(KindReportsTest, ObservationDateColumnsSummaryAndResultPages)
{
    m_works->SetMode(14);
    // Index 1 is the data with results and index 0 the input, which the calculation test below
    // reads and writes in this way. Filling index 1 by hand stands for a finished calculation.
    arn::CPerDateGroundWaterData& data = m_works->GetPerDate(1);
    data.m_case = *m_case;
    data.m_case.m_nQuake = 0;
    FillPerDateData(data, 5, 61, true);
    data.GetGaugePointer(0)->m_name = CString(u"観測孔ABCDEFGHIJ続き");
    auto pages = Lay(16);
    EXPECT_EQ(SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("観測日時別地下水位安定計算"));
    // The first group: both ends, then the gauges with their split names.
    const CPlacedBlock* header = FindBlock(pages, "PerDateWater.gfm:1");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(SlotOf(header, 2), QStringLiteral("左端水位"));
    EXPECT_EQ(SlotOf(header, 7), QStringLiteral("(m)"));
    EXPECT_EQ(SlotOf(header, 8), QStringLiteral("観測孔ABCDEFG"));
    // The long name is split over the two lines of its column and no character is lost at the
    // break. Short names such as the second gauge's stay whole in the first line.
    EXPECT_EQ(SlotOf(header, 9), QStringLiteral("HIJ続き"));
    EXPECT_EQ(SlotOf(header, 11), QStringLiteral("観測孔2"));
    EXPECT_EQ(SlotOf(header, 17), QStringLiteral("観測孔4"));
    const CPlacedBlock* constants = FindBlock(pages, "PerDateWater.gfm:10");
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(SlotOf(constants, 28), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(constants, 33), Fixed(60, 33));
    EXPECT_EQ(SlotOf(constants, 34), Fixed(10, 33));
    EXPECT_EQ(SlotOf(constants, 36), Fixed(10, 33));
    const CPlacedBlock* row = FindBlock(pages, "PerDateWater.gfm:8");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SlotOf(row, 20), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(row, 21), QStringLiteral("2024/04/01 10:00"));
    EXPECT_EQ(SlotOf(row, 22), Fixed(2, 33));
    // The ends come before the gauges: 22 is the left end, and the second gauge's level in slot 25
    // is 3 + 0.5 × 1 = 3.5, written as an elevation.
    EXPECT_EQ(SlotOf(row, 25), Fixed(3.5, 34));
    // The fifth gauge alone in the second group, on a page of its own.
    std::vector<const CPlacedBlock*> headers;
    // The loop notes the page of the second constants block. The first one met goes into headers,
    // and a later one sets the page. With five gauges there are two groups, so the page found is
    // that of the fifth gauge.
    size_t secondGroupPage = 0;
    for (size_t n = 0; n < pages.size(); ++n)
        for (const auto& b : pages[n])
            if (b.first == "PerDateWater.gfm:10" && !headers.empty())
                secondGroupPage = n;
            else if (b.first == "PerDateWater.gfm:10")
                headers.push_back(b.second);
    ASSERT_GT(secondGroupPage, 0u);
    // On that page the header comes second and the constants third, so they are taken by position.
    // The fifth gauge stands in the first column and its position of 10 × 5 = 50 in the constants.
    EXPECT_EQ(pages[secondGroupPage][1].first, QStringLiteral("PerDateWater.gfm:1"));
    const CPlacedBlock* second = pages[secondGroupPage][1].second;
    EXPECT_EQ(SlotOf(second, 2), QStringLiteral("観測孔5"));
    EXPECT_EQ(SlotOf(second, 5), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(pages[secondGroupPage][2].second, 30), Fixed(50, 33));
    // Normal state only: one summary, the least Fs the last survey, the
    // greatest the first.
    ASSERT_EQ(CountBlocks(pages, "PerDateWater.gfm:11"), 1);
    const CPlacedBlock* summary = FindBlock(pages, "PerDateWater.gfm:11");
    EXPECT_EQ(SlotOf(summary, 53), QStringLiteral("常時安全率 結果概略"));
    EXPECT_EQ(SlotOf(summary, 54), QStringLiteral("61"));
    // The least factor belongs to survey 61: 1.5 − 0.01 × 60 = 0.9, with a force of 10 × 60 = 600.
    // The greatest is that of survey 1, whose number and time stand in slots 55 and 57.
    EXPECT_EQ(SlotOf(summary, 58), Fixed(0.9, 13));
    EXPECT_EQ(SlotOf(summary, 60), Fixed(600, 25));
    EXPECT_EQ(SlotOf(summary, 55), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(summary, 57), QStringLiteral("2024/04/01 10:00"));
    std::vector<int> rows = RowsPerPage(pages, "PerDateWater.gfm:3");
    std::erase(rows, 0);
    // The one-state table holds 25 rows under the summary and then 35 a page, so the 61 surveys
    // come out as 25 + 35 + 1.
    EXPECT_EQ(rows, (std::vector<int> {25, 35, 1}));
    // The seismic state adds its summary and the two-state table.
    data.m_case.m_nQuake = 1;
    pages = Lay(16);
    ASSERT_EQ(CountBlocks(pages, "PerDateWater.gfm:11"), 2);
    EXPECT_EQ(CountBlocks(pages, "PerDateWater.gfm:6"), 61);
    const CPlacedBlock* last = nullptr;
    for (const auto& page : pages)
        for (const auto& b : page)
            if (b.first == "PerDateWater.gfm:11")
                last = b.second;
            else if (b.first == "PerDateWater.gfm:6")
                row = b.second;
    EXPECT_EQ(SlotOf(last, 53), QStringLiteral("地震時安全率 結果概略"));
    // The last summary is the seismic one. Its least factor is 1.2 − 0.6 = 0.6 and the force of
    // the last survey is 20 × 60 = 1200, so neither can be taken for the values of the normal
    // state.
    EXPECT_EQ(SlotOf(last, 58), Fixed(0.6, 13));
    EXPECT_EQ(SlotOf(row, 47), QStringLiteral("61"));
    EXPECT_EQ(SlotOf(row, 52), Fixed(1200, 25));
}

// The input goes into index 0, and KeisanPerDate leaves the calculated data in index 1, which is
// what the report and the checks read. Both surveys must have a valid factor before it is looked
// for in the text.
TEST_F(KindReportsTest, AComputedObservationDatePrintsToPdf)
{
    NewmarkReportSlope(Cl(), *m_case);
    m_case->SetQuake(0);
    arn::CPerDateGroundWaterData& input = m_works->GetPerDate(0);
    for (double x : {25.0, 35.0}) {
        arn::CPerDateGroundWaterGauge& g = input.AddGauge();
        g.m_name = CString(x < 30 ? u"孔A" : u"孔B");
        g.m_x = x;
        g.m_headHigh = 10;
        g.m_pipeLength = 8;
    }
    for (int s = 0; s < 2; ++s) {
        arn::CPerDateGroundWater& survey = input.AddSurvey();
        survey.m_time = CString(s ? u"2024/05/02" : u"2024/05/01");
        survey.m_leftX = 0;
        survey.m_leftWL = -1;
        survey.m_rightX = 60;
        survey.m_rightWL = 6 + s;
        survey.m_levels = {2.0 + s, 4.0 + s};
    }
    m_works->KeisanPerDate(Cl(), *m_case);
    arn::CPerDateGroundWaterData& calculated = m_works->GetPerDate(1);
    ASSERT_TRUE(calculated.IsExistCalcResult());
    m_works->SetMode(14);
    const QString all = PrintToPdfText(QStringLiteral("observation-date.pdf"));
    for (const char16_t* text :
        {u"観測日時別地下水位安定計算", u"ケースA", u"左端水位", u"孔A", u"孔B", u"2024/05/02", u"常時安全率 結果概略"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(text))) << all.toStdString();
    for (int s = 0; s < calculated.GetSurveyCount(); ++s) {
        const arn::CPerDateGroundWater& survey = *calculated.GetSurveyDataPointer(s);
        ASSERT_TRUE(arn::isvalids(survey.m_Fs[0])) << s;
        EXPECT_TRUE(all.contains(Fixed(survey.m_Fs[0], 13))) << s << all.toStdString();
        EXPECT_TRUE(all.contains(Fixed(survey.m_Pr[0], 25))) << s << all.toStdString();
    }
}

namespace {

// The ponding plan of the countermeasure data printing its summary alone,
// on a copy of the case in the normal state only.
arn::CTansuiData& PondingSummaryOnly(arn::CTaisakukou* works, const arn::CCase& c)
{
    // The print items are all cleared first and then item 4, the summary, is set, so the pages
    // hold nothing else. SetQuake works on the plan's own copy and leaves the given case as it is.
    // The data stays with the works.
    works->SetMode(5);
    arn::CTansuiData& data = works->GetTansui();
    data.m_print.fill(0);
    data.m_print[4] = 1;
    data.m_case = c;
    data.m_case.SetQuake(0);
    return data;
}

// Rising and falling steps of a ponding plan, rows of the given counts.
void FillPondingSteps(arn::CTansuiData& data, int up, int down)
{
    // The index runs on from the rising into the falling list. Three rising and two falling steps
    // get the levels 2.0, 2.1, 2.2 and then 2.3, 2.4. The factor falls with the index, so the last
    // step is the critical one.
    data.ClearResult();
    for (int k = 0; k < up + down; ++k) {
        arn::CTansui* step = (k < up ? data.GetArrayUp() : data.GetArrayDown()).AddNew();
        step->m_WL = 2 + 0.1 * k;
        step->m_RD = {1.5 - 0.01 * k, 1.1 - 0.01 * k};
        step->m_Pr = {10.0 + k, 20.0 + k};
    }
}

} // namespace

// The levels and pitches are filled alike in every row, so a dash or an empty cell in the table
// comes from the row's place and not from a missing value.
TEST_F(KindReportsTest, PondingSummaryConditionsWaterTableAndMethodSlots)
{
    arn::CTansuiData& data = PondingSummaryOnly(m_works, *m_case);
    data.GetTansuiBase().m_Gyakusan = 1.05;
    data.GetTansuiBase().m_Hosei = 0.25;
    for (int r = 0; r < arn::CTansuiData::kRows; ++r) {
        // Five levels from 10 down to 2 in steps of 2, the highest first. The selection for rising
        // is set in the middle row alone, so its mark must show there and nowhere else in the rows
        // checked.
        data.m_rows[size_t(r)].WL = 10.0 - 2 * r;
        data.m_rows[size_t(r)].upP = data.m_rows[size_t(r)].downP = 0.5;
        data.m_rows[size_t(r)].downRest = 40;
        data.m_rows[size_t(r)].restClear = 1;
        data.m_rows[size_t(r)].upSel = r == 2;
    }
    FillPondingSteps(data, 1, 1);
    struct Case
    {
        int mode;
        QString title, slot22, slot23, slot4, slot5;
    };
    for (const Case& c : {Case {0, "湛水計算(基準水面法)", "基準水面法", "", Fixed(1.05, 13), Fixed(0.25, 34)},
             Case {3, "湛水計算(フィルダム法)", "", "フィルダム法", "-", "-"},
             // Outside the modes neither method holds: the title reads as the
             // fill-dam method and slots 4 and 5 stay empty.
             Case {7, "湛水計算(フィルダム法)", "", "フィルダム法", "", ""}}) {
        data.m_nMode = c.mode;
        const auto pages = Lay(7);
        const auto titles = AllOf(pages, "CaseMemoT.gfm:1");
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(SlotOf(titles[0].second, 1), c.title) << c.mode;
        const CPlacedBlock* cond = FindBlock(pages, "AutoTansui.gfm:0");
        ASSERT_NE(cond, nullptr);
        // One heading a value: the normal state takes no seismic
        // coefficient, so its block shows none, as the Word block does.
        QStringList heads;
        // A cell with a slot of 0 or more is a value, any other is a fixed heading. Collecting
        // both in order shows that the block has three headings for three values and no place for
        // a seismic coefficient.
        std::vector<int> values;
        for (const CFormItem& item : cond->Block().items)
            for (const CFormCell& cell : item.cells)
                if (cell.content.slot >= 0)
                    values.push_back(cell.content.slot);
                else
                    heads << cell.content.text.ToQString();
        EXPECT_EQ(heads, (QStringList {"計画安全率(常時)", "逆算安全率", "補正値"}));
        EXPECT_EQ(values, (std::vector<int> {0, 4, 5}));
        EXPECT_EQ(SlotOf(cond, 4), c.slot4) << c.mode;
        EXPECT_EQ(SlotOf(cond, 5), c.slot5) << c.mode;
        const CPlacedBlock* head = FindBlock(pages, "AutoTansui.gfm:2");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(SlotOf(head, 22), c.slot22) << c.mode;
        EXPECT_EQ(SlotOf(head, 23), c.slot23) << c.mode;
        EXPECT_EQ(FindBlock(pages, "AutoTansui.gfm:1"), nullptr);
    }
    const auto pages = Lay(7);
    const auto rows = AllOf(pages, "AutoTansui.gfm:3");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(SlotOf(rows[0].second, 6), QStringLiteral("最高水位"));
    // The highest level cannot be risen from, so its rising pitch and its clearing are dashes
    // though 0.5 and 1 were given. The lowest level has dashes for the falling pitch and the
    // residual rate in the same way.
    EXPECT_EQ(SlotOf(rows[0].second, 9), QStringLiteral("－"));
    EXPECT_EQ(SlotOf(rows[0].second, 13), QStringLiteral("－"));
    EXPECT_EQ(SlotOf(rows[0].second, 11), Fixed(0.5, 34));
    EXPECT_EQ(SlotOf(rows[0].second, 12), QStringLiteral("40.000"));
    EXPECT_EQ(SlotOf(rows[2].second, 8), QStringLiteral("選択"));
    EXPECT_EQ(SlotOf(rows[1].second, 8), QString());
    EXPECT_EQ(SlotOf(rows[1].second, 13), QStringLiteral("選択"));
    EXPECT_EQ(SlotOf(rows[4].second, 6), QStringLiteral("最低水位"));
    EXPECT_EQ(SlotOf(rows[4].second, 7), Fixed(2, 34));
    EXPECT_EQ(SlotOf(rows[4].second, 11), QStringLiteral("－"));
    EXPECT_EQ(SlotOf(rows[4].second, 12), QStringLiteral("－"));
    EXPECT_EQ(SlotOf(rows[4].second, 9), Fixed(0.5, 34));
    // Under the table the rule the falling levels were computed by, in the
    // words the conditions dialog gives it.
    const CPlacedBlock* tail = FindBlock(pages, "AutoTansui.gfm:4");
    ASSERT_NE(tail, nullptr);
    CString note;
    for (const CFormItem& item : tail->Block().items)
        note += item.content.text;
    EXPECT_EQ(note, CString(arn::kTansuiResidualNote));
    // Results on a page of their own, the graphs on the next, the section
    // on the last.
    const auto head = AllOf(pages, "AutoTansui.gfm:5");
    // Two result tables, rising and falling, start on page 2 together, as one step each leaves
    // enough room. The graphs follow on page 3 and the section on page 4.
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(head[0].first, 2);
    EXPECT_EQ(SlotOf(head[0].second, 21), QStringLiteral("上昇時"));
    EXPECT_EQ(SlotOf(head[1].second, 21), QStringLiteral("下降時"));
    ASSERT_EQ(AllOf(pages, "AutoTansui.gfm:11").size(), 1u);
    EXPECT_EQ(AllOf(pages, "AutoTansui.gfm:11")[0].first, 3);
    ASSERT_EQ(AllOf(pages, "Picture.gfm:14").size(), 1u);
    EXPECT_EQ(AllOf(pages, "Picture.gfm:14")[0].first, 4);
    // A seismic case: the blocks of both states.
    data.m_case.SetQuake(2);
    const auto seismic = Lay(7);
    EXPECT_NE(FindBlock(seismic, "AutoTansui.gfm:1"), nullptr);
    EXPECT_EQ(FindBlock(seismic, "AutoTansui.gfm:0"), nullptr);
    EXPECT_EQ(AllOf(seismic, "AutoTansui.gfm:9").size(), 2u);
    EXPECT_TRUE(AllOf(seismic, "AutoTansui.gfm:6").empty());
    data.ClearResult();
}

// Three counts around the two limits. 50 rising steps need a second page. 18 rising steps leave
// the falling table on the same page, and with 19 the counter is past the limit and the table
// moves on.
TEST_F(KindReportsTest, PondingResultTablesBreakAfter40LinesAndBeforeALateFallingTable)
{
    arn::CTansuiData& data = PondingSummaryOnly(m_works, *m_case);
    // The results page opens with the heading (1 line) and the head (5):
    // rows are laid while the counter stays at 40 or below, so 35 fit on
    // it and 36 on a later page (head after the case-name line). The
    // falling table moves on when the counter passes 25 after the spacing.
    struct Case
    {
        int up, down;
        std::vector<int> rows; // row blocks per page
        std::vector<int> headPages;
    };
    for (const Case& c : {Case {50, 0, {0, 35, 14, 0, 0}, {2, 3}}, Case {18, 2, {0, 20, 0, 0}, {2, 2}},
             Case {19, 2, {0, 19, 2, 0, 0}, {2, 3}}}) {
        // For 50 rising steps the last position is set to null right after this, so 49 rows are
        // laid: 35 on the first page of the table and 14 on the next.
        FillPondingSteps(data, c.up, c.down);
        // A missing row lays nothing.
        if (c.up == 50)
            data.GetArrayUp().SetAt(49, nullptr);
        const auto pages = Lay(7);
        EXPECT_EQ(RowsPerPage(pages, "AutoTansui.gfm:6"), c.rows) << c.up << " " << c.down;
        std::vector<int> headPages;
        for (const auto& [page, block] : AllOf(pages, "AutoTansui.gfm:5"))
            headPages.push_back(page);
        EXPECT_EQ(headPages, c.headPages) << c.up << " " << c.down;
        EXPECT_EQ(AllOf(pages, "AutoTansui.gfm:7").size(), c.headPages.size());
    }
    // Numbers run on across a page break.
    const auto pages = Lay(7);
    const auto rows = AllOf(pages, "AutoTansui.gfm:6");
    // The last case of the loop is still in the plan: 19 rising and 2 falling steps. Index 19 is
    // the first falling step, numbered 1 again, and index 20 is the step with k = 20, whose factor
    // is 1.5 − 0.20 = 1.3.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(SlotOf(rows[19].second, 18), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(rows[20].second, 18), QStringLiteral("2"));
    EXPECT_EQ(SlotOf(rows[20].second, 15), Fixed(1.5 - 0.2, 13));
    data.ClearResult();
}

// Two switches decide which form the water table comes from. The residual line wins over the
// strata: with both on, the table is that of the residual line, while the soil rows are still laid
// from the strata form.
TEST_F(KindReportsTest, PondingStrataAndResidualLinesChooseTheirFormsAndRates)
{
    arn::CTansuiData& data = PondingSummaryOnly(m_works, *m_case);
    data.m_nMode = 0;
    FillPondingSteps(data, 1, 0);
    // Two strata at least are needed, one with a rate and one without. New ones are added just
    // when the site has fewer, and the number the site really has is used in the checks.
    while (Cl().GetStratumPropSize() < 2)
        Cl().AddNewStratumProp();
    Cl().GetStratumProp(0)->m_name = CString(u"砂");
    Cl().GetStratumProp(0)->m_downRate = 0.25;
    Cl().GetStratumProp(1)->m_downRate = -9e32;
    struct Case
    {
        int strata, zan;
        const char* waterForm;
    };
    for (const Case& c : {Case {0, 0, "AutoTansui.gfm"}, Case {1, 0, "AutoTansuiTiso.gfm"},
             Case {0, 1, "AutoTansuiNewWater.gfm"}, Case {1, 1, "AutoTansuiNewWater.gfm"}}) {
        data.GetTansuiBase().m_nStrata = c.strata;
        data.m_nZanLine = c.zan;
        const auto pages = Lay(7);
        const QString form = QString::fromLatin1(c.waterForm);
        EXPECT_EQ(AllOf(pages, form + ":2").size(), 1u) << c.strata << c.zan;
        EXPECT_EQ(AllOf(pages, form + ":3").size(), 5u) << c.strata << c.zan;
        const auto soils = AllOf(pages, "AutoTansuiTiso.gfm:6");
        EXPECT_EQ(int(soils.size()), c.strata ? Cl().GetStratumPropSize() : 0) << c.strata << c.zan;
        if (c.strata) {
            EXPECT_EQ(SlotOf(soils[0].second, 98), QStringLiteral("砂"));
            EXPECT_EQ(SlotOf(soils[0].second, 99), QStringLiteral("0.250"));
            // The second stratum's rate is blank, so its row is laid with an empty cell. Leaving
            // out the row would make the strata and the rows disagree in number.
            EXPECT_EQ(SlotOf(soils[1].second, 99), QString());
        }
        // The rates block, even without a residual line point.
        EXPECT_EQ(AllOf(pages, "AutoTansuiTiso.gfm:12").size(), size_t(c.zan)) << c.strata << c.zan;
        // The plan has no residual line yet, so no header of a line's points is laid, though the
        // rates block is there as soon as the switch is on.
        EXPECT_TRUE(AllOf(pages, "AutoTansuiTiso.gfm:9").empty());
    }
    // The rates in per cent up to 1, a dash above; the first line's points.
    data.m_rateByZanline_MaxB = 1.0;
    data.m_rateByZanline_MaxMin = 1.01;
    arn::CShape* line = data.CreateZanLine(0, CString(u"残留1"));
    for (auto [x, y] : {std::pair {0.0, 5.0}, {10.0, 4.5}, {20.0, 4.0}})
        line->Add(x, y);
    const auto pages = Lay(7);
    const CPlacedBlock* rates = FindBlock(pages, "AutoTansuiTiso.gfm:12");
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(SlotOf(rates, 105), Fixed(100, 40) + " %");
    EXPECT_EQ(SlotOf(rates, 106), QStringLiteral("-"));
    const CPlacedBlock* head = FindBlock(pages, "AutoTansuiTiso.gfm:9");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 96), QStringLiteral("残留1"));
    const auto points = AllOf(pages, "AutoTansuiTiso.gfm:10");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(SlotOf(points[2].second, 97), QStringLiteral("3"));
    EXPECT_EQ(SlotOf(points[2].second, 98), Fixed(20, 33));
    EXPECT_EQ(SlotOf(points[2].second, 99), Fixed(4, 34));
    EXPECT_EQ(AllOf(pages, "AutoTansuiTiso.gfm:11").size(), 1u);
    // The switches are put back to 0 and the results cleared, so the plan does not go into a later
    // report with the settings of this test.
    data.m_nZanLine = 0;
    data.GetTansuiBase().m_nStrata = 0;
    data.ClearResult();
}

// This report belongs to the document's arc data and has a class of its own, so the test drives it
// directly and not through the manager. The same blocks are expected, with other rules for where
// the results begin.
TEST_F(KindReportsTest, PondingOverArcsPutsTheResultsOnANewPageWhenTheTablesTookTooMuch)
{
    arn::CTansuiArc& arcs = *m_doc->GetTansuiArc();
    arn::CTansuiData& data = arcs.GetTansuiData();
    data.m_case = *m_case;
    data.m_nMode = 1;
    data.GetTansuiBase().m_nStrata = 1;
    while (Cl().GetStratumPropSize() < 5)
        Cl().AddNewStratumProp();
    // The number of strata has to be exactly five for the line count below, so surplus ones are
    // removed from the end after missing ones were added.
    while (Cl().GetStratumPropSize() > 5)
        Cl().RemoveStratumProp(Cl().GetStratumPropSize() - 1);
    // Makes a new layout each time and runs the report by hand: view and case first, then the
    // space and the start of the job, the case name, the arc data and at last Print. Layout errors
    // are checked before the pages are read.
    auto lay = [&] {
        auto layout = std::make_unique<CInsAll3>();
        EXPECT_TRUE(layout->BeginPrinting());
        m_view.m_pReportLayout = layout.get();
        CPrnAutoTansuiEnko report;
        report.SetView(&m_view);
        report.SetCase(&data.m_case);
        layout->SetSpace(1200, 0);
        layout->SetStart(&m_doc->GetPrnValues(), report.GetPrnFilePath(CString()));
        report.PrintCaseName(false, 0);
        report.SetTansuiArc(&arcs);
        report.Print();
        layout->SetEnd();
        EXPECT_TRUE(layout->GetLayoutErrors().empty());
        std::vector<std::vector<std::pair<QString, const CPlacedBlock*>>> pages;
        for (int n = 1; n <= layout->GetPageCount(); ++n) {
            auto& page = pages.emplace_back();
            for (const CPlacedBlock& b : layout->GetPage(n)->m_blocks)
                page.emplace_back(b.form->name.ToQString() + ":" + b.Block().name.ToQString(), &b);
        }
        m_view.m_pReportLayout = nullptr;
        // The block pointers in the page list point into this layout. Moving it to the fixture
        // keeps them valid after the lambda returns. The layout held before is let go, so pointers
        // from an earlier call must not be used any more.
        m_layout = std::move(layout);
        return pages;
    };
    // Five soil conditions take 8 lines: 9 result steps do not fit in the
    // 16 − 8 left, 8 do.
    for (auto [up, page] : {std::pair {9, 2}, {8, 1}}) {
        FillPondingSteps(data, up, 0);
        // The number of steps comes back as the result count. It is asserted so that the page
        // found below can be put down to 9 or 8 steps and not to a list that was filled
        // differently.
        ASSERT_EQ(arcs.IsResult(), up);
        const auto pages = lay();
        const auto heads = AllOf(pages, "AutoTansui.gfm:5");
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].first, page) << up;
    }
    auto pages = lay();
    EXPECT_EQ(SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("湛水計算(フィルダム法)"));
    const CPlacedBlock* cond = FindBlock(pages, "AutoTansui.gfm:0");
    ASSERT_NE(cond, nullptr);
    // With the fill-dam method there is no back-calculated factor and no correction, so both cells
    // are dashes. The normal-state block is used because the plan's case has no seismic state.
    EXPECT_EQ(SlotOf(cond, 4), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(cond, 5), QStringLiteral("-"));
    // The water levels' method line names the method computed.
    const CPlacedBlock* method = FindBlock(pages, "AutoTansuiTiso.gfm:2");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(SlotOf(method, 23), QStringLiteral("フィルダム法"));
    EXPECT_EQ(SlotOf(method, 22), QString());
    // Two residual lines of 3 and 5 points side by side.
    data.m_nZanLine = 1;
    data.GetTansuiBase().m_nStrata = 0;
    data.m_nMode = 0;
    data.GetTansuiBase().m_Gyakusan = 1.2;
    arn::CShape* first = data.CreateZanLine(0, CString(u"L1"));
    arn::CShape* second = data.CreateZanLine(1, CString(u"L2"));
    for (int i = 0; i < 5; ++i) {
        if (i < 3)
            first->Add(i, 5 - 0.5 * i);
        second->Add(10 + i, 4 - 0.25 * i);
    }
    pages = lay();
    cond = FindBlock(pages, "AutoTansui.gfm:0");
    EXPECT_EQ(SlotOf(cond, 4), Fixed(1.2, 14));
    // In the report over arcs the correction is worked out for each arc, so a fixed text stands
    // where the summary of a single case prints a number. The factor of 1.2 is still given.
    EXPECT_EQ(SlotOf(cond, 5), QStringLiteral("個々に計算"));
    method = FindBlock(pages, "AutoTansuiNewWater.gfm:2");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(SlotOf(method, 22), QStringLiteral("基準水面法"));
    EXPECT_EQ(SlotOf(method, 23), QString());
    const CPlacedBlock* head = FindBlock(pages, "AutoTansuiTiso.gfm:13");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SlotOf(head, 96), QStringLiteral("L1"));
    EXPECT_EQ(SlotOf(head, 101), QStringLiteral("L2"));
    const auto rows = AllOf(pages, "AutoTansuiTiso.gfm:14");
    // As many rows as the longer line has points. From the fourth row on the short line's cells
    // are empty, but the row number goes on, as it counts for both lines.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(SlotOf(rows[2].second, 98), Fixed(2, 33));
    EXPECT_EQ(SlotOf(rows[3].second, 97), QStringLiteral("4"));
    EXPECT_EQ(SlotOf(rows[3].second, 98), QString());
    EXPECT_EQ(SlotOf(rows[3].second, 99), QString());
    EXPECT_EQ(SlotOf(rows[4].second, 103), Fixed(14, 33));
    EXPECT_EQ(SlotOf(rows[4].second, 104), Fixed(3, 34));
    data.m_nZanLine = 0;
    // The section's caption names the level it shows: the critical one (the
    // least Fs, the last of 2.0, 2.1, 2.2 rising, 2.3, 2.4 falling), else
    // the one chosen, with the water left in the slope above it.
    FillPondingSteps(data, 3, 2);
    const auto caption = [&] { return SlotOf(FindBlock(lay(), "AutoTansui.gfm:12"), 107); };
    // The critical level is the one with the least factor. The factors fall by 0.01 with each
    // step, so it is the fifth step, the second falling one, at 2 + 0.1 × 4 = 2.4.
    EXPECT_EQ(caption(), QStringLiteral("（下降時  湛水標高 WL = %1 m）").arg(Fixed(2.4, 34)));
    data.GetArrayDown().GetAt(0)->m_zanWL = 3;
    // Chooses the first falling step, whose level is 2.3. It was given a residual water level of 3
    // above it, so the caption names both. The next choice, the third rising step, has none and
    // names just 2.2.
    arcs.SetDrawWaterLevel(0, -1, 1);
    EXPECT_EQ(
        caption(), QStringLiteral("（下降時  湛水標高 WL = %1 m、残留水位 %2 m）").arg(Fixed(2.3, 34), Fixed(3, 34)));
    arcs.SetDrawWaterLevel(2, -1, 0);
    EXPECT_EQ(caption(), QStringLiteral("（上昇時  湛水標高 WL = %1 m）").arg(Fixed(2.2, 34)));
    data.ClearResult();
    // Without results there is neither a critical nor a chosen level, so the caption must be empty
    // and not show a level from before.
    EXPECT_EQ(caption(), QString());
}

// Calculates the plan and compares both phases with the text. The case is copied into the plan
// after the calculation, as the report takes its conditions from the plan's own copy.
TEST_F(KindReportsTest, AComputedPondingPrintsItsTablesToPdf)
{
    m_works->SetMode(5);
    arn::CTansuiData& data = m_works->GetTansui();
    data.m_print.fill(0);
    data.m_print[4] = 1;
    MakeComputableSlope(Cl());
    m_case->SetQuake(0);
    data.m_nMode = 3;
    // Only the highest and the lowest row get levels, 8 and 2. The pitch for falling is given at
    // the top and the one for rising at the bottom, since these are the rows where each movement
    // starts.
    data.m_rows[0].WL = 8;
    data.m_rows[4].WL = 2;
    data.m_rows[0].downP = 3;
    data.m_rows[4].upP = 3;
    data.Keisan(Cl(), *m_case);
    data.m_case = *m_case;
    ASSERT_GT(data.GetArrayUpNum(), 0);
    ASSERT_GT(data.GetArrayDownNum(), 0);
    const QString all = PrintToPdfText(QStringLiteral("ponding.pdf"));
    EXPECT_TRUE(all.contains(QStringLiteral("湛水計算(フィルダム法)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("上昇時"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("下降時"))) << all.toStdString();
    for (const arn::CTansuiArray* phase : {&data.GetArrayUp(), &data.GetArrayDown()})
        for (int i = 0; i < phase->GetSize(); ++i) {
            const arn::CTansui* t = phase->GetAt(i);
            // Stops at a missing step or one without a positive factor, so the lines that follow
            // can read the step without another null check.
            ASSERT_TRUE(t && t->m_RD[0] > 0) << i;
            EXPECT_TRUE(all.contains(Fixed(t->m_RD[0], 13))) << i << all.toStdString();
            EXPECT_TRUE(all.contains(Fixed(t->m_Pr[0], 25))) << i << all.toStdString();
        }
    data.ClearResult();
}

namespace {

// Three anchors up the slope face of the computable slope, 3 m apart.
void AddFaceAnchors(arn::CAnchorData& data, double pitch)
{
    // Each call adds another area with three anchors. The anchors are made at the end, so a later
    // change to the area needs MakeCalcAnchors again, while a change for one anchor is made on the
    // anchor itself.
    arn::CAnchorHaitiArea* area = FaceArea(data, 3);
    area->m_hanare = 2;
    area->m_tate = 3;
    area->m_theta = 20;
    area->m_Td = 150;
    area->m_pitch = pitch;
    area->m_Lf = 8;
    area->m_La = 4;
    data.MakeCalcAnchors();
}

// Steps of a stage table without a calculation: step 0 and one per anchor.
void FillStageSteps(arn::CAnchorData& data, int n)
{
    // assign replaces whatever steps there were. The factor of step k is 1.0 + 0.01k and its
    // seismic half is blank. Step 0 is the state before any anchor, so three anchors need n = 4.
    data.GetSteps().assign(size_t(n), arn::CAnchorStep());
    for (int k = 0; k < n; ++k) {
        arn::CAnchorStep& s = data.GetSteps()[size_t(k)];
        s.m_nStep = k;
        s.m_bCalc = 1;
        s.m_result.m_nStatus = 0;
        s.m_result.m_AFs = {1.0 + 0.01 * k, -9e32};
        s.m_remark = k == 0 ? CString(u"当初状態") : CString(u"施工Step");
    }
}

// Page orientations of a PDF from pdfinfo: true for a landscape page.
std::vector<bool> PdfLandscape(const QString& path)
{
    // Asks pdfinfo for the sizes of pages 1 to 99 and takes a page as landscape when it is wider
    // than high. If the tool fails, that is recorded and the list stays empty, so the caller's
    // comparison fails as well.
    QByteArray out;
    QString error;
    EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), path}, &out, &error))
        << error.toStdString();
    std::vector<bool> pages;
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        static const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
        const QRegularExpressionMatch m = size.match(line);
        if (m.hasMatch())
            pages.push_back(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
    return pages;
}

} // namespace

// The check by driving order without its design conditions: the anchor
// force's conditions are those the anchors were computed with (the Td and
// La every line gives them), a clearance not given reads "-", and the cut
// face's has no place.
TEST_F(KindReportsTest, DrivingOrderConditionsGiveTheAnchorsTdAndLa)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 0;
    AddFaceAnchors(data, 2);
    FillStageSteps(data, 4);
    // The digits are looked up in the unit filter, so the expected texts follow the setting in
    // force and are not tied to a fixed number of decimals.
    const int laDigits = arn::CUnitFilter::ValidDigit(40), tdDigits = arn::CUnitFilter::ValidDigit(41);
    struct Case
    {
        double la, td, distSlide; // the design conditions (-9e32 not given)
        double wantLa, wantTd;
        const char* wantDist;
    };
    // First no design condition is given and the anchors' own 4 and 150 must appear. Then 5 and
    // 120 are given and must win over the anchors. The clearance goes from a dash to the number
    // 1.5 in the same two rounds.
    for (const Case& k : {Case {-9e32, -9e32, -9e32, 4, 150, "-"}, Case {5, 120, 1.5, 5, 120, nullptr}}) {
        data.m_La = k.la;
        data.m_Td = k.td;
        data.m_distSlide = k.distSlide;
        const auto pages = Lay(14);
        const CPlacedBlock* force = FindBlock(pages, "KeikakuAnchorJouken.gfm:3");
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(SlotOf(force, 7), QString::number(k.wantLa, 'f', laDigits)) << k.la;
        EXPECT_EQ(SlotOf(force, 5), QString::number(k.wantTd, 'f', tdDigits)) << k.td;
        EXPECT_EQ(SlotOf(force, 4), QStringLiteral("-")) << "no coefficient a was given";
        const CPlacedBlock* clearances = FindBlock(pages, "KeikakuAnchorJouken.gfm:7");
        ASSERT_NE(clearances, nullptr);
        EXPECT_EQ(SlotOf(clearances, 9),
            k.wantDist ? QString::fromLatin1(k.wantDist) : QString::number(k.distSlide, 'f', laDigits));
        EXPECT_EQ(SlotOf(clearances, 11), QStringLiteral("-"));
    }
    // Lines of different forces state none of their own.
    data.m_La = data.m_Td = -9e32;
    data.GetAreas().GetAt(0)->m_Td = 150;
    AddFaceAnchors(data, 2);
    // Two areas now have the forces 150 and 200, so no single Td can be stated and its cell stays
    // empty. La is 4 in both and is still printed, so each value is judged on its own.
    data.GetAreas().GetAt(1)->m_Td = 200;
    const auto pages = Lay(14);
    const CPlacedBlock* force = FindBlock(pages, "KeikakuAnchorJouken.gfm:3");
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(SlotOf(force, 5), QString());
    EXPECT_EQ(SlotOf(force, 7), QString::number(4.0, 'f', laDigits));
    m_works->SetMode(-1);
}

// The plan of anchors and the cut with anchors print the same kind of stage table from different
// blocks. 45 steps give 18 + 22 + 5 rows after the two pages of conditions.
TEST_F(KindReportsTest, AnchorStageTableHolds18RowsThen22AndKeepsExcludedStepsByKind)
{
    for (int mode : {12, 13}) {
        m_works->SetMode(mode);
        arn::CAnchorData& data = mode == 12 ? m_works->GetAnchor() : m_works->GetProjectCutAnc().m_anchor;
        data.m_bStageTables = 1;
        data.m_bDesignSheet = 0;
        FillStageSteps(data, 45);
        const QString row = mode == 12 ? "KeikakuAnchorKekka2.gfm:10" : "KeikakuAnchorKekka2.gfm:14";
        auto pages = Lay(mode + 2);
        // Conditions and section, anchor force and ranges, then the table.
        EXPECT_EQ(RowsPerPage(pages, row), (std::vector<int> {0, 0, 18, 22, 5})) << mode;
        EXPECT_EQ(FindBlock(pages, "KeikakuAnchorJouken2.gfm:1"), nullptr);
        // An excluded first and last step: the plan keeps the first only,
        // the cut both; excluded steps between are left out.
        FillStageSteps(data, 5);
        for (int k : {0, 2, 4})
            data.GetSteps()[size_t(k)].m_bExclude = 1;
        pages = Lay(mode + 2);
        std::vector<QString> steps;
        for (const auto& [page, b] : AllOf(pages, row))
            steps.push_back(SlotOf(b, 21));
        EXPECT_EQ(
            steps, mode == 12 ? (std::vector<QString> {"-", "1", "3"}) : (std::vector<QString> {"-", "1", "3", "4"}))
            << mode;
        data.GetSteps().clear();
    }
}

// Sets single steps to the values where the row changes: the factor equal to the planned one, a
// little below it, and a step that was not calculated at the end of the cut.
TEST_F(KindReportsTest, AnchorStageRowsJudgeAgainstThePlannedFactorAndDashTheCutEnd)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 0;
    data.m_pFs = {1.2, 1.0};
    data.m_nOrder = 1;
    FillStageSteps(data, 4);
    data.GetSteps()[1].m_result.m_AFs[0] = 1.2;
    data.GetSteps()[1].m_head = arn::CDPoint(22.5, 2.5);
    data.GetSteps()[1].m_Lf = 8;
    data.GetSteps()[2].m_result.m_AFs[0] = 1.19;
    // The step is marked as not calculated. Its factor from the helper is still there, but the row
    // must show dashes for the verdict, the step number and the length, and keep its remark.
    data.GetSteps()[3].m_bCalc = 0;
    data.GetSteps()[3].m_remark = CString(u"切土末端");
    const auto pages = Lay(14);
    const auto rows = AllOf(pages, "KeikakuAnchorKekka2.gfm:10");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(SlotOf(rows[0].second, 21), QStringLiteral("-"));
    // The state before the first anchor has no anchor head, so its position is a dash as its
    // number is. Step 1 got a head at (22.5, 2.5) and prints it.
    EXPECT_EQ(SlotOf(rows[0].second, 22), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(rows[1].second, 21), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(rows[1].second, 22), Fixed(22.5, 33));
    EXPECT_EQ(SlotOf(rows[1].second, 24), Fixed(8, 39));
    EXPECT_EQ(SlotOf(rows[1].second, 27), Fixed(1.2, 13));
    EXPECT_EQ(SlotOf(rows[1].second, 28), QStringLiteral("OK"));
    EXPECT_EQ(SlotOf(rows[2].second, 28), QStringLiteral("OUT"));
    EXPECT_EQ(SlotOf(rows[3].second, 28), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(rows[3].second, 21), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(rows[3].second, 25), QStringLiteral("-"));
    EXPECT_EQ(SlotOf(rows[3].second, 30), QStringLiteral("切土末端"));
    EXPECT_EQ(SlotOf(FindBlock(pages, "KeikakuAnchorKekka2.gfm:8"), 89), QStringLiteral("下段から上段へ打設する。"));
    // The plan names its slip surface in slot 92.
    const CPlacedBlock* cond = FindBlock(pages, "KeikakuAnchorJouken.gfm:2");
    ASSERT_NE(cond, nullptr);
    EXPECT_EQ(SlotOf(cond, 92), QStringLiteral("すべり1"));
    EXPECT_EQ(SlotOf(cond, 91), Fixed(1.2, 13));
    data.GetSteps().clear();
}

// Without the case before the cut, most of the conditions are dashes, even the range elevations 8
// and 4 that are already set. Adding that case makes all of them appear.
TEST_F(KindReportsTest, CutWithAnchorsConditionsWithoutAndWithTheCaseBeforeTheCut)
{
    m_works->SetMode(13);
    arn::CProjectCutAncData& plan = m_works->GetProjectCutAnc();
    plan.m_anchor.m_bStageTables = 1;
    plan.m_anchor.m_bDesignSheet = 0;
    plan.m_cut.GetBase().m_work = *m_case;
    plan.m_cut.m_y1 = 8;
    plan.m_cut.m_y2 = 4;
    auto pages = Lay(15);
    const CPlacedBlock* cond = FindBlock(pages, "KeikakuAnchorJouken.gfm:12");
    ASSERT_NE(cond, nullptr);
    for (int slot : {92, 94, 95, 96, 97})
        EXPECT_EQ(SlotOf(cond, slot), QStringLiteral("-")) << slot;
    EXPECT_EQ(SlotOf(cond, 93), QStringLiteral("地形"));
    EXPECT_EQ(SlotOf(FindBlock(pages, "CaseMemoT.gfm:1"), 1), QStringLiteral("切土 + アンカー工施工時の安定度照査"));
    // The plan owns this copy. As it equals the working case, both sources give the same names
    // here. The test shows that the cells are filled, not which case they came from.
    plan.m_cut.GetBase().m_before = std::make_unique<arn::CCase>(*m_case);
    plan.m_cut.m_nSlipFrom = 0;
    plan.m_cut.m_nWaterFrom = 1;
    pages = Lay(15);
    cond = FindBlock(pages, "KeikakuAnchorJouken.gfm:12");
    ASSERT_NE(cond, nullptr);
    EXPECT_EQ(SlotOf(cond, 92), QStringLiteral("地形"));
    EXPECT_EQ(SlotOf(cond, 97), QStringLiteral("すべり1"));
    EXPECT_EQ(SlotOf(cond, 94), QStringLiteral("水位"));
    EXPECT_EQ(SlotOf(cond, 95), Fixed(8, 34));
    EXPECT_EQ(SlotOf(cond, 96), Fixed(4, 34));
    plan.m_cut.GetBase().m_before.reset();
}

// Prints the design sheet without the stage tables, for both kinds of anchor force. The allowable
// force adds two pages to the sheet, so the report has 5 pages in the one case and 3 in the other.
TEST_F(KindReportsTest, AnchorDesignSheetPagesAndTheCheckPageName)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    AddFaceAnchors(data, 2);
    FillStageSteps(data, 4);
    for (int k = 1; k < 4; ++k)
        data.GetSteps()[size_t(k)].m_nInstalled = k;
    data.m_pFs = {1.2, 1.0};
    data.m_nCurrentStep = 3;
    data.GetSteps()[3].m_result.m_AFs[0] = 1.2;
    data.m_bDesignSheet = 1;
    data.m_bStageTables = 0;
    // The tangent belongs to the angle of 25 degrees given beside it. The report prints both in
    // one cell, the tangent with its digits and the angle in brackets.
    data.m_tanPhiAnchor = 0.466308;
    data.m_phiAnchor = 25;
    struct Case
    {
        int forceKind, sign, effect;
        double secondPitch;
        const char* blocks; // of the check page
        int pages;
    };
    for (const Case& c : {Case {1, 0, 2, 2, "0,11,9", 5}, Case {0, 1, 1, 3, "3,11,5", 3}}) {
        data.m_nForceKind = c.forceKind;
        data.m_nSign = c.sign;
        data.m_nEffect = c.effect;
        // The pitch of the second anchor alone is changed, to 2 as the others have or to 3. It is
        // set on the anchor, so the area and the two other anchors keep their pitch.
        data.GetArrayAnchor().GetAt(1)->m_pitch = c.secondPitch;
        const auto pages = Lay(14);
        // Short layout: the sheet (two pages more for the allowable force),
        // the check page and the landscape section; no title line.
        ASSERT_EQ(int(pages.size()), c.pages) << c.blocks;
        EXPECT_TRUE(AllOf(pages, "CaseMemoT.gfm:1").empty());
        EXPECT_TRUE(AllOf(pages, "KeikakuAnchorKekka2.gfm:8").empty());
        // The check page is the last but one, as the section closes the report. The prefix
        // "KeikakuAnchor4.gfm:" has 19 characters, so mid(19) leaves the block number, and the
        // joined list shows the blocks in order.
        QStringList check;
        for (const auto& b : pages[size_t(c.pages - 2)])
            if (b.first.startsWith("KeikakuAnchor4.gfm:"))
                check << b.first.mid(19);
        EXPECT_EQ(check.join(u','), QString::fromLatin1(c.blocks));
        // tanφ is one value on the check page, in its digits, in the
        // design line as in the formula.
        const QString block = QStringLiteral("KeikakuAnchor4.gfm:") + QString::fromLatin1(c.blocks).section(u',', 2);
        const CPlacedBlock* formula = FindBlock(pages, block.toLatin1().constData());
        ASSERT_NE(formula, nullptr);
        EXPECT_EQ(SlotOf(formula, 4).trimmed(), Fixed(0.466308, 11) + QStringLiteral("  ( φ=25.00°)"));
        EXPECT_EQ(SlotOf(formula, 93).trimmed(), Fixed(0.466308, 11));
        EXPECT_EQ(pages.back().back().first, QStringLiteral("KeikakuAnchorJouken2.gfm:1"));
        // Fs equal to the planned factor passes on both pages.
        const CPlacedBlock* force = FindBlock(pages, c.forceKind ? "KeikakuAnchor1.gfm:2" : "KeikakuAnchor1.gfm:4");
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(SlotOf(force, 80), Fixed(1.2, 13) + " ≧");
        EXPECT_EQ(SlotOf(force, 81), Fixed(1.2, 13) + " … OK");
        const CPlacedBlock* judge = FindBlock(pages, "KeikakuAnchor4.gfm:11");
        ASSERT_NE(judge, nullptr);
        EXPECT_EQ(SlotOf(judge, 74), QStringLiteral("≧"));
        EXPECT_EQ(SlotOf(judge, 76), QStringLiteral("OK"));
        EXPECT_EQ(SlotOf(judge, 77), QStringLiteral("いる。"));
    }
    // Effect kind 1: no cosine term; layout 3 the sub form without β.
    data.m_nEffect = 1;
    // Layout 3 takes the formula from the Sub form. The settings of the second case are still in
    // force, so what changes on the page comes from the layout. It is put back to 0 at the end.
    data.m_nLayout = 3;
    const auto pages = Lay(14);
    const CPlacedBlock* formula = FindBlock(pages, "KeikakuAnchor4Sub.gfm:5");
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(SlotOf(formula, 91), QStringLiteral("0.0"));
    EXPECT_EQ(SlotOf(FindBlock(pages, "KeikakuAnchor1.gfm:3"), 8), QStringLiteral("-"));
    data.m_nLayout = 0;
    data.GetSteps().clear();
}

// The face's three anchors with the tendon Tus 1000 kN, Tys 850 kN, U 55
// mm, da 135 mm, τb 0.8 N/mm², τ 0.3 N/mm² on their 4 m anchorage: Tab =
// 55·4·0.8 = 176 kN, Tag = π·135·4·0.3/2.5 = 203.6 kN, so Ta = 176 kN. The
// second anchor driven (the middle one, No. 2 from the toe) counts 200 kN,
// more than it carries. Every factor meets the planned 1.0 and stays OK;
// the anchor forces are judged NG on a line of their own under the stage
// table and on a design sheet of a stage with it, as on a sheet whose own
// anchor is given more than its tendon and body allow, and the anchors are
// named. The check page's sentence says the factor is met but the design
// forces exceed the allowable ones.
TEST_F(KindReportsTest, AnchorStagesAndTheDesignSheetJudgeAnAnchorOverItsAllowableForceApartFromTheFactor)
{
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    AddFaceAnchors(data, 2);
    const arn::CAnchorTendon tendon {1, 0, 0, 1.0, 1000, 850, 55, 135, 0.8, 0.3};
    data.GetAreas().GetAt(0)->m_tendon = tendon;
    // The tendon was set on the area, so the anchors are made again to take it over. The force of
    // 200 is set after that on the second anchor alone; set on the area it would hold for all
    // three.
    data.MakeCalcAnchors();
    data.GetArrayAnchor().GetAt(1)->m_Td = 200;
    FillStageSteps(data, 4);
    for (int k = 1; k < 4; ++k)
        data.GetSteps()[size_t(k)].m_nInstalled = k;
    // The planned factor is 1.0 and the steps start at 1.0, so every factor passes. Any NG on the
    // pages then comes from the anchor forces and not from the stability.
    data.m_pFs = {1.0, 1.0};
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 1;
    data.m_nForceKind = 0;
    data.m_design = tendon;
    data.m_La = 4;
    const QString head = QStringLiteral("※ 設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: ");
    const QString forceNg = QStringLiteral("Td ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。");
    struct Case
    {
        int step; // the design sheet's
        double sheetTd;
        const char* named; // after the head; empty: no note
    };
    // The allowable force is 176. In the first case the sheet's 150 is below it and step 1 does
    // not yet have the second anchor. In the second case 200 is above it. In the third the second
    // anchor is driven.
    for (const Case& c : {Case {1, 150, ""}, Case {1, 200, "設計計算書のアンカー"}, Case {3, 150, "No. 2"}}) {
        const QString what = QString::number(c.step) + QLatin1Char(' ') + QString::number(c.sheetTd);
        data.m_nCurrentStep = c.step;
        data.m_Td = c.sheetTd;
        const auto pages = Lay(14);
        std::vector<QString> verdicts;
        for (const auto& [page, b] : AllOf(pages, "KeikakuAnchorKekka2.gfm:10"))
            verdicts.push_back(SlotOf(b, 28));
        EXPECT_EQ(verdicts, (std::vector<QString> {"OK", "OK", "OK", "OK"})) << what.toStdString();
        std::vector<QString> stageLines;
        for (const auto& [page, b] : AllOf(pages, "KeikakuAnchorKekka2.gfm:16"))
            stageLines.push_back(SlotOf(b, 34));
        // The lines under the stage table are the same in all three cases, as they depend on the
        // anchors and not on the step or force of the design sheet.
        EXPECT_EQ(stageLines, (std::vector<QString> {forceNg, head + QStringLiteral("No. 2")}));
        const bool over = *c.named;
        const QString note = over ? head + QString::fromUtf8(c.named) : QString();
        const CPlacedBlock* force = FindBlock(pages, "KeikakuAnchor1.gfm:4");
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(SlotOf(force, 81), Fixed(1.0, 13) + " … OK") << what.toStdString();
        // The verdict on the factor in slot 81 stays OK, and the force has a verdict and a note in
        // slots 82 and 83. Both are empty when nothing exceeds its allowable force.
        EXPECT_EQ(SlotOf(force, 82), over ? forceNg : QString()) << what.toStdString();
        EXPECT_EQ(SlotOf(force, 83), note) << what.toStdString();
        const CPlacedBlock* judge = FindBlock(pages, "KeikakuAnchor4.gfm:11");
        ASSERT_NE(judge, nullptr);
        EXPECT_EQ(SlotOf(judge, 76), QStringLiteral("OK")) << what.toStdString();
        EXPECT_EQ(SlotOf(judge, 77),
            over ? QStringLiteral("いるが、設計アンカー力が許容アンカー力を超えている。") : QStringLiteral("いる。"))
            << what.toStdString();
        EXPECT_EQ(SlotOf(judge, 78), note) << what.toStdString();
    }
    // On paper each note stands under its verdict: the stage table's, the
    // design force's and the check page's.
    const QString all = PrintToPdfText(QStringLiteral("anchor-stages-allowable.pdf"));
    EXPECT_EQ(all.count(QStringLiteral("を超えるアンカー: No. 2")), 3) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Td ＞ Ta … NG")), 2) << all.toStdString();
    data.GetSteps().clear();
}

// Calculates the stages through the works, then the design values of one step, and checks the text
// and the orientation of every page. Three anchors give four steps, with the state before the
// first one.
TEST_F(KindReportsTest, AComputedAnchorPlanPrintsItsStagesLandscapeToPdf)
{
    MakeComputableSlope(Cl());
    m_case->SetQuake(0);
    m_works->SetMode(12);
    arn::CAnchorData& data = m_works->GetAnchor();
    AddFaceAnchors(data, 2);
    data.m_pFs = {1.2, 1.0};
    data.m_bStageTables = 1;
    data.m_bDesignSheet = 1;
    ASSERT_TRUE(m_works->Keisan(Cl(), *m_case));
    ASSERT_EQ(data.GetSteps().size(), 4u);
    // The sheet describes the second anchor, which crosses the slip.
    data.m_nCurrentStep = 2;
    data.m_Td = 150;
    data.m_La = 4;
    data.CalcDesign();
    const arn::CAnchorStep& sheet = data.GetSteps()[2];
    ASSERT_GT(sheet.m_Po, 0);
    // The path names the file that PrintToPdfText writes on the next line, so the name must be the
    // same in both. The page orientations are read from it afterwards.
    const QString path = m_dir.filePath(QStringLiteral("anchor-stages.pdf"));
    const QString all = PrintToPdfText(QStringLiteral("anchor-stages.pdf"));
    EXPECT_TRUE(all.contains(QStringLiteral("アンカー工施工時の安定度照査"))) << all.toStdString();
    for (const arn::CAnchorStep& s : data.GetSteps()) {
        ASSERT_TRUE(s.GetFs() > 0);
        EXPECT_TRUE(all.contains(Fixed(s.GetFs(), 13))) << all.toStdString();
    }
    EXPECT_TRUE(all.contains(QStringLiteral("安全率の照査"))) << all.toStdString();
    EXPECT_TRUE(all.contains(Fixed(sheet.m_Po, 41))) << all.toStdString();
    EXPECT_TRUE(all.contains(Fixed(sheet.m_result.m_S[0], 28))) << all.toStdString();
    EXPECT_TRUE(all.contains(Fixed(150, 41))) << all.toStdString();
    // Conditions, ranges: portrait; the stage table landscape; the sheet
    // and its check portrait; the section landscape.
    EXPECT_EQ(PdfLandscape(path), (std::vector<bool> {false, false, true, false, false, true}));
    data.GetSteps().clear();
}

namespace {

} // namespace

TEST_F(KindReportsTest, GeotextileAnchorageForceTablesWeighTheSoilAboveEachLayer)
{
    MakeComputableSlope(Cl());
    // The water at 7: the anchorage's soil is submerged from 5 to 7.
    arn::CShape* water = Cl().GetShape(arn::kWaterLevel, 0);
    // The water line of the slope is replaced by a level one at 7 that spans the ground from 0 to
    // 60. It passes over the layer at 5, so the soil above the layer is under water for 2 m.
    water->RemoveAll();
    water->Add(0, 7);
    water->Add(60, 7);
    // A load on the crest the case computes with: the anchorage's σv does
    // not count it while its surcharges are not counted.
    auto& load = *static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"上載")));
    load.m_nKind = arn::CSpOverLoad::kBunpu;
    load.m_x1 = 30, load.m_x2 = 60, load.m_q1 = load.m_q2 = 10;
    // The load is made active in the case by its index, the last one created. The case computes
    // with it, and the table still must not show it, as the plan's own surcharge setting is off.
    m_case->SetActiveKaju({Cl().GetShapeSize(arn::kOverLoad) - 1});
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    arn::CAnchorData& data = MakeAnchoredGeotext(*m_works);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    // The driver is one object for the whole process and keeps the pointers it is given. The
    // report reads the data through it. They are set to null at the end, since the fixture's
    // objects do not outlive the test.
    arn::CAnchorDriver::Get().SetData(&data, m_case, &Cl());
    const auto pages = LaySigmaVOnly();
    const auto heads = AllOf(pages, "SliceDetailGeotext.gfm:9");
    // The normal table, then the seismic one on a page of its own.
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_LT(heads[0].first, heads[1].first);
    const auto titles = AllOf(pages, "CaseMemoT.gfm:1");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(SlotOf(titles[0].second, 1), QStringLiteral("定着部における鉛直力σv 集計表 (常時)"));
    EXPECT_EQ(SlotOf(titles[1].second, 1), QStringLiteral("定着部における鉛直力σv 集計表 (地震時)"));
    // The layer left out: its number only.
    const auto skipped = AllOf(pages, "SliceDetailGeotext.gfm:10");
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(SlotOf(skipped[0].second, 50), QStringLiteral("2"));
    // By hand: the soil from 5 to the ground over the anchorage (a sliver
    // of the slope face at its start), γ 18, less γw over the 2 m below the
    // water; no surcharge counts.
    const double gammaW = arn::CCase::GetGanmaW();
    const double dx = 25 - std::sqrt(99.0), face = 10 - std::sqrt(99.0);
    const double area = 5 * dx - face * face / 2;
    // The soil area over 15.05 m is 5 × 15.05 less the tiny triangle under the face, times 18. The
    // water takes off γw times the 2 m between 5 and 7 over the same length.
    const double wd = 18 * area - gammaW * 2 * dx;
    EXPECT_EQ(SlotOf(heads[0].second, 50), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(heads[0].second, 51), Fixed(wd, 32));
    EXPECT_EQ(SlotOf(heads[0].second, 52), Fixed(dx, 33));
    // Finds the layer by its height, as its place in the list is not known here. The height is a
    // value that was entered and not calculated, so an exact comparison works.
    const arn::CAnchor* layer = nullptr;
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i)
        if (data.GetArrayAnchor().GetAt(i)->m_y == 5)
            layer = data.GetArrayAnchor().GetAt(i);
    ASSERT_NE(layer, nullptr);
    // σv is Wd over D, the one the calculation used.
    EXPECT_NEAR(layer->m_geo[0].Sv, wd / dx, 1e-9);
    EXPECT_EQ(SlotOf(heads[0].second, 53), Fixed(wd / dx, 38));
    // Counts the rows that lie under water, so that the check of the reduced weight is known to
    // have run. No row may be a surcharge row, whatever its place in the table.
    int submerged = 0;
    for (const auto& [page, row] : AllOf(pages, "SliceDetailGeotext.gfm:2")) {
        EXPECT_NE(SlotOf(row, 1), QStringLiteral("(上載荷重)"));
        if (SlotOf(row, 12) != QStringLiteral("水中"))
            continue;
        ++submerged;
        EXPECT_EQ(SlotOf(row, 6), Fixed(18 - gammaW, 16));
    }
    EXPECT_GT(submerged, 0);
    EXPECT_EQ(SlotOf(FindBlock(pages, "SliceDetailGeotext.gfm:3"), 7), Fixed(wd, 32));
    // Without counted surcharges there is no surcharge table.
    EXPECT_TRUE(AllOf(pages, "SliceKaju.gfm:9").empty());
    arn::CAnchorDriver::Get().SetData(nullptr, nullptr, nullptr);
}

TEST_F(KindReportsTest, GeotextileSurchargeTableListsTheLoadOnTheAnchorage)
{
    MakeComputableSlope(Cl());
    m_case->SetQuake(0);
    // A distributed load of 10 from x 35 to 55 on the crest, normal state.
    auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"荷重")));
    load->Add(35, 10);
    load->Add(55, 10);
    load->m_x1 = 35;
    load->m_x2 = 55;
    load->m_q1 = load->m_q2 = 10;
    load->m_bSeismic = 0;
    m_case->SetActiveKaju({Cl().GetShapeSize(arn::kOverLoad) - 1});
    arn::CAnchorData& data = MakeAnchoredGeotext(*m_works);
    // Switches the surcharge on for this plan. It has to be set before the calculation, as the
    // load enters σv there, and the table afterwards repeats what was calculated.
    data.m_bSurcharge = 1;
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    arn::CAnchorDriver::Get().SetData(&data, m_case, &Cl());
    const auto pages = LaySigmaVOnly();
    // The load over x 35 to 45 of the anchorage: 10 × 10 on the slices.
    const CPlacedBlock* head = FindBlock(pages, "SliceDetailGeotext.gfm:9");
    ASSERT_NE(head, nullptr);
    const double dx = 25 - std::sqrt(99.0), face = 10 - std::sqrt(99.0);
    // The anchorage runs from about 29.95 to 45 and the load from 35 to 55, so they share 10 m.
    // With a load of 10 that adds 100 to the weight of the soil.
    EXPECT_EQ(SlotOf(head, 51), Fixed(18 * (5 * dx - face * face / 2) + 100, 32));
    bool surchargeRow = false;
    for (const auto& [page, row] : AllOf(pages, "SliceDetailGeotext.gfm:2"))
        surchargeRow = surchargeRow || SlotOf(row, 1) == QStringLiteral("(上載荷重)");
    EXPECT_TRUE(surchargeRow);
    // The surcharge table of the normal state only, with the layer's total.
    const auto tables = AllOf(pages, "SliceKaju.gfm:9");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(SlotOf(tables[0].second, 50), QStringLiteral("1"));
    EXPECT_EQ(SlotOf(tables[0].second, 51), Fixed(100, 32));
    // Sums up the cells as printed. Each one is rounded, so the sum may miss 100 by a little, and
    // the tolerance of 0.05 allows for that.
    double qv = 0;
    for (const auto& [page, row] : AllOf(pages, "SliceKaju.gfm:11")) {
        EXPECT_EQ(SlotOf(row, 4), Fixed(10, 39));
        qv += SlotOf(row, 8).toDouble();
    }
    EXPECT_NEAR(qv, 100, 0.05);
    // The case view prints both tables.
    const arn::CAnchorPrintFlag kept = SigmaVOnlyFlags();
    const QString all = PrintToPdfText(QStringLiteral("geotext-anchorage.pdf"));
    arn::CAnchorDriver::printFlag = kept;
    EXPECT_TRUE(all.contains(QStringLiteral("定着部における鉛直力σv 集計表 (常時)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("σvに作用する上載荷重 集計表 (常時)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("(上載荷重)"))) << all.toStdString();
    arn::CAnchorDriver::Get().SetData(nullptr, nullptr, nullptr);
    m_case->SetActiveKaju({});
}

namespace {

// The blocks and the named fields the ponding Word report wrote.
std::vector<std::pair<std::string, std::map<CString, CString>>> PondingWordLog(
    CARNwinDoc* doc, CARNwinView& view, arn::CCase* c, const QString& path)
{
    // Writes the Word report with a manager of its own and copies the log before the manager goes
    // away. The manager works on print cases while it writes, so at the end it must hold the given
    // case again.
    CPrnManager manager;
    manager.SetDocView(doc, &view, 7);
    manager.SetCase(c);
    EXPECT_EQ(manager.PrintWord(CString(path)), 1);
    std::vector<std::pair<std::string, std::map<CString, CString>>> out;
    for (const CWordLogEntry& e : manager.GetLastWordLog())
        out.emplace_back(e.block.ToUtf8(), e.fields);
    EXPECT_EQ(manager.GetCase(), c);
    return out;
}

} // namespace

TEST_F(KindReportsTest, PondingWordReportWritesEachPrintCaseThenTheSummary)
{
    MakeComputableSlope(Cl());
    arn::CTansuiData& data = PondingSummaryOnly(m_works, *m_case);
    for (int r = 0; r < arn::CTansuiData::kRows; ++r) {
        data.m_rows[size_t(r)].WL = 10.0 - 2 * r;
        data.m_rows[size_t(r)].upP = data.m_rows[size_t(r)].downP = 0.5;
        data.m_rows[size_t(r)].downRest = 40; // percent, as the dialog takes it
    }
    FillPondingSteps(data, 1, 1);
    // The steps filled by hand have no status yet. The reports of the single print cases are
    // written for steps that were calculated, so both are marked as such.
    data.GetArrayUp().GetAt(0)->m_nStatus = arn::kCalcOk;
    data.GetArrayDown().GetAt(0)->m_nStatus = arn::kCalcOk;
    data.m_print[0] = 1; // the summary of every print case
    // Kept before the report runs and compared at the end. The case is the one the report works
    // with, and its planned factor must come back unchanged.
    const double pfs = m_case->m_PFs[0];
    const auto log = PondingWordLog(m_doc, m_view, m_case, m_dir.filePath(QStringLiteral("tansui.docx")));
    std::vector<size_t> summaries;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].first == "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿０")
            summaries.push_back(i);
    // One summary per print case, the falling one on a page of its own, then
    // the ponding summary after a break.
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0], 0u);
    EXPECT_NE(std::find_if(log.begin() + long(summaries[0]), log.begin() + long(summaries[1]),
                  [](const auto& e) { return e.first == "ＳｅｔＲｅｔｕｒｎ"; }),
        log.begin() + long(summaries[1]));
    const auto title = std::find_if(log.begin(), log.end(), [](const auto& e) {
        const auto t = e.second.find(CString(u"Ｔｉｔｌｅ"));
        return e.first == "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１" && t != e.second.end()
            && t->second == CString(u"湛水計算(基準水面法)");
    });
    ASSERT_NE(title, log.end());
    // The entry before the title must be a page break. Stepping back by one is allowed because the
    // log begins with a summary, so the title found is not the first entry.
    EXPECT_EQ((title - 1)->first, "ＳｅｔＲｅｔｕｒｎ");
    // The highest level has no rising pitch nor residual clearing, the
    // lowest no falling pitch nor residual rate; the rate keeps its percent
    // with two decimals.
    std::vector<const std::map<CString, CString>*> levels;
    for (const auto& e : log)
        if (e.first == "ＶＰ＿ＡｕｔｏＴａｎｓｕｉ＿ＤＡＴＡ＿３")
            levels.push_back(&e.second);
    // The pointers refer to the entries of log, which stays unchanged to the end of the test. at()
    // fails the test with an exception if a field was not written, which is told apart from an
    // empty one.
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[0]->at(CString(u"ｕｐＰ")), CString(u"－"));
    EXPECT_EQ(levels[0]->at(CString(u"ｒｅｓｔＣｌｅａｒ")), CString(u"－"));
    EXPECT_EQ(levels[1]->at(CString(u"ｄｏｗｎＲｅｓｔ")), CString(u"40.00"));
    EXPECT_EQ(levels[4]->at(CString(u"ｄｏｗｎＰ")), CString(u"－"));
    EXPECT_EQ(levels[4]->at(CString(u"ｄｏｗｎＲｅｓｔ")), CString(u"－"));
    EXPECT_EQ(log.back().first, "Ｅｎｄ");
    // The report case is given back as it was.
    EXPECT_EQ(m_case->m_PFs[0], pfs);
}

// The soil-removal and the road reports name the formula their steps are
// computed with on their first page, beside the case's planned safety
// factors.
TEST_F(KindReportsTest, TheEarthworkAndRoadReportsNameTheirFormulaOnTheirFirstPage)
{
    // Calculation type 2 is the one whose name is expected on the page. The type, both planned
    // factors and the coefficient are set before OneStepPlan is called for each kind.
    m_case->m_nCalcType = 2;
    m_case->SetQuake(1);
    m_case->m_PFs = {1.2, 1.05};
    m_case->m_Kh = 0.15;
    const QString formula = QStringLiteral("修正Fellenius法");
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        OneStepPlan(kind);
        const auto pages = Lay(kind);
        ASSERT_FALSE(pages.empty());
        // Just the first page is searched, so the block does not count if it is laid on a later
        // page. The texts are compared as std::string so that a failure shows them in readable
        // form.
        const CPlacedBlock* autoCase = nullptr;
        for (const auto& b : pages.front())
            if (b.first == QStringLiteral("AutoCase.gfm:3"))
                autoCase = b.second;
        ASSERT_NE(autoCase, nullptr) << "the case block on the first page";
        EXPECT_EQ(SlotOf(autoCase, 7).toStdString(), formula.toStdString());
        EXPECT_EQ(SlotOf(autoCase, 4).toStdString(), Fixed(1.2, 14).toStdString());
        EXPECT_EQ(SlotOf(autoCase, 5).toStdString(), Fixed(1.05, 14).toStdString());
    }
}

namespace {

// Walks along the line in 400 steps and tests each point against the box. A line of 100 mm is thus
// tested every 0.25 mm, which is fine enough for boxes as large as a printed character.
bool SegmentCrossesBox(const CFormItem& line, double l, double t, double r, double b)
{
    // Sampled finely against a box widened by half the line's width.
    const double pad = line.lineWidth / 2;
    for (int i = 0; i <= 400; ++i) {
        const double u = i / 400.0;
        const double x = line.x + (line.x2 - line.x) * u, y = line.y + (line.y2 - line.y) * u;
        if (x >= l - pad && x <= r + pad && y >= t - pad && y <= b + pad)
            return true;
    }
    return false;
}

} // namespace

// The earthworks' condition figure: no label of the sketch (left of the
// values' column) lies on one of its lines. A label is taken as wide as
// its full-width characters and one em high in the middle of its box.
TEST(EarthworkConditionFigure, NoLabelOfTheSketchLiesOnItsLines)
{
    // Fields have no text in the form file, so the test supplies what the report writes there. A
    // field whose slot is not listed gets an empty text and is passed over.
    const std::map<int, QString> slotTexts {{16, QStringLiteral("基面幅")}, {17, QStringLiteral("基面高変化")},
        {18, QStringLiteral("法肩")}, {19, QStringLiteral("基面高")}, {20, QStringLiteral("基面幅変化")},
        {21, QStringLiteral("法勾配変化")}};
    const QString folder = arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/");
    for (const char* name : {"HaidoJouken.gfm", "MoridoJouken.gfm"}) {
        CString error;
        const auto form = ReadFormFile(CString(folder + QString::fromLatin1(name)), &error);
        ASSERT_NE(form, nullptr) << name << " " << error.ToUtf8();
        for (const CFormBlock& block : form->blocks)
            for (const CFormItem& label : block.items) {
                if ((label.kind != FormItemKind::Text && label.kind != FormItemKind::Field) || label.x >= 100)
                    continue;
                const QString text = label.kind == FormItemKind::Text ? label.content.text.ToQString()
                    : slotTexts.count(label.content.slot)             ? slotTexts.at(label.content.slot)
                                                                      : QString();
                // Type size in points turned to millimetres, the unit of the form's coordinates: a
                // size of 9 pt gives 9 × 25.4 / 72 = 3.175 mm. Five full-width characters then
                // take about 15.9 mm.
                const double em = label.content.style.pt * 25.4 / 72;
                const double l = label.x, r = label.x + text.size() * em;
                const double t = label.y + label.h / 2 - em / 2, b = t + em;
                for (const CFormItem& line : block.items)
                    if (line.kind == FormItemKind::Line) {
                        EXPECT_FALSE(!text.isEmpty() && SegmentCrossesBox(line, l, t, r, b))
                            << name << " block " << block.name.ToUtf8() << " " << text.toStdString() << " on ("
                            << line.x << "," << line.y << ")-(" << line.x2 << "," << line.y2 << ")";
                    }
            }
    }
}

// Lays the report, saves the site, opens it as a new document and lays the report again. Every
// cell of every block has to be the same, which shows that the file keeps the results and the
// settings the report needs.
TEST_F(KindReportsTest, AReopenedSitePrintsTheGeotextileReportItWasSavedWith)
{
    MakeComputableSlope(Cl());
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    m_works->SetMode(24);
    // Three layers 3 m apart in elevation up the 45° face from its toe:
    // heads at y 0, 3 and 6 (x 20, 23, 26), not 3 m apart along the face.
    arn::CAnchorData& data = m_works->GetGeotext();
    // No distance from the toe and 3 m between the layers, so the heads come to lie at 0, 3 and 6
    // as the arrangement table is checked to say. The strengths differ between the states, so
    // mixing them up on loading would show.
    arn::CAnchorHaitiArea* area = FaceLayers(data, 3, {30, 40});
    area->m_hanare = 0;
    area->m_tate = 3;
    data.MakeCalcAnchors();
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
    // Every block's cells as they were laid, page by page.
    const auto text = [this] {
        QStringList lines;
        for (const auto& page : Lay(m_view.GetPrintKind())) {
            lines << QStringLiteral("--");
            for (const auto& [name, block] : page) {
                QStringList cells;
                for (const CString& s : block->texts)
                    cells << s.ToQString();
                lines << name + QStringLiteral(": ") + cells.join(u'|');
            }
        }
        return lines;
    };
    const QStringList before = text();
    const auto heads = AllOf(Lay(m_view.GetPrintKind()), QStringLiteral("KaniReportGeotextOp1.gfm:9"));
    ASSERT_EQ(heads.size(), 3u);
    for (size_t i = 0; i < heads.size(); ++i)
        EXPECT_EQ(SlotOf(heads[i].second, 27), Fixed(3.0 * double(i), 34)) << i;

    const QString path = m_dir.filePath(QStringLiteral("ジオテキスタイル.tv8"));
    ASSERT_TRUE(m_app->SaveSiteFile(CString(path), arn::kCurrentDocVer));
    // The view is taken off the old document first and the pointer cleared, so that nothing uses
    // that document while the file is opened. The view is then added to the new one.
    m_doc->RemoveView(&m_view);
    m_doc = nullptr;
    ASSERT_EQ(m_app->OpenSitePath(CString(path)), 1);
    m_doc = Docs().back();
    m_doc->AddView(&m_view);
    // Case and works are taken anew from the opened document. The references data and area made
    // above still mean the old document and are not used from here on.
    m_case = m_doc->GetCase();
    m_works = m_doc->GetTaisakukou();
    ASSERT_NE(m_works, nullptr);
    // The file keeps no works in use: opening the geotextile works takes them up again.
    m_works->SetMode(24);
    const QStringList after = text();
    // The number of lines must agree before they are compared one by one, since the loop indexes
    // both lists by the first one's length. The marks between pages are lines too, so a moved page
    // break is noticed.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << i;
}

// The rule under each geotextile table ends where the table's row ends, not
// past its right edge.
TEST(GeotextileForms, EachTableRuleSpansItsRows)
{
    const struct
    {
        const char* form;
        const char* row;
        const char* rule;
    } tables[] = {{"KaniReportGeotextOp1.gfm", "9", "10"}, {"KaniReportGeotextOp2.gfm", "9", "10"},
        {"KaniReportGeotextOp2.gfm", "12", "13"}};
    const QString folder = arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/");
    for (const auto& t : tables) {
        CString error;
        const auto form = ReadFormFile(CString(folder + QString::fromLatin1(t.form)), &error);
        ASSERT_NE(form, nullptr) << t.form << " " << error.ToUtf8();
        double left = -1, right = -1, from = -1, to = -1;
        for (const CFormBlock& block : form->blocks)
            for (const CFormItem& item : block.items) {
                // The row block gives the table's extent: it begins at the x of its cells, and its
                // right edge is that x plus the widths of all cells. The rule's ends are taken
                // from the line of the block named in the table above.
                if (block.name == CString(t.row) && item.kind == FormItemKind::Cells) {
                    left = item.x;
                    right = item.x;
                    for (const CFormCell& cell : item.cells)
                        right += cell.width;
                }
                if (block.name == CString(t.rule) && item.kind == FormItemKind::Line) {
                    from = item.x;
                    to = item.x2;
                }
            }
        EXPECT_DOUBLE_EQ(from, left) << t.form << " " << t.rule;
        EXPECT_DOUBLE_EQ(to, right) << t.form << " " << t.rule;
    }
}

// The tensile tables of a state open with the sentence that names it; no
// stray letter stands under it.
TEST_F(KindReportsTest, TheGeotextileTensileTablesOpenWithTheStateSentenceAlone)
{
    // Both states are calculated, so the sentence must appear for each of them. The pattern looks
    // for a line that begins with a single letter A followed by the state in brackets, and finds
    // it at the start of the text too.
    MakeComputableSlope(Cl());
    m_case->SetQuake(1);
    m_case->m_Kh = 0.1;
    MakeAnchoredGeotext(*m_works);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, m_works->GetGeotext()), arn::kCalcOk);
    const QString text = PrintToPdfText(QStringLiteral("geotext-states.pdf"));
    for (const QString state : {QStringLiteral("常時"), QStringLiteral("地震時")}) {
        EXPECT_TRUE(text.contains(state + QStringLiteral("の引張力と抑止効果は以下のようになる。")))
            << state.toStdString();
        EXPECT_FALSE(
            text.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*A\\s+\\(") + state + QStringLiteral("\\)"))))
            << state.toStdString() << "\n"
            << text.toStdString();
    }
}
