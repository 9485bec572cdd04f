// The liquefaction index PL of the selected point: the PL depth records with
// FL, the PL integrand and the contribution of each interval per shown
// level, and the PL of each level under the table.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmJudge.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

#include <cmath>

using namespace report;

namespace {

// Prints the PL table for a pair of levels or for the chosen levels up to three, each on paper and
// in Word. A print method takes the records from MakeRecord, fixes the rules of the table once
// with MakeRules, and asks Evaluate for the texts of each level on each record. The sums come from
// the result lists through PLOf and not from adding up the rows. Evaluate also raises a shared
// note flag, so the note under the table can be decided only after the last record.
constexpr int kKindWater = CPrmJudge2::KindWater;
constexpr int kKindSurface = CPrmJudge2::KindSurface;

// How the records of one table are judged.
struct PLRules
{
    // Set by MakeRules and not owned; Evaluate dereferences it unchecked, so rules must come from
    // MakeRules.
    CPrmAnapack* point = nullptr;
    bool trapezoid = true;
    // Either kKindWater or kKindSurface, or 5 when both levels coincide and a record of either
    // kind starts the integration. MakeRules replaces the default in every case.
    int startKind = 3;
    bool everyWaterRecordStarts = false; // one-column tables of the two-level section
    bool anyFLSetsNote = false; // the three-level section
    // The depth given to CalcPLi when a water record has no boring row above it.
    double waterZ = 0;
};

// The value texts of one level on one record; `written` is false for a
// record without a boring row, which shows its identification only.
struct PLValues
{
    CString fl, pli, pl;
    bool written = false;
};

// oneColumn relaxes which boundary records start the integration, and threeLevel changes when the
// note is raised. The three-level methods pass false for oneColumn even if they end up showing a
// single level.
PLRules MakeRules(CPrmAnapack& p, const CPrmQuake& quake, bool oneColumn, bool threeLevel)
{
    PLRules r;
    r.point = &p;
    r.trapezoid = quake.PLmethod == 0;
    // The integration starts at the groundwater level or at the surface of
    // a cut, whichever is deeper.
    const double e = -p.Offset();
    const double w = p.Plan().hw();
    // The tolerance keeps rounding from picking one of two equal levels. With an offset of -2 and
    // a plan level of 1, e = 2 is the deeper and surface records start; with -1 and 3, e = 1 and
    // water records start.
    if (std::fabs(e - w) < 1e-13)
        r.startKind = 5;
    else
        r.startKind = e < w - 1e-13 ? kKindWater : kKindSurface;
    r.everyWaterRecordStarts = oneColumn;
    r.anyFLSetsNote = threeLevel;
    // One-column tables add the offset in every case, the others only while bInspectSurface is 0.
    // With p.hw() = 3 and an offset of -1 the depth is 2, or 3 if the offset is left out.
    const bool addOffset = oneColumn || p.bInspectSurface() == 0;
    r.waterZ = p.hw() + (addOffset ? p.Offset() : 0.0);
    return r;
}

// list supplies FL while slot picks PLi and PLinc from the boring rows, so the caller must pass
// both for the same level. note is only ever raised, never lowered, so one flag can gather the
// answer of a whole table.
PLValues Evaluate(const PLRules& rules, const CPrmJudge2& rec, const CPrmLiquid* list, int slot, bool& note)
{
    PLValues v;
    v.fl = v.pli = v.pl = Dash2();
    CPrmAnapack& p = *rules.point;
    const int b = rec.boringIndex;
    // A record without a boring row returns dashes with written still false: paper prints the
    // dashes, Word leaves the cells empty.
    if (b < 0 || b >= p.BoringPlan().GetSize())
        return v;
    v.written = true;
    const CPrmLiqRes* row = list != nullptr ? list->GetAt(b) : nullptr;
    const double fl = row != nullptr ? row->FL : BLANK_DOUBLE;
    // Water and surface records mark a boundary, not a judgement depth, and show values only where
    // the integration starts. The others return dashes but count as written.
    if (rec.kind == kKindWater || rec.kind == kKindSurface) {
        const bool start = rules.everyWaterRecordStarts || rules.startKind == 5 || rec.kind == rules.startKind;
        if (!start)
            return v;
        // Only the trapezoid method shows FL on a starting record, and showing it is what calls
        // for the note in the pair-level tables.
        if (rules.trapezoid && fl != BLANK_DOUBLE) {
            v.fl = FormatDouble(fl, 3);
            note = true;
        }
        // A starting record shows the figures stored with the boring row above it.
        if (b >= 1) {
            const tagBORING& above = *p.BoringPlan().GetAt(b - 1);
            v.pli = Value(above.PLi[slot], 3, Dash2());
            v.pl = Value(above.PLinc[slot], 3, Dash2());
        } else if (rules.trapezoid) {
            const CPrmLiqRes* first = list != nullptr ? list->GetAt(0) : nullptr;
            const double z = rec.kind == kKindSurface ? 0.0 : rules.waterZ;
            v.pli = Value(first != nullptr ? CalcPLi(first->FL, z) : BLANK_DOUBLE, 3, Dash2());
        }
        return v;
    }
    const tagBORING& boring = *p.BoringPlan().GetAt(b);
    // Depths above the water level or the cut surface stay dashes. With p.hw() = 2 and an offset
    // of -1.5 a depth of 1.3 is left out, while a depth of exactly 2 is evaluated.
    if (p.hw() > boring.depth || -p.Offset() > boring.depth)
        return v;
    if (fl != BLANK_DOUBLE) {
        v.fl = FormatDouble(fl, 3);
        // In the three-level tables an FL on an ordinary depth row is enough to raise the note,
        // whatever the PL method.
        if (rules.anyFLSetsNote)
            note = true;
    }
    v.pli = Value(boring.PLi[slot], 3, Dash2());
    v.pl = Value(boring.PLinc[slot], 3, Dash2());
    return v;
}

// A level without a result list gives a blank, so the sum lines need no null test of their own.
double PLOf(const CPrmLiquid* list) { return list != nullptr ? list->PL() : BLANK_DOUBLE; }

} // namespace

