#include "outside/ui/sheetcraft/SheetcraftApi.h"

#include "framework/CodePage.h"
#include "framework/MessageBox.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/print/PrinterJob.h"
#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/ui/sheetcraft/SheetcraftPreviewDlg.h"
#include "outside/ui/sheetcraft/XlsxSheetPaint.h"

#include <QPrinter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

// The settings by name, and the values a report keeps of them.
enum class SheetcraftKey {
#define SHEETCRAFT_KEY(group, name, initial) group##name,
    SHEETCRAFT_INT_SETTINGS(SHEETCRAFT_KEY) SHEETCRAFT_DOUBLE_SETTINGS(SHEETCRAFT_KEY)
        SHEETCRAFT_TEXT_SETTINGS(SHEETCRAFT_KEY) SHEETCRAFT_NARROW_SETTINGS(SHEETCRAFT_KEY)
#undef SHEETCRAFT_KEY
};

struct SheetcraftSettings
{
#define SHEETCRAFT_INT_FIELD(group, name, initial) int s##group##name = initial;
#define SHEETCRAFT_DOUBLE_FIELD(group, name, initial) double s##group##name = initial;
#define SHEETCRAFT_TEXT_FIELD(group, name, initial) CString s##group##name;
    SHEETCRAFT_INT_SETTINGS(SHEETCRAFT_INT_FIELD)
    SHEETCRAFT_DOUBLE_SETTINGS(SHEETCRAFT_DOUBLE_FIELD)
    SHEETCRAFT_TEXT_SETTINGS(SHEETCRAFT_TEXT_FIELD)
    SHEETCRAFT_NARROW_SETTINGS(SHEETCRAFT_TEXT_FIELD)
#undef SHEETCRAFT_INT_FIELD
#undef SHEETCRAFT_DOUBLE_FIELD
#undef SHEETCRAFT_TEXT_FIELD
};

struct SheetcraftReport
{
    CWnd* parent = nullptr;
    CXlsxWorkbook book;
    CString fileName;
    int errorNo = SHEETCRAFT_OK;
    CString errorMessage;
    SheetcraftErrorProc onError = nullptr;
    void* errorUser = nullptr;
    SheetcraftProgressProc onProgress = nullptr;
    void* progressUser = nullptr;
    SheetcraftSettings settings;
    int printed = 0; // the last preview or print printed
    // Printer settings put since the printer was chosen, which the print
    // takes over the choice made in the print dialog.
    bool printerChanged = false;
    std::unique_ptr<CPrintDialog> printer;
};

struct SheetcraftReports
{
    std::map<SHEETCRAFT_HANDLE, std::unique_ptr<SheetcraftReport>> reports;
    SHEETCRAFT_HANDLE last = 0;
};

SheetcraftReports& TheSheetcraftReports()
{
    static SheetcraftReports r;
    return r;
}

SheetcraftReport* SheetcraftFindReport(SHEETCRAFT_HANDLE handle)
{
    auto& all = TheSheetcraftReports().reports;
    const auto it = all.find(handle);
    return it == all.end() ? nullptr : it->second.get();
}

int SheetcraftSucceed(SheetcraftReport& r)
{
    r.errorNo = SHEETCRAFT_OK;
    r.errorMessage.Empty();
    return SHEETCRAFT_OK;
}

// Records an error, hands it to the error callback and, where the report
// cannot go on, tells the user.
int SheetcraftFail(SheetcraftReport& r, int error, const CString& text, bool show)
{
    r.errorNo = error;
    r.errorMessage = text;
    if (r.onError)
        r.onError(r.errorUser, error);
    if (show)
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return error;
}

// A text in code page 932, cut to the buffer at a whole character, as a
// byte of a two-byte character alone would be a different text.
void SheetcraftCopyNarrow(const CString& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const QByteArray bytes = fw::ToCP932(text.ToQString());
    int n = 0;
    while (n < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[n]);
        const int len = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
        if (n + len > size - 1 || n + len > bytes.size())
            break;
        n += len;
    }
    std::memcpy(buffer, bytes.constData(), size_t(n));
    buffer[n] = 0;
}

