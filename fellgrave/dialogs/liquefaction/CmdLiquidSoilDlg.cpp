/*
 * Edits the soil test rows of one point beside a drawing of its boring log. Most edits make a
 * round trip: ReadPage takes the table into the working point and recalculates its soil, then
 * FillPage shows the point again, so the table displays what the point really holds. Code that
 * writes many cells switches the grid events off first and does this round trip once at the end.
 * Paging, committing and closing come from the shared point dialog, which calls the page hooks
 * defined here.
 */
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/liquefaction/LiquidTestTable.h"
#include "dialogs/reference/RefPicture.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

using namespace testtable;

namespace {

constexpr short kDeleteKey = 0x2E;

} // namespace

CCmdLiquidSoilDlg::CCmdLiquidSoilDlg(CWnd* parent)
    : CCmdLiquidLogDlg(IDD, parent)
{
    SetCommandHandler(IDC_LAYER_DEPTHS, [this] { OnAssignDepths(false); });
    SetCommandHandler(IDC_N_DEPTHS, [this] { OnAssignDepths(true); });
    SetCommandHandler(ID_RL_CALC, [this] { OnSetByHand(0); });
    SetCommandHandler(ID_RL_HAND, [this] { OnSetByHand(1); });
}

CCmdLiquidSoilDlg::~CCmdLiquidSoilDlg() = default;

void CCmdLiquidSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 480;
    const int cy = 330;
    t.SetCaption(CString(u"試験データ"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 64, 9, 28, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 94, 7, 150, 14);
    t.Add(IDC_LAYER_DEPTHS, ControlKind::PushButton, CString(u"地層深度を代入"), WS_TABSTOP, 7, 27, 64, 14);
    t.Add(IDC_N_DEPTHS, ControlKind::PushButton, CString(u"N値深度を代入"), WS_TABSTOP, 74, 27, 64, 14);
    t.Add(IDC_MOUSE_PICTURE, ControlKind::Picture, CString(), 0, 214, 31, 10, 9);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 45, 254, cy - 88);
    t.Add(IDC_LEGEND, ControlKind::Static, CString(u"      "), 0, 7, cy - 38, 24, 10);
    t.Add(0, ControlKind::Static, CString(u"・・・ 選択した基準では使用しない項目"), 0, 33, cy - 38, 150, 10);
    // Hidden because it only marks the place and size of the drawing; OnInitDialog hands its ID to
    // m_log together with the scroll bar.
    t.Add(IDC_DRAW, ControlKind::Static, CString(), 0, 268, 7, cx - 292, cy - 35)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 21, 7, 10, cy - 35);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidSoilDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_LEGEND, m_legend);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidSoilDlg::OnInitDialog()
{
    CCmdLiquidLogDlg::OnInitDialog();
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    InitGrid(&m_grid, Type());
    m_legend.SetBackColor(kUnused);
    m_log.Attach(this, IDC_DRAW, &m_scroll);
    ShowRefPicture(this, IDC_MOUSE_PICTURE, kPictureRightClick);

    // The handlers are attached after InitGrid, so building the table cannot reach them.
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    m_grid.OnLeaveCell = [this](long, long row, long, long newRow, BOOL& cancel) {
        CPrmAnapack* p = Shown();
        // Refuses a move to a row that CanMoveTo does not allow for the current number of tests.
        // Rows of 0 or less are not tests and pass unchecked.
        if (newRow > 0 && p && !CanMoveTo(newRow, p->test().GetSize())) {
            cancel = TRUE;
            return;
        }
        // The drawing marks whole rows, so a move within the same row needs no redraw.
        if (newRow != row)
            m_log.Redraw();
    };
    m_grid.OnBlockSelected = [this](long, long, long, long) { m_log.Redraw(); };

    FillPage();
    UpdatePaging();
    Invalidate();
    return TRUE;
}

// ---- the page

void CCmdLiquidSoilDlg::FillPage()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_name.SetText(p->Name());
    // Painting is held back until both the values and the shading are in place. SetReDraw(TRUE)
    // must follow, or the grid would stay frozen.
    m_grid.SetReDraw(FALSE);
    Fill(&m_grid, p->test());
    // The shading follows the point shown: its Csb switch may differ.
    ShadeColumns(&m_grid, Type(), IsCsbUsed(m_pManageCore, *p));
    m_grid.SetReDraw(TRUE);
}

