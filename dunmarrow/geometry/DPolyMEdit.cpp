// The operations of CDPolyM that rework its vertex list by geometry:
// crossings as nodes, near-duplicates, cuts, extensions, base and offset lines.
#include "geometry/DPolyM.h"

#include "geometry/LineCross.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Sets both flags of the first coinciding end pair (a-c, a-d, b-c, b-d) to 1.
bool FlagSharedEnds(CDPointM* a, CDPointM* b, CDPointM* c, CDPointM* d)
{
    for (CDPointM* p : {a, b})
        for (CDPointM* q : {c, d})
            if (*p == *q) {
                p->flag = q->flag = 1;
                return true;
            }
    return false;
}

bool AllSet(std::initializer_list<const CDPointM*> points)
{
    return std::all_of(points.begin(), points.end(), [](const CDPointM* p) { return p && p->IsValid(); });
}

} // namespace

void CDPolyM::InsertCrossPoint(CDPolyM* other, bool both)
{
    if (other == nullptr || other == this) {
        InsertCrossPointSelf();
        return;
    }
    // Counts are read on every step: inserted vertices split the segment
    // being examined, and its second half is examined next.
    for (int i = 0; i + 1 < GetSize(); ++i) {
        for (int j = 0; j + 1 < other->GetSize(); ++j) {
            CDPointM* a = GetAt(i);
            CDPointM* b = GetAt(i + 1);
            CDPointM* c = other->GetAt(j);
            CDPointM* d = other->GetAt(j + 1);
            if (!AllSet({a, b, c, d}))
                continue;
            if (FlagSharedEnds(a, b, c, d))
                continue;
            CDPointM x(0, 0);
            if (CrossLL(1e-6, a, b, c, d, x) != 3)
                continue;
            x.flag = 1;
            if (x == *a)
                a->flag = 1;
            else if (x == *b)
                b->flag = 1;
            else
                InsertAtNew(i + 1, x, 1);
            if (!both)
                continue;
            if (x == *c)
                c->flag = 1;
            else if (x == *d)
                d->flag = 1;
            else {
                other->InsertAtNew(j + 1, x, 1);
                ++j;
            }
        }
    }
}

void CDPolyM::InsertCrossPointSelf(bool /*unused*/)
{
    if (GetSize() < 2)
        return;
    CDPointM* first = GetAt(0);
    CDPointM* last = GetAt(GetSize() - 1);
    if (AllSet({first, last}) && first->Dist(*last) < 0.001) {
        // A closed line: its ends are joined, not searched for crossings.
        *last = *first;
        first->flag = last->flag = 1;
        return;
    }
    for (int i = 0; i < GetSize() - 3; ++i) {
        for (int j = i + 2; j < GetSize() - 1; ++j) {
            CDPointM* a = GetAt(i);
            CDPointM* b = GetAt(i + 1);
            CDPointM* c = GetAt(j);
            CDPointM* d = GetAt(j + 1);
            if (!AllSet({a, b, c, d}))
                continue;
            if (FlagSharedEnds(a, b, c, d))
                continue;
            CDPointM x(0, 0);
            if (CrossLL(0, a, b, c, d, x) != 3)
                continue;
            // The later position first, so that both stay right.
            InsertAtNew(j + 1, x, 1);
            InsertAtNew(i + 1, x, 1);
            // Go on behind the inserted copies.
            ++i;
            j += 2;
        }
    }
}

void CDPolyM::DeleteSamePoint(double tolerance)
{
    if (tolerance == 0)
        tolerance = NEAREQUAL();
    for (int k = GetSize() - 1; k >= 1; --k) {
        const CDPointM& p = At(k);
        const CDPointM& q = At(k - 1);
        if (p.IsValid() && q.IsValid() && p.Dist(q) < tolerance)
            RemoveAt(k);
    }
}

void CDPolyM::DeleteSamePoint(const CDPointM& pt, double tolerance)
{
    if (!pt.IsValid())
        return;
    if (tolerance == 0)
        tolerance = NEAREQUAL();
    for (int k = GetSize() - 1; k >= 0; --k) {
        const CDPointM& p = At(k);
        if (p.IsValid() && p.Dist(pt) < tolerance)
            RemoveAt(k);
    }
}

