// A project as an engineer makes one: a Road point judged by the engine, a
// gravel drain, sand compaction piles and a sheet-pile wall each designed by
// its own calculation; saved and reopened; then every report family printed
// through the view (figures drawn in their frames) to PDF and written to
// Word, the Word file converted by LibreOffice.
#include "../../dunmarrow/report/ReportFixture.h"
#include "../../dunmarrow/sheetpile/DesignableWall.h"
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "dialogs/countermeasure/GdResultForm.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/FileDialog.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "model/Case.h"
#include "model/ProjectFile.h"
#include "view/LiquidView.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// Pixels that are not white.
// Pixels that are not white, or only the red ones.
int ProjectReportInk(const QImage& image, bool redOnly)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink += redOnly ? qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100 : (p & 0xffffff) != 0xffffff;
        }
    return ink;
}

class ProjectReportsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CurrentTornvikSettings().workFolder = CString(m_dir.filePath(QStringLiteral("beam")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("beam")));
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(m_pdf);
            return IDOK;
        });
        m_previousFile = SetFileDialogHandler([this](const FileDialogRequest&, CString& path) {
            path = CString(m_docx);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(m_previousFile);
        CPrintDialog::SetHandler(m_previousPrint);
        CurrentTornvikSettings() = TornvikSettings();
        ShellTest::TearDown();
    }

    CCore& Core() { return m_app->m_manageCore.m_Core; }
    CPrmAnapack& Point() { return *Core().m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze(); }

    // The measure of the active case designed by its own calculation.
    CPrmMeasure& Design(CPrmMeasure& m)
    {
        CCore& core = Core();
        EXPECT_TRUE(m.CalcMeasure(Active()->m_prmCase.number, &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon,
            &m_app->m_manageCore.m_Data, &core.m_EstyManager))
            << m.name.ToUtf8();
        return m;
    }

    // The project of the test: the point, then the three countermeasures.
    void MakeProject()
    {
        CCore& core = Core();
        CPrmQuake& q = core.m_CoreCommon.m_PrmQuake;
        q.type = 5; // the Road bridges of 2012, levels 1 and 2 (types I and II)
        q.ChangedDefault();
        q.M = 7.5;
        core.m_CoreCommon.m_PrmJobsite.m_strJobName = CString(u"河川堤防耐震検討");
        reportfixture::AddJudgedPoint(core, m_app->m_manageCore.m_Data, CString(u"No.12"), 1.0,
            {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 10}, {7, 12}, {8, 14}, {9, 18}, {10, 22}});
        const int point = Point().AnaID();

        CCase& c = *Active();
        CPrmMeasure& drain = *c.m_measures.AddNew();
        drain.type = 2;
        drain.name = CString(u"GD-1");
        CPrmMesGd& gd = drain.gd;
        gd.anaID = point;
        gd.depthUp = 2.0;
        gd.depthDw = 8.0;
        gd.a = 200;
        gd.kd = 10;
        gd.ks = 0.0025;
        gd.allowRatio = 0.5;
        gd.pitchRound = 0.05;
        gd.FL = 0.8;
        gd.td = 10.0;
        gd.Neq = 10.0;
        gd.mv = 0.001;
        Design(drain);
        ASSERT_TRUE(drain.gdRes.IsValid());

        CPrmMeasure& piles = *c.m_measures.AddNew();
        piles.type = 1;
        piles.name = CString(u"SCP-1");
        piles.scp.anaID = point;
        piles.scp.depthUp = 2.0;
        piles.scp.depthDw = 8.0;
        piles.scp.ds = 700.0;
        piles.scp.targetFL = 1.0;
        Design(piles);
        ASSERT_TRUE(piles.scpRes.bCalc);

        CPrmMeasure& wall = *c.m_measures.AddNew();
        wall.type = 4;
        wall.name = CString(u"矢板-1");
        CEstyArwSteel& steel = core.m_EstyManager.GetEstyJouken(1)->m_arw.m_steel;
        wall.arw.steelID = steel.AddSteel(u"SP-Ⅲ", 1, 400, 125, 13, 190, 250, 16800, 1340, 60, 100000)->nID;
        FillDesignableWall(wall.arw);
        Design(wall);
        ASSERT_GT(wall.arwRes.buzai.GetSize(), 0);
    }

    // The active case's first measure of the kind, selected.
    CPrmMeasure& Select(int type)
    {
        CPrmMeasureArray& measures = Active()->m_measures;
        for (int i = 0; i < measures.GetSize(); ++i)
            if (measures.GetAt(i)->type == type) {
                measures.sel = i;
                return *measures.GetAt(i);
            }
        ADD_FAILURE() << "no measure of type " << type;
        return *measures.GetAt(0);
    }

    // Prints the chosen family through the print command its result dialog
    // posts after the preview; the PDF's text.
    QString PrintToPdf(const char* name)
    {
        m_pdf = m_dir.filePath(QString::fromUtf8(name) + QStringLiteral(".pdf"));
        Send(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_TRUE(QFile::exists(m_pdf)) << name << " " << m_boxes.LastText().ToUtf8();
        return Text(m_pdf);
    }

    // Writes the chosen family through the preview's "Word出力"; LibreOffice's
    // PDF of it, as text.
    QString WriteWord(const char* name)
    {
        m_docx = m_dir.filePath(QString::fromUtf8(name) + QStringLiteral(".docx"));
        m_boxes.Clear();
        Send(CLiquidView::WM_WORD_OUT);
        EXPECT_EQ(m_boxes.LastText(), CString(u"Word出力しました\n") + CString(m_docx)) << name;
        QByteArray output;
        QString error;
        EXPECT_TRUE(testsupport::OfficeToPdf(m_docx, m_dir.path(), &output, &error)) << error.toStdString();
        return Text(m_dir.filePath(QString::fromUtf8(name) + QStringLiteral(".pdf")));
    }

    static QString Text(const QString& pdf)
    {
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
            << why.toStdString();
        return QString::fromUtf8(out);
    }

    // Ink on a page of the last PDF, drawn at 50 dpi.
    int PageInk(int page, bool redOnly = false)
    {
        QString error;
        const QImage image = testsupport::RenderPdfPage(m_pdf, page, 50, &error);
        EXPECT_FALSE(image.isNull()) << error.toStdString();
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/project-") + QFileInfo(m_pdf).baseName()
                + QStringLiteral("-") + QString::number(page) + QStringLiteral(".png"));
        return ProjectReportInk(image, redOnly);
    }

    tagPRINTINFO& Print() { return Core().m_PrintInfo; }
    void PrintOnly(int tagPRINTINFO::*what)
    {
        const tagPRINTINFO stored = Print();
        Print().Init();
        Print().nScale = stored.nScale;
        Print().*what = 1;
    }

    QString m_pdf, m_docx;
    CPrintDialog::Handler m_previousPrint;
    FileDialogHandler m_previousFile;
};

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

