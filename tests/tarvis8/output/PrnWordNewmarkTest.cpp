// The Newmark displacement report written as a Word document.
#include "KindReportSites.h"
#include "common/TestSupport.h"
#include "doc/ARNwinDoc.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

class WordNewmarkReportTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        const std::vector<std::pair<int, std::vector<std::pair<double, double>>>> shapes = {
            {0, {{0, 20}, {20, 20}, {40, 10}, {60, 10}}},
            {3, {{12, 20}, {22, 12}, {34, 9}, {44, 10}}},
            {2, {{0, 14}, {60, 8}}},
        };
        for (const auto& [kind, points] : shapes) {
            arn::CShape* s = Cl().CreateShape(kind, CString(u"形状"));
            for (const auto& [x, y] : points)
                s->Add(x, y);
        }
        m_case = NewCase(CString(u"ケースN"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
        NewmarkReportSlope(Cl(), *m_case);
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    std::vector<CWordLogEntry> Write(const QString& name, int kind = 17)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, kind);
        manager.SetCase(m_case);
        EXPECT_EQ(manager.PrintWord(CString(m_dir.filePath(name))), 1);
        return manager.GetLastWordLog();
    }
    static std::vector<CString> Blocks(const std::vector<CWordLogEntry>& log)
    {
        std::vector<CString> out;
        for (const CWordLogEntry& e : log)
            out.push_back(e.block);
        return out;
    }
    static const CWordLogEntry* Find(const std::vector<CWordLogEntry>& log, const char16_t* block)
    {
        for (const CWordLogEntry& e : log)
            if (e.block == CString(block))
                return &e;
        return nullptr;
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
};

} // namespace

TEST_F(WordNewmarkReportTest, WithoutARecordOrWithNothingToPrintTheDocumentStaysNearlyEmpty)
{
    // No Newmark record: the document only ends.
    auto log = Write(QStringLiteral("none.docx"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].block, CString(u"Ｅｎｄ"));

    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    for (int& item : nm.m_print.m_item)
        item = 0;
    ASSERT_FALSE(nm.m_print.IsPrint());
    log = Write(QStringLiteral("noprint.docx"));
    EXPECT_TRUE(log.empty());
}

TEST_F(WordNewmarkReportTest, ADesignatedArcWritesItsExplanationOnSixPagesAndItsFinalDisplacement)
{
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    for (int& item : nm.m_print.m_item)
        item = 0;
    nm.m_print.m_item[0] = 1;
    nm.m_print.m_item[1] = 1;
    nm.m_print.m_item[4] = 1;
    const arn::DatNewmark* final = nm.GetFinalResult();
    ASSERT_NE(final, nullptr);
    const auto log = Write(QStringLiteral("plain.docx"));
    const auto blocks = Blocks(log);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.back(), CString(u"Ｅｎｄ"));
    // Seven explanation blocks, the first two sharing a page: five breaks
    // among them, then one before the result and one before the history.
    std::vector<CString> head(blocks.begin(), blocks.begin() + 12);
    const std::vector<CString> expected
        = {u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿０", u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿１",
            u"ＳｅｔＲｅｔｕｒｎ", u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿２", u"ＳｅｔＲｅｔｕｒｎ",
            u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿３", u"ＳｅｔＲｅｔｕｒｎ",
            u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿４", u"ＳｅｔＲｅｔｕｒｎ",
            u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿５", u"ＳｅｔＲｅｔｕｒｎ",
            u"ＶＰ＿ＮｅｗｍａｒｋＳｅｔｕｍｅｉＲａ＿６"};
    EXPECT_EQ(head, expected);
    const CWordLogEntry* top = Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿０");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->pictures.size(), 1u);
    const CWordLogEntry* result = Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１Ｒａ＿１");
    ASSERT_NE(result, nullptr);
    // The displacement and the rotation of the last step; a designated arc
    // turns at radius 1, so δ is the rotation itself.
    EXPECT_EQ(result->fields.at(CString(u"δ")), CPrnManager::FormatNum(final->GetRot(), 33, true, CString()));
    EXPECT_EQ(result->fields.at(CString(u"ｓｔｒＳｉｋｉ")), CString(u"Fellenius法(R/a補正)"));
    EXPECT_EQ(result->fields.at(CString(u"ｒ２")), CString(u"          -"));
    EXPECT_FALSE(result->fields.at(CString(u"Ｋｙ１")).IsEmpty());
    // The history closes with its footer.
    EXPECT_NE(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿１１"), nullptr);

    // The document opens and shows the method and the displacement.
    const QString docx = m_dir.filePath(QStringLiteral("plain.docx"));
    QByteArray output;
    QString error;
    QTemporaryDir profile;
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/word-newmark.docx"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), m_dir.path(), docx},
        &output, &error))
        << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << output.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/word-newmark.pdf"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    const QString text = QString::fromUtf8(output).remove(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Fellenius法(R/a補正)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(result->fields.at(CString(u"δ")).ToQString()).remove(u' ')));
}

