// Printing to a PDF file: the printed page and the preview's page draw from
// the same corner of the paper; without a printer the print dialog is the
// prompt for the PDF file; direct jobs after a PDF keep every job's file and
// replace none unasked; a job that does not end leaves the file that was there.
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/FileDialog.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/print/PreviewWnd.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrintTarget.h"
#include "framework/ui/print/PrinterJob.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kTwipsPerInch = 1440;

// One page with a frame of 0.5 mm lines along 1 inch from the paper's left
// edge and 1.5 inches from its top.
class FrameView : public CView
{
public:
    int pages = 0;
    void OnDraw(CDC*) override { }
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(1);
        return DoPreparePrinting(info);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        CView::OnPrepareDC(dc, info);
        dc->SetMapMode(MM_TWIPS);
    }
    void OnPrint(CDC* dc, CPrintInfo*) override
    {
        ++pages;
        CPen pen(PS_SOLID, 28, RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&pen);
        dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(kTwipsPerInch, -kTwipsPerInch * 3 / 2, kTwipsPerInch * 5, -kTwipsPerInch * 4);
        dc->SelectObject(old);
    }
};

// A job named as a batch names its points' jobs, its PDF proposed in a
// folder.
class NamedView : public FrameView
{
public:
    QString folder;
    QString job;
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->m_pPD->SetPdfProposal(CString(folder), CString(job));
        return FrameView::OnPreparePrinting(info);
    }
};

class PdfPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        printtarget::Forget();
        previousPrinters = printtarget::SetPrinterSource([this] { return printers; });
        previousPrint = CPrintDialog::SetHandler({});
        previousFile = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            requests.push_back(request);
            path = chosen;
            return chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
        previousBox = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            boxes.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHandler(previousBox);
        SetFileDialogHandler(previousFile);
        CPrintDialog::SetHandler(previousPrint);
        printtarget::SetPrinterSource(previousPrinters);
        printtarget::Forget();
    }
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    QStringList printers; // none installed
    CString chosen;
    std::vector<FileDialogRequest> requests;
    std::vector<CString> boxes;
    printtarget::PrinterSource previousPrinters;
    CPrintDialog::Handler previousPrint;
    FileDialogHandler previousFile;
    MessageBoxHandler previousBox;
};

} // namespace

TEST_F(PdfPrintTest, ThePrintedPageAndThePreviewsPageDrawFromThePapersCorner)
{
    chosen = CString(File("frame.pdf"));
    FrameView view;
    view.OnFilePrint();
    ASSERT_EQ(view.pages, 1);
    QString error;
    const QImage printed = testsupport::RenderPdfPage(File("frame.pdf"), 1, 150, &error);
    ASSERT_FALSE(printed.isNull()) << error.toStdString();

    view.OnFilePrintPreview();
    auto* preview = dynamic_cast<CPreviewWnd*>(view.GetPreviewWindow());
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Pages().size(), 1u);
    const QImage& shown = preview->Pages()[0];
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
        printed.save(QString::fromLocal8Bit(grab) + QStringLiteral("/pdf-frame-printed.png"));
        shown.save(QString::fromLocal8Bit(grab) + QStringLiteral("/pdf-frame-preview.png"));
    }
    // The paper is the same, and the frame lies where it was drawn: 150 and
    // 225 pixels from the paper's edges at 150 dpi.
    const double toPrinted = 150.0 / shown.logicalDpiX();
    EXPECT_NEAR(shown.width() * toPrinted, printed.width(), 1.5);
    EXPECT_NEAR(shown.height() * toPrinted, printed.height(), 1.5);
    const double printedLeft = testsupport::FirstLineCentre(printed, Qt::Vertical, 300);
    const double printedTop = testsupport::FirstLineCentre(printed, Qt::Horizontal, 300);
    EXPECT_NEAR(printedLeft, 150, 1.0);
    EXPECT_NEAR(printedTop, 225, 1.0);
    EXPECT_NEAR(testsupport::FirstLineCentre(shown, Qt::Vertical, 200) * toPrinted, printedLeft, 1.0);
    EXPECT_NEAR(testsupport::FirstLineCentre(shown, Qt::Horizontal, 200) * toPrinted, printedTop, 1.0);
}

