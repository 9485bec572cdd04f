// The safety-factor, required-deterrent-force and effective-resistance
// sections of the standard report: the part's opening with the slip-face
// totals and the fill conditions, the formula blocks of the case's method
// for each state, the surcharge legend and the resisting forces per
// slip-line section.
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/printlayout/InsAll3.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const CString kFsPrBunForm(u"FsPrRuBun.gfm");
const CString kFsPrLegendForm(u"LegendOverLoad.gfm");
const CString kFsPrShinJanbuForm(u"ShinJanbu2.gfm");

// Blocks are addressed by their number written as text, so the sections can work out a block by
// arithmetic on state, slip type and columns and convert it here.
CString FsPrNumber(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

// A block laid over the band of the next advancing block.
void FsPrOverlay(const CPrnARN& report, const CString& form, const CString& block)
{
    // SetPage goes straight to the layout and does not advance the page, so the call has to come
    // just before the PlaceBlock whose band it shares. Without a layout the overlay is dropped.
    if (CInsAll3* layout = report.Layout())
        layout->SetPage(form, 0, block);
}

CString FsPrV(double v, int width, int code)
{
    CString s;
    CPrnARN::FormatValue(v, width, code, s, true);
    return s;
}

// The columns of the surcharge legend's table.
enum class FsPrLegendColumn { SafetyFactor, DeterrentForce, Resistance };

// The page test and block of the legend for the report's method; test 0
// breaks the page without a test, an empty block places nothing after the
// page step, and false means the method shows no legend in the column.
bool FsPrLegendRule(int kind, int slipType, int quake, FsPrLegendColumn column, int& test, CString& block)
{
    // DeterrentForce is the column for which both flags are false, so it takes the last branch
    // wherever fs or ru is asked.
    const bool fs = column == FsPrLegendColumn::SafetyFactor;
    const bool ru = column == FsPrLegendColumn::Resistance;
    switch (kind) {
    // quake is tested for nonzero in this and the later cases, so every seismic state shares one
    // block. Method 4 gives block 9 for the normal state and 10 otherwise, with the same test for
    // each column.
    case 4:
        test = 4800;
        block = CString(quake ? u"10" : u"9");
        return true;
    case 5:
        test = ru ? 4100 : 4400;
        block = CString(u"0");
        return true;
    case 6:
        // SHIN-Janbu depends on the slip type instead of the state. Type 2 in the safety-factor
        // column gives test 6000 and block 2, while the same type in the resistance column gives
        // 4100 and block 0.
        if (slipType == 0) {
            test = 6000;
            block = CString(u"1");
        } else if (fs) {
            test = 6000;
            block = CString(slipType == 2 ? u"2" : u"0");
        } else {
            test = ru ? 4100 : 4400;
            block = CString(u"0");
        }
        return true;
    case 0:
    case 2:
    case 3:
    case 8:
        test = quake ? 0 : 3800;
        block = CString(quake ? u"4" : u"3");
        return true;
    case 9:
        test = quake ? (fs ? 7400 : 0) : 3800;
        block = CString(quake ? u"6" : u"3");
        return true;
    case 7:
        test = quake ? (fs ? 6700 : 0) : 3800;
        block = CString(quake ? u"8" : u"7");
        return true;
    case 1:
    case 10:
    case 11:
        // False ends the matter for the safety-factor column, page step included. In the other two
        // columns the empty block asks for the page step alone.
        if (fs)
            return false;
        test = quake ? 0 : 3800;
        block = CString();
        return true;
    default:
        return false;
    }
}

// The report's slice list of the case computed, with its surcharge loads.
struct FsPrCaseSlices
{
    // Members are destroyed in reverse order, so the driver goes before the list it computed on.
    arn::CSliceList list;
    arn::CCalcDriver driver;

    // Building this object runs a whole calculation, so each section makes one and asks it
    // repeatedly. The list is filled by CalcReportSliceList first, because CalcKaju works on the
    // slices already in it.
    FsPrCaseSlices(CPrnStable& report, arn::CCase& c)
    {
        // The results the formula values print belong to the case; this
        // computation only fills the slices again.
        const auto fs = c.m_Fs;
        const auto pr = c.m_Pr;
        // The two factors come back through f and fq and are dropped here.
        double f = prnkinds::kBlank, fq = prnkinds::kBlank;
        report.CalcReportSliceList(list, driver, f, fq, &c);
        c.m_Fs = fs;
        c.m_Pr = pr;
        if (const arn::CConditionList* cl = ::GetConditionList())
            list.CalcKaju(*cl, c);
    }
    // Arbitrary deterrent forces count as loads too, so a case without any surcharge can still
    // show the legend. Index 0 is the normal state and 2 the seismic one.
    bool HasN() const { return list.IsKajuExist(0) || list.m_arbitST.IsExistN(); }
    bool HasQ() const { return list.IsKajuExist(2) || list.m_arbitST.IsExistQ(); }
};

// The legend of the safety-factor and deterrent-force sections shows the
// loads of the report's state.
bool FsPrLegendShown(const CPrnStable& report, const FsPrCaseSlices& slices)
{
    return report.m_bQuake == 1 ? slices.HasQ() : slices.HasN();
}

// The caller decides whether there are loads to show; this decides what is placed for them. A
// false rule leaves the page as it is, a block is placed as a closing note, and an empty block
// moves the page on.
void FsPrPlaceLegend(CPrnStable& report, FsPrLegendColumn column)
{
    // test takes effect only when the rule leaves block empty, which is the case for methods 1, 10
    // and 11.
    int test = 0;
    CString block;
    if (!FsPrLegendRule(report.m_nCalcMethod, report.m_nShinJanbuKind, report.m_bQuake, column, test, block))
        return;
    if (!block.IsEmpty()) {
        // The legend's own height decides, not the rule's room for more.
        report.PlaceClosingNote(kFsPrLegendForm, block);
        return;
    }
    // The page step of a method without a legend.
    if (test == 0 || report.IsPageFull(test))
        report.NewPage(false, 0);
    else
        report.PrintGyokan(2);
}

} // namespace

