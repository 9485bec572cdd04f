// The groundwater-change and kick-up sections of the countermeasure Word
// report: the varied quantity and its range, then one row per step.
#include "report/PrnManager.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnPlanCase.h"

#include <climits>

// Writes the section in a fixed order: title, input conditions with the varied range, then the
// result rows. Nothing is written when HasPlanCase turns the case down, so the title appears only
// together with its content.
void CPrnManager::WordUnderWater()
{
    if (!m_pTaisakukou)
        return;
    arn::CTikaHenkaData& tika = m_pTaisakukou->GetTika();
    // The results of either mode count, even those of the mode not selected. The result table may
    // then be empty although the section is printed.
    const bool ran = tika.m_parallel.m_results.GetSize() > 0 || tika.m_wedge.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(tika.m_case, ran))
        return;
    // WordUnderWaterKekka takes the earthquake setting from m_pCase, so the plan's case has to be
    // in place before it is called and the report's case put back afterwards.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &tika.m_case;
    WordTaisakuTitle(CString(u"地下水位変化計算"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    WordAutoCase();
    WordUnderWaterJouken();
    WordTaisakuSpacer();
    WordTaisakuKomidasi(CString(u"計算結果"));
    WordUnderWaterKekka();
    m_pCase = reportCase;
}

void CPrnManager::WordUnderWaterJouken()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CTikaHenkaData& tika = m_pTaisakukou->GetTika();
    const CString none;
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    // Only mode 1 is the wedge; every other value is treated as the parallel change. The wedge
    // block adds the two points between which the change is described and the condition outside
    // the range fields.
    const bool wedge = tika.m_nMode == 1;
    WordTaisakuMidasi(CString(wedge ? u"くさび水位変化" : u"平行水位変化"));
    if (!wedge) {
        word->SetField(CString(u"Ｍｉｎ"), num(tika.m_parallel.m_min, 38));
        word->SetField(CString(u"Ｍａｘ"), num(tika.m_parallel.m_max, 38));
        word->SetField(CString(u"Ｐｉｔｃｈ"), num(tika.m_parallel.m_pitch, 38));
        word->InsertBlock(CString(u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿０"));
    } else {
        const arn::CTikaHenkaData::Wedge& w = tika.m_wedge;
        word->SetField(CString(u"Ｘ１"), num(w.m_x1, 33));
        word->SetField(CString(u"Ｙ１"), num(w.m_y1, 34));
        word->SetField(CString(u"Ｘ２"), num(w.m_x2, 33));
        word->SetField(CString(u"Ｙ２"), num(w.m_y2, 34));
        word->SetField(CString(u"Ｍｉｎ"), num(w.m_min, 38));
        word->SetField(CString(u"Ｍａｘ"), num(w.m_max, 38));
        word->SetField(CString(u"Ｐｉｔｃｈ"), num(w.m_pitch, 38));
        // Only the settings 0 and 1 have a wording. With another value the field is not touched.
        if (w.m_nCont == 0 || w.m_nCont == 1)
            word->SetField(CString(u"Ｊｏｕｋｅｎ"), CString(w.m_nCont == 0 ? u"平行" : u"延長"));
        word->InsertBlock(CString(u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿１"));
    }
    // Both blocks are counted with the same height, so one line serves both branches.
    m_nWordLine += 3;
}

void CPrnManager::WordUnderWaterKekka()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou || !m_pCase)
        return;
    const arn::CTikaHenkaData& tika = m_pTaisakukou->GetTika();
    const arn::CPlanStepArray& rows = tika.GetResults();
    const int q = m_pCase->GetQuake() != 0 ? 1 : 0;
    // The row block is numbered one above its head: 2 and 3 for ordinary results, 5 and 6 when any
    // earthquake setting adds the seismic ones. The head grows from 2 to 3 lines with it.
    const int n = q ? 5 : 2;
    const CString head = CString(u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString data = CString(u"ＶＰ＿ＵｎｄｅｒＷａｔｅｒ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    const CString none;
    // The head is left out when there are no rows to stand under it.
    if (rows.GetSize() > 0) {
        word->InsertBlock(head);
        m_nWordLine += 2 + q;
    }
    for (int i = 0; i < rows.GetSize(); ++i) {
        // The number is the place in the results, so a null step leaves a gap in the numbering
        // instead of moving up the rows after it.
        word->SetField(CString(u"Ｎｏ"), FormatInt(i + 1, INT_MIN, none));
        const arn::CPlanStep* step = rows.GetAt(i);
        if (!step)
            continue;
        word->SetField(CString(u"ｈ"), FormatNum(step->m_h, 34, true, none));
        word->SetField(CString(u"ＦｓＮ"), FormatNum(step->m_Fs[0], 13, true, none));
        word->SetField(CString(u"ＰｒＮ"), FormatNum(step->m_Pr[0], 25, true, none));
        word->SetField(CString(u"ＦｓＱ"), FormatNum(step->m_Fs[1], 13, true, none));
        word->SetField(CString(u"ＰｒＱ"), FormatNum(step->m_Pr[1], 25, true, none));
        // The head height given here must match the lines counted for the first head, since the
        // head is passed along to be repeated on a following page.
        WordTaisakuRow(head, 2 + q, data, 41);
    }
}

void CPrnManager::WordHaneage()
{
    if (!m_pTaisakukou)
        return;
    arn::CHaneageData& hane = m_pTaisakukou->GetHaneage();
    // All sets are looked at, one for each kind of change, so results from a kind that is no
    // longer selected also count as a run.
    bool ran = false;
    for (const arn::CHaneageData::Set& set : hane.m_sets)
        ran = ran || set.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(hane.m_case, ran))
        return;
    // The sections called below see the plan's case through m_pCase; every path from here on has
    // to reach the line that restores the report's case.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &hane.m_case;
    WordTaisakuTitle(CString(u"はね上げ計算"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    WordAutoCase();
    WordHaneageJouken();
    WordTaisakuSpacer();
    WordTaisakuKomidasi(CString(u"計算結果"));
    WordHaneageKekka();
    m_pCase = reportCase;
}

void CPrnManager::WordHaneageJouken()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CHaneageData& hane = m_pTaisakukou->GetHaneage();
    const int mode = hane.m_nMode;
    // The mode is used as an index into m_sets, so a value outside 0 to 2 ends the method here,
    // before any field is set or block inserted.
    if (mode < 0 || mode > 2)
        return;
    const arn::CHaneageData::Set& set = hane.m_sets[size_t(mode)];
    const CString none;
    auto set_ = [&](const char16_t* name, const CString& value) { word->SetField(CString(name), value); };
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    // In mode 2 the minimum, maximum and pitch are angles, in the other modes lengths, and they
    // need different formats.
    const int rangeCode = mode == 2 ? 39 : 38;
    // When the angle varies, the point is fixed and its coordinates are printed. When the point
    // moves, the block instead tells how it is placed and which angle applies.
    if (mode == 2) {
        set_(u"Ｃｈａｎｇｅ", CString(u"はね上げ角度変化"));
        set_(u"Ｘ", num(hane.m_x, 33));
        set_(u"Ｙ", num(hane.m_y, 34));
    } else {
        set_(u"Ｃｈａｎｇｅ", CString(mode == 0 ? u"標高変化" : u"水平距離変化"));
        set_(u"Ｐｏｓ", CString(set.m_nPosition > 1 ? u"接線" : u"水平"));
        // For position 1 the angle is taken from the first calculated step, so it stays blank
        // until there are results. The other positions show the formula with the stratum's φ
        // instead of a number.
        if (set.m_nPosition == 1) {
            const arn::CPlanStep* first = set.m_results.GetSize() > 0 ? set.m_results.GetAt(0) : nullptr;
            set_(u"Ａｎｇｌｅ", first ? num(first->m_angle, 39) : CString());
        } else {
            set_(u"Ａｎｇｌｅ", CString(u"45-(地層φ/2)"));
        }
    }
    // Start values that isvalids rejects let the test below tell whether GetKyoudo supplied a
    // strength.
    double c = -9e32, phi = -9e32;
    hane.GetKyoudo(c, phi);
    // All three conditions are needed: with a single given value, or another strength kind, the
    // numbers are printed instead of the stratum wording.
    if (set.m_nStrength == 0 && !arn::isvalids(c) && !arn::isvalids(phi)) {
        // The stratum's own strength applies.
        for (const char16_t* name : {u"Ｃ", u"Ｆａｉ", u"ＴａｎＦａｉ"})
            set_(name, CString(u"地層値"));
    } else {
        // Values not given bypass the rounding. The tangent below is formed from the unrounded
        // angle, not from the rounded one that is printed.
        auto rounded = [](double v, int code) { return arn::isvalids(v) ? arn::CUnitFilter::RoundUnit(v, code) : v; };
        set_(u"Ｃ", num(rounded(c, 3), 3));
        set_(u"Ｆａｉ", num(rounded(phi, 10), 10));
        set_(u"ＴａｎＦａｉ", FormatTanDeg(phi, true));
    }
    set_(u"Ｍｉｎ", num(set.m_min, rangeCode));
    set_(u"Ｍａｘ", num(set.m_max, rangeCode));
    set_(u"Ｐｉｔｃｈ", num(set.m_pitch, rangeCode));
    // The angle mode has a block of its own, because it shows a point where the other two modes
    // share a block with position and angle. Both are counted as 5 lines.
    word->InsertBlock(CString(mode == 2 ? u"ＶＰ＿Ｈａｎｅａｇｅ＿７" : u"ＶＰ＿Ｈａｎｅａｇｅ＿０"));
    m_nWordLine += 5;
}

void CPrnManager::WordHaneageKekka()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CHaneageData& hane = m_pTaisakukou->GetHaneage();
    const int m = hane.m_case.GetQuake();
    const arn::CPlanStepArray& rows = hane.GetSet().m_results;
    const CString none;
    // Setting 1 means both states and uses blocks 4 and 5. For a single state the blocks are 1 and
    // 2, and the head needs the caption naming that state, which must be set before the head is
    // inserted.
    int n = 4;
    if (m != 1) {
        n = 1;
        word->SetField(CString(u"ＮＱ"), CString(m == 2 ? u"(地震時)" : u"(常時)"));
    }
    const CString head = CString(u"ＶＰ＿Ｈａｎｅａｇｅ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString data = CString(u"ＶＰ＿Ｈａｎｅａｇｅ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    if (rows.GetSize() > 0) {
        word->InsertBlock(head);
        m_nWordLine += 3;
    }
    // Picks the result for the fields of the single-state row: the seismic one for setting 2,
    // otherwise the ordinary one.
    const size_t shown = m == 2 ? 1 : 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        word->SetField(CString(u"Ｎｏ"), FormatInt(i + 1, INT_MIN, none));
        const arn::CPlanStep* step = rows.GetAt(i);
        if (!step)
            continue;
        word->SetField(CString(u"Ｘ"), FormatNum(step->m_x, 33, true, none));
        word->SetField(CString(u"Ｙ"), FormatNum(step->m_y, 34, true, none));
        word->SetField(CString(u"Ａｎｇｌｅ"), FormatNum(step->m_angle, 39, true, none));
        // The fields for both states and for the single state are all filled on each row, so this
        // code is the same for either block. With setting 2, ＦｓＶａｌｕｅ equals ＦｓＱ; with 0 it equals
        // ＦｓＮ.
        word->SetField(CString(u"ＦｓＮ"), FormatNum(step->m_Fs[0], 13, true, none));
        word->SetField(CString(u"ＦｓＱ"), FormatNum(step->m_Fs[1], 13, true, none));
        word->SetField(CString(u"ＦｓＶａｌｕｅ"), FormatNum(step->m_Fs[shown], 13, true, none));
        word->SetField(CString(u"ＰｒＮ"), FormatNum(step->m_Pr[0], 25, true, none));
        word->SetField(CString(u"ＰｒＱ"), FormatNum(step->m_Pr[1], 25, true, none));
        word->SetField(CString(u"ＰｒＶａｌｕｅ"), FormatNum(step->m_Pr[shown], 25, true, none));
        // The head is 3 lines high in both layouts, so the height is constant here.
        WordTaisakuRow(head, 3, data, 41);
    }
}
