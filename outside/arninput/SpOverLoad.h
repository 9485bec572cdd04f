#pragma once
// A load shape: its points outline the load on the section and its records
// give the loads themselves.
#include "outside/arninput/Shape.h"

#include <vector>

namespace arn {

// One load: kind 0 distributed (q1 at x1 to q2 at x2, per m²), 1 concentrated
// (q1 at x1, per m; angle from the vertical in degrees), 2 arbitrary deterrent
// force (q1 at x1, y1 with the angle). Seismic 1: the load also acts in the
// seismic state only; 0: in both states.
struct sKaju
{
    int kind = 0;
    double x1 = 0;
    double y1 = kBlank;
    double x2 = 0;
    double q1 = 0;
    double q2 = 0;
    double angle = 0;
    int seismicOnly = 0;
    bool operator==(const sKaju&) const = default;
};

class CSpOverLoad : public CShape
{
public:
    CSpOverLoad()
        : CShape(kOverLoad)
    {
    }
    std::vector<sKaju>& Kaju() { return m_kaju; }
    const std::vector<sKaju>& Kaju() const { return m_kaju; }
    // Whether one of its loads is an arbitrary deterrent force.
    bool IsArbit() const;
    void Copy(const CShape& other) override;
    void ConvertSiUnit(double factor) override;

protected:
    void SerializeOwn(CArchive& ar) override;

private:
    std::vector<sKaju> m_kaju;
};

} // namespace arn
