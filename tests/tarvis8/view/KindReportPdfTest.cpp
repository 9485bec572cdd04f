// The reports of the calculation kinds of a recognised slope with strength:
// the plan computed by the planning library, printed by the view to PDF.
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/view/ViewFixture.h"

namespace {

using KindReportPdfTest = ViewTest;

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
    int computed = 0;
    for (int i = 0; i < steps.GetSize(); ++i)
        computed += steps.GetAt(i) && steps.GetAt(i)->m_Fs[0] > 0;
    ASSERT_GT(computed, 0);
    const QString all
        = reportpdf::PrintToText(*m_view, m_case, m_dir.filePath(QStringLiteral("groundwater-change-slope.pdf")));
    EXPECT_TRUE(all.contains(QStringLiteral("地下水位変化計算"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("ケース1"))) << all.toStdString();
    for (int i = 0; i < steps.GetSize(); ++i) {
        const arn::CPlanStep* step = steps.GetAt(i);
        if (!step || !(step->m_Fs[0] > -1e32))
            continue;
        const int fsDigits = arn::CUnitFilter::ValidDigit(13), prDigits = arn::CUnitFilter::ValidDigit(25);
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
    m_case->m_nQuake = 0;
    arn::CArcSetRadius* set = AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    arn::CRepeatList* list = m_app->GetRepeatList();
    arc->SetActive(0, list->Sets().GetSize() - 1, true);
    set->SetDataPtr(m_case, &Cl(), arc, list);
    std::unique_ptr<arn::CRepMesh> mesh = set->Calculate();
    ASSERT_NE(mesh, nullptr);
    arc->SetResultMesh(std::move(mesh));
    m_case->m_bRepeat = 1;
    std::vector<const arn::CRepMeshPoint*> rows;
    ASSERT_GT(list->GetActiveResult(arc, rows), 0);
    QString all;
    {
        const reportpdf::RepeatListOnly listOnly(m_script);
        all = reportpdf::PrintToText(*m_view, m_case, m_dir.filePath(QStringLiteral("repeat-arc-slope.pdf")));
    }
    EXPECT_TRUE(all.contains(QStringLiteral("繰り返し円弧計算結果一覧"))) << all.toStdString();
    const double least = arc->GetMinFs(false);
    ASSERT_GT(least, 0);
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        ++n;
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