TEST_F(PdfPrintTest, WithoutAPrinterThePrintDialogAsksForThePdfFile)
{
    FrameView view;
    // Cancelled: no page, no file.
    view.OnFilePrint();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].title, CString(u"PDFファイルに出力"));
    EXPECT_EQ(requests[0].defExt, CString(u"pdf"));
    EXPECT_EQ(requests[0].filter, CString(u"PDFファイル(*.pdf)|*.pdf|すべて|*.*||"));
    EXPECT_TRUE(requests[0].flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(requests[0].fileName, CString(u"印刷.pdf")) << "a view without a document";
    EXPECT_EQ(view.pages, 0);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A name without suffix is the PDF of that name; the next prompt opens
    // in its folder.
    chosen = CString(File("report"));
    view.OnFilePrint();
    EXPECT_EQ(view.pages, 1);
    QFile pdf(File("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(boxes.empty()) << boxes.front().ToUtf8();
    view.OnFilePrint();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(QDir(requests[2].initialDir.ToQString()), QDir(dir.path()));
}

TEST_F(PdfPrintTest, AProjectsPdfIsProposedBesideItUnderItsOwnName)
{
    CDocument doc;
    FrameView view;
    doc.AddView(&view);
    doc.SetPathName(CString(File("job1.tvlq1")));
    view.OnFilePrint();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, CString(u"job1.pdf"));
    EXPECT_EQ(QDir(requests[0].initialDir.ToQString()), QDir(dir.path()));
    doc.RemoveView(&view);
}

TEST_F(PdfPrintTest, DirectJobsAfterAPdfWriteNumberedFilesBesideIt)
{
    FrameView view;
    // No dialog has answered and no printer is installed: the prompt.
    chosen = CString();
    view.OnFilePrintDirect();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(view.pages, 0);

    chosen = CString(File("batch.pdf"));
    view.OnFilePrint();
    QFile(File("batch_3.pdf")).open(QIODevice::WriteOnly); // from an earlier run
    view.OnFilePrintDirect();
    view.OnFilePrintDirect();
    EXPECT_EQ(requests.size(), 2u) << "direct jobs ask nothing";
    EXPECT_EQ(view.pages, 3);
    EXPECT_TRUE(QFile::exists(File("batch.pdf")));
    EXPECT_GT(QFileInfo(File("batch_2.pdf")).size(), 0);
    EXPECT_EQ(QFileInfo(File("batch_3.pdf")).size(), 0) << "kept";
    EXPECT_GT(QFileInfo(File("batch_4.pdf")).size(), 0);
}

// A direct job of another name writes the file its name proposes only
// where the user took the first job's proposal and no such file exists;
// otherwise the user is asked, and an existing file is never replaced unasked.
TEST_F(PdfPrintTest, DirectJobsOfOtherNamesWriteOnlyFilesTheUserNamedOrAccepted)
{
    NamedView view;
    view.folder = dir.path();
    auto contents = [this](const char* name) {
        QFile f(File(name));
        return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
    };

    // The proposal taken: the next point's new file is written unasked.
    view.job = QStringLiteral("site_P1");
    chosen = CString(File("site_P1.pdf"));
    view.OnFilePrint();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, CString(u"site_P1.pdf"));
    view.job = QStringLiteral("site_P2");
    view.OnFilePrintDirect();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(contents("site_P2.pdf"), QByteArray("%PDF-"));

    // A file of that name is there: the prompt proposes it, and its Cancel
    // leaves the file as it was.
    {
        QFile old(File("site_P3.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    view.job = QStringLiteral("site_P3");
    chosen = CString();
    view.OnFilePrintDirect();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].fileName, CString(u"site_P3.pdf"));
    EXPECT_EQ(QDir(requests[1].initialDir.ToQString()), QDir(dir.path()));
    EXPECT_TRUE(requests[1].flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(contents("site_P3.pdf"), QByteArray("old"));
    EXPECT_EQ(view.pages, 2);

    // A name of the user's own for the first job: every later job asks.
    view.job = QStringLiteral("site_P1_一覧");
    chosen = CString(File("fllist.pdf"));
    view.OnFilePrint();
    view.job = QStringLiteral("site_P2_一覧");
    chosen = CString(File("list2.pdf"));
    view.OnFilePrintDirect();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].fileName, CString(u"site_P2_一覧.pdf"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
        (QStringList {QStringLiteral("fllist.pdf"), QStringLiteral("list2.pdf"), QStringLiteral("site_P1.pdf"),
            QStringLiteral("site_P2.pdf"), QStringLiteral("site_P3.pdf")}));
    EXPECT_EQ(contents("site_P3.pdf"), QByteArray("old"));
}

TEST_F(PdfPrintTest, AJobThatDoesNotEndLeavesTheFileThatWasThere)
{
    const QString target = File("kept.pdf");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QPrinter printer(QPrinter::HighResolution);
    printtarget::SetPdfOutput(printer, target);
    {
        CPrinterJob job(printer);
        ASSERT_TRUE(job.Begin());
        job.Painter().drawLine(0, 0, 1000, 1000);
    }
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    kept.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("kept.pdf")});

    // Ended, the new PDF takes the file's place, with its permissions.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions permissions = QFile::permissions(target);
    CPrinterJob job(printer);
    ASSERT_TRUE(job.Begin());
    EXPECT_TRUE(job.NewPage());
    ASSERT_TRUE(job.End());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.read(5), QByteArray("%PDF-"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("kept.pdf")});
    EXPECT_EQ(QFile::permissions(target), permissions);
    EXPECT_EQ(printer.outputFileName(), target);

    // A folder that cannot be written: the job does not start, and says so.
    printtarget::SetPdfOutput(printer, File("missing/x.pdf"));
    CPrinterJob refused(printer);
    EXPECT_FALSE(refused.Begin());
    EXPECT_TRUE(refused.FailureText().contains(QStringLiteral("PDFファイルに書き込めませんでした。")));
    EXPECT_TRUE(refused.FailureText().contains(QStringLiteral("/missing」がありません。")))
        << refused.FailureText().toStdString();
}

