// The reduction factor DE of the soil constants: the DE table of the
// standard, the soft layer, the table averaged between boundaries and the
// table by depth, for the level pair of Road and Water or for the chosen
// levels of the three-level standards.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmResultDE.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

#include <algorithm>
#include <vector>

using namespace report;

namespace {

// The blank of R, FL and the influence length on paper.
CString DEBlank() { return CString("-  "); }

// Returns null for a missing list and for an index past its end, so lists of different lengths can
// be walked together up to the longer one without a bounds check at each caller.
const tagRESULTDE* AveRow(const CPrmResultDE* list, int i)
{
    return list != nullptr && i < list->GetSizeAveSoil() ? list->GetAtAveSoil(i) : nullptr;
}

// The same rule as AveRow for the rows by depth: a list that is shorter or absent yields null, and
// the caller decides what its cells show.
const tagRESULTDE* DepthRow(const CPrmResultDE* list, int i)
{
    return list != nullptr && i < list->GetSizeAllDepth() ? list->GetAtAllDepth(i) : nullptr;
}

// A missing list counts as empty, so the maximum taken over the levels gives the number of rows to
// print even when a level has no results.
int AveSize(const CPrmResultDE* list) { return list != nullptr ? list->GetSizeAveSoil() : 0; }
int DepthSize(const CPrmResultDE* list) { return list != nullptr ? list->GetSizeAllDepth() : 0; }

// Offset of one entry of the DE table in the slot and field runs.
int TableOffset(int r, int f, int d) { return 6 * r + 2 * f + d; }

// The level-2 DE of the Road pair, and the adopted DE of the two types: the
// smaller of the two, the first on a tie; the present row when one is missing.
CString SmallerDE(const tagRESULTDE* e1, const tagRESULTDE* e2)
{
    // The numbers are compared but the stored text is returned, so the adopted value reads exactly
    // like the one in its level's column. With 0.5 and 0.25 the second text is returned.
    if (e1 != nullptr && e2 != nullptr)
        return e2->DE.dValue < e1->DE.dValue ? e2->DE.strValue : e1->DE.strValue;
    if (e1 != nullptr)
        return e1->DE.strValue;
    // With neither row present the cell gets an empty string.
    return e2 != nullptr ? e2->DE.strValue : CString();
}

// Adds the pack's offset to a row's depth. A blank depth is handed on unchanged, because the
// marker plus an offset would no longer equal BLANK_DOUBLE and would pass for a real depth.
double SurfaceDepth(const CPrmAnapack& p, const tagRESULTDE& r)
{
    return r.depth == BLANK_DOUBLE ? BLANK_DOUBLE : r.depth + p.Offset();
}

// The DE results of the chosen levels of a three-level standard: level 1,
// level 2 type I and type II, each when chosen.
struct DEColumns
{
    // Chosen levels only, in slot order and without gaps. The position here, not the slot, picks
    // the print column: with slots 0 and 3 chosen, type II stands at index 1.
    std::vector<const CPrmResultDE*> lists;
    bool bothTypes = false;
    // Kept apart from lists because SmallerDE needs the two types by name, whatever their column.
    // Each stays null when its type is not chosen.
    const CPrmResultDE* type1 = nullptr;
    const CPrmResultDE* type2 = nullptr;
};

DEColumns ColumnsOf(const CPrmAnapack& p, const CPrmQuake& quake)
{
    DEColumns c;
    // The same number indexes the choice flags and the results of the pack. Slot 1 is passed over,
    // so at most three columns come out, which is what the forms have room for.
    for (int slot : {0, 2, 3}) {
        if (quake.bQuake[slot] == 0)
            continue;
        c.lists.push_back(p.pResDE(slot));
        if (slot == 2)
            c.type1 = p.pResDE(slot);
        if (slot == 3)
            c.type2 = p.pResDE(slot);
    }
    c.bothTypes = quake.bQuake[2] != 0 && quake.bQuake[3] != 0;
    return c;
}

} // namespace

