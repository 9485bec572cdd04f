/*
 * Keeps the calculation settings of a check: their defaults, two archive layouts, copying,
 * comparison and the tests made on them. Store and Load pick the layout by version, below 100
 * going to the Zr400 pair, and both loaders share LoadTail. A load fills a temporary that starts
 * as a copy of the present settings and is copied back at the end. The validity tests differ in
 * what they demand, and those that look at a pattern directly use pattern 0.
 */
#include "stability/PrmCalc.h"

#include "framework/Archive.h"
#include "stability/RepPoint.h"

void tagCALCPATTERN::Store(CArchive& ar) const
{
    ar << int32_t(nCase0) << dFs[0] << int32_t(nCase1) << dFs[1] << int32_t(nSeismicPercent) << int32_t(nStrength)
       << int32_t(bSide[0]) << int32_t(bSide[1]);
}

// Takes the fields in the order Store writes them, each case followed by its factor. The pattern
// is assigned last, so a read that throws midway leaves it unchanged.
void tagCALCPATTERN::Load(CArchive& ar)
{
    tagCALCPATTERN r;
    int32_t c0 = 0, c1 = 0, sp = 0, st = 0, s0 = 0, s1 = 0;
    ar >> c0 >> r.dFs[0] >> c1 >> r.dFs[1] >> sp >> st >> s0 >> s1;
    r.nCase0 = c0;
    r.nCase1 = c1;
    r.nSeismicPercent = sp;
    r.nStrength = st;
    r.bSide[0] = s0;
    r.bSide[1] = s1;
    *this = r;
}

bool tagCALCPATTERN::operator==(const tagCALCPATTERN& o) const
{
    return nCase0 == o.nCase0 && nCase1 == o.nCase1 && dFs[0] == o.dFs[0] && dFs[1] == o.dFs[1]
        && nSeismicPercent == o.nSeismicPercent && nStrength == o.nStrength && bSide[0] == o.bSide[0]
        && bSide[1] == o.bSide[1];
}

bool tagCALCPATTERN::IsValid() const
{
    // A required factor matters only when its case is on and at least one side is calculated; with
    // both sides off a blank factor passes.
    if (bSide[0] || bSide[1]) {
        if (nCase0 && !IsValidValue(dFs[0]))
            return false;
        if (nCase1 && !IsValidValue(dFs[1]))
            return false;
    }
    // The percentage is tested whenever case 1 is on, even if no side is.
    return !(nCase1 && !IsValidInt(nSeismicPercent));
}

bool tagCALCPATTERN::IsCalcLiquid() const { return (nCase0 || nCase1) && (bSide[0] || bSide[1]); }

void CPrmCalc::Init()
{
    dPlanFs = 1.0;
    nDuMethod = 0;
    nRuMethod = 0;
    bCrack = 0;
    bCrackHeadOnly = 0;
    nCrackMethod = 0;
    nCrackLine = 0;
    dZt = BLANK_DOUBLE;
    dKh = BLANK_DOUBLE;
    dGammaW = 10.0;
    dMaxSliceWidth = 0.5;
    nNUSetting = 1;
    dFlLimit = 2.68;
    for (int i = 0; i < kPatterns; ++i) {
        pattern[i].Init();
        // These follow the pattern's own Init so that they override what it sets: case 0 on, case
        // 1 off.
        pattern[i].nSeismicPercent = 50;
        pattern[i].nCase0 = 1;
        pattern[i].nCase1 = 0;
        soakLine[i].Init();
    }
    selIndex[0] = selIndex[1] = -1;
    selPoint.Init();
    bArnCrack = 0;
    arnCrackHeadOnly = arnCrackMethod = arnCrackLine = 0;
    arnZt = BLANK_DOUBLE;
    unusedInt = 0;
    unusedDouble = BLANK_DOUBLE;
}

void CPrmCalc::Store(CArchive& ar, int version) const
{
    if (version < 100) {
        StoreZr400(ar, version);
        return;
    }
    // The crack line comes after dZt here, and Load must read in this same order.
    ar << dPlanFs << int32_t(nDuMethod) << int32_t(nRuMethod) << int32_t(bCrack) << int32_t(bCrackHeadOnly)
       << int32_t(nCrackMethod) << dZt << int32_t(nCrackLine) << dKh << dGammaW << dMaxSliceWidth << int32_t(nNUSetting)
       << dFlLimit;
    for (int i = 0; i < kPatterns; ++i)
        pattern[i].Store(ar);
    for (int i = 0; i < kPatterns; ++i)
        soakLine[i].Store(ar);
}

