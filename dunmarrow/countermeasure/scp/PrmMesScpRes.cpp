/*
 * Designs the pile layout and derives the tables shown afterwards. CalcScp first tries to keep the
 * present result; otherwise it clears everything, checks the parameters, builds a range copy of
 * the analysis point and goes from required ratio to pitch and back to the ratio of that pitch,
 * which normally drives the final re-judgement. The pitch, ratio and density helpers read the
 * layout, method and stress unit from members, so those are set before them. GetSprSoil,
 * GetScpSoil, LayerLabel and GetMesSoil read the copy made for the adopted ratio and have little
 * to give while it is null.
 */
#include "countermeasure/scp/PrmMesScpRes.h"

#include "geometry/Tolerance.h"
#include "countermeasure/MeasureQuake.h"
#include "countermeasure/MesSoil.h"
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/PrmSoil.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to 0.001 and passes a blank through, so a missing input stays blank along a whole chain
// of row values.
double R3(double v) { return IsValidValue(v) ? RoundToPitch(v, 0.001) : BLANK_DOUBLE; }

// The densest state a sand can be compacted to: Dr 100 %, e = emin.
constexpr double kFullDensity = 100.0;

std::unique_ptr<CPrmAnapack> DeepCopy(const CPrmAnapack* source, int type)
{
    if (!source)
        return nullptr;
    auto copy = std::make_unique<CPrmAnapack>(type);
    copy->Copy(*source, type);
    return copy;
}

// A 1 or 0 goes ahead of the point, which lets LoadCopy tell a null copy from a stored one.
void StoreCopy(CArchive& ar, const CPrmAnapack* point, int version)
{
    ar << int32_t(point ? 1 : 0);
    if (point)
        point->Store(ar, version);
}

std::unique_ptr<CPrmAnapack> LoadCopy(CArchive& ar, int version, int type)
{
    int32_t present = 0;
    ar >> present;
    if (present <= 0)
        return nullptr;
    // The type comes from the archive and is checked before a point is built with it. A result
    // without copies never gets here, so the type -1 of a cleared result loads without an
    // exception.
    if (type < 0 || type > 9)
        throw CArchiveException(CArchiveException::badSchema);
    auto point = std::make_unique<CPrmAnapack>(type);
    point->Load(ar, version, type);
    return point;
}

} // namespace

CPrmMesScpRes::CPrmMesScpRes() { initCalc(); }

CPrmMesScpRes::CPrmMesScpRes(const CPrmMesScpRes& other)
{
    // The assignment passes over estimate and messages, so the members get their blank state
    // first.
    initCalc();
    *this = other;
}

CPrmMesScpRes::~CPrmMesScpRes() = default;

void CPrmMesScpRes::initCalc()
{
    design = 0;
    haichi = 0;
    x2 = BLANK_DOUBLE;
    cnvUnit = 98.0;
    nStep = 0.1;
    bFlEqual = false;
    depthUp = depthDw = 0.0;
    faiFormula = 5;
    bInpFai = bInpN = 0;
    dasetuX1 = dasetuX1Raw = chikan = targetAs = BLANK_DOUBLE;
    estimate = tagMSCP_ESTY();
    messages.RemoveAll();
    prm = CPrmMesScp();
    indexUp = 0;
    indexDw = 0;
    anaType = -1;
    pAnalyze.reset();
    pAnalyzeNByFL.reset();
    pAnalyzeNByAs.reset();
    scpAsByFL.RemoveAll();
    scpAsByAs.RemoveAll();
    sprSoil.Init();
    scpSoil.RemoveAll();
    bCalc = false;
}