CString SheetcraftFromNarrow(const char* text) { return CString(fw::FromCP932(QByteArray(text ? text : ""))); }

int SheetcraftPutReportText(SHEETCRAFT_HANDLE handle, CString SheetcraftReport::*field, const CString& text)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->*field = text;
    return SHEETCRAFT_OK;
}

int SheetcraftPutCell(SHEETCRAFT_HANDLE handle, const std::function<bool(CXlsxWorkbook&)>& put)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (!r->book.HasSelectedCell() || !put(r->book))
        return SheetcraftFail(*r, SHEETCRAFT_E_CELL, CString(u"書き込むセルが選ばれていません。"), false);
    return SheetcraftSucceed(*r);
}

} // namespace

int SheetcraftCreate(HWND parent, SHEETCRAFT_HANDLE* handle)
{
    if (!handle)
        return SHEETCRAFT_E_HANDLE;
    SheetcraftReports& all = TheSheetcraftReports();
    auto report = std::make_unique<SheetcraftReport>();
    report->parent = parent;
    *handle = ++all.last;
    all.reports[*handle] = std::move(report);
    return SHEETCRAFT_OK;
}

int SheetcraftRelease(SHEETCRAFT_HANDLE handle)
{
    return TheSheetcraftReports().reports.erase(handle) ? SHEETCRAFT_OK : SHEETCRAFT_E_HANDLE;
}

int SheetcraftSetOnErrorProc(SHEETCRAFT_HANDLE handle, SheetcraftErrorProc proc, void* user)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->onError = proc;
    r->errorUser = user;
    return SHEETCRAFT_OK;
}

int SheetcraftSetOnProgressProc(SHEETCRAFT_HANDLE handle, SheetcraftProgressProc proc, void* user)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->onProgress = proc;
    r->progressUser = user;
    return SHEETCRAFT_OK;
}

int SheetcraftPutFileName(SHEETCRAFT_HANDLE handle, const char* path)
{
    return SheetcraftPutFileNameW(handle, SheetcraftFromNarrow(path));
}

int SheetcraftPutFileNameW(SHEETCRAFT_HANDLE handle, const CString& path)
{
    return SheetcraftPutReportText(handle, &SheetcraftReport::fileName, path);
}

int SheetcraftGetErrorNo(SHEETCRAFT_HANDLE handle, int* error)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (error)
        *error = r ? r->errorNo : SHEETCRAFT_E_HANDLE;
    return r ? SHEETCRAFT_OK : SHEETCRAFT_E_HANDLE;
}

int SheetcraftGetErrorMessage(SHEETCRAFT_HANDLE handle, char* buffer, int size)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    SheetcraftCopyNarrow(r ? r->errorMessage : CString(), buffer, size);
    return r ? SHEETCRAFT_OK : SHEETCRAFT_E_HANDLE;
}

int SheetcraftGetErrorMessageW(SHEETCRAFT_HANDLE handle, CString* text)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (text)
        *text = r ? r->errorMessage : CString();
    return r ? SHEETCRAFT_OK : SHEETCRAFT_E_HANDLE;
}

int SheetcraftStartFile(SHEETCRAFT_HANDLE handle)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    CString error;
    if (!r->book.Open(r->fileName, &error))
        return SheetcraftFail(*r, SHEETCRAFT_E_TEMPLATE,
            CString(u"帳票のテンプレートを開けません。\n") + r->fileName + CString(u"\n") + error, true);
    return SheetcraftSucceed(*r);
}

int SheetcraftPageBegin(SHEETCRAFT_HANDLE handle, const CString& sheet, const CString&)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (!r->book.IsOpen())
        return SheetcraftFail(*r, SHEETCRAFT_E_TEMPLATE, CString(u"帳票のテンプレートが開かれていません。"), false);
    if (!r->book.BeginPage(sheet))
        return SheetcraftFail(*r, SHEETCRAFT_E_SHEET,
            CString(u"帳票のテンプレートにシート「") + sheet + CString(u"」がありません。\n") + r->fileName, true);
    // The page takes the report's page attributes set so far.
    if (r->settings.sPageAttrCenter)
        r->book.SetPageCentring(r->settings.sPageAttrCenter);
    if (r->settings.sPageAttrPageOrder)
        r->book.SetPageOrder(r->settings.sPageAttrPageOrder);
    return SheetcraftSucceed(*r);
}

