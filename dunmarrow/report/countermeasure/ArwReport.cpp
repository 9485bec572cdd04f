// The design report of a steel sheet-pile wall, on paper (form LiqArw.gfm)
// and in Word (template LiqArw.docx), first half: the countermeasure, the
// embankment, the soil table with the liquefaction values, the steel and its
// corrosion, the embedment conditions and the five load tables. The second
// half (ArwEmbedmentReport.cpp) follows in the same call.
#include "countermeasure/PrmMeasure.h"
#include "model/Core.h"
#include "report/countermeasure/MeasureReportWriter.h"
#include "report/countermeasure/ArwReportTexts.h"

// Writes the first half of the sheet-pile wall report through one sequence that serves two sinks.
// The paper and Word entry points differ in the pointer they test and the flag they give the
// writer; both then run printArw, which fetches the calculated countermeasure and hands it, with
// the same writer, to the conditions, the loads and the embedment part. Values go into fields or
// cells first and the block that shows them is laid afterwards, so a value must be set before its
// Block or EndRow. The tables share the writer's row counter, which EndPart sets back to zero for
// the next one.
void CCore::PrintArw(CData* data)
{
    if (m_pInsAll == nullptr)
        return;
    CMeasureReportWriter writer(*this, false, "LiqArw.gfm");
    printArw(writer, data);
}

void CCore::PrintArwWord(CData* data)
{
    // In Word mode the writer dereferences m_pWord without a test of its own, so this check has to
    // come before the first field.
    if (!m_pWord)
        return;
    // The form name is read just where the writer lays paper blocks, so it has no effect on the
    // Word output.
    CMeasureReportWriter writer(*this, true, "LiqArw.gfm");
    printArw(writer, data);
}

void CCore::printArw(CMeasureReportWriter& out, CData*)
{
    // Type 4 must be the selected countermeasure of the active case and its results must not be
    // cleared. Otherwise null comes back and the report ends before any field or block is written.
    CPrmMeasure* measure = GetReportMeasure(4);
    if (measure == nullptr)
        return;
    out.Field({u"改良仕様", 0}, measure->name);
    out.Field({u"備考", 1}, measure->remark);
    out.Block(u"ＬｉｑＡｒｗ＿０", "0");
    out.Block(u"ＬｉｑＡｒｗ＿１", "1");
    out.Return();
    printArwConditions(out, *measure);
    printArwLoads(out, *measure);
    printArwEmbedment(out, *measure);
}

