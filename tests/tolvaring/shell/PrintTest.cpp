// The view's printing and Word export: which figure a frame's name selects,
// the report laid by the core and printed with the case's figures, the batch
// print's cancel flag, and the Word export with its remembered folder.
#include "../../fellgrave/results/ResultFixture.h"
#include "ShellFixture.h"
#include "common/CaseFigures.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintAllDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/countermeasure/PrintInfoEntireDlg.h"
#include "dialogs/countermeasure/PrintSelectDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "model/settings/SystemConfig.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "framework/FileDialog.h"
#include "framework/WinUser.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/print/PrintJob.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrintTarget.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "stage/SpreadHelpers.h"
#include "view/LiquidView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPrinter>
#include <QWidget>

namespace {

void Save(const QImage& image, const char* name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

// Pixels that are not white.
int Ink(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (image.pixel(x, y) & 0xffffff) != 0xffffff;
    return ink;
}

class PrintTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_prn = m_dir.filePath(QStringLiteral("prn"));
        QDir().mkpath(m_prn);
        // The stability report's forms, with figure frames on both pages; the
        // page between them shows its title.
        WriteForm(QStringLiteral("LiqAnteiCover.gfm"),
            R"(<block name="0" height="120"><frame name="断面図" x="0" y="10" w="170" h="100" border="1"/></block>)");
        WriteForm(QStringLiteral("LiqAntei0Arc.gfm"),
            R"(<block name="5" height="10"><text x="0" y="0" w="170" h="8">1. ru = FL{^−7}</text></block>)"
            R"(<block name="8" height="10"/><block name="9" height="10"/>)"
            R"(<block name="10" height="110"><frame name="背景" x="0" y="0" w="170" h="10"/>)"
            R"(<frame name="円弧_右_ATR" x="0" y="10" w="170" h="100" border="1"/></block>)");
        WriteForm(QStringLiteral("Gyokan.gfm"), R"(<block name="3" height="6"/>)");
        // The screen copy of the map, A3 landscape being the sheet's default.
        WriteForm(QStringLiteral("Gamen2_Y.gfm"),
            R"(<block name="0" height="120"><frame name="画面" x="0" y="10" w="170" h="100" border="1"/></block>)");
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            ++m_printDialogs;
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(m_dir.filePath(QStringLiteral("report.pdf")));
            return m_printAnswer;
        });
        m_previousFile = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            m_fileRequests.push_back(request);
            path = m_chosen;
            return m_chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(m_previousFile);
        CPrintDialog::SetHandler(m_previousPrint);
        ShellTest::TearDown();
    }
    void WriteForm(const QString& name, const char* blocks)
    {
        QFile f(m_prn + QStringLiteral("/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            R"(<?xml version="1.0" encoding="UTF-8"?><form paper="A4" orientation="portrait" margins="20 15 15 15">)");
        f.write(blocks);
        f.write("</form>");
    }
    // Starts the tool with the stability report of the arcs before
    // liquefaction chosen.
    void StartWithReport()
    {
        Start();
        CCore& core = m_app->m_manageCore.m_Core;
        core.m_strPrnFolder = CString(m_prn);
        core.m_PrintInfo.bAntei[0] = 1;
        m_view = m_app->GetView();
        ASSERT_NE(m_view, nullptr);
    }
    tagPRINTINFO& Print() { return m_app->m_manageCore.m_Core.m_PrintInfo; }
    // Starts the tool with three judged points, P1 to P3, and the shipped
    // print forms.
    void StartWithThreePoints()
    {
        Start();
        CManageCore& core = m_app->m_manageCore;
        core.m_Core.m_strPrnFolder = CString(testsupport::DataDir() + QStringLiteral("/../../resources/PrnFiles"));
        for (const char16_t* name : {u"P1", u"P2", u"P3"})
            resultfixture::AddJudgedPoint(core, CString(name), 15);
    }
    // The batch print's dialog with its three points ticked prints them;
    // any other dialog is cancelled.
    static void TickThreePointsAndPrint(CDialog& d)
    {
        if (auto* all = dynamic_cast<CPrintAllDlg*>(&d)) {
            for (long row = 1; row <= 3; ++row)
                SprSetCheck(&all->Grid(), 1, row, 1);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(CPrintAllDlg::IDC_PRINT, BN_CLICKED), 0);
        }
        d.EndDialog(IDCANCEL);
    }

    QString m_prn;
    CLiquidView* m_view = nullptr;
    CPrintDialog::Handler m_previousPrint;
    FileDialogHandler m_previousFile;
    intptr_t m_printAnswer = IDOK;
    int m_printDialogs = 0;
    std::vector<FileDialogRequest> m_fileRequests;
    CString m_chosen;
};

} // namespace

