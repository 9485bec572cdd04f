// The polygon builder of CDPolyMArray: lines become the edges of a planar
// graph (overlaps with the ground line removed, free ends stretched onto
// nearby lines, crossings inserted as nodes), are cut into pieces between
// nodes, and the faces are traced counter-clockwise by always taking the
// sharpest left turn.
#include "geometry/DPolyMArray.h"

#include "geometry/DLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Distance within which a free end is stretched onto another line.
constexpr double kStretchReach = 0.1;
// Vertices closer than this are merged before the pieces are made.
constexpr double kSameVertex = 1e-4;

// As a == b (closer than 1e-5). Points apart by more than twice that in x
// or y are told so without the root of the distance.
bool Coincide(const CDPointM& a, const CDPointM& b)
{
    if (std::fabs(b.x - a.x) > 2e-5 || std::fabs(b.y - a.y) > 2e-5)
        return false;
    return a == b;
}

// The parts of line that do not run along ref (from one vertex of ref to the
// next or the one before), appended to pieces with the flag 0.
void PolygonBuilderOffRef(const CDPolyM& ref, const CDPolyM& line, std::vector<std::unique_ptr<CDPolyM>>& pieces)
{
    const int n = line.GetSize();
    // Each vertex marked with the ground vertex it sits on, or -1.
    std::vector<int> on(size_t(std::max(n, 0)));
    for (int k = 0; k < n; ++k)
        on[size_t(k)] = ref.GetID(line.GetPoint(k));
    auto onRef = [&](int k) {
        const int f1 = on[size_t(k)];
        const int f2 = on[size_t(k + 1)];
        return f1 != -1 && f2 != -1 && std::abs(f1 - f2) < 2;
    };
    std::unique_ptr<CDPolyM> piece;
    for (int k = 0; k + 1 < n; ++k) {
        if (!onRef(k)) {
            if (!piece)
                piece = std::make_unique<CDPolyM>();
            piece->AddNew(line.GetPoint(k), 0);
        } else if (piece) {
            piece->AddNew(line.GetPoint(k), 0);
            pieces.push_back(std::move(piece));
        }
    }
    if (piece) {
        piece->AddNew(line.GetPoint(n - 1), 0);
        pieces.push_back(std::move(piece));
    }
}

// Inserts into line every vertex of from that lies inside one of its
// segments. A boundary drawn straight across flat ground from end to end
// runs along the ground line between ground vertices that it does not have:
// with them it is told apart piece by piece, and the stretch along the
// ground goes while the stretch below the levee stays.
void PolygonBuilderTakeVertices(const CDPolyM& from, CDPolyM& line)
{
    for (int k = 0; k < from.GetSize(); ++k) {
        const CDPointM v = from.GetPoint(k);
        if (!v.IsValid())
            continue;
        for (int i = 0; i + 1 < line.GetSize(); ++i) {
            const CDPointM a = line.GetPoint(i);
            const CDPointM b = line.GetPoint(i + 1);
            if (!a.IsValid() || !b.IsValid() || v == a || v == b)
                continue;
            if (CDLineM(a, b).IsOnline(v, kSameVertex * 0.01)) {
                line.InsertAtNew(i + 1, v, 0);
                break;
            }
        }
    }
}

} // namespace

void CDPolyMArray::MakePolygonArrayReal(
    double baseY, const CDPolyMArray* lines, CDPolyMArray* out, double tolerance) const
{
    out->RemoveAll(true);
    if (GetSize() == 0 || GetAt(0)->GetSize() < 2)
        return;
    if (lines == nullptr || lines->GetSize() == 0) {
        // The ground line from right to left, closed by the base line.
        CDPolyM ground;
        ground.Copy(GetAt(0), true);
        ground.LeftToRight();
        ground.Reverse();
        CDPolyM base;
        ground.CreateBaseLine(baseY, &base);
        ground.AddPoly(&base, false);
        out->AddNew(&ground);
        return;
    }
    CDPolyMArray work;
    work.AddCopies(this);
    work.AddCopies(lines);
    work.EraseSameSection();
    work.AddBaseLine(baseY);
    work.StretchStartPoint();
    work.InsCrossPoint();
    std::unique_ptr<CDPolyMArray> pieces = work.MakeKukan();
    pieces->InitFlag(1);
    std::unique_ptr<CDPolyMArray> faces = pieces->JointShapes(tolerance);
    for (auto& face : faces->m_aPoly.RemoveAll(false))
        out->Add(std::move(face));
}

