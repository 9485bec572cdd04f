/*
 * Keeps a line of straight and curved pieces in two parallel lists, points and curves, and answers
 * questions about its heights, angles, lengths, crossings and parts. The height and angle
 * questions find the segment at x first, then ask its arc if it has one and the straight segment
 * if not. Lengths, areas and centroids share one routine, which picks the segment at the middle of
 * two x values. Midpoints and cut parts walk the pieces between two segment indexes, with the
 * given points replacing the outer vertices. The last functions build the slip lines of a circle
 * from vertical legs and a lower half circle.
 */
#include "geometry/CompoundLine.h"

#include "framework/Archive.h"
#include "geometry/PolyFunc.h"
#include "geometry/ViewInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Both upward and downward tangents count: -1.570796 is about 3.3e-7 from pi/2 in size, so it
// passes.
bool NearVertical(double angle) { return IsValidValue(angle) && std::fabs(std::fabs(angle) - M_PI / 2) <= 1e-6; }

// The length test drops two coinciding points, which have no direction to be vertical in.
bool IsVerticalStraight(const CDLineM& seg) { return seg.IsVertical() && seg.GetLength() > 0; }

// The segment at x of a line of the points; GetID(x), in the file so that
// the heights and angles asked for every slice make no call to find it.
inline int CompoundLineSegmentAt(const CDPolyM& points, double x)
{
    // An unset vertex has an unset x, as GetPoint gives it.
    auto vertexX = [](const auto& p) { return p ? p->x : CDPointM().x; };
    auto vertex = points.m_aPoint.begin();
    if (points.GetSize() == 2) {
        // The one segment, the first and the last at once: the piece of a
        // slip line that every profile of a circle asks about.
        double lo = vertexX(vertex[0]);
        double hi = vertexX(vertex[1]);
        // The widening below moves lo down and hi up, so the two must be in order first; IsInRange
        // sorts its bounds too late for that.
        if (lo > hi)
            std::swap(lo, hi);
        return IsInRange(lo - NEAREQUAL(), hi + NEAREQUAL(), x) ? 0 : -1;
    }
    // An empty line or a single point gives n = 0, so no vertex is read and the answer is -1.
    const int n = std::max(points.GetSize() - 1, 0);
    // Each vertex read once, the end of one segment being the start of the
    // next.
    double next = n > 0 ? vertexX(*vertex) : 0.0;
    for (int i = 0; i < n; ++i) {
        double lo = next;
        double hi = next = vertexX(*++vertex);
        if (lo > hi)
            std::swap(lo, hi);
        // The first and last segments are widened, so that an x that misses an end of the line by
        // rounding still finds a segment. Segments between them have just the 1e-13 slack of
        // IsInRange.
        if (i == 0 || i == n - 1) {
            lo -= NEAREQUAL();
            hi += NEAREQUAL();
        }
        // The first match wins. With vertices at x = 0, 5 and 10, x = 5 gives segment 0, and where
        // a vertical leg comes before an arc, the x of their join gives the leg.
        if (IsInRange(lo, hi, x))
            return i;
    }
    return -1;
}

} // namespace

void CCompoundLine::Init()
{
    m_aPoint.Init();
    m_aCurve.Init();
}

void CCompoundLine::Store(CArchive& ar, long /*version*/) const
{
    m_aPoint.Store(ar);
    m_aCurve.Store(ar);
}

void CCompoundLine::Load(CArchive& ar, long /*version*/)
{
    // Must read in the order in which Store writes.
    m_aPoint.Load(ar);
    m_aCurve.Load(ar);
}

void CCompoundLine::Copy(const CCompoundLine* other)
{
    // Init would empty the source before it is read if a line were copied onto itself.
    if (other == this)
        return;
    Init();
    m_aPoint.Copy(&other->m_aPoint, true);
    m_aCurve.AddCurve(&other->m_aCurve);
}

bool CCompoundLine::IsSame(const CCompoundLine* other) const
{
    return m_aPoint.IsSame(&other->m_aPoint, true) && m_aCurve.IsSame(&other->m_aCurve);
}

bool CCompoundLine::IsValid() const { return m_aPoint.IsValid() && m_aCurve.IsValid(); }