int CDPolyM::CutPoly(int start, CDPolyM* dest)
{
    const int n = GetSize();
    if (start < 0 || start >= n || dest == this)
        return 0;
    dest->m_nUse = m_nUse;
    for (int k = start; k < n; ++k)
        dest->Add(m_aPoint.TakeAt(start));
    return n - start;
}

bool CDPolyM::CutSpan(CDPointM& a, CDPointM& b, int& i1, int& i2) const
{
    const int n = GetSize();
    if (a.x > b.x)
        std::swap(a, b);
    auto onSegment = [&](int k, const CDPointM& p) { return CDLineM(At(k), At(k + 1)).IsOnline(p, 0); };
    i1 = -1;
    for (int k = 0; k + 1 < n && i1 < 0; ++k)
        if (onSegment(k, a))
            i1 = k;
    i2 = -1;
    for (int k = n - 2; k >= 0 && i2 < 0; --k)
        if (onSegment(k, b))
            i2 = k;
    // Both points must lie on the line: a piece reaching off it means nothing.
    if (i1 < 0 || i2 < 0)
        return false;
    // On one segment the piece runs from the smaller x; otherwise in the
    // line's own vertex order.
    if (i2 < i1) {
        std::swap(i1, i2);
        std::swap(a, b);
    }
    return true;
}

void CDPolyM::CutPoly(CDPointM a, CDPointM b, CDPolyM* dest) const
{
    dest->Init();
    if (dest == this)
        return;
    int i1 = -1, i2 = -1;
    if (!CutSpan(a, b, i1, i2))
        return;
    dest->AddNew(a, 0);
    for (int k = i1 + 1; k <= i2; ++k)
        dest->AddNew(At(k), 0);
    dest->AddNew(b, 0);
    dest->DeleteSamePoint(0);
}

int CDPolyM::TrimPoint(const CDPointM* a, const CDPointM* b, CDPointM& out, double& dist) const
{
    const int n = GetSize();
    if (n < 2)
        return -1;
    dist = 9e32;
    int index = -1;
    for (int k = 0; k + 1 < n; ++k) {
        const CDPointM& p = At(k);
        const CDPointM& q = At(k + 1);
        if (!p.IsValid() || !q.IsValid())
            continue;
        CDPointM x(0, 0);
        const int r = CrossLL(0, a, b, &p, &q, x);
        if (*b == p)
            x = *b;
        else if (r != 2 && r != 3)
            continue;
        // Only beyond the middle of a-b, on the side of the free end.
        const double db = x.Dist(*b);
        if (db < x.Dist(*a) && db < dist) {
            out = x;
            dist = db;
            index = k;
        }
    }
    if (*b == At(n - 1)) {
        dist = 0;
        out = *b;
        index = n - 1;
    }
    return index;
}

void CDPolyM::TrimStartPoint()
{
    if (GetSize() >= 2 && At(0).flag == 0 && At(1).flag != 0)
        RemoveAt(0);
    const int n = GetSize();
    if (n >= 2 && At(n - 1).flag == 0 && At(n - 2).flag != 0)
        RemoveAt(n - 1);
}

void CDPolyM::CreateBaseLine(double baseY, CDPolyM* dest) const
{
    dest->Init();
    if (dest == this)
        return;
    CDPointM left, right, top, bottom;
    GetRangePoint(left, right, top, bottom);
    if (!bottom.IsValid())
        return;
    const double yb = std::min(baseY, bottom.y);
    // An end of the ground line is left out only where the base corner would
    // repeat it. Leaving out the lowest vertex whenever it is an end would
    // leave a flat or one-sided ground line with a gap down to the base, and
    // the blocks beside that gap would never close.
    const CDPointM baseLeft(left.x, yb);
    const CDPointM baseRight(right.x, yb);
    if (left != baseLeft)
        dest->AddNew(left, 0);
    dest->AddNew(baseLeft, 0);
    dest->AddNew(baseRight, 0);
    if (right != baseRight)
        dest->AddNew(right, 0);
}