void CDPolyMArray::MakePolygonArrayByEdge(const CDPolyMArray* edges, CDPolyMArray* out, double /*tolerance*/) const
{
    out->RemoveAll(true);
    if (GetSize() == 0 || GetAt(0)->GetSize() < 2)
        return;
    if (edges == nullptr || edges->GetSize() == 0) {
        out->AddNew(GetAt(0));
        return;
    }
    // As EraseSameSection on copies of this array and the edges, without
    // copying the lines it replaces by their pieces.
    CDPolyMArray work;
    work.AddNew(GetAt(0));
    std::vector<std::unique_ptr<CDPolyM>> cut;
    for (int i = 1; i < GetSize(); ++i)
        PolygonBuilderOffRef(*GetAt(0), *GetAt(i), cut);
    for (int i = 0; i < edges->GetSize(); ++i)
        PolygonBuilderOffRef(*GetAt(0), *edges->GetAt(i), cut);
    for (auto& piece : cut)
        work.Add(std::move(piece));
    work.InitFlag(0);
    work.InsCrossPoint();
    std::unique_ptr<CDPolyMArray> pieces = work.MakeKukan();
    pieces->InitFlag(0);
    // Every face of positive area is a cell.
    std::unique_ptr<CDPolyMArray> faces = pieces->JointShapes(0);
    for (auto& face : faces->m_aPoly.RemoveAll(false))
        out->Add(std::move(face));
}

void CDPolyMArray::EraseSameSection()
{
    if (GetSize() == 0)
        return;
    CDPolyM* ref = GetAt(0);
    for (int i = 1; i < GetSize(); ++i)
        PolygonBuilderTakeVertices(*GetAt(i), *ref);
    for (int i = 1; i < GetSize(); ++i)
        PolygonBuilderTakeVertices(*ref, *GetAt(i));
    std::vector<std::unique_ptr<CDPolyM>> pieces;
    for (int i = 1; i < GetSize(); ++i)
        PolygonBuilderOffRef(*ref, *GetAt(i), pieces);
    while (GetSize() > 1)
        RemoveAt(GetSize() - 1);
    for (auto& piece : pieces)
        Add(std::move(piece));
    InitFlag(0);
}

void CDPolyMArray::AddBaseLine(double baseY)
{
    if (GetSize() == 0)
        return;
    auto base = std::make_unique<CDPolyM>();
    GetAt(0)->CreateBaseLine(baseY, base.get());
    Add(std::move(base));
}

