// The summary of the selected analysis point for one earthquake level: its
// judgement conditions and the table of its boring rows, on paper and in
// Word, for the general and for the building standards.
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"
#include "report/point/ReportGround.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace report;

namespace {

// Texts and block name of one earthquake level. The level number itself is the index into
// kEntireLevels, so the order of its rows is part of the contract.
struct EntireLevelText
{
    const char16_t* level; // paged level text
    const char16_t* motion; // design motion, both sinks
    const char16_t* bracketed;
    const char* block; // three-level block
};

// Both print functions check the level's range before they index here, and with the building
// standards only the first two rows can be reached. Levels 0 and 1 share block 3, while 2 and 3
// have blocks of their own.
constexpr EntireLevelText kEntireLevels[4] = {
    {u"レベル1", u"レベル1", u"(レベル1)", "3"},
    {u"レベル2", u"レベル2", u"(レベル2)", "3"},
    {u"レベル2(タイプⅠ)", u"レベル2　(タイプⅠ)", u"(タイプⅠ)", "4"},
    {u"レベル2(タイプⅡ)", u"レベル2　(タイプⅡ)", u"(タイプⅡ)", "7"},
};

// Rows a page holds: `first` on the first page, `per` on each further one.
struct EntirePageRule
{
    // c counts the rows already on the page and i is the zero-based row about to be laid. With
    // {50, 55} the first break falls at c = 50, i = 50; the caller then has to reset c to 0, and
    // the next falls at c = 55, i = 105. The tests on i keep a further page from breaking at 50
    // rows, because c = 50 meets i = 100 there.
    int first, per;
    bool BreaksBefore(int c, int i) const { return (c == first && i <= first) || (c != 0 && c % per == 0 && i > per); }
};

// Word lays the pages as the paper does, the figure beside the rows.
constexpr EntirePageRule kEntirePaged {50, 55};

// The top (m) of the 45 m depth window that the figure beside a
// continuation page shows, the page beginning at row `first`: the first of
// the figures' usual windows (0, 45 and 55 m) that holds every row of the
// page, else the window from the metre above its first row. Fixed at 45 m,
// the figure beside rows 33 to 44 m showed 45 to 90 m.
int EntireWindowTop(CPrmBoring& rows, int first, const EntirePageRule& rule)
{
    // Walks ahead with the same break rule as the tables to find the page's last row; c starts at
    // 1 because row first is already counted. In a log of 120 rows, first = 50 stops at last =
    // 104.
    int last = first;
    for (int c = 1; last + 1 < rows.GetSize() && !rule.BreaksBefore(c, last + 1); ++c)
        ++last;
    // The page's upper edge is the depth of the row above it, or 0 when there is none.
    const double upper = first > 0 ? rows.GetAt(first - 1)->depth : 0.0;
    const double lower = rows.GetAt(last)->depth;
    if (!IsValidValue(upper) || !IsValidValue(lower))
        return 45;
    constexpr double kSpan = 45, kTol = 1e-9;
    // A page from 50 to 60 m fails window 0, which ends at 45, and takes 45, which reaches 90. A
    // page from 33 to 60 m fits none of the three and falls through to the last line, which gives
    // 33.
    for (int top : {0, 45, 55})
        if (upper >= top - kTol && lower <= top + kSpan + kTol)
            return top;
    // The tolerance keeps an edge stored as 32.9999999999 at 33 instead of dropping it to 32. The
    // cap of 55 means that the window never reaches below 100 m.
    return std::clamp(int(std::floor(upper + kTol)), 0, 55);
}

// One column of a table row: its slot, its Word field and the texts of the
// two sinks.
struct EntireCell
{
    // -1 for a cell that has no place on paper; the paper side skips it.
    int slot;
    // Null for a cell that has no field in Word; the Word side skips it.
    const char16_t* field;
    CString paper, word;
};

CString EntireWithBlank(double v, int decimals, const CString& blank) { return Value(v, decimals, blank); }

// Any code other than 1 and 2 gives a dash. Only the paper text comes from here; Word takes
// GetJudgeStr(1) of the result row.
CString EntirePagedJudge(int judge)
{
    if (judge == 1)
        return CString(u"液状化する");
    if (judge == 2)
        return CString(u"しない");
    return Dash();
}

// The columns of row i of the point's planned boring log, with the result
// row of the level when there is one.
std::vector<EntireCell> EntireRowCells(CPrmAnapack& p, const CPrmLiquid* liquid, int i, bool arch)
{
    CPrmBoring& rows = p.BoringPlan();
    CPrmSoil& soils = p.SoilPlan();
    const tagBORING& b = *rows.GetAt(i);
    // A soil index outside the soil table leaves s null, and the age, soil type and unit weights
    // of the row then print empty.
    const tagSOIL* s = b.soilIndex >= 0 && b.soilIndex < soils.GetSize() ? soils.GetAt(b.soilIndex) : nullptr;
    // Has to agree with EntireEndsLayer, which picks the block that this row is laid with.
    const bool layerEnd = i == rows.GetSize() - 1 || rows.GetAt(i + 1)->soilIndex != b.soilIndex;
    // Results are matched to boring rows by index. A level without results, or a result list
    // shorter than the log, leaves r null and the result columns empty.
    const CPrmLiqRes* r = liquid != nullptr && i < liquid->GetSize() ? liquid->GetAt(i) : nullptr;
    CPrmTest& test = p.test();
    const double offset = p.Offset();
    // BLANK_DOUBLE is a marker and not a depth: adding an offset to it would give a number that no
    // longer compares equal to the marker.
    const double depthG = b.depth == BLANK_DOUBLE || offset == BLANK_DOUBLE ? BLANK_DOUBLE : offset + b.depth;

    std::vector<EntireCell> cells;
    auto add = [&](int slot, const char16_t* field, const CString& text) {
        cells.push_back({slot, field, text, text});
    };
    add(51, u"Ｎｏ", No(i + 1));
    add(71, u"ＸＧ", FormatDouble(depthG, 3));
    add(52, u"ＸＩ", FormatDouble(b.depth, 3));
    add(53, u"ＪＩＤＡＩ", s != nullptr ? s->GetAgeStr(false) : CString());
    add(54, u"ＤＯＳＩＴＵ", s != nullptr ? s->GetSoilTypeStr(false) : CString());
    add(55, u"Ｎ", NText(b.N));
    // The unit weights belong to the layer as a whole, so they appear once, on its last row.
    auto weight = [&](double v) { return layerEnd && s != nullptr ? FormatDouble(v, 1) : CString(); };
    // The argument is evaluated before the lambda looks at s, so each of these calls needs its own
    // null test.
    add(56, u"γｔ１", weight(s != nullptr ? s->gmt : BLANK_DOUBLE));
    add(57, u"γｔ２", weight(s != nullptr ? s->gmsat : BLANK_DOUBLE));
    add(58, u"γｄｔ２", weight(s != nullptr ? s->gmt2d : BLANK_DOUBLE));
    add(61, u"Ｆｃ", FormatDouble(test.FC(b.depth), 1));
    // The same slot carries different columns by standard: 62 is Ｃｃ for the building standards but
    // Ｉｐ for the others, 63 is Ｉｐ or Ｄ１０, and Ｄ５０ goes to 69 or 72. A change of slot here has to
    // go with the form.
    if (arch) {
        add(62, u"Ｃｃ", FormatDouble(test.Cc(b.depth), 1));
        add(63, u"Ｉｐ", FormatDouble(test.Ip(b.depth), 1));
        add(69, u"Ｄ５０", FormatDouble(test.D50(b.depth), 3));
    } else {
        add(62, u"Ｉｐ", FormatDouble(test.Ip(b.depth), 1));
        add(72, u"Ｄ５０", FormatDouble(test.D50(b.depth), 3));
        add(63, u"Ｄ１０", FormatDouble(test.D10(b.depth), 3));
    }
    // A dynamic_cast of null yields null, so ra is null without a result row as well as with one
    // of another type; τｌ and τｄ are then empty.
    const auto* ra = arch ? dynamic_cast<const CPrmLiqResArch*>(r) : nullptr;
    // get is called only when r exists, which is why the lambdas passed in may dereference it
    // unchecked. Without a result row the text is empty even in columns that pass a dash as blank.
    auto result = [&](auto get, int decimals, const CString& blank) {
        return r != nullptr ? EntireWithBlank(get(), decimals, blank) : CString();
    };
    add(59, arch ? u"σｚ" : u"σｖ", result([&] { return r->Sgmv; }, 2, CString()));
    add(60, arch ? u"σｄｚ" : u"σｄｖ", result([&] { return r->SgmvE; }, 2, CString()));
    add(70, arch ? u"σｄｚｂ" : u"σｄｖｂ", result([&] { return r->SgmvN; }, 2, CString()));
    CString calc;
    // A row that needs no judgement shows a dash, any other shows whether it is calculated, and a
    // row without a result stays empty.
    if (r != nullptr)
        calc = !b.IsJudgeRequired() ? Dash() : CString(b.bJudge ? u"する" : u"しない");
    add(64, u"ＦＬＣＡＬＣ", calc);
    if (arch) {
        add(65, u"τｌ", ra != nullptr ? EntireWithBlank(ra->tauL, 3, Dash2()) : CString());
        add(66, u"τｄ", ra != nullptr ? EntireWithBlank(ra->tauD, 3, Dash2()) : CString());
        add(67, u"Ｆｌ", result([&] { return r->FL; }, 3, Dash2()));
    } else {
        add(65, u"Ｒ", result([&] { return r->R; }, 3, Dash2()));
        add(66, u"Ｌ", result([&] { return r->L; }, 3, Dash2()));
        add(67, u"ＦＬ", result([&] { return r->FL; }, 3, Dash2()));
    }
    // The one column whose paper and Word texts come from different sources, so it cannot go
    // through add.
    cells.push_back({68, u"ＪＵＤＧＥ", r != nullptr ? EntirePagedJudge(r->judge) : CString(),
        r != nullptr ? r->GetJudgeStr(1) : CString()});
    return cells;
}

// The last row of the log always ends a layer. That test comes first, so the row after it is never
// asked for.
bool EntireEndsLayer(CPrmAnapack& p, int i)
{
    CPrmBoring& rows = p.BoringPlan();
    return i == rows.GetSize() - 1 || rows.GetAt(i + 1)->soilIndex != rows.GetAt(i)->soilIndex;
}

// The surveyed and planned ground values by the point's model: the slot,
// Word field and text of each, and the block of either sink.
struct EntireGround
{
    std::vector<EntireCell> cells;
    CString block, wordBlock;
};

// Model 0 has a single ground, so one value of each kind is enough. The other models give a
// leading value and a second one, and bInspectSurface decides which of the two grounds leads.
// hwWord is used for model 0 alone.
EntireGround EntireGroundOf(CPrmAnapack& p, const ReportGround& g, const CString& hwWord)
{
    EntireGround out;
    auto add = [&](int slot, const char16_t* field, const CString& text) {
        out.cells.push_back({slot, field, text, text});
    };
    // Both helpers pass a blank operand on as blank, so the marker never enters the arithmetic.
    auto sum = [](double a, double b) { return a == BLANK_DOUBLE || b == BLANK_DOUBLE ? BLANK_DOUBLE : a + b; };
    auto diff = [](double a, double b) { return a == BLANK_DOUBLE || b == BLANK_DOUBLE ? BLANK_DOUBLE : a - b; };
    if (p.Model() == 0) {
        // Each cell of this branch serves one sink: slot 31 has no Word field, and the two Word
        // fields have no slot because printEntireOf fills 21 and 22 itself.
        add(31, nullptr, FormatDouble(g.wI, 3));
        out.cells.push_back({-1, u"地下水位", CString(), hwWord});
        out.cells.push_back({-1, u"耐震基盤面", CString(), FormatDouble(g.B, 3)});
        out.block = CString("1");
        out.wordBlock = CString(u"ＥＮＴＩＲＥ＿ＩＮＦＯ＿調査時地形");
        return out;
    }
    add(31, u"地盤高", FormatDouble(g.shift, 3));
    add(32, u"加算控除", g.shiftText);
    const bool surveyed = p.bInspectSurface() != 0;
    // The leading water level goes to slot 21 and the other to 33; the base ground follows the
    // same pattern in 22 and 34. With the surveyed ground leading, wI and B come first, otherwise
    // wP and BO.
    add(21, u"地下水位", FormatDouble(surveyed ? g.wI : g.wP, 3));
    add(33, u"地下水位２", FormatDouble(surveyed ? g.wP : g.wI, 3));
    add(22, u"耐震基盤面", FormatDouble(surveyed ? g.B : g.BO, 3));
    add(34, u"耐震基盤面２", FormatDouble(surveyed ? g.BO : g.B, 3));
    // The judgement depth as seen from the other ground. With d = 20 and O = 1.5 it is 21.5 when
    // the surveyed ground leads and 18.5 when it does not.
    add(35, u"判定深度２", FormatDouble(surveyed ? sum(g.d, g.O) : diff(g.d, g.O), 3));
    out.block = CString(surveyed ? "0" : "2");
    out.wordBlock
        = CString(surveyed ? u"ＥＮＴＩＲＥ＿ＩＮＦＯ＿調査時地表真" : u"ＥＮＴＩＲＥ＿ＩＮＦＯ＿調査時地表偽");
    return out;
}

// The regional coefficient: value texts per slot, Word fields.
struct EntireArea
{
    std::vector<std::pair<int, CString>> values;
    CString region, wordValue, subscript, k;
};

// Paper takes the values by slot, Word takes the single wordValue with its subscripts. A
// coefficient typed in by the user has no region name, so region stays empty then.
EntireArea EntireAreaOf(const CPrmQuake& quake, CDataRef* ref, int type, int level)
{
    EntireArea a;
    if (CData::IsRefLevel3(type)) {
        const bool fromTable = quake.bInpAreaH24 == 0;
        // The row comes from the reference table or from the user's own input. If the table is
        // wanted but ref is null, a default row stands in.
        const tagTYPEAREAH24 row
            = fromTable ? (ref != nullptr ? ref->GetTypeAreaH24(quake.areaH24) : tagTYPEAREAH24()) : quake.typeAreaH24;
        a.region = fromTable ? CString("(") + row.strName + CString(")") : CString();
        // Paper shows all three coefficients whatever the level, in slots 41 to 43.
        for (int j = 0; j < 3; ++j)
            a.values.push_back({41 + j, FormatDouble(row.dValue[j], 2)});
        // Word shows only the coefficient of the printed level: levels 0 and 1 read dValue[0],
        // level 2 reads dValue[1] and level 3 reads dValue[2].
        const int pick = level == 2 ? 1 : level == 3 ? 2 : 0;
        a.wordValue = FormatDouble(row.dValue[pick], 2);
        a.subscript = CString(level == 0 ? u"z" : level == 2 ? u"Ⅰz" : level == 3 ? u"Ⅱz" : u"");
        a.k = CString(u"hgL");
    } else {
        const bool fromTable = quake.bInpArea == 0;
        const tagTYPEAREA row = fromTable && ref != nullptr ? ref->GetTypeArea(quake.area) : tagTYPEAREA();
        const double value = fromTable ? row.dValue : quake.areaValue;
        a.region = fromTable ? CString("(") + row.strName + CString(")") : CString();
        a.values.push_back({15, FormatDouble(value, 2)});
        a.wordValue = FormatDouble(value, 2);
        a.subscript = CString(u"z");
        a.k = CString(u"hg");
    }
    return a;
}

CString EntireSurcharge(CPrmAnapack& p) { return p.bTopLoad() ? FormatDouble(p.TopLoad(), 2) : Dash3(); }

// A level without results has a blank PL, not a PL of zero, which would read as a calculated
// value.
double EntirePL(const CPrmLiquid* liquid) { return liquid != nullptr ? liquid->PL() : BLANK_DOUBLE; }

// The peak ground acceleration as the building standards print it: in
// m/s2 with one decimal for the 2019 edition, in gal otherwise. A blank
// stays blank rather than being divided.
CString EntireAmax(double amax, bool edition2019)
{
    if (amax == BLANK_DOUBLE)
        return CString();
    // 1 m/s2 is 100 gal, so an amax of 250 prints as 2.5 for the 2019 edition and as 250
    // otherwise.
    return edition2019 ? FormatDouble(amax / 100.0, 1) : FormatDouble(amax, 0);
}

} // namespace

