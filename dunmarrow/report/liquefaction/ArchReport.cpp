// The liquefaction report of the selected point under the building
// standards: the conditions and the ground model, the soil tables, the
// result table and the sections, with the N-value conversion and FL pages of
// these standards in place of the resistance and FL sections.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/BoringRows.h"
#include "report/liquefaction/SectionText.h"
#include "report/point/ReportGround.h"

using namespace report;

namespace {

CString Mark(bool on) { return on ? Circle() : Dash(); }

// The design acceleration as each edition prints it: cm/s2, or m/s2.
CString Acceleration(const CPrmAnapack& p, int level, bool edition2019)
{
    // The value is held in cm/s2. An Amax of 350 prints as 350 for the 2001 edition and as 3.5 for
    // the 2019 one.
    const double a = p.Amax(level);
    if (!edition2019)
        return FormatDouble(a, 0);
    // The blank marker is passed on undivided. A hundredth of it would no longer equal
    // BLANK_DOUBLE and would be formatted as an ordinary number.
    return FormatDouble(a == BLANK_DOUBLE ? a : a / 100.0, 1);
}

// The level choice and the texts that follow from it, worked out once so that the paper and the
// Word report show the same conditions.
struct ArchConditions
{
    // 0 stands for level 1 alone, 1 for level 2 alone and 2 for both. The value is passed on to
    // the sections and also selects the blocks with one or two level columns.
    int k = 2;
    // The second pair stays empty unless both levels are shown.
    CString motion, a1, label1, a2, label2;
};

ArchConditions ConditionsOf(const CPrmAnapack& p, const CPrmQuake& quake, bool edition2019)
{
    ArchConditions c;
    const bool one = quake.bQuake[0] != 0;
    const bool two = quake.bQuake[1] != 0;
    // Exactly one enabled level gives its own index; all else gives 2. So bQuake {1, 0} gives 0,
    // {0, 1} gives 1, and {1, 1} as well as {0, 0} give 2.
    c.k = one && !two ? 0 : two && !one ? 1 : 2;
    c.motion = CString(c.k == 0 ? u"レベル1" : c.k == 1 ? u"レベル2" : u"レベル1およびレベル2");
    // The first column holds whichever level is shown first. For level 2 alone its acceleration
    // and label move here, and the second column stays empty.
    c.a1 = Acceleration(p, c.k == 1 ? 1 : 0, edition2019);
    c.label1 = CString(c.k == 1 ? u"(レベル2)" : u"(レベル1)");
    if (c.k == 2) {
        c.a2 = Acceleration(p, 1, edition2019);
        c.label2 = CString(u"(レベル2)");
    }
    return c;
}

// The result for a boring row, looked up by the row's index in the boring plan. Null covers three
// cases alike: no list for the level, fewer results than rows, or a result of another standard's
// type. The callers then blank the result columns.
const CPrmLiqResArch* ArchRow(const CPrmLiquid* list, int i)
{
    return list != nullptr && i < list->GetSize() ? dynamic_cast<const CPrmLiqResArch*>(list->GetAt(i)) : nullptr;
}

// The two editions are separate classes that each hold an option block, so both are tried. Another
// reference type, or a null ref, gives null, and the callers print empty or blank values instead
// of the limits.
const CDataRefArchOption* OptionOf(CDataRef* ref)
{
    if (auto* arch = dynamic_cast<CDataRefArch*>(ref))
        return &arch->m_option;
    if (auto* arch = dynamic_cast<CDataRefArch2019*>(ref))
        return &arch->m_option;
    return nullptr;
}

// The dash comes first: where no judgement is required, bJudge is not consulted, whatever value it
// holds.
CString JudgeText(const tagBORING& b)
{
    if (!b.IsJudgeRequired())
        return Dash();
    return CString(b.bJudge ? u"する" : u"しない");
}

} // namespace

