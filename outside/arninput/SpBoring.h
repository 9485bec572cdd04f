#pragma once
// A boring of the section: its points are the layer boundaries from the top
// down (x the boring's position), with the water level found in it. The
// values it is entered with (its log) are kept beside them, and the points
// are made from them.
#include "outside/arninput/Shape.h"

#include <array>

namespace arn {

class CSpBoring : public CShape
{
public:
    enum { kStrata = 10 };

    CSpBoring()
        : CShape(kBoring)
    {
        m_strata.fill(kBlank);
    }
    double GetWaterLevel() const { return m_water; }
    void SetWaterLevel(double y) { m_water = y; }
    void Copy(const CShape& other) override;

    // The points and the water level from the log: the collar at X, each
    // stratum depth and the drilling depth below it (the ones given).
    // Without X or the collar elevation the boring has no point.
    void BuildPoints();

    // The log (m; -9e32 not given).
    double m_depth = kBlank; // drilling depth
    double m_x = 0; // X of the boring
    double m_collar = kBlank; // collar elevation
    double m_waterDepth = kBlank; // depth of the water level
    double m_slipDepth = kBlank; // depth of the slip face
    std::array<double, kStrata> m_strata; // stratum depths

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    // A boring of layout 1 had only its points: the log is read off them.
    void LogFromPoints();

    double m_water = kBlank;
};

} // namespace arn
