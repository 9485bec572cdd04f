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
    CString viewCaption;
    QByteArray viewCaptionBytes; // the narrow caption handed out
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
    if (!buffer || size <= 0)
        return r ? SHEETCRAFT_OK : SHEETCRAFT_E_HANDLE;
    const QByteArray bytes = r ? fw::ToCP932(r->errorMessage.ToQString()) : QByteArray();
    // Cut at a whole character, as a byte of a two-byte character alone
    // would be a different text.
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

int SheetcraftOptionPutViewCaption(SHEETCRAFT_HANDLE handle, const char* caption)
{
    return SheetcraftOptionPutViewCaptionW(handle, SheetcraftFromNarrow(caption));
}

int SheetcraftOptionGetViewCaption(SHEETCRAFT_HANDLE handle, const char** caption)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    r->viewCaptionBytes = fw::ToCP932(r->viewCaption.ToQString());
    if (caption)
        *caption = r->viewCaptionBytes.constData();
    return SHEETCRAFT_OK;
}

int SheetcraftOptionPutViewCaptionW(SHEETCRAFT_HANDLE handle, const CString& caption)
{
    return SheetcraftPutReportText(handle, &SheetcraftReport::viewCaption, caption);
}

int SheetcraftOptionGetViewCaptionW(SHEETCRAFT_HANDLE handle, CString* caption)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (caption)
        *caption = r->viewCaption;
    return SHEETCRAFT_OK;
}

int SheetcraftOptionSetPrinter(SHEETCRAFT_HANDLE handle, int showDialog, int)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return 0;
    auto printer = std::make_unique<CPrintDialog>(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, r->parent);
    // The job's name, which the PDF file proposed takes.
    printer->Printer()->setDocName(r->viewCaption.ToQString());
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
    if (r->book.HasOpenPage())
        r->book.EndPage();
    const int pages = r->book.GetPageCount();
    if (pages == 0)
        return SheetcraftFail(*r, SHEETCRAFT_E_OUTPUT, CString(u"出力するページがありません。"), true);
    if (!r->printer)
        return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(u"プリンタが選ばれていません。"), true);
    first = std::clamp(first, 0, pages - 1);
    last = (last < 0 || last >= pages) ? pages - 1 : last;
    QPrinter& printer = *r->printer->Printer();
    printer.setDocName(documentName.ToQString());
    CPrinterJob job(printer);
    for (int page = first; page <= last; ++page) {
        if (page == first ? !job.Begin() : !job.NewPage())
            return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(job.FailureText()), true);
        const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
        PaintXlsxSheet(job.Painter(), r->book.PageView(page), XlsxSheetArea(paper.size(), printer.resolution()));
        if (r->onProgress)
            r->onProgress(r->progressUser, page - first + 1, last - first + 1, 0, 0);
    }
    if (!job.End())
        return SheetcraftFail(*r, SHEETCRAFT_E_PRINTER, CString(job.FailureText()), true);
    return SheetcraftSucceed(*r);
}

int SheetcraftOutPreView(SHEETCRAFT_HANDLE handle, int x, int y, int width, int height)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    if (!r)
        return SHEETCRAFT_E_HANDLE;
    if (r->book.HasOpenPage())
        r->book.EndPage();
    if (r->book.GetPageCount() == 0)
        return SheetcraftFail(*r, SHEETCRAFT_E_OUTPUT, CString(u"出力するページがありません。"), true);
    CSheetcraftPreviewDlg preview(r->book, r->parent);
    preview.SetCaption(r->viewCaption);
    preview.SetPlacement(x, y, width, height);
    preview.SetSaveName(r->viewCaption.IsEmpty() ? CString() : r->viewCaption + CString(u".xlsx"));
    preview.SetPrintHandler([handle] {
        if (SheetcraftOptionSetPrinter(handle, 1, 0) != 0)
            if (SheetcraftReport* again = SheetcraftFindReport(handle))
                SheetcraftOutDoPrint(handle, again->viewCaption, 0, -1);
    });
    preview.DoModal();
    return SheetcraftSucceed(*r);
}

CXlsxWorkbook* SheetcraftWorkbook(SHEETCRAFT_HANDLE handle)
{
    SheetcraftReport* r = SheetcraftFindReport(handle);
    return r ? &r->book : nullptr;
}
