// The print run of a view: hooks in order, a page-by-page device mode, a
// cancelled dialog, the preview, and a print command posted to a dialog
// that reaches the view through the frame.
#include "framework/DC.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/doc/FrameWnd.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/print/PreviewWnd.h"
#include "framework/ui/doc/WinApp.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrintTarget.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QTimer>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two pages; the second asks for landscape paper through ResetDC.
class PagesView : public CView
{
public:
    // Tests compare this list whole, so a hook that is skipped, repeated or called out of order
    // fails them.
    std::vector<std::string> log;
    // One entry for each OnPrint, read after OnPrepareDC has reset the page, so the orientation
    // shows in it.
    std::vector<CSize> pageSizes;
    void OnDraw(CDC*) override { }
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        // Logged before DoPreparePrinting brings up the dialog, so "prepare" stands in the log
        // even when the user cancels.
        log.push_back("prepare");
        info->SetMaxPage(2);
        return DoPreparePrinting(info);
    }
    // "begin?" marks a context that does not report printing, and makes the comparison of the log
    // fail.
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override { log.push_back(dc->IsPrinting() ? "begin" : "begin?"); }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        CView::OnPrepareDC(dc, info);
        // A call without print info, or on a context that isn't printing, stops here; the lines
        // below dereference info.
        if (!info || !dc->IsPrinting())
            return;
        // A copy, so the edits below leave the print info's own device mode as it was.
        DEVMODE dm = *info->m_pPD->GetDevMode();
        dm.dmFields = DM_ORIENTATION;
        // Page numbers start at 1. Page 1 asks for portrait outright instead of relying on
        // whatever the printer was last set to.
        dm.dmOrientation = info->m_nCurPage == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        dc->ResetDC(&dm);
        // Set again for each page, after the reset, because OnPrint gives its coordinates in
        // twips.
        dc->SetMapMode(MM_TWIPS);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        log.push_back("page " + std::to_string(info->m_nCurPage));
        // HORZRES and VERTRES are in device pixels whatever the map mode; the tests compare only
        // width with height.
        pageSizes.emplace_back(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        // In MM_TWIPS an inch is 1440 units and y grows upwards, so this is one inch right of the
        // origin and one inch below it.
        dc->TextOut(1440, -1440, CString(u"頁"));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { log.push_back("end"); }
};

// Page boxes (width, height in points) of a PDF file, in page order.
std::vector<std::pair<double, double>> MediaBoxes(const QString& path)
{
    // A file that can't be opened gives an empty list, which the callers' checks on the count then
    // catch.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so binary parts of the PDF can't upset the
    // decoding.
    const QString text = QString::fromLatin1(f.readAll());
    std::vector<std::pair<double, double>> boxes;
    // Matches boxes that start at 0 0: "/MediaBox [0 0 595 842]" gives the pair (595, 842).
    QRegularExpression re(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        auto m = it.next();
        boxes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return boxes;
}

// Answers the print dialog in code and sends the job to a PDF file in a temporary folder, so the
// tests need neither a user nor a printer.
class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pdf = dir.filePath("job.pdf");
        // The handler reads answer when the dialog is asked for, so a test may still change it
        // after SetUp.
        previous = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            ++dialogs;
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(pdf);
            return answer;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does.
        CPrintDialog::SetHandler(previous);
        // Runs whatever is still posted, so that no message is left over for the next test.
        DispatchPostedMessages();
    }
    QTemporaryDir dir;
    QString pdf;
    intptr_t answer = IDOK;
    int dialogs = 0;
    CPrintDialog::Handler previous;
};

} // namespace

TEST_F(PrintTest, TwoPagesThroughTheHooksWithTheSecondLandscape)
{
    PagesView view;
    view.OnFilePrint();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(view.log, (std::vector<std::string> {"prepare", "begin", "page 1", "page 2", "end"}));
    // An assertion that ends the test, since the next lines index both entries.
    ASSERT_EQ(view.pageSizes.size(), 2u);
    EXPECT_LT(view.pageSizes[0].cx, view.pageSizes[0].cy);
    EXPECT_GT(view.pageSizes[1].cx, view.pageSizes[1].cy);
    // The same orientations are checked again in the file written, not just in what the context
    // reported.
    const auto boxes = MediaBoxes(pdf);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LT(boxes[0].first, boxes[0].second) << "page 1 portrait";
    EXPECT_GT(boxes[1].first, boxes[1].second) << "page 2 landscape";
}

