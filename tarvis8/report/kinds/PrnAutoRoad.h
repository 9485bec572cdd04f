#pragma once
// CPrnAutoRoad: the report of the road cut-and-fill calculation: the case,
// the slope steps of both sides, the road centre's variation, the fill
// material with the slip's treatment at its ends, and one row per step with
// the ends of the works, safety factors, deterrent forces and volumes.
#include "report/PrnARN.h"

class CPrnAutoRoad : public CPrnARN
{
public:
    CPrnAutoRoad();
    ~CPrnAutoRoad() override;
    void Print();
    void PrintJouken();
    virtual void PrintKekka();
    // The slots of one side's slope steps (0 left, 1 right); lays nothing.
    void SetNoriKeijou(int side);
    // The slots of the road centre's variation; lays nothing.
    void SetCenterHenka();

    // 0 the road centre's position varies, 1 its elevation.
    int m_nMode = 0;
};
