#include "dialogs/section/CmdEditChildDlg.h"

#include "dialogs/section/CmdEditShapeDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/InputBoxDlg.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr UINT kEditChildRedraw = 0x800E;
constexpr UINT kEditChildBaseMoved = 0x81B5;
constexpr UINT kEditChildSlopeInput = 0x81B1;
constexpr short kEditChildDeleteKey = 46;
constexpr short kEditChildStarPad = 106;
constexpr short kEditChildStar = 186;
constexpr COLORREF kEditChildLocked = 0xB8FFFF;
constexpr COLORREF kEditChildEmpty = 0xD8D8D8;
constexpr COLORREF kEditChildOpen = 0xFFFFFF;
constexpr int kEditChildGridTop = 60;
constexpr int kEditChildGridGap = 69;

} // namespace

void LayoutNamedListRow(CDialogTemplate& t, int labelId, const CString& label, int listId)
{
    t.Add(labelId, ControlKind::Static, label, 0, 4, 6, 34, 8);
    t.Add(listId, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 40, 4, 120, 120);
    t.Add(CCmdEditChildDlg::IDC_ADD, ControlKind::PushButton, CString(u"追加"), WS_TABSTOP, 4, 20, 36, 14);
    t.Add(CCmdEditChildDlg::IDC_RENAME, ControlKind::PushButton, CString(u"変更"), WS_TABSTOP, 42, 20, 36, 14);
    t.Add(CCmdEditChildDlg::IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 80, 20, 36, 14);
}

CCmdEditChildDlg::CCmdEditChildDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    m_points.OnBasePosChanged = [] { SendToMainWindow(kEditChildBaseMoved); };
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_RENAME, [this] { OnRename(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(IDC_SLOPE, [this] { OnSlope(); });
    SetCommandHandler(
        IDC_NAMES, [this] { OnNameChosen(); }, CBN_SELCHANGE);
}

CCmdEditChildDlg::~CCmdEditChildDlg() = default;

void CCmdEditChildDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_points.SetSection(m_pCase ? &m_pCase->m_prmSection : nullptr);
}

void CCmdEditChildDlg::ReleaseCase()
{
    m_pCase = nullptr;
    m_points.SetLine(nullptr);
    m_points.SetSection(nullptr);
}

void CCmdEditChildDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(208, 230);
    LayoutNamedListRow(t, IDC_NAMES_LABEL, CString(u"境界線名"), IDC_NAMES);
    t.Add(IDC_SLOPE, ControlKind::PushButton, CString(u"補助"), WS_TABSTOP, 164, 20, 40, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 4, 38, 200, 186);
}

void CCmdEditChildDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAMES, m_names);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdEditChildDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_points.SetupGrid();
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"X座標(m)"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"Y座標(m)"));
    m_grid.SetColWidth(SS_HEADER, 5);
    m_grid.SetColWidth(1, 12);
    m_grid.SetColWidth(2, 12);
    m_grid.OnChange = [this](long, long) {
        SaveGrid();
        Redraw();
    };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow < 1)
            return;
        m_points.ActiveRowMoved(newRow);
        Redraw();
    };
    m_grid.OnBlockSelected = [this](long, long, long, long) {
        UpdateSelection();
        Redraw();
    };
    m_grid.OnClick = [this](long, long row) {
        if (row < 1)
            return;
        UpdateSelection();
        Redraw();
    };
    return TRUE;
}

void CCmdEditChildDlg::SetKind(int kind)
{
    m_kind = kind;
    const bool strata = kind == KIND_STRATA;
    for (int id : {int(IDC_NAMES_LABEL), int(IDC_NAMES), int(IDC_ADD), int(IDC_RENAME), int(IDC_DELETE)})
        if (CWnd* item = GetDlgItem(id))
            item->ShowWindow(strata ? SW_SHOW : SW_HIDE);
    if (CWnd* slope = GetDlgItem(IDC_SLOPE))
        slope->ShowWindow(kind != KIND_WATER && !m_bReadOnly ? SW_SHOW : SW_HIDE);
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_grid.MoveWindow(CRect(rect.left, kEditChildGridTop, rect.right, kEditChildGridTop + rect.Height()));
}

void CCmdEditChildDlg::SetGridColors(COLORREF, COLORREF back)
{
    // The grid draws a selected cell's text in the cell's own colour; only
    // the background follows the page.
    m_grid.SetSelBackColor(back);
}

void CCmdEditChildDlg::ApplyLock()
{
    if (!m_bReadOnly)
        return;
    m_grid.SetAutoClipboard(FALSE);
    SprSetBlockBackColor(&m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), kEditChildLocked);
    SprSetBlockLock(&m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), true);
    if (CWnd* slope = GetDlgItem(IDC_SLOPE))
        slope->ShowWindow(SW_HIDE);
}

