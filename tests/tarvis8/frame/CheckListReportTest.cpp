// The check list's report: the chosen parts written into the report
// workbook's sheets, the judgement texts of the study check list, the
// preview with its Excel save, the printed report, and the way in from the
// check-list dialog. The saved workbook is read back with libzip and
// pugixml, and each keyword's place is taken from the shipped template.
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "common/XlsxCells.h"
#include "dialogs/input/MoridokouKentouDlg.h"
#include "dialogs/input/MoridokouPrintDlg.h"
#include "framework/FileDialog.h"
#include "framework/Profile.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/word/DocxPackage.h"
#include "outside/ui/sheetcraft/SheetcraftPreviewDlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using arn::CMoridokouCheckDataSet;
using testsupport::XlsxCells;

namespace {

// These names are the sheet tabs of the workbook. They serve as lookup keys into the cells read
// back and, in this order, as the sheet order a full report must have.
const QString kReportSummary = QStringLiteral("盛土工指針検討総括表");
const QString kReportConditions = QStringLiteral("照査条件表");
const QString kReportImportance = QStringLiteral("重要度判定チェックリスト");
const QString kReportStudy = QStringLiteral("検討チェックリスト");

// Screenshots for a look, when a folder for them is given.
void GrabReportWindow(QWidget* w, const QString& name)
{
    // Does nothing when the variable is unset or empty, or when the dialog has no widget, so an
    // ordinary test run writes no pictures.
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); w && !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

// Fixture that drives the report dialogs without a user. SetUp replaces the file and print dialogs
// with handlers that answer at once, Run replaces the modal loop with a runner that presses the
// buttons, and Saved and At read back what was written. The hooks outlive a single test, so
// whatever is installed here has to be put back in TearDown.
class CheckListReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings go into the temporary folder, so a test neither reads nor changes the user's
        // own. The present key and application name are kept before SetRegistryKey replaces them,
        // because TearDown needs them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        m_key = CProfile::RegistryKey();
        m_app = CProfile::ApplicationName();
        CProfile::SetRegistryKey(u"VELKO-tests", u"CheckListReportTest");
        QString error;
        // The shipped template is read once per test, only to learn which cell holds which
        // keyword. Without it no later check could find its cell, hence the fatal assertion.
        ASSERT_TRUE(testsupport::ReadXlsxCells(
            QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx"), m_template, &error))
            << error.toStdString();
        m_saved = m_dir.filePath(QStringLiteral("report.xlsx"));
        m_pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        // Stands in for the save dialog: it notes the proposed name in m_offered and answers with
        // m_saved, so each saved report lands in the same file, whatever name was proposed.
        m_previousFile = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            m_offered = request.fileName;
            path = CString(m_saved);
            return IDOK;
        });
        // Stands in for the printer dialog and turns the output into a PDF that can be inspected.
        // m_printAnswer is read when the dialog is asked for, so a test can change it between two
        // runs.
        m_previousPrint = CPrintDialog::SetHandler([this](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(m_pdf);
            return m_printAnswer;
        });
        Fill();
    }
    void TearDown() override
    {
        // The last test installs a runner of its own and relies on this call to take it out again.
        CDialog::SetRunner(m_previousRunner);
        SetFileDialogHandler(m_previousFile);
        CPrintDialog::SetHandler(m_previousPrint);
        CProfile::SetRegistryKey(m_key, m_app);
    }
    // Sample data that the expected texts below are built on. The two entries of each p1 and p2
    // pair differ, such as 1.2 and 1.1, so values written to each other's cells would be noticed.
    void Fill()
    {
        data.m_siteName = CString(u"現場A");
        data.m_routeName = CString(u"国道1号");
        data.m_remarks = CString(u"備考の文");
        // m_nChosen is the zero-based position of the chosen answer: 0 gives 該当する here, while 1
        // gives 用いない for item 6.
        data.GetAt(0)->m_nChosen = 0; // 該当する
        data.GetAt(6)->m_nChosen = 1; // 用いない
        data.GetAt(26)->m_nChosen = 0; // 行う
        // The importance of 2 is what the report shows as 重要度２, and the four performance texts
        // expected in the first test go with it.
        data.SetSaiyou(2);
        data.m_p1Method = CString(u"簡易ビショップ法");
        data.m_p1Fs = {CString(u"1.2"), CString(u"1.1")};
        data.m_p1Load = {CString(u"自重"), CString(u"自重＋施工時荷重")};
        data.m_p2Method = CString(u"有限要素法");
        data.m_p2Settle = {CString(u"10cm"), CString(u"20cm")};
        data.m_p2Lateral = {CString(u"5cm"), CString(u"6cm")};
        data.m_p2Load = {CString(u"自重＋交通荷重"), CString(u"自重")};
        // With 1 the lateral displacements are reported as well; with 0 the report puts a dash in
        // their place.
        data.m_nP2Index = 1;
        data.m_p3Method = CString(u"ヤンブ法");
        data.m_p3Fs = CString(u"1.2");
        data.m_p3Pore = CString(u"浸透流解析");
        data.m_levelJudge = {CMoridokouCheckDataSet::kLevelStudied, CMoridokouCheckDataSet::kLevelStudied};
        // The number at the end chooses which texts are reported. With 0 they are the second and
        // fourth, here 1.0 and 0.15, under the labels 安全率 and 設計水平震度.
        data.m_level[0] = {CString(u"震度法による円弧すべり計算"), CString(u"1.0"), CString(u"30cm"), CString(u"0.15"),
            CString(u"波A"), 0};
        // With 1 at the end the third and fifth texts are reported instead, here 50cm and タイプⅡ,
        // under 許容変形量 and 地震波形. The 1.0 and 0.25 must then not appear in those cells.
        data.m_level[1]
            = {CString(u"ニューマーク法"), CString(u"1.0"), CString(u"50cm"), CString(u"0.25"), CString(u"タイプⅡ"), 1};
    }
    // Runs the report dialog: ticks the parts and presses a button; the
    // preview saves the workbook and closes.
    void Run(bool summary, bool checkList, int button)
    {
        // Counts the previews of the latest call only. The page images, page count and caption are
        // not cleared, so they stay from the last preview that opened.
        m_previews = 0;
        // One runner serves both dialogs, because the preview opens while the click in the report
        // dialog is still being handled. The cast tells which of the two is running.
        m_previousRunner = CDialog::SetRunner([=, this](CDialog& d) {
            if (auto* dlg = dynamic_cast<CMoridokouPrintDlg*>(&d)) {
                // The other template has to be set before the button is pressed, since the click
                // is what makes the report. An empty m_template2 leaves the dialog's own template
                // in use.
                if (!m_template2.IsEmpty())
                    dlg->Sheet().FileNameW = m_template2;
                testsupport::WindowDriver driver(*dlg);
                driver.Tick(CMoridokouPrintDlg::IDC_SUMMARY, summary);
                driver.Tick(CMoridokouPrintDlg::IDC_CHECKLIST, checkList);
                driver.Click(button);
                // A modal result of -1 means that nothing has ended the dialog yet. It is noted
                // right after the click, before the EndDialog below would hide the difference.
                m_dialogOpen = dlg->Widget() && dlg->GetModalResult() == -1;
            } else if (auto* preview = dynamic_cast<CSheetcraftPreviewDlg*>(&d)) {
                ++m_previews;
                m_pages = int(preview->PageImages().size());
                m_pageImages = preview->PageImages();
                if (QWidget* w = preview->Widget()) {
                    m_caption = w->windowTitle();
                    if (m_grab)
                        GrabReportWindow(w, QStringLiteral("checklist-preview.png"));
                }
                // Saving goes through the file handler from SetUp, which is how the workbook gets
                // to m_saved.
                testsupport::WindowDriver(*preview).Click(CSheetcraftPreviewDlg::IDC_SAVE);
            }
            // A dialog the click left open is ended as cancelled, so no run waits for a user.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        CMoridokouPrintDlg dlg;
        dlg.SetData(&data);
        dlg.DoModal();
        CDialog::SetRunner(m_previousRunner);
        m_previousRunner = {};
    }
    XlsxCells Saved()
    {
        XlsxCells cells;
        QString error;
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. After a failed read the caller goes on with whatever cells there are.
        EXPECT_TRUE(testsupport::ReadXlsxCells(m_saved, cells, &error)) << error.toStdString();
        return cells;
    }
    // What the report holds where the template has the keyword.
    QString At(const XlsxCells& cells, const QString& sheet, const QString& keyword) const
    {
        // The keyword is gone from a finished report, so its cell is looked up in the template and
        // the same cell is then read in the report. The sheet matters, as some keywords occur on
        // more than one.
        const QString ref = m_template.Find(sheet, keyword);
        EXPECT_FALSE(ref.isEmpty()) << "template lacks " << keyword.toStdString();
        return cells.At(sheet, ref);
    }

    CMoridokouCheckDataSet data;
    XlsxCells m_template;
    // The folder is deleted with the fixture, along with the settings, workbook and PDF in it.
    // Anything wanted for a look has to be copied out before that.
    QTemporaryDir m_dir;
    QString m_saved, m_pdf, m_caption;
    CString m_offered, m_template2;
    int m_previews = 0, m_pages = 0;
    std::vector<QImage> m_pageImages;
    intptr_t m_printAnswer = IDOK;
    bool m_dialogOpen = false, m_grab = false;
    CDialog::Runner m_previousRunner;
    FileDialogHandler m_previousFile;
    CPrintDialog::Handler m_previousPrint;
    CString m_key, m_app;
};

} // namespace