namespace {

// The seepage report of a computed rainfall of three records whose last
// has no stability result.
class WordSauseReportTest : public WordNewmarkReportTest
{
protected:
    void SetUp() override
    {
        WordNewmarkReportTest::SetUp();
        arn::CShape* w = Cl().CreateShape(arn::kWaterLevel, CString(u"初期水位"));
        for (auto [x, y] : {std::pair {0.0, -1.0}, {30.0, 2.0}, {60.0, 4.0}})
            w->Add(x, y);
        m_case->SetActive(arn::kWaterLevel, Cl().GetShapeSize(arn::kWaterLevel) - 1, true);
        arn::CSauseDriver& d = Driver();
        SauseReportSoil(d.MakeSoil(0));
        d.m_nType = 0;
        d.m_nFlowUnit = 2;
        for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 40.0}, {6.0, 40.0}}) {
            arn::CSauseRainData s;
            s.m_time = t;
            s.m_rain = r;
            *d.m_steps.AddNew() = s;
        }
        CString why;
        ASSERT_TRUE(d.Keisan(Cl(), *m_case, why)) << why.ToUtf8();
        ASSERT_EQ(d.m_results.GetSize(), 3);
        d.m_results.RemoveAt(2);
    }
    arn::CSauseDriver& Driver() { return m_doc->GetTaisakukou()->GetSause(); }
    std::vector<CWordLogEntry> WriteSause(const QString& name) { return Write(name, 18); }
};

} // namespace