void CCmdEditChildDlg::LayoutGrid()
{
    CRect client;
    GetClientRect(&client);
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.right = client.right - rect.left;
    rect.bottom = rect.top + std::max(0, client.Height() - kEditChildGridGap);
    m_grid.MoveWindow(rect);
}

bool CCmdEditChildDlg::HasBoundaries() const
{
    return m_pCase && m_pCase->m_prmSection.danmenTikei.strata.GetSize() > 0;
}

void CCmdEditChildDlg::RefreshBoundaryList()
{
    if (m_kind != KIND_STRATA)
        return;
    m_names.ResetContent();
    if (m_pCase)
        for (const auto& line : m_pCase->m_prmSection.danmenTikei.strata)
            m_names.AddString(line->name);
    const bool any = HasBoundaries();
    const long rows = m_grid.GetMaxRows();
    if (m_bReadOnly) {
        SprSetBlockBackColor(&m_grid, 1, 1, 2, rows, kEditChildLocked);
        for (int id : {int(IDC_ADD), int(IDC_RENAME), int(IDC_DELETE)})
            GetDlgItem(id)->EnableWindow(FALSE);
        SprSetBlockLock(&m_grid, 1, 1, 2, rows, true);
    } else {
        m_grid.EnableWindow(any);
        SprSetBlockBackColor(&m_grid, 1, 1, 2, rows, any ? kEditChildOpen : kEditChildEmpty);
        GetDlgItem(IDC_RENAME)->EnableWindow(any);
        GetDlgItem(IDC_DELETE)->EnableWindow(any);
    }
    m_names.SetCurSel(any ? 0 : -1);
    m_names.EnableWindow(m_names.GetCount() > 0);
}

CDPolyM* CCmdEditChildDlg::GetCurrentLine() const
{
    if (!m_pCase)
        return nullptr;
    CDanmenTikei& terrain = m_pCase->m_prmSection.danmenTikei;
    switch (m_kind) {
    case KIND_GROUND:
        return &terrain.ground;
    case KIND_WATER:
        return &terrain.water;
    default:
        return m_nIndex >= 0 && m_nIndex < terrain.strata.GetSize() ? terrain.strata.GetAt(m_nIndex) : nullptr;
    }
}

void CCmdEditChildDlg::SelectFirstBoundary()
{
    RefreshBoundaryList();
    m_nIndex = m_kind == KIND_STRATA ? m_names.GetCurSel() : -1;
}

void CCmdEditChildDlg::LoadGrid()
{
    CDPolyM* line = GetCurrentLine();
    if (m_kind == KIND_STRATA && m_pCase)
        m_pCase->m_prmSection.editTarget = line;
    m_points.SetLine(line);
    m_points.LoadGrid();
    if (m_bReadOnly)
        SprSetBlockLock(&m_grid, 1, 1, 2, m_grid.GetMaxRows(), true);
}

void CCmdEditChildDlg::SaveGrid() { m_points.SaveGrid(); }

void CCmdEditChildDlg::UpdateSelection() { m_points.UpdateSelection(); }

void CCmdEditChildDlg::SetCmdPos(double x, double y, bool shift)
{
    if (m_kind == KIND_STRATA && !HasBoundaries())
        return;
    if (m_points.SetCmdPos(x, y, shift))
        Redraw();
}

void CCmdEditChildDlg::GetNeighborPoints(CDPointM& prev, CDPointM& next) const
{
    m_points.GetNeighborPoints(prev, next);
}

void CCmdEditChildDlg::DeleteActiveRow()
{
    if (m_points.DeleteActiveRow())
        Redraw();
}

void CCmdEditChildDlg::Redraw() const
{
    if (auto* shape = dynamic_cast<CCmdEditShapeDlg*>(m_pParentWnd))
        shape->FitWhenFirstShaped();
    SendToMainWindow(kEditChildRedraw);
}

void CCmdEditChildDlg::OnKeyDown(short& key)
{
    if (m_grid.GetEditMode())
        return;
    if (key == kEditChildDeleteKey) {
        m_points.ClearSelection();
        Redraw();
        key = 0;
    } else if (key == kEditChildStarPad || key == kEditChildStar) {
        m_points.InterpolateCell();
        Redraw();
        key = 0;
    }
}

void CCmdEditChildDlg::RunMenuCommand(UINT id)
{
    if (m_bReadOnly && id != CPointGrid::IDM_COPY)
        return;
    if (m_points.RunMenuCommand(id))
        Redraw();
}

