// The standard report of a site of its own with every item printed, laid as
// the view's print run lays it and written with its figures: what each page
// opens with and what the figures draw inside their frames.
#include "common/ReportPages.h"
#include "dialogs/result/CalcResults.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "report/PrnManager.h"
#include "tarvis8/output/KindReportSites.h"
#include "tarvis8/output/TablePageTitles.h"
#include "tarvis8/samplereports/SlopeSampleShell.h"
#include "view/ARNwinView.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace {

// A laid page: its blocks as "form:block", in order.
using StandardPage = QStringList;

class StandardReportPagesTest : public SlopeSampleShell
{
protected:
    void SetUp() override
    {
        SlopeSampleShell::SetUp();
        Start();
        m_items = CalcPrintItems();
        // A bench 20 m high falling at 1:1.2 to its toe at (44, 2), and a
        // slip from the crest that leaves the face at (41, 4.5), 2.5 m above
        // the toe.
        for (auto [kind, name] : {std::pair {0, u"地形"}, {3, u"すべり"}, {2, u"水位"}}) {
            arn::CShape* s = Cl().CreateShape(kind, CString(name));
            ASSERT_NE(s, nullptr);
            if (kind == 0)
                for (auto [x, y] : {std::pair {0.0, 22.0}, {20.0, 22.0}, {44.0, 2.0}, {70.0, 2.0}})
                    s->Add(x, y);
            else if (kind == 3)
                for (auto [x, y] : {std::pair {14.0, 22.0}, {24.0, 12.0}, {34.0, 6.5}, {41.0, 4.5}})
                    s->Add(x, y);
            else
                for (auto [x, y] : {std::pair {0.0, 12.0}, {70.0, 1.0}})
                    s->Add(x, y);
        }
        m_case = NewCase(CString(u"断面B"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
        arn::CStratumProp* soil = Cl().GetStratumProp(0);
        ASSERT_NE(soil, nullptr);
        soil->m_gammaT = soil->m_gammaSat = 18;
        soil->m_c = 10;
        soil->m_phi = 25;
        // A fill load on the crest, in both states.
        auto* load = static_cast<arn::CSpOverLoad*>(Cl().CreateShape(arn::kOverLoad, CString(u"盛土荷重")));
        ASSERT_NE(load, nullptr);
        load->Add(15.0, 22.0);
        load->m_x1 = 15;
        load->m_x2 = 19;
        load->m_q1 = load->m_q2 = 10;
        m_case->SetActiveKaju({Cl().GetShapeSize(arn::kOverLoad) - 1});
        m_case->SetQuake(1);
        m_case->m_PFs = {1.2, 1.0};
        m_case->m_Kh = 0.15;
        arn::CCalcDriver driver;
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
        driver.KeisanFsPr(fs, fsq, pr, prq, m_case->m_PFs[0], m_case->m_PFs[1]);
        ASSERT_GT(fs, 0);
        CalcPrintItems().fill(1);
        // The case named on every page, the pages numbered.
        m_caseName = arn::CCase::GetPrintCaseName();
        m_pageNumber = arn::CCase::GetPrintPageNum();
        arn::CCase::SetPrintCaseName(1);
        arn::CCase::SetPrintPageNum(1);
    }
    void TearDown() override
    {
        if (m_app) {
            CalcPrintItems() = m_items;
            arn::CCase::SetPrintCaseName(m_caseName);
            arn::CCase::SetPrintPageNum(m_pageNumber);
        }
        m_view.m_pReportLayout = nullptr;
        if (m_doc)
            m_doc->RemoveView(&m_view);
        SlopeSampleShell::TearDown();
    }

    // The standard report laid and written to name.pdf; the blocks of each
    // page in pages and what the figures of each page drew in drawn.
    testsupport::PrintedReport Print(
        const QString& name, std::vector<StandardPage>& pages, std::vector<std::unique_ptr<CDCRecorder>>& drawn)
    {
        const auto laid = [&pages](CInsAll3& layout) {
            for (int p = 1; p <= layout.GetPageCount(); ++p) {
                StandardPage& page = pages.emplace_back();
                for (const CPlacedBlock& b : layout.GetPage(p)->m_blocks)
                    page << b.form->name.ToQString() + QStringLiteral(":") + b.Block().name.ToQString();
            }
        };
        return PrintKind(m_doc, &m_view, m_case, 0, name, laid, &drawn);
    }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    std::array<int, 12> m_items {};
    int m_caseName = 0;
    int m_pageNumber = 0;
};

// The text of one page of a PDF, laid out as on the page.
QString PageText(const QString& pdf, int page)
{
    QByteArray out;
    QString why;
    EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-")},
        &out, &why))
        << why.toStdString();
    return QString::fromUtf8(out);
}

} // namespace

