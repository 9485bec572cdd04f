/*
 * Edits the pass lines or the not-pass lines of one side; the mode given to SetManageCore decides
 * which. That call must come before the window opens, since it picks the line set, takes the
 * backup and sets the closing message. m_form holds the current line and its points, and the
 * dialog refreshes the number list, the enabled state and the section view around it. Both ways
 * out run through Finish, which releases the form and hands control back to the range dialog.
 */
#include "dialogs/section/CmdArcPasslineDlg.h"

#include "dialogs/section/CmdArcDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"

namespace {

// The dialog may grow this much taller than it opens, in pixels.
constexpr int kPasslineGrowth = 1000;

void Redraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

} // namespace

CCmdArcPasslineDlg::CCmdArcPasslineDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_PASS)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    // The tick goes into the line set at once, through the same ReadDialog that stores the points.
    SetCommandHandler(IDC_ALL_PASS, [this] { ReadDialog(); });
    SetCommandHandler(
        IDC_LINES, [this] { OnSelectLine(); }, CBN_SELCHANGE);
}

// The form lets go of the set's highlight and marker with the dialog, also
// when the dialog goes without OK or Cancel.
CCmdArcPasslineDlg::~CCmdArcPasslineDlg() = default;

void CCmdArcPasslineDlg::SetManageCore(CCase* activeCase, CCmdArcDlg* host, int arc, int mode)
{
    m_pCase = activeCase;
    m_pHost = host;
    m_nArc = arc;
    // Only 1 means not-pass; any other value, such as 2, is taken as 0. The close message follows
    // the same choice.
    m_nMode = mode == 1 ? 1 : 0;
    SetCloseMessage(m_nMode == 1 ? WM_CLOSE_NOTPASS : WM_CLOSE_PASS);
    m_pArc = activeCase && arc >= 0 && arc < 2 ? &activeCase->m_prmArc[arc] : nullptr;
    m_pLines = nullptr;
    // The side comes from the set itself, where CCmdArcDlg::OnLines wrote it before asking for
    // this dialog. The backup is taken here, before any control can change the lines.
    if (m_pArc) {
        m_nSide = m_pArc->nSide;
        CArcPack* pack = m_pArc->GetAreaSet(m_nSide);
        m_pLines = m_nMode == 0 ? &pack->linePass : &pack->lineNotPass;
        m_backup.Copy(m_pLines);
    }
    m_form.SetLines(m_pLines, activeCase ? &activeCase->m_prmSection : nullptr);
}

void CCmdArcPasslineDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"通過線"));
    t.SetStyle(WS_THICKFRAME);
    t.SetFont(CString(u"MS Shell Dlg"), 8);
    t.SetSize(151, 272);
    t.Add(-1, ControlKind::GroupBox, CString(u"線の条件"), 0, 7, 4, 137, 48);
    t.Add(IDC_COLOR, ControlKind::Grid, CString(), WS_TABSTOP, 14, 16, 70, 16);
    t.Add(IDC_ALL_PASS, ControlKind::CheckBox, CString(u"全て通過したすべりのみを採用"), WS_TABSTOP, 14, 37, 126, 10);
    t.Add(IDC_NONE_NOTE, ControlKind::Static, CString(u"※全て通過しないすべりのみ採用"), 0, 14, 38, 126, 8);
    t.Add(IDC_LINE_LABEL, ControlKind::Static, CString(u"線番号"), 0, 7, 60, 30, 8);
    t.Add(IDC_LINES, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 38, 58, 40, 120);
    t.Add(IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 82, 57, 30, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 114, 57, 30, 14);
    t.Add(IDC_POINTS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 76, 137, 162);
    t.Add(IDC_MOUSE_NOTE, ControlKind::Static, CString(u"※ﾏｳｽ入力可"), 0, 7, 242, 60, 8);
    t.Add(IDC_SHIFT_NOTE, ControlKind::Static, CString(u"(+Shiftで点選択)"), 0, 64, 242, 80, 8);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 253, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 94, 253, 50, 14);
}

void CCmdArcPasslineDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_COLOR, m_color);
    DDX_Control(dx, IDC_POINTS, m_points);
    DDX_Control(dx, IDC_LINES, m_list);
}

