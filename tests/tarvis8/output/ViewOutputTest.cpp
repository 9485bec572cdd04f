// The case view's output: the print run of a case's report to PDF, the
// report entries through the preview, the Word output with its folder, the
// screen print and the CAD saves.
#include "app/AppSystemData.h"
#include "cad/CadExport2Dlg.h"
#include "common/TestSupport.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "framework/FileDialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arncalc/ArcCase.h"
#include "report/PrnARN.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "outside/arninput/ConditionList.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "report/PreviewDlg.h"
#include "report/PreviewFit.h"
#include "report/PrnARN.h"
#include "report/PrnManager.h"
#include "dialogs/result/CalcResults.h"
#include "outside/arncalc/CalcResArray.h"
#include "report/CaseMemoLines.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "tarvis8/output/KindReportSites.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "view/ARNwinView.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

namespace {

// A case view that notes the print hooks as the print run calls them.
class RecordingView : public CARNwinView
{
public:
    // Names are pushed in call order, one entry a call, and tests compare the whole vector. A page
    // adds "dc" and then "print", so a three-page run holds nine entries: prepare, begin, three
    // pairs and end.
    std::vector<std::string> hooks;
    // Stays 0 until a run has passed through OnBeginPrinting, so a test that reads a count here
    // also knows the run got that far.
    UINT maxPage = 0;
    // Changes the drawing options while a page prints, as a report may.
    bool changeOptions = false;

    // Each hook notes its name first and then hands over to the base class with the same
    // arguments. A stage that the base class refuses is therefore still on the list, which is how
    // the refused-begin test can expect "begin" with no page after it.
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        hooks.push_back("prepare");
        return CARNwinView::OnPreparePrinting(info);
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override
    {
        hooks.push_back("begin");
        CARNwinView::OnBeginPrinting(dc, info);
        // Read only after the base class has handled the begin, because the count wanted is the
        // one it leaves in info. Read before the call, it would be whatever the preparation had
        // put there.
        maxPage = info->GetMaxPage();
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        // A view prepares its DC for the screen too, with no print info. Those calls are passed on
        // but not noted, otherwise a repaint during a run would add a "dc" that belongs to no
        // page.
        if (info)
            hooks.push_back("dc");
        CARNwinView::OnPrepareDC(dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        hooks.push_back("print");
        // The flag is overwritten just before the base class prints the page, on every page. 7
        // differs from the 1 that the tests set beforehand, so a run that fails to put the options
        // back shows up as 7 afterwards.
        if (changeOptions)
            DrawOption().flag[0] = 7;
        CARNwinView::OnPrint(dc, info);
    }
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override
    {
        hooks.push_back("end");
        CARNwinView::OnEndPrinting(dc, info);
    }
};

// Runs a recording view on the document of one small case, with the modal dialogs answered by
// code. SetUp installs handlers for the print and file dialogs that note what was asked and answer
// from m_printAnswer and m_chosen; other dialogs go through m_script. Prints land in m_pdf, which
// the tests then read back with pdfinfo and pdftotext. A test steers a run by setting these
// members before it triggers the command.
class ViewOutputTest : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lines below already use its temporary folder,
        // m_dir.
        ShellTest::SetUp();
        m_pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        // The handler captures this fixture, so the one it replaces is kept and put back in
        // TearDown; left installed, it would refer to a destroyed object in the next test.
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            ++m_printDialogs;
            // The proposal is put together before the output is redirected to m_pdf. It joins the
            // dialog's folder and the print job's name: the folder 出力 and the job 無題 give
            // 出力/無題.pdf. It is noted for a cancelled dialog as well.
            m_pdfProposal = QDir(d.GetPdfFolder().ToQString()).filePath(d.Printer()->docName() + ".pdf");
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(m_pdf);
            // Looked up when the dialog is asked for, not when the handler is installed, so a test
            // may switch between IDOK and IDCANCEL from one run to the next.
            return m_printAnswer;
        });
        // Each request is stored before it is answered, so its folder, name and filter can be
        // checked even when the dialog is cancelled. An empty m_chosen is the cancel answer; any
        // other text is returned as the chosen path.
        m_previousFile = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            m_fileRequests.push_back(request);
            path = m_chosen;
            return m_chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
        // The handlers are already in place here, so a print or file dialog raised from now on
        // gets its answer from the fixture instead of waiting for a user.
        Start();
        AddShapes();
        // The standard report of these tests: the safety factors on a
        // portrait page, the slice summary on a landscape one and its
        // explanation on a portrait one.
        m_items = CalcPrintItems();
        // CalcPrintItems hands out a shared array by reference. The copy just taken in m_items is
        // what TearDown writes back, so tests may refill the array freely.
        CalcPrintItems().fill(0);
        // Two items give three pages: item 3 the safety factors, item 8 the slice summary together
        // with its explanation. The page counts of 3 in the tests below rest on this choice.
        CalcPrintItems()[3] = CalcPrintItems()[8] = 1;
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        // The normal state only and no planned safety factor: one slice
        // table page and no required-deterrent-force page.
        m_case->SetQuake(0);
        // -9e32 marks a value that is not set. The first entry belongs to the normal state, the
        // second to the seismic one.
        m_case->m_PFs = {-9e32, -9e32};
        // The new case's document is taken from the end of the list, so this has to follow NewCase
        // directly; another document opened in between would be picked instead.
        m_doc = Docs().back();
        // The view is a member of the fixture and not made by the document, so the document has to
        // be told to drop it again before the fixture goes away.
        m_doc->AddView(&m_view);
        // Dialogs raised while the shell started are forgotten, so a test can compare m_modal with
        // the exact list of dialogs its own commands opened.
        m_modal.clear();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, where m_doc may still be
        // null. ASavedSitesCasePrintsItsSectionAndReport also sets it to null while it changes
        // documents.
        if (m_doc)
            m_doc->RemoveView(&m_view);
        SetFileDialogHandler(m_previousFile);
        CPrintDialog::SetHandler(m_previousPrint);
        // Restores the shared print items whatever a test wrote into them. This is why tests and
        // helpers change the array without cleaning up after themselves.
        CalcPrintItems() = m_items;
        ShellTest::TearDown();
    }
    // The preview dialog answers with one of its buttons, or closes.
    void AnswerPreview(int button)
    {
        // The script keeps the button by value and runs later, when a dialog opens. It replaces
        // any earlier script and stays in force for further dialogs until another one is set.
        m_script = [this, button](CDialog& d) {
            // A dialog other than the preview is cancelled at once. Left unanswered, it would keep
            // its modal loop running and the test would never return.
            if (d.GetTemplateId() != CPreviewDlg::IDD) {
                d.EndDialog(IDCANCEL);
                return;
            }
            auto& preview = static_cast<CPreviewDlg&>(d);
            // Noted before the button is pressed, while the preview is known to be open with its
            // pages laid.
            m_previewPages = preview.GetPageCount();
            // 0 stands for closing without a choice. Any other value is sent as the command of
            // that button, so the preview handles it just as it handles a click.
            if (button)
                preview.SendMessage(WM_COMMAND, WPARAM(button), 0);
            else
                preview.EndDialog(IDCANCEL);
        };
    }
    // Given a page range, pdfinfo prints a "Page n size" line for each page in place of a single
    // size for the document, and the tests match those lines. The range ends at page 9, while the
    // "Pages:" line still gives the full count. The orientation check below therefore asks for
    // each page's size separately.
    QString PdfInfo()
    {
        QByteArray output;
        QString error;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"), m_pdf}, &output,
            &error))
            << error.toStdString();
        return QString::fromUtf8(output);
    }

    // A computed designated-slip case in both states: one stratum, a slip
    // surface from the terrain at x 5 down to y 1 and up to it at x 40,
    // printed with the items 3, 4 and 6 to 11.
    void ComputeDesignatedSlip()
    {
        // A failed ASSERT inside a helper leaves only that helper. The check that follows stops
        // here, so that no calculation runs on a half-built case.
        DesignatedSlipCase(Cl(), *m_case);
        if (HasFatalFailure())
            return;
        arn::CCalcDriver driver;
        // The driver needs its case and cross-section before CreateCalc, and CreateCalc before
        // KeisanFs. Every use of the driver in these tests keeps this order.
        driver.SetDataPtr(m_case, &Cl());
        ASSERT_TRUE(driver.CreateCalc(*m_case));
        // Both results start as not set, so a state that the driver leaves alone would reach m_Fs
        // as -9e32 and not as a plausible 0.
        double fs = -9e32, fsq = -9e32;
        ASSERT_EQ(driver.KeisanFs(fs, fsq), arn::kCalcOk);
        // The results are written into the case by hand, the normal state at index 0 and the
        // seismic one at index 1. The driver gives them back through its arguments, and the report
        // is printed from the case.
        m_case->m_Fs[0] = fs;
        m_case->m_Fs[1] = fsq;
        // Replaces the two items chosen in SetUp. A test that wants a single part of the report
        // has to refill the array after calling this helper.
        CalcPrintItems().fill(0);
        for (int i : {3, 4, 6, 7, 8, 9, 10, 11})
            CalcPrintItems()[size_t(i)] = 1;
    }
    // Every page opens with the case name, the titles follow in item order
    // and only the slice summary's run of pages is landscape; gives the
    // orientation of each page.
    void ExpectStandardReportPages(std::vector<bool>& landscape)
    {
        // The page count comes from the "Pages:" line. If pdfinfo printed none, the empty capture
        // converts to 0 and the check below stops with pdfinfo's whole output in the message.
        const QString info = PdfInfo();
        const QRegularExpression pagesLine(QStringLiteral("Pages: +(\\d+)"));
        const int pages = pagesLine.match(info).captured(1).toInt();
        ASSERT_GE(pages, 6) << info.toStdString();
        QString all;
        // -1 means that no summary page has been met. Pages are counted from 1 here, while the
        // vector holds page n at index n - 1.
        int firstSummary = -1;
        landscape.clear();
        for (int n = 1; n <= pages; ++n) {
            QByteArray text;
            QString error;
            // Each page is extracted by itself, so its first words can be checked. The text is
            // trimmed and the leading page number taken off: on page 3, "3", a line break and
            // "ケースA" become "ケースA". Only the number of that very page is removed, so a wrong page
            // number also fails the check.
            ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n), m_pdf,
                    QStringLiteral("-")},
                &text, &error));
            // The page number stands above the case-name line.
            const QString page
                = QString::fromUtf8(text).trimmed().remove(QRegularExpression(QStringLiteral("^%1\\s*").arg(n)));
            // Every page opens with the case name.
            EXPECT_TRUE(page.startsWith(QStringLiteral("ケースA"))) << n << page.left(60).toStdString();
            // Only the first page with the title counts. Later pages that show it as well must not
            // move the start of the landscape run.
            if (page.contains(QStringLiteral("スライス集計表")) && firstSummary < 0)
                firstSummary = n;
            // Capture 1 is the width and capture 3 the height, both in whole points; capture 2
            // swallows the decimals. "Page 2 size: 841.89 x 595.28" gives 841 and 595, and 841 >
            // 595 makes the page landscape.
            const QRegularExpression size(QStringLiteral("Page +%1 size: +(\\d+)(\\.\\d*)? x (\\d+)").arg(n));
            QByteArray pageInfo;
            ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n), m_pdf}, &pageInfo,
                &error));
            const QRegularExpressionMatch m = size.match(QString::fromUtf8(pageInfo));
            ASSERT_TRUE(m.hasMatch()) << n;
            landscape.push_back(m.captured(1).toInt() > m.captured(3).toInt());
            // The texts are joined in page order, so that the search for the titles below can run
            // across page breaks.
            all += page + QStringLiteral("\n");
        }
        // Only the slice-summary pages are landscape: from the summary's first
        // page (normal table, its further sections, the seismic table, the
        // figure) up to the explanation's portrait page.
        ASSERT_GT(firstSummary, 0);
        // Walks to the first page after the landscape run. With the summary starting on page 5 and
        // pages 5 to 7 landscape, end becomes 8 and the run is 8 - 5 = 3 pages long. If the
        // summary's first page is portrait, end stays at firstSummary and the length 0 fails.
        int end = firstSummary;
        while (end <= pages && landscape[size_t(end - 1)])
            ++end;
        EXPECT_GE(end - firstSummary, 2) << "the normal and the seismic table";
        // Checks both directions at once: a portrait page inside the run fails, and so does a
        // landscape page before or after it.
        for (int n = 1; n <= pages; ++n)
            EXPECT_EQ(landscape[size_t(n - 1)], n >= firstSummary && n < end) << n;
        // Each title is searched from just behind the start of the one found before, which makes
        // this a test of order and not just of presence. A title that is not found gives -1 and
        // fails, but leaves the position where it was, so the titles after it are still judged.
        qsizetype at = 0;
        for (const QString& title : {QStringLiteral("安全率計算"), QStringLiteral(" 1."), QStringLiteral("常時"),
                 QStringLiteral(" 2."), QStringLiteral("地震時"), QStringLiteral("有効抵抗力計算式"),
                 QStringLiteral("座標の入力情報"), QStringLiteral("スライス集計表")}) {
            const qsizetype found = all.indexOf(title.trimmed(), at);
            EXPECT_GE(found, at) << title.toStdString();
            if (found >= 0)
                at = found + 1;
        }
    }

    RecordingView m_view;
    // Points to the case made by NewCase; the fixture does not delete it. A print run clears the
    // view's own m_pPrintCase but not this pointer, so tests set the view's again from here before
    // each run.
    arn::CCase* m_case = nullptr;
    // Must name the document that m_view is attached to at the moment, since TearDown detaches the
    // view from exactly this one. A test that moves the view has to update it.
    CARNwinDoc* m_doc = nullptr;
    QString m_pdf;
    CPrintDialog::Handler m_previousPrint;
    FileDialogHandler m_previousFile;
    intptr_t m_printAnswer = IDOK;
    int m_printDialogs = 0;
    QString m_pdfProposal;
    // -1 until a script has seen a preview, so it cannot be mistaken for a report without pages.
    int m_previewPages = -1;
    std::vector<FileDialogRequest> m_fileRequests;
    // Empty at first, so until a test names a path, file dialogs are cancelled.
    CString m_chosen;
    std::array<int, 12> m_items {};
};

} // namespace

