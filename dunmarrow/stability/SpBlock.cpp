/*
 * Answers whether a point lies in a soil block and which block of a section holds it, and stores,
 * copies and compares the blocks. The inside test counts crossings: the segment from the query
 * point to the block's inner point is cut with the outer ring and the inner rings, and an even
 * count means inside. The inner point comes from a probe through the same rings and is then kept
 * in the block, so code that changes the rings has to call CalcInnerPoint again. The list's point
 * lookups walk the blocks with this test.
 */
#include "stability/SpBlock.h"

#include "framework/Archive.h"
#include "stability/SectionList.h"
#include "geometry/LineCross.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The work fields matched, sourceIndex and containerIndex are not reset here, so Copy and Load,
// which pass through Init, leave them standing.
void CSpBlock::Init()
{
    CDPolyM::Init();
    m_bClose = 1;
    innerPoint.Init();
    innerRings.Init();
    stratumProp.Init();
    selected = false;
    measureKind = 0;
}

void CSpBlock::Store(CArchive& ar, long version) const
{
    CDPolyM::Store(ar);
    innerPoint.Store(ar);
    innerRings.Store(ar);
    stratumProp.Store(ar, version);
    ar << int32_t(measureKind);
}

// The parts are read in the order Store writes them; a change of order in one needs the same
// change in the other.
void CSpBlock::Load(CArchive& ar, long version)
{
    CSpBlock read;
    read.CDPolyM::Load(ar);
    read.innerPoint.Load(ar);
    read.innerRings.Load(ar);
    read.stratumProp = stratumProp; // fields the older record lacks keep their value
    read.stratumProp.Load(ar, version);
    // Like the stratum properties, the kind starts from this block's value, so a record before
    // version 55 leaves it unchanged after the Copy below.
    read.measureKind = measureKind;
    if (version >= 55) {
        int32_t kind = 0;
        ar >> kind;
        read.measureKind = kind;
    }
    Copy(&read);
}

// The self test comes first because Init would wipe the source. The selected mark is not taken
// over: the copy ends up unselected.
void CSpBlock::Copy(const CSpBlock* other)
{
    if (other == this)
        return;
    Init();
    CDPolyM::Copy(other, true);
    innerPoint = other->innerPoint;
    innerRings.Copy(&other->innerRings);
    stratumProp = other->stratumProp;
    measureKind = other->measureKind;
}

// The label point counts as part of the shape, so two blocks with equal rings but different inner
// points compare as different.
bool CSpBlock::IsSameShape(const CSpBlock* other) const
{
    return CDPolyM::IsSame(other, true) && innerPoint == other->innerPoint && innerRings.IsSame(&other->innerRings);
}

bool CSpBlock::IsSame(const CSpBlock* other) const
{
    return IsSameShape(other) && stratumProp.IsSame(&other->stratumProp, false);
}

bool CSpBlock::IsSameSp(const CSpBlock* other) const
{
    return IsSameShape(other) && stratumProp.IsSame(&other->stratumProp, true);
}

bool CSpBlock::IsSameTikei(const CSpBlock* other) const
{
    return IsSameShape(other) && stratumProp.IsSameTikei(&other->stratumProp);
}

namespace {

// Edge i of a ring closed implicitly (the last vertex joins the first).
void CrossRing(const CDPolyM& ring, const CDLineM& seg, double tol, CDPolyM& out)
{
    // The modulo supplies the closing edge: with n = 4, edge 3 runs from vertex 3 to vertex 0. An
    // unset vertex drops both edges that use it. A crossing exactly at a vertex is found by both
    // edges meeting there and is entered twice, so callers that count crossings remove the
    // duplicates first.
    const int n = ring.GetSize();
    for (int i = 0; i < n; ++i) {
        const CDPointM a = ring.GetPoint(i);
        const CDPointM b = ring.GetPoint((i + 1) % n);
        if (!a.IsValid() || !b.IsValid())
            continue;
        const CDLineM edge(a, b);
        const CDPointM q = GetLineCross(&seg, &edge);
        // The crossing must lie on both segments, since the lines may meet only on their
        // extensions.
        if (seg.IsOnline(q, tol) && edge.IsOnline(q, tol))
            out.AddNew(q, 0);
    }
}

// Gives the same crossings as CrossRing for a vertical segment but skips most distant edges
// cheaply. For an edge from x = 2 to x = 5, x = 5.1 is skipped, while x = 5.0000005 still goes to
// the exact test. The tolerance has to stay the one GetCrossPointPolygon takes for 0, or the two
// would disagree.
void CrossRingVertical(const CDPolyM& ring, const CDLineM& seg, double x, std::vector<double>& ys)
{
    const int n = ring.GetSize();
    for (int i = 0; i < n; ++i) {
        const CDPointM a = ring.GetPoint(i);
        const CDPointM b = ring.GetPoint((i + 1) % n);
        if (!a.IsValid() || !b.IsValid())
            continue;
        // The crossing lies on both segments within 1e-9: an edge whose x
        // range misses x by more cannot give one.
        if (x < std::min(a.x, b.x) - 1e-6 || x > std::max(a.x, b.x) + 1e-6)
            continue;
        const CDLineM edge(a, b);
        const CDPointM q = GetLineCross(&seg, &edge);
        if (seg.IsOnline(q, NEAREQUAL()) && edge.IsOnline(q, NEAREQUAL()))
            ys.push_back(q.y);
    }
}

bool OnRing(const CDPolyM& ring, const CDPointM& p)
{
    const int n = ring.GetSize();
    for (int i = 0; i < n; ++i)
        if (CDLineM(ring.GetPoint(i), ring.GetPoint((i + 1) % n)).IsOnline(p, 0))
            return true;
    return false;
}

} // namespace

