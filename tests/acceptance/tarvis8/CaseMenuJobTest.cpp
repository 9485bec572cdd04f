// The case windows' own calculations as a person reaches them on the
// shipped sample: the soil removal and the survey dates' groundwater from
// "自動計算" and the cut during construction from "設計・施工照査" on the
// designated-slip case, and the anchor check on the repeated-arc case, each
// computed in its dialog and its report printed from there to a PDF that
// holds the numbers the dialog shows.
#include "SlopeJob.h"

#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/HaidoDlg.h"
#include "outside/ui/arnplan/PerDateGroundWaterDlg.h"
#include "outside/ui/arnplan/ProjectLineDlg.h"
#include "outside/ui/arnplan/TakuchiDlg.h"
#include "framework/ui/controls/ComboBox.h"
#include "report/PreviewDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <tuple>

namespace {

// The pages of a PDF, each without its spaces.
QStringList SpacelessPages(const QString& pdf)
{
    QStringList pages = testsupport::PdfLayoutText(pdf).split(u'\f');
    for (QString& page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

// The number of the first page (from 0) that holds the mark, -1 when none.
qsizetype FirstPageWith(const QStringList& pages, const QRegularExpression& mark)
{
    for (qsizetype p = 0; p < pages.size(); ++p)
        if (pages[p].contains(mark))
            return p;
    return -1;
}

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
    // The result grid's texts of the rows that hold a value in column
    // `filled`, the columns given.
    static std::vector<QStringList> Rows(CDialog& d, int id, long filled, std::initializer_list<long> columns)
    {
        std::vector<QStringList> rows;
        auto* grid = dynamic_cast<CSpread7*>(d.GetDlgItem(id));
        if (!grid)
            return rows;
        for (long row = 1; row <= grid->GetMaxRows(); ++row) {
            if (QString(arn::GetTextStr(grid, filled, row)).trimmed().isEmpty())
                continue;
            QStringList texts;
            for (long col : columns)
                texts << QString(arn::GetTextStr(grid, col, row)).trimmed();
            rows.push_back(texts);
        }
        return rows;
    }
    // The plan dialog's report through its "印刷" and the preview, to the
    // PDF; the dialog closes after.
    Handlers PrintFromPlanDialog(UINT idd, std::function<void(CDialog&)> enter, std::vector<UINT>& dialogs)
    {
        return {{idd,
                    [=, &dialogs](CDialog& d) {
                        dialogs.push_back(idd);
                        enter(d);
                        d.SendMessage(WM_COMMAND, arn::CPlanDlg::IDC_PLAN_PRINT, 0);
                        d.EndDialog(IDCANCEL);
                    }},
            {CPreviewDlg::IDD, [&dialogs](CDialog& d) {
                 dialogs.push_back(CPreviewDlg::IDD);
                 d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
             }}};
    }
    // The geotextile flow of the active case opened from its menu: three
    // layers up the face from (36, 8) to (32, 11), 1.5 m apart, each 15 m
    // into the slope with a strength of 30 kN/m, computed with the normal
    // planned factor given (1.0 seismic). The flow stays open.
    void ComputeGeotextile(arn::CTaisakukou& works, const char16_t* pfsN, arn::CAnchorFlowDlg*& flow)
    {
        ASSERT_NO_FATAL_FAILURE(Menu({u"盛土工計算(&L)", u"ジオテキスタイルの計算"}));
        flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(works, true);
        ASSERT_NE(flow, nullptr) << "the flow did not open: " << QString(m_boxes.LastText()).toStdString();
        auto* areas = dynamic_cast<CSpread7*>(flow->GetDlgItem(arn::CAnchorFlowDlg::IDC_AREAS));
        ASSERT_NE(areas, nullptr);
        const char16_t* row[] = {u"36", u"8", u"32", u"11", u"3", u"1.5", u"", u"15", u"30", u"30"};
        for (long col = 1; col <= long(std::size(row)); ++col)
            ASSERT_TRUE(areas->UserEdit(col, 1, CString(row[col - 1]))) << col;
        Type(*flow, arn::CAnchorFlowDlg::IDC_PFS_N, pfsN);
        Type(*flow, arn::CAnchorFlowDlg::IDC_PFS_Q, u"1.0");
        flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
        DispatchPostedMessages();
    }
    // The option flow's report from its print items: printed through the
    // preview to `pdf`, then written to `docx` by one press of "Word出力",
    // which says it is done.
    void PrintAndWriteOptionReport(CDialog& flow, const QString& pdf, const QString& docx)
    {
        const PdfPrinter printer(pdf);
        m_fileAnswers.push_back(docx);
        std::vector<UINT> dialogs;
        bool word = false;
        Answer({{CArcAnchorPrintDlg::IDD,
                    [&](CDialog& d) {
                        dialogs.push_back(CArcAnchorPrintDlg::IDD);
                        testsupport::WindowDriver(d).Click(word ? int(CArcAnchorPrintDlg::IDC_WORD) : int(IDOK));
                        if (d.GetModalResult() < 0)
                            d.EndDialog(IDCANCEL);
                    }},
            {CPreviewDlg::IDD, [&](CDialog& d) {
                 dialogs.push_back(CPreviewDlg::IDD);
                 ASSERT_TRUE(d.GetDlgItem(CPreviewDlg::IDC_PRINT)->IsWindowVisible());
                 d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
             }}});
        flow.SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
        DispatchPostedMessages();
        const int boxes = m_boxes.Count();
        word = true;
        flow.SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_PRINT, 0);
        DispatchPostedMessages();
        m_script = nullptr;
        ASSERT_EQ(dialogs, (std::vector<UINT> {CArcAnchorPrintDlg::IDD, CPreviewDlg::IDD, CArcAnchorPrintDlg::IDD}));
        ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
        ASSERT_TRUE(QFile::exists(docx)) << "nothing was written";
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。"));
        m_boxes.Clear();
    }
    // What the case view paints: how many records of each kind are drawn with
    // each pen colour and style (texts by their colour).
    static std::map<std::tuple<int, COLORREF, int>, int> PaintedPens(CARNwinView* view)
    {
        CDCRecorder rec;
        PaintInto(view, rec);
        std::map<std::tuple<int, COLORREF, int>, int> pens;
        for (const DCRecord& r : rec.records)
            if (r.kind == DCRecord::Text)
                ++pens[{int(r.kind), r.textColor, 0}];
            else
                ++pens[{int(r.kind), r.pen.color, r.pen.style}];
        return pens;
    }
    // The active case's repeated arcs searched again from its menu, with the
    // formula the dialog offers, in the normal state alone when asked.
    void SearchRepeatedArcs(bool normalOnly)
    {
        Answer({{arn::CCalcSelectRepeatDlg::IDD,
                    [normalOnly](CDialog& d) {
                        testsupport::WindowDriver w(d);
                        if (normalOnly)
                            w.Click(arn::CCalcSelectRepeatDlg::IDC_QUAKE_NORMAL);
                        if (d.GetModalResult() < 0)
                            w.Click(IDOK);
                    }},
            {CCalcRepeatedArcDlg::IDD, [](CDialog& d) {
                 d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_FORMULA, 0);
                 d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
                 d.EndDialog(IDCANCEL);
             }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"繰り返し円弧計算"}));
        m_script = nullptr;
    }
    // The geotextile report's summary page on paper and as Word wrote it
    // (converted in the job's folder `word`), each handed to `check` with its
    // index among the report's pages.
    void CheckGeotextSummary(const QString& pdf, const QString& docx, const QString& word,
        const std::function<void(const QString& page, qsizetype index, bool paper)>& check) const
    {
        const QString dir = m_dir.filePath(word);
        QDir().mkpath(dir);
        for (const QString& report : {pdf, testsupport::WordAsPdf(docx, dir)}) {
            SCOPED_TRACE(QFileInfo(report).fileName().toStdString());
            const QStringList pages = SpacelessPages(report);
            const qsizetype summary
                = FirstPageWith(pages, QRegularExpression(QStringLiteral("ジオテキスタイルを考慮した安定計算")));
            ASSERT_GE(summary, 0);
            check(pages[summary], summary, report == pdf);
        }
    }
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
    // The force the slope needs at its planned factor without the anchors,
    // by hand from the circle's resisting and sliding forces of the
    // Fellenius form: Pr = pFs·ΣT − ΣS.
    const arn::CArcAnchorResult& r = works->GetAnchor().GetResult();
    const double pfs = works->GetAnchor().m_pFs[0];
    const QString pr = QString(arn::GetTextStr(result, 6, 1)).trimmed();
    EXPECT_EQ(pr, QString::number(pfs * r.m_T[0] - r.m_S[0], 'f', 2)) << "S " << r.m_S[0] << " T " << r.m_T[0];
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
    // The summary states that force as the dialog and the list of circles do.
    const QString needed = QStringLiteral("必要抑止力Pr") + pr;
    EXPECT_TRUE(printed.contains(needed)) << needed.toStdString() << "\n" << printed.toStdString();
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    EXPECT_EQ(works->GetMode(), -1);
    CheckShownBoxes();
}