// Methods outside the summed set place nothing here, since the fill conditions are tied to methods
// 1 and 7, which both belong to it.
void CPrnStable::PrintFsPrRuBunSum()
{
    if (!m_pCase)
        return;
    const int k = m_nCalcMethod;
    const bool summed = k == 0 || k == 1 || k == 2 || k == 7 || k == 8 || k == 9;
    // GetQuake gives 0 for the normal state, 1 for both states and 2 for seismic only. Only 1
    // takes the two-state block; 0 and 2 share block 1.
    if (summed)
        PlaceBlock(kFsPrBunForm, CString(m_pCase->GetQuake() == 1 ? u"6" : u"1"));
    // Method 1 prints its fill conditions in every case, method 7 only with a valid ponding level.
    if (k == 1 || HasFillCondition()) {
        PrintFillJouken();
        PrintGyokan(2);
    }
    if (summed)
        PrintSlideSum();
}

bool CPrnStable::HasFillCondition() const
{
    // Tschebotarioff computes the fill with its ponding level when one is given.
    return m_pCase && m_nCalcMethod == 7 && !m_pCase->m_tansuiLevels.empty()
        && arn::isvalids(m_pCase->m_tansuiLevels.front());
}

void CPrnStable::PrintFillJouken()
{
    if (!m_pCase)
        return;
    // A case without levels passes the blank marker on, so the field prints empty and front is not
    // called on an empty list.
    const double wl = m_pCase->m_tansuiLevels.empty() ? prnkinds::kBlank : m_pCase->m_tansuiLevels.front();
    SetValue(0, prnkinds::PlainBlank(wl, 8, 34));
    // The case keeps no correction factor λ: its place stays blank.
    SetValue(1, prnkinds::PlainBlank(prnkinds::kBlank, 7, 2));
    SetValue(2, prnkinds::PlainBlank(m_pCase->m_Kh, 7, 21));
    const CString form(u"FillJouken.gfm");
    // The normal state uses block 0 for any method. Otherwise method 7, and method 1 on a fill
    // dam, take block 2, and the rest block 1.
    if (m_bQuake == 0)
        PlaceBlock(form, CString(u"0"));
    else if (m_nCalcMethod == 7 || (m_nCalcMethod == 1 && IsFillDam()))
        PlaceBlock(form, CString(u"2"));
    else
        PlaceBlock(form, CString(u"1"));
}

