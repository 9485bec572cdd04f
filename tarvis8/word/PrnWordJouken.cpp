// The calculation-conditions section of the Word reports: the sentence that
// names the formula, the unit weights of the strata and of water, the
// strengths the slip face takes (or the strata back-calculated), the
// stability formula page and the assumed and planned safety factors with
// the cases of the C-φ set. The values are the printed report's.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/InputTables.h"

#include <cmath>

namespace {

// Writes the calculation conditions: the formula sentence, the unit weights, the strengths, the
// formula page and the safety factors. WordKeisanJoukenMain fixes the order, and the steps share
// m_nWordLine, which each raises by the height of the blocks it puts. What is printed depends on
// the same questions in several steps: whether the arc case is back-calculated, which strength
// kind the stable report gives, and whether the case has a C-φ set and with how many cases. The
// answers choose between prepared text blocks, whose fields have to be set before they are
// inserted.
constexpr int kWordJoukenPageLines = 41;

CString WordJoukenDown(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

CString WordJoukenGammaW() { return WordJoukenDown(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType()); }

// The back-calculation of the document's arc case, when it is switched on.
const arn::CArcCase* WordJoukenArcGyaku(CARNwinDoc* doc)
{
    // A missing document, a missing arc case and a switched-off back-calculation all give null, so
    // callers have one pointer to test.
    const arn::CArcCase* arc = doc ? doc->GetArcCase() : nullptr;
    return arc && arc->m_bGyaku ? arc : nullptr;
}

// Empty when there is no application or main frame yet; callers then find no open case.
CCasePtrArray WordJoukenOpenCases()
{
    CCasePtrArray open;
    if (CARNwinApp* app = GetARNwinApp(); app && app->GetMainFrame())
        app->GetMainFrame()->GetCaseArray(open, 0);
    return open;
}

} // namespace

void CPrnManager::WordKeisanJouken() { WordKeisanJoukenMain(); }

void CPrnManager::WordKeisanJoukenMain()
{
    if (!m_pWord || !m_pCase)
        return;
    // The section opens under its title as the printed one does; the
    // formula page and the safety factors go on to pages of their own and
    // say which section they continue.
    WordPageTitle(CString(u"計算条件"));
    // A named object, so it lasts until the function returns, on the early return for residential
    // land as well. A nameless temporary would be gone at the end of this line. It comes after the
    // first title, which must not carry the "continued" wording.
    const WordTableTitle continued(*this, CString(u"計算条件（続き）"));
    WordAnteiFields();
    WordCFaiReportTiso();
    WordCFaiReportStrength();
    // The residential-land formulas have their own formula page and no
    // safety-factor basis.
    if (IsTakuchiCalc()) {
        WordAnteiSikiTakuchi();
        return;
    }
    // States 1 and 2 both ask for the seismic form; only state 0 gives 0.
    WordAnteiSiki(m_pCase->GetQuake() != 0 ? 1 : 0);
    WordCFaiReportFs();
}

void CPrnManager::WordAnteiFields()
{
    if (!m_pWord || !m_pCase)
        return;
    // The same two weights are the reference in WordCFaiReportTiso, which compares the stratum
    // with the figure named here. Change both together.
    m_pWord->SetField(CString(u"γ＿３"), CString(arn::CUnitFilter::IsEnableSIUnit() ? u"18.0" : u"1.80"));
    const CString sentence = m_pCase->IsTakuchiSiki()
        ? CString(u"次式を用いて算出する。")
        : GetCalcMethodName(m_pCase->m_nCalcType, m_pCase->m_nTansuiMethod, m_pCase->m_nJanbuType, m_pCase->m_nSlipType)
            + CString(u"を用いる。");
    m_pWord->SetField(CString(u"ｓｔｒＡｎｔｅｉ"), sentence);
}

// A single stratum is described in a sentence, several in a table. Without strata nothing is
// written, not even the heading.
void CPrnManager::WordCFaiReportTiso()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl)
        return;
    CWordServer& word = *m_pWord;
    const std::vector<inputtables::StratumRow> strata = inputtables::CaseStrata(*m_pCase, *cl);
    const int n = int(strata.size());
    if (n < 1)
        return;
    word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿０"));
    WordMidasi(CString(u"地質定数"), 0, false);
    ++m_nWordLine;
    if (n == 1) {
        const inputtables::StratumRow& row = strata.front();
        word.SetField(CString(u"γ＿０"), WordJoukenDown(row.gammaT, 16));
        // The unrounded weight against the one the sentence names; a
        // stratum without one is lighter, as the calculation takes it.
        const double reference = arn::CUnitFilter::IsEnableSIUnit() ? 18.0 : 1.8;
        const double gamma = arn::isvalids(row.gammaT) ? row.gammaT : 0.0;
        // The comparison is exact. With SI units 18.0 takes the first block, 18.04 already the
        // second, and a stratum without a weight counts as 0 and takes the third.
        word.InsertBlock(CString(gamma == reference ? u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１"
                : gamma > reference                 ? u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿２"
                                                    : u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿３"));
        m_nWordLine += 3;
        word.SetField(CString(u"γｗ"), WordJoukenGammaW());
        word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿８"));
        ++m_nWordLine;
        WordGyokan(1);
        return;
    }
    word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿４"));
    m_nWordLine += 2;
    if (m_nWordLine > 0 && m_nWordLine + n + 2 > kWordJoukenPageLines)
        WordSetReturn();
    const CString head(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿３");
    word.InsertBlock(head);
    m_nWordLine += 2;
    for (const inputtables::StratumRow& row : strata) {
        // Missing strata get no row, though the room above is reckoned with them.
        if (row.missing)
            continue;
        word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(row.name));
        word.SetField(CString(u"Ｓｏｉｌ"), EscapeXml(row.soil));
        word.SetField(CString(u"γｔ"), WordJoukenDown(row.gammaT, 16));
        word.SetField(CString(u"γｓａｔ"), WordJoukenDown(row.gammaSat, 15));
        if (m_nWordLine + 1 > kWordJoukenPageLines - 1) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine += 2;
        }
        word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"));
        ++m_nWordLine;
    }
    word.SetField(CString(u"γｗ"), WordJoukenGammaW());
    word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿６"));
    ++m_nWordLine;
    // Spacing is added only if a few lines remain for the next part; otherwise that part starts on
    // a new page.
    if (m_nWordLine + 3 > kWordJoukenPageLines)
        WordSetReturn();
    else
        WordGyokan(1);
}