CPrmMesScpRes& CPrmMesScpRes::operator=(const CPrmMesScpRes& o)
{
    if (this == &o)
        return *this;
    design = o.design;
    haichi = o.haichi;
    x2 = o.x2;
    cnvUnit = o.cnvUnit;
    nStep = o.nStep;
    bFlEqual = o.bFlEqual;
    depthUp = o.depthUp;
    depthDw = o.depthDw;
    faiFormula = o.faiFormula;
    bInpFai = o.bInpFai;
    bInpN = o.bInpN;
    dasetuX1 = o.dasetuX1;
    dasetuX1Raw = o.dasetuX1Raw;
    chikan = o.chikan;
    targetAs = o.targetAs;
    prm = o.prm;
    indexUp = o.indexUp;
    indexDw = o.indexDw;
    // The type has to be taken over before the three copies, which are built with it.
    anaType = o.anaType;
    pAnalyze = DeepCopy(o.pAnalyze.get(), anaType);
    pAnalyzeNByFL = DeepCopy(o.pAnalyzeNByFL.get(), anaType);
    pAnalyzeNByAs = DeepCopy(o.pAnalyzeNByAs.get(), anaType);
    scpAsByFL = o.scpAsByFL;
    scpAsByAs = o.scpAsByAs;
    sprSoil = o.sprSoil;
    scpSoil = o.scpSoil;
    bCalc = o.bCalc;
    return *this;
}

bool CPrmMesScpRes::operator==(const CPrmMesScpRes& o) const
{
    if (design != o.design || haichi != o.haichi || x2 != o.x2 || cnvUnit != o.cnvUnit || nStep != o.nStep
        || bFlEqual != o.bFlEqual || depthUp != o.depthUp || depthDw != o.depthDw || faiFormula != o.faiFormula
        || bInpFai != o.bInpFai || bInpN != o.bInpN || dasetuX1 != o.dasetuX1 || dasetuX1Raw != o.dasetuX1Raw
        || chikan != o.chikan || targetAs != o.targetAs || prm != o.prm || indexUp != o.indexUp || indexDw != o.indexDw
        || anaType != o.anaType)
        return false;
    // A copy counts only when both results hold it.
    const auto sameCopy = [](const CPrmAnapack* a, const CPrmAnapack* b) { return !a || !b || a->IsSame(*b); };
    if (!sameCopy(pAnalyze.get(), o.pAnalyze.get()) || !sameCopy(pAnalyzeNByFL.get(), o.pAnalyzeNByFL.get())
        || !sameCopy(pAnalyzeNByAs.get(), o.pAnalyzeNByAs.get()))
        return false;
    return scpAsByFL == o.scpAsByFL && scpAsByAs == o.scpAsByAs && sprSoil == o.sprSoil && scpSoil == o.scpSoil
        && bCalc == o.bCalc;
}

void CPrmMesScpRes::Store(CArchive& ar, int version) const
{
    ar << int32_t(design) << int32_t(haichi) << x2 << cnvUnit << nStep << bFlEqual << depthUp << depthDw;
    ar << int32_t(faiFormula) << int32_t(bInpFai);
    // bInpN is in the record above version 55 and bCalc above version 61. Load must branch on the
    // same bounds, as the archive holds no field marks to recover by.
    if (version > 55)
        ar << int32_t(bInpN);
    ar << dasetuX1 << dasetuX1Raw << chikan << targetAs;
    prm.Store(ar, version);
    ar << int32_t(indexUp) << int32_t(indexDw) << int32_t(anaType);
    StoreCopy(ar, pAnalyze.get(), version);
    StoreCopy(ar, pAnalyzeNByFL.get(), version);
    StoreCopy(ar, pAnalyzeNByAs.get(), version);
    scpAsByFL.Store(ar, version);
    scpAsByAs.Store(ar, version);
    sprSoil.Store(ar, version);
    scpSoil.Store(ar, version);
    if (version > 61)
        ar << bCalc;
}

