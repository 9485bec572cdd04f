#pragma once
// The N-value table of the boring log dialog: depth, investigated N and
// design N, one row per boring row; the check of the rows' depths; the N
// texts and the colour that tells a design N apart from the investigated
// one.
#include "framework/String.h"
#include "framework/Types.h"

class CPrmBoring;
class CSpread7;
struct tagBORING;

namespace boringtable {

enum Column : long { ColDepth = 1, ColNInspect, ColN, ColCount = ColN };
// Rows the table holds at least; it grows to a point's rows + 1.
constexpr long kMinRows = 100;
constexpr double kMaxN = 999.99;
constexpr COLORREF kDiffers = 0xFF00FF;

void InitGrid(CSpread7* grid);
// The rows of the log (the table is emptied first).
void Fill(CSpread7* grid, const CPrmBoring& boring);
// The log from the rows: rows 1 to k, k being the last row with a depth or
// an investigated N; blank cells read -9e32.
void Read(CSpread7* grid, CPrmBoring& boring);
void WriteRow(CSpread7* grid, long row, const tagBORING& b);
// The investigated-N column is edited only when asked.
void LockInspect(CSpread7* grid, bool locked);

// An N as shown: two decimals, trailing zeros and point removed; blank
// empty.
CString FormatN(double n);
// A typed N kept within 0 to 999.99; a blank stays blank.
double ClampN(double n);
// Magenta when both N are given and differ, else black.
COLORREF DesignNColor(double nInspect, double n);
// Every depth given, the first above 0, each below the one before; the
// message to show when not (empty when the rows are fine).
CString CheckBoring(const CPrmBoring& boring);
// Why a depth typed into a row is refused (empty when it is taken): it
// must lie below the nearest depth above it and within the drilled length
// when that is given. The rows below are left to the check of the rows, so
// that a log pasted from the top over an older one is taken.
CString DepthRefusal(CSpread7* grid, long row, double depth, double drilled);

} // namespace boringtable
