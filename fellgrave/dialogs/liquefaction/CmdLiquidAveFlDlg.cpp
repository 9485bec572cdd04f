/*
 * Runs the dialog on a working copy of the analysis points, so that nothing reaches the core
 * before OK. SetManageCore makes the copy and the table object and has to come before the dialog
 * opens, because the layout and OnInitDialog use that table. RefreshGrid shows the selected point,
 * GetGridInput reads the screen back into it, and the two check-box handlers finish with a refresh
 * after storing the change. OnOK compares the copy with the core and writes it back when they
 * differ.
 */
#include "dialogs/liquefaction/CmdLiquidAveFlDlg.h"

#include "dialogs/liquefaction/LiquidAveFlTable.h"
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

CCmdLiquidAveFlDlg::CCmdLiquidAveFlDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_DISP_N, [this] { OnDispN(); });
    SetCommandHandler(IDC_INP_FL, [this] { OnInpFl(); });
    SetCommandHandler(
        IDC_HELP_BOUNDARY, [] { CRefCommonDlg::Explain(CString(), CRefCommonDlg::IDB_TEMPLATE_PICTURE); });
    SetCommandHandler(IDC_HELP_AVERAGE, [] { CRefCommonDlg::Explain(CString(u"FL、RLの平均値の算出方法"), 5202); });
}

CCmdLiquidAveFlDlg::~CCmdLiquidAveFlDlg() = default;

void CCmdLiquidAveFlDlg::SetManageCore(CManageCore* core)
{
    // The pointer is used again for the recalculation and for the write-back, so the core has to
    // outlive the dialog.
    m_pManageCore = core;
    m_nType = core->m_Core.GetType();
    m_points.Copy(core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray, m_nType, true);
    m_table = std::make_unique<CLiquidAveFlTable>(m_nType, core->m_Core.m_CoreCommon.m_PrmQuake.bQuake);
}

void CCmdLiquidAveFlDlg::LayoutDialog(CDialogTemplate& t)
{
    // The columns a standard hides take their room from the dialog.
    const bool arch = m_nType == 3 || m_nType == 9;
    const bool level3 = m_nType >= 5 && m_nType <= 8;
    const int cx = level3 ? 611 : (arch ? 508 : 540);
    const int cy = 390;
    const CString caption = m_table ? m_table->Caption() : CString();
    t.SetCaption(caption.IsEmpty() ? CString(u"平均FL") : caption);
    t.SetSize(cx, cy);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 30, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 40, 7, 160, 14);
    // This box and the test box stay hidden, yet RefreshGrid and GetGridInput still carry their
    // states, so the point's flags survive the round trip.
    t.Add(IDC_SOIL, ControlKind::CheckBox, CString(u"地層"), WS_TABSTOP, 210, 9, 40, 10)->hide();
    t.Add(IDC_DISP_N, ControlKind::CheckBox, CString(u"N値を表示する"), WS_TABSTOP, 210, 9, 70, 10);
    t.Add(IDC_TEST, ControlKind::CheckBox, CString(u"試験"), WS_TABSTOP, 290, 9, 40, 10)->hide();
    t.Add(IDC_HELP_BOUNDARY, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 284, 7, 14, 14);
    const CString sw = m_table ? m_table->SwitchText() : CString();
    t.Add(IDC_INP_FL, ControlKind::CheckBox, sw.IsEmpty() ? CString(u"平均FL指定") : sw, WS_TABSTOP, 310, 9, 60, 10);
    t.Add(IDC_HELP_AVERAGE, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 372, 7, 14, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, cx - 14, cy - 52);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 124, cy - 21, 55, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 62, cy - 21, 55, 14);
}

void CCmdLiquidAveFlDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_HELP_BOUNDARY, m_helpBoundary);
    DDX_Control(dx, IDC_HELP_AVERAGE, m_helpAverage);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidAveFlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_table->InitGrid(&m_grid);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_helpBoundary.SetBitmaps(5073, 5072, false);
    m_helpAverage.SetBitmaps(5073, 5072, false);
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    RefreshGrid();
    InitLayout();
    return TRUE;
}

void CCmdLiquidAveFlDlg::RefreshGrid()
{
    CPrmAnapack* p = m_points.GetSelAnalyze();
    if (!p)
        return;
    m_name.SetText(p->Name());
    CheckDlgButton(IDC_INP_FL, p->bInpFl() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SOIL, p->bDispSoil() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DISP_N, p->bDispNfl() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TEST, p->bDispTest() ? BST_CHECKED : BST_UNCHECKED);
    m_table->Refresh(&m_grid, *p, p->bInpFl() != 0);
}

