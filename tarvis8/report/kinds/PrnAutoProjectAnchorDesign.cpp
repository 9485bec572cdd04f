// The anchor design sheet of CPrnAutoProjectAnchor: the design of the anchor
// of the current step (required safety factor and sums, angles, tendon and
// its strengths, the design force and, when the allowable force is
// computed, its derivation from the tendon and from the body length), then
// the total anchor force and the safety-factor check.
#include "report/kinds/PrnAutoProjectAnchor.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "report/kinds/PrnArcAnchor.h"
#include "report/kinds/PrnRowPager.h"

#include <cmath>

using arn::isvalids;

namespace {

CString DesignRound(double v, int width, int code) { return prnkinds::RoundBlank(v, width, code); }

// A valid value in the format ("%.2f" for angles, "%.0lf" for the
// diameter), else the text given.
CString DesignFormatted(double v, const char16_t* format, const char16_t* blank)
{
    if (!isvalids(v))
        return CString(blank);
    CString out;
    out.Format(format, v);
    return out;
}

CString DesignAngle(double v, const char16_t* blank) { return DesignFormatted(v, u"%.2f", blank); }

CString DesignDiameter(double v, const char16_t* blank) { return DesignFormatted(v, u"%.0lf", blank); }

CString DesignText(const CString& text) { return text.IsEmpty() ? CString(u"-") : text; }

// The step the sheet describes, null outside the steps.
const arn::CAnchorStep* DesignStep(const arn::CAnchorData& data)
{
    const int i = data.m_nCurrentStep;
    return i >= 0 && i < int(data.GetSteps().size()) ? &data.GetSteps()[size_t(i)] : nullptr;
}

// The state the step's Fs is of: normal, seismic for a seismic-only case.
size_t DesignState(const arn::CAnchorStep& s)
{
    return isvalids(s.m_result.m_AFs[0]) || isvalids(s.m_result.m_Fs[0]) ? 0 : 1;
}

// The check page's name: the total-force block (2 for unequal horizontal
// spacing, 1 for a given design force), the common check block and the
// formula block of the sign and effect kinds.
CString DesignCheckBlocks(bool sameSpacing, int forceKind, int sign, int effect)
{
    const int n = (sameSpacing ? 0 : 2) + (forceKind == 0 ? 1 : 0);
    CString name;
    name.Format(u"%d,11", n);
    switch (100 * sign + effect) {
    case 0:
        return name + CString(u",7");
    case 1:
        return name + CString(u",8");
    case 2:
        return name + CString(u",9");
    case 100:
        return name + CString(u",4");
    case 101:
        return name + CString(u",5");
    case 102:
        return name + CString(u",6");
    default:
        return name;
    }
}

} // namespace

