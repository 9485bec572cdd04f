/*
 * Edits, compares and measures vertex lists, and builds closed faces from lines crossing inside a
 * rectangle. Two marks steer the face builder: a vertex flag of 1 says where lines may be cut and
 * joined, and m_nUse says how many sides of an edge are spent. Lines are first clipped and cut at
 * their nodes; walks then chain the pieces by angle, and the sign of the joined ring's area tells
 * the outline from an inner face. Walks reverse edges in place, so the direction of a stored edge
 * is not fixed.
 */
#include "geometry/DPoly.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool Outside(const CDPoint& p, double left, double top, double right, double bottom)
{
    // Points on the border count as inside, so a crossing lying on the rectangle survives the
    // clipping.
    return p.x < left || p.x > right || p.y < bottom || p.y > top;
}

} // namespace

void CDPoly::Init()
{
    m_nUse = 0;
    m_dArea = 0.0;
    RemoveAll(true);
}

void CDPoly::RemoveAll(bool /*del*/) { m_aPoint.RemoveAll(true); }

void CDPoly::Copy(const CDPoly* src, bool withPoints)
{
    // Copying onto itself would free the vertices before they are read.
    if (src == this)
        return;
    m_nUse = src->m_nUse;
    m_dArea = src->m_dArea;
    if (!withPoints)
        return;
    RemoveAll(true);
    for (int k = 0; k < src->GetSize(); ++k)
        *AddNew() = *src->GetAt(k);
}

void CDPoly::CopyRev(const CDPoly* src, bool withPoints)
{
    // With src equal to this only the reversal is left to do.
    if (src != this)
        Copy(src, withPoints);
    if (withPoints)
        Reverse();
}

bool CDPoly::IsSame(const CDPoly* other, bool withPoints) const
{
    if (!withPoints)
        return true;
    if (GetSize() != other->GetSize())
        return false;
    // Only positions are compared; vertices with different flags still match.
    for (int k = 0; k < GetSize(); ++k)
        if (*GetAt(k) != *other->GetAt(k))
            return false;
    return true;
}

void CDPoly::Reverse()
{
    const int n = GetSize();
    // The vertex contents change places, not the objects, so a pointer from GetAt keeps its slot
    // but then shows another vertex. m_dArea keeps its old sign until GetArea runs again.
    for (int k = 0; k < n / 2; ++k)
        std::swap(*GetAt(k), *GetAt(n - 1 - k));
}

void CDPoly::AddPoly(const CDPoly* other)
{
    // The count is taken before the loop, so adding a polygon to itself doubles it and ends.
    const int n = other->GetSize();
    for (int k = 0; k < n; ++k)
        *AddNew() = *other->GetAt(k);
}

int CDPoly::CutPoly(int start, CDPoly* dest)
{
    const int n = GetSize();
    if (start < 0 || start >= n || dest == this)
        return 0;
    dest->m_nUse = m_nUse;
    // The index stays at start because each vertex taken out lets the following ones move down.
    for (int k = start; k < n; ++k)
        dest->Add(m_aPoint.TakeAt(start));
    return dest->GetSize();
}

int CDPoly::DividePoly(int k, CDPoly* dest)
{
    if (k < 0 || k >= GetSize() || dest == this)
        return 0;
    *dest->AddNew() = *GetAt(k);
    // Set here too, because CutPoly does not run when k is the last vertex. With five vertices and
    // k = 2, this polygon keeps 0 to 2 and dest receives 2, 3 and 4.
    dest->m_nUse = m_nUse;
    if (k + 1 < GetSize())
        CutPoly(k + 1, dest);
    return dest->GetSize();
}

double CDPoly::GetArea()
{
    double sum = 0;
    // No edge is added from the last vertex to the first, so the ring must be stored closed. The
    // unit square (0,0), (1,0), (1,1), (0,1), (0,0) sums to 2 and gives area 1.
    for (int k = 0; k + 1 < GetSize(); ++k) {
        const CDPoint& a = *GetAt(k);
        const CDPoint& b = *GetAt(k + 1);
        sum += (a.y + b.y) * (a.x - b.x);
    }
    m_dArea = sum / 2;
    return m_dArea;
}

void CDPoly::CalcRectBound()
{
    // The reversed extremes let the first vertex set both corners. An empty polygon keeps them,
    // and IsPointInner reads them as a box not yet computed.
    m_ptMin = CDPoint(9e32, 9e32);
    m_ptMax = CDPoint(-9e32, -9e32);
    for (int k = 0; k < GetSize(); ++k)
        SetRectBound(GetAt(k));
}

