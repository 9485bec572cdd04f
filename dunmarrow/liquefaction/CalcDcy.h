#pragma once
// The chart of cyclic shear strain that the settlement calculation of the
// building standards reads: five curves of constant strain (0.5, 1, 2, 4 and
// 8 %) on the plane of corrected N value and shear-stress ratio, built in.
#include "model/GammaCY.h"

class CCalcDcy
{
public:
    CCalcDcy();
    virtual ~CCalcDcy();
    // The chart is fixed: an owner that is copied builds its own.
    CCalcDcy(const CCalcDcy&) = delete;
    CCalcDcy& operator=(const CCalcDcy&) = delete;

    // Interpolation mode 0 (logarithmic).
    void Init();
    // 0 logarithmic, any other value linear; set before each use.
    void SetHokan(int mode) { m_nHokan = mode; }
    int GetHokan() const { return m_nHokan; }

    // "対数補間" or "線形補間".
    CString GetHokanName() const;
    // Cyclic shear strain in % at a corrected N value and a shear-stress
    // ratio, interpolated between the curves; not rounded.
    double CalcGammaCY(double na, double ratio) const;

    int GetSize() const { return CURVE_COUNT; }
    // The curve, or null outside 0..4.
    CGammaCY* GetAt(int index);
    const CGammaCY* GetAt(int index) const;

    static constexpr int CURVE_COUNT = 5;

private:
    static double hokanLinear(double a, double b, double c, double d, double e);
    static double hokanLog(double a, double b, double c, double d, double e);

    int m_nHokan = 0;
    CGammaCY m_aGammaCY[CURVE_COUNT];
};
