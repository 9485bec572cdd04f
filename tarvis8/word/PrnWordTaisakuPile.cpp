// The pile-range sections of the countermeasure Word report: the range by
// effective resistance with its three figures, and the kick-up and
// downward-slip checks of every pile position.
#include "report/PrnManager.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnPlanCase.h"

namespace {

// A value that isvalids rejects is returned unrounded, so it is still recognised as not given when
// it is formatted.
double PileWordRounded(double v, int code) { return arn::isvalids(v) ? arn::CUnitFilter::RoundUnit(v, code) : v; }

} // namespace

void CPrnManager::WordTaisakuPr()
{
    if (!m_pTaisakukou)
        return;
    arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    // A range never computed is no plan to report.
    if (!prnkinds::HasPlanCase(data.m_case, arn::isvalids(data.m_teikou.m_Fs)))
        return;
    // WordTaisakuPrKekka takes the case name from m_pCase, so the plan's case is put there for the
    // length of this section and the report's case is restored at the end.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &data.m_case;
    WordTaisakuTitle(CString(u"有効抵抗力による杭範囲特定"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    WordTaisakuPrKekka();
    WordTaisakuSpacer();
    WordTaisakuKomidasi(CString(u"計算結果"));
    WordTaisakuPrPic();
    m_pCase = reportCase;
}

// Fills one block with the planned and calculated safety factors, the resistance and two pairs of
// x positions. The block is written as a whole, so every field has to be set before it is
// inserted.
void CPrnManager::WordTaisakuPrKekka()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou || !m_pCase)
        return;
    const arn::CTeikouData& t = m_pTaisakukou->GetTeikou();
    const CString none;
    // The name is free text and may hold characters such as & or < that have a meaning in XML. The
    // other fields are formatted numbers and need no escaping.
    word->SetField(CString(u"ｓｔｒＣａｓｅ"), EscapeXml(m_pCase->GetCaseName()));
    word->SetField(CString(u"ＰＦｓ"), FormatNum(t.m_pFs, 14, true, none));
    word->SetField(CString(u"Ｆｓ"), FormatNum(t.m_Fs, 13, true, none));
    word->SetField(CString(u"Ｐｒ"), FormatNum(t.m_Pr, 25, true, none));
    word->SetField(CString(u"Ｘ１Ｐｒ"), FormatNum(t.m_x1, 33, true, none));
    word->SetField(CString(u"Ｘ２Ｐｒ"), FormatNum(t.m_x2, 33, true, none));
    word->SetField(CString(u"Ｘ１Ｐｒ０７"), FormatNum(t.m_x1r, 33, true, none));
    word->SetField(CString(u"Ｘ２Ｐｒ０７"), FormatNum(t.m_x2r, 33, true, none));
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＰｒ＿０"));
    m_nWordLine += 3;
}

// Each picture is handed over directly before the block that belongs to it, so the pairs must stay
// together. With the spacer the lines counted are 12 + 1 + 15 + 5 = 33, which have to follow any
// change in the picture heights.
void CPrnManager::WordTaisakuPrPic()
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    // The pile figure is drawn on the slice figure's x, so the slice comes
    // first.
    WordInsertPicture(CString("RU_SLICE"), CRect(0, 0, 960, 400));
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ１"));
    m_nWordLine += 12;
    word->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ１"));
    m_nWordLine += 1;
    WordInsertPicture(CString("RU_KUIAREA"), CRect(0, 0, 960, 533));
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ２"));
    m_nWordLine += 15;
    WordInsertPicture(CString("RU_KUIAREA_LEGEND"), CRect(0, 0, 960, 133));
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＰｒ＿Ｐｉｃ３"));
    m_nWordLine += 5;
}

void CPrnManager::WordTaisakuHane()
{
    if (!m_pTaisakukou)
        return;
    arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    bool ran = false;
    // Results in either range count, although only the range of the current mode is printed later.
    // A plan can therefore pass this test while the table for its mode is empty;
    // WordTaisakuHaneKekka then leaves out the head.
    for (const arn::CKuiRange& range : data.m_range)
        ran = ran || range.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(data.m_case, ran))
        return;
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &data.m_case;
    WordTaisakuTitle(CString(u"杭はね上げ、杭下方すべりによる杭範囲特定"));
    WordAutoCase();
    WordTaisakuHaneJouken();
    WordTaisakuSpacer();
    WordTaisakuHaneKekka();
    m_pCase = reportCase;
}

