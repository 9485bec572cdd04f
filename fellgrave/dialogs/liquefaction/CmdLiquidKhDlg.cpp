/*
 * Edits the soil layers of one analysis point in a grid beside a drawn log, in two variants told
 * apart by m_bArch, and also serves as a read-only picker of one layer when m_bPick is set. An
 * edit makes a round trip: ReadPage rebuilds the point's layers from the grid and recalculates
 * them, then FillPage usually writes them back with fresh locks, and the log is redrawn where
 * needed. m_bFilling and CGridEventsOff keep the program's own writes from being taken for edits.
 * SetManageCore must run before the dialog opens, because OnInitDialog already acts on the pick
 * mode.
 */
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"

#include "dialogs/liquefaction/LiquidKhTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/liquefaction/SoilCodeMenu.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefPicture.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>
#include <algorithm>

using namespace khtable;

namespace {

constexpr short kDeleteKey = 0x2E;
constexpr UINT kStrataWritten = 0x800E;

void Help(const char16_t* title, UINT bitmap)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(title));
    dlg.SetBitmap(bitmap, 0);
    dlg.DoModal();
}

} // namespace

CCmdLiquidKhDlg::CCmdLiquidKhDlg(CWnd* parent)
    : CCmdLiquidKhDlg(IDD, false, parent)
{
}

// The variant is fixed at construction because the layout, the grid's columns, the reading and the
// locks all depend on it and have to agree.
CCmdLiquidKhDlg::CCmdLiquidKhDlg(UINT idd, bool arch, CWnd* parent)
    : CCmdLiquidLogDlg(idd, parent)
    , m_bArch(arch)
{
    // The two Csb boxes are laid out only when m_bArch is set; in the other variant their handlers
    // simply have no control to fire them.
    for (int id : {int(IDC_EXAM), int(IDC_USE_CSB), int(IDC_INP_CSB)})
        SetCommandHandler(id, [this] { OnSwitch(); });
    SetCommandHandler(IDC_HELP_EXAM, [] { Help(u"非液状化層について", 5201); });
    SetCommandHandler(IDC_HELP_DILUVIAL, [] { Help(u"洪積土層と粘性土の液状化について", 5211); });
    // The menu commands map to codes 0, 1 and 2; the first argument of SetCode chooses the age
    // column (true) or the soil column (false).
    for (UINT id : {ID_SOIL_AGE_0, ID_SOIL_AGE_1, ID_SOIL_AGE_2})
        SetCommandHandler(int(id), [this, id] {
            SetCode(true, id == ID_SOIL_AGE_0 ? 0 : id == ID_SOIL_AGE_1 ? 1 : 2);
        });
    for (UINT id : {ID_SOIL_TYPE_0, ID_SOIL_TYPE_1, ID_SOIL_TYPE_2})
        SetCommandHandler(int(id), [this, id] {
            SetCode(false, id == ID_SOIL_TYPE_0 ? 0 : id == ID_SOIL_TYPE_1 ? 1 : 2);
        });
}

CCmdLiquidKhDlg::~CCmdLiquidKhDlg() = default;

void CCmdLiquidKhDlg::SetManageCore(CManageCore* core, bool pick)
{
    CCmdLiquidLogDlg::SetManageCore(core);
    // Picking exists only in the variant without m_bArch; elsewhere the request is ignored. A
    // picker opened again on the same object starts at the point of the last pick, which OnOK
    // stored.
    m_bPick = pick && !m_bArch;
    if (m_bPick)
        m_points.SetSelAnalyze(m_nPickedPoint);
}

void CCmdLiquidKhDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = m_bArch ? 520 : 480;
    const int cy = 300;
    const int gridWidth = m_bArch ? 340 : 300;
    t.SetCaption(CString(u"地層データ"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 64, 9, 28, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 94, 7, 150, 14);
    t.Add(IDC_EXAM, ControlKind::CheckBox, CString(m_bArch ? u"非液状化層を指定" : u"非液状化層を指定する"), WS_TABSTOP,
        7, 27, 104, 10);
    t.Add(IDC_HELP_EXAM, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 112, 25, 14, 14);
    // x is the running left edge of the row: the second help button stands at 134, or at 134 + 226
    // = 360 after the two Csb boxes.
    int x = 134;
    if (m_bArch) {
        t.Add(IDC_USE_CSB, ControlKind::CheckBox, CString(u"砂礫地盤のN値補正(Csb)をする"), WS_TABSTOP, x, 27, 140, 10);
        t.Add(IDC_INP_CSB, ControlKind::CheckBox, CString(u"補正地盤を指定"), WS_TABSTOP, x + 144, 27, 78, 10);
        x += 226;
    }
    t.Add(IDC_HELP_DILUVIAL, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, x, 25, 14, 14);
    t.Add(0, ControlKind::Static, CString(u"洪積土層と粘性土について"), 0, x + 16, 27, 100, 10);
    // The age and soil columns have a right-click menu.
    t.Add(IDC_AGE_MARK, ControlKind::Picture, CString(), 0, 7 + 50, 44, 10, 9);
    t.Add(IDC_SOIL_MARK, ControlKind::Picture, CString(), 0, 7 + 78, 44, 10, 9);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 54, gridWidth, cy - 82);
    // This hidden control only reserves the area that m_log is attached to. Both variants leave it
    // 140 wide: 480 - 300 - 40 and 520 - 340 - 40. It ends 2 units short of the scroll bar, for
    // example at 454 against 456.
    t.Add(IDC_DRAW, ControlKind::Static, CString(), 0, gridWidth + 14, 54, cx - gridWidth - 40, cy - 82)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 24, 54, 10, cy - 82);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidKhDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_HELP_EXAM, m_helpExam);
    DDX_Control(dx, IDC_HELP_DILUVIAL, m_helpDiluvial);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidKhDlg::OnInitDialog()
{
    CCmdLiquidLogDlg::OnInitDialog();
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    InitGrid(&m_grid, m_bArch);
    m_helpExam.SetBitmaps(5073, 5072, false);
    m_helpDiluvial.SetBitmaps(5073, 5072, false);
    m_log.Attach(this, IDC_DRAW, &m_scroll);
    for (int id : {int(IDC_AGE_MARK), int(IDC_SOIL_MARK)})
        ShowRefPicture(this, id, kPictureRightClick);
    PlaceSoilCodeMarker(this, IDC_AGE_MARK, &m_grid, ColAge);
    PlaceSoilCodeMarker(this, IDC_SOIL_MARK, &m_grid, ColSoil);
    // A picker changes nothing, so the code marks and the switch for layers to exclude, with its
    // help, are hidden.
    if (m_bPick) {
        for (int id : {int(IDC_AGE_MARK), int(IDC_SOIL_MARK), int(IDC_HELP_EXAM), int(IDC_EXAM)})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
    }

    // The handlers are connected before the first FillPage, which therefore has to silence the
    // grid itself.
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnButtonClicked = [this](long col, long row, short state) { OnButton(col, row, state); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    m_grid.OnLeaveCell = [this](long, long row, long, long newRow, BOOL& cancel) {
        CPrmAnapack* p = Shown();
        // The cursor may go one row past the last layer, to add one, but no further, so layers
        // stay without gaps: with 3 layers row 4 can be entered and row 5 is refused. A refused
        // move does not count as choosing a row.
        if (p && newRow > p->SoilInspect().GetSize() + 1) {
            cancel = TRUE;
            return;
        }
        m_bRowChosen = true;
        if (newRow != row)
            Invalidate();
    };
    // A click on the header, row 0, does not count as choosing a row, but it does not undo an
    // earlier choice either.
    m_grid.OnClick = [this](long, long row) { m_bRowChosen = m_bRowChosen || row >= 1; };
    m_grid.OnBlockSelected = [this](long, long, long, long) { m_log.Redraw(); };

    FillPage();
    UpdatePaging();
    // The layer table is wider than its window: a wider dialog shows more
    // of its columns.
    FollowBottomEdge(m_grid, true);
    Invalidate();
    return TRUE;
}

// ---- the page

void CCmdLiquidKhDlg::FillPage()
{
    // With no point shown the controls keep what they have.
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // Covers the whole fill, so OnCellChange, OnButton and OnSwitch return at once instead of
    // reading a half-filled page back into the point.
    m_bFilling = true;
    m_name.SetText(p->Name());
    {
        CGridEventsOff quiet(m_grid);
        m_grid.SetReDraw(FALSE);
        Fill(&m_grid, p->SoilInspect(), p->BaseIDInspect(), m_bArch);
        m_grid.SetReDraw(TRUE);
    }
    const CPrmSoil& soil = p->SoilInspect();
    CheckDlgButton(IDC_EXAM, soil.bInpExam() ? BST_CHECKED : BST_UNCHECKED);
    if (m_bArch) {
        CheckDlgButton(IDC_USE_CSB, soil.bUseCsb() ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_INP_CSB, soil.bInpCsb() ? BST_CHECKED : BST_UNCHECKED);
    }
    m_bFilling = false;
    // Comes last because the locks are worked out from the check boxes set above.
    ApplyLocks();
}

void CCmdLiquidKhDlg::ApplyLocks()
{
    // The boxes are read rather than the point, so they must be up to date. The Csb boxes are
    // missing without m_bArch and then read as unchecked.
    const bool exam = IsDlgButtonChecked(IDC_EXAM) == BST_CHECKED;
    const bool useCsb = IsDlgButtonChecked(IDC_USE_CSB) == BST_CHECKED;
    const bool inpCsb = IsDlgButtonChecked(IDC_INP_CSB) == BST_CHECKED;
    CGridEventsOff quiet(m_grid);
    khtable::ApplyLocks(&m_grid, exam, m_bArch, useCsb, inpCsb);
    // Naming the corrected layers makes sense only while the correction is on, so the second box
    // follows the first.
    if (m_bArch)
        if (CWnd* w = GetDlgItem(IDC_INP_CSB))
            w->EnableWindow(useCsb);
    // Done after the variant's own locks, so that no cell they left open can be edited in a
    // picker.
    if (m_bPick)
        SprSetBlockLock(&m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), true);
}

