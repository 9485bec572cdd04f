// The slice tables of one load case: the slice summary of the methods that
// print the normal and the seismic state on pages of their own, and the
// table of the residential-land methods.
#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/stable/SliceSection.h"

#include <vector>

// Prints one row per slice for a single state, selected by seismic, and gathers the sums for the
// closing row. If Make fails, nothing is printed. The slots of the closing row are filled in
// layers: first the ordinary totals, then the values that replace them for an initial crack.
// Subtotal places them only after that, so this order has to stay.
void CPrnStable::PrintSliceInfoMain(int section, bool seismic, arn::CSliceList* given)
{
    using namespace slicefmt;
    CSliceSection s;
    if (!s.Make(*this, section, given))
        return;
    arn::CSliceList& list = *s.list;
    const CString form(m_nTansuiPrint == 2 && !m_pCase->IsEnableU() ? u"SliceInfoNotU.gfm" : u"SliceInfo.gfm");
    CSliceTablePager pager(*this, form, m_nCalcMethod >= 4 && m_nCalcMethod <= 6 ? 6 : 0);
    pager.Head();
    // The effective resistance of the table's own state, at that state's
    // safety factor: at the other state's, it would not close at the ends.
    std::vector<arn::CDPoint> ru;
    const double fs = seismic ? s.fsQ : s.fsN;
    // An unset factor is replaced by 1.0, so the marker -9e32 never enters the calculation as a
    // safety factor.
    s.driver.GetFullRu(list, seismic ? 1 : 0, arn::isvalids(fs) ? fs : 1.0, ru);
    // The values belong to slice edges, not slices: slice j reads j on one side and j + 1 on the
    // other, so slices 0 to 9 need entries 0 to 10. An index outside the array gives the unset
    // marker instead of an invalid read.
    auto ruAt = [&ru](int k) { return k >= 0 && k < int(ru.size()) ? ru[size_t(k)].y : -9e32; };
    const bool initial = s.IsInitialSlideCrack(*this);
    arn::CArbitSTArray out;
    CSliceSums sums;
    double ss = 0, st = 0;
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        const int count
            = s.BeginRow(*this, *slice, j, out, seismic ? CSliceSection::kArbitSeismic : CSliceSection::kArbitNormal);
        const arn::SliceForce& f = slice->Force(seismic);
        const double n = seismic ? f.N - f.Ne : f.N;
        SetValue(8, V(n, 8, 24));
        SetValue(10, V(f.U, 8, 31));
        if (initial) {
            for (int slot : {11, 12, 13, 14, 17, 19})
                SetValue(slot, kDash3);
        } else {
            // Arbitrary forces raise S by their r part and lower T by their t part. With S = 100,
            // r = 20, T = 80 and t = 5 the row shows 120 and 75. When count is 0, out is not
            // consulted.
            const double S = f.S + (count > 0 ? (seismic ? out.rQ : out.rN) : 0.0);
            const double T = f.T + (seismic ? f.Te : 0.0) - (count > 0 ? (seismic ? out.tQ : out.tN) : 0.0);
            SetValue(11, V(S, 11, 28));
            SetValue(13, V(T, 11, 29));
            SetValue(17, V(f.na, 9, 23));
            ss += S;
            st += T;
        }
        SetValue(15, s.crackSection ? kDash2 : VB(ruAt(j), 9, 27));
        SetValue(16, s.crackSection ? kDash2 : VB(ruAt(j + 1), 9, 27));
        sums.Add(*slice, n, 0, f.U);
        pager.Row();
    }
    // The thrusts act on the section as a whole and appear in no slice row, so they join T only
    // here. With a row sum of 300, Q = 10, Ea = 25 and dEa = 5, a crack section totals 335 in the
    // normal state and 340 in the seismic one.
    if (s.crackSection)
        st += s.Q + s.Ea + (seismic ? s.dEa : 0.0);
    else if (s.HasCrownThrust())
        st += s.Q;
    sums.Write(*this, false);
    SetValue(11, V(ss, 11, 28));
    SetValue(13, V(st, 11, 29));
    SetValue(17, kDash2);
    SetValue(19, kDash2);
    // For an initial crack the loop printed dashes and left ss and st at 0, so the first slice's
    // own forces replace those totals. An unset Q counts as 0 here.
    if (const arn::CSlice* s0 = list.GetSlicePtr(s.first); s0 && initial) {
        const arn::SliceForce& f = s0->Force(seismic);
        SetValue(11, V(f.S, 11, 28));
        SetValue(13, V(f.T + (seismic ? f.Te : 0.0) + (arn::isvalids(s.Q) ? s.Q : 0.0), 11, 29));
        SetValue(17, V(f.na, 9, 23));
    }
    // The rows of a crack section show dashes for the edge resistance; its closing row gives the
    // two edges of slice c0 instead.
    SetValue(15, s.crackSection ? VB(ruAt(s.c0), 9, 27) : kDash2);
    SetValue(16, s.crackSection ? VB(ruAt(s.c0 + 1), 9, 27) : kDash2);
    pager.Subtotal();
    PrintSliceNote(s);
}