void CCompoundLine::AddData(CDPointM pt, CQuadCurve curve, int flag)
{
    // One point and one curve go in together; index i must mean the same place in both lists.
    m_aPoint.AddNew(pt, flag);
    m_aCurve.AddCurve(&curve);
}

// A straight piece still gets an empty curve, which keeps the two lists in step.
void CCompoundLine::AddData(CDPointM pt, int flag) { AddData(pt, CQuadCurve(), flag); }

void CCompoundLine::InsertData(int index, CDPointM pt, CQuadCurve curve, int flag)
{
    // An index at or past the end appends.
    if (index >= GetSize()) {
        AddData(pt, curve, flag);
        return;
    }
    // Inserting at 2 leaves curve 1 where it is, now running from point 1 to the new point; the
    // new curve runs from the new point to the former point 2.
    m_aPoint.InsertAtNew(index, pt, flag);
    m_aCurve.InsertCurve(index, &curve);
}

void CCompoundLine::InsertData(int index, CDPointM pt, int flag) { InsertData(index, pt, CQuadCurve(), flag); }

void CCompoundLine::SetFlag(int index, int flag)
{
    // An index outside the line is ignored.
    if (index >= 0 && index < GetSize())
        m_aPoint.GetAt(index)->flag = flag;
}

void CCompoundLine::Draw(CViewInfo* view, bool noRadii) const
{
    // The smaller count is the limit, so neither list is read past its end.
    const int n = std::min(m_aPoint.GetSize(), m_aCurve.GetSize());
    for (int i = 0; i + 1 < n; ++i)
        view->CurveLine(m_aCurve.GetAt(i), m_aPoint.GetPoint(i), m_aPoint.GetPoint(i + 1), noRadii);
}

// --- segments -----------------------------------------------------------------

int CCompoundLine::SegmentCount() const { return std::max(GetSize() - 1, 0); }

int CCompoundLine::GetID(double x) const { return CompoundLineSegmentAt(m_aPoint, x); }

int CCompoundLine::GetID(CDPointM pt) const
{
    for (int i = 0; i < SegmentCount(); ++i) {
        if (const CQuadCurve* arc = Arc(i)) {
            if (arc->IsOnline(pt, 0))
                return i;
        } else if (Segment(i).IsOnline(pt, 0)) {
            return i;
        }
    }
    return -1;
}

bool CCompoundLine::IsCurve(double x) const
{
    // At the x of a join the earlier segment answers, so the join of a vertical leg and a
    // following arc reads as not curved.
    const int i = GetID(x);
    return i >= 0 && Arc(i) != nullptr;
}

bool CCompoundLine::IsCurve(CDPointM pt) const
{
    const int i = GetID(pt);
    return i >= 0 && Arc(i) != nullptr;
}

bool CCompoundLine::IsOnline(CDPointM pt) const
{
    for (int i = 0; i < SegmentCount(); ++i) {
        if (const CQuadCurve* arc = Arc(i)) {
            if (arc->IsOnline(m_aPoint.GetPoint(i), m_aPoint.GetPoint(i + 1), pt, 0))
                return true;
        } else if (Segment(i).IsOnline(pt, 0)) {
            return true;
        }
    }
    return false;
}

bool CCompoundLine::IsOverhang() const
{
    // Turned left to right on a copy, as the line itself must keep its order. After that, a step
    // back in x of more than 1e-13 is an overhang.
    CDPolyM work;
    work.Copy(&m_aPoint, true);
    work.LeftToRight();
    for (int k = 1; k < work.GetSize(); ++k)
        if (work.GetPoint(k - 1).x - work.GetPoint(k).x > 1e-13)
            return true;

    // A vertical straight segment meeting an arc where the arc's tangent is
    // vertical turns the line back on itself.
    const int n = SegmentCount();
    // The tangent is taken on the arc's own branch, at the x of the vertex it shares with its
    // neighbour.
    auto arcVerticalAt = [&](int i, int vertex) {
        const CQuadCurve* arc = Arc(i);
        return arc && NearVertical(arc->GetAngle(m_aPoint.GetPoint(vertex).x, arc->branch == 1));
    };
    // The index is checked here, so the loop may ask for the neighbours -1 and n at the ends of
    // the line.
    auto straightVertical = [&](int i) { return i >= 0 && i < n && !Arc(i) && IsVerticalStraight(Segment(i)); };
    for (int i = 0; i < n; ++i) {
        // Arc i shares vertex i with the segment before it and vertex i + 1 with the one after it.
        if (Arc(i)) {
            if (straightVertical(i - 1) && arcVerticalAt(i, i))
                return true;
            if (straightVertical(i + 1) && arcVerticalAt(i, i + 1))
                return true;
        } else if (IsVerticalStraight(Segment(i))) {
            if (i > 0 && arcVerticalAt(i - 1, i))
                return true;
            if (i + 1 < n && arcVerticalAt(i + 1, i + 1))
                return true;
        }
    }
    return false;
}

