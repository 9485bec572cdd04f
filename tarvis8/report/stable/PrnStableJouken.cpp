// The calculation-conditions part of the stability report: the method's
// sentence, the unit weights of the strata and of water, the strengths the
// slip surface takes, the formula page and the assumed and planned safety
// factors.
#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseState.h"
#include "frame/MainFrame.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"
#include "report/stable/InputZahyo.h"

#include <array>
#include <cmath>

namespace {

const CString kJoukenCFaiReport(u"CFaiReport.gfm");
const CString kJoukenCFaiReport2(u"CFaiReport2.gfm");
const CString kJoukenCFaiReport3(u"CFaiReport3.gfm");
const CString kJoukenInpTisou(u"InpTisou.gfm");
const CString kJoukenCFaiKnown(u"CFaiKnown.gfm");
const CString kJoukenRevCase(u"CFaiReportCase.gfm");
// Marks "no value". FormatValueBlank leaves the field empty for it, so callers pass it on purpose
// when there is nothing to show.
constexpr double kJoukenBlank = -9e32;
// The page limits of the unit weights, the strengths and the case table.
constexpr double kJoukenStrataLimit = 34;
constexpr double kJoukenStrengthLimit = 38;
constexpr double kJoukenCaseLimit = 35;

CString JoukenVB(double x, int width, int code)
{
    CString out;
    CPrnARN::FormatValueBlank(x, width, code, kJoukenBlank, out, true);
    return out;
}

CString JoukenBlockName(int n) { return arn::GetIntStr(n); }

CString JoukenGammaW() { return JoukenVB(arn::CCase::GetGanmaW(), 9, arn::CUnitFilter::GetGammaWdigitType()); }

} // namespace

// Kinds 1, 5 and 6 have variants, and each reads its own one of the three further arguments; the
// other kinds ignore them. An unknown kind or variant gives an empty name.
CString CPrnStable::GetCalcMethodName(int calcKind, int tansuiMethod, int janbuKind, int shinJanbuKind)
{
    static const std::array<const char16_t*, 6> ponding {u"Fellenius法(基準水面法)", u"Fellenius法(フィルダム法)",
        u"修正Fellenius法(基準水面法)", u"修正Fellenius法(フィルダム法)", u"修正Fellenius法(道路土工式・基準水面法)",
        u"修正Fellenius法(道路土工式・フィルダム法)"};
    static const std::array<const char16_t*, 4> shinJanbu {u"SHIN-Janbu法(初動すべり)", u"SHIN-Janbu法(変則すべり)",
        u"SHIN-Janbu法(単独すべり)", u"SHIN-Janbu法(一体すべり)"};
    // Checks the index against the table's length, so a variant number out of range from a saved
    // case cannot read past the names.
    const auto pick = [](const auto& names, int i) {
        return i >= 0 && i < int(names.size()) ? CString(names[size_t(i)]) : CString();
    };
    switch (calcKind) {
    case 0:
        return CString(u"Fellenius法");
    case 1:
        return pick(ponding, tansuiMethod);
    case 2:
        return CString(u"修正Fellenius法");
    case 3:
        return CString(u"Fellenius法(R/a補正)");
    case 4:
        return CString(u"簡易Bishop法");
    case 5:
        return janbuKind == 0 ? CString(u"簡易Janbu法")
            : janbuKind == 1  ? CString(u"簡易Janbu法(自由地下水対応)")
                              : CString();
    case 6:
        return pick(shinJanbu, shinJanbuKind);
    case 7:
        return CString(u"チェボタリオフ法");
    case 8:
        return CString(u"修正Fellenius法(道路土工式)");
    case 9:
        return CString(u"Fellenius法(土地改良基準)");
    case 10:
        return CString(u"二次元の分割法(フェレニウス式)");
    case 11:
        return CString(u"二次元の分割法(修正フェレニウス式)");
    default:
        return CString();
    }
}

// The order matters: SetJoukenValues fills slots that the later blocks show, and the running line
// count passes from the unit weights to the strengths. The title is printed even when there is no
// case.
void CPrnStable::PrintCalcJouken()
{
    // The formula page and the safety factors go on to pages of their own:
    // they say which section they continue.
    const TableTitle continued(*this, CString(u"計算条件（続き）"));
    PrintTitled(u"計算条件", false);
    if (!m_pCase)
        return;
    SetJoukenValues();
    PrintTisituTeisu();
    PrintCFaiStrength();
    if (IsTakuchiKind()) {
        PrintFsSikiTakuchi();
    } else {
        PrintFsSiki();
        PrintCFaiReportFs();
    }
}