void CCore::PrintPL(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    // Type 0 reads quake slots 2 and 3, the other types 0 and 1. The same numbers index PLi and
    // PLinc in Evaluate, so list and slot have to be changed together.
    const int s0 = type == 0 ? 2 : 0;
    const int s1 = type == 0 ? 3 : 1;
    const CPrmLiquid* a = p->pLiquid(s0);
    const CPrmLiquid* b = p->pLiquid(s1);
    // Kept apart from form, which may change below: the head and the title of a continued page
    // come from this form even when the table rows come from another.
    const CString titleForm(type == 3 ? "LiqCalcPL2.gfm" : "LiqCalcPL.gfm");
    CString form(titleForm);
    SetPrintStr(138, CString(type <= 2 ? "x" : "z"));
    layout.SetPage(form, 1, CString(quake.PLmethod == 0 ? "0,1" : "0,2"));
    CPrmJudgeAry records;
    p->MakeRecord(records, ref, 3);
    // Switched only after the head is printed. A type 9 point with a model other than 0 has its
    // head from "LiqCalcPL.gfm" and its table from "LiqCalcPL3_Arch2019.gfm".
    if (p->Model() != 0)
        form = CString(type == 9 ? "LiqCalcPL3_Arch2019.gfm" : type == 3 ? "LiqCalcPL3_Arch.gfm" : "LiqCalcPL3.gfm");
    const bool two = quakeChoice == 2;
    const PLRules rules = MakeRules(*p, quake, !two, false);
    bool note = false;
    const CString header(two ? "3" : "7");
    const CString rowBlock(two ? "4" : "8");
    const CString sum(two ? "5" : "9");
    // Used by the one-level table only: choice 1 shows the second level of the pair, any other the
    // first.
    const int shownSlot = quakeChoice == 1 ? s1 : s0;
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    layout.SetPage(form, 1, header);
    for (int n = 0; n < records.GetSize(); ++n) {
        // The head leaves room for 25 records on the first page; the next holds 45, so the second
        // break is at 25 + 45 = 70.
        if (n == 25 || n == 70) {
            layout.SetReturn();
            // A page the table goes on to is headed with the section's title.
            layout.SetPage(titleForm, 1, kContinuedTitle);
            layout.SetPage(form, 1, header);
        }
        const CPrmJudge2& rec = records.GetAt(n);
        // Both column sets are reset for each record, so slots 7 to 9 hold dashes when only one
        // level is evaluated.
        for (int s = 4; s <= 9; ++s)
            SetPrintStr(s, Dash2());
        SetPrintStr(0, No(n + 1));
        SetPrintStr(1, FormatDouble(rec.depth, 3));
        SetPrintStr(2, FormatDouble(rec.height, 3));
        SetPrintStr(3, rec.name);
        SetPrintStr(10, FormatDouble(rec.level, 3));
        const PLValues first = Evaluate(rules, rec, two ? a : shown, two ? s0 : shownSlot, note);
        SetPrintStr(4, first.fl);
        SetPrintStr(5, first.pli);
        SetPrintStr(6, first.pl);
        if (two) {
            const PLValues second = Evaluate(rules, rec, b, s1, note);
            SetPrintStr(7, second.fl);
            SetPrintStr(8, second.pli);
            SetPrintStr(9, second.pl);
        }
        layout.SetPage(form, 1, rowBlock);
    }
    SetPrintStr(71, FormatDouble(PLOf(two ? a : shown), 3));
    if (two)
        SetPrintStr(72, FormatDouble(PLOf(b), 3));
    layout.SetPage(form, 1, sum);
    // Has to wait for the loop, since any record may have raised the flag.
    if (note && quake.PLmethod == 0)
        layout.SetPage(form, 1, CString(p->Model() == 2 ? "10" : "12"));
    if (p->Model() != 0 && p->bInspectSurface())
        layout.SetPage(form, 0, CString("11"));
}