// The slice figure stands on a page that opens as every other page does,
// with its case-name line, under its own title, and the slip down to its
// exit at the toe lies inside the frame, clear of its lower edge.
TEST_F(StandardReportPagesTest, TheSliceFigureHasItsCaseLineAndTitleAndHoldsTheToe)
{
    std::vector<StandardPage> pages;
    std::vector<std::unique_ptr<CDCRecorder>> drawn;
    const testsupport::PrintedReport printed = Print(QStringLiteral("standard-every-item"), pages, drawn);
    int figures = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const qsizetype at = pages[p].indexOf(QStringLiteral("SliceInfo.gfm:15"));
        if (at < 0)
            continue;
        ++figures;
        SCOPED_TRACE(testing::Message() << "page " << p + 1 << ": " << pages[p].join(u' ').toStdString());
        EXPECT_EQ(pages[p].front().toStdString(), "CaseMemoY.gfm:0");
        ASSERT_GE(at, 2);
        EXPECT_EQ(pages[p][at - 2].toStdString(), "CaseMemoY.gfm:1") << "the figure's title";
        EXPECT_TRUE(PageText(printed.pdf, int(p + 1)).contains(QStringLiteral("スライス図")));
        // The terrain, drawn clipped to the frame: its four points are the
        // crest's two and the toe's two (y down on the page).
        ASSERT_LT(p, drawn.size());
        const std::vector<DCRecord> lines = drawn[p]->OfKind(DCRecord::Polyline);
        const DCRecord* terrain = nullptr;
        for (const DCRecord& r : lines)
            if (r.clipped && r.points.size() == 4 && r.points[0].y == r.points[1].y && r.points[2].y == r.points[3].y
                && r.points[2].y > r.points[1].y && r.points[1].x < r.points[2].x)
                terrain = &r;
        ASSERT_NE(terrain, nullptr);
        const QRect clip = terrain->clip.boundingRect();
        const double mm = clip.height() / 106.0; // the frame is 106 mm tall
        const CPoint toe = terrain->points[2];
        EXPECT_TRUE(clip.contains(toe.x, toe.y)) << toe.x << "," << toe.y;
        EXPECT_GE(clip.bottom() - toe.y, 3 * mm) << "the toe stands clear of the frame's lower edge";
    }
    EXPECT_EQ(figures, 1);
}

// The surcharge legend that closes the conditions and each formula section
// follows its section on the section's last page where it fits, in the
// order of the sections; no page holds the legend alone.
TEST_F(StandardReportPagesTest, EachSurchargeLegendSharesThePageOfItsSection)
{
    std::vector<StandardPage> pages;
    std::vector<std::unique_ptr<CDCRecorder>> drawn;
    Print(QStringLiteral("standard-legends"), pages, drawn);
    // The legend's blocks in the order they print.
    QStringList legends;
    for (size_t p = 0; p < pages.size(); ++p) {
        bool content = false;
        for (const QString& b : pages[p]) {
            if (b.startsWith(QStringLiteral("LegendOverLoad.gfm:"))) {
                EXPECT_TRUE(content) << "page " << p + 1
                                     << " holds the legend alone: " << pages[p].join(u' ').toStdString();
                legends << b.mid(19);
            } else if (!b.startsWith(QStringLiteral("Gyokan.gfm:")) && b != QStringLiteral("CaseMemoT.gfm:0")
                && b != QStringLiteral("CaseMemoY.gfm:0"))
                content = true;
        }
    }
    // The conditions, the safety factor, the deterrent force and the
    // effective resistance of a case in both states each close with the
    // legend of both states, "4".
    EXPECT_EQ(legends.join(u' ').toStdString(), "4 4 4 4");
}