// The broadest check: a full report from the data of Fill, cell by cell.
TEST_F(CheckListReportTest, BothPartsWriteEverySheetFromTheCheckData)
{
    m_grab = true;
    Run(true, true, CMoridokouPrintDlg::IDC_PREVIEW);
    EXPECT_TRUE(m_dialogOpen); // the dialog stays for another report
    EXPECT_EQ(m_previews, 1);
    EXPECT_EQ(m_pages, 4);
    EXPECT_EQ(m_caption, QStringLiteral("盛土工検討"));
    EXPECT_EQ(m_offered, CString(u"盛土工検討.xlsx"));
    const XlsxCells out = Saved();
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        QFile::copy(m_saved, QString::fromLocal8Bit(dir) + QStringLiteral("/checklist-report.xlsx"));
    // Equality of the whole list also shows that no further sheet is left in the workbook. It is
    // fatal because the loop below looks up each of these sheets.
    ASSERT_EQ(out.order, (std::vector<QString> {kReportSummary, kReportConditions, kReportImportance, kReportStudy}));
    // Every cell of every sheet is scanned, so a keyword that the lists below do not name would
    // still be caught if it stayed unreplaced.
    for (const QString& sheet : out.order)
        for (const auto& [ref, text] : out.sheets.at(sheet))
            EXPECT_FALSE(text.startsWith(QStringLiteral("**"))) << sheet.toStdString() << " " << ref.toStdString();

    EXPECT_EQ(At(out, kReportSummary, QStringLiteral("**genbamei")), QStringLiteral("現場A"));
    EXPECT_EQ(At(out, kReportSummary, QStringLiteral("**rosenmei")), QStringLiteral("国道1号"));
    EXPECT_EQ(At(out, kReportSummary, QStringLiteral("**bikou")), QStringLiteral("備考の文"));
    EXPECT_EQ(At(out, kReportSummary, QStringLiteral("**juuyoudohantei_str")), QStringLiteral("重要度２"));
    const char16_t* const performance[] = {u"性能１", u"性能１", u"性能２", u"性能３"};
    for (int i = 0; i < 4; ++i) {
        const QString keyword = QStringLiteral("**ninniseinou%1").arg(i);
        EXPECT_EQ(At(out, kReportSummary, keyword), QString::fromUtf16(performance[i])) << i;
        EXPECT_EQ(At(out, kReportImportance, keyword), QString::fromUtf16(performance[i])) << i;
    }
    // The conditions, alike on the summary and the conditions sheet.
    const std::vector<std::pair<const char*, const char16_t*>> conditions = {
        {"**p2_syousahouhou", u"簡易ビショップ法"},
        {"**p2_fs_str0", u"1.2"},
        {"**p2_fs_str1", u"1.1"},
        {"**p2_kajuu0", u"自重"},
        {"**p2_kajuu1", u"自重＋施工時荷重"},
        {"**p3_syousahouhou", u"有限要素法"},
        {"**p3_tinkaryou_str0", u"10cm"},
        {"**p3_tinkaryou_str1", u"20cm"},
        {"**p3_sokuhou_henni0", u"5cm"},
        {"**p3_sokuhou_henni1", u"6cm"},
        {"**p3_kajuu0", u"自重＋交通荷重"},
        {"**p3_kajuu1", u"自重"},
        {"**p4_syousahouhou", u"ヤンブ法"},
        {"**p4_fs_str", u"1.2"},
        {"**p4_suiatu_str", u"浸透流解析"},
        {"**p5_syousahouhou0", u"震度法による円弧すべり計算"},
        {"**p5_fs_str0", u"1.0"},
        {"**p5_suihei_sindo0", u"0.15"},
        {"**anzen_or_henkei0", u"安全率"},
        {"**sindo_or_hakei0", u"設計水平震度"},
        {"**p5_syousahouhou1", u"ニューマーク法"},
        {"**p5_fs_str1", u"50cm"},
        {"**p5_suihei_sindo1", u"タイプⅡ"},
        {"**anzen_or_henkei1", u"許容変形量"},
        {"**sindo_or_hakei1", u"地震波形"},
    };
    // The keyword numbers run one ahead of the data members: m_p1Fs fills **p2_fs_str0 and 1, the
    // m_p2 members fill **p3, the m_p3 members **p4, and m_level fills **p5. The 25 texts are
    // checked on two sheets, 50 cells in all.
    for (const auto& [keyword, text] : conditions)
        for (const QString& sheet : {kReportSummary, kReportConditions})
            EXPECT_EQ(At(out, sheet, QString::fromLatin1(keyword)), QString::fromUtf16(text))
                << sheet.toStdString() << " " << keyword;

    // Items 0 to 4 stand on the importance sheet and 5 to 26 on the study sheet. The expected text
    // comes from the data itself, so the two literal checks after the loop guard against a wrong
    // text on both sides.
    for (int i = 0; i <= 26; ++i)
        EXPECT_EQ(At(out, i < 5 ? kReportImportance : kReportStudy, QStringLiteral("**check%1").arg(i)),
            data.GetAt(i)->GetHanteiStr().ToQString())
            << i;
    EXPECT_EQ(At(out, kReportImportance, QStringLiteral("**check0")), QStringLiteral("該当する"));
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**check6")), QStringLiteral("用いない"));
    EXPECT_EQ(At(out, kReportImportance, QStringLiteral("**juuyoudohantei_str")), QStringLiteral("重要度２"));
    // Page 1 has an unfavourable answer; page 3 none yet.
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**antei1")), QStringLiteral("安定照査を行う"));
    // An undecided judgement must leave an empty cell, not the keyword.
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**antei2")), QString());
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev1")), QStringLiteral("レベル１の検討を行う"));
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev2")), QStringLiteral("レベル２の検討を行う"));
}

