#pragma once
// The frames of the soil-column grids of the sand-compaction-pile details,
// set before the grid helpers write their headers and rows: the column
// count, two header rows with the group headings the helpers leave to the
// grid, the spans and the widths. Single headings span both header rows.
class CSpread7;

// The examination grid: 13 columns.
void RefLayoutExmGrid(CSpread7* grid);
// The liquefaction detail grid: 19 columns.
void RefLayoutDetailGrid(CSpread7* grid);
// The design-strength grid of the improved ground: 16 columns.
void RefLayoutExmResultGrid(CSpread7* grid);
// The replacement-ratio grid: 19 columns.
void RefLayoutChikanGrid(CSpread7* grid);