void CPrmMesScpRes::Load(CArchive& ar, int version)
{
    // Fields the version does not hold keep their values.
    CPrmMesScpRes r(*this);
    // The integers pass through 32-bit temporaries to match the width Store writes.
    int32_t v1 = 0, v2 = 0;
    ar >> v1 >> v2 >> r.x2 >> r.cnvUnit >> r.nStep >> r.bFlEqual >> r.depthUp >> r.depthDw;
    r.design = v1;
    r.haichi = v2;
    ar >> v1 >> v2;
    r.faiFormula = v1;
    r.bInpFai = v2;
    if (version > 55) {
        ar >> v1;
        r.bInpN = v1;
    }
    ar >> r.dasetuX1 >> r.dasetuX1Raw >> r.chikan >> r.targetAs;
    r.prm.Load(ar, version);
    int32_t v3 = 0;
    ar >> v1 >> v2 >> v3;
    r.indexUp = v1;
    r.indexDw = v2;
    r.anaType = v3;
    // LoadCopy needs the type just read, so anaType stands ahead of the copies in the record.
    r.pAnalyze = LoadCopy(ar, version, r.anaType);
    r.pAnalyzeNByFL = LoadCopy(ar, version, r.anaType);
    r.pAnalyzeNByAs = LoadCopy(ar, version, r.anaType);
    r.scpAsByFL.Load(ar, version);
    r.scpAsByAs.Load(ar, version);
    r.sprSoil.Load(ar, version);
    r.scpSoil.Load(ar, version);
    if (version > 61)
        ar >> r.bCalc;
    // The copies move over; the rest is assigned.
    auto a = std::move(r.pAnalyze), b = std::move(r.pAnalyzeNByFL), c = std::move(r.pAnalyzeNByAs);
    *this = r;
    // r's pointers were emptied before the assignment, so it cloned no point and left these three
    // null. Putting the loaded copies in earlier would lose them to that assignment.
    pAnalyze = std::move(a);
    pAnalyzeNByFL = std::move(b);
    pAnalyzeNByAs = std::move(c);
}

bool CPrmMesScpRes::CalcScp(
    CPrmMesScp& params, CPrmAnapack* point, int type, CCoreCommon* common, CData* data, CEstyManager* /*esty*/)
{
    // An unaltered design keeps its result.
    if (point && prm.IsSameCalc(params) && type == anaType && pAnalyze && !exceedsFullDensity()) {
        pAnalyze->CalcAll(common, data);
        // The probe takes the given point through the same three steps as a new design, over the
        // stored depth range, so that like is compared with like. It is a separate result, which
        // leaves the present one intact if the points differ and also if they match.
        CPrmMesScpRes probe;
        probe.depthUp = depthUp;
        probe.depthDw = depthDw;
        probe.SetAnalyze(point, type);
        RoundBoringN(probe.pAnalyze.get());
        probe.SetAnalyzeDepthRange(probe.pAnalyze.get(), point, common, data);
        if (IsSameAna(probe.pAnalyze.get()))
            return true;
    }

    // The formula changes in the caller's parameters too, so passing them again matches the stored
    // prm and the result can be reused.
    if (CData::IsRefArch(type) && params.IsMtdUseN1())
        params.faiFormula = 1;
    // Clearing must come before the check: it empties messages, which the check then receives, and
    // a refusal leaves a blank result behind.
    ClearCalc();
    if (!params.IsValid(messages))
        return false;
    // A new design drops the hand-entered φ and N along with the old tables, so the flags go back
    // to 0 in the caller's parameters as well.
    params.bInpFai = 0;
    params.bInpN = 0;
    prm = params;

    // CalcDasetuX1, CalcChikan and the ratio rows read these members, not params, so they are set
    // before any of them runs.
    design = params.design;
    haichi = params.haichi;
    x2 = params.x2;
    cnvUnit = params.GetCnvUnit();
    // The unit is a divisor in relativeDensity, so a blank, zero or negative entry is replaced by
    // 98.
    if (!IsValidValue(cnvUnit) || !IsGreater(cnvUnit, 0.0, kEps))
        cnvUnit = 98.0;
    depthUp = params.GetDepthUp(point);
    depthDw = params.GetDepthDw(point);
    bFlEqual = params.bFlEqual != 0;
    faiFormula = params.faiFormula;

    SetAnalyze(point, type);
    RoundBoringN(pAnalyze.get());
    SetAnalyzeDepthRange(pAnalyze.get(), point, common, data);

    const double As = CalcCrsSecAs(params.ds);
    // With an entered pitch this stays 0, and targetAs is then stored as 0 rather than blank.
    double target = 0.0;
    if (params.bDasetuByChikan == 1) {
        if (params.bChikanByTarget == 1) {
            CalcNByFL(params.targetFL, common, data);
            // The depth that needs the largest ratio governs, since one pitch serves the whole
            // range. If no row asks for a positive ratio the target is blank, and so are the pitch
            // and the ratio after it.
            target = GetMaxAs();
        } else {
            ClearAnalyzeNByFL();
            target = params.chikanAs;
        }
        dasetuX1 = CalcDasetuX1(As, target, params.roundX1);
        // A blank step skips the cut, which keeps the pitch before cutting beside the adopted one.
        dasetuX1Raw = CalcDasetuX1(As, target, BLANK_DOUBLE);
    } else {
        dasetuX1 = dasetuX1Raw = params.dasetuX1;
    }
    // The ratio is worked out again because cutting the pitch raises it. Square layout, As 0.3848
    // and target 0.12: the raw pitch is 1.791, a step of 0.1 cuts it to 1.7, and the ratio becomes
    // 0.3848 / 2.89 = 0.133.
    chikan = CalcChikan(As, dasetuX1);
    targetAs = target;
    CalcNByAs(params.bDasetuByChikan == 1 && params.bUseTargetAs == 1 ? targetAs : chikan, common, data);
    bCalc = true;
    return true;
}

