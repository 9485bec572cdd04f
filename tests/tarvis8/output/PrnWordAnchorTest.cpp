// The anchor-option summary of the Word reports on a case whose anchors the
// planning library computed: its blocks and fields from the server's log,
// and the document converted to PDF.
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/FormReader.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/output/AnchorRowsFixture.h"
#include "tarvis8/output/FormTextWidth.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "tarvis8/output/KindReportFixture.h"
#include "tarvis8/output/PrnWordSectionProbe.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using WordAnchorBlock = CWordLoggedBlock;

// The repeated-arc Word report of the case as the export writes it: the
// title of its document properties and the text of its body.
struct WrittenReport
{
    QString title, body;
};
WrittenReport WriteRepeatArcReport(CARNwinDoc* doc, CARNwinView* view, arn::CCase* c, const QString& docx)
{
    {
        CPrnManager manager;
        manager.SetDocView(doc, view, 10);
        manager.SetCase(c);
        manager.SetPrintMode(2);
        EXPECT_EQ(manager.PrintWord(CString(docx)), 1);
    }
    CDocxPackage package;
    CString error;
    EXPECT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
    const QString core = QString::fromUtf8(package.parts["docProps/core.xml"]);
    const qsizetype from = core.indexOf(QStringLiteral("<dc:title>")) + 10, to = core.indexOf(u"</dc:title>");
    return {from >= 10 && to > from ? core.mid(from, to - from) : QString(),
        QString::fromUtf8(package.parts["word/document.xml"])};
}

// The text of a Word document converted to PDF, the PDF kept under the
// name `shot` in VELKO_SHOT_DIR when that is set; empty after a failure.
QString WordDocumentText(const QString& docx, const QString& shot)
{
    QString error;
    const QString pdf = WordDocxToPdf(docx, error);
    if (pdf.isEmpty()) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/") + shot);
    QByteArray output;
    if (!testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    return QString::fromUtf8(output);
}

class PrnWordAnchorTest : public KindReportConditionsFixture
{
protected:
    void SetUp() override
    {
        KindReportConditionsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ComputeTwoAnchorRows(*m_doc->GetTaisakukou(), Cl(), *m_case));
        ASSERT_TRUE(Data().GetResult().IsValid());
    }
    void TearDown() override
    {
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.SetData(nullptr, nullptr, nullptr);
        driver.m_nKind = arn::CAnchorDriver::kCheck;
        m_doc->GetTaisakukou()->SetMode(-1);
        KindReportConditionsFixture::TearDown();
    }
    arn::CAnchorData& Data() { return m_doc->GetTaisakukou()->GetAnchor(); }

    std::vector<WordAnchorBlock> Write(const std::function<void(CPrnManager&)>& write, const QString& path = QString())
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        CPrnWordSectionProbe probe(manager, 0, CString());
        write(manager);
        std::vector<WordAnchorBlock> out = probe.Blocks(QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒ"));
        if (!path.isEmpty()) {
            EXPECT_NE(probe.Word().SaveAs(CString(path)), 0) << probe.Word().GetLastError().ToUtf8();
        }
        return out;
    }
    // The anchor report, or the geotextile one, as a whole document.
    std::vector<WordAnchorBlock> WriteDocument(bool geotext, const QString& docx)
    {
        return Write(
            [geotext](CPrnManager& m) {
                if (geotext)
                    m.WordKaniReportGeotext();
                else
                    m.WordKaniReportAnchor();
                m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
            },
            docx);
    }
    static const WordAnchorBlock* Find(const std::vector<WordAnchorBlock>& blocks, const QString& name)
    {
        return FindLoggedBlock(blocks, name);
    }
    static std::vector<const WordAnchorBlock*> All(const std::vector<WordAnchorBlock>& blocks, const QString& name)
    {
        std::vector<const WordAnchorBlock*> out;
        for (const WordAnchorBlock& b : blocks)
            if (b.name == name)
                out.push_back(&b);
        return out;
    }
};

} // namespace

TEST_F(PrnWordAnchorTest, TheSummaryOfAComputedCaseReadsAsADocument)
{
    const arn::CArcAnchorResult& r = Data().GetResult();
    Data().m_pFs[0] = r.m_AFs[0] - 0.01;
    const QString docx = m_dir.filePath(QStringLiteral("アンカー.docx"));
    const auto blocks = WriteDocument(false, docx);
    QStringList names;
    for (const WordAnchorBlock& b : blocks)
        names << b.name;
    // The site block, the section figure and the check's summary block,
    // then the tables and the effect check in their order.
    const QStringList order {QStringLiteral("ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"), QStringLiteral("Ｏｐ１＿１"),
        QStringLiteral("Ｏｐ１＿３"), QStringLiteral("Ｏｐ２＿０"), QStringLiteral("Ｏｐ３＿０"),
        QStringLiteral("Ｏｐ２＿７"), QStringLiteral("Ｏｐ３＿８")};
    qsizetype at = 0;
    for (const QString& n : order) {
        at = names.indexOf(n, at);
        EXPECT_GE(at, 0) << n.toStdString() << "\n" << names.join(u' ').toStdString();
    }
    const WordAnchorBlock* op1 = Find(blocks, QStringLiteral("Ｏｐ１＿１"));
    ASSERT_NE(op1, nullptr);
    const QString afs = Fixed(r.m_AFs[0], 13);
    EXPECT_EQ(op1->Field(u"ＡｎｃＦｓ"), afs);
    EXPECT_EQ(op1->Field(u"Ｆｓ"), Fixed(r.m_Fs[0], 13));
    EXPECT_EQ(op1->Field(u"≦"), QStringLiteral("≧"));
    EXPECT_EQ(op1->Field(u"Ｊｕｄｇｅ１"), QStringLiteral("OK"));
    // Both anchors restrain; the sums row adds what the rows show.
    double ph = 0;
    for (int i = 0; i < Data().GetArrayAnchor().GetSize(); ++i)
        ph += Data().GetArrayAnchor().GetAt(i)->m_Ph;
    const auto rows = All(blocks, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿２"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Field(u"Ｎｏ"), QStringLiteral("1"));
    EXPECT_EQ(rows[1]->Field(u"Ｎｏ"), QStringLiteral("2"));
    const WordAnchorBlock* sums = Find(blocks, QStringLiteral("Ｏｐ２＿４"));
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(sums->Field(u"Ｐｃｏｓ"), Fixed(ph, 39));
    // Only the upper row's design force is checked: the second tendon row
    // shows dashes.
    const auto tendons = All(blocks, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿９"));
    ASSERT_EQ(tendons.size(), 2u);
    EXPECT_EQ(tendons[0]->Field(u"ｂｙ"), QStringLiteral("しない"));
    EXPECT_EQ(tendons[0]->Field(u"Ｔｙｓ"), QStringLiteral("-"));
    EXPECT_EQ(tendons[1]->Field(u"Ｎａｍｅ"), QStringLiteral("-"));

    QString error;
    const QString pdf = WordDocxToPdf(docx, error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty()) {
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/anchor.pdf"));
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/anchor.docx"));
    }
    QByteArray output;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    const QString text = QString::fromUtf8(output);
    for (const QString& t : {QStringLiteral("アンカー力を考慮した安定計算報告書"), afs, QStringLiteral("OK"),
             QStringLiteral("いる。"), QStringLiteral("範囲 1")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
}

// The page of a Word report (from 1) that holds the first line starting
// with text at or after line `from` of the pages' lines run together, and
// that line's place; 0 when there is none.
struct PdfLine
{
    int page = 0;
    qsizetype at = -1;
};
PdfLine FindPdfLine(const QStringList& pages, const QString& text, qsizetype from = 0)
{
    qsizetype n = 0;
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (const QString& line : pages[p].split(u'\n')) {
            if (n >= from && line.simplified().startsWith(text))
                return {int(p + 1), n};
            ++n;
        }
    return {};
}

// A summary of both states fills the first page to its foot: the seismic
// summary's heading goes over with its table rather than stay at the foot.
TEST_F(PrnWordAnchorTest, TheSeismicSummaryHeadingStaysWithItsTable)
{
    m_case->SetQuake(1);
    m_case->m_Kh = 0.15;
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, Data()), arn::kCalcOk);
    const QString docx = m_dir.filePath(QStringLiteral("anchor-both.docx"));
    WriteDocument(false, docx);
    testsupport::KeepReport(docx);
    QByteArray output;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("anchor-both.pdf"));
    testsupport::KeepReport(pdf);
    const QStringList pages = testsupport::PdfLayoutText(pdf).split(u'\f');
    const PdfLine heading = FindPdfLine(pages, QStringLiteral("安定計算結果（アンカー照査）(地震時)"));
    ASSERT_GT(heading.page, 0) << pages.join(u'\f').toStdString();
    const PdfLine head = FindPdfLine(pages, QStringLiteral("項目"), heading.at);
    EXPECT_EQ(head.page, heading.page) << pages.join(u'\f').toStdString();
    // The normal state's judgement stays under its own table.
    const PdfLine normal = FindPdfLine(pages, QStringLiteral("アンカー考慮後の安全率"));
    const PdfLine judged = FindPdfLine(pages, QStringLiteral("安全率の判定"));
    ASSERT_GT(normal.page, 0);
    EXPECT_LT(judged.at, heading.at);
    EXPECT_EQ(judged.page, normal.page) << pages.join(u'\f').toStdString();
}

TEST_F(PrnWordAnchorTest, AFactorWithTheAnchorsNotComputedShowsADashAndFails)
{
    struct Row
    {
        double afs;
        const char* shown;
        const char* mark;
        const char* judge;
        const char* sentence;
    };
    arn::CArcAnchorResult& r = Data().GetResult();
    Data().m_pFs[0] = 1.2;
    for (const Row& row : {Row {9e32, "-", "＜", "OUT", "いない。"}, Row {-9e32, "-", "＜", "OUT", "いない。"},
             Row {1.2, nullptr, "≧", "OK", "いる。"}}) {
        r.m_AFs[0] = row.afs;
        const auto blocks = Write([](CPrnManager& m) {
            m.WordKaniReportAnchorOp1();
            m.WordKaniReportAnchorOp3();
        });
        const WordAnchorBlock* op1 = Find(blocks, QStringLiteral("Ｏｐ１＿１"));
        const WordAnchorBlock* op3 = Find(blocks, QStringLiteral("Ｏｐ３＿１"));
        ASSERT_TRUE(op1 && op3);
        const QString shown = row.shown ? QString::fromUtf8(row.shown) : Fixed(1.2, 13);
        EXPECT_EQ(op1->Field(u"ＡｎｃＦｓ"), shown) << row.afs;
        EXPECT_EQ(op3->Field(u"Ｆｓ"), shown) << row.afs;
        for (const WordAnchorBlock* b : {op1, op3}) {
            EXPECT_EQ(b->Field(u"≦"), QString::fromUtf8(row.mark)) << row.afs;
            EXPECT_EQ(b->Field(u"Ｊｕｄｇｅ１"), QString::fromUtf8(row.judge)) << row.afs;
        }
        EXPECT_EQ(op3->Field(u"Ｊｕｄｇｅ２"), QString::fromUtf8(row.sentence)) << row.afs;
    }
}

TEST_F(PrnWordAnchorTest, WithoutAResultTheValuesOfAnEarlierSectionAreEmptied)
{
    const arn::CArcAnchorResult computed = Data().GetResult();
    const auto blocks = Write([this, &computed](CPrnManager& m) {
        m.WordKaniReportAnchorOp1();
        Data().GetResult() = arn::CArcAnchorResult();
        m.WordKaniReportAnchorOp1();
        m.WordKaniReportAnchorOp3();
        Data().GetResult() = computed;
    });
    // Both states of the result, then the summary without a result.
    const auto op1 = All(blocks, QStringLiteral("Ｏｐ１＿１"));
    ASSERT_EQ(op1.size(), 3u);
    EXPECT_NE(op1[0]->Field(u"ＡｎｃＦｓ"), QString());
    for (const char16_t* f : {u"ＡｎｃＦｓ", u"Ｆｓ", u"Ｐｒ", u"Ｊｕｄｇｅ１", u"Ｓｉｋｉ", u"ＮＱ"})
        EXPECT_EQ(op1[2]->Field(f), QString()) << QString::fromUtf16(f).toStdString();
    const WordAnchorBlock* op3 = Find(blocks, QStringLiteral("Ｏｐ３＿０"));
    const WordAnchorBlock* judged = Find(blocks, QStringLiteral("Ｏｐ３＿１"));
    ASSERT_TRUE(op3 && judged);
    for (const char16_t* f : {u"Ｆｓ", u"Ｐｃｏｓ０", u"Ｓ"})
        EXPECT_EQ(op3->Field(f), QString()) << QString::fromUtf16(f).toStdString();
    EXPECT_EQ(judged->Field(u"Ｊｕｄｇｅ２"), QString());
}

TEST_F(PrnWordAnchorTest, EachComputedStateHasItsSummaryAndItsCheck)
{
    struct Row
    {
        int quake;
        std::vector<int> states;
        QStringList names;
    };
    for (const Row& row : {Row {1, {0, 1}, {QStringLiteral("(常時)"), QStringLiteral("(地震時)")}},
             Row {0, {0}, {QString()}}, Row {2, {1}, {QStringLiteral("(地震時)")}}}) {
        // The anchors computed in the states of the row on a case of both.
        arn::CCase calc = *m_case;
        calc.SetQuake(row.quake);
        ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), calc, Data()), arn::kCalcOk);
        const arn::CArcAnchorResult& r = Data().GetResult();
        // The normal state passes and the seismic one fails.
        Data().m_pFs[0] = arn::isvalids(r.m_AFs[0]) ? r.m_AFs[0] - 0.01 : 1.2;
        Data().m_pFs[1] = arn::isvalids(r.m_AFs[1]) ? r.m_AFs[1] + 0.01 : 1.0;
        const auto blocks = Write([](CPrnManager& m) {
            m.WordKaniReportAnchorOp1();
            m.WordKaniReportAnchorOp3();
        });
        const auto op1 = All(blocks, QStringLiteral("Ｏｐ１＿１"));
        const auto op3 = All(blocks, QStringLiteral("Ｏｐ３＿０"));
        const auto judged = All(blocks, QStringLiteral("Ｏｐ３＿１"));
        ASSERT_EQ(op1.size(), row.states.size()) << row.quake;
        ASSERT_EQ(op3.size(), row.states.size()) << row.quake;
        ASSERT_EQ(judged.size(), row.states.size()) << row.quake;
        for (size_t k = 0; k < row.states.size(); ++k) {
            const size_t q = size_t(row.states[k]);
            const QString ok = QString::fromLatin1(q == 0 ? "OK" : "OUT");
            EXPECT_EQ(op1[k]->Field(u"ＮＱ"), row.names[qsizetype(k)]) << row.quake;
            // The seismic sliding sum holds the seismic part of each slice.
            EXPECT_EQ(op1[k]->Field(u"ｓｔｒＴ"), q == 0 ? QStringLiteral("ΣT") : QStringLiteral("Σ(T+Te)"))
                << row.quake;
            EXPECT_EQ(op1[k]->Field(u"Ｆｓ"), Fixed(r.m_Fs[q], 13)) << row.quake;
            EXPECT_EQ(op1[k]->Field(u"ＡｎｃＦｓ"), Fixed(r.m_AFs[q], 13)) << row.quake;
            EXPECT_EQ(op1[k]->Field(u"Ｊｕｄｇｅ１"), ok) << row.quake;
            EXPECT_EQ(op3[k]->Field(u"ＮＱ"), row.names[qsizetype(k)]) << row.quake;
            // Each section is numbered once: a second state continues it.
            EXPECT_EQ(op1[k]->Field(u"ＳｅｃｔｉｏｎＮｏ"), k ? QString() : QStringLiteral("（１）")) << row.quake;
            EXPECT_EQ(op3[k]->Field(u"ＳｅｃｔｉｏｎＮｏ"), k ? QString() : QStringLiteral("（４）")) << row.quake;
            EXPECT_EQ(judged[k]->Field(u"Ｆｓ"), Fixed(r.m_AFs[q], 13)) << row.quake;
            EXPECT_EQ(judged[k]->Field(u"Ｊｕｄｇｅ１"), ok) << row.quake;
        }
    }
}

