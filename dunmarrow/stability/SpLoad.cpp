/*
 * Turns a surface load, distributed between dX1 and dX2 or concentrated at dX1, into forces on
 * single slices and into a drawing. GetThrust works out the direction once per load, and CalcQ
 * then uses it for each slice to fill a record with horizontal, vertical, normal and tangential
 * parts. For display, CreateDrawPoly first lays the load's own vertices along the ground surface,
 * and Draw puts the arrows on them; without vertices Draw shows nothing. nDirection selects the
 * angle, and dAngle has a meaning only for direction 3.
 */
#include "stability/SpLoad.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "geometry/DPolyMArray.h"
#include "geometry/ViewInfo.h"
#include "stability/Rounding.h"

#include <cmath>
#include <vector>

// Positions and intensities start blank, so a new load fails IsValidSettings until they are given,
// while both case flags and both force switches start on.
void CSpLoad::Init()
{
    CDPolyM::Init();
    strName = CString(u"荷重");
    dQ1 = dQ2 = dX1 = dX2 = BLANK_DOUBLE;
    nKind = 0;
    nDirection = 0;
    dAngle = 0.0;
    bAddResist = 1;
    bAddSlide = 1;
    bCase[0] = bCase[1] = 1;
}

// Below version 100 the short record is written: the vertices and, from version 12, the case
// flags. Name, intensities, positions and direction are not in it.
void CSpLoad::Store(CArchive& ar, long version) const
{
    if (version < 100) {
        StoreZr400(ar, version);
        return;
    }
    CDPolyM::Store(ar);
    ar << strName << dQ1 << dQ2 << dX1 << dX2 << int32_t(nKind) << int32_t(nDirection) << dAngle << int32_t(bAddResist)
       << int32_t(bAddSlide) << int32_t(bCase[0]) << int32_t(bCase[1]);
}

// Everything is read into a temporary, so a read broken off by an exception leaves this load as it
// was. From a short record, the fields it lacks take their Init values, not this load's earlier
// ones.
void CSpLoad::Load(CArchive& ar, long version)
{
    CSpLoad read;
    if (version < 100) {
        read.LoadZr400(ar, version);
    } else {
        read.CDPolyM::Load(ar);
        int32_t kind = 0, dir = 0, resist = 0, slide = 0, c0 = 0, c1 = 0;
        ar >> read.strName >> read.dQ1 >> read.dQ2 >> read.dX1 >> read.dX2 >> kind >> dir >> read.dAngle >> resist
            >> slide >> c0 >> c1;
        read.nKind = kind;
        read.nDirection = dir;
        read.bAddResist = resist;
        read.bAddSlide = slide;
        read.bCase[0] = c0;
        read.bCase[1] = c1;
    }
    Copy(&read);
}

void CSpLoad::StoreZr400(CArchive& ar, long version) const
{
    CDPolyM::Store(ar);
    if (version >= 12)
        ar << int32_t(bCase[0]) << int32_t(bCase[1]);
}

void CSpLoad::LoadZr400(CArchive& ar, long version)
{
    CSpLoad read;
    read.CDPolyM::Load(ar);
    // Before version 12 both case flags stay 1 from Init, so the load applies in both cases.
    if (version >= 12) {
        int32_t c0 = 0, c1 = 0;
        ar >> c0 >> c1;
        read.bCase[0] = c0;
        read.bCase[1] = c1;
    }
    Copy(&read);
}

void CSpLoad::Copy(const CSpLoad* s)
{
    if (s == this)
        return;
    Init();
    CDPolyM::Copy(s, true);
    strName = s->strName;
    dQ1 = s->dQ1;
    dQ2 = s->dQ2;
    dX1 = s->dX1;
    dX2 = s->dX2;
    nKind = s->nKind;
    nDirection = s->nDirection;
    dAngle = s->dAngle;
    bAddResist = s->bAddResist;
    bAddSlide = s->bAddSlide;
    bCase[0] = s->bCase[0];
    bCase[1] = s->bCase[1];
}

