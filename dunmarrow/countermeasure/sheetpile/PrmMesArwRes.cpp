/*
 * Designs a steel sheet-pile wall from the inputs in CPrmMesArw: soil averages and relative
 * stiffness first, then load coefficients, embedment and total length, loads, frame analysis, and
 * last the stress and displacement verdicts. CalcArw drives the steps in a fixed order, because
 * they read what earlier ones left in the shared values record and in the working copy of the soil
 * rows. Blank inputs travel through the formulas as BLANK_DOUBLE until a step tests for them. A
 * step that cannot go on adds a message, and CalcArw succeeds only if the message list is still
 * empty at the end.
 */
#include "countermeasure/sheetpile/PrmMesArwRes.h"

#include "countermeasure/sheetpile/ArwRowHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Absolute tolerance for the comparisons, so that a value equal to its limit apart from
// floating-point noise counts as equal.
constexpr double EPS = 1e-13;

// Turns infinity and NaN into a blank, so a failed formula is caught by the same IsValidValue
// tests as a missing input.
double rounded(double v, double pitch) { return std::isfinite(v) ? RoundToPitch(v, pitch) : BLANK_DOUBLE; }

} // namespace

CPrmMesArwRes::CPrmMesArwRes() { ClearCalc(); }

CPrmMesArwRes::CPrmMesArwRes(const CPrmMesArwRes& other)
{
    // The assignment leaves messages and lastKind alone, so they must be cleared first. With
    // lastKind blank, the copy's first CalcArw for a real kind computes afresh.
    ClearCalc();
    *this = other;
}

CPrmMesArwRes& CPrmMesArwRes::operator=(const CPrmMesArwRes& o)
{
    if (this == &o)
        return *this;
    values = o.values;
    steel = o.steel;
    soil = o.soil;
    loads = o.loads;
    beamLoads = o.beamLoads;
    buzai = o.buzai;
    wallLine = o.wallLine;
    lastPrm = o.lastPrm;
    return *this;
}

bool CPrmMesArwRes::operator==(const CPrmMesArwRes& o) const
{
    return values == o.values && CEstyArwSteel::IsSame(steel, o.steel) && soil == o.soil && loads == o.loads
        && beamLoads == o.beamLoads && buzai == o.buzai && lastPrm == o.lastPrm;
}

// Resetting lastKind is what invalidates the stored run; lastPrm and m_lastGw keep their old
// contents.
void CPrmMesArwRes::ClearCalc()
{
    values.Init();
    steel = tagMARW_STEEL();
    steel.nID = -1;
    steel.nType = 0;
    soil.RemoveAll();
    loads.RemoveAll();
    beamLoads.RemoveAll();
    buzai.Init();
    wallLine.Init();
    messages.RemoveAll();
    lastKind = BLANK_INT;
}

// Outline of the wall in section, y pointing up. The length comes from the best source available:
// the designed L, else the minimum length, else la + lb with blanks taken as 0, so a wall can be
// placed before a calculation has succeeded. On false the out values are not usable, although top
// has been written.
bool CPrmMesArwRes::GetArwRect(const CPrmMesArw& prm, double& left, double& top, double& right, double& bottom) const
{
    const double x = prm.driveX;
    top = prm.GetArwTopY();
    if (!IsValidValue(x) || !IsValidValue(top))
        return false;
    const double lmin = prm.GetLMin();
    if (IsValidValue(values.L))
        bottom = top - values.L;
    else if (IsValidValue(lmin))
        bottom = top - lmin;
    else
        bottom = top - ((IsValidValue(values.lb) ? values.lb : 0.0) + (IsValidValue(values.la) ? values.la : 0.0));
    // Used on each side of driveX: a dHsp of 200 mm puts left and right 0.2 m from it.
    const double half = IsValidValue(steel.dHsp) ? steel.dHsp / 1000 : 0.0;
    left = x - half;
    right = x + half;
    return true;
}

bool CPrmMesArwRes::GetArwRect(const CPrmMesArw& prm, CDPointM& first, CDPointM& second) const
{
    double l, t, r, b;
    if (!GetArwRect(prm, l, t, r, b))
        return false;
    first = CDPointM(l, t);
    second = CDPointM(r, b);
    return true;
}