void CPrnStable::SetJoukenValues()
{
    SetValue(2, m_strUnit);
    // The reference weight as text. It has to agree with the number PrintTisituTeisu compares γt
    // with. That method later puts the weight of water into this same slot, so blocks that show
    // the reference must be placed before then.
    SetValue(3, CString(m_bSIUnit ? u"18.0" : u"1.80"));
    if (m_pCase->IsTakuchiSiki())
        SetValue(7, CString(u"次式を用いて算出する。"));
    else
        SetValue(7,
            GetCalcMethodName(
                m_pCase->m_nCalcType, m_pCase->m_nTansuiMethod, m_pCase->m_nJanbuType, m_pCase->m_nSlipType)
                + CString(u"を用いる。"));
}

// One stratum is described by a sentence, several by a table. Without strata nothing is printed,
// not even the opening block.
void CPrnStable::PrintTisituTeisu()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    const std::vector<inputtables::StratumRow> strata = inputtables::CaseStrata(*m_pCase, *cl);
    const int n = int(strata.size());
    if (n < 1)
        return;
    PlaceBlock(kJoukenCFaiReport, CString(u"0"));
    m_dLineCount += 5;
    const auto fillRow = [this](const inputtables::StratumRow& row) {
        SetValue(1, row.name);
        SetValue(11, row.soil);
        SetValue(0, JoukenVB(row.gammaT, 7, 16));
        // Below the water the calculation weighs the saturated soil.
        SetValue(12, JoukenVB(row.gammaSat, 7, 15));
    };
    if (n == 1) {
        const inputtables::StratumRow& row = strata.front();
        fillRow(row);
        // γt against the weight the sentence names, at the decimals shown;
        // a stratum without γt weighs nothing in the calculation.
        const double reference = m_bSIUnit ? 18.0 : 1.8;
        // Rounding first makes the choice agree with the printed figure: shown to one decimal,
        // 18.04 becomes 18.0 and counts as equal to the reference.
        const double gamma = arn::isvalids(row.gammaT) ? RoundValue(row.gammaT, 16, true) : 0.0;
        // The small tolerance absorbs floating-point residue. Against 18.0, a weight of 18.0 takes
        // block 1, 19.0 block 2 and 17.0 block 3; a missing weight counts as 0 and also takes
        // block 3.
        const char16_t* block = std::abs(gamma - reference) < 1e-9 ? u"1" : gamma > reference ? u"2" : u"3";
        PlaceBlock(kJoukenCFaiReport, CString(block));
        m_dLineCount += 4;
        SetValue(4, JoukenGammaW());
        PlaceBlock(kJoukenInpTisou, CString(u"8"));
        m_dLineCount += 1;
        PrintGyokan(1);
        return;
    }
    PlaceBlock(kJoukenCFaiReport, CString(u"4"));
    m_dLineCount += 3;
    // Keeps the table in one piece where it can: two lines of head and n rows must fit. With 20
    // strata, 12 lines already used give 34 and stay, 13 give 35 and move on. The test for a count
    // above zero avoids leaving an empty page behind.
    if (m_dLineCount > 0 && m_dLineCount + 2 + n > kJoukenStrataLimit)
        NewPage(false, 0);
    PlaceBlock(kJoukenInpTisou, CString(u"3"));
    m_dLineCount += 2;
    for (const inputtables::StratumRow& row : strata) {
        // Missing strata get no row, though n above still counts them, so the room reserved is
        // never too small on their account.
        if (row.missing)
            continue;
        fillRow(row);
        PlaceCountedRow(kJoukenInpTisou, CString(u"3"), CString(u"4"), CString(u"5"), kJoukenStrataLimit, 2);
    }
    PlaceBlock(kJoukenInpTisou, CString(u"5"));
    // The closing block reads the weight of water from slot 3, while the single-stratum branch
    // puts it in slot 4 for its own block.
    SetValue(3, JoukenGammaW());
    PlaceBlock(kJoukenInpTisou, CString(u"6"));
    m_dLineCount += 1;
    PrintGyokan(1);
}

