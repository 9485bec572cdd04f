#pragma once
// The layer table of the stratum dialogs: one row per surveyed layer with
// the base-layer mark, bottom depth, deposit age and soil class (codes and
// names), reference name, thickness, unit weights and the non-liquefiable
// mark; the building standards add the N-value correction (shown, or as a
// grey copy while the correction is off), the average N and Vsi. The check
// of the depths before the layers are written.
#include "framework/String.h"
#include "framework/Types.h"

class CPrmSoil;
class CSpread7;
struct tagSOIL;

namespace khtable {

enum Column : long {
    ColBase = 1,
    ColDepth,
    ColAge,
    ColAgeName,
    ColSoil,
    ColSoilName,
    ColName,
    ColHeight,
    ColGmt,
    ColGmsat,
    ColGmt2d,
    ColExam,
    ColCount = ColExam,
    ColCsb,
    ColCsbCopy,
    ColAveN,
    ColVsi,
    ColCountArch = ColVsi,
};
// Rows the table holds at least; it grows to a point's layers + 1.
constexpr long kMinRows = 50;
constexpr COLORREF kLockBack = 0xCFFFFF;
constexpr COLORREF kGreyBack = 0xA0A0A0;

void InitGrid(CSpread7* grid, bool arch);
// The layers and the base layer (-1: none); the table is emptied first.
void Fill(CSpread7* grid, const CPrmSoil& soil, int baseIndex, bool arch);
// The layers from rows 1 to the last row holding a number (columns 2 to
// 12, or 13); strict drops the rows without a depth. Thickness and γ't2
// are the core's. The base index becomes that of the checked row (-1).
void Read(CSpread7* grid, CPrmSoil& soil, int& baseIndex, bool strict, bool arch);
// One row as a layer (for the pick of a layer).
tagSOIL ReadRow(CSpread7* grid, long row, bool arch);
// The age or soil code written into a row with its name in its colour.
void WriteCodes(CSpread7* grid, long row, const tagSOIL& s);
// Every depth given and below the one above (the first below 0); the
// message to show when not, else empty.
CString CheckDepthOrder(const CPrmSoil& soil);
// The non-liquefiable marks are edited only while designated; in the
// building table the correction marks show (editable when designated)
// while the correction applies, their grey copy while it does not.
void ApplyLocks(CSpread7* grid, bool designateExam, bool arch, bool useCsb, bool designateCsb);

} // namespace khtable