void CPrnStable::PrintSlideSum()
{
    if (!m_pCase)
        return;
    // Refills m_arrWork1 with one record per distinct pair of cohesion and friction angle, so each
    // row below is one strength and not one slice. It has to run before the size is read.
    MakeResultSlice(nullptr);
    const int n = int(m_arrWork1.size());
    if (n <= 0)
        return;
    SetFelleSetumei();
    const int quake = m_pCase->GetQuake();
    // The pore-pressure layout is given up only when the print setting is 2 and the case has U
    // disabled.
    const bool u = m_nTansuiPrint == 2 ? m_pCase->IsEnableU() : true;
    const int m = n != 1 ? 1 : 0;
    // The form holds four sets of four blocks: head at h, normal row at h + 1, two-state row at h
    // + 2, foot at h + 3. Two strengths without U in a two-state case give h = 8 + 4 = 12, so head
    // 12, row 14 and foot 15.
    const int h = 8 * (u ? 0 : 1) + 4 * m;
    const CString head = FsPrNumber(h);
    const CString data = FsPrNumber(quake == 1 ? h + 2 : h + 1);
    const CString foot = FsPrNumber(h + 3);
    const CString form(u"SlideSum.gfm");
    const CString genba(u"Genba.gfm");
    if (quake == 1)
        FsPrOverlay(*this, genba, CString(u"2"));
    SetValue(47, m_strUnit);
    PlaceBlock(form, head);
    int rows = 0;
    for (int i = 0; i < n; ++i) {
        const arn::RESULTSLICE* r = m_arrWork1[size_t(i)].get();
        if (!r)
            continue;
        SetValue(50, prnkinds::RowNumber(i + 1));
        SetValue(13, prnkinds::RoundBlank(arn::CUnitFilter::RoundUnit(r->phi, 10), 8, 10));
        SetValue(14, prnkinds::RoundBlank(TanDeg(r->phi), 8, 11));
        SetValue(15, prnkinds::RoundBlank(arn::CUnitFilter::RoundUnit(r->c, 3), 8, 3));
        SetValue(16, FsPrV(r->l, 8, 22));
        // Fields 17, 0 and 1 first take the normal-state values. A seismic-only case writes the
        // same three fields again below, so the seismic values must stay after these.
        SetValue(17, FsPrV(r->GetN(false), 9, 24));
        SetValue(18, FsPrV(r->U, 9, 31));
        SetValue(0, FsPrV(r->S, 11, 28));
        SetValue(1, FsPrV(r->GetT(false), 11, 29));
        // Seismic only: the seismic totals stand in the normal columns.
        SetValue(quake == 2 ? 17 : 19, FsPrV(r->GetNNe(), 9, 24));
        SetValue(quake == 2 ? 0 : 5, FsPrV(r->Se, 11, 28));
        SetValue(quake == 2 ? 1 : 6, FsPrV(r->GetTTe(), 11, 29));
        PlaceBlock(form, data);
        ++rows;
        // The count is taken after the row is placed, so a page is closed at its 21st row. The new
        // page needs the unit and the head again before further rows.
        if (rows > 20) {
            PlaceBlock(form, foot);
            NewPage(false, 0);
            if (m_bQuake == 1)
                FsPrOverlay(*this, genba, CString(u"2"));
            SetValue(47, m_strUnit);
            PlaceBlock(form, head);
            rows = 0;
        }
    }
    PlaceBlock(form, foot);
    // rows counts the current page alone, because it restarts at each break. More than ten rows
    // there send whatever follows to a new page.
    if (rows > 10)
        NewPage(false, 0);
}

