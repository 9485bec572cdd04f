/*
 * Fills in the class table of the painting dialog for the micro-landforms: the name in column 0
 * and the rank beside it. CCmdHazardPaintDlg, handed the kind KIND_TOPO, does the painting and
 * asks for these texts and widths column by column.
 */
#include "dialogs/project/CmdHazardTopoDlg.h"

#include "dialogs/project/ZoningPaintEdit.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "map/DataZoning.h"

CCmdHazardTopoDlg::CCmdHazardTopoDlg(CWnd* parent)
    : CCmdHazardPaintDlg(IDD, WM_CLOSE_DLG, CZoningPaintEdit::KIND_TOPO, parent)
{
}

CString CCmdHazardTopoDlg::Caption() const { return CString(u"微地形分類図"); }

CString CCmdHazardTopoDlg::Header(int column) const
{
    return column == 0 ? CString(u"微地形分類") : CString(u"ランク");
}

double CCmdHazardTopoDlg::ColumnWidth(int column) const { return column == 0 ? 26 : 8; }

CString CCmdHazardTopoDlg::ClassText(const CDataZoning& legend, int cls, int column) const
{
    const tagZONINGTOPO topo = legend.GetZoningTopo(cls);
    // Every column but 0 yields the rank as a decimal number.
    return column == 0 ? topo.strName : FormatString(CString(u"%d"), topo.nRank);
}

void CCmdHazardTopoDlg::ShowHelp() const { CRefZoningDlg().DoModal(); }
