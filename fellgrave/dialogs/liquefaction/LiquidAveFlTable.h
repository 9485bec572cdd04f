#pragma once
// The table of the average-FL dialog over the grid's cell model: the
// judgement rows of a point (layer boundaries, water level, surface and, on
// request, the boring depths) with the depth values and the per-layer
// averages of FL, which the user may enter. Window-free: the dialog binds
// it to its grid and switches.
#include "framework/String.h"
#include "framework/Types.h"

class CPrmAnapack;
class CPrmJudge;
class CSpread7;

class CLiquidAveFlTable
{
public:
    // The design-standard type decides the headers, hidden columns, slots
    // and lock rules; bQuake are the project's chosen-switches.
    CLiquidAveFlTable(int type, const int bQuake[4]);

    // Layout, header texts and hidden columns.
    void InitGrid(CSpread7* grid) const;
    // Caption and average-switch text (empty: keep the stored ones).
    CString Caption() const;
    CString SwitchText() const;

    // Rebuilds the rows of the point (layer rows always, depth rows only
    // with bDispNfl) and fills them; averages editable with inpFl.
    void Refresh(CSpread7* grid, CPrmAnapack& point, bool inpFl) const;
    // Stores the entered averages of the shown rows (built with showN)
    // into the point's planned layers.
    void GetGridInput(CSpread7* grid, CPrmAnapack& point, int showN) const;

    // Columns 18 to 21 locked by the chosen motions on a layer row while
    // the averages are editable.
    void LockedAverages(bool locked[4]) const;
    // An entered cell's text rewritten as the table shows it.
    static CString FormatEntry(const CString& text);

private:
    void SetRowData(CSpread7* grid, long row, const CPrmJudge& j, CPrmAnapack& point, bool inpFl) const;
    bool IsLevel3() const { return m_type >= 5 && m_type <= 8; }
    bool IsArch() const { return m_type == 3 || m_type == 9; }

    int m_type;
    int m_bQuake[4];
};

// A cell of an entry column read back: blank unless its text holds a
// decimal point.
double ReadEntryCell(CSpread7* grid, long col, long row);
