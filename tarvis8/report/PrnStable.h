#pragma once
// CPrnStable: the report of the stability calculation of one case, built
// from the sections the user chooses, and the toolbox of report tables the
// other reports lay sections through. Each entry point is called after its
// caller opened the section (case-name line or page break); it sets its
// title, starts its title lines and decides its own pages. Until the section
// tables are laid, a section shows the case's method and results, and the
// input and slice sections the frame of the case's section.
#include "framework/Object.h"
#include "report/PrnARN.h"

#include <memory>
#include <vector>

namespace arn {
class CArcAnchorResult;
class CNewmarkCommon;
class CSliceList;
class CTakuchiData;
class CTansuiData;
} // namespace arn

class CPrnStable : public CPrnARN
{
public:
    CPrnStable();
    ~CPrnStable() override;

    // Binds the case and copies the settings the tables depend on.
    void SetCase(arn::CCase* c);
    // 0 standard report, 1 one ponding print case, 2 a report embedded in a
    // repeated-arc, anchor or Newmark report.
    void SetTansuiFlag(int flag) { m_nTansuiPrint = flag; }
    // The ponding print case the next sections show.
    void SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices);
    // A ponding print case is reported (method 1 and one print case).
    bool IsTansuiPrintCase() const { return m_nCalcMethod == 1 && m_nTansuiPrint == 1; }

    void PrintKaniReport();
    void PrintCalcJouken();
    void PrintCFaiReverse();
    void PrintFsPr();
    void PrintRu();
    void PrintCaseItiran();
    void PrintInputInfo();
    void PrintInputLoad();
    // The slice summary with the slice figure: landscape pages, then the
    // explanation on a portrait page.
    void PrintSliceInfo();
    // The slice-summary pages of one table type: -1 the three-column table,
    // 0 normal, 2 seismic, 3 the required-deterrent-force table.
    void PrintSliceInfoPages(int type);
    // The slice summary of the anchor report, headed by the safety factor
    // with the anchors of the record given.
    void PrintSliceInfoAnchor(const arn::CArcAnchorResult* record);
    void PrintSliceDetail();
    void PrintSliceZahyo();
    void PrintTakuchiResult();
    void PrintTakuchiKekka();
    // The C-φ relay page: 1 of the least-Fs circle, 0 of the selected one.
    void PrintEnkoCFai(int least);

    // The case has active slip surface points.
    bool HasSlipPoints() const;
    // The header text of the anchor slice summary's sections ("Fs = ...").
    const CString& GetSliceHeader() const { return m_strSliceHeader; }

    int m_nCalcMethod = -1;
    int m_nTansuiMethod = -1;
    int m_nIsBunbo = -1;
    int m_nJanbuKind = -1;
    int m_nShinJanbuKind = -1;
    // Result records and rows the grouping of the tables fills; owned.
    std::vector<std::unique_ptr<CObject>> m_arrWork1;
    std::vector<std::unique_ptr<CObject>> m_arrWork2;
    std::vector<std::unique_ptr<CObject>> m_arrWork3;
    std::vector<std::unique_ptr<CObject>> m_arrWork4;
    int m_nTansuiPrint = -1;
    bool m_bTansuiDown = false;
    double m_dTansuiValue1 = -9e32;
    double m_dTansuiValue2 = -9e32;
    double m_dTansuiValue3 = -9e32;
    arn::CSliceList* m_pTansuiSlices = nullptr;
    arn::CTansuiData* m_pTansuiData = nullptr;
    // Non-null: the Newmark variants of the slice tables.
    arn::CNewmarkCommon* m_pNewmark = nullptr;
    arn::CTakuchiData* m_pTakuchiData = nullptr;

private:
    CString m_strSliceHeader;
    void PrintTitled(const char16_t* title, bool landscape);
    // The per-section pages of a slice summary under its title.
    void PrintSliceSections(const CString& header);
    // The slice figure and, on a portrait page, its explanation.
    void PrintSliceFigure();
};