TEST_F(CaseMenuJob, TheSurveyDatesGroundwaterRunsFromTheCaseMenuAndPrintsItsResults)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(1);
    const QString pdf = m_dir.filePath(QStringLiteral("観測日時別.pdf"));
    const PdfPrinter printer(pdf);
    std::vector<QStringList> shown; // 観測日時, 常時 Fs, 常時 Pr
    std::vector<UINT> dialogs;
    using D = arn::CPerDateGroundWaterDlg;
    Answer(PrintFromPlanDialog(
        D::IDD,
        [&](CDialog& d) {
            Type(d, D::IDC_PFS_N, u"1.2");
            Type(d, D::IDC_PFS_Q, u"1.0");
            // Two wells on the slope, each below its ground.
            auto* wells = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_GAUGES));
            auto* dates = dynamic_cast<CSpread7*>(d.GetDlgItem(D::IDC_SURVEYS));
            ASSERT_TRUE(wells && dates);
            const char16_t* wellRows[2][4] = {{u"BV-1", u"20", u"12", u"10"}, {u"BV-2", u"12.5", u"10", u"30"}};
            for (long row = 1; row <= 2; ++row)
                for (long col = 1; col <= 4; ++col)
                    ASSERT_TRUE(wells->UserEdit(col, row, CString(wellRows[row - 1][col - 1])));
            // The spring survey reads the wells higher than the winter one.
            const char16_t* dateRows[2][7] = {{u"2024/01/15", u"0", u"13", u"60", u"2", u"11.5", u"8"},
                {u"2024/04/15", u"0", u"15", u"60", u"3", u"14", u"10.5"}};
            for (long row = 1; row <= 2; ++row)
                for (long col = 1; col <= 7; ++col)
                    ASSERT_TRUE(dates->UserEdit(col, row, CString(dateRows[row - 1][col - 1])));
            d.SendMessage(WM_COMMAND, D::IDC_CALC, 0);
            shown = Rows(d, D::IDC_RESULT, 2, {1, 2, 3});
            GrabDialog(d, QStringLiteral("job-per-date.png"));
        },
        dialogs));
    ASSERT_NO_FATAL_FAILURE(Menu({u"自動計算(&A)", u"地下水位計算（VGRAPH連動）"}));
    m_script = nullptr;
    ASSERT_EQ(dialogs, (std::vector<UINT> {D::IDD, CPreviewDlg::IDD})) << QString(m_boxes.LastText()).toStdString();
    ASSERT_EQ(shown.size(), 2u) << "a result for each survey";
    EXPECT_EQ(shown[0][0], QStringLiteral("2024/01/15"));
    // The higher water leaves the slope less safe.
    EXPECT_LT(shown[1][1].toDouble(), shown[0][1].toDouble());
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_EQ(Docs()[1]->GetTaisakukou()->GetMode(), -1);
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    const QString printed = PrintedText(pdf);
    for (const QString& needle : {QStringLiteral("観測日時別地下水位安定計算"), QStringLiteral("A-1断面"),
             QStringLiteral("BV-1"), QStringLiteral("BV-2")})
        EXPECT_TRUE(printed.contains(needle)) << needle.toStdString() << "\n" << printed.toStdString();
    for (const QStringList& row : shown)
        for (const QString& value : row.mid(1))
            EXPECT_TRUE(printed.contains(value)) << value.toStdString() << "\n" << printed.toStdString();
    CheckShownBoxes();
}