TEST_F(ViewOutputTest, APrintRunLaysTheReportOutAndPrintsItsPagesInTheirOrientations)
{
    // 1 is the value to be found again after the run; with changeOptions on, each of the three
    // pages overwrites it with 7 while it prints.
    m_view.DrawOption().flag[0] = 1;
    m_view.changeOptions = true;
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    // Three pages give three pairs of "dc" and "print" between one begin and one end. An extra
    // pair would mean a page printed twice or beyond the report's end.
    EXPECT_EQ(m_view.hooks,
        (std::vector<std::string> {"prepare", "begin", "dc", "print", "dc", "print", "dc", "print", "end"}));
    EXPECT_EQ(m_view.maxPage, 3u);
    EXPECT_EQ(m_view.DrawOption().flag[0], 1);
    // The end of the run also clears what belonged to it: the kind, the case and the layout. The
    // next run must therefore be given its case again.
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_view.m_pPrintCase, nullptr);
    EXPECT_EQ(m_view.m_pInsAll, nullptr);
    const QString info = PdfInfo();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           3"))) << info.toStdString();
    // A4 is 595 by 842 points, or 841.89 before rounding. The pattern takes 841 or 842 with or
    // without decimals, so it does not depend on how the size was rounded. Page 2 has the two
    // numbers exchanged.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d*)? x 84[12]"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +84[12](\\.\\d*)? x 595"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +3 size: +595(\\.\\d*)? x 84[12]"))))
        << info.toStdString();
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("ケースA"))) << text.toStdString();
}

TEST_F(ViewOutputTest, ThePrintDialogProposesTheSitesPdfInTheLastExportFolder)
{
    const QString folder = m_dir.filePath(QStringLiteral("出力"));
    GetARNwinApp()->GetSystemData().m_strLastExport = CString(folder);
    // A cancelled dialog is enough here, because the handler notes the proposal before it answers.
    // The folder need not exist either, as nothing is written to it.
    m_printAnswer = IDCANCEL;
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    EXPECT_EQ(m_printDialogs, 1);
    // The site has not been saved, so it has no folder of its own and its name is 無題. The folder
    // therefore comes from m_strLastExport.
    EXPECT_EQ(m_pdfProposal, QDir(folder).filePath(QStringLiteral("無題.pdf")));
}

TEST_F(ViewOutputTest, ReportFileDialogsOpenInTheSitesFolderThenWhereThisSessionLastSavedOne)
{
    // A site saved in its folder, the last export of an earlier session
    // elsewhere.
    const QString site = m_dir.filePath(QStringLiteral("現場"));
    // The site's own folder has to win over the last export, which is set to a different folder so
    // that the two cannot be confused. The proposed name is the site's file name with its .tv8
    // replaced by .pdf.
    SiteState().strGenbaPath = CString(site + QStringLiteral("/minamidai.tv8"));
    GetARNwinApp()->GetSystemData().m_strLastExport
        = CString(m_dir.filePath(QStringLiteral("前回")) + QStringLiteral("/"));
    m_view.m_pPrintCase = m_case;
    m_printAnswer = IDCANCEL;
    m_view.OnFilePrint();
    EXPECT_EQ(m_pdfProposal, site + QStringLiteral("/minamidai.pdf"));
    m_chosen = CString();
    // With 2 as its last argument the request leads to the save dialog of the Word output. The
    // empty m_chosen cancels it, but its starting folder is recorded all the same.
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    EXPECT_EQ(m_fileRequests[0].initialDir.ToQString(), site + QStringLiteral("/"));

    // A PDF saved elsewhere: both dialogs open there from now on.
    m_printAnswer = IDOK;
    // Set again because the run above let go of its case, although that run was cancelled.
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    ASSERT_TRUE(QFile::exists(m_pdf));
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 2u);
    // The Word dialog now starts in the folder where the PDF was saved, so both outputs share one
    // remembered folder.
    EXPECT_EQ(m_fileRequests[1].initialDir.ToQString(), m_dir.path() + QStringLiteral("/"));
    m_printAnswer = IDCANCEL;
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    // Only the folder follows the saved PDF. The file was out.pdf, yet the proposal keeps the
    // site's name, minamidai.pdf.
    EXPECT_EQ(m_pdfProposal, m_dir.filePath(QStringLiteral("minamidai.pdf")));
}

TEST_F(ViewOutputTest, ARefusedBeginLaysNothingAndLeavesTheOptions)
{
    m_view.DrawOption().flag[0] = 1;
    m_view.changeOptions = true;
    m_view.m_pPrintCase = m_case;
    // The view is given a layout that is already printing, so beginning another run on it has to
    // fail. This is a way to reach the refusal without damaging the case or the forms.
    m_view.m_pInsAll = std::make_unique<CInsAll3>();
    ASSERT_TRUE(m_view.m_pInsAll->BeginPrinting()); // a run already open
    m_view.OnFilePrint();
    // The end hook runs although begin was refused, and the layout is released there. No page hook
    // is called, so the flag is never set to 7 and no PDF is written.
    EXPECT_EQ(m_view.hooks, (std::vector<std::string> {"prepare", "begin", "end"}));
    EXPECT_EQ(m_view.DrawOption().flag[0], 1);
    EXPECT_EQ(m_view.m_pInsAll, nullptr);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(ViewOutputTest, InputDataReportClosedWithoutPrintingLeavesNoKind)
{
    // 0 closes the preview, so the print dialog must not be asked for, and the print kind that
    // this report uses must be back at 0.
    AnswerPreview(0);
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_INPUT_DATA_REPORT, 0);
    EXPECT_EQ(m_modal, (std::vector<UINT> {CPreviewDlg::IDD}));
    EXPECT_EQ(m_previewPages, 1);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_printDialogs, 0);

    // Printed from the preview, the run reports the view's own case.
    AnswerPreview(CPreviewDlg::IDC_PRINT);
    // No case is put into m_pPrintCase here: the view has to supply its own. The recorded maxPage
    // shows that the run went through this view's hooks and not through another view's.
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_FRAME_LOAD_REPORT, 0);
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_EQ(m_view.maxPage, 1u);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("のり枠荷重計算書"))) << text.toStdString();
}

