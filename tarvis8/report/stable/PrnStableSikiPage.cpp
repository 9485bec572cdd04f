// The stability formula page of a case and the choice of the formula form
// of every formula page of the reports.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/PrnStable.h"

#include <array>

namespace {

// Chooses the form files of the formula pages and prints the page itself, in one version for the
// general methods and one for the residential-land methods. GetSikiForm turns a method and a page
// type into a form name; both print methods call it after SetFelleSetumei has filled the value
// slots, then place numbered blocks of that form. PrintFsSiki plans its breaks from estimated
// lines kept in m_dLineCount, while PrintFsSikiTakuchi relies on IsPageFull and on breaks written
// into its block lists. Both end with a load legend, printed only when HasSikiLoads finds loads in
// a fresh calculation.
const CString kSikiLegend(u"LegendOverLoad.gfm");
const CString kSikiCFaiReport(u"CFaiReport.gfm");
const CString kSikiCFaiDec(u"CFaiDec.gfm");
// The formula page fits in this many lines below what stands above it.
constexpr double kSikiPageLines = 35;

// The form names of one method by page type: safety factor, required
// deterrent force, effective resistance, judgement of the back-calculation
// cases, C-φ decision of a seismic set, of another set, formula page.
struct SikiForms
{
    // Indexed by column, not by page type: page type 4 splits into columns 4 and 5, which pushes
    // the formula page, type 5, to column 6.
    const char16_t* names[7];
};

// The row index is the method number, so the order of the rows matters. A null name comes out of
// SikiFormFile as an empty string, meaning there is no form: method 4 has none for a seismic C-φ
// set, column 4.
const std::array<SikiForms, 12> kSikiForms {{
    {{u"FelleNo", u"PrFelleNo", u"PFelleNo", u"ChkFelleNo", u"CFai1Felle", u"CFai0Felle", u"BasFelleNo"}},
    // Method 1 is chosen by its ponding method below.
    {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {{u"FelleRevise", u"PrFelleRevise", u"PFelleRevise", u"ChkFelleRevise", u"CFai1FelleRevise", u"CFai0FelleRevise",
        u"BasFelleRevise"}},
    {{u"FelleCorrRA", u"PrFelleCorrRA", u"PFelleCorrRA", u"ChkFelleCorrRA", u"CFai1FelleCorrRA", u"CFai0FelleCorrRA",
        u"BasFelleCorrRA"}},
    {{u"KaniBishop", u"PrKaniBishop", u"PKaniBishop", u"ChkKaniBishop", nullptr, u"CFai0KaniBishop", u"BasKaniBishop"}},
    {{u"KaniJanbu", u"PrKaniJanbu", u"PKaniJanbu", u"ChkKaniJanbu", nullptr, u"CFai0KaniJanbu", u"BasKaniJanbu"}},
    // The C-φ decision of method 6 depends on the strengths below.
    {{u"ShinJanbu", u"PrShinJanbu", u"PShinJanbu", u"ChkShinJanbu", nullptr, nullptr, u"BasShinJanbu"}},
    {{u"FelleChebo", u"PrFelleChebo", u"PFelleChebo", u"ChkFelleChebo", nullptr, nullptr, u"BasFelleChebo"}},
    {{u"FelleReviseUB", u"PrFelleRevise", u"PFelleReviseUB", u"ChkFelleReviseUB", u"CFai1FelleReviseUB",
        u"CFai0FelleReviseUB", u"BasFelleReviseUB"}},
    {{u"FelleNorin", u"PrFelleNorin", u"PFelleNorin", u"ChkFelleNorin", u"CFai1FelleNorin", u"CFai0Felle",
        u"BasFelleNorin"}},
    {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"BasTakuchi"}},
    {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"BasTakuchiUB"}},
}};

CString SikiFormFile(const char16_t* name) { return name ? CString(name) + CString(u".gfm") : CString(); }