void CDPolyMArray::StretchStartPoint()
{
    struct Hit
    {
        CDPolyM* line = nullptr;
        int segment = -1;
        CDPointM point;
    };
    // The nearest place where the extension of a line's end segment (from
    // its inner vertex through its end) reaches another line, when that lies
    // within the stretch distance of the end.
    auto findHit = [this](int self, const CDPointM& inner, const CDPointM& end) {
        Hit hit;
        double best = 0;
        for (int c = 0; c < GetSize(); ++c) {
            if (c == self)
                continue;
            CDPointM out;
            double dist = 0;
            const int k = GetAt(c)->TrimPoint(&inner, &end, out, dist);
            if (k >= 0 && (!hit.line || dist < best)) {
                hit = {GetAt(c), k, out};
                best = dist;
            }
        }
        if (hit.line && !(best < kStretchReach))
            hit = Hit();
        return hit;
    };

    const int count = GetSize();
    for (int p = 0; p < count; ++p) {
        CDPolyM* line = GetAt(p);
        const int n = line->GetSize();
        if (n < 2)
            continue;
        const CDPointM first = *line->GetAt(0);
        const CDPointM last = *line->GetAt(n - 1);
        if (first.flag != 0 && last.flag != 0)
            continue;
        Hit start;
        Hit end;
        if (first.flag == 0)
            start = findHit(p, *line->GetAt(1), first);
        if (last.flag == 0)
            end = findHit(p, *line->GetAt(n - 2), last);
        if (start.line) {
            start.point.flag = 1;
            *line->GetAt(0) = start.point;
            start.line->InsertAtNew(start.segment + 1, start.point, 1);
            if (end.line == start.line) {
                if (start.segment < end.segment) {
                    ++end.segment;
                } else if (start.segment == end.segment) {
                    // Both on one segment: the inserted vertex splits it.
                    const CDPointM ks = start.line->GetPoint(start.segment);
                    if (end.point.Dist(ks) - start.point.Dist(ks) > 1e-11)
                        ++end.segment;
                }
            }
        }
        if (end.line) {
            end.point.flag = 1;
            *line->GetAt(n - 1) = end.point;
            end.line->InsertAtNew(end.segment + 1, end.point, 1);
        }
    }
}

void CDPolyMArray::InsCrossPoint()
{
    const int n = GetSize();
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            GetAt(i)->InsertCrossPoint(GetAt(j), true);
    for (const auto& p : m_aPoly) {
        p->DeleteSamePoint(kSameVertex);
        p->TrimStartPoint();
    }
}

std::unique_ptr<CDPolyMArray> CDPolyMArray::MakeKukan()
{
    auto pieces = std::make_unique<CDPolyMArray>();
    for (const auto& p : m_aPoly)
        p->DeleteSamePoint(kSameVertex);
    for (const auto& src : m_aPoly) {
        const int n = src->GetSize();
        CDPolyM* piece = nullptr;
        for (int k = 0; k + 1 < n; ++k) {
            if (!piece) {
                piece = pieces->AddNew();
                piece->m_nUse = src->m_nUse;
            }
            piece->AddNew(*src->GetAt(k), src->GetAt(k)->flag);
            const CDPointM* next = src->GetAt(k + 1);
            if (next->flag != 0 || k + 1 == n - 1) {
                piece->AddNew(*next, next->flag);
                piece = nullptr;
            }
        }
    }
    pieces->DeleteBlindShape();
    return pieces;
}

namespace {

// The end points of pieces by x, for telling whether a point is an end of a
// piece other than one without testing every piece: every end Coincide can
// pass lies within 2e-5 of the point in x, and those within twice that are
// tested.
struct PolygonBuilderEndsByX
{
    struct End
    {
        double x;
        int piece;
    };
    std::vector<CDPointM> first, last; // of each piece
    std::vector<End> byX; // empty when some x is not a number: every end is tested
    std::vector<char> gone;

    explicit PolygonBuilderEndsByX(const COwnArray<CDPolyM>& pieces)
    {
        const int n = pieces.GetSize();
        first.reserve(size_t(n));
        last.reserve(size_t(n));
        byX.reserve(2 * size_t(n));
        gone.assign(size_t(n), 0);
        bool numbers = true;
        for (int i = 0; i < n; ++i) {
            first.push_back(pieces.GetAt(i)->GetStartPoint());
            last.push_back(pieces.GetAt(i)->GetEndPoint());
            numbers = numbers && !std::isnan(first.back().x) && !std::isnan(last.back().x);
            byX.push_back({first.back().x, i});
            byX.push_back({last.back().x, i});
        }
        if (numbers)
            std::sort(byX.begin(), byX.end(), [](const End& a, const End& b) { return a.x < b.x; });
        else
            byX.clear();
    }
    // Whether p coincides with an end of a piece other than self still there.
    bool EndOfOther(int self, const CDPointM& p) const
    {
        auto meets = [&](int j) {
            return j != self && !gone[size_t(j)] && (Coincide(first[size_t(j)], p) || Coincide(last[size_t(j)], p));
        };
        if (byX.empty()) {
            for (int j = 0; j < int(first.size()); ++j)
                if (meets(j))
                    return true;
            return false;
        }
        auto lo = std::lower_bound(byX.begin(), byX.end(), p.x - 4e-5, [](const End& e, double x) { return e.x < x; });
        for (auto it = lo; it != byX.end() && !(it->x > p.x + 4e-5); ++it)
            if (meets(it->piece))
                return true;
        return false;
    }
};

} // namespace

