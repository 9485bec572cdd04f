// The Newmark displacement report written as a Word document.
#include "KindReportSites.h"
#include "PrnWordSectionProbe.h"
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "doc/ARNwinDoc.h"
#include "app/ARNwinApp.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/word/WordServer.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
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

    static std::vector<const CWordLogEntry*> FindAll(const std::vector<CWordLogEntry>& log, const char16_t* block)
    {
        std::vector<const CWordLogEntry*> out;
        for (const CWordLogEntry& e : log)
            if (e.block == CString(block))
                out.push_back(&e);
        return out;
    }
    // A value right-aligned in a field of the width with the decimals of its
    // unit code, as the ground-constant tables show it.
    static QString Field(double v, int width, int code)
    {
        return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)).rightJustified(width);
    }
    // The saved document laid out by LibreOffice: its text and page count;
    // kept in VELKO_SHOT_DIR under the shot's name when that is set.
    bool Rendered(const QString& name, const QString& shot, QString& text, int& pages)
    {
        const QString docx = m_dir.filePath(name);
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/") + shot);
        QString error;
        const bool done = WordDocumentAsPdf(docx, m_dir.path(), false, text, pages, error);
        EXPECT_TRUE(done) << error.toStdString();
        return done;
    }
    // Only the given items of the record's print set.
    static void PrintOnly(arn::CNewmarkCommon& nm, std::initializer_list<int> items)
    {
        for (int& item : nm.m_print.m_item)
            item = 0;
        for (int item : items)
            nm.m_print.m_item[size_t(item)] = 1;
    }
    // A second stratum below y 4 (c 20, φ 30) under the slope's one.
    void SecondStratum()
    {
        arn::CShape* line = Cl().CreateShape(arn::kStratumLine, CString(u"境界"));
        line->Add(0.0, 4.0);
        line->Add(60.0, 4.0);
        arn::CStratumProp* p = Cl().AddNewStratumProp();
        p->m_name = CString(u"粘性土");
        p->m_gammaT = 17;
        p->m_gammaSat = 19;
        p->m_c = 20;
        p->m_phi = 30;
        const int terrain = Cl().GetShapeSize(arn::kTerrain) - 1;
        ASSERT_EQ(Cl().CreateTisoPoly(terrain), 2);
        Cl().SetStratumPropOfTopograph(*static_cast<arn::CSpTopograph*>(Cl().GetShape(arn::kTerrain, terrain)));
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
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(shots) + QStringLiteral("/word-newmark.docx"));
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, m_dir.path(), &output, &error)) << error.toStdString();
    const QString pdf = m_dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << output.toStdString();
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/word-newmark.pdf"));
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &output, &error));
    const QString text = QString::fromUtf8(output).remove(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Fellenius法(R/a補正)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(result->fields.at(CString(u"δ")).ToQString()).remove(u' ')));
}

