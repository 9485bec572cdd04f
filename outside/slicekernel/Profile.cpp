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

namespace {

double MeanHeight(const Profile& p)
{
    double s = 0;
    for (size_t i = 0; i + 1 < p.x.size(); ++i)
        s += (p.y[i] + p.y[i + 1]) / 2 * (p.x[i + 1] - p.x[i]);
    return p.Empty() ? 0.0 : s / (p.Right() - p.Left());
}

// How far a lies above b on average where both are given (the difference
// is straight between their nodes); false when they share no range.
bool MeanGap(const Profile& a, const Profile& b, double& gap)
{
    const double left = std::max(a.Left(), b.Left()), right = std::min(a.Right(), b.Right());
    if (!(right > left))
        return false;
    std::vector<double> xs {left, right};
    for (const Profile* p : {&a, &b})
        for (double v : p->x)
            if (v > left && v < right)
                xs.push_back(v);
    std::sort(xs.begin(), xs.end());
    double s = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        s += ((a.At(xs[i]) - b.At(xs[i])) + (a.At(xs[i + 1]) - b.At(xs[i + 1]))) / 2 * (xs[i + 1] - xs[i]);
    gap = s / (right - left);
    return true;
}

} // namespace

std::vector<Profile> StrataBoundaries(const Profile& terrain, std::vector<Profile> lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Profile& p) { return p.Empty(); }), lines.end());
    // Lines are ordered from the top down by where they overlap: a line
    // spanning the whole section may lie over a short one whose own mean is
    // higher. The next line is the first given that lies over every other
    // left (where they overlap, else by their own means); the highest by
    // its own mean when none does.
    std::vector<Profile> ordered;
    while (!lines.empty()) {
        size_t pick = lines.size();
        for (size_t i = 0; i < lines.size() && pick == lines.size(); ++i) {
            bool over = true;
            for (size_t j = 0; j < lines.size() && over; ++j) {
                double gap = 0;
                if (j == i)
                    continue;
                if (!MeanGap(lines[i], lines[j], gap))
                    gap = MeanHeight(lines[i]) - MeanHeight(lines[j]);
                over = gap >= 0;
            }
            if (over)
                pick = i;
        }
        if (pick == lines.size()) {
            pick = 0;
            for (size_t i = 1; i < lines.size(); ++i)
                if (MeanHeight(lines[i]) > MeanHeight(lines[pick]))
                    pick = i;
        }
        ordered.push_back(std::move(lines[pick]));
        lines.erase(lines.begin() + std::ptrdiff_t(pick));
    }
    std::vector<Profile> out;
    out.push_back(terrain);
    for (const Profile& l : ordered)
        out.push_back(LowerEnvelope(out.back(), l));
    return out;
}

} // namespace slicekernel
