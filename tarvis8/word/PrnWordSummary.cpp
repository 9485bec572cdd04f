// The summary of the Word reports: the cover, the site block, the figure of
// the case with its summary values, the slip-data table by slip-line
// section and the totals table by section. The values are computed afresh
// from the case.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"
#include "report/stable/SliceStrengthRun.h"
#include "view/ARNwinView.h"

#include <cmath>

namespace {

const CString kSummaryNone;

CString SummaryNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, kSummaryNone); }

// The slices of the case as the summary shows them, computed with the
// report's formula: Fs and, at the planned safety factors, Pr.
struct SummaryCalc
{
    arn::CSliceList list;
    arn::CCalcDriver driver;
    // Index 0 is the normal state and 1 the seismic one; -9e32 stays where a value was not
    // calculated.
    double fs[2] = {-9e32, -9e32};
    double pr[2] = {-9e32, -9e32};
};

// Fills calc in two steps that share one list and one driver: first the slices with both safety
// factors, then Pr at the planned factors. The order matters, as KeisanPr works on the list the
// first step filled.
void SummaryCompute(CPrnStable& report, arn::CCase& c, SummaryCalc& calc)
{
    // Has to live across both calculations, so that Fs and Pr are found with the report's formula.
    CCalcKindScope kind(c, report.m_nCalcMethod);
    report.CalcReportSliceList(calc.list, calc.driver, calc.fs[0], calc.fs[1]);
    calc.driver.KeisanPr(calc.pr[0], calc.pr[1], c.m_PFs[0], c.m_PFs[1], &calc.list);
}

// One section of the slip line; false when the list has no such section.
struct SummarySection
{
    // Both indexes belong to the section, so loops over it run up to and including last.
    int first = 0, last = 0;
    arn::CDPoint start, end;
    bool isArc = false;
    arn::CArc arc;
    // The members are the output arguments of the call; use them only after it has returned true.
    bool Read(const arn::CSliceList& list, int k) { return list.GetKukanInfo(k, first, last, start, end, isArc, arc); }
};

// The Janbu crown crack is shown (formula kinds 5 and 6 with the crack).
bool SummaryCrack(int kind, const arn::CSliceList& list) { return (kind == 5 || kind == 6) && list.IsCrack(); }

} // namespace

// Writes the summary in page order: site block, figure with its values, then the tables on a new
// page. The mode matters only to the ordinary figure, where it numbers the ponding picture.
void CPrnManager::WordKaniReport(int mode)
{
    if (!m_pWord || !WordHasSlipFace())
        return;
    WordGenba(GetCalcMethodName(m_nCalcMethod, m_nTansuiMethod, m_nJanbuKind, m_nShinJanbuKind));
    WordGyokan(3);
    if (IsTakuchiCalc())
        WordKaniReportTakuchiPic();
    else
        WordKaniReportPic(mode);
    // The slip-surface tables go on past the summary's first page: the
    // pages they fill say which section they continue.
    const WordTableTitle title(*this, CString(u"安定計算総括表（続き）"));
    WordSetReturn();
    // The table follows its page break while title is still alive, so the breaks inside the table
    // fall under it too. The figure page was written before title was declared.
    WordKaniReportTable();
}

