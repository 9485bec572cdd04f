// The construction-stage check of a cut or a fill in the Word report: the
// check conditions with the plan's cross-section, then one row per check
// elevation with Fs, Pr and the quantity reached, judged against the plan's
// safety factor. The fill writes the cut's blocks with its own texts.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "word/WordKeikakuShapes.h"
#include "report/kinds/PrnPlanCase.h"

#include <climits>
#include <cmath>

namespace {

// Texts and block suffixes by which one routine serves both kinds of works. The two tables below
// fill it by position, so a member added or moved here must be moved in both of them. The pointers
// refer to string literals and need no release.
struct KeikakuLineTexts
{
    const char16_t* title;
    // This suffix and lastBlock complete the stem of the conditions, while closingBlock completes
    // the stem of the results.
    const char16_t* firstBlock;
    const char16_t* figureTitle;
    const char16_t* startField;
    const char16_t* endField;
    const char16_t* lastBlock;
    // In order: the heading of the quantity, the heading of the elevation, and the name of the
    // works.
    const char16_t* labels[3];
    // Belongs to the elevation m_y1 and secondRemark to m_y2. That is why the fill has its end
    // position first and its start second.
    const char16_t* firstRemark;
    const char16_t* secondRemark;
    const char16_t* closingBlock;
};

const KeikakuLineTexts kKeikakuLineCut {u"切土施工時の安定度照査", u"９", u"切土断面図", u"ＫｉｒｉｄｏＳｔａｒｔ",
    u"ＫｉｒｉｄｏＥｎｄ", u"１２", {u"切土量", u"切土照査標高", u"切土"}, u"切土開始位置", u"切土終了位置", u"８"};
const KeikakuLineTexts kKeikakuLineFill {u"盛土施工時の安定度照査", u"１０", u"盛土断面図", u"ＭｏｒｉｄｏＳｔａｒｔ",
    u"ＭｏｒｉｄｏＥｎｄ", u"１３", {u"盛土量", u"盛土照査標高", u"盛土"}, u"盛土終了位置", u"盛土開始位置", u"９"};

const char16_t* const kKeikakuJouken = u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＪｏｕｋｅｎ＿";
const char16_t* const kKeikakuKekka = u"ＶＰ＿ＫｅｉｋａｋｕＫｉｒｉｄｏＫｅｋｋａ＿";

} // namespace

// Gives the cut at index 0 or the fill at index 1, still owned by the works. Null means no works
// or a plan without results, and the callers then write nothing.
arn::CProjectLineData* CPrnManager::WordKeikakuPlan(bool fill) const
{
    arn::CTaisakukou* works = Taisakukou();
    if (!works)
        return nullptr;
    arn::CProjectLineData& plan = works->GetProject(fill ? 1 : 0);
    // A plan that never ran keeps neither its case nor steps.
    return prnkinds::HasPlanCase(plan.GetCase(), plan.GetBase().GetSize() > 0) ? &plan : nullptr;
}

void CPrnManager::WordKeikakuLine(bool fill)
{
    arn::CProjectLineData* plan = WordKeikakuPlan(fill);
    if (!m_pWord || !plan)
        return;
    // Left in place after the return, so later parts of the report see the plan's working case.
    m_pCase = &plan->GetBase().m_work;
    WordCaseMemo(CString(fill ? kKeikakuLineFill.title : kKeikakuLineCut.title), false);
    if (fill) {
        WordKeikakuMoridoJouken();
        WordKeikakuMoridoKekka();
    } else {
        WordKeikakuKiridoJouken();
        WordKeikakuKiridoKekka();
    }
}

void CPrnManager::WordKeikakuKirido() { WordKeikakuLine(false); }

void CPrnManager::WordKeikakuMorido() { WordKeikakuLine(true); }