// Judges the last calculated inputs, not the ones being edited, and needs a designed length; the
// fallbacks in GetArwRect do not count here.
bool CPrmMesArwRes::IsHaichiValid() const
{
    if (!IsValidValue(values.L))
        return false;
    double l, t, r, b;
    return GetArwRect(lastPrm, l, t, r, b);
}

bool CPrmMesArwRes::CalcArw(int kind, const CPrmMesArw& prm, double gw, const CEstyArwSteel& catalogue)
{
    // Same inputs as the last run: the results are kept and the earlier outcome is repeated. This
    // works because each failing path below leaves at least one message.
    if (kind == lastKind && prm == lastPrm && gw == m_lastGw)
        return messages.GetSize() == 0;
    ClearCalc();
    // Must follow ClearCalc, which blanks lastKind. Set before the first possible failure, so that
    // a failed run is remembered too.
    lastKind = kind;
    lastPrm = prm;
    m_lastGw = gw;

    const tagMARW_STEEL* row = prm.GetArwSteel(catalogue);
    if (!row) {
        messages.Add(u"鋼矢板が選択されていません。[鋼矢板の選択]を確認してください。");
        return false;
    }
    steel = *row;
    // The steps write their row results into this copy; the caller's soil table stays as entered.
    soil = prm.soil;

    setArw(kind, prm, gw); // its messages stop the soil step
    // calcArwSoil still runs in full after a failed setArw, so its soil messages are listed
    // together with the input messages. It then returns false because the list is not empty, and
    // the short-circuit skips the rest.
    if (!calcArwSoil() || !calcArwSpec() || !calcArwZenzo() || !calcArwSindo() || !calcArwSteel() || !calcArwLength())
        return false;

    const double pitchSoil = prm.GetPitchSoil();
    const double pitchArw = prm.GetPitchArw();
    // Written as a negated comparison so that NaN is refused along with zero and negative pitches.
    if (!(pitchSoil > 0) || !(pitchArw > 0)) {
        messages.Add(u"計算ピッチには0より大きい値を入力してください。");
        return false;
    }
    // Done before the frame check, so the loads are available even when the frame analysis cannot
    // run.
    loads.CalcLoad(values, soil, pitchSoil);

    const bool beamReady = checkCalcBuzai();
    if (beamReady) {
        beamLoads.CalcLoad(values, soil, pitchSoil);
        buzai.CalcBuzai(values, soil, beamLoads, pitchSoil, pitchArw);
        if (buzai.messages.GetSize() > 0) {
            messages.Copy(buzai.messages);
            return false;
        }
    }
    calcArwResult();

    wallLine.Init();
    CDPointM first, second;
    if (GetArwRect(prm, first, second)) {
        // The rectangle's corners are moved onto driveX, which leaves a vertical line from the
        // wall's top to its bottom.
        first.x = second.x = prm.driveX;
        if (first.IsValid() && second.IsValid())
            wallLine.SetLinePoint(first, second);
    }
    // Without the frame analysis the design is not complete.
    return beamReady;
}