// Computes the case, inserts a figure, sets the value fields and then picks the blocks that show
// them. Fields are set for both states regardless of need; which of them appear is settled by the
// block numbers at the end.
void CPrnManager::WordKaniReportPic(int mode)
{
    if (!m_pWord || !m_pCase)
        return;
    CWordServer& word = *m_pWord;
    arn::CCase& c = *m_pCase;
    CPrnStable report;
    WordBindStable(report);
    // The ponding data must be in the report before SummaryCompute() builds the slices from it.
    if (arn::CTaisakukou* works = Taisakukou())
        report.m_pTansuiData = &works->GetTansui();
    SummaryCalc calc;
    SummaryCompute(report, c, calc);
    const arn::CSliceList& list = calc.list;

    const bool ponding = m_nCalcMethod == 1 && m_nWordKind == 1;
    if (ponding) {
        // The mode goes into both names: mode 0 asks for the picture TANSUI0 and the block ending
        // in １５＿０.
        CString id;
        id.Format(CString("TANSUI%d"), mode);
        WordInsertPicture(id, CRect(0, 0, 900, 460));
        word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１５＿") + ToFullWidthNum(mode));
    } else if (m_pView && m_pView->DrawOption().flag[0]) {
        WordInsertPicture(CString("SLICE_DANMEN"), CRect(0, 0, 975, 500));
        word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿３"));
    } else {
        WordInsertPicture(CString("DANMEN"), CRect(0, 0, 900, 450));
        word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"));
    }
    // The same 15 lines are counted for each of the three figures, although their pictures differ
    // in size.
    m_nWordLine += 15;
    WordGyokan(3);

    const int kind = m_nCalcMethod;
    const int quake = c.GetQuake();
    const bool seismic = quake != 0;
    const bool seismicOnly = quake == 2;
    // The pore-pressure column is dropped only in a report of kind 2 whose case has U switched
    // off.
    const bool useU = m_nWordKind != 2 || c.IsEnableU();
    // The ponding print case gives the water levels and their state; a
    // falling case keeps the water left in the slope as its second level.
    const bool pondingCase = report.IsTansuiPrintCase();
    // 0 is no ponding print case, 1 a rising level and 2 a falling one.
    const int waterState = pondingCase ? (report.m_bTansuiDown ? 2 : 1) : 0;
    // Outside a ponding print case the first level of the case is shown, or the no-value mark if
    // it has none.
    const double wl
        = pondingCase ? report.m_dTansuiValue1 : (c.m_tansuiLevels.empty() ? -9e32 : c.m_tansuiLevels.front());
    // Without a valid second level wl0 becomes an exact copy of wl, which is what the equality
    // test further down relies on.
    const double wl0 = pondingCase && arn::isvalids(report.m_dTansuiValue2) ? report.m_dTansuiValue2 : wl;
    // Formula 7 in ponding mode shares the water-level blocks with formula 1.
    const bool fill = kind == 7 && c.IsTansuiKeisanModeNow();

    word.SetField(CString(u"Ｌ"), SummaryNum(list.GetTotalL(), 22));
    word.SetField(CString(u"Ａ"), SummaryNum(list.GetTotalA(), 1));
    word.SetField(CString(u"ＮＮ"), SummaryNum(list.GetTotalN(), 24));
    word.SetField(CString(u"Ｕ"), SummaryNum(list.GetTotalU(), 31));
    word.SetField(CString(u"ＳＮ"), SummaryNum(list.GetTotalS(), 28));
    word.SetField(CString(u"ＴＮ"), SummaryNum(list.GetTotalT(), 29));
    word.SetField(CString(u"ＦｓＮ"), SummaryNum(calc.fs[0], 13));
    word.SetField(CString(u"ＰｒＮ"), SummaryNum(calc.pr[0], 25));
    // A planned factor that is not given leaves its field with the text for no value instead of
    // passing the mark on to the number format.
    word.SetField(CString(u"ｐＦｓＮ"), arn::isvalids(c.m_PFs[0]) ? SummaryNum(c.m_PFs[0], 13) : kSummaryNone);
    word.SetField(CString(u"ｆ０"), SummaryNum(list.m_f0, 9));
    word.SetField(CString(u"ＷＬ"), SummaryNum(wl, 34));
    // The crown force: the crack's water thrust, or the one simplified
    // Janbu puts on the head of the mass without a crack.
    const bool crack = SummaryCrack(kind, list);
    // Three cases: a shown crack gives its own thrust, formula 5 without a crack gives the crown
    // force if valid, and the rest get a dash. Formula 6 without a crack therefore shows a dash.
    if (crack)
        word.SetField(CString(u"Ｑ"), SummaryNum(list.m_crack.Q, 26));
    else if (kind == 5 && arn::isvalids(list.GetCrownQ()))
        word.SetField(CString(u"Ｑ"), SummaryNum(list.GetCrownQ(), 26));
    else
        word.SetField(CString(u"Ｑ"), CString(u"-"));
    word.SetField(CString(u"Ｚｗ"), crack ? SummaryNum(c.GetCrackZw(), 35) : CString(u"-"));
    word.SetField(CString(u"ＮＱ"), SummaryNum(list.GetTotalNNe(), 24));
    word.SetField(CString(u"ＳＱ"), SummaryNum(list.GetTotalSe(), 28));
    word.SetField(CString(u"ＴＱ"), SummaryNum(list.GetTotalTTe(), 29));
    word.SetField(CString(u"Ｋｈ"), SummaryNum(c.m_Kh, 21));
    word.SetField(CString(u"ＦｓＱ"), SummaryNum(calc.fs[1], 13));
    word.SetField(CString(u"ＰｒＱ"), SummaryNum(calc.pr[1], 25));
    word.SetField(CString(u"ｐＦｓＱ"), arn::isvalids(c.m_PFs[1]) ? SummaryNum(c.m_PFs[1], 13) : kSummaryNone);
    word.SetField(
        CString(u"ＳｉｋｉＮａｍｅ"), GetCalcMethodName(kind, m_nTansuiMethod, m_nJanbuKind, m_nShinJanbuKind));

    // Null when there is no document; the uses below test for it.
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const bool repeat = c.IsRepeatCaseSetting();
    if (repeat) {
        const arn::CRepMeshPoint* p = nullptr;
        // Formula 1 keeps its selected circle in the arc case itself, the others in the result
        // mesh, which may not exist yet. Without a selected point the three fields are emptied.
        if (arc)
            p = kind == 1 ? arc->GetCurrentSelectPoint()
                          : (arc->GetResultMesh() ? arc->GetResultMesh()->GetSelected() : nullptr);
        word.SetField(CString(u"Ｘ"), p ? FormatNum(p->xc, 33, true, kSummaryNone) : kSummaryNone);
        word.SetField(CString(u"Ｙ"), p ? FormatNum(p->yc, 33, true, kSummaryNone) : kSummaryNone);
        word.SetField(CString(u"Ｒ"), p ? FormatNum(p->r, 33, true, kSummaryNone) : kSummaryNone);
    }

    const CString p1(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿"), p2(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿"),
        p3(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿");
    const CString rv(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＲｖ＿");
    // A path of its own that ends with a return: it fills the strength fields, writes four blocks
    // and uses none of the block choices below.
    if (m_nWordKind == 2 && arc && arc->m_bGyaku) {
        // The back-calculation over repeated arcs: its assumed Fs, the
        // strengths of the selected circle and those the arc case adopted.
        const arn::CRepMeshPoint* p = arc->GetCurrentSelectPoint();
        // Fields ending in ０ take the values of the selected circle, those without it the adopted
        // ones. If no circle is selected, -9e32 is passed as the no-value mark.
        word.SetField(CString(u"Ｆｓ０"), SummaryNum(arc->GetKey().m_assumedFs, 14));
        word.SetField(CString(u"Ｃ０"), FormatNum(p ? p->c0 : -9e32, 3, true, kSummaryNone));
        word.SetField(CString(u"φ０"), FormatNum(p ? p->phi0 : -9e32, 10, true, kSummaryNone));
        word.SetField(CString(u"ｔａｎφ０"), FormatNum(p ? p->tanPhi0 : -9e32, 11, true, kSummaryNone));
        word.SetField(CString(u"Ｃ"), SummaryNum(arc->m_adoptC, 3));
        word.SetField(CString(u"φ"), SummaryNum(arc->m_adoptPhi, 10));
        word.SetField(CString(u"ｔａｎφ"), SummaryNum(arc->m_adoptTanPhi, 11));
        // The states the circles were computed in, as on paper.
        word.InsertBlock(rv + ToFullWidthNum(!seismic ? 9 : fill ? 8 : seismicOnly ? 11 : 10));
        // The same block that the ordinary path adds for a repeated case.
        word.InsertBlock(p3 + ToFullWidthNum(15));
        // Leaving out U adds 10 to the block number: 6, 5 and 4 become 16, 15 and 14. Both states
        // without U thus give 14.
        const int totals = !seismic ? (useU ? 6 : 16) : seismicOnly ? (useU ? 5 : 15) : (useU ? 4 : 14);
        word.InsertBlock(rv + ToFullWidthNum(totals));
        word.InsertBlock(rv + ToFullWidthNum(12));
        return;
    }

    // The first block is chosen by formula before state. Formula 5 takes block 7 with a seismic
    // state and 6 without; the separate seismic-only block is reached only by formulas not caught
    // earlier.
    if (kind == 5 || kind == 6) {
        word.InsertBlock(p1 + ToFullWidthNum(seismic ? 7 : 6));
    } else if (kind == 1 || fill) {
        if (waterState == 0) {
            word.InsertBlock(p1 + ToFullWidthNum(seismic ? 9 : 8));
        } else {
            // One level shows the word for rising or falling and no arrow; two levels show the
            // second value with an arrow. For example, 10 with no second level gives the word,
            // while 10 and 8 give the arrow and 8.
            if (wl == wl0) {
                word.SetField(CString(u"ＷＬ０"), CString(waterState == 1 ? u"上昇時" : u"下降時"));
                word.SetField(CString(u"Ａｒｗ"), kSummaryNone);
            } else {
                word.SetField(CString(u"ＷＬ０"), SummaryNum(wl0, 38));
                word.SetField(CString(u"Ａｒｗ"), CString(u"→"));
            }
            word.InsertBlock(p3 + ToFullWidthNum(seismic ? 9 : 8));
        }
    } else if (seismicOnly) {
        word.InsertBlock(p3 + ToFullWidthNum(11));
    } else {
        // Only quake 0 and 1 arrive here, giving blocks 10 and 11.
        word.InsertBlock(p1 + ToFullWidthNum(seismic ? 11 : 10));
    }
    if (repeat)
        word.InsertBlock(p3 + ToFullWidthNum(15));
    // The second block holds the totals. Formulas 4 to 6 are tested before the seismic-only case,
    // so with quake 2 they still take block 13 of their own set.
    if (kind == 5 || kind == 6)
        word.InsertBlock(p1 + ToFullWidthNum(seismic ? 13 : 12));
    else if (kind == 4)
        word.InsertBlock(p2 + ToFullWidthNum(seismic ? 13 : 12));
    else if (seismicOnly)
        word.InsertBlock(p3 + ToFullWidthNum(useU ? 12 : 13));
    else if (useU)
        word.InsertBlock(p1 + ToFullWidthNum(seismic ? 5 : 4));
    else
        word.InsertBlock(p1 + ToFullWidthNum(seismic ? 15 : 14));
    // Comes in addition to the totals block chosen above, not in place of it.
    if (kind == 3)
        word.InsertBlock(CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＲＡ＿６"));
}

// Writes the section table and then the totals table. The case is computed again here because the
// results in WordKaniReportPic() are local to it.
void CPrnManager::WordKaniReportTable()
{
    if (!m_pWord || !m_pCase)
        return;
    CWordServer& word = *m_pWord;
    arn::CCase& c = *m_pCase;
    const int kind = m_nCalcMethod;
    // In this case the totals table has a single set of columns, and the seismic sums are written
    // into the normal fields. Ponding, Bishop and Janbu keep both sets.
    const bool seismicCols = c.GetQuake() == 2 && !c.IsTansuiKeisanModeNow() && !c.IsCalcBishopJanbu();
    CPrnStable report;
    WordBindStable(report);
    if (arn::CTaisakukou* works = Taisakukou())
        report.m_pTansuiData = &works->GetTansui();
    SummaryCalc calc;
    SummaryCompute(report, c, calc);
    const arn::CSliceList& list = calc.list;

    // Part 1: the slip-line sections with their strengths.
    const CString head1(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿１");
    word.InsertBlock(head1);
    m_nWordLine += 4;
    const bool crack = SummaryCrack(kind, list);
    for (int k = 0; k < list.GetKukanSize(); ++k) {
        SummarySection sec;
        if (!sec.Read(list, k))
            continue;
        const bool isArc = sec.isArc;
        // The crack belongs to the section that starts with the crack slice; the flag lets the
        // strength runs treat that section apart.
        const bool crackSection = crack && sec.first == list.GetCrackSlice();
        const std::vector<SliceStrengthRun> runs
            = SliceStrengthRuns(list, sec.first, sec.last, sec.start, sec.end, crackSection);
        // One row per stretch of equal strength; the section number stands on the first row and 〃
        // on the others.
        for (size_t r = 0; r < runs.size(); ++r) {
            const SliceStrengthRun& run = runs[r];
            const arn::CSlice* s = list.GetSlicePtr(run.first);
            const double coh = run.c, phi = run.phi;
            CString no;
            no.Format(CString("%d"), k + 1);
            word.SetField(CString(u"Ｎｏ"), r == 0 ? no : CString(u"〃"));
            if (run.hasEnds) {
                word.SetField(CString(u"Ｘｓ"), SummaryNum(run.start.x, 33));
                word.SetField(CString(u"Ｙｓ"), SummaryNum(run.start.y, 34));
                word.SetField(CString(u"Ｘｅ"), SummaryNum(run.end.x, 33));
                word.SetField(CString(u"Ｙｅ"), SummaryNum(run.end.y, 34));
            } else {
                for (const char16_t* f : {u"Ｘｓ", u"Ｙｓ", u"Ｘｅ", u"Ｙｅ"})
                    word.SetField(CString(f), CString(u"-"));
            }
            word.SetField(CString(u"Ｃ"), FormatNum(arn::CUnitFilter::RoundUnit(coh, 3), 3, true, kSummaryNone));
            word.SetField(CString(u"φ"), FormatNum(arn::CUnitFilter::RoundUnit(phi, 10), 10, true, kSummaryNone));
            word.SetField(CString(u"ｔａｎφ"), FormatTanDeg(phi, true));
            const char16_t* const strength[6] = {u"逆算", u"逆算C=0", u"地層値", u"地層値C=0", u"指定1", u"指定2"};
            // The range test keeps the index inside the six texts.
            if (s->m_nStrengthType >= 0 && s->m_nStrengthType < 6)
                word.SetField(CString(u"Ｓｔｒｅｎｇｔｈ"), CString(strength[s->m_nStrengthType]));
            // Must follow the lookup above, since a back-calculated slice shows 逆算 whatever its
            // strength type is.
            if (s->IsGyaku())
                word.SetField(CString(u"Ｓｔｒｅｎｇｔｈ"), CString(u"逆算"));
            word.SetField(CString(u"ａｒｃＴｙｐｅ"), CString(isArc ? u"円弧" : u"直線"));
            // A page is full at 41 lines. After the break the head is repeated and the count
            // starts from its four lines.
            if (m_nWordLine + 1 > 41) {
                WordSetReturn();
                word.InsertBlock(head1);
                m_nWordLine = 4;
            }
            word.InsertBlock(CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿２"));
            ++m_nWordLine;
        }
    }

    // Part 2: the totals by section; the residential-land formulas show
    // their moments per segment, the seismic ones in a table of their own.
    if (IsTakuchiCalc()) {
        // The residential-land tables replace the totals below. Both states take two calls; with
        // quake 0 or 2 the first call is the only one.
        WordKaniReportTK(0);
        if (c.GetQuake() == 1)
            WordKaniReportTK(1);
        return;
    }
    // Fills m_arrWork2 with a record per section; if it stays empty, the report ends after the
    // first table.
    report.MakeKukanResultSlice();
    if (report.m_arrWork2.empty())
        return;
    // The gap is written only while the page has room, otherwise the totals start on a new page.
    if (m_nWordLine <= 41)
        WordGyokan(2);
    else
        WordSetReturn();
    const bool useU = m_nWordKind != 2 || c.IsEnableU();
    const CString prefix(kind == 3 ? u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＲＡ＿"
            : useU                 ? u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ２＿"
                                   : u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ３＿");
    // Head, row and foot have three consecutive numbers from base on. Formula 5 with quake 1 gives
    // 6 + 3 = 9 and so blocks 9, 10 and 11; formula 1 with quake 0 gives 0, 1 and 2.
    int base = kind >= 4 && kind <= 6 ? 6 : 0;
    // Seismic sums shown in the normal columns need the narrow layout, so the 3 is not added for
    // them.
    if (c.GetQuake() != 0 && !seismicCols)
        base += 3;
    const CString head = prefix + ToFullWidthNum(base), row = prefix + ToFullWidthNum(base + 1),
                  foot = prefix + ToFullWidthNum(base + 2);
    word.InsertBlock(head);
    m_nWordLine += 4;
    // Writes one row, for a section or for the total, and closes and reopens the table when the
    // page is full.
    auto place = [&](const CString& no, double d, const arn::RESULTSLICE& r, const CString& ra) {
        word.SetField(CString(u"Ｎｏ"), no);
        word.SetField(CString(u"ｄ"), SummaryNum(d, 5));
        word.SetField(CString(u"ｌ"), SummaryNum(r.l, 22));
        word.SetField(CString(u"Ｗ"), SummaryNum(r.W, 32));
        word.SetField(CString(u"ＮＮ"), SummaryNum(r.GetN(false), 24));
        word.SetField(CString(u"Ｕ"), SummaryNum(r.U, 31));
        word.SetField(CString(u"ＳＮ"), SummaryNum(r.S, 28));
        word.SetField(CString(u"ＴＮ"), SummaryNum(r.GetT(false), 29));
        // With seismicCols these three calls name the same fields as the normal sums above and
        // replace their values, so they have to come after them.
        word.SetField(CString(seismicCols ? u"ＮＮ" : u"ＮＱ"), SummaryNum(r.GetNNe(), 24));
        word.SetField(CString(seismicCols ? u"ＳＮ" : u"ＳＱ"), SummaryNum(r.Se, 28));
        word.SetField(CString(seismicCols ? u"ＴＮ" : u"ＴＱ"), SummaryNum(r.GetTTe(), 29));
        word.SetField(CString(u"Ｒａ"), ra);
        // Keeps a line free for the foot: at a count of 39 the row still goes in, at 40 it would
        // make 42 and the table moves on.
        if (m_nWordLine + 2 > 41) {
            word.InsertBlock(foot);
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine = 4;
        }
        word.InsertBlock(row);
        ++m_nWordLine;
    };
    arn::RESULTSLICE total;
    double totalD = 0;
    // Runs apart from k, because records are taken only for sections that can be read.
    size_t rec = 0;
    for (int k = 0; k < list.GetKukanSize() && rec < report.m_arrWork2.size(); ++k) {
        SummarySection sec;
        if (!sec.Read(list, k))
            continue;
        const int first = sec.first, last = sec.last;
        const bool isArc = sec.isArc;
        // Taken after the skip above; advancing rec for an unreadable section would pair every
        // later section with the wrong record.
        const arn::RESULTSLICE& r = *report.m_arrWork2[rec++];
        double d = 0;
        // The width of a section is the sum over its slices, the last one included; a null slice
        // adds nothing.
        for (int j = first; j <= last; ++j)
            if (const arn::CSlice* s = list.GetSlicePtr(j))
                d += s->GetWidth();
        totalD += d;
        // The stored members are added up and not the values of GetN() or GetT(); place() calls
        // those on the total just as it does on a single section.
        total.l += r.l;
        total.W += r.W;
        total.N += r.N;
        total.U += r.U;
        total.S += r.S;
        total.T += r.T;
        total.NNe += r.NNe;
        total.Se += r.Se;
        total.TTe += r.TTe;
        total.dEa += r.dEa;
        CString no;
        no.Format(CString("%d"), k + 1);
        // The R/a of an arc to four decimals.
        place(no, d, r, isArc ? FormatNum(list.GetKukanRa(k), 5, false, kSummaryNone) : CString(u"-"));
    }
    // The total goes through place() as well, so it can itself move to a new page under a repeated
    // head. R/a has no sum and gets a dash.
    place(CString(u"合計"), totalD, total, CString(u"-"));
    // Closes the table on its last page; on earlier pages place() has already written the foot.
    word.InsertBlock(foot);
}
