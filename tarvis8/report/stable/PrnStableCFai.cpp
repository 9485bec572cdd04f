// The C-φ back-calculation part of the standard report: the table of the
// set's back-calculation cases, the decided strength, the decision page of a
// set of one case and the judgement of every case with the decided
// strength; and the C-φ relay page of the repeated-arc back-calculation.
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/CFaiGraph.h"
#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "framework/CodePage.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/InsAll3.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const CString kCFaiCaseForm(u"CFaiCase.gfm");

CString CFaiNumber(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

// The name of the open case's active shape of the kind; "情報なし" when the
// case is not open, `none` when it has no such shape.
CString CFaiShapeName(const arn::CCase* open, int kind, const arn::CConditionList& cl, const CString& none)
{
    if (!open)
        return CString(u"情報なし");
    const arn::CShape* s = open->GetActiveShape(kind, cl);
    return s ? s->GetName() : none;
}

// A back-calculation case keeps its own seismic setting and method: the
// report lends them for one computation only.
class CFaiCaseLoan
{
public:
    // Accepts null, in which case nothing is saved or restored. The case is not owned and must
    // outlive the loan.
    explicit CFaiCaseLoan(arn::CCase* c)
        : m_case(c)
        , m_quake(c ? c->GetQuake() : 0)
        , m_calcType(c ? c->m_nCalcType : 0)
    {
    }
    ~CFaiCaseLoan()
    {
        if (m_case) {
            m_case->SetQuake(m_quake);
            m_case->m_nCalcType = m_calcType;
        }
    }
    // A copy would restore the case a second time, possibly after someone else had changed it.
    CFaiCaseLoan(const CFaiCaseLoan&) = delete;
    CFaiCaseLoan& operator=(const CFaiCaseLoan&) = delete;

private:
    arn::CCase* m_case;
    int m_quake;
    int m_calcType;
};

// The case's C-φ set after its C-tanφ graph was built: building it
// back-calculates every case of the set, so that their intercepts and the
// set's value are up to date; null without a set.
arn::SCF* CFaiGraphSet(arn::CCase* c, arn::CConditionList* cl)
{
    if (!c || !cl)
        return nullptr;
    {
        // The graph is needed only for what Create does to the set, so it is gone again before the
        // set is fetched.
        CCFaiGraph graph;
        graph.Create(c, cl);
    }
    return cl->GetCF(c->GetCFID());
}

} // namespace

void CPrnStable::PrintCFaiReverse()
{
    if (!HasSlipPoints() || m_pCase->GetCFID() == -1)
        return;
    m_strTitle = CString(u"C、φ逆計算");
    PrintCaseMemo(false);
    PrintCFaiMain();
}

// Chooses the layout by the number of back-calculation cases: several give the case table and the
// judgement of each, one gives the worked calculation. An id of -1 means the case has no set; with
// no set or a count of zero nothing is printed here.
void CPrnStable::PrintCFaiMain()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    const int number = m_pCase->GetCFID();
    if (number == -1)
        return;
    const int n = cl->GetRevCaseCount(number);
    if (n > 1)
        PrintCFaiMulti();
    else if (n == 1)
        PrintCFaiSingle();
}

// The title is changed only after the case table and the graph are placed, and the judgement of
// the cases starts on a page of its own.
void CPrnStable::PrintCFaiMulti()
{
    PrintCFaiCase();
    PrintCFaiPic();
    PrintGyokan(1);
    m_strTitle = CString(u"決定されたC,φ");
    PrintCFaiDec(false);
    NewPage(false, 0);
    PrintCFaiDec2();
}

void CPrnStable::PrintCFaiSingle()
{
    if (!m_pCase || m_pCase->GetCFID() == -1)
        return;
    PrintGyokan(2);
    PrintCFaiSingleCalc();
    PrintGyokan(2);
    PrintCFaiDec(true);
    PrintGyokan(1);
    PrintCFaiDec2();
}