void CCore::PrintPLWord(CData* data, int type, int quakeChoice)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int s0 = type == 0 ? 2 : 0;
    const int s1 = type == 0 ? 3 : 1;
    const CPrmLiquid* a = p->pLiquid(s0);
    const CPrmLiquid* b = p->pLiquid(s1);
    const CString prefix(type <= 2 ? u"ＬｉｑＣａｌｃＰＬ＿" : u"ＬｉｑＣａｌｃＰＬ２＿");
    word.InsertBlock(prefix + CString(quake.PLmethod == 0 ? u"１＿１" : u"１＿２"));
    CPrmJudgeAry records;
    p->MakeRecord(records, ref, 3);
    const bool two = quakeChoice == 2;
    const PLRules rules = MakeRules(*p, quake, !two, false);
    bool note = false;
    word.SetCell(CString("all"), -1, CString());
    const CString mid = CString(u"２＿") + CString(p->Model() != 0 ? u"調査以外＿" : u"");
    // page closes a full page and last closes the table with the sums. For two levels they end in
    // ２ and １, for one level in ４ and ３.
    const CString page = prefix + mid + CString(two ? u"２" : u"４");
    const CString last = prefix + mid + CString(two ? u"１" : u"３");
    const int shownSlot = quakeChoice == 1 ? s1 : s0;
    const CPrmLiquid* shown = quakeChoice == 1 ? b : a;
    // n numbers the records through the whole table and r the rows of the current page: record 69
    // lies in row 44, and record 70 starts again at row 0.
    for (int n = 0, r = 0; n < records.GetSize(); ++n, ++r) {
        if (n == 25 || n == 70) {
            // The filled page must be inserted before the cells are cleared, or its rows would be
            // lost.
            word.InsertBlock(page);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            r = 0;
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(prefix + CString(u"ＴＩＴＬＥ"));
        }
        const CPrmJudge2& rec = records.GetAt(n);
        word.SetCell(CString(u"ＮＯ"), r, No(n + 1));
        word.SetCell(CString(u"地表深度"), r, FormatDouble(rec.level, 3));
        word.SetCell(CString(u"深度"), r, FormatDouble(rec.depth, 3));
        word.SetCell(CString(u"層厚"), r, FormatDouble(rec.height, 3));
        word.SetCell(CString(u"地下水位"), r, rec.name);
        const PLValues first = Evaluate(rules, rec, two ? a : shown, two ? s0 : shownSlot, note);
        // Rows without a boring row keep the cells cleared at the start of the page, where the
        // paper table shows dashes.
        if (first.written) {
            word.SetCell(CString(u"抵抗率１"), r, first.fl);
            word.SetCell(CString(u"ｐＬｉ１"), r, first.pli);
            word.SetCell(CString(u"ＰＬ１"), r, first.pl);
        }
        if (two) {
            const PLValues second = Evaluate(rules, rec, b, s1, note);
            if (second.written) {
                word.SetCell(CString(u"抵抗率２"), r, second.fl);
                word.SetCell(CString(u"ｐＬｉ２"), r, second.pli);
                word.SetCell(CString(u"ＰＬ２"), r, second.pl);
            }
        }
    }
    // The totals are fields of the closing block, so they are set before it is inserted.
    word.SetField(CString(u"ＰＬ計１"), FormatDouble(PLOf(two ? a : shown), 3));
    if (two)
        word.SetField(CString(u"ＰＬ計２"), FormatDouble(PLOf(b), 3));
    word.InsertBlock(last);
    if (note && quake.PLmethod == 0)
        word.InsertBlock(prefix + CString(p->Model() == 2 ? u"３" : u"４"));
    if (p->Model() != 0 && p->bInspectSurface())
        word.InsertBlock(prefix + CString(u"３＿調査時地表"));
}

