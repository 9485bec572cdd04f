// The Newmark Word report's tables: the ground constants with the
// stability formula, the list of the computed circles, the time history,
// and the slice summary of the moved circle. Values are those of the
// printed report's record.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/PrnARN.h"
#include "report/kinds/PrnNewmark.h"

namespace {

// The titles the ground-constant tables and the list of the circles repeat
// on each page they go on to.
const CString kWordNmTisoTitle(u"地質定数");
const CString kWordNmListTitle(u"繰り返し円弧計算結果一覧");

CString WordNmTabNum(double x, int item) { return CPrnManager::FormatNum(x, item, true, CString()); }

// A value right-aligned in its field as the ground-constant tables show
// it; blanks for a value not given.
CString WordNmTabField(double x, int width, int item)
{
    CString out;
    CPrnARN::FormatValueBlank(x, width, item, -9e32, out, true);
    return out;
}

// Gives null when the case or the list is missing, and also when active shape 0 is absent or no
// topograph, as dynamic_cast yields null for both. The array stays with the topograph; callers
// take null as nothing to list.
const COwnArray<arn::CSpStratum>* WordNmTabStrata(const arn::CCase* c, const arn::CConditionList* cl)
{
    if (!c || !cl)
        return nullptr;
    const auto* terrain = dynamic_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    return terrain ? terrain->GetPolyArray() : nullptr;
}

} // namespace

// Writes the part both kinds share: title, formula and unit weights. It returns false before
// writing anything when there is no stratum, and the callers then drop the whole section. plain is
// the layout of the kind without repeated arcs. m_nWordLine is counted by hand, so each inserted
// block needs its own height added or the page breaks below shift.
bool CPrnManager::WordNewmarkTisoHead(CPrnNewmark& report, bool plain)
{
    CWordServer& word = *GetWord();
    const arn::CConditionList* cl = ::GetConditionList();
    const COwnArray<arn::CSpStratum>* strata = WordNmTabStrata(m_pCase, cl);
    if (!strata || strata->GetSize() < 1)
        return false;
    const CString s3(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿");
    word.InsertBlock(s3 + CString(u"０"));
    WordMidasi(kWordNmTisoTitle, 0, false);
    // This has to be a named object, because a temporary would end at once: the title must stand
    // as long as a break below can start a continuation page.
    const WordTableTitle continued(*this, kWordNmTisoTitle);
    word.InsertBlock(s3 + CString(u"０＿１"));
    if (!plain)
        m_nWordLine += 2;
    word.SetField(CString(u"ｓｔｒＡｎｔｅｉ"), report.GetCalcName() + CString(u"を用いる。"));
    const int add = plain ? 3 : 2;
    auto weight
        = [&](double v, int item) { return plain ? FormatNum(v, item, true, CString()) : WordNmTabField(v, 7, item); };
    const CString gw = weight(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType());
    const int n = strata->GetSize();
    if (n == 1) {
        const arn::CSpStratum* s = strata->GetAt(0);
        const double gt = s ? s->GetPropValue(3, *cl) : -9e32;
        const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
        // A single stratum is compared with 18.0, or with 1.8 outside SI units, and the wording
        // follows. In SI units 18.0 takes block １, 19.0 block ２ and 17.0 block ３. The comparison
        // is exact.
        const double threshold = si ? 18.0 : 1.8;
        word.SetField(CString(u"γ"), WordNmTabField(gt, 7, 16));
        word.SetField(CString(u"γ＿３"), CString(si ? u"18.0" : u"1.80"));
        word.InsertBlock(s3 + CString(gt == threshold ? u"１" : gt > threshold ? u"２" : u"３"));
        m_nWordLine += add;
        word.SetField(CString(u"γｗ"), gw);
        word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿８"));
        m_nWordLine += 1;
        WordGyokan(1);
    } else {
        word.InsertBlock(s3 + CString(u"４"));
        m_nWordLine += add;
        if (m_nWordLine > 0 && m_nWordLine + n + 2 > 41)
            WordSetReturn();
        word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿３"));
        m_nWordLine += 2;
        for (int i = 0; i < n; ++i) {
            const arn::CSpStratum* s = strata->GetAt(i);
            if (!s)
                continue;
            word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(s->GetPropString(0, *cl)));
            word.SetField(CString(u"Ｓｏｉｌ"), EscapeXml(s->GetPropString(1, *cl)));
            word.SetField(CString(u"γｔ"), weight(s->GetPropValue(3, *cl), 16));
            if (m_nWordLine + 1 >= 41) {
                WordSetReturn();
                word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿３"));
                m_nWordLine += 2;
            }
            word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿４"));
            m_nWordLine += 1;
        }
        word.SetField(CString(u"γｗ"), gw);
        word.InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿６"));
        m_nWordLine += 1;
        WordGyokan(1);
    }
    if (m_nWordLine > 36)
        WordSetReturn();
    word.InsertBlock(s3 + CString(u"５"));
    m_nWordLine += add;
    return true;
}

