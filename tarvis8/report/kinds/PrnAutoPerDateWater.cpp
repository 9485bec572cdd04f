/*
 * Prints the groundwater levels observed on a series of survey dates and, once a calculation
 * exists, the stability found for those dates. Print chooses the data set and keeps it in m_pData,
 * which the gauge, summary and result methods use, so it has to run first. The gauge table comes
 * first, split into column groups; the summary and the table of surveys follow on a new page. Text
 * reaches the form through numbered slots that keep their content from block to block, so slots
 * are cleared or refilled before the next block is laid.
 */
#include "report/kinds/PrnAutoPerDateWater.h"

#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kPerDateForm = u"PerDateWater.gfm";

// The gauges of the first column group after both ends, and of each later one.
constexpr int kPerDateFirstGauges = 4;
constexpr int kPerDateLaterGauges = 6;

CString PerDateInt(int n)
{
    CString out;
    out.Format(u"%d", n);
    return out;
}

// The code picks the unit item: here 33 goes with positions and 34 with elevations, pipe lengths
// and water levels.
CString PerDateLevel(double v, int code) { return prnkinds::RoundBlank(v, 10, code); }

// Blanks the slots from first to last, both included, so that a column or value missing this time
// does not show the previous one.
void PerDateEmpty(CPrnARN& r, int first, int last)
{
    for (int slot = first; slot <= last; ++slot)
        r.SetValue(slot, CString());
}

} // namespace

CPrnAutoPerDateWater::CPrnAutoPerDateWater() { SetUnit(); }

CPrnAutoPerDateWater::~CPrnAutoPerDateWater() = default;

void CPrnAutoPerDateWater::Print()
{
    if (!m_pTaisakukou)
        return;
    // Set 1 is preferred as soon as it holds results; otherwise set 0 is printed, and the result
    // check at the end of Print then decides whether the summary and result tables follow.
    arn::CPerDateGroundWaterData& calculated = m_pTaisakukou->GetPerDate(1);
    m_pData = calculated.IsExistCalcResult() ? &calculated : &m_pTaisakukou->GetPerDate(0);
    if (!prnkinds::HasPlanCase(m_pData->m_case, m_pData->GetGaugeCount() > 0 || m_pData->GetSurveyCount() > 0))
        return;
    m_pCase = &m_pData->m_case;
    // Reduced to 0 or 1 because it decides on the seismic summary and, in PrintKekka, the set of
    // blocks.
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"観測日時別地下水位安定計算");
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(1);
    PrintGauges();
    if (m_pData->IsExistCalcResult()) {
        NewPage(false, 0);
        PrintSummary();
        PrintKekka();
    }
}

void CPrnAutoPerDateWater::PrintJouken()
{
    PrintMidasi10();
    PrintAutoCase();
}

void CPrnAutoPerDateWater::PrintGauges()
{
    arn::CPerDateGroundWaterData& data = *m_pData;
    const CString form(kPerDateForm);
    PlaceBlock(form, CString(u"0"));
    const int gauges = data.GetGaugeCount();
    const arn::CPerDateGroundWater* first = data.GetSurveyDataPointer(0);
    // The step reads group before ++group raises it, so the first advance is 4 and later ones 6:
    // with 12 gauges the groups start at 0, 4 and 10. Without gauges the body does not run and
    // block 0 stands alone.
    for (int group = 0, start = 0; start < gauges;
         start += group == 0 ? kPerDateFirstGauges : kPerDateLaterGauges, ++group) {
        const bool ends = group == 0;
        const int columns = ends ? kPerDateFirstGauges : kPerDateLaterGauges;
        // The slots of the first gauge column: behind both ends in the
        // first group.
        const int shift = ends ? 2 : 0;
        if (!ends)
            NewPage(false, 0);
        PerDateEmpty(*this, 2, 19);
        // Slots 2 to 19 form six headings of three lines. The dash goes on the top line, so
        // columns left without a gauge show it.
        for (int slot = 2; slot <= 17; slot += 3)
            SetValue(slot, CString(u"-"));
        if (ends) {
            SetValue(2, CString(u"左端水位"));
            SetValue(3, CString(u"標高"));
            SetValue(4, CString(u"(m)"));
            SetValue(5, CString(u"右端水位"));
            SetValue(6, CString(u"標高"));
            SetValue(7, CString(u"(m)"));
        }
        for (int c = 0; c < columns && start + c < gauges; ++c) {
            CString top, bottom;
            arn::CPerDateGroundWaterData::StringDivision(data.GetGaugeName(start + c), top, bottom, 10);
            // In the first group the shift of 2 skips the two end columns, so gauge c = 0 starts
            // at slot 8 and c = 3 at slot 17; in later groups c = 0 starts at slot 2.
            const int slot = 3 * (c + shift) + 2;
            SetValue(slot, top);
            SetValue(slot + 1, bottom);
            SetValue(slot + 2, CString(u"(m)"));
        }
        CPrnRowPager pager(*this, form, CString(u"1"), CString(u"9"), ends ? 27 : 38, 42, true, {});
        pager.LayHead();

        // The same six columns again, three values each: 28 to 45. In the first group 28 to 33
        // belong to the two ends and the gauges begin at 34.
        PerDateEmpty(*this, 28, 45);
        if (ends) {
            for (int slot : {28, 29, 31, 32})
                SetValue(slot, CString(u"-"));
            // The end positions are taken from the first survey alone; without one, slots 30 and
            // 33 stay blank.
            if (first) {
                SetValue(30, PerDateLevel(first->m_leftX, 33));
                SetValue(33, PerDateLevel(first->m_rightX, 33));
            }
        }
        for (int c = 0; c < columns && start + c < gauges; ++c) {
            const arn::CPerDateGroundWaterGauge* gauge = data.GetGaugePointer(start + c);
            const int slot = 3 * (c + shift) + 28;
            // Elevations, lengths and water levels take the elevations'
            // unit item, as in the Word report; positions the X item.
            SetValue(slot, PerDateLevel(gauge->GetHeadHigh(), 34));
            SetValue(slot + 1, PerDateLevel(gauge->GetPipeLength(), 34));
            SetValue(slot + 2, PerDateLevel(gauge->GetPositionX(), 33));
        }
        PlaceBlock(form, CString(u"10"));

        for (int s = 0; s < data.GetSurveyCount(); ++s) {
            const arn::CPerDateGroundWater* survey = data.GetSurveyDataPointer(s);
            if (!survey)
                continue;
            // One row is number, time and six levels (22 to 27); clearing them keeps a short last
            // group from repeating older values.
            PerDateEmpty(*this, 20, 27);
            // The number is the survey's index plus one, so a skipped null survey leaves a gap in
            // the numbering, and the numbers agree with those of the summary and the result table.
            SetValue(20, PerDateInt(s + 1));
            SetValue(21, data.GetSurveyTimeText(s));
            if (ends) {
                SetValue(22, PerDateLevel(survey->m_leftWL, 34));
                SetValue(23, PerDateLevel(survey->m_rightWL, 34));
            }
            // One slot per column here: the first group's gauges use 24 to 27 behind the two end
            // levels, later groups 22 to 27.
            for (int c = 0; c < columns && start + c < gauges; ++c)
                SetValue(c + shift + 22, PerDateLevel(survey->GetWaterLevel(start + c), 34));
            pager.BeforeRow();
            pager.LayRow(CString(u"8"));
        }
        pager.LayTail();
    }
}