TEST_F(ViewOutputTest, AStoredResultOfAnotherCaseIsReportedAloneWhateverThisViewShows)
{
    // This view's case shows its repeated arcs: its own report is that of
    // the repeated arcs, with their list.
    ComputeDesignatedSlip();
    const reportpdf::RepeatListOnly listOnly(m_script);
    GetRepeatList()->SetShowResult(true);
    // Checked first as the contrast for the test: for the case itself this view gives kind 10,
    // while for the stored results below it has to give 0.
    ASSERT_EQ(m_view.GetPrintKind(), 10);
    EXPECT_EQ(m_view.CaseReportKind(m_case), 10);
    // A designated-slip result of another case from the safety list, and one
    // of this case: each is the standard report of the result.
    arn::CCase other = *m_case;
    // other is a copy, so the new name does not reach the view's case. The name also tells the two
    // stored results apart.
    other.SetCaseName(CString(u"B-1断面"));
    arn::CCalcResArray& stored = *GetCalcResArray();
    // The result array is shared beyond this test. Its size is kept so that the two entries added
    // here can be removed again and earlier ones left alone.
    const int kept = stored.GetSize();
    stored.Add(other, &Cl());
    stored.Add(*m_case, &Cl());
    // Both pointers are fetched after the second Add, by position from the end: the renamed case
    // is second to last and the view's own case last.
    arn::CCase* b1 = stored.GetAt(stored.GetSize() - 2);
    arn::CCase* own = stored.GetAt(stored.GetSize() - 1);
    ASSERT_TRUE(b1 && own);
    // The kind depends on whether a stored result is asked for, not on which case it came from.
    // Even the stored entry of this view's own case gives 0, where m_case itself gave 10.
    EXPECT_EQ(m_view.CaseReportKind(b1), 0);
    EXPECT_EQ(m_view.CaseReportKind(own), 0);
    // Printed from the preview, the report holds that case under its own
    // name and nothing of this view's repeated arcs.
    AnswerPreview(CPreviewDlg::IDC_PRINT);
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(b1), 0);
    EXPECT_EQ(m_printDialogs, 1);
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    const QString all = QString::fromUtf8(text);
    EXPECT_TRUE(all.contains(QStringLiteral("スライス集計表"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("繰り返し円弧計算結果一覧"))) << all.toStdString();
    // Deletes from the end until the old size is reached, which removes exactly the entries added
    // above.
    while (stored.GetSize() > kept)
        stored.DeleteAt(stored.GetSize() - 1);
    // The result display is switched off again, since the list is reached through a global
    // function and is not part of the fixture.
    GetRepeatList()->SetShowResult(false);
}

TEST_F(ViewOutputTest, WordOutputOfAnUntitledSiteProposesItsNameAndKeepsTheFolder)
{
    const QString folder = m_dir.filePath(QStringLiteral("報告"));
    // The folder has to exist, as the Word file is really written into it and checked below.
    QDir().mkpath(folder);
    m_chosen = CString(folder + QStringLiteral("/無題.docx"));
    // Boxes shown before this point are counted out, so the check further down means exactly one
    // new box, the completion message.
    const int boxes = m_boxes.Count();
    AnswerPreview(CPreviewDlg::IDC_WORD);
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    // The name is proposed without its extension, which travels separately in defExt.
    EXPECT_EQ(m_fileRequests[0].fileName, CString(u"無題"));
    EXPECT_EQ(m_fileRequests[0].defExt, CString(u"docx"));
    EXPECT_FALSE(m_fileRequests[0].open);
    EXPECT_TRUE(QFile::exists(m_chosen.ToQString()));
    EXPECT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word 出力は完了しました。"));

    // The folder is kept in the settings file.
    CAppSystemData saved;
    // A second settings object is filled from the file on disk. Looking at the application's own
    // object would only show the value in memory, not that it was written.
    saved.ReadFile(CString(QDir(DataDir()).filePath(QStringLiteral("SystemData.pxm"))));
    EXPECT_EQ(saved.m_strLastExport.ToQString(), folder + QStringLiteral("/"));

    // The second dialog is cancelled, since only the folder it would open in is of interest.
    m_chosen = CString();
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 2u);
    EXPECT_TRUE(m_fileRequests[1].initialDir.ToQString().startsWith(folder)) << m_fileRequests[1].initialDir.ToUtf8();
}

TEST_F(ViewOutputTest, ScreenPrintOfAPondedArcWithoutResultPrintsKind11)
{
    // These settings make the case a repeated one over a grid, and the ponded arc must have no
    // result. The kind 11 expected below depends on both, so the missing result is asserted before
    // printing.
    m_case->m_bRepeat = 1;
    Cl().m_gridMode = 2;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 10;
    Cl().m_numPitchX = Cl().m_numPitchY = 10;
    ASSERT_EQ(m_doc->GetTansuiArc()->IsResult(), 0);
    // A copy of the view's window. Printing maps the section onto paper, and the scale and both
    // corners must be back at these values when the run is over.
    const arn::ViewInf window = m_view.ViewInfo();
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
    // m_nPrintKind is already reset to 0 after the run, so the kind that was printed can only be
    // read from m_nLastScreenPrintKind.
    EXPECT_EQ(m_view.m_nLastScreenPrintKind, 11);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_view.m_bPeculiarRock, 0);
    EXPECT_EQ(m_view.m_pPrintCase, nullptr);
    EXPECT_EQ(m_view.ViewInfo().m_scale, window.m_scale);
    EXPECT_EQ(m_view.ViewInfo().m_ptLT, window.m_ptLT);
    EXPECT_EQ(m_view.ViewInfo().m_ptRB, window.m_ptRB);
    EXPECT_FALSE(m_view.ViewInfo().m_bPrintMode);
    EXPECT_TRUE(PdfInfo().contains(QStringLiteral("Pages:           1")));
    // When VELKO_SHOT_DIR names a folder, the output is copied there for a person to look at. No
    // check depends on it, here or in the other tests that use it.
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/screenprint.pdf"));

    // A back-calculation or crack result of the arc case is not the ponded
    // report.
    arn::CArcCase* arc = m_doc->GetArcCase();
    // The three pairs cover each flag alone and both together. In each of them the kind falls from
    // 11 to 0, so one flag is enough.
    for (auto [reverse, crack] : {std::pair {1, 0}, {0, 1}, {1, 1}}) {
        arc->m_bReverseCalc = reverse;
        arc->m_bCrackCalc = crack;
        m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
        EXPECT_EQ(m_view.m_nLastScreenPrintKind, 0) << reverse << crack;
    }
    arc->m_bReverseCalc = arc->m_bCrackCalc = 0;

    // A cancelled print dialog changes nothing.
    m_printAnswer = IDCANCEL;
    // -1 is neither of the kinds seen above, 0 and 11, so a cancelled print that still wrote a
    // kind would be noticed.
    m_view.m_nLastScreenPrintKind = -1;
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
    EXPECT_EQ(m_view.m_nLastScreenPrintKind, -1);
}

TEST_F(ViewOutputTest, SliceFigureCadSaveKeepsTheFolderAndTheFileType)
{
    CAppSystemData& system = m_app->GetSystemData();
    system.m_strDefaultCad = CString(u"sfc");
    // The message carries the address of this record as its first argument, so the record has to
    // live until SendMessage returns.
    CSliceRuCadRecord record {m_case, 1};
    const CSliceRuCadDlg* seen = nullptr;
    int quake = -1;
    CString path;
    // The captures are by reference, so the same script answers the second request with the new
    // path. seen only proves that the script ran: the dialog is gone once SendMessage returns, and
    // the pointer must not be followed then.
    m_script = [&](CDialog& d) {
        auto& cad = static_cast<CSliceRuCadDlg&>(d);
        seen = &cad;
        quake = cad.m_nQuake;
        cad.m_strFolder = CString(u"/cad/出力/");
        cad.m_strPath = path;
        d.EndDialog(IDOK);
    };
    // A path without an extension says nothing about the file type, so the remembered "sfc" has to
    // stay while the folder is already taken over.
    path = CString(u"/cad/出力/x");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(m_modal, (std::vector<UINT> {CSliceRuCadDlg::IDD}));
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(quake, 2);
    EXPECT_EQ(system.m_strDefaultCad, CString(u"sfc"));
    EXPECT_EQ(system.m_strLastExport, CString(u"/cad/出力/"));

    // With an extension the type is taken from the path and stored in lower case: x.DXF gives
    // "dxf".
    path = CString(u"/cad/出力/x.DXF");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf"));

    // Cancelled, nothing changes.
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    // A value that the earlier saves did not produce, so that a cancelled dialog writing the
    // folder again would be seen.
    system.m_strLastExport = CString(u"/before/");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(system.m_strLastExport, CString(u"/before/"));
}

TEST_F(ViewOutputTest, ThePreviewShowsThePagesOfTheCase)
{
    CPreviewDlg* shown = nullptr;
    QImage first, second;
    // Pages are rendered inside the script because the layout belongs to the open preview; after
    // DoModal there is nothing left to draw from.
    m_script = [&](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        shown = &preview;
        m_previewPages = preview.GetPageCount();
        first = preview.RenderPage(1, 50);
        second = preview.RenderPage(2, 50);
        // The report has three pages, so page 4 is the first number out of range. It has to be
        // refused with false.
        EXPECT_FALSE(preview.ShowPage(4));
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    preview.DoModal();
    // -1 is the result when the preview is closed without one of its output buttons.
    EXPECT_EQ(preview.m_nResult, -1);
    EXPECT_EQ(m_previewPages, 3);
    EXPECT_LT(first.width(), first.height());
    EXPECT_GT(second.width(), second.height());
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty()) {
        first.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview1.png"));
        second.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview2.png"));
    }
}

