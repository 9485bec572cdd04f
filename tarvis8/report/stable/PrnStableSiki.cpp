// The values of the formula pages of the standard report: the case computed
// once more with the report's calculation kind, its totals, safety factors
// and required deterrent forces, the terms of the R/a correction, of
// SHIN-Janbu and of Bishop and Janbu, the explanations of the formula
// symbols, and the blocks of the formula form a case takes.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Angles.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kSikiBlank = -9e32;

// Writes formatted numbers into the report's value values.
class SikiSlots
{
public:
    explicit SikiSlots(CPrnStable& r)
        : m_r(r)
    {
    }
    // With the decimals of the unit code; V0 takes k as the decimals.
    void V(int slot, double x, int w, int k) { Put(slot, x, w, k, false, false, true); }
    void V0(int slot, double x, int w, int k) { Put(slot, x, w, k, false, false, false); }
    void VB(int slot, double x, int w, int k) { Put(slot, x, w, k, true, false, true); }
    void RV(int slot, double x, int w, int k) { Put(slot, x, w, k, false, true, true); }
    void RVB(int slot, double x, int w, int k) { Put(slot, x, w, k, true, true, true); }
    void Text(int slot, const char16_t* text) { m_r.SetValue(slot, CString(text)); }

private:
    void Put(int slot, double x, int w, int k, bool blank, bool round, bool unitCode)
    {
        CString out;
        if (blank && round)
            CPrnARN::FormatRoundValueBlank(x, w, k, kSikiBlank, out, unitCode);
        else if (blank)
            CPrnARN::FormatValueBlank(x, w, k, kSikiBlank, out, unitCode);
        else if (round)
            CPrnARN::FormatRoundValue(x, w, k, out, unitCode);
        else
            CPrnARN::FormatValue(x, w, k, out, unitCode);
        m_r.SetValue(slot, out);
    }
    CPrnStable& m_r;
};

// The explanations of the formula symbols.
constexpr std::pair<int, const char16_t*> kSikiTerms[] = {
    {20, u"粘着力"},
    {21, u"スライスのすべり面長さ"},
    {22, u"法線力"},
    {23, u"間隙水圧"},
    {24, u"地すべり力"},
    {25, u"内部摩擦角"},
    {26, u"地震時の慣性力の法線成分"},
    {27, u"地震時の慣性力の地すべり成分"},
    {28, u"修正係数"},
    {29, u"地盤水平震度係数"},
    {30, u"すべり面傾斜角度"},
    {31, u"水圧外力"},
    {32, u"主働土圧"},
    {33, u"スライス重量"},
    {34, u"補正係数"},
    {35, u"すべり面の半径"},
    {36, u"円の中心から土圧作用点までの距離"},
    {37, u"亀裂スライスの有効重量"},
    {38, u"地すべり抵抗力"},
    {39, u"安全率"},
    {40, u"必要抑止力"},
    {41, u"有効抵抗力"},
    {42, u"計画安全率"},
    {43, u"全てのスライス"},
    {44, u"C,φが既知のスライス (任意抑止力も含む)"},
    {45, u"C,φを逆計算で求めているスライス"},
    {46, u"地すべり抵抗力"},
    {49, u"地すべり抵抗力"},
    {67, u"スライス重心から中心までの垂直距離"},
    {68, u"すべり面の半径"},
    {69, u"水圧"},
    {70, u"スライス幅"},
    {71, u"スライス高さ"},
    {72, u"土の湿潤単位体積重量"},
    {73, u"土の飽和単位体積重量"},
    {74, u"水の単位体積重量"},
    {75, u"スライスの有効重量"},
    {76, u"仮定安全率"},
    {93, u"震度係数にかかわるスライス重量"},
    {109, u"鉛直荷重分力 (法線)"},
    {110, u"鉛直荷重分力 (接線)"},
    {111, u"荷重分力 (水平方向)"},
    {115, u"地すべり抵抗力 (必要抑止力算出用)"},
};

