#pragma once
// The groundwater-level change plan: the case's water level is raised by h
// at every step, either parallel (every point by h) or as a wedge turning
// about a second point, and each step's safety factors and deterrent forces
// are kept. A step whose water level leaves the section (rises above its
// highest ground point, or sinks below the lowest stratum line) has no
// result (Fs -9e32).
#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"

class CArchive;

namespace arn {

class CConditionList;
class CShape;

class CTikaHenkaData
{
public:
    struct Parallel
    {
        double m_min = 0, m_max = 1, m_pitch = 0.5;
        CPlanStepArray m_results;
    };
    struct Wedge
    {
        double m_min = 0, m_max = 1, m_pitch = 0.5;
        double m_x1 = -9e32, m_y1 = -9e32, m_x2 = -9e32, m_y2 = -9e32;
        int m_nCont = 0; // beyond the first point: 0 parallel to the level, 1 the wedge line extended
        CPlanStepArray m_results;
    };

    int m_nMode = 0; // 0 parallel, 1 wedge
    std::array<double, 2> m_pFs {1.2, 1.0};
    Parallel m_parallel;
    Wedge m_wedge;
    CCase m_case; // the case the plan ran on

    CPlanStepArray& GetResults() { return m_nMode == 1 ? m_wedge.m_results : m_parallel.m_results; }
    const CPlanStepArray& GetResults() const { return m_nMode == 1 ? m_wedge.m_results : m_parallel.m_results; }
    bool IsResult() const { return GetResults().GetSize() > 0; }
    void ClearResult();

    // Runs the steps of the current mode on a copy of the case.
    void Keisan(const CConditionList& cl, const CCase& c);
    // The water level of a step: the new points into out; false when the
    // level cannot be moved so (wedge points off the level's range).
    bool MakeWaterLevel(const CShape& water, double h, std::vector<std::pair<double, double>>& out) const;

    void Copy(const CTikaHenkaData& o);
    bool operator==(const CTikaHenkaData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