TEST_F(ViewOutputTest, ThePrintedSectionIsTheViewsDrawingWithTheGridInsideTheMargins)
{
    Cl().m_gridMode = 2;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 10;
    Cl().m_numPitchX = Cl().m_numPitchY = 10;
    m_view.DrawOption().flag[0] = 1;
    // Kept for comparison, because DrawPrintSection fits the drawing to the paper through the
    // view's own mapping and has to leave that mapping unchanged.
    const arn::ViewInf window = m_view.ViewInfo();
    // An A4 landscape page at 100 dpi: 10 mm margins are 39 pixels.
    const CRect page(0, 0, 1169, 827);
    CDCRecorder recorder;
    CDC dc;
    // The recorder stands in for a printer of 100 by 100 dpi with the given page size and collects
    // every drawing call, so the positions can be checked as numbers and no picture has to be
    // compared.
    dc.AttachRecorder(&recorder, 100, 100, CSize(page.right, page.bottom), true);
    m_view.DrawPrintSection(&dc, page, m_case);
    dc.Detach();

    // The grid in its print colour: 6 lines across 0..50 and 2 up 0..10, a
    // dotted pen, and its frame.
    int gridLines = 0;
    for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline))
        if (r.pen.color == 0x404040)
            ++gridLines;
    // Six lines at x 0 to 50 and two at y 0 and 10 make 8. The frame is drawn in the same colour
    // and may add more, hence at least and not exactly.
    EXPECT_GE(gridLines, 8);
    // Labels: upright, the x ones centred below the axis, the y ones to its
    // left; every one inside the page.
    QStringList xLabels, yLabels;
    // The x labels are told from the y labels by their alignment. TA_CENTER is 6 and shares a bit
    // with TA_RIGHT, which is 2, so the whole mask has to be compared: 2 & 6 is 2, not 6, and a
    // right-aligned label goes to the y list.
    for (const DCRecord& r : recorder.OfKind(DCRecord::Text)) {
        EXPECT_EQ(r.escapement, 0) << r.text.toStdString();
        ((r.textAlign & TA_CENTER) == TA_CENTER ? xLabels : yLabels) << r.text.trimmed();
        EXPECT_TRUE(CRect(page).PtInRect(r.start)) << r.text.toStdString();
    }
    EXPECT_EQ(xLabels,
        (QStringList {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
            QStringLiteral("40"), QStringLiteral("50")}));
    EXPECT_EQ(yLabels, (QStringList {QStringLiteral("0"), QStringLiteral("10")}));
    // The section itself keeps 10 mm from the paper's edges.
    for (const DCRecord& r : recorder.OfKind(DCRecord::Polyline)) {
        // The grid is left out because the limits below are those of the section's own lines.
        if (r.pen.color == 0x404040)
            continue;
        for (const CPoint& p : r.points) {
            // 10 mm at 100 dpi are 39.4 pixels. The limit of 38 leaves about one pixel for
            // rounding, so x has to lie within 38 to 1169 - 38 = 1131 and y within 38 to 827 - 38
            // = 789.
            EXPECT_GE(p.x, 38);
            EXPECT_LE(p.x, page.right - 38);
            EXPECT_GE(p.y, 38);
            EXPECT_LE(p.y, page.bottom - 38);
        }
    }
    EXPECT_EQ(m_view.ViewInfo().m_scale, window.m_scale);
    EXPECT_EQ(m_view.ViewInfo().m_origin.x, window.m_origin.x);
    EXPECT_FALSE(m_view.ViewInfo().m_bPrintMode);
}

TEST_F(ViewOutputTest, TheInputDataReportListsEveryShapeInPrintAndInWord)
{
    // The all-input report lists every shape with its points: terrains,
    // slip surfaces and water levels, each in its own table.
    CInsAll3 layout;
    // The layout must be open before the manager prints into it, and it stays open until its
    // blocks have been read.
    ASSERT_TRUE(layout.BeginPrinting());
    CPrintInfo info;
    CPrnManager manager;
    // The report is driven without a dialog here: document and view with kind 100, then the layout
    // to fill, then the case, and Print last.
    manager.SetDocView(m_doc, &m_view, 100);
    manager.SetInsAll(&layout, &info);
    manager.SetCase(m_case);
    manager.Print();
    QStringList headings, rowsX;
    ASSERT_EQ(layout.GetPageCount(), 1);
    for (const CPlacedBlock& b : layout.GetPage(1)->m_blocks) {
        // The page also holds blocks of other forms, such as the case-name line. Only the forms
        // whose names start with "Idv" belong to the coordinate tables.
        if (!b.form->name.ToQString().startsWith(u"Idv"))
            continue;
        // Block "0" is a table's heading with the shape's name in slot 0, block "2" a row with the
        // x coordinate in slot 2. Since the blocks are read in the order they were placed, the
        // lists also check the order of the tables.
        if (b.Block().name == CString(u"0"))
            headings << b.SlotText(0).ToQString();
        else if (b.Block().name == CString(u"2"))
            rowsX << b.SlotText(2).ToQString().trimmed();
    }
    EXPECT_EQ(headings,
        (QStringList {
            QStringLiteral("地形"), QStringLiteral("すべり1"), QStringLiteral("すべり2"), QStringLiteral("水位")}));
    EXPECT_EQ(rowsX.size(), 8);
    // value() gives an empty text when the list is too short, so a missing row fails the
    // comparison and does not end the program.
    EXPECT_EQ(rowsX.value(1), QStringLiteral("50.000"));
    layout.EndPrinting();

    // Its Word output holds the same tables.
    const QString docx = m_dir.filePath(QStringLiteral("座標.docx"));
    EXPECT_EQ(manager.PrintWord(CString(docx)), 1) << m_boxes.LastText().ToUtf8();
    QByteArray xml;
    QString error;
    // A .docx is a zip archive. unzip -p writes the one member that holds the body text to
    // standard output, without unpacking to disk.
    ASSERT_TRUE(testsupport::RunTool(
        QStringLiteral("unzip"), {QStringLiteral("-p"), docx, QStringLiteral("word/document.xml")}, &xml, &error))
        << error.toStdString();
    const QString body = QString::fromUtf8(xml);
    EXPECT_TRUE(body.contains(QStringLiteral("すべり2")));
    EXPECT_EQ(body.count(QStringLiteral("50.000")), 4);
    // A "{{" left in the text would be a template mark that was never filled in.
    EXPECT_FALSE(body.contains(QStringLiteral("{{")));
}

TEST_F(ViewOutputTest, ThePreviewZoomsAndMovesThePage)
{
    std::vector<double> zooms;
    bool zoomInAtMost = true;
    QImage whole, zoomed, moved;
    CPoint pan;
    m_script = [&](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        // FrameImage renders the preview's frame at a given size, so the pictures do not depend on
        // the size of the dialog on the screen.
        whole = preview.FrameImage(400, 300);
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty()) {
            // Zooming in and resetting again brings the zoom back to 1 before the picture is
            // taken, so the steps recorded below start from the same state with or without it.
            preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_ZOOM_IN, 0);
            preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_ZOOM_RESET, 0);
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/previewdlg.png"));
        }
        for (int i = 0; i < 5; ++i) {
            preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_ZOOM_IN, 0);
            zooms.push_back(preview.GetZoom());
        }
        zoomed = preview.FrameImage(400, 300);
        preview.PanBy(-40, -30);
        moved = preview.FrameImage(400, 300);
        // Twelve more steps are enough to meet the upper limit. From 3.05 four steps lead to 7.45,
        // the fifth would give 9.31 and is held at 8, and the rest must change nothing. At the
        // limit the zoom-in button has to be disabled.
        for (int i = 0; i < 12; ++i)
            preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_ZOOM_IN, 0);
        zooms.push_back(preview.GetZoom());
        zoomInAtMost = preview.GetDlgItem(CPreviewDlg::IDC_ZOOM_IN)->IsWindowEnabled();
        // One wheel notch towards the user divides by the same factor as the button: 8 / 1.25 =
        // 6.4. It starts from the limited 8, not from the 9.31 that was cut off.
        preview.OnWheel(-120);
        zooms.push_back(preview.GetZoom());
        preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_ZOOM_RESET, 0);
        zooms.push_back(preview.GetZoom());
        // The page was dragged by (-40, -30) above, so (0, 0) shows that the reset also clears the
        // pan.
        pan = preview.GetPan();
        // 1.0 is the lower limit: turning the wheel back at that zoom leaves it there, and the
        // next notch forward gives 1.25.
        preview.OnWheel(-120);
        zooms.push_back(preview.GetZoom());
        preview.OnWheel(120);
        zooms.push_back(preview.GetZoom());
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    preview.DoModal();
    // Five button steps of 1.25 each (1.25 to the fifth is 3.0517578125), the upper limit, one
    // notch back, the reset, the lower limit and one notch forward make ten values.
    const std::vector<double> expected {1.25, 1.5625, 1.953125, 2.44140625, 3.0517578125, 8.0, 6.4, 1.0, 1.0, 1.25};
    ASSERT_EQ(zooms.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(zooms[i], expected[i], 1e-9) << i;
    EXPECT_FALSE(zoomInAtMost);
    EXPECT_EQ(pan, CPoint(0, 0));
    // The whole page sits on grey; zoomed, the page fills the frame's
    // middle and a drag moves it.
    EXPECT_EQ(whole.pixel(2, 2) & 0xFFFFFF, 0xC9C9C9u);
    EXPECT_EQ(whole.pixel(200, 150) & 0xFFFFFF, 0xFFFFFFu);
    // The last pixel of the 400 by 300 frame. Unzoomed, a portrait page leaves the sides grey;
    // white here means that the zoomed paper reaches the corner.
    EXPECT_EQ(zoomed.pixel(399, 299) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(zoomed, moved);
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty()) {
        whole.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview-whole.png"));
        zoomed.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview-zoomed.png"));
    }
}