TEST_F(PrnWordAnchorTest, TheEffectKindChoosesTheSumsShownAndTheRemark)
{
    struct Row
    {
        int effect;
        bool pcos, psin;
        const char16_t* remark;
    };
    for (const Row& row :
        {Row {0, true, false, u"※ ΣPs=0 とする"}, Row {1, false, true, u"※ ΣPh=0 とする"}, Row {2, true, true, u""}}) {
        Data().m_nEffect = row.effect;
        const auto blocks = Write([](CPrnManager& m) {
            m.WordKaniReportAnchorOp1();
            m.WordKaniReportAnchorOp2();
            m.WordKaniReportAnchorOp3();
        });
        const WordAnchorBlock* op1 = Find(blocks, QStringLiteral("Ｏｐ１＿１"));
        const WordAnchorBlock* op3 = Find(blocks, QStringLiteral("Ｏｐ３＿０"));
        const WordAnchorBlock* sums = Find(blocks, QStringLiteral("Ｏｐ２＿４"));
        ASSERT_TRUE(op1 && op3 && sums);
        EXPECT_EQ(op1->Field(u"Ｐｃｏｓ") == QStringLiteral("-"), !row.pcos) << row.effect;
        EXPECT_EQ(op1->Field(u"Ｐｓｉｎ") == QStringLiteral("-"), !row.psin) << row.effect;
        EXPECT_EQ(op3->Field(u"Ｐｃｏｓ０") == QStringLiteral("-"), !row.pcos) << row.effect;
        EXPECT_EQ(op3->Field(u"Ｐｓｉｎ０") == QStringLiteral("-"), !row.psin) << row.effect;
        EXPECT_EQ(sums->Field(u"Ｐｃｏｓ") == QStringLiteral("- "), !row.pcos) << row.effect;
        EXPECT_EQ(sums->Field(u"Ｐｓｉｎ") == QStringLiteral("- "), !row.psin) << row.effect;
        EXPECT_EQ(op3->Field(u"Ｒｅｍａｒｋ"), QString::fromUtf16(row.remark)) << row.effect;
    }
}

TEST_F(PrnWordAnchorTest, AnAnchorTheSlipMeetsBeforeItsAnchorageIsMarkedAndCarriesNoForce)
{
    // Without a free length the anchorage starts at the head, inside the
    // sliding mass.
    for (int i = 0; i < Data().GetArrayAnchor().GetSize(); ++i)
        Data().GetArrayAnchor().GetAt(i)->m_Lf = 0;
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, Data()), arn::kCalcOk);
    const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportAnchorOp2(); });
    const auto rows = All(blocks, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿２"));
    ASSERT_EQ(rows.size(), 2u);
    for (const WordAnchorBlock* row : rows) {
        EXPECT_EQ(row->Field(u"Ｐｏ"), QStringLiteral("＊  - "));
        EXPECT_EQ(row->Field(u"Ｐｃｏｓ"), QStringLiteral("- "));
        EXPECT_EQ(row->Field(u"ｎα"), QStringLiteral("- "));
    }
    const WordAnchorBlock* sums = Find(blocks, QStringLiteral("Ｏｐ２＿４"));
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(sums->Field(u"Ｐｃｏｓ"), Fixed(0, 39));
    EXPECT_NE(Find(blocks, QStringLiteral("Ｏｐ２＿１７")), nullptr);
}

TEST_F(PrnWordAnchorTest, AnArrangementPlaceWithoutItsAnchorShowsItsNumberOnly)
{
    // The second anchor no longer sits where the arrangement puts it, the
    // first is left out of the calculation.
    Data().GetArrayAnchor().GetAt(1)->m_x += 5;
    Data().GetArrayAnchor().GetAt(0)->m_nState = 1;
    const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportAnchorOp2(); });
    const auto rows = All(blocks, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿２"));
    ASSERT_EQ(rows.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(rows[size_t(k)]->Field(u"Ｎｏ"), QString::number(k + 1));
        for (const char16_t* f : {u"Ｔ", u"Ｐｏ", u"Ｐｃｏｓ", u"ｔａｎφ"})
            EXPECT_EQ(rows[size_t(k)]->Field(f), QString()) << k;
    }
    const WordAnchorBlock* sums = Find(blocks, QStringLiteral("Ｏｐ２＿４"));
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(sums->Field(u"Ｐｃｏｓ"), Fixed(0, 39));
}

TEST_F(PrnWordAnchorTest, TheAreaTableNumbersAreasByTheirPlaceAndTheAnchorTableBreaksAtForty)
{
    // A second area left without an end point has no row; the third keeps
    // its number. Forty-five anchors on the first area.
    arn::CAnchorHaitiAreaArray& areas = Data().GetAreas();
    areas.GetAt(0)->m_x2 = areas.GetAt(0)->m_x1 + 20;
    areas.GetAt(0)->m_nCount = 45;
    areas.GetAt(1)->m_nCount = -1;
    arn::CAnchorHaitiArea* third = areas.AddNew();
    *third = *areas.GetAt(1);
    areas.GetAt(1)->m_x2 = -9e32;
    const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportAnchorArea(); });
    const auto areaRows = All(blocks, QStringLiteral("Ｏｐ１＿ＤＡＴＡ＿５"));
    ASSERT_EQ(areaRows.size(), 2u);
    EXPECT_EQ(areaRows[0]->Field(u"Ａｒｅａ"), QStringLiteral("範囲 1"));
    EXPECT_EQ(areaRows[1]->Field(u"Ａｒｅａ"), QStringLiteral("範囲 3"));
    EXPECT_EQ(areaRows[1]->Field(u"Ｈｏｎ"), QStringLiteral(" "));
    // From line 0: 6 + 3 + 2 area rows, one line of spacing, 2 + 2 heads:
    // the rows start at line 16, so 24 rows fill the page to line 40.
    int row = 0, breakAfter = -1, heads = 0;
    bool anchors = false;
    for (const WordAnchorBlock& b : blocks) {
        if (b.name == QStringLiteral("Ｏｐ１＿ＨＥＡＤ＿８")) {
            ++heads;
            anchors = true;
        } else if (anchors && b.name == QStringLiteral("Ｏｐ１＿ＤＡＴＡ＿９")) {
            ++row;
        } else if (anchors && b.name == QStringLiteral("ＳｅｔＲｅｔｕｒｎ")) {
            breakAfter = row;
        }
    }
    EXPECT_EQ(row, 46);
    EXPECT_EQ(heads, 2);
    EXPECT_EQ(breakAfter, 24);
}