// The seepage report's first page: the summary of the governing output
// time, its rainfall drawn in its figure.
TEST_F(StandardReportPagesTest, TheSeepageSummaryShowsTheGoverningTimeAndItsRainfall)
{
    // The bench as one stratum polygon, which the seepage mesh needs.
    arn::CShape* ground = m_case->GetActiveShape(arn::kTerrain, Cl());
    ASSERT_NE(ground, nullptr);
    Cl().CreateTisoPoly(0);
    Cl().SetStratumPropOfTopograph(*static_cast<arn::CSpTopograph*>(ground));
    arn::CSauseDriver& d = m_doc->GetTaisakukou()->GetSause();
    SauseReportSoil(d.MakeSoil(0));
    d.m_nType = 0;
    for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 40.0}, {6.0, 40.0}, {12.0, 0.0}})
        *d.m_steps.AddNew() = [&] {
            arn::CSauseRainData s;
            s.m_time = t;
            s.m_rain = r;
            return s;
        }();
    CString why;
    ASSERT_TRUE(d.Keisan(Cl(), *m_case, why)) << why.ToUtf8();
    d.m_print = {1, 0, 0, 0};
    // The governing time: that of the least normal safety factor.
    int least = 0;
    for (int k = 1; k < d.m_results.GetSize(); ++k)
        if (d.m_results.GetAt(k)->GetFs(0) < d.m_results.GetAt(least)->GetFs(0))
            least = k;
    ASSERT_GT(least, 0) << "the rain lowers the safety factor";
    std::vector<std::unique_ptr<CDCRecorder>> drawn;
    const testsupport::PrintedReport printed
        = PrintKind(m_doc, &m_view, m_case, 18, QStringLiteral("seepage-summary"), {}, &drawn);
    const QString page = PageText(printed.pdf, 1);
    const auto row = [&page](const QString& label) {
        return QRegularExpression(QRegularExpression::escape(label) + QStringLiteral("[ \\t]+([^\\n]*)"))
            .match(page)
            .captured(1)
            .trimmed()
            .toStdString();
    };
    EXPECT_EQ(row(QStringLiteral("時刻 (h)")), QString::number(d.m_steps.GetAt(least)->m_time, 'f', 2).toStdString());
    // 40 mm/h from 0 to 2 h and from 2 to 6 h, none after: 240 mm.
    EXPECT_EQ(row(QStringLiteral("降雨波形")), "最大 40.0 mm/h、総雨量 240.0 mm");
}

// The Word report of the same case: each surcharge legend stands on the
// page of the formulas it closes, under them, so that no page opens with a
// legend, let alone holds one alone.
TEST_F(StandardReportPagesTest, EachWordSurchargeLegendSharesThePageOfItsSection)
{
    const QString pdf = WordKind(m_doc, &m_view, m_case, 0, QStringLiteral("standard-legends"));
    const QStringList pages = testsupport::PdfLayoutText(pdf).split(u'\f');
    const QString legend = QStringLiteral("上載荷重および任意抑止力は次の項として各スライスに加える。");
    int legends = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines = pages[p].split(u'\n');
        for (QString& l : lines)
            l = l.simplified();
        lines.removeAll(QString());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith(legend))
                continue;
            ++legends;
            EXPECT_GT(i, 0) << "page " << p + 1 << " opens with the legend:\n" << pages[p].toStdString();
        }
    }
    // The conditions' formulas, the safety factor, the deterrent force and
    // the effective resistance of a case in both states each close with
    // the seismic legend.
    EXPECT_EQ(legends, 4);
    // The slice detail's legend follows its surcharge tables: the page it
    // stands on holds their last rows too.
    const QString detailLegend = QStringLiteral("Qh、QvN、QvT、QN、QT");
    int detail = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (!pages[p].contains(QStringLiteral("記号の説明")) || !pages[p].contains(detailLegend))
            continue;
        ++detail;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("上載荷重集計表"))
            || pages[p].contains(QStringLiteral("スライス詳細集計表")))
            << "page " << p + 1 << " holds the slice legend alone:\n"
            << pages[p].toStdString();
    }
    EXPECT_GE(detail, 1);
}

