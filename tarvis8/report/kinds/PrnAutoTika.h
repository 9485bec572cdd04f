#pragma once
// CPrnAutoTika: the report of the groundwater-level change: the case, the
// change settings of the plan's mode (parallel or wedge) and one row per
// step with its safety factors and deterrent forces.
#include "report/PrnARN.h"

class CPrnAutoTika : public CPrnARN
{
public:
    CPrnAutoTika();
    ~CPrnAutoTika() override;
    void Print();
    void PrintJouken();
    virtual void PrintKekka();

    // 0 parallel change, 1 wedge change.
    int m_nMode = 0;
};
