#pragma once
// CPrmCalc: the conditions of a case's stability calculation: planned safety
// factor, how the excess pore-water pressure is found, tension cracks, water
// unit weight, slice width, negative N - U and the calculation pattern with
// its seepage line. tagCALCPATTERN: the pattern (cases, required safety
// factors, seismic percentage, strength pair, sides).
#include "geometry/CommonFunc.h"
#include "geometry/DPoint.h"
#include "geometry/DPolyString.h"

class CArchive;
class CRepPoint;

struct tagCALCPATTERN
{
    int nCase0 = 1;
    int nCase1 = 1; // 2 and 3 also switch liquefaction on in case 1
    double dFs[2] = {1.2, 1.2};
    int nSeismicPercent = BLANK_INT;
    int nStrength = 0; // 1 the first strength pair of the blocks
    int bSide[2] = {1, 1}; // left (upper), right (lower)

    void Init() { *this = tagCALCPATTERN(); }
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    bool operator==(const tagCALCPATTERN& o) const;
    bool IsValid() const;
    bool IsCalcLiquid() const;
};

class CPrmCalc
{
public:
    static constexpr int kPatterns = 1;

    bool bModify = false;
    double dPlanFs = 1.0;
    int nDuMethod = 0; // 0 FL by FL areas, 1 ru by FL areas, 2 FL per slice
    int nRuMethod = 0;
    int bCrack = 0;
    int bCrackHeadOnly = 0;
    int nCrackMethod = 0; // 0 crack-depth line, 1 constant depth
    int nCrackLine = 0; // method 0: 0 the water level, 1 the entered line
    double dZt = BLANK_DOUBLE;
    double dKh = BLANK_DOUBLE;
    double dGammaW = 10.0;
    double dMaxSliceWidth = 0.5;
    int nNUSetting = 1; // 1 a negative N - U counts as 0
    double dFlLimit = 2.68;
    tagCALCPATTERN pattern[kPatterns];
    CDPolyString soakLine[kPatterns];
    int selIndex[2] = {-1, -1}; // copied, not stored or compared
    CDPointM selPoint; // copied, not stored or compared
    // Crack settings handed over by the slope-stability program.
    int bArnCrack = 0;
    int arnCrackHeadOnly = 0;
    int arnCrackMethod = 0;
    int arnCrackLine = 0;
    double arnZt = BLANK_DOUBLE;
    int unusedInt = 0;
    double unusedDouble = BLANK_DOUBLE;

    CPrmCalc() { Init(); }
    CPrmCalc(const CPrmCalc&) = delete;
    CPrmCalc& operator=(const CPrmCalc&) = delete;

    void Init();
    // From version 100 the current record, below it the older one. A failed
    // read leaves the conditions as they were.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void StoreZr400(CArchive& ar, int version) const;
    void LoadZr400(CArchive& ar, int version);
    void Copy(const CPrmCalc* other);
    bool IsSame(const CPrmCalc* other) const;
    bool IsValid() const;
    bool IsValidCalcCondition(CString& msg) const;
    bool IsValidLiquid(int unused = 0) const;
    bool IsCalcUpper(int unused = 0) const;
    bool IsCalcLower(int unused = 0) const;
    bool IsCalcLiquid(int unused = 0) const { return pattern[0].IsCalcLiquid(); }
    tagCALCPATTERN* GetPattern(int unused, int index) { return &pattern[index]; }
    const tagCALCPATTERN* GetPattern(int unused, int index) const { return &pattern[index]; }
    tagCALCPATTERN* GetPatternLiquid(int a) { return GetPattern(a, GetPatternLiquidIndex()); }
    const tagCALCPATTERN* GetPatternLiquid(int a) const { return GetPattern(a, GetPatternLiquidIndex()); }
    CDPolyString* GetSoakLine(int unused, int index) { return &soakLine[index]; }
    // 0 when a computed case of the pattern misses its required safety
    // factor at the point (or there is no point), else 1.
    int IsAllFsOK(int side, const CRepPoint* point) const;
    void SetCopyARNTmpCrack();
    bool IsModify() const { return bModify; }
    void SetModify(bool modify = true) { bModify = modify; }

private:
    void CopyFrom(const CPrmCalc& other);
    void LoadTail(CArchive& ar, CPrmCalc& read);
};