// Tells where the strengths of the slip face come from. A back-calculated arc case lists its
// strata and ends there. Otherwise the strength kind and the C-φ set choose the text, and some of
// the kinds add a list of C and φ values at the end.
void CPrnManager::WordCFaiReportStrength()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl)
        return;
    CWordServer& word = *m_pWord;
    const auto check = [this](int lines) {
        if (m_nWordLine + lines > kWordJoukenPageLines)
            WordSetReturn();
    };
    // The given number must match the height of the block, since nothing else counts it.
    const auto block = [&word, this](const char16_t* name, int lines) {
        word.InsertBlock(CString(name));
        m_nWordLine += lines;
    };
    CPrnStable report;
    WordBindStable(report);
    const int k = report.GetStrengthKind();
    const size_t groups = report.m_arrWork4.size();

    if (const arn::CArcCase* arc = WordJoukenArcGyaku(m_pDoc)) {
        check(6);
        word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿２"));
        // The block before is put without a count; these 4 lines are all that is counted for the
        // two.
        block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿ＨＥＡＤ", 4);
        const std::vector<inputtables::StratumRow> strata = inputtables::CaseStrata(*m_pCase, *cl);
        int targets = 0;
        for (size_t i = 0; i < strata.size(); ++i) {
            const inputtables::StratumRow& row = strata[i];
            if (row.missing)
                continue;
            word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(row.name));
            // The index is the place among all strata, the missing ones included. Numbering just
            // the printed rows would ask the arc case about the wrong stratum.
            if (arc->GetGyaku(int(i)) == 1) {
                word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿ＤＡＴＡ２"));
                ++targets;
            } else {
                word.SetField(CString(u"Ｃ"), FormatNum(row.c, 3, true, CString()));
                word.SetField(CString(u"φ"), FormatNum(row.phi, 10, true, CString()));
                word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿ＤＡＴＡ１"));
            }
            ++m_nWordLine;
        }
        // This extra line is for two or more back-calculated strata.
        if (targets > 1)
            block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿６", 1);
        WordGyokan(1);
        return;
    }
    if (k == 0) {
        check(3);
        block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１２", 2);
    } else {
        // Without a set there is nothing to describe, and the function ends before the spacing and
        // the list.
        const int id = m_pCase->GetCFID();
        if (id == -1)
            return;
        const int m = cl->GetRevCaseCount(id);
        // One case in the set leads to a text on how C and φ were found from it; any other number
        // leads to the general two-line text.
        if (m == 1) {
            const arn::SCF* cf = cl->GetCF(id);
            if (!cf)
                return;
            if (cf->m_bCInput == 1) {
                // With C given there are two texts: one prints the value, the other explains how C
                // follows from the height.
                if (!report.IsCohesionOfHeight(*cf)) {
                    check(8);
                    word.SetField(CString(u"Ｃ"), FormatNum(cf->m_c, 3, true, CString()));
                    block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１１", 8);
                } else {
                    // The given C follows c = h (a tenth of h in tf).
                    check(15);
                    word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿５＿Ｃ"));
                    // The 15 lines stand for this block and the one put just before it.
                    block(arn::CUnitFilter::IsEnableSIUnit() ? u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿７"
                                                             : u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿６",
                        15);
                    // A separate check, so the part on φ can move to the next page by itself.
                    check(3);
                    block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿５＿φ", 3);
                }
            } else {
                check(10);
                block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿８", 10);
            }
            // Announces the list printed at the end. The condition is the one tested there, here
            // and in the branch below, so the three have to stay alike.
            if (k == 2 && groups > 1) {
                check(3);
                block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１３", 2);
            }
        } else {
            check(3);
            block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿９", 1);
            block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１０", 1);
            if (k == 2 && groups > 1) {
                if (m_nWordLine + 3 > kWordJoukenPageLines)
                    WordSetReturn();
                else
                    WordGyokan(2);
                block(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１４", 2);
            }
        }
    }
    WordGyokan(2);
    // The list follows for kind 0 and for kind 2 with more than one group; the other kinds are
    // fully described by the text above.
    if (!(k == 0 || (k == 2 && groups > 1)))
        return;
    // Has to run before m_arrWork3 is read, both for the room the list needs and for its rows.
    report.MakeCFaiList();
    const CString head(u"ＶＰ＿ＣＦａｉＫｎｏｗｎ＿ＨＥＡＤ");
    if (m_nWordLine > 0 && m_nWordLine + int(report.m_arrWork3.size()) + 2 > kWordJoukenPageLines)
        WordSetReturn();
    word.InsertBlock(head);
    m_nWordLine += 2;
    for (const std::unique_ptr<CPrnCFai>& row : report.m_arrWork3) {
        word.SetField(CString(u"Ｃ"), FormatNum(row->m_c, 3, true, CString()));
        word.SetField(CString(u"φ"), FormatNum(row->m_phi, 10, true, CString()));
        word.SetField(CString(u"ｔａｎφ"), FormatNum(row->m_tanPhi, 11, true, CString()));
        word.SetField(CString(u"Ｔｙｐｅ"), row->m_label);
        // The row's fields are already set when the page turns; the head goes in between and the
        // row follows it.
        if (m_nWordLine + 1 > kWordJoukenPageLines - 1) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine = 2;
        }
        word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＫｎｏｗｎ＿ＤＡＴＡ"));
        ++m_nWordLine;
    }
    WordGyokan(1);
}

