// The reports of the calculation kinds of a recognised slope with strength:
// the plan computed by the planning library, printed by the view to PDF.
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/view/ViewFixture.h"

namespace {

// Each test opens a recognised slope case, computes results for it, prints the view to a PDF in
// the test's directory and searches the text read back. The expected numbers come from the result
// objects and are formatted with the digits CUnitFilter::ValidDigit gives, so the checks follow
// the display settings. The calculation must come before the print. The works' mode is shared
// state: the tests that set it put it back to -1 at the end.
class KindReportPdfTest : public ViewTest
{
};

} // namespace

TEST_F(KindReportPdfTest, TheGroundwaterChangeOfARecognisedSlopePrintsEveryStepsValues)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_works->SetMode(3);
    arn::CTikaHenkaData& tika = m_works->GetTika();
    tika.m_nMode = 0;
    tika.m_parallel.m_min = -2;
    tika.m_parallel.m_max = 2;
    tika.m_parallel.m_pitch = 1;
    tika.Keisan(Cl(), *m_case);
    const arn::CPlanStepArray& steps = tika.GetResults();
    // Guards the row check below against passing on nothing: a step with a value above 0 also
    // passes the looser -1e32 test there, so at least one row is looked for.
    int computed = 0;
    for (int i = 0; i < steps.GetSize(); ++i)
        computed += steps.GetAt(i) && steps.GetAt(i)->m_Fs[0] > 0;
    ASSERT_GT(computed, 0);
    const QString all
        = reportpdf::PrintToText(*m_view, m_case, m_dir.filePath(QStringLiteral("groundwater-change-slope.pdf")));
    EXPECT_TRUE(all.contains(QStringLiteral("地下水位変化計算"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("ケース1"))) << all.toStdString();
    for (int i = 0; i < steps.GetSize(); ++i) {
        // Skipped steps still take up an index, so the printed number is the position plus one:
        // the step at index 2 is looked for as row 3 even when index 1 has no value. Written as a
        // negated comparison, the test skips NaN too.
        const arn::CPlanStep* step = steps.GetAt(i);
        if (!step || !(step->m_Fs[0] > -1e32))
            continue;
        const int fsDigits = arn::CUnitFilter::ValidDigit(13), prDigits = arn::CUnitFilter::ValidDigit(25);
        // The word boundary keeps row 3 from matching inside 13, and \s+ accepts whatever spacing
        // or line breaks the PDF text puts between the columns.
        const QRegularExpression line(
            QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4")
                .arg(i + 1)
                .arg(QString::number(step->m_h, 'f', arn::CUnitFilter::ValidDigit(34)))
                .arg(QRegularExpression::escape(QString::number(step->m_Fs[0], 'f', fsDigits)))
                .arg(QRegularExpression::escape(QString::number(step->m_Pr[0], 'f', prDigits))));
        EXPECT_TRUE(all.contains(line)) << i << " " << line.pattern().toStdString() << "\n" << all.toStdString();
    }
    m_works->SetMode(-1);
}

TEST_F(KindReportPdfTest, TheRepeatedArcListOfARecognisedSlopeHoldsTheLeastCircle)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    ComputeRepeatedArcs();
    arn::CArcCase* arc = m_doc->GetArcCase();
    arn::CRepeatList* list = m_app->GetRepeatList();
    ASSERT_NE(arc->GetResultMesh(), nullptr);
    std::vector<const arn::CRepMeshPoint*> rows;
    ASSERT_GT(list->GetActiveResult(arc, rows), 0);
    QString all;
    {
        // The guard lives only in this block, so it covers the print and nothing after it.
        const reportpdf::RepeatListOnly listOnly(m_script);
        all = reportpdf::PrintToText(*m_view, m_case, m_dir.filePath(QStringLiteral("repeat-arc-slope.pdf")));
    }
    EXPECT_TRUE(all.contains(QStringLiteral("繰り返し円弧計算結果一覧"))) << all.toStdString();
    const double least = arc->GetMinFs(false);
    ASSERT_GT(least, 0);
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        // Counted before the filter, so n is the circle's place in the whole list and not among
        // the matches.
        ++n;
        // Compared exactly because the least value is expected to be one of the stored ones,
        // unrounded. Circles that tie are each looked for on their own row.
        if (p->fs[0] != least)
            continue;
        const QRegularExpression line(
            QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6")
                .arg(n)
                .arg(QString::number(p->xc, 'f', arn::CUnitFilter::ValidDigit(33)))
                .arg(QString::number(p->yc, 'f', arn::CUnitFilter::ValidDigit(34)))
                .arg(QString::number(p->r, 'f', arn::CUnitFilter::ValidDigit(33)))
                .arg(QString::number(p->fs[0], 'f', arn::CUnitFilter::ValidDigit(13)))
                .arg(QRegularExpression::escape(QString::number(p->pr[0], 'f', arn::CUnitFilter::ValidDigit(25)))));
        EXPECT_TRUE(all.contains(line)) << line.pattern().toStdString() << "\n" << all.toStdString();
    }
}

