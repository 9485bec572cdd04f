/*
 * Lays out the road cut-and-fill report by writing values into numbered slots and then placing
 * form blocks that show them. Print takes the case and the variation mode from the data, then
 * PrintJouken lays the conditions and PrintKekka, on a new page, the result table with its notes.
 * SetNoriKeijou and SetCenterHenka only fill slots, so the caller has to place the matching block
 * before other code reuses those slots. A slot keeps its value until it is written again, which
 * makes the order of setting and placing matter throughout.
 */
#include "report/kinds/PrnAutoRoad.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kRoadForm = u"RoadCut.gfm";

// A value with a fixed count of decimals, blank values empty.
CString RoadFixedBlank(double v, int width, int digits)
{
    CString out;
    CPrnARN::FormatValueBlank(v, width, digits, prnkinds::kBlank, out, false);
    return out;
}

CString RoadPick(int index, std::initializer_list<const char16_t*> texts)
{
    // An index outside the list, negative ones included, gives an empty text instead of reading
    // past its end.
    if (index < 0 || index >= int(texts.size()))
        return CString();
    return CString(texts.begin()[index]);
}

// The strength of one end of the fill: φ and c rounded to their units, tan
// of the unrounded φ.
void RoadSetStrength(CPrnARN& report, int first, double c, double phi, int width)
{
    using namespace prnkinds;
    // A blank angle skips both the rounding and the tangent, so the formatter receives the blank
    // marker itself and not a number computed from it.
    const bool hasPhi = arn::isvalids(phi);
    report.SetValue(first, PlainBlank(hasPhi ? arn::CUnitFilter::RoundUnit(phi, 10) : phi, width, 10));
    report.SetValue(first + 1, RoundBlank(hasPhi ? CPrnARN::TanDeg(phi) : kBlank, 8, 11));
    report.SetValue(first + 2, PlainBlank(arn::isvalids(c) ? arn::CUnitFilter::RoundUnit(c, 3) : c, width, 3));
}

// Slots 61-63 the toe end's strength, 64-66 the head's.
void RoadSetStrengths(CPrnARN& report, const arn::CKiriMoriData& data, int width)
{
    double c = prnkinds::kBlank, phi = prnkinds::kBlank;
    data.GetMattanKyoudo(c, phi);
    RoadSetStrength(report, 61, c, phi, width);
    // Blanked again before the second call, so that a value the getter leaves untouched cannot
    // show the toe's strength as the head's.
    c = prnkinds::kBlank;
    phi = prnkinds::kBlank;
    data.GetToubuKyoudo(c, phi);
    RoadSetStrength(report, 64, c, phi, width);
}

} // namespace

CPrnAutoRoad::CPrnAutoRoad() { SetUnit(); }

CPrnAutoRoad::~CPrnAutoRoad() = default;

void CPrnAutoRoad::Print()
{
    if (!m_pTaisakukou)
        return;
    arn::CKiriMoriData& data = m_pTaisakukou->GetKiriMori();
    // Results of either variation count here, not just those of the mode that is printed.
    const bool ran = data.m_results[0].GetSize() > 0 || data.m_results[1].GetSize() > 0;
    if (!prnkinds::HasPlanCase(data.m_case, ran))
        return;
    m_pCase = &data.m_case;
    // The seismic flag and the mode have to be set before the two print steps: SetCenterHenka and
    // PrintKekka read the mode, and PrintKekka picks its blocks by the flag.
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    m_nMode = data.m_nMode;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"道路切り盛り工計算");
    PrintCaseMemo(false);
    PrintJouken();
    NewPage(false, 0);
    PrintKekka();
}