void CCore::PrintPL_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    // Only the levels that have a result list take a column set.
    const int c = std::min(lists.GetSize(), ids.GetSize());
    const CString form(p->Model() == 0 ? "LiqCalcPL_H24.gfm" : "LiqCalcPL3_H24.gfm");
    // The head's formula reads its depth variable from slot 138, which the
    // slots of an earlier section may hold for another standard.
    SetPrintStr(138, CString("z"));
    layout.SetPage(form, 1, CString(quake.PLmethod == 0 ? "0,1" : "0,2"));
    const CString header(c == 3 ? "3" : c == 2 ? "13" : "7");
    const CString rowBlock(c == 3 ? "4" : c == 2 ? "14" : "8");
    const CString sum(c == 3 ? "5" : c == 2 ? "15" : "9");
    CPrmJudgeAry records;
    p->MakeRecord(records, ref, 3);
    const PLRules rules = MakeRules(*p, quake, false, true);
    bool note = false;
    layout.SetPage(form, 1, header);
    for (int n = 0; n < records.GetSize(); ++n) {
        if (n == 25 || n == 70) {
            layout.SetReturn();
            layout.SetPage(form, 1, kContinuedTitle);
            layout.SetPage(form, 1, header);
        }
        const CPrmJudge2& rec = records.GetAt(n);
        // Three sets of three columns take slots 4 to 12, which is why the level stands in slot 13
        // here and not in 10 as in the pair-level table.
        for (int s = 4; s <= 12; ++s)
            SetPrintStr(s, Dash2());
        SetPrintStr(0, No(n + 1));
        SetPrintStr(1, FormatDouble(rec.depth, 3));
        SetPrintStr(2, FormatDouble(rec.height, 3));
        SetPrintStr(3, rec.name);
        SetPrintStr(13, FormatDouble(rec.level, 3));
        for (int j = 0; j < c && j < 3; ++j) {
            const PLValues v = Evaluate(rules, rec, lists.GetAt(j), ids.GetAt(j), note);
            // Each level moves three slots on: the third, j = 2, fills 10, 11 and 12.
            SetPrintStr(4 + 3 * j, v.fl);
            SetPrintStr(5 + 3 * j, v.pli);
            SetPrintStr(6 + 3 * j, v.pl);
        }
        layout.SetPage(form, 1, rowBlock);
    }
    for (int j = 0; j < c && j < 3; ++j)
        setPrintDbl(71 + j, PLOf(lists.GetAt(j)), 3, CString());
    layout.SetPage(form, 1, sum);
    // The method is tested again because an ordinary FL raises the flag here under either method,
    // while the note is meant for the trapezoid table alone.
    if (note && quake.PLmethod == 0)
        layout.SetPage(form, 1, CString(p->Model() == 2 ? "10" : "12"));
    if (p->Model() != 0 && p->bInspectSurface())
        layout.SetPage(form, 0, CString("11"));
}

