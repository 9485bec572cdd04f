#pragma once
// The tables of the ground-type dialogs: the planned layers with the values
// that classify the ground (average N and Vsi editable when designated),
// the design horizontal seismic coefficients by earthquake slot (two or
// three motion levels) and, for the building standards, the design
// horizontal accelerations.
#include "framework/Types.h"

#include <vector>

class CPrmAnapack;
class CSpread7;

namespace groundtable {

enum LayerColumn : long {
    ColBase = 1,
    ColLabel,
    ColDepthPlan,
    ColDepthInspect,
    ColAge,
    ColSoil,
    ColHeight,
    ColAveN,
    ColVsi,
    ColHVs,
    ColCount = ColHVs,
};
// Rows the layer table holds at least; it grows to the layers + 1.
constexpr long kMinRows = 50;

void InitLayerGrid(CSpread7* grid, bool arch);
void FillLayers(CSpread7* grid, CPrmAnapack& point, bool arch);
// The average N and Vsi of the rows into the planned layers.
void ReadLayerValues(CSpread7* grid, CPrmAnapack& point);
void LockLayerValues(CSpread7* grid, bool inpN, bool inpVsi);

// The earthquake slots the coefficient table shows, by column.
std::vector<int> CoefSlots(int type);
// Rows 1 (khg0) and 2 (khg); the designation switches in the last column.
void InitCoefGrid(CSpread7* grid, int type);
void FillCoef(CSpread7* grid, CPrmAnapack& point, int type);
void ReadCoef(CSpread7* grid, CPrmAnapack& point, int type);

// αmax of levels 1 and 2: cm/s2 under the first building standard, m/s2
// (stored as cm/s2) under the second.
void InitAmaxGrid(CSpread7* grid, int type);
void FillAmax(CSpread7* grid, CPrmAnapack& point, int type);
void ReadAmax(CSpread7* grid, CPrmAnapack& point, int type);
double AmaxShown(double stored, int type);
double AmaxStored(double shown, int type);

} // namespace groundtable
