/*
 * Answers lookups in a chart of curves tabled by Rw and time factor. Init expands the constant
 * tables into curves of fixed size, with -1 in the unused places. GetF and GetAb find a curve by
 * exact match and interpolate linearly along it, one from a/b to F and the other back. A computed
 * Rw or time factor rarely matches a tabled one, so GetReadRw and GetReadT1 supply the tabled
 * neighbours at which the chart can be read.
 */
#include "countermeasure/gd/GdDesignChart.h"

#include "countermeasure/gd/GdChartTable.h"
#include "geometry/CommonFunc.h"

#include <algorithm>

using namespace gdchart;

CT1ab::CT1ab() { Init(); }

void CT1ab::Init()
{
    Tl = -1;
    std::fill(std::begin(Ab), std::end(Ab), -1.0);
    std::fill(std::begin(F), std::end(F), -1.0);
}

void CRwt1ab::Init()
{
    Rw = -1.0;
    for (CT1ab& curve : T1ab)
        curve.Init();
    for (CT1ab& curve : T1ab2)
        curve.Init();
}

CGdDesignChart::CGdDesignChart() { Init(); }

void CGdDesignChart::Init()
{
    // The first family has 6 curves and 28 points in arrays of 8 and 31, so the places left over
    // must hold -1. The second family fills its arrays completely.
    std::fill(std::begin(Tl), std::end(Tl), -1);
    std::fill(std::begin(Ab), std::end(Ab), -1.0);
    std::copy(std::begin(kTl1), std::end(kTl1), Tl);
    std::copy(std::begin(kAb1), std::end(kAb1), Ab);
    std::copy(std::begin(kTl2), std::end(kTl2), Tl2);
    std::copy(std::begin(kAb2), std::end(kAb2), Ab2);

    // Without this a second Init would append the 11 sets again.
    Rwt1ab.RemoveAll();
    for (int s = 0; s < kRwCount; ++s) {
        CRwt1ab set;
        set.Rw = kRw[s];
        for (int k = 0; k < GD_CHART_CURVES; ++k) {
            CT1ab& first = set.T1ab[k];
            first.Tl = Tl[k];
            // Slots 6 and 7 have no row in kF1; their Tl is -1 and their points keep the -1 from
            // the constructor.
            if (k < kTl1Count)
                for (int i = 0; i < kAb1Count; ++i) {
                    first.Ab[i] = Ab[i];
                    first.F[i] = kF1[s][k][i];
                }
            CT1ab& second = set.T1ab2[k];
            second.Tl = Tl2[k];
            for (int i = 0; i < kAb2Count; ++i) {
                second.Ab[i] = Ab2[i];
                second.F[i] = kF2[s][k][i];
            }
        }
        Rwt1ab.Add(set);
    }
}

double CGdDesignChart::GetRw(int i) const { return i >= 0 && i < Rwt1ab.GetSize() ? Rwt1ab[i].Rw : -1.0; }

int CGdDesignChart::GetRwIdx(double rw) const
{
    if (rw == -1.0)
        return -1;
    for (int i = 0; i < Rwt1ab.GetSize(); ++i)
        if (Rwt1ab[i].Rw == rw)
            return i;
    return -1;
}

int CGdDesignChart::GetT1Idx(int tl, const CRwt1ab* set) const
{
    if (tl == -1 || !set)
        return -1;
    // The index does not tell which family matched; curve() decides that. No time factor is in
    // both lists: 80 gives 5 from the first, 100 gives 1 from the second.
    for (int k = 0; k < GD_CHART_CURVES; ++k)
        if (set->T1ab[k].Tl == tl || set->T1ab2[k].Tl == tl)
            return k;
    return -1;
}

bool CGdDesignChart::GetFIdx(double x, const double* v, int* lo, int* hi)
{
    // Keeps x = -1 from matching the -1 that fills unused places.
    if (x < 0.0)
        return false;
    for (int i = 0; i < GD_CHART_POINTS; ++i) {
        // On an exact hit lo equals hi, which tells the caller to take the tabled point without
        // interpolating. If a value occurs twice, the first one wins.
        if (x == v[i]) {
            *lo = *hi = i;
            return true;
        }
        // Taking min and max lets one test serve rising and falling lists. Both ends must be real
        // points, or the step down to the -1 filling would count as part of the curve.
        if (i > 0 && v[i] >= 0.0 && v[i - 1] >= 0.0 && x > std::min(v[i - 1], v[i]) && x < std::max(v[i - 1], v[i])) {
            *lo = i - 1;
            *hi = i;
            return true;
        }
    }
    return false;
}

