/*
 * Edits the case's distributed loads in a grid and applies them to the section's terrain at once,
 * so the main view follows the input. A change runs from the grid through GridToRows into
 * m_prmLoad and then through ApplyLoads, which recalculates and redraws; the two are called in
 * that order throughout. OnInitDialog keeps copies of the rows and of the terrain. Both ways of
 * closing go back to the copied terrain and build the loads on it again, OnOK from the edited rows
 * and OnCancel from the copied ones.
 */
#include "dialogs/section/CmdLoadDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefPicture.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr UINT kLoadRedraw = 0x800E;
constexpr COLORREF kLoadSelBack = 0xFFFFDB;
constexpr COLORREF kLoadLockedBack = 0xCFCFCF;
constexpr short kLoadDeleteKey = 46;
// The grid has as many rows as the case has load entries; grid row n, counted from 1, is rows[n -
// 1].
constexpr long kLoadRows = CPrmLoad::kRows;

} // namespace

CCmdLoadDlg::CCmdLoadDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG, 1, 0)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_MOUSE_INPUT,
        [this] { SystemEditConfig::SetMouseInput(IsDlgButtonChecked(IDC_MOUSE_INPUT) == BST_CHECKED ? 1 : 0); });
}

CCmdLoadDlg::~CCmdLoadDlg() = default;

void CCmdLoadDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pTerrain = m_pCase ? &m_pCase->m_prmSection.danmenTikei : nullptr;
}

void CCmdLoadDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"分布荷重"));
    t.SetSize(226, 266);
    // Converts the picture's pixels to dialog units, 4 to the base width and 8 to the base height.
    // With base units of 8 by 16, a picture of 300 by 128 pixels takes 150 by 64 units.
    const CSize picture = RefPictureSize(IDB_LOAD);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, picture.cx * 4 / t.BaseUnits().cx,
        picture.cy * 8 / t.BaseUnits().cy);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 78, 212, 150);
    t.Add(IDC_MOUSE_INPUT, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP, 7, 232, 150, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 113, 246, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 169, 246, 50, 14);
}

void CCmdLoadDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

void CCmdLoadDlg::SetupGrid()
{
    m_grid.SetMaxCols(4);
    m_grid.SetMaxRows(kLoadRows);
    m_grid.SetColHeaderRows(2);
    m_grid.SetColWidth(SS_HEADER, 3);
    m_grid.SetColWidth(1, 4);
    for (long col = 2; col <= 4; ++col)
        m_grid.SetColWidth(col, 12);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"使用"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"X座標 (m)"));
    SprSetText(&m_grid, 2, SS_HEADER2, CString(u"始点"));
    SprSetText(&m_grid, 3, SS_HEADER2, CString(u"終点"));
    SprSetText(&m_grid, 4, SS_HEADER, CString(u"荷重強度\nq (kN/m2)"));
    // Use and intensity span both header rows, while the X title spans two columns, with start and
    // end beneath it.
    m_grid.AddCellSpan(1, SS_HEADER, 1, 2);
    m_grid.AddCellSpan(2, SS_HEADER, 2, 1);
    m_grid.AddCellSpan(4, SS_HEADER, 1, 2);
    m_grid.SetRowHeight(SS_HEADER2, 24);
    for (long row = 1; row <= kLoadRows; ++row) {
        m_grid.SetCol(1);
        m_grid.SetRow(row);
        m_grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        // The X coordinates may be negative, but the intensity starts at 0.
        for (long col = 2; col <= 4; ++col)
            SprSetCellFloat(&m_grid, col, row, 3, col == 4 ? 0.0 : -99999.999, 99999.999);
    }
    m_grid.SetSelBackColor(kLoadSelBack);
    m_grid.SetLockBackColor(kLoadLockedBack);

    m_grid.OnChange = [this](long, long row) {
        if (row < 1)
            return;
        GridToRows();
        ApplyLoads();
    };
    m_grid.OnButtonClicked = [this](long col, long row, short state) {
        // Filling the check boxes at opening must not count as clicks, or the rows would be read
        // back from a grid that is not yet complete.
        if (m_bInitialising || col != 1 || row < 1)
            return;
        LockRow(row, state != 0);
        GridToRows();
        ApplyLoads();
    };
    m_grid.OnKeyDown = [this](short& key, short) {
        if (key == kLoadDeleteKey && !m_grid.GetEditMode()) {
            OnDeleteKey();
            key = 0;
        }
    };
}

void CCmdLoadDlg::LockRow(long row, bool use)
{
    // The values stay in an unused row; they only cannot be edited.
    SprSetBlockLock(&m_grid, 2, row, 4, row, !use);
    SprSetBlockBackColor(&m_grid, 2, row, 4, row, use ? 0xFFFFFF : kLoadLockedBack);
}

void CCmdLoadDlg::FillGrid()
{
    // Events stay off while the cells are written. Otherwise a change event after the first row
    // could make GridToRows overwrite the later rows with cells not filled yet.
    CGridEventsOff quiet(m_grid);
    for (long row = 1; row <= kLoadRows; ++row) {
        const tagPRMLOAD& r = m_pCase->m_prmLoad.rows[row - 1];
        SprSetCheck(&m_grid, 1, row, r.bUse ? 1 : 0);
        LockRow(row, r.bUse != 0);
        SprSetDouble(&m_grid, 2, row, r.dXFrom, 3, CString());
        SprSetDouble(&m_grid, 3, row, r.dXTo, 3, CString());
        SprSetDouble(&m_grid, 4, row, r.dQ, 3, CString());
    }
}

BOOL CCmdLoadDlg::OnInitDialog()
{
    m_bInitialising = true;
    CCommandDlg::OnInitDialog();
    ShowRefPicture(this, IDC_PICTURE, IDB_LOAD);
    SetupGrid();
    if (m_pCase) {
        // Both copies are taken before any edit can reach ApplyLoads, so they hold the state that
        // OnCancel has to bring back.
        m_rowsCopy.Copy(&m_pCase->m_prmLoad);
        m_pTerrainCopy = std::make_unique<CDanmenTikei>(m_pTerrain);
        FillGrid();
    }
    // Starts at the first row's start X, the cell that the first click on the section fills.
    m_grid.SetActiveCell(2, 1);
    CheckDlgButton(IDC_MOUSE_INPUT, BST_CHECKED);
    // Mouse input is a setting outside the dialog, so OnOK and OnCancel both switch it off again.
    SystemEditConfig::SetMouseInput(1);
    m_bInitialising = false;
    SendToMainWindow(kLoadRedraw);
    return TRUE;
}

// Stores unused rows as well, so their values survive with bUse at 0. Ends typed in reverse are
// swapped in the rows but not in the grid: 12 and 5 are stored as 5 to 12.
void CCmdLoadDlg::GridToRows()
{
    if (!m_pCase)
        return;
    for (long row = 1; row <= kLoadRows; ++row) {
        tagPRMLOAD& r = m_pCase->m_prmLoad.rows[row - 1];
        r.bUse = SprGetInt(&m_grid, 1, row) != 0 ? 1 : 0;
        const double a = SprGetDouble(&m_grid, 2, row);
        const double b = SprGetDouble(&m_grid, 3, row);
        // A blank end stays where it was typed.
        const bool ordered = a == BLANK_DOUBLE || b == BLANK_DOUBLE || a <= b;
        r.dXFrom = ordered ? a : b;
        r.dXTo = ordered ? b : a;
        r.dQ = SprGetDouble(&m_grid, 4, row);
    }
}

void CCmdLoadDlg::ApplyLoads()
{
    if (m_pCase)
        m_pCase->RecalcParameters(WM_APPLY_LOADS, -1);
    SendToMainWindow(kLoadRedraw);
}

// Turns clicks into pairs of X values. Starting at column 2 of row 1, clicks at 5 and 20 make that
// row 5 to 20 and leave column 2 of row 2 active. The y coordinate serves just to find the nearest
// ground point.
void CCmdLoadDlg::SetCmdPos(double x, double y, int shift)
{
    if (!m_pCase)
        return;
    if (shift) {
        const CDPointM near = m_pTerrain->ground.GetNearPointSimple(CDPointM(x, y));
        // Without a valid ground point the clicked x is kept.
        if (near.IsValid())
            x = near.x;
    }
    const long row = m_grid.GetActiveRow();
    if (row < 1)
        return;
    // Rounded to the three decimals the grid shows: 12.34567 becomes 12.346.
    x = RoundToPitch(x, 0.001);
    // A row that is not in use takes no value from a click, and the active cell stays where it is.
    if (SprGetInt(&m_grid, 1, row) != 0) {
        // Writing the value and moving the cell raise no events here; the rows are read and
        // applied once, at the end.
        CGridEventsOff quiet(m_grid);
        if (m_grid.GetActiveCol() == 3) {
            SprSetDouble(&m_grid, 3, row, x, 3, CString());
            // In the last row the cell goes back to its own start column, so further clicks
            // overwrite that row.
            m_grid.SetActiveCell(2, std::min(row + 1, kLoadRows));
        } else {
            SprSetDouble(&m_grid, 2, row, x, 3, CString());
            m_grid.SetActiveCell(3, row);
        }
    }
    GridToRows();
    ApplyLoads();
}

void CCmdLoadDlg::OnDeleteKey()
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    // The use flags are not cleared.
    c1 = std::max(c1, 2L);
    if (c1 <= c2 && r1 <= r2) {
        CGridEventsOff quiet(m_grid);
        SprClearRangeUnlocked(&m_grid, c1, std::max(r1, 1L), c2, r2);
    }
    GridToRows();
    ApplyLoads();
}

BOOL CCmdLoadDlg::PreTranslateMessage(MSG* msg)
{
    // Escape never cancels; in the grid it gives up the cell's entry.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return m_grid.GetEditMode() ? FALSE : TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

// The terrain has to be copied back before CreateLoad, which then puts the loads of the current
// rows on it. The rows must therefore be final when this is called.
void CCmdLoadDlg::Restore()
{
    if (!m_pCase || !m_pTerrainCopy)
        return;
    m_pTerrain->Copy(m_pTerrainCopy.get());
    m_pCase->m_prmLoad.CreateLoad(m_pTerrain);
}

void CCmdLoadDlg::OnOK()
{
    if (!m_pCase) {
        OnCancel();
        return;
    }
    // Brings the rows up to date before they are compared. If they equal the copy, the dialog ends
    // as a cancel with code 0 and the modified flag is not set.
    GridToRows();
    if (m_pCase->m_prmLoad.IsSame(&m_rowsCopy)) {
        OnCancel();
        return;
    }
    m_pCase->m_prmLoad.SetModify(true);
    Restore();
    SystemEditConfig::SetMouseInput(0);
    EndAndClose(IDOK, 1);
}

void CCmdLoadDlg::OnCancel()
{
    if (m_pCase) {
        // The old rows come first because Restore builds the loads from them; in the other order
        // the terrain would keep the rejected loads.
        m_pCase->m_prmLoad.Copy(&m_rowsCopy);
        Restore();
    }
    // Sent after the restore, so the main window draws the terrain as it was at opening.
    SendToMainWindow(kLoadRedraw);
    SystemEditConfig::SetMouseInput(0);
    EndAndClose(IDCANCEL, 0);
}
