/*
 * Prints the counterweight-fill report by reusing the soil-removal report with another plan and
 * other labels. PrintPlan of the base class drives the run and reaches the overrides here, which
 * add the fill material and the slip's treatment at both ends of the fill.
 */
#include "report/kinds/PrnAutoMorido.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const CPrnAutoMorido::Labels kMoridoLabels {{u"天端高", u"天端幅", u"法高", u"法勾配"},
    {u"天端高変化", u"天端幅変化", u"法高変化", u"法勾配変化"}, u"天端幅", u"天端高", u"法尻", u"盛土量"};

// Rounded as the unit settings show it first; blank stays blank.
double MoridoRounded(double v, int code) { return arn::isvalids(v) ? arn::CUnitFilter::RoundUnit(v, code) : v; }

// A blank angle stays blank instead of giving a meaningless tangent.
double MoridoTan(double phi) { return arn::isvalids(phi) ? CPrnARN::TanDeg(phi) : prnkinds::kBlank; }

} // namespace

CPrnAutoMorido::CPrnAutoMorido() { SetUnit(); }

CPrnAutoMorido::~CPrnAutoMorido() = default;

void CPrnAutoMorido::Print()
{
    if (!m_pTaisakukou)
        return;
    PrintPlan(m_pTaisakukou->GetMorido(), u"押さえ盛土工計算");
}

void CPrnAutoMorido::PrintJouken()
{
    PrintMidasi10();
    PrintAutoCase();
    // The slots for both blocks below are set in this one call, so it must come before either is
    // laid.
    PrintHenka();
    PlaceBlock(CString(u"MoridoJouken.gfm"), CString(u"0"));
    PrintGyokan(2);
    PlaceFigure();
}

void CPrnAutoMorido::PrintHenka()
{
    using prnkinds::RoundBlank;
    const arn::CMoridoData& plan = m_pTaisakukou->GetMorido();
    const arn::CFillMaterial& m = plan.m_material;
    SetValue(38, m_strUnit);
    SetValue(56, m_strUnit);
    SetValue(70, CString(u"地層"));
    SetValue(71, m.m_name);
    SetValue(72, m.m_kind);
    SetValue(73, RoundBlank(m.m_gammaT, 6, 16));
    SetValue(74, RoundBlank(m.m_gammaSat, 6, 15));
    SetValue(75, RoundBlank(m.m_phi, 7, 10));
    SetValue(76, RoundBlank(MoridoTan(m.m_phi), 8, 11));
    SetValue(77, RoundBlank(m.m_c, 7, 3));
    static const char16_t* const toe[]
        = {u"すべり面を延長", u"水平からの角度指定", u"水平からの角度", u"すべり面からの角度"};
    SetValue(59, CString(m.m_nToe >= 0 && m.m_nToe < 4 ? toe[m.m_nToe] : u""));
    // Both ends share one text table, but the head may use only its first two entries. An index
    // out of range prints an empty text.
    SetValue(60, CString(m.m_nHead >= 0 && m.m_nHead < 2 ? toe[m.m_nHead] : u""));
    // Where no strength is given at an end the slip keeps the fill's.
    double c = m.m_c, phi = m.m_phi;
    plan.GetMattanKyoudo(c, phi);
    SetValue(61, RoundBlank(MoridoRounded(phi, 10), 7, 10));
    SetValue(62, RoundBlank(MoridoTan(phi), 8, 11));
    SetValue(63, RoundBlank(MoridoRounded(c, 3), 7, 3));
    // The values are set back to the fill's before the second end is read; otherwise strengths
    // found for the first end would carry over to it.
    c = m.m_c;
    phi = m.m_phi;
    plan.GetToubuKyoudo(c, phi);
    SetValue(64, RoundBlank(MoridoRounded(phi, 10), 7, 10));
    SetValue(65, RoundBlank(MoridoTan(phi), 8, 11));
    SetValue(66, RoundBlank(MoridoRounded(c, 3), 7, 3));
    SetHenkaSlots(plan, kMoridoLabels);
}

// Differs from the soil removal in the smaller first limit, 15 instead of 25, and in showing the
// fill volume.
void CPrnAutoMorido::PrintKekka() { PrintSteps(m_pTaisakukou->GetMorido(), kMoridoLabels, 15, true); }
