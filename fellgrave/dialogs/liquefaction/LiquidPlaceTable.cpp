/*
 * Lays out the analysis-point grid, moves points between it and CPrmAnapack objects, and repairs
 * the hazard data after the point list has changed. InitGrid comes first and leaves the grid
 * without rows; SetRowData then formats and fills a row that the caller has added, and GetRowData
 * takes the same cells back. The cell helpers share the grid's current cell: SetType moves it, and
 * the property calls that follow act on it. MakeOldToNew builds an index table from the IDs the
 * points still carry, and RemapHazard applies that table to the mesh elements and region polygons.
 */
#include "dialogs/liquefaction/LiquidPlaceTable.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/PrmElementArray.h"
#include "stage/SpreadHelpers.h"

#include <QString>

#include <algorithm>

namespace placetable {

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;

void Header(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

// Leaves the grid's current cell at (col, row) with block mode off. The callers rely on this,
// because SetLock, SetTypeHAlign and the limit setters take no cell of their own.
void SetType(CSpread7* g, long col, long row, long type)
{
    g->SetBlockMode(FALSE);
    g->SetCol(col);
    g->SetRow(row);
    g->SetCellType(type);
}

void SetInteger(CSpread7* g, long col, long row, double min, double max)
{
    SetType(g, col, row, SS_CELL_TYPE_INTEGER);
    g->SetTypeHAlign(SS_ALIGN_RIGHT);
    g->SetTypeFloatMin(min);
    g->SetTypeFloatMax(max);
}

void SetText(CSpread7* g, long col, long row, short maxBytes)
{
    SetType(g, col, row, SS_CELL_TYPE_TEXT);
    g->SetTypeMaxEditLen(maxBytes);
}

// The cell types of one row (new rows come without them).
void FormatRow(CSpread7* g, long r)
{
    // Both marks are locked, so the check boxes show the point's state but are not toggled by
    // typing or clicking in the cell.
    SetType(g, ColConfirm, r, SS_CELL_TYPE_CHECKBOX);
    g->SetLock(TRUE);
    SetType(g, ColInvalid, r, SS_CELL_TYPE_CHECKBOX);
    g->SetLock(TRUE);
    SetInteger(g, ColBoring, r, 0, 99999);
    SetText(g, ColName, r, 60);
    SetInteger(g, ColLatDeg, r, 0, 90);
    SetInteger(g, ColLatMin, r, 0, 59);
    // With five decimals the largest value is 59.99999, so seconds cannot reach 60 and would never
    // have to carry into the minutes.
    SprSetCellFloat(g, ColLatSec, r, 5, 0, 59.99999);
    SetInteger(g, ColLonDeg, r, 0, 180);
    SetInteger(g, ColLonMin, r, 0, 59);
    SprSetCellFloat(g, ColLonSec, r, 5, 0, 59.99999);
    SprSetCellFloat(g, ColElevation, r, 3, -999.999, 9999.999);
    SprSetCellFloat(g, ColDrilled, r, 3, 0, 100);
    SetText(g, ColStart, r, 0);
    SetText(g, ColEnd, r, 0);
    SetText(g, ColRemark, r, 0);
}

// Writes three neighbouring cells from col on, so the degree, minute and second columns must stay
// consecutive and in this order in the Column enum.
void SetAngle(CSpread7* g, long row, long col, int degrees, int minutes, double seconds)
{
    SprSetInt(g, col, row, degrees, CString());
    SprSetInt(g, col + 1, row, minutes, CString());
    SprSetDouble(g, col + 2, row, seconds, 5, CString());
}

} // namespace

void InitGrid(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    // SetRowData adds no rows, so the caller has to raise the row count before filling the table.
    g->SetMaxRows(0);
    g->SetColHeaderRows(2);
    g->SetSelBackColor(kSelBack);
    // A boring number is kept, exchanged and printed as a whole number; the
    // name a site gives its boring has its own column.
    g->EntryNote = [](long col, long) {
        return col == ColBoring
            ? CString(u"ボーリング番号は、解析地点ファイル、ボーリング交換用データ（ボーリング連番）"
                      u"および帳票に番号として記録される 0 から 99999 までの整数です。\n"
                      u"「B-1」「No.3A」などの名前は「地点名」に入力してください。")
            : CString();
    };
    g->SetRowHeight(SS_HEADER, 28);
    g->SetColWidth(SS_HEADER, 4.25);
    // Wide enough for the header texts in the grid's font.
    const double widths[ColCount] = {3.6, 4.4, 5.5, 18, 3.5, 3, 6.5, 3.5, 3, 6.5, 8, 8, 8.5, 8.5, 75};
    // The widths are listed in the order of the Column enum, with column 1 at index 0. A column
    // added or moved there needs its width moved here too.
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, widths[c - 1]);
    // Group texts over their columns; single headers over both rows.
    g->AddCellSpan(ColConfirm, SS_HEADER, 2, 1);
    Header(g, ColConfirm, SS_HEADER, u"表示");
    Header(g, ColConfirm, SS_HEADER2, u" ");
    Header(g, ColInvalid, SS_HEADER2, u"無効");
    for (long c : {ColBoring, ColName, ColElevation, ColDrilled, ColRemark})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    Header(g, ColBoring, SS_HEADER, u"ﾎﾞｰﾘﾝｸﾞ\n番号");
    Header(g, ColName, SS_HEADER, u"地点名");
    g->AddCellSpan(ColLatDeg, SS_HEADER, 3, 1);
    Header(g, ColLatDeg, SS_HEADER, u"北緯");
    g->AddCellSpan(ColLonDeg, SS_HEADER, 3, 1);
    Header(g, ColLonDeg, SS_HEADER, u"東経");
    for (long c : {ColLatDeg, ColLonDeg}) {
        Header(g, c, SS_HEADER2, u"度");
        Header(g, c + 1, SS_HEADER2, u"分");
        Header(g, c + 2, SS_HEADER2, u"秒");
    }
    Header(g, ColElevation, SS_HEADER, u"孔口標高\n(m)");
    Header(g, ColDrilled, SS_HEADER, u"総掘進長\n(m)");
    g->AddCellSpan(ColStart, SS_HEADER, 2, 1);
    Header(g, ColStart, SS_HEADER, u"調査期間 (yyyy/mm/dd)");
    Header(g, ColStart, SS_HEADER2, u"開始日");
    Header(g, ColEnd, SS_HEADER2, u"終了日");
    SprSetText(g, ColRemark, SS_HEADER, CString(u"備考") + CString(QString(53, QChar(0x3000))));
    g->SetReDraw(TRUE);
}