void CCmdEditChildDlg::OnContextMenu(CWnd*, CPoint screen)
{
    CRect rect;
    m_grid.GetWindowRect(&rect);
    if (!rect.PtInRect(screen) || (m_kind == KIND_STRATA && !HasBoundaries()))
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu* popup = menu.AppendPopup(CString(u"Spread Actions"));
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_CUT, CString(u"切り取り (&X)"));
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_COPY, CString(u"コピー (&C)"));
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_PASTE, CString(u"貼り付け (&V)"));
    popup->AppendMenu(MF_SEPARATOR, 0, CString());
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_INSERT_COPIED, CString(u"コピーした座標の挿入 (&E)"));
    popup->AppendMenu(MF_SEPARATOR, 0, CString());
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_INSERT, CString(u"挿入 (&I)"));
    popup->AppendMenu(MF_STRING, CPointGrid::IDM_DELETE, CString(u"削除 (&D)"));
    if (m_bReadOnly)
        for (UINT id : {CPointGrid::IDM_CUT, CPointGrid::IDM_PASTE, CPointGrid::IDM_INSERT_COPIED,
                 CPointGrid::IDM_INSERT, CPointGrid::IDM_DELETE})
            popup->EnableMenuItem(id, MF_GRAYED);
    RunMenuCommand(popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
}

bool CCmdEditChildDlg::IsDuplicate(const CString& name) const
{
    return m_pCase && m_pCase->m_prmSection.danmenTikei.strata.IsNameDuplication(name);
}

void CCmdEditChildDlg::OnAdd()
{
    if (m_kind != KIND_STRATA || !m_pCase || m_bReadOnly)
        return;
    CSpStratumArray& strata = m_pCase->m_prmSection.danmenTikei.strata;
    CString number;
    number.Format(CString(u"%d"), strata.GetSize() + 1);
    CString name;
    if (!AskUniqueName(
            CString(u"地層境界の追加"), CString(u"追加する境界線名を入力してください"), CString(u"境界線 ") + number,
            [this](const CString& n) { return IsDuplicate(n); }, name))
        return;
    SaveGrid();
    strata.AddNew(nullptr, name);
    RefreshBoundaryList();
    m_nIndex = strata.GetSize() - 1;
    m_names.SetCurSel(m_nIndex);
    LoadGrid();
    m_grid.SetActiveCell(1, 1);
    // The window gives the focus back once the name box has gone, to the
    // widget it kept it in: the new line's first cell takes what is typed
    // then, where the 追加 button would drop it.
    m_grid.SetFocus();
    m_pCase->m_prmSection.editPoly.RemoveAll(true);
    SystemEditConfig::SetBasePos(CDPointM());
    SendToMainWindow(kEditChildBaseMoved);
    Redraw();
}

void CCmdEditChildDlg::OnRename()
{
    if (m_kind != KIND_STRATA || m_bReadOnly || !HasBoundaries() || m_names.GetCurSel() < 0)
        return;
    CSpStratum* line = m_pCase->m_prmSection.danmenTikei.strata.GetAt(m_nIndex);
    if (!line)
        return;
    CString name;
    if (!AskUniqueName(
            CString(u"地層境界名の変更"), CString(u"変更したい地層境界名を入力してください"), line->name,
            [this](const CString& n) { return IsDuplicate(n); }, name))
        return;
    line->name = name;
    const int index = m_nIndex;
    RefreshBoundaryList();
    m_names.SetCurSel(index);
}

void CCmdEditChildDlg::OnDelete()
{
    if (m_kind != KIND_STRATA || m_bReadOnly || !HasBoundaries() || m_names.GetCurSel() < 0)
        return;
    CSpStratumArray& strata = m_pCase->m_prmSection.danmenTikei.strata;
    const CSpStratum* line = strata.GetAt(m_nIndex);
    if (!line)
        return;
    const CString ask = CString(u"地層境界 ") + line->name + CString(u" を削除します。よろしいですか？");
    if (AfxMessageBox(ask, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The drawing must not keep the line that goes.
    m_pCase->m_prmSection.editTarget = nullptr;
    m_points.SetLine(nullptr);
    const int next = strata.Delete(m_nIndex);
    RefreshBoundaryList();
    m_names.SetCurSel(next);
    m_nIndex = next;
    LoadGrid();
    UpdateSelection();
    Redraw();
}

void CCmdEditChildDlg::OnNameChosen()
{
    const int sel = m_names.GetCurSel();
    if (m_kind != KIND_STRATA || sel == m_nIndex)
        return;
    SaveGrid();
    m_nIndex = sel;
    LoadGrid();
    UpdateSelection();
    Redraw();
}

void CCmdEditChildDlg::OnSlope()
{
    if (m_kind == KIND_WATER || m_bReadOnly)
        return;
    SaveGrid();
    SendToMainWindow(kEditChildSlopeInput);
}

BOOL CCmdEditChildDlg::PreTranslateMessage(MSG* msg)
{
    // Enter moves on to the page's next control; inside the grid the grid
    // takes it. Escape is the editor's to pass on.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && GetFocus() != &m_grid && !m_grid.GetEditMode()) {
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
