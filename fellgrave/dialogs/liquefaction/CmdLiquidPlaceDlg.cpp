/*
 * Edits the list of analysis points in a grid, on a working copy that reaches the project only
 * through OnOK. Grid rows count from 1 and m_points from 0, so row r stands for index r - 1
 * throughout. SetManageCore fills the copy and must run before the buttons are used; SetRowData
 * then carries a point to the grid and GetRowData carries it back. Handlers that add, remove or
 * move points keep m_points and the grid in step. OnOK and OnCancel read every row back before
 * comparing with the stored list, and leave through CloseWith.
 */
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"

#include "dialogs/liquefaction/LiquidPlaceTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/project/SetLiquidPlaceDepthDlg.h"
#include "dialogs/reference/RefAnalyzeConfirmDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/KeyCodes.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "map/PrmElementArray.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

using namespace placetable;

namespace {

constexpr UINT kViewStage = 0x801C;
constexpr UINT kPrintSelect = 0x8024;
constexpr short kDeleteKey = 0x2E;
// Compared for equality with the shift state, so Ctrl must be held alone: Ctrl+Shift gives 3 and
// is not taken.
constexpr short kCtrl = 2;

// The job site's first integer is the switch of the hazard-map function.
bool HazardFunctionOn(const CManageCore* core)
{
    return core && core->m_Core.m_CoreCommon.m_PrmJobsite.UsesHazardMap();
}

} // namespace

// Each button is bound to a member through a lambda that captures this, so the handlers live no
// longer than the dialog. The two check commands share OnSetCheck, as the context menu does.
CCmdLiquidPlaceDlg::CCmdLiquidPlaceDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_INSERT, [this] { OnInsert(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_UP, [this] { OnMove(-1); });
    SetCommandHandler(IDC_DOWN, [this] { OnMove(1); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouseInput(); });
    SetCommandHandler(IDC_BORING_READ, [this] { OnReadBoring(); });
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_HELP, [] {
        CRefAnalyzeConfirmDlg dlg;
        dlg.DoModal();
    });
    SetCommandHandler(ID_CHECK_ON, [this] { OnSetCheck(1); });
    SetCommandHandler(ID_CHECK_OFF, [this] { OnSetCheck(0); });
}

CCmdLiquidPlaceDlg::~CCmdLiquidPlaceDlg() = default;

// The core must not be null. From here on it holds a pointer to m_points, a member of this dialog,
// so both ways of closing call SetPrmPtrLiquid before the dialog can be deleted.
void CCmdLiquidPlaceDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    CCoreLiquid& liquid = core->m_Core.m_CoreLiquid;
    m_points.Copy(liquid.m_PrmAnalyzeArray, core->m_Core.GetType(), true);
    m_nOldCount = m_points.GetSize();
    // OnOK leaves the stored points numbered 0 to n - 1, so the first free number is n: with five
    // points the next one added gets 5.
    m_nNextID = m_points.GetSize();
    // The plan map and the prints show the list being edited; a print from
    // here is the report of that list.
    liquid.m_pPrmAnalyzeArray = &m_points;
    core->m_Core.m_PrintInfo.bKaiseki = 1;
}

void CCmdLiquidPlaceDlg::LayoutDialog(CDialogTemplate& t)
{
    // The grid and the bottom row are placed from cx and cy. With 480 by 250 the grid spans y 55
    // to 223, the buttons start at 229, and Cancel ends at 473, which keeps the margin of 7 on the
    // right.
    const int cx = 480;
    const int cy = 250;
    t.SetCaption(CString(u"解析地点"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(cx, cy);
    t.Add(0, ControlKind::GroupBox, CString(u"ボーリングデータ"), 0, 7, 4, 72, 30);
    t.Add(IDC_BORING_READ, ControlKind::PushButton, CString(u"読込"), WS_TABSTOP, 13, 15, 46, 14);
    t.Add(0, ControlKind::GroupBox, CString(u"解析データ"), 0, 84, 4, 106, 30);
    t.Add(IDC_LOAD, ControlKind::PushButton, CString(u"読込"), WS_TABSTOP, 90, 15, 46, 14);
    t.Add(IDC_SAVE, ControlKind::PushButton, CString(u"保存"), WS_TABSTOP, 138, 15, 46, 14);
    t.Add(0, ControlKind::GroupBox, CString(u"解析地点"), 0, 195, 4, 154, 30);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 201, 15, 34, 14);
    t.Add(IDC_INSERT, ControlKind::PushButton, CString(u"挿入"), WS_TABSTOP, 237, 15, 34, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"コピー"), WS_TABSTOP, 273, 15, 34, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 309, 15, 34, 14);
    t.Add(0, ControlKind::GroupBox, CString(u"並び替え"), 0, 354, 4, 90, 30);
    t.Add(IDC_UP, ControlKind::PushButton, CString(u"▲上へ"), WS_TABSTOP, 360, 15, 38, 14);
    t.Add(IDC_DOWN, ControlKind::PushButton, CString(u"▼下へ"), WS_TABSTOP, 400, 15, 38, 14);
    t.Add(0, ControlKind::Static, CString(u"解析地点一覧"), 0, 7, 42, 60, 10);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 70, 39, 14, 14);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力"), WS_TABSTOP, 92, 41, 60, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 55, cx - 14, cy - 82);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, cy - 21, 50, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidPlaceDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_HELP, m_help);
}

BOOL CCmdLiquidPlaceDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    InitGrid(&m_grid);
    m_help.SetBitmaps(5073, 5072, false);
    // The rows must exist before one can be made active, hence the row count is set here and again
    // in RefreshGrid. The grid's handlers are attached further down, so restoring the selected
    // point does not run OnLeaveCell.
    const int sel = m_points.GetSelIndex();
    if (sel >= 0 && sel < m_points.GetSize()) {
        m_grid.SetMaxRows(m_points.GetSize());
        m_grid.SetActiveCell(ColConfirm, sel + 1);
    }
    m_bPasting = false;
    m_bSizing = false;
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The limits are 280 by 250 at the smallest and the opening size plus 10000 at the largest.
    // The grid grows both ways, OK and Cancel follow the lower right corner, and the print button
    // follows the bottom edge only.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, 280, 250, window.Width() + 10000,
        window.Height() + 10000);
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, true, true, false, false, false);
    if (CWnd* w = GetDlgItem(IDC_PRINT))
        m_resize.AddCtrl(this, w, false, true, false, false, false);

    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        // A new row of zero or less names no point; going on would select index -1 or lower.
        if (newRow <= 0)
            return;
        UpdateButtons(newRow, newRow);
        m_points.SetSelAnalyze(int(newRow) - 1);
        Redraw();
    };
    m_grid.OnBlockSelected
        = [this](long, long row, long, long row2) { UpdateButtons(std::min(row, row2), std::max(row, row2)); };
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnClick = [this](long col, long row) { OnCellClick(col, row); };
    m_grid.OnKeyDown = [this](short& key, short shift) { OnKeyDown(key, shift); };

    RefreshGrid();
    UpdateButtonsForSelection();
    return TRUE;
}

// ---- rows

void CCmdLiquidPlaceDlg::RefreshGrid()
{
    m_grid.SetMaxRows(m_points.GetSize());
    // Drawing is held back until every row is written, so the grid is painted once and not row by
    // row.
    m_grid.SetReDraw(FALSE);
    for (int i = 0; i < m_points.GetSize(); ++i)
        SetRowData(i + 1);
    m_grid.SetReDraw(TRUE);
    CheckDlgButton(IDC_MOUSE, m_nMouseInput ? BST_CHECKED : BST_UNCHECKED);
}

void CCmdLiquidPlaceDlg::SetRowData(long row)
{
    // Rows outside the list, such as the header row 0, are ignored, so callers may pass a grid
    // event's row unchecked. The namespace must be spelled out because this member's name hides
    // the free function.
    if (row >= 1 && row <= m_points.GetSize())
        placetable::SetRowData(&m_grid, row, *m_points.GetAt(int(row) - 1));
}

void CCmdLiquidPlaceDlg::GetRowData(long row)
{
    if (row >= 1 && row <= m_points.GetSize())
        placetable::GetRowData(&m_grid, row, *m_points.GetAt(int(row) - 1));
}

void CCmdLiquidPlaceDlg::GetRows(long first, long last)
{
    for (long r = first; r <= last; ++r)
        GetRowData(r);
}

void CCmdLiquidPlaceDlg::SelectionRows(long& first, long& last)
{
    // A selection of whole columns counts as every row.
    long c1 = 0, c2 = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    // After clamping, first is at least 1 and last is at most the point count. An empty list
    // therefore gives last 0 below first, which callers test as last < first.
    first = std::max(first, 1L);
    last = std::min(last, long(m_points.GetSize()));
}

