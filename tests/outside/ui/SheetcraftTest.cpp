// The report library reached through its wrapper object: properties that
// do nothing until the object is bound and read back what they wrote once
// it is, the library's errors reaching the object's error operation and its
// error properties, a missing template told to the user once, the handle
// given back on release, and the settings the preview, the printer and the
// pages take.
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "framework/CodePage.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/ui/sheetcraft/Sheetcraft.h"
#include "outside/ui/sheetcraft/SheetcraftPreviewDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Collects the codes in the order the wrapper reports them. The list belongs to the test object,
// not to the report, so it keeps growing when the report is released or created again.
class RecordingSheetcraft : public CSheetcraft
{
public:
    void OnError(int error) override { errors.push_back(error); }
    std::vector<int> errors;
};

} // namespace

// Before Create there is no handle, and every access is a silent no-op: writes vanish, reads give
// 0 or an empty text, and OnError is not called.
TEST(SheetcraftTest, UnboundPropertiesDoNothing)
{
    RecordingSheetcraft sheet;
    EXPECT_EQ(sheet.GetHandle(), 0);
    sheet.FileNameW = CString(u"x.xlsx");
    sheet.Cell(CString(u"**a"), 0, 0).Value = CString(u"text");
    EXPECT_EQ(int(sheet.ErrorNo), 0);
    EXPECT_EQ(CString(sheet.ErrorMessageW), CString());
    EXPECT_EQ(sheet.Option.SetPrinter(0, 0), 0);
    EXPECT_TRUE(sheet.errors.empty());
}

// Follows one object through a failed start, a successful start with the shipped template, a
// second Create and a release, checking at each stage the error number, the list of reported
// errors and the count of message boxes.
TEST(SheetcraftTest, ErrorsReachTheObjectAndAMissingTemplateIsToldOnce)
{
    CMessageBoxRecorder boxes;
    RecordingSheetcraft sheet;
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    const SHEETCRAFT_HANDLE first = sheet.GetHandle();
    EXPECT_NE(first, 0);
    sheet.FileNameW = CString(u"/no/such/帳票.xlsx");
    // The failure is reported in three ways that must agree: the return value, ErrorNo, and a
    // message text that names the path.
    EXPECT_EQ(sheet.Start.StartFile(), SHEETCRAFT_E_TEMPLATE);
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_E_TEMPLATE);
    EXPECT_TRUE(CString(sheet.ErrorMessageW).ToQString().contains(QStringLiteral("/no/such/帳票.xlsx")));
    const char* narrow = sheet.ErrorMessage;
    ASSERT_NE(narrow, nullptr);
    EXPECT_GT(std::strlen(narrow), 0u);
    // Below 256 characters means the text and its terminator fit in 256 bytes.
    EXPECT_LT(std::strlen(narrow), 256u);
    // Nothing further is told: the pages fail quietly, the cell is not
    // written anywhere.
    EXPECT_EQ(sheet.Page.PageBegin(CString(u"照査条件表"), CString(u"1-99")), SHEETCRAFT_E_TEMPLATE);
    sheet.Cell(CString(u"**p2_syousahouhou"), 0, 0).Value = CString(u"text");
    EXPECT_EQ(boxes.Entries().size(), 1u);
    // The two template errors come from StartFile and PageBegin. The other two come from the
    // single line with Cell and Value: selecting a cell without a page gives the page error, then
    // writing without a selected cell gives the cell error.
    EXPECT_EQ(sheet.errors,
        (std::vector<int> {SHEETCRAFT_E_TEMPLATE, SHEETCRAFT_E_TEMPLATE, SHEETCRAFT_E_PAGE, SHEETCRAFT_E_CELL}));

    // The shipped template: a keyword found, one that is not.
    sheet.FileNameW = CString(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx"));
    EXPECT_EQ(sheet.Start.StartFile(), SHEETCRAFT_OK);
    EXPECT_EQ(sheet.Page.PageBegin(CString(u"照査条件表"), CString(u"1-99")), SHEETCRAFT_OK);
    sheet.Cell(CString(u"**p4_fs_str"), 0, 0).Value = 1.25;
    // ErrorNo describes the latest operation, so it is back to OK here although errors came
    // before. A caller has to read it right after the step it is interested in.
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_OK);
    // Selecting an unknown keyword already sets the error, without any value being written. The
    // page stays open and can still be ended normally.
    sheet.Cell(CString(u"**none"), 0, 0);
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_E_KEYWORD);
    EXPECT_EQ(sheet.Page.PageEnd(), SHEETCRAFT_OK);
    ASSERT_NE(SheetcraftWorkbook(sheet.GetHandle()), nullptr);
    EXPECT_EQ(SheetcraftWorkbook(sheet.GetHandle())->GetPageCount(), 1);

    // Creating again releases the old report.
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    EXPECT_NE(sheet.GetHandle(), first);
    EXPECT_EQ(SheetcraftWorkbook(first), nullptr);
    const SHEETCRAFT_HANDLE second = sheet.GetHandle();
    sheet.Release();
    EXPECT_EQ(sheet.GetHandle(), 0);
    EXPECT_EQ(SheetcraftWorkbook(second), nullptr);
    EXPECT_EQ(boxes.Entries().size(), 1u);
}