void CCmdLiquidSoilDlg::ReadPage(bool forOk)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // Replaces a missing judgement depth by the standard's default. Clearing bInpDepth means the
    // message does not come back on the next read, although ReadPage runs after almost every edit.
    if (!IsValidValue(p->DepthCalc()) && p->bInpDepth() == 1) {
        p->bInpDepth() = 0;
        if (const CDataRef* ref = m_pManageCore->GetDataRef())
            p->SetDepthCalc(ref->GetDepthLiquid());
        AfxMessageBox(CString(u"判定深度が未入力のため\n初期値に設定します。"), MB_OK | MB_ICONINFORMATION);
    }
    Read(&m_grid, p->test(), forOk);
    // Old soil results are cleared and rebuilt only after the table has been read, so they match
    // the new rows. The depth is settled earlier, before this calculation runs.
    p->ClearSoil(0);
    p->CalcSoil(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

bool CCmdLiquidSoilDlg::CheckPage()
{
    CPrmAnapack* p = Shown();
    // Without a shown point the message stays empty and the page may be left.
    const CString message = p ? CheckTests(p->test()) : CString();
    if (message.IsEmpty())
        return true;
    AfxMessageBox(message, MB_OK);
    return false;
}

void CCmdLiquidSoilDlg::PrepareCommit(CPrmAnapack& shown)
{
    // ReadPage recalculates just the soil part. CommitPoint copies the point right after this
    // hook, so the full calculation has to be done here for the core to receive current results.
    shown.CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

// OnOK calls this after copying the working list over the core's; an earlier reset would be
// overwritten by that copy.
void CCmdLiquidSoilDlg::OnListWritten(CPrmAnalyzeArray& points) { points.ResetDefaultExam(); }

// ---- events

void CCmdLiquidSoilDlg::OnCellChange(long col, long row)
{
    if (row < 1)
        return;
    // These two columns affect more than their own cell, so the whole page is read and filled
    // again. The drawing is redrawn only for a new depth.
    if (col == ColDepth || col == ColByHand) {
        ReadPage(false);
        if (col == ColDepth)
            m_log.Redraw();
        FillPage();
    } else if (col == ColRL) {
        // The RL cell gets the value as text with three decimals, and ColRLStored receives the
        // number alongside it. The two columns must change together. The point itself takes the
        // value at the next ReadPage.
        const double rl = SprGetDouble(&m_grid, ColRL, row);
        SprSetText(&m_grid, ColRL, row, FormatDouble(rl, 3));
        SprSetDouble(&m_grid, ColRLStored, row, rl, 3, CString());
    }
}

void CCmdLiquidSoilDlg::OnKeyDown(short& key)
{
    // With a cell editor open, Delete belongs to the text being edited and is passed on unchanged.
    if (key != kDeleteKey || m_grid.GetEditMode())
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    {
        // Quiet while the block is emptied: one read afterwards.
        CGridEventsOff quiet(m_grid);
        SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
        // A block that spans the RL column must empty the stored value too, or the old number
        // would survive in a row whose RL looks blank.
        if (c1 <= ColRL && c2 >= ColRL)
            SprClearRangeUnlocked(&m_grid, ColRLStored, r1, ColRLStored, r2);
    }
    ReadPage(false);
    if (c1 == ColDepth || c2 == ColDepth)
        m_log.Redraw();
    FillPage();
    key = 0;
}

bool CCmdLiquidSoilDlg::ShowRLMenu(CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return false;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    // The whole selection must lie between ColByHand and ColRL. False means that no menu was
    // shown; true is returned even when the user dismisses it.
    if (c1 < ColByHand || c2 > ColRL)
        return false;
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu* popup = menu.AppendPopup(CString(u"土質定義"));
    popup->AppendMenu(MF_STRING, ID_RL_CALC, CString(u"0 : 計算"));
    popup->AppendMenu(MF_STRING, ID_RL_HAND, CString(u"1 : 手入力"));
    // TPM_RETURNCMD hands back the chosen ID instead of sending a command, so OnSetByHand is
    // called directly. Dismissing the menu gives 0 and changes nothing.
    const UINT id = popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this);
    if (id == ID_RL_CALC || id == ID_RL_HAND)
        OnSetByHand(id == ID_RL_HAND ? 1 : 0);
    return true;
}

void CCmdLiquidSoilDlg::OnContextMenu(CWnd*, CPoint pt) { ShowRLMenu(pt); }

void CCmdLiquidSoilDlg::OnSetByHand(int value)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    {
        // With events on, a write to this column could run OnCellChange, which reads and refills
        // the page in the middle of the loop.
        CGridEventsOff quiet(m_grid);
        // A selection may begin in the header, so rows 0 to 3 set only rows 1 to 3.
        for (long r = std::max(r1, 1L); r <= r2; ++r)
            SprSetInt(&m_grid, ColByHand, r, value, CString());
    }
    ReadPage(false);
    FillPage();
    Invalidate();
}

void CCmdLiquidSoilDlg::OnAssignDepths(bool boringDepths)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // Collects the depths from the boring's entries or from the soil layers, in their stored
    // order. ReadPage and FillPage then carry them through the point like typed values.
    std::vector<double> depths;
    if (boringDepths) {
        const CPrmBoring& b = p->BoringInspect();
        for (int i = 0; i < b.GetSize(); ++i)
            depths.push_back(b.GetAt(i)->depth);
    } else {
        const CPrmSoil& s = p->SoilInspect();
        for (int i = 0; i < s.GetSize(); ++i)
            depths.push_back(s.GetAt(i)->depth);
    }
    AssignDepths(&m_grid, depths);
    ReadPage(false);
    FillPage();
    m_log.Redraw();
}

BOOL CCmdLiquidSoilDlg::PreTranslateMessage(MSG* msg)
{
    // Tried before the base class, so that Enter moves to the next control rather than pressing
    // the default OK button.
    if (EnterMovesFocus(msg, m_grid))
        return TRUE;
    return CCmdLiquidLogDlg::PreTranslateMessage(msg);
}

// ---- the drawing

void CCmdLiquidSoilDlg::DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point)
{
    // The rows are marked only while the table has the focus.
    if (GetFocus() == &m_grid)
        MarkSelectedRows(info, m_grid);
    // The marks have to be in info by now, since this call does the drawing from it.
    point.DrawBoringTest(dc, area, info, 0, 0);
}