TEST_F(ViewOutputTest, SectionCadSaveWritesTheCaseSectionAndKeepsTheFolderAndType)
{
    CAppSystemData& system = m_app->GetSystemData();
    system.m_strDefaultCad = CString(u"dxf");
    const QString folder = m_dir.filePath(QStringLiteral("図面"));
    QDir().mkpath(folder);
    int modalResult = 0;
    // Presses the dialog's OK as a user would. If the save is refused the dialog stays open, seen
    // by its negative modal result, and the script has to cancel it or the modal loop would not
    // end. modalResult keeps the answer for the check after the refused save.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CCadExport2Dlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty())
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/cadsave.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
        modalResult = d.GetModalResult();
        if (modalResult < 0)
            d.EndDialog(IDCANCEL);
    };

    m_chosen = CString(folder + QStringLiteral("/断面.dxf"));
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_CAD_SAVE, 0);
    EXPECT_EQ(m_modal, (std::vector<UINT> {CCadExport2Dlg::IDD}));
    ASSERT_FALSE(m_fileRequests.empty());
    EXPECT_EQ(m_fileRequests.back().fileName, CString(u"ケースA")) << "the case's name";
    // The two checks on the filter fix its numbering: 3 for DXF here and 4 for SFC further down.
    EXPECT_EQ(m_fileRequests.back().filterIndex, 3) << "DXF last used";
    QFile dxf(folder + QStringLiteral("/断面.dxf"));
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QByteArray text = dxf.readAll();
    // The layer names are searched in the raw bytes of the file, one for each kind of line in the
    // section.
    EXPECT_TRUE(text.contains("TOPO")) << "the terrain's layer";
    EXPECT_TRUE(text.contains("SLIP"));
    EXPECT_TRUE(text.contains("WATER"));
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf"));
    EXPECT_EQ(system.m_strLastExport.ToQString(), folder + QStringLiteral("/"));
    CAppSystemData saved;
    saved.ReadFile(CString(QDir(DataDir()).filePath(QStringLiteral("SystemData.pxm"))));
    EXPECT_EQ(saved.m_strLastExport, system.m_strLastExport);

    // The type chosen becomes the last one, in lower case; the ponded-slope
    // dialog's request opens the same dialog.
    m_chosen = CString(folder + QStringLiteral("/x.SFC"));
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, 0, 0);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/x.SFC")));
    EXPECT_EQ(system.m_strDefaultCad, CString(u"sfc"));
    // The filter is picked when the file dialog opens, and the type is remembered only after the
    // save. This request therefore still shows DXF, although "sfc" is stored by now.
    EXPECT_EQ(m_fileRequests.back().filterIndex, 3) << "the request was made before";

    // A type the writer refuses is reported, the dialog stays open and
    // nothing is remembered.
    const int boxes = m_boxes.Count();
    m_chosen = CString(folder + QStringLiteral("/x.dwg"));
    // The marker makes a folder remembered by the refused save visible. The chosen path lies in a
    // real folder that would otherwise replace it.
    system.m_strLastExport = CString(u"/before/");
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_CAD_SAVE, 0);
    // The negative value was read just after OK and shows that the dialog was still open then; the
    // script closed it afterwards.
    EXPECT_LT(modalResult, 0);
    EXPECT_EQ(m_fileRequests.back().filterIndex, 4) << "SFC last used";
    EXPECT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_FALSE(m_boxes.LastText().ToQString().contains(QStringLiteral("CAD出力が完了")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/x.dwg")));
    EXPECT_EQ(system.m_strDefaultCad, CString(u"sfc"));
    EXPECT_EQ(system.m_strLastExport, CString(u"/before/"));
}

TEST_F(ViewOutputTest, ASavedSitesCasePrintsItsSectionAndReport)
{
    const QString path = m_dir.filePath(QStringLiteral("断面.tv8"));
    // The site is opened from a copy in the temporary folder, so the shared test data cannot be
    // changed by the program.
    ASSERT_TRUE(QFile::copy(testsupport::DataDir() + QStringLiteral("/tv8/section.tv8"), path));
    // The view leaves the old document before another site is opened. The null keeps TearDown from
    // using a pointer to a document that may be gone if an assertion stops the test before the new
    // one is found.
    m_doc->RemoveView(&m_view);
    m_doc = nullptr;
    ASSERT_EQ(m_app->OpenSitePath(CString(path)), 1);
    arn::CCase* printed = nullptr;
    // Takes the first document that has a case and is not an input screen. Without such a document
    // printed stays null and the test stops at the assertion.
    for (CARNwinDoc* doc : Docs())
        if (doc->GetCase() && !doc->GetCase()->m_bInputScreen) {
            m_doc = doc;
            printed = doc->GetCase();
            break;
        }
    ASSERT_NE(printed, nullptr);
    // Attached to the new document, which m_doc already names, so TearDown detaches the view from
    // the right one.
    m_doc->AddView(&m_view);
    Cl().m_gridMode = 2;
    Cl().m_gridPitchX = Cl().m_gridPitchY = 5;
    Cl().m_numPitchX = Cl().m_numPitchY = 10;
    m_view.DrawOption().flag[0] = 1;

    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
    EXPECT_TRUE(PdfInfo().contains(QStringLiteral("Pages:           1")));
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/screenprint-site.pdf"));

    // The screen print and the report go to the same file. With the first one removed, the checks
    // below cannot pass on a leftover.
    QFile::remove(m_pdf);
    m_view.m_pPrintCase = printed;
    m_view.OnFilePrint();
    // The safety factors (the seismic formula's closing blocks on a page of
    // their own), the required deterrent force of the planned safety
    // factors, the slice figure's landscape page and its explanation.
    EXPECT_TRUE(PdfInfo().contains(QStringLiteral("Pages:           5"))) << PdfInfo().toStdString();
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    EXPECT_TRUE(QString::fromUtf8(text).contains(printed->GetCaseName().ToQString())) << text.toStdString();
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/report-site.pdf"));
}

TEST_F(ViewOutputTest, EachPrintedPageLiesOnThePaperAsThePreviewShowsIt)
{
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    std::vector<QImage> shown;
    m_script = [&shown](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        // Rendered at 150 dpi, the same resolution as the printed pages below, so positions in the
        // two pictures can be compared pixel by pixel.
        for (int page = 1; page <= preview.GetPageCount(); ++page)
            shown.push_back(preview.RenderPage(page, 150));
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    preview.DoModal();
    ASSERT_EQ(shown.size(), 3u);
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    // The portrait cover with its underlines and the landscape section in
    // its frame: the paper is the same (but for the rounding of its size to
    // whole points in the PDF), and so is the place of the first line across
    // and of the first line down.
    const int linesOfPage[3] = {1, 2, 1};
    // linesOfPage holds the number of directions, across and down, in which a line is found on
    // each page: 1 on the portrait pages and 2 on the landscape one, whose frame has lines both
    // ways.
    for (int page = 1; page <= 3; ++page) {
        QString error;
        const QImage printed = testsupport::RenderPdfPage(m_pdf, page, 150, &error);
        ASSERT_FALSE(printed.isNull()) << error.toStdString();
        const QImage& preview = shown[size_t(page - 1)];
        if (!shots.isEmpty()) {
            printed.save(QString::fromLocal8Bit(shots) + QStringLiteral("/printed%1.png").arg(page));
            preview.save(QString::fromLocal8Bit(shots) + QStringLiteral("/previewed%1.png").arg(page));
        }
        // A size rounded to whole points is off by up to half a point, which is about one pixel at
        // 150 dpi. The limit of 2 allows for this in both directions.
        EXPECT_NEAR(printed.width(), preview.width(), 2) << page;
        EXPECT_NEAR(printed.height(), preview.height(), 2) << page;
        int lines = 0;
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            const double line = testsupport::FirstLineCentre(printed, o, 200);
            // A result above 0 means that a line was found. Without this count two pictures that
            // both lack the line would agree with each other and pass.
            lines += line > 0 ? 1 : 0;
            EXPECT_NEAR(line, testsupport::FirstLineCentre(preview, o, 200), 1.0) << page << " " << o;
        }
        EXPECT_EQ(lines, linesOfPage[page - 1]) << page;
    }
}

TEST(PreviewFitTest, ThePaperFitsTheFrameAlongTheDirectionThatDecides)
{
    // One case of the fit: the frame in pixels, the zoom, the drag in pixels, and the window
    // origin and extent expected for them in twips.
    struct Row
    {
        CRect frame;
        double zoom;
        int panX, panY;
        CPoint org;
        CSize ext;
    };
    // A4 in twips, 1440 to the inch. The height is negative because y points up on the page, and
    // this is also why the viewport height is expected negated.
    const CSize a4(11906, -16838);
    // In the first row the paper needs 11906 / 400 = 29 twips a pixel across and 16837 / 300 = 56
    // down, so 56 is used. The extent is 400 × 56 + 600 = 23000 by 16837 + 600 = 17437, which
    // leaves 300 twips on each side. The origin is -(23000 - 11906) / 2 - 10 × 56 = -6107 across
    // and 300 + 20 × 56 = 1420 down.
    const Row rows[] = {
        // Height decides: 29 <= 56 twips a pixel; centred across. The
        // paper's height rounds toward zero: r(-16838) is -16837.
        {CRect(10, 20, 410, 320), 1.0, 0, 0, CPoint(-6107, 1420), CSize(23000, 17437)},
        // Zoomed twice and dragged: r(-8419) is -8418, the pan 20 twips a
        // pixel over the zoom.
        {CRect(10, 20, 410, 320), 2.0, 10, -5, CPoint(-3303, 810), CSize(11800, 9018)},
        // Width decides in a tall frame: centred down.
        {CRect(0, 0, 100, 400), 1.0, 0, 0, CPoint(-300, 15681), CSize(12506, 48200)},
    };
    // In the second row the page is 5953 by 8418 at 28 twips a pixel, so the extent is 400 × 28 +
    // 600 = 11800. The drag counts 20 / 2 = 10 twips a pixel: -2923 - 280 - 100 = -3303 across and
    // 300 + 560 - 50 = 810 down. In the third row 11906 / 100 = 119 decides, giving 400 × 119 +
    // 600 = 48200 and (48200 - 16837) / 2 = 15681.
    for (const Row& r : rows) {
        const PreviewMapping m = FitPreviewPage(r.frame, a4, r.zoom, r.panX, r.panY);
        ASSERT_TRUE(m.valid);
        EXPECT_EQ(m.windowOrg, r.org) << r.frame.Width() << " " << r.zoom;
        EXPECT_EQ(m.windowExt, r.ext) << r.frame.Width() << " " << r.zoom;
        EXPECT_EQ(m.viewportExt, CSize(r.frame.Width(), -r.frame.Height()));
    }
    // A frame without area paints nothing.
    EXPECT_FALSE(FitPreviewPage(CRect(5, 5, 5, 300), a4, 1.0, 0, 0).valid);
    // The frame above has no width and this one no height; either alone is enough to make the
    // mapping invalid.
    EXPECT_FALSE(FitPreviewPage(CRect(5, 5, 300, 5), a4, 1.0, 0, 0).valid);
}

TEST_F(ViewOutputTest, ThePreviewBrowsesItsPagesAndShowsALandscapePage)
{
    std::vector<std::string> states;
    QImage landscape, portrait, empty;
    QString edit0, edit4;
    m_script = [&](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        // Writes the position as a short text: the page number, "<" if the back button is enabled
        // and ">" if the forward button is. "2<>" is therefore a middle page, "3<" the last one.
        auto state = [&] {
            states.push_back(std::to_string(preview.GetCurPage())
                + (preview.GetDlgItem(CPreviewDlg::IDC_PREV)->IsWindowEnabled() ? "<" : "")
                + (preview.GetDlgItem(CPreviewDlg::IDC_NEXT)->IsWindowEnabled() ? ">" : ""));
        };
        state();
        preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_NEXT, 0);
        state();
        landscape = preview.FrameImage(300, 300);
        preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_NEXT, 0);
        state();
        portrait = preview.FrameImage(300, 300);
        // A frame without width has nothing to draw on, so a null image is expected and not a
        // failure.
        empty = preview.FrameImage(0, 300);
        // Numbers outside the report put the current page back.
        for (QString* shown : {&edit0, &edit4}) {
            // 0 and 4 are the nearest numbers on either side of the valid 1 to 3. The handler is
            // called directly, as the script does not move the focus. The text read back has to be
            // "3", the page shown at this point.
            preview.SetDlgItemText(CPreviewDlg::IDC_PAGE, CString(shown == &edit0 ? u"0" : u"4"));
            preview.OnPageEditKillFocus();
            CString text;
            preview.GetDlgItemText(CPreviewDlg::IDC_PAGE, text);
            *shown = text.ToQString();
        }
        // A valid number goes the same way and turns to that page, which the state recorded next
        // shows as "1>".
        preview.SetDlgItemText(CPreviewDlg::IDC_PAGE, CString(u"1"));
        preview.OnPageEditKillFocus();
        state();
        if (const QByteArray shots = qgetenv("VELKO_SHOT_DIR"); !shots.isEmpty()) {
            preview.SendMessage(WM_COMMAND, CPreviewDlg::IDC_NEXT, 0);
            d.Widget()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/previewdlg-landscape.png"));
        }
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    preview.DoModal();
    EXPECT_EQ(states, (std::vector<std::string> {"1>", "2<>", "3<", "1>"}));
    EXPECT_EQ(edit0, QStringLiteral("3"));
    EXPECT_EQ(edit4, QStringLiteral("3"));
    EXPECT_TRUE(empty.isNull());
    // The white paper's extent in the square frame: wider than high for
    // the landscape page, higher than wide for the portrait one.
    auto paper = [](const QImage& image) {
        // Starts as an empty rectangle and grows by each pure white pixel, so the result encloses
        // the whole paper. The grey around the page is not white and stays out.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    EXPECT_GT(paper(landscape).width(), paper(landscape).height());
    EXPECT_LT(paper(portrait).width(), paper(portrait).height());
    // The preview let go of the document and the view when it closed.
    EXPECT_EQ(m_doc->GetPrnValues().GetSize(), 0);
    EXPECT_EQ(m_view.m_pReportLayout, nullptr);
}

TEST_F(ViewOutputTest, AWordOnlyPreviewLaysItsPagesAndOffersOnlyTheWordButton)
{
    // Both start as the opposite of what is expected, so a script that never ran would fail the
    // test. They are read inside the script, since the buttons exist only while the dialog is
    // open.
    bool printShown = true, wordShown = false;
    m_script = [&](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        m_previewPages = preview.GetPageCount();
        printShown = preview.GetDlgItem(CPreviewDlg::IDC_PRINT)->IsWindowVisible();
        wordShown = preview.GetDlgItem(CPreviewDlg::IDC_WORD)->IsWindowVisible();
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    // Mode 2 has to be set before DoModal. It changes which buttons are offered, while the page
    // count stays the 3 of the ordinary preview.
    preview.SetPreviewMode(2);
    preview.DoModal();
    EXPECT_EQ(m_previewPages, 3);
    EXPECT_FALSE(printShown);
    EXPECT_TRUE(wordShown);
}

TEST(PrnFolderTest, TheFormsAreLookedForInPrnFilesThenInGfmBesideTheProgramFolder)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(program);
    // With neither folder present the answer is an empty path, not a guess at one of the two
    // places.
    EXPECT_TRUE(CPrnManager::FindPrnFolderFrom(program).IsEmpty());
    QDir().mkpath(dir.filePath(QStringLiteral("gfm")));
    QFile gfm(dir.filePath(QStringLiteral("gfm/CaseMemoT.gfm")));
    ASSERT_TRUE(gfm.open(QIODevice::WriteOnly));
    // The file is left empty: the search goes by the presence of CaseMemoT.gfm and does not need
    // its content.
    gfm.close();
    EXPECT_EQ(CPrnManager::FindPrnFolderFrom(program).ToQString(), dir.filePath(QStringLiteral("gfm/")));
    QDir().mkpath(program + QStringLiteral("/PrnFiles"));
    QFile prn(program + QStringLiteral("/PrnFiles/CaseMemoT.gfm"));
    ASSERT_TRUE(prn.open(QIODevice::WriteOnly));
    prn.close();
    // Both folders now exist, and the one inside the program folder wins over the gfm folder
    // beside it.
    EXPECT_EQ(CPrnManager::FindPrnFolderFrom(program).ToQString(), program + QStringLiteral("/PrnFiles/"));
}

TEST_F(ViewOutputTest, TheStandardReportPrintsItsSectionsInItemOrderWithLandscapeSliceSummaries)
{
    // The wrapper is needed because a fatal failure in the helper returns only from the helper.
    // Without it the report of an uncomputed case would be printed and checked.
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    arn::CCase::SetPrintCaseName(1);
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/standard-report.pdf"));
    std::vector<bool> landscape;
    ExpectStandardReportPages(landscape);
}

// The safety-factor part of the computed case holds the safety factors and
// the required deterrent forces of both states as the calculation gives
// them (Fs and Pr with the decimals of their unit settings).
TEST_F(ViewOutputTest, TheSafetyFactorPartPrintsTheCasesFsAndPrOfBothStates)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    // The expected numbers are calculated again by the library and not written into the test, so
    // this checks what the report prints and not the calculation itself.
    arn::CCalcDriver driver;
    driver.SetDataPtr(m_case, &Cl());
    ASSERT_TRUE(driver.CreateCalc(*m_case));
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    ASSERT_EQ(driver.KeisanFs(fs, fsq), arn::kCalcOk);
    ASSERT_EQ(driver.KeisanPr(pr, prq, m_case->m_PFs[0], m_case->m_PFs[1]), arn::kCalcOk);
    // The seismic factor has to be positive and below the normal one. With two equal factors a
    // report that printed the normal value twice would pass.
    ASSERT_GT(fsq, 0);
    ASSERT_LT(fsq, fs);
    CalcPrintItems().fill(0);
    CalcPrintItems()[3] = 1;
    arn::CCase::SetPrintCaseName(1);
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/safety-factor-part.pdf"));
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    const QString all = QString::fromUtf8(text);
    // Each value goes with the number of its unit setting, 13 for Fs and 25 for Pr, which decides
    // the decimals. The text searched for is thus rounded in the same way as the printed one.
    for (const auto& [value, code] : {std::pair {fs, 13}, {fsq, 13}, {pr, 25}, {prq, 25}}) {
        const QString shown = QString::number(value, 'f', arn::CUnitFilter::ValidDigit(code));
        EXPECT_TRUE(all.contains(shown)) << shown.toStdString() << "\n" << all.toStdString();
    }
    for (const QString& heading : {QStringLiteral("安全率計算"), QStringLiteral("常時および地震時の安全率"),
             QStringLiteral("地震時の安全率"), QStringLiteral("必要抑止力計算")})
        EXPECT_TRUE(all.contains(heading)) << heading.toStdString();
}