// The summary part consists of one sheet and the check list of the other three; a part not ticked
// must leave no sheet behind.
TEST_F(CheckListReportTest, TheTickedPartsAloneAreWritten)
{
    struct Case
    {
        bool summary, checkList;
        std::vector<QString> sheets;
    };
    const Case cases[] = {
        {true, false, {kReportSummary}},
        {false, true, {kReportConditions, kReportImportance, kReportStudy}},
    };
    for (const Case& c : cases) {
        // The old workbook is removed first, so a run that saves nothing fails in Saved instead of
        // passing on the file before it.
        QFile::remove(m_saved);
        Run(c.summary, c.checkList, CMoridokouPrintDlg::IDC_PREVIEW);
        EXPECT_EQ(Saved().order, c.sheets);
    }

    CMessageBoxRecorder boxes;
    QFile::remove(m_saved);
    // With no part ticked, both buttons must refuse: one message for each run, hence two entries,
    // and neither a workbook nor a PDF.
    Run(false, false, CMoridokouPrintDlg::IDC_PREVIEW);
    Run(false, false, CMoridokouPrintDlg::IDC_PRINT);
    EXPECT_EQ(m_previews, 0);
    EXPECT_FALSE(QFile::exists(m_saved));
    EXPECT_FALSE(QFile::exists(m_pdf));
    ASSERT_EQ(boxes.Entries().size(), 2u);
    EXPECT_EQ(boxes.Entries()[0].text, CString(u"印刷する項目をオンにしてください"));
}

