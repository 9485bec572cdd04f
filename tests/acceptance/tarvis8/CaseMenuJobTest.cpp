// The case windows' own calculations as a person reaches them on the
// shipped sample: the soil removal from "自動計算" on the designated-slip
// case and the anchor check from "設計・施工照査" on the repeated-arc case,
// each computed in its dialog and its report printed from there to a PDF
// that holds the numbers the dialog shows.
#include "SlopeJob.h"

#include "common/TestSupport.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "report/PreviewDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace {

class CaseMenuJob : public SlopeJobTest
{
protected:
    // Printing goes to this PDF while the guard lives.
    struct PdfPrinter
    {
        explicit PdfPrinter(const QString& path)
            : previous(CPrintDialog::SetHandler([path](CPrintDialog& d) -> intptr_t {
                d.Printer()->setOutputFormat(QPrinter::PdfFormat);
                d.Printer()->setOutputFileName(path);
                return IDOK;
            }))
        {
        }
        ~PdfPrinter() { CPrintDialog::SetHandler(previous); }
        CPrintDialog::Handler previous;
    };
    // The report's text without its spaces (a converter spaces a change of
    // script), kept for a look when asked for.
    static QString PrintedText(const QString& pdf)
    {
        if (const QByteArray dir = qgetenv("VELKO_SHOT_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(dir) + QStringLiteral("/job-") + QFileInfo(pdf).fileName());
        QString text = testsupport::PdfLayoutText(pdf);
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }
    static void Type(CDialog& d, int id, const char16_t* text) { d.SetDlgItemText(id, CString(text)); }
    // Nothing was reported along the way.
    void CheckShownBoxes() const
    {
        std::string all;
        for (const CMessageBoxRecorder::Entry& e : m_boxes.Entries())
            all += QString(e.text).toStdString() + "\n---\n";
        EXPECT_EQ(m_boxes.Count(), 0) << all;
    }
};

} // namespace

TEST_F(CaseMenuJob, TheSoilRemovalRunsFromTheCaseMenuAndPrintsItsResults)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(1);
    const QString pdf = m_dir.filePath(QStringLiteral("排土工.pdf"));
    const PdfPrinter printer(pdf);
    std::vector<std::array<QString, 4>> shown; // 変化値, 基面幅, 常時 Fs, 常時 Pr
    std::vector<UINT> dialogs;
    Answer({{arn::CHaidoDlg::IDD,
                [&](CDialog& d) {
                    using H = arn::CHaidoDlg;
                    dialogs.push_back(H::IDD);
                    // The base level lowered step by step from the crest,
                    // a base 6 m wide, the cut slope 1:1 with no berm.
                    d.CheckRadioButton(H::IDC_LEVEL_STEPS, H::IDC_GRADIENT_STEPS, H::IDC_LEVEL_STEPS);
                    d.CheckRadioButton(H::IDC_REF_POINT, H::IDC_REF_WIDTH, H::IDC_REF_WIDTH);
                    d.SendMessage(WM_COMMAND, H::IDC_REF_WIDTH, 0);
                    Type(d, H::IDC_GRAD_N, u"1");
                    Type(d, H::IDC_HEIGHT, u"1");
                    Type(d, H::IDC_BERM_W, u"1");
                    Type(d, H::IDC_BERM_GRAD, u"0");
                    Type(d, H::IDC_WIDTH, u"6");
                    Type(d, H::IDC_MIN, u"16");
                    Type(d, H::IDC_MAX, u"18");
                    Type(d, H::IDC_PITCH, u"1");
                    Type(d, H::IDC_PFS_N, u"1.2");
                    Type(d, H::IDC_PFS_Q, u"1.0");
                    d.SendMessage(WM_COMMAND, H::IDC_CALC, 0);
                    auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(H::IDC_RESULT));
                    ASSERT_NE(grid, nullptr);
                    for (long row = 1; row <= grid->GetMaxRows(); ++row) {
                        const QString fs = QString(arn::GetTextStr(grid, 5, row)).trimmed();
                        if (!fs.isEmpty())
                            shown.push_back({QString(arn::GetTextStr(grid, 1, row)).trimmed(),
                                QString(arn::GetTextStr(grid, 4, row)).trimmed(), fs,
                                QString(arn::GetTextStr(grid, 6, row)).trimmed()});
                    }
                    GrabDialog(d, QStringLiteral("job-haido.png"));
                    d.SendMessage(WM_COMMAND, H::IDC_PLAN_PRINT, 0);
                    d.EndDialog(IDCANCEL);
                }},
        {CPreviewDlg::IDD, [&](CDialog& d) {
             dialogs.push_back(CPreviewDlg::IDD);
             d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
         }}});
    ASSERT_NO_FATAL_FAILURE(Menu({u"自動計算(&A)", u"排土工計算"}));
    m_script = nullptr;
    ASSERT_EQ(dialogs, (std::vector<UINT> {arn::CHaidoDlg::IDD, CPreviewDlg::IDD}))
        << QString(m_boxes.LastText()).toStdString();
    ASSERT_EQ(shown.size(), 3u) << "a result for each base level";
    // The plan and its results are the site's now; the works gave their
    // case back.
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(Docs()[1]->GetTaisakukou()->GetMode(), -1);
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    const QString printed = PrintedText(pdf);
    for (const QString& needle : {QStringLiteral("排土工計算"), QStringLiteral("A-1断面"), QStringLiteral("切土量")})
        EXPECT_TRUE(printed.contains(needle)) << needle.toStdString() << "\n" << printed.toStdString();
    for (const auto& row : shown)
        for (const QString& value : row)
            EXPECT_TRUE(printed.contains(value)) << value.toStdString() << "\n" << printed.toStdString();
    CheckShownBoxes();
}

