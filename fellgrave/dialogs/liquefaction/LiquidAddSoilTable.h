#pragma once
// The table of the added-ground dialog: the ground surface in row 1 and up
// to three fill layers below it, each with its bottom depth from the new
// surface, deposit age, soil class, thickness and unit weight; the labels
// that number the fill layers and mark the borehole top.
#include "framework/String.h"

class CPrmSoil;
class CSpread7;
struct tagSOIL;

namespace addsoiltable {

enum Column : long {
    ColLabel = 1,
    ColTop,
    ColDepth,
    ColAge,
    ColAgeName,
    ColSoil,
    ColSoilName,
    ColHeight,
    ColGamma,
    ColCount = ColGamma,
};
constexpr int kMaxLayers = 3;

void InitGrid(CSpread7* grid);
// The fill rows (count of them) from the layers.
void Fill(CSpread7* grid, const CPrmSoil& fill, int count);
// The labels and thicknesses from the depths typed.
void UpdateLabels(CSpread7* grid);
// The layers from the fill rows; strict drops rows without a depth (or
// with a negative one).
void Read(CSpread7* grid, CPrmSoil& fill, bool strict);
// The age or soil code into a fill row with its name in its colour.
void WriteCodes(CSpread7* grid, long row, const tagSOIL& codes, bool age, bool soil);
// The message when the layers are not complete and in order; empty when
// they are.
CString CheckLayers(const CPrmSoil& fill);

} // namespace addsoiltable
