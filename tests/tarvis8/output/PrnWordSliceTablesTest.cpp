// The slice detail, surcharge and slice coordinate sections of the Word
// reports, written into the standard template for the slice-table site,
// whose slices can be worked out by hand.
#include "common/TestSupport.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "tarvis8/output/PrnWordSectionProbe.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A value rounded half away from zero at the digits of its unit code.
QString WordSliceShown(double v, int code)
{
    const double scale = std::pow(10.0, arn::CUnitFilter::ValidDigit(code));
    return QString::number(std::floor(v * scale + 0.5 + 1e-6) / scale, 'f', arn::CUnitFilter::ValidDigit(code));
}

struct WordSliceBlock
{
    QString name;
    std::map<CString, CString> fields;
    QString F(const char16_t* f) const
    {
        const auto it = fields.find(CString(f));
        return it == fields.end() ? u"<none>"_s : it->second.ToQString().trimmed();
    }
};

class PrnWordSliceProbeTest : public KindReportFixture
{
protected:
    // The sections written from that line count; the blocks without their
    // common prefix. Saved to path when one is given.
    std::vector<WordSliceBlock> Write(
        const std::function<void(CPrnManager&)>& write, int line = 0, const QString& path = QString())
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 0);
        manager.SetCase(m_case);
        CPrnWordSectionProbe probe(manager, line, CString());
        write(manager);
        m_endLine = probe.Line();
        std::vector<WordSliceBlock> out;
        for (const CWordLogEntry& e : probe.Word().GetLog()) {
            QString name = e.block.ToQString();
            if (name.startsWith(u"ＶＰ＿"_s))
                name = name.mid(3);
            out.push_back({name, e.fields});
        }
        if (!path.isEmpty()) {
            EXPECT_NE(probe.Word().SaveAs(CString(path)), 0) << probe.Word().GetLastError().ToUtf8();
        }
        return out;
    }
    static std::vector<WordSliceBlock> Of(const std::vector<WordSliceBlock>& blocks, const QString& stem)
    {
        std::vector<WordSliceBlock> out;
        for (const WordSliceBlock& b : blocks)
            if (b.name.startsWith(stem))
                out.push_back(b);
        return out;
    }
    static QStringList Names(const std::vector<WordSliceBlock>& blocks, const QString& stem = QString())
    {
        QStringList names;
        for (const WordSliceBlock& b : blocks)
            if (b.name.startsWith(stem))
                names << b.name.mid(stem.size());
        return names;
    }

    // Report kind `kind` of the case exported as the Word file `name` of
    // the test folder, then converted: the text and pages of the PDF; the
    // export's log in m_wordLog. A copy goes to $VELKO_SHOT_DIR if set.
    void ExportWord(int kind, const QString& name, bool layout, QString& text, int& pages)
    {
        const QString docx = m_dir.filePath(name);
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        ASSERT_EQ(manager.PrintWord(CString(docx)), 1);
        m_wordLog = manager.GetLastWordLog();
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/") + name);
        QString error;
        ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), layout, text, pages, error)) << error.toStdString();
    }
    // Each word found in the text after the one before it.
    static void ExpectInOrder(const QString& text, std::initializer_list<QString> words)
    {
        qsizetype at = 0;
        for (const QString& word : words) {
            const qsizetype found = text.indexOf(word, at);
            EXPECT_GE(found, 0) << word.toStdString() << "\n" << text.toStdString();
            if (found >= 0)
                at = found + word.size();
        }
    }

    int m_endLine = 0;
    std::vector<CWordLogEntry> m_wordLog;
};

class PrnWordSliceTablesTest : public PrnWordSliceProbeTest
{
protected:
    void SetUp() override
    {
        PrnWordSliceProbeTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(SliceTableSite(Cl(), *m_case));
    }
    void TearDown() override
    {
        arn::CSliceList::SetDefault();
        PrnWordSliceProbeTest::TearDown();
    }
    arn::CSpOverLoad* AddLoad(const char16_t* name, int kind, double x1, double x2, double q)
    {
        return AddSiteLoad(Cl(), *m_case, name, kind, x1, x2, q);
    }
    arn::CSpOverLoad* AddForce(const char16_t* name, double x, double addS, double decT)
    {
        return AddSiteForce(Cl(), *m_case, name, x, addS, decT);
    }
    // The site by residential-land formula 10 in both states, its result
    // computed about (15, 15) with the data's Kh 0.2; null when it failed.
    const arn::CTakuchiResult* Residential()
    {
        m_case->m_nCalcType = arn::CCase::kTakuchiFellenius;
        m_case->SetQuake(1);
        arn::CTakuchiData& t = m_doc->GetTaisakukou()->GetTakuchi();
        t.m_XO = 15;
        t.m_YO = 15;
        t.m_Kh = 0.2;
        t.m_nFormula = 10;
        return t.Keisan(Cl(), *m_case) == arn::kCalcOk ? t.GetActiveRes(-1) : nullptr;
    }
};

