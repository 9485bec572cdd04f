#pragma once
// The small records of the seepage analysis: a boundary face of the ground
// surface, a partial mesh, one output time of the rainfall with what the
// analysis found at it, and the stability of the slope at that time.
#include "framework/String.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/DPoint.h"

#include <array>
#include <optional>
#include <vector>

class CArchive;

namespace arn {

// The distance from p to the segment (xs, ys)-(xe, ye).
double SegmentDistance(const CDPoint& p, double xs, double ys, double xe, double ye);

// A face of the ground surface from (Xs, Ys) to (Xe, Ye) with the name of
// its area: an impermeable face or a face water never flows out of.
class CSauseBoundItem
{
public:
    double m_xs = 0, m_ys = 0, m_xe = 0, m_ye = 0;
    CString m_area;
    // The point lies on the face (within tol metres).
    bool IsOn(const CDPoint& p, double tol) const;
    bool operator==(const CSauseBoundItem&) const = default;
    void Serialize(CArchive& ar);
};

// A rectangle meshed at its own pitch.
class CSausePartMesh
{
public:
    double m_xs = 0, m_ys = 0, m_xe = 0, m_ye = 0;
    double m_pitchX = 1, m_pitchY = 1;
    bool operator==(const CSausePartMesh&) const = default;
    void Serialize(CArchive& ar);
};

// One output time of the rainfall pattern: the time (h) and the rainfall
// intensity (mm/h) of the interval that ends at it are input; the analysis
// adds the inflow and outflow volumes in the driver's flow unit, the
// phreatic line (zero pressure head) and the pressure head of every node.
class CSauseRainData
{
public:
    double m_time = 0;
    double m_rain = 0;
    double m_inflow = -9e32, m_outflow = -9e32;
    std::vector<CDPoint> m_level;
    std::vector<double> m_psi;

    double GetTime() const { return m_time; }
    bool IsResult() const { return !m_level.empty(); }
    void ClearResult();
    bool operator==(const CSauseRainData&) const = default;
    void Serialize(CArchive& ar);
};

// The stability of the slope under the water level of one output time:
// the designated slip's safety factors, normal and seismic, or for repeated
// arcs the accepted circle (least Fs of the state the driver checks).
class CSauseResultSuii
{
public:
    std::array<double, 2> m_fs {-9e32, -9e32};
    int m_nStatus = -1;
    std::optional<CRepMeshPoint> m_accept;

    double GetFs(int seismic) const { return m_fs[seismic ? 1 : 0]; }
    const CRepMeshPoint* GetAcceptData() const { return m_accept ? &*m_accept : nullptr; }
    bool operator==(const CSauseResultSuii& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