BOOL CCmdArcPasslineDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_points.SetSelBackColor(0xFFFFDB);
    m_points.SetLockBackColor(0xCFCFCF);

    const bool pass = m_nMode == 0;
    SetWindowText(CString(pass ? u"通過線" : u"不通過線"));
    m_color.SetMaxCols(1);
    m_color.SetMaxRows(1);
    m_color.SetColHeaderRows(0);
    SprSetText(&m_color, SS_HEADER, 1, CString(u"線色"));
    m_form.SetupGrid();
    // Two header rows: the upper holds one title spanning both columns, the lower the X and Y
    // captions.
    m_points.SetColHeaderRows(2);
    SprSetText(&m_points, 1, SS_HEADER, CString(pass ? u"通過線構成(m)" : u"不通過線構成(m)"));
    m_points.AddCellSpan(1, SS_HEADER, 2, 1);
    SprSetText(&m_points, 1, SS_HEADER2, CString(u"X 座標"));
    SprSetText(&m_points, 2, SS_HEADER2, CString(u"Y 座標"));
    GetDlgItem(IDC_ALL_PASS)->ShowWindow(pass ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NONE_NOTE)->ShowWindow(pass ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_SHIFT_NOTE)->ShowWindow(SW_HIDE);

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The width is passed as its own limit, so only the height can change: a window opened 400
    // pixels high can reach 1400 and cannot go below 400.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width(), window.Height() + kPasslineGrowth);
    m_resize.AddCtrl(this, &m_points, false, false, false, true, true);
    for (int id : {int(IDC_MOUSE_NOTE), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, id != IDC_MOUSE_NOTE, true, false, false, true);

    m_color.OnClick = [this](long col, long row) {
        if (col == 1 && row == 1)
            OnColor();
    };
    m_points.OnChange = [this](long, long) {
        ReadDialog();
        Redraw();
    };
    // The view is redrawn after any key, not just Delete. Delete itself acts only outside cell
    // editing and is then set to 0 so that the grid does not handle it too.
    m_points.OnKeyDown = [this](short& key, short) {
        if (key == VK_DELETE && !m_points.GetEditMode()) {
            m_form.ClearSelection();
            ReadDialog();
            key = 0;
        }
        Redraw();
    };
    m_points.OnLeaveCell = [this](long, long, long, long newRow, BOOL& cancel) {
        if (newRow < 1)
            return;
        // The form decides whether the row may be entered; a refused row keeps the cursor where it
        // is.
        if (!m_form.LeaveTo(newRow))
            cancel = TRUE;
        else
            Redraw();
    };
    m_points.OnEditModeChanged = [this](long col, long row, short mode, BOOL changed) {
        // Goes on only when editing has ended (mode 0) in a data cell whose text changed. The
        // points are stored first, so that the row made current is already in the line.
        if (mode != 0 || col < 1 || row < 1 || !changed)
            return;
        m_form.Store();
        m_form.SetCurrentPoint(row);
        Redraw();
    };

    if (m_pLines) {
        CheckDlgButton(IDC_ALL_PASS, m_pLines->nCondition == 1 ? BST_CHECKED : BST_UNCHECKED);
        ShowColor();
    }
    // The form must be open before the list is filled, because FillList and EnableLines take the
    // count and the current line from it.
    m_form.Open();
    FillList();
    EnableLines();
    m_bInitialising = false;
    return TRUE;
}

// The numbers shown start at 1 while list positions start at 0: with three lines and Current() at
// 1, the list holds 1, 2, 3 and shows 2. With no current line the index is below 0 and nothing is
// selected.
void CCmdArcPasslineDlg::FillList()
{
    m_list.ResetContent();
    for (int i = 1; i <= m_form.Count(); ++i) {
        CString number;
        number.Format(u"%d", i);
        m_list.AddString(number);
    }
    m_list.SetCurSel(m_form.Current());
}

// Without a line there is nothing to type into or delete; adding a line stays possible.
void CCmdArcPasslineDlg::EnableLines()
{
    const bool any = m_form.Count() > 0;
    m_points.EnableWindow(any);
    if (CWnd* remove = GetDlgItem(IDC_DELETE))
        remove->EnableWindow(any);
}

void CCmdArcPasslineDlg::ReadDialog()
{
    if (!m_pLines)
        return;
    // In not-pass mode the condition is always written as 0, as the check box is hidden there and
    // its state must not count.
    m_pLines->nCondition = m_nMode == 0 && IsDlgButtonChecked(IDC_ALL_PASS) == BST_CHECKED ? 1 : 0;
    m_form.Store();
}

void CCmdArcPasslineDlg::OnSelectLine()
{
    const int sel = m_list.GetCurSel();
    // The list gives a negative index when nothing is selected.
    if (sel < 0)
        return;
    m_form.Select(sel);
    Redraw();
}

void CCmdArcPasslineDlg::OnAdd()
{
    if (!m_pLines)
        return;
    // The count and the current line have changed, so the list is rebuilt and the controls are
    // enabled before the redraw.
    m_form.Add();
    FillList();
    EnableLines();
    Redraw();
}