void CPrnAutoPerDateWater::PrintSummary()
{
    PrintSummaryState(0);
    if (m_bQuake)
        PrintSummaryState(1);
}

void CPrnAutoPerDateWater::PrintSummaryState(int state)
{
    arn::CPerDateGroundWaterData& data = *m_pData;
    PerDateEmpty(*this, 53, 61);
    SetValue(46, m_strUnit);
    SetValue(53, CString(state ? u"地震時安全率 結果概略" : u"常時安全率 結果概略"));
    for (int k = 0; k < 2; ++k) {
        int index = -1;
        double value = prnkinds::kBlank;
        // The selector runs 0 and 1 for the normal state, 2 and 3 for the seismic one. If no
        // survey is found for the index, the pair's slots stay blank from the clearing above.
        data.GetMinMaxFsRating(2 * state + k, index, value);
        const arn::CPerDateGroundWater* survey = data.GetSurveyDataPointer(index);
        if (!survey)
            continue;
        // Slots come in pairs, k choosing the half: 54/55 number, 56/57 time, 58/59 Fs, 60/61 Pr.
        SetValue(54 + k, PerDateInt(index + 1));
        SetValue(56 + k, data.GetSurveyTimeText(index));
        SetValue(58 + k, prnkinds::PlainBlank(survey->m_Fs[size_t(state)], 8, 13));
        SetValue(60 + k, prnkinds::PlainBlank(survey->m_Pr[size_t(state)], 9, 25));
    }
    PlaceBlock(CString(kPerDateForm), CString(u"11"));
}

void CPrnAutoPerDateWater::PrintKekka()
{
    PrintMidasi11();
    arn::CPerDateGroundWaterData& data = *m_pData;
    const int s = m_bQuake ? 1 : 0;
    // Block names follow from s: 2, 3 and 4 without the seismic state, 5, 6 and 7 with it; the
    // middle one is the row. Slot 46, the unit, is set in this method only through the callback
    // handed to the pager.
    CPrnRowPager pager(*this, CString(kPerDateForm), PerDateInt(3 * s + 2), PerDateInt(3 * s + 4), 25, 35, true,
        [this] { SetValue(46, m_strUnit); });
    pager.LayHead();
    const CString row = PerDateInt(3 * s + 3);
    for (int k = 0; k < data.GetSurveyCount(); ++k) {
        SetValue(47, PerDateInt(k + 1));
        const arn::CPerDateGroundWater* survey = data.GetSurveyDataPointer(k);
        if (!survey)
            continue;
        SetValue(48, data.GetSurveyTimeText(k));
        SetValue(49, prnkinds::PlainBlank(survey->m_Fs[0], 8, 13));
        SetValue(50, prnkinds::PlainBlank(survey->m_Pr[0], 9, 25));
        SetValue(51, prnkinds::PlainBlank(survey->m_Fs[1], 8, 13));
        SetValue(52, prnkinds::PlainBlank(survey->m_Pr[1], 9, 25));
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
}
