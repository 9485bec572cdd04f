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
    bool frame = false; // a line on any side
    unsigned fill = 0xFFFFFF; // RGB
    int align = 0; // 0 general, 1 left, 2 centre, 3 right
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
};