TEST_F(WordSauseReportTest, TheResultOfTheSelectedRainAndTheListKeepTheRecordsPositions)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {1, 0, 1, 0};
    d.m_nSelect = 1;
    auto log = WriteSause(QStringLiteral("result.docx"));
    const CWordLogEntry* result = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＲｅｓｕｌｔ＿０");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->fields.at(CString(u"Ｔｉｍｅ")), CString(u"2.00"));
    EXPECT_EQ(result->fields.at(CString(u"ＵＴＭ")), CString(u"(m^3/h)"));
    EXPECT_EQ(result->fields.at(CString(u"ｓｔｒＳｉｋｉ")), CString(u"非定常流解析"));
    EXPECT_EQ(result->fields.at(CString(u"ＳｕｂｅｒｉＴｙｐｅ")), CString(u"指定すべり"));
    EXPECT_EQ(result->pictures.size(), 2u);
    std::vector<CString> rows;
    for (const CWordLogEntry& e : log)
        if (e.block == CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿ＤＡＴＡ＿６"))
            rows.push_back(e.fields.at(CString(u"ＲａｉｎＴｉｍｅ")));
    EXPECT_EQ(rows, (std::vector<CString> {CString(u"0.00"), CString(u"2.00")}));
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));

    // The last record has no result: no result section, the list alone.
    d.m_nSelect = 2;
    log = WriteSause(QStringLiteral("noresult.docx"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＲｅｓｕｌｔ＿０"), nullptr);
    EXPECT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿０"), nullptr);
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));

    // A steady analysis: no result section, its list is one picture.
    d.m_nType = 1;
    d.m_nSelect = 1;
    log = WriteSause(QStringLiteral("steady.docx"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＲｅｓｕｌｔ＿０"), nullptr);
    const auto blocks = Blocks(log);
    EXPECT_EQ(
        blocks, (std::vector<CString> {CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿１０"), CString(u"Ｅｎｄ")}));
}

TEST_F(WordSauseReportTest, CharacteristicTablesShowThirtyRowsAndExponentsOnlyWhereTheyAreNotZero)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {0, 0, 0, 1};
    // A named characteristic of the stratum: skipped, the drainage layer
    // with curves of its own still follows.
    arn::CSauseProp* drain = d.m_drains.AddNew();
    SauseReportSoil(*drain);
    drain->m_name = CString(u"排水");
    drain->m_sauName = CString();
    drain->m_bUse = 1;
    auto log = WriteSause(QStringLiteral("named.docx"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿０"), nullptr);
    ASSERT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１２＿０"), nullptr);

    // The stratum's own curves (mode 0): θ-ψ beside ψ, θ-Kr beside Kr.
    d.MakeSoil(0).m_sauName = CString();
    log = WriteSause(QStringLiteral("own.docx"));
    const CWordLogEntry* graph = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１＿０");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->pictures, (std::vector<CString> {CString("UNSATURATED_PENETRATION_CHARACTERISTICS_0")}));
    std::vector<const CWordLogEntry*> rows;
    for (const CWordLogEntry& e : log)
        if (e.block == CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿ＤＡＴＡ＿８"))
            rows.push_back(&e);
    // Thirty rows for the stratum and thirty for the drainage layer.
    ASSERT_EQ(rows.size(), 60u);
    struct Row
    {
        int row;
        const char16_t *thetaPsi, *psi, *thetaKr, *kr, *mul, *keta;
    };
    for (const Row& r : {Row {0, u"0.010", u"0.400", u"0.010", u"1.000", u"", u""},
             Row {3, u"10.000", u"0.150", u"10.000", u"1.000", u"×10", u"-3"},
             Row {4, u"100.000", u"0.080", u"100.000", u"1.000", u"×10", u"-5"},
             Row {5, u"", u"", u"", u"", u"", u""}}) {
        const auto& f = rows[size_t(r.row)]->fields;
        EXPECT_EQ(f.at(CString(u"Ｎｏ")), arn::GetIntStr(r.row + 1));
        EXPECT_EQ(f.at(CString(u"θ－ψ")), CString(r.thetaPsi)) << r.row;
        EXPECT_EQ(f.at(CString(u"ψ")), CString(r.psi)) << r.row;
        EXPECT_EQ(f.at(CString(u"θ－Ｋｒ")), CString(r.thetaKr)) << r.row;
        EXPECT_EQ(f.at(CString(u"Ｋｒ")), CString(r.kr)) << r.row;
        EXPECT_EQ(f.at(CString(u"ＫｒＭｕｌ")), CString(r.mul)) << r.row;
        EXPECT_EQ(f.at(CString(u"ＫｒＫｅｔａ")), CString(r.keta)) << r.row;
    }
}

TEST_F(WordNewmarkReportTest, TheFinalStateWritesNoInputsAndTheMovedArcsSlices)
{
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    for (int& item : nm.m_print.m_item)
        item = 0;
    for (int item : {5, 6, 7})
        nm.m_print.m_item[item] = 1;
    nm.m_print.m_item[11] = 1;
    nm.m_bReCut = 1;
    const int quake = nm.m_case.GetQuake();
    const auto log = Write(QStringLiteral("moved.docx"));
    const auto blocks = Blocks(log);
    // Neither input section; the slices of the moved circle with their figure.
    for (const CWordLogEntry& e : log) {
        EXPECT_FALSE(e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＩｎｐＺａｈｙｏ"))) << e.block.ToUtf8();
        EXPECT_FALSE(e.block.ToQString().startsWith(QStringLiteral("ＶＰ＿ＩｎｐＫａｊｕ"))) << e.block.ToUtf8();
    }
    EXPECT_NE(std::find(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０")), blocks.end());
    EXPECT_EQ(blocks.back(), CString(u"Ｅｎｄ"));
    // The seismic setting the section cleared is back.
    EXPECT_EQ(nm.m_case.GetQuake(), quake);
}