std::unique_ptr<CSpLoad> CSpLoad::Copy() const
{
    auto copy = std::make_unique<CSpLoad>();
    copy->Copy(this);
    return copy;
}

// dAngle is compared only for direction 3; for the others a leftover angle has no effect and must
// not make two loads differ.
bool CSpLoad::IsSame(const CSpLoad* o) const
{
    return CDPolyM::IsSame(o, true) && strName == o->strName && dQ1 == o->dQ1 && dQ2 == o->dQ2 && dX1 == o->dX1
        && dX2 == o->dX2 && bAddResist == o->bAddResist && bAddSlide == o->bAddSlide && nKind == o->nKind
        && nDirection == o->nDirection && (nDirection != 3 || dAngle == o->dAngle) && bCase[0] == o->bCase[0]
        && bCase[1] == o->bCase[1];
}

// Unequal ends are required because CalcQ divides by dX2 - dX1. The order of the ends is not
// tested here; Normalize sets it.
bool CSpLoad::IsValidSettings() const
{
    if (nDirection == 3 && !IsValidValue(dAngle))
        return false;
    if (IsDist())
        return IsValidValue(dQ1) && IsValidValue(dQ2) && IsValidValue(dX1) && IsValidValue(dX2) && dX1 != dX2;
    if (IsConcent())
        return IsValidValue(dQ1) && IsValidValue(dX1);
    return false;
}

namespace {

// A value out of range becomes blank rather than being moved to the limit, and a blank one stays
// blank. The limits are tested before rounding: with a lower limit of 0.01, an input of 0.009 is
// blanked although it would round to 0.01.
void Clean(double& v, double lo, double hi, double pitch)
{
    if (!IsValidValue(v))
        return;
    v = (v < lo || v > hi) ? BLANK_DOUBLE : RoundToPitch(v, pitch);
}

} // namespace

void CSpLoad::ChangeValid()
{
    if (IsDist()) {
        Clean(dX1, -9999.999, 9999.999, 0.001);
        Clean(dX2, -9999.999, 9999.999, 0.001);
        Clean(dQ1, 0.01, 999.99, 0.01);
        Clean(dQ2, 0.01, 999.99, 0.01);
    } else if (IsConcent()) {
        Clean(dX1, -9999.999, 9999.999, 0.001);
        Clean(dQ1, 0.01, 999.99, 0.01);
        if (nDirection == 3)
            Clean(dAngle, -180.0, 180.0, 0.1);
    }
}

void CSpLoad::Normalize()
{
    // A range with an end not given yet has no order: the blank end would
    // take the given one's place.
    if (IsDist() && IsValidValue(dX1) && IsValidValue(dX2) && dX1 > dX2) {
        // The intensities move with their ends, so the load itself stays the same: 10 at x = 8 and
        // 30 at x = 2 becomes 30 at x = 2 and 10 at x = 8.
        std::swap(dX1, dX2);
        std::swap(dQ1, dQ2);
    }
}

// The angle in degrees, counterclockwise from the positive x axis, of the side the load comes
// from: 90 is a load from straight above. DrawArrows places the arrow tails on that side.
double CSpLoad::GetFlatAngle() const
{
    switch (nDirection) {
    case 0:
        return 90.0;
    case 1:
        return 0.0;
    case 2:
        return 180.0;
    case 3: {
        if (!IsValidValue(dAngle))
            return 0.0;
        // dAngle is measured from the vertical, hence 90 minus it, brought back to at most 180:
        // dAngle = 30 gives 60, and dAngle = -120 gives 210 and then -150.
        double a = 90.0 - dAngle;
        if (a > 180.0)
            a -= 360.0;
        return a;
    }
    default:
        return 0.0;
    }
}

// The same directions measured from the vertical, so that for directions 0 to 3 the flat angle is
// 90 minus this one. For direction 3 a blank dAngle is returned blank.
double CSpLoad::GetConcentAngle() const
{
    switch (nDirection) {
    case 1:
        return 90.0;
    case 2:
        return -90.0;
    case 3:
        return dAngle;
    default:
        return 0.0;
    }
}