int SheetcraftPageEnd(SHEETCRAFT_HANDLE handle)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (!r->book.EndPage())
        return SheetcraftFail(*r, SHEETCRAFT_E_PAGE, CString(u"ページが開かれていません。"), false);
    return SheetcraftSucceed(*r);
}

int SheetcraftCell(SHEETCRAFT_HANDLE handle, const CString& keyword, int dx, int dy)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (!r->book.HasOpenPage())
        return SheetcraftFail(*r, SHEETCRAFT_E_PAGE, CString(u"ページが開かれていません。"), false);
    if (!r->book.SelectCell(keyword, dx, dy))
        return SheetcraftFail(*r, SHEETCRAFT_E_KEYWORD, CString(u"キーワードがありません: ") + keyword, false);
    return SheetcraftSucceed(*r);
}

int SheetcraftPutValueString(SHEETCRAFT_HANDLE handle, const char* text)
{
    return SheetcraftPutValueStringW(handle, SheetcraftFromNarrow(text));
}

int SheetcraftPutValueStringW(SHEETCRAFT_HANDLE handle, const CString& text)
{
    return SheetcraftPutCell(handle, [&](CXlsxWorkbook& book) { return book.PutText(text); });
}

int SheetcraftPutValueDouble(SHEETCRAFT_HANDLE handle, double value)
{
    return SheetcraftPutCell(handle, [&](CXlsxWorkbook& book) { return book.PutNumber(value); });
}

int SheetcraftPutValueLong(SHEETCRAFT_HANDLE handle, long value)
{
    return SheetcraftPutCell(handle, [&](CXlsxWorkbook& book) { return book.PutNumber(double(value)); });
}

