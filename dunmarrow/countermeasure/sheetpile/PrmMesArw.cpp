/*
 * Holds the inputs of a sheet-pile wall measure and resolves its switches and raw entries into
 * effective values. Getters pick between an entered value, a derived one and a default, and pass a
 * missing input on as blank. For the steel section, GetZenzoI and GetDanmenIZ start from the
 * catalogue or the corroded values, where GetEatIZ applies the percentage from GetEta, and then
 * multiply by the factors of their section group. Saving and loading go field by field, so
 * storeBody and loadBody must keep the same order.
 */
#include "countermeasure/sheetpile/PrmMesArw.h"

#include "countermeasure/estimate/EstyArwSteel.h"
#include "countermeasure/sheetpile/ArwGraph.h"
#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

#include <cmath>

namespace {
constexpr double EPS = 1e-13;
} // namespace

CPrmMesArw::CPrmMesArw() { init(); }

CPrmMesArw::CPrmMesArw(const CPrmMesArw& other)
    : CPrmMes(other)
{
    init();
    *this = other;
}

// A new field has to be added here, in the assignment, in the comparison and, if it is saved, at
// the same position in storeBody and loadBody.
void CPrmMesArw::init()
{
    passiveX = passiveY = driveX = driveY = slipX = slipY = BLANK_DOUBLE;
    laMode = 1;
    laByPos = laValue = BLANK_DOUBLE;
    lbFlag = 0;
    lbValue = BLANK_DOUBLE;
    lminFlag = 0;
    lminMode = 0;
    lminByFs = lminValue = lengthPitch = BLANK_DOUBLE;
    Bu = Bb = h = n = gt = BLANK_DOUBLE;
    qFlag = 0;
    q = BLANK_DOUBLE;
    // -1 stands until an ID is set or read; records below version 61 leave it in place.
    soilAnaID = flbAnaID = -1;
    soil.Init();
    constFlag = 0;
    constValue = BLANK_DOUBLE;
    neiModel = 0;
    k = BLANK_DOUBLE;
    reactionAnaID = -1;
    steelID = BLANK_INT;
    hideTypes = 0;
    t1 = t2 = BLANK_DOUBLE;
    etaMode = 0;
    etaValue = BLANK_DOUBLE;
    roundFlag = 1;
    roundDigits = 3;
    editIZ = 0;
    editI = editZ = BLANK_DOUBLE;
    g1Corroded = 0;
    g1IFactor = g1IPrint = BLANK_DOUBLE;
    g2Corroded = 1;
    g2IFactor = g2IPrint = BLANK_DOUBLE;
    g2ZFactor = g2ZPrint = BLANK_DOUBLE;
    grade.Empty();
    sgmA = E = BLANK_DOUBLE;
    deltaFlag = 0;
    deltaA = BLANK_DOUBLE;
    neireFlag = 0;
    neireL = BLANK_DOUBLE;
    pitchSoilFlag = 0;
    pitchSoil = BLANK_DOUBLE;
    pitchArwFlag = 0;
    pitchArw = BLANK_DOUBLE;
}

CPrmMes& CPrmMesArw::operator=(const CPrmMes& other)
{
    // Assigning through a base reference still copies the whole wall when the source is one. From
    // another kind of measure the base part alone is taken, and the wall's own fields stay.
    if (const auto* wall = dynamic_cast<const CPrmMesArw*>(&other))
        return CPrmMesArw::operator=(*wall);
    return CPrmMes::operator=(other);
}

bool CPrmMesArw::operator==(const CPrmMes& other) const
{
    const auto* wall = dynamic_cast<const CPrmMesArw*>(&other);
    // A measure of another type compares unequal, whatever its base part holds.
    return wall && CPrmMesArw::operator==(*wall);
}

