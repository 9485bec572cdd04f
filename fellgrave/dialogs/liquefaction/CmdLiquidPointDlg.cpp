/*
 * Moves analysis points between a working copy, the dialog's controls and the core. SetManageCore
 * fills the copy and keeps the core pointer that paging, OK and Cancel depend on, so it must run
 * first. Outside browsing mode, leaving a point runs the same chain as OK: ReadPage brings the
 * controls into the shown point, CheckPage may stop the move, and CommitPoint writes a changed
 * point to the core. m_bWritten remembers such a write and decides how Cancel ends.
 */
#include "dialogs/liquefaction/CmdLiquidPointDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/MessageBox.h"
#include "framework/ui/grid/Spread7.h"
#include "model/ManageCore.h"

CCmdLiquidPointDlg::CCmdLiquidPointDlg(UINT idd, CWnd* parent)
    : CCommandDlg(idd, parent)
{
    SetCommandHandler(IDC_PREV, [this] { Navigate(-1); });
    SetCommandHandler(IDC_NEXT, [this] { Navigate(1); });
    SetCommandHandler(IDC_CHOOSE, [this] { OnChoosePoint(); });
}

CCmdLiquidPointDlg::~CCmdLiquidPointDlg() = default;

void CCmdLiquidPointDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    const CPrmAnalyzeArray& points = core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    m_points.Copy(points, core->m_Core.GetType(), true);
    m_nOpenSel = points.GetSelIndex();
}

int CCmdLiquidPointDlg::Type() const { return m_pManageCore ? m_pManageCore->m_Core.GetType() : 0; }

bool CCmdLiquidPointDlg::IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const
{
    return shown.IsSame(core);
}

BOOL CCmdLiquidPointDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_bWritten = false;
    return TRUE;
}

bool CCmdLiquidPointDlg::EnterMovesFocus(MSG* msg, CSpread7& grid)
{
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
        return false;
    CWnd* focus = GetFocus();
    if (focus == GetDlgItem(IDOK) || focus == &grid || grid.GetEditMode())
        return false;
    NextDlgCtrl();
    return true;
}

void CCmdLiquidPointDlg::UpdatePaging() { UpdatePagingButtons(*this, m_points); }

CPrmAnapack* CCmdLiquidPointDlg::CorePoint() const
{
    CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    const int sel = m_points.GetSelIndex();
    return sel >= 0 && sel < points.GetSize() ? points.GetAt(sel) : nullptr;
}

bool CCmdLiquidPointDlg::HasUncommittedEdits()
{
    // Compares the working copy, not the controls, so ReadPage must run first for fresh input to
    // count. Without a shown point or a core point the answer is false.
    const CPrmAnapack* shown = Shown();
    const CPrmAnapack* target = CorePoint();
    return shown && target && !IsSamePoint(*shown, *target);
}

bool CCmdLiquidPointDlg::MayDiscardShownEdits()
{
    if (m_bWritten)
        return true;
    ReadPage(false);
    return !HasUncommittedEdits()
        || AfxMessageBox(
               CString(u"表示中の地点で入力した内容は破棄されます。\nよろしいですか？"), MB_YESNO | MB_ICONQUESTION)
        == IDYES;
}

bool CCmdLiquidPointDlg::CommitPoint()
{
    CPrmAnapack* shown = Shown();
    CPrmAnapack* target = CorePoint();
    if (!shown || !target || IsSamePoint(*shown, *target))
        return false;
    // Runs only for a point already found changed. The names of released inputs are read from
    // target before Copy overwrites them.
    PrepareCommit(*shown);
    if (WarnsOfReleasedInputs() && target->IsInputClear())
        AfxMessageBox(CString(u"以下の指定値が解除されます。\n") + target->GetInputName() + CString(u"\n"), MB_OK);
    target->Copy(*shown, Type());
    target->SetModify();
    m_bWritten = true;
    SetDlgItemText(IDCANCEL, CString(u"閉じる"));
    return true;
}

void CCmdLiquidPointDlg::Navigate(int delta)
{
    // With 3 points and index 2 shown, a delta of 1 gives 3 and returns before the page is read.
    const int index = m_points.GetSelIndex() + delta;
    if (index < 0 || index >= m_points.GetSize())
        return;
    ReadPage(false);
    if (!IsBrowsing() && !CheckPage())
        return;
    if (!IsBrowsing())
        CommitPoint();
    // The selection moves only after reading and committing, because both act on the point it
    // names.
    m_points.SetSelAnalyze(index);
    UpdatePaging();
    FillPage();
    OnPageChanged();
    if (!IsBrowsing())
        SelectPointInCore(m_pManageCore, index);
}

void CCmdLiquidPointDlg::OnChoosePoint()
{
    ReadPage(false);
    if (!IsBrowsing() && !CheckPage())
        return;
    CPrmAnalyzeArray& points = *m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray;
    const int coreSel = points.GetSelIndex();
    int index = -1;
    if (!ChoosePointInCore(m_pManageCore, index))
        return;
    if (IsBrowsing())
        points.SetSelAnalyze(coreSel);
    // Navigate takes a distance: shown 1 and chosen 4 give 3. Choosing the shown point gives 0,
    // which still refills the page.
    Navigate(index - m_points.GetSelIndex());
}

void CCmdLiquidPointDlg::OnOK()
{
    ReadPage(true);
    if (!CheckPage())
        return;
    CPrmAnalyzeArray& points = m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    // Kept outside the condition so that the commit runs whatever the other tests say. With no
    // difference at all the dialog ends with IDCANCEL.
    const bool committed = CommitPoint();
    if (committed || m_bWritten || !m_points.IsSame(points, false)) {
        points.Copy(m_points, Type(), false);
        OnListWritten(points);
        points.SetModify();
        EndDialog(IDOK);
        return;
    }
    EndDialog(IDCANCEL);
}

void CCmdLiquidPointDlg::OnCancel()
{
    // OnOK also reads, checks and commits the shown page, so a failed check keeps the dialog open
    // even on Cancel.
    if (m_bWritten) {
        OnOK();
        return;
    }
    SelectPointInCore(m_pManageCore, m_nOpenSel);
    EndDialog(IDCANCEL);
}
