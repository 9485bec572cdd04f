/*
 * Works out the ground line after a cut or a fill, checks and measures it, and puts it into the
 * work's data. The earthwork plan reads the ground with WorkGround, builds the new surface with
 * SteppedSlope and ProfileFrom, and merges the two with CutGround or FillGround; a fill has to
 * pass FillFits first. EarthVolumes and ChangedRange compare the lines before and after. Only
 * SetWorkGround changes the data, so it comes after the old ground has been read.
 */
#include "outside/arnplan/EarthworkShape.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <cmath>

namespace arn {

using slicekernel::Profile;

// dx gives the side the path runs to and sy whether it goes up or down. The height to gain is that
// of stop if it lies on the sy side of y0, otherwise rise; only with stop does a flat end follow.
std::vector<std::pair<double, double>> SteppedSlope(
    double x0, double y0, int dx, int sy, const std::vector<SlopeStep>& steps, double rise, double stop, double reach)
{
    std::vector<std::pair<double, double>> pts {{x0, y0}};
    const bool stops = isvalids(stop) && (stop - y0) * sy > 0;
    const double target = stops ? std::abs(stop - y0) : rise;
    double x = x0, done = 0;
    // A vertical slope still moves a little so that the ground stays a
    // function of x.
    auto slope = [&](const SlopeStep& s, double h) {
        const double run = std::max(isvalids(s.n) ? s.n : 0.0, 1e-4) * h;
        x += dx * run;
        done += h;
        pts.emplace_back(x, y0 + sy * done);
    };
    std::vector<SlopeStep> seq;
    for (const SlopeStep& s : steps)
        for (int k = 0; k < std::max(s.repeat, 1); ++k)
            seq.push_back(s);
    // With n 1.5, height 5, a berm of 1 m at 10 % and 12 m to gain from 0, 0, the first slope ends
    // at 7.5, 5 and its berm at 8.5, 5.1; the second pair ends at 17, 10.2 and the last slope at
    // 19.7, 12. A step without a height, or the last in the sequence, takes all the height left.
    for (size_t i = 0; i < seq.size() && done < target - 1e-12; ++i) {
        const SlopeStep& s = seq[i];
        const bool last = i + 1 == seq.size();
        const bool stepped = isvalids(s.height) && s.height > 0 && !last;
        slope(s, stepped ? std::min(s.height, target - done) : target - done);
        if (!stepped || done >= target - 1e-12)
            break;
        const double w = isvalids(s.bermW) ? s.bermW : 0;
        if (w > 0) {
            const double g = isvalids(s.bermGrad) ? std::abs(s.bermGrad) / 100.0 : 0;
            const double h = std::min(w * g, target - done);
            x += dx * w;
            done += h;
            pts.emplace_back(x, y0 + sy * done);
        }
    }
    if (stops) {
        // Sets the exact level in place of the rounded sum. With the flat end added, the end of
        // the slope is the last point but one, where the plan looks for it.
        pts.back().second = stop;
        pts.emplace_back(x + dx * std::max(reach, 1.0), stop);
    }
    return pts;
}

Profile ProfileFrom(std::vector<std::pair<double, double>> pts)
{
    // A slope may run to the left, so the points are put in x order; those at the same x keep the
    // order given.
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<double> xs, ys;
    for (const auto& [x, y] : pts) {
        xs.push_back(x);
        ys.push_back(y);
    }
    return slicekernel::MakeProfile(xs, ys);
}

Profile CutGround(const Profile& ground, const Profile& surface) { return slicekernel::LowerEnvelope(ground, surface); }

Profile FillGround(const Profile& ground, const Profile& surface)
{
    auto negate = [](Profile p) {
        for (double& y : p.y)
            y = -y;
        return p;
    };
    // The upper line is the negated lower line of the negatives: ground 3 and surface 5 give -5,
    // so 5.
    return negate(slicekernel::LowerEnvelope(negate(ground), negate(surface)));
}

namespace {

std::vector<double> Nodes(const Profile& a, const Profile& b)
{
    // The range is that of a alone, so callers pass the ground first.
    std::vector<double> xs = a.x;
    for (double x : b.x)
        if (a.Covers(x))
            xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

} // namespace

bool FillFits(
    const Profile& ground, const Profile& surface, double toeX, int up, double level, double front, double& crest)
{
    constexpr double tol = 1e-6;
    if (ground.Empty() || surface.Empty())
        return false;
    const double start = isvalids(toeX) ? toeX : up > 0 ? ground.Left() : ground.Right();
    if (!ground.Covers(start))
        return false;
    // Where the surface is not given the ground stands as it is.
    auto rise = [&](double x) { return (surface.Covers(x) ? surface.At(x) : ground.At(x)) - ground.At(x); };
    std::vector<double> xs = Nodes(ground, surface);
    xs.push_back(start);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (up < 0)
        std::reverse(xs.begin(), xs.end());
    // The first point past the start where the ground reaches the crest level.
    double end = -9e32, prev = start;
    for (double x : xs) {
        if ((x - start) * up < 0)
            continue;
        if (ground.At(x) >= level - tol) {
            const double ya = ground.At(prev), yb = ground.At(x);
            // On ground rising from 2 at x 10 to 6 at x 20, level 5 is reached at 17.5. A start
            // already that high gives its own x.
            end = yb - ya > tol ? prev + (x - prev) * (level - ya) / (yb - ya) : x;
            break;
        }
        prev = x;
    }
    if (!isvalids(end))
        return false;
    crest = (end - front) * up;
    // A negative crest means that the slope's top lies uphill of where the crest level meets the
    // ground; a surface above the ground at the start leaves the toe in the air.
    if (crest < -tol || rise(start) > tol)
        return false;
    // Between nodes both lines are straight, so the nodes tell where the
    // surface is over the ground.
    bool over = false;
    // The surface may begin below the ground, but once over it, it must not dip under it again
    // before the crest ends.
    for (double x : xs) {
        if ((x - start) * up < 0 || (x - end) * up > 0)
            continue;
        const double d = rise(x);
        if (d > tol)
            over = true;
        else if (over && d < -tol)
            return false;
    }
    return true;
}

void EarthVolumes(const Profile& before, const Profile& after, double& cut, double& fill)
{
    cut = fill = 0;
    if (before.Empty() || after.Empty())
        return;
    const std::vector<double> xs = Nodes(before, after);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1];
        const double da = after.At(a) - before.At(a), db = after.At(b) - before.At(b);
        // Linear between nodes; split where the difference changes sign.
        if (da * db < 0) {
            // A difference from -1 to 3 over 4 m changes sign at 1 m: 0.5 goes to the cut and 4.5
            // to the fill. Unsplit, the net 4 would count as fill and the cut would be lost.
            const double c = a + (b - a) * da / (da - db);
            (da > 0 ? fill : cut) += std::abs(da) * (c - a) / 2;
            (db > 0 ? fill : cut) += std::abs(db) * (b - c) / 2;
            continue;
        }
        const double area = (da + db) / 2 * (b - a);
        (area > 0 ? fill : cut) += std::abs(area);
    }
}

