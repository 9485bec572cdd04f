/*
 * Prints the report of a slope earthwork plan: conditions with a figure, then a table with one row
 * per calculated step. PrintPlan is the common entry; it sets the case pointer, quake flag, mode
 * and reference kind that the later methods read, so it has to run before them. It then calls the
 * virtual PrintJouken and PrintKekka, through which a derived report puts in its own plan, labels
 * and volume. The slot setters only fill values, and a form block laid afterwards puts them on the
 * page.
 */
#include "report/kinds/PrnAutoHaido.h"

#include "app/ARNwinApp.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/InsAll3.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

// Both arrays are indexed by m_nMode, so their order must follow the modes; the single labels
// follow the order of the struct.
const CPrnAutoHaido::Labels kHaidoLabels {{u"基面高", u"基面幅", u"法高", u"法勾配"},
    {u"基面高変化", u"基面幅変化", u"法高変化", u"法勾配変化"}, u"基面幅", u"基面高", u"法肩", u"切土量"};

const char16_t* const kHaidoJoukenForm = u"HaidoJouken.gfm";
const char16_t* const kHaidoKekkaForm = u"HaidoKekka.gfm";

} // namespace

CPrnAutoHaido::CPrnAutoHaido() { SetUnit(); }

CPrnAutoHaido::~CPrnAutoHaido() = default;

void CPrnAutoHaido::Print()
{
    if (!m_pTaisakukou)
        return;
    PrintPlan(m_pTaisakukou->GetHaido(), u"排土工計算");
}

void CPrnAutoHaido::PrintPlan(arn::CHaidoData& plan, const char16_t* title)
{
    bool ran = false;
    // Results under any mode count as a calculation that ran, not only those of the mode about to
    // be printed.
    for (const arn::CEarthworkCondition& cond : plan.m_cond)
        ran = ran || cond.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(plan.m_case, ran))
        return;
    // The report points into the plan rather than copying its case, so the plan must outlive the
    // printing.
    m_pCase = &plan.m_case;
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    // A mode outside 0 to 3 becomes 0, which keeps the later lookups by mode within their four
    // entries.
    m_nMode = plan.m_nMode >= 0 && plan.m_nMode < 4 ? plan.m_nMode : 0;
    m_nRefKind = plan.GetCondition().m_nRef;
    PrintCaseName(false, 0);
    m_strTitle = CString(title);
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    PrintKekka();
}

void CPrnAutoHaido::PrintJouken()
{
    PrintMidasi10();
    PrintAutoCase();
    PrintHenka();
    PlaceFigure();
}

void CPrnAutoHaido::PlaceFigure()
{
    // The row is the mode and the column tells whether the base width is given. Mode 0 with
    // reference kind 1 picks block 1, with any other kind block 2. Mode 1 has one figure for both.
    static const char16_t* const blocks[4][2] = {{u"2", u"1"}, {u"3", u"3"}, {u"5", u"4"}, {u"7", u"6"}};
    PlaceBlock(CString(kHaidoJoukenForm), CString(blocks[m_nMode][m_nRefKind == 1 ? 1 : 0]));
}

void CPrnAutoHaido::PrintHenka() { SetHenkaSlots(m_pTaisakukou->GetHaido(), kHaidoLabels); }

void CPrnAutoHaido::SetHenkaSlots(const arn::CHaidoData& plan, const Labels& labels)
{
    using prnkinds::RoundBlank;
    const arn::CEarthworkCondition& k = plan.m_cond[size_t(m_nMode)];
    const int mode = m_nMode;
    // The quantity a mode varies is left out of the fixed values and appears as a range further
    // down. Mode 3 therefore skips the gradient, mode 2 the height, mode 1 the width and mode 0
    // the level.
    if (mode != 3)
        SetValue(5, prnkinds::Gradient(k.m_gradN, 7));
    if (mode == 0 || mode == 1)
        SetValue(6, RoundBlank(k.m_height, 8, 34));
    else if (mode == 3)
        SetValue(6, RoundBlank(k.m_height, 7, 34));
    SetValue(7, RoundBlank(k.m_bermW, 8, 33));
    SetValue(8, RoundBlank(k.m_bermGrad, 8, 3, false));
    // The figure breaks its slope at a berm only where the plan has one.
    SetValue(30, CString(k.HasBerm(mode) ? u"小段" : u""));
    if (mode != 1)
        SetValue(9, RoundBlank(k.m_width, 8, 33));
    // The varied quantity's range: heights, widths, or gradients n.
    // Heights, widths, or gradients n with the gradients' unit item.
    static const int codes[4] = {34, 33, 34, 38};
    // The format code follows the varied quantity: mode 1 uses the width code 33, mode 3 the
    // gradient code 38.
    SetValue(10, RoundBlank(k.m_min, 8, codes[mode]));
    SetValue(11, RoundBlank(k.m_max, 8, codes[mode]));
    SetValue(12, RoundBlank(k.m_pitch, 8, codes[mode]));
    if (mode != 1) {
        SetValue(13, RoundBlank(k.m_x, 8, 33));
        SetValue(14, RoundBlank(k.m_y, 8, 34));
    }
    if (mode != 0)
        SetValue(15, RoundBlank(k.m_level, 8, 34));
    SetValue(16, CString(labels.width));
    SetValue(17, CString(labels.change[mode]));
    if (mode != 1)
        SetValue(18, CString(labels.point));
    if (mode != 0)
        SetValue(19, CString(labels.level));
    if (mode == 1)
        SetValue(20, CString(labels.change[1]));
    if (mode == 3)
        SetValue(21, CString(labels.change[3]));
}

