#include "map/LabelPlacer.h"

#include <algorithm>
#include <limits>

double CLabelPlacer::Box::Overlap(const Box& other) const
{
    const double w = std::min(right, other.right) - std::max(left, other.left);
    const double h = std::min(bottom, other.bottom) - std::max(top, other.top);
    return w > 0 && h > 0 ? w * h : 0.0;
}

void CLabelPlacer::AddMark(double x, double y, double r) { m_taken.push_back({x - r, y - r, x + r, y + r}); }

CLabelPlacer::Box CLabelPlacer::Place(double x, double y, double r, double gap, double w, double h)
{
    const double d = r + gap;
    // Top-left corners, in the order of preference.
    const double corners[][2] = {
        {x - w / 2, y + d}, // below
        {x - w / 2, y - d - h}, // above
        {x + d, y - h / 2}, // right
        {x - d - w, y - h / 2}, // left
        {x + d, y + d}, // below right
        {x + d, y - d - h}, // above right
        {x - d - w, y + d}, // below left
        {x - d - w, y - d - h}, // above left
    };
    Box best;
    double least = std::numeric_limits<double>::max();
    for (const auto& c : corners) {
        const Box box {c[0], c[1], c[0] + w, c[1] + h};
        double covered = 0;
        for (const Box& t : m_taken)
            covered += box.Overlap(t);
        if (covered < least) {
            least = covered;
            best = box;
        }
        if (covered == 0)
            break;
    }
    m_taken.push_back(best);
    return best;
}