// Returns true when it has printed the strengths itself, which tells PrintCFaiStrength to stop. It
// returns false, with nothing placed, unless the document's arc case is a back-calculation.
bool CPrnStable::PrintArcStrata()
{
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CConditionList* cl = GetConditionList();
    if (!arc || !arc->m_bGyaku || !cl)
        return false;
    SetValue(8, m_strUnit);
    PlaceBlock(kJoukenCFaiReport3, CString(u"2"));
    m_dLineCount += 4;
    const std::vector<inputtables::StratumRow> strata = inputtables::CaseStrata(*m_pCase, *cl);
    int solved = 0;
    // The index must run over the whole list, missing strata included, because GetGyaku is asked
    // by that same position; numbering just the printed rows would shift the answers.
    for (size_t i = 0; i < strata.size(); ++i) {
        const inputtables::StratumRow& row = strata[i];
        if (row.missing)
            continue;
        SetValue(1, row.name);
        if (m_dLineCount > kJoukenStrengthLimit) {
            NewPage(false, 0);
            m_dLineCount = 0;
        }
        // A stratum whose strength is being solved for has no C and φ to state yet, so it takes a
        // row block of its own and neither slot is filled.
        if (arc->GetGyaku(int(i)) == 1) {
            PlaceBlock(kJoukenCFaiReport3, CString(u"4"));
            ++solved;
        } else {
            SetValue(5, inputtables::FormatRB(row.c, 7, 3));
            SetValue(6, inputtables::FormatRB(row.phi, 8, 10));
            PlaceBlock(kJoukenCFaiReport3, CString(u"3"));
        }
        m_dLineCount += 1;
    }
    // The closing text depends on how many strata are solved for: none or one takes block 5, two
    // or more block 6.
    PlaceBlock(kJoukenCFaiReport3, CString(solved <= 1 ? u"5" : u"6"));
    PrintGyokan(1);
    return true;
}

// Kind 0 takes the strata's strengths, the other kinds back-calculated ones, and kind 2 with
// several groups mixes them. A sentence on the source comes first, then a table of values where
// the sentence is not enough.
void CPrnStable::PrintCFaiStrength()
{
    const int sk = GetStrengthKind();
    const size_t groups = m_arrWork4.size();
    if (PrintArcStrata())
        return;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    if (sk == 0) {
        PlaceBlock(kJoukenCFaiReport, CString(u"12"));
        m_dLineCount += 2;
    } else {
        const int id = m_pCase->GetCFID();
        // No back-calculation is assigned to the case, so there is no source to describe and the
        // section ends here.
        if (id == -1)
            return;
        // One back-calculation case can be described in detail. Any other count takes the general
        // wording, and PrintCFaiReportFs lists the cases when there are several.
        const int cases = cl->GetRevCaseCount(id);
        if (cases == 1) {
            const arn::SCF* cf = cl->GetCF(id);
            if (!cf)
                return;
            if (cf->m_bCInput == 1) {
                // When C was given, the text depends on whether it matches the slope height: if so
                // the rule is explained, otherwise the plain value is stated.
                if (IsCohesionOfHeight(*cf)) {
                    // The explanation takes 14 lines and is kept together, so it starts a new page
                    // once more than 24 lines are used.
                    if (m_dLineCount > 0 && m_dLineCount + 14 > kJoukenStrengthLimit)
                        NewPage(false, 0);
                    if (CInsAll3* layout = Layout())
                        layout->SetPage(kJoukenCFaiReport, 0, CString(u"5"));
                    PlaceBlock(kJoukenCFaiReport, CString(m_bSIUnit ? u"7" : u"6"));
                    m_dLineCount += 14;
                } else {
                    SetValue(4, inputtables::FormatRB(cf->m_c, 8, 3));
                    PlaceBlock(kJoukenCFaiReport, CString(u"11"));
                    m_dLineCount += 7;
                }
            } else {
                PlaceBlock(kJoukenCFaiReport, CString(u"8"));
                m_dLineCount += 10;
            }
            if (sk == 2 && groups > 1) {
                PlaceBlock(kJoukenCFaiReport, CString(u"13"));
                m_dLineCount += 2;
            }
        } else {
            PlaceBlock(kJoukenCFaiReport, CString(u"9"));
            m_dLineCount += 1;
            PlaceBlock(kJoukenCFaiReport, CString(u"10"));
            m_dLineCount += 1;
            if (sk == 2 && groups > 1) {
                PrintGyokan(2);
                PlaceBlock(kJoukenCFaiReport, CString(u"14"));
                m_dLineCount += 2;
            }
        }
    }
    PrintGyokan(2);
    // The table is needed when the strengths come from the strata or from mixed groups. In the
    // remaining cases the sentence above has already given the source.
    if (!(sk == 0 || (sk == 2 && groups > 1)))
        return;
    MakeCFaiList();
    const int n = int(m_arrWork3.size());
    if (m_dLineCount > 0 && m_dLineCount + 2 + n > kJoukenStrengthLimit)
        NewPage(false, 0);
    PlaceBlock(kJoukenCFaiKnown, CString(u"0"));
    m_dLineCount += 2;
    for (const std::unique_ptr<CPrnCFai>& row : m_arrWork3) {
        SetValue(4, inputtables::FormatRB(row->m_c, 7, 3));
        SetValue(5, inputtables::FormatRB(row->m_phi, 8, 10));
        SetValue(12, inputtables::FormatRB(row->m_tanPhi, 8, 11));
        SetValue(6, row->m_label);
        PlaceCountedRow(kJoukenCFaiKnown, CString(u"0"), CString(u"1"), CString(u"2"), kJoukenStrengthLimit, 2);
    }
    PlaceBlock(kJoukenCFaiKnown, CString(u"2"));
    PrintGyokan(1);
}

