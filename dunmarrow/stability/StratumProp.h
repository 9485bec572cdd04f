#pragma once
// CStratumProp: the properties of the soil that fills one soil block: names,
// fill colour, unique ID, unit weights, two strength pairs, the
// non-liquefied flag, the seismic coefficient and the liquefaction values.
// Doubles not given hold the blank value. Copied by value.
#include "geometry/CommonFunc.h"
#include "framework/Types.h"

class CArchive;

class CStratumProp
{
public:
    CString name;
    CString soilName;
    COLORREF color = 0xFFFFFF;
    CString uniqueId;
    double gammaT1 = BLANK_DOUBLE;
    double gammaT2 = BLANK_DOUBLE;
    double phi = BLANK_DOUBLE;
    double c = BLANK_DOUBLE;
    double phiEff = BLANK_DOUBLE;
    double cEff = BLANK_DOUBLE;
    int nonLiquid = 0;
    double kh = BLANK_DOUBLE;
    double extraValue1 = BLANK_DOUBLE;
    int liquefiable = 0;
    double rl = BLANK_DOUBLE;
    double extraValue2 = BLANK_DOUBLE;
    double fl = BLANK_DOUBLE;
    double ru = BLANK_DOUBLE;
    double extraValue3 = BLANK_DOUBLE;
    CString extraText;

    void Init() { *this = CStratumProp(); }
    void Copy(const CStratumProp* other) { *this = *other; }
    // Store writes the current record; Load reads fl from version 8 and ru
    // and extraValue3 from version 11, a field the record lacks keeping its value.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    // With loose, the unique ID, the liquefiable flag and the extra text are
    // not compared.
    bool IsSame(const CStratumProp* other, bool loose) const;
    bool IsSameTikei(const CStratumProp* other) const;
    bool IsSameCFaiGma(const CStratumProp* other) const;
    bool IsValid(int needFirstPair, int unused, int checkLiquefaction, int inputKind) const;
    double GetEffectiveWeight(double gammaW) const
    {
        if (!IsValidValue(gammaT2) || !IsValidValue(gammaW))
            return gammaT2;
        return gammaT2 - gammaW;
    }
    // Mode 2: the stratum name; otherwise the display name of a levee
    // stratum's kind ID (mode 0 the upstream form), "" for any other ID.
    CString GetUniqueStratumName(int mode) const;
    bool IsModify() const { return false; }
};
