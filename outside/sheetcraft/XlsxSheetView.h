#pragma once
// CXlsxSheetView: what a report page shows, cell by cell, with the sizes of
// its columns and rows, its merged areas and the look of each cell as its
// format gives it (font, fill, frame, alignment).
#include "framework/String.h"

#include <vector>

struct CXlsxCellLook
{
    double points = 11; // font size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    CString fontName; // empty: the sheet's usual font
    unsigned color = 0x000000; // RGB of the text
    bool frame = false; // a line on any side
    unsigned fill = 0xFFFFFF; // RGB
    int align = 0; // 0 general, 1 left, 2 centre, 3 right
    int valign = 2; // 0 top, 1 centre, 2 bottom
    bool wrap = false;
};

struct CXlsxCellView
{
    int row = 0; // 0-based
    int col = 0;
    CString text;
    bool numeric = false;
    CXlsxCellLook look;
};

// A merged area, 0-based and inclusive.
struct CXlsxMergeView
{
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
};

struct CXlsxSheetView
{
    CString name;
    int rows = 0; // the used range, from A1
    int cols = 0;
    std::vector<double> colWidths; // points, one per column of the range
    std::vector<double> rowHeights; // points, one per row of the range
    std::vector<CXlsxCellView> cells;
    std::vector<CXlsxMergeView> merges;
    // Rows (0-based) that begin a new printed page.
    std::vector<int> rowBreaks;
    bool centerH = false; // centred across the paper
    bool centerV = false; // centred down the paper
};
