#pragma once
// CSliceCoordTable: the table "スライス座標情報": one row per slice
// boundary of a slip circle with its x, the terrain, the stratum
// boundaries, the water level (where it lies between the terrain and the
// slip surface) and the slip surface there, and the centroid of the slice
// that starts at it. Window-free.
#include "framework/String.h"

class CSliceHeight;
class CSliceList;
class CSpread7;

class CSliceCoordTable
{
public:
    enum { ColX = 1, ColTerrain, ColStrata, ColWater, ColSlip, ColCentreX, ColCentreY, Cols = ColCentreY };

    static void Init(CSpread7& g);
    // No list, no rows.
    static void Fill(CSpread7& g, const CSliceList* list);
    // The stratum boundaries of a profile between its terrain and its slip
    // surface, 3 decimals, one a line: a boundary between two parts of the
    // same stratum is left out where it meets the terrain, the slip
    // surface, the water level or the reference level.
    static CString Boundaries(const CSliceHeight& h, double water, double baseLevel);
};
