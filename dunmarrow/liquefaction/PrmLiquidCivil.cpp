// FL by depth under the road-bridge, sewer, water-supply and river standards:
// FL = R / L with R = Cw x RL and L = rd x Khg x sigma_v / sigma'_v.
#include "liquefaction/PrmLiquidStandards.h"

#include "geometry/Tolerance.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "model/reference/DataRef.h"

#include <cmath>

namespace {

bool Given(double v) { return IsValidValue(v); }

// A value that has no real result (a root or power of a negative number)
// stays blank rather than carrying NaN into the stored rows.
double Round3(double v) { return std::isfinite(v) ? RoundToPitch(v, 0.001) : BLANK_DOUBLE; }

// The coefficients of the fines and the RL-dependent factor round their
// half-way values up; the bias keeps a decimal like 0.245, held in binary
// just below itself, from rounding down.
double RoundHalfUp(double v, double pitch) { return std::isfinite(v) ? RoundToPitch(v + 1e-13, pitch) : BLANK_DOUBLE; }

// (Na - 14)^4.5 of the higher strength branch; below 14 (a user's Na bound
// under 14) the term vanishes instead of having no real value.
double HighTerm(double na) { return na > 14.0 ? std::pow(na - 14.0, 4.5) : 0.0; }

double RLRoad(const CDataRef& ref, int age, int diluvial, double na)
{
    if (!Given(na))
        return BLANK_DOUBLE;
    // Na 17 gives 0.0882 * sqrt(10) = 0.279. A negative Na has no real root and ends as a blank
    // through Round3.
    const double base = 0.0882 * std::sqrt(na / 1.7);
    switch (ref.GetRL(age, diluvial, na)) {
    case 1:
        return Round3(base);
    case 2:
        // The high term starts from 0 at Na 14 and grows fast: at Na 18 it is 4^4.5 = 512, which
        // adds 0.0008 here and 0.003 with the factor of case 4.
        return Round3(base + 1.6e-6 * HighTerm(na));
    case 3:
        return Round3(base + 0.05);
    case 4:
        return Round3(base + 6e-6 * HighTerm(na) + 0.05);
    default:
        return BLANK_DOUBLE;
    }
}

double RLRiver(const CDataRef& ref, int age, double na)
{
    if (!Given(na))
        return BLANK_DOUBLE;
    // This body has no diluvial branch, so the flag goes to the reference as 0. The two formulas
    // meet at Na 14, where 0.85 * 14 + 2.1 is again 14 and the high term is 0.
    switch (ref.GetRL(age, 0, na)) {
    case 1:
        return Round3(0.0882 * std::sqrt((0.85 * na + 2.1) / 1.7));
    case 2:
        return Round3(0.0882 * std::sqrt(na / 1.7) + 1.6e-6 * HighTerm(na));
    default:
        return BLANK_DOUBLE;
    }
}

double VsiRoad(const CDataRef& ref, int soilType, int age, double n)
{
    if (!Given(n) || soilType == -1)
        return BLANK_DOUBLE;
    // GetVsi takes the age before the soil type, the reverse of this function's own order. Both
    // are int, so a swap would compile unnoticed.
    switch (ref.GetVsi(age, soilType, n)) {
    case 1:
        return 50.0;
    case 2:
        // The reference turns N into the value the root is taken of. If that is 8, this case gives
        // 200 and the sand case 160.
        return Round3(100.0 * std::cbrt(ref.GetClayN(n)));
    case 3:
        return Round3(80.0 * std::cbrt(ref.GetSandN(n)));
    default:
        return BLANK_DOUBLE;
    }
}

double VsiWater(const CDataRef& ref, int soilType, int age, double n)
{
    if (!Given(n) || soilType == -1)
        return BLANK_DOUBLE;
    switch (ref.GetVsi(age, soilType, n)) {
    case 1:
        return 0.0;
    case 2:
        // The power formulas take N itself, with no adjustment by the reference. At N 1 each
        // yields its bare factor, and at N 0 each yields 0.
        return Round3(143.0 * std::pow(n, 0.0777));
    case 3:
        return Round3(103.0 * std::pow(n, 0.211));
    case 4:
        return Round3(172.0 * std::pow(n, 0.183));
    case 5:
        return Round3(205.0 * std::pow(n, 0.125));
    default:
        return BLANK_DOUBLE;
    }
}

// Na of gravel, corrected by the mean grain size.
double NaGravel(double d50, double n1)
{
    if (!Given(d50) || !Given(n1) || d50 <= 0)
        return BLANK_DOUBLE;
    // D50 2 leaves N1 unchanged, a coarser grain lowers it and a finer one raises it: D50 20 gives
    // the factor 0.64, so N1 25 becomes 16.
    return Round3((1.0 - 0.36 * std::log10(d50 / 2.0)) * n1);
}

} // namespace

