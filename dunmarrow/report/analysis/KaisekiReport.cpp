// The analysis-conditions report: the list of the analysis points and the
// liquefaction-index list of the chosen earthquake levels, on paper and in
// Word, for the two-level and the three-level standards.
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"

#include <climits>
#include <vector>

namespace {

// Paper and Word run the same path. PrintKaiseki and PrintKaisekiWord lay the point list if its
// flag is on, then isQuake3 picks the index-list method for the standard. That method works out
// the head, the block names and the levels to show, and hands them as KaisekiRows to
// printKaisekiRows or printKaisekiRowsWord. The cell texts come from the helpers in the unnamed
// namespaces, so both media show the same values. On paper numbered slots are filled and a block
// is laid row by row; in Word the cells of a whole page are filled first and the table block
// follows.
const CString kKaisekiForm("LiqKaiseki.gfm");
const CString kKaisekiFormH24("LiqKaiseki_H24.gfm");
// The point list breaks by this fixed number, while the index list breaks by KaisekiCounter, whose
// first page is shorter.
constexpr int kKaisekiPointRows = 40;

// One column of a row: its slot, its Word cell (none for paper only) and
// its text.
struct KaisekiCell
{
    int slot;
    const char16_t* cell;
    CString text;
};

// INT_MIN marks a degree or minute that was not entered and gives an empty text; zero is a real
// value and is printed.
CString KaisekiInt(int v) { return v == INT_MIN ? CString() : FormatInt(v, INT_MIN); }

// Builds one row of the point list for both media, so a column added here reaches paper and Word
// together. The number shown is the index plus one, and a boring ID of -1 leaves its cell empty.
std::vector<KaisekiCell> KaisekiPointCells(CPrmAnapack& p, int i)
{
    int bd = 0, bm = 0, ld = 0, lm = 0;
    double bs = 0.0, ls = 0.0;
    p.BL().GetBreit(bd, bm, bs);
    p.BL().GetLange(ld, lm, ls);
    // The remark has a slot but a null cell name, so PrintKaisekiWord has to test the name before
    // it uses it.
    return {
        {0, u"ＮＯ", FormatInt(i + 1, INT_MIN)},
        {1, u"ボーリング番号", p.boringID() == -1 ? CString() : FormatInt(p.boringID(), INT_MIN)},
        {2, u"地点名", p.Name()},
        {3, u"北緯度", KaisekiInt(bd)},
        {4, u"北緯分", KaisekiInt(bm)},
        {5, u"北緯秒", FormatDouble(bs, 4)},
        {6, u"東経度", KaisekiInt(ld)},
        {7, u"東経分", KaisekiInt(lm)},
        {8, u"東経秒", FormatDouble(ls, 4)},
        {9, u"孔口標高", FormatDouble(p.H(), 3)},
        {10, u"総掘進長", FormatDouble(p.digL(), 3)},
        {11, u"開始日", FormatDate(p.timeStart())},
        {12, u"終了日", FormatDate(p.timeEnd())},
        {13, nullptr, p.remark()},
    };
}

// The five cells every row of the index list begins with.
std::vector<KaisekiCell> KaisekiSharedCells(CPrmAnapack& p, int i)
{
    // These take slots 0 to 4, and printKaisekiRows puts the first level at slot 5. A sixth shared
    // cell would collide with it unless those offsets move too.
    return {
        {0, u"ＮＯ", FormatInt(i + 1, INT_MIN)},
        {1, u"ボーリング番号", p.boringID() == -1 ? CString() : FormatInt(p.boringID(), INT_MIN)},
        {2, u"地点名", p.Name()},
        {3, u"地下水位", FormatDouble(p.hw(), 3)},
        {4, u"基盤面", FormatDouble(p.GetBaseGround(false), 3)},
    };
}

// What a row shows of one level: the seismic value, PL and the judgement.
// A point without a result of the level shows an empty PL and judgement.
struct KaisekiLevel
{
    CString seismic, pl, judge;
};

// The flag amax selects the acceleration instead of the coefficient as the seismic value. PL and
// its judgement are set together or both stay empty.
KaisekiLevel KaisekiLevelOf(CPrmAnapack& p, int level, bool amax, bool perHundred, const CDataZoning& zoning)
{
    KaisekiLevel out;
    double v = amax ? p.Amax(level) : p.Khg(level);
    // The blank marker must not be divided, or it would no longer compare equal to BLANK_DOUBLE
    // and would pass for a value. A real 250 becomes 2.50.
    if (perHundred && v != BLANK_DOUBLE)
        v /= 100.0;
    out.seismic = FormatDouble(v, 2);
    // Without an index there is nothing to judge.
    const CPrmLiquid* liquid = p.pLiquid(level);
    if (liquid != nullptr && liquid->PL() != BLANK_DOUBLE) {
        out.pl = FormatDouble(liquid->PL(), 3);
        out.judge = zoning.JudgePLStr(liquid->PL(), level);
    }
    return out;
}

// The page counter of the index list: 4 rows' worth of head on the first
// page, `limit` rows' worth on every page.
struct KaisekiCounter
{
    // With limit 45 the first page takes 40 rows: the count runs from 5 to 44, and the 41st row
    // brings it to 45 and breaks. Later pages take 45, the breaking row at count 0 and 44 more.
    // Limit 44 gives 39 and then 44.
    int limit;
    int count = 4;
    // True when the next row starts a new page.
    bool Next()
    {
        // The count moves on at every call, so Next must be called exactly once per row, before
        // the row is laid.
        if (++count < limit)
            return false;
        count = 0;
        return true;
    }
};

} // namespace