// Checks and copies the inputs in groups: placement, embankment, k, water, steel. All gaps within
// a group are reported together, but a group with gaps ends the method, so later values stay in
// their cleared state.
bool CPrmMesArwRes::setArw(int kind, const CPrmMesArw& prm, double gw)
{
    const int before = messages.GetSize();
    const bool lminBySlip = prm.lminFlag == 1 && prm.lminMode == 0;
    if (kind == 1) {
        if (prm.laMode == 1)
            messages.Add(u"「矢板地表面との比高(la)"
                         u"」に「座標値」が設定されています。地形モデルが盛土以外の場合、計算できません。[矢板配置]"
                         u"を確認してください。");
        if (lminBySlip)
            messages.Add(u"「矢板全長の最低長(Lmin)"
                         u"」に「最深円弧まで」が設定されています。地形モデルが盛土以外の場合、計算できません。["
                         u"矢板配置]を確認してください。");
    } else if (lminBySlip && !IsValidValue(prm.GetLMinByFsEnko(true))) {
        messages.Add(u"「矢板全長の最低長(Lmin)」が計算できません。[安定計算(無対策)]の計算結果を確認してください。");
    }
    if (messages.GetSize() > before)
        return false;

    values.Bu = prm.Bu;
    values.Bb = prm.Bb;
    values.h = prm.h;
    // Not tested here: a blank or zero n shows up later as a blank slope coefficient in
    // calcArwZenzo.
    values.n = prm.GetMoridoN();
    values.gt = prm.gt;
    values.q = prm.GetMoridoQ();
    if (!IsValidValue(values.Bu))
        messages.Add(u"盛土の天端幅(Bu)が未入力です。[土質条件]を確認してください。");
    if (!IsValidValue(values.Bb))
        messages.Add(u"盛土の水平距離(Bb)が未入力です。[土質条件]を確認してください。");
    if (!IsValidValue(values.h))
        messages.Add(u"盛土の高さ(h)が未入力です。[土質条件]を確認してください。");
    if (!IsValidValue(values.gt))
        messages.Add(u"湿潤単位体積重量(γt)が未入力です。[土質条件]を確認してください。");
    if (messages.GetSize() > before)
        return false;

    values.k = prm.k;
    if (!IsValidValue(values.k)) {
        messages.Add(u"設計水平深度(k)が未入力です。[地盤反力係数]を確認してください。");
        return false;
    }

    values.gw = gw;
    if (!IsValidValue(gw)) {
        messages.Add(u"水の単位体積重量(γw)が未入力です。[基準の選択]を確認してください。");
        return false;
    }

    values.D = 1.0;
    values.E = prm.E;
    // Two section sets are kept apart: I1 serves the stiffness ratio, load coefficients and
    // embedment, I2 and Z2 serve section forces, displacement and stress. They can differ through
    // their own corrosion and reduction settings.
    prm.GetZenzoI(&steel, values.I1);
    prm.GetDanmenIZ(&steel, values.I2, values.Z2);
    if (!IsValidValue(values.E))
        messages.Add(u"弾性係数(E)が未入力です。[鋼矢板の選択]を確認してください。");
    if (!IsValidValue(values.I1))
        messages.Add(
            u"「漸増・振動荷重、根入れ計算」の断面二次モーメント(I)が未入力です。[鋼矢板の選択]を確認してください。");
    if (!IsValidValue(values.I2))
        messages.Add(
            u"「断面力・変位、応力度計算」の断面二次モーメント(I)が未入力です。[鋼矢板の選択]を確認してください。");
    if (!IsValidValue(values.Z2))
        messages.Add(u"「断面力・変位、応力度計算」の断面係数(Z)が未入力です。[鋼矢板の選択]を確認してください。");
    if (messages.GetSize() > before)
        return false;

    // Copied unchecked. calcArwLength tests C, and calcArwResult shows a dash when an allowable
    // value is blank.
    values.C = prm.GetNeiConst();
    values.neiModel = prm.neiModel;
    values.la = prm.GetLa();
    values.lb = prm.GetLb();
    values.Lmin = prm.GetLMin();
    values.Lpitch = prm.lengthPitch;
    values.neireL = prm.GetNeireL();
    values.sgmA = prm.sgmA;
    values.deltaA = prm.GetDeltaA();
    return true;
}