void CDPolyMArray::DeleteBlindShape()
{
    // Each piece in turn, among those not yet removed: one whose ends are not
    // both ends of other pieces goes, unless it closes on itself.
    PolygonBuilderEndsByX ends(m_aPoly);
    const int n = GetSize();
    for (int i = 0; i < n; ++i) {
        const CDPointM& a = ends.first[size_t(i)];
        const CDPointM& b = ends.last[size_t(i)];
        if (!Coincide(a, b) && !(ends.EndOfOther(i, a) && ends.EndOfOther(i, b)))
            ends.gone[size_t(i)] = 1;
    }
    for (int i = n - 1; i >= 0; --i)
        if (ends.gone[size_t(i)])
            RemoveAt(i);
}

void CDPolyMArray::InitFlag(int flag)
{
    if (GetSize() == 0)
        return;
    for (const auto& p : m_aPoly)
        p->m_nUse = 0;
    if (flag != 0) {
        GetAt(0)->m_nUse = 1;
        GetAt(GetSize() - 1)->m_nUse = 1;
    }
}

namespace {

// The two points at each end of a piece, read once for all the walks of a
// face search: the pieces do not move while their faces are traced.
struct PolygonBuilderEnds
{
    CDPolyM* piece;
    CDPointM first, second, beforeLast, last;
};

// The ends of the pieces with at least two points, in the pieces' order, and
// the x of their end points in order of x, so that a walk finds the ends
// near a point without testing every piece.
struct PolygonBuilderTable
{
    std::vector<PolygonBuilderEnds> ends;
    // The end points by x, then code (2 * index in ends + 1 for the last
    // point), with their y; empty when some x is not a number and every end
    // is tested.
    struct ByX
    {
        double x;
        int code;
        double y;
        bool operator<(const ByX& o) const { return x < o.x || (!(o.x < x) && code < o.code); }
    };
    std::vector<ByX> byX;
};

PolygonBuilderTable PolygonBuilderTableOf(const COwnArray<CDPolyM>& pieces)
{
    PolygonBuilderTable table;
    table.ends.reserve(size_t(pieces.GetSize()));
    for (const auto& owned : pieces) {
        CDPolyM* piece = owned.get();
        const int m = piece->GetSize();
        if (m < 2)
            continue;
        table.ends.push_back(
            {piece, piece->GetPoint(0), piece->GetPoint(1), piece->GetPoint(m - 2), piece->GetPoint(m - 1)});
    }
    table.byX.reserve(2 * table.ends.size());
    for (size_t i = 0; i < table.ends.size(); ++i) {
        const double x0 = table.ends[i].first.x, x1 = table.ends[i].last.x;
        if (std::isnan(x0) || std::isnan(x1)) {
            table.byX.clear();
            return table;
        }
        table.byX.push_back({x0, int(2 * i), table.ends[i].first.y});
        table.byX.push_back({x1, int(2 * i + 1), table.ends[i].last.y});
    }
    std::sort(table.byX.begin(), table.byX.end());
    return table;
}

// The piece other than current that turns most sharply left at p, reached
// from q, and whether it is taken from its end; null when none meets p.
const PolygonBuilderEnds* PolygonBuilderBest(
    const PolygonBuilderTable& table, const CDPolyM* current, const CDPointM& p, const CDPointM& q, int& reversed)
{
    const PolygonBuilderEnds* best = nullptr;
    double bestAngle = 0;
    // The direction of P->Q, found once for all the ends met at p.
    double towardsQ = 0;
    bool hasTowardsQ = false;
    auto consider = [&](const PolygonBuilderEnds& e, const CDPointM& r, int rev) {
        // Clockwise from P->Q to P->R in [0, 2pi), as GetSubAngle(&p, &q,
        // &r) takes it: the sharpest left turn is the smallest.
        if (!hasTowardsQ) {
            towardsQ = MyAtan(&p, &q);
            hasTowardsQ = true;
        }
        double angle = towardsQ - MyAtan(&p, &r);
        if (angle < 0)
            angle += 2 * M_PI;
        if (!best || angle < bestAngle) {
            best = &e;
            bestAngle = angle;
            reversed = rev;
        }
    };
    auto test = [&](int code) {
        const PolygonBuilderEnds& e = table.ends[size_t(code / 2)];
        if (e.piece == current)
            return;
        if (code % 2 == 0) {
            if (Coincide(e.first, p))
                consider(e, e.second, 0);
        } else if (Coincide(e.last, p)) {
            consider(e, e.beforeLast, 1);
        }
    };
    if (table.byX.empty() && !table.ends.empty()) {
        for (int code = 0; code < int(2 * table.ends.size()); ++code)
            test(code);
    } else {
        // Every end Coincide can pass lies within 2e-5 of p in x: those
        // within twice that are tested, in the pieces' order, first point
        // before last, as a test of every end would meet them. An end
        // further from p in y than Coincide's first test lets pass is left
        // out (many ends of a cell's side share its x).
        const auto lo = std::lower_bound(table.byX.begin(), table.byX.end(),
            PolygonBuilderTable::ByX {p.x - 4e-5, std::numeric_limits<int>::min(), 0});
        int near[16];
        std::vector<int> more;
        int n = 0;
        for (auto it = lo; it != table.byX.end() && !(it->x > p.x + 4e-5); ++it) {
            if (std::fabs(p.y - it->y) > 2e-5)
                continue;
            if (n < 16)
                near[n++] = it->code;
            else
                more.push_back(it->code);
        }
        if (more.empty()) {
            std::sort(near, near + n);
            for (int i = 0; i < n; ++i)
                test(near[i]);
        } else {
            more.insert(more.end(), near, near + n);
            std::sort(more.begin(), more.end());
            for (int code : more)
                test(code);
        }
    }
    return best;
}

// The same, null also when the best has bounded its two faces.
const PolygonBuilderEnds* PolygonBuilderNext(
    const PolygonBuilderTable& table, const CDPolyM* current, const CDPointM& p, const CDPointM& q, int& reversed)
{
    const PolygonBuilderEnds* best = PolygonBuilderBest(table, current, p, q, reversed);
    // A piece that has bounded its two faces ends the walk.
    if (best && best->piece->m_nUse > 1)
        return nullptr;
    return best;
}

// The step a walk takes from each end of the table's pieces, found once for
// all the walks of a face search: a walk reaching the tail of piece i
// (2 * i, or 2 * i + 1 when it runs the piece reversed) always turns onto the
// same piece, as the ends do not move; only whether that piece may still be
// taken changes. The outer face is walked again from many of its pieces.
struct PolygonBuilderSteps
{
    static constexpr int kUnknown = -2; // not yet found; -1: no piece meets the tail
    std::vector<int> next;