// Places the formula block for one state. The closing blocks and the legend follow only on the
// call with last set, so a report of several states gets them once.
void CPrnStable::PrintFsKeisan(int base, bool last)
{
    if (!m_pCase)
        return;
    SetFelleSetumei();
    CString a, b;
    GetSikiBlock(a, b, base);
    // Recomputing here leaves the case's m_Fs and m_Pr as they were, so the blocks placed
    // afterwards still print the stored results.
    FsPrCaseSlices slices(*this, *m_pCase);
    const CString f = GetSikiForm(m_nCalcMethod, m_nTansuiMethod, 0);
    const int k = m_nCalcMethod;
    const int quake = m_pCase->GetQuake();
    PlaceBlock(f, a);
    if (!last)
        return;
    if (k == 1 || k == 7) {
        if ((k == 1 && IsKijunSuimen()) || (k == 1 && base == 1 && IsFillDam()) || k == 7)
            NewPage(false, 0);
        else
            PrintGyokan(2);
        PlaceBlock(f, CString(k == 1 ? u"6" : u"10"));
        // On a fill dam the break falls on different sides of block 6: before it when base is 1,
        // after it when base is 0, unless the test above has already broken the page there too.
        if (k == 1 && base == 0 && IsFillDam())
            NewPage(false, 0);
        else
            PrintGyokan(1);
        PlaceBlock(f, b);
        // Method 1 needs no call, as FsPrLegendRule has no safety-factor legend for it.
        if (k == 7 && FsPrLegendShown(*this, slices))
            FsPrPlaceLegend(*this, FsPrLegendColumn::SafetyFactor);
        return;
    }
    if (k == 6) {
        const int t = m_nShinJanbuKind;
        const bool loads = slices.list.IsKajuExist(m_bQuake);
        PrintGyokan(1);
        // For slip type 2 without loads the sequence is 12, 11, page, 14, 15, b when base is 0,
        // and 12, page, 11, 14, 10, 15, page, b when base is 1. The breaks move with base because
        // the blocks do.
        if (t == 2) {
            PlaceBlock(f, CString(u"12"));
            if (base == 1)
                NewPage(false, 0);
        }
        // Slip types 0 to 3 map to blocks 1 to 4. The overlay shares the band of block 11, so no
        // page break may come between the two.
        FsPrOverlay(*this, kFsPrShinJanbuForm, FsPrNumber(t + 1));
        PlaceBlock(f, CString(u"11"));
        if (t == 2) {
            if (base == 0)
                NewPage(false, 0);
            if (!loads)
                PlaceBlock(f, CString(u"14"));
            else
                PlaceBlock(kFsPrShinJanbuForm, CString(m_bQuake ? u"9" : u"8"));
            if (base == 1)
                PlaceBlock(f, CString(u"10"));
            PlaceBlock(f, CString(u"15"));
            if (base == 1)
                NewPage(false, 0);
        }
        if (t == 0) {
            // With loads, the block from the SHIN-Janbu form replaces block 13 and is not added to
            // it.
            if (!loads)
                PlaceBlock(f, CString(u"13"));
            else
                PlaceBlock(kFsPrShinJanbuForm, CString(m_bQuake ? u"7" : u"6"));
            if (base == 1)
                NewPage(false, 0);
        }
        PlaceBlock(f, b);
        if (t == 1 || t == 3)
            PlaceBlock(kFsPrShinJanbuForm, CString(u"0"));
        if (FsPrLegendShown(*this, slices))
            FsPrPlaceLegend(*this, FsPrLegendColumn::SafetyFactor);
        return;
    }
    if (quake == 1)
        NewPage(false, 0);
    else
        PrintGyokan(1);
    if (k == 5) {
        // The free-groundwater variant of the simplified Janbu formula.
        FsPrOverlay(*this, f, CString(m_pCase->m_nJanbuType == 1 ? u"5" : u"4"));
    }
    PlaceBlock(f, b);
    if (k == 3)
        PlaceBlock(f, CString(u"6"));
    // Methods 1, 6 and 7 have returned by now, so the last branch serves the remaining methods
    // other than 3, 4, 5 and 9.
    if (base == 1) {
        const CString setumei(u"SetumeiT.gfm");
        if (k == 4) {
            PlaceBlock(setumei, CString(u"6"));
            PlaceBlock(setumei, CString(u"7"));
        } else if (k != 3 && k != 5 && k != 9) {
            PlaceBlock(setumei, CString(quake == 2 ? u"9" : u"5"));
        }
    }
    if (FsPrLegendShown(*this, slices))
        FsPrPlaceLegend(*this, FsPrLegendColumn::SafetyFactor);
}

