#pragma once
// CPrnAutoHane: the report of the kick-up calculation: the case, the
// varied quantity of the plan's mode (elevation, horizontal distance or
// angle of the kick-up) with the kick-up line's strength, and one row per
// step with its kick-up point and angle, safety factors and deterrent forces.
#include "report/PrnARN.h"

class CPrnAutoHane : public CPrnARN
{
public:
    CPrnAutoHane();
    ~CPrnAutoHane() override;
    void Print();
    void PrintJouken();
    virtual void PrintKekka();

    // 0 elevation change, 1 horizontal distance change, 2 angle change.
    int m_nMode = 0;
};