// Which tension cracks of the R/a correction the list has: 2 when the
// first has neither lever nor radius, 1 when the second has neither, else 0.
int SikiRaCracks(const arn::CSliceList& list)
{
    if (list.m_ra[0].a == 0 && list.m_ra[0].r == 0)
        return 2;
    if (list.m_ra[1].a == 0 && list.m_ra[1].r == 0)
        return 1;
    return 0;
}

// The required deterrent force as the formula pages show it: "   -" out of
// the open range ±100000 (and when not computed).
void SikiPr(SikiSlots& values, int slot, double pr)
{
    if (pr > -100000 && pr < 100000)
        values.VB(slot, pr, 9, 25);
    else
        values.Text(slot, u"   -");
}

// γw, 9 wide when its decimals need it.
void SikiGammaW(SikiSlots& values)
{
    const int type = arn::CUnitFilter::GetGammaWdigitType();
    values.V(85, arn::CCase::GetGanmaW(), type > 4 ? 9 : 8, type);
}

// The weight of the crack block plus its loads entering one side of the
// slip only: normal and tangential, in the normal and the seismic state.
void SikiBlockLoads(SikiSlots& values, const arn::CSliceList& list, double weight)
{
    double parts[4] = {0, 0, 0, 0};
    const arn::CrackTerms& k = list.m_crack;
    for (int i = k.c0; i >= 0 && i <= k.c1 && size_t(i) < list.m_ws.slices.size(); ++i)
        for (size_t state = 0; state < 2; ++state) {
            const auto& side = list.m_ws.slices[size_t(i)].side[state];
            parts[state * 2] += side.vN;
            parts[state * 2 + 1] += side.vT;
        }
    for (int j = 0; j < 4; ++j)
        values.V(105 + j, weight + parts[j], 7, 32);
}

// The R/a correction's cracks and zones.
void SikiRa(SikiSlots& values, const arn::CSliceList& list)
{
    const arn::RaCrack* ra = list.m_ra;
    const arn::RaZone* z = list.m_raZone;
    if (SikiRaCracks(list) == 2) {
        // Only the second crack: it takes the first one's values.
        values.V(52, ra[1].a, 8, 33);
        values.V(51, ra[1].r, 8, 34);
        values.V(55, z[2].S, 11, 28);
        values.V(58, z[2].T, 11, 29);
        values.V(61, z[2].Se, 11, 28);
        values.V(64, z[2].TTe, 11, 29);
    } else {
        values.V(52, ra[0].a, 8, 33);
        values.V(54, ra[1].a, 8, 33);
        values.V(51, ra[0].r, 8, 34);
        values.V(53, ra[1].r, 8, 34);
        values.V(55, z[0].S, 11, 28);
        values.V(56, z[2].S, 11, 28);
        values.V(58, z[0].T, 11, 29);
        values.V(59, z[2].T, 11, 29);
        values.V(61, z[0].Se, 11, 28);
        values.V(62, z[2].Se, 11, 28);
        values.V(64, z[0].TTe, 11, 29);
        values.V(65, z[2].TTe, 11, 29);
    }
    values.V(57, z[1].S, 11, 28);
    values.V(60, z[1].T, 11, 29);
    values.V(63, z[1].Se, 11, 28);
    values.V(66, z[1].TTe, 11, 29);
    for (int i = 0; i < 2; ++i) {
        const int slot = 80 + 2 * i;
        if (arn::isvalids(ra[i].x))
            values.V(slot, ra[i].x, 8, 33);
        else
            values.Text(slot, u"   -");
        if (arn::isvalids(ra[i].y))
            values.V(slot + 1, ra[i].y, 8, 34);
        else
            values.Text(slot + 1, u"   -");
    }
}

