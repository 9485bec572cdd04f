/*
 * Shows the calculated circles of one side of the active case in a sortable list, with a small
 * grid of both sides' safety factors beside it. Bind must come first, since it finds the case and
 * result pointers the rest works on; they are borrowed, so a change of the active case needs a new
 * Bind. Refresh recomputes and sorts on request, then installs a callback that makes a cell's text
 * from its circle when the grid asks for it. The marks, each side's selection and the shown slide
 * live in the result, not in the rows.
 */
#include "dialogs/section/ResultList.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stability/PrmResult.h"
#include "stage/SpreadHelpers.h"

namespace {

const CString kResultListNoText;

CRepPointSerial* ResultListShown(CPrmResult* result, int side)
{
    return result ? &result->meshResult[side == 0 ? 0 : 1].serialShow[0] : nullptr;
}

int ResultListCircleCount(const CRepMesh& mesh)
{
    int n = 0;
    for (const auto& centre : mesh.aryCenter)
        n += centre->GetSize();
    return n;
}

} // namespace

CResultList::CResultList(CSpread7& list, CSpread7& fs)
    : m_list(list)
    , m_fs(fs)
{
}

// m_case and m_result are set together, so a test of one covers the other. A set other than 1
// counts as 0.
void CResultList::Bind(CManageCore* core, int set)
{
    m_core = core;
    m_set = set == 1 ? 1 : 0;
    m_case = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_result = m_case ? &m_case->m_prmResult[m_set] : nullptr;
}

const CRounding* CResultList::ListRounding() const { return m_case ? &m_case->m_prmResult[0].rounding : nullptr; }

const CRounding* CResultList::CoreRounding() const
{
    return m_core ? m_core->m_Core.m_CoreMeasure.GetRoundBase() : nullptr;
}

// The list has three header rows: group titles, column titles and the sort marks. A title cell
// covered by a span is null in the tables below and is skipped.
void CResultList::InitGrids()
{
    const CRounding* core = CoreRounding();
    m_fs.SetSelBackColor(kSelBack);
    m_fs.SetMaxCols(2);
    m_fs.SetMaxRows(1);
    m_fs.SetColWidth(SS_HEADER, 12);
    m_fs.SetColWidth(-1, 8);
    SprSetText(&m_fs, SS_HEADER, SS_HEADER, CString(u"円弧安全率"));
    SprSetText(&m_fs, 1, SS_HEADER, CString(u"左側"));
    SprSetText(&m_fs, 2, SS_HEADER, CString(u"右側"));
    SprSetText(&m_fs, SS_HEADER, 1, CString(u"液状化時"));
    SprSetBlockLock(&m_fs, -1, -1, -1, -1, true);
    SprSetColDecimals(&m_fs, 1, short(core ? core->Digit(163) : 3));

    m_list.SetSelBackColor(kSelBack);
    m_list.SetMaxCols(Cols);
    m_list.SetMaxRows(0);
    m_list.SetColHeaderRows(3);
    m_list.SetColWidth(SS_HEADER, 4);
    const double widths[Cols] = {6, 9, 9, 9, 9, 10, 10, 9};
    for (long c = 1; c <= Cols; ++c)
        m_list.SetColWidth(c, widths[c - 1]);
    m_list.SetRowHeight(SS_HEADER2, 30);
    m_list.AddCellSpan(ColX, SS_HEADER, 2, 1);
    m_list.AddCellSpan(ColRadius, SS_HEADER, 1, 2);
    m_list.AddCellSpan(ColDepth, SS_HEADER, 1, 2);
    m_list.AddCellSpan(ColResist, SS_HEADER, 3, 1);
    const char16_t* const first[Cols] = {u"選択", u"中心座標", nullptr, u"半径\nR (m)", u"深度\n(m)", u"液状化時"};
    const char16_t* const second[Cols]
        = {u"液状化\n時", u"X (m)", u"Y (m)", nullptr, nullptr, u"抵抗力\n(kN/m)", u"すべり力\n(kN/m)", u"安全率\nFs"};
    for (int c = 1; c <= Cols; ++c) {
        if (first[c - 1])
            SprSetText(&m_list, c, SS_HEADER, CString(first[c - 1]));
        if (second[c - 1])
            SprSetText(&m_list, c, SS_HEADER2, CString(second[c - 1]));
    }
    SprSetText(&m_list, SS_HEADER, SS_HEADER3, CString(u" "));
}

