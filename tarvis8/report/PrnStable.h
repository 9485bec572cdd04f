#pragma once
// CPrnStable: the report of the stability calculation of one case, built
// from the sections the user chooses. Each section sets its title and opens
// with its title line; until the section tables are laid, a section shows
// the case's method and results, and the input and slice sections the
// frame of the case's section.
#include "report/PrnARN.h"

namespace arn {
class CSliceList;
class CTakuchiData;
class CTansuiData;
} // namespace arn

class CPrnStable : public CPrnARN
{
public:
    CPrnStable();
    ~CPrnStable() override;

    // Binds the case with the settings the tables depend on.
    void SetCase(arn::CCase* c);
    // 0 standard report, 1 ponding (per print case or repeated arcs), 2
    // repeated arcs and Newmark.
    void SetTansuiFlag(int flag) { m_nTansuiFlag = flag; }
    // The ponding print case the next sections show.
    void SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices);

    void PrintKaniReport();
    void PrintCalcJouken();
    void PrintCFaiReverse();
    void PrintFsPr();
    void PrintRu();
    void PrintCaseItiran();
    void PrintInputInfo();
    void PrintInputLoad();
    void PrintSliceInfo();
    void PrintSliceDetail();
    void PrintSliceZahyo();
    void PrintTakuchiResult();
    void PrintTakuchiKekka();
    // The C-φ relay page: 1 of the least-Fs circle, 0 of the selected one.
    void PrintEnkoCFai(int least);

    int m_nTansuiFlag = 0;
    int m_nCalcMethod = -1;
    int m_nTansuiMethod = -1;
    int m_nIsBunbo = -1;
    int m_nJanbuKind = -1;
    int m_nShinJanbuKind = -1;
    bool m_bTansuiDown = false;
    double m_dTansuiValue[3] = {-9e32, -9e32, -9e32};
    arn::CSliceList* m_pTansuiSlices = nullptr;
    arn::CTansuiData* m_pTansuiData = nullptr;
    arn::CTakuchiData* m_pTakuchiData = nullptr;

private:
    void PrintTitled(const char16_t* title, bool landscape);
};