namespace {

// COLORREF 0x00BBGGRR as RGB.
unsigned SheetcraftRgbOf(int colorref)
{
    const unsigned c = unsigned(colorref);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// What a setting does beyond being kept, once it is put.
int SheetcraftHonour(SheetcraftReport& r, SheetcraftKey key)
{
    const SheetcraftSettings& s = r.settings;
    CXlsxWorkbook& book = r.book;
    switch (key) {
    case SheetcraftKey::PrinterCopies:
    case SheetcraftKey::PrinterDuplex:
    case SheetcraftKey::PrinterColorMode:
        r.printerChanged = true;
        return SheetcraftSucceed(r);
    case SheetcraftKey::PageAttrCenter:
        if (book.HasOpenPage())
            book.SetPageCentring(s.sPageAttrCenter);
        return SheetcraftSucceed(r);
    case SheetcraftKey::PageAttrPageOrder:
        if (book.HasOpenPage())
            book.SetPageOrder(s.sPageAttrPageOrder);
        return SheetcraftSucceed(r);
    default:
        break;
    }
    CXlsxStyleChange change;
    bool cell = true;
    switch (key) {
    case SheetcraftKey::ColWidth:
    case SheetcraftKey::RowHeight:
    case SheetcraftKey::Break:
    case SheetcraftKey::AttrNo:
        break;
    case SheetcraftKey::AttrFontName:
        change.fontName = s.sAttrFontName;
        break;
    case SheetcraftKey::AttrFontPoint:
        change.points = s.sAttrFontPoint;
        break;
    case SheetcraftKey::AttrFontColor:
        change.fontColor = SheetcraftRgbOf(s.sAttrFontColor);
        break;
    case SheetcraftKey::AttrFontStyle:
        change.fontStyle = s.sAttrFontStyle;
        break;
    case SheetcraftKey::AttrFontULine:
        change.underline = s.sAttrFontULine != 0;
        break;
    case SheetcraftKey::AttrPattern:
        change.pattern = s.sAttrPattern;
        break;
    case SheetcraftKey::AttrForeColor:
        change.foreColor = SheetcraftRgbOf(s.sAttrForeColor);
        break;
    case SheetcraftKey::AttrBackColor:
        change.backColor = SheetcraftRgbOf(s.sAttrBackColor);
        break;
    case SheetcraftKey::AttrPosHorz:
        change.horizontal = s.sAttrPosHorz;
        break;
    case SheetcraftKey::AttrPosVert:
        change.vertical = s.sAttrPosVert;
        break;
    case SheetcraftKey::AttrPosTurn:
        change.rotation = s.sAttrPosTurn;
        break;
    case SheetcraftKey::AttrOverReturn:
        change.wrap = s.sAttrOverReturn != 0;
        break;
    case SheetcraftKey::AttrFit:
        change.shrink = s.sAttrFit != 0;
        break;
    default:
        cell = false;
    }
    if (!cell)
        return SheetcraftSucceed(r);
    if (!book.HasSelectedCell())
        return SheetcraftFail(r, SHEETCRAFT_E_CELL, CString(u"書式を設定するセルが選ばれていません。"), false);
    bool done = true;
    switch (key) {
    case SheetcraftKey::ColWidth:
        done = book.SetColumnWidth(s.sColWidth);
        break;
    case SheetcraftKey::RowHeight:
        done = book.SetRowHeight(s.sRowHeight);
        break;
    case SheetcraftKey::Break:
        done = book.SetRowBreak(s.sBreak != 0);
        break;
    case SheetcraftKey::AttrNo:
        done = book.SetCellStyle(s.sAttrNo);
        break;
    default:
        done = book.ChangeCellStyle(change);
    }
    if (!done)
        return SheetcraftFail(r, SHEETCRAFT_E_STYLE, CString(u"セルの書式を設定できません。"), false);
    return SheetcraftSucceed(r);
}

template <class T>
int SheetcraftPutSetting(SHEETCRAFT_HANDLE handle, T SheetcraftSettings::*field, T value, SheetcraftKey key)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->settings.*field = value;
    return SheetcraftHonour(*r, key);
}

template <class T> int SheetcraftGetSetting(SHEETCRAFT_HANDLE handle, T SheetcraftSettings::*field, T* value)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (value)
        *value = r->settings.*field;
    return SHEETCRAFT_OK;
}

int SheetcraftGetNarrow(SHEETCRAFT_HANDLE handle, CString SheetcraftSettings::*field, char* buffer, int size)
{
    CString text;
    const int result = SheetcraftGetSetting(handle, field, &text);
    SheetcraftCopyNarrow(text, buffer, size);
    return result;
}

} // namespace

