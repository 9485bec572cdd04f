// The map sheets of the plan view on the way to paper: the preview shows
// what the printer gets.
#include "ShellFixture.h"
#include "common/LiquefactionSample.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "framework/FileDialog.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrintJob.h"
#include "model/ShowInfo.h"
#include "view/LiquidView.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace {

void SaveMap(const QImage& image, const QString& name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name);
}

// Marks: pixels that are neither near-white paper nor the preview's grey.
int MapInk(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool grey = (p & 0xffffff) == 0xc9c9c9;
            ink += !grey && std::min({qRed(p), qGreen(p), qBlue(p)}) < 200;
        }
    return ink;
}

class MapPrintTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(Pdf());
            return IDOK;
        });
    }
    void TearDown() override
    {
        CPrintDialog::SetHandler(m_previousPrint);
        ShellTest::TearDown();
    }
    QString Pdf() const { return m_dir.filePath(QStringLiteral("maps.pdf")); }
    // The tool on the sample, its plan map shown.
    void StartOnSample()
    {
        Start();
        ASSERT_TRUE(testsupport::OpenLiquefactionSample(m_app->m_manageCore));
        m_app->m_manageCore.m_Core.m_ShowInfo.nMode = tagSHOWINFO::MODE_MAP;
        m_view = m_app->GetView();
        ASSERT_NE(m_view, nullptr);
    }
    tagPRINTINFO& Print() { return m_app->m_manageCore.m_Core.m_PrintInfo; }

    CLiquidView* m_view = nullptr;
    CPrintDialog::Handler m_previousPrint;
};

} // namespace

TEST_F(MapPrintTest, ThePreviewOfEachMapSheetHoldsTheMarksItsPrintedPageHolds)
{
    StartOnSample();
    tagPRINTINFO& print = Print();
    print.bGamen = 1;
    print.bPLMap = 1;
    for (int k = 0; k < 4; ++k)
        print.bHazard[k] = 1;
    m_view->OnFilePrint();
    ASSERT_TRUE(QFile::exists(Pdf()));

    // Every page of the preview, as the user sees it after waiting and zooming
    // back out.
    std::vector<QImage> shown;
    const CDialog::Runner previous = CDialog::SetRunner([&shown](CDialog& d) {
        auto& dlg = dynamic_cast<CPrintPreviewDlg&>(d);
        testsupport::WindowDriver w(d);
        d.ShowWindow(SW_SHOW);
        d.Widget()->resize(1000, 760);
        for (int page = 1; page <= dlg.Paging().PageCount(); ++page) {
            if (page > 1)
                w.Click(CPrintPreviewDlg::IDC_NEXT);
            const CRect area = dlg.PageArea();
            const QImage image = d.Widget()->grab().toImage();
            const qreal s = image.devicePixelRatio();
            shown.push_back(image.copy(
                QRect(int(area.left * s), int(area.top * s), int(area.Width() * s), int(area.Height() * s))));
        }
        w.Click(IDCANCEL);
    });
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 1);
    dlg.DoModal();
    CDialog::SetRunner(previous);
    ASSERT_EQ(shown.size(), 6u);

    for (int page = 1; page <= 6; ++page) {
        const QImage& preview = shown[size_t(page - 1)];
        QString error;
        const QImage printed = testsupport::RenderPdfPage(Pdf(), page, preview.size(), &error);
        ASSERT_FALSE(printed.isNull()) << error.toStdString();
        SaveMap(preview, QStringLiteral("map-preview-%1.png").arg(page));
        SaveMap(printed, QStringLiteral("map-printed-%1.png").arg(page));
        // The printed page fitted into the preview's area has its paper as
        // large as the preview's, within the preview's margin: the same
        // marks give about the same ink.
        const int printedInk = MapInk(printed);
        const int previewInk = MapInk(preview);
        EXPECT_GT(previewInk, printedInk * 2 / 3) << "page " << page << " printed " << printedInk;
        EXPECT_LT(previewInk, printedInk * 3 / 2) << "page " << page << " printed " << printedInk;
    }
}

