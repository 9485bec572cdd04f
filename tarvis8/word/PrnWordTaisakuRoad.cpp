// The road cut-and-fill sections of the countermeasure Word report: the
// slope shapes of both sides, the road and its varied centre, the fill
// soil, and on a page of its own one lower row per step.
#include "report/PrnManager.h"

#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnPlanCase.h"

#include <climits>

namespace {

// The rows of the result table are lower: this many fill a page.
constexpr int kRoadCutPageLines = 51;

} // namespace

void CPrnManager::WordRoadCut()
{
    if (!m_pTaisakukou)
        return;
    arn::CKiriMoriData& road = m_pTaisakukou->GetKiriMori();
    // The two result arrays belong to the two modes of varying the road centre. Either one is
    // enough here, though only that of the current mode is printed.
    const bool ran = road.m_results[0].GetSize() > 0 || road.m_results[1].GetSize() > 0;
    if (!prnkinds::HasPlanCase(road.m_case, ran))
        return;
    // The plan's case stands in for the report's until the end of this method, because
    // WordRoadCutKekka reads the earthquake setting from m_pCase.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &road.m_case;
    WordTaisakuTitle(CString(u"道路切り盛り工計算"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    // The road's conditions fill their page: the case and its shapes take
    // two lines, and the headings of the sections below separate them
    // without blank lines.
    WordAutoCaseName(CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＣＡＳＥ"), 2);
    WordAutoCase();
    WordRoadCutJouken();
    WordRoadCutKekka();
    m_pCase = reportCase;
}

// Writes one block for each side with its six slope steps, then one for the road and its varied
// centre, and last the fill soil. The blocks share field names, so each must be inserted before
// its fields are filled again for the next.
void CPrnManager::WordRoadCutJouken()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CKiriMoriData& road = m_pTaisakukou->GetKiriMori();
    const CString none;
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    WordTaisakuMidasi(CString(u"法形状の設定"));
    // Steps 1-3 of a side, then its steps 4-6.
    for (int side = 0; side < 2; ++side) {
        word->SetField(CString(u"Ｈｅａｄ"), CString(side == 0 ? u"左側" : u"右側"));
        for (int j = 1; j <= 6; ++j) {
            // The steps are stored as three rows of the left side, three of the right, then again
            // three and three. Steps 1-3 are thus rows 0-2 on the left and 3-5 on the right, and
            // steps 4-6 are rows 6-8 and 9-11. For step 5 on the right, 5 + 2 + 3 gives row 10.
            const size_t row = size_t(j <= 3 ? j - 1 + 3 * side : j + 2 + 3 * side);
            const arn::CRoadSlopeStep& s = road.m_steps[row];
            const CString n = ToFullWidthNum(j);
            word->SetField(CString(u"ＮｏｒｉＫｏｕｂａｉ") + n, CString(u" 1: ") + num(s.m_gradN, 38));
            word->SetField(CString(u"ＮｏｒｉＴａｋａ") + n, num(s.m_height, 34));
            word->SetField(CString(u"ＫｏｄａｎＨａｂａ") + n, num(s.m_bermW, 33));
            word->SetField(CString(u"ＫｏｄａｎＫｏｕｂａｉ") + n, num(s.m_bermGrad, 39));
            word->SetField(CString(u"Ｒｅｐ") + n, FormatInt(s.m_nRepeat, INT_MIN, none));
            word->SetField(CString(u"Ｄｉｒ") + n, CString(s.m_nDir == 0 ? u"上方向" : u"下方向"));
        }
        word->InsertBlock(CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿０"));
        m_nWordLine += 8;
    }
    // The heading still holds the name of the right side from the loop and must not carry over
    // into the road block.
    word->SetField(CString(u"Ｈｅａｄ"), CString());
    const bool height = road.m_nMode == 1;
    const arn::CRoadSection& r = road.m_road[height ? 1 : 0];
    word->SetField(CString(u"Ｃｈａｎｇｅ"), CString(height ? u"道路センター標高変化" : u"道路センター位置変化"));
    // This names the quantity held fixed, which is the opposite of the one varied: when the
    // elevation of the centre changes, its position is fixed, and the other way round.
    word->SetField(CString(u"ＣｅｎｔｅｒＮａｍｅ"), CString(height ? u"位置" : u"標高"));
    word->SetField(CString(u"ＬｅｆｔＷ"), num(r.m_leftW, 33));
    word->SetField(CString(u"ＲｉｇｈｔＷ"), num(r.m_rightW, 33));
    word->SetField(CString(u"ＬｅｆｔＫｏｕｂａｉ"), num(r.m_leftSlope, 39));
    word->SetField(CString(u"ＲｉｇｈｔＫｏｕｂａｉ"), num(r.m_rightSlope, 39));
    word->SetField(CString(u"ＣｅｎｔｅｒＶａｌｕｅ"), num(r.m_fixed, 34));
    word->SetField(CString(u"Ｍｉｎ"), num(r.m_min, 34));
    word->SetField(CString(u"Ｍａｘ"), num(r.m_max, 34));
    word->SetField(CString(u"Ｐｉｔｃｈ"), num(r.m_pitch, 34));
    word->InsertBlock(CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿１"));
    m_nWordLine += 4;
    WordMoridoSoil(true);
}

void CPrnManager::WordRoadCutKekka()
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou || !m_pCase)
        return;
    const arn::CKiriMoriData& road = m_pTaisakukou->GetKiriMori();
    const bool height = road.m_nMode != 0;
    const arn::CPlanStepArray& rows = road.m_results[height ? 1 : 0];
    const int q = m_pCase->GetQuake() != 0 ? 1 : 0;
    const CString none;
    auto set = [&](const char16_t* name, const CString& value) { word->SetField(CString(name), value); };
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    set(u"Ｎａｍｅ１", CString(u"センター"));
    set(u"Ｎａｍｅ２", CString(height ? u"標高" : u"距離"));
    // The block pairs are 2 and 3, or 5 and 6 with seismic results. The seismic head counts 4
    // lines here.
    const int n = q ? 5 : 2;
    const CString head = CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString data = CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    const int headLines = q ? 4 : 2;
    // Leaving before the page break keeps a plan without results from adding an empty page.
    if (rows.GetSize() == 0)
        return;
    WordSetReturn();
    WordTaisakuKomidasi(CString(u"計算結果"));
    // The state before the works is calculated on the spot into a local step and printed above the
    // table. It needs the condition list; without one this part is left out and the table still
    // follows.
    if (const arn::CConditionList* cl = GetConditionList()) {
        arn::CPlanStep before;
        road.KeisanBefore(*cl, before);
        WordBeforeWorks(before, q != 0);
    }
    word->InsertBlock(head);
    m_nWordLine += headLines;
    for (int i = 0; i < rows.GetSize(); ++i) {
        set(u"Ｎｏ", FormatInt(i + 1, INT_MIN, none));
        // A null step gives no row, but its number is used up, so a row's number is always its
        // place in the range. The varied value comes from m_h in both modes and is formatted as an
        // elevation in one and as a distance in the other.
        const arn::CPlanStep* step = rows.GetAt(i);
        if (!step)
            continue;
        set(u"Ｖａｌｕｅ１", height ? num(step->m_h, 34) : num(step->m_h, 33));
        set(u"ＬＸ", num(step->m_x, 33));
        set(u"ＬＹ", num(step->m_y, 34));
        set(u"ＲＸ", num(step->m_x2, 33));
        set(u"ＲＹ", num(step->m_y2, 34));
        set(u"ＦｓＮ", num(step->m_Fs[0], 13));
        set(u"ＰｒＮ", num(step->m_Pr[0], 25));
        set(u"ＦｓＱ", num(step->m_Fs[1], 13));
        set(u"ＰｒＱ", num(step->m_Pr[1], 25));
        set(u"ＣｕｔＶ", num(step->m_cut, 38));
        set(u"ＲａｉｓｅＶ", num(step->m_fill, 38));
        // The larger page limit must go along with these lower rows; it is also the limit tested
        // for the notes below.
        WordTaisakuRow(head, headLines, data, kRoadCutPageLines);
    }
    // A position of the range without its factors says why under the table.
    for (const CString& note : road.BlankStepNotes()) {
        // Notes do not pass through WordTaisakuRow, so the page end is checked here and each note
        // is counted as one line. A note that moves to a new page stands there without the table
        // head.
        if (m_nWordLine >= kRoadCutPageLines)
            WordSetReturn();
        set(u"Ｎｏｔｅ", EscapeXml(note));
        word->InsertBlock(CString(u"ＶＰ＿ＲｏａｄＣｕｔ＿ＮＯＴＥ"));
        ++m_nWordLine;
    }
}
