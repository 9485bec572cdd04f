// The stratum lines of recognised strata polygons.
#include "outside/arninput/Shape.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpStratumLine.h"
#include "outside/slicekernel/Profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

CSpStratum* CShapeArray::Activate(const COwnArray<CSpStratum>* polys, const CDPoint& p)
{
    if (!polys || !p.IsValidPoint())
        return nullptr;
    for (int i = 0; i < polys->GetSize(); ++i)
        if (polys->GetAt(i)->ContainsPoint(p))
            return polys->GetAt(i);
    return nullptr;
}

namespace {

// Polygons of recognised strata meet on the same vertices or on the same
// lines; a millimetre's thousandth covers the rounding of their crossings.
constexpr double kStrataLineTol = 1e-6;

bool StrataLineOnSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y) <= kStrataLineTol;
}

bool StrataLineOnOutline(const CDPoint& p, const CSpStratum& poly)
{
    const int n = poly.GetSize();
    for (int i = 0; i < n; ++i)
        if (StrataLineOnSegment(p, *poly.GetAt(i), *poly.GetAt((i + 1) % n)))
            return true;
    return false;
}

// The polygon other than `self` whose outline holds the whole edge a-b;
// -1 when none does.
int StrataLineSharedWith(const COwnArray<CSpStratum>& polys, int self, const CDPoint& a, const CDPoint& b)
{
    const CDPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    for (int j = 0; j < polys.GetSize(); ++j) {
        const CSpStratum* other = polys.GetAt(j);
        if (j != self && other && other->GetSize() >= 2 && StrataLineOnOutline(a, *other)
            && StrataLineOnOutline(b, *other) && StrataLineOnOutline(mid, *other))
            return j;
    }
    return -1;
}

// Whether edge k of the polygon runs back over another of its edges: a
// stratum cut down to nothing (a line above the ground laid onto it) leaves
// such a fold, which bounds no stratum.
bool StrataLineFolded(const CSpStratum& poly, int k)
{
    const int n = poly.GetSize();
    const CDPoint& a = *poly.GetAt(k);
    const CDPoint& b = *poly.GetAt((k + 1) % n);
    const CDPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    for (int j = 0; j < n; ++j)
        if (j != k && StrataLineOnSegment(mid, *poly.GetAt(j), *poly.GetAt((j + 1) % n)))
            return true;
    return false;
}

} // namespace

std::unique_ptr<CShapeArray> CShapeArray::CreateStratumlinesFromStratumpoly(
    const COwnArray<CSpStratum>* polys, int /*mode*/)
{
    if (!polys || polys->GetSize() == 0)
        return nullptr;
    auto lines = std::make_unique<CShapeArray>(kStratumLine);
    for (int i = 0; i < polys->GetSize(); ++i) {
        const CSpStratum* poly = polys->GetAt(i);
        const int n = poly ? poly->GetSize() : 0;
        if (n < 2)
            continue;
        // Edge k runs from vertex k to k + 1; it is emitted by the polygon of
        // the lower index of the two that share it.
        std::vector<char> boundary(size_t(n), 0);
        for (int k = 0; k < n; ++k) {
            const CDPoint& a = *poly->GetAt(k);
            const CDPoint& b = *poly->GetAt((k + 1) % n);
            if (std::hypot(b.x - a.x, b.y - a.y) > kStrataLineTol && !StrataLineFolded(*poly, k))
                boundary[size_t(k)] = StrataLineSharedWith(*polys, i, a, b) > i;
        }
        // Runs start after an edge that is not emitted; a polygon whose every
        // edge is shared gives its whole outline from vertex 0.
        int start = 0;
        while (start < n && boundary[size_t((start + n - 1) % n)])
            ++start;
        if (start == n)
            start = 0;
        for (int step = 0; step < n;) {
            const int k = (start + step) % n;
            if (!boundary[size_t(k)]) {
                ++step;
                continue;
            }
            std::vector<CDPoint> run {*poly->GetAt(k)};
            while (step < n && boundary[size_t((start + step) % n)]) {
                run.push_back(*poly->GetAt((start + step + 1) % n));
                ++step;
            }
            if (run.front().x > run.back().x)
                std::reverse(run.begin(), run.end());
            CShape* line = lines->GetAt(lines->Add(std::make_unique<CSpStratumLine>()));
            for (const CDPoint& p : run)
                line->Add(p.x, p.y);
        }
    }
    return lines;
}

namespace {

slicekernel::Profile ShapeArrayStrataProfile(const CShape& s)
{
    std::vector<double> xs, ys;
    for (int i = 0; i < s.GetSize(); ++i) {
        xs.push_back(s.GetAt(i)->x);
        ys.push_back(s.GetAt(i)->y);
    }
    return slicekernel::MakeProfile(xs, ys);
}

} // namespace

std::unique_ptr<COwnArray<CSpStratum>> CShapeArray::CreatePolygon(double bottom) const
{
    if (GetSize() == 0)
        return nullptr;
    const slicekernel::Profile top = ShapeArrayStrataProfile(*GetAt(0));
    if (top.Empty())
        return nullptr;
    std::vector<slicekernel::Profile> lines;
    for (int i = 1; i < GetSize(); ++i)
        lines.push_back(ShapeArrayStrataProfile(*GetAt(i)));
    std::vector<slicekernel::Profile> b = slicekernel::StrataBoundaries(top, std::move(lines));

    double low = top.y[0];
    for (const auto& p : b)
        for (double y : p.y)
            low = std::min(low, y);
    slicekernel::Profile floor;
    floor.x = {top.Left(), top.Right()};
    const double level = isvalids(bottom) && bottom < low ? bottom : low - 10.0;
    floor.y = {level, level};
    b.push_back(floor);

    auto polys = std::make_unique<COwnArray<CSpStratum>>();
    for (size_t k = 0; k + 1 < b.size(); ++k) {
        auto poly = std::make_unique<CSpStratum>();
        const auto& up = b[k];
        const auto& lo = b[k + 1];
        for (size_t i = 0; i < up.x.size(); ++i)
            poly->Add(up.x[i], up.y[i]);
        for (size_t i = lo.x.size(); i-- > 0;)
            poly->Add(lo.x[i], lo.y[i]);
        if (poly->GetArea() < 1e-9)
            continue; // a stratum line lying wholly on the one above
        poly->SetName(CString(QStringLiteral("%1").arg(polys->GetSize() + 1)));
        polys->Add(std::move(poly));
    }
    return polys;
}

} // namespace arn
