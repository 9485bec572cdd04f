/*
 * Shows the judgement rows of one point with its depth results and lets the user overwrite the FL
 * averages of each layer. The standard type and the motion switches given to the constructor
 * decide which columns exist for the user and which averages are open. InitGrid has to run first;
 * Refresh then builds the rows and fills them, and GetGridInput builds the same row list again to
 * carry entries back to the planned layers. No row map is kept between the two, so both depend on
 * the same display switches.
 */
#include "dialogs/liquefaction/LiquidAveFlTable.h"

#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmBoring.h"
#include "model/PrmJudge.h"
#include "model/PrmSoil.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;
constexpr int kCols = 21;
constexpr int kFirstRows = 30;
const char16_t* const kDash3 = u"－   ";
const char16_t* const kDash4 = u"－    ";

void Text(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

void Span(CSpread7* g, long col, long row, long cols, long rows) { g->AddCellSpan(col, row, cols, rows); }

} // namespace

// Cells without a value show a full-width dash or nothing, and neither holds a point, so both read
// as blank. A whole number typed as 2 would read as blank too until FormatEntry has made it 2.000.
double ReadEntryCell(CSpread7* grid, long col, long row)
{
    const CString text = SprGetText(grid, col, row);
    if (text.Find(u'.') < 0)
        return BLANK_DOUBLE;
    return TextToDoubleC(text);
}

CString CLiquidAveFlTable::FormatEntry(const CString& text)
{
    CString trimmed = text;
    if (trimmed.Trim().IsEmpty())
        return CString();
    return FormatDouble(TextToDoubleC(text), 3);
}

// The four switches are copied, so the caller's array need not outlive the table.
CLiquidAveFlTable::CLiquidAveFlTable(int type, const int bQuake[4])
    : m_type(type)
{
    std::copy(bQuake, bQuake + 4, m_bQuake);
}