TEST_F(WordNewmarkReportTest, ADesignatedArcOfOneStrengthShowsItOnceAndSeveralStrataRowByRow)
{
    ASSERT_TRUE(arn::CUnitFilter::IsEnableSIUnit());
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    PrintOnly(nm, {2});
    auto log = Write(QStringLiteral("oneStrength.docx"));
    // One stratum of γt 18.0: the block of the threshold itself.
    const CWordLogEntry* gamma = Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿１");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->fields.at(CString(u"γ＿３")), CString(u"18.0"));
    EXPECT_EQ(gamma->fields.at(CString(u"γ")).ToQString(), Field(18.0, 7, 16));
    // Every slice stands on the slope's soil: its c 10 and φ 25 once, the
    // stratum values' data block, no residual strength.
    const CWordLogEntry* shared = Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＤＡＴＡ＿１１");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->fields.at(CString(u"Ｃ＿Ｐｅａｋ")).ToQString(), Field(10.0, 7, 3));
    EXPECT_EQ(shared->fields.at(CString(u"φ＿Ｐｅａｋ")).ToQString(), Field(25.0, 8, 10));
    EXPECT_TRUE(shared->fields.at(CString(u"Ｃ＿Ｒｅｓ")).IsEmpty());
    EXPECT_NE(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＨＥＡＤ＿１０"), nullptr);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＨＥＡＤ＿６"), nullptr);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＤＡＴＡ＿７"), nullptr);
    // The formula follows on a page of its own.
    const auto blocks = Blocks(log);
    const auto data
        = std::find(blocks.begin(), blocks.end(), CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＤＡＴＡ＿１１"));
    ASSERT_NE(data + 1, blocks.end());
    EXPECT_EQ(*(data + 1), CString(u"ＳｅｔＲｅｔｕｒｎ"));
    EXPECT_EQ(blocks.back(), CString(u"Ｅｎｄ"));

    // Heavier than the threshold by a hundredth: the block of the heavier.
    Cl().GetStratumProp(0)->m_gammaT = 18.01;
    log = Write(QStringLiteral("heavier.docx"));
    gamma = Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿２");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->fields.at(CString(u"γ")).ToQString(), Field(18.01, 7, 16));
    Cl().GetStratumProp(0)->m_gammaT = 18.0;

    // Two strata of their own strengths: a row for each under the header.
    SecondStratum();
    arn::CNewmarkCommon& two = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    PrintOnly(two, {2});
    log = Write(QStringLiteral("twoStrata.docx"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＨＥＡＤ＿１０"), nullptr);
    EXPECT_NE(Find(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＨＥＡＤ＿６"), nullptr);
    QStringList cohesion;
    for (const CWordLogEntry* e : FindAll(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿ＤＡＴＡ＿７"))
        cohesion << e->fields.at(CString(u"Ｃ＿Ｐｅａｋ")).ToQString() + QStringLiteral("/")
                + e->fields.at(CString(u"φ＿Ｐｅａｋ")).ToQString();
    EXPECT_EQ(cohesion,
        (QStringList {Field(10.0, 7, 3) + QStringLiteral("/") + Field(25.0, 8, 10),
            Field(20.0, 7, 3) + QStringLiteral("/") + Field(30.0, 8, 10)}));
    EXPECT_EQ(Blocks(log).back(), CString(u"Ｅｎｄ"));
}

TEST_F(WordNewmarkReportTest, TheCirclesOfARepeatedSearchFollowTheirTitleAndSearchConditions)
{
    arn::CNewmark& nm = RepeatedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    ASSERT_EQ(nm.GetPoints().size(), 4u);
    // The document's active arc set, whose conditions head the list.
    arn::CArcCase* arcCase = m_doc->GetArcCase();
    ASSERT_NE(arcCase, nullptr);
    ActiveNewmarkArcSet(*m_app->GetRepeatList(), *arcCase, Cl(), *m_case);
    PrintOnly(nm, {0, 1, 2, 3, 4});
    const auto log = Write(QStringLiteral("repeated.docx"));
    const auto blocks = Blocks(log);
    ASSERT_FALSE(blocks.empty());
    // The title line, the conditions of a radius range, then the list head
    // and one row a circle.
    const auto at
        = [&](const char16_t* name) { return std::find(blocks.begin(), blocks.end(), CString(name)) - blocks.begin(); };
    const CWordLogEntry* memo = Find(log, u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１");
    ASSERT_NE(memo, nullptr);
    bool titled = false;
    for (const auto& [field, value] : memo->fields)
        titled = titled || value == CString(u"繰り返し円弧計算結果一覧");
    EXPECT_TRUE(titled);
    const CWordLogEntry* arc = Find(log, u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿０");
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->fields.at(CString(u"Ｎａｍｅ")), CString(u"中心範囲1"));
    EXPECT_EQ(arc->fields.at(CString(u"Ｔｙｐｅ")), CString(u"半径の変化範囲"));
    EXPECT_LT(at(u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"), at(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿０"));
    EXPECT_LT(at(u"ＶＰ＿ＥｎｋｏＪｏｕｋｅｎ＿０"), at(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿８"));
    EXPECT_EQ(FindAll(log, u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿ＤＡＴＡ＿１０").size(), 4u);
    EXPECT_EQ(blocks.back(), CString(u"Ｅｎｄ"));
    // The whole report lies on the pages its breaks start.
    QString text;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("repeated.docx"), QStringLiteral("word-newmark-repeated.docx"), text, pages));
    EXPECT_EQ(pages, int(std::count(blocks.begin(), blocks.end(), CString(u"ＳｅｔＲｅｔｕｒｎ"))) + 1);
    EXPECT_TRUE(QString(text).remove(u' ').contains(QStringLiteral("円弧中心：中心範囲1"))) << text.toStdString();
}

// The picture of a repeated run shows the circle chosen among the searched
// ones, which no site slip face stands for; without a chosen circle it is
// the section alone.
TEST_F(WordNewmarkReportTest, TheRepeatedRunsPictureDrawsTheChosenCircle)
{
    arn::CNewmark& nm = RepeatedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    int index = -1;
    ASSERT_NE(nm.GetCurrentSelectRes(index), nullptr);
    CPrnManager manager;
    manager.SetDocView(m_doc, &m_view, 17);
    manager.SetCase(&nm.m_case);
    const auto red = [&](const char* id) {
        std::unique_ptr<QImage> picture;
        manager.DrawPicture(picture, CString(id), CRect(0, 0, 1100, 790));
        int n = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                n += (picture->pixel(x, y) & 0xffffff) == 0xff0000u;
        return n;
    };
    // The plain section beside it: a circle of radius 21 m or more at some
    // 15 pixels a metre, three wide, adds well over a thousand.
    EXPECT_GT(red("NEWMARK_ARC"), red("DANMEN") + 1000);
    // The figure leaves the case as it found it.
    EXPECT_EQ(nm.m_case.GetRepSlideFace(), nullptr);
}

// The result names the method the circles were computed by, whichever it
// is.
TEST_F(WordNewmarkReportTest, TheRepeatedRunNamesTheMethodOfItsCircles)
{
    arn::CNewmark& nm = RepeatedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    PrintOnly(nm, {1});
    const struct
    {
        int method;
        const char16_t* name;
    } cases[] = {{arn::CCase::kFellenius, u"Fellenius法"}, {arn::CCase::kModifiedFellenius, u"修正Fellenius法"},
        {4, u"簡易Bishop法"}, {arn::CCase::kModifiedFelleniusRoad, u"修正Fellenius法(道路土工)"}};
    for (const auto& c : cases) {
        m_doc->GetArcCase()->GetKey().m_nCalcType = c.method;
        QStringList names;
        for (const CWordLogEntry& e : Write(QStringLiteral("method.docx")))
            if (const auto it = e.fields.find(CString(u"ｓｔｒＳｉｋｉ")); it != e.fields.end())
                names << it->second.ToQString();
        EXPECT_EQ(names, QStringList {QString::fromUtf16(c.name)}) << c.method;
    }
}

TEST_F(WordNewmarkReportTest, TheRunWrittenIsTheOneOfTheKindWhenBothAreKept)
{
    arn::CTaisakukou& works = *m_doc->GetTaisakukou();
    PrintOnly(ComputedNewmark(works, Cl(), *m_case), {1});
    PrintOnly(RepeatedNewmark(works, Cl(), *m_case), {1});
    ActiveNewmarkArcSet(*m_app->GetRepeatList(), *m_doc->GetArcCase(), Cl(), *m_case);
    for (const auto& [mode, wave] : {std::pair {18, u"矩形波"}, std::pair {15, u"一定波"}}) {
        works.SetMode(mode);
        QStringList waves;
        for (const CWordLogEntry& e : Write(QStringLiteral("both.docx")))
            if (const auto it = e.fields.find(CString(u"ｓｔｒＣｕｒＤａｔａＮａｍｅ")); it != e.fields.end())
                waves << it->second.ToQString();
        waves.removeDuplicates();
        EXPECT_EQ(waves, QStringList {QString::fromUtf16(wave)}) << mode;
    }
}

TEST_F(WordNewmarkReportTest, ALongHistoryFillsItsPagesAsTheirLinesAreCounted)
{
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    ASSERT_EQ(nm.GetCurrentResult()->GetSize(), 75);
    PrintOnly(nm, {0, 1, 2, 4});
    const auto log = Write(QStringLiteral("long.docx"));
    // The history starts a page: 13 lines of summary, spacing and header,
    // rows up to line 38 (25), the spacing and the two-line footer to 41;
    // then pages of 35 rows under the history's title and the header, and
    // the last 15.
    std::vector<int> rows;
    bool history = false;
    CString before;
    for (const CWordLogEntry& e : log) {
        if (e.block == CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿７"))
            history = true;
        if (!history)
            continue;
        if (e.block == CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿ＨＥＡＤ＿８"))
            rows.push_back(0);
        if (e.block == CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿ＤＡＴＡ＿９"))
            ++rows.back();
        // Each page of the table closes with its footer.
        if (e.block == CString(u"ＳｅｔＲｅｔｕｒｎ")) {
            EXPECT_EQ(before, CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿１１"));
        }
        before = e.block;
    }
    EXPECT_EQ(rows, (std::vector<int> {25, 35, 15}));
    // LibreOffice lays the document out on the pages the breaks start.
    const auto breaks = std::count_if(
        log.begin(), log.end(), [](const CWordLogEntry& e) { return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ"); });
    QString text;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("long.docx"), QStringLiteral("word-newmark-long.docx"), text, pages));
    EXPECT_EQ(pages, int(breaks) + 1);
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

namespace {

// A name of the given length in CP932 bytes: full-width letters, then one
// half-width one when the length is odd.
CString WordSauseName(int bytes)
{
    QString s(bytes / 2, QChar(u'あ'));
    if (bytes % 2)
        s += u'a';
    return CString(s);
}

std::vector<CString> WordSauseBlocksFrom(const std::vector<CWordLogEntry>& log, const char16_t* first)
{
    std::vector<CString> out;
    bool on = false;
    for (const CWordLogEntry& e : log) {
        on = on || e.block == CString(first);
        if (on)
            out.push_back(e.block);
    }
    return out;
}

} // namespace

// A steady analysis: no rainfall, drainage layers or stability conditions,
// its mesh figure; a face row takes a line per 34 bytes of its area name,
// so the page breaks before the row that no longer fits 41 lines.
TEST_F(WordSauseReportTest, TheFaceRowsOfASteadyAnalysisTakeTheLinesOfTheirAreaNames)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {0, 1, 0, 0};
    d.m_nType = 1;
    d.m_nFaceSetting = 1;
    // 28 lines are used when the faces begin (the initial water level opened
    // a page: heading, figure 21, spacing, header 2, three points); their list
    // needs more than the rest of that page, so they open one: heading and
    // rule 4, heading, title 3 and header 2 make 10, and a row of L lines
    // still fits while 10 + L * (rows before it) + L <= 41.
    struct Case
    {
        int bytes, rows, fit;
    };
    for (const Case& c :
        {Case {34, 32, 31}, Case {35, 16, 15}, Case {68, 16, 15}, Case {69, 11, 10}, Case {103, 8, 7}}) {
        d.m_impermeable.assign(size_t(c.rows), arn::CSauseBoundItem());
        for (arn::CSauseBoundItem& f : d.m_impermeable) {
            f.m_area = WordSauseName(c.bytes);
            f.m_xs = 1.5;
            f.m_ye = -2.25;
        }
        d.m_noOutflow.assign(1, arn::CSauseBoundItem());
        d.m_noOutflow[0].m_area = CString(u"法尻");
        const auto log = WriteSause(QStringLiteral("faces.docx"));
        const auto blocks = WordSauseBlocksFrom(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＨＥＡＤ＿２");
        ASSERT_GT(blocks.size(), size_t(c.fit + 3)) << c.bytes;
        int fitted = 0;
        while (blocks[size_t(fitted + 1)] == CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＤＡＴＡ＿３"))
            ++fitted;
        EXPECT_EQ(fitted, c.fit) << c.bytes;
        EXPECT_EQ(blocks[size_t(c.fit + 1)], CString(u"ＳｅｔＲｅｔｕｒｎ")) << c.bytes;
        EXPECT_EQ(blocks[size_t(c.fit + 2)], CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＨＥＡＤ＿２"))
            << c.bytes;
        const CWordLogEntry* row = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＤＡＴＡ＿３");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->fields.at(CString(u"Ｎｏ")), CString(u"1"));
        EXPECT_EQ(row->fields.at(CString(u"ＸＹＡｒｅａ")), WordSauseName(c.bytes));
        EXPECT_EQ(row->fields.at(CString(u"Ｘｓ")), CString(u"1.500"));
        EXPECT_EQ(row->fields.at(CString(u"Ｙｅ")), CString(u"-2.250"));
    }
    // The 8 rows of 103 bytes: the last on the new page, then the other
    // list, the base mesh and the steady mesh figure on a page of its own.
    const auto log = WriteSause(QStringLiteral("faces.docx"));
    const auto tail = WordSauseBlocksFrom(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＨＥＡＤ＿２");
    const std::vector<CString> expected {CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＨＥＡＤ＿２"),
        CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＤＡＴＡ＿３"), CString(u"ＶＰ＿Ｇｙｏｋａｎ＿２"),
        CString(u"ＶＰ＿Ｍｉｄａｓｉ＿２"), CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿６"),
        CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＨＥＡＤ＿７"),
        CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ２＿ＤＡＴＡ＿８"), CString(u"ＶＰ＿Ｇｙｏｋａｎ＿２"),
        CString(u"ＶＰ＿Ｍｉｄａｓｉ＿１"), CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿０"),
        CString(u"ＶＰ＿Ｍｉｄａｓｉ＿２"), CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿１"),
        CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿ＨＥＡＤ＿２"),
        CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿ＤＡＴＡ＿３"), CString(u"ＶＰ＿Ｇｙｏｋａｎ＿２"),
        CString(u"ＳｅｔＲｅｔｕｒｎ"), CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿１４"), CString(u"Ｅｎｄ")};
    ASSERT_GE(tail.size(), expected.size());
    EXPECT_EQ(std::vector<CString>(tail.end() - std::ptrdiff_t(expected.size()), tail.end()), expected);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ１＿１")->fields.size(), 0u);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿１４")->pictures,
        (std::vector<CString> {CString("MESH_STEADY_ANALYSIS")}));
    // Rows of four lines fill the pages as counted.
    QString text;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("faces.docx"), QStringLiteral("word-sause-faces.docx"), text, pages));
    EXPECT_EQ(pages, 1 + std::count_if(log.begin(), log.end(), [](const CWordLogEntry& e) {
        return e.block == CString(u"ＳｅｔＲｅｔｕｒｎ");
    }));
    for (const char16_t* absent :
        {u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ１＿７", u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿Ｈａｉｓｕｉ＿０",
            u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿０"})
        EXPECT_EQ(Find(log, absent), nullptr);
}

// An unsteady analysis: exponent forms, the fixed water-level end, the
// drainage layers in use numbered by their place, and the stability
// conditions by formula, unit weights and strengths.
TEST_F(WordSauseReportTest, TheConditionsOfAnUnsteadyAnalysisShowTheStabilityCalculation)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {0, 1, 0, 0};
    d.m_bQuake = 1;
    d.m_bFixRight = 0;
    d.GetCase()->m_nCalcType = arn::CCase::kFellenius;
    arn::CSauseProp& soil = d.MakeSoil(0);
    soil.m_kx = 5.0; // exponent 0: the mantissa alone
    soil.m_ky = 9.99996e-5; // rounds up to the next power of ten
    arn::CSauseProp* unused = d.m_drains.AddNew();
    unused->m_name = CString(u"使わない層");
    arn::CSauseProp* drain = d.m_drains.AddNew();
    SauseReportSoil(*drain);
    drain->m_name = CString(u"排水");
    drain->m_bUse = 1;
    drain->m_wd = 0.5;
    drain->m_xs = 2;
    m_doc->GetArcCase()->SetStrengthType(2);
    auto log = WriteSause(QStringLiteral("unsteady.docx"));

    const CWordLogEntry* perm = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ１＿ＤＡＴＡ＿４");
    ASSERT_NE(perm, nullptr);
    struct Exp
    {
        const char16_t *stem, *value, *mul, *keta;
    };
    for (const Exp& e : {Exp {u"ｋｘ", u"5.000", u"", u""}, Exp {u"ｋｙ", u"1.000", u"×10", u"-4"},
             Exp {u"Ｓｓ", u"1.000", u"×10", u"-4"}}) {
        EXPECT_EQ(perm->fields.at(CString(e.stem)), CString(e.value)) << CString(e.stem).ToUtf8();
        EXPECT_EQ(perm->fields.at(CString(e.stem) + CString(u"Ｍｕｌ")), CString(e.mul));
        EXPECT_EQ(perm->fields.at(CString(e.stem) + CString(u"Ｋｅｔａ")), CString(e.keta));
    }
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ１＿７")->pictures,
        (std::vector<CString> {CString("RAIN_WAVE")}));
    std::vector<CString> marks;
    for (const CWordLogEntry& e : log)
        if (e.block == CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ１＿ＤＡＴＡ＿１２"))
            marks.push_back(e.fields.at(CString(u"ｓｔｒＢｉｋｏｕ")));
    EXPECT_EQ(marks, (std::vector<CString> {CString(u"水位固定"), CString(), CString()}));

    // Only the layer in use, as the second of the list; kx 1e-5 of its own.
    const CWordLogEntry* dperm = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿２");
    ASSERT_NE(dperm, nullptr);
    EXPECT_EQ(dperm->fields.at(CString(u"Ｎｏ")), CString(u"2"));
    EXPECT_EQ(dperm->fields.at(CString(u"Ｎａｍｅ")), CString(u"排水"));
    EXPECT_EQ(dperm->fields.at(CString(u"ｋｘＫｅｔａ")), CString(u"-5"));
    const CWordLogEntry* geometry = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿７");
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->fields.at(CString(u"ｗｄ")), CString(u"0.500"));
    EXPECT_EQ(geometry->fields.at(CString(u"Ｘｓ")), CString(u"2.000"));
    EXPECT_EQ(geometry->fields.at(CString(u"ＭｅｓｈＹ")), CString(u"0.5"));
    const auto count = [&](const char16_t* block) {
        return std::count_if(log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(block); });
    };
    EXPECT_EQ(count(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿７"), 1);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ３＿１３")->pictures,
        (std::vector<CString> {CString("MESH_TRANSIENT_ANALYSIS")}));

    // Fellenius, seismic: planned factors 1.2 and 1.0, kh 0.15.
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿０")->fields.at(CString(u"ｓｔｒＣａｌｃ")),
        CString(u"指定すべりによりすべり面の安定計算を実施する。"));
    const CWordLogEntry* siki = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿Ｓｉｋｉ＿１");
    ASSERT_NE(siki, nullptr);
    EXPECT_EQ(siki->fields.at(CString(u"ｐＦｓＮ")), CString(u"1.200"));
    EXPECT_EQ(siki->fields.at(CString(u"ｐＦｓＱ")), CString(u"1.000"));
    EXPECT_EQ(siki->fields.at(CString(u"Ｋｈ")), CString(u"0.150"));
    // γt 18 and γw; the strata's strengths: C 10, φ 25, tan 25° = 0.4663.
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿ＤＡＴＡ＿５")->fields.at(CString(u"γｔ")),
        CString(u"18.00"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿７")->fields.at(CString(u"γｗ")),
        CPrnManager::FormatNum(arn::CCase::GetGanmaW(), 16, true, CString()));
    const CWordLogEntry* strength = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿ＤＡＴＡ＿１０");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->fields.at(CString(u"Ｃ")), CString(u"10.00"));
    EXPECT_EQ(strength->fields.at(CString(u"φ")), CString(u"25.00"));
    EXPECT_EQ(strength->fields.at(CString(u"ｔａｎφ")), CString(u"0.466"));
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));

    // Every block is as tall as the lines counted for it: LibreOffice lays
    // out the pages the call log starts, no more.
    QString text;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("unsteady.docx"), QStringLiteral("word-sause-jouken.docx"), text, pages));
    EXPECT_EQ(pages, 1 + count(u"ＳｅｔＲｅｔｕｒｎ"));
    text.remove(u' ');
    for (const char* shown : {"非定常流解析による地下水位の推定と安定度照査", "透水係数･非貯留係数", "水位固定",
             "排水層の設定", "指定すべりによりすべり面の安定計算を実施する。", "0.466"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;

    // A designated set with neither value: the header without a row; the
    // normal state only: the normal formula block.
    m_doc->GetArcCase()->SetStrengthType(4);
    d.m_bQuake = 0;
    log = WriteSause(QStringLiteral("designated.docx"));
    EXPECT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿ＨＥＡＤ＿９"), nullptr);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿ＤＡＴＡ＿１０"), nullptr);
    EXPECT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿Ｓｉｋｉ＿０"), nullptr);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿Ｓｉｋｉ＿１"), nullptr);
}

// The stability conditions of a seismic seepage case head the planned
// factors alike on paper and in Word: PFs for both states, kh beside them.
TEST_F(WordSauseReportTest, ThePlannedFactorsAreHeadedPFsOnPaperAsInWord)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {0, 1, 0, 0};
    d.m_bQuake = 1;
    d.GetCase()->m_nCalcType = arn::CCase::kFellenius;
    WriteSause(QStringLiteral("planned.docx"));
    QString word;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("planned.docx"), QStringLiteral("word-sause-planned.docx"), word, pages));

    CInsAll3 layout;
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    {
        CPrnManager manager;
        manager.SetDocView(m_doc, &m_view, 18);
        manager.SetInsAll(&layout, &info);
        manager.SetCase(m_case);
        manager.Print();
        layout.SetEnd();
        EXPECT_TRUE(layout.GetLayoutErrors().empty());
    }
    const testsupport::PrintedReport printed
        = testsupport::WriteReport(layout, m_dir.filePath(QStringLiteral("planned.pdf")), {});
    layout.EndPrinting();
    m_view.m_pReportLayout = nullptr;
    testsupport::KeepReport(printed.pdf);
    const QString paper = testsupport::PdfLayoutText(printed.pdf);

    // The case's planned factors 1.2 and 1.0 and its kh 0.15.
    const auto packed = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
        return text.replace(u'＝', u'=');
    };
    for (const QString* text : {&paper, static_cast<const QString*>(&word)}) {
        const QString t = packed(*text);
        EXPECT_TRUE(t.contains(QStringLiteral("常時PFs=1.200"))) << text->toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("地震時PFs=1.000"))) << text->toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("kh=0.150"))) << text->toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("Fsp"))) << text->toStdString();
    }
}