void CDPoly::SetRectBound(const CDPoint* p)
{
    m_ptMin.x = std::min(m_ptMin.x, p->x);
    m_ptMin.y = std::min(m_ptMin.y, p->y);
    m_ptMax.x = std::max(m_ptMax.x, p->x);
    m_ptMax.y = std::max(m_ptMax.y, p->y);
}

bool CDPoly::IsPointInner(const CDPoint* pt)
{
    const int n = GetSize();
    if (n < 3)
        return false;
    // A box once filled is not refreshed here, so CalcRectBound has to run again after vertices
    // change.
    if (m_ptMin.x == 9e32 && m_ptMin.y == 9e32)
        CalcRectBound();
    if (pt->x < m_ptMin.x || pt->x > m_ptMax.x || pt->y < m_ptMin.y || pt->y > m_ptMax.y)
        return false;
    const CDPoint far(pt->x + 99999999.9, pt->y + 88888888.8);
    int count = 0;
    for (int k = 0; k < n; ++k) {
        const CDPoint* a = GetAt(k);
        // The wrap to vertex 0 also closes a ring whose last vertex does not repeat the first.
        const CDPoint* b = GetAt(k + 1 < n ? k + 1 : 0);
        CDPoint x;
        if (CrossLL(1e-5, a, b, pt, &far, x) == 3)
            ++count;
    }
    return count % 2 == 1;
}

void CDPoly::InsertCrossPoint(CDPoly* other, bool both)
{
    if (other == nullptr || other == this)
        return;
    // Counts are read on every step: a crossing inserted after A shortens the
    // segment being examined to A-X, and X-B is examined next.
    for (int i = 0; i + 1 < GetSize(); ++i) {
        for (int j = 0; j + 1 < other->GetSize(); ++j) {
            CDPoint* a = GetAt(i);
            CDPoint* b = GetAt(i + 1);
            CDPoint* c = other->GetAt(j);
            CDPoint* d = other->GetAt(j + 1);
            bool shared = false;
            // Shared ends are flagged before any crossing is sought, since CrossLL would report 3
            // there and a duplicate vertex could follow.
            for (CDPoint* p : {a, b}) {
                for (CDPoint* q : {c, d})
                    if (*p == *q) {
                        p->flag = q->flag = 1;
                        shared = true;
                        break;
                    }
                if (shared)
                    break;
            }
            if (shared)
                continue;
            CDPoint x;
            if (CrossLL(1e-5, a, b, c, d, x) != 3)
                continue;
            // Rounding comes before the comparisons with the ends, so a crossing that rounds onto
            // an end flags that vertex instead of adding a second one.
            x.x = RoundToPitch(x.x, 1);
            x.y = RoundToPitch(x.y, 1);
            x.flag = 1;
            if (x == *a)
                a->flag = 1;
            else if (x == *b)
                b->flag = 1;
            else
                *InsertAtNew(i + 1) = x;
            if (!both)
                continue;
            if (x == *c)
                c->flag = 1;
            else if (x == *d)
                d->flag = 1;
            else {
                *other->InsertAtNew(j + 1) = x;
                // Steps over the new piece X-D: the segment of this polygon now ends at X and
                // would only meet it there.
                ++j;
            }
        }
    }
}

void CDPoly::SearchBranchPoint()
{
    const int n = GetSize();
    // The first and last vertices of a closed ring are equal, so its closing point becomes a node.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (*GetAt(i) == *GetAt(j))
                GetAt(i)->flag = GetAt(j)->flag = 1;
}

void CDPoly::SearchBranchPoint(CDPoly* other)
{
    for (int i = 0; i < GetSize(); ++i)
        for (int j = 0; j < other->GetSize(); ++j)
            if (*GetAt(i) == *other->GetAt(j))
                GetAt(i)->flag = other->GetAt(j)->flag = 1;
}

void CDPoly::DeleteSamePoint()
{
    int k = 0;
    while (k + 1 < GetSize()) {
        CDPoint* p = GetAt(k);
        CDPoint* next = GetAt(k + 1);
        if (*p == *next) {
            if (p->flag == 1)
                next->flag = 1;
            // k stays, so the successor is compared with its new neighbour; a run of equal
            // vertices shrinks to its last one.
            RemoveAt(k);
        } else {
            ++k;
        }
    }
}