// A tolerance of 0 stands for NEAREQUAL(). Earlier content of out is dropped, and the outer ring's
// crossings come before those of the inner rings.
void CSpBlock::GetCrossPointPolygon(CDPointM a, CDPointM b, CDPolyM& out, double tolerance) const
{
    out.Init();
    const double tol = tolerance == 0 ? NEAREQUAL() : tolerance;
    const CDLineM seg(a, b);
    CrossRing(*this, seg, tol, out);
    for (int r = 0; r < innerRings.GetSize(); ++r)
        CrossRing(*innerRings.GetAt(r), seg, tol, out);
}

void CSpBlock::GetCrossPointVertical(double x, double yTop, double yBottom, std::vector<double>& ys) const
{
    const CDLineM seg(CDPointM(x, yTop), CDPointM(x, yBottom));
    CrossRingVertical(*this, seg, x, ys);
    for (int r = 0; r < innerRings.GetSize(); ++r)
        CrossRingVertical(*innerRings.GetAt(r), seg, x, ys);
}

CDPointM CSpBlock::CalcInnerPoint()
{
    innerPoint = ComputeInnerPoint();
    return innerPoint;
}

// Leaves the block unchanged, so IsInside can decide itself whether to keep the result.
CDPointM CSpBlock::ComputeInnerPoint() const
{
    CDPointM inner;
    CDPointM left, right, top, bottom;
    GetRangePoint(left, right, top, bottom);
    if (!left.IsValid())
        return inner;
    // The two fractions are about 0.5072 and 0.5078: for a block from x = 0 to 10 the probe runs
    // from x = 5.072 to 5.078. Being slightly off centre and slanted, it does not run along a
    // vertical edge and misses a vertex at the exact middle, as symmetric shapes often have.
    const double t1 = 0.5 + std::sin(0.8) / 100;
    const double t2 = 0.5 + std::sin(0.9) / 100;
    // The probe reaches 10 beyond the top and bottom, so both ends lie outside and the first two
    // crossings bound a stretch of the interior.
    const CDPointM a(left.x + (right.x - left.x) * t1, top.y + 10);
    const CDPointM b(left.x + (right.x - left.x) * t2, bottom.y - 10);
    CDPolyM out;
    GetCrossPointPolygon(a, b, out, 0);
    out.SortArrayY(true);
    // A vertex hit by the probe appears twice; if both stayed, the middle of points 0 and 1 would
    // be that vertex, on the ring instead of inside.
    out.DeleteSamePoint(0);
    if (out.GetSize() >= 2) {
        const CDPointM p = out.GetPoint(0);
        const CDPointM q = out.GetPoint(1);
        inner = CDPointM((p.x + q.x) / 2, (p.y + q.y) / 2);
    }
    return inner;
}

// Not const, because it may store the inner point. For a square from 0 to 10 with its inner point
// near the middle, (15, 5) gives one crossing, odd, so outside; (3, 5) gives none, so inside.
bool CSpBlock::IsInside(CDPointM p)
{
    // Points on a ring are settled first: their segment starts on an edge, which would add a
    // crossing and upset the parity.
    if (OnRing(*this, p))
        return true;
    for (int r = 0; r < innerRings.GetSize(); ++r)
        if (OnRing(*innerRings.GetAt(r), p))
            return true;
    // A missing inner point is computed and kept only when one is found, so
    // that once every block has its point the test writes nothing.
    CDPointM inner = innerPoint;
    if (!inner.IsValid()) {
        inner = ComputeInnerPoint();
        if (!inner.IsValid())
            return false;
        innerPoint = inner;
    }
    CDPolyM out;
    GetCrossPointPolygon(p, inner, out, 0);
    out.DeleteSamePoint(0);
    return out.GetSize() % 2 == 0;
}

// Tests the vertices of the other's outer ring, not its edges or inner rings; a block without
// vertices counts as included.
bool CSpBlock::IsIncludePoly(CSpBlock* other)
{
    if (other == nullptr)
        return false;
    for (int i = 0; i < other->GetSize(); ++i)
        if (!IsInside(other->GetPoint(i)))
            return false;
    return true;
}

// --- CSpBlockArray -----------------------------------------------------------

void CSpBlockArray::Store(CArchive& ar, long version) const { StoreList(ar, version, *this); }

void CSpBlockArray::Load(CArchive& ar, long version) { LoadList(ar, version, *this); }

void CSpBlockArray::Copy(const CSpBlockArray* other)
{
    if (other == this)
        return;
    Init();
    for (const auto& block : *other)
        AddBlock(block.get());
}

