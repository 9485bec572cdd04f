// The case view's output: the print run of a case's report to PDF, the
// report entries through the preview, the Word output with its folder, the
// screen print and the CAD saves.
#include "app/AppSystemData.h"
#include "common/TestSupport.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "framework/FileDialog.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PreviewDlg.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// A case view that notes the print hooks as the print run calls them.
class RecordingView : public CARNwinView
{
public:
    std::vector<std::string> hooks;
    UINT maxPage = 0;
    // Changes the drawing options while a page prints, as a report may.
    bool changeOptions = false;

    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        hooks.push_back("prepare");
        return CARNwinView::OnPreparePrinting(info);
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override
    {
        hooks.push_back("begin");
        CARNwinView::OnBeginPrinting(dc, info);
        maxPage = info->GetMaxPage();
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        if (info)
            hooks.push_back("dc");
        CARNwinView::OnPrepareDC(dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        hooks.push_back("print");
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

class ViewOutputTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            ++m_printDialogs;
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(m_pdf);
            return m_printAnswer;
        });
        m_previousFile = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            m_fileRequests.push_back(request);
            path = m_chosen;
            return m_chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
        m_modal.clear();
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        SetFileDialogHandler(m_previousFile);
        CPrintDialog::SetHandler(m_previousPrint);
        ShellTest::TearDown();
    }
    // The preview dialog answers with one of its buttons, or closes.
    void AnswerPreview(int button)
    {
        m_script = [this, button](CDialog& d) {
            if (d.GetTemplateId() != CPreviewDlg::IDD) {
                d.EndDialog(IDCANCEL);
                return;
            }
            auto& preview = static_cast<CPreviewDlg&>(d);
            m_previewPages = preview.GetPageCount();
            if (button)
                preview.SendMessage(WM_COMMAND, WPARAM(button), 0);
            else
                preview.EndDialog(IDCANCEL);
        };
    }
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

    RecordingView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
    QString m_pdf;
    CPrintDialog::Handler m_previousPrint;
    FileDialogHandler m_previousFile;
    intptr_t m_printAnswer = IDOK;
    int m_printDialogs = 0;
    int m_previewPages = -1;
    std::vector<FileDialogRequest> m_fileRequests;
    CString m_chosen;
};

} // namespace

TEST_F(ViewOutputTest, APrintRunLaysTheReportOutAndPrintsItsPagesInTheirOrientations)
{
    m_view.DrawOption().flag[0] = 1;
    m_view.changeOptions = true;
    m_view.m_pPrintCase = m_case;
    m_view.OnFilePrint();
    EXPECT_EQ(m_view.hooks, (std::vector<std::string> {"prepare", "begin", "dc", "print", "dc", "print", "end"}));
    EXPECT_EQ(m_view.maxPage, 2u);
    EXPECT_EQ(m_view.DrawOption().flag[0], 1);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_view.m_pPrintCase, nullptr);
    EXPECT_EQ(m_view.m_pInsAll, nullptr);
    const QString info = PdfInfo();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d*)? x 84[12]"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +84[12](\\.\\d*)? x 595"))))
        << info.toStdString();
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("ケースA"))) << text.toStdString();
}

TEST_F(ViewOutputTest, ARefusedBeginLaysNothingAndLeavesTheOptions)
{
    m_view.DrawOption().flag[0] = 1;
    m_view.changeOptions = true;
    m_view.m_pPrintCase = m_case;
    m_view.m_pInsAll = std::make_unique<CInsAll3>();
    ASSERT_TRUE(m_view.m_pInsAll->BeginPrinting()); // a run already open
    m_view.OnFilePrint();
    EXPECT_EQ(m_view.hooks, (std::vector<std::string> {"prepare", "begin", "end"}));
    EXPECT_EQ(m_view.DrawOption().flag[0], 1);
    EXPECT_EQ(m_view.m_pInsAll, nullptr);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(ViewOutputTest, InputDataReportClosedWithoutPrintingLeavesNoKind)
{
    AnswerPreview(0);
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_INPUT_DATA_REPORT, 0);
    EXPECT_EQ(m_modal, (std::vector<UINT> {CPreviewDlg::IDD}));
    EXPECT_EQ(m_previewPages, 2);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_printDialogs, 0);

    // Printed from the preview, the run reports the view's own case.
    AnswerPreview(CPreviewDlg::IDC_PRINT);
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_FRAME_LOAD_REPORT, 0);
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_EQ(m_view.maxPage, 2u);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    QByteArray text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("法枠荷重計算書"))) << text.toStdString();
}

