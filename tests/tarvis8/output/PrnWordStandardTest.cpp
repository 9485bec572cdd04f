// The standard Word report: the print items it writes with their
// separators, the shared headings and site blocks, the slip-face totals,
// the comparison list of saved results and the formula-block names, read
// from the blocks the Word server logged.
#include "common/TestSupport.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <vector>

namespace {

class WordStandardReportTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        m_items = CalcPrintItems();
        ClearCalcResults();
        // A slope with a slip line through two strata and a water level.
        AddWordStdShape(arn::kTerrain, u"地形", {{0, 20}, {20, 20}, {40, 10}, {60, 10}});
        AddWordStdShape(arn::kSlideFace, u"すべり1", {{12, 20}, {22, 12}, {34, 9}, {44, 10}});
        AddWordStdShape(arn::kWaterLevel, u"水位", {{0, 14}, {60, 8}});
        AddWordStdShape(arn::kStratumLine, u"層境", {{0, 13}, {60, 7}});
        Cl().m_siteName = CString(u"現場W");
        Cl().m_lineName = CString(u"測線W");
        Cl().m_remarks = CString(u"A<B 'c'");
        m_case = NewCase(CString(u"ケースW"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        while (Cl().GetStratumPropSize() < 2)
            Cl().AddNewStratumProp()->m_name = CString(u"基盤");
        for (int i = 0; i < Cl().GetStratumPropSize(); ++i) {
            arn::CStratumProp* soil = Cl().GetStratumProp(i);
            soil->m_gammaT = soil->m_gammaSat = 18;
            soil->m_c = 10 + 5 * i;
            soil->m_phi = 20 + 5 * i;
        }
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    void TearDown() override
    {
        CalcPrintItems() = m_items;
        ClearCalcResults();
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    void AddWordStdShape(int kind, const char16_t* name, std::initializer_list<std::pair<double, double>> points)
    {
        arn::CShape* s = Cl().CreateShape(kind, CString(name));
        for (const auto& [x, y] : points)
            s->Add(x, y);
    }
    // Writes the standard report with only the items given and returns the
    // blocks it inserted.
    std::vector<CWordLogEntry> WriteItems(std::initializer_list<int> items, const QString& file)
    {
        CalcPrintItems().fill(0);
        for (int i : items)
            CalcPrintItems()[size_t(i)] = 1;
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(m_dir.filePath(file))), 1) << m_boxes.LastText().ToUtf8();
        return manager.GetLastWordLog();
    }
    static std::vector<CString> Blocks(const std::vector<CWordLogEntry>& log)
    {
        std::vector<CString> out;
        for (const CWordLogEntry& e : log)
            out.push_back(e.block);
        return out;
    }
    CPrnManager& Bound(CPrnManager& manager)
    {
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        manager.StartWord()->Open(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
        return manager;
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::array<int, 12> m_items {};
};

const CString kWordStdEnd(u"Ｅｎｄ");
const CString kWordStdBreak(u"ＳｅｔＲｅｔｕｒｎ");
const CString kWordStdLandscape(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");

} // namespace

TEST_F(WordStandardReportTest, PrintItemsChooseTheSectionsAndTheirSeparators)
{
    // No item: the closing block alone.
    EXPECT_EQ(Blocks(WriteItems({}, QStringLiteral("none.docx"))), std::vector<CString> {kWordStdEnd});

    // Items 2 and 3 of a case without a C-φ set: item 2 writes nothing, item
    // 3 still opens its page.
    ASSERT_EQ(m_case->GetCFID(), -1);
    const auto fs = Blocks(WriteItems({2, 3}, QStringLiteral("fs.docx")));
    ASSERT_FALSE(fs.empty());
    EXPECT_EQ(fs.front(), kWordStdBreak);
    EXPECT_EQ(fs.back(), kWordStdEnd);

    // The slice summary alone opens no landscape section; after the
    // comparison list it does, without a page break.
    const auto slices = Blocks(WriteItems({8}, QStringLiteral("slices.docx")));
    EXPECT_EQ(std::count(slices.begin(), slices.end(), kWordStdLandscape), 0);
    const auto listed = Blocks(WriteItems({5, 8}, QStringLiteral("listed.docx")));
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[0], CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    EXPECT_EQ(listed[1], kWordStdLandscape);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kWordStdBreak), 0);

    // The summary first, then the comparison list on a page of its own.
    const auto both = WriteItems({0, 5}, QStringLiteral("both.docx"));
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both.front().block, CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿０"));
    const auto title = std::find_if(both.begin(), both.end(), [](const CWordLogEntry& e) {
        const auto t = e.fields.find(CString(u"Ｔｉｔｌｅ"));
        return t != e.fields.end() && t->second == CString(u"計算結果一覧表");
    });
    ASSERT_NE(title, both.end());
    ASSERT_NE(title, both.begin());
    EXPECT_EQ((title - 1)->block, kWordStdBreak);
    EXPECT_EQ(both.back().block, kWordStdEnd);
}

TEST_F(WordStandardReportTest, HeadingsNumberByLevelAndRestartAfterThePageTitle)
{
    CPrnManager manager;
    CWordServer& word = *Bound(manager).GetWord();
    manager.WordMidasi(CString(u"章"), 0, false);
    manager.WordMidasi(CString(u"節1"), 1, false);
    manager.WordMidasi(CString(u"節2"), 1, true);
    manager.WordMidasi(CString(u"章2"), 0, false);
    manager.WordCaseMemo(CString(u"題"), false);
    manager.WordMidasi(CString(u"新章"), 0, false);
    manager.WordMidasi(CString(u"無番号"), 5, false);
    manager.WordMidasi(CString(u"拡張"), 12, false);
    std::vector<std::string> got;
    for (const CWordLogEntry& e : word.GetLog()) {
        const auto m = e.fields.find(CString(u"Ｍｉｄａｓｉ"));
        got.push_back(e.block.ToUtf8() + " " + (m == e.fields.end() ? std::string("-") : m->second.ToUtf8()));
    }
    const std::vector<std::string> want = {
        "ＶＰ＿Ｍｉｄａｓｉ＿０ 1.",
        "ＶＰ＿Ｍｉｄａｓｉ＿１ 1.1",
        "ＶＰ＿Ｍｉｄａｓｉ＿１ 1.2",
        "ＶＰ＿Ｇｙｏｋａｎ＿３ -",
        "ＶＰ＿Ｍｉｄａｓｉ＿０ 2.",
        "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１ -",
        "ＶＰ＿Ｍｉｄａｓｉ＿０ 1.",
        "ＶＰ＿Ｍｉｄａｓｉ＿５ ",
    };
    EXPECT_EQ(got, want);
    // Level 12 asks for a block the template does not hold.
    EXPECT_TRUE(word.GetLastError().ToQString().contains(QStringLiteral("ＶＰ＿Ｍｉｄａｓｉ＿１２")))
        << word.GetLastError().ToUtf8();
    // The page title sets 2 lines, each heading adds 1.
    EXPECT_EQ(manager.GetWordLine(), 5);
}

TEST_F(WordStandardReportTest, SiteTextsReachTheDocumentWhole)
{
    CalcPrintItems().fill(0);
    CalcPrintItems()[0] = 1;
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    const QString docx = m_dir.filePath(QStringLiteral("site.docx"));
    ASSERT_EQ(manager.PrintWord(CString(docx)), 1);
    const auto& log = manager.GetLastWordLog();
    const auto site = std::find_if(
        log.begin(), log.end(), [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿Ｇｅｎｂａ＿０"); });
    ASSERT_NE(site, log.end());
    EXPECT_EQ(site->fields.at(CString(u"Ｒｅｍａｒｋｓ")), CString(u"A<B 'c'"));
    CDocxPackage package;
    ASSERT_TRUE(package.ReadFile(CString(docx), nullptr));
    const QString body = QString::fromUtf8(package.parts["word/document.xml"]);
    EXPECT_TRUE(body.contains(QStringLiteral("A&lt;B 'c'")) || body.contains(QStringLiteral("A&lt;B &apos;c&apos;")));
    EXPECT_TRUE(body.contains(QStringLiteral("現場W")));
    EXPECT_TRUE(body.contains(QStringLiteral("測線W")));
}

TEST_F(WordStandardReportTest, SlipTotalsTakeTheirBlocksByGroupsAndStates)
{
    // Pushes the line counter with unnumbered headings (one line each).
    auto lines = [](CPrnManager& m, int n) {
        for (int i = 0; i < n; ++i)
            m.WordMidasi(CString(), 5, false);
    };
    auto sum = [&](int quake, int startLine, std::vector<std::string>& names, CPrnManager& manager) {
        m_case->m_nQuake = quake;
        CWordServer& word = *Bound(manager).GetWord();
        lines(manager, startLine);
        const size_t from = word.GetLog().size();
        manager.WordSlideSum();
        for (size_t i = from; i < word.GetLog().size(); ++i)
            names.push_back(word.GetLog()[i].block.ToUtf8());
        return word.GetLog();
    };
    {
        // Two strength groups, normal and seismic: head ４, data ６, the
        // note of the two rows.
        CPrnManager manager;
        std::vector<std::string> names;
        const auto log = sum(1, 0, names, manager);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＨＥＡＤ＿４");
        EXPECT_EQ(names[1], "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿６");
        EXPECT_EQ(names[2], "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿６");
        EXPECT_EQ(log[log.size() - 3].fields.at(CString(u"Ｇｅｎｂａ＿２")), CString(u"※上段：常時、下段：地震時"));
        EXPECT_EQ(log[log.size() - 2].fields.at(CString(u"Ｎｏ")), CString(u"1"));
        EXPECT_EQ(log.back().fields.at(CString(u"Ｎｏ")), CString(u"2"));
        // The strata's strengths as given: c 10 and 15, φ 20° and 25°.
        std::vector<CString> cs = {log[log.size() - 2].fields.at(CString(u"Ｃ")), log.back().fields.at(CString(u"Ｃ"))};
        std::sort(cs.begin(), cs.end());
        EXPECT_EQ(cs, (std::vector<CString> {CString(u"10.00"), CString(u"15.00")}));
        EXPECT_EQ(manager.GetWordLine(), 6);
    }
    {
        // Seismic only: the seismic sums stand in the normal columns of the
        // one-state rows.
        CPrnManager manager;
        std::vector<std::string> names;
        const auto log = sum(2, 0, names, manager);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[1], "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿５");
        EXPECT_EQ(log[log.size() - 3].fields.at(CString(u"Ｇｅｎｂａ＿２")), CString());
        EXPECT_FALSE(log.back().fields.at(CString(u"ΣＳ")).IsEmpty());
    }
    {
        // From line 39 the head goes on without a check; the first row
        // breaks the page and repeats the head, which takes its 4 lines.
        CPrnManager manager;
        std::vector<std::string> names;
        sum(0, 39, names, manager);
        const std::vector<std::string> want
            = {"ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＨＥＡＤ＿４", "ＳｅｔＲｅｔｕｒｎ", "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＨＥＡＤ＿４",
                "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿５", "ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿５"};
        EXPECT_EQ(names, want);
        EXPECT_EQ(manager.GetWordLine(), 6);
    }
    {
        // A table ending below line 10 sends the next section to a new page.
        CPrnManager manager;
        std::vector<std::string> names;
        sum(0, 5, names, manager);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "ＳｅｔＲｅｔｕｒｎ");
        EXPECT_EQ(manager.GetWordLine(), 0);
    }
}