// SHIN-Janbu's single slip: the wall, its wedge and the water in the crack,
// each as the formula took it.
void SikiSingleSlip(SikiSlots& values, const arn::CSliceList& list, const arn::CCase& c)
{
    const arn::CrackTerms& k = list.m_crack;
    const bool top = !list.m_section.layers.empty();
    const double gammaT
        = arn::isvalids(c.m_shinGammaT) ? c.m_shinGammaT : (top ? list.m_section.layers[0].gammaT : kSikiBlank);
    const double gammaSat
        = arn::isvalids(c.m_shinGammaSat) ? c.m_shinGammaSat : (top ? list.m_section.layers[0].gammaSat : kSikiBlank);
    const double phiE = arn::isvalids(c.m_shinPhiE) ? c.m_shinPhiE
        : top                                       ? std::atan(list.m_section.layers[0].tanPhi) / arn::kRad
                                                    : kSikiBlank;
    double d = 0;
    for (int i = k.c0; i >= 0 && i <= k.c1; ++i)
        if (const arn::CSlice* s = list.GetSlicePtr(i))
            d += s->GetWidth();
    values.V(80, k.Wk, 8, 32);
    values.V(81, k.Ea, 8, 8);
    values.V0(82, k.Ka, 8, 4);
    values.V(83, gammaT, 8, 16);
    values.V(84, gammaSat - arn::CCase::GetGanmaW(), 8, 16);
    SikiGammaW(values);
    values.V(86, k.theta, 8, 30);
    values.RV(87, phiE, 8, 10);
    values.V(90, d, 8, 5);
    values.V(91, k.zw, 8, 35);
    values.V(92, k.Ea + k.dEa, 8, 8);
    values.V(96, gammaSat, 8, 16);
    SikiBlockLoads(values, list, k.Wk);
}

} // namespace

void CPrnStable::SetFelleSetumei(arn::CCase* pCase)
{
    arn::CCase* c = pCase ? pCase : m_pCase;
    const arn::CConditionList* cl = GetConditionList();
    if (!c || !cl)
        return;
    SikiSlots values(*this);
    SetValue(47, m_strUnit);
    values.VB(10, c->m_PFs[0], 9, 14);
    values.VB(48, c->m_PFs[1], 9, 14);
    // The case keeps no correction factor λ of its own: its slot stays blank.
    values.VB(12, kSikiBlank, 5, 2);
    values.VB(94, c->m_Kh, 6, 21);
    for (const auto& [slot, text] : kSikiTerms)
        values.Text(slot, text);

    // The whole fill reads the case as computed with the report's kind.
    CCalcKindScope kind(*c, m_nCalcMethod);
    arn::CSliceList list;
    double fsN = kSikiBlank, fsQ = kSikiBlank, prN = kSikiBlank, prQ = kSikiBlank;
    if (MakeReportSliceList(list, c) == arn::kCalcOk) {
        const arn::CTakuchiResult* res = m_pTakuchiData ? m_pTakuchiData->GetActiveRes(-1) : nullptr;
        if ((m_nCalcMethod == 10 || m_nCalcMethod == 11) && res) {
            list.m_ctx.xo = res->XO;
            list.m_ctx.yo = res->YO;
        }
        arn::CCalcDriver driver;
        driver.SetDataPtr(c, cl);
        if (driver.CreateCalc(*c))
            driver.KeisanFsPrOnList(fsN, fsQ, prN, prQ, c->m_PFs[0], c->m_PFs[1], list);
    }
    double coh = kSikiBlank, phi = kSikiBlank;
    list.GetCF(0, &coh, &phi);
    values.RVB(13, arn::isvalids(phi) ? arn::CUnitFilter::RoundUnit(phi, 10) : kSikiBlank, 8, 10);
    values.RVB(14, arn::isvalids(phi) ? TanDeg(phi) : kSikiBlank, 8, 11);
    values.VB(15, arn::isvalids(coh) ? arn::CUnitFilter::RoundUnit(coh, 3) : kSikiBlank, 8, 3);
    values.V(0, list.GetTotalS(), 11, 28);
    values.V(1, list.GetTotalT(), 11, 29);
    values.V(16, list.GetTotalL(), 8, 22);
    values.V(17, list.GetTotalN(), 9, 24);
    values.V(18, list.GetTotalU(), 9, 31);
    values.RVB(2, fsN, 9, 13);
    SikiPr(values, 3, prN);
    values.V(5, list.GetTotalSe(), 11, 28);
    values.V(6, list.GetTotalTTe(), 11, 29);
    values.V(19, list.GetTotalNNe(), 9, 24);
    values.RVB(7, fsQ, 9, 13);
    SikiPr(values, 8, prQ);
    values.V(11, list.m_f0, 9, 9);
    // Q is blank for a list without a crown force.
    values.VB(88, list.GetCrownQ(), 9, 26);
    values.V(89, list.m_da, 8, 5);
    values.V(95, list.m_La, 8, 22);

    if (m_nCalcMethod == 5 || m_nCalcMethod == 6) {
        values.Text(116, u"   -");
        if (arn::isvalids(list.GetCrownQ())) {
            // The case's water depth in the crack; the one the formula found
            // at the water line when the case gives none.
            const bool joint = c->m_nCalcType == arn::CCase::kShinJanbu && c->m_nSlipType == 3;
            const double zw = c->m_shinZw[joint ? 1 : 0];
            values.V(116, arn::isvalids(zw) ? zw : list.m_crack.zw, 7, 38);
        }
    }
    if (m_nCalcMethod == 3)
        SikiRa(values, list);
    if (c->IsCalcBishopJanbu()) {
        values.VB(112, list.m_SN, 9, 28);
        values.VB(113, list.m_SQ, 9, 28);
    }
    if (c->m_nCalcType == arn::CCase::kShinJanbu && c->m_nSlipType == 2)
        SikiSingleSlip(values, list, *c);
    if (c->m_nCalcType == arn::CCase::kShinJanbu && c->m_nSlipType == 0) {
        const arn::CrackTerms& k = list.m_crack;
        values.V(80, k.Wn, 8, 32);
        SikiGammaW(values);
        values.V(86, k.theta, 8, 30);
        values.V(91, k.zw, 8, 35);
        SikiBlockLoads(values, list, k.Wn);
    }
    values.Text(77, c->m_nRelation == 0 ? u"≦" : u"＞");
    values.VB(78, c->m_assumedFs, 9, 38);
    values.Text(79, c->IsValidFsArea(c->GetQuake() == 2 ? fsQ : fsN) ? u"...OK" : u"...OUT");
    SetSumTSymbol();
}

