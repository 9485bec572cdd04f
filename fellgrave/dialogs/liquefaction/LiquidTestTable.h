#pragma once
// The table of the soil-test dialog: one row per test depth with FC, Cc,
// Ip, D50, D10 and RL (calculated, or entered by hand); the headers and the
// shading of the columns a design standard does not use; the check of the
// rows; the rule that new rows are entered one after another.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CPrmTest;
class CSpread7;
struct tagTEST;

namespace testtable {

enum Column : long {
    ColDepth = 1,
    ColHeight,
    ColFC,
    ColCc,
    ColIp,
    ColD50,
    ColD10,
    ColByHand,
    ColRL,
    ColRLStored,
    ColSpare,
    ColCount = ColSpare,
};
constexpr long kMinRows = 50;
constexpr COLORREF kUnused = 0xFFD7D6;

// Columns, headers (by design-standard type) and cell types.
void InitGrid(CSpread7* grid, int type);
// The columns the standard does not use; csb: both Csb switches are on
// (building standards only).
std::vector<long> UnusedColumns(int type, bool csb);
// Shades the unused columns over every row, the others white.
void ShadeColumns(CSpread7* grid, int type, bool csb);
// The rows of the tests (the table is emptied first).
void Fill(CSpread7* grid, const CPrmTest& tests);
void WriteRow(CSpread7* grid, long row, const tagTEST& t, double height);
// The tests from the rows 1 to k, k being the last row with a number in
// columns 1 to 9; with skipBlankDepth rows without depth are dropped.
void Read(CSpread7* grid, CPrmTest& tests, bool skipBlankDepth);
// The thickness of row i: its depth less the one above (the first its own).
double Height(const CPrmTest& tests, int i);
// The message that keeps the user on the page; empty when the rows are
// fine.
CString CheckTests(const CPrmTest& tests);
// The active cell may reach at most the row after the last test row.
bool CanMoveTo(long row, int testRows);
// Column 1 of the rows holding a depth is emptied and the depths written
// from row 1 on; the other columns keep their values.
void AssignDepths(CSpread7* grid, const std::vector<double>& depths);

} // namespace testtable
