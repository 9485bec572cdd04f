/*
 * Edits the crack-depth line directly inside the active case's section, with m_points carrying
 * values between the grid and the line. SetManageCore has to run before the window is created,
 * because OnInitDialog backs up the section and loads the grid from the case found there. From
 * then on typed cells, keys, menu commands and clicks on the section go through m_points, and the
 * main window is told to redraw from the changed case. OnOK compares the section with m_pBackup
 * and OnCancel copies the backup over it.
 */
#include "dialogs/section/CmdInputCrackLineDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

constexpr UINT kCrackLineBasePos = 0x81B5;
constexpr short kCrackLineDeleteKey = 46;
// "*" of the number pad and of the main keyboard.
constexpr short kCrackLineStarPad = 106;
constexpr short kCrackLineStar = 186;
// The dialog may be this much shorter than its template, in pixels.
constexpr int kCrackLineShrink = 238;

// SendMessage returns after the main window has handled the message, so the caller's data must
// already be up to date. Without a main window nothing is sent.
void SendToMain(UINT message)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, 0, 0);
}

} // namespace

CCmdInputCrackLineDlg::CCmdInputCrackLineDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_REVERSE, [this] { OnReverse(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
    m_points.OnBasePosChanged = [] { SendToMain(kCrackLineBasePos); };
}

// Defined here because the header just forward-declares CPrmSection, and the unique_ptr to it
// needs the complete type to delete it.
CCmdInputCrackLineDlg::~CCmdInputCrackLineDlg() = default;

// m_pLine points into the case, not to a copy, so the case must outlive the dialog's use of it.
// With a null core or no active case all the pointers become null, and the later methods test for
// that.
void CCmdInputCrackLineDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pLine = m_pCase ? &m_pCase->m_prmSection.danmenTikei.crack : nullptr;
    if (m_pCase)
        m_pCase->m_prmSection.editTarget = m_pLine;
    m_points.SetLine(m_pLine);
    m_points.SetSection(m_pCase ? &m_pCase->m_prmSection : nullptr);
}

// Tabs part the columns and line feeds the rows. The point (1.5, -2) becomes "1.500", a tab and
// "-2.000"; a line without points yields just the two heading lines.
CString CCmdInputCrackLineDlg::CrackLineText(const CDPolyM& line)
{
    CString text(u"亀裂ライン\nX座標(m)\tY座標(m)\n");
    for (int i = 0; i < line.GetSize(); ++i) {
        const CDPointM p = line.GetPoint(i);
        text += FormatDouble(p.x, 3) + CString(u"\t") + FormatDouble(p.y, 3) + CString(u"\n");
    }
    return text;
}

void CCmdInputCrackLineDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"亀裂深さライン入力"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(141, 287);
    // "並べ替え" is a picture button; its tooltip names it.
    t.Add(IDC_REVERSE, ControlKind::PushButton, CString(), BS_OWNERDRAW | WS_TABSTOP, 7, 7, 16, 16);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 27, 127, 208);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 7, 239, 16, 16);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP, 7, 258, 127, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 270, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 84, 270, 50, 14);
}

void CCmdInputCrackLineDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_REVERSE, m_reverse);
    DDX_Control(dx, IDC_COPY, m_copy);
}