TEST_F(ViewOutputTest, WordOutputOfAnUntitledSiteProposesItsNameAndKeepsTheFolder)
{
    const QString folder = m_dir.filePath(QStringLiteral("報告"));
    QDir().mkpath(folder);
    m_chosen = CString(folder + QStringLiteral("/無題.docx"));
    const int boxes = m_boxes.Count();
    AnswerPreview(CPreviewDlg::IDC_WORD);
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    EXPECT_EQ(m_fileRequests[0].fileName, CString(u"無題"));
    EXPECT_EQ(m_fileRequests[0].defExt, CString(u"docx"));
    EXPECT_FALSE(m_fileRequests[0].open);
    EXPECT_TRUE(QFile::exists(m_chosen.ToQString()));
    EXPECT_EQ(m_boxes.Count(), boxes) << m_boxes.LastText().ToUtf8();

    // The folder is kept in the settings file.
    CAppSystemData saved;
    saved.ReadFile(CString(QDir(DataDir()).filePath(QStringLiteral("SystemData.pxm"))));
    EXPECT_EQ(saved.m_strLastExport.ToQString(), folder + QStringLiteral("/"));

    m_chosen = CString();
    m_view.SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_case), 2);
    ASSERT_EQ(m_fileRequests.size(), 2u);
    EXPECT_TRUE(m_fileRequests[1].initialDir.ToQString().startsWith(folder)) << m_fileRequests[1].initialDir.ToUtf8();
}

TEST_F(ViewOutputTest, ScreenPrintOfAPondedArcWithoutResultPrintsKind11)
{
    m_case->m_bRepeat = 1;
    ASSERT_EQ(m_doc->GetTansuiArc()->IsResult(), 0);
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
    EXPECT_EQ(m_view.m_nLastScreenPrintKind, 11);
    EXPECT_EQ(m_view.m_nPrintKind, 0);
    EXPECT_EQ(m_view.m_bPeculiarRock, 0);
    EXPECT_EQ(m_view.m_pPrintCase, nullptr);
    EXPECT_TRUE(PdfInfo().contains(QStringLiteral("Pages:           1")));
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/screenprint.pdf"));

    // A cancelled print dialog changes nothing.
    m_printAnswer = IDCANCEL;
    m_view.m_nLastScreenPrintKind = -1;
    m_view.SendMessage(WM_COMMAND, CARNwinView::ID_SCREEN_PRINT, 0);
    EXPECT_EQ(m_view.m_nLastScreenPrintKind, -1);
}

TEST_F(ViewOutputTest, SliceFigureCadSaveKeepsTheFolderAndTheFileType)
{
    CAppSystemData& system = m_app->GetSystemData();
    system.m_strDefaultCad = CString(u"sfc");
    CSliceRuCadRecord record {m_case, 1};
    const CSliceRuCadDlg* seen = nullptr;
    int quake = -1;
    CString path;
    m_script = [&](CDialog& d) {
        auto& cad = static_cast<CSliceRuCadDlg&>(d);
        seen = &cad;
        quake = cad.m_nQuake;
        cad.m_strFolder = CString(u"/cad/出力/");
        cad.m_strPath = path;
        d.EndDialog(IDOK);
    };
    path = CString(u"/cad/出力/x");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(m_modal, (std::vector<UINT> {CSliceRuCadDlg::IDD}));
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(quake, 2);
    EXPECT_EQ(system.m_strDefaultCad, CString(u"sfc"));
    EXPECT_EQ(system.m_strLastExport, CString(u"/cad/出力/"));

    path = CString(u"/cad/出力/x.DXF");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf"));

    // Cancelled, nothing changes.
    m_script = [](CDialog& d) { d.EndDialog(IDCANCEL); };
    system.m_strLastExport = CString(u"/before/");
    m_view.SendMessage(CARNwinView::WM_CAD_SAVE, WPARAM(&record), 7);
    EXPECT_EQ(system.m_strLastExport, CString(u"/before/"));
}

TEST_F(ViewOutputTest, ThePreviewShowsThePagesOfTheCase)
{
    CPreviewDlg* shown = nullptr;
    QImage first, second;
    m_script = [&](CDialog& d) {
        auto& preview = static_cast<CPreviewDlg&>(d);
        shown = &preview;
        m_previewPages = preview.GetPageCount();
        first = preview.RenderPage(1, 50);
        second = preview.RenderPage(2, 50);
        EXPECT_FALSE(preview.ShowPage(3));
        d.EndDialog(IDCANCEL);
    };
    CPreviewDlg preview;
    preview.SetDocView(m_doc, &m_view, 0);
    preview.SetCase(m_case);
    preview.DoModal();
    EXPECT_EQ(preview.m_nResult, -1);
    EXPECT_EQ(m_previewPages, 2);
    EXPECT_LT(first.width(), first.height());
    EXPECT_GT(second.width(), second.height());
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty()) {
        first.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview1.png"));
        second.save(QString::fromLocal8Bit(shots) + QStringLiteral("/preview2.png"));
    }
}