// The layout for versions below 100: nRuMethod is not written, and the crack line only from
// version 58 on. LoadZr400 tests the version in the same way, since a mismatch would shift every
// later field.
void CPrmCalc::StoreZr400(CArchive& ar, int version) const
{
    ar << dPlanFs << int32_t(nDuMethod) << int32_t(bCrack) << int32_t(bCrackHeadOnly) << int32_t(nCrackMethod) << dZt;
    if (version > 57)
        ar << int32_t(nCrackLine);
    ar << dKh << dGammaW << dMaxSliceWidth << int32_t(nNUSetting) << dFlLimit;
    for (int i = 0; i < kPatterns; ++i)
        pattern[i].Store(ar);
    for (int i = 0; i < kPatterns; ++i)
        soakLine[i].Store(ar);
}

// Reads the part that both layouts end with, from dKh to the soak lines, into the caller's
// temporary.
void CPrmCalc::LoadTail(CArchive& ar, CPrmCalc& read)
{
    int32_t nu = 0;
    ar >> read.dKh >> read.dGammaW >> read.dMaxSliceWidth >> nu >> read.dFlLimit;
    read.nNUSetting = nu;
    for (int i = 0; i < kPatterns; ++i)
        read.pattern[i].Load(ar);
    for (int i = 0; i < kPatterns; ++i) {
        // The temporary still holds the present soak lines, so each is reset before its own is
        // read.
        read.soakLine[i].Init();
        read.soakLine[i].Load(ar);
    }
}

void CPrmCalc::Load(CArchive& ar, int version)
{
    if (version < 100) {
        LoadZr400(ar, version);
        return;
    }
    CPrmCalc read;
    // CopyFrom rather than Copy, so that the fields outside the archive, such as the arn ones,
    // survive the copy back.
    read.CopyFrom(*this);
    int32_t du = 0, ru = 0, crack = 0, head = 0, method = 0, line = 0;
    ar >> read.dPlanFs >> du >> ru >> crack >> head >> method >> read.dZt >> line;
    read.nDuMethod = du;
    read.nRuMethod = ru;
    read.bCrack = crack;
    read.bCrackHeadOnly = head;
    read.nCrackMethod = method;
    read.nCrackLine = line;
    LoadTail(ar, read);
    CopyFrom(read);
}

void CPrmCalc::LoadZr400(CArchive& ar, int version)
{
    CPrmCalc read;
    // What this layout lacks keeps its present value: nRuMethod in each case, and nCrackLine too
    // at version 57 or below.
    read.CopyFrom(*this);
    int32_t du = 0, crack = 0, head = 0, method = 0;
    ar >> read.dPlanFs >> du >> crack >> head >> method >> read.dZt;
    read.nDuMethod = du;
    read.bCrack = crack;
    read.bCrackHeadOnly = head;
    read.nCrackMethod = method;
    if (version > 57) {
        int32_t line = 0;
        ar >> line;
        read.nCrackLine = line;
    }
    LoadTail(ar, read);
    CopyFrom(read);
}

// Copy leaves out the arn and unused fields; this adds them for the round trip through a loader's
// temporary.
void CPrmCalc::CopyFrom(const CPrmCalc& o)
{
    Copy(&o);
    bArnCrack = o.bArnCrack;
    arnCrackHeadOnly = o.arnCrackHeadOnly;
    arnCrackMethod = o.arnCrackMethod;
    arnCrackLine = o.arnCrackLine;
    arnZt = o.arnZt;
    unusedInt = o.unusedInt;
    unusedDouble = o.unusedDouble;
}

void CPrmCalc::Copy(const CPrmCalc* o)
{
    if (o == this)
        return;
    dPlanFs = o->dPlanFs;
    nDuMethod = o->nDuMethod;
    nRuMethod = o->nRuMethod;
    bCrack = o->bCrack;
    bCrackHeadOnly = o->bCrackHeadOnly;
    nCrackMethod = o->nCrackMethod;
    nCrackLine = o->nCrackLine;
    dZt = o->dZt;
    dKh = o->dKh;
    dGammaW = o->dGammaW;
    dMaxSliceWidth = o->dMaxSliceWidth;
    nNUSetting = o->nNUSetting;
    dFlLimit = o->dFlLimit;
    for (int i = 0; i < kPatterns; ++i) {
        pattern[i] = o->pattern[i];
        soakLine[i].Copy(&o->soakLine[i], true);
    }
    selIndex[0] = o->selIndex[0];
    selIndex[1] = o->selIndex[1];
    selPoint = o->selPoint;
}