void CPrnAutoProjectAnchor::PrintAnchorDesign()
{
    const arn::CAnchorData& data = *m_pAnchor;
    const arn::CAnchorStep* step = DesignStep(data);
    const int i = data.m_nCurrentStep;
    const int d = arn::CUnitFilter::ValidDigit(13);
    const double pFs = data.m_pFs[0];
    const double fs = step ? step->GetFs() : -9e32;
    const size_t q = step ? DesignState(*step) : 0;
    const arn::CAnchorTendon& t = data.m_design;
    const arn::CAnchorRates& rates = data.GetAreas().m_rates;
    const arn::CConditionList* cl = GetConditionList();
    SetValue(101, cl ? cl->m_siteName : CString());
    SetValue(102, cl ? cl->m_caseText : CString());
    SetValue(103, cl ? cl->m_remarks : CString());
    SetValue(1, DesignRound(pFs, d + 11, 13));
    SetValue(2, DesignRound(step ? step->m_result.m_S[q] : -9e32, 14, 28));
    SetValue(3, DesignRound(step ? step->m_result.m_T[q] : -9e32, 14, 29));
    CString text;
    if (data.m_nEffect == 0) {
        text = CString(u"-");
    } else {
        // In the digits of a tanφ, as the formula under it prints the same
        // value.
        if (isvalids(data.m_tanPhiAnchor))
            text = arn::GetFormatStr(data.m_tanPhiAnchor, 9, arn::CUnitFilter::ValidDigit(11), CString());
        if (isvalids(data.m_phiAnchor)) {
            const double phi = arn::CUnitFilter::RoundUnit(data.m_phiAnchor, 10);
            text += CString(u"  ( φ=")
                + arn::TrimString(arn::GetFormatStr(phi, 10, arn::CUnitFilter::ValidDigit(10), CString()))
                + CString(u"°)");
        }
    }
    SetValue(4, text);
    SetValue(5, DesignRound(data.m_a, 5, 39));
    text.Format(u"%4d", step ? step->m_nStep : 0);
    SetValue(28, step ? text : CString());
    SetValue(6, DesignAngle(step ? step->m_theta : -9e32, u""));
    SetValue(7, CString(u"(") + data.GetTextKakudo() + CString(u")"));
    SetValue(20, DesignAngle(data.Get_AveTheta(i), u"-  "));
    SetValue(8, data.m_nLayout == 3 ? CString(u"-  ") : DesignAngle(data.Get_BetaAngle(i), u"-  "));
    SetValue(9, data.GetTextYokusi() + CString(u"効果"));
    SetValue(10, DesignText(data.m_tendonName));
    SetValue(19, DesignText(data.m_tendonType));
    SetValue(11, DesignText(data.m_tendonStandard));
    SetValue(12, data.GetTextAncType());
    SetValue(26, DesignRound(t.m_Tus, 8, 40));
    SetValue(27, !t.m_bBy && isvalids(t.m_Tys) ? DesignRound(t.m_Tys, 8, 40) : CString(u"      -"));
    SetValue(13, DesignRound(data.m_La, 8, 40));
    SetValue(15, DesignRound(t.m_tau, 9, 39));
    SetValue(16, DesignRound(rates.hiki, 8, 40));
    const bool bond = !t.m_bBt && isvalids(t.m_taub);
    SetValue(14, bond ? DesignRound(t.m_taub, 9, 39) : CString(u"      -"));
    SetValue(17, bond ? DesignRound(t.m_U, 8, 40) : CString(u"      -"));
    SetValue(18, DesignDiameter(t.m_da, u"-"));
    SetValue(21, DesignRound(data.Get_Td(), 13, 41));
    SetValue(22, DesignRound(data.m_Td1, 13, 41));
    SetValue(23, DesignRound(data.Get_MinTdForLa(), 13, 41));
    SetValue(24, DesignRound(fs, d + 11, 13));
    const bool ok = fs >= pFs;
    // The sheet's anchor or one the step has installed that cannot carry
    // its design force is judged on a line of its own and named; the
    // factor's verdict stays the factor's.
    const std::vector<CString> over = AnchorOverLines(data.GetDesignOverAllowableText());
    SetValue(80, arn::GetFormatStr(fs, d + 2, d, CString()) + CString(ok ? u" ≧" : u" ＜"));
    SetValue(81, arn::GetFormatStr(pFs, d + 2, d, CString()) + CString(ok ? u" … OK" : u" … OUT"));
    SetValue(82, over.empty() ? CString() : over[0]);
    SetValue(83, over.empty() ? CString() : over[1]);
    const bool allowable = data.m_nForceKind == 1;
    const CString first(u"KeikakuAnchor1.gfm");
    PlaceBlock(first, CString(allowable ? u"0" : u"3"));
    PlaceBlock(first, CString(allowable ? u"2" : u"4"));

    SetValue(10, data.m_tendonName);
    SetValue(30, DesignRound(t.m_Tus, 7, 40));
    SetValue(31, DesignRound(t.m_Tys, 7, 40));
    SetValue(32, DesignRound(rates.kTus, 4, 39));
    SetValue(34, DesignRound(rates.kTys, 4, 39));
    SetValue(33, DesignRound(data.m_resTd1, 7, 39));
    SetValue(35, DesignRound(data.m_resTd2, 7, 39));
    SetValue(36, DesignRound(data.Get_MinTendon(), 7, 39));
    if (isvalids(t.m_lambda))
        text.Format(u"%.0f", t.m_lambda * 100);
    else
        text = CString(u"-");
    SetValue(37, text);
    SetValue(38, DesignRound(t.m_lambda, 4, 39));
    SetValue(39, DesignRound(data.m_Td1, 7, 39));
    if (allowable) {
        NewPage(false, 0);
        PlaceBlock(CString(u"KeikakuAnchor2.gfm"), CString(!t.m_bBy && isvalids(t.m_Tys) ? u"0" : u"1"));
    }

    SetValue(50, DesignRound(data.m_La, 6, 40));
    SetValue(51, DesignRound(t.m_U, 7, 40));
    SetValue(52, DesignRound(t.m_taub, 5, 39));
    SetValue(53, DesignRound(rates.hiki, 5, 40));
    SetValue(56, DesignRound(t.m_tau, 5, 39));
    SetValue(54, DesignDiameter(t.m_da, u""));
    SetValue(57, DesignRound(data.m_Td2sa, 11, 39));
    SetValue(58, DesignRound(data.m_Td2a, 9, 39));
    SetValue(59, DesignRound(data.Get_MinTdForLa(), 9, 39));
    SetValue(60, DesignRound(data.Get_Td(), 8, 39));
    if (allowable) {
        const CString third(u"KeikakuAnchor3.gfm");
        NewPage(false, 0);
        PlaceBlock(third, CString(u"0"));
        PlaceBlock(
            third, CString(!t.m_bBt && isvalids(t.m_taub) && isvalids(t.m_U) && isvalids(data.m_Td2sa) ? u"2" : u"1"));
    }
    NewPage(false, 0);
    PrintAnchorCheck();
}

