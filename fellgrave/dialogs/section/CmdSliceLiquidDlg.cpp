/*
 * Shows the pore-pressure table of a slice list and, for one calculation method, a button leading
 * to the overburden table. The base class calls FillTable once the controls exist, so the button
 * can be shown or hidden there.
 */
#include "dialogs/section/CmdSliceLiquidDlg.h"

#include "dialogs/section/CmdSliceLiquidSubDlg.h"
#include "dialogs/section/SliceLiquidTable.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"

CCmdSliceLiquidDlg::CCmdSliceLiquidDlg(CWnd* parent)
    : CCmdSliceTableDlg(IDD, IDC_GRID, 9999, true, parent)
{
    SetCommandHandler(
        IDC_OVERBURDEN, [this] { OnOverburden(); }, BN_CLICKED);
}

void CCmdSliceLiquidDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 540, cy = 280;
    LayoutTable(t, u"過剰間隙水圧集計表", cx, cy, 28);
    t.Add(IDC_FORMULA, ControlKind::Static, CString(u"※ ⊿U = (N-U)・ru"), SS_CENTERIMAGE, 34, cy - 20, 100, 12);
    t.Add(IDC_OVERBURDEN, ControlKind::PushButton, CString(u"上載圧集計"), WS_TABSTOP, cx - 120, cy - 21, 58, 14);
}

void CCmdSliceLiquidDlg::FillTable()
{
    // The method comes from the conditions stored with the result of the chosen set. Without a
    // case it is 0, which also hides the button, as only method 2 shows it.
    const int method = m_pCase ? m_pCase->m_prmResult[m_nArc].prmCalc.nDuMethod : 0;
    CSliceLiquidTable::Init(m_grid);
    CSliceLiquidTable::Fill(m_grid, m_pList, method, m_pCase);
    GetDlgItem(IDC_OVERBURDEN)->ShowWindow(method == 2 ? SW_SHOW : SW_HIDE);
}

void CCmdSliceLiquidDlg::OnOverburden()
{
    CCmdSliceLiquidSubDlg dlg;
    dlg.SetManageCore(m_pManageCore, m_pList, m_nArc);
    dlg.DoModal();
}

CString CCmdSliceLiquidDlg::CopyText() { return CSliceLiquidTable::CopyText(m_grid); }
