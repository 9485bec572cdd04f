// The liquefaction result table: row by row whether the judgement is needed
// at that depth and why, under the limits of the standard in force. It also
// tells the drivers whether any row is judged at all (the no-judgement flag).
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

struct ResultRow
{
    CString no, depth, n, age, soil;
    CString fc, cc, ip, d50, d10;
    CString depthTest, finesTest, grainTest;
    CString judge;
    bool mismatch = false;
};

ResultRow MakeRow(CPrmAnapack& p, const CDataRef& ref, bool arch, int i, double maxDepth)
{
    const tagBORING& b = *p.BoringPlan().GetAt(i);
    CPrmSoil& soil = p.SoilPlan();
    const tagSOIL* layer = b.soilIndex >= 0 && b.soilIndex < soil.GetSize() ? soil.GetAt(b.soilIndex) : nullptr;
    const tagTEST* test = p.test().GetAtDepth(b.depth);
    const double fc = test ? test->FC : BLANK_DOUBLE;
    const double cc = test ? test->Cc : BLANK_DOUBLE;
    const double ip = test ? test->Ip : BLANK_DOUBLE;
    const double d50 = test ? test->D50 : BLANK_DOUBLE;
    const double d10 = test ? test->D10 : BLANK_DOUBLE;

    ResultRow r;
    r.no = No(i + 1);
    r.depth = FormatDouble(b.depth, 3);
    r.n = NText(b.N);
    r.age = layer ? layer->GetAgeStr(false) : CString();
    r.soil = layer ? layer->GetSoilTypeStr(false) : CString();
    r.fc = FormatDouble(fc, 1);
    r.cc = FormatDouble(cc, 1);
    r.ip = FormatDouble(ip, 1);
    r.d50 = FormatDouble(d50, 3);
    r.d10 = FormatDouble(d10, 3);
    // The depth test reads the point's own groundwater depth, whatever
    // frame the remark above the table used.
    const double hw = p.hw();
    if (hw != BLANK_DOUBLE)
        r.depthTest = hw <= b.depth && b.depth <= maxDepth ? Circle() : Dash();
    if (arch) {
        if (fc != BLANK_DOUBLE)
            r.finesTest = ref.JudgeFCCCIp(fc, cc, ip) ? Dash() : Circle();
    } else {
        if (fc != BLANK_DOUBLE)
            r.finesTest = ref.JudgeFCIp(fc, ip) ? Dash() : Circle();
        if (d50 != BLANK_DOUBLE || d10 != BLANK_DOUBLE)
            r.grainTest = ref.JudgeD10(d10) || ref.JudgeD50(d50) ? Dash() : Circle();
    }
    r.judge = b.bJudge ? CString(u"する") : CString(u"しない");
    if (b.ness >= 1 && b.ness <= 8)
        r.judge = Dash();
    else if (b.ness >= 9 && b.ness <= 12)
        r.mismatch = b.bJudge != 0;
    else if (b.ness == 13)
        r.mismatch = b.bJudge == 0;
    return r;
}

// Groundwater depth the remark above the table judges.
double RemarkWater(CPrmAnapack& p)
{
    if (p.Model() == 0)
        return p.hw();
    return p.bInspectSurface() ? p.DepthWaterInspect() : p.DepthWaterPlan();
}

CString WaterRemark(CPrmAnapack& p, bool word)
{
    const double w = RemarkWater(p);
    if (w == BLANK_DOUBLE)
        return CString(word ? u"・・・(液状化の判定不要)" : u"・・・(液状化の判定不要）");
    if (w <= 10.0)
        return CString(u"・・・10m以内(液状化の判定必要）");
    if (p.bOverJudge())
        return CString(" ");
    return CString(u"・・・10m超(液状化の判定不要）");
}

bool SurveyedSurface(CPrmAnapack& p) { return p.Model() != 0 && p.bInspectSurface() != 0; }

} // namespace

