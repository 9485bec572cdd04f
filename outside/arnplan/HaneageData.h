#pragma once
// The kick-up plan: the case's slip surface leaves its own line at a
// kick-up point and rises to the ground at the kick-up angle (45° − φ/2 of
// the stratum at the point unless an angle is designated). One of three
// quantities varies step by step: the point's elevation (mode 0), its
// horizontal position (mode 1) or, at a fixed point, the angle (mode 2).
#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"

#include <array>

class CArchive;

namespace arn {

class CConditionList;

class CHaneageData
{
public:
    struct Set
    {
        int m_nPosition = 0; // 1: the designated angle; 0 and 2: 45° − φ/2
        int m_nStrength = 0; // 0: the stratum's strength when none is given
        double m_min = -9e32, m_max = -9e32, m_pitch = -9e32;
        double m_angle = -9e32; // designated kick-up angle, degrees
        double m_c = -9e32, m_phi = -9e32; // strength of the kick-up line
        CPlanStepArray m_results; // x, y, angle, Fs and Pr per step
    };

    int m_nMode = 0;
    std::array<double, 2> m_pFs {1.2, 1.0};
    std::array<Set, 3> m_sets;
    double m_x = -9e32, m_y = -9e32; // the fixed kick-up point of mode 2
    CCase m_case;
    // Not stored: the line rises from the point towards the head and the
    // toe part of the slip stays (the mass below a pile slipping alone).
    bool m_bDownward = false;

    Set& GetSet() { return m_sets[size_t(m_nMode >= 0 && m_nMode < 3 ? m_nMode : 0)]; }
    const Set& GetSet() const { return m_sets[size_t(m_nMode >= 0 && m_nMode < 3 ? m_nMode : 0)]; }
    // The strength pair of the kick-up line of the current mode; false
    // when neither value is given.
    bool GetKyoudo(double& c, double& phi) const;
    void ClearResult();

    // Runs the steps of the current mode on copies of the case. With a
    // strength of its own (setting not 0 and c or φ given) the slices over
    // the kick-up line take the given c and φ, a value not given leaving
    // the stratum's.
    void Keisan(const CConditionList& cl, const CCase& c);

    void Copy(const CHaneageData& o);
    bool operator==(const CHaneageData& o) const;
    void Serialize(CArchive& ar);
};

} // namespace arn
