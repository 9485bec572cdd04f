#pragma once
// A boring of the section: its points are the layer boundaries from the top
// down (x the boring's position), with the water level found in it.
#include "outside/arninput/Shape.h"

namespace arn {

class CSpBoring : public CShape
{
public:
    CSpBoring()
        : CShape(kBoring)
    {
    }
    double GetWaterLevel() const { return m_water; }
    void SetWaterLevel(double y) { m_water = y; }
    void Copy(const CShape& other) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    double m_water = kBlank;
};

} // namespace arn
