#pragma once
// CPrmMesScp: the inputs of one sand-compaction-pile countermeasure on top of
// its depth range and placement: pile diameter, design method, layout, how
// the driving pitch and the replacement ratio are obtained, and the formula
// of the friction angle of the improved ground.
#include "countermeasure/PrmMes.h"

class CPrmMesScp : public CPrmMes
{
public:
    CPrmMesScp();
    CPrmMesScp(const CPrmMesScp& other);
    ~CPrmMesScp() override = default;

    using CPrmMes::operator=;
    using CPrmMes::operator==;
    using CPrmMes::operator!=;
    void Store(CArchive& ar, int version) const override;
    // Reads the whole record before any field changes.
    void Load(CArchive& ar, int version) override;
    bool IsValid(CStringArray& messages) const override;
    virtual CPrmMesScp& operator=(const CPrmMesScp& other);
    virtual bool operator==(const CPrmMesScp& other) const { return isSame(other, true); }
    virtual bool operator!=(const CPrmMesScp& other) const { return !(*this == other); }

    // Equal in everything the design reads: the two override flags of the
    // improved-soil table do not count.
    bool IsSameCalc(const CPrmMesScp& other) const { return isSame(other, false); }
    // The friction-angle formula works on N1.
    bool IsMtdUseN1() const { return faiFormula == 0 || faiFormula == 5; }
    double GetCnvUnit() const { return bStdCnvUnit == 1 ? 98.0 : cnvUnit; }
    CString GetX1FormulaStr() const;
    CString GetFaiFormulaStr() const;
    double Depth() const { return 10.0; }

    double ds; // pile diameter, mm
    int design; // 0 method C, 1 method D
    int haichi; // 0 square, 1 equilateral triangle, 2 diamond (x1 by x2)
    double x2; // second spacing of the diamond, m
    int bStdCnvUnit; // 1 kgf/cm2 = 98 kN/m2; 0 cnvUnit
    double cnvUnit;
    int bDasetuByChikan; // 1 the pitch from a replacement ratio, 0 entered
    double dasetuX1;
    int bChikanByTarget; // 1 the ratio searched from targetFL, 0 entered
    double chikanAs;
    double targetFL;
    int bFlEqual; // 0 "FL＞", 1 "FL≧"
    double roundX1; // step the pitch is cut down to
    int bUseTargetAs; // re-judged with the target ratio instead of the recomputed one
    int bNoFai;
    int faiFormula; // 0..5
    int bInpFai; // φ overwritten in the improved-soil table
    int bInpN; // N overwritten in the improved-soil table

protected:
    void initExtend();

private:
    bool isSame(const CPrmMesScp& other, bool full) const;
    void copyScp(const CPrmMesScp& o);
};