// --- elevations and measures ------------------------------------------------------

double CCompoundLine::GetY(double x, bool upper) const
{
    const int i = CompoundLineSegmentAt(m_aPoint, x);
    if (i < 0)
        return BLANK_DOUBLE;
    if (const CQuadCurve* arc = Arc(i))
        return arc->GetY(x, upper);
    return StraightY(i, x, upper);
}

// Out of line, so that the heights on arcs need no room for a segment.
[[gnu::noinline]] double CCompoundLine::StraightY(int i, double x, bool upper) const
{
    const CDLineM seg = Segment(i);
    // A vertical segment has no single height at its x, so one of its ends answers: for a leg from
    // y = 2020 down to y = 20, upper gives 2020 and otherwise 20.
    const double y = seg.GetY(x);
    if (IsValidValue(y))
        return y;
    const double y1 = m_aPoint.GetPoint(i).y;
    const double y2 = m_aPoint.GetPoint(i + 1).y;
    return upper ? std::max(y1, y2) : std::min(y1, y2);
}

double CCompoundLine::GetYmax(double x, bool upper) const
{
    const int found = GetID(x);
    if (found < 0)
        return BLANK_DOUBLE;
    double best = BLANK_DOUBLE;
    // Goes through all segments rather than stopping at the one found, since verticals and
    // overhangs put several heights at the same x.
    for (int i = 0; i < SegmentCount(); ++i) {
        double y = BLANK_DOUBLE;
        if (Arc(i)) {
            // The arc at x is the one of the segment at x.
            if (const CQuadCurve* arc = Arc(found))
                y = arc->GetY(x, upper);
        } else {
            const CDLineM seg = Segment(i);
            const CDPointM a = m_aPoint.GetPoint(i);
            const CDPointM b = m_aPoint.GetPoint(i + 1);
            if (seg.IsValid() && IsInRange(a.x, b.x, x)) {
                // A vertical segment counts with its higher end here, whatever upper says.
                y = seg.GetY(x);
                if (!IsValidValue(y))
                    y = std::max(a.y, b.y);
            }
        }
        if (IsValidValue(y) && (!IsValidValue(best) || y > best))
            best = y;
    }
    return best;
}

void CCompoundLine::GetArcMeasures(double x1, double x2, double* length, double* area, CDPointM* centroid) const
{
    // The middle is used because an end may be a shared vertex. With vertices at x = 0, 5 and 10,
    // the stretch 5 to 10 has its middle at 7.5 and finds segment 1, while x = 5 alone would find
    // segment 0.
    const int i = GetID((x1 + x2) / 2);
    const CQuadCurve* arc = i < 0 ? nullptr : Arc(i);
    if (!arc) {
        if (length) {
            // On a straight segment the branch of its curve entry still decides which end of a
            // vertical stands for the height.
            const CQuadCurve* curve = i < 0 ? nullptr : m_aCurve.GetCurve(i);
            const bool upper = curve && curve->branch == 1;
            *length = i < 0 ? 0.0 : GetDistance(CDPointM(x1, GetY(x1, upper)), CDPointM(x2, GetY(x2, upper)));
        }
        // A straight piece encloses nothing between itself and its chord: area 0 and an unset
        // centroid.
        if (area)
            *area = 0.0;
        if (centroid)
            *centroid = CDPointM();
        return;
    }
    // GetY finds the segment anew for each end. At a join with a vertical leg above the arc it may
    // answer from the leg, whose lower end is the arc's end when upper is false.
    const bool upper = arc->branch == 1;
    arc->GetArcMeasures(CDPointM(x1, GetY(x1, upper)), CDPointM(x2, GetY(x2, upper)), length, area, centroid);
}

