/*
 * Fills the load table from the borrowed slice list; the base class creates the controls, calls
 * FillTable on opening and CopyText when "CP" is pressed.
 */
#include "dialogs/section/CmdSliceLoadDlg.h"

#include "dialogs/section/SliceLoadTable.h"

CCmdSliceLoadDlg::CCmdSliceLoadDlg(CWnd* parent)
    : CCmdSliceTableDlg(IDD, IDC_GRID, 9999, true, parent)
{
}

void CCmdSliceLoadDlg::LayoutDialog(CDialogTemplate& t) { LayoutTable(t, u"上載荷重集計表", 540, 260, 28); }

void CCmdSliceLoadDlg::FillTable()
{
    CSliceLoadTable::Init(m_grid);
    CSliceLoadTable::Fill(m_grid, m_pList);
}

CString CCmdSliceLoadDlg::CopyText() { return CSliceLoadTable::CopyText(m_grid); }