// The three blocks belong together as one table layout: 11 to 13 for model 0 or no point, 8 to 10
// for the other models.
void CCore::getEntirePageStr(CPrmAnapack* point, CString& head, CString& row, CString& layerEnd)
{
    const bool plain = point == nullptr || point->Model() == 0;
    head = CString(plain ? "11" : "8");
    row = CString(plain ? "12" : "9");
    layerEnd = CString(plain ? "13" : "10");
}

// Lays the head, then one block per boring row, and closes the table with block 15. It uses
// m_pInsAll unchecked, so the caller has to have tested it.
void CCore::printEntireTable(CPrmAnapack& p, const CPrmLiquid* liquid, const CString& form, bool arch)
{
    CInsAll3& layout = *m_pInsAll;
    CString head, row, layerEnd;
    getEntirePageStr(&p, head, row, layerEnd);
    layout.SetPage(form, 1, head);
    int c = 0;
    for (int i = 0; i < p.BoringPlan().GetSize(); ++i) {
        // A full page is closed with block 15 before the return, and the next one gets its spacer,
        // its figure and a new head before row i is laid.
        if (kEntirePaged.BreaksBefore(c, i)) {
            layout.SetPage(form, 1, CString("15"));
            layout.SetReturn();
            layout.SetPage(form, 0, CString("6"));
            PrintGyokan(3);
            // The figure's frame is laid with the spacer, the row it waits for.
            SetGraphNameExtent(
                &layout, CString(u"FL図2"), FormatString(u"_%d", EntireWindowTop(p.BoringPlan(), i, kEntirePaged)));
            layout.SetPage(form, 1, head);
            // The count restarts with the page; without this the next break would not come after
            // 55 rows.
            c = 0;
        }
        for (const EntireCell& cell : EntireRowCells(p, liquid, i, arch))
            SetPrintStr(cell.slot, cell.paper);
        // The block with the layer's lower edge is chosen by the same rule that lets
        // EntireRowCells fill in the unit weights.
        layout.SetPage(form, 1, EntireEndsLayer(p, i) ? layerEnd : row);
        ++c;
    }
    layout.SetPage(form, 1, CString("15"));
}

