#pragma once
// The excess pore-water pressure tables of a slip circle's slices.
// CSliceLiquidTable "過剰間隙水圧集計表": a row per slice with the
// overburden, the liquefaction values down to FL and ru, N - U and the
// excess pore-water pressure; where FL is not computed per slice (Δu
// method other than 2) the overburden and liquefaction columns are grey.
// CSliceLiquidSubTable "液状化考慮分集計表 (上載圧集計)": for each slice with
// liquefaction values a load row for a vertical surcharge, a row per
// stratum piece and a totals row with the overburden. Both write "－ " for
// what does not apply. Window-free.
#include "framework/String.h"

class CCase;
class CSliceList;
class CSpread7;

class CSliceLiquidTable
{
public:
    enum { ColSigmaV = 1, ColSigmaVe, ColRd, ColRL, ColCw, ColR, ColL, ColFL, ColRu, ColNU, ColDeltaU, ColNUDeltaU };
    static constexpr long Cols = ColNUDeltaU;

    static void Init(CSpread7& g);
    // duMethod: the Δu method of the calculation conditions stored with
    // the result.
    static void Fill(CSpread7& g, const CSliceList* list, int duMethod, const CCase* c);
    static CString CopyText(CSpread7& g);
};

class CSliceLiquidSubTable
{
public:
    enum {
        ColStratum = 1,
        ColH1,
        ColH2,
        ColGammaT1,
        ColGammaT2,
        ColGammaEff,
        ColWidth,
        ColArea,
        ColQvN,
        ColW1,
        ColW2,
        ColW2Eff,
        ColSigmaV,
        ColSigmaVe,
    };
    static constexpr long Cols = ColSigmaVe;
    static constexpr COLORREF kPieceBack = 0xDCFFFF;
    static constexpr COLORREF kLastPieceBack = 0xB8FFFF;
    static constexpr COLORREF kTotalBack = 0xFFFFDC;

    static void Init(CSpread7& g);
    static void Fill(CSpread7& g, const CSliceList* list);
    // gammaW: the case's unit weight of water, in the first line.
    static CString CopyText(CSpread7& g, double gammaW);
};