BOOL CCmdInputCrackLineDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The whole section is backed up, not just the line, since OnOK compares and OnCancel restores
    // the whole section. It has to happen before the handlers below can change anything.
    m_pBackup = std::make_unique<CPrmSection>();
    if (m_pCase)
        m_pBackup->Copy(&m_pCase->m_prmSection);
    m_grid.SetSelBackColor(0xFFFFDB);
    m_tip.Create(this);
    m_tip.AddTool(&m_reverse, CString(u"座標点列を逆順に入れ替えます"));
    m_tip.AddTool(&m_copy, CString(u"座標をクリップボードへコピー"));
    m_reverse.SetBitmaps(3025, 3024, false);
    m_copy.SetBitmaps(3023, 3022, false);
    CheckDlgButton(IDC_MOUSE, BST_CHECKED);

    m_points.SetupGrid();
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"X座標(m)"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"Y座標(m)"));
    // SaveGrid comes first so that the redraw already finds the new coordinates in the line.
    m_grid.OnChange = [this](long, long) {
        m_points.SaveGrid();
        m_points.UpdateSelection();
        Redraw();
    };
    m_grid.OnKeyDown = [this](short& key, short) {
        // While a cell is being edited the keys belong to its text, so Delete must not clear the
        // selection then.
        if (m_grid.GetEditMode())
            return;
        bool changed = false;
        if (key == kCrackLineDeleteKey)
            changed = m_points.ClearSelection();
        else if (key == kCrackLineStarPad || key == kCrackLineStar)
            changed = m_points.InterpolateCell();
        else
            return;
        // Delete and "*" are consumed even when they changed nothing, so the grid does not act on
        // them as well.
        key = 0;
        if (changed)
            Redraw();
    };
    m_grid.OnLeaveCell = [this](long, long, long newCol, long newRow, BOOL&) {
        // A move to a header or to no cell at all has no point row to make active.
        if (newCol < 1 || newRow < 1)
            return;
        m_points.ActiveRowMoved(newRow);
        Redraw();
    };
    m_grid.OnBlockSelected = [this](long, long, long, long) {
        m_points.UpdateSelection();
        Redraw();
    };
    m_points.LoadGrid();

    CRect window;
    GetWindowRect(&window);
    CResizeManage& resize = m_resize.Manage();
    resize.RemoveAll();
    // Minimum and maximum width are both the present width, so the dialog resizes in height alone.
    // A window 700 pixels high can shrink to 700 - 238 = 462.
    resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(),
        window.Height() - kCrackLineShrink, window.Width(), window.Height() + 9999);
    resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    // The controls under the grid are registered too; the reverse button above it is not, as it
    // can keep its place.
    for (int id : {int(IDC_COPY), int(IDC_MOUSE), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            resize.AddCtrl(this, w, false, true, false, false, true);
    m_resize.Start();
    m_points.UpdateSelection();
    Redraw();
    return TRUE;
}

void CCmdInputCrackLineDlg::Redraw() { SendToMain(WM_APP_REDRAW); }

// Clicks may arrive while the dialog has no window, when there is no grid to write to. The redraw
// follows just when m_points reports a change.
void CCmdInputCrackLineDlg::SetCmdPos(double x, double y, int shift)
{
    if (!m_pLine || !GetSafeHwnd())
        return;
    if (m_points.SetCmdPos(x, y, shift != 0))
        Redraw();
}

void CCmdInputCrackLineDlg::OnReverse()
{
    if (m_points.ReverseRows())
        Redraw();
}

void CCmdInputCrackLineDlg::OnCopy()
{
    if (m_pLine)
        CopyTextToClipboard(this, CrackLineText(*m_pLine));
}

void CCmdInputCrackLineDlg::OnMouse()
{
    SystemEditConfig::SetMouseInput(IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0);
    Redraw();
}

void CCmdInputCrackLineDlg::RunMenuCommand(UINT id)
{
    if (m_points.RunMenuCommand(id))
        Redraw();
}

// Both the rectangle and the point are in screen coordinates. The menu opens over the grid alone,
// and the chosen id goes the same way as a command sent from outside.
void CCmdInputCrackLineDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (rect.PtInRect(screen))
        RunMenuCommand(CPointGrid::TrackMenu(this, screen));
}

// The grid is saved before the comparison so that its latest content counts. An unchanged section
// ends through OnCancel, so the main window receives 2 and not 1.
void CCmdInputCrackLineDlg::OnOK()
{
    m_points.SaveGrid();
    if (!m_pCase || m_pCase->m_prmSection.IsSame(m_pBackup.get())) {
        OnCancel();
        return;
    }
    EndAndClose(IDOK, 1);
}

// Copy refills the existing section object, so m_pLine keeps pointing at the case's line. The
// backup is null if OnInitDialog never ran.
void CCmdInputCrackLineDlg::OnCancel()
{
    if (m_pCase && m_pBackup)
        m_pCase->m_prmSection.Copy(m_pBackup.get());
    EndAndClose(IDCANCEL, 2);
}

// Escape is offered to the focused control before the base class can treat it as Cancel. The edit
// mode is tested besides the focus because a cell's editor may hold the focus in place of the
// grid.
BOOL CCmdInputCrackLineDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    if (PassEscapeToFocus(msg))
        return TRUE;
    // Enter walks the controls, except inside the grid, which handles it.
    if (GetFocus() != &m_grid && !m_grid.GetEditMode() && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdInputCrackLineDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    m_resize.OnSizing(*rect);
}

void CCmdInputCrackLineDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    m_resize.OnCaptureChanged();
}

void CCmdInputCrackLineDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_resize.OnSize(this);
}

// Windows may send this while the window is still being created, so m_resize can receive it before
// OnInitDialog has called Start.
void CCmdInputCrackLineDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.OnGetMinMaxInfo(info); }