// Follows the row loop and page breaks of printEntireTable, so a change to the paging of one has
// to be made in the other.
void CCore::printEntireTableWord(CPrmAnapack& p, const CPrmLiquid* liquid, bool arch, CDataRef* ref)
{
    CWordServer& word = *m_pWord;
    // Model 0 has its own set of list blocks under the same names with this ending; it is added to
    // the head, next-head and row blocks alike.
    const CString suffix(p.Model() == 0 ? u"＿調査地形" : u"");
    word.InsertBlock(CString(u"ＥＮＴＩＲＥ＿ＬＩＳＴ＿ＨＥＡＤ") + suffix);
    int c = 0;
    for (int i = 0; i < p.BoringPlan().GetSize(); ++i) {
        if (kEntirePaged.BreaksBefore(c, i)) {
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            // Beside the page's rows the window of the log that holds them,
            // as on paper.
            const int top = EntireWindowTop(p.BoringPlan(), i, kEntirePaged);
            DrawGraph(ref, FormatString(u"一覧FL図2_%d", top), EntireFigureCanvas(225));
            // Detach hands the image over and the move passes it on to Word. If there is no image,
            // the page goes without the picture and its rows still follow.
            if (std::unique_ptr<QImage> figure = m_Bitmap[1].Detach())
                word.InsertPicture(CString(u"ＦＬ図２"), std::move(figure));
            word.InsertBlock(CString(u"ＥＮＴＩＲＥ＿ＬＩＳＴ＿ＨＥＡＤ＿ＮＥＸＴ") + suffix);
            c = 0;
        }
        for (const EntireCell& cell : EntireRowCells(p, liquid, i, arch))
            word.SetField(CString(cell.field), cell.word);
        CString block(u"ＥＮＴＩＲＥ＿ＬＩＳＴ＿ＤＡＴＡ２");
        // The end of a layer takes precedence over the end of a page. c + 1 is the count once this
        // row is in: row 49 of the first page asks BreaksBefore(50, 49), which is true, so it gets
        // the block meant for the row before a return.
        if (EntireEndsLayer(p, i))
            block = CString(u"ＥＮＴＩＲＥ＿ＬＩＳＴ＿ＤＡＴＡ");
        else if (kEntirePaged.BreaksBefore(c + 1, i))
            block = CString(u"ＥＮＴＩＲＥ＿ＬＩＳＴ＿ＤＡＴＡ＿ＢＦＲ＿ＲＥＴＵＲＮ");
        word.InsertBlock(block + suffix);
        ++c;
    }
}