void CPrnStable::PrintPrKeisan(int base, bool last)
{
    if (!m_pCase)
        return;
    const int k = m_nCalcMethod;
    const int t = m_nShinJanbuKind;
    const int quake = m_pCase->GetQuake();
    // base picks the state and m_nIsBunbo shifts by a pair: base 1 with m_nIsBunbo 1 gives block
    // 3. Method 3 moves on by 8 to block 11 when KeisanFsPr is nonzero.
    int a = base + 2 * m_nIsBunbo;
    int b = 0;
    CString c;
    if (k == 6) {
        // For slip types 0 to 3 this covers blocks 4 to 11, directly below the 12 and 13 used for
        // c. Type 2 with base 1 gives b = 9 and c = 13.
        b = base + 2 * t + 4;
        c = FsPrNumber(base + 12);
    } else {
        if (k == 3 && KeisanFsPr() != 0)
            a += 8;
        c = quake == 2 ? CString(u"12") : FsPrNumber(base + 6);
    }
    SetFelleSetumei();
    const CString f = GetSikiForm(k, m_nTansuiMethod, 1);
    PlaceBlock(f, FsPrNumber(a));
    if (!last)
        return;
    if (quake != 2 && k == 3 && base != 0)
        NewPage(false, 0);
    PrintGyokan(2);
    if (k == 6)
        PlaceBlock(f, FsPrNumber(b));
    PlaceBlock(f, c);
    if (k == 6 && t == 2)
        PlaceBlock(f, CString(u"14"));
    else if (k == 6 && t == 0)
        PlaceBlock(f, CString(u"15"));
    {
        // The inner scope frees this list and driver before the table below runs its own
        // calculation.
        FsPrCaseSlices slices(*this, *m_pCase);
        if (FsPrLegendShown(*this, slices))
            FsPrPlaceLegend(*this, FsPrLegendColumn::DeterrentForce);
    }
    if (!m_pCase->IsCalcBishopJanbu())
        return;
    // The resisting forces per slip-line section.
    MakeKukanResultSlicePr();
    // m_PFs holds the planned safety factors, normal at 0 and seismic at 1. A state without one
    // has no resisting force to print.
    const bool normalPlanned = arn::isvalids(m_pCase->m_PFs[0]);
    const bool seismicPlanned = arn::isvalids(m_pCase->m_PFs[1]);
    const bool both = m_bQuake == 1 && seismicPlanned;
    if (IsPageFull(2700))
        NewPage(false, 0);
    else
        PrintGyokan(2);
    // The resisting forces are per metre of the slope's run.
    SetValue(1, CString(arn::CUnitFilter::IsEnableSIUnit() ? u"kN/m" : u"tf/m"));
    const CString form(u"KaniReport4.gfm");
    // The two-state blocks 9 to 11 are used only when the report is seismic and a seismic factor
    // is planned; otherwise the table has the single force column of 6 to 8.
    const CString head(both ? u"9" : u"6");
    const CString row(both ? u"10" : u"7");
    const CString foot(both ? u"11" : u"8");
    PlaceBlock(form, CString(u"0"));
    PlaceBlock(form, head);
    double sb = 0, sl = 0, sw = 0, su = 0, sn = 0, sq = 0;
    // The dashes are written first and overwritten where a planned factor exists. The total row
    // goes through the same function, so its columns show a dash exactly where the rows do.
    const auto forces = [&](double n, double q) {
        SetValue(10, CString(u"-  "));
        SetValue(11, CString(u"-  "));
        if (normalPlanned)
            SetValue(10, FsPrV(n, 11, 28));
        if (both && seismicPlanned)
            SetValue(11, FsPrV(q, 11, 28));
    };
    int i = 0;
    // It has to be a named local: a temporary would be destroyed at once, while this one lasts
    // through the rows, the page breaks and the total.
    const TableTitle title(*this, CString(u"すべり面区間ごとの抵抗力"));
    for (const auto& object : m_arrWork2) {
        const arn::RESULTSLICE* r = object.get();
        if (!r)
            continue;
        if (IsPageFull(1080)) {
            PlaceBlock(form, foot);
            NewPage(false, 0);
            PlaceBlock(form, head);
        }
        forces(r->S, r->Se);
        // The number advances only for records that are printed, so a skipped null leaves no gap.
        SetValue(4, prnkinds::RowNumber(++i));
        SetValue(5, FsPrV(r->b, 8, 5));
        SetValue(6, FsPrV(r->l, 8, 22));
        SetValue(7, FsPrV(r->W, 9, 32));
        SetValue(9, FsPrV(r->U, 9, 31));
        PlaceBlock(form, row);
        // The totals add the records' own values and not the formatted texts, so a printed total
        // may differ in its last digit from the sum of the printed rows.
        sb += r->b;
        sl += r->l;
        sw += r->W;
        su += r->U;
        sn += r->S;
        sq += r->Se;
    }
    forces(sn, sq);
    SetValue(4, CString(u"合計"));
    SetValue(5, FsPrV(sb, 8, 5));
    SetValue(6, FsPrV(sl, 8, 22));
    SetValue(7, FsPrV(sw, 9, 32));
    SetValue(9, FsPrV(su, 9, 31));
    PlaceBlock(form, row);
    PlaceBlock(form, foot);
}