// Dividing the diameter in mm by 2000 gives the radius in m. For 700 mm that is 0.35 m, and the
// area 0.38485 is rounded to 0.3848 m2.
double CPrmMesScpRes::CalcCrsSecAs(double ds)
{
    if (!IsValidValue(ds))
        return BLANK_DOUBLE;
    const double r = ds / 2000.0;
    return RoundToPitch(M_PI * r * r, 0.0001);
}

// Solves as = As / (area per pile) for x1. The area is x1² for the square, √3/2·x1² for the
// triangle and x1·x2 for the diamond. The step cuts downward because a wider pitch would fall
// short of the ratio asked for. Blank or zero inputs give a blank, which the caller stores as the
// pitch.
double CPrmMesScpRes::CalcDasetuX1(double As, double as, double step) const
{
    if (!IsValidValue(As) || !IsValidValue(as) || As == 0.0 || as == 0.0)
        return BLANK_DOUBLE;
    double x1 = 0.0;
    switch (haichi) {
    case 0:
        x1 = As / as >= 0.0 ? std::sqrt(As / as) : BLANK_DOUBLE;
        break;
    case 1:
        x1 = As / as >= 0.0 ? std::sqrt(2.0 / std::sqrt(3.0) * As / as) : BLANK_DOUBLE;
        break;
    case 2:
        if (!IsValidValue(x2) || !IsGreater(x2, 0.0, kEps))
            return BLANK_DOUBLE;
        x1 = As / (as * x2);
        break;
    default:
        break;
    }
    if (!IsValidValue(x1))
        return BLANK_DOUBLE;
    // Cut down to whole steps; a value a rounding error short of a step
    // still counts as that step.
    if (IsValidValue(step) && step > 0.0)
        x1 = std::trunc(x1 / step + 1e-9) * step;
    return RoundToPitch(x1, 0.001);
}