TEST_F(CheckListReportTest, ALevelNotStudiedAndASettlementOnlyCheck)
{
    // Omitted and undetermined are different values in the data but must read the same in the
    // report.
    data.m_levelJudge = {CMoridokouCheckDataSet::kLevelOmitted, CMoridokouCheckDataSet::kLevelUndetermined};
    data.m_nP2Index = 0;
    Run(true, true, CMoridokouPrintDlg::IDC_PREVIEW);
    const XlsxCells out = Saved();
    for (const QString& sheet : {kReportSummary, kReportConditions}) {
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(At(out, sheet, QStringLiteral("**p5_syousahouhou%1").arg(s)), QStringLiteral("検討を行わない"));
            // Fill has put values such as 0.15 into the data, and they stay there; for a level not
            // studied these four cells must be blank all the same.
            for (const char* keyword : {"**p5_fs_str", "**p5_suihei_sindo", "**anzen_or_henkei", "**sindo_or_hakei"})
                EXPECT_EQ(At(out, sheet, QString::fromLatin1(keyword) + QString::number(s)), QString())
                    << sheet.toStdString() << " " << keyword << s;
        }
        // The data still holds 5cm and 6cm, but a check of settlement alone shows a dash, unlike
        // the blanks above.
        EXPECT_EQ(At(out, sheet, QStringLiteral("**p3_sokuhou_henni0")), QStringLiteral("―"));
        EXPECT_EQ(At(out, sheet, QStringLiteral("**p3_sokuhou_henni1")), QStringLiteral("―"));
    }
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev1")), QStringLiteral("レベル１の検討を行わない"));
    EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev2")), QStringLiteral("レベル２の検討を行わない"));
}