// Numbers are compared exactly, with no tolerance. The selection is not compared although Copy
// carries it over, and neither are the arn fields.
bool CPrmCalc::IsSame(const CPrmCalc* o) const
{
    if (dPlanFs != o->dPlanFs || nDuMethod != o->nDuMethod || nRuMethod != o->nRuMethod || bCrack != o->bCrack
        || bCrackHeadOnly != o->bCrackHeadOnly || nCrackMethod != o->nCrackMethod || nCrackLine != o->nCrackLine
        || dZt != o->dZt || dKh != o->dKh || dGammaW != o->dGammaW || dMaxSliceWidth != o->dMaxSliceWidth
        || nNUSetting != o->nNUSetting || dFlLimit != o->dFlLimit)
        return false;
    for (int i = 0; i < kPatterns; ++i)
        if (!(pattern[i] == o->pattern[i]) || !soakLine[i].IsSame(&o->soakLine[i], true))
            return false;
    return true;
}

// Accepts only 0 and 2 for nDuMethod. dZt is required just for crack method 1 and dKh just for
// nDuMethod 2, so either may stay blank otherwise.
bool CPrmCalc::IsValid() const
{
    if (!IsValidValue(dPlanFs) || (nDuMethod != 0 && nDuMethod != 2))
        return false;
    if (nCrackMethod == 1 && !IsValidValue(dZt))
        return false;
    if (nDuMethod == 2 && !IsValidValue(dKh))
        return false;
    if (!IsValidValue(dGammaW) || !IsValidValue(dMaxSliceWidth))
        return false;
    return pattern[0].IsValid();
}

// Looser than IsValid: nDuMethod 1 passes, and dZt, dGammaW and the patterns are not looked at.
// msg comes back empty whatever the result, so callers must go by the return value.
bool CPrmCalc::IsValidCalcCondition(CString& msg) const
{
    msg.Empty();
    if (!IsValidValue(dPlanFs) || nDuMethod < 0 || nDuMethod > 2)
        return false;
    if (nDuMethod == 2 && !IsValidValue(dKh))
        return false;
    return IsValidValue(dMaxSliceWidth);
}

bool CPrmCalc::IsValidLiquid(int) const
{
    // Nothing is demanded when this calculation is not asked for.
    if (!IsCalcLiquid())
        return true;
    if (nDuMethod == 2 && !IsValidValue(dKh))
        return false;
    return !(nCrackMethod == 1 && !IsValidValue(dZt));
}

bool CPrmCalc::IsCalcUpper(int) const { return (pattern[0].nCase0 || pattern[0].nCase1) && pattern[0].bSide[0]; }

bool CPrmCalc::IsCalcLower(int) const { return (pattern[0].nCase0 || pattern[0].nCase1) && pattern[0].bSide[1]; }

void CPrmCalc::SetCopyARNTmpCrack()
{
    // Without the flag the present crack settings stay. With it four of them are overwritten, but
    // bCrack is not, and the flag stays set.
    if (!bArnCrack)
        return;
    bCrackHeadOnly = arnCrackHeadOnly;
    nCrackMethod = arnCrackMethod;
    nCrackLine = arnCrackLine;
    dZt = arnZt;
}

// Returns 0 for a null point or when a case that is on falls short of its required factor, else 1.
// The side is ignored.
int CPrmCalc::IsAllFsOK(int /*side*/, const CRepPoint* point) const
{
    if (!point)
        return 0;
    const tagCALCPATTERN& p = pattern[0];
    for (int k = 0; k < 2; ++k) {
        const int on = k == 0 ? p.nCase0 : p.nCase1;
        const double required = p.dFs[k], fs = point->dFs[0][k];
        // A blank factor on either side skips the case instead of failing it. With 1.2 required,
        // 1.1 fails by 0.1, while a shortfall of 1e-14 is taken as rounding and passes.
        if (on && IsValidValue(required) && IsValidValue(fs) && required - fs > 1e-13)
            return 0;
    }
    return 1;
}
