/*
 * Resets, stores, loads, copies and compares the settings of a slip-circle search, and counts the
 * circles they would make. NodeCount and WalkCount turn a range and its pitch into a number of
 * values, and each kind's CircleCount multiplies or passes on those numbers. IsPitchZero in the
 * header joins HasZeroPitch and CircleCount into one check, so a kind overrides both to fit the
 * values it uses. The counts are estimates from above: they leave out the restriction polygon and
 * radii that give no centre.
 */
#include "stability/ArcSet.h"

#include "framework/Archive.h"

#include <cmath>

// Leaves bModify alone, as Load and Copy do; the caller sets that flag.
void CArcSet::Init()
{
    dCenterX1 = dCenterX2 = dCenterPitchX = BLANK_DOUBLE;
    dCenterY1 = dCenterY2 = dCenterPitchY = BLANK_DOUBLE;
    dRange1 = dRange2 = dRangePitch = BLANK_DOUBLE;
    ptPass[0].Init();
    ptPass[1].Init();
    ptPass[0].flag = ptPass[1].flag = 0;
    bHalfPitchMesh = 0;
    nTrackCount = 0;
    bRestrict = 0;
    polyRestrict.Init();
}

void CArcSet::Store(CArchive& ar, int /*version*/) const
{
    // The order here is the record's format: nine range values, four pass point coordinates, the
    // three switches, then the polygon. Load reads by position, so a change here needs the same
    // change there. The flag of a pass point is not written.
    ar << dCenterX1 << dCenterX2 << dCenterPitchX << dCenterY1 << dCenterY2 << dCenterPitchY << dRange1 << dRange2
       << dRangePitch;
    ar << ptPass[0].x << ptPass[0].y << ptPass[1].x << ptPass[1].y;
    ar << bHalfPitchMesh << int32_t(nTrackCount) << int32_t(bRestrict);
    polyRestrict.Store(ar);
}

void CArcSet::Load(CArchive& ar, int /*version*/)
{
    // Everything is read into locals first, and the members are assigned only once the polygon is
    // in, so a read that throws leaves the old settings whole.
    double d[13];
    for (double& v : d)
        ar >> v;
    uint32_t half = 0;
    int32_t track = 0, restrict = 0;
    ar >> half >> track >> restrict;
    CDPolyM poly;
    poly.Load(ar);
    dCenterX1 = d[0];
    dCenterX2 = d[1];
    dCenterPitchX = d[2];
    dCenterY1 = d[3];
    dCenterY2 = d[4];
    dCenterPitchY = d[5];
    dRange1 = d[6];
    dRange2 = d[7];
    dRangePitch = d[8];
    ptPass[0] = CDPointM(d[9], d[10]);
    ptPass[1] = CDPointM(d[11], d[12]);
    bHalfPitchMesh = half;
    nTrackCount = track;
    bRestrict = restrict;
    polyRestrict.Init();
    polyRestrict.Copy(&poly, true);
}

void CArcSet::Copy(const CArcSet* s)
{
    if (s == this)
        return;
    dCenterX1 = s->dCenterX1;
    dCenterX2 = s->dCenterX2;
    dCenterPitchX = s->dCenterPitchX;
    dCenterY1 = s->dCenterY1;
    dCenterY2 = s->dCenterY2;
    dCenterPitchY = s->dCenterPitchY;
    dRange1 = s->dRange1;
    dRange2 = s->dRange2;
    dRangePitch = s->dRangePitch;
    ptPass[0] = s->ptPass[0];
    ptPass[1] = s->ptPass[1];
    bHalfPitchMesh = s->bHalfPitchMesh;
    nTrackCount = s->nTrackCount;
    bRestrict = s->bRestrict;
    polyRestrict.Init();
    polyRestrict.Copy(&s->polyRestrict, true);
}

