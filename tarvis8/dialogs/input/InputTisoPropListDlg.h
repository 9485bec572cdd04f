#pragma once
// CInputTisoPropListDlg: "地層の設定", the site's stratum properties in the
// grid, one row a stratum (name, display colour, soil name, γt, γsat, φ, C
// and the strength increase with depth), edited on copies. Rows take soil
// values from the geology library ("参考値") and move up and down; OK
// writes the rows into the condition list in their new order and leaves
// the map from each old index to its new one. The grid refuses soil values
// no stratum can have (arn::SoilValue).
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/StratumProp.h"

#include <vector>

namespace arn {
class CConditionList;
class CSpTopograph;
} // namespace arn

class CInputTisoPropListDlg : public CDialog
{
public:
    enum { IDD = 546, IDC_GRID = 1421, IDC_REFERENCE = 1025, IDC_UP = 1573, IDC_DOWN = 1574 };
    enum Column : long {
        ColName = 1,
        ColColorCode, // hidden: the colour as a number
        ColColor, // the colour as the cell's background
        ColSoil,
        ColGammaT,
        ColGammaSat,
        ColPhi,
        ColC,
        ColUseCoef, // check: the strength increase is considered
        ColCoef,
        ColBaseY,
        ColResidual, // hidden
        ColCount = ColResidual,
    };

    CInputTisoPropListDlg();
    ~CInputTisoPropListDlg() override;

    // Copies of the condition list's properties, in their order; the count.
    int LoadProps(arn::CConditionList& cl);
    std::vector<arn::CStratumProp>& Props() { return m_props; }
    // After OK: for each index at opening, the property's new index.
    const std::vector<UINT>& GetMap() const { return m_map; }
    CSpread7& Grid() { return m_grid; }
    // The rows selected from the start row, extent rows up or down.
    void SelectRows(long start, long extent);
    // Moves the active row up (-1) or down (+1).
    void MoveRow(int step);
    // The soil values of a geology preset into the selected rows.
    void TakeReference(const arn::CStratumProp& preset);

    // The grid's layout for the rows (headers by the unit system, number
    // cells with their decimals, the soil-value rule), a property into its
    // row and a row back into a property.
    static void InitGrid(CSpread7& grid, long rows, bool si);
    static void FillRow(CSpread7& grid, long row, const arn::CStratumProp& p);
    static void SaveRow(CSpread7& grid, long row, arn::CStratumProp& p);
    // Columns 10 and 11 of the row take entries only while column 9 is
    // checked.
    static void LockCoefCells(CSpread7& grid, long row);
    // Delete: empties the selected block; the colours stay.
    static void ClearSelection(CSpread7& grid);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ReadGrid();
    void FillGrid();
    void UpdateButtons(long col, long row);
    void OnReference();
    void OnGridClick(long col, long row);
    void OnGridKeyDown(short& key);

    arn::CConditionList* m_pCl = nullptr;
    std::vector<arn::CStratumProp> m_props;
    // For each row the index its property had at opening.
    std::vector<UINT> m_order;
    std::vector<UINT> m_map;
    long m_nStartRow = 1;
    long m_nExtent = 0;
    CSpread7 m_grid;
};