namespace {

// A column of a form's table: the text over it in the head block, the slot
// its row block shows in it, and where it runs (mm).
struct FormColumn
{
    QString head;
    int slot = -1;
    double left = 0, right = 0;
};
std::vector<FormColumn> FormColumns(const char* form, const char* head, const char* row)
{
    CString error;
    const auto read = ReadFormFile(
        CString(arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/") + QString::fromLatin1(form)),
        &error);
    std::vector<FormColumn> out;
    if (!read) {
        ADD_FAILURE() << form << " " << error.ToUtf8();
        return out;
    }
    const auto cellsOf = [&](const char* name) -> const CFormItem* {
        for (const CFormBlock& block : read->blocks)
            if (block.name == CString(name))
                for (const CFormItem& item : block.items)
                    if (item.kind == FormItemKind::Cells)
                        return &item;
        return nullptr;
    };
    const CFormItem* heads = cellsOf(head);
    const CFormItem* cells = cellsOf(row);
    if (!heads || !cells) {
        ADD_FAILURE() << form << " " << head << " " << row;
        return out;
    }
    EXPECT_EQ(heads->cells.size(), cells->cells.size()) << form << " " << head << " " << row;
    double x = cells->x;
    for (size_t i = 0; i < cells->cells.size(); ++i) {
        const QString text = i < heads->cells.size() ? heads->cells[i].content.text.ToQString() : QString();
        out.push_back({text, cells->cells[i].content.slot, x, x + cells->cells[i].width});
        x += cells->cells[i].width;
    }
    return out;
}

// Every table of a Word document's body, each row as its cells' texts.
using WordTable = std::vector<QStringList>;
std::vector<WordTable> DocxTables(const QString& docx)
{
    CDocxPackage package;
    CString error;
    EXPECT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
    const QString doc = QString::fromUtf8(package.parts["word/document.xml"]);
    static const QRegularExpression table(QStringLiteral("<w:tbl>.*?</w:tbl>"));
    static const QRegularExpression row(QStringLiteral("<w:tr>.*?</w:tr>"));
    static const QRegularExpression cell(QStringLiteral("<w:tc>.*?</w:tc>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    std::vector<WordTable> out;
    for (auto t = table.globalMatch(doc); t.hasNext();) {
        const QString xml = t.next().captured(0);
        WordTable& rows = out.emplace_back();
        for (auto r = row.globalMatch(xml); r.hasNext();) {
            const QString tr = r.next().captured(0);
            QStringList& cells = rows.emplace_back();
            for (auto c = cell.globalMatch(tr); c.hasNext();)
                cells << c.next().captured(0).remove(tags).trimmed();
        }
    }
    return out;
}

// The rows of the Word table whose head row opens with these heads: the
// tables after it, one row each, their cells under the texts of the heads.
std::vector<std::map<QString, QString>> WordRowsUnderHeads(
    const std::vector<WordTable>& tables, const QStringList& opening, QStringList* heads = nullptr)
{
    for (size_t t = 0; t < tables.size(); ++t) {
        if (tables[t].empty() || tables[t][0].mid(0, opening.size()) != opening)
            continue;
        const QStringList& head = tables[t][0];
        if (heads)
            *heads = head;
        std::vector<std::map<QString, QString>> out;
        for (size_t r = t + 1; r < tables.size() && tables[r].size() == 1 && tables[r][0].size() == head.size(); ++r) {
            auto& cells = out.emplace_back();
            for (qsizetype i = 0; i < head.size(); ++i)
                cells[head[i]] = tables[r][0][i];
        }
        return out;
    }
    ADD_FAILURE() << "no table headed " << opening.join(u'|').toStdString();
    return {};
}

} // namespace

// The anchor tables on paper and in Word: every column shows its value
// under its own head. The upper row's anchor is given a reaction length of
// 1.5 m, the lower row's none, which its total length counts as 0: L =
// Lf + La + 反力長 = 8 + 4 + 1.5 and 8 + 4. The first anchor is given
// distinct nα and αH after the calculation to show where their columns
// are, in a Bishop case, whose formula divides by nα.
TEST_F(PrnWordAnchorTest, TheAnchorTablesShowEveryValueUnderItsOwnHead)
{
    Data().GetAreas().GetAt(0)->m_hanryoku = 1.5;
    Data().MakeCalcAnchors();
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, Data()), arn::kCalcOk);
    arn::CAnchor& first = *Data().GetArrayAnchor().GetAt(0);
    ASSERT_TRUE(arn::isvalids(first.m_Po));
    first.m_nAlpha = 0.912;
    first.m_bAlphaH = 1;
    first.m_alphaH = 0.85;
    m_case->m_nCalcType = arn::CCase::kBishop;
    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    const auto pages = LayPages(10);
    arn::CAnchorDriver::printFlag = kept;
    const auto rowsOf = [&](const char* name) {
        std::vector<const CPlacedBlock*> out;
        for (const auto& page : pages)
            for (const auto& [n, b] : page)
                if (n == QLatin1String(name))
                    out.push_back(b);
        return out;
    };
    const auto slot = [](const CPlacedBlock* b, int k) { return b->SlotText(k).ToQString().trimmed(); };
    const QString nAlpha = Fixed(0.912, 23), alphaH = Fixed(0.85, 39);

    // Paper: no column without a head, the mark of a force in Po's column.
    const auto arrangement = FormColumns("KaniReportAnchorOp1.gfm", "8", "9");
    const auto force = FormColumns("KaniReportAnchorOp2.gfm", "1", "2");
    std::map<QString, int> slotUnder;
    for (const FormColumn& c : force) {
        EXPECT_FALSE(c.head.isEmpty()) << "slot " << c.slot;
        slotUnder[c.head] = c.slot;
    }
    // The Bishop and Janbu table has the same columns.
    const auto bishop = FormColumns("KaniReportAnchorOp2.gfm", "14", "15");
    ASSERT_EQ(bishop.size(), force.size());
    for (size_t i = 0; i < force.size(); ++i)
        EXPECT_TRUE(bishop[i].head == force[i].head && bishop[i].slot == force[i].slot) << i;
    for (const FormColumn& c : arrangement)
        slotUnder[c.head] = c.slot;
    EXPECT_EQ(slotUnder[QStringLiteral("反力長")], 28);
    EXPECT_EQ(slotUnder[QStringLiteral("L")], 31);
    EXPECT_EQ(slotUnder[QStringLiteral("nα")], 53);
    EXPECT_EQ(slotUnder[QStringLiteral("αH")], 54);
    const auto po = std::find_if(force.begin(), force.end(), [](const FormColumn& c) { return c.slot == 48; });
    ASSERT_NE(po, force.end());
    const auto form = ReadFormFile(
        CString(arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/KaniReportAnchorOp2.gfm")), nullptr);
    ASSERT_NE(form, nullptr);
    for (const CFormBlock& block : form->blocks)
        if (block.name == CString(u"2") || block.name == CString(u"15"))
            for (const CFormItem& item : block.items)
                if (item.kind == FormItemKind::Field && item.content.slot == 49) {
                    EXPECT_GE(item.x, po->left) << block.name.ToUtf8();
                    EXPECT_LE(item.x + item.w, po->right) << block.name.ToUtf8();
                }
    const auto laid = rowsOf("KaniReportAnchorOp1.gfm:9");
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(slot(laid[0], 28), Fixed(1.5, 39));
    EXPECT_EQ(slot(laid[0], 31), Fixed(13.5, 39));
    EXPECT_EQ(slot(laid[1], 28), Fixed(0, 39));
    EXPECT_EQ(slot(laid[1], 31), Fixed(12, 39));
    const auto forces = rowsOf("KaniReportAnchorOp2.gfm:15");
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_EQ(slot(forces[0], 53), nAlpha);
    EXPECT_EQ(slot(forces[0], 54), alphaH);

    // Word: the same values under the same heads, the columns in the same
    // order as on paper.
    const QString docx = m_dir.filePath(QStringLiteral("anchor-columns.docx"));
    WriteDocument(false, docx);
    const std::vector<WordTable> tables = DocxTables(docx);
    const auto placed
        = WordRowsUnderHeads(tables, {QStringLiteral("No"), QStringLiteral("範囲"), QStringLiteral("基準")});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].at(QStringLiteral("反力長")), Fixed(1.5, 39));
    EXPECT_EQ(placed[0].at(QStringLiteral("L")), Fixed(13.5, 39));
    EXPECT_EQ(placed[1].at(QStringLiteral("反力長")), Fixed(0, 39));
    EXPECT_EQ(placed[1].at(QStringLiteral("L")), Fixed(12, 39));
    QStringList wordHeads;
    const auto restraint
        = WordRowsUnderHeads(tables, {QStringLiteral("No"), QStringLiteral("T"), QStringLiteral("a")}, &wordHeads);
    ASSERT_EQ(restraint.size(), 2u);
    EXPECT_EQ(restraint[0].at(QStringLiteral("nα")), nAlpha);
    EXPECT_EQ(restraint[0].at(QStringLiteral("αH")), alphaH);
    QStringList paperHeads;
    for (const FormColumn& c : force)
        paperHeads << c.head;
    EXPECT_EQ(wordHeads, paperHeads);
}

// The restraint tables mark what the case's formula has no use for: a
// Fellenius case's Ps = Po･sinβ･tanφ has no nα, and an anchor without a
// horizontal angle none to show; a dash stands there and the legend says
// so. Bishop's formula divides by nα, which the rows then give.
TEST_F(PrnWordAnchorTest, NAlphaAndAlphaHShowADashWhereTheFormulaHasNoUseForThem)
{
    const QString legend = QStringLiteral("nα, αH の －：この計算方法では用いない");
    struct Row
    {
        const char* what;
        int method;
        bool alphaH;
        const char* paperRow; // the paper's restraint row block
        const char16_t* wordRow;
    };
    for (const Row& row :
        {Row {"Fellenius", arn::CCase::kFellenius, false, "KaniReportAnchorOp2.gfm:2", u"Ｏｐ２＿ＤＡＴＡ＿２"},
            Row {"Bishop", arn::CCase::kBishop, true, "KaniReportAnchorOp2.gfm:15", u"Ｏｐ２＿ＤＡＴＡ＿１５"}}) {
        SCOPED_TRACE(row.what);
        // The anchors computed on the fixture's slip are given an nα and
        // an αH of their own; the case's formula decides what is shown.
        m_case->m_nCalcType = row.method;
        for (int i = 0; i < Data().GetArrayAnchor().GetSize(); ++i) {
            arn::CAnchor& a = *Data().GetArrayAnchor().GetAt(i);
            ASSERT_TRUE(arn::isvalids(a.m_Po));
            a.m_nAlpha = 0.912;
            a.m_bAlphaH = row.alphaH ? 1 : 0;
            a.m_alphaH = 12.5;
        }
        const QString nAlpha = row.method == arn::CCase::kBishop ? Fixed(0.912, 23) : QStringLiteral("-");
        const QString alphaH = row.alphaH ? Fixed(12.5, 39) : QStringLiteral("-");
        const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
        arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
        arn::CAnchorDriver::printFlag.stablePrint = 1;
        const auto pages = LayPages(10);
        arn::CAnchorDriver::printFlag = kept;
        QStringList paper, paperLegend;
        for (const auto& page : pages)
            for (const auto& [name, b] : page) {
                if (name == QLatin1String(row.paperRow))
                    paper << b->SlotText(53).ToQString().trimmed() + QLatin1Char('|')
                            + b->SlotText(54).ToQString().trimmed();
                if (name == QStringLiteral("KaniReportAnchorOp2.gfm:6"))
                    paperLegend << b->SlotText(58).ToQString();
            }
        const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportAnchorOp2(); });
        QStringList word;
        for (const WordAnchorBlock* b : All(blocks, QString::fromUtf16(row.wordRow)))
            word << b->Field(u"ｎα").trimmed() + QLatin1Char('|') + b->Field(u"αＨ").trimmed();
        const QStringList expected(2, nAlpha + QLatin1Char('|') + alphaH);
        EXPECT_EQ(paper, expected);
        EXPECT_EQ(word, expected);
        const QString shown = row.alphaH ? QString() : legend;
        EXPECT_EQ(paperLegend, QStringList {shown});
        const WordAnchorBlock* closing = Find(blocks, QStringLiteral("Ｏｐ２＿６"));
        ASSERT_NE(closing, nullptr);
        EXPECT_EQ(closing->Field(u"Ｕｎｕｓｅｄ"), shown);
    }
}