// A distributed load takes a slice by its middle. A concentrated one is shifted left by 1e-8, so
// that on a common boundary it falls to one slice: at dX1 = 5 it belongs to the slice from 0 to 5
// and not to the one from 5 to 10, and is not counted twice.
bool CSpLoad::IsInRange(double a, double b) const
{
    if (IsDist()) {
        const double m = (a + b) / 2.0;
        return dX1 - 1e-8 <= m && m <= dX2 - 1e-8;
    }
    return a <= dX1 - 1e-8 && dX1 - 1e-8 <= b;
}

CSpLoadThrust CSpLoad::GetThrust(bool rightUpper) const
{
    CSpLoadThrust thrust {IsValidSettings(), GetFlatAngle(), 0.0, 0.0, 0.0};
    double& t = thrust.t;
    if (!rightUpper)
        t = t < 0.0 ? -(180.0 + t) : 180.0 - t;
    thrust.r = DegToRad(t);
    thrust.cosR = std::cos(thrust.r);
    thrust.sinR = std::sin(thrust.r);
    return thrust;
}

namespace {

template <class Rule> void RoundForces(const Rule& round, tagLOADM& rec)
{
    rec.Qh = round(rec.Qh);
    rec.QvN = round(rec.QvN);
    rec.QvT = round(rec.QvT);
    rec.QN = round(rec.QN);
    rec.QT = round(rec.QT);
}

} // namespace

// Builds the rounding rule on each call; a loop over many slices can make the rule once and call
// the overload below.
bool CSpLoad::CalcQ(const CSpLoadThrust& thrust, const CRounding* rounding, double xLeft, double xRight, double width,
    double alpha, tagLOADM& rec) const
{
    return CalcQ(thrust, CRoundingRule(*rounding, 271), xLeft, xRight, width, alpha, rec);
}

bool CSpLoad::CalcQ(const CSpLoadThrust& thrust, const CRoundingRule& round, double xLeft, double xRight, double width,
    double alpha, tagLOADM& rec) const
{
    // A slice outside is told before the settings are tested, and its
    // record is left as it was.
    if (!Covers(xLeft, xRight))
        return false;
    if (!thrust.valid)
        return false;
    rec.Init();
    const double t = thrust.t;
    rec.nKind = nKind;
    double p = 0.0;
    if (IsDist()) {
        // With equal intensities the value is taken directly, free of interpolation error.
        // Otherwise it is linear in x: with 10 at x = 0 and 30 at x = 10, a slice from 2 to 4 gets
        // 14 and 18, and p = 16 * 2 = 32.
        if (dQ1 == dQ2) {
            rec.qLeft = rec.qRight = dQ1;
            p = dQ1 * width;
        } else {
            rec.qLeft = dQ1 + (xLeft - dX1) / (dX2 - dX1) * (dQ2 - dQ1);
            rec.qRight = dQ1 + (xRight - dX1) / (dX2 - dX1) * (dQ2 - dQ1);
            p = (rec.qLeft + rec.qRight) / 2.0 * width;
        }
    } else {
        rec.Q = dQ1;
        rec.theta = t;
        p = dQ1;
    }
    const double r = thrust.r;
    rec.Qh = p * thrust.cosR;
    // The vertical force is kept twice because the two switches below drop it separately: QvN
    // belongs to the resisting side, QvT to the sliding side.
    rec.QvN = p * thrust.sinR;
    rec.QvT = p * thrust.sinR;
    // alpha is the base angle in radians, like r. A vertical load (r at 90 degrees) on a base at
    // 30 degrees gives QN = 0.866 p and QT = 0.5 p.
    rec.QN = p * std::sin(r - alpha);
    rec.QT = p * std::cos(r - alpha);
    if (bAddResist == 0)
        rec.QvN = rec.QN = 0.0;
    if (bAddSlide == 0)
        rec.Qh = rec.QT = rec.QvT = 0.0;
    // The five forces share one rule, its mode told once.
    if (round.HalfUp())
        RoundForces(CRoundingHalfUpRule(round), rec);
    else
        RoundForces(round, rec);
    return true;
}