// Without seepage results every section still writes what it has: the
// conditions in full, no result, the list's figure, and the document ends.
TEST_F(WordSauseReportTest, ACaseWithoutResultsStillWritesItsConditions)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {1, 1, 1, 1};
    d.ClearResult();
    ASSERT_EQ(d.m_results.GetSize(), 0);
    const auto log = WriteSause(QStringLiteral("noresults.docx"));
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＲｅｓｕｌｔ＿０"), nullptr);
    EXPECT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ４＿ＤＡＴＡ＿５"), nullptr);
    EXPECT_NE(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿０"), nullptr);
    EXPECT_EQ(Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＩｔｉｒａｎ＿ＤＡＴＡ＿６"), nullptr);
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("noresults.docx"))));
}

// The characteristics of any number of strata and drainage layers: the
// third stratum's graph is picture 2 in block 2, the 36th layer's 35.
TEST_F(WordSauseReportTest, EveryStratumAndDrainageLayerHasItsCharacteristicGraph)
{
    arn::CSauseDriver& d = Driver();
    d.m_print = {0, 0, 0, 1};
    for (double y : {-3.0, -6.0}) {
        arn::CShape* line = Cl().CreateShape(arn::kStratumLine, CString(u"地層線"));
        line->Add(0.0, y);
        line->Add(60.0, y);
        Cl().AddNewStratumProp()->m_name = CString(u"粘性土");
    }
    const int terrain = Cl().GetShapeSize(arn::kTerrain) - 1;
    ASSERT_EQ(Cl().CreateTisoPoly(terrain), 3);
    Cl().SetStratumPropOfTopograph(
        *static_cast<arn::CSpTopograph*>(Cl().GetShapeArrayPtr(arn::kTerrain)->GetAt(terrain)));
    for (int i = 0; i < 3; ++i) {
        SauseReportSoil(d.MakeSoil(i));
        d.MakeSoil(i).m_sauName = CString();
    }
    for (int i = 0; i < 36; ++i) {
        arn::CSauseProp* drain = d.m_drains.AddNew();
        SauseReportSoil(*drain);
        drain->m_sauName = CString();
        drain->m_bUse = 1;
    }
    const auto log = WriteSause(QStringLiteral("graphs.docx"));
    const CWordLogEntry* third = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１＿２");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->pictures, (std::vector<CString> {CString("UNSATURATED_PENETRATION_CHARACTERISTICS_2")}));
    const CWordLogEntry* last = Find(log, u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１２＿３５");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pictures, (std::vector<CString> {CString("DRAINAGE_GRAPH_35")}));
    EXPECT_EQ(log.back().block, CString(u"Ｅｎｄ"));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("graphs.docx"))));
    if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(m_dir.filePath(QStringLiteral("graphs.docx")),
            QString::fromLocal8Bit(shots) + QStringLiteral("/word-sause-graphs.docx"));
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

