#pragma once
// The slip mass of one circle as Newmark's calculation moves it. At rest it
// holds with the peak strength; once it has slid, with the residual
// strength when that is asked for. With the re-cut the mass turned about
// the circle's centre by its movement is cut into slices again: the
// terrain and its strata, the water level and the loads turn with it, and
// the slices left above the original ground (uplifted beyond the toe) can
// be dropped. Each state gives the yield coefficient and the moment terms.
#include "framework/String.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arnplan/newmark/DatNewmark.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace arn {

class CCase;
class CConditionList;
class CNewmarkMove;
class CPlanWork;
class CSliceList;

// The slip mass as the calculation sees it: total weight, mass centre,
// the moment of a unit horizontal seismic coefficient about the circle's
// centre and the moments of inertia of the mass about it. A driver made for
// a moved arc (CNewmark::MakeCalcDriverAfterMoveEnko) points into the moved
// copy of the case that the temporary data then holds.
class CNewmarkTempData
{
public:
    CNewmarkTempData();
    ~CNewmarkTempData();
    CNewmarkTempData(const CNewmarkTempData&) = delete;
    CNewmarkTempData& operator=(const CNewmarkTempData&) = delete;

    double m_W = 0, m_xg = 0, m_yg = 0;
    double m_MDK = 0; // ΣW·(yc − y)
    double m_I1 = 0, m_I3 = 0; // Σ(W/g)·r², (ΣW/g)·rg²
    double m_R = 0, m_rg = 0; // the circle's radius, the mass centre's distance
    // From the slices of a circle about (xc, yc); false without slices or weight.
    bool Make(const CSliceList& list, double xc, double yc, double r, double g);

    // The moved mass a driver was made on; null before.
    std::unique_ptr<CNewmarkMove> m_move;
};

class CNewmarkMove
{
public:
    struct Options
    {
        bool residual = false;
        std::vector<std::array<double, 2>> resStrength; // c, φ by stratum index
        bool reCut = false;
        bool removeUplift = false;
        // The movement is a rotation (rad); otherwise the displacement along
        // the circle, turned into a rotation at its radius.
        bool rotational = false;
    };

    CNewmarkMove();
    ~CNewmarkMove();
    CNewmarkMove(const CNewmarkMove&) = delete;
    CNewmarkMove& operator=(const CNewmarkMove&) = delete;

    // Every stratum of the site has its residual strength when it is asked for.
    static bool CheckResidual(const CConditionList& cl, const Options& o, CString& message);
    // The case's active circle at rest; false with the reason.
    bool Prepare(const CConditionList& cl, const CCase& c, const Options& o, CString& message);

    // The circle of the work's case at rest: its slices, yield coefficient,
    // Fs, greatest depth and mass; false with the reason.
    static bool AtRest(CPlanWork& work, CSliceList& list, double& ky, double& fs, double& depth, CNewmarkTempData& mass,
        CString& message);

    double GetKy() const { return m_rest[0].ky; }
    double GetResidualKy() const { return m_rest[1].ky; }
    double GetFs() const { return m_fs; }
    double GetDepth() const { return m_depth; }
    const CNewmarkTempData& GetMass() const { return m_mass; }
    // The yield after a movement, for NewmarkSlide.
    NewmarkYield Yield(double movement, bool moved);
    // The slices of the mass turned by rot (rad, downslope positive) with
    // the strength of a moved mass; false when none are left.
    bool MovedSlices(double rot, CSliceList& list);
    // The copy of the case the mass moves in (null before Prepare).
    CPlanWork* GetWork() const { return m_moved.get(); }

    // A yield coefficient that no seismic coefficient reaches: the mass holds.
    static constexpr double kNoYield = 100.0;

private:
    NewmarkYield YieldOf(const CSliceList& list, double ky) const;

    Options m_o;
    std::unique_ptr<CPlanWork> m_moved;
    std::vector<std::vector<std::array<double, 2>>> m_restPoints; // terrain, then each stratum
    std::vector<std::array<double, 2>> m_ground; // the original ground surface
    std::vector<std::array<double, 2>> m_restWater; // the active water level
    // The active loads at rest: each one's outline and its x1 and x2.
    std::vector<std::pair<std::vector<std::array<double, 2>>, std::array<double, 2>>> m_restLoads;
    double m_xc = 0, m_yc = 0, m_r = 0, m_g = 9.80665;
    int m_direction = 1;
    double m_fs = -9e32, m_depth = -9e32;
    CNewmarkTempData m_mass;
    std::array<NewmarkYield, 2> m_rest; // peak, residual
    double m_cutAt = -1; // the movement of the last re-cut
    NewmarkYield m_cut;
};

} // namespace arn