TEST_F(KindReportPdfTest, TheAnchorOptionOverRepeatedArcsPrintsTheCriticalCirclesResult)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CArcSetRadius* set = ComputeRepeatedArcs();
    arn::CArcCase* arc = m_doc->GetArcCase();
    arn::CRepeatList* list = m_app->GetRepeatList();
    ASSERT_NE(arc->GetResultMesh(), nullptr);
    // Two anchors on the slope face, computed over the circles.
    m_works->SetMode(22);
    m_works->SetTargetCase(m_case);
    arn::CAnchorData& data = m_works->GetAnchor();
    for (double x : {28.0, 32.0}) {
        arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
        area->m_x1 = x;
        // Puts the anchor on the face, which falls 0.75 per metre from (20, 20): x = 28 gives y =
        // 14 and x = 32 gives y = 11.
        area->m_y1 = area->m_y2 = 20 - 0.75 * (x - 20);
        area->m_x2 = x + 1e-6;
        area->m_nCount = 1;
        area->m_theta = 20;
        area->m_Td = 150;
        area->m_pitch = 2;
        area->m_Lf = 8;
        area->m_La = 4;
    }
    // Comes after the areas are filled in, since the anchors summed further down are made from
    // them.
    data.MakeCalcAnchors();
    data.m_pFs[0] = 1.2;
    const arn::CAnchorArcs arcs = arn::CAnchorArcs::Of(*m_case, arc, list);
    ASSERT_TRUE(arcs.repeated);
    ASSERT_TRUE(m_works->Keisan(Cl(), *m_case, &arcs));
    const arn::CArcAnchorResult& r = data.GetResult();
    ASSERT_EQ(r.m_nStatus, 0);
    ASSERT_NE(data.GetMesh(), nullptr);
    // The report is searched for the totals over all anchors. Values that isvalids rejects stay
    // out, or they would spoil the sums.
    double ph = 0, ps = 0;
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i) {
        const arn::CAnchor& a = *data.GetArrayAnchor().GetAt(i);
        if (arn::isvalids(a.m_Ph))
            ph += a.m_Ph;
        if (arn::isvalids(a.m_Ps))
            ps += a.m_Ps;
    }
    ASSERT_GT(ph + ps, 0);
    // The print flags are static and outlive this test, so they are saved here and put back right
    // after the prints, ahead of the checks.
    const arn::CAnchorPrintFlag flags = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    // A copy, so the comparison after printing is against the values from before it.
    const std::array<arn::CDPoint, 2> pass = set->m_pass;
    QString texts[2];
    for (QString& all : texts)
        all = reportpdf::PrintToText(*m_view, m_case, m_dir.filePath(QStringLiteral("anchor-arcs.pdf")));
    arn::CAnchorDriver::printFlag = flags;
    const QString& all = texts[0];
    const auto fixed = [](double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); };
    EXPECT_TRUE(all.contains(QStringLiteral("アンカー力を考慮した安定計算報告書"))) << all.toStdString();
    EXPECT_TRUE(all.contains(fixed(r.m_Fs[0], 13))) << all.toStdString();
    EXPECT_TRUE(all.contains(fixed(r.m_AFs[0], 13))) << all.toStdString();
    // A result equal to the planned 1.2 counts as OK; only one below it prints OUT.
    EXPECT_TRUE(all.contains(fixed(1.2, 13) + QStringLiteral(" … ") + (r.m_AFs[0] >= 1.2 ? "OK" : "OUT")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(fixed(ph, 39))) << ph << all.toStdString();
    EXPECT_TRUE(all.contains(fixed(ps, 39))) << ps << all.toStdString();
    // Printing again gives the same text and leaves the arc set as it was.
    EXPECT_EQ(texts[1], texts[0]);
    for (size_t i = 0; i < pass.size(); ++i) {
        EXPECT_EQ(set->m_pass[i].x, pass[i].x) << i;
        EXPECT_EQ(set->m_pass[i].y, pass[i].y) << i;
    }
    // r refers to the stored result, so this reads its state after both prints.
    EXPECT_EQ(r.m_nStatus, 0);
    m_works->SetMode(-1);
}
