/*
 * Builds the table of loads over depth. CalcLoad lays rows at an even pitch, adds the soil
 * boundaries, and then passes over the rows for Fz and Ps, for Pdmax and Pd, and last for their
 * sum P. A boundary with soil below it has two rows at the same depth, one for each side, so a
 * jump in load is kept. Missing input travels as a blank through the calc functions and counts as
 * zero only in the sum.
 */
#include "countermeasure/sheetpile/ArwLoad.h"

#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/ArwRowHelpers.h"
#include "countermeasure/sheetpile/ArwSoil.h"

#include <cfloat>
#include <cmath>
#include <tuple>

namespace {
// Tolerance for comparing depths, which pick up rounding when the pitch is added again and again.
constexpr double EPS = 1e-13;
} // namespace

void tagMARW_LOAD::SetSoil(const tagMARW_SOIL* soil)
{
    if (!soil)
        return;
    liqClass = soil->liqClass;
    // Class 2 leaves alpha1 and Ru untouched; the load passes skip Ps, Pdmax and Pd for that class
    // too.
    if (liqClass != 2) {
        alpha1 = soil->alpha1;
        Ru = soil->GetRu();
    }
    gtDash = soil->gtDash;
}

CString tagMARW_LOAD::GetLiqLayerStr(bool shortForm) const { return ArwLiqLayerText(liqClass, shortForm); }

COLORREF tagMARW_LOAD::GetLiqColor() const { return ArwLiqColor(liqClass); }

CPrmMesArwLoad& CPrmMesArwLoad::operator=(const CPrmMesArwLoad& other)
{
    CopyArwRows(*this, other);
    return *this;
}

bool CPrmMesArwLoad::operator==(const CPrmMesArwLoad& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    // The comparison is exact, field by field. A field added to the row must be added here as
    // well, or two tables that differ in it count as equal.
    auto tie = [](const tagMARW_LOAD& r) {
        return std::tie(r.z, r.liqClass, r.alpha1, r.Fz, r.Ps, r.Ru, r.gtDash, r.zhw, r.Pdmax, r.Pd, r.P);
    };
    for (int i = 0; i < GetSize(); ++i)
        if (tie(*GetAt(i)) != tie(*other.GetAt(i)))
            return false;
    return true;
}

double CPrmMesArwLoad::calc_Fz(double z, double gt, double h, double q)
{
    if (!AllGiven({z, gt, h}))
        return BLANK_DOUBLE;
    // Only q may be blank and then counts as zero.
    const double F = gt * h + (IsValidValue(q) ? q : 0.0);
    if (IsGreater(z, 10, EPS))
        return RoundToPitch(0.725 * F, 0.001);
    if (z < 0)
        return BLANK_DOUBLE;
    // At z = 10 the polynomial gives 0.725, the constant used below that depth, so there is no
    // step. At z = 2 the factor is 0.49972; with gt = 18, h = 1.5 and q = 10, F is 37 and the
    // result about 18.49.
    return RoundToPitch((0.00054 * z * z * z - 0.0149 * z * z + 0.14 * z + 0.275) * F, 0.001);
}

double CPrmMesArwLoad::calc_Ps(double alpha1, double alpha2, double alpha3, double Fz)
{
    if (!AllGiven({alpha1, alpha2, alpha3, Fz}))
        return BLANK_DOUBLE;
    return RoundToPitch(alpha1 * alpha2 * alpha3 * Fz, 0.001);
}

double CPrmMesArwLoad::calc_Pdmax(double k, double gw, double gtDash, double Ru, double Hd, double y)
{
    // A negative y or product would put a negative number under the root, so the result is blank.
    // With gtDash 8, Ru 0.5, gw 10, k 0.2, Hd 9 and y 4 the value is 14 * 0.2 * 6 = 16.8.
    if (!AllGiven({k, gw, gtDash, Ru, Hd, y}) || y < 0 || Hd * y < 0)
        return BLANK_DOUBLE;
    return RoundToPitch((gtDash * Ru + gw) * k * std::sqrt(Hd * y), 0.001);
}

double CPrmMesArwLoad::calc_Pd(double alphad, double Pdmax)
{
    if (!AllGiven({alphad, Pdmax}))
        return BLANK_DOUBLE;
    return RoundToPitch(alphad * Pdmax, 0.001);
}

bool CPrmMesArwLoad::CalcLoad(const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, double pitch)
{
    // Cleared before the pitch is tested, so a refused pitch leaves an empty table and not the old
    // loads.
    RemoveAll();
    if (!(pitch > 0))
        return false;
    const double la = IsValidValue(value.la) ? value.la : 0.0;
    const double lb = IsValidValue(value.lb) ? value.lb : 0.0;
    double end = value.zLiqBottom;
    if (IsValidValue(value.L)) {
        // The table ends at the shallower of zLiqBottom and L - (la + lb). With L = 12, la = 0.5
        // and lb = 1.5 the second is 10; a zLiqBottom of 8 wins over it, and a blank one leaves
        // 10.
        const double below = value.L - (la + lb);
        if (!IsValidValue(end) || IsLess(below, end, EPS))
            end = below;
    }
    // With neither limit known there is nothing to load: the table stays empty and the call still
    // succeeds.
    if (!IsValidValue(end))
        return true;
    createPitch(soil, pitch, end);
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagMARW_SOIL* row = soil.GetAt(i);
        // Stopping at the first deeper row relies on the soil rows being sorted by depth.
        if (!IsValidValue(row->z) || IsGreater(row->z, end, EPS))
            break;
        insertArwSoil(row->z, row, i + 1 < soil.GetSize() ? soil.GetAt(i + 1) : nullptr);
    }
    calcLoadZenzo(value);
    calcLoadSindo(value);
    calcLoadP();
    return true;
}

