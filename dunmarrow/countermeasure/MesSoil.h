#pragma once
// CMesSoil: one row of the soil table of an improvement range (the range's
// top and bottom and the layer boundaries between them), completed by the
// sand-compaction-pile design (FL, φ) and the gravel-drain design (ru).
// CMesSoilAry: the table, top down, held by value.
#include "framework/Array.h"
#include "framework/String.h"

class CMesSoil
{
public:
    CMesSoil() { Clear(); }
    CMesSoil(const CMesSoil&) = default;
    CMesSoil& operator=(const CMesSoil&) = default;
    virtual ~CMesSoil() = default;

    void Clear();

    CString name; // "上面", "下面" or the label of a layer-boundary row
    CString soilName; // planned layer of a layer-boundary row
    double depth;
    double elevation;
    double thickness; // to the previous row; blank for the first
    double fl; // FL after improvement of the layer above
    double ru; // excess pore-pressure ratio
    double phi; // friction angle of the layer above
};

class CMesSoilAry : public CArray<CMesSoil>
{
};
