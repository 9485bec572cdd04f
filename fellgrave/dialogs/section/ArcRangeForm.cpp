/*
 * Carries the range settings of one side between its CArcPack and three grids: Fill writes the
 * grids, Read takes them back. The range and strata grids hold one side at a time, so a side has
 * to be read before another is filled or its edits are lost. The study flags are different: Fill
 * and Read handle both sides each time. A strata row is tied to its soil block by the unique id in
 * column 4, which Read takes back as text. SetArc and SetupGrids have to come before the first
 * Fill.
 */
#include "dialogs/section/ArcRangeForm.h"

#include "dialogs/section/ArcGridCells.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmArc.h"
#include "stability/SpBlock.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>
#include <utility>

namespace {

// COLORREF holds blue, green, red from high to low byte, so 0xFFFFDB is a pale cyan and 0xB8FFFF
// below a pale yellow.
constexpr COLORREF kSelection = 0xFFFFDB;
constexpr COLORREF kLocked = 0xCFCFCF;
constexpr COLORREF kNameColumn = 0xB8FFFF;

bool Checked(CSpread7& grid, long col, long row) { return SprGetIntCommaDef(&grid, col, row, 0) != 0; }

// A start beyond its end (by more than rounding noise) changes places with it.
void Ordered(double& start, double& end)
{
    // 5.0 to 2.0 becomes 2.0 to 5.0; a start only 1e-14 beyond its end stays where it is.
    if (start - end > 1e-13)
        std::swap(start, end);
}

} // namespace

CArcRangeForm::CArcRangeForm(CSpread7& sides, CSpread7& range, CSpread7& strata)
    : m_sides(sides)
    , m_range(range)
    , m_strata(strata)
{
}

// Keeps the three pointers without owning them and does not touch the grids; Fill has to follow
// for the new set to show.
void CArcRangeForm::SetArc(CPrmArc* arc, const CSpBlockArray* blocks, const CArcPack* handedOver)
{
    m_arc = arc;
    m_blocks = blocks;
    m_handedOver = handedOver;
}

void CArcRangeForm::SetupGrids()
{
    m_sides.SetMaxCols(2);
    m_sides.SetMaxRows(1);
    m_sides.SetColHeaderRows(2);
    m_sides.SetColWidth(SS_HEADER, 0.5);
    SprSetText(&m_sides, 1, SS_HEADER, CString(u"円弧すべり検討"));
    m_sides.AddCellSpan(1, SS_HEADER, 2, 1);
    SprSetText(&m_sides, 1, SS_HEADER2, CString(u"左側"));
    SprSetText(&m_sides, 2, SS_HEADER2, CString(u"右側"));
    arcgrid::SetCellType(m_sides, 1, 1, 2, 1, SS_CELL_TYPE_CHECKBOX);

    m_range.SetMaxCols(3);
    m_range.SetMaxRows(2);
    SprSetText(&m_range, COL_CONSIDER, SS_HEADER, CString(u"考慮"));
    SprSetText(&m_range, COL_START, SS_HEADER, CString(u"開始"));
    SprSetText(&m_range, COL_END, SS_HEADER, CString(u"終了"));
    SprSetText(&m_range, SS_HEADER, 1, CString(u"X(m)"));
    SprSetText(&m_range, SS_HEADER, 2, CString(u"Y(m)"));
    arcgrid::SetCellType(m_range, COL_CONSIDER, 1, COL_CONSIDER, 2, SS_CELL_TYPE_CHECKBOX);
    arcgrid::SetCellType(m_range, COL_START, 1, COL_END, 2, SS_CELL_TYPE_FLOAT, 4);
    m_range.SetLockBackColor(kLocked);

    m_strata.SetMaxCols(4);
    // The row count depends on the soil blocks, so Fill sets it together with the cell types of
    // the rows.
    m_strata.SetMaxRows(0);
    SprSetText(&m_strata, 1, SS_HEADER, CString(u"指定"));
    SprSetText(&m_strata, 2, SS_HEADER, CString(u"名称"));
    SprSetText(&m_strata, 3, SS_HEADER, CString(u"色"));
    SprSetText(&m_strata, 4, SS_HEADER, CString(u"固有記号"));
    m_strata.SetColWidth(2, 16);
    m_strata.SetColWidth(4, 20);

    for (CSpread7* grid : {&m_sides, &m_range, &m_strata})
        grid->SetSelBackColor(kSelection);
}

void CArcRangeForm::LockRange(long row)
{
    const bool on = Checked(m_range, COL_CONSIDER, row);
    SprSetLock(&m_range, COL_START, row, !on);
    SprSetLock(&m_range, COL_END, row, !on);
}