void CPrmMesArwLoad::createPitch(const CPrmMesArwSoil& soil, double pitch, double end)
{
    // The end gets a row only if the pitch lands on it: a pitch of 0.5 and an end of 2.3 give rows
    // from 0 to 2.0.
    for (double z = 0; z <= end; z += pitch) {
        tagMARW_LOAD* row = AddNew();
        row->z = z;
        row->SetSoil(soil.GetArwSoil(z));
    }
}

void CPrmMesArwLoad::insertArwSoil(double depth, const tagMARW_SOIL* upper, const tagMARW_SOIL* lower)
{
    tagMARW_LOAD* up = nullptr;
    tagMARW_LOAD* down = nullptr;
    int at = -1;
    for (int i = 0; i < GetSize(); ++i)
        if (IsNearlyEqual(GetAt(i)->z, depth, EPS)) {
            at = i;
            break;
        }
    if (at >= 0) {
        // When the depth already has a row, the new one goes in front as the upper side and the
        // existing one becomes the lower side. Without soil below, the existing row is reused.
        if (lower) {
            up = InsertAtNew(at);
            down = GetAt(at + 1);
        } else {
            up = GetAt(at);
        }
    } else {
        // Otherwise the rows go before the first deeper one: a boundary at 1.7 turns 1.5, 2.0 into
        // 1.5, 1.7, 1.7, 2.0.
        int before = GetSize();
        for (int i = 0; i < GetSize(); ++i)
            if (GetAt(i)->z > depth) {
                before = i;
                break;
            }
        up = InsertAtNew(before);
        if (lower)
            down = InsertAtNew(before + 1);
    }
    up->z = depth;
    up->SetSoil(upper);
    if (down) {
        down->z = depth;
        down->SetSoil(lower);
    }
}

void CPrmMesArwLoad::calcLoadZenzo(const CPrmMesArwResValue& v)
{
    for (int i = 0; i < GetSize(); ++i) {
        tagMARW_LOAD* r = GetAt(i);
        r->Fz = calc_Fz(r->z, v.gt, v.h, v.q);
        if (r->liqClass != 2)
            r->Ps = calc_Ps(r->alpha1, v.alpha2, v.alpha3, r->Fz);
    }
}

void CPrmMesArwLoad::calcLoadSindo(const CPrmMesArwResValue& v)
{
    for (int i = 0; i < GetSize(); ++i) {
        tagMARW_LOAD* r = GetAt(i);
        // Above hw this is negative, and calc_Pdmax then returns a blank.
        if (IsValidValue(v.hw))
            r->zhw = r->z - v.hw;
        if (r->liqClass != 2) {
            r->Pdmax = calc_Pdmax(v.k, v.gw, r->gtDash, r->Ru, v.Hd, r->zhw);
            r->Pd = calc_Pd(v.alphad, r->Pdmax);
        }
    }
}

void CPrmMesArwLoad::calcLoadP()
{
    for (int i = 0; i < GetSize(); ++i) {
        tagMARW_LOAD* r = GetAt(i);
        // Blank parts count as zero, so P is a number even where neither load acts.
        r->P = (IsValidValue(r->Ps) ? r->Ps : 0.0) + (IsValidValue(r->Pd) ? r->Pd : 0.0);
    }
}

void CPrmMesArwLoad::GetMaxValue(double& Ps, double& Pd, double& P) const
{
    // DBL_MIN is the smallest positive normal double, not a negative number. Loads of zero or less
    // are passed over, and without a positive one the output keeps this tiny value.
    Ps = Pd = P = DBL_MIN;
    for (int i = 0; i < GetSize(); ++i) {
        const tagMARW_LOAD& r = *GetAt(i);
        if (IsValidValue(r.Ps) && r.Ps > Ps)
            Ps = r.Ps;
        if (IsValidValue(r.Pd) && r.Pd > Pd)
            Pd = r.Pd;
        if (IsValidValue(r.P) && r.P > P)
            P = r.P;
    }
}

int CPrmMesArwLoad::getArwLoad(double depth) const
{
    // Finds the first row at or below the depth; where a boundary has two rows, that is the upper
    // one.
    for (int i = 0; i < GetSize(); ++i)
        if (depth <= GetAt(i)->z + EPS)
            return i;
    return -1;
}

void CPrmMesArwLoad::GetArwLoadP(double depth, double& P, double& nextP) const
{
    const int i = getArwLoad(depth);
    if (i < 0) {
        P = nextP = BLANK_DOUBLE;
        return;
    }
    // At a boundary with two rows, P is the load just above it and nextP the one just below.
    // Between rows nothing is interpolated: P comes from the next deeper row.
    P = GetAt(i)->P;
    nextP = i + 1 < GetSize() ? GetAt(i + 1)->P : BLANK_DOUBLE;
}
