// The standard Word report: the print items it writes with their
// separators, the shared headings and site blocks, the slip-face totals,
// the comparison list of saved results and the formula-block names, read
// from the blocks the Word server logged.
#include "common/TestSupport.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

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
    ASSERT_GE(listed.size(), 4u);
    EXPECT_EQ(listed[0], CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    EXPECT_EQ(listed[1], kWordStdLandscape);
    // The summary's title opens the landscape page: no break in between.
    EXPECT_EQ(listed[2], CString(u"ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１"));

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
    // The site gives no case text: the case line names the case reported.
    EXPECT_EQ(site->fields.at(CString(u"Ｃａｓｅ")), CString(u"ケースW"));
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
        // The title the paper gives the totals by strength group.
        manager.GetWord()->InsertBlock(kWordStdEnd);
        const QString docx = m_dir.filePath(QStringLiteral("slidesum.docx"));
        manager.GetWord()->SaveAs(CString(docx));
        CDocxPackage package;
        ASSERT_TRUE(package.ReadFile(CString(docx), nullptr));
        const QString body = QString::fromUtf8(package.parts["word/document.xml"]);
        EXPECT_TRUE(body.contains(QStringLiteral("強度別の集計")));
        EXPECT_FALSE(body.contains(QStringLiteral("すべり面の集計")));
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/word-slidesum.docx"));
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

namespace {

arn::CCase WordStdResult(const char16_t* name, int kind, int tansui, int quake, int cfId, std::array<double, 2> fs,
    std::array<double, 2> pfs, std::array<double, 2> pr)
{
    arn::CCase c;
    c.SetCaseName(CString(name));
    c.SetQuake(quake);
    c.m_nCalcType = kind;
    c.m_nTansuiMethod = tansui;
    c.SetCFID(cfId);
    c.m_Fs = fs;
    c.m_PFs = pfs;
    c.m_Pr = pr;
    return c;
}

// Each block of a log from `from` on, with the values of the fields asked.
std::vector<std::string> WordStdRows(
    const std::vector<CWordLogEntry>& log, size_t from, std::initializer_list<const char16_t*> fields)
{
    std::vector<std::string> out;
    for (size_t i = from; i < log.size(); ++i) {
        std::string row = log[i].block.ToUtf8();
        for (const char16_t* f : fields) {
            const auto it = log[i].fields.find(CString(f));
            if (it != log[i].fields.end())
                row += "|" + it->second.ToUtf8();
        }
        out.push_back(row);
    }
    return out;
}

} // namespace

TEST_F(WordStandardReportTest, ComparisonListRowsTheSavedResultsAndTheirSets)
{
    const double no = -9e32;
    {
        // No saved result: the page title alone.
        CPrnManager manager;
        CWordServer& word = *Bound(manager).GetWord();
        manager.WordCaseItiran();
        EXPECT_EQ(WordStdRows(word.GetLog(), 0, {u"Ｔｉｔｌｅ"}),
            std::vector<std::string> {"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１|計算結果一覧表"});
    }
    // One result with both states and two normal ones: the two-state list,
    // whose rows grow with the formula name (41 bytes 4 lines, 39 bytes 3,
    // "Fellenius法" 1). Sets 2 and 5, neither in the site any more, are
    // listed once each.
    AddCalcResult(WordStdResult(u"A<1", 1, 5, 1, 2, {1.2349, 1.0555}, {1.2, 1.0}, {12.345, 6.789}), Cl());
    AddCalcResult(WordStdResult(u"B", 1, 4, 0, 5, {1.5, no}, {no, 1.0}, {3.0, no}), Cl());
    AddCalcResult(WordStdResult(u"C", 0, 0, 0, 2, {2.0, no}, {1.2, 1.0}, {-4.5, no}), Cl());
    CommitCalcResults(Cl(), 1);
    {
        CPrnManager manager;
        CWordServer& word = *Bound(manager).GetWord();
        manager.WordCaseItiran();
        const std::string f = "      -";
        const std::vector<std::string> want = {
            "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＨＥＡＤ＿３",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿４|A<1|2|修正Fellenius法(道路土工式・フィルダム法)|1.235|1.200|12."
            "35|1.056|1.000|6.79",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿４|B|5|修正Fellenius法(道路土工式・基準水面法)|1.500|" + f + "|" + f
                + "|" + f + "|" + f + "|" + f,
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿４|C|2|Fellenius法|2.000|1.200|-4.50|" + f + "|" + f + "|" + f,
            "ＶＰ＿Ｇｙｏｋａｎ＿２",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＨＥＡＤ＿６",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿７|2|リストから削除されています|-|-|-|-",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿７|5|リストから削除されています|-|-|-|-",
        };
        EXPECT_EQ(
            WordStdRows(word.GetLog(), 0,
                {u"ＣａｓｅＮａｍｅ", u"Ｃφ番号", u"ＳｉｋｉＮａｍｅ", u"ＧｙａｋｕＳｉｋｉＮａｍｅ", u"ＦｓＮ",
                    u"ｐＦｓＮ", u"ＰｒＮ", u"ＦｓＱ", u"ｐＦｓＱ", u"ＰｒＱ", u"Ｃ", u"φ", u"ｔａｎφ", u"Ｙｕｒａｉ"}),
            want);
        // Title 2, head 3, rows 4 + 3 + 1, spacing 1, set head 2, sets 2.
        EXPECT_EQ(manager.GetWordLine(), 18);
    }
    // The whole report of the list saves: the template holds its blocks.
    const auto written = WriteItems({5}, QStringLiteral("list.docx"));
    EXPECT_EQ(written.back().block, kWordStdEnd);
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(m_dir.filePath(QStringLiteral("list.docx")),
            QString::fromLocal8Bit(shots) + QStringLiteral("/word-list.docx"));
    ClearCalcResults();
    // Seismic-only results: the one-state list shows the seismic values in
    // its columns.
    AddCalcResult(WordStdResult(u"D", 0, 0, 2, -1, {no, 0.9876}, {1.2, 1.1}, {no, 3.219}), Cl());
    CommitCalcResults(Cl(), 1);
    {
        CPrnManager manager;
        CWordServer& word = *Bound(manager).GetWord();
        manager.WordCaseItiran();
        const std::vector<std::string> want = {
            "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿１０|(地震時)",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＨＥＡＤ＿０",
            "ＶＰ＿ＣａｓｅＩｔｉｒａｎ＿ＤＡＴＡ＿１|D||Fellenius法|0.988|1.100|3.22",
        };
        EXPECT_EQ(WordStdRows(word.GetLog(), 0,
                      {u"ＱｕａｋｅＭｏｄｅ", u"ＣａｓｅＮａｍｅ", u"Ｃφ番号", u"ＳｉｋｉＮａｍｅ", u"ＦｓＮ",
                          u"ｐＦｓＮ", u"ＰｒＮ"}),
            want);
        EXPECT_EQ(manager.GetWordLine(), 7);
    }
}

TEST_F(WordStandardReportTest, FormulaBlocksArePickedByKindMethodAndFamily)
{
    // The shipped template with one more block that shows the three fields
    // of the pore-water term.
    const QString templ = m_dir.filePath(QStringLiteral("u.docx"));
    {
        CDocxPackage package;
        ASSERT_TRUE(package.ReadFile(CPrnManager::FindPrnFolder() + CString(u"ARN_REPORT.docx"), nullptr));
        QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
        const QString extra = QStringLiteral("<w:p><w:r><w:t>{{#block ＵＣｈｅｃｋ}}</w:t></w:r></w:p>"
                                             "<w:p><w:r><w:t>{{Ｕ式}}|{{添え字}}|{{Ｕ式２}}</w:t></w:r></w:p>"
                                             "<w:p><w:r><w:t>{{/block}}</w:t></w:r></w:p>");
        const qsizetype at = doc.lastIndexOf(QStringLiteral("<w:sectPr"));
        ASSERT_GT(at, 0);
        doc.insert(at, extra);
        package.parts["word/document.xml"] = doc.toUtf8();
        QFile f(templ);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(package.Write(nullptr));
    }
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    CWordServer& word = *manager.StartWord();
    word.Open(CString(templ), TRUE);
    auto uTerm = [&](int kind, int method, int family) {
        manager.WordFelleSiki(kind, method, family, 0);
        word.InsertBlock(CString(u"ＵＣｈｅｃｋ"));
        const auto& f = word.GetLog().back().fields;
        return f.at(CString(u"Ｕ式")).ToUtf8() + "|" + f.at(CString(u"添え字")).ToUtf8() + "|"
            + f.at(CString(u"Ｕ式２")).ToUtf8();
    };
    // The method sets the term on every call, whatever the kind or family.
    EXPECT_EQ(uTerm(1, 3, 3), "l･cos|2|α");
    EXPECT_EQ(uTerm(0, 3, 0), "l･cos|2|α");
    EXPECT_EQ(uTerm(1, 5, 1), "d･cosα||");
    EXPECT_EQ(uTerm(1, 1, 9), "l||");

    struct Row
    {
        int kind, method, family, strength;
        const char16_t* prefix;
    };
    const Row rows[] = {
        {0, 0, 0, 0, u"ＶＰ＿ＦｅｌｌｅＮｏ＿"},
        {1, 4, 1, 0, u"ＶＰ＿ＰｒＦｅｌｌｅＫｉｊｕｎ＿"},
        {1, 3, 2, 0, u"ＶＰ＿ＰＦｅｌｌｅＦｉｌｌ＿"},
        {1, 6, 0, 0, u""},
        {1, 6, 3, 0, u"ＶＰ＿ＣｈｋＦｅｌｌｅＴａｎｓｕｉ＿"},
        {7, 0, 5, 0, u"ＶＰ＿ＢａｓＦｅｌｌｅＣｈｅｂｏ＿"},
        // Kind 8's Pr page is kind 2's; its other pages are its own.
        {8, 0, 1, 0, u"ＶＰ＿ＰｒＦｅｌｌｅＲｅｖｉｓｅ＿"},
        {8, 0, 0, 0, u"ＶＰ＿ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {8, 0, 2, 0, u"ＶＰ＿ＰＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {8, 0, 3, 0, u"ＶＰ＿ＣｈｋＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {8, 0, 4, 0, u"ＶＰ＿ＣＦａｉ０ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        {8, 0, 5, 0, u"ＶＰ＿ＢａｓＦｅｌｌｅＲｅｖｉｓｅＵＢ＿"},
        // Without a seismic set kind 9 back-calculates as kind 0.
        {9, 0, 4, 0, u"ＶＰ＿ＣＦａｉ０Ｆｅｌｌｅ＿"},
        {6, 0, 4, 1, u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ２＿"},
        {6, 0, 4, 2, u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ＿"},
        {10, 0, 0, 0, u""},
        {11, 0, 5, 0, u""},
        {0, 0, 6, 0, u""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(manager.WordFelleSiki(r.kind, r.method, r.family, r.strength), CString(r.prefix))
            << r.kind << " " << r.method << " " << r.family << " " << r.strength;

    // A set back-calculated in the seismic state has its own formulas.
    const int id = Cl().AddCF(5, 10);
    ASSERT_NE(Cl().GetCF(id), nullptr);
    Cl().GetCF(id)->m_nQuake = 2;
    m_case->SetCFID(id);
    EXPECT_EQ(manager.WordFelleSiki(9, 0, 4, 0), CString(u"ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＮｏｒｉｎ＿"));
    EXPECT_EQ(manager.WordFelleSiki(4, 0, 4, 0), CString());
    m_case->SetCFID(-1);

    // The predicates read the ponding method alone.
    m_case->m_nCalcType = 0;
    m_case->m_nTansuiMethod = 0;
    manager.SetCase(m_case);
    EXPECT_TRUE(manager.IsKijunSuimen());
    EXPECT_FALSE(manager.IsFillDam());
    EXPECT_FALSE(manager.IsTakuchiCalc());
    m_case->m_nCalcType = 11;
    m_case->m_nTansuiMethod = 5;
    manager.SetCase(m_case);
    EXPECT_FALSE(manager.IsKijunSuimen());
    EXPECT_TRUE(manager.IsFillDam());
    EXPECT_TRUE(manager.IsTakuchiCalc());
}

TEST_F(WordStandardReportTest, SummaryWritesCoverFigureAndBothTables)
{
    auto summary = [&](std::vector<std::string>& names, CPrnManager& manager) -> const std::vector<CWordLogEntry>& {
        CWordServer& word = *Bound(manager).GetWord();
        manager.WordKaniReport(0);
        for (const CWordLogEntry& e : word.GetLog())
            names.push_back(e.block.ToUtf8());
        return word.GetLog();
    };
    {
        // Normal and seismic, the slip line in three straight sections; the
        // boundary y = 13 - 0.1x crosses the second (y = 12 - 0.25(x - 22))
        // at (30, 10) and the third (y = 9 + 0.1(x - 34)) at (37, 9.3), so
        // those two list two parts each.
        m_case->m_PFs = {1.2, -9e32};
        CPrnManager manager;
        std::vector<std::string> names;
        const auto& log = summary(names, manager);
        // The cover, the summary's page under its title as on paper, and
        // the tables' page under the title they continue.
        const std::vector<std::string> want = {"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿０", "ＳｅｔＲｅｔｕｒｎ",
            "ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１", "ＶＰ＿Ｇｅｎｂａ＿０", "ＶＰ＿Ｇｙｏｋａｎ＿２", "ＶＰ＿Ｇｙｏｋａｎ＿３",
            "ＶＰ＿Ｐｉｃｔｕｒｅ＿１４", "ＶＰ＿Ｇｙｏｋａｎ＿３", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿１１",
            "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿５", "ＳｅｔＲｅｔｕｒｎ", "ＶＰ＿ＴａｂｌｅＴｉｔｌｅ",
            "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿１", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２",
            "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２",
            "ＶＰ＿Ｇｙｏｋａｎ＿２", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿３", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿４",
            "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿４", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿４", "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿４",
            "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿５"};
        EXPECT_EQ(names, want);
        // The tables' page: the continued title 1, head 4, rows 5,
        // spacing 1, head 4, rows 3 and the total.
        EXPECT_EQ(manager.GetWordLine(), 19);
        ASSERT_EQ(log.size(), want.size());
        EXPECT_EQ(log[2].fields.at(CString(u"Ｔｉｔｌｅ")), CString(u"安定計算総括表"));
        EXPECT_EQ(log[11].fields.at(CString(u"ＴａｂｌｅＴｉｔｌｅ")), CString(u"安定計算総括表（続き）"));
        EXPECT_EQ(log[6].pictures, std::vector<CString> {CString("DANMEN")});
        EXPECT_EQ(log[8].fields.at(CString(u"ＳｉｋｉＮａｍｅ")), CString(u"Fellenius法"));
        EXPECT_EQ(log[8].fields.at(CString(u"ｐＦｓＮ")), CString(u"1.200"));
        EXPECT_EQ(log[8].fields.at(CString(u"ｐＦｓＱ")), CString());
        // The first section from (12, 20) to (22, 12); the totals row.
        EXPECT_EQ(log[13].fields.at(CString(u"Ｎｏ")), CString(u"1"));
        EXPECT_EQ(log[13].fields.at(CString(u"Ｘｓ")), CString(u"12.000"));
        EXPECT_EQ(log[13].fields.at(CString(u"Ｙｅ")), CString(u"12.000"));
        EXPECT_EQ(log[13].fields.at(CString(u"ａｒｃＴｙｐｅ")), CString(u"直線"));
        // Each part with its own ends and its stratum's c and φ (upper
        // 10 and 20, lower 15 and 25).
        const char16_t* const parts[5][7] = {{u"1", u"12.000", u"20.000", u"22.000", u"12.000", u"10.00", u"20.00"},
            {u"2", u"22.000", u"12.000", u"30.000", u"10.000", u"10.00", u"20.00"},
            {u"〃", u"30.000", u"10.000", u"34.000", u"9.000", u"15.00", u"25.00"},
            {u"3", u"34.000", u"9.000", u"37.000", u"9.300", u"15.00", u"25.00"},
            {u"〃", u"37.000", u"9.300", u"44.000", u"10.000", u"10.00", u"20.00"}};
        const char16_t* const fields[7] = {u"Ｎｏ", u"Ｘｓ", u"Ｙｓ", u"Ｘｅ", u"Ｙｅ", u"Ｃ", u"φ"};
        for (size_t r = 0; r < 5; ++r)
            for (size_t f = 0; f < 7; ++f)
                EXPECT_EQ(log[13 + r].fields.at(CString(fields[f])), CString(parts[r][f])) << r << " " << f;
        EXPECT_EQ(log[23].fields.at(CString(u"Ｎｏ")), CString(u"合計"));
        // The section widths: 10 + 12 + 10.
        EXPECT_EQ(log[23].fields.at(CString(u"ｄ")), CString(u"32.000"));
    }
    {
        // Seismic only, the slice figure on: the figure with its slices and
        // the normal-only totals table carrying the seismic sums.
        m_case->m_nQuake = 2;
        m_view.DrawOption().flag[0] = 1;
        CPrnManager manager;
        std::vector<std::string> names;
        const auto& log = summary(names, manager);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ＶＰ＿Ｐｉｃｔｕｒｅ＿３"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿１１"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿１２"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿０"), 1);
        const auto row = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿１"); });
        ASSERT_NE(row, log.end());
        EXPECT_FALSE(row->fields.at(CString(u"ＳＮ")).IsEmpty());
        m_view.DrawOption().flag[0] = 0;
    }
    {
        // Without a slip face no summary at all, not even the cover.
        m_case->SetActive(arn::kSlideFace, -1);
        CPrnManager manager;
        std::vector<std::string> names;
        summary(names, manager);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(manager.GetWordLine(), 0);
    }
}

// The pore-water force does not change with the earthquake: the summary's
// seismic totals name ΣU beside ΣS and ΣT as the normal ones do, with the
// same value, whichever formula chose the block.
TEST_F(WordStandardReportTest, TheSummaryTotalsGiveThePoreWaterForceInBothStates)
{
    m_case->SetQuake(1);
    m_case->m_PFs = {1.2, 1.0};
    const QRegularExpression totals(QStringLiteral("(常時|地震時)　(?:ΣN = [^　]*　)?ΣU = ([^　]*)　ΣS"));
    for (const int kind : {int(arn::CCase::kFellenius), int(arn::CCase::kBishop), int(arn::CCase::kJanbu)}) {
        SCOPED_TRACE(kind);
        m_case->m_nCalcType = kind;
        CPrnManager manager;
        CWordServer& word = *Bound(manager).GetWord();
        manager.WordKaniReportPic(0);
        word.InsertBlock(kWordStdEnd);
        const QString docx = m_dir.filePath(QStringLiteral("totals%1.docx").arg(kind));
        ASSERT_NE(word.SaveAs(CString(docx)), 0) << word.GetLastError().ToUtf8();
        CDocxPackage package;
        ASSERT_TRUE(package.ReadFile(CString(docx), nullptr));
        QString text = QString::fromUtf8(package.parts["word/document.xml"]);
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QStringList states, values;
        for (auto m = totals.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            states << match.captured(1);
            values << match.captured(2);
        }
        ASSERT_EQ(states, (QStringList {QStringLiteral("常時"), QStringLiteral("地震時")})) << text.toStdString();
        EXPECT_FALSE(values[0].isEmpty());
        EXPECT_EQ(values[1], values[0]);
    }
}

// The summary's figure stands in a frame on paper (a 0.2 mm line); the
// Word picture carries it round its edge: 2 pixels at 8 pixels a mm, dark
// on all four sides, the figure's white margin inside it. So do the other
// figures the paper frames: the C-φ graph, the anchor figures and the
// contours.
TEST_F(WordStandardReportTest, FiguresFramedOnPaperCarryTheFrameInWord)
{
    auto expectFramed = [](const QImage& picture) {
        const int w = picture.width(), h = picture.height();
        auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 100; };
        int edges[4] = {0, 0, 0, 0}, inside = 0;
        for (int t = 0; t < 2; ++t) {
            for (int x = 0; x < w; ++x) {
                edges[0] += dark(x, t);
                edges[1] += dark(x, h - 1 - t);
            }
            for (int y = 0; y < h; ++y) {
                edges[2] += dark(t, y);
                edges[3] += dark(w - 1 - t, y);
            }
        }
        for (int x = 3; x < w - 3; ++x)
            inside += dark(x, 3) + dark(x, h - 4);
        EXPECT_EQ(edges[0], 2 * w);
        EXPECT_EQ(edges[1], 2 * w);
        EXPECT_EQ(edges[2], 2 * h);
        EXPECT_EQ(edges[3], 2 * h);
        EXPECT_EQ(inside, 0);
    };
    // The section alone (900 x 450) and with its slices (975 x 500), as the
    // document holds them.
    for (const auto& [slices, size] : {std::pair {0, QSize(900, 450)}, std::pair {1, QSize(975, 500)}}) {
        SCOPED_TRACE(slices);
        m_view.DrawOption().flag[0] = slices;
        const QString docx = m_dir.filePath(QStringLiteral("frame%1.docx").arg(slices));
        WriteItems({0}, QFileInfo(docx).fileName());
        CDocxPackage package;
        ASSERT_TRUE(package.ReadFile(CString(docx), nullptr));
        std::vector<QImage> media;
        for (const auto& [name, bytes] : package.parts)
            if (name.rfind("word/media/", 0) == 0)
                media.push_back(QImage::fromData(bytes));
        ASSERT_EQ(media.size(), 1u);
        EXPECT_EQ(media[0].size(), size);
        expectFramed(media[0]);
    }
    m_view.DrawOption().flag[0] = 0;
    // The ponding report's section of a print case is the same figure.
    CPrnManager manager;
    std::unique_ptr<QImage> picture;
    Bound(manager).DrawPicture(picture, CString("TANSUI0"), CRect(0, 0, 900, 460));
    ASSERT_NE(picture, nullptr);
    expectFramed(*picture);
    for (const char* id : {"C_FAI_PIC", "DANMEN_ANCHORMAE", "DANMEN_ANCHOR_A000_P001", "ARC_FS_MIN_CONTOUR",
             "ARC_PR_MAX_CONTOUR", "ARC_FS_MIN_CONTOUR_N", "ARC_PR_MAX_CONTOUR_Q"}) {
        SCOPED_TRACE(id);
        Bound(manager).DrawPicture(picture, CString(id), CRect(0, 0, 600, 400));
        ASSERT_NE(picture, nullptr);
        expectFramed(*picture);
    }
}

TEST_F(WordStandardReportTest, ASavedSitesCaseWritesItsSummaryAsWordPages)
{
    const QString path = m_dir.filePath(QStringLiteral("断面.tv8"));
    ASSERT_TRUE(QFile::copy(testsupport::DataDir() + QStringLiteral("/tv8/section.tv8"), path));
    m_doc->RemoveView(&m_view);
    m_doc = nullptr;
    ASSERT_EQ(m_app->OpenSitePath(CString(path)), 1);
    for (CARNwinDoc* doc : Docs())
        if (doc->GetCase() && !doc->GetCase()->m_bInputScreen) {
            m_doc = doc;
            m_case = doc->GetCase();
            break;
        }
    ASSERT_NE(m_doc, nullptr);
    // Its section gains the report fixtures' slope and circle.
    NewmarkReportSlope(Cl(), *m_case);
    m_doc->AddView(&m_view);
    if (Cl().m_siteName.IsEmpty())
        Cl().m_siteName = CString(u"保存現場");
    const CString site = Cl().m_siteName;

    // The case computed as the calculation command does.
    double fs[2] = {0, 0}, pr[2] = {0, 0};
    {
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        driver.KeisanFsPr(fs[0], fs[1], pr[0], pr[1], m_case->m_PFs[0], m_case->m_PFs[1]);
    }
    ASSERT_GT(fs[0], 0);
    // Rounded half away from zero as the printed report rounds: safety
    // factors to three decimals, forces to two.
    auto shown = [](double v, int decimals) {
        const double scale = std::pow(10.0, decimals);
        const double r = std::floor(std::fabs(v) * scale + 0.5 + 1e-7) / scale;
        return (v < -1e-8 ? QStringLiteral("-") : QString()) + QString::number(r, 'f', decimals);
    };

    // A single arc given by its centre and radius has no points of its own.
    ASSERT_EQ(m_case->GetActiveShape(arn::kSlideFace, Cl())->GetSize(), 0);
    const auto log = WriteItems({0, 1}, QStringLiteral("保存.docx"));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                  [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２"); }),
        1);
    const QString docx = m_dir.filePath(QStringLiteral("保存.docx"));
    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("保存.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << output.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/word-summary.pdf"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    // pdftotext may split the texts at their spaces.
    const QString text = QString::fromUtf8(output).remove(u' ');
    EXPECT_TRUE(text.contains(QString(site.ToQString()).remove(u' '))) << text.toStdString();
    const CString formula = CPrnManager::GetCalcMethodName(
        m_case->m_nCalcType, m_case->m_nTansuiMethod, m_case->m_nJanbuType, m_case->m_nSlipType);
    ASSERT_FALSE(formula.IsEmpty());
    EXPECT_TRUE(text.contains(formula.ToQString())) << formula.ToUtf8();
    EXPECT_TRUE(text.contains(QStringLiteral("Fs=") + shown(fs[0], 3))) << shown(fs[0], 3).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pr=") + shown(pr[0], 2))) << shown(pr[0], 2).toStdString();
    // The conditions that follow number their headings from 1.
    EXPECT_TRUE(QString::fromUtf8(output).contains(QRegularExpression(QStringLiteral("(^|\\s)1\\.(\\s|　)"))));
    EXPECT_TRUE(text.contains(QStringLiteral("地質定数")));
    // Every page break opens one page.
    const auto breaks
        = std::count_if(log.begin(), log.end(), [](const CWordLogEntry& e) { return e.block == kWordStdBreak; });
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &output, &error));
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("Pages:           %1").arg(breaks + 1)))
        << output.toStdString() << breaks;
}
