#pragma once
// CArcRangeForm: the three grids of the slip-circle range dialog over the
// arc-range set it edits: whether each side is studied, the valid ranges in
// X and Y of the side on show and the soil blocks its slips must not pass.
// It works on the grid models alone, so the dialog and the tests share the
// rules: filling a side and reading it back (a start beyond its end is
// swapped), the side the dialog opens on and moves to when a study check
// changes, the copy of the ranges the slope program handed over, and the
// Delete key.
#include "framework/String.h"

class CArcPack;
class CPrmArc;
class CSpBlockArray;
class CSpread7;

class CArcRangeForm
{
public:
    // Columns of the valid range grid.
    enum { COL_CONSIDER = 1, COL_START = 2, COL_END = 3 };

    CArcRangeForm(CSpread7& sides, CSpread7& range, CSpread7& strata);

    // The set edited (none: nothing is filled or read), the soil blocks the
    // strata grid lists and the pack handed over by the slope program.
    void SetArc(CPrmArc* arc, const CSpBlockArray* blocks, const CArcPack* handedOver);

    void SetupGrids();
    // The grids from the pack of side (the sides grid from both packs).
    void Fill(int side);
    // The pack of side from the grids, with kind as its arc type, and the
    // study flag of both sides.
    void Read(int side, int kind);
    // Start and end of row (1 X, 2 Y) locked unless the row's check is on.
    void LockRange(long row);
    // The study check of side in the sides grid.
    bool IsStudiedInGrid(int side) const;

    // Right when only the right side is studied, else left.
    static int InitialSide(const CPrmArc& arc);
    // The side shown after the study check of column col (1 left, 2 right)
    // was clicked, the flags read already.
    static int SideAfterStudyClick(const CPrmArc& arc, int col, int current);

    // The copy button is there only when the slope program handed ranges
    // over, and usable while a side is studied.
    bool CopyVisible() const;
    bool CopyEnabled() const;
    // The pack of side becomes the handed-over one but keeps its study
    // flag; returns its arc type.
    int CopyHandedOver(int side);

    // The Delete key: the unlocked cells of the selection are emptied; with
    // keepChecks a block that starts at the checks of column 1 leaves them.
    static void ClearSelection(CSpread7& grid, bool keepChecks);
    // " 3本", or " なし" for none.
    static CString LineCountText(int lines);

private:
    CSpread7& m_sides;
    CSpread7& m_range;
    CSpread7& m_strata;
    CPrmArc* m_arc = nullptr;
    const CSpBlockArray* m_blocks = nullptr;
    const CArcPack* m_handedOver = nullptr;
};