TEST(CaseFigure, TheFrameNameSelectsTheFigure)
{
    using F = CCaseFigure;
    testsupport::ExpectCaseFigures(&F::FromFrameName,
        {
            {u"背景", F::None, F::kRight, F::kBefore},
            {u"凡例", F::None, F::kRight, F::kBefore},
            {u"断面図", F::Section, F::kRight, F::kBefore},
            {u"断面図_1", F::None, F::kRight, F::kBefore},
            {u"FL/ru図", F::FlRu, F::kRight, F::kBefore},
            {u"RL図", F::Rl, F::kRight, F::kBefore},
            {u"対策工配置図_2", F::MeasureLayout, F::kRight, F::kBefore},
            {u"地形モデル図_対策工", F::TerrainMeasure, F::kRight, F::kBefore},
            // Both countermeasure names: the terrain model wins.
            {u"対策工配置図地形モデル図_対策工", F::TerrainMeasure, F::kRight, F::kBefore},
            {u"円弧_右_ATR", F::Arc, F::kRight, F::kAfter},
            {u"円弧_左", F::Arc, F::kLeft, F::kBefore},
            {u"円弧_", F::Arc, F::kRight, F::kBefore},
            {u"スライス図_左前", F::Slice, F::kLeft, F::kBefore},
            {u"スライス図_右後", F::Slice, F::kRight, F::kAfter},
            {u"スライス図_", F::Slice, F::kRight, F::kBefore},
            {u"変位図", F::ArwDisp, F::kRight, F::kBefore},
            {u"曲げモーメント図", F::ArwMoment, F::kRight, F::kBefore},
            {u"荷重分布図", F::ArwLoad, F::kRight, F::kBefore},
            {u"矢板設計図", F::ArwMeasure, F::kRight, F::kBefore},
            {u"荷重分布図_荷重合計", F::ArwLoadSum, F::kRight, F::kBefore},
        });
}

TEST_F(PrintTest, TheReportPrintsWithTheCaseFiguresInItsFrames)
{
    StartWithReport();
    CCase* active = Active();
    active->m_view._zoom = 3.0;
    CRepPoint chosen;
    active->m_prmResult[1].SetPointSlide(&chosen, &chosen.lineSlide[0]);

    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(m_view->OnPreparePrinting(&info));
    std::vector<QImage> pages;
    // The cover and the page of the method's heading.
    ASSERT_EQ(RunPrintJob(*m_view, info, &pages), 2);
    EXPECT_EQ(m_view->m_pInsAll.get(), nullptr);

    // The arc figure ran and left the chosen circle and the screen's view of
    // the case as they were.
    EXPECT_EQ(active->m_prmResult[1].pPointSlide, &chosen);
    EXPECT_DOUBLE_EQ(active->m_view._zoom, 3.0);
    EXPECT_EQ(active->m_view._dc, nullptr);

    // The print command writes the same pages, the power raised as the
    // preview shows it rather than in its markup.
    m_view->OnFilePrint();
    EXPECT_EQ(m_printDialogs, 1);
    const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = testsupport::PdfLayoutText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("−7"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{^"))) << text.toStdString();
}

TEST_F(PrintTest, ABatchPrintLearnsOfACancelOrAnEarlyEnd)
{
    StartWithReport();
    Print().bBatch = 1;
    m_printAnswer = IDCANCEL;
    m_view->OnFilePrint();
    EXPECT_EQ(Print().bBatchCancel, 1);

    // Direct: no dialog, and a job that ends at its last page is no cancel.
    Print().bBatchCancel = 0;
    Print().bBatchDirect = 1;
    CPrintDialog::SetDirectSetup([this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("direct.pdf")));
    });
    m_view->OnFilePrint();
    CPrintDialog::SetDirectSetup({});
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_EQ(Print().bBatchCancel, 0);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("direct.pdf"))));

    // Stopped after page 2 of 5.
    CPrintInfo info;
    info.SetMaxPage(5);
    info.m_nCurPage = 3;
    m_view->OnEndPrinting(nullptr, &info);
    EXPECT_EQ(Print().bBatchCancel, 1);
}

TEST_F(PrintTest, TheWordExportAsksForAFileAndRemembersItsFolder)
{
    StartWithReport();
    SystemConfig::SetLastWord(CString(m_dir.filePath(QStringLiteral("before"))));

    // Cancelled: nothing written, nothing said.
    EXPECT_EQ(Send(CLiquidView::WM_WORD_OUT), 0);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    EXPECT_FALSE(m_fileRequests[0].open);
    EXPECT_EQ(m_fileRequests[0].defExt, CString(u"docx"));
    EXPECT_EQ(m_fileRequests[0].filter, CString(u"Wordファイル形式|*.docx|すべて|*.*||"));
    EXPECT_EQ(m_fileRequests[0].initialDir, CString(m_dir.filePath(QStringLiteral("before"))));
    EXPECT_EQ(m_boxes.Count(), 0);

    // Written with the stability report's template.
    QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
    m_chosen = CString(m_dir.filePath(QStringLiteral("out/stab.docx")));
    m_app->m_manageCore.m_Core.m_strPrnFolder = CString();
    EXPECT_EQ(Send(CLiquidView::WM_WORD_OUT), 0);
    ASSERT_TRUE(QFile::exists(m_chosen.ToQString())) << m_boxes.LastText().ToUtf8();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Entries()[0].text, CString(u"Word出力しました\n") + m_chosen);
    EXPECT_EQ(m_boxes.Entries()[0].caption, CString(u"Tarvisco液状化対策ツール"));
    EXPECT_EQ(SystemConfig::GetLastWord(), CString(m_dir.filePath(QStringLiteral("out"))));

    // A failed export leaves the folder and says only its own reason.
    m_boxes.Clear();
    Print().bAntei[0] = 0;
    m_chosen = CString(m_dir.filePath(QStringLiteral("elsewhere/x.docx")));
    Send(CLiquidView::WM_WORD_OUT);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.LastText().ToQString().startsWith(QStringLiteral("Word出力しました")));
    EXPECT_EQ(SystemConfig::GetLastWord(), CString(m_dir.filePath(QStringLiteral("out"))));
}

