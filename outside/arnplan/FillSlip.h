#pragma once
// How the slip of a plan's working copy runs through the fill the plan lays
// on the ground. Where the case's slip leaves the old ground under the fill,
// it goes on through the fill to the new ground: at the toe end (the lower
// end of the slip) and at the head as the fill material's treatment of that
// end says, along its own line (treatment 0) or in a straight line rising
// outwards at the angle from the horizontal (toe 1 and 2, head 1) or at the
// angle above the slip's own direction where it leaves the old ground (toe
// 3). The slices whose base lies in the fill beyond that point take the
// cohesion and friction angle given for the end; a value not given leaves
// the fill's own.
#include "outside/slicekernel/Section.h"

#include <utility>
#include <vector>

namespace arn {

class CPlanWork;
struct CFillMaterial;

class CFillSlip
{
public:
    // Takes the slip of the copy as it cuts the ground before the works:
    // made before the copy gets its new ground.
    explicit CFillSlip(CPlanWork& work);

    // Once the copy has its new ground: leads the copy's slip through the
    // fill and has its slices take the strength of the ends. False when an
    // end to be led at an angle cannot reach the new ground that way (the
    // angle with the slip's own makes 90° or more, or the line leaves the
    // section); the copy is not to be computed then.
    bool Lead(CPlanWork& work, const CFillMaterial& m) const;

private:
    // The slip's elevation at x.
    double SlipAt(double x) const;

    bool m_cuts = false; // the slip cuts the old ground
    slicekernel::Profile m_before;
    slicekernel::Slip m_slip;
    // The slip under the old ground and the face's own points (a circle
    // sampled), both in x order.
    std::vector<std::pair<double, double>> m_line, m_own;
    double m_entry = 0, m_exit = 0, m_entryY = 0, m_exitY = 0;
};

} // namespace arn