namespace {

// Compares by position, so the same blocks in another order differ. The size test guards the
// access to b; two empty lists are equal.
template <class Same> bool AllPairs(const CSpBlockArray& a, const CSpBlockArray& b, Same same)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!same(a.GetAt(i), b.GetAt(i)))
            return false;
    return true;
}

} // namespace

bool CSpBlockArray::IsSame(const CSpBlockArray* o) const
{
    return AllPairs(*this, *o, [](const CSpBlock* a, const CSpBlock* b) { return a->IsSame(b); });
}

bool CSpBlockArray::IsSameSp(const CSpBlockArray* o) const
{
    return AllPairs(*this, *o, [](const CSpBlock* a, const CSpBlock* b) { return a->IsSameSp(b); });
}

bool CSpBlockArray::IsSameTikei(const CSpBlockArray* o) const
{
    return AllPairs(*this, *o, [](const CSpBlock* a, const CSpBlock* b) { return a->IsSameTikei(b); });
}

bool CSpBlockArray::IsSameTisoProp(const CSpBlockArray* o) const
{
    return AllPairs(*this, *o, [](const CSpBlock* a, const CSpBlock* b) { return a->IsSameTisoProp(b); });
}

// An empty list is valid.
bool CSpBlockArray::IsValid() const
{
    for (const auto& block : *this)
        if (!block->stratumProp.IsValid(0, 0, 0, -1))
            return false;
    return true;
}

CSpBlock* CSpBlockArray::AddBlock(const CSpBlock* source)
{
    CSpBlock* copy = AddNew();
    copy->Copy(source);
    return copy;
}

// Where several blocks share an ID, the first in the list is returned.
CSpBlock* CSpBlockArray::GetBlock(const CString& id) const
{
    for (const auto& block : *this)
        if (block->stratumProp.uniqueId == id)
            return block.get();
    return nullptr;
}

CSpBlock* CSpBlockArray::GetBlock(CDPointM p) const
{
    if (!p.IsValid())
        return nullptr;
    const int i = IsInslide(p);
    return i < 0 ? nullptr : GetAt(i);
}

// Points on a ring count as inside, so a point on the edge shared by blocks 2 and 5 gives 2. List
// order thus decides who owns common boundaries.
int CSpBlockArray::IsInslide(CDPointM p) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->IsInside(p))
            return i;
    return -1;
}

// The number is the position from 0: with prefix "S" the block at 12 gets "S000012". Blocks that
// shared an ID have different ones afterwards.
void CSpBlockArray::RenameStratumUniqueID(const CString& prefix)
{
    for (int i = 0; i < GetSize(); ++i) {
        CString number;
        number.Format(u"%06d", i);
        GetAt(i)->stratumProp.uniqueId = prefix + number;
    }
}

void CSpBlockArray::NormalizeParameter()
{
    for (const auto& block : *this)
        block->stratumProp.liquefiable = block->stratumProp.nonLiquid == 0 ? 1 : 0;
}

// The results are vertices of blocks, not corners of a bounding box; on a tie the earlier block's
// point stays. Blocks without a range are skipped, and if none has one, all four points stay
// unset.
void CSpBlockArray::GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const
{
    left.Init();
    right.Init();
    top.Init();
    bottom.Init();
    bool first = true;
    for (const auto& block : *this) {
        CDPointM l, r, t, b;
        block->CDPolyM::GetRangePoint(l, r, t, b);
        if (!l.IsValid())
            continue;
        // The first usable block is taken whole, since the unset points cannot be compared with.
        if (first) {
            left = l;
            right = r;
            top = t;
            bottom = b;
            first = false;
            continue;
        }
        if (l.x < left.x)
            left = l;
        if (r.x > right.x)
            right = r;
        if (t.y > top.y)
            top = t;
        if (b.y < bottom.y)
            bottom = b;
    }
}

bool CSpBlockArray::IsExistSameID(const CString& id) const { return GetBlock(id) != nullptr; }

bool CSpBlockArray::IsExistStraName(const CString& name) const
{
    for (const auto& block : *this)
        if (block->stratumProp.name == name)
            return true;
    return false;
}

int CSpBlockArray::IsSamePolygonExist(const CSpBlock* block) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->IsSamePolygon(block))
            return i;
    return -1;
}

// Rounds the outer vertices; inner rings and the inner point keep their values.
void CSpBlockArray::SetVertexRound(double pitch)
{
    for (const auto& block : *this)
        block->CDPolyM::SetVertexRound(pitch);
}

void CSpBlockArray::SetStratumKh(double kh)
{
    for (const auto& block : *this)
        block->stratumProp.kh = kh;
}

CString CSpBlockArray::ToString() const
{
    CString out;
    for (int i = 0; i < GetSize(); ++i) {
        const CStratumProp& s = GetAt(i)->stratumProp;
        CString line;
        line.Format(u"No=%d FL=%f RL=%f C'=%f \u03c6'=%f NonLiquid=%d\n", i, s.fl, s.rl, s.cEff, s.phiEff, s.nonLiquid);
        out += line;
    }
    return out;
}