namespace {

// The template is looked for beside the test program, so the PrnFiles folder has to be copied
// there before the tests run.
QString SheetcraftTestTemplate()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx");
}

} // namespace

// Tables drive the test: each entry ties a property of the wrapper to a way of reading the setting
// back, and one loop per value type writes, reads and compares. A new property is covered by
// adding a row to its table.
TEST(SheetcraftTest, EveryPropertyReadsBackWhatItWrote)
{
    RecordingSheetcraft sheet;
    // Unbound, a write does nothing and a read gives the empty value.
    sheet.Option.ViewZoom = 150;
    sheet.Cell(CString(u"**a"), 0, 0).Attr.FontPoint = 12.5;
    EXPECT_EQ(int(sheet.Option.ViewZoom), 0);
    EXPECT_EQ(CString(sheet.Option.SaveNameW), CString());
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    const SHEETCRAFT_HANDLE h = sheet.GetHandle();
    EXPECT_EQ(int(sheet.Option.ViewZoom), 0) << "the unbound write reached nothing";
    EXPECT_EQ(int(sheet.Option.ViewSaveEnable), 1);
    EXPECT_EQ(int(sheet.Option.ViewPrintEnable), 1);
    EXPECT_EQ(int(sheet.Out.IsPrint), 0);

    // The returned reference is still usable. Its properties belong to the wrapper and store their
    // values in the library even when no cell takes them, which is what the tables below rely on.
    CXlsxCell& cell = sheet.Cell(CString(u"**a"), 0, 0); // no page yet: no cell is selected
    using IntGet = int (*)(SHEETCRAFT_HANDLE, int*);
    struct IntCase
    {
        const char* name;
        // A reference, so the loop writes to the sheet's own property. A copy might not reach the
        // report behind the handle.
        CXlsxProperty<int>& property;
        IntGet get; // the library's; null where the wrapper reads it
    };
    CXlsxOption& o = sheet.Option;
    const IntCase ints[] = {
        {"ExcelMode", o.ExcelMode, nullptr},
        {"DoubleMode", o.DoubleMode, nullptr},
        {"ViewZoom", o.ViewZoom, nullptr},
        {"ViewPage", o.ViewPage, nullptr},
        {"ScaleMode", o.ScaleMode, nullptr},
        {"DspInvalidArea", o.DspInvalidArea, nullptr},
        {"DspMarginArea", o.DspMarginArea, nullptr},
        {"ProgressDialog", o.ProgressDialog, nullptr},
        {"OverFit", o.OverFit, nullptr},
        {"ViewSaveEnable", o.ViewSaveEnable, nullptr},
        {"ViewPrintEnable", o.ViewPrintEnable, nullptr},
        {"PrintType", o.PrintType, nullptr},
        {"ViewMinimizeBox", o.ViewMinimizeBox, nullptr},
        {"ViewSaveButtonHide", o.ViewSaveButtonHide, nullptr},
        {"ViewPrintButtonHide", o.ViewPrintButtonHide, nullptr},
        {"ViewPrevButtonHide", o.ViewPrevButtonHide, nullptr},
        {"ViewNextButtonHide", o.ViewNextButtonHide, nullptr},
        {"ViewZoomButtonHide", o.ViewZoomButtonHide, nullptr},
        {"ViewCloseButtonHide", o.ViewCloseButtonHide, nullptr},
        {"PrintQuality", sheet.Printer.PrintQuality, nullptr},
        {"ColorMode", sheet.Printer.ColorMode, nullptr},
        {"Duplex", sheet.Printer.Duplex, nullptr},
        {"Copies", sheet.Printer.Copies, SheetcraftPrinterGetCopies},
        {"Center", sheet.Page.Attr.Center, SheetcraftPageAttrGetCenter},
        {"PageOrder", sheet.Page.Attr.PageOrder, SheetcraftPageAttrGetPageOrder},
        {"Break", cell.Break, SheetcraftGetBreak},
        {"AttrNo", cell.AttrNo, nullptr},
        {"LineColor", cell.Drawing.LineColor, SheetcraftDrawingGetLineColor},
        {"LineWeight", cell.Drawing.LineWeight, SheetcraftDrawingGetLineWeight},
        {"LineStyle", cell.Drawing.LineStyle, SheetcraftDrawingGetLineStyle},
        {"ArrowTypeS", cell.Drawing.ArrowTypeS, SheetcraftDrawingGetArrowTypeS},
        {"ArrowTypeE", cell.Drawing.ArrowTypeE, SheetcraftDrawingGetArrowTypeE},
        {"Drawing.FillColor", cell.Drawing.FillColor, SheetcraftDrawingGetFillColor},
        {"Drawing.FontColor", cell.Drawing.FontColor, SheetcraftDrawingGetFontColor},
        {"Drawing.FontStyle", cell.Drawing.FontStyle, SheetcraftDrawingGetFontStyle},
        {"Drawing.FontULine", cell.Drawing.FontULine, SheetcraftDrawingGetFontULine},
        {"TextAnchor", cell.Drawing.TextAnchor, SheetcraftDrawingGetTextAnchor},
        {"TextVertical", cell.Drawing.TextVertical, SheetcraftDrawingGetTextVertical},
        {"TextAlign", cell.Drawing.TextAlign, SheetcraftDrawingGetTextAlign},
        {"Attr.FontColor", cell.Attr.FontColor, SheetcraftAttrGetFontColor},
        {"Attr.FontStyle", cell.Attr.FontStyle, SheetcraftAttrGetFontStyle},
        {"Attr.FontULine", cell.Attr.FontULine, SheetcraftAttrGetFontULine},
        {"Pattern", cell.Attr.Pattern, SheetcraftAttrGetPattern},
        {"ForeColor", cell.Attr.ForeColor, SheetcraftAttrGetForeColor},
        {"BackColor", cell.Attr.BackColor, SheetcraftAttrGetBackColor},
        {"PosHorz", cell.Attr.PosHorz, SheetcraftAttrGetPosHorz},
        {"PosVert", cell.Attr.PosVert, SheetcraftAttrGetPosVert},
        {"PosTurn", cell.Attr.PosTurn, SheetcraftAttrGetPosTurn},
        {"OverReturn", cell.Attr.OverReturn, SheetcraftAttrGetOverReturn},
        {"Fit", cell.Attr.Fit, SheetcraftAttrGetFit},
        {"Joint", cell.Attr.Joint, SheetcraftAttrGetJoint},
    };
    // Each property gets its own number, one higher than the last. A getter that reads a
    // neighbouring setting then returns an older or default value and fails under that property's
    // name.
    int value = 7;
    for (const IntCase& c : ints) {
        // The assignment hands the value on.
        EXPECT_EQ(c.property = value, value) << c.name;
        // Never equal to an expected value, which start at 7, so a getter that returns OK without
        // writing is caught.
        int back = -1;
        if (c.get)
            EXPECT_EQ(c.get(h, &back), SHEETCRAFT_OK) << c.name;
        else
            back = c.property;
        EXPECT_EQ(back, value) << c.name;
        ++value;
    }
    // A cell setting without a selected cell is kept, and the library says
    // why it was not applied.
    cell.Attr.PosHorz = 2;
    // Most of the loop above wrote settings in the same situation, so the list of errors is not
    // compared exactly at the end of the test.
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_E_CELL);

    struct DoubleCase
    {
        const char* name;
        CXlsxProperty<double>& property;
        int (*get)(SHEETCRAFT_HANDLE, double*);
    };
    const DoubleCase doubles[] = {
        {"ColWidth", cell.ColWidth, SheetcraftGetColWidth},
        {"RowHeight", cell.RowHeight, SheetcraftGetRowHeight},
        {"Drawing.FontPoint", cell.Drawing.FontPoint, SheetcraftDrawingGetFontPoint},
        {"Attr.FontPoint", cell.Attr.FontPoint, SheetcraftAttrGetFontPoint},
    };
    // The numbers 10.25, 11.25 and so on are exact in binary, so they can be compared without a
    // tolerance.
    double number = 10.25;
    for (const DoubleCase& c : doubles) {
        c.property = number;
        double back = 0;
        c.get(h, &back);
        EXPECT_EQ(back, number) << c.name;
        number += 1;
    }

    // Texts: the narrow form in code page 932 and the wide form are one
    // setting.
    using WideGet = int (*)(SHEETCRAFT_HANDLE, CString*);
    // Holds both forms of one setting. The loop writes through the narrow one and reads the wide
    // text, then writes the wide one, so two separate stores would show the old text.
    struct TextCase
    {
        const char* name;
        CXlsxProperty<const char*>* narrow;
        CXlsxProperty<CString>* wide;
        WideGet get;
    };
    const TextCase texts[] = {
        {"ViewCaption", &o.ViewCaption, &o.ViewCaptionW, nullptr},
        {"SaveName", &o.SaveName, &o.SaveNameW, nullptr},
        {"KeyWord", &o.KeyWord, &o.KeyWordW, SheetcraftOptionGetKeyWordW},
        {"DefaultCell", &o.DefaultCell, &o.DefaultCellW, SheetcraftOptionGetDefaultCellW},
        {"SaveMessage", &o.SaveMessage, &o.SaveMessageW, SheetcraftOptionGetSaveMessageW},
        {"Drawing.FontName", &cell.Drawing.FontName, &cell.Drawing.FontNameW, SheetcraftDrawingGetFontNameW},
        {"Format", &cell.Attr.Format, &cell.Attr.FormatW, SheetcraftAttrGetFormatW},
        {"Attr.FontName", &cell.Attr.FontName, &cell.Attr.FontNameW, SheetcraftAttrGetFontNameW},
    };
    // Kept in a variable because the narrow properties are given a pointer to its bytes, which has
    // to stay valid for the whole loop and for DocumentName after it.
    const QByteArray narrow = fw::ToCP932(QStringLiteral("盛土工"));
    for (const TextCase& c : texts) {
        CString back;
        // Reads through the library's function where there is one and through the wide property
        // otherwise, so the two checks in the loop stay the same for all rows.
        const auto read = [&] {
            if (c.get)
                c.get(h, &back);
            else
                back = *c.wide;
        };
        *c.narrow = narrow.constData();
        read();
        EXPECT_EQ(back, CString(u"盛土工")) << c.name;
        *c.wide = CString(u"検討チェックリスト");
        read();
        EXPECT_EQ(back, CString(u"検討チェックリスト")) << c.name;
    }
    // The captions and save names read into the program's buffers.
    const char* caption = o.ViewCaption;
    EXPECT_EQ(fw::FromCP932(QByteArray(caption)), QStringLiteral("検討チェックリスト"));
    o.DefaultSheet = "Sheet1";
    o.DocumentName = narrow.constData();
    // Eight bytes are enough for the six letters of \"Sheet1\" and the terminator.
    char buffer[8];
    SheetcraftOptionGetDefaultSheet(h, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Sheet1");
    // Cut at a whole character: three of two bytes do not fit in 5 and the
    // end.
    SheetcraftOptionGetDocumentName(h, buffer, 6);
    // A size of 6 leaves 5 bytes for text. Two characters take 4, and the third would need bytes 5
    // and 6, so the cut falls after the fourth byte and no half character remains.
    EXPECT_EQ(QByteArray(buffer), narrow.left(4));

    // Released, every property is unbound again and its buffer empty.
    sheet.Release();
    EXPECT_STREQ(caption, "");
    o.ViewZoom = 80;
    EXPECT_EQ(int(o.ViewZoom), 0);
    EXPECT_EQ(CString(o.ViewCaptionW), CString());
    EXPECT_TRUE(sheet.errors.size() >= 1);
}

