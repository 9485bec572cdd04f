#pragma once
// CArwGroundTable: what the subgrade-reaction dialog decides without a
// window: the grid of the resisting layers with their kH and E0 methods, the
// derived kH0, kH, kH', α and E0 written beside them, which cells take an
// entry for the chosen methods, the read-back of those cells, when the
// boring picker may fill N, and the question before a semi-infinite model
// with a short embedment.
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Types.h"

class CSpread7;
struct tagMARW_SOIL;

class CArwGroundTable
{
public:
    enum Column : long {
        COL_SUPPORT = 1,
        COL_REACTION = 2,
        COL_STATE = 3,
        COL_Z = 4,
        COL_HI = 5,
        COL_KH_METHOD = 6,
        COL_KH = 7,
        COL_KHL = 8,
        COL_KH0 = 9,
        COL_E0_METHOD = 10,
        COL_ALPHA = 11,
        COL_E0 = 12,
        COL_N = 13,
        COL_COUNT = 13,
    };
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    static constexpr COLORREF kGrey = RGB(207, 207, 207);
    static constexpr COLORREF kComputed = RGB(255, 255, 184);
    static constexpr COLORREF kLockedKh = RGB(255, 255, 207);
    static constexpr int kE0FromN = 3;

    // Headings, widths, colours and the cells of rows count.
    static void Prepare(CSpread7& grid, long rows);
    // One row per shown layer, headed by its number in the whole list.
    static void Fill(CSpread7& grid, const CArray<tagMARW_SOIL*>& rows);
    // The lock and colour of the method-dependent cells from the methods the
    // grid shows.
    static void UpdateCellLocks(CSpread7& grid);
    // The methods and values of the subgrade rows back into their layers.
    static void Read(CSpread7& grid, const CArray<tagMARW_SOIL*>& rows);
    // The boring picker fills N: column 13 of a row that takes E0 from N.
    static bool IsBoringCell(CSpread7& grid, long col, long row);
    // The Delete key clears the selection: one column, its first cell
    // unlocked, beyond the methods and the α.
    static bool DeleteClears(CSpread7& grid);
    // The question before a semi-infinite model whose embedment constant
    // (the field's value) is 2.4 or less; empty when nothing is asked.
    static CString SemiInfiniteQuestion(int model, double field, double constant);
};