void CPrnManager::WordTaisakuHaneJouken()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    // The setting is 0 for ordinary, 1 for both and 2 for seismic alone. With 2 the index shown
    // becomes 1, so the fields of the single-state layouts, named for the ordinary state, carry
    // the seismic values.
    const int m = data.m_case.GetQuake();
    const int both = m == 1 ? 1 : 0;
    const size_t shown = m == 2 ? 1 : 0;
    const CString none;
    auto set = [&](const CString& name, const CString& value) { word->SetField(name, value); };
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    const bool across = data.m_nMode == 0;
    // Mode 0 varies the horizontal position and uses the first range; any other mode varies the
    // elevation and uses the second.
    const arn::CKuiRange& range = data.m_range[across ? 0 : 1];
    WordTaisakuMidasi(CString(across ? u"杭水平距離変化" : u"杭標高変化"));
    // Start, end and pitch are distances in one mode and elevations in the other, so their format
    // follows the mode. The pile diameter is printed only when m_bDia is 1 and is a dash
    // otherwise.
    const int code = across ? 33 : 34;
    set(CString(u"Ｓｔａｒｔ"), num(range.m_start, code));
    set(CString(u"Ｅｎｄ"), num(range.m_end, code));
    set(CString(u"Ｐｉｔｃｈ"), num(range.m_pitch, code));
    set(CString(u"Ｋｕｉｋｅｉ"), range.m_bDia == 1 ? num(range.m_dia, 40) : CString(u"-"));
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿０"));
    m_nWordLine += 3;
    WordTaisakuSpacer();
    WordTaisakuMidasi(CString(u"すべり面条件"));
    // The argument n is the full-width number of the condition, added to the field names: １ for
    // the kick-up, ２ for the slip below the pile, ３ for the third pair of planned factors.
    auto planned = [&](const char16_t* n, const std::array<double, 2>& pFs) {
        set(CString(u"ＰＦｓＮ") + CString(n), num(pFs[shown], 14));
        set(CString(u"ＰＦｓＱ") + CString(n), num(pFs[1], 14));
    };
    // Cohesion and angle are rounded before they are formatted, but the tangent is taken from the
    // unrounded angle. It can therefore differ slightly from the tangent of the angle printed
    // beside it.
    auto strength = [&](const char16_t* n, double c, double phi) {
        set(CString(u"Ｃ") + CString(n), FormatNum(PileWordRounded(c, 3), 3, true, none));
        set(CString(u"Ｆａｉ") + CString(n), FormatNum(PileWordRounded(phi, 10), 10, true, none));
        set(CString(u"ＴａｎＦａｉ") + CString(n), FormatTanDeg(phi, true));
    };
    const CString stratum(u"地層値");
    planned(u"１", data.m_haneage.m_pFs);
    set(CString(u"Ａｎｇｌｅ１"),
        data.m_haneage.m_nAngle == 0 ? CString(u"45-(地層φ/2)") : num(data.m_haneage.m_angle, 10));
    // The start values are ones that isvalids rejects, so whatever GetHaneageKyoudo does not fill
    // in counts as not given.
    double c = -9e32, phi = -9e32;
    data.GetHaneageKyoudo(c, phi);
    // The stratum wording replaces the numbers only when both values are missing. If just one of
    // them is given, both go through strength().
    if (data.m_haneage.m_nStrength == 0 && !arn::isvalids(c) && !arn::isvalids(phi)) {
        for (const char16_t* name : {u"Ｃ１", u"Ｆａｉ１", u"ＴａｎＦａｉ１"})
            set(CString(name), stratum);
    } else {
        strength(u"１", c, phi);
    }
    planned(u"２", data.m_kahou.m_pFs);
    // The slip below the pile takes 45 - φ/2 as the kick-up does when no
    // angle of its own is set.
    set(CString(u"Ａｎｇｌｅ２"),
        data.m_kahou.m_nAngle == 0 ? CString(u"45-(地層φ/2)") : num(data.m_kahou.m_angle, 10));
    // Both are reset so that the kick-up strength cannot pass for the strength of the slip below
    // the pile.
    c = phi = -9e32;
    data.GetKahouKyoudo(c, phi);
    // The numbers are written first and partly overwritten below, so this call must stay ahead of
    // the tests. With strength kind 0, a given c and no φ, Ｃ２ keeps its number while the angle and
    // its tangent change to the stratum wording. Kind 2 changes all three, and only if both values
    // are missing.
    strength(u"２", c, phi);
    if (data.m_kahou.m_nStrength == 2 && !arn::isvalids(c) && !arn::isvalids(phi)) {
        for (const char16_t* name : {u"Ｃ２", u"Ｆａｉ２", u"ＴａｎＦａｉ２"})
            set(CString(name), stratum);
    } else if (data.m_kahou.m_nStrength == 0) {
        // The stratum's strength: each value not given is the stratum's.
        if (!arn::isvalids(c))
            set(CString(u"Ｃ２"), stratum);
        // The tangent has no value of its own, so it changes together with the angle.
        if (!arn::isvalids(phi)) {
            set(CString(u"Ｆａｉ２"), stratum);
            set(CString(u"ＴａｎＦａｉ２"), stratum);
        }
    }
    planned(u"３", data.m_pFs3);
    const int layout = data.PrintsPr() ? 1 : 0;
    // Gives the four layouts the numbers 1 to 4: one state without resistance is 1, both states
    // without it 2, one state with it 3, and both with it 1 + 1 + 2 = 4.
    const int n = 1 + both + 2 * layout;
    // Every layout gives each condition's strength a line of its own: on one
    // line they run past the portrait page's width and wrap.
    word->InsertBlock(CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿") + ToFullWidthNum(n));
    // The same height is counted for all four layouts.
    m_nWordLine += 6;
}