// The notice "Word出力中です" is gone before the export says anything:
// a template that is missing, a file that cannot be saved, or success.
TEST_F(PrintTest, TheWordNoticeIsGoneBeforeEveryBox)
{
    StartWithReport();
    const auto noticeShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (const QLabel* l : w->findChildren<QLabel*>())
                    if (l->isVisible() && l->text() == QString::fromUtf16(u"Word出力中です"))
                        return true;
        return false;
    };
    QStringList beside; // the boxes told while the notice stood
    MessageBoxHandler recorder;
    recorder = SetMessageBoxHandler([&](const CString& text, const CString& caption, UINT type) {
        if (noticeShown())
            beside.push_back(text.ToQString());
        return recorder(text, caption, type);
    });
    const QString out = m_dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // The forms' folder holds no Word template.
    m_chosen = CString(out + QStringLiteral("/a.docx"));
    Send(CLiquidView::WM_WORD_OUT);
    EXPECT_TRUE(m_boxes.LastText().ToQString().startsWith(QString::fromUtf16(u"テンプレートファイルが見つかりません")))
        << m_boxes.LastText().ToUtf8();
    // A folder where the file is to be: the save itself fails.
    m_app->m_manageCore.m_Core.m_strPrnFolder = CString();
    QDir().mkpath(out + QStringLiteral("/b.docx"));
    m_chosen = CString(out + QStringLiteral("/b.docx"));
    Send(CLiquidView::WM_WORD_OUT);
    EXPECT_FALSE(m_boxes.LastText().ToQString().startsWith(QStringLiteral("Word出力しました")));
    m_chosen = CString(out + QStringLiteral("/c.docx"));
    Send(CLiquidView::WM_WORD_OUT);
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word出力しました\n") + m_chosen);
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_EQ(beside, QStringList());
    EXPECT_FALSE(noticeShown());
    SetMessageBoxHandler(recorder);
}

// What the save dialog gives back is written as a .docx or refused with the
// reason; success names the file written, and only then.
TEST_F(PrintTest, TheWordExportWritesTheNameItSaysOrSaysWhyNot)
{
    StartWithReport();
    m_app->m_manageCore.m_Core.m_strPrnFolder = CString();
    const QString out = m_dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    struct Row
    {
        QString chosen;
        QString written; // empty: refused
        const char16_t* reason;
    };
    const Row rows[] = {
        {out + QStringLiteral("/report"), out + QStringLiteral("/report.docx"), nullptr},
        {out + QStringLiteral("/report.v2"), out + QStringLiteral("/report.v2.docx"), nullptr},
        {out + QStringLiteral("/Report.DOCX"), out + QStringLiteral("/Report.DOCX"), nullptr},
        {QString(), QString(), u"ファイル名が指定されていません。"},
        {out + QStringLiteral("/"), QString(), u"ファイル名が指定されていません。"},
        {m_dir.filePath(QStringLiteral("none/report.docx")), QString(), u"」がありません。"},
    };
    for (const Row& r : rows) {
        m_boxes.Clear();
        m_chosen = CString(r.chosen);
        // An empty name from the dialog is still its OK.
        SetFileDialogHandler([&r](const FileDialogRequest&, CString& path) {
            path = CString(r.chosen);
            return IDOK;
        });
        Send(CLiquidView::WM_WORD_OUT);
        ASSERT_EQ(m_boxes.Count(), 1) << r.chosen.toStdString();
        const QString said = m_boxes.LastText().ToQString();
        if (r.written.isEmpty()) {
            EXPECT_TRUE(said.startsWith(QStringLiteral("Word出力できませんでした"))) << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromUtf16(r.reason))) << said.toStdString();
            continue;
        }
        EXPECT_EQ(said, QStringLiteral("Word出力しました\n") + r.written);
        EXPECT_TRUE(QFileInfo(r.written).isFile()) << r.written.toStdString();
        EXPECT_EQ(testsupport::ReadFile(r.written).left(2), QByteArray("PK"));
    }
    QStringList written = QDir(out).entryList(QDir::Files);
    written.sort();
    EXPECT_EQ(written,
        (QStringList {QStringLiteral("Report.DOCX"), QStringLiteral("report.docx"), QStringLiteral("report.v2.docx")}));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("none"))));
}

