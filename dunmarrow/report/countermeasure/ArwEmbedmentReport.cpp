// The design report of a steel sheet-pile wall, second half: the subgrade
// reaction of the layers, β per layer, the required embedment length, the
// checks of stress and displacement and the five figures.
#include "countermeasure/PrmMeasure.h"
#include "model/Case.h"
#include "model/Core.h"
#include "report/countermeasure/ArwReportTexts.h"
#include "report/countermeasure/MeasureReportWriter.h"

#include <QImage>

#include <cmath>

// Lays the stored sheet-pile results out as three layer tables, the checks and the figures, with
// one flow for paper and Word. The design values come ready from measure.arwRes; only the dashes,
// the note on the lowest layer and the inequality signs are decided here. Most items carry a Word
// name and a print slot, and a null block name or number leaves that medium out. The soil rows are
// fetched once and walked three times. Fields are sent before the block that shows them, and each
// table is closed with EndPart before the page feed.
void CCore::printArwEmbedment(CMeasureReportWriter& out, CPrmMeasure& measure)
{
    const CPrmMesArw& prm = measure.arw;
    CPrmMesArwRes& res = measure.arwRes;
    const CPrmMesArwResValue& v = res.values;
    const CString dash2(kArwDash2);
    const CString dash4(kArwDash4);
    const CString dash5(kArwDash5);
    const CString dashTab(kArwDashTab);
    auto text = [](double value, int decimals, const CString& blank) {
        return value == BLANK_DOUBLE ? blank : FormatDouble(value, decimals);
    };

    CArray<tagMARW_SOIL*> rows;
    res.soil.GetHanryokuSoil(rows);

    // F: subgrade reaction; parts of 15, 35 and the rest.
    const char16_t* tableF = u"ＬｉｑＡｒｗ４＿１＿表";
    out.Block(u"ＬｉｑＡｒｗ４", "28");
    out.Reset();
    out.Block(nullptr, "29");
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_SOIL& r = *rows[i];
        // Breaks fall at fixed indexes, not at a repeating interval: 80 rows give parts of 15, 35
        // and 30, and nothing splits the last part further.
        if (i == 15 || i == 50)
            out.BreakPart(tableF, "29");
        out.Cell({u"ＮＯ", 140}, FormatInt(r.rowNo, BLANK_INT));
        out.Cell({u"地層", 141}, ArwLayerText(r));
        out.Dbl({u"ｚ", 142}, r.z, 3);
        out.Dbl({u"Ｈｉ", 143}, r.Hi, 3);
        if (r.reaction) {
            // A layer of class 2 keeps its kH but shows dashes for the reduced value and for Ru,
            // even if the row holds numbers for them.
            const bool firm = r.liqClass == 2;
            out.Cell({u"ｋＨ", 144}, FormatDouble(r.GetKh(), 3));
            out.Cell({u"ｋＨｄ", 145}, firm ? dash4 : text(r.GetKhL(), 3, dash4));
            out.Cell({u"Ｒｕ", 146}, firm ? dash2 : text(r.GetRu(), 3, dash2));
            out.Cell({u"ｋＨ０", 147}, r.khGiven ? dashTab : text(r.GetKh0(), 2, dash4));
            out.Cell({u"Ｅ０算出方法", 148}, r.GetE0MethodStr());
            out.Dbl({u"α", 149}, r.GetAlpha(), 0);
            out.Dbl({u"Ｅ０", 150}, r.GetE0(), 2);
            out.Dbl({u"ＡｖｅＮ", 151}, r.N, 3);
        } else {
            out.Cell({u"ｋＨ", 144}, dash4);
            out.Cell({u"ｋＨｄ", 145}, dash4);
            out.Cell({u"Ｒｕ", 146}, dash2);
            for (const MeasureSlot& f : {MeasureSlot {u"ｋＨ０", 147}, MeasureSlot {u"Ｅ０算出方法", 148},
                     MeasureSlot {u"α", 149}, MeasureSlot {u"Ｅ０", 150}, MeasureSlot {u"ＡｖｅＮ", 151}})
                out.Cell(f, dashTab);
        }
        out.EndRow("30");
    }
    out.EndPart(tableF);
    out.Return();

    // G: β per layer; parts of 30, 45 and the rest. β of the embedment
    // starts below the top layer of the support depth.
    const char16_t* tableG = u"ＬｉｑＡｒｗ４＿２＿表";
    out.Block(u"ＬｉｑＡｒｗ４＿２", "31");
    out.Block(nullptr, "32");
    int support = -1;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_SOIL& r = *rows[i];
        if (i == 30 || i == 75)
            out.BreakPart(tableG, "32");
        // The mark moves to the latest support row met so far, and the comparison below is strict,
        // so the marked row itself still shows a dash. If row index 3 is marked, β of the
        // embedment appears from index 4 on.
        if (r.support)
            support = i;
        const bool below = support >= 0 && i > support;
        out.Cell({u"ＮＯ", 160}, FormatInt(r.rowNo, BLANK_INT));
        out.Cell({u"支持深度上層", 161}, ArwMark(r.support));
        out.Cell({u"地盤反力", 162}, ArwMark(r.reaction));
        out.Cell({u"地層", 163}, ArwLayerText(r));
        out.Dbl({u"ｚ", 164}, r.z, 3);
        out.Dbl({u"Ｈｉ", 165}, r.Hi, 3);
        out.Cell({u"根入れβ", 166}, below ? text(r.beta1, 4, dash2) : dash2);
        out.Cell({u"断面変位β", 167}, text(r.beta2, 4, dash2));
        out.EndRow("33");
    }
    out.EndPart(tableG);
    out.Return();

    // H: the required embedment; parts of 15, 35 and the rest.
    const char16_t* tableH = u"ＬｉｑＡｒｗ５＿１＿表";
    out.Reset();
    out.Block(u"ＬｉｑＡｒｗ５", "34");
    out.Block(nullptr, "35");
    // The table walks the rows from the top again, so the mark left by the previous loop must be
    // cleared, or the layers above the support would count as below it.
    support = -1;
    // Follows the running sum until it attains C. With C at 3.0 and sums of 1.2, 2.5, 3.4 and 4.0
    // it stays at 3.4, since later rows fail the test. The start relies on the blank marker
    // comparing below C.
    double reach = BLANK_DOUBLE;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_SOIL& r = *rows[i];
        if (i == 15 || i == 50)
            out.BreakPart(tableH, "35");
        if (r.support)
            support = i;
        const bool below = support >= 0 && i > support;
        out.Cell({u"ＮＯ", 170}, FormatInt(r.rowNo, BLANK_INT));
        out.Cell({u"地層", 171}, ArwLayerText(r));
        out.Dbl({u"ｚ", 172}, r.z, 3);
        out.Dbl({u"Ｈｉ", 173}, r.Hi, 3);
        out.Cell({u"根入れβ", 174}, below ? text(r.beta1, 4, dash2) : dash2);
        out.Cell({u"βＨｉ", 175}, below ? text(r.betaH, 4, dash2) : dash2);
        out.Cell({u"ΣβＨｉ", 176}, below ? text(r.sumBetaH, 4, dash2) : dash2);
        out.Cell({u"定数マイナス", 177}, below ? text(r.restC, 4, dash5) : dash5);
        out.Cell({u"ｌｒｉ", 178}, below ? text(r.lri, 3, dash2) : dash2);
        // The reach stops at the first ΣβHi that attains the constant.
        if (v.C > reach)
            reach = r.sumBetaH;
        out.EndRow("36");
    }
    out.EndPart(tableH);
    out.FieldDbl({u"ｌｒ", 180}, v.lr, arwdigits::kLength);
    // True when even the last sum stays under C, as with sums ending at 2.5 for a C of 3.0. A
    // reach still blank means there was no sum to compare, so no note is given.
    const bool short_ = v.C > reach && reach != BLANK_DOUBLE;
    out.Field({u"最下層未満", 181}, short_ ? CString(u"※ 最下層のβを以深の層にも適用した") : CString());
    out.Block(u"ＬｉｑＡｒｗ５＿１＿合計", "37");
    out.FieldDbl({u"根入れ長", 182}, v.neireL, arwdigits::kLength);
    out.FieldDbl({u"Ｌｒｍｉｎ", 183}, v.lrmin, arwdigits::kLength);
    out.FieldDbl({u"ＭＡＸ", 184}, v.l, arwdigits::kLength);
    out.FieldDbl({u"丸め前Ｌ", 185}, v.Ldash, 3);
    out.FieldDbl({u"丸め後根入れ長", 186}, v.lMarume, 3);
    out.Field({u"ｌｂ－", 187}, prm.lbFlag ? FormatDouble(prm.GetLb(), 3) : CString("0"));
    // A cleared lminFlag decides alone, whatever neireFlag says; neireFlag only chooses between
    // blocks 39 and 38 when lminFlag is set.
    if (!prm.lminFlag)
        out.Block(u"ＬｉｑＡｒｗ５＿２＿Ｌｍｉｎ－", "40");
    else if (prm.neireFlag)
        out.Block(u"ＬｉｑＡｒｗ５＿２＿根入れＯＮ", "39");
    else
        out.Block(u"ＬｉｑＡｒｗ５＿２", "38");
    out.Return();

    // Checks of stress and displacement.
    out.FieldDbl({u"Ｍｍａｘ", 190}, v.Mmax, arwdigits::kMoment);
    out.FieldDbl({u"ｙｍａｘ", 191}, v.deltaMax, arwdigits::kDisplacement);
    // The blank marker is passed on as it is, because taking its absolute value could turn it into
    // an ordinary number. A moment of -85.2 becomes 85.2.
    out.FieldDbl(
        {u"Ｍｍａｘ絶対値", 192}, v.Mmax == BLANK_DOUBLE ? BLANK_DOUBLE : std::fabs(v.Mmax), arwdigits::kMoment);
    out.FieldDbl({u"σ", 193}, v.sgm, arwdigits::kStress);
    // The sign is worked out here from the two stresses, while OK or OUT comes from the stored
    // flag, so a change to the criterion has to reach both. Equal stresses give ≦.
    out.Field({u"応力度不等号", 194}, CString(v.sgm > v.sgmA ? u"＞" : u"≦"));
    out.Field({u"応力度の照査", 195}, CString(v.sgmOK ? "OK" : "OUT"));
    out.Block(u"ＬｉｑＡｒｗ６", "41");
    // The displacement check is optional; without the flag neither its fields nor block 42 are
    // sent.
    if (prm.deltaFlag) {
        out.Field({u"変位不等号", 196}, CString(v.deltaMax > v.deltaA ? u"＞" : u"≦"));
        out.Field({u"変位の照査", 197}, CString(v.deltaOK ? "OK" : "OUT"));
        out.Block(u"ＬｉｑＡｒｗ６＿変位", "42");
    }

    // Figures.
    if (out.IsWord()) {
        const struct
        {
            int slot;
            const char16_t* name;
        } figures[] = {{0, u"変位図"}, {1, u"曲げモーメント図"}, {2, u"荷重分布図"}, {3, u"矢板設計図"},
            {6, u"地形モデル図_対策工"}};
        // Detach hands the image over and InsertPicture takes ownership by the move, so nothing is
        // freed here. A slot that yields no image is passed over.
        for (const auto& f : figures)
            if (std::unique_ptr<QImage> image = m_Bitmap[f.slot].Detach())
                m_pWord->InsertPicture(CString(f.name), std::move(image));
    }
    out.Block(u"ＬｉｑＡｒｗ６＿グラフ", "43");
    out.Return();
    out.Block(u"ＬｉｑＡｒｗ６＿図", "44");
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The extra terrain figure belongs to case number 0 only; with another active case, or none,
    // it is left out in both media.
    if (active != nullptr && active->m_prmCase.number == 0) {
        if (out.IsWord()) {
            out.Block(u"ＳｅｔＴａｔｅ", nullptr);
            out.Block(u"ＬｉｑＡｒｗ６＿地形モデル図＿対策工", nullptr);
            out.Block(u"ＳｅｔＹｏｋｏ", nullptr);
        } else {
            out.Return();
            out.Block(nullptr, "45");
        }
    }
    // Paper: what follows (the frame analysis) starts on a page of its own,
    // as the section end gives it in Word.
    if (!out.IsWord())
        out.Return();
}