void CCore::PrintEntire(CData* data, int level) { printEntireOf(data, level, false); }

void CCore::PrintEntireArch(CData* data, int level) { printEntireOf(data, level, true); }

void CCore::PrintEntireWord(CData* data, int level) { printEntireWordOf(data, level, false); }

void CCore::PrintEntireArchWord(CData* data, int level) { printEntireWordOf(data, level, true); }

// Fills the numbered print slots with the conditions, lays the condition blocks and then hands
// over to printEntireTable. Several slots change meaning with the standard or are written twice,
// so the order of the writes matters.
void CCore::printEntireOf(CData* data, int level, bool arch)
{
    m_PrintStr.SetSize(150);
    const int type = GetType();
    const bool level3 = !arch && CData::IsRefLevel3(type);
    // The building standards take every block from their own form, the
    // figure marker included; the others begin on the general form.
    CString form(level3 ? "LiqEntire_H24.gfm" : "LiqEntire.gfm");
    if (arch)
        form = CString(type == 9 ? "LiqEntireArch2019.gfm" : "LiqEntireArch.gfm");
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    // The later lookup in kEntireLevels relies on this range check: 0 and 1 for the building
    // standards, 0 to 3 for the others. With a wrong level or no selected point nothing is laid.
    if (!points.IsSelAnalyze() || p == nullptr || m_pInsAll == nullptr || level < 0 || level > (arch ? 1 : 3))
        return;
    CInsAll3& layout = *m_pInsAll;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    // May be null from here on; PL and the result columns then stay blank while the rest of the
    // summary is still printed.
    const CPrmLiquid* liquid = p->pLiquid(level);
    const EntireLevelText& text = kEntireLevels[level];
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;

    layout.SetPage(arch ? form : CString("LiqEntire.gfm"), 0, CString("5"));
    SetPrintStr(11, CData::GetRefTitle(type));
    SetPrintStr(14, CString(text.motion));
    if (arch) {
        SetPrintStr(16, EntireAmax(p->Amax(level), type == 9));
        SetPrintStr(18, CString());
    } else {
        SetPrintStr(24, CString(text.level));
        SetPrintStr(18, CString(text.bracketed));
        SetPrintStr(16, FormatDouble(p->Khg(level), 2));
    }
    SetPrintStr(19, CString());
    SetPrintStr(1, site.m_strJobName);
    SetPrintStr(2, site.m_strDistrict);
    SetPrintStr(3, site.m_strComment[0]);
    SetPrintStr(12, p->Name());
    // Slots 15 to 17 are shared. The building standards put M, the peak acceleration and the N
    // value correction there; the others put khg in 16 and the region in 17, and use 15 for the
    // coefficient only when it is a single value.
    if (arch) {
        SetPrintStr(15, FormatDouble(quake.M, 1));
        SetPrintStr(17, CString(p->SoilInspect().bUseCsb() != 0 ? u"考慮する" : u"考慮しない"));
    } else {
        const EntireArea area = EntireAreaOf(quake, ref, type, level);
        for (const auto& [slot, value] : area.values)
            SetPrintStr(slot, value);
        SetPrintStr(17, area.region);
        SetPrintStr(13, (ref != nullptr ? ref->GetTypeGround(p->Ground()).strName : CString()) + CString(u"地盤"));
    }
    SetPrintStr(20, FormatDouble(quake.gmw, 1));
    // These values of slots 21 and 22 stand for model 0 only. For the other models the ground
    // cells further down write both slots again, so that loop has to come later.
    setPrintDbl(21, p->hw(), 3, arch ? CString(u"   －") : Dash3());
    SetPrintStr(22, FormatDouble(p->GetBaseGround(false), 3));
    SetPrintStr(23, CString(p->bDiluvial() == 1 ? u"適用する" : u"適用しない"));
    SetPrintStr(26, FormatDouble(EntirePL(liquid), 3));
    SetPrintStr(30, EntireSurcharge(*p));
    const ReportGround g = ReportGround::Of(*p, ref);
    SetPrintStr(25, FormatDouble(g.d, 3));
    if (level3)
        layout.SetPage(form, 0, CString(text.block));

    // The Word text of the water level is left empty because only the paper texts are read here.
    const EntireGround ground = EntireGroundOf(*p, g, CString());
    for (const EntireCell& cell : ground.cells)
        if (cell.slot >= 0)
            SetPrintStr(cell.slot, cell.paper);
    layout.SetPage(form, 1, ground.block);
    // For the three-level standards slot 41 held the first regional coefficient until now. If this
    // caption were written before the area values, they would overwrite it.
    if (!arch)
        SetPrintStr(41, CString(level3 ? u"50%" : u"平均"));
    printEntireTable(*p, liquid, form, arch);
}

