#pragma once
// The shape of the sheet-pile dialogs' grids: their size, heading rows and
// columns, column widths and the selection and locked-cell colours, and the
// test whether a grid (or its cell editor) has the focus.
#include "framework/Types.h"

#include <initializer_list>

class CSpread7;

struct ArwGridShape
{
    long cols;
    long rows;
    long headerRows;
    long headerCols;
    // The widths of the heading columns, then of the data columns.
    std::initializer_list<double> headerWidths;
    std::initializer_list<double> widths;
    // The grid's locked cells take the locked colour (else each cell's own).
    bool lockColour = true;
};

void ArwShapeGrid(CSpread7& grid, const ArwGridShape& shape);
bool ArwGridHasFocus(const CSpread7& grid);
