#pragma once
// CCmdSliceLiquidDlg "過剰間隙水圧集計表": the excess pore-water pressure of
// every slice of a slip circle (CSliceLiquidTable), with "CP"; where the
// conditions stored with the set's result compute FL per slice,
// "上載圧集計" opens the overburden of the slices.
#include "dialogs/section/CmdSliceTableDlg.h"

class CCmdSliceLiquidDlg : public CCmdSliceTableDlg
{
public:
    enum { IDD = 7003, IDC_GRID = 7107, IDC_OVERBURDEN = 7207, IDC_FORMULA = 7208 };
    explicit CCmdSliceLiquidDlg(CWnd* parent = nullptr);

    CString CopyText() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void FillTable() override;

private:
    void OnOverburden();
};
