/*
 * Fills the detail table from a slice list and shows the total area below it. SetManageCore must
 * run before the dialog opens, because the base class calls FillTable during initialization and
 * that reads the stored case, list and driver. The list and the driver are only borrowed and have
 * to outlive the dialog.
 */
#include "dialogs/section/CmdSliceInfoDlg.h"

#include "dialogs/section/SliceDetailTable.h"
#include "dialogs/section/SliceTable.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "stability/CalcDriver.h"

CCmdSliceInfoDlg::CCmdSliceInfoDlg(CWnd* parent)
    : CCmdSliceTableDlg(IDD, IDC_GRID, 1000, true, parent)
{
}

void CCmdSliceInfoDlg::SetManageCore(
    CManageCore* core, CSliceList* list, int shownCase, const CCalcDriver* driver, int arc)
{
    CCmdSliceTableDlg::SetManageCore(core, list, arc);
    m_nShownCase = shownCase == 1 ? 1 : 0;
    m_pDriver = driver;
}

void CCmdSliceInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 540, cy = 300;
    LayoutTable(t, u"スライス詳細集計表", cx, cy, 28);
    t.Add(IDC_TOTAL_CAPTION, ControlKind::Static, CString(u"(計)"), SS_CENTERIMAGE | SS_CENTER, 300, cy - 20, 30, 12);
    t.Add(IDC_TOTAL, ControlKind::Static, CString(), SS_CENTERIMAGE | SS_RIGHT, 332, cy - 20, 50, 12);
}

void CCmdSliceInfoDlg::DoDataExchange(CDataExchange* dx)
{
    CCmdSliceTableDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TOTAL, m_total);
    DDX_Control(dx, IDC_TOTAL_CAPTION, m_totalCaption);
}

void CCmdSliceInfoDlg::FillTable()
{
    CSliceDetailTable::Init(m_grid, m_pCase);
    CSliceDetailTable::Fill(m_grid, m_pList, m_nShownCase, m_pCase);
    m_totalCaption.SetBackColor(0xFFFFDB);
    m_total.SetBackColor(CSliceTable::kLockBack);
    // The total is taken from the driver, not added up from the grid; without a driver or a total
    // the field is left empty.
    const CSlice* total = m_pDriver ? m_pDriver->GetTotalData(0, m_nShownCase) : nullptr;
    // The digits follow the rounding settings of the chosen set's result, or are 2 without a case.
    const int digits = m_pCase ? m_pCase->m_prmResult[m_nArc].rounding.Digit(111) : 2;
    m_total.SetText(total ? FormatDouble(total->A, digits) : CString());
}

CString CCmdSliceInfoDlg::CopyText() { return CSliceDetailTable::CopyText(m_grid, m_nShownCase); }
