#pragma once
// CPrnTaisakuHane: the report of the pile range from the kick-up over the
// pile and the slip below it: the case, the varied pile positions, the
// planned safety factors, angles and strengths of both checks, and one row
// per pile position with its safety factors and deterrent force.
#include "report/PrnARN.h"

class CPrnTaisakuHane : public CPrnARN
{
public:
    CPrnTaisakuHane();
    ~CPrnTaisakuHane() override;
    void Print();
    void PrintJouken();
    virtual void PrintKekka();

    // 0 pile positions varied horizontally, 1 in elevation.
    int m_nMode = 0;
};
