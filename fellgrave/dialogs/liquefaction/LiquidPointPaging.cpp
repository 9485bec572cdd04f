/*
 * Gives the per-point result dialogs their common steps: moving between points, writing an edited
 * copy back to the core, checking inputs, printing and filling judgement tables. The dialogs work
 * on their own copy of the point list, and ApplyShownPoint matches copy and core by the selected
 * index. Selection changes are stored in the core first and then announced to the main window. For
 * a judgement table, MakeJudgeRows builds the rows, ResetJudgeTable empties and sizes the grid,
 * and WriteJudgeRowHead fills the leading cells.
 */
#include "dialogs/liquefaction/LiquidPointPaging.h"

#include "dialogs/countermeasure/PrintAllDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/liquefaction/LiquidResultVariant.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/ManageCore.h"
#include "model/PrmJudge.h"
#include "model/reference/DataRefArch.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr UINT kSelectPoint = 0x8007;
constexpr UINT kWordOut = 0x8023;
constexpr UINT kPrintCommand = 0xE107;
constexpr int kPrevButton = 5033;
constexpr int kNextButton = 5034;
constexpr COLORREF kGreen = 0x008000;

} // namespace

// Sends rather than posts, so the main window has finished handling the message when this returns.
// Without a main window nothing happens.
void SendToMainWindow(UINT message, WPARAM wParam)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, wParam, 0);
}

// With three points, index 0 enables only the next button, 1 enables both and 2 only the previous
// one. A negative selection disables both.
void UpdatePagingButtons(CWnd& dialog, const CPrmAnalyzeArray& points)
{
    const int sel = points.GetSelIndex();
    if (CWnd* prev = dialog.GetDlgItem(kPrevButton))
        prev->EnableWindow(sel > 0);
    if (CWnd* next = dialog.GetDlgItem(kNextButton))
        next->EnableWindow(sel >= 0 && sel < points.GetSize() - 1);
}

// On cancel index keeps its old value, so the caller must look at the result before using it.
bool ChoosePointInCore(CManageCore* core, int& index)
{
    CSetPlaceSelectDlg dlg;
    dlg.SetManageCore(core, -1);
    if (dlg.DoModal() != IDOK)
        return false;
    index = core->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->GetSelIndex();
    return true;
}

void SelectPointInCore(CManageCore* core, int index)
{
    // The selection is stored before the message goes out, because the handler runs at once and
    // may read it.
    core->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->SetSelAnalyze(index);
    SendToMainWindow(kSelectPoint, WPARAM(index));
}

// Position is the only link between the two lists, so the copy must still have the core's order.
// An index missing on either side returns false and writes nothing.
bool ApplyShownPoint(const CPrmAnalyzeArray& copy, CManageCore* core, bool compareInpLiquid)
{
    CPrmAnalyzeArray& points = core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const int sel = copy.GetSelIndex();
    const CPrmAnapack* mine = copy.GetSelAnalyze();
    CPrmAnapack* theirs = sel >= 0 && sel < points.GetSize() ? points.GetAt(sel) : nullptr;
    if (!mine || !theirs)
        return false;
    if (mine->IsSame(*theirs) && (!compareInpLiquid || mine->IsSameInpLiquid(*theirs)))
        return false;
    theirs->Copy(*mine, core->m_Core.GetType());
    // Marked as modified only after a real difference was copied, so paging through unchanged
    // points leaves the mark alone.
    theirs->SetModify();
    return true;
}

// Slots index bQuake directly and must lie in 0 to 3. A chosen slot without a judgement object
// counts as an error, a null point does not, and the first error ends the loop so the message
// appears once.
bool ReportInputError(const CPrmAnapack* point, const int* motionSlots, int count, const int bQuake[4])
{
    for (int k = 0; point && k < count; ++k) {
        const int slot = motionSlots[k];
        const CPrmLiquid* liquid = point->pLiquid(slot);
        if (bQuake[slot] && (!liquid || liquid->IsExistInputError())) {
            AfxMessageBox(InputErrorMessage(), MB_OK);
            return true;
        }
    }
    return false;
}

void PrintAllBorings(CManageCore* core, int list)
{
    CPrintAllDlg dlg;
    dlg.SetManageCore(core, list);
    dlg.DoModal();
}

void RunPrintPreview(CWnd& dialog, CManageCore* core)
{
    CPrintPreviewDlg dlg;
    dlg.SetManageCore(core, 1);
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.IsWordOut())
        SendToMainWindow(kWordOut);
    else
        dialog.PostMessage(WM_COMMAND, kPrintCommand, 0);
}

bool IsCsbUsed(CManageCore* core, CPrmAnapack& point)
{
    auto* arch = core ? dynamic_cast<CDataRefArch*>(core->m_Data.GetDataRef(3)) : nullptr;
    return arch && arch->m_option.m_bCsb != 0 && point.SoilInspect().bUseCsb() != 0;
}

CString RowsErrorMessage(const char16_t* lastLine)
{
    return CString(u"データの入力に誤りがあります。以下の項目を確認して修正してください。")
        + CString(u"\n　・深度が降順になっている。") + CString(u"\n　・空白行がデータ間にある。") + CString(lastLine);
}

// The row count is raised before format runs, since the new rows must exist to be formatted. Going
// from 50 to 60 rows calls format with 51 and 60; shrinking calls nothing.
void ResizeRows(CSpread7* grid, long rows, void (*format)(CSpread7*, long, long))
{
    const long old = grid->GetMaxRows();
    if (rows == old)
        return;
    grid->SetMaxRows(rows);
    if (rows > old)
        format(grid, old + 1, rows);
}

// Keeps the option's earlier value instead of assuming it was on, so a nested guard does not
// switch events back on too early.
CGridEventsOff::CGridEventsOff(CSpread7& grid)
    : m_grid(grid)
    , m_was(grid.GetOption(5))
{
    m_grid.SetOption(5, FALSE);
}

CGridEventsOff::~CGridEventsOff() { m_grid.SetOption(5, m_was); }

void MakeJudgeRows(CPrmAnapack& point, int showSoil, int showN, CPrmJudgeAry& rows)
{
    // The switches must be set before the rows are built and restored afterwards, since the point
    // is shared with the caller.
    point.DispFlagSet(showSoil, showN, 0);
    point.MakeRecordNew(rows);
    point.DispFlagRestore();
}

void ResetJudgeTable(CSpread7* grid, long cols, long rows)
{
    // Clears over the old row count before resizing, so no text stays in the rows that are kept.
    // The lock comes last to cover added rows too.
    SprClearRange(grid, 1, 1, cols, grid->GetMaxRows());
    grid->SetMaxRows(rows);
    SprSetBlockLock(grid, 1, 1, cols, rows, true);
}

void WriteJudgeRowHead(CSpread7* g, long row, const CPrmJudge& j, long lastCol, long depthCol)
{
    SprSetBlockForeColor(g, 1, row, lastCol, row, j.kind == CPrmJudge2::KindBoring ? 0 : kGreen);
    if (j.bSurface)
        SprSetText(g, 1, row, CString(u"地表"));
    else if (j.bWater)
        SprSetText(g, 1, row, CString(u"水位"));
    // Test rows get no depths; their two cells stay as ResetJudgeTable left them.
    if (j.kind != CPrmJudge2::KindTest) {
        SprSetDouble(g, depthCol, row, j.level, 4, CString());
        SprSetDouble(g, depthCol + 1, row, j.depth, 4, CString());
    }
    SprSetDouble(g, depthCol + 2, row, j.interval, 4, CString());
}