void CCore::PrintPLWord_Quake(CData* data, int type)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    CArray<CPrmLiquid*> lists;
    getAryLiquid(p, lists);
    word.InsertBlock(CString(quake.PLmethod == 0 ? u"ＬｉｑＣａｌｃＰＬ＿１＿１" : u"ＬｉｑＣａｌｃＰＬ＿１＿２"));
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    const int c = std::min(lists.GetSize(), ids.GetSize());
    word.SetCell(CString("all"), -1, CString());
    // Blocks are named by the column count less one, so two levels pass 1 to getNoStr.
    const CString suffix = CString(u"＿") + getNoStr(c - 1);
    const CString planned(p->Model() != 0 ? u"＿調査以外" : u"");
    const CString page = CString(u"ＬｉｑＣａｌｃＰＬ＿２") + suffix + planned;
    const CString last = CString(u"ＬｉｑＣａｌｃＰＬ＿２") + suffix + CString(u"＿ＳＵＭ") + planned;
    CPrmJudgeAry records;
    p->MakeRecord(records, ref, 3);
    const PLRules rules = MakeRules(*p, quake, false, true);
    bool note = false;
    for (int n = 0, r = 0; n < records.GetSize(); ++n, ++r) {
        // Pages hold 25 and then 45 records as on paper. The break inserts the filled page,
        // restarts the row count and clears the cells before the new title goes in.
        if (n == 25 || n == 70) {
            word.InsertBlock(page);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            r = 0;
            word.SetCell(CString("all"), -1, CString());
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃＰＬ＿ＴＩＴＬＥ"));
        }
        const CPrmJudge2& rec = records.GetAt(n);
        word.SetCell(CString(u"ＮＯ"), r, No(n + 1));
        word.SetCell(CString(u"地表深度"), r, FormatDouble(rec.level, 3));
        word.SetCell(CString(u"深度"), r, FormatDouble(rec.depth, 3));
        word.SetCell(CString(u"層厚"), r, FormatDouble(rec.height, 3));
        word.SetCell(CString(u"地下水位"), r, rec.name);
        for (int j = 0; j < c && j < 3; ++j) {
            const PLValues v = Evaluate(rules, rec, lists.GetAt(j), ids.GetAt(j), note);
            // Only this level's cells are skipped; the number, depths and name set above still
            // appear.
            if (!v.written)
                continue;
            word.SetCell(CString(u"抵抗率") + getNoStr(j), r, v.fl);
            word.SetCell(CString(u"ｐＬｉ") + getNoStr(j), r, v.pli);
            word.SetCell(CString(u"ＰＬ") + getNoStr(j), r, v.pl);
        }
    }
    for (int j = 0; j < c && j < 3; ++j)
        word.SetField(CString(u"ＰＬ計") + getNoStr(j), FormatDouble(PLOf(lists.GetAt(j)), 3));
    // Carries the remaining rows together with the totals, so it is inserted once, after both are
    // set and ahead of the notes.
    word.InsertBlock(last);
    if (note && quake.PLmethod == 0)
        word.InsertBlock(CString(p->Model() == 2 ? u"ＬｉｑＣａｌｃＰＬ＿３" : u"ＬｉｑＣａｌｃＰＬ＿４"));
    if (p->Model() != 0 && p->bInspectSurface())
        word.InsertBlock(CString(u"ＬｉｑＣａｌｃＰＬ＿３＿調査時地表"));
}
