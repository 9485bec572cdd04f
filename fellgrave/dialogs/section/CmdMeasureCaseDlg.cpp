/*
 * Edits copies of the active case's names, comments and display range, and writes them back
 * together on OK. SetManageCore takes the copies and has to run before the dialog opens, because
 * OnInitDialog fills the grids from them. While the dialog is open the cells hold the current
 * input; ReadRange moves the range into m_grid and WriteRange moves it back out, which is how the
 * grid settings dialog sees and changes it. OnOK checks the range first, then reads the cells, and
 * touches the case only if something differs.
 */
#include "dialogs/section/CmdMeasureCaseDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/CmdGridDlg.h"
#include "dialogs/section/RangeForm.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

#include <cmath>

namespace {

constexpr UINT kCaseRedraw = 0x800E;
constexpr COLORREF kCaseSelBack = 0xFFFFDB;
constexpr COLORREF kCaseLockedBack = 0xCFFFFF;
constexpr COLORREF kCaseReadOnlyBack = 0xB8FFFF;
constexpr short kCaseDeleteKey = 46;

} // namespace

CCmdMeasureCaseDlg::CCmdMeasureCaseDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_GRID_SETTINGS, [this] { OnGridSettings(); });
}

CCmdMeasureCaseDlg::~CCmdMeasureCaseDlg() = default;

void CCmdMeasureCaseDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    // The case's own data stays untouched until OnOK, so cancelling needs no undo. Without a case
    // the members keep their initial values.
    if (m_pCase) {
        m_case.Copy(&m_pCase->m_prmCase);
        m_grid.Copy(&m_pCase->m_prmGrid);
        m_calc.Copy(&m_pCase->m_prmCalc);
    }
}

void CCmdMeasureCaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"現場情報"));
    t.SetSize(300, 298);
    t.Add(-1, ControlKind::GroupBox, CString(u"ケース情報"), 0, 7, 7, 286, 196);
    t.Add(IDC_NAMES, ControlKind::Grid, CString(), WS_TABSTOP, 14, 19, 272, 44);
    t.Add(IDC_COMMENTS, ControlKind::Grid, CString(), WS_TABSTOP, 14, 67, 272, 130);
    t.Add(1272, ControlKind::GroupBox, CString(u"解析断面の表示範囲"), 0, 7, 207, 286, 56);
    t.Add(IDC_RANGE, ControlKind::Grid, CString(), WS_TABSTOP, 14, 219, 206, 38);
    t.Add(IDC_GRID_SETTINGS, ControlKind::PushButton, CString(u"グリッドの設定"), WS_TABSTOP, 224, 231, 62, 14);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※Tarvisco本体で編集してください。"), 0, 7, 270, 170, 8);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 182, 278, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 240, 278, 52, 14);
}

void CCmdMeasureCaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAMES, m_names);
    DDX_Control(dx, IDC_COMMENTS, m_comments);
    DDX_Control(dx, IDC_RANGE, m_range);
    DDX_Control(dx, IDC_NOTE, m_note);
}