// The inverse of CalcDasetuX1; the two must use the same area per pile for each layout. A blank
// pitch gives a blank ratio.
double CPrmMesScpRes::CalcChikan(double As, double x1) const
{
    if (!IsValidValue(As) || !IsValidValue(x1) || As == 0.0 || x1 == 0.0)
        return BLANK_DOUBLE;
    double as = 0.0;
    switch (haichi) {
    case 0:
        as = As / (x1 * x1);
        break;
    case 1:
        as = 2.0 / std::sqrt(3.0) * As / (x1 * x1);
        break;
    case 2:
        if (!IsValidValue(x2) || x2 == 0.0)
            return BLANK_DOUBLE;
        as = As / (x1 * x2);
        break;
    default:
        break;
    }
    return RoundToPitch(as, 0.001);
}

double CPrmMesScpRes::calc_fai(int formula, double value)
{
    if (!IsValidValue(value) || value < 0.0 || formula < 0 || formula > 5)
        return BLANK_DOUBLE;
    // Formulas 0 and 5 take a logarithm, which has no finite value at zero; the square-root
    // formulas accept zero.
    if ((formula == 0 || formula == 5) && IsZero(value, kEps))
        return BLANK_DOUBLE;
    double fai = 0.0;
    switch (formula) {
    case 0:
        fai = 4.8 * std::log(value) + 21.0;
        break;
    case 1:
        fai = std::sqrt(20.0 * value) + 15.0;
        break;
    case 2:
        fai = std::sqrt(12.0 * value) + 15.0;
        break;
    case 3:
        fai = std::sqrt(12.0 * value) + 20.0;
        break;
    case 4:
        fai = std::sqrt(12.0 * value) + 25.0;
        break;
    default:
        fai = 4.8 * std::log(value) + 23.0;
        break;
    }
    return RoundToPitch(fai, 0.001);
}

// A blank N gives a blank angle even where the formula works on N1. Formula 1 with N = 10 gives
// √200 + 15 = 29.142, shown as 29.1.
double CPrmMesScpRes::calc_fai(double N, double N1) const
{
    if (!IsValidValue(N))
        return BLANK_DOUBLE;
    const double fai = calc_fai(faiFormula, faiFormula == 0 || faiFormula == 5 ? N1 : N);
    return IsValidValue(fai) ? RoundToPitch(fai, 0.1) : BLANK_DOUBLE;
}

// A blank FL and one up to 1 both count as full excess pore pressure, 1.0. Above that the ratio
// falls quickly: FL 1.2 gives 1.2^-7 = 0.279.
double CPrmMesScpRes::calc_ru(double FL)
{
    if (!IsValidValue(FL) || !IsGreater(FL, 1.0, kEps))
        return 1.0;
    return RoundToPitch(std::pow(FL, -7.0), 0.001);
}

double CPrmMesScpRes::GetMaxAs() const
{
    double largest = 0.0;
    for (int i = 0; i < scpAsByFL.GetSize(); ++i) {
        const double as = scpAsByFL.GetAt(i)->as;
        if (IsValidValue(as) && as >= largest)
            largest = as;
    }
    // Starting from zero drops negative ratios, which arise where the ground is already denser
    // than needed. A zero maximum is returned as blank, so no pitch is derived from it.
    return largest == 0.0 ? BLANK_DOUBLE : largest;
}

double CPrmMesScpRes::scpWidth(const CPrmMesScp& params) const
{
    // The diameter is entered in mm, while the pitch passed beside it is in m.
    const double d = IsValidValue(params.ds) ? params.ds / 1000.0 : BLANK_DOUBLE;
    return params.GetMeasureW(dasetuX1, d);
}

double CPrmMesScpRes::scpHeight() const
{
    return IsValidValue(depthUp) && IsValidValue(depthDw) ? depthDw - depthUp : BLANK_DOUBLE;
}