void CPrnAutoHaido::PrintKekka() { PrintSteps(m_pTaisakukou->GetHaido(), kHaidoLabels, 25, false); }

void CPrnAutoHaido::PrintSteps(const arn::CHaidoData& plan, const Labels& labels, int firstLimit, bool fill)
{
    using namespace prnkinds;
    // The state before the works is calculated afresh here and is left out when there is no
    // condition list.
    if (const arn::CConditionList* cl = GetConditionList()) {
        arn::CPlanStep before;
        plan.KeisanBefore(*cl, before);
        PrintBeforeWorks(*this, before, m_bQuake != 0, m_strUnit);
    }
    PrintMidasi11();
    // The shoulder (toe) is a result where the width is given.
    const bool pointResult = m_nMode == 1 || m_nRefKind == 1;
    // The form holds its tables as triples of head, row and tail. A given shoulder adds 3 and a
    // seismic case adds 6: with both, the blocks are 9, 10 and 11; with neither, 0, 1 and 2.
    const int first = (pointResult ? 0 : 3) + (m_bQuake ? 6 : 0);
    CString head, row, tail;
    head.Format(u"%d", first);
    row.Format(u"%d", first + 1);
    tail.Format(u"%d", first + 2);
    SetValue(20, CString(m_nMode == 3 ? u"" : u"(m)"));
    const CString varied(labels.varied[m_nMode]);
    const CString point(labels.point);
    SetValue(9, point + CString(u" X"));
    SetValue(10, point + CString(u" Y"));
    SetValue(11, CString(labels.width));
    SetValue(16, CString(labels.volume));
    SetValue(8, m_strUnit);
    CPrnRowPager pager(
        *this, CString(kHaidoKekkaForm), head, tail, firstLimit, 35, false, [this, varied] { SetValue(0, varied); });
    pager.LayHead();
    const arn::CPlanStepArray& records = plan.m_cond[size_t(m_nMode)].m_results;
    for (int k = 0; k < records.GetSize(); ++k) {
        // The number comes from the position in the array, so an empty entry prints no row but
        // leaves a gap in the numbering.
        SetValue(1, RowNumber(k + 1));
        const arn::CPlanStep* step = records.GetAt(k);
        if (!step)
            continue;
        switch (m_nMode) {
        case 0:
            SetValue(2, RoundBlank(step->m_h, 8, 34));
            break;
        case 1:
            SetValue(2, RoundBlank(step->m_width, 8, 33));
            break;
        case 2:
            SetValue(2, RoundBlank(step->m_height, 8, 34));
            break;
        default:
            SetValue(2, prnkinds::Gradient(step->m_angle, 6));
            break;
        }
        SetValue(3, RoundBlank(step->m_x, 8, 33));
        SetValue(4, RoundBlank(step->m_y, 8, 34));
        SetValue(5, PlainBlank(step->m_Fs[0], 8, 13));
        SetValue(6, PlainBlank(step->m_Pr[0], 8, 25));
        SetValue(7, RoundBlank(step->m_width, 8, 33));
        SetValue(12, PlainBlank(step->m_Fs[1], 8, 13));
        SetValue(13, PlainBlank(step->m_Pr[1], 8, 25));
        // The fill flag is the only thing that decides which volume the last column shows, so it
        // has to match the volume label passed in.
        SetValue(14, PlainBlank(fill ? step->m_fill : step->m_cut, 10, 33));
        // BeforeRow has to come ahead of LayRow for each row, between one LayHead and one LayTail.
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
}
