#pragma once
// One curve of constant cyclic shear strain: the strain level and the points
// (corrected N value, shear-stress ratio) on which that strain is reached.
#include "framework/OwnArray.h"
#include "framework/String.h"

struct GMCY
{
    double dNa = 0.0; // corrected N value Na
    double dRatio = 0.0; // shear-stress ratio tau_d / sigma'_z
};

class CGammaCY
{
public:
    CGammaCY();
    virtual ~CGammaCY();
    CGammaCY(const CGammaCY&) = delete;
    CGammaCY& operator=(const CGammaCY&) = delete;

    void Init();
    // Appends a point; the settlement calculation expects rising ratios.
    GMCY* Add(double na, double ratio);
    // The point, or null for an index outside the curve.
    GMCY* GetAt(int index) const;
    int GetSize() const { return m_aPoint.GetSize(); }
    void RemoveAll();
    // The strain level with "%": one decimal below 1 %, else the whole number.
    CString GetName() const;

    double m_dGammaCY; // strain level in %
private:
    COwnArray<GMCY> m_aPoint;
};
