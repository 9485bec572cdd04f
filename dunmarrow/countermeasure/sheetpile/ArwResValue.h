#pragma once
// The scalar outcome of one sheet-pile wall design run: the inputs as the run
// took them, the soil and coefficient results, the lengths, the maxima and
// the two judgements. Never stored.
#include "framework/String.h"
#include "geometry/CommonFunc.h"

// The decimals of the wall's results and of its chosen section, shared by
// the result dialog and the paper and Word reports so that each quantity
// reads as one text in all three.
namespace arwdigits {
constexpr int kLength = 3; // lr, lrmin, l, L (m)
constexpr int kMoment = 2; // Mmax (kN·m/m)
constexpr int kDisplacement = 1; // ymax, δa (mm)
constexpr int kStress = 2; // σ (N/mm2)
constexpr int kAllowedStress = 1; // σa (N/mm2)
constexpr int kWidth = 0; // W, h (mm)
constexpr int kThickness = 1; // t, hsp (mm)
constexpr int kMass = 1; // masses (kg/m, kg/m2)
} // namespace arwdigits

class CPrmMesArwResValue
{
public:
    CPrmMesArwResValue() { init(); }
    CPrmMesArwResValue(const CPrmMesArwResValue&) = default;
    virtual CPrmMesArwResValue& operator=(const CPrmMesArwResValue&) = default;
    virtual bool operator==(const CPrmMesArwResValue& other) const;
    virtual bool operator!=(const CPrmMesArwResValue& other) const { return !(*this == other); }

    void Init() { init(); }
    // How far the wall head stands above the passive ground.
    double GetDrawOfsY() const;

    // Arrangement step.
    double Bu, Bb, h, n, gt, q, k, gw, D, E, I1, I2, C;
    int neiModel; // 0 finite length, 1 semi-infinite
    double la, lb, Lmin, Lpitch, neireL, Z2, sgmA, deltaA;
    // Soil step.
    double hw, zLiqBottom, sumH, zs, runH, runGH, gtBar;
    // Coefficient, incremental and vibration steps.
    double ro, a, alpha2Raw, alpha2, alpha3, Hd, alphadRaw, alphad;
    // Length step.
    double lr, lrmin, l, Ldash, lMarume, L;
    // Result step.
    double Mmax, deltaMax, sgm;
    int sgmOK, deltaOK;
    CString sgmText, deltaText;

protected:
    void init();
};