TEST_F(WordNewmarkReportTest, TheSlicesOfADesignatedCircleAreSummedDetailedAndListed)
{
    // The slope's slip face is a circle given by its centre and radius
    // alone, no points.
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    PrintOnly(nm, {7, 8, 9});
    const auto blocks = Blocks(Write(QStringLiteral("circle.docx")));
    for (const char16_t* block : {u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０", u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ",
             u"ＶＰ＿ＳｌｉｃｅＺａｈｙｏ＿０"})
        EXPECT_NE(std::find(blocks.begin(), blocks.end(), CString(block)), blocks.end()) << CString(block).ToUtf8();
    EXPECT_EQ(blocks.back(), CString(u"Ｅｎｄ"));
}

// The moved circle's slice summary after the displacement result: its
// landscape pages, each started by a break, the figure and then the
// explanation's portrait section; no blank page, no table on a portrait
// page.
TEST_F(WordNewmarkReportTest, TheMovedArcsSliceSummaryLiesOnTheLandscapePagesItCounts)
{
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    PrintOnly(nm, {1, 7, 11});
    nm.m_bReCut = 1;
    const auto log = Write(QStringLiteral("moved.docx"));
    const auto count = [&](const char16_t* block) {
        return std::count_if(log.begin(), log.end(), [&](const CWordLogEntry& e) { return e.block == CString(block); });
    };
    ASSERT_GT(count(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿ＦＯＯＴ＿２"), 0);
    QString text;
    int pages = 0;
    ASSERT_TRUE(Rendered(QStringLiteral("moved.docx"), QStringLiteral("moved.docx"), text, pages));
    EXPECT_EQ(pages, count(u"ＳｅｔＲｅｔｕｒｎ") + 3);
    const QStringList texts = text.split(u'\f');
    for (qsizetype n = 0; n + 1 < texts.size(); ++n)
        EXPECT_FALSE(texts[n].trimmed().isEmpty()) << "page " << n + 1;
}
