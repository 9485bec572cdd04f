// The slice tables with the normal and the seismic columns side by side:
// the slice summary of the ponding, Bishop and Janbu methods, of the anchor
// report and of the Newmark report, and the table of S and nα at the
// planned safety factors from which the required deterrent force follows.
#include "report/PrnStable.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "report/stable/SliceSection.h"

#include <vector>

namespace {

// The effective resistance at the two edges of slice j at the normal Fs;
// the end of the mass where it enters the ground holds 0.
void SliceTableRu(const arn::CSliceList& list, const std::vector<double>& ru, int j, CString& left, CString& right)
{
    using namespace slicefmt;
    auto at = [&ru](int k) { return k >= 0 && k < int(ru.size()) ? ru[size_t(k)] : -9e32; };
    double l, r;
    // The zero edge depends on which side is the upper one. With 10 slices and the right side
    // upper, slice 0 gets 0 and entry 1; otherwise slice 9 gets entry 9 and 0. The last index
    // comes from the whole list, not from the section being printed.
    if (list.IsRightUpper()) {
        l = j == 0 ? 0.0 : at(j);
        r = at(j + 1);
    } else {
        l = at(j);
        r = j == list.GetSize() - 1 ? 0.0 : at(j + 1);
    }
    left = VB(l, 9, 27);
    right = VB(r, 9, 27);
}

// Method-4 to 6 tables carry nα; with seismic columns the block is 3 on.
int SliceTableBase(int method, int quake) { return (method >= 4 && method <= 6 ? 6 : 0) + 3 * quake; }

CString SliceTableForm(const CPrnStable& report, const char16_t* form)
{
    return CString(report.m_nTansuiPrint == 2 && !report.m_pCase->IsEnableU() ? u"SliceInfoNotU.gfm" : form);
}

} // namespace

