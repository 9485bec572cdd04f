#pragma once
// CCmdSliceLiquidSubDlg "液状化考慮分集計表 (上載圧集計)": the overburden of
// every slice with liquefaction values (CSliceLiquidSubTable) and the unit
// weight of water it follows from, with "CP".
#include "dialogs/section/CmdSliceTableDlg.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdSliceLiquidSubDlg : public CCmdSliceTableDlg
{
public:
    enum {
        IDD = 7050,
        IDC_GRID = 7107,
        IDC_GAMMA_W = 1551,
        IDC_GAMMA_W_UNIT = 1552,
        IDC_GAMMA_W_LABEL = 1553,
        IDC_FORMULA1 = 7209,
        IDC_FORMULA2 = 7210,
    };
    explicit CCmdSliceLiquidSubDlg(CWnd* parent = nullptr);

    CString CopyText() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void FillTable() override;

private:
    double GammaW() const;

    CExpEdit m_gammaW;
    CExpStatic m_gammaWLabel;
    CExpStatic m_gammaWUnit;
};