TEST(PrintTargetNames, ThePdfFileOfAChoiceOrADocument)
{
    QTemporaryDir dir;
    struct Row
    {
        QString chosen;
        QString doc;
        QString file;
    };
    const QString d = dir.path();
    const Row rows[] = {
        {d + QStringLiteral("/a.pdf"), QStringLiteral("doc"), d + QStringLiteral("/a.pdf")},
        {d + QStringLiteral("/a"), QStringLiteral("doc"), d + QStringLiteral("/a.pdf")},
        {d + QStringLiteral("/a.PDF"), QStringLiteral("doc"), d + QStringLiteral("/a.PDF")},
        {d + QStringLiteral("/a.v2"), QStringLiteral("doc"), d + QStringLiteral("/a.v2.pdf")},
        {d + QStringLiteral("/"), QStringLiteral("現場1"), d + QStringLiteral("/現場1.pdf")},
        {d, QStringLiteral("a/b:c"), d + QStringLiteral("/a_b_c.pdf")},
        {d, QStringLiteral("  "), d + QStringLiteral("/印刷.pdf")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(printtarget::PdfFileOf(r.chosen, r.doc), r.file) << r.chosen.toStdString();
    EXPECT_EQ(printtarget::ProposedPdfFile(QString(), QStringLiteral("ケースA")), QStringLiteral("ケースA.pdf"));
    EXPECT_EQ(printtarget::NextPdfFile(d + QStringLiteral("/r.pdf")), d + QStringLiteral("/r_2.pdf"));
}
