#pragma once
// The ponding reports: the summary of the ponding calculation of a
// designated slip surface (CPrnAutoTansui) and of repeated arcs
// (CPrnAutoTansuiEnko). Both print the conditions with the water-level
// table, the stratum and residual-line tables when they are set, the rising
// and falling result tables, the graph block and the cross-section.
#include "report/PrnARN.h"

namespace arn {
class CTansuiArc;
class CTansuiData;
} // namespace arn

// The ponding level a section of the ponding reports shows, for its
// caption: "（上昇時  湛水標高 WL = 5.000 m）", falling also with the water
// left in the slope where it stands higher; empty without that step. The
// designated slip shows its ponding data's step of PrepareShown, the
// repeated arcs their drawn step.
CString TansuiSectionLevel(const arn::CTansuiData& data, int phase, int step);
CString TansuiSectionLevel(arn::CTansuiData& designated);
CString TansuiSectionLevel(const arn::CTansuiArc& ponded);

class CPrnAutoTansui : public CPrnARN
{
public:
    CPrnAutoTansui();
    ~CPrnAutoTansui() override;
    // The whole summary of the countermeasure data's ponding; nothing
    // without countermeasure data.
    void Print();
    void PrintJouken();
    virtual void PrintKekka();
    // One result table: direction 0 rising, 1 falling.
    void PrintKekkaUpDown(int direction);
    // Slots 0 to 5 of the condition block; lays nothing.
    void SetTansuiBaseValues();

    int m_nTansuiMode = 0;
    int m_bTansuiQuake = 0;

private:
    arn::CTansuiData* m_pData = nullptr;
};

class CPrnAutoTansuiEnko : public CPrnARN
{
public:
    CPrnAutoTansuiEnko();
    ~CPrnAutoTansuiEnko() override;
    void SetTansuiArc(arn::CTansuiArc* tansui) { m_pTansuiArc = tansui; }
    // The whole summary of the arc data set before.
    void Print();
    // The conditions; returns the lines its stratum and residual-line
    // tables took (0 when neither was laid).
    int PrintJouken();
    virtual void PrintKekka();
    void PrintKekkaUpDown(int direction);
    void SetTansuiBaseValues();

    arn::CTansuiArc* m_pTansuiArc = nullptr;
};