void CCmdLiquidPlaceDlg::UpdateButtons(long first, long last)
{
    const PlaceButtons b = ButtonsFor(m_grid.GetMaxRows(), first, last);
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
    };
    enable(IDC_INSERT, b.insert);
    enable(IDC_DELETE, b.remove);
    enable(IDC_COPY, b.copy);
    enable(IDC_UP, b.up);
    enable(IDC_DOWN, b.down);
    // The mouse box depends on the project's hazard-map switch and not on the selected rows;
    // adding is possible even with an empty list.
    enable(IDC_MOUSE, m_pManageCore && HazardFunctionOn(m_pManageCore));
    enable(IDC_ADD, true);
}

void CCmdLiquidPlaceDlg::UpdateButtonsForSelection()
{
    long first = 0, last = 0;
    SelectionRows(first, last);
    UpdateButtons(first, last);
}

void CCmdLiquidPlaceDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

// The index is the place the new point takes, so passing the current count appends it. Only the
// analysis ID is set here; the caller must set ID() itself.
CPrmAnapack* CCmdLiquidPlaceDlg::NewPoint(int index)
{
    CPrmAnapack* p = m_points.InsertAtNew(index, m_pManageCore->m_Core.GetType());
    p->SetAnaID(m_points.CreateAnaID());
    return p;
}

// ---- buttons

void CCmdLiquidPlaceDlg::OnAdd()
{
    CPrmAnapack* p = NewPoint(m_points.GetSize());
    p->ID() = m_nNextID++;
    const long row = m_points.GetSize();
    m_grid.SetMaxRows(row);
    SetRowData(row);
    m_grid.SetFocus();
    m_grid.SetActiveCell(ColConfirm, row);
    UpdateButtons(row, row);
}

void CCmdLiquidPlaceDlg::OnInsert()
{
    long first = 0, last = 0;
    SelectionRows(first, last);
    if (first < 1 || last < first)
        return;
    // One new point is made for each selected row, above the selection. With rows 2 to 4 selected,
    // the points go in at indexes 1, 2 and 3, and the old row 2 becomes row 5.
    for (long r = first; r <= last; ++r)
        NewPoint(int(r) - 1)->ID() = -1;
    // The row count grows before the grid inserts, so the rows pushed down have room at the end.
    m_grid.SetMaxRows(m_points.GetSize());
    m_grid.InsertRows(first, last - first + 1);
    for (long r = first; r <= last; ++r)
        SetRowData(r);
    m_grid.SetFocus();
    UpdateButtons(first, last);
    Redraw();
    m_nNextID = m_points.GetSize();
}

void CCmdLiquidPlaceDlg::OnCopy()
{
    long first = 0, last = 0;
    SelectionRows(first, last);
    // Copying works on exactly one row; a larger selection is left alone without a message.
    if (first < 1 || first != last)
        return;
    const int r = int(first);
    const CPrmAnapack* source = m_points.GetAt(r - 1);
    const CString name = source->Name();
    m_grid.SetMaxRows(m_points.GetSize() + 1);
    m_grid.InsertRows(r, 1);
    // Row r is index r - 1, so inserting at index r puts the copy directly below its source. The
    // copy takes all of the source's data first; its name and analysis ID are set afterwards
    // because Copy could overwrite them.
    CPrmAnapack* copy = m_points.InsertAtNew(r, m_pManageCore->m_Core.GetType());
    copy->Copy(*source, m_pManageCore->m_Core.GetType());
    copy->SetName(name + CString(u"のコピー"));
    copy->SetAnaID(m_points.CreateAnaID());
    RefreshGrid();
    AfxMessageBox(CopyMessage(r, name), MB_OK);
    m_grid.SetFocus();
    m_grid.SetActiveCell(m_grid.GetActiveCol(), r + 1);
    UpdateButtons(r + 1, r + 1);
    Redraw();
    m_nNextID = m_points.GetSize();
}

