/*
 * Runs a case's stability calculation from slicing to stored results, and the reverse calculations
 * that look for a strength or a seismic coefficient giving a wanted safety factor. The usual path
 * cuts the slices into a list, solves each state the case has with one formula object, and writes
 * forces and sums back into the list and the factors into the case. Entry points that take a list
 * already cut skip the slicing. The formula object and one lazily made list are shared between
 * calls, so a later call can overwrite the list an earlier one filled. Failures show as a status
 * code, kNoFs or null.
 */
#include "outside/arncalc/CalcDriver.h"

#include "outside/arncalc/CalcFellenius.h"
#include "outside/arncalc/CalcJanbu.h"
#include "outside/arncalc/Roots.h"
#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"

#include <algorithm>
#include <cmath>

namespace arn {

CCalcDriver::CCalcDriver() = default;
CCalcDriver::~CCalcDriver() = default;

void CCalcDriver::SetDataPtr(CCase* c, const CConditionList* cl)
{
    m_case = c;
    m_cl = cl;
}

// The formula made here stays in use until this is called again: the other methods create one only
// when none is held, so a change of formula or variant in the case needs a new call.
bool CCalcDriver::CreateCalc(const CCase& c)
{
    m_calc = CCalcBase::Create(c.m_nCalcType, c.m_nTansuiMethod, c.m_nJanbuType);
    return m_calc != nullptr;
}

int CCalcDriver::CheckCaseParams()
{
    if (!m_case || !m_cl || !m_calc)
        return 0;
    // A local list is sliced for the test, so the driver's own list and any pointer to it keep
    // their contents.
    CSliceList list;
    if (list.SetSliceArray(*m_cl, *m_case) != kCalcOk)
        return 0;
    // The slices need a single arc for R/a and Bishop. SHIN-Janbu needs
    // the downstream wall of the subsided block for slip types 2 and 3,
    // the crack at the head for the others.
    if (m_case->m_nCalcType == CCase::kShinJanbu)
        return isvalids(m_case->m_crackX[m_case->m_nSlipType == 2 || m_case->m_nSlipType == 3 ? 1 : 0]) ? 1 : 0;
    return 1;
}

// Without a list from the caller the driver's own is made on first use and then reused, so what
// CreateSliceList returns belongs to the driver and is refilled by the next call that works
// without a given list.
CSliceList& CCalcDriver::List(CSliceList* given)
{
    if (given)
        return *given;
    if (!m_own)
        m_own = std::make_unique<CSliceList>();
    return *m_own;
}

CSliceList* CCalcDriver::CreateSliceList()
{
    if (!m_case || !m_cl)
        return nullptr;
    CSliceList& list = List(nullptr);
    return list.SetSliceArray(*m_cl, *m_case) == kCalcOk ? &list : nullptr;
}

double CCalcDriver::StateFs(CSliceList& list, bool seismic, const slicekernel::SliceData* d, size_t n)
{
    // The state is set on a copy, so the list's context is left as it was. Only the context comes
    // from the list; the slices are the ones passed in.
    CalcContext ctx = list.m_ctx;
    ctx.seismic = seismic;
    return m_calc->Fs(d, n, ctx);
}

int CCalcDriver::KeisanFs(double& fs, double& fsq, CSliceList* list)
{
    double pr, prq;
    // With kNoFs as both planned factors no deterrent force is computed, and Solve then stores
    // kNoFs as the case's m_Pr, replacing earlier values.
    return KeisanFsPr(fs, fsq, pr, prq, kNoFs, kNoFs, list);
}

int CCalcDriver::KeisanFsPr(
    double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList* given)
{
    // All four outputs are set before the first return, so they are defined whatever the status.
    fs = fsq = pr = prq = kNoFs;
    if (!m_case || !m_cl)
        return kCalcBadFormula;
    if (!m_calc && !CreateCalc(*m_case))
        return kCalcBadFormula;
    CSliceList& list = List(given);
    const int status = list.SetSliceArray(*m_cl, *m_case);
    if (status != kCalcOk) {
        m_case->ClearResult();
        return status;
    }
    return Solve(fs, fsq, pr, prq, pfs, pfsq, list);
}

int CCalcDriver::KeisanPr(double& pr, double& prq, double pfs, double pfsq, CSliceList* list)
{
    double fs, fsq;
    // A list that already holds slices is solved as it stands; an empty one, or none, goes through
    // slicing first.
    if (list && list->GetSize() > 0)
        return KeisanFsPrOnList(fs, fsq, pr, prq, pfs, pfsq, *list);
    return KeisanFsPr(fs, fsq, pr, prq, pfs, pfsq, list);
}

int CCalcDriver::KeisanFsOnList(double& fs, double& fsq, CSliceList& list)
{
    double pr, prq;
    return KeisanFsPrOnList(fs, fsq, pr, prq, kNoFs, kNoFs, list);
}

int CCalcDriver::KeisanFsPrOnList(
    double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList& list)
{
    fs = fsq = pr = prq = kNoFs;
    if (!m_case || (!m_calc && !CreateCalc(*m_case)))
        return kCalcBadFormula;
    // Solve writes the forces of kernel slice i into list slice i, so both arrays must have the
    // same length. No slicing happens on this path, which is why m_cl is not required.
    if (list.GetSize() == 0 || list.m_ws.slices.size() != size_t(list.GetSize())) {
        m_case->ClearResult();
        return kCalcNoCrossing;
    }
    return Solve(fs, fsq, pr, prq, pfs, pfsq, list);
}

int CCalcDriver::Solve(double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList& list)
{
    const slicekernel::SliceData* d = list.m_ws.slices.data();
    const size_t n = list.m_ws.slices.size();
    // This centre goes into the list's own context, not a copy, so it also holds for later
    // calculations on the same list.
    if (isvalids(m_xo) && isvalids(m_yo)) {
        list.m_ctx.xo = m_xo;
        list.m_ctx.yo = m_yo;
    }
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        // A state the case does not have is passed over, and its outputs keep the kNoFs set by the
        // caller.
        if ((seismic && !m_case->HasSeismic()) || (!seismic && !m_case->HasNormal()))
            continue;
        CalcContext ctx = list.m_ctx;
        ctx.seismic = seismic;
        double f = m_calc->Fs(d, n, ctx);
        // The anchor result replaces the factor only where the plain formula found one too. From
        // here on the replaced value is the F at which the slice forces and nα are taken.
        if (m_anchor && isvalids(f) && isvalids(m_anchor->m_AFs[size_t(state)]))
            f = m_anchor->m_AFs[size_t(state)];
        const double p = seismic ? pfsq : pfs;
        double r = kNoFs;
        if (isvalids(p) && p > 0 && isvalids(f))
            r = m_calc->Pr(d, n, ctx, p);
        // The slice forces at the solved Fs, for the tables.
        std::vector<SliceForce> forces(n);
        // Without a safety factor the forces are still taken, at F = 1, so the tables have
        // something to show.
        m_calc->Evaluate(d, n, ctx, isvalids(f) ? f : 1.0, forces.data());
        FillNAlpha(d, forces, isvalids(f) ? f : 1.0);
        for (size_t i = 0; i < n; ++i)
            (seismic ? list.m_slices[i].m_seismic : list.m_slices[i].m_normal) = forces[i];
        (seismic ? fsq : fs) = f;
        (seismic ? prq : pr) = r;
        // The resisting sum at the planned safety factor, for the required
        // deterrent force's own table.
        const double planned = isvalids(p) ? p : m_case->m_PFs[size_t(state)];
        // The caller's planned factor comes first and the case's m_PFs fills in, so a plain
        // KeisanFs leaves this sum as well. It is the formula's own ΣS, without the arbitrary
        // deterrent forces.
        double& sp = seismic ? list.m_SQ : list.m_SN;
        sp = kNoFs;
        if (isvalids(planned) && planned > 0) {
            const Sums at = m_calc->Evaluate(d, n, ctx, planned, nullptr);
            if (at.ok)
                sp = at.S;
        }
    }
    const bool janbu = m_case->m_nCalcType == CCase::kJanbu || m_case->m_nCalcType == CCase::kShinJanbu;
    list.m_f0 = janbu ? CCalcJanbu::CorrectionF0(d, n) : 1.0;
    if (janbu)
        CCalcJanbu::Chord(d, n, list.m_da, list.m_La);
    if (janbu) {
        // The list holds a single set of crack terms, so a case with a seismic state gets the
        // seismic ones even when it has a normal state too.
        CalcContext ctx = list.m_ctx;
        ctx.seismic = m_case->HasSeismic();
        list.m_crack = CCalcJanbu::Terms(m_case->m_nCalcType == CCase::kShinJanbu, d, n, ctx);
    }
    // The zone sums are built from the slice forces stored in the loop above, so this has to come
    // after it.
    if (m_case->m_nCalcType == CCase::kFelleniusRa)
        FillRa(list);
    m_case->m_Fs = {fs, fsq};
    m_case->m_Pr = {pr, prq};
    // The status says only that the calculation ran. A state without a safety factor still ends
    // here, so callers test fs and fsq with isvalids.
    return kCalcOk;
}

