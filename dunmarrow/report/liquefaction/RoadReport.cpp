// The liquefaction report of the selected point under the road-bridge,
// sewer and water-supply standards: the conditions, the ground height, the
// soil layers, N values, soil tests and placed fill, then the sections.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"
#include "report/point/ReportGround.h"

using namespace report;

namespace {

// What the conditions of the three older standards show of the level pair.
struct PairTexts
{
    // Slots index quake.bQuake and are passed to Khg, so both fields have to stay valid for both
    // uses.
    int first, second; // quake slots
    const char16_t* only1;
    const char16_t* only2;
    const char16_t* both;
    const char16_t* label1;
    const char16_t* label2;
};

// Type 0 reads slots 2 and 3, which are the two types of level 2; the other types read slots 0 and
// 1, levels 1 and 2. PrintL and PrintLWord choose their result lists with the same numbers, so a
// change here has to be matched there.
PairTexts PairTextsOf(int type)
{
    if (type == 0)
        return {2, 3, u"レベル2　(タイプⅠ)", u"レベル2　(タイプⅡ)", u"レベル2　(タイプⅠおよびタイプⅡ)", u"(タイプⅠ)",
            u"(タイプⅡ)"};
    return {0, 1, u"レベル1", u"レベル2", u"レベル1およびレベル2", u"(レベル1)", u"(レベル2)"};
}

// The values of the conditions and ground-height pages, once for both sinks.
struct RoadConditions
{
    // 0 shows only the first slot of the pair, 1 only the second, 2 the two side by side. The
    // value is handed on to each section as its level choice.
    int k = 2;
    CString title, name, ground, motion, area, areaName, khg1, label1, khg2, label2, water, base, maxDepth, topLoad;
    // Selects the form block of the conditions page and decides whether the area factor section is
    // laid at all.
    bool areaFromTable = true;
};

// Works out which levels of the pair are shown, then formats every condition as text, so that the
// paper and Word reports can't differ in rounding or in the choice of level. Fields that don't
// apply stay empty strings.
RoadConditions ConditionsOf(CPrmAnapack& p, const CPrmQuake& quake, CDataRef& ref, int type)
{
    RoadConditions c;
    const PairTexts t = PairTextsOf(type);
    const bool one = quake.bQuake[t.first] != 0;
    const bool two = quake.bQuake[t.second] != 0;
    // One chosen level gives its own index, and every other combination gives 2. With slot 0 off
    // and slot 1 on, for example, the result is 1.
    c.k = one && !two ? 0 : two && !one ? 1 : 2;
    c.title = CData::GetRefTitle(type);
    c.name = p.Name();
    c.ground = ref.GetTypeGround(p.Ground()).strName + CString(u"地盤");
    c.motion = CString(c.k == 0 ? t.only1 : c.k == 1 ? t.only2 : t.both);
    // A zero flag means the factor is looked up by area number, which also yields a name; a typed
    // factor has no name, so areaName stays empty.
    c.areaFromTable = quake.bInpArea == 0;
    if (c.areaFromTable) {
        const tagTYPEAREA area = ref.GetTypeArea(quake.area);
        c.area = FormatDouble(area.dValue, 2) + CString(" ");
        c.areaName = area.strName;
    } else {
        c.area = FormatDouble(quake.areaValue, 2) + CString(" ");
    }
    // The first column holds whichever level is shown. With type 1 and only slot 1 chosen, k is 1,
    // so khg1 comes from slot 1 and label1 reads level 2.
    c.khg1 = FormatDouble(p.Khg(c.k == 1 ? t.second : t.first), 2) + CString(" ");
    c.label1 = CString(c.k == 1 ? t.label2 : t.label1);
    // The second column is filled only for two levels; otherwise its texts stay empty and still
    // overwrite their slots or fields.
    if (c.k == 2) {
        c.khg2 = FormatDouble(p.Khg(t.second), 2);
        c.label2 = CString(t.label2);
    }
    // A water level equal to BLANK_DOUBLE is shown as a dash instead of as a number.
    c.water = Value(p.hw(), 3, Dash3());
    c.base = FormatDouble(p.GetBaseGround(false), 3);
    const double maxDepth = p.GetMaxDepthAnalyze(&ref);
    c.maxDepth = FormatDouble(maxDepth, 0);
    c.topLoad = p.bTopLoad() ? FormatDouble(p.TopLoad(), 2) : Dash3();

    return c;
}

CString NonLiquefied(const tagSOIL& s) { return s.exam == 1 ? Circle() : Dash(); }

} // namespace

