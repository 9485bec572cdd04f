#pragma once
// The road cut-and-fill plan: the road centre moves across (mode 0) or up
// and down (mode 1); the road section and the slope steps of both sides
// make the new ground. Steps keep the centre value in h, the left and right
// points, Fs, Pr and the cut and fill volumes.
#include "outside/arnplan/EarthworkData.h"

namespace arn {

struct CRoadSlopeStep
{
    double m_gradN = -9e32, m_height = -9e32, m_bermW = -9e32, m_bermGrad = -9e32;
    int m_nRepeat = 0;
    int m_nDir = 0; // 0 upward, otherwise downward
    bool operator==(const CRoadSlopeStep&) const = default;
};

struct CRoadSection
{
    double m_leftW = -9e32, m_leftSlope = -9e32, m_rightW = -9e32, m_rightSlope = -9e32;
    double m_fixed = -9e32; // elevation (mode 0) or position (mode 1) of the centre
    double m_min = -9e32, m_max = -9e32, m_pitch = -9e32;
    bool operator==(const CRoadSection&) const = default;
};

class CKiriMoriData
{
public:
    int m_nMode = 0;
    std::array<double, 2> m_pFs {1.2, 1.0};
    // Steps 1-3 left, 1-3 right, 4-6 left, 4-6 right.
    std::array<CRoadSlopeStep, 12> m_steps;
    std::array<CRoadSection, 2> m_road;
    std::array<CPlanStepArray, 2> m_results;
    CFillMaterial m_material;
    CCase m_case;

    CPlanStepArray& GetResults() { return m_results[m_nMode == 1 ? 1 : 0]; }
    const CPlanStepArray& GetResults() const { return m_results[m_nMode == 1 ? 1 : 0]; }
    // Strength at the toe end and at the head of the fill (c first), as
    // CFillMaterial::EndStrength gives it.
    bool GetMattanKyoudo(double& c, double& phi) const;
    bool GetToubuKyoudo(double& c, double& phi) const;
    void ClearResult();
    // Runs the steps of the current mode on copies of the case: the road
    // surface between its edges, on each side the slope of the steps laid
    // upwards (ground above the edge, a cut) or downwards (a fill of the
    // material) until it meets the ground. Steps keep the road centre in
    // h, the left and right ends of the works, and the volumes. The slip
    // goes through a fill as CFillSlip leads it. A side without a step in
    // its direction, or a slip that cannot reach the new ground through
    // the fill, leaves the step blank; so does a fill of a material
    // without its unit weights. A blank step keeps why in its status.
    void Keisan(const CConditionList& cl, const CCase& c);
    // The plan's case before the works, on the ground as it stands: its Fs
    // and Pr at the planned safety factors into `before`; returns the
    // calculation status (the values stay blank when it fails).
    int KeisanBefore(const CConditionList& cl, CPlanStep& before) const;
    // Why a step has no safety factor, besides the calculation's own
    // statuses: a side (0 left, 1 right) that needs a cut or a fill has no
    // slope step in that direction, the material of a fill has no unit
    // weight, the road's entries do not make a section.
    enum StepStatus { kNoCutStep = 40, kNoFillStep = 42, kNoMaterial = 44, kNoSection = 45 };
    // The sentence that tells why a step with that status has no result.
    static CString StepStatusText(int status);
    // One line for each step of the current mode without a safety factor
    // whose status tells why: its number, its centre position (or
    // elevation) and why.
    std::vector<CString> BlankStepNotes() const;
    void Copy(const CKiriMoriData& o);
    bool operator==(const CKiriMoriData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