bool ChangedRange(const Profile& before, const Profile& after, double& left, double& right, double tol)
{
    bool any = false;
    for (double x : Nodes(before, after)) {
        if (std::abs(after.At(x) - before.At(x)) <= tol)
            continue;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        any = true;
    }
    if (!any)
        return false;
    // Widen to the nodes where the change begins and ends.
    const std::vector<double> xs = Nodes(before, after);
    // With nodes 0, 10, 20 and 30 and a change at 20 alone, the range becomes 10 to 30. A change
    // at the end of the ground has no node beyond it and stays there.
    auto at = std::lower_bound(xs.begin(), xs.end(), left);
    if (at != xs.begin())
        left = *(at - 1);
    auto bt = std::upper_bound(xs.begin(), xs.end(), right);
    if (bt != xs.end())
        right = *bt;
    return true;
}

Profile WorkGround(CPlanWork& work)
{
    Profile p;
    const CShape* t = work.Active(kTerrain);
    if (!t)
        return p;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < t->GetSize(); ++i)
        if (isvalids(t->GetAt(i)->x) && isvalids(t->GetAt(i)->y))
            pts.emplace_back(t->GetAt(i)->x, t->GetAt(i)->y);
    return ProfileFrom(pts);
}

int UphillSide(const Profile& ground) { return ground.Empty() || ground.y.back() >= ground.y.front() ? 1 : -1; }

