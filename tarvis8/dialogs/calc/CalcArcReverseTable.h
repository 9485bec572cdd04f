#pragma once
// CCalcArcReverseTable: what the back-calculation over repeated arcs shows
// and hands on, apart from its window: the headers, values, colours and
// sort keys of the circle list, its clipboard text, the condition texts and
// which controls are shown and enabled.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <array>
#include <vector>

namespace arn {
class CArcCase;
class CConditionList;
class CRepMesh;
struct CRepMeshPoint;
class CRepeateKey;
class CSpStratum;
} // namespace arn

struct CCalcArcReverseRow
{
    // Columns 1 to 11 (index 0 unused): the cell texts and text colours.
    std::array<CString, 12> text;
    std::array<COLORREF, 12> fore {};
};

// Which controls the dialog shows and enables.
struct CCalcArcReverseState
{
    bool showList = false; // the list; the two hint labels otherwise
    bool showDisplayRow = false; // "表示 ：", "全ON", "全OFF" and the print hint
    bool enableRowButtons = false; // detail, print, strength, registration, copy, all on/off
};

class CCalcArcReverseTable
{
public:
    static constexpr int kColumns = 11;
    static constexpr COLORREF kRed = 0x0000FF;
    static constexpr COLORREF kBlack = 0x000000;
    static constexpr COLORREF kGrey = 0xD0D0D0;

    // Header of column 1 to 11; the cohesions in kN/m2 or tf/m2.
    static CString Header(int col, bool si);
    // The sort key of column 1 to 11 (CRepMesh::SortSerial).
    static int SortKey(int col);
    // The item number of the unit filter of column 2 to 11.
    static int ItemNumber(int col);
    // A value of column 2 to 11 as its cell shows it (columns 2 to 5 with
    // three decimals, the others by their item number); blank: empty.
    static CString ValueText(int col, double value);
    static double Value(const arn::CRepMeshPoint& p, int col);
    // The cells of a circle: column 1 its display flag ("1", "0"), red the
    // extremes of the circle of least reference Fs (the arc case's).
    static CCalcArcReverseRow MakeRow(const arn::CRepMeshPoint& p, const arn::CArcCase& arcCase);
    static bool IsMinimumRow(const arn::CRepMeshPoint& p, const arn::CArcCase& arcCase);
    // The list as the clipboard takes it: header, then one line per circle.
    static CString ClipboardText(const arn::CRepMesh& mesh, const std::vector<int>& list, bool si);

    // The condition texts.
    static CString ModeText(const arn::CRepeateKey& key);
    // The key's formula (-1: the case's, caseFormula).
    static CString FormulaText(const arn::CRepeateKey& key, int caseFormula);
    static CString CrackText(const arn::CArcCase& arcCase);
    static CString LayersText(
        const arn::CArcCase& arcCase, const COwnArray<arn::CSpStratum>* strata, const arn::CConditionList& cl);
    // The active filters; with a result the listed and the unfiltered count.
    static CString FilterText(const arn::CArcCase& arcCase, bool hasResult, int listed);

    static CCalcArcReverseState State(bool hasResult, int rows);
};
