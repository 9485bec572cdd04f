// The report workbook's template, which a user's PrnFiles folder may hold
// damaged or made by another program: opened, each of its first sheets
// begun as a page, the cells found there selected (beside and off the sheet
// as well) and written, the page ended and viewed, and the report written.
//
// An input that starts like a zip file is the template itself. Any other
// input is its parts as text, each after a line "== <part name>", zipped
// here, so that the fuzzer works on the XML rather than on compressed bytes.
#include "../FuzzSupport.h"

#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/word/DocxPackage.h"

#include <QByteArray>
#include <QList>

namespace {

QByteArray ReportWorkbookPackage(const QByteArray& input)
{
    if (input.startsWith("PK"))
        return input;
    CDocxPackage package;
    std::string name;
    QByteArray body;
    const auto flush = [&] {
        if (!name.empty())
            package.parts[name] = body;
        body.clear();
    };
    for (const QByteArray& line : input.split('\n')) {
        if (line.startsWith("== ")) {
            flush();
            name = line.mid(3).trimmed().toStdString();
        } else {
            body += line + '\n';
        }
    }
    flush();
    return package.parts.empty() ? QByteArray() : package.Write(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QByteArray zip = ReportWorkbookPackage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const CString path(fuzz::WriteInput(
        reinterpret_cast<const uint8_t*>(zip.constData()), size_t(zip.size()), QStringLiteral("report.xlsx")));
    CXlsxWorkbook book;
    CString error;
    if (!book.Open(path, &error))
        return 0;
    const std::vector<CString> sheets = book.SheetNames();
    for (size_t s = 0; s < sheets.size() && s < 3; ++s) {
        if (!book.BeginPage(sheets[s]))
            continue;
        // The page's own texts serve as keywords.
        book.EndPage();
        const CXlsxSheetView first = book.PageView(book.GetPageCount() - 1);
        book.BeginPage(sheets[s]);
        int n = 0;
        for (const CXlsxCellView& cell : first.cells) {
            if (n++ == 6)
                break;
            if (book.SelectCell(cell.text, n % 3, n / 3))
                (n % 2) ? book.PutText(CString(u" 値 ")) : book.PutNumber(n * 0.5);
            book.SelectCell(cell.text, -1 - cell.col, 0);
            book.SelectCell(cell.text, 0, 1048576);
        }
        book.EndPage();
        book.PageView(book.GetPageCount() - 1);
    }
    book.Write(&error);
    return 0;
}
