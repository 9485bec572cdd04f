// The calculation sections of the liquefaction report: every block, field
// and cell they use exists in the shipped forms and templates, the page
// rhythm of the long tables, and the texts of the edge cases.
#include "ReportFixture.h"

#include "model/PrmSigma.h"

#include <optional>

using namespace reportfixture;

namespace {

// The type is used directly as the index, so it must be 0 to 9, and a new type needs its entry at
// the same position. Types 3 and 4 share one template.
const char* DetailTemplate(int type)
{
    static const char* const names[] = {"LiqRoad.docx", "LiqSewer.docx", "LiqWater.docx", "LiqArch.docx",
        "LiqArch.docx", "LiqRoadH24.docx", "LiqRiver.docx", "LiqSewerH26.docx", "LiqRoadH29.docx", "LiqArch2019.docx"};
    return names[type];
}

// Types 0 to 2 print resistance and FL sections of their own in AllSections. Types 3, 4 and 9
// satisfy neither this test nor the next and get only the L and PL sections there.
bool Civil(int type) { return type <= 2; }
bool Level3(int type) { return type >= 5 && type <= 8; }

// Every section a driver of the type would call, in both sinks.
void AllSections(CCore& core, CData* data, int type, int choice, bool word)
{
    // The caller prepares the sink: a layout handed over with SetInsAll and started with SetStart
    // for paper, or an opened m_pWord for Word. A section added to one half usually needs its
    // partner in the other, or only one sink gets tested.
    if (!word) {
        core.PrintLiqResult(data, type, choice);
        if (!CData::IsRefArch(type) && type != 4) {
            core.PrintCz(data, type, choice);
            core.PrintTG(data, type, choice);
            core.PrintKhg(data, type, choice);
        }
        core.PrintSgmv(data, type, choice);
        if (Level3(type)) {
            core.PrintL_RoadH24(data, type, choice);
            // On paper types 8 and 6 each have their own resistance section, while 5 and 7 share
            // one. The Word half splits differently: there 6 and 8 share the river section.
            if (type == 8)
                core.PrintR_RoadH29(data, type);
            else if (type == 6)
                core.PrintR_River(data, type);
            else
                core.PrintR_RoadH24(data, type, choice);
            core.PrintFL_RoadH24(data, type, choice);
            core.PrintPL_RoadH24(data, type, choice);
        } else {
            core.PrintL(data, type, choice);
            if (Civil(type)) {
                core.PrintR(data, type, choice);
                core.PrintFL(data, type, choice);
            }
            core.PrintPL(data, type, choice);
        }
        return;
    }
    // The title section exists only in the Word half; the paper half starts straight with the
    // result.
    core.PrintTitleWord(data);
    core.PrintLiqResultWord(data, type, choice);
    if (!CData::IsRefArch(type) && type != 4) {
        core.PrintCzWord(data, type, choice);
        core.PrintTGWord(data, type, choice);
        core.PrintKhgWord(data, type, choice);
    }
    core.PrintSgmvWord(data, type, choice);
    if (Level3(type)) {
        core.PrintLWord_RoadH24(data, type, choice);
        if (type == 6 || type == 8)
            core.PrintRWord_River(data, type);
        else
            core.PrintRWord_RoadH24(data, type, choice);
        core.PrintFLWord_RoadH24(data, type, choice);
        core.PrintPLWord_RoadH24(data, type, choice);
    } else {
        core.PrintLWord(data, type, choice);
        if (Civil(type)) {
            core.PrintRWord(data, type, choice);
            core.PrintFLWord(data, type, choice);
        }
        core.PrintPLWord(data, type, choice);
    }
}

// Ten types, two models and three choices make 60 reports, each laid on paper and written to Word.
// Paper problems are collected in the layout's error list; Word problems show up as a failed save,
// with the reason in GetLastError.
TEST(Sections, EveryNameTheSectionsUseIsInTheShippedFormsAndTemplates)
{
    QTemporaryDir dir;
    for (int type = 0; type <= 9; ++type) {
        for (int model : {0, 1}) {
            for (int choice : {0, 1, 2}) {
                Project pr(type);
                // The chosen indices must suit the type. Four-level types run with {2}, {0, 3} and
                // {0, 2, 3}; type 0 knows only the two level 2 motions, {2}, {3} and {2, 3}; the
                // others use {0}, {1} and {0, 1}. Choice 2 is the widest set in each case.
                if (Level3(type))
                    pr.Choose(choice == 0 ? std::initializer_list<int> {2}
                            : choice == 1 ? std::initializer_list<int> {0, 3}
                                          : std::initializer_list<int> {0, 2, 3});
                else if (type == 0)
                    pr.Choose(choice == 0 ? std::initializer_list<int> {2}
                            : choice == 1 ? std::initializer_list<int> {3}
                                          : std::initializer_list<int> {2, 3});
                else
                    pr.Choose(choice == 0 ? std::initializer_list<int> {0}
                            : choice == 1 ? std::initializer_list<int> {1}
                                          : std::initializer_list<int> {0, 1});
                CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}, {4, 10}});
                // The loop value doubles as the switch for the surface, top load and Na settings
                // below, so the second pass turns them all on together. The load of 10 is set in
                // both passes.
                p.SetModel(model);
                p.bInspectSurface() = model;
                p.bTopLoad() = model;
                p.SetTopLoad(10);
                p.SetCalcNaFlg(model);
                // The calculation comes after all the settings, so that the sections print results
                // that belong to them.
                pr.core.CalcLiquidAll(&pr.data, true, false);
                const std::string what = "type " + std::to_string(type) + " model " + std::to_string(model) + " choice "
                    + std::to_string(choice);

                CInsAll3 layout;
                pr.core.SetInsAll(&layout);
                layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
                AllSections(pr.core, &pr.data, type, choice, false);
                // The error list is read only after SetEnd, when the layout is closed.
                layout.SetEnd();
                for (const CString& e : layout.GetLayoutErrors())
                    ADD_FAILURE() << what << ": " << e.ToUtf8();

                pr.core.m_pWord = std::make_unique<CWordServer>();
                pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
                AllSections(pr.core, &pr.data, type, choice, true);
                // The Ｅｎｄ block is the last one inserted before a document is saved. Tests that
                // only read the Word log and never save leave it out.
                pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
                EXPECT_EQ(pr.core.m_pWord->SaveAs(CString(dir.filePath(QStringLiteral("s.docx")))), 1)
                    << what << ": " << pr.core.m_pWord->GetLastError().ToUtf8();
                // No placeholder is left unfilled.
                EXPECT_FALSE(DocumentXml(dir.filePath(QStringLiteral("s.docx"))).contains(QStringLiteral("{{")))
                    << what;
            }
        }
    }
}