// The standard report of the computed case with only the item on, as text.
static QString ViewOutputItemText(CARNwinView& view, arn::CCase* c, const QString& pdf, int item, const char* shot)
{
    // Leaves the shared print items changed; the fixture's TearDown puts them back. The case must
    // be set anew in each call, since the run clears it.
    CalcPrintItems().fill(0);
    CalcPrintItems()[size_t(item)] = 1;
    arn::CCase::SetPrintCaseName(1);
    view.m_pPrintCase = c;
    view.OnFilePrint();
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/") + QString::fromLatin1(shot));
    QByteArray text;
    QString error;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
    // function that gives back a text.
    EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &text, &error));
    // Removed so that a second call cannot read the file of the first one if its own print run
    // fails.
    QFile::remove(pdf);
    return QString::fromUtf8(text);
}

// A C-φ set of the computed case: with two cases whose safety factors lie
// on their sides of the assumed Fs every case holds; with one case given C
// the decision page shows the tanφ that gives the assumed Fs.
TEST_F(ViewOutputTest, TheBackCalculationPartDecidesAndJudgesTheSetsCases)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    arn::SCF two;
    // Both are copies of the computed case, so their assumed factors and the second one's name
    // leave m_case as it was.
    arn::CCase first(*m_case), second(*m_case);
    second.SetCaseName(CString(u"ケースB"));
    // The limits lie far to either side of the case's own safety factor, so both conditions hold
    // without depending on its exact value. The second case needs m_nRelation 1 for its "＞".
    first.m_assumedFs = 100; // Fs ≦ 100
    second.m_assumedFs = 0.01; // Fs ＞ 0.01
    second.m_nRelation = 1;
    two.AddCase(first);
    two.AddCase(second);
    two.m_c = 5;
    two.m_phi = 25;
    two.m_nCalcType = 0;
    // Add returns the number under which the cross-section keeps the set. The case refers to the
    // set by that number, and the report finds it this way.
    m_case->SetCFID(Cl().Add(two));
    const QString all = ViewOutputItemText(m_view, m_case, m_pdf, 2, "back-calculation-two.pdf");
    for (const QString& text :
        {QStringLiteral("C、φ逆計算"), QStringLiteral("逆計算に用いたケース"), QStringLiteral("決定されたC,φ"),
            QStringLiteral("(2) ケースB"), QStringLiteral("すべてのケースで逆算した強度定数は妥当である")})
        EXPECT_TRUE(all.contains(text)) << text.toStdString() << "\n" << all.toStdString();
    // The opposite sentence must be missing, so that a report printing both verdicts does not
    // pass.
    EXPECT_FALSE(all.contains(QStringLiteral("妥当でないケースがある")));

    // One case, C given: tanφ from the case's slices at its assumed Fs.
    arn::SCF one;
    arn::CCase only(*m_case);
    only.m_assumedFs = 1.1;
    only.SetQuake(0);
    one.AddCase(only);
    // The given C is entered both as the input and as the set's value.
    one.m_bCInput = 1;
    one.m_inputC = 4;
    one.m_c = 4;
    one.m_phi = 20;
    one.m_nCalcType = 0;
    m_case->SetCFID(Cl().Add(one));
    // The slices are made from the copy with the earthquake switched off, the same case that is in
    // the set, so the expected tanφ rests on the same forces as the printed one.
    arn::CSliceList list;
    ASSERT_EQ(list.SetSliceArray(Cl(), only), arn::kCalcOk);
    arn::CCalcDriver driver;
    driver.SetDataPtr(&only, &Cl());
    ASSERT_TRUE(driver.CreateCalc(only));
    // C = 4 and Fs = 1.1 repeat the set's own input. A tanφ of 0 or less would be no usable
    // expectation, so it is ruled out before printing.
    const double tanPhi = driver.KeisanTFFromC(list, 4, 1.1);
    ASSERT_GT(tanPhi, 0);
    const QString page = ViewOutputItemText(m_view, m_case, m_pdf, 2, "back-calculation-one.pdf");
    EXPECT_TRUE(page.contains(QStringLiteral("C、φの決定"))) << page.toStdString();
    // The list of the cases used belongs to a set with several cases; with one case the page with
    // the decision takes its place.
    EXPECT_FALSE(page.contains(QStringLiteral("逆計算に用いたケース")));
    const QString shown = QString::number(tanPhi, 'f', arn::CUnitFilter::ValidDigit(11));
    EXPECT_TRUE(page.contains(shown)) << shown.toStdString() << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("逆計算により決定されたC,φ")));
    // The back-calculation's formula carries its numbers: the assumed Fs
    // times ΣT, and C times Σl.
    const QString fs0 = QString::number(1.1, 'f', arn::CUnitFilter::ValidDigit(13)) + QStringLiteral(" ×");
    const QString c = QString::number(4.0, 'f', arn::CUnitFilter::ValidDigit(3)) + QStringLiteral(" ×");
    // The search text is the number followed by a multiplication sign. This ties it to the
    // formula, as the bare number could also stand elsewhere on the page.
    EXPECT_TRUE(page.contains(fs0)) << fs0.toStdString() << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(c)) << c.toStdString() << "\n" << page.toStdString();
    // -1 unlinks the case from the set.
    m_case->SetCFID(-1);
}