// Lays the report on paper from top to bottom. Values go into numbered slots first and SetPage
// then lays a form block with them, so a slot has to be set before its block.
void CCore::printRoadFamily(CData* data, int type)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    // Tested before anything is laid, so a missing point, reference or layout leaves the report
    // untouched. ConditionsOf takes references and relies on this.
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const RoadConditions c = ConditionsOf(*p, quake, *ref, type);
    const CString soilForm("LiqSoil.gfm");
    const CString soil3("LiqSoil3.gfm");

    SetPrintStr(21, c.title);
    SetPrintStr(22, c.name);
    SetPrintStr(23, c.ground);
    SetPrintStr(24, c.motion);
    SetPrintStr(25, c.area);
    SetPrintStr(26, c.areaName);
    SetPrintStr(27, c.khg1);
    SetPrintStr(28, c.label1);
    SetPrintStr(29, c.khg2);
    SetPrintStr(30, c.label2);
    SetPrintStr(31, c.water);
    SetPrintStr(38, c.base);
    SetPrintStr(39, c.maxDepth);
    SetPrintStr(130, c.topLoad);
    // Block 1 belongs to an area factor from the table, block 2 to a typed one.
    layout.SetPage(soilForm, 1, CString(c.areaFromTable ? "1" : "2"));

    // Ground height: the judgement depth replaces the analysis depth in 39.
    printGround(p, ReportGround::Of(*p, ref));

    // Soil layers: 25 on the first page, 45 on each later one.
    const CPrmSoil& layers = p->SoilInspect();
    layout.SetPage(soilForm, 1, CString("4"));
    // Block 14 is laid again after each page break below, whereas block 4 appears once.
    layout.SetPage(soilForm, 1, CString("14"));
    int rows = 0;
    for (int i = 0; i < layers.GetSize(); ++i) {
        // The counter restarts at each break, so i tells the first page from later ones. Layer
        // index 25 breaks with rows at 25; at index 50 rows is 25 again but i is past 26, so the
        // page runs on until index 70, where rows reaches 45. The test rows > 0 keeps the very
        // first layer from breaking.
        if (rows > 0 && ((rows % 25 == 0 && i < 26) || rows % 45 == 0)) {
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(soilForm, 1, CString("14"));
            rows = 0;
        }
        const tagSOIL& s = *layers.GetAt(i);
        // The layer number follows i, so it runs on across pages while rows restarts.
        SetPrintStr(0, FormatInt(i + 1, INT_MIN) + CString(u"層"));
        SetPrintStr(1, FormatDouble(layers.Depth(i), 3));
        SetPrintStr(2, s.GetAgeStr(false));
        SetPrintStr(3, s.GetSoilTypeStr(false));
        SetPrintStr(4, FormatDouble(s.H, 3));
        SetPrintStr(5, FormatDouble(s.gmt, 1));
        SetPrintStr(6, FormatDouble(s.gmsat, 1));
        SetPrintStr(7, FormatDouble(s.gmt2d, 1));
        SetPrintStr(136, NonLiquefied(s));
        layout.SetPage(soilForm, 1, CString("5"));
        ++rows;
    }
    // Slot 41 is read by the closing block 6, which follows the last layer row.
    SetPrintStr(41, FormatDouble(quake.gmw, 1));
    layout.SetPage(soilForm, 1, CString("6"));
    layout.SetReturn();

    printNdata(p, soilForm);
    layout.SetReturn();

    printTestTable(p);
    if (p->Model() == 1)
        printJiban(p);

    const int k = c.k;
    // The earthquake condition is one sentence: the ground type or the
    // Khg section after it shares its page.
    bool joinCondition = false;
    // Starts a new page before each section unless the flag asks to join. The flag is cleared on
    // use, so at most one section joins: with both ground type and Khg computed, the ground type
    // shares the page and Khg starts its own.
    auto section = [&](void (CCore::*member)(CData*, int, int)) {
        if (!joinCondition)
            layout.SetReturn();
        joinCondition = false;
        (this->*member)(data, type, k);
    };
    if (c.areaFromTable) {
        section(&CCore::PrintCz);
        // Set only when one of the two sections really follows; otherwise PrintLiqResult would be
        // pulled onto the condition's page.
        joinCondition = p->bInpGround() == 0 || p->bInpKhg() == 0;
    }
    if (p->bInpGround() == 0)
        section(&CCore::PrintTG);
    if (p->bInpKhg() == 0)
        section(&CCore::PrintKhg);
    section(&CCore::PrintLiqResult);
    // The result section above is laid in either case; the calculation sections need a judgement
    // to show.
    if (!m_bNoJudge) {
        section(&CCore::PrintSgmv);
        section(&CCore::PrintL);
        section(&CCore::PrintR);
        section(&CCore::PrintFL);
        section(&CCore::PrintPL);
        section(&CCore::PrintListFL);
        section(&CCore::PrintListAveFL);
    }
    // Road lays its DE whatever the judgement found; Water only after the
    // judged sections; Sewer never.
    if (quake.IsDECalc()) {
        if (type == 0)
            section(&CCore::PrintDE);
        else if (type == 2 && !m_bNoJudge)
            section(&CCore::PrintDE_Water);
    }
}