// Prints the DE section for two levels on paper. A quakeChoice of 2 shows both levels side by
// side, 1 shows the second alone and other values show the first. Values are put into numbered
// slots first, and SetPage then prints a block of the form with them.
void CCore::printDEPair(CData* data, int type, int quakeChoice, bool water)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    const int own = water ? 2 : 0;
    // Water belongs to type 2 and Road to type 0. A call for another type prints nothing, and so
    // does one without a DE calculation, a selected pack or a layout.
    if (type != own || !m_CoreCommon.m_PrmQuake.IsDECalc() || p == nullptr || data == nullptr || m_pInsAll == nullptr)
        return;
    CDataRef* ref = data->GetDataRef(own);
    if (ref == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form(water ? "LiqDE_Water.gfm" : "LiqDE.gfm");
    const CString form2(water ? "LiqDE2_Water.gfm" : "LiqDE2.gfm");
    // Water takes result slots 0 and 1, Road takes 2 and 3. From here on list1 and list2 mean the
    // first and second level of either.
    const CPrmResultDE* list1 = p->pResDE(water ? 0 : 2);
    const CPrmResultDE* list2 = p->pResDE(water ? 1 : 3);
    const bool both = quakeChoice == 2;

    // TableOffset runs from 0 to 11, so the two tables fill slots 100 to 111 and 112 to 123
    // without overlap. For r = 1, f = 2, d = 0 the offset is 10, which gives slots 110 and 122.
    // The soft layer's depth follows in 124.
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 3; ++f)
            for (int d = 0; d < 2; ++d) {
                SetPrintStr(100 + TableOffset(r, f, d), ref->GetTypeDE(0, r, f, d).strValue);
                SetPrintStr(112 + TableOffset(r, f, d), ref->GetTypeDE(1, r, f, d).strValue);
            }
    layout.SetPage(form, 1, CString("0"));
    if (p->bSoft() == 1) {
        SetPrintStr(124, FormatDouble(p->DepthSoft(), 3));
        layout.SetPage(form, 1, CString("1"));
    }
    PrintGyokan(0);
    layout.SetPage(form, 1, CString("2"));

    // Averaged between boundaries: 16 rows on the first page, then 45.
    const CString head(both ? "7" : "3");
    const CString close(both ? "10" : "6");
    layout.SetPage(form, 1, head);
    const int n = std::max(AveSize(list1), AveSize(list2));
    int line = 29;
    for (int i = 0; i < n; ++i, ++line) {
        if (line != 0 && line % 45 == 0) {
            // The table is closed before the page turns and its head is printed again after the
            // continued title, so each page holds a complete table.
            layout.SetPage(form, 1, close);
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, head);
        }
        const tagRESULTDE* e1 = AveRow(list1, i);
        const tagRESULTDE* e2 = AveRow(list2, i);
        // i is below the longer of the two sizes, so when e1 is null the second list still has a
        // row here and e2 can be dereferenced.
        const tagRESULTDE& r = e1 != nullptr ? *e1 : *e2;
        const bool layer = r.kind == tagRESULTDE::kindLayer;
        if (layer)
            SetPrintStr(0, r.name);
        SetPrintStr(1, layer ? CString() : r.name);
        SetPrintStr(2, FormatDouble(r.depth, 3));
        SetPrintStr(3, FormatDouble(r.interval, 3));
        // GetDecide receives both rows as arguments, so either list can serve as the object it is
        // called on. Inside the loop at least one list exists.
        const CPrmResultDE* owner = list1 != nullptr ? list1 : list2;
        // Side by side, the levels take slots 4 to 6 and 7 to 9, the decided DE takes 10 and the
        // smaller one 11. With one level shown, the decided DE moves up to slot 7.
        if (both) {
            setDESlots(4, e1);
            setDESlots(7, e2);
            if (!water) {
                SetPrintStr(10, owner->GetDecide(ref, 0, e1, e2).strValue);
                SetPrintStr(11, SmallerDE(e1, e2));
            }
        } else {
            setDESlots(4, quakeChoice == 1 ? e2 : e1);
            // The decision is made from both levels' rows even when only one of them is shown.
            if (!water)
                SetPrintStr(7, owner->GetDecide(ref, 0, e1, e2).strValue);
        }
        // Each layout has four blocks in a row: head, plain row, layer row and close. They are 7
        // to 10 for both levels and 3 to 6 for one.
        layout.SetPage(form, 1, CString(layer ? (both ? "9" : "5") : (both ? "8" : "4")));
    }
    layout.SetPage(form, 1, close);
    if (both && !water)
        layout.SetPage(form, 1, CString("11"));
    if (p->Model() != 0 && p->bInspectSurface() != 0)
        layout.SetPage(form, 1, CString("12"));

    // By depth: 43 rows on the first page, then 44.
    layout.SetReturn();
    layout.SetPage(form2, 1, CString("0"));
    const bool surveyed = p->Model() == 0;
    const CString head2(both ? (surveyed ? "1" : "6") : (surveyed ? "3" : "8"));
    const CString row2(both ? (surveyed ? "2" : "7") : (surveyed ? "4" : "9"));
    layout.SetPage(form2, 1, head2);
    const int m = std::max(DepthSize(list1), DepthSize(list2));
    line = 1;
    for (int i = 0; i < m; ++i, ++line) {
        if (line % 44 == 0) {
            layout.SetReturn();
            layout.SetPage(form2, 1, kContinuedTitle);
            layout.SetPage(form2, 1, head2);
        }
        const tagRESULTDE* e1 = DepthRow(list1, i);
        const tagRESULTDE* e2 = DepthRow(list2, i);
        const tagRESULTDE& r = e1 != nullptr ? *e1 : *e2;
        // A row of kindRow has its name in slot 0 and full values. Other rows have their name in
        // slot 1 and dashes for values. Both slots are written each time, so no name is carried
        // over from the row before.
        const bool judged = r.kind == tagRESULTDE::kindRow;
        SetPrintStr(0, judged ? r.name : CString());
        SetPrintStr(1, judged ? CString() : r.name);
        SetPrintStr(2, FormatDouble(r.depth, 3));
        SetPrintStr(3, FormatDouble(r.interval, 3));
        setPrintDbl(4, r.thickness, 3, DEBlank());
        setDESlots(5, both || quakeChoice != 1 ? e1 : e2);
        if (both)
            setDESlots(8, e2);
        // This must follow the calls that fill the slots, since it overwrites the thickness and
        // the level values with dashes. It stops at 7 when one level is shown, and slot 11 is left
        // to the surface depth.
        if (!judged) {
            for (int s = 4; s <= (both ? 10 : 7); ++s)
                SetPrintStr(s, DEBlank());
        }
        setPrintDbl(11, SurfaceDepth(*p, r), 3, CString());
        layout.SetPage(form2, 1, row2);
    }
}