// The right side is shown first only when it alone is in use; with both or neither in use it is
// the left.
int CResultList::InitSide(bool& leftOn, bool& rightOn)
{
    leftOn = rightOn = false;
    if (!m_case)
        return 0;
    const CPrmArc& arc = m_case->m_prmArc[m_set];
    leftOn = arc.packArea[0].bUseSide != 0;
    rightOn = arc.packArea[1].bUseSide != 0;
    SetSide(!leftOn && rightOn ? 1 : 0);
    m_result->keyShow.nShowPattern = 0;
    m_result->nListPattern = 0;
    return m_side;
}

void CResultList::SetSide(int side)
{
    m_side = side == 1 ? 1 : 0;
    if (m_result)
        m_result->keyShow.nShowSide = m_side;
}

// Mark column 0 matches no header, so all marks stay blank until a header is clicked. The sort
// column is only recorded here; the rows are sorted by the next Refresh(true).
void CResultList::ResetSort()
{
    for (int& d : m_descending)
        d = 0;
    m_markColumn = 0;
    WriteMarks();
    if (!m_result)
        return;
    // A list never sorted (or a column this list has not) sorts by Fs.
    if (m_result->pairSort.nColumn < 1 || m_result->pairSort.nColumn > Cols)
        m_result->pairSort.nColumn = Cols;
    m_sortColumn = m_result->pairSort.nColumn;
}

CString CResultList::SortMark(int column) const
{
    if (column != m_markColumn)
        return CString(u" ");
    return CString(m_descending[column] ? u"▼" : u"▲");
}

void CResultList::WriteMarks()
{
    for (int c = 1; c <= Cols; ++c)
        SprSetText(&m_list, c, SS_HEADER3, SortMark(c));
}

void CResultList::Sort(int column)
{
    if (!m_result || column < 1 || column > Cols)
        return;
    // Both sides are sorted alike, so a switch of sides needs no new sort.
    for (int side = 0; side < 2; ++side)
        m_result->HeaderSort(column, side, 0, m_descending[column]);
}

long CResultList::Rows() const
{
    const CRepPointSerial* shown = ResultListShown(m_result, m_side);
    return shown ? shown->GetSize() : 0;
}

// Rows count from 1 and the list from 0; a row outside the list, such as a header, gives null.
CRepPoint* CResultList::RowPoint(long row) const
{
    const CRepPointSerial* shown = ResultListShown(m_result, m_side);
    return shown && row >= 1 && row <= shown->GetSize() ? shown->GetAt(int(row - 1)) : nullptr;
}

// Compares the address of each circle's first slide line, so it works in any sort order at the
// cost of a pass over the list. 0 means that no slide is shown or that this list lacks it.
long CResultList::ShownRow() const
{
    if (!m_result || !m_result->pLineSlide)
        return 0;
    for (long r = 1; r <= Rows(); ++r)
        if (&RowPoint(r)->lineSlide[0] == m_result->pLineSlide)
            return r;
    return 0;
}