void CCmdArcPasslineDlg::OnDelete()
{
    if (m_form.Current() < 0)
        return;
    // The question is asked only for a line that has data; an empty one goes without it.
    if (m_form.HasData()) {
        const bool pass = m_nMode == 0;
        const CString text(pass ? u"この通過線を削除していいですか？" : u"この不通過線を削除していいですか？");
        const CString caption(pass ? u"通過線の削除" : u"不通過線の削除");
        if (MessageBoxText(text, caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
    }
    m_form.Delete();
    FillList();
    EnableLines();
    Redraw();
}

void CCmdArcPasslineDlg::OnColor()
{
    if (!m_pLines)
        return;
    CColorDialog dlg(m_pLines->color, CC_RGBINIT | CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_pLines->color = dlg.GetColor();
    ShowColor();
    Redraw();
}

// Needs a line set; both callers test m_pLines first.
void CCmdArcPasslineDlg::ShowColor()
{
    // The one cell is always the selected one: it is selected in the colour.
    SprSetBackColor(&m_color, 1, 1, m_pLines->color);
    m_color.SetSelBackColor(m_pLines->color);
}

// Shift arrives as a number, and any value but 0 counts as pressed. The view is redrawn only if
// the form reports that it used the point.
void CCmdArcPasslineDlg::SetCmdPos(double x, double y, int shift)
{
    if (m_form.SetCmdPos(x, y, shift != 0))
        Redraw();
}

void CCmdArcPasslineDlg::GetNeighborPoints(CDPointM& before, CDPointM& after) const
{
    m_form.GetNeighborPoints(before, after);
}

void CCmdArcPasslineDlg::RunMenuCommand(UINT id)
{
    if (m_form.RunMenuCommand(id))
        Redraw();
}

void CCmdArcPasslineDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_points.GetWindowRect(&rect);
    // The menu opens only over the point grid, and the chosen command takes the same route as
    // RunMenuCommand called from elsewhere.
    if (rect.PtInRect(screen))
        RunMenuCommand(CPointGrid::TrackMenu(this, screen));
}

// The common end of OK and Cancel. The lines must have their final content by now, because the
// host counts them again here. The form lets go before the redraw, so its highlight is not drawn
// once more, and the mouse input returns to what it was when the host opened this dialog.
void CCmdArcPasslineDlg::Finish(bool ok)
{
    m_form.Release();
    if (m_pHost) {
        m_pHost->ShowWindow(SW_SHOW);
        m_pHost->UpdateLineCounts();
        SystemEditConfig::SetMouseInput(m_pHost->GetSavedMouseInput());
    }
    Redraw();
    if (ok)
        CCommandDlg::OnOK();
    else
        CCommandDlg::OnCancel();
}

void CCmdArcPasslineDlg::OnOK()
{
    // The grid is stored before the comparison. Lines equal to the backup leave through OnCancel,
    // which closes the dialog itself, hence the return.
    ReadDialog();
    if (!m_pLines || m_pLines->IsSame(&m_backup)) {
        OnCancel();
        return;
    }
    Finish(true);
}

void CCmdArcPasslineDlg::OnCancel()
{
    // Restored before Finish, so that the host's counts and the redraw show the old lines.
    if (m_pLines)
        m_pLines->Copy(&m_backup);
    Finish(false);
}

BOOL CCmdArcPasslineDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Enter ends the cell being edited; anywhere else it walks on and
        // never presses OK.
        auto* grid = dynamic_cast<CSpread7*>(GetFocus());
        // The cast gives null when the focus is not on a grid, so Enter then moves to the next
        // control.
        if (grid && grid->GetEditMode())
            return CCommandDlg::PreTranslateMessage(msg);
        NextDlgCtrl();
        return TRUE;
    }
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdArcPasslineDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    // Sizing is ignored until OnInitDialog has given m_resize its base rectangle and controls.
    if (m_bInitialising)
        return;
    // The grid is not repainted while the border is dragged.
    if (!m_bSuspended) {
        // Switched off once per drag; the flag keeps later steps from repeating it and tells the
        // end of the drag that painting has to come back on.
        m_points.SetReDraw(FALSE);
        m_bSuspended = true;
    }
    m_resize.Resize(*rect);
}

// Ends a drag: painting comes back on and the grid is refreshed once. It may be reached twice,
// from the system and from OnSize, and the flag makes the second call do nothing.
void CCmdArcPasslineDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    if (!m_bSuspended)
        return;
    m_points.SetReDraw(TRUE);
    m_points.Refresh();
    m_bSuspended = false;
    m_bResized = true;
}

void CCmdArcPasslineDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (m_bInitialising)
        return;
    // A drag here may end without a capture change: its last size step
    // ends it.
    if (m_bSuspended)
        OnCaptureChanged(nullptr);
    CRect window;
    GetWindowRect(&window);
    // The layout is set from the window's real rectangle, which also covers size changes that did
    // not come from dragging the border.
    m_resize.Resize(window);
    // One full repaint follows a finished drag; clearing the flag keeps later size messages from
    // repeating it.
    if (m_bResized) {
        Invalidate(TRUE);
        UpdateWindow();
        m_bResized = false;
    }
}

void CCmdArcPasslineDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }
