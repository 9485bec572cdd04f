/*
 * Slices one slip circle of a stored result again and shows the slices in a grid, on the section
 * and in further tables. SetManageCore must run before the dialog opens, since OnInitDialog works
 * on the case, result, side and row it sets. RunDriver fills the driver's slice lists, ShowCase
 * picks one as m_pList and hands it to the result, and the table dialogs receive that same
 * pointer. The dialog changes the case's view and the result's draw mode while it is open, and
 * Close puts both back; the auto-zoom flag in the core keeps the last choice.
 */
#include "dialogs/section/CmdSliceDlg.h"

#include "dialogs/countermeasure/PrintEntryDlg.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/CmdSliceGridDlg.h"
#include "dialogs/section/CmdSliceInfoDlg.h"
#include "dialogs/section/CmdSliceLiquidDlg.h"
#include "dialogs/section/CmdSliceLoadDlg.h"
#include "dialogs/section/SliceListTable.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/UiFunc.h"

namespace {

constexpr UINT kSliceDlgWordOut = 0x8023;

} // namespace

CCmdSliceDlg::CCmdSliceDlg(CWnd* parent)
    : CGridResizeDlg(IDD, parent)
{
    SetCommandHandler(
        IDC_COPY, [this] { OnCopy(); }, BN_CLICKED);
    SetCommandHandler(
        IDC_PRINT, [this] { OnPrint(); }, BN_CLICKED);
    // The id is captured by value because the handler runs long after the loop variable is gone.
    for (int id : {int(IDC_COORD), int(IDC_DETAIL), int(IDC_LOAD), int(IDC_LIQUID)})
        SetCommandHandler(
            id, [this, id] { OnTable(id); }, BN_CLICKED);
    SetCommandHandler(
        IDC_AUTO_ZOOM, [this] { OnAutoZoom(); }, BN_CLICKED);
}

CCmdSliceDlg::~CCmdSliceDlg() = default;

void CCmdSliceDlg::SetManageCore(CManageCore* core, int side, int row, int arc)
{
    m_pManageCore = core;
    // A side other than 1 counts as 0, so the value can index meshResult whatever the caller
    // passes; the set below is treated alike.
    m_nSide = side == 1 ? 1 : 0;
    // Rows count from 1, so row 3 becomes index 2 and row 0 becomes -1, which the other methods
    // take as no circle.
    m_nIndex = row - 1;
    m_nArc = arc == 1 ? 1 : 0;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pResult = m_pCase ? &m_pCase->m_prmResult[m_nArc] : nullptr;
}

void CCmdSliceDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス情報"));
    t.SetSize(540, 250);
    t.Add(IDC_COORD, ControlKind::PushButton, CString(u"スライス座標情報"), WS_TABSTOP, 7, 7, 72, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"スライス詳細集計表"), WS_TABSTOP, 82, 7, 78, 14);
    t.Add(IDC_LOAD, ControlKind::PushButton, CString(u"上載荷重集計表"), WS_TABSTOP, 163, 7, 72, 14);
    t.Add(IDC_LIQUID, ControlKind::PushButton, CString(u"過剰間隙水圧集計表"), WS_TABSTOP, 238, 7, 80, 14);
    t.Add(
        IDC_AUTO_ZOOM, ControlKind::CheckBox, CString(u"円弧の自動拡大"), BS_AUTOCHECKBOX | WS_TABSTOP, 330, 9, 80, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, 526, 196);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 229, 50, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"CP"), BS_OWNERDRAW | WS_TABSTOP, 60, 229, 20, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 483, 229, 50, 14);
}

void CCmdSliceDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_COPY, m_copy);
}

BOOL CCmdSliceDlg::OnInitDialog()
{
    CGridResizeDlg::OnInitDialog();
    m_copy.SetBitmaps(3023, 3022, false);
    // The view and the draw mode are saved before SetDrawMode and ShowCase change them, as Close
    // writes these copies back.
    if (m_pCase)
        m_savedView.Copy(&m_pCase->m_view);
    if (m_pResult)
        m_nDrawMode = m_pResult->keyShow.GetDrawMode();
    CSliceListTable::Init(m_grid, m_pCase);
    m_nShownCase = 0;
    if (m_pResult)
        m_pResult->keyShow.SetDrawMode(0);
    // The box has to be set before ShowCase, which reads it to decide whether to zoom.
    CheckDlgButton(IDC_AUTO_ZOOM, m_pManageCore && m_pManageCore->m_bArcAutoZoom ? BST_CHECKED : BST_UNCHECKED);
    // RunDriver may reset m_nIndex to -1, so the test for a circle comes after it.
    RunDriver();
    if (m_nIndex >= 0)
        CSliceListTable::Fill(m_grid, m_driver.pSliceList[0][0].get(), m_driver.GetTotalData(0, 0), m_pCase);
    else
        CSliceListTable::Fill(m_grid, nullptr, nullptr, m_pCase);
    ShowCase(0);

    // The dialog may grow in height but not in width.
    m_resize.Start(this, 0, 9999);
    m_resize.Add(&m_grid, false, false, false, true);
    m_resize.Add(GetDlgItem(IDC_PRINT), false, true, false, false);
    m_resize.Add(&m_copy, false, true, false, false);
    m_resize.Add(GetDlgItem(IDOK), true, true, false, false);
    m_resize.SetGrid([this] { return &m_grid; });
    m_resize.Ready();
    SendToMainWindow(WM_APP_REDRAW);
    return TRUE;
}

void CCmdSliceDlg::RunDriver()
{
    if (!m_pResult || !m_pCase || m_nIndex < 0)
        return;
    const CRepPointSerial& shown = m_pResult->meshResult[m_nSide].serialShow[0];
    // A row past the end of the shown circles becomes -1, so the dialog opens with an empty table
    // instead of reading outside the list.
    if (m_nIndex >= shown.GetSize()) {
        m_nIndex = -1;
        return;
    }
    CRepPoint* circle = shown.GetAt(m_nIndex);
    // The set with countermeasures is sliced over the section without them.
    m_pResult->pBaseTikei = m_nArc == 1 ? &m_pCase->m_prmResult[0].tikei : nullptr;
    m_driver.SetData(m_pResult, &circle->lineSlide[0], m_nSide, circle->ptCenter, 0);
    // Both calculation cases are prepared, so ShowCase can take either list without another run.
    for (int k = 0; k < 2; ++k) {
        m_driver.CreateSliceList(0, k);
        m_driver.KeisanFs(0, k);
    }
}

void CCmdSliceDlg::ShowCase(int shownCase)
{
    m_nShownCase = shownCase;
    const tagCALCPATTERN* pattern = m_pResult ? m_pResult->prmCalc.GetPattern(0, 0) : nullptr;
    // Case 0 needs nCase0 equal to 1 and nShowPattern equal to 0; case 1 needs nCase1 equal to 2
    // or 3. With nCase0 at 1 but nShowPattern at 1, for example, the button stays disabled for
    // case 0.
    const bool liquid = pattern
        && ((shownCase == 0 && pattern->nCase0 == 1 && m_pResult->keyShow.nShowPattern == 0)
            || (shownCase == 1 && (pattern->nCase1 == 2 || pattern->nCase1 == 3)));
    GetDlgItem(IDC_LIQUID)->EnableWindow(liquid);
    // The driver owns the list; m_pList only borrows it and must not be deleted here.
    m_pList = m_nIndex >= 0 ? m_driver.pSliceList[0][shownCase].get() : nullptr;
    if (m_pResult)
        m_pResult->SetSliceInfo(m_pList);
    if (IsDlgButtonChecked(IDC_AUTO_ZOOM) == BST_CHECKED)
        ZoomToSlices();
    const bool slices = m_pList && m_pList->GetSliceSize() > 0;
    GetDlgItem(IDC_COORD)->EnableWindow(slices);
    GetDlgItem(IDC_DETAIL)->EnableWindow(slices);
    // IsLoadExist is reached only when slices is true, which also guarantees that m_pList is not
    // null.
    GetDlgItem(IDC_LOAD)->EnableWindow(slices && m_pList->IsLoadExist());
}