// The circle of some fifty slices, each with its arc part, exported by the
// standard report with only the print items a test selects.
class PrnWordCircleSlicesTest : public PrnWordSliceProbeTest
{
protected:
    void SetUp() override
    {
        PrnWordSliceProbeTest::SetUp();
        m_items = CalcPrintItems();
        CalcPrintItems().fill(0);
        ASSERT_NO_FATAL_FAILURE(ManySliceCircleSite(Cl(), *m_case));
    }
    void TearDown() override
    {
        arn::CSliceList::SetDefault();
        CalcPrintItems() = m_items;
        PrnWordSliceProbeTest::TearDown();
    }
    // The page breaks of the last export.
    long Breaks() const
    {
        return long(std::count_if(m_wordLog.begin(), m_wordLog.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"); }));
    }
    // The blocks of the last export named so.
    long Count(const char16_t* block) const
    {
        return long(std::count_if(
            m_wordLog.begin(), m_wordLog.end(), [&](const CWordLogEntry& e) { return e.block == CString(block); }));
    }

    std::array<int, 12> m_items {};
};

// The shell's own section, for the residential-land summary.
class PrnWordTakuchiTest : public PrnWordSliceProbeTest
{
protected:
    // The designated slip in both states, its residential-land result by
    // formula 10 computed about (20, 25) with Kh 0.2; only that print item
    // selected (none for 0). Null when the calculation failed.
    const arn::CTakuchiResult* Computed(int item)
    {
        DesignatedSlipCase(Cl(), *m_case);
        m_case->m_nCalcType = 10;
        arn::CTakuchiData& t = m_doc->GetTaisakukou()->GetTakuchi();
        t.m_XO = 20;
        t.m_YO = 25;
        t.m_Kh = 0.2;
        t.m_nFormula = 10;
        t.m_print.fill(0);
        if (item > 0)
            t.m_print[size_t(item - 1)] = 1;
        return t.Keisan(Cl(), *m_case) == arn::kCalcOk ? t.GetActiveRes(-1) : nullptr;
    }
};

} // namespace

TEST_F(PrnWordSliceTablesTest, TheDetailTableListsEachSlicesPiecesAndTotalAndHandsBackItsLines)
{
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceDetail(); });
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().name, u"ＣａｓｅＭｅｍｏＴ＿１"_s);
    EXPECT_EQ(blocks.front().F(u"Ｔｉｔｌｅ"), u"スライス詳細集計表"_s);
    const auto rows = Of(blocks, u"ＳｌｉｃｅＤｅｔａｉｌ"_s);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.front().name, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ"_s);
    EXPECT_EQ(rows.back().name, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＦＯＯＴ"_s);
    // Six slices, each closed by its total; the number on its first row.
    QStringList numbers;
    int pieces = 0, totals = 0;
    bool first = true;
    for (const WordSliceBlock& b : rows) {
        if (b.name.endsWith(u"ＤＡＴＡ１"_s) || b.name.endsWith(u"ＤＡＴＡ２"_s)) {
            if (first)
                numbers << b.F(u"Ｎｏ");
            else
                EXPECT_EQ(b.F(u"Ｎｏ"), QString());
            first = b.name.endsWith(u"ＤＡＴＡ２"_s);
            if (first) {
                ++totals;
                EXPECT_EQ(b.F(u"Ｎａｍｅ"), u"集計"_s);
                EXPECT_EQ(b.F(u"γ"), u"－"_s);
            } else {
                ++pieces;
                EXPECT_EQ(b.F(u"ｄ"), u"－"_s);
            }
        }
    }
    EXPECT_EQ(numbers, (QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(totals, 6);
    // Slice 1, [5, 8]: the slip runs from the ground at 10 to 4, all above
    // the stratum line: one piece, then its total of depths 0 and 6, area
    // 3 · 6 / 2 = 9, width 3 and weight 18 · 9 = 162.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ１"_s);
    EXPECT_EQ(rows[1].F(u"Ｍｏｉｓｔ"), u"水位線より上"_s);
    const WordSliceBlock& total = rows[2];
    EXPECT_EQ(total.name, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ２"_s);
    EXPECT_EQ(total.F(u"ｈ１"), Fixed(0, 19));
    EXPECT_EQ(total.F(u"ｈ２"), Fixed(6, 20));
    EXPECT_EQ(total.F(u"Ａ"), Fixed(9, 1));
    EXPECT_EQ(total.F(u"ｄ"), Fixed(3, 5));
    EXPECT_EQ(total.F(u"Ｗ"), Fixed(162, 32));
    // From the title's 2 lines: 13 + 14 for the head, 8.5 a piece and 6.5
    // a total; the counter takes the whole lines of that, plus one.
    const double h = 13 + 14 + 8.5 * pieces + 6.5 * totals;
    EXPECT_EQ(m_endLine, int(h / 6.5) + 1);
    // No load: no surcharge table, no explanation.
    EXPECT_TRUE(Of(blocks, u"ＳｌｉｃｅＫａｊｕ"_s).empty());
    EXPECT_TRUE(Of(blocks, u"ＳｌｉｃｅＰｉｃＥｘｐ"_s).empty());
}

TEST_F(PrnWordSliceTablesTest, ASliceThatDoesNotFitStartsOnANewPageWithTheHeadAgain)
{
    // 35 lines used: 227.5 + 14 for the head. Slice 1 (one piece) asks for
    // 13 points and takes 8.5 + 6.5, up to 256.5; slice 2 (two pieces)
    // asks for 8.5 + 13 and starts a new page.
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceDetailTable(); }, 35);
    const QStringList names = Names(blocks);
    ASSERT_GE(names.size(), 6);
    EXPECT_EQ(names.mid(0, 7),
        (QStringList {u"ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ"_s, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ１"_s,
            u"ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ２"_s, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＦＯＯＴ"_s, u"ＳｅｔＲｅｔｕｒｎ"_s,
            u"ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ"_s, u"ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ１"_s}))
        << names.join(u' ').toStdString();
    EXPECT_EQ(blocks[6].F(u"Ｎｏ"), u"2"_s);
}

TEST_F(PrnWordSliceTablesTest, EachPageTheDetailAndCoordinateTablesGoOnToOpensWithTheirTitle)
{
    // Slices at most 0.25 m wide: both tables run over several pages.
    arn::CSliceList::m_regDist = 0.25;
    const auto blocks = Write([](CPrnManager& m) {
        m.WordSliceDetail();
        m.WordSetReturn();
        m.WordSliceZahyo();
    });
    // Every break but the one before the second section's own title line
    // opens its page with the title of the table it goes on with.
    QStringList titles;
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
        if (blocks[i].name != u"ＳｅｔＲｅｔｕｒｎ"_s || blocks[i + 1].name.startsWith(u"ＣａｓｅＭｅｍｏ"_s))
            continue;
        EXPECT_EQ(blocks[i + 1].name, u"ＴａｂｌｅＴｉｔｌｅ"_s) << i;
        titles << blocks[i + 1].F(u"ＴａｂｌｅＴｉｔｌｅ");
    }
    EXPECT_GE(titles.count(u"スライス詳細集計表"_s), 2) << titles.join(u',').toStdString();
    EXPECT_GE(titles.count(u"スライス座標一覧"_s), 1) << titles.join(u',').toStdString();
}

TEST_F(PrnWordSliceTablesTest, TheSurchargeTableShowsEveryLoadWithTotalsAndKeepsTheSeismicMode)
{
    // A concentrated load of 10 at the slip's far end (x 25), a distributed
    // load of 20 over x 10-20 (slices 3 and 4) and a concentrated load of 5
    // at x 15.
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    AddLoad(u"分布", arn::CSpOverLoad::kBunpu, 10, 20, 20);
    AddLoad(u"集中", arn::CSpOverLoad::kSyutyu, 15, 15, 5);
    m_case->SetQuake(1);
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceDetail(); });
    EXPECT_EQ(m_case->GetQuake(), 1);
    const QString stem = u"ＳｌｉｃｅＫａｊｕ＿"_s;
    const QStringList table {u"ＨＥＡＤ＿０"_s, u"ＤＡＴＡ＿３"_s, u"ＤＡＴＡ＿１"_s, u"ＤＡＴＡ＿１"_s,
        u"ＤＡＴＡ＿２"_s, u"ＤＡＴＡ＿３"_s, u"ＦＯＯＴ＿５"_s};
    // The normal table, then the seismic one under it.
    EXPECT_EQ(Names(blocks, stem), table + table);
    QStringList titles;
    for (const WordSliceBlock& b : blocks)
        if (b.name == u"ＣａｓｅＭｅｍｏＴ＿１"_s)
            titles << b.F(u"Ｔｉｔｌｅ");
    EXPECT_EQ(
        titles, (QStringList {u"スライス詳細集計表"_s, u"上載荷重集計表 (常時)"_s, u"上載荷重集計表 (地震時)"_s}));
    const auto kaju = Of(blocks, stem);
    // Slice 3: the distributed load alone, 20 over 5 m on a level base.
    const WordSliceBlock& spread = kaju[1];
    EXPECT_EQ(spread.F(u"Ｎｏ"), u"3"_s);
    EXPECT_EQ(spread.F(u"ｂ"), Fixed(5, 5));
    EXPECT_EQ(spread.F(u"θ"), Fixed(0, 2));
    EXPECT_EQ(spread.F(u"Ｑ"), u"－"_s);
    EXPECT_EQ(spread.F(u"α"), u"－"_s);
    EXPECT_EQ(spread.F(u"ｑ１"), Fixed(20, 39));
    EXPECT_EQ(spread.F(u"ＱｖＮ"), Fixed(100, 32));
    // Slice 4: both loads, the second row without the slice columns, and
    // the slice's own total of 100 + 5.
    EXPECT_EQ(kaju[2].F(u"Ｎｏ"), u"4"_s);
    EXPECT_EQ(kaju[3].F(u"Ｎｏ"), QString());
    EXPECT_EQ(kaju[3].F(u"ｂ"), QString());
    EXPECT_EQ(kaju[3].F(u"Ｑ"), Fixed(5, 39));
    EXPECT_EQ(kaju[3].F(u"ｑ１"), u"－"_s);
    EXPECT_EQ(kaju[4].F(u"ｂ"), u"集計"_s);
    EXPECT_EQ(kaju[4].F(u"ＱｖＮ"), Fixed(105, 32));
    // The load at the last slice's right end; the slice rises 1 over 2.5:
    // θ = −atan(0.4) = −21.801°.
    EXPECT_EQ(kaju[5].F(u"Ｎｏ"), u"6"_s);
    EXPECT_EQ(kaju[5].F(u"θ"), Fixed(-21.801, 2));
    EXPECT_EQ(kaju[5].F(u"Ｑ"), Fixed(10, 39));
    // The seismic table stays on the page after a spacing line; the
    // explanation closes the section, on the tables' page where it fits.
    const QStringList names = Names(blocks);
    const qsizetype second = names.indexOf(u"ＳｐａｃｅＬｉｎｅ２"_s);
    ASSERT_GE(second, 0);
    EXPECT_EQ(names[second + 1], u"ＣａｓｅＭｅｍｏＴ＿１"_s);
    EXPECT_EQ(names.back(), u"ＳｌｉｃｅＰｉｃＥｘｐ＿２"_s);
    EXPECT_NE(names[names.size() - 2], u"ＳｅｔＲｅｔｕｒｎ"_s);
    // Seismic only: one table.
    m_case->SetQuake(2);
    EXPECT_EQ(Names(Write([](CPrnManager& m) { m.WordSliceDetail(); }), stem), table);
    EXPECT_EQ(m_case->GetQuake(), 2);
}