void CCalcDriver::FillNAlpha(const slicekernel::SliceData* d, std::vector<SliceForce>& forces, double F) const
{
    const int formula = m_case ? m_case->m_nCalcType : -1;
    // The formulas from kBishop to kShinJanbu are taken as one unbroken run; one numbered between
    // them would get nα as well. For the rest na keeps its -9e32.
    if (formula < CCase::kBishop || formula > CCase::kShinJanbu)
        return;
    for (size_t i = 0; i < forces.size(); ++i)
        forces[i].na = CCalcBase::NAlpha(d[i], F, formula != CCase::kBishop);
}

void CCalcDriver::FillRa(CSliceList& list)
{
    const CalcContext& ctx = list.m_ctx;
    for (int i = 0; i < 2; ++i)
        CCalcFellenius::RaTerm(ctx, i, list.m_ra[i]);
    // A list can be solved more than once, and the sums below would otherwise pile up on the
    // earlier ones.
    for (RaZone& z : list.m_raZone)
        z = RaZone();
    for (const CSlice& s : list.m_slices) {
        // A slice belongs wholly to the zone of its middle: one from x = 10 to 12 is placed by x =
        // 11, even if a zone boundary cuts it.
        RaZone& z = list.m_raZone[CCalcFellenius::RaZoneOf(ctx, (s.m_d.xl + s.m_d.xr) / 2)];
        z.S += s.m_normal.S;
        z.T += s.m_normal.T;
        z.Se += s.m_seismic.S;
        z.TTe += s.m_seismic.T + s.m_seismic.Te;
    }
    // Each crack's thrust drives in its own zone, in both states.
    list.m_raZone[0].T += list.m_ra[0].drive;
    list.m_raZone[0].TTe += list.m_ra[0].drive;
    list.m_raZone[2].T += list.m_ra[1].drive;
    list.m_raZone[2].TTe += list.m_ra[1].drive;
}