void CPrnManager::WordTaisakuHaneKekka()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    const int m = data.m_case.GetQuake();
    const int both = m == 1 ? 1 : 0;
    const size_t shown = m == 2 ? 1 : 0;
    const int layout = data.PrintsPr() ? 1 : 0;
    // The heads are 5 for one state, 8 with resistance added, 11 for both states and 14 for both
    // with resistance. The row block is always one higher, so 14 goes with 15.
    const int n = 5 + 6 * both + 3 * layout;
    const CString head = CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString row = CString(u"ＶＰ＿ＴａｉｓａｋｕＨａｎｅ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    const bool across = data.m_nMode == 0;
    const arn::CPlanStepArray& rows = data.m_range[across ? 0 : 1].m_results;
    const CString none;
    word->SetField(CString(u"ｓｔｒＣｈａｎｇｅ"), CString(across ? u"杭水平距離変化" : u"杭標高変化"));
    word->SetField(CString(u"ｓｔｒＮＱ"), CString(m == 2 ? u"(地震時)" : u"(常時)"));
    // Without results neither head nor rows are written, and the line count stays as it was.
    if (rows.GetSize() > 0) {
        word->InsertBlock(head);
        m_nWordLine += 3;
    }
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    for (int i = 0; i < rows.GetSize(); ++i) {
        const arn::CPlanStep* step = rows.GetAt(i);
        if (!step)
            continue;
        word->SetField(CString(u"Ｘ"), FormatNum(step->m_x, 33, true, none));
        word->SetField(CString(u"Ｙ"), FormatNum(step->m_y, 34, true, none));
        // When only the seismic state is calculated, shown is 1 and the ordinary and seismic
        // fields receive the same value. In the other cases the first takes index 0.
        word->SetField(CString(u"ＦｓＮ１"), num(step->m_Fs[shown], 13));
        word->SetField(CString(u"ＦｓＱ１"), num(step->m_Fs[1], 13));
        word->SetField(CString(u"ＦｓＮ２"), num(step->m_Fs2[shown], 13));
        word->SetField(CString(u"ＦｓＱ２"), num(step->m_Fs2[1], 13));
        word->SetField(CString(u"ＰｒＮ"), num(step->m_Pr[shown], 25));
        word->SetField(CString(u"ＰｒＱ"), num(step->m_Pr[1], 25));
        WordTaisakuRow(head, 3, row, 41);
    }
}