void CCmdMeasureCaseDlg::SetupGrids()
{
    m_names.SetMaxCols(1);
    m_names.SetMaxRows(3);
    // The names grid has no column header; its labels stand in the row header instead.
    m_names.SetColHeaderRows(0);
    m_names.SetColWidth(SS_HEADER, 10);
    m_names.SetColWidth(1, 50);
    SprSetText(&m_names, SS_HEADER, 1, CString(u"現場名"));
    SprSetText(&m_names, SS_HEADER, 2, CString(u"測線名"));
    SprSetText(&m_names, SS_HEADER, 3, CString(u"ケース名"));

    m_comments.SetMaxCols(1);
    m_comments.SetMaxRows(CPrmCase::kTexts);
    m_comments.SetColHeaderRows(0);
    m_comments.SetColWidth(SS_HEADER, 10);
    m_comments.SetColWidth(1, 50);
    m_comments.SetRowHeight(1, 24);
    SprSetText(&m_comments, SS_HEADER, 1, CString(u"備\n考"));

    m_range.SetMaxCols(3);
    m_range.SetMaxRows(2);
    m_range.SetColWidth(SS_HEADER, 15);
    for (long col = 1; col <= 3; ++col)
        m_range.SetColWidth(col, 10);
    SprSetText(&m_range, SS_HEADER, 1, CString(u"X座標の範囲(m)"));
    SprSetText(&m_range, SS_HEADER, 2, CString(u"Y座標の範囲(m)"));
    SprSetText(&m_range, 1, SS_HEADER, CString(u"最小"));
    SprSetText(&m_range, 2, SS_HEADER, CString(u"最大"));
    SprSetText(&m_range, 3, SS_HEADER, CString(u"幅"));
    // Between the two SetBlockMode calls the cell settings apply to the whole block of columns 1
    // to 3 and rows 1 to 2. Block mode has to be switched off again, or later settings would hit
    // the block instead of a single cell.
    m_range.SetBlockMode(TRUE);
    m_range.SetCol(1);
    m_range.SetCol2(3);
    m_range.SetRow(1);
    m_range.SetRow2(2);
    m_range.SetCellType(SS_CELL_TYPE_FLOAT);
    m_range.SetTypeFloatDecPlaces(4);
    m_range.SetTypeFloatMin(-9999.9);
    m_range.SetTypeFloatMax(9999.9);
    m_range.SetBlockMode(FALSE);
    // The width is calculated from the two ends, so its column is locked against typing.
    SprSetBlockLock(&m_range, 3, 1, 3, 2, true);
    m_range.SetLockBackColor(kCaseLockedBack);

    for (CSpread7* g : {&m_names, &m_comments, &m_range})
        g->SetSelBackColor(kCaseSelBack);

    // Only the X and Y rows count; a change reported for another row is ignored. The ends are put
    // in order as soon as one is entered, then the width follows.
    m_range.OnChange = [this](long, long row) {
        if (row == 1 || row == 2) {
            OrderRow(row);
            RefreshWidths();
        }
    };
    // During editing the Delete key belongs to the text in the cell, so the selection is cleared
    // only outside edit mode.
    m_range.OnKeyDown = [this](short& key, short) {
        if (key == kCaseDeleteKey && !m_range.GetEditMode()) {
            ClearSelected(m_range);
            RefreshWidths();
        }
    };
    // The grid pointer is captured by value, because the handler runs long after the loop variable
    // is gone.
    for (CSpread7* g : {&m_names, &m_comments})
        g->OnKeyDown = [this, g](short& key, short) {
            if (key == kCaseDeleteKey && !g->GetEditMode())
                ClearSelected(*g);
        };
}

BOOL CCmdMeasureCaseDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    SetupGrids();
    // The texts count from 0 and the grid rows from 1, so texts[0] goes into row 1.
    for (int i = 0; i < CPrmCase::kTexts; ++i)
        SprSetText(&m_comments, 1, i + 1, m_case.texts[i]);
    WriteRange();
    m_note.SetTextColor(0x0000FF);
    m_note.ShowWindow(m_bReadOnly ? SW_SHOW : SW_HIDE);
    // The names are written once: later refreshes keep what was typed.
    SprSetText(&m_names, 1, 1, m_case.text1);
    SprSetText(&m_names, 1, 2, m_case.text2);
    SprSetText(&m_names, 1, 3, m_case.caseName);
    RefreshWidths();
    // Done after all cells are filled. The lock covers every cell of the three grids, and OnOK
    // skips reading the cells in this mode.
    if (m_bReadOnly)
        for (CSpread7* g : {&m_names, &m_comments, &m_range}) {
            g->SetAutoClipboard(FALSE);
            SprSetBlockBackColor(g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), kCaseReadOnlyBack);
            SprSetBlockLock(g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), true);
        }
    return TRUE;
}

// Row 1 is X and row 2 is Y, with the minimum in column 1 and the maximum in column 2. The width
// is not written here, so callers follow up with RefreshWidths.
void CCmdMeasureCaseDlg::WriteRange()
{
    SprSetDouble(&m_range, 1, 1, m_grid.dRangeX1, 4, CString());
    SprSetDouble(&m_range, 2, 1, m_grid.dRangeX2, 4, CString());
    SprSetDouble(&m_range, 1, 2, m_grid.dRangeY1, 4, CString());
    SprSetDouble(&m_range, 2, 2, m_grid.dRangeY2, 4, CString());
}

// Stores each pair in ascending order whatever the cells hold: X typed as 50 and 10 becomes
// dRangeX1 = 10 and dRangeX2 = 50.
void CCmdMeasureCaseDlg::ReadRange()
{
    OrderRange(SprGetDouble(&m_range, 1, 1), SprGetDouble(&m_range, 2, 1), m_grid.dRangeX1, m_grid.dRangeX2);
    OrderRange(SprGetDouble(&m_range, 1, 2), SprGetDouble(&m_range, 2, 2), m_grid.dRangeY1, m_grid.dRangeY2);
}