void CPrnAutoProjectAnchor::PrintAnchorCheck()
{
    const arn::CAnchorData& data = *m_pAnchor;
    const arn::CAnchorStep* step = DesignStep(data);
    const int i = data.m_nCurrentStep;
    const int d = arn::CUnitFilter::ValidDigit(13);
    const CString form(data.m_nLayout == 3 ? u"KeikakuAnchor4Sub.gfm" : u"KeikakuAnchor4.gfm");
    // Without tanφ the check page keeps the dash in a field of the width
    // the value would take.
    if (m_pDoc && m_pDoc->GetPrnValues().GetSize() > 4 && m_pDoc->GetPrnValues().GetAt(4) == CString(u"-"))
        SetValue(4, CString(u"-") + arn::SameString(10, CString(u" ")));
    SetValue(85, CString(u"総アンカー力の算出"));
    SetValue(86, CString(u"安全率の照査"));
    const double beta = data.Get_BetaAngle(i);
    SetValue(8, DesignAngle(beta, u"-  "));
    SetValue(20, DesignAngle(data.Get_AveTheta(i), u"-  "));
    SetValue(61, DesignRound(step ? step->m_Po : -9e32, 12, 41));
    CString text;
    text.Format(u"%4d", step ? step->m_nStep : 0);
    SetValue(28, step ? text : CString());
    const double fs = step ? step->GetFs() : -9e32, pFs = data.m_pFs[0];
    SetValue(73, DesignRound(fs, d + 3, 13));
    SetValue(75, DesignRound(pFs, d + 3, 13));
    if (data.m_nEffect != 0 && isvalids(beta))
        text.Format(u"sin(%.2f)", beta);
    else
        text = CString(u"0.0");
    SetValue(92, text);
    if (data.m_nEffect == 1 || !isvalids(beta))
        text = CString(u"0.0");
    else
        text.Format(u"cos(%.2f)", beta);
    SetValue(91, text);
    SetValue(93, arn::GetFormatStr(data.m_tanPhiAnchor, 8, arn::CUnitFilter::ValidDigit(11), CString()));
    const double dS = step ? step->m_dS : -9e32;
    double dT = step ? step->m_dT : -9e32;
    // The sliding increment is printed as a decrease for sign kind 0.
    if (data.m_nSign == 0 && isvalids(dT))
        dT = -dT;
    SetValue(94, arn::GetFormatStr(dS, 8, arn::CUnitFilter::ValidDigit(28), CString()));
    SetValue(95, arn::GetFormatStr(dT, 8, arn::CUnitFilter::ValidDigit(29), CString()));
    SetValue(74, CString());
    SetValue(76, CString(u"-"));
    SetValue(77, CString());
    SetValue(78, CString());
    if (isvalids(pFs) && isvalids(fs)) {
        const bool ok = fs >= pFs;
        const CString over = data.GetDesignOverAllowableText();
        SetValue(74, CString(ok ? u"≧" : u"＜"));
        SetValue(76, CString(ok ? u"OK" : u"OUT"));
        SetValue(
            77, ArcAnchorEffectClosing(ok, over.IsEmpty() ? ArcAnchorForceCheck::kNone : ArcAnchorForceCheck::kOver));
        SetValue(78, AnchorOverNote(over));
    }
    PlaceBlock(form, DesignCheckBlocks(data.IsSameHorizonSpace(i), data.m_nForceKind, data.m_nSign, data.m_nEffect));
}