// Each row carries both states: the normal values come from m_normal, the seismic ones from
// m_seismic, and each state has its own sums. The edge resistance is taken at the normal safety
// factor only. As the closing slots are written several times before Subtotal places them, later
// assignments deliberately win over earlier ones.
void CPrnStable::PrintSliceInfoTable(int section, arn::CSliceList* given, void* anchor)
{
    using namespace slicefmt;
    CSliceSection s;
    if (!s.Make(*this, section, given, anchor))
        return;
    const arn::CSliceList& list = *s.list;
    // The base selects the block group of the form: method 5 with m_bQuake = 1 gives 6 + 3 = 9,
    // and method 1 with m_bQuake = 0 gives 0.
    CSliceTablePager pager(*this, SliceTableForm(*this, u"SliceInfo.gfm"), SliceTableBase(m_nCalcMethod, m_bQuake));
    pager.Head();
    std::vector<double> ru;
    // Without a calculation object ru stays empty, and SliceTableRu then returns the unset marker
    // for every edge except the one fixed at 0.
    if (s.driver.GetCalc())
        s.driver.GetCalc()->GetRu(
            list.m_ws.slices.data(), list.m_ws.slices.size(), list.m_ctx, arn::isvalids(s.fsN) ? s.fsN : 1.0, ru);
    const bool initial = s.IsInitialSlideCrack(*this);
    arn::CArbitSTArray q, out;
    CSliceSums sums;
    double ss = 0, ssq = 0, st = 0, stq = 0;
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        const int count = s.BeginRow(*this, *slice, j, out, CSliceSection::kArbitBoth);
        // The next BeginRow call reuses out, so q keeps the arbitrary forces for the closing row,
        // which is written after the loop.
        if (initial)
            q.Copy(out);
        const arn::SliceForce& fn = slice->m_normal;
        const arn::SliceForce& fq = slice->m_seismic;
        const double nq = fq.N - fq.Ne;
        SetValue(8, V(fn.N, 8, 24));
        SetValue(9, V(nq, 8, 24));
        SetValue(10, V(fn.U, 8, 31));
        if (initial) {
            for (int slot : {11, 12, 13, 14, 17, 19})
                SetValue(slot, kDash3);
        } else {
            const double S = fn.S + (count > 0 ? out.rN : 0.0);
            const double Sq = fq.S + (count > 0 ? out.rQ : 0.0);
            const double T = fn.T - (count > 0 ? out.tN : 0.0);
            // The seismic driving force is the sum of T and Te, less the arbitrary part: T = 60,
            // Te = 8 and tQ = 3 give 65. The normal state has no such second term.
            const double Tq = fq.T + fq.Te - (count > 0 ? out.tQ : 0.0);
            SetValue(11, V(S, 11, 28));
            SetValue(12, V(Sq, 11, 28));
            SetValue(13, V(T, 11, 29));
            SetValue(14, V(Tq, 11, 29));
            SetValue(17, V(fn.na, 9, 23));
            SetValue(19, V(fq.na, 9, 23));
            ss += S;
            ssq += Sq;
            st += T;
            stq += Tq;
        }
        if (s.crackSection) {
            SetValue(15, kDash2);
            SetValue(16, kDash2);
        } else {
            CString left, right;
            SliceTableRu(list, ru, j, left, right);
            SetValue(15, left);
            SetValue(16, right);
        }
        sums.Add(*slice, fn.N, nq, fn.U);
        pager.Row();
    }
    const bool crown = s.HasCrownThrust();
    // Both states receive Q and Ea, but only the seismic one receives dEa. With Q = 10, Ea = 25
    // and dEa = 5, st grows by 35 and stq by 40.
    if (s.crackSection) {
        st += s.Q + s.Ea;
        stq += s.Q + s.Ea + s.dEa;
    } else if (crown) {
        st += s.Q;
        stq += s.Q;
    }
    sums.Write(*this, true);
    SetValue(11, V(ss, 11, 28));
    SetValue(12, V(ssq, 11, 28));
    SetValue(13, V(st, 11, 29));
    SetValue(14, V(stq, 11, 29));
    SetValue(17, kDash2);
    SetValue(19, kDash2);
    SetValue(15, kDash2);
    SetValue(16, kDash2);
    // The rows showed dashes and added nothing to the four sums, so the values of the first slice
    // take their place. Q is replaced by 0 when unset, because adding -9e32 would swamp T.
    if (const arn::CSlice* s0 = list.GetSlicePtr(s.first); s0 && initial) {
        // The crack block as one body.
        const double Q = arn::isvalids(s.Q) ? s.Q : 0.0;
        SetValue(11, V(s0->m_normal.S + q.rN, 11, 28));
        SetValue(13, V(s0->m_normal.T + Q - q.tN, 11, 29));
        SetValue(17, V(s0->m_normal.na, 9, 23));
        SetValue(12, V(s0->m_seismic.S + q.rQ, 11, 28));
        SetValue(14, V(s0->m_seismic.T + s0->m_seismic.Te + Q - q.tQ, 11, 29));
        SetValue(19, V(s0->m_seismic.na, 9, 23));
    }
    // This overwrites the dashes put into slots 15 and 16 above, so it has to follow them.
    if (s.crackSection) {
        CString left, right;
        SliceTableRu(list, ru, s.c0, left, right);
        SetValue(15, left);
        SetValue(16, right);
    }
    pager.Subtotal();
    PrintSliceNote(s);
}

// Places at most one note under the table: block 12 or 13 for a crack section, block 14 for a
// crown thrust, and none for an initial crack or a plain section. It reuses slot 13, so callers
// run it after Subtotal has placed the total held there.
void CPrnStable::PrintSliceNote(const CSliceSection& s)
{
    const CString form(u"SliceInfo.gfm");
    if (s.crackSection) {
        if (s.IsInitialSlideCrack(*this))
            return;
        PlaceBlock(form, CString(m_nCalcMethod == 6 && m_nShinJanbuKind == 2 ? u"13" : u"12"));
    } else if (s.HasCrownThrust()) {
        SetValue(13, slicefmt::V(s.Q, 8, 26));
        PlaceBlock(form, CString(u"14"));
    }
}