int CPrnStable::KeisanFsPr(arn::CCase* pCase)
{
    arn::CCase* c = pCase ? pCase : m_pCase;
    if (!c)
        return 2;
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN, fsQ, prN, prQ;
    if (CalcReportSliceList(list, driver, fsN, fsQ, c) == arn::kCalcOk) {
        CCalcKindScope kind(*c, m_nCalcMethod);
        driver.KeisanPr(prN, prQ, c->m_PFs[0], c->m_PFs[1], &list);
    }
    return SikiRaCracks(list);
}

void CPrnStable::GetSikiBlock(CString& blockA, CString& blockB, int base, arn::CCase* pCase)
{
    arn::CCase* c = pCase ? pCase : m_pCase;
    blockA.Empty();
    blockB.Empty();
    if (!c)
        return;
    MakeResultSlice(c);
    const int m = (GetResultSliceNum() > 1 || m_ArbitST.GetSize() > 0) ? 1 : 0;
    const bool u = m_nTansuiPrint == 2 ? c->IsEnableU() : true;
    auto number = [](int n) { return arn::GetIntStr(n); };
    switch (c->m_nCalcType) {
    case 0:
    case 2:
    case 7:
    case 8:
    case 9:
        blockA = number(base + 2 * m + (u ? 0 : 6));
        blockB = number(base + 4);
        break;
    case 1:
        blockA = number(base + 2 * m);
        blockB = number(base + 4);
        break;
    case 3: {
        const int r = KeisanFsPr(c);
        blockA = number(r == 0 ? base + 2 * m : (m == 1 ? base + 2 : base + 7));
        blockB = c->GetQuake() == 2 ? CString(u"14") : number(base + 4);
        break;
    }
    case 4:
        blockA = number(base);
        blockB = number(base + 2);
        break;
    case 5: {
        const bool second = m_pCase && m_pCase->m_nJanbuType == 1;
        blockA = number(base);
        blockB = number(base + 2) + CString(second ? u",7" : u",6");
        break;
    }
    case 6:
        blockA = number(base + 2 * m_nShinJanbuKind);
        blockB = number(base + 8);
        break;
    default: // 10, 11: the residential-land pages take no blocks from here
        break;
    }
}