int CCalcDriver::KeisanFixNaToGetS(CSliceList& normal, CSliceList& seismic)
{
    if (!m_case || !m_cl || (!m_calc && !CreateCalc(*m_case)))
        return kCalcBadFormula;
    // Each list is cut afresh from the same case and gets the forces of its own state only. If the
    // second slicing fails, the first list is already filled.
    for (int state = 0; state < 2; ++state) {
        CSliceList& list = state ? seismic : normal;
        const int status = list.SetSliceArray(*m_cl, *m_case);
        if (status != kCalcOk)
            return status;
        CalcContext ctx = list.m_ctx;
        ctx.seismic = state == 1;
        const double p = m_case->m_PFs[size_t(state)];
        // F is fixed at the planned factor, or 1 where none is set, and nothing is iterated, so nα
        // and S are those of the planned state and not of the solved one. The case's results are
        // not touched.
        const double F = (isvalids(p) && p > 0) ? p : 1.0;
        std::vector<SliceForce> forces(list.m_ws.slices.size());
        m_calc->Evaluate(list.m_ws.slices.data(), forces.size(), ctx, F, forces.data());
        FillNAlpha(list.m_ws.slices.data(), forces, F);
        for (size_t i = 0; i < forces.size(); ++i)
            (state ? list.m_slices[i].m_seismic : list.m_slices[i].m_normal) = forces[i];
    }
    return kCalcOk;
}

