#pragma once
// One stability formula over the slices of a slip line. A formula turns each
// slice into its resisting force S and driving force T (seismic terms
// included in the seismic state) and the safety factor is ΣS / ΣT; the
// Bishop and Janbu forms depend on the safety factor itself and are solved by
// fixed-point iteration. Everything is per metre of section.
#include "outside/slicekernel/Slices.h"

#include <functional>
#include <memory>
#include <vector>

namespace arn {

constexpr double kNoFs = -9e32;

// An arbitrary deterrent force on one slice: what it adds to the resisting
// sum and takes from the driving sum, in the normal [0] and the seismic [1]
// state.
struct ArbitForce
{
    int slice = -1;
    double addS[2] = {0, 0};
    double decT[2] = {0, 0};
};

struct CalcContext
{
    bool seismic = false;
    double kh = 0;
    bool circle = false;
    double xc = 0, yc = 0, r = 0; // circle
    int direction = 1; // +1: the mass slides towards -x
    bool nu0 = true; // N - U < 0 taken as 0
    // Pr in the denominator of the planned safety factor: PFs = ΣS / (ΣT −
    // Pr); otherwise PFs = (ΣS + Pr) / ΣT.
    bool prInDenominator = false;
    double gammaW = 9.81;
    // Tension cracks at the head: x and depth (depth <= 0: none).
    double crackX[2] = {0, 0};
    double crackDepth[2] = {0, 0};
    // Moment centre of the residential-land forms.
    double xo = -9e32, yo = -9e32;
    double xEntry = 0, xExit = 0;
    // The crack block's own values (SHIN-Janbu inputs of the case): water
    // depth in the crack, γt, γsat and φ (degrees); -9e32 where not given.
    double crackZw = -9e32, crackGammaT = -9e32, crackGammaSat = -9e32, crackPhi = -9e32;
    // SHIN-Janbu slip type 0-3 and the angle θ (degrees) of its slip: the
    // initial slip's for type 0, the single slip's for types 2 and 3.
    int slipType = 0;
    double crackTheta = -9e32;
    const slicekernel::Section* section = nullptr;
    // The arbitrary deterrent forces on the slices (none: null).
    const ArbitForce* arbit = nullptr;
    size_t arbitCount = 0;
};

// The forces of one slice for the state computed.
struct SliceForce
{
    double N = 0; // normal force on the base (effective where the form says)
    double U = 0; // pore-water force on the base
    double S = 0; // resisting force
    double T = 0; // driving force, normal part
    double Te = 0; // seismic driving addend
    double Ne = 0; // seismic normal reduction
    double P = 0; // seepage force of free groundwater (Janbu variant 1)
    // The factor nα the resistance was divided by (Bishop and Janbu forms
    // at the safety factor they were taken at); -9e32 for the other forms.
    double na = -9e32;
};

// The crack block of a Janbu calculation: the slices between the crack and
// the head of the mass, and the forces the slip type gives it.
struct CrackTerms
{
    bool exists = false;
    // The water thrust Q drives the mass (a crack inside the mass, or a
    // simplified-Janbu crack just behind its head).
    bool hasQ = false;
    // The earth pressure Ea on the crack face (and ΔEa in the seismic
    // state) drives the mass.
    bool drivesEa = false;
    int c0 = -1, c1 = -1; // first and last slice of the block
    double d = 0; // width of the block
    double theta = 0; // angle of its slip, degrees
    double zw = 0; // water standing in the crack
    double Ka = 0; // Rankine coefficient
    double Wk = 0; // wedge of the wall (types 1 and 2)
    double Ea = 0; // earth pressure on the crack face, normal state
    double dEa = 0; // its seismic addend Kh·Wk
    double Q = 0; // water thrust in the crack
    // Type 0: the block as one body, its effective weight W'n and the load
    // components on its slip (normal and tangential; normal and seismic state).
    double Wn = 0;
    double Nn = 0, Tn = 0, Nq = 0, Tq = 0;
};

// One tension crack of the R/a correction: the lever a of its thrust about
// the centre, the radius r of the slip, and where it opens.
struct RaCrack
{
    double a = 0, r = 0;
    double x = -9e32, y = -9e32;
    double drive = 0; // its thrust term Pw·a / r in the driving sum
};

// The partial sums of one zone of the R/a correction.
struct RaZone
{
    double S = 0, Se = 0, T = 0, TTe = 0;
};

struct Sums
{
    double S = 0; // resisting (force, or moment / lever)
    double T = 0; // driving, seismic addends included
    bool ok = true;
};

class CCalcBase
{
public:
    virtual ~CCalcBase() = default;