// Continues the page WordNewmarkTisoHead began, on the line count it left. Without strata only the
// heading is written.
void CPrnManager::WordNewmarkTisoRows(const arn::CNewmarkCommon& nm)
{
    // Peak strengths of the strata, residual ones kept by the Newmark
    // record per stratum property.
    CWordServer& word = *GetWord();
    const arn::CConditionList* cl = ::GetConditionList();
    const COwnArray<arn::CSpStratum>* strata = WordNmTabStrata(m_pCase, cl);
    const CString s3(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿");
    const WordTableTitle continued(*this, kWordNmTisoTitle);
    word.InsertBlock(s3 + CString(u"ＨＥＡＤ＿６"));
    m_nWordLine += 2;
    for (int i = 0; strata && i < strata->GetSize(); ++i) {
        const arn::CSpStratum* s = strata->GetAt(i);
        if (!s)
            continue;
        word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(s->GetPropString(0, *cl)));
        word.SetField(CString(u"ＧｅｏＮａｍｅ"), EscapeXml(s->GetPropString(1, *cl)));
        word.SetField(CString(u"Ｃ＿Ｐｅａｋ"), WordNmTabField(s->GetPropValue(5, *cl), 7, 3));
        word.SetField(CString(u"φ＿Ｐｅａｋ"), WordNmTabField(s->GetPropValue(4, *cl), 8, 10));
        // Residual strengths are looked up by the stratum's property index, not by its place in
        // the loop, so strata with the same index show the same pair. An index below 0 or past the
        // end, such as 3 with three entries, leaves both cells blank. Element 0 is the cohesion
        // and element 1 the friction angle.
        const int prop = s->GetPropIndex();
        const bool res = prop >= 0 && prop < int(nm.m_resStrength.size());
        word.SetField(CString(u"Ｃ＿Ｒｅｓ"), WordNmTabField(res ? nm.m_resStrength[size_t(prop)][0] : -9e32, 7, 3));
        word.SetField(CString(u"φ＿Ｒｅｓ"), WordNmTabField(res ? nm.m_resStrength[size_t(prop)][1] : -9e32, 8, 10));
        // A row that would make the page's 42nd line starts the next page,
        // in both modes.
        if (m_nWordLine + 1 > 41) {
            WordSetReturn();
            word.InsertBlock(s3 + CString(u"ＨＥＡＤ＿６"));
            m_nWordLine += 2;
        }
        word.InsertBlock(s3 + CString(u"ＤＡＴＡ＿７"));
        m_nWordLine += 1;
    }
}
// The ground constants come first, then on a new page the formula and the selected circle with its
// yield coefficients. When the head finds no strata, the second part is not written either.
void CPrnManager::WordNewmarkTiso(CPrnNewmark& report)
{
    if (!WordNewmarkTisoHead(report, false))
        return;
    WordNewmarkTisoRows(*report.m_pNewmark);
    WordSetReturn();
    // The selected circle's result under the formula of the repeated arcs.
    CWordServer& word = *GetWord();
    const arn::CConditionList* cl = ::GetConditionList();
    const arn::CNewmarkCommon& nm = *report.m_pNewmark;
    const bool enableU = m_pCase->IsEnableU();
    const bool u = report.RepeatPore() && cl && m_pCase->GetActiveShape(2, *cl);
    // The flag is changed only around WordAnteiSiki and put back by hand, so an early return added
    // between these lines would leave it changed. u itself goes on to choose the block at the end.
    m_pCase->SetEnableU(u);
    WordAnteiSiki(1);
    m_pCase->SetEnableU(enableU);
    int index = -1;
    const arn::CNewmark* rep = report.Repeat();
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    // The index counts from 0 and the printed number from 1: index 4 shows as 5. Without a repeat
    // record it stays at -1 and the number becomes 0.
    word.SetField(CString(u"Ｎｏ"), arn::GetIntStr(index + 1));
    word.SetField(CString(u"Ｘｃ"), p ? WordNmTabNum(p->xc, 33) : CString());
    word.SetField(CString(u"Ｙｃ"), p ? WordNmTabNum(p->yc, 33) : CString());
    word.SetField(CString(u"Ｒ"), p ? WordNmTabNum(p->r, 33) : CString());
    word.SetField(CString(u"ＫｈＲｅｖ"), p ? WordNmTabNum(p->KhRev, 43) : CString());
    word.SetField(
        CString(u"ＫｈＲｅｖＲｅｓ"), nm.m_bResidual && p ? WordNmTabNum(p->KhRevRes, 43) : CString(u"     -"));
    word.SetField(CString(u"ｓｔｒＳｉｋｉ"), report.GetCalcName());
    word.SetField(CString(u"Ｔｙｐｅ"), report.GetPoreText());
    WordGyokan(2);
    // Without pore water the block is ３, whatever the method. With it, method 8 takes ４ and the
    // other methods take ５.
    word.InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿")
        + CString(!u                         ? u"３"
                : report.RepeatMethod() == 8 ? u"４"
                                             : u"５"));
    word.InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿６"));
}