CPrmMesArw& CPrmMesArw::operator=(const CPrmMesArw& o)
{
    if (this == &o)
        return *this;
    CPrmMes::operator=(o);
    passiveX = o.passiveX;
    passiveY = o.passiveY;
    driveX = o.driveX;
    driveY = o.driveY;
    slipX = o.slipX;
    slipY = o.slipY;
    laMode = o.laMode;
    laByPos = o.laByPos;
    laValue = o.laValue;
    lbFlag = o.lbFlag;
    lbValue = o.lbValue;
    lminFlag = o.lminFlag;
    lminMode = o.lminMode;
    lminByFs = o.lminByFs;
    lminValue = o.lminValue;
    lengthPitch = o.lengthPitch;
    Bu = o.Bu;
    Bb = o.Bb;
    h = o.h;
    n = o.n;
    gt = o.gt;
    qFlag = o.qFlag;
    q = o.q;
    soilAnaID = o.soilAnaID;
    flbAnaID = o.flbAnaID;
    // Copies the rows themselves, so the two walls share no layer.
    soil = o.soil;
    constFlag = o.constFlag;
    constValue = o.constValue;
    neiModel = o.neiModel;
    k = o.k;
    reactionAnaID = o.reactionAnaID;
    steelID = o.steelID;
    hideTypes = o.hideTypes;
    t1 = o.t1;
    t2 = o.t2;
    etaMode = o.etaMode;
    etaValue = o.etaValue;
    roundFlag = o.roundFlag;
    roundDigits = o.roundDigits;
    editIZ = o.editIZ;
    editI = o.editI;
    editZ = o.editZ;
    g1Corroded = o.g1Corroded;
    g1IFactor = o.g1IFactor;
    g1IPrint = o.g1IPrint;
    g2Corroded = o.g2Corroded;
    g2IFactor = o.g2IFactor;
    g2IPrint = o.g2IPrint;
    g2ZFactor = o.g2ZFactor;
    g2ZPrint = o.g2ZPrint;
    grade = o.grade;
    sgmA = o.sgmA;
    E = o.E;
    deltaFlag = o.deltaFlag;
    deltaA = o.deltaA;
    neireFlag = o.neireFlag;
    neireL = o.neireL;
    pitchSoilFlag = o.pitchSoilFlag;
    pitchSoil = o.pitchSoil;
    pitchArwFlag = o.pitchArwFlag;
    pitchArw = o.pitchArw;
    return *this;
}

bool CPrmMesArw::operator==(const CPrmMesArw& o) const
{
    if (!CPrmMes::operator==(o))
        return false;
    // This comparison includes the result fields of the rows, not just the user's inputs.
    if (soil != o.soil)
        return false;
    return passiveX == o.passiveX && passiveY == o.passiveY && driveX == o.driveX && driveY == o.driveY
        && slipX == o.slipX && slipY == o.slipY && laMode == o.laMode && laByPos == o.laByPos && laValue == o.laValue
        && lbFlag == o.lbFlag && lbValue == o.lbValue && lminFlag == o.lminFlag && lminMode == o.lminMode
        && lminByFs == o.lminByFs && lminValue == o.lminValue && lengthPitch == o.lengthPitch && Bu == o.Bu
        && Bb == o.Bb && h == o.h && n == o.n && gt == o.gt && qFlag == o.qFlag && q == o.q && soilAnaID == o.soilAnaID
        && flbAnaID == o.flbAnaID && constFlag == o.constFlag && constValue == o.constValue && neiModel == o.neiModel
        && k == o.k && reactionAnaID == o.reactionAnaID && steelID == o.steelID && hideTypes == o.hideTypes
        && t1 == o.t1 && t2 == o.t2 && etaMode == o.etaMode && etaValue == o.etaValue && roundFlag == o.roundFlag
        && roundDigits == o.roundDigits && editIZ == o.editIZ && editI == o.editI && editZ == o.editZ
        && g1Corroded == o.g1Corroded && g1IFactor == o.g1IFactor && g1IPrint == o.g1IPrint
        && g2Corroded == o.g2Corroded && g2IFactor == o.g2IFactor && g2IPrint == o.g2IPrint && g2ZFactor == o.g2ZFactor
        && g2ZPrint == o.g2ZPrint && grade == o.grade && sgmA == o.sgmA && E == o.E && deltaFlag == o.deltaFlag
        && deltaA == o.deltaA && neireFlag == o.neireFlag && neireL == o.neireL && pitchSoilFlag == o.pitchSoilFlag
        && pitchSoil == o.pitchSoil && pitchArwFlag == o.pitchArwFlag && pitchArw == o.pitchArw;
}

void CPrmMesArw::Store(CArchive& ar, int version) const
{
    CPrmMes::Store(ar, version);
    storeBody(ar, version);
}