// All 21 columns are laid out for every standard and the ones that do not apply are hidden, so
// column numbers mean the same in the fill, lock and read code.
void CLiquidAveFlTable::InitGrid(CSpread7* g) const
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(kCols);
    g->SetMaxRows(kFirstRows);
    g->SetColHeaderRows(3);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetEditEnterAction(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 14);
    g->SetRowHeight(SS_HEADER3, 40);
    Text(g, SS_HEADER, SS_HEADER, u"No");
    for (int c : {1, 2, 3, 4, 7, 8, 9, 16, 17})
        Span(g, c, SS_HEADER, 1, 3);
    for (int c : {5, 6, 10, 11, 14, 15, 18, 19})
        Span(g, c, SS_HEADER2, 1, 2);
    Span(g, 5, SS_HEADER, 2, 1);
    Span(g, 10, SS_HEADER, 4, 1);
    Span(g, 14, SS_HEADER, 2, 1);
    Span(g, 18, SS_HEADER, 4, 1);
    Span(g, 12, SS_HEADER2, 2, 1);
    Span(g, 20, SS_HEADER2, 2, 1);
    Text(g, 1, SS_HEADER, u"境界");
    Text(g, 2, SS_HEADER, u"地層\nNo");
    Text(g, 3, SS_HEADER, u"堆積\n時代");
    Text(g, 4, SS_HEADER, u"適用\n土質");
    Text(g, 5, SS_HEADER, u"深度");
    Text(g, 5, SS_HEADER2, IsArch() ? u"(地表)\nz\n(m)" : u"(地表)\nx\n(m)");
    Text(g, 6, SS_HEADER2, IsArch() ? u"(調査)\nz\n(m)" : u"(調査)\nx\n(m)");
    Text(g, 7, SS_HEADER, u"層厚\nHi\n(m)");
    Text(g, 8, SS_HEADER, u"N値\nN");
    Text(g, 10, SS_HEADER, IsArch() ? u"液状化安全率" : u"液状化抵抗率");
    Text(g, 12, SS_HEADER2, u"レベル2");
    Text(g, 14, SS_HEADER, u"有効層厚");
    Text(g, 14, SS_HEADER2, u"Wi\n(m)");
    Text(g, 15, SS_HEADER2, u"ΣWi\n(m)");
    Text(g, 16, SS_HEADER, u"土質\n層厚\n(m)");
    Text(g, 18, SS_HEADER, IsArch() ? u"平均液状化安全率" : u"平均液状化抵抗率");
    Text(g, 20, SS_HEADER2, u"レベル2");
    // The header branches have to agree with the slot table in SetRowData: for type 0, columns 10
    // and 11 show slots 2 and 3, while the level 3 types show slots 0, 2 and 3 in columns 10, 12
    // and 13.
    if (m_type == 0) {
        Text(g, 9, SS_HEADER, u"繰返し\n三軸\n強度比\nRLi");
        Text(g, 17, SS_HEADER, u"繰返し\n三軸\n(平均)\nRL");
        Text(g, 10, SS_HEADER2, u"タイプⅠ\nFLi");
        Text(g, 11, SS_HEADER2, u"タイプⅡ\nFLi");
        Text(g, 18, SS_HEADER2, u"タイプⅠ\nFL");
        Text(g, 19, SS_HEADER2, u"タイプⅡ\nFL");
    } else if (IsLevel3()) {
        Text(g, 9, SS_HEADER, u"繰返し\n三軸\n強度比\nRLi");
        Text(g, 17, SS_HEADER, u"繰返し\n三軸\n(平均)\nRL");
        Text(g, 10, SS_HEADER2, u"レベル1\nFLi");
        Text(g, 12, SS_HEADER3, u"タイプⅠ\nFLi");
        Text(g, 13, SS_HEADER3, u"タイプⅡ\nFLi");
        Text(g, 18, SS_HEADER2, u"レベル1\nFL");
        Text(g, 20, SS_HEADER3, u"タイプⅠ\nFL");
        Text(g, 21, SS_HEADER3, u"タイプⅡ\nFL");
    } else if (IsArch()) {
        const bool y2019 = m_type == 9;
        Text(g, 9, SS_HEADER, y2019 ? u"液状化\n抵抗比\nτL/σ'zi" : u"液状化\n抵抗比\nτl/σ'zi");
        Text(g, 17, SS_HEADER, y2019 ? u"液状化\n抵抗比\nτL/σ'z" : u"液状化\n抵抗比\nτl/σ'z");
        Text(g, 10, SS_HEADER2, y2019 ? u"レベル1\nFLi" : u"レベル1\nFli");
        Text(g, 11, SS_HEADER2, y2019 ? u"レベル2\nFLi" : u"レベル2\nFli");
        Text(g, 18, SS_HEADER2, y2019 ? u"レベル1\nFL" : u"レベル1\nFl");
        Text(g, 19, SS_HEADER2, y2019 ? u"レベル2\nFL" : u"レベル2\nFl");
    } else {
        Text(g, 9, SS_HEADER, u"繰返し\n三軸\n強度比\nRLi");
        Text(g, 17, SS_HEADER, u"繰返し\n三軸\n強度比\nRL");
        Text(g, 10, SS_HEADER2, u"レベル1\nFLi");
        Text(g, 11, SS_HEADER2, u"レベル2\nFLi");
        Text(g, 18, SS_HEADER2, u"レベル1\nFL");
        Text(g, 19, SS_HEADER2, u"レベル2\nFL");
    }
    const double widths[kCols]
        = {5, 5, 5, 5, 7.5, 7.5, 7.5, 4.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6, 6, 6.5, 6.5, 6.5, 6.5};
    for (int c = 1; c <= kCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    SprSetCellFloat(g, 5, SS_ALL, 4, -9999.999, 9999.999);
    SprSetCellFloat(g, 6, SS_ALL, 4, -9999.999, 9999.999);
    SprSetCellFloat(g, 7, SS_ALL, 4, 0, 9999.999);
    SprSetCellFloat(g, 16, SS_ALL, 4, 0, 9999.999);
    // The entered averages are texts that the dialog rewrites with 3
    // decimals; what is no FL from 0 up is refused, not read as 0.
    for (int c = 18; c <= 21; ++c)
        SprSetCellNumberText(g, c, SS_ALL, 3, 0, 9999.999);
    // Column 16 is filled but hidden for every type. Of the FL columns, the level 3 types keep 10,
    // 12 and 13 and the others 10 and 11; the averages in 18 to 21 follow the same pattern.
    std::vector<int> hidden {16};
    if (IsLevel3())
        hidden.insert(hidden.end(), {11, 19});
    else
        hidden.insert(hidden.end(), {12, 13, 20, 21});
    if (IsArch())
        hidden.push_back(17);
    for (int c : hidden)
        SprSetColHidden(g, c, true);
    // Everything starts locked; Refresh opens the averages when they may be entered.
    SprSetBlockLock(g, 1, 1, kCols, kFirstRows, true);
    g->SetReDraw(TRUE);
}

