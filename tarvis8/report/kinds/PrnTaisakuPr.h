#pragma once
// CPrnTaisakuPr: the report of the pile range from the effective
// resistance: the case's planned and computed safety factor, its deterrent
// force and the ranges where the mass below resists Pr and 0.7 Pr, then the
// slice division, the resistance diagram with the ranges and their legend as
// figures.
#include "report/PrnARN.h"

class CPrnTaisakuPr : public CPrnARN
{
public:
    CPrnTaisakuPr();
    ~CPrnTaisakuPr() override;
    void Print();
    void PrintJouken();
    virtual void PrintKekka();
};
