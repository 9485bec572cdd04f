/*
 * Gives the gravel-drain inputs their defaults, copying, comparison and archive format, each on
 * top of what the base class does for its own part. The same fields run through initGd, copyGd,
 * operator==, Store and Load, so a new one has to be added to all five. Store and Load must also
 * keep the same order and the same version limits, or later values are read from the wrong place.
 */
#include "countermeasure/gd/PrmMesGd.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

#include <cmath>

CPrmMesGd::CPrmMesGd()
{
    initGd();
    // The design length of a drain counts from the groundwater level.
    drainToWater = 1;
}

CPrmMesGd::CPrmMesGd(const CPrmMesGd& other)
    : CPrmMes(other)
{
    copyGd(other);
}

void CPrmMesGd::initGd()
{
    reserved1 = BLANK_DOUBLE;
    allowRatio = BLANK_DOUBLE;
    layout = 0;
    a = kd = pitchRound = ks = mv = BLANK_DOUBLE;
    NlMode = 1;
    NlInput = FL = td = Neq = BLANK_DOUBLE;
    editAbTl = 0;
    abTl1 = abTl2 = BLANK_DOUBLE;
    editAbRw = 0;
    abRw = BLANK_DOUBLE;
    magnitudeInput = 0;
    magnitude = BLANK_DOUBLE;
    NeqMethod = 0;
}

void CPrmMesGd::copyGd(const CPrmMesGd& o)
{
    reserved1 = o.reserved1;
    allowRatio = o.allowRatio;
    layout = o.layout;
    a = o.a;
    kd = o.kd;
    pitchRound = o.pitchRound;
    ks = o.ks;
    mv = o.mv;
    NlMode = o.NlMode;
    NlInput = o.NlInput;
    FL = o.FL;
    td = o.td;
    Neq = o.Neq;
    editAbTl = o.editAbTl;
    abTl1 = o.abTl1;
    abTl2 = o.abTl2;
    editAbRw = o.editAbRw;
    abRw = o.abRw;
    magnitudeInput = o.magnitudeInput;
    magnitude = o.magnitude;
    NeqMethod = o.NeqMethod;
}

CPrmMesGd& CPrmMesGd::operator=(const CPrmMesGd& other)
{
    if (this != &other) {
        CPrmMes::operator=(other);
        copyGd(other);
    }
    return *this;
}

bool CPrmMesGd::operator==(const CPrmMesGd& o) const
{
    if (!CPrmMes::operator==(o))
        return false;
    return reserved1 == o.reserved1 && allowRatio == o.allowRatio && layout == o.layout && a == o.a && kd == o.kd
        && pitchRound == o.pitchRound && ks == o.ks && mv == o.mv && NlMode == o.NlMode && NlInput == o.NlInput
        && FL == o.FL && td == o.td && Neq == o.Neq && editAbTl == o.editAbTl && abTl1 == o.abTl1 && abTl2 == o.abTl2
        && editAbRw == o.editAbRw && abRw == o.abRw && magnitudeInput == o.magnitudeInput && magnitude == o.magnitude
        && NeqMethod == o.NeqMethod;
}

void CPrmMesGd::Store(CArchive& ar, int version) const
{
    CPrmMes::Store(ar, version);
    ar << reserved1 << allowRatio << layout << a << kd << pitchRound << ks << mv;
    ar << NlMode << NlInput << FL << td << Neq;
    ar << editAbTl << abTl1 << abTl2 << editAbRw << abRw;
    // Records before version 61 end at abRw; writing more would shift whatever follows them in the
    // archive.
    if (version >= 61)
        ar << magnitudeInput << magnitude << NeqMethod;
}

void CPrmMesGd::Load(CArchive& ar, int version)
{
    // The temporary starts from the constructor's defaults, so an older record leaves
    // magnitudeInput 0, magnitude blank and NeqMethod 0, not the values this object held before.
    CPrmMesGd r;
    r.CPrmMes::Load(ar, version);
    ar >> r.reserved1 >> r.allowRatio >> r.layout >> r.a >> r.kd >> r.pitchRound >> r.ks >> r.mv;
    ar >> r.NlMode >> r.NlInput >> r.FL >> r.td >> r.Neq;
    ar >> r.editAbTl >> r.abTl1 >> r.abTl2 >> r.editAbRw >> r.abRw;
    if (version >= 61)
        ar >> r.magnitudeInput >> r.magnitude >> r.NeqMethod;
    *this = r;
}

bool CPrmMesGd::IsValid(CStringArray& messages) const { return CPrmMes::IsValid(messages); }

double CPrmMesGd::CalcN1(double fl)
{
    if (!IsValidValue(fl))
        return BLANK_DOUBLE;
    // Answered here because the formula divides by fl. Raising 1/fl to a negative power equals
    // raising fl to the positive one: 1 gives 20, and 0.9 gives 10.761.
    if (fl == 0.0)
        return 0.0;
    return RoundToPitch(20.0 * std::pow(1.0 / fl, -5.88235294117647), 0.001);
}
