// The anchor construction-stage check in the Word report: the conditions
// with the overall figure and the anchor ranges, then a landscape table of
// the anchor steps with the safety factor after each, judged against the
// planned factor, and the anchor-force detail of the selected step.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnArcAnchor.h"
#include "word/WordKeikakuShapes.h"

#include <climits>

namespace {

// A stem is completed with a full-width suffix to give a block name, so stem plus １１ names the
// block that carries the overall figure. WordKeikakuPic and WordKeikakuAnchorJouken share this
// stem, the result table uses the one below.
const char16_t* const kAnchorJouken = u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＪｏｕｋｅｎ＿";
const char16_t* const kAnchorKekka = u"ＶＰ＿ＫｅｉｋａｋｕＡｎｃｈｏｒＫｅｋｋａ２＿";

// The format must take exactly one int: 3 with "%3d" gives two spaces and the digit, which keeps
// the counts in a column aligned.
CString AnchorStageInt(int n, const char16_t* format)
{
    CString out;
    out.Format(format, n);
    return out;
}

} // namespace

// Mode 12 holds the anchors directly, mode 13 inside the cut-and-anchor project, and other modes
// give null. The pointer leads into the works object, so the caller must not free it. A result
// that is not null also proves that Taisakukou() returned works, which the callers rely on when
// they dereference it without a test.
arn::CAnchorData* CPrnManager::WordKeikakuAnchorData() const
{
    arn::CTaisakukou* works = Taisakukou();
    if (!works)
        return nullptr;
    if (works->GetMode() == 12)
        return &works->GetAnchor();
    if (works->GetMode() == 13)
        return &works->GetProjectCutAnc().m_anchor;
    return nullptr;
}

// Entry point for both kinds of anchor works. Depending on two flags it writes the force detail
// alone, or the conditions followed by the result table, which then appends the same detail
// itself.
void CPrnManager::WordKeikakuAnchor()
{
    arn::CAnchorData* data = WordKeikakuAnchorData();
    if (!m_pWord || !data)
        return;
    arn::CTaisakukou& works = *Taisakukou();
    const bool cut = works.GetMode() == 13;
    // The cut-and-anchor works are checked on the cut's working case; a cut
    // not yet planned keeps the case the report was asked for.
    arn::CProjectLineData& cutPlan = works.GetProjectCutAnc().m_cut;
    // With no case at all the working case is taken even when the cut has no case name yet. The
    // assignment is not undone on return, and it has to come first because the conditions and the
    // force detail both read m_pCase.
    if (cut && (!m_pCase || !cutPlan.GetCase().GetCaseName().IsEmpty()))
        m_pCase = &cutPlan.GetBase().m_work;
    // With the design sheet on and the stage tables off, only the detail and the plan figure are
    // written. With both on, the tables come first and WordKeikakuAnchorKekka2 adds the detail, so
    // returning here keeps the two routes apart. With the sheet off, the tables are written
    // whatever the second flag says.
    if (data->m_bDesignSheet && !data->m_bStageTables) {
        WordKeikakuAnchor1();
        // The landscape section has to be opened before the wide figure and the portrait one
        // restored after it, or the text that follows would stay in landscape.
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
        WordKeikakuPic(false, true);
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"));
        return;
    }
    WordCaseMemo(CString(cut ? u"切土 + アンカー工施工時の安定度照査" : u"アンカー工施工時の安定度照査"), false);
    WordKeikakuAnchorJouken();
    WordGyokan(2);
    WordKeikakuAnchorKekka2();
}

void CPrnManager::WordKeikakuPic(bool overall, bool landscape)
{
    if (!m_pWord)
        return;
    (void)landscape; // the overall figure is the portrait one, the plan figure the landscape one
    // The title and picture are handed over before InsertBlock, the order used throughout for
    // values and the block that shows them.
    m_pWord->SetField(CString(u"ＰｉｃＴｉｔｌｅ"), CString(u"断面図"));
    const CString stem(kAnchorJouken);
    if (overall) {
        WordInsertPicture(CString(u"OVERALL_PLAN_TERRAIN_LINE"), CRect(0, 0, 960, 650));
        m_pWord->InsertBlock(stem + CString(u"１１"));
    } else {
        // The plan figure is 1410 by 790 against 960 by 650 for the overall one, so callers open a
        // landscape section before asking for it.
        WordInsertPicture(CString(u"PLAN_TERRAIN_LINE_DISP"), CRect(0, 0, 1410, 790));
        m_pWord->InsertBlock(stem + CString(u"２１"));
    }
}

