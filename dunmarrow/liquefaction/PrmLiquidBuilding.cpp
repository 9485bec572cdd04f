// FL by depth under the building-foundation standards, FL = tau_l / tau_d,
// and the settlement of the liquefied sublayers from the cyclic shear strain.
#include "liquefaction/PrmLiquidStandards.h"

#include "geometry/Tolerance.h"
#include "model/PrmBoring.h"
#include "model/CoreCommon.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "model/reference/DataRefArch.h"

#include <cmath>

namespace {

bool Given(double v) { return IsValidValue(v); }
// An infinite or NaN result turns into a blank, which the Given checks of the later steps then
// catch.
double Round3(double v) { return std::isfinite(v) ? RoundToPitch(v, 0.001) : BLANK_DOUBLE; }

// Both reference classes hold the same option type, so the callers need not know which one they
// have. A null or other reference gives null.
CDataRefArchOption* OptionOf(CDataRef* ref)
{
    if (auto* a = dynamic_cast<CDataRefArch*>(ref))
        return &a->m_option;
    if (auto* a = dynamic_cast<CDataRefArch2019*>(ref))
        return &a->m_option;
    return nullptr;
}

const CPrmQuake& QuakeOf(const tagANALYZEtoLIQUID& arg)
{
    // One default set serves each call that comes without common data; it is const because the
    // callers share it.
    static const CPrmQuake defaults;
    return arg.pCommon != nullptr ? arg.pCommon->m_PrmQuake : defaults;
}

double CalcTauD(double rn, double rd, double amax, double gravity, double sgmv, double sgmvE)
{
    if (!Given(amax) || !Given(rn) || !Given(rd) || !Given(sgmv) || !Given(sgmvE) || sgmvE == 0 || gravity == 0)
        return BLANK_DOUBLE;
    // For example 0.65 * 200 / 980 * 100 / 60 * 0.9 gives 0.199. An amax of 0 gives 0, not a
    // blank, and JudgeRow and CalcDcy treat that as no seismic load.
    return Round3(rn * amax / gravity * sgmv / sgmvE * rd);
}

double CalcNf(CDataRef& ref, double fc)
{
    if (!Given(fc))
        return BLANK_DOUBLE;
    // The reference picks the segment. Neighbouring lines meet at fc 10 (6), 20 (8) and 50 (11),
    // and the first one starts from 0 at fc 5.
    switch (ref.GetNf(fc)) {
    case 1:
        return 0.0;
    case 2:
        return Round3(1.2 * fc - 6.0);
    case 3:
        return Round3(0.2 * fc + 4.0);
    case 4:
        return Round3(0.1 * fc + 6.0);
    case 5:
        return 11.0;
    default:
        return BLANK_DOUBLE;
    }
}

double CalcTauL(CDataRef& ref, const CDataRefArchOption& option, double coefA, double coefB, double exponent, double na,
    double strain)
{
    if (!Given(na))
        return BLANK_DOUBLE;
    switch (ref.GetNa(na)) {
    case 1:
        return Round3(option.GetTauL(0));
    case 3:
        return Round3(option.GetTauL(1));
    case 2: {
        // The logarithm needs a positive strain and the root a non-negative Na; the negated test
        // also rejects NaN.
        if (!(strain > 0) || na < 0)
            return BLANK_DOUBLE;
        // With strain 1 the logarithm is 0, so Na 25 puts 16 * 5 / 94 = 0.851 under the exponent.
        // A negative base with a fractional exponent gives NaN, which Round3 blanks.
        const double root = std::sqrt(na);
        const double v
            = coefA * coefB * (0.16 * root + std::pow(16.0 * root / (94.0 - 19.0 * std::log10(strain)), exponent));
        return Round3(v);
    }
    default:
        return BLANK_DOUBLE;
    }
}

} // namespace