// Gathers the thickness-weighted unit weight of the layers of class 0 and 1 and the depths picked
// by the row flags. For 2.5 m at 18 and 1.5 m at 17, sumH is 4, sumGH is 45 + 25.5 = 70.5 and
// gtBar is 17.625.
bool CPrmMesArwRes::calcArwSoil()
{
    double sumH = 0, sumGH = 0;
    bool blankZ = false, reaction = false, noKh = false, liquefied = false, noFLB = false;
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagMARW_SOIL& r = *soil.GetAt(i);
        if (r.liqClass == 0 || r.liqClass == 1) {
            liquefied = true;
            r.resHi = r.Hi;
            r.gtH = AllGiven({r.gt2, r.Hi}) ? RoundToPitch(r.gt2 * r.Hi, 0.001) : BLANK_DOUBLE;
            if (IsValidValue(r.resHi))
                sumH += r.resHi;
            if (IsValidValue(r.gtH))
                sumGH += r.gtH;
            // Overwritten by each such layer, so it ends as the bottom depth of the lowest one.
            // This relies on the rows running from top to bottom.
            values.zLiqBottom = r.z;
            if (!IsValidValue(r.FLB))
                noFLB = true;
        }
        // The scan stops here, so flags on this row and below are not seen and their "not
        // selected" messages may appear as well.
        if (!IsValidValue(r.z)) {
            blankZ = true;
            break;
        }
        if (r.support)
            values.zs = r.z;
        if (r.reaction) {
            reaction = true;
            if (!IsValidValue(r.GetKh()))
                noKh = true;
        }
        if (r.water)
            values.hw = r.z;
    }
    values.sumH = values.runH = sumH;
    values.runGH = sumGH;
    values.gtBar = sumH == 0 ? BLANK_DOUBLE : RoundToPitch(sumGH / sumH, 0.001);
    bool lastKh = false;
    if (soil.GetSize() > 0) {
        const tagMARW_SOIL& last = *soil.GetAt(soil.GetSize() - 1);
        auto notPositive = [](double v) { return !IsValidValue(v) || v <= 0; };
        // The embedment may have to run on into the bottom layer. With a zero coefficient its beta
        // would be 0 and calc_lri could give no length there.
        lastKh
            = (last.liqClass == 2 && notPositive(last.GetKh())) || (last.liqClass == 1 && notPositive(last.GetKhL()));
    }
    if (blankZ)
        messages.Add(u"深度(z)が未入力の地盤があります。[土質条件]を確認してください。");
    if (!IsValidValue(values.hw))
        messages.Add(u"水位が未選択です。[土質条件]を確認してください。");
    if (!IsValidValue(values.zs))
        messages.Add(u"支持深度(上層)が未選択です。[土質条件]を確認してください。");
    if (!reaction)
        messages.Add(u"地盤反力地層が未選択です。[土質条件]を確認してください。");
    if (!liquefied)
        messages.Add(u"液状化層/準液状化層の地層が一つも設定されていません。[土質条件]を確認してください。");
    if (noFLB)
        messages.Add(u"液状化抵抗率(FLB)に未入力のものがあります。[土質条件]を確認してください。");
    if (noKh)
        messages.Add(u"水平方向地盤反力係数(kH)が未入力の地盤があります。[地盤反力係数]を確認してください。");
    if (lastKh)
        messages.Add(u"最下層の地盤反力係数kH(またはkH')は「kH＞0」にしてください。");
    return messages.GetSize() == 0;
}

bool CPrmMesArwRes::calcArwSpec()
{
    values.ro = calc_ro(values.E, values.I1, 1, values.gtBar, values.sumH, steel.dHsp);
    if (!IsValidValue(values.ro)) {
        messages.Add(u"矢板の相対剛性(ρ)が計算できません。[鋼矢板の選択]を確認してください。");
        return false;
    }
    return true;
}

bool CPrmMesArwRes::calcArwZenzo()
{
    values.a = calc_a(values.n);
    if (!IsValidValue(values.a)) {
        messages.Add(u"勾配(n)の指定に誤りがあります。[土質条件]を確認してください。");
        return false;
    }
    values.alpha2 = calc_alpha2(values.ro, true);
    values.alpha2Raw = calc_alpha2(values.ro, false);
    if (!IsValidValue(values.alpha2)) {
        messages.Add(u"矢板の相対剛性に対する補正係数(α2)の計算に失敗しました。");
        return false;
    }
    values.alpha3 = calc_alpha3(values.Bu, values.Bb);
    if (!IsValidValue(values.alpha3)) {
        messages.Add(u"盛土下の液状化程度に関する係数(α3)の計算に失敗しました。");
        return false;
    }
    // Pore-pressure values per layer: RuB only for classes 0 and 1, dc and the ceiling Rumax for
    // each row, and alpha1 as the smaller of the two.
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagMARW_SOIL& r = *soil.GetAt(i);
        const bool liq = r.liqClass == 0 || r.liqClass == 1;
        if (liq)
            r.RuB = calc_Ru(r.FLB);
        r.dc = calc_dc(r.z, r.Hi);
        r.Rumax = calc_Rumax(values.a, values.h, r.dc);
        if (liq)
            r.alpha1 = calc_alpha1(r.RuB, r.Rumax);
    }
    return true;
}

// Adds no messages; a blank Hd or alphad is reported by checkCalcBuzai.
bool CPrmMesArwRes::calcArwSindo()
{
    values.Hd = AllGiven({values.zLiqBottom, values.hw}) ? values.zLiqBottom - values.hw : BLANK_DOUBLE;
    // The unclamped value is kept beside the clamped one, as for alpha2.
    values.alphad = calc_alphad(values.ro, true);
    values.alphadRaw = calc_alphad(values.ro, false);
    if (IsValidValue(values.gw))
        for (int i = 0; i < soil.GetSize(); ++i) {
            tagMARW_SOIL& r = *soil.GetAt(i);
            r.gtDash = IsValidValue(r.gt2) ? r.gt2 - values.gw : BLANK_DOUBLE;
        }
    return true;
}