// Geometry, N and U come from the section's own list, while S and nα come from listN and listQ.
// The slices are matched by index, so all three lists must be divided alike. Either planned list
// may be null, which gives dashes for its state. The function also writes to the planned lists: it
// unsets S and nα in a state that has no planned factor.
void CPrnStable::PrintSliceInfoNotT(int section, arn::CSliceList* given, arn::CSliceList* listN, arn::CSliceList* listQ)
{
    using namespace slicefmt;
    CSliceSection s;
    if (!s.Make(*this, section, given))
        return;
    const arn::CSliceList& list = *s.list;
    CSliceTablePager pager(*this, SliceTableForm(*this, u"SliceInfoNotT.gfm"), SliceTableBase(m_nCalcMethod, m_bQuake));
    pager.Head();
    const bool initial = s.IsInitialSlideCrack(*this);
    const bool plannedN = arn::isvalids(m_pCase->m_PFs[0]);
    const bool plannedQ = arn::isvalids(m_pCase->m_PFs[1]);
    arn::CArbitSTArray q, out;
    CSliceSums sums;
    double ss = 0, ssq = 0;
    // S at the planned safety factor with the slice's arbitrary forces, or
    // a dash that blanks the state's sum.
    auto planned = [this](int slot, int naSlot, const arn::CSlice* sp, bool seismic, double add, double& sum) {
        using namespace slicefmt;
        const arn::SliceForce* f = sp ? &sp->Force(seismic) : nullptr;
        if (!f || !arn::isvalids(f->S)) {
            SetValue(slot, kDash2);
            SetValue(naSlot, kDash2);
            sum = -9e32;
            return;
        }
        SetValue(slot, V(f->S + add, 11, 28));
        SetValue(naSlot, V(f->na, 9, 23));
        // Once unset, the sum stays unset. After 40 and 50 it is 90; a slice without S makes it
        // -9e32, and a following 30 is not added, so no partial total is printed.
        if (arn::isvalids(sum))
            sum += f->S + add;
    };
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        arn::CSlice* sN = listN ? listN->GetSlicePtr(j) : nullptr;
        arn::CSlice* sQ = listQ ? listQ->GetSlicePtr(j) : nullptr;
        // A state without a planned safety factor has no such S.
        if (sN && !plannedN)
            sN->m_normal.S = sN->m_normal.na = -9e32;
        if (sQ && !plannedQ)
            sQ->m_seismic.S = sQ->m_seismic.na = -9e32;
        const int count = s.BeginRow(*this, *slice, j, out, CSliceSection::kArbitBoth);
        if (initial)
            q.Copy(out);
        const double nq = slice->m_seismic.N - slice->m_seismic.Ne;
        SetValue(8, V(slice->m_normal.N, 8, 24));
        SetValue(9, V(nq, 8, 24));
        SetValue(10, V(slice->m_normal.U, 8, 31));
        // This table gives no T and no edge resistance, so their slots are dashed in each row;
        // otherwise values left by an earlier table could show.
        for (int slot : {13, 14, 15, 16})
            SetValue(slot, kDash2);
        if (initial) {
            for (int slot : {11, 12, 13, 14, 17, 19})
                SetValue(slot, kDash3);
        } else {
            planned(11, 17, sN, false, count > 0 ? out.rN : 0.0, ss);
            planned(12, 19, sQ, true, count > 0 ? out.rQ : 0.0, ssq);
        }
        sums.Add(*slice, slice->m_normal.N, nq, slice->m_normal.U);
        pager.Row();
    }
    sums.Write(*this, true);
    SetValue(11, arn::isvalids(ss) ? V(ss, 11, 28) : kDash2);
    SetValue(12, arn::isvalids(ssq) ? V(ssq, 11, 28) : kDash2);
    for (int slot : {13, 14, 15, 16, 17, 19})
        SetValue(slot, kDash2);
    // An initial crack never calls planned, so both sums are still 0 here and the first slices
    // supply the figures. The loop has already unset S where no planned factor exists, so testing
    // S covers that case too.
    if (initial) {
        const arn::CSlice* sN0 = listN ? listN->GetSlicePtr(s.first) : nullptr;
        const arn::CSlice* sQ0 = listQ ? listQ->GetSlicePtr(s.first) : nullptr;
        const bool n0 = sN0 && arn::isvalids(sN0->m_normal.S);
        const bool q0 = sQ0 && arn::isvalids(sQ0->m_seismic.S);
        SetValue(11, n0 ? V(sN0->m_normal.S + q.rN, 11, 28) : kDash2);
        SetValue(17, n0 ? V(sN0->m_normal.na, 9, 23) : kDash2);
        SetValue(12, q0 ? V(sQ0->m_seismic.S + q.rQ, 11, 28) : kDash2);
        SetValue(19, q0 ? V(sQ0->m_seismic.na, 9, 23) : kDash2);
    }
    pager.Subtotal();
}
