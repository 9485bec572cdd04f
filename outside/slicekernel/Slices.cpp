#include "outside/slicekernel/Slices.h"

#include <cmath>
#include <algorithm>

namespace slicekernel {

namespace {

// Calls f with the x of every crossing of the lower half of the circle with
// the polyline inside [lo, hi] until f returns false.
template <class F> void ForCircleCrossings(const Slip& s, const Profile& p, double lo, double hi, F f)
{
    for (size_t i = 0; i + 1 < p.x.size(); ++i) {
        const double x0 = p.x[i], y0 = p.y[i];
        const double dx = p.x[i + 1] - x0, dy = p.y[i + 1] - y0;
        const double fx = x0 - s.xc, fy = y0 - s.yc;
        const double a = dx * dx + dy * dy;
        const double b = 2 * (fx * dx + fy * dy);
        const double c = fx * fx + fy * fy - s.r * s.r;
        const double disc = b * b - 4 * a * c;
        if (a == 0 || disc < 0)
            continue;
        const double sq = std::sqrt(disc);
        for (double t : {(-b - sq) / (2 * a), (-b + sq) / (2 * a)}) {
            if (t < 0 || t > 1)
                continue;
            const double x = x0 + t * dx, y = y0 + t * dy;
            if (y <= s.yc && x >= lo && x <= hi && !f(x))
                return;
        }
    }
}

// Crossings of the lower half of the circle with the polyline, as x values.
void CircleCrossings(const Slip& s, const Profile& p, double lo, double hi, std::vector<double>& out)
{
    ForCircleCrossings(s, p, lo, hi, [&](double x) {
        out.push_back(x);
        return true;
    });
}

// Crossings of two polylines, as x values.
void LineCrossings(const Profile& p, const Profile& q, std::vector<double>& out)
{
    size_t j = 0;
    for (size_t i = 0; i + 1 < p.x.size(); ++i) {
        while (j + 1 < q.x.size() && q.x[j + 1] < p.x[i])
            ++j;
        for (size_t k = j; k + 1 < q.x.size() && q.x[k] <= p.x[i + 1]; ++k) {
            const double a = std::max(p.x[i], q.x[k]), b = std::min(p.x[i + 1], q.x[k + 1]);
            if (a > b)
                continue;
            const double da = p.At(a) - q.At(a), db = p.At(b) - q.At(b);
            if (da == 0)
                out.push_back(a);
            if (db == 0)
                out.push_back(b);
            if ((da < 0 && db > 0) || (da > 0 && db < 0))
                out.push_back(a + (b - a) * da / (da - db));
        }
    }
}

void NodesInside(const Profile& p, double lo, double hi, std::vector<double>& out)
{
    for (double x : p.x)
        if (x > lo && x < hi)
            out.push_back(x);
}

double SlipY(const Slip& s, double x) { return s.circle ? CircleY(s, x) : s.line.At(x); }

// The lowest point of the slip line between x0 and x1.
double LowestSlip(const Slip& slip, double x0, double x1)
{
    double low = std::min(SlipY(slip, x0), SlipY(slip, x1));
    if (slip.circle) {
        if (slip.xc > x0 && slip.xc < x1)
            low = std::min(low, slip.yc - slip.r);
        return low;
    }
    for (size_t i = 0; i < slip.line.x.size(); ++i)
        if (slip.line.x[i] > x0 && slip.line.x[i] < x1)
            low = std::min(low, slip.line.y[i]);
    return low;
}

} // namespace

bool CircleMeets(const Slip& s, const Profile& p, double lo, double hi)
{
    bool met = false;
    ForCircleCrossings(s, p, lo, hi, [&](double) { return !(met = true); });
    return met;
}

int MakeSlices(const Section& s, const Slip& slip, double maxWidth, double minWidth, Workspace& ws)
{
    ws.slices.clear();
    ws.edges.clear();
    if (s.bounds.empty() || s.bounds[0].Empty())
        return kNoGround;
    const Profile& ground = s.bounds[0];

    // Where the slip line cuts the ground: the mass lies between the first
    // and the last crossing.
    std::vector<double>& e = ws.edges;
    if (slip.circle) {
        if (!(slip.r > 0))
            return kNoCrossing;
        CircleCrossings(slip, ground, slip.xc - slip.r, slip.xc + slip.r, e);
    } else {
        if (slip.line.Empty())
            return kNoCrossing;
        LineCrossings(ground, slip.line, e);
    }
    // The mass lies between the outermost crossings that have the slip line
    // below the ground on their inner side: where a circle touches the
    // ground, or runs above it, beyond the soil it cuts, it bounds nothing.
    std::sort(e.begin(), e.end());
    const auto below = [&](double a, double b) {
        const double x = (a + b) / 2;
        return SlipY(slip, x) < ground.At(x);
    };
    size_t lo = 0, hi = e.empty() ? 0 : e.size() - 1;
    while (lo < hi && !below(e[lo], e[lo + 1]))
        ++lo;
    while (hi > lo && !below(e[hi - 1], e[hi]))
        --hi;
    if (lo >= hi)
        return kNoCrossing;
    // Crossings inside the mass stay slice edges, so that no slice reaches
    // from soil into a stretch where the slip line runs above the ground.
    const std::vector<double> crossings(e.begin() + std::ptrdiff_t(lo), e.begin() + std::ptrdiff_t(hi) + 1);
    const double xa = crossings.front(), xb = crossings.back();
    const int direction = ground.At(xb) >= ground.At(xa) ? 1 : -1;
    const double x0 = std::max(xa, slip.xFrom), x1 = std::min(xb, slip.xTo);
    if (x1 - x0 < std::max(minWidth, 1e-9))
        return kTooNarrow;
    // The model holds no soil below its bottom: the mass cannot be computed
    // as though its lowest stratum went on down.
    if (s.bottom > -1e299 && LowestSlip(slip, x0, x1) < s.bottom - 1e-9)
        return kBelowBottom;
    if (!(maxWidth > 0))
        maxWidth = (x1 - x0) / 50;
    ws.xEntry = x0;
    ws.xExit = x1;
    ws.direction = direction;

    // Edges: the nodes and crossings of every boundary inside the mass.
    e.clear();
    e.push_back(x0);
    e.push_back(x1);
    for (double x : crossings)
        if (x > x0 && x < x1)
            e.push_back(x);
    for (const Profile& p : s.bounds) {
        NodesInside(p, x0, x1, e);
        if (&p != &ground) {
            if (slip.circle)
                CircleCrossings(slip, p, x0, x1, e);
            else
                LineCrossings(p, slip.line, e);
        }
    }
    if (!s.water.Empty()) {
        NodesInside(s.water, x0, x1, e);
        if (slip.circle)
            CircleCrossings(slip, s.water, x0, x1, e);
        else
            LineCrossings(s.water, slip.line, e);
    }
    if (!slip.circle)
        NodesInside(slip.line, x0, x1, e);
    for (const Load& q : s.loads) {
        for (double x : {q.x1, q.x2})
            if (x > x0 && x < x1)
                e.push_back(x);
    }
    std::sort(e.begin(), e.end());
    // Merge edges closer than the minimum width, keep the outer ones.
    size_t n = 1;
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i] - e[n - 1] < minWidth || e[i] <= e[n - 1]) {
            if (i + 1 == e.size())
                e[n - 1] = e[i]; // the exit wins over an inner edge
            continue;
        }
        e[n++] = e[i];
    }
    e.resize(n);
    if (e.size() < 2)
        return kTooNarrow;

    // Wide gaps divided evenly.
    const size_t gaps = e.size() - 1;
    size_t total = 0;
    for (size_t i = 0; i < gaps; ++i)
        total += size_t(std::max(1.0, std::ceil((e[i + 1] - e[i]) / maxWidth - 1e-9)));
    ws.slices.resize(total);
    size_t k = 0;
    for (size_t i = 0; i < gaps; ++i) {
        const double a = e[i], b = e[i + 1];
        const int parts = int(std::max(1.0, std::ceil((b - a) / maxWidth - 1e-9)));
        for (int j = 0; j < parts; ++j) {
            SliceData& d = ws.slices[k++];
            d.xl = a + (b - a) * j / parts;
            d.xr = (j + 1 == parts) ? b : a + (b - a) * (j + 1) / parts;
        }
    }

    const bool submerge = std::isfinite(s.reference) && s.reference > -1e32 && !s.reservoirAsLoad;
    const bool reservoir = std::isfinite(s.reference) && s.reference > -1e32 && s.reservoirAsLoad;
    const size_t layers = s.bounds.size();
    for (SliceData& d : ws.slices) {
        d.b = d.xr - d.xl;
        const double xmid = (d.xl + d.xr) / 2;
        d.baseL = SlipY(slip, d.xl);
        d.baseR = SlipY(slip, d.xr);
        d.groundL = ground.At(d.xl);
        d.groundR = ground.At(d.xr);
        const double dy = d.baseR - d.baseL;
        d.alpha = std::atan2(ws.direction * dy, d.b);
        d.sinA = std::sin(d.alpha);
        d.cosA = std::cos(d.alpha);
        d.l = std::hypot(d.b, dy);
        const double baseMid = (d.baseL + d.baseR) / 2;
        const double groundMid = (d.groundL + d.groundR) / 2;
        const double wL = s.water.Empty() ? -1e300 : s.water.At(d.xl);
        const double wR = s.water.Empty() ? -1e300 : s.water.At(d.xr);

        double W = 0, Wfull = 0, area = 0, ysum = 0;
        d.layer = -1;
        for (size_t k2 = 0; k2 < layers; ++k2) {
            const double topL = s.bounds[k2].At(d.xl), topR = s.bounds[k2].At(d.xr);
            const double botL = k2 + 1 < layers ? s.bounds[k2 + 1].At(d.xl) : -1e300;
            const double botR = k2 + 1 < layers ? s.bounds[k2 + 1].At(d.xr) : -1e300;
            const double hiL = std::min(topL, d.groundL), hiR = std::min(topR, d.groundR);
            const double loL = std::max(botL, d.baseL), loR = std::max(botR, d.baseR);
            const double midTop = (topL + topR) / 2, midBot = (botL + botR) / 2;
            if (d.layer < 0 && baseMid <= midTop + 1e-12 && baseMid > midBot)
                d.layer = int(k2);
            const double tL = std::max(0.0, hiL - loL), tR = std::max(0.0, hiR - loR);
            if (tL == 0 && tR == 0)
                continue;
            const Layer& g = s.layers[k2];
            const double t = d.b * (tL + tR) / 2;
            const double satL = std::clamp(std::min(hiL, wL) - loL, 0.0, tL);
            const double satR = std::clamp(std::min(hiR, wR) - loR, 0.0, tR);
            const double sat = d.b * (satL + satR) / 2;
            const double full = g.gammaT * (t - sat) + g.gammaSat * sat;
            Wfull += full;
            if (submerge) {
                const double subL = std::clamp(std::min(hiL, s.reference) - loL, 0.0, satL);
                const double subR = std::clamp(std::min(hiR, s.reference) - loR, 0.0, satR);
                W += full - s.gammaW * d.b * (subL + subR) / 2;
            } else {
                W += full;
            }
            area += t;
            ysum += t * ((hiL + loL) / 2 + (hiR + loR) / 2) / 2;
        }
        if (d.layer < 0)
            d.layer = 0;
        d.W = W;
        d.Wfull = Wfull;
        d.xg = xmid;
        d.yg = area > 0 ? ysum / area : baseMid;
        const Layer& base = s.layers[size_t(d.layer)];
        d.c = base.c;
        d.tanPhi = base.tanPhi;

        const double wMid = s.water.Empty() ? -1e300 : s.water.At(xmid);
        const double top = s.noUoverGround ? std::min(wMid, groundMid) : wMid;
        d.hw = std::max(0.0, top - baseMid);
        d.u = s.porePressure ? s.gammaW * d.hw : 0.0;
        if (submerge && s.porePressure)
            d.u = s.gammaW * std::max(0.0, top - std::max(s.reference, baseMid));

        double Q = 0, Qe = 0, Qn = 0;
        d.side[0] = d.side[1] = SliceData::SideLoads();
        for (const Load& q : s.loads) {
            double force;
            if (q.x1 == q.x2) {
                // A concentrated load standing at the mass's far end still
                // bears on its last slice.
                const bool atEnd = &d == &ws.slices.back() && std::fabs(q.x1 - d.xr) <= 1e-7;
                if (!(q.x1 >= d.xl && q.x1 < d.xr) && !atEnd)
                    continue;
                force = q.q1;
            } else {
                const double a = std::max(d.xl, std::min(q.x1, q.x2)), b = std::min(d.xr, std::max(q.x1, q.x2));
                if (b <= a)
                    continue;
                auto qAt = [&](double x) { return q.q1 + (q.q2 - q.q1) * (x - q.x1) / (q.x2 - q.x1); };
                force = (qAt(a) + qAt(b)) / 2 * (b - a);
            }
            const double v = q.vertical == 1 ? force : force * q.vertical;
            const double h = q.horizontal == 0 ? 0.0 : force * q.horizontal * ws.direction;
            for (int state = 0; state < 2; ++state) {
                if ((state == 0 && q.seismicOnly) || (state == 1 && q.normalOnly))
                    continue;
                SliceData::SideLoads& side = d.side[state];
                if (q.resist) {
                    side.hN += h;
                    if (!q.slide)
                        side.vN += v;
                }
                if (q.slide) {
                    side.hT += h;
                    if (!q.resist)
                        side.vT += v;
                }
            }
            if (q.resist && q.slide)
                (q.seismicOnly ? Qe : q.normalOnly ? Qn : Q) += v;
        }
        d.Qe = Qe;
        d.Qn = Qn;
        if (reservoir && s.reference > groundMid)
            Q += s.gammaW * (s.reference - groundMid) * d.b;
        d.Q = Q;
    }
    // Where the slip line runs above the ground between its outer crossings
    // there is no soil to slide: those slices drop out.
    std::erase_if(
        ws.slices, [](const SliceData& d) { return (d.groundL - d.baseL) <= 1e-12 && (d.groundR - d.baseR) <= 1e-12; });
    return ws.slices.empty() ? kNoCrossing : kSlicesOk;
}

} // namespace slicekernel