TEST(Sections, APointWithoutBoringRowsLaysOnlyTheHeads)
{
    QTemporaryDir dir;
    // One type for each path through AllSections: 0 for the civil standards, 3 for the building
    // standards and 7 for the four-level ones.
    for (int type : {0, 3, 7}) {
        Project pr(type);
        pr.AddPoint(CString("P"), 1.0, {});
        CInsAll3 layout;
        pr.core.SetInsAll(&layout);
        layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
        AllSections(pr.core, &pr.data, type, 0, false);
        layout.SetEnd();
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << type;
        EXPECT_GT(layout.GetPageCount(), 0) << type;
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
        AllSections(pr.core, &pr.data, type, 0, true);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        EXPECT_EQ(pr.core.m_pWord->SaveAs(CString(dir.filePath(QStringLiteral("e.docx")))), 1) << type;
        // Every row was listed as no judgement.
        EXPECT_TRUE(pr.core.m_bNoJudge) << type;
    }
}

// Lays sections into a layout of its own and checks that no layout error arose. The core is given
// the address of this member, so paper printing belongs inside the lay callable, while the object
// is alive.
struct Laid
{
    CInsAll3 layout;
    template <class F> Laid(Project& pr, F&& lay)
    {
        pr.core.SetInsAll(&layout);
        layout.SetStart(&pr.core.m_PrintStr, pr.core.GetPrnFolder());
        lay();
        layout.SetEnd();
        // The message reads the first error only when the expectation fails, and then the list has
        // at least one entry.
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    }
    // Blocks of one form and one of the names, counted per page.
    std::vector<int> PerPage(const QString& form, std::initializer_list<const char*> blocks) const
    {
        // The result has one entry per page, index 0 for page 1, and a page without such blocks
        // gives 0 rather than being left out. Two results for the same layout can therefore be
        // compared page by page.
        std::vector<int> out;
        for (const auto& page : PageBlocks(layout)) {
            int n = 0;
            for (const char* b : blocks)
                n += Count(page, form + QStringLiteral(":") + QString::fromUtf8(b));
            out.push_back(n);
        }
        return out;
    }
};

// The first page holds 25 rows below the headings and later ones 45, so the breaks fall after 25,
// 25 + 45 = 70 and 70 + 45 = 115.
TEST(Sections, StressTableBreaksAfter25And70And115AndKeepsEveryRow)
{
    Project pr(0);
    pr.Choose({2});
    AddPoint(pr, CString("P"), 1.0, Rows(200, 0.1, 0.09));
    CPrmSigmaAry sigma;
    // The test builds the stress list itself, from the same point and data, and uses its size and
    // depths as the expected values. The list may hold more rows than the log's 200.
    pr.Point().MakeSigma(sigma, pr.data.GetDataRef(0));
    ASSERT_GE(sigma.GetSize(), 200);
    Laid laid(pr, [&] { pr.core.PrintSgmv(&pr.data, 0, 0); });
    const std::vector<int> rows = laid.PerPage(QStringLiteral("LiqCalcL.gfm"), {"2", "3"});
    // 200 rows leave at least 85 after the third page, so a fourth page must exist before the
    // first three are indexed.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], 25);
    EXPECT_EQ(rows[1], 45);
    EXPECT_EQ(rows[2], 45);
    int total = 0;
    for (int n : rows)
        total += n;
    // The sum catches a row dropped or repeated at a page break, which the first three counts
    // alone would not show.
    EXPECT_EQ(total, sigma.GetSize());
    QTemporaryDir dir;
    const QString text = PdfText(laid.layout, dir.filePath(QStringLiteral("s.pdf")));
    for (int i = 0; i < sigma.GetSize(); ++i)
        EXPECT_TRUE(text.contains(FormatDouble(sigma.GetAt(i).depth, 3).ToQString())) << i;
    // The first row has nothing above it.
    EXPECT_EQ(laid.layout.GetPage(1)->m_blocks[2].SlotText(2), CString(u"－  "));
}