TEST_F(PrintTest, TheSheetPileDiagramsOfTheSelectedWallFillTheirFrames)
{
    WriteForm(QStringLiteral("LiqAnteiCover.gfm"),
        R"(<block name="0" height="200"><frame name="矢板設計図" x="0" y="0" w="80" h="190" border="1"/>)"
        R"(<frame name="荷重分布図" x="90" y="0" w="80" h="190" border="1"/></block>)");
    StartWithReport();
    auto firstPage = [this] {
        CPrintInfo info;
        info.m_bPreview = TRUE;
        std::vector<QImage> pages;
        EXPECT_TRUE(m_view->OnPreparePrinting(&info));
        EXPECT_GE(RunPrintJob(*m_view, info, &pages), 1);
        return pages.empty() ? QImage() : pages[0];
    };
    // No countermeasure: the frames stay as the form draws them.
    const QImage empty = firstPage();
    testsupport::SelectWall(*Active());
    const QImage wall = firstPage();
    Save(wall, "print-sheet-pile.png");
    EXPECT_GT(Ink(wall), Ink(empty) + 1000);
}

TEST_F(PrintTest, TheResultDialogAsksForThePrintOfItsStabilityReport)
{
    StartWithReport();
    Print().bAntei[0] = 0;
    // The print items are answered with OK, the preview with "印刷".
    std::vector<UINT> modal;
    const CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        const bool preview = d.GetTemplateId() == UINT(CPrintPreviewDlg::IDD);
        testsupport::WindowDriver(d).Click(preview ? int(CPrintPreviewDlg::IDC_PRINT) : IDOK);
    });
    CCmdResultDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 0);
    ASSERT_TRUE(dlg.Create(CCmdResultDlg::IDD, m_frame));
    testsupport::WindowDriver driver(dlg);
    driver.Click(CCmdResultDlg::IDC_PRINT);
    EXPECT_EQ(modal, (std::vector<UINT> {231, 5038}));
    EXPECT_EQ(Print().bAntei[0], 1);
    // The print command is posted: it runs after the preview has closed.
    EXPECT_EQ(m_printDialogs, 0);
    DispatchPostedMessages();
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("report.pdf"))));
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        QFile::copy(m_dir.filePath(QStringLiteral("report.pdf")),
            QString::fromLocal8Bit(grab) + QStringLiteral("/result-print.pdf"));

    // Cancelled print items: no preview, no print.
    modal.clear();
    CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    driver.Click(CCmdResultDlg::IDC_PRINT);
    DispatchPostedMessages();
    EXPECT_EQ(modal, std::vector<UINT> {231});
    EXPECT_EQ(m_printDialogs, 1);

    // Closing leaves no report chosen for a later print.
    Print().bAntei[0] = 1;
    driver.Click(IDOK);
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_EQ(Print().bAntei[0], 0);
    CDialog::SetRunner(previous);
    dlg.DestroyWindow();
}

TEST_F(PrintTest, ThePreviewTurnsZoomsAndEndsWithTheUsersChoice)
{
    StartWithReport();
    Print().bPageNo = 0;
    const CDialog::Runner previous = CDialog::SetRunner([this](CDialog& d) {
        auto& dlg = dynamic_cast<CPrintPreviewDlg&>(d);
        testsupport::WindowDriver w(d);
        auto enabled = [&w](int id) { return w.Control(id)->isEnabled(); };
        ASSERT_EQ(dlg.Paging().PageCount(), 2);
        EXPECT_FALSE(enabled(CPrintPreviewDlg::IDC_PREV));
        EXPECT_TRUE(enabled(CPrintPreviewDlg::IDC_NEXT));
        EXPECT_FALSE(enabled(CPrintPreviewDlg::IDC_ZOOM_OUT));
        w.Click(CPrintPreviewDlg::IDC_NEXT);
        EXPECT_EQ(dlg.Paging().Page(), 2);
        EXPECT_FALSE(enabled(CPrintPreviewDlg::IDC_NEXT));
        EXPECT_TRUE(enabled(CPrintPreviewDlg::IDC_PREV));

        // The page is drawn white on the grey area.
        d.ShowWindow(SW_SHOW);
        const QImage image = d.Widget()->grab().toImage();
        Save(image, "print-preview.png");
        const CRect area = dlg.PageArea();
        const qreal scale = image.devicePixelRatio();
        int white = 0, grey = 0;
        for (int y = area.top + 1; y < area.bottom - 1; y += 3)
            for (int x = area.left + 1; x < area.right - 1; x += 3) {
                const QRgb c = image.pixel(int(x * scale), int(y * scale)) & 0xFFFFFF;
                white += c == 0xFFFFFF ? 1 : 0;
                grey += c == 0xC9C9C9 ? 1 : 0;
            }
        EXPECT_GT(white, 100);
        EXPECT_GT(grey, 100);

        w.Click(CPrintPreviewDlg::IDC_ZOOM_IN);
        w.Click(CPrintPreviewDlg::IDC_ZOOM_IN);
        EXPECT_EQ(dlg.Paging().ZoomIndex(), 2);
        EXPECT_FALSE(enabled(CPrintPreviewDlg::IDC_ZOOM_IN));
        // The page number is drawn or not; the pages stay.
        w.Tick(CPrintPreviewDlg::IDC_PAGE_NO);
        EXPECT_EQ(dlg.Paging().PageCount(), 2);
        // No to the Word question keeps the dialog open.
        m_boxes.QueueAnswer(IDNO);
        w.Click(CPrintPreviewDlg::IDC_WORD);
        EXPECT_EQ(d.GetModalResult(), -1);
        w.Click(IDCANCEL);
    });
    {
        CPrintPreviewDlg dlg;
        dlg.SetManageCore(&m_app->m_manageCore, 1);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(Print().bPageNo, 0) << "closing keeps the page-number switch";

    // Word output after Yes, with the page number as chosen.
    CDialog::SetRunner([this](CDialog& d) {
        testsupport::WindowDriver w(d);
        w.Tick(CPrintPreviewDlg::IDC_PAGE_NO);
        m_boxes.QueueAnswer(IDYES);
        w.Click(CPrintPreviewDlg::IDC_WORD);
    });
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsWordOut());
    EXPECT_EQ(Print().bPageNo, 1);
    CDialog::SetRunner(previous);
}