void CCmdLiquidAveFlDlg::GetGridInput(int showN)
{
    CPrmAnapack* p = m_points.GetSelAnalyze();
    if (!p)
        return;
    // showN tells how the rows now on screen were built, which after a click on the N box is the
    // opposite of the box.
    m_table->GetGridInput(&m_grid, *p, showN);
    p->bInpFl() = Checked(IDC_INP_FL) ? 1 : 0;
    p->bDispSoil() = Checked(IDC_SOIL) ? 1 : 0;
    p->bDispNfl() = Checked(IDC_DISP_N) ? 1 : 0;
    p->bDispTest() = Checked(IDC_TEST) ? 1 : 0;
}

void CCmdLiquidAveFlDlg::OnDispN()
{
    CPrmAnapack* p = m_points.GetSelAnalyze();
    if (!p)
        return;
    // Ticking the box gives now = 1 while the rows still lack N values, so 0 goes to GetGridInput;
    // without typed averages there is nothing to read and the flag alone is stored.
    const int now = Checked(IDC_DISP_N) ? 1 : 0;
    // The rows on screen were built with the state before the click.
    if (Checked(IDC_INP_FL))
        GetGridInput(now ? 0 : 1);
    else
        p->bDispNfl() = now;
    RefreshGrid();
}

void CCmdLiquidAveFlDlg::OnInpFl()
{
    CPrmAnapack* p = m_points.GetSelAnalyze();
    if (!p)
        return;
    GetGridInput(Checked(IDC_DISP_N) ? 1 : 0);
    // With the switch turned off the point is calculated again after the read, so the refresh
    // shows calculated averages in place of typed ones.
    if (!Checked(IDC_INP_FL))
        p->CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
    RefreshGrid();
}

void CCmdLiquidAveFlDlg::OnCellChange(long col, long row)
{
    m_grid.SetOption(5, FALSE);
    SprSetText(&m_grid, col, row, CLiquidAveFlTable::FormatEntry(SprGetText(&m_grid, col, row)));
    m_grid.SetOption(5, TRUE);
}

void CCmdLiquidAveFlDlg::OnKeyDown(short& key)
{
    // While a cell is being edited, Delete belongs to the text in the editor.
    if (key != kDeleteKey || !Checked(IDC_INP_FL) || m_grid.GetEditMode())
        return;
    long c1, r1, c2, r2;
    SprGetSelRange(&m_grid, c1, r1, c2, r2, true);
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
    key = 0;
}

void CCmdLiquidAveFlDlg::OnOK()
{
    CPrmAnalyzeArray& core = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    // The grid is read only while the switch is on; otherwise it holds no typed averages.
    if (Checked(IDC_INP_FL))
        GetGridInput(Checked(IDC_DISP_N) ? 1 : 0);
    const int sel = m_points.GetSelIndex();
    const CPrmAnapack* mine = m_points.GetSelAnalyze();
    // The index comes from the copy, so it is checked against the core's own size before use.
    const CPrmAnapack* theirs = sel >= 0 && sel < core.GetSize() ? core.GetAt(sel) : nullptr;
    if (mine && theirs && !mine->IsSame(*theirs))
        m_bChanged = true;
    if (m_bChanged || !m_points.IsSame(core, false)) {
        // The core holds the new points and its modified mark before the main window hears of the
        // change, since SendMessage returns only after the handler has run.
        core.Copy(m_points, m_nType, true);
        core.SetModify();
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(kDocumentModified, 0, 0);
        EndDialog(IDOK);
        return;
    }
    // Nothing differed, so OK closes like Cancel and the caller can take IDOK to mean that the
    // core was written.
    EndDialog(IDCANCEL);
}

void CCmdLiquidAveFlDlg::OnCancel() { EndDialog(IDCANCEL); }

void CCmdLiquidAveFlDlg::InitLayout()
{
    // Taller or shorter, never wider: the table takes the height.
    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // Least and greatest width are both the present width; a window 700 high may shrink to 300 and
    // grow to 10699.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height() - 400,
        window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, false, true, false, false, true);
}

void CCmdLiquidAveFlDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resize.ResizeTo(this);
}

void CCmdLiquidAveFlDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }

BOOL CCmdLiquidAveFlDlg::PreTranslateMessage(MSG* msg)
{
    // Escape is swallowed here, so a stray key does not close the dialog and lose typed averages.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // Enter steps to the next control, except on OK, where it must press the button, and in
        // the grid or its cell editor, where the key is passed on.
        if (focus != GetDlgItem(IDOK) && focus != &m_grid && !m_grid.GetEditMode()) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
