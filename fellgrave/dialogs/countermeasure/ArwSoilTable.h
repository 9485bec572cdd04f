#pragma once
// CArwSoilTable: what the sheet-pile soil conditions decide without a
// window: the layer grid's columns and cells, the layers written into it and
// read back, the support-depth and water-level columns that keep one tick,
// the thicknesses from the depths, and the range of the fill's shape.
#include "framework/Types.h"

class CPrmMesArwSoil;
class CSpread7;
struct tagMARW_SOIL;

class CArwSoilTable
{
public:
    enum Column : long {
        COL_SUPPORT = 1,
        COL_REACTION = 2,
        COL_WATER = 3,
        COL_STATE = 4,
        COL_Z = 5,
        COL_HI = 6,
        COL_GT2 = 7,
        COL_FL = 8,
        COL_FLB = 9,
        COL_COUNT = 9,
    };
    // The read-back of OK (numbers decide which rows count) or of an edit
    // (any cell does).
    enum ReadMode { READ_EDIT = 0, READ_OK = 1 };

    // Headings, colours and widths of the grid.
    static void Prepare(CSpread7& grid);
    // Cell types of the rows first..last (check boxes, choice, numbers).
    static void FormatRows(CSpread7& grid, long first, long last);
    // The grid holds one row per layer, written from the layers.
    static void Fill(CSpread7& grid, const CPrmMesArwSoil& soil);
    static void WriteRow(CSpread7& grid, long row, const tagMARW_SOIL& layer);
    // The grid's rows back into the layers; rows after the last one that
    // holds a value are not read and keep what they had.
    static void Read(CSpread7& grid, CPrmMesArwSoil& soil, ReadMode mode);
    // A tick set in a column that takes one: the other rows' ticks go.
    // False when the column takes any number or the cell is not ticked.
    static bool KeepOneTick(CSpread7& grid, long col, long row);

    // Hi of each layer from its depth and the last depth given above it.
    static void CalcLayerThickness(CPrmMesArwSoil& soil);
    // The fill within 6 <= Bu <= 20, 10 <= Bb <= 20 and n >= 1; a blank
    // value is outside.
    static bool IsFillInRange(double Bu, double Bb, double n);
};
