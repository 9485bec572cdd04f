// The summary table: the site header with the method's name, the figure
// page, and the slip surface's tables: its sections with their end points
// and strengths, and one row per section with its summed forces (for the
// residential-land methods, its forces and moments).
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "report/PrnStable.h"
#include "report/stable/SliceStrengthRun.h"
#include "report/stable/SlotFormat.h"

namespace {

const CString kKaniTableForm(u"KaniReport.gfm");

// The text of a strength-source code; null for a code outside 0-5.
const char16_t* KaniStrengthSource(int code)
{
    static const char16_t* const names[] = {u"逆算", u"逆算C=0", u"地層値", u"地層値C=0", u"指定1", u"指定2"};
    return code >= 0 && code <= 5 ? names[code] : nullptr;
}

} // namespace

void CPrnStable::PrintKaniReport()
{
    if (!HasSlipPoints())
        return;
    PrintGenba(GetCalcMethodName(m_nCalcMethod, m_nTansuiMethod, m_nJanbuKind, m_nShinJanbuKind));
    PrintGyokan(2);
    if (IsTakuchiKind())
        PrintKaniReportTakuchiPic();
    else
        PrintKaniReportPic();
    // The slip-surface tables go on past the summary's first page: the
    // pages they fill say which section they continue.
    const TableTitle title(*this, CString(u"安定計算総括表（続き）"));
    NewPage(false, 0);
    PrintKaniReportTable();
}

void CPrnStable::PrintKaniReportTable()
{
    if (!m_pCase)
        return;
    // The slices as computed: the crack block is known after the
    // calculation.
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN = -9e32, fsQ = -9e32;
    CalcReportSliceList(list, driver, fsN, fsQ);
    SetValue(37, m_strUnit);
    PlaceBlock(kKaniTableForm, CString(u"1"));
    int counter = 0;
    const bool crackMethod = (m_nCalcMethod == 5 || m_nCalcMethod == 6) && list.IsCrack();
    using namespace slotfmt;
    for (int k = 0; k < list.GetKukanSize(); ++k) {
        int first = 0, last = 0;
        arn::CDPoint start, end;
        bool isArc = false;
        arn::CArc arc;
        if (!list.GetKukanInfo(k, first, last, start, end, isArc, arc))
            continue;
        const bool crackSection = crackMethod && first == list.GetCrackSlice();
        const std::vector<SliceStrengthRun> runs = SliceStrengthRuns(list, first, last, start, end, crackSection);
        for (size_t r = 0; r < runs.size(); ++r) {
            const SliceStrengthRun& run = runs[r];
            const arn::CSlice* s = list.GetSlicePtr(run.first);
            // A section's later parts are marked as its own.
            SetValue(4, r == 0 ? FN(k + 1, 4) : CString(u"〃"));
            if (run.hasEnds) {
                SetValue(5, FV(run.start.x, 8, 33));
                SetValue(6, FV(run.start.y, 8, 34));
                SetValue(7, FV(run.end.x, 8, 33));
                SetValue(8, FV(run.end.y, 8, 34));
            } else {
                for (int slot = 5; slot <= 8; ++slot)
                    SetValue(slot, CString(u"   -"));
            }
            SetValue(9, FRB(arn::CUnitFilter::RoundUnit(run.c, 3), 8, 3));
            SetValue(10, FRB(arn::CUnitFilter::RoundUnit(run.phi, 10), 8, 10));
            SetValue(11, FRB(TanDeg(run.phi), 8, 11));
            // A code outside the table leaves the column empty.
            const char16_t* source = KaniStrengthSource(s->m_nStrengthType);
            SetValue(12, source ? CString(source) : CString());
            if (s->IsGyaku())
                SetValue(12, CString(u"逆算"));
            SetValue(40, CString(isArc ? u"円弧" : u"直線"));
            if (counter > 35) {
                PlaceBlock(kKaniTableForm, CString(u"3"));
                NewPage(false, 0);
                PlaceBlock(kKaniTableForm, CString(u"1"));
                counter = 0;
            }
            PlaceBlock(kKaniTableForm, CString(u"2"));
            ++counter;
        }
    }
    PlaceBlock(kKaniTableForm, CString(u"3"));
    if (IsTakuchiKind()) {
        PrintKaniReportTK(counter, false, &counter);
        if (m_pCase->GetQuake() == 1)
            PrintKaniReportTK(counter, true, &counter);
        return;
    }
    PrintKaniSectionTable(list, counter);
}