TEST_F(PrnWordSliceTablesTest, AForceOutsideTheSlipIsMarkedAndTheTotalComesOnceAfterTheLast)
{
    // One force on slice 3 (x 13, section [10, 20], the third), one beyond
    // the slip and one more on slice 3.
    AddForce(u"抑止1", 13, 50, 30);
    AddForce(u"外", 100, 20, 10);
    AddForce(u"抑止2", 14, 5, 3);
    bool written = false;
    const auto blocks = Write([&](CPrnManager& m) { written = m.WordSliceKaju(0, false); });
    EXPECT_TRUE(written);
    const QStringList names = Names(blocks);
    // No surcharge: no surcharge head or footer, but the forces' table.
    EXPECT_FALSE(names.contains(u"ＳｌｉｃｅＫａｊｕ＿ＨＥＡＤ＿０"_s));
    const qsizetype head = names.indexOf(u"ＳｌｉｃｅＫａｊｕ＿ＨＥＡＤ＿７"_s);
    ASSERT_GE(head, 0);
    EXPECT_EQ(names.mid(head + 1),
        (QStringList {u"ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８"_s, u"ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８"_s,
            u"ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８"_s, u"ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８"_s,
            u"ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＦＯＯＴ"_s}));
    const auto rows = Of(blocks, u"ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８"_s);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].F(u"Ｎａｍｅ"), u"抑止1"_s);
    EXPECT_EQ(rows[0].F(u"Ｘｐ"), Fixed(13, 33));
    EXPECT_EQ(rows[0].F(u"ＡｄｄＳ"), Fixed(50, 39));
    EXPECT_EQ(rows[0].F(u"ＤｅｃＴ"), Fixed(30, 39));
    EXPECT_EQ(rows[0].F(u"ＳｌＮｏ"), Fixed(3, 42));
    EXPECT_EQ(rows[0].F(u"ＡｒＮｏ"), Fixed(3, 42));
    EXPECT_EQ(rows[1].F(u"ＳｌＮｏ"), u"範囲外"_s);
    EXPECT_EQ(rows[1].F(u"ＡｒＮｏ"), u"範囲外"_s);
    // The total of the forces within the slip: 50 + 5 and 30 + 3.
    EXPECT_EQ(rows[3].F(u"Ｎａｍｅ"), u"合計 (範囲外は除く)"_s);
    EXPECT_EQ(rows[3].F(u"ＡｄｄＳ"), Fixed(55, 39));
    EXPECT_EQ(rows[3].F(u"ＤｅｃＴ"), Fixed(33, 39));
    EXPECT_EQ(rows[3].F(u"ＳｌＮｏ"), u"-"_s);
}

TEST_F(PrnWordSliceTablesTest, TheCoordinateListOfARepeatedArcCaseNamesItsCircle)
{
    SliceTableCircleCase(*m_case);
    const auto head = Of(Write([](CPrnManager& m) { m.WordSliceZahyo(); }), u"ＳｌｉｃｅＺａｈｙｏ＿０"_s);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].F(u"Ｎａｍｅ３"), u"中心(15.000, 20.000) R=14.000"_s);
}

TEST_F(PrnWordSliceTablesTest, TheCoordinateListGivesEveryBoundaryAndHandsBackItsLines)
{
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceZahyo(); });
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().F(u"Ｔｉｔｌｅ"), u"スライス座標一覧"_s);
    const auto head = Of(blocks, u"ＳｌｉｃｅＺａｈｙｏ＿０"_s);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].F(u"Ｎａｍｅ３"), m_case->GetActiveShape(arn::kSlideFace, Cl())->GetName().ToQString());
    QStringList xs, numbers;
    int lines = 0;
    for (const WordSliceBlock& b : blocks) {
        if (b.name == u"ＳｌｉｃｅＺａｈｙｏ＿１＿２"_s) {
            xs << b.F(u"ｄ");
            numbers << b.F(u"Ｎｏ");
        }
        if (b.name == u"ＳｌｉｃｅＺａｈｙｏ＿１＿２"_s || b.name == u"ＳｌｉｃｅＺａｈｙｏ＿２"_s)
            ++lines;
    }
    QStringList expected;
    for (double x : {5.0, 8.0, 10.0, 15.0, 20.0, 22.5, 25.0})
        expected << Fixed(x, 33);
    EXPECT_EQ(xs, expected);
    // The last boundary carries no slice.
    EXPECT_EQ(numbers, (QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, QString()}));
    EXPECT_EQ(blocks.back().name, u"ＳｌｉｃｅＺａｈｙｏ＿３"_s);
    // The title's 2 lines, the head's 4 and one a line.
    EXPECT_EQ(m_endLine, 2 + 4 + lines);
}

TEST_F(PrnWordSliceTablesTest, WithoutSlipPointsNoSectionIsWritten)
{
    m_case->GetActiveShape(arn::kSlideFace, Cl())->RemoveAll();
    AddLoad(u"分布", arn::CSpOverLoad::kBunpu, 10, 20, 20);
    const auto blocks = Write([](CPrnManager& m) {
        m.WordSliceDetail();
        m.WordSliceZahyo();
    });
    EXPECT_TRUE(blocks.empty()) << Names(blocks).join(u' ').toStdString();
}

