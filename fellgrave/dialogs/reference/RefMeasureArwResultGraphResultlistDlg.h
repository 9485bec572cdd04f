#pragma once
// CRefMeasureArwResultGraphResultlistDlg: the modal "応力解析結果一覧表" of
// the sheet-pile stress analysis: one row per node of the beam model
// (depths, member, ground modulus, displacement, deflection angle, moment,
// shear), the largest displacement and moment in red, and the beam pitch,
// which the user may fix on the live countermeasure ("指定").
#include "dialogs/reference/RefArwPitchDlg.h"
#include "framework/ui/grid/Spread7.h"

class CPrmMesArwResList;

class CRefMeasureArwResultGraphResultlistDlg : public CRefArwPitchDlg
{
public:
    enum { IDD = 219, IDC_GRID = 1133 };
    explicit CRefMeasureArwResultGraphResultlistDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwResultGraphResultlistDlg() override;

    void SetManageCore(CManageCore* core);
    CSpread7& Grid() { return m_grid; }

    // The header texts and colours of the node grid.
    static void PrepareGrid(CSpread7* grid);
    // One row per node, blank values empty; the depth below the head and the
    // value of the largest displacement (column 6) and moment (column 8) red.
    static void FillGrid(CSpread7* grid, const CPrmMesArwResList& rows);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrepareGrids() override { PrepareGrid(&m_grid); }
    void FillGrids(CPrmMeasure& measure) override;

private:
    CSpread7 m_grid;
};