// Janbu's required deterrent force lists the resisting forces per section
// of the slip line: the seismic column only with a seismic planned Fs; the
// total of the widths is the slip's extent, 5 to 40, and of the base
// lengths that of its three straight pieces.
TEST_F(ViewOutputTest, JanbusDeterrentForceListsTheSectionsResistingForces)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    m_case->SetSikiSelect(arn::CCase::kJanbu);
    // The first round has planned factors for both states, the second only for the normal one.
    // Everything but the seismic column has to be the same in both.
    for (const double seismicPlanned : {1.0, -9e32}) {
        m_case->m_PFs = {1.2, seismicPlanned};
        const QString all = ViewOutputItemText(m_view, m_case, m_pdf, 3, "janbu-sections.pdf");
        EXPECT_TRUE(all.contains(QStringLiteral("すべり面区間ごとの抵抗力"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("合計")));
        // The widths of the three sections, 10, 10 and 15, add up to 40 - 5 = 35.
        EXPECT_TRUE(all.contains(QString::number(35.0, 'f', arn::CUnitFilter::ValidDigit(5))));
        // Σl of the three straight sections: √136 + √104 + √226.
        const double length = std::sqrt(136.0) + std::sqrt(104.0) + std::sqrt(226.0);
        // The three roots are 11.662, 10.198 and 15.033, together about 36.893. Adding rounded
        // lengths could differ in the last decimal, so the sum is formed first and then rounded.
        EXPECT_TRUE(all.contains(QString::number(length, 'f', arn::CUnitFilter::ValidDigit(22))));
        // Compares two truth values: "SQ" has to appear with the planned 1.0 and has to be missing
        // with -9e32.
        EXPECT_EQ(all.contains(QStringLiteral("SQ")), seismicPlanned > 0) << seismicPlanned;
    }
}

TEST_F(ViewOutputTest, TheResultListPrintsTheStandardReportWithTheSliceFigureOfTheCase)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    // The result list is shared, so it is emptied first. This makes the computed case its first
    // row, the one that gets printed.
    ClearCalcResults();
    AddCalcResult(*m_case, Cl());
    CommitCalcResults(Cl(), 1);
    // The list prints its first row; the preview sends it to the printer.
    m_script = [](CDialog& d) {
        if (d.GetTemplateId() == CSaftyItiranDlg::IDD) {
            d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_PRINT, 0);
            d.EndDialog(IDCANCEL);
        } else if (d.GetTemplateId() == CPreviewDlg::IDD)
            d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
        else
            d.EndDialog(IDCANCEL);
    };
    // The command goes to the frame's active view and not to m_view, so this run is not noted in
    // the recording hooks. The output still reaches m_pdf through the print handler.
    CARNwinView* view = m_frame->GetActiveCaseView();
    ASSERT_NE(view, nullptr);
    m_modal.clear();
    view->SendMessage(WM_COMMAND, CARNwinView::ID_RESULT_LIST, 0);
    m_script = nullptr;
    // Cleared before the checks, so a failed one does not leave the result behind for later tests.
    ClearCalcResults();
    EXPECT_EQ(m_modal, (std::vector<UINT> {CSaftyItiranDlg::IDD, CPreviewDlg::IDD}));
    EXPECT_EQ(m_printDialogs, 1);
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/result-list-report.pdf"));
    std::vector<bool> landscape;
    ASSERT_NO_FATAL_FAILURE(ExpectStandardReportPages(landscape));

    // The slice figure's frame, on a landscape page of the summary, holds
    // the coloured lines of the slip surface and its slices.
    int figureInk = 0;
    // n is the page number and n - 1 its index. Portrait pages are skipped, as the figure stands
    // on a landscape one.
    for (size_t n = 1; n <= landscape.size(); ++n) {
        if (!landscape[n - 1])
            continue;
        QString error;
        const QImage page = testsupport::RenderPdfPage(m_pdf, int(n), 40, &error);
        ASSERT_FALSE(page.isNull()) << n << error.toStdString();
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The distance between the strongest and the weakest channel tells colour from
                // grey. Black, white and the grey edges of text give about 0, pure red gives 255.
                // The comparison adds 1 for each pixel above 60.
                coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
            }
        // The largest count of a single page is kept, so small traces of colour on several pages
        // cannot add up to the limit.
        figureInk = std::max(figureInk, coloured);
    }
    EXPECT_GT(figureInk, 300);
}

TEST_F(ViewOutputTest, TheConditionsNameTheMethodAndShowItsFormulaAndThePlannedSafetyFactors)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    ASSERT_EQ(m_case->m_nCalcType, arn::CCase::kFellenius);
    // The strata as the terrain recognises them: one stratum.
    ASSERT_EQ(Cl().CreateTisoPoly(-1), 1);
    CalcPrintItems().fill(0);
    CalcPrintItems()[1] = 1;
    arn::CCase::SetPrintCaseName(1);
    struct Row
    {
        int kind;
        const char16_t* sentence;
        QStringList terms; // of its formulas
    };
    const Row rows[] = {
        {arn::CCase::kFellenius, u"Fellenius法を用いる。", {QStringLiteral("Σ{C・l + (N − Ne − U・l)・tanφ}")}},
        {arn::CCase::kBishop, u"簡易Bishop法を用いる。",
            {QStringLiteral("mα = cosα + sinα・tanφ / Fs"), QStringLiteral("地震時の慣性力のモーメント")}},
    };
    for (const Row& r : rows) {
        // Only the method is changed between the rounds; the case is not calculated again. The
        // printed sentence and formulas therefore have to follow the case's setting.
        m_case->m_nCalcType = r.kind;
        m_view.m_pPrintCase = m_case;
        // Both rounds print to the same file. Removing the old one keeps the Bishop round from
        // reading the Fellenius report.
        QFile::remove(m_pdf);
        m_view.OnFilePrint();
        const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
        if (!shots.isEmpty())
            QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/conditions%1.pdf").arg(r.kind));
        QByteArray bytes;
        QString error;
        ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &bytes, &error));
        const QString text = QString::fromUtf8(bytes);
        // The sentence names the case's method; one stratum of 18 kN/m3 is
        // the reference weight; the strengths are the stratum's.
        EXPECT_TRUE(text.contains(QString::fromUtf16(r.sentence))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("と同じ値である。")));
        EXPECT_TRUE(text.contains(QStringLiteral("すべり面の強度定数は、次の値を用いる。")));
        // The formula page of both states with the seismic terms, and the
        // planned factors 1.2 and 1.0 of both states.
        for (const QString& term : r.terms + QStringList {"＜常時＞", "＜地震時＞", "Kh = 0.150"})
            EXPECT_TRUE(text.contains(term)) << r.kind << term.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("計画安全率は 常時 PFs =1.200"))) << r.kind;
    }
}

TEST_F(ViewOutputTest, TheNewmarkReportOfAComputedArcPrintsItsResultsAndHistoryToPdf)
{
    NewmarkReportSlope(Cl(), *m_case);
    arn::CNewmarkCommon& nm = ComputedNewmark(*m_doc->GetTaisakukou(), Cl(), *m_case);
    // Without a result the report would have no numbers or history to print, so this stops the
    // test before a misleading comparison.
    ASSERT_TRUE(nm.IsResult());
    nm.m_print.m_item = {1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0};
    // The designated-arc Newmark mode prints report kind 17.
    m_doc->GetTaisakukou()->SetMode(18);
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    const QString all = QString::fromUtf8(text);
    for (const char16_t* want : {u"ニューマーク法による滑動変位量の計算", u"Fellenius法(R/a補正)", u"矩形波",
             u"時刻歴計算結果", u"すべり面の強度", u"モデル3"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(want))) << QString::fromUtf16(want).toStdString();
    // The slice summary is the only landscape part.
    const QString info = PdfInfo();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d*)? x 84[12]"))))
        << info.toStdString();
    // NMS_KEEP_PDF holds the full path of the copy, unlike VELKO_SHOT_DIR, which names a folder.
    if (qEnvironmentVariableIsSet("NMS_KEEP_PDF"))
        QFile::copy(m_pdf, qEnvironmentVariable("NMS_KEEP_PDF"));
}

TEST_F(ViewOutputTest, TheSeepageReportOfAComputedRainfallPrintsItsSectionsToPdf)
{
    NewmarkReportSlope(Cl(), *m_case);
    // An additional water level for this report, rising from y -1 at x 0 to 4 at x 60.
    arn::CShape* w = Cl().CreateShape(arn::kWaterLevel, CString(u"初期水位"));
    for (auto [x, y] : {std::pair {0.0, -1.0}, {30.0, 2.0}, {60.0, 4.0}})
        w->Add(x, y);
    // The shape just made is the last of its kind, hence the size less one. It has to be made
    // active for the case, since creating it only adds it to the cross-section.
    m_case->SetActive(arn::kWaterLevel, Cl().GetShapeSize(arn::kWaterLevel) - 1, true);
    arn::CSauseDriver& d = m_doc->GetTaisakukou()->GetSause();
    SauseReportSoil(d.MakeSoil(0));
    d.m_nType = 0;
    d.m_rainName = CString(u"集中豪雨");
    // Pairs of time and rain. AddNew returns the new entry inside the list, which is then filled
    // in place.
    for (auto [t, r] : {std::pair {0.0, 0.0}, {2.0, 40.0}, {6.0, 40.0}}) {
        arn::CSauseRainData* s = d.m_steps.AddNew();
        s->m_time = t;
        s->m_rain = r;
    }
    CString why;
    // The driver explains a refusal in why, which becomes the message of the failed assertion.
    ASSERT_TRUE(d.Keisan(Cl(), *m_case, why)) << why.ToUtf8();
    // The selection and the print items are set after the calculation; they concern what is shown
    // of the results.
    d.m_nSelect = 2;
    d.m_print = {1, 1, 1, 1};
    // The seepage mode prints report kind 18.
    m_doc->GetTaisakukou()->SetMode(16);
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    const QString all = QString::fromUtf8(text);
    for (const char16_t* want : {u"非定常流解析", u"集中豪雨", u"(m^3/h)", u"透水係数", u"安定計算の条件",
             u"安全率の経時変化", u"不飽和浸透特性", u"指定すべりによりすべり面の安定計算を実施する。"})
        EXPECT_TRUE(all.contains(QString::fromUtf16(want))) << QString::fromUtf16(want).toStdString();
    if (qEnvironmentVariableIsSet("NMS_KEEP_PDF"))
        QFile::copy(m_pdf, qEnvironmentVariable("NMS_KEEP_PDF"));
}