void CCmdLiquidPlaceDlg::OnDelete()
{
    long first = 0, last = 0;
    SelectionRows(first, last);
    if (first < 1 || last < first)
        return;
    if (AfxMessageBox(CString(u"選択した解析地点を削除しますか？"), MB_OKCANCEL) != IDOK)
        return;
    // Removal runs from the last row up, so the indexes still to be removed do not shift. For rows
    // 2 to 4 it removes indexes 3, 2 and 1.
    for (long r = last; r >= first; --r)
        m_points.RemoveAt(int(r) - 1);
    m_grid.DeleteRows(first, last - first + 1);
    m_grid.SetMaxRows(m_points.GetSize());
    // If the selected index now lies past the end, the last point is selected; an emptied list
    // gives -1, meaning none.
    if (m_points.GetSelIndex() >= m_points.GetSize())
        m_points.SetSelAnalyze(m_points.GetSize() - 1);
    m_grid.SetFocus();
    UpdateButtons(first, last);
    Redraw();
    m_nNextID = m_points.GetSize();
}

void CCmdLiquidPlaceDlg::OnMove(int step)
{
    long c1 = 0, c2 = 0, first = 0, last = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    first = std::max(first, 1L);
    last = std::min(last, long(m_points.GetSize()));
    if (first < 1 || last < first)
        return;
    // A block that already touches the edge it would move towards stays where it is.
    if (step < 0 && first == 1)
        return;
    if (step > 0 && last == m_points.GetSize())
        return;
    // The range covers the block and the one neighbour it changes places with. Moving rows 3 and 4
    // up gives top 2 and bottom 4; moving them down gives 3 and 5.
    const long top = step < 0 ? first - 1 : first;
    const long bottom = step < 0 ? last : last + 1;
    // The rows are read into their points before the points move. Read afterwards, the old cell
    // contents would land in the wrong points.
    GetRows(top, bottom);
    if (step < 0)
        m_points.MovePrev(int(first) - 1, int(last - first + 1));
    else
        m_points.MoveNext(int(first) - 1, int(last - first + 1));
    m_grid.SetReDraw(FALSE);
    for (long r = top; r <= bottom; ++r)
        SetRowData(r);
    m_grid.SetReDraw(TRUE);
    // The selection travels with the block and keeps its columns, so pressing the button again
    // moves the same points one step further.
    m_grid.SetSelection(c1, first + step, c2, last + step);
    m_grid.SetFocus();
    UpdateButtons(first + step, last + step);
    Redraw();
}

void CCmdLiquidPlaceDlg::OnMouseInput()
{
    SendToMainWindow(kViewStage, 3);
    m_nMouseInput = IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0;
}

void CCmdLiquidPlaceDlg::OnReadBoring()
{
    CSetLiquidPlaceDepthDlg depth;
    depth.SetChoices(m_points.XmlDepthN(), m_points.XmlWater());
    if (depth.DoModal() != IDOK)
        return;
    m_points.XmlDepthN() = depth.GetDepthMode();
    m_points.XmlWater() = depth.GetWaterChoice();
    // Everything from this index on is taken as newly read, and only those points get fresh IDs.
    // If the read adds nothing, the loop does not run and the existing points keep theirs.
    const int before = m_points.GetSize();
    m_points.OpenXML(this, m_pManageCore->m_Core.GetType());
    for (int i = before; i < m_points.GetSize(); ++i) {
        m_points.GetAt(i)->ID() = m_nNextID++;
        m_points.GetAt(i)->SetAnaID(m_points.CreateAnaID());
    }
    RefreshGrid();
    Redraw();
}

void CCmdLiquidPlaceDlg::OnLoad()
{
    // As in OnReadBoring, the old count marks where the loaded points begin, so that they are
    // numbered on from m_nNextID.
    const int before = m_points.GetSize();
    CCore& core = m_pManageCore->m_Core;
    m_points.OpenAnalyzeData(this, core.GetType(), &core.m_CoreCommon, &m_pManageCore->m_Data);
    for (int i = before; i < m_points.GetSize(); ++i) {
        m_points.GetAt(i)->ID() = m_nNextID++;
        m_points.GetAt(i)->SetAnaID(m_points.CreateAnaID());
    }
    RefreshGrid();
    Redraw();
}

void CCmdLiquidPlaceDlg::OnSave() { m_points.SaveAnalyzeData(m_pManageCore->m_Core.GetType()); }