    // The sums at the safety factor F (ignored by the forms that do not
    // depend on it); per-slice forces into out when not null.
    virtual Sums Evaluate(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const = 0;
    // Whether the form depends on the safety factor.
    virtual bool Iterative() const { return false; }
    // Whether S is linear in c and tanφ (back-calculation in closed form).
    virtual bool LinearStrength() const { return true; }

    // The safety factor (ΣS + the deterrent forces' additions) / (ΣT − their
    // reductions), -9e32 when a sum cannot be computed; the formula's own
    // sums at that safety factor into at when not null.
    double Fs(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, Sums* at = nullptr) const;
    // The same with a further resistance that may itself depend on the
    // safety factor (the restraint of anchors through nα): extra(F) joins
    // the resisting sum at every step of the iteration, with the formula's
    // own tolerance; a form that does not depend on F takes it at F = 1.
    // The safety factor the returned sums were taken at goes to atF.
    double FsWith(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx,
        const std::function<double(double)>& extra, Sums* at = nullptr, double* atF = nullptr) const;
    // The required deterrent force PFs·ΣT − ΣS, with S at PFs and the
    // arbitrary deterrent forces in both sums.
    double Pr(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double pfs) const;
    // The effective resistance along the slip line: at each slice boundary,
    // from the entry on, Σ(S − Fs·T); zero at both ends at the solved Fs.
    void GetRu(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double fs, std::vector<double>& out) const;

    // The factor nα a slice's resistance is divided by at the safety factor
    // F: Bishop's mα = cosα + sinα tanφ / F, the Janbu forms' cosα·mα.
    static double NAlpha(const slicekernel::SliceData& q, double F, bool janbu)
    {
        const double ma = q.cosA + q.sinA * q.tanPhi / F;
        return janbu ? q.cosA * ma : ma;
    }

    // The form of a formula index (0-11) and its variants.
    static std::unique_ptr<CCalcBase> Create(int formula, int pondingMethod, int janbuVariant);

protected:
    // The vertical force of a slice on each side in the state computed: its
    // weight with the loads entering both sides, plus those entering only
    // the resisting (WN) or only the sliding side (WT); and the horizontal
    // loads on each side, positive in the sliding direction. A load's
    // components on the base follow: QN = WN cosα − hN sinα on the
    // resisting side, QT = WT sinα + hT cosα on the sliding side.
    struct LoadedWeight
    {
        double WN, WT, hN, hT;
    };
    static LoadedWeight Loaded(const slicekernel::SliceData& q, bool seismic)
    {
        const double W = q.W + q.Q + (seismic ? q.Qe : q.Qn);
        const slicekernel::SliceData::SideLoads& s = q.side[seismic ? 1 : 0];
        return {W + s.vN, W + s.vT, s.hN, s.hT};
    }
    // The arbitrary deterrent forces' sums for the context's state.
    static void ArbitSums(const CalcContext& ctx, double& addS, double& decT);
    // N' - Ne clipped at zero when the N - U = 0 rule is on.
    static double Effective(double n, const CalcContext& ctx) { return (ctx.nu0 && n < 0) ? 0.0 : n; }
};

} // namespace arn
