#pragma once
// CPrmJudge: one row of the first-generation judgement list of an analysis
// point, by record kind (the older report tables). It has the members
// of CPrmJudge2; the two lists are kept apart so that each table fills its own.
#include "model/PrmJudge2.h"

class CPrmJudge : public CPrmJudge2
{
public:
    void Clear() { *this = CPrmJudge(); }
};

class CPrmJudgeAry : public CArray<CPrmJudge>
{
};