// The paper counterpart of PrintArchWord. The caller names the edition, which picks the reference,
// the title and the forms, while the sections receive the type from the quake settings.
void CCore::printArchDriver(CData* data, bool edition2019)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(edition2019 ? 9 : 3) : nullptr;
    // Selection, point, reference and layout are all settled here. The helpers below use the point
    // and m_pInsAll without testing them again, so they are to be called after this check.
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int type = quake.type;
    const ArchConditions c = ConditionsOf(*p, quake, edition2019);
    const bool csb = p->SoilInspect().bUseCsb() != 0;

    // The numbered strings are filled first and the SetPage at the end of the group places the
    // form that shows them. A string set after that call would come too late for this block.
    SetPrintStr(21, CData::GetRefTitle(edition2019 ? 9 : 3));
    SetPrintStr(22, p->Name());
    SetPrintStr(24, c.motion);
    SetPrintStr(27, c.a1);
    SetPrintStr(28, c.label1);
    SetPrintStr(29, c.a2);
    SetPrintStr(30, c.label2);
    setPrintDbl(31, p->hw(), 3, Dash3());
    SetPrintStr(32, FormatDouble(quake.M, 1));
    SetPrintStr(35, CString(csb ? u"考慮する" : u"考慮しない"));
    SetPrintStr(38, FormatDouble(p->GetBaseGround(false), 3));
    SetPrintStr(39, FormatDouble(p->GetMaxDepthAnalyze(ref), 0));
    // Without a top load the field shows a dash, which keeps it apart from a load of 0, printed as
    // 0.00.
    SetPrintStr(130, p->bTopLoad() ? FormatDouble(p->TopLoad(), 2) : Dash3());
    // Block 3 has room for both accelerations, block 2 for one. The choice follows c.k, as do the
    // strings 29 and 30, which are empty for a single level.
    layout.SetPage(CString(edition2019 ? "LiqSoil2_Arch2019.gfm" : "LiqSoil2.gfm"), 1, CString(c.k == 2 ? "3" : "2"));

    printGround(p, ReportGround::Of(*p, ref));

    printArchSoil(p, edition2019, csb);

    const int k = c.k;
    // The section writers share one signature, so a member pointer is enough to give each of them
    // the break before it and the same k.
    auto section = [&](void (CCore::*member)(CData*, int, int), int sectionType) {
        layout.SetReturn();
        (this->*member)(data, sectionType, k);
    };
    section(&CCore::PrintLiqResult, type);
    // The result table is written in either case. With the flag set, the report ends there and the
    // stress, FL, PL and list sections are left out.
    if (m_bNoJudge)
        return;
    section(&CCore::PrintSgmv, type);
    section(&CCore::PrintL, type);
    // The FL pages need the point, the reference and the Csb choice, which the common signature
    // does not carry, so their break is written out here.
    layout.SetReturn();
    printArchFL(p, ref, k, edition2019, csb);
    section(&CCore::PrintPL, type);
    // The paged list of the building standards has its own blocks, which
    // the harbour standard shares.
    section(&CCore::PrintListFL, 3);
    section(&CCore::PrintListAveFL, type);
    if (quake.IsDcyCalc())
        section(edition2019 ? &CCore::PrintDcy_Arch2019 : &CCore::PrintDcy_Arch, type);
}