// Method 1 by its ponding method: the reference-water-surface forms for 0,
// 2, 4, the fill-dam forms for 1, 3, 5; the judgement and the C-φ forms
// are shared.
CString SikiPondingForm(int tansuiMethod, int column)
{
    const bool kijun = tansuiMethod == 0 || tansuiMethod == 2 || tansuiMethod == 4;
    const bool fill = tansuiMethod == 1 || tansuiMethod == 3 || tansuiMethod == 5;
    // The shared columns are answered before the ponding method is checked, so they work for any
    // method number, and the null prefixes of columns 3 to 5 are never reached. Ponding method 3
    // with column 1 gives PrFelleFill.gfm; method 2 with column 6 gives BasFelleKijun.gfm.
    switch (column) {
    case 3:
        return CString(u"ChkFelleTansui.gfm");
    case 4:
        return CString();
    case 5:
        return CString(u"CFai0FelleTansui.gfm");
    default:
        break;
    }
    if (!kijun && !fill)
        return CString();
    static const std::array<const char16_t*, 7> prefix {u"", u"Pr", u"P", nullptr, nullptr, nullptr, u"Bas"};
    return CString(prefix[size_t(column)]) + CString(kijun ? u"FelleKijun.gfm" : u"FelleFill.gfm");
}

// The page estimate of the formula page by method, without and with the
// seismic state.
std::array<int, 2> SikiPageEstimate(int kind, bool fillDam)
{
    switch (kind) {
    case 1:
        return fillDam ? std::array<int, 2> {33, 42} : std::array<int, 2> {27, 33};
    case 3:
        return {16, 20};
    case 4:
        return {12, 15};
    case 5:
    case 7:
        return {15, 16};
    case 6:
        return {11, 14};
    default:
        // 0, 2, 8, 9 and the methods whose page is the residential-land one.
        return {10, 13};
    }
}

} // namespace

CString CPrnStable::GetSikiForm(int calcKind, int tansuiMethod, int pageType)
{
    // Slots 101 and 102 are set before the arguments are checked, so a call changes them even when
    // it returns an empty name. The empty text in slot 102 clears what an earlier call for ponding
    // method 2 or 3 left there.
    if (tansuiMethod == 2 || tansuiMethod == 3) {
        SetValue(101, CString(u"l・cos α"));
        SetValue(102, CString(u"2"));
    } else if (tansuiMethod == 4 || tansuiMethod == 5) {
        SetValue(101, CString(u"d・cosα"));
        SetValue(102, CString());
    } else {
        SetValue(101, CString(u"l"));
        SetValue(102, CString());
    }
    if (calcKind < 0 || calcKind >= int(kSikiForms.size()) || pageType < 0 || pageType > 5)
        return CString();
    // Page type 4: the seismic sets decide with the CFai1 forms.
    int column = pageType == 5 ? 6 : pageType;
    // Without a condition list, a case or an assigned C-φ set, the choice falls to column 5, the
    // non-seismic form.
    if (pageType == 4) {
        const arn::CConditionList* cl = GetConditionList();
        const arn::SCF* cf = cl && m_pCase && m_pCase->GetCFID() != -1 ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
        column = cf && cf->m_nQuake == 2 ? 4 : 5;
    }
    if (calcKind == 1)
        return SikiPondingForm(tansuiMethod, column);
    // The table holds null here for method 6, so this test has to come before the lookup. Column 4
    // of that method still goes to the table and gives an empty name.
    if (calcKind == 6 && column == 5)
        return CString(GetStrengthKind() == 1 ? u"CFai0ShinJanbu2.gfm" : u"CFai0ShinJanbu.gfm");
    return SikiFormFile(kSikiForms[size_t(calcKind)].names[column]);
}

void CPrnStable::SetSumTSymbol(int, int, int) { SetValue(100, CString(m_bQuake == 1 ? u"ΣT" : u"ΣW・sinα")); }

