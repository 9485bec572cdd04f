/*
 * Runs the displacement dialog on a working copy of the analysis points, which SetManageCore takes
 * from the core before the window is created. Input flows from the grid and check boxes into the
 * shown point, through a calculation, and back to the screen by RefreshGrid. Leaving a point or
 * printing it passes that point to ApplyPoint, while OK copies the whole working array to the
 * core. The working copy and the core each keep a selection, and changing points moves both. An
 * optional chart window follows the active cell.
 */
#include "dialogs/liquefaction/CmdLiquidDcyArchDlg.h"

#include "dialogs/liquefaction/LiquidDcyTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefArchGmcyDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

namespace {

constexpr UINT kDocumentModified = 0x8048;
constexpr short kDeleteKey = 46;

} // namespace

CCmdLiquidDcyArchDlg::CCmdLiquidDcyArchDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_PREV, [this] { MovePoint(-1); });
    SetCommandHandler(IDC_NEXT, [this] { MovePoint(1); });
    SetCommandHandler(IDC_CHOOSE, [this] { OnChoosePoint(); });
    SetCommandHandler(IDC_SOIL, [this] { OnLayerSwitch(); });
    SetCommandHandler(IDC_INP_GMCY, [this] { OnGmcySwitch(); });
    SetCommandHandler(IDC_CHART, [this] { OnShowChart(); });
    SetCommandHandler(IDC_HELP, [] { CRefCommonDlg::Explain(CString(), CRefCommonDlg::IDB_TEMPLATE_PICTURE); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    // This message destroys the chart object. The empty pointer then makes OnShowChart build a new
    // one and UpdateCrossLine do nothing.
    SetMessageHandler(WM_CLOSE_CHART, [this](WPARAM, LPARAM) -> LRESULT {
        m_chart.reset();
        return 1;
    });
}

// Defined here because the header only forward-declares the table and chart classes, and
// unique_ptr needs the complete types to delete them. The chart goes first, while the dialog that
// is its parent still has its other members.
CCmdLiquidDcyArchDlg::~CCmdLiquidDcyArchDlg() { m_chart.reset(); }

void CCmdLiquidDcyArchDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_nType = core->m_Core.GetType();
    m_points.Copy(core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, m_nType, true);
    // The flag stays 1 while the dialog is in use. OnOK and OnCancel both set it back to 0, so a
    // further way of closing has to do the same.
    core->m_Core.m_PrintInfo.bJudge = 1;
    // OnInitDialog uses the table without a null test, so this has to run before the window is
    // created.
    m_table = std::make_unique<CLiquidDcyTable>(m_nType, core->m_Core.m_CoreCommon.m_PrmQuake.bQuake);
}

void CCmdLiquidDcyArchDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 545;
    const int cy = 407;
    t.SetCaption(CString(u"地盤の変位量"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 62, 7, 160, 14);
    t.Add(IDC_SOIL, ControlKind::CheckBox, CString(u"地層を表示する"), WS_TABSTOP, 232, 9, 70, 10);
    // This box and the next are hidden as soon as they are added, which leaves their place to the
    // help button: it covers 304 to 318, and this box starts at 305.
    t.Add(IDC_DISP_N, ControlKind::CheckBox, CString(u"N値"), WS_TABSTOP, 305, 9, 30, 10)->hide();
    t.Add(IDC_TEST, ControlKind::CheckBox, CString(u"試験"), WS_TABSTOP, 338, 9, 30, 10)->hide();
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 304, 7, 14, 14);
    t.Add(IDC_INP_GMCY, ControlKind::CheckBox, CString(u"γcyを指定"), WS_TABSTOP, 7, 28, 60, 10);
    t.Add(IDC_FL_LABEL, ControlKind::Static, CString(m_nType == 9 ? u"FL＞" : u"Fl＞"), 0, 80, 28, 20, 10);
    t.Add(IDC_FL_BOUND, ControlKind::Edit, CString(), 0, 100, 26, 36, 14);
    t.Add(IDC_FL_LABEL2, ControlKind::Static, CString(u"の場合は、γcy=0とする"), 0, 140, 28, 100, 10);
    t.Add(IDC_CHART, ControlKind::PushButton, CString(u"グラフ表示"), WS_TABSTOP, cx - 67, 26, 60, 14);
    // With cy at 407 the grid is 315 high and ends at 360, three units above the totals, which
    // start at 363. A change to one of these offsets needs a look at the other.
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 45, cx - 14, cy - 92);
    // The totals stand under the Dcy columns of their level.
    t.Add(IDC_TOTAL1, ControlKind::Grid, CString(), 0, 318, cy - 44, 56, 14);
    t.Add(IDC_TOTAL2, ControlKind::Grid, CString(), 0, 440, cy - 44, 56, 14);
    t.Add(IDC_ALL_BORINGS, ControlKind::CheckBox, CString(u"全ボーリング一括"), WS_TABSTOP, 7, cy - 19, 80, 10);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 92, cy - 21, 55, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 124, cy - 21, 55, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 62, cy - 21, 55, 14);
}

void CCmdLiquidDcyArchDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_FL_BOUND, m_flBound);
    DDX_Control(dx, IDC_HELP, m_help);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_TOTAL1, m_total1);
    DDX_Control(dx, IDC_TOTAL2, m_total2);
}

BOOL CCmdLiquidDcyArchDlg::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which binds the member controls to
    // the window; the set-up below works on those members.
    CDialog::OnInitDialog();
    m_table->InitGrid(&m_grid);
    m_table->InitTotalGrid(&m_total1);
    m_table->InitTotalGrid(&m_total2);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_help.SetBitmaps(5073, 5072, false);
    m_flBound.SetDoubleMode(7, 3, 0, 999.999, BLANK_DOUBLE);
    m_flBound.SetReadOnlyMode(true);
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    // The last two indices are the cell being entered, so the cross line goes to the new cell and
    // not to the one being left.
    m_grid.OnLeaveCell = [this](long, long, long col, long row, BOOL&) {
        if (m_chart)
            UpdateCrossLine(col, row);
    };
    RefreshGrid();
    UpdateButtons();
    InitLayout();
    return TRUE;
}

// Moves data only from the shown point to the screen. Entries still waiting in the grid must be
// read by GetGridInput beforehand, or the stored values replace them. An empty selection leaves
// the screen as it is.
void CCmdLiquidDcyArchDlg::RefreshGrid()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_name.SetText(p->Name());
    CheckDlgButton(IDC_SOIL, p->bDispSoil() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_INP_GMCY, p->bInpGmcy() ? BST_CHECKED : BST_UNCHECKED);
    m_table->Refresh(&m_grid, *p, p->bInpGmcy() != 0);
    m_table->FillTotal(&m_total1, *p, 0);
    m_table->FillTotal(&m_total2, *p, 1);
    m_flBound.SetDouble(m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake.DcyFLLimit);
}

void CCmdLiquidDcyArchDlg::UpdateButtons() { UpdatePagingButtons(*this, m_points); }

// layerState tells the table which row layout the grid was built with, 1 with soil layers and 0
// without. It can differ from the check box right after a click, so callers pass it instead of
// having it read here.
void CCmdLiquidDcyArchDlg::GetGridInput(int layerState)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_table->GetGridInput(&m_grid, *p, layerState);
    p->bDispSoil() = Checked(IDC_SOIL) ? 1 : 0;
    p->bInpGmcy() = Checked(IDC_INP_GMCY) ? 1 : 0;
}

// The order is fixed: the grid is read into the point, the displacement is calculated from it, and
// the refresh shows the result and both totals.
void CCmdLiquidDcyArchDlg::RecalcDcy()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    p->CalcDcy(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
    RefreshGrid();
}

bool CCmdLiquidDcyArchDlg::ApplyPoint()
{
    if (!ApplyShownPoint(m_points, m_pManageCore, true))
        return false;
    // The flag is never cleared again in this class. From the first write-back on, closing reports
    // a change, and the cancel button reads "閉じる" because that write is not undone.
    m_bWritten = true;
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText(CString(u"閉じる"));
    return true;
}

void CCmdLiquidDcyArchDlg::MovePoint(int step)
{
    const int index = m_points.GetSelIndex() + step;
    // With three points and the last one shown, a step of 1 gives index 3, which equals the size,
    // so nothing is read or written.
    if (index < 0 || index >= m_points.GetSize())
        return;
    // The grid still belongs to the old point here. Its input must be stored and applied before
    // the selection moves, or it would end up in the new point.
    GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    ApplyPoint();
    m_points.SetSelAnalyze(index);
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
    UpdateCrossLine(m_grid.GetActiveCol(), m_grid.GetActiveRow());
}

void CCmdLiquidDcyArchDlg::OnChoosePoint()
{
    int index = -1;
    // A choice that yields no point ends here, before the shown point is read or applied.
    if (!ChoosePointInCore(m_pManageCore, index))
        return;
    GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    ApplyPoint();
    m_points.SetSelAnalyze(index);
    SelectPointInCore(m_pManageCore, index);
    UpdateButtons();
    RefreshGrid();
    UpdateCrossLine(m_grid.GetActiveCol(), m_grid.GetActiveRow());
}

void CCmdLiquidDcyArchDlg::OnLayerSwitch()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    const int now = Checked(IDC_SOIL) ? 1 : 0;
    // The rows on screen were built with the state before the click.
    if (Checked(IDC_INP_GMCY))
        GetGridInput(now ? 0 : 1);
    else
        p->bDispSoil() = now;
    RefreshGrid();
    UpdateCrossLine(m_grid.GetActiveCol(), m_grid.GetActiveRow());
}

void CCmdLiquidDcyArchDlg::OnGmcySwitch()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    // Switching the entry off recalculates the whole point, so that calculated values take the
    // place of the entered ones. Switching it on calculates nothing here.
    if (!Checked(IDC_INP_GMCY))
        p->CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
    RefreshGrid();
}