void CCmdSliceDlg::ZoomToSlices()
{
    if (!m_pList || !m_pCase)
        return;
    CViewInfo zoomed;
    m_pCase->GetSliceZoomViewInfo(m_pList, zoomed, nullptr);
    // This overwrites the case's own view and sends no redraw; OnInitDialog and OnAutoZoom send
    // one afterwards.
    m_pCase->m_view.Copy(&zoomed);
}

CString CCmdSliceDlg::CopyTableText() { return CSliceListTable::CopyText(m_grid); }

void CCmdSliceDlg::OnCopy() { CopyTextToClipboard(this, CopyTableText()); }

void CCmdSliceDlg::OnTable(int id)
{
    if (m_nIndex < 0)
        return;
    switch (id) {
    case IDC_COORD: {
        CCmdSliceGridDlg dlg;
        dlg.SetManageCore(m_pManageCore, m_pList);
        dlg.DoModal();
        break;
    }
    case IDC_DETAIL: {
        CCmdSliceInfoDlg dlg;
        dlg.SetManageCore(m_pManageCore, m_pList, m_nShownCase, &m_driver, m_nArc);
        dlg.DoModal();
        break;
    }
    case IDC_LOAD: {
        CCmdSliceLoadDlg dlg;
        dlg.SetManageCore(m_pManageCore, m_pList);
        dlg.DoModal();
        break;
    }
    // Only the liquefaction button ends up here, since the constructor registers four ids and the
    // other three have their own case.
    default: {
        CCmdSliceLiquidDlg dlg;
        dlg.SetManageCore(m_pManageCore, m_pList, m_nArc);
        dlg.DoModal();
        break;
    }
    }
}

void CCmdSliceDlg::OnPrint()
{
    CPrintEntryDlg dlg;
    // The print dialog takes the row counted from 1 again, so index 2 is passed as 3 and no circle
    // as 0.
    dlg.SetManageCore(m_pManageCore, m_nSide, m_nIndex + 1, m_nArc);
    if (dlg.DoModal() != IDOK)
        return;
    // The print command is posted, so it runs once this handler is done;
    // the frame takes it on to the view.
    if (dlg.GetOutput() == 0)
        PostMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    else if (dlg.GetOutput() == 1)
        SendToMainWindow(kSliceDlgWordOut);
}

// Switching the zoom off returns to the view saved when the dialog opened, and the choice is kept
// in the core for the next opening.
void CCmdSliceDlg::OnAutoZoom()
{
    const bool on = IsDlgButtonChecked(IDC_AUTO_ZOOM) == BST_CHECKED;
    if (m_pManageCore)
        m_pManageCore->m_bArcAutoZoom = on ? 1 : 0;
    if (on)
        ZoomToSlices();
    else if (m_pCase)
        m_pCase->m_view.Copy(&m_savedView);
    SendToMainWindow(WM_APP_REDRAW);
}

void CCmdSliceDlg::Close(int result)
{
    if (m_pResult) {
        // The result has to let go of the slices here, because the driver that owns them is a
        // member and is destroyed with the dialog.
        m_pResult->SetSliceInfo(nullptr);
        m_pResult->keyShow.SetDrawMode(m_nDrawMode);
    }
    if (m_pCase)
        m_pCase->m_view.Copy(&m_savedView);
    m_pList = nullptr;
    SendToMainWindow(WM_APP_REDRAW);
    EndAndClose(result, result == IDOK ? 1 : 2);
}

void CCmdSliceDlg::OnOK() { Close(IDOK); }

void CCmdSliceDlg::OnCancel() { Close(IDCANCEL); }
