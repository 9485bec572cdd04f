/*
 * Sets up a grid from one shape and tests its focus.
 */
#include "dialogs/countermeasure/ArwGrid.h"

#include "framework/ui/grid/Spread7.h"

void ArwShapeGrid(CSpread7& g, const ArwGridShape& shape)
{
    g.SetMaxCols(shape.cols);
    g.SetMaxRows(shape.rows);
    g.SetColHeaderRows(shape.headerRows);
    g.SetRowHeaderCols(shape.headerCols);
    g.SetSelBackColor(RGB(219, 255, 255));
    if (shape.lockColour)
        g.SetLockBackColor(RGB(255, 255, 207));
    // Heading columns count up from SS_HEADER and data columns from 1, so each width list runs in
    // column order.
    long col = SS_HEADER;
    for (double w : shape.headerWidths)
        g.SetColWidth(col++, w);
    col = 1;
    for (double w : shape.widths)
        g.SetColWidth(col++, w);
}

bool ArwGridHasFocus(const CSpread7& grid)
{
    const CWnd* focus = CWnd::GetFocus();
    // Focus on a direct child window of the grid counts as well.
    return focus && (focus == &grid || focus->GetParent() == &grid);
}
