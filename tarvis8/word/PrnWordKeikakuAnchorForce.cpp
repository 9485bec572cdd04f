// The anchor-force detail of the selected anchor step in the Word report:
// the design data and the check against the planned factor, the allowable
// force from the tendon and from the anchor body when the force is
// computed, then the total anchor force with the terms of the check.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "report/PrnARN.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnArcAnchor.h"

namespace {

// A valid value in the format, else the text given.
CString AnchorForceFormatted(double v, const char16_t* format, const char16_t* blank)
{
    // The format receives a double and must hold one floating conversion. A missing value never
    // reaches it, so -9e32 is not printed as a long row of digits.
    if (!arn::isvalids(v))
        return CString(blank);
    CString out;
    out.Format(format, v);
    return out;
}

// Pads to four places, so step 3 becomes three spaces and the digit.
CString AnchorForceStage(int n)
{
    CString out;
    out.Format(u"%4d", n);
    return out;
}

// An empty name shows as a dash; other text is escaped because it goes into the document's XML.
CString AnchorForceText(const CString& text) { return text.IsEmpty() ? CString(u"-") : CPrnManager::EscapeXml(text); }

// The selected step, null when none is selected or it lies outside.
const arn::CAnchorStep* AnchorForceStep(const arn::CAnchorData& data)
{
    const int i = data.m_nCurrentStep;
    // The lower bound is tested before the cast to size_t. With five steps, index 4 gives the last
    // and 5 gives null. The pointer leads into the step list and holds only while that list is
    // unchanged.
    return i >= 0 && i < int(data.GetSteps().size()) ? &data.GetSteps()[size_t(i)] : nullptr;
}

// The state the step's sums are of: normal, seismic for a seismic-only case.
size_t AnchorForceState(const arn::CAnchorStep& s)
{
    // The result indexes m_S and m_T. One valid factor of the two in slot 0 is enough to choose
    // it; slot 1 is also the answer when neither is valid.
    return arn::isvalids(s.m_result.m_AFs[0]) || arn::isvalids(s.m_result.m_Fs[0]) ? 0 : 1;
}

// The result block of the effect variant and mode; empty outside the table.
const char16_t* AnchorForceEffect(int variant, int mode)
{
    // Variant and mode are packed into one key, so variant 1 with mode 2 gives 102 and block ６. An
    // unlisted pair gives null, which the caller has to test before it builds a block name.
    switch (variant * 100 + mode) {
    case 0:
        return u"７";
    case 1:
        return u"８";
    case 2:
        return u"９";
    case 100:
        return u"４";
    case 101:
        return u"５";
    case 102:
        return u"６";
    default:
        return nullptr;
    }
}

} // namespace