double CCompoundLine::GetLength(double x1, double x2) const
{
    double length = 0;
    GetArcMeasures(x1, x2, &length, nullptr, nullptr);
    return length;
}

double CCompoundLine::GetKoArea(double x1, double x2) const
{
    double area = 0;
    GetArcMeasures(x1, x2, nullptr, &area, nullptr);
    return area;
}

CDPointM CCompoundLine::GetKoCenterBalance(double x1, double x2) const
{
    CDPointM centroid;
    GetArcMeasures(x1, x2, nullptr, nullptr, &centroid);
    return centroid;
}

double CCompoundLine::GetAngle(double x, bool upper) const
{
    // At a shared vertex this is the direction of the earlier segment. The upper flag matters on
    // arcs and is ignored on straight segments.
    const int i = CompoundLineSegmentAt(m_aPoint, x);
    if (i < 0)
        return BLANK_DOUBLE;
    if (const CQuadCurve* arc = Arc(i))
        return arc->GetAngle(x, upper);
    return StraightAngle(i);
}

[[gnu::noinline]] double CCompoundLine::StraightAngle(int i) const { return Segment(i).GetAngle(); }

// --- crossings and parts ------------------------------------------------------------

void CCompoundLine::GetCrossPointAry(const CDPolyM* poly, CDPolyM& out, double tolerance) const
{
    // Emptied before poly is read, so poly must not be the same object as out.
    out.Init();
    if (poly == nullptr)
        return;
    // A tolerance of 0 asks for the default.
    const double tol = tolerance == 0 ? NEAREQUAL() : tolerance;
    // The pieces' points go to out as they are found, merged as the points of
    // one line.
    CSamePointFilter same(tol);
    // The reach of poly, found at the first straight piece: a piece apart
    // from it meets none of poly's segments.
    CPolySegmentReach reach;
    bool reached = false;
    for (int i = 0; i + 1 < m_aCurve.GetSize(); ++i) {
        const CQuadCurve* curve = m_aCurve.GetAt(i);
        const CDPointM a = m_aPoint.GetPoint(i);
        const CDPointM b = m_aPoint.GetPoint(i + 1);
        if (curve->kind != CQuadCurve::KindNone) {
            // The curve goes on beyond its segment: only its stretch counts.
            const double lo = std::min(a.x, b.x) - tol;
            const double hi = std::max(a.x, b.x) + tol;
            AddCrossPoints(poly, curve, tol, lo, hi, same, out);
        } else {
            const CDLineM seg(a, b);
            if (!reached) {
                // Worked out once per call and not at all for a line without straight pieces.
                reach = PolySegmentReach(*poly, tol);
                reached = true;
            }
            if (SegmentMissesReach(reach, seg, tol))
                continue;
            AddCrossPoints(poly, &seg, tol, same, out);
        }
    }
}

void CCompoundLine::GetCrossPointAry(CDLineM line, CDPolyM& out, double tolerance) const
{
    // The thread's own line of the two ends, which keeps its room for the
    // next: the boundary tests of a search ask this for every slip line.
    [[gnu::tls_model("initial-exec")]] thread_local CDPolyM poly;
    // The line still holds the two ends of the thread's previous call.
    poly.Init();
    poly.AddNew(line.GetStartPoint(), 0);
    poly.AddNew(line.GetEndPoint(), 0);
    GetCrossPointAry(&poly, out, tolerance);
}

double CCompoundLine::PieceLength(int i, const CDPointM& from, const CDPointM& to) const
{
    // An arc is measured between the two x values, a straight piece between the points themselves.
    // GetLength would give 0 for a vertical leg, as both its ends have the same x and so get the
    // same height.
    if (Arc(i))
        return GetLength(from.x, to.x);
    return GetDistance(from, to);
}

CDPointM CCompoundLine::GetMiddlePoint(CDPointM a, CDPointM b) const
{
    return GetMiddlePoint(a, b, GetID(a), GetID(b));
}