TEST_F(PrintTest, ACancelledPrintDialogPrintsNothing)
{
    answer = IDCANCEL;
    PagesView view;
    view.OnFilePrint();
    // The run stops after the dialog: no "begin", no pages and no "end". The handler had already
    // set the file name, yet no file appears.
    EXPECT_EQ(view.log, std::vector<std::string> {"prepare"});
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, DirectPrintingAsksNothing)
{
    // The dialog handler doesn't run for direct printing, so the PDF output has to be set through
    // this hook instead.
    auto setup = CPrintDialog::SetDirectSetup([this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    PagesView view;
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    // Put back before the checks, as the lambda captures the fixture.
    CPrintDialog::SetDirectSetup(setup);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(MediaBoxes(pdf).size(), 2u);
}

TEST_F(PrintTest, ThePreviewRunsTheSameHooksIntoPageImages)
{
    PagesView view;
    view.OnFilePrintPreview();
    EXPECT_EQ(dialogs, 0);
    // "begin" without the question mark shows that the preview's context reports printing too, so
    // OnPrepareDC also turns page 2 to landscape here.
    EXPECT_EQ(view.log, (std::vector<std::string> {"prepare", "begin", "page 1", "page 2", "end"}));
    auto* preview = dynamic_cast<CPreviewWnd*>(view.GetPreviewWindow());
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Pages().size(), 2u);
    EXPECT_LT(preview->Pages()[0].width(), preview->Pages()[0].height());
    EXPECT_GT(preview->Pages()[1].width(), preview->Pages()[1].height());
    // Nothing named the PDF file, as the dialog handler never ran.
    EXPECT_FALSE(QFile::exists(pdf));
}

namespace {
// Has no print handler of its own, so the command has to travel on to its owner, the frame, and
// from there to the view.
class PlainDlg : public CDialog
{
public:
    explicit PlainDlg(CWnd* owner)
        : CDialog(5051, owner)
    {
    }

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetSize(100, 40);
        t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON, 10, 10, 40, 14);
    }
};
} // namespace

TEST_F(PrintTest, APrintCommandPostedToADialogReachesTheView)
{
    // Declared first, so it is destroyed last, after the dialog and the view that refer to it.
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, u"frame"));
    PagesView view;
    view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), &frame, AFX_IDW_PANE_FIRST);
    // Gives the frame the view to which it passes the command.
    frame.SetCentralView(&view);
    PlainDlg dlg(&frame);
    ASSERT_TRUE(dlg.Create(5051, &frame));
    dlg.PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_TRUE(view.log.empty()) << "posted, not sent";
    // The command runs inside this call, print dialog included.
    DispatchPostedMessages();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(MediaBoxes(pdf).size(), 2u);
}

namespace {

// A frame and a view whose command and update tables a test fills.
class RouteFrame : public CFrameWnd
{
public:
    using CFrameWnd::SetCommandHandler;
    using CFrameWnd::SetUpdateHandler;
};

// The using lines make the setters public, so the test can fill the tables from outside.
class RouteView : public CView
{
public:
    using CView::SetCommandHandler;
    using CView::SetUpdateHandler;
    void OnDraw(CDC*) override { }
};

} // namespace