namespace {

// Fs of the list with every slice at the strength (c, tanφ).
double UniformFs(const CCalcBase& calc, CSliceList& list, bool seismic, double c, double tanPhi,
    std::vector<slicekernel::SliceData>& work, Sums* at = nullptr)
{
    // The strengths are changed in a copy, so the list keeps its real soil values. The buffer is
    // left holding the last strength tried, which LeaveReverseTotals relies on.
    work = list.m_ws.slices;
    for (auto& d : work) {
        d.c = c;
        d.tanPhi = tanPhi;
    }
    CalcContext ctx = list.m_ctx;
    ctx.seismic = seismic;
    return calc.Fs(work.data(), work.size(), ctx, at);
}

} // namespace

double CCalcDriver::KeisanCFromTF(double tanPhi, double fs, bool seismic)
{
    if (!m_case || !m_cl || (!m_calc && !CreateCalc(*m_case)) || !(fs > 0))
        return kNoFs;
    CSliceList& list = List(nullptr);
    if (list.SetSliceArray(*m_cl, *m_case) != kCalcOk)
        return kNoFs;
    return CFromTFOnList(list, tanPhi, fs, seismic);
}

double CCalcDriver::KeisanCFromTF(CSliceList& list, double tanPhi, double fs)
{
    if (!m_case || (!m_calc && !CreateCalc(*m_case)) || !(fs > 0) || list.m_ws.slices.empty())
        return kNoFs;
    // The state is not passed in but follows the case: GetQuake() of 2 means seismic, any other
    // value normal.
    return CFromTFOnList(list, tanPhi, fs, m_case->GetQuake() == 2);
}

double CCalcDriver::CFromTFOnList(CSliceList& list, double tanPhi, double fs, bool seismic)
{
    const double c = SolveCFromTF(list, tanPhi, fs, seismic);
    LeaveReverseTotals(list, c, tanPhi, seismic);
    return c;
}

double CCalcDriver::TFFromCOnList(CSliceList& list, double c, double fs, bool seismic)
{
    const double tanPhi = SolveTFFromC(list, c, fs, seismic);
    LeaveReverseTotals(list, c, tanPhi, seismic);
    return tanPhi;
}

void CCalcDriver::LeaveReverseTotals(CSliceList& list, double c, double tanPhi, bool seismic)
{
    // For a form that depends on F these sums are taken at the safety factor of the trial strength
    // itself. A trial without a factor leaves its total at kNoFs.
    list.m_revSC0 = list.m_revSF0 = kNoFs;
    std::vector<slicekernel::SliceData> work;
    Sums at;
    // The resisting sum per unit tanφ (C = 0) and per unit C (φ = 0).
    if (isvalids(UniformFs(*m_calc, list, seismic, 0, 1, work, &at)) && at.ok)
        list.m_revSC0 = at.S;
    if (isvalids(UniformFs(*m_calc, list, seismic, 1, 0, work, &at)) && at.ok)
        list.m_revSF0 = at.S;
    if (!isvalids(c) || !isvalids(tanPhi))
        return;
    // The slices' forces of the state at the strength found.
    const double f = UniformFs(*m_calc, list, seismic, c, tanPhi, work);
    // The last UniformFs call left the found c and tanφ in work, so these are the forces at that
    // strength. Another trial put in between would change them.
    CalcContext ctx = list.m_ctx;
    ctx.seismic = seismic;
    std::vector<SliceForce> forces(work.size());
    m_calc->Evaluate(work.data(), work.size(), ctx, isvalids(f) ? f : 1.0, forces.data());
    for (size_t i = 0; i < forces.size() && i < list.m_slices.size(); ++i)
        (seismic ? list.m_slices[i].m_seismic : list.m_slices[i].m_normal) = forces[i];
}