// Fills the design sheet, then the two calculations of the allowable force if the force is of that
// kind, and ends with WordKeikakuAnchor4. The same field names are filled several times with
// different digits, so the order of setting fields and inserting blocks is part of the result.
void CPrnManager::WordKeikakuAnchor1()
{
    const arn::CAnchorData* found = WordKeikakuAnchorData();
    if (!m_pWord || !found || found->m_nCurrentStep < 0)
        return;
    const arn::CAnchorData& data = *found;
    // May still be null here, since the test above only rules out a negative index. Values read
    // from the step then fall back to -9e32 or an empty text.
    const arn::CAnchorStep* step = AnchorForceStep(data);
    const int i = data.m_nCurrentStep;
    const arn::CAnchorTendon& t = data.m_design;
    const arn::CAnchorRates& rates = data.GetAreas().m_rates;
    CWordServer& word = *m_pWord;
    const CString none;
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    auto set = [&](const char16_t* field, const CString& text) { word.SetField(CString(field), text); };
    const double pFs = data.m_pFs[0];
    const double fs = step ? step->GetFs() : -9e32;
    // Picks the normal or seismic slot once, so that ΣＳ and ΣＴ come from the same state.
    const size_t q = step ? AnchorForceState(*step) : 0;

    // The condition list may be missing; the site name and remarks are then left empty.
    const arn::CConditionList* cl = GetConditionList();
    set(u"Ｓｉｔｅ", EscapeXml(cl ? cl->m_siteName : CString()));
    set(u"Ｃａｓｅ", EscapeXml(CPrnARN::CaseLineText(m_pCase)));
    set(u"Ｒｅｍａｒｋｓ", EscapeXml(cl ? cl->m_remarks : CString()));
    set(u"ｐＦｓＮ", num(pFs, 13));
    set(u"ΣＳ", num(step ? step->m_result.m_S[q] : -9e32, 28));
    set(u"ΣＴ", num(step ? step->m_result.m_T[q] : -9e32, 29));
    CString tanPhi;
    // Effect 0 shows a dash even if a friction value is stored. Otherwise tanφ and the angle are
    // tested separately, so either can appear without the other.
    if (data.m_nEffect == 0) {
        tanPhi = CString(u"-");
    } else {
        // In the digits of a tanφ, as the formula prints the same value.
        if (arn::isvalids(data.m_tanPhiAnchor))
            tanPhi = num(data.m_tanPhiAnchor, 11);
        if (arn::isvalids(data.m_phiAnchor))
            tanPhi += CString(u"  ( φ=") + num(arn::CUnitFilter::RoundUnit(data.m_phiAnchor, 10), 10) + CString(u"°)");
    }
    set(u"ｓｔｒｔａｎφ", tanPhi);
    set(u"ａ", num(data.m_a, 39));
    set(u"Ｄａｎ", step ? AnchorForceStage(step->m_nStep) : CString());
    set(u"θ", AnchorForceFormatted(step ? step->m_theta : -9e32, u"%.2f", u""));
    set(u"ｓｔｒα", CString(u"(") + data.GetTextKakudo() + CString(u")"));
    set(u"α", AnchorForceFormatted(data.Get_AveTheta(i), u"%.2f", u"-  "));
    set(u"β", data.m_nLayout == 3 ? CString(u"-  ") : AnchorForceFormatted(data.Get_BetaAngle(i), u"%.2f", u"-  "));
    set(u"ｓｔｒＡｎｃｈｏｒ", data.GetTextYokusi() + CString(u"効果"));
    set(u"ＫｏｚａｉＮａｍｅ", AnchorForceText(data.m_tendonName));
    set(u"ＫｏｚａｉＴｙｐｅ", AnchorForceText(data.m_tendonType));
    set(u"ｓｔｒＫｉｋａｋｕ", AnchorForceText(data.m_tendonStandard));
    set(u"ｓｔｒＡｎｃＴｙｐｅ", data.GetTextAncType());
    set(u"Ｔｕｓ", num(t.m_Tus, 40));
    // Needs both the flag off and a valid strength. The result also selects the blocks of the
    // tendon calculation further down, so the sheet and the calculation agree on whether a yield
    // strength is shown.
    const bool yield = !t.m_bBy && arn::isvalids(t.m_Tys);
    set(u"Ｔｙｓ", yield ? num(t.m_Tys, 40) : CString(u"-"));
    set(u"Ｌａ", num(data.m_La, 40));
    // Decides τｂ and Ｕ together, so the sheet never shows one as a figure when the bond check does
    // not apply.
    const bool bond = !t.m_bBt && arn::isvalids(t.m_taub);
    set(u"τｂ", bond ? num(t.m_taub, 39) : CString(u"-"));
    set(u"Ｕ", bond ? num(t.m_U, 40) : CString(u"-"));
    set(u"τ", num(t.m_tau, 39));
    set(u"ＨｉｋｉＦｓ", num(rates.hiki, 40));
    set(u"ｄＡ", AnchorForceFormatted(t.m_da, u"%.0lf", u"-"));
    set(u"Ｔｄ", num(data.Get_Td(), 41));
    set(u"Ｔｄ１", num(data.m_Td1, 41));
    set(u"Ｔｄ２", num(data.Get_MinTdForLa(), 41));
    set(u"ＦｓＮ", num(fs, 13));
    // Equality passes: 1.20 against a planned 1.20 is OK, 1.19 is OUT. The values are compared,
    // not their printed text. Below, AnchorOverLines has to return either nothing or at least two
    // lines, because both entries are read once the list is not empty.
    const bool ok = fs >= pFs;
    // The sheet's anchor or one the step has installed that cannot carry
    // its design force is judged on a line of its own and named; the
    // factor's verdict stays the factor's.
    const std::vector<CString> over = AnchorOverLines(data.GetDesignOverAllowableText());
    set(u"≧", num(fs, 13) + CString(ok ? u" ≧" : u" ＜"));
    set(u"判定", num(pFs, 13) + CString(ok ? u" … OK" : u" … OUT"));
    set(u"ＴａＮｏｔｅ", over.empty() ? CString() : over[0] + CString(u"\n") + over[1]);
    const CString a1(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ１＿");
    const bool allowable = data.m_nForceKind == 1;
    // The computed force takes blocks ０ and ２ and adds 31 + 7 = 38 lines; the given force takes ３
    // and ４ and adds 19 + 5 = 24. The spacing from WordGyokan lies between the two blocks.
    if (allowable) {
        word.InsertBlock(a1 + CString(u"０"));
        m_nWordLine += 31;
        WordGyokan(2);
        word.InsertBlock(a1 + CString(u"２"));
        m_nWordLine += 7;
    } else {
        word.InsertBlock(a1 + CString(u"３"));
        m_nWordLine += 19;
        WordGyokan(2);
        word.InsertBlock(a1 + CString(u"４"));
        m_nWordLine += 5;
    }

    // The tendon's allowable force.
    set(u"ＫｏｚａｉＮａｍｅ", EscapeXml(data.m_tendonName));
    set(u"Ｔｕｓ", num(t.m_Tus, 40));
    set(u"Ｔｙｓ", num(t.m_Tys, 40));
    set(u"ａＴｕｓ", num(rates.kTus, 39));
    set(u"ａＴｙｓ", num(rates.kTys, 39));
    set(u"ｒｅｓＴｄ１", num(data.m_resTd1, 39));
    set(u"ｒｅｓＴｄ２", num(data.m_resTd2, 39));
    set(u"Ｃｏｅｆ", num(t.m_lambda, 39));
    set(u"Ｔｄ１", num(data.m_Td1, 39));
    set(u"ＭｉｎＴｅｎｄｏｎ", num(data.Get_MinTendon(), 39));
    set(u"ＴｅｉｇｅｎＰｅｒ",
        AnchorForceFormatted(arn::isvalids(t.m_lambda) ? t.m_lambda * 100 : -9e32, u"%.0f", u"-"));
    // The fields just above are filled for both kinds of force, but only the computed one has
    // blocks to show them. They must stay below the sheet's blocks: Ｔｄ１, for one, is set there
    // with format 41 and here with 39.
    if (allowable) {
        const CString a2(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ２＿");
        WordSetReturn();
        WordMidasi(CString(u"許容アンカー力の算出"), 0, false);
        // The heading block and the one after it must be of the same variant: ０ and ０＿１ with a
        // yield strength, １ and １＿１ without.
        word.InsertBlock(a2 + CString(yield ? u"０" : u"１"));
        m_nWordLine += 3;
        WordMidasi(CString(u"テンドン強度から求まる許容アンカー力の算出"), 1, false);
        word.InsertBlock(a2 + CString(yield ? u"０＿１" : u"１＿１"));
        m_nWordLine += 13;
    }

    // The allowable force from the anchor body's length.
    set(u"ＬａＩｎｐｕｔ", num(data.m_La, 40));
    set(u"Ｌａ", num(data.m_La, 40));
    set(u"ＨｉｋｉＦｓ", num(rates.hiki, 40));
    set(u"τ", num(t.m_tau, 39));
    set(u"Ｕ", t.m_bBt ? CString(u"-") : num(t.m_U, 40));
    set(u"τｂ", t.m_bBt ? CString(u"-") : num(t.m_taub, 39));
    set(u"ｄＡ", AnchorForceFormatted(t.m_da, u"%.0lf", u""));
    set(u"Ｔｄ２ｓａ", num(data.m_Td2sa, 39));
    set(u"Ｔｄ２ａ", num(data.m_Td2a, 39));
    set(u"Ｔｄ２", num(data.Get_MinTdForLa(), 39));
    set(u"Ｔｄ", num(data.Get_Td(), 39));
    if (allowable) {
        const CString a3(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ３＿");
        WordSetReturn();
        WordMidasi(CString(u"アンカー体長から求まる許容アンカー力の算出"), 1, false);
        word.InsertBlock(a3 + CString(u"０"));
        m_nWordLine += 3;
        WordMidasi(CString(u"算出条件"), 2, false);
        word.InsertBlock(a3 + CString(u"０＿１"));
        m_nWordLine += 7;
        WordMidasi(CString(u"計算結果"), 2, false);
        // The bond result is shown only if the check applies and gave a valid force; otherwise the
        // block without it is used.
        const bool body = !t.m_bBt && arn::isvalids(data.m_Td2sa);
        word.InsertBlock(a3 + CString(body ? u"０＿２" : u"１＿２"));
        m_nWordLine += 16;
    }
    WordSetReturn();
    // Comes last because it refills α, β, Ｆｓ, 判定 and ＴａＮｏｔｅ with texts of its own. It runs for
    // either kind of force.
    WordKeikakuAnchor4();
}

// Repeats the guards of its caller and reads the data afresh, taking nothing from it but the
// position in the document.
void CPrnManager::WordKeikakuAnchor4()
{
    const arn::CAnchorData* found = WordKeikakuAnchorData();
    if (!m_pWord || !found || found->m_nCurrentStep < 0)
        return;
    const arn::CAnchorData& data = *found;
    const arn::CAnchorStep* step = AnchorForceStep(data);
    const int i = data.m_nCurrentStep;
    CWordServer& word = *m_pWord;
    const CString none;
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    auto set = [&](const char16_t* field, const CString& text) { word.SetField(CString(field), text); };
    // The mode decides where β appears: mode 0 keeps the cosine and prints 0.0 for the sine, mode
    // 1 the reverse, mode 2 both. An angle of 30 goes in as sin(30.00); a missing one gives 0.0.
    const double beta = data.Get_BetaAngle(i);
    set(u"β", AnchorForceFormatted(beta, u"%.2f", u"-"));
    set(u"α", AnchorForceFormatted(data.Get_AveTheta(i), u"%.2f", u"-"));
    set(u"Ｐｏ", num(step ? step->m_Po : -9e32, 41));
    set(u"ｍ", step ? AnchorForceStage(step->m_nStep) : CString());
    const double fs = step ? step->GetFs() : -9e32, pFs = data.m_pFs[0];
    set(u"Ｆｓ", num(fs, 13));
    set(u"ｐＦｓ", num(pFs, 13));
    // The angle goes into the formula as text; the check is not evaluated here.
    set(u"ｓｉｎβ", data.m_nEffect != 0 ? AnchorForceFormatted(beta, u"sin(%.2f)", u"0.0") : CString(u"0.0"));
    set(u"ｃｏｓβ", data.m_nEffect == 1 ? CString(u"0.0") : AnchorForceFormatted(beta, u"cos(%.2f)", u"0.0"));
    set(u"ｔａｎφ", num(data.m_tanPhiAnchor, 11));
    set(u"ｄｓ", num(step ? step->m_dS : -9e32, 28));
    // The sign is turned only for a valid value, so an increment of 35 shows as -35 while the
    // -9e32 of a missing step is left as it is.
    double dT = step ? step->m_dT : -9e32;
    // Variant 0 works against the sliding force: its increment is shown as a decrease.
    if (data.m_nSign == 0 && arn::isvalids(dT))
        dT = -dT;
    set(u"ｄｔ", num(dT, 29));
    set(u"≧", CString());
    set(u"判定", CString(u"-"));
    set(u"ｓｔｒＭａｎｚｏｋｕ", CString());
    set(u"ＴａＮｏｔｅ", CString());
    // Both factors must be valid for a verdict; otherwise the dash and the empty texts set just
    // above remain. An overloaded anchor changes the closing sentence and the note, not OK or OUT.
    if (arn::isvalids(pFs) && arn::isvalids(fs)) {
        const bool ok = fs >= pFs;
        const CString over = data.GetDesignOverAllowableText();
        set(u"≧", CString(ok ? u"≧" : u"＜"));
        set(u"判定", CString(ok ? u"OK" : u"OUT"));
        set(u"ｓｔｒＭａｎｚｏｋｕ",
            ArcAnchorEffectClosing(ok, over.IsEmpty() ? ArcAnchorForceCheck::kNone : ArcAnchorForceCheck::kOver));
        set(u"ＴａＮｏｔｅ", AnchorOverNote(over));
    }
    // Combines two choices into a digit from 0 to 3: 2 is added when the horizontal spacing
    // differs, 1 when the force kind is 0. Equal spacing with kind 0 gives block １, differing
    // spacing with another kind gives ２.
    const int k = (data.IsSameHorizonSpace(i) ? 0 : 2) + (data.m_nForceKind == 0 ? 1 : 0);
    const CString a4(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４＿");
    // Layout 3 has its own blocks for the check's conditions and its effect. The total force and
    // the final verdict still use the common set.
    const CString checkStem = data.m_nLayout == 3 ? CString(u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒ４Ｓｕｂ＿") : a4;
    WordMidasi(CString(u"総アンカー力の算出"), 0, false);
    word.InsertBlock(a4 + ToFullWidthNum(k));
    m_nWordLine += 7;
    WordGyokan(2);
    WordMidasi(CString(u"安全率の照査"), 0, false);
    WordMidasi(CString(u"照査条件"), 1, false);
    word.InsertBlock(checkStem + CString(u"１１"));
    WordMidasi(CString(u"照査結果"), 1, false);
    // A variant or mode outside the table has no result block of its own.
    if (const char16_t* effect = AnchorForceEffect(data.m_nSign, data.m_nEffect))
        word.InsertBlock(checkStem + CString(effect));
    // Written even when no effect block matched, so the verdict is printed in any case.
    word.InsertBlock(a4 + CString(u"１１＿Ｊｕｄｇｅ"));
}
