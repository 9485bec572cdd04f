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
#include <optional>
#include <vector>

struct CXlsxSheetView;

// A change of a cell's format; only the fields given change. Colours are
// RGB.
struct CXlsxStyleChange
{
    std::optional<CString> fontName;
    std::optional<double> points;
    std::optional<unsigned> fontColor;
    std::optional<int> fontStyle; // 1 bold, 2 italic, both added
    std::optional<bool> underline;
    // 0 none, 1 solid, 2 medium grey, 3 dark grey, 4 light grey, 5 to 16
    // the dark and light hatches (horizontal, vertical, down, up, grid,
    // trellis), 17 grey 12.5 %, 18 grey 6.25 %.
    std::optional<int> pattern;
    std::optional<unsigned> foreColor;
    std::optional<unsigned> backColor;
    // 0 general, 1 left, 2 centre, 3 right, 4 fill, 5 justify, 6 centre
    // across, 7 distributed.
    std::optional<int> horizontal;
    // 0 top, 1 centre, 2 bottom, 3 justify, 4 distributed.
    std::optional<int> vertical;
    std::optional<int> rotation; // degrees, 0 to 180, 255 stacked
    std::optional<bool> wrap;
    std::optional<bool> shrink;
};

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
    // The selected cell's column width (characters of the usual font) and
    // row height (points); a page break above its row, or none.
    bool SetColumnWidth(double chars);
    bool SetRowHeight(double points);
    bool SetRowBreak(bool on);
    // The selected cell's format number; -1 without a selected cell.
    int GetCellStyle() const;
    // Gives the selected cell an existing format; false when there is no
    // such format.
    bool SetCellStyle(int style);
    // Gives the selected cell a format of its own: its format with the
    // change. False without a selected cell or a style sheet.
    bool ChangeCellStyle(const CXlsxStyleChange& change);
    // The open page's printing: centred across (bit 1) and down (bit 2)
    // the paper; pages taken over then down (1) or down then over (0).
    bool SetPageCentring(int center);
    bool SetPageOrder(int order);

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
