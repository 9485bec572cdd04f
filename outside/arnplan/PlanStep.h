#pragma once
// The result of one step of an automatic plan: the value the step set, the
// points it placed, and the safety factors and deterrent forces of the
// normal ([0]) and seismic ([1]) state. Which fields a plan fills is told
// by the plan; the others stay blank (-9e32).
#include "framework/OwnArray.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CPlanStep
{
public:
    using Pair = std::array<double, 2>;
    double m_h = -9e32; // the varied value of the step
    double m_x = -9e32, m_y = -9e32; // the step's point
    double m_x2 = -9e32, m_y2 = -9e32; // a second point
    double m_angle = -9e32; // an angle or a gradient
    double m_width = -9e32, m_height = -9e32;
    Pair m_Fs {-9e32, -9e32};
    Pair m_Pr {-9e32, -9e32};
    Pair m_Fs2 {-9e32, -9e32}; // a second safety factor pair
    double m_cut = -9e32, m_fill = -9e32; // volumes per metre
    int m_nStatus = -1; // calculation status of the step, -1 not computed

    bool IsCalc() const { return m_nStatus == 0; }
    bool operator==(const CPlanStep& o) const;
    void Serialize(CArchive& ar);
};

// Steps in order; an entry may be null (a step that was not made).
class CPlanStepArray : public COwnArray<CPlanStep>
{
public:
    bool operator==(const CPlanStepArray& o) const;
    void Copy(const CPlanStepArray& o);
    void Serialize(CArchive& ar);
};

// The values min, min + pitch, ... up to max (both included within a
// millionth of the pitch); only min when pitch is not positive; none when
// a bound is blank or max < min. At most `limit` values.
std::vector<double> PlanSteps(double min, double max, double pitch, int limit = 1000);

} // namespace arn
