// The design report of a sand-compaction-pile countermeasure, on paper (form
// LiqSCP.gfm) and in Word (template LiqSCP.docx): the countermeasure and its
// point, the design conditions, the replacement ratio and the driving pitch,
// the replacement-ratio rows of the design method by boring depth, the
// improved-soil values of the layers of the range and the quantities.
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/estimate/EstyManager.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "report/countermeasure/MeasureReportWriter.h"

namespace {

constexpr int kScpRowsPerPart = 45;

// The name of a pile layout, and the replacement ratio that the rounded
// pitch gives as the layout computes it (the pitch's own formula is the
// countermeasure's).
struct ScpLayoutTexts
{
    const char16_t* name;
    const char16_t* ratio;
};

ScpLayoutTexts LayoutTexts(int haichi)
{
    static const ScpLayoutTexts layouts[] = {
        {u"正方形配置", u"as = As/x1² ="},
        {u"正三角形配置", u"as = 2/√3×As/x1² ="},
        {u"菱形配置", u"as = As/(x1×x2) ="},
    };
    return haichi >= 0 && haichi < 3 ? layouts[haichi] : ScpLayoutTexts {u"", u""};
}

// The cells of a ratio row after its number and depth.
constexpr MeasureSlot kScpRatioValues[] = {{u"Ｎ０", 32}, {u"目標Ｎ", 33}, {u"改良後Ｎ", 44}, {u"σｖ", 34},
    {u"ｅｍａｘ", 35}, {u"ｅｍｉｎ", 36}, {u"Ｄｒ０", 37}, {u"ｅ０", 38}, {u"Ｄｒ１", 39}, {u"ｅ１", 40}, {u"ａｓ", 41},
    {u"β", 42}, {u"Ｎ１ｄ", 43}, {u"ΔＮｆ", 42}, {u"Ｒｃ", 43}, {u"必要ａｓ", 45}};

} // namespace

void CCore::PrintSCP(CData* data)
{
    if (m_pInsAll == nullptr)
        return;
    CMeasureReportWriter writer(*this, false, "LiqSCP.gfm");
    printSCP(writer, data);
}

void CCore::PrintSCPWord(CData* data)
{
    if (!m_pWord)
        return;
    CMeasureReportWriter writer(*this, true, "LiqSCP.gfm");
    printSCP(writer, data);
}

