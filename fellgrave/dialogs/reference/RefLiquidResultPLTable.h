#pragma once
// CRefLiquidResultPLTable: what the two PL tables show of one analysis
// point, without a window: the earthquake levels of the table and their
// columns, which levels the quake settings leave visible, the columns
// hidden and how much narrower the window gets, the totals and, per
// judgement row, its name, depths and the FL, pLi and PL texts of each
// level (FL red where the layer liquefies).
#include "framework/String.h"
#include "framework/Types.h"

#include <optional>
#include <vector>

class CDataRef;
class CPrmAnapack;
class CPrmQuake;

class CRefLiquidResultPLTable
{
public:
    // An earthquake level: its slot, its first column (FL, then pLi and PL)
    // and its caption.
    struct Level
    {
        int slot;
        long firstCol;
        const char16_t* caption;
    };
    struct Cell
    {
        CString text;
        COLORREF color = 0;
    };
    struct Row
    {
        CString name;
        CString depths[3]; // from the ground surface, the survey surface, Hi
        std::vector<Cell> cells; // three per level: FL, pLi, PL
    };

    static constexpr COLORREF kLiquefies = 255; // red
    static constexpr int kLevelWidth = 132; // pixels of a level's three columns

    // threeLevels: the road-H24 family's table.
    CRefLiquidResultPLTable(int type, bool threeLevels);

    const std::vector<Level>& Levels() const { return m_levels; }
    // Levels visible for the settings: one when a single level is chosen,
    // every level otherwise (none or several).
    std::vector<int> ShownLevels(const CPrmQuake& quake) const;
    // Data columns hidden and the pixels the window loses.
    std::vector<long> HiddenColumns(const CPrmQuake& quake) const;
    int Narrowing(const CPrmQuake& quake) const;
    // The PL of each total edit in order, one per shown level; none where
    // the level cannot be judged, so that the edit keeps its dash.
    std::vector<std::optional<double>> Totals(const CPrmAnapack& point, const CPrmQuake& quake) const;

    // Rows of the judgement records; note: a boundary row's FL was shown.
    std::vector<Row> BuildRows(CPrmAnapack& point, const CPrmQuake& quake, CDataRef* ref, bool& note) const;

    // The text of a cell without a value.
    static CString Dash() { return CString(u"-    "); }

private:
    // Levels that get values (the road-H24 table fills chosen levels only).
    bool IsFilled(const CPrmQuake& quake, int level) const;

    int m_nType;
    bool m_bThree;
    std::vector<Level> m_levels;
};
