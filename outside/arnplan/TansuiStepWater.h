#pragma once
// For the length of one drawing, the water in the slope that a ponded step
// was computed with stands in place of the case's own water level: the
// section then shows the water of the step whose ponding surface and
// circles are drawn over it. A case without a water level of its own gets
// the step's line as an extra line, drawn as the case's water would be.
#include <memory>

class CDC;

namespace arn {

class CCase;
class CConditionList;
class CShape;
class ViewInf;

class CTansuiStepWater
{
public:
    // step: the step's water line (null: the case keeps its own water).
    CTansuiStepWater(std::unique_ptr<CShape> step, const CCase& c, const CConditionList& cl);
    ~CTansuiStepWater();
    CTansuiStepWater(const CTansuiStepWater&) = delete;
    CTansuiStepWater& operator=(const CTansuiStepWater&) = delete;

    // The step's line when the case has no water level to carry it.
    const CShape* GetExtra() const { return m_extra.get(); }
    // Draws the extra line as the case's active water level is drawn.
    void DrawExtra(CDC& dc, const ViewInf& view) const;

private:
    CShape* m_shape = nullptr;
    std::unique_ptr<CShape> m_kept, m_extra;
};

} // namespace arn