bool CArcSet::IsSame(const CArcSet* o) const
{
    // Values are compared exactly, so even a rounding difference counts as a change. bModify takes
    // no part.
    return dCenterX1 == o->dCenterX1 && dCenterX2 == o->dCenterX2 && dCenterPitchX == o->dCenterPitchX
        && dCenterY1 == o->dCenterY1 && dCenterY2 == o->dCenterY2 && dCenterPitchY == o->dCenterPitchY
        && dRange1 == o->dRange1 && dRange2 == o->dRange2 && dRangePitch == o->dRangePitch && ptPass[0] == o->ptPass[0]
        && ptPass[1] == o->ptPass[1] && bHalfPitchMesh == o->bHalfPitchMesh && nTrackCount == o->nTrackCount
        && bRestrict == o->bRestrict && polyRestrict.IsSame(&o->polyRestrict, true);
}

int64_t CArcSet::NodeCount(double a, double b, double pitch)
{
    // A range of 0 to 10 by 3 gives q = 3.33 and 5 nodes: 0, 3, 6, 9 and 10. The 1e-10 keeps a
    // quotient such as 4.00000000001 from adding a node. Equal ends give 1, and an end a whole
    // pitch or more below the start gives 0.
    const double q = pitch > 0 ? (b - a) / pitch : b - a;
    const double n = std::ceil(q - 1e-10) + 1;
    if (!(n < 9e18)) // also NaN
        return INT64_MAX;
    return n < 0 ? 0 : int64_t(n);
}

int64_t CArcSet::WalkCount(double a, double b, double pitch)
{
    if (!(pitch > 0))
        return INT64_MAX;
    // a, a + p, ... below b, then b itself.
    return NodeCount(a, b, pitch);
}

bool CArcSet::IsCentreValid() const
{
    return IsValidValue(dCenterX1) && IsValidValue(dCenterX2) && IsValidValue(dCenterPitchX) && IsValidValue(dCenterY1)
        && IsValidValue(dCenterY2) && IsValidValue(dCenterPitchY);
}

bool CArcSet::IsRangeValid() const
{
    return IsValidValue(dRange1) && IsValidValue(dRange2) && IsValidValue(dRangePitch);
}

bool CArcSet::IsCentrePitchZero() const
{
    // A range of one value needs no pitch, since NodeCount then gives 1 whatever the pitch is.
    const bool rangeX = std::fabs(dCenterX2 - dCenterX1) >= 1e-13;
    const bool rangeY = std::fabs(dCenterY2 - dCenterY1) >= 1e-13;
    return (rangeX && IsStepZero(dCenterPitchX)) || (rangeY && IsStepZero(dCenterPitchY));
}

double CArcSet::CentreCount() const
{
    // Each count may be INT64_MAX, so the product is taken in double, where it cannot overflow.
    return double(NodeCount(dCenterX1, dCenterX2, dCenterPitchX))
        * double(NodeCount(dCenterY1, dCenterY2, dCenterPitchY));
}

bool CArcSetRadius::IsValid() const { return IsCentreValid() && IsRangeValid(); }

// The range pitch must be positive even when both radii are equal, because RadiusWalk returns
// nothing without one.
bool CArcSetRadius::HasZeroPitch() const { return IsCentrePitchZero() || IsStepZero(dRangePitch); }

double CArcSetRadius::CircleCount() const { return CentreCount() * double(WalkCount(dRange1, dRange2, dRangePitch)); }

bool CArcSetPass1::IsValid() const { return IsCentreValid() && ptPass[0].IsValid(); }

bool CArcSetPass1::HasZeroPitch() const { return IsCentrePitchZero(); }

double CArcSetPass1::CircleCount() const { return CentreCount(); }

bool CArcSetPass2::IsValid() const { return ptPass[0].IsValid() && ptPass[1].IsValid() && IsRangeValid(); }

bool CArcSetPass2::HasZeroPitch() const { return IsStepZero(dRangePitch); }

double CArcSetPass2::CircleCount() const { return double(WalkCount(dRange1, dRange2, dRangePitch)); }

bool CArcSetLine::IsValid() const
{
    return IsCentreValid() && ptPass[0].IsValid() && ptPass[1].IsValid() && IsValidValue(dRangePitch);
}

bool CArcSetLine::HasZeroPitch() const { return IsCentrePitchZero() || IsStepZero(dRangePitch); }

double CArcSetLine::CircleCount() const
{
    // The radii of a centre run between its distances to the two pass
    // points, which differ by at most the length of the pass range.
    const double span = ptPass[0].Dist(ptPass[1]);
    return CentreCount() * double(NodeCount(0.0, span, dRangePitch));
}