bool CDPolyM::GetCrossPoint(const CDPointM* a, const CDPointM* b, CDPointM* out, double tolerance) const
{
    bool found = false;
    double best = 9e32;
    for (int k = 0; k + 1 < GetSize(); ++k) {
        const CDPointM& p = At(k);
        const CDPointM& q = At(k + 1);
        if (!p.IsValid() || !q.IsValid())
            continue;
        CDPointM x(0, 0);
        if (CrossLL(tolerance, a, b, &p, &q, x) != 3)
            continue;
        const double d = GetDistance(x, *a);
        if (d < best) {
            *out = x;
            best = d;
            found = true;
        }
    }
    return found;
}

bool CDPolyM::GetCrossPoint(const CDPointM* a, double angle, CDPointM* out, double tolerance) const
{
    const CDPointM b(a->x + 1000 * std::cos(angle), a->y + 1000 * std::sin(angle));
    return GetCrossPoint(a, &b, out, tolerance);
}

void CDPolyM::DistancePoly(double distance, bool left, CDPolyM* dest) const
{
    dest->Init();
    const int n = GetSize();
    if (dest == this || !IsValidValue(distance) || n < 2)
        return;
    if (distance == 0) {
        dest->Copy(this, true);
        return;
    }
    // Each segment moved along its normal.
    std::vector<CDLineM> segs;
    for (int k = 0; k + 1 < n; ++k) {
        const CDLineM l(At(k), At(k + 1));
        const CDPointM shift = GetAngleVecM(l.GetAngle() + (left ? M_PI / 2 : -M_PI / 2)) * distance;
        segs.emplace_back(l.GetStartPoint() + shift, l.GetEndPoint() + shift);
    }
    // An offset point nearer to the line than the distance lies in a corner
    // the offset line must not enter.
    const double reach = std::fabs(distance) - 1e-9;
    auto far = [&](const CDPointM& p) { return NearDistance(p) > reach; };
    const CDPointM startPt = GetStartPoint();
    const CDPointM endPt = GetEndPoint();
    const bool longLine = GetDistance(startPt, endPt) > std::fabs(distance) + 1e-9;
    // Whether an offset segment lying within the distance is dropped from an end.
    auto droppable = [&](const CDLineM& s) {
        int index = -1;
        double d1 = 0, d2 = 0;
        const CDPointM n1 = GetNearPoint(s.GetStartPoint(), index, d1);
        const CDPointM n2 = GetNearPoint(s.GetEndPoint(), index, d2);
        if (d1 > reach || d2 > reach)
            return false;
        const bool atEnd = n1 == startPt || n1 == endPt || n2 == startPt || n2 == endPt;
        return !(longLine && atEnd);
    };
    while (!segs.empty() && droppable(segs.front()))
        segs.erase(segs.begin());
    while (!segs.empty() && droppable(segs.back()))
        segs.pop_back();

    // Inner segments swallowed by a concave corner.
    auto keepsCrossing = [&](const CDLineM& other, const CDLineM& s) {
        const CDPointM x = GetLineCross(&other, &s);
        return x.IsValid() && s.IsOnline(x, 0) && far(x);
    };
    for (int k = int(segs.size()) - 2; k >= 1; --k) {
        const CDLineM& s = segs[size_t(k)];
        const bool keep = keepsCrossing(segs[size_t(k) - 1], s) || keepsCrossing(segs[size_t(k) + 1], s)
            || (far(s.GetStartPoint()) && far(s.GetEndPoint()));
        if (!keep)
            segs.erase(segs.begin() + k);
    }

    if (segs.empty())
        return;
    if (segs.size() == 1) {
        dest->AddNew(segs[0].GetStartPoint(), 0);
        dest->AddNew(segs[0].GetEndPoint(), 0);
        return;
    }
    // Overlapping neighbours meet at their crossing; apart, they are bridged.
    const size_t last = segs.size() - 2;
    for (size_t k = 0; k + 1 < segs.size(); ++k) {
        const CDLineM& s = segs[k];
        const CDLineM& t = segs[k + 1];
        if (k == 0)
            dest->AddNew(s.GetStartPoint(), 0);
        const CDPointM x = GetLineCross(&s, &t);
        if (x.IsValid() && s.IsOnline(x, 0)) {
            dest->AddNew(x, 0);
        } else {
            dest->AddNew(s.GetEndPoint(), 0);
            dest->AddNew(t.GetStartPoint(), 0);
        }
        if (k == last)
            dest->AddNew(t.GetEndPoint(), 0);
    }
}
