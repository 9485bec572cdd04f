#pragma once
// A stratum polygon found by the recognition of the terrain and the stratum
// lines, with the stratum property it takes (index into the condition list's
// properties, -1 none).
#include "framework/Types.h"
#include "outside/arninput/Shape.h"

namespace arn {

class CConditionList;

constexpr int kStratumPolygon = 6;

class CSpStratum : public CShape
{
public:
    CSpStratum()
        : CShape(kStratumPolygon)
    {
    }
    int GetPropIndex() const { return m_prop; }
    void SetPropID(int i) { m_prop = i; }
    double GetArea() const;
    // The stratum's property in the condition list: text 0 its name, 1 its
    // geology name; value 2 γsat, 3 γt, 4 φ (degrees), 5 C, 6 the strength
    // increase coefficient k, 7 its reference elevation H. Codes the
    // properties do not hold and a stratum without property give "" or
    // -9e32; the colour is white then.
    CString GetPropString(int n, const CConditionList& cl) const;
    double GetPropValue(int n, const CConditionList& cl) const;
    COLORREF GetPropColor(const CConditionList& cl) const;
    // Non-zero when the stratum's cohesion increases with depth (its
    // property considers the strength increase); 0 without property.
    int UseCoef(const CConditionList& cl) const;
    void Copy(const CShape& other) override;

    // The section figure writes each stratum's name inside its polygon.
    static bool m_bShowName;

    // Set while a back-calculation over repeated arcs computes one of its
    // circles: the stratum then takes the case's back-calculated C and φ.
    // Not part of the site; copies start unmarked.
    int m_bGyaku = 0;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    int m_prop = -1;
};

} // namespace arn