#define SHEETCRAFT_DEFINE_VALUE(group, name, type)                                                                     \
    int Sheetcraft##group##Put##name(SHEETCRAFT_HANDLE handle, type value)                                             \
    {                                                                                                                  \
        return SheetcraftPutSetting(handle, &SheetcraftSettings::s##group##name, value, SheetcraftKey::group##name);   \
    }
#define SHEETCRAFT_DEFINE_INT(group, name, initial)                                                                    \
    SHEETCRAFT_DEFINE_VALUE(group, name, int)                                                                          \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, int* value)                                             \
    {                                                                                                                  \
        return SheetcraftGetInt(handle, &SheetcraftSettings::s##group##name, value, SheetcraftKey::group##name);       \
    }
#define SHEETCRAFT_DEFINE_DOUBLE(group, name, initial)                                                                 \
    SHEETCRAFT_DEFINE_VALUE(group, name, double)                                                                       \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, double* value)                                          \
    {                                                                                                                  \
        return SheetcraftGetSetting(handle, &SheetcraftSettings::s##group##name, value);                               \
    }
#define SHEETCRAFT_DEFINE_NARROW(group, name, initial)                                                                 \
    int Sheetcraft##group##Put##name(SHEETCRAFT_HANDLE handle, const char* text)                                       \
    {                                                                                                                  \
        return SheetcraftPutSetting(                                                                                   \
            handle, &SheetcraftSettings::s##group##name, SheetcraftFromNarrow(text), SheetcraftKey::group##name);      \
    }                                                                                                                  \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, char* buffer, int size)                                 \
    {                                                                                                                  \
        return SheetcraftGetNarrow(handle, &SheetcraftSettings::s##group##name, buffer, size);                         \
    }
#define SHEETCRAFT_DEFINE_TEXT(group, name, initial)                                                                   \
    SHEETCRAFT_DEFINE_NARROW(group, name, initial)                                                                     \
    int Sheetcraft##group##Put##name##W(SHEETCRAFT_HANDLE handle, const CString& text)                                 \
    {                                                                                                                  \
        return SheetcraftPutSetting(handle, &SheetcraftSettings::s##group##name, text, SheetcraftKey::group##name);    \
    }                                                                                                                  \
    int Sheetcraft##group##Get##name##W(SHEETCRAFT_HANDLE handle, CString* text)                                       \
    {                                                                                                                  \
        return SheetcraftGetSetting(handle, &SheetcraftSettings::s##group##name, text);                                \
    }

namespace {

// The format number reads from the selected cell while there is one.
int SheetcraftGetInt(SHEETCRAFT_HANDLE handle, int SheetcraftSettings::*field, int* value, SheetcraftKey key)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (r && key == SheetcraftKey::AttrNo && r->book.HasSelectedCell()) {
        if (value)
            *value = r->book.GetCellStyle();
        return SHEETCRAFT_OK;
    }
    return SheetcraftGetSetting(handle, field, value);
}

} // namespace

SHEETCRAFT_INT_SETTINGS(SHEETCRAFT_DEFINE_INT)
SHEETCRAFT_DOUBLE_SETTINGS(SHEETCRAFT_DEFINE_DOUBLE)
SHEETCRAFT_TEXT_SETTINGS(SHEETCRAFT_DEFINE_TEXT)
SHEETCRAFT_NARROW_SETTINGS(SHEETCRAFT_DEFINE_NARROW)

#undef SHEETCRAFT_DEFINE_TEXT
#undef SHEETCRAFT_DEFINE_NARROW
#undef SHEETCRAFT_DEFINE_DOUBLE
#undef SHEETCRAFT_DEFINE_INT
#undef SHEETCRAFT_DEFINE_VALUE

int SheetcraftOutGetIsPrint(SHEETCRAFT_HANDLE handle, int* printed)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (printed)
        *printed = r->printed;
    return SHEETCRAFT_OK;
}

namespace {

// The report's printer settings that are given, over the printer's own.
void SheetcraftApplyPrinter(const SheetcraftSettings& s, QPrinter& printer)
{
    if (s.sPrinterCopies > 0)
        printer.setCopyCount(s.sPrinterCopies);
    if (s.sPrinterDuplex >= 1 && s.sPrinterDuplex <= 3) {
        static const QPrinter::DuplexMode modes[]
            = {QPrinter::DuplexNone, QPrinter::DuplexLongSide, QPrinter::DuplexShortSide};
        printer.setDuplex(modes[s.sPrinterDuplex - 1]);
    }
    if (s.sPrinterColorMode == 1 || s.sPrinterColorMode == 2)
        printer.setColorMode(s.sPrinterColorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

} // namespace

int SheetcraftOptionSetPrinter(SHEETCRAFT_HANDLE handle, int showDialog, int)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return 0;
    auto printer = std::make_unique<CPrintDialog>(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, r->parent);
    // The job's name, which the PDF file proposed takes.
    printer->Printer()->setDocName(r->settings.sOptionViewCaption.ToQString());
    SheetcraftApplyPrinter(r->settings, *printer->Printer());
    r->printerChanged = false;
    if (showDialog ? printer->DoModal() != IDOK : !printer->SetUpDirect()) {
        r->printer.reset();
        return 0;
    }
    r->printer = std::move(printer);
    return 1;
}

int SheetcraftOutDoPrint(SHEETCRAFT_HANDLE handle, const CString& documentName, int first, int last)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->printed = 0;
    if (r->book.HasOpenPage())
        r->book.EndPage();
    const std::vector<std::pair<int, int>> printed = XlsxPrintedPages(r->book);
    const int pages = int(printed.size());
    if (pages == 0)
        return SheetcraftFail(*r, SHEETCRAFT_E_OUTPUT, CString(u"出力するページがありません。"), true);
    if (!r->printer)
        return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(u"プリンタが選ばれていません。"), true);
    first = std::clamp(first, 0, pages - 1);
    last = (last < 0 || last >= pages) ? pages - 1 : last;
    QPrinter& printer = *r->printer->Printer();
    printer.setDocName(documentName.ToQString());
    if (r->printerChanged)
        SheetcraftApplyPrinter(r->settings, printer);
    r->printerChanged = false;
    CPrinterJob job(printer);
    for (int page = first; page <= last; ++page) {
        if (page == first ? !job.Begin() : !job.NewPage())
            return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(job.FailureText()), true);
        const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
        const auto [sheet, band] = printed[size_t(page)];
        PaintXlsxSheet(job.Painter(), r->book.PageView(sheet), XlsxSheetArea(paper.size(), printer.resolution()), band);
        if (r->onProgress)
            r->onProgress(r->progressUser, page - first + 1, last - first + 1, 0, 0);
    }
    if (!job.End())
        return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(job.FailureText()), true);
    r->printed = 1;
    return SheetcraftSucceed(*r);
}