// The Word counterpart of printDEPair, with the same meaning of quakeChoice. Named fields are set
// before the block that shows them is inserted. The table by depth instead collects cells for a
// whole page and inserts them at once.
void CCore::printDEPairWord(CData* data, int type, int quakeChoice, bool water)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    if ((water && type != 2) || p == nullptr || data == nullptr || !m_pWord)
        return;
    CDataRef* ref = data->GetDataRef(water ? 2 : 0);
    if (ref == nullptr)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const CPrmResultDE* list1 = p->pResDE(water ? 0 : 2);
    const CPrmResultDE* list2 = p->pResDE(water ? 1 : 3);
    const bool both = quakeChoice == 2;
    const CString blank = DEBlank();

    word.InsertBlock(CString(u"ＬｉｑＤＥ＿１"));
    static const char16_t* const ranges[] = {u"FL≦1/3", u"1/3＜FL≦2/3", u"2/3＜FL≦1"};
    static const char16_t* const fields[] = {u"低減係数１", u"低減係数２", u"低減係数３", u"低減係数４", u"低減係数５",
        u"低減係数６", u"低減係数７", u"低減係数８"};
    // One block for each FL range, with eight factors whose field number encodes the indexes: k %
    // 2 is r, the next bit is the table and k / 4 is d. For k = 5 that gives r = 1, table 0 and d
    // = 1, set in the sixth field.
    for (int f = 0; f < 3; ++f) {
        word.SetField(CString(u"ＦＬの範囲"), CString(ranges[f]));
        for (int k = 0; k < 8; ++k) {
            const int table = (k / 2) % 2;
            const int r = k % 2;
            const int d = k / 4;
            word.SetField(CString(fields[k]), ref->GetTypeDE(table, r, f, d).strValue);
        }
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿１＿２"));
    }
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿１＿３"));
    if (p->bSoft() == 1) {
        word.SetField(CString(u"深度"), FormatDouble(p->DepthSoft(), 3));
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿１＿４"));
    }
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿２"));
    word.InsertBlock(CString(u"Ｇｙｏｋａｎ＿２"));
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿１"));

    // Averaged between boundaries: 16 rows, 45 rows, then the rest.
    const CString base(both ? u"ＬｉｑＤＥ＿３＿２＿" : u"ＬｉｑＤＥ＿３＿３＿");
    const CString head = base + CString(u"１");
    word.InsertBlock(head);
    const int n = std::max(AveSize(list1), AveSize(list2));
    // Counts the rows written so far, the current one included once it is raised below. The breaks
    // therefore come after row 16 and after row 61, which is 16 + 45.
    int counter = 0;
    for (int i = 0; i < n; ++i) {
        const tagRESULTDE* e1 = AveRow(list1, i);
        const tagRESULTDE* e2 = AveRow(list2, i);
        const tagRESULTDE& r = e1 != nullptr ? *e1 : *e2;
        const bool layer = r.kind == tagRESULTDE::kindLayer;
        word.SetField(CString(u"深度"), FormatDouble(r.depth, 3));
        word.SetField(CString(u"層厚"), FormatDouble(r.interval, 3));
        const CPrmResultDE* owner = list1 != nullptr ? list1 : list2;
        if (both) {
            setDEFields(CString(u"１"), e1, blank);
            setDEFields(CString(u"２"), e2, blank);
            if (!water) {
                word.SetField(CString(u"地震動１"), owner->GetDecide(ref, 0, e1, e2).strValue);
                word.SetField(CString(u"地震動２"), SmallerDE(e1, e2));
            }
        } else {
            setDEFields(CString(u"１"), quakeChoice == 1 ? e2 : e1, blank);
            if (!water)
                word.SetField(CString(u"地震動１"), owner->GetDecide(ref, 0, e1, e2).strValue);
        }
        if (layer) {
            word.SetField(CString(u"地層"), r.name);
            word.SetField(CString(u"境界"), CString());
        } else {
            word.SetField(CString(u"境界"), r.name);
        }
        ++counter;
        // The last row ends the table without turning the page. A list of exactly 16 rows thus
        // leaves no empty continued table behind.
        const bool last = i == n - 1;
        if (counter == 16 || counter == 61 || last) {
            // Plain rows do not touch the layer field, so it may still hold an earlier layer's
            // name. The block that ends a page is the one used for layer rows too, so the field is
            // emptied first.
            if (!layer)
                word.SetField(CString(u"地層"), CString());
            word.InsertBlock(base + CString(u"３"));
            if (!last) {
                word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
                word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿１"));
                word.InsertBlock(head);
            }
        } else {
            word.InsertBlock(base + CString(layer ? u"３" : u"２"));
        }
    }
    if (both && !water)
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿４"));
    if (p->Model() != 0 && p->bInspectSurface() != 0)
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿５"));

    // By depth: 44 rows, 46 rows, then the rest.
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    word.InsertBlock(CString(u"ＬｉｑＤＥ２＿１"));
    const CString table = CString(p->Model() == 0 ? u"ＬｉｑＤＥ２＿２＿" : u"ＬｉｑＤＥ２＿調査以外＿")
        + CString(both ? u"１" : u"２");
    // Cells of an earlier table must not become rows of this one.
    word.SetCell(CString("all"), -1, CString());
    const int m = std::max(DepthSize(list1), DepthSize(list2));
    // x is the row within the table of the current page, while i runs through the whole list.
    // Cells are addressed by x, so it goes back to 0 at each break.
    int x = 0;
    for (int i = 0; i < m; ++i, ++x) {
        if (i == 44 || i == 90) {
            // The collected rows are inserted before the cells are cleared; in the other order the
            // page just filled would be lost.
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＤＥ２＿１"));
            x = 0;
        }
        const tagRESULTDE* e1 = DepthRow(list1, i);
        const tagRESULTDE* e2 = DepthRow(list2, i);
        const tagRESULTDE& r = e1 != nullptr ? *e1 : *e2;
        addWordDbl(CString(u"地表深度"), x, SurfaceDepth(*p, r), 3, CString());
        word.SetCell(CString(u"深度"), x, FormatDouble(r.depth, 3));
        word.SetCell(CString(u"層厚"), x, FormatDouble(r.interval, 3));
        addWordDbl(CString(u"影響領域"), x, r.thickness, 3, blank);
        // Writes R, FL and DE of one level into row x. A level without a row here leaves its cells
        // as the clearing at the start of the page left them.
        auto levelCells = [&](const char16_t* digit, const tagRESULTDE* e) {
            if (e == nullptr)
                return;
            const CString d(digit);
            addWordDbl(CString(u"Ｒｉ") + d, x, e->R, 3, blank);
            addWordDbl(CString(u"ＦＬｉ") + d, x, e->FL, 3, blank);
            word.SetCell(CString(u"ＤＥ") + d, x, e->DE.strValue);
        };
        levelCells(u"１", both || quakeChoice != 1 ? e1 : e2);
        if (both)
            levelCells(u"２", e2);
        if (r.kind == tagRESULTDE::kindRow) {
            word.SetCell(CString(u"地層"), x, r.name);
            word.SetCell(CString(u"境界"), x, CString());
        } else {
            word.SetCell(CString(u"地層"), x, CString());
            word.SetCell(CString(u"境界"), x, r.name);
            // Runs after levelCells so that the dashes replace the values just written. Both
            // levels' cells are covered even when one level is shown, while the surface depth
            // keeps its value.
            for (const char16_t* cell :
                {u"影響領域", u"Ｒｉ１", u"ＦＬｉ１", u"Ｒｉ２", u"ＦＬｉ２", u"ＤＥ１", u"ＤＥ２"})
                word.SetCell(CString(cell), x, blank);
        }
    }
    // Inserts the rows gathered since the last break. The loop inserts a table only when a page
    // turns, so without this the final page would be missing.
    word.InsertBlock(table);
}

