#pragma once
// The table of the ground-displacement dialog over the grid's cell model:
// the judgement rows of a building-standard point with τd/σ'z, FL, the
// cyclic shear strain γcy and the displacement Dcy of level 1 and level 2,
// and the γcy the user may enter. The rows read back are built with the
// same switches as the rows shown, so an entry lands on its own depth.
#include "framework/Types.h"

class CPrmAnapack;
class CPrmJudge;
class CSpread7;

class CLiquidDcyTable
{
public:
    // type 3 (Dcy in cm) or 9 (Dcy in m); bQuake the chosen-switches.
    CLiquidDcyTable(int type, const int bQuake[4]);

    void InitGrid(CSpread7* grid) const;
    void InitTotalGrid(CSpread7* grid) const;
    // Rebuilds and fills the rows of the point; the γcy cells are open to
    // entries with inpGmcy.
    void Refresh(CSpread7* grid, CPrmAnapack& point, bool inpGmcy) const;
    // The total Dcy of a slot (0 or 1) into its grid; a slot without rows
    // leaves it as it was, one without any Dcy shows "条件不足" when it
    // lacks inputs and is blank otherwise.
    void FillTotal(CSpread7* grid, CPrmAnapack& point, int slot) const;
    // Stores the shown γcy cells into the point's result rows; layerState
    // is the layer switch the shown rows were built with.
    void GetGridInput(CSpread7* grid, CPrmAnapack& point, int layerState) const;
    // The Na and stress ratio of a cell's row for the chart's cross line.
    void CrossLineValues(CSpread7* grid, long col, long row, double& na, double& ratio) const;

    // An entered γcy: below 0 becomes 0, 100 or more 99.9.
    static double ClampGmcy(double v);

private:
    void SetRowData(CSpread7* grid, long row, const CPrmJudge& j, CPrmAnapack& point, bool inpGmcy) const;
    int m_type;
    int m_bQuake[4];
};