// Asked to name the case and number the pages, the Word report does so at
// the top of every page but its cover, which the printed report has not,
// and its pages break where they break without them.
TEST_F(StandardReportPagesTest, EveryWordPageNamesItsCaseAndNumberAsThePaperDoes)
{
    const auto pagesOf = [](const QString& pdf) {
        QStringList pages = testsupport::PdfLayoutText(pdf).split(u'\f');
        while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    };
    const QStringList pages = pagesOf(WordKind(m_doc, &m_view, m_case, 0, QStringLiteral("standard-legends")));
    ASSERT_GT(pages.size(), 5);
    // The cover shows its title alone; the pages after it are numbered
    // from it on.
    EXPECT_FALSE(pages.front().contains(QStringLiteral("断面B"))) << pages.front().toStdString();
    EXPECT_TRUE(pages.front().simplified().remove(u' ').startsWith(QStringLiteral("安定計算書")))
        << pages.front().toStdString();
    for (qsizetype p = 1; p < pages.size(); ++p) {
        QStringList lines = pages[p].split(u'\n');
        for (QString& l : lines)
            l = l.simplified().remove(u' ');
        lines.removeAll(QString());
        ASSERT_GE(lines.size(), 2) << p + 1;
        EXPECT_EQ(lines[0], QString::number(p + 1)) << pages[p].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("断面B")) << pages[p].toStdString();
    }
    arn::CCase::SetPrintCaseName(0);
    arn::CCase::SetPrintPageNum(0);
    const QStringList plain = pagesOf(WordKind(m_doc, &m_view, m_case, 0, QStringLiteral("standard-plain")));
    EXPECT_EQ(plain.size(), pages.size());
    EXPECT_FALSE(plain.front().contains(QStringLiteral("断面B")));
}

// The pages a section goes on to say which section they continue: the
// slip-surface tables after the summary's figure page, the conditions'
// formula page and planned factors, and the formulas and symbol lists of
// the safety factor past its first page.
TEST_F(StandardReportPagesTest, ContinuedSectionPagesCarryTheirSectionsTitle)
{
    std::vector<tablepages::Laid> laid;
    const auto read = [&laid](CInsAll3& layout) { laid = tablepages::Read(layout); };
    PrintKind(m_doc, &m_view, m_case, 0, QStringLiteral("standard-continued"), read);
    ASSERT_FALSE(laid.empty());
    const QStringList summary = tablepages::PagesWithoutTitle(laid, {QStringLiteral("KaniReport.gfm:2")},
        QStringLiteral("安定計算総括表"), {QStringLiteral("KaniReport.gfm:0")});
    EXPECT_TRUE(summary.isEmpty()) << summary.join(u'\n').toStdString();
    // Each page a section goes on to, up to the next section's title, shows
    // the section's title with "（続き）": the conditions' formula page and
    // planned factors, the safety factor's formulas and symbols.
    const auto untitled = [&laid](const QString& section) {
        int first = 0, last = 0;
        for (const tablepages::Laid& b : laid) {
            if (b.name != QStringLiteral("CaseMemoT.gfm:1"))
                continue;
            if (b.slot1 == section)
                first = b.page;
            else if (first > 0 && last == 0)
                last = b.page;
        }
        QStringList found;
        if (first == 0 || last <= first + 1)
            return QStringList {section + QStringLiteral(" runs over no page")};
        for (int page = first + 1; page < last; ++page) {
            QString title;
            for (const tablepages::Laid& b : laid)
                if (b.page == page && b.name == QStringLiteral("CaseMemoT.gfm:6"))
                    title = b.slot1;
            if (title != section + QStringLiteral("（続き）"))
                found << QStringLiteral("page %1: \"%2\"").arg(page).arg(title);
        }
        return found;
    };
    for (const QString& section : {QStringLiteral("計算条件"), QStringLiteral("安全率計算")}) {
        const QStringList pages = untitled(section);
        EXPECT_TRUE(pages.isEmpty()) << pages.join(u'\n').toStdString();
    }
}