bool CDPoly::IsSamePolygon(const CDPoly* other) const
{
    const int n = GetSize();
    if (n == 0 || n != other->GetSize())
        return false;
    int k = -1;
    for (int j = 0; j < n && k < 0; ++j)
        if (*other->GetAt(j) == *GetAt(0))
            k = j;
    if (k < 0)
        return false;
    // Vertex 0 repeats vertex n-1 in a closed ring and is skipped.
    CDPoly ring;
    // Turns the other ring to begin at the match. For A B C A and a match at C (k = 2), the loops
    // give C A, then B C.
    for (int j = k; j < n; ++j)
        *ring.AddNew() = *other->GetAt(j);
    for (int j = 1; j <= k; ++j)
        *ring.AddNew() = *other->GetAt(j);
    if (IsSame(&ring, true))
        return true;
    // The ring is closed, so its reverse still begins at the matched vertex.
    ring.Reverse();
    return IsSame(&ring, true);
}

// --- CDPolyArray ------------------------------------------------------------------

int CDPolyArray::FindPolygonIndex(const CDPoint* pt)
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->IsPointInner(pt))
            return i;
    return -1;
}

void CDPolyArray::AddBasePoly(double left, double top, double right, double bottom)
{
    auto rect = std::make_unique<CDPoly>();
    // The corners run clockwise with y upwards, and the fifth repeats the first to close the ring.
    for (const auto& [x, y] : {std::pair {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}})
        *rect->AddNew() = CDPoint(x, y);
    // The outer side of the rectangle counts as used from the start, which leaves one walk for the
    // inner side. Pieces cut from it inherit the counter.
    rect->m_nUse = 1;
    // Crossings must be in place before the clipping, so that the cut lines end in nodes the
    // rectangle has too.
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->InsertCrossPoint(rect.get(), true);
    DeleteRectOut(left, top, right, bottom);
    rect->DeleteSamePoint();
    Add(std::move(rect));
    // A piece with fewer than two vertices has no segment. Going backwards keeps the indices still
    // to come valid.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i)->GetSize() < 2)
            RemoveAt(i);
}

void CDPolyArray::DeleteRectOut(double left, double top, double right, double bottom)
{
    // Runs split off below are appended behind this count; they lie wholly inside and need no
    // second pass.
    const int count = GetSize();
    for (int i = 0; i < count; ++i) {
        CDPoly* poly = GetAt(i);
        bool inRun = false;
        bool haveRun = false;
        // Walking backwards, with vertices in, in, out, in, in: vertex 2 is removed, then at k = 1
        // CutPoly(2) moves the last two into a new polygon and the first two stay.
        for (int k = poly->GetSize() - 1; k >= 0; --k) {
            if (Outside(*poly->GetAt(k), left, top, right, bottom)) {
                poly->RemoveAt(k);
                inRun = false;
                continue;
            }
            if (!inRun && haveRun)
                // What lies behind this vertex now is the run found before.
                poly->CutPoly(k + 1, AddNew());
            inRun = true;
            haveRun = true;
        }
    }
}

void CDPolyArray::SearchBranchPoint()
{
    for (int i = 0; i < GetSize(); ++i) {
        GetAt(i)->SearchBranchPoint();
        for (int j = i + 1; j < GetSize(); ++j)
            GetAt(i)->SearchBranchPoint(GetAt(j));
    }
}

void CDPolyArray::CutPolyBranch()
{
    // The size is read anew each time, so appended remainders are cut in turn. Nodes at 0, 3, 5
    // and 8 give edges 0-3, 3-5 and 5-8.
    for (int i = 0; i < GetSize(); ++i) {
        CDPoly* poly = GetAt(i);
        int nodes = 0;
        for (int k = 0; k < poly->GetSize(); ++k) {
            if (poly->GetAt(k)->flag != 1)
                continue;
            if (++nodes < 2)
                continue;
            if (k < poly->GetSize() - 1)
                poly->DividePoly(k, AddNew());
            break;
        }
    }
}

bool CDPolyArray::ListupJointPoly(int index, int reversed, CDPolyRefList* list)
{
    CDPoly* edge = GetAt(index);
    if (edge->m_nUse > 1)
        return false;
    // The reversal stays after return; callers try 0 and then 1 to walk the same edge both ways.
    if (reversed == 1)
        edge->Reverse();
    if (edge->GetSize() == 0)
        return false;
    list->push_back(edge);
    const CDPoint head = *edge->GetAt(0);
    CDPoint tail = *edge->GetAt(edge->GetSize() - 1);
    int current = index;
    int steps = 0;
    // An edge that is itself a closed loop skips this and forms a face alone.
    while (tail != head) {
        bool forward = false;
        CDPoly* next = SearchNextPoly(list->back(), current, forward);
        // The step limit ends a walk caught in a cycle that never returns to head.
        if (next == nullptr || ++steps > GetSize()) {
            list->clear();
            return false;
        }
        if (!forward)
            next->Reverse();
        // The list holds the edges themselves, so they must be joined before another walk reverses
        // them.
        list->push_back(next);
        tail = *next->GetAt(next->GetSize() - 1);
    }
    return true;
}

