#pragma once
// One rigid-body form of the slip mass of a designated arc: method 1 turns
// about the circle's centre with its slices' own radii, method 2 slides as
// one block, method 3 turns about the centre as a point mass at the mass
// centre. Each keeps its radius r, moment of inertia J (the mass for the
// block), driving moment of a unit seismic coefficient MDK, the resisting
// moment left over the static driving MRK, and the arm a that turns the
// block's displacement δ into the form's own, δ·r / a.
class CArchive;

namespace arn {

class CNewmarkRA_CalcBase
{
public:
    int m_nMethod = 2; // 1, 2 or 3
    int m_bParam = 0; // the parameters are computed
    double m_r = -9e32, m_J = -9e32, m_MDK = -9e32, m_MRK = -9e32, m_a = -9e32;

    bool IsCalcParamData() const { return m_bParam != 0; }
    // J, divided by the gravity acceleration when asked (a weight moment).
    double GetMoment(bool perGravity) const;
    double GetRadius() const { return m_r; }
    double GetArm() const { return m_a; }
    double GetMdk() const { return m_MDK; }
    double GetMrk() const { return m_MRK; }
    // The form's displacement for the block's δ; -9e32 without parameters.
    double Displacement(double delta) const;

    bool operator==(const CNewmarkRA_CalcBase&) const = default;
    void Serialize(CArchive& ar);
};

} // namespace arn
