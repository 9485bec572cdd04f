// The input-data pages of an analysis point that the liquefaction reports of
// the three-level standards begin with: the conditions and the ground
// height, the soil layers, the soil tests and the added fill layers. The
// tests and the fill are shared with the older standards' reports.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"
#include "report/point/ReportGround.h"

using namespace report;

namespace {

// Takes the zero-based index of a layer and prints it one-based, so index 0 reads 1層.
CString LayerName(int j) { return FormatInt(j + 1, INT_MIN) + CString(u"層"); }
// The circle marks a layer whose exam is exactly 1; every other value gives the dash.
CString NonLiquefied(const tagSOIL& s) { return s.exam == 1 ? Circle() : Dash(); }
CString Surcharge(CPrmAnapack& p) { return p.bTopLoad() ? FormatDouble(p.TopLoad(), 2) : CString(u"　－　"); }
// The names of the chosen quake levels in every form the pages show.
struct QuakeNames
{
    // The four name lists run in parallel: the condition pages take the count from plain and read
    // the other three with the same index, so they must stay equally long. The ids are bounded by
    // their own size.
    CStringArray plain, bracketed, levels, types;
    CArray<int> ids;
    explicit QuakeNames(const CPrmQuake& quake)
    {
        quake.GetQuakeNames(plain, false);
        quake.GetQuakeNames(bracketed, true);
        quake.GetQuakeNamesEx(levels, types);
        quake.GetQuakeIDs(ids);
    }
};

// The regional coefficients of level 1, level 2 type I and type II.
tagTYPEAREAH24 AreaOf(const CPrmQuake& quake, CDataRef* ref, bool* fromRegion)
{
    *fromRegion = quake.bInpAreaH24 == 0;
    // A zero bInpAreaH24 means the coefficients come from the region table in ref; otherwise the
    // values held in the quake settings are used. The callers print strName only in the first
    // case, which is why fromRegion is handed back.
    return *fromRegion ? ref->GetTypeAreaH24(quake.areaH24) : quake.typeAreaH24;
}

} // namespace

// Fills the numbered slots first, then prints the chosen blocks with a single SetPage call and
// hands the ground heights to printGround. A missing point, reference or layout leaves the page
// out altogether.
void CCore::printCond(CPrmAnapack* p, CDataRef* ref)
{
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const QuakeNames names(quake);
    const CStringArray &plain = names.plain, &bracketed = names.bracketed, &levels = names.levels, &types = names.types;
    const CArray<int>& ids = names.ids;
    const int n = plain.GetSize();
    // The form has one block for each number of levels: "2" for one, "7" for two, and "1" for
    // three or whatever else the count may be.
    CString block(n == 1 ? "2" : n == 2 ? "7" : "1");

    SetPrintStr(22, p->Name());
    SetPrintStr(23, ref->GetTypeGround(p->Ground()).strName + CString(u"地盤"));
    SetPrintStr(24, quake.GetQuakeName());
    // The slots interleave: the bracketed names take 207, 209 and 211, between the seismic
    // coefficients in 206, 208 and 210 of the next loop, and each level and type pair sits side by
    // side, from 220/221 to 224/225. The limit of three keeps a longer list from running into
    // other slots.
    for (int i = 0; i < n && i < 3; ++i) {
        SetPrintStr(212 + i, plain.GetAt(i));
        SetPrintStr(207 + 2 * i, bracketed.GetAt(i));
        SetPrintStr(220 + 2 * i, levels.GetAt(i));
        SetPrintStr(221 + 2 * i, types.GetAt(i));
    }
    for (int d = 0; d < ids.GetSize() && d < 3; ++d)
        SetPrintStr(206 + 2 * d, FormatDouble(p->Khg(ids.GetAt(d)), 2));
    bool fromRegion = false;
    const tagTYPEAREAH24 area = AreaOf(quake, ref, &fromRegion);
    for (int i = 0; i < 3; ++i)
        SetPrintStr(201 + i, FormatDouble(area.dValue[i], 2));
    SetPrintStr(204, fromRegion ? area.strName : CString());
    // The region follows the levels' values, the surcharge both, as in Word.
    if (fromRegion)
        block += CString(",3");
    // With one level and a region from the table the list is now "2,3,15"; with typed coefficients
    // it is "2,15".
    block += CString(",15");
    // Slots 201 to 203 hold all three coefficients, but those from 231 on hold just the chosen
    // ones, packed without gaps. The coefficients 0, 1 and 2 belong to the flags bQuake[0], [2]
    // and [3]; flag 1 is not consulted. With flags 0 and 3 set, slot 231 gets dValue[0] and 232
    // gets dValue[2].
    int e = 0;
    for (int k = 0; k < 3; ++k)
        if (quake.bQuake[k == 0 ? 0 : k + 1] != 0)
            SetPrintStr(231 + e++, FormatDouble(area.dValue[k], 2));
    SetPrintStr(130, Surcharge(*p));
    layout.SetPage(CString("LiqSoil_H24.gfm"), 1, block);

    printGround(p, ReportGround::Of(*p, ref));
}

