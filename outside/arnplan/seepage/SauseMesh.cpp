/*
 * Turns a ground line and a flat bottom into a structured triangle mesh. Build first fixes the
 * column positions, then one row count shared by the columns, then places nodes, splits the cells
 * into triangles and finally gives each triangle a material. Each stage reads what the one before
 * stored, so the order is fixed. Failure returns false with the reason in message.
 */
#include "outside/arnplan/seepage/SauseMesh.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// Linear interpolation on the ground line, held level beyond its ends. At a vertical step the
// first listed vertex wins: (0,5), (4,5), (4,8) gives 5 at x = 4. The list must not be empty.
double SurfaceY(const std::vector<CDPoint>& s, double x)
{
    if (x <= s.front().x)
        return s.front().y;
    for (size_t i = 1; i < s.size(); ++i)
        if (x <= s[i].x) {
            const double w = s[i].x - s[i - 1].x;
            return w > 0 ? s[i - 1].y + (s[i].y - s[i - 1].y) * (x - s[i - 1].x) / w : s[i].y;
        }
    return s.back().y;
}

} // namespace

bool CSauseMesh::Build(const Input& in, CString& message)
{
    m_nodes.clear();
    m_tris.clear();
    m_mat.clear();
    m_x.clear();
    m_rows = 0;
    if (in.surface.size() < 2 || in.surface.back().x <= in.surface.front().x) {
        message = CString(u"地形線がないため浸透流解析のメッシュを作れません。");
        return false;
    }
    // The negated test also rejects NaN. A positive base pitch keeps the column walk below
    // advancing.
    if (!(in.pitchX > 0) || !(in.pitchY > 0)) {
        message = CString(u"メッシュの幅は正の値にしてください。");
        return false;
    }
    const double left = in.surface.front().x, right = in.surface.back().x;
    auto pitchAt = [&](double x, bool vertical) {
        double p = vertical ? in.pitchY : in.pitchX;
        for (const Refine& r : in.refine) {
            const double q = vertical ? r.pitchY : r.pitchX;
            // Ranges may be given in either direction, and a pitch of zero or less leaves the base
            // pitch in force.
            if (q > 0 && x >= std::min(r.x0, r.x1) - 1e-9 && x <= std::max(r.x0, r.x1) + 1e-9)
                p = std::min(p, q);
        }
        return p;
    };

    // Columns: the pitch walk, the surface vertices and the given x.
    std::vector<double> xs;
    for (double x = left; x < right; x += pitchAt(x, false)) {
        xs.push_back(x);
        if (xs.size() > size_t(kMaxNodes)) {
            message = CString(u"浸透流解析のメッシュの節点が多すぎます。メッシュの幅を大きくしてください。");
            return false;
        }
    }
    xs.push_back(right);
    for (const CDPoint& p : in.surface)
        xs.push_back(p.x);
    for (double x : in.columns)
        if (x > left && x < right)
            xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    // Of columns closer than this, only the leftmost stays, which avoids sliver cells. A pitch of
    // 2 gives 0.001, a pitch of 0.5 gives 0.0005.
    const double merge = 1e-3 * std::min(in.pitchX, 1.0);
    for (double x : xs)
        if (m_x.empty() || x - m_x.back() > merge)
            m_x.push_back(x);
    if (right - m_x.back() > 0)
        m_x.back() = right;

    double height = 0, finest = in.pitchY;
    for (double x : m_x) {
        const double h = SurfaceY(in.surface, x) - in.bottom;
        if (!(h > 0)) {
            message = CString(u"地表面が解析領域の下端より下にあるため、メッシュを作れません。");
            return false;
        }
        height = std::max(height, h);
        finest = std::min(finest, pitchAt(x, true));
    }
    // Height 10 at pitch 0.5 gives 20 intervals and 21 nodes. The small subtraction stops rounding
    // error from adding a row.
    m_rows = int(std::ceil(height / finest - 1e-9)) + 1;
    if (double(m_rows) * double(m_x.size()) > kMaxNodes) {
        message = CString(u"浸透流解析のメッシュの節点が多すぎます。メッシュの幅を大きくしてください。");
        m_x.clear();
        m_rows = 0;
        return false;
    }
    // Nodes are stored column by column from the bottom up, the order NodeAt relies on.
    m_nodes.reserve(m_x.size() * size_t(m_rows));
    for (double x : m_x) {
        const double top = SurfaceY(in.surface, x);
        for (int j = 0; j < m_rows; ++j)
            m_nodes.emplace_back(x, in.bottom + (top - in.bottom) * j / (m_rows - 1));
    }

    auto area2 = [this](int a, int b, int c) {
        const CDPoint &p = m_nodes[size_t(a)], &q = m_nodes[size_t(b)], &r = m_nodes[size_t(c)];
        return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    };
    auto add = [&](int a, int b, int c) {
        const double s = area2(a, b, c);
        if (std::abs(s) < 1e-12)
            return;
        // Swapping two corners makes every stored triangle counterclockwise, so its signed area is
        // positive.
        if (s < 0)
            std::swap(b, c);
        m_tris.push_back({a, b, c});
    };
    for (int i = 0; i + 1 < Columns(); ++i)
        for (int j = 0; j + 1 < m_rows; ++j) {
            const int a = NodeAt(i, j), b = NodeAt(i + 1, j), c = NodeAt(i + 1, j + 1), d = NodeAt(i, j + 1);
            auto dist = [this](int u, int v) {
                return std::hypot(
                    m_nodes[size_t(u)].x - m_nodes[size_t(v)].x, m_nodes[size_t(u)].y - m_nodes[size_t(v)].y);
            };
            if (dist(a, c) <= dist(b, d)) {
                add(a, b, c);
                add(a, c, d);
            } else {
                add(a, b, d);
                add(b, c, d);
            }
        }

    // Materials by the centroid; an element in no stratum takes the one of
    // the element before it (a sliver along a stratum's edge).
    m_mat.resize(m_tris.size(), -1);
    // Materials -1, -1, 3, -1, 2 become 3, 3, 3, 3, 2: later gaps copy the previous element,
    // leading ones are filled after the loop.
    int last = -1;
    for (size_t e = 0; e < m_tris.size(); ++e) {
        const auto& t = m_tris[e];
        const CDPoint c((m_nodes[size_t(t[0])].x + m_nodes[size_t(t[1])].x + m_nodes[size_t(t[2])].x) / 3,
            (m_nodes[size_t(t[0])].y + m_nodes[size_t(t[1])].y + m_nodes[size_t(t[2])].y) / 3);
        int m = in.material ? in.material(c) : 0;
        if (m < 0)
            m = last;
        m_mat[e] = m;
        if (m >= 0)
            last = m;
    }
    const auto first = std::find_if(m_mat.begin(), m_mat.end(), [](int m) { return m >= 0; });
    if (first == m_mat.end()) {
        message = CString(u"解析領域に地層がありません。地層を認識してください。");
        return false;
    }
    for (auto it = m_mat.begin(); it != first; ++it)
        *it = *first;
    return true;
}

} // namespace arn
