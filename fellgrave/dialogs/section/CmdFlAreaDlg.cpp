#include "dialogs/section/CmdFlAreaDlg.h"

#include "dialogs/section/FlValueForm.h"
#include "dialogs/section/PointGrid.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

constexpr short kFlAreaDeleteKey = 46;
// The dialog may be this much shorter than its template, in pixels.
constexpr int kFlAreaShrink = 210;

} // namespace

CCmdFlAreaDlg::CCmdFlAreaDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_SORT, [this] { OnSort(); });
    SetCommandHandler(IDC_SPLIT, [this] { OnSplit(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
}

CCmdFlAreaDlg::~CCmdFlAreaDlg() = default;

void CCmdFlAreaDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_boundaries.SetCase(m_pCase);
}

void CCmdFlAreaDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"FL値境界設定"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(141, 287);
    t.Add(IDC_SORT, ControlKind::PushButton, CString(u"並べ替え"), WS_TABSTOP, 7, 7, 44, 14);
    t.Add(IDC_SPLIT, ControlKind::PushButton, CString(u"地形の座標点で分割"), WS_TABSTOP, 54, 7, 80, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 25, 127, 210);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 7, 239, 16, 16);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP, 7, 258, 127, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 270, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 84, 270, 50, 14);
}

void CCmdFlAreaDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_COPY, m_copy);
}

BOOL CCmdFlAreaDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_pBackup = std::make_unique<CPrmSection>();
    if (m_pCase)
        m_pBackup->Copy(&m_pCase->m_prmSection);
    m_grid.SetSelBackColor(0xFFFFDB);
    m_tip.Create(this);
    m_tip.AddTool(&m_copy, CString(u"座標をクリップボードへコピー"));
    m_tip.AddTool(GetDlgItem(IDC_SORT), CString(u"座標を並べ替えます(昇順)"));
    m_copy.SetBitmaps(3023, 3022, false);
    CheckDlgButton(IDC_MOUSE, BST_CHECKED);
    SystemEditConfig::SetMouseInput(1);

    m_boundaries.SetupGrid();
    m_grid.OnChange = [this](long, long row) {
        if (m_boundaries.CommitRow(row, SprGetDouble(&m_grid, 1, row)))
            Redraw();
    };
    m_grid.OnKeyDown = [this](short& key, short) {
        if (key != kFlAreaDeleteKey || m_grid.GetEditMode())
            return;
        m_boundaries.DeleteSelected();
        Redraw();
        key = 0;
    };
    m_grid.OnLeaveCell = [this](long, long, long newCol, long newRow, BOOL&) {
        if (newCol < 1 || !m_pCase)
            return;
        m_pCase->m_prmSection.flSelLine = int(newRow);
        Redraw();
    };
    m_grid.OnBlockSelected = [this](long, long, long, long) { HighlightAndRedraw(); };
    m_grid.OnClick = [this](long, long row) {
        if (row >= 1)
            HighlightAndRedraw();
    };
    m_boundaries.FillGrid();

    CRect window;
    GetWindowRect(&window);
    CResizeManage& resize = m_resize.Manage();
    resize.RemoveAll();
    resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(),
        window.Height() - kFlAreaShrink, window.Width(), window.Height() + 9999);
    resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    for (int id : {int(IDC_COPY), int(IDC_MOUSE), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            resize.AddCtrl(this, w, false, true, false, false, true);
    m_resize.Start();
    Redraw();
    return TRUE;
}

void CCmdFlAreaDlg::Redraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

void CCmdFlAreaDlg::HighlightAndRedraw()
{
    m_boundaries.Highlight();
    Redraw();
}

void CCmdFlAreaDlg::SetCmdPos(double x, double y, int shift, int check)
{
    if (!m_pCase || !GetSafeHwnd())
        return;
    if (check && IsDlgButtonChecked(IDC_MOUSE) != BST_CHECKED)
        return;
    if (m_boundaries.Click(x, y, shift != 0, 1.5 * m_pCase->m_view.Get1mmRP()))
        Redraw();
}

void CCmdFlAreaDlg::OnSort()
{
    m_boundaries.Sort();
    Redraw();
}

void CCmdFlAreaDlg::OnSplit()
{
    if (m_boundaries.Count() > 0
        && AfxMessageBox(CString(u"FL値境界設定をクリアして、FL値境界を作成します。\nよろしいですか？"),
               MB_OKCANCEL | MB_ICONQUESTION)
            != IDOK)
        return;
    m_boundaries.SplitAtTerrain();
    Redraw();
}

void CCmdFlAreaDlg::OnCopy()
{
    if (CPrmFlArea* division = m_boundaries.Division())
        CopyTextToClipboard(this, FlBoundaryText(division->lines));
}

void CCmdFlAreaDlg::OnMouse()
{
    SystemEditConfig::SetMouseInput(IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0);
    Redraw();
}

void CCmdFlAreaDlg::RunMenuCommand(UINT id)
{
    if (m_boundaries.RunMenuCommand(id))
        Redraw();
}

void CCmdFlAreaDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen))
        return;
    RunMenuCommand(CPointGrid::TrackMenu(this, screen));
}

void CCmdFlAreaDlg::OnOK()
{
    m_boundaries.Rebuild();
    if (!m_pCase || m_pCase->m_prmSection.danmenTikei.flArea.IsSame(&m_pBackup->danmenTikei.flArea)) {
        OnCancel();
        return;
    }
    m_pCase->m_prmSection.SetModify(true);
    SystemEditConfig::SetMouseInput(0);
    CCommandDlg::OnOK();
}

void CCmdFlAreaDlg::OnCancel()
{
    SystemEditConfig::SetMouseInput(0);
    if (m_pCase && m_pBackup)
        m_pCase->m_prmSection.Copy(m_pBackup.get());
    CCommandDlg::OnCancel();
}

BOOL CCmdFlAreaDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    if (PassEscapeToFocus(msg))
        return TRUE;
    // Enter walks the controls, except on OK and inside the grid, which
    // handles it itself.
    if (GetFocus() != &m_grid && !m_grid.GetEditMode() && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CCmdFlAreaDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    m_resize.OnSizing(*rect);
}

void CCmdFlAreaDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    m_resize.OnCaptureChanged();
}

void CCmdFlAreaDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_resize.OnSize(this);
}

void CCmdFlAreaDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.OnGetMinMaxInfo(info); }