// Builds the report's slices afresh to measure the height, then compares it with C. In SI units a
// height of 12.3 matches a C of 12.0, off by 0.3, but not 13.0, off by 0.7. A difference of
// exactly 0.5 does not match.
bool CPrnStable::IsCohesionOfHeight(const arn::SCF& cf) const
{
    arn::CSliceList list;
    MakeReportSliceList(list);
    double h = list.GetH(arn::CConditionList::GetHMax());
    if (!m_bSIUnit)
        h /= 10;
    // C taken as the slope's height (in tf, a tenth of it).
    return std::abs(h - cf.m_c) < 0.5;
}

// The caller sets the row's slots before the call, and places the first head and the last foot
// itself; this method adds the foot and head around a page break.
void CPrnStable::PlaceCountedRow(
    const CString& form, const CString& head, const CString& row, const CString& foot, double limit, int headLines)
{
    // A row whose turn comes past the page's lines goes to a new page under
    // the table's head again.
    if (m_dLineCount > limit) {
        PlaceBlock(form, foot);
        NewPage(false, 0);
        PlaceBlock(form, head);
        m_dLineCount += headLines;
    }
    PlaceBlock(form, row);
    m_dLineCount += 1;
}

void CPrnStable::PrintRevCaseTable(bool second)
{
    const arn::CConditionList* cl = GetConditionList();
    const int id = m_pCase ? m_pCase->GetCFID() : -1;
    if (!cl || id == -1)
        return;
    // The form holds two versions of the table, blocks 0 to 2 and 3 to 5, each in the order head,
    // row, foot.
    const int base = second ? 3 : 0;
    const CString head = JoukenBlockName(base), row = JoukenBlockName(base + 1), foot = JoukenBlockName(base + 2);
    const arn::SCF* cf = cl->GetCF(id);
    const int n = cl->GetRevCaseCount(id);
    if (m_dLineCount > 0 && m_dLineCount + 2 + n > kJoukenCaseLimit)
        NewPage(false, 0);
    PlaceBlock(kJoukenRevCase, head);
    m_dLineCount += 1;
    for (int i = 0; i < n; ++i) {
        SetValue(13, cl->GetRevCaseName(id, i));
        // The name comes from the list and the factor from the case itself. If the set or the case
        // cannot be had, the row keeps its name and the factor stays blank.
        const arn::CCase* c = cf && i < cf->GetCaseCount() ? cf->GetCase(i) : nullptr;
        SetValue(8, JoukenVB(c ? c->m_assumedFs : kJoukenBlank, 8, 38));
        CString relation;
        // A two-case set shows an equals sign in all its rows, whatever relation the cases hold.
        // Otherwise the case's own relation decides, and an unknown one leaves the sign blank.
        if (cf && cf->m_bTwoCase == 1)
            relation = CString(u" Fs＝");
        else if (c && c->m_nRelation == 0)
            relation = CString(u" Fs≦");
        else if (c && c->m_nRelation == 1)
            relation = CString(u" Fs＞");
        SetValue(14, relation);
        PlaceCountedRow(kJoukenRevCase, head, row, foot, kJoukenCaseLimit, 1);
    }
    PlaceBlock(kJoukenRevCase, foot);
}

