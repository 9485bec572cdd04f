/*
 * Looks up a cyclic shear strain in a built-in chart. The constructor copies the constant table
 * into the curve objects, and CalcGammaCY reads them in two passes: first the Na of each curve at
 * the given ratio, then the strain between the two curves that enclose the given Na. The mode set
 * beforehand affects only the second pass.
 */
#include "liquefaction/CalcDcy.h"

#include <cmath>

namespace {

constexpr int POINT_COUNT = 13;

// The published chart: per curve its strain in % and its points (Na, ratio).
struct ChartCurve
{
    double gammaCY;
    double point[POINT_COUNT][2];
};

// Ratios must ascend within a curve and strains from curve to curve, as CalcGammaCY searches in
// that order. Na may repeat, where a curve runs vertically.
constexpr ChartCurve CHART[CCalcDcy::CURVE_COUNT] = {
    {0.5,
        {{0, 0.05}, {2.5, 0.064}, {5, 0.082}, {7.5, 0.1}, {10, 0.12}, {12.5, 0.142}, {15, 0.168}, {17.5, 0.2},
            {20, 0.242}, {22.5, 0.305}, {24.1, 0.37}, {25, 0.43}, {25.4, 0.5}}},
    {1,
        {{0, 0.05}, {2.5, 0.065}, {5, 0.084}, {7.5, 0.105}, {10, 0.128}, {12.5, 0.155}, {15, 0.19}, {17.5, 0.246},
            {18.9, 0.3}, {19.65, 0.35}, {20.3, 0.4}, {20.6, 0.45}, {20.8, 0.5}}},
    {2,
        {{0, 0.05}, {2.5, 0.066}, {5, 0.088}, {7.5, 0.115}, {10, 0.15}, {11.35, 0.18}, {12.5, 0.214}, {13.35, 0.25},
            {14.1, 0.3}, {14.55, 0.35}, {14.75, 0.4}, {14.8, 0.45}, {14.85, 0.5}}},
    {4,
        {{0, 0.05}, {2, 0.065}, {4, 0.088}, {6, 0.12}, {6.9, 0.15}, {7.4, 0.175}, {7.7, 0.2}, {8.1, 0.25}, {8.3, 0.3},
            {8.4, 0.35}, {8.4, 0.4}, {8.4, 0.45}, {8.4, 0.5}}},
    {8,
        {{0, 0.05}, {1, 0.06}, {2, 0.07}, {3, 0.086}, {4, 0.115}, {4.55, 0.15}, {4.85, 0.2}, {5, 0.25}, {5, 0.3},
            {5, 0.35}, {5, 0.4}, {5, 0.45}, {5, 0.5}}},
};

} // namespace

CCalcDcy::CCalcDcy()
{
    Init();
    for (int i = 0; i < CURVE_COUNT; ++i) {
        CGammaCY& curve = m_aGammaCY[i];
        curve.m_dGammaCY = CHART[i].gammaCY;
        for (const auto& p : CHART[i].point)
            curve.Add(p[0], p[1]);
    }
}

CCalcDcy::~CCalcDcy()
{
    for (CGammaCY& curve : m_aGammaCY)
        curve.RemoveAll();
}

void CCalcDcy::Init() { m_nHokan = 0; }

CGammaCY* CCalcDcy::GetAt(int index) { return index < 0 || index >= CURVE_COUNT ? nullptr : &m_aGammaCY[index]; }

const CGammaCY* CCalcDcy::GetAt(int index) const
{
    return index < 0 || index >= CURVE_COUNT ? nullptr : &m_aGammaCY[index];
}

CString CCalcDcy::GetHokanName() const { return m_nHokan == 0 ? CString(u"対数補間") : CString(u"線形補間"); }

double CCalcDcy::hokanLinear(double a, double b, double c, double d, double e)
{
    if (b == c)
        return 0.0;
    // Gives d at a = b and e at a = c, linear between them.
    return (d - e) * (a - b) / (b - c) + d;
}

double CCalcDcy::hokanLog(double a, double b, double c, double d, double e)
{
    if (b == c)
        return 0.0;
    // The mean of d and e weighted in logarithms, so both must be positive: halfway between 4 and
    // 8 it gives about 5.66, not 6.
    return std::pow(std::pow(d, c - a) * std::pow(e, a - b), 1.0 / ((a - b) + (c - a)));
}

double CCalcDcy::CalcGammaCY(double na, double ratio) const
{
    // Na of each curve at the ratio (0.5 % first, so falling).
    double naOf[CURVE_COUNT];
    for (int t = 0; t < CURVE_COUNT; ++t) {
        const CGammaCY& curve = m_aGammaCY[t];
        const int last = curve.GetSize() - 1;
        // Outside its ratios a curve keeps its end Na. At 0.05 and below every curve gives 0, so
        // any Na from 0 up yields 0.5 %.
        if (ratio <= curve.GetAt(0)->dRatio) {
            naOf[t] = curve.GetAt(0)->dNa;
        } else if (ratio >= curve.GetAt(last)->dRatio) {
            naOf[t] = curve.GetAt(last)->dNa;
        } else {
            int hi = 1;
            while (curve.GetAt(hi)->dRatio < ratio)
                ++hi;
            const GMCY* lo = curve.GetAt(hi - 1);
            const GMCY* up = curve.GetAt(hi);
            naOf[t] = hokanLinear(ratio, lo->dRatio, up->dRatio, lo->dNa, up->dNa);
        }
    }
    if (na >= naOf[0])
        return m_aGammaCY[0].m_dGammaCY;
    if (na <= naOf[CURVE_COUNT - 1])
        return m_aGammaCY[CURVE_COUNT - 1].m_dGammaCY;
    // Here na lies strictly between the outer curves, so the loop steps at least once and lo stays
    // a valid index. At ratio 0.2 the 8 % and 4 % curves lie at 4.85 and 7.7; an Na of 6.275 is
    // halfway and gives 5.66 % logarithmically or 6 % linearly.
    int k = CURVE_COUNT - 1;
    while (k > 0 && naOf[k] < na)
        --k;
    const int lo = k + 1;
    const double gLo = m_aGammaCY[lo].m_dGammaCY;
    const double gHi = m_aGammaCY[k].m_dGammaCY;
    return m_nHokan == 0 ? hokanLog(na, naOf[lo], naOf[k], gLo, gHi) : hokanLinear(na, naOf[lo], naOf[k], gLo, gHi);
}