void CArcRangeForm::Fill(int side)
{
    if (!m_arc)
        return;
    const CArcPack* pack = m_arc->GetAreaSet(side);
    SprSetCheck(&m_range, COL_CONSIDER, 1, pack->bUseEffectX != 0 ? 1 : 0);
    SprSetCheck(&m_range, COL_CONSIDER, 2, pack->bUseEffectY != 0 ? 1 : 0);
    // LockRange reads the check from the grid, so it has to follow SprSetCheck. Start and end are
    // filled whatever the check says, and Read stores them likewise, so a range switched off keeps
    // its numbers.
    LockRange(1);
    LockRange(2);
    SprSetDouble(&m_range, COL_START, 1, pack->dEffectX1, 4, CString());
    SprSetDouble(&m_range, COL_END, 1, pack->dEffectX2, 4, CString());
    SprSetDouble(&m_range, COL_START, 2, pack->dEffectY1, 4, CString());
    SprSetDouble(&m_range, COL_END, 2, pack->dEffectY2, 4, CString());

    SprSetOption(&m_sides, 5, FALSE);
    SprSetCheck(&m_sides, 1, 1, m_arc->GetAreaSet(0)->bUseSide != 0 ? 1 : 0);
    SprSetCheck(&m_sides, 2, 1, m_arc->GetAreaSet(1)->bUseSide != 0 ? 1 : 0);
    SprSetOption(&m_sides, 5, TRUE);

    const int n = m_blocks ? m_blocks->GetSize() : 0;
    m_strata.SetMaxRows(n);
    // Without blocks there are no rows, and a cell block from row 1 to row 0 must not be set.
    if (n > 0) {
        arcgrid::SetCellType(m_strata, 1, 1, 1, n, SS_CELL_TYPE_CHECKBOX);
        arcgrid::SetCellType(m_strata, 2, 1, 4, n, SS_CELL_TYPE_STATIC);
    }
    for (int i = 0; i < n; ++i) {
        const CStratumProp& prop = m_blocks->GetAt(i)->stratumProp;
        const long row = i + 1;
        SprSetText(&m_strata, 4, row, prop.uniqueId);
        SprSetBackColor(&m_strata, 3, row, prop.color);
        SprSetBackColor(&m_strata, 2, row, kNameColumn);
        SprSetText(&m_strata, 2, row, prop.GetUniqueStratumName(2));
        // An id in the pack that matches no block gets no row here, so the next Read drops it from
        // the pack.
        SprSetCheck(&m_strata, 1, row, pack->IsExistNotpassPolygon(prop.uniqueId) ? 1 : 0);
    }
}

void CArcRangeForm::Read(int side, int kind)
{
    if (!m_arc)
        return;
    CArcPack* pack = m_arc->GetAreaSet(side);
    pack->bUseEffectX = Checked(m_range, COL_CONSIDER, 1) ? 1 : 0;
    pack->bUseEffectY = Checked(m_range, COL_CONSIDER, 2) ? 1 : 0;
    pack->dEffectX1 = SprGetDouble(&m_range, COL_START, 1);
    pack->dEffectX2 = SprGetDouble(&m_range, COL_END, 1);
    pack->dEffectY1 = SprGetDouble(&m_range, COL_START, 2);
    pack->dEffectY2 = SprGetDouble(&m_range, COL_END, 2);
    // The swap is made in the pack only; the grid shows the values as typed until the next Fill.
    Ordered(pack->dEffectX1, pack->dEffectX2);
    Ordered(pack->dEffectY1, pack->dEffectY2);

    // The list is built anew from the checks; without the reset each Read would add the same ids
    // once more.
    pack->ResetNotpassPolygon();
    for (long row = 1; row <= m_strata.GetMaxRows(); ++row)
        if (Checked(m_strata, 1, row))
            pack->aryNotPassPolygon.push_back(SprGetText(&m_strata, 4, row));
    pack->nChoiceKind = uint32_t(kind);

    m_arc->GetAreaSet(0)->bUseSide = IsStudiedInGrid(0) ? 1 : 0;
    m_arc->GetAreaSet(1)->bUseSide = IsStudiedInGrid(1) ? 1 : 0;
}

bool CArcRangeForm::IsStudiedInGrid(int side) const { return Checked(m_sides, side == 0 ? 1 : 2, 1); }

int CArcRangeForm::InitialSide(const CPrmArc& arc)
{
    return !arc.GetAreaSet(0)->bUseSide && arc.GetAreaSet(1)->bUseSide ? 1 : 0;
}

// With col 1 and only the right side still studied, left is false and right is true, so the view
// moves to 1; checking the left again moves it back to 0. With neither studied the current side
// stays on show.
int CArcRangeForm::SideAfterStudyClick(const CPrmArc& arc, int col, int current)
{
    const bool left = arc.GetAreaSet(0)->bUseSide != 0;
    const bool right = arc.GetAreaSet(1)->bUseSide != 0;
    if (col == 1)
        return left ? 0 : right ? 1 : current;
    if (col == 2)
        return right ? 1 : left ? 0 : current;
    return current;
}

bool CArcRangeForm::CopyVisible() const { return m_handedOver && m_handedOver->bUseSide != 0; }

bool CArcRangeForm::CopyEnabled() const
{
    // The flags come from the packs, not from the sides grid, so a click on a study check counts
    // here only after Read.
    return CopyVisible() && m_arc && (m_arc->GetAreaSet(0)->bUseSide != 0 || m_arc->GetAreaSet(1)->bUseSide != 0);
}

int CArcRangeForm::CopyHandedOver(int side)
{
    if (!m_arc || !m_handedOver)
        return 0;
    CArcPack* pack = m_arc->GetAreaSet(side);
    // The flag is put aside around Copy, so taking over the ranges cannot switch the study of a
    // side on or off. The grids still show the old values afterwards; Fill brings in the new ones.
    const int studied = pack->bUseSide;
    pack->Copy(m_handedOver);
    pack->bUseSide = studied;
    return int(pack->nChoiceKind);
}

void CArcRangeForm::ClearSelection(CSpread7& grid, bool keepChecks)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    // A selection of columns 1 to 3 then starts at column 2, so the checks survive while start and
    // end are emptied.
    if (keepChecks && c1 == COL_CONSIDER)
        c1 = COL_START;
    // A selection that starts in a header, below index 1, is moved to the first data cell, so
    // titles are not cleared.
    SprClearRangeUnlocked(&grid, std::max(1L, c1), std::max(1L, r1), c2, r2);
}

CString CArcRangeForm::LineCountText(int lines)
{
    if (lines == 0)
        return CString(u" なし");
    CString text;
    text.Format(u" %d本", lines);
    return text;
}
