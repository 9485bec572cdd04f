#pragma once
// The pile-range plans. CKuihaniData moves a pile position across (mode 0)
// or up the slope (mode 1) and checks at each position the kick-up over the
// pile and the slip below it; steps keep the position, the kick-up Fs (Fs),
// the downward-slip Fs (Fs2) and the deterrent force. The effective-
// resistance range (CTeikouData) keeps the range from the deterrent force
// and from 0.7 times it.
#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/TeikouData.h"

#include <array>

class CArchive;

namespace arn {

class CConditionList;

struct CKuiRange
{
    double m_start = -9e32, m_end = -9e32, m_pitch = -9e32;
    int m_bDia = 0; // 1: a pile diameter is given
    double m_dia = -9e32;
    CPlanStepArray m_results;
};

struct CKuiSlip
{
    std::array<double, 2> m_pFs {1.2, 1.0};
    int m_nAngle = 0; // kick-up: 0 the angle follows the stratum
    double m_angle = -9e32;
    int m_nStrength = 0;
    double m_c = -9e32, m_phi = -9e32;
    bool operator==(const CKuiSlip&) const = default;
};

class CKuihaniData
{
public:
    int m_nMode = 0; // 0 horizontal, 1 elevation
    int m_nLayout = 0;
    std::array<CKuiRange, 2> m_range;
    CKuiSlip m_haneage, m_kahou;
    std::array<double, 2> m_pFs3 {1.2, 1.0};
    CTeikouData m_teikou;
    CCase m_case;

    CKuiRange& GetRange() { return m_range[m_nMode == 1 ? 1 : 0]; }
    const CKuiRange& GetRange() const { return m_range[m_nMode == 1 ? 1 : 0]; }
    // The reports list the deterrent force and its planned safety factors
    // with the layout switch, and whenever the positions computed hold a Pr.
    bool PrintsPr() const;
    // The strength each slip is computed with: its own c and φ, or both
    // blank when it takes the stratum's; true when one is given.
    bool GetHaneageKyoudo(double& c, double& phi) const;
    bool GetKahouKyoudo(double& c, double& phi) const;
    void ClearResult();
    // Runs the pile positions of the current mode on copies of the case:
    // at each the kick-up over the pile (Fs) and the slip of the mass
    // below it, the slip's toe part with a line rising from the pile
    // towards the head (Fs2), as the kick-up plan computes them; Pr is
    // the whole slip's at the third planned safety factors.
    void Keisan(const CConditionList& cl, const CCase& c);
    // The effective-resistance range: Fs and Pr at its planned safety
    // factor, and where along the slip the resistance of the mass below
    // reaches Pr (and 0.7 Pr), in m_teikou.
    void KeisanEffective(const CConditionList& cl, const CCase& c);
    void Copy(const CKuihaniData& o);
    bool operator==(const CKuihaniData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