namespace {

// The surface height at x along the line in its own order; outside the line
// the height of its nearer end.
double SurfaceY(const CDPolyM& line, double x)
{
    int pos = 0;
    double y = BLANK_DOUBLE;
    if (line.GetNextY(x, &pos, y))
        return y;
    const CDPointM s = line.GetStartPoint();
    const CDPointM e = line.GetEndPoint();
    return std::fabs(x - s.x) <= std::fabs(x - e.x) ? s.y : e.y;
}

} // namespace

// Rebuilds the load's own vertices, raised by dy above the surface, or above height 0 when there
// is no surface of two points or more. The old vertices go first, so a load with invalid settings
// or dQ1 of zero is left empty.
void CSpLoad::CreateDrawPoly(const CDPolyM* surface, double dy)
{
    RemoveAll(true);
    if (!IsValidSettings() || dQ1 == 0.0)
        return;
    const bool hasSurface = surface && surface->GetSize() >= 2;
    if (IsConcent()) {
        AddNew(dX1, (hasSurface ? SurfaceY(*surface, dX1) : 0.0) + dy, 0);
        return;
    }
    if (dX1 == dX2)
        return;
    // This reorders the stored ends and intensities too, not just the drawing.
    Normalize();
    if (!hasSurface) {
        AddNew(dX1, dy, 0);
        AddNew(dX2, dy, 0);
        return;
    }
    // The surface may run either way; a copy from left to right makes the segment indices grow
    // with x, as the loop below needs.
    CDPolyM work;
    if (surface->GetEndPoint().x > surface->GetStartPoint().x)
        work.Copy(surface, true);
    else
        work.CopyRev(surface, true);
    const double y1 = SurfaceY(work, dX1);
    const double y2 = SurfaceY(work, dX2);
    const CDPointM p1(dX1, y1), p2(dX2, y2);
    double d = 0.0;
    int i1 = -1, i2 = -1;
    work.GetOnlineNear(&p1, d, i1);
    work.GetOnlineNear(&p2, d, i2);
    AddNew(dX1, y1 + dy, 0);
    // Adds the surface vertices between the two ends so the load follows the ground. With surface
    // points at x = 0, 5, 10 and 15 and a load from 3 to 12, the ends lie on segments 0 and 2, and
    // vertices 1 and 2 (x = 5 and 10) come between them.
    for (int i = i1 + 1; i <= i2 && i < work.GetSize(); ++i) {
        const CDPointM p = work.GetPoint(i);
        AddNew(p.x, p.y + dy, 0);
    }
    AddNew(dX2, y2 + dy, 0);
}

void CSpLoad::Draw(CViewInfo* view, int selected) const
{
    if (GetSize() == 0 || !CDPolyM::IsValid() || !view || !view->_dc)
        return;
    double phi = 0.0;
    switch (nDirection) {
    case 0:
        phi = 90.0;
        break;
    case 1:
        phi = 0.0;
        break;
    case 2:
        phi = 180.0;
        break;
    case 3:
        if (!IsValidValue(dAngle))
            return;
        // Unlike in GetFlatAngle the angle is not wrapped; it goes only into sines and cosines.
        phi = 90.0 - dAngle;
        break;
    default:
        return;
    }
    CPen pen(PS_SOLID, selected ? 50 : 1, RGB(0, 192, 0));
    CPen* old = view->_dc->SelectObject(&pen);
    DrawArrows(view, phi);
    // The old pen has to be selected back before the local pen is destroyed, as a GDI object must
    // not be deleted while selected.
    view->_dc->SelectObject(old);
}

