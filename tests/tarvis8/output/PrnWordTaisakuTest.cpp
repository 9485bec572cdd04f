// The countermeasure Word report: its frames, the planned-safety-factor
// header and the sections of the kinds, read from the call log and from
// the document converted to PDF.
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "common/TestSupport.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/KindReportSites.h"

#include <QRegularExpression>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using TaisakuWordLog = std::vector<CWordLogEntry>;

// Each test follows one path: fill m_case and the plan in m_works, print with Write, then check
// the returned log and, where layout matters, the text PdfText reads back. The helpers that read a
// log or format a value are static and touch no fixture state, so they work on any log a test
// still holds.
class PrnWordTaisakuTest : public KindReportWorksFixture
{
protected:
    // The kind chooses the report and the name its file in m_dir; a name used again addresses the
    // same file, so PdfText must run before the next Write of that name. A failed print is only an
    // EXPECT: the log is returned all the same, and callers assert on it before they dereference
    // an entry.
    TaisakuWordLog Write(int kind, const QString& name)
    {
        // A manager of its own for each print keeps entries of an earlier report out of the log
        // that is returned.
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(m_dir.filePath(name))), 1) << kind;
        return manager.GetLastWordLog();
    }
    // The document as text, and its page count.
    QString PdfText(const QString& name, int* pages)
    {
        // The docx must already have been written by Write. The steps depend on each other: the
        // conversion makes the PDF, pdfinfo gives the page count and pdftotext the text, with one
        // output buffer passed to all three.
        QByteArray output;
        QString error;
        EXPECT_TRUE(testsupport::OfficeToPdf(m_dir.filePath(name), m_dir.path(), &output, &error))
            << error.toStdString();
        // QString::replace changes its object in place, so it works on a copy of the name. The
        // name has to contain .docx, otherwise this path is the Word file itself and not the PDF.
        const QString pdf = m_dir.filePath(QString(name).replace(QStringLiteral(".docx"), QStringLiteral(".pdf")));
        // Setting VELKO_SHOT_DIR keeps the PDFs for viewing after the temporary directory is gone.
        // QFile::copy does not overwrite, so for a name that is printed several times the first
        // copy in that directory stays.
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/") + QFileInfo(pdf).fileName());
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &output, &error));
        // The count has to be taken here, before the buffer is passed on to pdftotext. Without a
        // Pages line it becomes -1, which no expected count can equal.
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(output));
        *pages = m.hasMatch() ? m.captured(1).toInt() : -1;
        // The dash as the output file makes pdftotext write to standard output, from where the
        // text reaches the buffer.
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
        return QString::fromUtf8(output);
    }
    // The whole block name has to match, so a name ending in １ does not also count the one ending
    // in １０.
    static int CountBlocks(const TaisakuWordLog& log, const char16_t* block)
    {
        return int(
            std::count_if(log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(block); }));
    }
    // The data rows between page breaks.
    static std::vector<int> RowsPerPage(const TaisakuWordLog& log, const CString& row)
    {
        // Counting starts with one open page, so the result has one element more than the log has
        // breaks, and a page without rows stays as 0. A break followed by three rows gives {0, 3};
        // a log without breaks and rows gives {0}.
        std::vector<int> pages {0};
        for (const CWordLogEntry& e : log) {
            if (e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"))
                pages.push_back(0);
            // The comparison adds 1 for a matching row and 0 for anything else, the break entry
            // included.
            pages.back() += e.block == row;
        }
        return pages;
    }
    static QString Field(const CWordLogEntry& e, const char16_t* name)
    {
        const auto it = e.fields.find(CString(name));
        return it == e.fields.end() ? QStringLiteral("<none>") : it->second.ToQString();
    }
    // A value as the printed report rounds it, half away from zero; blank
    // values empty.
    static QString Shown(double v, int code)
    {
        // Blank values are large negative numbers such as the -9e32 used below; anything at or
        // under -1e32 counts as not given.
        if (v <= -1e32)
            return QString();
        const int d = arn::CUnitFilter::ValidDigit(code);
        const double p = std::pow(10.0, d);
        // The 1e-9 lifts products that binary arithmetic leaves just under a half. With two
        // digits, 1.005 times 100 is 100.49999999999999; adding 0.5 alone would floor to 100, with
        // the extra it gives 101 and so 1.01.
        return QString::number(std::floor(v * p + 0.5 + 1e-9) / p, 'f', d);
    }
    // The pointer leads into the caller's log and is valid only while that log lives unchanged. It
    // is null when the block was not written; otherwise it is the first such entry.
    static const CWordLogEntry* FindEntry(const TaisakuWordLog& log, const char16_t* block)
    {
        const auto it
            = std::find_if(log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(block); });
        return it == log.end() ? nullptr : &*it;
    }
    // A step of a made-up plan, its values from i.
    static arn::CPlanStep* AddTaisakuStep(arn::CPlanStepArray& steps, int i)
    {
        // The new step belongs to the array. Its pointer is returned so that a test can override a
        // single field in the same statement, such as m_angle or m_Fs.
        arn::CPlanStep* step = steps.AddNew();
        step->m_h = 5 + 0.1 * i;
        step->m_x = 30 + i;
        step->m_y = 8;
        step->m_width = 4;
        // Only the first state varies with i: step 3 has height 5.3, Fs 1.03 and 0.9, Pr 30 and
        // 20. A check on the second state therefore sees the same value in each row.
        step->m_Fs = {1.0 + 0.01 * i, 0.9};
        step->m_Pr = {10.0 * i, 20.0};
        step->m_cut = 3;
        step->m_fill = 7;
        return step;
    }
};