TEST_F(CheckListReportTest, JudgementTextsOfTheStudyCheckList)
{
    struct Row
    {
        // One number is used for the manual judgements and for the levels, though it means
        // different things: 1 is 行わない for a judgement but 行う for a level. For a level, 0 and 2
        // both give 行わない.
        int value;
        const char16_t *stability, *deformation, *level1, *level2;
    };
    const Row table[] = {
        {0, u"", u"", u"レベル１の検討を行わない", u"レベル２の検討を行わない"},
        {1, u"安定照査を行わない", u"変形照査を行わない", u"レベル１の検討を行う", u"レベル２の検討を行う"},
        {2, u"安定照査を行う", u"変形照査を行う", u"レベル１の検討を行わない", u"レベル２の検討を行わない"},
    };
    // Switches the three pages to the judgement set by hand. Otherwise the answers from Fill would
    // decide, and page 1 would read 安定照査を行う in every row.
    for (int page = 1; page <= 3; ++page)
        data.SetNinnihanteiCheck(page, 1);
    for (const Row& row : table) {
        data.m_manualJudge = {row.value, row.value, row.value};
        data.m_levelJudge = {row.value, row.value};
        QFile::remove(m_saved);
        Run(false, true, CMoridokouPrintDlg::IDC_PREVIEW);
        const XlsxCells out = Saved();
        EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**antei1")), QString::fromUtf16(row.stability)) << row.value;
        EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**henkei")), QString::fromUtf16(row.deformation)) << row.value;
        EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**antei2")), QString::fromUtf16(row.stability)) << row.value;
        EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev1")), QString::fromUtf16(row.level1)) << row.value;
        EXPECT_EQ(At(out, kReportStudy, QStringLiteral("**lev2")), QString::fromUtf16(row.level2)) << row.value;
    }
}

// Two faulty templates, each tried with both buttons, make four runs. Each must stop after a
// single message, with no preview and no PDF.
TEST_F(CheckListReportTest, AMissingTemplateOrSheetEndsTheReportAfterOneMessage)
{
    // The shipped template with its conditions sheet renamed.
    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(
        CString(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx")), &error));
    QByteArray& workbook = package.parts.at("xl/workbook.xml");
    // Makes sure that the name is really there in this form; otherwise the replacement would
    // change nothing and the file would be a sound template.
    ASSERT_TRUE(workbook.contains(kReportConditions.toUtf8()));
    workbook.replace(kReportConditions.toUtf8(), QByteArrayLiteral("other"));
    const QString lacking = m_dir.filePath(QStringLiteral("lacking.xlsx"));
    QFile f(lacking);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(package.Write(&error));
    f.close();

    for (const QString& path : {lacking, m_dir.filePath(QStringLiteral("none.xlsx"))})
        for (int button : {int(CMoridokouPrintDlg::IDC_PREVIEW), int(CMoridokouPrintDlg::IDC_PRINT)}) {
            // A new recorder for each run, so the count of one holds for that run alone.
            CMessageBoxRecorder boxes;
            m_template2 = CString(path);
            Run(true, true, button);
            EXPECT_EQ(m_previews, 0) << path.toStdString();
            EXPECT_FALSE(QFile::exists(m_pdf)) << path.toStdString();
            ASSERT_EQ(boxes.Entries().size(), 1u) << path.toStdString();
            // The message has to name what is lacking: the sheet when the file could be read, or
            // the path when there is no such file.
            EXPECT_TRUE(boxes.Entries()[0].text.ToQString().contains(path == lacking ? kReportConditions : path))
                << boxes.Entries()[0].text.ToQString().toStdString();
        }
}

TEST_F(CheckListReportTest, PrintsOnTheChosenPrinterOnly)
{
    // The cancelled run comes first, because after a successful one the PDF would exist and its
    // absence could not be checked.
    m_printAnswer = IDCANCEL;
    Run(true, false, CMoridokouPrintDlg::IDC_PRINT);
    EXPECT_FALSE(QFile::exists(m_pdf));

    m_printAnswer = IDOK;
    Run(true, true, CMoridokouPrintDlg::IDC_PRINT);
    ASSERT_TRUE(QFile::exists(m_pdf));
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(dir) + QStringLiteral("/checklist-report.pdf"));
    QByteArray info, text;
    QString error;
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {m_pdf}, &info, &error)) << error.toStdString();
    // The line break after the 4 and the blanks before it keep counts such as 40 or 14 from
    // matching.
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))))
        << info.toStdString();
    // The dash as output name makes pdftotext write to standard output, from where the text is
    // collected.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}, &text, &error));
    const QString printed = QString::fromUtf8(text);
    EXPECT_TRUE(printed.contains(QStringLiteral("盛土工指針検討総括表"))) << text.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("現場A")));
    EXPECT_TRUE(printed.contains(QStringLiteral("レベル２の検討を行う")));
    EXPECT_FALSE(printed.contains(QStringLiteral("**")));
}