void CPrmMesArw::storeBody(CArchive& ar, int version) const
{
    ar << passiveX << passiveY << driveX << driveY << slipX << slipY;
    ar << int32_t(laMode) << laByPos << laValue << int32_t(lbFlag) << lbValue;
    ar << int32_t(lminFlag) << int32_t(lminMode);
    ar << lminByFs << lminValue << lengthPitch << Bu << Bb << h << n << gt;
    ar << int32_t(qFlag) << q;
    // The two IDs are in the record from version 61 on. The condition must match the one in
    // loadBody, as must the one for reactionAnaID below.
    if (version >= 61)
        ar << int32_t(soilAnaID) << int32_t(flbAnaID);
    soil.Store(ar, version);
    ar << int32_t(constFlag) << constValue << int32_t(neiModel) << k;
    if (version >= 61)
        ar << int32_t(reactionAnaID);
    ar << int32_t(steelID) << int32_t(hideTypes) << t1 << t2 << int32_t(etaMode) << etaValue;
    ar << int32_t(roundFlag) << int32_t(roundDigits);
    ar << int32_t(editIZ) << editI << editZ;
    ar << int32_t(g1Corroded) << g1IFactor << g1IPrint;
    ar << int32_t(g2Corroded) << g2IFactor << g2IPrint;
    ar << g2ZFactor << g2ZPrint << grade << sgmA;
    ar << E << int32_t(deltaFlag);
    ar << deltaA << int32_t(neireFlag);
    ar << neireL << int32_t(pitchSoilFlag);
    ar << pitchSoil << int32_t(pitchArwFlag);
    ar << pitchArw;
}

void CPrmMesArw::Load(CArchive& ar, int version)
{
    // Everything is read into a fresh object and assigned at the end, so an exception leaves this
    // wall as it was. Fields that an older record lacks keep their values from init.
    CPrmMesArw r;
    // The qualified call reads the base part alone; an unqualified Load would enter this function
    // again without end.
    r.CPrmMes::Load(ar, version);
    r.loadBody(ar, version);
    *this = r;
}

void CPrmMesArw::loadBody(CArchive& ar, int version)
{
    // Integers are stored with 32 bits, so they pass through a variable of that width.
    auto readInt = [&ar](int& v) {
        int32_t x = 0;
        ar >> x;
        v = x;
    };
    ar >> passiveX >> passiveY >> driveX >> driveY >> slipX >> slipY;
    readInt(laMode);
    ar >> laByPos >> laValue;
    readInt(lbFlag);
    ar >> lbValue;
    readInt(lminFlag);
    readInt(lminMode);
    ar >> lminByFs >> lminValue >> lengthPitch >> Bu >> Bb >> h >> n >> gt;
    readInt(qFlag);
    ar >> q;
    if (version >= 61) {
        readInt(soilAnaID);
        readInt(flbAnaID);
    }
    soil.Load(ar, version);
    readInt(constFlag);
    ar >> constValue;
    readInt(neiModel);
    ar >> k;
    if (version >= 61)
        readInt(reactionAnaID);
    readInt(steelID);
    readInt(hideTypes);
    ar >> t1 >> t2;
    readInt(etaMode);
    ar >> etaValue;
    readInt(roundFlag);
    readInt(roundDigits);
    readInt(editIZ);
    ar >> editI >> editZ;
    readInt(g1Corroded);
    ar >> g1IFactor >> g1IPrint;
    readInt(g2Corroded);
    ar >> g2IFactor >> g2IPrint;
    ar >> g2ZFactor >> g2ZPrint >> grade >> sgmA;
    ar >> E;
    readInt(deltaFlag);
    ar >> deltaA;
    readInt(neireFlag);
    ar >> neireL;
    readInt(pitchSoilFlag);
    ar >> pitchSoil;
    readInt(pitchArwFlag);
    ar >> pitchArw;
}

bool CPrmMesArw::IsValid(CStringArray& messages) const
{
    // Called before the range checks, so the base messages are collected even if one of those
    // checks fails.
    const bool base = CPrmMes::IsValid(messages);
    // Blank entries pass these checks. The limits themselves are allowed, so a Bu of 6 or 20 is
    // accepted.
    if (IsValidValue(Bu) && (IsLess(Bu, 6, EPS) || IsGreater(Bu, 20, EPS)))
        return false;
    if (IsValidValue(Bb) && (IsLess(Bb, 10, EPS) || IsGreater(Bb, 20, EPS)))
        return false;
    if (IsValidValue(n) && IsLess(n, 1, EPS))
        return false;
    // Applies to an entered constant with the semi-infinite model, which must lie above 2.4; 2.4
    // itself is refused.
    if (constFlag && neiModel == 1 && IsValidValue(constValue) && IsLessEqual(constValue, 2.4, EPS))
        return false;
    return base;
}

// Sets the starting modes. Kind 0 derives la and the minimum length from positions, while kind 1
// starts with la = 0 and an entered minimum length. Other kinds leave the modes alone.
void CPrmMesArw::InitMeasureType(int kind)
{
    if (kind == 0) {
        laMode = 1;
        lminMode = 0;
    } else if (kind == 1) {
        laMode = 0;
        lminMode = 1;
    }
}

