/*
 * Reads numbers out of table cells, sets up grids, filters keys and passes sizes on for the
 * reference dialogs. The functions hold no state of their own and work on the grid, dialog or
 * resize manager handed in. BeginRefTable leaves the grid with redrawing off, so its caller has to
 * finish the table and turn it on.
 */
#include "dialogs/reference/RefDlgSupport.h"

#include "framework/ui/ResizeManage.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "framework/ui/grid/Spread7.h"
#include "framework/CLocale.h"
#include "geometry/CommonFunc.h"
#include "stage/ExpStatic.h"
#include "stage/SpreadHelpers.h"

#include <cmath>

double RefLeadingNumber(const CString& text)
{
    // Trims a copy, so the caller's text keeps its blanks.
    const std::string narrow = CString(text).Trim().ToQString().toStdString();
    size_t used = 0;
    const double v = fw::ParseDoubleC(narrow, used);
    // A used count of zero means that no number was read, which a v of 0 alone could not tell from
    // a real "0". Infinities and NaN turn blank as well.
    return used > 0 && std::isfinite(v) ? v : BLANK_DOUBLE;
}

double RefCellNumber(CSpread7* grid, long col, long row) { return RefLeadingNumber(SprGetText(grid, col, row)); }

void SpanTwoHeaderRows(CSpread7& grid)
{
    const long cols = grid.GetMaxCols();
    for (long c = 1; c <= cols; ++c) {
        if (SprGetText(&grid, c, SS_HEADER).IsEmpty())
            continue;
        if (SprGetText(&grid, c, SS_HEADER2).IsEmpty()) {
            grid.AddCellSpan(c, SS_HEADER, 1, 2);
            continue;
        }
        // With "A" over column 1, nothing over 2 and 3, and second-row texts in all three, n grows
        // to 3 and "A" spans three columns. The loop then passes 2 and 3 by, their first row being
        // empty. A column empty in both rows ends the span.
        long n = 1;
        while (c + n <= cols && SprGetText(&grid, c + n, SS_HEADER).IsEmpty()
            && !SprGetText(&grid, c + n, SS_HEADER2).IsEmpty())
            ++n;
        if (n > 1)
            grid.AddCellSpan(c, SS_HEADER, n, 1);
    }
}

void SetRefGridColors(CSpread7& grid)
{
    grid.SetSelBackColor(kRefSelBack);
    grid.SetLockBackColor(kRefLockBack);
}

void BeginRefTable(CSpread7& grid, long rows, std::initializer_list<RefColumn> columns)
{
    grid.SetReDraw(FALSE);
    grid.SetMaxCols(long(columns.size()));
    grid.SetMaxRows(rows);
    grid.SetColHeaderRows(1);
    SetRefGridColors(grid);
    grid.SetColWidth(SS_HEADER, 3);
    long c = 1;
    for (const RefColumn& column : columns) {
        grid.SetColWidth(c, column.width);
        SprSetText(&grid, c++, SS_HEADER, CString(column.heading));
    }
}

bool RefEnterMovesFocus(CDialog& dialog, const MSG* msg, CSpread7* grid, unsigned stays)
{
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
        return false;
    // An open cell editor needs Enter itself to finish the entry.
    if (grid && grid->GetEditMode())
        return false;
    CWnd* focus = CWnd::GetFocus();
    // Returning false leaves the key to the caller, so Enter can still press the focused OK
    // button.
    if ((stays & kEnterStaysOnOk) && focus && focus == dialog.GetDlgItem(IDOK))
        return false;
    if ((stays & kEnterStaysOnGrid) && grid && focus == grid)
        return false;
    dialog.NextDlgCtrl();
    return true;
}

bool RefKeepsEscape(const MSG* msg, CSpread7* grid)
{
    return msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && !(grid && grid->GetEditMode());
}

void AddGdManualSource(CDialogTemplate& t, int labelId, int textId, const char16_t* pages, int x, int y, int cx)
{
    t.Add(labelId, ControlKind::Static, CString(u"出典"), 0, x, y, 20, 8);
    t.Add(textId, ControlKind::Static,
        CString(u"液状化対策工法設計・施工マニュアル(案)\n土木研究所共同研究報告書186号 平成11年3月 ") + CString(pages),
        0, x + 24, y, cx - 24, 18);
}

void SetMarkupLabels(CDialog& dialog, std::initializer_list<CExpStatic*> labels)
{
    for (CExpStatic* label : labels) {
        label->SetFontFrom(&dialog);
        label->SetMarkup(1);
    }
}

void RefResizeControls(CWnd& dialog, CResizeManage& resize)
{
    if (resize.GetCount() == 0)
        return;
    CRect window;
    dialog.GetWindowRect(&window);
    resize.Resize(window);
}

void RefTrackSizes(const CResizeManage& resize, MINMAXINFO* info)
{
    if (resize.GetCount() == 0)
        return;
    info->ptMinTrackSize = resize.GetMinTrackSize();
    info->ptMaxTrackSize = resize.GetMaxTrackSize();
}