void CCore::PrintLiqResult(CData* data, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const bool arch = CData::IsRefArch(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    m_bNoJudge = true;
    const CString fh(type == 9 ? "LiqCalc_Arch2019.gfm" : "LiqCalc.gfm");
    const CString fr(type >= 5 && type <= 8 ? "LiqCalc_H24.gfm" : "LiqCalc.gfm");

    SetPrintStr(61, Whole(ref->GetDepthLiquid()));
    SetPrintStr(62, Whole(ref->GetLimFC()));
    SetPrintStr(63, Whole(ref->GetLimIp()));
    if (arch) {
        SetPrintStr(66, Whole(ref->GetLimCC()));
    } else {
        SetPrintStr(64, Whole(ref->GetLimD50()));
        SetPrintStr(65, Whole(ref->GetLimD10()));
    }
    SetPrintStr(67, CString(quake.IsEpochCalc() ? u"する" : u"しない"));
    SetPrintStr(68, CString(quake.IsClayCalc() ? u"する" : u"しない"));
    const CString head(arch ? "11" : "0");
    const CString header(arch ? "13" : "5");
    const CString rowBlock(arch ? "14" : "6");
    const CString mismatchBlock(arch ? "12" : "9");
    CString footer(arch ? "15" : "7");
    layout.SetPage(fh, 1, head);
    if (!arch)
        SetPrintStr(140, WaterRemark(*p, false));
    layout.SetPage(fr, 1, CString(p->Model() == 0 ? "3" : p->bInspectSurface() ? "2" : "4"));
    if (SurveyedSurface(*p))
        footer += CString(",8");
    layout.SetPage(fh, 1, header);

    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    int listed = 0;
    for (int i = 0; i < p->BoringPlan().GetSize(); ++i) {
        if (p->BoringPlan().GetAt(i)->depth > maxDepth)
            continue;
        if (listed == 30 || listed == 75) {
            layout.SetPage(fr, 1, footer);
            layout.SetReturn();
            // A page the table goes on to is headed with the section's title.
            layout.SetPage(fh, 1, kContinuedTitle);
            layout.SetPage(fh, 1, header);
        }
        const ResultRow r = MakeRow(*p, *ref, arch, i, maxDepth);
        const CString cols[] = {r.no, r.depth, r.n, r.age, r.soil};
        for (int k = 0; k < 5; ++k)
            SetPrintStr(k, cols[k]);
        if (arch) {
            const CString rest[] = {r.fc, r.cc, r.ip, r.depthTest, r.finesTest, r.judge};
            for (int k = 0; k < 6; ++k)
                SetPrintStr(5 + k, rest[k]);
        } else {
            const CString rest[] = {r.fc, r.ip, r.d50, r.d10, r.depthTest, r.finesTest, r.grainTest, r.judge};
            for (int k = 0; k < 8; ++k)
                SetPrintStr(5 + k, rest[k]);
        }
        if (r.judge == CString(u"する"))
            m_bNoJudge = false;
        ++listed;
        layout.SetPage(fr, 1, r.mismatch ? mismatchBlock : rowBlock);
    }
    layout.SetPage(fr, 1, footer);
}

void CCore::PrintLiqResultWord(CData* data, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const bool arch = CData::IsRefArch(type);
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;

    word.SetField(CString(u"深さ判定"), Whole(ref->GetDepthLiquid()));
    word.SetField(CString(u"ＦＣ判定"), Whole(ref->GetLimFC()));
    word.SetField(CString(u"Ｉｐ判定"), Whole(ref->GetLimIp()));
    if (arch) {
        word.SetField(CString(u"Ｃｃ判定"), Whole(ref->GetLimCC()));
    } else {
        word.SetField(CString(u"Ｄ５０判定"), Whole(ref->GetLimD50()));
        word.SetField(CString(u"Ｄ１０判定"), Whole(ref->GetLimD10()));
    }
    word.SetField(CString(u"洪積"), CString(quake.IsEpochCalc() ? u"する" : u"しない"));
    word.SetField(CString(u"粘性"), CString(quake.IsClayCalc() ? u"する" : u"しない"));
    word.InsertBlock(CString(u"ＬｉｑＣａｌｃ＿１"));
    if (!arch)
        word.SetField(CString(u"水位判定"), WaterRemark(*p, true));
    word.InsertBlock(CString(p->Model() == 0 ? u"ＬｉｑＣａｌｃ＿２＿調査時地形"
            : p->bInspectSurface()           ? u"ＬｉｑＣａｌｃ＿２＿調査時地表真"
                                             : u"ＬｉｑＣａｌｃ＿２＿調査時地表偽"));

    m_bNoJudge = true;
    const CString footer = CString(u"ＬｉｑＣａｌｃ＿４＿") + CString(SurveyedSurface(*p) ? u"１" : u"２");
    const CString header(u"ＬｉｑＣａｌｃ＿３＿１");
    const double maxDepth = p->GetMaxDepthAnalyzeContext(ref);
    // The first page holds 28 rows under the head, later pages 44.
    int c = 16;
    word.InsertBlock(header);
    for (int i = 0; i < p->BoringPlan().GetSize(); ++i) {
        if (p->BoringPlan().GetAt(i)->depth > maxDepth)
            continue;
        if (c % 44 == 0) {
            word.InsertBlock(footer);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(CString(u"ＬｉｑＣａｌｃ＿ＴＩＴＬＥ"));
            word.InsertBlock(header);
        }
        const ResultRow r = MakeRow(*p, *ref, arch, i, maxDepth);
        word.SetField(CString(u"ＮＯ"), r.no);
        word.SetField(CString(u"深度"), r.depth);
        word.SetField(CString(u"Ｎ値"), r.n);
        word.SetField(CString(u"堆積時代"), r.age);
        word.SetField(CString(u"土質"), r.soil);
        word.SetField(CString(u"ＦＣ"), r.fc);
        word.SetField(CString(u"Ｉｐ"), r.ip);
        word.SetField(CString(u"判定１"), r.depthTest);
        word.SetField(CString(u"判定２"), r.finesTest);
        if (arch) {
            word.SetField(CString(u"Ｃｃ"), r.cc);
        } else {
            word.SetField(CString(u"Ｄ５０"), r.d50);
            word.SetField(CString(u"Ｄ１０"), r.d10);
            word.SetField(CString(u"判定３"), r.grainTest);
        }
        word.SetField(CString(u"結果"), r.judge);
        if (r.judge == CString(u"する"))
            m_bNoJudge = false;
        word.InsertBlock(CString(r.mismatch ? u"ＬｉｑＣａｌｃ＿３＿３" : u"ＬｉｑＣａｌｃ＿３＿２"));
        ++c;
    }
    word.InsertBlock(footer);
}