TEST_F(CheckListReportTest, EachPrintedSheetLiesOnThePaperAsThePreviewShowsIt)
{
    // The preview run supplies m_pageImages and the print run the PDF. Both use the same data, so
    // the pages can be compared one to one.
    Run(true, true, CMoridokouPrintDlg::IDC_PREVIEW);
    Run(true, true, CMoridokouPrintDlg::IDC_PRINT);
    ASSERT_EQ(m_pageImages.size(), 4u);
    // The preview draws A4 at 96 dpi; the printed page, drawn the same, has
    // the frame lines of its cells where the preview has them.
    for (int page = 1; page <= 4; ++page) {
        QString error;
        const QImage printed = testsupport::RenderPdfPage(m_pdf, page, 96, &error);
        ASSERT_FALSE(printed.isNull()) << error.toStdString();
        const QImage& shown = m_pageImages[size_t(page - 1)];
        // A4 is 210 mm wide, which is 793.7 pixels at 96 dpi; one pixel of tolerance allows for
        // rounding either way.
        EXPECT_NEAR(printed.width(), shown.width(), 1) << page;
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            const double line = testsupport::FirstLineCentre(printed, o, 60);
            // 15 mm is about 56.7 pixels at 96 dpi, so a line beyond 50 shows that the margin was
            // kept, with a few pixels to spare.
            EXPECT_GT(line, 50) << page << " " << o; // inside the 15 mm margin
            // Checking both directions catches a shift across the page as well as one down it. One
            // pixel is about 0.26 mm on paper.
            EXPECT_NEAR(line, testsupport::FirstLineCentre(shown, o, 60), 1.0) << page << " " << o;
        }
    }
}

TEST_F(CheckListReportTest, TheCheckListsOutputStepOpensTheReport)
{
    int reports = 0;
    // The previous runner is left for TearDown to restore. The lambda refers to the local count,
    // so no dialog may be run once this test body has ended.
    m_previousRunner = CDialog::SetRunner([&](CDialog& d) {
        if (auto* list = dynamic_cast<CMoridokouKentouDlg*>(&d)) {
            EXPECT_TRUE(list->GetDlgItem(CMoridokouKentouDlg::IDC_FLOW_OUTPUT)->IsWindowEnabled());
            // The click opens the report dialog from inside this runner, which is then entered a
            // second time and takes the other branch.
            testsupport::WindowDriver(*list).Click(CMoridokouKentouDlg::IDC_FLOW_OUTPUT);
        } else if (d.GetTemplateId() == CMoridokouPrintDlg::IDD) {
            ++reports;
            if (QWidget* w = d.Widget()) {
                EXPECT_EQ(w->windowTitle(), QStringLiteral("印刷設定"));
                GrabReportWindow(w, QStringLiteral("checklist-print-settings.png"));
            }
            // Both parts start unticked, so the user has to choose what to report.
            EXPECT_EQ(d.IsDlgButtonChecked(CMoridokouPrintDlg::IDC_SUMMARY), 0u);
            EXPECT_EQ(d.IsDlgButtonChecked(CMoridokouPrintDlg::IDC_CHECKLIST), 0u);
            testsupport::WindowDriver(d).Click(IDOK);
        }
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    CMoridokouKentouDlg dlg;
    dlg.SetData(&data);
    dlg.DoModal();
    // Exactly one: the step must open the report, and must not open it twice.
    EXPECT_EQ(reports, 1);
}