void CCore::printArwConditions(CMeasureReportWriter& out, CPrmMeasure& measure)
{
    const CPrmMesArw& prm = measure.arw;
    const CPrmMesArwRes& res = measure.arwRes;
    const CPrmMesArwResValue& v = res.values;
    const CString dash1(kArwDash1);
    const CString dash2(kArwDash2);

    // Embankment.
    out.FieldDbl({u"Ｂｕ", 10}, v.Bu, 3);
    out.FieldDbl({u"Ｂｂ", 11}, v.Bb, 3);
    out.FieldDbl({u"盛土高さ", 12}, v.h, 3);
    out.FieldDbl({u"盛土勾配", 13}, v.n, 2);
    out.FieldDbl({u"γｔ", 14}, v.gt, 3);
    // With the surcharge switched off a dash is printed, even if v.q still holds a number.
    out.Field({u"上載荷重", 15}, prm.qFlag ? FormatDouble(v.q, 2) : CString(kArwSurchargeOff));
    out.Block(u"ＬｉｑＡｒｗ＿２＿１", "2");
    out.Block(u"ＬｉｑＡｒｗ＿２＿２", "3");

    // Soil table: parts of 28, 45 and the rest.
    out.Block(nullptr, "4");
    const CPrmMesArwSoil& soil = res.soil;
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagMARW_SOIL& r = *soil.GetAt(i);
        // The breaks go by row index: rows 1 to 28 form the first part, rows 29 to 73 the second
        // and row 74 starts the third. The test runs before the row is written, so a table of
        // exactly 28 rows gets no empty second part.
        if (i == 28 || i == 73)
            out.BreakPart(u"ＬｉｑＡｒｗ＿２＿２＿表", "4");
        // Rows of liquefaction class 2 show dashes for the two reduced values, whatever the record
        // holds. The dash must be written out, because a print slot keeps the text of the row
        // before.
        const bool firm = r.liqClass == 2;
        out.Cell({u"ＮＯ", 20}, FormatInt(i + 1, BLANK_INT));
        out.Cell({u"支持深度上層", 21}, ArwMark(r.support));
        out.Cell({u"地盤反力", 22}, ArwMark(r.reaction));
        out.Cell({u"地層", 23}, ArwLayerText(r));
        out.Dbl({u"ｚ", 24}, r.z, 3);
        out.Dbl({u"Ｈｉ", 25}, r.Hi, 3);
        out.Dbl({u"単位重量水位下", 26}, r.gt2, 1);
        out.Dbl({u"ＦＬ", 27}, r.FL, 3);
        out.Dbl({u"ＦＬＢ", 28}, r.FLB, 3);
        out.Cell({u"Ｈｉｄ", 29}, firm ? dash1 : FormatDouble(r.resHi, 3));
        out.Cell({u"Ｇｔ２Ｈｉｄ", 30}, firm ? dash2 : FormatDouble(r.gtH, 3));
        out.EndRow("5");
    }
    // Word receives the table here as one block, filled from the cells gathered since the last
    // break; paper has already laid its rows one by one. The totals that follow are plain fields
    // in a block of their own.
    out.EndPart(u"ＬｉｑＡｒｗ＿２＿２＿表");
    out.FieldDbl({u"ΣＨｉｄ", 31}, v.runH, 3);
    out.FieldDbl({u"ΣＧｔ２Ｈｉｄ", 32}, v.runGH, 3);
    out.Block(u"ＬｉｑＡｒｗ＿２＿２＿表＿合計", "6");
    out.FieldDbl({u"地下水位", 33}, v.hw, 3);
    out.FieldDbl({u"Ｈｄｚ", 34}, v.zLiqBottom, 3);
    out.FieldDbl({u"Ｈ", 35}, v.sumH, 3);
    out.FieldDbl({u"ｄｚ", 36}, v.zs, 3);
    out.FieldDbl({u"設計水平震度", 37}, v.k, 2);
    out.FieldDbl({u"水の単位体積重量", 38}, v.gw, 1);
    out.FieldDbl({u"Ｇｔ２Ｈ", 39}, v.gtBar, 3);
    out.Block(u"ＬｉｑＡｒｗ＿２＿２＿２", "7");
    out.Return();

    // Steel and embedment.
    const tagMARW_STEEL& steel = res.steel;
    out.Field({u"呼び名", 40}, steel.strName);
    out.Field({u"規格", 41}, prm.grade);
    out.FieldDbl({u"寸法Ｗ", 42}, steel.dW, arwdigits::kWidth);
    out.FieldDbl({u"寸法Ｈ", 43}, steel.dH, arwdigits::kWidth);
    out.FieldDbl({u"寸法ｔ", 44}, steel.dT, arwdigits::kThickness);
    out.FieldDbl({u"１ｍ質量", 45}, steel.dPileMass, arwdigits::kMass);
    out.FieldDbl({u"有効高さ", 46}, steel.dHsp, arwdigits::kThickness);
    out.FieldDbl({u"断面二次モーメント", 47}, steel.dI, 0);
    out.FieldDbl({u"断面係数", 48}, steel.dZ, 0);
    out.FieldDbl({u"弾性係数", 49}, v.E, 0);
    out.FieldDbl({u"許容応力度", 50}, v.sgmA, arwdigits::kAllowedStress);
    // For the allowable displacement, lb and Lmin the flag decides, not the value: a switched-off
    // condition prints a dash even when a number is stored.
    out.Field({u"許容変位量", 51}, prm.deltaFlag ? FormatDouble(v.deltaA, arwdigits::kDisplacement) : dash2);
    out.FieldDbl({u"ｌａ", 52}, v.la, 3);
    out.Field({u"ｌｂ", 53}, prm.lbFlag ? FormatDouble(prm.GetLb(), 3) : dash2);
    out.Field({u"Ｌｍｉｎ", 54}, prm.lminFlag ? FormatDouble(v.Lmin, arwdigits::kLength) : dash2);
    out.FieldDbl({u"矢板全長丸め", 55}, v.Lpitch, 3);
    out.FieldDbl({u"Ｌ", 56}, v.L, arwdigits::kLength);
    out.FieldDbl({u"根入れ定数", 57}, v.C, 1);
    out.Field({u"根入れモデル", 58}, CString(v.neiModel == 0 ? u"有限長" : u"半無限長"));
    out.Block(u"ＬｉｑＡｒｗ＿２＿３", "8");
    out.Block(u"ＬｉｑＡｒｗ＿２＿４", "9");

    // Corrosion.
    if (prm.g1Corroded || prm.g2Corroded) {
        // With η given the allowances may be left empty; the lines still
        // say that no value was used rather than standing blank.
        out.FieldDbl({u"ｔ１", 60}, prm.t1, 1, dash2);
        out.FieldDbl({u"ｔ２", 61}, prm.t2, 1, dash2);
        out.FieldDbl({u"両側", 62}, prm.GetEatWidth(), 1, dash2);
        const bool givenIZ = prm.editIZ != 0;
        out.Field({u"η", 63}, givenIZ ? dash2 : FormatDouble(prm.GetEta(&steel), 0));
        out.Field({u"η丸め", 64}, prm.roundFlag && !givenIZ ? FormatInt(prm.roundDigits, BLANK_INT) : dash2);
        // Both start blank so that a value GetEatIZ does not set prints as an empty field and not
        // as a stray number.
        double I = BLANK_DOUBLE;
        double Z = BLANK_DOUBLE;
        prm.GetEatIZ(&steel, I, Z);
        out.FieldDbl({u"腐食時Ｉ", 65}, givenIZ ? prm.editI : I, 0);
        out.FieldDbl({u"腐食時Ｚ", 66}, givenIZ ? prm.editZ : Z, 0);
        out.Block(u"ＬｉｑＡｒｗ＿２＿４＿１", "10");
    }
    // These lines stand outside the corrosion condition, so the report states for embedment and
    // for stress separately whether the allowance is considered, even when neither uses it and
    // block 10 is left out.
    out.Field({u"根入れ腐食代", 67}, CString(prm.g1Corroded ? u"考慮" : u"無視"));
    out.Field({u"応力腐食代", 68}, CString(prm.g2Corroded ? u"考慮" : u"無視"));
    out.FieldDbl({u"根入れ継手効果Ｉ", 69}, prm.g1IFactor, 1);
    out.FieldDbl({u"応力継手効果Ｉ", 70}, prm.g2IFactor, 1);
    out.FieldDbl({u"根入れＩ", 71}, prm.g1IPrint, 0);
    out.FieldDbl({u"応力Ｉ", 72}, prm.g2IPrint, 0);
    out.FieldDbl({u"応力継手効果Ｚ", 73}, prm.g2ZFactor, 1);
    out.FieldDbl({u"応力Ｚ", 74}, prm.g2ZPrint, 0);
    out.Block(u"ＬｉｑＡｒｗ＿２＿４＿２", "11");
    out.FieldDbl({u"ρ", 75}, v.ro, 3);
    out.FieldDbl({u"Ｄ", 76}, v.D, 1);
    out.Block(u"ＬｉｑＡｒｗ＿２＿５", "12");
    out.Return();
}