// Switching to kind 1 replaces the modes that depend on positions by their entered counterparts
// and keeps the others. Unlike InitMeasureType, it therefore leaves an la entered by the user in
// force.
void CPrmMesArw::ChangeMeasureType(int kind)
{
    if (kind != 1)
        return;
    if (laMode == 1)
        laMode = 2;
    if (lminMode == 0)
        lminMode = 1;
}

double CPrmMesArw::GetLaByPos() const
{
    if (!IsValidValue(driveY) || !IsValidValue(passiveY))
        return BLANK_DOUBLE;
    // A driving level of 12.5 above a passive ground at 10 gives 2.5; the result is negative when
    // the driving level is the lower one.
    return driveY - passiveY;
}

double CPrmMesArw::GetArwTopY() const { return IsValidValue(driveY) ? driveY + GetLb() : BLANK_DOUBLE; }

double CPrmMesArw::GetLa() const
{
    switch (laMode) {
    case 0:
        return 0;
    case 1:
        return GetLaByPos();
    case 2:
        // A missing entry counts as zero here, whereas missing positions in mode 1 give blank.
        return IsValidValue(laValue) ? laValue : 0.0;
    default:
        return BLANK_DOUBLE;
    }
}

double CPrmMesArw::GetLb() const { return lbFlag == 1 && IsValidValue(lbValue) ? lbValue : 0.0; }

double CPrmMesArw::GetLMinByFsEnko(bool onlyWhenChosen) const
{
    // With the argument false the length is computed whatever the switches say, as long as both
    // levels are given.
    if (onlyWhenChosen && (lminFlag == 0 || lminMode != 0))
        return BLANK_DOUBLE;
    if (!IsValidValue(driveY) || !IsValidValue(slipY))
        return BLANK_DOUBLE;
    // Measures from the wall head down to slipY: driveY 12, slipY 4 and lb 0.5 give 8.5.
    return driveY - slipY + GetLb();
}

// Blank means that no minimum length is requested, or that the chosen source has no value yet.
double CPrmMesArw::GetLMin() const
{
    if (lminFlag != 1)
        return BLANK_DOUBLE;
    if (lminMode != 0)
        return lminValue;
    return GetLMinByFsEnko(true);
}

double CPrmMesArw::GetMoridoN() const
{
    // A height of zero is treated like a missing one, which keeps the division below defined. Bb
    // 15 over h 4 gives 3.75.
    if (!IsValidValue(Bb) || !IsValidValue(h) || h == 0)
        return BLANK_DOUBLE;
    return RoundToPitch(Bb / h, 0.01);
}

double CPrmMesArw::GetMoridoQ() const { return qFlag == 1 ? q : BLANK_DOUBLE; }

double CPrmMesArw::GetNeiConst() const
{
    // A constant that is switched off or left blank falls back to 2, while an entered zero gives
    // blank instead of the default.
    if (constFlag == 0 || !IsValidValue(constValue))
        return 2;
    return constValue != 0 ? constValue : BLANK_DOUBLE;
}

tagMARW_STEEL* CPrmMesArw::GetArwSteel(const CEstyArwSteel& catalogue) const
{
    return steelID == BLANK_INT ? nullptr : catalogue.GetAtArwID(steelID);
}

double CPrmMesArw::GetEta(const tagMARW_STEEL* steel) const
{
    if (etaMode == 1)
        return etaValue;
    // With practically no corrosion on either side the full section counts, as 100 percent. This
    // must come before the chart, because GetAlpha has no ratio to offer for a t1 of zero.
    if (std::fabs(t1) < 0.1 && std::fabs(t2) < 0.1)
        return 100;
    return CalcEtaGraph(steel);
}

double CPrmMesArw::GetEatWidth() const
{
    if (!IsValidValue(t1) || !IsValidValue(t2))
        return BLANK_DOUBLE;
    return RoundToPitch(t1 + t2, 0.001);
}

double CPrmMesArw::GetAlpha() const
{
    // The ratio needs t1 as the larger loss and not zero, so for losses that are not negative it
    // lies between 0 and 1: t1 = 2 and t2 = 1 give 0.5.
    if (!IsValidValue(t1) || !IsValidValue(t2) || !IsGreaterEqual(t1, t2, EPS) || IsZero(t1, EPS))
        return BLANK_DOUBLE;
    return RoundToPitch(t2 / t1, 0.001);
}

