/*
 * Draws the explanatory figures of the reference dialogs, each chosen by a picture id. A table
 * ties the id to a size and a drawing function; CommonPictureSize returns the size and
 * DrawCommonPicture runs the function on the caller's sketch, both through the same lookup. The
 * functions keep no state and place everything at fixed coordinates within the table's size, so a
 * figure that grows needs its table entry changed too. Later calls paint over earlier ones, so
 * backgrounds come before lines and labels. Figures that differ only in a few texts share a
 * helper.
 */
#include "dialogs/reference/RefCommonPicture.h"

#include "dialogs/reference/RefSketch.h"

#include <cmath>

using namespace refsketch;

namespace {

// ---- liquefaction judgement

// A heading and lines of text below it.
void CommonDrawNote(CRefSketch& s, const char16_t* title, std::initializer_list<const char16_t*> lines)
{
    // The text starts at (16, 46), below the title; callers that add a drawing must choose
    // coordinates clear of these lines.
    s.Title(title);
    s.Lines(16, 46, lines, 13);
}

// The "境界" column of the judgement tables; the PL tables add the integral.
void CommonDrawBoundary(CRefSketch& s, bool pl)
{
    s.Title(u"境界について", 8);
    s.Lines(16, 34, {u"表の「境界」欄は、その行が表す境界を示します。", u"地表：地表面の行　　水位：地下水位の行"}, 13);
    // The formula at y 74 needs the taller picture: 5198 is 100 high, while 5197 without it is 80.
    if (pl)
        s.Text(16, 74, u"PL = ∫(1 − FL)(10 − 0.5z)dz　（深さ z = 0 ～ 20m）", 13, kBlack, true);
}

// A layer between two boundaries, its judged depths and the thickness
// each of them stands for.
void CommonDrawWeights(CRefSketch& s, int left, int top)
{
    s.Box(CRect(left, top, left + 150, top + 300), kSand);
    s.Line(left - 20, top, left + 170, top, kBlack, 2);
    s.Line(left - 20, top + 300, left + 170, top + 300, kBlack, 2);
    s.Text(left + 176, top - 8, u"地層の上端", 13);
    s.Text(left + 176, top + 292, u"地層の下端", 13);
    // The four depths lie inside the layer, in rising order; the halfway points below depend on
    // that order.
    const int depths[] = {top + 40, top + 110, top + 180, top + 250};
    const char16_t* names[] = {u"FL1", u"FL2", u"FL3", u"FL4"};
    const char16_t* weights[] = {u"W1", u"W2", u"W3", u"W4"};
    int upper = top;
    for (int i = 0; i < 4; ++i) {
        // A depth stands for the layer as far as halfway to its neighbours, and the last one as
        // far as the layer's bottom. With top = 70, W1 runs from 70 to (110 + 180) / 2 = 145, and
        // the four heights 75, 70, 70 and 85 add up to the full 300.
        const int lower = i < 3 ? (depths[i] + depths[i + 1]) / 2 : top + 300;
        s.Dot(left + 40, depths[i], 4, kBlack);
        s.Text(left + 50, depths[i] - 8, names[i], 13);
        // The 2 units left at either end keep the brackets of neighbouring weights apart.
        s.Line(left + 110, upper + 2, left + 110, lower - 2, kMark);
        s.Line(left + 104, upper + 2, left + 116, upper + 2, kMark);
        s.Line(left + 104, lower - 2, left + 116, lower - 2, kMark);
        s.Text(left + 118, (upper + lower) / 2 - 8, weights[i], 13, kMark, true);
        // The last band ends on the layer's bottom line, which is already drawn.
        if (i < 3)
            s.Line(left, lower, left + 150, lower, kGrey, 1, PS_DOT);
        // The next band starts where this one ends, so there is no gap or overlap.
        upper = lower;
    }
}

// The layer averages of FL and, unless none is given, of a second value.
void CommonDrawAverages(CRefSketch& s, const char16_t* title, const char16_t* second, const char16_t* secondFormula,
    const char16_t* secondName)
{
    s.Title(title);
    CommonDrawWeights(s, 40, 70);
    const int x = 300;
    // Lines returns the height below its last line; the texts that follow continue from y and so
    // move with the number of lines.
    int y = s.Lines(x, 60,
        {u"地層の平均値は、地層内の判定深度ごとの値を、", u"各深度が受け持つ厚さ Wi で重み付けして求めます。"}, 13);
    y += 10;
    s.Text(x, y, u"平均FL = Σ(FLi × Wi) / ΣWi", 15, kBlack, true);
    y += 28;
    // A null second means FL alone: its formula and name are not used and may be null too, and the
    // rest moves up.
    if (second) {
        s.Text(x, y, secondFormula, 15, kBlack, true);
        y += 28;
    }
    y += 6;
    y = s.Lines(x, y, {u"FLi：深度 i の液状化抵抗率"}, 13);
    if (second)
        y = s.Lines(x, y, {secondName}, 13);
    s.Lines(x, y,
        {u"Wi ：深度 i が受け持つ厚さ(m)", u"ΣWi：地層内の Wi の合計(m)", u"",
            u"FLが求められていない深度は平均に含めません。"},
        13);
}

void CommonDrawFlRlAverage(CRefSketch& s)
{
    CommonDrawAverages(
        s, u"FL、RLの平均値の算出方法", u"RL", u"平均RL = Σ(RLi × Wi) / ΣWi", u"RLi：深度 i の繰返し三軸強度比");
}

void CommonDrawFlAverage(CRefSketch& s) { CommonDrawAverages(s, u"FLの平均値の算出方法", nullptr, nullptr, nullptr); }

void CommonDrawFlRAverage(CRefSketch& s)
{
    CommonDrawAverages(
        s, u"FL、Rの平均値の算出方法", u"R", u"平均R = Σ(Ri × Wi) / ΣWi", u"Ri ：深度 i の動的せん断強度比");
}

// The very soft layers whose soil constants count as zero.
void CommonDrawSoftLayer(CRefSketch& s, const char16_t* standards)
{
    s.Title(u"軟弱な土層について");
    // The name of the standards stands beside the title from x 250, so the title has to end before
    // that.
    s.Text(250, 16, standards, 13, kGrey);
    s.Lines(16, 46,
        {u"地表面から深さ 3m 以内にある粘性土層およびシルト質土層で、",
            u"一軸圧縮強度 qu が 20kN/m2 以下の土層は、耐震設計上ごく軟弱な",
            u"土層として、土質定数を零とする土層に該当します。", u"",
            u"「ごく軟弱な土層を指定する」にチェックを付けると、", u"土質定数の低減係数 DE が 0 となります。"},
        13);
}

void CommonDrawSoftRoad(CRefSketch& s) { CommonDrawSoftLayer(s, u"（道路橋・水道施設）"); }
void CommonDrawSoftRoadH24(CRefSketch& s) { CommonDrawSoftLayer(s, u"（道路橋 H24）"); }

void CommonDrawDiluvialRl(CRefSketch& s)
{
    s.Title(u"土木技術資料のRL式について");
    s.Lines(16, 44, {u"洪積土層の繰返し三軸強度比 RL は、土木技術資料(H9.2)の式では次のとおりです。"}, 13);
    s.Text(30, 76, u"Na < 14 のとき　RL = 0.0882√(Na / 1.7) + 0.05", 14, kBlack, true);
    // The two formulas meet at Na = 14, where the power term is zero: both give 0.0882√(14 / 1.7)
    // + 0.05, about 0.303.
    s.Text(30, 102, u"Na ≧ 14 のとき　RL = 0.0882√(Na / 1.7) + 6×10^-6 (Na − 14)^4.5 + 0.05", 14, kBlack, true);
    s.Lines(16, 136,
        {u"Na：粒度の影響を考慮した補正N値",
            u"「沖積土層の式を適用」では、洪積土層にも沖積土層の式（+0.05 のない式）を用います。"},
        13);
}

void CommonDrawNa(CRefSketch& s)
{
    s.Title(u"補正N値(Na)の算出式について");
    s.Text(30, 44, u"N1 = 170 N / (σv' + 70)", 14, kBlack, true);
    s.Text(30, 70, u"D50 < 2mm ：Na = c1 N1 + c2", 14, kBlack, true);
    // The cases join without a jump: c1 is 1 at FC = 10 and 2 at FC = 60 from either side, and c2
    // starts from 0. For N = 10 and σv' = 30, N1 = 1700 / 100 = 17; with FC = 20, Na = 1.2 × 17 +
    // 0.56, about 21.
    s.Lines(50, 94,
        {u"c1 = 1 (FC < 10%)、(FC + 40) / 50 (10% ≦ FC < 60%)、FC / 20 − 1 (60% ≦ FC)",
            u"c2 = 0 (FC < 10%)、(FC − 10) / 18 (10% ≦ FC)"},
        13);
    // At D50 = 2mm the logarithm is zero and Na equals N1.
    s.Text(30, 140, u"D50 ≧ 2mm ：Na = {1 − 0.36 log10(D50 / 2)} N1", 14, kBlack, true);
    s.Lines(16, 170,
        {u"N：N値　σv'：有効上載圧(kN/m2)　FC：細粒分含有率(%)　D50：平均粒径(mm)",
            u"適用土質で選ぶときは、砂質土と判定する粘性土に上の式、礫質土には",
            u"D50 が入力されているとき下の式を用います。"},
        13);
}

void CommonDrawMissing(CRefSketch& s)
{
    s.Title(u"液状化判定の条件不足");
    s.Lines(16, 44,
        {u"液状化の判定に必要な値が入力されていない地点や深度があります。",
            u"次の値を確かめ、それぞれの画面で入力してください。"},
        13);
    // These are the right edges of the two columns, not their widths; the first column starts at x
    // 30.
    const std::initializer_list<int> rights = {350, 540};
    s.Row(30, 100, 26, rights, {u"判定に必要な値", u"入力する画面"}, kHeader);
    const struct
    {
        const char16_t* value;
        const char16_t* dialog;
    } rows[] = {{u"地層の深度・堆積時代・適用土質", u"[地層データ]"}, {u"単位体積重量 γt1、γt2", u"[地層データ]"},
        {u"N値", u"[柱状図]"}, {u"細粒分含有率 FC、平均粒径 D50", u"[試験データ]"}, {u"地下水位", u"[判定条件]"},
        {u"地盤種別・設計水平震度", u"[地盤種別]"}};
    // The first row touches the header, 100 + 26 = 126. Six rows end at 282, and the closing text
    // follows from y, so a further row moves it down.
    int y = 126;
    for (const auto& r : rows) {
        s.Row(30, y, 26, rights, {r.value, r.dialog}, kWhite, {kBlack, kTitle});
        y += 26;
    }
    s.Lines(16, y + 20,
        {u"値が不足している深度では、液状化の判定を行うことができません。", u"入力を直すと、判定をやり直します。"}, 13);
}

// An embankment on a ground whose sandy layer below the water may liquefy.
void CommonDrawEmbankment(CRefSketch& s)
{
    s.Title(u"盛土構造物の液状化の判定について");
    // The sand's top and the foot of the fill share this height. The water line at 250 lies inside
    // the sand, which ends at 290, so there is a saturated part to liquefy.
    const int ground = 230;
    s.Box(CRect(20, ground, 670, 290), kSand);
    s.Box(CRect(20, 290, 670, 350), kClay);
    s.Box(CRect(20, 350, 670, 390), kBase);
    s.Shape({CPoint(180, ground), CPoint(280, 120), CPoint(430, 120), CPoint(530, ground)}, kFill);
    s.Centre(CRect(280, 160, 430, 200), u"盛土", 14, kBlack, true);
    s.Centre(CRect(20, 262, 180, 290), u"沖積 砂質土（液状化層）", 13);
    s.Centre(CRect(20, 305, 180, 335), u"沖積 粘性土", 13);
    s.Centre(CRect(20, 355, 180, 385), u"洪積層", 13);
    s.Line(20, 250, 670, 250, kWater, 2, PS_DASH);
    s.Text(560, 234, u"▽ 地下水位", 13, kWater);
    // The slip under the embankment through the liquefiable layer.
    s.Arc(258, 128, 165, -143.7, 2.7, kMark, 2);
    s.Text(400, 262, u"すべり面", 13, kMark, true);
    s.Lines(16, 410,
        {u"盛土の下の地盤が液状化すると、盛土の沈下やすべり破壊が生じるおそれがあります。",
            u"盛土直下の地盤の液状化の判定では、盛土の荷重による上載圧の増加を考えることができます。", u"",
            u"・判定条件の地形モデルで「地盤高加算」を選び、[加算地盤入力]で盛土を上載層として",
            u"　入力すると、上載層を加えた地盤で液状化を判定します。",
            u"・盛土の安定計算では、液状化する層に生じる過剰間隙水圧を考えて、すべりに対する", u"　安全率を求めます。"},
        13);
}

// ---- stability calculation of the liquefaction tool

void CommonDrawPassLine(CRefSketch& s)
{
    s.Title(u"通過線について");
    // The kept circle runs from the crest at about (120, 120) to the lower ground at (420, 250).
    // Over x 190 it is at y 208, where the pass line is at 209, and its lowest point, 262, stays
    // above the other line at 288. Moving a line or the slope means working out all three circles
    // again.
    s.Shape({CPoint(20, 120), CPoint(200, 120), CPoint(380, 250), CPoint(530, 250), CPoint(530, 300), CPoint(20, 300)},
        kSand, kBlack);
    // The circle that crosses the pass line and keeps off the other line
    // is computed; the shallow one misses the pass line and the deep one
    // crosses the not-pass line.
    s.Arc(344, 14, 248, -154.8, -72.1, kBlack, 2);
    // This circle meets the slope at about x 250, to the right of the pass line's end at 215, so
    // it misses that line.
    s.Arc(467, -23, 281, -140.4, -103.7, kGrey, 1, PS_DASH);
    // This one reaches down to y 294 and cuts the not-pass line at y 288 near x 273.
    s.Arc(327, 46, 248, -162.8, -55.0, kGrey, 1, PS_DASH);
    s.Line(165, 222, 215, 196, kTitle, 3);
    s.Text(60, 200, u"通過線", 13, kTitle, true);
    s.Line(250, 288, 300, 288, kMark, 3);
    s.Text(306, 280, u"非通過線", 13, kMark, true);
    s.Text(300, 60, u"━ 計算する円", 13, kBlack);
    s.Text(300, 80, u"--- 計算しない円", 13, kGrey);
    s.Lines(16, 312,
        {u"通過線：すべり円が必ず横切る線です。横切らない円は計算しません。",
            u"非通過線：すべり円が横切ってはならない線です。横切る円は計算しません。"},
        13);
}

void CommonDrawWaterInLayer(CRefSketch& s)
{
    s.Title(u"液状化層内に水位がある場合について");
    // One layer is drawn as two boxes meeting at y 90, the height of the water line; the three
    // have to move together.
    s.Box(CRect(20, 50, 180, 90), kSand);
    s.Box(CRect(20, 90, 180, 130), kSand);
    s.Line(20, 90, 180, 90, kWater, 2, PS_DASH);
    s.Text(184, 82, u"▽", 13, kWater);
    s.Centre(CRect(20, 50, 180, 90), u"水位より上", 13);
    s.Centre(CRect(20, 90, 180, 130), u"水位より下（液状化）", 13, kMark);
    s.Lines(210, 52,
        {u"液状化は水位より下の飽和した部分で生じます。", u"水位線が液状化層の中を通るときは、その層の",
            u"水位より下の部分が液状化する部分になります。"},
        13);
}

// The slope gradient input: a face of gradient 1 : n and height h from the
// start point, then a berm of width w falling r %.
void CommonDrawSlopeInput(CRefSketch& s)
{
    s.Shape(
        {CPoint(30, 92), CPoint(130, 32), CPoint(220, 38), CPoint(310, 38), CPoint(310, 108), CPoint(30, 108)}, kFill);
    // The drawn face rises 60 over a run of 100, so n is about 1.67 here; the berm falls 6 over
    // 90, about 6.7 %.
    s.Line(30, 92, 130, 32, kBlack, 2);
    s.Line(130, 32, 220, 38, kBlack, 2);
    s.Dot(30, 92, 4, kMark);
    s.Dot(130, 32, 4, kMark);
    s.Dot(220, 38, 4, kMark);
    s.Text(36, 95, u"開始座標", 12, kMark);
    s.Text(46, 46, u"1 : n", 13, kTitle, true);
    // The dotted lines are the upright and level legs of the face, to which the labels h and n × h
    // belong.
    s.Line(130, 32, 130, 92, kGrey, 1, PS_DOT);
    s.Line(30, 92, 130, 92, kGrey, 1, PS_DOT);
    s.Text(134, 58, u"のり高 h", 12);
    s.Text(90, 95, u"n × h", 12);
    s.Line(130, 22, 220, 22, kGrey);
    s.Text(146, 6, u"小段幅 w", 12);
    s.Text(226, 22, u"小段勾配 r %", 12);
}

void CommonDrawNonLiquefiedBlock(CRefSketch& s)
{
    CommonDrawNote(s, u"非液状化層について",
        {u"「非液状化層」にチェックを付けた土層は、液状化しない層として扱います。",
            u"この土層では、安定計算で過剰間隙水圧を考えません。",
            u"粘性土層や締まった洪積土層など、液状化のおそれのない層に付けてください。"});
}

// Blocks of a section divided by vertical boundaries.
void CommonDrawFlAreas(CRefSketch& s)
{
    s.Title(u"FL値境界を設定について");
    s.Shape({CPoint(20, 90), CPoint(150, 90), CPoint(300, 170), CPoint(430, 170), CPoint(430, 300), CPoint(20, 300)},
        kSand);
    s.Line(20, 250, 430, 250);
    s.Box(CRect(20, 250, 431, 301), kClay);
    // Three boundaries make four areas, so a change here also needs the FL labels below changed.
    const int xs[] = {120, 230, 330};
    for (int x : xs) {
        s.Line(x, 60, x, 300, kMark, 2, PS_DASH);
    }
    s.Text(36, 200, u"FL1", 13, kTitle, true);
    s.Text(160, 200, u"FL2", 13, kTitle, true);
    s.Text(264, 200, u"FL3", 13, kTitle, true);
    s.Text(370, 200, u"FL4", 13, kTitle, true);
    s.Text(240, 56, u"FL値境界", 13, kMark, true);
    s.Lines(16, 316,
        {u"断面を鉛直な FL値境界で区切り、区切られた", u"範囲ごとに、液状化層の平均FL（またはru）を", u"入力します。",
            u"安定計算では、すべり面が通る範囲の値から", u"過剰間隙水圧を求めます。"},
        13);
}

void CommonDrawFlPerSlice(CRefSketch& s)
{
    s.Title(u"スライスごとにFL値を算出について");
    s.Shape({CPoint(20, 120), CPoint(220, 120), CPoint(440, 260), CPoint(670, 260), CPoint(670, 420), CPoint(20, 420)},
        kSand);
    s.Box(CRect(20, 340, 671, 421), kClay);
    s.Line(20, 200, 670, 200, kWater, 2, PS_DASH);
    s.Text(600, 182, u"▽ 水位", 13, kWater);
    // The circle from the crest to the toe and its slices between the
    // ground and the slip.
    constexpr int cx = 414, cy = 66, radius = 269;
    // Angles count anticlockwise from the right, so negative ones lie below the centre. The arc
    // starts on the crest near (150, 120) and ends on the lower ground near (600, 260); its lowest
    // point, 335, stays just above the clay at 340.
    s.Arc(cx, cy, radius, -168.4, -46.2, kMark, 2);
    for (int x = 190; x <= 580; x += 40) {
        // The ground in three parts: level crest, slope, level foot. At x = 310 it is 120 + 90 ×
        // 140 / 220 = 177 in whole numbers. It must match the outline drawn above.
        const int ground = x < 220 ? 120 : (x < 440 ? 120 + (x - 220) * 140 / 220 : 260);
        // The lower half of the circle: at x = 310 the slip is at 66 + 248 = 314. The slices lie
        // at most 224 from the centre, within the radius of 269, so the root is of a positive
        // number.
        const int slip = cy + int(std::sqrt(double(radius * radius - (x - cx) * (x - cx))));
        s.Line(x, ground, x, slip, kGrey, 1, PS_DOT);
    }
    s.Text(40, 370, u"各地層に平均RLを入力", 13, kBlack, true);
    s.Lines(16, 440,
        {u"各地層に平均RLを入力し、円弧のスライスごとにFLを算出します。",
            u"スライス底面の深さで FL を求め、その FL から底面の過剰間隙水圧を求めて", u"安定計算を行います。"},
        13);
}

// ---- countermeasures: sheet piles

void CommonDrawPileRounding(CRefSketch& s)
{
    // The reference value is only text in the picture; drawing it assigns nothing, so a change of
    // the value has to be made here as well.
    CommonDrawNote(s, u"参考値：矢板全長丸め",
        {u"矢板の全長は、計算で求めた長さを丸め単位で丸めて決めます。", u"丸め単位の参考値：0.5m",
            u"「代入」を押すと、丸め単位に 0.5 を代入します。"});
}

void CommonDrawCorrosion(CRefSketch& s)
{
    CommonDrawNote(s, u"参考値：腐食代",
        {u"鋼矢板は腐食により板厚が減り、断面性能が低下します。", u"腐食代の参考値：前面 t1 = 1mm、背面 t2 = 1mm",
            u"「代入」を押すと、t1、t2 にそれぞれ 1 を代入します。"});
    // The plate is 16 thick, with a strip of 4 on each face for the corrosion; the strips are
    // equal because t1 and t2 are both 1mm.
    s.Box(CRect(400, 110, 540, 126), kGrey, kBlack);
    s.Box(CRect(400, 106, 540, 110), kMark, kMark);
    s.Box(CRect(400, 126, 540, 130), kMark, kMark);
    s.Text(400, 88, u"t1", 12, kMark);
    s.Text(400, 134, u"t2", 12, kMark);
}

void CommonDrawCorrodedSection(CRefSketch& s)
{
    s.Title(u"腐食代を考慮した場合の断面性能の算定");
    s.Text(30, 46, u"I' = I × η / 100　　Z' = Z × η / 100", 14, kBlack, true);
    s.Lines(16, 76,
        {u"I、Z：腐食前の断面二次モーメントと断面係数", u"η：腐食時の断面性能低減率(%)。腐食代 t1、t2 (t1 ≧ t2) と",
            u"　 α = t2 / t1 から低減率の図で読み取ります。t1、t2 がともに 0.1mm 未満のときは 100。"},
        13);
}

void CommonDrawElasticity(CRefSketch& s)
{
    // The value handed over is in kN/mm2, a thousandth of the figure in N/mm2, hence 200.
    CommonDrawNote(s, u"参考値：弾性係数",
        {u"鋼材の弾性係数", u"E = 2.0×10^5 N/mm2 (= 200 kN/mm2)", u"", u"「代入」を押すと、E に 200 を",
            u"代入します。"});
}

void CommonDrawDisplacement(CRefSketch& s)
{
    s.Title(u"参考値：許容変位量");
    // The wall and its head displacement.
    s.Box(CRect(20, 150, 110, 250), kSand);
    s.Box(CRect(110, 190, 200, 250), kSand);
    // The dotted line is the wall before it moves. The solid one keeps the foot at (110, 250) and
    // has its head 15 further right, towards the lower ground, which is the length marked δ.
    s.Line(110, 60, 110, 250, kGrey, 1, PS_DOT);
    s.Line(125, 60, 110, 250, kBlack, 3);
    s.Line(110, 56, 125, 56, kMark);
    s.Text(130, 48, u"δ", 13, kMark, true);
    s.Lines(230, 60,
        {u"矢板の頭部の変位量 δ が許容変位量 δa 以下", u"であることを照査します。", u"",
            u"許容変位量の参考値：δa = 75mm", u"", u"「代入」を押すと、δa に 75 を代入します。"},
        13);
}

// ---- countermeasures: gravel drains and sand compaction piles

void CommonDrawPoreRatio(CRefSketch& s)
{
    CommonDrawNote(s, u"参考値：許容間隙水圧比",
        {u"グラベルドレーンの間隔は、地震時に改良範囲に生じる過剰間隙水圧比",
            u"(Umax / σ'v) の平均が許容間隙水圧比以下となるように決めます。", u"", u"許容間隙水圧比の参考値：0.5",
            u"「代入」を押すと、0.5 を代入します。"});
}

void CommonDrawSpacingRounding(CRefSketch& s)
{
    CommonDrawNote(s, u"参考値：間隔丸め",
        {u"打設間隔は、計算で求めた間隔を丸め単位で丸めて決めます。", u"丸め単位の参考値：0.05m",
            u"「代入」を押すと、丸め単位に 0.05 を代入します。"});
}

// Two piles of a row, their centres apart by the interval, labelled.
void CommonDrawPilePair(CRefSketch& s, int left, int y, int interval, const char16_t* label, COLORREF color)
{
    s.Dot(left, y, 14, kSand);
    s.Dot(left + interval, y, 14, kSand);
    // The dimension line runs 24 below the centres, clear of the dots of radius 14, and its end
    // ticks stand at the centres because the interval is measured between them.
    s.Line(left, y + 24, left + interval, y + 24, color);
    s.Line(left, y + 19, left, y + 29, color);
    s.Line(left + interval, y + 19, left + interval, y + 29, color);
    s.Text(left + interval + 24, y - 7, label, 13, color, true);
}

void CommonDrawIntervalRounding(CRefSketch& s)
{
    s.Title(u"参考値：間隔丸め");
    s.Lines(
        16, 40, {u"置換率から求めた打設間隔 x1 を、丸め単位の倍数に切り下げて", u"打設間隔 x1(丸め) とします。"}, 13);
    // The intervals are drawn at 100 units to the metre, so 1.387m is 139 and 1.35m is 135.
    // Rounding down: 1.387 / 0.05 is 27.74, and 27 × 0.05 = 1.35.
    CommonDrawPilePair(s, 40, 96, 139, u"x1 = 1.387m（計算値）", kGrey);
    CommonDrawPilePair(s, 40, 146, 135, u"x1(丸め) = 1.35m", kMark);
    s.Lines(16, 186,
        {u"例：丸め単位 0.05m のとき、1.387m は 1.35m になります。", u"丸め単位の参考値：0.05m",
            u"「代入」を押すと、丸め単位に 0.05 を代入します。"},
        13);
}

void CommonDrawTargetN(CRefSketch& s)
{
    CommonDrawNote(s, u"参考値：目標N値について",
        {u"目標N値は、改良後の地盤の液状化抵抗率 FL が目標の値を上回る（FL＞）、",
            u"または目標の値以上となる（FL≧）N値とします。"});
    // FL by depth before and after the improvement, against the target.
    const int left = 40, top = 116, bottom = 260;
    // Turns an FL value into an x position at 150 units per 1.0, dropping the fraction: the target
    // 1.1 is at 40 + 165 = 205. Axis, ticks, target line and bars all use it, so they keep one
    // scale.
    const auto x = [left](double fl) { return left + int(fl * 150); };
    s.Line(left, top, left, bottom);
    s.Line(left, top, x(1.6), top);
    const struct
    {
        double fl;
        const char16_t* text;
    } ticks[] = {{0.5, u"0.5"}, {1.0, u"1.0"}, {1.5, u"1.5"}};
    for (const auto& t : ticks) {
        s.Line(x(t.fl), top - 4, x(t.fl), top);
        s.Text(x(t.fl) - 9, top - 18, t.text, 12, kGrey);
    }
    s.Text(x(1.6) + 6, top - 8, u"FL", 13);
    s.Text(left - 30, bottom - 14, u"深度", 12);
    s.Line(x(1.1), top, x(1.1), bottom, kMark, 2, PS_DASH);
    s.Text(x(1.1) - 24, bottom + 4, u"目標 1.1", 13, kMark, true);
    // All values before the improvement are below the target of 1.1 and all those after it above,
    // the smallest being 1.14; the figure makes its point only while that holds.
    const double before[] = {0.72, 0.65, 0.80, 0.90};
    const double after[] = {1.25, 1.14, 1.32, 1.18};
    for (int i = 0; i < 4; ++i) {
        // Each depth takes 34 units: a bar of 10, a gap of 2, a second bar of 10 and 12 of space.
        // The last bar ends at 250, above the axis end at 260.
        const int y = top + 10 + i * 34;
        s.Box(CRect(left + 1, y, x(before[i]), y + 10), kGrey, kGrey);
        s.Box(CRect(left + 1, y + 12, x(after[i]), y + 22), kTitle, kTitle);
    }
    s.Box(CRect(330, 120, 344, 130), kGrey, kGrey);
    s.Text(350, 118, u"改良前の FL", 13);
    s.Box(CRect(330, 142, 344, 152), kTitle, kTitle);
    s.Text(350, 140, u"目標N値での FL", 13);
    s.Lines(330, 180, {u"目標の参考値：FL ＞ 1.1", u"「代入」を押すと、「FL＞」と", u"1.1 を代入します。"}, 13);
}

void CommonDrawPhi(CRefSketch& s)
{
    CommonDrawNote(s, u"内部摩擦角φの算出", {u"改良後の地盤の内部摩擦角φは、N値から次の式で求めます。"});
    const std::initializer_list<int> rights = {250, 460};
    s.Row(30, 80, 26, rights, {u"算出式", u"用いるN値"}, kHeader);
    const struct
    {
        const char16_t* formula;
        const char16_t* n;
    } rows[] = {{u"φ = 4.8 log N1 + 21", u"換算N値 N1"}, {u"φ = √(20N) + 15", u"N値 N"}, {u"φ = √(12N) + 15", u"N値 N"},
        {u"φ = √(12N) + 20", u"N値 N"}, {u"φ = √(12N) + 25", u"N値 N"}};
    int y = 106;
    for (const auto& r : rows) {
        s.Row(30, y, 26, rights, {r.formula, r.n}, kWhite);
        y += 26;
    }
    // With the natural logarithm N1 = 10 gives 4.8 × 2.303 + 21, about 32. The lower limit of 50
    // also counts: N = 12 at σ'v = 20 gives N1 = 2040 / 120 = 17.
    s.Lines(16, y + 20,
        {u"log は自然対数です。", u"換算N値 N1 = 170N / (σ'v + 70)",
            u"　σ'v が 50 kN/m2 未満の深度は 50 とします（液状化の判定の",
            u"　N1 とせん断強度比 R は σ'v をそのまま用います）。", u"N値が入力されていない層では、φを求めません。"},
        13);
}

void CommonDrawPileDiameter(CRefSketch& s)
{
    s.Title(u"参考値：砂杭径");
    // Piles in a square layout.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            s.Dot(60 + i * 80, 80 + j * 80, 22, kSand);
    // The mark spans 80, the distance between the centres of two neighbouring piles.
    s.Line(60, 270, 140, 270, kMark);
    s.Text(86, 276, u"x1", 13, kMark, true);
    // The mark spans 44, twice the dot radius of 22, across the middle of the bottom left pile; it
    // has to change with that radius.
    s.Line(38, 240, 82, 240, kTitle, 2);
    s.Text(20, 222, u"ds", 13, kTitle, true);
    // For ds = 700mm the area is π × 0.35², about 0.385m2.
    s.Lines(260, 70,
        {u"砂杭径 ds は、打設する砂杭の直径です。", u"砂杭の断面積 As = π × (ds / 2)²", u"",
            u"砂杭径の参考値：ds = 700mm", u"", u"「代入」を押すと、ds に 700 を", u"代入します。"},
        13);
}

void CommonDrawDesignMethod(CRefSketch& s)
{
    CommonDrawNote(s, u"解説：設計方法",
        {u"砂杭の打設で地盤の間隙比を小さくし、目標のN値に必要な置換率を求めます。",
            u"初期N値 N0 と有効上載圧 σ'vb から初期の相対密度 Dr0 と間隙比 e0 を求め、",
            u"目標N値 N1 に必要な間隙比 e1 まで締め固めるのに必要な置換率 as を求めます。"});
    const std::initializer_list<int> rights = {120, 530};
    // The header ends at 146 and the two rows of 44 follow without a gap down to 234, so the text
    // at 260 stays clear of them.
    s.Row(20, 120, 26, rights, {u"方法", u"置換率の算出に用いる値"}, kHeader);
    s.Row(20, 146, 44, rights, {u"方法C", u"β と N1'"}, kWhite);
    s.Row(20, 190, 44, rights, {u"方法D", u"N値の増分 ΔNf と Rc"}, kWhite);
    s.Lines(16, 260,
        {u"表の列：", u"　境界、地層No、適用土質、深度、初期N0、目標N1、細粒分含有率FC、",
            u"　有効上載圧σ'vb、N値増分ΔN、emax、emin、Dr0、e0、", u"　方法Cでは β と N1'、方法Dでは ΔNf と Rc、",
            u"　Dr1、e1、置換率"},
        13);
}

// The drawing function is a plain pointer that takes only the sketch, so a helper with further
// parameters needs a small function around it to enter the table.
struct CommonPicture
{
    UINT id;
    int cx;
    int cy;
    void (*draw)(CRefSketch&);
};

// These two fix the pl flag so that one helper can serve two table entries.
void CommonDrawBoundaryJudge(CRefSketch& s) { CommonDrawBoundary(s, false); }
void CommonDrawBoundaryPl(CRefSketch& s) { CommonDrawBoundary(s, true); }

// Ids must stay unique, since the lookup stops at the first match. The size must cover everything
// its function draws. 5197 is also the template picture of CRefCommonDlg.
constexpr CommonPicture kCommonPictures[] = {
    {257, 550, 380, CommonDrawPassLine},
    {261, 550, 140, CommonDrawWaterInLayer},
    {6017, 320, 112, CommonDrawSlopeInput},
    {260, 550, 140, CommonDrawNonLiquefiedBlock},
    {5197, 400, 80, CommonDrawBoundaryJudge},
    {5202, 680, 400, CommonDrawFlRlAverage},
    {5167, 530, 180, CommonDrawSoftRoad},
    {5169, 530, 180, CommonDrawSoftRoadH24},
    {5089, 530, 200, CommonDrawDiluvialRl},
    {5212, 530, 250, CommonDrawNa},
    {264, 690, 610, CommonDrawEmbankment},
    {5134, 570, 440, CommonDrawMissing},
    {262, 451, 421, CommonDrawFlAreas},
    {263, 690, 610, CommonDrawFlPerSlice},
    {242, 420, 140, CommonDrawPileRounding},
    {244, 550, 170, CommonDrawCorrosion},
    {243, 550, 170, CommonDrawCorrodedSection},
    {241, 350, 150, CommonDrawElasticity},
    {240, 550, 260, CommonDrawDisplacement},
    {245, 550, 200, CommonDrawPoreRatio},
    {246, 420, 140, CommonDrawSpacingRounding},
    {249, 550, 290, CommonDrawTargetN},
    {248, 460, 250, CommonDrawIntervalRounding},
    {5203, 680, 400, CommonDrawFlAverage},
    {247, 480, 540, CommonDrawPhi},
    {251, 550, 310, CommonDrawPileDiameter},
    {250, 550, 520, CommonDrawDesignMethod},
    {5175, 680, 400, CommonDrawFlRAverage},
    {5198, 400, 100, CommonDrawBoundaryPl},
};

// Returns a pointer into the constant table, which lasts as long as the program, or null for an id
// that isn't listed.
const CommonPicture* FindCommonPicture(UINT id)
{
    for (const CommonPicture& p : kCommonPictures)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

// An unknown id gives 0 x 0, which a caller can test before it makes a sketch.
CSize CommonPictureSize(UINT id)
{
    const CommonPicture* p = FindCommonPicture(id);
    return p ? CSize(p->cx, p->cy) : CSize(0, 0);
}

// For an unknown id it returns false and leaves the sketch untouched. The sketch should have the
// size that CommonPictureSize gives for the same id, as the functions do not scale their
// coordinates.
bool DrawCommonPicture(UINT id, CRefSketch& sketch)
{
    const CommonPicture* p = FindCommonPicture(id);
    if (!p)
        return false;
    p->draw(sketch);
    return true;
}