void CCore::printArwLoads(CMeasureReportWriter& out, CPrmMeasure& measure)
{
    const CPrmMesArw& prm = measure.arw;
    const CPrmMesArwRes& res = measure.arwRes;
    const CPrmMesArwResValue& v = res.values;
    const CPrmMesArwSoil& soil = res.soil;
    const CPrmMesArwLoad& loads = res.loads;
    const CString dash2(kArwDash2);
    const CString dashTab(kArwDashTab);
    // Turns a blank result into a dash, while Dbl without a blank text would leave the cell empty.
    // Callers test for class 2 first, so this covers the remaining rows whose value was not
    // computed.
    auto orDash = [&](double value) { return value == BLANK_DOUBLE ? dash2 : FormatDouble(value, 3); };

    out.FieldDbl({u"荷重ピッチ", 77}, prm.GetPitchSoil(), 2);
    out.Block(u"ＬｉｑＡｒｗ３", "13");
    out.FieldDbl({u"ａ", 78}, v.a, 3);
    out.FieldDbl({u"補正前α２", 79}, v.alpha2Raw, 3);
    out.FieldDbl({u"α２", 80}, v.alpha2, 3);
    out.FieldDbl({u"α３", 81}, v.alpha3, 3);
    // The two blocks are alternatives for the same place: the form with the surcharge or the one
    // without it. No page break follows, so table A starts below them on the same page.
    if (prm.qFlag)
        out.Block(u"ＬｉｑＡｒｗ３＿１＿荷重", "15");
    else
        out.Block(u"ＬｉｑＡｒｗ３＿１", "14");

    // A: the incremental-load coefficients of the soil rows.
    const char16_t* tableA = u"ＬｉｑＡｒｗ３＿１＿表";
    out.Block(nullptr, "16");
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagMARW_SOIL& r = *soil.GetAt(i);
        // The first part holds 9 rows, as the coefficients above take up the page, and later parts
        // hold 45. BreakPart sets the row counter to zero, so with 100 rows the breaks fall at i =
        // 9, 54 and 99.
        if (i == 9 || out.Row() == 45)
            out.BreakPart(tableA, "16");
        const bool firm = r.liqClass == 2;
        out.Cell({u"ＮＯ", 90}, FormatInt(i + 1, BLANK_INT));
        out.Cell({u"地層", 91}, ArwLayerText(r));
        out.Dbl({u"ｚ", 92}, r.z, 3);
        out.Dbl({u"Ｈｉ", 93}, r.Hi, 3);
        out.Dbl({u"ＦＬＢ", 94}, r.FLB, 3);
        out.Dbl({u"ｄｃ", 95}, r.dc, 3);
        out.Dbl({u"Ｒｕｍａｘ", 96}, r.Rumax, 3);
        out.Cell({u"ＲｕＢ", 97}, firm ? dash2 : orDash(r.RuB));
        out.Cell({u"α１", 98}, firm ? dash2 : orDash(r.alpha1));
        out.EndRow("17");
    }
    out.EndPart(tableA);
    out.Return();

    // B: the incremental load by depth.
    const char16_t* tableB = u"ＬｉｑＡｒｗ３＿１＿表Ｂ";
    out.Block(nullptr, "18");
    for (int i = 0; i < loads.GetSize(); ++i) {
        const tagMARW_LOAD& r = *loads.GetAt(i);
        // This table starts on a fresh page and needs no shorter first part: breaks fall at i =
        // 45, 90 and so on. It relies on the EndPart of table A having reset the counter.
        if (out.Row() == 45)
            out.BreakPart(tableB, "18");
        const bool firm = r.liqClass == 2;
        out.Cell({u"ＮＯ", 100}, FormatInt(i + 1, BLANK_INT));
        out.Dbl({u"ｚ", 101}, r.z, 3);
        out.Cell({u"地層", 102}, ArwLayerText(r));
        out.Dbl({u"基本分布関数", 103}, r.Fz, 3);
        out.Cell({u"α１", 104}, firm ? dash2 : orDash(r.alpha1));
        out.Cell({u"漸増荷重", 105}, firm ? dash2 : orDash(r.Ps));
        out.EndRow("19");
    }
    out.EndPart(tableB);
    out.Return();

    // C: the vibration-load values of the soil rows: parts of 15, 35 and
    // the rest.
    const char16_t* tableC = u"ＬｉｑＡｒｗ３＿２＿表";
    // These three values belong to block 20, which shares its page with the start of table C; that
    // is why the first part of the table is short.
    out.FieldDbl({u"Ｈｄ", 82}, v.Hd, 3);
    out.FieldDbl({u"αｄ", 83}, v.alphad, 3);
    out.FieldDbl({u"補正前αｄ", 84}, v.alphadRaw, 3);
    out.Block(u"ＬｉｑＡｒｗ３＿２", "20");
    out.Reset();
    out.Block(nullptr, "21");
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagMARW_SOIL& r = *soil.GetAt(i);
        if (i == 15 || i == 50)
            out.BreakPart(tableC, "21");
        out.Cell({u"ＮＯ", 110}, FormatInt(i + 1, BLANK_INT));
        out.Cell({u"地層", 111}, ArwLayerText(r));
        out.Dbl({u"ｚ", 112}, r.z, 3);
        out.Dbl({u"Ｈｉ", 113}, r.Hi, 3);
        out.Dbl({u"ＦＬ", 114}, r.FL, 3);
        out.Dbl({u"水位下", 115}, r.gt2, 1);
        out.Dbl({u"有効重量", 116}, r.gtDash, 1);
        // Ru comes from GetRu here, whereas table D prints the Ru stored in its load rows.
        out.Cell({u"Ｒｕ", 117}, r.liqClass == 2 ? dash2 : orDash(r.GetRu()));
        out.EndRow("22");
    }
    out.EndPart(tableC);
    out.Return();

    // D: the vibration load by depth.
    const char16_t* tableD = u"ＬｉｑＡｒｗ３＿２＿表Ｂ";
    out.Block(nullptr, "23");
    for (int i = 0; i < loads.GetSize(); ++i) {
        const tagMARW_LOAD& r = *loads.GetAt(i);
        if (out.Row() == 45)
            out.BreakPart(tableD, "23");
        const bool firm = r.liqClass == 2;
        out.Cell({u"ＮＯ", 120}, FormatInt(i + 1, BLANK_INT));
        out.Cell({u"地層", 121}, ArwLayerText(r));
        out.Dbl({u"ｚ", 122}, r.z, 3);
        out.Dbl({u"有効重量", 123}, r.gtDash, 1);
        out.Dbl({u"ｚｗ", 124}, r.zhw, 3);
        // Class 2 rows use the dash followed by a tab in this table, while a blank value in
        // another row still gets the dash with two blanks from orDash. The two texts are not
        // interchangeable in the layout.
        out.Cell({u"Ｒｕ", 125}, firm ? dashTab : orDash(r.Ru));
        out.Cell({u"Ｐｄｍａｘ", 126}, firm ? dashTab : orDash(r.Pdmax));
        out.Cell({u"Ｐｄ", 127}, firm ? dashTab : orDash(r.Pd));
        out.EndRow("24");
    }
    out.EndPart(tableD);
    out.Return();

    // E: the total load by depth: 40 rows, then 45 a part.
    const char16_t* tableE = u"ＬｉｑＡｒｗ３＿３＿表";
    out.Block(u"ＬｉｑＡｒｗ３＿３", "25");
    out.Reset();
    out.Block(nullptr, "26");
    for (int i = 0; i < loads.GetSize(); ++i) {
        const tagMARW_LOAD& r = *loads.GetAt(i);
        // The first part is shorter because block 25 stands above it. The counter starts again
        // after the break, so further breaks come at i = 85 and 130.
        if (i == 40 || out.Row() == 45)
            out.BreakPart(tableE, "26");
        out.Cell({u"ＮＯ", 130}, FormatInt(i + 1, BLANK_INT));
        out.Cell({u"地層", 131}, ArwLayerText(r));
        out.Dbl({u"ｚ", 132}, r.z, 3);
        out.Dbl({u"Ｐ", 133}, r.P, 3);
        // There is no class 2 test in this table: Ps and Pd show a dash when they are blank, and a
        // stored number is printed for any class. A blank P leaves its cell empty.
        out.Cell({u"Ｐｓ", 134}, orDash(r.Ps));
        out.Cell({u"Ｐｄ", 135}, orDash(r.Pd));
        out.EndRow("27");
    }
    out.EndPart(tableE);
    // Ends the page so that the embedment half, which printArw calls next with the same writer,
    // starts on a new one.
    out.Return();
}