const CT1ab* CGdDesignChart::curve(double rw, int tl) const
{
    const int s = GetRwIdx(rw);
    if (s < 0)
        return nullptr;
    const CRwt1ab& set = Rwt1ab[s];
    const int k = GetT1Idx(tl, &set);
    if (k < 0)
        return nullptr;
    // A plain limit would not separate the families: 50 belongs to the second although it is below
    // 80.
    return IsFirstFamily(tl) ? &set.T1ab[k] : &set.T1ab2[k];
}

double CGdDesignChart::GetF(double rw, int tl, double ab) const
{
    // Tested apart from curve(), whose null does not tell an untabled Rw, which gives unset, from
    // an untabled Tl, which gives 0.
    if (GetRwIdx(rw) < 0)
        return BLANK_DOUBLE;
    const CT1ab* c = curve(rw, tl);
    int lo = 0, hi = 0;
    if (!c || !GetAbIdx(ab, c->Ab, &lo, &hi))
        return 0.0;
    // On a first-family curve a/b = 0.11 lies between 0.10 and 0.12, so the result is midway
    // between their F values. If nothing can be read, the -1 becomes 0 at the end.
    double value = -1.0;
    if (lo == hi)
        value = c->F[lo];
    else if (c->Ab[lo] >= 0.0 && c->Ab[hi] >= 0.0 && c->F[lo] > -1.0 && c->F[hi] > -1.0)
        value = c->F[lo] + (c->F[hi] - c->F[lo]) / (c->Ab[hi] - c->Ab[lo]) * (ab - c->Ab[lo]);
    return std::max(value, 0.0);
}

double CGdDesignChart::GetAb(double rw, int tl, double f) const
{
    const CT1ab* c = curve(rw, tl);
    int lo = 0, hi = 0;
    if (!c || !GetFIdx(f, c->F, &lo, &hi))
        return BLANK_DOUBLE;
    double value = -1.0;
    if (lo == hi) {
        value = c->Ab[lo];
    } else if (c->F[lo] >= 0.0 && c->F[hi] >= 0.0 && c->Ab[lo] > -1.0 && c->Ab[hi] > -1.0) {
        // The divisor is not zero: GetFIdx returns two different indices only when f lies strictly
        // between their values.
        const double m = (c->Ab[hi] - c->Ab[lo]) / (c->F[hi] - c->F[lo]);
        value = (c->Ab[lo] - m * c->F[lo]) + m * f;
    }
    return std::max(value, 0.0);
}

void CGdDesignChart::GetTList(std::vector<int>* tl, std::vector<double>* ab, int family2) const
{
    // Dropping the -1 places leaves 6 time factors and 28 abscissae for the first family; the
    // second gives 8 and 31.
    for (int k = 0; k < GD_CHART_CURVES; ++k)
        if (family2 || Tl[k] != -1)
            tl->push_back(family2 ? Tl2[k] : Tl[k]);
    for (int i = 0; i < GD_CHART_POINTS; ++i)
        if (family2 || Ab[i] != -1.0)
            ab->push_back(family2 ? Ab2[i] : Ab[i]);
}

std::pair<double, double> CGdDesignChart::GetReadRw(double rw) const
{
    // Both ends count as inside and the lower pair is met first: 0.05 gives (0.03, 0.06), and 0.03
    // itself gives (0.01, 0.03).
    for (int i = 0; i + 1 < Rwt1ab.GetSize(); ++i)
        if (Rwt1ab[i].Rw <= rw && rw <= Rwt1ab[i + 1].Rw)
            return {Rwt1ab[i].Rw, Rwt1ab[i + 1].Rw};
    return {6.0, 10.0};
}

std::pair<int, int> CGdDesignChart::GetReadT1(double tl, int family2) const
{
    if (family2) {
        for (int i = 0; i + 1 < GD_CHART_CURVES; ++i)
            if (Tl2[i] <= tl && tl <= Tl2[i + 1])
                return {Tl2[i], Tl2[i + 1]};
        // Values beyond either end get the nearest pair: 30 gives (50, 100) and 2500 gives (1600,
        // 2000).
        return tl < Tl2[0] ? std::pair {50, 100} : std::pair {1600, 2000};
    }
    // The pair of 80 and the -1 after it cannot match, since no value is both at least 80 and at
    // most -1.
    for (int i = 0; i + 1 < GD_CHART_CURVES; ++i)
        if (Tl[i] != -1 && Tl[i] <= tl && tl <= Tl[i + 1])
            return {Tl[i], Tl[i + 1]};
    // The family is asked only up to its last curve; above it the last pair
    // serves.
    return tl < Tl[0] ? std::pair {2, 5} : std::pair {40, 80};
}