TEST_F(PrnWordSliceTablesTest, TheSectionsConvertToADocumentWithTheirTablesAndPages)
{
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    AddForce(u"外", 100, 20, 10);
    const QString docx = m_dir.filePath(QStringLiteral("スライス表.docx"));
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordSliceDetail();
            m.WordSetReturn();
            m.WordSliceZahyo();
            m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
        },
        0, docx);
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/slice-tables.docx"));
    QString text, error;
    int pages = 0;
    ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), true, text, pages, error)) << error.toStdString();
    qsizetype at = 0;
    for (const QString& word : {u"スライス詳細集計表"_s, u"集計"_s, u"上載荷重集計表 (常時)"_s, Fixed(-21.801, 2),
             u"範囲外"_s, u"合計 (範囲外は除く)"_s, u"記号の説明"_s, u"スライス座標一覧"_s, Fixed(22.5, 33)}) {
        const qsizetype found = text.indexOf(word, at);
        EXPECT_GE(found, 0) << word.toStdString() << "\n" << text.toStdString();
        if (found >= 0)
            at = found + word.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
    const qsizetype list = text.indexOf(u"スライス座標一覧"_s);
    ASSERT_GE(list, 0);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(text.mid(list).contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\s+\\d+\\.\\d+").arg(n))))
            << n;
    // One page per break and the first.
    const auto breaks = std::count_if(
        blocks.begin(), blocks.end(), [](const WordSliceBlock& b) { return b.name == u"ＳｅｔＲｅｔｕｒｎ"_s; });
    EXPECT_EQ(pages, breaks + 1);
}

TEST_F(PrnWordSliceTablesTest, TheResidentialLandReportWritesItsSelectedItemsInOrder)
{
    arn::CTakuchiData& data = m_doc->GetTaisakukou()->GetTakuchi();
    data.m_print.fill(0);
    for (int item : {2, 7, 9})
        data.m_print[size_t(item - 1)] = 1;
    const QStringList names = Names(Write([](CPrnManager& m) { m.WordTakuchi(); }));
    // The slice summary opens with the landscape section, not a page
    // break; the coordinates after a page break; the end last.
    const qsizetype wide = names.indexOf(u"ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"_s);
    ASSERT_GT(wide, 0) << names.join(u' ').toStdString();
    EXPECT_NE(names[wide - 1], u"ＳｅｔＲｅｔｕｒｎ"_s);
    EXPECT_FALSE(names.contains(u"ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ"_s));
    const qsizetype list = names.indexOf(u"ＳｌｉｃｅＺａｈｙｏ＿０"_s);
    ASSERT_GT(list, wide);
    EXPECT_EQ(names.mid(list - 2, 2), (QStringList {u"ＳｅｔＲｅｔｕｒｎ"_s, u"ＣａｓｅＭｅｍｏＴ＿１"_s}));
    EXPECT_EQ(names.back(), u"Ｅｎｄ"_s);

    // Only the slice tables, through the Word export of report kind 19.
    data.m_print.fill(0);
    data.m_print[7] = data.m_print[8] = 1;
    QString text;
    int pages = 0;
    ASSERT_NO_FATAL_FAILURE(ExportWord(19, QStringLiteral("宅地.docx"), false, text, pages));
    const qsizetype detail = text.indexOf(u"スライス詳細集計表"_s);
    EXPECT_GE(detail, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(u"スライス座標一覧"_s), detail);
    EXPECT_EQ(pages, 2);
}

TEST_F(PrnWordTakuchiTest, TheResidentialSummaryShowsItsMomentsOnceAndBothSegmentTables)
{
    const arn::CTakuchiResult* res = Computed(0);
    ASSERT_NE(res, nullptr);
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordKaniReportTakuchiPic();
            m.WordKaniReportTK(0);
            m.WordKaniReportTK(1);
        },
        2);
    const QString stem = u"ＫａｎｉＲｅｐｏｒｔＴＫ＿"_s;
    QStringList tables = Names(blocks, stem);
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_EQ(tables.front(), u"４Ｂ"_s);
    EXPECT_EQ(tables.count(u"４Ｂ"_s), 1);
    tables.removeFirst();
    // Two tables, normal then seismic, each a head and rows.
    const qsizetype second = tables.indexOf(u"８"_s);
    ASSERT_GT(second, 1) << tables.join(u' ').toStdString();
    EXPECT_EQ(tables.front(), u"６"_s);
    for (qsizetype i = 1; i < tables.size(); ++i)
        if (i != second) {
            EXPECT_EQ(tables[i], i < second ? u"７"_s : u"９"_s) << i;
        }
    EXPECT_EQ(tables.size(), 2 * second);
    const auto pic = Of(blocks, stem + u"４Ｂ"_s).front();
    EXPECT_EQ(pic.F(u"ＳｉｋｉＮａｍｅ"), u"二次元の分割法(フェレニウス式)"_s);
    EXPECT_EQ(pic.F(u"ＭＲＮ"), Fixed(res->MR[0], 52));
    EXPECT_EQ(pic.F(u"ＭＤＱ"), Fixed(res->MD[1], 53));
    EXPECT_EQ(pic.F(u"Ｋｈ"), Fixed(0.2, 21));
    EXPECT_FALSE(Of(blocks, u"Ｐｉｃｔｕｒｅ＿１４"_s).empty());
    // The total rows close each table with the sums of the summary.
    const auto normal = Of(blocks, stem + u"７"_s);
    const auto seismic = Of(blocks, stem + u"９"_s);
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(seismic.empty());
    EXPECT_EQ(normal.back().F(u"Ｎｏ"), u"合計"_s);
    EXPECT_EQ(normal.back().F(u"ＭＲＮ"), pic.F(u"ＭＲＮ"));
    EXPECT_EQ(seismic.back().F(u"ＭＤＱ"), pic.F(u"ＭＤＱ"));
    EXPECT_EQ(normal.front().F(u"Ｎｏ"), u"1"_s);
}

TEST_F(PrnWordSliceTablesTest, TheStandardReportsSliceItemsWriteTheirPagesThroughTheExport)
{
    AddLoad(u"端部", arn::CSpOverLoad::kSyutyu, 25, 25, 10);
    AddForce(u"外", 100, 20, 10);
    const std::array<int, 12> items = CalcPrintItems();
    CalcPrintItems().fill(0);
    CalcPrintItems()[9] = CalcPrintItems()[10] = 1;
    const QString docx = m_dir.filePath(QStringLiteral("安定スライス.docx"));
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 0);
    manager.SetCase(m_case);
    const int written = manager.PrintWord(CString(docx));
    CalcPrintItems() = items;
    ASSERT_EQ(written, 1);
    const auto breaks = std::count_if(manager.GetLastWordLog().begin(), manager.GetLastWordLog().end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"); });
    QString text, error;
    int pages = 0;
    ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), true, text, pages, error)) << error.toStdString();
    qsizetype at = 0;
    for (const QString& word :
        {u"スライス詳細集計表"_s, u"上載荷重集計表 (常時)"_s, u"範囲外"_s, u"スライス座標一覧"_s}) {
        const qsizetype found = text.indexOf(word, at);
        EXPECT_GE(found, 0) << word.toStdString() << "\n" << text.toStdString();
        if (found >= 0)
            at = found + word.size();
    }
    EXPECT_EQ(pages, int(breaks) + 1);
}