    explicit PolygonBuilderSteps(const PolygonBuilderTable& table)
        : next(2 * table.ends.size(), kUnknown)
    {
    }
    // The code (2 * index + reversed) of the piece after the one of code at, or -1.
    int After(const PolygonBuilderTable& table, int at)
    {
        int& step = next[size_t(at)];
        if (step == kUnknown) {
            const PolygonBuilderEnds& e = table.ends[size_t(at / 2)];
            const bool reversed = at % 2 != 0;
            int nextReversed = 0;
            const PolygonBuilderEnds* best = PolygonBuilderBest(
                table, e.piece, reversed ? e.first : e.last, reversed ? e.second : e.beforeLast, nextReversed);
            step = best ? int(2 * (best - table.ends.data()) + nextReversed) : -1;
        }
        return step;
    }
};

// The walk of ListupJoinShapes from the piece of `start` among the ends;
// count is the number of pieces, which bounds the steps.
std::vector<CDPolyM*> PolygonBuilderWalk(
    const PolygonBuilderTable& table, const PolygonBuilderEnds& start, int reversed, int count)
{
    std::vector<CDPolyM*> list;
    if (start.piece->m_nUse > 1)
        return list;
    list.push_back(start.piece);
    // The walk's head, and its tail with the point before it.
    const CDPointM head = reversed ? start.last : start.first;
    CDPointM tail = reversed ? start.first : start.last;
    CDPointM beforeTail = reversed ? start.second : start.beforeLast;
    const CDPolyM* current = start.piece;
    int steps = 0;
    while (tail != head) {
        int nextReversed = 0;
        const PolygonBuilderEnds* next = PolygonBuilderNext(table, current, tail, beforeTail, nextReversed);
        if (!next || ++steps > count)
            return {};
        tail = nextReversed ? next->first : next->last;
        beforeTail = nextReversed ? next->second : next->beforeLast;
        list.push_back(next->piece);
        current = next->piece;
    }
    return list;
}

// PolygonBuilderWalk from a piece of the table, its steps taken from steps,
// into list (emptied first; left empty when the walk does not close).
void PolygonBuilderStepWalk(const PolygonBuilderTable& table, PolygonBuilderSteps& steps,
    const PolygonBuilderEnds& start, int reversed, int count, std::vector<CDPolyM*>& list)
{
    list.clear();
    if (start.piece->m_nUse > 1)
        return;
    list.push_back(start.piece);
    const CDPointM head = reversed ? start.last : start.first;
    int at = int(2 * (&start - table.ends.data()) + reversed);
    int walked = 0;
    while (true) {
        const PolygonBuilderEnds& e = table.ends[size_t(at / 2)];
        const CDPointM& tail = at % 2 != 0 ? e.first : e.last;
        if (!(tail != head))
            return;
        at = steps.After(table, at);
        const PolygonBuilderEnds* next = at < 0 ? nullptr : &table.ends[size_t(at / 2)];
        if (!next || next->piece->m_nUse > 1 || ++walked > count) {
            list.clear();
            return;
        }
        list.push_back(next->piece);
    }
}

// The signed area of MakeJoinFromList(list, reversed), vertex by vertex as
// that ring's DeleteSamePoint and GetArea take it, without making the ring:
// a walk around the outer face, which is left out, is taken from many of its
// pieces. A vertex goes when it lies within the same-vertex distance of the
// one before it in the joined order, whether or not that one stays.
double PolygonBuilderWalkArea(const std::vector<CDPolyM*>& list, int reversed)
{
    double sum = 0;
    bool started = false;
    CDPointM before; // the vertex before, kept or not
    CDPointM kept; // the last vertex kept
    auto add = [&](const CDPointM& p) {
        if (!started) {
            started = true;
            before = kept = p;
            return;
        }
        // Apart by more than twice the distance in x or y, they are not the
        // same vertex, told without the root.
        const bool near = !(std::fabs(p.x - before.x) > 2 * kSameVertex || std::fabs(p.y - before.y) > 2 * kSameVertex);
        const bool same = near && p.IsValid() && before.IsValid() && p.Dist(before) < kSameVertex;
        before = p;
        if (same)
            return;
        if (kept.IsValid() && p.IsValid())
            sum += (kept.y + p.y) * (kept.x - p.x);
        kept = p;
    };
    if (list.empty())
        return 0;
    const CDPolyM* first = list[0];
    const int n = first->GetSize();
    for (int k = 0; k < n; ++k)
        add(*first->GetAt(reversed ? n - 1 - k : k));
    for (size_t i = 1; i < list.size(); ++i) {
        const CDPolyM* piece = list[i];
        const int m = piece->GetSize();
        const bool forwards = Coincide(piece->GetStartPoint(), before);
        for (int k = 1; k < m; ++k)
            add(*piece->GetAt(forwards ? k : m - 1 - k));
    }
    return sum * 0.5;
}

} // namespace

