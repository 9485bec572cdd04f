/*
 * Gives the inputs of this countermeasure their defaults, copying, comparison, checks, formula
 * texts and archive format, on top of the base class. Flags choose which of the entered values
 * count, and IsValid checks just those. A new field belongs in initExtend, copyScp, isSame, Store
 * and Load, with the last two in the same order and under the same version limit.
 */
#include "countermeasure/scp/PrmMesScp.h"

#include "geometry/Tolerance.h"
#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

namespace {

// Zero or below, with the blank counted as missing.
bool NotPositive(double v) { return !IsValidValue(v) || IsGreater(0.0, v, -kEps); }

} // namespace

CPrmMesScp::CPrmMesScp() { initExtend(); }

CPrmMesScp::CPrmMesScp(const CPrmMesScp& other)
    : CPrmMes(other)
{
    copyScp(other);
}

// ds and targetFL start blank while the flags choose the route by target, so a new object fails
// IsValid until both are entered.
void CPrmMesScp::initExtend()
{
    ds = BLANK_DOUBLE;
    design = 1;
    haichi = 0;
    x2 = BLANK_DOUBLE;
    bStdCnvUnit = 1;
    cnvUnit = 98.0;
    bDasetuByChikan = 1;
    dasetuX1 = BLANK_DOUBLE;
    bChikanByTarget = 1;
    chikanAs = BLANK_DOUBLE;
    targetFL = BLANK_DOUBLE;
    bFlEqual = 0;
    roundX1 = BLANK_DOUBLE;
    bUseTargetAs = 0;
    bNoFai = 0;
    faiFormula = 0;
    bInpFai = 0;
    bInpN = 0;
}

void CPrmMesScp::copyScp(const CPrmMesScp& o)
{
    ds = o.ds;
    design = o.design;
    haichi = o.haichi;
    x2 = o.x2;
    bStdCnvUnit = o.bStdCnvUnit;
    cnvUnit = o.cnvUnit;
    bDasetuByChikan = o.bDasetuByChikan;
    dasetuX1 = o.dasetuX1;
    bChikanByTarget = o.bChikanByTarget;
    chikanAs = o.chikanAs;
    targetFL = o.targetFL;
    bFlEqual = o.bFlEqual;
    roundX1 = o.roundX1;
    bUseTargetAs = o.bUseTargetAs;
    bNoFai = o.bNoFai;
    faiFormula = o.faiFormula;
    bInpFai = o.bInpFai;
    bInpN = o.bInpN;
}

CPrmMesScp& CPrmMesScp::operator=(const CPrmMesScp& other)
{
    if (this != &other) {
        CPrmMes::operator=(other);
        copyScp(other);
    }
    return *this;
}

bool CPrmMesScp::isSame(const CPrmMesScp& o, bool full) const
{
    if (!CPrmMes::operator==(o))
        return false;
    const bool same = ds == o.ds && design == o.design && haichi == o.haichi && x2 == o.x2
        && bStdCnvUnit == o.bStdCnvUnit && cnvUnit == o.cnvUnit && bDasetuByChikan == o.bDasetuByChikan
        && dasetuX1 == o.dasetuX1 && bChikanByTarget == o.bChikanByTarget && chikanAs == o.chikanAs
        && targetFL == o.targetFL && bFlEqual == o.bFlEqual && roundX1 == o.roundX1 && bUseTargetAs == o.bUseTargetAs
        && bNoFai == o.bNoFai && faiFormula == o.faiFormula;
    // A comparison that is not full leaves bInpFai and bInpN out, so objects that differ only
    // there count as the same.
    if (!same || !full)
        return same;
    return bInpFai == o.bInpFai && bInpN == o.bInpN;
}

bool CPrmMesScp::IsValid(CStringArray& messages) const
{
    bool valid = CPrmMes::IsValid(messages);
    if (NotPositive(ds))
        valid = false;
    // x2 is needed only in this arrangement, the one whose formula in GetX1FormulaStr divides by
    // it.
    if (haichi == 2 && NotPositive(x2))
        valid = false;
    // The flags pick one value to check: 1 with 1 the target, 1 with 0 chikanAs, and 0 dasetuX1.
    // The values of the other routes may stay blank.
    if (bDasetuByChikan == 1) {
        // The tolerance has the opposite sign to the one in NotPositive, so values near zero are
        // judged differently here.
        if (bChikanByTarget == 1 && (!IsValidValue(targetFL) || IsGreater(0.0, targetFL, kEps)))
            valid = false;
        if (bChikanByTarget == 0 && NotPositive(chikanAs))
            valid = false;
    } else if (bDasetuByChikan == 0 && NotPositive(dasetuX1)) {
        valid = false;
    }
    return valid;
}

CString CPrmMesScp::GetX1FormulaStr() const
{
    switch (haichi) {
    case 0:
        return u"x1 = √(As/as) =";
    case 1:
        return u"x1 = √(2/√3×As/as) =";
    case 2:
        return u"x1 = As/(as×x2) =";
    default:
        return CString();
    }
}

// The numbers are stored with the record, so new formulas need new numbers; renumbering would
// change what existing records mean. An unknown number gives an empty text.
CString CPrmMesScp::GetFaiFormulaStr() const
{
    switch (faiFormula) {
    case 0:
        return u"Φ＝4.8×logN1+21";
    case 1:
        return u"Φ＝√(20×N)＋15";
    case 2:
        return u"Φ＝√(12×N)＋15";
    case 3:
        return u"Φ＝√(12×N)＋20";
    case 4:
        return u"Φ＝√(12×N)＋25";
    case 5:
        return u"Φ＝4.8×logN1+23";
    default:
        return CString();
    }
}

void CPrmMesScp::Store(CArchive& ar, int version) const
{
    CPrmMes::Store(ar, version);
    ar << ds << design << haichi << x2 << bStdCnvUnit << cnvUnit << bDasetuByChikan << dasetuX1;
    ar << bChikanByTarget << chikanAs << targetFL << bFlEqual << roundX1 << bUseTargetAs << bNoFai << faiFormula;
    ar << bInpFai;
    if (version > 55)
        ar << bInpN;
}

void CPrmMesScp::Load(CArchive& ar, int version)
{
    // For version 55 and below bInpN keeps the default 0 from this temporary. The object itself
    // changes only after the last read, so a read that throws leaves it as it was.
    CPrmMesScp r;
    r.CPrmMes::Load(ar, version);
    ar >> r.ds >> r.design >> r.haichi >> r.x2 >> r.bStdCnvUnit >> r.cnvUnit >> r.bDasetuByChikan >> r.dasetuX1;
    ar >> r.bChikanByTarget >> r.chikanAs >> r.targetFL >> r.bFlEqual >> r.roundX1 >> r.bUseTargetAs >> r.bNoFai
        >> r.faiFormula;
    ar >> r.bInpFai;
    if (version > 55)
        ar >> r.bInpN;
    *this = r;
}
