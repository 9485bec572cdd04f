#pragma once
// CInputTisoPropListDlg: the site's stratum properties in the grid, one row
// a stratum (name, display colour, soil name, γt, γsat, φ, C and the
// strength increase with depth), edited on a copy that the caller writes
// back into the condition list after OK; it also leaves, one per stratum
// polygon of the terrain, the index of the property the polygon takes.
// The grid refuses soil values no stratum can have (arn::SoilValue).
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
    enum { IDD = 546, IDC_GRID = 1421 };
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

    // The properties of the site and the polygons of the terrain (none:
    // no polygons) the dialog works on.
    void CopyStratumProps(arn::CConditionList& cl, const arn::CSpTopograph* terrain = nullptr);
    std::vector<arn::CStratumProp>& Props() { return m_props; }
    // After OK: writes the edited properties back into the condition list.
    void ApplyProps() const;
    // After OK: the property index of each polygon.
    const std::vector<UINT>& GetPropIndexes() const { return m_indexes; }
    CSpread7& Grid() { return m_grid; }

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
    void OnGridClick(long col, long row);
    void OnGridKeyDown(short& key);

    arn::CConditionList* m_pCl = nullptr;
    std::vector<arn::CStratumProp> m_props;
    std::vector<UINT> m_indexes;
    CSpread7 m_grid;
};