std::unique_ptr<CDPolyMArray> CDPolyMArray::JointShapes(double tolerance)
{
    auto faces = std::make_unique<CDPolyMArray>();
    const PolygonBuilderTable table = PolygonBuilderTableOf(m_aPoly);
    PolygonBuilderSteps steps(table);
    // One list for all the walks, which keeps its room.
    std::vector<CDPolyM*> walk;
    for (const PolygonBuilderEnds& start : table.ends) {
        for (int reversed = 0; reversed < 2; ++reversed) {
            PolygonBuilderStepWalk(table, steps, start, reversed, GetSize(), walk);
            if (walk.empty())
                continue;
            const double area = PolygonBuilderWalkArea(walk, reversed);
            if (!(std::fabs(area) >= tolerance && area > 0))
                continue;
            std::unique_ptr<CDPolyM> ring = MakeJoinFromList(walk, reversed);
            ring->GetArea();
            // A face left out for its size leaves its neighbours' edges with
            // a use to spare, and a walk along them can trace a face that is
            // already there: it is never returned twice.
            if (!faces->IsExistSamePolygon(ring.get())) {
                faces->Add(std::move(ring));
                for (CDPolyM* p : walk)
                    ++p->m_nUse;
                break;
            }
        }
    }
    return faces;
}