// Follows the same order as printRoadFamily but fills named fields and cells. A table here is one
// block with numbered rows, not one block per row, so it is inserted after its cells are filled.
void CCore::printRoadFamilyWord(CData* data, int type)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const RoadConditions c = ConditionsOf(*p, quake, *ref, type);
    auto field = [&](const char16_t* name, const CString& text) { word.SetField(CString(name), text); };
    // Row -1 with the name "all" addresses the whole table. Without it, a short last page would
    // keep rows of the page before.
    auto clearCells = [&] { word.SetCell(CString("all"), -1, CString()); };

    field(u"適用基準", c.title);
    field(u"設計地震動", c.motion);
    field(u"地域別補正係数", c.area);
    // The name is converted only when it came from the table; a typed factor writes an empty
    // field.
    field(u"地域名", c.areaFromTable ? getAreaName(c.areaName) : CString());
    field(u"地点名", c.name);
    field(u"地盤種別", c.ground);
    field(u"設計水平震度１", c.khg1);
    field(u"タイプ１", c.label1);
    field(u"設計水平震度２", c.khg2);
    field(u"タイプ２", c.label2);
    field(u"地下水位", c.water);
    field(u"耐震設計上の基盤面", c.base);
    field(u"液状化の判定深度", c.maxDepth);
    field(u"上載荷重", p->bTopLoad() ? FormatDouble(p->TopLoad(), 2) : CString(u"　－　"));
    word.InsertBlock(CString(c.areaFromTable ? u"ＬｉｑＳｏｉｌ＿１" : u"ＬｉｑＳｏｉｌ＿２"));

    printGroundWord(p, ReportGround::Of(*p, ref), CString(u"ＬｉｑＳｏｉｌ＿１"));

    // Soil layers: 25 on the first page, 48 on each later one.
    const CPrmSoil& layers = p->SoilInspect();
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３"));
    clearCells();
    int r = 0;
    for (int i = 0; i < layers.GetSize(); ++i) {
        // Works like the paper break with a longer later page: the breaks fall at layer indexes 25
        // and 73, since 25 + 48 = 73.
        if (r > 0 && ((r % 25 == 0 && i < 26) || r % 48 == 0)) {
            // The full table has to go in before the page ends and the cells are cleared, or its
            // rows would be lost.
            word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿１"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            clearCells();
            r = 0;
        }
        const tagSOIL& s = *layers.GetAt(i);
        word.SetCell(CString(u"地層ＮＯ"), r, FormatInt(i + 1, INT_MIN) + CString(u"層"));
        word.SetCell(CString(u"深度"), r, FormatDouble(s.depth, 3));
        word.SetCell(CString(u"堆積時代"), r, s.GetAgeStr(false));
        word.SetCell(CString(u"土質"), r, s.GetSoilTypeStr(false));
        word.SetCell(CString(u"層厚"), r, FormatDouble(s.H, 3));
        word.SetCell(CString(u"水位上"), r, FormatDouble(s.gmt, 1));
        word.SetCell(CString(u"水位下"), r, FormatDouble(s.gmsat, 1));
        word.SetCell(CString(u"有効"), r, FormatDouble(s.gmt2d, 1));
        word.SetCell(CString(u"非液状化層"), r, NonLiquefied(s));
        ++r;
    }
    // Inserts the rows gathered since the last break. With no layers at all, it inserts the
    // cleared table.
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿１"));
    field(u"水の単位体積重量", FormatDouble(quake.gmw, 1));
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿３＿２"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));

    printNdataWord(p, CString(u"ＬｉｑＳｏｉｌ"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));

    printTestTableWord(p, false);
    if (p->Model() == 1)
        printJibanWord(p);

    const int k = c.k;
    // The earthquake condition is one sentence: the ground type or the
    // Khg section after it shares its page.
    bool joinCondition = false;
    // The same joining rule as on paper, with the page break inserted as a block.
    auto section = [&](void (CCore::*member)(CData*, int, int)) {
        if (!joinCondition)
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        joinCondition = false;
        (this->*member)(data, type, k);
    };
    if (c.areaFromTable) {
        section(&CCore::PrintCzWord);
        joinCondition = p->bInpGround() == 0 || p->bInpKhg() == 0;
    }
    if (p->bInpGround() == 0)
        section(&CCore::PrintTGWord);
    if (p->bInpKhg() == 0)
        section(&CCore::PrintKhgWord);
    section(&CCore::PrintLiqResultWord);
    if (!m_bNoJudge) {
        section(&CCore::PrintSgmvWord);
        section(&CCore::PrintLWord);
        section(&CCore::PrintRWord);
        section(&CCore::PrintFLWord);
        section(&CCore::PrintPLWord);
        section(&CCore::PrintListFLWord);
        section(&CCore::PrintListAveFLWord);
    }
    if (quake.IsDECalc()) {
        if (type == 0)
            section(&CCore::PrintDEWord);
        else if (type == 2 && !m_bNoJudge)
            section(&CCore::PrintDEWord_Water);
    }
}