// Needs an active result, a condition list and a case, and prints nothing without them. Unlike the
// general table, it recomputes the slices about the result's centre before reading any force, and
// takes H and Nd from moments derived from those same slices.
void CPrnStable::PrintSliceInfoTakuchi(int section, bool seismic, arn::CSliceList* given)
{
    using namespace slicefmt;
    const arn::CConditionList* cl = GetConditionList();
    const arn::CTakuchiResult* res = m_pTakuchiData ? m_pTakuchiData->GetActiveRes(-1) : nullptr;
    if (!res || !cl || !m_pCase)
        return;
    // The residential-land table always takes the case's own slices.
    (void)given;
    CSliceSection s;
    if (!s.Make(*this, section, nullptr))
        return;
    // The moments about the active result's centre with its seismic
    // coefficient, as the residential-land calculation took them.
    const double kh = arn::isvalids(res->Kh) ? res->Kh : m_pTakuchiData->m_Kh;
    // These three values go in after Make has supplied the list and before Compute runs. The same
    // kh is passed to Moments below, so that forces and moments rest on one coefficient.
    s.list->m_ctx.xo = res->XO;
    s.list->m_ctx.yo = res->YO;
    s.list->m_ctx.kh = kh;
    s.Compute();
    const arn::CSliceList& list = *s.list;
    const int state = seismic ? 2 : 0;
    const bool loads = m_pCase->IsExistLoad(true, state, *cl) || m_pCase->IsExistLoad(false, state, *cl);
    CSliceTablePager pager(*this, CString(seismic ? u"SliceInfoTakuchi2.gfm" : u"SliceInfoTakuchi.gfm"), loads ? 3 : 0);
    pager.Head();
    const arn::CTakuchiMoments moments = arn::CTakuchiData::Moments(list, kh);
    const size_t k = seismic ? 1 : 0;
    arn::CArbitSTArray out;
    CSliceSums sums;
    double ss = 0, sh = 0, snd = 0, sqt = 0;
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        // A slice without a moment entry is left out of the rows and of every sum, so the totals
        // match what is printed.
        if (!slice || size_t(j) >= moments.slices.size())
            continue;
        const arn::CTakuchiSliceMoment& m = moments.slices[size_t(j)];
        SetValue(0, N(j + 1, 3));
        int count = list.m_arbitST.GetArbitSliceCount(j, out, true);
        // The count alone does not tell which state the forces belong to. A slice whose arbitrary
        // forces exist only in the other state is treated as having none.
        if (seismic ? !out.IsExistQ() : !out.IsExistN())
            count = 0;
        SetSliceGeometrySlots(*this, *slice);
        const arn::SliceForce& f = slice->Force(seismic);
        const auto& q = slice->m_d;
        // The surcharge on the slice's sliding side in the table's state.
        const double qt = q.Q + (seismic ? q.Qe : q.Qn) + q.side[k].vT;
        const double S = f.S + (count > 0 ? (seismic ? out.rQ : out.rN) : 0.0);
        SetValue(8, V(f.N, 8, 24));
        SetValue(10, V(f.U, 8, 31));
        SetValue(11, V(S, 11, 28));
        SetValue(13, seismic ? R(m.H, 8, 50) : CString(u"-"));
        SetValue(14, R(m.Nd[k], 8, 24));
        SetValue(15, R(qt, 8, 32));
        sums.Add(*slice, f.N, 0, f.U);
        ss += S;
        sh += m.H;
        snd += m.Nd[k];
        sqt += qt;
        pager.Row();
    }
    sums.Write(*this, false);
    SetValue(11, V(ss, 11, 28));
    SetValue(13, seismic ? R(sh, 8, 50) : CString(u"-"));
    SetValue(14, V(snd, 8, 24));
    SetValue(15, V(sqt, 8, 32));
    pager.Subtotal();
}