double CCalcDriver::SolveCFromTF(CSliceList& list, double tanPhi, double fs, bool seismic)
{
    std::vector<slicekernel::SliceData> work;
    if (m_calc->LinearStrength()) {
        // S = c·A + tanφ·B: A and B from two evaluations.
        const double f0 = UniformFs(*m_calc, list, seismic, 0, tanPhi, work);
        // Fs is a straight line in c here: with 0.80 at c = 0 and 0.85 at c = 1, a wanted 1.2
        // needs c = (1.2 - 0.80) / 0.05 = 8. Equal values mean c has no effect and there is no
        // answer.
        const double f1 = UniformFs(*m_calc, list, seismic, 1, tanPhi, work);
        if (!isvalids(f0) || !isvalids(f1) || f1 == f0)
            return kNoFs;
        return (fs - f0) / (f1 - f0);
    }
    auto g = [&](double c) {
        // A trial without a safety factor must give NaN: kNoFs - fs would look to the search like
        // an ordinary, hugely negative difference.
        const double f = UniformFs(*m_calc, list, seismic, c, tanPhi, work);
        return isvalids(f) ? f - fs : std::nan("");
    };
    // A soil of no strength at all has no safety factor to start from.
    return BrentRoot(g, tanPhi > 0 ? 0.0 : 1e-6, 1.0, 1e-9);
}

// The result is tanφ, not the angle: about 0.577 stands for 30 degrees.
double CCalcDriver::KeisanTFFromC(double c, double fs, bool seismic)
{
    if (!m_case || !m_cl || (!m_calc && !CreateCalc(*m_case)) || !(fs > 0))
        return kNoFs;
    CSliceList& list = List(nullptr);
    if (list.SetSliceArray(*m_cl, *m_case) != kCalcOk)
        return kNoFs;
    return TFFromCOnList(list, c, fs, seismic);
}

double CCalcDriver::KeisanTFFromC(CSliceList& list, double c, double fs)
{
    if (!m_case || (!m_calc && !CreateCalc(*m_case)) || !(fs > 0) || list.m_ws.slices.empty())
        return kNoFs;
    return TFFromCOnList(list, c, fs, m_case->GetQuake() == 2);
}

bool CCalcDriver::KeisanReverse(CSliceList& list, double* c0, double* tanPhi0, double fs)
{
    // Each call leaves its totals and slice forces in the list, so when both succeed the list ends
    // with the forces of the second, c = 0 with the tanφ found.
    const double c = KeisanCFromTF(list, 0.0, fs);
    const double t = KeisanTFFromC(list, 0.0, fs);
    // Both values are given or neither: one failure turns both into kNoFs. Either pointer may be
    // null.
    const bool ok = isvalids(c) && isvalids(t);
    if (c0)
        *c0 = ok ? c : kNoFs;
    if (tanPhi0)
        *tanPhi0 = ok ? t : kNoFs;
    return ok;
}

double CCalcDriver::SolveTFFromC(CSliceList& list, double c, double fs, bool seismic)
{
    std::vector<slicekernel::SliceData> work;
    // The two-point solution is used only with the N - U = 0 rule off; with it on, linear forms go
    // to the root search too. SolveCFromTF has no such condition, so the two directions can take
    // different routes for one formula.
    if (m_calc->LinearStrength() && !CCase::GetNU0()) {
        const double f0 = UniformFs(*m_calc, list, seismic, c, 0, work);
        const double f1 = UniformFs(*m_calc, list, seismic, c, 1, work);
        if (!isvalids(f0) || !isvalids(f1) || f1 == f0)
            return kNoFs;
        return (fs - f0) / (f1 - f0);
    }
    // With the N - U = 0 rule S is still monotone in tanφ: solve by root.
    auto g = [&](double t) {
        const double f = UniformFs(*m_calc, list, seismic, c, t, work);
        return isvalids(f) ? f - fs : std::nan("");
    };
    return BrentRoot(g, c > 0 ? 0.0 : 1e-6, 1.0, 1e-9);
}

// The given value is tanφ when c is wanted and c when tanφ is wanted; the target is the case's
// m_assumedFs.
double CCalcDriver::KeisanReverse(bool cFromTanPhi, double given)
{
    if (!m_case)
        return kNoFs;
    const bool seismic = m_case->GetQuake() == 2;
    return cFromTanPhi ? KeisanCFromTF(given, m_case->m_assumedFs, seismic)
                       : KeisanTFFromC(given, m_case->m_assumedFs, seismic);
}