// The N before comes from the inspected boring and the N to reach from the planned boring, both at
// index i, so the two lists must run in step. The void ratios depend on FC alone: FC 20 % gives
// emax 1.4 and emin 0.76. On false the row keeps its blanks.
bool CPrmMesScpRes::asRowBase(CPrmAnapack& point, int i, tagMSCP_AS& row, double& Fc) const
{
    CPrmBoring& plan = point.BoringPlan();
    CPrmBoring& inspect = point.BoringInspect();
    if (i < 0 || i >= plan.GetSize() || i >= inspect.GetSize() || plan.GetAt(i)->soilIndex < 0)
        return false;
    const tagBORING& b = *plan.GetAt(i);
    row.N0 = inspect.GetAt(i)->N;
    row.targetN = b.N;
    const tagTEST* test = point.test().GetAtDepth(b.depth);
    Fc = test ? test->FC : BLANK_DOUBLE;
    const CPrmLiquid* liquid = CMeasureQuake::Liquid(&point);
    const CPrmLiqRes* res = liquid ? liquid->GetAt(i) : nullptr;
    row.sigmaVb = res ? res->SgmvN : BLANK_DOUBLE;
    const bool fc = IsValidValue(Fc);
    row.emax = fc ? R3(0.02 * Fc + 1.0) : BLANK_DOUBLE;
    row.emin = fc ? R3(0.008 * Fc + 0.6) : BLANK_DOUBLE;
    return true;
}

// Dr = 21·√(N / (σ'vb / cnvUnit + 0.7) + ΔNf / 1.7), the last term for method D only. With N 17,
// σ'vb 98 and unit 98 the first term is 17 / 1.7 = 10 and Dr is 66.408. A negative sum gives a
// blank instead of a root that does not exist.
double CPrmMesScpRes::relativeDensity(const tagMSCP_AS& row, double N, bool fines) const
{
    const double sv = row.sigmaVb;
    if (!IsValidValue(N) || !IsValidValue(sv) || (fines && !IsValidValue(row.deltaNf)))
        return BLANK_DOUBLE;
    double x = N / (sv / cnvUnit + 0.7);
    if (fines)
        x += row.deltaNf / 1.7;
    return x >= 0.0 ? R3(21.0 * std::sqrt(x)) : BLANK_DOUBLE;
}

// Solves the method D formula of relativeDensity for N at Dr 100, so a change to either constant
// there belongs here too. With σ'vb 98, unit 98 and ΔNf 8 it gives (22.676 - 4.706) · 1.7 = 30.55.
double CPrmMesScpRes::fullDensityN(const tagMSCP_AS& row) const
{
    if (!IsValidValue(row.sigmaVb) || !IsValidValue(row.deltaNf))
        return BLANK_DOUBLE;
    const double x = (kFullDensity / 21.0) * (kFullDensity / 21.0) - row.deltaNf / 1.7;
    return x > 0.0 ? x * (row.sigmaVb / cnvUnit + 0.7) : BLANK_DOUBLE;
}

bool CPrmMesScpRes::IsAtFullDensity(int design, double Dr)
{
    return design != 0 && IsValidValue(Dr) && IsGreaterEqual(Dr, kFullDensity, 1e-9);
}

bool CPrmMesScpRes::HasFullDensityRow() const
{
    for (int i = 0; i < scpAsByAs.GetSize(); ++i)
        if (IsAtFullDensity(scpAsByAs.GetAt(i)->Dr1))
            return true;
    return false;
}

bool CPrmMesScpRes::exceedsFullDensity() const
{
    // CalcAsC does not bound its densities, so values above 100 are ordinary in method C and must
    // not force a new design.
    if (design == 0)
        return false;
    for (const CPrmMesScpAs* rows : {&scpAsByFL, &scpAsByAs})
        for (int i = 0; i < rows->GetSize(); ++i) {
            const tagMSCP_AS& r = *rows->GetAt(i);
            for (double Dr : {r.Dr0, r.Dr1})
                if (IsValidValue(Dr) && IsGreater(Dr, kFullDensity, 1e-9))
                    return true;
        }
    return false;
}