// States the assumed factor behind a back-calculation and then the planned factors. There are
// three ways through: the arc case gives its assumed factor alone, a case without back-calculation
// its planned factors alone, and the rest give both.
void CPrnManager::WordCFaiReportFs()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl)
        return;
    CWordServer& word = *m_pWord;
    const auto block = [&word, this](const CString& name, int lines) {
        word.InsertBlock(name);
        m_nWordLine += lines;
    };
    // Builds a block name with a full-width number, so 2 becomes the ending ２.
    const auto named = [](const char16_t* prefix, int n) { return CString(prefix) + ToFullWidthNum(n); };
    const CString report2(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ２＿");

    if (const arn::CArcCase* arc = WordJoukenArcGyaku(m_pDoc)) {
        word.SetField(CString(u"Ｆｓ"), FormatNum(arc->GetKey().m_assumedFs, 13, true, CString()));
        WordSetReturn();
        WordMidasi(CString(u"仮定安全率"), 0, false);
        // From 1 on the number picks one of the prepared reference texts, 5 lines in all; below 1
        // a single line stands in their place.
        if (const int n = arn::CCase::GetBunkenFs(); n >= 1) {
            block(report2 + CString(u"１４"), 1);
            block(named(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ２＿Ａ＿", n), 3);
            block(report2 + CString(u"２"), 1);
        } else {
            block(report2 + CString(u"１５"), 1);
        }
        return;
    }
    CPrnStable report;
    WordBindStable(report);
    const int k = report.GetStrengthKind();
    // Both planned factors are set whether valid or not; the code p below decides which block is
    // put and so which of them appear.
    word.SetField(CString(u"ｐＦｓＮ"), WordJoukenDown(m_pCase->m_PFs[0], 14));
    word.SetField(CString(u"ｐＦｓＱ"), WordJoukenDown(m_pCase->m_PFs[1], 14));
    // Which planned factors the case gives: 1 and 2 the normal one (of a
    // case without and with the seismic state), 3 the seismic one, 4 both.
    const int quake = m_pCase->GetQuake();
    const bool normal = arn::isvalids(m_pCase->m_PFs[0]);
    // A seismic factor counts only if the case has a seismic state, so with state 0 a valid second
    // value is passed over.
    const bool seismic = quake != 0 && arn::isvalids(m_pCase->m_PFs[1]);
    // Stays 0 when no usable factor is found. With state 1, both valid give 4 and the seismic one
    // alone gives 3; with state 2, a normal factor alone leaves 0.
    int p = 0;
    if (quake == 0)
        p = normal ? 1 : 0;
    else if (quake == 2)
        p = seismic ? 3 : 0;
    else
        p = seismic && normal ? 4 : seismic ? 3 : normal ? 2 : 0;
    // Writes the planned factors. lead is true when they follow the back-calculation and need a
    // joining line first. The lambda captures by reference and reads p, which must be settled
    // before the call.
    const auto planned = [&](bool lead) {
        const int n = arn::CCase::GetBunkenPFs();
        // Takes the block for the normal factor, the seismic one and both, in this order: codes 1
        // and 2 use the first, 3 the second, 4 the third.
        const auto last = [&](const char16_t* a, const char16_t* b, const char16_t* c) {
            if (p != 0)
                word.InsertBlock(report2 + CString(p <= 2 ? a : p == 3 ? b : c));
            // With the strengths back-calculated the line is counted even
            // without a block.
            if (p != 0 || lead)
                ++m_nWordLine;
        };
        if (n >= 1) {
            if (lead)
                block(report2 + CString(u"５"), 1);
            block(report2 + CString(u"７"), 1);
            block(named(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ２＿Ｂ＿", n), 6);
            last(u"８", u"９", u"１０");
        } else {
            // Without a reference text the joining line is put only if a factor follows it.
            if (lead && p != 0)
                block(report2 + CString(u"５"), 1);
            last(u"１１", u"１２", u"１３");
        }
    };
    // Before any back-calculation the case has only its planned factors to
    // state, as on paper.
    const int id = m_pCase->GetCFID();
    if (k == 0 || id == -1) {
        // Leaves before the page is turned, so a case without planned factors does not produce a
        // page with a bare heading.
        if (p == 0)
            return;
        WordSetReturn();
        WordMidasi(CString(u"計画安全率"), 0, false);
        planned(false);
        return;
    }
    WordSetReturn();
    WordMidasi(CString(u"安全率の考え方"), 0, false);
    const int m = cl->GetRevCaseCount(id);
    if (m == 1) {
        // A set case that is not open gives its target Fs from the set's
        // own copy of it.
        const CCasePtrArray open = WordJoukenOpenCases();
        // The open case comes first because it is the one being worked on; the copy in the set is
        // asked only when this gives null.
        const arn::CCase* target = cl->GetRevCasePtr(id, 0, open);
        if (!target)
            if (const arn::SCF* cf = cl->GetCF(id); cf && cf->GetCaseCount() > 0)
                target = cf->GetCase(0);
        // With neither an open case nor a copy, -9e32 goes to the formatter, the value used
        // throughout for "not given".
        word.SetField(CString(u"Ｆｓ"), WordJoukenDown(target ? target->m_assumedFs : -9e32, 13));
        if (const int n = arn::CCase::GetBunkenFs(); n >= 1) {
            block(report2 + CString(u"１"), 1);
            block(named(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ２＿Ａ＿", n), 3);
            word.InsertBlock(report2 + CString(u"２"));
        } else {
            word.InsertBlock(report2 + CString(u"３"));
        }
        // Covers the closing block of either branch, both put without a count. With a reference
        // text the part makes 1 + 3 + 2 = 6 lines, without one 2.
        m_nWordLine += 2;
    } else if (m >= 2) {
        // Several cases cannot share one target factor in a sentence, so a short introduction is
        // followed by a table of the cases.
        block(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ３＿０"), 2);
        WordCFaiReportCase(1);
    }
    WordGyokan(1);
    planned(true);
}

// Lists the cases of the set with their target factors. The argument selects one of several sets
// of blocks, three numbers to a set: table 1 uses head 3, row 4 and foot 5.
void CPrnManager::WordCFaiReportCase(int table)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl)
        return;
    const int id = m_pCase->GetCFID();
    if (id == -1)
        return;
    CWordServer& word = *m_pWord;
    // A set record that cannot be read lists no cases.
    const arn::SCF* cf = cl->GetCF(id);
    // With a null record the loop does not run, and head and foot are still put around an empty
    // table.
    const int m = cf ? cl->GetRevCaseCount(id) : 0;
    const CString head = CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＨＥＡＤ＿") + ToFullWidthNum(3 * table);
    const CString data = CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＤＡＴＡ＿") + ToFullWidthNum(3 * table + 1);
    const CString foot = CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔＣａｓｅ＿ＦＯＯＴ＿") + ToFullWidthNum(3 * table + 2);
    // Keeps the head and all cases together if they fit on a page, and does not break when the
    // page is still empty.
    if (m_nWordLine > 0 && m_nWordLine + m + 2 > kWordJoukenPageLines)
        WordSetReturn();
    word.InsertBlock(head);
    ++m_nWordLine;
    for (int i = 0; i < m; ++i) {
        word.SetField(CString(u"ＣａｓｅＮａｍｅ"), EscapeXml(cl->GetRevCaseName(id, i)));
        // The set's own copies may be fewer than the counted cases. The index is tested first, and
        // a case without a copy gets the blank value as its factor.
        const arn::CCase* c = cf && i < cf->GetCaseCount() ? cf->GetCase(i) : nullptr;
        word.SetField(CString(u"ｖＦｓ"), WordJoukenDown(c ? c->m_assumedFs : -9e32, 38));
        CString relation;
        // With the two-case flag each row reads "Fs＝". Otherwise relation 0 gives "≦" and 1 gives
        // "＞", and any other value or a missing copy leaves the sign empty.
        if (cf && cf->m_bTwoCase == 1)
            relation = CString(u" Fs＝");
        else if (c && c->m_nRelation == 0)
            relation = CString(u" Fs≦");
        else if (c && c->m_nRelation == 1)
            relation = CString(u" Fs＞");
        word.SetField(CString(u"ｓｔｒｖＦｓ"), relation);
        if (m_nWordLine + 2 > kWordJoukenPageLines) {
            word.InsertBlock(foot);
            WordSetReturn();
            word.InsertBlock(head);
            ++m_nWordLine;
        }
        word.InsertBlock(data);
        ++m_nWordLine;
    }
    word.InsertBlock(foot);
}