// A table one row longer than its pages hold never leaves that row alone on
// the last page: the break comes a row earlier, on paper and in Word. 26
// rows give 24 and 2; 71 give 25, 44 and 2.
TEST(Sections, TheStressTablesLastRowNeverStandsAlone)
{
    // With 26 rows a full first page of 25 would leave one over, so it gives one up. With 71 the
    // first two pages would take 70, and the second page gives up the row.
    for (const auto& [size, pages] :
        {std::pair<int, std::vector<int>> {26, {24, 2}}, std::pair<int, std::vector<int>> {71, {25, 44, 2}}}) {
        SCOPED_TRACE(size);
        // The log whose stress table has that many rows.
        std::optional<Project> pr;
        // The number of stress rows can exceed the number of log rows, so the log length is
        // searched: for 26 rows, lengths 20 to 26 are tried. A project of the wrong size is reset,
        // so a value left after the loop means a match was found.
        for (int n = size - 6; n <= size; ++n) {
            pr.emplace(0);
            pr->Choose({2});
            AddPoint(*pr, CString("P"), 1.0, Rows(n, 0.3, 0.2));
            CPrmSigmaAry sigma;
            pr->Point().MakeSigma(sigma, pr->data.GetDataRef(0));
            if (sigma.GetSize() == size)
                break;
            pr.reset();
        }
        ASSERT_TRUE(pr.has_value());
        // The same project goes to paper and then to Word, so both page rhythms are compared for
        // identical rows.
        Laid laid(*pr, [&] { pr->core.PrintSgmv(&pr->data, 0, 0); });
        EXPECT_EQ(laid.PerPage(QStringLiteral("LiqCalcL.gfm"), {"2", "3"}), pages);

        pr->core.m_pWord = std::make_unique<CWordServer>();
        pr->core.m_pWord->Open(pr->core.GetPrnFolder() + CString("LiqRoad.docx"), TRUE);
        pr->core.PrintSgmvWord(&pr->data, 0, 0);
        // Word has no pages to count before layout, so they are rebuilt from the log of inserted
        // blocks. Counting starts with one page, each ＳｅｔＲｅｔｕｒｎ opens another, and row blocks add
        // to the last one. Blocks with the same beginning that end in ＿１ are not counted.
        std::vector<int> wordPages {0};
        for (const CWordLogEntry& e : pr->core.m_pWord->GetLog()) {
            const QString block = e.block.ToQString();
            if (block == QStringLiteral("ＳｅｔＲｅｔｕｒｎ"))
                wordPages.push_back(0);
            else if (block.startsWith(QStringLiteral("ＬｉｑＣａｌｃＬ＿２"))
                && !block.endsWith(QStringLiteral("＿１")))
                ++wordPages.back();
        }
        EXPECT_EQ(wordPages, pages);
    }
}

TEST(Sections, GroundTypeTableAndTG)
{
    Project pr(2);
    pr.Choose({0, 1});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
    // Refills the soil list from scratch with n layers of 1 m. The second layer has blank Hi and
    // Hi/Vsi source values, so the dash cells and the sum over incomplete layers are both
    // exercised.
    auto layers = [&](int n) {
        CPrmSoil& soil = p.SoilPlan();
        soil.RemoveAll();
        for (int i = 0; i < n; ++i) {
            tagSOIL* s = soil.AddNew();
            s->depth = i + 1.0;
            s->H = 1.0;
            s->age = i == 0 ? 2 : 0;
            s->soilType = 1;
            s->HVs = i == 1 ? BLANK_DOUBLE : 0.01;
            s->Vsi = i == 1 ? BLANK_DOUBLE : 100;
        }
    };
    // 22 layers fill the page exactly. One more would leave a single row on the second page, so
    // the break moves up and gives 21 and 2.
    for (int n : {22, 23}) {
        layers(n);
        Laid laid(pr, [&] { pr.core.PrintTG(&pr.data, 2, 0); });
        const std::vector<int> rows = laid.PerPage(QStringLiteral("LiqQuake.gfm"), {"7"});
        EXPECT_EQ(rows, n == 22 ? std::vector<int>({22}) : std::vector<int>({21, 2})) << n;
    }
    layers(3);
    const struct
    {
        double tg;
        int vsi;
        const char* last;
        const char16_t* word;
    } cases[] = {{0.199, 0, "13", u"ＬｉｑＱｕａｋｅ＿８＿１"}, {0.2, 0, "14", u"ＬｉｑＱｕａｋｅ＿８＿２"},
        {0.6, 0, "15", u"ＬｉｑＱｕａｋｅ＿８＿３"}, {0.3, 1, "14", u"ＬｉｑＱｕａｋｅ＿８＿２"}};
    for (const auto& c : cases) {
        // TG is set by hand rather than derived from the layers, so the judgement can be tested
        // right at its limits.
        p.TG() = c.tg;
        p.bInpVsi() = c.vsi;
        Laid laid(pr, [&] { pr.core.PrintTG(&pr.data, 2, 0); });
        // The page closes with the judgement block, and the block just before it depends on
        // whether Vsi was entered.
        const auto page = PageBlocks(laid.layout).back();
        EXPECT_EQ(page.back(), QStringLiteral("LiqQuake.gfm:") + QString::fromUtf8(c.last)) << c.tg;
        EXPECT_EQ(page[page.size() - 2],
            QStringLiteral("LiqQuake.gfm:") + (c.vsi ? QStringLiteral("12") : QStringLiteral("11")));
        // The bedrock of a water-supply point is counted only where Hi/Vsi is given.
        EXPECT_EQ(pr.core.m_PrintStr.GetAt(53), CString(u"(岩盤は洪積世扱いとした)"));
        // Layers 1 and 3 give 0.01 each and the blank second layer adds nothing, which makes
        // 0.02000.
        EXPECT_EQ(pr.core.m_PrintStr.GetAt(51), CString("0.02000"));

        QTemporaryDir dir;
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqWater.docx"), TRUE);
        pr.core.PrintTGWord(&pr.data, 2, 0);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(dir.filePath(QStringLiteral("t.docx")))), 1);
        const QStringList text = Paragraphs(DocumentXml(dir.filePath(QStringLiteral("t.docx"))));
        const QString ground = c.tg < 0.2 ? QStringLiteral("TG < 0.2 より Ⅰ種地盤とする。")
            : c.tg < 0.6                  ? QStringLiteral("0.2 ≦ TG < 0.6 より Ⅱ種地盤とする。")
                                          : QStringLiteral("0.6 ≦ TG より Ⅲ種地盤とする。");
        // The judgement sentence has to be the last paragraph of the Word section, just as its
        // block comes last on paper.
        EXPECT_EQ(text.last(), ground) << c.tg;
        EXPECT_TRUE(text.contains(QStringLiteral("－   "))); // the blank Hi/Vsi of layer 2
    }
}

