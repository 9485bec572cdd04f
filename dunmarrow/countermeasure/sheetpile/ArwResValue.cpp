/*
 * Resets and compares the scalar results of a design run and derives the drawing offset of the
 * wall head. init covers the numbers, flags and texts, so no value of an earlier run survives it.
 */
#include "countermeasure/sheetpile/ArwResValue.h"

#include <algorithm>
#include <tuple>

void CPrmMesArwResValue::init()
{
    Bu = Bb = h = n = gt = q = k = gw = D = E = I1 = I2 = C = BLANK_DOUBLE;
    neiModel = 0;
    la = lb = Lmin = Lpitch = neireL = Z2 = sgmA = deltaA = BLANK_DOUBLE;
    hw = zLiqBottom = sumH = zs = runH = runGH = gtBar = BLANK_DOUBLE;
    ro = a = alpha2Raw = alpha2 = alpha3 = Hd = alphadRaw = alphad = BLANK_DOUBLE;
    lr = lrmin = l = Ldash = lMarume = L = BLANK_DOUBLE;
    Mmax = deltaMax = sgm = BLANK_DOUBLE;
    sgmOK = deltaOK = 0;
    sgmText.Empty();
    deltaText.Empty();
}

bool CPrmMesArwResValue::operator==(const CPrmMesArwResValue& o) const
{
    // The tuple holds references, so nothing is copied. A new member has to be added here and in
    // init, or a difference in it goes unnoticed.
    auto tie = [](const CPrmMesArwResValue& v) {
        return std::tie(v.Bu, v.Bb, v.h, v.n, v.gt, v.q, v.k, v.gw, v.D, v.E, v.I1, v.I2, v.C, v.neiModel, v.la, v.lb,
            v.Lmin, v.Lpitch, v.neireL, v.Z2, v.sgmA, v.deltaA, v.hw, v.zLiqBottom, v.sumH, v.zs, v.runH, v.runGH,
            v.gtBar, v.ro, v.a, v.alpha2Raw, v.alpha2, v.alpha3, v.Hd, v.alphadRaw, v.alphad, v.lr, v.lrmin, v.l,
            v.Ldash, v.lMarume, v.L, v.Mmax, v.deltaMax, v.sgm, v.sgmOK, v.deltaOK, v.sgmText, v.deltaText);
    };
    return tie(*this) == tie(o);
}

double CPrmMesArwResValue::GetDrawOfsY() const
{
    // Blank and negative heights count as zero: la 1.5 with lb -0.2 gives 1.5.
    const double a = IsValidValue(la) ? std::max(la, 0.0) : 0.0;
    const double b = IsValidValue(lb) ? std::max(lb, 0.0) : 0.0;
    return a + b;
}