// Falls in a straight line from emax at Dr 0 to emin at Dr 100. With 1.4 and 0.76, Dr 80.531 gives
// 0.885.
double CPrmMesScpRes::voidRatio(const tagMSCP_AS& row, double Dr)
{
    return IsValidValue(Dr) && IsValidValue(row.emax) && IsValidValue(row.emin)
        ? R3(row.emax - Dr / 100.0 * (row.emax - row.emin))
        : BLANK_DOUBLE;
}

// Method C allows for fines by enlarging the N increase: N1d = N0 + (targetN - N0) / β. With FC
// 10, N0 10, targetN 15.4, σ'vb 98 and unit 98, β is 0.54 and N1d 20; Dr goes from 50.932 to
// 72.029, e from 0.935 to 0.825, and as is 0.110 / 1.935 = 0.057.
tagMSCP_AS CPrmMesScpRes::CalcAsC(CPrmAnapack& point, int i) const
{
    tagMSCP_AS row;
    double Fc = BLANK_DOUBLE;
    if (!asRowBase(point, i, row, Fc))
        return row;
    const bool fc = IsValidValue(Fc);
    // The logarithm needs a positive FC. At FC 0 β is blank, and N1d, Dr1, e1 and as stay blank
    // after it.
    row.beta = fc && Fc > 0.0 && !IsZero(Fc, kEps) ? R3(1.05 - 0.51 * std::log10(Fc)) : BLANK_DOUBLE;
    row.Dr0 = relativeDensity(row, row.N0, false);
    row.e0 = voidRatio(row, row.Dr0);
    if (IsValidValue(row.N0) && IsValidValue(row.targetN) && IsValidValue(row.beta) && row.beta != 0.0)
        row.N1d = R3(row.N0 + (row.targetN - row.N0) / row.beta);
    row.Dr1 = relativeDensity(row, row.N1d, false);
    row.e1 = voidRatio(row, row.Dr1);
    if (IsValidValue(row.e0) && IsValidValue(row.e1) && row.e0 != -1.0)
        row.as = R3((row.e0 - row.e1) / (1.0 + row.e0));
    return row;
}

// Method D adds ΔNf to both densities and divides the ratio by Rc instead of enlarging N. The
// inputs of the method C example give ΔNf 6, Dr 64.425 and 74.508, e 0.865 and 0.813, Rc 0.59 and
// as = 0.052 / (1.865 · 0.59) = 0.047.
tagMSCP_AS CPrmMesScpRes::CalcAsD(CPrmAnapack& point, int i) const
{
    tagMSCP_AS row;
    double Fc = BLANK_DOUBLE;
    if (!asRowBase(point, i, row, Fc))
        return row;
    const bool fc = IsValidValue(Fc);
    // The pieces meet at their ends, 0 at FC 5, 6 at FC 10 and 8 at FC 20, so the increment does
    // not jump. FC 15 gives 7. It must be set before relativeDensity, which returns a blank
    // without it.
    if (fc) {
        if (IsGreaterEqual(Fc, 0.0, kEps) && IsLess(Fc, 5.0, kEps))
            row.deltaNf = 0.0;
        else if (IsGreaterEqual(Fc, 5.0, kEps) && IsLess(Fc, 10.0, kEps))
            row.deltaNf = R3(1.2 * (Fc - 5.0));
        else if (IsGreaterEqual(Fc, 10.0, kEps) && IsLess(Fc, 20.0, kEps))
            row.deltaNf = R3(0.2 * (Fc - 10.0) + 6.0);
        else
            row.deltaNf = R3(0.1 * (Fc - 20.0) + 8.0);
    }
    // When both densities reach the bound, e0 equals e1 and the ratio is 0, so GetMaxAs takes no
    // demand from that depth.
    const auto bounded = [](double Dr) { return IsValidValue(Dr) ? std::min(Dr, kFullDensity) : Dr; };
    row.Dr0 = bounded(relativeDensity(row, row.N0, true));
    row.e0 = voidRatio(row, row.Dr0);
    row.Rc = fc && Fc > 0.0 && !IsZero(Fc, kEps) ? R3(1.05 - 0.46 * std::log10(Fc)) : BLANK_DOUBLE;
    row.Dr1 = bounded(relativeDensity(row, row.targetN, true));
    row.e1 = voidRatio(row, row.Dr1);
    if (IsValidValue(row.e0) && IsValidValue(row.e1) && IsValidValue(row.Rc) && (1.0 + row.e0) * row.Rc != 0.0)
        row.as = R3((row.e0 - row.e1) / ((1.0 + row.e0) * row.Rc));
    return row;
}