void CPrnAutoRoad::PrintJouken()
{
    using namespace prnkinds;
    PrintMidasi10();
    PrintAutoCase();
    PlaceBlock(CString(kRoadForm), CString(u"9"));
    // Both sides use the same slots and the same block, so the left side must be placed before the
    // right side overwrites its values.
    for (int side : {0, 1}) {
        SetNoriKeijou(side);
        PlaceBlock(CString(kRoadForm), CString(u"0"));
    }
    PrintGyokan(2);
    SetCenterHenka();
    PlaceBlock(CString(kRoadForm), CString(u"1"));
    PrintGyokan(2);
    const arn::CKiriMoriData& data = m_pTaisakukou->GetKiriMori();
    const arn::CFillMaterial& m = data.m_material;
    // The fill's unit weights and cohesion take their unit from slots 38 and
    // 56; the centre variation above left its cross slope in 38.
    SetValue(38, m_strUnit);
    SetValue(56, m_strUnit);
    SetValue(70, CString(u"地層"));
    SetValue(71, m.m_name);
    SetValue(72, m.m_kind);
    SetValue(73, RoundBlank(m.m_gammaT, 6, 16));
    SetValue(74, RoundBlank(m.m_gammaSat, 6, 15));
    SetValue(75, RoundBlank(m.m_phi, 7, 10));
    SetValue(76, RoundBlank(arn::isvalids(m.m_phi) ? TanDeg(m.m_phi) : kBlank, 8, 11));
    SetValue(77, RoundBlank(m.m_c, 7, 3));
    SetValue(
        59, RoadPick(m.m_nToe, {u"すべり面を延長", u"水平からの角度指定", u"水平からの角度", u"すべり面からの角度"}));
    SetValue(60, RoadPick(m.m_nHead, {u"すべり面を延長", u"水平からの角度指定"}));
    RoadSetStrengths(*this, data, 7);
    PlaceBlock(CString(u"MoridoJouken.gfm"), CString(u"0"));
}

void CPrnAutoRoad::SetNoriKeijou(int side)
{
    using namespace prnkinds;
    const arn::CKiriMoriData& data = m_pTaisakukou->GetKiriMori();
    SetValue(0, CString(side == 0 ? u"左側" : u"右側"));
    for (int k = 0; k < 6; ++k) {
        // The steps are stored in groups of three that alternate between the sides: side 0 reads 0
        // to 2 and 6 to 8, side 1 reads 3 to 5 and 9 to 11. For side 1 and k = 4 the index is 3 +
        // 4 + 3 = 10.
        const arn::CRoadSlopeStep& s = data.m_steps[size_t(side * 3 + k + (k < 3 ? 0 : 3))];
        // Each step owns six consecutive slots after slot 0, which holds the side's name; k = 2
        // fills 13 to 18.
        SetValue(6 * k + 1, Gradient(s.m_gradN, 6));
        SetValue(6 * k + 2, PlainBlank(s.m_height, 8, 34));
        SetValue(6 * k + 3, PlainBlank(s.m_bermW, 8, 33));
        SetValue(6 * k + 4, RoadFixedBlank(s.m_bermGrad, 7, 3));
        SetValue(6 * k + 5, RoadFixedBlank(s.m_nRepeat, 4, 0));
        SetValue(6 * k + 6, CString(s.m_nDir == 0 ? u"上方向" : u"下方向"));
    }
    const arn::CFillMaterial& m = data.m_material;
    // A choice out of range leaves slot 59 as it was. PrintJouken writes 59 and 60 again in a
    // shorter wording before it places the material block.
    if (m.m_nToe >= 0 && m.m_nToe < 4)
        SetValue(59,
            RoadPick(m.m_nToe,
                {u"末端すべり面を延長", u"水平からの角度指定", u"水平からの角度", u"すべり面末端からの角度"}));
    if (m.m_nHead >= 0 && m.m_nHead < 2)
        SetValue(60, RoadPick(m.m_nHead, {u"頭部すべり面を延長", u"水平からの角度指定"}));
    RoadSetStrengths(*this, data, 8);
}

