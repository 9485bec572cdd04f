#pragma once
// CPrnNewmark: the Newmark displacement report. It keeps the Newmark record
// and a copy of its print set and lays, section by section, the method's
// explanation, the result page (displacement, rotation, yield seismic
// coefficients, moments and the rigid-block forms of a designated arc), the
// ground constants, the list of computed circles and the time history;
// the input and slice sections go through the embedded standard report,
// whose landscape slice-summary pages it records.
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "report/PrnStable.h"

namespace arn {
class CRepeateKey;
} // namespace arn

class CPrnNewmark : public CPrnARN
{
    // The Word report reads the same mode, arc and yield values.
    friend class CPrnManager;

public:
    CPrnNewmark();
    ~CPrnNewmark() override;
    void Print();

    // The method's name: over repeated arcs that of the conditions' method
    // (modified Fellenius, plain or of road earthworks; empty for another),
    // else the corrected Fellenius formula of a designated arc.
    CString GetCalcName() const;
    // Whether the repeated-arc conditions consider pore pressure.
    CString GetPoreText() const;

    void PrintTiso();
    void PrintTisoRa();
    void PrintArcList();
    void PrintResult2();

    arn::CNewmarkCommon* m_pNewmark = nullptr;
    arn::PrintNewmarkSet m_PrintSet;
    CPrnStable m_Stable;

private:
    bool IsRepeat() const;
    const arn::CNewmark* Repeat() const;
    const arn::CRepeateKey* RepeatKey() const;
    int RepeatMethod() const;
    bool RepeatPore() const;
    // The yield seismic coefficient of the designated arc at Fs 1, with the
    // peak (0) or the residual (1) strengths; blank when it cannot be found.
    double ComputeKy(int strengthMode) const;
    // The case-name line for the first section, a page break otherwise.
    void OpenSection();
    void PrintResult1();
    void PrintRigidBlocks(double delta, bool haveDelta);
    // The unit weights of the strata; false without strata.
    bool PrintTisoHead();
    void PrintStrengthRows();
    void PlaceCountedRow(const CString& form, const char16_t* foot, const char16_t* head, const char16_t* row);
    void SetRB(int slot, double value, int width, int code);

    bool m_bFirstSection = true;
};
