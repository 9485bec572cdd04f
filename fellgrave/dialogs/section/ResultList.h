#pragma once
// CResultList: the slip-circle list of one stability set of the active
// case over two grids' cell models: the shown circles of one side (adopted
// flag, centre, radius, depth, forces and Fs, the minimum marked) with the
// sort mark of the sorted column, and the small grid of the adopted safety
// factors of both sides. It sorts, adopts at most one circle per side,
// keeps the circle shown on the section, and releases an adopted circle
// that the display conditions no longer list. Window-free: the result
// dialog turns the grids' events into its calls.
#include "framework/String.h"
#include "framework/Types.h"

class CCase;
class CManageCore;
class CPrmResult;
class CRepPoint;
class CRounding;
class CSpread7;

class CResultList
{
public:
    enum {
        ColCheck = 1,
        ColX,
        ColY,
        ColRadius,
        ColDepth,
        ColResist,
        ColSlide,
        ColFs,
        Cols = ColFs,
    };
    static constexpr COLORREF kSelBack = 0xFFFFDB;
    static constexpr COLORREF kGrey = 0xCFCFCF;
    static constexpr COLORREF kMinFsBack = 0x40E6C8;
    static constexpr COLORREF kFsBack = 0xB8FFFF;
    static constexpr COLORREF kRed = 0x0000FF;
    static constexpr COLORREF kBlue = 0xFF0000;

    CResultList(CSpread7& list, CSpread7& fs);

    // The core's active case and its stability set (0 or 1); null when
    // there is no active case.
    void Bind(CManageCore* core, int set);
    CCase* Case() const { return m_case; }
    CPrmResult* Result() const { return m_result; }

    // Headers, decimals and colours of both grids.
    void InitGrids();
    // The side the list opens on: the left one unless only the right one is
    // studied; leftOn and rightOn tell which sides are.
    int InitSide(bool& leftOn, bool& rightOn);
    int GetSide() const { return m_side; }
    // The side shown (also stored in the result).
    void SetSide(int side);

    // No sort marks, every column ascending; the sort column is the
    // result's stored one (8 when none is stored).
    void ResetSort();
    int GetSortColumn() const { return m_sortColumn; }
    int IsDescending(int column) const { return m_descending[column]; }
    // The mark row's text of a column: " ", "▲" or "▼".
    CString SortMark(int column) const;

    // Rewrites the list; with recompute the display lists of both sides are
    // rebuilt from the display key first and sorted by the sort column.
    void Refresh(bool recompute);
    // Sorts both sides' display lists by the column.
    void Sort(int column);
    // A click on the header of the column: sorts by it (a second click on
    // the same column reverses the order) and keeps the shown circle's row
    // active.
    void HeaderClick(int column);
    // The check box of the row was clicked: the row's circle becomes the
    // side's adopted one, or none is when the box was cleared.
    void CheckClicked(long row);
    // Shows the circle of the row (1 to the row count) on the section.
    void ShowRow(long row);
    void ClearShown();
    // After the list changed: the shown circle's row becomes active; when
    // the shown circle is no longer listed, the first one is shown.
    void KeepSelection();
    // The adopted safety factors of both sides.
    void RefreshFsGrid();

    long Rows() const;
    // The circle of a row (1 to the row count), null outside.
    CRepPoint* RowPoint(long row) const;
    // The row whose circle is shown on the section, 0 when none is.
    long ShownRow() const;
    // What OK leaves in the result: the sort column, its direction and the
    // pattern.
    void StoreSort() const;

private:
    void WriteMarks();
    const CRounding* ListRounding() const;
    const CRounding* CoreRounding() const;

    CSpread7& m_list;
    CSpread7& m_fs;
    CManageCore* m_core = nullptr;
    CCase* m_case = nullptr;
    CPrmResult* m_result = nullptr;
    int m_set = 0;
    int m_side = 0;
    int m_sortColumn = Cols;
    int m_markColumn = 0; // the column whose mark shows, 0 none
    int m_descending[Cols + 1] = {};
};