// The anchor report's forms, the list of its repeated arcs too, keep every
// table, rule and text inside the text width of their portrait A4 page
// (210 mm less the side margins), and the report laid on paper has no word
// over another.
TEST_F(PrnWordAnchorTest, TheAnchorReportKeepsInsideTheTextWidth)
{
    for (const char* name :
        {"KaniReportAnchorOp1.gfm", "KaniReportAnchorOp2.gfm", "KaniReportAnchorOp3.gfm", "EnkoKekkaAnchor.gfm"})
        formwidth::ExpectInsideTheTextWidth(name);
    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    LayPages(10);
    arn::CAnchorDriver::printFlag = kept;
    const testsupport::PrintedReport printed
        = testsupport::WriteReport(*m_layout, m_dir.filePath(QStringLiteral("anchor-width.pdf")), {});
    testsupport::KeepReport(printed.bare);
    EXPECT_EQ(testsupport::OverlappingWords(printed.bare), QStringList());
}

// The Word legends read as the paper's: the restraint table's symbols nα
// before αH, the allowable forces' Ta1 by the formula it is computed with
// (rates 0.6 and 0.9 given), and the allowable-force table's head has no
// empty rows under its heads and units.
TEST_F(PrnWordAnchorTest, TheWordLegendsReadAsThePaperOnes)
{
    Data().GetAreas().m_rates.kTus = 0.6;
    Data().GetAreas().m_rates.kTys = 0.9;
    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    const auto pages = LayPages(10);
    arn::CAnchorDriver::printFlag = kept;
    QStringList rates;
    for (const auto& page : pages)
        for (const auto& [name, b] : page)
            if (name == QStringLiteral("KaniReportAnchorOp3.gfm:8"))
                rates << b->SlotText(78).ToQString() + QLatin1Char('|') + b->SlotText(79).ToQString();
    EXPECT_EQ(rates, QStringList {QStringLiteral("0.60|0.90")});
    CString error;
    const auto op2 = ReadFormFile(
        CString(arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/KaniReportAnchorOp2.gfm")), &error);
    const auto op3 = ReadFormFile(
        CString(arn::GetAppPathFolder().ToQString() + QStringLiteral("/PrnFiles/KaniReportAnchorOp3.gfm")), &error);
    ASSERT_TRUE(op2 && op3) << error.ToUtf8();
    const auto formText = [](const CForm& form, const char16_t* block) {
        QString text;
        for (const CFormItem& item : form.blocks[size_t(form.FindBlock(CString(block)))].items) {
            if (item.content.pieces.empty())
                text += item.content.text.ToQString();
            for (const CFormTextPiece& piece : item.content.pieces)
                text += piece.slotIndex < 0 ? piece.text.ToQString() : QStringLiteral("{}");
        }
        return text;
    };
    const QString paperSymbols = formText(*op2, u"6");
    EXPECT_LT(paperSymbols.indexOf(QStringLiteral("nα：スライス底面の係数")),
        paperSymbols.indexOf(QStringLiteral("αH：アンカーの水平角")))
        << paperSymbols.toStdString();
    EXPECT_TRUE(formText(*op3, u"8").contains(QStringLiteral("Ta1＝λ･min(kTus, kTys)　kTus＝{}･Tus　kTys＝{}･Tys")));

    const QString docx = m_dir.filePath(QStringLiteral("legends.docx"));
    WriteDocument(false, docx);
    CDocxPackage package;
    ASSERT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
    const QString body = QString::fromUtf8(package.parts["word/document.xml"]);
    const qsizetype nAlpha = body.indexOf(QStringLiteral("nα：スライス底面の係数"));
    EXPECT_GE(nAlpha, 0);
    EXPECT_LT(nAlpha, body.indexOf(QStringLiteral("αH：アンカーの水平角")));
    EXPECT_TRUE(body.contains(QStringLiteral("Ta1＝λ･min(kTus, kTys)、kTus＝0.60･Tus、kTys＝0.90･Tys")));
    EXPECT_FALSE(body.contains(QStringLiteral("Tus×低減率")));
    const std::vector<WordTable> tables = DocxTables(docx);
    const auto head = std::find_if(tables.begin(), tables.end(), [](const WordTable& t) {
        return !t.empty()
            && t[0].mid(0, 3) == QStringList {QStringLiteral("No"), QStringLiteral("名称"), QStringLiteral("kTus")};
    });
    ASSERT_NE(head, tables.end());
    ASSERT_EQ(head->size(), 2u);
    EXPECT_EQ((*head)[1][2], QStringLiteral("(kN)"));
}

namespace {

// The geotextile option on a slope its calculation runs on: one layer in
// the calculation and one left out, in the normal and the seismic state.
class PrnWordGeotextTest : public PrnWordAnchorTest
{
protected:
    void SetUp() override
    {
        KindReportConditionsFixture::SetUp();
        MakeComputableSlope(Cl());
        m_case->SetQuake(1);
        m_case->m_Kh = 0.1;
        arn::CAnchorData& data = MakeAnchoredGeotext(*m_doc->GetTaisakukou());
        ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, data), arn::kCalcOk);
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.m_nKind = arn::CAnchorDriver::kGeotext;
        driver.SetData(&data, m_case, &Cl());
        m_flags = arn::CAnchorDriver::printFlag;
    }
    void TearDown() override
    {
        arn::CAnchorDriver::printFlag = m_flags;
        PrnWordAnchorTest::TearDown();
    }
    arn::CAnchorData& Geotext() { return m_doc->GetTaisakukou()->GetGeotext(); }
    arn::CAnchorPrintFlag m_flags;
};

} // namespace

// The anchor reports' Word files carry their report's title, as their first
// page does, not the plain stability report's.
TEST_F(PrnWordAnchorTest, TheWordFileIsTitledAsTheAnchorReportItHolds)
{
    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    struct Row
    {
        int orderMode, kind;
        const char16_t* title;
    };
    for (const Row& r : {Row {0, arn::CAnchorDriver::kCheck, u"アンカー力を考慮した安定計算報告書"},
             Row {1, arn::CAnchorDriver::kOrder, u"アンカー打設順序による安定度照査"},
             Row {1, arn::CAnchorDriver::kCutStages, u"切土+アンカー施工時の安定度照査"}}) {
        arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
        arn::CAnchorDriver::printFlag.orderMode = r.orderMode;
        arn::CAnchorDriver::printFlag.orderPrint = r.orderMode;
        arn::CAnchorDriver::printFlag.stablePrint = 1;
        driver.m_nKind = r.kind;
        const QString title = QString::fromUtf16(r.title);
        const WrittenReport written
            = WriteRepeatArcReport(m_doc, &m_view, m_case, m_dir.filePath(QStringLiteral("anchor-title.docx")));
        EXPECT_EQ(written.title.toStdString(), title.toStdString());
        if (r.orderMode == 0) {
            EXPECT_TRUE(written.body.contains(title + QStringLiteral("</w:t>")));
        }
    }
    arn::CAnchorDriver::printFlag = kept;
}

TEST_F(PrnWordGeotextTest, TheWordFileIsTitledAsTheGeotextileReport)
{
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    const WrittenReport written
        = WriteRepeatArcReport(m_doc, &m_view, m_case, m_dir.filePath(QStringLiteral("geotext-title.docx")));
    const QString title = QStringLiteral("ジオテキスタイルを考慮した安定計算報告書");
    EXPECT_EQ(written.title.toStdString(), title.toStdString());
    EXPECT_TRUE(written.body.contains(title + QStringLiteral("</w:t>")));
}

