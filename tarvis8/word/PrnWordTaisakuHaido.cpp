// The soil-removal and counterweight-fill sections of the countermeasure
// Word report: the fixed dimensions and the varied range of the plan's
// mode, then one row per step with its safety factors and volume.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/printlayout/FormDraw.h"
#include "outside/printlayout/FormReader.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

#include <QImage>

#include <climits>

namespace {

struct EarthworkWordTexts
{
    const char16_t* change[4];
    const char16_t* point;
    const char16_t* width;
    const char16_t* height;
    const char16_t* column[4];
    const char16_t* pointX;
    const char16_t* pointY;
    const char16_t* volume;
};

const EarthworkWordTexts kHaidoWordTexts {{u"基面高変化", u"基面幅変化", u"法高変化", u"法勾配変化"}, u"法肩",
    u"基面幅", u"基面高", {u"基面高", u"基面幅", u"法高", u"法勾配"}, u"法肩 X", u"法肩 Y", u"切土量"};
const EarthworkWordTexts kMoridoWordTexts {{u"天端高変化", u"天端幅変化", u"法高変化", u"法勾配変化"}, u"法尻",
    u"天端幅", u"天端高", {u"天端高", u"天端幅", u"法高", u"法勾配"}, u"法尻 X", u"法尻 Y", u"盛土量"};

// The plan of the report kind: the fill for kind 2, the soil removal else.
arn::CHaidoData& EarthworkWordPlan(arn::CTaisakukou& data, bool fill)
{
    return fill ? static_cast<arn::CHaidoData&>(data.GetMorido()) : data.GetHaido();
}

int EarthworkWordMode(const arn::CHaidoData& plan) { return plan.m_nMode >= 0 && plan.m_nMode < 4 ? plan.m_nMode : 0; }

double EarthworkWordRounded(double v, int code) { return arn::isvalids(v) ? arn::CUnitFilter::RoundUnit(v, code) : v; }

// The figure of the printed conditions block that matches the Word block
// (its number the last character), labelled as the printed report labels it.
std::unique_ptr<QImage> EarthworkWordSketch(
    const EarthworkWordTexts& texts, int mode, bool berm, const CString& wordBlock)
{
    const CString folder = CPrnManager::FindPrnFolder();
    if (folder.IsEmpty())
        return nullptr;
    const auto form = ReadFormFile(folder + CString(u"HaidoJouken.gfm"), nullptr);
    const QString digit = wordBlock.Right(1).ToQString().normalized(QString::NormalizationForm_KC);
    auto slotText = [&](int slot) {
        switch (slot) {
        case 16:
            return CString(texts.width);
        case 17:
            return CString(texts.change[mode]);
        case 18:
            return CString(mode != 1 ? texts.point : u"");
        case 19:
            return CString(mode != 0 ? texts.height : u"");
        case 20:
            return CString(mode == 1 ? texts.change[1] : u"");
        case 21:
            return CString(mode == 3 ? texts.change[3] : u"");
        case 30:
            return CString(berm ? u"小段" : u"");
        default:
            return CString();
        }
    };
    // The drawing's part of the block, under its heading.
    return DrawBlockPicture(form, CString(digit), slotText, 0, 6, 97, 32, 200);
}

// The page's line limit of the results' rows.
constexpr int kEarthworkWordPageLines = 41;

// The lines of the results part: its heading, the state before the works,
// the table's head and one line a step that has a row.
int EarthworkWordResultLines(const arn::CHaidoData& plan, bool quake, bool before)
{
    const arn::CPlanStepArray& rows = plan.m_cond[size_t(EarthworkWordMode(plan))].m_results;
    if (rows.GetSize() == 0)
        return 1;
    int lines = 1 + (before ? 1 : 0) + 2 + (quake ? 1 : 0);
    for (int i = 0; i < rows.GetSize(); ++i)
        if (rows.GetAt(i))
            ++lines;
    return lines;
}

} // namespace

void CPrnManager::WordHaido() { WordEarthwork(false); }

void CPrnManager::WordMorido() { WordEarthwork(true); }

void CPrnManager::WordHaidoJouken() { WordEarthworkJouken(false); }

void CPrnManager::WordHaidoKekka() { WordEarthworkKekka(false); }