void CResultList::Refresh(bool recompute)
{
    SprSetText(&m_list, -1, -1, kResultListNoText);
    WriteMarks();
    if (!m_result || !m_case) {
        m_list.SetRowSource({});
        m_list.SetMaxRows(0);
        return;
    }
    // The sort comes after the recomputation so that it has the last word on the order.
    // HeaderClick passes false because it has sorted already.
    if (recompute) {
        m_result->ResultShow(0);
        Sort(m_sortColumn);
    }
    const CRepPointSerial& shown = *ResultListShown(m_result, m_side);
    const long rows = shown.GetSize();
    // A search may list hundreds of thousands of circles: the rows keep no
    // cells of their own, the circles give them their texts and colours
    // when they are shown.
    m_list.SetRowSource([](long, long, SpreadCell&) {});
    m_list.SetMaxRows(rows);
    // Redrawing stays off until the formats, the final row source and the marks are in place; a
    // return added in between would leave it off.
    m_list.SetReDraw(FALSE);

    m_list.SetBlockMode(FALSE);
    if (rows > 0) {
        m_list.SetCol(ColCheck);
        m_list.SetRow(1);
        m_list.SetCol2(ColCheck);
        m_list.SetRow2(rows);
        m_list.SetBlockMode(TRUE);
        m_list.SetCellType(SS_CELL_TYPE_CHECKBOX);
        m_list.SetTypeHAlign(SS_ALIGN_CENTER);
        m_list.SetBlockMode(FALSE);
    }
    SprSetBlockLock(&m_list, ColX, -1, ColFs, -1, true);
    const tagCALCPATTERN& pattern = m_case->m_prmCalc.pattern[0];
    // When this is false the last three columns stay grey and without text, and the check boxes
    // are locked.
    const bool liquefied = pattern.nCase0 != 0;
    const COLORREF back = liquefied ? 0xFFFFFF : kGrey;
    SprSetBlockBackColor(&m_list, ColResist, -1, ColFs, -1, back);
    SprSetBlockBackColor(&m_list, ColCheck, -1, ColCheck, -1, back);
    SprSetBlockLock(&m_list, ColCheck, -1, ColCheck, -1, !liquefied);

    const CRounding* rounding = ListRounding();
    double min0 = BLANK_DOUBLE, min1 = BLANK_DOUBLE;
    shown.GetMinFs(0, &m_result->rounding, min0, min1);
    const int resistDigits = rounding ? rounding->Digit(291) : 2;
    const int slideDigits = rounding ? rounding->Digit(301) : 2;
    const int fsDigits = rounding ? rounding->Digit(163) : 3;
    const double required = pattern.dFs[0];
    const CRepPointSerial* list = &shown;
    // The digits and the required value are captured as copies, the list and the rounding only as
    // pointers. A changed mark on a circle therefore appears after CellsChanged alone, while new
    // digits or a new required value need another Refresh, and the list must live as long as this
    // row source.
    m_list.SetRowSource([=](long col, long row, SpreadCell& cell) {
        if (row < 1 || row > long(list->size()))
            return;
        const CRepPoint& c = *(*list)[size_t(row - 1)];
        switch (col) {
        case ColCheck:
            cell.text = CString(c.nMinMark[0][0] == 1 ? u"1" : u"0");
            return;
        case ColX:
            cell.text = FormatDouble(c.ptCenter.x, 3);
            return;
        case ColY:
            cell.text = FormatDouble(c.ptCenter.y, 3);
            return;
        case ColRadius:
            cell.text = FormatDouble(c.dRadius[0], 3);
            return;
        case ColDepth:
            cell.text = FormatDouble(c.dDepth[0], 4);
            return;
        default:
            break;
        }
        if (!liquefied)
            return;
        if (col == ColResist) {
            cell.text = FormatDouble(c.dS[0][0], resistDigits);
        } else if (col == ColSlide) {
            cell.text = FormatDouble(c.dT[0][0], slideDigits);
        } else if (col == ColFs) {
            // Rounding comes before the comparison so that colour and text agree: with 3 decimals
            // and 1.2 required, 1.1996 reads 1.200 and is blue, 1.1994 reads 1.199 and is red.
            const double fs = rounding ? rounding->Round(c.dFs[0][0], 163) : c.dFs[0][0];
            cell.text = FormatDouble(fs, fsDigits);
            cell.fore = IsLess(fs, required, 1e-13) ? kRed : kBlue;
            cell.back = IsValidValue(fs) && fs == min0 ? kMinFsBack : 0xFFFFFF;
        }
    });
    // One marked circle in the shown list is enough to keep the selection; the test looks at the
    // marks, not at the held pointer.
    bool adopted[2] = {false, false};
    for (const CRepPoint* c : shown)
        for (int k = 0; k < 2; ++k)
            adopted[k] = adopted[k] || c->nMinMark[0][k] != 0;
    // An adopted circle the list no longer shows is adopted no more.
    CResultSelect& select = m_result->meshResult[m_side].selectResult;
    for (int k = 0; k < 2; ++k) {
        CRepPoint* held = select.GetSelect(0, k);
        if (adopted[k] || !held)
            continue;
        held->nMinMark[0][k] = 0;
        select.SetSelect(0, k, nullptr);
    }
    m_list.SetReDraw(TRUE);
    m_list.CellsChanged();
    RefreshFsGrid();
}

