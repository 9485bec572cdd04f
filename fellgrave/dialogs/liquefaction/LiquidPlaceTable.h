#pragma once
// The table of the analysis-point list: one row per point with its marks,
// boring number, name, position, elevation, drilled length, investigation
// period and remarks; which buttons a selection allows; and what OK does to
// the hazard data's references when points were moved, copied or deleted.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CPrmAnalyzeArray;
class CPrmAnapack;
class CPrmElementArray;
class CSpread7;

namespace placetable {

enum Column : long {
    ColConfirm = 1,
    ColInvalid,
    ColBoring,
    ColName,
    ColLatDeg,
    ColLatMin,
    ColLatSec,
    ColLonDeg,
    ColLonMin,
    ColLonSec,
    ColElevation,
    ColDrilled,
    ColStart,
    ColEnd,
    ColRemark,
    ColCount = ColRemark,
};

constexpr COLORREF kConfirmBack = 0xCCF0FF;
constexpr COLORREF kPlainBack = 0xFFFFFF;

// Columns, header rows and texts, widths and cell types of the table.
void InitGrid(CSpread7* grid);
// Row row (from 1) shows the point.
void SetRowData(CSpread7* grid, long row, CPrmAnapack& point);
// The row read back into the point: empty cells give the blanks.
void GetRowData(CSpread7* grid, long row, CPrmAnapack& point);
// A date cell's text as a date ("yyyy/mm/dd"), empty when unreadable; the
// range message goes into message when one is given.
void NormalizeDateCell(CSpread7* grid, long col, long row, CString* message);

// The buttons that a selection of rows first..last among count rows allows.
struct PlaceButtons
{
    bool insert = false;
    bool remove = false;
    bool copy = false;
    bool up = false;
    bool down = false;
};
PlaceButtons ButtonsFor(long count, long first, long last);

// "No.3AをコピーしてNo.4を作成しました。" for a copy of row r.
CString CopyMessage(int row, const CString& name);

// Old place of each point (its ID) to its new place; -1 for a point that is
// gone. A later point with the same ID wins, so a copy takes over its
// source's references.
std::vector<int> MakeOldToNew(const CPrmAnalyzeArray& points, int oldCount);
// The hazard mesh's elements and region polygons follow their points; a
// reference to a deleted point is dropped (a polygon then loses its name).
void RemapHazard(CPrmElementArray& elements, const std::vector<int>& oldToNew);

} // namespace placetable