template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::CalcVsi(CDataRef* ref, int age, int soilType, double N)
{
    if (ref == nullptr)
        return BLANK_DOUBLE;
    // V is a template argument, so a standard's choice of formula is fixed when it is
    // instantiated.
    return V == VsiBody::water ? VsiWater(*ref, soilType, age, N) : VsiRoad(*ref, soilType, age, N);
}

template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::CalcCw(CDataRef* ref, int slot, double RL)
{
    if (ref == nullptr)
        return BLANK_DOUBLE;
    switch (ref->GetCw(slot, RL)) {
    case 1:
    case 2:
        return 1.0;
    case 3:
        // Only this case computes with RL, so only it needs the check; RL 0.25 gives 1.495. The
        // other cases may return a number for a blank RL, but CalcFL still blanks R then.
        return Given(RL) ? RoundHalfUp(3.3 * RL + 0.67, 0.001) : BLANK_DOUBLE;
    case 4:
        return 2.0;
    default:
        return BLANK_DOUBLE;
    }
}

template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::Calcc1(CDataRef* ref, double FC)
{
    // These two bodies correct the fines with CalcCFC instead, so c1 and c2 stay blank for them.
    // CalcCFC makes the opposite choice.
    if constexpr (F == FLBody::river || F == FLBody::h29)
        return CPrmLiquid::Calcc1(ref, FC);
    if (ref == nullptr || !Given(FC))
        return BLANK_DOUBLE;
    switch (ref->Getc1(FC)) {
    case 1:
        return 1.0;
    case 2:
        // FC 35 gives 1.5. This line starts from 1.0 at FC 10 and meets the next one at FC 60,
        // where both give 2.0.
        return RoundHalfUp((FC + 40.0) / 50.0, 0.01);
    case 3:
        return RoundHalfUp(FC / 20.0 - 1.0, 0.01);
    default:
        return BLANK_DOUBLE;
    }
}

template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::Calcc2(CDataRef* ref, double FC)
{
    if constexpr (F == FLBody::river || F == FLBody::h29)
        return CPrmLiquid::Calcc2(ref, FC);
    if (ref == nullptr || !Given(FC))
        return BLANK_DOUBLE;
    switch (ref->Getc2(FC)) {
    case 1:
        return 0.0;
    case 2:
        // FC 25 gives 15 / 18 = 0.83, and the line starts from 0 at FC 10.
        return RoundHalfUp((FC - 10.0) / 18.0, 0.01);
    default:
        return BLANK_DOUBLE;
    }
}

template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::CalcCFC(CDataRef* ref, double FC)
{
    if constexpr (F != FLBody::river && F != FLBody::h29)
        return CPrmLiquid::CalcCFC(ref, FC);
    if (ref == nullptr || !Given(FC))
        return BLANK_DOUBLE;
    switch (ref->GetCFC(FC)) {
    case 1:
        return 1.0;
    case 2:
        // FC 25 gives 1.5. The line starts from 1.0 at FC 10 and meets the next one at FC 40,
        // where both give 2.0.
        return RoundHalfUp((FC + 20.0) / 30.0, 0.01);
    case 3:
        return RoundHalfUp((FC - 16.0) / 12.0, 0.01);
    default:
        return BLANK_DOUBLE;
    }
}

// This is a new virtual beside the base's CalcRL, not an override, because the third parameter is
// an int and not a bool. A call that passes a bool there resolves to the base version, which
// returns a blank.
template <int T, class R, FLBody F, VsiBody V, bool D>
double CPrmLiquidCivil<T, R, F, V, D>::CalcRL(CDataRef* ref, int age, int diluvial, double Na)
{
    if (ref == nullptr)
        return BLANK_DOUBLE;
    return kRL == RLBody::river ? RLRiver(*ref, age, Na) : RLRoad(*ref, age, diluvial, Na);
}

template <int T, class R, FLBody F, VsiBody V, bool D>
void CPrmLiquidCivil<T, R, F, V, D>::CalcDE(CDataRef* ref, CPrmBoring* boring, CPrmSoil* soil, int slot, double offset)
{
    // Run CalcFL first, since the lookup reads each row's R and FL. Without D the base version
    // does nothing and DE keeps its value.
    if constexpr (D)
        CalcRowDE(*this, ref, boring, slot, offset);
    else
        CPrmLiquid::CalcDE(ref, boring, soil, slot, offset);
}