CDPointM CCompoundLine::GetMiddlePoint(CDPointM a, CDPointM b, int i0, int i1) const
{
    // The points must follow the order of the line; b on an earlier segment than a gives the unset
    // point.
    if (i0 < 0 || i1 < 0 || i0 > i1)
        return CDPointM();
    // The first piece starts at a and the last ends at b; with i0 equal to i1 there is a single
    // piece from a to b.
    auto pieceStart = [&](int k) { return k == i0 ? a : m_aPoint.GetPoint(k); };
    auto pieceEnd = [&](int k) { return k == i1 ? b : m_aPoint.GetPoint(k + 1); };
    // The pieces' lengths in the thread's own list, which keeps its room for
    // the next line.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<double> lengths;
    lengths.clear();
    double total = 0;
    for (int k = i0; k <= i1; ++k) {
        lengths.push_back(PieceLength(k, pieceStart(k), pieceEnd(k)));
        total += lengths.back();
    }
    const double half = total / 2;
    // The last piece stands as the answer if rounding keeps the half out of every range below.
    int k = i1;
    double before = total - lengths.back();
    double s = 0;
    for (int j = i0; j <= i1; ++j) {
        const double len = lengths[size_t(j - i0)];
        // Lengths 3, 5 and 2 give a half of 5. Piece 0 covers 0 to 3 and misses it, piece 1 covers
        // 3 to 8 and takes it, so before is 3 and the point lies 2 into that piece.
        if (IsInRange(s, s + len, half)) {
            k = j;
            before = s;
            break;
        }
        s += len;
    }
    const CDPointM start = pieceStart(k);
    const CDPointM end = pieceEnd(k);
    const double rest = half - before;
    if (const CQuadCurve* arc = Arc(k))
        return arc->GetLengthPoint(start, rest, true);
    const double len = lengths[size_t(k - i0)];
    // Guards the division when the chosen piece has no length, as when a equals b.
    if (len == 0)
        return start;
    return start + (end - start) * (rest / len);
}

void CCompoundLine::GetCutCompound(CDPointM a, CDPointM b, CCompoundLine* out) const
{
    GetCutCompound(a, b, GetID(a), GetID(b), out);
}

void CCompoundLine::GetCutCompound(CDPointM a, CDPointM b, int i0, int i1, CCompoundLine* out) const
{
    out->Init();
    if (out == this)
        return;
    if (i0 < 0 || i1 < 0)
        return;
    // Nothing is added when i0 is past i1, which leaves out empty.
    for (int k = i0; k <= i1; ++k) {
        const CDPointM start = k == i0 ? a : m_aPoint.GetPoint(k);
        const CQuadCurve* curve = m_aCurve.GetCurve(k);
        // The curve goes with the start point, so a piece cut from an arc keeps the arc's shape.
        out->AddData(start, curve ? *curve : CQuadCurve(), 0);
        if (k == i1) {
            const CDPointM end = b;
            // Without this test a cut ending on its last vertex would gain a segment of no length.
            if (end != start)
                out->AddData(end, 0);
        }
    }
}

bool CCompoundLine::IsContactPoint(CDPointM pt, CDLineM line, bool upper) const
{
    if (!IsOnline(pt))
        return false;
    // A horizontal line drawn leftwards has the angle pi or -pi, drawn rightwards 0; folding makes
    // them equal.
    auto fold = [](double a) { return std::fabs(std::fabs(a) - M_PI) < 1e-13 ? 0.0 : a; };
    const double a1 = fold(line.GetAngle());
    const double a2 = fold(GetAngle(pt.x, upper));
    // The tolerance is in radians. A blank angle is so far off that it fails here too.
    return std::fabs(a1 - a2) < 1e-4;
}

bool CCompoundLine::IsRightUpper() const
{
    if (GetSize() == 0)
        return true;
    CDPointM l = GetStartPoint();
    CDPointM r = GetEndPoint();
    // The answer must not depend on the direction in which the line was entered.
    if (l.x > r.x)
        std::swap(l, r);
    // A level line counts as rising to the right.
    return !(CDLineM(l, r).GetAngle() < 0);
}

