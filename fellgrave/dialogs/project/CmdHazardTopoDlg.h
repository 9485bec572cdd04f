#pragma once
// CCmdHazardTopoDlg: paints micro-landform classes onto the zoning polygons
// (0x8132); a polygon takes the class and its rank.
#include "dialogs/project/CmdHazardPaintDlg.h"

class CCmdHazardTopoDlg : public CCmdHazardPaintDlg
{
public:
    enum { IDD = 5036, WM_CLOSE_DLG = 0x8132 };
    explicit CCmdHazardTopoDlg(CWnd* parent = nullptr);

protected:
    CString Caption() const override;
    int TextColumns() const override { return 2; }
    CString Header(int column) const override;
    double ColumnWidth(int column) const override;
    CString ClassText(const CDataZoning& legend, int cls, int column) const override;
    void ShowHelp() const override;
};
