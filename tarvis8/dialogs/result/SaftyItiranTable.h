#pragma once
// CSaftyItiranTable: what the list of saved results shows and hands on,
// apart from its window: the cells and colours of a row, the rows of the
// newest results, the list as clipboard text, the recalculation of an older
// result under the current conditions and the result file of a row.
#include "framework/String.h"
#include "framework/Types.h"

#include <array>
#include <vector>

namespace arn {
class CCase;
class CCalcResArray;
class CConditionList;
class CSliceList;
} // namespace arn

struct CSaftyItiranRow
{
    // Columns 1 to 9 (index 0 unused).
    std::array<CString, 10> text;
    std::array<long, 10> align {};
    COLORREF normalBack = 0;
    COLORREF seismicBack = 0;
};

class CSaftyItiranTable
{
public:
    static constexpr COLORREF kGrey = RGB(208, 208, 208);
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);

    // Header of column 1 to 9; kN/m or tf/m by the unit system.
    static CString Header(int col, bool si);
    // "%d" of the C-φ number, "---" below 1.
    static CString CfText(const arn::CCase& r);
    // A value cell: the rounded value, "Error!" for a blank.
    static CString ValueCell(double value, int item);
    static CSaftyItiranRow MakeRow(const arn::CCase& r);
    // The rows (from 1) of the results of the latest calculation.
    static std::vector<int> NewestRows(const arn::CCalcResArray& saved);
    static CString ClipboardText(const arn::CCalcResArray& saved, bool si);
    // A simplified Janbu result with free groundwater has no standard report.
    static bool PrintItemsAllowed(const arn::CCase& r);
    // 1 Bishop, 2 the Janbu formulas, 0 the others.
    static int CalcGenre(int formula);

    // Computes Fs and Pr of the result anew into it; false (Fs and Pr blank)
    // for a back-calculated result that has lost its C-φ number.
    static bool Recalculate(arn::CCase& r, const arn::CConditionList& cl, arn::CSliceList& list);
    // Drops pending back-calculations without a C-φ number, then recomputes
    // every saved result that no pending one replaces, removing those that
    // can no longer be computed.
    static void PruneAndRecalculate(
        arn::CCalcResArray& pending, arn::CCalcResArray& saved, const arn::CConditionList& cl);

    // The result file's markup for a result.
    static CString ResultFileText(const arn::CCase& r, const arn::CConditionList& cl);
    // "StabResult.xml" beside the program, or in the user's data folder when
    // the program's folder cannot be written.
    static CString ResultFilePath();
    // Writes the file for the result through a file beside it, replacing a
    // link that stands there instead of writing through it; false when it
    // could not be written (the old file stays then).
    static bool WriteResultFile(const CString& path, const arn::CCase& r, const arn::CConditionList& cl);
    static void DeleteResultFile(const CString& path);
};
