// CTakuchiResult record (layout 2): int32 layout, int32 status, int32
// formula; XO, YO, Kh; Fs, Pr, MR, MD normal and seismic; int32 n and per
// slice Rr, MR normal, seismic, MD normal, seismic; then (from layout 2) H
// and N' normal and seismic, and per slice H and N' normal and seismic.
// A layout-1 record leaves H and N' blank.
// CTakuchiData record (layout 1; layout 2 adds the int32 print items at
// the end): int32 layout; XO, YO, Kh; int32 formula;
// pFs normal, seismic; int32 active; int32 n and n result sets.
#include "outside/arnplan/TakuchiData.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>

namespace arn {

void CTakuchiResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // H and N' came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << int32_t(nStatus) << int32_t(nFormula) << XO << YO << Kh;
        for (size_t q = 0; q < 2; ++q)
            ar << Fs[q] << Pr[q] << MR[q] << MD[q];
        ar << int32_t(slices.size());
        for (const CTakuchiSliceMoment& s : slices)
            ar << s.Rr << s.MR[0] << s.MR[1] << s.MD[0] << s.MD[1];
        if (layout < 2)
            return;
        ar << H << Nd[0] << Nd[1];
        for (const CTakuchiSliceMoment& s : slices)
            ar << s.H << s.Nd[0] << s.Nd[1];
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CTakuchiResult t;
    int32_t status = 0, formula = 0;
    ar >> status >> formula >> t.XO >> t.YO >> t.Kh;
    for (size_t q = 0; q < 2; ++q)
        ar >> t.Fs[q] >> t.Pr[q] >> t.MR[q] >> t.MD[q];
    const int n = LoadCount(ar, 40);
    t.slices.resize(size_t(n));
    for (CTakuchiSliceMoment& s : t.slices)
        ar >> s.Rr >> s.MR[0] >> s.MR[1] >> s.MD[0] >> s.MD[1];
    if (layout >= 2) {
        ar >> t.H >> t.Nd[0] >> t.Nd[1];
        for (CTakuchiSliceMoment& s : t.slices)
            ar >> s.H >> s.Nd[0] >> s.Nd[1];
    }
    t.nStatus = status;
    t.nFormula = formula == 11 ? 11 : 10;
    *this = t;
}

CTakuchiResult* CTakuchiData::GetActiveRes(int i) const
{
    if (i < 0)
        i = m_nActive;
    return (i >= 0 && i < GetResSize()) ? m_results.GetAt(i) : nullptr;
}

void CTakuchiData::ClearResult()
{
    m_results.RemoveAll();
    m_nActive = -1;
}

int CTakuchiData::Keisan(const CConditionList& cl, const CCase& c)
{
    CCase work = c;
    work.m_nCalcType = m_nFormula == 11 ? CCase::kTakuchiModified : CCase::kTakuchiFellenius;
    work.m_xo = m_XO;
    work.m_yo = m_YO;
    work.m_Kh = m_Kh;
    CTakuchiResult* r = m_results.AddNew();
    r->XO = m_XO;
    r->YO = m_YO;
    r->Kh = m_Kh;
    r->nFormula = m_nFormula == 11 ? 11 : 10;
    m_nActive = GetResSize() - 1;
    CCalcDriver d;
    if (!d.CreateCalc(work))
        return r->nStatus = kCalcBadFormula;
    d.SetDataPtr(&work, &cl);
    CSliceList list;
    double fs, fsq, pr, prq;
    r->nStatus = d.KeisanFsPr(fs, fsq, pr, prq, m_pFs[0], m_pFs[1], &list);
    if (r->nStatus != kCalcOk)
        return r->nStatus;
    r->Fs = {fs, fsq};
    r->Pr = {pr, prq};
    CTakuchiMoments m = Moments(list, work.m_Kh);
    r->MR = m.MR;
    r->MD = m.MD;
    r->Nd = m.Nd;
    r->H = m.H;
    r->slices = std::move(m.slices);
    return r->nStatus;
}