void CPrnManager::WordNewmarkTisoRa(CPrnNewmark& report)
{
    if (!WordNewmarkTisoHead(report, true))
        return;
    // One strength over the whole slip surface is one row of its own; the
    // list takes no residual strength, so those cells stay empty.
    arn::CNewmarkCommon& nm = *report.m_pNewmark;
    // The record's own condition list goes before the program's. With neither, same stays false
    // and the strengths are written per stratum.
    const arn::CConditionList* cl = nm.GetConditionList() ? nm.GetConditionList() : ::GetConditionList();
    arn::SCF shared;
    int kind = -1;
    bool same = false;
    if (cl) {
        arn::CCase& c = nm.m_case;
        arn::CCalcDriver driver;
        driver.SetDataPtr(&c, cl);
        driver.CreateCalc(c);
        arn::CSliceList list;
        list.SetSliceArray(*cl, c);
        same = list.GetInfoSameSlideStrength(shared, kind);
    }
    if (same) {
        CWordServer& word = *GetWord();
        const CString s3(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ３＿");
        word.InsertBlock(s3 + CString(u"ＨＥＡＤ＿１０"));
        word.SetField(CString(u"Ｃ＿Ｐｅａｋ"), WordNmTabField(shared.m_c, 7, 3));
        word.SetField(CString(u"φ＿Ｐｅａｋ"), WordNmTabField(shared.m_phi, 8, 10));
        word.SetField(CString(u"Ｃ＿Ｒｅｓ"), CString());
        word.SetField(CString(u"φ＿Ｒｅｓ"), CString());
        word.InsertBlock(s3 + CString(kind == 4 || kind == 5 ? u"ＤＡＴＡ＿１２" : u"ＤＡＴＡ＿１１"));
    } else {
        WordNewmarkTisoRows(nm);
    }
    WordSetReturn();
    WordAnteiSiki(report.m_Stable.m_bQuake != 0 ? 1 : 0);
}

// The conditions read the document's arc case, the one the search ran on.
int CPrnManager::WordNewmarkItiranTitle(arn::CArcSetRadius* set, arn::CArcCase* /*arc*/)
{
    if (!set)
        return 0;
    // The arc set's case replaces m_pCase before the memo and the conditions are written, so that
    // the conditions are those of the search. It is not put back here: a caller that needs its own
    // case must save it, as WordNewmarkResult1 does.
    if (const arn::CCase* c = set->GetCase())
        m_pCase = const_cast<arn::CCase*>(c);
    WordCaseMemo(kWordNmListTitle, false);
    WordEnkoJouken(set->WhatKind());
    return m_nWordLine;
}

void CPrnManager::WordNewmarkResult1(CPrnNewmark& report)
{
    CWordServer& word = *GetWord();
    const arn::CNewmark* rep = report.Repeat();
    if (!rep)
        return;
    const CString s1(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿");
    // The search conditions are those of the arc set's own case; the
    // sections after the list go on with the Newmark record's case.
    struct CaseBack
    {
        arn::CCase*& ref;
        arn::CCase* keep;
        // ref is bound to the member itself and keep holds its value on entry, so m_pCase comes
        // back however the function ends, after WordNewmarkItiranTitle has changed it.
        ~CaseBack() { ref = keep; }
    } back {m_pCase, m_pCase};
    // A record the case view never handed its lists reads the program's.
    arn::CRepeatList* repeats = rep->GetRepeatList() ? rep->GetRepeatList() : GetRepeatList();
    arn::CArcCase* arc = rep->GetArcCase() ? rep->GetArcCase() : (m_pDoc ? m_pDoc->GetArcCase() : nullptr);
    // The conditions and the circles are one list: each page it goes on to
    // says so.
    const WordTableTitle continued(*this, kWordNmListTitle);
    // With the repeat list or the arc case missing, the title function gets null and writes
    // nothing; the table of circles still follows.
    WordNewmarkItiranTitle(repeats && arc ? repeats->GetActiveArcset(arc) : nullptr, arc);
    if (m_nWordLine > 31)
        WordSetReturn();
    else
        WordGyokan(1);
    const arn::CRepeateKey* key = report.RepeatKey();
    const arn::CRepeateKey fallback;
    const arn::CRepeateKey& k = key ? *key : fallback;
    word.SetField(CString(u"ｓｔｒＫｙ"), k.GetPrintMoji_Ky());
    word.SetField(CString(u"ｓｔｒＦｓ"), k.GetPrintMoji_Fs());
    word.SetField(CString(u"ｓｔｒＤｅｐｔｈ"), k.GetPrintMoji_Depth());
    word.InsertBlock(s1 + CString(u"８"));
    m_nWordLine += 4;
    word.InsertBlock(s1 + CString(u"ＨＥＡＤ＿９"));
    m_nWordLine += 2;
    const bool residual = report.m_pNewmark->m_bResidual != 0;
    int i = 0;
    for (const arn::NewmarkArcPoint& p : rep->GetPoints()) {
        word.SetField(CString(u"Ｎｏ"), arn::GetIntStr(++i));
        word.SetField(CString(u"Ｘｃ"), WordNmTabNum(p.xc, 33));
        word.SetField(CString(u"Ｙｃ"), WordNmTabNum(p.yc, 33));
        word.SetField(CString(u"Ｒ"), WordNmTabNum(p.r, 33));
        // Hash marks stand for a safety factor over 99999.999, of zero or below. Written as !(p.fs
        // > 0.0), the test also catches NaN, which fails every ordered comparison.
        word.SetField(
            CString(u"Ｆｓ"), p.fs > 99999.999 || !(p.fs > 0.0) ? CString(u"#########") : WordNmTabNum(p.fs, 13));
        word.SetField(CString(u"ＫｈＲｅｖ"), WordNmTabNum(p.KhRev, 43));
        word.SetField(CString(u"ＫｈＲｅｖＲｅｓ"), residual ? WordNmTabNum(p.KhRevRes, 43) : CString());
        word.SetField(CString(u"Ｄｅｐｔｈ"), WordNmTabNum(p.depth, 33));
        if (m_nWordLine + 2 > 41) {
            WordSetReturn();
            word.InsertBlock(s1 + CString(u"ＨＥＡＤ＿９"));
            m_nWordLine += 2;
        }
        word.InsertBlock(s1 + CString(u"ＤＡＴＡ＿１０"));
        m_nWordLine += 1;
    }
}

void CPrnManager::WordNewmarkResult2(CPrnNewmark& report)
{
    CWordServer& word = *GetWord();
    const arn::CNewmarkCommon& nm = *report.m_pNewmark;
    const arn::DatNewmarkArray* history = nm.GetCurrentResult();
    if (!history || history->GetSize() < 1)
        return;
    const bool repeat = nm.WhatNM() == 15;
    const arn::CNewmark* rep = repeat ? report.Repeat() : nullptr;
    int index = -1;
    const arn::NewmarkArcPoint* p = rep ? rep->GetCurrentSelectRes(index) : nullptr;
    const double radius = rep ? rep->GetCurrentCont().GetRadius() : 1.0;
    // Two choices give four layouts. t holds the block family of the kind, and the summary, head,
    // row and foot numbers change together once the slices are re-cut. Before that the moments and
    // the yield coefficient stand once in the summary; afterwards each row carries its own.
    const CString t(repeat ? u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２＿" : u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ２Ｒａ＿");
    const bool moved = nm.m_bReCut != 0;
    const CString summary(moved ? u"１２" : u"７"), head(moved ? u"ＨＥＡＤ＿１３" : u"ＨＥＡＤ＿８"),
        row(moved ? u"ＤＡＴＡ＿１４" : u"ＤＡＴＡ＿９"), foot(moved ? u"１５" : u"１１");
    const int extra = moved ? 4 : 2;
    const WordTableTitle continued(*this, CString(moved ? u"時刻歴計算結果（移動後の円弧）" : u"時刻歴計算結果"));
    word.SetField(CString(u"ＷａｖｅＮａｍｅ"), EscapeXml(nm.GetCurrentDataName()));
    const arn::DatNewmark* firstStep = history->GetFirst();
    const arn::CNewmarkRA_CalcBase* b1 = nm.GetRABase(1);
    const arn::CNewmarkRA_CalcBase* b3 = nm.GetRABase(3);
    if (!moved) {
        double ky = -9e32;
        // With residual strength the summary quotes the first step's coefficient; without it, the
        // selected circle's or the one the report computes.
        if (nm.m_bResidual)
            ky = firstStep->GetNowKy();
        else if (repeat)
            ky = p ? p->KhRev : -9e32;
        else
            ky = report.ComputeKy(0);
        word.SetField(CString(u"Ｋｙ"), WordNmTabNum(ky, 43));
        if (repeat) {
            word.SetField(CString(u"Ｊ"), WordNmTabNum(firstStep->GetNowJ(false), 38));
            word.SetField(CString(u"ＭＤＫ"), WordNmTabNum(firstStep->GetNowMdk(), 38));
            word.SetField(CString(u"ＭＲＫ"), WordNmTabNum(firstStep->GetNowMrk(), 38));
            // This is the height of the summary block inserted further down. It is 10 for the
            // other kind and 3 after the movement, and has to change together with the block.
            m_nWordLine += 6;
        } else {
            // The mass and the fields numbered 0 keep this zero, and so do the radius and arm of
            // form 2, which base leaves out when lengths is false.
            const CString preset(u"        0.000");
            word.SetField(CString(u"ｍａｓｓ"), preset);
            for (int k = 0; k <= 3; ++k)
                for (const char16_t* f : {u"ｒ", u"Ｊ", u"ＭＤＫ", u"ＭＲＫ", u"ａ"})
                    word.SetField(CString(f) + ToFullWidthNum(k), preset);
            auto base = [&](int k, const arn::CNewmarkRA_CalcBase& b, bool lengths) {
                const CString n = ToFullWidthNum(k);
                if (lengths) {
                    word.SetField(CString(u"ｒ") + n, WordNmTabNum(b.GetRadius(), 38));
                    word.SetField(CString(u"ａ") + n, WordNmTabNum(b.GetArm(), 38));
                }
                word.SetField(CString(u"Ｊ") + n, WordNmTabNum(b.GetMoment(false), 38));
                word.SetField(CString(u"ＭＤＫ") + n, WordNmTabNum(b.GetMdk(), 38));
                word.SetField(CString(u"ＭＲＫ") + n, WordNmTabNum(b.GetMrk(), 38));
            };
            if (b1 && b1->IsCalcParamData())
                base(1, *b1, true);
            if (const arn::CNewmarkRA_CalcBase* b2 = nm.GetRABase(2))
                base(2, *b2, false);
            if (b3 && b3->IsCalcParamData())
                base(3, *b3, true);
            m_nWordLine += 10;
        }
    } else {
        m_nWordLine += 3;
    }
    word.InsertBlock(t + summary);
    WordGyokan(2);
    word.InsertBlock(t + head);
    m_nWordLine += 2;
    // The displacement of a rigid form scaled by its radius over its arm;
    // an arm of 0 has none.
    auto scaled = [&](double d, const arn::CNewmarkRA_CalcBase* b) {
        // A form that is absent or has no computed parameters gives an empty cell, and a dash
        // marks an arm or radius that cannot be used. Otherwise 0.40 with an arm of 8 and a radius
        // of 10 gives 0.40 / 8 * 10 = 0.50.
        if (!b || !b->IsCalcParamData())
            return CString();
        if (!arn::isvalids(b->GetArm()) || b->GetArm() == 0 || !arn::isvalids(b->GetRadius()))
            return CString(u"-");
        return WordNmTabNum(d / b->GetArm() * b->GetRadius(), 38);
    };
    for (int i = 0; i < history->GetSize(); ++i) {
        const arn::DatNewmark* step = history->GetResult(i);
        if (!step)
            continue;
        word.SetField(CString(u"ｓｔｒＢｉｋｏｕ"), CString());
        word.SetField(CString(u"δ１"), CString());
        word.SetField(CString(u"δ２"), CString());
        const double d = step->GetDisplacement(radius);
        word.SetField(CString(u"ｔ"), WordNmTabNum(step->GetTime(), 38));
        word.SetField(CString(u"Ｋｈ"), WordNmTabNum(step->GetHorizontal(), 43));
        word.SetField(CString(u"Ａｃｃ"), WordNmTabNum(step->GetAcc(), 46));
        word.SetField(CString(u"Ｖｅｌ"), WordNmTabNum(step->GetVel(), 46));
        word.SetField(CString(u"θ"), WordNmTabNum(step->GetRot(), 46));
        word.SetField(CString(u"δ"), WordNmTabNum(d, 38));
        // After a re-cut these values can differ from step to step, so they stand in the row. A
        // coefficient of exactly 100.0 prints as a dash.
        if (moved) {
            word.SetField(
                CString(u"Ｋｙ"), step->GetNowKy() == 100.0 ? CString(u"-") : WordNmTabNum(step->GetNowKy(), 43));
            word.SetField(CString(u"ＭＤＫ"), WordNmTabNum(step->GetNowMdk(), 38));
            word.SetField(CString(u"ＭＲＫ"), WordNmTabNum(step->GetNowMrk(), 38));
            word.SetField(CString(u"Ｊ"), WordNmTabNum(step->GetNowJ(false), 38));
        }
        if (!repeat) {
            word.SetField(CString(u"δ１"), scaled(d, b1));
            // The second scaled column belongs to form 3, not to form 2.
            word.SetField(CString(u"δ２"), scaled(d, b3));
        }
        // The foot has to fit under the row. Before the movement a page closes with 38 lines used
        // (38 + 2 + 1 = 41), after it with 36 (36 + 4 + 1 = 41). Each closed page gets its own
        // foot, and the next one starts with the heading.
        if (m_nWordLine + extra + 1 >= 41) {
            WordGyokan(2);
            word.InsertBlock(t + foot);
            WordSetReturn();
            word.InsertBlock(t + head);
            m_nWordLine += 2;
        }
        word.InsertBlock(t + row);
        m_nWordLine += 1;
    }
    WordGyokan(2);
    word.InsertBlock(t + foot);
    m_nWordLine += extra;
}

void CPrnManager::WordNewmarkSlice(CPrnNewmark& report, bool first)
{
    // WordNewmarkMain sets this pointer only for a re-cut circle with item 11 at 1; without it
    // nothing is written.
    arn::CNewmarkCommon* nm = report.m_Stable.m_pNewmark;
    CWordServer* word = GetWord();
    if (!nm || !word)
        return;
    arn::CCalcDriver driver;
    arn::CNewmarkTempData temp;
    report.m_Stable.MakeNewmarkMovedDriver(driver, temp);
    // The list is a reference into driver, so driver has to live until the last section is
    // written.
    arn::CSliceList& list = driver.GetSliceList();
    // Without slices the function ends before the landscape section is opened: a plain page break,
    // the upright title line and one block are all it writes.
    if (list.GetSize() == 0) {
        if (!first)
            WordSetReturn();
        WordCaseMemo(CString(u"スライス集計表"), false);
        word->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿１３"));
        return;
    }
    if (!first)
        word->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
    // The landscape title line: the portrait one would turn the section
    // back, leaving a blank landscape page and the wide tables cut off on
    // portrait pages.
    WordCaseMemo(CString(u"スライス集計表"), true);
    {
        // The inner braces end this title before the page break below, so the page of the figure
        // does not count as a continuation of the table.
        const WordTableTitle continued(*this, CString(u"スライス集計表"));
        WordSliceSections(list, [&](int i) {
            WordSliceTopHead(i, -1, CString(), &list);
            WordGyokan(1);
            WordSliceTop(i, &list);
            WordGyokan(1);
            WordSliceInfo(i, &list, nullptr);
        });
    }
    WordSetReturn();
    WordSliceFigure(CString(u"DANMEN_SLICE_0"), CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿０"));
}