int CPrmMesArwRes::supportIndex() const
{
    for (int i = 0; i < soil.GetSize(); ++i)
        if (soil.GetAt(i)->support)
            return i;
    // With no support row the count is returned, so a loop starting at the next index does
    // nothing.
    return soil.GetSize();
}

bool CPrmMesArwRes::calcArwSteel()
{
    const int support = supportIndex();
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagMARW_SOIL& r = *soil.GetAt(i);
        if (!r.reaction)
            continue;
        // Class 1 layers use their own coefficient GetKhL in place of GetKh.
        const double kh = r.liqClass == 1 ? r.GetKhL() : r.GetKh();
        // beta1 exists only below the support row, where the embedment is measured; beta2 is
        // needed for each reaction layer.
        if (i > support)
            r.beta1 = calc_beta(kh, values.D, values.E, values.I1);
        r.beta2 = calc_beta(kh, values.D, values.E, values.I2);
    }
    return true;
}

// Goes down from the support layer adding beta1 * Hi until the sum reaches C, and takes the depth
// gone through as lr. With C = 3, a first layer of beta 0.5 and 4 m gives 2 and counts in full. A
// second of beta 0.4 and 5 m brings the sum to 4, so only (3 - 4) / 0.4 + 5 = 2.5 m of it is
// needed and lr is 6.5 m.
bool CPrmMesArwRes::calcArwLength()
{
    const double C = values.C;
    if (!IsValidValue(C)) {
        messages.Add(u"矢板全長(L)が計算できません。[矢板配置]を確認してください。");
        return false;
    }
    double lr = 0, sumBH = 0;
    for (int i = supportIndex() + 1; i < soil.GetSize(); ++i) {
        tagMARW_SOIL& r = *soil.GetAt(i);
        // A layer without reaction adds nothing towards C, yet its thickness still counts in lr
        // when another layer follows.
        if (!IsValidValue(r.beta1))
            r.beta1 = 0;
        r.betaH = AllGiven({r.Hi}) ? RoundToPitch(r.beta1 * r.Hi, 0.0001) : BLANK_DOUBLE;
        if (IsValidValue(r.betaH))
            sumBH += r.betaH;
        r.sumBetaH = sumBH;
        r.restC = C - sumBH;
        bool reached = false;
        double lri = calc_lri(r.Hi, C, sumBH, r.beta1, reached);
        // C is not reached yet, so the whole layer is used. The last row is exempt: its length may
        // exceed Hi, as if the layer went on downwards.
        if (!reached && i + 1 < soil.GetSize())
            lri = r.Hi;
        r.lri = lri;
        if (IsValidValue(lri))
            lr += lri;
        if (C - sumBH <= 0)
            break;
    }
    values.lr = lr;
    values.lrmin = calc_lrmin(values.Lmin, values.la, values.lb, values.zs);
    values.l = lr > values.lrmin ? lr : values.lrmin;
    // Without an edited embedment, L is the larger of the required and minimum lengths, rounded up
    // to the pitch. With one, L follows the edited value unrounded, and Ldash still shows the
    // calculated requirement for comparison.
    if (!IsValidValue(values.neireL)) {
        values.Ldash = calc_L(values.la, values.lb, values.zs, values.l);
        values.L = calc_L_marume(values.Ldash, values.Lpitch);
    } else {
        values.Ldash = calc_L(values.la, values.lb, values.zs, lr);
        values.L = calc_L(values.la, values.lb, values.zs, values.neireL);
    }
    // Recovers the embedment that belongs to the final L, including what rounding added.
    values.lMarume = calc_l_marumeL(values.L, values.la, values.lb, values.zs);
    if (!IsValidValue(values.L)) {
        messages.Add(u"矢板全長(L)が計算できません。[矢板配置]を確認してください。");
        return false;
    }
    return true;
}