TEST_F(PrintTest, ThePrintedPageLiesOnThePaperAsThePreviewShowsIt)
{
    StartWithReport();
    m_view->OnFilePrint();
    const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // The white paper of the first page as the preview shows it.
    QImage paper;
    const CDialog::Runner previous = CDialog::SetRunner([&paper](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        const QImage image = d.Widget()->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const CRect area = dynamic_cast<CPrintPreviewDlg&>(d).PageArea();
        QRect white;
        for (int y = int(area.top * scale); y < int(area.bottom * scale); ++y)
            for (int x = int(area.left * scale); x < int(area.right * scale); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    white |= QRect(x, y, 1, 1);
        paper = image.copy(white);
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 1);
    dlg.DoModal();
    CDialog::SetRunner(previous);
    ASSERT_GT(paper.width(), 100);
    // Drawn at the preview's size, the printed page has its figure's frame
    // where the preview has it, to a pixel of the preview and its rounding.
    QString error;
    const QImage printed = testsupport::RenderPdfPage(pdf, 1, paper.size(), &error);
    ASSERT_FALSE(printed.isNull()) << error.toStdString();
    Save(paper, "preview-paper.png");
    Save(printed, "printed-paper.png");
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const double line = testsupport::FirstLineCentre(printed, o, 100);
        EXPECT_GT(line, 10) << o;
        EXPECT_NEAR(line, testsupport::FirstLineCentre(paper, o, 100), 1.5) << o;
    }
}

TEST_F(PrintTest, APreviewWithNothingToPrintSaysSo)
{
    StartWithReport();
    Print().bAntei[0] = 0;
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(&m_app->m_manageCore, 1);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(m_boxes.LastText(), CString(u"印刷する項目がありません。"));
}

TEST_F(ShellTest, AHandedOverSectionIsDrawnInTheView)
{
    const QString work = m_dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    ASSERT_TRUE(QFile::copy(
        testsupport::DataDir() + QStringLiteral("/common-terrain/section.xml"), work + QStringLiteral("/case1.xml")));
    Start({CString(u"-fromarn"), CString(work), CString(u"case1")});
    ASSERT_NE(Active(), nullptr);
    ASSERT_GT(Active()->m_prmSection.danmenTikei.ground.GetSize(), 0);
    QWidget* view = CWidgetPeer::WidgetOf(m_app->GetView());
    ASSERT_NE(view, nullptr);
    view->resize(800, 500);
    const QImage image = view->grab().toImage();
    Save(image, "view-section.png");
    EXPECT_GT(Ink(image), 2000);
}

TEST_F(PrintTest, TheMenusPreviewPrintAndWriteTheChosenReports)
{
    StartWithReport();
    // The case's items are offered with the choice made before ticked; the
    // preview ends with the printer.
    std::vector<UINT> modal;
    CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        const bool preview = d.GetTemplateId() == UINT(CPrintPreviewDlg::IDD);
        testsupport::WindowDriver(d).Click(preview ? int(CPrintPreviewDlg::IDC_PRINT) : IDOK);
    });
    Send(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(modal, (std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD), UINT(CPrintPreviewDlg::IDD)}));
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("report.pdf"))));

    // The print command asks the same and prints them.
    QFile::remove(m_dir.filePath(QStringLiteral("report.pdf")));
    modal.clear();
    Send(WM_COMMAND, framemenu::kViewPrint);
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD)});
    EXPECT_EQ(m_printDialogs, 2);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("report.pdf"))));

    // "Word出力" writes them as a Word document.
    QDir().mkpath(m_dir.filePath(QStringLiteral("word")));
    m_chosen = CString(m_dir.filePath(QStringLiteral("word/report.docx")));
    m_app->m_manageCore.m_Core.m_strPrnFolder = CString();
    Send(WM_COMMAND, MenuCommandOf(0x8023, 1));
    EXPECT_TRUE(QFile::exists(m_chosen.ToQString())) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word出力しました\n") + m_chosen);
    CDialog::SetRunner(previous);
}