template <int T, class R, int Norm> void CPrmLiquidBuilding<T, R, Norm>::CalcFL(tagANALYZEtoLIQUID arg)
{
    CDataRef* ref = arg.pRef;
    const CPrmBoring* boring = arg.pBoring;
    const CPrmSoil* soil = arg.pSoil;
    CDataRefArchOption* option = OptionOf(ref);
    if (ref == nullptr || boring == nullptr || soil == nullptr || option == nullptr)
        return;
    const CPrmQuake& quake = QuakeOf(arg);
    const double offset = soil->Offset();
    const double amax = this->Amax();

    // Row i belongs to boring row i, so the loop ends with the shorter of the two.
    const int n = std::min(this->GetSize(), boring->GetSize());
    for (int i = 0; i < n; ++i) {
        const tagBORING& b = *boring->GetAt(i);
        auto& r = static_cast<CPrmLiqResArch&>(*this->GetAt(i));
        if (r.state != LIQ_STATE_CALC && r.state != LIQ_STATE_CALC_FORCED)
            continue;
        if (b.soilIndex < 0 || b.soilIndex >= soil->GetSize())
            continue;
        const tagSOIL& layer = *soil->GetAt(b.soilIndex);
        const tagTEST* test = arg.pTest != nullptr ? arg.pTest->GetAtDepth(b.depth) : nullptr;
        const double fc = test != nullptr ? test->FC : BLANK_DOUBLE;
        const double d50 = test != nullptr ? test->D50 : BLANK_DOUBLE;

        // The tiny bias keeps a half-way value such as 0.8485 (depth 10.1, offset 0) from falling
        // just below the half in binary.
        r.rd = Round3(1.0 - 0.015 * (offset + b.depth) + 1e-13);
        // M 7.5 gives rn 0.65. With M blank the row keeps the rn it already has.
        if (Given(quake.M))
            r.rn = RoundToPitch((quake.M - 1.0) * 0.1, 0.01);
        r.tauD = CalcTauD(r.rn, r.rd, amax, quake.gravity, r.Sgmv, r.SgmvE);
        // With Norm 98 and SgmvN 50 this is the root of 1.96, so Cn is 1.4 and an N of 10 becomes
        // an N1 of 14.
        r.Cn = Given(r.SgmvN) && r.SgmvN > 0 ? Round3(std::sqrt(double(Norm) / r.SgmvN)) : BLANK_DOUBLE;
        r.N1 = Given(r.Cn) && Given(b.N) ? r.Cn * b.N : BLANK_DOUBLE;
        r.Nf = CalcNf(*ref, fc);

        // When set, JudgeRow receives a blank strength, so the row ends as an input error even if
        // tauL comes from an entered RL.
        bool csbMissing = false;
        if (soil->bUseCsb() && layer.bCsb) {
            r.Csb = option->GetCsb(d50);
            if (!Given(r.Csb))
                csbMissing = true;
            else
                r.Na = Given(r.N1) && Given(r.Nf) ? r.N1 * r.Csb + r.Nf : BLANK_DOUBLE;
        } else {
            r.Csb = BLANK_DOUBLE;
            r.Na = Given(r.N1) && Given(r.Nf) ? r.N1 + r.Nf : BLANK_DOUBLE;
        }

        // An entered strength replaces the formula, except in a row marked as improved.
        if (test != nullptr && test->bInpRL != 0 && Given(test->RL) && !b.bImproved)
            r.tauL = test->RL;
        else
            r.tauL
                = CalcTauL(*ref, *option, quake.tauLCoefA, quake.tauLCoefB, quake.tauLExponent, r.Na, quake.tauLStrain);

        JudgeRow(r, *ref, csbMissing ? BLANK_DOUBLE : r.tauL, r.tauD);
    }
}

// Run CalcFL first: this reads its tauD, Na and FL, and skips the rows it turned into input
// errors.
template <int T, class R, int Norm> void CPrmLiquidBuilding<T, R, Norm>::CalcDcy(tagANALYZEtoLIQUID arg, int bInpGmcy)
{
    const CPrmQuake& quake = QuakeOf(arg);
    CDataRefArchOption* option = OptionOf(arg.pRef);
    if (quake.bDcyCalc != 1 || option == nullptr || arg.pBoring == nullptr)
        return;
    CCalcDcy& chart = option->m_calcDcy;
    // This sets the mode on the chart inside the reference's option object, and the flag is
    // inverted: DcyHokan 1 passes 0.
    chart.SetHokan(quake.DcyHokan == 1 ? 0 : 1);

    const int n = std::min(this->GetSize(), arg.pBoring->GetSize());
    for (int i = 0; i < n; ++i) {
        auto& r = static_cast<CPrmLiqResArch&>(*this->GetAt(i));
        if (r.state != LIQ_STATE_CALC && r.state != LIQ_STATE_CALC_FORCED)
            continue;
        if (!bInpGmcy) {
            // This test must come first: without a load FL is blank, so the limit test below could
            // not give the zero strain.
            if (r.tauD == 0.0)
                r.Gmcy = 0.0; // no seismic load, no strain
            else if (Given(r.FL) && Given(quake.DcyFLLimit) && IsGreater(r.FL, quake.DcyFLLimit, kEps))
                r.Gmcy = 0.0;
            else if (Given(r.Na) && Given(r.tauD))
                r.Gmcy = RoundToPitch(chart.CalcGammaCY(r.Na, r.tauD), 0.1);
            else
                r.Gmcy = BLANK_DOUBLE; // no strain without Na and tau_d
        }
        // Thickness 1.25 with strain 2.0 gives 2.5. A zero strain gives a settlement of 0, while a
        // blank input gives a blank.
        const double thickness = arg.pBoring->GetAt(i)->thickness;
        if (!Given(thickness) || !Given(r.Gmcy))
            r.Dcy = BLANK_DOUBLE;
        else
            r.Dcy = RoundToPitchBias(RoundToPitchBias(thickness, 0.001, 1e-6) * r.Gmcy, 0.1, 1e-6);
    }
}

template <int T, class R, int Norm> double CPrmLiquidBuilding<T, R, Norm>::GetDcySum() const
{
    double sum = 0.0;
    for (int i = 0; i < this->GetSize(); ++i) {
        const double d = static_cast<const CPrmLiqResArch*>(this->GetAt(i))->GetDcy();
        // Blank rows are left out, so one row without a result does not spoil the sum.
        if (Given(d))
            sum += d;
    }
    return sum;
}

// The template bodies live in this source file, so the classes that derive from them link only
// through these instantiations. The arguments must match the base classes in the header.
template class CPrmLiquidBuilding<3, CPrmLiqResArch, 98>;
template class CPrmLiquidBuilding<9, CPrmLiqResArch2019, 100>;