// Follows printArchDriver section by section, with named fields and blocks in place of numbered
// strings. The edition comes from the quake type: 9 is the 2019 edition, and other types use
// reference 3. Data, order and early exits have to be kept alike in both if the two outputs are to
// agree.
void CCore::PrintArchWord(CData* data)
{
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    CPrmAnapack* p = points.GetSelAnalyze();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    const int type = quake.type;
    const bool edition2019 = type == 9;
    CDataRef* ref = data != nullptr ? data->GetDataRef(edition2019 ? 9 : 3) : nullptr;
    // Returns without writing when the point, its reference or the server is absent. The helpers
    // called further down rely on this and use m_pWord directly.
    if (!points.IsSelAnalyze() || p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const ArchConditions c = ConditionsOf(*p, quake, edition2019);
    const bool csb = p->SoilInspect().bUseCsb() != 0;
    auto field = [&](const char16_t* name, const CString& text) { word.SetField(CString(name), text); };

    field(u"適用基準", CData::GetRefTitle(type));
    field(u"地点名", p->Name());
    field(u"設計地震動", c.motion);
    field(u"設計水平加速度１", c.a1);
    field(u"タイプ１", c.label1);
    field(u"設計水平加速度２", c.a2);
    field(u"タイプ２", c.label2);
    // The unit of the edition's values, as the paper heads them, whatever
    // the levels: m/s² for the 2019 edition, cm/s² for the 2001 one.
    field(u"記号", CString(edition2019 ? u"(m/s²)" : u"(cm/s²)"));
    field(u"地下水位", Value(p->hw(), 3, Dash3()));
    field(u"マグニチュード", FormatDouble(quake.M, 1));
    field(u"Ｎ値補正", CString(csb ? u"考慮する" : u"考慮しない"));
    field(u"耐震設計上の基盤面", FormatDouble(p->GetBaseGround(false), 3));
    field(u"液状化の判定深度", FormatDouble(p->GetMaxDepthAnalyze(ref), 0));
    field(u"上載荷重", p->bTopLoad() ? FormatDouble(p->TopLoad(), 2) : CString(u"　－　"));
    // The fields above are filled before this block is inserted. The numbering differs from the
    // paper form: here block 1 is the one for both levels and block 2 the one for a single level.
    word.InsertBlock(CString(c.k == 2 ? u"ＬｉｑＳｏｉｌ２＿１" : u"ＬｉｑＳｏｉｌ２＿２"));

    printGroundWord(p, ReportGround::Of(*p, ref), CString(u"ＬｉｑＳｏｉｌ２"));

    printArchSoilWord(p, csb);

    const int k = c.k;
    // Unlike the lambda of the paper report, this one passes the same type to each section, the FL
    // list included.
    auto section = [&](void (CCore::*member)(CData*, int, int)) {
        word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
        (this->*member)(data, type, k);
    };
    section(&CCore::PrintLiqResultWord);
    // As on paper, the result table stays and the remaining sections are dropped when there is no
    // judgement.
    if (m_bNoJudge)
        return;
    section(&CCore::PrintSgmvWord);
    section(&CCore::PrintLWord);
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    printArchFLWord(p, ref, k, csb);
    section(&CCore::PrintPLWord);
    section(&CCore::PrintListFLWord);
    section(&CCore::PrintListAveFLWord);
    if (quake.IsDcyCalc())
        section(edition2019 ? &CCore::PrintDcyWord_Arch2019 : &CCore::PrintDcyWord_Arch);
}

// Writes three tables in turn, the soil layers, the N data and the soil tests, and adds the ground
// model page when Model() is 1.
void CCore::printArchSoil(CPrmAnapack* p, bool edition2019, bool csb)
{
    CInsAll3& layout = *m_pInsAll;
    const CString form("LiqSoil2.gfm");
    // Head and row blocks belong together: 15 with 7 when the Csb column is shown, 14 with 5 when
    // it is not. Changing one without the other would put the values under the wrong headings.
    const CString head(csb ? "15" : "14");
    const CString row(csb ? "7" : "5");
    layout.SetPage(form, 1, CString("4"));
    layout.SetPage(form, 1, head);
    const CPrmSoil& layers = p->SoilInspect();
    for (int i = 0; i < layers.GetSize(); ++i) {
        // Breaks fall before indexes 30, 75, 120 and so on: the first page holds 30 layers below
        // the headings, later ones 45. The table head is repeated after each break.
        if (i % 45 == 30) {
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form, 1, head);
        }
        const tagSOIL& s = *layers.GetAt(i);
        SetPrintStr(0, FormatInt(i + 1, INT_MIN) + CString(u"層"));
        SetPrintStr(1, FormatDouble(layers.Depth(i), 3));
        SetPrintStr(2, s.GetAgeStr(false));
        SetPrintStr(3, s.GetSoilTypeStr(false));
        SetPrintStr(4, FormatDouble(s.H, 3));
        SetPrintStr(5, FormatDouble(s.gmt, 1));
        SetPrintStr(6, FormatDouble(s.gmsat, 1));
        SetPrintStr(7, FormatDouble(s.gmt2d, 1));
        SetPrintStr(8, Mark(s.exam == 1));
        // String 9 is filled for the Csb column, which the row block without Csb does not use.
        if (csb)
            SetPrintStr(9, Mark(s.bCsb != 0));
        layout.SetPage(form, 1, row);
    }
    SetPrintStr(41, FormatDouble(m_CoreCommon.m_PrmQuake.gmw, 1));
    layout.SetPage(form, 1, CString("6"));

    layout.SetReturn();
    printNdata(p, form);
    layout.SetReturn();

    const CString form3("LiqSoil3.gfm");
    const CString testHead(edition2019 ? "15" : "13");
    layout.SetPage(form3, 1, CString("4"));
    layout.SetPage(form3, 1, testHead);
    const CPrmTest& tests = p->test();
    for (int j = 0; j < tests.GetSize(); ++j) {
        // The same rhythm of 30 and then 45 rows, but this table has a closing block, 7, which
        // goes in before each break and once more after the last row.
        if (j % 45 == 30) {
            layout.SetPage(form3, 1, CString("7"));
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form3, 1, testHead);
        }
        const tagTEST& t = *tests.GetAt(j);
        SetPrintStr(0, No(j + 1));
        SetPrintStr(1, FormatDouble(t.depth, 3));
        SetPrintStr(2, FormatDouble(t.FC, 1));
        SetPrintStr(3, FormatDouble(t.Cc, 1));
        SetPrintStr(4, FormatDouble(t.Ip, 1));
        // The two columns exclude each other. An entered RL shows a dash here and its value in the
        // next column; a computed one shows the circle and a dash.
        SetPrintStr(5, t.bInpRL ? Dash() : Circle());
        SetPrintStr(6, t.bInpRL ? FormatDouble(t.RL, 3) : Dash2());
        SetPrintStr(7, FormatDouble(t.D50, 3));
        layout.SetPage(form3, 1, CString("14"));
    }
    layout.SetPage(form3, 1, CString("7"));

    if (p->Model() == 1)
        printJiban(p);
}

