#pragma once
// CPrnNewmark: the Newmark displacement report. It keeps the Newmark record
// and a copy of its print set, and lays its slice summary (landscape)
// through the embedded standard report, whose page range it records.
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "report/PrnStable.h"

class CPrnNewmark : public CPrnARN
{
public:
    CPrnNewmark();
    ~CPrnNewmark() override;
    void Print();

    arn::CNewmarkCommon* m_pNewmark = nullptr;
    arn::PrintNewmarkSet m_PrintSet;
    CPrnStable m_Stable;
};