void CPrnStable::PrintFsSiki()
{
    if (!m_pCase)
        return;
    const int quake = m_pCase->GetQuake();
    const int kind = m_nCalcMethod;
    const bool seismicOnly = quake == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    // k is the number of lines charged for one formula block; the caption adds one more.
    const int k = kind == 6 ? 4 : 3;
    const int t = SikiPageEstimate(kind, IsFillDam())[m_bQuake == 1 ? 1 : 0];
    // Adds up the symbol estimate, a formula with its caption for each state, and 2 spare lines.
    // Method 0 with m_bQuake 1 needs 13 + 4 * 2 + 2 = 23, so the page is kept while at most 12
    // lines are used.
    if (m_dLineCount + t + (k + 1) * (m_bQuake + 1) + 2 > kSikiPageLines)
        NewPage(false, 0);
    PlaceBlock(kSikiCFaiReport, CString(u"15"));
    m_dLineCount += 3;
    SetFelleSetumei(nullptr);
    const CString form = GetSikiForm(kind, m_nTansuiMethod, 5);
    const bool pore = m_nTansuiPrint == 2 ? m_pCase->IsEnableU() : true;
    CString normalBlock, seismicBlock, symbolBlock;
    // Method 6 numbers its formula blocks in pairs, normal then seismic, by m_nShinJanbuKind: kind
    // 2 takes blocks 4 and 5. With m_bQuake 1 its symbols are in block 9. The other methods choose
    // their pair by whether pore pressure is shown.
    if (kind == 6) {
        normalBlock = arn::GetIntStr(2 * m_nShinJanbuKind);
        seismicBlock = arn::GetIntStr(2 * m_nShinJanbuKind + 1);
        symbolBlock = arn::GetIntStr(8 + m_bQuake);
    } else {
        normalBlock = CString(pore ? u"0" : u"2");
        seismicBlock = CString(pore ? u"1" : u"3");
        symbolBlock = kind == 3 && quake == 2 ? CString(u"14") : arn::GetIntStr(4 + m_bQuake);
    }
    // A formula block, under its state's caption when both states print.
    const auto formula = [&](const char16_t* caption, const CString& block) {
        if (caption) {
            SetValue(0, CString(caption));
            PlaceBlock(kSikiCFaiDec, CString(u"2"));
            m_dLineCount += 1;
        }
        PlaceBlock(form, block);
        m_dLineCount += k;
    };
    if (seismicOnly) {
        formula(nullptr, seismicBlock);
    } else {
        formula(m_bQuake == 1 ? u"＜常時＞" : nullptr, normalBlock);
        if (m_bQuake == 1)
            formula(u"＜地震時＞", seismicBlock);
    }
    // For method 1 with the seismic state t is 33 or 42, and the heading and formulas have just
    // added at least 6 lines, so the check below would always ask for a new page. That method
    // breaks before block 7 instead.
    if (kind == 1 && m_bQuake == 1)
        PrintGyokan(2);
    else if (t + m_dLineCount > kSikiPageLines)
        NewPage(false, 0);
    else
        PrintGyokan(2);
    if (kind == 6)
        PlaceBlock(form, CString(u"11"));
    PlaceBlock(form, symbolBlock);
    // The seismic terms' explanation, which the forms of the crack,
    // Janbu, Tschebotarioff, land-improvement and ponding methods carry
    // themselves.
    const bool ownSymbols = kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 9
        || (kind == 1 && m_nTansuiMethod >= 0 && m_nTansuiMethod <= 5);
    // Method 4 is tested before the seismic-only case, so it takes block 6 in both; the other
    // methods take 9 when quake is 2 and 5 otherwise.
    if (m_bQuake == 1 && !ownSymbols)
        PlaceBlock(CString(u"SetumeiT.gfm"), CString(kind == 4 ? u"6" : quake == 2 ? u"9" : u"5"));
    if (kind == 1 && m_bQuake == 1) {
        NewPage(false, 0);
        PlaceBlock(form, CString(u"7"));
    }
    // The symbol blocks placed above did not touch the line count; their whole estimate is charged
    // here at once.
    m_dLineCount += t;
    if (kind == 6 && m_nShinJanbuKind == 0) {
        PlaceBlock(form, CString(u"13"));
        m_dLineCount += 4;
    }
    PrintSikiLegend();
    PrintGyokan(1);
}