TEST_F(PrintTest, OnTheSectionWithNothingChosenTheCasesItemsComeFirst)
{
    StartWithReport();
    Print().bAntei[0] = 0;
    // Cancelled, they print nothing and say nothing.
    std::vector<UINT> modal;
    CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        d.EndDialog(IDCANCEL);
    });
    Send(WM_COMMAND, framemenu::kViewPrint);
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD)});
    EXPECT_EQ(m_printDialogs, 0);
    EXPECT_EQ(m_boxes.Count(), 0) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(Print().bAntei[0], 0);

    // Ticked, the preview shows the case's report and prints it.
    modal.clear();
    int pages = 0;
    CDialog::SetRunner([&modal, &pages](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        if (auto* items = dynamic_cast<CPrintMeasureInfoDlg*>(&d)) {
            testsupport::WindowDriver(*items->GetPage(0)).Click(CPrintMeasureInfoChildDlg::IDC_ALL_ON);
            testsupport::WindowDriver(d).Click(IDOK);
        } else if (auto* preview = dynamic_cast<CPrintPreviewDlg*>(&d)) {
            pages = preview->Paging().PageCount();
            testsupport::WindowDriver(d).Click(CPrintPreviewDlg::IDC_PRINT);
        }
    });
    Send(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(modal, (std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD), UINT(CPrintPreviewDlg::IDD)}));
    EXPECT_GT(pages, 0);
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("report.pdf"))));

    // "Word出力" from the menu asks the same first, then writes them.
    Print().bAntei[0] = 0;
    modal.clear();
    m_chosen = CString(m_dir.filePath(QStringLiteral("case.docx")));
    m_app->m_manageCore.m_Core.m_strPrnFolder = CString();
    Send(WM_COMMAND, MenuCommandOf(0x8023, 1));
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintMeasureInfoDlg::IDD)});
    EXPECT_TRUE(QFile::exists(m_chosen.ToQString())) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(m_boxes.LastText(), CString(u"Word出力しました\n") + m_chosen);
    CDialog::SetRunner(previous);
}

TEST_F(PrintTest, OnThePlanMapThePrintItemsComeFirstAndOnTheBoringsThePointsPrintInTurn)
{
    StartWithReport();
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = 3;
    CManageStage& stage = m_app->m_manageStage;
    Send(WM_COMMAND, framemenu::kViewPrint);
    CDialog* items = stage.GetSlot(CManageStage::SLOT_PRINT_INFO);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetTemplateId(), UINT(CPrintInfoDlg::IDD));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    EXPECT_EQ(m_printDialogs, 0);
    // OK on them with a sheet ticked: the print runs, the map's and not the
    // report chosen before, and the frame is free again.
    items->CheckDlgButton(CPrintInfoDlg::IDC_GAMEN, BST_CHECKED);
    items->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    DispatchPostedMessages();
    EXPECT_EQ(Print().bAntei[0], 0);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_PRINT_INFO), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(m_printDialogs, 1);

    // Cancelled print items print nothing; for the preview they lead there.
    std::vector<UINT> modal;
    const CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        d.EndDialog(IDCANCEL);
    });
    Send(WM_COMMAND, framemenu::kViewPrint);
    stage.GetSlot(CManageStage::SLOT_PRINT_INFO)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
    EXPECT_EQ(m_printDialogs, 1);
    Send(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    stage.GetSlot(CManageStage::SLOT_PRINT_INFO)->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    DispatchPostedMessages();
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintPreviewDlg::IDD)});

    // On the boring logs the print goes over the analysis points.
    modal.clear();
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = 1;
    Send(WM_COMMAND, framemenu::kViewPrint);
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintAllDlg::IDD)});
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    CDialog::SetRunner(previous);
}