// The Word counterpart of printCond: the same values go into named fields, and one block chosen by
// the number of levels prints them. A change to a value or to its digits has to be made in both.
void CCore::printCondWord(CPrmAnapack* p, CDataRef* ref)
{
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    auto field = [&](const CString& name, const CString& text) { word.SetField(name, text); };
    const QuakeNames names(quake);
    const CStringArray &plain = names.plain, &bracketed = names.bracketed, &levels = names.levels, &types = names.types;
    const CArray<int>& ids = names.ids;
    const int n = plain.GetSize();

    field(CString(u"地点名"), p->Name());
    field(CString(u"地盤種別"), ref->GetTypeGround(p->Ground()).strName + CString(u"地盤"));
    field(CString(u"設計地震動"), quake.GetQuakeName());
    for (int i = 0; i < n && i < 3; ++i) {
        field(CString(u"タイプ") + getNoStr(i), plain.GetAt(i));
        field(CString(u"タイプ括弧") + getNoStr(i), bracketed.GetAt(i));
        field(CString(u"タイプ") + getNoStr(i) + CString(u"上"), levels.GetAt(i));
        field(CString(u"タイプ") + getNoStr(i) + CString(u"下"), types.GetAt(i));
    }
    for (int d = 0; d < ids.GetSize() && d < 3; ++d)
        field(CString(u"設計水平震度") + getNoStr(d), FormatDouble(p->Khg(ids.GetAt(d)), 2));
    bool fromRegion = false;
    const tagTYPEAREAH24 area = AreaOf(quake, ref, &fromRegion);
    field(CString(u"Ｃｚ"), FormatDouble(area.dValue[0], 2));
    field(CString(u"ＣⅠｚ"), FormatDouble(area.dValue[1], 2));
    field(CString(u"ＣⅡｚ"), FormatDouble(area.dValue[2], 2));
    field(CString(u"地域名"), fromRegion ? getAreaName(area.strName) : CString());
    // The same packing as on paper: e moves on only for a chosen level, so the numbered fields
    // fill from the first one without gaps.
    int e = 0;
    for (int k = 0; k < 3; ++k)
        if (quake.bQuake[k == 0 ? 0 : k + 1] != 0)
            field(CString(u"地域別補正係数") + getNoStr(e++), FormatDouble(area.dValue[k], 2));
    field(CString(u"上載荷重"), Surcharge(*p));
    // The block's number is one less than the count of levels, so a single level uses number 0.
    // The fields must be set before this insertion.
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿１＿ＣＯＮＤ＿") + getNoStr(n - 1));

    // The prefix is completed by printGroundWord, which adds the ending for the kind of ground.
    printGroundWord(p, ReportGround::Of(*p, ref), CString(u"ＬｉｑＳｏｉｌ＿１"));
}