// Only the current sort column can have a direction other than 0, so a newly clicked column starts
// with ▲. When ResetSort has chosen Fs, a first click on Fs gives ▼, and a click on X then resets
// Fs and gives ▲.
void CResultList::HeaderClick(int column)
{
    if (!m_result || column < 1 || column > Cols)
        return;
    m_side = m_result->keyShow.nShowSide == 1 ? 1 : 0;
    if (column == m_sortColumn)
        m_descending[column] = m_descending[column] ? 0 : 1;
    else
        m_descending[m_sortColumn] = 0;
    m_markColumn = column;
    Sort(column);
    m_sortColumn = column;
    Refresh(false);
    if (const long row = ShownRow(); row > 0) {
        // The sort may have moved the shown circle, so the active cell follows it; from the check
        // column it goes to X.
        const long col = m_list.GetActiveCol() <= 1 ? long(ColX) : m_list.GetActiveCol();
        m_list.SetActiveCell(col, row);
    }
}

void CResultList::CheckClicked(long row)
{
    CRepPoint* point = RowPoint(row);
    if (!point || !m_result)
        return;
    // The rows show the circles' marks: the click turns the row's mark over
    // and moves the side's adoption with it.
    const bool check = point->nMinMark[0][0] != 1;
    CResultSelect& select = m_result->meshResult[m_side].selectResult;
    // This must come after check was read: when the clicked circle is itself the adopted one,
    // clearing its mark first would adopt it again instead of releasing it.
    if (CRepPoint* previous = select.GetSelect(0, 0))
        previous->nMinMark[0][0] = 0;
    if (check) {
        select.SetSelect(0, 0, point);
        point->nMinMark[0][0] = 1;
    } else {
        point->nMinMark[0][0] = 0;
        select.SetSelect(0, 0, nullptr);
    }
    m_list.CellsChanged();
}

// A point found implies a result, so m_result needs no test of its own.
void CResultList::ShowRow(long row)
{
    if (CRepPoint* point = RowPoint(row))
        m_result->SetPointSlide(point, &point->lineSlide[0]);
}

void CResultList::ClearShown()
{
    if (m_result)
        m_result->SetPointSlide(nullptr, nullptr);
}

// Keeps a circle shown as long as the list has rows: a shown circle that is not in the list gives
// way to row 1, and an empty list shows none.
void CResultList::KeepSelection()
{
    if (!m_result)
        return;
    if (Rows() == 0) {
        ClearShown();
        return;
    }
    long row = ShownRow();
    if (row == 0) {
        row = 1;
        ShowRow(row);
    }
    m_list.SetActiveCell(m_list.GetActiveCol() < 1 ? 1 : m_list.GetActiveCol(), row);
}

void CResultList::RefreshFsGrid()
{
    if (!m_case)
        return;
    // Both columns come from set 0 whichever set is bound; the required value is taken from the
    // bound result.
    const CPrmResult& set0 = m_case->m_prmResult[0];
    const CRounding* core = CoreRounding();
    const int digits = core ? core->Digit(163) : 3;
    const double required = m_result->prmCalc.pattern[0].dFs[0];
    const tagCALCPATTERN& stored = set0.prmCalc.pattern[0];
    for (int side = 0; side < 2; ++side) {
        const CRepMesh& mesh = set0.meshResult[side];
        const double fs = set0.rounding.Round(mesh.selectResult.fs[0][0], 163);
        // The validity test keeps a blank, which counts as the smallest number, from being
        // coloured red.
        const COLORREF color = IsValidValue(fs) && IsLess(fs, required, 1e-13) ? kRed : kBlue;
        SprSetTextColor(&m_fs, side + 1, 1, color, IsValidValue(fs) ? FormatDouble(fs, digits) : kResultListNoText);
        const bool off = stored.bSide[side] == 0 || ResultListCircleCount(mesh) == 0 || stored.nCase0 == 0;
        SprSetBackColor(&m_fs, side + 1, 1, off ? kGrey : kFsBack);
    }
}

// ResetSort reads the column back, so the list starts again with the same sort column, in
// direction 0.
void CResultList::StoreSort() const
{
    if (!m_result)
        return;
    m_result->pairSort.nColumn = m_sortColumn;
    m_result->pairSort.bDescend = m_descending[m_sortColumn];
    m_result->nListPattern = 0;
}
