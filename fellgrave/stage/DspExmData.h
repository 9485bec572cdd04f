#pragma once
// CDspExmData: lays out and fills the grids that show the soil column of
// one analysis point (judgement depths, N values, results by depth). Each
// grid kind has a set-up, called once by its dialog, and a fill, called
// whenever the point, the display choices or the improvement change.
//
// Display flags: 1 shows the N-value rows, 2 the soil-layer rows, 0x10
// keeps the results to the depths inside the improvement and writes the N
// column as a number.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CDataRef;
class CPrmMesScpAs;
class CDspSprData;
class CPrmAnapack;
class CPrmJudge2Ary;
class CPrmSigmaAry;
class CSpread7;

class CDspExmData
{
public:
    static void SetBackColorRow(CSpread7* grid, long row, long color);
    static void addMeasureDepth(CPrmJudge2Ary& rows, double top, double bottom, CPrmAnapack* point);

    static void PreControlExmData(CSpread7* grid, int type);
    static void SetExmData(
        CSpread7* grid, CPrmAnapack* point, int type, int flags, double top, double bottom, double threshold);

    static void PreControlExmResultData(CSpread7* grid, int type);
    static void SetExmResultData(CSpread7* grid, CPrmAnapack* point, int type, CDspSprData& data, int flags, bool useN1,
        bool nEditable, bool faiEditable);
    // Read the edited average N (N1) and friction angle back into the rows.
    static void GetExmResultDataN(CSpread7* grid, CDspSprData& data, int flags, bool useN1);
    static void GetExmResultDataFai(CSpread7* grid, CDspSprData& data, int flags);
    static void PreControlChikanData(CSpread7* grid, int method);
    // The replacement ratios of the sand compaction piles on the N-value rows
    // inside the improvement; method 0 is C, any other D. With markLargest
    // the largest ratio above 0 turns red.
    static void SetChikanData(CSpread7* grid, CPrmAnapack* point, CPrmMesScpAs* ratios, int method, int flags,
        double top, double bottom, bool markLargest);
    static void PreControlDetailData(CSpread7* grid, int type, bool useCsb);
    static void SetDetailData(
        CSpread7* grid, CPrmAnapack* point, int type, CDataRef* ref, int flags, double top, double bottom);

    static void PreControlFLData(CSpread7* grid);
    // The layers' average FL of the motions at the given positions of the
    // standard's slot list, one column each from column 8.
    static void SetFLData(CSpread7* grid, CPrmAnapack* point, int flags, double top, double bottom,
        const std::vector<int>& motions = {0});

    static void PreControlBoringData(CSpread7* grid);
    static void SetBoringData(CSpread7* grid, CPrmAnapack* point, int type, int flags);

    // Colours of the soil grids.
    static constexpr COLORREF kYellow = RGB(255, 255, 207);
    static constexpr COLORREF kSalmon = RGB(255, 200, 180);
    static constexpr COLORREF kGreen = RGB(0, 128, 0);
    static constexpr COLORREF kBlack = RGB(0, 0, 0);
    static constexpr COLORREF kMagenta = RGB(255, 0, 255);
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kGrey = RGB(128, 128, 128);
    static constexpr COLORREF kDensest = RGB(0, 0, 255);

private:
    static void initSpread(CSpread7* grid);
    static void lockExmResultData(
        CSpread7* grid, int row, long color, int topRow, int bottomRow, bool nEditable, bool faiEditable);
    static void setSigma(CSpread7* grid, int row, const CPrmSigmaAry& stresses, double depth, double n);
    static CString getTitleD50(int type);
    static void PrepareGrid(CSpread7* grid);
    static void WriteHeaders(CSpread7* grid, const char16_t* const (*headers)[2], int count);
};