double CCalcDriver::KeisanKhReverse()
{
    if (!m_case || !m_cl || (!m_calc && !CreateCalc(*m_case)))
        return kNoFs;
    CSliceList& list = List(nullptr);
    if (list.SetSliceArray(*m_cl, *m_case) != kCalcOk)
        return kNoFs;
    return KeisanKhReverse(list);
}

double CCalcDriver::KeisanKhReverse(const CSliceList& list)
{
    // This overload does not create a formula, so one must already be held; the overload above
    // sees to that before calling.
    if (!m_calc || list.m_ws.slices.empty())
        return kNoFs;
    // The wanted kh is the one that brings Fs to exactly 1. The seismic state is forced, whatever
    // states the case has, because kh counts only there.
    auto g = [&](double kh) {
        CalcContext ctx = list.m_ctx;
        ctx.seismic = true;
        ctx.kh = kh;
        const double f = m_calc->Fs(list.m_ws.slices.data(), list.m_ws.slices.size(), ctx);
        return isvalids(f) ? f - 1.0 : std::nan("");
    };
    const double ky = BrentRoot(g, 0.0, 0.1, 1e-9);
    // kNoFs is itself negative, so validity is tested first; otherwise a failed search would be
    // reported as zero. A negative root means Fs reaches 1 only with the seismic force reversed.
    if (isvalids(ky) && ky < 0 && CCase::GetKyMinusTo0())
        return 0.0;
    return ky;
}

void CCalcDriver::GetFullRu(CSliceList& list, int seismic, double fs, std::vector<CDPoint>& points)
{
    points.clear();
    if (!m_calc || list.m_ws.slices.empty())
        return;
    CalcContext ctx = list.m_ctx;
    ctx.seismic = seismic != 0;
    std::vector<double> ru;
    m_calc->GetRu(list.m_ws.slices.data(), list.m_ws.slices.size(), ctx, fs, ru);
    const auto& s = list.m_ws.slices;
    // There is one more value than slices: three slices give the left edges of slices 0, 1 and 2
    // and then the right edge of slice 2.
    for (size_t i = 0; i < ru.size(); ++i)
        points.emplace_back(i < s.size() ? s[i].xl : s.back().xr, ru[i]);
}

void CCalcDriver::GetMinMaxRu(CSliceList& list, int seismic, double fs, double& min, double& max)
{
    std::vector<CDPoint> points;
    GetFullRu(list, seismic, fs, points);
    // The limits start crossed, so min > max afterwards means no valid point was met, and both
    // become 0.
    min = 1e300;
    max = -1e300;
    for (const CDPoint& p : points) {
        if (!isvalids(p.y))
            continue;
        min = std::min(min, p.y);
        max = std::max(max, p.y);
    }
    if (min > max)
        min = max = 0;
}

CString CCalcDriver::CalcNameFromID(int formula, int ponding, int janbu, int shinJanbu)
{
    // The indices are those of CCalcBase::Create, but forms that share a class there have their
    // own names here, such as 0, 7 and 9. An unknown index gives an empty name.
    switch (formula) {
    case 0:
        return CString(u"Fellenius法");
    case 1:
        return CString(ponding % 2 ? u"Fellenius法(湛水・フィルダム法)" : u"Fellenius法(湛水・基準水面法)");
    case 2:
        return CString(u"修正Fellenius法");
    case 3:
        return CString(u"Fellenius法(R/a補正)");
    case 4:
        return CString(u"簡易Bishop法");
    case 5:
        return CString(janbu == 1 ? u"簡易Janbu法(自由地下水)" : u"簡易Janbu法");
    case 6:
        return CString(u"SHIN-Janbu法");
    case 7:
        return CString(u"チェボタリオフ法");
    case 8:
        return CString(u"修正Fellenius法(道路土工)");
    case 9:
        return CString(u"Fellenius法(ため池)");
    case 10:
        return CString(u"二次元の分割法(フェレニウス式)");
    case 11:
        return CString(u"二次元の分割法(修正フェレニウス式)");
    default:
        return CString();
    }
}

CString CCalcDriver::CalcNameFromCase(const CCase& c)
{
    return CalcNameFromID(c.m_nCalcType, c.m_nTansuiMethod, c.m_nJanbuType, c.m_nSlipType);
}

} // namespace arn