// The block numbers follow how many levels are chosen. For type 5 three levels give 6, two give 8
// and one gives 7; for type 1 two give 6 and one gives 7. The matching second block is always five
// higher, and with nothing chosen the one-level pair 7 and 12 is used.
TEST(Sections, KhgColumnsFollowTheChosenLevels)
{
    const struct
    {
        int type;
        std::initializer_list<int> chosen;
        const char* first;
        const char* second;
    } cases[] = {{5, {0, 2, 3}, "6", "11"}, {5, {0, 3}, "8", "13"}, {1, {0, 1}, "6", "11"}, {5, {2}, "7", "12"},
        {1, {1}, "7", "12"}, {5, {}, "7", "12"}};
    for (const auto& c : cases) {
        Project pr(c.type);
        pr.Choose(c.chosen);
        pr.AddPoint(CString("P"), 1.0, {{2, 5}});
        Laid laid(pr, [&] { pr.core.PrintKhg(&pr.data, c.type, 0); });
        const auto page = PageBlocks(laid.layout).at(0);
        const QString form = c.type == 5 ? QStringLiteral("LiqQuake_H24_2.gfm:") : QStringLiteral("LiqQuake2.gfm:");
        // The size is asserted first because the fourth and sixth blocks are read by index below.
        ASSERT_EQ(page.size(), 6u);
        EXPECT_EQ(page[3], form + QString::fromUtf8(c.first));
        EXPECT_EQ(page[5], form + QString::fromUtf8(c.second));
    }
}

TEST(Sections, FLRowsShowTheJudgementAndDashesForMissingValues)
{
    Project pr(1);
    pr.Choose({0, 1});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 3.0, {{2, 5}, {4, 8}, {5, 10}});
    // Above the water: not judged, whatever the flag says.
    p.BoringPlan().GetAt(0)->bJudge = 1;
    // Confirms the starting point of the test: the 2 m row, above the water at 3 m, carries ness 4
    // before the section is printed.
    ASSERT_EQ(p.BoringPlan().GetAt(0)->ness, 4);
    // Level 2 lost its last row: the two-column row is empty.
    p.pLiquid(1)->SetSize(2);
    Laid laid(pr, [&] { pr.core.PrintFL(&pr.data, 1, 2); });
    // The pointers refer to blocks inside the layout, so they hold only while the page's block
    // list is left unchanged.
    std::vector<const CPlacedBlock*> rows;
    for (const CPlacedBlock& b : laid.layout.GetPage(1)->m_blocks)
        if (b.Block().name == CString("2"))
            rows.push_back(&b);
    ASSERT_EQ(rows.size(), 3u);
    // The flag was set to 1 above, yet the judgement cell shows a dash, so the position above the
    // water wins over the flag.
    EXPECT_EQ(rows[0]->SlotText(3), CString(u"－"));
    EXPECT_EQ(rows[0]->SlotText(6), CString(u"－  ")); // no FL above the water
    EXPECT_EQ(rows[1]->SlotText(3), CString(u"する"));
    EXPECT_NE(rows[1]->SlotText(6), CString(u"－  "));
    EXPECT_EQ(rows[2]->SlotText(0), CString("3"));
    // The row still appears with its number 3, but each cell from the judgement on stays empty
    // instead of showing a dash.
    for (int s = 3; s <= 9; ++s)
        EXPECT_EQ(rows[2]->SlotText(s), CString()) << s;
}