void CPrnStable::PrintCFaiCase()
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::SCF* set = m_pCase && cl ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
    if (!set)
        return;
    const int number = m_pCase->GetCFID();
    std::vector<arn::CCase*> open;
    if (CMainFrame* frame = GetARNwinApp() ? GetARNwinApp()->GetMainFrame() : nullptr)
        frame->GetCaseArray(open, 1);
    const int n = cl->GetRevCaseCount(number);
    PlaceBlock(kCFaiCaseForm, CString(u"5"));
    PrintGyokan(2);
    PlaceBlock(kCFaiCaseForm, CString(u"0"));
    for (int i = 0; i < n; ++i) {
        // Two sources feed a row: shown supplies the shape names, rc from the set supplies the
        // factors and the relation. Their counts are taken separately, so the index is checked
        // against the set, and a row without rc prints blank numbers.
        const arn::CCase* shown = cl->GetRevCasePtr(number, i, open);
        const arn::CCase* rc = i < set->GetCaseCount() ? set->GetCase(i) : nullptr;
        CString text;
        FormatValue(i + 1, 3, 0, text, false);
        SetValue(0, text);
        // A long name takes the wide slot.
        const CString name = cl->GetRevCaseName(number, i);
        // The limit is on the CP932 length, where a kanji takes two bytes: ten kanji give 20 and
        // stay in the narrow slot, eleven give 22 and go to the wide one. The slot not used is set
        // to empty on each row.
        const bool wide = fw::CP932Length(name.ToQString()) > 20;
        SetValue(1, wide ? name : CString());
        SetValue(21, wide ? CString() : name);
        SetValue(2, CFaiShapeName(shown, arn::kTerrain, *cl, CString(u"情報なし")));
        // An open case without a water level shows a dash, while a case that is not open shows the
        // same text in all three shape columns.
        SetValue(3, CFaiShapeName(shown, arn::kWaterLevel, *cl, CString(u"-")));
        SetValue(4, CFaiShapeName(shown, arn::kSlideFace, *cl, CString(u"情報なし")));
        CString relation;
        // With m_bTwoCase at 1 the relation is equality for every row and m_nRelation is ignored.
        // Otherwise 0 gives ≦ and 1 gives ＞, and any other value or a missing case leaves the text
        // empty.
        if (set->m_bTwoCase == 1)
            relation = CString(u" Fs＝");
        else if (rc && rc->m_nRelation == 0)
            relation = CString(u" Fs≦");
        else if (rc && rc->m_nRelation == 1)
            relation = CString(u" Fs＞");
        SetValue(5, prnkinds::PlainBlank(rc ? rc->m_assumedFs : prnkinds::kBlank, 8, 38));
        SetValue(6, relation);
        SetValue(7, prnkinds::PlainBlank(rc ? rc->m_PFs[0] : prnkinds::kBlank, 8, 14));
        SetValue(8, prnkinds::PlainBlank(rc ? rc->m_Fs[0] : prnkinds::kBlank, 8, 13));
        SetValue(9, prnkinds::PlainBlank(rc ? rc->m_Pr[0] : prnkinds::kBlank, 8, 25));
        SetValue(10, prnkinds::PlainBlank(rc ? rc->m_PFs[1] : prnkinds::kBlank, 8, 14));
        SetValue(11, prnkinds::PlainBlank(rc ? rc->m_Fs[1] : prnkinds::kBlank, 8, 13));
        SetValue(12, prnkinds::PlainBlank(rc ? rc->m_Pr[1] : prnkinds::kBlank, 8, 25));
        PlaceBlock(kCFaiCaseForm, CString(u"1"));
    }
    PlaceBlock(kCFaiCaseForm, CString(u"2"));
    PrintGyokan(2);
    PlaceBlock(kCFaiCaseForm, CString(u"6"));
    // PrintCFaiMulti places the graph straight after this, so a table of 15 or more cases sends it
    // to the next page, while 14 leave only a gap.
    if (n >= 15)
        NewPage(false, 0);
    else
        PrintGyokan(2);
}

void CPrnStable::PrintCFaiPic() { PlaceBlock(CString(u"Picture.gfm"), CString(u"1")); }

void CPrnStable::PrintCFaiDec(bool single)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::SCF* set = m_pCase && cl ? cl->GetCF(m_pCase->GetCFID()) : nullptr;
    if (!set)
        return;
    const double c = arn::CUnitFilter::RoundUnit(set->m_c, 3);
    const double phi = arn::CUnitFilter::RoundUnit(set->m_phi, 10);
    // Taken from the unrounded φ and then rounded by its own item code, so the last digit may
    // differ from the tangent of the φ printed beside it.
    const double tanPhi = arn::CUnitFilter::RoundUnit(TanDeg(set->m_phi), 11);
    SetValue(0, prnkinds::PlainBlank(c, 8, 3));
    SetValue(1, prnkinds::RoundBlank(phi, 9, 10));
    SetValue(3, prnkinds::PlainBlank(tanPhi, 9, 11));
    SetValue(2, m_strUnit);
    const CString form(u"CFaiDec.gfm");
    PlaceBlock(form, CString(single ? u"11" : u"10"));
    PlaceBlock(form, CString(m_nCalcMethod == 1 ? u"8" : u"0"));
}