void CCore::PrintKaiseki(CData* data)
{
    m_PrintStr.SetSize(200);
    // The index-list methods called further down use m_pInsAll without a test of their own, so
    // this check covers them as well.
    if (m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const tagPRINTINFO& info = m_PrintInfo;
    CPrmAnalyzeArray& points = *m_CoreLiquid.m_pPrmAnalyzeArray;
    bool listed = false;
    if (info.bKaisekiItem[0]) {
        const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
        SetPrintStr(1, site.m_strJobName);
        SetPrintStr(2, site.m_strDistrict);
        SetPrintStr(3, site.m_strComment[0]);
        layout.SetPage(kKaisekiForm, 1, CString("0"));
        layout.SetPage(kKaisekiForm, 1, CString("1"));
        for (int i = 0; i < points.GetSize(); ++i) {
            // The break comes before the row that needs the new page, so exactly 40 points leave
            // no empty second page; 41 points put one row on it. Only the column head, block 1, is
            // repeated, not the title block 0.
            if (i != 0 && i % kKaisekiPointRows == 0) {
                layout.SetReturn();
                PrintGyokan(3);
                layout.SetPage(kKaisekiForm, 1, CString("1"));
            }
            for (const KaisekiCell& c : KaisekiPointCells(*points.GetAt(i), i))
                SetPrintStr(c.slot, c.text);
            layout.SetPage(kKaisekiForm, 1, CString("2"));
        }
        listed = true;
    }
    if (info.bKaisekiItem[1]) {
        // The page feed is needed only if the point list came first; alone, the index list starts
        // on the current page.
        if (listed)
            layout.SetReturn();
        if (isQuake3(GetType()))
            printKaisekiPL(data);
        else
            printKaisekiPL2(data);
    }
}

void CCore::PrintKaisekiWord(CData* data)
{
    if (!m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const tagPRINTINFO& info = m_PrintInfo;
    CPrmAnalyzeArray& points = *m_CoreLiquid.m_pPrmAnalyzeArray;
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    word.SetField(CString(u"業務名"), site.m_strJobName);
    word.SetField(CString(u"地区名"), site.m_strDistrict);
    word.SetField(CString(u"備考"), site.m_strComment[0]);
    const CString all("all");
    word.SetCell(all, -1, CString());
    bool listed = false;
    if (info.bKaisekiItem[0]) {
        word.InsertBlock(CString(u"ＬｉｑＫａｉｓｅｋｉ＿０"));
        int r = 0;
        for (int i = 0; i < points.GetSize(); ++i) {
            // A Word table goes out after its cells are filled, so at a break the full page is
            // inserted first, then the page feed, and only then does the row index start again at
            // 0. Resetting r earlier would write the new rows over the old ones.
            if (i != 0 && i % kKaisekiPointRows == 0) {
                word.InsertBlock(CString(u"ＬｉｑＫａｉｓｅｋｉ＿１"));
                word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
                r = 0;
                word.SetCell(all, -1, CString());
            }
            for (const KaisekiCell& c : KaisekiPointCells(*points.GetAt(i), i))
                if (c.cell != nullptr)
                    word.SetCell(CString(c.cell), r, c.text);
            ++r;
        }
        // Inserts the last page, which the loop has filled but not sent. It runs for an empty
        // point array too, so the table block still appears without rows.
        word.InsertBlock(CString(u"ＬｉｑＫａｉｓｅｋｉ＿１"));
        listed = true;
    }
    if (info.bKaisekiItem[1]) {
        if (listed)
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        if (isQuake3(GetType()))
            printKaisekiPLWord(data);
        else
            printKaisekiPL2Word(data);
    }
}

// Gathers what paper and Word both need for the two-level standards, so the two cannot differ in
// levels or head value. Type 0 reads flags 2 and 3 of bQuake, other types 0 and 1, and a flag
// counts only when it equals 1. If just the second is set, count is 1 and one is v. If neither is
// set, one is v as well, and the callers use the single-level blocks.
CCore::KaisekiTwoLevels CCore::kaisekiTwoLevels(CData* data) const
{
    const int type = GetType();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    KaisekiTwoLevels t;
    t.road = type == 0;
    t.u = t.road ? 2 : 0;
    t.v = t.road ? 3 : 1;
    t.count = (quake.bQuake[t.u] == 1 ? 1 : 0) + (quake.bQuake[t.v] == 1 ? 1 : 0);
    t.one = quake.bQuake[t.u] == 1 ? t.u : t.v;
    t.arch = CData::IsRefArch(type);
    t.perHundred = type == 9;
    t.cz = type == 0 || type == 1 || type == 2;
    if (t.cz) {
        double cz = quake.areaValue;
        // With bInpArea at 0 the coefficient is looked up by area; without data or a reference it
        // becomes the blank marker, not the stored areaValue. Any other setting takes areaValue as
        // entered.
        if (quake.bInpArea == 0) {
            CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
            cz = ref != nullptr ? ref->GetTypeArea(quake.area).dValue : BLANK_DOUBLE;
        }
        t.head = FormatDouble(cz, 2);
    } else {
        t.head = FormatDouble(quake.M, 2);
    }
    return t;
}

void CCore::printKaisekiPL2(CData* data)
{
    CInsAll3& layout = *m_pInsAll;
    const int type = GetType();
    const KaisekiTwoLevels t = kaisekiTwoLevels(data);
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    // The rows of the point list have written their own texts to slots 1 to 3, so the job texts
    // are set again before the head block is laid.
    SetPrintStr(1, site.m_strJobName);
    SetPrintStr(2, site.m_strDistrict);
    SetPrintStr(3, site.m_strComment[0]);
    const CString first(t.road ? u"地震動レベル2(タイプⅠ)" : u"地震動レベル1");
    const CString second(t.road ? u"地震動レベル2(タイプⅡ)" : u"地震動レベル2");
    if (t.count == 2) {
        SetPrintStr(28, first);
        SetPrintStr(30, second);
    } else {
        SetPrintStr(28, t.one == t.u ? first : second);
    }
    SetPrintStr(4, CData::GetRefTitle(type));
    SetPrintStr(5, t.head);
    // Header blocks: Cz and Harbor share theirs, the building editions have
    // their own acceleration captions.
    const bool two = t.count == 2;
    // The column head depends on the type and on the number of levels, the row block only on the
    // number. For type 9 with one level the head is 13 and the row 12.
    CString header(two ? "6" : "10");
    if (type == 3)
        header = CString(two ? "7" : "11");
    else if (type == 9)
        header = CString(two ? "9" : "13");
    const CString rowBlock(two ? "8" : "12");
    // Slots 4 and 5 carry the standard and the coefficient here but row values later, so this
    // block has to be laid before printKaisekiRows starts.
    layout.SetPage(kKaisekiForm, 1, CString(t.cz ? "4" : "5"));
    layout.SetPage(kKaisekiForm, 1, header);
    const std::vector<int> levels = two ? std::vector<int> {t.u, t.v} : std::vector<int> {t.one};
    printKaisekiRows(kKaisekiForm, header, rowBlock, {t.arch ? 44 : 45, levels, t.arch, t.perHundred});
}

void CCore::printKaisekiPL2Word(CData* data)
{
    CWordServer& word = *m_pWord;
    const int type = GetType();
    const KaisekiTwoLevels t = kaisekiTwoLevels(data);
    word.SetField(CString(t.cz ? u"地域別補正係数" : u"マグニチュード"), t.head);
    const CString first(t.road ? u"地震動レベル２(タイプⅠ)" : u"地震動レベル１");
    const CString second(t.road ? u"地震動レベル２(タイプⅡ)" : u"地震動レベル２");
    const bool two = t.count == 2;
    word.SetField(CString(u"タイプ１"), two || t.one == t.u ? first : second);
    // With a single level its caption goes to the first field, whichever level it is, and the
    // second field is sent an empty text.
    word.SetField(CString(u"タイプ２"), two ? second : CString());
    word.SetField(CString(u"適用基準"), CData::GetRefTitle(type));
    word.InsertBlock(CString(u"ＬｉｑＫａｉｓｅｋｉ＿０＿") + CString(t.cz ? u"１" : u"２"));
    CString table(two ? u"２＿１" : u"２＿２");
    if (type == 3)
        table = CString(two ? u"３＿１" : u"３＿２");
    else if (type == 9)
        table = CString(two ? u"３＿３" : u"３＿４");
    table = CString(u"ＬｉｑＫａｉｓｅｋｉ＿") + table;
    const std::vector<int> levels = two ? std::vector<int> {t.u, t.v} : std::vector<int> {t.one};
    printKaisekiRowsWord(
        table, CString(t.arch ? u"加速度" : u"震度"), {t.arch ? 44 : 45, levels, t.arch, t.perHundred});
}

namespace {

// The coefficients of the three-level head: all three unless a single
// level is chosen.
std::vector<CString> KaisekiH24Heads(const CPrmQuake& quake, CData* data, int type)
{
    // Starts from the entered coefficients and replaces the whole row by the looked-up one when
    // bInpAreaH24 is 0. Without a reference it is a default-constructed row.
    tagTYPEAREAH24 row = quake.typeAreaH24;
    if (quake.bInpAreaH24 == 0) {
        CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
        row = ref != nullptr ? ref->GetTypeAreaH24(quake.areaH24) : tagTYPEAREAH24();
    }
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    std::vector<CString> heads;
    if (quake.GetChoiceQuakeCount() != 1) {
        for (double v : row.dValue)
            heads.push_back(FormatDouble(v, 2));
    } else if (ids.GetSize() == 1) {
        // Level IDs are 0, 2 and 3 while the coefficients lie at 0, 1 and 2, so ID 2 reads entry 1
        // and any ID other than 0 or 2 reads entry 2.
        const int id = ids.GetAt(0);
        heads.push_back(FormatDouble(row.dValue[id == 0 ? 0 : id == 2 ? 1 : 2], 2));
    }
    return heads;
}

} // namespace

void CCore::printKaisekiPL(CData* data)
{
    CInsAll3& layout = *m_pInsAll;
    const int type = GetType();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    SetPrintStr(1, site.m_strJobName);
    SetPrintStr(2, site.m_strDistrict);
    SetPrintStr(3, site.m_strComment[0]);
    SetPrintStr(4, CData::GetRefTitle(type));
    const std::vector<CString> heads = KaisekiH24Heads(quake, data, type);
    for (size_t j = 0; j < heads.size(); ++j)
        SetPrintStr(5 + int(j), heads[j]);
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    CStringArray names;
    quake.GetQuakeNames(names, false);
    const int n = ids.GetSize();
    layout.SetPage(kKaisekiFormH24, 1, CString(n == 1 ? "14" : "4"));
    for (int j = 0; j < names.GetSize(); ++j)
        SetPrintStr(28 + j, CString(u"地震動") + names.GetAt(j));
    // The blocks follow the number of chosen levels; anything but three or two falls to the
    // single-level pair 10 and 12.
    const CString header(n == 3 ? "6" : n == 2 ? "7" : "10");
    const CString rowBlock(n == 3 ? "8" : n == 2 ? "9" : "12");
    layout.SetPage(kKaisekiFormH24, 1, header);
    std::vector<int> levels;
    for (int j = 0; j < n; ++j)
        levels.push_back(ids.GetAt(j));
    printKaisekiRows(kKaisekiFormH24, header, rowBlock, {45, levels, false, false});
}

void CCore::printKaisekiPLWord(CData* data)
{
    CWordServer& word = *m_pWord;
    const int type = GetType();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    word.SetField(CString(u"適用基準"), CData::GetRefTitle(type));
    const std::vector<CString> heads = KaisekiH24Heads(quake, data, type);
    CString joined;
    if (heads.size() == 1) {
        joined = heads[0];
    } else {
        // The labels belong to the full set of coefficients in its fixed order. A lone coefficient
        // is written without one, and an empty list leaves the field empty.
        static const char16_t* const labels[3] = {u"Cz = ", u"   CⅠz = ", u"   CⅡz ="};
        for (size_t j = 0; j < heads.size() && j < 3; ++j)
            joined += CString(labels[j]) + heads[j];
    }
    word.SetField(CString(u"地域別補正係数"), joined);
    word.InsertBlock(CString(u"ＬｉｑＫａｉｓｅｋｉ＿０＿３"));
    CArray<int> ids;
    quake.GetQuakeIDs(ids);
    CStringArray names;
    quake.GetQuakeNames(names, false);
    const int n = ids.GetSize();
    for (int j = 0; j < names.GetSize(); ++j) {
        // With all three levels the two level-2 captions go without the
        // prefix, for the narrower columns.
        const bool bare = n == 3 && ids.GetAt(j) != 0;
        word.SetField(CString(u"タイプ") + getNoStr(j), (bare ? CString() : CString(u"地震動")) + names.GetAt(j));
    }
    const CString table(n == 3 ? u"ＬｉｑＫａｉｓｅｋｉ＿４＿１"
            : n == 2           ? u"ＬｉｑＫａｉｓｅｋｉ＿２＿１"
                               : u"ＬｉｑＫａｉｓｅｋｉ＿２＿２");
    std::vector<int> levels;
    for (int j = 0; j < n; ++j)
        levels.push_back(ids.GetAt(j));
    // The Word table of three levels breaks one row earlier than the others, after 39 rows and
    // then every 44; the paper form keeps 45 for any number of levels.
    printKaisekiRowsWord(table, CString(u"震度"), {n == 3 ? 44 : 45, levels, false, false});
}

void CCore::printKaisekiRows(
    const CString& form, const CString& header, const CString& rowBlock, const KaisekiRows& rows)
{
    CInsAll3& layout = *m_pInsAll;
    CPrmAnalyzeArray& points = *m_CoreLiquid.m_pPrmAnalyzeArray;
    const CDataZoning& zoning = *m_CoreHazard.m_pDataZoning;
    KaisekiCounter counter {rows.limit};
    for (int i = 0; i < points.GetSize(); ++i) {
        if (counter.Next()) {
            layout.SetReturn();
            PrintGyokan(3);
            // Only the column head is laid again on a new page. It has to come before this row's
            // slots are filled, since the row block is laid from them afterwards.
            layout.SetPage(form, 1, header);
        }
        CPrmAnapack& p = *points.GetAt(i);
        for (const KaisekiCell& c : KaisekiSharedCells(p, i))
            SetPrintStr(c.slot, c.text);
        for (size_t j = 0; j < rows.levels.size(); ++j) {
            const KaisekiLevel v = KaisekiLevelOf(p, rows.levels[j], rows.amax, rows.perHundred, zoning);
            // Each level takes three slots after the shared five: level 0 uses 5 to 7, level 1
            // uses 8 to 10 and level 2 uses 11 to 13.
            SetPrintStr(5 + 3 * int(j), v.seismic);
            SetPrintStr(6 + 3 * int(j), v.pl);
            SetPrintStr(7 + 3 * int(j), v.judge);
        }
        layout.SetPage(form, 1, rowBlock);
    }
}

void CCore::printKaisekiRowsWord(const CString& table, const CString& seismic, const KaisekiRows& rows)
{
    CWordServer& word = *m_pWord;
    CPrmAnalyzeArray& points = *m_CoreLiquid.m_pPrmAnalyzeArray;
    const CDataZoning& zoning = *m_CoreHazard.m_pDataZoning;
    const CString all("all");
    // The point list fills some of the same cell names, such as the number and the place name, so
    // the empty text is sent to all cells again before the index rows.
    word.SetCell(all, -1, CString());
    KaisekiCounter counter {rows.limit};
    int r = 0;
    for (int i = 0; i < points.GetSize(); ++i) {
        if (counter.Next()) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            r = 0;
            word.SetCell(all, -1, CString());
        }
        CPrmAnapack& p = *points.GetAt(i);
        // The name is used without a null test because each shared cell has one. A paper-only cell
        // added there would need the test that PrintKaisekiWord makes.
        for (const KaisekiCell& c : KaisekiSharedCells(p, i))
            word.SetCell(CString(c.cell), r, c.text);
        for (size_t j = 0; j < rows.levels.size(); ++j) {
            const KaisekiLevel v = KaisekiLevelOf(p, rows.levels[j], rows.amax, rows.perHundred, zoning);
            word.SetCell(seismic + getNoStr(int(j)), r, v.seismic);
            word.SetCell(CString(u"指数") + getNoStr(int(j)), r, v.pl);
            word.SetCell(CString(u"判定") + getNoStr(int(j)), r, v.judge);
        }
        ++r;
    }
    // Sends the rows gathered since the last break, or the bare table if there are no points.
    word.InsertBlock(table);
}
