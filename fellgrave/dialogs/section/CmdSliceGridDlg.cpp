/*
 * Supplies the caption, size and content of the slice coordinate table, while the base class
 * creates the controls and calls FillTable on opening.
 */
#include "dialogs/section/CmdSliceGridDlg.h"

#include "dialogs/section/SliceCoordTable.h"

CCmdSliceGridDlg::CCmdSliceGridDlg(CWnd* parent)
    : CCmdSliceTableDlg(IDD, IDC_GRID, 9999, false, parent)
{
}

void CCmdSliceGridDlg::LayoutDialog(CDialogTemplate& t) { LayoutTable(t, u"スライス座標情報", 400, 260, 28); }

void CCmdSliceGridDlg::FillTable()
{
    CSliceCoordTable::Init(m_grid);
    CSliceCoordTable::Fill(m_grid, m_pList);
}