bool FirstCrossing(const Profile& ground, int from, int sy, double y, double& x)
{
    if (ground.Empty())
        return false;
    const int n = int(ground.x.size());
    auto beyond = [&](int i) { return sy < 0 ? ground.y[size_t(i)] < y : ground.y[size_t(i)] > y; };
    const int first = from > 0 ? n - 1 : 0, step = from > 0 ? -1 : 1;
    if (beyond(first))
        return false;
    for (int i = first + step; i >= 0 && i < n; i += step) {
        if (!beyond(i))
            continue;
        const double xa = ground.x[size_t(i - step)], ya = ground.y[size_t(i - step)];
        const double xb = ground.x[size_t(i)], yb = ground.y[size_t(i)];
        // The point before is not beyond y and this one is, so the divisor is not 0. Walking from
        // height 8 at x 30 to 4 at x 20, level 5 gives 22.5.
        x = xa + (y - ya) * (xb - xa) / (yb - ya);
        return true;
    }
    return false;
}

void SetWorkGround(CPlanWork& work, const Profile& ground, const CFillMaterial* material)
{
    CConditionList& cl = work.List();
    auto* terrain = static_cast<CSpTopograph*>(work.Active(kTerrain));
    if (!terrain)
        return;
    if (material) {
        // The properties the strata take now, in order from the top (as
        // the slice list gives them), behind the fill's own.
        std::vector<CStratumProp> props;
        const auto* polys = terrain->GetPolyArray();
        const int layers = cl.GetShapeSize(kStratumLine) + 1;
        // Polygon indexes count only with one polygon per layer; otherwise layer k takes property
        // k, and the last property serves the layers after it. Two lines and two properties give
        // 0, 1, 1 behind the fill's.
        const bool byPolygon = polys && polys->GetSize() == layers;
        CStratumProp fill;
        fill.m_name = material->m_name;
        fill.m_gammaT = material->m_gammaT;
        fill.m_gammaSat = material->m_gammaSat;
        fill.m_c = material->m_c;
        fill.m_phi = material->m_phi;
        props.push_back(fill);
        for (int k = 0; k < layers && cl.GetStratumPropSize() > 0; ++k) {
            int prop = std::min(k, cl.GetStratumPropSize() - 1);
            if (byPolygon && polys->GetAt(k)->GetPropIndex() >= 0)
                prop = std::min(polys->GetAt(k)->GetPropIndex(), cl.GetStratumPropSize() - 1);
            props.push_back(*cl.GetStratumProp(prop));
        }
        while (cl.GetStratumPropSize() > 0)
            cl.RemoveStratumProp(cl.GetStratumPropSize() - 1);
        for (const CStratumProp& p : props)
            *cl.AddNewStratumProp() = p;
        terrain->SetPolyArray(nullptr);
        // The old terrain becomes the boundary under the fill, so it is copied before its points
        // are replaced below. The layers were counted before this line was added.
        CShape* bottom = cl.CreateShape(kStratumLine, CString(u"盛土下面"));
        for (int i = 0; i < terrain->GetSize(); ++i)
            bottom->Add(terrain->GetAt(i)->x, terrain->GetAt(i)->y);
    }
    terrain->RemoveAll();
    for (size_t i = 0; i < ground.x.size(); ++i)
        terrain->Add(ground.x[i], ground.y[i]);
}

} // namespace arn