TEST_F(CaseMenuJob, TheCutDuringConstructionRunsFromTheCaseMenuAndPrintsItsResults)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // The ground before the cut, typed on the input screen: the crest 2 m
    // higher and wider.
    m_frame->ActivateCaseAt(0);
    ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"地形の新規入力"}));
    ASSERT_NO_FATAL_FAILURE(TypePoints(0, {{u"0", u"22"}, {u"22", u"22"}, {u"40", u"5"}, {u"60", u"5"}}));
    ASSERT_EQ(Cl().GetShapeSize(0), 2);
    m_frame->ActivateCaseAt(1);
    const QString pdf = m_dir.filePath(QStringLiteral("切土施工.pdf"));
    const PdfPrinter printer(pdf);
    std::vector<QStringList> shown; // 照査標高, 切土量, Fs, Pr
    std::vector<UINT> dialogs;
    using P = arn::CProjectLineDlg;
    Answer(PrintFromPlanDialog(
        P::IDD,
        [&](CDialog& d) {
            auto* before = dynamic_cast<CComboBox*>(d.GetDlgItem(P::IDC_BEFORE));
            ASSERT_NE(before, nullptr);
            before->SetCurSel(1);
            Type(d, P::IDC_PFS, u"1.2");
            Type(d, P::IDC_Y1, u"22");
            Type(d, P::IDC_Y2, u"20");
            Type(d, P::IDC_PITCH, u"1");
            d.SendMessage(WM_COMMAND, P::IDC_CALC, 0);
            shown = Rows(d, P::IDC_RESULT, 3, {1, 2, 3, 4});
            GrabDialog(d, QStringLiteral("job-project-cut.png"));
        },
        dialogs));
    ExpectBox(QStringLiteral("現在選択のケースを施工後地形として"), IDOK);
    ASSERT_NO_FATAL_FAILURE(Menu({u"設計・施工照査(&P)", u"切土施工中の安定度照査"}));
    m_script = nullptr;
    ASSERT_EQ(dialogs, (std::vector<UINT> {P::IDD, CPreviewDlg::IDD})) << QString(m_boxes.LastText()).toStdString();
    ASSERT_EQ(shown.size(), 3u) << "a result for each check elevation";
    EXPECT_EQ(shown[0][0], QStringLiteral("22.000"));
    EXPECT_EQ(shown[2][0], QStringLiteral("20.000"));
    EXPECT_EQ(Docs()[1]->GetTaisakukou()->GetMode(), -1);
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    const QString printed = PrintedText(pdf);
    for (const QString& needle : {QStringLiteral("切土施工時の安定度照査"), QStringLiteral("A-1断面")})
        EXPECT_TRUE(printed.contains(needle)) << needle.toStdString() << "\n" << printed.toStdString();
    // Each row as the dialog shows it: the elevation, Fs, Pr and the volume
    // after them, each with the digits the dialog gives it.
    for (const QStringList& row : shown) {
        const QString line = row[0] + row[2] + row[3] + row[1];
        EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << printed.toStdString();
    }
    // The one box was the confirmation.
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(QString(m_boxes.LastText()).startsWith(QStringLiteral("現在選択のケースを施工後地形として")));
}

