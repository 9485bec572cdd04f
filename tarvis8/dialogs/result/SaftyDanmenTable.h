#pragma once
// The cells of the safety-factor flow and of the result list it picks
// from, apart from any window: matching the flow's entries to the saved
// results, and the texts and backgrounds of an entry's or a result's row.
#include "framework/String.h"
#include "framework/Types.h"

#include <array>

namespace arn {
class CCalcResArray;
class CCase;
class CSaftyDanmen;
struct CSaftyDanmenFlow;
} // namespace arn

// Columns 1 to 8 of a flow row; a result-list row is columns 2 to 8 of it.
struct CSaftyDanmenRow
{
    std::array<CString, 9> text;
    // Columns 5 and 7 (normal time), 6 and 8 (seismic).
    COLORREF normalBack = 0;
    COLORREF seismicBack = 0;
};

class CSaftyDanmenTable
{
public:
    static constexpr COLORREF kLocked = RGB(255, 255, 192);
    static constexpr COLORREF kListBack = RGB(255, 255, 208);
    static constexpr COLORREF kGrey = RGB(208, 208, 208);

    // Each entry's result becomes the first saved one of its case name,
    // formula and C-φ number; none when no result matches.
    static void MatchEntries(arn::CSaftyDanmen& danmen, const arn::CCalcResArray& results);
    // The flow row of an entry: empty without a result, else its C-φ
    // number, name, comment and the result's values ("---   " where the
    // case computes no value); backgrounds kLocked or kGrey.
    static CSaftyDanmenRow FlowRow(const arn::CSaftyDanmenFlow& entry);
    // The result-list row of a saved result; backgrounds kListBack or kGrey.
    static CSaftyDanmenRow ResultRow(const arn::CCase& result);
    // The C-φ number as shown: empty below 1.
    static CString CFaiText(int cf);

private:
    static void FillValues(CSaftyDanmenRow& row, const arn::CCase& c, COLORREF available);
};