TEST(Sections, PLTableWithTheStartRecordAndTheLevelTotals)
{
    Project pr(0);
    pr.Choose({2, 3});
    // Water lies at 1.5 m, between the first two log rows. The table therefore gets a record for
    // the water level and has at least five rows for four log rows.
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.5, {{1, 5}, {2, 6}, {3, 7}, {4, 8}});
    Laid laid(pr, [&] { pr.core.PrintPL(&pr.data, 0, 2); });
    std::vector<const CPlacedBlock*> rows;
    for (const CPlacedBlock& b : laid.layout.GetPage(1)->m_blocks)
        if (b.Block().name == CString("4"))
            rows.push_back(&b);
    ASSERT_GE(rows.size(), 5u);
    // 1 m lies above the water: dashes; the water record starts with what
    // the row above it stores.
    EXPECT_EQ(rows[0]->SlotText(1), CString("1.000"));
    EXPECT_EQ(rows[0]->SlotText(4), CString(u"－  "));
    EXPECT_EQ(rows[0]->SlotText(5), CString(u"－  "));
    EXPECT_EQ(rows[1]->SlotText(3), CString(u"水位"));
    // From the water record on, table rows run one ahead of the log: table row 2 is log row 1. PLi
    // and PLinc are indexed by level, and 2 is the first of the two chosen here.
    const tagBORING& above = *p.BoringPlan().GetAt(0);
    EXPECT_EQ(rows[1]->SlotText(5), above.PLi[2] == BLANK_DOUBLE ? CString(u"－  ") : FormatDouble(above.PLi[2], 3));
    // 2 m lies below it and shows its own values.
    const tagBORING& second = *p.BoringPlan().GetAt(1);
    EXPECT_EQ(rows[2]->SlotText(1), CString("2.000"));
    // Thickness runs from the record above: the water level, not the 1 m row.
    EXPECT_EQ(rows[0]->SlotText(2), CString("1.000"));
    // The 2 m row is 2.0 − 1.5 = 0.5 m thick. The 1 m row is measured from the surface and has its
    // full 1 m.
    EXPECT_EQ(rows[2]->SlotText(2), CString("0.500"));
    EXPECT_EQ(rows[2]->SlotText(6), FormatDouble(second.PLinc[2], 3));
    EXPECT_EQ(rows[2]->SlotText(7), FormatDouble(p.pLiquid(3)->GetAt(1)->FL, 3));
    // The totals block may be the last on the page or the one before it, so the last is tried
    // first.
    const CPlacedBlock& sum = laid.layout.GetPage(1)->m_blocks.back().Block().name == CString("5")
        ? laid.layout.GetPage(1)->m_blocks.back()
        : laid.layout.GetPage(1)->m_blocks[laid.layout.GetPage(1)->m_blocks.size() - 2];
    // Slots 71 and 72 hold the PL totals of level indices 2 and 3, in that order.
    EXPECT_EQ(sum.SlotText(71), FormatDouble(p.pLiquid(2)->PL(), 3));
    EXPECT_EQ(sum.SlotText(72), FormatDouble(p.pLiquid(3)->PL(), 3));
}

TEST(Sections, TextHelpers)
{
    // The index starts at 0 and the full-width figure at 1. Only 0 to 2 have a figure; 3 and −1
    // give an empty string.
    EXPECT_EQ(CCore::getNoStr(0), CString(u"１"));
    EXPECT_EQ(CCore::getNoStr(2), CString(u"３"));
    EXPECT_EQ(CCore::getNoStr(3), CString());
    EXPECT_EQ(CCore::getNoStr(-1), CString());
    Project pr(5);
    pr.Choose({1});
    CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}});
    CArray<CPrmLiquid*> lists;
    pr.core.getAryLiquid(&p, lists);
    // Type 5 works with indices 0, 2 and 3, so choosing only index 1 yields no list at all.
    EXPECT_EQ(lists.GetSize(), 0);
    pr.Choose({0, 3});
    pr.core.getAryLiquid(&p, lists);
    ASSERT_EQ(lists.GetSize(), 2);
    // The lists come in level order without gaps, so position 1 holds level index 3 here. A
    // position in this array is not a level index.
    EXPECT_EQ(lists.GetAt(1), p.pLiquid(3));
}