TEST_F(CaseMenuJob, TheAnchorCheckRunsFromTheCaseMenuAndPrintsItsResults)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(2);
    arn::CTaisakukou* works = Docs()[2]->GetTaisakukou();
    ASSERT_NO_FATAL_FAILURE(Menu({u"設計・施工照査(&P)", u"アンカー照査 (オプション)"}));
    arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(*works, false);
    ASSERT_NE(flow, nullptr) << "the flow did not open: " << QString(m_boxes.LastText()).toStdString();
    // The anchors the job planned come back with the site; computed again.
    auto* areas = dynamic_cast<CSpread7*>(flow->GetDlgItem(arn::CAnchorFlowDlg::IDC_AREAS));
    ASSERT_NE(areas, nullptr);
    ASSERT_EQ(QString(arn::GetTextStr(areas, 1, 1)).trimmed(), QStringLiteral("28.000"));
    flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
    DispatchPostedMessages();
    auto* result = dynamic_cast<CSpread7*>(flow->GetDlgItem(arn::CAnchorFlowDlg::IDC_RESULT));
    ASSERT_NE(result, nullptr);
    const QString fs = QString(arn::GetTextStr(result, 2, 1)).trimmed();
    const QString anchored = QString(arn::GetTextStr(result, 3, 1)).trimmed();
    ASSERT_FALSE(fs.isEmpty());
    ASSERT_EQ(anchored, QString::number(works->GetAnchor().GetResult().m_AFs[0], 'f', 3));
    // Its print items, then the report through the preview to a PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("アンカー照査.pdf"));
    const PdfPrinter printer(pdf);
    std::vector<UINT> dialogs;
    Answer({{CArcAnchorPrintDlg::IDD,
                [&](CDialog& d) {
                    dialogs.push_back(CArcAnchorPrintDlg::IDD);
                    GrabDialog(d, QStringLiteral("job-anchor-print.png"));
                    d.SendMessage(WM_COMMAND, IDOK, 0);
                }},
        {CPreviewDlg::IDD, [&](CDialog& d) {
             dialogs.push_back(CPreviewDlg::IDD);
             d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
         }}});
    flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
    DispatchPostedMessages();
    m_script = nullptr;
    ASSERT_EQ(dialogs, (std::vector<UINT> {CArcAnchorPrintDlg::IDD, CPreviewDlg::IDD}));
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    const QString printed = PrintedText(pdf);
    for (const QString& needle : {QStringLiteral("A-2断面"), fs, anchored})
        EXPECT_TRUE(printed.contains(needle)) << needle.toStdString() << "\n" << printed.toStdString();
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    EXPECT_EQ(works->GetMode(), -1);
    CheckShownBoxes();
}