bool CPrnStable::HasSikiLoads(bool takuchi)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return false;
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fs = -9e32, fsq = -9e32;
    if (takuchi) {
        // The residential-land formulas take the active result's moment
        // centre; the case keeps its own centre and method.
        list.SetSliceArray(*cl, *m_pCase);
        // The case is changed only for the length of this calculation. Its method and centre are
        // put back below whether or not CreateCalc succeeds, so an early return added in between
        // would leave the case altered for later pages.
        const int kind = m_pCase->m_nCalcType;
        m_pCase->m_nCalcType = m_nCalcMethod;
        const double xo = m_pCase->m_xo, yo = m_pCase->m_yo;
        if (const arn::CTakuchiResult* res = m_pTakuchiData ? m_pTakuchiData->GetActiveRes(-1) : nullptr) {
            m_pCase->m_xo = res->XO;
            m_pCase->m_yo = res->YO;
        }
        if (driver.CreateCalc(*m_pCase)) {
            driver.SetDataPtr(m_pCase, cl);
            driver.KeisanFs(fs, fsq, &list);
        }
        m_pCase->m_xo = xo;
        m_pCase->m_yo = yo;
        m_pCase->m_nCalcType = kind;
    } else {
        CalcReportSliceList(list, driver, fs, fsq);
    }
    // The loads are worked out on the list the calculation above has filled, and must be ready
    // before IsKajuExist is asked.
    list.CalcKaju(*cl, *m_pCase);
    if (takuchi)
        return list.IsKajuExist(m_bQuake) || list.m_arbitST.IsExist();
    // The general methods look for the arbitrary forces of one state only, seismic or normal,
    // whereas the residential-land branch accepts them from either.
    if (m_bQuake == 1)
        return list.IsKajuExist(2) || list.m_arbitST.IsExistQ();
    return list.IsKajuExist(0) || list.m_arbitST.IsExistN();
}

void CPrnStable::PrintSikiLegend()
{
    if (!HasSikiLoads(false))
        return;
    // Methods 4, 5, 6, 10 and 11 are settled before the seismic split; the rest depend on
    // m_bQuake. Method 9, for example, takes block 3 without it and 6 with it. Method 1 matches
    // nothing and prints no legend.
    const int kind = m_nCalcMethod;
    const char16_t* block = nullptr;
    if (kind == 4)
        block = m_bQuake == 1 ? u"10" : u"9";
    else if (kind == 6 && m_nShinJanbuKind == 0)
        block = u"1";
    else if (kind == 5 || kind == 6)
        block = u"0";
    else if (kind == 10 || kind == 11)
        block = u"12";
    else if (m_bQuake == 0)
        block = kind == 7 ? u"7" : kind == 0 || kind == 2 || kind == 3 || kind == 8 || kind == 9 ? u"3" : nullptr;
    else
        block = kind == 7 ? u"8" : kind == 9 ? u"6" : kind == 0 || kind == 2 || kind == 3 || kind == 8 ? u"4" : nullptr;
    if (block)
        PlaceClosingNote(kSikiLegend, CString(block));
}

void CPrnStable::PrintFsSikiTakuchi()
{
    if (!m_pCase || !m_pTakuchiData || !m_pTakuchiData->GetActiveRes(-1))
        return;
    if (IsPageFull(14220))
        NewPage(false, 0);
    PlaceBlock(kSikiCFaiReport, CString(u"15"));
    m_dLineCount += 3;
    SetFelleSetumei(nullptr);
    const CString form = GetSikiForm(m_nCalcMethod, m_nTansuiMethod, 5);
    const int quake = m_pCase->GetQuake();
    // Places the blocks in the order given; a null entry stands for a page break, so the lists
    // below hold both the sequence and the place where the page ends.
    const auto place = [this, &form](std::initializer_list<const char16_t*> blocks) {
        for (const char16_t* b : blocks) {
            if (b)
                PlaceBlock(form, CString(b));
            else
                NewPage(false, 0);
        }
    };
    if (quake == 2) {
        place({u"4", u"0", u"6", nullptr, u"1"});
    } else if (quake == 0) {
        place({u"5", u"10", u"7", nullptr, u"2"});
    } else {
        // Block 3 is used only when both states print, once per state, so slot 0 must hold the
        // matching caption before each call.
        SetValue(0, CString(u"＜常時＞"));
        place({u"3", u"5"});
        PrintGyokan(2);
        SetValue(0, CString(u"＜地震時＞"));
        place({u"3", u"4", u"0", nullptr, u"8", u"1"});
    }
    // Tested after the formula blocks, because the legend follows them and needs its own room on
    // whatever page they ended on.
    if (HasSikiLoads(true)) {
        if (IsPageFull(3400))
            NewPage(false, 0);
        else
            PrintGyokan(1);
        PlaceBlock(kSikiLegend, CString(quake == 2 ? u"12" : quake == 0 ? u"13" : u"14"));
    }
    PrintGyokan(1);
}