// The clay note shows only in the formula blocks of the clay treatment; the
// other blocks show nothing of what an earlier report left in its slot or field.
// The clay note stands only with the clay treatment, and the resistance
// ratio's title and the formula of RL name diluvial ground (whose RL adds
// 0.05) on paper and in Word alike.
TEST(Sections, ClayNoteOnlyWithTheClayTreatmentAndTheDiluvialTitleOnDiluvialGround)
{
    // The note is compared for equality, against a slot on paper and a whole paragraph in Word, so
    // it must match to the character.
    const CString note(u"※粘性土は砂質土扱いとした");
    const QString diluvialTitle = QStringLiteral("動的せん断強度比R（洪積土）");
    const QString diluvialRL = QStringLiteral("洪積土RL=0.0882√(Na/1.7)+0.05（Na＜14）");
    const CString old(u"前回の注記");
    QTemporaryDir dir;
    for (int type : {1, 7}) {
        for (int clay : {0, 1}) {
            for (int diluvial : {0, 1}) {
                const std::string what = "type " + std::to_string(type) + " clay " + std::to_string(clay) + " diluvial "
                    + std::to_string(diluvial);
                Project pr(type);
                pr.Choose(type == 7 ? std::initializer_list<int> {0, 2} : std::initializer_list<int> {0});
                CPrmAnapack& p = pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
                p.SetCalcNaFlg(clay);
                p.bDiluvial() = diluvial;
                pr.core.CalcLiquidAll(&pr.data, true, false);

                // An old note is planted in slot 1 before printing. With the clay treatment off,
                // the slot must come out empty rather than keep it, so the section has to clear it
                // as well as fill it.
                pr.core.SetPrintStr(1, old);
                Laid laid(pr, [&] {
                    if (type == 7)
                        pr.core.PrintR_Quake(&pr.data, type);
                    else
                        pr.core.PrintR(&pr.data, type, 0);
                });
                const CPlacedBlock& formula = laid.layout.GetPage(1)->m_blocks.front();
                EXPECT_EQ(formula.SlotText(1), clay ? note : CString()) << what;
                // Spaces are removed before searching because text taken from a PDF may be spaced
                // differently from the source. The expected strings are written without spaces for
                // that reason.
                const QString paper = PdfText(laid.layout, dir.filePath(QStringLiteral("n.pdf"))).remove(u' ');
                EXPECT_EQ(paper.contains(diluvialTitle), diluvial == 1) << what;
                // RL from Na of both ages where diluvial layers take their own.
                EXPECT_TRUE(paper.contains(QStringLiteral("RL=0.0882√(Na/1.7)（Na＜14）"))) << what;
                EXPECT_EQ(paper.contains(diluvialRL), diluvial == 1) << what;

                pr.core.m_pWord = std::make_unique<CWordServer>();
                pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
                // The Word field gets the same planted note, so a section that skips the field
                // when the clay treatment is off would print it.
                pr.core.m_pWord->SetField(CString(u"土質注記"), old);
                if (type == 7)
                    pr.core.PrintRWord_Quake(&pr.data, type);
                else
                    pr.core.PrintRWord(&pr.data, type, 0);
                pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
                const QString path = dir.filePath(QStringLiteral("n.docx"));
                ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
                const QStringList text = Paragraphs(DocumentXml(path));
                // On a string list, contains looks for an entire paragraph equal to the text,
                // while on the joined text below it finds any part. The diluvial title and formula
                // need the second form because they may share a paragraph with other text.
                EXPECT_EQ(text.contains(note.ToQString()), clay == 1) << what;
                EXPECT_FALSE(text.contains(old.ToQString())) << what;
                EXPECT_EQ(text.join(u'\n').remove(u' ').contains(diluvialTitle), diluvial == 1) << what;
                EXPECT_EQ(text.join(u'\n').remove(u' ').contains(diluvialRL), diluvial == 1) << what;
            }
        }
    }
}

} // namespace