// One filled page is followed through preview, print dialog and printing. Handlers replace the
// print dialog, the file dialog and the dialog loop, so nothing waits for a user; they refer to
// local variables and are put back before those go out of scope.
TEST(SheetcraftTest, ThePreviewThePrinterAndThePagesTakeTheSettings)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    struct Seen
    {
        int copies = 0;
        QPrinter::ColorMode color = QPrinter::Color;
    } seen;
    // The copies and the colour are noted first, as the report set them, and then the output is
    // turned to a PDF file. IDOK makes the caller go on with this printer.
    CPrintDialog::Handler previousPrint = CPrintDialog::SetHandler([&](CPrintDialog& d) -> intptr_t {
        seen = {d.Printer()->copyCount(), d.Printer()->colorMode()};
        d.Printer()->setOutputFormat(QPrinter::PdfFormat);
        d.Printer()->setOutputFileName(pdf);
        return IDOK;
    });
    CString offered;
    // Notes the name the save dialog would open with and cancels, so no file is written.
    FileDialogHandler previousFile = SetFileDialogHandler([&](const FileDialogRequest& request, CString&) {
        offered = request.fileName;
        return IDCANCEL;
    });
    // What to do in the next preview. It is exchanged between the previews, and while it is empty
    // the preview is closed without a click.
    std::function<void(CSheetcraftPreviewDlg&)> look;
    CDialog::Runner previousRunner = CDialog::SetRunner([&](CDialog& d) {
        if (auto* preview = dynamic_cast<CSheetcraftPreviewDlg*>(&d); preview && look)
            look(*preview);
        // A result of -1 means the dialog is still open. If a click already ended it, for example
        // by printing, that result must not be overwritten with IDCANCEL.
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });

    RecordingSheetcraft sheet;
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    sheet.FileNameW = CString(SheetcraftTestTemplate());
    ASSERT_EQ(sheet.Start.StartFile(), SHEETCRAFT_OK);
    // Set before PageBegin so that the page takes it. The value 1 centres across and not down, as
    // the view of the page shows below.
    sheet.Page.Attr.Center = 1;
    ASSERT_EQ(sheet.Page.PageBegin(CString(u"照査条件表"), CString(u"1-99")), SHEETCRAFT_OK);
    CXlsxCell& cell = sheet.Cell(CString(u"**p2_syousahouhou"), 0, 0);
    cell.Value = CString(u"簡易ビショップ法");
    cell.Attr.ForeColor = 0x0000FF; // red, as a colour reference
    cell.Attr.FontStyle = 1;
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_OK);
    const int style = cell.AttrNo;
    EXPECT_GT(style, 5);
    // The break is set on the cell but takes effect on its row: the page's view lists it as the
    // single row break 8.
    sheet.Cell(CString(u"**p3_syousahouhou"), 0, 0).Break = 1;
    sheet.Page.PageEnd();
    const CXlsxSheetView view = SheetcraftWorkbook(sheet.GetHandle())->PageView(0);
    EXPECT_TRUE(view.centerH);
    EXPECT_FALSE(view.centerV);
    EXPECT_EQ(view.rowBreaks, std::vector<int> {8});

    // These settings are made before PreView, which is when the window takes them. Each has a
    // visible counterpart checked in the lambda below.
    sheet.Option.ViewCaptionW = CString(u"見出し");
    sheet.Option.SaveNameW = CString(u"保存名.xlsx");
    sheet.Option.ViewZoom = 50;
    sheet.Option.ViewPrintEnable = 0;
    sheet.Option.ViewNextButtonHide = 1;
    sheet.Printer.Copies = 2;
    sheet.Printer.Duplex = 2;
    sheet.Printer.ColorMode = 1;
    // Declared outside the lambda because the page images are examined after the preview has
    // closed.
    std::vector<QImage> shown;
    look = [&](CSheetcraftPreviewDlg& p) {
        testsupport::WindowDriver w(p);
        EXPECT_EQ(p.Widget()->windowTitle(), QStringLiteral("見出し"));
        EXPECT_EQ(p.GetZoom(), 50);
        // Disabling and hiding are different settings: printing is switched off but its button
        // remains, while the next-page button is not shown at all.
        EXPECT_FALSE(p.GetDlgItem(CSheetcraftPreviewDlg::IDC_PRINT)->IsWindowEnabled());
        EXPECT_TRUE(p.GetDlgItem(CSheetcraftPreviewDlg::IDC_SAVE)->IsWindowEnabled());
        EXPECT_FALSE(p.GetDlgItem(CSheetcraftPreviewDlg::IDC_NEXT)->IsWindowVisible());
        EXPECT_TRUE(p.GetDlgItem(CSheetcraftPreviewDlg::IDC_PREV)->IsWindowVisible());
        shown = p.PageImages();
        // The page at half size.
        const auto labels = p.Widget()->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        // One pixel of tolerance covers an odd page width, which has no exact half.
        EXPECT_NEAR(labels.front()->pixmap().width(), shown.front().width() / 2, 1);
        // The button moves to the next zoom step, from 50 to 75.
        w.Click(CSheetcraftPreviewDlg::IDC_ZOOM);
        EXPECT_EQ(p.GetZoom(), 75);
        // This click opens the save dialog, whose handler notes the name offered. The name is
        // compared after PreView returns.
        w.Click(CSheetcraftPreviewDlg::IDC_SAVE);
    };
    ASSERT_EQ(sheet.Out.PreView(-1, -1, 800, 600), SHEETCRAFT_OK);
    EXPECT_EQ(offered, CString(u"保存名.xlsx"));
    EXPECT_EQ(int(sheet.Out.IsPrint), 0);
    // The page break makes two printed pages of the sheet.
    ASSERT_EQ(shown.size(), 2u);
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i].save(QString::fromLocal8Bit(grab) + QStringLiteral("/sheetcraft-page%1.png").arg(i + 1));
    // Centred across: the sheet's 494.25 points (92 characters in three
    // columns) are 659 pixels at 96 dpi, which leaves 21.6 of the 680.6
    // within the margins, half of it on each side.
    const double margin = 15 / 25.4 * 96;
    // The margin of 15 mm is 56.7 pixels, and half of the remaining 21.6 is 10.8, so the first
    // vertical line is expected near 67.5. The page width of 794 pixels is A4 at 96 dpi.
    EXPECT_NEAR(testsupport::FirstLineCentre(shown[0], Qt::Vertical, 60), margin + (794 - 2 * margin - 659) / 2, 1.5);
    // Every second pixel is looked at in both directions, a quarter of the page, so 100 hits stand
    // for roughly 400 red pixels. Stray dots would not reach that.
    int red = 0;
    for (int y = 0; y < shown[0].height(); y += 2)
        for (int x = 0; x < shown[0].width(); x += 2)
            red += shown[0].pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 100) << "the cell's own fill";

    // The print dialog starts with the report's copies and colour (and
    // sides, where the printer has two).
    ASSERT_EQ(sheet.Option.SetPrinter(1, 0), 1);
    EXPECT_EQ(seen.copies, 2);
    EXPECT_EQ(seen.color, QPrinter::GrayScale);
    ASSERT_EQ(sheet.Out.DoPrint(CString(u"帳票"), 0, -1), SHEETCRAFT_OK);
    EXPECT_EQ(int(sheet.Out.IsPrint), 1);
    QByteArray info;
    QString error;
    // Needs the pdfinfo tool on the machine. Two pages are expected, as many as the preview
    // showed: the two copies do not multiply the pages in the file.
    ASSERT_TRUE(testsupport::RunTool(QStringLiteral("pdfinfo"), {pdf}, &info, &error)) << error.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();

    // Printed from the preview, the preview printed; closed without, not.
    sheet.Option.ViewPrintEnable = 1;
    look = [](CSheetcraftPreviewDlg& p) { testsupport::WindowDriver(p).Click(CSheetcraftPreviewDlg::IDC_PRINT); };
    sheet.Out.PreView(-1, -1, 800, 600);
    EXPECT_EQ(int(sheet.Out.IsPrint), 1);
    // With no action set the runner just cancels the preview. IsPrint must fall back from 1 to 0,
    // so it tells about the latest preview and does not remember earlier printing.
    look = nullptr;
    sheet.Out.PreView(-1, -1, 800, 600);
    EXPECT_EQ(int(sheet.Out.IsPrint), 0);

    CDialog::SetRunner(previousRunner);
    SetFileDialogHandler(previousFile);
    CPrintDialog::SetHandler(previousPrint);
}
