#pragma once
// The earthwork plans: soil removal (CHaidoData) and counterweight fill
// (CMoridoData). One of four dimensions varies step by step (mode 0 the
// base or crest height, 1 its width, 2 the slope height, 3 the slope
// gradient); each mode keeps its own conditions and step results (base or
// crest height in h, width, slope height, gradient n in angle, shoulder or
// toe point, Fs, Pr, and the cut or fill volume).
#include "framework/String.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"

#include <array>

class CArchive;

namespace arn {

class CConditionList;

struct CEarthworkCondition
{
    int m_nRef = 0; // 0 the shoulder (toe) point is given, 1 the width
    double m_bermW = -9e32, m_bermGrad = -9e32, m_gradN = -9e32, m_height = -9e32;
    double m_level = -9e32, m_width = -9e32, m_x = -9e32, m_y = -9e32;
    double m_min = -9e32, m_max = -9e32, m_pitch = -9e32;
    CPlanStepArray m_results;
    // Whether the slope breaks at berms in the given mode: a berm width and
    // a slope height between berms (mode 2 varies the height, so it has one).
    bool HasBerm(int mode) const;
    void Copy(const CEarthworkCondition& o);
    bool operator==(const CEarthworkCondition& o) const;
    void Serialize(CArchive& ar);
};

// The material of a fill and how the slip surface meets it.
struct CFillMaterial
{
    CString m_name, m_kind;
    double m_gammaT = -9e32, m_gammaSat = -9e32, m_phi = -9e32, m_c = -9e32;
    // Where the slip meets the fill: 0 it runs on through the fill; at the
    // toe end 1 at the designated angle from the horizontal, 2 at an angle
    // from the horizontal, 3 at an angle from the slip surface; at the head
    // 1 at the designated angle from the horizontal. The angle (degrees)
    // belongs to every treatment but 0.
    int m_nToe = 0; // 0-3
    int m_nHead = 0; // 0-1
    double m_toeAngle = -9e32, m_headAngle = -9e32;
    double m_toeC = -9e32, m_toePhi = -9e32, m_headC = -9e32, m_headPhi = -9e32;
    bool operator==(const CFillMaterial&) const = default;
    // The strength of the slip at the toe end (or the head): each value
    // given there replaces the one passed in, so a caller starting from
    // the fill's c and φ gets the fill's where none is given, as the slip
    // is computed. False when neither is given.
    bool EndStrength(bool head, double& c, double& phi) const;
    // The owning record's layout tells whether the angles are stored.
    void Serialize(CArchive& ar, bool withAngles = true);
};

class CHaidoData
{
public:
    int m_nMode = 0;
    std::array<double, 2> m_pFs {1.2, 1.0};
    std::array<CEarthworkCondition, 4> m_cond;
    CCase m_case;

    CEarthworkCondition& GetCondition() { return m_cond[size_t(m_nMode >= 0 && m_nMode < 4 ? m_nMode : 0)]; }
    void ClearResult();
    // Runs the steps of the current mode on copies of the case: the ground
    // is cut down to the base, behind it the cut slope rises in its steps
    // to the ground. A step whose dimensions are not all given stays blank.
    void Keisan(const CConditionList& cl, const CCase& c);
    // The plan's case before the works, on the ground as it stands: its Fs
    // and Pr at the planned safety factors into `before`; returns the
    // calculation status (the values stay blank when it fails).
    int KeisanBefore(const CConditionList& cl, CPlanStep& before) const;
    void Copy(const CHaidoData& o);
    bool operator==(const CHaidoData& o) const;
    void Serialize(CArchive& ar);

protected:
    void Run(const CConditionList& cl, const CCase& c, const CFillMaterial* fill);
};

class CMoridoData : public CHaidoData
{
public:
    CFillMaterial m_material;
    // The fill's steps: the fill of the material rises from its toe in its
    // steps to the crest, which runs back to the ground. Where the slip
    // leaves the old ground under the fill it goes on through the fill as
    // the material's treatments say (CFillSlip); a step whose slip cannot
    // reach the new ground that way stays blank.
    void Keisan(const CConditionList& cl, const CCase& c);
    // Strength at the toe end and at the head of the fill (c first), as
    // CFillMaterial::EndStrength gives it.
    bool GetMattanKyoudo(double& c, double& phi) const;
    bool GetToubuKyoudo(double& c, double& phi) const;
    void Copy(const CMoridoData& o);
    bool operator==(const CMoridoData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