TEST_F(PrnWordGeotextTest, BothStatesWriteTheSummaryTablesAndJudgementsInTurn)
{
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    arn::CAnchorDriver::printFlag.sigmaVPrint = 0;
    const QString docx = m_dir.filePath(QStringLiteral("ジオ.docx"));
    const auto blocks = WriteDocument(true, docx);
    QStringList names;
    for (const WordAnchorBlock& b : blocks)
        names << b.name;
    const QString joined = names.join(u' ');
    const QString p1 = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ１＿");
    const QString p2 = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿");
    const QString p3 = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿");
    EXPECT_TRUE(names.contains(p1 + QStringLiteral("１２"))) << joined.toStdString();
    // The normal material table, a page break, the seismic one; then each
    // judgement on a page of its own.
    const auto tables = All(blocks, p2 + QStringLiteral("７"));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->Field(u"ＮＱ"), QStringLiteral("常時"));
    EXPECT_EQ(tables[1]->Field(u"ＮＱ"), QStringLiteral("地震時"));
    const qsizetype second = names.indexOf(p2 + QStringLiteral("７"), names.indexOf(p2 + QStringLiteral("７")) + 1);
    EXPECT_EQ(names[second - 1], QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
    const auto judged = All(blocks, p3 + QStringLiteral("４"));
    ASSERT_EQ(judged.size(), 2u);
    for (qsizetype at = names.indexOf(p3 + QStringLiteral("４")); at >= 0;
         at = names.indexOf(p3 + QStringLiteral("４"), at + 1))
        EXPECT_EQ(names[at - 1], QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
    // Both layers are arranged, each with the length it is laid.
    const auto laid = All(blocks, p1 + QStringLiteral("ＤＡＴＡ＿９"));
    ASSERT_EQ(laid.size(), 2u);
    for (const WordAnchorBlock* layer : laid)
        EXPECT_EQ(layer->Field(u"Ｌ"), Fixed(20, 39));
    // The layer left out shows its number only in both tables.
    const auto rows = All(blocks, p2 + QStringLiteral("ＤＡＴＡ＿１２"));
    ASSERT_EQ(rows.size(), 4u);
    const arn::CArcAnchorResult& r = Geotext().GetResult();
    const WordAnchorBlock* summary = Find(blocks, p1 + QStringLiteral("１２"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Field(u"ＡＦｓＮ"), Fixed(r.m_AFs[0], 13));
    EXPECT_EQ(summary->Field(u"ＪｕｄｇｅＮ"), QString::fromUtf8(r.m_AFs[0] >= Geotext().m_pFs[0] ? "OK" : "OUT"));
    // As on paper: α1 to the thousandth, the restraint about the centre
    // (20, 20) with what Tr = Tavail·y / (b·R) takes for the layer at y 5,
    // and not the anchors' formula.
    const WordAnchorBlock* coefficients = Find(blocks, p2 + QStringLiteral("０"));
    ASSERT_NE(coefficients, nullptr);
    EXPECT_EQ(coefficients->Field(u"α１"), QStringLiteral("0.667"));
    EXPECT_FALSE(names.contains(p3 + QStringLiteral("１４"))) << joined.toStdString();
    const auto taken
        = std::find_if(rows.begin(), rows.end(), [](const WordAnchorBlock* b) { return !b->Field(u"Ｒｃ").isEmpty(); });
    ASSERT_NE(taken, rows.end());
    EXPECT_EQ((*taken)->Field(u"ｙｃ"), Fixed(15, 33));
    EXPECT_EQ((*taken)->Field(u"Ｒｃ"), Fixed(18, 33));
    EXPECT_EQ((*taken)->Field(u"Ｂｐ"), Fixed(1, 33));

    const QString text = WordDocumentText(docx, QStringLiteral("geotext.pdf"));
    ASSERT_FALSE(text.isEmpty());
    for (const QString& t : {QStringLiteral("ジオテキスタイルを考慮した安定計算報告書"), Fixed(r.m_AFs[0], 13),
             QStringLiteral("地震時の引張力"), QStringLiteral("常時の引張力")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
}

namespace {

// A text with its typography set aside, to compare the formulas paper and
// Word print: full-width equals and the middle dots read alike, blanks do
// not count.
QString FormulaText(QString text)
{
    text.replace(u'＝', u'=').replace(u'＋', u'+').replace(u'・', u'･').replace(u'·', u'･');
    text.replace(u'（', u'(').replace(u'）', u')');
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

// The layer at y 5 with a design strength of 2000 and a pull-out safety
// factor of 1.5 in both states, so that its pull-out governs. It leaves the
// circle (centre (20, 20), R 18) at x = 20 + √99: Le = 45 − (20 + √99);
// σv = Wd / D, the soil over the anchorage (5 m but for the sliver of the
// face f = 10 − √99 at its start) by its length, 18·(5·Le − f²/2)/Le =
// 89.998, in the stratum of φ 30° with α1 2/3, so Tp = 2·Le·σv·α1·tanφ =
// 1042.68 and Tavail = min(TA, Tp / Fs) = 695.12.
// Both outputs state that formula, and it gives their tabled Tp and Tavail
// from the values they print beside them. Neither α2 (here 0.5) nor the
// stratum's c (5) enters it, and both outputs say so where they print them;
// the factor with the layers goes by one symbol in both.
TEST_F(PrnWordGeotextTest, BothOutputsStateTheTensileFormulaTheirTablesFollow)
{
    for (int i = 0; i < Geotext().GetAreas().GetSize(); ++i)
        Geotext().GetAreas().GetAt(i)->m_TA = {2000, 2000};
    Geotext().m_HFs = {1.5, 1.5};
    Geotext().m_alpha2 = 0.5;
    Geotext().MakeCalcAnchors();
    for (int i = 0; i < Geotext().GetArrayAnchor().GetSize(); ++i)
        if (Geotext().GetArrayAnchor().GetAt(i)->m_y == 7)
            Geotext().GetArrayAnchor().GetAt(i)->m_nState = 1;
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, Geotext()), arn::kCalcOk);
    const double le = 25 - std::sqrt(99.0), f = 10 - std::sqrt(99.0), sv = 18 * (5 * le - f * f / 2) / le;
    const double tp = 2 * le * sv * (2.0 / 3) * std::tan(std::acos(-1.0) / 6);
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    arn::CAnchorDriver::printFlag.sigmaVPrint = 0;

    // One row of each output as printed: Le, σv, φ, Tp, TA, Tavail, with α1
    // and the safety factor line.
    struct Printed
    {
        const char* output;
        QStringList row;
        QString alpha1, factors, text;
    };
    std::vector<Printed> printed;
    {
        const auto pages = LayPages(10);
        const CPlacedBlock *row = nullptr, *coefficients = nullptr;
        for (const auto& page : pages)
            for (const auto& [name, b] : page) {
                if (!row && name == QStringLiteral("KaniReportGeotextOp2.gfm:9"))
                    row = b;
                if (!coefficients && name == QStringLiteral("KaniReportGeotextOp2.gfm:0"))
                    coefficients = b;
            }
        ASSERT_TRUE(row && coefficients);
        Printed& p = printed.emplace_back(Printed {"paper", {}, {}, {}, {}});
        for (int slot : {45, 46, 47, 49, 50, 51})
            p.row << row->SlotText(slot).ToQString().trimmed();
        p.alpha1 = coefficients->SlotText(21).ToQString();
        p.factors = coefficients->SlotText(23).ToQString();
        p.text = PrintToPdfText(QStringLiteral("geotext-formulas.pdf"));
    }
    {
        const QString docx = m_dir.filePath(QStringLiteral("geotext-formulas.docx"));
        const auto blocks = WriteDocument(true, docx);
        const WordAnchorBlock* row
            = Find(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿ＤＡＴＡ＿９"));
        const WordAnchorBlock* coefficients
            = Find(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿０"));
        ASSERT_TRUE(row && coefficients);
        Printed& p = printed.emplace_back(Printed {"Word", {}, {}, {}, {}});
        for (const char16_t* field : {u"Ｌｅ", u"Ｓｖ", u"Ｆａｉ", u"Ｔｐ", u"ＴＡ", u"Ｔａｖａｉｌ"})
            p.row << row->Field(field).trimmed();
        p.alpha1 = coefficients->Field(u"α１");
        p.factors = coefficients->Field(u"ＨＦｓ");
        p.text = WordDocumentText(docx, QStringLiteral("geotext-formulas-word.pdf"));
        ASSERT_FALSE(p.text.isEmpty());
    }
    static const QRegularExpression number(QStringLiteral("[0-9]+\\.[0-9]+"));
    for (const Printed& p : printed) {
        ASSERT_EQ(p.row.size(), 6) << p.output;
        EXPECT_EQ(p.row[0], Fixed(le, 33)) << p.output;
        EXPECT_EQ(p.row[1], Fixed(sv, 38)) << p.output;
        EXPECT_EQ(p.row[3], Fixed(tp, 38)) << p.output;
        EXPECT_EQ(p.row[5], Fixed(tp / 1.5, 38)) << p.output;
        // The chain from what is printed, to the rounding of its inputs.
        const double a1 = number.match(p.alpha1).captured(0).toDouble();
        const double fs = number.match(p.factors).captured(0).toDouble();
        const double chained = 2 * p.row[0].toDouble() * p.row[1].toDouble() * a1
            * std::tan(p.row[2].toDouble() * std::acos(-1.0) / 180);
        EXPECT_NEAR(chained, p.row[3].toDouble(), 1e-3 * chained) << p.output;
        EXPECT_NEAR(std::min(p.row[4].toDouble(), p.row[3].toDouble() / fs), p.row[5].toDouble(), 0.01) << p.output;
        const QString text = FormulaText(p.text);
        for (const QString& formula : {QStringLiteral("Tp=2･Le･σv･α1･tanφ"), QStringLiteral("Tavail=min(TA,Tp/Fs)"),
                 QStringLiteral("σv=Wd/D"), QStringLiteral("定着部上方の土塊重量を定着部の長さで除した値")})
            EXPECT_TRUE(text.contains(formula)) << p.output << " " << formula.toStdString() << "\n"
                                                << p.text.toStdString();
        for (const QString& other : {QStringLiteral("tanφb"), QStringLiteral("T0"), QStringLiteral("min(TA,Tp)")})
            EXPECT_FALSE(text.contains(other)) << p.output << " " << other.toStdString();
        static const QRegularExpression unusedAlpha2(QStringLiteral("α2\\(?=0\\.500\\)?\\(計算には用いない\\)"));
        EXPECT_TRUE(text.contains(unusedAlpha2)) << p.output << "\n" << p.text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("粘着力"))) << p.output;
        EXPECT_TRUE(text.contains(QStringLiteral("(Tpには含めない)"))) << p.output;
        EXPECT_TRUE(text.contains(QStringLiteral("対策後Fs=(ΣS+ΣTr)/"))) << p.output << "\n" << p.text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Fsa"))) << p.output;
    }
}

TEST_F(PrnWordGeotextTest, ANormalOnlyCalculationWritesTheNormalStateAlone)
{
    // The case computes both states; its layers were computed in the
    // normal state only.
    arn::CCase normal = *m_case;
    normal.SetQuake(0);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), normal, Geotext()), arn::kCalcOk);
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    arn::CAnchorDriver::printFlag.sigmaVPrint = 1;
    const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportGeotext(); });
    QStringList names;
    for (const WordAnchorBlock& b : blocks)
        names << b.name;
    const QString joined = names.join(u' ');
    const QString p1 = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ１＿");
    EXPECT_TRUE(names.contains(p1 + QStringLiteral("１"))) << joined.toStdString();
    EXPECT_FALSE(names.contains(p1 + QStringLiteral("１２"))) << joined.toStdString();
    const auto tables = All(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿７"));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->Field(u"ＮＱ"), QStringLiteral("常時"));
    EXPECT_EQ(All(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿４")).size(), 1u);
    for (const WordAnchorBlock& b : blocks)
        for (const auto& [field, value] : b.fields)
            EXPECT_FALSE(value.ToQString().contains(QStringLiteral("地震時"))) << b.name.toStdString();
}

TEST_F(PrnWordGeotextTest, ABlankFactorFailsAndABlankPartOfTheForceAddsNothing)
{
    arn::CArcAnchorResult& r = Geotext().GetResult();
    r.m_AFs[0] = 9e32;
    arn::CAnchor* layer = nullptr;
    for (int i = 0; i < Geotext().GetArrayAnchor().GetSize(); ++i)
        if (Geotext().GetArrayAnchor().GetAt(i)->IsCalc())
            layer = Geotext().GetArrayAnchor().GetAt(i);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(std::fabs(layer->m_theta) == 9e32, false);
    struct Row
    {
        double part0, part1;
        const char* shown;
    };
    for (const Row& row : {Row {12.5, -9e32, "12.5"}, Row {-9e32, -9e32, "-"}, Row {12.5, 2.5, "15.0"}}) {
        layer->m_geo[0].part[0] = row.part0;
        layer->m_geo[0].part[1] = row.part1;
        const auto blocks = Write([](CPrnManager& m) {
            m.WordKaniReportGeotextOp1Body(0);
            m.WordKaniReportGeotextList(false);
            m.WordKaniReportGeotextOp3(false);
        });
        const WordAnchorBlock* summary
            = Find(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ１＿１"));
        const WordAnchorBlock* judged
            = Find(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿６"));
        ASSERT_TRUE(summary && judged);
        EXPECT_EQ(summary->Field(u"ＡＦｓＮ"), QStringLiteral("-"));
        EXPECT_EQ(summary->Field(u"≦Ｎ"), QStringLiteral("＜"));
        EXPECT_EQ(summary->Field(u"ＪｕｄｇｅＮ"), QStringLiteral("OUT"));
        EXPECT_EQ(judged->Field(u"Ｊｕｄｇｅ２"), QStringLiteral("いない。"));
        const auto rows = All(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿ＤＡＴＡ＿１２"));
        ASSERT_EQ(rows.size(), 2u);
        const WordAnchorBlock* counted = rows[0]->Field(u"Ｔａｖａｉｌ").isEmpty() ? rows[1] : rows[0];
        const QString shown = QString::fromUtf8(row.shown);
        EXPECT_EQ(counted->Field(u"Ｔｒ"), shown == QStringLiteral("-") ? shown : Fixed(shown.toDouble(), 39));
        const WordAnchorBlock* total
            = Find(blocks, QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿１４"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Field(u"Ｔｒ"), Fixed(shown == QStringLiteral("-") ? 0.0 : shown.toDouble(), 39));
    }
}

// The σv the anchorage table prints is its own Wd over its own d, the one
// the calculation used. By hand, for the circle about (20, 20) of radius
// 16: the layer at y 5 leaves it at x = 20 + √31 and is anchored to x 45,
// d = 25 − √31 = 19.432, under the face (cover growing from 0.568 to 5 m
// up to x 30) and 5 m of crest: Wd = 18 (5 d − (10 − √31)² / 2) = 1572.10
// and σv = 80.902, not the 90.000 at the middle of the anchorage.
TEST_F(PrnWordGeotextTest, TheAnchorageTablePrintsTheWeightOverItsLengthAsSigmaV)
{
    static_cast<arn::CSpSlideFace*>(Cl().GetShape(arn::kSlideFace, 0))->SetOR(20, 20, 16);
    ASSERT_EQ(arn::CAnchorDriver::KeisanGeotext(Cl(), *m_case, Geotext()), arn::kCalcOk);
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceDetailGeotext(false); });
    const WordAnchorBlock* head = Find(blocks, QStringLiteral("ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌＧｅｏｔｅｘｔ＿９"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Field(u"Ｗｄ").trimmed(), QStringLiteral("1572.10"));
    EXPECT_EQ(head->Field(u"ｄ").trimmed(), QStringLiteral("19.432"));
    EXPECT_EQ(head->Field(u"Ｓｖ").trimmed(), QStringLiteral("80.902"));
}

TEST_F(PrnWordGeotextTest, TheAnchorageTableBreaksARowThatDoesNotFitAndRepeatsItsHead)
{
    const auto blocks = Write([](CPrnManager& m) { m.WordSliceDetailGeotext(false); });
    const QString d = QStringLiteral("ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌＧｅｏｔｅｘｔ＿");
    // The title (2 lines), the table's lead (4), the layer's line (1) and
    // head (3) leave 29 rows on the 39 lines of the first page; the rest
    // go on under the head on the next.
    ASSERT_GT(All(blocks, d + QStringLiteral("ＤＡＴＡ１")).size(), 29u);
    int rows = 0, breaks = 0;
    for (size_t at = 0; at < blocks.size(); ++at) {
        if (blocks[at].name == d + QStringLiteral("ＤＡＴＡ１"))
            ++rows;
        if (blocks[at].name != QStringLiteral("ＳｅｔＲｅｔｕｒｎ"))
            continue;
        ++breaks;
        EXPECT_EQ(rows, 29);
        ASSERT_LT(at + 1, blocks.size());
        EXPECT_EQ(blocks[at + 1].name, d + QStringLiteral("ＨＥＡＤ"));
    }
    EXPECT_EQ(breaks, 1);
}

namespace {

// The anchor-order pages of the anchor option: the arc case computed with
// the option, the anchors placed one after another (three steps from the
// initial state) or a cut by hand-made construction steps.
class PrnWordAnchorOrderTest : public PrnWordAnchorTest
{
protected:
    void SetUp() override
    {
        PrnWordAnchorTest::SetUp();
        if (HasFatalFailure())
            return;
        m_flags = arn::CAnchorDriver::printFlag;
        m_doc->GetArcCase()->m_bOtherCalc = 1;
        arn::CAnchorDriver::Get().m_nKind = arn::CAnchorDriver::kOrder;
        ASSERT_EQ(arn::CAnchorDriver::KeisanOrder(Cl(), *m_case, Data()), arn::kCalcOk);
        ASSERT_EQ(Data().GetSteps().size(), 3u);
    }
    void TearDown() override
    {
        arn::CAnchorDriver::printFlag = m_flags;
        arn::CAnchorDriver::Get().SetCut(arn::CAnchorCutSettings());
        if (m_doc)
            m_doc->GetArcCase()->m_bOtherCalc = 0;
        PrnWordAnchorTest::TearDown();
    }
    // The server's log of what the sections wrote.
    std::vector<CWordLogEntry> Log(const std::function<void(CPrnManager&)>& write)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        CPrnWordSectionProbe probe(manager, 0, CString());
        write(manager);
        return probe.Word().GetLog();
    }
    // The print flags of the item dialog with that one item alone.
    static void OnlyItem(int arn::CAnchorPrintFlag::*item)
    {
        arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
        flags = arn::CAnchorPrintFlag();
        flags.stablePrint = 0;
        flags.*item = 1;
    }
    // The log of the whole Word report of the case, written to `file`.
    std::vector<CWordLogEntry> PrintWordLog(const QString& file)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 10);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(file)), 1);
        return manager.GetLastWordLog();
    }
    static std::vector<const CWordLogEntry*> Named(const std::vector<CWordLogEntry>& log, const QString& name)
    {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block.ToQString() == name)
                out.push_back(&e);
        return out;
    }
    static QString Field(const CWordLogEntry& e, const char16_t* name)
    {
        const auto it = e.fields.find(CString(name));
        return it == e.fields.end() ? QStringLiteral("<none>") : it->second.ToQString();
    }
    static QStringList Names(const std::vector<CWordLogEntry>& log)
    {
        QStringList out;
        for (const CWordLogEntry& e : log)
            out << e.block.ToQString();
        return out;
    }
    // A cut of `n` construction steps, each with its result (anchor Fs
    // 1.1 + 0.01 i) and its height line: dig step i + 1, height 10 - i,
    // cut depth 2 (i + 1), anchors none on the first step, else the two of
    // the data from the second on.
    void CutSteps(int n)
    {
        arn::CAnchorDriver::Get().m_nKind = arn::CAnchorDriver::kCutStages;
        Data().GetSteps().assign(size_t(n), arn::CAnchorStep());
        Data().m_heights.clear();
        for (int i = 0; i < n; ++i) {
            arn::CAnchorStep& step = Data().GetSteps()[size_t(i)];
            step.m_result.m_nStatus = 0;
            step.m_result.m_AFs[0] = 1.1 + 0.01 * i;
            Data().m_heights.emplace_back(i + 1, 10.0 - i, 2.0 * (i + 1), 0, i == 0 ? 0 : 2);
        }
        arn::CAnchorCutSettings cut;
        cut.base = m_case;
        cut.start = 10;
        cut.end = 4;
        arn::CAnchorDriver::Get().SetCut(cut);
    }

    arn::CAnchorPrintFlag m_flags;
};