int SheetcraftOutPreView(SHEETCRAFT_HANDLE handle, int x, int y, int width, int height)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->printed = 0;
    if (r->book.HasOpenPage())
        r->book.EndPage();
    if (r->book.GetPageCount() == 0)
        return SheetcraftFail(*r, SHEETCRAFT_E_OUTPUT, CString(u"出力するページがありません。"), true);
    const SheetcraftSettings& s = r->settings;
    CSheetcraftPreviewDlg preview(r->book, r->parent);
    preview.SetCaption(s.sOptionViewCaption);
    preview.SetPlacement(x, y, width, height);
    preview.SetSaveName(!s.sOptionSaveName.IsEmpty() ? s.sOptionSaveName
            : s.sOptionViewCaption.IsEmpty()         ? CString()
                                                     : s.sOptionViewCaption + CString(u".xlsx"));
    preview.SetZoom(s.sOptionViewZoom > 0 ? s.sOptionViewZoom : 100);
    preview.EnableButton(CSheetcraftPreviewDlg::IDC_SAVE, s.sOptionViewSaveEnable != 0);
    preview.EnableButton(CSheetcraftPreviewDlg::IDC_PRINT, s.sOptionViewPrintEnable != 0);
    const std::pair<int, int> hidden[] = {{CSheetcraftPreviewDlg::IDC_SAVE, s.sOptionViewSaveButtonHide},
        {CSheetcraftPreviewDlg::IDC_PRINT, s.sOptionViewPrintButtonHide},
        {CSheetcraftPreviewDlg::IDC_PREV, s.sOptionViewPrevButtonHide},
        {CSheetcraftPreviewDlg::IDC_NEXT, s.sOptionViewNextButtonHide},
        {CSheetcraftPreviewDlg::IDC_ZOOM, s.sOptionViewZoomButtonHide}, {IDCANCEL, s.sOptionViewCloseButtonHide}};
    for (const auto& [id, hide] : hidden)
        preview.HideButton(id, hide != 0);
    preview.SetPrintHandler([handle] {
        if (SheetcraftOptionSetPrinter(handle, 1, 0) != 0)
            if (SheetcraftReport* again = SheetcraftFindReport(handle))
                SheetcraftOutDoPrint(handle, again->settings.sOptionViewCaption, 0, -1);
    });
    preview.DoModal();
    return SheetcraftSucceed(*r);
}

CXlsxWorkbook* SheetcraftWorkbook(SHEETCRAFT_HANDLE handle)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    return r ? &r->book : nullptr;
}
