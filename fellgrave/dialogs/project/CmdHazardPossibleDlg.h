#pragma once
// CCmdHazardPossibleDlg: paints the grade-2 classes, the degree of
// liquefaction possibility, onto the zoning polygons (0x8134); a polygon
// takes the class as its rank and keeps its micro-landform.
#include "dialogs/project/CmdHazardPaintDlg.h"

class CCmdHazardPossibleDlg : public CCmdHazardPaintDlg
{
public:
    enum { IDD = 5033, WM_CLOSE_DLG = 0x8134 };
    explicit CCmdHazardPossibleDlg(CWnd* parent = nullptr);

protected:
    CString Caption() const override;
    int TextColumns() const override { return 3; }
    CString Header(int column) const override;
    double ColumnWidth(int column) const override;
    CString ClassText(const CDataZoning& legend, int cls, int column) const override;
    void ShowHelp() const override;
};
