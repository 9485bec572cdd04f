#include "outside/slicekernel/Profile.h"

#include <algorithm>
#include <cmath>

namespace slicekernel {

double Profile::At(double at) const
{
    if (x.empty())
        return 0;
    if (at <= x.front())
        return y.front();
    if (at >= x.back())
        return y.back();
    const size_t i = size_t(std::upper_bound(x.begin(), x.end(), at) - x.begin());
    const double t = (at - x[i - 1]) / (x[i] - x[i - 1]);
    return y[i - 1] + t * (y[i] - y[i - 1]);
}

double Profile::AtFrom(double at, std::size_t& seg) const
{
    if (at <= x.front())
        return y.front();
    if (at >= x.back())
        return y.back();
    while (seg + 2 < x.size() && x[seg + 1] < at)
        ++seg;
    const double t = (at - x[seg]) / (x[seg + 1] - x[seg]);
    return y[seg] + t * (y[seg + 1] - y[seg]);
}

Profile MakeProfile(const std::vector<double>& xs, const std::vector<double>& ys)
{
    Profile p;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        if (!p.x.empty() && xs[i] < p.x.back())
            continue;
        if (!p.x.empty() && xs[i] == p.x.back()) {
            p.y.back() = ys[i];
            continue;
        }
        p.x.push_back(xs[i]);
        p.y.push_back(ys[i]);
    }
    return p;
}

Profile LowerEnvelope(const Profile& upper, const Profile& line)
{
    if (upper.Empty() || line.Empty())
        return upper;
    // Nodes of both inside upper's range, then crossings between them.
    std::vector<double> xs = upper.x;
    for (double v : line.x)
        if (v > upper.Left() && v < upper.Right())
            xs.push_back(v);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    auto lineAt = [&](double v) { return line.Covers(v) ? std::min(line.At(v), upper.At(v)) : upper.At(v); };
    Profile r;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (i > 0) {
            const double a = xs[i - 1], b = xs[i];
            const double da = (line.Covers(a) ? line.At(a) : upper.At(a)) - upper.At(a);
            const double db = (line.Covers(b) ? line.At(b) : upper.At(b)) - upper.At(b);
            if (line.Covers(a) && line.Covers(b) && ((da < 0 && db > 0) || (da > 0 && db < 0))) {
                const double c = a + (b - a) * da / (da - db);
                if (c > a && c < b) {
                    r.x.push_back(c);
                    r.y.push_back(upper.At(c));
                }
            }
        }
        r.x.push_back(xs[i]);
        r.y.push_back(lineAt(xs[i]));
    }
    return r;
}

std::vector<Profile> StrataBoundaries(const Profile& terrain, std::vector<Profile> lines)
{
    auto mean = [](const Profile& p) {
        double s = 0;
        for (size_t i = 0; i + 1 < p.x.size(); ++i)
            s += (p.y[i] + p.y[i + 1]) / 2 * (p.x[i + 1] - p.x[i]);
        return p.Empty() ? 0.0 : s / (p.Right() - p.Left());
    };
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Profile& p) { return p.Empty(); }), lines.end());
    std::stable_sort(lines.begin(), lines.end(), [&](const Profile& a, const Profile& b) { return mean(a) > mean(b); });
    std::vector<Profile> out;
    out.push_back(terrain);
    for (const Profile& l : lines)
        out.push_back(LowerEnvelope(out.back(), l));
    return out;
}

} // namespace slicekernel