// Prints the safety formula of every case in the set, each put for a moment into the seismic state
// of the report's case. For a set of several cases with m_bTwoCase at 0 it collects the judgements
// on the way and ends with one overall result.
void CPrnStable::PrintCFaiDec2()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl || m_pCase->GetCFID() == -1)
        return;
    const arn::SCF* set = cl->GetCF(m_pCase->GetCFID());
    if (!set)
        return;
    const int n = cl->GetRevCaseCount(m_pCase->GetCFID());
    bool allOk = true;
    // A seismic setting alone is not enough: in the Tansui mode or with the Bishop/Janbu
    // calculation the cases are shown in the normal state.
    const bool seismic = m_pCase->GetQuake() == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    const CString form(u"CFaiDec.gfm");
    for (int i = 0; i < set->GetCaseCount(); ++i) {
        arn::CCase* rc = set->GetCase(i);
        if (!rc)
            continue;
        // The loan ends with each pass of the loop, so the setting changed on the next line goes
        // back before the following case is handled.
        const CFaiCaseLoan loan(rc);
        rc->SetQuake(seismic ? 2 : 0);
        if (n > 1) {
            CString head;
            head.Format(u"(%d) %s", i + 1, rc->GetCaseName());
            SetValue(0, head);
            PlaceBlock(form, CString(u"2"));
        }
        SetFelleSetumei(rc);
        // A single case, or a set with m_bTwoCase at 1, carries no judgement, so its three slots
        // are emptied. This has to follow SetFelleSetumei and precede the test of slot 79 below.
        if (n == 1 || set->m_bTwoCase == 1) {
            SetValue(77, CString());
            SetValue(78, CString());
            SetValue(79, CString());
        }
        // The judgement is read back from the text in slot 79, so the comparison depends on that
        // exact wording. One case that is out is enough to turn the overall result, and later
        // cases cannot turn it back.
        if (m_pDoc && m_pDoc->GetPrnValues().GetSize() > 79 && m_pDoc->GetPrnValues().GetAt(79) == CString(u"...OUT"))
            allOk = false;
        CString a, b;
        // Reads the lent seismic setting, not the case's own, so the chosen block agrees with the
        // state set above.
        GetSikiBlock(a, b, rc->GetQuake() == 2 ? 1 : 0, rc);
        PlaceBlock(GetSikiForm(set->m_nCalcType, set->m_nTansuiMethod, 3), a);
        PrintGyokan(2);
    }
    if (n > 1 && set->m_bTwoCase == 0)
        PlaceBlock(CString(u"FsPrRuBun.gfm"), CString(allOk ? u"11" : u"12"));
}

// Fills slots 0 to 12 for the worked calculation of a one-case set without placing a block;
// PrintCFaiSingleCalc does that afterwards. The graph is built first so that the set's C and φ are
// current, and the set's first case then lends itself to the driver.
void CPrnStable::SetCFaiSingleValues()
{
    arn::CConditionList* cl = GetARNwinApp() ? GetARNwinApp()->GetConditionList() : nullptr;
    arn::SCF* set = CFaiGraphSet(m_pCase, cl);
    if (!set || set->GetCaseCount() < 1)
        return;
    arn::CCase* rc = set->GetCase(0);
    const CFaiCaseLoan loan(rc);
    arn::CSliceList list;
    arn::CCalcDriver driver;
    MakeReportSliceList(list, rc);
    driver.CreateCalc(*rc);
    driver.SetDataPtr(rc, cl);
    // The seismic state comes from the set here, not from the report, and is reduced to 2 or 0.
    // The totals chosen for slots 7 and 8 follow it.
    rc->SetQuake(set->m_nQuake == 2 ? 2 : 0);
    double tanPhiB = prnkinds::kBlank;
    // One strength is entered and the other is solved for at the assumed safety factor: from C the
    // driver finds tan φ, from φ it finds C. The C found is stored in the set's m_inputC, so slot
    // 11 can print the same field in both cases, and it stays there after the report.
    if (set->m_bCInput == 1) {
        tanPhiB = driver.KeisanTFFromC(list, set->m_inputC, rc->m_assumedFs);
    } else {
        tanPhiB = TanDeg(set->m_inputPhi);
        set->m_inputC = driver.KeisanCFromTF(list, tanPhiB, rc->m_assumedFs);
    }
    const bool seismic = rc->GetQuake() == 2;
    SetValue(0, prnkinds::PlainBlank(arn::CUnitFilter::RoundUnit(set->m_c, 3), 8, 3));
    SetValue(1, prnkinds::PlainBlank(arn::CUnitFilter::RoundUnit(tanPhiB, 11), 9, 11));
    SetValue(2, m_strUnit);
    SetValue(3, prnkinds::PlainBlank(arn::CUnitFilter::RoundUnit(TanDeg(set->m_phi), 11), 9, 11));
    SetValue(4, prnkinds::PlainBlank(rc->m_revTanPhi0, 9, 12));
    SetValue(5, prnkinds::PlainBlank(rc->m_revC0, 10, 4));
    SetValue(6, prnkinds::RoundBlank(rc->m_assumedFs, 6, 13));
    SetValue(7, prnkinds::PlainBlank(seismic ? list.GetTotalTTe() : list.GetTotalT(), 11, 29));
    SetValue(8, prnkinds::PlainBlank(seismic ? list.GetTotalSe() : list.GetTotalS(), 11, 28));
    SetValue(9, prnkinds::PlainBlank(list.m_revSC0, 11, 28));
    SetValue(10, prnkinds::PlainBlank(list.m_revSF0, 11, 22));
    SetValue(11, prnkinds::PlainBlank(set->m_inputC, 8, 3));
    SetValue(12, prnkinds::PlainBlank(list.m_f0, 9, 9));
}