// The load's vertices are the arrow tips on the ground; top is the same line shifted by (ox, oy)
// and joins the tails.
void CSpLoad::DrawArrows(CViewInfo* view, double phi) const
{
    const double mm = view->Get1mmRP();
    const double h = (IsDist() ? 3.0 : 6.0) * mm;
    const double ox = h * std::cos(DegToRad(phi));
    const double oy = h * std::sin(DegToRad(phi));
    CDPolyM top;
    top.Copy(this, true);
    top.Move(ox, oy);
    const CDPointM first = GetStartPoint();
    const CDPointM last = GetEndPoint();
    view->Line(first, top.GetStartPoint());

    const double x0 = first.x;
    // Shafts stand every 0.5 in x, computed from k so that no error adds up. The first step is
    // tried even when the load is shorter. From x = 0 to 1.2 they stand at 0.5 and 1.0, and 1.5
    // ends the loop.
    for (int k = 1;; ++k) {
        const double x = x0 + 0.5 * k;
        if (k > 1 && !(x < last.x))
            break;
        const CDPointM a(x, -9999.99), b(x, 9999.99);
        CDPointM p;
        bool found = GetCrossPoint(&a, &b, &p, 0.0);
        if (!found) {
            // Where the vertical line gives no crossing, a vertex in the same device column is
            // used instead.
            const int dx = view->RPtoLP(a).x;
            for (int i = 0; i < GetSize() && !found; ++i) {
                if (view->RPtoLP(GetPoint(i)).x == dx) {
                    p = GetPoint(i);
                    found = true;
                }
            }
        }
        if (found)
            view->Line(p, CDPointM(p.x + ox, p.y + oy));
    }

    if (IsDist()) {
        view->Line(last, top.GetEndPoint());
    } else {
        // A concentrated load gets an arrowhead, two strokes meeting at the tip at 45 degrees to
        // either side of the shaft.
        const double s = 4.0 * mm;
        for (double a : {phi - 45.0, phi + 45.0})
            view->Line(CDPointM(first.x + s * std::cos(DegToRad(a)), first.y + s * std::sin(DegToRad(a))), first);
    }
    for (int i = 0; i + 1 < top.GetSize(); ++i)
        view->Line(top.GetPoint(i), top.GetPoint(i + 1));
}

void CSpLoadArray::Store(CArchive& ar, long version) const { StoreList(ar, version, *this); }

void CSpLoadArray::Load(CArchive& ar, long version) { LoadList(ar, version, *this); }

// Each load is cloned and the clone handed to this list, so the two lists share no loads. Copying
// onto itself must return first, as Init would empty the source.
void CSpLoadArray::Copy(const CSpLoadArray* source)
{
    if (source == this)
        return;
    Init();
    for (const auto& load : *source)
        Add(load->Copy());
}

bool CSpLoadArray::IsSame(const CSpLoadArray* other) const { return SameList(*this, *other); }

// Tests the vertices alone; whether the intensities and positions are usable is for
// IsValidSettings.
bool CSpLoadArray::IsValid() const
{
    for (const auto& load : *this)
        if (!load->CDPolyM::IsValid())
            return false;
    return true;
}

CSpLoad* CSpLoadArray::AddNew(const CString& name)
{
    CSpLoad* load = COwnArray::AddNew();
    load->strName = name;
    return load;
}

// Takes just the vertices from poly; the other fields keep their Init values. A null poly gives a
// load without vertices.
CSpLoad* CSpLoadArray::AddNew(const CDPolyM* poly, const CString& name)
{
    CSpLoad* load = COwnArray::AddNew();
    if (poly)
        load->CDPolyM::Copy(poly, true);
    load->strName = name;
    return load;
}

int CSpLoadArray::Delete(int index) { return DeleteFromList(*this, index); }

// A load already in the list also matches its own name, which matters when checking a rename.
bool CSpLoadArray::IsNameDuplication(const CString& name) const
{
    for (const auto& load : *this)
        if (load->strName == name)
            return true;
    return false;
}

// The loads are passed as plain polygons, without name, intensity or direction.
void CSpLoadArray::ConvertPolyArray(CDPolyMArray* out) const
{
    out->Init();
    for (const auto& load : *this)
        out->AddNew(load.get());
}

// Replaces the whole list with one load per polygon, named by numbers counted from 1.
void CSpLoadArray::ConvertStratumArray(const CDPolyMArray* polys)
{
    Init();
    for (int i = 0; i < polys->GetSize(); ++i) {
        CString name;
        name.Format(u"境界線 %d", i + 1);
        AddNew(polys->GetAt(i), name);
    }
}
