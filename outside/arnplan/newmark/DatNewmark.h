#pragma once
// One time step of a Newmark sliding history and the history itself. The
// step keeps the seismic coefficient of the input motion, the relative
// acceleration, velocity and movement of the slip mass, and the yield
// coefficient and moment terms it was computed with. The movement is a
// rotation (radians) for the rotating mass and a displacement (metres) for
// the sliding block; GetDisplacement turns it into a displacement at a
// radius (1 for the block).
#include "outside/arnplan/PlanStep.h"

#include <functional>
#include <vector>

class CArchive;

namespace arn {

class DatNewmark
{
public:
    double m_time = 0;
    double m_kh = 0; // seismic coefficient of the motion, in g
    double m_acc = 0, m_vel = 0, m_rot = 0;
    double m_ky = -9e32; // yield coefficient in force at the step
    double m_mdk = -9e32; // driving moment of a unit seismic coefficient
    double m_mrk = -9e32; // resisting moment left over the static driving
    double m_j = -9e32; // moment of inertia (mass for the block)

    double GetTime() const { return m_time; }
    double GetHorizontal() const { return m_kh; }
    double GetAcc() const { return m_acc; }
    double GetVel() const { return m_vel; }
    double GetRot() const { return m_rot; }
    double GetDisplacement(double radius) const { return m_rot * radius; }
    double GetNowKy() const { return m_ky; }
    double GetNowMdk() const { return m_mdk; }
    double GetNowMrk() const { return m_mrk; }
    double GetNowJ(bool perGravity) const;

    bool operator==(const DatNewmark&) const = default;
    void Serialize(CArchive& ar);
};

class DatNewmarkArray : public CRecordArray<DatNewmark>
{
public:
    DatNewmark* GetFirst() const { return GetSize() > 0 ? GetAt(0) : nullptr; }
    DatNewmark* GetResult(int i) const { return (i >= 0 && i < GetSize()) ? GetAt(i) : nullptr; }
};

// One sliding episode: from its start until the mass stops again (or the
// record ends), with the movement it made and its greatest velocity.
struct NewmarkEpisode
{
    double start = 0, end = 0, movement = 0, maxVel = 0;
    bool operator==(const NewmarkEpisode&) const = default;
};

// What holds the mass back at a movement: the yield coefficient, the gain
// that turns k − ky into the relative acceleration, and the moment terms
// the history keeps.
struct NewmarkYield
{
    double ky = 0, gain = 0;
    double mdk = -9e32, mrk = -9e32, j = -9e32;
};
// The yield of the mass after the given movement; `moved` is false until
// the mass first slides.
using NewmarkYieldOf = std::function<NewmarkYield(double movement, bool moved)>;

// Newmark's sliding mass on a record of seismic coefficients k (in g) at a
// time step dt: relative acceleration gain·(k − ky) while k exceeds ky or
// the mass still moves downslope; it never moves upslope. Velocity and
// movement by the trapezoid rule, a start or stop inside a step taken at
// its linear crossing. The yield is asked at the start of every step and
// again where the mass starts. The steps go to `out`, the episodes to
// `episodes`.
void NewmarkSlide(const std::vector<double>& k, double dt, const NewmarkYieldOf& yield, DatNewmarkArray& out,
    std::vector<NewmarkEpisode>* episodes = nullptr);
// The same with one yield throughout (the moment terms left to the caller).
void NewmarkSlide(const std::vector<double>& k, double dt, double ky, double gain, DatNewmarkArray& out,
    std::vector<NewmarkEpisode>* episodes = nullptr);

} // namespace arn