// Works the other way round from the paper version: cells are collected by row number and the
// table block is inserted once a page is full. Each page therefore needs the sequence of insert,
// break, clear and row 0.
void CCore::printArchSoilWord(CPrmAnapack* p, bool csb)
{
    CWordServer& word = *m_pWord;
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ２＿３"));
    // Empties the cells before they are filled. Without it, a page with fewer rows than the one
    // before could show old values in its lower rows.
    word.SetCell(CString("all"), -1, CString());
    const CString table(csb ? u"ＬｉｑＳｏｉｌ２＿３＿３" : u"ＬｉｑＳｏｉｌ２＿３＿１");
    const CPrmSoil& layers = p->SoilInspect();
    int r = 0;
    for (int i = 0; i < layers.GetSize(); ++i) {
        // r counts rows on the current page and i all layers. The first page breaks at i = 25.
        // There r is 25 again at i = 50, but i < 26 no longer holds, so that page runs to 48 rows
        // and breaks at i = 73. The test for r != 0 keeps a fresh page from breaking at once.
        if (r != 0 && ((r % 25 == 0 && i < 26) || r % 48 == 0)) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            r = 0;
        }
        const tagSOIL& s = *layers.GetAt(i);
        word.SetCell(CString(u"地層ＮＯ"), r, FormatInt(i + 1, INT_MIN) + CString(u"層"));
        word.SetCell(CString(u"深度"), r, FormatDouble(layers.Depth(i), 3));
        word.SetCell(CString(u"堆積時代"), r, s.GetAgeStr(false));
        word.SetCell(CString(u"土質"), r, s.GetSoilTypeStr(false));
        word.SetCell(CString(u"層厚"), r, FormatDouble(s.H, 3));
        word.SetCell(CString(u"水位上"), r, FormatDouble(s.gmt, 1));
        word.SetCell(CString(u"水位下"), r, FormatDouble(s.gmsat, 1));
        word.SetCell(CString(u"有効"), r, FormatDouble(s.gmt2d, 1));
        word.SetCell(CString(u"非液状化層"), r, Mark(s.exam == 1));
        if (csb)
            word.SetCell(CString(u"Ｃｓｂ"), r, Mark(s.bCsb != 0));
        ++r;
    }
    // Writes out the rows collected since the last break, which the loop leaves in the cells.
    word.InsertBlock(table);
    word.SetField(CString(u"水の単位体積重量"), FormatDouble(m_CoreCommon.m_PrmQuake.gmw, 1));
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ２＿３＿２"));

    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    printNdataWord(p, CString(u"ＬｉｑＳｏｉｌ２"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));

    word.SetCell(CString("all"), -1, CString());
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５"));
    const CPrmTest& tests = p->test();
    r = 0;
    for (int j = 0; j < tests.GetSize(); ++j, ++r) {
        // Breaks fall at j = 29, 73, 117 and so on, that is 29 rows and then 44 to a page. r is
        // set to 0 before the row is written, and the loop header raises it afterwards.
        if (j % 44 == 29) {
            word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿１"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            r = 0;
        }
        const tagTEST& t = *tests.GetAt(j);
        word.SetCell(CString(u"地層ＮＯ"), r, No(j + 1));
        word.SetCell(CString(u"深度"), r, FormatDouble(t.depth, 3));
        addWordDbl(CString(u"細粒分"), r, t.FC, 1, CString());
        addWordDbl(CString(u"粘土分"), r, t.Cc, 1, CString());
        addWordDbl(CString(u"塑性指数"), r, t.Ip, 1, CString());
        addWordDbl(CString(u"Ｄ５０"), r, t.D50, 3, CString());
        // The circle marks a computed RL. An entered one has a dash here and its value in the next
        // cell.
        word.SetCell(CString(u"三軸Ｎ"), r, t.bInpRL ? Dash() : Circle());
        word.SetCell(CString(u"三軸試験値"), r, t.bInpRL ? FormatDouble(t.RL, 3) : CString(u"－　　　"));
    }
    // The first block is the table with the last page's rows. The second follows once, after the
    // whole table, and is not repeated at the page breaks.
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿１"));
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿５＿２"));

    if (p->Model() == 1)
        printJibanWord(p);
}

// Writes the limits and formulas, then the N-value conversion for one level, then the FL table for
// the chosen levels. The caller has already made the break before it.
void CCore::printArchFL(CPrmAnapack* p, CDataRef* ref, int k, bool edition2019, bool csb)
{
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(edition2019 ? 9 : 3);
    const CDataRefArchOption* option = OptionOf(ref);
    // The 2019 edition keeps everything in one form. For the other one, the Csb choice changes the
    // form of the formulas and the conversion table, while the FL table is taken from
    // LiqCalcFL2.gfm either way, hence the two names.
    const CString formA(edition2019 ? "LiqCalcFL2_Arch2019.gfm" : csb ? "LiqCalcFL2_2.gfm" : "LiqCalcFL2.gfm");
    const CString formB(edition2019 ? "LiqCalcFL2_Arch2019.gfm" : "LiqCalcFL2.gfm");
    const bool allAuto = p->test().IsAllAuto();
    // The pairs interleave: i = 0 fills strings 1 and 2, i = 1 fills 3 and 4, with Na before tauL
    // each time.
    for (int i = 0; i < 2; ++i) {
        setPrintDbl(1 + 2 * i, option != nullptr ? option->GetNa(i) : BLANK_DOUBLE, 2, CString());
        setPrintDbl(2 + 2 * i, option != nullptr ? option->GetTauL(i) : BLANK_DOUBLE, 2, CString());
    }
    if (csb) {
        layout.SetPage(formA, 1, CString(allAuto ? "0" : "1"));
        // Both values start as blanks and keep that state when there is no option block to read
        // the point from.
        double d50 = BLANK_DOUBLE, value = BLANK_DOUBLE;
        if (option != nullptr)
            option->GetCsbPoint(d50, value);
        setPrintDbl(5, d50, 3, CString());
        setPrintDbl(6, value, 3, CString());
        layout.SetPage(formA, 1, CString("2"));
    } else {
        layout.SetPage(formA, 1, CString(allAuto ? "7" : "6"));
    }

    // The N-value conversion, from the level-1 results when both are shown,
    // below its heading and formulas.
    const CPrmLiquid* l1 = p->pLiquid(0);
    const CPrmLiquid* l2 = p->pLiquid(1);
    // The conversion table has room for one level. With k = 2 it shows level 1, with k = 1 level
    // 2.
    const CPrmLiquid* v = k == 1 ? l2 : l1;
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    const CString head(csb ? "3" : "8");
    const CString row(csb ? "4" : "9");
    layout.SetPage(formA, 1, head);
    // ListBoringRows walks the plan down to maxDepth. It asks the break rule when a new page is
    // due, calls the first lambda for the break and the head, and the second for each row.
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            layout.SetReturn();
            layout.SetPage(formA, 1, head);
        },
        [&](int i, const tagBORING& b, int, int) {
            // Tests are matched to the boring row by depth, not by index, and a depth may have
            // none. The fines content is then left empty, and D50 is passed as a blank.
            const tagTEST* test = p->test().GetAtDepth(b.depth);
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(b.depth, 3));
            SetPrintStr(2, NText(b.N));
            SetPrintStr(3, test != nullptr ? FormatDouble(test->FC, 1) : CString());
            if (const CPrmLiqResArch* r = ArchRow(v, i)) {
                setPrintDbl(4, r->SgmvN, 3, Dash2());
                setPrintDbl(5, r->Cn, 3, Dash2());
                setPrintDbl(6, r->N1, 3, Dash2());
                setPrintDbl(7, r->Nf, 3, Dash2());
                setPrintDbl(8, r->Na, 3, Dash2());
                setPrintDbl(9, r->tauL, 3, Dash2());
                setPrintDbl(10, test != nullptr ? test->D50 : BLANK_DOUBLE, 3, Dash2());
                if (csb)
                    setPrintDbl(11, r->Csb, 3, Dash2());
            } else {
                // Strings keep their values from row to row, so a row without a result has to
                // clear 4 to 11, or it would repeat the figures of the row above.
                setPrintSpace(4, 11);
            }
            layout.SetPage(formA, 1, row);
        });

    // FL of the chosen levels.
    layout.SetReturn();
    layout.SetPage(formB, 1, CString("11"));
    const bool both = k == 2;
    // Blocks 12 and 13 are head and row for two levels, 14 and 15 for one. The same flag sets the
    // page length and the range of strings to clear, so these choices have to change together.
    const CString tableHead(both ? "12" : "14");
    const CString tableRow(both ? "13" : "15");
    layout.SetPage(formB, 1, tableHead);
    // The first page takes 30 rows. The next break comes after 45 more with two levels (75) and
    // after 40 more with one (70).
    ListBoringRows(
        p->BoringPlan(), maxDepth, [&](int listed) { return listed == 30 || listed == (both ? 75 : 70); },
        [&](int) {
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(formB, 1, tableHead);
        },
        [&](int i, const tagBORING& b, int, int) {
            SetPrintStr(0, No(i + 1));
            SetPrintStr(1, FormatDouble(b.depth, 3));
            SetPrintStr(2, NText(b.N));
            // With both levels, a is level 1 and c level 2. With a single level, a is the one
            // shown and c stays null, which is why c is read under the test for both.
            const CPrmLiqResArch* a = ArchRow(both ? l1 : v, i);
            const CPrmLiqResArch* c = both ? ArchRow(l2, i) : nullptr;
            // With two levels, both results must exist. If one is missing the row keeps number,
            // depth and N and clears the rest, so that half a comparison is not printed.
            if (a != nullptr && (!both || c != nullptr)) {
                SetPrintStr(3, JudgeText(b));
                setPrintDbl(4, a->tauL, 3, Dash2());
                setPrintDbl(5, a->tauD, 3, Dash2());
                setPrintDbl(6, a->FL, 3, Dash2());
                if (both) {
                    setPrintDbl(7, c->tauD, 3, Dash2());
                    setPrintDbl(8, c->FL, 3, Dash2());
                }
            } else {
                // The range ends at the last string the row block uses: 8 with two levels, 6 with
                // one.
                setPrintSpace(3, both ? 8 : 6);
            }
            layout.SetPage(formB, 1, tableRow);
        });
}