// This wrapper and the three below fetch and test the plan again through the shared routines, so
// they do not depend on WordKeikakuLine having run.
void CPrnManager::WordKeikakuKiridoJouken() { WordKeikakuLineJouken(false); }

void CPrnManager::WordKeikakuMoridoJouken() { WordKeikakuLineJouken(true); }

void CPrnManager::WordKeikakuKiridoKekka() { WordKeikakuLineKekka(false); }

void CPrnManager::WordKeikakuMoridoKekka() { WordKeikakuLineKekka(true); }

// Reads the plan's own cases instead of m_pCase. The order matters: dashes first, then the state
// after the works, then whatever the state before them replaces.
void CPrnManager::WordKeikakuLineJouken(bool fill)
{
    arn::CProjectLineData* plan = WordKeikakuPlan(fill);
    if (!m_pWord || !plan)
        return;
    const KeikakuLineTexts& t = fill ? kKeikakuLineFill : kKeikakuLineCut;
    CWordServer& word = *m_pWord;
    const CString stem(kKeikakuJouken);
    const arn::CProjectLineBase& base = plan->GetBase();
    const arn::CCase& after = base.m_work;
    const CString none;
    word.InsertBlock(stem + CString(t.firstBlock));
    word.SetField(CString(u"ＰｉｃＴｉｔｌｅ"), CString(t.figureTitle));
    WordInsertPicture(CString(u"PLAN_TERRAIN_LINE_DISP"), CRect(0, 0, 960, 650));
    word.InsertBlock(stem + CString(u"１１"));
    for (const char16_t* f : {u"ｓｔｒＳｉｋｉ", u"Ｆｓ", u"ＢｅｆＴｉｋｅｉ", u"ＡｆｔＴｉｋｅｉ",
             u"ＳｕｂｅｒｉＤａｔａ", u"ＷＬＤａｔａ", t.startField, t.endField})
        word.SetField(CString(f), CString(u"-"));
    word.SetField(CString(u"ｓｔｒＳｉｋｉ"), arn::CCalcDriver::CalcNameFromCase(after));
    word.SetField(CString(u"Ｆｓ"), FormatNum(plan->m_pFs, 13, true, none));
    wordkeikaku::ShapeField(word, u"ＡｆｔＴｉｋｅｉ", &after, arn::kTerrain);
    // The cut starts at the first range elevation, the fill ends there.
    word.SetField(CString(t.startField), FormatNum(fill ? plan->m_y2 : plan->m_y1, 34, true, none));
    // The two ends trade places for a fill. With m_y1 = 120 and m_y2 = 110 a cut runs from 120 to
    // 110 and a fill from 110 to 120.
    word.SetField(CString(t.endField), FormatNum(fill ? plan->m_y1 : plan->m_y2, 34, true, none));
    // Gives the fill a slip face and water even when it has no earlier state. A cut without one
    // keeps the dashes.
    if (fill) {
        wordkeikaku::ShapeField(word, u"ＳｕｂｅｒｉＤａｔａ", &after, arn::kSlideFace);
        wordkeikaku::WaterField(word, &after);
    }
    // Replaces what the fill has just set. A source flag of zero takes the earlier state, a
    // nonzero one the state after the works.
    if (const arn::CCase* before = base.GetBeforeCase()) {
        wordkeikaku::ShapeField(word, u"ＢｅｆＴｉｋｅｉ", before, arn::kTerrain);
        wordkeikaku::ShapeField(
            word, u"ＳｕｂｅｒｉＤａｔａ", plan->m_nSlipFrom != 0 ? &after : before, arn::kSlideFace);
        wordkeikaku::WaterField(word, plan->m_nWaterFrom != 0 ? &after : before);
    }
    WordMidasi(CString(u"計算条件"), 0, false);
    word.InsertBlock(stem + CString(t.lastBlock));
    // WordKeikakuLineKekka starts from this count; as 36 is above its limit of 29, the results
    // begin on a new page.
    m_nWordLine = 36;
}

