#pragma once
// CPrnStable: the report of the stability calculation of one case, built
// from the sections the user chooses, and the toolbox of report tables the
// other reports lay sections through. Each entry point is called after its
// caller opened the section (case-name line or page break); it sets its
// title, starts its title lines and decides its own pages. Until the section
// tables are laid, a section shows the case's method and results, and the
// input and slice sections the frame of the case's section.
#include "framework/Array.h"
#include "framework/Object.h"
#include "outside/arncalc/Slice.h"
#include "outside/arninput/ArbitST.h"
#include "report/PrnARN.h"
#include "report/stable/InputZahyo.h"

#include <memory>
#include <vector>

namespace arn {
struct SCF;
class CArcAnchorResult;
class CCalcDriver;
class CNewmarkCommon;
class CNewmarkTempData;
class CSliceList;
class CTakuchiData;
class CTakuchiResult;
class CTansuiData;
} // namespace arn

class CSliceSection;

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

    // Slice summary tables: the section header, the segment table and the
    // slice tables of one slip-line section, each building its own slice
    // list and calculation when list is null.
    // type: -1 three-column table, 0 normal, 2 seismic, 3 required deterrent
    // force; fsText replaces the safety-factor text when not empty.
    void PrintSliceTop(int section, int type, CString fsText, arn::CSliceList* list);
    void PrintSliceTopSegment(int section, arn::CSliceList* list);
    // Normal and seismic columns side by side; anchor is the anchor record
    // whose restraint the safety factor takes (null: none).
    void PrintSliceInfoTable(int section, arn::CSliceList* list, void* anchor);
    // S and nα at the planned safety factors from listN and listQ.
    void PrintSliceInfoNotT(int section, arn::CSliceList* list, arn::CSliceList* listN, arn::CSliceList* listQ);
    void PrintSliceInfoMain(int section, bool seismic, arn::CSliceList* list);
    void PrintSliceInfoTakuchi(int section, bool seismic, arn::CSliceList* list);
    // The explanation under the slice figure: true after the summary, false
    // after the slice detail.
    void PrintSlicePicExp(bool afterSummary);
    // The slice summary of a Newmark report (m_pNewmark set).
    void PrintNewmarkSliceInfo();
    // The driver of the Newmark mass as it came to rest (the slices of its
    // moved circle), computed with the report's method.
    void MakeNewmarkMovedDriver(arn::CCalcDriver& driver, arn::CNewmarkTempData& temp) const;

    // Slice coordinate, slice detail and surcharge tables: each builds its
    // slice list again (the displaced arc's in a Newmark report) and lays
    // its rows from the current position, on portrait pages.
    void PrintSliceZahyoTable();
    void PrintSliceZahyoNewmark();
    void PrintSliceDetailTable();
    void PrintSliceDetailNewmark();
    // The surcharge summary of one load kind (0 normal, 2 seismic), told
    // whether the other kind's table has just printed; true when it placed
    // anything.
    bool PrintSliceKaju(int loadKind, bool previousPrinted);
    // The arbitrary deterrent forces of one condition (0 normal, 1 seismic)
    // as a new calculation places them on the slices, counting on the load
    // section's counter *lines.
    void PrintInpKajyuArbit(int seismic, int* lines);

    // Back-calculation, safety-factor, deterrent-force and
    // effective-resistance sections.
    // The body of the C-φ back-calculation part.
    void PrintCFaiMain();
    void PrintCFaiMulti();
    void PrintCFaiSingle();
    // The table of the set's back-calculation cases.
    void PrintCFaiCase();
    // The frame of the C-tanφ relation figure.
    void PrintCFaiPic();
    // The decided C, φ and tanφ of the set.
    void PrintCFaiDec(bool single);
    // The judgement page of every back-calculation case of the set.
    void PrintCFaiDec2();
    // The value slots of the decision page of a set of one case.
    void SetCFaiSingleValues();
    // The decision page of a set of one case.
    void PrintCFaiSingleCalc();
    // The opening of the safety-factor part.
    void PrintFsPrRuBunSum();
    // The slip-face totals per strength group.
    void PrintSlideSum();
    // The fill conditions of the ponding methods.
    void PrintFillJouken();
    // The formula of the safety factor (base 0 normal, 1 seismic); last
    // closes the part with the closing blocks and the surcharge legend.
    void PrintFsKeisan(int base, bool last);
    // The formula of the required deterrent force, the same way; Bishop and
    // Janbu add the resisting forces per slip-line section.
    void PrintPrKeisan(int base, bool last);
    // The formula of the effective resistance for the seismic setting q.
    void PrintRuSikiBody(int q, bool last);
    // The slice division with the effective resistance, a page per state.
    void PrintRuPic();
    // Calc kind 7 computed with its fill conditions (a ponding level).
    bool HasFillCondition() const;

    // The case has active slip surface points.
    bool HasSlipPoints() const;
    // The header text of the anchor slice summary's sections ("Fs = ...").
    const CString& GetSliceHeader() const { return m_strSliceHeader; }

    // Calculation conditions and the stability formula pages.
    // The method's name as the reports print it ("" for a method or
    // variant the table does not hold).
    static CString GetCalcMethodName(int calcKind, int tansuiMethod, int janbuKind, int shinJanbuKind);
    // The formula form of a method and page type (0 safety factor, 1
    // required deterrent force, 2 effective resistance, 3 judgement of the
    // back-calculation cases, 4 C-φ decision, 5 formula page of the
    // conditions); "" when none. Sets the length symbol of slots 101, 102.
    CString GetSikiForm(int calcKind, int tansuiMethod, int pageType);
    void PrintFsSiki();
    void PrintFsSikiTakuchi();
    // Slot 100: the sum of the driving forces as the formulas name it.
    void SetSumTSymbol(int = 0, int = 0, int = 0);
    bool IsTakuchiKind() const { return m_nCalcMethod == 10 || m_nCalcMethod == 11; }
    bool IsFillDam() const { return m_nTansuiMethod == 1 || m_nTansuiMethod == 3 || m_nTansuiMethod == 5; }
    bool IsKijunSuimen() const { return m_nTansuiMethod == 0 || m_nTansuiMethod == 2 || m_nTansuiMethod == 4; }
    void SetJoukenValues();
    void PrintTisituTeisu();
    void PrintCFaiStrength();
    // The C given to a set of one case follows C = h (in tf h/10), h the
    // greatest slice height of the report's slice list.
    bool IsCohesionOfHeight(const arn::SCF& cf) const;
    void PrintRevCaseTable(bool second);
    void PrintCFaiReportFs();

    int m_nCalcMethod = -1;
    int m_nTansuiMethod = -1;
    int m_nIsBunbo = -1;
    int m_nJanbuKind = -1;
    int m_nShinJanbuKind = -1;
    // Result records and rows the grouping of the tables fills; owned.
    // 1: by strength, in the order of each group's first slice; 2: by
    // section of the slip line; 3: the known strengths; 4: copies of the
    // strength groups that begin outside the crack block.
    std::vector<std::unique_ptr<arn::RESULTSLICE>> m_arrWork1;
    std::vector<std::unique_ptr<arn::RESULTSLICE>> m_arrWork2;
    std::vector<std::unique_ptr<CPrnCFai>> m_arrWork3;
    std::vector<std::unique_ptr<arn::RESULTSLICE>> m_arrWork4;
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

    // --- Result records: the slices summed by strength and by section ---
    // The slice list the report shows for a case (null: the report's):
    // the ponding print case's slices, else the case's own. Returns the
    // list's CalcCheck code.
    int MakeReportSliceList(arn::CSliceList& list, arn::CCase* pCase = nullptr) const;
    // That list computed by the driver with the report's calculation kind,
    // which the case takes for the computation only. Returns the CalcCheck
    // code of the list or the calculation.
    int CalcReportSliceList(
        arn::CSliceList& list, arn::CCalcDriver& driver, double& fsN, double& fsQ, arn::CCase* pCase = nullptr) const;
    // Strength groups into m_arrWork1 and m_arrWork4; the list's arbitrary
    // deterrent forces into m_ArbitST.
    void MakeResultSlice(arn::CCase* pCase = nullptr);
    int GetResultSliceNum() const { return int(m_arrWork1.size()); }
    // Section records appended to m_arrWork2; the one for the required
    // deterrent force empties it first and sums the resisting forces at
    // the planned safety factors.
    void MakeKukanResultSlice();
    void MakeKukanResultSlicePr();
    void MakeTakuchiResultSlice();
    // The known strengths of the slip face's sections and of the strata.
    void MakeCFaiList();
    // One flag a slice, appended: 1 for the first slice of a section.
    void GetGroupHeadFlags(CUIntArray* flags) const;
    // 0 no back-calculated strength on the slip face, 1 back-calculated
    // strengths only, 2 a case that needs the table by strength groups.
    int GetStrengthKind();
    arn::CArbitSTArray m_ArbitST;

    // --- Formula values: the numbers and term texts of the formula pages ---
    // Computes the case (null: the report's) with the report's calculation
    // kind and fills every value slot a formula page shows.
    void SetFelleSetumei(arn::CCase* pCase = nullptr);
    // The main and the second block of the case's formula form as decimal
    // text; base 0 the normal, 1 the seismic state.
    void GetSikiBlock(CString& blockA, CString& blockB, int base, arn::CCase* pCase = nullptr);
    // Computes the case and tells which tension cracks of the R/a
    // correction it has: 2 only the second, 1 only the first, 0 both.
    int KeisanFsPr(arn::CCase* pCase = nullptr);

    // Summary table, figure page, moment report and result lists.
    void PrintKaniReportTable();
    void PrintKaniReportTK(int lines, bool second, int* linesOut);
    void PrintKaniReportPic();
    void PrintKaniReportTakuchiPic();
    // The case's slices computed about the active residential-land result's
    // centre, with the residential-land data's Kh for the run when dataKh;
    // the result, or null (nothing computed) without one.
    const arn::CTakuchiResult* CalcTakuchiSlices(
        arn::CSliceList& list, bool dataKh, double& fsNormal, double& fsSeismic);
    void PrintResultList();