TEST_F(PrintTest, TheBatchPrintsEachTickedPointUnderItsOwnTitleAndStopsWhenTheFirstIsCancelled)
{
    StartWithThreePoints();
    CManageCore& core = m_app->m_manageCore;
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    points.SetSelAnalyze(1);
    CDocument* doc = m_frame->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    const CString title = doc->GetTitle();

    // Each job's title and whether the print dialog came for it.
    std::vector<std::pair<CString, bool>> jobs;
    CPrintDialog::SetHandler([&](CPrintDialog& d) -> intptr_t {
        jobs.push_back({doc->GetTitle(), true});
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(m_dir.filePath(QStringLiteral("batch.pdf")));
        return m_printAnswer;
    });
    CPrintDialog::SetDirectSetup([&](QPrinter& printer) {
        jobs.push_back({doc->GetTitle(), false});
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("direct.pdf")));
    });
    const CDialog::Runner previous = CDialog::SetRunner(TickThreePointsAndPrint);
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = 1;
    Send(WM_COMMAND, framemenu::kViewPrint);
    const CString dot = title.ReverseFind(u'.') >= 0 ? title.Mid(title.ReverseFind(u'.')) : CString();
    const CString stem = title.Left(title.GetLength() - dot.GetLength());
    EXPECT_EQ(jobs,
        (std::vector<std::pair<CString, bool>> {{stem + CString(u"_P1") + dot, true},
            {stem + CString(u"_P2") + dot, false}, {stem + CString(u"_P3") + dot, false}}));
    EXPECT_EQ(points.GetSelIndex(), 1);
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_EQ(Print().bBatch, 0);
    EXPECT_EQ(Print().bJudge, 0);

    // A cancelled first print dialog ends the batch at once.
    jobs.clear();
    m_printAnswer = IDCANCEL;
    Send(WM_COMMAND, framemenu::kViewPrint);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(m_boxes.Count(), 0);
    CDialog::SetRunner(previous);
    CPrintDialog::SetDirectSetup({});
}

