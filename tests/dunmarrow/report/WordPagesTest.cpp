// The Word reports of a job with a long boring log against the same reports
// on paper: as many pages, the figures where the paper has them.
#include "ReportFixture.h"
#include "common/FreshSettingsTest.h"
#include "common/LiquefactionSample.h"
#include "common/ReportPages.h"
#include "countermeasure/PrmMeasure.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "liquefaction/PrmLiquid.h"
#include "model/ManageCore.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace reportfixture;

namespace {

class WordPages : public testsupport::FreshSettingsTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FreshSettingsTest::SetUp());
        m.DefaultData();
        m.m_Core.Init();
    }

    // A point of the standard judged at both levels of its pair: sand to
    // `bottom` m in layers of 5 m, a boring row every `step` m from `step`.
    CPrmAnapack& LongPoint(int type, double bottom, double step)
    {
        CPrmQuake& q = m.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = type;
        q.ChangedDefault();
        q.M = 7.5;
        for (int& b : q.bQuake)
            b = 0;
        q.bQuake[type == 0 ? 2 : 0] = q.bQuake[type == 0 ? 3 : 1] = 1;
        m.m_Core.ChangeReference();
        CPrmAnapack& p = AddJudgedPoint(m.m_Core, m.m_Data, CString(u"長尺"), 1.0, {});
        p.SoilInspect().RemoveAll();
        for (double depth = 5; depth <= bottom + 1e-9; depth += 5) {
            tagSOIL* s = p.SoilInspect().AddNew();
            s->depth = depth;
            s->gmt = 18;
            s->gmsat = 19;
            s->gmt2d = 9;
            s->soilType = 1;
        }
        p.SoilInspect().CalcH();
        for (int i = 1; step * i <= bottom + 1e-9; ++i) {
            tagBORING* b = p.BoringInspect().AddNew();
            b->depth = step * i;
            b->NInspect = b->N = 4.0 + i % 7;
        }
        p.UpdatePlan(true);
        m.CalcLiquidAll(true, false);
        return p;
    }

    // Pages of a PDF.
    static int Pages(const QString& pdf)
    {
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &out, &why)) << why.toStdString();
        return QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(QString::fromUtf8(out)).captured(1).toInt();
    }

    // The report the print switches choose, on paper and in Word (both
    // font sets): their PDFs.
    std::pair<testsupport::PrintedReport, QString> Both(const QString& name)
    {
        const testsupport::PrintedReport paper = testsupport::PrintChosenReport(m, Path(name + QStringLiteral(".pdf")));
        const QString word = testsupport::WriteChosenWordReport(
            m, Path(name + QStringLiteral(".docx")), Path(QStringLiteral("word")), m_boxes);
        return {paper, word};
    }

    // Pages of a PDF from the first that shows `title` to the one before the
    // first later page that shows `next`.
    static int SectionPages(const QString& pdf, const QString& title, const QString& next)
    {
        const QStringList pages = PageTexts(pdf);
        int first = -1;
        for (int i = 0; i < pages.size(); ++i) {
            if (first < 0 && pages[i].contains(title))
                first = i;
            else if (first >= 0 && pages[i].contains(next))
                return i - first;
        }
        return first < 0 ? 0 : int(pages.size()) - first;
    }

    // The text of each page of a PDF, without spaces.
    static QStringList PageTexts(const QString& pdf)
    {
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
            << why.toStdString();
        return QString::fromUtf8(out).remove(QRegularExpression(QStringLiteral("[ \\t]"))).split(u'\f');
    }

    CManageCore m;
};

} // namespace

// The judgement report of a 40 m log under the road standard of 2002: the
// tables of the layers judged, the overburden, L, FL and PL, the FL list,
// the average FL and the reduction factors by depth go on over pages, and
// every page of them is headed with the section's title, on paper and in
// Word.
TEST_F(WordPages, AContinuedTableCarriesItsTitleOnEveryPage)
{
    LongPoint(0, 40.0, 0.4);
    ASSERT_TRUE(m.m_Core.m_CoreCommon.m_PrmQuake.IsDECalc());
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const auto [paper, word] = Both(QStringLiteral("continued"));
    struct Section
    {
        const char16_t* title;
        const char16_t* next; // the title of the section after it; none: the last
    };
    const Section sections[] = {
        {u"液状化の判定を行う必要がある土層の判定", u"上載圧の計算"},
        {u"上載圧の計算", u"地震時せん断応力比"},
        {u"地震時せん断応力比", u"動的せん断強度比"},
        {u"液状化に対する抵抗率", u"液状化指数PL"},
        {u"液状化指数PL", u"液状化判定結果一覧"},
        {u"液状化判定結果一覧", u"平均FLの算定"},
        {u"平均FLの算定", u"土質定数の低減係数"},
        {u"深度ごとの低減係数", nullptr},
    };
    for (const QString& pdf : {paper.pdf, word}) {
        const QStringList pages = PageTexts(pdf);
        for (const Section& s : sections) {
            const QString title = QString::fromUtf16(s.title);
            int first = -1;
            int end = int(pages.size());
            for (int i = 0; i < int(pages.size()); ++i) {
                if (first < 0 && pages[i].contains(title))
                    first = i;
                else if (first >= 0 && s.next && pages[i].contains(QString::fromUtf16(s.next))) {
                    end = i;
                    break;
                }
            }
            // The last page of the PDF may be an empty one after the table.
            while (end > first + 1 && pages[end - 1].trimmed().isEmpty())
                --end;
            ASSERT_GE(first, 0) << title.toStdString() << " in " << pdf.toStdString();
            ASSERT_GE(end - first, 2) << title.toStdString() << " must go on over pages in " << pdf.toStdString();
            for (int i = first; i < end; ++i)
                EXPECT_TRUE(pages[i].contains(title))
                    << title.toStdString() << ": page " << i + 1 << " of " << pdf.toStdString();
        }
    }
}

