/*
 * Turns the slice sums of a stability formula into a safety factor, a required deterrent force and
 * the running resistance along the slip line. Each calculation takes its forces from the virtual
 * Evaluate and then adds the context's arbitrary deterrent forces here, outside the formula. Forms
 * that depend on the safety factor are iterated here too. Nothing is kept between calls; a safety
 * factor or force that cannot be computed comes back as kNoFs.
 */
#include "outside/arncalc/CalcBase.h"

#include "outside/arncalc/CalcBishop.h"
#include "outside/arncalc/CalcFellenius.h"
#include "outside/arncalc/CalcJanbu.h"
#include "outside/arncalc/CalcTakuchi.h"

#include <cmath>

namespace arn {

namespace {

// A driving sum below this is round-off (a circle under a level ground
// drives nothing): no safety factor, rather than one of 1e16.
constexpr double kLeastDriving = 1e-5;

} // namespace

void CCalcBase::ArbitSums(const CalcContext& ctx, double& addS, double& decT)
{
    addS = decT = 0;
    const size_t state = ctx.seismic ? 1 : 0;
    for (size_t i = 0; ctx.arbit && i < ctx.arbitCount; ++i) {
        addS += ctx.arbit[i].addS[state];
        decT += ctx.arbit[i].decT[state];
    }
}

double CCalcBase::Fs(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, Sums* at) const
{
    return FsWith(d, n, ctx, nullptr, at);
}

double CCalcBase::FsWith(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx,
    const std::function<double(double)>& extra, Sums* at, double* atF) const
{
    if (n == 0)
        return kNoFs;
    double addS, decT;
    ArbitSums(ctx, addS, decT);
    const auto more = [&extra](double F) { return extra ? extra(F) : 0.0; };
    if (!Iterative()) {
        const Sums s = Evaluate(d, n, ctx, 1.0, nullptr);
        // Written as !(x >= limit) so that a NaN driving sum is refused along with one too small
        // or negative.
        if (!s.ok || !(s.T - decT >= kLeastDriving) || !std::isfinite(s.S))
            return kNoFs;
        if (at)
            *at = s;
        if (atF)
            *atF = 1.0;
        return (s.S + addS + more(1.0)) / (s.T - decT);
    }
    double F = 1.0;
    for (int i = 0; i < 100; ++i) {
        const Sums s = Evaluate(d, n, ctx, F, nullptr);
        if (!s.ok || !(s.T - decT >= kLeastDriving) || !std::isfinite(s.S))
            return kNoFs;
        const double next = (s.S + addS + more(F)) / (s.T - decT);
        // The next step divides by F inside Evaluate, so zero, a negative value or NaN ends the
        // search.
        if (!(next > 0))
            return kNoFs;
        // The sums handed out belong to F, not to next: next is exactly their quotient with the
        // additions, and the two factors differ by less than 1e-6.
        if (std::fabs(next - F) < 1e-6) {
            if (at)
                *at = s;
            if (atF)
                *atF = F;
            return next;
        }
        F = next;
    }
    return kNoFs;
}

double CCalcBase::Pr(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double pfs) const
{
    // The first test also stops kNoFs and NaN, so a caller may pass a planned factor that was
    // never set.
    if (n == 0 || !(pfs > 0) || pfs > 1e30)
        return kNoFs;
    const Sums s = Evaluate(d, n, ctx, pfs, nullptr);
    if (!s.ok || !std::isfinite(s.S) || !std::isfinite(s.T))
        return kNoFs;
    double addS, decT;
    ArbitSums(ctx, addS, decT);
    // With ΣS = 80, ΣT = 100, no arbitrary forces and pfs = 1.2, this form gives 100 - 80 / 1.2 =
    // 33.3 and the one below 1.2 * 100 - 80 = 40. A negative result means the planned factor is
    // already exceeded.
    if (ctx.prInDenominator)
        return (s.T - decT) - (s.S + addS) / pfs;
    return pfs * (s.T - decT) - (s.S + addS);
}

void CCalcBase::GetRu(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double fs, std::vector<double>& out) const
{
    // There is one value per slice boundary, n + 1 in all. The entry boundary is never written
    // below and keeps this zero; an unusable fs leaves the whole line at zero.
    out.assign(n + 1, 0.0);
    if (n == 0 || !(fs > 0) || fs > 1e30)
        return;
    std::vector<SliceForce> f(n);
    Evaluate(d, n, ctx, fs, f.data());
    // Accumulated from the upper end of the slip line (where the mass starts).
    const bool fromLeft = ctx.direction < 0;
    const size_t state = ctx.seismic ? 1 : 0;
    double acc = 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = fromLeft ? k : n - 1 - k;
        acc += f[i].S - fs * (f[i].T + f[i].Te);
        // A deterrent force on the slice resists there.
        for (size_t j = 0; ctx.arbit && j < ctx.arbitCount; ++j)
            if (ctx.arbit[j].slice == int(i))
                acc += ctx.arbit[j].addS[state] + fs * ctx.arbit[j].decT[state];
        // With three slices entered from the right, slices 2, 1, 0 fill boundaries 2, 1, 0 and
        // boundary 3 stays zero; from the left, slices 0, 1, 2 fill boundaries 1, 2, 3.
        out[fromLeft ? k + 1 : n - 1 - k] = acc;
    }
}

std::unique_ptr<CCalcBase> CCalcBase::Create(int formula, int pondingMethod, int janbuVariant)
{
    // Several indices share one form and differ only outside this class: 0, 7 and 9 all build the
    // ordinary Fellenius form. An unknown index gives null, which the caller has to test.
    switch (formula) {
    case 0:
    case 9:
        return std::make_unique<CCalcFellenius>(CCalcFellenius::Ordinary);
    case 1:
        return std::make_unique<CCalcFellenius>(pondingMethod == 2 || pondingMethod == 3 ? CCalcFellenius::Modified
                : pondingMethod >= 4                                                     ? CCalcFellenius::Road
                                                                                         : CCalcFellenius::Ordinary);
    case 2:
        return std::make_unique<CCalcFellenius>(CCalcFellenius::Modified);
    case 3:
        return std::make_unique<CCalcFellenius>(CCalcFellenius::Crack);
    case 4:
        return std::make_unique<CCalcBishop>();
    case 5:
        return std::make_unique<CCalcJanbu>(false, janbuVariant);
    case 6:
        return std::make_unique<CCalcJanbu>(true, janbuVariant);
    case 7:
        return std::make_unique<CCalcFellenius>(CCalcFellenius::Ordinary);
    case 8:
        return std::make_unique<CCalcFellenius>(CCalcFellenius::Road);
    case 10:
        return std::make_unique<CCalcTakuchi>(false);
    case 11:
        return std::make_unique<CCalcTakuchi>(true);
    default:
        return nullptr;
    }
}

} // namespace arn
