/*
 * Lays the report of a groundwater-level change as blocks of one form file. Print takes the case,
 * the mode and the earthquake flag from the plan's data, and the two section methods read those
 * members, so they depend on Print having set them. Values travel through numbered slots: a method
 * fills the slots, then places the block that shows them.
 */
#include "report/kinds/PrnAutoTika.h"

#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kTikaForm = u"UnderWater.gfm";
} // namespace

CPrnAutoTika::CPrnAutoTika() { SetUnit(); }

CPrnAutoTika::~CPrnAutoTika() = default;

void CPrnAutoTika::Print()
{
    if (!m_pTaisakukou)
        return;
    arn::CTikaHenkaData& data = m_pTaisakukou->GetTika();
    // Without a plan case nothing is laid, not even the title.
    if (!prnkinds::HasPlanCase(data.m_case, data.IsResult()))
        return;
    // m_pCase points into the plan's own data, so that data must stay alive while the report uses
    // it.
    m_pCase = &data.m_case;
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    m_nMode = data.m_nMode;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"地下水位変化計算");
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    PrintKekka();
}

void CPrnAutoTika::PrintJouken()
{
    PrintMidasi10();
    PrintAutoCase();
    const arn::CTikaHenkaData& data = m_pTaisakukou->GetTika();
    // Mode 0 fills slots 0 to 2 for block 0; any other mode is laid as a wedge, with slots 3 to 10
    // and block 1.
    if (m_nMode == 0) {
        // The range of the change h with the decimals its results print
        // with (and the wedge's range), not four of its own.
        SetValue(0, prnkinds::RoundBlank(data.m_parallel.m_min, 8, 34));
        SetValue(1, prnkinds::RoundBlank(data.m_parallel.m_max, 8, 34));
        SetValue(2, prnkinds::RoundBlank(data.m_parallel.m_pitch, 8, 34));
        PlaceBlock(CString(kTikaForm), CString(u"0"));
        return;
    }
    const arn::CTikaHenkaData::Wedge& w = data.m_wedge;
    SetValue(3, prnkinds::RoundBlank(w.m_x1, 8, 33));
    SetValue(4, prnkinds::RoundBlank(w.m_y1, 8, 34));
    SetValue(5, prnkinds::RoundBlank(w.m_x2, 8, 33));
    SetValue(6, prnkinds::RoundBlank(w.m_y2, 8, 34));
    SetValue(7, prnkinds::RoundBlank(w.m_min, 8, 34));
    SetValue(8, prnkinds::RoundBlank(w.m_max, 8, 34));
    SetValue(9, prnkinds::RoundBlank(w.m_pitch, 8, 34));
    if (w.m_nCont == 0 || w.m_nCont == 1)
        SetValue(10, CString(w.m_nCont == 0 ? u"平行" : u"延長"));
    PlaceBlock(CString(kTikaForm), CString(u"1"));
}

void CPrnAutoTika::PrintKekka()
{
    PrintMidasi11();
    // The earthquake state picks the head, row and tail blocks: 2, 3 and 4 without it, 5, 6 and 7
    // with it.
    const int s = m_bQuake ? 1 : 0;
    CString head, row, tail;
    head.Format(u"%d", 3 * s + 2);
    row.Format(u"%d", 3 * s + 3);
    tail.Format(u"%d", 3 * s + 4);
    const arn::CPlanStepArray& records = m_pTaisakukou->GetTika().GetResults();
    CPrnRowPager pager(*this, CString(kTikaForm), head, tail, 25, 35, false, [this] { SetValue(15, m_strUnit); });
    pager.LayHead();
    for (int k = 0; k < records.GetSize(); ++k) {
        SetValue(11, prnkinds::RowNumber(k + 1));
        const arn::CPlanStep* step = records.GetAt(k);
        // An empty entry is skipped but keeps its number: with the second of three missing, the
        // rows read 1 and 3.
        if (!step)
            continue;
        SetValue(12, prnkinds::RoundBlank(step->m_h, 8, 34));
        SetValue(13, prnkinds::PlainBlank(step->m_Fs[0], 8, 13));
        SetValue(14, prnkinds::PlainBlank(step->m_Pr[0], 9, 25));
        SetValue(16, prnkinds::PlainBlank(step->m_Fs[1], 8, 13));
        SetValue(17, prnkinds::PlainBlank(step->m_Pr[1], 9, 25));
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
}
