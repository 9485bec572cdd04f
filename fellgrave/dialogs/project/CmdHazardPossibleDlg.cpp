/*
 * Fills in the class table of the painting dialog for the liquefaction grades, while
 * CCmdHazardPaintDlg, handed the kind KIND_POSSIBLE, does the painting. Header, ColumnWidth and
 * ClassText share one column order, so a change to one must be made in all three and in
 * TextColumns.
 */
#include "dialogs/project/CmdHazardPossibleDlg.h"

#include "dialogs/project/ZoningPaintEdit.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "map/DataZoning.h"

CCmdHazardPossibleDlg::CCmdHazardPossibleDlg(CWnd* parent)
    : CCmdHazardPaintDlg(IDD, WM_CLOSE_DLG, CZoningPaintEdit::KIND_POSSIBLE, parent)
{
}

CString CCmdHazardPossibleDlg::Caption() const { return CString(u"液状化の可能性"); }

CString CCmdHazardPossibleDlg::Header(int column) const
{
    switch (column) {
    case 0:
        return CString(u"レベル1地震動");
    case 1:
        return CString(u"レベル2地震動");
    default:
        return CString(u"微地形");
    }
}

double CCmdHazardPossibleDlg::ColumnWidth(int column) const { return column < 2 ? 10 : 30; }

CString CCmdHazardPossibleDlg::ClassText(const CDataZoning& legend, int cls, int column) const
{
    const tagZONINGPOSSIBLE possible = legend.GetZoningPossible(cls);
    switch (column) {
    case 0:
        return possible.strLevel1;
    case 1:
        return possible.strLevel2;
    default:
        // The two name parts are joined without a separator, so a blank between them has to come
        // from the legend itself.
        return possible.strName1 + possible.strName2;
    }
}

void CCmdHazardPossibleDlg::ShowHelp() const { CRefPossibleDlg().DoModal(); }
