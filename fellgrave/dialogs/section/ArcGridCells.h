#pragma once
// The cell type of a block of cells in the slip-circle editors' grids.
#include "framework/ui/grid/Spread7.h"

namespace arcgrid {

inline void SetCellType(CSpread7& grid, long col1, long row1, long col2, long row2, long type, short decimals = 0)
{
    grid.SetBlockMode(TRUE);
    grid.SetCol(col1);
    grid.SetCol2(col2);
    grid.SetRow(row1);
    grid.SetRow2(row2);
    grid.SetCellType(type);
    if (type == SS_CELL_TYPE_FLOAT)
        grid.SetTypeFloatDecPlaces(decimals);
    grid.SetBlockMode(FALSE);
}

} // namespace arcgrid