// Each point's PDF of a batch is named after the project and its own point,
// beside the project: the first as the print dialog proposes it, the others
// as the direct jobs write them. So for a project handed over before its
// first save as for a saved one; only a project never saved is "無題".
TEST_F(PrintTest, TheBatchNamesEachPointsPdfAfterTheProjectAndItsPoint)
{
    StartWithThreePoints();
    const QString jobs = m_dir.filePath(QStringLiteral("jobs"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(jobs);
    QDir().mkpath(elsewhere);
    // The print dialog's PDF entry shows the proposal, in the folder proposed
    // or, with none, where the dialog happens to be.
    CPrintDialog::SetHandler([&](CPrintDialog& d) -> intptr_t {
        const QString folder = d.GetPdfFolder().IsEmpty() ? elsewhere : d.GetPdfFolder().ToQString();
        printtarget::SetPdfOutput(*d.Printer(), printtarget::ProposedPdfFile(folder, d.Printer()->docName()));
        return IDOK;
    });
    const CDialog::Runner previous = CDialog::SetRunner(TickThreePointsAndPrint);
    m_app->m_manageCore.m_Core.m_ShowInfo.nMode = 1;
    auto batch = [&] {
        Send(WM_COMMAND, framemenu::kViewPrint);
        QStringList files = QDir(jobs).entryList(QDir::Files);
        files.removeAll(QStringLiteral("現場A.tvlq1"));
        return files + QDir(elsewhere).entryList(QDir::Files);
    };

    // Handed over from the slope program: the project has its file.
    m_app->SetProjectPath(CString(jobs + QStringLiteral("/堤防B.tvlq1")));
    EXPECT_EQ(batch(),
        (QStringList {QStringLiteral("堤防B_P1.pdf"), QStringLiteral("堤防B_P2.pdf"), QStringLiteral("堤防B_P3.pdf")}));

    // Saved under another name: its files, the earlier ones left alone.
    for (const QString& f : QDir(jobs).entryList(QDir::Files))
        QFile::remove(jobs + QStringLiteral("/") + f);
    m_chosen = CString(jobs + QStringLiteral("/現場A.tvlq1"));
    Send(WM_COMMAND, ID_FILE_SAVE_AS);
    ASSERT_TRUE(QFile::exists(m_chosen.ToQString()));
    EXPECT_EQ(batch(),
        (QStringList {QStringLiteral("現場A_P1.pdf"), QStringLiteral("現場A_P2.pdf"), QStringLiteral("現場A_P3.pdf")}));
    EXPECT_EQ(m_frame->GetActiveDocument()->GetTitle(), CString(u"現場A.tvlq1"));
    // Each file holds its own point's report.
    for (int i = 1; i <= 3; ++i) {
        const QString pdf = jobs + QStringLiteral("/現場A_P%1.pdf").arg(i);
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(dir) + QStringLiteral("/batch-") + QFileInfo(pdf).fileName());
        const QString text = testsupport::PdfLayoutText(pdf);
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(text.contains(QStringLiteral("P%1").arg(other)), other == i) << i << " " << other;
    }

    // The judgement lists come under names of their own: the detailed
    // reports stay as they were.
    CPrmQuake& quake = m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmQuake;
    for (int& chosen : quake.bQuake)
        chosen = 0;
    quake.bQuake[quake.type == 0 ? 2 : 0] = 1;
    const QByteArray detailed = [&] {
        QFile f(jobs + QStringLiteral("/現場A_P2.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    CPrintAllDlg list;
    list.SetManageCore(&m_app->m_manageCore, 1);
    list.DoModal();
    QStringList files = QDir(jobs).entryList(QDir::Files);
    files.removeAll(QStringLiteral("現場A.tvlq1"));
    EXPECT_EQ(files,
        (QStringList {QStringLiteral("現場A_P1.pdf"), QStringLiteral("現場A_P1_一覧.pdf"),
            QStringLiteral("現場A_P2.pdf"), QStringLiteral("現場A_P2_一覧.pdf"), QStringLiteral("現場A_P3.pdf"),
            QStringLiteral("現場A_P3_一覧.pdf")}));
    QFile kept(jobs + QStringLiteral("/現場A_P2.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), detailed);

    CDialog::SetRunner(previous);
}

TEST_F(PrintTest, TheListBatchAsksForTheLevelsAndItsCancelPrintsNothing)
{
    Start();
    CManageCore& core = m_app->m_manageCore;
    CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    q.type = 1;
    q.ChangedDefault();
    q.bQuake[0] = q.bQuake[1] = 1;
    resultfixture::AddJudgedPoint(core, CString(u"P1"), 15);
    std::vector<UINT> modal;
    const CDialog::Runner previous = CDialog::SetRunner([&modal](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        if (auto* all = dynamic_cast<CPrintAllDlg*>(&d)) {
            SprSetCheck(&all->Grid(), 1, 1, 1);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(CPrintAllDlg::IDC_PRINT, BN_CLICKED), 0);
        }
        d.EndDialog(IDCANCEL);
    });
    CPrintAllDlg dlg;
    dlg.SetManageCore(&core, 1);
    dlg.DoModal();
    CDialog::SetRunner(previous);
    EXPECT_EQ(modal, (std::vector<UINT> {UINT(CPrintAllDlg::IDD), UINT(CPrintInfoEntireDlg::IDD)}));
    EXPECT_EQ(m_printDialogs, 0);
}

TEST_F(PrintTest, ThePointListsPrintChoosesItsListsForTheProjectAndTheSettingsBeforeThePreview)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    stage.CmdLiquidPlace(m_frame);
    CDialog* place = stage.GetSlot(CManageStage::SLOT_LIQUID_PLACE);
    ASSERT_NE(place, nullptr);
    Print().bKaisekiItem[0] = 1;
    Print().bKaisekiItem[1] = 0;
    std::vector<UINT> modal;
    bool confirm = true;
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        modal.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CPrintSelectDlg::IDD) {
            testsupport::WindowDriver w(d);
            w.Tick(CPrintSelectDlg::IDC_LIST_ANALYSIS, false);
            w.Tick(CPrintSelectDlg::IDC_LIST_PL, confirm);
            w.Click(IDOK);
            if (!confirm) {
                // Nothing ticked: OK is refused; Cancel ends it.
                EXPECT_EQ(d.GetModalResult(), -1);
                EXPECT_EQ(m_boxes.LastText(), CString(u"印刷する項目を設定して下さい。"));
                w.Click(IDCANCEL);
                return;
            }
        }
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    // While the list is open a print is its report.
    EXPECT_EQ(Print().bKaiseki, 1);
    testsupport::WindowDriver(*place).Click(CCmdLiquidPlaceDlg::IDC_PRINT);
    // The preview of the analysis report follows.
    ASSERT_EQ(modal.size(), 2u);
    EXPECT_EQ(modal[0], UINT(CPrintSelectDlg::IDD));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(Print().bKaisekiItem[0], 0);
    EXPECT_EQ(Print().bKaisekiItem[1], 1);
    EXPECT_EQ(SystemConfig::GetKaiseki(0), 0);
    EXPECT_EQ(SystemConfig::GetKaiseki(1), 1);
    const QByteArray file = testsupport::ReadFile(m_dir.filePath(QStringLiteral("program/SystemData/DataPath.lxf")));
    EXPECT_TRUE(file.contains("<PRINT_KAISEKI1>0</PRINT_KAISEKI1>")) << file.toStdString();
    EXPECT_TRUE(file.contains("<PRINT_KAISEKI2>1</PRINT_KAISEKI2>")) << file.toStdString();

    // Cancelled: no preview, nothing written.
    modal.clear();
    confirm = false;
    testsupport::WindowDriver(*place).Click(CCmdLiquidPlaceDlg::IDC_PRINT);
    EXPECT_EQ(modal, std::vector<UINT> {UINT(CPrintSelectDlg::IDD)});
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(Print().bKaisekiItem[1], 1);
    EXPECT_EQ(SystemConfig::GetKaiseki(1), 1);
    CDialog::SetRunner(previous);
    place->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
    EXPECT_EQ(Print().bKaiseki, 0);
}

TEST_F(PrintTest, TheMapPaperCommandOpensThePaperAndItsCancelFreesTheFrame)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    Send(WM_COMMAND, 32790);
    CDialog* paper = stage.GetSlot(CManageStage::SLOT_PRINT_MAP_INFO);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->GetTemplateId(), UINT(CPrintMapInfoDlg::IDD));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    paper->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_PRINT_MAP_INFO), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
}
