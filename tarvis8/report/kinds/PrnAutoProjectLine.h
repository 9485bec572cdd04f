#pragma once
// CPrnAutoProjectLine: the construction-stage check of a cut or a fill,
// shared by the cut and the fill reports: the check conditions with the
// cross-section figure, then one row per construction step with the check
// elevation, Fs, Pr, the volume, a remark at the ends of the construction
// range and the judgement against the planned safety factor.
#include "report/PrnARN.h"

namespace arn {
class CProjectLineData;
}

class CPrnAutoProjectLine : public CPrnARN
{
public:
    ~CPrnAutoProjectLine() override;
    void Print();
    virtual void PrintJouken();
    virtual void PrintKekka();
    // The kind's own condition values: none in either report.
    virtual void PrintHenka() { }

    // Rows already used on the page when the results begin.
    int m_nCarriedRows = 0;

protected:
    explicit CPrnAutoProjectLine(bool fill);

private:
    arn::CProjectLineData* Plan() const;
    bool m_bFill;
};