// Formats the row before writing, since a cell's type has to be in place for its value. Calling it
// again on a filled row overwrites it with the point's present values.
void SetRowData(CSpread7* g, long row, CPrmAnapack& p)
{
    FormatRow(g, row);
    SprSetCheck(g, ColConfirm, row, p.bConfirm());
    SprSetCheck(g, ColInvalid, row, p.bInvalid());
    // The tint needs a confirm mark of exactly 1; other values give the plain background, which
    // also clears the tint of a point shown in this row before.
    SprSetBlockBackColor(g, 1, row, ColCount, row, p.bConfirm() == 1 ? kConfirmBack : kPlainBack);
    // -1 stands for no boring number and is shown as an empty cell. GetRowData uses the same -1 as
    // its default, so an empty number survives the round trip.
    SprSetIntBlank(g, ColBoring, row, p.boringID(), -1, CString());
    SprSetText(g, ColName, row, p.Name());
    int deg = 0, min = 0;
    double sec = 0;
    p.BL().GetBreit(deg, min, sec);
    SetAngle(g, row, ColLatDeg, deg, min, sec);
    p.BL().GetLange(deg, min, sec);
    SetAngle(g, row, ColLonDeg, deg, min, sec);
    SprSetDouble(g, ColElevation, row, p.H(), 3, CString());
    SprSetDouble(g, ColDrilled, row, p.digL(), 3, CString());
    SprSetText(g, ColStart, row, FormatDate(p.timeStart()));
    SprSetText(g, ColEnd, row, FormatDate(p.timeEnd()));
    SprSetText(g, ColRemark, row, p.remark());
}