TEST_F(ProjectReportsTest, ARealProjectSavedAndReopenedPrintsAndWritesEveryFamily)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(MakeProject());
    const int b = Select(2).gdRes.b;
    const double x1 = Select(1).scpRes.dasetuX1;
    const double L = Select(4).arwRes.values.L;
    ASSERT_GT(b, 0);
    ASSERT_GT(x1, 0);
    ASSERT_GT(L, 0);

    // Saved and opened again: the designs come back as they were.
    const CString project(m_dir.filePath(QStringLiteral("堤防.tvlq1")));
    ASSERT_TRUE(CProjectFile::Save(project, m_app->m_manageCore));
    ASSERT_TRUE(m_app->GetDocument()->OnOpenDocument(project));
    ASSERT_NE(Core().m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze(), nullptr);
    EXPECT_EQ(Point().Name(), CString(u"No.12"));
    EXPECT_EQ(Select(2).gdRes.b, b);
    EXPECT_EQ(Select(1).scpRes.dasetuX1, x1);
    EXPECT_EQ(Select(4).arwRes.values.L, L);

    // The summary of the point with its FL figure, both Road levels.
    PrintOnly(&tagPRINTINFO::bJudge);
    Print().bJudgeList = 1;
    const QString summary = PrintToPdf("summary");
    EXPECT_TRUE(summary.contains(QStringLiteral("液状化判定結果総括表"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("No.12")));
    EXPECT_TRUE(summary.contains(QStringLiteral("河川堤防耐震検討")));
    EXPECT_GT(PageInk(1), 20000);
    const QString summaryWord = WriteWord("summary-word");
    EXPECT_TRUE(summaryWord.contains(QStringLiteral("No.12"))) << summaryWord.toStdString();
    EXPECT_TRUE(summaryWord.contains(QStringLiteral("河川堤防耐震検討")));

    // The analysis conditions.
    PrintOnly(&tagPRINTINFO::bKaiseki);
    Print().bKaisekiItem[0] = Print().bKaisekiItem[1] = 1;
    const QString kaiseki = PrintToPdf("kaiseki");
    EXPECT_TRUE(kaiseki.contains(QStringLiteral("No.12"))) << kaiseki.toStdString();
    EXPECT_TRUE(WriteWord("kaiseki-word").contains(QStringLiteral("No.12")));

    // The gravel drain: its designed spacing b (mm) on paper and in Word,
    // its charts drawn.
    CPrmMeasure& gravel = Select(2);
    // The result dialog's charts, as its print hands them to the report.
    const CGdDesignChart chart;
    MakeGdGraphData(chart, gravel, 0, CRect(0, 0, 320, 260), gravel.gd.figure1);
    MakeGdGraphData(chart, gravel, 1, CRect(0, 0, 320, 260), gravel.gd.figure2);
    PrintOnly(&tagPRINTINFO::bGD);
    const QString drain = PrintToPdf("drain");
    EXPECT_TRUE(drain.contains(QStringLiteral("GD-1"))) << drain.toStdString();
    EXPECT_TRUE(drain.contains(QString::number(b))) << b;
    // The charts' design lines are red: the curves of the chosen drain are
    // drawn, not only the axes. They follow section 3 on the second page.
    EXPECT_GT(PageInk(2, true), 100);
    const QString drainWord = WriteWord("drain-word");
    EXPECT_TRUE(drainWord.contains(QStringLiteral("GD-1"))) << drainWord.toStdString();
    EXPECT_TRUE(drainWord.contains(QString::number(b)));

    // The sand compaction piles: their rounded pitch x1.
    Select(1);
    PrintOnly(&tagPRINTINFO::bSCP);
    const QString piles = PrintToPdf("piles");
    EXPECT_TRUE(piles.contains(QStringLiteral("サンドコンパクションパイル工法の設計計算書"))) << piles.toStdString();
    EXPECT_TRUE(piles.contains(Fixed(x1, 3))) << x1;
    const QString pilesWord = WriteWord("piles-word");
    EXPECT_TRUE(pilesWord.contains(QStringLiteral("SCP-1"))) << pilesWord.toStdString();
    EXPECT_TRUE(pilesWord.contains(Fixed(x1, 3)));

    // The designed wall with its frame analysis: the tip lies the designed
    // length below the head, and the diagrams are drawn.
    Select(4);
    PrintOnly(&tagPRINTINFO::bArw);
    Print().bArwStress = 1;
    Print().bArwFrame = 1;
    const QString wall = PrintToPdf("wall");
    for (const char* text : {"鋼矢板工法の設計計算書", "フレーム解析"})
        EXPECT_TRUE(wall.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(wall.contains(Fixed(L, 3))) << L;
    const QString wallWord = WriteWord("wall-word");
    EXPECT_TRUE(wallWord.contains(QStringLiteral("フレーム解析"))) << wallWord.toStdString();
    EXPECT_TRUE(wallWord.contains(Fixed(L, 3)));
}

// The judgement report written to Word from its preview is the report the
// preview shows: every level's pages, no more, no fewer, under either font
// set LibreOffice may take.
TEST_F(ProjectReportsTest, TheJudgementReportWrittenFromThePreviewHasThePreviewsPages)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(MakeProject());
    PrintOnly(&tagPRINTINFO::bJudge);
    m_docx = m_dir.filePath(QStringLiteral("judgement.docx"));
    int shown = 0;
    const CDialog::Runner previous = CDialog::SetRunner([&shown, this](CDialog& d) {
        auto* preview = dynamic_cast<CPrintPreviewDlg*>(&d);
        if (!preview) {
            d.EndDialog(IDCANCEL);
            return;
        }
        shown = preview->Paging().PageCount();
        m_boxes.QueueAnswer(IDYES);
        testsupport::WindowDriver(d).Click(CPrintPreviewDlg::IDC_WORD);
    });
    m_app->GetView()->PreviewChosen();
    CDialog::SetRunner(previous);
    ASSERT_GT(shown, 1);
    ASSERT_EQ(m_boxes.LastText(), CString(u"Word出力しました\n") + CString(m_docx));

    for (const auto fonts : {testsupport::FontSet::Ipa, testsupport::FontSet::IpaNoto}) {
        SCOPED_TRACE(testsupport::FontSetHasNoto(fonts) ? "IPA and Noto" : "IPA");
        const QString out
            = m_dir.filePath(testsupport::FontSetHasNoto(fonts) ? QStringLiteral("noto") : QStringLiteral("ipa"));
        QDir().mkpath(out);
        QByteArray output;
        QString error;
        ASSERT_TRUE(testsupport::OfficeToPdf(m_docx, out, &output, &error, fonts)) << error.toStdString();
        const QString pdf = out + QStringLiteral("/judgement.pdf");
        QByteArray info;
        ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &info, &error)) << error.toStdString();
        const QRegularExpressionMatch pages
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info));
        ASSERT_TRUE(pages.hasMatch());
        EXPECT_EQ(pages.captured(1).toInt(), shown);
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            QFile::copy(pdf,
                QString::fromLocal8Bit(dir) + QStringLiteral("/judgement-word-") + QFileInfo(out).fileName()
                    + QStringLiteral(".pdf"));
    }
}