TEST_F(MapPrintTest, AfterAMapPrintThePrintOfTheSectionOffersTheChoiceAgain)
{
    StartOnSample();
    int printed = 0;
    CPrintDialog::SetHandler([this, &printed](CPrintDialog& d) -> intptr_t {
        ++printed;
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(Pdf());
        return IDOK;
    });
    CManageStage& stage = m_app->m_manageStage;
    Send(WM_COMMAND, framemenu::kViewPrint);
    CDialog* items = stage.GetSlot(CManageStage::SLOT_PRINT_INFO);
    ASSERT_NE(items, nullptr);
    items->CheckDlgButton(CPrintInfoDlg::IDC_GAMEN, BST_CHECKED);
    items->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    DispatchPostedMessages();
    ASSERT_EQ(printed, 1);

    // Back on the section, print and preview ask what to print first, as
    // they did the first time; cancelled, nothing prints.
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = tagSHOWINFO::MODE_SECTION;
    std::vector<UINT> modal;
    const CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        d.EndDialog(IDCANCEL);
    });
    Send(WM_COMMAND, framemenu::kViewPrint);
    Send(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CDialog::SetRunner(previous);
    EXPECT_EQ(modal, (std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD), UINT(CPrintMeasureInfoDlg::IDD)}));
    EXPECT_EQ(printed, 1);
}

TEST_F(MapPrintTest, TheWordOutputOfMapSheetsSaysWhyBeforeAskingForAFile)
{
    StartOnSample();
    Print().bPLMap = 1;
    int fileDialogs = 0;
    const FileDialogHandler previousFile = SetFileDialogHandler([&fileDialogs](const FileDialogRequest&, CString&) {
        ++fileDialogs;
        return IDCANCEL;
    });
    // In the preview: said at once, and the preview stays for printing.
    bool stayed = false;
    const CDialog::Runner previous = CDialog::SetRunner([&stayed](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Click(CPrintPreviewDlg::IDC_WORD);
        stayed = d.GetModalResult() == -1;
        w.Click(IDCANCEL);
    });
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 1);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CDialog::SetRunner(previous);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(m_boxes.Count(), 1);
    const CString why = m_boxes.LastText();
    EXPECT_TRUE(why.Find(CString(u"Word出力できません")) >= 0) << why.ToUtf8();
    EXPECT_TRUE(why.Find(CString(u"縮尺")) >= 0) << why.ToUtf8();

    // From the menu the same, before any file is asked for.
    Send(CLiquidView::WM_WORD_OUT);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_EQ(m_boxes.LastText(), why);
    EXPECT_EQ(fileDialogs, 0);

    // A map in view with nothing chosen to print yet: the menu's Word output
    // says the same, not that no report was chosen.
    Print() = tagPRINTINFO();
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = tagSHOWINFO::MODE_MAP;
    Send(CLiquidView::WM_WORD_OUT, CLiquidView::kWordFromMenu);
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_EQ(m_boxes.LastText(), why);
    EXPECT_EQ(fileDialogs, 0);
    SetFileDialogHandler(previousFile);
}

// The paper set up from the print items hands back to them when it closes:
// they show again and end the lock of the frame with their own OK.
TEST_F(MapPrintTest, ThePaperOfThePrintItemsHandsBackToThemWhenItCloses)
{
    StartOnSample();
    CManageStage& stage = m_app->m_manageStage;
    for (int close : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(close == IDOK ? "OK" : "cancel");
        Send(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        auto* items = dynamic_cast<CPrintInfoDlg*>(stage.GetSlot(CManageStage::SLOT_PRINT_INFO));
        ASSERT_NE(items, nullptr);
        items->SendMessage(WM_COMMAND, MAKEWPARAM(CPrintInfoDlg::IDC_PAPER, BN_CLICKED), 0);
        CDialog* paper = items->GetMapInfoDlg();
        ASSERT_NE(paper, nullptr);
        EXPECT_FALSE(items->IsWindowVisible());
        paper->SendMessage(WM_COMMAND, MAKEWPARAM(close, BN_CLICKED), 0);
        DispatchPostedMessages();
        ASSERT_EQ(stage.GetSlot(CManageStage::SLOT_PRINT_INFO), items);
        EXPECT_EQ(items->GetMapInfoDlg(), nullptr);
        EXPECT_TRUE(items->IsWindowVisible());
        items->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        DispatchPostedMessages();
        EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_PRINT_INFO), nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    }
}
