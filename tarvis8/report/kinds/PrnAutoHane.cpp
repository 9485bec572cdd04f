/*
 * Prints the kick-up report: the conditions of the current set, then one row per calculated step.
 * Print sets the case pointer, quake flag and mode that both parts read, and returns without
 * output when there is no plan or HasPlanCase refuses the case. The conditions depend on the mode,
 * the result table on the quake setting of the case.
 */
#include "report/kinds/PrnAutoHane.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kHaneForm = u"Haneage.gfm";

} // namespace

CPrnAutoHane::CPrnAutoHane() { SetUnit(); }

CPrnAutoHane::~CPrnAutoHane() = default;

void CPrnAutoHane::Print()
{
    if (!m_pTaisakukou)
        return;
    arn::CHaneageData& data = m_pTaisakukou->GetHaneage();
    bool ran = false;
    // Results in any set count as a calculation that ran, even if the current set has none.
    for (const arn::CHaneageData::Set& set : data.m_sets)
        ran = ran || set.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(data.m_case, ran))
        return;
    m_pCase = &data.m_case;
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    m_nMode = data.m_nMode;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"はね上げ計算");
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    PrintKekka();
}

void CPrnAutoHane::PrintJouken()
{
    using namespace prnkinds;
    PrintMidasi10();
    PrintAutoCase();
    const arn::CHaneageData& data = m_pTaisakukou->GetHaneage();
    const arn::CHaneageData::Set& set = data.GetSet();
    SetValue(9, m_strUnit);
    static const char16_t* const names[] = {u"標高変化", u"水平距離変化", u"はね上げ角度変化"};
    if (m_nMode >= 0 && m_nMode < 3)
        SetValue(0, CString(names[m_nMode]));
    // When the angle is varied the kick-up point is fixed and its coordinates are printed;
    // otherwise the kind of kick-up line is named instead.
    if (m_nMode == 2) {
        SetValue(18, RoundBlank(data.m_x, 8, 33));
        SetValue(19, RoundBlank(data.m_y, 8, 34));
    } else {
        SetValue(1, CString(set.m_nPosition > 1 ? u"接線" : u"水平"));
    }
    // Only position 1 has an angle entered by the user; the others show the formula 45 - φ/2 with
    // the stratum's friction angle as text.
    if (set.m_nPosition == 1)
        SetValue(2, RoundBlank(set.m_angle, 8, 3, false));
    else
        SetValue(2, CString(u"45-(地層φ/2)"));
    // Both values start blank, and rounding and tangent are applied only to valid ones, so a blank
    // marker is never calculated with.
    double c = kBlank, phi = kBlank;
    data.GetKyoudo(c, phi);
    SetValue(3, RoundBlank(arn::isvalids(c) ? arn::CUnitFilter::RoundUnit(c, 3) : c, 8, 3));
    SetValue(4, RoundBlank(arn::isvalids(phi) ? arn::CUnitFilter::RoundUnit(phi, 10) : phi, 8, 10));
    SetValue(5, RoundBlank(arn::isvalids(phi) ? TanDeg(phi) : kBlank, 8, 11));
    // This must follow the three settings above, because it replaces them. With strength kind 0
    // and neither value given, the columns say that the stratum's values apply; one valid value is
    // enough to keep the numbers.
    if (set.m_nStrength == 0 && !arn::isvalids(c) && !arn::isvalids(phi))
        for (int slot : {3, 4, 5})
            SetValue(slot, CString(u"  地層値"));
    // The varied quantity: elevations, distances, or angles in degrees.
    const int code = m_nMode == 0 ? 34 : (m_nMode == 1 ? 33 : 3);
    const bool unit = m_nMode != 2;
    SetValue(6, RoundBlank(set.m_min, 8, code, unit));
    SetValue(7, RoundBlank(set.m_max, 8, code, unit));
    SetValue(8, RoundBlank(set.m_pitch, 8, code, unit));
    PlaceBlock(CString(kHaneForm), CString(m_nMode == 2 ? u"7" : u"0"));
}

void CPrnAutoHane::PrintKekka()
{
    using namespace prnkinds;
    PrintMidasi11();
    const int q = m_pCase->GetQuake();
    // Quake 1 prints both states side by side with blocks 4, 5 and 6. Other values print one state
    // with blocks 1, 2 and 3 and name it in a caption.
    const bool two = q == 1;
    const arn::CPlanStepArray& records = m_pTaisakukou->GetHaneage().GetSet().m_results;
    if (!two)
        SetValue(20, CString(q == 2 ? u"(地震時)" : u"(常時)"));
    CPrnRowPager pager(*this, CString(kHaneForm), CString(two ? u"4" : u"1"), CString(two ? u"6" : u"3"), 23, 35, false,
        [this] { SetValue(9, m_strUnit); });
    pager.LayHead();
    const CString row(two ? u"5" : u"2");
    // For a seismic-only case the first pair of columns takes index 1; otherwise it takes the
    // normal values at index 0. The second pair is filled with seismic values in every case.
    const int shown = q == 2 ? 1 : 0;
    for (int k = 0; k < records.GetSize(); ++k) {
        SetValue(10, RowNumber(k + 1));
        const arn::CPlanStep* step = records.GetAt(k);
        if (!step)
            continue;
        SetValue(11, RoundBlank(step->m_x, 8, 33));
        SetValue(14, RoundBlank(step->m_y, 8, 34));
        SetValue(15, RoundBlank(step->m_angle, 8, 3, false));
        SetValue(12, PlainBlank(step->m_Fs[size_t(shown)], 8, 13));
        SetValue(16, PlainBlank(step->m_Fs[1], 8, 13));
        SetValue(13, PlainBlank(step->m_Pr[size_t(shown)], 9, 25));
        SetValue(17, PlainBlank(step->m_Pr[1], 9, 25));
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
}