// Prints the back-calculation of a one-case set step by step: it picks the block numbers, fills
// the slots, places formulas and results in turn, adds a load legend where needed and ends with
// the graph on a new page.
void CPrnStable::PrintCFaiSingleCalc()
{
    arn::CConditionList* cl = GetARNwinApp() ? GetARNwinApp()->GetConditionList() : nullptr;
    arn::SCF* set = CFaiGraphSet(m_pCase, cl);
    if (!set)
        return;
    const int s = GetStrengthKind() == 1 ? 1 : 0;
    const CString dec(s == 1 ? u"CFaiDec2.gfm" : u"CFaiDec.gfm");
    const int k = set->m_nCalcType;
    const int w = set->m_bCInput;
    const int t = set->m_nSlipType;
    CString a(w == 1 ? u"3" : u"12"), b(u"4"), c(u"5");
    // d and e are the formula blocks for an entered C and an entered φ, f is the opening formula
    // and g the closing one. With s at 0 they are 0, 1, 3 and 2; with s at 1 they are 4, 5, 7 and
    // 6.
    int d = 4 * s, e = 4 * s + 1, f = 4 * s + 3, g = 4 * s + 2;
    // Type 6 numbers its blocks by slip type instead of strength kind: t = 2 gives d = 2, e = 6
    // and f = 14, while g stays 8.
    if (k == 6) {
        b = CString(u"6");
        c = CString(u"7");
        d = t;
        e = t + 4;
        f = t + 12;
        g = 8;
    } else if (k == 5) {
        b = CString(u"6");
        c = CString(u"7");
    } else if (k == 1) {
        a = CString(w == 1 ? u"9" : u"13");
    }
    // Must run before the first PlaceBlock, since the blocks below show the slots it fills.
    SetCFaiSingleValues();
    const CString formula = GetSikiForm(k, set->m_nTansuiMethod, 4);
    PlaceBlock(dec, CString(u"1"));
    PlaceBlock(formula, CFaiNumber(f));
    PrintGyokan(2);
    PlaceBlock(dec, a);
    PrintGyokan(2);
    // Exactly one pair is printed: d with b when C was entered, e with c when φ was.
    if (w == 1) {
        PlaceBlock(formula, CFaiNumber(d));
        PlaceBlock(dec, b);
    } else {
        PlaceBlock(formula, CFaiNumber(e));
        PlaceBlock(dec, c);
    }
    PrintGyokan(2);
    SetFelleSetumei(nullptr);
    PlaceBlock(formula, CFaiNumber(g));
    if (m_nCalcMethod == 6) {
        if (t == 2)
            PlaceBlock(formula, CString(u"10"));
        else if (t == 0)
            PlaceBlock(formula, CString(u"11"));
    }
    // The surcharge of the set's case in the report's state.
    arn::CCase* c0 = set->GetCaseCount() > 0 ? set->GetCase(0) : nullptr;
    if (c0) {
        // The loan covers the load computation and the legend; the case gets its own setting back
        // when this block is left.
        const CFaiCaseLoan loan(c0);
        arn::CSliceList list;
        MakeReportSliceList(list, c0);
        c0->SetQuake(m_bQuake);
        list.CalcKaju(*cl, *c0);
        list.CalcArbitrary(*cl, *c0);
        const bool loads = m_bQuake ? (list.IsKajuExist(2) || list.m_arbitST.IsExistQ())
                                    : (list.IsKajuExist(0) || list.m_arbitST.IsExistN());
        // The legend and the page room asked for go together. The order of the tests matters: type
        // 6 with slip type 0 has to be caught before the general test for 5 and 6. Type 9, for
        // example, takes legend 3 in the normal state and 6 in the seismic one, while types 1 and
        // 7 match no branch, keep an empty legend and print none.
        int test = 0;
        CString legend;
        if (k == 4) {
            test = 3800;
            legend = CString(u"9");
        } else if (k == 6 && t == 0) {
            test = 6000;
            legend = CString(u"1");
        } else if (k == 5 || k == 6) {
            test = 4100;
            legend = CString(u"0");
        } else if ((k == 0 || k == 2 || k == 3 || k == 8 || k == 9) && m_bQuake == 0) {
            test = 3800;
            legend = CString(u"3");
        } else if ((k == 0 || k == 2 || k == 3 || k == 8) && m_bQuake == 1) {
            test = 7800;
            legend = CString(u"4");
        } else if (k == 9 && m_bQuake == 1) {
            test = 7400;
            legend = CString(u"6");
        }
        if (loads && !legend.IsEmpty()) {
            if (IsPageFull(test))
                NewPage(false, 0);
            else
                PrintGyokan(2);
            PlaceBlock(CString(u"LegendOverLoad.gfm"), legend);
        }
        NewPage(false, 0);
    } else {
        NewPage(false, 0);
    }
    // Both branches above have just started a new page, so the graph stands at its top with or
    // without a legend.
    PrintCFaiPic();
}

