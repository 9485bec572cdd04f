#pragma once
// CPrnAutoPerDateWater: the stability for the groundwater levels measured
// on each observation date: the case, the gauges with the levels of every
// survey in column groups, and with results the surveys of the extreme
// safety factors and one row per survey with its Fs and Pr.
#include "report/PrnARN.h"

namespace arn {
class CPerDateGroundWaterData;
}

class CPrnAutoPerDateWater : public CPrnARN
{
public:
    CPrnAutoPerDateWater();
    ~CPrnAutoPerDateWater() override;
    void Print();
    void PrintJouken();
    // The gauges and every survey's levels.
    void PrintGauges();
    // The surveys of the least and the greatest Fs of each state.
    void PrintSummary();
    virtual void PrintKekka();

private:
    void PrintSummaryState(int state);
    arn::CPerDateGroundWaterData* m_pData = nullptr;
};