// Each slice of a circle has a stratum row, an arc-part row and its total;
// the table breaks its pages where it counts them full, and LibreOffice
// lays it out on no more pages than that.
TEST_F(PrnWordCircleSlicesTest, TheDetailTableOfACircleLiesOnThePagesItCounts)
{
    CalcPrintItems()[9] = 1;
    QString text;
    int pages = 0;
    ASSERT_NO_FATAL_FAILURE(ExportWord(0, u"円弧詳細.docx"_s, false, text, pages));
    const long slices = Count(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ２");
    EXPECT_GE(slices, 45);
    EXPECT_EQ(Count(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ１"), 2 * slices);
    EXPECT_GE(Breaks(), 3);
    EXPECT_EQ(pages, Breaks() + 1);
}

// The landscape summary of the circle fills its pages to their last
// counted line: slices at most 0.45 m wide (55) run on over continuation
// pages of 24 rows, each closed by the continuation line; 1.6 m wide (16)
// fill the first page to line 27 and the subtotal takes line 28. The
// explanation after the figure starts its portrait section on a page of
// its own.
TEST_F(PrnWordCircleSlicesTest, TheLandscapeSummaryOfACircleLiesOnThePagesItCounts)
{
    CalcPrintItems()[8] = 1;
    struct Width
    {
        double most;
        long rows, feet;
    };
    for (const Width& w : {Width {0.45, 55, 2}, Width {1.6, 16, 0}}) {
        arn::CSliceList::m_regDist = w.most;
        QString text;
        int pages = 0;
        ASSERT_NO_FATAL_FAILURE(ExportWord(0, u"円弧集計.docx"_s, false, text, pages));
        EXPECT_EQ(Count(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿１"), w.rows) << w.most;
        EXPECT_EQ(Count(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＦＯＯＴ＿２"), w.feet) << w.most;
        EXPECT_EQ(Count(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"), 1);
        EXPECT_EQ(pages, Breaks() + 2) << w.most;
    }
}

TEST_F(PrnWordTakuchiTest, TheResidentialReportsSummaryShowsTheMomentsOfTheResult)
{
    const arn::CTakuchiResult* res = Computed(1);
    ASSERT_NE(res, nullptr);
    QString text;
    int pages = 0;
    ASSERT_NO_FATAL_FAILURE(ExportWord(19, QStringLiteral("宅地総括.docx"), true, text, pages));
    QStringList tables;
    for (const CWordLogEntry& e : m_wordLog)
        if (e.block.ToQString().startsWith(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿"_s))
            tables << e.block.ToQString().mid(16, 1);
    EXPECT_EQ(tables.count(u"４"_s), 1) << tables.join(u' ').toStdString();
    EXPECT_GT(tables.indexOf(u"８"_s), tables.indexOf(u"６"_s));
    for (const QString& word : {u"二次元の分割法(フェレニウス式)"_s, Fixed(res->MR[0], 52), Fixed(res->MD[0], 53),
             Fixed(res->MR[1], 52), Fixed(res->MD[1], 53)})
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrnWordTakuchiTest, TheResultListShowsEveryStoredResultInBothStates)
{
    ASSERT_NE(Computed(4), nullptr);
    // A second result about (22, 27), now the active one.
    arn::CTakuchiData& t = m_doc->GetTaisakukou()->GetTakuchi();
    t.m_XO = 22;
    t.m_YO = 27;
    ASSERT_EQ(t.Keisan(Cl(), *m_case), arn::kCalcOk);
    ASSERT_EQ(t.GetResSize(), 2);
    const auto blocks = Write([](CPrnManager& m) { m.WordTakuchi(); });
    const QStringList names = Names(blocks);
    const qsizetype title = names.indexOf(u"ＴａｋｕｃｈｉＲｅｓ＿１Ｑ"_s);
    ASSERT_GT(title, 0) << names.join(u' ').toStdString();
    EXPECT_EQ(blocks[size_t(title - 1)].F(u"Ｔｉｔｌｅ"), u"計算結果一覧表"_s);
    EXPECT_EQ(names.mid(title + 1),
        (QStringList {u"Ｇｙｏｋａｎ＿３"_s, u"ＴａｋｕｃｈｉＲｅｓ＿ＨＥＡＤ＿２"_s,
            u"ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿２"_s, u"ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿２"_s, u"Ｅｎｄ"_s}));
    const auto rows = Of(blocks, u"ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿２"_s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].F(u"ＸＯ"), Fixed(20, 33));
    EXPECT_EQ(rows[1].F(u"Ｎｏ"), u"2"_s);
    EXPECT_EQ(rows[1].F(u"ＹＯ"), Fixed(27, 33));
    const arn::CTakuchiResult* second = t.GetActiveRes(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rows[1].F(u"ＭＲＮ"), Fixed(second->MR[0], 52));
    EXPECT_EQ(rows[1].F(u"ＭＤＱ"), Fixed(second->MD[1], 53));
    // The coefficient the results were computed with heads the seismic
    // columns, not the case's own.
    EXPECT_EQ(blocks[size_t(title)].F(u"Ｋｈ"), Fixed(second->Kh, 21));
    EXPECT_NE(Fixed(second->Kh, 21), Fixed(m_case->m_Kh, 21));
}

TEST_F(PrnWordTakuchiTest, TheResultsChapterGivesArmsMomentsAndSafetyFactorsOfBothStates)
{
    const arn::CTakuchiResult* res = Computed(3);
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(m_case->GetQuake(), 1);
    const auto blocks = Write([](CPrnManager& m) { m.WordTakuchi(); });
    const auto arms = Of(blocks, u"Ｔａｋｕｃｈｉ＿ＤＡＴＡ＿１Ｑ"_s);
    const qsizetype n = qsizetype(arms.size());
    ASSERT_GT(n, 0);
    // The driving tables carry the load column only where loads act.
    const QStringList names = Names(blocks);
    const QString kind = names.contains(u"Ｔａｋｕｃｈｉ＿ＨＥＡＤ＿３Ｎ"_s) ? u"３"_s : u"４"_s;
    QStringList expected {u"Ｔａｋｕｃｈｉ＿３Ｎ"_s, u"Ｔａｋｕｃｈｉ＿ＨＥＡＤ＿１Ｑ"_s};
    const auto rows = [&](const QString& row) {
        for (qsizetype i = 0; i < n; ++i)
            expected << u"Ｔａｋｕｃｈｉ＿"_s + row;
    };
    rows(u"ＤＡＴＡ＿１Ｑ"_s);
    for (const QString& table : {u"２"_s, kind}) {
        expected << u"ＳｅｔＲｅｔｕｒｎ"_s;
        for (const QString& state : {u"Ｎ"_s, u"Ｑ"_s}) {
            if (state == u"Ｑ"_s)
                expected << u"ＳｅｔＲｅｔｕｒｎ"_s;
            const QString suffix = table == u"２"_s ? table : table + state;
            expected << u"Ｔａｋｕｃｈｉ＿４"_s + state << u"Ｔａｋｕｃｈｉ＿３"_s + state
                     << u"Ｔａｋｕｃｈｉ＿ＨＥＡＤ＿"_s + suffix;
            rows(u"ＤＡＴＡ＿"_s + suffix);
            expected << u"Ｔａｋｕｃｈｉ＿ＦＯＯＴ＿"_s + suffix;
        }
    }
    // Formula 10: blocks 13/12 with loads, 8/7 without.
    const bool load = kind == u"３"_s;
    expected << u"ＳｅｔＲｅｔｕｒｎ"_s << u"Ｔａｋｕｃｈｉ＿０"_s << u"Ｔａｋｕｃｈｉ＿５Ｎ"_s
             << (load ? u"Ｔａｋｕｃｈｉ＿１３"_s : u"Ｔａｋｕｃｈｉ＿８"_s) << u"Ｔａｋｕｃｈｉ＿５Ｑ"_s
             << (load ? u"Ｔａｋｕｃｈｉ＿１２"_s : u"Ｔａｋｕｃｈｉ＿７"_s);
    QStringList chapter;
    for (const QString& name : names)
        if (name.startsWith(u"Ｔａｋｕｃｈｉ＿"_s) || name == u"ＳｅｔＲｅｔｕｒｎ"_s)
            chapter << name;
    // A table that runs over a page goes on after a break under its preface
    // and head again; a page holds 41 lines, of which preface and head take
    // 5 and two stay free, so at most 35 rows.
    QStringList compact;
    std::vector<int> pageRows;
    int onPage = 0;
    for (qsizetype i = 0; i < chapter.size(); ++i) {
        const bool row = chapter[i].contains(u"ＤＡＴＡ"_s);
        if (chapter[i] == u"ＳｅｔＲｅｔｕｒｎ"_s && i > 0 && chapter[i - 1].contains(u"ＤＡＴＡ"_s)
            && i + 2 < chapter.size() && chapter[i + 2].contains(u"ＨＥＡＤ"_s)) {
            EXPECT_EQ(chapter[i + 1], compact[compact.lastIndexOf(chapter[i + 2]) - 1]);
            pageRows.push_back(onPage);
            onPage = 0;
            i += 2;
            continue;
        }
        if (row)
            ++onPage;
        else if (onPage > 0) {
            pageRows.push_back(onPage);
            onPage = 0;
        }
        compact << chapter[i];
    }
    if (onPage > 0)
        pageRows.push_back(onPage);
    EXPECT_EQ(compact.join(u' ').toStdString(), expected.join(u' ').toStdString());
    ASSERT_GT(n, 34);
    // A first page takes rows while the counter stays at 39 or less, so it
    // holds 40 minus the line the rows start on: the arms table starts on 9
    // (two headings of 2 lines, preface and head), the normal moment tables
    // on 8 (heading, caption, preface and head), the seismic ones on 6 (a
    // page of their own: caption, preface and head).
    std::vector<int> expectedRows;
    for (const int start : {9, 8, 6, 8, 6})
        expectedRows.insert(expectedRows.end(), {40 - start, int(n) - (40 - start)});
    EXPECT_EQ(pageRows, expectedRows);
    // The chapter opens its own numbering with the results heading.
    ASSERT_FALSE(blocks.empty());
    const auto heading = std::find_if(
        blocks.begin(), blocks.end(), [](const WordSliceBlock& b) { return b.F(u"Ｔｉｔｌｅ") == u"計算結果"_s; });
    EXPECT_NE(heading, blocks.end());

    EXPECT_EQ(arms[0].F(u"Ｎｏ"), u"1"_s);
    EXPECT_EQ(arms[size_t(n - 1)].F(u"Ｎｏ"), QString::number(n));
    const auto pref = Of(blocks, u"Ｔａｋｕｃｈｉ＿３Ｎ"_s);
    ASSERT_FALSE(pref.empty());
    EXPECT_EQ(pref[0].F(u"ＸＯ"), Fixed(20, 33));
    EXPECT_EQ(pref[0].F(u"ＹＯ"), Fixed(25, 34));
    EXPECT_EQ(pref[0].F(u"Ｎｏ"), QString());
    // The normal state does not depend on Kh: the totals of the moment
    // tables give the stored result's factor, Fs = ΣMr / ΣMd.
    const auto footR = Of(blocks, u"Ｔａｋｕｃｈｉ＿ＦＯＯＴ＿２"_s);
    const auto footD = Of(blocks, u"Ｔａｋｕｃｈｉ＿ＦＯＯＴ＿"_s + kind + u"Ｎ"_s);
    ASSERT_EQ(footR.size(), 2u);
    ASSERT_EQ(footD.size(), 1u);
    const double mr = footR[0].F(u"ＭＲ").toDouble(), md = footD[0].F(u"ＭＤ").toDouble();
    ASSERT_GT(md, 0);
    EXPECT_NEAR(mr / md, res->Fs[0], 0.01);
    // The normal table has no seismic force.
    const auto driving = Of(blocks, u"Ｔａｋｕｃｈｉ＿ＤＡＴＡ＿"_s + kind + u"Ｎ"_s);
    ASSERT_EQ(qsizetype(driving.size()), n);
    EXPECT_EQ(driving[0].F(u"Ｈ"), u"-"_s);
    EXPECT_EQ(driving[0].F(u"ＨＲｅ"), u"-"_s);
    const auto fsN = Of(blocks, load ? u"Ｔａｋｕｃｈｉ＿１３"_s : u"Ｔａｋｕｃｈｉ＿８"_s);
    ASSERT_EQ(fsN.size(), 1u);
    EXPECT_EQ(fsN[0].F(u"ＭＲ"), Fixed(res->MR[0], 52));
    EXPECT_EQ(fsN[0].F(u"ＭＤ"), Fixed(res->MD[0], 53));
    // The factor is rounded at its last digit as the printed table rounds it.
    const double scale = std::pow(10.0, arn::CUnitFilter::ValidDigit(13));
    EXPECT_EQ(fsN[0].F(u"ＦｓＮ"), Fixed(std::floor(res->Fs[0] * scale + 0.5) / scale, 13));
}

TEST_F(PrnWordSliceTablesTest, TheResidentialSliceTableGivesEachStateOfASectionAsWorkedOutByHand)
{
    // Slice 1, [5, 8], alone in the first section: weight 162 (area 9),
    // base l = √45 falling 6 over 3, and a load of 10 over it: Q = 30, so
    // the loaded weight is 192. cos α = 3/√45, sin α = 6/√45.
    AddLoad(u"宅地荷重", arn::CSpOverLoad::kBunpu, 5, 8, 10);
    ASSERT_NE(Residential(), nullptr);
    const auto blocks = Write([](CPrnManager& m) {
        m.WordSliceInfoTakuchi(0, false, nullptr);
        m.WordSliceInfoTakuchi(0, true, nullptr);
    });
    // With loads in both states: the tables with the load column.
    EXPECT_EQ(Names(blocks),
        (QStringList {u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿ＨＥＡＤ＿２"_s,
            u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿ＤＡＴＡ＿２"_s,
            u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿ＦＯＯＴ＿２＿ＳＵＭ"_s,
            u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿ＨＥＡＤ＿２"_s,
            u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿ＤＡＴＡ＿２"_s,
            u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿ＦＯＯＴ＿２＿ＳＵＭ"_s}));
    ASSERT_EQ(blocks.size(), 6u);
    // Both heads of 3 lines and a row each; the subtotals take none.
    EXPECT_EQ(m_endLine, 8);
    const double cosA = 3 / std::sqrt(45.0), sinA = 6 / std::sqrt(45.0), tanPhi = std::tan(25 * M_PI / 180);
    const double cl = 5 * std::sqrt(45.0);
    const double n = 192 * cosA;
    // Seismic: H = Kh · 192 = 38.4 takes H sin α off the normal force.
    const double nq = n - 38.4 * sinA;
    struct Expected
    {
        const WordSliceBlock& row;
        const WordSliceBlock& sum;
        double N, S;
        QString H;
    };
    for (const Expected& e : {Expected {blocks[1], blocks[2], n, cl + n * tanPhi, u"-"_s},
             Expected {blocks[4], blocks[5], nq, cl + nq * tanPhi, WordSliceShown(38.4, 50)}}) {
        EXPECT_EQ(e.row.F(u"Ｎｏ"), u"1"_s);
        EXPECT_EQ(e.row.F(u"ｈＬ"), WordSliceShown(0, 19));
        EXPECT_EQ(e.row.F(u"ｈＲ"), WordSliceShown(6, 20));
        EXPECT_EQ(e.row.F(u"ｄ"), Fixed(3, 5));
        EXPECT_EQ(e.row.F(u"α"), Fixed(std::atan(2.0) * 180 / 3.1415926536, 2));
        EXPECT_EQ(e.row.F(u"ｈｗ"), u"-"_s);
        EXPECT_EQ(e.row.F(u"ｌ"), WordSliceShown(std::sqrt(45.0), 22));
        EXPECT_EQ(e.row.F(u"Ｗ"), WordSliceShown(162, 32));
        EXPECT_EQ(e.row.F(u"ＮＮ"), WordSliceShown(e.N, 24));
        EXPECT_EQ(e.row.F(u"Ｕ"), WordSliceShown(0, 31));
        EXPECT_EQ(e.row.F(u"ＳＮ"), WordSliceShown(e.S, 28));
        EXPECT_EQ(e.row.F(u"Ｈ"), e.H);
        // The normal force on the sliding side is the state's N here: no
        // horizontal loads.
        EXPECT_EQ(e.row.F(u"Ｎｄ"), WordSliceShown(e.N, 24));
        EXPECT_EQ(e.row.F(u"ＱＴ"), WordSliceShown(30, 32));
        // One slice: the subtotal is its row.
        EXPECT_EQ(e.sum.F(u"Ｎｏ"), u"小計"_s);
        for (const char16_t* dash : {u"ｈＬ", u"ｈＲ", u"α", u"ｈｗ"})
            EXPECT_EQ(e.sum.F(dash), u"-"_s);
        EXPECT_EQ(e.sum.F(u"ｄ"), WordSliceShown(3, 5));
        for (const char16_t* same : {u"ｌ", u"Ｗ", u"ＮＮ", u"Ｕ", u"ＳＮ", u"Ｈ", u"Ｎｄ", u"ＱＴ"})
            EXPECT_EQ(e.sum.F(same), e.row.F(same)) << QString::fromUtf16(same).toStdString();
    }
}

TEST_F(PrnWordSliceTablesTest, TheResidentialSliceSummaryWritesItsOwnTablesAndTheirSubtotals)
{
    // The case's Kh is the data's: each state's factor is the result's.
    m_case->m_Kh = 0.2;
    const arn::CTakuchiResult* res = Residential();
    ASSERT_NE(res, nullptr);
    ASSERT_GT(res->Fs[0], 0);
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceSum(0); });
    // Every section head gives the factor about the result's centre, the
    // normal one in the normal tables and the seismic one after them.
    QStringList lines;
    for (const WordSliceBlock& b : blocks)
        if (b.name == u"ＳｌｉｃｅＴｏｐ＿０"_s || b.name == u"ＳｌｉｃｅＴｏｐ＿１"_s)
            lines << b.F(u"Ｏｐｔｉｏｎ");
    ASSERT_GE(lines.size(), 2);
    const auto factor = [](double v) {
        return u"Fs = "_s + QString(arn::GetFormatStr(v, -1, arn::CUnitFilter::ValidDigit(13), CString()));
    };
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], factor(res->Fs[size_t(i < lines.size() / 2 ? 0 : 1)])) << i;
    QStringList titles;
    for (const WordSliceBlock& b : blocks)
        if (b.name == u"ＣａｓｅＭｅｍｏＹ＿１"_s)
            titles << b.F(u"Ｔｉｔｌｅ");
    EXPECT_EQ(titles, (QStringList {u"スライス集計表 (常時)"_s, u"スライス集計表 (地震時)"_s}));
    const QStringList names = Names(blocks);
    // No loads: the tables without the load column, one per section and
    // state, never the general ones.
    EXPECT_EQ(names.filter(u"ＳｌｉｃｅＩｎｆｏ＿"_s), QStringList());
    const int sections = int(names.count(u"ＳｌｉｃｅＴｏｐ＿ＨＥＡＤ"_s));
    ASSERT_GT(sections, 1);
    EXPECT_EQ(names.count(u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿ＨＥＡＤ＿１"_s), sections / 2);
    EXPECT_EQ(names.count(u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿ＨＥＡＤ＿１"_s), sections / 2);
    // Each subtotal sums its section's rows (the rows are cut too, so by
    // at most a unit of the last digit per row).
    for (const QString& stem : {u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿"_s, u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿"_s}) {
        std::map<QString, double> sums;
        int rows = 0, tables = 0;
        for (const WordSliceBlock& b : blocks) {
            if (b.name == stem + u"ＤＡＴＡ＿１"_s) {
                ++rows;
                for (const char16_t* f : {u"Ｗ", u"ＮＮ", u"ＳＮ", u"Ｎｄ"})
                    sums[QString::fromUtf16(f)] += b.F(f).toDouble();
            } else if (b.name == stem + u"ＦＯＯＴ＿１＿ＳＵＭ"_s) {
                ++tables;
                for (const char16_t* f : {u"Ｗ", u"ＮＮ", u"ＳＮ", u"Ｎｄ"})
                    EXPECT_NEAR(b.F(f).toDouble(), sums[QString::fromUtf16(f)], 0.01 * (rows + 1))
                        << QString::fromUtf16(f).toStdString();
                // Without loads the table has no load column.
                EXPECT_EQ(b.F(u"ＱＴ"), u"<none>"_s);
                EXPECT_EQ(b.F(u"Ｈ") == u"-"_s, stem.endsWith(u"ｃｈｉ＿"_s));
                sums.clear();
                rows = 0;
            }
        }
        EXPECT_EQ(tables, sections / 2) << stem.toStdString();
    }
}

TEST_F(PrnWordSliceTablesTest, TheResidentialSliceTableBreaksBeforeTheTwentyFifthRowOfAPage)
{
    // Slices 0.4 m wide at most: the level section [10, 20] holds 25.
    arn::CSliceList::m_regDist = 0.4;
    ASSERT_NE(Residential(), nullptr);
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceInfoTakuchi(2, true, nullptr); });
    const QString stem = u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿"_s;
    QStringList expected {stem + u"ＨＥＡＤ＿１"_s};
    for (int i = 0; i < 24; ++i)
        expected << stem + u"ＤＡＴＡ＿１"_s;
    expected << stem + u"ＦＯＯＴ＿１"_s << u"ＳｅｔＲｅｔｕｒｎ"_s << stem + u"ＨＥＡＤ＿１"_s
             << stem + u"ＤＡＴＡ＿１"_s << stem + u"ＦＯＯＴ＿１＿ＳＵＭ"_s;
    EXPECT_EQ(Names(blocks).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_EQ(m_endLine, 4);
    // The rows number the slices of the whole list, on across the break.
    const auto rows = Of(blocks, stem + u"ＤＡＴＡ＿１"_s);
    ASSERT_EQ(rows.size(), 25u);
    const int first = rows.front().F(u"Ｎｏ").toInt();
    EXPECT_GT(first, 1);
    EXPECT_EQ(rows.back().F(u"Ｎｏ").toInt(), first + 24);
    EXPECT_EQ(rows.front().F(u"α"), Fixed(0, 2));
}

// The level section of 25 slices fills its first landscape page to the
// continuation line; every section lies on the page its break starts.
TEST_F(PrnWordSliceTablesTest, TheResidentialSliceSummaryLiesOnThePagesItCounts)
{
    arn::CSliceList::m_regDist = 0.4;
    ASSERT_NE(Residential(), nullptr);
    const QString docx = m_dir.filePath(u"宅地集計.docx"_s);
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordSliceSumBody(0);
            m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
        },
        0, docx);
    EXPECT_FALSE(Of(blocks, u"ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿ＦＯＯＴ＿"_s).empty());
    QString text, error;
    int pages = 0;
    ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), false, text, pages, error)) << error.toStdString();
    EXPECT_EQ(pages, 1 + std::count_if(blocks.begin(), blocks.end(), [](const WordSliceBlock& b) {
        return b.name == u"ＳｅｔＲｅｔｕｒｎ"_s;
    }));
}

TEST_F(PrnWordSliceTablesTest, WithoutAResidentialResultTheResidentialSectionsWriteNothing)
{
    ASSERT_NE(Residential(), nullptr);
    m_doc->GetTaisakukou()->GetTakuchi().ClearResult();
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordSliceInfoTakuchi(0, false, nullptr);
            m.WordAnteiSikiTakuchi();
        },
        5);
    EXPECT_TRUE(blocks.empty()) << Names(blocks).join(u' ').toStdString();
    EXPECT_EQ(m_endLine, 5);
}

TEST_F(PrnWordTakuchiTest, TheFormulaPageWritesTheBlocksOfEachSeismicSettingAndFormula)
{
    ASSERT_NE(Computed(0), nullptr);
    const QString stem = u"ＢａｓＴａｋｕｃｈｉ"_s;
    struct Case
    {
        int quake, formula, line;
        QStringList blocks;
        int end;
    };
    const QStringList lead {u"Ｍｉｄａｓｉ＿０"_s, u"ＣＦａｉＲｅｐｏｒｔ＿１５"_s};
    const QString br = u"ＳｅｔＲｅｔｕｒｎ"_s;
    const Case cases[] = {
        // Both states: the normal and the seismic formula under their
        // captions, the page's lines counted after its break.
        {1, 10, 0,
            lead
                + QStringList {stem + u"＿３Ｎ"_s, stem + u"＿５"_s, stem + u"＿３Ｑ"_s, stem + u"＿４"_s,
                    stem + u"＿０"_s, br, stem + u"＿８"_s, stem + u"＿１"_s},
            23},
        {0, 10, 1, lead + QStringList {stem + u"＿５"_s, stem + u"＿１０"_s, stem + u"＿７"_s, br, stem + u"＿２"_s},
            21},
        // From line 2 the page opens on a page of its own.
        {2, 11, 2,
            QStringList {br} + lead
                + QStringList {stem + u"ＵＢ＿４"_s, stem + u"ＵＢ＿０"_s, stem + u"ＵＢ＿６"_s, br,
                    stem + u"ＵＢ＿１"_s},
            23},
    };
    for (const Case& c : cases) {
        m_case->SetQuake(c.quake);
        m_case->m_nCalcType = c.formula;
        const auto blocks = Write([](CPrnManager& m) { m.WordAnteiSikiTakuchi(); }, c.line);
        EXPECT_EQ(Names(blocks).join(u' ').toStdString(), c.blocks.join(u' ').toStdString()) << c.quake;
        EXPECT_EQ(m_endLine, c.end) << c.quake;
        ASSERT_FALSE(blocks.empty());
        const auto heading = Of(blocks, u"Ｍｉｄａｓｉ＿０"_s);
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_EQ(heading[0].F(u"Ｔｉｔｌｅ"), u"安定計算式"_s);
        // The symbols' fields are filled before the formulas.
        const auto symbols = std::find_if(blocks.begin(), blocks.end(), [](const WordSliceBlock& b) {
            return b.name.endsWith(u"＿６"_s) || b.name.endsWith(u"＿７"_s) || b.name.endsWith(u"＿８"_s);
        });
        ASSERT_NE(symbols, blocks.end());
        EXPECT_EQ(symbols->F(u"ｓｔｒＦｓ"), u"安全率"_s);
    }
}

TEST_F(PrnWordTakuchiTest, TheMomentFormulasStandAsFractions)
{
    ASSERT_NE(Computed(0), nullptr);
    m_case->SetQuake(1);
    const QString docx = m_dir.filePath(QStringLiteral("宅地式.docx"));
    Write([](CPrnManager& m) { m.WordAnteiSikiTakuchi(); }, 0, docx);
    // The moments of the resistance over those of the sliding force, for
    // the normal state and with the inertia's moment for the seismic one.
    const std::vector<CWordFraction> expected {
        {u"Fs ="_s, u"Σ(S･r)"_s, u"Σ{W･(xg－XO)－N'･f}"_s},
        {u"Fs ="_s, u"Σ(S･r)"_s, u"Σ{W･(xg－XO)＋Kh･W･(YO－yg)－N'･f}"_s},
    };
    const QString xml = WordDocumentXml(docx);
    EXPECT_EQ(WordFractions(xml), expected);
    EXPECT_FALSE(WordRunsText(xml).contains(u"─"_s));
}

TEST_F(PrnWordTakuchiTest, TheFormulaPageEndsWithTheLoadLegendWhereLoadsAct)
{
    ASSERT_NE(Computed(0), nullptr);
    AddSiteLoad(Cl(), *m_case, u"宅地荷重", arn::CSpOverLoad::kBunpu, 20, 30, 10);
    // The legend follows the formulas under a spacing in every state; a
    // page without room for it moves it on with their last lines.
    const std::pair<int, QStringList> cases[] = {
        {1, {u"Ｇｙｏｋａｎ＿１"_s, u"ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿１４"_s}},
        {0, {u"Ｇｙｏｋａｎ＿１"_s, u"ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿１３"_s}},
        {2, {u"Ｇｙｏｋａｎ＿１"_s, u"ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿１２"_s}},
    };
    for (const auto& [quake, tail] : cases) {
        m_case->SetQuake(quake);
        const QStringList names = Names(Write([](CPrnManager& m) { m.WordAnteiSikiTakuchi(); }));
        ASSERT_GE(names.size(), 2);
        EXPECT_EQ(names.mid(names.size() - 2), tail) << quake;
        EXPECT_TRUE(names[names.size() - 3].startsWith(u"ＢａｓＴａｋｕｃｈｉ＿"_s)) << quake;
    }
}

TEST_F(PrnWordTakuchiTest, TheConditionsOfAResidentialCaseEndWithItsFormulaPage)
{
    ASSERT_NE(Computed(0), nullptr);
    const QStringList names = Names(Write([](CPrnManager& m) { m.WordKeisanJouken(); }));
    const qsizetype page = names.indexOf(u"ＣＦａｉＲｅｐｏｒｔ＿１５"_s);
    ASSERT_GT(page, 0) << names.join(u' ').toStdString();
    // Nothing after the formula page: no other formulas, no planned factors.
    for (qsizetype i = page + 1; i < names.size(); ++i)
        EXPECT_TRUE(names[i].startsWith(u"ＢａｓＴａｋｕｃｈｉ＿"_s) || names[i] == u"ＳｅｔＲｅｔｕｒｎ"_s
            || names[i] == u"ＴａｂｌｅＴｉｔｌｅ"_s)
            << names[i].toStdString();
    EXPECT_EQ(names.back(), u"ＢａｓＴａｋｕｃｈｉ＿１"_s);
}

TEST_F(PrnWordTakuchiTest, TheResidentialReportConvertsWithItsFormulaPageAndSliceTables)
{
    ASSERT_NE(Computed(0), nullptr);
    arn::CTakuchiData& t = m_doc->GetTaisakukou()->GetTakuchi();
    t.m_print[1] = t.m_print[6] = 1;
    QString text;
    int pages = 0;
    ASSERT_NO_FATAL_FAILURE(ExportWord(19, QStringLiteral("宅地計算式.docx"), true, text, pages));
    ExpectInOrder(text,
        {u"安定計算式"_s, u"＜常時＞"_s, u"Σ(S･r)"_s, u"＜地震時＞"_s, u"Kh･W･(YO－yg)"_s, u"モーメントの中心"_s,
            u"スライス集計表 (常時)"_s, u"滑動側"_s, u"スライス集計表 (地震時)"_s, u"慣性力"_s});
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
}

// A crack 1 m behind the head of the simplified Janbu slip writes the note
// of its water thrust (none here: the crack holds no water) a line below
// the first section's subtotal. That section's six slices of at most 0.5 m
// (3 m from x 5 to 8) end on the landscape page's 26th line, the subtotal
// on the 27th and the note on the 28th; or on the 27th, the subtotal taking
// the 28th and the note a page of its own. Either way the section lies on
// the pages its breaks start.
TEST_F(PrnWordSliceTablesTest, TheThrustNoteUnderAFullSliceTableLiesOnAPageItCounts)
{
    m_case->m_nCalcType = 5;
    m_case->SetQuake(0);
    m_case->m_PFs = {-9e32, -9e32};
    m_case->m_crackDepth[0] = 2;
    m_case->m_crackX[0] = 4;
    arn::CSliceList::m_bEnRegDist = 1;
    arn::CSliceList::m_regDist = 0.5;
    constexpr int kRows = 6, kHead = 3;
    for (int last : {26, 27}) {
        const QString docx = m_dir.filePath(u"亀裂.docx"_s);
        const int filler = last - kHead - kRows;
        const auto blocks = Write(
            [&](CPrnManager& m) {
                CWordServer& word = *m.GetWord();
                word.InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
                for (int k = 0; k < filler; ++k)
                    word.InsertBlock(CString(u"ＶＰ＿Ｇｙｏｋａｎ＿２"));
                m.WordSliceInfo(0, nullptr, nullptr);
                m.WordSetReturn();
                word.InsertBlock(CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"));
                word.InsertBlock(CString(u"Ｅｎｄ"));
            },
            filler, docx);
        ASSERT_EQ(Of(blocks, u"ＳｌｉｃｅＩｎｆｏ＿ＤＡＴＡ＿７"_s).size(), size_t(kRows + 1)) << last;
        ASSERT_EQ(Of(blocks, u"ＳｌｉｃｅＩｎｆｏ＿１４"_s).size(), 1u) << last;
        QString text, error;
        int pages = 0;
        ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), false, text, pages, error)) << error.toStdString();
        EXPECT_EQ(pages, 1 + std::count_if(blocks.begin(), blocks.end(), [](const WordSliceBlock& b) {
            return b.name == u"ＳｅｔＲｅｔｕｒｎ"_s;
        })) << last;
    }
}