void CCore::printSCP(CMeasureReportWriter& out, CData*)
{
    CPrmMeasure* measure = GetReportMeasure(1);
    if (measure == nullptr)
        return;
    const CPrmMesScp& scp = measure->scp;
    CPrmMesScpRes& res = measure->scpRes;
    const CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(scp.anaID);

    out.Field({u"改良仕様", 0}, measure->name);
    out.Field({u"地点名", 1}, point != nullptr ? point->Name() : CString());
    out.Field({u"備考", 2}, measure->remark);
    out.Block(u"ＬｉｑＳＣＰ＿０", "0");

    // Design conditions.
    out.FieldDbl({u"ｄｓ", 10}, scp.ds, 0);
    out.Field({u"設計法", 11}, CString(scp.design == 0 ? u"C法" : scp.design == 1 ? u"D法" : u""));
    out.Field({u"配置", 12}, CString(LayoutTexts(scp.haichi).name));
    out.Block(u"ＬｉｑＳＣＰ＿１", "1");
    // Only the diamond layout has a second spacing of its own: the square
    // and the triangle follow from x1 alone.
    if (scp.haichi == 2) {
        out.Field({u"ｘ２", 13}, GetStrHyphen(res.GetSecondPitch(), 3));
        out.Block(u"ＬｉｑＳＣＰ＿１＿ｘ２", "14");
    }
    const bool byTarget = scp.bDasetuByChikan == 1 && scp.bChikanByTarget == 1;
    out.Field({u"目標ＦＬ", 14},
        byTarget ? CString(scp.bFlEqual == 1 ? u"FL≧" : u"FL＞") + GetStrHyphen(scp.targetFL, 3) : CString(u"-  "));
    out.Field({u"丸め", 15}, scp.bDasetuByChikan == 1 ? GetStrHyphen(scp.roundX1, 3) : CString(u"-  "));
    out.Field({u"摩擦角算定式", 16}, scp.bNoFai == 1 ? CString(u"算出しない") : scp.GetFaiFormulaStr());
    out.Field({u"改良深度", 17}, GetStrHyphen(res.depthUp, 3) + u" ～ " + GetStrHyphen(res.depthDw, 3));
    out.Field({u"砂杭長", 18}, GetStrHyphen(res.scpHeight(), 3));
    out.Block(u"ＬｉｑＳＣＰ＿１＿２", "15");

    // Replacement ratio and driving pitch.
    out.Field({u"Ａｓ", 20}, GetStrHyphen(CPrmMesScpRes::CalcCrsSecAs(scp.ds), 4));
    // The ratio the design needs: the target when the pitch follows from
    // it, else the ratio the entered pitch gives (the target is 0 then).
    out.Field({u"ａｓ", 21}, GetStrHyphen(scp.bDasetuByChikan == 1 ? res.targetAs : res.chikan, 3));
    out.Field({u"ｘ１式", 22}, scp.GetX1FormulaStr());
    out.Field({u"ｘ１", 23}, GetStrHyphen(res.dasetuX1Raw, 3));
    out.Field({u"ｘ１丸め", 24}, GetStrHyphen(res.dasetuX1, 3));
    out.Field({u"再計算式", 26}, CString(LayoutTexts(scp.haichi).ratio));
    out.Field({u"再計算ａｓ", 25}, GetStrHyphen(res.chikan, 3));
    out.Block(u"ＬｉｑＳＣＰ＿２", "2");
    out.Return();

    // The replacement ratio of each boring depth by the design method: the
    // N the FL search asks for (目標N) with the ratio it needs, the largest
    // of which is the required ratio above, and the N each depth is
    // improved to at the adopted ratio with the ratio it reaches, as the
    // result dialog lists them and as the improved-soil values below
    // average them. A depth outside the improvement gives its depth only.
    const bool methodC = res.design == 0;
    const CPrmMesScpAs& ratios = res.GetScpAsByAs();
    const CPrmMesScpAs& required = res.GetScpAsByFL();
    CPrmAnapack* copy = res.GetAnalyzeNByAs();
    const char16_t* ratioTable = methodC ? u"ＬｉｑＳＣＰ＿３＿表Ｃ" : u"ＬｉｑＳＣＰ＿３＿表Ｄ";
    const char* ratioHead = methodC ? "3" : "4";
    // A value the result dialog does not have shows its dash, as there.
    const CString dash(u"－");
    // A density at the densest state is marked and explained under the table.
    bool densest = false;
    const auto density = [&](const MeasureSlot& f, double Dr) {
        const bool full = res.IsAtFullDensity(Dr);
        densest = densest || full;
        out.Cell(f, IsValidValue(Dr) ? FormatDouble(Dr, scpdigits::kDensity) + (full ? u"*" : u"") : CString());
    };
    out.Block(u"ＬｉｑＳＣＰ＿３", "5");
    out.Reset();
    out.Block(nullptr, ratioHead);
    for (int i = 0; i < ratios.GetSize(); ++i) {
        const tagMSCP_AS& r = *ratios.GetAt(i);
        if (out.Row() == kScpRowsPerPart)
            out.BreakPart(ratioTable, ratioHead);
        double depth = BLANK_DOUBLE;
        if (copy != nullptr && i < copy->BoringPlan().GetSize())
            depth = copy->BoringPlan().GetAt(i)->depth;
        out.Cell({u"ＮＯ", 30}, FormatInt(i + 1, BLANK_INT));
        out.Dbl({u"深度", 31}, depth, scpdigits::kDepth);
        if (i < res.indexUp || i > res.indexDw) {
            // The print slots keep the text of the row before.
            for (const MeasureSlot& f : kScpRatioValues)
                out.Cell(f, CString());
            out.EndRow(methodC ? "6" : "7");
            continue;
        }
        const tagMSCP_AS* need = i < required.GetSize() ? required.GetAt(i) : nullptr;
        out.Dbl({u"Ｎ０", 32}, r.N0, scpdigits::kN);
        out.Dbl({u"目標Ｎ", 33}, need ? need->targetN : BLANK_DOUBLE, scpdigits::kN, dash);
        out.Dbl({u"改良後Ｎ", 44}, r.targetN, scpdigits::kN);
        out.Dbl({u"σｖ", 34}, r.sigmaVb, scpdigits::kStress);
        out.Dbl({u"ｅｍａｘ", 35}, r.emax, scpdigits::kVoid);
        out.Dbl({u"ｅｍｉｎ", 36}, r.emin, scpdigits::kVoid);
        density({u"Ｄｒ０", 37}, r.Dr0);
        out.Dbl({u"ｅ０", 38}, r.e0, scpdigits::kVoid);
        density({u"Ｄｒ１", 39}, r.Dr1);
        out.Dbl({u"ｅ１", 40}, r.e1, scpdigits::kVoid);
        if (methodC) {
            out.Dbl({u"β", 42}, r.beta, scpdigits::kRatio);
            out.Dbl({u"Ｎ１ｄ", 43}, r.N1d, scpdigits::kN);
        } else {
            out.Dbl({u"ΔＮｆ", 42}, r.deltaNf, scpdigits::kN);
            out.Dbl({u"Ｒｃ", 43}, r.Rc, scpdigits::kRatio);
        }
        // The ratio the FL search needs is that of the densest state where
        // the search asked for more.
        const bool needFull = need != nullptr && res.IsAtFullDensity(need->Dr1);
        densest = densest || needFull;
        out.Cell({u"必要ａｓ", 45},
            need && IsValidValue(need->as) ? FormatDouble(need->as, scpdigits::kRatio) + (needFull ? u"*" : u"")
                                           : dash);
        out.Dbl({u"ａｓ", 41}, r.as, scpdigits::kRatio);
        out.EndRow(methodC ? "6" : "7");
    }
    out.EndPart(ratioTable);
    if (densest)
        out.Block(u"ＬｉｑＳＣＰ＿３＿注", "16");
    out.Return();

    // The improved-soil values of the layers. The building standards
    // average no resistance ratio over a layer, so their table has no such
    // column. The average N1 and N read as in the result dialog's grid.
    const bool ratio = !CData::IsRefArch(GetType());
    const char16_t* soilTable = ratio ? u"ＬｉｑＳＣＰ＿４＿表" : u"ＬｉｑＳＣＰ＿４＿表＿建築";
    const char* soilHead = ratio ? "9" : "11";
    // A layer the FL does not judge shows its dash, as the result dialog does.
    // The layers are named as the result dialog names them ("2層").
    const CPrmMesScpSoil& layers = res.GetScpSoil();
    const COwnArray<CDspSpr>& layerRows = res.GetSprSoil(false).m_aSoil;
    out.Block(u"ＬｉｑＳＣＰ＿４", "8");
    out.Block(nullptr, soilHead);
    for (int i = 0; i < layers.GetSize(); ++i) {
        const tagSCPSOIL& r = *layers.GetAt(i);
        if (out.Row() == kScpRowsPerPart)
            out.BreakPart(soilTable, soilHead);
        out.Cell({u"ＮＯ", 50}, i < layerRows.GetSize() ? res.LayerLabel(*layerRows.GetAt(i)) : CString());
        out.Dbl({u"層厚", 51}, r.H, 3);
        out.Dbl({u"ＦＬ", 52}, r.FL, 3, dash);
        out.Dbl({u"ｒｕ", 53}, r.ru, 3);
        if (ratio)
            out.Dbl({u"抵抗比", 54}, r.value2, 3, dash);
        out.Dbl({u"Ｎ１", 55}, r.N1, 3);
        out.Dbl({u"Ｎ", 56}, r.N, 3);
        out.Dbl({u"φ", 57}, r.fai, 1);
        out.EndRow(ratio ? "10" : "12");
    }
    out.EndPart(soilTable);

    // The quantities: a pile's driving length, the piles of a square metre
    // of construction area and the fill material of one pile.
    CEstyJouken* conditions = m_EstyManager.GetEstyJouken(1);
    const tagMSCP_ESTY q = res.GetQuantities(conditions ? &conditions->m_scp : nullptr);
    out.Field({u"打設長", 60}, GetStrHyphen(q.length, 3));
    out.Field({u"本数", 61}, GetStrHyphen(q.pilesPerM2, 4));
    out.Field({u"材料名", 62}, q.itemName.IsEmpty() ? CString(u"材料") : q.itemName);
    out.Field({u"材料数量", 63}, GetStrHyphen(q.itemQuantity, 3));
    // The quantity with its formula, the loss rate K of the estimate
    // conditions making up the fill factor 1 + K.
    CString formula(u"数量 = As × L × (1 + K)");
    if (conditions && IsValidValue(q.itemQuantity))
        formula += u" = " + GetStrHyphen(CPrmMesScpRes::CalcCrsSecAs(scp.ds), 4) + u" m2 × " + GetStrHyphen(q.length, 3)
            + u" m × " + FormatDouble(1.0 + conditions->m_scp.m_dK, 2) + u" (ロス率 K = "
            + FormatDouble(conditions->m_scp.m_dK, 2) + u")";
    out.Field({u"材料数量式", 64}, formula);
    out.Block(u"ＬｉｑＳＣＰ＿５", "13");
}