void CPrnStable::PrintRuSikiBody(int q, bool last)
{
    if (!m_pCase)
        return;
    const int k = m_nCalcMethod;
    const int t = m_nShinJanbuKind;
    // Folds seismic only onto the seismic block index, so qb is 0 for the normal state and 1 for
    // the other two.
    const int qb = q == 2 ? 1 : q;
    // Without U the formula blocks lie four further on. Seismic only then gives b = 1 + 4 + 2 = 7,
    // against 3 with U; c stays at 5 in both.
    const int nu = (m_nTansuiPrint == 2 && !m_pCase->IsEnableU()) ? 1 : 0;
    CString b, c, d;
    if (k == 6) {
        b = FsPrNumber(qb + 2 * t + 2);
        c = CString(u"10");
    } else if (q == 1) {
        b = FsPrNumber(4 * nu + 2);
        d = FsPrNumber(4 * nu + 3);
        c = FsPrNumber(qb + 4);
    } else {
        b = FsPrNumber(qb + 4 * nu + 2);
        c = FsPrNumber(qb + 4);
    }
    SetFelleSetumei();
    const CString f = GetSikiForm(k, m_nTansuiMethod, 2);
    PlaceBlock(f, CString(u"0"));
    // With both states each formula stands under its own caption: caption 0, b, caption 1, d. With
    // U, b is 2 and d is 3.
    if (q == 1) {
        const CString captions(u"PCommon.gfm");
        PlaceBlock(captions, CString(u"0"));
        PlaceBlock(f, b);
        PlaceBlock(captions, CString(u"1"));
        // SHIN-Janbu writes both states in one block.
        if (!d.IsEmpty())
            PlaceBlock(f, d);
    } else {
        PlaceBlock(f, b);
    }
    if (last) {
        PrintGyokan(2);
        PlaceBlock(f, c);
    }
    if (k == 6 && t == 2)
        PlaceBlock(f, CString(u"11"));
    else if (k == 6 && t == 0)
        PlaceBlock(f, CString(u"12"));
    FsPrCaseSlices slices(*this, *m_pCase);
    const bool hasN = slices.HasN();
    const bool hasQ = slices.HasQ();
    // The choice follows q, unlike the other two sections, and with both states either kind of
    // load is enough. Which block is placed still depends on the report's m_bQuake.
    if ((q == 0 && hasN) || (q == 2 && hasQ) || (q == 1 && (hasN || hasQ)))
        FsPrPlaceLegend(*this, FsPrLegendColumn::Resistance);
}

void CPrnStable::PrintRuPic()
{
    if (!m_pCase)
        return;
    int q = m_pCase->GetQuake();
    // These modes print a single picture page, the normal one, whatever state the case has.
    if (m_pCase->IsTansuiKeisanModeNow() || m_pCase->IsCalcBishopJanbu())
        q = 0;
    const CString title(u"スライス分割図と有効抵抗力図");
    const CString picture(u"Picture.gfm");
    // Both states pass this test and the next one, giving two pages. The state is added to the
    // title only then, since a single picture needs no telling apart.
    if (q == 0 || q == 1) {
        NewPage(false, 0);
        m_strTitle = title + CString(q == 1 ? u"(常時)" : u"");
        PrintCaseMemo(false);
        PlaceBlock(picture, CString(u"2"));
    }
    if (q == 1 || q == 2) {
        NewPage(false, 0);
        m_strTitle = title + CString(q == 1 ? u"(地震時)" : u"");
        PrintCaseMemo(false);
        PlaceBlock(picture, CString(u"4"));
    }
}