// Rows without an average N keep the angle they had.
void CPrmMesScpRes::SetFai(CDspSprData& rows) const
{
    for (int i = 0; i < rows.GetSize(); ++i) {
        CDspSpr& row = *rows.GetAt(i);
        if (IsValidValue(row.aveN))
            row.fai = calc_fai(row.aveN, row.aveN1);
    }
}

CDspSprData& CPrmMesScpRes::GetSprSoil(bool reset)
{
    if (reset)
        sprSoil.Init();
    // The rows are built only while the list is empty, so values changed in it last until a reset
    // or a new design.
    if (sprSoil.GetSize() == 0 && pAnalyzeNByAs) {
        sprSoil.CreateDspData(pAnalyzeNByAs.get(), anaType, depthUp, depthDw);
        SetFai(sprSoil);
    }
    return sprSoil;
}

// The rows are rebuilt on every call, so pointers into an earlier list do not outlive it. The
// display rows are fetched without a reset to keep what was entered there.
CPrmMesScpSoil& CPrmMesScpRes::GetScpSoil(bool)
{
    scpSoil.RemoveAll();
    if (!pAnalyzeNByAs)
        return scpSoil;
    CDspSprData& rows = GetSprSoil(false);
    rows.GetSoilData();
    for (int i = 0; i < rows.m_aSoil.GetSize(); ++i) {
        const CDspSpr& r = *rows.m_aSoil.GetAt(i);
        tagSCPSOIL* s = scpSoil.AddNew();
        s->H = r.thickness;
        s->FL = r.aveFL;
        s->ru = calc_ru(r.aveFL);
        s->value2 = r.aveRL;
        s->N1 = r.aveN1;
        s->N = r.aveN;
        // With φ overwritten in the table the display row's own angle is used; otherwise it
        // follows from the averages of the layer.
        s->fai = bInpFai ? r.fai : calc_fai(r.aveN, r.aveN1);
    }
    return scpSoil;
}

CString CPrmMesScpRes::LayerLabel(const CDspSpr& row) const
{
    if (!row.layerName.IsEmpty() || !pAnalyzeNByAs)
        return row.layerName;
    const CPrmSoil& soil = pAnalyzeNByAs->SoilPlan();
    // The search runs downward from the next layer to the first one with a label. A row index
    // below 0 skips it, and the row's empty name is returned.
    for (int i = row.index + 1; i >= 1 && i < soil.GetSize(); ++i)
        if (!soil.GetAt(i)->label.IsEmpty())
            return soil.GetAt(i)->label;
    return row.layerName;
}

void CPrmMesScpRes::GetMesSoil(const CPrmMesScp& params, CMesSoilAry& table)
{
    if (!pAnalyzeNByAs)
        return;
    {
        // The base class works on a temporary copy, so nothing it does to the point can reach the
        // stored result.
        auto temp = DeepCopy(pAnalyzeNByAs.get(), anaType);
        params.CPrmMes::GetMesSoil(temp.get(), depthUp, depthDw, table);
    }
    GetScpSoil();
    // Row 0 of the table is left as the base class made it, so table row k pairs with improved row
    // k - 1. The loop ends with the shorter list.
    for (int k = 1; k < table.GetSize() && k - 1 < scpSoil.GetSize(); ++k) {
        table[k].fl = scpSoil.GetAt(k - 1)->FL;
        table[k].phi = scpSoil.GetAt(k - 1)->fai;
    }
}