// Unlike the conditions, this depends on m_nWordLine from the part before it. It works on a local
// copy and does not write the new position back.
void CPrnManager::WordKeikakuLineKekka(bool fill)
{
    arn::CProjectLineData* plan = WordKeikakuPlan(fill);
    if (!m_pWord || !plan)
        return;
    const KeikakuLineTexts& t = fill ? kKeikakuLineFill : kKeikakuLineCut;
    CWordServer& word = *m_pWord;
    const CString stem(kKeikakuKekka);
    arn::CProjectLineBase& base = plan->GetBase();
    const CString none;
    int n = m_nWordLine;
    if (n > 29) {
        WordSetReturn();
        n = 0;
    }
    word.SetField(CString(u"ｓｔｒＣｕｔＷ"), CString(t.labels[0]));
    word.SetField(CString(u"ｓｔｒＹ"), CString(t.labels[1]));
    word.SetField(CString(u"ｓｔｒＫｉｒｉｄｏ"), CString(t.labels[2]));
    WordMidasi(CString(u"計算結果"), 0, false);
    word.InsertBlock(stem + CString(u"７"));
    n += 5;
    for (int i = 0; i < base.GetSize(); ++i) {
        if (i == 0 || n % 35 == 0) {
            if (i > 0) {
                WordSetReturn();
                n = 0;
            }
            // Repeated at the top of each page, while the closing block is written once, after the
            // loop.
            word.InsertBlock(stem + CString(u"ＨＥＡＤ"));
        }
        const arn::CProjectStep& step = *base.GetAt(i);
        for (const char16_t* f : {u"Ｙ", u"Ｆｓ", u"Ｐｒ", u"ＣｕｔＷ"})
            word.SetField(CString(f), CString(u"-"));
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, INT_MIN, none));
        // Both quantities go into the field ＣｕｔＷ; only its heading, set before the loop, tells a
        // cut from a fill.
        const double quantity = fill ? step.m_fill : step.m_cut;
        if (arn::isvalids(step.m_checkY))
            word.SetField(CString(u"Ｙ"), FormatNum(step.m_checkY, 34, true, none));
        if (arn::isvalids(step.m_Fs))
            word.SetField(CString(u"Ｆｓ"), FormatNum(step.m_Fs, 13, true, none));
        if (arn::isvalids(step.m_Pr))
            word.SetField(CString(u"Ｐｒ"), FormatNum(step.m_Pr, 25, true, none));
        if (arn::isvalids(quantity))
            word.SetField(CString(u"ＣｕｔＷ"), FormatNum(quantity, 33, true, none));
        // A step without its elevation lies at neither end of the works.
        CString remark;
        // The tolerance absorbs rounding in the elevations: 120.0004 counts as 120, 120.0006 does
        // not. If both ends lie that close together, the first remark wins.
        if (arn::isvalids(step.m_checkY) && std::fabs(step.m_checkY - plan->m_y1) < 0.0005)
            remark = CString(t.firstRemark);
        else if (arn::isvalids(step.m_checkY) && std::fabs(step.m_checkY - plan->m_y2) < 0.0005)
            remark = CString(t.secondRemark);
        // Set even when empty, so that the remark of an end position does not carry over into the
        // next row.
        word.SetField(CString(u"ｓｔｒＢｉｋｏｕ"), remark);
        // A step that was not calculated gets a dash. Otherwise a factor equal to the planned one
        // is OK.
        const char16_t* judgement = step.m_bCalc == 0 ? u"-" : (step.m_Fs >= plan->m_pFs ? u"OK" : u"OUT");
        word.SetField(CString(u"判定"), CString(judgement));
        word.InsertBlock(stem + CString(u"ＤＡＴＡ"));
        ++n;
    }
    // Outside the loop and without a condition, so it is written even when the plan has no steps.
    word.InsertBlock(stem + CString(t.closingBlock));
}