// Prints the DE section on paper for one to three chosen levels. ColumnsOf supplies the results
// column by column, and the number of chosen levels picks the form and its blocks. The slots are
// filled row by row, as in printDEPair.
void CCore::PrintDE_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    if (!quake.IsDECalc() || p == nullptr || data == nullptr || m_pInsAll == nullptr)
        return;
    CDataRef* ref = data->GetDataRef(type);
    if (ref == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const DEColumns columns = ColumnsOf(*p, quake);
    const int count = quake.GetChoiceQuakeCount();
    const CString first("LiqDE_H24.gfm");

    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 3; ++f)
            for (int d = 0; d < 2; ++d)
                SetPrintStr(100 + TableOffset(r, f, d), ref->GetTypeDE(0, r, f, d).strValue);
    layout.SetPage(first, 1, CString("0"));
    if (p->bSoft() == 1) {
        SetPrintStr(124, FormatDouble(p->DepthSoft(), 3));
        layout.SetPage(first, 1, CString("1"));
    }
    PrintGyokan(0);
    layout.SetPage(first, 1, CString("2"));

    // Two levels have a form file of their own, while one and three share the main form. The
    // continued title is taken from the main form in each case.
    const bool pairForm = count == 2;
    const CString form(pairForm ? "LiqDE_H24_2.gfm" : "LiqDE_H24.gfm");
    const char* const* blocks;
    static const char* const three[] = {"9", "10", "11", "12"};
    static const char* const types[] = {"4", "5", "6", "7"};
    static const char* const mixed[] = {"0", "1", "2", "3"};
    blocks = count == 3 ? three : (pairForm && !columns.bothTypes ? mixed : types);
    const CString head(blocks[0]), row(blocks[1]), layerRow(blocks[2]), close(blocks[3]);
    layout.SetPage(form, 1, head);
    int n = 0;
    for (const CPrmResultDE* list : columns.lists)
        n = std::max(n, AveSize(list));
    int line = 29;
    for (int i = 0; i < n; ++i, ++line) {
        if (line != 0 && line % 45 == 0) {
            layout.SetPage(form, 1, close);
            layout.SetReturn();
            layout.SetPage(first, 1, kContinuedTitle);
            layout.SetPage(form, 1, head);
        }
        const tagRESULTDE* r = nullptr;
        // Each level takes three slots: j = 0 fills 4 to 6 and j = 2 fills 10 to 12. Slot 13 holds
        // the adopted DE, so a fourth column would collide with it.
        for (size_t j = 0; j < columns.lists.size() && j < 3; ++j) {
            const tagRESULTDE* e = setDESlots(4 + 3 * int(j), AveRow(columns.lists[j], i));
            if (e == nullptr)
                continue;
            // The first level that has a row here supplies the name and kind, so a shorter first
            // list does not lose the names of the rows beyond its end.
            if (r == nullptr)
                r = e;
            SetPrintStr(2, FormatDouble(e->depth, 3));
            SetPrintStr(3, FormatDouble(e->interval, 3));
        }
        // Written on each row, with an empty text unless both types are chosen, so no adopted
        // value is left over in the slot.
        SetPrintStr(13, columns.bothTypes ? SmallerDE(AveRow(columns.type1, i), AveRow(columns.type2, i)) : CString());
        const bool layer = r != nullptr && r->kind == tagRESULTDE::kindLayer;
        const CString name = r != nullptr ? r->name : CString();
        SetPrintStr(0, layer ? name : CString());
        SetPrintStr(1, layer ? CString() : name);
        layout.SetPage(form, 1, layer ? layerRow : row);
    }
    layout.SetPage(form, 1, close);
    if (columns.bothTypes)
        layout.SetPage(form, 1, CString("14"));
    if (p->Model() != 0 && p->bInspectSurface() != 0)
        layout.SetPage(form, 1, CString("15"));

    layout.SetReturn();
    const CString form2("LiqDE2_H24.gfm");
    layout.SetPage(form2, 1, CString("0"));
    const bool surveyed = p->Model() == 0;
    // The block depends on the number of levels and on whether Model() is 0. The row block is the
    // one right after its head: three levels with Model() 0 use 1 and 2, otherwise 8 and 9.
    const CString head2(count == 3 ? (surveyed ? "1" : "8")
            : count == 2           ? (surveyed ? "6" : "13")
                                   : (surveyed ? "4" : "11"));
    const CString row2(count == 3 ? (surveyed ? "2" : "9")
            : count == 2          ? (surveyed ? "7" : "14")
                                  : (surveyed ? "5" : "12"));
    layout.SetPage(form2, 1, head2);
    int m = 0;
    for (const CPrmResultDE* list : columns.lists)
        m = std::max(m, DepthSize(list));
    line = 1;
    for (int i = 0; i < m; ++i, ++line) {
        if (line % 44 == 0) {
            layout.SetReturn();
            layout.SetPage(form2, 1, kContinuedTitle);
            layout.SetPage(form2, 1, head2);
        }
        const tagRESULTDE* r = nullptr;
        for (size_t j = 0; j < columns.lists.size() && j < 3; ++j) {
            // setDESlots blanks the three slots of a level without a row and returns null, so r
            // ends up as the first row present. The columns lie at 5 to 13, one slot later than in
            // the averaged table, because slot 4 holds the thickness.
            const tagRESULTDE* e = setDESlots(5 + 3 * int(j), DepthRow(columns.lists[j], i));
            if (r == nullptr)
                r = e;
        }
        if (r == nullptr)
            continue;
        setPrintDbl(14, SurfaceDepth(*p, *r), 3, CString());
        SetPrintStr(2, FormatDouble(r->depth, 3));
        SetPrintStr(3, FormatDouble(r->interval, 3));
        setPrintDbl(4, r->thickness, 3, DEBlank());
        if (r->kind == tagRESULTDE::kindRow) {
            SetPrintStr(0, r->name);
            SetPrintStr(1, CString());
        } else {
            SetPrintStr(0, CString());
            SetPrintStr(1, r->name);
            // Empties the thickness and all three level columns in one run. It has to come after
            // they are filled, and it stops before slot 14 so that the surface depth still prints.
            setPrintSpace(4, 13);
        }
        layout.SetPage(form2, 1, row2);
    }
}