// The Word counterpart of printArchFL, with the same three parts and the same level choice. Tables
// are collected in cells and inserted a page at a time, as in printArchSoilWord.
void CCore::printArchFLWord(CPrmAnapack* p, CDataRef* ref, int k, bool csb)
{
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(m_CoreCommon.m_PrmQuake.type);
    const CDataRefArchOption* option = OptionOf(ref);
    // The words for measured values enter the formula text when at least one test does not have
    // its RL computed.
    if (!p->test().IsAllAuto())
        word.SetField(CString(u"ＲＬ入力"), CString(u"試験値または "));
    // One lambda serves both limits: true reads Na, false reads tauL, and i picks the first or
    // second value. Without an option block the field receives empty text.
    auto optionValue = [&](bool na, int i) {
        if (option == nullptr)
            return CString();
        return FormatDouble(na ? option->GetNa(i) : option->GetTauL(i), 2);
    };
    word.SetField(CString(u"Ｎａ１"), optionValue(true, 0));
    word.SetField(CString(u"Ｎａ２"), optionValue(true, 1));
    word.SetField(CString(u"τｌ１"), optionValue(false, 0));
    word.SetField(CString(u"τｌ２"), optionValue(false, 1));
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿１"));
    if (csb) {
        double d50 = BLANK_DOUBLE, value = BLANK_DOUBLE;
        if (option != nullptr)
            option->GetCsbPoint(d50, value);
        word.SetField(CString(u"ｘ１"), FormatDouble(d50, 3));
        word.SetField(CString(u"ｙ１"), FormatDouble(value, 3));
        word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿ＮＯＴＥ＿Ｃｓｂ"));
    } else {
        word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿ＮＯＴＥ"));
    }

    const CPrmLiquid* l1 = p->pLiquid(0);
    const CPrmLiquid* l2 = p->pLiquid(1);
    const CPrmLiquid* v = k == 1 ? l2 : l1;
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    // The choice between the two tables goes with the Csb cell filled below, which has a place in
    // the first of them.
    const CString table(csb ? u"ＬｉｑＣａｌｃＦＬ２＿ＬＩＳＴ＿Ｃｓｂ" : u"ＬｉｑＣａｌｃＦＬ２＿ＬＩＳＴ");
    word.SetCell(CString("all"), -1, CString());
    // The last argument of the row lambda is the row on the current page, while i stays the index
    // in the plan. Cells are addressed by r, results and the printed number by i; mixing them up
    // would go wrong from the second page on.
    ListBoringRows(
        p->BoringPlan(), maxDepth, BreakEvery(kRowsBelowHeading, 45),
        [&](int) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
        },
        [&](int i, const tagBORING& b, int, int r) {
            const tagTEST* test = p->test().GetAtDepth(b.depth);
            word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
            word.SetCell(CString(u"深度"), r, FormatDouble(b.depth, 3));
            word.SetCell(CString(u"Ｎ値"), r, NText(b.N));
            word.SetCell(CString(u"Ｆｃ"), r, test != nullptr ? FormatDouble(test->FC, 1) : CString());
            word.SetCell(CString(u"Ｄ５０"), r, test != nullptr ? FormatDouble(test->D50, 3) : CString());
            if (const CPrmLiqResArch* res = ArchRow(v, i)) {
                addWordDbl(CString(u"有効土被り圧"), r, res->SgmvN, 3, Dash2());
                addWordDbl(CString(u"換算係数"), r, res->Cn, 3, Dash2());
                addWordDbl(CString(u"換算Ｎ値"), r, res->N1, 3, Dash2());
                addWordDbl(CString(u"Ｎ値増加"), r, res->Nf, 3, Dash2());
                if (csb)
                    addWordDbl(CString(u"Ｃｓｂ"), r, res->Csb, 3, Dash2());
                addWordDbl(CString(u"補正"), r, res->Na, 3, Dash2());
                addWordDbl(CString(u"液状化抵抗比"), r, res->tauL, 3, Dash2());
            } else {
                for (const char16_t* cell :
                    {u"有効土被り圧", u"換算係数", u"換算Ｎ値", u"Ｎ値増加", u"補正", u"液状化抵抗比"})
                    word.SetCell(CString(cell), r, CString());
            }
        });
    // The break lambda inserts full pages. The rows after the last break are still in the cells
    // and are written here, before the FL table reuses cell names such as "ＮＯ" and "深度".
    word.InsertBlock(table);
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));

    word.InsertBlock(CString(u"ＬｉｑＣａｌｃＦＬ２＿３＿１"));
    word.SetCell(CString("all"), -1, CString());
    const bool both = k == 2;
    const CString flTable(both ? u"ＬｉｑＣａｌｃＦＬ２＿３＿２" : u"ＬｉｑＣａｌｃＦＬ２＿３＿３");
    int r = 0;
    for (int i = 0; i < p->BoringPlan().GetSize(); ++i, ++r) {
        const tagBORING& b = *p->BoringPlan().GetAt(i);
        // Rows below the judged depth are left out, the limit that ListBoringRows is given for the
        // conversion table.
        if (b.depth > maxDepth)
            continue;
        // The test uses the plan index and comes before the row is filled, so row 30 opens the
        // second page as its row 0. The next break is at 75 with two levels and at 70 with one.
        if (i == 30 || i == (both ? 75 : 70)) {
            word.InsertBlock(flTable);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            r = 0;
        }
        word.SetCell(CString(u"ＮＯ"), r, No(i + 1));
        word.SetCell(CString(u"深度"), r, FormatDouble(b.depth, 3));
        word.SetCell(CString(u"Ｎ値"), r, NText(b.N));
        const CPrmLiqResArch* a = ArchRow(both ? l1 : v, i);
        const CPrmLiqResArch* c = both ? ArchRow(l2, i) : nullptr;
        // The same rule as on paper: with two levels a row needs both results, otherwise its
        // judgement and result cells are emptied.
        if (a != nullptr && (!both || c != nullptr)) {
            word.SetCell(CString(u"判定"), r, JudgeText(b));
            addWordDbl(CString(u"抵抗比"), r, a->tauL, 3, Dash2());
            addWordDbl(CString(u"応力比１"), r, a->tauD, 3, Dash2());
            addWordDbl(CString(u"抵抗率１"), r, a->FL, 3, Dash2());
            if (both) {
                addWordDbl(CString(u"応力比２"), r, c->tauD, 3, Dash2());
                addWordDbl(CString(u"抵抗率２"), r, c->FL, 3, Dash2());
            }
        } else {
            // The judgement of an earlier row must not stand here.
            for (const char16_t* cell : {u"判定", u"抵抗比", u"応力比１", u"抵抗率１", u"応力比２", u"抵抗率２"})
                word.SetCell(CString(cell), r, CString());
        }
    }
    // Inserts the rows gathered since the last break. The block must be the flTable used at the
    // breaks, so that all pages have the same columns.
    word.InsertBlock(flTable);
}