CString CLiquidAveFlTable::Caption() const
{
    if (m_type == 3)
        return CString(u"平均Fl編集");
    if (m_type == 9)
        return CString(u"平均FL編集");
    return CString();
}

CString CLiquidAveFlTable::SwitchText() const
{
    if (m_type == 3)
        return CString(u"平均Fl指定");
    if (m_type == 9)
        return CString(u"平均FL指定");
    return CString();
}

// Entry k of the result stands for column 18 + k. For type 0 with only switch 2 set, column 18
// stays open and 19 to 21 are locked; with switches 2 and 3 both set nothing is locked.
void CLiquidAveFlTable::LockedAverages(bool locked[4]) const
{
    std::fill(locked, locked + 4, false);
    if (m_type == 0) {
        const bool t1 = m_bQuake[2] != 0, t2 = m_bQuake[3] != 0;
        if (t1 && t2)
            return;
        if (t1) {
            locked[1] = locked[2] = locked[3] = true;
        } else {
            locked[0] = locked[2] = locked[3] = true;
        }
        return;
    }
    if (IsLevel3()) {
        // Column 19 is hidden for these types and simply follows column 18; columns 20 and 21 each
        // have their own switch.
        locked[0] = locked[1] = m_bQuake[0] == 0;
        locked[2] = m_bQuake[2] == 0;
        locked[3] = m_bQuake[3] == 0;
        return;
    }
    const bool l1 = m_bQuake[0] != 0, l2 = m_bQuake[1] != 0;
    if (l1 && !l2)
        locked[1] = locked[2] = locked[3] = true;
    else if (l2 && !l1)
        locked[0] = locked[2] = locked[3] = true;
}

// The averages are opened or closed as a block before the rows are written, because SetRowData
// only adds locks. In the opposite order the block call would reopen layer rows that must stay
// closed.
void CLiquidAveFlTable::Refresh(CSpread7* g, CPrmAnapack& p, bool inpFl) const
{
    CPrmJudgeAry rows;
    // Layer rows are requested by the fixed 1, and GetGridInput passes the same 1.
    MakeJudgeRows(p, 1, p.bDispNfl(), rows);
    g->SetReDraw(FALSE);
    const long n = rows.GetSize();
    ResetJudgeTable(g, kCols, n);
    SprSetBlockLock(g, 18, 1, 21, n, !inpFl);
    for (long r = 1; r <= n; ++r)
        SetRowData(g, r, rows.GetAt(r - 1), p, inpFl);
    g->SetReDraw(TRUE);
}