// The Word counterpart of PrintDE_Quake. The averaged table is inserted row by row from fields,
// the table by depth page by page from cells.
void CCore::PrintDEWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    if (!quake.IsDECalc() || p == nullptr || data == nullptr || !m_pWord)
        return;
    CDataRef* ref = data->GetDataRef(type);
    if (ref == nullptr)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const DEColumns columns = ColumnsOf(*p, quake);
    const int count = quake.GetChoiceQuakeCount();
    const CString blank = Dash2();
    // Field suffixes for the twelve factors, indexed by TableOffset. With r = 1, f = 0 and d = 1
    // the offset is 7, which picks the eighth name.
    static const char16_t* const numbers[]
        = {u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９", u"１０", u"１１", u"１２"};

    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 3; ++f)
            for (int d = 0; d < 2; ++d)
                word.SetField(
                    CString(u"低減係数") + CString(numbers[TableOffset(r, f, d)]), ref->GetTypeDE(0, r, f, d).strValue);
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿１"));
    if (p->bSoft() == 1) {
        word.SetField(CString(u"深度"), FormatDouble(p->DepthSoft(), 3));
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿１＿２"));
    }
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿２"));
    word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿１"));

    // Averaged between boundaries: 16 rows, 45, 45, then the rest.
    CString base = CString(u"ＬｉｑＤＥ＿３＿") + getNoStr(count - 1);
    // Two chosen levels can be level 1 with one type or both types, and the count alone does not
    // tell these apart. The suffix selects the block set for the two types.
    if (count == 2 && columns.bothTypes)
        base += CString(u"＿ＬＶ２");
    const CString head = base + CString(u"＿ＨＥＡＤ");
    word.InsertBlock(head);
    int n = 0;
    for (const CPrmResultDE* list : columns.lists)
        n = std::max(n, AveSize(list));
    int counter = 0;
    for (int i = 0; i < n; ++i) {
        const tagRESULTDE* r = nullptr;
        for (size_t j = 0; j < columns.lists.size() && j < 3; ++j) {
            // The column's zero-based position goes through getNoStr to form the field names. A
            // level without a row has its fields emptied and is then passed over for depth and
            // thickness.
            const tagRESULTDE* e = setDEFields(getNoStr(int(j)), AveRow(columns.lists[j], i), blank);
            if (e == nullptr)
                continue;
            if (r == nullptr)
                r = e;
            word.SetField(CString(u"深度"), FormatDouble(e->depth, 3));
            word.SetField(CString(u"層厚"), FormatDouble(e->interval, 3));
        }
        if (columns.bothTypes)
            word.SetField(CString(u"採用"), SmallerDE(AveRow(columns.type1, i), AveRow(columns.type2, i)));
        const bool layer = r != nullptr && r->kind == tagRESULTDE::kindLayer;
        const CString name = r != nullptr ? r->name : CString();
        if (layer) {
            word.SetField(CString(u"地層"), name);
            word.SetField(CString(u"境界"), CString());
        } else {
            word.SetField(CString(u"境界"), name);
        }
        ++counter;
        const bool last = i == n - 1;
        // Breaks follow rows 16, 61 and 106, which are 16 and then 45 more each time. Rows after
        // the 106th go into one table without a further break.
        if (counter == 16 || counter == 61 || counter == 106 || last) {
            if (!layer)
                word.SetField(CString(u"地層"), CString());
            word.InsertBlock(base + CString(u"＿ＤＡＴＡ２"));
            if (!last) {
                word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
                word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿１"));
                word.InsertBlock(head);
            }
        } else {
            word.InsertBlock(base + CString(layer ? u"＿ＤＡＴＡ２" : u"＿ＤＡＴＡ"));
        }
    }
    if (columns.bothTypes)
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿４"));
    if (p->Model() != 0 && p->bInspectSurface() != 0)
        word.InsertBlock(CString(u"ＬｉｑＤＥ＿３＿５"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    word.InsertBlock(CString(u"ＬｉｑＤＥ２＿ＴＩＴＬＥ"));

    // By depth: 43 rows, then 44 per page.
    word.SetCell(CString("all"), -1, CString());
    CString table = CString(u"ＬｉｑＤＥ２＿") + getNoStr(count - 1);
    if (p->Model() != 0)
        table += CString(u"＿調査以外");
    int m = 0;
    for (const CPrmResultDE* list : columns.lists)
        m = std::max(m, DepthSize(list));
    int line = 1;
    int x = 0;
    for (int i = 0; i < m; ++i, ++line, ++x) {
        // line counts through the whole list and x only within the page. At i = 43 line reaches
        // 44, so the 43 rows gathered are inserted and the current row becomes row 0 of the next
        // table.
        if (line % 44 == 0) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            x = 0;
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＤＥ２＿ＴＩＴＬＥ"));
        }
        const tagRESULTDE* r = nullptr;
        for (size_t j = 0; j < columns.lists.size() && j < 3; ++j) {
            const tagRESULTDE* e = DepthRow(columns.lists[j], i);
            if (e == nullptr)
                continue;
            if (r == nullptr)
                r = e;
            const CString d = getNoStr(int(j));
            addWordDbl(CString(u"Ｒｉ") + d, x, e->R, 3, blank);
            addWordDbl(CString(u"ＦＬｉ") + d, x, e->FL, 3, blank);
            word.SetCell(CString(u"ＤＥ") + d, x, e->DE.strValue);
        }
        if (r == nullptr)
            continue;
        addWordDbl(CString(u"地表深度"), x, SurfaceDepth(*p, *r), 3, CString());
        word.SetCell(CString(u"深度"), x, FormatDouble(r->depth, 3));
        word.SetCell(CString(u"層厚"), x, FormatDouble(r->interval, 3));
        addWordDbl(CString(u"影響領域"), x, r->thickness, 3, blank);
        if (r->kind == tagRESULTDE::kindRow) {
            word.SetCell(CString(u"地層"), x, r->name);
            word.SetCell(CString(u"境界"), x, CString());
        } else {
            word.SetCell(CString(u"地層"), x, CString());
            word.SetCell(CString(u"境界"), x, r->name);
            word.SetCell(CString(u"影響領域"), x, CString());
            // Takes the values of the chosen levels off a row that is not of kindRow. The cells
            // are left empty here, where printDEPairWord puts dashes.
            for (int j = 0; j < count && j < 3; ++j)
                for (const char16_t* cell : {u"Ｒｉ", u"ＦＬｉ", u"ＤＥ"})
                    word.SetCell(CString(cell) + getNoStr(j), x, CString());
        }
    }
    word.InsertBlock(table);
}