CTakuchiMoments CTakuchiData::Moments(const CSliceList& list, double kh)
{
    // The forms report their sums per mean lever; the moments take each
    // slice's own lever (the centre's distance from its base line).
    const double xo = list.m_ctx.xo > -1e32 ? list.m_ctx.xo : list.m_ctx.xc;
    const double yo = list.m_ctx.yo > -1e32 ? list.m_ctx.yo : list.m_ctx.yc;
    CTakuchiMoments sums;
    for (const CSlice& s : list.m_slices) {
        const slicekernel::SliceData& q = s.m_d;
        CTakuchiSliceMoment m;
        m.Rr = std::fabs((q.xl - xo) * (q.baseR - q.baseL) - (q.baseL - yo) * (q.xr - q.xl)) / q.l;
        const double arm = m.Rr > 0 ? m.Rr : 1.0;
        for (size_t k = 0; k < 2; ++k) {
            const SliceForce& f = s.Force(k == 1);
            m.MR[k] = f.S * m.Rr;
            m.MD[k] = (f.T + (k == 1 ? f.Te : 0.0)) * arm;
            sums.MR[k] += m.MR[k];
            sums.MD[k] += m.MD[k];
        }
        // The sliding side of each state as the formula takes it: the
        // weight with the loads on both sides and those on the sliding side
        // only, and the horizontal loads there. H is the seismic force of
        // that weight, the one the driving moment carries.
        std::array<double, 2> wt {}, ht {};
        for (size_t k = 0; k < 2; ++k) {
            const slicekernel::SliceData::SideLoads& side = q.side[k];
            wt[k] = q.W + q.Q + (k == 1 ? q.Qe : q.Qn) + side.vT;
            ht[k] = side.hT;
        }
        m.H = (isvalids(kh) ? kh : 0.0) * wt[1];
        m.Nd = {wt[0] * q.cosA - ht[0] * q.sinA, wt[1] * q.cosA - (ht[1] + m.H) * q.sinA};
        sums.H += m.H;
        sums.Nd[0] += m.Nd[0];
        sums.Nd[1] += m.Nd[1];
        sums.slices.push_back(m);
    }
    return sums;
}

void CTakuchiData::Copy(const CTakuchiData& o)
{
    if (this == &o)
        return;
    m_XO = o.m_XO;
    m_YO = o.m_YO;
    m_Kh = o.m_Kh;
    m_nFormula = o.m_nFormula;
    m_pFs = o.m_pFs;
    m_print = o.m_print;
    m_results.RemoveAll();
    for (int i = 0; i < o.GetResSize(); ++i)
        *m_results.AddNew() = *o.m_results.GetAt(i);
    m_nActive = o.m_nActive;
}

bool CTakuchiData::operator==(const CTakuchiData& o) const
{
    if (GetResSize() != o.GetResSize())
        return false;
    for (int i = 0; i < GetResSize(); ++i)
        if (!(*m_results.GetAt(i) == *o.m_results.GetAt(i)))
            return false;
    return m_XO == o.m_XO && m_YO == o.m_YO && m_Kh == o.m_Kh && m_nFormula == o.m_nFormula && m_pFs == o.m_pFs
        && m_nActive == o.m_nActive && m_print == o.m_print;
}

void CTakuchiData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The print items came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << m_XO << m_YO << m_Kh << int32_t(m_nFormula) << m_pFs[0] << m_pFs[1] << int32_t(m_nActive);
        ar << int32_t(GetResSize());
        for (int i = 0; i < GetResSize(); ++i)
            m_results.GetAt(i)->Serialize(ar);
        if (layout >= 2)
            for (int p : m_print)
                ar << int32_t(p);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CTakuchiData t;
    int32_t formula = 10, active = -1;
    ar >> t.m_XO >> t.m_YO >> t.m_Kh >> formula >> t.m_pFs[0] >> t.m_pFs[1] >> active;
    const int n = LoadCount(ar, 64);
    for (int i = 0; i < n; ++i)
        t.m_results.AddNew()->Serialize(ar);
    if (layout >= 2)
        for (int& p : t.m_print) {
            int32_t v = 0;
            ar >> v;
            p = v ? 1 : 0;
        }
    t.m_nFormula = formula == 11 ? 11 : 10;
    t.SetActive(active);
    Copy(t);
}

} // namespace arn
