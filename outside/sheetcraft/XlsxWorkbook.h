#pragma once
// CXlsxWorkbook: a report workbook filled from a template. The template's
// sheets are forms whose cells hold keywords; each page of the report is a
// copy of one template sheet in which the program finds a keyword's cell
// (or a cell beside it) and writes a text or a number there. The report
// holds the pages in the order they were begun and is written as an .xlsx
// of its own, in full or not at all; the template file is never changed.
#include "framework/String.h"

#include <QByteArray>

#include <memory>
#include <vector>

struct CXlsxSheetView;

class CXlsxWorkbook
{
public:
    CXlsxWorkbook();
    ~CXlsxWorkbook();
    CXlsxWorkbook(const CXlsxWorkbook&) = delete;
    CXlsxWorkbook& operator=(const CXlsxWorkbook&) = delete;

    // Reads a template; on failure (error set) the workbook has no template
    // and no pages.
    bool Open(const CString& path, CString* error);
    bool IsOpen() const;
    std::vector<CString> SheetNames() const;

    // Drops every page of the report.
    void ClearPages();
    // Starts a page as a copy of the template sheet of this name; false when
    // there is no such sheet. A page still open is ended first.
    bool BeginPage(const CString& sheet);
    bool HasOpenPage() const;
    // Selects the cell of the keyword on the open page, moved by dx columns
    // and dy rows; false when the page has no such keyword or the move
    // leaves the sheet.
    bool SelectCell(const CString& keyword, int dx, int dy);
    bool HasSelectedCell() const;
    // Writes the selected cell, keeping its format.
    bool PutText(const CString& text);
    bool PutNumber(double value);
    // Ends the open page: keyword cells that were not written are emptied,
    // so that no keyword shows in the report.
    bool EndPage();

    int GetPageCount() const;
    // The report's page as the preview and the printer draw it.
    CXlsxSheetView PageView(int page) const;

    // The report as .xlsx bytes; empty (error set) when it has no page.
    QByteArray Write(CString* error) const;
    // Writes the report to a file through a temporary file, so that a
    // failed save leaves any earlier file as it was.
    bool Save(const CString& path, CString* error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
