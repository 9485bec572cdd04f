#pragma once
// CPrnAutoHaido: the report of the soil-removal calculation: the case, the
// variation conditions of the plan's mode with their figure, and one row
// per step with its shoulder, base width, safety factors, deterrent forces
// and cut volume. CPrnAutoMorido prints the counterweight fill the same way
// with the fill's labels, volume and material.
#include "report/PrnARN.h"

namespace arn {
class CHaidoData;
}

class CPrnAutoHaido : public CPrnARN
{
public:
    CPrnAutoHaido();
    ~CPrnAutoHaido() override;
    void Print();
    virtual void PrintJouken();
    virtual void PrintKekka();
    // Sets the slots of the variation conditions; lays nothing.
    virtual void PrintHenka();

    // 0 base level height, 1 base width, 2 slope height, 3 slope gradient.
    int m_nMode = 0;
    // 0 the shoulder point is given, 1 the base width.
    int m_nRefKind = 0;

    // The labels that tell the soil removal from the fill.
    struct Labels
    {
        const char16_t* varied[4]; // the varied quantity per mode
        const char16_t* change[4]; // the name of each mode's change
        const char16_t* width; // the base (crest) width
        const char16_t* level; // the base (crest) level height
        const char16_t* point; // the shoulder (toe)
        const char16_t* volume; // the cut (fill) volume
    };

protected:
    // The common entry: case, flags, case-name and title lines, conditions
    // and results.
    void PrintPlan(arn::CHaidoData& plan, const char16_t* title);
    void SetHenkaSlots(const arn::CHaidoData& plan, const Labels& labels);
    // The figure and conditions block of the mode and reference kind.
    void PlaceFigure();
    void PrintSteps(const arn::CHaidoData& plan, const Labels& labels, int firstLimit, bool fill);
};
