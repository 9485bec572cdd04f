/*
 * Stateless helpers that work directly on the grid or dialog passed in. They leave the grid's
 * redraw setting alone, so a caller with bulk work switches it.
 */
#include "dialogs/reference/RefGrid.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/SpreadHelpers.h"

void RefSetGridColors(CSpread7* grid)
{
    grid->SetSelBackColor(refgrid::kSelBack);
    grid->SetLockBackColor(refgrid::kLockBack);
}

void RefSetCells(CSpread7* grid, std::initializer_list<refgrid::Cell> cells)
{
    for (const refgrid::Cell& c : cells) {
        // A 1 x 1 cell needs no span.
        if (c.cols > 1 || c.rows > 1)
            grid->AddCellSpan(c.col, c.row, c.cols, c.rows);
        SprSetText(grid, c.col, c.row, CString(c.text));
    }
}

void RefSetBlockAlign(CSpread7* grid, long col1, long row1, long col2, long row2, long align)
{
    grid->SetCol(col1);
    grid->SetRow(row1);
    grid->SetCol2(col2);
    grid->SetRow2(row2);
    // Block mode makes the alignment cover the whole rectangle; it is switched off again so later
    // settings do not.
    grid->SetBlockMode(TRUE);
    grid->SetTypeHAlign(align);
    grid->SetBlockMode(FALSE);
}

bool RefEnterMovesFocus(CDialog& dialog, MSG* msg)
{
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
        return false;
    // Enter on OK must still press it.
    if (CWnd::GetFocus() == dialog.GetDlgItem(IDOK))
        return false;
    dialog.NextDlgCtrl();
    return true;
}
