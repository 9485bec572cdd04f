/*
 * Filters key presses for the pages before normal dialog handling, looking at each listed grid
 * first and at Enter last.
 */
#include "dialogs/countermeasure/EstyTankaPage.h"

#include "framework/WinUser.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/SpreadHelpers.h"

bool CEstyTankaPage::HandlePageKeys(MSG* msg, std::initializer_list<CSpread7*> grids)
{
    if (msg->message != WM_KEYDOWN)
        return false;
    const CWnd* focus = CWnd::GetFocus();
    for (CSpread7* grid : grids) {
        const bool onGrid = focus == grid;
        // The focus inside the grid: its cell editor is open.
        const bool editing = focus && !onGrid && focus->GetParent() == grid;
        // The open editor keeps all its keys, so neither Delete nor Enter is handled here.
        if (editing)
            return false;
        if (onGrid && msg->wParam == VK_DELETE && !grid->GetEditMode()) {
            long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
            SprGetSelRange(grid, c1, r1, c2, r2);
            SprClearRangeUnlocked(grid, c1, r1, c2, r2);
            return true;
        }
    }
    // Reached also with the focus on a grid whose editor is closed.
    if (msg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return true;
    }
    return false;
}