void CCmdLiquidPlaceDlg::OnPrint()
{
    CWnd* main = AfxGetMainWnd();
    // The preview opens only if the main window answers the print selection with 1.
    if (!main || main->SendMessage(kPrintSelect, 1, 0) != 1)
        return;
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdLiquidPlaceDlg::OnSetCheck(int value)
{
    long c1 = 0, c2 = 0, first = 0, last = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    // Only a selection inside a single check column is accepted; one spanning both columns changes
    // nothing.
    if (c1 != c2 || (c1 != ColConfirm && c1 != ColInvalid))
        return;
    last = std::min(last, long(m_points.GetSize()));
    for (long r = std::max(first, 1L); r <= last; ++r) {
        CPrmAnapack* p = m_points.GetAt(int(r) - 1);
        SprSetCheck(&m_grid, c1, r, value);
        // The confirm mark also colours its whole row, while the invalid mark changes only its
        // cell. The value goes straight into the point as well, so no row has to be read back.
        if (c1 == ColConfirm) {
            SprSetBlockBackColor(&m_grid, 1, r, ColCount, r, value ? kConfirmBack : kPlainBack);
            p->bConfirm() = value;
        } else {
            p->bInvalid() = value;
        }
    }
    Redraw();
}

bool CCmdLiquidPlaceDlg::ShowCheckMenu(CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return false;
    long c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    if (c1 != c2 || (c1 != ColConfirm && c1 != ColInvalid))
        return false;
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu* popup = menu.AppendPopup(CString(u"チェックマーク"));
    popup->AppendMenu(MF_STRING, ID_CHECK_ON, CString(u"ON"));
    popup->AppendMenu(MF_STRING, ID_CHECK_OFF, CString(u"OFF"));
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it, so OnSetCheck
    // is called here. Dismissing the menu returns 0 and changes nothing, yet the function still
    // reports that a menu was shown.
    const UINT id = popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this);
    if (id == ID_CHECK_ON || id == ID_CHECK_OFF)
        OnSetCheck(id == ID_CHECK_ON ? 1 : 0);
    return true;
}

void CCmdLiquidPlaceDlg::OnContextMenu(CWnd*, CPoint pt) { ShowCheckMenu(pt); }

// ---- grid events

void CCmdLiquidPlaceDlg::OnCellChange(long col, long row)
{
    if (row < 1)
        return;
    // During a paste, dates are still normalized but without a message, since one box per bad cell
    // would interrupt it. OnKeyDown reads the selected rows back once the paste is done.
    if (m_bPasting) {
        if (col == ColStart || col == ColEnd)
            NormalizeDateCell(&m_grid, col, row, nullptr);
        return;
    }
    if (col == ColName) {
        SprSetText(&m_grid, col, row, SprGetTextLimit(&m_grid, col, row, 60));
    } else if (col == ColStart || col == ColEnd) {
        // The cell is normalized before GetRowData below, so the point receives the corrected date
        // and not the raw text.
        CString message;
        NormalizeDateCell(&m_grid, col, row, &message);
        if (!message.IsEmpty())
            AfxMessageBox(message, MB_OK);
    }
    GetRowData(row);
    Redraw();
}

void CCmdLiquidPlaceDlg::OnCellClick(long col, long row)
{
    if (row < 1 || row > m_points.GetSize() || (col != ColConfirm && col != ColInvalid))
        return;
    // A click toggles the mark: 1 becomes 0, and any other cell value becomes 1.
    const int value = SprGetInt(&m_grid, col, row) == 1 ? 0 : 1;
    SprSetCheck(&m_grid, col, row, value);
    if (col == ColConfirm)
        SprSetBlockBackColor(&m_grid, 1, row, ColCount, row, value ? kConfirmBack : kPlainBack);
    GetRowData(row);
    Redraw();
}

void CCmdLiquidPlaceDlg::OnKeyDown(short& key, short shift)
{
    long c1 = 0, c2 = 0, first = 0, last = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    first = std::max(first, 1L);
    last = std::min(last, long(m_points.GetSize()));
    // While a cell is being edited, Delete belongs to its text. Otherwise the unlocked cells of
    // the selection are cleared and the rows read back into their points.
    if (key == kDeleteKey && !m_grid.GetEditMode()) {
        SprClearRangeUnlocked(&m_grid, c1, first, c2, last);
        GetRows(first, last);
        Redraw();
        return;
    }
    if (shift != kCtrl || m_grid.GetEditMode())
        return;
    if (key == 'C') {
        m_grid.ClipboardCopy();
        key = 0;
    } else if (key == 'V') {
        // The flag must surround the paste exactly, because OnCellChange uses it to tell pasted
        // cells from typed ones.
        m_bPasting = true;
        m_grid.ClipboardPaste();
        m_bPasting = false;
        GetRows(first, last);
        Redraw();
        // Clearing the key marks it as handled, so the grid does not act on the same keystroke
        // again.
        key = 0;
    }
}