void CCompoundLine::GetCircle(CDPointM& centre, double& radius) const
{
    for (const auto& curve : m_aCurve) {
        if (curve->kind != CQuadCurve::KindCircle)
            continue;
        double cx = 0, cy = 0;
        curve->GetCircleInfo(cx, cy, radius);
        centre = CDPointM(cx, cy);
        return;
    }
}

CDPointM CCompoundLine::GetCircleMiddlePoint() const
{
    // The arc's start may also lie on the leg before it, and GetID then gives that leg. Its piece
    // has length 0, so the half still falls on the arc.
    for (int i = 0; i + 1 < GetSize() && i < m_aCurve.GetSize(); ++i)
        if (m_aCurve.GetAt(i)->kind == CQuadCurve::KindCircle)
            return GetMiddlePoint(m_aPoint.GetPoint(i), m_aPoint.GetPoint(i + 1));
    return CDPointM();
}

// --- slip lines of a circle ------------------------------------------------------------

namespace {

CQuadCurve LowerHalf(const CDPointM& centre, double radius)
{
    CQuadCurve c;
    c.SetCircle(centre.x, centre.y, radius, CQuadCurve::BranchLower);
    return c;
}

// Sets the four vertices and pieces of a slip line that already has them in
// place, as Init and four AddData would make them; false when it has not.
bool SetFourInPlace(CCompoundLine* out, const CDPointM (&pts)[4], const CQuadCurve& arc, int arcIndex)
{
    CDPolyM& poly = out->m_aPoint;
    CQuadCurveArray& curves = out->m_aCurve;
    if (poly.GetSize() != 4 || curves.GetSize() != 4)
        return false;
    // All four places are checked before anything is written, so a false return leaves the line as
    // it was for the caller to rebuild.
    for (int k = 0; k < 4; ++k)
        if (!poly.m_aPoint[k] || !curves[k])
            return false;
    // These stand in for the reset by Init, which is skipped here.
    poly.m_nUse = 0;
    poly.m_dArea = 0.0;
    poly.m_bClose = 0;
    for (int k = 0; k < 4; ++k) {
        CDPointM& p = *poly.m_aPoint[k];
        // Assigning a new point also clears what the old one carried besides x and y, such as its
        // flag.
        p = CDPointM(pts[k].x, pts[k].y);
        *curves[k] = k == arcIndex ? arc : CQuadCurve();
    }
    return true;
}

} // namespace

void CreateSlideArc(CDPointM centre, double radius, CCompoundLine* out)
{
    const double cx = centre.x;
    const double cy = centre.y;
    // A search makes the line of every circle over the one before.
    const CDPointM pts[4] = {CDPointM(cx - radius, cy + 2000), CDPointM(cx - radius, cy), CDPointM(cx + radius, cy),
        CDPointM(cx + radius, cy + 2000)};
    // For centre (10, 20) and radius 5 the points are (5, 2020), (5, 20), (15, 20) and (15, 2020),
    // and the arc is curve 1, between the middle two.
    const CQuadCurve arc = LowerHalf(centre, radius);
    if (SetFourInPlace(out, pts, arc, 1))
        return;
    out->Init();
    for (int k = 0; k < 4; ++k)
        out->AddData(pts[k], k == 1 ? arc : CQuadCurve(), 0);
}

void CreateSlideArc2(CDPointM centre, double radius, CDPointM p, bool left, CCompoundLine* out)
{
    out->Init();
    const double cx = centre.x;
    const double cy = centre.y;
    if (left) {
        out->AddData(CDPointM(p.x, p.y + 2000), 0);
        // The arc belongs to p because a segment takes the curve of its start point. For centre
        // (0, 0), radius 5 and p (-3, -4) the line runs (-3, 1996), (-3, -4), (5, 0), (5, 2000).
        out->AddData(p, LowerHalf(centre, radius), 0);
        out->AddData(CDPointM(cx + radius, cy), 0);
        out->AddData(CDPointM(cx + radius, cy + 2000), 0);
    } else {
        out->AddData(CDPointM(cx - radius, cy + 2000), 0);
        out->AddData(CDPointM(cx - radius, cy), LowerHalf(centre, radius), 0);
        // Here p ends the arc, so it gets an empty curve and the leg up from it is straight.
        out->AddData(p, 0);
        out->AddData(CDPointM(p.x, p.y + 2000), 0);
    }
}
