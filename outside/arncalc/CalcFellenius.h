#pragma once
// The Fellenius family (ordinary method of slices; Fellenius 1936).
//
// Per slice, W the weight with its surcharge, α the base angle, l the base
// length, b the width, u the pore pressure at the base:
//   Ordinary (formulas 0, 7, 9 and the ponded form 1):
//     N = W cosα, U = u l, S = c l + (N − U − Ne) tanφ, T = W sinα
//   Modified (2; pore pressure on the slice width):
//     N' = (W − u b) cosα, S = c l + (N' − Ne) tanφ
//   Road (8; road-earthworks form):
//     S = c l + {(W − u b) cosα − Kh W sinα} tanφ, T = W sinα + Kh W y / R
//     with y the height of the centre above the slice centroid
//   Crack (3; R/a correction): Ordinary plus the water thrust of each tension
//     crack of depth z, Pw = ½ γw z² acting z / 3 above the crack bottom at the
//     lever a below the centre, entering ΣT as Pw·a / R. Going from the head
//     of the mass to its toe, the first crack ends zone ab, the second opens
//     zone cd, and bc lies between; each crack's term counts in its zone.
// Seismic (all but Road): Ne = Kh W sinα, Te = Kh W cosα (landslide practice).
// Fs = ΣS / Σ(T + Te). With the N − U = 0 rule a negative N − U − Ne counts 0.
#include "outside/arncalc/CalcBase.h"

namespace arn {

class CCalcFellenius : public CCalcBase
{
public:
    enum Mode { Ordinary, Modified, Road, Crack };
    explicit CCalcFellenius(Mode mode)
        : m_mode(mode)
    {
    }
    Mode GetMode() const { return m_mode; }
    Sums Evaluate(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const override;

    // The crack thrust term Σ Pw·a / R of the context's cracks (0 without a circle).
    static double CrackDriving(const CalcContext& ctx);
    // Crack i (0 or 1) of the context; false, and a = r = 0, when it is not there.
    static bool RaTerm(const CalcContext& ctx, int i, RaCrack& out);
    // The zone (0 ab, 1 bc, 2 cd) of a slice whose middle is at x.
    static int RaZoneOf(const CalcContext& ctx, double x);

private:
    Mode m_mode;
};

} // namespace arn