// ---- closing

void CCmdLiquidPlaceDlg::OnOK()
{
    CCore& core = m_pManageCore->m_Core;
    core.m_PrintInfo.bKaiseki = 0;
    m_nMouseInput = IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0;
    GetRows(1, m_points.GetSize());
    CPrmAnalyzeArray& target = core.m_CoreLiquid.m_PrmAnalyzeArray;
    // With nothing changed, OK takes the cancel path: the project is not marked modified, and
    // OnCancel finds the lists equal, so it does not ask.
    if (m_points.IsSame(target, true)) {
        OnCancel();
        return;
    }
    // The mapping needs the stored list's old size, so it is built before Copy replaces that list.
    const std::vector<int> oldToNew = MakeOldToNew(m_points, target.GetSize());
    target.Copy(m_points, core.GetType(), true);
    target.SetModify();
    // Points are renumbered by place only after the mapping is built: a list whose IDs run 2, 0, 1
    // is stored as 0, 1, 2.
    for (int i = 0; i < target.GetSize(); ++i)
        target.GetAt(i)->ID() = i;
    m_pManageCore->SetPrmPtrLiquid();
    // The hazard elements are optional; when present, their references are carried over with the
    // same mapping.
    if (CPrmElementArray* elements = core.m_CoreHazard.m_pPrmElementArray)
        RemapHazard(*elements, oldToNew);
    const long active = m_grid.GetActiveRow();
    // The active row is clamped into the list and turned into an index: row 7 of 5 points gives 4,
    // row 0 gives 0. The empty list is handled first because std::clamp needs a lower bound not
    // above the upper one.
    target.SetSelAnalyze(target.GetSize() == 0 ? -1 : int(std::clamp(active, 1L, long(target.GetSize()))) - 1);
    CloseWith(1);
}

void CCmdLiquidPlaceDlg::OnCancel()
{
    // Escape on the list closes the dialog as キャンセル: points typed or
    // changed are not given up without a word.
    GetRows(1, m_points.GetSize());
    // The question appears only when the lists differ, and any answer but Yes keeps the dialog
    // open with its working copy untouched.
    if (!m_points.IsSame(m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, true)
        && AfxMessageBox(
               CString(u"入力した解析地点の内容は破棄されます。\nよろしいですか？"), MB_YESNO | MB_ICONQUESTION)
            != IDYES)
        return;
    m_pManageCore->m_Core.m_PrintInfo.bKaiseki = 0;
    m_pManageCore->SetPrmPtrLiquid();
    Redraw();
    CloseWith(2);
}

// The result goes to the owner in the close message, and only 1 counts as OK.
void CCmdLiquidPlaceDlg::CloseWith(WPARAM result)
{
    // The close message may delete this dialog: it is the last step.
    EndAndClose(result == 1 ? IDOK : IDCANCEL, result);
}

// ---- sizing

void CCmdLiquidPlaceDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    if (m_resize.GetCount() == 0)
        return;
    // The first step of a drag stops the grid's drawing; later steps only move the controls.
    // OnCaptureChanged turns it on again, so the flag keeps the two calls paired.
    if (!m_bSizing) {
        m_grid.SetReDraw(FALSE);
        m_bSizing = true;
    }
    m_resize.Resize(*rect);
}

void CCmdLiquidPlaceDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    if (!m_bSizing)
        return;
    m_grid.SetReDraw(TRUE);
    m_grid.Refresh();
    m_bSizing = false;
    m_bResized = true;
}

void CCmdLiquidPlaceDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    // Size messages can arrive before OnInitDialog has registered the controls; there is nothing
    // to arrange then.
    if (m_resize.GetCount() == 0)
        return;
    // A drag may end without a capture change: the grid draws again at the
    // size step that follows its sizing.
    if (m_bSizing)
        OnCaptureChanged(nullptr);
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    // A finished drag gets one full repaint, and the flag is cleared so that later size changes do
    // not repeat it.
    if (m_bResized) {
        UpdateWindow();
        Invalidate(TRUE);
        m_bResized = false;
    }
}

// Hands Windows the size limits that OnInitDialog gave to m_resize.
void CCmdLiquidPlaceDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }
