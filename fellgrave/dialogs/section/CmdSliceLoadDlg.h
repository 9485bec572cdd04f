#pragma once
// CCmdSliceLoadDlg "上載荷重集計表": the loads on the slices of a slip
// circle (CSliceLoadTable), with "CP".
#include "dialogs/section/CmdSliceTableDlg.h"

class CCmdSliceLoadDlg : public CCmdSliceTableDlg
{
public:
    enum { IDD = 7002, IDC_GRID = 7113 };
    explicit CCmdSliceLoadDlg(CWnd* parent = nullptr);
    CString CopyText() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void FillTable() override;
};