std::vector<CDPolyM*> CDPolyMArray::ListupJoinShapes(CDPolyM* start, int reversed) const
{
    if (start->GetSize() < 2)
        return {};
    const PolygonBuilderTable table = PolygonBuilderTableOf(m_aPoly);
    const int m = start->GetSize();
    const PolygonBuilderEnds own {
        start, start->GetPoint(0), start->GetPoint(1), start->GetPoint(m - 2), start->GetPoint(m - 1)};
    return PolygonBuilderWalk(table, own, reversed, GetSize());
}

CDPolyM* CDPolyMArray::SearchNextShape(const CDPolyM* current, const CDPolyM* work, int& reversed) const
{
    const int n = work->GetSize();
    if (n < 2)
        return nullptr;
    const PolygonBuilderEnds* next = PolygonBuilderNext(
        PolygonBuilderTableOf(m_aPoly), current, work->GetPoint(n - 1), work->GetPoint(n - 2), reversed);
    return next ? next->piece : nullptr;
}

std::unique_ptr<CDPolyM> CDPolyMArray::MakeJoinFromList(const std::vector<CDPolyM*>& list, int reversed)
{
    auto ring = std::make_unique<CDPolyM>();
    if (list.empty())
        return ring;
    if (reversed)
        ring->CopyRev(list[0], true);
    else
        ring->Copy(list[0], true);
    for (size_t i = 1; i < list.size(); ++i) {
        const CDPolyM* piece = list[i];
        const int m = piece->GetSize();
        const bool forwards = Coincide(piece->GetStartPoint(), ring->GetEndPoint());
        for (int k = 1; k < m; ++k)
            *ring->AddNew() = *piece->GetAt(forwards ? k : m - 1 - k);
    }
    ring->DeleteSamePoint(kSameVertex);
    return ring;
}