void CCmdMeasureCaseDlg::OrderRow(long row)
{
    const double a = SprGetDouble(&m_range, 1, row);
    const double b = SprGetDouble(&m_range, 2, row);
    // One end typed while the other is blank stays where it was typed (the
    // blank would count as the smaller end and push it to the other cell,
    // where the next entry overwrites it).
    if (a == BLANK_DOUBLE || b == BLANK_DOUBLE)
        return;
    double lo = 0, hi = 0;
    OrderRange(a, b, lo, hi);
    // Cells already in order are left alone. With 30 and 10, lo is 10 and differs from a, so the
    // row is rewritten as 10 and 30.
    if (a != lo) {
        SprSetDouble(&m_range, 1, row, lo, 4, CString());
        SprSetDouble(&m_range, 2, row, hi, 4, CString());
    }
}

void CCmdMeasureCaseDlg::RefreshWidths()
{
    for (long row = 1; row <= 2; ++row) {
        const double a = SprGetDouble(&m_range, 1, row);
        const double b = SprGetDouble(&m_range, 2, row);
        // BLANK_DOUBLE marks an empty cell and is no coordinate, so a width is calculated only
        // when both ends are given: 10 and 30 give 20.
        if (a != BLANK_DOUBLE && b != BLANK_DOUBLE)
            SprSetDouble(&m_range, 3, row, std::fabs(b - a), 4, CString());
    }
    m_range.Refresh();
}

void CCmdMeasureCaseDlg::ClearSelected(CSpread7& grid)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    // Clears unlocked cells only, so a selection that reaches into the width column leaves it
    // standing, and read-only grids lose nothing.
    SprClearRangeUnlocked(&grid, c1, r1, c2, r2);
}

void CCmdMeasureCaseDlg::OnGridSettings()
{
    // The cells are read first so that the other dialog starts from the range as typed, not as it
    // was at opening.
    ReadRange();
    CCmdGridDlg dlg(this);
    dlg.SetGrid(m_grid);
    dlg.SetReadOnly(m_bReadOnly);
    if (dlg.DoModal() != IDOK)
        return;
    // The result goes into m_grid and the cells only; the case receives it in OnOK. Copy takes an
    // address, hence the named local.
    const CPrmGrid edited = dlg.GetGrid();
    m_grid.Copy(&edited);
    WriteRange();
    RefreshWidths();
    Invalidate(FALSE);
}

void CCmdMeasureCaseDlg::OnOK()
{
    std::vector<CString> messages;
    // Both rows are checked before anything is stored, and their messages are collected into one
    // list. Any message keeps this dialog open with the input intact.
    CheckDisplayRange(SprGetDouble(&m_range, 1, 1), SprGetDouble(&m_range, 2, 1), true, messages);
    CheckDisplayRange(SprGetDouble(&m_range, 1, 2), SprGetDouble(&m_range, 2, 2), false, messages);
    if (!messages.empty()) {
        CErrorListDlg list(this);
        list.m_errors = messages;
        list.DoModal();
        return;
    }
    if (!m_bReadOnly) {
        m_case.text1 = SprGetText(&m_names, 1, 1);
        m_case.text2 = SprGetText(&m_names, 1, 2);
        m_case.caseName = SprGetText(&m_names, 1, 3);
        for (int i = 0; i < CPrmCase::kTexts; ++i) {
            CString line = SprGetText(&m_comments, 1, i + 1);
            // Comment lines lose the blanks at both ends, so a space added after a line does not
            // count as a change. The names above are stored as typed.
            line.Trim();
            m_case.texts[i] = line;
        }
        ReadRange();
    }
    // With no case or no difference the dialog closes as a cancel, which avoids a needless
    // modified mark and redraw.
    if (!m_pCase
        || (m_case.IsSame(&m_pCase->m_prmCase) && m_grid.IsSame(&m_pCase->m_prmGrid)
            && m_calc.IsSame(&m_pCase->m_prmCalc))) {
        OnCancel();
        return;
    }
    m_pCase->m_prmCase.Copy(&m_case);
    m_pCase->m_prmGrid.Copy(&m_grid);
    m_pCase->m_prmCalc.Copy(&m_calc);
    m_pCase->m_prmCase.SetModify(true);
    // Sent after the copies and the mark, so that the main window finds the new values when it
    // handles the message.
    SendToMainWindow(kCaseRedraw);
    CCommandDlg::OnOK();
}