// Collects all gaps instead of stopping at the first. The answer covers the whole message list, so
// the list must be empty on entry.
bool CPrmMesArwRes::checkCalcBuzai()
{
    if (!IsValidValue(values.a))
        messages.Add(u"勾配(n)の指定に誤りがあり、Rumaxの計算に失敗しました。[土質条件]を確認してください。");
    if (!IsValidValue(values.alpha2))
        messages.Add(u"矢板の相対剛性に対する補正係数(α2)の計算に失敗しました。設定を確認してください");
    if (!IsValidValue(values.alpha3))
        messages.Add(u"盛土形状に対する補正係数(α3)の計算に失敗しました。[土質条件]を確認してください");
    if (!IsValidValue(values.Hd))
        messages.Add(
            u"水位面から最も下の液状化層の下端までの距離(Hd)が設定されていません。[土質条件]を確認してください。");
    if (!IsValidValue(values.alphad))
        messages.Add(
            u"矢板の剛性に応じた振動成分に関わる係数(αd)の計算に失敗しました。[鋼矢板の選択]を確認してください。");
    if (!IsValidValue(values.D))
        messages.Add(u"鋼矢板の単位幅(D)が未設定です。");
    if (!IsValidValue(values.E))
        messages.Add(u"弾性係数(E)が未入力です。[鋼矢板の選択]を確認してください。");
    if (!IsValidValue(values.I2))
        messages.Add(u"断面二次モーメント(I)が設定されていません。[鋼矢板の選択]を確認してください。");
    return messages.GetSize() == 0;
}

// Also runs when the frame analysis was skipped. A verdict flag of 0 means either over the limit
// or not judged; the text tells them apart, OUT against a dash.
bool CPrmMesArwRes::calcArwResult()
{
    int index = 0;
    buzai.results.GetMaxM(values.Mmax, index);
    buzai.results.GetMaxY(values.deltaMax, index);
    values.sgm = calc_sgm(values.Mmax, values.Z2);
    if (!AllGiven({values.sgm, values.sgmA})) {
        values.sgmText = u"－";
        values.sgmOK = 0;
    } else {
        values.sgmOK = IsLessEqual(values.sgm, values.sgmA, EPS) ? 1 : 0;
        values.sgmText = values.sgmOK ? u"OK" : u"OUT";
    }
    // The displacement is judged by its size; δmax keeps its sign.
    if (!AllGiven({values.deltaMax, values.deltaA})) {
        values.deltaText = u"－";
        values.deltaOK = 0;
    } else {
        values.deltaOK = IsLessEqual(std::fabs(values.deltaMax), values.deltaA, EPS) ? 1 : 0;
        values.deltaText = values.deltaOK ? u"OK" : u"OUT";
    }
    return true;
}

double CPrmMesArwRes::calc_ro(double E, double I, double c, double gBar, double sumH, double hsp)
{
    if (!AllGiven({E, I, c, gBar, sumH, hsp}) || c == 0 || gBar == 0 || hsp == 0 || sumH == 0)
        return BLANK_DOUBLE;
    return rounded(E * I / c * 10 / (sumH * sumH * sumH * gBar * hsp), 0.001);
}

double CPrmMesArwRes::calc_a(double n)
{
    if (!AllGiven({n}) || n == 0)
        return BLANK_DOUBLE;
    // n = 2 gives (0.5 - 0.1) * 0.15 = 0.06; the result falls to 0 at n = 10 and is negative
    // beyond.
    return rounded((1 / n - 0.1) * 0.15, 0.001);
}

double CPrmMesArwRes::calc_dc(double z, double Hi)
{
    // z is the depth of the layer's bottom, so this is its mid-depth.
    return AllGiven({z, Hi}) ? rounded(z - Hi / 2, 0.001) : BLANK_DOUBLE;
}

double CPrmMesArwRes::calc_Rumax(double a, double h, double dc)
{
    if (!AllGiven({a, h, dc}) || dc == 0)
        return BLANK_DOUBLE;
    // With a 0.06, h 5 and dc 2 this is 1 - 0.15 = 0.85. Shallow layers under a high bank would go
    // below 0, hence the clamp to 0..1.
    const double v = rounded(1 - h / dc * a, 0.001);
    return v <= 0 ? 0.0 : v >= 1 ? 1.0 : v;
}

double CPrmMesArwRes::calc_alpha1(double Ru, double Rumax)
{
    return AllGiven({Ru, Rumax}) ? std::min(Ru, Rumax) : BLANK_DOUBLE;
}