template <int T, class R, FLBody F, VsiBody V, bool D>
void CPrmLiquidCivil<T, R, F, V, D>::CalcFL(tagANALYZEtoLIQUID arg)
{
    CDataRef* ref = arg.pRef;
    const CPrmBoring* boring = arg.pBoring;
    const CPrmSoil* soil = arg.pSoil;
    if (ref == nullptr || boring == nullptr || soil == nullptr)
        return;
    constexpr bool cfc = F == FLBody::river || F == FLBody::h29;
    // The 2017 road standard has a single Na method.
    const int naFlag = F == FLBody::h29 ? 0 : arg.calcNa;
    const double offset = soil->Offset();
    const double khg = this->Khg();

    const int n = std::min(this->GetSize(), boring->GetSize());
    for (int i = 0; i < n; ++i) {
        const tagBORING& b = *boring->GetAt(i);
        if (b.soilIndex < 0 || b.soilIndex >= soil->GetSize())
            continue;
        const tagSOIL& layer = *soil->GetAt(b.soilIndex);
        CPrmLiqRes& r = *this->GetAt(i);
        // Rows in another state keep all their values, including results they already hold.
        if (r.state != LIQ_STATE_CALC && r.state != LIQ_STATE_CALC_FORCED)
            continue;
        // Without a test at this depth FC and D50 are blank, which blanks the fines correction but
        // not the steps that do not need it.
        const tagTEST* test = arg.pTest != nullptr ? arg.pTest->GetAtDepth(b.depth) : nullptr;
        const double fc = test != nullptr ? test->FC : BLANK_DOUBLE;
        const double d50 = test != nullptr ? test->D50 : BLANK_DOUBLE;

        r.rd = Round3(1.0 - 0.015 * (offset + b.depth) + 1e-13);
        // At SgmvN 100 the factor is 1 and N1 equals N; at SgmvN 30 an N of 10 becomes 17.
        r.N1 = Given(b.N) && Given(r.SgmvN) ? Round3(170.0 * b.N / (r.SgmvN + 70.0)) : BLANK_DOUBLE;

        auto fines = [&] {
            if constexpr (cfc) {
                // The row has no separate field for this factor in use here: c1 holds it, and c2
                // is not written.
                r.c1 = CalcCFC(ref, fc);
                // A factor of 1 gives N1 back. N1 10 with a factor of 1.5 gives 12.47 * 1.5 - 2.47
                // = 16.235.
                r.Na = Given(r.c1) && Given(r.N1) ? Round3((r.N1 + 2.47) * r.c1 - 2.47) : BLANK_DOUBLE;
            } else {
                r.c1 = Calcc1(ref, fc);
                r.c2 = Calcc2(ref, fc);
                // With FC 25, c1 is 1.3 and c2 is 0.83, so N1 10 gives 13.83.
                r.Na = Given(r.c1) && Given(r.c2) && Given(r.N1) ? Round3(r.c1 * r.N1 + r.c2) : BLANK_DOUBLE;
            }
        };
        switch (CPrmLiquid::NaFormulaOf(naFlag, layer.soilType, layer.exam, d50)) {
        case CPrmLiquid::NaFormula::gravel:
            r.Na = NaGravel(d50, r.N1);
            break;
        case CPrmLiquid::NaFormula::fines:
            fines();
            break;
        case CPrmLiquid::NaFormula::none:
            // Mode 1 found no formula for this layer, so an old Na must not survive. In a mode
            // other than 0 and 1 the Na already in the row stays and feeds CalcRL.
            if (naFlag == 1)
                r.Na = BLANK_DOUBLE;
            break;
        }

        // An entered RL takes the place of the one from Na, except in an improved row; Cw and R
        // below then follow from it.
        if (test != nullptr && test->bInpRL != 0 && Given(test->RL) && !b.bImproved)
            r.RL = test->RL;
        else
            r.RL = CalcRL(ref, layer.age, cfc ? 0 : arg.bDiluvial, r.Na);
        r.Cw = CalcCw(ref, arg.quakeIdx, r.RL);
        r.R = Given(r.Cw) && Given(r.RL) ? Round3(r.Cw * r.RL) : BLANK_DOUBLE;
        // With rd 0.85, khg 0.2 and stresses 100 and 50, L is 0.34. A khg of 0 gives L 0, which
        // JudgeRow takes as no liquefaction with FL blank.
        r.L = Given(khg) && Given(r.Sgmv) && Given(r.SgmvE) && r.SgmvE != 0 ? Round3(r.rd * khg * r.Sgmv / r.SgmvE)
                                                                            : BLANK_DOUBLE;
        JudgeRow(r, *ref, r.R, r.L);
    }
}

// As the member bodies are defined in this source file, each standard needs its line here to link,
// with the same arguments as its alias in the header. The last argument switches DE on, and type 1
// alone goes without it.
template class CPrmLiquidCivil<0, CPrmLiqResRoad, FLBody::road, VsiBody::road, true>;
template class CPrmLiquidCivil<1, CPrmLiqResSewer, FLBody::h24, VsiBody::road, false>;
template class CPrmLiquidCivil<2, CPrmLiqResWater, FLBody::h24, VsiBody::water, true>;
template class CPrmLiquidCivil<5, CPrmLiqResRoadH24, FLBody::h24, VsiBody::road, true>;
template class CPrmLiquidCivil<6, CPrmLiqResRiver, FLBody::river, VsiBody::road, true>;
template class CPrmLiquidCivil<7, CPrmLiqResSewerH26, FLBody::h24, VsiBody::road, true>;
template class CPrmLiquidCivil<8, CPrmLiqResRoadH29, FLBody::h29, VsiBody::road, true>;