void CCmdLiquidKhDlg::ReadPage(bool forOk)
{
    CPrmAnapack* p = Shown();
    // A picker never writes to the point; its grid is only a view.
    if (!p || m_bPick)
        return;
    // The old layers are cleared first and rebuilt from the grid, so a row the user emptied does
    // not live on in the point.
    p->ClearSoil(0);
    CPrmSoil& soil = p->SoilInspect();
    Read(&m_grid, soil, p->BaseIDInspect(), forOk, m_bArch);
    soil.bInpExam() = IsDlgButtonChecked(IDC_EXAM) == BST_CHECKED ? 1 : 0;
    if (m_bArch) {
        soil.bUseCsb() = IsDlgButtonChecked(IDC_USE_CSB) == BST_CHECKED ? 1 : 0;
        soil.bInpCsb() = IsDlgButtonChecked(IDC_INP_CSB) == BST_CHECKED ? 1 : 0;
    }
    // Recalculated after layers and switches are all stored, so a following FillPage shows values
    // that match the input.
    p->CalcSoil(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

bool CCmdLiquidKhDlg::CheckPage()
{
    CPrmAnapack* p = Shown();
    if (!p || m_bPick)
        return true;
    // Leaving the point writes it: the strict reading, then the depths.
    ReadPage(true);
    const CString message = CheckDepthOrder(p->SoilInspect());
    // An empty message means the depths are in order. Otherwise the user is told and the page is
    // refused, though the point already holds the strict reading.
    if (message.IsEmpty())
        return true;
    AfxMessageBox(message, MB_OK);
    return false;
}

bool CCmdLiquidKhDlg::IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const
{
    return shown.IsSameEditSoil(core);
}

void CCmdLiquidKhDlg::OnListWritten(CPrmAnalyzeArray&) { SendToMainWindow(kStrataWritten); }

// ---- events

void CCmdLiquidKhDlg::OnCellChange(long col, long row)
{
    // Skips changes made by FillPage and those in the header, which belong to no layer.
    if (m_bFilling || row < 1)
        return;
    // Only these columns lead to a new reading. ColExam counts here without m_bArch; with it, that
    // column is handled by OnButton, as a button cell.
    const bool reads = col == ColDepth || col == ColAge || col == ColSoil || col == ColGmt || col == ColGmsat
        || (!m_bArch && col == ColExam) || (m_bArch && col == ColAveN);
    if (!reads)
        return;
    ReadPage(false);
    // Only depth and soil changes redraw the log, after ReadPage has stored them.
    if (col == ColDepth || col == ColSoil)
        m_log.Redraw();
    FillPage();
}

void CCmdLiquidKhDlg::OnButton(long col, long row, short state)
{
    if (m_bFilling || row < 1 || m_bPick)
        return;
    if (col == ColBase) {
        {
            // One base layer at most: the click's state alone stays.
            CGridEventsOff quiet(m_grid);
            // Ticking row 4 while row 2 is the base clears row 2 and sets row 4; unticking row 4
            // leaves no base layer. Events are off, so these writes do not call the handlers again
            // for each row.
            for (long r = 1; r <= m_grid.GetMaxRows(); ++r)
                if (r != row)
                    SprClearCell(&m_grid, ColBase, r);
            SprSetCheck(&m_grid, ColBase, row, state ? 1 : 0);
        }
        ReadPage(false);
        // With m_bArch the grid is not filled again after a change of base; the reading and the
        // redraw are enough there.
        if (!m_bArch)
            FillPage();
        m_log.Redraw();
    } else if (m_bArch && (col == ColExam || col == ColCsb)) {
        ReadPage(false);
        FillPage();
    }
}

void CCmdLiquidKhDlg::OnKeyDown(short& key)
{
    // While a cell is being edited the key belongs to its text, so it is left to the grid.
    if (key != kDeleteKey || m_grid.GetEditMode() || m_bPick)
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    {
        CGridEventsOff quiet(m_grid);
        m_grid.SetReDraw(FALSE);
        // Only unlocked cells are emptied, so the values guarded by ApplyLocks survive a selection
        // that spans them.
        SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
        m_grid.SetReDraw(TRUE);
    }
    ReadPage(false);
    FillPage();
    m_log.Redraw();
    // A zero key tells the grid that the key has been dealt with, so it does not act on it as
    // well.
    key = 0;
}

void CCmdLiquidKhDlg::OnSwitch()
{
    if (m_bFilling)
        return;
    // Reading first keeps the grid's input; filling again then applies the locks of the new switch
    // state.
    ReadPage(false);
    FillPage();
}

void CCmdLiquidKhDlg::SetCode(bool age, int code)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    {
        CGridEventsOff quiet(m_grid);
        // The range is cut to real rows: a selection from 0 to 3 writes rows 1 to 3, and one past
        // the end stops at the last row. With events off, the page is read once afterwards and not
        // once per cell.
        for (long r = std::max(r1, 1L); r <= std::min(r2, m_grid.GetMaxRows()); ++r)
            SprSetInt(&m_grid, age ? ColAge : ColSoil, r, code, CString());
    }
    ReadPage(false);
    if (!age)
        m_log.Redraw();
    FillPage();
}

// Returns true once the menu has been offered, even if nothing was chosen. It returns false in a
// picker, outside the grid, or when the selected columns do not suit the menu.
bool CCmdLiquidKhDlg::ShowCodeMenu(CPoint screen)
{
    if (m_bPick)
        return false;
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return false;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    bool age = false;
    if (!SoilCodeMenuFits(c1, c2, ColAge, ColSoil, age))
        return false;
    // Closing the menu without a choice leaves the layers untouched.
    if (const auto choice = ChooseSoilCode(this, screen.x, screen.y, c1, c2, ColAge, ColSoil))
        SetCode(choice->age, choice->code);
    return true;
}

void CCmdLiquidKhDlg::OnContextMenu(CWnd*, CPoint pt) { ShowCodeMenu(pt); }

BOOL CCmdLiquidKhDlg::PreTranslateMessage(MSG* msg)
{
    // Tried before the base class, so an Enter that moves the focus does not reach the dialog's
    // usual key handling.
    if (m_bArch && EnterMovesFocus(msg, m_grid))
        return TRUE;
    return CCmdLiquidLogDlg::PreTranslateMessage(msg);
}

// ---- OK and Cancel

void CCmdLiquidKhDlg::OnOK()
{
    if (!m_bPick) {
        CCmdLiquidLogDlg::OnOK();
        return;
    }
    // A layer is picked only from a row the user went to.
    const long row = m_grid.GetActiveRow();
    CPrmAnapack* p = Shown();
    // The empty row after the last layer can be active but holds nothing to pick: with 3 layers,
    // OK on row 4 ends like Cancel. The same goes for a picker in which no row was ever visited.
    if (!p || !m_bRowChosen || row < 1 || row > p->SoilInspect().GetSize()) {
        EndDialog(IDCANCEL);
        return;
    }
    m_pickedSoil = ReadRow(&m_grid, row, false);
    // Kept together with the layer, because the user may have paged to another point before
    // picking.
    m_nPickedPoint = m_points.GetSelIndex();
    EndDialog(IDOK);
}

void CCmdLiquidKhDlg::OnCancel()
{
    // A picker has no edits to lose, so it closes without asking; otherwise a refusal in
    // MayDiscardShownEdits keeps the dialog open.
    if (m_bPick) {
        EndDialog(IDCANCEL);
        return;
    }
    if (MayDiscardShownEdits())
        CCmdLiquidLogDlg::OnCancel();
}

// ---- the drawing

void CCmdLiquidKhDlg::DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point)
{
    // The selected rows are marked in the log only while the grid has the focus. markMode is set
    // after MarkSelectedRows, so its value holds whatever that call left there.
    if (GetFocus() == &m_grid) {
        MarkSelectedRows(info, m_grid);
        info.markMode = 0;
    }
    point.DrawBoring(dc, area, info, 0, 0, 1);
}