TEST_F(CaseMenuJob, TheResidentialLandMethodPrintsAndWritesTheFactorsItComputed)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(1);
    const QString pdf = m_dir.filePath(QStringLiteral("宅地.pdf"));
    const QString docx = m_dir.filePath(QStringLiteral("宅地.docx"));
    const PdfPrinter printer(pdf);
    m_fileAnswers.push_back(docx);
    QStringList shown; // Kh, 常時 Fs, 地震時 Fs
    std::vector<UINT> dialogs;
    using D = arn::CTakuchiDlg;
    Answer({{D::IDD,
                [&](CDialog& d) {
                    dialogs.push_back(D::IDD);
                    // The moment centre above the slope, Kh 0.25, the
                    // Fellenius form the dialog starts with.
                    Type(d, D::IDC_XO, u"30");
                    Type(d, D::IDC_YO, u"32");
                    Type(d, D::IDC_KH, u"0.25");
                    d.SendMessage(WM_COMMAND, D::IDC_CALC, 0);
                    const auto rows = Rows(d, D::IDC_RESULT, 5, {3, 5, 7});
                    ASSERT_EQ(rows.size(), 1u) << QString(m_boxes.LastText()).toStdString();
                    shown = rows[0];
                    GrabDialog(d, QStringLiteral("job-takuchi.png"));
                    // Printed, then written to Word, each through 印刷 and
                    // the preview it opens.
                    d.SendMessage(WM_COMMAND, D::IDC_PLAN_PRINT, 0);
                    d.SendMessage(WM_COMMAND, D::IDC_PLAN_PRINT, 0);
                    d.EndDialog(IDCANCEL);
                }},
        {CPreviewDlg::IDD, [&](CDialog& d) {
             dialogs.push_back(CPreviewDlg::IDD);
             const bool first = dialogs.size() == 2;
             ASSERT_TRUE(d.GetDlgItem(first ? CPreviewDlg::IDC_PRINT : CPreviewDlg::IDC_WORD)->IsWindowVisible());
             d.SendMessage(WM_COMMAND, first ? CPreviewDlg::IDC_PRINT : CPreviewDlg::IDC_WORD, 0);
         }}});
    ASSERT_NO_FATAL_FAILURE(Menu({u"盛土工計算(&L)", u"盛土等防災マニュアル (二次元分割法)"}));
    m_script = nullptr;
    ASSERT_EQ(dialogs, (std::vector<UINT> {D::IDD, CPreviewDlg::IDD, CPreviewDlg::IDD}))
        << QString(m_boxes.LastText()).toStdString();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("0.250"));
    ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    ASSERT_TRUE(QFile::exists(docx)) << "nothing was written";
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。"));
    const QString dir = m_dir.filePath(QStringLiteral("word"));
    QDir().mkpath(dir);
    PrintedText(pdf);
    // The summary opens the paper and follows Word's title page: the method
    // computed, its factors in both states and the Kh they were computed with.
    for (const QString& report : {pdf, testsupport::WordAsPdf(docx, dir)}) {
        SCOPED_TRACE(QFileInfo(report).fileName().toStdString());
        const QStringList pages = SpacelessPages(report);
        const qsizetype summary = FirstPageWith(pages, QRegularExpression(QStringLiteral("ΣM[Dd]")));
        ASSERT_GE(summary, 0);
        EXPECT_LE(summary, report == pdf ? 0 : 1);
        const QString& page = pages[summary];
        for (const QString& needle : {QStringLiteral("二次元の分割法(フェレニウス式)"), shown[1], shown[2], shown[0]})
            EXPECT_TRUE(page.contains(needle)) << needle.toStdString() << "\n" << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Fellenius法"))) << page.toStdString();
    }
}

TEST_F(CaseMenuJob, TheGeotextileLayersPrintAndWriteTheFactorsTheyGive)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(2);
    arn::CTaisakukou* works = Docs()[2]->GetTaisakukou();
    arn::CAnchorFlowDlg* flow = nullptr;
    ASSERT_NO_FATAL_FAILURE(ComputeGeotextile(*works, u"1.2", flow));
    // Fs and the Fs with the layers of each state the case computes.
    const std::vector<QStringList> shown = Rows(*flow, arn::CAnchorFlowDlg::IDC_RESULT, 3, {2, 3});
    ASSERT_FALSE(shown.empty()) << QString(m_boxes.LastText()).toStdString();
    for (const QStringList& state : shown)
        EXPECT_GT(state[1].toDouble(), state[0].toDouble()) << "the layers hold the slope";
    GrabDialog(*flow, QStringLiteral("job-geotext.png"));
    // Printed through the print items and the preview they open, then
    // written to Word by one press of the print items' "Word出力".
    const QString pdf = m_dir.filePath(QStringLiteral("ジオテキスタイル.pdf"));
    const QString docx = m_dir.filePath(QStringLiteral("ジオテキスタイル.docx"));
    ASSERT_NO_FATAL_FAILURE(PrintAndWriteOptionReport(*flow, pdf, docx));
    const QString printed = PrintedText(pdf);
    // The layers stand one above another at 11, 9.5 and 8 m.
    for (const QString& y : {QStringLiteral("11.000"), QStringLiteral("9.500"), QStringLiteral("8.000")})
        EXPECT_TRUE(printed.contains(y)) << y.toStdString() << "\n" << printed.toStdString();
    // The report's first page (after Word's title page) gives the factors
    // the dialog shows, without and with the layers.
    CheckGeotextSummary(pdf, docx, QStringLiteral("word"), [&shown](const QString& page, qsizetype index, bool paper) {
        EXPECT_LE(index, paper ? 0 : 1);
        for (const QStringList& state : shown)
            for (const QString& fs : state)
                EXPECT_TRUE(page.contains(fs)) << fs.toStdString() << "\n" << page.toStdString();
    });
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    EXPECT_EQ(works->GetMode(), -1);
}

