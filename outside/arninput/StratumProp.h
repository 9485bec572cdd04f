#pragma once
// The soil values of one stratum: unit weights above and below the water
// (force per m³), cohesion (force per m²) and friction angle (degrees).
#include "framework/String.h"
#include "framework/Types.h"

class CArchive;

namespace arn {

class CStratumProp
{
public:
    CString m_name;
    COLORREF m_color = 0xFFFFFF;
    double m_gammaT = 18.0; // γt, wet unit weight
    double m_gammaSat = 19.0; // γsat, saturated unit weight
    double m_c = 0.0; // cohesion
    double m_phi = 0.0; // friction angle, degrees
    CString m_geology; // name in the geology library, empty when none
    int m_bMoridoLayer = 0; // an embankment layer for the deformation analysis
    // Strength increase with depth: when it is considered, the cohesion
    // grows by the coefficient k (force per m² per m) below the reference
    // elevation H (m). Blank (-9e32) when not given.
    int m_bUseCoef = 0;
    double m_coef = -9e32;
    double m_coefBaseY = -9e32;
    // The share of the water held in the stratum that drains as the pond
    // falls (0 to 1), used when the ponding plan sets it per stratum;
    // blank when not given.
    double m_downRate = -9e32;

    bool operator==(const CStratumProp&) const = default;
    // A new stratum of the name and colour with the default soil values.
    void SetStraProp_BasicSet(const CString& name, COLORREF color);
    // Whether any soil value (unit weights, strength, geology, strength
    // increase, embankment and drainage settings) differs from a new
    // stratum's: a property with none set is one still to be filled in,
    // whatever its name and colour.
    bool HasSoilValues() const;
    void ConvertSiUnit(double factor);
    void Serialize(CArchive& ar);
};

} // namespace arn
