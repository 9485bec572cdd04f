#pragma once
// CCmdSliceInfoDlg "スライス詳細集計表": the stratum pieces of every slice of
// a slip circle (CSliceDetailTable) and the total area of the slices, with
// "CP".
#include "dialogs/section/CmdSliceTableDlg.h"
#include "stage/ExpStatic.h"

class CCalcDriver;

class CCmdSliceInfoDlg : public CCmdSliceTableDlg
{
public:
    enum { IDD = 7004, IDC_GRID = 7107, IDC_TOTAL = 7203, IDC_TOTAL_CAPTION = 7204 };
    explicit CCmdSliceInfoDlg(CWnd* parent = nullptr);

    using CCmdSliceTableDlg::SetManageCore;
    // The shown calculation case, the driver that made the list and the
    // stability set besides.
    void SetManageCore(CManageCore* core, CSliceList* list, int shownCase, const CCalcDriver* driver, int arc);
    CString CopyText() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void FillTable() override;

private:
    int m_nShownCase = 0;
    const CCalcDriver* m_pDriver = nullptr;
    CExpStatic m_total;
    CExpStatic m_totalCaption;
};