double CPrmMesArw::CalcEtaGraph(const tagMARW_STEEL* steel) const
{
    const double alpha = GetAlpha();
    // The steel supplies the type for the chart, so without a chosen section there is nothing to
    // read.
    if (!IsValidValue(alpha) || !steel)
        return BLANK_DOUBLE;
    const CArwGraph chart;
    double lo = 0, hi = 0;
    chart.GetReadAlpha(alpha, lo, hi);
    const double etaLo = RoundToPitch(chart.GetEta(steel->nType, t1, lo), 0.01);
    const double etaHi = RoundToPitch(chart.GetEta(steel->nType, t1, hi), 0.01);
    if (!IsValidValue(etaLo) || !IsValidValue(etaHi))
        return BLANK_DOUBLE;
    // Interpolates linearly between the two readings, which were rounded to 0.01 first. For α 0.6
    // between 0.5 and 0.75 with readings 80 and 84 the result is 81.6; GetEatIZ rounds it to a
    // whole percent.
    return etaLo + (etaHi - etaLo) * (alpha - lo) / (hi - lo);
}

double CPrmMesArw::GetMultiEtaV(double eta, double value) const
{
    if (!IsValidValue(eta) || !IsValidValue(value))
        return BLANK_DOUBLE;
    // eta is a percentage. The product is rounded to a whole number first and to significant
    // digits afterwards: 38600 at 82 percent is 31652, which three digits turn into 31700.
    const double v = RoundToPitch(value * eta / 100, 1);
    return roundFlag == 1 ? GetMarumeV(v) : v;
}

double CPrmMesArw::GetMarumeV(double v) const
{
    // Zero has no leading digit to count from, so it is returned unchanged, as are blank values
    // and values without a digit setting.
    if (!IsValidValue(v) || roundDigits == BLANK_INT || std::fabs(v) < EPS)
        return v;
    return RoundSignificant(v, roundDigits);
}

void CPrmMesArw::GetIZ(const tagMARW_STEEL* steel, double& I, double& Z) const
{
    I = steel ? steel->dI : BLANK_DOUBLE;
    Z = steel ? steel->dZ : BLANK_DOUBLE;
}

void CPrmMesArw::GetEatIZ(const tagMARW_STEEL* steel, double& I, double& Z) const
{
    // Edited values replace the whole calculation, so neither the catalogue nor eta affects them.
    if (editIZ) {
        I = editI;
        Z = editZ;
        return;
    }
    double catI, catZ;
    GetIZ(steel, catI, catZ);
    const double eta = RoundToPitch(GetEta(steel), 1);
    I = GetMultiEtaV(eta, catI);
    Z = GetMultiEtaV(eta, catZ);
}

void CPrmMesArw::GetZenzoI(const tagMARW_STEEL* steel, double& I) const
{
    double i, z;
    if (g1Corroded == 1)
        GetEatIZ(steel, i, z);
    else
        GetIZ(steel, i, z);
    I = getIZ(i, g1IFactor);
}

void CPrmMesArw::GetDanmenIZ(const tagMARW_STEEL* steel, double& I, double& Z) const
{
    double i, z;
    if (g2Corroded == 1)
        GetEatIZ(steel, i, z);
    else
        GetIZ(steel, i, z);
    I = getIZ(i, g2IFactor);
    Z = getIZ(z, g2ZFactor);
}

double CPrmMesArw::getIZ(double value, double factor)
{
    // A zero value or factor gives blank, so an unfilled factor shows up as missing instead of as
    // a section without stiffness.
    if (!IsValidValue(value) || !IsValidValue(factor) || value == 0 || factor == 0)
        return BLANK_DOUBLE;
    // 31700 with a factor of 0.45 gives 14265.
    return RoundToPitch(value * factor, 1);
}

// The entry stays stored while its switch is off, but callers of the getter see blank.
double CPrmMesArw::GetDeltaA() const { return deltaFlag ? deltaA : BLANK_DOUBLE; }

double CPrmMesArw::GetNeireL() const { return neireFlag ? neireL : BLANK_DOUBLE; }

// Without a chosen pitch the step is 1.0. An entry practically equal to zero becomes 0.01, because
// a loop that advances by the pitch would stand still with zero; 0.5 is returned as entered.
double CPrmMesArw::pitchOf(int flag, double value)
{
    if (!flag || !IsValidValue(value))
        return 1.0;
    return std::fabs(value) < 0.001 ? 0.01 : value;
}

double CPrmMesArw::GetPitchSoil() const { return pitchOf(pitchSoilFlag, pitchSoil); }

double CPrmMesArw::GetPitchArw() const { return pitchOf(pitchArwFlag, pitchArw); }