// The slice detail's legend follows the tables it explains on their page
// where it fits, never alone on a page, and both legends give the force
// unit as one word.
TEST_F(StandardReportPagesTest, TheSliceDetailLegendSharesItsPageAndTheUnitReadsWhole)
{
    std::vector<StandardPage> pages;
    std::vector<std::unique_ptr<CDCRecorder>> drawn;
    const testsupport::PrintedReport printed = Print(QStringLiteral("standard-slice-legends"), pages, drawn);
    QStringList legends;
    for (size_t p = 0; p < pages.size(); ++p) {
        bool content = false;
        for (const QString& b : pages[p]) {
            if (b.startsWith(QStringLiteral("SlicePicExp.gfm:"))) {
                legends << b.mid(16);
                if (b.endsWith(QStringLiteral(":2"))) {
                    EXPECT_TRUE(content) << "page " << p + 1
                                         << " holds the legend alone: " << pages[p].join(u' ').toStdString();
                }
                EXPECT_TRUE(PageText(printed.pdf, int(p + 1)).contains(QStringLiteral("力の単位 : kN/m")))
                    << PageText(printed.pdf, int(p + 1)).toStdString();
            } else if (!b.startsWith(QStringLiteral("Gyokan.gfm:")) && !b.startsWith(QStringLiteral("CaseMemo")))
                content = true;
        }
    }
    // The summary's legend with its seismic values, then the detail's.
    EXPECT_EQ(legends.join(u' ').toStdString(), "0 2");
}

// The comparison list of the saved results, of one case in both states,
// stands inside the page's frame: no row runs past the header rule at
// 195 mm (the form's 20 mm left and 15 mm right margins on A4), and its
// page opens with the case line naming the case, as every other page.
TEST_F(StandardReportPagesTest, TheComparisonListStaysInsideTheFrame)
{
    ClearCalcResults();
    AddCalcResult(*m_case, Cl());
    CommitCalcResults(Cl(), 1);
    CalcPrintItems().fill(0);
    CalcPrintItems()[5] = 1;
    std::vector<tablepages::Laid> laid;
    const auto read = [&laid](CInsAll3& layout) { laid = tablepages::Read(layout); };
    const testsupport::PrintedReport printed
        = PrintKind(m_doc, &m_view, m_case, 0, QStringLiteral("standard-comparison"), read);
    ClearCalcResults();
    ASSERT_FALSE(printed.tableRows.empty());
    EXPECT_TRUE(PageText(printed.pdf, 1).contains(QStringLiteral("計算結果一覧表")));
    const int right = MmToTwips(195);
    int rows = 0;
    for (const CRect& row : printed.tableRows[0]) {
        ++rows;
        EXPECT_LE(row.right, right + 1) << "a row ends at " << row.right / 56.7 << " mm";
    }
    EXPECT_GE(rows, 3) << "two head rows and the case's row";
    for (const CRect& rule : printed.rules[0])
        EXPECT_LE(std::max(rule.left, rule.right), right + 1) << "a rule ends at " << rule.right / 56.7 << " mm";
    const QStringList unnamed = tablepages::PagesWithoutCaseLine(laid, QStringLiteral("断面B"));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}
