#pragma once
// CCmdSliceGridDlg "スライス座標情報": the elevations at every slice boundary
// of a slip circle and the slices' centroids (CSliceCoordTable).
#include "dialogs/section/CmdSliceTableDlg.h"

class CCmdSliceGridDlg : public CCmdSliceTableDlg
{
public:
    enum { IDD = 7005, IDC_GRID = 7107 };
    explicit CCmdSliceGridDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void FillTable() override;
};