// The FL list of a log whose second level's results end at its 44th row:
// the rows past it have nothing to list, and the Word list ends its page
// there as the paper does, with no page for each of them.
TEST_F(WordPages, TheFLListOfResultsEndingAtRow44HasThePapersPages)
{
    CPrmAnapack& p = LongPoint(1, 20.0, 0.2);
    ASSERT_GE(p.BoringPlan().GetSize(), 100);
    CPrmLiquid& second = *p.pLiquid(1);
    while (second.GetSize() > 44)
        second.RemoveAt(second.GetSize() - 1);
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = 1;
    const auto [paper, word] = Both(QStringLiteral("fl-list"));
    const QString title = QStringLiteral(u"液状化判定結果一覧"), next = QStringLiteral(u"平均FLの算定");
    EXPECT_EQ(SectionPages(paper.pdf, title, next), 1);
    EXPECT_EQ(SectionPages(word, title, next), 1);
}

// The gravel-drain report of a drain on a long log, its charts laid out by
// the result dialog in its own window: in Word as many pages as on paper,
// both charts on one page beside each other.
TEST_F(WordPages, TheGravelDrainReportHasThePapersPages)
{
    CPrmAnapack& p = LongPoint(1, 20.0, 0.2);
    CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    ASSERT_NE(active, nullptr);
    CPrmMeasure& drain = *active->m_measures.AddNew();
    drain.type = 2;
    drain.name = CString(u"GD-1");
    FillDrainInputs(drain.gd, p.AnaID());
    drain.gd.mv = 0.0002;
    drain.gd.td = 10;
    drain.gd.Neq = 10;
    ASSERT_TRUE(
        drain.CalcMeasure(0, &m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, &m.m_Core.m_CoreCommon, &m.m_Data, nullptr));
    LayChartsAsTheResultDialog(drain.gd);
    active->m_measures.sel = active->m_measures.GetSize() - 1;
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bGD = 1;
    const auto [paper, word] = Both(QStringLiteral("gd"));
    EXPECT_EQ(Pages(word), Pages(paper.pdf));
    const std::set<int> charts = testsupport::PicturePages(word);
    EXPECT_EQ(charts.size(), 1u);
}

// The summary of a log to 60 m at each level, under a general and a
// building standard: on paper the figure beside rows 1 to 50, then beside
// rows 51 to 60 the figure of 45 to 90 m; in Word the same pages.
class WordSummaryPages : public WordPages, public ::testing::WithParamInterface<int>
{
};

TEST_P(WordSummaryPages, ALongLogHasThePapersPagesAndFigures)
{
    LongPoint(GetParam(), 60.0, 1.0);
    m.m_Core.m_PrintInfo = tagPRINTINFO();
    m.m_Core.m_PrintInfo.bJudge = m.m_Core.m_PrintInfo.bJudgeList = 1;
    const auto [paper, word] = Both(QStringLiteral("summary"));
    EXPECT_EQ(Pages(paper.pdf), 4);
    EXPECT_EQ(Pages(word), 4);
    // Every page shows its figure, and the figure of each level's second
    // page is the log from 45 m: its soil column, coloured down to the
    // log's 60 m, fills the top third of the picture and leaves the lower
    // half blank (the log from 0 m would fill it all).
    EXPECT_EQ(testsupport::PicturePages(word), (std::set<int> {1, 2, 3, 4}));
    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CString(Path(QStringLiteral("summary.docx"))), &error)) << error.ToUtf8();
    for (const char* part : {"word/media/velko_image2.png", "word/media/velko_image4.png"}) {
        SCOPED_TRACE(part);
        const auto it = package.parts.find(part);
        ASSERT_NE(it, package.parts.end());
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(it->second));
        auto coloured = [&](double from, double to) {
            int n = 0;
            for (int y = int(from * picture.height()); y < int(to * picture.height()); ++y)
                for (int x = 0; x < picture.width() * 2 / 3; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
                }
            return n;
        };
        EXPECT_GT(coloured(0.1, 0.3), 0);
        EXPECT_EQ(coloured(0.5, 1.0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Standards, WordSummaryPages, ::testing::Values(1, 3));