// The one test here that gets its earthwork rows from the plan's own calculation. The log is
// checked for the choice and order of blocks, the PDF for what a reader of the document really
// sees.
TEST_F(PrnWordTaisakuTest, ComputedCounterweightFillShowsItsConditionsAndEveryRow)
{
    TwoStrata();
    m_case->SetQuake(1);
    m_case->m_PFs = {1.25, 1.05};
    m_case->m_Kh = 0.15;
    m_works->SetMode(1);
    arn::CMoridoData& plan = m_works->GetMorido();
    plan.m_nMode = 0;
    arn::CEarthworkCondition& k = plan.GetCondition();
    // With this reference the crest width of 4 is given and the height varies. The range from 1 to
    // 2 in steps of 0.5 yields the heights 1, 1.5 and 2, the three rows expected further down.
    k.m_nRef = 1;
    k.m_width = 4;
    k.m_gradN = 1;
    k.m_height = 1;
    k.m_bermW = 1;
    k.m_bermGrad = 0;
    k.m_min = 1;
    k.m_max = 2;
    k.m_pitch = 0.5;
    // The angle brackets are deliberate: a docx is XML, so a name written without escaping would
    // damage the document. The PDF text must show the name unchanged.
    plan.m_material.m_name = CString(u"盛土<A>");
    plan.m_material.m_gammaT = 19;
    plan.m_material.m_gammaSat = 20;
    plan.m_material.m_c = 5;
    plan.m_material.m_phi = 30;
    // The calculation fills the condition's result list, which the report then prints. The
    // assertion after it keeps an empty list from letting the later loop over the rows pass
    // without a check.
    plan.Keisan(Cl(), *m_case);
    ASSERT_GT(k.m_results.GetSize(), 0);
    const TaisakuWordLog log = Write(2, QStringLiteral("押さえ盛土.docx"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));
    // Quake 1 prints both states, so the header with both planned factors is expected.
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＮＱ"), 1);
    // Crest height varied from a given crest width: the toe is the result.
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿１"), 1);
    // The fill soil, the sketch and the case leave the first page room for
    // two of the three rows: the results start the next page, their table
    // whole under one head.
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿６"), 1);
    // The first page has no rows at all: the table moves as a whole instead of leaving two rows
    // behind.
    EXPECT_EQ(RowsPerPage(log, CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿７")), (std::vector<int> {0, 3}));
    // The case the plan ran on, its shapes, the sketch of the varied
    // dimension and the case's own Fs before the works.
    const auto caseBlock = std::find_if(log.begin(), log.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＣＡＳＥ"); });
    // Asserted, not expected, because the iterator is dereferenced next.
    ASSERT_NE(caseBlock, log.end());
    EXPECT_EQ(Field(*caseBlock, u"ＣａｓｅＮａｍｅ"), m_case->GetCaseName().ToQString());
    for (auto [field, kind] :
        {std::pair {u"Ｔｅｒｒａｉｎ", 0}, std::pair {u"Ｗａｔｅｒ", 2}, std::pair {u"Ｓｌｉｐ", 3}}) {
        const arn::CShape* shape = m_case->GetActiveShape(kind, Cl());
        EXPECT_EQ(Field(*caseBlock, field), shape ? shape->GetName().ToQString() : QString()) << kind;
    }
    const auto conditions = std::find_if(log.begin(), log.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿１"); });
    ASSERT_NE(conditions, log.end());
    EXPECT_EQ(conditions->pictures, (std::vector<CString> {CString(u"EARTHWORK_SKETCH")}));
    const auto before = std::find_if(log.begin(), log.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿ＮＱ"); });
    ASSERT_NE(before, log.end());
    // The reference values come from the fixture's own calculation for the plan, so the block is
    // compared with numbers that did not pass through the report.
    const auto [fs, fsq, pr, prq] = BeforeWorks(plan);
    int pages = 0;
    const QString text = PdfText(QStringLiteral("押さえ盛土.docx"), &pages);
    for (const char* s :
        {"押さえ盛土工計算", "入力条件", "計算結果", "盛土<A>", "1.25", "1.05", "0.15", "天端高変化", "施工前"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // Whitespace is removed first because the text extraction may put a space or line break
    // between the label and the case name.
    EXPECT_TRUE(QString(text).remove(QRegularExpression(QStringLiteral("\\s"))).contains(QStringLiteral("ケースA")));
    // The factors as the printed report rounds them, half away from zero.
    auto shown = [](double v, int code) {
        const int d = arn::CUnitFilter::ValidDigit(code);
        const double p = std::pow(10.0, d);
        return QString::number(std::floor(v * p + 0.5 + 1e-9) / p, 'f', d);
    };
    // Without a slip through the ground before the fill the case gives none.
    auto orBlank = [&](double v, int code) { return v > -1e32 ? shown(v, code) : QString(); };
    // Code 13 gives the digits for the safety factors and 25 those for Pr. The loop below uses 13
    // again, so the header block and the rows are held to the same rounding.
    EXPECT_EQ(Field(*before, u"ＦｓＮ"), orBlank(fs, 13));
    EXPECT_EQ(Field(*before, u"ＦｓＱ"), orBlank(fsq, 13));
    EXPECT_EQ(Field(*before, u"ＰｒＮ"), orBlank(pr, 25));
    EXPECT_EQ(Field(*before, u"ＰｒＱ"), orBlank(prq, 25));
    // Absent steps and steps without a factor in the first state are passed over. Where the first
    // state has one, the second must be printed too.
    for (int i = 0; i < k.m_results.GetSize(); ++i)
        if (const arn::CPlanStep* step = k.m_results.GetAt(i); step && step->m_Fs[0] > -1e32) {
            EXPECT_TRUE(text.contains(shown(step->m_Fs[0], 13))) << i << " " << text.toStdString();
            EXPECT_TRUE(text.contains(shown(step->m_Fs[1], 13))) << i << " " << text.toStdString();
        }
    // Each break starts one page. A PDF with more pages than that would mean that a page's content
    // ran over before the report broke it.
    EXPECT_EQ(pages, CountBlocks(log, u"ＳｅｔＲｅｔｕｒｎ") + 1);
}

// The formula's name is checked in the log and again in the finished document, for one earthwork
// kind and the road kind, since both print it in the header under the factors.
TEST_F(PrnWordTaisakuTest, TheEarthworkAndRoadReportsNameTheirFormulaUnderThePlannedFactors)
{
    m_case->m_nCalcType = 2;
    m_case->SetQuake(1);
    m_case->m_PFs = {1.2, 1.05};
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        OneStepPlan(kind);
        const QString name = QStringLiteral("formula%1.docx").arg(kind);
        const TaisakuWordLog log = Write(kind, name);
        const auto header = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＮＱ"); });
        ASSERT_NE(header, log.end());
        EXPECT_EQ(Field(*header, u"ＣａｌｃＮａｍｅ").toStdString(), "修正Fellenius法");
        int pages = 0;
        // With whitespace gone, label and value become one string, so the check also proves that
        // the name stands directly after its label.
        const QString text = PdfText(name, &pages).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(text.contains(QStringLiteral("計算式修正Fellenius法"))) << text.toStdString();
    }
}

TEST_F(PrnWordTaisakuTest, EarthworkRowsFillTheirPagesAndSkipAbsentSteps)
{
    // Lines before the first row: title 3, sub-heading 1, case 3, header 4
    // or 5 (the factors and the formula), heading 1, conditions 3 and their
    // sketch 4 (kind 2: fill soil 11 and a spacer first), spacer 1,
    // sub-heading 1, the case before the works 1, head 2 + q. A row goes on
    // while the page has lines up to 40, after a break under a new head;
    // results that fit a page but not the rest of this one start the next
    // page (without the spacer) rather than leave rows to it.
    struct Row
    {
        int kind, quake, records;
        std::vector<int> rows;
    };
    // Kind 1 with one state uses 3 + 1 + 3 + 4 + 1 + 3 + 4 + 1 + 1 + 1 + 2 = 24 lines, leaving 16
    // rows; a following page loses only the head of 2 and holds 38. So 16 rows stay, 17 move whole
    // to the next page, and 64, too many for one page, split into 16, 38 and 10.
    for (const Row& r : {Row {1, 0, 16, {16}}, Row {1, 0, 17, {0, 17}}, Row {1, 0, 64, {16, 38, 10}},
             Row {2, 1, 2, {2}}, Row {2, 1, 3, {0, 3}}, Row {2, 1, 49, {2, 37, 10}}, Row {2, 2, 13, {0, 13}}}) {
        // For kinds 1 to 5 the mode of the works is the kind less one.
        m_works->SetMode(r.kind - 1);
        // Both plans are handled through CHaidoData, so the same settings and the same result list
        // serve the cut and the fill report.
        arn::CHaidoData& plan = r.kind == 1 ? m_works->GetHaido() : m_works->GetMorido();
        plan.m_case = *m_case;
        // The state is set on the plan's own case, after the copy; set before it, the copy would
        // overwrite it. The fixture's case stays as it was for the next pass.
        plan.m_case.SetQuake(r.quake);
        plan.m_nMode = 0;
        plan.GetCondition().m_nRef = 0;
        // The plan lives on between passes, so rows of the previous one have to go before the new
        // ones are added.
        plan.GetCondition().m_results.SetSize(0);
        for (int i = 0; i < r.records; ++i)
            AddTaisakuStep(plan.GetCondition().m_results, i);
        const TaisakuWordLog log = Write(r.kind, QStringLiteral("rows.docx"));
        // A given toe or shoulder: the width is the result.
        const CString data = CString(
            r.quake ? u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿１０" : u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４");
        EXPECT_EQ(RowsPerPage(log, data), r.rows) << r.kind << " " << r.quake << " " << r.records;
        // One head is expected for each page that has rows: {0, 17} gives one, {16, 38, 10} three.
        // A head left alone at the foot of the first page would raise the count.
        EXPECT_EQ(
            CountBlocks(log,
                r.quake ? u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿９" : u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３"),
            int(std::count_if(r.rows.begin(), r.rows.end(), [](int n) { return n > 0; })));
        // The fill soil belongs to kind 2 only; its 11 lines and spacer are why that kind has room
        // for just 2 rows on the first page when both states are printed.
        EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＭｏｒｉｄｏＪｏｕｋｅｎ"), r.kind == 2 ? 1 : 0);
    }

    // An absent step writes no row and keeps its number; an empty list no head.
    m_works->SetMode(0);
    arn::CHaidoData& plan = m_works->GetHaido();
    plan.m_case.SetQuake(0);
    arn::CPlanStepArray& steps = plan.GetCondition().m_results;
    steps.SetSize(0);
    AddTaisakuStep(steps, 0);
    // Growing the list leaves slots 1 and 2 without a step, and only slot 2 is filled next. The
    // numbers printed are 1 and 3, so they come from the position in the list and not from a count
    // of printed rows.
    steps.SetSize(3);
    steps.SetAtNew(2)->m_h = 7.5;
    TaisakuWordLog log = Write(1, QStringLiteral("gap.docx"));
    std::vector<QString> numbers;
    for (const CWordLogEntry& e : log)
        if (e.block == CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４"))
            numbers.push_back(Field(e, u"Ｎｏ"));
    EXPECT_EQ(numbers, (std::vector<QString> {QStringLiteral("1"), QStringLiteral("3")}));
    steps.SetSize(0);
    // The plan now has a named case but no steps: the title is still written, the results head is
    // not.
    plan.m_case.SetCaseName(CString(u"計画"));
    log = Write(1, QStringLiteral("empty.docx"));
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３"), 0);
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿ＴＩＴＬＥ"), 1);
}

TEST_F(PrnWordTaisakuTest, EarthworkConditionVariantsAndHeaderLines)
{
    struct Row
    {
        int mode, ref, quake;
        const char16_t* jouken; // null: none written
        const char16_t* head;
        const char16_t* data;
        const char16_t* autoCase;
    };
    // Mode and reference together choose the conditions block, and the result columns follow from
    // what is varied. The state then chooses between the one-state and two-state tables and the
    // header N, Q or NQ. The last row has a reference with no conditions block, yet its results
    // still print.
    for (const Row& r : {Row {0, 0, 0, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿２", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３",
                             u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"},
             Row {0, 1, 2, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿１", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿６",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿７", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｑ"},
             // Mode 1 always has the point as the result.
             Row {1, 0, 1, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿３", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿６",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿７", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＮＱ"},
             Row {2, 0, 0, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿５", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"},
             Row {2, 1, 0, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿４", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿０",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿１", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"},
             Row {3, 0, 0, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿７", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"},
             Row {3, 1, 0, u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿６", u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿０",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿１", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"},
             Row {0, 5, 0, nullptr, u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿３",
                 u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿４", u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"}}) {
        m_works->SetMode(0);
        arn::CHaidoData& plan = m_works->GetHaido();
        plan.m_case = *m_case;
        plan.m_case.SetQuake(r.quake);
        plan.m_nMode = r.mode;
        arn::CEarthworkCondition& k = plan.GetCondition();
        k.m_nRef = r.ref;
        k.m_gradN = 1.5;
        k.m_min = 1;
        // Cleared for each pass, as the same plan is used for the whole table of variants.
        k.m_results.SetSize(0);
        // The rows that fill the first page when every block keeps its lines:
        // title 3, sub-heading 1, case 3, factors 4 or 5, heading 1,
        // conditions 3 and their sketch 4, spacer 1, sub-heading 1, the
        // case before the works 1, head 2 + q. Thirty more make the table
        // longer than a page: they go on under the head again.
        const int q = r.quake ? 1 : 0;
        // With quake 0 this gives 40 - 24 = 16, with quake 2 one less for the taller head, 15, and
        // with quake 1 also one more header line, 14. Without a conditions block only the 4 lines
        // of the sketch come free, which makes 20.
        const int fits = 40 - (3 + 1 + 3 + (r.quake == 1 ? 5 : 4) + 1 + 3 + (r.jouken ? 4 : 0) + 1 + 1 + 1 + 2 + q);
        for (int i = 0; i < fits + 30; ++i)
            AddTaisakuStep(k.m_results, i)->m_angle = 2;
        const TaisakuWordLog log = Write(1, QStringLiteral("variant.docx"));
        // Searched by prefix, because the row without a conditions block must have none of any
        // number, not just lack a particular one.
        const auto jouken = std::find_if(log.begin(), log.end(), [](const CWordLogEntry& e) {
            return e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ"));
        });
        if (r.jouken) {
            ASSERT_NE(jouken, log.end()) << r.mode << " " << r.ref;
            EXPECT_EQ(jouken->block, CString(r.jouken)) << r.mode << " " << r.ref;
            // In mode 3 the gradient itself is varied, so the lower limit is looked at instead of
            // a fixed gradient: it must print as a plain number without the "1:" of a ratio.
            if (r.mode == 3)
                EXPECT_FALSE(Field(*jouken, u"Ｍｉｎ").startsWith(QStringLiteral("1:")));
            else
                EXPECT_EQ(Field(*jouken, u"ＮｏｒｉＫｏｕｂａｉ"), QStringLiteral("1: ") + Fixed(1.5, 38));
        } else {
            EXPECT_EQ(jouken, log.end());
        }
        EXPECT_EQ(CountBlocks(log, r.autoCase), 1) << r.mode;
        // Two heads, one for each page with rows; the second shows that the table continues under
        // its head.
        EXPECT_EQ(CountBlocks(log, r.head), 2) << r.mode << " " << r.ref;
        const std::vector<int> rows = RowsPerPage(log, CString(r.data));
        EXPECT_EQ(rows, (std::vector<int> {fits, 30})) << r.mode << " " << r.ref << " " << r.quake;
        // The varied gradient appears as the row's first value and therefore as a ratio, padded
        // with two spaces at the end.
        if (r.mode == 3)
            for (const CWordLogEntry& e : log)
                if (e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ"))) {
                    EXPECT_TRUE(Field(e, u"Ｖａｌｕｅ１").startsWith(QStringLiteral("1: ")))
                        << Field(e, u"Ｖａｌｕｅ１").toStdString();
                    EXPECT_TRUE(Field(e, u"Ｖａｌｕｅ１").endsWith(QStringLiteral("  ")));
                    // One row is enough for the format, so the search ends at the first one.
                    break;
                }
    }
}

// Road results differ from the earthwork ones: they open a page of their own even if they would
// fit the first, and that page holds more lines. Every row count below therefore begins with a 0
// for the page of conditions.
TEST_F(PrnWordTaisakuTest, RoadResultsOpenTheirPageAndHoldFiftyOneLowerLines)
{
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    road.m_case = *m_case;
    // The last number of a step chooses the direction printed below, 0 upward and 1 downward; the
    // first is the gradient. Step 0 is read back from the left block and step 3 from the right
    // one.
    road.m_steps[0] = {1.5, 2, 1, 0.05, 1, 0};
    road.m_steps[3] = {2, 2, 1, 0.05, 1, 1};
    // After the break: sub-heading 1, the case before the works 1, head 2
    // or 4; a row goes on while the page has lines up to 50, a following
    // page under its head alone.
    struct Row
    {
        int quake, mode, records;
        std::vector<int> rows;
    };
    // With quake 0 the first results page has 50 - 1 - 1 - 2 = 46 rows and a following one 48, so
    // 97 rows give 46, 48 and 3. The taller head of the seismic states leaves 44 and 46, so 93
    // rows give 44, 46 and 3. Without records there is no break either, hence the single 0.
    for (const Row& r : {Row {0, 0, 0, {0}}, Row {0, 0, 46, {0, 46}}, Row {0, 1, 97, {0, 46, 48, 3}},
             Row {1, 0, 46, {0, 44, 2}}, Row {2, 1, 93, {0, 44, 46, 3}}}) {
        road.m_case.SetQuake(r.quake);
        road.m_nMode = r.mode;
        // The plan has several result lists. Emptying all of them ensures that the one GetResults
        // gives for this mode holds no rows from an earlier pass.
        for (arn::CPlanStepArray& list : road.m_results)
            list.SetSize(0);
        for (int i = 0; i < r.records; ++i)
            road.GetResults().AddNew()->m_h = i;
        const TaisakuWordLog log = Write(3, QStringLiteral("road.docx"));
        const CString data(r.quake ? u"ＶＰ＿ＲｏａｄＣｕｔ＿ＤＡＴＡ＿６" : u"ＶＰ＿ＲｏａｄＣｕｔ＿ＤＡＴＡ＿３");
        EXPECT_EQ(RowsPerPage(log, data), r.rows) << r.quake << " " << r.mode << " " << r.records;
        // Without rows there is no results heading.
        int results = 0;
        // The heading block serves other sections as well, so it is recognised by its text as well
        // as its name.
        for (const CWordLogEntry& e : log)
            results += e.block == CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿Ｋｏｍｉｄａｓｉ")
                && Field(e, u"Ｋｏｍｉｄａｓｉ") == QStringLiteral("計算結果");
        EXPECT_EQ(results, r.records ? 1 : 0);
    }
    // The plan still holds the last pass of the loop: quake 2, mode 1 and 93 rows. That makes
    // three breaks and so a document of four pages.
    const TaisakuWordLog log = Write(3, QStringLiteral("road.docx"));
    // The lower rows fill the portrait pages the breaks start: 44 under the
    // results heading, the case before the works and the four-line head of
    // the seismic states, 46 under the head alone, no page more.
    int pages = 0;
    PdfText(QStringLiteral("road.docx"), &pages);
    EXPECT_EQ(pages, 1 + std::count_if(log.begin(), log.end(), [](const CWordLogEntry& e) {
        return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ");
    }));
    // The seismic head names every column in rows that all say something:
    // the two states over their Fs and Pr, the names, the units.
    const QStringList rows
        = testsupport::WordTableRows(m_dir.filePath(QStringLiteral("road.docx")), QStringLiteral("切土量"));
    // The cells of a row run together and a bar separates the rows. The state here is quake 2, so
    // the table has the columns of both states even when the case asks for the seismic one only.
    EXPECT_EQ(rows.join(u'|').toStdString(),
        "Noセンター左端右端常時地震時切土量盛土量|標高XYXYFsPrFsPr|(m)(m)(m)(m)(m)(kN/m)(kN/m)(m3/m)(m3/m)");
    // These pointers refer to entries of the constant log above, which outlives them.
    std::vector<const CWordLogEntry*> shapes;
    const CWordLogEntry* centre = nullptr;
    for (const CWordLogEntry& e : log) {
        if (e.block == CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿０"))
            shapes.push_back(&e);
        if (e.block == CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿１"))
            centre = &e;
    }
    // Both results are asserted before the entries are used: two side blocks, left then right, and
    // one block for the centre.
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(Field(*shapes[0], u"Ｈｅａｄ"), QStringLiteral("左側"));
    // The road block puts a space before the ratio, unlike the earthwork conditions, so the
    // expected strings are not interchangeable.
    EXPECT_EQ(Field(*shapes[0], u"ＮｏｒｉＫｏｕｂａｉ１"), QStringLiteral(" 1: ") + Fixed(1.5, 38));
    EXPECT_EQ(Field(*shapes[0], u"Ｄｉｒ１"), QStringLiteral("上方向"));
    EXPECT_EQ(Field(*shapes[1], u"Ｈｅａｄ"), QStringLiteral("右側"));
    EXPECT_EQ(Field(*shapes[1], u"Ｄｉｒ１"), QStringLiteral("下方向"));
    // The centre's heading is present but empty, not missing; the text for what changes belongs to
    // mode 1, left over from the last pass.
    EXPECT_EQ(Field(*centre, u"Ｈｅａｄ"), QString());
    EXPECT_EQ(Field(*centre, u"Ｃｈａｎｇｅ"), QStringLiteral("道路センター標高変化"));
}

// The road report names the case it ran on and its shapes above the
// factors, as the paper does, and keeps its conditions on the first page;
// the reports that name no case keep their full first pages whole.
TEST_F(PrnWordTaisakuTest, RoadReportNamesItsCaseAndShapesAndTheOthersKeepTheirFirstPages)
{
    // The pages' texts as laid out, a label and its value on one line.
    auto pagesOf = [this](const QString& name, int* count) {
        // PdfText comes first because it creates the PDF that is read again here with its layout
        // kept.
        PdfText(name, count);
        const QString pdf = m_dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".pdf"));
        // Spaces, tabs and the full-width space are removed but line breaks stay, so a label
        // followed by its value matches only if both stand on one line. Form feeds separate the
        // pages; the page count is taken from PdfText and not from the size of this list.
        return testsupport::PdfLayoutText(pdf)
            .remove(QRegularExpression(QStringLiteral("[ \\t\\x{3000}]")))
            .split(u'\f');
    };
    auto breaks = [](const TaisakuWordLog& log) {
        return int(std::count_if(
            log.begin(), log.end(), [](const CWordLogEntry& e) { return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"); }));
    };
    // Both states: the longest header.
    m_case->SetQuake(1);
    OneStepPlan(3);
    const TaisakuWordLog road = Write(3, QStringLiteral("road-case.docx"));
    const auto caseBlock = std::find_if(road.begin(), road.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＣＡＳＥ"); });
    ASSERT_NE(caseBlock, road.end());
    const QString caseName = m_case->GetCaseName().ToQString();
    EXPECT_EQ(Field(*caseBlock, u"ＣａｓｅＮａｍｅ"), caseName);
    // Label and value are joined exactly as they appear once the spaces are removed, ready to be
    // looked up on the first page.
    QStringList named {QStringLiteral("ケース") + caseName};
    for (auto [field, kind, label] : {std::tuple {u"Ｔｅｒｒａｉｎ", 0, "地形"}, std::tuple {u"Ｗａｔｅｒ", 2, "水位"},
             std::tuple {u"Ｓｌｉｐ", 3, "すべり面"}}) {
        const arn::CShape* shape = m_case->GetActiveShape(kind, Cl());
        // Here every shape must exist, since its name is read without a test and a missing one
        // would leave nothing to check.
        ASSERT_NE(shape, nullptr) << kind;
        EXPECT_EQ(Field(*caseBlock, field), shape->GetName().ToQString()) << kind;
        named << QString::fromUtf8(label) + shape->GetName().ToQString();
    }
    int count = 0;
    const QStringList pages = pagesOf(QStringLiteral("road-case.docx"), &count);
    ASSERT_EQ(count, 1 + breaks(road));
    // The first page: the case, the factors and every condition down to the
    // slip's treatment at the head; the results on the next.
    for (const QString& text : named + QStringList {QStringLiteral("計画安全率"), QStringLiteral("頭部")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString() << "\n" << pages[0].toStdString();
    // The results heading must be absent from page one and present on page two; the two checks
    // together prove the break falls between conditions and results.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("計算結果"))) << pages[0].toStdString();
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("計算結果"))) << pages[1].toStdString();

    // Groundwater (24 rows) and kick-up (22 rows) fill their first page
    // under the header without the case: one row more goes on to the next
    // page, and nothing else does.
    struct Full
    {
        int kind, rows;
        const char16_t* data;
    };
    // Groundwater takes 3 + 1 + 4 + 1 + 3 + 1 + 1 + 2 = 16 lines before its rows, kick-up 3 + 1 +
    // 4 + 5 + 1 + 1 + 3 = 18, leaving 24 and 22 of 40. One record more than that must give a
    // second page with a single row. Any line added to the header would move a second row over.
    for (const Full& f : {Full {4, 25, u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＤＡＴＡ＿３"},
             Full {5, 23, u"ＶＰ＿Ｈａｎｅａｇｅ＿ＤＡＴＡ＿２"}}) {
        SCOPED_TRACE(f.kind);
        m_works->SetMode(f.kind - 1);
        // The two plans keep their steps in different places; the pointer lets one loop fill
        // either, while the plan remains the owner.
        arn::CPlanStepArray* list = nullptr;
        if (f.kind == 4) {
            arn::CTikaHenkaData& tika = m_works->GetTika();
            tika.m_case = *m_case;
            tika.m_case.SetQuake(0);
            tika.m_nMode = 0;
            list = &tika.GetResults();
        } else {
            arn::CHaneageData& hane = m_works->GetHaneage();
            hane.m_case = *m_case;
            hane.m_case.SetQuake(0);
            hane.m_nMode = 0;
            list = &hane.GetSet().m_results;
        }
        list->SetSize(0);
        for (int i = 0; i < f.rows; ++i)
            AddTaisakuStep(*list, i)->m_Fs = {1.5, 1.1};
        const QString name = QStringLiteral("full%1.docx").arg(f.kind);
        const TaisakuWordLog log = Write(f.kind, name);
        EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＣＡＳＥ"), 0);
        EXPECT_EQ(RowsPerPage(log, CString(f.data)), (std::vector<int> {f.rows - 1, 1}));
        pagesOf(name, &count);
        // The PDF has to agree with the line count: exactly two pages show that the full first
        // page does not spill over.
        EXPECT_EQ(count, 2);
    }
}

// Checks the block with the state before the works three ways: its place among the blocks, its
// values against a separate calculation, and its appearance on the results page.
TEST_F(PrnWordTaisakuTest, RoadResultsOpenWithTheCaseBeforeTheWorks)
{
    // The slip is put into the case before the case is copied to the plan, as the copy would not
    // see a later change.
    DesignatedSlipCase(Cl(), *m_case);
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    road.m_case = *m_case;
    road.m_case.SetQuake(1);
    road.m_nMode = 0;
    AddTaisakuStep(road.m_results[0], 0);
    const auto [fs, fsq, pr, prq] = BeforeWorks(road.m_case, road.m_pFs);
    // Blank factors would make the checks below meaningless: Shown turns them into empty strings,
    // and any text contains an empty string.
    ASSERT_GT(fs, 0);
    ASSERT_GT(fsq, 0);
    const TaisakuWordLog log = Write(3, QStringLiteral("road-before.docx"));
    // Under the results heading, above the table's head.
    std::vector<CString> order;
    // Collects only the three blocks whose order matters. The heading is also matched by its text,
    // because the same block introduces the other sections.
    for (const CWordLogEntry& e : log)
        if (e.block == CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿ＮＱ")
            || e.block == CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＨＥＡＤ＿５")
            || (e.block == CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿Ｋｏｍｉｄａｓｉ")
                && Field(e, u"Ｋｏｍｉｄａｓｉ") == QStringLiteral("計算結果")))
            order.push_back(e.block);
    EXPECT_EQ(order,
        (std::vector<CString> {CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿Ｋｏｍｉｄａｓｉ"),
            CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿ＮＱ"),
            CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＨＥＡＤ＿５")}));
    const CWordLogEntry* before = FindEntry(log, u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿ＮＱ");
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(Field(*before, u"ＦｓＮ"), Shown(fs, 13));
    EXPECT_EQ(Field(*before, u"ＰｒＮ"), Shown(pr, 25));
    EXPECT_EQ(Field(*before, u"ＦｓＱ"), Shown(fsq, 13));
    EXPECT_EQ(Field(*before, u"ＰｒＱ"), Shown(prq, 25));
    int pages = 0;
    const QString text = PdfText(QStringLiteral("road-before.docx"), &pages);
    EXPECT_EQ(pages, 2);
    // Cutting the text at the results heading keeps a number in the conditions or the planned
    // factors on the first page from satisfying the search.
    const QString results = text.mid(text.indexOf(QStringLiteral("計算結果")));
    for (const QString& s : {QStringLiteral("施工前"), Shown(fs, 13), Shown(pr, 25), Shown(fsq, 13), Shown(prq, 25)})
        EXPECT_TRUE(results.contains(s)) << s.toStdString() << "\n" << results.toStdString();
}

// Word and paper are compared with one expected list, so a difference between the two outputs
// shows up as well as a wrong value.
TEST_F(PrnWordTaisakuTest, RoadSlipTreatmentsPrintWhatTheUserGaveOnPaperAndInWord)
{
    // The fill's own φ 30 and c 10 never stand for an end the user left
    // blank: each treatment the dialog offers prints its text and the end's
    // own strength, blank where none was given, the same on paper.
    const double blank = -9e32;
    struct Row
    {
        int toe, head;
        double toeC, toePhi, headC, headPhi;
        const char* toeText;
        const char* headText;
    };
    m_works->SetMode(2);
    arn::CKiriMoriData& road = m_works->GetKiriMori();
    road.m_case = *m_case;
    road.m_material.m_name = CString(u"盛土材");
    road.m_material.m_phi = 30;
    road.m_material.m_c = 10;
    const double toRad = 3.14159265358979323846 / 180;
    auto phiText = [](double phi) { return phi > -1e32 ? Fixed(phi, 10) : QString(); };
    auto tanText = [&](double phi) { return phi > -1e32 ? Fixed(std::tan(phi * toRad), 11) : QString(); };
    auto cText = [](double c) { return c > -1e32 ? Fixed(c, 3) : QString(); };
    // The rows cover each toe treatment from 0 to 3 and both head treatments, with strengths given
    // in full, in part or not at all. In the third row the toe has only φ 25: its φ and tan φ,
    // about 0.466, are printed and its c is blank, while the head has only c 3.
    for (const Row& r : {Row {0, 0, blank, blank, blank, blank, "すべり面を延長", "すべり面を延長"},
             Row {1, 1, 5, 20, blank, 35, "水平からの角度指定", "水平からの角度指定"},
             Row {2, 0, blank, 25, 3, blank, "水平からの角度", "すべり面を延長"},
             Row {3, 1, 4, blank, blank, blank, "すべり面からの角度", "水平からの角度指定"}}) {
        SCOPED_TRACE(r.toe * 10 + r.head);
        arn::CFillMaterial& m = road.m_material;
        m.m_nToe = r.toe;
        m.m_nHead = r.head;
        m.m_toeC = r.toeC;
        m.m_toePhi = r.toePhi;
        m.m_headC = r.headC;
        m.m_headPhi = r.headPhi;
        // The order is the two treatment texts, then φ, tan φ and c of the toe, then the same of
        // the head. The field names and the slot numbers below are listed in this order and have
        // to be changed together with it.
        const QStringList expected {QString::fromUtf8(r.toeText), QString::fromUtf8(r.headText), phiText(r.toePhi),
            tanText(r.toePhi), cText(r.toeC), phiText(r.headPhi), tanText(r.headPhi), cText(r.headC)};
        const TaisakuWordLog log = Write(3, QStringLiteral("road-slip.docx"));
        const CWordLogEntry* soil = FindEntry(log, u"ＶＰ＿ＭｏｒｉｄｏＪｏｕｋｅｎ");
        ASSERT_NE(soil, nullptr);
        QStringList word;
        for (const char16_t* f : {u"Ｍａｔｔａｎ", u"Ｔｏｕｂｕ", u"Ｆａｉ１", u"ＴａｎＦａｉ１", u"Ｃ１", u"Ｆａｉ２",
                 u"ＴａｎＦａｉ２", u"Ｃ２"})
            word << Field(*soil, f).trimmed();
        EXPECT_EQ(word, expected);
        const auto pages = LayPages(3);
        const CPlacedBlock* paper = nullptr;
        for (const auto& page : pages)
            for (const auto& b : page)
                if (b.first == QStringLiteral("MoridoJouken.gfm:0"))
                    paper = b.second;
        ASSERT_NE(paper, nullptr);
        QStringList printed;
        // Slots 59 to 66 of the paper form hold the same eight values; trimming removes padding
        // that matters only for the form's layout.
        for (int slot : {59, 60, 61, 62, 63, 64, 65, 66})
            printed << paper->SlotText(slot).ToQString().trimmed();
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(PrnWordTaisakuTest, GroundwaterAndKickUpRowsFillTheirPages)
{
    // Before the rows: title 3, sub-heading 1, header 4 or 5, then heading 1
    // and conditions 3 (kick-up: conditions 5 without a heading), spacer 1,
    // sub-heading 1, head 2 + q (kick-up 3); rows go on while the page has
    // lines up to 40.
    struct Row
    {
        int kind, quake, records;
        const char16_t* head;
        const char16_t* data;
        std::vector<int> rows;
    };
    // Groundwater with quake 0 has 24 rows on the first page and 38 on the next, so 64 give 24, 38
    // and 2. Kick-up with both states has 40 - 19 = 21 and then 37. Unlike the earthwork results,
    // 24 rows that would fit a page of their own still start on the first and split into 22 and 2.
    for (const Row& r : {Row {4, 0, 64, u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＨＥＡＤ＿２",
                             u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＤＡＴＡ＿３", {24, 38, 2}},
             Row {4, 2, 60, u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＨＥＡＤ＿５", u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＤＡＴＡ＿６",
                 {23, 37}},
             Row {4, 1, 24, u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＨＥＡＤ＿５", u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＤＡＴＡ＿６",
                 {22, 2}},
             Row {5, 0, 24, u"ＶＰ＿Ｈａｎｅａｇｅ＿ＨＥＡＤ＿１", u"ＶＰ＿Ｈａｎｅａｇｅ＿ＤＡＴＡ＿２", {22, 2}},
             Row {5, 1, 60, u"ＶＰ＿Ｈａｎｅａｇｅ＿ＨＥＡＤ＿４", u"ＶＰ＿Ｈａｎｅａｇｅ＿ＤＡＴＡ＿５", {21, 37, 2}},
             Row {5, 2, 0, u"ＶＰ＿Ｈａｎｅａｇｅ＿ＨＥＡＤ＿１", u"ＶＰ＿Ｈａｎｅａｇｅ＿ＤＡＴＡ＿２", {0}}}) {
        m_works->SetMode(r.kind - 1);
        arn::CPlanStepArray* list = nullptr;
        if (r.kind == 4) {
            arn::CTikaHenkaData& tika = m_works->GetTika();
            tika.m_case = *m_case;
            tika.m_case.SetQuake(r.quake);
            tika.m_nMode = r.quake == 0 ? 0 : 1;
            list = &tika.GetResults();
        } else {
            arn::CHaneageData& hane = m_works->GetHaneage();
            hane.m_case = *m_case;
            hane.m_case.SetQuake(r.quake);
            hane.m_nMode = r.quake;
            list = &hane.GetSet().m_results;
        }
        list->SetSize(0);
        for (int i = 0; i < r.records; ++i)
            AddTaisakuStep(*list, i)->m_Fs = {1.5, 1.1};
        const TaisakuWordLog log = Write(r.kind, QStringLiteral("water.docx"));
        EXPECT_EQ(RowsPerPage(log, CString(r.data)), r.rows) << r.kind << " " << r.quake;
        // The count of pages is the count of heads as long as there are rows. An empty list still
        // yields {0}, one page, so that case is set to no head explicitly.
        EXPECT_EQ(CountBlocks(log, r.head), r.records ? int(r.rows.size()) : 0) << r.kind << " " << r.quake;
        if (r.kind == 5 && r.records) {
            const auto row = std::find_if(
                log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(r.data); });
            ASSERT_NE(row, log.end());
            // With quake 0 the table has one factor column, and its head must name the state; with
            // both states the seismic factor has a field of its own.
            if (r.quake == 0) {
                EXPECT_EQ(Field(*row, u"ＦｓＶａｌｕｅ"), Fixed(1.5, 13));
                const auto head = std::find_if(
                    log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(r.head); });
                EXPECT_EQ(Field(*head, u"ＮＱ"), QStringLiteral("(常時)"));
            } else {
                EXPECT_EQ(Field(*row, u"ＦｓＱ"), Fixed(1.1, 13));
            }
        }
    }
}

TEST_F(PrnWordTaisakuTest, KickUpStrengthAndAngleAndTheWedgeTreatment)
{
    m_works->SetMode(4);
    arn::CHaneageData& hane = m_works->GetHaneage();
    hane.m_case = *m_case;
    hane.m_nMode = 0;
    arn::CHaneageData::Set& set = hane.GetSet();
    set.m_nPosition = 1;
    set.m_nStrength = 0;
    hane.m_case.SetCaseName(CString(u"はね上げ"));
    auto conditions = [&] {
        const TaisakuWordLog log = Write(5, QStringLiteral("hane.docx"));
        const auto it = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿Ｈａｎｅａｇｅ＿０"); });
        EXPECT_NE(it, log.end());
        return it == log.end() ? CWordLogEntry() : *it;
    };
    // No row yet: the designated angle is empty; no strength: the stratum's.
    CWordLogEntry e = conditions();
    EXPECT_EQ(Field(e, u"Ａｎｇｌｅ"), QString());
    EXPECT_EQ(Field(e, u"Ｐｏｓ"), QStringLiteral("水平"));
    EXPECT_EQ(Field(e, u"Ｃ"), QStringLiteral("地層値"));
    EXPECT_EQ(Field(e, u"ＴａｎＦａｉ"), QStringLiteral("地層値"));
    // The designated angle is taken from the first result row, so it can be printed only once a
    // step exists.
    AddTaisakuStep(set.m_results, 0)->m_angle = 30;
    set.m_nStrength = 1;
    set.m_c = 12;
    e = conditions();
    EXPECT_EQ(Field(e, u"Ａｎｇｌｅ"), Fixed(30, 39));
    EXPECT_EQ(Field(e, u"Ｃ"), Fixed(12, 3));
    // With a strength of its own, a φ that was not given stays blank; it does not fall back to the
    // text for the stratum's value.
    EXPECT_EQ(Field(e, u"Ｆａｉ"), QString());
    set.m_nPosition = 2;
    e = conditions();
    EXPECT_EQ(Field(e, u"Ｐｏｓ"), QStringLiteral("接線"));
    // For the tangent position the angle is the formula as text, although the row still holds 30.
    EXPECT_EQ(Field(e, u"Ａｎｇｌｅ"), QStringLiteral("45-(地層φ/2)"));

    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_case = *m_case;
    tika.m_nMode = 1;
    AddTaisakuStep(tika.GetResults(), 0);
    // Value 2 stands for neither treatment and must print nothing.
    for (auto [cont, text] : {std::pair {0, u"平行"}, {1, u"延長"}, {2, u""}}) {
        tika.m_wedge.m_nCont = cont;
        const TaisakuWordLog log = Write(4, QStringLiteral("tika.docx"));
        const auto it = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& w) { return w.block == CString(u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿１"); });
        ASSERT_NE(it, log.end());
        const QString shown = Field(*it, u"Ｊｏｕｋｅｎ");
        // An empty field and a field that was not written are treated alike here, since both show
        // nothing in the document.
        EXPECT_EQ(shown == QStringLiteral("<none>") ? QString() : shown, QString::fromUtf16(text)) << cont;
    }
}

TEST_F(PrnWordTaisakuTest, PerDateLevelsSpreadTheGaugesOverPagesOfColumns)
{
    // For this kind the mode equals the kind number, not the kind less one as for kinds 1 to 5;
    // the two pile tests below do the same.
    m_works->SetMode(16);
    arn::CPerDateGroundWaterData& input = m_works->GetPerDate(0);
    input.m_case = *m_case;
    input.m_case.SetQuake(1);
    for (int g = 0; g < 5; ++g) {
        arn::CPerDateGroundWaterGauge& gauge = input.AddGauge();
        gauge.m_name = CString(u"孔") + CPrnManager::ToFullWidthNum(g);
        gauge.m_headHigh = 20 + g;
        gauge.m_pipeLength = 10;
        gauge.m_x = 10.0 * g;
    }
    // Gauges without a date: the ends are not known.
    TaisakuWordLog log = Write(16, QStringLiteral("perdate.docx"));
    // The pointers lead into the current log. It is assigned again further down, after which the
    // collected heads and gauges must not be used.
    auto blocks = [&](const char16_t* name) {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(name))
                out.push_back(&e);
        return out;
    };
    auto heads = blocks(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１");
    auto gauges = blocks(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１０");
    // A page has six columns and the two ends take the first two, so gauges 0 to 3 fill page one
    // and gauge 4 goes to page two: 2 + 5 = 7 columns on two pages.
    ASSERT_EQ(heads.size(), 2u);
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ(Field(*gauges[0], u"Ｘ１"), QStringLiteral("-"));
    EXPECT_EQ(Field(*gauges[0], u"Ｙ１"), QStringLiteral("-"));
    EXPECT_EQ(Field(*heads[0], u"Ｈｅａｄ１１"), QStringLiteral("左端水位"));
    EXPECT_EQ(Field(*heads[0], u"Ｈｅａｄ３１"), QStringLiteral("孔０"));
    EXPECT_EQ(Field(*heads[0], u"Ｈｅａｄ６１"), QStringLiteral("孔３"));
    // Column 6 is gauge 3, whose x is 10 times 3.
    EXPECT_EQ(Field(*gauges[0], u"Ｘ６"), Fixed(30, 33));
    // The second page: gauge 4 in column 1, the rest "-" and empty.
    EXPECT_EQ(Field(*heads[1], u"Ｈｅａｄ１１"), QStringLiteral("孔４"));
    EXPECT_EQ(Field(*heads[1], u"Ｈｅａｄ２１"), QStringLiteral("-"));
    EXPECT_EQ(Field(*heads[1], u"Ｈｅａｄ２３"), QString());
    // Gauge 4 has its head at 20 + 4 = 24 and now stands in column 1, since the ends are not
    // repeated.
    EXPECT_EQ(Field(*gauges[1], u"Ｙ１"), Fixed(24, 34));
    EXPECT_EQ(Field(*gauges[1], u"Ｙ２"), QString());
    EXPECT_EQ(CountBlocks(log, u"ＳｅｔＲｅｔｕｒｎ"), 1);

    // One gauge and 26 dates: title 3, sub-heading 1, header 5, heading 1
    // and the two heads 6 leave 24 rows; the next page repeats the names.
    arn::CPerDateGroundWaterData& one = m_works->GetPerDate(0);
    // This is the same object as the input above, replaced as a whole so that the five gauges do
    // not add columns to the second part.
    one = arn::CPerDateGroundWaterData();
    one.m_case = *m_case;
    one.m_case.SetQuake(1);
    one.AddGauge().m_name = CString(u"孔");
    for (int s = 0; s < 26; ++s) {
        arn::CPerDateGroundWater& date = one.AddSurvey();
        date.m_time = CString(u"2024/01/") + CPrnManager::ToFullWidthNum(s);
        date.m_leftX = 0;
        date.m_leftWL = 5;
        date.m_levels = {6.5};
    }
    log = Write(16, QStringLiteral("perdate.docx"));
    // The 16 lines named above leave 24 of 40 for the dates, so 26 give 24 and 2.
    EXPECT_EQ(RowsPerPage(log, CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿８")), (std::vector<int> {24, 2}));
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１"), 2);
    // Only the names are repeated on the second page; the block with the gauges' positions is
    // written once.
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１０"), 1);
    // No calculation yet: no results.
    EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿１１"), 0);
    const auto row = std::find_if(log.begin(), log.end(),
        [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿８"); });
    ASSERT_NE(row, log.end());
    EXPECT_EQ(Field(*row, u"Ｗａ１"), Fixed(5, 34));
    // The single gauge's level stands in column 3, after the two ends, matching the order of the
    // heads.
    EXPECT_EQ(Field(*row, u"Ｗａ３"), Fixed(6.5, 34));
}

// Uses the second set of data, the calculated one, where the test before used the input. The
// values are made up so that the extremes are known for each state.
TEST_F(PrnWordTaisakuTest, PerDateResultsSummariseTheExtremesOfEachState)
{
    m_works->SetMode(16);
    arn::CPerDateGroundWaterData& calc = m_works->GetPerDate(1);
    calc.m_case = *m_case;
    struct Date
    {
        double fsN, fsQ;
    };
    // In both states the second date has the lowest factor, 1.10 and 0.95, and the third the
    // highest. The extremes lie away from the first date, so a summary that merely took the first
    // row would fail.
    for (const Date& d : {Date {1.30, 1.05}, Date {1.10, 0.95}, Date {1.45, 1.15}}) {
        arn::CPerDateGroundWater& date = calc.AddSurvey();
        // The date is already in the list when the count is read, so the names begin at 1.
        date.m_time = CString(u"日") + CPrnManager::ToFullWidthNum(calc.GetSurveyCount());
        date.m_Fs = {d.fsN, d.fsQ};
        date.m_Pr = {1, 2};
        date.m_nStatus = 0;
    }
    for (int quake : {0, 1}) {
        calc.m_case.SetQuake(quake);
        const TaisakuWordLog log = Write(16, QStringLiteral("perdate-kekka.docx"));
        std::vector<const CWordLogEntry*> sums;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿１１"))
                sums.push_back(&e);
        // One summary for the normal state, and with both states a second one for the seismic, in
        // that order.
        ASSERT_EQ(sums.size(), quake ? 2u : 1u);
        EXPECT_EQ(Field(*sums[0], u"ＮｏＭＩＮ"), QStringLiteral("2"));
        EXPECT_EQ(Field(*sums[0], u"ＦｓＭＩＮ"), Fixed(1.10, 13));
        EXPECT_EQ(Field(*sums[0], u"ＮｏＭＡＸ"), QStringLiteral("3"));
        if (quake) {
            EXPECT_EQ(Field(*sums[1], u"ＦｓＭＩＮ"), Fixed(0.95, 13));
        }
        // The state chooses the table; in either case its three rows stand together on the page
        // after the break.
        const CString head(
            quake ? u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿５" : u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿２");
        EXPECT_EQ(CountBlocks(log, head.GetString()), 1) << quake;
        EXPECT_EQ(RowsPerPage(log,
                      CString(quake ? u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿６"
                                    : u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿３")),
            (std::vector<int> {0, 3}));
    }
}

TEST_F(PrnWordTaisakuTest, PileRangeByResistanceDrawsItsThreeFigures)
{
    NewmarkReportSlope(Cl(), *m_case);
    m_case->SetQuake(0);
    m_works->SetMode(8);
    arn::CKuihaniData& pile = m_works->GetKuihani();
    pile.m_teikou.m_pFs = 1.6;
    pile.KeisanEffective(Cl(), *m_case);
    // The figures are drawn from this result, so a calculation without a valid factor ends the
    // test here and not at a blank picture.
    ASSERT_TRUE(arn::isvalids(pile.m_teikou.m_Fs));
    const TaisakuWordLog log = Write(8, QStringLiteral("pile.docx"));
    std::vector<QString> order;
    // Title and heading blocks share this prefix and are left out, which leaves the order of the
    // content itself.
    for (const CWordLogEntry& e : log)
        if (!e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ")))
            order.push_back(e.block.ToQString());
    // No planned-safety-factor header: the range values come first.
    const std::vector<QString> expected {QStringLiteral("ＶＰ＿ＴａｉｓａｋｕＰｒ＿０"),
        QStringLiteral("ＳｐａｃｅＬｉｎｅ２"), QStringLiteral("ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ１"),
        QStringLiteral("ＳｐａｃｅＬｉｎｅ１"), QStringLiteral("ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ２"),
        QStringLiteral("ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ３"), QStringLiteral("Ｅｎｄ")};
    EXPECT_EQ(order, expected);
    // Two title and heading entries come first, so the range values are the third entry of the
    // full log.
    EXPECT_EQ(Field(log[2], u"ＰＦｓ"), Fixed(1.6, 14));
    // Every figure has ink.
    QByteArray list;
    QString error;
    // A docx is a zip archive: -Z1 lists the names of its parts one to a line, and -p below writes
    // a single part to standard output.
    ASSERT_TRUE(testsupport::RunTool(
        QStringLiteral("unzip"), {QStringLiteral("-Z1"), m_dir.filePath(QStringLiteral("pile.docx"))}, &list, &error));
    int inked = 0;
    for (const QString& part : QString::fromUtf8(list).split(u'\n', Qt::SkipEmptyParts)) {
        if (!part.startsWith(QStringLiteral("word/media/")))
            continue;
        QByteArray bytes;
        ASSERT_TRUE(testsupport::RunTool(QStringLiteral("unzip"),
            {QStringLiteral("-p"), m_dir.filePath(QStringLiteral("pile.docx")), part}, &bytes, &error));
        const QImage image = QImage::fromData(bytes);
        ASSERT_FALSE(image.isNull()) << part.toStdString();
        int ink = 0;
        // The mask drops the alpha byte, so only the colour is compared and any pixel that is not
        // white counts as ink.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += (image.pixel(x, y) & 0xffffff) != 0xffffff;
        inked += ink > 0;
    }
    // Exactly three, so neither a blank figure nor an additional drawn picture goes unnoticed.
    EXPECT_EQ(inked, 3);
}

TEST_F(PrnWordTaisakuTest, PileKickUpBlocksFollowTheStatesAndTheLayout)
{
    m_works->SetMode(9);
    arn::CKuihaniData& pile = m_works->GetKuihani();
    pile.m_case = *m_case;
    pile.m_nMode = 0;
    // This first step is kept through the loop below and carries the second pair of factors that
    // the first printed row is checked against.
    AddTaisakuStep(pile.m_range[0].m_results, 0)->m_Fs2 = {1.3, 1.2};
    pile.m_range[0].m_bDia = 0;
    // Its own c without φ: the number, and φ not given.
    pile.m_kahou.m_nStrength = 1;
    pile.m_kahou.m_c = 8;
    struct Row
    {
        int quake, layout;
        const char16_t* jouken;
        const char16_t* head;
        const char16_t* data;
        int rowsFirstPage; // of 40 rows
    };
    // Before the rows: title 3, header 4 or 5, heading 1, range 3, spacer 1,
    // heading 1, conditions 6 (each strength on a line of its own), spacer 1,
    // head 3.
    for (const Row& r : {Row {0, 0, u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿１", u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿５",
                             u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＤＡＴＡ＿６", 17},
             Row {1, 0, u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿２", u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿１１",
                 u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＤＡＴＡ＿１２", 16},
             Row {2, 1, u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿３", u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿８",
                 u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＤＡＴＡ＿９", 17},
             Row {1, 1, u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿４", u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿１４",
                 u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＤＡＴＡ＿１５", 16}}) {
        pile.m_case.SetQuake(r.quake);
        pile.m_nLayout = r.layout;
        // Shrinking to one keeps step 0 with its second pair of factors, and steps 1 to 39 are
        // then built anew. What an earlier pass set on step 0, such as a blank Pr, therefore
        // stays, while the others get their Pr back.
        pile.m_range[0].m_results.SetSize(1);
        for (int i = 1; i < 40; ++i)
            AddTaisakuStep(pile.m_range[0].m_results, i);
        // Without the switch, positions computed without a deterrent force.
        for (int i = 0; r.layout == 0 && i < 40; ++i)
            pile.m_range[0].m_results.GetAt(i)->m_Pr = {-9e32, -9e32};
        const TaisakuWordLog log = Write(9, QStringLiteral("hane.docx"));
        const auto jouken = std::find_if(
            log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(r.jouken); });
        ASSERT_NE(jouken, log.end()) << r.quake << " " << r.layout;
        EXPECT_EQ(Field(*jouken, u"Ｃ２"), Fixed(8, 3));
        EXPECT_EQ(
            Field(*std::find_if(log.begin(), log.end(),
                      [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿０"); }),
                u"Ｋｕｉｋｅｉ"),
            QStringLiteral("-"));
        EXPECT_EQ(Field(*jouken, u"Ｆａｉ２"), QString());
        // With only the seismic state printed, its planned factor goes into the N field, so 1.0 is
        // expected there and not 1.2. The first row below behaves the same way: the N field shows
        // 1.2 instead of 1.3.
        EXPECT_EQ(Field(*jouken, u"ＰＦｓＮ１"), Fixed(r.quake == 2 ? 1.0 : 1.2, 14));
        const CString data(r.data);
        EXPECT_EQ(CountBlocks(log, r.head), 2);
        const std::vector<int> rows = RowsPerPage(log, data);
        ASSERT_EQ(rows.size(), 2u) << r.quake << " " << r.layout;
        EXPECT_EQ(rows[0], r.rowsFirstPage) << r.quake << " " << r.layout;
        EXPECT_EQ(rows[0] + rows[1], 40);
        const auto first
            = std::find_if(log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == data; });
        ASSERT_NE(first, log.end());
        EXPECT_EQ(Field(*first, u"ＦｓＮ２"), Fixed(r.quake == 2 ? 1.2 : 1.3, 13));
    }
    // Strength mode 2 without values takes the stratum's.
    pile.m_kahou.m_nStrength = 2;
    // Quake 1 and the switch are still set from the last pass, so the conditions come as block 4.
    pile.m_kahou.m_c = -9e32;
    {
        const TaisakuWordLog log = Write(9, QStringLiteral("hane.docx"));
        const auto jouken = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿４"); });
        ASSERT_NE(jouken, log.end());
        for (const char16_t* name : {u"Ｃ２", u"Ｆａｉ２", u"ＴａｎＦａｉ２"})
            EXPECT_EQ(Field(*jouken, name), QStringLiteral("地層値"));
        // No angle of its own: 45 - φ/2, as the slip is computed.
        EXPECT_EQ(Field(*jouken, u"Ａｎｇｌｅ２"), QStringLiteral("45-(地層φ/2)"));
    }
    // The stratum's strength, and positions holding a deterrent force
    // without the switch: the stratum text for c too, and the Pr layout.
    pile.m_kahou.m_nStrength = 0;
    // The steps are still those of the last pass, where 1 to 39 have a Pr. That is what keeps the
    // Pr layout, block 4 and head 14, although the switch is now off.
    pile.m_nLayout = 0;
    {
        const TaisakuWordLog log = Write(9, QStringLiteral("hane.docx"));
        const auto jouken = std::find_if(log.begin(), log.end(),
            [](const CWordLogEntry& e) { return e.block == CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿４"); });
        ASSERT_NE(jouken, log.end());
        for (const char16_t* name : {u"Ｃ２", u"Ｆａｉ２", u"ＴａｎＦａｉ２"})
            EXPECT_EQ(Field(*jouken, name), QStringLiteral("地層値"));
        // The 40 rows again need two pages and so two heads.
        EXPECT_EQ(CountBlocks(log, u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿１４"), 2);
    }
    // Without rows no head.
    pile.m_range[0].m_results.SetSize(0);
    pile.m_case.SetCaseName(CString(u"杭"));
    EXPECT_EQ(CountBlocks(Write(9, QStringLiteral("hane.docx")), u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿１４"), 0);
}

// With no plan entered, printing still succeeds, as Write expects, but produces neither a title
// nor headings.
TEST_F(PrnWordTaisakuTest, CountermeasureDataWithoutThePlanWritesTheEndOnly)
{
    for (int kind : {1, 2, 3, 4, 5, 8, 9, 16}) {
        m_works->SetMode(kind - 1);
        const TaisakuWordLog log = Write(kind, QStringLiteral("none.docx"));
        // Asserted so that a report with any further block stops here, before the last entry is
        // read.
        ASSERT_EQ(log.size(), 1u) << kind;
        EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));
    }
}

} // namespace
