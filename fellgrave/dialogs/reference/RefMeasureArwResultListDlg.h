#pragma once
// CRefMeasureArwResultListDlg: the modal "計算結果一覧表" of the sheet-pile
// design: the loads by depth ("荷重") and the layers from the first bearing
// or reaction layer down with their subgrade reaction coefficients
// ("地盤反力係数"), each layer's class in its colour, and the pitch of the
// soil springs, which the user may fix on the live countermeasure ("指定").
#include "dialogs/reference/RefArwPitchDlg.h"
#include "framework/Array.h"
#include "framework/ui/grid/Spread7.h"

class CPrmMesArwLoad;
struct tagMARW_SOIL;

class CRefMeasureArwResultListDlg : public CRefArwPitchDlg
{
public:
    enum { IDD = 216, IDC_LOAD_GRID = 1063, IDC_SOIL_GRID = 1066 };
    explicit CRefMeasureArwResultListDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwResultListDlg() override;

    // Takes the selected countermeasure and collects its layers from the
    // first bearing or reaction layer down (once: a recalculation keeps the
    // soil table).
    void SetManageCore(CManageCore* core);
    const CArray<tagMARW_SOIL*>& SoilRows() const { return m_soilRows; }
    CSpread7& LoadGrid() { return m_loadGrid; }
    CSpread7& SoilGrid() { return m_soilGrid; }

    static void PrepareLoadGrid(CSpread7* grid);
    static void PrepareSoilGrid(CSpread7* grid);
    static void FillLoadGrid(CSpread7* grid, const CPrmMesArwLoad& rows);
    // kH and kH' only for a layer that gives subgrade reaction.
    static void FillSoilGrid(CSpread7* grid, const CArray<tagMARW_SOIL*>& rows);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    void PrepareGrids() override;
    void FillGrids(CPrmMeasure& measure) override;

private:
    CArray<tagMARW_SOIL*> m_soilRows; // into the countermeasure's soil table
    CSpread7 m_loadGrid;
    CSpread7 m_soilGrid;
};