void CCmdLiquidDcyArchDlg::OnShowChart()
{
    // An existing chart window is only shown again. A new one gets its figure, chosen from the
    // model data, before its window is created.
    if (!m_chart) {
        m_chart = std::make_unique<CRefArchGmcyDlg>(this);
        m_chart->SetFigure(CRefArchGmcyDlg::OptionOf(m_pManageCore->GetDataRef()));
        m_chart->Create(CRefArchGmcyDlg::IDD, this);
    }
    m_chart->ShowWindow(SW_SHOW);
    UpdateCrossLine(m_grid.GetActiveCol(), m_grid.GetActiveRow());
}

void CCmdLiquidDcyArchDlg::UpdateCrossLine(long col, long row)
{
    // One negative index is let through; only when both are negative is there no cell to follow.
    if (!m_chart || (col < 0 && row < 0))
        return;
    // Both values start blank, so the chart receives blanks if the table sets nothing for this
    // cell.
    double na = BLANK_DOUBLE, ratio = BLANK_DOUBLE;
    m_table->CrossLineValues(&m_grid, col, row, na, ratio);
    m_chart->SetCrossLine(na, ratio);
}

void CCmdLiquidDcyArchDlg::OnCellChange(long col, long row)
{
    // The clamped value goes back into the cell before RecalcDcy reads the grid, so the
    // calculation uses the number the user sees.
    const double v = CLiquidDcyTable::ClampGmcy(SprGetDouble(&m_grid, col, row));
    m_grid.SetOption(5, FALSE);
    SprSetDouble(&m_grid, col, row, v, 1, CString());
    m_grid.SetOption(5, TRUE);
    RecalcDcy();
}

void CCmdLiquidDcyArchDlg::OnKeyDown(short& key)
{
    // The key is left to the grid when γcy is not being entered, and also during cell editing,
    // where Delete belongs to the text being typed.
    if (key != kDeleteKey || !Checked(IDC_INP_GMCY) || m_grid.GetEditMode())
        return;
    long c1, r1, c2, r2;
    SprGetSelRange(&m_grid, c1, r1, c2, r2, true);
    m_grid.SetOption(6, FALSE);
    m_grid.SetOption(5, FALSE);
    // Only the entry cells empty: a locked cell's value is no entry.
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
    m_grid.SetOption(6, TRUE);
    m_grid.SetOption(5, TRUE);
    // Zeroing the key through the reference marks it as handled, so the grid does not act on it
    // too.
    key = 0;
    RecalcDcy();
}

void CCmdLiquidDcyArchDlg::OnPrint()
{
    if (Checked(IDC_ALL_BORINGS)) {
        PrintAllBorings(m_pManageCore, 0);
        return;
    }
    m_pManageCore->m_Core.m_PrintInfo.bJudgeList = 0;
    const int levels[2] = {0, 1};
    if (ReportInputError(Shown(), levels, 2, m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake.bQuake))
        return;
    // With the box off there is no γcy entry to collect, and both switches were already stored in
    // the point by their click handlers.
    if (Checked(IDC_INP_GMCY))
        GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    ApplyPoint();
    // The report prints the core's selected point: make it the one shown.
    SelectPointInCore(m_pManageCore, m_points.GetSelIndex());
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdLiquidDcyArchDlg::OnOK()
{
    m_pManageCore->m_Core.m_PrintInfo.bJudge = 0;
    if (Checked(IDC_INP_GMCY))
        GetGridInput(Checked(IDC_SOIL) ? 1 : 0);
    CPrmAnalyzeArray& core = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const bool applied = ApplyPoint();
    // One sign of change is enough. If an earlier print wrote the point and nothing changed since,
    // applied is false but m_bWritten is true, so the array is still copied and the dialog closes
    // with 1.
    if (applied || m_bWritten || !m_points.IsSame(core, false)) {
        core.Copy(m_points, m_nType, true);
        core.SetModify();
        SendToMainWindow(kDocumentModified);
        EndAndClose(IDOK, 1);
        return;
    }
    EndAndClose(IDCANCEL, 2);
}

void CCmdLiquidDcyArchDlg::OnCancel()
{
    m_pManageCore->m_Core.m_PrintInfo.bJudge = 0;
    // Once a point has been written back, cancelling takes the OK path, so the main window is told
    // of the change and the result code is 1.
    if (m_bWritten) {
        OnOK();
        return;
    }
    EndAndClose(IDCANCEL, 2);
}

void CCmdLiquidDcyArchDlg::InitLayout()
{
    // Taller or shorter, never wider: the table takes the height.
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The width is fixed by equal limits. A window 600 high may shrink to 200 and grow to 10599.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 400,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    for (int id : {int(IDC_TOTAL1), int(IDC_TOTAL2), int(IDC_ALL_BORINGS), int(IDC_PRINT), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, false, true, false, false, true);
}

void CCmdLiquidDcyArchDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resize.ResizeTo(this);
}

void CCmdLiquidDcyArchDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

BOOL CCmdLiquidDcyArchDlg::PreTranslateMessage(MSG* msg)
{
    // Returning TRUE swallows Escape, so the key cannot close the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // Return acts like Tab in the other controls. On the OK button, in the grid or during cell
        // editing it keeps its normal effect.
        if (focus != GetDlgItem(IDOK) && focus != &m_grid && !m_grid.GetEditMode()) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
