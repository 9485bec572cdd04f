#pragma once
// CPrnSauseOp: the sections of the seepage-flow report (results,
// conditions, result list, unsaturated-property graphs), each laid when
// called after its opening.
#include "report/PrnARN.h"

class CPrnSauseOp : public CPrnARN
{
public:
    CPrnSauseOp();
    ~CPrnSauseOp() override;
    void PrintResult();
    void PrintJouken();
    void PrintItiran();
    void PrintHuhowa();

private:
    void PrintSection(const char16_t* title);
};
