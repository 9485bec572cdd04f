#pragma once
// CPrmQuake: the project's earthquake conditions: the design standard, the
// earthquake slots the user chose, the unit weight of water, the regional
// coefficients and the switches of the calculation. Slots: 0 level 1,
// 1 level 2, 2 level 2 type I, 3 level 2 type II.
#include "framework/Array.h"
#include "model/reference/DataRef.h"

class CArchive;

class CPrmQuake
{
public:
    int type = 8; // design-standard type 0..9
    double gmw = 10.0; // unit weight of water, kN/m3
    int bQuake[4] = {0, 0, 0, 0}; // slot chosen
    int epoch = 0; // age correction: 0 off, 1 on, 2 on by the second method
    int bClay = 0; // clay layers marked for it are judged
    int area = 0; // regional zone of the older standards
    int bInpArea = 0; // the user gives the regional coefficient
    double areaValue = BLANK_DOUBLE;
    int areaH24 = 0; // regional zone of the newer standards (types 5 to 8)
    int bInpAreaH24 = 0; // the user gives one coefficient per slot 0, 2, 3
    tagTYPEAREAH24 typeAreaH24; // those coefficients
    int PLmethod = 0; // 0 trapezoidal integration, 1 step-wise
    int bDECalc = 1; // the reduction factor DE is computed
    tagTYPEGROUND typeGround[3]; // water-supply standard: coefficients of slots 0 and 1 per ground type
    double M = BLANK_DOUBLE; // magnitude (building standards)
    // Set by Init only: neither stored, copied by Copy nor compared.
    double Amax[4] = {200.0, 350.0, 0.0, 0.0}; // surface acceleration per slot, cm/s2
    double gravity = 980.0; // cm/s2
    double tauLCoefA = 0.45;
    double tauLCoefB = 0.57;
    double tauLExponent = 14.0;
    double tauLStrain = 5.0;
    int bDcyCalc = 0; // the settlement Dcy is computed
    int DcyHokan = 0; // 1 logarithmic interpolation of the strain curves, else linear
    double DcyFLLimit = 1.0; // layers with FL above it get no cyclic shear strain

    CPrmQuake();
    CPrmQuake(const CPrmQuake&) = default;
    CPrmQuake& operator=(const CPrmQuake&) = default;
    ~CPrmQuake() = default;

    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified = true) { m_bModify = modified; }

    void Init();
    // Every stored member; the building standards' constants stay.
    void Copy(const CPrmQuake& other);
    bool IsSame(const CPrmQuake& other) const;
    bool IsSameQuake(const CPrmQuake& other) const;
    bool IsValid() const;
    // The chosen slots suit the standard.
    bool IsValidQuake() const;
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record and then leaves the record as it was.
    void Load(CArchive& ar, int version);

    // Slot choices (and the zone and age correction) for the current type.
    void ChangedDefault();
    int GetChoiceQuakeCount() const;
    int GetQuakeRd() const;
    int GetQuakeFirstIdx() const;
    void GetQuakeIDs(CArray<int>& ids) const;
    void GetQuakeNames(CStringArray& names, bool bracketed) const;
    void GetQuakeNamesEx(CStringArray& names, CStringArray& subnames) const;
    CString GetQuakeName() const;

    bool IsEpochCalc() const { return epoch != 0; }
    bool IsEpochCalcDogi() const { return epoch == 2; }
    bool IsClayCalc() const { return bClay == 1; }
    bool IsDECalc() const { return bDECalc == 1; }
    bool IsDcyCalc() const { return bDcyCalc == 1; }

private:
    bool IsLevelType() const { return type >= 5 && type <= 8; }

    bool m_bModify = false;
};