// Writes the conditions in block order: figure, check conditions, anchor layout, ranges,
// clearances. Values are set just ahead of their block, so a SetField moved below its InsertBlock
// would miss it.
void CPrnManager::WordKeikakuAnchorJouken()
{
    const arn::CAnchorData* found = WordKeikakuAnchorData();
    if (!m_pWord || !found)
        return;
    const arn::CAnchorData& data = *found;
    CWordServer& word = *m_pWord;
    const bool cut = Taisakukou()->GetMode() == 13;
    const CString stem(kAnchorJouken);
    const CString none;
    word.InsertBlock(stem + CString(u"０"));
    WordKeikakuPic(true, false);
    // Dashes go in first because several values below are conditional: without a case the formula
    // name keeps its dash, and without a state before the cut so do the cut range and the earlier
    // terrain.
    for (const char16_t* f : {u"ｓｔｒＳｉｋｉ", u"Ｆｓ", u"ＳｕｂｅｒｉＤａｔａ", u"ＡｆｔＴｉｋｅｉ", u"ＷＬＤａｔａ",
             u"ＫｉｒｉｄｏＳｔａｒｔ", u"ＫｉｒｉｄｏＥｎｄ", u"ＢｅｆＴｉｋｅｉ"})
        word.SetField(CString(f), CString(u"-"));
    if (m_pCase)
        word.SetField(CString(u"ｓｔｒＳｉｋｉ"), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    word.SetField(CString(u"Ｆｓ"), FormatNum(data.m_pFs[0], 13, true, none));
    wordkeikaku::ShapeField(word, u"ＡｆｔＴｉｋｅｉ", m_pCase, arn::kTerrain);
    if (!cut) {
        wordkeikaku::ShapeField(word, u"ＳｕｂｅｒｉＤａｔａ", m_pCase, arn::kSlideFace);
        if (m_pCase)
            wordkeikaku::WaterField(word, m_pCase);
        WordMidasi(CString(u"計算条件"), 0, false);
        word.InsertBlock(stem + CString(u"２"));
    } else {
        const arn::CProjectLineData& cutPlan = Taisakukou()->GetProjectCutAnc().m_cut;
        // A cut has two states to draw from. For the slip face and the water separately, a nonzero
        // source flag takes the case being reported and zero takes the state before the cut.
        if (const arn::CCase* before = cutPlan.GetBase().GetBeforeCase()) {
            wordkeikaku::ShapeField(word, u"ＢｅｆＴｉｋｅｉ", before, arn::kTerrain);
            wordkeikaku::ShapeField(
                word, u"ＳｕｂｅｒｉＤａｔａ", cutPlan.m_nSlipFrom != 0 ? m_pCase : before, arn::kSlideFace);
            wordkeikaku::WaterField(word, cutPlan.m_nWaterFrom != 0 ? m_pCase : before);
            word.SetField(CString(u"ＫｉｒｉｄｏＳｔａｒｔ"), FormatNum(cutPlan.m_y1, 34, true, none));
            word.SetField(CString(u"ＫｉｒｉｄｏＥｎｄ"), FormatNum(cutPlan.m_y2, 34, true, none));
        }
        WordMidasi(CString(u"計算条件"), 0, false);
        word.InsertBlock(stem + CString(u"１２"));
    }
    // An absolute count, not an addition: whatever line number the caller left is dropped here,
    // and again below where it becomes 8 for the range table.
    m_nWordLine = 34;
    WordSetReturn();
    word.SetField(CString(u"ｓｔｒＴｄ"), CString(data.m_nForceKind != 0 ? u"許容アンカー力" : u"設計アンカー力"));
    word.SetField(CString(u"ａ"), FormatNum(data.m_a, 39, true, CString(u"-")));
    word.SetField(CString(u"θ"), FormatNum(data.GetAlphaAngle(), 39, true, none));
    word.SetField(CString(u"Ｌａ"), FormatNum(data.GetConditionLa(), 40, true, none));
    word.SetField(CString(u"Ｔｄ"), FormatNum(data.GetConditionTd(), 41, true, none));
    WordMidasi(CString(u"アンカー配置条件"), 0, false);
    word.InsertBlock(stem + CString(u"３"));
    WordGyokan(2);
    m_nWordLine = 8;
    int total = 0;
    for (int i = 0; i < data.GetSizeStep(); ++i) {
        // The head is written before the empty test, so a first range without data still opens the
        // table and the foot after the loop always has a head to close.
        if (i == 0)
            word.InsertBlock(stem + CString(u"ＨＥＡＤ＿４"));
        const arn::CAnchorStepInfo range = data.GetAtStep(i);
        if (range.IsEmpty())
            continue;
        arn::CDPoint start, end;
        // Starts as -9e32, the value used in this report where there is no number, until
        // GetValidAnchorRange supplies the range's figures.
        double length = -9e32;
        int count = 0;
        data.GetValidAnchorRange(i, start, end, length, count);
        // The number is the position in the list, not a count of printed rows: if the second of
        // three ranges is empty, the rows read 1 and 3.
        word.SetField(CString(u"ＰｏｓＲａｎｇｅ"), AnchorStageInt(i + 1, u"範囲 %2d"));
        word.SetField(CString(u"Ｘｓ"), FormatNum(start.x, 33, true, none));
        word.SetField(CString(u"Ｙｓ"), FormatNum(start.y, 34, true, none));
        word.SetField(CString(u"Ｘｅ"), FormatNum(end.x, 33, true, none));
        word.SetField(CString(u"Ｙｅ"), FormatNum(end.y, 34, true, none));
        word.SetField(CString(u"Ｌｅｎｇｔｈ"), FormatNum(length, 39, true, none));
        word.SetField(CString(u"ＴａｔｅＳｐａｎ"), FormatNum(range.m_tate, 39, true, none));
        word.SetField(CString(u"ＡｎｃＣｔ"), AnchorStageInt(count, u"%3d"));
        word.InsertBlock(stem + CString(u"ＤＡＴＡ＿５"));
        total += count;
        ++m_nWordLine;
    }
    if (data.GetSizeStep() > 0) {
        // The foot reuses the field of the row counts for the sum, so this must follow the last
        // row. Ranges with 12 and 8 anchors give 20; empty ranges add nothing.
        word.SetField(CString(u"ＡｎｃＣｔ"), AnchorStageInt(total, u"%3d"));
        word.InsertBlock(stem + CString(u"ＦＯＯＴ＿６"));
    }
    ++m_nWordLine;
    WordGyokan(2);
    // A clearance not given reads as such; the check by driving order cuts
    // no face.
    const CString dash(u"-");
    word.SetField(CString(u"ｄｉｓｔＳｌｉｄｅＰｌｕｓ"), FormatNum(data.m_distSlide, 40, true, dash));
    word.SetField(CString(u"ＡｎｃｈｏｒＵｎｉｔ"), FormatNum(arn::CCase::GetAnchorCondition(4), 40, true, none));
    // Outside the cut works the dash is printed even if m_distCut holds a number.
    word.SetField(CString(u"ｄｉｓｔＣｕｔＳｏｉｌ"), cut ? FormatNum(data.m_distCut, 38, true, dash) : dash);
    word.InsertBlock(stem + CString(u"７"));
    m_nWordLine += 5;
}

// Writes one row per step into a table that is closed and reopened at page breaks, then the notes
// on overloaded anchors, then the force detail if it is wanted.
void CPrnManager::WordKeikakuAnchorKekka2()
{
    const arn::CAnchorData* found = WordKeikakuAnchorData();
    if (!m_pWord || !found)
        return;
    const arn::CAnchorData& data = *found;
    CWordServer& word = *m_pWord;
    const bool cut = Taisakukou()->GetMode() == 13;
    const CString stem(kAnchorKekka);
    const CString none;
    word.InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
    // Head, row and foot must come from the same set: 13 to 15 for the cut works, 9 to 11
    // otherwise.
    const CString head = stem + CString(cut ? u"ＨＥＡＤ＿１３" : u"ＨＥＡＤ＿９");
    const CString row = stem + CString(cut ? u"ＤＡＴＡ＿１４" : u"ＤＡＴＡ＿１０");
    const CString foot = stem + CString(cut ? u"ＦＯＯＴ＿１５" : u"ＦＯＯＴ＿１１");
    if (!cut)
        word.SetField(CString(u"ｓｔｒＡｎｃｈｏｒ"),
            CString(data.m_nOrder != 0 ? u"下段から上段へ" : u"上段から下段へ") + CString(u"打設する。"));
    WordMidasi(CString(u"計算結果"), 0, false);
    word.InsertBlock(stem + CString(u"８"));
    // Counts the lines on the page. From 8, the first page takes 18 rows before n reaches 26;
    // later pages restart at 4 and take 22.
    int n = 8;
    const std::vector<arn::CAnchorStep>& steps = data.GetSteps();
    const int count = int(steps.size());
    for (int i = 0; i < count; ++i) {
        // The break is decided before the left-out test, and resetting n to 4 keeps a run of
        // left-out steps from breaking the page again.
        if (i == 0 || n % 26 == 0) {
            if (i > 0) {
                word.InsertBlock(foot);
                WordSetReturn();
                n = 4;
            }
            word.InsertBlock(head);
        }
        const arn::CAnchorStep& s = steps[size_t(i)];
        // Left-out steps print nothing, but the first and, for a cut, the
        // last step show the states before and after the works.
        if (s.m_bExclude && i != 0 && !(cut && i == count - 1))
            continue;
        // Reset for each row, so that a missing value shows a dash and not the figure of the row
        // before.
        for (const char16_t* f : {u"Ｘ", u"Ｙ", u"ＬｅｎｇｔｈＦｒｅｅ", u"α", u"β", u"Ｆｓ"})
            word.SetField(CString(f), CString(u"-"));
        word.SetField(CString(u"Ｄａｎ"), FormatInt(s.m_nStep, INT_MIN, none));
        if (s.m_head.IsValidPoint()) {
            word.SetField(CString(u"Ｘ"), FormatNum(s.m_head.x, 33, true, none));
            word.SetField(CString(u"Ｙ"), FormatNum(s.m_head.y, 34, true, none));
        }
        // The angles are looked up by the index in the list, not by the step number m_nStep that
        // is printed.
        const double fs = s.GetFs(), theta = data.Get_ThetaAngle(i), beta = data.Get_BetaAngle(i);
        if (arn::isvalids(s.m_Lf))
            word.SetField(CString(u"ＬｅｎｇｔｈＦｒｅｅ"), FormatNum(s.m_Lf, 39, true, none));
        if (arn::isvalids(theta))
            word.SetField(CString(u"α"), FormatNum(theta, 39, true, none));
        if (arn::isvalids(beta))
            word.SetField(CString(u"β"), FormatNum(beta, 39, true, none));
        if (arn::isvalids(fs))
            word.SetField(CString(u"Ｆｓ"), FormatNum(fs, 13, true, none));
        // A step that was not calculated gets a dash, whatever its factor holds.
        word.SetField(CString(u"判定"), CString(s.m_bCalc == 0 ? u"-" : AnchorOrderJudgement(data, fs)));
        // The remark's text serves as the key here, so rewording either remark where it is set
        // would bring the step number back. These dashes must come after the normal values, which
        // they overwrite. The comparison uses the raw text; escaping is for output only.
        if (s.m_remark == CString(u"当初状態")) {
            word.SetField(CString(u"Ｄａｎ"), CString(u"-"));
        } else if (s.m_remark == CString(u"切土末端")) {
            for (const char16_t* f : {u"Ｄａｎ", u"α", u"β"})
                word.SetField(CString(f), CString(u"-"));
        }
        word.SetField(CString(u"ｓｔｒＢｉｋｏｕ"), EscapeXml(s.m_remark));
        for (const char16_t* f : {u"ＣｕｔＨｅｉｇｈｔ", u"ＢｅｆＦｓ", u"ＣｕｔＷ"})
            word.SetField(CString(f), CString(u"-"));
        if (arn::isvalids(s.m_cutHeight))
            word.SetField(CString(u"ＣｕｔＨｅｉｇｈｔ"), FormatNum(s.m_cutHeight, 34, true, none));
        if (arn::isvalids(s.m_fsBefore))
            word.SetField(CString(u"ＢｅｆＦｓ"), FormatNum(s.m_fsBefore, 13, true, none));
        if (arn::isvalids(s.m_cutVolume))
            word.SetField(CString(u"ＣｕｔＷ"), FormatNum(s.m_cutVolume, 38, true, none));
        word.InsertBlock(row);
        // Reached by printed rows only, as a left-out step has already gone on to the next.
        ++n;
    }
    if (count > 0)
        word.InsertBlock(foot);
    for (const CString& line : AnchorOrderOverLines(data)) {
        word.SetField(CString(u"ＴａＮｏｔｅ"), line);
        word.InsertBlock(stem + CString(u"１６"));
    }
    // Back to portrait before the detail, which is laid out upright and opens a landscape section
    // only for its figure.
    word.InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"));
    // Testing the selected step here holds back the figure too; the test inside WordKeikakuAnchor1
    // would stop only the detail.
    if (data.m_nCurrentStep >= 0 && data.m_bDesignSheet) {
        WordKeikakuAnchor1();
        word.InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
        WordKeikakuPic(false, true);
        word.InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"));
    }
}