// Prints the layers row by row and turns the page itself, repeating the table's head each time.
// The unit weight of water closes the table, and the final SetReturn makes whatever follows start
// on a new page.
void CCore::printSoil(CPrmAnapack* p, CPrmQuake* quake)
{
    if (p == nullptr || quake == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CString form("LiqSoil_H24.gfm");
    layout.SetPage(form, 1, CString("4"));
    layout.SetPage(form, 1, CString("14"));
    const CPrmSoil& layers = p->SoilInspect();
    int r = 0;
    for (int j = 0; j < layers.GetSize(); ++j) {
        // Here r counts the rows since the last turn, not all rows. The 25-row limit works only at
        // j = 25, on the page that also carries the section's head; after that r restarts at 0 and
        // 45 rows fit, so pages turn before j = 25, 70 and 115.
        if (r != 0 && ((r % 25 == 0 && j < 26) || r % 45 == 0)) {
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form, 1, CString("14"));
            r = 0;
        }
        const tagSOIL& s = *layers.GetAt(j);
        SetPrintStr(0, LayerName(j));
        SetPrintStr(1, FormatDouble(s.depth, 3));
        SetPrintStr(2, s.GetAgeStr(false));
        SetPrintStr(3, s.GetSoilTypeStr(false));
        SetPrintStr(4, FormatDouble(s.H, 3));
        setPrintDbl(5, s.gmt, 1, CString());
        setPrintDbl(6, s.gmsat, 1, CString());
        setPrintDbl(7, s.gmt2d, 1, CString());
        SetPrintStr(8, NonLiquefied(s));
        layout.SetPage(form, 1, CString("5"));
        ++r;
    }
    SetPrintStr(41, FormatDouble(quake->gmw, 1));
    layout.SetPage(form, 1, CString("6"));
    layout.SetReturn();
}

// Unlike on paper, a page's cells are filled first and its table is inserted afterwards, so r is
// both the row counter and the cell row within the current table.
void CCore::printSoilWord(CPrmAnapack* p, CPrmQuake* quake)
{
    if (p == nullptr || quake == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３"));
    word.SetCell(CString("all"), -1, CString());
    const CPrmSoil& layers = p->SoilInspect();
    int r = 0;
    for (int j = 0; j < layers.GetSize(); ++j) {
        // The first page takes 25 rows as on paper, but later ones take 48, so the turns come
        // before j = 25, 73 and 121. The full table is inserted before the turn; then the cells
        // are cleared, since a shorter last page would otherwise repeat rows of the page before.
        if (r != 0 && ((r % 25 == 0 && j < 26) || r % 48 == 0)) {
            word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿１"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            r = 0;
        }
        const tagSOIL& s = *layers.GetAt(j);
        word.SetCell(CString(u"地層ＮＯ"), r, LayerName(j));
        word.SetCell(CString(u"深度"), r, FormatDouble(s.depth, 3));
        word.SetCell(CString(u"堆積時代"), r, s.GetAgeStr(false));
        word.SetCell(CString(u"土質"), r, s.GetSoilTypeStr(false));
        word.SetCell(CString(u"層厚"), r, FormatDouble(s.H, 3));
        addWordDbl(CString(u"水位上"), r, s.gmt, 1, CString());
        addWordDbl(CString(u"水位下"), r, s.gmsat, 1, CString());
        addWordDbl(CString(u"有効"), r, s.gmt2d, 1, CString());
        word.SetCell(CString(u"非液状化層"), r, NonLiquefied(s));
        ++r;
    }
    // Inserts the rows gathered since the last turn. With no layers at all, the table still
    // appears with its cleared cells.
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿１"));
    word.SetField(CString(u"水の単位体積重量"), FormatDouble(quake->gmw, 1));
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿２"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
}

// Uses the point and the layout without checking them, so a caller has to do that first, as
// printTest does. An empty test list still prints the head and the closing block.
void CCore::printTestTable(CPrmAnapack* p)
{
    CInsAll3& layout = *m_pInsAll;
    const CString form("LiqSoil3.gfm");
    layout.SetPage(form, 1, CString("4"));
    layout.SetPage(form, 1, CString("5"));
    const CPrmTest& tests = p->test();
    for (int i = 0; i < tests.GetSize(); ++i) {
        // The first page holds 30 rows and later ones 45: the turns come before i = 30, 75 and
        // 120. As 0 % 45 is not 30, the first row needs no exception.
        if (i % 45 == 30) {
            layout.SetPage(form, 1, CString("7"));
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form, 1, CString("5"));
        }
        const tagTEST& t = *tests.GetAt(i);
        SetPrintStr(0, No(i + 1));
        SetPrintStr(1, FormatDouble(t.depth, 3));
        setPrintDbl(8, t.FC, 1, CString());
        setPrintDbl(9, t.Ip, 1, CString());
        setPrintDbl(10, t.D50, 3, CString());
        setPrintDbl(11, t.D10, 3, CString());
        // The two columns exclude each other: without a typed RL the circle stands in the first
        // and a dash in the second; with one, the dash comes first and the value second.
        SetPrintStr(12, t.bInpRL ? Dash() : Circle());
        SetPrintStr(13, t.bInpRL ? FormatDouble(t.RL, 3) : Dash2());
        layout.SetPage(form, 1, CString("6"));
    }
    layout.SetPage(form, 1, CString("7"));
}