// The repeated arcs of the sample's case A-2 searched again in the normal
// state only, then the geotextile over them: the layers are computed in
// that state alone, and the report's first page, on paper and in Word, is
// the normal state's, judged OK against a planned factor below the one the
// layers give.
TEST_F(CaseMenuJob, AGeotextileOfANormalOnlySearchReportsTheNormalStateAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(2);
    ASSERT_NO_FATAL_FAILURE(SearchRepeatedArcs(true));
    ASSERT_EQ(Docs()[2]->GetArcCase()->GetKey().m_nQuake, 0);
    arn::CTaisakukou* works = Docs()[2]->GetTaisakukou();
    arn::CAnchorFlowDlg* flow = nullptr;
    ASSERT_NO_FATAL_FAILURE(ComputeGeotextile(*works, u"1.0", flow));
    const arn::CArcAnchorResult& r = works->GetGeotext().GetResult();
    ASSERT_TRUE(r.HasState(0));
    ASSERT_FALSE(r.HasState(1)) << "the layers were computed in the seismic state";
    ASSERT_GT(r.m_AFs[0], 1.0) << "the planned factor is not below the one the layers give";
    const QString pdf = m_dir.filePath(QStringLiteral("ジオテキスタイル常時.pdf"));
    const QString docx = m_dir.filePath(QStringLiteral("ジオテキスタイル常時.docx"));
    ASSERT_NO_FATAL_FAILURE(PrintAndWriteOptionReport(*flow, pdf, docx));
    const QString afs = QString::number(r.m_AFs[0], 'f', 3);
    CheckGeotextSummary(pdf, docx, QStringLiteral("word-normal"), [&afs](const QString& page, qsizetype, bool) {
        EXPECT_TRUE(page.contains(QStringLiteral("常時"))) << page.toStdString();
        EXPECT_TRUE(page.contains(afs)) << afs.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("OK"))) << page.toStdString();
        for (const QString& seismic : {QStringLiteral("地震時"), QStringLiteral("OUT"), QStringLiteral("設計水平震度")})
            EXPECT_FALSE(page.contains(seismic)) << seismic.toStdString() << "\n" << page.toStdString();
    });
    flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
    DispatchPostedMessages();
    EXPECT_EQ(works->GetMode(), -1);
}

// The sample's repeated-arc case searched again, saved and opened again:
// its view draws the grid of centres and the Fs contours it drew before.
TEST_F(CaseMenuJob, TheRepeatedArcCaseDrawsItsCentresAndContoursAgainOnceReopened)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(2);
    ASSERT_NO_FATAL_FAILURE(SearchRepeatedArcs(false));
    ASSERT_TRUE(Docs()[2]->GetArcCase()->GetKey().m_bContour) << "the sample's search draws no contours";
    // The shape being edited is marked while the input window shows; the
    // frame sets the mark at its idle updates, so both paints wait for it.
    const bool marked = GetConditionList()->IsHilight();
    const auto computed = PaintedPens(ViewOf(Docs()[2]));
    // The dotted grid of centres and the solid contours in the range's blue.
    const COLORREF blue = RGB(0, 128, 255);
    EXPECT_GT(computed.count({int(DCRecord::Polyline), blue, PS_DOT}), 0u) << "no grid of centres";
    EXPECT_GT(computed.count({int(DCRecord::Polyline), blue, PS_SOLID}), 0u) << "no contours";

    const QString path = m_dir.filePath(QStringLiteral("再計算.tv8"));
    m_fileAnswers.push_back(path);
    ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"名前を付けて保存(&A)..."}));
    ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"新規の現場作成(&N)"}));
    m_fileAnswers.push_back(path);
    ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"開く(&O)..."}));
    ASSERT_EQ(Docs().size(), 3u);
    m_frame->ActivateCaseAt(2);
    QElapsedTimer idle;
    idle.start();
    while (GetConditionList()->IsHilight() != marked && idle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(PaintedPens(ViewOf(Docs()[2])), computed);
    CheckShownBoxes();
}