TEST_F(ViewOutputTest, TheAnchorStabilityReportPrintsTheAnchorsResultToPdf)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    arn::CTaisakukou* works = m_doc->GetTaisakukou();
    works->SetMode(22);
    arn::CAnchorData& data = works->GetAnchor();
    // Two areas with one anchor each. An area is 1e-6 wide, practically a point, and its height is
    // taken from the terrain at x, so the anchor sits on the ground surface.
    for (double x : {18.0, 24.0}) {
        arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
        const arn::CShape* ground = m_case->GetActiveShape(arn::kTerrain, Cl());
        ASSERT_NE(ground, nullptr);
        area->m_x1 = x;
        area->m_y1 = area->m_y2 = ground->GetY(x);
        area->m_x2 = x + 1e-6;
        area->m_nCount = 1;
        area->m_theta = 20;
        area->m_Td = 150;
        area->m_pitch = 2;
    }
    // The single anchors are derived from the areas, so this has to follow the loop. The sums
    // below run over these anchors.
    data.MakeCalcAnchors();
    data.m_pFs[0] = 1.2;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    // The print flags are static and therefore outlive the test. They are copied here, reset to
    // their defaults with only stablePrint on, and put back after printing.
    const arn::CAnchorPrintFlag flags = arn::CAnchorDriver::printFlag;
    arn::CAnchorDriver::printFlag = arn::CAnchorPrintFlag();
    arn::CAnchorDriver::printFlag.stablePrint = 1;
    driver.m_nKind = arn::CAnchorDriver::kCheck;
    // The driver obtained from Get is shared and now points at the data of this test's document
    // and case. The pointers are set to null again below, before those objects go away.
    driver.SetData(&data, m_case, &Cl());
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(Cl(), *m_case, data), arn::kCalcOk);
    const arn::CArcAnchorResult& r = data.GetResult();
    double ph = 0, ps = 0;
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i) {
        // The report shows the totals over the anchors, so the same totals are formed here from
        // the single forces.
        ph += data.GetArrayAnchor().GetAt(i)->m_Ph;
        ps += data.GetArrayAnchor().GetAt(i)->m_Ps;
    }
    arn::CCase::SetPrintCaseName(1);
    QString texts[2];
    // The report is printed twice with the same data. The equal texts at the end show that
    // printing does not change the result it reads.
    for (QString& all : texts) {
        // A print run lets go of its case.
        m_view.m_pPrintCase = m_case;
        m_view.OnFilePrint();
        QByteArray text;
        QString error;
        ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
        all = QString::fromUtf8(text);
    }
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/anchor-report.pdf"));
    arn::CAnchorDriver::printFlag = flags;
    driver.SetData(nullptr, nullptr, nullptr);
    works->SetMode(-1);
    const QString& all = texts[0];
    const auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
    EXPECT_TRUE(all.contains(QStringLiteral("アンカー力を考慮した安定計算報告書")));
    EXPECT_TRUE(all.contains(fixed(r.m_Fs[0], 3)));
    EXPECT_TRUE(all.contains(fixed(r.m_AFs[0], 3)));
    // The expected verdict is worked out from the result itself: with a factor of 1.25 the text
    // has to be "1.200 … OK", with 1.15 "1.200 … OUT".
    EXPECT_TRUE(
        all.contains(QStringLiteral("1.200 … ") + (r.m_AFs[0] >= 1.2 ? QStringLiteral("OK") : QStringLiteral("OUT"))))
        << all.toStdString();
    // The anchor forces with the two decimals of a force.
    EXPECT_TRUE(all.contains(fixed(ph, 2))) << ph;
    EXPECT_TRUE(all.contains(fixed(ps, 2))) << ps;
    EXPECT_EQ(texts[1], texts[0]);
}

TEST_F(ViewOutputTest, TheSliceSummaryPrintsEverySliceAndTheLibrarysSumsOfBothStates)
{
    ASSERT_NO_FATAL_FAILURE(ComputeDesignatedSlip());
    CalcPrintItems().fill(0);
    CalcPrintItems()[8] = 1;
    arn::CCase::SetPrintCaseName(1);
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    QByteArray out;
    QString error;
    // -layout keeps the cells of a table row on one text line. The patterns for rows and subtotals
    // below depend on that.
    ASSERT_TRUE(testsupport::RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_pdf, QStringLiteral("-")}, &out, &error))
        << error.toStdString();
    const QString text = QString::fromUtf8(out);
    // The two titles divide the text. The normal part ends where the seismic title starts, and the
    // seismic part runs to the end of the report.
    const qsizetype normal = text.indexOf(QStringLiteral("スライス集計表 (常時)"));
    const qsizetype seismic = text.indexOf(QStringLiteral("スライス集計表 (地震時)"));
    ASSERT_GE(normal, 0);
    ASSERT_GT(seismic, normal);
    // The library's slices and forces of the case.
    arn::CCalcDriver driver;
    driver.SetDataPtr(m_case, &Cl());
    ASSERT_TRUE(driver.CreateCalc(*m_case));
    // Passing the list to KeisanFs fills it with the slices and their forces, which serve as the
    // expected values.
    arn::CSliceList list;
    double fs = 0, fsq = 0;
    ASSERT_EQ(driver.KeisanFs(fs, fsq, &list), arn::kCalcOk);
    for (int state = 0; state < 2; ++state) {
        const QString part = state ? text.mid(seismic) : text.mid(normal, seismic - normal);
        // Every slice's row in order, by its number at the start of a line.
        const QRegularExpression row(
            QStringLiteral("^\\s+(\\d+)\\s+\\d+\\.\\d{3}\\s"), QRegularExpression::MultilineOption);
        QList<int> numbers;
        for (auto it = row.globalMatch(part); it.hasNext();)
            numbers << it.next().captured(1).toInt();
        QList<int> expected;
        for (int j = 1; j <= list.GetSize(); ++j)
            expected << j;
        // The numbers must be 1 up to the count of slices, in order. A missing, repeated or
        // exchanged row fails, in each of the two states.
        EXPECT_EQ(numbers, expected) << state;
        // The section ends in the segment tables.
        for (const char* x : {"5.000", "15.000", "25.000", "40.000"})
            EXPECT_TRUE(part.contains(QString::fromLatin1(x))) << state << x;
        // Each section's subtotal: ΣS and ΣT of its slices.
        for (int i = 0; i < list.GetKukanSize(); ++i) {
            int first = 0, last = 0;
            arn::CDPoint a, b;
            bool isArc = false;
            arn::CArc arc;
            ASSERT_TRUE(list.GetKukanInfo(i, first, last, a, b, isArc, arc));
            double S = 0, T = 0;
            // Slice numbers first to last, both included; they are the ones GetKukanInfo gave for
            // this section.
            for (int j = first; j <= last; ++j) {
                const arn::SliceForce& f = list.GetSlicePtr(j)->Force(state == 1);
                S += f.S;
                // In the seismic state the driving force also contains the earthquake's share Te,
                // so the printed ΣT is T + Te there and T alone in the normal state.
                T += f.T + (state ? f.Te : 0.0);
            }
            CString s, t;
            // The sums are formatted by the report's own function, so that rounding and separators
            // match the printed text exactly.
            CPrnARN::FormatValue(S, 11, 28, s, true);
            CPrnARN::FormatValue(T, 11, 29, t, true);
            // The two sums have to stand next to each other on the line of a subtotal. They are
            // escaped because the decimal point would otherwise match any character.
            const QRegularExpression subtotal(QStringLiteral("小計.*\\s%1\\s+%2\\s")
                                                  .arg(QRegularExpression::escape(s.ToQString().trimmed()),
                                                      QRegularExpression::escape(t.ToQString().trimmed())));
            EXPECT_TRUE(part.contains(subtotal)) << state << " " << i << " " << s.ToUtf8() << " " << t.ToUtf8();
        }
    }
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/slice-summary.pdf"));
}

TEST_F(ViewOutputTest, AnEnlargedPreviewKeepsItsButtonRowUnderThePage)
{
    struct Placed
    {
        CRect frame, print, page, close;
    };
    Placed before, after;
    auto place = [](CDialog& d) {
        // Positions are converted to the dialog's client area, so they can be compared before and
        // after even if the window itself has moved.
        auto rect = [&d](int id) {
            CRect r;
            d.GetDlgItem(id)->GetWindowRect(&r);
            d.ScreenToClient(&r);
            return r;
        };
        return Placed {
            rect(CPreviewDlg::IDC_FRAME), rect(CPreviewDlg::IDC_PRINT), rect(CPreviewDlg::IDC_PAGE), rect(IDCANCEL)};
    };
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() != CPreviewDlg::IDD) {
            d.EndDialog(IDCANCEL);
            return;
        }
        before = place(d);
        CRect window;
        d.GetWindowRect(&window);
        // The upper left corner is kept and only the size grows, by 300 across and 200 down. These
        // two numbers are the differences expected below.
        d.MoveWindow(window.left, window.top, window.Width() + 300, window.Height() + 200);
        // Pending resize events are handled here, so the controls have been laid out anew before
        // they are measured again.
        QCoreApplication::processEvents();
        after = place(d);
        d.EndDialog(IDCANCEL);
    };
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 0);

    // The page frame takes the growth; the row keeps its distance below it
    // and "閉じる" its distance from the right edge.
    EXPECT_EQ(after.frame.Width(), before.frame.Width() + 300);
    EXPECT_EQ(after.frame.Height(), before.frame.Height() + 200);
    // The print button moves down with the row but keeps its left edge, whereas the close button
    // also moves right by the full 300.
    EXPECT_EQ(after.print.top, before.print.top + 200);
    EXPECT_EQ(after.print.left, before.print.left);
    EXPECT_EQ(after.page.top, before.page.top + 200);
    EXPECT_EQ(after.close.top, before.close.top + 200);
    EXPECT_EQ(after.close.left, before.close.left + 300);
    // Checked on its own, because equal shifts alone would also hold for a row that had overlapped
    // the page from the start.
    EXPECT_GE(after.print.top, after.frame.bottom);
}