void CPrnAutoRoad::SetCenterHenka()
{
    using namespace prnkinds;
    const arn::CKiriMoriData& data = m_pTaisakukou->GetKiriMori();
    // Any mode but 1 counts as the position variation. PrintKekka makes the same test, and the two
    // must stay alike for the conditions to describe the results below them.
    const bool position = m_nMode != 1;
    const arn::CRoadSection& r = data.m_road[position ? 0 : 1];
    SetValue(37, PlainBlank(r.m_leftW, 8, 33));
    SetValue(38, RoadFixedBlank(r.m_leftSlope, 8, 3));
    SetValue(39, PlainBlank(r.m_rightW, 8, 33));
    SetValue(40, RoadFixedBlank(r.m_rightSlope, 8, 3));
    SetValue(41, PlainBlank(r.m_fixed, 8, 34));
    // The limits and the pitch are formatted like the quantity that varies: 33 as for the widths,
    // 34 as for the heights.
    const int code = position ? 33 : 34;
    SetValue(42, PlainBlank(r.m_min, 8, code));
    SetValue(43, PlainBlank(r.m_max, 8, code));
    SetValue(44, PlainBlank(r.m_pitch, 8, code));
    SetValue(45, CString(position ? u"標高" : u"位置"));
    SetValue(46, CString(position ? u"道路センター位置変化" : u"道路センター標高変化"));
}

void CPrnAutoRoad::PrintKekka()
{
    using namespace prnkinds;
    const bool quake = m_bQuake != 0;
    // Head, row and tail have to come from one set: blocks 2, 3 and 4 normally, 5, 6 and 7 for the
    // seismic case.
    const CString head(quake ? u"5" : u"2"), row(quake ? u"6" : u"3"), tail(quake ? u"7" : u"4");
    const bool position = m_nMode != 1;
    const arn::CPlanStepArray& records = m_pTaisakukou->GetKiriMori().m_results[position ? 0 : 1];
    SetValue(55, CString(position ? u"センター距離" : u"センター標高"));
    // Without results the heading is still printed, but neither the table nor the notes follow.
    if (records.GetSize() == 0) {
        PrintMidasi11();
        return;
    }
    // The state before the works is calculated while printing, into a local step, and stands above
    // the results heading. It is left out when there is no condition list.
    if (const arn::CConditionList* cl = GetConditionList()) {
        arn::CPlanStep before;
        m_pTaisakukou->GetKiriMori().KeisanBefore(*cl, before);
        PrintBeforeWorks(*this, before, quake, m_strUnit);
    }
    PrintMidasi11();
    // The rows do not write slot 56, so the callback supplies the unit there for the table.
    CPrnRowPager pager(*this, CString(kRoadForm), head, tail, 35, 35, false, [this] { SetValue(56, m_strUnit); });
    pager.LayHead();
    for (int k = 0; k < records.GetSize(); ++k) {
        SetValue(47, RowNumber(k + 1));
        // A missing step lays no row, but the number comes from k, so with the second step missing
        // the rows read 1, 3, 4.
        const arn::CPlanStep* step = records.GetAt(k);
        if (!step)
            continue;
        SetValue(48, RoundBlank(step->m_h, 8, position ? 33 : 34));
        SetValue(49, RoundBlank(step->m_x, 8, 33));
        SetValue(50, RoundBlank(step->m_y, 8, 34));
        SetValue(51, RoundBlank(step->m_x2, 8, 33));
        SetValue(52, RoundBlank(step->m_y2, 8, 34));
        SetValue(53, PlainBlank(step->m_Fs[0], 8, 13));
        SetValue(54, PlainBlank(step->m_Pr[0], 9, 25));
        SetValue(57, PlainBlank(step->m_Fs[1], 8, 13));
        SetValue(58, PlainBlank(step->m_Pr[1], 9, 25));
        SetValue(81, PlainBlank(step->m_cut, 10, 33));
        SetValue(82, PlainBlank(step->m_fill, 10, 33));
        // The row's slots are already filled here. The pager's callback writes only slot 56, so
        // running it before LayRow leaves them intact.
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
    // A position of the range without its factors says why under the table.
    for (const CString& note : m_pTaisakukou->GetKiriMori().BlankStepNotes()) {
        // The space is tested for each note, so a long list can run on to further pages.
        if (IsPageFull(600))
            NewPage(0, 0);
        SetValue(83, CString(u"※ ") + note);
        PlaceBlock(CString(kRoadForm), CString(u"10"));
    }
}