TEST(CommandRouteTest, AnUpdateHandlerDecidesElseACarriedCommandIsEnabled)
{
    struct Row
    {
        const char* name;
        bool viewUpdate; // the view's update handler disables it
        bool viewCommand;
        bool frameCommand;
        // The expected result of OnCmdMsg: whether an update handler or a command handler was
        // found on the route.
        bool answered;
        // The expected m_enabled afterwards. It stays true when nobody answers, so it has to be
        // read together with answered.
        bool enabled;
    };
    const Row rows[] = {
        {"disabling update beats the view's command", true, true, false, true, false},
        {"disabling update beats the frame's command", true, false, true, true, false},
        {"the view's command without update", false, true, false, true, true},
        {"the frame's command without update", false, false, true, true, true},
        {"carried by nobody", false, false, false, false, true},
    };
    UINT id = 40100;
    for (const Row& r : rows) {
        // Each row gets its own number, 40101 to 40105, so no handler of one row can answer for
        // another.
        ++id;
        RouteFrame frame;
        RouteView view;
        // Puts the view on the frame's command route; the rows ask the frame alone.
        frame.SetActiveView(&view);
        if (r.viewUpdate)
            view.SetUpdateHandler(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
        if (r.viewCommand)
            view.SetCommandHandler(id, [] {});
        if (r.frameCommand)
            frame.SetCommandHandler(id, [] {});
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_EQ(frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui) != FALSE, r.answered) << r.name;
        EXPECT_EQ(ui.m_enabled, r.enabled) << r.name;
        // The frame also reports commands that only its active view carries, as in the first and
        // third rows.
        EXPECT_EQ(frame.HasCommandHandler(id) != FALSE, r.viewCommand || r.frameCommand) << r.name;
    }
    // The application's commands count too: printer setup is one.
    CWinApp app;
    // The frame is never handed the application; that one exists is enough for the route to reach
    // it.
    RouteFrame frame;
    CCmdUI ui;
    ui.m_nID = ID_FILE_PRINT_SETUP;
    // Starts disabled, so the check below proves that the route enabled it.
    ui.m_enabled = false;
    EXPECT_TRUE(frame.OnCmdMsg(ID_FILE_PRINT_SETUP, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_TRUE(ui.m_enabled);
}

TEST_F(PrintTest, PrinterSetupIsTheDialogInSetupModeAndItsChoiceServesTheNextRuns)
{
    CWinApp app;
    DWORD flags = 0;
    // Takes the place of the fixture's handler. TearDown still restores the one from before SetUp,
    // as previous is left alone.
    CPrintDialog::SetHandler([&](CPrintDialog& d) -> intptr_t {
        flags = d.m_pd.Flags;
        ++dialogs;
        d.Printer()->setPageOrientation(QPageLayout::Landscape);
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(pdf);
        return IDOK;
    });
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(flags & PD_PRINTSETUP);
    // A later dialog opens on the paper chosen.
    CPrintDialog next(FALSE);
    EXPECT_EQ(next.Printer()->pageLayout().orientation(), QPageLayout::Landscape);
    // The choice outlives the dialog that made it, so it is dropped here to keep landscape out of
    // later tests.
    printtarget::Forget();
}

TEST_F(PrintTest, ThePrintDialogOffersItsPdfFileWhenPrintingToAFileIsHidden)
{
    // With no handler set, DoModal shows the real dialog, which the timer below reads and closes.
    CPrintDialog::SetHandler({});
    // One made-up printer keeps the list independent of the machine. Its name has no "PDF" in it,
    // so the entry counted below is the dialog's own.
    printtarget::PrinterSource source = printtarget::SetPrinterSource([] { return QStringList {"事務所"}; });
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION);
    // The folder and the bare name; the dialog is expected to join them and add ".pdf".
    dialog.SetPdfProposal(CString(dir.path()), CString(u"現場A"));
    QStringList entries;
    QString file;
    // Read once the dialog runs and has taken its proposal.
    QTimer::singleShot(20, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        if (auto* printers = shown->findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < printers->count(); ++i)
                entries << printers->itemText(i);
        if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("filename")))
            file = name->text();
        // Ends the modal loop, so that DoModal returns IDCANCEL.
        static_cast<QDialog*>(shown)->reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    printtarget::SetPrinterSource(source);
    EXPECT_TRUE(entries.filter(QStringLiteral("PDF")).size() == 1) << entries.join(u'|').toStdString();
    EXPECT_EQ(file, QDir(dir.path()).filePath(QStringLiteral("現場A.pdf")));
}
