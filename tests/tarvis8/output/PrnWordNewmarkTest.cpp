// The Newmark displacement report written as a Word document.
#include "KindReportSites.h"
#include "common/TestSupport.h"
#include "doc/ARNwinDoc.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/Taisakukou.h"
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
    std::vector<CWordLogEntry> Write(const QString& name)
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 17);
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