// Needs a case: m_pCase is used without a test, which PrintCalcJouken has made. There are three
// ways out: an arc back-calculation states its assumed factor alone, back-calculated strengths
// give assumed and planned factors, and the rest give planned factors alone.
void CPrnStable::PrintCFaiReportFs()
{
    // Either way the text fills six places: the narrower number gets a trailing space, so the
    // words after it line up the same.
    const int width = GetValidDigit(13) == 5 ? 6 : 5;
    const auto factor = [width](double x, int code) {
        CString text = JoukenVB(x, width, code);
        if (width == 5)
            text += CString(u" ");
        return text;
    };
    // Sets a numbered text from a second form between two blocks of the main one. Number 0 means
    // that no text is chosen, and callers test for it before coming here.
    const auto reference = [this](int index, const char16_t* before, const char16_t* after) {
        PlaceBlock(kJoukenCFaiReport2, CString(before));
        PlaceBlock(CString(u"CFaiReport2_A.gfm"), JoukenBlockName(index));
        PlaceBlock(kJoukenCFaiReport2, CString(after));
    };
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (m_pCase->IsRepeatCaseSetting() && arc && arc->m_bGyaku) {
        SetValue(8, factor(arc->GetKey().m_assumedFs, 13));
        NewPage(false, 0);
        if (arn::CCase::GetBunkenFs() == 0)
            PlaceBlock(kJoukenCFaiReport2, CString(u"15"));
        else
            reference(arn::CCase::GetBunkenFs(), u"14", u"2");
        return;
    }
    // Which planned factors the case gives: 1 and 2 the normal one (alone,
    // of a case in both states), 3 the seismic one, 4 both.
    const bool normal = arn::isvalids(m_pCase->m_PFs[0]);
    // A seismic factor kept in the case is ignored while the report leaves the seismic state out.
    const bool seismic = m_bQuake != 0 && arn::isvalids(m_pCase->m_PFs[1]);
    int st = 0;
    if (m_bQuake == 0)
        st = normal ? 1 : 0;
    else if (m_pCase->GetQuake() == 2)
        st = seismic ? 3 : 0;
    else
        st = normal && seismic ? 4 : seismic ? 3 : normal ? 2 : 0;
    SetValue(9, factor(m_pCase->m_PFs[0], 14));
    SetValue(10, factor(m_pCase->m_PFs[1], 14));
    const auto planned = [this, st](bool lead) {
        const int text = arn::CCase::GetBunkenPFs();
        // With no text chosen, nothing is placed unless there is a factor to state. With a text,
        // it is placed even when st is 0, and just the closing sentence is left out.
        if (text == 0) {
            // The lead block joins the planned factors to the assumed ones on the same page. The
            // last call passes false, because its own page opens with block 6 instead.
            if (lead && st != 0)
                PlaceBlock(kJoukenCFaiReport2, CString(u"5"));
            if (st != 0)
                PlaceBlock(kJoukenCFaiReport2, CString(st <= 2 ? u"11" : st == 3 ? u"12" : u"13"));
            return;
        }
        if (lead)
            PlaceBlock(kJoukenCFaiReport2, CString(u"5"));
        PlaceBlock(kJoukenCFaiReport2, CString(u"7"));
        PlaceBlock(CString(u"CFaiReport2_B.gfm"), JoukenBlockName(text));
        if (st != 0)
            PlaceBlock(kJoukenCFaiReport2, CString(st <= 2 ? u"8" : st == 3 ? u"9" : u"10"));
    };
    // A slip taking back-calculated strengths before any back-calculation
    // was made has no assumed factor to show: it is computed with the
    // strata's strengths, and only its planned factors are stated.
    const int id = m_pCase->GetCFID();
    if (GetStrengthKind() >= 1 && id != -1) {
        NewPage(false, 0);
        PlaceBlock(kJoukenCFaiReport2, CString(u"0"));
        const arn::CConditionList* cl = GetConditionList();
        if (!cl)
            return;
        const int n = cl->GetRevCaseCount(id);
        // Several back-calculation cases go into a table, a single one into a sentence. With none,
        // neither appears, but the planned factors still follow.
        if (n > 1) {
            PlaceBlock(kJoukenCFaiReport3, CString(u"0"));
            PrintRevCaseTable(true);
        } else if (n == 1) {
            // A back-calculation case that is not open gives no assumed
            // factor: its field stays blank.
            CCasePtrArray open;
            if (CARNwinApp* app = GetARNwinApp(); app && app->GetMainFrame())
                app->GetMainFrame()->GetCaseArray(open, 1);
            const arn::CCase* c = cl->GetRevCasePtr(id, 0, open);
            SetValue(8, factor(c ? c->m_assumedFs : kJoukenBlank, 13));
            if (arn::CCase::GetBunkenFs() == 0)
                PlaceBlock(kJoukenCFaiReport2, CString(u"3"));
            else
                reference(arn::CCase::GetBunkenFs(), u"1", u"2");
        }
        PrintGyokan(1);
        planned(true);
        return;
    }
    // Leaving before NewPage keeps a case without planned factors from adding an empty page.
    if (st == 0)
        return;
    NewPage(false, 0);
    PlaceBlock(kJoukenCFaiReport2, CString(u"6"));
    planned(false);
}