// Fills the cells of a page and then inserts its table, like printSoilWord. With closeEachPage the
// closing block ＿５＿２ also ends every page that is turned; without it, only the last page gets that
// block.
void CCore::printTestTableWord(CPrmAnapack* p, bool closeEachPage)
{
    CWordServer& word = *m_pWord;
    word.SetCell(CString("all"), -1, CString());
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５"));
    const CPrmTest& tests = p->test();
    int r = 0;
    for (int i = 0; i < tests.GetSize(); ++i, ++r) {
        // Pages turn before i = 29, 73 and 117. The reset of r puts the current test into cell row
        // 0 of the new page, and the loop's own step then carries on with row 1.
        if (i % 44 == 29) {
            word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿１"));
            if (closeEachPage)
                word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿２"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            r = 0;
        }
        const tagTEST& t = *tests.GetAt(i);
        word.SetCell(CString(u"地層ＮＯ"), r, No(i + 1));
        word.SetCell(CString(u"深度"), r, FormatDouble(t.depth, 3));
        addWordDbl(CString(u"細粒分"), r, t.FC, 1, CString());
        addWordDbl(CString(u"塑性指数"), r, t.Ip, 1, CString());
        addWordDbl(CString(u"平均粒径"), r, t.D50, 3, CString());
        addWordDbl(CString(u"１０％粒径"), r, t.D10, 3, CString());
        word.SetCell(CString(u"三軸Ｎ"), r, t.bInpRL ? Dash() : Circle());
        word.SetCell(CString(u"三軸試験値"), r, t.bInpRL ? FormatDouble(t.RL, 3) : CString(u"－　　　"));
    }
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿１"));
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿２"));
}

// Starts a new page before the table. The check must stay ahead of printTestTable, which relies on
// it.
void CCore::printTest(CPrmAnapack* p)
{
    if (p == nullptr || m_pInsAll == nullptr)
        return;
    m_pInsAll->SetReturn();
    printTestTable(p);
}

void CCore::printTestWord(CPrmAnapack* p)
{
    if (p == nullptr || !m_pWord)
        return;
    m_pWord->InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    printTestTableWord(p, true);
}

// Lists the added fill layers under names of their own, from 上載1 on. Of the unit weights only gmt
// is set, and the loop never turns the page.
void CCore::printJiban(CPrmAnapack* p)
{
    if (p == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CString form("LiqSoil3.gfm");
    layout.SetPage(form, 1, CString("9"));
    SetPrintStr(138, CString("x"));
    layout.SetPage(form, 1, CString("10"));
    const CPrmSoil& fill = p->PlusSoil();
    for (int i = 0; i < fill.GetSize(); ++i) {
        const tagSOIL& s = *fill.GetAt(i);
        SetPrintStr(0, CString(u"上載") + FormatInt(i + 1, INT_MIN));
        SetPrintStr(1, FormatDouble(s.depth, 3));
        SetPrintStr(2, s.GetAgeStr(false));
        SetPrintStr(3, s.GetSoilTypeStr(false));
        SetPrintStr(4, FormatDouble(s.H, 3));
        setPrintDbl(5, s.gmt, 1, CString());
        layout.SetPage(form, 1, CString("11"));
    }
}

void CCore::printJibanWord(CPrmAnapack* p)
{
    if (p == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    word.SetCell(CString("all"), -1, CString());
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿６"));
    const CPrmSoil& fill = p->PlusSoil();
    // There is no page turn, so the layer index serves directly as the cell row; a turn added here
    // would need a separate counter, as in printSoilWord.
    for (int i = 0; i < fill.GetSize(); ++i) {
        const tagSOIL& s = *fill.GetAt(i);
        word.SetCell(CString(u"上載"), i, CString(u"上載") + FormatInt(i + 1, INT_MIN));
        word.SetCell(CString(u"深度"), i, FormatDouble(s.depth, 3));
        word.SetCell(CString(u"堆積時代"), i, s.GetAgeStr(false));
        word.SetCell(CString(u"土質"), i, s.GetSoilTypeStr(false));
        word.SetCell(CString(u"層厚"), i, FormatDouble(s.H, 3));
        addWordDbl(CString(u"水位上"), i, s.gmt, 1, CString());
    }
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿６＿１"));
}