CDPoly* CDPolyArray::SearchNextPoly(const CDPoly* current, int& index, bool& forward)
{
    const int n = current->GetSize();
    if (n < 2)
        return nullptr;
    const CDPoint* p = current->GetAt(n - 1);
    const CDPoint* q = current->GetAt(n - 2);
    CDPoly* best = nullptr;
    double bestAngle = 0;
    int bestIndex = -1;
    bool bestForward = false;
    for (int i = 0; i < GetSize(); ++i) {
        CDPoly* cand = GetAt(i);
        const int m = cand->GetSize();
        // Skipping the current edge stops the walk from turning straight back along it.
        if (i == index || cand->m_nUse > 1 || m < 2)
            continue;
        const bool starts = *cand->GetAt(0) == *p;
        if (!starts && *cand->GetAt(m - 1) != *p)
            continue;
        const CDPoint* r = starts ? cand->GetAt(1) : cand->GetAt(m - 2);
        // Angles are measured counter-clockwise from the way back. Arriving eastwards, an edge
        // going south gives 90 degrees, east 180 and north 270, so south wins.
        const double angle = GetSubAngle(p, q, r);
        if (best == nullptr || angle < bestAngle) {
            best = cand;
            bestAngle = angle;
            bestIndex = i;
            bestForward = starts;
        }
    }
    if (best) {
        index = bestIndex;
        forward = bestForward;
    }
    return best;
}

std::unique_ptr<CDPoly> JointPolygon(const CDPolyRefList& list)
{
    if (list.empty())
        return nullptr;
    auto ring = std::make_unique<CDPoly>();
    for (const CDPoly* edge : list)
        ring->AddPoly(edge);
    // Edges A-B, B-C and C-A append as A B B C C A and shrink to A B C A, still closed.
    ring->DeleteSamePoint();
    return ring;
}

void CDPolyArray::OutlinePolygon()
{
    CDPolyRefList list;
    for (int j = 0; j < GetSize(); ++j) {
        for (int dir = 0; dir < 2; ++dir) {
            list.clear();
            if (!ListupJointPoly(j, dir, &list))
                continue;
            const auto ring = JointPolygon(list);
            // Turning right at every node, only the outer outline closes
            // counter-clockwise.
            if (ring && ring->GetArea() > 0) {
                // Set rather than counted up: the rectangle's edges already stand at 1, and at 2
                // they could not be walked for their inner faces.
                for (CDPoly* edge : list)
                    edge->m_nUse = 1;
                break;
            }
        }
    }
}

void CDPolyArray::MakePolygonArray(CDPolyArray* out)
{
    CDPolyRefList list;
    for (int i = 0; i < GetSize(); ++i) {
        for (int dir = 0; dir < 2; ++dir) {
            list.clear();
            if (!ListupJointPoly(i, dir, &list))
                continue;
            auto ring = JointPolygon(list);
            if (!ring)
                continue;
            bool known = false;
            // The same face can be reached from several of its edges; a repeat must not raise the
            // use counters again.
            for (int k = 0; k < out->GetSize() && !known; ++k)
                known = ring->IsSamePolygon(out->GetAt(k)) != 0;
            if (known)
                continue;
            // Inner faces close clockwise and so have negative area. The call also stores m_dArea,
            // which AddSortArea reads.
            if (ring->GetArea() < 0) {
                out->AddSortArea(std::move(ring));
                // An edge between two inner faces reaches 2 after both are found, an outline edge
                // after its single one.
                for (CDPoly* edge : list)
                    ++edge->m_nUse;
                break;
            }
        }
    }
}

int CDPolyArray::AddSortArea(std::unique_ptr<CDPoly> poly)
{
    const double area = std::fabs(poly->m_dArea);
    for (int i = 0; i < GetSize(); ++i)
        if (std::fabs(GetAt(i)->m_dArea) < area) {
            m_aPoly.InsertAt(i, std::move(poly));
            return i;
        }
    return Add(std::move(poly));
}