double CPrmMesArwRes::calc_alpha2(double ro, bool clamp)
{
    // The logarithm needs a positive ratio.
    if (!AllGiven({ro}) || !(ro > 0))
        return BLANK_DOUBLE;
    // A ratio of 44.444 gives 0.367, which the clamp raises to 0.4.
    const double v = rounded(0.32 * std::log10(ro) - 0.16, 0.001);
    if (!clamp)
        return v;
    return v <= 0.4 ? 0.4 : v >= 1 ? 1.0 : v;
}

double CPrmMesArwRes::calc_alpha3(double Bu, double Bb)
{
    // Bu enters as half the crest width. Bu 10 and Bb 20 give 0.118 - 0.252 + 1.071 = 0.937; no
    // clamp is applied.
    return AllGiven({Bu, Bb}) ? rounded(0.0236 * Bu / 2 - 0.0126 * Bb + 1.071, 0.001) : BLANK_DOUBLE;
}

double CPrmMesArwRes::calc_alphad(double ro, bool clamp)
{
    if (!AllGiven({ro}) || !(ro > 0))
        return BLANK_DOUBLE;
    // A ratio of 44.444 gives 0.259; at 10 or less the clamped value is 0.
    const double v = rounded(0.4 * std::log10(ro) - 0.4, 0.001);
    if (!clamp)
        return v;
    return v <= 0 ? 0.0 : v >= 1 ? 1.0 : v;
}

double CPrmMesArwRes::calc_beta(double kh, double D, double E, double I)
{
    if (!AllGiven({kh, D, E, I}) || E == 0 || I == 0)
        return BLANK_DOUBLE;
    const double base = kh * D * 100 / (4 * E * I);
    return base < 0 ? BLANK_DOUBLE : rounded(std::pow(base, 0.25), 0.0001);
}

double CPrmMesArwRes::calc_lri(double Hi, double C, double sumBH, double beta, bool& reached)
{
    reached = false;
    if (!AllGiven({Hi, C, sumBH, beta}))
        return BLANK_DOUBLE;
    reached = IsGreaterEqual(sumBH, C, EPS);
    if (beta == 0)
        return BLANK_DOUBLE;
    // sumBH already includes this layer, so Hi is added back to measure from the layer's top. The
    // result is shorter than Hi once C is exceeded and longer while it is not.
    return rounded((C - sumBH) / beta + Hi, 0.001);
}

double CPrmMesArwRes::calc_lrmin(double total, double la, double lb, double zs)
{
    // Inverse of calc_L. It can be negative when the minimum length ends above the support depth;
    // the calculated lr then governs.
    return AllGiven({total, la, lb, zs}) ? rounded(total - (la + lb) - zs, 0.001) : BLANK_DOUBLE;
}

double CPrmMesArwRes::calc_l_marumeL(double total, double la, double lb, double zs)
{
    return calc_lrmin(total, la, lb, zs);
}

double CPrmMesArwRes::calc_L(double la, double lb, double zs, double l)
{
    return AllGiven({la, lb, zs, l}) ? rounded(la + lb + zs + l, 0.001) : BLANK_DOUBLE;
}

double CPrmMesArwRes::calc_L_marume(double Ldash, double pitch)
{
    if (!AllGiven({Ldash}))
        return BLANK_DOUBLE;
    // No usable pitch means no rounding.
    if (!IsValidValue(pitch) || pitch == 0)
        return Ldash;
    const double q = Ldash / pitch;
    // Rounds up to whole pitches: 16.2 at 0.5 is 32.4 pitches, so 33 and 16.5 m. The tolerance
    // keeps an exact multiple from gaining a pitch through floating-point noise.
    const double whole = q - std::trunc(q) > EPS ? std::trunc(q) + 1 : std::trunc(q);
    return rounded(whole * pitch, 0.001);
}

double CPrmMesArwRes::calc_sgm(double M, double Z)
{
    if (!AllGiven({M, Z}) || Z == 0)
        return BLANK_DOUBLE;
    // The sign of the moment does not matter for the stress. The 1000 converts kN*m over cm3 to
    // N/mm2: a moment of -90 with Z 1000 gives 90.
    return rounded(std::fabs(M) * 1000 / Z, 0.01);
}