// The Word counterpart of printEntireOf, with named fields in place of slots. It returns before
// touching m_bFirstSection, so a point that cannot be printed does not use up the first section.
void CCore::printEntireWordOf(CData* data, int level, bool arch)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    if (!points.IsSelAnalyze() || p == nullptr || !m_pWord || level < 0 || level > (arch ? 1 : 3))
        return;
    CWordServer& word = *m_pWord;
    // Every section but the first starts with a return, so the document does not open with one.
    if (!m_bFirstSection)
        word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    m_bFirstSection = false;
    const int type = GetType();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    const CPrmLiquid* liquid = p->pLiquid(level);
    auto field = [&](const char16_t* name, const CString& text) { word.SetField(CString(name), text); };

    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    field(u"業務名", site.m_strJobName);
    field(u"地区名", site.m_strDistrict);
    field(u"備考", site.m_strComment[0]);
    field(u"適用基準", CData::GetRefTitle(type));
    field(u"地点名", p->Name());
    if (!arch)
        field(u"地盤種別", (ref != nullptr ? ref->GetTypeGround(p->Ground()).strName : CString()) + CString(u"地盤"));
    field(u"設計地震動", CString(kEntireLevels[level].motion));
    if (arch) {
        field(u"αｍａｘ", EntireAmax(p->Amax(level), type == 9));
        field(u"Ｍ", FormatDouble(quake.M, 1));
        field(u"Ｎ値補正", CString(p->SoilInspect().bUseCsb() != 0 ? u"考慮する" : u"考慮しない"));
    } else {
        field(u"ｋｈｇ", FormatDouble(p->Khg(level), 2));
        const EntireArea area = EntireAreaOf(quake, ref, type, level);
        field(u"添字Ｃｚ", area.subscript);
        field(u"Ｃｚ", area.wordValue);
        field(u"地域", area.region);
        field(u"添字ｋ", area.k);
    }
    field(u"荷重", EntireSurcharge(*p));
    field(u"ＰＬ", FormatDouble(EntirePL(liquid), 3));
    const ReportGround g = ReportGround::Of(*p, ref);
    field(u"判定深度", FormatDouble(g.d, 3));
    // Here the water level text matters: model 0 shows hw, with a dash as its blank text, in the
    // field that the other models fill from wI or wP.
    const EntireGround ground = EntireGroundOf(*p, g, Value(p->hw(), 3, Dash3()));
    for (const EntireCell& cell : ground.cells)
        if (cell.field != nullptr)
            field(cell.field, cell.word);
    word.InsertBlock(ground.wordBlock);
    if (!arch)
        field(u"添字Ｄ５０", CString(CData::IsRefLevel3(type) ? u"50%" : u"平均"));
    printEntireTableWord(*p, liquid, arch, ref);
}