namespace {

TEST(Sections, WordResistanceTableCarriesTheNValueAndEffectiveStressOfThePaperTable)
{
    QTemporaryDir dir;
    for (int type : {5, 6, 7, 8}) {
        const std::string what = "type " + std::to_string(type);
        Project pr(type);
        pr.Choose({0, 2});
        pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
        pr.core.CalcLiquidAll(&pr.data, true, false);

        Laid laid(pr, [&] {
            if (type == 8)
                pr.core.PrintR_RoadH29(&pr.data, type);
            else if (type == 6)
                pr.core.PrintR_River(&pr.data, type);
            else
                pr.core.PrintR_Quake(&pr.data, type);
        });
        // The first row of the two-level table.
        const char* form = type == 8 ? "LiqCalcFL_RoadH29.gfm"
            : type == 6              ? "LiqCalcFL_River.gfm"
                                     : "LiqCalcFL_H24.gfm";
        // Levels 0 and 2 are chosen, so the two-level row, block 12, is the one to look for. The
        // form depends on the type, with 5 and 7 sharing one.
        const std::vector<const CPlacedBlock*> rows = BlocksOf(laid.layout, form, "12");
        ASSERT_FALSE(rows.empty()) << what;
        const CPlacedBlock& first = *rows.front();
        const QString depth = first.SlotText(1).ToQString();
        const QString n = first.SlotText(2).ToQString();
        const QString stress = first.SlotText(5).ToQString();
        // The log entry {2, 5} is depth 2 m with N value 5, so the first row has to show 5. This
        // checks that slot 2 really is the N value before it serves as the expectation for Word.
        ASSERT_EQ(n, QStringLiteral("5")) << what;
        ASSERT_FALSE(stress.isEmpty()) << what;

        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
        if (type == 6 || type == 8)
            pr.core.PrintRWord_River(&pr.data, type);
        else
            pr.core.PrintRWord_Quake(&pr.data, type);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        const QString path = dir.filePath(QStringLiteral("r.docx"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
        const QStringList text = Paragraphs(DocumentXml(path));
        // Each table cell is a paragraph of its own, so columns are found by counting paragraphs.
        // The heading N値 sits one after 深度 and three before σ'v.
        const qsizetype head = text.indexOf(QStringLiteral("N値"));
        ASSERT_GE(head, 0) << what;
        EXPECT_EQ(text.at(head - 1), QStringLiteral("深度")) << what;
        EXPECT_EQ(text.at(head + 3), QStringLiteral("σ'v")) << what;
        // The search starts at the heading, so the same depth printed earlier in the document is
        // not taken for the row. From the depth cell, the row number is one back, N one on and the
        // stress four on, the same distances as in the heading.
        const qsizetype row = text.indexOf(depth, head);
        ASSERT_GT(row, head) << what;
        EXPECT_EQ(text.at(row - 1), QStringLiteral("1")) << what;
        EXPECT_EQ(text.at(row + 1), n) << what;
        EXPECT_EQ(text.at(row + 4), stress) << what;
    }
}

} // namespace

namespace {

TEST(Sections, EarthquakeConditionNamesTheChosenMotionsOnPaperAndInWord)
{
    struct Case
    {
        int type;
        // The numbers behind these lists live as long as the cases array because it is initialised
        // in place with braces. Assigning a list to a Case later would leave it pointing at
        // numbers that are gone.
        std::initializer_list<int> chosen;
        const char16_t* sentence;
    };
    const Case cases[] = {
        {5, {2}, u"レベル2地震動（タイプⅠ）を考慮する。"},
        {6, {2, 3}, u"レベル2地震動（タイプⅠ・タイプⅡ）を考慮する。"},
        {7, {0, 2, 3}, u"レベル1地震動およびレベル2地震動（タイプⅠ・タイプⅡ）を考慮する。"},
        {8, {0}, u"レベル1地震動を考慮する。"},
        {0, {2, 3}, u"レベル2地震動（タイプⅠ・タイプⅡ）を考慮する。"},
        {1, {0, 1}, u"レベル1地震動およびレベル2地震動を考慮する。"},
        {2, {1}, u"レベル2地震動を考慮する（水道施設）。"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString expected = QString::fromUtf16(c.sentence);
        const std::string what = "type " + std::to_string(c.type) + " " + expected.toStdString();
        Project pr(c.type);
        pr.Choose(c.chosen);
        // No analysis point is added, because the sentence follows from the type and the chosen
        // levels alone.
        Laid laid(pr, [&] { pr.core.PrintCz(&pr.data, c.type, 0); });
        // Line breaks go as well as spaces, since a long sentence may wrap on paper. In Word it
        // has to be one whole paragraph.
        const QString paper = PdfText(laid.layout, dir.filePath(QStringLiteral("q.pdf"))).remove(u' ').remove(u'\n');
        EXPECT_TRUE(paper.contains(expected)) << what << "\n" << paper.toStdString();

        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(c.type)), TRUE);
        pr.core.PrintCzWord(&pr.data, c.type, 0);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        const QString path = dir.filePath(QStringLiteral("q.docx"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
        const QStringList text = Paragraphs(DocumentXml(path));
        EXPECT_TRUE(text.contains(expected)) << what << "\n" << text.join(u'|').toStdString();
    }
}

// The shear stress page states the formula of its ratio under its heading,
// as the resistance page does, for every standard that prints one.
TEST(Sections, TheShearStressPageStatesItsFormulaOnPaperAndInWord)
{
    const QString civil = QStringLiteral("L = rd・khg・σv/σv' 、 rd = 1.0−0.015x");
    const QString building = QStringLiteral("τd/σ'z = rn・(αmax/g)・(σv/σv')・rd 、 rn = 0.1(M−1) 、 rd = 1−0.015z");
    struct Case
    {
        int type;
        std::initializer_list<int> chosen;
        QString formula;
    };
    const Case cases[] = {
        {0, {2, 3}, civil},
        {1, {0}, civil},
        {2, {0, 1}, civil},
        {3, {0, 1}, building},
        {9, {0}, building},
        {5, {2}, civil},
        {6, {0, 2, 3}, civil},
        {7, {2, 3}, civil},
        {8, {0}, civil},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const std::string what = "type " + std::to_string(c.type);
        // A two-level type with both motions chosen prints the combined form, choice 2. One motion
        // or a four-level type gives 0: type 0 with {2, 3} gets 2, while type 7 with {2, 3} gets
        // 0.
        const int choice = c.chosen.size() == 2 && !Level3(c.type) ? 2 : 0;
        Project pr(c.type);
        pr.Choose(c.chosen);
        pr.AddPoint(CString("P"), 1.0, {{2, 5}, {3, 8}});
        pr.core.CalcLiquidAll(&pr.data, true, false);
        Laid laid(pr, [&] {
            if (Level3(c.type))
                pr.core.PrintL_RoadH24(&pr.data, c.type, choice);
            else
                pr.core.PrintL(&pr.data, c.type, choice);
        });
        const QString paper = PdfText(laid.layout, dir.filePath(QStringLiteral("l.pdf"))).remove(u' ').remove(u'\n');
        // The paper text has lost its spaces and line breaks, so the formula is stripped in the
        // same way before the search. The original with its spaces is kept for Word.
        QString compact = c.formula;
        compact.remove(u' ');
        EXPECT_TRUE(paper.contains(compact)) << what << "\n" << paper.toStdString();

        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(c.type)), TRUE);
        if (Level3(c.type))
            pr.core.PrintLWord_RoadH24(&pr.data, c.type, choice);
        else
            pr.core.PrintLWord(&pr.data, c.type, choice);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        const QString path = dir.filePath(QStringLiteral("l.docx"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
        const QString xml = DocumentXml(path);
        // The raw XML is searched, so the formula must stand in the document with its spaces and
        // in one piece. Markup falling inside it would make this fail.
        EXPECT_TRUE(xml.contains(c.formula)) << what;
    }
}

} // namespace

namespace {

TEST(Sections, ShortHeadingsShareTheirPageWithWhatFollows)
{
    QTemporaryDir dir;
    for (int type : {0, 7}) {
        const std::string what = "type " + std::to_string(type);
        Project pr(type);
        pr.Choose({2});
        AddPoint(pr, CString("P"), 1.0, Rows(50, 1.0, 0.38));
        const QString quakeForm = type == 0 ? QStringLiteral("LiqQuake.gfm:") : QStringLiteral("LiqQuake_H24.gfm:");
        const QString rForm = type == 0 ? QStringLiteral("LiqCalcFL.gfm") : QStringLiteral("LiqCalcFL_H24.gfm");

        // The earthquake condition and the ground-type head on one page.
        Laid report(pr, [&] {
            if (type == 0)
                pr.core.PrintRoad(&pr.data);
            else
                pr.core.PrintSewerH26(&pr.data);
        });
        bool together = false;
        for (const auto& page : PageBlocks(report.layout))
            if (Count(page, quakeForm + QStringLiteral("0")) == 1)
                together = Count(page, quakeForm + QStringLiteral("2")) == 1;
        EXPECT_TRUE(together) << what;

        // The R heading and formulas above the first 40 rows, then 10.
        Laid r(pr, [&] {
            if (type == 0)
                pr.core.PrintR(&pr.data, type, 0);
            else
                pr.core.PrintR_Quake(&pr.data, type);
        });
        // The 50 rows split into 40 below the formulas and 10 on the next page. The table head,
        // block 7, is repeated on both pages, while the formula block 1 appears only on the first.
        EXPECT_EQ(r.PerPage(rForm, {"8"}), std::vector<int>({40, 10})) << what;
        EXPECT_EQ(r.PerPage(rForm, {"7"}), std::vector<int>({1, 1})) << what;
        EXPECT_EQ(r.PerPage(rForm, {"1"}), std::vector<int>({1, 0})) << what;

        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
        if (type == 0)
            pr.core.PrintRoadWord(&pr.data);
        else
            pr.core.PrintSewerH26Word(&pr.data);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        const QString path = dir.filePath(QStringLiteral("h.docx"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
        const QString xml = DocumentXml(path);
        EXPECT_TRUE(NoBreakBetween(xml, QStringLiteral("地震の条件"), QStringLiteral("地盤種別の判定"))) << what;
        EXPECT_TRUE(NoBreakBetween(xml, QStringLiteral("R = Cw・RL"), QStringLiteral("RL</w:t>"))) << what;
    }
}

// The building standards' τl table starts below its heading and formulas,
// 40 rows there and the rest on the next page, on paper and in Word.
TEST(Sections, BuildingResistanceTableFollowsItsHeading)
{
    QTemporaryDir dir;
    for (int type : {3, 9}) {
        const std::string what = "type " + std::to_string(type);
        Project pr(type);
        pr.Choose({0});
        AddPoint(pr, CString("P"), 1.0, Rows(50, 1.0, 0.38));
        const QString form = QStringLiteral("LiqCalcFL2.gfm");
        // The complete report is laid, so there are pages before and after the table, and their
        // counts are 0.
        Laid paper(pr, [&] { pr.core.PrintArch(&pr.data); });
        std::vector<int> rows = paper.PerPage(form, {"9"});
        std::vector<int> notes = paper.PerPage(form, {"6", "7"});
        // Dropping the pages without rows leaves only the table's own pages, so 40 and 10 can be
        // compared whatever comes before them.
        std::erase(rows, 0);
        EXPECT_EQ(rows, std::vector<int>({40, 10})) << what;
        // The heading shares the first page of the table's rows.
        const std::vector<int> all = paper.PerPage(form, {"9"});
        for (size_t page = 0; page < all.size(); ++page)
            if (notes[page] > 0) {
                EXPECT_EQ(all[page], 40) << what;
            }

        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString(DetailTemplate(type)), TRUE);
        pr.core.PrintArchWord(&pr.data);
        pr.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        const QString path = dir.filePath(QStringLiteral("a.docx"));
        ASSERT_EQ(pr.core.m_pWord->SaveAs(CString(path)), 1) << what;
        // Copies of the report are kept only when the environment variable names a folder, and
        // only for type 3. Otherwise everything stays in the temporary folder.
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty() && type == 3) {
            // QFile::copy does not overwrite an existing file, so the copy from an earlier run is
            // removed first.
            QFile::remove(QString::fromLocal8Bit(grab) + QStringLiteral("/arch-resistance.docx"));
            QFile::copy(path, QString::fromLocal8Bit(grab) + QStringLiteral("/arch-resistance.docx"));
            // PdfText is called here for the PDF it writes at the given path; its text is not
            // used.
            PdfText(paper.layout, QString::fromLocal8Bit(grab) + QStringLiteral("/arch-resistance.pdf"));
        }
        // The angle brackets make the match a text that is exactly Cn, as in a column heading, and
        // not a formula that contains it.
        EXPECT_TRUE(
            NoBreakBetween(DocumentXml(path), QStringLiteral("液状化抵抗比 τl/σ'z と FL"), QStringLiteral(">Cn<")))
            << what;
    }
}

} // namespace