const QString kOrderOp0 = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ０＿");
const QString kOrderDw = QStringLiteral("ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐＤｗ＿");

} // namespace

TEST_F(PrnWordAnchorOrderTest, ThePlacementOverviewJudgesEveryStepAgainstThePlannedFactor)
{
    std::vector<arn::CAnchorStep>& steps = Data().GetSteps();
    // The initial state's own factor is the planned one: "OK"; the last
    // step is left out.
    Data().m_pFs[0] = steps[0].GetFs();
    steps[2].m_bExclude = 1;
    const auto log = Log([](CPrnManager& m) { m.WordKaniReportAnchorOp0(); });
    const QStringList names = Names(log);
    const auto titles = Named(log, QStringLiteral("ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(Field(*titles.front(), u"Ｔｉｔｌｅ"), QStringLiteral("アンカー打設順序による安定度照査"));
    // Figure, conditions, a page break, the result head, the table.
    const QStringList order {QStringLiteral("ＶＰ＿Ｐｉｃｔｕｒｅ＿１３"), kOrderOp0 + QStringLiteral("１４"),
        QStringLiteral("ＳｅｔＲｅｔｕｒｎ"), kOrderOp0 + QStringLiteral("１５"),
        kOrderOp0 + QStringLiteral("ＨＥＡＤ＿０")};
    qsizetype at = 0;
    for (const QString& n : order) {
        at = names.indexOf(n, at);
        ASSERT_GE(at, 0) << n.toStdString() << "\n" << names.join(u' ').toStdString();
    }
    ASSERT_EQ(Named(log, QStringLiteral("ＶＰ＿Ｐｉｃｔｕｒｅ＿１３")).front()->pictures,
        std::vector<CString> {CString(u"DANMEN_ANCHORMAE")});
    const CWordLogEntry& conditions = *Named(log, kOrderOp0 + QStringLiteral("１４")).front();
    EXPECT_EQ(Field(conditions, u"ｐＦｓ"), Fixed(steps[0].GetFs(), 13));
    EXPECT_EQ(Field(conditions, u"ＳｕｂｅｒｉＤａｔａ"),
        m_case->GetActiveShape(arn::kSlideFace, Cl())->GetName().ToQString());
    EXPECT_EQ(Field(*Named(log, kOrderOp0 + QStringLiteral("ＨＥＡＤ＿０")).front(), u"ＦｓＮａｍｅ"),
        QStringLiteral("安全率"));
    const auto rows = Named(log, kOrderOp0 + QStringLiteral("ＤＡＴＡ＿１"));
    ASSERT_EQ(rows.size(), 3u);
    for (const char16_t* f : {u"Ｎｏ", u"Ｘ", u"Ｙ"})
        EXPECT_EQ(Field(*rows[0], f), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[0], u"ＡｎｃＦｓ"), Fixed(steps[0].GetFs(), 13));
    EXPECT_EQ(Field(*rows[0], u"ｓｔｒＪｕｄｇｅ"), QStringLiteral("OK"));
    EXPECT_EQ(Field(*rows[0], u"Ｂｉｋｏｕ"), QStringLiteral("当初状態"));
    const arn::CAnchor* first = Data().GetArrayAnchor().GetAt(0);
    EXPECT_EQ(Field(*rows[1], u"Ｎｏ"), QStringLiteral("1"));
    EXPECT_EQ(Field(*rows[1], u"Ｘ"), Fixed(first->m_x, 33));
    EXPECT_EQ(Field(*rows[1], u"Ｙ"), Fixed(first->m_y, 34));
    EXPECT_EQ(
        Field(*rows[1], u"ｓｔｒＪｕｄｇｅ"), QString::fromUtf8(steps[1].GetFs() >= steps[0].GetFs() ? "OK" : "OUT"));
    EXPECT_EQ(Field(*rows[2], u"ＡｎｃＦｓ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[2], u"ｓｔｒＪｕｄｇｅ"), QStringLiteral("-"));

    // Without the arc case's option switch the pages write nothing.
    m_doc->GetArcCase()->m_bOtherCalc = 0;
    EXPECT_TRUE(Log([](CPrnManager& m) {
        m.WordKaniReportAnchorOp0();
        m.WordKaniReportAnchorOpDw(0, 2);
    }).empty());
}

TEST_F(PrnWordAnchorOrderTest, TheCutOverviewShowsARepeatedCutOnceAndAStepWithoutAnchors)
{
    CutSteps(3);
    // Cut depths 2, 2, 3; the second step not computed.
    Data().m_heights[1].m_cutDepth = 2;
    Data().m_heights[2].m_cutDepth = 3;
    Data().GetSteps()[1].m_result = arn::CArcAnchorResult();
    const auto log = Log([](CPrnManager& m) {
        m.WordKaniReportAnchorOp0();
        m.WordKaniReportAnchorOpDw(0, 0);
    });
    const auto titles = Named(log, QStringLiteral("ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(Field(*titles.front(), u"Ｔｉｔｌｅ"), QStringLiteral("切土+アンカー施工時の安定度照査"));
    const auto conditions = Named(log, kOrderOp0 + QStringLiteral("１３"));
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(Field(*conditions[0], u"ＫｉｒｉｄｏＳｔａｒｔ"), Fixed(10, 34));
    EXPECT_EQ(Field(*conditions[0], u"ＫｉｒｉｄｏＥｎｄ"), Fixed(4, 34));
    ASSERT_EQ(Named(log, kOrderOp0 + QStringLiteral("ＨＥＡＤ＿３")).size(), 1u);
    const auto rows = Named(log, kOrderOp0 + QStringLiteral("ＤＡＴＡ＿４"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Field(*rows[0], u"Ｃｕｔ"), Fixed(2, 38));
    EXPECT_EQ(Field(*rows[1], u"Ｃｕｔ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[2], u"Ｃｕｔ"), Fixed(3, 38));
    EXPECT_EQ(Field(*rows[0], u"Ｓｔｅｐ"), QStringLiteral("1"));
    EXPECT_EQ(Field(*rows[0], u"ＤｉｇＳｔｅｐ"), QStringLiteral("1 段目掘削"));
    EXPECT_EQ(Field(*rows[2], u"Ｈｅｉｇｈｔ"), Fixed(8, 38));
    // The first step installs no anchor, the others the first two.
    EXPECT_EQ(Field(*rows[0], u"ＡｎｃＮｏ"), QStringLiteral("～"));
    EXPECT_EQ(Field(*rows[0], u"Ｃｏｕｎｔ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*rows[2], u"ＡｎｃＮｏ"), QStringLiteral("1 ～ 2"));
    EXPECT_EQ(Field(*rows[2], u"Ｃｏｕｎｔ"), QStringLiteral("2"));
    // A step without a result judges nothing.
    EXPECT_EQ(Field(*rows[1], u"ＡｎｃＦｓ"), QString());
    EXPECT_EQ(Field(*rows[1], u"ｓｔｒＪｕｄｇｅ"), QString());
    EXPECT_EQ(Field(*rows[0], u"ｓｔｒＪｕｄｇｅ"), QStringLiteral("OUT"));
    // The first step's page: the blanks around the tilde.
    const auto page = Named(log, kOrderDw + QStringLiteral("１"));
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(Field(*page[0], u"ＡｎｃＮｏ"), QStringLiteral("　～　"));
    EXPECT_EQ(Field(*page[0], u"Ｃｏｕｎｔ"), QStringLiteral("-"));
    EXPECT_EQ(Field(*page[0], u"ＤｉｇＳｔｅｐ"), QStringLiteral("1"));
    EXPECT_EQ(Field(*page[0], u"ＡｎｃＦｓ"), Fixed(1.1, 13));
}

TEST_F(PrnWordAnchorOrderTest, StepPagesNameTheirFiguresByTheirCountAndStayInsideTheSteps)
{
    CutSteps(6);
    struct Row
    {
        int first, last;
        std::vector<int> steps;
    };
    for (const Row& r : {Row {3, 5, {4, 5, 6}}, Row {-1, -1, {}}, Row {4, 9, {5, 6}}}) {
        const auto log = Log([&r](CPrnManager& m) { m.WordKaniReportAnchorOpDw(r.first, r.last); });
        const QStringList names = Names(log);
        QStringList expected;
        for (size_t k = 0; k < r.steps.size(); ++k) {
            if (k > 0)
                expected << QStringLiteral("ＳｅｔＲｅｔｕｒｎ");
            expected << kOrderDw + QStringLiteral("１") << QStringLiteral("ＶＰ＿Ｇｙｏｋａｎ＿３")
                     << kOrderDw + QStringLiteral("２＿") + QString(QChar(u'０' + int(k)));
        }
        EXPECT_EQ(names, expected) << r.first << " " << r.last;
        const auto pages = Named(log, kOrderDw + QStringLiteral("１"));
        ASSERT_EQ(pages.size(), r.steps.size());
        for (size_t k = 0; k < r.steps.size(); ++k) {
            EXPECT_EQ(Field(*pages[k], u"Ｓｔｅｐ"), QString::number(r.steps[k]));
            const auto figure = Named(log, kOrderDw + QStringLiteral("２＿") + QString(QChar(u'０' + int(k))));
            ASSERT_EQ(figure.size(), 1u);
            EXPECT_EQ(figure[0]->pictures, std::vector<CString> {CString(QStringLiteral("DANMEN_ANCHOR_%1").arg(k))});
        }
    }
}

TEST_F(PrnWordAnchorOrderTest, TheStepTableBreaksBeforeItsFortiethLineWithItsHead)
{
    CutSteps(50);
    const auto log = Log([](CPrnManager& m) { m.WordKaniReportAnchorOp0(); });
    const QString row = kOrderOp0 + QStringLiteral("ＤＡＴＡ＿４");
    const QString head = kOrderOp0 + QStringLiteral("ＨＥＡＤ＿３");
    // The result head (4 lines) and the table head (2) leave 34 rows on the
    // page; the rest follow the table's title and head on the next.
    int rows = 0, breaks = 0;
    bool table = false;
    for (size_t at = 0; at < log.size(); ++at) {
        const QString name = log[at].block.ToQString();
        if (name == head)
            table = true;
        if (!table)
            continue;
        if (name == row)
            ++rows;
        if (name != QStringLiteral("ＳｅｔＲｅｔｕｒｎ"))
            continue;
        ++breaks;
        EXPECT_EQ(rows, 34);
        ASSERT_LT(at + 2, log.size());
        EXPECT_EQ(log[at + 1].block.ToQString(), QStringLiteral("ＶＰ＿ＴａｂｌｅＴｉｔｌｅ"));
        EXPECT_EQ(log[at + 2].block.ToQString(), head);
    }
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(breaks, 1);
}

TEST_F(PrnWordAnchorOrderTest, TheOrderReportConvertsToItsOverviewAndALandscapePagePerStep)
{
    arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
    flags = arn::CAnchorPrintFlag();
    flags.orderMode = flags.orderPrint = 1;
    flags.orderFirst20 = 0;
    flags.orderLast20 = 2;
    // The items of the other dialog are left out of the order report.
    flags.inputInfoPrint = 1;
    const QString docx = m_dir.filePath(QStringLiteral("順序.docx"));
    const auto log = PrintWordLog(docx);
    const QStringList names = Names(log);
    const qsizetype wide = names.indexOf(QStringLiteral("ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
    const qsizetype tall = names.indexOf(QStringLiteral("ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"));
    ASSERT_GE(wide, 0) << names.join(u' ').toStdString();
    ASSERT_GT(tall, wide);
    EXPECT_GT(names.indexOf(kOrderOp0 + QStringLiteral("ＤＡＴＡ＿１")), 0);
    EXPECT_LT(names.indexOf(kOrderOp0 + QStringLiteral("ＤＡＴＡ＿１")), wide);
    EXPECT_EQ(names.mid(wide + 1, 1), QStringList {kOrderDw + QStringLiteral("０")});
    EXPECT_EQ(names.count(kOrderDw + QStringLiteral("０")), 3);
    EXPECT_EQ(names.mid(tall + 1), QStringList {QStringLiteral("Ｅｎｄ")});
    const auto pages = Named(log, kOrderDw + QStringLiteral("０"));
    EXPECT_EQ(Field(*pages[0], u"ＡｎｃＮｏ"), QStringLiteral("当初状態"));
    EXPECT_EQ(Field(*pages[1], u"Ｏｒｄｅｒ"), QStringLiteral("1"));

    QString text, error;
    int count = 0;
    ASSERT_TRUE(WordDocumentAsPdf(docx, m_dir.path(), false, text, count, error)) << error.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(
            m_dir.filePath(QStringLiteral("順序.pdf")), QString::fromLocal8Bit(shots) + QStringLiteral("/order.pdf"));
    // The overview's figure and conditions, its step table and a page per
    // step; the portrait section the report ends with holds nothing, so it
    // leaves no blank page.
    EXPECT_EQ(count, 5) << text.toStdString();
    for (const QString& t : {QStringLiteral("アンカー打設順序による安定度照査"), QStringLiteral("検討条件"),
             QStringLiteral("安定度照査結果"), QStringLiteral("当初状態"), QStringLiteral("施工 Step2")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
}

TEST_F(PrnWordAnchorOrderTest, AJanbuCaseSumsItsSlicesWithTheAnchorsOfTheCurrentResult)
{
    // Janbu, for a slip that is no circle.
    m_case->m_nCalcType = arn::CCase::kJanbu;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.m_nKind = arn::CAnchorDriver::kCheck;
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, Data()), arn::kCalcOk);
    const double afs = Data().GetResult().m_AFs[0];
    OnlyItem(&arn::CAnchorPrintFlag::sliceInfoPrint);
    const auto log = PrintWordLog(m_dir.filePath(QStringLiteral("janbu.docx")));
    const auto titles = Named(log, QStringLiteral("ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１"));
    ASSERT_EQ(titles.size(), 1u) << Names(log).join(u' ').toStdString();
    EXPECT_EQ(Field(*titles[0], u"Ｔｉｔｌｅ"), QStringLiteral("スライス集計表"));
    // The slice head shows the factor with the anchors.
    bool head = false;
    for (const CWordLogEntry& e : log)
        head = head || Field(e, u"Ｏｐｔｉｏｎ") == QStringLiteral("Fs = ") + Fixed(afs, 13);
    EXPECT_TRUE(head);
    m_case->m_nCalcType = arn::CCase::kFellenius;
}

TEST_F(PrnWordAnchorOrderTest, TheSliceSectionsOfACutShowItsCurrentStepAndGiveTheDocumentBack)
{
    CutSteps(2);
    // The current step's ground: the terrain half a metre lower.
    arn::CShape* terrain = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(terrain, nullptr);
    const CString name = terrain->GetName();
    const double y = terrain->GetAt(0)->y;
    arn::CShape ground(arn::kTerrain);
    ground.SetName(CString(u"施工時地形"));
    for (int i = 0; i < terrain->GetSize(); ++i)
        ground.Add(terrain->GetAt(i)->x, terrain->GetAt(i)->y - 0.5);
    Data().m_heights[0].SetShapes(&ground, nullptr, nullptr);
    Data().m_nCurrentStep = 0;
    OnlyItem(&arn::CAnchorPrintFlag::sliceZahyoPrint);
    const auto log = PrintWordLog(m_dir.filePath(QStringLiteral("cut.docx")));
    const auto heads = Named(log, QStringLiteral("ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿０"));
    ASSERT_FALSE(heads.empty()) << Names(log).join(u' ').toStdString();
    EXPECT_EQ(Field(*heads.front(), u"Ｎａｍｅ１"), QStringLiteral("施工時地形"));
    // The document's terrain and the driver's case as they were.
    EXPECT_EQ(terrain->GetName(), name);
    EXPECT_EQ(terrain->GetAt(0)->y, y);
    EXPECT_EQ(m_case->GetActiveShape(arn::kTerrain, Cl()), terrain);
    EXPECT_EQ(arn::CAnchorDriver::Get().GetCase(), m_case);
}

TEST_F(PrnWordAnchorTest, TheTendonListOnPaperAndInWordShowsUAndDaAsTyped)
{
    // The upper row's tendon with every check on, its sizes typed in metres
    // finer than the sizes' own decimals.
    arn::CAnchorTendon& t = Data().GetAreas().GetAt(0)->m_tendon;
    t.m_bBy = t.m_bBt = 0;
    t.m_lambda = 1;
    t.m_Tus = 732;
    t.m_Tys = 624;
    t.m_U = 0.16;
    t.m_da = 0.135;
    t.m_taub = 1600;
    t.m_tau = 800;

    const arn::CAnchorPrintFlag kept = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    const LaidPages pages = LayPages(10);
    arn::CAnchorDriver::printFlag = kept;
    std::vector<const CPlacedBlock*> heads, rows;
    for (const auto& page : pages)
        for (const auto& [name, block] : page) {
            if (name == QStringLiteral("KaniReportAnchorOp2.gfm:8"))
                heads.push_back(block);
            if (name == QStringLiteral("KaniReportAnchorOp2.gfm:9"))
                rows.push_back(block);
        }
    ASSERT_FALSE(heads.empty());
    ASSERT_EQ(rows.size(), 2u);
    const auto slot = [](const CPlacedBlock* b, int s) { return b->SlotText(s).ToQString().trimmed(); };
    // The head names the columns in the order the row fills them, with the
    // units the Word list gives.
    QStringList head;
    for (const CFormItem& item : heads[0]->Block().items)
        for (const CFormCell& cell : item.cells)
            head << cell.content.text.ToQString();
    const QString columns = head.join(u' ');
    EXPECT_TRUE(columns.contains(QStringLiteral("Tys U da τb τ"))) << columns.toStdString();
    EXPECT_TRUE(columns.contains(QStringLiteral("(mm) (mm) (N/mm²) (N/mm²)"))) << columns.toStdString();
    EXPECT_EQ(slot(heads[0], 72), QStringLiteral("(kN)"));
    EXPECT_EQ(slot(rows[0], 68), QStringLiteral("0.16"));
    EXPECT_EQ(slot(rows[0], 69), QStringLiteral("0.135"));
    EXPECT_EQ(slot(rows[0], 70), QStringLiteral("1600.00"));
    EXPECT_EQ(slot(rows[0], 71), QStringLiteral("800.00"));

    const auto blocks = Write([](CPrnManager& m) { m.WordKaniReportAnchorList(); });
    const auto tendons = All(blocks, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿９"));
    ASSERT_EQ(tendons.size(), 2u);
    EXPECT_EQ(tendons[0]->Field(u"Ｕ"), QStringLiteral("0.16"));
    EXPECT_EQ(tendons[0]->Field(u"ｄａ"), QStringLiteral("0.135"));
    EXPECT_EQ(tendons[0]->Field(u"τｂ"), QStringLiteral("1600.00"));

    // Sizes typed in millimetres keep the sizes' own decimals; the bond
    // check left out dashes U with τb, never the body's da.
    t.m_U = 160;
    t.m_da = 135;
    t.m_bBt = 1;
    const auto inMm = Write([](CPrnManager& m) { m.WordKaniReportAnchorList(); });
    const auto mm = All(inMm, QStringLiteral("Ｏｐ２＿ＤＡＴＡ＿９"));
    ASSERT_EQ(mm.size(), 2u);
    EXPECT_EQ(mm[0]->Field(u"Ｕ"), QStringLiteral("-"));
    EXPECT_EQ(mm[0]->Field(u"ｄａ"), QStringLiteral("135"));
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    const LaidPages again = LayPages(10);
    arn::CAnchorDriver::printFlag = kept;
    for (const auto& page : again)
        for (const auto& [name, block] : page)
            if (name == QStringLiteral("KaniReportAnchorOp2.gfm:9") && slot(block, 61) == QStringLiteral("1")) {
                EXPECT_EQ(slot(block, 68), QStringLiteral("-"));
                EXPECT_EQ(slot(block, 69), QStringLiteral("135"));
            }
}

// The checked row's tendon made Tus 1000 kN, Tys 850 kN, U 55 mm, da
// 135 mm, τb 0.8 N/mm², τ 0.3 N/mm² on La 6 m: Ta = min(650, 680, 264,
// 305.36) = 264 kN, below the design force of 300 kN. The factors with the
// anchors meet the planned ones and are judged OK as computed; the check of
// the design forces beside them says NG, names the anchor and what fails,
// and says that the factor counts a force the anchor cannot carry. The
// tables head the tendon's allowable forces kTus, kTys and the factor with
// the anchors AFs, as the paper does.
TEST_F(PrnWordAnchorTest, AnAnchorOverItsAllowableForceIsJudgedNgAndNamed)
{
    arn::CAnchorData& data = Data();
    const arn::CArcAnchorResult& r = data.GetResult();
    data.m_pFs = {r.m_AFs[0] - 0.01, r.m_AFs[1] - 0.01};
    for (int i = 0; i < data.GetAreas().GetSize(); ++i) {
        arn::CAnchorHaitiArea& area = *data.GetAreas().GetAt(i);
        area.m_Td = 300;
        area.m_La = 6;
        if (area.m_tendon.m_bTdCalc)
            area.m_tendon = {1, 0, 0, 1.0, 1000, 850, 55, 135, 0.8, 0.3};
    }
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i) {
        data.GetArrayAnchor().GetAt(i)->m_Td = 300;
        data.GetArrayAnchor().GetAt(i)->m_La = 6;
    }
    const QString docx = m_dir.filePath(QStringLiteral("許容.docx"));
    const auto blocks = Write(
        [](CPrnManager& m) {
            m.WordKaniReportAnchor();
            m.GetWord()->InsertBlock(CString(u"Ｅｎｄ"));
        },
        docx);
    const QString note = QStringLiteral("※ 設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1");
    const QString fsNote
        = QStringLiteral("※ AFs は Po＝Td/a として求めた値であり、上記のアンカーはその Td を負担できない。");
    // Each state's summary and effect check, by the fields of their verdicts.
    struct Verdicts
    {
        const char* block;
        std::vector<std::pair<const char16_t*, QString>> fields;
    };
    const Verdicts verdicts[] = {
        {"Ｏｐ１＿１",
            {{u"≦", QStringLiteral("≧")}, {u"Ｊｕｄｇｅ１", QStringLiteral("OK")},
                {u"ＴａＮｏｔｅ",
                    QStringList({QStringLiteral(
                                     "アンカー力の判定：Td ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。"),
                                    note, fsNote})
                        .join(QStringLiteral("\n　"))}}},
        {"Ｏｐ３＿１",
            {{u"Ｊｕｄｇｅ１", QStringLiteral("OK")},
                {u"ＴｄＪｕｄｇｅ", QStringLiteral("設計アンカー力 Td ＞ 許容アンカー力 Ta　…　NG")},
                {u"Ｊｕｄｇｅ２", QStringLiteral("いるが、設計アンカー力が許容アンカー力を超えている。")},
                {u"ＴａＮｏｔｅ", note + QStringLiteral("\n　") + fsNote}}},
    };
    for (const Verdicts& v : verdicts) {
        const auto found = All(blocks, QString::fromUtf8(v.block));
        ASSERT_EQ(found.size(), 2U) << v.block;
        for (const WordAnchorBlock* b : found)
            for (const auto& [field, value] : v.fields)
                EXPECT_EQ(b->Field(field), value) << v.block << " " << QString::fromUtf16(field).toStdString();
    }
    const auto rows = All(blocks, QStringLiteral("Ｏｐ３＿ＤＡＴＡ＿１４"));
    ASSERT_EQ(rows.size(), 2U);
    QStringList got;
    for (const WordAnchorBlock* b : rows)
        got << QStringList {b->Field(u"Ｎｏ"), b->Field(u"Ｔｄ"), b->Field(u"ＴｄＭａｒｋ"), b->Field(u"Ｔａ"),
            b->Field(u"ＴａＪｕｄｇｅ")}
                   .join(u'|');
    EXPECT_EQ(got, (QStringList {QStringLiteral("1|300.00|＞|264.00|NG"), QStringLiteral("2|-|-|-|-")}));

    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CString(docx), &error)) << error.ToUtf8();
    const QString body = QString::fromUtf8(package.parts["word/document.xml"]);
    for (const char* text : {">kTus<", ">kTys<", "AFs ＝", "（７）設計アンカー力の照査"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(body.contains(QStringLiteral("Fsa")));
    // Read as printed, each verdict line names its own check.
    const QString text = WordDocumentText(docx, QStringLiteral("over-allowable.pdf")).remove(u' ').remove(u'　');
    for (const char* line : {"安全率の判定：AFs＝", "アンカー力の判定：Td＞Ta…NG", "設計アンカー力Td＞許容アンカー力Ta",
             "計画安全率を満足しているが、設計アンカー力が許容アンカー力を超えている。"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}
