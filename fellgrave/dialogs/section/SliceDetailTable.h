#pragma once
// CSliceDetailTable: the table "スライス詳細集計表": for each slice of a slip
// circle a block of rows, one per stratum piece (names, whether it lies
// above or below the water line or is the circle's own piece, heights,
// area, unit weights and weights) and a totals row "集計"; the slice's
// number heads its block. The seismic columns (unit weight for We and We)
// are filled for calculation case 1 only. Window-free.
#include "framework/String.h"

class CCase;
class CSliceList;
class CSpread7;

class CSliceDetailTable
{
public:
    enum {
        ColStratum = 1,
        ColSoil,
        ColPlace,
        ColH1,
        ColH2,
        ColWidth,
        ColArea,
        ColGamma,
        ColGammaWe,
        ColW,
        ColWe,
        Cols = ColWe,
    };
    static void Init(CSpread7& g, const CCase* c);
    static void Fill(CSpread7& g, const CSliceList* list, int shownCase, const CCase* c);
    static CString CopyText(CSpread7& g, int shownCase);
};