void CPrnManager::WordMoridoJouken() { WordEarthworkJouken(true); }

void CPrnManager::WordMoridoKekka() { WordEarthworkKekka(true); }

void CPrnManager::WordEarthwork(bool fill)
{
    if (!m_pTaisakukou)
        return;
    arn::CHaidoData& plan = EarthworkWordPlan(*m_pTaisakukou, fill);
    bool ran = false;
    for (const arn::CEarthworkCondition& cond : plan.m_cond)
        ran = ran || cond.m_results.GetSize() > 0;
    // A plan that never ran has nothing to report.
    if (!prnkinds::HasPlanCase(plan.m_case, ran))
        return;
    // The sections read the case the plan ran on; the report's own case
    // comes back on return.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &plan.m_case;
    WordTaisakuTitle(CString(fill ? u"押さえ盛土工計算" : u"排土工計算"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    WordAutoCaseName(CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＣＡＳＥ"), 3);
    WordAutoCase();
    WordEarthworkJouken(fill);
    // A results table that fits a page is not split: when its last rows
    // would go over, the results start the next page under their heading.
    const int results = EarthworkWordResultLines(plan, m_pCase->GetQuake() != 0, GetConditionList() != nullptr);
    if (results <= kEarthworkWordPageLines - 1 && m_nWordLine + 1 + results >= kEarthworkWordPageLines)
        WordSetReturn();
    else
        WordTaisakuSpacer();
    WordTaisakuKomidasi(CString(u"計算結果"));
    WordEarthworkKekka(fill);
    m_pCase = reportCase;
}

void CPrnManager::WordMoridoSoil(bool road)
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const arn::CMoridoData& plan = m_pTaisakukou->GetMorido();
    const arn::CKiriMoriData& roadPlan = m_pTaisakukou->GetKiriMori();
    const arn::CFillMaterial& m = road ? roadPlan.m_material : plan.m_material;
    const CString none;
    word->SetField(CString(u"Ｍｏｒｉｄｏ"), CString(u"地層"));
    word->SetField(CString(u"Ｎａｍｅ"), EscapeXml(m.m_name));
    word->SetField(CString(u"Ｓｏｉｌ"), m.m_kind);
    word->SetField(CString(u"Ｇｔ"), FormatNum(m.m_gammaT, 16, true, none));
    word->SetField(CString(u"Ｇｓａｔ"), FormatNum(m.m_gammaSat, 15, true, none));
    word->SetField(CString(u"Ｆａｉ"), FormatNum(m.m_phi, 10, true, none));
    word->SetField(CString(u"ＴａｎＦａｉ"), FormatTanDeg(m.m_phi, true));
    word->SetField(CString(u"Ｃ"), FormatNum(m.m_c, 3, true, none));
    static const char16_t* const treatments[]
        = {u"すべり面を延長", u"水平からの角度指定", u"水平からの角度", u"すべり面からの角度"};
    auto treatment = [](int i) { return CString(i >= 0 && i < 4 ? treatments[i] : u""); };
    word->SetField(CString(u"Ｍａｔｔａｎ"), treatment(m.m_nToe));
    word->SetField(CString(u"Ｔｏｕｂｕ"), treatment(m.m_nHead));
    auto strength = [&](const char16_t* n, double c, double phi) {
        word->SetField(CString(u"Ｆａｉ") + CString(n), FormatNum(EarthworkWordRounded(phi, 10), 10, true, none));
        word->SetField(CString(u"ＴａｎＦａｉ") + CString(n), FormatTanDeg(phi, true));
        word->SetField(CString(u"Ｃ") + CString(n), FormatNum(EarthworkWordRounded(c, 3), 3, true, none));
    };
    // The counterweight fill's ends start from the fill's own strength: where
    // an end gives none the slip keeps the fill's there, as its printed
    // report shows it. The road's ends show only what the user gave for
    // them, blank otherwise, as the road's printed report does. Each end
    // starts afresh (starting the head from the toe's values would show the
    // toe's).
    const double startC = road ? prnkinds::kBlank : m.m_c, startPhi = road ? prnkinds::kBlank : m.m_phi;
    double c = startC, phi = startPhi;
    if (road)
        roadPlan.GetMattanKyoudo(c, phi);
    else
        plan.GetMattanKyoudo(c, phi);
    strength(u"１", c, phi);
    c = startC;
    phi = startPhi;
    if (road)
        roadPlan.GetToubuKyoudo(c, phi);
    else
        plan.GetToubuKyoudo(c, phi);
    strength(u"２", c, phi);
    word->InsertBlock(CString(u"ＶＰ＿ＭｏｒｉｄｏＪｏｕｋｅｎ"));
    m_nWordLine += 11;
}

void CPrnManager::WordBeforeWorks(const arn::CPlanStep& before, bool quake)
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    const CString none;
    word->SetField(CString(u"ＦｓＮ"), FormatNum(before.m_Fs[0], 13, true, none));
    word->SetField(CString(u"ＰｒＮ"), FormatNum(before.m_Pr[0], 25, true, none));
    word->SetField(CString(u"ＦｓＱ"), FormatNum(before.m_Fs[1], 13, true, none));
    word->SetField(CString(u"ＰｒＱ"), FormatNum(before.m_Pr[1], 25, true, none));
    word->InsertBlock(CString(
        quake ? u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿ＮＱ" : u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＢＥＦＯＲＥ＿Ｎ"));
    m_nWordLine += 1;
}

void CPrnManager::WordEarthworkJouken(bool fill)
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou)
        return;
    const EarthworkWordTexts& texts = fill ? kMoridoWordTexts : kHaidoWordTexts;
    const arn::CHaidoData& plan = EarthworkWordPlan(*m_pTaisakukou, fill);
    if (fill) {
        WordMoridoSoil(false);
        WordTaisakuSpacer();
    }
    const int mode = EarthworkWordMode(plan);
    WordTaisakuMidasi(CString(texts.change[mode]));
    const arn::CEarthworkCondition& k = plan.m_cond[size_t(mode)];
    const CString none;
    auto set = [&](const char16_t* name, const CString& value) { word->SetField(CString(name), value); };
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    auto gradient = [&](double v) { return CString(u"1: ") + num(v, 38); };
    if (mode != 3)
        set(u"ＮｏｒｉＫｏｕｂａｉ", gradient(k.m_gradN));
    if (mode != 2)
        set(u"ＮｏｒｉＴａｋａ", num(k.m_height, 34));
    set(u"ＫｏｄａｎＨａｂａ", num(k.m_bermW, 33));
    set(u"ＫｏｄａｎＫｏｕｂａｉ", num(k.m_bermGrad, 39));
    if (mode != 2)
        set(u"Ｃｈａｎｇｅ", CString(texts.change[mode]));
    static const int rangeCodes[4] = {34, 33, 34, 38};
    set(u"Ｍｉｎ", num(k.m_min, rangeCodes[mode]));
    set(u"Ｍａｘ", num(k.m_max, rangeCodes[mode]));
    set(u"Ｐｉｔｃｈ", num(k.m_pitch, rangeCodes[mode]));
    const CString point(texts.point), width(texts.width), height(texts.height);
    CString block;
    if (mode == 0) {
        if (k.m_nRef == 0) {
            set(u"Ｎａｍｅ", point);
            set(u"Ｘ", num(k.m_x, 33));
            set(u"Ｙ", num(k.m_y, 34));
            block = CString(u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿２");
        } else if (k.m_nRef == 1) {
            set(u"Ｎａｍｅ", width);
            set(u"Ｖａｌｕｅ", num(k.m_width, 33));
            block = CString(u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿１");
        }
    } else if (mode == 1) {
        set(u"Ｎａｍｅ", height);
        set(u"Ｖａｌｕｅ", num(k.m_level, 34));
        block = CString(u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿３");
    } else {
        set(u"Ｎａｍｅ１", height);
        set(u"Ｖａｌｕｅ１", num(k.m_level, 34));
        if (k.m_nRef == 0) {
            set(u"Ｎａｍｅ２", point);
            set(u"Ｘ", num(k.m_x, 33));
            set(u"Ｙ", num(k.m_y, 34));
            block = CString(mode == 2 ? u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿５" : u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿７");
        } else if (k.m_nRef == 1) {
            set(u"Ｎａｍｅ２", width);
            set(u"Ｖａｌｕｅ２", num(k.m_width, 33));
            block = CString(mode == 2 ? u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿４" : u"ＶＰ＿ＨａｉｄｏＪｏｕｋｅｎ＿６");
        }
    }
    // An unknown position mode shows no dimensions but keeps their room.
    if (!block.IsEmpty()) {
        // The sketch of the varied dimension, as the printed report draws it
        // beside these values.
        word->InsertPicture(CString(u"EARTHWORK_SKETCH"), EarthworkWordSketch(texts, mode, k.HasBerm(mode), block));
        word->InsertBlock(block);
        m_nWordLine += 4;
    }
    m_nWordLine += 3;
}

void CPrnManager::WordEarthworkKekka(bool fill)
{
    CWordServer* word = GetWord();
    if (!word || !m_pTaisakukou || !m_pCase)
        return;
    const EarthworkWordTexts& texts = fill ? kMoridoWordTexts : kHaidoWordTexts;
    const arn::CHaidoData& plan = EarthworkWordPlan(*m_pTaisakukou, fill);
    const int mode = EarthworkWordMode(plan);
    const arn::CEarthworkCondition& k = plan.m_cond[size_t(mode)];
    const int q = m_pCase->GetQuake() != 0 ? 1 : 0;
    const CString none;
    auto set = [&](const char16_t* name, const CString& value) { word->SetField(CString(name), value); };
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    set(u"Ｕｎｉｔ１", CString(u"(m)"));
    set(u"Ｎａｍｅ１", CString(texts.column[mode]));
    if (mode == 3)
        set(u"Ｕｎｉｔ１", CString());
    int n = 0;
    // Where the width is given the point is the result, and the reverse.
    if (mode == 1 || k.m_nRef == 1) {
        set(u"ＮａｍｅＸ", CString(texts.pointX));
        set(u"ＮａｍｅＹ", CString(texts.pointY));
        n = q ? 6 : 0;
    } else {
        set(u"Ｎａｍｅ２", CString(texts.width));
        n = q ? 9 : 3;
    }
    set(u"ＮａｍｅＶ", CString(texts.volume));
    const CString head = CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString data = CString(u"ＶＰ＿ＨａｉｄｏＫｅｋｋａ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    const arn::CPlanStepArray& rows = k.m_results;
    // What the steps improve on: the case before the works, in the states
    // the steps are computed in.
    if (rows.GetSize() > 0 && GetConditionList()) {
        arn::CPlanStep before;
        plan.KeisanBefore(*GetConditionList(), before);
        WordBeforeWorks(before, q != 0);
    }
    if (rows.GetSize() > 0) {
        word->InsertBlock(head);
        m_nWordLine += 2 + q;
    }
    for (int i = 0; i < rows.GetSize(); ++i) {
        set(u"Ｎｏ", FormatInt(i + 1, INT_MIN, none));
        const arn::CPlanStep* step = rows.GetAt(i);
        if (!step)
            continue;
        switch (mode) {
        case 0:
            set(u"Ｖａｌｕｅ１", num(step->m_h, 34));
            break;
        case 1:
            set(u"Ｖａｌｕｅ１", num(step->m_width, 33));
            break;
        case 2:
            set(u"Ｖａｌｕｅ１", num(step->m_height, 34));
            break;
        default:
            set(u"Ｖａｌｕｅ１", CString(u"1: ") + num(step->m_angle, 38) + CString(u"  "));
            break;
        }
        set(u"Ｖａｌｕｅ２", num(step->m_width, 33));
        set(u"Ｘ", num(step->m_x, 33));
        set(u"Ｙ", num(step->m_y, 34));
        set(u"ＦｓＮ", num(step->m_Fs[0], 13));
        set(u"ＰｒＮ", num(step->m_Pr[0], 25));
        set(u"ＦｓＱ", num(step->m_Fs[1], 13));
        set(u"ＰｒＱ", num(step->m_Pr[1], 25));
        set(u"ＶａｌｕｅＶ", num(fill ? step->m_fill : step->m_cut, 38));
        WordTaisakuRow(head, 2 + q, data, kEarthworkWordPageLines);
    }
}