private:
    // Calculation conditions and the stability formula pages.
    bool PrintArcStrata();
    // Surcharge or arbitrary deterrent forces in the report's state.
    bool HasSikiLoads(bool takuchi);
    void PrintSikiLegend();
    void PlaceCountedRow(
        const CString& form, const CString& head, const CString& row, const CString& foot, double limit, int headLines);

    // The centre line's slots of the moment report: XO, YO and the case's Kh.
    void SetTakuchiCentreSlots(double xo, double yo);
    // The method's name in slot 20, 120 or 121 by its length.
    void SetMethodNameSlots(const CString& name);
    // The view draws the slices on its section.
    bool ViewShowsSlices() const;
    // The per-section table of the general methods after the section
    // table, on its computed slice list; counter is the page's row count,
    // in and out.
    void PrintKaniSectionTable(const arn::CSliceList& list, int& counter);
    // A per-section table's start: a new page after more than 30 rows,
    // else a line spacing that counts 4.
    void OpenKaniSectionTable(int& counter);

    CString m_strSliceHeader;
    void PrintTitled(const char16_t* title, bool landscape);
    // The per-section pages of a slice summary under its title: type as
    // PrintSliceInfoPages, header the safety-factor text of the anchor
    // report (empty: the header builds it), anchor its record; given the
    // list every section shows (null: the case's own).
    void PrintSliceSections(int type, const CString& header, void* anchor, arn::CSliceList* given = nullptr);
    // The note under a slice table: the crack section's or the crown's.
    void PrintSliceNote(const CSliceSection& s);
    // The slice figure and, on a portrait page, its explanation; suffix
    // names the figure of a Newmark summary (empty: the ponding rule).
    void PrintSliceFigure(const CString& suffix = CString());
};
