#pragma once
// CSliceListTable: the slice table of the slice information: one row per
// slice of a slip circle (depths, width, slip length and inclination, the
// water depth, strength, weight, N - U, excess pore-water pressure, the
// resisting and sliding forces) and a totals row "計", and its clipboard
// text. Window-free.
#include "framework/String.h"

class CCase;
class CSlice;
class CSliceList;
class CSpread7;

class CSliceListTable
{
public:
    enum {
        ColDepthL = 1,
        ColDepthR,
        ColWidth,
        ColLength,
        ColAlpha,
        ColHw,
        ColC,
        ColPhi,
        ColW,
        ColNU,
        ColDeltaU,
        ColNUDeltaU,
        ColN, // hidden
        ColU, // hidden
        ColS,
        ColT,
        Cols = ColT,
    };
    // Headers, decimals and the hidden columns; the decimals follow the
    // case's rounding rules.
    static void Init(CSpread7& g, const CCase* c);
    // The slices of the list and the totals row; no list, no rows.
    static void Fill(CSpread7& g, const CSliceList* list, const CSlice* total, const CCase* c);
    // Two header lines, a line per slice, then "合計"'s: N + 3 lines.
    static CString CopyText(CSpread7& g);
};