// A row is tested separately for a layer and for a boring depth. The layer part writes names and
// averages, the boring part N, thickness and the FL of each slot; a row that is no boring row ends
// after the first part.
void CLiquidAveFlTable::SetRowData(CSpread7* g, long row, const CPrmJudge& j, CPrmAnapack& p, bool inpFl) const
{
    WriteJudgeRowHead(g, row, j, kCols, 5);
    SprSetDouble(g, 16, row, j.layerHeight, 4, CString());

    CPrmSoil& soils = p.SoilPlan();
    const tagSOIL* s
        = j.bSoil && j.soilIndex >= 0 && j.soilIndex < soils.GetSize() ? soils.GetAt(j.soilIndex) : nullptr;
    if (s) {
        SprSetText(g, 2, row, s->label);
        SprSetTextColor(g, 3, row, s->GetAgeColor(), s->GetAgeStr(true));
        SprSetTextColor(g, 4, row, s->GetSoilColor(), s->GetSoilTypeStr(true));
        SprSetDouble(g, 15, row, s->sumThick, 3, CString(kDash3));
        // A layer without a summed thickness has no average to enter; GetGridInput skips it by the
        // same test, so its stored values survive.
        if (!IsValidValue(s->sumThick))
            SprSetBlockLock(g, 18, row, 21, row, true);
        SprSetDouble(g, 17, row, s->aveRL, 3, CString(kDash4));
        // Columns 19 and 20 both show aveFL[1], which is no clash because one of them is hidden
        // for every type. Column 21 shows aveFL[2].
        const int avg[4] = {0, 1, 1, 2};
        for (int k = 0; k < 4; ++k)
            SprSetDouble(g, 18 + k, row, s->aveFL[avg[k]], 3, CString(kDash4));
        if (inpFl) {
            bool locked[4];
            LockedAverages(locked);
            for (int k = 0; k < 4; ++k)
                if (locked[k])
                    SprSetLock(g, 18 + k, row, true);
        }
    } else {
        // Without a layer there is nowhere to store an average, so these cells stay closed even in
        // entry mode.
        SprSetBlockLock(g, 18, row, 21, row, true);
    }

    CPrmBoring& boring = p.BoringPlan();
    if (j.kind != CPrmJudge2::KindBoring || j.boringIndex < 0 || j.boringIndex >= boring.GetSize())
        return;
    const tagBORING* b = boring.GetAt(j.boringIndex);
    SprSetText(g, 8, row, IsValidValue(b->N) ? FormatTrim(FormatDouble(b->N, 2)) : CString());
    // The dash stands until a slot with a result for this depth replaces it with the thickness.
    Text(g, 14, row, kDash3);
    struct Slot
    {
        int slot, col;
    };
    // Pairs a result slot with the column of its FL; the columns used have to be ones InitGrid
    // leaves visible for the type.
    std::vector<Slot> columns;
    if (m_type == 0)
        columns = {{2, 10}, {3, 11}};
    else if (IsLevel3())
        columns = {{0, 10}, {2, 12}, {3, 13}};
    else
        columns = {{0, 10}, {1, 11}};
    for (const Slot& sl : columns) {
        const CPrmLiquid* liquid = p.pLiquid(sl.slot);
        const CPrmLiqRes* r = liquid ? liquid->GetAt(j.boringIndex) : nullptr;
        if (!r)
            continue;
        // The architectural types show tauL from their own result class in place of RL. Column 9
        // is shared by the slots, so the last slot with a result decides what it shows.
        double ratio = r->RL;
        if (const auto* a = dynamic_cast<const CPrmLiqResArch*>(r); a && IsArch())
            ratio = a->tauL;
        SprSetDouble(g, 9, row, ratio, 3, CString(kDash4));
        SprSetDouble(g, sl.col, row, r->FL, 3, CString(kDash4));
        SprSetDouble(g, 14, row, b->thickness, 3, CString(kDash3));
    }
}

// showN must be the value the grid was last filled with, not a switch the user has just changed:
// with other boring rows in the list, row i + 1 would belong to another layer.
void CLiquidAveFlTable::GetGridInput(CSpread7* g, CPrmAnapack& p, int showN) const
{
    CPrmJudgeAry rows;
    MakeJudgeRows(p, 1, showN, rows);
    CPrmSoil& soils = p.SoilPlan();
    for (int i = 0; i < rows.GetSize() && i < g->GetMaxRows(); ++i) {
        const CPrmJudge& j = rows.GetAt(i);
        if (j.soilIndex < 0 || j.soilIndex >= soils.GetSize())
            continue;
        tagSOIL* s = soils.GetAt(j.soilIndex);
        if (!IsValidValue(s->sumThick))
            continue;
        const long row = i + 1;
        // A cell that is empty or shows a dash stores a blank average, so clearing an entry
        // removes the stored value.
        s->aveFL[0] = ReadEntryCell(g, 18, row);
        // The reverse of the column mapping in SetRowData; the other types leave aveFL[2]
        // untouched.
        if (IsLevel3()) {
            s->aveFL[1] = ReadEntryCell(g, 20, row);
            s->aveFL[2] = ReadEntryCell(g, 21, row);
        } else {
            s->aveFL[1] = ReadEntryCell(g, 19, row);
        }
    }
}
