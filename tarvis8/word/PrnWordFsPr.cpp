// The safety-factor and required-force section of the Word reports: the page
// titles and state headings, the summary block with the fill conditions and
// the slip-face totals, and the formula pages of Fs and Pr of the case's
// formula with their closing blocks, explanations, surcharge legends and,
// for Bishop and Janbu, the resisting forces per slip-line section.
#include "report/PrnManager.h"

#include "outside/arncalc/Slice.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "word/WordSikiSlices.h"

#include <climits>
#include <optional>

namespace {

// Writes the safety factor first and then, on a new page and only where a planned safety factor is
// valid, the required force. WordFsPrRuBun leads: for each state it inserts a lead-in block and
// calls WordFsPrSiki or WordPrSiki, whose follow argument is 1 only for the last state, so that
// closing blocks and legends appear once. Block names are a prefix from WordFelleSiki plus a
// number worked out from state and variant. Fields have to be set before the block that shows them
// is inserted, and m_nWordLine carries the position on the page from one method to the next.
constexpr int kWordFsPrPageLines = 41;

CString WordFsPrRD(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

CString WordFsPrRuBunName(int n) { return CString(u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿") + CPrnManager::ToFullWidthNum(n); }

CString WordFsPrLegendName(int n)
{
    return CString(u"ＶＰ＿ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿") + CPrnManager::ToFullWidthNum(n);
}

// Leaves out kinds 3 to 6, which get neither the summary block nor the slip-face totals.
bool WordFsPrSummedKind(int k) { return k == 0 || k == 1 || k == 2 || k == 7 || k == 8 || k == 9; }

} // namespace

void CPrnManager::WordFsPrRuBun()
{
    if (!m_pCase || !m_pWord)
        return;
    const int quake = m_pCase->GetQuake();
    const int e = quake != 0 ? 1 : 0;
    // Quake setting 2 alone is not enough: in ponding mode or with Bishop or Janbu the normal
    // state is printed as well.
    const bool seismicOnly = quake == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    // The pages the formulas and their symbol lists go on to say which
    // section they continue.
    std::optional<WordTableTitle> continued(std::in_place, *this, CString(u"安全率計算（続き）"));
    WordCaseMemo(CString(u"安全率計算"), false);
    WordFsPrRuBunSum();
    WordGyokan(1);
    if (seismicOnly) {
        WordFelleSetumei(e, nullptr);
        m_pWord->InsertBlock(WordFsPrRuBunName(8));
        WordFsPrSiki(1, 1);
    } else {
        if (e)
            WordMidasi(CString(u"常時"), 0, true);
        // Block 2 when the normal state stands alone, block 7 when the seismic state follows it.
        m_pWord->InsertBlock(WordFsPrRuBunName(5 * e + 2));
        // Passes 0 when the seismic state follows, which leaves the closing blocks to that second
        // call.
        WordFsPrSiki(0, 1 - e);
        if (e) {
            WordGyokan(1);
            WordMidasi(CString(u"地震時"), 0, true);
            m_pWord->InsertBlock(WordFsPrRuBunName(8));
            WordFsPrSiki(1, 1);
        }
    }
    const bool pn = arn::isvalids(m_pCase->m_PFs[0]);
    const bool pq = e && arn::isvalids(m_pCase->m_PFs[1]);
    // Setting 0 needs a valid normal value, setting 1 either of the two, and setting 2 the seismic
    // one even if the normal one is valid. Otherwise the section ends with the safety factor.
    if ((!e && !pn) || (e && !pn && !pq) || (quake == 2 && !pq))
        return;
    // The continuation title is dropped before the page break, or the page that opens the required
    // force would be announced as a continuation of the safety factor.
    continued.reset();
    WordSetReturn();
    continued.emplace(*this, CString(u"必要抑止力計算（続き）"));
    WordCaseMemo(CString(u"必要抑止力計算"), false);
    if (seismicOnly) {
        if (pq) {
            m_pWord->InsertBlock(WordFsPrRuBunName(10));
            WordPrSiki(1, 1);
        }
        return;
    }
    if (pn) {
        // The state headings appear only if both states are printed; a single state goes without.
        if (pq)
            WordMidasi(CString(u"常時"), 0, true);
        // Block 9 if the seismic state follows, otherwise block 3.
        m_pWord->InsertBlock(WordFsPrRuBunName(6 * (pq ? 1 : 0) + 3));
        WordPrSiki(0, pq ? 0 : 1);
    }
    if (pq) {
        if (pn) {
            WordGyokan(1);
            WordMidasi(CString(u"地震時"), 0, true);
        }
        m_pWord->InsertBlock(WordFsPrRuBunName(10));
        WordPrSiki(1, 1);
    }
}

void CPrnManager::WordFsPrRuBunSum()
{
    if (!m_pCase || !m_pWord)
        return;
    const int k = m_nCalcMethod;
    // Only setting 1, with both states, takes block 6; settings 0 and 2 share block 1.
    if (WordFsPrSummedKind(k))
        m_pWord->InsertBlock(WordFsPrRuBunName(m_pCase->GetQuake() == 1 ? 6 : 1));
    CPrnStable report;
    // The report is a fresh local object and has to be bound before it is asked for its fill
    // condition.
    WordBindStable(report);
    // Kind 1 always prints the fill conditions, kind 7 only if the report has one.
    if (k == 1 || (k == 7 && report.HasFillCondition())) {
        WordFillJouken();
        WordGyokan(2);
    }
    if (WordFsPrSummedKind(k))
        WordSlideSum();
}

void CPrnManager::WordFillJouken()
{
    if (!m_pCase || !m_pWord)
        return;
    const int quake = m_pCase->GetQuake();
    CString n(u"１");
    // The normal state is tested first, so a fill dam without a seismic state still takes variant
    // ０.
    if (quake == 0)
        n = CString(u"０");
    else if (m_nCalcMethod == 7 || IsFillDam())
        n = CString(u"２");
    // Only the first ponding level is shown; without levels the blank value goes to the formatter.
    const double wl = m_pCase->m_tansuiLevels.empty() ? -9e32 : m_pCase->m_tansuiLevels.front();
    m_pWord->SetField(CString(u"ＷＬ"), WordFsPrRD(wl, 34));
    // The case keeps no correction factor λ of its own: it stays empty,
    // as on the paper report.
    m_pWord->SetField(CString(u"λ"), WordFsPrRD(-9e32, 2));
    m_pWord->SetField(CString(u"Ｋｈ"), WordFsPrRD(m_pCase->m_Kh, 21));
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＦｉｌｌＪｏｕｋｅｎ＿") + n);
}

// Prints the Fs formula in every case and goes on to the required force formula, explanations and
// legend only if follow is 1. Kinds 1 and 7, then kind 6, are finished in branches that return, so
// the code after them serves the remaining kinds.
void CPrnManager::WordFsPrSiki(int seismic, int follow)
{
    if (!m_pCase || !m_pWord)
        return;
    const int a = seismic;
    const int quake = m_pCase->GetQuake();
    const int k = m_nCalcMethod;
    CPrnStable report;
    WordBindStable(report);
    WordFelleSetumei(quake, nullptr);
    const CWordSikiSlices slices(report, *m_pCase);
    const bool legend = slices.NeedsLegend(quake);
    CString fsNo, prNo;
    GetFsPrSikiText(fsNo, prNo, a, m_pCase);
    const CString h = WordFelleSiki(k, m_nTansuiMethod, 0, report.GetStrengthKind());
    WordFormulaBlock(h, fsNo);
    if (follow != 1)
        return;
    const auto W = [](int n) { return CPrnManager::ToFullWidthNum(n); };
    const auto block = [this](const CString& name) { m_pWord->InsertBlock(name); };
    if (k == 1 || k == 7) {
        // Kind 7 always starts a new page here; kind 1 does so with the Kijun water level or for a
        // fill dam in the seismic state.
        if ((k == 1 && (IsKijunSuimen() || (a == 1 && IsFillDam()))) || k == 7)
            WordSetReturn();
        else
            WordGyokan(2);
        WordFormulaBlock(h, CString(k == 1 ? u"６" : u"１０"));
        if (k == 1 && a == 0 && IsFillDam())
            WordSetReturn();
        WordFormulaBlock(h, prNo);
        if (k == 7 && legend)
            block(WordFsPrLegendName(quake == 0 ? 7 : 8));
        return;
    }
    if (k == 6) {
        const int t = m_nShinJanbuKind;
        const CString sj(u"ＶＰ＿ＳｈｉｎＪａｎｂｕ２＿");
        const bool loads = slices.list.IsKajuExist(quake);
        WordGyokan(3);
        // The page breaks differ by variant and state. Variant 2 in the normal state with loads
        // and quake setting 0 runs: block 12, block ３, new page, block ８, block 15, the Pr
        // formula, then legend 2 if needed.
        if (t == 2) {
            WordFormulaBlock(h, CString(u"１２"));
            if (a == 1)
                WordSetReturn();
        }
        block(sj + W(t + 1));
        if (t == 2) {
            if (a == 0)
                WordSetReturn();
            if (loads)
                block(sj + CString(quake == 0 ? u"８" : u"９"));
            else
                WordFormulaBlock(h, CString(u"１４"));
            if (a == 1)
                WordFormulaBlock(h, CString(u"１０"));
            WordFormulaBlock(h, CString(u"１５"));
            if (a == 1)
                WordSetReturn();
        } else if (t == 0) {
            if (loads)
                block(sj + CString(quake == 0 ? u"６" : u"７"));
            else
                WordFormulaBlock(h, CString(u"１３"));
            if (a == 1)
                WordSetReturn();
        }
        WordFormulaBlock(h, prNo);
        if (t == 1 || t == 3)
            block(sj + CString(u"０"));
        if (legend) {
            if (t == 2)
                block(WordFsPrLegendName(2));
            else if (t == 0)
                block(WordFsPrLegendName(1));
            else if (t == 1 || t == 3)
                block(WordFsPrLegendName(0));
        }
        return;
    }
    if (quake == 1)
        WordSetReturn();
    else
        WordGyokan(1);
    if (k == 5) {
        // The variant with the free groundwater's seepage force has a block
        // of its own before the required force's.
        const CString s(m_pCase->m_nJanbuType == 1 ? u"５＋" : u"４＋");
        WordFormulaBlock(h, s + prNo);
        WordGyokan(3);
        WordFormulaBlock(h, W(a + 2));
    } else {
        WordFormulaBlock(h, prNo);
    }
    if (k == 3)
        WordFormulaBlock(h, CString(u"６"));
    // Of the kinds that get this far, 0, 2, 4 and 8 have seismic explanations; kind 4 takes two
    // blocks.
    if (a == 1 && k != 3 && k != 5 && k != 6 && k != 7 && k != 9) {
        const CString setumei(u"ＶＰ＿ＳｅｔｕｍｅｉＴ＿");
        if (k == 4) {
            block(setumei + CString(u"６"));
            block(setumei + CString(u"７"));
        } else {
            block(setumei + W(quake == 2 ? 9 : 5));
        }
    }
    if (!legend)
        return;
    if (k == 4)
        block(WordFsPrLegendName(quake == 0 ? 9 : 10));
    else if (k == 5)
        block(WordFsPrLegendName(0));
    else if (k == 0 || k == 2 || k == 3 || k == 8 || k == 9)
        block(WordFsPrLegendName(quake == 0 ? 3 : k == 9 ? 6 : 4));
}

// Works like WordFsPrSiki for the required force, but also keeps an estimate of the lines used,
// because the table of sections at its end has to know where the page ends.
void CPrnManager::WordPrSiki(int seismic, int follow)
{
    if (!m_pCase || !m_pWord)
        return;
    const int a = seismic;
    const int quake = m_pCase->GetQuake();
    const int k = m_nCalcMethod;
    // Negative settings count as 0, since both values enter the block numbers below.
    const int t = m_nShinJanbuKind < 0 ? 0 : m_nShinJanbuKind;
    const int bunbo = m_nIsBunbo < 0 ? 0 : m_nIsBunbo;
    const auto W = [](int n) { return CPrnManager::ToFullWidthNum(n); };
    const auto block = [this](const CString& name) { m_pWord->InsertBlock(name); };
    CPrnStable report;
    WordBindStable(report);
    // The state shifts each number by one: seismic with bunbo 1 gives p0 = 3. For kind 6 in
    // variant 2 the seismic m becomes 1 + 4 + 4 = 9 and tt becomes 13. Kind 3 with a nonzero
    // KeisanFsPr moves p0 up by 8, from 3 to 11.
    CString p0 = W(a + 2 * bunbo), m = W(a + 4), tt = quake == 2 ? CString(u"１２") : W(a + 6);
    if (k == 6) {
        m = W(a + 4 + 2 * t);
        tt = W(a + 12);
    } else if (k == 3 && report.KeisanFsPr(m_pCase) != 0) {
        p0 = W(a + 2 * bunbo + 8);
    }
    WordFelleSetumei(quake, nullptr);
    const CString h = WordFelleSiki(k, m_nTansuiMethod, 1, report.GetStrengthKind());
    WordFormulaBlock(h, p0);
    if (follow != 1)
        return;
    if (quake != 2 && k == 3 && a != 0)
        WordSetReturn();
    else
        m_nWordLine = (quake != 0 ? 15 : 7) + (m_pCase->IsCalcJanbu() ? 2 : 0);
    if (k == 6) {
        // Kind 6 has its closing block in two halves, with the variant's own block between them.
        WordFormulaBlock(h, tt + CString(u"＿１"));
        WordFormulaBlock(h, m);
        WordFormulaBlock(h, tt + CString(u"＿２"));
        m_nWordLine += quake != 0 ? 16 : 13;
        if (t == 2) {
            WordFormulaBlock(h, CString(u"１４"));
        } else if (t == 0) {
            WordFormulaBlock(h, CString(u"１５"));
            m_nWordLine += 2;
        }
    } else {
        WordGyokan(2);
        WordFormulaBlock(h, tt);
        m_nWordLine += quake != 0 ? 16 : 13;
    }
    const CWordSikiSlices slices(report, *m_pCase);
    if (slices.NeedsLegend(quake)) {
        // The legend keeps with the formulas before it: on their page where
        // it fits, else with their last lines on the next. The counter
        // takes its lines either way.
        const auto legend = [&](int lines, int n) {
            m_nWordLine += lines;
            block(WordFsPrLegendName(n));
        };
        // The first match wins, so the order matters: variant 0 of kind 6 must come before the
        // general test for kinds 5 and 6, and the tests for quake setting 0 before the seismic
        // ones. The first argument is the number of lines, the second the legend.
        if (k == 4 && quake == 0)
            legend(10, 9);
        else if (k == 4)
            legend(13, 10);
        else if (k == 6 && t == 0)
            legend(16, 1);
        else if (k == 5 || k == 6)
            legend(11, 0);
        else if (quake == 0 && (k == 0 || k == 2 || k == 3 || k == 8 || k == 9))
            legend(3, 3);
        else if (quake == 0 && k == 7)
            legend(3, 7);
        else if (k == 0 || k == 2 || k == 3 || k == 8)
            legend(3, 4);
        else if (k == 9)
            legend(3, 6);
        else if (k == 7)
            legend(3, 8);
    }
    if (!m_pCase->IsCalcBishopJanbu())
        return;
    // The resisting forces for the required force per slip-line section.
    report.MakeKukanResultSlicePr();
    const bool normalPlanned = arn::isvalids(m_pCase->m_PFs[0]);
    // The wide table with seismic columns needs both a seismic state and a valid planned value for
    // it.
    const bool qColumns = quake != 0 && arn::isvalids(m_pCase->m_PFs[1]);
    const CString head(qColumns ? u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ４＿９" : u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ４＿６");
    const CString row(qColumns ? u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ４＿１０" : u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ４＿７");
    if (m_nWordLine + 6 >= kWordFsPrPageLines)
        WordSetReturn();
    else
        WordGyokan(2);
    block(CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ４＿０"));
    m_nWordLine += 1;
    block(head);
    m_nWordLine += 4;
    double sums[6] = {0, 0, 0, 0, 0, 0};
    const auto forces = [&](double sn, double sq) {
        // Dashes go in first and are replaced only for a planned state, so an unplanned state
        // shows a dash in the total row too.
        m_pWord->SetField(CString(u"ＳＮ"), CString(u"－"));
        m_pWord->SetField(CString(u"ＳＱ"), CString(u"－"));
        if (normalPlanned)
            m_pWord->SetField(CString(u"ＳＮ"), WordFsPrRD(sn, 28));
        if (qColumns)
            m_pWord->SetField(CString(u"ＳＱ"), WordFsPrRD(sq, 28));
    };
    const auto lengths = [&](double d, double l, double w, double u) {
        m_pWord->SetField(CString(u"ｄ"), WordFsPrRD(d, 5));
        m_pWord->SetField(CString(u"ｌ"), WordFsPrRD(l, 22));
        m_pWord->SetField(CString(u"Ｗ"), WordFsPrRD(w, 32));
        m_pWord->SetField(CString(u"Ｕ"), WordFsPrRD(u, 31));
    };
    int i = 0;
    for (const auto& record : report.m_arrWork2) {
        const arn::RESULTSLICE* r = record.get();
        if (!r)
            continue;
        if (m_nWordLine >= kWordFsPrPageLines) {
            WordSetReturn();
            block(head);
            m_nWordLine += 3;
        }
        forces(r->S, r->Se);
        // Numbers count printed rows, so a null record leaves no gap.
        m_pWord->SetField(CString(u"Ｎｏ"), FormatInt(++i, INT_MIN, CString()));
        lengths(r->b, r->l, r->W, r->U);
        block(row);
        m_nWordLine += 1;
        // The order fixes the meaning of the sums: 0 to 3 go to lengths and 4 and 5 to forces
        // after the loop. The raw values are added, not the formatted texts.
        const double values[6] = {r->b, r->l, r->W, r->U, r->S, r->Se};
        for (int j = 0; j < 6; ++j)
            sums[j] += values[j];
    }
    // The total row reuses the row block, so each of its fields has to be set again, or the last
    // section's values would remain in it.
    forces(sums[4], sums[5]);
    m_pWord->SetField(CString(u"Ｎｏ"), CString(u"合計"));
    lengths(sums[0], sums[1], sums[2], sums[3]);
    block(row);
}