// Reverses SetRowData cell by cell. It does not touch the point's ID, which MakeOldToNew needs
// later to recognise the point's old place.
void GetRowData(CSpread7* g, long row, CPrmAnapack& p)
{
    p.bConfirm() = SprGetInt(g, ColConfirm, row);
    p.bInvalid() = SprGetInt(g, ColInvalid, row);
    p.boringID() = SprGetIntCommaDef(g, ColBoring, row, -1);
    p.SetName(SprGetText(g, ColName, row));
    p.BL().SetBreit(SprGetIntCommaDef(g, ColLatDeg, row, BLANK_INT), SprGetIntCommaDef(g, ColLatMin, row, BLANK_INT),
        SprGetDouble(g, ColLatSec, row));
    p.BL().SetLange(SprGetIntCommaDef(g, ColLonDeg, row, BLANK_INT), SprGetIntCommaDef(g, ColLonMin, row, BLANK_INT),
        SprGetDouble(g, ColLonSec, row));
    // No message target is passed, so an unreadable date raises no text here; NormalizeDateCell is
    // the place where the user can be told.
    p.timeStart() = StrToTime(SprGetText(g, ColStart, row), nullptr);
    p.timeEnd() = StrToTime(SprGetText(g, ColEnd, row), nullptr);
    p.SetH(SprGetDouble(g, ColElevation, row));
    p.digL() = SprGetDouble(g, ColDrilled, row);
    p.remark() = SprGetText(g, ColRemark, row);
}

// Parses the cell and writes the parsed date back in the same cell, so what the user sees
// afterwards is what GetRowData will read.
void NormalizeDateCell(CSpread7* g, long col, long row, CString* message)
{
    SprSetText(g, col, row, FormatDate(StrToTime(SprGetText(g, col, row), message)));
}

// An empty list allows nothing. With 5 rows and 2 to 3 selected, insert, remove, up and down are
// allowed, but copy is not because it needs a single row. With rows 1 to 2 selected, up is refused
// as well, since the block already touches the top.
PlaceButtons ButtonsFor(long n, long first, long last)
{
    PlaceButtons b;
    b.insert = b.remove = n > 0;
    b.copy = n > 0 && first == last;
    b.up = n > 0 && n != 1 && first != 1;
    b.down = n > 0 && n != 1 && last != n;
    return b;
}

CString CopyMessage(int row, const CString& name)
{
    CString text;
    text.Format(CString(u"No.%d"), row);
    CString target;
    target.Format(CString(u"No.%d"), row + 1);
    // The name is joined on after formatting, so a percent sign in it is not taken as a format
    // code.
    return text + name + CString(u"をコピーして") + target + CString(u"を作成しました。");
}

// Example: oldCount 3 and points with IDs 2, 0, 0 give the table {2, -1, 0}: old point 0 is now at
// index 2, old point 1 is gone and old point 2 is first. A negative oldCount gives an empty table.
std::vector<int> MakeOldToNew(const CPrmAnalyzeArray& points, int oldCount)
{
    std::vector<int> table(size_t(std::max(oldCount, 0)), -1);
    for (int i = 0; i < points.GetSize(); ++i) {
        const int id = points.GetAt(i)->ID();
        // An ID outside the old range belongs to no old place, so such a point gets no entry.
        if (id >= 0 && id < oldCount)
            table[size_t(id)] = i;
    }
    return table;
}

// Run it once per table: the references are overwritten with new indexes, and a second pass would
// treat those as old ones. Elements count points from 0 with -1 for none, while polygons count
// from 1 with 0 for none.
void RemapHazard(CPrmElementArray& elements, const std::vector<int>& oldToNew)
{
    const int oldCount = int(oldToNew.size());
    for (int i = 0; i < elements.GetSize(); ++i) {
        CPrmElement* e = elements.GetAt(i);
        if (!e || e->m_nAnalyzeID == -1)
            continue;
        const int old = e->m_nAnalyzeID;
        e->m_nAnalyzeID = old >= 0 && old < oldCount ? oldToNew[size_t(old)] : -1;
    }
    CGeoMapXYPolyArray& areas = elements.m_Territory;
    for (int i = 0; i < areas.GetSize(); ++i) {
        CGeoMapXYPoly* area = areas.GetAt(i);
        // A polygon of no point (0, or the -1 of one never tied) keeps its name.
        if (!area || area->m_nTopoIndex <= 0)
            continue;
        const int old = area->m_nTopoIndex - 1;
        // With the table {2, -1, 0}, polygon index 1 becomes 3. Index 2 becomes -1 + 1 = 0, which
        // is already the polygon's value for no point, so a deleted point needs no separate case.
        area->m_nTopoIndex = old >= 0 && old < oldCount ? oldToNew[size_t(old)] + 1 : 0;
        if (area->m_nTopoIndex == 0)
            area->m_strLabel.Empty();
    }
}

} // namespace placetable