// A nonzero least prints the title, the adopted strength and the arc with the smallest safety
// factor; zero prints only the arc selected in the mesh. After that both go through the same
// formula section. Without an arc case or a mesh point the numbers come out blank and printing
// goes on.
void CPrnStable::PrintEnkoCFai(int least)
{
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CRepMeshPoint* point = nullptr;
    if (least) {
        m_strTitle = CString(u"C、φ逆計算");
        PrintCaseMemo(false);
        PlaceBlock(kCFaiCaseForm, CString(u"8"));
        PlaceBlock(CString(u"EnkoKekka2.gfm"), CString(u"10"));
        PrintGyokan(1);
        SetValue(1, prnkinds::PlainBlank(arc ? arc->m_adoptTanPhi : prnkinds::kBlank, 9, 11));
        SetValue(3, prnkinds::PlainBlank(arc ? arc->m_adoptPhi : prnkinds::kBlank, 9, 10));
        SetValue(11, prnkinds::PlainBlank(arc ? arc->m_adoptC : prnkinds::kBlank, 8, 3));
        SetValue(2, m_strUnit);
        PlaceBlock(CString(u"CFaiRelay.gfm"), CString(u"3"));
        if (CInsAll3* layout = Layout())
            layout->SetReturn();
        const arn::CRepMesh* mesh = arc ? arc->GetResultMesh() : nullptr;
        const int index = arc ? arc->GetMinFsMeshPoint() : -1;
        point = mesh && index >= 0 ? mesh->GetAt(index) : nullptr;
    } else {
        point = arc ? arc->GetSelMeshPoint() : nullptr;
    }
    // Slots 1 to 3 held the adopted strength and the unit until here, so the relay block must
    // already have been placed before they are reused for the centre and radius.
    SetValue(1, prnkinds::RoundBlank(point ? point->xc : prnkinds::kBlank, 8, 33));
    SetValue(2, prnkinds::RoundBlank(point ? point->yc : prnkinds::kBlank, 8, 33));
    SetValue(3, prnkinds::RoundBlank(point ? point->r : prnkinds::kBlank, 8, 33));
    PlaceBlock(CString(u"FsPrRuBun.gfm"), CString(u"14"));
    if (!m_pCase)
        return;
    if (m_nCalcMethod == 1 || HasFillCondition()) {
        PrintFillJouken();
        PrintGyokan(2);
    }
    const int k = m_nCalcMethod;
    if (k == 0 || k == 1 || k == 2 || k == 7 || k == 8 || k == 9)
        PrintSlideSum();
    // The same test as in PrintCFaiDec2. It selects both the heading block and the state passed to
    // PrintFsKeisan, so the two cannot disagree.
    const bool q = m_pCase->GetQuake() == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    PrintGyokan(1);
    PlaceBlock(CString(u"FsPrRuBun.gfm"), CString(q ? u"8" : u"2"));
    PrintFsKeisan(q ? 1 : 0, true);
}
