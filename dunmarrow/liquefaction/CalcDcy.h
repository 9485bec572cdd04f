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

    int GetSize() const { return CURVE_COUNT; }
    // The curve, or null outside 0..4.
    CGammaCY* GetAt(int index);
    const CGammaCY* GetAt(int index) const;

    static constexpr int CURVE_COUNT = 5;

private:
    int m_nHokan = 0;
    CGammaCY m_aGammaCY[CURVE_COUNT];
};