// Fills three slots from first on with R, FL and DE of one level, and returns the row it was
// given. Callers use that result to find the first level with a row at this position.
const tagRESULTDE* CCore::setDESlots(int first, const tagRESULTDE* e)
{
    // A level without a row here shows nothing rather than the row before.
    if (e == nullptr) {
        setPrintSpace(first, first + 2);
        return nullptr;
    }
    // R and FL are numbers, printed with three decimals or the dash when blank. DE already comes
    // as text and is printed as it stands.
    setPrintDbl(first, e->R, 3, DEBlank());
    setPrintDbl(first + 1, e->FL, 3, DEBlank());
    SetPrintStr(first + 2, e->DE.strValue);
    return e;
}

// The Word form of setDESlots: digit is appended to the three field names to pick the column, and
// the caller chooses the text for blank values. It returns the row, or null when the level has
// none.
const tagRESULTDE* CCore::setDEFields(const CString& digit, const tagRESULTDE* e, const CString& blank)
{
    // Fields keep their text from one block to the next, so the three are emptied here; otherwise
    // a level whose list has ended would repeat its last values.
    if (e == nullptr) {
        for (const char16_t* name : {u"Ｒ", u"ＦＬ", u"ＤＥ"})
            m_pWord->SetField(CString(name) + digit, CString());
        return nullptr;
    }
    setWordDbl(CString(u"Ｒ") + digit, e->R, 3, blank);
    setWordDbl(CString(u"ＦＬ") + digit, e->FL, 3, blank);
    m_pWord->SetField(CString(u"ＤＥ") + digit, e->DE.strValue);
    return e;
}
