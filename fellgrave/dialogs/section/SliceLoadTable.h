#pragma once
// CSliceLoadTable: the table "上載荷重集計表": for each slice of a slip
// circle that carries loads a row per load (the slice's width and
// inclination on its first row, the concentrated or distributed
// intensities, the angle and the five force components) and, for a slice
// of several loads, a totals row "集計"; the slice's number heads its rows.
// Window-free.
#include "framework/String.h"

class CSliceList;
class CSpread7;

class CSliceLoadTable
{
public:
    enum { ColWidth = 1, ColAlpha, ColQ, ColQ1, ColQ2, ColTheta, ColQh, ColQvN, ColQvT, ColQN, ColQT, Cols = ColQT };

    static void Init(CSpread7& g);
    static void Fill(CSpread7& g, const CSliceList* list);
    static CString CopyText(CSpread7& g);
};
